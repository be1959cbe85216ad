// The member overview window driven as a person uses it: names in the grid,
// ranges taken by dragging, copy and erase through the menu, the floor
// buttons and tabs, and the print commands on the PDF printer.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "fixtures/program_tables_reset.h"
#include "lists/list_counts.h"
#include "lists/list_test_support.h"
#include "lists/print/member_overview_window.h"
#include "member_page_fixture.h"
#include "lists/window/list_menu.h"
#include "lists/window/member_overview_opener.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/gfx/pdf_notice_scope.h"
#include "platform/gfx/printer.h"
#include "platform/text/cp932.h"
#include "platform/ui/application.h"
#include "platform/ui/testing/ui_driver.h"
#include "support/fault_child.h"
#include "support/print_handlers.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace vorn::test {
namespace {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

// Entries named prefix0 to prefix(n-1). The names differ, so a list made here raises no duplicate
// notice by itself, and a name tells the index its entry started at.
template <class T>
std::vector<T> Entries(const char* prefix, int n) {
  std::vector<T> out;
  for (int i = 0; i < n; ++i) out.push_back(Named<T>((prefix + std::to_string(i)).c_str()));
  return out;
}

// Six floors, one of them a basement (FloorCount 6; pedestals on floors 2
// and 3). Every PDF file written is kept in `pdfs`, in order.
class MemberOverviewTest : public ::testing::Test {
 protected:
  // The floor names are built before the lists take over FloorCount, since that call sets the
  // count. The lists write into the temporary folder that the list window is later opened on, so a
  // test hands its data to the window through the files.
  void SetUp() override {
    ResetProgramTables();
    BuildFloorNames(1, 4, 0);
    Bukken.Kaisu1 = 1;
    Bukken.Build = "試験物件";
    files.WorkDir = dir.path();
    files.FloorCount = FloorCount;
    files.BasementCount = 1;
    // The printer belongs to the whole program and is switched to PDF, so that no test reaches a
    // real one.
    gfx::Printer().UsePdf();
    // A file told by itself comes through the first handler, and files told together through the
    // second, with their folder and bare names. Both add full paths to pdfs; gathered counts the
    // joint notices.
    gfx::SetPdfWrittenHandler([this](const std::string& path) { pdfs.push_back(path); });
    gfx::SetPdfFilesWrittenHandler([this](const std::string& folder, const std::vector<std::string>& names) {
      for (const auto& n : names) pdfs.push_back(platform::fs::JoinPath(folder, n));
      ++gathered;
    });
  }
  // The overview refers to the list window, so it is destroyed first. The handlers capture this
  // fixture and must be taken away before it ends, as must the opener one of the tests installs,
  // for all three outlive the test.
  void TearDown() override {
    form.reset();
    editor.reset();
    gfx::SetPdfWrittenHandler(nullptr);
    gfx::SetPdfFilesWrittenHandler(nullptr);
    MemberOverviewOpener = nullptr;
  }
  // The list window on `kind`, then the overview over it on `floor`.
  void Open(std::int32_t kind, std::int32_t floor = 1) {
    ListPageKind = kind;
    editor = std::make_unique<TListMenu>(nullptr, dir.path());
    editor->Show();
    editor->Lists.ListKind = kind;
    editor->Lists.CurFloor = floor;
    form = std::make_unique<TMemberLst>(*editor);
    form->Show();
    driver.ProcessEvents();
  }
  // Loads the lists afresh from the folder, so a test sees what was really saved and not what the
  // windows hold in memory.
  TMemberLists OnDisk() {
    TMemberLists m;
    m.WorkDir = dir.path();
    m.FloorCount = FloorCount;
    m.BasementCount = 1;
    for (std::int32_t k = kListFooting; k <= kListPedestal; ++k) m.LoadMemberLists(k);
    return m;
  }
  // Drags with the left button from the middle of one cell to the middle of another. Columns and
  // rows count from 1 for the names, as column 0 and row 0 of the grid have no size.
  void Drag(int c1, int r1, int c2, int r2) {
    ui::TStringGrid& g = form->sgrMember;
    auto x = [&](int c, int r) { return g.CellRect(c, r).Left + g.CellRect(c, r).Width() / 2; };
    auto y = [&](int c, int r) { return g.CellRect(c, r).Top + g.CellRect(c, r).Height() / 2; };
    driver.MouseDown(g, x(c1, r1), y(c1, r1));
    driver.MouseMove(g, x(c2, r2), y(c2, r2), ui::ssLeft);
    driver.MouseUp(g, x(c2, r2), y(c2, r2));
  }
  std::string Cell(int c, int r) { return form->sgrMember.Cells(c, r); }
  // pdftotext delivers UTF-8, which is turned back into the program's own encoding so that the
  // result can be searched with the literals used here.
  std::string PdfText(const std::string& path) {
    return platform::text::FromUtf8(RunCommand("pdftotext -enc UTF-8 '" + platform::fs::OsPath(path) + "' - 2>/dev/null"));
  }

  TempFolder dir;
  TMemberLists files;
  ui::testing::UiDriver driver;
  std::unique_ptr<TListMenu> editor;
  std::unique_ptr<TMemberLst> form;
  std::vector<std::string> pdfs;
  int gathered = 0;
};

// Names run down the grid in columns of 20: index i stands in column i / 20 + 1, row i % 20 + 1.
// Index 44 is therefore in column 3, row 5, and the cell below it must be empty.
TEST_F(MemberOverviewTest, FortyFiveNamesFillTwoColumnsAndFiveRowsOfTheThird) {
  files.FootingList = Entries<TFootingLstRec>("F", 45);
  files.SaveMemberLists(kListFooting);
  Open(kListFooting);
  EXPECT_EQ(form->Caption(), "一覧表");
  EXPECT_EQ(form->pcMember.ActivePageIndex(), 0);
  EXPECT_EQ(form->edRegNum.Text(), "45");
  EXPECT_EQ(Cell(1, 1), "F0");
  EXPECT_EQ(Cell(1, 20), "F19");
  EXPECT_EQ(Cell(2, 1), "F20");
  EXPECT_EQ(Cell(2, 20), "F39");
  EXPECT_EQ(Cell(3, 5), "F44");
  EXPECT_EQ(Cell(3, 6), "");
  EXPECT_EQ(Cell(4, 1), "");
  EXPECT_EQ(form->sgrMember.RowHeights(0), 0);
  EXPECT_EQ(form->sgrMember.ColWidths(0), 0);
  // Footings have no floors.
  EXPECT_EQ(form->edfloorM.Text(), "全階");
  EXPECT_FALSE(form->edfloorM.Enabled());
  EXPECT_FALSE(form->bbDownM.Enabled());
  EXPECT_FALSE(form->bbUpM.Enabled());
  // Width 0 hides the duplicate-name notice; it gets a width of 105 when a name occurs twice in
  // the list shown.
  EXPECT_EQ(form->edChoufuku.Width(), 0);
}

TEST_F(MemberOverviewTest, ADraggedRangeIsCopiedToAnotherFloorAndSaved) {
  files.GirderLists[3] = Entries<TGirderLstRec>("G", 45);
  // Entry 22 alone gets a companion with content, and it lies inside the range copied. A copy that
  // took the companion of another entry would show in the file comparison.
  for (int i = 0; i < 45; ++i) files.NunoLists[3].push_back(Nuno(i == 22 ? "F1" : ""));
  files.GirderLists[4] = {Named<TGirderLstRec>("G99")};
  files.NunoLists[4] = {TNunoLstRec{}};
  files.SaveMemberLists(kListGirder);
  Open(kListGirder, 3);
  EXPECT_EQ(form->edfloorM.Text(), FloorNames[3].str());
  // A range is a rectangle of cells, not a run of the list: columns 1 to 2 and rows 3 to 4 are the
  // indices 2, 3, 22 and 23.
  Drag(1, 3, 2, 4);
  driver.ClickMenu(form->N3);
  // The copy command notes the range, which has to outlast the change of floor before the paste.
  EXPECT_EQ((std::vector<int>{form->RangeLeft, form->RangeTop, form->RangeRight, form->RangeBottom}),
            (std::vector<int>{1, 3, 2, 4}));
  driver.Click(form->bbUpM);
  EXPECT_EQ(form->edfloorM.Text(), FloorNames[4].str());
  driver.ClickMenu(form->N4);
  // G99 was there already and the four copies go behind it, in list order: G2 on row 2 to G23 on
  // row 5.
  EXPECT_EQ(form->edRegNum.Text(), "5");
  EXPECT_EQ(Cell(1, 2), "G2");
  EXPECT_EQ(Cell(1, 5), "G23");
  // The files hold what SaveMemberLists writes of the lists expected.
  TMemberLists expected = files;
  const std::vector<std::size_t> picked = {2, 3, 22, 23};
  for (std::size_t i : picked) {
    expected.GirderLists[4].push_back(files.GirderLists[3][i]);
    expected.NunoLists[4].push_back(files.NunoLists[3][i]);
  }
  TempFolder other;
  expected.WorkDir = other.path();
  expected.SaveMemberLists(kListGirder);
  // Comparing whole files also covers the companion and section number files, which the grid does
  // not show.
  for (const char* name : {kGirderLstFile, kNunoLstFile, kSecNumLstFile})
    EXPECT_EQ(*platform::fs::ReadFile(dir / name), *platform::fs::ReadFile(other / name)) << name;
  EXPECT_EQ(form->edChoufuku.Width(), 0);
  // Copied again onto floor 4: the names are there twice.
  driver.ClickMenu(form->N4);
  // The second paste needs no new copy command: the noted range still holds, and 5 + 4 = 9 entries
  // result, four of the names twice.
  EXPECT_EQ(form->edRegNum.Text(), "9");
  EXPECT_EQ(form->edChoufuku.Width(), 105);
  EXPECT_EQ(form->edChoufuku.Text(), "重複名称有り");
  const char* shots = std::getenv("VORN_SCREENSHOT_DIR");
  EXPECT_TRUE(driver.SavePng(*form, (shots && *shots ? std::string(shots) : dir.path()) + "/window_MemberLst.png"));
}

// A column consists of three records in parallel lists. The diameters differ by entry (13 and 14
// in the hoops, 16 and 17 in the additions), so a companion that was lost or swapped is noticed.
TEST_F(MemberOverviewTest, ColumnsCopiedFromFloorThreeToFiveCarryTheirCompanions) {
  for (int i = 0; i < 2; ++i) {
    files.ColumnLists[3].push_back(Named<TColumnLstRec>(("C" + std::to_string(i)).c_str()));
    THoopLstRec h{};
    h.Lines[0].Dia = 13 + i;
    files.ColumnHoopLists[3].push_back(h);
    TColumnAddLstRec a{};
    a.MainBarD.Dia1 = 16 + i;
    files.ColumnAddLists[3].push_back(a);
  }
  files.SaveMemberLists(kListColumn);
  Open(kListColumn, 3);
  Drag(1, 1, 1, 2);
  driver.ClickMenu(form->N3);
  driver.Click(form->bbUpM);
  driver.Click(form->bbUpM);
  driver.ClickMenu(form->N4);
  // Nothing asks for a save here; the paste itself has to write the files.
  const TMemberLists disk = OnDisk();
  ASSERT_EQ(disk.ColumnLists[5].size(), 2u);
  EXPECT_EQ(disk.ColumnLists[5][1].Name.str(), "C1");
  EXPECT_EQ(disk.ColumnHoopLists[5][1].Lines[0].Dia, 14);
  EXPECT_EQ(disk.ColumnAddLists[5][0].MainBarD.Dia1, 16);
  // It is a copy and not a move: floor 3 keeps its two columns and their hoops.
  ASSERT_EQ(disk.ColumnLists[3].size(), 2u);
  EXPECT_EQ(disk.ColumnHoopLists[3][1].Lines[0].Dia, 14);
}

TEST_F(MemberOverviewTest, AProjectWideCopyWarnsOfDuplicateNames) {
  files.WallList = Entries<TWallLstRec>("W", 2);
  files.SaveMemberLists(kListWall);
  Open(kListWall);
  // A single click is enough for a range of one cell. Walls have no floors, so the paste goes into
  // the same list and makes a second W1.
  driver.ClickCell(form->sgrMember, 1, 2);
  driver.ClickMenu(form->N3);
  driver.ClickMenu(form->N4);
  EXPECT_EQ(OnDisk().WallList.size(), 3u);
  EXPECT_EQ(Cell(1, 3), "W1");
  EXPECT_EQ(form->edChoufuku.Width(), 105);
  EXPECT_EQ(form->edChoufuku.Text(), "重複名称有り");
}

TEST_F(MemberOverviewTest, EraseRemovesTheRangeWithItsCompanionsAndClearsEveryCellPastTheEnd) {
  files.ColumnLists[2] = Entries<TColumnLstRec>("C", 5);
  for (int i = 0; i < 5; ++i) {
    THoopLstRec h{};
    // Each companion carries its index plus one, so after the erase it can still be told which
    // entry it belonged to.
    h.Lines[0].Dia = i + 1;
    files.ColumnHoopLists[2].push_back(h);
    TColumnAddLstRec a{};
    a.MainBarC.Dia1 = i + 1;
    files.ColumnAddLists[2].push_back(a);
  }
  files.SaveMemberLists(kListColumn);
  Open(kListColumn, 2);
  // Rows 2 and 3 are the indices 1 and 2, so entries 0, 3 and 4 stay and move up with their
  // companions.
  Drag(1, 2, 1, 3);
  driver.ClickMenu(form->N6);  // no question asked
  const TMemberLists disk = OnDisk();
  ASSERT_EQ(disk.ColumnLists[2].size(), 3u);
  const int kept[3] = {0, 3, 4};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(disk.ColumnLists[2][i].Name.str(), "C" + std::to_string(kept[i]));
    EXPECT_EQ(disk.ColumnHoopLists[2][i].Lines[0].Dia, kept[i] + 1);
    EXPECT_EQ(disk.ColumnAddLists[2][i].MainBarC.Dia1, kept[i] + 1);
  }
  EXPECT_EQ(Cell(1, 2), "C3");
  EXPECT_EQ(Cell(1, 4), "");
  EXPECT_EQ(form->edRegNum.Text(), "3");
  // The selection goes back to the first cell; left where it was, it could cover entries that have
  // moved into the place of the erased ones.
  const ui::TGridRect s = form->sgrMember.Selection();
  EXPECT_EQ((std::vector<int>{s.Left, s.Top, s.Right, s.Bottom}), (std::vector<int>{1, 1, 1, 1}));
}

TEST_F(MemberOverviewTest, AfterAnEraseInALongListNothingIsShownPastTheCount) {
  files.WallList = Entries<TWallLstRec>("W", 350);
  files.SaveMemberLists(kListWall);
  Open(kListWall);
  EXPECT_EQ(Cell(18, 10), "W349");  // index 349: column 18, row 10
  // Erases the whole first column, 20 entries. The last name moves from index 349 to 329, which is
  // column 329 / 20 + 1 = 17 and row 329 % 20 + 1 = 10.
  Drag(1, 1, 1, 20);
  driver.ClickMenu(form->N6);
  EXPECT_EQ(form->edRegNum.Text(), "330");
  EXPECT_EQ(Cell(17, 10), "W349");  // index 329
  // These cells held names before the erase: the lower half of column 17 and the upper half of
  // column 18. A redraw that stopped at the new count would leave the old names standing.
  for (int i = 330; i < 350; ++i) EXPECT_EQ(Cell(i / 20 + 1, i % 20 + 1), "") << i;
  // "抹消 中止" collapses a selection and erases nothing.
  Drag(1, 1, 2, 2);
  driver.ClickMenu(form->N5);
  EXPECT_EQ(form->sgrMember.Selection().Right, 1);
  EXPECT_EQ(OnDisk().WallList.size(), 330u);
}

TEST_F(MemberOverviewTest, PedestalFloorsStayWithinTheBasementAndTheFloorCountIsKept) {
  files.GirderLists[5] = {Named<TGirderLstRec>("G1")};
  files.NunoLists[5] = {TNunoLstRec{}};
  files.SaveMemberLists(kListGirder);
  Open(kListGirder, 5);
  // Pedestals have only floors 2 and 3 here, so changing to their tab from floor 5 brings the
  // floor down to 3.
  driver.ClickTab(form->pcMember, 6);  // 基礎柱 on floor 5
  EXPECT_EQ(editor->Lists.ListKind, kListPedestal);
  EXPECT_EQ(editor->Lists.CurFloor, 3);
  driver.Click(form->bbUpM);
  EXPECT_EQ(editor->Lists.CurFloor, 3);
  driver.Click(form->bbDownM);
  EXPECT_EQ(editor->Lists.CurFloor, 2);
  EXPECT_EQ(form->edfloorM.Text(), FloorNames[2].str());
  // Stepping down from floor 2 comes back to floor 3 instead of leaving the range, while stepping
  // up from floor 3 stays there.
  driver.Click(form->bbDownM);
  EXPECT_EQ(editor->Lists.CurFloor, 3);
  // The limit holds for the pedestal tab alone. The count of six floors, both in the lists and in
  // the program, must not shrink with it, or the upper floors of other kinds would be lost.
  EXPECT_EQ(editor->Lists.FloorCount, 6);
  EXPECT_EQ(FloorCount, 6);
  driver.ClickTab(form->pcMember, 0);
  EXPECT_EQ(form->edfloorM.Text(), "全階");
  EXPECT_FALSE(form->bbUpM.Enabled());
}

TEST_F(MemberOverviewTest, PrintCommandsAskFirstAndPrintNothingWhenCancelled) {
  files.FootingList = {Named<TFootingLstRec>("F1")};
  files.SaveMemberLists(kListFooting);
  Open(kListFooting);
  // Two questions come before a print: the print dialog, then a box that says what will be
  // printed. Cancelling the first ends the command before the box appears, so just one box is
  // recorded in this test.
  driver.AnswerPrintDialog(false);
  driver.ClickMenu(form->N8);
  EXPECT_FALSE(form->PrintStarted);
  driver.AnswerPrintDialog(true);
  driver.Answer(ui::mrCancel, "全部位を全階印刷します！");
  driver.ClickMenu(form->N8);
  // PrintStarted tells that the print dialog was accepted, not that anything was printed: it is
  // true here although the box was cancelled and no file exists.
  EXPECT_TRUE(form->PrintStarted);
  EXPECT_TRUE(pdfs.empty());
  ASSERT_EQ(driver.Boxes().size(), 1u);
  EXPECT_EQ(driver.Boxes()[0].Text, "全部位を全階印刷します！<基本データのみ>");
  EXPECT_EQ(driver.Boxes()[0].Type, ui::mtWarning);
  EXPECT_EQ(driver.Boxes()[0].Buttons, ui::mbOKCancel);
}

TEST_F(MemberOverviewTest, AllKindsBasicDataPrintsEveryKindPedestalsLastWithOneNotice) {
  PutOneEntryOfEveryKind(files);
  for (std::int32_t k = kListFooting; k <= kListPedestal; ++k) files.SaveMemberLists(k);
  Open(kListWall);
  driver.AnswerPrintDialog(true);
  driver.Answer(ui::mrOk, "全部位を全階印刷します！<基本データのみ>");
  driver.ClickMenu(form->N8);
  // One file for each of the seven kinds, yet one joint notice for them together.
  ASSERT_EQ(pdfs.size(), 7u);
  EXPECT_EQ(gathered, 1);
  EXPECT_NE(PdfText(pdfs.back()).find("基礎柱"), std::string::npos);
  EXPECT_NE(PdfText(pdfs.front()).find("基礎 < 基本データ >"), std::string::npos);
  // The window shows, and acts on, the wall list again.
  EXPECT_EQ(editor->Lists.ListKind, kListWall);
  EXPECT_EQ(form->edRegNum.Text(), "1");
}

// The same print of seven pages with the print folder on a small drive that
// holds the first four: the print stops at the fifth, and the command's one
// message (the program's own) says so, from which page on nothing was
// printed or kept and why, and where the four pages before went; no second
// box tells the failure again.
TEST_F(MemberOverviewTest, APrintAFullDiskStopsSaysInItsOneMessageWhichPagesItDidNotPrint) {
  PutOneEntryOfEveryKind(files);
  for (std::int32_t k = kListFooting; k <= kListPedestal; ++k) files.SaveMemberLists(k);
  Open(kListWall);
  auto print = [&](const std::string& told) {
    driver.AnswerPrintDialog(true);
    driver.Answer(ui::mrOk, "全部位を全階印刷します！<基本データのみ>");
    if (!told.empty()) driver.Answer(ui::mrOk, told);
    driver.ClickMenu(form->N8);
  };
  // The sizes of the seven files, as a drive counts them (blocks of 4 KB).
  print("");
  ASSERT_EQ(pdfs.size(), 7u);
  std::vector<long> blocks;
  // Rounds up to whole blocks: 5000 bytes give (5000 + 4095) / 4096 = 2.
  for (const std::string& pdf : pdfs) blocks.push_back((platform::fs::FileSize(pdf) + 4095) / 4096);
  const std::string folder = platform::fs::JoinPath(platform::fs::DataFolder(), "print");
  // The size is in KB, hence the factor 4: room for four whole files and half of the fifth. The
  // drive lies over the print folder, so the files of the first print do not show up in the
  // listing below.
  ScratchMount drive(folder, static_cast<int>(4 * (blocks[0] + blocks[1] + blocks[2] + blocks[3] + blocks[4] / 2)),
                     false);
  if (!drive.mounted()) GTEST_SKIP() << "no tmpfs here";
  ui::Application().Initialize();  // the program's own messages
  // The first print has left its question among the boxes, so the second is measured from here.
  const std::size_t before = driver.Boxes().size();
  print("印刷を途中で中止しました。");
  // Taken away before the checks, because a failing ASSERT leaves the test at once and the
  // handlers would stay for the next one.
  test::ClearPrintHandlers();
  ASSERT_EQ(driver.Boxes().size(), before + 2) << "the question and one message";
  const ui::testing::TRecordedBox& told = driver.Boxes().back();
  std::string expected =
      "印刷を途中で中止しました。5ページ目から後は印刷していません（ＰＤＦファイルにも保存していません）。\r"
      "印刷内容を次のフォルダーのＰＤＦファイルに書き込めませんでした。\r" +
      folder + "\r\r原因：容量不足\r\r印刷内容をＰＤＦファイルに出力しました。\r\r" + folder;
  // The names are read from the folder rather than from pdfs, as the program's own handlers are in
  // use by now. The message lists them in the same order.
  const std::vector<std::string> kept = platform::fs::ListFiles(folder, "*.pdf");
  ASSERT_EQ(kept.size(), 4u) << "the pages before the stop are kept whole";
  for (const std::string& name : kept) expected += "\r" + name;
  EXPECT_EQ(told.Text, expected);
  EXPECT_EQ(told.Type, ui::mtError);
  EXPECT_FALSE(gfx::Printer().Printing());
  // The window shows, and acts on, the wall list again.
  EXPECT_EQ(editor->Lists.ListKind, kListWall);
}

TEST_F(MemberOverviewTest, OneKindOnTheFloorShownNamesTheFloor) {
  files.ColumnLists[2] = {Named<TColumnLstRec>("C1")};
  files.ColumnHoopLists[2] = {THoopLstRec{}};
  files.ColumnAddLists[2] = {TColumnAddLstRec{}};
  files.SaveMemberLists(kListColumn);
  Open(kListColumn, 2);
  driver.AnswerPrintDialog(true);
  driver.Answer(ui::mrOk, "柱のデータを印刷します。");
  driver.ClickMenu(form->N15);
  ASSERT_EQ(driver.Boxes().size(), 1u);
  EXPECT_EQ(driver.Boxes()[0].Text, "柱のデータを印刷します。（" + FloorNames[2].str() + "）（全項目）");
  // The command covers each page type of the kind, but a page without any result starts no job, so
  // two files come out.
  EXPECT_EQ(pdfs.size(), 2u);  // basic and rebar; no additional part
}

TEST_F(MemberOverviewTest, AFormulaThatDoesNotEvaluateIsToldAfterThePrint) {
  std::vector<TFootingLstRec> f = Entries<TFootingLstRec>("F", 3);
  for (int i = 0; i < 3; ++i) {
    // The failing entry stands between two sound ones; finding F2 in the file shows that the print
    // went on past it.
    f[i].AddPart.ConFormula[0] = i == 1 ? "1/0" : "1";
    f[i].AddPart.ConTimes[0] = "1";
  }
  files.FootingList = f;
  files.SaveMemberLists(kListFooting);
  Open(kListFooting);
  driver.AnswerPrintDialog(true);
  driver.Answer(ui::mrOk, "（追加部のみ）");
  // The second box comes after the print and tells which formulas failed; the answers are matched
  // by a part of the box text.
  driver.Answer(ui::mrOk, "計算できないため");
  driver.ClickMenu(form->N18);
  ASSERT_EQ(pdfs.size(), 1u);
  ASSERT_EQ(driver.Boxes().size(), 2u);
  EXPECT_EQ(driver.Boxes()[1].Text,
            "次の追加部の式は計算できないため、結果を##.##として印刷しました。\r\n"
            "基礎 F1 1行目 コンクリート 「1/0」 エラー！ ０で除算しました");
  const std::string text = PdfText(pdfs[0]);
  EXPECT_NE(text.find("##.##"), std::string::npos) << text;
  EXPECT_NE(text.find("F2"), std::string::npos) << text;
}

// Printing all kinds moves the shared lists through each kind and floor. If the position were not
// put back, the erase that follows would hit another list than the one on the screen.
TEST_F(MemberOverviewTest, AfterPrintingAllKindsAnEraseActsOnTheListShown) {
  files.FootingList = {Named<TFootingLstRec>("F1")};
  files.GirderLists[3] = Entries<TGirderLstRec>("G", 2);
  files.NunoLists[3] = {TNunoLstRec{}, TNunoLstRec{}};
  files.WallList = {Named<TWallLstRec>("W1")};
  for (std::int32_t k : {kListFooting, kListGirder, kListWall}) files.SaveMemberLists(k);
  Open(kListGirder, 3);
  driver.AnswerPrintDialog(true);
  driver.Answer(ui::mrOk, "全部位を全階印刷します！<全項目>");
  driver.ClickMenu(form->N7);
  EXPECT_EQ(editor->Lists.ListKind, kListGirder);
  EXPECT_EQ(editor->Lists.CurFloor, 3);
  driver.ClickCell(form->sgrMember, 1, 1);
  driver.ClickMenu(form->N6);
  const TMemberLists disk = OnDisk();
  ASSERT_EQ(disk.GirderLists[3].size(), 1u);
  // G0 was the selected entry, so G1 remains, and the wall and footing lists are untouched.
  EXPECT_EQ(disk.GirderLists[3][0].Name.str(), "G1");
  EXPECT_EQ(disk.WallList.size(), 1u);
  EXPECT_EQ(disk.FootingList.size(), 1u);
}

TEST_F(MemberOverviewTest, TheListWindowOpensItAndShowsItsLastKindWithANewEntry) {
  files.WallList = Entries<TWallLstRec>("W", 2);
  files.FootingList = Entries<TFootingLstRec>("F", 3);
  files.SaveMemberLists(kListWall);
  files.SaveMemberLists(kListFooting);
  // The list window opens the overview through this hook.
  MemberOverviewOpener = OpenMemberOverview;
  ListPageKind = kListWall;
  editor = std::make_unique<TListMenu>(nullptr, dir.path());
  editor->Show();
  driver.ProcessEvents();
  ASSERT_TRUE(editor->btSecLst.Enabled());
  bool shown = false;
  // The click on the button does not return until the modal window closes, so what is to happen
  // inside has to be registered beforehand, and the handler must close the window itself.
  driver.OnModal("MemberLst", [&](ui::TForm& f) {
    auto& overview = static_cast<TMemberLst&>(f);
    shown = true;
    // Tab pages count from 0 and kinds from 1.
    EXPECT_EQ(overview.pcMember.ActivePageIndex(), kListWall - 1);
    EXPECT_EQ(overview.edRegNum.Text(), "2");
    driver.CheckLayoutOnEveryPage(overview);
    driver.ClickTab(overview.pcMember, 0);
    overview.Close();
  });
  driver.Click(editor->btSecLst);
  EXPECT_TRUE(shown);
  EXPECT_EQ(editor->ListKind, kListFooting);
  EXPECT_EQ(editor->pcListControl.ActivePage(), &editor->tsFooting);
  // Three footings have the indices 0 to 2, so index 3 is a new entry behind them, shown to the
  // user as No4.
  EXPECT_EQ(editor->Lists.EntryIndex, 3);
  EXPECT_EQ(editor->edNumber.Text(), "No4");
}

}  // namespace
}  // namespace vorn::test
