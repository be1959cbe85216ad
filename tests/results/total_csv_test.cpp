#include "results/csv/total_csv.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/program_tables.h"
#include "calc/core/calc_options.h"
#include "calc/core/section_kind.h"
#include "csv_probe.h"
#include "page_test_base.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"
#include "results/csv/csv_file.h"

namespace vorn::test {
namespace {

class TotalCsv : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    WriteAndTotal();
  }
  std::string File(const std::string& name) { return ReadBytes(dir / name); }
  std::vector<std::string> Lines(const std::string& name) { return CsvLines(File(name)); }
  // The index of a line, or -1.
  static int Find(const std::vector<std::string>& lines, const std::string& line, int from = 0) {
    for (int i = from; i < static_cast<int>(lines.size()); ++i)
      if (lines[i] == line) return i;
    return -1;
  }
  // The lines in this order, one after the other.
  static void ExpectRun(const std::vector<std::string>& lines, const std::vector<std::string>& run) {
    const int at = Find(lines, run.front());
    ASSERT_GE(at, 0) << run.front();
    for (std::size_t i = 0; i < run.size(); ++i) {
      ASSERT_LT(at + i, lines.size());
      EXPECT_EQ(lines[at + i], run[i]) << "line " << at + i;
    }
  }
};

TEST_F(TotalCsv, Level4ByKind) {
  Lvl4KaiMode = 0;
  Csv_Level4();
  const std::string text = File("部位別総集計.csv");
  const auto lines = CsvLines(text);
  ExpectRun(lines, {"試験物件・部位別総集計表,", "コンクリート,Fc21,Fc24,部位別計,,", "基礎,3.60,,3.60,"});
  EXPECT_GE(Find(lines, "計,7.75,0.75,8.50,"), 0);
  EXPECT_GE(Find(lines, "大梁,1.25,0.75,2.00,"), 0);
  ExpectRun(lines, {"鉄筋,SD295A,SD345,", ",D10,D13,Kg計,", "基礎,100.00,50.00,105.75,"});
  ExpectRun(lines, {"大梁,,30.00,29.85,"});
  ExpectRun(lines, {"鉄筋計(ｍ),100.00,80.00,135.60,", "単位重量(Kg),0.560,0.995,", "Net重量,56.00,79.60,135.60,",
                    "ロス率,4.00%,3.00%,", "ロス込み,58.24,81.99,140.23,", "計上重量(t),0.058,0.082,0.140,",
                    "試験物件・部位別総集計表,", "圧接,D10,D10/D13,計,", "基礎,2,,2,"});
  ExpectRun(lines, {"大梁,,1.5,1.50,"});  // the row count is summed with two decimals by kind
  EXPECT_GE(Find(lines, "土工事,  捨コン,捨ｺﾝ型枠長,   地業,  ﾗｯﾌﾟﾙｺﾝ, ﾗｯﾌﾟﾙ型枠,  根伐,  盛土,  鋤取,  埋戻,  残土,"), 0);
  EXPECT_GE(Find(lines, "基礎,,,,,,12.50,,,,,"), 0);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string("試験物件・部位別総集計表,")), 5);
  // The last line has no line end of its own: the write's CR LF ends the file.
  const std::string end = "\r\n計,2,1.5,3.5,\r\n";
  ASSERT_GE(text.size(), end.size());
  EXPECT_EQ(text.substr(text.size() - end.size()), end);
  EXPECT_EQ(text.find("\xEF\xBB\xBF"), std::string::npos);
  // Read back as cells.
  const auto cells = CsvCells(lines[Find(lines, "ロス込み,58.24,81.99,140.23,")]);
  EXPECT_EQ(cells, (std::vector<std::string>{"ロス込み", "58.24", "81.99", "140.23", ""}));
}

TEST_F(TotalCsv, Level3ByFloor) {
  Csv_Level3Kai(1, 2);
  const auto lines = Lines("階別集計レベル３.csv");
  ExpectRun(lines, {"試験物件・階別集計表[ 1F ] コンクリート,", "コンクリート,Fc21,計,", "基礎,3.60,3.60,",
                    "基礎柱,,0.00,"});
  EXPECT_GE(Find(lines, "土間,2.40,2.40,"), 0);
  EXPECT_GE(Find(lines, "計,6.00,6.00,"), 0);
  EXPECT_GE(Find(lines, "試験物件・階別集計表[ 1F ]　型枠,"), 0);
  EXPECT_GE(Find(lines, "大梁,1.25,0.75,2.00,"), 0);
  EXPECT_GE(Find(lines, "雑３,0.50,,0.50,"), 0);
  ExpectRun(lines, {"試験物件・階別集計表[ 1F ]  鉄筋,", "鉄筋,SD295A,SD345,", ",D10,D13,Kg計,",
                    "基礎,100.00,50.00,150.00,"});
  ExpectRun(lines, {"鉄筋計(ｍ),100.00,50.00,150.00,", "単位重量(Kg),0.560,0.995,", "Net重量,56.00,49.75,105.75,",
                    "試験物件・階別集計表[ 1F ]  圧接,", "圧接,D10,計,", "基礎,2,2,"});
}

TEST_F(TotalCsv, Level3ByKind) {
  Csv_Level3Bui(0, 1, 2);
  const auto lines = Lines("部位別集計レベル３.csv");
  ExpectRun(lines, {"試験物件・部位別集計表[ 基礎 ]コンクリート", "コンクリート,Fc21,計,", "1F,3.60,3.60,", "2F,,,",
                    "計,3.60,3.60,"});
  ExpectRun(lines, {"試験物件・部位別集計表[ 基礎 ]鉄筋", "鉄筋,SD295A,SD345,", ",D10,D13,計,", "1F,100.00,50.00,150.00,",
                    "2F,,,,", " 計 m,100.00,50.00,150.00,", "試験物件・部位別集計表[ 基礎 ]圧接", "圧接,D10,計,",
                    "1F,2.0,2.0,"});  // weld texts kept whole in this file
  // 基礎柱 has no quantities: five replaced blocks and the section end, then the write's CR LF.
  Csv_Level3Bui(skPedestal, 1, 2);
  EXPECT_EQ(File("部位別集計レベル３.csv"), "\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
}

TEST_F(TotalCsv, Cases) {
  {
    // Girders together: sections 地中梁 and 梁 only; kind lines with ＊＊＊.
    IsGBSeperate = 0;
    Csv_Level3Bui(skGirder, 1, 2);
    const auto bui = Lines("部位別集計レベル３.csv");
    EXPECT_GE(Find(bui, "試験物件・部位別集計表[ 梁 ]コンクリート"), 0);
    // 地中梁: six empty lines; 梁: no earthwork, its section end; the write's CR LF and the rest after it.
    EXPECT_EQ(std::count(bui.begin(), bui.end(), std::string("")), 6 + 2 + 2);
    Csv_Level3Kai(1, 1);
    EXPECT_GE(Find(Lines("階別集計レベル３.csv"), "＊＊＊,,0.00,"), 0);
    IsGBSeperate = 1;
  }
  {
    // First floor above the last.
    Csv_Level3Kai(2, 1);
    EXPECT_EQ(File("階別集計レベル３.csv"), "\r\n");
    Csv_Level3Bui(skFooting, 2, 1);
    EXPECT_EQ(Lines("部位別集計レベル３.csv")[1], "コンクリート,Fc21,計,");
    EXPECT_EQ(Lines("部位別集計レベル３.csv")[2], "計,3.60,3.60,");
  }
  {
    // Ton mode: 1500.00 kg as 1.500; 計上重量(t) not divided.
    ws->IsKgOutput = 1;
    ws->IsTonOutput = 1;
    Lvl_TotalAll();
    T().Lvl4BuiTotal.ReBar[kLvl2F][1] = "1500.00";
    Lvl4KaiMode = 0;
    Csv_Level4();
    const auto lines = Lines("部位別総集計.csv");
    EXPECT_GE(Find(lines, ",D10,D13,Ton計,"), 0);
    EXPECT_GE(Find(lines, "基礎,1.500,0.050,1.550,"), 0);
    EXPECT_GE(Find(lines, "計上重量(t),0.104,0.082,0.186,"), 0);
    ws->IsKgOutput = 0;
    ws->IsTonOutput = 0;
  }
  {
    // Extra items 5 and 9 in use: twelve value cells per earthwork line; 1234.56 ungrouped.
    Lvl_TotalAll();
    RangeBelow.Names[4] = "砕石";
    RangeBelow.Names[8] = "防湿";
    T().Lvl4GrandSum.Extra[5] = "1.00";
    T().Lvl4GrandSum.Extra[9] = "1234.56";
    T().Lvl4BuiTotal.Extra[9][kLvl2F] = "1234.56";
    Lvl4KaiMode = 0;
    Csv_Level4();
    const auto lines = Lines("部位別総集計.csv");
    const int head = Find(lines, "土工事,  捨コン,捨ｺﾝ型枠長,   地業,  ﾗｯﾌﾟﾙｺﾝ, ﾗｯﾌﾟﾙ型枠,  根伐,  盛土,  鋤取,  埋戻,  残土,砕石,防湿,");
    ASSERT_GE(head, 0);
    EXPECT_EQ(lines[head + 1], "基礎,,,,,,12.50,,,,,,1234.56,");
    EXPECT_EQ(CsvCells(lines[head + 2]).size(), 14u);
  }
  {
    // By floor: floor lines, weld counts cut.
    Lvl_TotalAll();
    Lvl4KaiMode = 1;
    Csv_Level4();
    const auto lines = Lines("階別総集計.csv");
    EXPECT_EQ(lines[0], "試験物件・階別総集計表,");
    EXPECT_EQ(lines[1], "コンクリート,Fc21,Fc24, 階別計,,");
    EXPECT_EQ(lines[2], "1F,6.00,,6.00,");
    EXPECT_GE(Find(lines, "2F,,1.5,1.5,"), 0);
  }
}

TEST_F(TotalCsv, QuotesCommasAndKeepsTheOldFileWhenTheWriteFails) {
  ws->BukkenMainBuf.ConcreteNames[0] = "A,B";
  Lvl4KaiMode = 0;
  Csv_Level4();
  const auto lines = Lines("部位別総集計.csv");
  EXPECT_EQ(lines[1], "コンクリート,\"A,B\",Fc24,部位別計,,");
  EXPECT_EQ(CsvCells(lines[1])[1], "A,B");
  EXPECT_EQ(CsvCell("say \"x\""), "\"say \"\"x\"\"\"");
  EXPECT_EQ(CsvCell("plain"), "plain");

  const std::string before = File("部位別総集計.csv");
  ASSERT_EQ(chmod(platform::fs::OsPath(dir.path()).c_str(), 0555), 0);
  ws->BukkenMainBuf.ConcreteNames[0] = "Fc21";
  try {
    Csv_Level4();
    if (geteuid() != 0) ADD_FAILURE() << "no error";
  } catch (const platform::fs::RecordFileError& e) {
    EXPECT_NE(std::string(e.what()).find("部位別総集計.csv"), std::string::npos);
  }
  chmod(platform::fs::OsPath(dir.path()).c_str(), 0755);
  if (geteuid() != 0) {
    EXPECT_EQ(File("部位別総集計.csv"), before);
  }
  // A work folder that is not there: the error names the file (also when run as root).
  ws->WorkDir = dir / "gone";
  try {
    Csv_Level4();
    ADD_FAILURE() << "no error";
  } catch (const platform::fs::RecordFileError& e) {
    EXPECT_NE(std::string(e.what()).find("部位別総集計.csv"), std::string::npos);
  }
}

}  // namespace
}  // namespace vorn::test
