// The bar lines of openings entered in bulk: the wall bars and ties the
// opening cuts, and the record's own reinforcement.

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "calc/core/calc_drivers.h"
#include "openings/easy_tategu.h"
#include "platform/fs/record_stream.h"
#include "wall_bars_fixture.h"

namespace vorn::test {
namespace {

using ::testing::ElementsAre;

// Bulk openings are read from a file of their own and appear as member lines after the wall's. W1
// is cut down to a single outer vertical row without opening bars, so that a line in the result
// can be traced to the record under test.
class WallBulkBarsTest : public WallBarsTest {
 protected:
  void SetUp() override {
    WallBarsTest::SetUp();
    AddOpeningType("AB1", 1.8f, 2.0f);
    AddOpeningType(*project, "AR1", 0.6f, 0.0f, "15");
    TWallLstRec& w = WallList("W1");
    w.VertOuter = Pitch(kD10, 200);
    w.VertInner = w.HorzOuter = w.HorzInner = TLstBarRow{};
    w.OpenVert = w.OpenHorz = w.OpenDiag = TLstBarRow{};
  }
  static TEasyTateguRec Record(const char* opening, const char* position, const char* lengthType = "1") {
    // The record starts zeroed: bar sets left alone give no lines, and nothing is deducted unless
    // the test asks for it.
    TEasyTateguRec r{};
    r.Name = opening;
    r.Wall = "W1";
    r.Position = position;
    r.Places = 1;
    r.LengthType = lengthType;
    return r;
  }
  // The bar lines of the bulk records' member lines (after W1's).
  std::vector<std::string> Bulk(const std::vector<TEasyTateguRec>& records) {
    // The file must be written before the pass that reads it. Block 0 is W1's own line, so
    // collecting starts at 1.
    LoadFloors();
    WriteEasyTateguFile(dir.path(), 2, records);
    Pass(2);
    std::vector<std::string> out;
    for (std::size_t i = 1; i < ws->CalcLineList.Count(); ++i)
      for (const std::string& l : BarLines(Block(i))) out.push_back(l);
    return out;
  }
};

TEST_F(WallBulkBarsTest, CutsOnlyWithTheBarMark) {
  // The anchorage is 40d of D13, 0.52 at each end: 2.00 + 1.04 = 3.04.
  TEasyTateguRec r = Record("AB1", "5");
  r.Vertical = TEasyBarSet{kD13, 0, 2, 0};
  EXPECT_THAT(Bulk({r}), ElementsAre("AB1/縦補強 D13 2.00+0.52*2+0.52*0 =3.04*2*1"));
  // 1.80 m at 200: 10 bars less the two at the opening's edges.
  r.DeductRebar = 1;
  EXPECT_THAT(Bulk({r}), ElementsAre("縦筋 D10 -2.00*8 =-16.00*1", "AB1/縦補強 D13 2.00+0.52*2+0.52*0 =3.04*2*1"));
}

TEST_F(WallBulkBarsTest, CutsReachTheWallsTotalsThroughTheRun) {
  ResetCalcDrivers();
  InstallWallDriver();
  auto d10 = [&](std::uint8_t deduct) {
    TEasyTateguRec r = Record("AB1", "5");
    r.DeductRebar = deduct;
    WriteEasyTateguFile(dir.path(), 2, {r});
    RunOver(*project, 6, 1);  // in metres
    long double sum = 0;
    for (const TLevel2Rec& l : platform::fs::ReadCountedFile<TLevel2Rec>(dir / "W-Level2_2.vrn", 10))
      if (l.Name.view() == "W1") sum += std::stold(l.BarTotal[kD10 - 1].str());
    return sum;
  };
  // W1's own metres are the same in both runs and cancel out, leaving the 8 cut bars of 2.00 m.
  EXPECT_NEAR(d10(0) - d10(1), 2.00L * 8, 1e-9);
  ResetCalcDrivers();
}

// Type 1 takes the opening height with two anchorages, types 2 and 3 the length 3.60, type 2 with
// one lap more. Positions D and F each raise the last multiplier from 0 to 1.
TEST_F(WallBulkBarsTest, VerticalLengthByTheRecordsChoice) {
  struct Case {
    const char* type;
    const char* position;
    const char* line;
  } cases[] = {
      {"3", "5", "AB1/縦補強 D10 3.60+0.40*0 =3.60*2*1"},
      {"2", "5", "AB1/縦補強 D10 3.60+0.40*1 =4.00*2*1"},
      {"1", "5", "AB1/縦補強 D10 2.00+0.40*2+0.40*0 =2.80*2*1"},
      {"3", "D", "AB1/縦補強 D10 3.60+0.40*1 =4.00*2*1"},
      {"1", "F", "AB1/縦補強 D10 2.00+0.40*2+0.40*1 =3.20*2*1"},
  };
  for (const Case& c : cases) {
    TEasyTateguRec r = Record("AB1", c.position, c.type);
    // Equal sizes: one line with both counts.
    r.Vertical = TEasyBarSet{kD10, kD10, 1, 1};
    EXPECT_THAT(Bulk({r}), ElementsAre(c.line)) << c.type << c.position;
  }
}

TEST_F(WallBulkBarsTest, TiesAndRoundOpenings) {
  // Without vertical bars in the wall, the deduction can only show in the ties.
  WallList("W1").VertOuter = TLstBarRow{};
  WallList("W1").TieBar = Count(kD10, 8);
  TEasyTateguRec r = Record("AB1", "5");
  r.DeductRebar = 1;
  EXPECT_THAT(Bulk({r}), ElementsAre("巾止筋 D10 -0.150*7 =-1.05*1"));
  // The size 0.60 counts twice, giving 1.20 both ways; the diagonals consist of their two
  // anchorages alone, 0.80.
  TEasyTateguRec round = Record("AR1", "5");
  round.Vertical = round.Horizontal = TEasyBarSet{kD10, 0, 1, 0};
  round.Diagonal = TEasyBarSet{kD10, 0, 4, 0};
  EXPECT_THAT(Bulk({round}), ElementsAre("AR1/縦補強 D10 1.20+0.40*2+0.40*0 =2.00*1*1",
                                         "AR1/横補強 D10 1.20+0.40*2+0.40*0 =2.00*1*1",
                                         "AR1/斜補強 D10 0.40*2 =0.80*4*1"));
}

}  // namespace
}  // namespace vorn::test
