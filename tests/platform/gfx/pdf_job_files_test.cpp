// Several copies of the program printing at once on one data folder (an
// office's shared one, say), all within one second: every job gets a PDF
// file of its own, which holds that job whole.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/clock/clock.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/gfx/printer.h"
#include "support/child_main.h"
#include "support/child_process.h"
#include "support/run_command.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"

namespace vorn::platform::gfx {
namespace {

// The text a copy prints on the page of one of its jobs.
std::string PageText(const std::string& copy, int job) { return "copy" + copy + "-job" + std::to_string(job); }

// One copy of the program: says "ready" once its printer stands, starts when
// the file `go` is there, prints `jobs` one-page jobs on the PDF printer with
// the clock standing in one second, and writes the file each job was told
// written, a line each. Arguments: the copy's name, the jobs, the go file.
int PrintJobsCopy(const std::vector<std::string>& arguments) {
  if (arguments.size() != 3) return 2;
  const std::string& copy = arguments[0];
  const int jobs = std::stoi(arguments[1]);
  clock::SetNowSource([] { return clock::DateTime{2025, 3, 1, 10, 15, 0, 0}; });
  TPrinter& printer = Printer();
  printer.UsePdf();
  std::vector<std::string> told;
  SetPdfWrittenHandler([&told](const std::string& path) { told.push_back(path); });
  std::printf("ready\n");
  std::fflush(stdout);
  if (!test::WaitUntil([&] { return fs::FileExists(arguments[2]); })) return 3;
  for (int job = 1; job <= jobs; ++job) {
    printer.Title = PageText(copy, job);
    printer.BeginDoc();
    printer.Canvas().TextOut(100, 100, PageText(copy, job));
    printer.EndDoc();
  }
  for (const std::string& path : told) std::printf("%s\n", path.c_str());
  return 0;
}
VORN_CHILD_MAIN("print-jobs", PrintJobsCopy);

// Eight copies, fifteen jobs each, started at one moment on one data folder:
// 120 jobs, 120 files, each told to its own job alone and holding that job's
// page. (Before, a copy looked whether a name was free and then made the
// file over whatever was there: two jobs were told one file, which held one
// of them, with bytes of both, and the other job was lost.)
TEST(PdfJobFiles, ProgramsPrintingAtOnceOnOneDataFolderNeverShareAFile) {
  test::TempFolder data, start;
  const std::string go = start / "go";
  const int copies = 8, jobs = 15;
  struct Copy {
    pid_t pid = 0;
    int out = -1;
  };
  std::vector<Copy> running;
  for (int c = 1; c <= copies; ++c) {
    Copy copy;
    copy.pid = test::Spawn(test::ChildCommand("print-jobs", {std::to_string(c), std::to_string(jobs), go}),
                           {"VORN_HOME=" + data.path()}, "", copy.out, true);
    running.push_back(copy);
  }
  for (const Copy& copy : running) ASSERT_EQ(test::ReadLine(copy.out), "ready");
  test::WriteBytes(go, "");
  std::map<std::string, std::vector<std::string>> jobsTold;  // file -> the jobs told it
  for (std::size_t c = 0; c < running.size(); ++c) {
    const std::string out = test::ReadAll(running[c].out);
    ::close(running[c].out);
    int status = 0;
    while (::waitpid(running[c].pid, &status, 0) < 0) {
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "copy " << c + 1 << " ended with " << status;
    int job = 0;
    for (std::size_t at = 0, end; (end = out.find('\n', at)) != std::string::npos; at = end + 1)
      jobsTold[out.substr(at, end - at)].push_back(PageText(std::to_string(c + 1), ++job));
    EXPECT_EQ(job, jobs) << "copy " << c + 1 << ": every job told its file";
  }
  EXPECT_EQ(jobsTold.size(), static_cast<std::size_t>(copies * jobs)) << "a file of its own for every job";
  EXPECT_EQ(fs::ListFiles(fs::JoinPath(data.path(), "print"), "*.pdf").size(), static_cast<std::size_t>(copies * jobs));
  for (const auto& [file, told] : jobsTold) {
    SCOPED_TRACE(file);
    EXPECT_EQ(told.size(), 1u) << told.front() << " and " << told.back() << " were told one file";
    const std::string text = test::RunCommand("pdftotext '" + fs::OsPath(file) + "' - 2>&1");
    EXPECT_EQ(text.substr(0, text.find_first_of("\n\f")), told.front()) << "the file holds its job whole";
  }
}

}  // namespace
}  // namespace vorn::platform::gfx
