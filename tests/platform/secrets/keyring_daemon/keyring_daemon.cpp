#include "platform/secrets/keyring_daemon/keyring_daemon.h"

#include <fcntl.h>
#include <libsecret/secret.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/wait_until.h"

namespace vorn::test {

namespace {

// Runs argv with stdin fed from `input` and stdout into a pipe; returns the
// child's pid and the read end of its stdout.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
            const std::string& input, int& stdoutFd, bool endsWithTest = false) {
  int in[2], out[2];
  if (::pipe(in) != 0 || ::pipe(out) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    // A daemon that lives as long as the test process goes with it, even when
    // the test crashes.
    if (endsWithTest) ::prctl(PR_SET_PDEATHSIG, SIGTERM);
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

// The test process's own session bus (dbus-daemon), started with its first
// keyring and ended by its id when the process ends. GIO keeps one session
// connection per process and libsecret talks only through that one; once its
// bus has gone it stays closed for the rest of the process (libsecret's
// finished calls leave references to it behind, so dropping libsecret's
// service never frees it for a new one). So the bus outlives every keyring
// of the process, and each fixture brings and ends only its own keyring.
class ProcessBus {
 public:
  ProcessBus() {
    const std::string runtime = folder_.path() + "/run";
    ::mkdir(runtime.c_str(), 0700);
    // No service folders: nothing is started on the bus by activation (a
    // stray keyring would outlive its fixture and hold the secrets' name).
    WriteBytes(folder_ / "bus.conf",
               "<busconfig>\n"
               "  <type>session</type>\n"
               "  <listen>unix:path=" + runtime + "/bus</listen>\n"
               "  <auth>EXTERNAL</auth>\n"
               "  <policy context=\"default\">\n"
               "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
               "    <allow eavesdrop=\"true\"/>\n"
               "    <allow own=\"*\"/>\n"
               "  </policy>\n"
               "</busconfig>\n");
    int out = -1;
    pid_ = Spawn({"dbus-daemon", "--config-file=" + folder_ / "bus.conf", "--nofork", "--print-address=1"},
                 {"HOME=" + folder_.path(), "XDG_RUNTIME_DIR=" + runtime}, "", out, true);
    address_ = ReadLine(out);  // printed once the bus listens
    ::close(out);
    if (address_.empty()) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
      throw std::runtime_error("dbus-daemon did not start");
    }
  }
  ~ProcessBus() {
    if (shared_ != nullptr) g_object_unref(shared_);
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  ProcessBus(const ProcessBus&) = delete;
  ProcessBus& operator=(const ProcessBus&) = delete;

  const std::string& address() const { return address_; }

  // Puts GIO's shared session connection on this bus (the process's
  // DBUS_SESSION_BUS_ADDRESS must name it) and keeps it there for the
  // process, so that no test reaches another bus through it. Ending the bus
  // with the process must not signal it: exit-on-close is off.
  void HoldSharedConnection() {
    GDBusConnection* shared = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (!OnThisBus(shared)) {
      // Made earlier for another bus: let libsecret give it up, then join.
      if (shared != nullptr) g_object_unref(shared);
      secret_service_disconnect();
      shared = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    }
    if (!OnThisBus(shared)) {
      if (shared != nullptr) g_object_unref(shared);
      throw std::runtime_error("the process's session connection is held on another bus");
    }
    g_dbus_connection_set_exit_on_close(shared, FALSE);
    if (shared_ != nullptr) g_object_unref(shared_);
    shared_ = shared;
  }

 private:
  // True when `connection` is open on this bus: the server's guid that the
  // connection met is the one in the address the bus printed.
  bool OnThisBus(GDBusConnection* connection) const {
    if (connection == nullptr || g_dbus_connection_is_closed(connection)) return false;
    const gchar* guid = g_dbus_connection_get_guid(connection);
    return guid != nullptr && address_.find(std::string("guid=") + guid) != std::string::npos;
  }

  TempFolder folder_;
  pid_t pid_ = -1;
  std::string address_;
  GDBusConnection* shared_ = nullptr;
};

ProcessBus* processBus = nullptr;
pid_t processBusOwner = -1;

void EndProcessBus() {
  // A forked child that leaves through exit() must leave its parent's bus.
  if (::getpid() != processBusOwner) return;
  delete processBus;
  processBus = nullptr;
}

ProcessBus& TheProcessBus() {
  if (processBus == nullptr) {
    processBus = new ProcessBus();
    processBusOwner = ::getpid();
    std::atexit(&EndProcessBus);
  }
  return *processBus;
}

}  // namespace

KeyringDaemon::KeyringDaemon() : busAddress_(TheProcessBus().address()) {
  ::mkdir((folder_.path() + "/run").c_str(), 0700);
  if (const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
    hadAddress_ = true;
    oldAddress_ = old;
  }
  ::setenv("DBUS_SESSION_BUS_ADDRESS", busAddress_.c_str(), 1);
  try {
    TheProcessBus().HoldSharedConnection();
    StartKeyring();
  } catch (...) {
    // No destructor runs: nothing of ours may be left behind.
    EndKeyring();
    RestoreAddress();
    throw;
  }
}

void KeyringDaemon::RestoreAddress() const {
  if (hadAddress_) {
    ::setenv("DBUS_SESSION_BUS_ADDRESS", oldAddress_.c_str(), 1);
  } else {
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
  }
}

std::vector<std::string> KeyringDaemon::Environment() const {
  const std::string home = folder_.path();
  return {"HOME=" + home, "XDG_DATA_HOME=" + home + "/data", "XDG_RUNTIME_DIR=" + home + "/run",
          "DBUS_SESSION_BUS_ADDRESS=" + busAddress_};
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
  WaitUntil([&] {
    int askOut = -1;
    const pid_t ask = Spawn({"dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                             "/", "org.freedesktop.DBus.GetConnectionUnixProcessID",
                             "string:org.freedesktop.secrets"},
                            Environment(), "", askOut);
    const std::string reply = ReadAll(askOut);
    ::close(askOut);
    ::waitpid(ask, nullptr, 0);
    const std::size_t at = reply.rfind("uint32 ");
    if (at != std::string::npos) keyringPid_ = std::atoi(reply.c_str() + at + 7);
    return keyringPid_ > 1;
  });
  if (keyringPid_ <= 1) throw std::runtime_error("gnome-keyring-daemon is not on the bus");
}

void KeyringDaemon::EndKeyring() {
  if (keyringPid_ <= 1) return;
  ::kill(keyringPid_, SIGTERM);
  // Not our child: wait until it is gone (it writes its keyrings first).
  WaitUntil([&] { return !Alive(keyringPid_); });
  keyringPid_ = -1;
}

void KeyringDaemon::RestartKeyring() {
  EndKeyring();
  StartKeyring();
}

KeyringDaemon::~KeyringDaemon() {
  RestoreAddress();
  EndKeyring();
  // libsecret's service stays bound to the keyring just ended; the next
  // fixture's keyring is reached through a new one.
  secret_service_disconnect();
}

}  // namespace vorn::test
