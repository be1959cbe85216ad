// The window's side of the plan mouse: what the edit code is given of the
// window (the plan's canvas, the information strip, the panels and the
// thickening bar), the plan zoom by Ctrl clicks and bands, and the section
// zoom by the wheel.

#include "composite/window/complex_mouse_hooks.h"

#include "composite/composite_section_lists.h"

#include <memory>

#include "app/rounding.h"
#include "composite/window/complex_attach_frame_hooks.h"
#include "composite/window/complex_window.h"
#include "composite/window/edit/complex_plan_mouse.h"
#include "composite/window/edit/pick_rectangles.h"
#include "composite/window/edit/plan_group.h"
#include "composite/window/views/plan_frame.h"
#include "grid/window/view_zoom.h"

namespace vorn {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

namespace {

// The zoom levels of the plan: steps of 0.2, a band's level code / 10 for
// codes 12 ... 98, a step out below 1.3 fits the plan again. The plan grows
// without a limit of its own (the paint box keeps only its visible part).
TZoomLimits PlanZoomLimits() {
  TZoomLimits l;
  l.Levels = true;
  l.StepIn = l.StepOut = 0.2L;
  l.ResetBelow = 1.3L;
  l.RectCodeMin = 12;
  l.RectCodeMax = 98;
  l.MaxTimes = 1e9L;
  return l;
}

TPlanClickLink ClickLink(Tcomplex& w) {
  TPlanClickLink link;
  link.Plan = &w.PaintBox1.Canvas();
  link.InfoText = [&w](const std::string& text) { w.Edit1.SetText(text); };
  link.InfoColour = [&w](gfx::TColor colour) { w.Edit1.SetColor(colour); };
  link.ArrangeModePanels = [&w] { w.ArrangeModePanels(); };
  link.ShowComplexDataGrid = [&w] { w.ShowComplexDataGrid(); };
  link.ShowWallInfo = [&w] { w.ShowWallInfo(); };
  link.RepaintSection = [&w] { w.PaintBox2.Invalidate(); };
  link.RepaintCrossSection = [&w] { w.PaintBox4.Invalidate(); };
  link.ClearMashiEdits = [&w] {
    for (ui::TEdit* e : {&w.edAtsu1, &w.edAtsu2, &w.Edit2, &w.Edit3}) e->SetText("");
  };
  link.EnableCut = [&w] { w.N1->SetEnabled(true); };
  link.CalcMashiGirderExtent = [&w] { w.CalcMashiGirderExtent(); };
  link.ShowMashiBar = [&w] { w.ShowMashiBar(); };
  link.HideMashiBar = [&w] { w.HideMashiBar(); };
  // The dot the elevation's cursor left on the plan goes with the plan's repaint.
  link.ClearElevationOpenings = [&w] { ClearPlanCursorMarks(w.Model); };
  link.ClearSectionHover = [&w] {
    w.View.RangePickArmed = false;
    w.View.SectionHoverShown = w.View.SlitPreviewShown = false;
  };
  link.ShowLengthLabel = [&w](int x, int y, const std::string& caption) {
    w.Label3.SetFontColor(gfx::clBlack);
    w.Label3.SetCaption(caption);
    w.Label3.SetLeft(x);
    w.Label3.SetTop(y);
    w.Label3.Show();
    w.Label3.BringToFront();
  };
  // Width 0 as the mode has it; the caption emptied, so that the next one sizes the label again.
  link.HideLengthLabel = [&w] {
    w.Label3.SetWidth(0);
    w.Label3.SetCaption("");
  };
  link.ListRowText = [&w](std::int32_t row) {
    return row >= 0 && row < w.ListBox1.Items.Count() ? w.ListBox1.Items[row] : std::string();
  };
  link.FocusVeEdit = [&w] { w.Edit23ms.SetFocus(); };
  link.HandCursor = [&w] { w.PaintBox1.SetCursor(ui::crHandPoint); };
  // Last: the mode routines are handed a copy of the link as it is now.
  AddAttachFrameHooks(w, link);
  return link;
}

TPlanPress PressOf(Tcomplex& w) {
  TPlanPress press;
  press.GroupPick = w.GroupPick;
  press.PickOp = w.GroupPickKind;
  press.DataTableShown = w.Panel56.Height() > 0;
  press.SectionShown = w.SectionShown != 0;
  return press;
}

// One zoom step of the plan box inside its scroll box.
void ZoomPlan(Tcomplex& w, TZoomRequest rq, const TZoomLimits& limits) {
  const float zoom = w.Model.PlanZoom;
  rq.Zoom = zoom;
  rq.ViewWidth = static_cast<int>(Round(w.PaintBox1.Width() / static_cast<long double>(zoom)));
  rq.ViewHeight = static_cast<int>(Round(w.PaintBox1.Height() / static_cast<long double>(zoom)));
  rq.BoxWidth = w.PaintBox1.Width();
  rq.BoxHeight = w.PaintBox1.Height();
  rq.ScrollX = w.ScrollBox1.HorzScrollPos();
  rq.ScrollY = w.ScrollBox1.VertScrollPos();
  const TZoomStep s = ComputeZoomStep(rq, limits);
  if (s.None) return;
  if (s.Fit || !s.Grow) {
    w.RefitPlan();
    return;
  }
  w.ScrollBox1.SetScrollBarsVisible(true);
  w.Model.PlanZoom = static_cast<float>(s.Factor);
  w.PaintBox1.SetBounds(0, 0, s.NewWidth, s.NewHeight);
  w.PaintBox8.SetBounds(0, 0, s.NewWidth, w.PaintBox8.Height());
  w.PaintBox9.SetBounds(0, 0, w.PaintBox9.Width(), s.NewHeight);
  w.ScrollBox1.UpdateRange();
  w.sbXRuler.UpdateRange();
  w.sbYRuler.UpdateRange();
  w.ScrollBox1.SetHorzScrollPos(s.ScrollX);
  w.ScrollBox1.SetVertScrollPos(s.ScrollY);
  w.ScrollBox1Scroll(&w.ScrollBox1);
  CalcPlanScale(w.View, s.NewWidth, s.NewHeight);
  for (ui::TPaintBox* box : {&w.PaintBox1, &w.PaintBox8, &w.PaintBox9}) box->Invalidate();
}

void ApplyPlanZoom(Tcomplex& w, int x, int y, std::int32_t code) {
  if (code == 0) {
    w.RefitPlan();
    return;
  }
  TZoomRequest rq;
  rq.Left = rq.Right = rq.MouseX = x;
  rq.Top = rq.Bottom = rq.MouseY = y;
  rq.RightButton = code < 0;
  ZoomPlan(w, rq, PlanZoomLimits());
}

// The band from DragAnchor to DragCorner filling the plan.
void CalcAutoZoom(Tcomplex& w) {
  const TComplexViewState& v = w.View;
  TZoomRequest rq;
  rq.Left = v.DragAnchorX;
  rq.Top = v.DragAnchorY;
  rq.Right = v.DragCornerX;
  rq.Bottom = v.DragCornerY;
  TZoomLimits limits = PlanZoomLimits();
  limits.ClickPixels = 0;  // every band is a band here
  ZoomPlan(w, rq, limits);
}

void ApplySectionZoom(Tcomplex& w) {
  const long double zoom = w.Model.SectionZoom;
  const int width = static_cast<int>(Round(w.SectionAreaWidth * zoom));
  const int height = static_cast<int>(Round(w.SectionAreaHeight * zoom));
  w.PaintBox2.SetBounds(0, 0, width, height);
  w.ScrollBox3.UpdateRange();
  // Centred: the enlarged view's middle stays in the middle.
  w.ScrollBox3.SetHorzScrollPos((width - w.SectionAreaWidth) / 2);
  w.ScrollBox3.SetVertScrollPos((height - w.SectionAreaHeight) / 2);
  w.PaintBox2.Invalidate();
}

}  // namespace

void InstallMouseHooks(Tcomplex& w) {
  w.Input.PlanMouseMove = [&w](ui::TShiftState, int x, int y) {
    if (w.Model.CurFloor <= 0) return;
    w.CopyControlsToView();
    ComplexPlanMouseMove(w.Model, w.View, ClickLink(w), PressOf(w), x, y);
  };
  w.Input.PlanMouseUp = [&w](ui::TShiftState, int x, int y) {
    if (w.Model.CurFloor <= 0) return;
    w.CopyControlsToView();
    TPlanPress press = PressOf(w);
    ComplexPlanMouseUp(w.Model, w.View, ClickLink(w), press, x, y);
  };
  // The bars show once the plan is zoomed: an arrow scrolls a tenth of the
  // visible plan, a click beside the thumb 0.7 of it.
  w.ScrollBox1.ScrollSteps = [](int view, int& small, int& large) {
    small = view / 10;
    large = static_cast<int>(Round(0.7L * view));
  };
  w.Input.PickRectangle = [&w](int x, int y) { DrawPickRectangle(w.PaintBox1.Canvas(), w.View, x, y); };
  w.Input.ApplyPlanZoom = [&w](int x, int y, std::int32_t code) { ApplyPlanZoom(w, x, y, code); };
  w.Input.CalcAutoZoom = [&w] { CalcAutoZoom(w); };
  w.View.CalcAutoZoom = [&w] { CalcAutoZoom(w); };
  w.Input.ApplySectionZoom = [&w] { ApplySectionZoom(w); };
  w.Input.PlanPopupCommand = [&w] {
    w.CopyControlsToView();
    PlanPopupCommand(w.Model, w.View, &w.PaintBox1.Canvas());
  };
}

}  // namespace vorn
