// A pick box typed into as a user types: the text names an item by the
// item's own spelling, and any other text is told and gives way to what the
// box shows for itself. What the box completes a text to is one it takes.
#include "app/typed_pick.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/message_box.h"
#include "platform/ui/testing/ui_driver.h"

namespace vorn {
namespace {

namespace ui = platform::ui;

// A pick box, as the windows that copy a floor or an item have it, showing
// its caption, and an edit beside it to leave it for.
class TPickForm : public ui::TForm {
 public:
  TPickForm(std::initializer_list<const char*> items, std::string caption, std::string list, std::string what)
      : ui::TForm("PickForm"), caption_(std::move(caption)) {
    SetBounds(0, 0, 300, 120);
    cbPick.SetBounds(10, 10, 120, 22);
    edOther.SetBounds(10, 50, 120, 22);
    for (const char* item : items) cbPick.Items.Add(item);
    cbPick.SetText(caption_);
    TypedPick pick;
    pick.list = std::move(list);
    pick.what = std::move(what);
    pick.showAgain = [this] { cbPick.SetText(caption_); };
    pick.tell = [](const std::string& m) { ui::MessageDlg(m, ui::mtWarning, ui::mbOK); };
    pick.choose = [this](int item) {
      chosen.push_back(item);
      cbPick.SetText(caption_);
      return true;
    };
    WireTypedPick(cbPick, std::move(pick));
    edOther.SetReadAsShownBy({this});
  }
  ui::TComboBox cbPick{this};
  ui::TEdit edOther{this};
  std::vector<int> chosen;

 private:
  std::string caption_;
};

// A floor name typed as the list spells it is the choice of that floor, on
// Enter and on Tab. Typed in another case ("2f", "rf") it names no item: the
// box takes items by their own spelling, so it is told, the box shows its
// caption again, selected, keeps the focus, and nothing is copied.
TEST(TypedPick, AnItemIsTakenByItsOwnSpellingAndAnotherCaseIsToldAsNoItem) {
  const char* const caption = "階コピー";
  struct Case {
    const char* typed;
    int key;
    int chosen;  // -1: refused
  } cases[] = {
      {"2F", ui::VK_RETURN, 1}, {"RF", ui::VK_TAB, 2},   {"2f", ui::VK_RETURN, -1},
      {"2f", ui::VK_TAB, -1},   {"rf", ui::VK_TAB, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.key == ui::VK_TAB ? ", Tab" : ", Enter"));
    ui::testing::UiDriver driver;
    TPickForm f({"1F", "2F", "RF"}, caption, "階", "コピー元の階");
    f.Show();
    driver.Click(f.cbPick);
    f.cbPick.SelectAll();
    driver.Type(f.cbPick, c.typed);
    ASSERT_EQ(f.cbPick.Text(), c.typed);
    const bool refused = c.chosen < 0;
    if (refused)
      driver.Answer(ui::mrOk, "「" + std::string(c.typed) + "」は階の一覧にありません。コピー元の階を一覧から選んでください。");
    driver.PressKey(f.cbPick, c.key);
    EXPECT_EQ(driver.Boxes().size(), refused ? 1u : 0u);
    EXPECT_EQ(f.chosen, refused ? std::vector<int>{} : std::vector<int>{c.chosen});
    EXPECT_EQ(f.cbPick.Text(), caption);
    if (refused) {
      EXPECT_TRUE(f.cbPick.Focused());
      // What the box shows is its own again: leaving it asks nothing more.
      driver.PressKey(f.cbPick, ui::VK_TAB);
      EXPECT_EQ(driver.Boxes().size(), 1u);
      EXPECT_TRUE(f.chosen.empty());
    }
    f.Hide();
  }
}

// `aa` typed into a pick box holding AAA showed aaA (the completion ignored
// case and kept the letters typed), and Tab refused it: "「aaA」は…の一覧に
// ありません". The box completes only to an item spelled as typed, as it
// takes items: `aa` stays `aa` and is refused as typed, `AA` completes to
// AAA and is taken. The completion taken back by Backspace leaves `A`, the
// start of two items and the name of none: refused.
TEST(TypedPick, TheBoxCompletesOnlyToAnItemItTakes) {
  const char* const caption = "コピー";
  const struct {
    const char* typed;
    bool backspace;     // the completion taken back
    const char* shown;  // what the box shows then
    int item;           // the item Tab takes; -1: refused
  } cases[] = {{"aa", false, "aa", -1}, {"AA", false, "AAA", 0}, {"ab", false, "ab", -1},
               {"Ab", false, "Abc", 1}, {"b", false, "b", -1},   {"A", false, "AAA", 0},
               {"A", true, "A", -1}};
  ui::testing::UiDriver driver;
  TPickForm form({"AAA", "Abc", "B1"}, caption, "項目", "コピー元");
  form.Show();
  driver.ProcessEvents();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.backspace ? ", Backspace" : ""));
    form.chosen.clear();
    driver.Click(form.cbPick);
    form.cbPick.SelectAll();
    driver.Type(form.cbPick, c.typed);
    if (c.backspace) driver.PressKey(form.cbPick, ui::VK_BACK);
    EXPECT_EQ(form.cbPick.Text(), c.shown);
    const std::size_t boxes = driver.Boxes().size();
    if (c.item < 0) driver.Answer(ui::mrOk, std::string("「") + c.shown + "」は項目の一覧にありません。");
    driver.PressKey(form.cbPick, ui::VK_TAB);
    if (c.item < 0) {
      EXPECT_EQ(driver.Boxes().size(), boxes + 1);
      EXPECT_TRUE(form.cbPick.Focused());
      EXPECT_TRUE(form.chosen.empty());
    } else {
      EXPECT_EQ(driver.Boxes().size(), boxes);
      EXPECT_EQ(form.chosen, std::vector<int>{c.item});
      EXPECT_TRUE(form.edOther.Focused());
    }
    EXPECT_EQ(form.cbPick.Text(), caption);
  }
}

}  // namespace
}  // namespace vorn
