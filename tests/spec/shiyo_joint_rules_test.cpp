// The rules of the joint reinforcement dialog on the model.
#include "spec/shiyo_joint_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/program_tables.h"
#include "platform/ui/message_box.h"

namespace vorn {
namespace {

namespace ui = platform::ui;

class ShiyoJointRules : public ::testing::Test {
 protected:
  std::vector<std::string> boxes;
  void SetUp() override {
    static const char* const kNames[] = {"D10", "D13", "D16", "D19", "D22", "D25", "D29", "D32", "D35"};
    for (auto& n : BarNames) n.clear();
    for (int i = 0; i < 9; ++i) BarNames[i + 1] = kNames[i];
    ui::SetMessageBoxHook([this](const ui::TMessageBoxRequest& r) {
      boxes.push_back(r.Text);
      return ui::mrOk;
    });
  }
  void TearDown() override { ui::SetMessageBoxHook(nullptr); }
};

TEST_F(ShiyoJointRules, BarDesignations) {
  struct Case {
    const char* text;
    std::int32_t first, second;
  } cases[] = {{"D13", 2, 0}, {"D13.D16", 2, 3}, {"D16.D13", 3, 2}, {"D13.16", 2, 3}, {"X", 0, 0}, {"", 0, 0}};
  for (const Case& c : cases) {
    const TBarDesignation d = ParseBarDesignation(c.text);
    EXPECT_EQ(d.First, c.first) << c.text;
    EXPECT_EQ(d.Second, c.second) << c.text;
  }
}

TEST_F(ShiyoJointRules, LengthFormulasAreComputedWithTheJointLetters) {
  struct Case {
    const char* text;
    const char* result;
    const char* message;
  } cases[] = {{"35d+D+H+0.15", "35d+D+H+0.15", ""},
               {"35d/D", "35d/D", ""},  // D is at least the first bound: no division by zero
               {"35d+L+35d", "35d+L+35d", ""},
               {"35d/0", "", "ゼロによる除算はできません"},
               {"2,5", "", "使用できない文字が表記されています"},
               {"35d+W", "", "使用できない文字が表記されています"},
               {"(35d", "", "式の表記が正しくありません"}};
  for (const Case& c : cases) {
    std::string message;
    EXPECT_EQ(CheckLengthFormula(c.text, message), c.result) << c.text;
    EXPECT_EQ(message, c.message) << c.text;
  }
}

TEST_F(ShiyoJointRules, CountsAndPitches) {
  TShiyoJointBarRow two{};
  two.DiaCount = 2;
  ParseCountOrPitch(two, "5");
  EXPECT_EQ(two.Value1, 3);
  EXPECT_EQ(two.Value2, 2);
  EXPECT_EQ(CountOrPitchText(two, true), "本3.2");
  ParseCountOrPitch(two, "本3.0");
  EXPECT_EQ(CountOrPitchText(two, true), "本3.0");

  TShiyoJointBarRow one{};
  one.DiaCount = 1;
  ParseCountOrPitch(one, "本3");
  EXPECT_EQ(one.Value1, 3);
  EXPECT_TRUE(boxes.empty());
  // A part that fails a check is told, and the row keeps its count (it
  // became 0).
  EXPECT_FALSE(ParseCountOrPitch(one, "3本"));  // blanks behind the number
  EXPECT_EQ(one.Value1, 3);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "値を再入力してください!");
  EXPECT_FALSE(ParseCountOrPitch(one, "30001"));
  EXPECT_EQ(one.Value1, 3);
  EXPECT_EQ(boxes.back(), "値が入力範囲外です。入力範囲は\r\n0 から 30000 までです。");
  ParseCountOrPitch(one, "30000");
  EXPECT_EQ(one.Value1, 30000);
  one.Mode = 1;
  ParseCountOrPitch(one, "@250");
  EXPECT_EQ(CountOrPitchText(one, false), "@250");

  TShiyoJointBarRow none{};
  none.Mode = 0;
  // Without a size a count or pitch typed was 0 without a word: the size is
  // asked for; the mark alone stays the row's empty count.
  const std::size_t told = boxes.size();
  EXPECT_FALSE(ParseCountOrPitch(none, "3"));
  EXPECT_FALSE(ParseCountOrPitch(none, "本3.2"));
  ASSERT_EQ(boxes.size(), told + 2);
  EXPECT_EQ(boxes.back(), "鉄筋径を先に入力して下さい。");
  EXPECT_TRUE(ParseCountOrPitch(none, "本"));
  EXPECT_TRUE(ParseCountOrPitch(none, ""));
  EXPECT_EQ(boxes.size(), told + 2);
  EXPECT_EQ(CountOrPitchText(none, false), "@");  // B and C rows fall back to pitch
  EXPECT_EQ(none.Mode, 1);
  EXPECT_FALSE(ParseCountOrPitch(none, "@250"));
  EXPECT_EQ(none.Value1, 0);
}

// On a row with a size, letters in a count or pitch (a part that is no
// plain number) were read as 0 without a word. They are refused aloud with
// the number check's message, and the row keeps what it held.
TEST_F(ShiyoJointRules, NoNumberOnARowWithASizeIsRefusedAndTheRowKept) {
  const struct {
    std::int32_t sizes;
    std::uint8_t mode;
    const char* typed;
  } cases[] = {
      {1, 0, "abc"}, {1, 0, "1x"}, {1, 0, "本abc"},
      {1, 0, "$10"},                  // a hexadecimal number is no count
      {1, 0, "-3"},                   // nor is a sign
      {2, 0, "x.2"}, {2, 0, "3.x"},  // either part of two counts
      {2, 0, "abc"},                  // a total of two counts
      {1, 1, "@abc"}, {1, 1, "abc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    TShiyoJointBarRow row{};
    row.DiaCount = c.sizes;
    row.Mode = c.mode;
    row.Value1 = 4;
    row.Value2 = c.mode == 0 && c.sizes == 2 ? 2 : 0;
    const std::size_t told = boxes.size();
    EXPECT_FALSE(ParseCountOrPitch(row, c.typed));
    ASSERT_EQ(boxes.size(), told + 1);
    EXPECT_EQ(boxes.back(), "値を再入力してください!");
    EXPECT_EQ(row.Value1, 4);
    EXPECT_EQ(row.Value2, c.mode == 0 && c.sizes == 2 ? 2 : 0);
  }
  // The mark alone empties the count, as before, and says nothing.
  TShiyoJointBarRow row{};
  row.DiaCount = 1;
  row.Value1 = 4;
  const std::size_t told = boxes.size();
  EXPECT_TRUE(ParseCountOrPitch(row, "本"));
  EXPECT_EQ(row.Value1, 0);
  EXPECT_EQ(boxes.size(), told);
}

TEST_F(ShiyoJointRules, StandardAndClearedRecords) {
  const TShiyoFgHokyoRec s = StandardJointRecord();
  EXPECT_EQ(s.Upper1, 0.5f);
  EXPECT_EQ(s.Upper2, 1.0f);
  EXPECT_EQ(s.VertA1.Dia1, 2);
  EXPECT_EQ(s.VertA2.Value1, 3);
  EXPECT_EQ(s.VertB2.Dia1, 1);
  EXPECT_EQ(s.VertB2.Value1, 250);
  EXPECT_EQ(s.VertB2.Mode, 1);
  EXPECT_EQ(s.HorzC2.LengthFormula.str(), "35d+L+35d");
  const TShiyoFgHokyoRec c = ClearedJointRecord();
  EXPECT_EQ(c.VertA1.Mode, 0);
  EXPECT_EQ(c.HorzC2.Mode, 1);
  EXPECT_EQ(c.VertA2.Dia1, 0);
}

}  // namespace
}  // namespace vorn
