#include "app/number_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "app/float_digits.h"
#include "app/program_tables.h"

namespace vorn {
namespace {

TEST(FixedText, RoundsHalfAwayOnTheDecimalExpansionAndKeepsTenDigits) {
  struct Case {
    long double x;
    int decimals;
    const char* text;
  } cases[] = {
      {2.5L, 0, "3"},
      {-2.5L, 0, "-3"},
      {0.125L, 2, "0.13"},
      {-0.001L, 2, "0.00"},          // rounds to zero: no minus sign
      {0.006L, 2, "0.01"},           // carry into a new leading digit
      {9.995f, 2, "9.99"},           // the float is 9.99499988...
      {99.999L, 2, "100.00"},
      {1234567.891L, 5, "1234567.89100"},
      {123456789.1234L, 3, "123456789.100"},  // tenth significant digit is the last
      {1234567890.6L, 2, "1234567891.00"},
      {12345678901.0L, 2, "1.23456789E10"},   // more than 10 digits before the point
      {0.0L, 3, "0.000"},
      {2.675f, 2, "2.67"},           // the float is 2.67499995...
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FixedText(c.x, c.decimals), c.text) << static_cast<double>(c.x);
  }
  EXPECT_EQ(FixedText(0.5L, 2, 7), "0.50");
  EXPECT_EQ(FixedText(12345678.0L, 2, 7), "1.234568E7");
}

TEST(FloatText, GivesTheShortestText) {
  EXPECT_EQ(FloatText(12.0L), "12");
  EXPECT_EQ(FloatText(10.2L), "10.2");
  EXPECT_EQ(FloatText(0.0L), "0");
  EXPECT_EQ(FloatText(-1.5L), "-1.5");
  EXPECT_EQ(FloatText(0.0001L), "0.0001");
  EXPECT_EQ(FloatText(0.00001L), "1E-5");
  EXPECT_EQ(FloatText(1e20L), "1E20");
  EXPECT_EQ(FloatText(static_cast<double>(0.1)), "0.1");
}

TEST(NumStr, FormatsWithTheirCorrectionSteps) {
  struct Case {
    float x;
    const char* text;
  } str2[] = {
      {1.234f, "1.23"},   {1.235f, "1.24"},     {2.675f, "2.68"},      {0.125f, "0.13"},
      {0.00005f, "0.00"}, {-0.00005f, "0.00"},  {-0.003f, "-0.00"},    {-1.23495f, "-1.24"},
      {1234.5649f, "1234.57"}, {-2.5f, "-2.50"}, {0.0f, "0.00"},       {1234.5f, "1234.50"},
      {-0.0001f, "0.00"},  // the float lies just below 0.0001 in magnitude
  };
  for (const Case& c : str2) EXPECT_EQ(Num_Str2(c.x), c.text) << c.x;

  Case str1[] = {{1.25f, "1.3"}, {-1.26f, "-1.3"}, {-0.04f, "0.0"}, {0.04999f, "0.1"}, {0.00009f, "0.0"}};
  for (const Case& c : str1) EXPECT_EQ(Num_Str1(c.x), c.text) << c.x;

  Case str0[] = {{2.5f, "3"}, {-2.5f, "-3"}, {0.4f, "0"}};
  for (const Case& c : str0) EXPECT_EQ(Num_Str0(c.x), c.text) << c.x;

  Case trim[] = {{2.0f, "2"},   {1.25f, "1.25"}, {10.0f, "10"}, {100.05f, "100.05"},
                 {1.5f, "1.5"}, {1.05f, "1.05"}, {0.0f, "0"},   {-0.5f, "-0.5"}};
  for (const Case& c : trim) EXPECT_EQ(Num_Str3Trim(c.x), c.text) << c.x;

  EXPECT_EQ(Num_Str3(0.0625f), "0.063");
  EXPECT_EQ(Num_Str5(1.0f / 3.0f), "0.33333");
}

TEST(NumStr, DoubleVariantsKeepTheDoubleArgument) {
  // 2.675 as a double is 2.67499999999999982236431605997495353221893310546875:
  // the remainder 0.0049999... exceeds 0.0049, so the text is corrected.
  EXPECT_EQ(Num_Str2D(2.675), "2.68");
  EXPECT_EQ(Num_Str2D(-0.125), "-0.13");
  EXPECT_EQ(Num_Str2D(0.00009), "0.00");
  EXPECT_EQ(Num_Str3D(1234567.0625), "1234567.063");
  // float64 digits beyond float32 precision survive.
  EXPECT_EQ(Num_Str3D(16777217.5), "16777217.500");
}

// Num_Str2 and Num_Str3 keep the texts they made per float bit pattern; every
// text they give, first time or again, is the formatting's own. For a float,
// Num_Str2D and Num_Str3D take the same steps on the same value (the float
// widens exactly), unmemoised.
TEST(NumStr, TextsGivenAgainAreTheFormattingsOwn) {
  std::vector<float> xs = {0.0f, -0.0f, 0.0001f, -0.0001f, 0.00009999f, 1.005f, 2.675f, 1.235f, -1.23495f,
                           0.0049f, 0.005f, 0.0051f, 99.995f, 1234.5649f, 16777216.0f, 16777217.0f, 1e9f,
                           9999999999.0f, 1e10f, 1e11f, -1e11f, 3.4028235e38f, -3.4028235e38f, 1e-38f, 1e-45f,
                           std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                           std::numeric_limits<float>::quiet_NaN()};
  std::mt19937 random(20261214);
  for (int i = 0; i < 20000; ++i) {
    const std::uint32_t bits = static_cast<std::uint32_t>(random());
    float x = 0;
    std::memcpy(&x, &bits, sizeof x);
    xs.push_back(x);                                                                   // any bit pattern
    xs.push_back(static_cast<float>(static_cast<int>(random() % 2000001) - 1000000) / 100.0f);  // cents
    xs.push_back(std::nextafter(xs.back(), 0.0f));
    xs.push_back(static_cast<float>(random() % 100000) / 1000.0f + 0.005f);           // half-cent edges
    xs.push_back(static_cast<float>(random() % 1000000) / 1000.0f + 0.0005f);         // half-mill edges
  }
  // Twice, the second pass in another order, so most texts come from the memo
  // and slots are taken over by other bit patterns in between.
  for (int pass = 0; pass < 2; ++pass) {
    for (float x : xs) {
      std::uint32_t bits = 0;
      std::memcpy(&bits, &x, sizeof bits);
      ASSERT_EQ(Num_Str2(x), Num_Str2D(x)) << std::hex << bits;
      ASSERT_EQ(Num_Str3(x), Num_Str3D(x)) << std::hex << bits;
    }
    std::shuffle(xs.begin(), xs.end(), random);
  }
}

// The digits worked out in integers are printf's: compared with "%.17Le" over
// every exponent the integers cover and beyond, with mantissas at both ends,
// random ones and ones whose cut-off digits are a tie (x = m / 2^16 with m odd
// has 19 significant digits ending in 5: half to even decides), and random bit
// patterns. Outside the range nothing is claimed and the digits are left.
TEST(FloatDigits18, AreTheDigitsPrintfGives) {
  std::vector<float> xs = {1.0f, 0.1f, 0.01f, 0.005f, 2.675f, 1.005f, 128.0000152587890625f, 99.995f, 1e-5f, 1e-6f,
                           16777216.0f, 16777217.0f, 1e10f, 1e20f, 1e30f, 3e31f, 1e38f, 3.4028235e38f};
  std::mt19937 random(18);
  for (int e = -45; e <= 85; ++e) {
    for (std::uint32_t m : {0x800000u, 0x800001u, 0xFFFFFFu, 0xC00000u}) xs.push_back(std::ldexp(static_cast<float>(m), e));
    for (int i = 0; i < 300; ++i)
      xs.push_back(std::ldexp(static_cast<float>(0x800000u + random() % 0x800000u), e));
  }
  for (int i = 0; i < 20000; ++i) {
    xs.push_back(std::ldexp(static_cast<float>((0x800000u + random() % 0x800000u) | 1u), -16));  // ties
    const std::uint32_t bits = static_cast<std::uint32_t>(random()) & 0x7FFFFFFFu;
    float x = 0;
    std::memcpy(&x, &bits, sizeof x);
    xs.push_back(x);
  }
  int claimed = 0;
  for (float x : xs) {
    char digits[18];
    std::memset(digits, 'x', sizeof digits);
    int exponent = 12345;
    if (!FloatDigits18(x, digits, exponent)) {
      EXPECT_EQ(std::string(digits, 18), std::string(18, 'x'));
      EXPECT_EQ(exponent, 12345);
      continue;
    }
    ++claimed;
    char printed[64];
    std::snprintf(printed, sizeof printed, "%.17Le", static_cast<long double>(x));  // d.ddddde+XX
    const std::string text(printed);
    const std::string expected = text.substr(0, 1) + text.substr(2, 17);
    const int expectedExponent = std::atoi(text.c_str() + text.find('e') + 1) + 1;
    ASSERT_EQ(std::string(digits, 18), expected) << text;
    ASSERT_EQ(exponent, expectedExponent) << text;
  }
  EXPECT_GT(claimed, 40000);  // the integer path was taken, not only the refusals
  char digits[18];
  int exponent = 0;
  for (long double x : {0.0L, -1.0L, 0.1L, std::numeric_limits<long double>::infinity()})
    EXPECT_FALSE(FloatDigits18(x, digits, exponent)) << static_cast<double>(x);  // 0.1L is no float
}

TEST(NumRound2, ReadsTheTwoDecimalTextBackWithoutCorrection) {
  EXPECT_EQ(static_cast<float>(Num_Round2(2.675f)), 2.67f);
  EXPECT_EQ(static_cast<float>(Num_Round2(1.005f)), 1.0f);  // 1.00499999...
  EXPECT_EQ(static_cast<float>(Num_Round2(-1.236f)), -1.24f);
}

TEST(BarNameOf, JoinsTheBarNamesOfTheRows) {
  BarNames[2] = "D13";
  BarNames[3] = "D16";
  EXPECT_EQ(BarNameOf(0, 0), "D");
  EXPECT_EQ(BarNameOf(2, 0), "D13");
  EXPECT_EQ(BarNameOf(2, 3), "D13.D16");
  EXPECT_EQ(BarNameOf(101, 0), "");
  EXPECT_EQ(BarNameOf(2, -1), "");
}

TEST(PadLeft, CountsBytes) {
  EXPECT_EQ(PadLeft("12", 5), "   12");
  EXPECT_EQ(PadLeft("鉄筋", 6), "  鉄筋");  // two double-byte characters count 4
  EXPECT_EQ(PadLeft("123456", 4), "123456");
}

TEST(NumStrGrouped, PutsCommasBetweenThousands) {
  struct Case {
    long double x;
    int decimals;
    const char* text;
  };
  for (const Case& c : {Case{12345.678L, 2, "12,345.68"}, Case{999.995L, 2, "1,000.00"}, Case{0, 3, "0.000"},
                        Case{-1234567.5L, 2, "-1,234,567.50"}, Case{123.4L, 2, "123.40"},
                        Case{1234567890123.0L, 2, "1.23456789E12"}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Num_StrGrouped(c.x, c.decimals), c.text);
  }
}

}  // namespace
}  // namespace vorn
