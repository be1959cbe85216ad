/*
 * Checks a canvas that draws nothing visible but records each call, so other tests can compare
 * drawing as text. Calls go in through the canvas methods and come back either as one log string
 * or as records picked by name. Pen and font are state set beforehand, so a test sets them before
 * the call that should carry them.
 */
#include "platform/gfx/recording_canvas.h"

#include <gtest/gtest.h>

namespace vorn::platform::gfx {
namespace {

TEST(RecordingCanvas, LogsEveryCallWithItsArgumentsInOrder) {
  TRecordingCanvas c;
  c.Pen.Color = clRed;
  c.Pen.Mode = pmXor;
  c.MoveTo(1, 2);
  c.LineTo(3, 4);
  c.Polyline({{0, 0}, {5, 6}, {7, 8}});
  c.Polygon({{1, 1}, {2, 2}, {3, 1}});
  c.Rectangle(10, 20, 30, 40);
  c.FillRect(Rect(1, 2, 3, 4));
  c.FrameRect(Rect(5, 6, 7, 8));
  c.Ellipse(0, 0, 9, 9);
  c.Arc(0, 0, 10, 10, 10, 5, 5, 0);
  c.Pie(0, 0, 10, 10, 10, 5, 5, 0);
  c.Chord(0, 0, 10, 10, 10, 5, 5, 0);
  c.Font.Escapement = 900;
  c.TextOut(5, 6, "通り芯");
  c.TextRect(Rect(0, 0, 50, 20), 2, 3, "Ａ");
  c.DrawText("B", Rect(0, 0, 50, 20), DT_SINGLELINE | DT_CENTER | DT_VCENTER);
  c.FloodFill(4, 4, clBlue, fsBorder);
  c.SetPixel(1, 1, clGreen);
  c.SetMapMode(MM_ANISOTROPIC);
  c.SetWindowExt(18600, 13800);
  c.SetViewportExt(4000, 3000);
  c.SetViewportOrg(200, 0);
  c.SetWindowOrg(0, 0);
  // Flags and colours are logged as plain decimals: DT_SINGLELINE 32 + DT_VCENTER 4 + DT_CENTER 1
  // gives 37, and clBlue 0xFF0000 gives 16711680.
  EXPECT_EQ(c.Log(),
            "MoveTo(1,2)\nLineTo(3,4)\nPolyline(0,0,5,6,7,8)\nPolygon(1,1,2,2,3,1)\n"
            "Rectangle(10,20,30,40)\nFillRect(1,2,3,4)\nFrameRect(5,6,7,8)\nEllipse(0,0,9,9)\n"
            "Arc(0,0,10,10,10,5,5,0)\nPie(0,0,10,10,10,5,5,0)\nChord(0,0,10,10,10,5,5,0)\n"
            "TextOut(5,6,\"通り芯\")\nTextRect(0,0,50,20,2,3,\"Ａ\")\nDrawText(0,0,50,20,37,\"B\")\n"
            "FloodFill(4,4,16711680,1)\nSetPixel(1,1,32768)\nSetMapMode(8)\nSetWindowExt(18600,13800)\n"
            "SetViewportExt(4000,3000)\nSetViewportOrg(200,0)\nSetWindowOrg(0,0)\n");
  // Each call keeps the pen, brush and font it was drawn with.
  auto lines = c.CallsNamed("LineTo");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].Pen.Color, clRed);
  EXPECT_EQ(lines[0].Pen.Mode, pmXor);
  EXPECT_EQ(c.CallsNamed("TextOut")[0].Font.Escapement, 900);
  // LineTo left the pen here; the shapes and text drawn after it must not move it.
  EXPECT_EQ(c.PenPos(), (TPoint{3, 4}));
  // Window to viewport: x = 18600 * 4000 / 18600 + 200 = 4200, y = 13800 * 3000 / 13800 + 0 =
  // 3000.
  EXPECT_EQ(c.LPtoDP(TPoint{18600, 13800}), (TPoint{4200, 3000}));
}

TEST(RecordingCanvas, MeasuresTextAsAFixedPitchFace) {
  TRecordingCanvas c;
  c.Font.Height = -20;
  // A half-width character is half the height wide: 2 * 10 = 20. The full-width ones below take 20
  // each.
  EXPECT_EQ(c.TextExtent("AB"), (TSize{20, 20}));
  EXPECT_EQ(c.TextExtent("通り"), (TSize{40, 20}));
  EXPECT_EQ(c.TextHeight(""), 20);
  // Queries are logged but left out of the drawing log unless asked for.
  EXPECT_EQ(c.Log(), "");
  EXPECT_NE(c.Log(true).find("TextExtent(\"AB\")"), std::string::npos);
}

TEST(RecordingCanvas, FontMadeForTheScreenKeepsItsPointSizeOnAPrinterCanvas) {
  TRecordingCanvas printerCanvas(600);
  TFont screen;  // 96 pixels per inch
  screen.SetSize(12);
  printerCanvas.Font = screen;
  printerCanvas.TextOut(0, 0, "A");
  // 12 points at 600 pixels per inch is 12 * 600 / 72 = 100, negative for character height; the
  // screen's own -16 would shrink to about 2 points.
  EXPECT_EQ(printerCanvas.CallsNamed("TextOut")[0].Font.Height, -100);
  EXPECT_EQ(printerCanvas.Font.Size(), 12);
}

}  // namespace
}  // namespace vorn::platform::gfx
