#include "platform/secrets/keyring_daemon/keyring_daemon.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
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

}  // namespace

KeyringDaemon::KeyringDaemon() {
  const std::string home = folder_.path();
  const std::string runtime = home + "/run";
  ::mkdir(runtime.c_str(), 0700);
  const std::vector<std::string> env = {"HOME=" + home, "XDG_DATA_HOME=" + home + "/data",
                                        "XDG_RUNTIME_DIR=" + runtime};
  int busOut = -1;
  busPid_ = Spawn({"dbus-daemon", "--session", "--nofork", "--print-address=1",
                   "--address=unix:path=" + runtime + "/bus"},
                  env, "", busOut);
  const std::string address = ReadLine(busOut);  // printed once the bus listens
  ::close(busOut);
  if (address.empty()) throw std::runtime_error("dbus-daemon did not start");

  std::vector<std::string> keyringEnv = env;
  keyringEnv.push_back("DBUS_SESSION_BUS_ADDRESS=" + address);
  int keyringOut = -1;
  // --daemonize returns once the daemon serves on the bus; the password on
  // stdin creates and unlocks the login keyring.
  const pid_t starter =
      Spawn({"gnome-keyring-daemon", "--daemonize", "--unlock", "--components=secrets"},
            keyringEnv, "test-keyring-password", keyringOut);
  int status = 0;
  ::waitpid(starter, &status, 0);
  ::close(keyringOut);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("gnome-keyring-daemon did not start");
  }
  // The daemon left its starter; the bus names its process, so that it can be
  // ended by its id.
  int askOut = -1;
  const pid_t ask = Spawn({"dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                           "/", "org.freedesktop.DBus.GetConnectionUnixProcessID",
                           "string:org.freedesktop.secrets"},
                          keyringEnv, "", askOut);
  const std::string reply = ReadAll(askOut);
  ::close(askOut);
  ::waitpid(ask, nullptr, 0);
  const std::size_t at = reply.rfind("uint32 ");
  if (at != std::string::npos) keyringPid_ = std::atoi(reply.c_str() + at + 7);
  if (const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
    hadAddress_ = true;
    oldAddress_ = old;
  }
  ::setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
}

KeyringDaemon::~KeyringDaemon() {
  if (hadAddress_) {
    ::setenv("DBUS_SESSION_BUS_ADDRESS", oldAddress_.c_str(), 1);
  } else {
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
  }
  if (keyringPid_ > 0) {
    ::kill(keyringPid_, SIGTERM);
  }
  if (busPid_ > 0) {
    ::kill(busPid_, SIGTERM);
    ::waitpid(busPid_, nullptr, 0);
  }
}

}  // namespace vorn::test
