// A pick box typed into as a user types: the text names an item by the
// item's own spelling, and any other text is told and gives way to what the
// box shows for itself.
#include "app/typed_pick.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/message_box.h"
#include "platform/ui/testing/ui_driver.h"

namespace vorn {
namespace {

namespace ui = platform::ui;

constexpr const char* kCaption = "階コピー";

// A floor copy box, as the windows that copy a floor have it, and an edit
// beside it to leave it for.
class TPickForm : public ui::TForm {
 public:
  TPickForm() : ui::TForm("PickForm") {
    SetBounds(0, 0, 300, 120);
    cbFloor.SetBounds(10, 10, 120, 22);
    edOther.SetBounds(10, 50, 120, 22);
    for (const char* floor : {"1F", "2F", "RF"}) cbFloor.Items.Add(floor);
    cbFloor.SetText(kCaption);
    WireTypedPick(cbFloor, {"階", "コピー元の階", [this] { cbFloor.SetText(kCaption); },
                            [](const std::string& m) { ui::ShowMessage(m); },
                            [this](int item) {
                              chosen.push_back(item);
                              cbFloor.SetText(kCaption);
                              return true;
                            }});
  }
  ui::TComboBox cbFloor{this};
  ui::TEdit edOther{this};
  std::vector<int> chosen;
};

// A floor name typed as the list spells it is the choice of that floor, on
// Enter and on Tab. Typed in another case ("2f", "rf") it names no item: the
// box takes items by their own spelling, so it is told, the box shows its
// caption again, selected, keeps the focus, and nothing is copied.
TEST(TypedPick, AnItemIsTakenByItsOwnSpellingAndAnotherCaseIsToldAsNoItem) {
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
    TPickForm f;
    f.Show();
    driver.Click(f.cbFloor);
    f.cbFloor.SelectAll();
    driver.Type(f.cbFloor, c.typed);
    ASSERT_EQ(f.cbFloor.Text(), c.typed);
    const bool refused = c.chosen < 0;
    if (refused)
      driver.Answer(ui::mrOk, "「" + std::string(c.typed) + "」は階の一覧にありません。コピー元の階を一覧から選んでください。");
    driver.PressKey(f.cbFloor, c.key);
    EXPECT_EQ(driver.Boxes().size(), refused ? 1u : 0u);
    EXPECT_EQ(f.chosen, refused ? std::vector<int>{} : std::vector<int>{c.chosen});
    EXPECT_EQ(f.cbFloor.Text(), kCaption);
    if (refused) {
      EXPECT_TRUE(f.cbFloor.Focused());
      // What the box shows is its own again: leaving it asks nothing more.
      driver.PressKey(f.cbFloor, ui::VK_TAB);
      EXPECT_EQ(driver.Boxes().size(), 1u);
      EXPECT_TRUE(f.chosen.empty());
    }
    f.Hide();
  }
}

}  // namespace
}  // namespace vorn
