#pragma once
// Secrets the program keeps for the user (the exchange site's password):
// only in the desktop's Secret Service, never in a plain file. Without a
// Secret Service nothing is kept and the user types the secret each time.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vorn::platform::secrets {

class SecretStore {
 public:
  virtual ~SecretStore() = default;
  // False when there is nowhere safe to keep a secret.
  virtual bool Available() = 0;
  // Names and secrets are CP932 text. Write replaces an earlier secret.
  virtual bool Write(std::string_view name, std::string_view secret) = 0;
  virtual std::optional<std::string> Read(std::string_view name) = 0;
  // True when a secret of that name was removed.
  virtual bool Delete(std::string_view name) = 0;
};

// The desktop's Secret Service (gnome-keyring, KWallet) through libsecret,
// on the session bus; secrets go to the default collection (the login
// keyring). Unavailable when there is no bus or no service on it; the bus
// going away never ends the program.
class DesktopSecretStore : public SecretStore {
 public:
  bool Available() override;
  bool Write(std::string_view name, std::string_view secret) override;
  std::optional<std::string> Read(std::string_view name) override;
  bool Delete(std::string_view name) override;
};

// Kept in memory only: for tests.
class MemorySecretStore : public SecretStore {
 public:
  bool available = true;
  bool Available() override { return available; }
  bool Write(std::string_view name, std::string_view secret) override;
  std::optional<std::string> Read(std::string_view name) override;
  bool Delete(std::string_view name) override;

 private:
  std::map<std::string, std::string, std::less<>> secrets_;
};

// The store the program uses: the desktop's, unless a test put another one
// in its place (nullptr restores the desktop's).
SecretStore& ProgramSecretStore();
void SetProgramSecretStore(SecretStore* store);

}  // namespace vorn::platform::secrets
