#include "platform/net/curl_failure.h"

namespace vorn::platform::net {

namespace {

constexpr const char* kLargeHeader = "応答のヘッダーが大きすぎます。";
constexpr const char* kLargeReply = "応答が大きすぎます。";

}  // namespace

std::string CurlFailureText(CURLcode code, const TransferFacts& facts) {
  if (facts.replyTooLarge) return kLargeReply;
  switch (code) {
    case CURLE_FAILED_INIT:
      return "通信の準備ができませんでした。";
    case CURLE_URL_MALFORMAT:
      return "サイトのアドレスが正しくありません。";
    case CURLE_COULDNT_RESOLVE_PROXY:
      return "プロキシのホスト名が見つかりませんでした。";
    case CURLE_COULDNT_RESOLVE_HOST:
      return "サイトのホスト名が見つかりませんでした。";
    case CURLE_COULDNT_CONNECT:
      return "接続できませんでした。";
    case CURLE_OPERATION_TIMEDOUT:
      return "時間内に応答がありませんでした。";
    case CURLE_SSL_CONNECT_ERROR:
      return "暗号化通信を確立できませんでした。";
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_ISSUER_ERROR:
      return "サーバの証明書を確認できませんでした。";
    case CURLE_SSL_CACERT_BADFILE:
      return "証明書ファイル（CaFile）を読めませんでした。";
    case CURLE_SEND_ERROR:
      return "送信の途中で通信が切れました。";
    // libcurl counts only whole lines of a head: bytes without a line feed
    // (lines ended by CR alone) are nothing to it.
    case CURLE_GOT_NOTHING:
      return facts.replyBegun ? "応答のヘッダーの行が改行（LF）で終わっていません。"
                              : "サイトが応答を返さずに接続を閉じました。";
    case CURLE_BAD_CONTENT_ENCODING:
      return facts.encodingUnknown ? "応答が読めない形式で圧縮されています。" : "圧縮された応答が壊れています。";
    case CURLE_PARTIAL_FILE:
      return "応答が途中で途切れました。";
    // A reply that is not HTTP at all (libcurl refuses it as HTTP/0.9) or
    // one with a NUL or a bad length in its head.
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_WEIRD_SERVER_REPLY:
      return kBrokenReplyText;
    case CURLE_FILESIZE_EXCEEDED:
      return kLargeReply;
    // Inside the head of the reply, libcurl runs short of memory only where
    // a header line outgrows its buffer limit (CURL_MAX_HTTP_HEADER).
    case CURLE_OUT_OF_MEMORY:
      return facts.requestSent && !facts.headEnded ? kLargeHeader : "メモリが足りません。";
    case CURLE_RECV_ERROR:
      if (facts.proxyStatus >= 300) {
        return "プロキシが中継を断りました（応答コード " + std::to_string(facts.proxyStatus) + "）。";
      }
      // A large head that libcurl took is no fault: only its refusal is.
      if (facts.headersRefused && !facts.headEnded) return kLargeHeader;
      return "応答の受信中に通信が切れたか、応答が壊れています。";
    default:
      return "通信中に予期しない障害が起きました（コード " + std::to_string(static_cast<int>(code)) + "）。";
  }
}

}  // namespace vorn::platform::net
