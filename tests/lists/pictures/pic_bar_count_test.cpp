/*
 * Pins how a bar row becomes a number of bars: a table runs the overload that takes plain values
 * through count mode, pitch mode and damaged input, then a second test checks that the row
 * overload feeds the same rule from its fields.
 */
#include "lists/pictures/pic_bar_count.h"

#include <gtest/gtest.h>

#include <limits>

namespace vorn {
namespace {

TEST(PicBarCountTest, CountsAndPitchesOverALength) {
  // Pitches in v1 are whole millimetres while length is in metres, so the length is rounded to
  // millimetres before the division.
  struct Case {
    std::int32_t mode, entered, v1, v2;
    float length;
    std::int32_t bars;
    const char* why;
  };
  const Case cases[] = {
      {0, 0, 3, 2, 2.0f, 0, "nothing entered: 0 whatever the values"},
      {1, 0, 200, 0, 2.0f, 0, "nothing entered in pitch mode: 0"},
      {0, 1, 3, 0, 2.0f, 3, "one count"},
      {0, 2, 3, 2, 2.0f, 5, "3 + 2"},
      {1, 1, 200, 0, 2.0f, 11, "2000 div 200 = 10, no remainder: 10 + 1"},
      {1, 1, 300, 0, 2.0f, 8, "2000 div 300 = 6, remainder 200: 6 + 2"},
      {1, 2, 300, 7, 2.0f, 8, "value 2 plays no part in pitch mode"},
      {1, 1, 250, 0, 2.0f, 9, "2000 = 8 x 250: 8 + 1"},
      {1, 1, 200, 0, 1.999f, 11, "1999 div 200 = 9, remainder 199: 9 + 2"},
      {1, 1, 200, 0, 2.001f, 12, "2001 div 200 = 10, remainder 1: 10 + 2"},
      {1, 1, 0, 0, 2.0f, 0, "pitch 0: 0"},
      {1, 1, 200, 0, 0.0f, 1, "over 0 m: 0 div 200 = 0, no remainder: 0 + 1"},
      {1, 1, 200, 0, 0.1f, 2, "over 0.1 m: 100 div 200 = 0, remainder 100: 0 + 2"},
      {1, 1, 200, 0, 0.0004f, 1, "0.4 mm reads back as 0 mm"},
      {1, 1, 200, 0, 0.0006f, 2, "0.6 mm reads back as 1 mm"},
      {2, 1, 3, 2, 2.0f, 0, "an unknown mode byte: 0"},
      {0, 2, 2000000000, 2000000000, 1.0f, std::numeric_limits<std::int32_t>::max(),
       "a damaged row saturates instead of wrapping negative"},
  };
  // EXPECT rather than ASSERT lets the remaining cases run after a failure, and why names the
  // failing one.
  for (const Case& c : cases)
    EXPECT_EQ(PicBarCount(c.mode, c.entered, c.v1, c.v2, c.length), c.bars) << c.why;
}

TEST(PicBarCountTest, ReadsTheRowsFields) {
  TLstBarRow row{};
  row.Dia1 = 2;
  row.Value1 = 300;
  row.Mode = 1;
  row.DiaCount = 1;
  EXPECT_EQ(PicBarCount(row, 2.0f), 8);
  // DiaCount acts as the entered number: at 0 the row counts no bars, although Dia1 and Value1 are
  // still set.
  row.DiaCount = 0;
  EXPECT_EQ(PicBarCount(row, 2.0f), 0);
}

}  // namespace
}  // namespace vorn
