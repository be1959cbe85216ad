// The Japanese causes of the printing path: every IPP status the scheduler
// can answer a question about a queue, a list of queues or a job with, and
// every printer-state-reasons keyword a queue can carry.
#include "platform/gfx/cups_reasons.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "platform/text/cp932.h"

namespace vorn::platform::gfx::cups {
namespace {

// Latin letters left once the scheduler's name "CUPS" and a status number are
// taken out: English words that would reach the user.
// (Looked for in UTF-8: a CP932 trail byte may be a Latin letter.)
bool HasEnglish(const std::string& cp932) {
  std::string s = text::ToUtf8(cp932);
  s = std::regex_replace(s, std::regex("CUPS|0x[0-9A-F]{4}"), "");
  return std::regex_search(s, std::regex("[A-Za-z]"));
}

TEST(CupsReasons, EveryIppStatusHasItsJapaneseCause) {
  struct Case {
    ipp_status_t status;
    const char* cause;
  } cases[] = {
      {IPP_STATUS_ERROR_NOT_FOUND, "プリンタが印刷サーバー（CUPS）に見つかりません。"},
      {IPP_STATUS_ERROR_GONE, "プリンタが印刷サーバー（CUPS）から削除されました。"},
      {IPP_STATUS_ERROR_FORBIDDEN, "このプリンタで印刷する権限がありません。"},
      {IPP_STATUS_ERROR_NOT_AUTHORIZED, "このプリンタで印刷する権限がありません。"},
      {IPP_STATUS_ERROR_NOT_AUTHENTICATED, "印刷サーバー（CUPS）がログインを求めています。"},
      {IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED, "印刷サーバー（CUPS）がログインを求めています。"},
      {IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS, "プリンタが印刷を受け付けていません。"},
      {IPP_STATUS_ERROR_PRINTER_IS_DEACTIVATED, "プリンタが使用停止にされています。"},
      {IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED, "プリンタがこの印刷データ（ＰＤＦ）を印刷できません。"},
      {IPP_STATUS_ERROR_REQUEST_ENTITY, "印刷データが大きすぎて受け付けられませんでした。"},
      {IPP_STATUS_ERROR_TOO_MANY_JOBS, "印刷待ちが多すぎて受け付けられませんでした。"},
      {IPP_STATUS_ERROR_BUSY, "印刷サーバー（CUPS）が一時的に使えません。しばらくしてから印刷してください。"},
      {IPP_STATUS_ERROR_SERVICE_UNAVAILABLE,
       "印刷サーバー（CUPS）が一時的に使えません。しばらくしてから印刷してください。"},
      {IPP_STATUS_ERROR_DEVICE, "プリンタ本体で障害が起きました。"},
      {IPP_STATUS_ERROR_JOB_CANCELED, "印刷が取り消されました。"},
      // libcups's own code for a connection that broke or a reply it could not read
      {IPP_STATUS_ERROR_INTERNAL, "印刷サーバー（CUPS）の内部で障害が起きたか、通信が途中で切れました。"},
      {IPP_STATUS_ERROR_CUPS_PKI, "印刷サーバー（CUPS）との暗号化通信を確立できませんでした。"},
      {IPP_STATUS_ERROR_CUPS_UPGRADE_REQUIRED, "印刷サーバー（CUPS）が暗号化通信を求めています。"},
      {IPP_STATUS_REDIRECTION_OTHER_SITE, "印刷サーバー（CUPS）がほかのサーバーを使うよう求めています。"},
      // beyond any standard: still Japanese, with the number (0x0600 and libcups's -1)
      {static_cast<ipp_status_t>(0x0600), "印刷サーバー（CUPS）が予期しない応答を返しました（コード 0x0600）。"},
      {IPP_STATUS_CUPS_INVALID, "印刷サーバー（CUPS）が予期しない応答を返しました（コード 0xFFFF）。"},
  };
  for (const Case& c : cases) EXPECT_EQ(IppStatusText(c.status), c.cause) << ippErrorString(c.status);

  // Every error code libcups names: a Japanese cause of its own, never the
  // "0x…" text of a code the table forgot, and no English.
  const std::pair<int, int> ranges[] = {{0x0400, 0x0424}, {0x049C, 0x049F}, {0x0500, 0x050D}, {0x1000, 0x1002}};
  for (const auto& [first, last] : ranges) {
    for (int code = first; code <= last; ++code) {
      const auto status = static_cast<ipp_status_t>(code);
      const std::string name = ippErrorString(status);
      if (name.rfind("0x", 0) == 0) continue;  // no such code in this libcups
      SCOPED_TRACE(name);
      const std::string cause = IppStatusText(status);
      EXPECT_EQ(cause.find("予期しない"), std::string::npos) << text::ToUtf8(cause);
      EXPECT_FALSE(HasEnglish(cause)) << text::ToUtf8(cause);
    }
  }
}

TEST(CupsReasons, EveryStateReasonHasItsJapaneseCause) {
  struct Case {
    const char* keyword;
    const char* cause;
  } cases[] = {
      {"none", ""},
      {"", ""},
      {"paused", "一時停止中です"},
      {"media-jam", "紙詰まりです"},
      // the severity suffix tells how bad, not what
      {"media-jam-error", "紙詰まりです"},
      {"toner-low-warning", "トナーが残り少なくなっています"},
      {"offline-report", "プリンタがオフラインです"},
      {"toner-empty-error", "トナーがありません"},
      {"media-empty-error", "用紙がありません"},
      {"cover-open-error", "カバーが開いています"},
      {"marker-supply-low-warning", "インクまたはトナーが残り少なくなっています"},
      {"cups-missing-filter-warning", "この印刷に必要な変換プログラムがありません"},
      {"cups-waiting-for-job-completed", "前の印刷が終わるのを待っています"},
      {"com.apple.print.recoverable-warning", "プリンタに回復できる障害があります"},
      // a suffix alone is no keyword, and a keyword only ends with one
      {"error", "プリンタ独自の状態です（error）"},
      // a maker's own keyword: told as such, with the keyword
      {"com.example.fuser-cleaning-report", "プリンタ独自の状態です（com.example.fuser-cleaning-report）"},
  };
  for (const Case& c : cases) EXPECT_EQ(StateReasonText(c.keyword), c.cause) << c.keyword;

  // The keywords of IPP and the printer working group that a queue can show,
  // each with a cause of its own in Japanese.
  const char* const standard[] = {
      "other", "media-needed", "media-jam", "media-low", "media-empty", "moving-to-paused", "paused", "shutdown",
      "connecting-to-device", "timed-out", "stopping", "stopped-partly", "toner-low", "toner-empty",
      "spool-area-full", "cover-open", "interlock-open", "door-open", "input-tray-missing", "output-tray-missing",
      "output-area-almost-full", "output-area-full", "marker-supply-low", "marker-supply-empty",
      "marker-waste-almost-full", "marker-waste-full", "fuser-over-temp", "fuser-under-temp", "opc-near-eol",
      "opc-life-over", "developer-low", "developer-empty", "interpreter-resource-unavailable", "offline",
      "deactivated", "hold-new-jobs", "processing-to-stop-point", "printer-restarted", "printer-shutdown",
      "identify-printer-requested", "cups-insecure-filter"};
  for (const char* keyword : standard) {
    const std::string cause = StateReasonText(std::string(keyword) + "-error");
    EXPECT_EQ(cause.find("独自"), std::string::npos) << keyword;
    EXPECT_FALSE(HasEnglish(cause)) << keyword;
  }
}

TEST(CupsReasons, OnlyTheSchedulersOwnWordsAreLeftOut) {
  // What cupsd writes when a queue is paused or set to reject jobs, and
  // what its tools send when no reason was given.
  for (const char* own : {"Paused", "Rejecting Jobs", "Reason Unknown"}) EXPECT_TRUE(IsSchedulerOwnMessage(own)) << own;
  // A person's or a printer's words stay, however close.
  for (const char* words : {"Out of toner", "Paused for maintenance", "paused", "Rejecting jobs until Monday", ""})
    EXPECT_FALSE(IsSchedulerOwnMessage(words)) << words;
}

}  // namespace
}  // namespace vorn::platform::gfx::cups
