// The combined print run: reading, checking and adding the projects of the
// grid rows, and what it refuses.
#include "results/combined/combined_run.h"

#include <gtest/gtest.h>

#include "fixtures/combined_projects.h"
#include "fixtures/calc_globals_reset.h"
#include "platform/fs/files.h"
#include "results/pages/report_printer.h"
#include "results/totals/level_totals.h"

namespace vorn::test {
namespace {

struct RecordedMessages : TAllPrintMessages {
  void Warn(const std::string& text) override { warnings.push_back(text); }
  void Tell(const std::string& text) override { told.push_back(text); }
  std::vector<std::string> warnings, told;
};

const std::string kRecalc = "のデータはもう一度計算をかけなおしてください。\r\n印刷を中止します。";

class CombinedRun : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteProjectA(dir / "A");
    WriteProjectB(dir / "B");
    WriteProjectB(dir / "C", false);
  }
  TAllPrintRow Row(const std::string& name, const std::string& folder) { return {name, dir / folder + "/"}; }
  TAllPrintRow A() { return Row("試験物件", "A"); }
  TAllPrintRow B() { return Row("第二物件", "B"); }
  TAllPrintRow C() { return Row("第二物件", "C"); }
  std::unique_ptr<TAllPrintData> Read(const std::vector<TAllPrintRow>& rows) {
    return ReadAllPrintProjects(rows, messages);
  }
  // The run on a recording printer; the documents it printed.
  std::size_t Run(const std::vector<TAllPrintRow>& rows) {
    TRecordingReportPrinter printer(7016, 4961);
    RunAllPrint(rows, printer, messages);
    return printer.Documents.size();
  }

  TempFolder dir;
  RecordedMessages messages;
};

TEST_F(CombinedRun, AddsTheTotalsAndAreasOfAAndB) {
  // The open project's tables hold A's own totals (the fixture built them last
  // for C); the run must leave them as they are.
  const std::string openConcrete = LevelTotals().Lvl4GrandSum.Con.str();
  const std::string openD10 = LevelTotals().Lvl4ItemTotal.ReBarQty[1].str();
  const auto d = Read({A(), B()});
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(messages.warnings.empty() && messages.told.empty());
  EXPECT_EQ(d->RowsRead, 2);
  const TLevelTotals& t = *d->Totals;
  struct Expect {
    const TTotalCell& cell;
    const char* text;
  } cells[] = {
      {t.Lvl4GrandSum.Con, "10.30"},             // A 8.50 (3.60 + 2.40 + 1.25 + 0.75 + 0.50) + B 1.80
      {t.Lvl4GrandSum.Kata, "44.80"},            // A 32.80 (24.00 + 10.00 - 1.20) + B 12.00
      {t.Lvl4GrandSum.ReBarKg, "163.60"},        // A 150 x 0.560 + 80 x 0.995 = 135.60, B 50 x 0.560 = 28.00
      {t.Lvl4ItemTotal.ReBarQty[1], "150.00"},   // D10 100.00 + 50.00
      {t.Lvl4ItemTotal.ReBarKg[1], "84.00"},     // 150.00 x 0.560
      {t.Lvl4ItemTotal.ReBarLossKg[1], "87.36"}, // 56.00 x 1.04 + 28.00 x 1.04 = 58.24 + 29.12
      {t.Lvl4ItemTotal.Weld[1], "3.00"},         // "2.0" + "1.0", written with two decimals
      {t.Lvl4ItemTotal.Weld[21], "1.50"},        // A's "1.5" alone, re-formatted
      {t.Lvl4GrandSum.Earth[5], "18.75"},        // 根伐 12.50 + 6.25
      {t.Lvl4KindSum.Con[kLvl2F], "5.40"},       // 基礎 3.60 + 1.80
      {t.Lvl4BuiTotal.Con[kLvl2F][0], "5.40"},
      {t.Lvl4BuiTotal.ReBar[kLvl2F][2], "50.00"},  // D13 of A alone
      {t.Lvl4BuiTotal.Earth[5][kLvl2F], "18.75"},
  };
  for (const Expect& e : cells) EXPECT_EQ(e.cell.str(), e.text);
  EXPECT_EQ(d->AllAreaSums[0].str(), "80.00");
  EXPECT_EQ(d->AllAreaSums[1].str(), "260.00");
  EXPECT_EQ(d->AllAreaSums[2].str(), "340.00");
  // Names, unit weights and loss rates of the first project.
  EXPECT_EQ(d->AllKgOutput, 0);
  EXPECT_EQ(d->AllBarNames[1].str(), "D10");
  EXPECT_EQ(d->AllBarNames[2].str(), "D13");
  EXPECT_FLOAT_EQ(d->AllBarWeights[2], 0.995f);
  EXPECT_FLOAT_EQ(d->AllLossRates[1], 4.0f);
  EXPECT_FLOAT_EQ(d->AllLossRates[3], 0.0f);
  EXPECT_EQ(d->AllWeldNames[21].str(), "D10/D13");
  EXPECT_EQ(d->First().ConcreteNames[0].str(), "Fc21");
  EXPECT_EQ(LevelTotals().Lvl4GrandSum.Con.str(), openConcrete);
  EXPECT_EQ(LevelTotals().Lvl4ItemTotal.ReBarQty[1].str(), openD10);
}

TEST_F(CombinedRun, ASingleProjectGivesItsOwnTotalsWithTwoDecimals) {
  const auto d = Read({A()});
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Totals->Lvl4GrandSum.Con.str(), "8.50");
  EXPECT_EQ(d->Totals->Lvl4ItemTotal.Weld[1].str(), "2.00");        // stored "2.0"
  EXPECT_EQ(d->Totals->Lvl4ItemTotal.ReBarLossT[1].str(), "0.06");  // stored "0.058" (56 kg x 1.04 in t)
}

TEST_F(CombinedRun, RefusalsPrintNothing) {
  WriteProjectB(dir / "NoResult");
  platform::fs::DeleteFile(dir / "NoResult/ResultOut4.vrn");
  WriteProjectB(dir / "NoMain");
  platform::fs::DeleteFile(dir / "NoMain/BukkenMain.vrn");
  // Never calculated again after its loss rates were switched off.
  WriteProjectB(dir / "OffNoResult", false);
  platform::fs::DeleteFile(dir / "OffNoResult/ResultOut4.vrn");
  const TAllPrintRow empty{};
  struct Case {
    const char* what;
    std::vector<TAllPrintRow> rows;
    std::string told;
  } cases[] = {
      {"loss rates on, then off", {B(), C()}, kAllPrintLossRatesDiffer},
      {"loss rates off, then on", {C(), B()}, kAllPrintLossRatesDiffer},
      {"third row differs from the second", {A(), B(), C()}, kAllPrintLossRatesDiffer},
      {"no ResultOut4.vrn", {A(), Row("再計算物件", "NoResult")}, "再計算物件" + kRecalc},
      // The settings are compared before the totals are looked for: the user
      // is told what to make equal, not to calculate again.
      {"no ResultOut4.vrn and other loss rates", {B(), Row("再計算物件", "OffNoResult")},
       kAllPrintLossRatesDiffer},
      // Without this refusal the first project's areas would be added again.
      {"no BukkenMain.vrn", {A(), Row("再計算物件", "NoMain")}, "再計算物件" + kRecalc},
      {"no file at all in row 1", {Row("空", "Empty")}, "空" + kRecalc},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    messages = {};
    EXPECT_EQ(Run(c.rows), 0u);
    ASSERT_EQ(messages.told.size(), 1u);
    EXPECT_EQ(messages.told[0], c.told);
    EXPECT_TRUE(messages.warnings.empty());
  }
  EXPECT_EQ(std::string(kAllPrintLossRatesDiffer),
            "鉄筋のロス率が同一ではありません。\r\r同じ設定で計算をかけなおしてから、統合してください。");
  // No row with both a name and a folder: the warning alone.
  for (const auto& rows : {std::vector<TAllPrintRow>{}, std::vector<TAllPrintRow>(20, empty),
                           std::vector<TAllPrintRow>{{"名前だけ", ""}, {"", dir / "A/"}}}) {
    messages = {};
    EXPECT_EQ(Run(rows), 0u);
    EXPECT_EQ(messages.warnings, std::vector<std::string>{"物件が選択されていません。\r"});
    EXPECT_TRUE(messages.told.empty());
  }
}

TEST_F(CombinedRun, ReadingStopsAtTheFirstRowThatIsNotFilled) {
  // Rows 1, 2 and 4 filled, row 3 emptied: row 4 (which would be refused) is never read.
  auto d = Read({A(), B(), {}, C()});
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->RowsRead, 2);
  EXPECT_EQ(d->Totals->Lvl4GrandSum.Con.str(), "10.30");
  EXPECT_TRUE(messages.told.empty());
  // Twenty projects with the same settings: all are added (A + 19 x B).
  std::vector<TAllPrintRow> twenty(1, A());
  for (int i = 0; i < 19; ++i) twenty.push_back(B());
  twenty.push_back(C());  // a 21st row is not the grid's
  d = Read(twenty);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->RowsRead, 20);
  EXPECT_EQ(d->Totals->Lvl4GrandSum.Con.str(), "42.70");  // 8.50 + 19 x 1.80
}

TEST_F(CombinedRun, RowOneEmptyPrintsZeroTotalsAndNoRebarPages) {
  TRecordingReportPrinter printer(7016, 4961);
  ASSERT_TRUE(RunAllPrint({{}, B()}, printer, messages));
  ASSERT_EQ(printer.Documents.size(), 2u);  // summary and kind page; no rebar: no Total3 page
  for (const auto& doc : printer.Documents) EXPECT_TRUE(doc.Ended);
}

TEST_F(CombinedRun, TheComparisonTakesEachFieldAsItsText) {
  const TBukkenMainRec base = SyntheticMain("基準");
  struct Case {
    const char* what;
    void (*change)(TBukkenMainRec&);
    const char* message;  // null: no difference
  } cases[] = {
      {"same", [](TBukkenMainRec&) {}, nullptr},
      {"unit", [](TBukkenMainRec& m) { m.RebarUnit = "0"; }, kAllPrintUnitDiffers},
      {"bar name of row 1", [](TBukkenMainRec& m) { m.BarNames[0] = "D10"; }, kAllPrintBarsDiffer},
      {"unit weight of row 100", [](TBukkenMainRec& m) { m.BarWeights[99] = "1.0"; }, kAllPrintBarsDiffer},
      {"loss rate of row 1", [](TBukkenMainRec& m) { m.LossRates[0] = "0.01"; }, kAllPrintLossRatesDiffer},
      {"loss rate of row 100", [](TBukkenMainRec& m) { m.LossRates[99] = "0.0"; }, kAllPrintLossRatesDiffer},
      // The comparisons run in order: the unit before the loss rates, the bars before them too.
      {"unit and loss rate", [](TBukkenMainRec& m) { m.RebarUnit = "0"; m.LossRates[0] = "1.00"; },
       kAllPrintUnitDiffers},
      {"weight and loss rate", [](TBukkenMainRec& m) { m.BarWeights[5] = "2.000"; m.LossRates[0] = "1.00"; },
       kAllPrintBarsDiffer},
      // Bytes behind a text are no part of it.
      {"bytes behind the loss rate", [](TBukkenMainRec& m) { m.LossRates[0].data[10] = 'x'; }, nullptr},
      {"the project's name and areas", [](TBukkenMainRec& m) { m.ProjectName = "別"; m.BuildingArea = "9.00"; },
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TBukkenMainRec other = base;
    c.change(other);
    EXPECT_EQ(AllPrint_Check(base, other), c.message ? c.message : "");
  }
}

TEST_F(CombinedRun, DamagedFilesAreRefusedByName) {
  const std::string mainB = ReadBytes(dir / "B/BukkenMain.vrn");
  const std::string outB = ReadBytes(dir / "B/ResultOut4.vrn");
  struct Case {
    const char* what;
    std::string main, out;
    const char* part;  // null: read
  } cases[] = {
      {"main one byte short", mainB.substr(0, 8199), outB, "BukkenMain.vrn」は途中で切れています（8199 バイト"},
      {"main whole", mainB, outB, nullptr},
      {"main one byte longer", mainB + "x", outB, nullptr},
      {"totals one byte short", mainB, outB.substr(0, 196539), "ResultOut4.vrn」は途中で切れています（196539 バイト"},
      {"totals one byte longer", mainB, outB + "x", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(dir / "D/BukkenMain.vrn", c.main);
    WriteBytes(dir / "D/ResultOut4.vrn", c.out);
    messages = {};
    const auto d = Read({A(), Row("第二物件", "D")});
    if (!c.part) {
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->Totals->Lvl4GrandSum.Con.str(), "10.30");
      continue;
    }
    EXPECT_EQ(d, nullptr);
    ASSERT_EQ(messages.told.size(), 1u);
    EXPECT_EQ(messages.told[0].rfind("第二物件のファイル「" + dir / "D/", 0), 0u) << messages.told[0];
    EXPECT_NE(messages.told[0].find(c.part), std::string::npos) << messages.told[0];
  }
}

TEST_F(CombinedRun, ATextThatIsNoNumberIsNamedWithProjectFileAndCell) {
  auto out = EmptyResultOut4();
  out->BuiWeld[kLvl2C][4] = "1,5";
  WriteSyntheticProject(dir / "E", SyntheticMain("壊れ物件"), *out);
  EXPECT_EQ(Run({Row("壊れ物件", "E")}), 0u);
  ASSERT_EQ(messages.told.size(), 1u);
  EXPECT_EQ(messages.told[0], "壊れ物件のファイル「" + dir / "E/ResultOut4.vrn" +
                                  "」の値「1,5」（圧接 柱 項目 5）は数値ではありません。\r\n印刷を中止します。");
  // An area text of the summary record, and an empty cell, which reads 0.
  TBukkenMainRec main = SyntheticMain("面積物件");
  main.TotalFloorArea = "abc";
  out = EmptyResultOut4();
  out->GrandCon.clear();
  WriteSyntheticProject(dir / "F", main, *out);
  messages = {};
  EXPECT_EQ(Read({Row("面積物件", "F")}), nullptr);
  ASSERT_EQ(messages.told.size(), 1u);
  EXPECT_NE(messages.told[0].find("BukkenMain.vrn」の値「abc」（延床面積）"), std::string::npos);
  main.TotalFloorArea = "";
  WriteSyntheticProject(dir / "F", main, *out);
  messages = {};
  const auto d = Read({Row("面積物件", "F")});
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->AllAreaSums[1].str(), "0.00");
  EXPECT_EQ(d->Totals->Lvl4GrandSum.Con.str(), "0.00");
}

}  // namespace
}  // namespace vorn::test
