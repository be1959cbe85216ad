/*
 * Checks the conversion between bar cell texts and number pairs, in both directions. A diameter
 * text becomes two row numbers of BarNames, 0 standing for no bar, and is written back in normal
 * form. A count text is read together with such a pair, since the sizes present decide how a total
 * is shared.
 */
#include "openings/bar_pair_text.h"

#include <gtest/gtest.h>

#include "app/program_tables.h"
#include "openings/bar_table_fixture.h"

namespace vorn {
namespace {

class BarPairText : public ::testing::Test {
 protected:
  // The tests rename and clear rows of the global BarNames, so each one starts from a refilled
  // table.
  void SetUp() override { test::SetDefaultBarNames(); }
};

// An unknown first name voids the whole pair ("X13.16"), an unknown second only itself ("D13.99"
// keeps row 2).
TEST_F(BarPairText, DiameterTextsNameTheirBarRows) {
  struct Case {
    const char* text;
    BarPair pair;
    const char* normal;
  } cases[] = {
      {"D13", {2, 0}, "D13"},          {"D13.D10", {2, 1}, "D13.D10"}, {"D13.16", {2, 3}, "D13.D16"},
      {"D10.13", {1, 2}, "D10.D13"},   {"D", {0, 0}, "D"},             {"", {0, 0}, "D"},
      {"X13.16", {0, 0}, "D"},         {"D13.99", {2, 0}, "D13"},      {"D13.", {2, 0}, "D13"},
  };
  for (const Case& c : cases) {
    BarPair p = ParseDiameterPair(c.text);
    EXPECT_EQ(p.First, c.pair.First) << c.text;
    EXPECT_EQ(p.Second, c.pair.Second) << c.text;
    EXPECT_EQ(DiameterPairText(p), c.normal) << c.text;
  }
}

TEST_F(BarPairText, ShortFormPrefersABarNameStartingLikeTheFirst) {
  BarNames[10] = "U16";  // later than D16, but D13.16 means D16
  EXPECT_EQ(ParseDiameterPair("D13.16").Second, 3);
  BarNames[3].clear();   // without D16 the last match is taken
  EXPECT_EQ(ParseDiameterPair("D13.16").Second, 10);
}

TEST_F(BarPairText, WholeNameTakesTheLastEqualRow) {
  BarNames[12] = "D13";
  EXPECT_EQ(ParseDiameterPair("D13").First, 12);
  // Split parts take the first match.
  EXPECT_EQ(ParseDiameterPair("D13.D10").First, 2);
}

// Without a second count, 5 over two sizes splits 3 and 2, the first taking the odd bar.
TEST_F(BarPairText, CountTextsShareATotalOverTwoSizes) {
  const BarPair two{2, 1};
  const BarPair one{2, 0};
  const BarPair none{};
  struct Case {
    const char* text;
    BarPair bars;
    CountPair counts;
  } cases[] = {
      {"本2.1", two, {2, 1}}, {"本5", two, {3, 2}},   {"本5", one, {5, 0}},  {"本5.", two, {3, 2}},
      {"本2.1", one, {2, 1}}, {"本2.1", none, {0, 0}}, {"", two, {0, 0}},     {"本", one, {0, 0}},
      {"本.3", two, {0, 3}},  {" 7 ", one, {7, 0}},
  };
  for (const Case& c : cases) {
    std::optional<CountPair> p = ParseCountPair(c.text, c.bars);
    ASSERT_TRUE(p) << c.text;
    EXPECT_EQ(p->First, c.counts.First) << c.text;
    EXPECT_EQ(p->Second, c.counts.Second) << c.text;
  }
}

// Refusal is an empty optional, unlike an empty text, which reads as 0 and 0.
TEST_F(BarPairText, CountTextThatIsNotAWholeNumberIsRefused) {
  for (const char* text : {"本abc", "本1.5.2", "本2.x", "本1,5"}) {
    EXPECT_FALSE(ParseCountPair(text, {2, 1})) << text;
  }
}

TEST_F(BarPairText, CountPairTextIsTheInverse) {
  EXPECT_EQ(CountPairText(0, 0), "本");
  // A first count of 0 hides the second.
  EXPECT_EQ(CountPairText(0, 3), "本");
  EXPECT_EQ(CountPairText(5, 0), "本5");
  EXPECT_EQ(CountPairText(2, 1), "本2.1");
}

}  // namespace
}  // namespace vorn
