// Slab bars: the counts per strip from the list rows, their combination into
// through, end-part, middle-part and bent bars, and the bar lines with their
// support words, terms, joints and quantities.

#include <string>
#include <vector>

#include "calc/core/bar_counts.h"
#include "calc/core/calc_dialog.h"
#include "calc/core/calc_errors.h"
#include "calc/core/current_records.h"
#include "calc/core/honsu_records.h"
#include "calc/core/level_records.h"
#include "calc/core/plan_cache.h"
#include "calc/core/weld_names.h"
#include "calc/members/slab/slab_bar_counts.h"
#include "calc/members/slab/slab_bar_lines.h"
#include "calc/members/slab/slab_driver.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"
#include "spec/shiyo_page_records.h"
#include "../recording_dialogs.h"
#include "slab_bars_fixture.h"

namespace vorn::test {
namespace {


TEST_F(SlabBarsTest, AUniformMeshIsCountedOverTheWholeSpacingLength) {
  SetUpSlab();
  const struct {
    const char* what;
    TLstBarRow row;
    std::int32_t mult1, mult2;
    bool noPlusOne;
    std::int32_t size0, count0, size1, count1;
  } cases[] = {
      {"pitch 200 over 6.00", PitchRow(D10, 200), 0, 0, false, D10, 31, 0, 0},
      {"without the closing bar", PitchRow(D10, 200), 0, 0, true, D10, 30, 0, 0},
      {"two sizes alternating", PitchRow(D10, 200, D13), 0, 0, false, D10, 16, D13, 15},
      {"two sizes, each at the pitch", PitchRow(D10, 200, D13), 1, 1, false, D10, 31, D13, 31},
      // The second count stays without a size: it writes no line.
      {"equal sizes are one, multipliers added", PitchRow(D10, 200, D10), 1, 1, false, D10, 62, 0, 31},
      {"five bars twice", CountRow(D13, 5), 2, 0, false, D13, 10, 0, 0},
  };
  for (const auto& c : cases) {
    TSlabWork& w = SlabWork();
    AllRows(c.row);
    for (int k = 0; k < 16; k += 2) {
      w.VoidValues[k] = c.mult1;
      w.VoidValues[k + 1] = c.mult2;
    }
    w.ShiyoNoPlusOne = c.noPlusOne;
    SlabBarCounts(kSlabSide, 1);
    EXPECT_EQ(w.SlabBarFlags[0], 1) << c.what;
    for (const auto* t : {&Tables().TopBarSize, &Tables().BotBarSize}) {
      const std::int32_t* counts = t == &Tables().TopBarSize ? Tables().TopBarCount : Tables().BotBarCount;
      EXPECT_EQ((*t)[0], c.size0) << c.what;
      EXPECT_EQ(counts[0], c.count0) << c.what;
      EXPECT_EQ((*t)[1], c.size1) << c.what;
      EXPECT_EQ(counts[1], c.count1) << c.what;
    }
  }
}

TEST_F(SlabBarsTest, UniformnessComparesSizesValuesAndMultipliersButNotModes) {
  SetUpSlab();
  TSlabWork& w = SlabWork();
  AllRows(CountRow(D10, 200));
  w.SlabBarRows[2].Mode = 1;  // the same numbers as a pitch
  SlabBarCounts(kSlabSide, 1);
  EXPECT_EQ(w.SlabBarFlags[0], 1);
  EXPECT_EQ(Tables().TopBarCount[0], 200);  // the centre end-part row's mode counts

  w.SlabBarRows[5] = PitchRow(D10, 250);  // one bottom row differs
  SlabBarCounts(kSlabSide, 1);
  EXPECT_EQ(w.SlabBarFlags[0], 0);
}

TEST_F(SlabBarsTest, StripsAreCountedApartWhenTheRowsDiffer) {
  SetUpSlab();
  TSlabWork& w = SlabWork();
  AllRows(PitchRow(D10, 200));
  w.SlabBarRows[5] = PitchRow(D13, 200);  // bottom centre middle part
  w.SlabEndPartText[1] = "1.5";        // top end strips 1.50 of L 6.00
  SlabBarCounts(kSlabSide, 1);
  ASSERT_EQ(w.SlabBarFlags[0], 0);
  const TSlabBarTables& t = Tables();
  // Top: centre rows 16 over 3.00 run through; end strips 8 (9 less the
  // bar the centre strip closes with).
  EXPECT_EQ(t.TopBarSize[4], D10);
  EXPECT_EQ(t.TopBarCount[4], 16);
  EXPECT_EQ(t.TopBarSize[2], D10);
  EXPECT_EQ(t.TopBarCount[2], 8);
  // Bottom centre: D10 end parts and D13 middle part, 22 each over the
  // 4.20 m centre strip (end strips of S/4 = 0.90).
  EXPECT_EQ(t.BotBarSize[6], D10);
  EXPECT_EQ(t.BotBarCount[6], 22);
  EXPECT_EQ(t.BotBarSize[8], D13);
  EXPECT_EQ(t.BotBarCount[8], 22);
  EXPECT_EQ(t.BotBarCount[4], 0);
}

TEST(SlabBarCombineTest, EndAndMiddlePartsOfOneStrip) {
  const struct {
    TSlabBars e, m;
    TSlabBars through, endOnly, middleOnly;
  } cases[] = {
      {{D13, 31}, {D13, 16}, {D13, 16}, {D13, 15}, {0, 0}},
      {{D13, 16}, {D13, 31}, {D13, 16}, {0, 0}, {D13, 15}},
      {{D13, 17}, {D13, 16}, {D13, 16}, {D13, 0}, {0, 0}},  // a rest of one is dropped
      {{D13, 16}, {D13, 16}, {D13, 16}, {0, 0}, {0, 0}},
      {{D13, 20}, {D10, 12}, {0, 0}, {D13, 20}, {D10, 12}},
  };
  for (const auto& c : cases) {
    TSlabBars through, endOnly, middleOnly;
    SlabBarCombine(c.e, c.m, through, endOnly, middleOnly);
    EXPECT_EQ(through.Size, c.through.Size);
    EXPECT_EQ(through.Count, c.through.Count) << c.e.Count << "/" << c.m.Count;
    EXPECT_EQ(endOnly.Size, c.endOnly.Size);
    EXPECT_EQ(endOnly.Count, c.endOnly.Count) << c.e.Count << "/" << c.m.Count;
    EXPECT_EQ(middleOnly.Size, c.middleOnly.Size);
    EXPECT_EQ(middleOnly.Count, c.middleOnly.Count) << c.e.Count << "/" << c.m.Count;
  }
}

TEST(SlabBendTest, ABendPairTakesAsManyBarsAsBothPartsHave) {
  const struct {
    std::int32_t top, bottom;
    std::int32_t bent, topLeft, bottomLeft;
  } cases[] = {{10, 6, 6, 4, 0}, {6, 10, 6, 0, 4}, {6, 6, 6, 0, 0}};
  for (const auto& c : cases) {
    TSlabBarTables t;
    t.TopBarSize[14] = t.BotBarSize[16] = D13;
    t.TopBarCount[14] = c.top;
    t.BotBarCount[16] = c.bottom;
    SlabBend_End(t, 14, 16, 18);
    EXPECT_EQ(t.TopBarSize[18], D13);
    EXPECT_EQ(t.TopBarCount[18], c.bent) << c.top << "/" << c.bottom;
    EXPECT_EQ(t.TopBarCount[14], c.topLeft) << c.top << "/" << c.bottom;
    EXPECT_EQ(t.BotBarCount[16], c.bottomLeft) << c.top << "/" << c.bottom;
  }
  // Reverse-bent bars go into the bottom table.
  TSlabBarTables t;
  t.BotBarSize[6] = t.TopBarSize[8] = D10;
  t.BotBarCount[6] = 4;
  t.TopBarCount[8] = 9;
  SlabRevBend_Centre(t, 6, 8, 10);
  EXPECT_EQ(t.BotBarSize[10], D10);
  EXPECT_EQ(t.BotBarCount[10], 4);
  EXPECT_EQ(t.TopBarCount[8], 5);
  EXPECT_EQ(t.TopBarCount[10], 0);
}

TEST_F(SlabBarsTest, BentBarsFormOnlyWithTheirFlagAndReverseBentOnesWin) {
  SetUpSlab();
  TSlabWork& w = SlabWork();
  // End strips of direction 1 in bars: top ends D13 10 with a D16 middle,
  // bottom ends D10 5 with a D13 middle of 6.
  w.SlabBarRows[3] = CountRow(D13, 10);
  w.VoidBarRows[1] = CountRow(D16, 3);
  w.SlabBarRows[6] = CountRow(D19, 5);
  w.VoidBarRows[2] = CountRow(D13, 6);
  SlabBarCounts(kSlabSide, 1);
  EXPECT_EQ(Tables().TopBarCount[18], 0);  // no flag, no bent bars
  EXPECT_EQ(Tables().TopBarCount[14], 10);

  w.SlabBarFlags[1] = 1;  // 短辺ベンド筋有り
  SlabBarCounts(kSlabSide, 1);
  EXPECT_EQ(Tables().TopBarSize[18], D13);
  EXPECT_EQ(Tables().TopBarCount[18], 6);
  EXPECT_EQ(Tables().TopBarCount[14], 4);
  EXPECT_EQ(Tables().BotBarCount[16], 0);
  SlabBarCounts(kSlabSide, 2);  // the long direction has its own flag
  EXPECT_EQ(Tables().TopBarCount[18], 0);

  // Bottom ends D16 too: a reverse pair besides the bent one. Only the
  // reverse-bent bars form, and only with their flag.
  w.SlabBarRows[6] = CountRow(D16, 2);
  SlabBarCounts(kSlabSide, 1);
  EXPECT_EQ(Tables().TopBarCount[18], 0);
  EXPECT_EQ(Tables().BotBarCount[18], 0);
  w.SlabBarFlags[3] = 1;  // 短辺逆ベンド筋有り
  SlabBarCounts(kSlabSide, 1);
  EXPECT_EQ(Tables().TopBarCount[18], 0);
  EXPECT_EQ(Tables().BotBarSize[18], D16);
  EXPECT_EQ(Tables().BotBarCount[18], 2);
  EXPECT_EQ(Tables().TopBarCount[16], 1);
}

TEST_F(SlabBarsTest, ShoulderBarsReplaceCentreTopBarsOfTheirPosition) {
  SetUpSlab();
  TSlabWork& w = SlabWork();
  AllRows(PitchRow(D10, 200));
  w.SlabBarRows[5] = PitchRow(D13, 200);  // not uniform
  w.SlabBarRows[13] = CountRow(D13, 2);
  SlabBarCounts(kSlabSide, 1);
  EXPECT_EQ(Tables().TopBarSize[12], D13);
  EXPECT_EQ(Tables().TopBarCount[12], 2);
  EXPECT_EQ(Tables().TopBarCount[4], 22 - 2);  // over 6.00 - 2 * 0.90

  // Without centre through bars: two off the end-part and the middle-part bars.
  w.SlabBarRows[2] = PitchRow(D13, 200);
  SlabBarCounts(kSlabSide, 1);
  EXPECT_EQ(Tables().TopBarCount[4], 0);
  EXPECT_EQ(Tables().TopBarCount[6], 22 - 2);
  EXPECT_EQ(Tables().TopBarCount[8], 22 - 2);
}


TEST_F(SlabBarLinesTest, EndPartLengthsComeFromTheFormulaInSAndL) {
  SetUpLines();
  EXPECT_NEAR(SlabEndPartLength("S/4"), 0.9f, 1e-6);
  EXPECT_NEAR(SlabEndPartLength("l/4"), 1.5f, 1e-6);
  // The ﾄｯﾌﾟ pieces and the middle piece of direction 1 over S 3.60.
  Tables().TopBarSize[6] = Tables().TopBarSize[8] = D10;
  Tables().TopBarCount[6] = Tables().TopBarCount[8] = 3;
  SlabBarLines(kSlabSide, 1);
  const std::vector<Line> lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].formula, "0.22+0.90+0.15");
  EXPECT_EQ(lines[1].formula, "0.22+0.90+0.15");
  EXPECT_EQ(lines[2].name, "*(中央)中央ﾄｯﾌﾟ筋");
  EXPECT_EQ(lines[2].formula, "0.15+1.80+0.15");
}

TEST_F(SlabBarLinesTest, AMeshCountSplitsByTheAnchoredSharesOfItsEdges) {
  const struct {
    float r1, r2;
    bool allAnchored;
    std::int32_t n;
    std::vector<std::string> lines;
  } cases[] = {
      {1.0f, 0.5f, false, 5, {"*モチアミ上筋/両ア =4.04*2*1", "*モチアミ上筋/片ア =3.97*2*1", "*モチアミ上筋/連続 =3.90*1*1"}},
      {0.3f, 0.7f, false, 10, {"*モチアミ上筋/両ア =4.04*3*1", "*モチアミ上筋/片ア =3.97*4*1", "*モチアミ上筋/連続 =3.90*3*1"}},
      {0.3f, 0.7f, true, 10, {"*モチアミ上筋/両ア =4.04*10*1"}},
      {0.0f, 0.0f, false, 4, {"*モチアミ上筋/連続 =3.90*4*1"}},
  };
  for (const auto& c : cases) {
    SetUpLines();
    SlabWork().SlabEndAncRatio[0] = c.r1;
    SlabWork().SlabEndAncRatio[1] = c.r2;
    SlabWork().SlabAllAnchored = c.allAnchored;
    Tables().TopBarSize[0] = D10;
    Tables().TopBarCount[0] = c.n;
    SlabBarLines(kSlabSide, 1);
    EXPECT_EQ(Names(), c.lines) << c.r1 << "/" << c.r2;
  }
  // "片ア" anchored at the start edge: the end edge's half width (G1 0.3).
  SetUpLines();
  SlabWork().SlabEndAncRatio[1] = 0.5f;
  Tables().TopBarSize[0] = D10;
  Tables().TopBarCount[0] = 5;
  SlabBarLines(kSlabSide, 1);
  EXPECT_EQ(Lines()[1].formula, "0.15+3.60+0.22");
}

TEST_F(SlabBarLinesTest, EachEdgeTakesTheColumnOfTheMemberItEndsOn) {
  const struct {
    const char* girder;
    bool outerEnd;
    const char* top;
    const char* bottom;
  } cases[] = {
      {"G1", false, "0.22", "0.62"},   {"G1", true, "0.11", "0.61"},  {"GS1", true, "0.33", "0.63"},
      {"Fgs2", false, "0.33", "0.63"}, {"BS3", true, "0.44", "0.64"}, {"fbs1", false, "0.44", "0.64"},
      {"SGS", false, "0.22", "0.62"},  {"", false, "0.55", "0.65"},
  };
  for (const auto& c : cases) {
    Member(2, 0).Name = c.girder;
    SetUpLines();
    ws->PlanRecords->PlanSRDetailSlab[2][0].OuterEnd = c.outerEnd;
    for (auto* t : {&Tables().TopBarSize, &Tables().BotBarSize}) (*t)[0] = D10;
    Tables().TopBarCount[0] = Tables().BotBarCount[0] = 1;
    SlabBarLines(kSlabSide, 1);
    const std::vector<Line> lines = Lines();
    ASSERT_EQ(lines.size(), 2u) << c.girder;
    // End edge G1 inside, start edge the girder of the case.
    EXPECT_EQ(lines[0].formula, std::string("0.22+3.60+") + c.top) << c.girder;
    EXPECT_EQ(lines[1].formula, std::string("0.62+3.60+") + c.bottom) << c.girder;
  }
  // No member that carries the slab: the cantilever column, and no half width.
  Member(2, 0).Name = "G1";
  SetUpLines();
  ws->SlabEndSeg[0] = 5555;
  SlabWork().SlabEndAncRatio[0] = 0;
  Tables().TopBarSize[0] = D10;
  Tables().TopBarCount[0] = 1;
  SlabBarLines(kSlabSide, 1);
  EXPECT_EQ(Lines()[0].formula, "0.22+3.60+0.00");
}

TEST_F(SlabBarLinesTest, JointsAreWeldsFromTheThresholdAndLapsBelowIt) {
  // Continuous bars of 3.90 m joint by the span: 0.5 each.
  SetUpLines();
  for (float& r : SlabWork().SlabEndAncRatio) r = 0;
  Tables().TopBarSize[0] = D22;
  Tables().TopBarCount[0] = 12;
  Tables().TopBarSize[1] = D10;
  Tables().TopBarCount[1] = 2;
  for (auto& lap : SlabWork().SpecLapText) lap = "0.40";
  SlabBarLines(kSlabSide, 1);
  std::vector<Line> lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].formula, "0.15+3.60+0.15");  // welded: no lap
  EXPECT_EQ(lines[0].joints, "6.00");
  EXPECT_EQ(lines[1].formula, "0.15+3.60+0.15+0.40*0.50");
  EXPECT_EQ(lines[1].joints, "");
  EXPECT_EQ(lines[1].qty, "=4.10*2*1");
  EXPECT_EQ(lines[1].result, "8.20");

  // A lap of 0, or bars anchored at both edges shorter than a stock length
  // (no joint): nothing added.
  SetUpLines();
  for (float& r : SlabWork().SlabEndAncRatio) r = 0;
  Tables().TopBarSize[0] = D10;
  Tables().TopBarCount[0] = 2;
  SlabBarLines(kSlabSide, 1);
  EXPECT_EQ(Lines()[0].formula, "0.15+3.60+0.15");
  SetUpLines();
  for (auto& lap : SlabWork().SpecLapText) lap = "0.40";
  ws->SlabShortSide = 4.05f;
  for (auto& t : SlabWork().ShiyoAncTopInner) t = "0.40";
  Tables().TopBarSize[0] = D10;
  Tables().TopBarCount[0] = 24;
  SlabBarLines(kSlabSide, 1);
  lines = Lines();
  EXPECT_EQ(lines[0].formula, "0.40+4.05+0.40");
  EXPECT_EQ(lines[0].qty, "=4.85*24*1");
  EXPECT_EQ(lines[0].result, "116.40");
}

TEST_F(SlabBarLinesTest, TopAndBottomBlocksInTheirOrderWithWordsLabelsAndLengths) {
  SetUpLines();
  // Anchored at the end edge only: one-sided through bars.
  SlabWork().SlabEndAncRatio[0] = 0;
  TSlabBarTables& t = Tables();
  t.TopBarSize[0] = D10, t.TopBarCount[0] = 40;
  t.TopBarSize[12] = D13, t.TopBarCount[12] = 4;  // shoulder bars
  t.TopBarSize[2] = D10, t.TopBarCount[2] = 3;
  t.TopBarSize[14] = D13, t.TopBarCount[14] = 3;
  t.TopBarSize[16] = D10, t.TopBarCount[16] = 1;
  t.TopBarSize[18] = D13, t.TopBarCount[18] = 2;
  t.TopBarSize[4] = D10, t.TopBarCount[4] = 5;
  t.TopBarSize[11] = D13, t.TopBarCount[11] = 7;
  t.BotBarSize[0] = D10, t.BotBarCount[0] = 40;
  t.BotBarSize[18] = D13, t.BotBarCount[18] = 2;
  t.BotBarSize[16] = D10, t.BotBarCount[16] = 1;
  t.BotBarSize[8] = D10, t.BotBarCount[8] = 3;
  SlabBarLines(kSlabSide, 1);
  std::vector<std::string> lines;
  for (const Line& l : Lines()) lines.push_back(l.name + " " + l.size + " " + l.formula + " " + l.qty);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "*モチアミ上筋/片ア D10 0.22+3.60+0.15 =3.97*36*1",
                       "*(両端)上端筋/片ア D10 0.22+3.60+0.15 =3.97*6*1",
                       "*(両端)ﾄｯﾌﾟ筋/連続 D13 0.15+0.90+0.15 =1.20*6*1",
                       "*(両端)ﾄｯﾌﾟ筋/ア D13 0.22+0.90+0.15 =1.27*6*1",
                       "*(両端)中央ﾄｯﾌﾟ筋 D10 0.15+1.80+0.15 =2.10*2*1",
                       "*(両端)ベンド筋/片ア D13 0.22+3.75+0.15 =4.12*4*1",
                       "*(中央)上端筋/片ア D10 0.22+3.60+0.15 =3.97*5*1",
                       "*(中央)ベンド筋/片ア D13 0.22+3.75+0.15 =4.12*7*1",
                       "*モチアミ下筋/片ア D10 0.62+3.60+0.15 =4.37*40*1",
                       "*(両端)下中央ﾄｯﾌﾟ D10 0.15+1.80+0.15 =2.10*2*1",
                       "*(両端)逆ベンド筋/片 D13 0.62+3.75+0.15 =4.52*4*1",
                       "*(中央)下中央ﾄｯﾌﾟ筋 D10 0.15+1.80+0.15 =2.10*3*1",
                       "*肩筋/片ア D13 0.22+3.60+0.15 =3.97*4*1",
                   }));

  // Direction 2 starts its labels with a blank; its span is L.
  SetUpLines();
  ws->SlabEndSeg[2] = 3;
  ws->SlabEndSeg[3] = 1;
  Tables().BotBarSize[10] = D10;
  Tables().BotBarCount[10] = 2;
  SlabBarLines(kSlabSide, 2);
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(Lines()[0].name, " (中央)逆ベンド筋/両");  // cut to 20 bytes
  EXPECT_EQ(Lines()[0].formula, "0.62+6.15+0.62");
}

TEST_F(SlabBarLinesTest, BentBarsAnchoredAtBothEdgesTakeTheThicknessAndFullLabels) {
  SetUpLines();
  SlabWork().SlabAllAnchored = 1;
  ws->SlabShortSide = 4.0f;
  TSlabBarTables& t = Tables();
  t.TopBarSize[18] = D13, t.TopBarCount[18] = 2;
  t.BotBarSize[18] = D13, t.BotBarCount[18] = 2;
  t.BotBarSize[10] = D10, t.BotBarCount[10] = 3;
  SlabBarLines(kSlabSide, 1);
  std::vector<std::string> lines;
  for (const Line& l : Lines()) lines.push_back(l.name + " " + l.size + " " + l.formula + " " + l.qty);
  // 4.00 + 0.15 for the bends; the reverse-bent labels lose the end of
  // their word at 20 bytes, the bent one fits exactly.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "*(両端)ベンド筋/両ア D13 0.22+4.15+0.22 =4.59*4*1",
                       "*(両端)逆ベンド筋/両 D13 0.62+4.15+0.62 =5.39*4*1",
                       "*(中央)逆ベンド筋/両 D10 0.62+4.15+0.62 =5.39*3*1",
                   }));
  ASSERT_FALSE(Lines().empty());
  EXPECT_EQ(Lines()[0].name.size(), 20u);
}

TEST_F(SlabBarLinesTest, ALineBeyondTheBlocksCapacityStopsTheRunNamingTheSlab) {
  SetUpLines();
  TSlabBarTables& t = Tables();
  t.TopBarSize[0] = D10, t.TopBarCount[0] = 40;
  t.BotBarSize[0] = D10, t.BotBarCount[0] = 40;
  ws->CalcLineNo = 150;  // room for the top mesh line only
  try {
    SlabBarLines(kSlabSide, 1);
    FAIL() << "no capacity error";
  } catch (const TCalcCapacityError& err) {
    EXPECT_NE(std::string(err.what()).find("S1"), std::string::npos) << err.what();
  }
  EXPECT_EQ(ws->CalcLineNo, 151);
  EXPECT_EQ(CurCalcLine.BarName[150], "*モチアミ上筋/両ア");
}

TEST_F(SlabBarLinesTest, AnchorageTermsRegisterTheirBarCountTokens) {
  SetUpLines();
  for (auto& t : SlabWork().ShiyoAncTopInner) t = "0.22N1";
  for (auto& t : SlabWork().ShiyoTopBarExtra) t = "0.15N2";
  Tables().TopBarSize[0] = D10;
  Tables().TopBarCount[0] = 40;
  Tables().TopBarSize[6] = D13;
  Tables().TopBarCount[6] = 3;
  SlabBarLines(kSlabSide, 1);
  std::vector<std::string> records;
  for (const THonsuNumberRec& r : ws->HonsuList)
    records.push_back(r.LineName.str() + " N" + std::to_string(r.TokenNo) + " " + std::to_string(r.BarCount));
  // The mesh's two anchorages, then each piece's extra length and anchorage.
  EXPECT_EQ(records, (std::vector<std::string>{"*モチアミ上筋/両ア N1 40", "*モチアミ上筋/両ア N1 40",
                                               "*(中央)ﾄｯﾌﾟ筋/ア N2 3", "*(中央)ﾄｯﾌﾟ筋/ア N1 3",
                                               "*(中央)ﾄｯﾌﾟ筋/ア N2 3", "*(中央)ﾄｯﾌﾟ筋/ア N1 3"}));
}

// A uniform D10 mesh at 200 in both directions and layers of S1 through a
// run of the slabs alone.
class SlabBarsRunTest : public SlabTest {
 protected:
  UnaskedDialog dialog;
  void SetUp() override {
    SlabTest::SetUp();
    SetCalcDialog(&dialog);
  }
  void TearDown() override {
    SetCalcDialog(nullptr);
    SlabTest::TearDown();
  }
  // Every main row of S1, both directions and layers, D10 at 200.
  TSlabLstRec& UniformMesh() {
    TSlabLstRec& s1 = Slab("S1");
    MeshRows(s1, project->Lists->SlabVoidList[0], PitchRow(D10, 200));
    return s1;
  }
  // A run of every floor's slabs alone.
  TCalcRunEnd RunSlabs() {
    TCalcOptionControls controls = RunControls();
    controls.rgCalcType = 2;  // 部位別
    controls.cbSection = 5;   // スラブ
    return RunWith(InstallSlabDriver, controls);
  }
  // The totals records of the run's level-2 file `name`.
  std::vector<TLevel2Rec> Totals(const std::string& name) const {
    return platform::fs::ReadCountedFile<TLevel2Rec>(platform::fs::JoinPath(dir.path(), name), 100);
  }
  // The bar lines of floor `floor`'s level-1 file: label, size, formula,
  // quantity and result.
  std::vector<std::string> BarLines(int floor) const {
    std::vector<std::string> lines;
    const std::string file = platform::fs::JoinPath(dir.path(), "S-Level1_" + std::to_string(floor) + ".vrn");
    for (const TLevel1Rec& r : platform::fs::ReadCountedFile<TLevel1Rec>(file, 1000))
      if (r.Name1 == "鉄筋")
        lines.push_back(r.Name2.str() + " " + r.Name3.str() + " " + r.FormulaText.str() + " " + r.Quantity.str() +
                        " " + r.Result.str());
    return lines;
  }
};

TEST_F(SlabBarsRunTest, AUniformMeshGivesItsLinesAndTotalsThroughARun) {
  UniformMesh();
  ASSERT_EQ(RunSlabs(), TCalcRunEnd::Completed);

  // Floor 2: S 4.70 and L 5.70 between the G1 faces; 30 bars of 4.70 along
  // L and 25 of 5.70 along S, anchored on both sides by terms of 0.
  EXPECT_EQ(BarLines(2), (std::vector<std::string>{
                       "*モチアミ上筋/両ア D10 0.00+4.70+0.00 =4.70*30*1 141.00",
                       "*モチアミ下筋/両ア D10 0.00+4.70+0.00 =4.70*30*1 141.00",
                       " モチアミ上筋/両ア D10 0.00+5.70+0.00 =5.70*25*1 142.50",
                       " モチアミ下筋/両ア D10 0.00+5.70+0.00 =5.70*25*1 142.50",
                   }));
  const auto totals = Totals("S-Level2_2.vrn");
  ASSERT_EQ(totals.size(), 1u);
  // 567.00 m of D10 at 0.56 kg/m.
  EXPECT_EQ(totals[0].BarTotal[D10 - 1], "317.52");
}

TEST_F(SlabBarsRunTest, ShoulderBarsTiesAndOpeningCutsReachTheFilesThroughARun) {
  TSlabLstRec& s1 = UniformMesh();
  s1.ShortShoulder = CountRow(D13, 2);
  TVoidSlabLstRec& c = project->Lists->SlabVoidList[0];
  c.ShortTie1 = c.ShortTie2 = c.ShortTie3 = c.ShortTie4 = PitchRow(D10, 450);
  // A list opening of 1.0 by 0.5 at A whose bars are deducted, and a plan
  // opening 1.2*0.8 on floor 2's S1.
  c.OpenX[0] = 1.0f;
  c.OpenY[0] = 0.5f;
  c.OpenPos[0] = "A";
  c.OpenDeductRebar[0] = 1;
  TFszSlabRec& region = Plan(2).Slabs[0];
  region.OpenCount = 1;
  region.OpenName[0] = "1.2*0.8";
  region.OpenPos[0] = 5;
  region.OpenMulti[0] = 1;
  ASSERT_EQ(RunSlabs(), TCalcRunEnd::Completed);

  // S 4.70 by L 5.70. Direction 1: 30 top bars less the 2 shoulder bars;
  // ties at 450: 12 along S by 14 along L; the plan opening cuts
  // Honsu(1.2, 200) - 2 = 5 bars of 0.80 per layer, the list opening
  // Honsu(1.0, 200) - 2 = 4 of 0.50. Direction 2: 3 bars of 1.20 and
  // 2 of 1.00 per layer.
  EXPECT_EQ(BarLines(2), (std::vector<std::string>{
                             "*モチアミ上筋/両ア D10 0.00+4.70+0.00 =4.70*28*1 131.60",
                             "*モチアミ下筋/両ア D10 0.00+4.70+0.00 =4.70*30*1 141.00",
                             "*肩筋/両ア D13 0.00+4.70+0.00 =4.70*2*1 9.40",
                             "st巾止 D10 0.15 =0.15*168*1 25.20",
                             "開口/1.2*0.8(5)上 D10 -0.80 =-0.80*5*1 -4.00",
                             "開口/1.2*0.8(5)下 D10 -0.80 =-0.80*5*1 -4.00",
                             "開口/1.000*0.500A上 D10 -0.50 =-0.50*4*1 -2.00",
                             "開口/1.000*0.500A下 D10 -0.50 =-0.50*4*1 -2.00",
                             " モチアミ上筋/両ア D10 0.00+5.70+0.00 =5.70*25*1 142.50",
                             " モチアミ下筋/両ア D10 0.00+5.70+0.00 =5.70*25*1 142.50",
                             "開口/1.2*0.8(5)上 D10 -1.20 =-1.20*3*1 -3.60",
                             "開口/1.2*0.8(5)下 D10 -1.20 =-1.20*3*1 -3.60",
                             "開口/1.000*0.500A上 D10 -1.00 =-1.00*2*1 -2.00",
                             "開口/1.000*0.500A下 D10 -1.00 =-1.00*2*1 -2.00",
                         }));
  // Floor 3 has no plan opening: only the list opening cuts its mesh.
  EXPECT_EQ(BarLines(3).size(), 10u);
  const auto totals = Totals("S-Level2_2.vrn");
  ASSERT_EQ(totals.size(), 1u);
  // D10: 131.60 + 141.00 + 25.20 - 12.00 + 285.00 - 11.20 = 559.60 m at
  // 0.56 kg/m; D13: 9.40 m at 0.995 kg/m.
  EXPECT_EQ(totals[0].BarTotal[D10 - 1], "313.38");
  EXPECT_EQ(totals[0].BarTotal[D13 - 1], "9.35");
}

// D1, a slab on grade on floor 1 (S 4.60 by L 5.60 between the FG1 faces,
// end parts S/4 = 1.15): across, D13 at 200 over the centre strip and the
// end strips' end parts, D10 over the end strips' middle parts on top, D10
// at 200 below; along, a D10 mesh at 200.
TEST_F(SlabBarsRunTest, ASlabOnGradeWithStripsGivesThroughTopAndMiddlePiecesThroughARun) {
  Plan(1).Slabs[0].Name = "D1";
  TSlabLstRec& d1 = Slab("D1");
  TVoidSlabLstRec& c = project->Lists->SlabVoidList[2];
  c.EndTopA = c.EndTopB = c.EndBottomA = c.EndBottomB = "S/4";  // as the list enters them
  d1.ShortTop1 = d1.ShortTop2 = d1.ShortTop3 = PitchRow(D13, 200);
  c.ShortTop4 = PitchRow(D10, 200);
  d1.ShortBottom1 = d1.ShortBottom2 = d1.ShortBottom3 = c.ShortBottom4 = PitchRow(D10, 200);
  d1.LongTop1 = d1.LongTop2 = d1.LongTop3 = c.LongTop4 = PitchRow(D10, 200);
  d1.LongBottom1 = d1.LongBottom2 = d1.LongBottom3 = c.LongBottom4 = PitchRow(D10, 200);
  ASSERT_EQ(RunSlabs(), TCalcRunEnd::Completed);

  // Across, counted along L: the centre strip 5.60 - 2 * 1.15 = 3.30 wide,
  // Honsu(3.30, 200) = 18 bars; each end strip Honsu(1.15, 200) - 1 = 6.
  // Top: the centre strip's equal rows run through; the end strips' D13
  // end parts and D10 middle parts are pieces (twice 6 bars each). Along:
  // Honsu(4.60, 200) = 24.
  // Slabs on grade share the slabs' level-1 file.
  EXPECT_EQ(BarLines(1), (std::vector<std::string>{
                       "*(両端)ﾄｯﾌﾟ筋/ア D13 0.00+1.15+0.00 =1.15*12*1 13.80",
                       "*(両端)ﾄｯﾌﾟ筋/ア D13 0.00+1.15+0.00 =1.15*12*1 13.80",
                       "*(両端)中央ﾄｯﾌﾟ筋 D10 0.00+2.30+0.00 =2.30*12*1 27.60",
                       "*(中央)上端筋/両ア D13 0.00+4.60+0.00 =4.60*18*1 82.80",
                       "*(両端)下端筋/両ア D10 0.00+4.60+0.00 =4.60*12*1 55.20",
                       "*(中央)下端筋/両ア D10 0.00+4.60+0.00 =4.60*18*1 82.80",
                       " モチアミ上筋/両ア D10 0.00+5.60+0.00 =5.60*24*1 134.40",
                       " モチアミ下筋/両ア D10 0.00+5.60+0.00 =5.60*24*1 134.40",
                   }));
  const auto totals = Totals("Do-Level2_1.vrn");
  ASSERT_EQ(totals.size(), 1u);
  // D10 434.40 m at 0.56 kg/m, D13 110.40 m at 0.995.
  EXPECT_EQ(totals[0].BarTotal[D10 - 1], "243.26");
  EXPECT_EQ(totals[0].BarTotal[D13 - 1], "109.85");
}

// S1 on floor 2 (S 4.70, L 5.70, end parts 1.2) with 短辺ベンド筋有り:
// across, the centre strip's top end parts D13 and middle part D16, its
// bottom end parts D10 and middle part D13, all at 200; the end strips and
// the long direction D10 at 200.
TEST_F(SlabBarsRunTest, BentBarsFormFromTopEndPartsAndBottomMiddlePartsThroughARun) {
  TSlabLstRec& s1 = UniformMesh();
  TVoidSlabLstRec& c = project->Lists->SlabVoidList[0];
  c.EndTopA = c.EndTopB = c.EndBottomA = c.EndBottomB = "1.2";
  s1.ShortTop1 = PitchRow(D13, 200);
  s1.ShortTop2 = PitchRow(D16, 200);
  s1.ShortBottom2 = PitchRow(D13, 200);
  s1.BendShort = 1;
  ASSERT_EQ(RunSlabs(), TCalcRunEnd::Completed);

  // Centre strip 5.70 - 2.4 = 3.30: 18 bars per row; end strips
  // Honsu(1.2, 200) - 1 = 6. The 18 top D13 end-part bars and the 18 bottom
  // D13 middle-part bars become 18 bent bars over 4.70 + 0.15; the D16
  // middle pieces (4.70 - 2.4) and the D10 bottom end pieces remain.
  EXPECT_EQ(BarLines(2), (std::vector<std::string>{
                             "*(両端)上端筋/両ア D10 0.00+4.70+0.00 =4.70*12*1 56.40",
                             "*(中央)中央ﾄｯﾌﾟ筋 D16 0.00+2.30+0.00 =2.30*18*1 41.40",
                             "*(中央)ベンド筋/両ア D13 0.00+4.85+0.00 =4.85*18*1 87.30",
                             "*(両端)下端筋/両ア D10 0.00+4.70+0.00 =4.70*12*1 56.40",
                             "*(中央)下ﾄｯﾌﾟ筋/ア D10 0.00+1.20+0.00 =1.20*18*1 21.60",
                             "*(中央)下ﾄｯﾌﾟ筋/ア D10 0.00+1.20+0.00 =1.20*18*1 21.60",
                             " モチアミ上筋/両ア D10 0.00+5.70+0.00 =5.70*25*1 142.50",
                             " モチアミ下筋/両ア D10 0.00+5.70+0.00 =5.70*25*1 142.50",
                         }));
  const auto totals = Totals("S-Level2_2.vrn");
  ASSERT_EQ(totals.size(), 1u);
  EXPECT_EQ(totals[0].BarTotal[D13 - 1], "86.86");  // 87.30 m at 0.995 kg/m
  EXPECT_EQ(totals[0].BarTotal[D16 - 1], "64.58");  // 41.40 m at 1.56 kg/m
}

// A void slab VS1 over floor 3's region with a D10 mesh at 200: its ties
// at 450 are counted in all eight zones, across the main bars' pitch.
TEST_F(SlabBarsRunTest, AVoidSlabCountsItsTiesInEveryZoneThroughARun) {
  project->Lists->SlabList.push_back(SlabEntry("VS1"));
  project->Lists->SlabVoidList.emplace_back();
  project->Lists->SlabVoidList.back().Flag0 = 1;  // ﾎﾞｲﾄﾞスラブ
  Plan(3).Slabs[0].Name = "VS1";
  TVoidSlabLstRec& c = project->Lists->SlabVoidList.back();
  MeshRows(Slab("VS1"), c, PitchRow(D10, 200));
  c.EndTopA = c.EndTopB = c.EndBottomA = c.EndBottomB = "S/4";
  for (TLstBarRow* r : {&c.ShortTie1, &c.ShortTie2, &c.ShortTie3, &c.ShortTie4, &c.LongTie1, &c.LongTie2,
                        &c.LongTie3, &c.LongTie4})
    *r = PitchRow(D10, 450);
  ASSERT_EQ(RunSlabs(), TCalcRunEnd::Completed);

  // S 4.70, L 5.70, a = b = 1.175. Each pair of zones merges over the whole
  // span: Honsu(4.70, 450) = 12 or Honsu(5.70, 450) = 14 ties across, and
  // along at the main bars' 200: L - 2b 18, b 7 - 1, S - 2a 13, a 6; the
  // corner and end zones twice.
  std::vector<std::string> ties;
  for (const std::string& line : BarLines(3))
    if (line.rfind("st巾止", 0) == 0) ties.push_back(line);
  EXPECT_EQ(ties, (std::vector<std::string>{
                      "st巾止 D10 0.15 =0.15*216*1 32.40",
                      "st巾止 D10 0.15 =0.15*144*1 21.60",
                      "st巾止 D10 0.15 =0.15*182*1 27.30",
                      "st巾止 D10 0.15 =0.15*168*1 25.20",
                  }));
}

// Two S1 bays side by side on floor 2, sharing the girder at x 6: D10 at
// 200 across (direction 1), D22 at 200 along (direction 2), pressure welds
// from D19 and a top anchorage 0.10 with bar-count token N1.
TEST_F(SlabBarsRunTest, BarsRunOnOverASharedGirderWithWeldsAndBarCountRecords) {
  const TFszSlabRec right = RightBay(2, "G1", Plan(2).Slabs[0]);
  Plan(2).Slabs.push_back(right);
  TSlabLstRec& s1 = UniformMesh();
  for (TLstBarRow* r : {&s1.LongTop1, &s1.LongTop2, &s1.LongTop3, &s1.LongBottom1, &s1.LongBottom2, &s1.LongBottom3})
    *r = PitchRow(D22, 200);
  TVoidSlabLstRec& c = project->Lists->SlabVoidList[0];
  c.LongTop4 = c.LongBottom4 = PitchRow(D22, 200);
  for (int g = 0; g < 10; ++g) {
    TShiyoSlabRec& spec = project->Spec->Cell(g, 0, 0).S;
    spec.AnchorTopInner = "0.10N1";
    spec.AnchorBottomInner = "0.20";
    spec.WeldFrom = D19;
  }
  ASSERT_EQ(RunSlabs(), TCalcRunEnd::Completed);

  // Each bay S 4.70 by L 5.70. Across, both ends on girders of their own:
  // anchored both sides, no joint under 6 m. Along, one end on the shared
  // girder: 片ア, running on to its centre line (0.15), welded once per
  // bar (Trunc(5.70 / 4.5) * 0.5 + 0.5) without a lap.
  // The left bay's bars along start on the shared girder (its side 1), the
  // right bay's end on it (its side 3).
  EXPECT_EQ(BarLines(2), (std::vector<std::string>{
                             "*モチアミ上筋/両ア D10 0.10+4.70+0.10 =4.90*30*1 147.00",
                             "*モチアミ下筋/両ア D10 0.20+4.70+0.20 =5.10*30*1 153.00",
                             " モチアミ上筋/片ア D22 0.10+5.70+0.15 =5.95*25*1 148.75",
                             " モチアミ下筋/片ア D22 0.20+5.70+0.15 =6.05*25*1 151.25",
                             "*モチアミ上筋/両ア D10 0.10+4.70+0.10 =4.90*30*1 147.00",
                             "*モチアミ下筋/両ア D10 0.20+4.70+0.20 =5.10*30*1 153.00",
                             " モチアミ上筋/片ア D22 0.15+5.70+0.10 =5.95*25*1 148.75",
                             " モチアミ下筋/片ア D22 0.15+5.70+0.20 =6.05*25*1 151.25",
                         }));

  const auto totals = Totals("S-Level2_2.vrn");
  ASSERT_EQ(totals.size(), 1u);
  EXPECT_EQ(totals[0].MemberCount, 2);
  // 600.00 m of each size: D10 at 0.56, D22 at 3.04 kg/m; 4 lines of 25
  // bars with one weld each.
  EXPECT_EQ(totals[0].BarTotal[D10 - 1], "336.00");
  EXPECT_EQ(totals[0].BarTotal[D22 - 1], "1824.00");
  const std::int32_t weld = GasJoint_IndexOf("D22");
  ASSERT_TRUE(weld >= 1 && weld <= kWeldCount);
  EXPECT_EQ(totals[0].WeldTotal[weld - 1], "100.00");

  // N1 of the top anchorage: per bay both ends of the bars across, the
  // anchored end of the bars along.
  const auto honsu = platform::fs::ReadCountedFile<THonsuNumberRec>(
      platform::fs::JoinPath(dir.path(), "S-HonsuNumberData2.vrn"), 100);
  std::vector<std::string> records;
  for (const THonsuNumberRec& r : honsu)
    records.push_back(r.Name.str() + " " + BarNames[r.BarRow].str() + " " + std::to_string(r.BarCount) + " N" +
                      std::to_string(r.TokenNo) + " " + r.LineName.str());
  const std::vector<std::string> perBay = {"S1 D10 30 N1 *モチアミ上筋/両ア", "S1 D10 30 N1 *モチアミ上筋/両ア",
                                           "S1 D22 25 N1  モチアミ上筋/片ア"};
  std::vector<std::string> expected = perBay;
  expected.insert(expected.end(), perBay.begin(), perBay.end());
  EXPECT_EQ(records, expected);
}

}  // namespace
}  // namespace vorn::test
