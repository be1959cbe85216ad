#include "composite/window/complex_section_hooks.h"

#include "composite/window/complex_window.h"
#include "composite/window/edit/wall_pick.h"
#include "composite/window/views/plan_painting.h"
#include "composite/window/views/section_rulers.h"
#include "composite/window/views/section_view.h"

namespace vorn {

namespace gfx = platform::gfx;

void InstallSectionHooks(Tcomplex& w) {
  w.Input.DrawSection = [&w](gfx::TCanvas& c) {
    w.CopyControlsToView();
    CrossSectionBestRatio(w.Model, w.View, w.PaintBox2.Width(), w.PaintBox2.Height());
    // A section check without 全階 is one of the current floor: its tick shows it.
    w.N7->SetChecked(w.View.N7Checked);
    DrawSectionMembersV(c, w.Model, w.View);
    // The thickening's range picked so far stays on the section through a repaint.
    if (w.Model.EditMode == kComplexModeMashi) DrawMashiRangeV(c, w.View);
    if (!w.View.PaintMessages.empty()) ShowPaintMessages(w.Model, w.View);
  };
  w.Input.EraseFixtureOutline = [&w] { EraseFixtureV(w.PaintBox2.Canvas(), w.Model, w.View); };
  // The elevation drawn afresh: its openings, and no outline being placed.
  w.Input.RedrawFixtures = [&w] { w.PaintBox2.Invalidate(); };
  w.Input.BuildFreeOpeningTemplate = [&w] {
    w.CopyControlsToView();
    if (!ElevationPixelToPos(w.PaintBox2.Canvas(), w.Model, w.View, 0, 0)) return false;
    w.Edit4.SetText(w.View.Edit4Text);
    return true;
  };
}

}  // namespace vorn
