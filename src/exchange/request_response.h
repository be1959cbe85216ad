#pragma once
// Sends one request to the regional site and keeps the reply in ReplyText.

#include <functional>
#include <string>
#include <string_view>

#include "exchange/exchange_site.h"
#include "platform/net/http_transport.h"

namespace vorn::exchange {

inline constexpr const char* kNoContactMessage = "サイトと通信できませんでした。";
// The lead when the site did answer, but with a reply that cannot be taken.
inline constexpr const char* kUntakenReplyMessage = "サイトの応答を受け取れませんでした。";
inline constexpr const char* kNoSiteMessage = "サイトのアドレスが設定されていません。";
inline constexpr const char* kFormContentType = "application/x-www-form-urlencoded";

struct RequestResult {
  bool ok = false;
  std::string message;  // when not ok: the one text to show
};

// The proxy rule: when both fields are filled, the proxy host becomes
// `proxyIp` and the port the whole number in `proxyPort` (kept for later
// requests); a port that is no whole number gives the conversion message.
// One field alone changes nothing. Returns the message, empty when fine.
std::string ApplyProxyFields(ExchangeSite& site, std::string_view proxyIp,
                             std::string_view proxyPort);

// Applies the proxy rule, appends "RegStr:" + BlockCode + "\;", and posts the
// form-encoded text to the site's server program over `transport`. On success
// ReplyText holds the reply body; on any failure ReplyText is empty and the
// result carries one message (kNoContactMessage, or kUntakenReplyMessage
// when the site answered, and why; the conversion message, or a refusal of
// an unsendable value). The caller stops before its success message when
// the result is not ok. `whileWaiting` runs while the reply is awaited (see
// HttpPost); when it stops the transfer, the request has failed like any
// other.
RequestResult Request_Response(ExchangeSite& site, platform::net::HttpTransport& transport,
                               std::string_view request, std::string_view proxyIp = {},
                               std::string_view proxyPort = {},
                               std::function<bool()> whileWaiting = {});

}  // namespace vorn::exchange
