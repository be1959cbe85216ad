/*
 * Paints a navy frame on white and, inside it, either one bold centred letter or two overlapping
 * strokes, scaled to the width and height passed in.
 */
#include "lists/window/joint_marks.h"

#include <string>

namespace vorn {

namespace gfx = platform::gfx;

void DrawJointMark(gfx::TCanvas& canvas, int width, int height, char letter) {
  canvas.Pen.Color = gfx::clNavy;
  canvas.Pen.Width = 1;
  canvas.Brush.Color = gfx::clWhite;
  canvas.Brush.Style = gfx::bsSolid;
  canvas.Rectangle(0, 0, width, height);
  if (letter != 0) {
    canvas.Font.Color = gfx::clNavy;
    canvas.Font.Height = -(height - 4);
    canvas.Font.Style = gfx::fsBold;
    canvas.DrawText(std::string(1, letter), gfx::TRect{0, 0, width, height},
                    gfx::DT_CENTER | gfx::DT_VCENTER | gfx::DT_SINGLELINE);
    return;
  }
  // Two bar ends lapping over the middle third.
  const int y1 = height / 3;
  // At height 16, y1 is 5 and y2 is 16 - 5 = 11, so both strokes keep the same distance from their
  // nearer edge.
  const int y2 = height - height / 3;
  canvas.MoveTo(2, y1);
  canvas.LineTo(width * 2 / 3, y1);
  canvas.MoveTo(width / 3, y2);
  canvas.LineTo(width - 2, y2);
  canvas.MoveTo(width * 2 / 3, y1 - 2);
  canvas.LineTo(width * 2 / 3, y1 + 3);
  canvas.MoveTo(width / 3, y2 - 2);
  canvas.LineTo(width / 3, y2 + 3);
}

}  // namespace vorn
