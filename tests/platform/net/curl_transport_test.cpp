#include "platform/net/curl_transport.h"

#include <gtest/gtest.h>

#include "platform/net/tls_server/tls_test_server.h"
#include "support/temp_folder.h"

namespace vorn::platform::net {
namespace {

class CurlTransportTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new test::TempFolder;
    certs_ = new test::TestCertificates(folder_->path());
  }
  static void TearDownTestSuite() {
    delete certs_;
    delete folder_;
  }

  HttpPost PostTo(const std::string& url) const {
    HttpPost post;
    post.url = url;
    post.body = "iwanna%3Aknowip%5C%3B";
    post.contentType = "application/x-www-form-urlencoded";
    post.caFile = certs_->caFile;
    return post;
  }

  // Posts once to a site that answers `reply` byte for byte, which must
  // fail without a body; the error told.
  std::string ErrorFromHostileSite(const std::string& reply, const char* why) {
    test::RawTlsServer site(certs_->serverCert, certs_->serverKey, reply);
    const HttpReply answer = transport.Post(PostTo(site.Url("/cgi-bin/OVHost.dll")));
    EXPECT_FALSE(answer.ok) << why;
    EXPECT_EQ(answer.body, "") << why;
    EXPECT_EQ(site.RequestCount(), 1) << why;
    return answer.error;
  }

  static test::TempFolder* folder_;
  static test::TestCertificates* certs_;
  CurlTransport transport;
};

test::TempFolder* CurlTransportTest::folder_ = nullptr;
test::TestCertificates* CurlTransportTest::certs_ = nullptr;

TEST_F(CurlTransportTest, PostsTheBodyAsHttp10WithTheContentType) {
  test::TlsTestServer server(certs_->serverCert, certs_->serverKey);
  const HttpReply reply = transport.Post(PostTo(server.Url("/cgi-bin/OVHost.dll?clientread")));
  ASSERT_TRUE(reply.ok) << reply.error;
  EXPECT_EQ(reply.body, "OK技");
  const test::SeenRequest seen = server.LastRequest();
  EXPECT_EQ(seen.method, "POST");
  EXPECT_EQ(seen.version, "HTTP/1.0");
  EXPECT_EQ(seen.contentType, "application/x-www-form-urlencoded");
  EXPECT_EQ(seen.body, "iwanna%3Aknowip%5C%3B");
}

TEST_F(CurlTransportTest, FollowsARedirectOnTheSameSite) {
  test::TlsTestServer server(certs_->serverCert, certs_->serverKey);
  const HttpReply reply = transport.Post(PostTo(server.Url("/redirect-same")));
  ASSERT_TRUE(reply.ok) << reply.error;
  EXPECT_EQ(reply.body, "OK技");
  EXPECT_EQ(server.LastRequest().body, "iwanna%3Aknowip%5C%3B");  // 307 repeats the post
}

TEST_F(CurlTransportTest, EveryFailureIsReportedWithoutABody) {
  test::TlsTestServer server(certs_->serverCert, certs_->serverKey);
  test::TlsTestServer wrongHost(certs_->wrongHostCert, certs_->wrongHostKey);
  // The same host on another port is another site, with a certificate the
  // client would trust.
  test::TlsTestServer otherPort(certs_->serverCert, certs_->serverKey);
  server.SetRedirectPort(otherPort.port());
  struct Case {
    const char* why;
    HttpPost post;
    std::string error;
  };
  HttpPost unknownCa = PostTo(server.Url("/cgi-bin/OVHost.dll"));
  unknownCa.caFile = certs_->otherCaFile;
  const Case cases[] = {
      {"unknown CA", unknownCa, "サーバの証明書を確認できませんでした。"},
      {"wrong host name", PostTo(wrongHost.Url("/cgi-bin/OVHost.dll")),
       "サーバの証明書を確認できませんでした。"},
      {"refused connection",
       PostTo("https://127.0.0.1:" + std::to_string(test::UnusedPort()) + "/x"),
       "接続できませんでした。"},
      {"status 500 with a body", PostTo(server.Url("/status500")),
       "サーバが応答コード 500 を返しました。"},
      {"2 MiB body", PostTo(server.Url("/big")), "応答が大きすぎます。"},
      {"redirect to http", PostTo(server.Url("/redirect-http")),
       "別のサイトへの転送は受け付けません。"},
      {"redirect to another host", PostTo(server.Url("/redirect-host")),
       "別のサイトへの転送は受け付けません。"},
      {"redirect to another port", PostTo(server.Url("/redirect-port")),
       "別のサイトへの転送は受け付けません。"},
      {"endless redirects", PostTo(server.Url("/redirect-loop")), "転送が多すぎます。"},
      {"plain http address",
       PostTo("http://127.0.0.1:" + std::to_string(server.port()) + "/cgi-bin/OVHost.dll"),
       "HTTPS 以外のアドレスには送信しません。"},
  };
  for (const Case& c : cases) {
    const HttpReply reply = transport.Post(c.post);
    EXPECT_FALSE(reply.ok) << c.why;
    EXPECT_EQ(reply.body, "") << c.why;
    EXPECT_EQ(reply.error, c.error) << c.why;
  }
  // neither the refused redirects nor the failed handshakes reached the program
  EXPECT_EQ(server.RequestCount(), 0);
  EXPECT_EQ(wrongHost.RequestCount(), 0);
  EXPECT_EQ(otherPort.RequestCount(), 0);
}

// Sites that answer with anything but a sound reply: each failure names its
// cause in Japanese, never libcurl's English text.
TEST_F(CurlTransportTest, AHostileReplyIsToldByItsCause) {
  using namespace std::string_literals;  // the literal's own length, its NUL inside
  std::string manyHeaders = "HTTP/1.0 200 OK\r\n";
  for (int i = 0; i < 4000; ++i) manyHeaders += "X-H" + std::to_string(i) + ": " + std::string(90, 'a') + "\r\n";
  manyHeaders += "\r\nbody";
  const struct {
    const char* why;
    std::string reply;
    std::string error;
  } cases[] = {
      {"not HTTP", "hello there\r\n\r\n", "サイトの応答が壊れています。"},
      {"a NUL in a header", "HTTP/1.0 200 OK\r\nX-A: a\0b\r\n\r\nbody"s, "サイトの応答が壊れています。"},
      {"a bad length", "HTTP/1.0 200 OK\r\nContent-Length: -5\r\n\r\nabc", "サイトの応答が壊れています。"},
      {"one 2 MB header line", "HTTP/1.0 200 OK\r\nX-Big: " + std::string(2 << 20, 'a') + "\r\n\r\nbody",
       "応答のヘッダーが大きすぎます。"},
      {"400 KB of headers", manyHeaders, "応答のヘッダーが大きすぎます。"},
      {"a body cut short", "HTTP/1.0 200 OK\r\nContent-Length: 100\r\n\r\nabc", "応答が途中で途切れました。"},
      {"a broken chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n",
       "応答の受信中に通信が切れたか、応答が壊れています。"},
      {"nothing", "", "サイトが応答を返さずに接続を閉じました。"},
      // the connection closed inside the head: no empty line, so no reply
      {"a head cut short", "HTTP/1.0 200 OK\r\nContent-Type: text/pl", "サイトの応答が壊れています。"},
      {"a status line alone", "HTTP/1.0 200 OK\r\n", "サイトの応答が壊れています。"},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorFromHostileSite(c.reply, c.why), c.error) << c.why;
  // a proxy that will not relay to the site
  test::ConnectRelay relay;
  HttpPost post = PostTo("https://localhost:9/cgi-bin/OVHost.dll");
  post.proxyHost = "127.0.0.1";
  post.proxyPort = relay.port();
  EXPECT_EQ(transport.Post(post).error, "プロキシが中継を断りました（応答コード 403）。");
}

// What failed is told, not what the reply held before it: a head libcurl
// took is no header fault, and a head that ends is the last head only when
// no status line follows it.
TEST_F(CurlTransportTest, AFailureIsToldByWhatFailedNotByTheHeadBeforeIt) {
  // 100 header lines of 1 KB: 100 * 1024 = 102,400 bytes of values alone,
  // past CURL_MAX_HTTP_HEADER (100 * 1024), which libcurl applies to one line;
  // all lines together it refuses only past 300 * 1024, so it takes this head
  std::string largeHead = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n";
  for (int i = 0; i < 100; ++i) largeHead += "X-H" + std::to_string(i) + ": " + std::string(1024, 'a') + "\r\n";
  const struct {
    const char* why;
    std::string reply;
    std::string error;
  } cases[] = {
      // pins: a large head taken is not told as "応答のヘッダーが大きすぎます。"
      {"a large head, then a broken chunk", largeHead + "\r\nzz\r\n",
       "応答の受信中に通信が切れたか、応答が壊れています。"},
      // pins: a status line begins a head again, so the 1xx head's empty
      // line does not end the reply's head
      {"a 100 Continue head, then a head cut short",
       "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.0 200 OK\r\nContent-Type: text/pl", "サイトの応答が壊れています。"},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorFromHostileSite(c.reply, c.why), c.error) << c.why;
}

// Whatever a proxy answers to CONNECT instead of 200, a redirect too, is its
// refusal to relay, told with its code; nothing reaches the site.
TEST_F(CurlTransportTest, AProxysRefusalIsToldWithItsCode) {
  test::TlsTestServer server(certs_->serverCert, certs_->serverKey);
  const struct {
    const char* head;
    const char* error;
  } cases[] = {
      {"HTTP/1.1 302 Found\r\nLocation: https://127.0.0.1:9/\r\nContent-Length: 0\r\n\r\n",
       "プロキシが中継を断りました（応答コード 302）。"},
      {"HTTP/1.1 407 Proxy Authentication Required\r\nContent-Length: 0\r\n\r\n",
       "プロキシが中継を断りました（応答コード 407）。"},
      {"HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n", "プロキシが中継を断りました（応答コード 502）。"},
  };
  for (const auto& c : cases) {
    test::ConnectRelay relay(c.head);
    HttpPost post = PostTo(server.Url("/cgi-bin/OVHost.dll"));
    post.proxyHost = "127.0.0.1";
    post.proxyPort = relay.port();
    const HttpReply reply = transport.Post(post);
    EXPECT_FALSE(reply.ok) << c.head;
    EXPECT_EQ(reply.error, c.error) << c.head;
  }
  EXPECT_EQ(server.RequestCount(), 0);
}

TEST_F(CurlTransportTest, WhileAReplyStallsTheCallerRunsAndCanStopIt) {
  test::TlsTestServer server(certs_->serverCert, certs_->serverKey);
  server.StallNextPost();
  HttpPost post = PostTo(server.Url("/cgi-bin/OVHost.dll"));
  int turns = 0;
  HttpReply inner;
  post.whileWaiting = [&] {
    // a second post meanwhile is refused, unsent
    if (++turns == 1) inner = transport.Post(PostTo(server.Url("/cgi-bin/OVHost.dll")));
    return turns < 10;
  };
  const HttpReply reply = transport.Post(post);
  EXPECT_EQ(turns, 10);
  EXPECT_FALSE(reply.ok);
  EXPECT_TRUE(reply.cancelled);
  EXPECT_EQ(reply.body, "");
  EXPECT_EQ(reply.error, "通信を中止しました。");
  EXPECT_FALSE(inner.ok);
  EXPECT_EQ(inner.error, "ほかの通信が終わるまで送信できません。");
  EXPECT_EQ(server.RequestCount(), 1);
  // the next post goes through as ever
  post.whileWaiting = [] { return true; };
  const HttpReply next = transport.Post(post);
  ASSERT_TRUE(next.ok) << next.error;
  EXPECT_EQ(next.body, "OK技");
}

// One post waits one limit in all, however many redirects it follows.
// Each hop of the slow loop takes at least kSlowHop = 300 ms, so a limit of
// 1000 ms runs out inside the fourth hop: hop k begins no earlier than
// (k - 1) x 300 ms, and 3 x 300 = 900 < 1000 <= 4 x 300 = 1200. Six hops
// (the first and five redirects) would need at least 6 x 300 = 1800 ms.
// Pins: the limit held per hop, so the loop ran its six hops, each within
// it, and ended as "転送が多すぎます。".
TEST_F(CurlTransportTest, OneLimitHoldsForThePostAndAllItsRedirects) {
  test::TlsTestServer server(certs_->serverCert, certs_->serverKey);
  CurlTransport limited(std::chrono::milliseconds(1000));
  HttpPost post = PostTo(server.Url("/redirect-slow"));
  post.whileWaiting = [] { return true; };  // waiting as the window does
  const HttpReply reply = limited.Post(post);
  EXPECT_FALSE(reply.ok);
  EXPECT_FALSE(reply.cancelled);
  EXPECT_EQ(reply.body, "");
  EXPECT_EQ(reply.error, "時間内に応答がありませんでした。");
  EXPECT_LE(server.SlowHops(), 4);
  // a limit used up before a hop begins ends the post there (libcurl would
  // take the 0 ms left as no limit at all)
  const HttpReply none = CurlTransport(std::chrono::milliseconds(0)).Post(PostTo(server.Url("/cgi-bin/OVHost.dll")));
  EXPECT_FALSE(none.ok);
  EXPECT_EQ(none.error, "時間内に応答がありませんでした。");
  EXPECT_EQ(server.RequestCount(), 0);
}

TEST_F(CurlTransportTest, GoesThroughTheProxyByConnect) {
  test::TlsTestServer server(certs_->serverCert, certs_->serverKey);
  test::ConnectRelay relay;
  HttpPost post = PostTo(server.Url("/cgi-bin/OVHost.dll"));
  post.proxyHost = "127.0.0.1";
  post.proxyPort = relay.port();
  const HttpReply reply = transport.Post(post);
  ASSERT_TRUE(reply.ok) << reply.error;
  EXPECT_EQ(reply.body, "OK技");
  ASSERT_EQ(relay.Targets().size(), 1u);
  EXPECT_EQ(relay.Targets()[0], "127.0.0.1:" + std::to_string(server.port()));
}

}  // namespace
}  // namespace vorn::platform::net
