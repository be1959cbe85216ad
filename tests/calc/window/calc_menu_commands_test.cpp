// The estimating-rules window driven as a user drives it: the explanation
// strip and the joint-rule messages, the option controls that act at once,
// the check against the last run before a print, the span panel and the
// table print without results.

#include <gtest/gtest.h>

#include <cstring>

#include "calc/core/calc_menu_texts.h"
#include "calc/core/calc_options.h"
#include "calc/core/calc_run.h"
#include "calc/core/level_records.h"
#include "calc_menu_fixture.h"
#include "platform/fs/record_stream.h"

namespace vorn::test {
namespace {

// The table print's refusal without result tables, which the calculation does not make.
const char* const kNoResultTablesText =
    "この物件には結果テーブル（Name.DB、ﾚﾍﾞﾙ1.DB、ﾚﾍﾞﾙ2.DB）がありません。\r\r"
    "結果テーブルは積算基準・計算処理では作成されません。\r\r"
    "積算基準印刷メニューは、結果テーブルを持つ物件だけを印刷できます。";

// The conditions of a last run that equal what the window shows on the
// fixture project (the project's specification, loss rates set, pattern 3,
// stirrup joints from 1.5 m).
void WriteLastRunConditions(const std::string& dir) {
  TCalcConditionRec k{};
  k.ShiyoSource = 2;
  k.PanelMinusMode = 2;
  k.IsKgOutput = 1;
  k.IsLossRate = 1;
  k.YoboriPattern = 3;
  platform::fs::WriteBlockFile(dir + "/CalcCondition.vrn", k);
  TCalcCondition2Rec k2{};
  k2.StrJoint = 1.5f;
  platform::fs::WriteBlockFile(dir + "/CalcCondition2.vrn", k2);
}

// Empties an edit as a user does: click into it, delete what it holds.
void Empty(ui::testing::UiDriver& driver, ui::TEdit& edit) {
  driver.Click(edit);
  driver.PressKey(edit, ui::VK_END);
  for (std::size_t i = edit.Text().size(); i > 0; --i) driver.PressKey(edit, ui::VK_BACK);
}

TEST_F(CalcMenuTest, ExplanationStripAndJointMessages) {
  Open(0, [&](TCalcMenu& f) {
    driver.Click(f.BitBtn1);
    EXPECT_EQ(f.memoExplanation.Height(), 400);
    EXPECT_EQ(f.BitBtn1.Caption(), "計算条件の説明終了");
    EXPECT_EQ(f.memoExplanation.Lines()[0], "【仕様の選択】");
    EXPECT_EQ(f.memoExplanation.Lines().Count(), 123);
    Screenshot(f, "calc_menu_strip.png");
    driver.CheckLayout(f);
    driver.Click(f.BitBtn1);
    EXPECT_EQ(f.memoExplanation.Height(), 0);
    EXPECT_EQ(f.BitBtn1.Caption(), "計算条件の説明をみる");  // not the first caption

    // A second button replaces the text; the first one still hides the strip.
    driver.Click(f.BitBtn1);
    driver.Click(f.BitBtn2);
    EXPECT_EQ(f.memoExplanation.Lines()[0], "通常の計算方法は．．．");
    EXPECT_EQ(f.BitBtn1.Caption(), "計算条件の説明終了");
    EXPECT_EQ(f.BitBtn2.Caption(), "計算の指定方法の説明終了");
    driver.Click(f.BitBtn1);
    EXPECT_EQ(f.memoExplanation.Height(), 0);
    EXPECT_EQ(f.BitBtn1.Caption(), "計算条件の説明をみる");
    driver.Click(f.BitBtn3);
    EXPECT_EQ(f.memoExplanation.Lines()[0], "印刷をする前に計算をかけておく必要があります。");
    EXPECT_EQ(f.memoExplanation.Lines().Count(), 12);
    driver.Click(f.BitBtn3);

    driver.Answer(ui::mrOk);
    driver.Click(f.Button10);
    driver.Answer(ui::mrOk);
    driver.Click(f.Button7);
  });
  ASSERT_EQ(driver.Boxes().size(), 2u);
  const std::string single = driver.Boxes()[0].Text;
  const std::string tail = "現在の設定（D13以下で6mごと、それ以上では7mごと・・\r\r・・・鉄筋長による)";
  ASSERT_GE(single.size(), tail.size());
  EXPECT_EQ(single.substr(single.size() - tail.size()), tail);
  EXPECT_EQ(single.rfind("【単独梁の主筋の継手ヶ所の指定】\r\r\r\r<鉄筋長による指定>", 0), 0u);
  EXPECT_EQ(driver.Boxes()[1].Text, kContinuousJointMessage);
}

TEST_F(CalcMenuTest, OptionControlsActAtOnce) {
  Open(0, [&](TCalcMenu& f) {
    // Leaving a divisor edit empty gives 6; the rule-0 edit stays empty.
    Empty(driver, f.Edit38);
    driver.Click(f.Edit34);
    EXPECT_EQ(f.Edit38.Text(), "6");
    Empty(driver, f.Edit34);
    driver.Click(f.Edit35);
    EXPECT_EQ(f.Edit34.Text(), "");
    // Choosing rule 0 then fills it with 10 and takes it.
    driver.ClickItem(f.rgGupAnc, 1);
    driver.ClickItem(f.rgGupAnc, 0);
    EXPECT_EQ(f.Edit34.Text(), "10");
    EXPECT_FLOAT_EQ(f.Work().GAncValues[0][0], 10.0f);
    // A text that is no integer: a message naming the field, the value kept.
    Empty(driver, f.Edit36);
    driver.Type(f.Edit36, "x");
    driver.ClickItem(f.rgGdnAnc, 1);
    driver.Answer(ui::mrOk, "下筋（下端の差）");
    driver.ClickItem(f.rgGdnAnc, 0);
    EXPECT_EQ(driver.Boxes().size(), 1u);
    EXPECT_FLOAT_EQ(f.Work().GAncValues[0][1], 1.0f);

    // The single-girder rule: 0 → 1 enables the edits with the focus on
    // Edit32; a second release on the same button returns to 0.
    EXPECT_FALSE(f.Edit10.Enabled());
    driver.Click(f.RadioButton1);
    EXPECT_TRUE(f.RadioButton1.Checked());
    EXPECT_TRUE(f.Edit10.Enabled());
    EXPECT_TRUE(f.Edit32.Focused());
    EXPECT_EQ(GJointTanMode, 1);
    // Enter goes from each length limit to its count and takes the texts.
    driver.Type(f.Edit32, "19");
    driver.PressKey(f.Edit32, ui::VK_RETURN);
    EXPECT_TRUE(f.Edit10.Focused());
    driver.PressKey(f.Edit10, ui::VK_RETURN);
    EXPECT_TRUE(f.Edit12.Focused());
    EXPECT_EQ(GJointTanTexts[kTanDtEdit].str(), "19");
    EXPECT_EQ(f.lbTanSecond.Caption(), "D19より大きい時");
    driver.Click(f.RadioButton2);
    EXPECT_FALSE(f.RadioButton1.Checked());
    EXPECT_TRUE(f.RadioButton2.Checked());
    driver.Click(f.RadioButton1);
    driver.Click(f.RadioButton1);
    EXPECT_FALSE(f.RadioButton1.Checked());
    EXPECT_FALSE(f.RadioButton2.Checked());
    EXPECT_FALSE(f.Edit10.Enabled());
    EXPECT_FALSE(f.Edit25.Enabled());
    EXPECT_EQ(GJointTanMode, 0);

    // The continuous-girder rule: a release on the checked 積算基準通り
    // switches to 特殊; Enter moves along its edits and takes the texts.
    ASSERT_TRUE(f.RadioButton3.Checked());
    EXPECT_FALSE(f.Edit18.Enabled());
    driver.Click(f.RadioButton3);
    EXPECT_FALSE(f.RadioButton3.Checked());
    EXPECT_TRUE(f.RadioButton4.Checked());
    EXPECT_TRUE(f.Edit18.Enabled());
    EXPECT_EQ(GJointRenFlag, 1);
    driver.Type(f.Edit18, "8");
    driver.PressKey(f.Edit18, ui::VK_RETURN);
    EXPECT_TRUE(f.Edit19.Focused());
    EXPECT_EQ(GJointRenTexts[0].str(), "8");

    // Any key in Edit7 selects the second item of the opening-perimeter group.
    EXPECT_EQ(f.RadioGroup2.ItemIndex(), 0);
    driver.Type(f.Edit7, "1");
    EXPECT_EQ(f.RadioGroup2.ItemIndex(), 1);
    EXPECT_FLOAT_EQ(f.Work().OpeningAreaLimit, 0.5f);  // the text before the key
    // Leaving it with a text that is no number: a message naming the field,
    // the limit kept, the text left for the user to mend.
    driver.Type(f.Edit7, "a");
    driver.Answer(ui::mrOk, "開口部の周囲長の集計（ｍ２）の値 '0.51a' は数値ではありません。");
    driver.Click(f.Edit8);
    EXPECT_FLOAT_EQ(f.Work().OpeningAreaLimit, 0.51f);  // taken before the "a"
    EXPECT_EQ(f.Edit7.Text(), "0.51a");
    Empty(driver, f.Edit7);
    driver.Type(f.Edit7, "2");
    EXPECT_EQ(f.Edit7.Text(), "2");  // "0.00" gives way to the typed key
    driver.Click(f.Edit8);
    EXPECT_FLOAT_EQ(f.Work().OpeningAreaLimit, 2.0f);

    // Enter moves through the general joint rule.
    driver.PressKey(f.Edit8, ui::VK_RETURN);
    EXPECT_TRUE(f.Edit9.Focused());
    // Letters in the stirrup joint depth: closing is refused with a message
    // naming the setting, and the text stays for the user to mend.
    Empty(driver, f.edSTRJoint);
    driver.Type(f.edSTRJoint, "abc");
    driver.Answer(ui::mrOk, "梁スターラップの継手の値 'abc' は数値ではありません。");
    EXPECT_FALSE(f.CloseQuery());
    EXPECT_EQ(f.edSTRJoint.Text(), "abc");
    Empty(driver, f.edSTRJoint);
    driver.Type(f.edSTRJoint, "1.50");

    // Letters in a stock length: a message on leaving it, the text kept.
    Empty(driver, f.Edit9);
    driver.Type(f.Edit9, "abc");
    driver.Answer(ui::mrOk, "鉄筋の継手（定尺長さ）の設定「abc」が数値ではありません。");
    driver.Click(f.Edit11);
    EXPECT_EQ(f.Edit9.Text(), "abc");
    Empty(driver, f.Edit9);
    driver.Type(f.Edit9, "6");
    driver.Click(f.Edit11);

    // The blinding-formwork popup opens on the state text and closes with 閉じる.
    driver.Click(f.lbSuteKata);
    EXPECT_EQ(f.pnSuteKata.Width(), 160);
    EXPECT_EQ(f.rgSuteconPanel.ItemIndex(), 0);
    Screenshot(f, "calc_menu_blinding_popup.png");
    driver.CheckLayout(f);
    driver.ToggleItem(f.clbsuteKata, 0);
    driver.Click(f.Button11);
    EXPECT_EQ(f.pnSuteKata.Width(), 42);
    EXPECT_EQ(f.lbSuteKata.Caption(), "耐×");

    // 雑部集計オプションの設定をクリアにする.
    driver.Type(f.edSlabName1, "PXQ");
    EXPECT_EQ(f.edSlabName1.Text(), "PX");  // two bytes
    driver.ChooseItem(f.cbSlabName1, 2);
    driver.Click(f.edSlabName1);
    driver.PressKey(f.edSlabName1, ui::VK_RETURN);
    EXPECT_TRUE(f.cbSlabName1.Focused());
    driver.Click(f.Button5);
    EXPECT_EQ(f.edSlabName1.Text(), "");
    EXPECT_EQ(f.cbSlabName1.ItemIndex(), 0);
  });
}

// A joint rule keeps 5 bytes of each general text and 6 of each single- and
// continuous-girder text: 123456 typed into a stock length was kept as 12345,
// another length, without a word. The edits take no more than their rule
// keeps: the sixth key is refused, as is a paste that would pass the limit,
// and a text that fits to the last byte is taken.
TEST_F(CalcMenuTest, AJointEditTakesNoMoreThanItsRuleKeeps) {
  Open(0, [&](TCalcMenu& f) {
    Empty(driver, f.Edit9);
    driver.Type(f.Edit9, "123456");
    EXPECT_EQ(f.Edit9.Text(), "12345");
    driver.PressKey(f.Edit9, ui::VK_RETURN);
    EXPECT_EQ(JointStrings[1].str(), "12345");
    Empty(driver, f.Edit8);
    driver.Paste(f.Edit8, "123456");
    EXPECT_EQ(f.Edit8.Text(), "");
    driver.Type(f.Edit8, "13");
    driver.Click(f.RadioButton3);  // 特殊: the continuous-girder edits
    ASSERT_TRUE(f.Edit18.Enabled());
    Empty(driver, f.Edit18);
    driver.Type(f.Edit18, "1.2345678");
    EXPECT_EQ(f.Edit18.Text(), "1.2345");
    driver.PressKey(f.Edit18, ui::VK_RETURN);
    EXPECT_EQ(GJointRenTexts[0].str(), "1.2345");
    driver.Click(f.RadioButton1);  // the single-girder edits
    Empty(driver, f.Edit32);
    driver.Type(f.Edit32, "1234567");
    EXPECT_EQ(f.Edit32.Text(), "123456");
  });
}

// abc in a joint edit of 鉄筋の継手か所 was told once on leaving it, and the
// close then saved it without a word. Every way out of the edit, Enter
// included, now refuses it aloud and keeps the focus there, the close too;
// the number typed next is what the close saves.
TEST_F(CalcMenuTest, AJointTextThatIsNoNumberIsRefusedOnEveryWayOut) {
  enum class Way { Enter, Tab, ShiftTab, Click, CloseBox };
  const struct {
    const char* name;
    Way way;
  } ways[] = {{"Enter", Way::Enter}, {"Tab", Way::Tab}, {"Shift+Tab", Way::ShiftTab},
              {"a click", Way::Click}, {"the close box", Way::CloseBox}};
  for (const auto& w : ways) {
    SCOPED_TRACE(w.name);
    auto leave = [&](TCalcMenu& f) {
      switch (w.way) {
        case Way::Enter: driver.PressKey(f.Edit9, ui::VK_RETURN); break;
        case Way::Tab: driver.PressKey(f.Edit9, ui::VK_TAB); break;
        case Way::ShiftTab: driver.PressKey(f.Edit9, ui::VK_TAB, ui::ssShift); break;
        case Way::Click: driver.Click(f.edSTRJoint); break;
        case Way::CloseBox: f.Close(); break;
      }
    };
    const std::size_t boxes = driver.Boxes().size();
    Open(0, [&](TCalcMenu& f) {
      Empty(driver, f.Edit9);
      driver.Type(f.Edit9, "abc");
      driver.Answer(ui::mrOk, "鉄筋の継手（定尺長さ）の設定「abc」が数値ではありません。");
      leave(f);
      ASSERT_EQ(driver.Boxes().size(), boxes + 1);
      EXPECT_TRUE(f.Edit9.Focused());
      EXPECT_EQ(f.ModalResult(), ui::mrNone);
      EXPECT_EQ(f.Edit9.Text(), "abc");
      Empty(driver, f.Edit9);
      driver.Type(f.Edit9, "5.5");
      leave(f);
      EXPECT_EQ(driver.Boxes().size(), boxes + 1);
      if (w.way == Way::Enter) {
        EXPECT_TRUE(f.Edit11.Focused());
      }
    });
    EXPECT_EQ(platform::fs::ReadFile(dir / "JointString.vrn")->substr(6, 4), "\x03" "5.5");
  }
}

// A joint text refused stays in its edit to be mended, and every way out,
// the close too, told it again: only mending it got out. Esc gives it up:
// the edit shows the text it held, the rule holds that text again, and the
// close saves it without a word.
TEST_F(CalcMenuTest, EscGivesUpARefusedJointTextAndTheCloseSavesTheOneBefore) {
  std::string before;
  const std::size_t boxes = driver.Boxes().size();
  Open(0, [&](TCalcMenu& f) {
    before = f.Edit9.Text();
    ASSERT_FALSE(before.empty());
    Empty(driver, f.Edit9);
    driver.Type(f.Edit9, "abc");
    driver.Answer(ui::mrOk, "鉄筋の継手（定尺長さ）の設定「abc」が数値ではありません。");
    driver.PressKey(f.Edit9, ui::VK_TAB);
    ASSERT_EQ(driver.Boxes().size(), boxes + 1);
    ASSERT_EQ(f.Edit9.Text(), "abc");
    driver.PressKey(f.Edit9, ui::VK_ESCAPE);
    EXPECT_EQ(f.Edit9.Text(), before);
    EXPECT_EQ(f.Edit9.SelText(), before);
    EXPECT_TRUE(f.Edit9.Focused());
    EXPECT_EQ(JointStrings[1].str(), before);
    f.Close();
    EXPECT_NE(f.ModalResult(), ui::mrNone) << "closed";
  });
  EXPECT_EQ(driver.Boxes().size(), boxes + 1);
  EXPECT_EQ(platform::fs::ReadFile(dir / "JointString.vrn")->substr(6, 1 + before.size()),
            std::string(1, static_cast<char>(before.size())) + before);
}

// The option texts are the run's: 計算開始 takes each as it shows, typed
// and left by Tab or a click without Enter, and the option files of the run
// keep them (the close keeps none, as it keeps no other option of a run).
TEST_F(CalcMenuTest, OptionTextsLeftWithoutEnterAreWhatTheRunTakes) {
  Open(0, [&](TCalcMenu& f) {
    driver.Click(f.RadioButton3);  // the special continuous-girder rule
    ASSERT_TRUE(f.Edit18.Enabled());
    driver.Type(f.Edit18, "9");
    driver.PressKey(f.Edit18, ui::VK_TAB);
    Empty(driver, f.Edit35);
    driver.Type(f.Edit35, "8");
    driver.PressKey(f.Edit35, ui::VK_TAB, ui::ssShift);
    driver.Type(f.edSlabName1, "PX");
    driver.ChooseItem(f.cbSlabName1, 1);
    driver.Answer(ui::mrOk, kCalcDoneMessage);
    driver.Click(f.btStart);
  });
  const std::string ren = *platform::fs::ReadFile(dir / "GJointNewRen.vrn");
  EXPECT_EQ(ren.substr(4, 2), "\x01" "9");
  const std::string anc = *platform::fs::ReadFile(dir / "GAncCon2.vrn");
  float upperRule1 = 0;
  std::memcpy(&upperRule1, anc.data() + 8, 4);
  EXPECT_FLOAT_EQ(upperRule1, 8.0f);
  EXPECT_EQ(platform::fs::ReadFile(dir / "ZatsuOption.vrn")->substr(0, 3), "\x02" "PX");
}

// Esc in an option text that 計算開始 reads as it shows did nothing, though
// Esc gives up what was typed in every other field of the window. It puts
// back what the text held when the cursor came into it, selected.
TEST_F(CalcMenuTest, EscInAnOptionTextPutsBackWhatItHeld) {
  Open(0, [&](TCalcMenu& f) {
    driver.Click(f.RadioButton3);  // the special continuous-girder rule
    for (ui::TEdit* edit : {&f.Edit18, &f.Edit35, &f.edSlabName1, &f.edSTRJoint}) {
      SCOPED_TRACE(edit->Name);
      const std::string shown = edit->Text();
      driver.Click(*edit);
      driver.PressKey(*edit, 'A', ui::ssCtrl);
      driver.Type(*edit, "9x");
      driver.PressKey(*edit, ui::VK_ESCAPE);
      EXPECT_EQ(edit->Text(), shown);
      EXPECT_EQ(edit->SelText(), shown);
      EXPECT_TRUE(edit->Focused());
    }
    EXPECT_TRUE(driver.Boxes().empty());
  });
}

// With 全開口部 chosen, a click into the area limit and Esc (or Tab, or an
// arrow) chose "0.5 m2より大きい開口部" without a word: every key in the
// edit chose it. Only a key that changes the text chooses the limit now, and
// it still takes the number held before the key.
TEST_F(CalcMenuTest, OnlyAKeyThatChangesTheAreaLimitChoosesIt) {
  Open(0, [&](TCalcMenu& f) {
    ASSERT_EQ(f.RadioGroup2.ItemIndex(), 0);
    ASSERT_EQ(f.Edit7.Text(), "0.5");
    const struct {
      const char* name;
      int key;
      ui::TShiftState shift;
    } still[] = {{"Esc", ui::VK_ESCAPE, 0},  {"Tab", ui::VK_TAB, 0},      {"Shift+Tab", ui::VK_TAB, ui::ssShift},
                 {"Left", ui::VK_LEFT, 0},   {"Right", ui::VK_RIGHT, 0},  {"Up", ui::VK_UP, 0},
                 {"Down", ui::VK_DOWN, 0},   {"Home", ui::VK_HOME, 0},    {"End", ui::VK_END, 0},
                 {"Ctrl+A", 'A', ui::ssCtrl}};
    for (const auto& k : still) {
      SCOPED_TRACE(k.name);
      driver.Click(f.Edit7);
      driver.PressKey(f.Edit7, k.key, k.shift);
      EXPECT_EQ(f.RadioGroup2.ItemIndex(), 0);
      EXPECT_FLOAT_EQ(f.Work().OpeningAreaLimit, 0.0f);
      EXPECT_EQ(f.Edit7.Text(), "0.5");
    }
    // Delete behind the last character deletes nothing; Backspace there does.
    driver.Click(f.Edit7);
    driver.PressKey(f.Edit7, ui::VK_END);
    driver.PressKey(f.Edit7, ui::VK_DELETE);
    EXPECT_EQ(f.RadioGroup2.ItemIndex(), 0);
    driver.PressKey(f.Edit7, ui::VK_BACK);
    EXPECT_EQ(f.Edit7.Text(), "0.");
    EXPECT_EQ(f.RadioGroup2.ItemIndex(), 1);
    EXPECT_FLOAT_EQ(f.Work().OpeningAreaLimit, 0.5f);  // the text before the key
    // Esc gives the typed text up, and leaves the choice the key made.
    driver.PressKey(f.Edit7, ui::VK_ESCAPE);
    EXPECT_EQ(f.Edit7.Text(), "0.5");
    EXPECT_EQ(f.RadioGroup2.ItemIndex(), 1);
    // A paste changes the text too.
    driver.ClickItem(f.RadioGroup2, 0);
    EXPECT_FLOAT_EQ(f.Work().OpeningAreaLimit, 0.0f);
    driver.Click(f.Edit7);
    f.Edit7.SelectAll();
    driver.Paste(f.Edit7, "1.25");
    EXPECT_EQ(f.RadioGroup2.ItemIndex(), 1);
    EXPECT_FLOAT_EQ(f.Work().OpeningAreaLimit, 0.5f);
    driver.Click(f.Edit8);
    EXPECT_FLOAT_EQ(f.Work().OpeningAreaLimit, 1.25f);
  });
  EXPECT_TRUE(driver.Boxes().empty());
}

// 0.5 in 周囲長, abc typed and refused by 計算開始 naming the field: a click
// back into the edit noted abc as what it held, and Esc twice left abc.
// Esc puts back the number the edit held before the text the run refused.
TEST_F(CalcMenuTest, EscAfterARunRefusedAnOptionTextPutsBackTheNumberBefore) {
  Open(0, [&](TCalcMenu& f) {
    ASSERT_EQ(f.Edit7.Text(), "0.5");
    driver.Click(f.Edit7);
    driver.PressKey(f.Edit7, 'A', ui::ssCtrl);
    driver.Type(f.Edit7, "abc");
    driver.Answer(ui::mrOk, "開口部の周囲長の集計（ｍ２）の値 'abc' は数値ではありません。");
    driver.Answer(ui::mrOk, "'abc'");
    driver.Click(f.btStart);
    ASSERT_EQ(driver.Boxes().size(), 2u);
    driver.Click(f.Edit7);
    driver.PressKey(f.Edit7, ui::VK_ESCAPE);
    EXPECT_EQ(f.Edit7.Text(), "0.5");
    EXPECT_EQ(f.Edit7.SelText(), "0.5");
    driver.PressKey(f.Edit7, ui::VK_ESCAPE);
    EXPECT_EQ(f.Edit7.Text(), "0.5");
    EXPECT_EQ(driver.Boxes().size(), 2u);
  });
}

// 計算開始 refused a number option that is no number with the conversion's
// own words ("'9x' は有効な浮動小数点数ではありません。"), which do not say
// which of the window's many fields holds it. The refusal names the field,
// as the field's own check does; Esc there then puts back its number.
TEST_F(CalcMenuTest, TheRunNamesTheOptionFieldThatHoldsNoNumber) {
  Open(0, [&](TCalcMenu& f) {
    const char* const kUpper = "上筋（天端の差）の値 '9x' は数値ではありません。";
    const char* const kLower = "下筋（下端の差）の値 '9x' は数値ではありません。";
    const struct {
      ui::TEdit* edit;
      const char* message;
      std::size_t boxes;  // 周囲長 tells it first as the click leaves it
    } cases[] = {
        {&f.Edit7, "開口部の周囲長の集計（ｍ２）の値 '9x' は数値ではありません。", 2},
        {&f.edSTRJoint, "梁スターラップの継手の値 '9x' は数値ではありません。", 1},
        {&f.Edit34, kUpper, 1}, {&f.Edit35, kUpper, 1}, {&f.Edit38, kUpper, 1},
        {&f.Edit36, kLower, 1}, {&f.Edit37, kLower, 1}, {&f.Edit39, kLower, 1},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.edit->Name);
      const std::string held = c.edit->Text();
      driver.Click(*c.edit);
      driver.PressKey(*c.edit, 'A', ui::ssCtrl);
      driver.Type(*c.edit, "9x");
      const std::size_t told = driver.Boxes().size();
      for (std::size_t i = 0; i < c.boxes; ++i) driver.Answer(ui::mrOk, c.message);
      driver.Click(f.btStart);
      ASSERT_EQ(driver.Boxes().size(), told + c.boxes);
      EXPECT_EQ(driver.Boxes().back().Text, c.message);
      driver.Click(*c.edit);
      driver.PressKey(*c.edit, ui::VK_ESCAPE);
      EXPECT_EQ(c.edit->Text(), held);
    }
  });
}

// The anchorage differences are whole numbers: 1.5, a number all the same,
// is refused by 計算開始 naming its field, and is no text the edit held, so
// Esc puts back the number before (a real taken there would have gone
// unsaid, or stayed after Esc).
TEST_F(CalcMenuTest, AnAnchorageEditRefusesAFractionAndEscPutsBackItsNumber) {
  Open(0, [&](TCalcMenu& f) {
    const struct {
      ui::TEdit* edit;
      const char* message;
    } cases[] = {
        {&f.Edit34, "上筋（天端の差）の値 '1.5' は数値ではありません。"},
        {&f.Edit35, "上筋（天端の差）の値 '1.5' は数値ではありません。"},
        {&f.Edit38, "上筋（天端の差）の値 '1.5' は数値ではありません。"},
        {&f.Edit36, "下筋（下端の差）の値 '1.5' は数値ではありません。"},
        {&f.Edit37, "下筋（下端の差）の値 '1.5' は数値ではありません。"},
        {&f.Edit39, "下筋（下端の差）の値 '1.5' は数値ではありません。"},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.edit->Name);
      const std::string held = c.edit->Text();
      ASSERT_FALSE(held.empty());
      driver.Click(*c.edit);
      driver.PressKey(*c.edit, 'A', ui::ssCtrl);
      driver.Type(*c.edit, "1.5");
      const std::size_t told = driver.Boxes().size();
      driver.Answer(ui::mrOk, c.message);
      driver.Click(f.btStart);
      ASSERT_EQ(driver.Boxes().size(), told + 1);
      EXPECT_EQ(driver.Boxes().back().Text, c.message);
      driver.Click(*c.edit);
      driver.PressKey(*c.edit, ui::VK_ESCAPE);
      EXPECT_EQ(c.edit->Text(), held);
      EXPECT_EQ(driver.Boxes().size(), told + 1);
    }
  });
}

// A click on a rule button of the girder joints showed every option again
// from what the window had read before: a prefix typed in 雑部集計 and an
// anchorage divisor typed and left were put back to their old texts without
// a word. They stay, and the run takes them.
TEST_F(CalcMenuTest, ARuleButtonKeepsTheTextsTypedInTheOtherOptionEdits) {
  const struct {
    const char* name;
    ui::TCheckBox TCalcMenu::*button;
  } buttons[] = {{"鉄筋長により指定", &TCalcMenu::RadioButton1},
                 {"スパン長により指定", &TCalcMenu::RadioButton2},
                 {"連続梁の積算基準通り", &TCalcMenu::RadioButton3}};
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.name);
    platform::fs::DeleteFile(dir / "ZatsuOption.vrn");
    platform::fs::DeleteFile(dir / "GAncCon2.vrn");
    Open(0, [&](TCalcMenu& f) {
      driver.Type(f.edSlabName1, "PX");
      driver.PressKey(f.edSlabName1, ui::VK_TAB);
      driver.ChooseItem(f.cbSlabName1, 1);
      Empty(driver, f.Edit35);
      driver.Type(f.Edit35, "8");
      driver.Click(f.*b.button);
      EXPECT_EQ(f.edSlabName1.Text(), "PX");
      EXPECT_EQ(f.Edit35.Text(), "8");
      driver.Answer(ui::mrOk, kCalcDoneMessage);
      driver.Click(f.btStart);
    });
    const auto zatsu = platform::fs::ReadFile(dir / "ZatsuOption.vrn");
    const auto anc = platform::fs::ReadFile(dir / "GAncCon2.vrn");
    ASSERT_TRUE(zatsu && anc);
    EXPECT_EQ(zatsu->substr(0, 3), "\x02" "PX");
    float upperRule1 = 0;
    std::memcpy(&upperRule1, anc->data() + 8, 4);
    EXPECT_FLOAT_EQ(upperRule1, 8.0f);
  }
}

// Before the pattern-2 print the options on screen are compared with those
// of the last run: unchanged, the result window opens unasked; a changed
// stirrup depth asks with its single line.
TEST_F(CalcMenuTest, PrintPattern2ChecksTheOptionsOfTheLastRun) {
  WriteLastRunConditions(dir.path());
  int opened = 0;
  CalcMenuWindows().PrintPattern2 = [&](TCalcMenu&) { ++opened; };
  Open(0, [&](TCalcMenu& f) {
    driver.Click(f.Button4);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(driver.Boxes().empty());
    EXPECT_EQ(IsGBSeperate, 1);

    driver.Click(f.edSTRJoint);
    EXPECT_EQ(f.edSTRJoint.Text(), "1.50");
    Empty(driver, f.edSTRJoint);
    driver.Type(f.edSTRJoint, "1.6");
    driver.Answer(ui::mrNo);
    driver.Click(f.Button4);
    EXPECT_EQ(opened, 1);
  });
  ASSERT_EQ(driver.Boxes().size(), 1u);
  EXPECT_EQ(driver.Boxes()[0].Text,
            "スターラップ継ぎ手の条件が計算時と異なっています\r\r計算時の指定が有効になります。\r\r"
            "このまま、処理を実行しますか。\r\r");
  EXPECT_EQ(driver.Boxes()[0].Buttons, ui::mbYesNo);
}

// A command whose window no area has installed stays disabled; installed,
// a click opens it.
TEST_F(CalcMenuTest, CommandsWithoutAnInstalledWindowAreDisabled) {
  Open(0, [&](TCalcMenu& f) {
    for (ui::TControl* c : {static_cast<ui::TControl*>(&f.Button1), static_cast<ui::TControl*>(&f.Button6),
                            static_cast<ui::TControl*>(&f.Button4), static_cast<ui::TControl*>(&f.Button2),
                            static_cast<ui::TControl*>(&f.Button3), static_cast<ui::TControl*>(&f.btnYobori),
                            static_cast<ui::TControl*>(&f.Panel16), static_cast<ui::TControl*>(&f.Panel21)})
      EXPECT_FALSE(c->Enabled()) << c->Name;
    EXPECT_TRUE(f.btStart.Enabled());
  });
  int lossRates = 0;
  CalcMenuWindows().LossRateTable = [&](TCalcMenu&) { ++lossRates; };
  Open(0, [&](TCalcMenu& f) {
    EXPECT_TRUE(f.Button3.Enabled());
    EXPECT_FALSE(f.btnYobori.Enabled()) << "each command has its own opener";
    driver.Click(f.Button3);
  });
  EXPECT_EQ(lossRates, 1);
}

TEST_F(CalcMenuTest, TablePrintWithoutResultTablesBeepsAndWarns) {
  int opened = 0;
  CalcMenuWindows().TablePrint = [&](TCalcMenu&) { ++opened; };
  Open(0, [&](TCalcMenu& f) {
    EXPECT_EQ(f.Button2.Width(), 0);
    // Only the keyboard reaches it.
    f.Button2.SetFocus();
    driver.Answer(ui::mrOk, kNoResultTablesText);
    driver.PressKey(f, ui::VK_SPACE);
  });
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(driver.Beeps(), 1);
  ASSERT_EQ(driver.Boxes().size(), 1u);
  EXPECT_EQ(driver.Boxes()[0].Text, kNoResultTablesText);
}

// Shift+F6 opens the span panel; 切替 twice and 決定 keep the rule and store it
// in the program folder; a calculation meanwhile is refused.
TEST_F(CalcMenuTest, SpanPanelKeepsTheRuleAndRefusesTheCalculationWhileOpen) {
  Open(0, [&](TCalcMenu& f) {
    EXPECT_EQ(f.pnCustomize.Width(), 0);
    driver.PressKey(f, ui::VK_F6, ui::ssShift);
    EXPECT_EQ(f.pnCustomize.Width(), 233);
    EXPECT_EQ(f.lbCustomize.Caption(), "連続梁の鉄筋用スパン=内法");
    driver.CheckLayout(f);
    driver.Click(f.btCustomize);
    EXPECT_EQ(f.lbCustomize.Caption(), "連続梁の鉄筋用スパン=通芯");
    driver.Answer(ui::mrOk, kSpanPanelOpenMessage);
    driver.Click(f.btStart);
    driver.Click(f.btCustomize);
    driver.Click(f.btCustomizeEnd);
    EXPECT_EQ(f.pnCustomize.Width(), 0);
    EXPECT_EQ(f.Work().CalcCustomize, 0);
  });
  EXPECT_EQ(driver.Boxes().size(), 1u);
  EXPECT_EQ(platform::fs::FileSize(prog / "CalcCustomize.vrn"), 4);
  EXPECT_FALSE(InWork("ResultOut4.vrn"));
}

}  // namespace
}  // namespace vorn::test
