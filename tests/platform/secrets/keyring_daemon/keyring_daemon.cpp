#include "platform/secrets/keyring_daemon/keyring_daemon.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>


#include <cstdlib>
#include <cstring>
#include <string>
#include <stdexcept>
#include <vector>

namespace vorn::test {

namespace {

// Runs argv with stdin fed from `input` and stdout into a pipe; returns the
// child's pid and the read end of its stdout.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
            const std::string& input, int& stdoutFd) {
  int in[2], out[2];
  if (::pipe(in) != 0 || ::pipe(out) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    ::dup2(in[0], 0);
    ::dup2(out[1], 1);
    // Their chatter stays out of the test's output, and no daemon holds it open.
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 2);
    ::close(null);
    ::close(in[0]);
    ::close(in[1]);
    ::close(out[0]);
    ::close(out[1]);
    for (const std::string& e : env) ::putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    ::_exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  if (!input.empty()) (void)!::write(in[1], input.data(), input.size());
  ::close(in[1]);
  stdoutFd = out[0];
  return pid;
}

// The first line the child writes (its marker), without the line end.
std::string ReadLine(int fd) {
  std::string line;
  char ch;
  while (::read(fd, &ch, 1) == 1 && ch != '\n') line += ch;
  return line;
}

// Everything the child writes until it closes its output.
std::string ReadAll(int fd) {
  std::string text;
  char buffer[512];
  ssize_t got;
  while ((got = ::read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(got));
  return text;
}

// True while the process runs (a process that ended but was not yet reaped
// by its parent counts as ended).
bool Alive(pid_t pid) {
  if (::kill(pid, 0) != 0) return false;
  const int fd = ::open(("/proc/" + std::to_string(pid) + "/stat").c_str(), O_RDONLY);
  if (fd < 0) return false;
  char stat[256] = {};
  const ssize_t got = ::read(fd, stat, sizeof stat - 1);
  ::close(fd);
  const char* end = got > 0 ? std::strrchr(stat, ')') : nullptr;
  return end == nullptr || (end[1] == ' ' && end[2] != 'Z' && end[2] != 'X');
}

}  // namespace

KeyringDaemon::KeyringDaemon() {
  const std::string home = folder_.path();
  const std::string runtime = home + "/run";
  ::mkdir(runtime.c_str(), 0700);
  int busOut = -1;
  busPid_ = Spawn({"dbus-daemon", "--session", "--nofork", "--print-address=1",
                   "--address=unix:path=" + runtime + "/bus"},
                  Environment(), "", busOut);
  busAddress_ = ReadLine(busOut);  // printed once the bus listens
  ::close(busOut);
  try {
    if (busAddress_.empty()) throw std::runtime_error("dbus-daemon did not start");
    StartKeyring();
  } catch (...) {
    // No destructor runs: nothing of ours may be left behind.
    EndKeyring();
    ::kill(busPid_, SIGTERM);
    ::waitpid(busPid_, nullptr, 0);
    throw;
  }
  if (const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
    hadAddress_ = true;
    oldAddress_ = old;
  }
  ::setenv("DBUS_SESSION_BUS_ADDRESS", busAddress_.c_str(), 1);
}

std::vector<std::string> KeyringDaemon::Environment() const {
  const std::string home = folder_.path();
  std::vector<std::string> env = {"HOME=" + home, "XDG_DATA_HOME=" + home + "/data",
                                  "XDG_RUNTIME_DIR=" + home + "/run"};
  if (!busAddress_.empty()) env.push_back("DBUS_SESSION_BUS_ADDRESS=" + busAddress_);
  return env;
}

void KeyringDaemon::StartKeyring() {
  int keyringOut = -1;
  // --daemonize returns once the daemon serves on the bus; the password on
  // stdin creates (or, after a restart, opens) and unlocks the login keyring.
  const pid_t starter =
      Spawn({"gnome-keyring-daemon", "--daemonize", "--unlock", "--components=secrets"},
            Environment(), "test-keyring-password", keyringOut);
  int status = 0;
  ::waitpid(starter, &status, 0);
  ::close(keyringOut);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("gnome-keyring-daemon did not start");
  }
  // The daemon left its starter and takes its name on the bus a moment
  // later; the bus then names its process, so that it can be ended by its id.
  keyringPid_ = -1;
  for (int tries = 0; tries < 500 && keyringPid_ <= 1; ++tries) {
    int askOut = -1;
    const pid_t ask = Spawn({"dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                             "/", "org.freedesktop.DBus.GetConnectionUnixProcessID",
                             "string:org.freedesktop.secrets"},
                            Environment(), "", askOut);
    const std::string reply = ReadAll(askOut);
    ::close(askOut);
    ::waitpid(ask, nullptr, 0);
    const std::size_t at = reply.rfind("uint32 ");
    if (at != std::string::npos) {
      keyringPid_ = std::atoi(reply.c_str() + at + 7);
    } else {
      ::usleep(10000);
    }
  }
  if (keyringPid_ <= 1) throw std::runtime_error("gnome-keyring-daemon is not on the bus");
}

void KeyringDaemon::EndKeyring() {
  if (keyringPid_ <= 1) return;
  ::kill(keyringPid_, SIGTERM);
  // Not our child: wait until it is gone (it writes its keyrings first).
  for (int i = 0; i < 500 && Alive(keyringPid_); ++i) ::usleep(10000);
  keyringPid_ = -1;
}

void KeyringDaemon::RestartKeyring() {
  EndKeyring();
  StartKeyring();
}

KeyringDaemon::~KeyringDaemon() {
  if (hadAddress_) {
    ::setenv("DBUS_SESSION_BUS_ADDRESS", oldAddress_.c_str(), 1);
  } else {
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
  }
  EndKeyring();
  if (busPid_ > 0) {
    ::kill(busPid_, SIGTERM);
    ::waitpid(busPid_, nullptr, 0);
  }
}

}  // namespace vorn::test
