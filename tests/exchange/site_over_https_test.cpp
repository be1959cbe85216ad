#include <gtest/gtest.h>

#include "exchange/request_response.h"
#include "exchange/request_text.h"
#include "exchange/site_address.h"
#include "platform/net/curl_transport.h"
#include "platform/net/tls_server/tls_test_server.h"
#include "support/temp_folder.h"

namespace vorn::exchange {
namespace {

TEST(SiteOverHttpsTest, TheServerProgramReceivesTheEncodedRequest) {
  test::TempFolder folder;
  const test::TestCertificates certs(folder.path());
  test::TlsTestServer server(certs.serverCert, certs.serverKey);
  ExchangeSite site;
  SetSiteHost(site, "127.0.0.1:" + std::to_string(server.port()));
  site.BlockCode = "B00";
  site.CaFile = certs.caFile;
  platform::net::CurlTransport transport;

  const RequestText request = BuildRequest("knowip", {"表 B"});
  ASSERT_TRUE(request.ok());
  const RequestResult result = Request_Response(site, transport, request.text);
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(site.ReplyText, "OK技");
  const test::SeenRequest seen = server.LastRequest();
  EXPECT_EQ(seen.method, "POST");
  EXPECT_EQ(seen.version, "HTTP/1.0");
  EXPECT_EQ(seen.path, "/cgi-bin/OVHost.dll");
  EXPECT_EQ(seen.contentType, "application/x-www-form-urlencoded");
  // "iwanna:knowip\;OVB:表 B\;RegStr:B00\;", 表 = 95 5C, the blank as "+"
  EXPECT_EQ(seen.body, "iwanna%3Aknowip%5C%3BOVB%3A%95%5C+B%5C%3BRegStr%3AB00%5C%3B");

  // a failure afterwards empties the reply and names the cause
  site.CaFile = certs.otherCaFile;
  const RequestResult failed = Request_Response(site, transport, request.text);
  EXPECT_FALSE(failed.ok);
  EXPECT_EQ(site.ReplyText, "");
  EXPECT_EQ(failed.message, "サイトと通信できませんでした。\r\nサーバの証明書を確認できませんでした。");
}

// What a member met against hostile sites: the lead, then the cause in
// Japanese. Where the site did answer, the lead says its reply could not be
// taken, never that the site could not be reached.
// Pins: a reply one byte over the bound was told as "サイトと通信できません
// でした。" and a head of bare CR line ends as a site that closed the
// connection without a reply.
TEST(SiteOverHttpsTest, AHostileSitesReplyIsToldInJapanese) {
  using namespace std::string_literals;  // the literal's own length, its NUL inside
  test::TempFolder folder;
  const test::TestCertificates certs(folder.path());
  const std::string untaken = "サイトの応答を受け取れませんでした。\r\n";
  const std::string noContact = "サイトと通信できませんでした。\r\n";
  const struct {
    const char* why;
    std::string reply;
    std::string message;
  } cases[] = {
      {"garbage", "\x83\x53\x83\x7E garbage\r\n", untaken + "サイトの応答が壊れています。"},
      {"a NUL in a header", "HTTP/1.0 200 OK\r\nX-A: a\0b\r\n\r\nOK"s, untaken + "サイトの応答が壊れています。"},
      {"one 2 MB header line", "HTTP/1.0 200 OK\r\nX-Big: " + std::string(2 << 20, 'a') + "\r\n\r\nOK",
       untaken + "応答のヘッダーが大きすぎます。"},
      {"a head of bare CR line ends", "HTTP/1.0 200 OK\rContent-Type: text/plain\r\rOK",
       untaken + "応答のヘッダーの行が改行（LF）で終わっていません。"},
      {"one byte over the bound", "HTTP/1.0 200 OK\r\n\r\n" + std::string(platform::net::kMaxReplyBytes + 1, 'a'),
       untaken + "応答が大きすぎます。"},
      {"nothing at all", "", noContact + "サイトが応答を返さずに接続を閉じました。"},
  };
  platform::net::CurlTransport transport;
  for (const auto& c : cases) {
    test::RawTlsServer server(certs.serverCert, certs.serverKey, c.reply);
    ExchangeSite site;
    SetSiteHost(site, "127.0.0.1:" + std::to_string(server.port()));
    site.BlockCode = "B00";
    site.CaFile = certs.caFile;
    site.ReplyText = "earlier";
    const RequestResult result = Request_Response(site, transport, BuildRequest("knowip", {"B03"}).text);
    EXPECT_FALSE(result.ok) << c.why;
    EXPECT_EQ(site.ReplyText, "") << c.why;
    EXPECT_EQ(result.message, c.message) << c.why;
  }
}

}  // namespace
}  // namespace vorn::exchange
