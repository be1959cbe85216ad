/*
 * Turns what CUPS reports into Japanese text for the user: state keywords go through a lookup
 * table, status codes through a switch. The table is built once and then only read, so no call
 * depends on an earlier one. AskQueueState joins the keyword texts into one detail and adds the
 * printer's own message unless it is one of the scheduler's stock phrases. Status texts serve
 * either as a whole reason or in brackets after a caller's sentence.
 */
#include "platform/gfx/cups_reasons.h"

#include <cstdio>
#include <map>

namespace vorn::platform::gfx::cups {

namespace {

// The keywords of printer-state-reasons that IPP, the printer working group
// and the scheduler itself define, without the severity suffix.
const std::map<std::string, std::string>& ReasonTexts() {
  // Keys are bare, since StateReasonText strips the severity before it looks here. The texts have
  // no closing full stop because AddDetail joins them with "、". AddDetail also drops a text
  // already contained in the detail: after marker-supply-empty, the toner-empty text adds nothing,
  // as it is the tail of the longer one.
  static const std::map<std::string, std::string> texts = {
      {"other", "プリンタに障害があります"},
      {"media-needed", "用紙を補給してください"},
      {"media-jam", "紙詰まりです"},
      {"media-low", "用紙が残り少なくなっています"},
      {"media-empty", "用紙がありません"},
      {"moving-to-paused", "一時停止しようとしています"},
      {"paused", "一時停止中です"},
      {"shutdown", "電源が切られました"},
      {"connecting-to-device", "プリンタに接続しています"},
      {"timed-out", "プリンタが応答しません"},
      {"stopping", "停止しようとしています"},
      {"stopped-partly", "一部の機能が停止しています"},
      {"toner-low", "トナーが残り少なくなっています"},
      {"toner-empty", "トナーがありません"},
      {"spool-area-full", "印刷待ちの領域がいっぱいです"},
      {"cover-open", "カバーが開いています"},
      {"interlock-open", "安全装置が開いています"},
      {"door-open", "扉が開いています"},
      {"input-tray-missing", "給紙トレイがありません"},
      {"output-tray-missing", "排紙トレイがありません"},
      {"output-area-almost-full", "排紙トレイがいっぱいになりかけています"},
      {"output-area-full", "排紙トレイがいっぱいです"},
      {"marker-supply-low", "インクまたはトナーが残り少なくなっています"},
      {"marker-supply-empty", "インクまたはトナーがありません"},
      {"marker-waste-almost-full", "廃インク（廃トナー）容器がいっぱいになりかけています"},
      {"marker-waste-full", "廃インク（廃トナー）容器がいっぱいです"},
      {"fuser-over-temp", "定着器が高温になっています"},
      {"fuser-under-temp", "定着器が温まっていません"},
      {"opc-near-eol", "感光体の交換時期が近づいています"},
      {"opc-life-over", "感光体の交換時期を過ぎています"},
      {"developer-low", "現像剤が残り少なくなっています"},
      {"developer-empty", "現像剤がありません"},
      {"interpreter-resource-unavailable", "プリンタ内部の資源が足りません"},
      {"offline", "プリンタがオフラインです"},
      {"deactivated", "プリンタが使用停止にされています"},
      {"hold-new-jobs", "新しい印刷を保留しています"},
      {"processing-to-stop-point", "処理中の印刷を終えると停止します"},
      {"printer-restarted", "プリンタが再起動しました"},
      {"printer-shutdown", "プリンタの電源が切られました"},
      {"identify-printer-requested", "プリンタの確認表示が求められています"},
      {"cups-missing-filter", "この印刷に必要な変換プログラムがありません"},
      {"cups-insecure-filter", "変換プログラムの権限が安全でないため使えません"},
      {"cups-waiting-for-job-completed", "前の印刷が終わるのを待っています"},
      {"com.apple.print.recoverable", "プリンタに回復できる障害があります"},
  };
  return texts;
}

// The size must be strictly greater, so a keyword that is nothing but "-error" is left whole and
// never stripped to an empty string. The test also comes first to keep the subtraction from
// wrapping below zero.
bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() > tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::string StateReasonText(const std::string& keyword) {
  // AddDetail skips an empty part, so a queue with nothing to report gets no detail. AskQueueState
  // also passes an empty keyword when libcups gives a null one.
  if (keyword.empty() || keyword == "none") return std::string();
  std::string bare = keyword;
  // At most one suffix comes off: "media-low-warning" has 17 characters, loses 8 and leaves
  // "media-low", which the table knows.
  for (const char* suffix : {"-report", "-warning", "-error"}) {
    if (EndsWith(bare, suffix)) {
      bare.resize(bare.size() - std::string(suffix).size());
      break;
    }
  }
  const auto it = ReasonTexts().find(bare);
  if (it != ReasonTexts().end()) return it->second;
  // Shows the keyword as it came, not the stripped form, so its severity stays visible.
  return "プリンタ独自の状態です（" + keyword + "）";
}

std::string IppStatusText(ipp_status_t status) {
  switch (status) {
    case IPP_STATUS_ERROR_BAD_REQUEST:
    case IPP_STATUS_ERROR_REQUEST_VALUE:
    case IPP_STATUS_ERROR_ATTRIBUTES_OR_VALUES:
    case IPP_STATUS_ERROR_CONFLICTING:
    case IPP_STATUS_ERROR_URI_SCHEME:
    case IPP_STATUS_ERROR_CHARSET:
    case IPP_STATUS_ERROR_ATTRIBUTES_NOT_SETTABLE:
    case IPP_STATUS_ERROR_VERSION_NOT_SUPPORTED:
      return "印刷サーバー（CUPS）がこのプログラムの要求を受け付けませんでした。";
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
      return "このプリンタで印刷する権限がありません。";
    case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
    case IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED:
      return "印刷サーバー（CUPS）がログインを求めています。";
    case IPP_STATUS_ERROR_NOT_POSSIBLE:
      return "プリンタの今の状態ではこの印刷ができません。";
    case IPP_STATUS_ERROR_TIMEOUT:
      return "印刷データの受け渡しが時間内に終わりませんでした。";
    // Queues takes this status for an empty list, and SubmitPdf has its own words for it when
    // asking the queue's state; a later request can still bring it here.
    case IPP_STATUS_ERROR_NOT_FOUND:
      return "プリンタが印刷サーバー（CUPS）に見つかりません。";
    case IPP_STATUS_ERROR_GONE:
      return "プリンタが印刷サーバー（CUPS）から削除されました。";
    case IPP_STATUS_ERROR_REQUEST_ENTITY:
      return "印刷データが大きすぎて受け付けられませんでした。";
    case IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED:
    case IPP_STATUS_ERROR_DOCUMENT_FORMAT_ERROR:
    case IPP_STATUS_ERROR_DOCUMENT_UNPRINTABLE:
      return "プリンタがこの印刷データ（ＰＤＦ）を印刷できません。";
    case IPP_STATUS_ERROR_COMPRESSION_NOT_SUPPORTED:
    case IPP_STATUS_ERROR_COMPRESSION_ERROR:
      return "印刷データの圧縮形式が受け付けられませんでした。";
    // Not only a scheduler's answer: SendDocument sets this status itself when the file cannot be
    // opened or is not read to its end.
    case IPP_STATUS_ERROR_DOCUMENT_ACCESS:
    case IPP_STATUS_ERROR_NOT_FETCHABLE:
    case IPP_STATUS_ERROR_PRINT_SUPPORT_FILE_NOT_FOUND:
      return "印刷サーバー（CUPS）が印刷データを読み込めませんでした。";
    case IPP_STATUS_ERROR_DOCUMENT_PASSWORD:
    case IPP_STATUS_ERROR_DOCUMENT_PERMISSION:
    case IPP_STATUS_ERROR_DOCUMENT_SECURITY:
      return "印刷データの保護のため印刷できません。";
    case IPP_STATUS_ERROR_ACCOUNT_INFO_NEEDED:
    case IPP_STATUS_ERROR_CUPS_ACCOUNT_INFO_NEEDED:
      return "印刷には利用者の登録情報が必要です。";
    case IPP_STATUS_ERROR_ACCOUNT_CLOSED:
    case IPP_STATUS_ERROR_CUPS_ACCOUNT_CLOSED:
      return "印刷の利用者登録が無効になっています。";
    case IPP_STATUS_ERROR_ACCOUNT_LIMIT_REACHED:
    case IPP_STATUS_ERROR_CUPS_ACCOUNT_LIMIT_REACHED:
      return "印刷できる枚数（利用上限）を超えました。";
    case IPP_STATUS_ERROR_ACCOUNT_AUTHORIZATION_FAILED:
    case IPP_STATUS_ERROR_CUPS_ACCOUNT_AUTHORIZATION_FAILED:
      return "印刷の利用者登録を確認できませんでした。";
    case IPP_STATUS_ERROR_IGNORED_ALL_SUBSCRIPTIONS:
    case IPP_STATUS_ERROR_TOO_MANY_SUBSCRIPTIONS:
    case IPP_STATUS_ERROR_IGNORED_ALL_NOTIFICATIONS:
      return "印刷サーバー（CUPS）が通知の登録を断りました。";
    // libcups also reports this status for a broken connection, hence the two causes in one
    // sentence.
    case IPP_STATUS_ERROR_INTERNAL:
      return "印刷サーバー（CUPS）の内部で障害が起きたか、通信が途中で切れました。";
    case IPP_STATUS_ERROR_OPERATION_NOT_SUPPORTED:
      return "印刷サーバー（CUPS）またはプリンタがこの操作に対応していません。";
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
    case IPP_STATUS_ERROR_TEMPORARY:
    case IPP_STATUS_ERROR_BUSY:
      return "印刷サーバー（CUPS）が一時的に使えません。しばらくしてから印刷してください。";
    case IPP_STATUS_ERROR_DEVICE:
      return "プリンタ本体で障害が起きました。";
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
      return "プリンタが印刷を受け付けていません。";
    case IPP_STATUS_ERROR_JOB_CANCELED:
      return "印刷が取り消されました。";
    case IPP_STATUS_ERROR_MULTIPLE_JOBS_NOT_SUPPORTED:
    case IPP_STATUS_ERROR_TOO_MANY_DOCUMENTS:
      return "プリンタが一度に受け付けられる印刷の数を超えました。";
    case IPP_STATUS_ERROR_TOO_MANY_JOBS:
      return "印刷待ちが多すぎて受け付けられませんでした。";
    case IPP_STATUS_ERROR_PRINTER_IS_DEACTIVATED:
      return "プリンタが使用停止にされています。";
    case IPP_STATUS_ERROR_CUPS_PKI:
      return "印刷サーバー（CUPS）との暗号化通信を確立できませんでした。";
    case IPP_STATUS_ERROR_CUPS_UPGRADE_REQUIRED:
      return "印刷サーバー（CUPS）が暗号化通信を求めています。";
    // Redirections lie above IPP_STATUS_OK_CONFLICTING, the last status the callers take as
    // success, so they need a reason too.
    case IPP_STATUS_REDIRECTION_OTHER_SITE:
    case IPP_STATUS_CUPS_SEE_OTHER:
      return "印刷サーバー（CUPS）がほかのサーバーを使うよう求めています。";
    default:
      break;
  }
  // The mask keeps the number to four digits, so a status of -1 reads 0xFFFF; with "0x" and the
  // terminator that takes 7 of the 16 bytes.
  char code[16];
  std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(status) & 0xFFFFu);
  return std::string("印刷サーバー（CUPS）が予期しない応答を返しました（コード ") + code + "）。";
}

// Matches the whole message, case included: "Paused" is dropped, but a longer message that starts
// with it is still shown. AskQueueState asks before converting the message to CP932.
bool IsSchedulerOwnMessage(const std::string& message) {
  return message == "Paused" || message == "Rejecting Jobs" || message == "Reason Unknown";
}

}  // namespace vorn::platform::gfx::cups
