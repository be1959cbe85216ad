// Sums of fixed-point texts by whole units: wherever they answer, the text is
// the one each way the totals add texts gives (parse, add in its number type,
// format again), compared over awkward texts, the limits and many thousand
// random pairs.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "app/fixed_text_sum.h"
#include "app/number_format.h"
#include "app/number_text_sum.h"

namespace vorn {
namespace {

// The four ways the totals add two texts.
enum class TWay { CentsDouble, CentsFloat, TenthsFloat, TenthsFloatPair };

struct TWayInfo {
  int Decimals;
  std::int64_t Limit;
};

TWayInfo InfoOf(TWay way) {
  switch (way) {
    case TWay::CentsDouble: return {2, kExactCentsDouble};
    case TWay::CentsFloat: return {2, kExactCentsFloat};
    case TWay::TenthsFloat: return {1, kExactTenthsFloat};
    case TWay::TenthsFloatPair: break;
  }
  return {1, kExactTenthsFloat};
}

// The sum as the general way makes it.
std::string GeneralSum(TWay way, const std::string& a, const std::string& b) {
  switch (way) {
    case TWay::CentsDouble:  // a total cell: 80-bit sum, two decimals of its float64
      return Num_Str2D(static_cast<double>(TextValue(a) + TextValue(b)));
    case TWay::CentsFloat: {  // a member's name total: the evaluator's sum, two decimals of its float32
      double sum = 0;
      EXPECT_TRUE(SumOfNumberTexts(a, b, sum));
      return Num_Str2(static_cast<float>(sum));
    }
    case TWay::TenthsFloat:  // a weld cell: 80-bit sum, one decimal of its float32
      return Num_Str1(static_cast<float>(TextValue(a) + TextValue(b)));
    case TWay::TenthsFloatPair:  // a report's weld cell: both sides float32, added in float32
      return Num_Str1(static_cast<float>(TextValue(a)) + static_cast<float>(TextValue(b)));
  }
  return {};
}

// Whether the unit sum answered; where it did, its text is the general one.
bool ExpectSameAsGeneral(TWay way, const std::string& a, const std::string& b) {
  const TWayInfo info = InfoOf(way);
  std::string fast = "untouched";
  if (!SumOfFixedTexts(a, b, info.Decimals, info.Limit, fast)) {
    EXPECT_EQ(fast, "untouched");
    return false;
  }
  EXPECT_EQ(fast, GeneralSum(way, a, b)) << '"' << a << "\" + \"" << b << "\" way " << static_cast<int>(way);
  return true;
}

constexpr TWay kWays[] = {TWay::CentsDouble, TWay::CentsFloat, TWay::TenthsFloat, TWay::TenthsFloatPair};

TEST(FixedTextSum, UnitsOfPlainTextsAndRefusalOfOthers) {
  struct Case {
    const char* text;
    int decimals;
    bool plain;
    std::int64_t units;
  };
  const Case cases[] = {
      {"0.00", 2, true, 0},          {"-0.00", 2, true, 0},         {"0", 2, true, 0},
      {"12.5", 2, true, 1250},       {"12.50", 2, true, 1250},      {"-12.05", 2, true, -1205},
      {"007.25", 2, true, 725},      {"999999999.99", 2, true, 99999999999},
      {"1000000000.00", 2, false, 0},  // ten integer digits
      {"12.345", 2, false, 0},       {"12.25", 1, false, 0},        {"12.2", 1, true, 122},
      {"", 2, false, 0},             {"-", 2, false, 0},            {".5", 2, false, 0},
      {"5.", 2, false, 0},           {"+5.00", 2, false, 0},        {" 5.00", 2, false, 0},
      {"5.00 ", 2, false, 0},        {"1e5", 2, false, 0},          {"--5", 2, false, 0},
      {"5.0.0", 2, false, 0},        {"1,5", 2, false, 0},          {"-.5", 2, false, 0},
  };
  for (const Case& c : cases) {
    std::int64_t units = -7;
    EXPECT_EQ(FixedTextUnits(c.text, c.decimals, units), c.plain) << '"' << c.text << '"';
    if (c.plain) {
      EXPECT_EQ(units, c.units) << '"' << c.text << '"';
    }
  }
}

TEST(FixedTextSum, TextsOfUnits) {
  struct Case {
    std::int64_t units;
    int decimals;
    const char* text;
  };
  const Case cases[] = {{0, 2, "0.00"},      {5, 2, "0.05"},        {-5, 2, "-0.05"},   {100, 2, "1.00"},
                        {-123456, 2, "-1234.56"}, {0, 1, "0.0"},   {-5, 1, "-0.5"},    {12345, 1, "1234.5"},
                        {999999999, 2, "9999999.99"}};
  for (const Case& c : cases) EXPECT_EQ(FixedUnitsText(c.units, c.decimals), c.text) << c.units;
}

TEST(FixedTextSum, AwkwardPairsGiveTheGeneralText) {
  struct Case {
    const char* a;
    const char* b;
  };
  const Case cases[] = {{"0.00", "0.00"},  {"-0.00", "0.00"},  {"-0.00", "-0.00"}, {"1.5", "-1.50"},
                        {"0.01", "-0.01"}, {"0.1", "0.2"},     {"1.05", "2.04"},   {"-3.35", "1.2"},
                        {"0.05", "-0.1"},  {"2.675", "0.00"},  {"9.99", "0.01"},   {"99.99", "0.01"},
                        {"0", "7"},        {"1.1", "2.2"},     {"-0.1", "0.1"},    {"0.3", "-0.1"}};
  for (TWay way : kWays)
    for (const Case& c : cases) ExpectSameAsGeneral(way, c.a, c.b);
  std::string text;
  EXPECT_FALSE(SumOfFixedTexts("2.675", "0.00", 2, kExactCentsDouble, text)) << "three decimals";
}

// Each side and the sum: answered just below the limit, refused at it and above.
TEST(FixedTextSum, LimitsOfEachWay) {
  for (TWay way : kWays) {
    const TWayInfo info = InfoOf(way);
    const auto text = [&](std::int64_t units) { return FixedUnitsText(units, info.Decimals); };
    const std::int64_t l = info.Limit;
    EXPECT_TRUE(ExpectSameAsGeneral(way, text(l - 1), text(0)));
    EXPECT_TRUE(ExpectSameAsGeneral(way, text(-(l - 1)), text(0)));
    EXPECT_TRUE(ExpectSameAsGeneral(way, text(l - 2), text(1)));
    EXPECT_TRUE(ExpectSameAsGeneral(way, text(l / 2), text(l - 1 - l / 2)));
    EXPECT_FALSE(ExpectSameAsGeneral(way, text(l / 2), text(l - l / 2)));  // sum at the limit
    EXPECT_FALSE(ExpectSameAsGeneral(way, text(l), text(-1)));              // a side at the limit
    EXPECT_FALSE(ExpectSameAsGeneral(way, text(-l), text(1)));
    EXPECT_FALSE(ExpectSameAsGeneral(way, text(l + 1), text(-2)));
    EXPECT_FALSE(ExpectSameAsGeneral(way, text(-(l / 2)), text(-(l - l / 2))));
  }
}

// Random plain texts at every scale up to each way's limit, in the forms the
// totals hold ("12.50", "12.5", "12", leading zeros, negative zeros).
TEST(FixedTextSum, RandomPairsGiveTheGeneralText) {
  std::mt19937_64 random(20261214);
  for (TWay way : kWays) {
    const TWayInfo info = InfoOf(way);
    const auto units = [&] {
      const std::uint64_t scale = random() % 5 == 0 ? static_cast<std::uint64_t>(info.Limit)
                                                    : std::uint64_t{1} << (random() % 40);
      const std::int64_t u = static_cast<std::int64_t>(random() % std::min<std::uint64_t>(scale, info.Limit));
      return random() % 2 ? -u : u;
    };
    const auto text = [&](std::int64_t u) {
      std::string t = FixedUnitsText(u, info.Decimals);
      switch (random() % 8) {
        case 0:  // trailing zero dropped
          if (t.back() == '0') t.pop_back();
          break;
        case 1:  // no decimals where there are none
          if (u % (info.Decimals == 2 ? 100 : 10) == 0) t.resize(t.find('.'));
          break;
        case 2: t.insert(t[0] == '-' ? 1 : 0, "00"); break;
        case 3:
          if (u == 0) t = "-" + t;
          break;
        default: break;
      }
      return t;
    };
    int answered = 0;
    constexpr int kPairs = 25000;
    for (int i = 0; i < kPairs; ++i) {
      const std::int64_t a = units();
      // Half the pairs close to cancelling or to a round sum.
      const std::int64_t b = random() % 2 ? units() : -a + static_cast<std::int64_t>(random() % 21) - 10;
      answered += ExpectSameAsGeneral(way, text(a), text(b)) ? 1 : 0;
    }
    EXPECT_GT(answered, kPairs * 8 / 10) << static_cast<int>(way);
  }
}

}  // namespace
}  // namespace vorn
