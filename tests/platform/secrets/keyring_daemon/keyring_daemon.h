#pragma once
// gnome-keyring serving the Secret Service, its keyrings in a temporary
// folder, on a session bus of the test process's own (dbus-daemon, started
// with the first keyring, ended with the process: GIO's shared session
// connection, which libsecret uses, cannot follow a bus that went away); the
// process's DBUS_SESSION_BUS_ADDRESS points at that bus while the object
// lives. The keyring is ended by its process id (and only it: the id is asked
// of the bus once the keyring has taken its name there).

#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace vorn::test {

class KeyringDaemon {
 public:
  KeyringDaemon();
  ~KeyringDaemon();
  KeyringDaemon(const KeyringDaemon&) = delete;
  // Ends gnome-keyring and starts it again on the same bus with the same
  // keyring files, as after a restart of the desktop's keyring.
  void RestartKeyring();
  KeyringDaemon& operator=(const KeyringDaemon&) = delete;

 private:
  // The keyring's environment: the temporary home and the bus.
  std::vector<std::string> Environment() const;
  void RestoreAddress() const;
  void StartKeyring();
  void EndKeyring();

  TempFolder folder_;
  std::string busAddress_;
  int keyringPid_ = -1;
  std::string oldAddress_;
  bool hadAddress_ = false;
};

}  // namespace vorn::test
