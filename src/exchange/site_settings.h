#pragma once
// What the program's settings say about the exchange site and what a
// regional block's saved login holds when the site check reads it.

#include <string>
#include <string_view>

#include <optional>
#include <vector>

#include "exchange/exchange_site.h"
#include "platform/net/http_transport.h"
#include "platform/secrets/secret_store.h"

namespace vorn::exchange {

// The site's host ("name" or "name:port") and a CA file to trust instead of
// the system's store; both plain settings, empty when not set (then the
// client sends nothing).
struct SiteSettings {
  std::string host;
  std::string caFile;
};
SiteSettings ReadSiteSettings();
void WriteSiteSettings(const SiteSettings& settings);

// What the memo tells a user whose settings name no usable site (no host, a
// host that is no site address, a CA file that is not there): the two
// settings, where they live and how to write them. Empty when the settings
// can be used.
std::vector<std::string> SiteSetupLines(const SiteSettings& settings);

// The block's saved login as the site check reads it.
struct SavedLogin {
  int state = 0;            // 0 no member number, 1 member number alone, 2 with "_" + date
  std::string memberNo;     // without the "_" + date
  std::string memberPass;   // without "chkyes:"
  bool saveTicked = false;  // the password was saved with "chkyes:"
  std::string proxyIp, proxyPort;  // both set, or both empty
};
SavedLogin ReadSavedLogin(std::string_view block, platform::secrets::SecretStore& store);

// Asks the site for the host of another regional block ("knowip"); the
// answer counts only when it is a bare host name. The window does not use it:
// every region works with the first block's site, so no host named by a
// reply ever receives the login.
std::optional<std::string> AskBlockHost(ExchangeSite& site, platform::net::HttpTransport& transport,
                                        std::string_view block);

}  // namespace vorn::exchange
