#include "composite/window/complex_section_mouse_hooks.h"

#include "composite/window/complex_window.h"
#include "composite/window/edit/section_mouse.h"

namespace vorn {

namespace ui = platform::ui;

namespace {

bool OnWall(const Tcomplex& w) {
  return w.Model.EditMode == kComplexModeOpening || w.Model.EditMode == kComplexModeSlit;
}

// The window's part of what a move or a click changed.
void Apply(Tcomplex& w, const TSectionMouseResult& r) {
  if (r.Edit4Changed) w.Edit4.SetText(w.View.Edit4Text);
  if (r.SectionChanged) w.PaintBox2.Invalidate();
  if (r.RulersChanged) {
    w.PaintBox5.Invalidate();
    w.PaintBox6.Invalidate();
  }
  if (!r.NewOpeningLine.empty()) {
    w.ListBox1.Items.Add(r.NewOpeningLine);
    w.ListBox1.SetItemIndex(r.NewOpeningRow);
    w.CheckBox9.SetChecked(false);
  }
  if (r.SlitListChanged) w.FillSlitList();
}

}  // namespace

void InstallSectionMouseHooks(Tcomplex& w) {
  w.Input.SectionMouseMove = [&w](int x, int y) {
    if (w.Model.EditMode == kComplexModeMashi) {
      MashiSectionMove(w.PaintBox2.Canvas(), w.Model, w.View, x, y);
      if (w.View.MashiOriginSet) {
        w.View.HoverPos = w.View.SectionX;
        w.ShowStepRuler();
      }
      return;
    }
    if (!OnWall(w)) return;
    w.CopyControlsToView();
    Apply(w, SectionMouseMoveOnWall({&w.PaintBox2.Canvas(), &w.PaintBox1.Canvas()}, w.Model, w.View, x, y));
  };
  w.Input.SectionMouseUp = [&w](ui::TShiftState shift, int x, int y) {
    // The right button is the popup menu's.
    if (shift & ui::ssRight) return;
    if (w.Model.EditMode == kComplexModeMashi) {
      // The origin of the length measure: グリッド for a grid mark, 躯体線 for a column side.
      SetMashiOriginFromHighlight(w.View);
      w.Panel37.SetColor(platform::gfx::clBtnFace);
      w.Panel38.SetColor(platform::gfx::clBtnFace);
      (w.View.EdgeIsGridMark ? w.Panel37 : w.Panel38).SetColor(platform::gfx::clRed);
      w.PaintBox5.Invalidate();
      return;
    }
    if (!OnWall(w)) return;
    w.CopyControlsToView();
    const TSlitSpec spec{w.RadioGroup4.ItemIndex(), w.ComboBox3.Text()};
    Apply(w, SectionMouseUpOnWall({&w.PaintBox2.Canvas(), &w.PaintBox1.Canvas()}, w.Model, w.View, x, y, spec));
  };
  w.Input.FaceMouseMove = [&w](int x, int y) { FaceMouseMove(w.PaintBox4.Canvas(), w.Model, w.View, x, y); };
  // The click on a face is the one a thickness edit asks for: it belongs to
  // that edit's entry (PaintBox4 takes entry clicks), so a thickness typed
  // before its face waits for it. Any other field the click leads out of,
  // the other thickness edit included, is checked first, as any click would.
  w.PaintBox4.SetEntryClicks({ui::mbLeft});
  w.Input.FaceMouseUp = [&w](ui::TShiftState, int, int) {
    const int target = FaceClickTarget(w.Model, w.View);
    if (target == 0) return;
    ui::TEdit& asking = target == 1 ? w.edAtsu1 : w.edAtsu2;
    if (w.ActiveControl() != &asking && !w.CheckActiveLeave()) return;
    switch (FaceMouseUp(w.Model, w.View)) {
      case 1:
        w.Label10.SetCaption("SL-");
        w.edAtsu1.SetFocus();
        break;
      case 2: w.edAtsu2.SetFocus(); break;
      default: break;
    }
  };
}

}  // namespace vorn
