#include <gtest/gtest.h>

#include <string>

#include "lists/list_test_support.h"
#include "lists/list_window_fixture.h"

namespace vorn {
namespace {

namespace ui = platform::ui;
using test::Named;

// A slab list with a plain slab S1 and a void slab VS1 with five openings.
class SlabPageTest : public test::ListWindowTest {
 protected:
  void SetUp() override {
    BuildProject(0, 3);
    BarNames[1] = "D10";
    BarNames[2] = "D13";
    TSlabLstRec vs = Named<TSlabLstRec>("VS1");
    vs.Thickness = 0.3f;
    vs.ShortTop1 = {2, 1, 250, 0, 1, {}, 2, 0};
    TVoidSlabLstRec v = test::FiveOpeningVoid();
    v.VoidCounts1[0] = {2, 1};
    files.SlabList = {Named<TSlabLstRec>("S1"), vs};
    files.SlabVoidList = {{}, v};
    files.SaveMemberLists(kListSlab);
    Open(kListSlab);
  }
  ui::TStringGrid& Grid() { return form->sgrSlabOpen; }
  void EnterCell(int col, int row, const std::string& text) {
    Grid().SetCells(col, row, "");  // the typed text replaces the cell's
    driver.ClickCell(Grid(), col, row);
    driver.Type(Grid(), text);
    driver.PressKey(Grid(), ui::VK_RETURN);
  }
  // Leaves the end setting for the next one, as Tab or a click would.
  void EndSetting(const std::string& name, const std::string& text) {
    Retype(Edit(name), text);
    driver.Click(form->cbCopy);
  }
  const TVoidSlabLstRec& Rec() { return form->Lists.SlabVoidBuf; }
};

TEST_F(SlabPageTest, VoidSlabWithItsOpeningsPanel) {
  ShowEntry(1);
  EXPECT_EQ(form->edSection.Text(), "ボイドスラブ");
  EXPECT_EQ(form->sgrIron.RowHeights(2), form->sgrIron.DefaultRowHeight());
  EXPECT_EQ(form->sgrIron.Cells(1, 2), "本2.1");
  EXPECT_NE(Control("pnSlabOpen").Width(), 0);
  EXPECT_EQ(Grid().Cells(1, 3), "3.000");
  EXPECT_EQ(Edit("edXU").Text(), "S/4");
  driver.CheckLayout(*form);
  Screenshot("list_menu_void_slab_openings.png");
  ShowEntry(0);  // no openings: the panel folds away, the void rows hide
  EXPECT_EQ(Control("pnSlabOpen").Width(), 0);
  EXPECT_EQ(form->sgrIron.RowHeights(2), 0);
  driver.Click(Control("BitBtn10"));
  EXPECT_NE(Control("pnSlabOpen").Width(), 0);
  EXPECT_TRUE(Grid().Focused());
  driver.Click(Control("BitBtn10"));
  EXPECT_EQ(Control("pnSlabOpen").Width(), 0);
}

// A void count typed under a position whose row has no diameter was
// dropped without a word (the cell showed 本 alone). The row needs its
// diameter first: told, the box shows again what the cell held and the
// cursor stays on it.
TEST_F(SlabPageTest, AVoidCountUnderARowWithoutADiameterAsksForTheDiameterFirst) {
  ShowEntry(1);
  ASSERT_EQ(form->sgrIron.Cells(3, 1), "D");  // 短.上 P2
  driver.ClickCell(form->sgrIron, 3, 2);
  ASSERT_TRUE(form->edIron1.Focused());
  const std::string held = form->sgrIron.Cells(3, 2);
  form->edIron1.SelectAll();
  driver.Type(form->edIron1, "4");
  const std::size_t told = driver.Boxes().size();
  driver.Answer(ui::mrOk, "鉄筋径を先に入力して下さい。");
  driver.PressKey(form->edIron1, ui::VK_RETURN);
  EXPECT_EQ(driver.Boxes().size(), told + 1);
  EXPECT_EQ(form->sgrIron.Cells(3, 2), held);
  EXPECT_EQ(form->edIron1.Text(), held);
  EXPECT_EQ(Rec().VoidCounts1[1].Value1, 0);
  EXPECT_EQ(EditCol, 3);
  EXPECT_EQ(EditRow, 2);
}

TEST_F(SlabPageTest, OpeningCellsChecksAndMoves) {
  ShowEntry(1);
  EnterCell(3, 1, "b");
  EXPECT_EQ(Rec().OpenPos[0], "B");
  EXPECT_EQ(Grid().Col(), 4);
  driver.Answer(ui::mrOk, "位置はA,B,C,Dのどれかを入力してください。");
  EnterCell(3, 2, "E");
  EXPECT_EQ(Grid().Cells(3, 2), "A");
  EXPECT_EQ(Rec().OpenPos[1], "A");
  driver.Answer(ui::mrOk, "控除は1か０を入力してください。");
  EnterCell(4, 2, "x");
  EXPECT_EQ(Rec().OpenDeductConcrete[1], 1);
  EnterCell(1, 2, "2.5");
  EXPECT_FLOAT_EQ(Rec().OpenX[1], 2.5f);
  driver.Answer(ui::mrOk, "は有効な浮動小数点数ではありません。");
  EnterCell(2, 2, "y");
  EXPECT_FLOAT_EQ(Rec().OpenY[1], 0.5f);
  EXPECT_EQ(Grid().Col(), 2);  // refused: the cursor stays
  EnterCell(2, 2, "0.6");
  EXPECT_FLOAT_EQ(Rec().OpenY[1], 0.6f);
  EnterCell(6, 5, "1");
  EXPECT_EQ(Grid().Col(), 1);
  EXPECT_EQ(Grid().Row(), 5);
  EXPECT_EQ(Rec().OpenDeductRebar[4], 1);

  // The position and deduction buttons.
  driver.ClickCell(Grid(), 1, 3);
  driver.Click(Control("Button4"));  // "C"
  EXPECT_EQ(Grid().Cells(3, 3), "C");
  EXPECT_EQ(Grid().Col(), 4);
  driver.Click(Control("Button7"));  // しない
  EXPECT_EQ(Grid().Cells(4, 3), "0");
  EXPECT_EQ(Grid().Col(), 5);
  driver.Click(form->cbCopy);
  EXPECT_EQ(Rec().OpenPos[2], "C");
  EXPECT_EQ(Rec().OpenDeductConcrete[2], 0);
}

TEST_F(SlabPageTest, RowsLeaveWithShiftDeleteAndAnErasedSize) {
  ShowEntry(1);
  driver.ClickCell(Grid(), 2, 2);
  driver.PressKey(Grid(), ui::VK_DELETE);  // Delete alone: nothing of the table changes
  EXPECT_EQ(Grid().Cells(1, 3), "3.000");
  driver.PressKey(Grid(), ui::VK_DELETE, ui::ssShift);
  EXPECT_EQ(Grid().Cells(1, 2), "3.000");
  EXPECT_EQ(Grid().Cells(1, 4), "5.000");
  EXPECT_EQ(Grid().Cells(1, 5), "");
  EXPECT_FLOAT_EQ(Rec().OpenX[1], 3.0f);  // stored as the grid lost the focus
  EXPECT_FLOAT_EQ(Rec().OpenX[4], 0.0f);
  EXPECT_EQ(Rec().OpenPos[4], "");

  Grid().SetCells(1, 1, "");  // an erased X size
  driver.ClickCell(Grid(), 2, 1);
  driver.Click(form->cbCopy);
  EXPECT_FLOAT_EQ(Rec().OpenX[0], 0.0f);
  EXPECT_FLOAT_EQ(Rec().OpenY[0], 0.0f);
  EXPECT_EQ(Rec().OpenDeductConcrete[0], 0);
}

TEST_F(SlabPageTest, ASizeThatDoesNotReadKeepsOnlyItsOwnRow) {
  ShowEntry(1);
  for (int row = 1; row <= 5; ++row) Grid().SetCells(1, row, std::to_string(row + 5) + ".5");
  Grid().SetCells(1, 2, "abc");
  driver.ClickCell(Grid(), 2, 1);
  driver.Answer(ui::mrOk, "'abc' は有効な浮動小数点数ではありません。");
  driver.Click(form->cbCopy);
  EXPECT_FLOAT_EQ(Rec().OpenX[0], 6.5f);
  EXPECT_FLOAT_EQ(Rec().OpenX[1], 2.0f);  // kept
  EXPECT_FLOAT_EQ(Rec().OpenX[2], 8.5f);
  EXPECT_FLOAT_EQ(Rec().OpenX[3], 9.5f);
  EXPECT_FLOAT_EQ(Rec().OpenX[4], 10.5f);
  EXPECT_EQ(driver.Boxes().size(), 1u);
}

TEST_F(SlabPageTest, EndSettings) {
  ShowEntry(1);
  EndSetting("edXU", "s/4");
  EXPECT_EQ(Edit("edXU").Text(), "S/4");
  EXPECT_EQ(Rec().EndTopA, "S/4");
  EndSetting("edYU", "S/4+0.2");
  EXPECT_EQ(Rec().EndTopB, "S/4+0.2");
  driver.Answer(ui::mrOk, "中央部の長さがゼロかマイナス値になる可能性があります。");
  EndSetting("edXD", "S/2");
  EXPECT_EQ(Rec().EndBottomA, "S/2");
  driver.Answer(ui::mrOk, "X は使用できません。初期値に戻します。");
  EndSetting("edYD", "X/4");
  EXPECT_EQ(Edit("edYD").Text(), "S/4");
  EXPECT_EQ(Rec().EndBottomB, "S/4");
  EXPECT_EQ(driver.Boxes().size(), 2u);
  // Enter runs down the four and on to 登録.
  driver.PressKey(Edit("edXU"), ui::VK_RETURN);
  EXPECT_TRUE(Edit("edYU").Focused());
  driver.PressKey(Edit("edYD"), ui::VK_RETURN);
  EXPECT_TRUE(form->btNext.Focused());
  driver.Click(Control("lblXU"));
  EXPECT_TRUE(Edit("edXU").Focused());
  EXPECT_EQ(Edit("edXU").SelLength(), 3);
}

}  // namespace
}  // namespace vorn
