// No field with a byte limit drops a letter it holds to take a key. Every
// window of the program is opened as a user opens it (the walk of
// window_walk.h); in each, every edit and editable combo box with a byte
// limit that the user can reach now, on every page, is filled to its limit
// and given a letter at its start and in its middle, typed and pasted: the
// field refuses the letter and keeps its text whole (a cut from its end
// lost the last letter without a word: 物件名 holding 40 letters took a `Q`
// at its start and stored its `Z` no more). The field then gets back what
// it held. A field added later is held to the rule without a word in this
// file.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/text/cp932.h"
#include "platform/ui/testing/ui_driver.h"
#include "window_walk.h"

namespace vorn {
namespace {

namespace ui = platform::ui;
using ui::testing::Describe;
using ui::testing::UiDriver;

// The limit of a field in bytes; 0 for a field without one.
int LimitOf(ui::TWinControl& field) {
  if (auto* edit = dynamic_cast<ui::TEdit*>(&field)) return edit->MaxLength();
  if (auto* combo = dynamic_cast<ui::TComboBox*>(&field)) return combo->MaxLength();
  return 0;
}

std::string TextOf(ui::TWinControl& field) {
  if (auto* edit = dynamic_cast<ui::TEdit*>(&field)) return edit->Text();
  if (auto* combo = dynamic_cast<ui::TComboBox*>(&field)) return combo->Text();
  return std::string();
}

// The byte-limited fields the user can type into now, in the order of the
// window's controls.
void LimitedFields(ui::TWinControl& parent, std::vector<ui::TWinControl*>& fields) {
  for (ui::TControl* child : parent.Controls()) {
    auto* win = dynamic_cast<ui::TWinControl*>(child);
    if (!win) continue;
    if (LimitOf(*win) > 0 && UiDriver::IsTypedField(*win) && UiDriver::InReach(*win)) fields.push_back(win);
    LimitedFields(*win, fields);
  }
}

void PageControls(ui::TWinControl& parent, std::vector<ui::TPageControl*>& found) {
  for (ui::TControl* child : parent.Controls()) {
    if (auto* pages = dynamic_cast<ui::TPageControl*>(child)) found.push_back(pages);
    if (auto* win = dynamic_cast<ui::TWinControl*>(child)) PageControls(*win, found);
  }
}

// A text of `bytes` half-width letters.
std::string Letters(int bytes) {
  std::string text;
  for (int i = 0; i < bytes; ++i) text += static_cast<char>('A' + i % 26);
  return text;
}

class FullFields : public test::WindowWalk {
 protected:
  // The fields tried, by form and field name.
  std::set<std::string> tried;

  void Visit(ui::TForm& form, const std::string& state, Pages pages) override {
    driver.AnswerUnexpectedBoxes(true);
    TryShown(form, form, state);
    if (pages == Pages::Every) TryOtherPages(form, state);
    driver.AnswerUnexpectedBoxes(false);
  }

 private:
  // Each page with a tab of every page control the user can reach, shown by
  // a click on its tab; the page shown before comes back.
  void TryOtherPages(ui::TForm& form, const std::string& state) {
    std::vector<ui::TPageControl*> controls;
    PageControls(form, controls);
    for (ui::TPageControl* pages : controls) {
      if (!UiDriver::InReach(*pages)) continue;
      const int shown = pages->ActivePageIndex();
      for (int i = 0; i < pages->PageCount(); ++i) {
        if (i == shown || !pages->Pages(i)->TabVisible()) continue;
        driver.ClickTab(*pages, i);
        if (pages->ActivePageIndex() != i) continue;
        TryShown(form, *pages->Pages(i), state + " page " + std::to_string(i) + " of " + pages->Name);
      }
      if (shown >= 0 && pages->ActivePageIndex() != shown) driver.ClickTab(*pages, shown);
    }
  }

  void TryShown(ui::TForm& form, ui::TWinControl& part, const std::string& state) {
    std::vector<ui::TWinControl*> fields;
    LimitedFields(part, fields);
    for (ui::TWinControl* field : fields) {
      if (!form.Visible()) return;
      if (!UiDriver::InReach(*field)) continue;  // a field before it hid it
      SCOPED_TRACE(form.Name + (state.empty() ? "" : " (" + state + ")") + ", " + Describe(*field));
      tried.insert(form.Name + "." + field->Name);
      TryField(*field);
    }
  }

  // Selects the field's whole text.
  void SelectAll(ui::TWinControl& field) {
    driver.PressKey(field, ui::VK_HOME);
    driver.PressKey(field, ui::VK_END, ui::ssShift);
  }

  void TryField(ui::TWinControl& field) {
    const std::string held = TextOf(field);
    driver.Click(field);
    if (!UiDriver::HasFocus(field)) return;
    const int limit = LimitOf(field);
    const std::string full = Letters(limit);
    SelectAll(field);
    driver.Paste(field, full);
    if (TextOf(field) != full) {
      ADD_FAILURE() << "the field does not take a text of its limit (" << limit << " bytes): it shows \""
                    << platform::text::ToUtf8(TextOf(field)) << "\"";
      PutBack(field, held);
      return;
    }
    const struct {
      const char* where;
      int charsBefore;
    } places[] = {{"at the start", 0}, {"in the middle", limit / 2}};
    for (const auto& place : places) {
      for (const bool paste : {false, true}) {
        driver.PressKey(field, ui::VK_HOME);
        for (int i = 0; i < place.charsBefore; ++i) driver.PressKey(field, ui::VK_RIGHT);
        if (paste) driver.Paste(field, "Z");
        else driver.Type(field, "Z");
        if (TextOf(field) == full) continue;
        ADD_FAILURE() << "a full field " << (paste ? "took a paste " : "took a key ") << place.where << ": \""
                      << platform::text::ToUtf8(full) << "\" became \"" << platform::text::ToUtf8(TextOf(field))
                      << "\"";
        SelectAll(field);
        driver.Paste(field, full);
      }
    }
    PutBack(field, held);
  }

  // The field shows what it held again, as a user types it back.
  void PutBack(ui::TWinControl& field, const std::string& held) {
    if (!UiDriver::HasFocus(field)) return;
    SelectAll(field);
    if (held.empty()) driver.PressKey(field, ui::VK_DELETE);
    else driver.Paste(field, held);
  }
};

TEST_F(FullFields, MainWindowAndItsDialogs) { WalkMainWindowAndItsDialogs(); }
TEST_F(FullFields, ProjectWindows) {
  WalkProjectWindows();
  EXPECT_TRUE(tried.count("HeadData.edBuild")) << "物件名 was not tried";
}
TEST_F(FullFields, SpecificationAndOpeningWindows) { WalkSpecificationAndOpeningWindows(); }
TEST_F(FullFields, FormulaWindow) { WalkFormulaWindow(); }
TEST_F(FullFields, PlanAndListWindows) {
  WalkPlanAndListWindows();
  EXPECT_TRUE(tried.count("Fsz.cbxFCName")) << "伏図's name box was not tried";
}
TEST_F(FullFields, CompositeWindowAndItsRules) { WalkCompositeWindowAndItsRules(); }
TEST_F(FullFields, CalculationAndResultWindows) { WalkCalculationAndResultWindows(); }

}  // namespace
}  // namespace vorn
