/*
 * Keeps each login value under its block and suffix, and lets the suffix choose the store: "_02"
 * goes to the secret store, all others go scrambled to the settings. Writing and reading build
 * their names the same way, so the two must change together.
 */
#include "exchange/saved_login.h"

#include "app/path_routines.h"
#include "platform/registry/registry.h"

namespace vorn::exchange {

namespace {

constexpr std::string_view kPasswordSuffix = "_02";

std::string ValueName(std::string_view block, std::string_view suffix) {
  return std::string(block) + std::string(suffix);
}

// The name the password has in the Secret Service.
std::string SecretName(std::string_view block) {
  // Block "B1" gives "exchange-login/B1_02".
  return "exchange-login/" + ValueName(block, kPasswordSuffix);
}

}  // namespace

bool WriteLoginValue(std::string_view block, std::string_view suffix, std::string_view text,
                     platform::secrets::SecretStore& store) {
  if (suffix == kPasswordSuffix) {
    // Never left in the settings file, whatever an older version wrote there.
    platform::registry::DeleteValue(kLoginSection,
                                    ValueName(block, suffix));
    // Checked after the deletion above, so the settings copy is dropped even when the password
    // cannot be stored.
    if (!store.Available()) return false;
    if (text.empty()) {
      store.Delete(SecretName(block));
      return true;
    }
    return store.Write(SecretName(block), text);
  }
  return RegWriteString(std::string(kLoginKey) + ValueName(block, suffix), ScrambleText(text));
}

std::string ReadLoginValue(std::string_view block, std::string_view suffix,
                           platform::secrets::SecretStore& store) {
  if (suffix == kPasswordSuffix) {
    if (!store.Available()) return {};
    // A missing entry reads as "", just as an unavailable store does; callers cannot tell them
    // apart.
    return store.Read(SecretName(block)).value_or("");
  }
  return UnscrambleText(RegReadString(std::string(kLoginKey) + ValueName(block, suffix)));
}

}  // namespace vorn::exchange
