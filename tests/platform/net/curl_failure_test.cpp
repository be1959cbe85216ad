#include "platform/net/curl_failure.h"

#include <gtest/gtest.h>

#include <string>

namespace vorn::platform::net {
namespace {

// Every libcurl code an HTTPS post with an optional CONNECT proxy, a CA file,
// time limits and a bounded body can end with, and the cause told for it.
TEST(CurlFailureTest, EachCodeTheTransportMeetsHasItsJapaneseCause) {
  TransferFacts none;
  TransferFacts sent;
  sent.requestSent = true;
  TransferFacts headRefused = sent;
  headRefused.headersRefused = true;
  // a head libcurl took, however large, then a failure in the body
  TransferFacts afterTheHead = sent;
  afterTheHead.headEnded = true;
  TransferFacts proxyRefused;
  proxyRefused.proxyStatus = 403;
  TransferFacts bodyTooLarge = sent;
  bodyTooLarge.replyTooLarge = true;
  // bytes came, but no line feed among them
  TransferFacts begun = sent;
  begun.replyBegun = true;
  TransferFacts unknownCoding = begun;
  unknownCoding.encodingUnknown = true;
  struct Case {
    CURLcode code;
    TransferFacts facts;
    std::string cause;
  } cases[] = {
      {CURLE_UNSUPPORTED_PROTOCOL, sent, "サイトの応答が壊れています。"},  // not HTTP at all
      {CURLE_WEIRD_SERVER_REPLY, sent, "サイトの応答が壊れています。"},    // a NUL in a header
      {CURLE_OUT_OF_MEMORY, sent, "応答のヘッダーが大きすぎます。"},       // one 2 MB header line
      {CURLE_OUT_OF_MEMORY, none, "メモリが足りません。"},
      {CURLE_OUT_OF_MEMORY, afterTheHead, "メモリが足りません。"},
      {CURLE_RECV_ERROR, headRefused, "応答のヘッダーが大きすぎます。"},
      {CURLE_RECV_ERROR, afterTheHead, "応答の受信中に通信が切れたか、応答が壊れています。"},
      {CURLE_RECV_ERROR, proxyRefused, "プロキシが中継を断りました（応答コード 403）。"},
      {CURLE_RECV_ERROR, sent, "応答の受信中に通信が切れたか、応答が壊れています。"},
      {CURLE_WRITE_ERROR, bodyTooLarge, "応答が大きすぎます。"},
      {CURLE_FILESIZE_EXCEEDED, sent, "応答が大きすぎます。"},
      {CURLE_PARTIAL_FILE, sent, "応答が途中で途切れました。"},
      {CURLE_GOT_NOTHING, sent, "サイトが応答を返さずに接続を閉じました。"},
      {CURLE_GOT_NOTHING, begun, "応答のヘッダーの行が改行（LF）で終わっていません。"},
      {CURLE_BAD_CONTENT_ENCODING, begun, "圧縮された応答が壊れています。"},
      {CURLE_BAD_CONTENT_ENCODING, unknownCoding, "応答が読めない形式で圧縮されています。"},
      {CURLE_SEND_ERROR, none, "送信の途中で通信が切れました。"},
      {CURLE_COULDNT_CONNECT, none, "接続できませんでした。"},
      {CURLE_COULDNT_RESOLVE_HOST, none, "サイトのホスト名が見つかりませんでした。"},
      {CURLE_COULDNT_RESOLVE_PROXY, none, "プロキシのホスト名が見つかりませんでした。"},
      {CURLE_OPERATION_TIMEDOUT, sent, "時間内に応答がありませんでした。"},
      {CURLE_SSL_CONNECT_ERROR, none, "暗号化通信を確立できませんでした。"},
      {CURLE_PEER_FAILED_VERIFICATION, none, "サーバの証明書を確認できませんでした。"},
      {CURLE_SSL_ISSUER_ERROR, none, "サーバの証明書を確認できませんでした。"},
      {CURLE_SSL_CACERT_BADFILE, none, "証明書ファイル（CaFile）を読めませんでした。"},
      {CURLE_URL_MALFORMAT, none, "サイトのアドレスが正しくありません。"},
      {CURLE_FAILED_INIT, none, "通信の準備ができませんでした。"},
      // beyond the transport's reach: still Japanese, with the number
      {CURLE_UNRECOVERABLE_POLL, sent, "通信中に予期しない障害が起きました（コード 99）。"},
      {CURLE_LDAP_CANNOT_BIND, none, "通信中に予期しない障害が起きました（コード 38）。"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CurlFailureText(c.code, c.facts), c.cause) << curl_easy_strerror(c.code);
  }
}

}  // namespace
}  // namespace vorn::platform::net
