#include "app/fit_font_size.h"

#include <gtest/gtest.h>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/recording_canvas.h"

namespace vorn {
namespace {

using platform::gfx::TBitmap;
using platform::gfx::TCanvas;
using platform::gfx::TRecordingCanvas;

// On the recording canvas a text is |Height| high and |Height| / 2 wide per byte;
// at 96 pixels per inch size s has height round(s * 4 / 3).
TEST(FitFontSize, OneLineEndsOneBelowTheLargestSizeThatFitsTheLargerHalfOfTheBox) {
  struct Case {
    int height;  // box height; the text gets the larger half
    int startSize;
    int expected;
  } cases[] = {
      {41, 9, 15},   // room 21: size 16 (21) fits, 17 (23) does not
      {41, 30, 15},  // the same from above
      {40, 9, 14},   // room 20: size 15 (20) fits, 16 (21) does not
      {40, 15, 14},
      {40, 16, 14},
  };
  for (const Case& k : cases) {
    TRecordingCanvas c;
    c.Font.SetSize(k.startSize);
    EXPECT_EQ(FitFontSize(c, 0, 100, 2000, 100 + k.height, "通り芯"), k.expected)
        << "height " << k.height << " from " << k.startSize;
    EXPECT_EQ(c.Font.Size(), k.expected);
  }
}

TEST(FitFontSize, OnlyTheTextAfterTheLastCarriageReturnIsMeasured) {
  TRecordingCanvas c;
  c.Font.SetSize(9);
  // "短" is as wide as high: the width 30 limits it to height 29 (size 22).
  EXPECT_EQ(FitFontSize(c, 10, 0, 40, 200, "とても長い一行目です\r短"), 21);
  for (const auto& call : c.CallsNamed("TextExtent")) EXPECT_EQ(call.Text, "短");
}

TEST(FitFontSize, EmptyMeasuredTextLeavesTheSize) {
  for (const char* text : {"", "梁\r"}) {
    TRecordingCanvas c;
    c.Font.SetSize(11);
    EXPECT_EQ(FitFontSize(c, 0, 0, 100, 40, text), 11) << text;
    EXPECT_EQ(c.Font.Size(), 11);
  }
}

TEST(FitFontSize, TextThatFitsNowhereGetsTheSmallestSize) {
  TRecordingCanvas c;
  c.Font.SetSize(10);
  EXPECT_EQ(FitFontSize(c, 0, 0, 1, 40, "通り芯"), 1);
  EXPECT_EQ(c.Font.Size(), 1);
}

TEST(FitFontSize, RealFaceOnAPrinterLikeCanvasFitsWithOneSizeToSpare) {
  TBitmap b(10, 10);
  TCanvas& c = b.Canvas();
  c.Font.Name = "ＭＳ ゴシック";
  c.Font.SetSize(9);
  const int left = 0, top = 0, right = 400, bottom = 120;
  int size = FitFontSize(c, left, top, right, bottom, "計\r部位別総集計表");
  auto fitsAt = [&](int s) {
    c.Font.SetSize(s);
    auto e = c.TextExtent("部位別総集計表");
    return e.cx <= right - left && e.cy <= (bottom - top) - (bottom - top) / 2;
  };
  EXPECT_TRUE(fitsAt(size + 1));
  EXPECT_FALSE(fitsAt(size + 2));
}

}  // namespace
}  // namespace vorn
