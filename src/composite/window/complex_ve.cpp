/*
 * Moves the points inside a dragged plan rectangle by a typed X and Y shift. The VE button opens
 * the mode with both shifts empty, and MoveVePoints goes ahead only while View.BitBtn5msTag is 1,
 * the sign of a fixed rectangle. It checks the shifts, saves the floor, turns the rectangle into a
 * pick polygon and lets the namespace function of the same name change the model. Both panel
 * buttons end by clearing the tag and point marks, so the next move needs a new rectangle.
 */
#include "composite/window/complex_ve.h"

#include <string>
#include <utility>
#include <vector>

#include "app/input_checks.h"
#include "composite/pick_geometry.h"
#include "composite/rule_field_checks.h"
#include "composite/window/complex_window.h"
#include "composite/window/edit/pick_rectangles.h"
#include "composite/window/edit/ve_move.h"
#include "composite/window/views/plan_frame.h"
#include "composite/window/views/plan_painting.h"
#include "composite/window/views/shared_drawing.h"
#include "platform/fs/record_stream.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

namespace {

constexpr int kThicknessStripWidth = 120;
constexpr gfx::TColor kVeFillColour = 0xFFFFF0;

}  // namespace

void Tcomplex::Button22Click(ui::TObject*) {
  if (Model.ModeButtonsLocked) return;
  Panel16.SetWidth(kThicknessStripWidth);
  ResetModeButtons();
  Model.EditMode = kComplexModeVe;
  SetupModePanel();
  Edit23ms.Clear();
  Edit22ms.Clear();
  // Emptied with the edits; otherwise a refused entry would bring back a shift accepted on an
  // earlier visit to the mode.
  VeShiftGood[0].clear();
  VeShiftGood[1].clear();
  View.BitBtn5msTag = 0;
  PaintBox1.Invalidate();
}

// Any edit other than Edit23ms counts as the Y shift. An accepted text becomes the one to fall
// back on: after 500 is accepted, typing abc shows the message and puts 500 back, or an empty edit
// if nothing was accepted yet.
bool Tcomplex::CheckVeShift(ui::TEdit& edit) {
  constexpr long double kLongestShiftMm = 99999;
  const bool x = &edit == &Edit23ms;
  std::string& good = VeShiftGood[x ? 0 : 1];
  const std::string problem = NumberFieldProblem(x ? "X方向の移動距離（←X→mm）" : "Y方向の移動距離（↑Y↓mm）",
                                                 edit.Text(), -kLongestShiftMm, kLongestShiftMm, false);
  if (problem.empty()) {
    good = edit.Text();
    return true;
  }
  ShowCheckMessage(problem);
  // The shift kept shows selected, so the shift typed next replaces it.
  edit.SetText(good);
  edit.SelectAll();
  return false;
}

void Tcomplex::Edit23msKeyDown(ui::TObject*, int& Key, ui::TShiftState) {
  if (Key == ui::VK_RETURN && CheckVeShift(Edit23ms)) Edit22ms.SetFocus();
}

void Tcomplex::Edit22msKeyDown(ui::TObject*, int& Key, ui::TShiftState) {
  if (Key == ui::VK_RETURN && CheckVeShift(Edit22ms)) Edit23ms.SetFocus();
}

void Tcomplex::BitBtn5msClick(ui::TObject*) {
  View.BitBtn5msTag = 0;
  ClearPointMarksFloor(Model);
  PaintBox1.Invalidate();
}

void Tcomplex::BitBtn6msClick(ui::TObject*) {
  MoveVePoints();
  // Cleared whether or not the points moved, so a refused shift also gives up the rectangle.
  View.BitBtn5msTag = 0;
  ClearPointMarksAll(Model);
  PaintBox1.Invalidate();
}

void Tcomplex::MoveVePoints() {
  // Without a fixed rectangle (none dragged yet, or dropped by 再指定) there is nothing to move.
  if (View.BitBtn5msTag != 1) return;
  float dX = 0, dY = 0;
  std::string message;
  // A shift that is no number stops the move before anything is saved.
  if (!CheckVeShift(Edit23ms) || !CheckVeShift(Edit22ms)) return;
  if (!VeShiftOf(Edit23ms.Text(), dX, message) || !VeShiftOf(Edit22ms.Text(), dY, message)) {
    ShowMessage(message);
    return;
  }
  if (!SaveFloorData()) return;
  // The move is handed only the model, so the rectangle held in View has to be put there first.
  RectToPickPolygon(Model, View);
  TVeMoveHooks hooks;
  hooks.ProgressStart = [this](int max) {
    ProgressBar1.SetMax(max);
    ProgressBar1.SetPosition(0);
  };
  hooks.Progress = [this](int position) { ProgressBar1.SetPosition(position); };
  hooks.RecalcFloorMashi = Input.RecalcFloorMashi;
  ProgressBar1.Show();
  try {
    // Qualified, since the plain name would find this member function.
    if (!vorn::MoveVePoints(Model, dX, dY, hooks)) ShowMessage(kVeOriginMessage);
  } catch (const platform::fs::RecordFileError& e) {
    ui::MessageDlg(std::string(e.what()) + "\r\n\r\nデータの保存に失敗しました。", ui::mtError, ui::mbOK);
  }
  // Reached after the catch too, so the bar does not stay up when saving failed.
  ProgressBar1.Hide();
}

void Tcomplex::DrawVeSelection(gfx::TCanvas& c) {
  View.HoverShown = true;
  const auto& nodes = Model.NodesOf(Model.CurFloor);
  for (std::size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i].Status == 1) DrawPlanPoint(c, Model, View, static_cast<std::int32_t>(i));
  View.HoverShown = false;
  // The rectangle, tinted over the plan and edged in red.
  const std::pair<int, int> corners[] = {{View.DragAnchorX, View.DragAnchorY},
                                         {View.DragAnchorX, View.DragCornerY},
                                         {View.DragCornerX, View.DragCornerY},
                                         {View.DragCornerX, View.DragAnchorY}};
  std::vector<TWorkPoint> outline;
  for (auto [px, py] : corners) {
    float x = 0, y = 0;
    // A corner without a plan position ends the drawing with neither tint nor edge; the points
    // above are already drawn.
    if (!PlanPixelToPosExact(View, px, py, x, y)) return;
    outline.push_back(TWorkPoint{x, y});
  }
  c.Pen.Width = 1;
  FillWorkOutline(c, Model, View.Plan(), std::move(outline), kVeFillColour, gfx::pmNotXor);
  c.Pen.Color = gfx::clRed;
  c.Pen.Mode = gfx::pmCopy;
  for (int k = 0; k < 4; ++k) {
    auto [x1, y1] = corners[k];
    // The corners run round the rectangle, and the modulo joins the last to the first: k = 3 gives
    // corner 0.
    auto [x2, y2] = corners[(k + 1) % 4];
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
  }
}

void InstallComplexVe(Tcomplex& w) {
  w.btnVe.OnClick = [&w](ui::TObject* s) { w.Button22Click(s); };
  w.Edit23ms.OnKeyDown = [&w](ui::TObject* s, int& k, ui::TShiftState sh) { w.Edit23msKeyDown(s, k, sh); };
  w.Edit22ms.OnKeyDown = [&w](ui::TObject* s, int& k, ui::TShiftState sh) { w.Edit22msKeyDown(s, k, sh); };
  w.BitBtn5ms.OnClick = [&w](ui::TObject* s) { w.BitBtn5msClick(s); };
  w.BitBtn6ms.OnClick = [&w](ui::TObject* s) { w.BitBtn6msClick(s); };
  // Captures the window by reference; its destructor empties this hook.
  w.View.DrawVeSelection = [&w](gfx::TCanvas& c) { w.DrawVeSelection(c); };
}

}  // namespace vorn
