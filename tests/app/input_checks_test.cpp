/*
 * Puts the number checks for input fields through a scripted UI driver. Most cases set IntMode and
 * the limits, which live outside the fixture and are shared with the checks, queue one answer for
 * each box they expect, run a check, and then compare the box texts and the InputError flag. The
 * conversion from text to integer needs neither driver nor limits and is tested alone at the end.
 */
#include "app/input_checks.h"

#include <gtest/gtest.h>

#include "platform/ui/testing/ui_driver.h"

#include <string>
#include <vector>

namespace vorn {
namespace {

namespace ui = platform::ui;

class InputChecksTest : public ::testing::Test {
 protected:
  // Runs the checks in the editors' order; the texts of the boxes shown,
  // each an error box with an OK button.
  std::vector<std::string> Check(const std::string& text, std::size_t expectedBoxes) {
    // Boxes() keeps growing over the calls of one test, so the count taken here lets Shown()
    // return just the boxes of this call.
    std::size_t before = driver.Boxes().size();
    for (std::size_t i = 0; i < expectedBoxes; ++i) driver.Answer(ui::mrOk);
    InputText = text;
    CheckNumText(InputText);
    // A text that is no number must not reach the range check: "abc" gives the one re-enter
    // message and no range message after it.
    if (InputError == 0) CheckRangeText(InputText);
    return Shown(before);
  }
  std::vector<std::string> Shown(std::size_t from) {
    std::vector<std::string> out;
    for (std::size_t i = from; i < driver.Boxes().size(); ++i) {
      EXPECT_EQ(driver.Boxes()[i].Type, ui::mtError);
      EXPECT_EQ(driver.Boxes()[i].Buttons, ui::mbOK);
      out.push_back(driver.Boxes()[i].Text);
    }
    return out;
  }

  ui::testing::UiDriver driver;
};

TEST_F(InputChecksTest, IntegerFields) {
  IntMode = 1;
  IntMin = 0;
  IntMax = 9999;
  using V = std::vector<std::string>;
  const std::string range = "値が入力範囲外です。入力範囲は\r\n0 から 9999 までです。";
  // 10000 and -1 lie one step outside the limits and get the range message; 99999999999 does not
  // fit 32 bits, so it counts as no number at all. "$10" is hexadecimal 16. The "0" right after
  // "-1" also needs the flag of the failed case to be cleared.
  struct Case {
    const char* text;
    V messages;
  } cases[] = {
      {"1.5", V{"値を再入力してください!"}}, {"abc", V{"値を再入力してください!"}},
      {"", V{"値を再入力してください!"}},    {"10000", V{range}},
      {"-1", V{range}},                      {"0", V{}},
      {"9999", V{}},                         {" 12", V{}},
      {"$10", V{}},                          {"99999999999", V{"値を再入力してください!"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Check(c.text, c.messages.size()), c.messages) << c.text;
    EXPECT_EQ(InputError, c.messages.empty() ? 0 : 1) << c.text;
  }
}

TEST_F(InputChecksTest, RealFields) {
  IntMode = 0;
  // 0.5 and 99.5 are exact in binary, so the texts "0.5" and "99.5" meet the limits without a
  // rounding difference.
  FloatMin = 0.5f;
  FloatMax = 99.5f;
  using V = std::vector<std::string>;
  const std::string range = "値が入力範囲外です。入力範囲は\r\n0.50 から 99.50 までです。";
  struct Case {
    const char* text;
    V messages;
  } cases[] = {
      {"1.5", V{}},     {"0.5", V{}},   {"99.5", V{}},   {" 2.5 ", V{}}, {"1E1", V{}},
      {"99.51", V{range}}, {"0.4", V{range}}, {"1,5", V{"値を再入力してください!"}},
      {"1e39", V{"値を再入力してください!"}},  // beyond float32
      {".", V{"値を再入力してください!"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Check(c.text, c.messages.size()), c.messages) << c.text;
    EXPECT_EQ(InputError, c.messages.empty() ? 0 : 1) << c.text;
  }
}

TEST_F(InputChecksTest, RangeValueIgnoresIntModeAndShowsTwoDecimals) {
  IntMode = 1;
  FloatMin = -99.99f;
  FloatMax = 99.99f;
  float v = 100.0f;
  // One answer for the one box expected, for 100; the values within the limits that follow have
  // none queued.
  driver.Answer(ui::mrOk);
  CheckRangeValue(v);
  EXPECT_EQ(InputError, 1);
  v = -5.0f;
  CheckRangeValue(v);
  EXPECT_EQ(InputError, 0);
  // Both limits belong to the range.
  for (float limit : {-99.99f, 99.99f}) {
    v = limit;
    CheckRangeValue(v);
    EXPECT_EQ(InputError, 0) << limit;
  }
  FloatMin = 0.0f;
  // The limit messages use two decimals, yet this limit is shown as 1E9, while the lower one stays
  // 0.00.
  FloatMax = 1000000000.0f;
  v = -1.0f;
  driver.Answer(ui::mrOk);
  CheckRangeValue(v);
  // Reading from box 0 covers the whole test: exactly two texts also prove that -5 and both limits
  // raised no box.
  EXPECT_EQ(Shown(0), (std::vector<std::string>{
                          "値が入力範囲外です。入力範囲は\r\n-99.99 から 99.99 までです。",
                          "値が入力範囲外です。入力範囲は\r\n0.00 から 1E9 までです。",
                      }));
}

TEST(TextToInt, AcceptsDecimalAndHexadecimal) {
  struct Case {
    const char* text;
    bool ok;
    std::int32_t value;
  } cases[] = {
      {"15326136", true, 15326136}, {"$00E9DBB8", true, 15326136}, {"0x10", true, 16},
      {"-2147483648", true, INT32_MIN}, {"2147483648", false, 0}, {"$FFFFFFFF", true, -1},
      {"+7", true, 7}, {"7 ", false, 0}, {"", false, 0}, {"-", false, 0},
      // Both ends of the 32-bit range and one beyond each.
      {"2147483647", true, INT32_MAX}, {"-2147483649", false, 0}, {"$7FFFFFFF", true, INT32_MAX},
      {"$100000000", false, 0},
      // The edges of the digit ranges: 0 9 A F a f, and the letter after F.
      {"$09", true, 9}, {"$AF", true, 0xAF}, {"0xaf", true, 0xAF}, {"$G", false, 0}, {"0xg", false, 0},
      {"/", false, 0}, {":", false, 0},
  };
  for (const Case& c : cases) {
    std::int32_t v = 0;
    EXPECT_EQ(TryTextToInt(c.text, v), c.ok) << c.text;
    // After a refusal the value is left unchecked; only the return value counts.
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

}  // namespace
}  // namespace vorn
