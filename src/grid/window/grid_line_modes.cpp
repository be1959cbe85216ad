// The edit modes of the grid-line window: the mode buttons, what choosing a
// mode resets, the base-line input in the span grid and the keyboard state
// machine that every box of the hint panel feeds. What a box or a span cell
// shows is taken by Enter and, the same way, by every other way out of it
// (its OnLeaveCheck): a value is never left shown and unused.

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/input_checks.h"
#include "app/number_format.h"
#include "app/rounding.h"
#include "grid/grid_file.h"
#include "grid/grid_line_ops.h"
#include "grid/grid_messages.h"
#include "grid/grid_point_ops.h"
#include "grid/street_merge.h"
#include "grid/window/grid_coincidence.h"
#include "grid/window/grid_edit_state.h"
#include "grid/window/grid_line_window.h"
#include "grid/window/span_cells.h"
#include "platform/fs/files.h"
#include "platform/shell/shell.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

// ---- state resets ------------------------------------------------------------------

void TGridLine::ResetEditState() {
  HideSpanGrid();
  CloseHintPanel();
  GridEdit.ResetOperation();
  // The operation ends here, taken or given up: what the boxes still show
  // waits for no store when the panel opens on the next pick.
  for (ui::TWinControl* box : HintBoxes()) box->MarkInputChecked();
  lbInfo.SetCaption("");
  for (std::int32_t i = 0; i < GridModel.PointCount && i < kGridMaxPoints; ++i)
    GridModel.Points[i].Mark = kPointMarkPlain;
  for (std::int32_t s = 0; s < GridModel.StreetCount && s < kGridMaxStreets; ++s)
    for (std::int32_t k = 0; k < GridModel.StreetItemCounts[s] && k < kGridMaxItems; ++k)
      GridModel.StreetItems[s][k].Mark = kItemMarkPlain;
  pbGrid.Repaint();
}

void TGridLine::ClearEditMode() {
  GridMode = kGridModeNone;
  ResetEditState();
}

void TGridLine::ShowSpanGrid() {
  if (GridMode != kGridModeBaseLines) return;
  sgrSpan.SetVisible(true);
  sgrSpan.SetHeight(55);
  sgrSpan.SetCol(1);
  sgrSpan.SetRow(0);
  sgrSpan.SetFocus();
}

// A hidden span grid takes no keys: Enter there once rebuilt the lattice
// from cells the user could not see.
void TGridLine::HideSpanGrid() {
  if (ActiveControl() == &sgrSpan) edDummy.SetFocus();
  sgrSpan.SetHeight(0);
  sgrSpan.SetVisible(false);
  GridEdit.HoverFound = false;
}

// A closed panel's boxes take no keys (Tab no longer reaches them).
void TGridLine::CloseHintPanel() {
  pnInfo.SetBounds(0, 0, 0, 0);
  edDummy.SetFocus();
  pnInfo.SetVisible(false);
  GridEdit.HintPanelOpen = false;
}

std::vector<ui::TWinControl*> TGridLine::HintBoxes() {
  return {&edXingMoveX, &edXingMoveY, &edLocalXY, &edLocalX, &edLocalY,
          &edLocalR,    &edStreetName, &cbxAngleLen, &cbxAngle};
}

void TGridLine::SetModeButtonColours() {
  ui::TButton* buttons[] = {&BitBtn1, &BitBtn2, &BitBtn3, &BitBtn4, &BitBtn5, &BitBtn6,
                            &BitBtn7, &BitBtn8, &BitBtn9, &BitBtn10, &BitBtn12, &bbAngleLn};
  for (ui::TButton* b : buttons) b->SetFontColor(gfx::clBlack);
  ui::TButton* current = nullptr;
  switch (GridMode) {
    case kGridModeBaseLines: current = &BitBtn1; break;
    case kGridModeMovePoint: current = &BitBtn2; break;
    case kGridModePointOff: current = &BitBtn4; break;
    case kGridModePointOn: current = &BitBtn3; break;
    case kGridModeAddLine: current = &BitBtn5; break;
    case kGridModeAddArc: current = &BitBtn6; break;
    case kGridModeDeletePointLines: current = &BitBtn7; break;
    case kGridModeDeleteLine: current = &BitBtn9; break;
    case kGridModeStreetName: current = &BitBtn10; break;
    case kGridModeDeletePoint: current = &BitBtn8; break;
    case kGridModeZoom: current = &BitBtn12; break;
    case kGridModePointByAngle: current = &bbAngleLn; break;
    default: break;
  }
  if (current) current->SetFontColor(gfx::clRed);
}

// ---- mode buttons -------------------------------------------------------------------

namespace {

void HideAngleLabels(TGridLine& f) {
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{&f.Label1, &f.Label2, &f.Label3, &f.Label4})
    c->SetHeight(0);
}

}  // namespace

// The re-entry of a grid that was saved is asked before anything changes:
// いいえ leaves the grid, the mode, the span grid (hidden) and the focus as
// they were. Once the span grid kept the focus, hidden, and the next Enter
// rebuilt every point of the lattice onto the first one.
void TGridLine::BitBtn1Click() {
  if (!TakePendingEntry()) return;
  const bool reentry = platform::fs::FileExists(workDir_ + kGridFileName) && GridModel.StreetCount > 1;
  if (reentry &&
      ui::MessageDlg("この物件データを再入力（初期化）しますか？", ui::mtConfirmation, ui::mbYesNo, ui::mbNo, "確認") !=
          ui::mrYes)
    return;
  HideAngleLabels(*this);
  GridMode = kGridModeNone;
  SetModeButtonColours();
  ClearEditMode();
  if (reentry) {
    for (int c = 1; c < sgrSpan.ColCount(); ++c) {
      sgrSpan.SetCells(c, 0, "");
      sgrSpan.SetCells(c, 1, "");
    }
    ClearGridAndEditor();
  }
  GridMode = kGridModeBaseLines;
  ShowSpanGrid();
  GridModel.GridEstablished = false;
}

namespace {

void EnterMode(TGridLine& f, std::int32_t mode) {
  if (!f.TakePendingEntry()) return;
  HideAngleLabels(f);
  f.ClearEditMode();
  GridMode = mode;
  f.SetModeButtonColours();
}

// Enter in the first box of a pair: the value goes on with the second box,
// which holds the entry as typed, so leaving it takes the entry too.
template <typename Box>
bool HandOn(Box& second, bool leaving) {
  second.SetTypedText(second.Text());
  if (!leaving) second.SetFocus();
  return true;
}

}  // namespace

void TGridLine::BitBtn2Click() { EnterMode(*this, kGridModeMovePoint); }
void TGridLine::BitBtn3Click() { EnterMode(*this, kGridModePointOn); }
void TGridLine::BitBtn4Click() { EnterMode(*this, kGridModePointOff); }
void TGridLine::BitBtn5Click() { EnterMode(*this, kGridModeAddLine); }
void TGridLine::BitBtn6Click() { EnterMode(*this, kGridModeAddArc); }
void TGridLine::BitBtn7Click() { EnterMode(*this, kGridModeDeletePointLines); }
void TGridLine::BitBtn8Click() { EnterMode(*this, kGridModeDeletePoint); }
void TGridLine::BitBtn9Click() { EnterMode(*this, kGridModeDeleteLine); }
void TGridLine::BitBtn10Click() { EnterMode(*this, kGridModeStreetName); }
void TGridLine::bbAngleLnClick() { EnterMode(*this, kGridModePointByAngle); }

// ---- hint-panel buttons --------------------------------------------------------------

void TGridLine::bbAddOnLineClick() {
  AddOnLineMode = NextAddOnLineMode(AddOnLineMode);
  bbAddOnLine.SetCaption(AddOnLineCaption(AddOnLineMode));
  edLocalXY.SetFocus();
}

void TGridLine::bbAngleLenClick() {
  if (AngleRefToggle == 0) {
    AngleRefToggle = 1;
    bbAngleLen.SetCaption("緑→ｍ");
    bbAngleLen.SetFontColor(gfx::clGreen);
  } else {
    AngleRefToggle = 0;
    bbAngleLen.SetCaption("赤→ｍ");
    bbAngleLen.SetFontColor(gfx::clRed);
  }
  HideAngleLabels(*this);
  GridEdit.NamingCounter = 0;
  pbGrid.Repaint();
  if (IsItemInUse(GridModel, GridEdit.HoverStreet, GridEdit.HoverItem))
    RedrawItem(GridEdit.HoverStreet, GridEdit.HoverItem,
               GridModel.StreetItems[GridEdit.HoverStreet][GridEdit.HoverItem].Mark);
}

void TGridLine::bbAngleClick() {}

// ---- values of the boxes -------------------------------------------------------------

long double TGridLine::BoxValue(ui::TEdit& box) {
  std::string text = box.Text();
  if (text.empty()) {
    box.SetText("0");
    return 0.0L;
  }
  long double v = 0.0L;
  if (!TryTextToFloat(text, v)) RefuseBoxText(box, text);
  return v;
}

bool TGridLine::ComboValue(ui::TComboBox& box, long double& value) {
  const std::string text = box.Text();
  if (text.empty()) return false;
  if (!TryTextToFloat(text, value)) RefuseBoxText(box, text);
  return true;
}

// A box whose text is no number is refused with the conversion message and
// takes the focus, whichever box or click applied the entry.
void TGridLine::RefuseBoxText(ui::TWinControl& box, const std::string& text) {
  if (pnInfo.Visible()) box.SetFocus();
  throw std::invalid_argument(ConversionErrorText(text));
}

void TGridLine::Refuse(const std::string& message) {
  platform::shell::Beep();
  ui::MessageDlg(message, ui::mtWarning, ui::mbOK);
}

void TGridLine::Refused(const GridResult& result) {
  if (result.refused) Refuse(result.message);
}

// ---- keyboard -----------------------------------------------------------------------------

void TGridLine::GridKeyInput(int key, int box) {
  if (GridMode == kGridModeBaseLines) {
    if (box == 1 && key == ui::VK_RETURN) SpanEnter();
    return;
  }
  const bool pair =
      GridMode == kGridModeMovePoint || GridMode == kGridModePointOff || GridMode == kGridModePointByAngle;
  if (key == ui::VK_RETURN || (pair && box == 1 && key == ui::VK_DOWN)) {
    // Down in the first box of a pair moves on as Enter does.
    EnterHintBox(box, false);
  } else if (key == ui::VK_ESCAPE) {
    // Esc gives the operation up; the point-on-line mode has one box.
    if (pair || GridMode == kGridModeAddArc || GridMode == kGridModeNaming ||
        (GridMode == kGridModePointOn && box == 1))
      ResetEditState();
  } else if (pair && box == 2 && key == ui::VK_UP) {
    if (GridMode == kGridModeMovePoint) edXingMoveX.SetFocus();
    else if (GridMode == kGridModePointOff) edLocalX.SetFocus();
    else cbxAngleLen.SetFocus();
  }
}

bool TGridLine::EnterHintBox(int box, bool leaving) {
  switch (GridMode) {
    case kGridModeMovePoint: return box == 1 ? HandOn(edXingMoveY, leaving) : ApplyPointMove();
    case kGridModePointOff: return box == 1 ? HandOn(edLocalY, leaving) : ApplyPointOff();
    case kGridModePointOn: return box == 1 ? ApplyPointOn() : true;
    case kGridModeAddArc: return StoreArcRise();
    case kGridModeNaming: return StoreStreetName();
    case kGridModePointByAngle: return box == 1 ? HandOn(cbxAngle, leaving) : ApplyPointByAngle();
    default: return true;
  }
}

bool TGridLine::EnterHintField(ui::TWinControl& field, int box, bool leaving) {
  // A text that is no number throws from here (the box holding it takes the
  // focus, the dispatch tells the message). A refusal that named another
  // box of the panel (the one still empty) leaves the cursor there.
  refusalFocus_ = nullptr;
  if (!EnterHintBox(box, leaving)) {
    ui::TWinControl& to = refusalFocus_ ? *refusalFocus_ : field;
    if (pnInfo.Visible() && to.Visible()) to.SetFocus();
    return false;
  }
  field.MarkInputChecked();
  // The click that left the box ends the operation: it picks afresh, not
  // what lay under the pointer before the panel opened.
  if (leaving && !GridEdit.HintPanelOpen) {
    GridEdit.HoverPoint = kNoIndex;
    GridEdit.HoverStreet = kNoIndex;
    GridEdit.HoverItem = kNoIndex;
  }
  return true;
}

bool TGridLine::TakePendingEntry() {
  ui::TWinControl* second = nullptr;
  if (GridMode == kGridModeMovePoint) second = &edXingMoveY;
  else if (GridMode == kGridModePointOff) second = &edLocalY;
  else if (GridMode == kGridModePointByAngle) second = &cbxAngle;
  return !second || second->CheckLeave();
}

// The end of an operation of the hint panel, taken or refused (told): the
// panel closes and the picks go.
bool TGridLine::EndOperation(const GridResult& result) {
  Refused(result);
  ResetEditState();
  return !result.refused;
}

bool TGridLine::ApplyPointMove() {
  const long double dx = BoxValue(edXingMoveX);
  const long double dy = BoxValue(edXingMoveY);
  return EndOperation(MovePoint(GridModel, GridEdit.HoverPoint, dx, dy));
}

bool TGridLine::ApplyPointOff() {
  const long double dx = BoxValue(edLocalX);
  const long double dy = BoxValue(edLocalY);
  return EndOperation(AddPointOffLine(GridModel, dx, dy));
}

bool TGridLine::ApplyPointOn() {
  const long double v = BoxValue(edLocalXY);
  return EndOperation(AddPointsOnLine(GridModel, GridEdit.HoverStreet, GridEdit.HoverItem, v, AddOnLineMode));
}

bool TGridLine::ApplyPointByAngle() {
  long double length = 0.0L, angle = 0.0L;
  std::optional<long double> l, a;
  if (ComboValue(cbxAngleLen, length)) l = length;
  if (ComboValue(cbxAngle, angle)) a = angle;
  // A length typed without its angle (or an angle without its length) adds
  // no point: it is refused aloud, and the panel waits with the cursor in
  // the empty box, the value typed kept.
  if (GridEdit.HintPanelOpen && l.has_value() != a.has_value()) {
    ui::TComboBox& empty = l ? cbxAngle : cbxAngleLen;
    refusalFocus_ = &empty;
    if (pnInfo.Visible()) empty.SetFocus();
    Refuse(l ? grid_messages::kNoAngle : grid_messages::kNoAngleLength);
    return false;
  }
  return EndOperation(AddPointByAngle(GridModel, GridEdit.HoverStreet, GridEdit.HoverItem, l, a, AngleRefToggle));
}

bool TGridLine::StoreArcRise() {
  const long double rise = BoxValue(edLocalR);
  if (std::fabs(rise) <= 0.1L) {
    Refuse("円を作成できません");
    return false;
  }
  GridEdit.ArcFirstPickStage = false;
  const bool shown = ComputeArc();
  GridEdit.RadiusEntered = true;
  return shown;
}

bool TGridLine::StoreStreetName() {
  // A name too long stays in the box to be shortened, the naming open.
  const GridResult r = SetStreetName(GridModel, GridEdit.LastShownStreet, edStreetName.Text());
  if (r.refused) {
    Refuse(r.message);
    return false;
  }
  GridMode = kGridModeStreetName;
  ResetEditState();
  return true;
}

// ---- base-line input ---------------------------------------------------------------------

void TGridLine::SpanEnter() {
  int col = sgrSpan.Col();
  int row = sgrSpan.Row();
  if (!sgrSpan.Cells(col, row).empty() || col < (row == 0 ? GridModel.XLineCount : GridModel.YLineCount)) {
    // 1. A typed span is stored and the cursor moves on; a refused one
    // (an emptied span too) stays.
    if (StoreSpanCell(col, row)) sgrSpan.SetCol(col + 1);
    return;
  }
  if (sgrSpan.Cells(col + 1, row).empty()) {
    // 2. The end of a row.
    if (row == 0) {
      sgrSpan.SetCol(1);
      sgrSpan.SetRow(1);
    } else {
      const auto pairs = CoincidingPairsChecked(GridModel);
      for (const auto& [i, j] : pairs) ui::ShowMessage(CoincidingPairText(i, j));
      if (!pairs.empty()) {
        platform::shell::Beep();
        ui::MessageDlg(kCoincidingPointsMessage, ui::mtError, ui::mbYes);
        return;
      }
      platform::shell::Beep();
      if (ui::MessageDlg("基本線入力はこれで終了してよろしいですか？", ui::mtWarning, ui::mbOKCancel) == ui::mrOk) {
        GridModel.GridEstablished = true;
        HideSpanGrid();
        BitBtn1.SetCaption("再入力");
        ShowSpanTotals();
      }
      sgrSpan.SetCol(1);
      sgrSpan.SetRow(0);
    }
  }
  // 3. Line counts, header cells, lattice.
  col = sgrSpan.Col();
  row = sgrSpan.Row();
  RebuildFromSpanGrid(row == 0 ? std::max(GridModel.XLineCount, col) : GridModel.XLineCount,
                      row == 0 ? GridModel.YLineCount : std::max(GridModel.YLineCount, col));
}

bool TGridLine::StoreSpanCell(int col, int row) {
  const std::string text = sgrSpan.Cells(col, row);
  std::int32_t xLines = GridModel.XLineCount;
  std::int32_t yLines = GridModel.YLineCount;
  std::int32_t& lines = row == 0 ? xLines : yLines;
  // A span emptied between two lines would put them on one another.
  if (text.empty()) {
    if (col >= lines) return true;
    Refuse(kSpanTooShort);
    return false;
  }
  // A typed span is rounded to 0.1 mm and shown with three decimals.
  std::string shown;
  if (!FormatSpanCell(text, shown)) {
    Refuse(kSpanTooShort);
    return false;
  }
  lines = std::max(lines, col + 1);
  if (!LatticeFits(GridModel, xLines, yLines)) {
    Refuse(grid_messages::kTooManyLatticePoints);
    return false;
  }
  sgrSpan.SetCells(col, row, shown);
  return RebuildFromSpanGrid(xLines, yLines);
}

bool TGridLine::RebuildFromSpanGrid(std::int32_t xLines, std::int32_t yLines) {
  auto cellsOf = [this](int row, std::int32_t lineCount) {
    std::vector<long double> values;
    for (int c = 1; c <= lineCount - 1 && c < sgrSpan.ColCount(); ++c) {
      std::string text = sgrSpan.Cells(c, row);
      if (text.empty()) {
        sgrSpan.SetCells(c, row, "0");
        text = "0";
      }
      long double v = 0.0L;
      if (!TryTextToFloat(text, v)) throw std::invalid_argument(ConversionErrorText(text));
      values.push_back(v);
    }
    return values;
  };
  const std::vector<long double> xs = cellsOf(0, xLines);
  const std::vector<long double> ys = cellsOf(1, yLines);
  const GridResult r = RebuildLattice(GridModel, xLines, yLines, xs, ys);
  Refused(r);
  sgrSpan.SetCells(0, 0, "X=" + std::to_string(GridModel.XLineCount) + "通");
  sgrSpan.SetCells(0, 1, "Y=" + std::to_string(GridModel.YLineCount) + "通");
  ShowSpanTotals();
  pbGrid.Repaint();
  return !r.refused;
}

}  // namespace vorn
