/*
 * Checks the arithmetic behind drawing without looking at a pixel: logical to device mapping and
 * back, font sizes and weights, and colour values. The mapping tests set mode, extents and origins
 * on a recording canvas and convert points; the font and colour tests need no canvas.
 */
#include <gtest/gtest.h>

#include "platform/gfx/recording_canvas.h"

namespace vorn::platform::gfx {
namespace {

TEST(CanvasMapping, TablePageWindowMapsOntoViewportWithMargin) {
  // A landscape table page: window 18600 x 13800, margin of 200 device units at the left.
  TRecordingCanvas c(600);
  c.SetMapMode(MM_ANISOTROPIC);
  c.SetWindowExt(18600, 13800);
  c.SetViewportOrg(200, 0);
  c.SetViewportExt(7006 - 200, 4951);
  EXPECT_EQ(c.LPtoDP(TPoint{0, 0}), (TPoint{200, 0}));
  EXPECT_EQ(c.LPtoDP(TPoint{18600, 13800}), (TPoint{7006, 4951}));
  // Half of 4951 is 2475.5, so this point shows that the mapping rounds to the nearest pixel
  // instead of cutting off.
  EXPECT_EQ(c.LPtoDP(TPoint{9300, 6900}), (TPoint{200 + 3403, 2476}));
  EXPECT_EQ(c.DPtoLP(TPoint{7006, 4951}), (TPoint{18600, 13800}));
  // The previous extents come back so a page can restore them.
  TSize old = c.SetWindowExt(1, 1);
  EXPECT_EQ(old, (TSize{18600, 13800}));
  c.SetMapMode(MM_TEXT);
  c.SetViewportOrg(0, 0);
  // The window extent is still 1 x 1 here, yet the point comes back unchanged: MM_TEXT ignores the
  // extents.
  EXPECT_EQ(c.LPtoDP(TPoint{18600, 13800}), (TPoint{18600, 13800}));
}

TEST(CanvasMapping, ZeroExtentIsIgnored) {
  TRecordingCanvas c;
  c.SetMapMode(MM_ANISOTROPIC);
  c.SetWindowExt(0, 100);
  // One zero rejects the whole pair, the valid 100 included, as the window extent is a divisor in
  // the mapping.
  EXPECT_EQ(c.WindowExt(), (TSize{1, 1}));
}

TEST(CanvasFont, SizeAndHeightFollowTheDevicePixelsPerInch) {
  // Height is -(size x ppi / 72), rounded: 10 at 96 ppi gives 13.33, so -13. Size must round as
  // well, since 13 x 72 / 96 is 9.75.
  struct Case {
    int ppi;
    int size;
    int height;
  } cases[] = {{96, 12, -16}, {96, 9, -12}, {96, 10, -13}, {600, 10, -83}, {600, 12, -100}};
  for (const Case& k : cases) {
    TFont f;
    f.PixelsPerInch = k.ppi;
    f.SetSize(k.size);
    EXPECT_EQ(f.Height, k.height) << k.ppi << " " << k.size;
    EXPECT_EQ(f.Size(), k.size) << k.ppi << " " << k.size;
  }
}

TEST(CanvasFont, LogFontGivesHeightEscapementWeightAndFace) {
  TLogFont lf;
  lf.lfHeight = 11;
  lf.lfEscapement = 900;
  lf.lfWeight = 700;
  lf.lfUnderline = 1;
  lf.lfFaceName = "ＭＳゴシック";
  TFont f;
  f.Assign(lf);
  EXPECT_EQ(f.Height, 11);
  EXPECT_EQ(f.Escapement, 900);
  EXPECT_EQ(f.Style, static_cast<unsigned>(fsBold | fsUnderline));
  EXPECT_EQ(f.Name, "ＭＳゴシック");
  lf.lfWeight = 0;
  f.Assign(lf);
  // A weight of 0 means unspecified and counts as normal, 400.
  EXPECT_EQ(f.EffectiveWeight(), 400);
  lf.lfWeight = 500;
  f.Assign(lf);
  EXPECT_EQ(f.EffectiveWeight(), 500);
}

TEST(CanvasColor, SystemColoursResolveAndPlainColoursStay) {
  // Red sits in the lowest byte, so RGB(1, 2, 3) reads 0x030201.
  EXPECT_EQ(ColorToRGB(RGB(1, 2, 3)), 0x030201);
  EXPECT_EQ(ColorToRGB(clBtnFace), RGB(240, 240, 240));
  EXPECT_EQ(ColorToRGB(clWindow), clWhite);
}

}  // namespace
}  // namespace vorn::platform::gfx
