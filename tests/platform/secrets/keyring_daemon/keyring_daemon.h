#pragma once
// A session bus of the test's own (dbus-daemon) with gnome-keyring serving
// the Secret Service on it, its keyrings in a temporary folder; the process's
// DBUS_SESSION_BUS_ADDRESS points at it while the object lives; both daemons
// are ended by their process ids.

#include <string>

#include "support/temp_folder.h"

namespace vorn::test {

class KeyringDaemon {
 public:
  KeyringDaemon();
  ~KeyringDaemon();
  KeyringDaemon(const KeyringDaemon&) = delete;
  KeyringDaemon& operator=(const KeyringDaemon&) = delete;

 private:
  TempFolder folder_;
  int busPid_ = -1;
  int keyringPid_ = -1;
  std::string oldAddress_;
  bool hadAddress_ = false;
};

}  // namespace vorn::test
