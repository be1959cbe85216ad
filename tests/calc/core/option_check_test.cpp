// rg_btn_Check: each run condition that differs from the last run gives its
// line, in the order of the conditions; none asks nothing.

#include "calc/core/option_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calc/core/calc_errors.h"
#include "calc/core/calc_options.h"
#include "calc_fixture.h"

namespace vorn::test {
namespace {

// Compares the option controls with the conditions stored in LastCondition and LastCondition2.
// TakeRunConditionsAndCompare both puts the choices into the workspace and returns one text line
// per difference; rg_btn_Check turns that text into a question for its callback and returns the
// answer, or true without asking when nothing differs. SetUp makes the two sides equal, so a test
// gets just the lines for what it changes.
class OptionCheckTest : public CalcTest {
 protected:
  void SetUp() override {
    CalcTest::SetUp();
    // The last run: the project's specification, 1 m² rule, kg, pattern 3,
    // loss rates set, stirrup joints from 1.5 m.
    LastCondition = TCalcConditionRec{};
    // Stored sources count from 1 and the control from 0, so source 2 matches rgShiyoDrive 1
    // below.
    LastCondition.ShiyoSource = 2;
    // Controls that SetUp leaves alone must match these values through their defaults, or the
    // comparison of unchanged controls would not come out empty.
    LastCondition.PanelMinusMode = 2;
    LastCondition.IsKgOutput = 1;
    LastCondition.IsLossRate = 1;
    LastCondition.YoboriPattern = 3;
    LastCondition2 = TCalcCondition2Rec{};
    LastCondition2.StrJoint = 1.5f;
    c.rgShiyoDrive = 1;
    c.rgLossRate = 1;
    // The control holds text, yet "1.50" has to equal the stored 1.5f: the depths are compared as
    // numbers.
    c.edSTRJoint = "1.50";
  }
  TCalcOptionControls c;
};

TEST_F(OptionCheckTest, EachDifferenceNamesItsCondition) {
  const struct {
    std::function<void(TCalcOptionControls&)> change;
    const char* line;
  } cases[] = {
      {[](auto& o) { o.rgShiyoDrive = 0; }, "仕様の選択が計算時と異なっています"},
      {[](auto& o) { o.rgPanelMinus = 0; }, "接続部型枠控除が計算時と異なっています"},
      {[](auto& o) { o.rgKgOrM = 1; }, "鉄筋出力単位が計算時と異なっています"},
      {[](auto& o) { o.rgKisoCon = 0; }, "1階壁の選択が計算時と異なっています"},
      {[](auto& o) { o.rgSuteconPanel = 0; }, "捨てコンの型枠が計算時と異なっています"},
      {[](auto& o) { o.rgOpenInside = 0; }, "壁開口抱き部型枠が計算時と異なっています"},
      {[](auto& o) { o.rgUpKata = 0; }, "スラブ..梁 上面型枠が計算時と異なっています"},
      {[](auto& o) { o.rgLossRate = 0; }, "ロス率が計算時と異なっています"},
      {[](auto& o) { o.rgYobori = 3; }, "余掘が計算時と異なっています"},
      {[](auto& o) { o.rgOpenLack = 1; }, "0.5㎡以下の壁の開口控除の設定が計算時と異なっています"},
      {[](auto& o) { o.rgEarth = 2; }, "土工事の選択が計算時と異なっています"},
      {[](auto& o) { o.edSTRJoint = "1.6"; }, "スターラップ継ぎ手の条件が計算時と異なっています"},
  };
  // Makes sure the starting point is free of differences, otherwise the cases below would return
  // more than their own line.
  EXPECT_EQ(TakeRunConditionsAndCompare(c), "");
  for (const auto& k : cases) {
    // A fresh copy for each case keeps earlier changes from adding their lines.
    TCalcOptionControls changed = c;
    k.change(changed);
    EXPECT_EQ(TakeRunConditionsAndCompare(changed), std::string(k.line) + "\r\r") << k.line;
  }
  // Two at once, in the order of the conditions.
  c.rgEarth = 1;
  // Set after the earthwork choice but reported before it, so the order of the text does not
  // follow the order of the changes.
  c.rgShiyoDrive = 0;
  EXPECT_EQ(TakeRunConditionsAndCompare(c),
            "仕様の選択が計算時と異なっています\r\r土工事の選択が計算時と異なっています\r\r");
  // The choices are stored even though they differ from the last run: rgEarth 1 gives mode 1 and
  // rgShiyoDrive 0 gives source 1.
  EXPECT_EQ(ws->EarthMode, 1);
  EXPECT_EQ(ws->ShiyoSource, 1);
}

TEST_F(OptionCheckTest, AnsweringNoStopsAndAnEmptyDepthShowsTheCurrentOne) {
  std::vector<std::string> asked;
  auto no = [&](const std::string& text) {
    asked.push_back(text);
    return false;
  };
  EXPECT_TRUE(rg_btn_Check(c, no));
  EXPECT_TRUE(asked.empty());
  // With the depth text cleared, the current depth takes its place. It equals the last run's 1.5,
  // so no question is asked, and the control is filled in again.
  StrJoint = 1.5f;
  c.edSTRJoint.clear();
  EXPECT_TRUE(rg_btn_Check(c, no));
  EXPECT_EQ(c.edSTRJoint, "1.50");
  c.rgYobori = 0;
  EXPECT_FALSE(rg_btn_Check(c, no));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], "余掘が計算時と異なっています\r\r計算時の指定が有効になります。\r\rこのまま、処理を実行しますか。\r\r");
  // Text that is no number must stop the run; it may not pass as an empty depth does.
  c.edSTRJoint = "abc";
  EXPECT_THROW(TakeRunConditionsAndCompare(c), TCalcError);
}

}  // namespace
}  // namespace vorn::test
