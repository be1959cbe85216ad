// Slab bars cut by openings, spacer ties, and the shoulder, spacer and
// opening lines.

#include <string>
#include <vector>

#include "app/number_format.h"
#include "calc/core/calc_dialog.h"
#include "../recording_dialogs.h"
#include "slab_bars_fixture.h"

namespace vorn::test {
namespace {

class SlabOpeningBarsTest : public SlabBarsTest {
 protected:
  DecliningDialog dialog;
  void SetUp() override {
    SlabBarsTest::SetUp();
    SetCalcDialog(&dialog);
  }
  void TearDown() override {
    SetCalcDialog(nullptr);
    SlabBarsTest::TearDown();
  }
  // Plan opening k of the slab in hand.
  void PlanOpening(int k, const char* size, std::int32_t code, std::int32_t multiplier = 1) {
    TFszSlabRec& r = kSlabSide.Regions(*ws, 2)[0];
    r.OpenCount = std::max(r.OpenCount, k + 1);
    r.OpenName[k] = size;
    r.OpenPos[k] = code;
    r.OpenMulti[k] = multiplier;
  }
  static void ListOpening(int k, float x, float y, const char* position, bool bars = true) {
    TSlabWork& w = SlabWork();
    w.ListOpenX[k] = x;
    w.ListOpenY[k] = y;
    w.ListOpenPos[k] = position;
    w.ListOpenBarDeduct[k] = bars;
  }
  // Direction 1 not a uniform mesh: every row D10 at 200 but the bottom
  // end-strip middle part.
  static void StripRows() {
    AllRows(PitchRow(D10, 200));
    SlabWork().VoidBarRows[2] = PitchRow(D10, 250);
  }
  static std::string Cut(const TSlabOpenCut& c) {
    return std::to_string(c.Size) + ":" + std::to_string(c.Count) + "x" + Num_Str2(c.Length);
  }
};

TEST_F(SlabOpeningBarsTest, AUniformMeshIsCutByEveryDeductedOpening) {
  SetUpSlab();
  AllRows(PitchRow(D10, 200));
  for (int i = 7; i <= 12; ++i) SlabWork().SlabBarRows[i] = PitchRow(D10, 200);
  SlabWork().VoidBarRows[3] = SlabWork().VoidBarRows[4] = PitchRow(D10, 200);
  PlanOpening(0, "1.2*0.8", 5);
  SlabBarCounts(kSlabSide, 1);
  EXPECT_EQ(Cut(Tables().PlanOpenCutTop[0]), "1:5x0.80");  // 7 bars over 1.2 less the two at its edges
  EXPECT_EQ(Cut(Tables().PlanOpenCutBot[0]), "1:5x0.80");
  SlabBarCounts(kSlabSide, 2);
  EXPECT_EQ(Cut(Tables().PlanOpenCutTop[0]), "1:3x1.20");

  // A small opening only when small ones are deducted too.
  PlanOpening(0, "0.6*0.6", 5);
  SlabBarCounts(kSlabSide, 1);
  EXPECT_EQ(Tables().PlanOpenCutTop[0].Count, 0);
  ws->IsOpenLackMinus = 1;
  SlabBarCounts(kSlabSide, 1);
  EXPECT_EQ(Cut(Tables().PlanOpenCutTop[0]), "1:2x0.60");
  ws->IsOpenLackMinus = 0;

  // A size beginning with S has its factors exchanged.
  ws->SlabShortSide = 4.5f;
  PlanOpening(0, "S*1.0", 5);
  SlabBarCounts(kSlabSide, 1);
  EXPECT_EQ(Cut(Tables().PlanOpenCutTop[0]), "1:4x4.50");

  // A size without "*" is the second factor; the first is 0.
  ws->SlabShortSide = 3.6f;
  PlanOpening(0, "1.5", 5);
  SlabBarCounts(kSlabSide, 2);
  EXPECT_EQ(Cut(Tables().PlanOpenCutTop[0]), "1:7x0.00");

  // A factor of the replaced text beyond 12 characters keeps its digits:
  // "0.12345*10.555" is read whole.
  ws->SlabLongSide = 10.555f;
  ws->IsOpenLackMinus = 1;
  PlanOpening(0, "0.12345*L", 5);
  SlabBarCounts(kSlabSide, 1);
  EXPECT_EQ(Cut(Tables().PlanOpenCutTop[0]), "1:0x10.56");
  ws->IsOpenLackMinus = 0;

  // List openings cut the mesh with their "鉄控除" set and a size.
  PlanOpening(0, "0.1*0.1", 5);
  ListOpening(0, 1.0f, 0.5f, "C");
  ListOpening(1, 1.0f, 0.5f, "C", false);
  ListOpening(2, 0.0f, 0.5f, "C");
  SlabBarCounts(kSlabSide, 1);
  EXPECT_EQ(Cut(Tables().ListOpenCutTop[0]), "1:4x0.50");
  EXPECT_EQ(Tables().ListOpenCutTop[2].Count, 0);
  EXPECT_EQ(Tables().ListOpenCutTop[4].Count, 0);
}

TEST_F(SlabOpeningBarsTest, APlanOpeningCutsTheRowsItsPositionCodeSelects) {
  const struct {
    const char* what;
    std::int32_t code, multiplier;
    std::vector<std::string> top;  // groups 0, 1, 2 of the first size
  } cases[] = {
      // Across the centre strip: its end parts twice (both ends), the middle part once.
      {"code 14", 14, 2, {"1:20x0.90", "1:10x1.80", "0:0x0.00"}},
      // Over the centre strip's width: its end parts with every bar, the end
      // strips' end parts doubled over their width 0.90.
      {"code 10", 10, 1, {"1:22x0.80", "1:8x0.80", "0:0x0.00"}},
      {"code 5", 5, 1, {"1:5x0.80", "0:0x0.00", "0:0x0.00"}},
  };
  for (const auto& c : cases) {
    SetUpSlab();
    StripRows();
    PlanOpening(0, "1.2*0.8", c.code, c.multiplier);
    SlabBarCounts(kSlabSide, 1);
    ASSERT_EQ(SlabWork().SlabBarFlags[0], 0);
    std::vector<std::string> top;
    for (int i = 0; i < 3; ++i) top.push_back(Cut(Tables().PlanOpenCutTop[i]));
    EXPECT_EQ(top, c.top) << c.what;
  }
}

TEST_F(SlabOpeningBarsTest, AListOpeningCutsTheRowOfItsLetterInEachDirection) {
  SetUpSlab();
  StripRows();
  for (int i = 7; i <= 12; ++i) SlabWork().SlabBarRows[i] = PitchRow(D10, 200);
  SlabWork().VoidBarRows[3] = PitchRow(D13, 200);  // long top end-strip middle part
  SlabWork().VoidBarRows[4] = PitchRow(D10, 200);
  ListOpening(0, 1.0f, 0.5f, "B");
  ListOpening(1, 1.0f, 0.5f, "A");
  SlabBarCounts(kSlabSide, 1);
  EXPECT_EQ(Cut(Tables().ListOpenCutTop[0]), "1:4x0.50");  // centre middle part
  EXPECT_EQ(Cut(Tables().ListOpenCutTop[2]), "1:4x0.50");  // centre end part
  SlabBarCounts(kSlabSide, 2);
  EXPECT_EQ(Cut(Tables().ListOpenCutTop[0]), "1:2x1.00");
  EXPECT_EQ(Cut(Tables().ListOpenCutTop[2]), "2:2x1.00");  // "A": the end strips' middle part
}

TEST_F(SlabOpeningBarsTest, AnOpeningWhoseSizeIsNoNumbersIsToldOnceAndCutsNothing) {
  SetUpSlab();
  AllRows(PitchRow(D10, 200));
  PlanOpening(0, "L/2*S", 5);
  SlabBarCounts(kSlabSide, 1);
  SlabBarCounts(kSlabSide, 2);
  EXPECT_EQ(Tables().PlanOpenCutTop[0].Count, 0);
  ASSERT_EQ(dialog.told.size(), 1u);
  EXPECT_NE(dialog.told[0].find("L/2*S"), std::string::npos);
  EXPECT_NE(dialog.told[0].find("S1"), std::string::npos);
}

TEST_F(SlabOpeningBarsTest, SpacerTiesByZone) {
  const struct {
    const char* what;
    std::vector<TLstBarRow> ties;  // entries 0.. in order
    std::int32_t centrePitch2;     // pitch of the short centre middle-part row
    bool voidSlab;
    std::vector<std::int32_t> counts;  // first-size count of entries 0..7
  } cases[] = {
      {"four equal", {PitchRow(D10, 450), PitchRow(D10, 450), PitchRow(D10, 450), PitchRow(D10, 450)}, 200, false,
       {165, 0, 0, 0, 0, 0, 0, 0}},
      {"centre pair over the whole S", {PitchRow(D10, 450), PitchRow(D10, 450), CountRow(D10, 3)}, 200, false,
       {110, 0, 12, 0, 0, 0, 0, 0}},
      {"centre pair apart", {PitchRow(D10, 450), PitchRow(D10, 450), CountRow(D10, 3)}, 250, false,
       {80, 40, 12, 0, 0, 0, 0, 0}},
      {"long zones only in a void slab", {TLstBarRow{}, TLstBarRow{}, TLstBarRow{}, TLstBarRow{}, TLstBarRow{},
                                          PitchRow(D10, 450)}, 200, true, {0, 0, 0, 0, 0, 104, 0, 0}},
      {"not without it", {TLstBarRow{}, TLstBarRow{}, TLstBarRow{}, TLstBarRow{}, TLstBarRow{},
                          PitchRow(D10, 450)}, 200, false, {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SetUpSlab();
    ws->SlabShortSide = 4.5f;  // a = b = S/4 = 1.125
    TSlabWork& w = SlabWork();
    AllRows(PitchRow(D10, 200));
    w.SlabBarRows[2] = PitchRow(D10, c.centrePitch2);
    for (int i = 7; i <= 9; ++i) w.SlabBarRows[i] = PitchRow(D10, 200);
    w.VoidFlag = c.voidSlab;
    for (std::size_t e = 0; e < c.ties.size(); ++e) w.VoidBarRows[5 + e] = c.ties[e];
    SlabBarCounts(kSlabSide, 1);
    std::vector<std::int32_t> counts;
    for (int e = 0; e < 8; ++e) counts.push_back(Tables().SpacerBarCount[2 * e]);
    EXPECT_EQ(counts, c.counts) << c.what;
    SlabBarCounts(kSlabSide, 2);
    for (int k = 0; k < kSlabSpacerSlots; ++k) EXPECT_EQ(Tables().SpacerBarCount[k], 0) << c.what;
  }
}

TEST_F(SlabBarLinesTest, ShoulderSpacerAndOpeningLinesCloseEachDirection) {
  SetUpLines();
  ws->MemberThickness = 0.20f;
  TSlabBarTables& t = Tables();
  t.TopBarSize[12] = D13, t.TopBarCount[12] = 2;
  t.TopBarSize[13] = D16, t.TopBarCount[13] = 1;
  t.SpacerBarSize[0] = D10, t.SpacerBarCount[0] = 7;
  TFszSlabRec& r = kSlabSide.Regions(*ws, 2)[0];
  r.OpenName[0] = "1.5*l";
  r.OpenPos[0] = 12;
  t.PlanOpenCutTop[0] = {D10, 3, 1.2f};
  t.PlanOpenCutBot[3] = {D13, 2, 0.5f};  // second size, group 0
  TSlabWork& w = SlabWork();
  w.ListOpenX[0] = 1.0f, w.ListOpenY[0] = 0.5f, w.ListOpenPos[0] = "A";
  w.ListOpenX[1] = 12.5f, w.ListOpenY[1] = 1.0f, w.ListOpenPos[1] = "B";
  t.ListOpenCutTop[0] = t.ListOpenCutBot[0] = {D10, 4, 0.5f};
  t.ListOpenCutTop[2] = {D10, 1, 1.0f};
  SlabBarLines(kSlabSide, 1);
  std::vector<std::string> lines;
  for (const Line& l : Lines()) lines.push_back(l.name + " " + l.size + " " + l.formula + " " + l.qty + " " + l.result);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "*肩筋/両ア D13 0.22+3.60+0.22 =4.04*2*1 8.08",
                       "*肩筋/両ア D16 0.22+3.60+0.22 =4.04*1*1 4.04",
                       "st巾止 D10 0.20 =0.20*7*1 1.40",
                       "開口/1.5*L(C)上 D10 -1.20 =-1.20*3*1 -3.60",
                       "開口/1.5*L(C)下 D13 -0.50 =-0.50*2*1 -1.00",
                       "開口/1.000*0.500A上 D10 -0.50 =-0.50*4*1 -2.00",
                       "開口/12.500*1.000B上 D10 -1.00 =-1.00*1*1 -1.00",
                       "開口/1.000*0.500A下 D10 -0.50 =-0.50*4*1 -2.00",
                   }));
}

TEST_F(SlabBarLinesTest, AnOpeningsNameIsUpperCasedInItsSingleByteLettersOnly) {
  SetUpLines();
  TFszSlabRec& r = kSlabSide.Regions(*ws, 2)[0];
  // ヂ is 0x83 0x61: its trail byte reads as "a" but is no letter.
  r.OpenName[0] = "\x83\x61x*l";
  r.OpenPos[0] = 1;
  Tables().PlanOpenCutTop[0] = {D10, 3, 1.2f};
  SlabBarLines(kSlabSide, 1);
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(Lines()[0].name, "開口/\x83\x61X*L(1)上");
}

}  // namespace
}  // namespace vorn::test
