/*
 * Holds secrets in a map, and picks which store the program's callers get.
 */
#include "platform/secrets/secret_store.h"

namespace vorn::platform::secrets {

bool MemorySecretStore::Write(std::string_view name, std::string_view secret) {
  if (!available) return false;
  secrets_[std::string(name)] = std::string(secret);
  return true;
}

std::optional<std::string> MemorySecretStore::Read(std::string_view name) {
  const auto it = secrets_.find(name);
  // While `available` is false the entries are hidden, not erased, and can be read again once it
  // is true.
  if (!available || it == secrets_.end()) return std::nullopt;
  return it->second;
}

bool MemorySecretStore::Delete(std::string_view name) {
  const auto it = secrets_.find(name);
  if (!available || it == secrets_.end()) return false;
  secrets_.erase(it);
  return true;
}

namespace {
SecretStore* replacement = nullptr;
}

SecretStore& ProgramSecretStore() {
  static DesktopSecretStore desktop;
  return replacement != nullptr ? *replacement : desktop;
}

// The pointer is not owned: the store must outlive its use here, and references handed out earlier
// still refer to the previous one.
void SetProgramSecretStore(SecretStore* store) { replacement = store; }

}  // namespace vorn::platform::secrets
