// A count or pitch typed into a bar row's cell, its marks blanked.
#include "app/typed_bar_value.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

TEST(IsPlainNumberText, DigitsPointsAndBlanks) {
  EXPECT_TRUE(IsPlainNumberText(" 12 "));
  EXPECT_TRUE(IsPlainNumberText(" 3 "));
  EXPECT_TRUE(IsPlainNumberText("."));
  EXPECT_FALSE(IsPlainNumberText(""));
  EXPECT_FALSE(IsPlainNumberText("   "));
  EXPECT_FALSE(IsPlainNumberText("  "));
  EXPECT_FALSE(IsPlainNumberText("1a"));
  EXPECT_FALSE(IsPlainNumberText("-1"));
}

}  // namespace
}  // namespace vorn
