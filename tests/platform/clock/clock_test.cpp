/*
 * Checks that date-times convert to day-count serials and back, and that the replaceable sources
 * behind the current time and file times take effect and can be reset.
 */
#include "platform/clock/clock.h"

#include <gtest/gtest.h>

#include "platform/fs/files.h"
#include "support/temp_folder.h"

namespace clk = vorn::platform::clock;
namespace fs = vorn::platform::fs;

// Day 0 is 1899-12-30 and the fraction is the part of the day gone: 6:00 gives 6/24 = .25.
TEST(Clock, SerialDatesMatchTheWindowsEpoch) {
  struct Case {
    clk::DateTime t;
    double serial;
  } cases[] = {
      {{1899, 12, 30, 0, 0, 0, 0}, 0.0},
      {{1900, 1, 1, 0, 0, 0, 0}, 2.0},
      {{2000, 1, 1, 12, 0, 0, 0}, 36526.5},
      {{2026, 12, 13, 6, 0, 0, 0}, 46369.25},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(c.t.ToSerial(), c.serial);
    EXPECT_EQ(clk::DateTime::FromSerial(c.serial), c.t);
  }
}

TEST(Clock, SourcesCanBeReplaced) {
  clk::SetNowSource([] { return clk::DateTime{2001, 2, 3, 4, 5, 6, 7}; });
  EXPECT_EQ(clk::Now().year, 2001);
  // A null source brings the real clock back; without it 2001 would stay in force.
  clk::SetNowSource(nullptr);
  EXPECT_GE(clk::Now().year, 2024);

  vorn::test::TempFolder dir;
  ASSERT_TRUE(fs::WriteFile(dir / "f", ""));
  ASSERT_TRUE(fs::SetFileModifiedTime(dir / "f", clk::DateTime{2020, 5, 6, 7, 8, 9, 0}.ToTime()));
  // Written as "f" and asked for as "F": the lookup ignores case.
  EXPECT_EQ(clk::FileModified(dir / "F"), (clk::DateTime{2020, 5, 6, 7, 8, 9, 0}));
  EXPECT_FALSE(clk::FileModified(dir / "missing").has_value());
  clk::SetFileTimeSource([](std::string_view) { return clk::DateTime{1999, 1, 1, 0, 0, 0, 0}; });
  EXPECT_EQ(clk::FileModified(dir / "missing")->year, 1999);
  clk::SetFileTimeSource(nullptr);
}
