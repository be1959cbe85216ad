#include "platform/secrets/keyring_daemon/keyring_daemon.h"

#include <fcntl.h>
#include <libsecret/secret.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/wait_until.h"

namespace vorn::test {

namespace {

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
