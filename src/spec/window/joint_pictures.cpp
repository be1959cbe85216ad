#include "spec/window/joint_pictures.h"

namespace vorn {

namespace gfx = platform::gfx;

namespace {

void Line(gfx::TCanvas& c, int x1, int y1, int x2, int y2) {
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
}

void Dot(gfx::TCanvas& c, int x, int y) {
  c.Pen.Color = gfx::clRed;
  c.Brush.Style = gfx::bsSolid;
  c.Brush.Color = gfx::clRed;
  c.Ellipse(x - 3, y - 3, x + 4, y + 4);
  c.Brush.Style = gfx::bsClear;
}

// The footing (below) and the girder on the added concrete, in blue, with a
// dotted line where they meet; x and y are the picture's units.
void Section(gfx::TCanvas& c, int ux, int uy, int top, int rows) {
  c.Brush.Style = gfx::bsClear;
  c.Pen.Style = gfx::psSolid;
  c.Pen.Width = 1;
  c.Pen.Color = gfx::clBlue;
  const int girderBottom = top + rows * uy / 2;
  c.Rectangle(3 * ux, top, 5 * ux, girderBottom);               // girder
  c.Rectangle(ux, girderBottom, 7 * ux, top + rows * uy);      // footing
  c.Pen.Style = gfx::psDot;
  Line(c, ux, girderBottom + uy, 7 * ux, girderBottom + uy);  // top of the added concrete
  c.Pen.Style = gfx::psSolid;
}

}  // namespace

void PaintJointPictures(gfx::TCanvas& a, int w1, int h1, gfx::TCanvas& b, int w2, int h2) {
  // First picture: eighths of the width, tenths of the height.
  {
    const int ux = w1 / 8, uy = h1 / 10;
    a.Font.SetSize(8);
    Section(a, ux, uy, uy, 8);
    a.Pen.Color = gfx::clBlack;
    a.Pen.Width = 2;
    Line(a, 4 * ux - ux / 3, 2 * uy, 4 * ux - ux / 3, 8 * uy);  // bar A, bent at its foot
    Line(a, 4 * ux - ux / 3, 8 * uy, 5 * ux, 8 * uy);
    Dot(a, 4 * ux - ux / 3, 3 * uy);
    Dot(a, 4 * ux + ux / 3, 3 * uy);
    a.Pen.Color = gfx::clBlack;
    a.Font.Color = gfx::clBlack;
    a.TextOut(4 * ux - ux / 3 - 10, 4 * uy, "A");
    a.TextOut(7 * ux + 4, 7 * uy, "H");
    a.TextOut(5 * ux + 4, 5 * uy + uy / 2, "D");
    a.TextOut(ux / 4, h1 - uy, "H：ﾍﾞｰｽ高");
    a.TextOut(4 * ux, h1 - uy, "D：増ｺﾝ高");
  }
  // Second picture: eighths of the width, twentieths of the height; the
  // section above, the plan of the joint below.
  {
    const int ux = w2 / 8, uy = h2 / 20;
    b.Font.SetSize(8);
    Section(b, ux, uy, uy, 10);
    b.Pen.Color = gfx::clBlack;
    b.Pen.Width = 2;
    Line(b, 4 * ux - ux / 3, 2 * uy, 4 * ux - ux / 3, 10 * uy);  // A
    Line(b, 4 * ux + ux / 3, 5 * uy, 4 * ux + ux / 3, 10 * uy);  // B
    for (int i = 0; i < 4; ++i) Line(b, 3 * ux, (6 + i) * uy, 5 * ux, (6 + i) * uy);  // four C
    Dot(b, 4 * ux, 3 * uy);
    b.Font.Color = gfx::clBlack;
    b.TextOut(4 * ux - ux / 3 - 10, 3 * uy, "A");
    b.TextOut(4 * ux + ux / 3 + 2, 5 * uy, "B");
    b.TextOut(5 * ux + 4, 7 * uy, "C");
    b.TextOut(7 * ux + 4, 9 * uy, "H");
    b.TextOut(5 * ux + 4, 6 * uy, "D");
    // Plan: the joint with the horizontal bar C around it.
    b.Pen.Color = gfx::clBlue;
    b.Pen.Width = 1;
    b.Rectangle(2 * ux, 13 * uy, 6 * ux, 18 * uy);
    b.Pen.Color = gfx::clBlack;
    b.Pen.Width = 2;
    b.Rectangle(2 * ux + ux / 3, 13 * uy + uy, 6 * ux - ux / 3, 18 * uy - uy);
    b.TextOut(4 * ux, 18 * uy + 2, "L");
  }
}

}  // namespace vorn
