#pragma once
// The HTTP transport of the program, over libcurl: HTTPS only, the peer's
// certificate and host name verified (system trust store, or the CA file the
// post names), HTTP/1.0, 15 s to connect and 60 s in all, a reply body of at
// most 1 MiB, redirects only to HTTPS on the same host and port (at most 5).
// Nothing of a request or reply is logged. The transfer runs on the calling
// thread and hands control to the post's whileWaiting between short waits
// for the network. One post at a time in the program: a post started from
// within another's wait is refused.

#include "platform/net/http_transport.h"

namespace vorn::platform::net {

inline constexpr std::size_t kMaxReplyBytes = 1 << 20;
inline constexpr int kMaxRedirects = 5;
// The longest the transfer waits for the network before whileWaiting runs.
inline constexpr int kWaitSliceMs = 20;

inline constexpr const char* kCancelledText = "通信を中止しました。";
inline constexpr const char* kBusyText = "ほかの通信が終わるまで送信できません。";

class CurlTransport : public HttpTransport {
 public:
  HttpReply Post(const HttpPost& post) override;
};

}  // namespace vorn::platform::net
