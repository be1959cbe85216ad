// The member list opened from the main window as a new user opens it: the
// footing's sizes typed down the page with the keys alone land each in its
// own row.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/program_tables.h"
#include "lists/window/list_menu.h"
#include "main_window_fixture.h"
#include "plan_project.h"

namespace vorn {
namespace {

namespace ui = platform::ui;

class MemberListKeys : public test::MainWindowFixture {};

TEST_F(MemberListKeys, FootingSizesTypedDownThePageFromTheMainWindow) {
  test::MakePlanProject(Tmp());
  InstallEditorWindows();
  TSecondMenu& m = Start();
  bool shown = false;
  driver.OnModal("ListMenu", [&](ui::TForm& form) {
    shown = true;
    auto& f = static_cast<TListMenu&>(form);
    driver.ClickTab(f.pcListControl, 0);
    ASSERT_EQ(f.Lists.ListKind, kListFooting);
    driver.Click(f.cbLstName);
    driver.Type(f.cbLstName, "F7");
    driver.PressKey(f.cbLstName, ui::VK_RETURN);
    ASSERT_TRUE(f.cbCopy.Focused());
    driver.PressKey(f.cbCopy, ui::VK_RETURN);
    const std::pair<const char*, int> typed[] = {{"1.2", 1}, {"1.5", 2}, {"0.5", 4}, {"0.3", 5}, {"1.1", 6}};
    for (const auto& [value, row] : typed) {
      SCOPED_TRACE(value);
      ASSERT_TRUE(f.edInp.Focused());
      ASSERT_EQ(EditRow, row);
      driver.Type(f.edInp, value);
      driver.PressKey(f.edInp, ui::VK_RETURN);
    }
    const TFootingLstRec& r = f.Lists.FootingBuf;
    EXPECT_FLOAT_EQ(r.SizeX, 1.2f);
    EXPECT_FLOAT_EQ(r.SizeY, 1.5f);
    EXPECT_FLOAT_EQ(r.H1, 0.5f);
    EXPECT_FLOAT_EQ(r.H2, 0.3f);
    EXPECT_FLOAT_EQ(r.H3, 1.1f);
    // Back up to h1 with a click, as a user mends a value: the editor is
    // over the clicked cell and the value goes there.
    driver.Click(f.cbLstName);
    driver.ClickCell(f.sgrSize, 1, 4);
    ASSERT_TRUE(f.edInp.Focused());
    EXPECT_EQ(EditRow, 4);
    f.edInp.SelectAll();
    driver.Type(f.edInp, "0.6");
    driver.PressKey(f.edInp, ui::VK_RETURN);
    EXPECT_FLOAT_EQ(r.H1, 0.6f);
    EXPECT_FLOAT_EQ(r.H2, 0.3f);
    EXPECT_EQ(EditRow, 5);
    form.Close();
  });
  driver.Click(m.Button3);
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace vorn
