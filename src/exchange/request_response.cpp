/*
 * Checks the proxy fields, the site address and the block code in that order, then posts the
 * request text as one form. The first check that fails ends the call with its message, before the
 * transport is used. Proxy values that pass stay in the site object even if a later step fails.
 */
#include "exchange/request_response.h"

#include "app/input_checks.h"
#include "exchange/field_labels.h"
#include "exchange/reply_reading.h"
#include "exchange/request_text.h"
#include "exchange/site_address.h"
#include "platform/net/form_encoding.h"

namespace vorn::exchange {

std::string ApplyProxyFields(ExchangeSite& site, std::string_view proxyIp,
                             std::string_view proxyPort) {
  if (proxyIp.empty() || proxyPort.empty()) return {};
  // A host name or address alone: nothing that could change what the
  // transport is told.
  if (proxyIp.size() > 253 || !IsSiteHost(proxyIp) || proxyIp.find(':') != std::string_view::npos) {
    return "プロキシのアドレス「" + OneLineText(proxyIp, 64) + "」は使えません。";
  }
  std::int32_t port = 0;
  if (!TryTextToInt(proxyPort, port)) return IntegerConversionMessage(OneLineText(proxyPort, 16));
  // The conversion alone is not enough: 65536 fits the 32-bit integer but is no port.
  if (port < 1 || port > 65535) {
    return RangeMessage("1", "65535");
  }
  // Both are set only after both have passed, so a refused port leaves the earlier pair in place.
  site.ProxyHost = std::string(proxyIp);
  site.ProxyPort = port;
  return {};
}

RequestResult Request_Response(ExchangeSite& site, platform::net::HttpTransport& transport,
                               std::string_view request, std::string_view proxyIp,
                               std::string_view proxyPort, std::function<bool()> whileWaiting) {
  // Cleared before the first possible return, so a failed call cannot leave the previous answer
  // behind.
  site.ReplyText.clear();
  RequestResult result;
  if (std::string message = ApplyProxyFields(site, proxyIp, proxyPort); !message.empty()) {
    result.message = std::move(message);
    return result;
  }
  const std::string address = RequestAddress(site);
  if (address.empty()) {
    result.message = std::string(kNoContactMessage) + "\r\n" + kNoSiteMessage;
    return result;
  }
  // With no keys given, only the separator and "RegStr:" itself are looked for.
  if (std::string refusal = CheckSendable(FieldLabel({}, "RegStr:"), site.BlockCode, {}); !refusal.empty()) {
    result.message = std::move(refusal);
    return result;
  }
  platform::net::HttpPost post;
  post.url = address;
  // The request must already end with its separator; block code "B1" then adds "RegStr:B1\;" as
  // the last field, before encoding.
  post.body = platform::net::FormEncode(std::string(request) + "RegStr:" + site.BlockCode +
                                        std::string(kFieldSeparator));
  post.contentType = kFormContentType;
  post.proxyHost = site.ProxyHost;
  post.proxyPort = site.ProxyPort;
  post.caFile = site.CaFile;
  post.whileWaiting = std::move(whileWaiting);
  platform::net::HttpReply reply = transport.Post(post);
  if (!reply.ok) {
    result.message = std::string(reply.answered ? kUntakenReplyMessage : kNoContactMessage) + "\r\n" + reply.error;
    return result;
  }
  site.ReplyText = std::move(reply.body);
  result.ok = true;
  return result;
}

}  // namespace vorn::exchange
