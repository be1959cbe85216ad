// The edit modes of the grid-line window: the mode buttons, what choosing a
// mode resets, the base-line input in the span grid and the keyboard state
// machine that every box of the hint panel feeds.

#include <cmath>
#include <stdexcept>

#include "app/input_checks.h"
#include "app/number_format.h"
#include "app/rounding.h"
#include "grid/grid_file.h"
#include "grid/grid_line_ops.h"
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
  HideAngleLabels(f);
  f.ClearEditMode();
  GridMode = mode;
  f.SetModeButtonColours();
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
  if (!TryTextToFloat(text, v)) throw std::invalid_argument(ConversionErrorText(text));
  return v;
}

bool TGridLine::ComboValue(ui::TComboBox& box, long double& value) {
  const std::string text = box.Text();
  if (text.empty()) return false;
  if (!TryTextToFloat(text, value)) throw std::invalid_argument(ConversionErrorText(text));
  return true;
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
  const bool enter = key == ui::VK_RETURN;
  const bool esc = key == ui::VK_ESCAPE;
  switch (GridMode) {
    case kGridModeBaseLines:
      if (box == 1 && enter) SpanEnter();
      break;
    case kGridModeMovePoint:
      if (box == 1) {
        if (enter || key == ui::VK_DOWN) edXingMoveY.SetFocus();
        else if (esc) ResetEditState();
      } else {
        if (enter) {
          const long double dx = BoxValue(edXingMoveX);
          const long double dy = BoxValue(edXingMoveY);
          Refused(MovePoint(GridModel, GridEdit.HoverPoint, dx, dy));
          ResetEditState();
        } else if (esc) {
          ResetEditState();
        } else if (key == ui::VK_UP) {
          edXingMoveX.SetFocus();
        }
      }
      break;
    case kGridModePointOff:
      if (box == 1) {
        if (enter || key == ui::VK_DOWN) edLocalY.SetFocus();
        else if (esc) ResetEditState();
      } else {
        if (enter) {
          const long double dx = BoxValue(edLocalX);
          const long double dy = BoxValue(edLocalY);
          Refused(AddPointOffLine(GridModel, dx, dy));
          ResetEditState();
        } else if (esc) {
          ResetEditState();
        } else if (key == ui::VK_UP) {
          edLocalX.SetFocus();
        }
      }
      break;
    case kGridModePointOn:
      if (box != 1) break;
      if (enter) {
        const long double v = BoxValue(edLocalXY);
        Refused(AddPointsOnLine(GridModel, GridEdit.HoverStreet, GridEdit.HoverItem, v, AddOnLineMode));
        ResetEditState();
      } else if (esc) {
        ResetEditState();
      }
      break;
    case kGridModeAddArc:
      if (enter) {
        const long double rise = BoxValue(edLocalR);
        if (std::fabs(rise) <= 0.1L) {
          Refuse("円を作成できません");
        } else {
          GridEdit.ArcFirstPickStage = false;
          ComputeArc();
          GridEdit.RadiusEntered = true;
        }
      } else if (esc) {
        ResetEditState();
      }
      break;
    case kGridModeNaming:
      if (enter) {
        if (GridEdit.LastShownStreet >= 0 && GridEdit.LastShownStreet < GridModel.StreetCount)
          SetStreetName(GridModel, GridEdit.LastShownStreet, edStreetName.Text());
        GridMode = kGridModeStreetName;
        ResetEditState();
      } else if (esc) {
        ResetEditState();
      }
      break;
    case kGridModePointByAngle:
      if (box == 1) {
        if (enter || key == ui::VK_DOWN) cbxAngle.SetFocus();
        else if (esc) ResetEditState();
      } else {
        if (enter) {
          long double length = 0.0L, angle = 0.0L;
          std::optional<long double> l, a;
          if (ComboValue(cbxAngleLen, length)) l = length;
          if (ComboValue(cbxAngle, angle)) a = angle;
          Refused(AddPointByAngle(GridModel, GridEdit.HoverStreet, GridEdit.HoverItem, l, a, AngleRefToggle));
          ResetEditState();
        } else if (esc) {
          ResetEditState();
        } else if (key == ui::VK_UP) {
          cbxAngleLen.SetFocus();
        }
      }
      break;
    default:
      break;
  }
}

// ---- base-line input ---------------------------------------------------------------------

void TGridLine::SpanEnter() {
  int col = sgrSpan.Col();
  int row = sgrSpan.Row();
  const std::string text = sgrSpan.Cells(col, row);
  if (!text.empty()) {
    // 1. A typed span is rounded to 0.1 mm and shown with three decimals.
    std::string shown;
    if (FormatSpanCell(text, shown)) {
      sgrSpan.SetCells(col, row, shown);
      sgrSpan.SetCol(col + 1);
    }
  } else if (sgrSpan.Cells(col + 1, row).empty()) {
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
  if (row == 0) GridModel.XLineCount = std::max(GridModel.XLineCount, col);
  else GridModel.YLineCount = std::max(GridModel.YLineCount, col);
  sgrSpan.SetCells(0, 0, "X=" + std::to_string(GridModel.XLineCount) + "通");
  sgrSpan.SetCells(0, 1, "Y=" + std::to_string(GridModel.YLineCount) + "通");
  RebuildFromSpanGrid();
}

void TGridLine::RebuildFromSpanGrid() {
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
  const std::vector<long double> xs = cellsOf(0, GridModel.XLineCount);
  const std::vector<long double> ys = cellsOf(1, GridModel.YLineCount);
  Refused(RebuildLattice(GridModel, GridModel.XLineCount, GridModel.YLineCount, xs, ys));
  ShowSpanTotals();
  pbGrid.Repaint();
}

}  // namespace vorn
