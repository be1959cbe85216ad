// A project's print settings file and the rebar-unit check of projects to be
// combined.
#include "results/tables/print_settings_check.h"

#include <gtest/gtest.h>

#include "calc/core/option_controls.h"
#include "calc/core/option_files.h"
#include "support/temp_folder.h"

namespace vorn::test {
namespace {

// Copies the record's plain array into a vector, so that one EXPECT_EQ compares all nine values
// and prints them when they differ.
std::vector<std::int32_t> Values(const TPrintIniRec& rec) {
  return std::vector<std::int32_t>(rec.Values, rec.Values + kPrintIniValues);
}

TEST(PrintSettings, ReadsWhatTheEstimatingRulesWindowWrites) {
  TempFolder dir;
  TCalcOptionControls c;
  c.rgShiyoDrive = 1;
  c.rgPanelMinus = 0;
  c.rgSuteconPanel = 0;
  c.rgOpenInside = 0;
  c.rgUpKata = 0;
  c.rgKgOrM = 1;
  c.rgLossRate = 1;
  c.rgYobori = 2;
  c.rgCalcType = 0;
  rg_btn_Write(dir.path(), c);
  EXPECT_EQ(ReadBytes(dir / "Print.ini"), "1\r\n0\r\n0\r\n0\r\n0\r\n1\r\n1\r\n2\r\n0\r\n");
  TPrintIniRec rec;
  // A name left from an earlier use. The read has to clear it, because the file holds numbers only
  // and the old name would otherwise stay with the new values.
  rec.Name = "前の名前";
  Read_Data(dir.path() + "/", rec);
  EXPECT_EQ(Values(rec), (std::vector<std::int32_t>{1, 0, 0, 0, 0, 1, 1, 2, 0}));
  EXPECT_EQ(rec.RebarUnit(), 1);
  EXPECT_EQ(rec.Name, "");
  // Without the file: nine zeros.
  TempFolder none;
  // Makes the record differ from nine zeros again, so the check below shows that a missing file
  // resets it and does not just leave it alone.
  rec.Values[3] = 7;
  Read_Data(none.path() + "/", rec);
  EXPECT_EQ(Values(rec), std::vector<std::int32_t>(9, 0));
}

TEST(PrintSettings, EveryLineMustBeAWholeNumber) {
  TempFolder dir;
  const std::string nine = "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
  struct Case {
    std::string text;
    const char* error;  // part of the message; null: read
    std::int32_t line9;
  } cases[] = {
      {nine + "3\r\n", nullptr, 3},
      {nine + "3", nullptr, 3},                       // no line end after the last line
      {nine + "3\n", nullptr, 3},                     // LF alone
      {nine + "3\r\nextra\r\n", nullptr, 3},          // lines after the ninth are not read
      {nine + " 3\r\n", nullptr, 3},                  // blanks in front
      {nine + "-1\r\n", nullptr, -1},
      {nine + "2147483647\r\n", nullptr, 2147483647},
      {nine + "2147483648\r\n", "9 行目「2147483648」", 0},
      {nine + "-2147483648\r\n", nullptr, -2147483648},
      {nine + "-2147483649\r\n", "9 行目", 0},
      {nine, "9 行目「」", 0},                        // eight lines
      {nine + "x\r\n", "9 行目「x」", 0},
      {nine + "3 \r\n", "9 行目「3 」", 0},            // nothing behind the number
      {nine + "-\r\n", "9 行目「-」", 0},
      {"x\r\n" + nine, "1 行目「x」", 0},
      {"", "1 行目「」", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    WriteBytes(dir / "Print.ini", c.text);
    TPrintIniRec rec;
    rec.Values[0] = 5;
    if (!c.error) {
      Read_Data(dir.path() + "/", rec);
      EXPECT_EQ(rec.Values[8], c.line9);
      EXPECT_EQ(rec.Values[0], 0);
      continue;
    }
    try {
      Read_Data(dir.path() + "/", rec);
      ADD_FAILURE() << "read";
    } catch (const TPrintIniError& e) {
      const std::string what = e.what();
      // The slash binds tighter than the plus, so the path is joined first and the brackets are
      // then put around the whole of it.
      EXPECT_NE(what.find("「" + dir / "Print.ini" + "」"), std::string::npos) << what;
      EXPECT_NE(what.find(c.error), std::string::npos) << what;
    }
    // Reached by the refused cases only, since the good ones continue above. The eight good lines
    // in front of a bad ninth must not show in the record either.
    EXPECT_EQ(Values(rec), std::vector<std::int32_t>(9, 0));  // no record delivered
  }
}

TEST(PrintSettings, OnlyTheRebarUnitIsCompared) {
  TPrintIniRec a, b;
  a.Name = "試験物件";
  b.Name = "第三物件";
  std::vector<std::string> shown;
  // Collects what the check would show, so that silence on a pass can be tested as well as the
  // text of a refusal.
  auto show = [&](const std::string& text) { shown.push_back(text); };
  // Lines 1 and 8 differ: the check passes.
  b.Values[0] = 1;
  b.Values[7] = 5;
  EXPECT_TRUE(Data_Check(a, b, show));
  EXPECT_TRUE(shown.empty());
  // Line 6: 0 (kg) and 1 (m).
  b.Values[5] = 1;
  EXPECT_FALSE(Data_Check(a, b, show));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0],
            "試験物件と、\r\r第三物件は、\r\r鉄筋出力単位（Ｋｇ / ｍ）の設定が同一ではありません。\r\r"
            "鉄筋出力単位（Ｋｇ / ｍ）の設定を同一にして、\r\r積算基準処理を実行後、再度出力して下さい。\r\r");
  a.Values[5] = 1;
  EXPECT_TRUE(Data_Check(a, b, show));
  EXPECT_EQ(RebarUnitDifference(a, b), "");
}

}  // namespace
}  // namespace vorn::test
