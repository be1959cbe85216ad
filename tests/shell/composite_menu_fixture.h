#pragma once
// The main window with the composite-member window opened from its 複合部材
// button, and the gestures a user makes in that window: a click at a pixel
// of one of its boxes, a plan point's pixel, a typed entry with Enter.

#include "composite/window/complex_window.h"
#include "main_window_fixture.h"

namespace vorn::test {

class CompositeMenuFixture : public MainWindowFixture {
 protected:
  static platform::ui::TPoint PlanPixel(const Tcomplex& w, float x, float y) {
    return {w.View.Plan().ToPixelX(x), w.View.Plan().ToPixelY(y)};
  }
  // A click after a move there (the hover the click acts on).
  void ClickAt(platform::ui::TControl& box, platform::ui::TPoint p) {
    driver.MouseMove(box, p.X, p.Y);
    driver.MouseClick(box, p.X, p.Y);
    driver.ProcessEvents();
  }
  // Types the edit's text and Enter.
  void Enter(platform::ui::TEdit& edit, const char* text) {
    driver.Type(edit, text);
    driver.PressKey(edit, platform::ui::VK_RETURN);
  }
};

}  // namespace vorn::test
