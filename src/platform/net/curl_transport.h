#pragma once
// The HTTP transport of the program, over libcurl: HTTPS only, the peer's
// certificate and host name verified (system trust store, or the CA file the
// post names), HTTP/1.0, 15 s to connect and 60 s in all for a post and every
// redirect it follows, a reply body of at most 1 MiB (decoded, when the site
// sent it compressed), redirects only to HTTPS on the same host and port (at
// most 5).
// Nothing of a request or reply is logged. The transfer runs on the calling
// thread and hands control to the post's whileWaiting between short waits
// for the network. One post at a time in the program: a post started from
// within another's wait is refused.

#include <chrono>

#include "platform/net/http_transport.h"

namespace vorn::platform::net {

// The longest one post waits, its redirects included, and the longest a
// connection may take within that.
inline constexpr std::chrono::milliseconds kTransferLimit{60000};
inline constexpr std::chrono::milliseconds kConnectLimit{15000};

inline constexpr std::size_t kMaxReplyBytes = 1 << 20;
inline constexpr int kMaxRedirects = 5;
// The longest the transfer waits for the network before whileWaiting runs.
inline constexpr int kWaitSliceMs = 20;

inline constexpr const char* kCancelledText = "通信を中止しました。";
inline constexpr const char* kBusyText = "ほかの通信が終わるまで送信できません。";

class CurlTransport : public HttpTransport {
 public:
  // `limit` is the whole wait of one post (tests make it short).
  explicit CurlTransport(std::chrono::milliseconds limit = kTransferLimit) : limit_(limit) {}
  HttpReply Post(const HttpPost& post) override;

 private:
  std::chrono::milliseconds limit_;
};

}  // namespace vorn::platform::net
