// The views' handlers of the composite-member window: painting the plan and
// the detail views, the plan's press, move and release bookkeeping (rubber
// band, group picks, the popup kept away from Ctrl, Shift and Alt presses),
// the mouse wheel over the section, RadioGroup1, the rules button, the name
// display box and the popup items.

#include <cstdlib>

#include "composite/rule_files.h"
#include "composite/window/complex_window.h"
#include "composite/window/mashi_basis_window.h"
#include "composite/window/views/plan_painting.h"

namespace vorn {

namespace ui = platform::ui;

namespace {

constexpr int kBandMinimum = 20;   // pixels across and down that make a rubber band a zoom box
constexpr float kZoomOutResetBelow = 1.3f;

}  // namespace

void Tcomplex::CopyControlsToView() {
  View.N4Checked = N4->Checked();
  View.N5Checked = N5->Checked();
  View.N9Checked = N9->Checked();
  View.N11Checked = N11->Checked();
  View.N13Checked = N13->Checked();
  View.N7Checked = N7->Checked();
  View.N8Checked = N8->Checked();
  View.RadioGroup1Index = RadioGroup1.ItemIndex();
  View.CheckBox2Checked = CheckBox2.Checked();
  View.CheckBox8Checked = CheckBox8.Checked();
  View.CheckBox9Checked = CheckBox9.Checked();
  View.CheckBox10Checked = CheckBox10.Checked();
  View.ListBox1Index = ListBox1.ItemIndex();
}

void Tcomplex::PaintBox1Paint(ui::TObject*) {
  if (Model.CurFloor <= 0) return;
  CopyControlsToView();
  DrawPlanView(PaintBox1.Canvas(), Model, View);
  // The messages of the paint (the refusal of a mode without targets) once it has returned.
  if (!View.PaintMessages.empty() || View.NoTargetRefused) ShowPaintMessages(Model, View);
}

void Tcomplex::PaintBox1MouseDown(ui::TObject*, ui::TMouseButton, ui::TShiftState Shift, int X, int Y) {
  PressX = X;
  PressY = Y;
  PressShift = Shift;
  View.MouseShift = static_cast<std::int32_t>(Shift);
  View.DragAnchorX = X;
  View.DragAnchorY = Y;
  View.DragCornerX = View.DragCornerY = 0;
  View.PlanBandShown = false;
  GroupPickKind = 0;
  GroupPick = false;
  PopupMenu1.AutoPopup = true;
  RubberBand = false;
  if (Shift & ui::ssCtrl) {
    PopupMenu1.AutoPopup = false;
    RubberBand = true;
  }
  if (Model.EditMode != kComplexModeNone && (Shift & (ui::ssShift | ui::ssAlt))) {
    PopupMenu1.AutoPopup = false;
    GroupPick = true;
    GroupPickKind = (Shift & ui::ssAlt) ? 3 : 1;
  }
  if (Model.EditMode == kComplexModeVe) GroupPick = true;
}

void Tcomplex::PaintBox1MouseMove(ui::TObject*, ui::TShiftState Shift, int X, int Y) {
  if (RubberBand) {
    if (Input.PickRectangle) Input.PickRectangle(X, Y);
    else {
      View.DragCornerX = X;
      View.DragCornerY = Y;
    }
    return;
  }
  if (Input.PlanMouseMove) Input.PlanMouseMove(Shift, X, Y);
}

void Tcomplex::PaintBox1MouseUp(ui::TObject*, ui::TMouseButton, ui::TShiftState Shift, int X, int Y) {
  if (!RubberBand) {
    if (Input.PlanMouseUp) Input.PlanMouseUp(Shift, X, Y);
    GroupPick = false;
    return;
  }
  RubberBand = false;
  const bool cornerSet = View.DragCornerX != 0 || View.DragCornerY != 0;
  if (cornerSet && std::abs(View.DragCornerX - PressX) > kBandMinimum &&
      std::abs(View.DragCornerY - PressY) > kBandMinimum) {
    if (Input.CalcAutoZoom) Input.CalcAutoZoom();
    return;
  }
  // A click: in, out (back to the fitted plan below 1.3), both buttons back.
  const bool left = PressShift & ui::ssLeft;
  const bool right = PressShift & ui::ssRight;
  std::int32_t code = 0;
  if (left && right) code = 0;
  else if (left) code = 1;
  else if (right) code = Model.PlanZoom < kZoomOutResetBelow ? 0 : -1;
  else return;
  if (code == 0) {
    RefitPlan();
    return;
  }
  if (Input.ApplyPlanZoom) Input.ApplyPlanZoom(X, Y, code);
}

void Tcomplex::PaintBox2Paint(ui::TObject*) {
  // With the detail area closed nothing of the section is on screen: a look
  // at its canvas (the free opening's template) paints it unseen, and that
  // must not count as a section shown, or the next plan click would take
  // the elevation for open and never open it.
  if (Panel4.Height() <= 0) return;
  SpecChangeOn = false;
  if (Input.EndSpecChange) Input.EndSpecChange();
  if (Model.EditMode == kComplexModeFrame) {
    if (CheckBox1.Checked()) DrawFrameElevation();
    return;
  }
  // A zoomed section keeps its size (measuring it again would undo the zoom).
  if (Model.SectionZoom <= 1.0f) ResetSectionViewSize();
  // The repaint took any preview away: the next one is drawn, not erased.
  if (Model.EditMode == kComplexModeOpening) View.ListBox1Tag = 1;
  if (Model.EditMode < kComplexModeNone || Model.EditMode > kComplexModeSlit) return;
  if (Model.EditMode == kComplexModeMashi) {
    const auto& parts = Model.SectionMembers;
    const std::size_t floor = static_cast<std::size_t>(Model.CurFloor);
    if (floor >= parts.size() || Model.CurSectionPart < 0 ||
        static_cast<std::size_t>(Model.CurSectionPart) >= parts[floor].size())
      return;
  }
  if (Input.DrawSection) Input.DrawSection(PaintBox2.Canvas());
  PaintBox5.Invalidate();
  PaintBox6.Invalidate();
  if (Model.EditMode == kComplexModeMashi) PaintBox4.Invalidate();
  if (Model.EditMode == kComplexModeOpening) Model.ViewFloor = Model.CurFloor;
  SectionShown = 1;
}

void Tcomplex::PaintBox4Paint(ui::TObject*) {
  if (Input.DrawCrossSection) Input.DrawCrossSection(PaintBox4.Canvas());
  PaintBox7.Invalidate();
}

void Tcomplex::FormMouseWheel(ui::TObject*, ui::TShiftState, int WheelDelta, int X, int Y, bool& Handled) {
  // Only over the section view, strictly inside it.
  const ui::TPoint at = PaintBox2.ScreenToClient({X, Y});
  if (Panel4.Height() <= 0 || at.X <= 0 || at.Y <= 0 || at.X >= PaintBox2.Width() || at.Y >= PaintBox2.Height())
    return;
  if (WheelDelta < 0) {
    Model.SectionZoom += 0.1f;
  } else {
    Model.SectionZoom -= 0.1f;
    if (Model.SectionZoom < 1.001f) Model.SectionZoom = 1.0f;
  }
  if (Input.ApplySectionZoom) Input.ApplySectionZoom();
  Handled = true;
}

void Tcomplex::RadioGroup1Click(ui::TObject*) {
  if (Model.EditMode != kComplexModeOpening) return;
  Model.SelectedMember = kNoIndex;
  if (RadioGroup1.ItemIndex() == 1) {
    for (TComplexRec& member : Model.MembersOf(Model.CurFloor)) {
      if (member.ColourMark != kMarkPicked) continue;
      member.ColourMark = 0;
      break;
    }
  }
  PaintBox1.Invalidate();
}

void Tcomplex::Button14Click(ui::TObject*) {
  CloseDetailPanel();
  {
    TMashiBasisform rules(this, WorkDir, ProgDir, Model.EditMode, Model.WallLayerCode);
    rules.ShowModal();
  }
  FillSlitTypeBox(ComboBox3.ItemIndex());
}

void Tcomplex::CheckBox8Click(ui::TObject*) { PaintBox1.Invalidate(); }

void Tcomplex::RunPopupCommand(std::int32_t command) {
  Model.PopupCommand = command;
  if (Input.PlanPopupCommand) Input.PlanPopupCommand();
}

void Tcomplex::SectionCheckClick(ui::TMenuItem* item, ui::TMenuItem* other, bool current) {
  if (item->Checked()) {
    item->SetChecked(false);
    Model.PopupCommand = 0;
    CloseDetailPanel();
    return;
  }
  item->SetChecked(true);
  if (current) RadioGroup1.SetItemIndex(0);
  other->SetChecked(false);
  // The next plan click shows a section; a section of the other range shown
  // now goes, so that the click sizes the detail area for this one (half
  // the middle area for all floors, 200 pixels for one).
  if (SectionShown) CloseDetailPanel();
  Model.PopupCommand = 99;
}

void Tcomplex::PopupItemClick(ui::TObject* Sender) {
  auto* item = static_cast<ui::TMenuItem*>(Sender);
  if (item == N1) {
    RunPopupCommand(0);
    N1->SetEnabled(false);
  } else if (item == N3) {
    RunPopupCommand(2);
  } else if (item == N4 || item == N5) {
    item->SetChecked(!item->Checked());
    if (item->Checked()) RunPopupCommand(item == N4 ? 20 : 21);
    PaintBox1.Invalidate();
  } else if (item == N9) {
    N9->SetChecked(!N9->Checked());
    PaintBox1.Invalidate();
  } else if (item == N10) {
    RunPopupCommand(10);
  } else if (item == N12) {
    RunPopupCommand(11);
  } else if (item == N11 || item == N13) {
    item->SetChecked(!item->Checked());
    if (item->Checked()) (item == N11 ? N13 : N11)->SetChecked(false);
    PaintBox1.Invalidate();
  } else if (item == N7) {
    SectionCheckClick(N7, N8, true);
  } else if (item == N8) {
    SectionCheckClick(N8, N7, false);
  }
  // コピー does nothing.
}

}  // namespace vorn
