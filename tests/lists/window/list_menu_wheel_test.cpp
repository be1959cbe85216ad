// The member-list window's page tabs and floor box turned by the wheel while
// a size is typed into the open box.
#include <gtest/gtest.h>

#include "lists/list_test_support.h"
#include "lists/list_window_fixture.h"

namespace vorn {
namespace {

namespace ui = platform::ui;
using test::Named;

class ListMenuWheelTest : public test::ListWindowTest {
 protected:
  void SetUp() override { BuildProject(1, 3); }
};

// 2.5 typed into a column's open size box and the wheel turned over the page
// tabs or the floor box: the page or the floor changed and the size was lost
// without a word. The wheel turns neither while the box holds the focus:
// the box keeps the size and the cursor, and Tab stores it.
TEST_F(ListMenuWheelTest, TheWheelOverThePageTabsOrTheFloorBoxLeavesTheOpenBoxAlone) {
  for (const bool overTabs : {true, false}) {
    SCOPED_TRACE(overTabs ? "the page tabs" : "the floor box");
    SaveColumns(2, {Named<TColumnLstRec>("C1")});
    Open(kListColumn);
    const std::int32_t floor = form->Lists.CurFloor;
    const int floorItem = form->cbLstFloor.ItemIndex();
    driver.ClickCell(form->sgrSize, 1, 1);
    ASSERT_TRUE(form->edInp.Focused());
    form->edInp.SelectAll();
    driver.Type(form->edInp, "2.5");
    if (overTabs) driver.Wheel(form->pcListControl, -1);
    else driver.Wheel(form->cbLstFloor, -1);
    EXPECT_EQ(form->pcListControl.ActivePageIndex(), kListColumn - 1);
    EXPECT_EQ(form->cbLstFloor.ItemIndex(), floorItem);
    EXPECT_EQ(form->Lists.CurFloor, floor);
    EXPECT_TRUE(form->edInp.Focused());
    EXPECT_EQ(form->edInp.Text(), "2.5");
    driver.PressKey(form->edInp, ui::VK_TAB);
    EXPECT_EQ(form->sgrSize.Cells(1, 1), "     2.500");
    EXPECT_TRUE(driver.Boxes().empty());
    form.reset();
  }
}

}  // namespace
}  // namespace vorn
