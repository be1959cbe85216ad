/*
 * Runs the modal dialog for a project's header data: names, areas, floor counts, date, story
 * heights, ground levels and floor names. Its controls write straight into shared globals such as
 * Bukken, FloorNames and FloorAreas when a value is entered or its control is left, so closing has
 * no edits to collect. FormShow fills the controls and keeps a snapshot of the floor counts and
 * names, against which later changes are measured. A new count rebuilds the floor names and the
 * grids that depend on them. FormCloseQuery vets the whole, and FormClose then writes the files
 * and reloads the data that hang on them.
 */
#include "project/head_data.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "app/initial_values_files.h"
#include "app/input_checks.h"
#include "app/length_messages.h"
#include "app/number_format.h"
#include "app/overview_csv.h"
#include "app/program_tables.h"
#include "app/project_header_files.h"
#include "project/initial_values_loading.h"
#include "platform/fs/files.h"
#include "platform/shell/shell.h"
#include "platform/text/cp932.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

// Slot i labels row i + 1 of sgrGLine; slots past the basement count in use are empty.
std::string GLLabels[11];
// Basement, above-ground and penthouse counts as they stood when the form was shown. OldFloorTotal
// adds the foundation.
std::int32_t OldFloorCounts[3] = {0, 0, 0};
// Indexed from 1 like FloorNames; sgrFloorNameExit looks typed names up here to find the old floor
// number.
platform::text::ShortString<10> OldFloorNames[101]{};
// At 1, sgrFloorName holds the floor-move map and its row r means new floor r; otherwise it holds
// names and row r means floor r + 1.
std::uint8_t FloorMoveMode = 0;
// Indexed by new floor, filled from floor 2 up; the value is an old floor number or 0.
std::int32_t ColumnFloorMap[101]{};
// Indexed by new floor, filled from floor 1 up; the value is an old floor number or 0.
std::int32_t GirderFloorMap[101]{};

namespace {

constexpr const char* kMoveCaption = "階数変更にともなうリストデータ（柱と梁）の階移動";

// Strips the plain space alone: tabs and full-width spaces stay. A text of nothing but spaces
// becomes empty.
std::string Trimmed(const std::string& s) {
  std::size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return std::string();
  std::size_t e = s.find_last_not_of(' ');
  return s.substr(b, e - b + 1);
}

void Beep() { platform::shell::Beep(); }

// Counts bytes, not characters, so a name of double-byte characters reaches the limit in half as
// many.
bool FloorNameFits(const std::string& name) { return name.size() <= FloorNames[0].kCapacity; }

}  // namespace

// Controls are built and wired here, but hold no project data until FormShow. sgrArea is a child
// of pnArea, not of the form, and fills that panel.
THeadData::THeadData(std::string workDir, std::string progDir, ui::TForm* owner)
    : ui::TForm("HeadData", owner),
      edBuild(this),
      edCode(this),
      edAreaK(this),
      edAreaN(this),
      edAreaS(this),
      edKaisu1(this),
      edKaisu2(this),
      edKaisu3(this),
      edYear(this),
      edMonth(this),
      edDay(this),
      edMan(this),
      sgrKaiDaka(this),
      sgrGLine(this),
      sgrFloorName(this),
      Button2(this, "階表示の変更"),
      Button3(this, "標準に戻す"),
      Label28(this, "階表示は10バイト以内です。"),
      pnArea(this),
      sgrArea(&pnArea),
      btListFloorChange(this, kMoveCaption),
      btListCancel(this, "ｷｬﾝｾﾙ"),
      btClose(this, "閉じる"),
      workDir_(std::move(workDir)),
      progDir_(std::move(progDir)) {
  SetCaption("物件概要");
  SetBorderStyle(ui::bsSingle);
  Position = ui::poScreenCenter;
  // The form must see Up and Down before the focused control does, or FormKeyDown could not turn
  // them into moves between controls.
  KeyPreview = true;
  SetClientSize(809, 517);
  BuildControls();
  OnShow = [this](ui::TObject* s) { FormShow(s); };
  OnCloseQuery = [this](ui::TObject* s, bool& c) { FormCloseQuery(s, c); };
  OnClose = [this](ui::TObject* s, ui::TCloseAction& a) { FormClose(s, a); };
  OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { FormKeyDown(s, k, sh); };
  OnKeyPress = [this](ui::TObject* s, char& k) { FormKeyPress(s, k); };
}

// labels_ owns its labels through plain pointers; they go while the form they were built on still
// exists.
THeadData::~THeadData() {
  for (ui::TLabel* l : labels_) delete l;
}

void THeadData::BuildControls() {
  auto label = [this](const char* text, int x, int y) {
    // The label keeps the size of its text: a wider one would lie over the
    // edit to its right and cut nothing short.
    auto* l = new ui::TLabel(this, text);
    // The 3 pixels bring the text level with an edit 24 high placed at the same y.
    l->SetBounds(x, y + 3, l->Width(), l->Height());
    labels_.push_back(l);
  };
  struct EditPlace {
    ui::TEdit* edit;
    const char* name;
    int x, y, w;
  };
  const EditPlace edits[] = {
      {&edBuild, "edBuild", 100, 16, 220},  {&edCode, "edCode", 100, 44, 220},
      {&edAreaK, "edAreaK", 100, 72, 120},  {&edAreaN, "edAreaN", 100, 100, 120},
      {&edAreaS, "edAreaS", 100, 128, 120}, {&edKaisu1, "edKaisu1", 100, 160, 36},
      {&edKaisu2, "edKaisu2", 180, 160, 36}, {&edKaisu3, "edKaisu3", 260, 160, 36},
      {&edYear, "edYear", 130, 192, 36},    {&edMonth, "edMonth", 190, 192, 30},
      {&edDay, "edDay", 245, 192, 30},      {&edMan, "edMan", 100, 224, 220},
  };
  for (const EditPlace& p : edits) {
    p.edit->Name = p.name;
    p.edit->SetBounds(p.x, p.y, p.w, 24);
    // The grey face marks an edit without focus: EditEnter turns it to the window colour and
    // LeaveEdit back.
    p.edit->SetColor(gfx::clBtnFace);
    p.edit->OnEnter = [this](ui::TObject* s) { EditEnter(s); };
    p.edit->OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { EditKeyDown(s, k, sh); };
  }
  // The edits take no more than their records keep.
  edBuild.SetMaxLength(40);
  edCode.SetMaxLength(40);
  edMan.SetMaxLength(20);
  label("物件名", 16, 16);
  label("施工場所", 16, 44);
  label("建築面積", 16, 72);
  label("延床面積", 16, 100);
  label("施工面積", 16, 128);
  for (int y : {72, 100, 128}) label("㎡", 224, y);
  label("階数", 16, 160);
  label("地下", 70, 160);
  label("地上", 150, 160);
  label("ＰＨ", 230, 160);
  label("階", 298, 160);
  label("積算日", 16, 192);
  label("平成", 100, 192);
  label("年", 168, 192);
  label("月", 222, 192);
  label("日", 277, 192);
  label("担当者", 16, 224);
  label("GL設定", 16, 252);
  label("（ＳＬからＧＬまで）", 70, 252);
  label("GLがSLより下の場合はマイナスで入力", 16, 404);
  label("階高設定", 340, 0);
  label("（ＳＬからＳＬまで）", 420, 0);
  edBuild.OnExit = [this](ui::TObject* s) { edBuildExit(s); };
  edCode.OnExit = [this](ui::TObject* s) { edCodeExit(s); };
  edMan.OnExit = [this](ui::TObject* s) { edManExit(s); };
  edAreaK.OnExit = [this](ui::TObject* s) { edAreaKExit(s); };
  edAreaN.OnExit = [this](ui::TObject* s) { edAreaNExit(s); };
  edAreaS.OnExit = [this](ui::TObject* s) { edAreaSExit(s); };
  edKaisu1.OnExit = [this](ui::TObject* s) { edKaisu1Exit(s); };
  edKaisu2.OnExit = [this](ui::TObject* s) { edKaisu2Exit(s); };
  edKaisu3.OnExit = [this](ui::TObject* s) { edKaisu3Exit(s); };
  edYear.OnExit = [this](ui::TObject* s) { edYearExit(s); };
  edMonth.OnExit = [this](ui::TObject* s) { edMonthExit(s); };
  edDay.OnExit = [this](ui::TObject* s) { edDayExit(s); };
  // What an edit shows is stored, or refused aloud, on every way out of it:
  // the close box runs no exit handler. Esc gives up what was typed: the
  // edit shows what the project holds.
  for (const EditPlace& p : edits) {
    // The edit's pointer is copied into the lambda because p refers to an entry of a local array
    // that is gone once this method returns.
    p.edit->OnLeaveCheck = [this, e = p.edit](ui::TObject*, bool& accept) { accept = StoreEdit(*e); };
    p.edit->OnShowStored = [this, e = p.edit](ui::TObject*) { ShowStoredEdit(*e); };
  }

  const unsigned gridOptions = ui::kDefaultGridOptions | ui::goEditing;
  sgrKaiDaka.Name = "sgrKaiDaka";
  sgrKaiDaka.SetBounds(340, 20, 165, 356);
  sgrKaiDaka.SetColCount(2);
  sgrKaiDaka.SetOptions(gridOptions);
  sgrKaiDaka.OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { sgrKaiDakaKeyDown(s, k, sh); };
  // A cell left any way but Enter is stored as Enter stores it, or refused.
  sgrKaiDaka.OnLeaveCheck = [this](ui::TObject*, bool& accept) { accept = StoreStoryHeight(sgrKaiDaka.Row()); };
  sgrGLine.Name = "sgrGLine";
  sgrGLine.SetBounds(16, 276, 300, 124);
  sgrGLine.SetColCount(2);
  sgrGLine.SetColWidths(0, 150);
  sgrGLine.SetOptions(gridOptions);
  sgrGLine.OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { sgrGLineKeyDown(s, k, sh); };
  sgrGLine.OnExit = [this](ui::TObject* s) { sgrGLineExit(s); };
  sgrGLine.OnLeaveCheck = [this](ui::TObject*, bool& accept) { accept = StoreGroundLevel(sgrGLine.Row()); };
  sgrFloorName.Name = "sgrFloorName";
  // Width 0 hides this grid. It lies at the same place as sgrKaiDaka, and one of the two is opened
  // while the other is closed; StoryGridShown tells them apart by width.
  sgrFloorName.SetBounds(340, 20, 0, 356);
  sgrFloorName.SetHint("旧階名の番号で入力します。");
  sgrFloorName.SetOptions(gridOptions);
  sgrFloorName.OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { sgrFloorNameKeyDown(s, k, sh); };
  sgrFloorName.OnExit = [this](ui::TObject* s) { sgrFloorNameExit(s); };
  sgrFloorName.OnLeaveCheck = [this](ui::TObject*, bool& accept) {
    accept = StoreFloorNameCell(sgrFloorName.Col(), sgrFloorName.Row());
  };

  Button2.Name = "Button2";
  Button2.SetBounds(340, 384, 120, 26);
  Button2.OnClick = [this](ui::TObject* s) { Button2Click(s); };
  Button3.Name = "Button3";
  // Height 0 hides the button until Button2Click opens the name grid.
  Button3.SetBounds(470, 384, 100, 0);
  Button3.OnClick = [this](ui::TObject* s) { Button3Click(s); };
  Label28.Name = "Label28";
  Label28.SetBounds(580, 388, 220, 18);
  btListFloorChange.Name = "btListFloorChange";
  btListFloorChange.SetBounds(340, 416, 380, 26);
  btListFloorChange.OnClick = [this](ui::TObject* s) { btListFloorChangeClick(s); };
  btListCancel.Name = "btListCancel";
  // Hidden by width 0, which FormShow sets again at each showing.
  btListCancel.SetBounds(726, 416, 0, 26);
  btListCancel.OnClick = [this](ui::TObject* s) { btListCancelClick(s); };
  btClose.Name = "btClose";
  btClose.SetBounds(16, 424, 100, 26);
  btClose.OnClick = [this](ui::TObject* s) { btCloseClick(s); };

  pnArea.Name = "pnArea";
  pnArea.SetAlign(ui::alBottom);
  pnArea.SetHeight(62);
  sgrArea.Name = "sgrArea";
  sgrArea.SetAlign(ui::alClient);
  sgrArea.SetRowCount(2);
  sgrArea.SetOptions(gridOptions);
  sgrArea.OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { sgrAreaKeyDown(s, k, sh); };
  sgrArea.OnExit = [this](ui::TObject* s) { sgrAreaExit(s); };
  // A text that is no number throws: the check fails, told by the dispatch.
  sgrArea.OnLeaveCheck = [this](ui::TObject*, bool&) { StoreFloorArea(sgrArea.Col()); };

  // The route of Enter and of Up and Down. sgrFloorName is left out because it stands in for
  // sgrKaiDaka; FocusControl, FocusNext and FocusPrevious swap the two.
  order_ = {&edBuild, &edCode, &edAreaK, &edAreaN, &edAreaS, &edKaisu1, &edKaisu2, &edKaisu3,
            &edYear,  &edMonth, &edDay,  &edMan,   &sgrKaiDaka, &sgrGLine, &sgrArea};
}

// ---- showing --------------------------------------------------------------------

void THeadData::FormShow(ui::TObject*) {
  // CountsChanged enables this once the floor total differs from the one at showing.
  btListFloorChange.SetEnabled(false);
  FloorMoveMode = 0;
  btListCancel.SetWidth(0);
  Button3.SetHeight(0);
  Button2.SetCaption("階表示の変更");
  sgrKaiDaka.SetWidth(165);
  sgrFloorName.SetWidth(0);
  sgrKaiDaka.SetCells(0, 0, "      階");
  sgrKaiDaka.SetCells(1, 0, "     階高");

  for (ui::TEdit* e : {&edBuild, &edCode, &edAreaK, &edAreaN, &edAreaS, &edKaisu1, &edKaisu2, &edKaisu3, &edYear,
                       &edMonth, &edDay, &edMan})
    ShowStoredEdit(*e);

  // Must come before ShowGLGrid, which reads its row titles from GLLabels.
  BuildGLLabels(Bukken.Kaisu1);
  ShowStoryGrid();
  ShowGLGrid();

  // Taken once per showing and left alone while counts are edited: the move button and the closing
  // question compare against it.
  OldFloorCounts[0] = Bukken.Kaisu1;
  OldFloorCounts[1] = Bukken.Kaisu2;
  OldFloorCounts[2] = Bukken.Kaisu3;
  // FloorCount may exceed the name table, so the copy is capped at its last slot.
  const std::int32_t named = std::min<std::int32_t>(FloorCount, kMaxFloors);
  // Names left from an earlier showing must not match a typed floor name.
  for (std::int32_t c = 1; c <= kMaxFloors; ++c) {
    if (c <= named) OldFloorNames[c] = FloorNames[c];
    else OldFloorNames[c].clear();
  }
}

// All 11 slots are written, so labels of a deeper basement do not linger after the count falls.
void THeadData::BuildGLLabels(std::int32_t basement) {
  std::vector<std::string> labels = GLRowLabels(std::clamp<std::int32_t>(basement, 0, 10));
  for (std::size_t i = 0; i < 11; ++i) GLLabels[i] = i < labels.size() ? labels[i] : std::string();
}

// The 1 is the foundation, which is floor 1: 1 basement, 5 floors above and 1 penthouse make 8.
std::int32_t THeadData::NewFloorTotal() const { return Bukken.Kaisu1 + Bukken.Kaisu2 + Bukken.Kaisu3 + 1; }

std::int32_t THeadData::OldFloorTotal() const {
  return OldFloorCounts[0] + OldFloorCounts[1] + OldFloorCounts[2] + 1;
}

// A header read from a file can exceed the tables, so whatever indexes FloorNames or FloorAreas
// goes by this capped number.
std::int32_t THeadData::ShownFloors() const { return std::min<std::int32_t>(NewFloorTotal(), kMaxFloors); }

// Row r stands for floor r + 1, as the foundation has no row: 8 floors fill rows 1 to 7.
bool THeadData::IsFloorRow(int row) const { return row >= 1 && row < ShownFloors(); }

// Unlike IsFloorRow this also takes row 1 when just the foundation exists, because the grid still
// shows that row and it can be edited.
bool THeadData::IsStoryRow(int row) const { return row >= 1 && row < std::max(2, ShownFloors()); }

std::string THeadData::StoryHeightText(int row) const {
  const float height = Bukken.KaiDaka[row + 1];
  // In the spare row that belongs to no floor, a height of 0 shows as blank; a floor's own 0 shows
  // as a number.
  if (!IsFloorRow(row) && height == 0.0f) return "";
  return Num_Str2(height);
}

// One row more than there are basements: 2 basements give 3 rows, and the clamp stops at 11, the
// size of GLLabels.
std::int32_t THeadData::GroundLevelRows() const { return std::clamp<std::int32_t>(Bukken.Kaisu1, 0, 10) + 1; }

bool THeadData::IsGroundLevelRow(int row) const { return row >= 1 && row <= GroundLevelRows(); }

bool THeadData::StoryGridShown() const { return sgrKaiDaka.Width() > 0; }

// Also closes the name grid if it is open, and rebuilds the area grid, whose columns follow the
// same floors.
void THeadData::ShowStoryGrid() {
  sgrKaiDaka.SetWidth(165);
  sgrFloorName.SetWidth(0);
  Button2.SetCaption("階表示の変更");
  Button3.SetHeight(0);
  const int floors = ShownFloors();
  // The fixed title row needs at least one row beneath it, even when there is no floor to list.
  sgrKaiDaka.SetRowCount(std::max(2, floors));
  sgrKaiDaka.SetFixedRows(1);
  sgrKaiDaka.SetFixedCols(1);
  for (int r = 1; r < floors; ++r) {
    sgrKaiDaka.SetCells(0, r, FloorNames[r + 1].str());
    sgrKaiDaka.SetCells(1, r, StoryHeightText(r));
  }
  // The loop above wrote nothing in this case, so row 1 would keep the name and height of a floor
  // that is gone.
  if (floors < 2) {
    sgrKaiDaka.SetCells(0, 1, "");
    sgrKaiDaka.SetCells(1, 1, StoryHeightText(1));
  }
  // Here the foundation does count: column c is floor c, stored in FloorAreas[c - 1]. The extra
  // column holds the title.
  sgrArea.SetColCount(floors + 1);
  sgrArea.SetFixedRows(1);
  sgrArea.SetFixedCols(1);
  sgrArea.SetCells(0, 0, "延面積");
  for (int c = 1; c <= floors; ++c) {
    sgrArea.SetCells(c, 0, FloorNames[c].str());
    sgrArea.SetCells(c, 1, Num_Str2(FloorAreas[c - 1]));
  }
}

void THeadData::ShowGLGrid() {
  const int rows = GroundLevelRows();
  sgrGLine.SetRowCount(rows + 1);
  sgrGLine.SetFixedRows(1);
  sgrGLine.SetFixedCols(1);
  for (int r = 1; r <= rows; ++r) {
    // GLLabels counts from 0, while Bukken.GLine is indexed by the grid row itself.
    sgrGLine.SetCells(0, r, GLLabels[r - 1]);
    sgrGLine.SetCells(1, r, Num_Str3(Bukken.GLine[r]));
  }
}

// ---- focus ----------------------------------------------------------------------

void THeadData::FocusControl(ui::TWinControl& to) {
  ui::TWinControl* target = &to;
  // A grid of width 0 cannot usefully take the focus, so the name grid lying in its place gets it.
  if (target == &sgrKaiDaka && !StoryGridShown()) target = &sgrFloorName;
  if (target == &sgrKaiDaka || target == &sgrFloorName) {
    auto& grid = static_cast<ui::TStringGrid&>(*target);
    // Starts at the first cell that can be edited, provided the grid has one beside its fixed row
    // and column.
    if (grid.RowCount() > 1 && grid.ColCount() > grid.FixedCols()) {
      grid.SetCol(std::max(1, grid.FixedCols()));
      grid.SetRow(1);
    }
  }
  target->SetFocus();
}

// Wraps from the last control to the first, whereas FocusPrevious stops at the first. A control
// outside order_, such as a button, moves nothing.
void THeadData::FocusNext(ui::TWinControl& from) {
  ui::TWinControl* key = &from == &sgrFloorName ? &sgrKaiDaka : &from;
  auto it = std::find(order_.begin(), order_.end(), key);
  if (it == order_.end()) return;
  ++it;
  FocusControl(it == order_.end() ? *order_.front() : **it);
}

void THeadData::FocusPrevious(ui::TWinControl& from) {
  ui::TWinControl* key = &from == &sgrFloorName ? &sgrKaiDaka : &from;
  auto it = std::find(order_.begin(), order_.end(), key);
  if (it == order_.end() || it == order_.begin()) return;
  FocusControl(**(it - 1));
}

void THeadData::FormKeyPress(ui::TObject*, char& Key) {
  // Enter is handled on key down; its character is dropped here so that it does nothing a second
  // time.
  if (Key == '\r') Key = 0;
}

void THeadData::FormKeyDown(ui::TObject*, int& Key, ui::TShiftState) {
  if (Key != ui::VK_UP && Key != ui::VK_DOWN) return;
  ui::TWinControl* active = ActiveControl();
  if (!active) return;
  auto* grid = dynamic_cast<ui::TStringGrid*>(active);
  // Up and Down inside a grid move between its cells (the grid checks the
  // cell left); on its first and last row, as in an edit, they leave it.
  if (grid && !(Key == ui::VK_UP && grid->Row() <= 1) && !(Key == ui::VK_DOWN && grid->Row() >= grid->RowCount() - 1))
    return;
  // Key is cleared so that the control does not act on the arrow too; the copy still tells the
  // direction.
  const int key = Key;
  Key = 0;
  // The text or cell being left is checked first; if refused, the focus stays where it is.
  if (!CheckActiveLeave()) return;
  if (key == ui::VK_DOWN) FocusNext(*active);
  else FocusPrevious(*active);
}

// ---- edits ----------------------------------------------------------------------

void THeadData::EditEnter(ui::TObject* Sender) {
  auto* edit = static_cast<ui::TEdit*>(Sender);
  edit->SetColor(gfx::clWindow);
  // In these three, typing replaces the whole text at once; the other edits keep their caret.
  if (edit == &edBuild || edit == &edCode || edit == &edAreaK) edit->SelectAll();
}

void THeadData::EditKeyDown(ui::TObject* Sender, int& Key, ui::TShiftState) {
  if (Key != ui::VK_RETURN) return;
  Key = 0;
  auto& edit = *static_cast<ui::TEdit*>(Sender);
  // On refusal the focus stays in the edit, with the typed text still there to be corrected.
  if (!StoreEdit(edit)) return;
  // Set before FocusNext, since that move makes the edit lose the focus with a text that has just
  // been checked.
  edit.MarkInputChecked();
  FocusNext(edit);
}

bool THeadData::StoreEdit(ui::TEdit& edit) {
  // The single way from an edit into Bukken, shared by Enter, exit and the leave check, so storing
  // the same text twice must do no harm. False means refused with the stored value unchanged. The
  // three text fields accept anything here; characters barred from the project name are caught in
  // FormCloseQuery.
  if (&edit == &edBuild) Bukken.Build = Trimmed(edBuild.Text());
  else if (&edit == &edCode) Bukken.Code = edCode.Text();
  else if (&edit == &edMan) Bukken.Man = edMan.Text();
  else if (&edit == &edAreaK) return StoreArea(edAreaK, Bukken.AreaK);
  else if (&edit == &edAreaN) return StoreArea(edAreaN, Bukken.AreaN);
  else if (&edit == &edAreaS) return StoreArea(edAreaS, Bukken.AreaS);
  else if (&edit == &edKaisu1) return StoreCount(edKaisu1, 10, Bukken.Kaisu1);
  else if (&edit == &edKaisu2) return StoreCount(edKaisu2, 100, Bukken.Kaisu2);
  else if (&edit == &edKaisu3) return StoreCount(edKaisu3, 50, Bukken.Kaisu3);
  else if (&edit == &edYear) return StoreDatePart(edYear, Bukken.Year);
  else if (&edit == &edMonth) return StoreDatePart(edMonth, Bukken.Month);
  else if (&edit == &edDay) return StoreDatePart(edDay, Bukken.Day);
  return true;
}

void THeadData::ShowStoredEdit(ui::TEdit& edit) {
  // The counterpart of StoreEdit: an edit added to one needs its branch in the other, or Esc and
  // FormShow would leave it unfilled.
  if (&edit == &edBuild) edit.SetText(Bukken.Build.str());
  else if (&edit == &edCode) edit.SetText(Bukken.Code.str());
  else if (&edit == &edMan) edit.SetText(Bukken.Man.str());
  else if (&edit == &edAreaK) edit.SetText(Num_Str2(Bukken.AreaK));
  else if (&edit == &edAreaN) edit.SetText(Num_Str2(Bukken.AreaN));
  else if (&edit == &edAreaS) edit.SetText(Num_Str2(Bukken.AreaS));
  else if (&edit == &edKaisu1) edit.SetText(std::to_string(Bukken.Kaisu1));
  else if (&edit == &edKaisu2) edit.SetText(std::to_string(Bukken.Kaisu2));
  else if (&edit == &edKaisu3) edit.SetText(std::to_string(Bukken.Kaisu3));
  else if (&edit == &edYear) edit.SetText(std::to_string(Bukken.Year));
  else if (&edit == &edMonth) edit.SetText(std::to_string(Bukken.Month));
  else if (&edit == &edDay) edit.SetText(std::to_string(Bukken.Day));
}

void THeadData::LeaveEdit(ui::TEdit& edit) {
  edit.SetColor(gfx::clBtnFace);
  // The result can be dropped: a refused store has already called SetFocus on the edit and left
  // the stored value alone.
  StoreEdit(edit);
}

void THeadData::edBuildExit(ui::TObject*) { LeaveEdit(edBuild); }
void THeadData::edCodeExit(ui::TObject*) { LeaveEdit(edCode); }
void THeadData::edManExit(ui::TObject*) { LeaveEdit(edMan); }
void THeadData::edAreaKExit(ui::TObject*) { LeaveEdit(edAreaK); }
void THeadData::edAreaNExit(ui::TObject*) { LeaveEdit(edAreaN); }
void THeadData::edAreaSExit(ui::TObject*) { LeaveEdit(edAreaS); }
void THeadData::edKaisu1Exit(ui::TObject*) { LeaveEdit(edKaisu1); }
void THeadData::edKaisu2Exit(ui::TObject*) { LeaveEdit(edKaisu2); }
void THeadData::edKaisu3Exit(ui::TObject*) { LeaveEdit(edKaisu3); }
void THeadData::edYearExit(ui::TObject*) { LeaveEdit(edYear); }
void THeadData::edMonthExit(ui::TObject*) { LeaveEdit(edMonth); }
void THeadData::edDayExit(ui::TObject*) { LeaveEdit(edDay); }

bool THeadData::StoreArea(ui::TEdit& edit, float& field) {
  // Read into a local first, so a refused text never reaches the stored area.
  float v = 0.0f;
  if (!CheckedReal(edit.Text(), 0.0f, 1000000000.0f, v)) {
    edit.SetFocus();
    return false;
  }
  field = v;
  return true;
}

// The floor tables hold 100 floors: a count may take only the room the other
// two leave (foundation included), within its own range. A new count gives
// every floor its standard name again.
bool THeadData::StoreCount(ui::TEdit& edit, std::int32_t fieldMax, std::int32_t& field) {
  // With 2 basements and 90 floors above, the others make 92 for the penthouse count, leaving 99 -
  // 92 = 7. The limit is then 7 rather than 50, and 2 + 90 + 7 + 1 fills the 100 floors exactly.
  const std::int32_t others = Bukken.Kaisu1 + Bukken.Kaisu2 + Bukken.Kaisu3 - field;
  // Counts loaded from a file may already overfill the tables; the room is then 0, not negative.
  const std::int32_t room = std::max<std::int32_t>(0, kMaxFloors - 1 - others);
  std::int32_t v = 0;
  if (!CheckedInt(edit.Text(), 0, std::min(fieldMax, room), v)) {
    edit.SetFocus();
    return false;
  }
  // Leaving the edit without a new count keeps the floor names as they are.
  if (v == field) return true;
  // field refers into Bukken, so it must be set before CountsChanged, which rebuilds everything
  // from the three counts there.
  field = v;
  // The address tells which count was passed; just the basement count affects the ground-level
  // rows.
  CountsChanged(&field == &Bukken.Kaisu1);
  return true;
}

void THeadData::CountsChanged(bool basementChanged) {
  // Names come first because ShowStoryGrid copies them into the story and area grids. Names the
  // user typed are replaced by this.
  BuildFloorNames(Bukken.Kaisu1, Bukken.Kaisu2, Bukken.Kaisu3);
  ShowStoryGrid();
  if (basementChanged) {
    BuildGLLabels(Bukken.Kaisu1);
    ShowGLGrid();
  }
  // Goes by the total alone: taking one floor from the penthouse and adding one above ground
  // leaves the button disabled.
  btListFloorChange.SetEnabled(NewFloorTotal() != OldFloorTotal());
}

bool THeadData::StoreDatePart(ui::TEdit& edit, std::int32_t& field) {
  // The check works through globals: it takes InputText and IntMode and answers in InputError.
  // IntMode goes back to 0 at once, so that later checks do not run in this mode.
  InputText = edit.Text();
  IntMode = 1;
  CheckNumText(InputText);
  IntMode = 0;
  if (InputError != 0) {
    edit.SetFocus();
    return false;
  }
  TryTextToInt(InputText, field);
  return true;
}

// ---- grids ----------------------------------------------------------------------

bool THeadData::StoreStoryHeight(int row) {
  // A row without a story height has nothing to refuse, so leaving it is allowed.
  if (!IsStoryRow(row)) return true;
  float v = 0.0f;
  if (!CheckedReal(sgrKaiDaka.Cells(1, row), -99.99f, 99.99f, v)) {
    // Refused: the cell shows the height kept, selected.
    sgrKaiDaka.SetCells(1, row, StoryHeightText(row));
    return false;
  }
  // The height is kept under the floor number: row 1 goes to KaiDaka[2].
  Bukken.KaiDaka[row + 1] = v;
  return true;
}

void THeadData::sgrKaiDakaKeyDown(ui::TObject*, int& Key, ui::TShiftState) {
  if (Key != ui::VK_RETURN) return;
  Key = 0;
  sgrKaiDaka.SetEditorMode(false);
  const int row = sgrKaiDaka.Row();
  if (!IsStoryRow(row)) return;
  if (!StoreStoryHeight(row)) return;
  // Enter walks down the heights, and from the last row on to the next control in order_.
  if (row + 1 < sgrKaiDaka.RowCount()) sgrKaiDaka.SetRow(row + 1);
  else FocusNext(sgrKaiDaka);
}

bool THeadData::StoreGroundLevel(int row) {
  // The title row and rows past the deepest basement store nothing and let the user leave.
  if (!IsGroundLevelRow(row)) return true;
  float v = 0.0f;
  if (!CheckedReal(sgrGLine.Cells(1, row), -999.0f, 999.0f, v)) {
    // Puts the stored level back, so the refused text is not checked again when the grid itself is
    // left.
    sgrGLine.SetCells(1, row, Num_Str3(Bukken.GLine[row]));
    return false;
  }
  Bukken.GLine[row] = v;
  return true;
}

void THeadData::sgrGLineKeyDown(ui::TObject*, int& Key, ui::TShiftState) {
  if (Key != ui::VK_RETURN) return;
  Key = 0;
  sgrGLine.SetEditorMode(false);
  const int row = sgrGLine.Row();
  if (!IsGroundLevelRow(row) || !StoreGroundLevel(row)) return;
  // Kaisu1 + 1 is the last row: with 2 basements, Enter on row 3 goes on to the next control.
  if (row < Bukken.Kaisu1 + 1) sgrGLine.SetRow(row + 1);
  else FocusNext(sgrGLine);
}

void THeadData::sgrGLineExit(ui::TObject*) {
  sgrGLine.SetEditorMode(false);
  // An empty cell stores nothing: leaving it asks nothing and keeps the
  // stored level.
  if (sgrGLine.Cells(1, sgrGLine.Row()).empty()) return;
  StoreGroundLevel(sgrGLine.Row());
}

// Reports a bad text by throwing rather than by a result, unlike the other store methods, so code
// after a call runs only for a stored area. An empty cell counts as 0.
void THeadData::StoreFloorArea(int col) {
  if (col < 1 || col > ShownFloors()) return;
  std::string text = sgrArea.Cells(col, 1);
  if (text.empty()) text = "0";
  long double v = 0.0L;
  if (!TryTextToFloat(text, v)) {
    // The cell shows the area kept, so that leaving the grid neither refuses
    // the same text again nor takes an emptied cell as 0.
    sgrArea.SetCells(col, 1, Num_Str2(FloorAreas[col - 1]));
    throw std::runtime_error(FloatConversionMessage(text));
  }
  // Parsed as long double but kept as float, so digits beyond float precision are lost.
  FloorAreas[col - 1] = static_cast<float>(v);
}

void THeadData::sgrAreaKeyDown(ui::TObject*, int& Key, ui::TShiftState) {
  if (Key != ui::VK_RETURN) return;
  Key = 0;
  sgrArea.SetEditorMode(false);
  const int col = sgrArea.Col();
  if (col < 1 || col > ShownFloors()) return;
  StoreFloorArea(col);
  // On the last column the cell stays selected; Enter does not lead out of this grid.
  if (col + 1 < sgrArea.ColCount()) sgrArea.SetCol(col + 1);
}

void THeadData::sgrAreaExit(ui::TObject*) {
  sgrArea.SetEditorMode(false);
  const int floors = ShownFloors();
  // Stores every shown column, not just the current one. A cell that does not parse throws, and
  // the columns after it are not reached.
  for (int c = 1; c <= floors; ++c) StoreFloorArea(c);
}

// ---- floor names ----------------------------------------------------------------

void THeadData::Button2Click(ui::TObject*) {
  // The button toggles: with the name grid open, this click returns to the heights.
  if (!StoryGridShown()) {
    ShowStoryGrid();
    return;
  }
  const int floors = ShownFloors();
  sgrFloorName.SetColCount(2);
  sgrFloorName.SetRowCount(std::max(2, floors));
  sgrFloorName.SetFixedRows(1);
  sgrFloorName.SetFixedCols(1);
  sgrFloorName.SetColWidths(0, 80);
  sgrFloorName.SetColWidths(1, 80);
  // Clears what an earlier use left, since the loop below fills just the rows that stand for
  // floors.
  sgrFloorName.ClearCells();
  sgrFloorName.SetCells(0, 0, "　旧");
  sgrFloorName.SetCells(1, 0, "　新");
  // Both columns start with the current name: the left stays as the reference, the right is the
  // one edited.
  for (int r = 1; r < floors; ++r) {
    sgrFloorName.SetCells(0, r, FloorNames[r + 1].str());
    sgrFloorName.SetCells(1, r, FloorNames[r + 1].str());
  }
  // Opening one grid and closing the other belong together, as StoryGridShown reads the width of
  // sgrKaiDaka alone.
  sgrFloorName.SetWidth(165);
  sgrKaiDaka.SetWidth(0);
  Button2.SetCaption("変更終了");
  Button3.SetHeight(26);
}

void THeadData::Button3Click(ui::TObject*) {
  // The standard names go into FloorNames at once, without waiting for the grid to be left. Both
  // columns are then rewritten, so the old names shown on the left are replaced too.
  BuildFloorNames(Bukken.Kaisu1, Bukken.Kaisu2, Bukken.Kaisu3);
  const int floors = ShownFloors();
  for (int r = 1; r < floors; ++r) {
    sgrFloorName.SetCells(0, r, FloorNames[r + 1].str());
    sgrFloorName.SetCells(1, r, FloorNames[r + 1].str());
  }
}

void THeadData::sgrFloorNameKeyDown(ui::TObject*, int& Key, ui::TShiftState) {
  if (Key != ui::VK_RETURN) return;
  Key = 0;
  const int col = sgrFloorName.Col();
  const int row = sgrFloorName.Row();
  // A refused name stays open in its cell, to be mended or given up by Esc;
  // a map cell of the floor move closes before its conversion error.
  if (FloorMoveMode == 1) sgrFloorName.SetEditorMode(false);
  if (!StoreFloorNameCell(col, row)) return;
  sgrFloorName.SetEditorMode(false);
  if (FloorMoveMode == 1) {
    const std::int32_t newN = ShownFloors();
    // In the move mode the rows run from 1 to the floor total and wrap: with 8 floors, Enter on
    // row 8 returns to row 1.
    sgrFloorName.SetRow(row >= newN ? 1 : row + 1);
    return;
  }
  // Back in the name mode, where the last row is one less than the floor total.
  if (col != 1 || !IsFloorRow(row)) return;
  if (row + 1 < ShownFloors()) sgrFloorName.SetRow(row + 1);
  else FocusNext(sgrFloorName);
}

// A floor name, or in the floor-move mode the old floor a cell names (a
// text that is neither an old name nor a number throws the conversion
// error). A name longer than a floor keeps is refused aloud and stays in
// its cell to be shortened: stored cut, two floors typed apart could take
// one name, and a formula's floor range would find the first of them.
bool THeadData::StoreFloorNameCell(int col, int row) {
  if (FloorMoveMode == 1) {
    // A bad map cell is reported by an exception, so getting past this call means it was accepted.
    StoreMoveCell(col, row);
    return true;
  }
  // Only the new-name column of a floor's row holds something to store; other cells can be left
  // freely.
  if (col != 1 || !IsFloorRow(row)) return true;
  const std::string name = sgrFloorName.Cells(1, row);
  if (!FloorNameFits(name)) {
    Beep();
    ui::MessageDlg(NameLengthMessage(FloorNames[row + 1].kCapacity), ui::mtError, ui::mbOK);
    return false;
  }
  FloorNames[row + 1] = name;
  // Read back from the table, so the cell shows the name exactly as it was kept.
  sgrFloorName.SetCells(1, row, FloorNames[row + 1].str());
  return true;
}

void THeadData::sgrFloorNameExit(ui::TObject*) {
  // Leaving the grid reads it as a whole, by mode: the map columns into the two floor maps, or the
  // new names into FloorNames.
  sgrFloorName.SetEditorMode(false);
  const std::int32_t newN = ShownFloors();
  if (FloorMoveMode == 1) {
    // Turns a cell into an old floor number by exact match with an old name. If two old floors
    // share a name the lower one is found; a text that matches none gives 0.
    auto numberOf = [](std::string text) -> std::int32_t {
      if (text.empty()) text = "0";
      for (std::int32_t n = 1; n <= kMaxFloors; ++n)
        if (OldFloorNames[n] == text) return n;
      return 0;
    };
    for (std::int32_t r = 1; r <= newN; ++r) {
      GirderFloorMap[r] = numberOf(sgrFloorName.Cells(4, r));
      if (r >= 2) {
        std::int32_t n = numberOf(sgrFloorName.Cells(3, r));
        // Old floor 1 is the foundation, which is no source for column entries (MoveListFloors
        // accepts those from floor 2 up), so it is kept as 0.
        ColumnFloorMap[r] = n == 1 ? 0 : n;
      }
    }
    return;
  }
  // With the heights shown, the name grid is closed and its cells may be out of date; copying them
  // would overwrite newer names.
  if (StoryGridShown()) return;
  // A name too long was refused aloud when its cell was left; the floor
  // keeps the name it has.
  for (std::int32_t r = 1; r < newN; ++r)
    if (FloorNameFits(sgrFloorName.Cells(1, r))) FloorNames[r + 1] = sgrFloorName.Cells(1, r);
}

// ---- closing --------------------------------------------------------------------

void THeadData::FormCloseQuery(ui::TObject*, bool& CanClose) {
  // Closing is refused unless a branch below allows it, so a new check needs just its message and
  // a return.
  CanClose = false;
  if (!ProjectNameAllowed(Bukken.Build.view())) {
    Beep();
    ui::MessageDlg("物件名に \\/:,;*?\"<>| は使用できません。", ui::mtError, ui::mbOK);
    edBuild.SetFocus();
    return;
  }
  // At least one floor above ground is required, even for a project of foundation work alone.
  if (Bukken.Kaisu2 == 0) {
    Beep();
    ui::MessageDlg("階数を設定してください。基礎工事のみの入力の場合も１階建てで設定して下さい", ui::mtError,
                   ui::mbOK);
    return;
  }
  // A header read from a file may hold more floors than the tables keep.
  if (NewFloorTotal() > kMaxFloors) {
    Beep();
    // Names the range that would fit: with 2 basements and 1 penthouse, 0 to 96 floors above
    // ground.
    ShowCheckMessage(RangeMessage("0", std::to_string(std::max(0, kMaxFloors - 1 - Bukken.Kaisu1 - Bukken.Kaisu3))));
    edKaisu2.SetFocus();
    return;
  }
  // All counts were 0 at showing, so no earlier floor layout exists that the new counts could
  // upset.
  if (OldFloorCounts[0] == 0 && OldFloorCounts[1] == 0 && OldFloorCounts[2] == 0) {
    CanClose = true;
    return;
  }
  // The question matters only when the total has changed and a count table exists, for then list
  // data are laid out by the old floors.
  if (NewFloorTotal() == OldFloorTotal() || !platform::fs::FileExists(workDir_ + "SecNumLstNew2.vrn")) {
    CanClose = true;
    return;
  }
  Beep();
  CanClose = ui::MessageDlg("トータルの階数に変更がありました。\r\n\r\nこのまま終了してもよろしいですか？\r\n\r\n\r\n\r\n",
                            ui::mtWarning, ui::mbYesNo) == ui::mrYes;
}

void THeadData::FormClose(ui::TObject*, ui::TCloseAction&) {
  // FloorCount is brought up to the edited counts before anything is written or reloaded.
  FloorCount = NewFloorTotal();
  WriteHeaderFiles(workDir_);
  std::vector<std::string> labels(GLLabels, GLLabels + 11);
  // Drops the empty slots: with 2 basements, 3 of the 11 labels go into the CSV.
  labels.resize(static_cast<std::size_t>(GroundLevelRows()));
  WriteProjectCsv(workDir_, labels);
  // The reloading follows the writing of the header files, so it meets the project as just edited.
  LoadInitialValuesOnHeaderClose(workDir_, progDir_);
  LoadInpCond(InpCond, progDir_);
  CopySharedSpecFiles(workDir_, progDir_);
  LoadJointStrings(workDir_, progDir_);
}

void THeadData::btCloseClick(ui::TObject*) { Close(); }

void ShowHeadData(const std::string& workDir, const std::string& progDir, ui::TForm* owner) {
  // The form lives on the stack for one showing. ShowModal returns after it closes, and the
  // results remain in the globals and the project's files.
  THeadData form(workDir, progDir, owner);
  form.ShowModal();
}

}  // namespace vorn
