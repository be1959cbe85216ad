#pragma once
// A session bus of the test's own (dbus-daemon) with gnome-keyring serving
// the Secret Service on it, its keyrings in a temporary folder; the process's
// DBUS_SESSION_BUS_ADDRESS points at it while the object lives; both daemons
// are ended by their process ids (and only they: the keyring's id is asked of
// the bus once the keyring has taken its name there).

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
  // The daemons' environment: the temporary home and, once it runs, the bus.
  std::vector<std::string> Environment() const;
  void StartKeyring();
  void EndKeyring();

  TempFolder folder_;
  std::string busAddress_;
  int busPid_ = -1;
  int keyringPid_ = -1;
  std::string oldAddress_;
  bool hadAddress_ = false;
};

}  // namespace vorn::test
