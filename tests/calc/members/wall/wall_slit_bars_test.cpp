// Structural slits of a plan wall: dowels and reinforcing bars by the slit
// specification, the anchorage taken off the cut wall bars, and the slit
// length and detail files.

#include <cstring>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "calc/core/calc_drivers.h"
#include "calc/core/calc_errors.h"
#include "calc/members/wall/wall_bar_rules.h"
#include "composite/rule_files.h"
#include "platform/fs/record_stream.h"
#include "wall_bars_fixture.h"

namespace vorn::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class WallSlitBarsTest : public WallBarsTest {
 protected:
  void SetUp() override {
    WallBarsTest::SetUp();
    project->Slits[2].clear();
  }
  // A slit on W1 (line 0, first segment 0 of floor 2).
  TRegSlitRec& Slit(std::int32_t position, const char* length, const char* type = "完全スリット",
                    std::int32_t pattern = 0) {
    TRegSlitRec s{};
    s.SlitBarPattern = pattern;
    s.SlitTypeName = type;
    s.SlitWallName = "W1";
    s.SlitLineIndex = 0;
    s.SlitFirstSegment = 0;
    s.SlitFloor = 2;
    s.SlitPosition = position;
    s.SlitLengthText = length;
    project->Slits[2].push_back(s);
    return project->Slits[2].back();
  }
  void Single() {
    TWallLstRec& w = WallList("W1");
    w.Layers = 1;
    w.VertInner = w.HorzInner = TLstBarRow{};
  }
  // Every specification: dowels D13 @400 of "25d+25d", no bars A or B.
  static void Specs() {
    for (int i = 0; i < kSlitShiyoCount; ++i) {
      SlitShiyo[i].Dowel = Pitch(kD13, 400);
      SlitShiyo[i].DowelFormula = "25d+25d";
      SlitShiyo[i].BarA = SlitShiyo[i].BarB = TLstBarRow{};
    }
  }
  // The pass over floor 2 with the specifications set by `specs`; the slit
  // lines of W1.
  template <typename F>
  std::vector<std::string> SlitLines(F specs) {
    LoadFloors();
    Specs();
    specs();
    Pass(2);
    std::vector<std::string> out;
    for (const std::string& l : BarLines(Block(0)))
      if (l.rfind("ｽﾘｯﾄ", 0) == 0) out.push_back(l);
    return out;
  }
  std::vector<std::string> SlitLines() {
    return SlitLines([] {});
  }
};

TEST_F(WallSlitBarsTest, VerticalSlitOfASingleWall) {
  Single();
  Slit(0, "H");
  // S1V: dowels over H = 3.00 at 400 (9), the horizontal bars lose their
  // anchorage into the column at the start.
  EXPECT_THAT(SlitLines([] { SlitShiyo[FindSlitShiyo("S1V")].BarA = Count(kD16, 2); }),
              ElementsAre("ｽﾘｯﾄ縦/差し筋 D13 25d+25d =0.65*9*1", "ｽﾘｯﾄ縦/補強筋A D16 3.000 =3.00*2*1",
                          "ｽﾘｯﾄ/横筋控除 D10 -0.35 =-0.35*16*1"));
}

TEST_F(WallSlitBarsTest, DeductionTokensGoUnderTheSlitName) {
  Single();
  WallSpec().Anchor[kWallColumnOuter] = "35d+N3";
  Slit(0, "H");
  SlitLines();
  std::vector<std::pair<std::string, std::int32_t>> counts;
  for (const THonsuNumberRec& r : platform::fs::ReadCountedFile<THonsuNumberRec>(dir / "W-HonsuNumberData2.vrn", 10))
    counts.emplace_back(r.Name.str(), r.BarCount);
  // The vertical bars' N1, the horizontal bars' N3 at both ends, then the
  // bars the slit cuts.
  using C = std::pair<std::string, std::int32_t>;
  EXPECT_THAT(counts, ElementsAre(C{"W1", 41}, C{"W1", 16}, C{"W1", 16}, C{"W1slit", -16}));
}

TEST_F(WallSlitBarsTest, DowelCountsBySpecification) {
  struct Case {
    int layers;
    std::uint8_t sashi;
    std::int32_t doubled;
    const char* count;
  } cases[] = {{1, 0, 0, "*9*1"},   {1, 1, 0, "*8*1"},   {2, 0, 1, "*18*1"},
               {2, 1, 1, "*16*1"}, {2, 0, 0, "*9*1"},   {1, 0, 1, "*9*1"}};  // a single wall never doubles
  for (const Case& c : cases) {
    WallList("W1").Layers = c.layers;
    project->Slits[2].clear();
    Slit(0, "3.0");
    const std::vector<std::string> lines = SlitLines([&] {
      const int i = FindSlitShiyo(c.layers == 1 ? "S1V" : "D1V");
      SashiOption[i] = c.sashi;
      SlitShiyo[i].DowelLayers = c.doubled;
    });
    ASSERT_FALSE(lines.empty());
    EXPECT_THAT(lines[0], testing::EndsWith(c.count)) << c.layers << int(c.sashi);
  }
}

// Bars A and B count by the wall's row rule: the number of values entered
// (k) decides the split, not the number of sizes; k = 0 gives no bars, by
// pitch too. Through a run of 場所別 壁 on floor 2: a vertical slit of
// H = 3.00 m, n = Honsu_ByPitch(3.00, 200) = 3000 / 200 + 1 = 16.
TEST_F(WallSlitBarsTest, SlitBarsSplitByTheNumberOfValuesEntered) {
  struct Case {
    const char* name;
    TLstBarRow wallHorz;  // 横筋(外側) of W1
    TLstBarRow barB;
    std::uint8_t samePitch;
    std::vector<std::string> lines;
  } cases[] = {
      // k = 2 from the wall row, a group of one size: size 1 gets 16 - 16 div 2,
      // size 2 (no size index) makes no line.
      {"wall k=2, one size", Pitch(kD10, 200, kD13), Count(kD16, 1), 1, {"ｽﾘｯﾄ縦/補強筋B D16 3.000 =3.00*8*1"}},
      // k = 1 from the wall row, a group of two sizes: size 1 gets all 16.
      {"wall k=1, two sizes", Pitch(kD10, 200), Count(kD16, 1, kD13, 1), 1, {"ｽﾘｯﾄ縦/補強筋B D16 3.000 =3.00*16*1"}},
      // k = 2 both: 16 div 2 = 8 to size 2, the rest to size 1.
      {"wall k=2, two sizes", Pitch(kD10, 200, kD13), Count(kD16, 1, kD13, 1), 1,
       {"ｽﾘｯﾄ縦/補強筋B D16 3.000 =3.00*8*1", "ｽﾘｯﾄ縦/補強筋B D13 3.000 =3.00*8*1"}},
      // Its own pitch with no value entered: no bars.
      {"own pitch k=0", Pitch(kD10, 200), TLstBarRow{kD16, 0, 200, 0, 1, {}, 0, 0}, 0, {}},
      // Its own pitch of two sizes: 16 div 2 = 8 to size 2, 8 to size 1.
      {"own pitch k=2", Pitch(kD10, 200), Pitch(kD16, 200, kD13), 0,
       {"ｽﾘｯﾄ縦/補強筋B D16 3.000 =3.00*8*1", "ｽﾘｯﾄ縦/補強筋B D13 3.000 =3.00*8*1"}},
      // Two equal sizes by count: size 1 carries both counts (2 + 1).
      {"equal sizes", Pitch(kD10, 200), Count(kD16, 2, kD16, 1), 0, {"ｽﾘｯﾄ縦/補強筋B D16 3.000 =3.00*3*1"}},
  };
  Single();
  Slit(0, "H");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WallList("W1").HorzOuter = c.wallHorz;
    ResetRuleGlobals();  // the eight specifications with their codes
    Specs();
    TSlitShiyoRec& spec = SlitShiyo[FindSlitShiyo("S1V")];
    spec.BarB = c.barB;
    spec.BarBFormula = "L";
    spec.BarBSamePitch = c.samePitch;
    SaveRuleFiles(dir.path());
    ResetCalcDrivers();
    InstallWallDriver();
    RunOver(*project, 6, 0, 3, 1);  // 場所別 壁, floor 2
    ASSERT_EQ(ws->CalcLineList.Count(), 1u);  // the run's last pass: the walls of floor 2
    std::vector<std::string> b;
    for (const std::string& l : BarLines(Block(0)))
      if (l.rfind("ｽﾘｯﾄ縦/補強筋B", 0) == 0) b.push_back(l);
    EXPECT_EQ(b, c.lines);
  }
  ResetCalcDrivers();
}

TEST_F(WallSlitBarsTest, DeductionsByPositionAndAnchorage) {
  // Anchorage choice 1 of a double wall: the outer row only.
  Slit(1, "W");
  EXPECT_THAT(SlitLines([] { SlitShiyo[FindSlitShiyo("D1H")].Anchor = 1; }),
              ElementsAre(testing::StartsWith("ｽﾘｯﾄ横/差し筋"), "ｽﾘｯﾄ/縦筋控除 D10 -0.40 =-0.40*41*1"));
  // Choice 0: both rows, equal sizes taken together.
  EXPECT_THAT(SlitLines(), ElementsAre(testing::StartsWith("ｽﾘｯﾄ横/差し筋"), "ｽﾘｯﾄ/縦筋控除 D10 -0.40 =-0.40*82*1"));
  // Within the wall: no deduction; along the top of a wall without top
  // anchorage: none either.
  project->Slits[2].clear();
  Slit(5, "W");
  Slit(3, "W");
  Place(2, "AW1", 12);
  EXPECT_THAT(SlitLines(),
              ElementsAre(testing::StartsWith("ｽﾘｯﾄ横/差し筋"), testing::StartsWith("ｽﾘｯﾄ横/差し筋")));
}

// Slits within the wall (positions 4 to 7) cut no wall bars: dowels and
// bars only.
TEST_F(WallSlitBarsTest, SlitsWithinTheWallHaveNoDeduction) {
  for (std::int32_t position : {4, 5, 6, 7}) {
    project->Slits[2].clear();
    Slit(position, "1.0");
    const std::vector<std::string> lines = SlitLines([] {
      for (int i = 0; i < kSlitShiyoCount; ++i) SlitShiyo[i].BarA = Count(kD16, 2);
    });
    ASSERT_EQ(lines.size(), 2u) << position;
    EXPECT_THAT(lines[0], testing::HasSubstr("/差し筋 D13")) << position;
    EXPECT_THAT(lines[1], testing::HasSubstr("/補強筋A D16")) << position;
  }
}

TEST_F(WallSlitBarsTest, LengthAndDetailFiles) {
  Slit(1, "W");
  Slit(3, "W");
  Slit(5, "2.5", "部分スリット");
  SlitLines();
  TWallSlitLengthRec recs[3]{};
  const char* types[3] = {"完全スリット", "完全スリット", "部分スリット"};
  const float lengths[3] = {8.0f, 8.0f, 2.5f};
  std::string expected = Int(3);
  for (int i = 0; i < 3; ++i) {
    recs[i].SlitType = types[i];
    recs[i].Name = "W1";
    recs[i].Length = lengths[i];
    recs[i].Type = 1;
    expected.append(reinterpret_cast<const char*>(&recs[i]), sizeof recs[i]);
  }
  EXPECT_EQ(File("WallSlitLength2.vrn"), expected);
  TWallSlitLengthTmpRec detail{};
  detail.Memo = Block(0).Heading.view();
  detail.Name = "W1";
  detail.HorzTypes[0] = "完全スリット";
  detail.HorzTypes[1] = "部分スリット";
  detail.HorzLengths[0] = 16.0f;
  detail.HorzLengths[1] = 2.5f;
  detail.DowelRows[0] = kD13;
  detail.DowelCounts[0] = 21 + 21 + 8;
  const std::string tmp = Int(1) + std::string(reinterpret_cast<const char*>(&detail), sizeof detail);
  EXPECT_EQ(File("WallSlitLengthtmp2.vrn"), tmp);
  // The same through the run, the specifications read from the project.
  Specs();
  SaveRuleFiles(dir.path());
  ResetCalcDrivers();
  InstallWallDriver();
  RunOver(*project, 6);
  EXPECT_EQ(File("WallSlitLength2.vrn"), expected);
  EXPECT_EQ(File("WallSlitLengthtmp2.vrn"), tmp);
  ResetCalcDrivers();
}

TEST_F(WallSlitBarsTest, DetailSlotsAndUnmatchedSlits) {
  for (int k = 0; k < 11; ++k) Slit(4, "1.0", ("種類" + std::to_string(k)).c_str());
  Slit(4, "1.0", "種類0");
  Slit(4, "1.0", "", 5);  // a pattern no specification has
  const std::vector<std::string> lines = SlitLines();
  EXPECT_EQ(lines.size(), 12u);  // one dowel line per matched slit
  const TWallSlitLengthTmpRec& d = WallWork().SlitDetailBuf;
  EXPECT_EQ(d.VertTypes[0].str(), "種類0");
  EXPECT_EQ(d.VertLengths[0], 2.0f);
  EXPECT_EQ(d.VertTypes[9].str(), "種類9");
  const auto records = platform::fs::ReadCountedFile<TWallSlitLengthRec>(dir / "WallSlitLength2.vrn", 20);
  ASSERT_EQ(records.size(), 13u);
  EXPECT_EQ(records[12].Type, 2);
  EXPECT_EQ(records[12].Length, 1.0f);
}

TEST_F(WallSlitBarsTest, MoreSlitsThanAWallHoldsStopTheRun) {
  for (int k = 0; k < 101; ++k) Slit(4, "1.0");
  LoadFloors();
  try {
    Pass(2);
    FAIL() << "no stop";
  } catch (const TCalcError& e) {
    EXPECT_NE(std::string(e.what()).find("W1"), std::string::npos);
  }
}

}  // namespace
}  // namespace vorn::test
