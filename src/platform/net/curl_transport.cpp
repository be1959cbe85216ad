#include "platform/net/curl_transport.h"

#include <curl/curl.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/net/curl_failure.h"
#include "platform/text/cp932.h"

namespace vorn::platform::net {

namespace {

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct UrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct ListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct MultiDeleter {
  void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};

// True while a post runs; a second one (from a wait's event handling) is refused.
bool postRunning = false;

class RunningPost {
 public:
  RunningPost() { postRunning = true; }
  ~RunningPost() { postRunning = false; }
  RunningPost(const RunningPost&) = delete;
  RunningPost& operator=(const RunningPost&) = delete;
};

// Runs one transfer of `curl`, calling `whileWaiting` between waits of at
// most kWaitSliceMs for the network. Sets `cancelled` when it said stop.
CURLcode Perform(CURL* curl, const std::function<bool()>& whileWaiting, bool& cancelled) {
  cancelled = false;
  if (!whileWaiting) return curl_easy_perform(curl);
  std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
  if (!multi || curl_multi_add_handle(multi.get(), curl) != CURLM_OK) return CURLE_FAILED_INIT;
  CURLcode result = CURLE_OK;
  int running = 1;
  while (running > 0) {
    if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
      result = CURLE_FAILED_INIT;
      break;
    }
    if (running == 0) break;
    if (curl_multi_poll(multi.get(), nullptr, 0, kWaitSliceMs, nullptr) != CURLM_OK) {
      result = CURLE_FAILED_INIT;
      break;
    }
    if (!whileWaiting()) {
      cancelled = true;
      break;
    }
  }
  if (!cancelled && running == 0) {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
      if (message->msg == CURLMSG_DONE && message->easy_handle == curl) result = message->data.result;
    }
  }
  curl_multi_remove_handle(multi.get(), curl);
  return result;
}

// Scheme, host and port of an absolute address; empty scheme when it does
// not parse.
struct Origin {
  std::string scheme;
  std::string host;
  std::string port;
};

std::string UrlPart(CURLU* url, CURLUPart part, unsigned flags = 0) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, flags) != CURLUE_OK || text == nullptr) return {};
  std::string value(text);
  curl_free(text);
  return value;
}

Origin OriginOf(const std::string& address) {
  std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
  if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return {};
  return {text::LowerAscii(UrlPart(url.get(), CURLUPART_SCHEME)),
          text::LowerAscii(UrlPart(url.get(), CURLUPART_HOST)),
          UrlPart(url.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT)};
}

struct Sink {
  std::string body;
  bool tooLarge = false;
  bool headEnded = false;  // the empty line behind the last head came
  bool replyBegun = false;  // data of the site's came over the secure channel
  char error[CURL_ERROR_SIZE] = {};  // libcurl's own words: read, never shown
};

// Notes the first record of application data the site sends. libcurl keeps
// the bytes of a head line until its line feed and, when the connection
// closes first, reports the reply as empty: only the secure channel shows
// that the site did answer. In TLS 1.3 every record outside says it holds
// application data; the type it holds is the one inside.
void SeeRecord(int writing, int, int contentType, const void* bytes, std::size_t length, SSL* ssl, void* user) {
  if (writing != 0 || length == 0) return;
  const bool tls13 = SSL_version(ssl) >= TLS1_3_VERSION;
  const bool typeOfRecord = tls13 ? contentType == SSL3_RT_INNER_CONTENT_TYPE : contentType == SSL3_RT_HEADER;
  if (typeOfRecord && *static_cast<const unsigned char*>(bytes) == SSL3_RT_APPLICATION_DATA) {
    static_cast<Sink*>(user)->replyBegun = true;
  }
}

CURLcode WatchSecureChannel(CURL*, void* context, void* user) {
  SSL_CTX_set_msg_callback(static_cast<SSL_CTX*>(context), &SeeRecord);
  SSL_CTX_set_msg_callback_arg(static_cast<SSL_CTX*>(context), user);
  return CURLE_OK;
}

// How libcurl words a Content-Encoding it has no decoder for.
constexpr std::string_view kEncodingUnknown = "Unrecognized content encoding type";

// How libcurl words its refusal of a head whose header lines together pass
// its limit (a CURLE_RECV_ERROR like a broken connection).
constexpr std::string_view kHeadersRefused = "Too large response headers";

// libcurl takes a reply whose connection closes inside its head as a
// reply without a body; only the empty line that ends the head tells them
// apart. A status line begins another head (a proxy's answer, a 1xx).
std::size_t TakeHeaderLine(char* data, std::size_t size, std::size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  const std::size_t bytes = size * count;
  const std::string_view line(data, bytes);
  if (line == "\r\n" || line == "\n") {
    sink->headEnded = true;
  } else if (line.compare(0, 5, "HTTP/") == 0) {
    sink->headEnded = false;
  }
  return bytes;
}

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  const std::size_t bytes = size * count;
  if (sink->body.size() + bytes > kMaxReplyBytes) {
    sink->tooLarge = true;
    return 0;  // ends the transfer with a write error
  }
  sink->body.append(data, bytes);
  return bytes;
}

// What the failed transfer showed, for telling its cause.
TransferFacts FactsOf(CURL* curl, const Sink& sink) {
  TransferFacts facts;
  facts.replyTooLarge = sink.tooLarge;
  long requestBytes = 0;
  curl_easy_getinfo(curl, CURLINFO_REQUEST_SIZE, &requestBytes);
  facts.requestSent = requestBytes > 0;
  facts.headEnded = sink.headEnded;
  facts.headersRefused = std::string_view(sink.error).compare(0, kHeadersRefused.size(), kHeadersRefused) == 0;
  facts.encodingUnknown = std::string_view(sink.error).compare(0, kEncodingUnknown.size(), kEncodingUnknown) == 0;
  facts.replyBegun = sink.replyBegun;
  curl_easy_getinfo(curl, CURLINFO_HTTP_CONNECTCODE, &facts.proxyStatus);
  return facts;
}

HttpReply Failure(std::string why, bool answered = false) {
  HttpReply reply;
  reply.error = std::move(why);
  reply.answered = answered;
  return reply;
}

}  // namespace

HttpReply CurlTransport::Post(const HttpPost& post) {
  if (postRunning) return Failure(kBusyText);
  const RunningPost running;
  InitCurlOnce();
  const Origin origin = OriginOf(post.url);
  if (origin.scheme != "https" || origin.host.empty()) {
    return Failure("HTTPS 以外のアドレスには送信しません。");
  }
  std::string address = post.url;
  bool asPost = true;
  // One limit for the whole post: each hop gets what the ones before left.
  const auto deadline = std::chrono::steady_clock::now() + limit_;
  for (int hop = 0; hop <= kMaxRedirects; ++hop) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // libcurl takes a limit of 0 as none.
    if (left.count() <= 0) return Failure(CurlFailureText(CURLE_OPERATION_TIMEDOUT, TransferFacts()));
    std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
    if (!curl) return Failure("通信の準備ができませんでした。");
    CURL* c = curl.get();
    Sink sink;
    std::unique_ptr<curl_slist, ListDeleter> headers;
    curl_easy_setopt(c, CURLOPT_URL, address.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!post.caFile.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, post.caFile.c_str());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::min(kConnectLimit, left).count()));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(left.count()));
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxReplyBytes));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &TakeHeaderLine);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &sink);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, sink.error);
    curl_easy_setopt(c, CURLOPT_SSL_CTX_FUNCTION, &WatchSecureChannel);
    curl_easy_setopt(c, CURLOPT_SSL_CTX_DATA, &sink);
    // A site may send its reply compressed (HTTP lets it where the client
    // names no coding): libcurl decodes every coding it has a decoder for,
    // and WriteBody's bound holds for the decoded body.
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
    if (!post.proxyHost.empty()) {
      curl_easy_setopt(c, CURLOPT_PROXY, post.proxyHost.c_str());
      curl_easy_setopt(c, CURLOPT_PROXYPORT, static_cast<long>(post.proxyPort));
      curl_easy_setopt(c, CURLOPT_PROXYTYPE, static_cast<long>(CURLPROXY_HTTP));
      curl_easy_setopt(c, CURLOPT_HTTPPROXYTUNNEL, 1L);
    } else {
      // Only the proxy the member set: none from the environment either.
      curl_easy_setopt(c, CURLOPT_PROXY, "");
    }
    if (asPost) {
      headers.reset(curl_slist_append(nullptr, ("Content-Type: " + post.contentType).c_str()));
      curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
      curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(post.body.size()));
      curl_easy_setopt(c, CURLOPT_POSTFIELDS, post.body.c_str());
    }
    bool cancelled = false;
    const CURLcode code = Perform(c, post.whileWaiting, cancelled);
    if (cancelled) {
      HttpReply reply = Failure(kCancelledText);
      reply.cancelled = true;
      return reply;
    }
    if (code != CURLE_OK) return Failure(CurlFailureText(code, FactsOf(c, sink)), sink.replyBegun);
    if (!sink.headEnded) return Failure(kBrokenReplyText, sink.replyBegun);
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    if (status >= 200 && status <= 299) {
      HttpReply reply;
      reply.ok = true;
      reply.body = std::move(sink.body);
      return reply;
    }
    char* location = nullptr;
    curl_easy_getinfo(c, CURLINFO_REDIRECT_URL, &location);
    if (status >= 300 && status <= 399 && location != nullptr) {
      const Origin next = OriginOf(location);
      if (next.scheme != origin.scheme || next.host != origin.host || next.port != origin.port) {
        return Failure("別のサイトへの転送は受け付けません。", true);
      }
      address = location;
      // As browsers do: 307 and 308 repeat the post, the others fetch the page.
      asPost = asPost && (status == 307 || status == 308);
      continue;
    }
    return Failure("サーバが応答コード " + std::to_string(status) + " を返しました。", true);
  }
  return Failure("転送が多すぎます。", true);
}

}  // namespace vorn::platform::net
