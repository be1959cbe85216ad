/*
 * Checks how a host becomes the site's base addresses and how page addresses are built on them.
 * SetSiteHost fills SiteBase and PubDir, or leaves both empty for a host it refuses; PageAddress
 * then joins checked parts onto one of those bases, or returns nullopt.
 */
#include "exchange/site_address.h"

#include <gtest/gtest.h>

namespace vorn::exchange {
namespace {

TEST(SiteAddressTest, SiteBaseIsHttpsOnAPlainHost) {
  struct Case {
    const char* host;
    const char* base;
  } cases[] = {
      {"example.jp", "https://example.jp/"},
      {"127.0.0.1:1", "https://127.0.0.1:1/"},
      {"h:65535", "https://h:65535/"},
      {"h:65536", ""},
      {"h:0", ""},
      {"h:", ""},
      {"", ""},
      {"a/b", ""},
      {"a..b", ""},
      {".a", ""},
      {"user@host", ""},
      {"host?x", ""},
      {"ホスト", ""},
  };
  for (const Case& c : cases) {
    ExchangeSite site;
    SetSiteHost(site, c.host);
    EXPECT_EQ(site.SiteBase, c.base) << c.host;
    EXPECT_EQ(site.PubDir, *c.base ? std::string(c.base) + "pubdir/" : "") << c.host;
  }
}

TEST(SiteAddressTest, PagePartsAreCheckedAndEncoded) {
  ExchangeSite site;
  SetSiteHost(site, "example.jp");
  site.BlockCode = "B00";
  using P = PagePart;
  auto page = [&](std::vector<PagePart> parts) { return PageAddress(site, site.PubDir, parts); };
  // Names are percent-encoded from their Shift-JIS bytes: 案 is 88 C4, 件 is 8C 8F, and "[" becomes
  // %5B.
  EXPECT_EQ(page({{P::Name, "B00"}, {P::Fixed, "/"}, {P::Name, "123_案件[1"}, {P::Fixed, ".htm"}}),
            "https://example.jp/pubdir/B00/123_%88%C4%8C%8F%5B1.htm");
  // 表 (95 5C) is a character, not a separator
  EXPECT_EQ(page({{P::Name, "表"}}), "https://example.jp/pubdir/%95%5C");
  // A FilePart may hold one slash between two non-empty pieces, which a Name may not.
  EXPECT_EQ(page({{P::FilePart, "OR/12.htm"}}), "https://example.jp/pubdir/OR/12.htm");
  const char* refusedNames[] = {"a/b", "a\\b", "..", "a..b", "a:b", "a?b", "a#b", "a%41", "a\nb",
                                "a\x7F", ""};
  for (const char* name : refusedNames) {
    EXPECT_EQ(page({{P::Name, name}}), std::nullopt) << name;
  }
  EXPECT_EQ(page({{P::FilePart, "a/b/c"}}), std::nullopt);
  EXPECT_EQ(page({{P::FilePart, "/b"}}), std::nullopt);
  EXPECT_EQ(page({{P::FilePart, "../b"}}), std::nullopt);
  // only the site's own bases
  EXPECT_EQ(PageAddress(site, "https://elsewhere/", {{P::Fixed, "x.htm"}}), std::nullopt);
  EXPECT_EQ(PageAddress(site, site.SiteBase, {{P::Fixed, "ov-kiyaku.htm"}}),
            "https://example.jp/ov-kiyaku.htm");
  // With no host ever set, even a fixed page on the site's own PubDir gets no address.
  ExchangeSite none;
  EXPECT_EQ(PageAddress(none, none.PubDir, {{P::Fixed, "x.htm"}}), std::nullopt);
}

}  // namespace
}  // namespace vorn::exchange
