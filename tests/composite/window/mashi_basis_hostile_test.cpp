// Hostile texts in the fields of the rules window: a line break pasted into
// a one-line field, texts longer than their record holds and numbers that
// are none or out of range are refused with a message naming the field;
// the field shows its last good value again and nothing of it is stored.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "composite/window/mashi_basis_fixture.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"

namespace vorn::test {
namespace {

namespace fs = platform::fs;

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int k = 0; k < n; ++k) out += s;
  return out;
}

// A pasted line break, a tab, 300 letters, 60 double-byte characters (120
// bytes), numbers out of every range, no number, a length.
const std::vector<std::string> kHostile = {"L\r\nW", "W\n", "\tH", std::string(300, 'L'), Repeat("あ", 60),
                                           "1e308",   "99999999999999999999", "-5", "abc", "100000", "12.5"};

bool HasLineBreak(const std::string& s) { return s.find('\r') != std::string::npos || s.find('\n') != std::string::npos; }
bool HasControl(const std::string& s) {
  for (const char ch : s)
    if (static_cast<unsigned char>(ch) < 0x20) return true;
  return false;
}

TEST_F(MashiBasisTest, EveryCheckedFieldRefusesWhatItCannotHoldAndKeepsItsLastGoodValue) {
  const std::string slitFile = fs::JoinPath(work.path(), "ComplexSlitShiyo.vrn");
  Show(3, 2, [&](TMashiBasisform& f) {
    // The length formulas of every group: one line of 100 bytes that the
    // calculation can read ("abc" and "1e308" are no formula of it); any
    // other text that fits is taken as it is.
    for (int record = 4; record < 8; ++record) {
      for (int row = 0; row < 3; ++row) {
        ui::TEdit& edit = f.Group(record).Formula[static_cast<std::size_t>(row)];
        Enter(edit, "L+35d");
        for (const std::string& text : kHostile) {
          SCOPED_TRACE(std::to_string(record) + "/" + std::to_string(row) + " " + text.substr(0, 12));
          const bool refused = HasControl(text) || text.size() > 100 || text == "abc" || text == "1e308";
          if (refused) driver.Answer(ui::mrOk, "の長さ式");
          driver.Click(edit);
          edit.SetText(text);  // pasted
          driver.PressKey(edit, ui::VK_RETURN);
          const TSlitShiyoRec& rec = SlitShiyo[record];
          const std::string stored = (row == 0 ? rec.DowelFormula : row == 1 ? rec.BarAFormula : rec.BarBFormula).str();
          EXPECT_EQ(stored, refused ? "L+35d" : text);
          EXPECT_EQ(edit.Text(), stored);
          if (!refused) Enter(edit, "L+35d");
        }
      }
    }
    // The slit type names: one line of 20 bytes.
    for (const std::string& text : kHostile) {
      SCOPED_TRACE("type " + text.substr(0, 12));
      const bool refused = HasControl(text) || text.size() > 20;
      if (refused) driver.Answer(ui::mrOk, "スリットﾀｲﾌﾟ名（番号3）");
      f.sgrSlitType.SetCells(1, 3, text);  // pasted
      driver.ClickCell(f.sgrSlitType, 1, 3);
      driver.Click(f.Group(4).Bar[0]);  // leaving the grid
      ASSERT_EQ(SlitTypeList.size(), refused ? 2u : 3u);
      if (!refused) {
        EXPECT_EQ(SlitTypeList[2].str(), text);
      }
      f.sgrSlitType.SetCells(1, 3, "");
      driver.ClickCell(f.sgrSlitType, 1, 3);
      driver.Click(f.Group(4).Bar[0]);
    }
    driver.Answer(ui::mrNo, "構造スリット");
  });
  // Nothing of a refused text reached the file.
  const std::string bytes = *fs::ReadFile(slitFile);
  EXPECT_FALSE(HasLineBreak(bytes.substr(0)));
}

TEST_F(MashiBasisTest, TheThickeningNumbersRefuseNonsenseNamingTheFieldAndKeepTheirLastValue) {
  struct Field {
    ui::TEdit TMashiBasisform::*Edit;
    const char* Name;
    bool Whole;
  };
  const Field fields[] = {{&TMashiBasisform::ed70, "鉄筋を計上する打増し厚", false},
                          {&TMashiBasisform::ed350, "肩筋の本数を分ける梁巾", false},
                          {&TMashiBasisform::ed2, "梁巾以下の肩筋の本数", true},
                          {&TMashiBasisform::ed3, "梁巾を超える肩筋の本数", true}};
  Show(1, 0, [&](TMashiBasisform& f) {
    for (const Field& field : fields) {
      ui::TEdit& edit = f.*field.Edit;
      const std::string good = edit.Text();
      for (const std::string& text : kHostile) {
        SCOPED_TRACE(std::string(field.Name) + " " + text.substr(0, 12));
        // 12.5 is a length but no count; everything else is no 5-byte
        // number of 0 or more.
        const bool refused = !(text == "12.5" && !field.Whole);
        if (refused) driver.Answer(ui::mrOk, field.Name);
        driver.Click(edit);
        edit.SetText(text);  // pasted
        driver.Click(f.ed0);  // leaving it
        EXPECT_EQ(edit.Text(), refused ? good : text);
        if (!refused) {
          Retype(edit, good);
          driver.Click(f.ed0);
        }
      }
    }
    // A wrong number left in a field as the window closes keeps it open.
    f.ed2.SetText("x");
    driver.Answer(ui::mrOk, "梁巾以下の肩筋の本数");
    bool canClose = true;
    f.FormCloseQuery(&f, canClose);
    EXPECT_FALSE(canClose);
    EXPECT_EQ(f.ed2.Text(), "2");
    driver.Answer(ui::mrNo, "梁打増補強要領");
  });
  EXPECT_EQ(MashiBasisV2.MinThick.str(), "70");
  EXPECT_EQ(MashiBasisV2.WidthLimit.str(), "350");
  EXPECT_EQ(MashiBasisV2.CountNarrow.str(), "2");
  EXPECT_EQ(MashiBasisV2.CountWide.str(), "3");
}

// After a refusal the field shows its last good value selected, as when
// the user comes into it: the value typed next replaces it instead of
// following it (70 and a typed 9 made 709, taken without a word).
TEST_F(MashiBasisTest, ARefusedNumberShowsItsLastValueSelectedSoTheNextKeysReplaceIt) {
  struct Field {
    ui::TEdit TMashiBasisform::*Edit;
    const char* Name;
  };
  const Field fields[] = {{&TMashiBasisform::ed70, "鉄筋を計上する打増し厚"},
                          {&TMashiBasisform::ed350, "肩筋の本数を分ける梁巾"},
                          {&TMashiBasisform::ed2, "梁巾以下の肩筋の本数"},
                          {&TMashiBasisform::ed3, "梁巾を超える肩筋の本数"}};
  Show(1, 0, [&](TMashiBasisform& f) {
    for (const Field& field : fields) {
      SCOPED_TRACE(field.Name);
      ui::TEdit& edit = f.*field.Edit;
      const std::string good = edit.Text();
      Retype(edit, "abc");
      driver.Answer(ui::mrOk, field.Name);
      driver.PressKey(edit, ui::VK_TAB);
      EXPECT_TRUE(edit.Focused());
      EXPECT_EQ(edit.Text(), good);
      EXPECT_EQ(edit.SelStart(), 0);
      EXPECT_EQ(edit.SelLength(), static_cast<int>(good.size()));
      driver.Type(edit, "9");
      driver.PressKey(edit, ui::VK_TAB);
      EXPECT_EQ(edit.Text(), "9");
    }
    driver.Answer(ui::mrNo, "梁打増補強要領");
  });
  EXPECT_EQ(MashiBasisV2.MinThick.str(), "9");
  EXPECT_EQ(MashiBasisV2.WidthLimit.str(), "9");
  EXPECT_EQ(MashiBasisV2.CountNarrow.str(), "9");
  EXPECT_EQ(MashiBasisV2.CountWide.str(), "9");
}

// The same in a slit length formula refused: the formula kept shows
// selected, and the one typed next replaces it.
TEST_F(MashiBasisTest, ARefusedSlitFormulaShowsTheKeptOneSelected) {
  Show(3, 2, [&](TMashiBasisform& f) {
    ui::TEdit& edit = f.Group(4).Formula[0];
    Enter(edit, "L+35d");
    Retype(edit, "L+" + std::string(99, '1'));
    driver.Answer(ui::mrOk, "の長さ式");
    driver.PressKey(edit, ui::VK_TAB);
    EXPECT_TRUE(edit.Focused());
    EXPECT_EQ(edit.Text(), "L+35d");
    EXPECT_EQ(edit.SelStart(), 0);
    EXPECT_EQ(edit.SelLength(), 5);
    driver.Type(edit, "W");
    driver.PressKey(edit, ui::VK_TAB);
    EXPECT_EQ(SlitShiyo[4].DowelFormula.str(), "W");
    driver.Answer(ui::mrNo, "構造スリット");
  });
}

// A slit formula the calculation cannot read stopped every later run at the
// first wall with such a slit, with a message naming the wall: it is
// refused here, naming the field, however it is left, and nothing of it is
// kept.
TEST_F(MashiBasisTest, ASlitFormulaTheCalculationCannotReadIsRefusedNamingIt) {
  const std::string field = "垂直スリットﾊﾟﾀﾝ１ 差し筋の長さ式「45d+45d+*」は計算できません。";
  Show(3, 2, [&](TMashiBasisform& f) {
    ui::TEdit& edit = f.Group(4).Formula[0];
    Enter(edit, "45d+45d");
    for (int way = 0; way < 3; ++way) {
      SCOPED_TRACE(way);
      Retype(edit, "45d+45d+*");
      driver.Answer(ui::mrOk, field);
      if (way == 0) driver.PressKey(edit, ui::VK_RETURN);
      else if (way == 1) driver.PressKey(edit, ui::VK_TAB);
      else driver.Click(f.Group(4).Bar[0]);
      EXPECT_TRUE(edit.Focused());
      EXPECT_EQ(edit.Text(), "45d+45d");
      EXPECT_EQ(SlitShiyo[4].DowelFormula.str(), "45d+45d");
    }
    driver.Answer(ui::mrNo, "構造スリット");
  });
  EXPECT_EQ(driver.Boxes().size(), 4u);
}

}  // namespace
}  // namespace vorn::test
