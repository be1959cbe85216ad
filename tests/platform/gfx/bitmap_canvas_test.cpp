/*
 * Draws on small in-memory bitmaps and checks the pixels that come out, for lines, arcs, pies,
 * fills, text, scaled mapping and PNG output. A test sets pen, brush and font on the bitmap's
 * canvas, draws, then reads the result back through Pixel, PixelBytes or the InkBox helper. The
 * canvas keeps its tools, modes and current position between calls, so later steps of a test build
 * on what earlier ones set. Untouched pixels must be white, since InkBox tells drawing from
 * background by that alone.
 */
#include <gtest/gtest.h>

#include "platform/fs/files.h"
#include "platform/gfx/bitmap.h"
#include "support/temp_folder.h"

namespace vorn::platform::gfx {
namespace {

// The bounding box of every pixel that is not white; empty when none.
TRect InkBox(const TBitmap& b, TRect area) {
  // The box starts inside out, so the first inked pixel sets all four sides. Without ink it stays
  // that way: for an area from x 0 to 45 Left comes back as 45, and the arc tests read Left equal
  // to the area's right edge as empty.
  TRect box{area.Right, area.Bottom, area.Left, area.Top};
  for (int y = area.Top; y < area.Bottom; ++y)
    for (int x = area.Left; x < area.Right; ++x)
      if (b.Pixel(x, y) != clWhite) {
        box.Left = std::min(box.Left, x);
        box.Top = std::min(box.Top, y);
        // The + 1 makes Right and Bottom exclusive, as in Rect: ink in columns 10 to 19 gives Left
        // 10 and Right 20.
        box.Right = std::max(box.Right, x + 1);
        box.Bottom = std::max(box.Bottom, y + 1);
      }
  return box;
}

TRect All(const TBitmap& b) { return Rect(0, 0, b.Width(), b.Height()); }

TEST(BitmapCanvas, RubberLineDrawnTwiceInXorRestoresTheImageByteForByte) {
  TBitmap b(200, 150);
  TCanvas& c = b.Canvas();
  c.Brush.Color = RGB(184, 219, 233);
  c.FillRect(Rect(0, 0, 200, 150));
  c.Pen.Color = clBlack;
  c.MoveTo(0, 75);
  c.LineTo(200, 75);
  c.TextOut(10, 10, "通り芯");
  std::string before = b.PixelBytes();

  // Each of these modes undoes itself: under pmNotXor the second pass gives not (not (d xor p) xor
  // p), which is d again.
  struct Case {
    TPenMode mode;
    TPenStyle style;
    TColor color;
  } cases[] = {{pmXor, psDot, clWhite}, {pmXor, psSolid, clYellow}, {pmNot, psDot, clBlack},
               {pmNotXor, psSolid, clGreen}};
  for (const Case& k : cases) {
    c.Pen.Mode = k.mode;
    c.Pen.Style = k.style;
    c.Pen.Color = k.color;
    c.MoveTo(5, 140);
    c.LineTo(190, 7);
    EXPECT_NE(b.PixelBytes(), before) << k.mode;
    // LineTo left the current position at (190, 7), so without this MoveTo the second pass would
    // not retrace the line. The check before it rules out a pen that draws nothing, which would
    // also leave the bytes equal.
    c.MoveTo(5, 140);
    c.LineTo(190, 7);
    EXPECT_EQ(b.PixelBytes(), before) << k.mode;
  }
  // A dotted band rectangle with a solid brush in XOR mode also goes away.
  c.Pen.Mode = pmXor;
  c.Pen.Style = psDot;
  c.Brush.Style = bsSolid;
  // The box crosses the line at y 75, so its fill must go through XOR too: a plain copy of the
  // brush would wipe that stretch and the last check would fail.
  c.Rectangle(20, 20, 120, 90);
  EXPECT_NE(b.PixelBytes(), before);
  c.Rectangle(20, 20, 120, 90);
  EXPECT_EQ(b.PixelBytes(), before);
}

TEST(BitmapCanvas, ArcRunsCounterClockwiseFromTheFirstRadialToTheSecond) {
  // Start radial to the right, end radial straight up: only the upper right quarter.
  TBitmap b(101, 101);
  TCanvas& c = b.Canvas();
  c.Arc(0, 0, 101, 101, 100, 50, 50, 0);
  TRect upperRight = InkBox(b, Rect(51, 0, 101, 50));
  EXPECT_LT(upperRight.Left, upperRight.Right);
  // The strip ends at x 45, short of the centre, so the arc's end near x 50 cannot count as ink in
  // the left half.
  EXPECT_EQ(InkBox(b, Rect(0, 0, 45, 101)).Left, 45) << "left half must stay empty";
  EXPECT_EQ(InkBox(b, Rect(0, 56, 101, 101)).Left, 101) << "lower half must stay empty";

  // The same radials the other way round cover the other three quarters.
  TBitmap d(101, 101);
  d.Canvas().Arc(0, 0, 101, 101, 50, 0, 100, 50);
  EXPECT_LT(InkBox(d, Rect(0, 0, 40, 101)).Left, 40);
  EXPECT_LT(InkBox(d, Rect(0, 60, 101, 101)).Left, 101);
  EXPECT_EQ(InkBox(d, Rect(60, 0, 101, 40)).Left, 101) << "upper right quarter must stay empty";

  // Equal radials draw the whole ellipse.
  TBitmap e(101, 101);
  e.Canvas().Arc(0, 0, 101, 101, 100, 50, 100, 50);
  EXPECT_EQ(InkBox(e, All(e)), Rect(0, 0, 101, 101));
}

TEST(BitmapCanvas, PieFillsTheCounterClockwiseSector) {
  TBitmap b(101, 101);
  TCanvas& c = b.Canvas();
  c.Brush.Color = clRed;
  c.Pen.Color = clRed;
  c.Pie(0, 0, 101, 101, 50, 0, 0, 50);  // from straight up to the left: the upper left quarter
  // About 28 pixels from the centre of an ellipse with radius 50, so this hits the fill and not
  // the outline.
  EXPECT_EQ(b.Pixel(30, 30), clRed);
  EXPECT_EQ(b.Pixel(70, 30), clWhite);
  EXPECT_EQ(b.Pixel(30, 70), clWhite);
}

// Coinciding radials close the pie: a 4 x 4 bar dot covers what the ellipse
// of its box covers, the middle of every side included.
TEST(BitmapCanvas, APieWithCoincidingRadialsFillsAsItsEllipse) {
  TBitmap pie(12, 12), ellipse(12, 12);
  for (TCanvas* c : {&pie.Canvas(), &ellipse.Canvas()}) c->Brush.Color = c->Pen.Color = clNavy;
  pie.Canvas().Pie(2, 2, 6, 6, 6, 4, 6, 4);
  ellipse.Canvas().Ellipse(2, 2, 6, 6);
  EXPECT_EQ(pie.PixelBytes(), ellipse.PixelBytes());
  EXPECT_EQ(InkBox(pie, All(pie)), Rect(2, 2, 6, 6));
  // The box spans pixels 2 to 5, so rows 3 and 4 run through the middle of its left and right
  // sides. Corners such as (2, 2) are not checked, as an ellipse may round them off.
  for (int y = 3; y <= 4; ++y)
    for (int x = 2; x <= 5; ++x) EXPECT_EQ(pie.Pixel(x, y), clNavy) << x << "," << y;
  for (int x = 3; x <= 4; ++x) EXPECT_EQ(pie.Pixel(x, 2), clNavy) << x;
}

TEST(BitmapCanvas, RectangleLeavesOutItsRightAndBottomEdge) {
  TBitmap b(40, 40);
  TCanvas& c = b.Canvas();
  c.Brush.Color = clYellow;
  c.Rectangle(10, 10, 20, 20);
  EXPECT_EQ(InkBox(b, All(b)), Rect(10, 10, 20, 20));
  EXPECT_EQ(b.Pixel(10, 10), clBlack);
  // Pixel 19 is the last one drawn for an edge given as 20.
  EXPECT_EQ(b.Pixel(19, 19), clBlack);
  EXPECT_EQ(b.Pixel(15, 15), clYellow);
  c.Brush.Color = clBlue;
  c.FillRect(Rect(30, 30, 35, 32));
  EXPECT_EQ(InkBox(b, Rect(25, 25, 40, 40)), Rect(30, 30, 35, 32));
}

TEST(BitmapCanvas, DottedPenSetsEveryOtherPixelAndLeavesOutTheEndPoint) {
  TBitmap b(20, 10);
  TCanvas& c = b.Canvas();
  c.Pen.Style = psDot;
  c.MoveTo(0, 5);
  c.LineTo(10, 5);
  // Expects black at 0, 2, 4, 6 and 8. Pixel 10 would be next in the pattern but is the end point,
  // so it stays white.
  for (int x = 0; x <= 10; ++x) EXPECT_EQ(b.Pixel(x, 5), x % 2 == 0 && x < 10 ? clBlack : clWhite) << x;
  // Joined lines in XOR touch their shared corner once, so the corner shows.
  c.Pen.Mode = pmXor;
  c.Pen.Color = clWhite;
  c.Pen.Style = psSolid;
  c.MoveTo(12, 1);
  c.LineTo(18, 1);
  // The first line stops before (18, 1) and this one starts on it, so white xor white turns it
  // black once. If both drew it, the second pass would turn it white again.
  c.LineTo(18, 7);
  EXPECT_EQ(b.Pixel(18, 1), clBlack);
}

TEST(BitmapCanvas, FloodFillStopsAtTheBorderColour) {
  TBitmap b(60, 60);
  TCanvas& c = b.Canvas();
  c.Pen.Color = clBlue;
  c.Brush.Style = bsClear;
  c.Rectangle(10, 10, 40, 40);
  c.Brush.Style = bsSolid;
  c.Brush.Color = RGB(184, 219, 233);
  EXPECT_TRUE(c.FloodFill(20, 20, clBlue, fsBorder));
  EXPECT_EQ(b.Pixel(11, 11), RGB(184, 219, 233));
  // The outline lies on 10 and 39, so 11 and 38 are the first and last pixels inside it.
  EXPECT_EQ(b.Pixel(38, 38), RGB(184, 219, 233));
  EXPECT_EQ(b.Pixel(10, 10), clBlue);
  EXPECT_EQ(b.Pixel(5, 5), clWhite);
  EXPECT_EQ(b.Pixel(45, 20), clWhite);
  // Surface fill replaces the colour it starts on, and nothing else.
  c.Brush.Color = clRed;
  EXPECT_TRUE(c.FloodFill(5, 5, clWhite, fsSurface));
  EXPECT_EQ(b.Pixel(5, 5), clRed);
  EXPECT_EQ(b.Pixel(20, 20), RGB(184, 219, 233));
  // The start point lies outside the 60 pixel wide bitmap, so there is nothing to fill and the
  // call reports false.
  EXPECT_FALSE(c.FloodFill(500, 5, clWhite, fsSurface));
}

TEST(BitmapCanvas, JapaneseTextIsDrawnAndMeasuredInTheSubstituteFaces) {
  TBitmap b(300, 100);
  TCanvas& c = b.Canvas();
  c.Font.Name = "ＭＳ ゴシック";
  c.Font.Height = -20;
  // Fixed pitch: a half-width character is half a full-width one.
  EXPECT_EQ(c.TextWidth("通り芯"), 3 * c.TextWidth("通"));
  EXPECT_EQ(c.TextWidth("通"), 2 * c.TextWidth("A"));
  // A negative height gives the size of the character itself, so a full-width character is 20 wide
  // and "A" is 10.
  EXPECT_EQ(c.TextWidth("通"), 20);
  EXPECT_GE(c.TextHeight("通"), 20);
  c.Brush.Style = bsClear;
  c.TextOut(10, 10, "通り芯");
  TRect ink = InkBox(b, All(b));
  EXPECT_GE(ink.Left, 10);
  EXPECT_GE(ink.Top, 10);
  // Two characters take 40 pixels, so ink wider than that shows that the third one was drawn as
  // well.
  EXPECT_GT(ink.Width(), 40);
  EXPECT_LE(ink.Right, 10 + c.TextWidth("通り芯") + 1);
  // A solid brush fills the text cell.
  c.Brush.Style = bsSolid;
  c.Brush.Color = clYellow;
  c.TextOut(10, 60, "A");
  EXPECT_EQ(b.Pixel(10, 60), clYellow);
}

TEST(BitmapCanvas, EscapementTurnsTheTextCounterClockwise) {
  TBitmap b(200, 200);
  TCanvas& c = b.Canvas();
  c.Brush.Style = bsClear;
  c.Font.Height = -16;
  // Escapement counts tenths of a degree, so 900 is a quarter turn.
  c.Font.Escapement = 900;
  c.TextOut(100, 150, "通り芯通り芯");
  TRect ink = InkBox(b, All(b));
  EXPECT_GT(ink.Height(), 3 * ink.Width());
  EXPECT_LE(ink.Bottom, 151);  // reads upward from the reference point
  EXPECT_GE(ink.Left, 100);    // turned a quarter, the cell's height lies to the right of the point
}

TEST(BitmapCanvas, DrawTextPlacesASingleLineByEachOfTheNineAlignments) {
  const TRect box = Rect(20, 20, 220, 120);
  struct Case {
    unsigned format;
    int col;  // 0 left, 1 centre, 2 right
    int row;  // 0 top, 1 centre, 2 bottom
  } cases[] = {{DT_LEFT | DT_TOP, 0, 0},         {DT_CENTER | DT_TOP, 1, 0},      {DT_RIGHT | DT_TOP, 2, 0},
               {DT_LEFT | DT_VCENTER, 0, 1},     {DT_CENTER | DT_VCENTER, 1, 1},  {DT_RIGHT | DT_VCENTER, 2, 1},
               {DT_LEFT | DT_BOTTOM, 0, 2},      {DT_CENTER | DT_BOTTOM, 1, 2},   {DT_RIGHT | DT_BOTTOM, 2, 2}};
  for (const Case& k : cases) {
    TBitmap b(240, 140);
    TCanvas& c = b.Canvas();
    c.Brush.Style = bsClear;
    c.Font.Height = -20;
    // DT_VCENTER and DT_BOTTOM take effect only together with DT_SINGLELINE.
    c.DrawText("合計", box, k.format | DT_SINGLELINE);
    TRect ink = InkBox(b, All(b));
    int cx = (ink.Left + ink.Right) / 2;
    int cy = (ink.Top + ink.Bottom) / 2;
    // Two characters of 20 pixels make a text about 40 wide and 20 high, so its centre lies 20 in
    // from a side and 10 from the top or bottom: x 40, 120 or 200 and y 30, 70 or 110. The
    // tolerance of 5 allows for the blank rim around the glyphs.
    int wantX[] = {box.Left + 20, (box.Left + box.Right) / 2, box.Right - 20};
    int wantY[] = {box.Top + 10, (box.Top + box.Bottom) / 2, box.Bottom - 10};
    EXPECT_NEAR(cx, wantX[k.col], 5) << "format " << k.format;
    EXPECT_NEAR(cy, wantY[k.row], 5) << "format " << k.format;
  }
}

TEST(BitmapCanvas, DrawTextBreaksLinesAtCarriageReturns) {
  TBitmap b(240, 140);
  TCanvas& c = b.Canvas();
  c.Brush.Style = bsClear;
  c.Font.Height = -20;
  int h = c.DrawText("レベル１\r印刷中", Rect(0, 0, 240, 140), DT_LEFT | DT_TOP);
  EXPECT_EQ(h, 2 * c.TextHeight("印"));
  TRect ink = InkBox(b, All(b));
  EXPECT_GT(ink.Height(), 30);
  // The longer line has four characters, about 80 pixels; all seven on one line would take about
  // 140.
  EXPECT_LT(ink.Width(), 90);
}

TEST(BitmapCanvas, AnisotropicMappingScalesShapesAndTextExtents) {
  TBitmap b(200, 100);
  TCanvas& c = b.Canvas();
  c.SetMapMode(MM_ANISOTROPIC);
  c.SetWindowExt(2000, 1000);
  c.SetViewportExt(200, 100);
  c.Brush.Color = clRed;
  c.FillRect(Rect(100, 100, 300, 300));
  EXPECT_EQ(InkBox(b, All(b)), Rect(10, 10, 30, 30));
  c.Font.Name = "ＭＳ ゴシック";
  c.Font.Height = -200;  // 20 device pixels
  // Extents come back in logical units: 20 device pixels times the scale of 10.
  EXPECT_EQ(c.TextWidth("通"), 200);
}

TEST(BitmapCanvas, SavesAPng) {
  vorn::test::TempFolder dir;
  TBitmap b(20, 10);
  b.Canvas().Rectangle(0, 0, 20, 10);
  ASSERT_TRUE(b.SaveToPng(dir / "a.png"));
  // A PNG file starts with one non-text byte before the letters, hence the offset of 1.
  EXPECT_EQ(vorn::test::ReadBytes(dir / "a.png").substr(1, 3), "PNG");
}

}  // namespace
}  // namespace vorn::platform::gfx
