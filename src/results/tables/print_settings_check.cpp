/*
 * Loads a project's print settings from a text file and compares the rebar output unit of two such
 * records. Read_Data cuts the file into lines and hands each to WholeInteger, whose empty result
 * becomes an exception with the line number. Data_Check takes its verdict from
 * RebarUnitDifference, where an empty message means agreement. The message uses the records'
 * names, so they must be set after Read_Data, which clears them.
 */
#include "results/tables/print_settings_check.h"

#include <optional>

#include "calc/core/option_file_records.h"
#include "platform/fs/files.h"

namespace vorn {

namespace {

// The whole text as a decimal integer: blanks in front, an optional sign,
// at least one digit and nothing behind; within the int32 range.
std::optional<std::int32_t> WholeInteger(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i >= text.size()) return std::nullopt;
  long long v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    v = v * 10 + (text[i] - '0');
    // Testing after each digit keeps v far from overflow. 2147483648 passes here because
    // -2147483648 is valid; without a minus sign the test after the loop rejects it.
    if (v > 2147483648LL) return std::nullopt;
  }
  if (negative) v = -v;
  if (v > 2147483647LL) return std::nullopt;
  return static_cast<std::int32_t>(v);
}

}  // namespace

void Read_Data(const std::string& folder, TPrintIniRec& rec) {
  rec = TPrintIniRec{};
  const std::string path = folder + kPrintIniFile;
  if (!platform::fs::FileExists(path)) return;
  const std::optional<std::string> bytes = platform::fs::ReadFile(path);
  if (!bytes) throw TPrintIniError("「" + path + "」を読み込めません。");
  TPrintIniRec read;
  std::size_t start = 0;
  for (int line = 1; line <= kPrintIniValues; ++line) {
    std::string text;
    if (start < bytes->size()) {
      std::size_t end = bytes->find('\n', start);
      if (end == std::string::npos) end = bytes->size();
      text = bytes->substr(start, end - start);
      if (!text.empty() && text.back() == '\r') text.pop_back();
      start = end + 1;
    }
    const std::optional<std::int32_t> v = WholeInteger(text);
    if (!v)
      throw TPrintIniError("「" + path + "」の " + std::to_string(line) + " 行目「" + text +
                           "」は整数ではありません。");
    read.Values[line - 1] = *v;
  }
  // Values gathered in a local record reach rec only after all nine lines parsed, never half of
  // them.
  rec = read;
}

std::string RebarUnitDifference(const TPrintIniRec& a, const TPrintIniRec& b) {
  if (a.RebarUnit() == b.RebarUnit()) return "";
  return a.Name + "と、\r\r" + b.Name + "は、\r\r" + "鉄筋出力単位（Ｋｇ / ｍ）の設定が同一ではありません。\r\r" +
         "鉄筋出力単位（Ｋｇ / ｍ）の設定を同一にして、\r\r" + "積算基準処理を実行後、再度出力して下さい。\r\r";
}

bool Data_Check(const TPrintIniRec& a, const TPrintIniRec& b,
                const std::function<void(const std::string&)>& showError) {
  const std::string message = RebarUnitDifference(a, b);
  if (message.empty()) return true;
  if (showError) showError(message);
  return false;
}

}  // namespace vorn
