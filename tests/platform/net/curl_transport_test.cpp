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

  // Posts once to a site that answers `reply` byte for byte (over TLS 1.3,
  // or 1.2).
  HttpReply PostToRawSite(const std::string& reply, bool tls12 = false) {
    test::RawTlsServer site(certs_->serverCert, certs_->serverKey, reply, tls12);
    HttpReply answer = transport.Post(PostTo(site.Url("/cgi-bin/OVHost.dll")));
    EXPECT_EQ(site.RequestCount(), 1);
    return answer;
  }

  // The same for a reply that must fail without a body; the error told.
  std::string ErrorFromHostileSite(const std::string& reply, const char* why, bool answered = true) {
    const HttpReply answer = PostToRawSite(reply);
    EXPECT_FALSE(answer.ok) << why;
    EXPECT_EQ(answer.body, "") << why;
    EXPECT_EQ(answer.answered, answered) << why;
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
    bool answered;  // by the site: a reply came, but not one to take
  };
  HttpPost unknownCa = PostTo(server.Url("/cgi-bin/OVHost.dll"));
  unknownCa.caFile = certs_->otherCaFile;
  const Case cases[] = {
      {"unknown CA", unknownCa, "サーバの証明書を確認できませんでした。", false},
      {"wrong host name", PostTo(wrongHost.Url("/cgi-bin/OVHost.dll")),
       "サーバの証明書を確認できませんでした。", false},
      {"refused connection",
       PostTo("https://127.0.0.1:" + std::to_string(test::UnusedPort()) + "/x"),
       "接続できませんでした。", false},
      {"status 500 with a body", PostTo(server.Url("/status500")),
       "サーバが応答コード 500 を返しました。", true},
      {"2 MiB body", PostTo(server.Url("/big")), "応答が大きすぎます。", true},
      {"redirect to http", PostTo(server.Url("/redirect-http")),
       "別のサイトへの転送は受け付けません。", true},
      {"redirect to another host", PostTo(server.Url("/redirect-host")),
       "別のサイトへの転送は受け付けません。", true},
      {"redirect to another port", PostTo(server.Url("/redirect-port")),
       "別のサイトへの転送は受け付けません。", true},
      {"endless redirects", PostTo(server.Url("/redirect-loop")), "転送が多すぎます。", true},
      {"plain http address",
       PostTo("http://127.0.0.1:" + std::to_string(server.port()) + "/cgi-bin/OVHost.dll"),
       "HTTPS 以外のアドレスには送信しません。", false},
  };
  for (const Case& c : cases) {
    const HttpReply reply = transport.Post(c.post);
    EXPECT_FALSE(reply.ok) << c.why;
    EXPECT_EQ(reply.body, "") << c.why;
    EXPECT_EQ(reply.error, c.error) << c.why;
    EXPECT_EQ(reply.answered, c.answered) << c.why;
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
      // the connection closed inside the head: no empty line, so no reply
      {"a head cut short", "HTTP/1.0 200 OK\r\nContent-Type: text/pl", "サイトの応答が壊れています。"},
      {"a status line alone", "HTTP/1.0 200 OK\r\n", "サイトの応答が壊れています。"},
      // pins: lines ended by CR alone, which libcurl never took for a line,
      // were told as a site that closed the connection without a reply
      {"a head of bare CR line ends", "HTTP/1.0 200 OK\rContent-Length: 2\r\rOK",
       "応答のヘッダーの行が改行（LF）で終わっていません。"},
      {"a status line cut short", "HTTP/1.0 200 O", "応答のヘッダーの行が改行（LF）で終わっていません。"},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorFromHostileSite(c.reply, c.why), c.error) << c.why;
  // a site that closes the connection without a byte did not answer; TLS
  // 1.2 tells the data it carries apart otherwise than 1.3 does
  EXPECT_EQ(ErrorFromHostileSite("", "nothing", false), "サイトが応答を返さずに接続を閉じました。");
  for (const char* reply : {"", "HTTP/1.0 200 OK\r\r"}) {
    const HttpReply answer = PostToRawSite(reply, true);
    EXPECT_EQ(answer.answered, *reply != '\0') << "TLS 1.2: " << reply;
    EXPECT_EQ(answer.error, *reply ? "応答のヘッダーの行が改行（LF）で終わっていません。"
                                   : "サイトが応答を返さずに接続を閉じました。")
        << "TLS 1.2: " << reply;
  }
  // a proxy that will not relay to the site
  test::ConnectRelay relay;
  HttpPost post = PostTo("https://localhost:9/cgi-bin/OVHost.dll");
  post.proxyHost = "127.0.0.1";
  post.proxyPort = relay.port();
  EXPECT_EQ(transport.Post(post).error, "プロキシが中継を断りました（応答コード 403）。");
}

// The bound holds for the body of the reply, announced in its head or not:
// at the bound the reply is taken, one byte more is too large, from a site
// that did answer.
TEST_F(CurlTransportTest, AReplyAtTheBoundIsTakenAndOneByteMoreIsNot) {
  for (const bool announced : {true, false}) {
    for (const std::size_t size : {kMaxReplyBytes, kMaxReplyBytes + 1}) {
      const std::string body(size, 'a');
      const std::string head = "HTTP/1.0 200 OK\r\n" +
                               (announced ? "Content-Length: " + std::to_string(size) + "\r\n" : std::string()) + "\r\n";
      const HttpReply reply = PostToRawSite(head + body);
      const bool taken = size <= kMaxReplyBytes;
      EXPECT_EQ(reply.ok, taken) << announced << " " << size;
      EXPECT_EQ(reply.body.size(), taken ? size : 0u) << announced << " " << size;
      EXPECT_EQ(reply.error, taken ? "" : "応答が大きすぎます。") << announced << " " << size;
      EXPECT_EQ(reply.answered, !taken) << announced << " " << size;
    }
  }
}

// A site may send its reply compressed (HTTP lets it where the client names
// no coding): it is read decoded, within the bound a plain reply has, and a
// body that cannot be decoded is told as such.
// Pins: a gzip body reached the program as its compressed bytes, so the
// site entry took it for a refusal of the member.
TEST_F(CurlTransportTest, ACompressedReplyIsReadDecodedWithinTheBound) {
  const std::string gzipHead = "HTTP/1.0 200 OK\r\nContent-Encoding: gzip\r\n\r\n";
  const std::string atBound(kMaxReplyBytes, 'a');
  const struct {
    const char* why;
    std::string reply;
    std::string body;
    std::string error;
  } cases[] = {
      {"gzip", gzipHead + test::Gzip("OK技"), "OK技", ""},
      {"decoded to the bound", gzipHead + test::Gzip(atBound), atBound, ""},
      {"decoded one byte over it", gzipHead + test::Gzip(atBound + "a"), "", "応答が大きすぎます。"},
      {"not gzip at all", gzipHead + "OK技", "", "圧縮された応答が壊れています。"},
      {"a coding libcurl has no decoder for", "HTTP/1.0 200 OK\r\nContent-Encoding: compress\r\n\r\nOK", "",
       "応答が読めない形式で圧縮されています。"},
  };
  for (const auto& c : cases) {
    const HttpReply reply = PostToRawSite(c.reply);
    EXPECT_EQ(reply.ok, c.error.empty()) << c.why;
    EXPECT_TRUE(reply.body == c.body) << c.why << ": " << reply.body.size() << " bytes";
    EXPECT_EQ(reply.error, c.error) << c.why;
    EXPECT_EQ(reply.answered, !c.error.empty()) << c.why;
  }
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
