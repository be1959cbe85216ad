// The formwork-frame handlers of the composite-member window (mode 20, whose
// buttons the window leaves disabled): the frame-stage view of the "frame"
// button.

#include "app/input_checks.h"
#include "composite/window/complex_window.h"
#include "composite/window/views/frame_stages.h"

namespace vorn {

namespace ui = platform::ui;

void Tcomplex::btnFrameClick(ui::TObject*) {
  const std::string stage = Edit1.Text();
  std::string counts;
  if (!DrawFrameStages(PaintBox1.Canvas(), Model, View, stage, counts)) {
    ShowMessage(IntegerConversionMessage(stage));
    return;
  }
  Edit1.SetText(counts);
}

}  // namespace vorn
