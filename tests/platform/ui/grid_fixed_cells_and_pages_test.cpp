// Fewer fixed columns or rows show the freed cells; pages taken away while
// their form is destroyed report no page change.
#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/containers.h"
#include "platform/ui/form.h"
#include "platform/ui/string_grid.h"
#include "platform/ui/testing/ui_driver.h"

namespace vorn::platform::ui {
namespace {

TEST(GridFixedCells, NoFixedColumnOrRowLeavesTheFirstCellOnScreen) {
  testing::UiDriver driver;
  TForm form("FixedCells");
  TStringGrid grid(&form);
  grid.SetBounds(0, 0, 300, 200);
  grid.SetColCount(2);
  grid.SetRowCount(4);
  grid.SetFixedCols(0);
  grid.SetFixedRows(0);
  form.Show();
  driver.ProcessEvents();
  EXPECT_EQ(grid.LeftCol(), 0);
  EXPECT_EQ(grid.TopRow(), 0);
  EXPECT_GT(grid.CellRect(0, 0).Width(), 0);
  form.Hide();
}

TEST(PageControl, DestroyingTheFormRaisesNoPageChange) {
  testing::UiDriver driver;
  int changes = 0;
  {
    TForm form("Pages");
    TPageControl pages(&form);
    auto first = std::make_unique<TTabSheet>(&pages, "1");
    auto second = std::make_unique<TTabSheet>(&pages, "2");
    pages.OnChange = [&](TObject*) { ++changes; };
    form.Show();
    driver.ProcessEvents();
    first.reset();
  }
  EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace vorn::platform::ui
