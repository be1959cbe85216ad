// The bar lines of a plan wall: wall bars, their opening cuts, taper, end
// reinforcement, ties and the opening reinforcement.

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "calc/core/calc_errors.h"
#include "calc/core/calc_drivers.h"
#include "calc/members/girder/girder_driver_install.h"
#include "calc/members/wall/wall_bar_rules.h"
#include "calc/members/wall/wall_bars.h"
#include "calc/members/wall/wall_opening_bars.h"
#include "calc/members/wall/wall_opening_cuts.h"
#include "app/pitch_count.h"
#include "platform/fs/record_stream.h"
#include "wall_bars_fixture.h"

namespace vorn::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// W1 computed by the pass; the routines are then run again on changed input.
class WallBarRulesTest : public WallBarsTest {
 protected:
  // The pass at the end leaves W1 as the wall in hand, and the tests of this class depend on it:
  // they change the work record or the loaded specification and call single line routines without
  // another pass. Opening types have to be added before LoadFloors.
  void SetUp() override {
    WallBarsTest::SetUp();
    Place(2, "AD1", 2);
    AddOpeningType("AW3", 0.9f, 0.5f);  // 0.45 m²
    AddOpeningType("AW4", 1.0f, 0.5f);  // 0.50 m²
    AddOpeningType(*project, "AR1", 0.6f, 0.0f, "15");
    AddOpeningType(*project, "AK2", 1.8f, 2.0f, "02");
    // The third and fourth sizes describe the cut corner: 0.60 of the 1.80 width is shorter by
    // 0.50, which leaves 1.50 of the 2.00 height there.
    project->Openings.back().Sizes[2] = "0.60";
    project->Openings.back().Sizes[3] = "0.50";
    LoadFloors();
    Pass(2);
  }
  TWallWork& W() { return WallWork(); }
  // This is the specification row cached in the workspace, not the project's own. A change here
  // reaches the next routine call directly, whereas WallSpec() changes the project and would need
  // a load.
  TShiyoWRec& Spec(int row = 0) { return SpecCacheOf(*ws).ShiyoRow[row].W; }
  // Only the openings change here. A test whose result depends on the opening case must call
  // WallOpenType_Set itself afterwards.
  void Openings(std::initializer_list<std::pair<const char*, std::int32_t>> list) {
    SetWallOpenings(list);
  }
  // WallOpenType_Set runs again because what the line routines take from the wall's name has to
  // follow the new one.
  void Rename(const char* name) {
    ws->CurMemberName = name;
    WallOpenType_Set();
  }
};

TEST_F(WallBarsTest, DoubleWallWithADoor) {
  // 8.00 x 3.00; D10 @200 on both faces: 41 + 41 vertical, 16 + 16
  // horizontal, merged as their anchorage texts are equal; the door 0.90 x
  // 2.00 at position 2 cuts (6 - 2) x 2 vertical bars with their bottom
  // anchorage and (11 - 2) x 2 horizontal ones.
  Place(2, "AD1", 2);
  LoadFloors();
  Pass(2);
  ASSERT_EQ(ws->CalcLineList.Count(), 1u);
  // The vertical formula reads bottom anchorage, height, top anchorage, laps: 40d of D10 is 0.40,
  // so 0.40 + 3.00 + 0.40 + 0.40 = 4.20. Horizontal bars end in 35d, 0.35 on each side. The token
  // N1 of the top text leaves no trace in the formula.
  EXPECT_THAT(BarLines(Block(0)),
              ElementsAre("縦筋 D10 0.40+3.00+0.40+0.40*1 =4.20*82*1", "縦筋開口控除 D10 -(0.40+2.00) =-2.40*8*1",
                          "横筋 D10 0.35+8.00+0.35+0.40*1 =9.10*32*1", "横筋開口控除 D10 -(0.90) =-0.90*18*1",
                          "AD1/縦補強 D10 2.00+0.40*2 =2.80*2*1", "AD1/横補強 D10 0.90+0.40*2 =1.70*1*1",
                          "AD1/斜補強 D10 0.40*2 =0.80*2*1"));
  EXPECT_EQ(Block(0).BarResult[0].str(), "344.40");
  EXPECT_EQ(Block(0).BarResult[1].str(), "-19.20");
}

TEST_F(WallBarsTest, BarTotalsAndBarCountsThroughTheRun) {
  Place(2, "AD1", 2);
  // Drivers are installed globally, so the test starts from an empty set and empties it again at
  // the end.
  ResetCalcDrivers();
  InstallWallDriver();
  InstallGirderDriver();
  // Metres: the sum of the bar lines' results.
  RunOver(*project, 6, 1);
  long double metres = 0;
  const auto lines = platform::fs::ReadCountedFile<TLevel2Rec>(dir / "W-Level2_2.vrn", 100);
  ASSERT_EQ(lines.size(), 1u);
  // The sum comes to 609.10 m, with the cut lines counted negative; at 0.56 kg/m that is 341.096
  // kg.
  const long double expected = 4.20L * 82 - 2.40L * 8 + 9.10L * 32 - 0.90L * 18 + 2.80L * 2 + 1.70L + 0.80L * 2;
  metres = std::stold(lines[0].BarTotal[0].str());
  EXPECT_NEAR(metres, expected, 1e-9);
  // Kilograms at 0.56 kg/m.
  RunOver(*project, 6, 0);
  const auto kg = platform::fs::ReadCountedFile<TLevel2Rec>(dir / "W-Level2_2.vrn", 100);
  ASSERT_EQ(kg.size(), 1u);
  EXPECT_NEAR(std::stold(kg[0].BarTotal[0].str()), expected * 0.56L, 0.011);
  // The top anchorage's N1 counts the 82 vertical bars.
  const auto counts = platform::fs::ReadCountedFile<THonsuNumberRec>(dir / "W-HonsuNumberData2.vrn", 10);
  // One record is expected although the door cuts vertical bars too: the cut line carries the
  // bottom text, which has no token here, so its 8 bars are not taken off the 82.
  ASSERT_EQ(counts.size(), 1u);
  EXPECT_EQ(counts[0].Name.str(), "W1");
  EXPECT_EQ(counts[0].BarRow, kD10);
  EXPECT_EQ(counts[0].BarCount, 82);
  EXPECT_EQ(counts[0].TokenNo, 1);
  EXPECT_EQ(counts[0].LineName.str(), "縦筋");
  ResetCalcDrivers();
}

TEST(WallRowBars, PitchCountSplitsByFace) {
  const TLstBarRow two{1, 2, 200, 0, 1, {}, 2, 0};
  struct Case {
    float length;
    TRowSplit split;
    std::int32_t c1, c2;
  } cases[] = {{3.0f, TRowSplit::Outer, 8, 8}, {2.8f, TRowSplit::Outer, 8, 7}, {2.8f, TRowSplit::Inner, 7, 8}};
  // Two sizes alternate along the row. 3.00 m at 200 gives 16 bars, 8 of each; 2.80 m gives 15,
  // and the odd bar goes to the first size on the outer face and to the second on the inner one,
  // so that the faces complement each other.
  for (const Case& c : cases) {
    const TRowBars b = WallRow_Bars(two, c.length, c.split);
    EXPECT_EQ(b.Count1, c.c1) << c.length;
    EXPECT_EQ(b.Count2, c.c2) << c.length;
  }
  // Without the pitch mark the 7 is a number of bars, and the length plays no part. In the next
  // line the row holds no size, so even a valid pitch yields nothing.
  EXPECT_EQ(WallRow_Bars(TLstBarRow{1, 0, 7, 0, 0, {}, 1, 0}, 3.0f, TRowSplit::Outer).Count1, 7);
  EXPECT_EQ(WallRow_Bars(TLstBarRow{1, 0, 200, 0, 1, {}, 0, 0}, 3.0f, TRowSplit::Outer).Count1, 0);
}

TEST_F(WallBarRulesTest, EndBarsComeOffThePositionsWithBars) {
  // Six D16 end bars stand where wall bars would be, so the wall bars lose six in all: 82 before,
  // 20 + 19 + 19 + 18 = 76 after.
  W().WallEndIronList = {TFszIronRec{kD16, 0, 6, 0, {}}};
  W().WallBarRows[0] = Pitch(kD10, 200, kD13);   // 21 / 20
  W().WallBarRows[1] = Pitch(kD16, 200, 4);      // 20 / 21 (D19)
  EXPECT_THAT(LinesOf(WallVertBars),
              ElementsAre(testing::HasSubstr("*20*1"), testing::HasSubstr("*19*1"), testing::HasSubstr("*19*1"),
                          testing::HasSubstr("*18*1"), testing::StartsWith("縦筋開口控除"),
                          testing::StartsWith("縦筋開口控除"), testing::StartsWith("縦筋開口控除"),
                          testing::StartsWith("縦筋開口控除")));
  // With one size per face the same six bars come off two lines of 41, three from each, leaving
  // 38. Different sizes keep the two lines from merging.
  W().WallBarRows[0] = Pitch(kD10, 200);
  W().WallBarRows[1] = Pitch(kD13, 200);
  Openings({});
  EXPECT_THAT(LinesOf(WallVertBars), ElementsAre(testing::HasSubstr("*38*1"), testing::HasSubstr("*38*1")));
  // The end bars take their anchorage from their own diameter: 40d of D16 is 0.64, so one bar is
  // 4.92 and six are 29.52. The number stands inside the formula, and the quantity is 1.
  EXPECT_THAT(LinesOf(WallEndBars), ElementsAre("端部補強筋 D16 (0.64+3.00+0.64+0.64*1)*6 =29.52*1"));
  W().WallEndIronList.clear();
  EXPECT_THAT(LinesOf(WallEndBars), IsEmpty());
}

TEST_F(WallBarRulesTest, CountsAnchorageAndLapsByWallAndSpecification) {
  Openings({});
  W().WallBarRows[0] = Count(kD10, 10);
  W().WallBarRows[1] = TLstBarRow{};
  // The flag takes one bar off a row given by number as well: ten become nine.
  W().WallPitchNoPlusOne = 1;
  EXPECT_THAT(LinesOf(WallVertBars), ElementsAre(testing::HasSubstr("*9*1")));
  W().WallPitchNoPlusOne = 0;
  W().WallBarRows[0] = W().WallBarRows[1] = Pitch(kD10, 200);
  // Inner top texts that differ keep the faces apart.
  Spec().Anchor[kWallTopGirderInner] = "45d";
  EXPECT_THAT(LinesOf(WallVertBars), ElementsAre("縦筋 D10 0.40+3.00+0.40+0.40*1 =4.20*41*1",
                                                 "縦筋 D10 0.40+3.00+0.45+0.40*1 =4.25*41*1"));
  // The same at the bottom.
  Spec().Anchor[kWallTopGirderInner] = "40d";
  const auto bottom = Spec().Anchor[kWallBottomGirderInner];
  Spec().Anchor[kWallBottomGirderInner] = "45d";
  EXPECT_THAT(LinesOf(WallVertBars), ElementsAre("縦筋 D10 0.40+3.00+0.40+0.40*1 =4.20*41*1",
                                                 "縦筋 D10 0.45+3.00+0.40+0.40*1 =4.25*41*1"));
  // Both texts go back to their first values; otherwise the faces would still differ and the next
  // case could not expect a single line of 82 bars.
  Spec().Anchor[kWallBottomGirderInner] = bottom;
  Spec().Anchor[kWallTopGirderInner] = "40d+N1";
  Rename("pW1");  // no top anchorage, no floor joint
  EXPECT_THAT(LinesOf(WallVertBars), ElementsAre("縦筋 D10 0.40+3.00+0.00 =3.40*82*1"));
  // A leading lower-case e selects the 50d lap, 0.50 for D10; the names with a capital E keep the
  // ordinary 40d. The case of the letter therefore matters here.
  for (const char* name : {"eW1", "WE1", "E11"}) {
    Rename(name);
    const std::string lap = name[0] == 'e' ? "0.50" : "0.40";
    EXPECT_THAT(LinesOf(WallHorzBars), ElementsAre("横筋 D10 0.35+8.00+0.35+" + lap + "*1 =" +
                                                   (name[0] == 'e' ? "9.20" : "9.10") + "*32*1"))
        << name;
  }
}

TEST_F(WallBarRulesTest, OpeningCasesAndCuts) {
  Openings({{"AW1", 12}});
  WallOpenType_Set();
  EXPECT_EQ(W().WallOpenType, 1);
  // Full width along the top: no anchorage term on its cut lines.
  EXPECT_THAT(LinesOf(WallVertOpeningCuts), ElementsAre("縦筋開口控除 D10 -(2.00) =-2.00*8*1"));
  // A cut shape: the uncut share with the height, the rest with the shorter part.
  Openings({{"AK2", 5}});
  WallOpenType_Set();
  EXPECT_THAT(LinesOf(WallVertOpeningCuts),
              ElementsAre("縦筋開口控除 D10 -(2.00) =-2.00*10*1", "縦筋開口控除 D10 -(1.50) =-1.50*6*1"));
  // Full height at both ends: every horizontal line ends in 横筋端部.
  Openings({{"AW1", 13}, {"AW1", 15}});
  WallOpenType_Set();
  EXPECT_EQ(W().EndOpeningsBoth, 99);
  // Both ends now take the 10d text, 0.10, in place of 0.35: 0.10 + 8.00 + 0.10 + 0.40 = 8.60.
  EXPECT_THAT(LinesOf(WallHorzBars),
              ElementsAre("横筋 D10 0.10+8.00+0.10+0.40*1 =8.60*32*1", testing::StartsWith("横筋開口控除"),
                          testing::StartsWith("横筋開口控除")));
  // All 11 positions of the 2.00 height count on each face, 22 in all; the door in
  // DoubleWallWithADoor lost two per face. The 0.00 is the anchorage term, written on opposite
  // sides for the two openings.
  EXPECT_THAT(LinesOf(WallHorzOpeningCuts), ElementsAre("横筋開口控除 D10 -(0.00+0.90) =-0.90*22*1",
                                                        "横筋開口控除 D10 -(0.90+0.00) =-0.90*22*1"));
}

TEST_F(WallBarRulesTest, TokensOfCutLinesCountTheCutBarsNegative) {
  Spec().Anchor[kWallBottomGirderOuter] = Spec().Anchor[kWallBottomGirderInner] = "40d+N2";
  Openings({{"AD1", 2}});
  // The list is emptied first so that the single entry checked below can only come from this call
  // and not from the pass in SetUp.
  ws->HonsuList.Free();
  EXPECT_THAT(LinesOf(WallVertOpeningCuts), ElementsAre("縦筋開口控除 D10 -(0.40+2.00) =-2.40*8*1"));
  ASSERT_EQ(ws->HonsuList.Count(), 1u);
  EXPECT_EQ(ws->HonsuList[0].BarCount, -8);
  EXPECT_EQ(ws->HonsuList[0].TokenNo, 2);
  EXPECT_EQ(ws->HonsuList[0].LineName.str(), "縦筋開口控除");
}

TEST_F(WallBarRulesTest, TiesLessTheOpeningsShare) {
  W().WallBarRows[4] = Count(kD10, 10);
  Openings({{"AW3", 5}});
  // AW3 with 0.45 m² is too small to be deducted by itself; IsOpenLackMinus forces it. AW4 shows
  // that 0.50 m² is already deducted without the flag. The share is opening area over wall area,
  // 8.00 x 3.00 = 24.00: 1.50 * 0.50 / 24.00 = 0.03, leaving 1.47.
  EXPECT_THAT(LinesOf(WallTieBars), ElementsAre("巾止筋 D10 0.150*10 =1.50*1"));
  ws->IsOpenLackMinus = 1;
  EXPECT_THAT(LinesOf(WallTieBars), ElementsAre("巾止筋 D10 0.150*10-1.50*0.45/24.00 =1.47*1"));
  ws->IsOpenLackMinus = 0;
  Openings({{"AW4", 5}});
  EXPECT_THAT(LinesOf(WallTieBars), ElementsAre("巾止筋 D10 0.150*10-1.50*0.50/24.00 =1.47*1"));
}

TEST_F(WallBarRulesTest, LinesPastTheBlockStopNamingTheWall) {
  // A single door already adds five lines to the two of the wall bars, so forty must run past the
  // fixed number of lines in a block. The stop has to name the wall for the user to find it.
  std::vector<TWallOpeningEntry> many(40);
  for (TWallOpeningEntry& e : many) e.Name = "AD1", e.Position = 2;
  W().WallOpeningList = many;
  try {
    LinesOf(WallBars_Calc);
    FAIL() << "no stop";
  } catch (const TCalcError& e) {
    EXPECT_NE(std::string(e.what()).find("W1"), std::string::npos);
  }
}

TEST_F(WallBarRulesTest, OpeningBarsByPosition) {
  struct Case {
    std::int32_t pos, vert, horz, diag;
  } cases[] = {{5, 2, 2, 4}, {1, 1, 1, 1}, {11, 0, 2, 0}};
  // The position decides how many sides and corners need bars: all of them at 5, one of each at 1,
  // and only horizontal bars at 11.
  for (const Case& c : cases) {
    Openings({{"AD1", c.pos}});
    const auto count = [](std::vector<std::string> lines) {
      // The count follows the last equals sign and a length of four characters: in "=2.80*2*1" six
      // characters are skipped and stoi stops at the next asterisk. Lengths of 10 m or more would
      // break this.
      return lines.empty() ? 0 : std::stoi(lines[0].substr(lines[0].rfind('=') + 6));
    };
    EXPECT_EQ(count(LinesOf(OpeningVertBars)), c.vert) << c.pos;
    EXPECT_EQ(count(LinesOf(OpeningHorzBars)), c.horz) << c.pos;
    EXPECT_EQ(count(LinesOf(OpeningDiagBars)), c.diag) << c.pos;
  }
  // The wall's height with the outer anchorage and one floor joint.
  Openings({{"AD1", 2}});
  W().OpenVertFullHeight = 1;
  EXPECT_THAT(LinesOf(OpeningVertBars), ElementsAre("AD1/縦補強 D10 0.40+3.00+0.40+0.40*1 =4.20*2*1"));
  W().WallNoFloorJoint = 1;
  EXPECT_THAT(LinesOf(OpeningVertBars), ElementsAre("AD1/縦補強 D10 0.40+3.00+0.40 =3.80*2*1"));
  // Left set, these flags would give the round opening below the wall's height instead of its own
  // size.
  W().OpenVertFullHeight = W().WallNoFloorJoint = 0;
  // A round opening takes twice its size.
  Openings({{"AR1", 5}});
  EXPECT_THAT(LinesOf(OpeningVertBars), ElementsAre("AR1/縦補強 D10 1.20+0.40*2 =2.00*2*1"));
  EXPECT_THAT(LinesOf(OpeningHorzBars), ElementsAre("AR1/横補強 D10 1.20+0.40*2 =2.00*2*1"));
}

TEST_F(WallBarRulesTest, UBarsBySpecification) {
  // An asterisk takes size and pitch from the wall's own bars, here D10 and D13 alternating at
  // 200. Only the length is given, 30d: 0.30 and 0.39.
  Spec(9).UBarVertDia = "*";
  Spec(9).UBarVertPitch = "*";
  Spec(9).UBarVertLength = "30d";
  W().WallBarRows[0] = Pitch(kD10, 200, kD13);
  W().UBarOpenModes = "11111";
  W().UBarMode = 0;
  Openings({{"AD1", 5}});
  const std::vector<std::string> lines = LinesOf(OpeningUBars);
  std::int32_t sides = 0;
  // Bars are counted side by side, each side rounded by itself, and only the sum is split between
  // the sizes, the odd bar going to the first. Counting over the total length would give another
  // number.
  for (int k = 0; k < 4; ++k)
    if (W().UBarSideLengths[k] > 0) sides += Honsu_ByPitch(W().UBarSideLengths[k], 200);
  ASSERT_GT(sides, 0);
  EXPECT_THAT(lines, ElementsAre("AD1/縦辺コ型補強 D10 0.30 =0.30*" + std::to_string(sides - sides / 2) + "*1",
                                 "AD1/縦辺コ型補強 D13 0.39 =0.39*" + std::to_string(sides / 2) + "*1"));
  W().WallLayout = 1;
  // Mode 1 gives bars to double-layout walls only, so a layout of 1 leaves none. The layout then
  // returns to 2, so that the empty result of mode 2 comes from the mode alone.
  W().UBarMode = 1;  // ダブル配筋の壁
  EXPECT_THAT(LinesOf(OpeningUBars), IsEmpty());
  W().WallLayout = 2;
  W().UBarMode = 2;  // とらない
  EXPECT_THAT(LinesOf(OpeningUBars), IsEmpty());
  // A size text with W only with the fifth item checked.
  W().UBarMode = 0;
  Openings({{"W*0.5", 5}});
  W().UBarOpenModes = "11110";
  EXPECT_THAT(LinesOf(OpeningUBars), IsEmpty());
  // With only the fifth item on, the W size still gets its lines, so that item alone governs such
  // sizes.
  W().UBarOpenModes = "00001";
  EXPECT_THAT(LinesOf(OpeningUBars), testing::SizeIs(2));
}

}  // namespace
}  // namespace vorn::test
