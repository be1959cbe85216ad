#include "calc/core/bar_counts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <string_view>
#include <vector>

#include "shared_routines_fixture.h"

namespace vorn {
namespace {

using test::SharedRoutinesTest;

TEST_F(SharedRoutinesTest, BarDiameterIsTheWholeNumberOfTheName) {
  struct Case {
    const char* name;
    std::int32_t number;
    std::int32_t or100;
  };
  const Case cases[] = {
      {"D10", 10, 10}, {"SD13", 13, 13}, {"", 0, 100},     {" D25", 25, 25}, {"D", 0, 100},
      {"Φ9", 9, 9},     {"D10S", 10, 10}, {"D0", 0, 0},
      // The whole number before the point: "D9.5" was read as 95 mm, where
      // the member lists' preview read 9.
      {"D9.5", 9, 9}, {"10.5", 10, 10}, {"1.2.", 1, 1},
      {"D.5", 0, 0},  // a digit, but none before the point
  };
  // Every digit before the first point is taken, every other character
  // passed over (a name holds 4 bytes, so "D10.5" is written "10.5").
  for (const Case& c : cases) {
    BarNames[7] = c.name;
    EXPECT_EQ(BarDia_Number(7), c.number) << c.name;
    EXPECT_EQ(BarDia_NumberOr100(7), c.or100) << c.name;
  }
  EXPECT_EQ(BarDia_Number(0), 0);  // row 0 has no name
  EXPECT_EQ(BarDia_NumberOr100(0), 100);
  EXPECT_EQ(BarDia_Number(101), 0);  // outside the table: no bar
  EXPECT_EQ(BarDia_NumberOr100(-1), 100);
}

TEST_F(SharedRoutinesTest, BarRowOfANameIsTheLastRowCarryingIt) {
  BarNames[9] = "D13";
  EXPECT_EQ(BarDia_IndexOf("D13"), 9);
  EXPECT_EQ(BarDia_IndexOf("D10"), 1);
  EXPECT_EQ(BarDia_IndexOf("D51"), 0);
  EXPECT_EQ(BarDia_IndexOf(""), 100);  // the last empty row
}

// The search from the end, and a lookup fed a member's sizes one after another
// (runs of one size, empty sizes, changes), find what a full scan keeping the
// last match finds, over tables with names repeated at the first, the last and
// middle rows.
TEST_F(SharedRoutinesTest, BarRowSearchAgreesWithAFullScan) {
  const auto fullScan = [](std::string_view name) {
    std::int32_t found = 0;
    for (std::int32_t row = 1; row <= 100; ++row)
      if (BarNames[row].view() == name) found = row;
    return found;
  };
  const char* pool[] = {"", "D10", "D13", "D1", "D130", "d13", "SD13", "D13 "};
  // The fixture sets only a few rows: the table is put back for the suites after.
  const auto kept = std::vector<ShortString<4>>(std::begin(BarNames), std::end(BarNames));
  std::mt19937 random(101);
  for (int table = 0; table < 200; ++table) {
    for (std::int32_t row = 0; row <= 100; ++row) BarNames[row] = pool[random() % std::size(pool)];
    for (const char* name : pool) EXPECT_EQ(BarDia_IndexOf(name), fullScan(name)) << table << " " << name;
    EXPECT_EQ(BarDia_IndexOf("D51"), fullScan("D51"));
    TBarRowLookup lookup;
    const char* size = pool[0];
    for (int line = 0; line < 60; ++line) {
      if (random() % 3 == 0) size = random() % 8 == 0 ? "D51" : pool[random() % std::size(pool)];
      ASSERT_EQ(lookup.RowOf(size), fullScan(size)) << table << " line " << line << " " << size;
    }
  }
  std::copy(kept.begin(), kept.end(), std::begin(BarNames));
}

}  // namespace
}  // namespace vorn
