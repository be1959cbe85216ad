#include "lists/bend_bars.h"

#include <gtest/gtest.h>

#include "recording_list_view.h"

namespace vorn {
namespace {

using test::RecordingListView;

constexpr std::int32_t kD13 = 3;
constexpr std::int32_t kD10 = 2;

TLstBarRow Count(std::int32_t dia, std::int32_t bars) {
  TLstBarRow r{};
  r.Dia1 = dia;
  r.Value1 = bars;
  r.DiaCount = 1;
  return r;
}

TLstBarRow Pitch(std::int32_t dia, std::int32_t mm) {
  TLstBarRow r = Count(dia, mm);
  r.Mode = 1;
  return r;
}

class BendBarsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m.ListKind = kListSlab;
    m.ClearListEntry();  // end zones "S/4"
  }
  // Short-direction bars at P1 and P2; P3 and P4 as P1.
  void Short(TLstBarRow top1, TLstBarRow top2, TLstBarRow bottom1, TLstBarRow bottom2) {
    m.SlabBuf.ShortTop1 = m.SlabBuf.ShortTop3 = m.SlabVoidBuf.ShortTop4 = top1;
    m.SlabBuf.ShortTop2 = top2;
    m.SlabBuf.ShortBottom1 = m.SlabBuf.ShortBottom3 = m.SlabVoidBuf.ShortBottom4 = bottom1;
    m.SlabBuf.ShortBottom2 = bottom2;
  }
  TMemberLists m;
};

TEST_F(BendBarsTest, ExcessBarsOfOneDiameterMakeBendOrReverseBendBars) {
  struct Case {
    const char* what;
    TLstBarRow top1, top2, bottom1, bottom2;
    std::int32_t result;
  };
  const Case cases[] = {
      {"equal rows", Pitch(kD13, 200), Pitch(kD13, 200), Pitch(kD13, 200), Pitch(kD13, 200), 0},
      {"P1 top and P2 bottom excess", Count(kD13, 10), Count(kD13, 5), Count(kD13, 5), Count(kD13, 10), 1},
      {"P1 bottom and P2 top excess", Count(kD13, 5), Count(kD13, 10), Count(kD13, 10), Count(kD13, 5), 2},
      {"an excess of 1 is none", Count(kD13, 10), Count(kD13, 9), Count(kD13, 9), Count(kD13, 10), 0},
      {"excesses of different diameters", Count(kD13, 10), Count(kD13, 5), Count(kD10, 5), Count(kD10, 10), 0},
      // 6.0 m centre (10 - 2 x S/4) at @100: 61 bars against 31 at @200.
      {"pitch rows over the centre width", Pitch(kD13, 100), Pitch(kD13, 200), Pitch(kD13, 200), Pitch(kD13, 100),
       1},
      // A different diameter is an excess of all its bars; both directions
      // match here, and reverse bend bars are looked for first.
      {"diameter change", Count(kD13, 4), Count(kD10, 4), Count(kD10, 4), Count(kD13, 4), 2},
      {"diameter change one way", Count(kD13, 4), Count(kD10, 4), Count(kD13, 4), Count(kD13, 6), 1},
  };
  for (const Case& c : cases) {
    Short(c.top1, c.top2, c.bottom1, c.bottom2);
    EXPECT_EQ(DetectBendBars(m, 1), c.result) << c.what;
    EXPECT_EQ(DetectBendBars(m, 2), 0) << c.what;  // the long bars are all empty
  }
}

TEST_F(BendBarsTest, SecondBarListedFirstIsAligned) {
  // P2 holds P1's two top bars listed the other way round: the same bars, so
  // no top excess. Read as listed, its D13 would match P1's bottom excess.
  TLstBarRow p1{};
  p1.Dia1 = kD13, p1.Dia2 = kD10, p1.Value1 = 10, p1.Value2 = 4, p1.DiaCount = 2;
  TLstBarRow p2{};
  p2.Dia1 = kD10, p2.Dia2 = kD13, p2.Value1 = 4, p2.Value2 = 10, p2.DiaCount = 2;
  Short(p1, p2, Count(kD13, 10), Count(kD13, 5));
  EXPECT_EQ(DetectBendBars(m, 1), 0);
}

TEST_F(BendBarsTest, UpdateTicksTheBoxOfTheDirectionAndClearsTheOther) {
  RecordingListView view;
  m.SlabBuf.BendShortRev = 1;
  view.checked["chkBendS2"] = true;
  Short(Count(kD13, 10), Count(kD13, 5), Count(kD13, 5), Count(kD13, 10));
  UpdateBendChecks(m, view, 1);
  EXPECT_EQ(m.SlabBuf.BendShort, 1);
  EXPECT_EQ(m.SlabBuf.BendShortRev, 0);
  EXPECT_TRUE(view.Checked("chkBendS1"));
  EXPECT_FALSE(view.Checked("chkBendS2"));

  m.ListKind = kListRPlate;
  m.RPlateBuf.LongTop1 = Count(kD13, 5);
  m.RPlateBuf.LongTop2 = Count(kD13, 10);
  m.RPlateBuf.LongBottom1 = Count(kD13, 10);
  m.RPlateBuf.LongBottom2 = Count(kD13, 5);
  m.RPlateVoidBuf.EndTopA = "S/4";
  m.RPlateVoidBuf.EndBottomA = "S/4";
  UpdateBendChecks(m, view, 2);
  EXPECT_EQ(m.RPlateBuf.BendLongRev, 1);
  EXPECT_TRUE(view.Checked("chkBendL2R"));
  EXPECT_FALSE(view.Checked("chkBendL1R"));
}

TEST(EvalEndWidth, ReadsTheTextOverAnEightByTenPanel) {
  struct Case {
    const char* text;
    float width;
  };
  const Case cases[] = {
      {"S/4", 2.0f}, {"s/4", 2.0f}, {"L/4", 2.5f}, {"S/4+0.2", 2.2f}, {"1.5", 1.5f},
      {"S/0", 0.0f},  // divides by zero: 0, not an error out of every bar entry
      {"abc", 0.0f},  // does not read
      {"", 0.0f},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(EvalEndWidth(c.text), c.width) << c.text;
}

// A top end zone "S/0" reads as 0 m and the detection goes on over the whole
// 10.0 m span: P2's top @100 is 10000 / 100 + 1 = 101 bars against P1's 61,
// an excess of 40 D13 that meets P1's bottom excess of 10 - 5 = 5 D13, so
// reverse bend bars. (Over the 6.0 m centre of the "S/4" zones P2's top would
// be 6000 / 100 + 1 = 61 bars, the same as P1's: no bend bars.)
TEST_F(BendBarsTest, EndWidthDividingByZeroDoesNotStopTheDetection) {
  Short(Count(kD13, 61), Pitch(kD13, 100), Count(kD13, 10), Count(kD13, 5));
  EXPECT_EQ(DetectBendBars(m, 1), 0);
  m.SlabVoidBuf.EndTopB = "S/0";
  EXPECT_EQ(DetectBendBars(m, 1), 2);
}

}  // namespace
}  // namespace vorn
