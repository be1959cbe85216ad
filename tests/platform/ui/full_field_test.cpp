// A field with a byte limit refuses, as a whole, a key or a paste that would
// take its text past the limit: the text and the caret stay as they were,
// wherever the caret stands (start, middle, end), and nothing the field held
// is dropped to make room. A text that reaches the limit exactly is taken.
// Edits and editable combo boxes keep the same rule.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/text/cp932.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/testing/ui_driver.h"

namespace vorn::platform::ui {
namespace {

using testing::UiDriver;

constexpr int kLimit = 8;

// One field of a kind under test, and how the test reads it.
struct Field {
  TWinControl* control;
  std::function<std::string()> text;
  std::function<int()> caret;  // in bytes
  std::function<void(const std::string&)> show;
  int* changes;
};

struct FullFieldForm : TForm {
  FullFieldForm() : TForm("FullFieldForm") {
    SetBounds(0, 0, 320, 120);
    edName.SetBounds(10, 10, 200, 22);
    edName.SetMaxLength(kLimit);
    edName.OnChange = [this](TObject*) { ++editChanges; };
    cbxName.SetBounds(10, 50, 200, 22);
    cbxName.Items.Assign({"G1", "G2"});
    cbxName.SetMaxLength(kLimit);
    cbxName.OnChange = [this](TObject*) { ++comboChanges; };
  }
  TEdit edName{this};
  TComboBox cbxName{this, csDropDown};
  int editChanges = 0;
  int comboChanges = 0;
};

enum class Act { Type, Paste };

struct Case {
  const char* held;
  int charsBefore;  // the caret, in characters from the start
  Act act;
  const char* input;
  const char* after;  // the text after the key or the paste
  const char* why;
};

// A key that does not fit is refused at the start, in the middle and at the
// end of the text; one that fits to the last byte is taken.
const Case kCases[] = {
    {"ABCDEFGH", 0, Act::Type, "Z", "ABCDEFGH", "full: a letter at the start"},
    {"ABCDEFGH", 4, Act::Type, "Z", "ABCDEFGH", "full: a letter in the middle"},
    {"ABCDEFGH", 8, Act::Type, "Z", "ABCDEFGH", "full: a letter at the end"},
    {"あいうえ", 2, Act::Type, "Z", "あいうえ", "full of full-width letters: a letter in the middle"},
    {"ABCDEFG", 0, Act::Type, "あ", "ABCDEFG", "one byte free: a full-width letter at the start"},
    {"ABCDEFG", 3, Act::Type, "あ", "ABCDEFG", "one byte free: a full-width letter in the middle"},
    {"ABCDEFG", 7, Act::Type, "あ", "ABCDEFG", "one byte free: a full-width letter at the end"},
    {"ABCDEFG", 3, Act::Type, "Z", "ABCZDEFG", "one byte free: a letter fills it"},
    {"ABCDEF", 3, Act::Type, "あ", "ABCあDEF", "two bytes free: a full-width letter fills them"},
    {"ABCDEFG", 0, Act::Paste, "XY", "ABCDEFG", "one byte free: a paste of two at the start"},
    {"ABCDEFG", 4, Act::Paste, "XY", "ABCDEFG", "one byte free: a paste of two in the middle"},
    {"ABCDEF", 6, Act::Paste, "あい", "ABCDEF", "two bytes free: a paste of four at the end"},
    {"ABCDEFG", 7, Act::Paste, "X", "ABCDEFGX", "one byte free: a paste of one fills it"},
    {"", 0, Act::Paste, "ABCDEFGHI", "", "empty: a paste of nine"},
    {"", 0, Act::Paste, "ABCDEFGH", "ABCDEFGH", "empty: a paste of eight"},
};

class FullField : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = std::make_unique<FullFieldForm>();
    form_->Show();
    driver.ProcessEvents();
  }
  void TearDown() override { form_.reset(); }

  Field Edit() {
    TEdit& e = form_->edName;
    return {&e, [&e] { return e.Text(); }, [&e] { return e.SelStart(); },
            [&e](const std::string& t) { e.SetText(t); }, &form_->editChanges};
  }
  Field Combo() {
    TComboBox& c = form_->cbxName;
    return {&c, [&c] { return c.Text(); }, [&c] { return c.SelStart(); },
            [&c](const std::string& t) { c.SetText(t); }, &form_->comboChanges};
  }

  // The caret after `chars` characters, put there by Home and Right.
  void PlaceCaret(TWinControl& field, int chars) {
    driver.PressKey(field, VK_HOME);
    for (int i = 0; i < chars; ++i) driver.PressKey(field, VK_RIGHT);
  }

  void RunCases(Field f) {
    for (const Case& k : kCases) {
      SCOPED_TRACE(k.why);
      f.show(k.held);
      driver.Click(*f.control);
      PlaceCaret(*f.control, k.charsBefore);
      const int caret = f.caret();
      const int changes = *f.changes;
      if (k.act == Act::Type) driver.Type(*f.control, k.input);
      else driver.Paste(*f.control, k.input);
      EXPECT_EQ(text::ToUtf8(f.text()), text::ToUtf8(k.after));
      if (std::string(k.after) == k.held) {
        EXPECT_EQ(f.caret(), caret) << "the caret moved";
        EXPECT_EQ(*f.changes, changes) << "a refused key raised OnChange";
      } else {
        EXPECT_EQ(f.caret(), caret + static_cast<int>(std::string(k.input).size()));
      }
    }
  }

  UiDriver driver;
  std::unique_ptr<FullFieldForm> form_;
};

TEST_F(FullField, AnEditRefusesAKeyOrAPasteThatWouldPassItsLimit) { RunCases(Edit()); }

TEST_F(FullField, AnEditableComboBoxRefusesAKeyOrAPasteThatWouldPassItsLimit) { RunCases(Combo()); }

// Typed over a selection, a key that leaves the text within the limit is
// taken; a field without a limit takes any length.
TEST_F(FullField, AKeyOverASelectionIsTakenAndNoLimitTakesAnyLength) {
  TEdit& e = form_->edName;
  e.SetText("ABCDEFGH");
  driver.Click(e);
  PlaceCaret(e, 2);
  driver.PressKey(e, VK_RIGHT, ssShift);
  driver.PressKey(e, VK_RIGHT, ssShift);
  driver.Type(e, "Z");
  EXPECT_EQ(e.Text(), "ABZEFGH");
  driver.PressKey(e, VK_LEFT, ssShift);
  driver.PressKey(e, VK_LEFT, ssShift);
  driver.Type(e, "あ");
  EXPECT_EQ(e.Text(), "AあEFGH");
  e.SetMaxLength(0);
  e.SetText("ABCDEFGH");
  driver.Click(e);
  driver.PressKey(e, VK_HOME);
  driver.Paste(e, "XYZ");
  EXPECT_EQ(e.Text(), "XYZABCDEFGH");
  e.SetMaxLength(kLimit);
  driver.PressKey(e, VK_END);
  driver.Type(e, "Q");
  EXPECT_EQ(e.Text(), "XYZABCDEFGH") << "a text longer than a limit set later grows no further";
}

}  // namespace
}  // namespace vorn::platform::ui
