#include "platform/shell/shell.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/fs/files.h"
#include "platform/text/cp932.h"

namespace vorn::platform::shell {

namespace fs = vorn::platform::fs;

namespace {
std::function<void()>& BeepHandler() {
  static std::function<void()> handler;
  return handler;
}
// A program's arguments and folder in the operating system's terms, made
// before any fork: a child allocates nothing.
struct Command {
  std::vector<std::string> args;
  std::vector<char*> argv;
  std::string dir;
};

Command MakeCommand(const std::vector<std::string>& argv, const std::string& workFolder) {
  Command command;
  command.args.push_back(fs::OsPath(argv[0]));
  for (std::size_t i = 1; i < argv.size(); ++i) command.args.push_back(text::ToUtf8(argv[i]));
  for (std::string& a : command.args) command.argv.push_back(a.data());
  command.argv.push_back(nullptr);
  command.dir = workFolder.empty() ? "." : fs::OsPath(workFolder);
  return command;
}

// In a child: a session of its own, the folder, the program. When it cannot
// be run, its errno goes to `errorFd` (close-on-exec, so a started program
// leaves it closed and empty).
[[noreturn]] void ExecCommand(Command& command, int errorFd) {
  setsid();
  int err = 0;
  if (chdir(command.dir.c_str()) != 0) {
    err = errno;
  } else {
    execv(command.argv[0], command.argv.data());
    err = errno;
  }
  ssize_t ignored = write(errorFd, &err, sizeof err);
  (void)ignored;
  _exit(127);
}

// In the middle process: waits up to `waitMs` for its child `program` to
// end; 0 when it ended well or still runs, else its exit status (128 for a
// signal).
int Watch(pid_t program, int waitMs) {
  for (int waited = 0; waited <= waitMs; waited += 10) {
    int status = 0;
    if (waitpid(program, &status, WNOHANG) == program) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    const timespec tick{0, 10 * 1000 * 1000};
    nanosleep(&tick, nullptr);
  }
  return 0;
}

}  // namespace

std::string RunningProgram() {
  char buf[4096];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return std::string();
  return text::FromUtf8(std::string(buf, static_cast<std::size_t>(n)));
}

bool RunProgram(const std::vector<std::string>& argv, const std::string& workFolder, std::string* error) {
  return RunProgramWatched(argv, workFolder, 0, error);
}

bool RunProgramWatched(const std::vector<std::string>& argv, const std::string& workFolder, int waitMs,
                       std::string* error) {
  if (argv.empty()) {
    if (error) *error = "起動するプログラムが指定されていません。";
    return false;
  }
  Command command = MakeCommand(argv, workFolder);

  // The middle process watches the program and reports one number through
  // the pipe: 0 ran or runs, -1 could not start, else its exit status. It
  // then leaves, so the program (if it still runs) is adopted by init.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) {
    if (error) *error = "プログラムを起動できません。";
    return false;
  }
  const pid_t middle = fork();
  if (middle < 0) {
    close(report[0]);
    close(report[1]);
    if (error) *error = "プログラムを起動できません。";
    return false;
  }
  if (middle == 0) {
    close(report[0]);
    int execPipe[2];
    int outcome = -1;
    if (pipe2(execPipe, O_CLOEXEC) == 0) {
      const pid_t program = fork();
      if (program == 0) {
        close(execPipe[0]);
        ExecCommand(command, execPipe[1]);
      }
      close(execPipe[1]);
      int err = 0;
      const bool started = program > 0 && read(execPipe[0], &err, sizeof err) == 0;
      close(execPipe[0]);
      if (started) {
        outcome = waitMs > 0 ? Watch(program, waitMs) : 0;
      } else if (program > 0) {
        waitpid(program, nullptr, 0);
      }
    }
    ssize_t ignored = write(report[1], &outcome, sizeof outcome);
    (void)ignored;
    _exit(0);
  }
  close(report[1]);
  int outcome = -1;
  const ssize_t n = read(report[0], &outcome, sizeof outcome);
  close(report[0]);
  waitpid(middle, nullptr, 0);
  if (n != static_cast<ssize_t>(sizeof outcome) || outcome < 0) {
    if (error) *error = "プログラム「" + argv[0] + "」を起動できません。";
    return false;
  }
  if (outcome != 0) {
    if (error) *error = "プログラム「" + argv[0] + "」が失敗しました（終了コード " + std::to_string(outcome) + "）。";
    return false;
  }
  return true;
}

std::int64_t FreeSpace(const std::string& path) {
  struct statvfs st;
  std::string os = fs::OsPath(path);
  while (statvfs(os.c_str(), &st) != 0) {
    std::size_t slash = os.find_last_of('/');
    if (slash == std::string::npos || os == "/") return -1;
    os = slash == 0 ? "/" : os.substr(0, slash);
  }
  return static_cast<std::int64_t>(st.f_bavail) * static_cast<std::int64_t>(st.f_frsize);
}

void Beep() {
  if (BeepHandler()) {
    BeepHandler()();
  } else {
    std::fputc('\a', stderr);
  }
}

void SetBeepHandler(std::function<void()> handler) { BeepHandler() = std::move(handler); }

}  // namespace vorn::platform::shell
