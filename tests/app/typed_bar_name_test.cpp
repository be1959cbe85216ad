// A bar size typed into a field that shows "D" for no bar: the text as
// typed, after the "D" or in its place.
#include "app/typed_bar_name.h"

#include <gtest/gtest.h>

#include "app/program_tables.h"

namespace vorn {
namespace {

class TypedBarNameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = RangeMax;
    RangeMax = TRangeMaxRec{};  // rows 5 ... 100 unnamed
    BarNames[0] = "   ";
    BarNames[1] = "D10";
    BarNames[2] = "D13";
    BarNames[3] = "D16";
    BarNames[4] = "S13";
  }
  void TearDown() override { RangeMax = saved_; }

 private:
  TRangeMaxRec saved_{};
};

TEST_F(TypedBarNameTest, ATypedSizeNamesItsBarWhereverTheDStood) {
  struct Case {
    const char* typed;
    std::int32_t row;
  } cases[] = {
      {"D13", 2},
      {"DD13", 2},  // typed after the "D" the field showed
      {"13", 2},    // typed over the selected "D"
      {"D10", 1},   {"10", 1},
      {"S13", 4},   // a name of its own, not starting with "D"
      {"DS13", 4},
      {"D", 0},     // no bar, though rows 5 ... 100 have empty names
      {"", 0},      {"DD", 0},   {"d13", 0},  // case counts
      {"D99", 0},   {"1D3", 0},  {"13D", 0},  {"D13 ", 0},
      {"   ", 0},   // row 0's name is no bar
  };
  for (const Case& c : cases) EXPECT_EQ(TypedBarRow(c.typed), c.row) << c.typed;
}

TEST_F(TypedBarNameTest, TheLastRowOfANameIsTaken) {
  BarNames[7] = "D13";
  EXPECT_EQ(TypedBarRow("D13"), 7);
  EXPECT_EQ(TypedBarRow("13"), 7);
}

TEST_F(TypedBarNameTest, ReadingsOfPairsAndTheNoBarTexts) {
  using V = std::vector<std::string>;
  EXPECT_EQ(TypedBarReadings("DD13.D10"), (V{"DD13.D10", "D13.D10"}));
  EXPECT_EQ(TypedBarReadings("13.10"), (V{"13.10", "D13.10"}));
  EXPECT_EQ(TypedBarReadings("D"), V{"D"});
  EXPECT_EQ(TypedBarReadings(""), V{""});
  EXPECT_TRUE(IsNoBarText(""));
  EXPECT_TRUE(IsNoBarText("D"));
  EXPECT_FALSE(IsNoBarText("DD"));
  EXPECT_FALSE(IsNoBarText("0"));
}

}  // namespace
}  // namespace vorn
