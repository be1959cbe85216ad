#pragma once
// The saved login of a regional block. The member number ("_01") and the
// proxy ("_05", "_06") stay in the settings store, scrambled as they always
// were; the password ("_02", with its "chkyes:" prefix when the member chose
// to save it) goes only to the desktop's Secret Service. Without one it is
// not kept, and the member types it at each entry.

#include <string>
#include <string_view>

#include "platform/secrets/secret_store.h"

namespace vorn::exchange {

// The settings key the block's values lie under.
inline constexpr std::string_view kLoginKey = "\\VornMenu\\Exchange\\";
// The same key as a section name of the settings file, without the last "\".
inline constexpr std::string_view kLoginSection = kLoginKey.substr(0, kLoginKey.size() - 1);

// Writes one value of the block's saved login ("_01", "_02", "_05", "_06");
// false when it could not be kept.
bool WriteLoginValue(std::string_view block, std::string_view suffix, std::string_view text,
                     platform::secrets::SecretStore& store);
// Reads it back; "" when there is none.
std::string ReadLoginValue(std::string_view block, std::string_view suffix,
                           platform::secrets::SecretStore& store);

}  // namespace vorn::exchange
