/*
 * Runs the window in which the input initial values are edited: formwork names, bars, sub-base
 * items, girder web bars and automatic joints. The values live in program-wide records that are
 * read from the work folder at creation; the Fill methods copy them to the controls. Each Store
 * method checks one field and writes it back, returning false when it refuses, and both Enter and
 * the leave checks go through it, while the key handlers then choose the next field. The joint
 * boxes are the exception, being collected at the close. Closing writes the files to the work
 * folder and, if the user agrees, to the program folder too.
 */
#include "project/mx_range.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "app/bar_field_caret.h"
#include "app/initial_values_files.h"
#include "app/input_checks.h"
#include "app/length_messages.h"
#include "app/number_format.h"
#include "app/program_tables.h"
#include "app/typed_bar_name.h"
#include "project/formwork_references.h"
#include "project/initial_value_converters.h"
#include "platform/shell/shell.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

namespace {

// Both lists have the order of RangeBelow.Parts: entry 0 is the first tab and the first part. A
// position added or moved here has to be moved in the other list and in the record as well.
const char* const kPositionCaptions[15] = {"基礎下", "梁下", "耐圧版下", "スラブ下", "壁下",
                                           "他１",   "他２", "他３",     "他４",     "他５",
                                           "他６",   "他７", "他８",     "他９",     "他１０"};
const char* const kPositionHeaders[15] = {" 【基礎下】", " 【梁下】", " 【耐圧版下】", " 【スラブ下】", " 【壁下】",
                                          " 【他１】",   " 【他２】", " 【他３】",     " 【他４】",     " 【他５】",
                                          " 【他６】",   " 【他７】", " 【他８】",     " 【他９】",     " 【他10】"};

void ErrorBox(const std::string& text) {
  platform::shell::Beep();
  ui::MessageDlg(text, ui::mtError, ui::mbOK);
}

// Whether the typed text fits the record's name `slot`; a longer one is
// refused aloud, saying how long a name may be.
template <std::size_t N>
bool NameFits(const std::string& text, const ShortString<N>&) {
  // The size counts bytes, not characters, so a multi-byte character uses up several of the N
  // places. The slot is passed only so that N is deduced from its type.
  if (text.size() <= N) return true;
  ErrorBox(NameLengthMessage(N));
  return false;
}

std::string UnitText(std::int32_t unit) { return unit == 2 ? "m2" : unit == 3 ? "m3" : std::string(); }

}  // namespace

TMxRange::TMxRange(std::string workDir, std::string progDir, ui::TForm* owner)
    : ui::TForm("MxRange", owner),
      pcMxRange(this),
      tsKata(&pcMxRange, "1型枠種類"),
      tsIron(&pcMxRange, "2鉄筋種類"),
      tsBelow(&pcMxRange, "3捨コン・地業.・ラップル厚など"),
      tsGirder(&pcMxRange, "4　梁"),
      tsJoint(&pcMxRange, "リスト追加鉄筋継手処理"),
      sgrKataName(&tsKata),
      sgrIronKind(&tsIron),
      edKei(&tsIron),
      edWeight(&tsIron),
      sgrBelowReg(&tsBelow),
      PageControl1(&tsBelow),
      sgrBelow(&tsBelow),
      edMm1(&tsGirder), edMx1(&tsGirder), edKeiH1(&tsGirder), edHonH1(&tsGirder),
      edMm2(&tsGirder), edMx2(&tsGirder), edKeiH2(&tsGirder), edHonH2(&tsGirder),
      edMm3(&tsGirder), edKeiH3(&tsGirder), edHonH3(&tsGirder),
      edKeiH4(&tsGirder), edHonH4(&tsGirder),
      edHabaD(&tsGirder), edHabaH(&tsGirder),
      cbColumnJotL(&tsJoint, "柱でＬを使用したとき"),
      cbGirderJotL(&tsJoint, "梁でＬを使用したとき"),
      cbRplateJotL(&tsJoint, "耐圧版でＬを使用したとき"),
      cbRplateJotS(&tsJoint, "耐圧版でＳを使用したとき"),
      cbSlabJotL(&tsJoint, "スラブでＬを使用したとき"),
      cbSlabJotS(&tsJoint, "スラブでＳを使用したとき"),
      cbWallJotW(&tsJoint, "壁でＷを使用したとき"),
      cbWallJotH(&tsJoint, "壁でＨを使用したとき"),
      cbFootingJot(&tsJoint, "基礎"),
      cbColumnJot(&tsJoint, "柱"),
      cbGirderJot(&tsJoint, "梁"),
      cbRplateJot(&tsJoint, "耐圧版"),
      cbSlabJot(&tsJoint, "スラブ"),
      cbWallJot(&tsJoint, "壁"),
      btEnd(this, "終了"),
      workDir_(std::move(workDir)),
      progDir_(std::move(progDir)) {
  SetCaption("入力初期値設定");
  SetBorderStyle(ui::bsSingle);
  Position = ui::poScreenCenter;
  KeyPreview = true;
  SetClientSize(640, 520);
  // The pages come first because FormCreate, called by hand at the end, works on the finished
  // controls: it hides the two floating edits and loads the records that FormShow will display.
  BuildPages();
  OnShow = [this](ui::TObject* s) { FormShow(s); };
  OnCloseQuery = [this](ui::TObject* s, bool& c) { FormCloseQuery(s, c); };
  OnKeyPress = [this](ui::TObject* s, char& k) { FormKeyPress(s, k); };
  FormCreate(this);
}

void TMxRange::BuildPages() {
  pcMxRange.Name = "pcMxRange";
  pcMxRange.SetBounds(0, 0, 640, 480);
  pcMxRange.OnChange = [this](ui::TObject* s) { pcMxRangeChange(s); };
  btEnd.Name = "btEnd";
  btEnd.SetBounds(540, 486, 90, 28);
  btEnd.OnClick = [this](ui::TObject* s) { btEndClick(s); };
  const unsigned options = ui::kDefaultGridOptions | ui::goEditing;

  sgrKataName.Name = "sgrKataName";
  sgrKataName.SetBounds(8, 8, 300, 420);
  sgrKataName.SetColCount(2);
  sgrKataName.SetRowCount(101);
  sgrKataName.SetFixedCols(1);
  sgrKataName.SetFixedRows(1);
  sgrKataName.SetColWidths(1, 180);
  sgrKataName.SetOptions(options);
  sgrKataName.SetCells(0, 0, "入力記号");
  sgrKataName.SetCells(1, 0, "タイプ名");
  sgrKataName.OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { sgrKataNameKeyDown(s, k, sh); };
  sgrKataName.OnExit = [this](ui::TObject* s) { sgrKataNameExit(s); };
  // The leave check stores the selected row, so a name typed and left without Enter is kept or
  // refused by the same rules as with Enter.
  sgrKataName.OnLeaveCheck = [this](ui::TObject*, bool& accept) { accept = StoreKataName(sgrKataName.Row()); };

  sgrIronKind.Name = "sgrIronKind";
  sgrIronKind.SetBounds(8, 8, 420, 420);
  sgrIronKind.SetColCount(4);
  sgrIronKind.SetRowCount(101);
  sgrIronKind.SetFixedCols(1);
  sgrIronKind.SetFixedRows(1);
  const char* ironHeaders[4] = {"No", "　径", "単位重量", "　規格"};
  for (int c = 0; c < 4; ++c) sgrIronKind.SetCells(c, 0, ironHeaders[c]);
  sgrIronKind.OnClick = [this](ui::TObject* s) { sgrIronKindClick(s); };
  sgrIronKind.OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { sgrIronKindKeyDown(s, k, sh); };
  // No length limit on edKei: a limit would cut a longer name ("D12.7" to
  // "D12.") without a word; Enter refuses it naming the length instead.
  edKei.Name = "edKei";
  edKei.OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { edKeiKeyDown(s, k, sh); };
  edKei.OnExit = [this](ui::TObject* s) { edKeiExit(s); };
  // The two floating edits have no cell of their own: ironCol_ and ironRow_ say which cell the
  // text belongs to. edKei serves column 1, edWeight columns 2 and 3.
  edKei.OnLeaveCheck = [this](ui::TObject*, bool& accept) { accept = StoreIronCell(ironCol_, ironRow_, false); };
  edWeight.Name = "edWeight";
  edWeight.OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { edWeightKeyDown(s, k, sh); };
  edWeight.OnExit = [this](ui::TObject* s) { edKeiExit(s); };
  edWeight.OnLeaveCheck = [this](ui::TObject*, bool& accept) { accept = StoreIronCell(ironCol_, ironRow_, false); };
  // Esc gives up what was typed: the box shows its cell as stored.
  for (ui::TEdit* e : {&edKei, &edWeight})
    e->OnShowStored = [this, e](ui::TObject*) { e->SetText(sgrIronKind.Cells(ironCol_, ironRow_)); };

  sgrBelowReg.Name = "sgrBelowReg";
  sgrBelowReg.SetBounds(8, 8, 300, 262);
  sgrBelowReg.SetDefaultRowHeight(22);
  sgrBelowReg.SetColCount(3);
  sgrBelowReg.SetRowCount(11);
  sgrBelowReg.SetFixedCols(1);
  sgrBelowReg.SetFixedRows(1);
  sgrBelowReg.SetOptions(options);
  sgrBelowReg.OnEnter = [this](ui::TObject* s) { sgrBelowRegEnter(s); };
  sgrBelowReg.OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { sgrBelowRegKeyDown(s, k, sh); };
  sgrBelowReg.OnLeaveCheck = [this](ui::TObject*, bool& accept) {
    accept = StoreBelowRegCell(sgrBelowReg.Col(), sgrBelowReg.Row());
  };
  PageControl1.Name = "PageControl1";
  PageControl1.SetBounds(320, 8, 310, 30);
  // The fifteen sheets stay empty and only select a position. One grid, sgrBelow, lies on the page
  // below them and is filled again for whichever sheet is active.
  for (const char* caption : kPositionCaptions)
    extras_.push_back(std::make_unique<ui::TTabSheet>(&PageControl1, caption));
  PageControl1.OnChange = [this](ui::TObject* s) { PageControl1Change(s); };
  sgrBelow.Name = "sgrBelow";
  sgrBelow.SetBounds(320, 40, 300, 290);
  sgrBelow.SetDefaultRowHeight(22);
  sgrBelow.SetColCount(2);
  sgrBelow.SetRowCount(11);
  sgrBelow.SetFixedRows(1);
  sgrBelow.SetFixedCols(0);
  sgrBelow.SetColWidths(0, 160);
  sgrBelow.SetOptions(options);
  sgrBelow.OnEnter = [this](ui::TObject* s) { sgrBelowEnter(s); };
  sgrBelow.OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { sgrBelowKeyDown(s, k, sh); };
  sgrBelow.OnLeaveCheck = [this](ui::TObject*, bool& accept) { accept = StoreBelowCell(sgrBelow.Col(), sgrBelow.Row()); };
  auto note = [this](ui::TWinControl* parent, const char* text, int x, int y, int w) {
    auto l = std::make_unique<ui::TLabel>(parent, text);
    l->SetBounds(x, y, w, 18);
    // extras_ owns the labels and sheets that have no member of their own; without it they would
    // be destroyed at the end of this call.
    extras_.push_back(std::move(l));
  };
  note(&tsBelow, "[Shift]+[Del]で一行抹消", 320, 336, 300);
  note(&tsBelow, "型枠は登録しないでください。", 8, 276, 300);

  BuildGirderPage();
  BuildJointPage();
}

void TMxRange::BuildGirderPage() {
  auto note = [this](const char* text, int x, int y) {
    auto l = std::make_unique<ui::TLabel>(&tsGirder, text);
    l->SetBounds(x, y + 3, 60, 18);
    extras_.push_back(std::move(l));
  };
  note("腹筋", 8, 8);
  struct Place {
    ui::TEdit* edit;
    const char* name;
    int x, y;
  };
  const Place places[] = {{&edMm1, "edMm1", 8, 36},    {&edMx1, "edMx1", 110, 36},   {&edKeiH1, "edKeiH1", 212, 36},
                          {&edHonH1, "edHonH1", 272, 36}, {&edMm2, "edMm2", 8, 66},   {&edMx2, "edMx2", 110, 66},
                          {&edKeiH2, "edKeiH2", 212, 66}, {&edHonH2, "edHonH2", 272, 66}, {&edMm3, "edMm3", 8, 96},
                          {&edKeiH3, "edKeiH3", 212, 96}, {&edHonH3, "edHonH3", 272, 96}, {&edKeiH4, "edKeiH4", 212, 126},
                          {&edHonH4, "edHonH4", 272, 126}, {&edHabaD, "edHabaD", 212, 170}, {&edHabaH, "edHabaH", 272, 170}};
  for (const Place& p : places) {
    p.edit->Name = p.name;
    p.edit->SetBounds(p.x, p.y, 50, 24);
  }
  for (int y : {36, 66, 96}) note("m以上", 60, y);
  for (int y : {36, 66}) note("m未満", 162, y);
  for (int y : {36, 66, 96, 126}) note("本", 324, y);
  note("巾止筋", 150, 170);
  // Each field is stored by the same check on Enter and on every other way out.
  for (ui::TEdit* e : {&edMm1, &edMm2, &edMm3, &edMx1, &edMx2}) {
    // One handler serves all five edits and tells them apart by Sender, whereas the leave check
    // captures its own edit, since its sender is not used.
    e->OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { edMm1KeyDown(s, k, sh); };
    e->OnLeaveCheck = [this, e](ui::TObject*, bool& accept) { accept = StoreDepth(*e); };
  }
  for (ui::TEdit* e : {&edKeiH1, &edKeiH2, &edKeiH3, &edKeiH4, &edHabaD}) {
    e->OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { edKeiH1KeyDown(s, k, sh); };
    e->OnLeaveCheck = [this, e](ui::TObject*, bool& accept) { accept = StoreWebBar(*e); };
  }
  for (ui::TEdit* e : {&edHonH1, &edHonH2, &edHonH3, &edHonH4, &edHabaH}) {
    e->OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { edHonH1KeyDown(s, k, sh); };
    e->OnLeaveCheck = [this, e](ui::TObject*, bool& accept) { accept = StoreWebCount(*e); };
  }
  // Esc gives up what was typed into any of them: the page shows what is stored.
  for (ui::TEdit* e : {&edMm1, &edMm2, &edMm3, &edMx1, &edMx2, &edKeiH1, &edKeiH2, &edKeiH3, &edKeiH4, &edHabaD,
                       &edHonH1, &edHonH2, &edHonH3, &edHonH4, &edHabaH})
    e->OnShowStored = [this](ui::TObject*) { FillGirderPage(); };
}

void TMxRange::BuildJointPage() {
  auto note = [this](const char* text, int x, int y) {
    auto l = std::make_unique<ui::TLabel>(&tsJoint, text);
    l->SetBounds(x, y, 400, 18);
    extras_.push_back(std::move(l));
  };
  note("【リストの鉄筋を追加入力した場合】", 8, 8);
  note("Ｄ１３以下は６ｍごとに、Ｄ16以上は7m", 8, 30);
  note("ごとに継手を自動計上しますか？", 8, 50);
  note("計上したい項目にチェックをいれて下さい。", 8, 70);
  note("記号入力ではなく数値入力の場合", 8, 284);
  const char* names[14] = {"cbColumnJotL", "cbGirderJotL", "cbRplateJotL", "cbRplateJotS", "cbSlabJotL",
                           "cbSlabJotS",   "cbWallJotW",   "cbWallJotH",   "cbFootingJot", "cbColumnJot",
                           "cbGirderJot",  "cbRplateJot",  "cbSlabJot",    "cbWallJot"};
  for (int i = 0; i < 14; ++i) {
    ui::TCheckBox* box = JotBox(i);
    box->Name = names[i];
    // The first eight boxes run from y 96 to 250 in steps of 22 and the other six from 306 to 416;
    // the gap leaves room for the note at 284.
    box->SetBounds(24, i < 8 ? 96 + 22 * i : 306 + 22 * (i - 8), 300, 20);
  }
}

ui::TCheckBox* TMxRange::JotBox(int i) {
  // The order is that of RangeMax.Jot, which goes into the files, and of the names in
  // BuildJointPage. Moving a box here would attach stored ticks to another member. The index must
  // be 0 to 13; it is not checked.
  ui::TCheckBox* boxes[14] = {&cbColumnJotL, &cbGirderJotL, &cbRplateJotL, &cbRplateJotS, &cbSlabJotL,
                              &cbSlabJotS,   &cbWallJotW,   &cbWallJotH,   &cbFootingJot, &cbColumnJot,
                              &cbGirderJot,  &cbRplateJot,  &cbSlabJot,    &cbWallJot};
  return boxes[i];
}

// ---- creation, showing, closing --------------------------------------------------

void TMxRange::FormCreate(ui::TObject*) {
  edWeight.Hide();
  edKei.Hide();
  // The conversion has to run before the three reads, so that a folder with only older files has
  // current ones to read.
  MxRangeDataConvertForData(workDir_);
  ReadRangeMaxFile(workDir_);
  ReadBarKikakuFile(workDir_);
  ReadRangeBelowFile(workDir_);
}

void TMxRange::FormShow(ui::TObject*) {
  // The boxes are loaded here once and not by SetupMxRangeGrids, so changing pages does not undo
  // ticks that are not yet in the record.
  for (int i = 0; i < 14; ++i) JotBox(i)->SetChecked(RangeMax.Jot[i] != 0);
  pcMxRangeChange(&pcMxRange);
}

void TMxRange::FormKeyPress(ui::TObject*, char& Key) {
  // Enter is acted on in the key-down handlers; its character is dropped here so that no control
  // receives it as well. KeyPreview, set in the constructor, gives the form the key first.
  if (Key == '\r') Key = 0;
}

void TMxRange::FormCloseQuery(ui::TObject*, bool& CanClose) {
  // The ticks must reach the record before the first write, as no handler stores them when a box
  // is clicked.
  for (int i = 0; i < 14; ++i) RangeMax.Jot[i] = JotBox(i)->Checked() ? 1 : 0;
  WriteInitialValueFiles(workDir_);
  if (ui::MessageDlg("この入力初期値データを共有データとして保存しますか？", ui::mtConfirmation, ui::mbYesNo) ==
      ui::mrYes)
    WriteInitialValueFiles(progDir_);
  // The question only decides about the shared copy in the program folder. Either answer lets the
  // window close, and the work folder has been written by then.
  CanClose = true;
}

void TMxRange::btEndClick(ui::TObject*) { Close(); }

void TMxRange::pcMxRangeChange(ui::TObject*) {
  // Page and position numbers count from 1, the page controls from 0. An index of -1, for no
  // active sheet, would give position 0 and is raised to 1.
  MxRangePage = pcMxRange.ActivePageIndex() + 1;
  BelowPart = PageControl1.ActivePageIndex() + 1;
  if (BelowPart < 1) BelowPart = 1;
  // The grids are filled before the focus is set: on page 2 MoveIronCell takes the text of the
  // floating edit from the cell, which must already show the stored value.
  SetupMxRangeGrids();
  switch (MxRangePage) {
    case 1: sgrKataName.SetFocus(); break;
    case 2:
      // The name edit opens on row 10, the first row after the nine standard bars.
      sgrIronKind.SetFocus();
      MoveIronCell(1, 10);
      break;
    case 3: sgrBelowReg.SetFocus(); break;
    case 4: edMm1.SetFocus(); break;
    default: break;
  }
}

void TMxRange::SetupMxRangeGrids() {
  switch (MxRangePage) {
    case 1: FillKataGrid(); break;
    case 2: FillIronGrid(); break;
    case 3: FillBelowGrids(); break;
    case 4: FillGirderPage(); break;
    default: break;
  }
}

void TMxRange::FillKataGrid() {
  for (int k = 1; k <= 100; ++k) {
    sgrKataName.SetCells(0, k, std::to_string(k));
    // Grid row k shows slot k - 1, because kinds are kept from slot 0; the bar tables on page 2
    // use the row number itself as the index.
    sgrKataName.SetCells(1, k, KataNames[k - 1].str());
  }
}

void TMxRange::FillIronGrid() {
  for (int k = 1; k <= 100; ++k) {
    sgrIronKind.SetCells(0, k, std::to_string(k));
    // Row and index are the same here, so slot 0 of the bar tables is not shown.
    sgrIronKind.SetCells(1, k, BarNames[k].str());
    sgrIronKind.SetCells(2, k, PadLeft(Num_Str3(BarWeights[k]), 8));
    sgrIronKind.SetCells(3, k, BarKikaku[k].str());
  }
}

void TMxRange::FillBelowGrids() {
  // 18 is the number column and 6 a margin; the rest is halved and 30 moved to the name column. A
  // client width of 300 leaves 276, which gives 168 and 108. The lower bounds of 0 keep a very
  // narrow grid from getting negative widths.
  const int rest = std::max(0, sgrBelowReg.ClientWidth() - 18 - 6);
  sgrBelowReg.SetColWidths(0, 18);
  sgrBelowReg.SetColWidths(1, rest / 2 + 30);
  sgrBelowReg.SetColWidths(2, std::max(0, rest / 2 - 30));
  sgrBelowReg.SetCells(0, 0, "No");
  sgrBelowReg.SetCells(1, 0, "名称");
  sgrBelowReg.SetCells(2, 0, "単位");
  for (int i = 1; i <= 10; ++i) {
    sgrBelowReg.SetCells(0, i, std::to_string(i));
    sgrBelowReg.SetCells(1, i, RangeBelow.Names[i - 1].str());
    // The unit is hidden while the item has no name, though the record may hold one.
    sgrBelowReg.SetCells(2, i, RangeBelow.Names[i - 1].empty() ? std::string() : UnitText(RangeBelow.Units[i - 1]));
  }
  const int p = std::clamp(BelowPart, 1, 15) - 1;
  sgrBelow.SetCells(0, 0, std::string("名称") + kPositionHeaders[p]);
  sgrBelow.SetCells(1, 0, "厚m");
  TRangeBelowPart& part = RangeBelow.Parts[p];
  for (int j = 1; j <= 10; ++j) {
    // The reference lets the check correct the record itself: an item number outside 1 to 10
    // becomes 0, the mark of an empty entry, before the two cells are derived from it.
    std::int32_t& item = part.Items[j - 1];
    if (item < 1 || item > 10) item = 0;
    sgrBelow.SetCells(0, j, ItemText(part, j));
    sgrBelow.SetCells(1, j, ThicknessText(part, j));
  }
  sgrBelow.SetRow(10);
}

std::string TMxRange::ThicknessText(const TRangeBelowPart& part, int row) {
  // The row must be 1 to 10. An entry without an item shows no thickness, even if the record holds
  // a number for it.
  return part.Items[row - 1] != 0 ? Num_Str3(part.Thickness[row - 1]) : std::string();
}

std::string TMxRange::ItemText(const TRangeBelowPart& part, int row) {
  const std::int32_t item = part.Items[row - 1];
  // The range is checked again because StoreBelowCell calls this right after storing a typed
  // number, which may be above 10; such a number gives an empty text.
  return item >= 1 && item <= 10 ? RangeBelow.Names[item - 1].str() : std::string();
}

void TMxRange::FillGirderPage() {
  auto depth = [](float v) { return Num_Str2(v); };
  edMm1.SetText(depth(RangeMax.Mm[0]));
  edMm2.SetText(depth(RangeMax.Mm[1]));
  edMm3.SetText(depth(RangeMax.Mm[2]));
  edMx1.SetText(depth(RangeMax.Mx[0]));
  edMx2.SetText(depth(RangeMax.Mx[1]));
  ui::TEdit* kei[4] = {&edKeiH1, &edKeiH2, &edKeiH3, &edKeiH4};
  ui::TEdit* hon[4] = {&edHonH1, &edHonH2, &edHonH3, &edHonH4};
  for (int i = 0; i < 4; ++i) {
    // KeiH and HabaD hold bar numbers, not diameters in text, so the name is looked up for
    // display; StoreWebBar goes the other way.
    kei[i]->SetText(BarNameOf(RangeMax.KeiH[i], 0));
    hon[i]->SetText(std::to_string(RangeMax.HonH[i]));
  }
  edHabaD.SetText(BarNameOf(RangeMax.HabaD, 0));
  edHabaH.SetText(std::to_string(RangeMax.HabaH));
}

// ---- page 1: formwork kinds ------------------------------------------------------

bool TMxRange::StoreKataName(int row) {
  // A row outside the table has nothing to store, and true lets the user go on.
  if (row < 1 || row > 100) return true;
  const std::string text = sgrKataName.Cells(1, row);
  // A name longer than a kind keeps stays in the cell to be shortened:
  // stored cut, two names typed apart could become one.
  if (!NameFits(text, KataNames[row - 1])) return false;
  // A name any other row holds is refused, below as well as above: one
  // name is one kind, whichever row was typed first.
  if (!text.empty()) {
    for (int r = 1; r <= 100; ++r) {
      // The comparison uses the cells rather than KataNames, and skips the row itself so that an
      // unchanged name is accepted.
      if (r != row && sgrKataName.Cells(1, r) == text) {
        // Refused: the kind keeps its name, shown again.
        ErrorBox("同じ名称がすでに登録されています");
        sgrKataName.SetCells(1, row, KataNames[row - 1].str());
        return false;
      }
    }
  }
  // Member lists and other data name formwork kinds by number: emptying a kind
  // in front of others would renumber them when the list is compacted.
  if (text.empty() && !KataNames[row - 1].empty() && ProjectRefersToFormworkKinds(workDir_)) {
    bool laterKinds = false;
    // The loop starts behind the row being emptied: row 3 is slot 2, so k begins at slot 3. The
    // last kind can be emptied, because no later number would change.
    for (int k = row; k < 100 && !laterKinds; ++k) laterKinds = !KataNames[k].empty();
    if (laterKinds) {
      ErrorBox("この型枠種類はリスト部などで番号により使われています。\r"
               "後の種類の番号が変わるため、抹消できません。");
      sgrKataName.SetCells(1, row, KataNames[row - 1].str());
      return false;
    }
  }
  KataNames[row - 1] = text;
  sgrKataName.SetCells(1, row, KataNames[row - 1].str());
  return true;
}

void TMxRange::sgrKataNameKeyDown(ui::TObject*, int& Key, ui::TShiftState) {
  if (Key != ui::VK_RETURN) return;
  Key = 0;
  const int row = sgrKataName.Row();
  // A refused name stays open in its cell, to be mended or given up by Esc.
  if (row < 1 || row > 100 || !StoreKataName(row)) return;
  sgrKataName.SetEditorMode(false);
  // An emptied row keeps the selection, and so does row 100; otherwise Enter goes down to the next
  // name.
  if (!KataNames[row - 1].empty() && row < 100) sgrKataName.SetRow(row + 1);
}

// The non-empty names of the 101 slots move to the front in their order.
void TMxRange::CompactKataNames() {
  std::vector<ShortString<8>> names;
  for (int k = 0; k <= 100; ++k)
    if (!KataNames[k].empty()) names.push_back(KataNames[k]);
  bool moves = false;
  // If n names fill the first n slots there is nothing to move. Names in slots 0, 1 and 3 make a
  // list of three, slot 2 is empty, and so the third name would change its number.
  for (std::size_t i = 0; i < names.size(); ++i)
    if (KataNames[i].empty()) moves = true;
  // A project whose data names kinds by number keeps their numbers.
  if (moves && ProjectRefersToFormworkKinds(workDir_)) return;
  for (int k = 0; k <= 100; ++k) {
    // The slots behind the last name are emptied too, or the moved names would remain there a
    // second time.
    if (static_cast<std::size_t>(k) < names.size()) KataNames[k] = names[k];
    else KataNames[k] = "";
  }
}

void TMxRange::sgrKataNameExit(ui::TObject*) {
  sgrKataName.SetEditorMode(false);
  // Compacting waits until the grid is left, so rows do not shift while names are being typed. The
  // grid is filled again because the names may now stand in other rows.
  CompactKataNames();
  FillKataGrid();
}

// ---- page 2: bar rows ------------------------------------------------------------

void TMxRange::PlaceIronEdit() {
  // Column 1 uses edKei, columns 2 and 3 share edWeight. The edit not needed is hidden first so
  // that just one lies over the grid.
  ui::TEdit& edit = ironCol_ == 1 ? edKei : edWeight;
  ui::TEdit& other = ironCol_ == 1 ? edWeight : edKei;
  other.Hide();
  gfx::TRect r = sgrIronKind.CellRect(ironCol_, ironRow_);
  // CellRect counts from the grid's own corner while the edit is placed on the tab sheet, hence
  // the grid's position is added.
  edit.SetBounds(sgrIronKind.Left() + r.Left, sgrIronKind.Top() + r.Top, r.Width(), r.Height());
  edit.SetText(sgrIronKind.Cells(ironCol_, ironRow_));
  // The edit has to be visible before it can take the focus; selecting everything lets the next
  // typed character replace the old value.
  edit.Show();
  edit.BringToFront();
  edit.SetFocus();
  edit.SelectAll();
}

void TMxRange::MoveIronCell(int col, int row) {
  // Column 0 holds only row numbers and row 0 the headers, so both are clamped away. The grid's
  // selection is moved along with the two members, since the grid handlers read the cell back from
  // it.
  ironCol_ = std::clamp(col, 1, 3);
  ironRow_ = std::clamp(row, 1, 100);
  sgrIronKind.SetCol(ironCol_);
  sgrIronKind.SetRow(ironRow_);
  PlaceIronEdit();
}

void TMxRange::sgrIronKindClick(ui::TObject*) { MoveIronCell(sgrIronKind.Col(), sgrIronKind.Row()); }

void TMxRange::sgrIronKindKeyDown(ui::TObject*, int&, ui::TShiftState) {
  // A key that reaches the grid itself brings the edit back over the selected cell, where the
  // typing is handled.
  MoveIronCell(sgrIronKind.Col(), sgrIronKind.Row());
}

bool TMxRange::StoreIronCell(int col, int row, bool deleteGrade) {
  if (col == 1) {
    const std::string text = edKei.Text();
    // The table keeps 4 bytes of a name: a longer one stays in the edit
    // to be shortened, never stored cut (a cut "D12." would read as 12 mm).
    constexpr std::size_t kNameBytes = std::decay_t<decltype(BarNames[0])>::kCapacity;
    if (text.size() > kNameBytes) {
      ErrorBox("径の名称は" + ByteLimitWords(kNameBytes, TLimitDigits::Half) + "で入力して下さい");
      return false;
    }
    if (!text.empty()) {
      for (int r = 1; r < row; ++r) {
        if (BarNames[r] == text) {
          // Refused: the row keeps its bar name, shown again.
          ErrorBox("同じ名称がすでに登録されています。");
          edKei.SetText(BarNames[row].str());
          return false;
        }
      }
    }
    BarNames[row] = text;
    // The edit and the cell are both rewritten from the table, so that they show the value as it
    // was stored.
    edKei.SetText(BarNames[row].str());
    sgrIronKind.SetCells(1, row, BarNames[row].str());
  } else if (col == 2) {
    float v = 0.0f;
    // A refused weight leaves both the table and the cell unchanged; the limits are -99.99 and
    // 99.99.
    if (!CheckedReal(edWeight.Text(), -99.99f, 99.99f, v)) return false;
    BarWeights[row] = v;
    edWeight.SetText(PadLeft(Num_Str3(BarWeights[row]), 8));
    sgrIronKind.SetCells(2, row, PadLeft(Num_Str3(BarWeights[row]), 8));
  } else {
    const std::string text = deleteGrade ? std::string() : edWeight.Text();
    // A grade is compared whole with the grades of the specifications.
    if (!NameFits(text, BarKikaku[row])) return false;
    // An empty grade repeats the one above: leaving row 12 empty gives it the grade of row 11. Row
    // 1 has none above it and stays empty. Only deleteGrade, set by the Delete key, empties a
    // later row.
    if (deleteGrade || !text.empty() || row == 1) BarKikaku[row] = text;
    else BarKikaku[row] = BarKikaku[row - 1];
    edWeight.SetText(BarKikaku[row].str());
    sgrIronKind.SetCells(3, row, BarKikaku[row].str());
  }
  return true;
}

void TMxRange::EnterIronCell(int col, int row, bool deleteGrade) {
  if (!StoreIronCell(col, row, deleteGrade)) return;
  // Enter walks name, weight, grade and then the name of the next row. On row 100 it goes back to
  // the name of the same row.
  if (col == 3) MoveIronCell(1, std::min(row + 1, 100));
  else MoveIronCell(col + 1, row);
}

void TMxRange::edKeiKeyDown(ui::TObject*, int& Key, ui::TShiftState) {
  switch (Key) {
    case ui::VK_RETURN: EnterIronCell(ironCol_, ironRow_, false); break;
    case ui::VK_UP: MoveIronCell(ironCol_, std::max(1, ironRow_ - 1)); break;
    case ui::VK_DOWN: MoveIronCell(ironCol_, std::min(100, ironRow_ + 1)); break;
    // Left and right go round within the row: left of column 1 is column 3 and right of column 3
    // is column 1. They therefore change the cell and do not move the caret in the text.
    case ui::VK_LEFT: MoveIronCell(ironCol_ == 1 ? 3 : ironCol_ - 1, ironRow_); break;
    case ui::VK_RIGHT: MoveIronCell(ironCol_ == 3 ? 1 : ironCol_ + 1, ironRow_); break;
    // Other keys return before Key is cleared, so the edit still receives them as typing.
    default: return;
  }
  Key = 0;
}

void TMxRange::edWeightKeyDown(ui::TObject* Sender, int& Key, ui::TShiftState Shift) {
  // Delete empties the cell only in the grade column and then moves on as Enter does; in the
  // weight column it remains an ordinary editing key.
  if (Key == ui::VK_DELETE && ironCol_ == 3) {
    EnterIronCell(3, ironRow_, true);
    Key = 0;
    return;
  }
  edKeiKeyDown(Sender, Key, Shift);
}

// Without this the edit would stay lying over its cell after the focus has gone elsewhere.
void TMxRange::edKeiExit(ui::TObject* Sender) { static_cast<ui::TEdit*>(Sender)->Hide(); }

// ---- page 3: sub-base items ------------------------------------------------------

void TMxRange::sgrBelowRegEnter(ui::TObject*) {
  // Rows 1 to 3 are the fixed items, so the search for the first free row begins at 4. If all rows
  // are taken, the selection stays where it was.
  for (int row = 4; row <= 10; ++row) {
    if (RangeBelow.Names[row - 1].empty()) {
      sgrBelowReg.SetCol(1);
      sgrBelowReg.SetRow(row);
      return;
    }
  }
}

bool TMxRange::StoreBelowRegCell(int col, int row) {
  if (row < 1 || row > 10) return true;
  // The names and units shown in the fixed rows are put back at once, and true is returned because
  // nothing is left in the cell for the user to correct.
  if (row <= 3) {
    ErrorBox("捨コン、地業、ラップルは固定です。変更できません。");
    RangeBelow.Names[0] = "捨コン";
    RangeBelow.Names[1] = "地業";
    RangeBelow.Names[2] = "ﾗｯﾌﾟﾙ";
    const char* shown[3] = {"捨コン", "地業", "ラップル"};
    for (int i = 1; i <= 3; ++i) {
      sgrBelowReg.SetCells(1, i, shown[i - 1]);
      sgrBelowReg.SetCells(2, i, "m3");
    }
    return true;
  }
  if (col == 1) {
    const std::string text = sgrBelowReg.Cells(1, row);
    if (!NameFits(text, RangeBelow.Names[row - 1])) return false;
    RangeBelow.Names[row - 1] = text;
    sgrBelowReg.SetCells(1, row, RangeBelow.Names[row - 1].str());
  } else if (col == 2) {
    // 2 or 3, or the unit as the cell shows it; an empty cell is m3. Any
    // other text is refused, the unit kept: it once became m3 unsaid.
    const std::string text = sgrBelowReg.Cells(2, row);
    std::int32_t unit = 0;
    // The forms accepted include the text UnitText writes, so a cell left as it was shown passes.
    // Zero remains the mark of a text that was not understood.
    if (text == "2" || text == "２" || text == UnitText(2)) unit = 2;
    else if (text.empty() || text == "3" || text == "３" || text == UnitText(3)) unit = 3;
    if (unit == 0) {
      ErrorBox("単位は 2（m2）か 3（m3）で入力して下さい。");
      sgrBelowReg.SetCells(2, row, RangeBelow.Names[row - 1].empty() ? std::string()
                                                                     : UnitText(RangeBelow.Units[row - 1]));
      return false;
    }
    RangeBelow.Units[row - 1] = unit;
    sgrBelowReg.SetCells(2, row, UnitText(RangeBelow.Units[row - 1]));
  }
  return true;
}

void TMxRange::sgrBelowRegKeyDown(ui::TObject*, int& Key, ui::TShiftState) {
  if (Key != ui::VK_RETURN) return;
  Key = 0;
  const int row = sgrBelowReg.Row();
  const int col = sgrBelowReg.Col();
  // A refused text stays open in its cell, to be mended or given up by Esc.
  if (!StoreBelowRegCell(col, row)) return;
  sgrBelowReg.SetEditorMode(false);
  // On a fixed row the selection stays; elsewhere Enter goes from the name to the unit and from
  // there to the next row's name, stopping at row 10.
  if (row <= 3 || row > 10) return;
  if (col == 1) {
    sgrBelowReg.SetCol(2);
  } else if (col == 2) {
    sgrBelowReg.SetCol(1);
    sgrBelowReg.SetRow(std::min(row + 1, 10));
  }
}

void TMxRange::PageControl1Change(ui::TObject*) {
  BelowPart = PageControl1.ActivePageIndex() + 1;
  // The grid still shows the previous position, so it is filled from the record of the new one;
  // FillBelowGrids clamps the number before using it.
  FillBelowGrids();
}

void TMxRange::sgrBelowEnter(ui::TObject*) {
  BelowPart = std::max(1, PageControl1.ActivePageIndex() + 1);
  FillBelowGrids();
}

bool TMxRange::StoreBelowCell(int col, int row) {
  if (row < 1 || row > 10) return true;
  TRangeBelowPart& part = RangeBelow.Parts[std::clamp(BelowPart, 1, 15) - 1];
  std::int32_t& item = part.Items[row - 1];
  const std::string text = sgrBelow.Cells(col, row);
  if (col == 0) {
    // After an entry is stored its cell shows the item's name, not its number. Without this case
    // Enter on an unchanged cell would be refused as text that is no number.
    if (item >= 1 && item <= 10 && RangeBelow.Names[item - 1] == text && !text.empty()) {
      // The entry keeps its item.
    } else if (!text.empty() && text[0] >= '1' && text[0] <= '9') {
      std::size_t n = 0;
      while (n < text.size() && text[n] >= '0' && text[n] <= '9') ++n;
      // Only the leading digits count, so "3m" gives item 3. At most 9 of them are read, since
      // 999999999 still fits the integer and a longer number could make stoi throw.
      item = std::stoi(text.substr(0, std::min<std::size_t>(n, 9)));
    } else {
      // Refused: the entry keeps its item, shown again.
      ErrorBox("上の表の番号で入力してください。");
      sgrBelow.SetCells(0, row, ItemText(part, row));
      return false;
    }
    sgrBelow.SetCells(0, row, ItemText(part, row));
    return true;
  }
  long double v = 0.0L;
  if (!TryTextToFloat(text, v)) {
    // The platform's conversion error of a text that is no number; the cell
    // shows again what is stored.
    sgrBelow.SetCells(1, row, ThicknessText(part, row));
    throw std::runtime_error(FloatConversionMessage(text));
  }
  part.Thickness[row - 1] = static_cast<float>(v);
  sgrBelow.SetCells(1, row, Num_Str3(part.Thickness[row - 1]));
  return true;
}

// Deletes one entry of the position: the entries below move up and the last
// one becomes empty.
void TMxRange::DeleteBelowEntry(int row) {
  TRangeBelowPart& part = RangeBelow.Parts[std::clamp(BelowPart, 1, 15) - 1];
  // Item and thickness move together. Deleting row 3 copies slots 3 to 9 onto 2 to 8, and slot 9
  // is then emptied; for row 10 the loop does nothing.
  for (int j = row - 1; j < 9; ++j) {
    part.Items[j] = part.Items[j + 1];
    part.Thickness[j] = part.Thickness[j + 1];
  }
  part.Items[9] = 0;
  part.Thickness[9] = 0.0f;
  FillBelowGrids();
  // FillBelowGrids leaves the selection on row 10, so it is put back on the deleted row, which now
  // shows the next entry.
  sgrBelow.SetRow(row);
}

void TMxRange::sgrBelowKeyDown(ui::TObject*, int& Key, ui::TShiftState Shift) {
  const int row = sgrBelow.Row();
  if (row < 1 || row > 10) return;
  // This stands before the Enter check and needs Shift; Delete alone falls through with Key
  // unchanged, so it still edits the text in the cell.
  if (Key == ui::VK_DELETE && (Shift & ui::ssShift)) {
    Key = 0;
    sgrBelow.SetEditorMode(false);
    DeleteBelowEntry(row);
    return;
  }
  if (Key != ui::VK_RETURN) return;
  Key = 0;
  sgrBelow.SetEditorMode(false);
  const int col = sgrBelow.Col();
  if (!StoreBelowCell(col, row)) return;
  // The order of typing is item, thickness, then the next row's item. On row 10 Enter in the
  // thickness returns to the item of that row.
  if (col == 0) {
    sgrBelow.SetCol(1);
  } else {
    sgrBelow.SetCol(0);
    sgrBelow.SetRow(std::min(row + 1, 10));
  }
}

// ---- page 4: web bars and tie bars -----------------------------------------------

bool TMxRange::StoreDepth(ui::TEdit& edit) {
  float v = 0.0f;
  if (!CheckedReal(edit.Text(), 0.0f, 99.99f, v)) {
    // Refused: the edit shows again what is stored.
    const float stored = &edit == &edMm1   ? RangeMax.Mm[0]
                         : &edit == &edMm2 ? RangeMax.Mm[1]
                         : &edit == &edMm3 ? RangeMax.Mm[2]
                         : &edit == &edMx1 ? RangeMax.Mx[0]
                                           : RangeMax.Mx[1];
    edit.SetText(Num_Str2(stored));
    return false;
  }
  const std::string shown = PadLeft(Num_Str2(v), 4);
  // The upper limit of one row is the lower limit of the next, kept as two fields that must stay
  // equal. Typing 0.9 into edMx1 sets Mx[0] and Mm[1] to 0.9 and shows it in edMm2 as well, so no
  // depth falls between the rows. edMm3 and edMx2 are tied in the same way.
  if (&edit == &edMm1) {
    RangeMax.Mm[0] = v;
    edMm1.SetText(shown);
  } else if (&edit == &edMm2 || &edit == &edMx1) {
    RangeMax.Mm[1] = v;
    RangeMax.Mx[0] = v;
    edMm2.SetText(shown);
    edMx1.SetText(shown);
  } else {
    RangeMax.Mm[2] = v;
    RangeMax.Mx[1] = v;
    edMm3.SetText(shown);
    edMx2.SetText(shown);
  }
  return true;
}

void TMxRange::edMm1KeyDown(ui::TObject* Sender, int& Key, ui::TShiftState) {
  if (Key != ui::VK_RETURN) return;
  Key = 0;
  auto* edit = static_cast<ui::TEdit*>(Sender);
  if (!StoreDepth(*edit)) return;
  // With edKeiH1KeyDown and edHonH1KeyDown this makes a ring: lower limit, upper limit, bar,
  // count, then the next row. Row 3 has no upper limit and goes from edMm3 straight to its bar.
  ui::TEdit* next = edit == &edMm1   ? &edMx1
                    : edit == &edMm2 ? &edMx2
                    : edit == &edMx1 ? &edKeiH1
                    : edit == &edMm3 ? &edKeiH3
                                     : &edKeiH2;
  next->SetFocus();
  // The limit fields edMx1 and edMx2 hold numbers; the other targets are bar fields, whose caret
  // is placed for typing a size.
  if (next != &edMx1 && next != &edMx2) PlaceBarFieldCaret(*next);
}

namespace {
constexpr int kWebRows = 5;  // 腹筋 rows 1 ... 4 and 巾止筋
}  // namespace

// Returns 0 to 3 for the web-bar rows and 4 for the tie bars, for the bar edit and the count edit
// alike. -1 means an edit that belongs to neither column, which the callers must test before
// indexing with it.
int TMxRange::WebRowOf(const ui::TEdit& edit) const {
  const ui::TEdit* rows[kWebRows][2] = {
      {&edKeiH1, &edHonH1}, {&edKeiH2, &edHonH2}, {&edKeiH3, &edHonH3}, {&edKeiH4, &edHonH4}, {&edHabaD, &edHabaH}};
  for (int n = 0; n < kWebRows; ++n)
    if (rows[n][0] == &edit || rows[n][1] == &edit) return n;
  return -1;
}

bool TMxRange::StoreWebBar(ui::TEdit& edit) {
  const int n = WebRowOf(edit);
  if (n < 0) return true;
  // The edit shows "D" for no bar; a size typed after it or over it names
  // its bar. A text that names none is refused: the edit shows the bar kept,
  // ready for the size typed next.
  std::int32_t& stored = n < 4 ? RangeMax.KeiH[n] : RangeMax.HabaD;
  std::int32_t found = 0;
  if (!ReadTypedBar(edit.Text(), found)) {
    edit.SetText(BarNameOf(stored, 0));
    ErrorBox(kBarNotRegistered);
    PlaceBarFieldCaret(edit);
    return false;
  }
  stored = found;
  // The name is written back from the stored number, so a size typed alone then appears as the
  // full bar name.
  edit.SetText(BarNameOf(stored, 0));
  return true;
}

void TMxRange::edKeiH1KeyDown(ui::TObject* Sender, int& Key, ui::TShiftState) {
  if (Key != ui::VK_RETURN) return;
  Key = 0;
  auto* edit = static_cast<ui::TEdit*>(Sender);
  ui::TEdit* hon[kWebRows] = {&edHonH1, &edHonH2, &edHonH3, &edHonH4, &edHabaH};
  const int n = WebRowOf(*edit);
  // A refused bar keeps the focus; an accepted one passes it to the count of the same row.
  if (n < 0 || !StoreWebBar(*edit)) return;
  hon[n]->SetFocus();
}

bool TMxRange::StoreWebCount(ui::TEdit& edit) {
  const int n = WebRowOf(edit);
  if (n < 0) return true;
  std::int32_t v = 0;
  // Counts from 0 to 9999 are accepted. After a refusal the record is unchanged and this method
  // leaves the typed text in the edit.
  if (!CheckedInt(edit.Text(), 0, 9999, v)) return false;
  (n < 4 ? RangeMax.HonH[n] : RangeMax.HabaH) = v;
  edit.SetText(std::to_string(v));
  return true;
}

void TMxRange::edHonH1KeyDown(ui::TObject* Sender, int& Key, ui::TShiftState) {
  if (Key != ui::VK_RETURN) return;
  Key = 0;
  auto* edit = static_cast<ui::TEdit*>(Sender);
  // Indexed by the row just finished: rows 1 and 2 lead to the next lower limit, row 3 to the bar
  // of row 4, which has no limits, row 4 to the tie bars, and these back to the first field.
  ui::TEdit* next[kWebRows] = {&edMm2, &edMm3, &edKeiH4, &edHabaD, &edMm1};
  const int n = WebRowOf(*edit);
  if (n < 0 || !StoreWebCount(*edit)) return;
  next[n]->SetFocus();
  if (next[n] == &edKeiH4 || next[n] == &edHabaD) PlaceBarFieldCaret(*next[n]);
}

void ShowMxRange(const std::string& workDir, const std::string& progDir, ui::TForm* owner) {
  // The window lives on the stack, so it must be shown modally: it is destroyed as soon as
  // ShowModal returns, while the values remain in the program-wide records.
  TMxRange form(workDir, progDir, owner);
  form.ShowModal();
}

}  // namespace vorn
