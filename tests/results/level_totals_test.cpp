/*
 * Checks how level-2 record files become the level-3 and level-4 total tables, and how those reach
 * the ResultOut4 image. Most tests write a project's files, run Lvl_TotalAll or Lvl2_FileTotal for
 * one kind and floor, then compare cells as text, since a total is kept as formatted text and its
 * decimals are part of the result. The tables T(), the workspace ws and globals such as FloorCount
 * are shared state, so the files must be written before a run. Failure tests check that a refused
 * run leaves zeros in the tables, not the totals of an earlier run.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "calc/core/calc_drivers.h"
#include "calc/core/calc_errors.h"
#include "platform/fs/record_stream.h"
#include "results/memo_loading.h"
#include "results/totals/level_total_all.h"
#include "results/totals/result_out4_copy.h"
#include "results_test_base.h"

namespace vorn::test {
namespace {

using Totals = ResultsTest;

// One run over the whole fixture, checked against sums worked by hand. Floors 1 and 2 give 6.00 +
// 2.50 = 8.50 of concrete. ConLower and ConUpper add up to 8.00 only, because misc part 3 belongs
// to neither.
TEST_F(Totals, HandTotalsOfTheFixture) {
  project->Write();
  Lvl_TotalAll();
  const auto& g = T().Lvl4GrandSum;
  EXPECT_EQ(g.Con, "8.50");
  EXPECT_EQ(g.ConLower, "3.60");
  EXPECT_EQ(g.ConUpper, "4.40");  // slab on grade in, misc part 3 out
  EXPECT_EQ(g.Kata, "32.80");     // the adjustment record's -1.20 counts
  EXPECT_EQ(T().Lvl4FloorSum.Con[1], "6.00");
  EXPECT_EQ(T().Lvl4FloorSum.Con[2], "2.50");
  const auto& item = T().Lvl4ItemTotal;
  struct Row {
    int r;
    const char *qty, *kg, *t, *lossT, *lossKg;
  };
  // Weight is quantity times unit weight: 100.00 x 0.56 = 56.00 and 80.00 x 0.995 = 79.60. The
  // loss rates of 4 and 3 percent then give 56.00 x 1.04 = 58.24 kg and 79.60 x 1.03 = 81.988,
  // kept as 81.99.
  for (const Row& row : {Row{1, "100.00", "56.00", "0.056", "0.058", "58.24"},
                         Row{2, "80.00", "79.60", "0.080", "0.082", "81.99"}}) {
    SCOPED_TRACE(row.r);
    EXPECT_EQ(item.ReBarQty[row.r], row.qty);
    EXPECT_EQ(item.ReBarKg[row.r], row.kg);
    EXPECT_EQ(item.ReBarT[row.r], row.t);
    EXPECT_EQ(item.ReBarLossT[row.r], row.lossT);  // from the rounded t: 0.080 x 1.03
    EXPECT_EQ(item.ReBarLossKg[row.r], row.lossKg);
  }
  // The grand sums add the rounded row texts: 56.00 + 79.60 = 135.60 kg, 58.24 + 81.99 = 140.23 kg
  // with loss, 0.058 + 0.082 = 0.140 t with loss.
  EXPECT_EQ(g.ReBarKg, "135.60");
  EXPECT_EQ(g.ReBarNetKg, "135.60");
  EXPECT_EQ(g.ReBarT, "0.14");  // two decimals
  EXPECT_EQ(g.ReBarLossT, "0.140");
  EXPECT_EQ(g.ReBarLossKg, "140.23");
  EXPECT_EQ(g.Weld, "3.5");
  // Indexed by floor, then bar row, in tonnes of two decimals. Row 2 splits into 0.05 on floor 1
  // and 0.03 on floor 2, together the 0.080 of its item total.
  EXPECT_EQ(T().Lvl4KaiTotal.ReBarT[1][1], "0.06");
  EXPECT_EQ(T().Lvl4KaiTotal.ReBarT[1][2], "0.05");
  EXPECT_EQ(T().Lvl4KaiTotal.ReBarT[2][2], "0.03");
  EXPECT_EQ(g.Earth[5], "12.50");
  // Per kind, per floor and per kind and floor.
  EXPECT_EQ(T().Lvl4BuiTotal.Con[kLvl2G][1], "0.75");
  EXPECT_EQ(T().Lvl4BuiTotal.Kata[kLvl2G][1], "8.80");
  // Kind sums of bars add quantities over the bar rows, not weights: F has 150.00 of the 100.00 +
  // 80.00 in the item totals.
  EXPECT_EQ(T().Lvl4KindSum.ReBar[kLvl2F], "150.00");
  EXPECT_EQ(T().Lvl4KaiTotal.Weld[2][21], "1.5");
  EXPECT_EQ(T().Lvl3KindFloorSum.Con[kLvl2Do][1], "2.40");
  EXPECT_EQ(T().Lvl3KindFloorSum.Weld[kLvl2F][1], "2.0");
  // Earth tables put the earth item first and the floor second, unlike Weld above, which has the
  // floor first.
  EXPECT_EQ(T().Lvl4KaiTotal.Earth[5][1], "12.50");
  // Lvl2List1 holds the last pair loaded: misc part 3 on the top floor.
  ASSERT_EQ(ws->Lvl2List1.Count(), 1u);
  EXPECT_EQ(ws->Lvl2List1[0].Name, "Z31");
  EXPECT_FLOAT_EQ(ws->LossRates[1], 4.0f);
  EXPECT_FLOAT_EQ(ws->LossRates[3], 0.0f);
}

// Each case changes one setting, runs the totals and checks only the cells that setting reaches.
// The lambdas capture nothing, as they must to convert to plain function pointers, so project,
// tables and workspace come in as parameters.
TEST_F(Totals, EdgeCases) {
  struct Case {
    const char* name;
    void (*change)(TResultsProject&, TCalcWorkspace&);
    void (*check)(const TLevelTotals&, const TCalcWorkspace&);
  };
  const Case cases[] = {
      {"a floor without files reads 0.00 everywhere",
       [](TResultsProject&, TCalcWorkspace&) { FloorCount = 3; },
       [](const TLevelTotals& t, const TCalcWorkspace&) {
         // The zero text follows the cell's format, two decimals for concrete and one for welds.
         // The grand sum stays at 8.50, so the added floor contributes nothing.
         EXPECT_EQ(t.Lvl4FloorSum.Con[3], "0.00");
         EXPECT_EQ(t.Lvl4FloorSum.Weld[3], "0.0");
         EXPECT_EQ(t.Lvl3ConTotal()[kLvl2F][3][0], "0.00");
         EXPECT_EQ(t.Lvl4KaiTotal.ReBarT[3][1], "0.00");
         EXPECT_EQ(t.Lvl4GrandSum.Con, "8.50");
       }},
      {"kg output: net kg is the quantity text itself",
       [](TResultsProject&, TCalcWorkspace& ws) { ws.IsKgOutput = 1; },
       [](const TLevelTotals& t, const TCalcWorkspace&) {
         // Only the kg columns change meaning: 100.00 stays 100.00, its loss value is 100.00 x
         // 1.04 = 104.00 and the grand sum is 100.00 + 80.00 = 180.00. Tonnes still come from the
         // unit weight, so row 2 keeps 0.080.
         EXPECT_EQ(t.Lvl4ItemTotal.ReBarKg[1], "100.00");
         EXPECT_EQ(t.Lvl4ItemTotal.ReBarT[2], "0.080");
         EXPECT_EQ(t.Lvl4ItemTotal.ReBarLossKg[1], "104.00");
         EXPECT_EQ(t.Lvl4GrandSum.ReBarKg, "180.00");
         EXPECT_EQ(t.Lvl4KaiTotal.ReBarT[1][2], "0.05");
       }},
      {"loss rates off: loss values equal the net ones",
       [](TResultsProject&, TCalcWorkspace& ws) { ws.IsLossRate = 0; },
       [](const TLevelTotals& t, const TCalcWorkspace& ws) {
         // Switching the rates off also zeroes LossRates in the workspace, whatever the rate file
         // holds, so each loss value is the net value times 1.
         EXPECT_EQ(t.Lvl4ItemTotal.ReBarLossT[2], "0.080");
         EXPECT_EQ(t.Lvl4ItemTotal.ReBarLossKg[2], "79.60");
         EXPECT_EQ(t.Lvl4GrandSum.ReBarLossKg, "135.60");
         EXPECT_FLOAT_EQ(ws.LossRates[1], 0.0f);
       }},
      {"a loss-rate file shorter than 400 bytes: its rates, 0 for the rest",
       [](TResultsProject& p, TCalcWorkspace&) { p.LossRates() = {4.0f}; },
       [](const TLevelTotals& t, const TCalcWorkspace& ws) {
         // One rate in the file reaches row 1. Row 2 gets 0 percent, which leaves its 79.60 kg as
         // it is where the full file gives 81.99.
         EXPECT_FLOAT_EQ(ws.LossRates[1], 4.0f);
         EXPECT_FLOAT_EQ(ws.LossRates[2], 0.0f);
         EXPECT_EQ(t.Lvl4ItemTotal.ReBarLossKg[2], "79.60");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The test framework has already run SetUp for this test and runs TearDown again after the
    // body, so both must bear being called twice in a row. The pair here gives each case a fresh
    // fixture, undoing the change of the case before.
    SetUp();
    // The change comes before Write because some of it, such as the loss rates, takes effect only
    // through the files.
    c.change(*project, *ws);
    project->Write();
    Lvl_TotalAll();
    c.check(T(), *ws);
    TearDown();
  }
}

// An empty text adds nothing and is replaced by the zero text of its format in the record kept in
// Lvl2List1, so later readers of the list find a number in each of these fields. Slot 0 of the
// same record still totals 3.60.
TEST_F(Totals, EmptyTextCountsZeroAndReadsResetInTheLoadedRecord) {
  TLevel2Rec rec = project->F1();
  rec.ConTotal[3].clear();
  Weld(rec, 2).clear();
  project->WriteKind(skFooting, 1, {{rec}});
  Lvl2_FileTotal(kLvl2F, 1);
  ASSERT_EQ(ws->Lvl2List1.Count(), 1u);
  EXPECT_EQ(ws->Lvl2List1[0].ConTotal[3], "0.00");
  EXPECT_EQ(Weld(ws->Lvl2List1[0], 2), "0.0");
  EXPECT_EQ(T().Lvl3ConTotal()[kLvl2F][1][0], "3.60");
}

// Welds are summed to one decimal with a half rounded up: 2.0 + 1.25 = 3.25 becomes 3.3. A slot to
// which neither record adds reads "0.0", not "0.00".
TEST_F(Totals, WeldsKeepOneDecimal) {
  TLevel2Rec a = project->F1();
  TLevel2Rec b = project->F1();
  Weld(b, 1) = "1.25";
  project->WriteKind(skFooting, 1, {{a, b}});
  Lvl2_FileTotal(kLvl2F, 1);
  EXPECT_EQ(T().Lvl3WeldTotal()[kLvl2F][1][1], "3.3");
  EXPECT_EQ(T().Lvl3WeldTotal()[kLvl2F][1][2], "0.0");
}

// A count that promises more records than the file holds stops the whole run, and the error names
// the file so that the user can find it.
TEST_F(Totals, ShortLevel2FileIsRefusedByName) {
  project->Write();
  // Count 3 with two records behind it.
  TLevel2Rec recs[2] = {project->F1(), project->F1()};
  // A level-2 file is a 32-bit count followed by the records. Saving over the file that Write made
  // leaves the rest of the project valid, so this file alone can cause the refusal.
  platform::fs::ByteWriter w;
  w.WriteInt32(3);
  w.WriteRecords(recs, 2);
  w.Save(dir / "F-Level2_1.vrn");
  try {
    Lvl_TotalAll();
    FAIL() << "no error";
  } catch (const platform::fs::RecordFileError& e) {
    EXPECT_NE(std::string(e.what()).find("F-Level2_1.vrn"), std::string::npos);
  }
  // The other files are sound, and Do on floor 1 would give 2.40, yet it reads zero as well: one
  // refused file leaves no totals for any kind.
  EXPECT_EQ(T().Lvl4GrandSum.Con, "0.00");
  EXPECT_EQ(T().Lvl3ConTotal()[kLvl2Do][1][0], "0.00");
}

// Both readers of level-2 files (the calculation's totals and the report
// totals) refuse a file whose length does not match its count, naming it, and
// keep none of its records.
TEST_F(Totals, Level2FileOfWrongLengthIsRefusedBeforeAnyRecordIsKept) {
  // Count 3 over two records must be reported as too short and count 1 as having a surplus, each
  // through both readers, which makes four runs.
  project->Write();
  struct Case {
    std::int32_t count;
    const char* says;
  };
  const Case cases[] = {{3, "短すぎます"}, {1, "余分です"}};  // two records behind the count
  for (const Case& c : cases)
    for (const bool report : {false, true}) {
      TLevel2Rec recs[2] = {project->F1(), project->F1()};
      platform::fs::ByteWriter w;
      w.WriteInt32(c.count);
      w.WriteRecords(recs, 2);
      w.Save(dir / "F-Level2_1.vrn");
      // A record already in the list shows that a refusal also empties what was there before,
      // rather than merely adding nothing.
      ws->Lvl2List1.Add(project->F1());
      try {
        if (report)
          LoadLevel2Files(0, 1);  // F of floor 1 in report order
        else
          Lvl2_FileTotal(kLvl2F, 1);
        // ADD_FAILURE lets the loop go on to the other combinations; FAIL would return from the
        // test at the first one.
        ADD_FAILURE() << "no error, count " << c.count;
      } catch (const platform::fs::RecordFileError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("F-Level2_1.vrn"), std::string::npos) << what;
        EXPECT_NE(what.find(c.says), std::string::npos) << what;
      }
      EXPECT_TRUE(ws->Lvl2List1.Empty()) << "count " << c.count << (report ? " report" : " calculation");
    }
}

// The message must carry what is needed to find the bad text: file, member, field label and the
// text itself. A good run comes first so that the tables hold real totals, without which the zeros
// at the end would prove nothing.
TEST_F(Totals, TextThatIsNoNumberStopsWithFileMemberAndFieldAndResetTables) {
  project->Write();
  Lvl_TotalAll();
  ASSERT_EQ(T().Lvl4GrandSum.Con, "8.50");
  TLevel2Rec bad = project->G1();
  bad.KataTotal[1] = "1.2.3";
  // The lists stand for the separate files of the girder section on floor 2. The third is the one
  // written to G-Level2_2.vrn, the name the error must give.
  project->WriteKind(skGirder, 2, {{}, {}, {bad}, {}});
  try {
    Lvl_TotalAll();
    FAIL() << "no error";
  } catch (const TCalcError& e) {
    const std::string m = e.what();
    EXPECT_NE(m.find("G-Level2_2.vrn"), std::string::npos) << m;
    EXPECT_NE(m.find("G1"), std::string::npos) << m;
    EXPECT_NE(m.find("型枠1"), std::string::npos) << m;
    EXPECT_NE(m.find("1.2.3"), std::string::npos) << m;
  }
  // Nothing half built: floor 1 was totalled before the error and is reset too.
  EXPECT_EQ(T().Lvl3ConTotal()[kLvl2F][1][0], "0.00");
  EXPECT_EQ(T().Lvl4GrandSum.Con, "0.00");
  EXPECT_EQ(T().Lvl4FloorSum.Con[1], "0.00");
  EXPECT_EQ(T().Lvl4ItemTotal.ReBarQty[1], "0.00");
}

// The old text is 13 characters long and "0.00" only 4, so bytes 4 to 12 could still hold old
// digits. They have to be cleared because the tables are also compared and handed on as raw bytes,
// where such leftovers would show.
TEST_F(Totals, ResetClearsTheBytesBehindTheText) {
  TTotalCell cell;
  cell.assign("123456.789012");
  ResetCell(cell, TCellFormat::Two);
  EXPECT_EQ(cell, "0.00");
  for (std::size_t i = 4; i < TTotalCell::kCapacity; ++i) EXPECT_EQ(cell.data[i], 0) << i;
}

// After a failed run every cell of every table, on every floor, reads zero
// in its own format, whatever it held.
TEST_F(Totals, ResetLeavesEveryCellOfEveryTableZeroInItsFormat) {
  TLevelTotals& t = T();
  // Fills the whole structure with a byte that no zero text contains, so a cell the reset misses
  // cannot pass by having been zero already. EarthExtraCount is overwritten too, hence its own
  // check at the end.
  std::memset(static_cast<void*>(&t), 'x', sizeof t);
  ResetAllTotals();
  int wrong = 0;
  // Counts each wrong cell but reports the first five only, so a table left out of the reset does
  // not flood the log.
  const auto expect = [&wrong](const TTotalCell& cell, const char* zero) {
    if (cell != zero && ++wrong <= 5) ADD_FAILURE() << "cell holds \"" << cell.str() << "\", not " << zero;
  };
  // Floor 0 up to and including kTotalFloors, whatever FloorCount says: the reset covers the full
  // tables, not just the floors in use.
  for (int f = 0; f <= kTotalFloors; ++f)
    for (int k = 0; k < kTotalKindCount; ++k) {
      for (int i = 0; i < kKindCount; ++i) expect(t.Lvl3ConTotal()[k][f][i], "0.00");
      for (int i = 0; i < kKindCount; ++i) expect(t.Lvl3KataTotal()[k][f][i], "0.00");
      for (int r = 0; r <= kBarRowCount; ++r) expect(t.Lvl3ReBarTotal()[k][f][r], "0.00");
      for (int w = 0; w <= kWeldCount; ++w) expect(t.Lvl3WeldTotal()[k][f][w], "0.0");
      // Earth and extra tables are indexed item, kind, floor, while the four above are kind,
      // floor, item.
      for (int e = 0; e < kEarthCount; ++e) expect(t.Lvl3EarthTotal()[e][k][f], "0.00");
      for (int x = 0; x <= kExtraLast; ++x) expect(t.Lvl3ExtraTotal()[x][k][f], "0.00");
    }
  // The level-4 tables: a weld cell "0.0", every other "0.00".
  const auto* cell = reinterpret_cast<const TTotalCell*>(&t.Lvl4BuiTotal);
  // The walk treats everything from Lvl4BuiTotal up to EarthExtraCount as one run of cells. A
  // member of another type placed between them would be read as cells and break the test.
  const auto* end = reinterpret_cast<const TTotalCell*>(&t.EarthExtraCount);
  for (; cell + 1 <= end; ++cell)
    if (*cell != "0.0") expect(*cell, "0.00");
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(t.EarthExtraCount, 0);
}

// Adding a text to a cell, by any of its shortcuts (zero texts, whole units),
// leaves every byte of the cell as adding its parsed value does: the sum's
// text over the old one, the bytes behind it kept, and a cell left alone when
// nothing is added.
TEST_F(Totals, AddingATextToACellMatchesAddingItsValue) {
  // All combinations are run: 12 cells x 19 texts x 3 formats = 684. They include signed zeros, an
  // empty cell, sums that cancel (0.05 and -0.05), sums at the edge of a carry (9.9 + 0.05 at one
  // decimal) and texts that are no number.
  const char* const cells[] = {"0.00", "-0.00", "0.0", "-0.0", "", "12.34", "-5.00", "0.05", "-0.05", "9.9",
                               "-9.9", "123456789.25"};
  const char* const texts[] = {"0.00", "0.0", "0", "-0.00", "-0.0", "0.000", " 0.00", "+0.00", "",    "abc",
                               "1.25", "-1.25", "0.05", "-0.05", "12.5", "-12.5", "0.01", "1e2", "2.675"};
  const TCellFormat formats[] = {TCellFormat::Two, TCellFormat::One, TCellFormat::Three};
  for (TCellFormat format : formats)
    for (const char* c : cells)
      for (const char* x : texts) {
        TTotalCell start;
        // Bytes behind the text, which an addition must keep.
        start.assign("76543210.98765432109876543210");
        start.assign(c);
        long double value = 0;
        const bool number = TotalTextValue(x, value);
        TTotalCell expected = start;
        // For a text that is no number, expected stays equal to start, so the checked adder must
        // both return false and leave the cell untouched.
        if (number) AddToCell(expected, value, format);
        TTotalCell checked = start;
        EXPECT_EQ(AddTextToCell(checked, x, format), number) << c << " + " << x;
        // Compares the whole object, so the stored length and the bytes behind the text count as
        // well as the visible digits.
        EXPECT_EQ(std::memcmp(&checked, &expected, sizeof checked), 0)
            << '"' << c << "\" + \"" << x << "\" gives " << checked.str() << ", not " << expected.str();
        TTotalCell lenient = start;
        // The lenient adder gives no result to test. Its model is CellValue, which yields a value
        // for any text, in place of TotalTextValue, which can refuse one.
        AddCellText(lenient, x, format);
        TTotalCell lenientExpected = start;
        AddToCell(lenientExpected, CellValue(x), format);
        EXPECT_EQ(std::memcmp(&lenient, &lenientExpected, sizeof lenient), 0)
            << '"' << c << "\" + \"" << x << "\" gives " << lenient.str() << ", not " << lenientExpected.str();
      }
}

// Calculation and report number the kinds differently, so the same index means another kind in
// each. The copy must throw when the tables are marked with the other order instead of putting
// totals under the wrong kind.
TEST_F(Totals, ReadersOfAnotherKindOrderAreStopped) {
  project->Write();
  Lvl_TotalAll();
  T().RequireOrder(TTotalsOrder::Calculation);
  T().Order = TTotalsOrder::Report;
  TResultOut4Rec out;
  EXPECT_THROW(CopyTotalsToResultOut4(out), std::logic_error);
  // Only the mark was changed, not the tables, so this makes the two agree again.
  T().Order = TTotalsOrder::Calculation;
}

// Checks the image byte by byte, because its layout is a fixed format: a field added, removed or
// resized shifts every offset behind it. The totals are reached through the driver hook that
// InstallResultsTotals sets, the way the calculation calls them.
TEST_F(Totals, ResultOut4ImageAtItsOffsets) {
  project->Write();
  ResetCalcDrivers();
  InstallResultsTotals();
  // Asserted, not expected, since the next line calls through the hook.
  ASSERT_TRUE(CalcDrivers().TotalAll);
  CalcDrivers().TotalAll(*ws->ResultOut4Buf);
  ResetCalcDrivers();
  const char* image = reinterpret_cast<const char*>(ws->ResultOut4Buf.get());
  struct Cell {
    std::size_t offset;
    const char* text;
  };
  for (const Cell& c : {Cell{0, "3.60"}, Cell{18631, "0.75"}, Cell{93031, "50.00"}, Cell{150722, "1.5"},
                        Cell{168330, "12.50"}, Cell{170965, "7.75"}, Cell{189596, "81.99"}, Cell{196292, "8.50"},
                        Cell{196509, "3.5"}}) {
    SCOPED_TRACE(c.offset);
    const std::string text(c.text);
    // A cell is a length byte followed by its characters: at offset 0 the byte is 4 and bytes 1 to
    // 4 read "3.60".
    EXPECT_EQ(static_cast<unsigned char>(image[c.offset]), text.size());
    EXPECT_EQ(std::string(image + c.offset + 1, text.size()), text);
  }
  // Totals that cannot be built leave the image of the last run as it was.
  TLevel2Rec bad = project->F1();
  bad.ConTotal[0] = "x";
  project->WriteKind(skFooting, 1, {{bad}});
  // The image is written only once all totals are built. The bad text resets the tables, but the
  // image keeps the 8.50 of the run before.
  EXPECT_THROW(Lvl_TotalAllInto(*ws->ResultOut4Buf), TCalcError);
  EXPECT_EQ(ws->ResultOut4Buf->GrandCon, "8.50");
}

}  // namespace
}  // namespace vorn::test
