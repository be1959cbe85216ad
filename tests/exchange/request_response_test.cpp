/*
 * Exercises Request_Response against a scripted transport, so no network is touched. A test sets
 * the reply in transport.next, makes one or more calls, then checks the returned result, the text
 * left in site.ReplyText and the posts recorded. Posts pile up within a test in the order of the
 * calls that reached Post, so an index into them stands for a particular earlier call, and an
 * empty list proves that a request was refused before sending.
 */
#include "exchange/request_response.h"

#include <gtest/gtest.h>

#include "exchange/site_address.h"

namespace vorn::exchange {
namespace {

// Records what would be sent and answers from a script.
class ScriptedTransport : public platform::net::HttpTransport {
 public:
  // Returned for every Post until a test assigns another, so one assignment serves several calls.
  platform::net::HttpReply next;
  std::vector<platform::net::HttpPost> posts;
  platform::net::HttpReply Post(const platform::net::HttpPost& post) override {
    posts.push_back(post);
    return next;
  }
};

class RequestResponseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSiteHost(site, "site.example:8443");
    site.BlockCode = "B00";
    // Starts non-empty so that a later check for "" proves the call cleared the old reply.
    site.ReplyText = "old reply";
  }
  ExchangeSite site;
  ScriptedTransport transport;
};

TEST_F(RequestResponseTest, PostsTheEncodedTextWithTheBlockToTheServerProgram) {
  transport.next = {true, "OK技", ""};
  const RequestResult result = Request_Response(site, transport, "iwanna:knowip\\;OVB:B00\\;");
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(site.ReplyText, "OK技");
  // Asserted, not just expected: posts[0] below would read past the end of an empty vector.
  ASSERT_EQ(transport.posts.size(), 1u);
  const auto& post = transport.posts[0];
  EXPECT_EQ(post.url, "https://site.example:8443/cgi-bin/OVHost.dll?clientread");
  EXPECT_EQ(post.contentType, "application/x-www-form-urlencoded");
  // "iwanna:knowip\;OVB:B00\;RegStr:B00\;" byte by byte
  EXPECT_EQ(post.body, "iwanna%3Aknowip%5C%3BOVB%3AB00%5C%3BRegStr%3AB00%5C%3B");
  EXPECT_TRUE(post.proxyHost.empty());
}

TEST_F(RequestResponseTest, AFailureLeavesNoReplyAndOneMessage) {
  transport.next = {false, "", "HTTP 500"};
  const RequestResult result = Request_Response(site, transport, "iwanna:checkmembers\\;");
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(site.ReplyText, "");
  // The message is a fixed first line, CR LF, then the transport's own error text.
  EXPECT_EQ(result.message, "サイトと通信できませんでした。\r\nHTTP 500");
}

TEST_F(RequestResponseTest, NothingIsSentWithoutASiteHost) {
  SetSiteHost(site, "");
  const RequestResult result = Request_Response(site, transport, "iwanna:knowip\\;");
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, "サイトと通信できませんでした。\r\nサイトのアドレスが設定されていません。");
  EXPECT_TRUE(transport.posts.empty());
  EXPECT_EQ(site.ReplyText, "");
}

TEST_F(RequestResponseTest, ABlockCodeWithASeparatorIsRefusedUnsent) {
  // The literal holds B0 followed by a backslash and a semicolon, the pair that ends a field, so
  // the block field would close early.
  site.BlockCode = "B0\\;";
  EXPECT_FALSE(Request_Response(site, transport, "iwanna:knowip\\;").ok);
  EXPECT_TRUE(transport.posts.empty());
}

TEST_F(RequestResponseTest, ProxyNeedsBothFieldsAndAWholeNumberPort) {
  transport.next = {true, "x", ""};
  // one field alone: unchanged (no proxy)
  ASSERT_TRUE(Request_Response(site, transport, "r", "10.0.0.1", "").ok);
  ASSERT_TRUE(Request_Response(site, transport, "r", "", "8080").ok);
  EXPECT_TRUE(transport.posts[0].proxyHost.empty());
  EXPECT_TRUE(transport.posts[1].proxyHost.empty());
  // both: in force, also for a later request with the fields emptied
  ASSERT_TRUE(Request_Response(site, transport, "r", "proxy.local", "8080").ok);
  ASSERT_TRUE(Request_Response(site, transport, "r").ok);
  // Post 2 comes from the call that passed both fields, post 3 from the call that passed neither.
  for (std::size_t i : {2u, 3u}) {
    EXPECT_EQ(transport.posts[i].proxyHost, "proxy.local");
    EXPECT_EQ(transport.posts[i].proxyPort, 8080);
  }
  // one field alone later leaves the proxy as it was
  ASSERT_TRUE(Request_Response(site, transport, "r", "other", "").ok);
  EXPECT_EQ(transport.posts[4].proxyHost, "proxy.local");

  // a port that is no whole number: the conversion error, nothing sent
  const std::size_t sent = transport.posts.size();
  // Five calls have posted by now, so the count must stay at 5. The last of them left "x" as the
  // reply, which makes the empty ReplyText below the work of this refused call.
  const RequestResult bad = Request_Response(site, transport, "r", "proxy.local", "8o80");
  EXPECT_FALSE(bad.ok);
  EXPECT_EQ(bad.message, "'8o80' は有効な整数ではありません。");
  EXPECT_EQ(transport.posts.size(), sent);
  EXPECT_EQ(site.ReplyText, "");
}

TEST_F(RequestResponseTest, ProxyPortRangeEnds) {
  transport.next = {true, "x", ""};
  struct Case {
    const char* port;
    bool ok;
  } cases[] = {{"0", false}, {"1", true}, {"65535", true}, {"65536", false}};
  for (const Case& c : cases) {
    // Each case gets its own copy, so what a call stores in the site for port 1 cannot affect the
    // case for 65536.
    ExchangeSite fresh = site;
    EXPECT_EQ(Request_Response(fresh, transport, "r", "p", c.port).ok, c.ok) << c.port;
  }
}

}  // namespace
}  // namespace vorn::exchange
