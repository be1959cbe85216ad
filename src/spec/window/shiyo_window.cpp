// The specification window: layout, show and close, the two copies, pages,
// specifications, sub-pages, options and the top-bar view.
#include "spec/window/shiyo_window.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "app/length_messages.h"
#include "app/program_tables.h"
#include "app/typed_pick.h"
#include "platform/text/cp932.h"
#include "platform/ui/message_box.h"
#include "spec/shiyo_cell_rules.h"
#include "spec/shiyo_print.h"
#include "spec/shiyo_storage.h"
#include "spec/shiyo_table_edits.h"
#include "spec/shiyo_tools.h"
#include "spec/window/shiyo_add_form.h"
#include "spec/window/shiyo_hokyo_form.h"

namespace vorn {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

// ShiyoPage counts from 1, as the page buttons pass i + 1, while ShiyoNo counts from 0 and indexes
// the names and records directly. Both are global because other forms follow them: the joint
// reinforcement form picks its record by ShiyoNo.
std::int32_t ShiyoPage = 1;
std::int32_t ShiyoNo = 0;
// The window now alive, or null: set at the end of the constructor and cleared by the destructor.
TShiyo* Shiyo = nullptr;

namespace {

constexpr int kRowHeight = 14;
// The list of specification names: its ten rows, or three at the least.
constexpr int kNameListHeight = 186;
// Both heights are rows of 18 plus 6: 10 * 18 + 6 = 186 and 3 * 18 + 6 = 60. The 18 is the row
// height given to sgrShiyoName in the constructor and has to change along with them.
constexpr int kMinNameListHeight = 3 * 18 + 6;
constexpr gfx::TColor kMarkColour = gfx::clRed;

// Only an explicit Yes counts; a dialog ended in another way is taken as No.
bool Yes(const std::string& text) { return ui::MessageDlg(text, ui::mtConfirmation, ui::mbYesNo) == ui::mrYes; }

// Whether a typed name fits the `bytes` of its record; a longer one is told,
// to be shortened, rather than cut.
bool NameFits(const std::string& text, std::size_t bytes) {
  if (text.size() <= bytes) return true;
  ui::ShowMessage(NameLengthMessage(bytes));
  return false;
}

}  // namespace

// progDir is the folder of the shared copy and workDir that of the project's own. The body names,
// places and wires the controls; no specification data is read until FormShow.
TShiyo::TShiyo(ui::TForm* owner, std::string workDir, std::string progDir)
    : ui::TForm("Shiyo", owner), workDir_(std::move(workDir)), progDir_(std::move(progDir)) {
  SetCaption("計算仕様");
  SetBounds(0, 0, 1280, 960);
  SetWindowState(ui::wsMaximized);

  // Top bar.
  pnTop.Name = "pnTop";
  pnTop.SetAlign(ui::alTop);
  pnTop.SetHeight(30);
  lblTitle.SetBounds(8, 8, 110, 16);
  cbShiyoCopy.Name = "cbShiyoCopy";
  cbShiyoCopy.SetBounds(120, 4, 110, 22);
  cbShiyoCopy.SetText("仕様コピー");
  btKikaku.Name = "btKikaku";
  btKikaku.SetBounds(236, 3, 80, 24);
  Button2.Name = "Button2";
  Button2.SetBounds(320, 3, 60, 24);
  Label15.Name = "Label15";
  Label15.SetBounds(392, 8, 190, 16);
  Label17.Name = "Label17";
  Label17.SetBounds(590, 8, 600, 16);
  Label1.Name = "Label1";
  Label1.SetBounds(1200, 8, 70, 16);

  // Left column.
  pnLeft.Name = "pnLeft";
  pnLeft.SetAlign(ui::alLeft);
  pnLeft.SetWidth(150);
  lblSection.Name = "lblSection";
  lblSection.SetBounds(6, 4, 138, 16);
  lblSection.SetFontColor(kMarkColour);
  // y runs down the left column and each block adds its own height, so a change in one block moves
  // all that follow. Nine page buttons take it from 22 to 22 + 9 * 23 = 229, and the name list
  // ends up starting at 604.
  int y = 22;
  const std::pair<ui::TButton*, const char*> pages[9] = {{&btF, "btF"}, {&btFC, "btFC"}, {&btR, "btR"},
                                                         {&btFG, "btFG"}, {&btC, "btC"},   {&btG, "btG"},
                                                         {&btS, "btS"},   {&btD, "btD"},   {&btW, "btW"}};
  // The order of the table is the page number: btF opens page 1 and btW page 9. i is captured by
  // value, so each button keeps its own number.
  for (int i = 0; i < 9; ++i) {
    pages[i].first->Name = pages[i].second;
    pages[i].first->SetBounds(6, y, 138, 22);
    pages[i].first->OnClick = [this, i](ui::TObject*) { PageButtonClick(i + 1); };
    y += 23;
  }
  btnHokyoF.Name = "btnHokyoF";
  btnHokyoF.SetBounds(6, y + 4, 138, 24);
  BitBtn6.Name = "BitBtn6";
  BitBtn6.SetBounds(6, y + 30, 138, 24);
  y += 60;
  lblShiyo.Name = "lblShiyo";
  lblShiyo.SetBounds(6, y, 138, 16);
  lblShiyo.SetFontColor(kMarkColour);
  y += 18;
  ui::TButton* patterns[5] = {&btPtn1, &btPtn2, &btPtn3, &btPtn4, &btPtn5};
  ui::TButton* numbers[5] = {&btNo1, &btNo2, &btNo3, &btNo4, &btNo5};
  for (int i = 0; i < 5; ++i) {
    patterns[i]->Name = "btPtn" + std::to_string(i + 1);
    numbers[i]->Name = "btNo" + std::to_string(i + 1);
    numbers[i]->SetBounds(6, y, 24, 22);
    patterns[i]->SetBounds(32, y, 112, 22);
    // Unlike the page buttons this passes i itself, since ShiyoNo counts from 0.
    patterns[i]->OnClick = [this, i](ui::TObject*) { PatternButtonClick(i); };
    y += 23;
  }
  // Specifications 6 ... 10 are never stored: their buttons stay out of reach.
  ui::TButton* hidden[5] = {&btPtn6, &btPtn7, &btPtn8, &btPtn9, &btPtn0};
  const char* hiddenNames[5] = {"btPtn6", "btPtn7", "btPtn8", "btPtn9", "btPtn0"};
  for (int i = 0; i < 5; ++i) {
    hidden[i]->Name = hiddenNames[i];
    hidden[i]->SetBounds(32, y, 0, 22);
    hidden[i]->SetEnabled(false);
  }
  Button1.Name = "Button1";
  Button1.SetBounds(6, y + 2, 138, 24);
  BitBtn7.Name = "BitBtn7";
  BitBtn7.SetBounds(6, y + 28, 138, 24);
  y += 56;
  // The automatic coefficients are reached by Tab only.
  gbAuto.Name = "gbAuto";
  gbAuto.SetBounds(6, y, 0, 54);
  BitBtn8.Name = "BitBtn8";
  BitBtn8.SetBounds(4, 18, 64, 24);
  BitBtn9.Name = "BitBtn9";
  BitBtn9.SetBounds(70, 18, 64, 24);
  lblShared.Name = "lblShared";
  lblShared.SetBounds(6, y + 2, 138, 16);
  Panel29.Name = "Panel29";
  Panel29.SetBounds(6, y + 20, 66, 24);
  Panel33.Name = "Panel33";
  Panel33.SetBounds(78, y + 20, 66, 24);
  lblProject.Name = "lblProject";
  lblProject.SetBounds(6, y + 50, 138, 16);
  Panel30.Name = "Panel30";
  Panel30.SetBounds(6, y + 68, 66, 24);
  Panel34.Name = "Panel34";
  Panel34.SetBounds(78, y + 68, 66, 24);
  Panel31.Name = "Panel31";
  Panel31.SetBounds(6, y + 98, 138, 24);
  sgrShiyoName.Name = "sgrShiyoName";
  sgrShiyoName.SetColCount(1);
  sgrShiyoName.SetRowCount(10);
  sgrShiyoName.SetFixedCols(0);
  sgrShiyoName.SetFixedRows(0);
  sgrShiyoName.SetDefaultColWidth(130);
  sgrShiyoName.SetDefaultRowHeight(18);
  sgrShiyoName.SetOptions(ui::kDefaultGridOptions | ui::goEditing);
  sgrShiyoName.SetBounds(6, y + 126, 138, kNameListHeight);
  sgrShiyoName.SetVisible(false);

  pnMiddle.Name = "pnMiddle";
  pnMiddle.SetBevelOuter(ui::TPanel::bvNone);
  pnMiddle.SetAlign(ui::alClient);

  // Coefficient panel.
  Panel15.Name = "Panel15";
  Panel15.SetAlign(ui::alBottom);
  // Height 0 is the closed state that BitBtn7Click tests. It opens the panel to 292, enough for
  // the lowest grid, which ends at 244 + 42 = 286.
  Panel15.SetHeight(0);
  lblCoefTitle.SetBounds(4, 2, 300, 16);
  StringGrid1.Name = "StringGrid1";
  // Row 0 holds the symbols and column 0 the grades, both typed by the user, so no row or column
  // is fixed. StringGrid1Exit relies on this layout when it writes the grid back.
  StringGrid1.SetColCount(10);
  StringGrid1.SetRowCount(31);
  StringGrid1.SetFixedCols(0);
  StringGrid1.SetFixedRows(0);
  StringGrid1.SetDefaultRowHeight(16);
  // As wide as the page grid's columns, so that the standard table's longest
  // value (10d&0.15m) shows whole; the grid shows its ten columns and its
  // scroll bar without scrolling sideways.
  StringGrid1.SetDefaultColWidth(72);
  // The grade column is a fifth wider: 72 + 72 / 5 = 86. With nine columns of 72 that makes 734 of
  // the grid's 764, which leaves 30 for the lines and the scroll bar.
  StringGrid1.SetColWidths(0, StringGrid1.DefaultColWidth() + StringGrid1.DefaultColWidth() / 5);
  StringGrid1.SetBounds(4, 20, 764, 220);
  StringGrid1.SetOptions(ui::kDefaultGridOptions | ui::goEditing | ui::goAlwaysShowEditor);
  // Its keys beyond typing: "-" takes the value above, Shift+Del removes the row.
  StringGrid1.SetHint("[-]で上コピー　[SHIFT+DEL]一行抹消");
  StringGrid2.Name = "StringGrid2";
  StringGrid2.SetColCount(11);
  StringGrid2.SetRowCount(2);
  StringGrid2.SetFixedCols(0);
  StringGrid2.SetFixedRows(0);
  StringGrid2.SetDefaultRowHeight(18);
  // As wide as the coefficient grid above, its eleven columns sharing the
  // width: no scroll bar covers the names' row, and both rows show whole.
  StringGrid2.SetDefaultColWidth(68);
  StringGrid2.SetBounds(4, 244, 764, 42);
  Memo2.Name = "Memo2";
  Memo2.SetReadOnly(true);
  Memo2.SetWordWrap(true);
  Memo2.SetBounds(772, 20, 238, 266);
  ListBox1.Name = "ListBox1";
  ListBox1.SetBounds(1014, 20, 110, 200);
  Edit2.Name = "Edit2";
  Edit2.SetBounds(1014, 224, 110, 22);
  Button4.Name = "Button4";
  Button4.SetBounds(1014, 250, 110, 24);
  Panel26.Name = "Panel26";
  Panel26.SetBounds(1128, 250, 60, 24);

  // Types of every part and floor.
  pnTypes.Name = "pnTypes";
  pnTypes.SetAlign(ui::alTop);
  pnTypes.SetHeight(176);
  lblShiyoType.SetBounds(4, 2, 120, 16);
  lblConType.SetBounds(510, 2, 150, 16);
  for (auto [grid, name, left] : {std::tuple<ui::TStringGrid*, const char*, int>{&sgrShiyoType, "sgrShiyoType", 4},
                                  {&sgrConType, "sgrConType", 510}}) {
    // Both type grids get one layout, with a heading row, a heading column and nine part columns.
    // The two rows are a start only: filling the grids sets the count to the floors plus one.
    grid->Name = name;
    grid->SetColCount(10);
    grid->SetRowCount(2);
    grid->SetFixedCols(1);
    grid->SetFixedRows(1);
    grid->SetDefaultColWidth(44);
    grid->SetColWidths(0, 70);
    grid->SetDefaultRowHeight(16);
    grid->SetBounds(left, 20, 470, 150);
    grid->SetOptions(ui::kDefaultGridOptions | ui::goEditing | ui::goAlwaysShowEditor);
  }
  btRightCopyS.Name = "btRightCopyS";
  btRightCopyS.SetBounds(300, 0, 80, 19);
  btDownCopyS.Name = "btDownCopyS";
  btDownCopyS.SetBounds(390, 0, 80, 19);
  btDispMode.Name = "btDispMode";
  btDispMode.SetBounds(670, 0, 90, 19);
  btRightCopy.Name = "btRightCopy";
  btRightCopy.SetBounds(800, 0, 80, 19);
  btDownCopy.Name = "btDownCopy";
  btDownCopy.SetBounds(890, 0, 80, 19);
  sgrConName.Name = "sgrConName";
  sgrConName.SetColCount(2);
  // One heading row and 100 types: grid row r edits ConTypeNames[r - 1].
  sgrConName.SetRowCount(101);
  sgrConName.SetFixedCols(1);
  sgrConName.SetFixedRows(1);
  sgrConName.SetDefaultRowHeight(16);
  sgrConName.SetColWidths(0, 50);
  sgrConName.SetColWidths(1, 80);
  sgrConName.SetBounds(990, 20, 150, 150);
  sgrConName.SetCells(0, 0, "入力記号");
  sgrConName.SetCells(1, 0, "タイプ名");
  sgrConName.SetOptions(ui::kDefaultGridOptions | ui::goEditing | ui::goAlwaysShowEditor);
  for (int r = 1; r <= 100; ++r) sgrConName.SetCells(0, r, std::to_string(r));

  // Sub-pages: the tabs choose; the page panel below is the same for all.
  pageControl1.Name = "pageControl1";
  pageControl1.SetAlign(ui::alClient);
  // SetupShiyoPage walks Ts up to kShiyoSubPages, so at least that many sheets have to be made
  // here.
  for (int t = 0; t < 11; ++t) {
    Ts[t] = std::make_unique<ui::TTabSheet>(&pageControl1);
    Ts[t]->Name = "Ts" + std::to_string(t + 1);
  }
  Panel9.Name = "Panel9";
  Panel9.SetBevelOuter(ui::TPanel::bvNone);
  Panel9.SetParent(Ts[0].get());
  Panel9.SetAlign(ui::alClient);
  sbPage.Name = "sbPage";
  sbPage.SetAlign(ui::alClient);
  lblDesignated.SetBounds(4, 6, 56, 16);
  Edit1.Name = "Edit1";
  Edit1.SetBounds(62, 3, 90, 22);
  lblCase.SetBounds(156, 6, 170, 16);
  cbPageCopy.Name = "cbPageCopy";
  cbPageCopy.SetBounds(330, 3, 110, 22);
  cbOption1.Name = "cbOption1";
  cbOption1.SetBounds(450, 2, 300, 18);
  cbOption2.Name = "cbOption2";
  cbOption2.SetBounds(450, 20, 300, 18);
  cbOption3.Name = "cbOption3";
  cbOption3.SetBounds(450, 38, 360, 18);
  RadioGroup1.Name = "RadioGroup1";
  RadioGroup1.Items.Add("３ｍ以上で継手１箇所");
  RadioGroup1.Items.Add("継手は計上しない");
  RadioGroup1.Items.Add("継手は必ず１箇所");
  // Lies on the same spot as the three option boxes. PageButtonClick shows it on the one page
  // where it hides all three, so the two never compete for the place.
  RadioGroup1.SetBounds(450, 0, 200, 72);
  CheckBox2.Name = "CheckBox2";
  CheckBox2.SetBounds(660, 2, 200, 18);
  RadioGroup3.Name = "RadioGroup3";
  RadioGroup3.Items.Add("一番低い梁底位置まで");
  RadioGroup3.Items.Add("一番高い梁底位置まで");
  RadioGroup3.SetBounds(820, 0, 170, 56);
  lblHint1.SetBounds(4, 30, 280, 16);
  lblHint2.SetBounds(4, 46, 280, 16);
  Label16.Name = "Label16";
  Label16.SetBounds(4, 62, 420, 13);
  BitBtn10.Name = "BitBtn10";
  BitBtn10.SetBounds(996, 3, 0, 24);
  sgrShiyoBase.Name = "sgrShiyoBase";
  sgrShiyoBase.SetColCount(kShiyoGridCols);
  sgrShiyoBase.SetRowCount(kShiyoGridRows);
  // The two fixed columns are the group heading and the item name. Grade columns start at grid
  // column 2, which is why the handlers pass col - 2 to the data rules.
  sgrShiyoBase.SetFixedCols(2);
  sgrShiyoBase.SetFixedRows(0);
  sgrShiyoBase.SetDefaultRowHeight(kRowHeight);
  sgrShiyoBase.SetDefaultColWidth(72);
  sgrShiyoBase.SetColWidths(0, 90);
  sgrShiyoBase.SetColWidths(1, 130);
  // Each row takes its 14 pixels and one for the line: 49 * 15 + 4 = 739.
  sgrShiyoBase.SetBounds(4, 78, 1000, 49 * (kRowHeight + 1) + 4);
  sgrShiyoBase.SetOptions(ui::kDefaultGridOptions | ui::goEditing | ui::goAlwaysShowEditor);
  sgrkikakuInput.Name = "sgrkikakuInput";
  sgrkikakuInput.SetColCount(2);
  sgrkikakuInput.SetRowCount(10);
  sgrkikakuInput.SetFixedCols(1);
  sgrkikakuInput.SetFixedRows(1);
  sgrkikakuInput.SetDefaultRowHeight(16);
  sgrkikakuInput.SetColWidths(0, 30);
  sgrkikakuInput.SetColWidths(1, 160);
  sgrkikakuInput.SetOptions(ui::kDefaultGridOptions | ui::goEditing | ui::goAlwaysShowEditor);
  sgrkikakuInput.SetCells(1, 0, "　規格");
  for (int r = 1; r <= 9; ++r) sgrkikakuInput.SetCells(0, r, std::to_string(r));
  // Placed over the page grid's top left corner with width 0; btKikakuClick opens it to 200 and
  // EndGradeInput closes it again.
  sgrkikakuInput.SetBounds(4, 78, 0, 170);
  sgrkikakuInput.SetVisible(false);
  Memo1.Name = "Memo1";
  Memo1.SetReadOnly(true);
  Memo1.SetWordWrap(true);
  Memo1.SetBounds(1008, 78, 0, 600);
  // Panels over the empty group-heading column of the grid.
  pnlGTop.Name = "pnlGTop";
  const int gridTop = sgrShiyoBase.Top();
  // Follows the grid's rows by calculation: 78 + 9 * 15 + 10 = 223. The width stays 0 until
  // SetupShiyoPage opens the panel for a page that has it; Panel10 further down works the same
  // way.
  pnlGTop.SetBounds(6, gridTop + 9 * (kRowHeight + 1) + 10, 0, 170);
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{&lblGTop1, &CheckBox1, &Panel22, &lblGTop2, &lblGTop3,
                                                             &Edit3, &lblGTop4, &lblGTop5, &lblGTop6, &lblGTop7})
    c->SetFontSize(7);
  lblGTop1.SetBounds(2, 2, 88, 14);
  CheckBox1.Name = "CheckBox1";
  CheckBox1.SetBounds(2, 18, 88, 16);
  Panel22.Name = "Panel22";
  Panel22.SetBounds(2, 36, 86, 20);
  lblGTop2.SetBounds(2, 60, 88, 14);
  lblGTop3.SetBounds(2, 78, 36, 14);
  Edit3.Name = "Edit3";
  Edit3.SetBounds(38, 76, 50, 18);
  lblGTop4.SetBounds(2, 98, 88, 14);
  lblGTop5.SetBounds(2, 114, 88, 14);
  lblGTop6.SetBounds(2, 130, 88, 14);
  lblGTop7.SetBounds(2, 146, 88, 14);
  Panel10.Name = "Panel10";
  Panel10.SetBounds(6, gridTop + 26 * (kRowHeight + 1) + 27, 0, 146);
  RadioGroup2.Name = "RadioGroup2";
  RadioGroup2.Items.Add("全壁");
  RadioGroup2.Items.Add("ダブル配筋の壁");
  RadioGroup2.Items.Add("とらない");
  RadioGroup2.SetBounds(2, 2, 141, 62);
  clbOpenMode2.Name = "clbOpenMode2";
  for (const char* item : {"建具リスト指定有り", "建具リスト指定無し", "ｻｲｽﾞ入力（数値*数値）", "ｻｲｽﾞ入力（H*数値）",
                           "ｻｲｽﾞ入力(W*数値）"})
    clbOpenMode2.Items.Add(item);
  clbOpenMode2.SetBounds(2, 66, 141, 78);
  // Comes after all the placing above; BitBtn6Click calls it again once it has widened Memo1.
  sbPage.UpdateRange();

  // Events.
  OnShow = [this](ui::TObject*) { FormShow(); };
  OnCloseQuery = [this](ui::TObject*, bool& canClose) { FormCloseQuery(canClose); };
  pageControl1.OnChange = [this](ui::TObject*) { pageControl1Change(); };
  Edit1.OnKeyDown = [this](ui::TObject*, int& key, ui::TShiftState) { Edit1KeyDown(key); };
  Edit3.OnKeyDown = [this](ui::TObject*, int& key, ui::TShiftState) { Edit3KeyDown(key); };
  Button1.OnClick = [this](ui::TObject*) { Button1Click(); };
  CheckBox1.OnClick = [this](ui::TObject*) { CheckBox1Click(); };
  Panel22.OnClick = [this](ui::TObject*) { Panel22Click(); };
  BitBtn6.OnClick = [this](ui::TObject*) { BitBtn6Click(); };
  Panel29.OnClick = [this](ui::TObject*) { Panel29Click(); };
  Panel30.OnClick = [this](ui::TObject*) { Panel30Click(); };
  Panel33.OnClick = [this](ui::TObject*) { Panel33Click(); };
  Panel34.OnClick = [this](ui::TObject*) { Panel34Click(); };
  Panel31.OnClick = [this](ui::TObject*) { Panel31Click(); };
  BitBtn7.OnClick = [this](ui::TObject*) { BitBtn7Click(); };
  BitBtn8.OnClick = [this](ui::TObject*) { BitBtn8Click(); };
  BitBtn9.OnClick = [this](ui::TObject*) { BitBtn9Click(); };
  BitBtn10.OnClick = [this](ui::TObject*) { BitBtn10Click(); };
  btnHokyoF.OnClick = [this](ui::TObject*) { btnHokyoFClick(); };
  cbOption1.OnClick = [this](ui::TObject*) { OptionClick(1); };
  cbOption2.OnClick = [this](ui::TObject*) { OptionClick(2); };
  cbOption3.OnClick = [this](ui::TObject*) { OptionClick(3); };
  RadioGroup1.OnClick = [this](ui::TObject*) { RadioGroup1Click(); };
  CheckBox2.OnClick = [this](ui::TObject*) { CheckBox2Click(); };
  RadioGroup3.OnClick = [this](ui::TObject*) { RadioGroup3Click(); };
  RadioGroup2.OnClick = [this](ui::TObject*) { RadioGroup2Click(); };
  clbOpenMode2.OnClickCheck = [this](ui::TObject*) { clbOpenMode2ClickCheck(); };
  // The handler stores the state of all five boxes, not the one clicked, so running it again on
  // exit is harmless repetition.
  clbOpenMode2.OnExit = [this](ui::TObject*) { clbOpenMode2ClickCheck(); };
  sgrConName.OnKeyDown = [this](ui::TObject*, int& key, ui::TShiftState) { sgrConNameKeyDown(key); };
  sgrConName.OnExit = [this](ui::TObject*) { sgrConNameExit(); };
  sgrConType.OnKeyDown = [this](ui::TObject*, int& key, ui::TShiftState) { sgrConTypeKeyDown(key); };
  sgrShiyoType.OnKeyDown = [this](ui::TObject*, int& key, ui::TShiftState) { sgrShiyoTypeKeyDown(key); };
  btDispMode.OnClick = [this](ui::TObject*) { btDispModeClick(); };
  btKikaku.OnClick = [this](ui::TObject*) { btKikakuClick(); };
  Button4.OnClick = [this](ui::TObject*) { Button4Click(); };
  Button2.OnClick = [this](ui::TObject*) { Button2Click(); };
  // The copy buttons act on the type grid entered last, which is remembered here; the four buttons
  // share two handlers.
  sgrConType.OnEnter = [this](ui::TObject*) { ShiyoTypeFocus = kFocusConType; };
  sgrShiyoType.OnEnter = [this](ui::TObject*) { ShiyoTypeFocus = kFocusShiyoType; };
  btRightCopy.OnClick = [this](ui::TObject*) { btRightCopyClick(); };
  btRightCopyS.OnClick = [this](ui::TObject*) { btRightCopyClick(); };
  btDownCopy.OnClick = [this](ui::TObject*) { btDownCopyClick(); };
  btDownCopyS.OnClick = [this](ui::TObject*) { btDownCopyClick(); };
  sgrShiyoBase.PopupMenu = &PopupMenu1;
  StringGrid1.PopupMenu = &PopupMenu1;
  // The popup commands are not told which column was meant. They look up the cell at the position
  // last kept here, through GradeColumnUnderMouse.
  sgrShiyoBase.OnMouseMove = [this](ui::TObject*, ui::TShiftState, int x, int y) {
    BaseMouseX = x;
    BaseMouseY = y;
  };
  sgrShiyoBase.OnMouseDown = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int x, int y) {
    BaseMouseX = x;
    BaseMouseY = y;
  };
  Copy1.OnClick = [this](ui::TObject*) { Copy1Click(); };
  Paste1.OnClick = [this](ui::TObject*) { Paste1Click(); };
  Delete1.OnClick = [this](ui::TObject*) { Delete1Click(); };
  cbPageCopy.OnSelect = [this](ui::TObject*) { cbPageCopySelect(); };
  cbShiyoCopy.OnEnter = [this](ui::TObject*) { cbShiyoCopyEnter(); };
  cbShiyoCopy.OnExit = [this](ui::TObject*) { cbShiyoCopy.SetText("仕様コピー"); };
  cbShiyoCopy.OnSelect = [this](ui::TObject*) { cbShiyoCopySelect(); };
  StringGrid1.OnExit = [this](ui::TObject*) { StringGrid1Exit(); };
  StringGrid2.OnKeyDown = [this](ui::TObject*, int& key, ui::TShiftState) { StringGrid2KeyDown(key); };
  StringGrid2.SetOptions(ui::kDefaultGridOptions | ui::goEditing | ui::goAlwaysShowEditor);
  sgrShiyoBase.OnKeyDown = [this](ui::TObject*, int& key, ui::TShiftState shift) { sgrShiyoBaseKeyDown(key, shift); };
  StringGrid1.OnKeyDown = [this](ui::TObject*, int& key, ui::TShiftState shift) { StringGrid1KeyDown(key, shift); };
  Panel26.OnClick = [this](ui::TObject*) { Panel26Click(); };
  ListBox1.OnClick = [this](ui::TObject*) { ListBox1Click(); };
  Edit2.OnKeyDown = [this](ui::TObject*, int& key, ui::TShiftState) { Edit2KeyDown(key); };
  // What was typed is stored by the Enter route's check on every other way out too.
  sgrShiyoBase.OnLeaveCheck = [this](ui::TObject*, bool& accept) {
    accept = StoreShiyoBaseCell(sgrShiyoBase.Col(), sgrShiyoBase.Row());
  };
  sgrConName.OnLeaveCheck = [this](ui::TObject*, bool& accept) { accept = StoreConName(sgrConName.Row()); };
  sgrConType.OnLeaveCheck = [this](ui::TObject*, bool& accept) { accept = StoreConType(); };
  sgrShiyoType.OnLeaveCheck = [this](ui::TObject*, bool& accept) { accept = StoreShiyoType(); };
  StringGrid1.OnLeaveCheck = [this](ui::TObject*, bool& accept) {
    accept = StoreCoefficient(StringGrid1.Col(), StringGrid1.Row());
  };
  StringGrid2.OnLeaveCheck = [this](ui::TObject*, bool& accept) { accept = StoreCountItem(StringGrid2.Col()); };
  // The headings take no input (a text typed there was dropped): the cursor
  // starts on the first cell that does, and never stands on them.
  StringGrid1.SetRow(1);
  // Only the corner cell is barred: the rest of row 0 takes symbols and the rest of column 0 takes
  // grades. In StringGrid2 below, only columns from 1 of row 1 can be entered.
  StringGrid1.OnSelectCell = [](ui::TObject*, int col, int row, bool& can) { can = col != 0 || row != 0; };
  StringGrid2.SetRow(1);
  StringGrid2.SetCol(1);
  StringGrid2.OnSelectCell = [](ui::TObject*, int col, int row, bool& can) { can = col >= 1 && row == 1; };
  Edit1.OnLeaveCheck = [this](ui::TObject*, bool& accept) { accept = StoreDesignatedName(); };
  Edit3.OnLeaveCheck = [this](ui::TObject*, bool& accept) { accept = StoreBigCFormula(); };
  Edit2.OnLeaveCheck = [this](ui::TObject*, bool& accept) { accept = AddGradeListText(); };
  // Esc gives up a text not yet added: the edit shows what it showed before.
  Edit2.UseShownTextAsStored();
  // A name typed into a copy list copies as choosing it does; another text
  // is told and the list reads its caption again.
  WireTypedPick(cbPageCopy, {"指定名称", "コピー元のページ", [this] { ResetCopyList(cbPageCopy, "ページコピー"); },
                             [](const std::string& m) { ui::ShowMessage(m); },
                             [this](int item) {
                               // The index has to be set before the call, because cbPageCopySelect
                               // reads its source from ItemIndex.
                               cbPageCopy.SetItemIndex(item);
                               cbPageCopySelect();
                               return true;
                             }});
  WireTypedPick(cbShiyoCopy, {"仕様", "コピー元の仕様", [this] { ResetCopyList(cbShiyoCopy, "仕様コピー"); },
                              [](const std::string& m) { ui::ShowMessage(m); },
                              [this](int item) {
                                cbShiyoCopy.SetItemIndex(item);
                                cbShiyoCopySelect();
                                return true;
                              }});
  // The grade input and the specification names are taken as they show by
  // the buttons that end them (規格入力終了, 変更終了) and by the close.
  sgrkikakuInput.SetReadAsShownBy({&btKikaku, this});
  sgrShiyoName.SetReadAsShownBy({&Button1, this});
  // Esc gives up what was typed: the field shows what is stored.
  Edit1.OnShowStored = [this](ui::TObject*) { Edit1.SetText(Data->DesignatedName(ShiyoPage, ShiyoNo, CurTab).str()); };
  Edit3.OnShowStored = [this](ui::TObject*) {
    Edit3.SetText((ShiyoPage == kShiyoPageFG ? Data->BigCFormulaFG[ShiyoNo] : Data->BigCFormulaG[ShiyoNo]).str());
  };
  Shiyo = this;
}

TShiyo::~TShiyo() {
  // Cleared only if it still points here, so the end of one window does not wipe the pointer to
  // another.
  if (Shiyo == this) Shiyo = nullptr;
}

std::string TShiyo::ProjectName() const { return Bukken.Build.str(); }

// ---- show and close ---------------------------------------------------------

void TShiyo::FormShow() {
  // The order of this method matters: the copies are prepared before the project folder is looked
  // into, the data is loaded before captions and grade list are filled, and PageButtonClick comes
  // last because it draws from all of them.
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{&cbOption1, &cbOption2, &cbOption3})
    c->SetVisible(false);
  gbAuto.SetWidth(0);
  sgrShiyoName.SetVisible(false);
  Memo1.SetWidth(0);
  sgrkikakuInput.SetVisible(false);
  Panel15.SetHeight(0);
  StoreMode = 0;
  EnterAcross = 1;
  TopBarView = 0;
  Memo2.SetText(kShiyoCoefficientHelp);

  PrepareShiyoCopies(progDir_, workDir_);

  // The shared copy is the default. The project's own is taken only when its type file exists and
  // the user agrees; without that file the question is not asked at all.
  std::string dir = progDir_;
  StoreMode = kShiyoSharedCopy;
  if (HasShiyoTypes(workDir_) &&
      Yes("仕様データは( " + ProjectName() + " )用のデータを呼び込みますか？" + "\r\n" +
          "     [いいえ]の場合は共有データを呼び込みます...")) {
    dir = workDir_;
    StoreMode = kShiyoProjectCopy;
  }
  ShowStoreMode();

  LoadShiyoCopy(*Data, ShiyoFgHokyo, dir);
  // The grade list comes from the copy shown, never from an earlier folder.
  Data->GradeList = BuildShiyoGradeList(dir);
  // The list box is emptied first, or a second show would add the grades again. It repeats
  // Data->GradeList in the same order, and AddGradeListText keeps the two in step.
  ListBox1.Items.Clear();
  for (const std::string& item : Data->GradeList) ListBox1.Items.Add(item);
  CaptionPatternButtons();

  DispMode = 0;
  btDispMode.SetCaption("入力モード");
  ShiyoNo = 0;
  // Needs ShiyoNo reset above, since it shows the name of that specification.
  MarkPattern();
  Label15.SetCaption("使用できる記号　d m + - * /");
  PageButtonClick(kShiyoPageF);
}

void TShiyo::FormCloseQuery(bool& canClose) {
  // Writes the coefficient grid into Data before anything is saved, as the window can be closed
  // while the grid still has the focus and its exit has not run.
  StringGrid1Exit();
  // The names typed into the grade input are those it would apply.
  if (btKikaku.Caption() == "規格入力終了" && !EndGradeInput()) {
    canClose = false;
    return;
  }
  // So are the specification names being changed: the close ends the change
  // as 変更終了 does.
  if (sgrShiyoName.Visible() && !EndNameChange()) {
    canClose = false;
    return;
  }
  const std::string name = ProjectName();
  // Saving the shared copy shown over the project's own specification is asked as such.
  const bool overwrite = StoreMode == kShiyoSharedCopy && HasShiyoTypes(workDir_);
  bool toProject = false;
  // The same choice is put in two ways: as a warning when the shared copy is about to replace
  // existing project data, otherwise as a plain question.
  if (overwrite) {
    toProject = ui::MessageDlg("表示中の共有仕様で( " + name + " )の仕様データを上書きします。\r\n\r\n" +
                                   "この仕様データを( " + name + " )のデータと同じ場所に保存しますか？",
                               ui::mtWarning, ui::mbYesNo, ui::mbNo) == ui::mrYes;
  } else {
    toProject = Yes("この仕様データを( " + name + " )のデータと同じ場所に保存しますか？");
  }
  // The two copies are offered one after the other, so both, one or none may be written. An error
  // in the first save also skips the second question. Answering No twice closes the window with
  // nothing written.
  try {
    if (toProject) SaveShiyoCopy(*Data, ShiyoFgHokyo, workDir_);
    if (Yes("この仕様データを共有データとして保存しますか？")) SaveShiyoCopy(*Data, ShiyoFgHokyo, progDir_);
  } catch (const std::exception& e) {
    // The edits stay on screen: the window stays open.
    ui::MessageDlg(std::string(e.what()) + "\r\n\r\nデータの保存に失敗しました。", ui::mtError, ui::mbOK);
    canClose = false;
  }
}

void TShiyo::ShowStoreMode() {
  lblShared.SetFontColor(StoreMode == kShiyoSharedCopy ? gfx::clRed : gfx::clBlack);
  lblProject.SetFontColor(StoreMode == kShiyoProjectCopy ? gfx::clRed : gfx::clBlack);
  SetCaption(ShiyoCaption(StoreMode));
}

void TShiyo::CaptionPatternButtons() {
  ui::TButton* patterns[5] = {&btPtn1, &btPtn2, &btPtn3, &btPtn4, &btPtn5};
  // Five buttons show names although the data keeps ten, which matches the five hidden buttons of
  // the constructor.
  for (int i = 0; i < 5; ++i) patterns[i]->SetCaption(Data->ShiyoNames[i].str());
}

void TShiyo::MarkPage() { lblSection.SetCaption(ShiyoPageName(ShiyoPage)); }

void TShiyo::MarkPattern() {
  const std::string name = Data->ShiyoNames[ShiyoNo].str();
  lblShiyo.SetCaption(name);
  lblCoefTitle.SetCaption("係数登録　" + name);
}

// ---- the two copies -----------------------------------------------------------

void TShiyo::LoadCopy(const std::string& dir, int mode) {
  // Replaces everything edited so far, joint records included, by the copy in dir. ShiyoPage and
  // ShiyoNo stay as they are, while the sub-page goes back to the first.
  LoadShiyoCopy(*Data, ShiyoFgHokyo, dir);
  CaptionPatternButtons();
  MarkPattern();
  ShowConcreteTypes();
  ShowSpecAssignments();
  ClearShiyoBaseGrid();
  // Keeps pageControl1Change from setting the page up when the code changes the tab; the call
  // further down does it once.
  settingUp_ = true;
  pageControl1.SetActivePageIndex(0);
  settingUp_ = false;
  SetupShiyoPage();
  StoreMode = mode;
  ShowStoreMode();
}

void TShiyo::Panel29Click() {
  // The question comes first and the file check second; nothing on screen is replaced until both
  // have passed.
  if (!Yes("共有仕様を呼込みます。\r\n\r\n実行してよろしいですか？")) return;
  if (!HasShiyoTypes(progDir_)) {
    ui::ShowMessage("共有仕様のファイルがありません。");
    return;
  }
  LoadCopy(progDir_, kShiyoSharedCopy);
}

void TShiyo::Panel30Click() {
  if (!Yes("当物件の仕様を呼込みます。\r\n\r\n実行してよろしいですか？")) return;
  if (!HasShiyoTypes(workDir_)) {
    ui::ShowMessage("当物件仕様のファイルがありません。");
    return;
  }
  LoadCopy(workDir_, kShiyoProjectCopy);
}

void TShiyo::Panel33Click() {
  // StoreMode is left alone: saving to a folder does not change which copy counts as shown, and
  // FormCloseQuery uses that to choose its warning.
  if (Yes("表示中の仕様を共有データとして保存していいですか？...")) SaveShiyoCopy(*Data, ShiyoFgHokyo, progDir_);
}

void TShiyo::Panel34Click() {
  if (Yes("表示中の仕様を" + ProjectName() + "の仕様として保存していいですか？..."))
    SaveShiyoCopy(*Data, ShiyoFgHokyo, workDir_);
}

void TShiyo::Panel31Click() { ui::ShowMessage(kShiyoStorageHelp); }

// ---- pages, specifications, sub-pages -----------------------------------------------

void TShiyo::PageButtonClick(int page) {
  // Begins from one known state, with the option boxes shown without caption and the page's
  // special groups hidden; the switch below then turns on what the page has.
  for (ui::TCheckBox* c : {&cbOption1, &cbOption2, &cbOption3}) {
    c->SetCaption("");
    c->SetVisible(true);
  }
  RadioGroup1.SetVisible(false);
  CheckBox2.SetVisible(false);
  RadioGroup3.SetVisible(false);
  Label1.SetCaption("");
  ShiyoPage = page;
  MarkPage();
  // A null caption hides its box, so each page lists its three boxes in one call.
  auto options = [&](const char* a, const char* b, const char* c) {
    const char* captions[3] = {a, b, c};
    ui::TCheckBox* boxes[3] = {&cbOption1, &cbOption2, &cbOption3};
    for (int i = 0; i < 3; ++i) {
      boxes[i]->SetVisible(captions[i] != nullptr);
      if (captions[i]) boxes[i]->SetCaption(captions[i]);
    }
  };
  switch (page) {
    case kShiyoPageF: options(nullptr, nullptr, nullptr); break;
    case kShiyoPageFC:
      options(nullptr, nullptr, nullptr);
      RadioGroup1.SetVisible(true);
      CheckBox2.SetVisible(true);
      break;
    case kShiyoPageR:
    case kShiyoPageS:
    case kShiyoPageD:
      // The place of a caption is the option number that OptionClick turns into a byte offset for
      // the same page, so captions and offsets have to be changed together.
      options("鉄筋は全定着とする", "必ず梁内でとる", "ピッチ計算でプラス１しない(モチアミ配筋のみ)");
      break;
    case kShiyoPageFG:
    case kShiyoPageG: options("鉄筋は全定着とする", nullptr, nullptr); break;
    case kShiyoPageC:
      options("各階１箇所の継ぎ手を計上しない", "柱高を上下の梁間とする（間柱）", "最上階の柱主筋は梁底でとめる");
      RadioGroup3.SetVisible(true);
      break;
    case kShiyoPageW:
      options("各階１箇所の継ぎ手を計上しない", "縦筋のピッチ計算でプラス１しない",
              "開口補強縦筋の長さを壁縦筋と同じ計算を行う（壁高＋上下定着)");
      break;
    default: break;
  }
  // Without the flag, going back to the first tab would run pageControl1Change and set the page up
  // before the grid is cleared.
  settingUp_ = true;
  pageControl1.SetActivePageIndex(0);
  settingUp_ = false;
  ClearShiyoBaseGrid();
  TopBarView = 0;
  SetupShiyoPage();
  Label17.SetCaption(ShiyoPageLegend(page));
  Memo1.SetText(ShiyoPageExplanation(page));
  // Column 2 is the first after the two fixed ones, so a new page starts at its first grade
  // column.
  sgrShiyoBase.SetLeftCol(2);
  sgrShiyoBase.SetTopRow(0);
}

void TShiyo::PatternButtonClick(int spec) {
  // Only the specification changes; page, sub-page and top-bar view stay, so the same cells can be
  // compared between specifications.
  ShiyoNo = spec;
  MarkPattern();
  SetupShiyoPage();
}

void TShiyo::pageControl1Change() {
  // Ignores tab changes made by the code itself, whose callers set the page up on their own.
  if (settingUp_) return;
  ClearShiyoBaseGrid();
  SetupShiyoPage();
  // The focus is moved only in a visible window, because a hidden one cannot take it; the page is
  // also set up while the window is still being shown.
  if (Edit1.Text().empty() && Visible()) Edit1.SetFocus();
}

void TShiyo::ClearShiyoBaseGrid() {
  // Row 0, the headings, is left alone here; SetupShiyoPage rewrites it with the other cells.
  for (int r = 1; r < sgrShiyoBase.RowCount(); ++r)
    for (int c = 0; c < sgrShiyoBase.ColCount(); ++c) sgrShiyoBase.SetCells(c, r, "");
}

void TShiyo::SetupShiyoPage() {
  // The free function of the same name works out everything the page shows, and this method only
  // copies that view into the controls. With no active tab the first sub-page is used.
  CurTab = pageControl1.ActivePageIndex() < 0 ? 0 : pageControl1.ActivePageIndex();
  // One panel serves all tabs by moving to the sheet that is active.
  if (Panel9.Parent() != Ts[CurTab].get()) Panel9.SetParent(Ts[CurTab].get());
  // The vorn:: is needed: inside the class the bare name would find this method instead of the
  // free function.
  const TShiyoPageView v = vorn::SetupShiyoPage(*Data, ShiyoPage, ShiyoNo, CurTab, TopBarView != 0);
  // Setting a box or a radio group from code can run its click handler, which would write the view
  // back into the data. Those handlers return while this flag is set, so it has to stay on until
  // the last control is filled.
  settingUp_ = true;
  pnlGTop.SetWidth(v.GirderPanel ? 91 : 0);
  Panel10.SetWidth(v.WallPanel ? 145 : 0);
  Label16.SetHeight(v.SubPage0Note ? 13 : 0);
  cbPageCopy.Items.Clear();
  for (int t = 0; t < kShiyoSubPages; ++t) {
    Ts[t]->SetCaption(v.TabCaptions[t].empty() ? std::string(" ") : v.TabCaptions[t]);
    // Added even when the name is empty, so that an item's index in the list stays the number of
    // its sub-page, as cbPageCopySelect expects.
    cbPageCopy.Items.Add(v.TabCaptions[t]);
  }
  cbPageCopy.SetText("ページコピー");
  for (int c = 0; c < kShiyoGridCols; ++c)
    for (int r = 0; r < kShiyoGridRows; ++r) sgrShiyoBase.SetCells(c, r, v.Cells[c][r]);
  lblSection.SetCaption(v.PageName);
  cbOption1.SetChecked(v.Option1);
  cbOption2.SetChecked(v.Option2);
  cbOption3.SetChecked(v.Option3);
  RadioGroup1.SetItemIndex(v.RadioGroup1);
  CheckBox2.SetChecked(v.CheckBox2);
  RadioGroup3.SetItemIndex(v.RadioGroup3);
  RadioGroup3.SetEnabled(v.RadioGroup3Enabled);
  RadioGroup2.SetItemIndex(v.RadioGroup2);
  for (int i = 0; i < 5; ++i) clbOpenMode2.SetChecked(i, v.OpenModes[i]);
  // Set from the texts, without the handler: only a click copies or clears.
  CheckBox1.SetChecked(v.TopSameAsMain);
  Edit3.SetText(v.Edit3);
  for (int c = 0; c < 10; ++c)
    for (int r = 0; r < 31; ++r) StringGrid1.SetCells(c, r, v.Coefficients[c][r]);
  for (int c = 0; c < 11; ++c)
    for (int r = 0; r < 2; ++r) StringGrid2.SetCells(c, r, v.CountItems[c][r]);
  settingUp_ = false;
  ShowConcreteTypes();
  ShowSpecAssignments();
  Edit1.SetText(v.Edit1);
  // A sub-page without a designated name puts the cursor in the field that takes it.
  if (v.Edit1.empty() && Visible() && Edit1.Width() > 0) Edit1.SetFocus();
}

void TShiyo::ShowConcreteTypes() {
  for (int r = 1; r <= 100; ++r) sgrConName.SetCells(1, r, Data->ShiyoTypes.ConTypeNames[r - 1].str());
  const TShiyoTypeGrid g = vorn::ShowConcreteTypes(Data->ShiyoTypes, DispMode != 0);
  // The floors shown are held to 1 ... 100: a FloorCount of 0 gives one row and 130 gives 100, the
  // same limit StoreConType and StoreShiyoType put on the row. One more row is the heading.
  const int floors = FloorCount < 1 ? 1 : FloorCount > 100 ? 100 : FloorCount;
  sgrConType.SetRowCount(floors + 1);
  for (int c = 0; c < 10; ++c)
    for (int r = 0; r <= floors; ++r) sgrConType.SetCells(c, r, g[c][r]);
}

void TShiyo::ShowSpecAssignments() {
  const TShiyoTypeGrid g = vorn::ShowSpecAssignments(Data->ShiyoTypes);
  const int floors = FloorCount < 1 ? 1 : FloorCount > 100 ? 100 : FloorCount;
  sgrShiyoType.SetRowCount(floors + 1);
  for (int c = 0; c < 10; ++c)
    for (int r = 0; r <= floors; ++r) sgrShiyoType.SetCells(c, r, g[c][r]);
}

// ---- designated names, specification names --------------------------------------

void TShiyo::Edit1KeyDown(int& key) {
  if (key != ui::VK_RETURN) return;
  key = 0;
  StoreDesignatedName();
}

bool TShiyo::StoreDesignatedName() {
  // Blanks at both ends are cut before the length and duplicate checks, so " C1 " counts as "C1"
  // and a field of blanks alone counts as empty.
  std::string text = Edit1.Text();
  const auto first = text.find_first_not_of(' ');
  const auto last = text.find_last_not_of(' ');
  text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
  TShiyoDesignatedName& stored = Data->DesignatedName(ShiyoPage, ShiyoNo, CurTab);
  // A designated name is compared with member names, which have at most 6
  // bytes: a longer one is told, to be shortened, rather than cut.
  if (!NameFits(text, 6)) return false;
  if (!text.empty()) {
    // The name has to be unique among the sub-pages of this page and specification only. Empty
    // names are exempt, so several sub-pages may stay unnamed.
    for (int t = 0; t < kShiyoSubPages; ++t) {
      if (t != CurTab && Data->DesignatedName(ShiyoPage, ShiyoNo, t).view() == text) {
        // Refused: the sub-page keeps its name, shown again.
        ui::ShowMessage(text + "は重複しています");
        Edit1.SetText(stored.str());
        return false;
      }
    }
  }
  // The tab shows a blank for an empty name, as SetupShiyoPage does, so both ways of setting it
  // look alike.
  Ts[CurTab]->SetCaption(text.empty() ? std::string(" ") : text);
  stored = text;
  return true;
}

void TShiyo::Button1Click() {
  // One button does both steps, and whether the list is visible tells which one is due.
  // FormCloseQuery uses the same test.
  if (!sgrShiyoName.Visible()) {
    for (int r = 0; r < 10; ++r) {
      const std::string name = Data->ShiyoNames[r].str();
      // A specification without a name is offered as its number: row 5 shows 仕様 6. Unless it is
      // changed, that text becomes the stored name when the change ends.
      sgrShiyoName.SetCells(0, r, name.empty() ? "仕様 " + std::to_string(r + 1) : name);
    }
    // On a low screen the list takes the room left below the panels and
    // scrolls, rather than run past the bottom of its column.
    const int room = pnLeft.ClientHeight() - sgrShiyoName.Top() - 4;
    // The room is held between the two limits: 120 left gives 120, 300 gives 186, and 20 still
    // gives 60.
    sgrShiyoName.SetHeight(std::max(kMinNameListHeight, std::min(kNameListHeight, room)));
    sgrShiyoName.SetVisible(true);
    Button1.SetCaption("変更終了");
    return;
  }
  EndNameChange();
}

bool TShiyo::EndNameChange() {
  // A name longer than a specification keeps is told, to be shortened,
  // rather than cut: the list stays open with the cursor on it.
  constexpr std::size_t kNameBytes = TShiyoName::kCapacity;
  // All ten names are checked before the first is stored, so a refusal leaves the stored names
  // untouched.
  for (int r = 0; r < 10; ++r) {
    if (NameFits(sgrShiyoName.Cells(0, r), kNameBytes)) continue;
    sgrShiyoName.SetRow(r);
    sgrShiyoName.SetFocus();
    return false;
  }
  for (int r = 0; r < 10; ++r) Data->ShiyoNames[r] = sgrShiyoName.Cells(0, r);
  CaptionPatternButtons();
  sgrShiyoName.SetVisible(false);
  // The name of the specification shown may be among those changed.
  MarkPattern();
  Button1.SetCaption("仕様名変更");
  return true;
}

// ---- top-bar view and big-column condition -----------------------------------------

void TShiyo::CheckBox1Click() {
  if (settingUp_ || !IsGirderPage(ShiyoPage)) return;
  const bool same = CheckBox1.Checked();
  // The flag lies at a different place in the two girder records, so its byte offset is chosen by
  // page and then used on the raw record bytes.
  const int flag = ShiyoPage == kShiyoPageFG ? offsetof(TShiyoFGRec, TopSameAsMain) : offsetof(TShiyoGRec, TopSameAsMain);
  // Every grade column gets the flag. When it is switched on, each main-bar anchor text is also
  // copied to its top-bar partner, kTopBarOffset further on; when it is switched off, the top-bar
  // texts stay as they are.
  for (int k = 0; k < kShiyoGradeColumns; ++k) {
    TShiyoCell& cell = Data->Cell(k, ShiyoNo, CurTab);
    PageRecordBytes(cell, ShiyoPage)[flag] = same ? 1 : 0;
    if (!same) continue;
    for (int i = 0; i < kGirderAnchorCount; ++i) {
      const int offset = GirderAnchorOffset(ShiyoPage, i);
      PageText(cell, ShiyoPage, offset + kTopBarOffset) = PageText(cell, ShiyoPage, offset);
    }
  }
  if (same) SetupShiyoPage();
}

void TShiyo::Panel22Click() {
  // Changes only what the grid shows and edits: the flag is handed to SetupShiyoPage and to
  // CheckShiyoCell, so typed cells follow the view.
  TopBarView = TopBarView ? 0 : 1;
  SetupShiyoPage();
}

void TShiyo::Edit3KeyDown(int& key) {
  if (key != ui::VK_RETURN || !IsGirderPage(ShiyoPage)) return;
  key = 0;
  StoreBigCFormula();
}

bool TShiyo::StoreBigCFormula() {
  // On other pages there is nothing to store, and true lets the field be left.
  if (!IsGirderPage(ShiyoPage)) return true;
  TShiyoBigCFormula& stored = ShiyoPage == kShiyoPageFG ? Data->BigCFormulaFG[ShiyoNo] : Data->BigCFormulaG[ShiyoNo];
  const std::string text = Edit3.Text();
  if (text.size() > 12) {
    ui::ShowMessage(ByteLimitWords(12, TLimitDigits::Full) + "で入力してください");
    Edit3.SetText(stored.str());
    return false;
  }
  // An empty text is accepted but does not replace the stored formula.
  if (!text.empty()) stored = text;
  return true;
}

// ---- options ----------------------------------------------------------------------------

void TShiyo::StoreOptionByte(int offset, std::uint8_t value, bool column0Only) {
  // Writes one byte at offset into the raw record of the page, in every grade column unless
  // column0Only is set, so the columns agree. The offset is valid for the layout of ShiyoPage
  // only; with another page's offset it would overwrite unrelated fields.
  for (int k = 0; k < (column0Only ? 1 : kShiyoGradeColumns); ++k)
    PageRecordBytes(Data->Cell(k, ShiyoNo, CurTab), ShiyoPage)[offset] = value;
}

void TShiyo::OptionClick(int option) {
  if (settingUp_) return;
  ui::TCheckBox* boxes[3] = {&cbOption1, &cbOption2, &cbOption3};
  const std::uint8_t value = boxes[option - 1]->Checked() ? 1 : 0;
  // Stays -1 where the page has no such option, and the method then stores nothing.
  int offset = -1;
  switch (ShiyoPage) {
    // These numbers are byte positions in each page's record and are not always consecutive, so a
    // change to a record's layout has to be carried over here.
    case kShiyoPageR:
    case kShiyoPageS:
    case kShiyoPageD: offset = option == 1 ? 284 : option == 2 ? 285 : 287; break;
    case kShiyoPageFG: offset = option == 1 ? 768 : -1; break;
    case kShiyoPageG: offset = option == 1 ? 753 : -1; break;
    case kShiyoPageC: offset = option == 1 ? 194 : option == 2 ? 195 : 224; break;
    case kShiyoPageW: offset = option == 1 ? 365 : option == 2 ? 366 : 367; break;
    default: break;
  }
  if (offset < 0) return;
  StoreOptionByte(offset, value);
  // The radio group refines option 3 of this page, so it can be used only while that option is on.
  if (ShiyoPage == kShiyoPageC && option == 3) RadioGroup3.SetEnabled(value != 0);
  if (option == 2 && (ShiyoPage == kShiyoPageR || ShiyoPage == kShiyoPageC || ShiyoPage == kShiyoPageS ||
                      ShiyoPage == kShiyoPageD)) {
    // On these four pages option 2 is followed by a full redraw from the main view; the other
    // options only store their byte.
    TopBarView = 0;
    ClearShiyoBaseGrid();
    SetupShiyoPage();
  }
}

void TShiyo::RadioGroup1Click() {
  // An ItemIndex below 0 means that no choice is marked, and it must not be stored as a mode.
  if (settingUp_ || ShiyoPage != kShiyoPageFC || RadioGroup1.ItemIndex() < 0) return;
  for (int k = 0; k < kShiyoGradeColumns; ++k) Data->Cell(k, ShiyoNo, CurTab).FC.JointMode = RadioGroup1.ItemIndex();
}

void TShiyo::CheckBox2Click() {
  if (settingUp_ || ShiyoPage != kShiyoPageFC) return;
  StoreOptionByte(200, CheckBox2.Checked() ? 1 : 0);
}

void TShiyo::RadioGroup3Click() {
  if (settingUp_ || ShiyoPage != kShiyoPageC || RadioGroup3.ItemIndex() < 0) return;
  // The stored value runs against the index: the first choice is kept as 1 and the second as 0.
  StoreOptionByte(225, RadioGroup3.ItemIndex() == 0 ? 1 : 0);
}

void TShiyo::RadioGroup2Click() {
  if (settingUp_ || ShiyoPage != kShiyoPageW || RadioGroup2.ItemIndex() < 0) return;
  // Kept in grade column 0 alone, unlike JointMode, which RadioGroup1Click writes to every column.
  Data->Cell(0, ShiyoNo, CurTab).W.UBarMode = RadioGroup2.ItemIndex();
}

void TShiyo::clbOpenMode2ClickCheck() {
  if (settingUp_ || ShiyoPage != kShiyoPageW) return;
  std::string modes;
  // One character per box in list order: with the first and third boxes checked the text is
  // "10100".
  for (int i = 0; i < 5; ++i) modes += clbOpenMode2.Checked(i) ? '1' : '0';
  Data->Cell(0, ShiyoNo, CurTab).W.OpenModes = modes;
}

// ---- other commands -------------------------------------------------------------------

void TShiyo::BitBtn6Click() {
  // The width doubles as the open state: 0 is closed. The text is set again on opening so that it
  // belongs to the page now shown.
  if (Memo1.Width() > 0) {
    Memo1.SetWidth(0);
    BitBtn6.SetCaption("？説明(記号など）");
    return;
  }
  Memo1.SetText(ShiyoPageExplanation(ShiyoPage));
  Memo1.SetWidth(260);
  sbPage.UpdateRange();
  BitBtn6.SetCaption("説明閉じる");
}

void TShiyo::BitBtn7Click() {
  // The panel's height tells whether it is open, so no separate flag has to be kept in step.
  const bool open = Panel15.Height() == 0;
  Panel15.SetHeight(open ? 292 : 0);
  BitBtn7.SetCaption(open ? "係数閉じる" : "係数登録");
  sgrShiyoBase.SetTopRow(0);
  MarkPattern();
}

void TShiyo::BitBtn8Click() {
  if (!Yes("{" + Data->ShiyoNames[ShiyoNo].str() + "}の仕様データの全部位に対し係数を自動設定します。\r\n" +
           "実行してよろしいですか？"))
    return;
  AutoAllPages = 1;
  // The last argument chooses the reach: true for all pages of the specification, false in
  // BitBtn9Click for the page shown. A false result brings the refusal message, and the page is
  // drawn again in either case.
  if (!vorn::AutoSetCoefficients(*Data, ShiyoNo, ShiyoPage, CurTab, true)) ui::ShowMessage(kAutoCoefficientRefusal);
  SetupShiyoPage();
}

void TShiyo::BitBtn9Click() {
  if (!Yes("現在表示中のページに係数を自動設定します。\r\n実行してよろしいですか？")) return;
  AutoAllPages = 0;
  if (!vorn::AutoSetCoefficients(*Data, ShiyoNo, ShiyoPage, CurTab, false)) ui::ShowMessage(kAutoCoefficientRefusal);
  SetupShiyoPage();
}

// ---- concrete types, specifications, grades, coefficients ----------------------------------

void TShiyo::NextTypeCell(ui::TStringGrid& grid) {
  // Goes right, then to the first input column of the next row: from column 9 of row 2 to column 1
  // of row 3. On the last cell the cursor stays.
  if (grid.Col() < grid.ColCount() - 1) {
    grid.SetCol(grid.Col() + 1);
  } else if (grid.Row() < grid.RowCount() - 1) {
    grid.SetRow(grid.Row() + 1);
    grid.SetCol(1);
  }
}

void TShiyo::sgrConNameKeyDown(int& key) {
  if (key != ui::VK_RETURN) return;
  key = 0;
  const int row = sgrConName.Row();
  if (row < 1 || row > 100 || !StoreConName(row)) return;
  // Enter goes down only past a stored name, so an empty cell holds the cursor, as does row 100.
  if (!Data->ShiyoTypes.ConTypeNames[row - 1].empty() && row < 100) sgrConName.SetRow(row + 1);
}

bool TShiyo::StoreConName(int row) {
  // Outside the 100 types there is nothing to store, and true lets the cursor move on.
  if (row < 1 || row > 100) return true;
  const std::string text = sgrConName.Cells(1, row);
  // A name longer than a type keeps stays in the cell to be shortened:
  // stored cut, two names typed apart could become one.
  auto& stored = Data->ShiyoTypes.ConTypeNames[row - 1];
  if (!NameFits(text, stored.kCapacity)) return false;
  for (int r = 1; r < row; ++r) {
    if (!text.empty() && sgrConName.Cells(1, r) == text) {
      // Refused: the type keeps its name, shown again.
      sgrConName.SetCells(1, row, Data->ShiyoTypes.ConTypeNames[row - 1].str());
      ui::ShowMessage("同じ名称がすでに登録されています。");
      return false;
    }
  }
  stored = text;
  sgrConName.SetCells(1, row, stored.str());
  return true;
}

void TShiyo::sgrConNameExit() {
  // Runs when the grid is left, not after each name, so the rows keep their places while names are
  // typed. The grids are filled again afterwards because they show the packed names.
  const int reset = PackConcreteTypeNames(Data->ShiyoTypes);
  ShowConcreteTypes();
  // Parts and floors keep their named types; those whose name went are told of.
  if (reset > 0) {
    ui::ShowMessage("削除したコンクリートタイプを使っていた " + std::to_string(reset) +
                    " 箇所をタイプ 1 に戻しました。");
  }
}

void TShiyo::sgrConTypeKeyDown(int& key) {
  // In the display mode the key is not even consumed, as the cells are there to be read.
  if (key != ui::VK_RETURN || DispMode != 0) return;
  key = 0;
  if (StoreConType()) NextTypeCell(sgrConType);
}

bool TShiyo::StoreConType() {
  const int col = sgrConType.Col(), row = sgrConType.Row();
  const int part = TypeGridPart(col);
  if (DispMode != 0 || part < 0 || row < 1 || row > 100) return false;
  const std::string text = sgrConType.Cells(col, row);
  int value = 1;
  std::string message;
  // There are two outcomes besides plain success: false means the text is no number and nothing is
  // stored, while a message with true means the value was taken with a remark.
  if (!ConcreteTypeValue(Data->ShiyoTypes, text, value, message)) {
    ui::MessageDlg("'" + text + "' は有効な整数ではありません。", ui::mtError, ui::mbOK);
    return false;
  }
  if (!message.empty()) ui::ShowMessage(message);
  // The cell counts types from 1 and the record from 0: a typed 3 is stored as 2. The cell is then
  // rewritten from the value taken, not from the typed text.
  Data->ShiyoTypes.ConKind[part][row - 1] = value - 1;
  sgrConType.SetCells(col, row, std::to_string(value));
  return true;
}

void TShiyo::sgrShiyoTypeKeyDown(int& key) {
  if (key != ui::VK_RETURN) return;
  key = 0;
  if (StoreShiyoType()) NextTypeCell(sgrShiyoType);
}

bool TShiyo::StoreShiyoType() {
  const int col = sgrShiyoType.Col(), row = sgrShiyoType.Row();
  const int part = TypeGridPart(col);
  if (part < 0 || row < 1 || row > 100) return false;
  const std::string text = sgrShiyoType.Cells(col, row);
  int value = 1;
  if (!SpecificationValue(text, value)) {
    ui::MessageDlg("'" + text + "' は有効な整数ではありません。", ui::mtError, ui::mbOK);
    return false;
  }
  // As with the concrete types, the cell counts from 1 and the record from 0: a typed 2 is stored
  // as 1.
  Data->ShiyoTypes.SpecNo[part][row - 1] = value - 1;
  sgrShiyoType.SetCells(col, row, std::to_string(value));
  return true;
}

void TShiyo::btDispModeClick() {
  DispMode = DispMode == 0 ? 1 : 0;
  btDispMode.SetCaption(DispMode == 0 ? "入力モード" : "表示モード");
  // The display mode drops the editing options, so the grid offers no cell editor while it shows
  // something other than the input values.
  sgrConType.SetOptions(DispMode == 0 ? ui::kDefaultGridOptions | ui::goEditing | ui::goAlwaysShowEditor
                                      : ui::kDefaultGridOptions);
  ShowConcreteTypes();
}

void TShiyo::btKikakuClick() {
  // The button's caption is the state: 規格入力 opens the input, and 規格入力終了, set below, ends it.
  // FormCloseQuery compares with the second text, so the wording has to be changed in all these
  // places at once.
  if (btKikaku.Caption() == "規格入力") {
    for (int r = 1; r <= 9; ++r) sgrkikakuInput.SetCells(1, r, "");
    std::vector<std::string> names = CollectGradeNames(*Data, ShiyoPage, ShiyoNo, CurTab);
    const std::string question = names.empty()
                                     ? "「入力初期値設定」の鉄筋名称登録で入力されている規格を表示しますか？"
                                     : "「入力初期値設定」の鉄筋名称登録で入力されている規格を追加しますか？";
    if (Yes(question)) {
      // The table is read from row 1 to 100. Empty rows are passed over, and a grade already in
      // names is not added twice, whether it came from the page or from an earlier row.
      for (int row = 1; row <= 100; ++row) {
        const std::string grade = BarKikaku[row].str();
        if (!grade.empty() && std::find(names.begin(), names.end(), grade) == names.end()) names.push_back(grade);
      }
    }
    // The input has nine rows, so at most the first nine names are shown, with those of the page
    // ahead of the added ones.
    for (int r = 1; r <= 9 && r - 1 < static_cast<int>(names.size()); ++r) sgrkikakuInput.SetCells(1, r, names[r - 1]);
    sgrkikakuInput.SetVisible(true);
    sgrkikakuInput.SetWidth(200);
    btKikaku.SetCaption("規格入力終了");
    sgrkikakuInput.SetFocus();
    return;
  }
  EndGradeInput();
}

bool TShiyo::EndGradeInput() {
  // A grade longer than a grade column keeps is told, to be shortened,
  // rather than cut: cut, two grades typed apart could become one. The
  // input stays open with the cursor on it.
  for (int r = 1; r <= 9; ++r) {
    if (NameFits(sgrkikakuInput.Cells(1, r), TShiyoText::kCapacity)) continue;
    sgrkikakuInput.SetRow(r);
    sgrkikakuInput.SetFocus();
    return false;
  }
  // The grid goes out of sight: a cell being typed into ends here, rather
  // than showing its text over the row the next 規格入力 empties.
  sgrkikakuInput.SetEditorMode(false);
  btKikaku.SetCaption("規格入力");
  // Asked only after every row passed the length check, since the answer leads straight to
  // applying the names.
  const bool all = Yes("この規格をすべての部位に適用してもいいですか？");
  std::vector<std::string> names;
  // Empty rows are passed along too, so names[0] is always row 1 and each name keeps its column.
  for (int r = 1; r <= 9; ++r) names.push_back(sgrkikakuInput.Cells(1, r));
  ApplyGradeNames(*Data, ShiyoPage, ShiyoNo, CurTab, names, all);
  sgrkikakuInput.SetVisible(false);
  sgrkikakuInput.SetWidth(0);
  SetupShiyoPage();
  return true;
}

void TShiyo::Button4Click() {
  // Takes effect at once for the specification shown, without a question; the redraw brings the
  // new values into the grid.
  SetStandardCoefficients(*Data, ShiyoNo);
  SetupShiyoPage();
}

void TShiyo::ShowMessages(const std::vector<std::string>& messages) {
  for (const std::string& m : messages) ui::MessageDlg(m, ui::mtWarning, ui::mbOK);
}

// Wraps the free function of the same name: it passes the typed text with the column's heading,
// shows the messages, puts the resulting text into the cell and reports whether the entry stands.
// The fixed columns count as accepted, having nothing to check.
bool TShiyo::CheckShiyoCell(int col, int row) {
  if (col < 2 || row < 0 || row >= kShiyoGridRows) return true;
  CurTab = pageControl1.ActivePageIndex() < 0 ? 0 : pageControl1.ActivePageIndex();
  const TShiyoCellResult r = vorn::CheckShiyoCell(*Data, ShiyoPage, row, col - 2, ShiyoNo, CurTab, TopBarView != 0,
                                                  sgrShiyoBase.Cells(col, 0), sgrShiyoBase.Cells(col, row));
  ShowMessages(r.Messages);
  sgrShiyoBase.SetCells(col, row, r.CellText);
  if (!r.Refused) return true;
  // The editing stays on the cell: in view, with the headings (指定名称,
  // 規格) above it as far as the page leaves room.
  const ui::TRect cell = sgrShiyoBase.CellRect(col, row);
  const int left = sgrShiyoBase.Left(), top = sgrShiyoBase.Top();
  sbPage.ShowFromStart(ui::TRect{left + cell.Left, top + cell.Top, left + cell.Right, top + cell.Bottom});
  return false;
}

// A cell is closed when it shows "***" or when its row has no item name in column 1, which means
// the page does not use that row.
bool TShiyo::TakesNoInput(int col, int row) const {
  return sgrShiyoBase.Cells(col, row) == "***" || sgrShiyoBase.Cells(1, row).empty();
}

bool TShiyo::StoreShiyoBaseCell(int col, int row) {
  const int last = sgrShiyoBase.RowCount() - 1;
  if (TakesNoInput(col, row)) return true;
  // A trailing "-", "<", ">" or "/" fetches the neighbour above, left, right or below.
  std::string text = sgrShiyoBase.Cells(col, row);
  if (!text.empty()) {
    // Only the last character counts, and the whole text is replaced: "35d-" also becomes the cell
    // above. In row 1 a "-" fetches nothing, because row 0 holds the headings, and the text goes
    // on to the check as typed.
    const char mark = text.back();
    if (mark == '-' && row > 1) text = sgrShiyoBase.Cells(col, row - 1);
    else if (mark == '<' && col > 1) text = sgrShiyoBase.Cells(col - 1, row);
    else if (mark == '>' && col <= 10) text = sgrShiyoBase.Cells(col + 1, row);
    else if (mark == '/' && row < last) text = sgrShiyoBase.Cells(col, row + 1);
    sgrShiyoBase.SetCells(col, row, text);
  }
  // A fetched text runs through the same check as a typed one, so a neighbour's value that does
  // not suit this cell can still be refused.
  return CheckShiyoCell(col, row);
}

void TShiyo::sgrShiyoBaseKeyDown(int& key, ui::TShiftState) {
  const int col = sgrShiyoBase.Col(), row = sgrShiyoBase.Row();
  // Kept up to date on every key, not only on Enter; on the fixed columns it falls back to grade
  // column 0.
  ShiyoCol = col >= 2 ? col - 2 : 0;
  if (key != ui::VK_RETURN) return;
  key = 0;
  const int last = sgrShiyoBase.RowCount() - 1;
  auto down = [&](int rows) { sgrShiyoBase.SetRow(std::min(last, sgrShiyoBase.Row() + rows)); };
  // Enter passes over a closed cell by one row without trying to store it.
  if (TakesNoInput(col, row)) {
    down(1);
    return;
  }
  // Refused: the cell shows the value kept and the cursor stays on it.
  if (!StoreShiyoBaseCell(col, row)) return;
  // An empty cell keeps the cursor after Enter, and so does the last row.
  if (sgrShiyoBase.Cells(col, row).empty() || row >= last) return;
  // How far Enter steps down depends on the page: most rows go down by 1, the rows listed here by
  // 2, so that row 4 of page FC leads to row 6, and row 4 of page G leads to row 8.
  int rows = 1;
  const int page = ShiyoPage;
  if ((page == kShiyoPageFC && row == 4) || (page == kShiyoPageR && row == 2) || (page == kShiyoPageFG && row == 6) ||
      (page == kShiyoPageC && row == 5) || (page == kShiyoPageS && row == 2) || (page == kShiyoPageD && row == 2))
    rows = 2;
  if (page == kShiyoPageG && row == 4) rows = 4;
  // Row 6 of 基礎 and 壁 is followed by input rows: Enter steps into row 7.
  down(rows);
}

int TShiyo::GradeColumnUnderMouse() const {
  int col = 0, row = 0;
  // Uses the position kept by the grid's mouse handlers. The two fixed columns give -1, which
  // every caller turns away.
  sgrShiyoBase.MouseToCell(BaseMouseX, BaseMouseY, col, row);
  return col >= 2 ? col - 2 : -1;
}

void TShiyo::Copy1Click() {
  const int column = GradeColumnUnderMouse();
  if (column < 0) return;
  // Only the column number is remembered; the contents are read by PasteGradeColumn when the paste
  // is made.
  CopyCol = column;
  Label1.SetCaption(sgrShiyoBase.Cells(column + 2, 0) + "から");
}

void TShiyo::Paste1Click() {
  const int column = GradeColumnUnderMouse();
  // Column 0 can be copied from but neither pasted over nor deleted; the same test also drops the
  // -1 of a point outside the grade columns.
  if (column < 1) return;
  PasteGradeColumn(*Data, ShiyoPage, ShiyoNo, CurTab, CopyCol, column);
  SetupShiyoPage();
}

void TShiyo::Delete1Click() {
  Label1.SetCaption("");
  const int column = GradeColumnUnderMouse();
  if (column < 1) return;
  if (ui::MessageDlg(sgrShiyoBase.Cells(column + 2, 0) + "を削除してもいいですか？", ui::mtConfirmation,
                     ui::mbYesCancel) != ui::mrYes)
    return;
  DeleteGradeColumn(*Data, ShiyoPage, ShiyoNo, CurTab, column);
  SetupShiyoPage();
}

void TShiyo::cbPageCopySelect() {
  const int from = cbPageCopy.ItemIndex();
  // No choice gives -1. Otherwise the index is the sub-page number, because SetupShiyoPage lists
  // the sub-pages in order.
  if (from < 0 || from >= kShiyoSubPages) return;
  const std::string question = Ts[CurTab]->Caption() + "に" + Data->DesignatedName(ShiyoPage, ShiyoNo, from).str() +
                               "　のデータをコピーしてもよろしいですか？";
  if (ui::MessageDlg(question, ui::mtWarning, ui::mbYesNo) == ui::mrYes) {
    CopySubPage(*Data, ShiyoPage, ShiyoNo, from, CurTab);
    ClearShiyoBaseGrid();
    SetupShiyoPage();
  }
  // Done after Yes and No alike, so the list reads its caption again and the same source can be
  // chosen anew.
  ResetCopyList(cbPageCopy, "ページコピー");
}

void TShiyo::cbShiyoCopyEnter() {
  // Filled anew on each entry, so names changed since then appear; the order makes the item index
  // the specification number.
  cbShiyoCopy.Items.Clear();
  for (int i = 0; i < kShiyoSpecs; ++i) cbShiyoCopy.Items.Add(Data->ShiyoNames[i].str());
  cbShiyoCopy.SetText("仕様コピー");
}

void TShiyo::cbShiyoCopySelect() {
  const int from = cbShiyoCopy.ItemIndex();
  if (from < 0 || from >= kShiyoSpecs) return;
  const std::string question = Data->ShiyoNames[ShiyoNo].str() + "　に" + Data->ShiyoNames[from].str() +
                               "　のデータをコピーしてもよろしいですか？";
  if (ui::MessageDlg(question, ui::mtWarning, ui::mbYesNo) == ui::mrYes) {
    // The coefficients are asked for separately, so the page data can be copied while those of the
    // target stay.
    const bool coefficients =
        ui::MessageDlg("係数登録データもコピーしてもよろしいですか？", ui::mtWarning, ui::mbYesNo) == ui::mrYes;
    CopySpecification(*Data, from, ShiyoNo, coefficients);
    ClearShiyoBaseGrid();
    SetupShiyoPage();
  }
  ResetCopyList(cbShiyoCopy, "仕様コピー");
}

void TShiyo::ResetCopyList(ui::TComboBox& list, const std::string& caption) {
  list.SetItemIndex(-1);
  list.SetText(caption);
}

void TShiyo::btRightCopyClick() {
  ui::TStringGrid& grid = ShiyoTypeFocus == kFocusShiyoType ? sgrShiyoType : sgrConType;
  // 0 means that neither type grid has been entered yet, so there is no source cell.
  if (ShiyoTypeFocus == 0) return;
  // The source is the text now in the cell. Only a copy that was carried out redraws the grids,
  // which are then filled from Data.
  if (CopyTypeRight(Data->ShiyoTypes, ShiyoTypeFocus, grid.Col(), grid.Row(), grid.Cells(grid.Col(), grid.Row()))) {
    ShowConcreteTypes();
    ShowSpecAssignments();
  }
}

void TShiyo::btDownCopyClick() {
  ui::TStringGrid& grid = ShiyoTypeFocus == kFocusShiyoType ? sgrShiyoType : sgrConType;
  if (ShiyoTypeFocus == 0) return;
  // The same as btRightCopyClick, but down the floors instead of across the parts.
  if (CopyTypeDown(Data->ShiyoTypes, ShiyoTypeFocus, grid.Col(), grid.Row(), grid.Cells(grid.Col(), grid.Row()))) {
    ShowConcreteTypes();
    ShowSpecAssignments();
  }
}

void TShiyo::StringGrid1KeyDown(int& key, ui::TShiftState shift) {
  const int col = StringGrid1.Col(), row = StringGrid1.Row();
  if (key == ui::VK_DELETE && (shift & ui::ssShift)) {
    key = 0;
    // Stores the whole grid first, because SetupShiyoPage fills it from Data again and typed
    // values would otherwise be lost.
    StringGrid1Exit();
    // Grid row 1 is data row 0; row 0 holds the symbols and is not removed.
    if (row >= 1) DeleteCoefficientRow(*Data, ShiyoNo, row - 1);
    SetupShiyoPage();
    // Leaves the cursor on the first row without a grade, ready for the next entry.
    for (int r = 1; r < StringGrid1.RowCount(); ++r) {
      if (StringGrid1.Cells(0, r).empty()) {
        StringGrid1.SetRow(r);
        break;
      }
    }
    return;
  }
  if (key != ui::VK_RETURN) return;
  key = 0;
  if (!StoreCoefficient(col, row)) return;  // told: the editing stays on the cell
  // The direction of Enter follows where the typing was: in the grade column it goes across, in
  // the symbol row it goes down, and in the cells between it keeps the last direction.
  if (col == 0) EnterAcross = 1;
  if (row == 0) EnterAcross = 0;
  const int lastRow = StringGrid1.RowCount() - 1;
  if (EnterAcross == 1) {
    // Across the row as far as symbols are entered, then to the next row: to column 1 if that row
    // already has its grade, or to column 0 to enter it.
    if (col < 9 && !StringGrid1.Cells(col + 1, 0).empty()) {
      StringGrid1.SetCol(col + 1);
    } else if (row < lastRow) {
      StringGrid1.SetRow(row + 1);
      StringGrid1.SetLeftCol(0);
      StringGrid1.SetCol(StringGrid1.Cells(0, row + 1).empty() ? 0 : 1);
    }
  } else {
    // Down the column as long as the next row has a grade, then to the next column: to row 1 if
    // its symbol is entered, or to row 0 to enter it.
    if (row + 1 < lastRow && !StringGrid1.Cells(0, row + 1).empty()) {
      StringGrid1.SetRow(row + 1);
    } else if (col < 9) {
      StringGrid1.SetCol(col + 1);
      StringGrid1.SetTopRow(0);
      StringGrid1.SetRow(StringGrid1.Cells(col + 1, 0).empty() ? 0 : 1);
    }
  }
}

bool TShiyo::StoreCoefficient(int col, int row) {
  std::string text = StringGrid1.Cells(col, row);
  // Here the mark has to be the whole text, unlike in the page grid, so a formula that merely ends
  // in "-" is left as typed. From row 2 on it takes the cell above; row 1 would only find the
  // symbol.
  if ((text == "-" || text == "=") && row > 1) StringGrid1.SetCells(col, row, StringGrid1.Cells(col, row - 1));
  const TShiyoCellResult r = StoreCoefficientCell(*Data, ShiyoNo, col, row, StringGrid1.Cells(col, row));
  ShowMessages(r.Messages);
  StringGrid1.SetCells(col, row, r.CellText);
  return !r.Refused;
}

void TShiyo::StringGrid1Exit() {
  // The symbol hidden behind the grid's last column stays as it is. Every
  // cell was checked as it was left (StoreCoefficient): each fits its field.
  for (int k = 0; k < 9; ++k) {
    Data->Symbols[ShiyoNo][k] = StringGrid1.Cells(k + 1, 0);
    for (int g = 0; g < kShiyoGradeRows; ++g) Data->SymbolValues[ShiyoNo][k][g] = StringGrid1.Cells(k + 1, g + 1);
  }
  for (int g = 0; g < kShiyoGradeRows; ++g) Data->SymbolGrades[ShiyoNo][g] = StringGrid1.Cells(0, g + 1);
}

void TShiyo::StringGrid2KeyDown(int& key) {
  if (key != ui::VK_RETURN) return;
  key = 0;
  const int col = StringGrid2.Col();
  if (col < 1 || col > 10) return;
  if (!StoreCountItem(col)) return;  // told: the name stays to be shortened
  if (col < 9) StringGrid2.SetCol(col + 1);
}

bool TShiyo::StoreCountItem(int col) {
  // Column 0 takes no name, and true lets the cursor leave it.
  if (col < 1 || col > 10) return true;
  const std::string text = StringGrid2.Cells(col, 1);
  auto& stored = Data->CountItemNames[col - 1];
  if (!NameFits(text, stored.kCapacity)) return false;
  stored = text;
  StringGrid2.SetCells(col, 1, stored.str());
  return true;
}

// Prints from Data, in the main or top-bar view as the grid shows it.
void TShiyo::Button2Click() { PrintShiyoPageSheet(*Data, ShiyoPage, ShiyoNo, CurTab, TopBarView != 0); }

void TShiyo::Panel26Click() { PrintShiyoCoefficientSheet(*Data, ShiyoNo); }

void TShiyo::ListBox1Click() {
  const int index = ListBox1.ItemIndex();
  if (index < 0) return;
  const int col = StringGrid1.Col(), row = StringGrid1.Row();
  // Only the grid cell is filled here; Data receives the text through the grid's own store
  // routines.
  StringGrid1.SetCells(col, row, ListBox1.Items[index]);
  if (col + 1 < StringGrid1.ColCount() && !StringGrid1.Cells(col + 1, 0).empty()) {
    StringGrid1.SetCol(col + 1);
  } else if (row + 1 < StringGrid1.RowCount()) {
    StringGrid1.SetRow(row + 1);
    StringGrid1.SetLeftCol(0);
    StringGrid1.SetCol(StringGrid1.Cells(0, row + 1).empty() ? 1 : 0);
  }
  // The focus goes back to the grid only while the coefficient panel is open.
  if (Panel15.Height() > 0) StringGrid1.SetFocus();
}

void TShiyo::Edit2KeyDown(int& key) {
  if (key != ui::VK_RETURN) return;
  key = 0;
  if (!AddGradeListText()) return;
  // The text stays in the field after Enter, and leaving the field runs the same AddGradeListText.
  // Marking it as checked keeps one grade from being added twice.
  Edit2.MarkInputChecked();
}

bool TShiyo::AddGradeListText() {
  const std::string text = Edit2.Text();
  if (text.empty()) return true;
  // The list is saved in records of 10 bytes: a longer grade is told and
  // stays to be shortened, rather than listed whole and saved cut.
  if (!NameFits(text, TShiyoGradeText::kCapacity)) {
    Edit2.SetFocus();
    Edit2.SelectAll();
    return false;
  }
  // The list box and Data->GradeList grow together, so an item has the same index in both.
  ListBox1.Items.Add(text);
  Data->GradeList.push_back(text);
  return true;
}

void TShiyo::BitBtn10Click() {
  TShiyoAddForm form(this);
  form.ShowModal();
}

void TShiyo::btnHokyoFClick() {
  // The form writes straight into ShiyoFgHokyo for the current ShiyoNo; the entries reach a file
  // only with the next SaveShiyoCopy.
  TShiyoHokyoForm form(this);
  form.ShowModal();
}

void ShowShiyo(ui::TForm* owner, const std::string& workDir, const std::string& progDir) {
  // Blocks until the window is closed. The window is local, so the global Shiyo is set for the
  // length of this call and null again afterwards.
  TShiyo form(owner, workDir, progDir);
  form.ShowModal();
}

}  // namespace vorn
