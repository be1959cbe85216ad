// A pick box completes what is typed only to a text it then takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/typed_pick.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/message_box.h"
#include "platform/ui/testing/ui_driver.h"

namespace vorn {
namespace {

namespace ui = platform::ui;

constexpr const char* kCaption = "コピー";

class TPickForm : public ui::TForm {
 public:
  TPickForm() : TForm("PickForm") {
    SetBounds(0, 0, 300, 200);
    cbPick.SetBounds(10, 10, 120, 22);
    edOther.SetBounds(10, 40, 120, 22);
    for (const char* item : {"AAA", "Abc", "B1"}) cbPick.Items.Add(item);
    cbPick.SetText(kCaption);
    WireTypedPick(cbPick, {"項目", "コピー元", [this] { cbPick.SetText(kCaption); },
                           [](const std::string& text) { ui::MessageDlg(text, ui::mtWarning, ui::mbOK); },
                           [this](int item) {
                             chosen.push_back(item);
                             cbPick.SetText(kCaption);
                             return true;
                           }});
    edOther.SetReadAsShownBy({this});
  }
  ui::TComboBox cbPick{this};
  ui::TEdit edOther{this};
  std::vector<int> chosen;
};

// `aa` typed into a pick box holding AAA showed aaA (the completion ignored
// case and kept the letters typed), and Tab refused it: "「aaA」は…の一覧に
// ありません". The box completes only to an item spelled as typed, as it
// takes items: `aa` stays `aa` and is refused as typed, `AA` completes to
// AAA and is taken.
TEST(PickBoxCompletion, ABoxCompletesOnlyToAnItemItTakes) {
  const struct {
    const char* typed;
    const char* shown;  // what the box shows, completed
    int item;           // the item Tab takes; -1: refused
  } cases[] = {{"aa", "aa", -1}, {"AA", "AAA", 0}, {"ab", "ab", -1}, {"Ab", "Abc", 1}, {"b", "b", -1}};
  ui::testing::UiDriver driver;
  TPickForm form;
  form.Show();
  driver.ProcessEvents();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    form.chosen.clear();
    driver.Click(form.cbPick);
    form.cbPick.SelectAll();
    driver.Type(form.cbPick, c.typed);
    EXPECT_EQ(form.cbPick.Text(), c.shown);
    const std::size_t boxes = driver.Boxes().size();
    if (c.item < 0) driver.Answer(ui::mrOk, std::string("「") + c.typed + "」は項目の一覧にありません。");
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
    EXPECT_EQ(form.cbPick.Text(), kCaption);
  }
}

}  // namespace
}  // namespace vorn
