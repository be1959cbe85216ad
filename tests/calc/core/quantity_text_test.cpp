#include "calc/core/quantity_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "calc/core/calc_errors.h"

namespace vorn {
namespace {

using platform::text::ShortString;

std::string Sum(std::string_view total, std::string_view added) {
  ShortString<20> t;
  t = total;
  AddQuantityText(t, added, "C1");
  return t.str();
}

// The sum is taken of the two values and printed with two decimals as a float.
TEST(AddQuantityText, SumsTheValuesAsTwoDecimalText) {
  struct TCase {
    const char* Total;
    const char* Added;
    const char* Sum;
  } cases[] = {
      {"", "", "0.00"},           // empty texts count as 0
      {"1.25", "0.00", "1.25"},   // 1.25 + 0
      {" 2.50 ", "-0.75", "1.75"},  // blanks around a number are allowed: 2.5 - 0.75
      {"-0.30", "0.30", "0.00"},  // the two doubles cancel exactly
      {"0.10", "0.20", "0.30"},   // 0.1 + 0.2 = 0.30000000000000002 -> float 0.300000012
      // float(1.005) = 1.00499999523: prints "1.00", the rest 0.004999995 exceeds
      // 0.0049, so the text is made again from 1.00 + 0.01.
      {"1.005", "0", "1.01"},
      {"-1.50", "-2.25", "-3.75"},  // -1.5 - 2.25
      // 16777216 + 1.5 as a float is 16777218 (floats there are 2 apart).
      {"16777216.00", "1.50", "16777218.00"},
  };
  for (const TCase& c : cases) EXPECT_EQ(Sum(c.Total, c.Added), c.Sum) << c.Total << " + " << c.Added;
}

// A text that is no number stops with the member and the text named, also
// right after the same total was summed without fault; the sum after it is
// that of its own texts.
TEST(AddQuantityText, ATextThatIsNoNumberIsNamedEveryTime) {
  EXPECT_EQ(Sum("1.00", "0.00"), "1.00");
  for (int i = 0; i < 2; ++i) {
    try {
      Sum("1.00", "1,5");
      ADD_FAILURE() << "no error";
    } catch (const TCalcError& e) {
      EXPECT_NE(std::string(e.what()).find("C1"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("1,5"), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(Sum("1.00", "0.50"), "1.50");
}

// Over a walk where each step repeats the last texts, changes the total or
// changes the added text, every sum equals the one of a first call with those
// texts (kept from the first pass over distinct pairs).
TEST(AddQuantityText, RepeatedAndChangedTextsGiveTheSumsOfTheirOwnTexts) {
  const std::vector<std::string> texts = {"", "0.00", "0.01", "-0.01", "1.005", "12.34", "0.10", "-7.25", "99.99"};
  std::vector<std::vector<std::string>> first(texts.size(), std::vector<std::string>(texts.size()));
  for (std::size_t a = 0; a < texts.size(); ++a)
    for (std::size_t b = 0; b < texts.size(); ++b) {
      Sum("5.00", "5.00");  // another pair in between, so each of these is a first call
      first[a][b] = Sum(texts[a], texts[b]);
    }
  std::mt19937 random(7);
  std::size_t a = 0, b = 0;
  for (int step = 0; step < 3000; ++step) {
    switch (random() % 3) {
      case 0: break;
      case 1: a = random() % texts.size(); break;
      default: b = random() % texts.size(); break;
    }
    ASSERT_EQ(Sum(texts[a], texts[b]), first[a][b]) << step << ": " << texts[a] << " + " << texts[b];
  }
}

}  // namespace
}  // namespace vorn
