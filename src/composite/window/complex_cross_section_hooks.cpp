#include "composite/window/complex_cross_section_hooks.h"

#include "composite/window/complex_window.h"
#include "composite/window/views/cross_section_view.h"
#include "composite/window/views/section_rulers.h"

namespace vorn {

namespace gfx = platform::gfx;
namespace ui = platform::ui;

namespace {

// Where the section's top-left pixel is on the screen.
ui::TPoint SectionScreenOrigin(Tcomplex& w) {
  const ui::TPoint offset = w.PaintBox2.ScreenToClient({0, 0});
  return {-offset.X, -offset.Y};
}

}  // namespace

void InstallCrossSectionHooks(Tcomplex& w) {
  // The cross-section stands on the section's background.
  w.PaintBox4.SetColor(kComplexBackColour);
  w.Input.DrawCrossSection = [&w](gfx::TCanvas& c) {
    BuildMashiSection(w.Model, w.View, w.PaintBox4.Width());
    DrawCrossSectionParts(c, w.Model, w.View, w.PaintBox4.Width(), w.PaintBox4.Height());
  };
  w.Input.DrawSlLabels = [&w](gfx::TCanvas& c) { DrawGirderSlLabels(c, w.Model, w.View); };
  // The rulers stand over and beside the section as it is scrolled: the
  // length ruler takes its left and width, the level ruler its top and height.
  w.Input.DrawLengthRuler = [&w](gfx::TCanvas& c) {
    const ui::TPoint at = w.pnLengthRuler.ScreenToClient(SectionScreenOrigin(w));
    if (w.PaintBox5.Left() != at.X || w.PaintBox5.Width() != w.PaintBox2.Width()) {
      w.PaintBox5.SetBounds(at.X, w.PaintBox5.Top(), w.PaintBox2.Width(), w.PaintBox5.Height());
    }
    if (w.View.SectionPixPerMm > 0) DrawLengthRuler(c, w.Model, w.View, w.PaintBox5.Height());
  };
  w.Input.DrawLevelRuler = [&w](gfx::TCanvas& c) {
    const ui::TPoint at = w.Panel20.ScreenToClient(SectionScreenOrigin(w));
    if (w.PaintBox6.Top() != at.Y || w.PaintBox6.Height() != w.PaintBox2.Height()) {
      w.PaintBox6.SetBounds(w.PaintBox6.Left(), at.Y, w.PaintBox6.Width(), w.PaintBox2.Height());
    }
    if (w.View.SectionPixPerMm > 0) DrawLevelRuler(c, w.Model, w.View, w.PaintBox6.Width());
  };
}

void Tcomplex::ShowLengthOrigin(bool fromGridMark) {
  Panel37.SetColor(fromGridMark ? gfx::clRed : gfx::clGreen);
  Panel38.SetColor(fromGridMark ? gfx::clGreen : gfx::clRed);
}

}  // namespace vorn
