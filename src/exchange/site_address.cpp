/*
 * Checks host names and path parts and joins them into the addresses of a site. SetSiteHost fills
 * SiteBase and PubDir, which RequestAddress and PageAddress read later, so it has to come first.
 * An empty SiteBase means that no usable host is set, and both then give no address.
 */
#include "exchange/site_address.h"

#include "platform/net/form_encoding.h"
#include "platform/text/cp932.h"

namespace vorn::exchange {

namespace {

bool IsHostByte(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' ||
         c == '.';
}

// A name from outside: no separator, no "..", no byte that changes what an
// address means, no control byte, not empty.
bool IsSafeName(std::string_view name) {
  if (name.empty() || name.find("..") != std::string_view::npos) return false;
  for (char ch : name) {
    // Without the cast, bytes from 0x80 up could be negative where char is signed, and Japanese
    // names would be refused as control bytes.
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F || ch == '/' || ch == ':' || ch == '?' || ch == '#' || ch == '%') {
      return false;
    }
  }
  // A 0x5C that is the second byte of a character (表) is part of a name.
  return platform::text::FindChar(name, '\\') == std::string_view::npos;
}

}  // namespace

bool IsSiteHost(std::string_view host) {
  const std::size_t colon = host.find(':');
  // Without a colon the count is npos, and the whole text is the name.
  const std::string_view name = host.substr(0, colon);
  if (name.empty() || name.front() == '.' || name.front() == '-' ||
      name.find("..") != std::string_view::npos) {
    return false;
  }
  for (char ch : name) {
    if (!IsHostByte(static_cast<unsigned char>(ch))) return false;
  }
  if (colon == std::string_view::npos) return true;
  const std::string_view port = host.substr(colon + 1);
  // Five digits at most keep the sum below at 99999 or less, so it cannot overflow.
  if (port.empty() || port.size() > 5) return false;
  long value = 0;
  for (char ch : port) {
    if (ch < '0' || ch > '9') return false;
    value = value * 10 + (ch - '0');
  }
  // Catches what the length lets through: "70000" has five digits but is refused, while "00080"
  // counts as 80.
  return value >= 1 && value <= 65535;
}

bool IsSafePagePart(std::string_view name) { return IsSafeName(name); }

std::optional<std::string> KnownBlockHost(std::string_view reply) {
  // A bare name only: no port, nothing that could lead to another service.
  if (reply.find(':') != std::string_view::npos || !IsSiteHost(reply)) return std::nullopt;
  return std::string(reply);
}

void SetSiteHost(ExchangeSite& site, std::string_view host) {
  // A refused host clears both addresses, so nothing goes on to the site set before.
  if (!IsSiteHost(host)) {
    site.SiteBase.clear();
    site.PubDir.clear();
    return;
  }
  site.SiteBase = "https://" + std::string(host) + "/";
  site.PubDir = site.SiteBase + "pubdir/";
}

std::string RequestAddress(const ExchangeSite& site) {
  if (site.SiteBase.empty()) return {};
  return site.SiteBase + "cgi-bin/OVHost.dll?clientread";
}

std::optional<std::string> PageAddress(const ExchangeSite& site, std::string_view base,
                                       const std::vector<PagePart>& parts) {
  // Only the site's own two bases are taken, compared as whole strings.
  if (site.SiteBase.empty() || (base != site.SiteBase && base != site.PubDir)) return std::nullopt;
  std::string address(base);
  for (const PagePart& part : parts) {
    switch (part.kind) {
      // Fixed text is neither checked nor encoded, so it must already be in address form.
      case PagePart::Fixed:
        address += part.text;
        break;
      case PagePart::Name:
        if (!IsSafeName(part.text)) return std::nullopt;
        address += platform::net::PercentEncodePathPart(part.text);
        break;
      case PagePart::FilePart: {
        // Only the first slash splits: "a/b/c" gives folder "a" and file "b/c", which is refused
        // for its slash. "/a" fails on its empty folder.
        const std::size_t slash = part.text.find('/');
        const std::string_view text = part.text;
        if (slash == std::string::npos) {
          if (!IsSafeName(text)) return std::nullopt;
          address += platform::net::PercentEncodePathPart(text);
        } else {
          const std::string_view folder = text.substr(0, slash);
          const std::string_view file = text.substr(slash + 1);
          if (!IsSafeName(folder) || !IsSafeName(file)) return std::nullopt;
          // Each half is encoded by itself, so that the slash between them stays a path separator.
          address += platform::net::PercentEncodePathPart(folder) + "/" +
                     platform::net::PercentEncodePathPart(file);
        }
        break;
      }
    }
  }
  return address;
}

}  // namespace vorn::exchange
