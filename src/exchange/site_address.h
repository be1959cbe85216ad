#pragma once
// The addresses the client opens or posts to: always HTTPS on the site's own
// host. Every part that comes from a reply or from a member is checked and
// percent-encoded, so such a part can never lead elsewhere.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/exchange_site.h"

namespace vorn::exchange {

// True for a host name or address the client may talk to: letters, digits,
// "-", "." (not "..") and an optional ":" + port; nothing else.
bool IsSiteHost(std::string_view host);

// True for a name from a reply or a member that may become one part of a
// page address (and be sent back): not empty, no "/", "\\", "..", ":", "?",
// "#", "%" or control byte.
bool IsSafePagePart(std::string_view name);

// The reply of "knowip" when it is a bare host name the client may use;
// nothing for anything else.
std::optional<std::string> KnownBlockHost(std::string_view reply);

// Sets SiteBase ("https://" + host + "/") and PubDir (SiteBase + "pubdir/");
// an empty or unusable host leaves both empty, so nothing is sent.
void SetSiteHost(ExchangeSite& site, std::string_view host);

// The address of the server program every request is posted to.
std::string RequestAddress(const ExchangeSite& site);

// One piece of a page address: text written by the program itself, a name
// taken from a reply or a member (no "/"), or a message's file part (one "/"
// allowed between two names).
struct PagePart {
  enum Kind { Fixed, Name, FilePart };
  Kind kind;
  std::string text;
};

// A page of the site: base (SiteBase or PubDir of the site) + the parts;
// nullopt when the site has no address or a part fails its check.
std::optional<std::string> PageAddress(const ExchangeSite& site, std::string_view base,
                                       const std::vector<PagePart>& parts);

}  // namespace vorn::exchange
