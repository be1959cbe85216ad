/*
 * Checks how the list window lays itself out for each kind of member: grid sizes, headings,
 * control positions and which panel holds a control. The grids and several panels exist once and
 * are moved to the current page, so many tests show one kind after another to catch leftovers from
 * the previous page. ShowKind does the switch and runs the set-up code. Flags such as
 * WallTypeMode, RangeMax.Jot and MemoShown are read during that set-up, so they must be set before
 * ShowKind. The first two are globals that outlive the window and are put back afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "app/program_tables.h"
#include "app/rounding.h"
#include "fixtures/program_tables_reset.h"
#include "lists/window/list_menu.h"
#include "platform/ui/testing/ui_driver.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

namespace ui = platform::ui;

class ListMenuPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::ResetProgramTables();
    // The program and the window's own Lists each keep a floor count; both are set to 5 before the
    // window is shown.
    FloorCount = 5;
    form = std::make_unique<TListMenu>(nullptr, dir.path());
    form->Lists.FloorCount = 5;
    form->Lists.CurFloor = 2;
    form->Show();
    driver.ProcessEvents();
  }
  // Runs even when a test ends early on a failed assertion, so the wall-type mode cannot leak into
  // the next test.
  void TearDown() override { WallTypeMode = 0; }
  // Turns the page first and lets pending events run, because SetupListPage derives its widths and
  // heights from the client areas of the page's panels. Calling it again for the same kind lays
  // the page out afresh, which several tests use after changing a flag or a panel.
  void ShowKind(std::int32_t kind) {
    form->ListKind = kind;
    form->ShowPageOfKind();
    driver.ProcessEvents();
    form->SetupListPage();
    driver.ProcessEvents();
  }
  // The last letters of a panel name tell its page: F for footing, C column, G girder, S slab, BC
  // pedestal.
  ui::TPanel& Place(const char* name) { return *form->Places.at(name); }
  void Screenshot(const char* name) {
    const char* dir = std::getenv("VORN_SCREENSHOT_DIR");
    const std::string path = std::string(dir != nullptr ? dir : ".") + "/" + name;
    EXPECT_TRUE(driver.SavePng(*form, path)) << path;
  }

  // Members are destroyed in reverse order: the window goes first, then the driver, and last the
  // folder whose path the window was given.
  test::TempFolder dir;
  ui::testing::UiDriver driver;
  std::unique_ptr<TListMenu> form;
};

TEST_F(ListMenuPagesTest, EveryKindSizesItsGridsByTheTable) {
  for (std::int32_t kind = 1; kind <= 8; ++kind) {
    ShowKind(kind);
    // The expected sizes come from the same table the window uses, so this proves that the table
    // is applied on every page, not that its numbers are right. The two checks after the loop pin
    // a few of them.
    const TListGridDims d = ListGridDims(kind);
    EXPECT_EQ(form->sgrSize.RowCount(), d.size.rows) << kind;
    EXPECT_EQ(form->sgrSize.ColCount(), d.size.cols) << kind;
    EXPECT_EQ(form->sgrIron.RowCount(), d.iron.rows) << kind;
    EXPECT_EQ(form->sgrIron.ColCount(), d.iron.cols) << kind;
    EXPECT_EQ(form->sgrSizeE.RowCount(), d.sizeE.rows) << kind;
    EXPECT_EQ(form->sgrSizeE.ColCount(), d.sizeE.cols) << kind;
    if (d.extra.cols != 0) {  // the pedestal's extras grid keeps what it had
      EXPECT_EQ(form->sgrExtra.RowCount(), d.extra.rows) << kind;
      EXPECT_EQ(form->sgrExtra.ColCount(), d.extra.cols) << kind;
    }
    // These three grids have the same shape for every kind: a heading row and ten numbered rows.
    // The row number is written with a leading space.
    for (ui::TStringGrid* g : {&form->sgrAddC, &form->sgrAddK, &form->sgrAddT}) {
      EXPECT_EQ(g->RowCount(), 11);
      EXPECT_EQ(g->ColCount(), 6);
      EXPECT_EQ(g->Cells(0, 10), " 10");
    }
  }
  EXPECT_EQ(ListGridDims(2).extra.rows, 6);
  EXPECT_EQ(ListGridDims(8).sizeE.cols, 7);
}

TEST_F(ListMenuPagesTest, HeadingsOfEachPage) {
  using Cells = std::map<std::pair<int, int>, std::string>;
  struct Case {
    std::int32_t kind;
    // A pointer to member lets the table name a grid without a window; it is applied to the form
    // in the loop below. Cells are keyed by column, then row.
    ui::TStringGrid TListMenu::*grid;
    Cells cells;
  };
  // ShowKind runs for every case, so a page is often set up twice in a row and its headings must
  // survive that. The empty text and the "***" cells matter as much as the words, since the grids
  // still hold what the previous page wrote.
  const Case cases[] = {
      {kListFooting, &TListMenu::sgrSize, {{{0, 1}, "ｻｲｽﾞ x "}, {{0, 4}, "h1 (ﾍﾞｰｽ高)"}, {{0, 6}, "h3 (SL-ﾍﾞｰｽ底)"}}},
      {kListFooting, &TListMenu::sgrSizeE, {{{0, 0}, "異型欠落ｻｲｽﾞ"}, {{0, 2}, "ｻｲｽﾞb (右上)"}, {{2, 0}, "   縦"}}},
      {kListFooting, &TListMenu::sgrExtra, {{{0, 1}, "捨コン"}, {{0, 2}, "地  業"}, {{0, 3}, "ラップル"}}},
      {kListFooting, &TListMenu::sgrIron, {{{1, 0}, "径"}, {{2, 0}, "本数"}, {{0, 1}, "横ベース"}, {{0, 6}, "フープ"}}},
      {kListColumn, &TListMenu::sgrSize, {{{0, 1}, "サイズ x"}, {{0, 5}, "フープ y"}}},
      {kListColumn, &TListMenu::sgrExtra, {{{0, 5}, "ｷ柱ﾌｰﾌﾟ"}, {{1, 0}, "径"}, {{8, 0}, "本"}}},
      {kListColumn, &TListMenu::sgrIron, {{{3, 0}, "倍数"}, {{0, 7}, "Cﾌｰﾌﾟ(外周のみ)"}, {{0, 12}, "ｷｿ柱ﾌｰﾌﾟ"}}},
      {kListGirder, &TListMenu::sgrSize, {{{1, 0}, "外端（Ａ）"}, {{3, 0}, "内端（Ｃ）"}, {{0, 3}, "ﾊﾝﾁ長 (L)"}, {{0, 6}, "STP高"}}},
      {kListGirder, &TListMenu::sgrIron, {{{2, 0}, "中  央"}, {{0, 7}, "補助STP"}, {{0, 8}, ""}, {{0, 10}, "腹  筋"}}},
      {kListGirder, &TListMenu::sgrExtra, {{{0, 1}, "捨コン"}, {{0, 2}, "地  業"}}},
      {kListRPlate, &TListMenu::sgrSize, {{{1, 0}, "  厚ｍ"}}},
      {kListSlab, &TListMenu::sgrSize, {{{1, 0}, " 厚ｍ"}}},
      {kListSlab, &TListMenu::sgrSizeE, {{{0, 0}, "短.上"}, {{0, 4}, "st巾止"}, {{0, 11}, "長.肩"}}},
      {kListSlab, &TListMenu::sgrSlabOpen, {{{0, 0}, " No"}, {{3, 0}, "位置"}, {{6, 0}, "鉄控除"}, {{0, 5}, "5"}}},
      {kListWall, &TListMenu::sgrSize, {{{0, 3}, "テーパー高 (H)"}}},
      {kListWall, &TListMenu::sgrIron, {{{0, 5}, "巾止筋"}, {{0, 10}, "開口補強斜"}}},
      {kListPedestal, &TListMenu::sgrIron,
       {{{0, 5}, "***"}, {{0, 6}, "***"}, {{0, 7}, "***"}, {{0, 12}, "***"}, {{0, 8}, "ﾌｰﾌﾟ(外周のみ)"}}},
      {kListPedestal, &TListMenu::sgrAddT, {{{1, 0}, "径"}, {{2, 0}, "鉄筋計算式"}, {{5, 0}, "メモ欄"}}},
      {kListWall, &TListMenu::sgrAddC, {{{2, 0}, "ｺﾝｸﾘ計算式 "}, {{3, 0}, "倍数"}, {{0, 1}, " 1"}}},
      {kListWall, &TListMenu::sgrAddK, {{{2, 0}, "型枠計算式"}, {{4, 0}, "結果"}}},
  };
  for (const Case& c : cases) {
    ShowKind(c.kind);
    for (const auto& [cell, text] : c.cells)
      EXPECT_EQ(((*form).*c.grid).Cells(cell.first, cell.second), text)
          << c.kind << " (" << cell.first << ", " << cell.second << ")";
  }
}

TEST_F(ListMenuPagesTest, FootingAfterGirderShowsNoGirderHeadingAndNoFloorControls) {
  // The girder page comes first to fill the shared size grid with its headings and to give the
  // floor combo its width of 80; the footing page has to undo both.
  ShowKind(kListGirder);
  EXPECT_TRUE(form->cbLstFloor.Enabled());
  EXPECT_EQ(form->cbLstFloor.Width(), 80);
  ShowKind(kListFooting);
  // The character searched for occurs in the girder's end headings, so finding it anywhere means a
  // heading was left behind.
  for (int r = 0; r < form->sgrSize.RowCount(); ++r)
    for (int c = 0; c < form->sgrSize.ColCount(); ++c)
      EXPECT_EQ(form->sgrSize.Cells(c, r).find("端"), std::string::npos) << c << "," << r;
  EXPECT_EQ(form->sgrSize.Cells(1, 0), "");
  // The footing has no column headings, so the heading row is folded to height 0 instead of being
  // removed; the data still starts at row 1.
  EXPECT_EQ(form->sgrSize.RowHeights(0), 0);
  // These controls are hidden by a width of 0. Whether they are enabled is a separate state and is
  // checked on its own.
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{&form->cbLstFloor, &form->cbCopyFl, &form->bbDown,
                                                              &form->bbUp, &form->Label36, &form->Label37})
    EXPECT_EQ(c->Width(), 0) << c->Name;
  EXPECT_FALSE(form->cbLstFloor.Enabled());
  EXPECT_FALSE(form->btUp.Enabled());
  EXPECT_EQ(form->edSection.Text(), " 基礎 ");
}

TEST_F(ListMenuPagesTest, SlabHeadingBoxesFollowTheirPanel) {
  ShowKind(kListSlab);
  ui::TPanel& pic = Place("pnPic2S");
  // With its alignment left on, the panel would be resized by its parent and the round numbers
  // below would not hold.
  pic.SetAlign(ui::alNone);
  pic.SetBounds(0, 0, 400, 80);
  form->SetupOpeningGrid();
  // The panel is 400 wide and each box takes a quarter, 100, so the boxes start at 0, 100, 200 and
  // 300. Box 3 starts at 200 too, in line with box 6.
  const int lefts[][2] = {{4, 0}, {5, 100}, {6, 200}, {13, 300}};
  for (const auto& [box, left] : lefts) {
    EXPECT_EQ(form->edShow[static_cast<std::size_t>(box)]->Left(), left) << box;
    EXPECT_EQ(form->edShow[static_cast<std::size_t>(box)]->Width(), 100) << box;
  }
  EXPECT_EQ(form->edShow[3]->Left(), 200);
  EXPECT_EQ(form->edShow[4]->Text(), "          端部(短辺A  長辺C)");
}

TEST_F(ListMenuPagesTest, JointMarksFollowTheirFlags) {
  ShowKind(kListGirder);
  // While its flag is off, the mark sits at width 0 in a panel of the footing page, even though
  // the girder page is showing.
  EXPECT_EQ(form->pnJointL.Parent(), &Place("pnAddCF"));
  EXPECT_EQ(form->pnJointL.Width(), 0);
  RangeMax.Jot[1] = 1;  // the girder's first mark
  ShowKind(kListGirder);
  EXPECT_EQ(form->pnJointL.Parent(), &Place("pnAddTG"));
  EXPECT_EQ(form->pnJointL.Width(), 20);
  EXPECT_EQ(form->pnJoint.Width(), 0);  // flag 10 is off
  // The mark starts at the middle of the formula column: the grid's left edge, one pixel, the two
  // columns before it, and half of column 2.
  const int expected = form->sgrAddT.Left() + 1 + form->sgrAddT.ColWidths(0) + form->sgrAddT.ColWidths(1) +
                       form->sgrAddT.ColWidths(2) / 2;
  EXPECT_EQ(form->pnJointL.Left(), expected);
  RangeMax.Jot[1] = 0;
}

TEST_F(ListMenuPagesTest, StripFootingPanelOnlyInWallTypeProjects) {
  ShowKind(kListGirder);
  EXPECT_EQ(form->pnNbase.Height(), 0);
  WallTypeMode = 1;
  // The mode is read while the page is set up, so the page must be shown again for the strip
  // footing panel to get its height.
  ShowKind(kListGirder);
  EXPECT_EQ(form->pnNbase.Height(), Place("pnSize1G").ClientHeight() / 8);
  // Without this check, a size panel of height 0 would let the comparison above pass with nothing
  // visible.
  EXPECT_GT(form->pnNbase.Height(), 0);
  Screenshot("list_menu_girder.png");
}

// The layout check reaches inputs only; a label over a label is checked here.
TEST_F(ListMenuPagesTest, TheFloorKeyMarksLeaveTheSymbolLegendUncovered) {
  // The comparisons are strict, so controls that merely touch do not overlap: one that ends at 10
  // and one that starts at 10 are apart. Positions are relative to the parent, hence the check
  // below that both labels share one.
  const auto overlap = [](const ui::TControl& a, const ui::TControl& b) {
    return a.Left() < b.Left() + b.Width() && b.Left() < a.Left() + a.Width() && a.Top() < b.Top() + b.Height() &&
           b.Top() < a.Top() + a.Height();
  };
  for (const std::int32_t kind : {kListColumn, kListGirder, kListPedestal}) {
    ShowKind(kind);
    for (const char* legend : {"Label38", "Label39"}) {
      const ui::TControl& text = *form->ControlNamed(legend);
      ASSERT_EQ(text.Parent(), form->Label36.Parent());
      for (const ui::TControl* mark : {&form->Label36, &form->Label37, &form->Label31})
        EXPECT_FALSE(overlap(text, *mark)) << kind << " " << legend << " under " << mark->Name;
    }
  }
}

TEST_F(ListMenuPagesTest, MemoColumnOfTheRebarGridAfterAPageChange) {
  // Index 2 belongs to the rebar grid. It then shows the memo in column 5 and folds the result in
  // column 4, while the concrete grid, whose flag is not set, does the opposite.
  form->MemoShown[2] = 1;
  ShowKind(kListColumn);
  EXPECT_EQ(form->sgrAddT.ColWidths(5), 50);
  EXPECT_EQ(form->sgrAddT.ColWidths(4), 0);
  EXPECT_EQ(form->sgrAddC.ColWidths(4), 50);
  EXPECT_EQ(form->sgrAddC.ColWidths(5), 0);
}

TEST_F(ListMenuPagesTest, SizesComeFromTheFormulas) {
  ShowKind(kListFooting);
  ui::TTabSheet& sheet = form->tsFooting;
  ui::TPanel& add = Place("pnAddF");
  EXPECT_EQ(add.Width(), Round(static_cast<long double>(sheet.ClientWidth()) / 2.5L));
  EXPECT_EQ(Place("pnAddCF").Height(), add.ClientHeight() / 3);
  const TListGridDims d = ListGridDims(kListFooting);
  // One pixel per column and one more are taken off before the division: 4 columns in 405 pixels
  // give (405 - 5) / 4 = 100. The bar grid's columns come out one pixel narrower still.
  EXPECT_EQ(form->sgrSize.DefaultColWidth(), (form->sgrSize.ClientWidth() - d.size.cols - 1) / d.size.cols);
  EXPECT_EQ(form->sgrIron.DefaultColWidth(), (Place("pnIron1F").ClientWidth() - d.iron.cols - 1) / d.iron.cols - 1);
  EXPECT_EQ(form->sgrIron.DefaultRowHeight(), (Place("pnIron1F").ClientHeight() - d.iron.rows) / d.iron.rows - 1);
  const int w = Place("pnAddCF").ClientWidth();
  // After 115 pixels for the other columns, the formula column gets two thirds and column 3 the
  // rest, including what the division drops. A width of 417 leaves 302, so column 2 is 200 and
  // column 3 is 102.
  EXPECT_EQ(form->sgrAddC.ColWidths(2), 2 * ((w - 115) / 3));
  EXPECT_EQ(form->sgrAddC.ColWidths(3), (w - 115) - 2 * ((w - 115) / 3));
  EXPECT_EQ(form->sgrAddT.ColWidths(1), 30);
  EXPECT_EQ(form->sgrAddT.ColWidths(2), 2 * ((Place("pnAddTF").ClientWidth() - 125) / 3));
  // The shared grid and panels must now be children of the footing page's panels; the slab page
  // below takes sgrSizeE into one of its own.
  EXPECT_EQ(form->sgrSize.Parent(), &Place("pnSize1F"));
  EXPECT_EQ(form->pnMainbasis.Parent(), &Place("pnMainF"));
  EXPECT_EQ(form->pnBottom.Parent(), &Place("pnSubF"));
  Screenshot("list_menu_footing.png");
  ShowKind(kListSlab);
  EXPECT_EQ(form->sgrSizeE.Parent(), &Place("pnPic1S"));
  EXPECT_EQ(form->lblKataS.Width(), 272);
  Screenshot("list_menu_slab.png");
}

TEST_F(ListMenuPagesTest, EveryControlOfThePagesGoesByItsName) {
  std::vector<std::string> names = {"rgBCHaba", "RadioGroup1", "Edit2", "rgMainBarH", "edMainBarH", "Label38",
                                    "Label39", "Panel126", "chkMochiR", "chkMochiS", "chkBendS1", "chkBendL2",
                                    "chkBendS1R", "chkBendL2R", "edAtsuV", "edVoidW", "edVoidL", "edVoidD",
                                    "edVoidStart", "edVoidInputPitch", "edVaU", "edVdD", "Panel194", "Panel95",
                                    "sgrSlabOpen", "sgrRPlateOpen", "pnHoop", "pnCGHoop", "pnBCHoop"};
  // Numbered controls are looked up by names put together at run time, so renaming one breaks the
  // lookup without a compile error. The bar fields further down carry two digits, the line and
  // then the position, from edKei11 to edKei63.
  for (const char* field : {"edHoopKei", "edHoopHon", "edHoopY", "edHoopT", "edHoopYM", "edHoopYMul", "edHoopTM",
                            "edHoopTMul"})
    for (int line = 1; line <= 6; ++line) names.push_back(field + std::to_string(line));
  for (int i = 1; i <= 9; ++i) names.push_back("edRange" + std::to_string(i));
  for (int k = 1; k <= 6; ++k)
    for (const char* f : {"edVnum", "edVHaba", "edVSpace"}) names.push_back(f + std::to_string(k));
  for (int k = 1; k <= 6; ++k)
    for (int j = 1; j <= 3; ++j)
      for (const char* f : {"edKei", "edHon", "edPitch"}) names.push_back(f + std::to_string(k) + std::to_string(j));
  for (int i = 1; i <= 13; ++i) names.push_back("edShow" + std::to_string(i));
  for (const std::string& name : names) EXPECT_NE(form->ControlNamed(name), nullptr) << name;
  // Guards the list itself: 29 single names, 8 hoop fields on 6 lines, 9 ranges, 3 by 6 void
  // fields, 3 by 6 by 3 bar fields and 13 heading boxes.
  EXPECT_EQ(names.size(), 29u + 48u + 9u + 18u + 54u + 13u);
  // The cast gives null for a missing control as well as for one of another type, so this checks
  // both name and class.
  for (int i = 1; i <= 9; ++i)
    EXPECT_NE(dynamic_cast<ui::TSpeedButton*>(form->ControlNamed("BitBtn" + std::to_string(i))), nullptr) << i;
  for (int i = 1; i <= 4; ++i)
    EXPECT_NE(dynamic_cast<ui::TSpeedButton*>(form->ControlNamed("SpeedButton" + std::to_string(i))), nullptr) << i;
  // The void page's sheet has no tab; its controls are reached with the kind.
  EXPECT_FALSE(form->tsVoid.TabVisible());
  ShowKind(kListVoid);
  EXPECT_EQ(form->pcListControl.ActivePage(), &form->tsVoid);
}

TEST_F(ListMenuPagesTest, ColumnPageWithItsHoopSheetAndJointMarks) {
  // Index 0 switches the column's first mark and index 9 the second one, pnJoint.
  RangeMax.Jot[0] = 1;
  RangeMax.Jot[9] = 1;
  ShowKind(kListColumn);
  EXPECT_EQ(form->pnHoop.Parent(), &Place("pnIron1C"));
  EXPECT_EQ(form->pnHoop.Height(), Place("pnIron1C").ClientHeight() / 2);
  // The division comes before the doubling, so a client height of 100 gives 66 and not 67; the
  // order has to match the layout code.
  EXPECT_EQ(form->pnCGHoop.Height(), 2 * (form->pnHoop.ClientHeight() / 3));
  EXPECT_EQ(form->pnJoint.Width(), 20);
  // The second mark begins where the first, 20 wide, ends.
  EXPECT_EQ(form->pnJoint.Left(), form->pnJointL.Left() + 20);
  Screenshot("list_menu_column.png");
  RangeMax.Jot[0] = RangeMax.Jot[9] = 0;
  // The same hoop sheet moves to the pedestal page, where its upper part is folded to height 0.
  ShowKind(kListPedestal);
  EXPECT_EQ(form->pnHoop.Parent(), &Place("pnIron1BC"));
  EXPECT_EQ(form->pnCGHoop.Height(), 0);
  EXPECT_FALSE(form->bnErase.Enabled());
  EXPECT_EQ(form->btnBColumn.Width(), 55);
  Screenshot("list_menu_pedestal.png");
}

// On a lower screen the page's proportions leave the hoop sheet less room
// than its six lines need: it takes what they need from the bar grid.
TEST_F(ListMenuPagesTest, ALowIronPanelStillShowsEveryHoopLineWhole) {
  ShowKind(kListColumn);
  TListPagePanels& page = *form->Pages[kListColumn];
  // Imitates a low screen: the picture panel grows until 240 pixels of the page body are left for
  // the rest. The first ShowKind gives the body its real height, and the second lays the page out
  // in the reduced space.
  page.pics.SetHeight(page.body.ClientHeight() - 240);
  ShowKind(kListColumn);
  // Guards the premise: if half the panel were high enough, the test would pass without the hoop
  // sheet ever taking room from the bar grid.
  ASSERT_LT(Place("pnIron1C").ClientHeight() / 2, 180);  // the proportion alone is too low
  for (int line = 1; line <= 6; ++line) {
    ui::TControl* field = form->ControlNamed("edHoopTMul" + std::to_string(line));
    ASSERT_NE(field, nullptr);
    const ui::TWinControl* holder = field->Parent();
    EXPECT_LE(field->Top() + field->Height(), holder->ClientHeight()) << "line " << line;
    EXPECT_LE(field->Left() + field->Width(), holder->ClientWidth()) << "line " << line;
  }
  EXPECT_EQ(ui::testing::UiDriver::LayoutProblems(*form), std::vector<std::string>{});
}

// The sub-base panel shrinks after the page was laid out (the window is
// maximised later): the extras grid stays inside it, its heading row hidden.
TEST_F(ListMenuPagesTest, TheExtrasGridFollowsItsPanelWhenItShrinks) {
  ShowKind(kListFooting);
  EXPECT_EQ(form->sgrExtra.RowHeights(0), 0);
  // A taller size panel leaves less height for the sub-base panel. ShowKind is deliberately not
  // called again: the extras grid has to follow from the resize alone.
  Place("pnSize1F").SetHeight(Place("pnSize1F").Height() + 80);
  driver.ProcessEvents();
  const ui::TWinControl* below = form->sgrExtra.Parent();
  ASSERT_EQ(below, &form->pnBelow);
  // The grid must fit between the bottom of the label and the lower edge of the panel.
  EXPECT_GE(form->sgrExtra.Top(), form->lblBelow.Top() + form->lblBelow.Height());
  EXPECT_LE(form->sgrExtra.Top() + form->sgrExtra.Height(), below->ClientHeight());
  EXPECT_EQ(form->sgrExtra.RowHeights(0), 0);
  EXPECT_EQ(ui::testing::UiDriver::LayoutProblems(*form), std::vector<std::string>{});
}

}  // namespace
}  // namespace vorn
