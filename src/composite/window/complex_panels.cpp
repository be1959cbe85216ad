// The middle area of the composite-member window: the detail area and the
// calculation-memo grid below the plan, sized by mode, and the plan fitted
// again at zoom 1.0 after every change of the room it has.

#include "composite/window/complex_window.h"
#include "composite/window/views/plan_frame.h"

namespace vorn {

namespace ui = platform::ui;

namespace {

constexpr int kCrossSectionWidth = 180;
constexpr int kDetailHeight = 200;
constexpr int kMemoHeight = 300;

}  // namespace

void Tcomplex::RefitPlan() {
  // The plan box takes the whole visible area of its scroll box.
  Realign();
  Panel2.Realign();
  Panel42.Realign();
  ScrollBox1.SetScrollBarsVisible(false);
  ScrollBox1.SetHorzScrollPos(0);
  ScrollBox1.SetVertScrollPos(0);
  // The visible area: a scroll box's client grows with the plan box and
  // would never let it shrink (the data table opening beside it).
  PaintBox1.SetBounds(0, 0, ScrollBox1.ViewWidth(), ScrollBox1.ViewHeight());
  PaintBox8.SetBounds(0, 0, sbXRuler.ViewWidth(), sbXRuler.ViewHeight());
  PaintBox9.SetBounds(0, 0, sbYRuler.ViewWidth(), sbYRuler.ViewHeight());
  for (ui::TScrollBox* box : {&ScrollBox1, &sbXRuler, &sbYRuler}) box->UpdateRange();
  Model.PlanZoom = 1.0f;
  PlanOffsetX = PlanOffsetY = 0;
  CalcPlanScale(View, PaintBox1.Width(), PaintBox1.Height());
  PaintBox1.Invalidate();
  PaintBox8.Invalidate();
  PaintBox9.Invalidate();
}

void Tcomplex::ArrangeModePanels() {
  Panel14.SetWidth(0);
  if (Model.EditMode == kComplexModeMashi) {
    // The level ruler stays beside the cross-section column.
    Panel20.SetAlign(ui::alNone);
    Panel14.SetWidth(kCrossSectionWidth);
    Panel20.SetAlign(ui::alLeft);
  }
  const bool allFloors = (Model.EditMode == kComplexModeNone && N8->Checked()) ||
                         (Model.EditMode == kComplexModeSlit && RadioGroup1.ItemIndex() == 1);
  Panel4.SetHeight(allFloors ? Panel2.Height() / 2 : kDetailHeight);
  Panel2.Realign();
  Panel4.Realign();
  ResetSectionViewSize();
  RefitPlan();
}

void Tcomplex::ResetSectionViewSize() {
  PaintBox2.SetBounds(0, 0, ScrollBox3.ViewWidth(), ScrollBox3.ViewHeight());
  ScrollBox3.UpdateRange();
  SectionAreaWidth = PaintBox2.Width();
  SectionAreaHeight = PaintBox2.Height();
  Model.SectionZoom = 1.0f;
  PaintBox6.SetBounds(0, 0, Panel20.ClientWidth(), Panel20.ClientHeight());
  PaintBox5.SetBounds(0, 0, pnLengthRuler.ClientWidth(), pnLengthRuler.ClientHeight());
}

void Tcomplex::CloseDetailPanel() {
  Panel4.SetHeight(0);
  SectionShown = 0;
  RefitPlan();
}

void Tcomplex::ShowCalcMemoPanel() {
  if (Model.EditMode == kComplexModeFrame) Panel59.SetHeight(kMemoHeight);
  RefitPlan();
}

void Tcomplex::HideCalcMemoPanel() {
  Panel59.SetHeight(0);
  RefitPlan();
}

void Tcomplex::InitCalcMemoGrid() { StringGrid5.SetCells(0, 0, "  床"); }

void Tcomplex::FormResize(ui::TObject*) {
  if (Model.CurFloor > 0) RefitPlan();
}

void Tcomplex::ScrollBox1Scroll(ui::TObject*) {
  // The rulers follow the scrolled plan.
  PlanOffsetX = ScrollBox1.HorzScrollPos();
  PlanOffsetY = ScrollBox1.VertScrollPos();
  sbXRuler.SetHorzScrollPos(PlanOffsetX);
  sbYRuler.SetVertScrollPos(PlanOffsetY);
}

}  // namespace vorn
