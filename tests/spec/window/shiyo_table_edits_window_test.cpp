// Quick fills of the specification tables through the window: type copies,
// neighbour fetch, column paste and delete, page and specification copies,
// the coefficient grid's row delete.
#include <cstring>
#include <memory>

#include "shiyo_window_fixture.h"

namespace vorn::test {
namespace {

// Drives the window with simulated clicks, keys and menu choices, then checks the stored data and,
// in places, the grid text. Each test does its work inside the Show callback and registers the
// reply to a question before the action that raises it. The refusals to save are registered as the
// last step of each callback.
class ShiyoTableEditsWindow : public ShiyoWindowTest {
 protected:
  void CloseWithoutSaving() {
    driver.Answer(ui::mrNo, "のデータと同じ場所に保存しますか？");
    driver.Answer(ui::mrNo, "共有データとして保存しますか？");
  }
  // Counts the old text's length once, before the first backspace, so the new text replaces the
  // old instead of extending it. The tests read Data straight after the closing Return.
  void EnterCell(ui::TStringGrid& grid, int col, int row, const std::string& text) {
    driver.ClickCell(grid, col, row);
    for (std::size_t i = grid.Cells(col, row).size(); i > 0; --i) driver.PressKey(grid, ui::VK_BACK);
    driver.Type(grid, text);
    driver.PressKey(grid, ui::VK_RETURN);
  }
  // Clicks a cell of the page grid: the popup menu acts on the column under the mouse.
  void PointAt(TShiyo& f, int col, int row) {
    const auto r = f.sgrShiyoBase.CellRect(col, row);
    driver.MouseClick(f.sgrShiyoBase, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
};

TEST_F(ShiyoTableEditsWindow, TypeGridCopiesRightAndDown) {
  Show([&](TShiyo& f) {
    EnterCell(f.sgrShiyoType, 1, 2, "3");
    driver.ClickCell(f.sgrShiyoType, 1, 2);
    driver.Click(f.btRightCopyS);
    // Grid positions and specification numbers start at 1, SpecNo at 0: "3" in column 1, row 2 is
    // SpecNo[0][1] == 2, and the copy carries it through column 9, part 8.
    for (int part = 0; part < 9; ++part) EXPECT_EQ(f.Data->ShiyoTypes.SpecNo[part][1], 2) << part;
    EXPECT_EQ(f.sgrShiyoType.Cells(9, 2), "3");
    EnterCell(f.sgrShiyoType, 9, 2, "4");
    driver.ClickCell(f.sgrShiyoType, 9, 2);
    driver.Click(f.btDownCopy);
    EXPECT_EQ(f.Data->ShiyoTypes.SpecNo[8][2], 3);
    EXPECT_EQ(f.Data->ShiyoTypes.SpecNo[8][3], 3);
    EXPECT_EQ(f.Data->ShiyoTypes.SpecNo[8][4], 0);  // beyond the four floors
    CloseWithoutSaving();
  });
}

TEST_F(ShiyoTableEditsWindow, PageGridCellsFetchCheckPasteAndDelete) {
  Show([&](TShiyo& f) {
    driver.Click(f.btW);
    for (int k = 1; k <= 5; ++k) f.Data->Cell(k, 0, 0).W.GradeName = "G" + std::to_string(k);
    f.Data->Cell(0, 0, 0).W.Anchor[0] = "L9";
    // The names and the anchor were written straight into Data, so the page has to be set up again
    // before the grid is used.
    f.SetupShiyoPage();
    // Grid column 3 is grade column 1, an offset of two that holds for the later cells too; the
    // entry "35" is stored as "35d".
    EnterCell(f.sgrShiyoBase, 3, 9, "35");
    EXPECT_EQ(f.Data->Cell(1, 0, 0).W.Anchor[0].str(), "35d");
    EXPECT_EQ(f.sgrShiyoBase.Row(), 10);
    EnterCell(f.sgrShiyoBase, 4, 9, "35<");  // takes its left neighbour first
    EXPECT_EQ(f.Data->Cell(2, 0, 0).W.Anchor[0].str(), "35d");

    PointAt(f, 5, 9);  // paste before any column copy: grade column 0
    driver.ClickMenu(f.Paste1);
    EXPECT_EQ(f.Data->Cell(3, 0, 0).W.Anchor[0].str(), "L9");
    EXPECT_EQ(f.Data->Cell(3, 0, 0).W.GradeName.str(), "G3");

    // Deleting grade column 4 moves G5 into its place and leaves the last one, 9, without a name.
    PointAt(f, 6, 9);
    driver.Answer(ui::mrYes, "G4を削除してもいいですか？");
    driver.ClickMenu(f.Delete1);
    EXPECT_EQ(f.Data->Cell(4, 0, 0).W.GradeName.str(), "G5");
    EXPECT_EQ(f.Data->Cell(9, 0, 0).W.GradeName.str(), "");
    EXPECT_EQ(f.sgrShiyoBase.Cells(6, 0), "G5");
    CloseWithoutSaving();
  });
}

TEST_F(ShiyoTableEditsWindow, PageAndSpecificationCopies) {
  Show([&](TShiyo& f) {
    driver.Click(f.btC);
    f.Data->Cell(2, 0, 0).C.ExtraMain = "15d";
    const std::vector<TShiyoCell> before = f.Data->PageTables;
    driver.Answer(ui::mrYes, "のデータをコピーしてもよろしいですか？");
    driver.ChooseItem(f.cbPageCopy, 0);  // onto itself
    // Comparing the bytes of the whole table catches a change in any cell, not just in the field
    // set above.
    EXPECT_EQ(std::memcmp(before.data(), f.Data->PageTables.data(), before.size() * sizeof(TShiyoCell)), 0);

    f.Data->Symbols[0][0] = "L1";
    driver.Click(f.btPtn3);
    f.cbShiyoCopyEnter();
    driver.Answer(ui::mrYes, "仕様3　に仕様1　のデータをコピーしてもよろしいですか？");
    // The coefficients have their own question: refusing it still copies the page cells to
    // specification 3, index 2, but leaves its Symbols empty.
    driver.Answer(ui::mrNo, "係数登録データもコピーしてもよろしいですか？");
    driver.ChooseItem(f.cbShiyoCopy, 0);
    EXPECT_EQ(f.Data->Cell(2, 2, 0).C.ExtraMain.str(), "15d");
    EXPECT_EQ(f.Data->Symbols[2][0].str(), "");
    driver.Answer(ui::mrYes, "のデータをコピーしてもよろしいですか？");
    driver.Answer(ui::mrYes, "係数登録データもコピーしてもよろしいですか？");
    driver.ChooseItem(f.cbShiyoCopy, 0);
    EXPECT_EQ(f.Data->Symbols[2][0].str(), "L1");
    EXPECT_EQ(f.cbShiyoCopy.Text(), "仕様コピー");
    CloseWithoutSaving();
  });
}

}  // namespace
}  // namespace vorn::test
