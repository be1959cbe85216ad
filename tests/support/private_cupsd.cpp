#include "support/private_cupsd.h"

#include <cups/cups.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/fs/files.h"
#include "support/child_process.h"
#include "support/wait_until.h"

namespace vorn::test {

namespace {

constexpr const char* kCupsd = "/usr/sbin/cupsd";
// Far above what a start or a one-page job takes; only a broken daemon meets it.
constexpr auto kPatience = std::chrono::seconds(30);
constexpr auto kPoll = std::chrono::milliseconds(10);

void Write(const std::string& path, const std::string& text) {
  std::ofstream f(path, std::ios::binary);
  f << text;
}

std::string Read(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// A4 with the queue's margins (12 pt each, those of a common office laser
// printer, unless the test says otherwise), passed through unchanged.
const char* const kPpdHead = R"PPD(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "VORNTEST.PPD"
*Manufacturer: "Test"
*Product: "(Test)"
*ModelName: "Test PDF file"
*ShortNickName: "Test PDF file"
*NickName: "Test PDF file"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter: "application/pdf 0 gziptoany"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
)PPD";

std::string Ppd(const PrivateCupsd::Queue::Margins& m) {
  return std::string(kPpdHead) + "*ImageableArea A4/A4: \"" + std::to_string(m.Left) + " " + std::to_string(m.Bottom) +
         " " + std::to_string(595 - m.Right) + " " + std::to_string(842 - m.Top) +
         "\"\n*DefaultPaperDimension: A4\n*PaperDimension A4/A4: \"595 842\"\n";
}

bool Ready(const std::string& socket) {
  struct stat st;
  if (stat(socket.c_str(), &st) != 0) return false;
  http_t* http = httpConnect2(socket.c_str(), 0, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1, 1000, nullptr);
  if (!http) return false;
  httpClose(http);
  return true;
}

}  // namespace

PrivateCupsd::PrivateCupsd(const std::vector<Queue>& queues) {
  char pattern[] = "/tmp/vorn-cupsd-XXXXXX";
  if (!mkdtemp(pattern)) {
    ADD_FAILURE() << "no temporary folder for cupsd";
    return;
  }
  folder_ = pattern;
  // The filters run as the daemon's user "lp" and must reach the spool.
  chmod(folder_.c_str(), 0755);
  for (const char* sub : {"/spool", "/tmp", "/cache", "/state", "/log", "/ppd", "/out"})
    mkdir((folder_ + sub).c_str(), 0755);
  chmod((folder_ + "/out").c_str(), 01777);
  const std::string socket = Socket();
  Write(folder_ + "/cupsd.conf", "Listen " + socket +
                                     "\nBrowsing No\nLogLevel info\nWebInterface No\n"
                                     "<Location />\nOrder allow,deny\nAllow all\n</Location>\n");
  Write(folder_ + "/cups-files.conf",
        "ServerRoot " + folder_ + "\nRequestRoot " + folder_ + "/spool\nTempDir " + folder_ + "/tmp\nCacheDir " +
            folder_ + "/cache\nStateDir " + folder_ + "/state\nErrorLog " + folder_ + "/log/error_log\nAccessLog " +
            folder_ + "/log/access_log\nPageLog " + folder_ + "/log/page_log\nPrintcap " + folder_ +
            "/printcap\nFileDevice Yes\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n");
  std::string printers;
  for (const Queue& q : queues) {
    const char* tag = q.IsDefault ? "DefaultPrinter" : "Printer";
    printers += std::string("<") + tag + " " + q.Name + ">\nDeviceURI file://" + OutputFile(q.Name) + "\nState " +
                (q.State == QueueState::Stopped ? "Stopped" : "Idle") + "\nAccepting " +
                (q.State == QueueState::Rejecting ? "No" : "Yes") + "\nShared No\n";
    if (!q.Message.empty()) printers += "StateMessage " + q.Message + "\n";
    printers += std::string("</") + tag + ">\n";
    Write(folder_ + "/ppd/" + q.Name + ".ppd", Ppd(q.A4));
  }
  Write(folder_ + "/printers.conf", printers);

  const std::string conf = folder_ + "/cupsd.conf", files = folder_ + "/cups-files.conf";
  const pid_t pid = fork();
  if (pid == 0) {
    // A session of its own: the test holds the daemon stopped at times
    // (Stall), and a stopped member of the test's process group would get
    // the kernel's SIGHUP and SIGCONT whenever that group is left orphaned
    // (the shell that started the run gone before it ends), which makes
    // cupsd reload and answer again in the middle of a stall. It ends with
    // the test all the same, even one killed.
    setsid();
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    execl(kCupsd, "cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  if (pid < 0) {
    ADD_FAILURE() << "cannot start cupsd";
    return;
  }
  pid_ = pid;
  const auto until = std::chrono::steady_clock::now() + kPatience;
  while (!Ready(socket)) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_ || std::chrono::steady_clock::now() > until) {
      ADD_FAILURE() << kCupsd << " did not start (run as root?):\n" << Read(folder_ + "/log/error_log");
      Stop();
      return;
    }
    std::this_thread::sleep_for(kPoll);
  }
  const char* old = getenv("CUPS_SERVER");
  hadServer_ = old != nullptr;
  if (old) oldServer_ = old;
  setenv("CUPS_SERVER", socket.c_str(), 1);
  cupsSetServer(nullptr);
}

PrivateCupsd::~PrivateCupsd() {
  Stop();
  if (hadServer_) setenv("CUPS_SERVER", oldServer_.c_str(), 1);
  else unsetenv("CUPS_SERVER");
  cupsSetServer(nullptr);
  if (!folder_.empty()) platform::fs::RemoveTree(folder_);
}

void PrivateCupsd::Stop() {
  if (pid_ > 0) kill(pid_, SIGCONT);  // a stalled daemon ends as any other
  EndChild(pid_);
  pid_ = 0;
}

namespace {

// Whether the process is stopped by a signal now: the state letter of its
// /proc stat line, behind the parenthesised command name, is "T".
bool IsStopped(int pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  const std::size_t name = line.rfind(')');
  return name != std::string::npos && name + 2 < line.size() && line[name + 2] == 'T';
}

}  // namespace

PrivateCupsd::Stall::Stall(PrivateCupsd& cupsd) : cupsd_(cupsd), pid_(cupsd.pid_) {
  if (pid_ <= 0) return;
  // The signal is sent, not yet taken: on a loaded machine the daemon may
  // still answer a request that comes now. Only a daemon seen stopped is
  // silent.
  kill(pid_, SIGSTOP);
  WaitUntil([this] { return IsStopped(pid_); });
}

PrivateCupsd::Stall::~Stall() {
  if (pid_ <= 0) return;
  // A held daemon cannot end on its own: one that ended while held was
  // killed from outside, and what the test saw of it is no scheduler that
  // hangs. Say so, leaving the exit to be collected by Stop().
  siginfo_t info{};
  if (waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid_) {
    ADD_FAILURE() << "cupsd ended while held: "
                  << (info.si_code == CLD_EXITED ? "exit status " : "signal ") << info.si_status << "\n"
                  << Read(cupsd_.Folder() + "/log/error_log");
    return;
  }
  kill(pid_, SIGCONT);
}

std::string PrivateCupsd::OutputFile(const std::string& queue) const { return folder_ + "/out/" + queue + ".pdf"; }

std::vector<PrivateCupsd::Job> PrivateCupsd::Jobs(const std::string& queue) const {
  std::vector<Job> out;
  http_t* http = httpConnect2(Socket().c_str(), 0, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1, 30000, nullptr);
  if (!http) return out;
  cups_job_t* jobs = nullptr;
  const int n = cupsGetJobs2(http, &jobs, queue.c_str(), 0, CUPS_WHICHJOBS_ALL);
  for (int i = 0; i < n; ++i) out.push_back({jobs[i].id, jobs[i].state, jobs[i].title ? jobs[i].title : ""});
  cupsFreeJobs(n, jobs);
  httpClose(http);
  return out;
}

int PrivateCupsd::LastJobId(const std::string& queue) const {
  int last = 0;
  for (const Job& j : Jobs(queue)) last = std::max(last, j.Id);
  return last;
}

PrivateCupsd::Job PrivateCupsd::WaitForJob(const std::string& queue, int id) const {
  const auto until = std::chrono::steady_clock::now() + kPatience;
  for (;;) {
    for (const Job& j : Jobs(queue))
      if (j.Id == id && j.State >= IPP_JSTATE_CANCELED) return j;
    if (std::chrono::steady_clock::now() > until) {
      ADD_FAILURE() << "job " << id << " on " << queue << " never ended:\n" << Read(folder_ + "/log/error_log");
      return {};
    }
    std::this_thread::sleep_for(kPoll);
  }
}

}  // namespace vorn::test
