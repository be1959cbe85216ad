// The section pictures on the recording canvas: units, base points and the
// label anchors for given box sizes, the red label and mark under the mouse.
#include "openings/formula/section_pictures.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/gfx/recording_canvas.h"

namespace vorn {
namespace {

namespace gfx = platform::gfx;

// The colour a label text was written in; clNone when it was not written.
gfx::TColor LabelColour(const gfx::TRecordingCanvas& c, const std::string& text) {
  gfx::TColor colour = gfx::clNone;
  for (const gfx::TCanvasCall& call : c.CallsNamed("TextOut"))
    if (call.Text == text) colour = call.Font.Color;
  return colour;
}

// The pen colours of the lines drawn to the point (x, y).
int LinesTo(const gfx::TRecordingCanvas& c, int x, int y, gfx::TColor colour) {
  int n = 0;
  for (const gfx::TCanvasCall& call : c.Calls) {
    if (call.Pen.Color != colour) continue;
    if (call.Name == "LineTo" && call.Args == std::vector<int>{x, y}) ++n;
    if (call.Name == "Polyline")
      for (std::size_t i = 0; i + 1 < call.Args.size(); i += 2)
        if (call.Args[i] == x && call.Args[i + 1] == y) ++n;
  }
  return n;
}

struct AnchorCase {
  int slot, x, y;
  const char* why;
};

TEST(SectionPictures, StairUnitsBasePointsAndAnchors) {
  TSectionPictureState s;
  gfx::TRecordingCanvas main, rail;
  // Main box 280 × 300: u = round(260 / 13) = 20, base (270, 150 + 60).
  // Handrail box 70 × 200: v = 10, base (70 − 30, 30 + 100).
  DrawSectionOutlines(s, main, 280, 300, &rail, 70, 200, true);
  EXPECT_EQ(s.PicUnit, 20);
  EXPECT_EQ(s.PicBaseX, 270);
  EXPECT_EQ(s.PicBaseY, 210);
  EXPECT_EQ(s.RailUnit, 10);
  EXPECT_EQ(s.RailBaseX, 40);
  EXPECT_EQ(s.RailBaseY, 130);
  EXPECT_EQ(s.SlotCount(), 20);
  const AnchorCase cases[] = {
      {0, 270 - 70 + 7, 210 - 10 + 7, "①"},
      {1, 270 - 60 + 7, 210 - 56 + 7, "② (2.8 units)"},
      {5, 270 - 220 + 7, 210 - 56 + 7, "⑦"},
      {9, 270 - 120 + 7, 210 - 54 + 7, "A"},
      {12, 270 - 180 + 7, 210 - 74 + 7, "D"},
      {13, 40 - 25 + 7, 130 - 20 + 7, "handrail ①"},
      {15, 40 + 8 + 7, 130 - 20 + 7, "handrail ② (left of the base: x negative)"},
      {19, 40 + 10 + 7, 130 - 3 + 7, "handrail B"},
  };
  for (const AnchorCase& c : cases) {
    EXPECT_EQ(s.AnchorX(c.slot), c.x) << c.why;
    EXPECT_EQ(s.AnchorY(c.slot), c.y) << c.why;
  }
  // The outline: the landing's corner (12, 4) and the wall up to pixel row 10, in green.
  EXPECT_GE(LinesTo(main, 270 - 240, 210 - 80, gfx::clGreen), 1);
  EXPECT_GE(LinesTo(main, 270 - 240, 10, gfx::clGreen), 1);
  // The handrail upstand: one unit wide and six high, left of its base point.
  const auto rects = rail.CallsNamed("Rectangle");
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].Args, (std::vector<int>{30, 70, 40, 130}));
}

TEST(SectionPictures, ParapetUnitsAnchorsAndItsSlotCount) {
  TSectionPictureState s;
  gfx::TRecordingCanvas stair, main;
  DrawSectionOutlines(s, stair, 280, 300, nullptr, 0, 0, true);
  const int stairSlot11X = s.AnchorX(11);
  // Box 300 × 380: u = round(300 / 6) = 50, base (100 + 150, 150 + 190).
  DrawSectionOutlines(s, main, 300, 380, nullptr, 0, 0, false);
  EXPECT_EQ(s.PicUnit, 50);
  EXPECT_EQ(s.PicBaseX, 250);
  EXPECT_EQ(s.PicBaseY, 340);
  EXPECT_EQ(s.SlotCount(), 1);
  const AnchorCase cases[] = {
      {0, 250 - 175, 340 - 100 + 7, "①"},
      {1, 250 - 75 + 14, 340 - 100 + 7, "②"},
      {8, 250 - 38, 340 - 300 - 20, "C: 0.75 × 50 = 37.5 rounds to the even 38"},
      {9, 250 + 50, 340 - 290, "D: right of the tip"},
      {6, 250 - 108, 340 + 15, "A: 2.15 × 50 = 107.5 rounds to 108, below the base"},
  };
  for (const AnchorCase& c : cases) {
    EXPECT_EQ(s.AnchorX(c.slot), c.x) << c.why;
    EXPECT_EQ(s.AnchorY(c.slot), c.y) << c.why;
  }
  EXPECT_EQ(s.AnchorX(11), stairSlot11X) << "slots the parapet does not use keep their values";
  EXPECT_EQ(LabelColour(main, "アゴなしの場合、AとBのみ入力"), gfx::clBlack);
  // The handrail test finds nothing on a parapet, wherever the mouse is.
  EXPECT_FALSE(HandrailPictureMouseMove(s, s.AnchorX(13), s.AnchorY(13)));
}

TEST(SectionPictures, TheLabelUnderTheMouseTurnsRedAndStaysRed) {
  TSectionPictureState s;
  gfx::TRecordingCanvas c;
  DrawSectionOutlines(s, c, 280, 300, nullptr, 0, 0, true);
  EXPECT_EQ(LabelColour(c, "②"), gfx::clBlack);
  // Onto ②: it is hot, its label and zigzag are drawn red.
  ASSERT_TRUE(MainPictureMouseMove(s, s.AnchorX(1) + 3, s.AnchorY(1) - 5));
  EXPECT_EQ(s.HotLabel, 2);
  c.Clear();
  DrawSectionLabels(s, c, nullptr, true);
  EXPECT_EQ(LabelColour(c, "②"), gfx::clRed);
  const int zigzagX = 270 - 80 - 4, zigzagY = 210 - 40 + 4;  // (4, 2) inside the step
  EXPECT_EQ(LinesTo(c, zigzagX, zigzagY, gfx::clRed), 1);
  EXPECT_EQ(LabelColour(c, "③"), gfx::clBlack);
  // Moving on within ② or away from every label changes nothing.
  EXPECT_FALSE(MainPictureMouseMove(s, s.AnchorX(1), s.AnchorY(1)));
  EXPECT_FALSE(MainPictureMouseMove(s, 0, 0));
  EXPECT_EQ(s.HotLabel, 2);
  // Onto ③: ② black again.
  ASSERT_TRUE(MainPictureMouseMove(s, s.AnchorX(2), s.AnchorY(2)));
  EXPECT_EQ(s.HotLabel, 3);
  c.Clear();
  DrawSectionLabels(s, c, nullptr, true);
  EXPECT_EQ(LabelColour(c, "②"), gfx::clBlack);
  EXPECT_EQ(LabelColour(c, "③"), gfx::clRed);
  EXPECT_EQ(LinesTo(c, zigzagX, zigzagY, gfx::clRed), 0);
  // Ten pixels away is no hit, nine is.
  s.ResetHover();
  EXPECT_EQ(s.HotLabel, kNoLabel);
  EXPECT_FALSE(MainPictureMouseMove(s, s.AnchorX(12) + 10, s.AnchorY(12)));
  EXPECT_TRUE(MainPictureMouseMove(s, s.AnchorX(12) + 9, s.AnchorY(12)));
}

TEST(SectionPictures, ParapetLabelsTwoAndThreeShareOneRedMark) {
  TSectionPictureState s;
  gfx::TRecordingCanvas c;
  DrawSectionOutlines(s, c, 300, 380, nullptr, 0, 0, false);
  const int innerX = 250 - 75 - 4, baseY = 340;  // the inner-face line ends at the base
  for (int hot : {2, 3}) {
    s.HotLabel = hot;
    c.Clear();
    DrawSectionLabels(s, c, nullptr, false);
    EXPECT_GE(LinesTo(c, innerX, baseY, gfx::clRed), 1) << hot;
    EXPECT_EQ(LabelColour(c, hot == 2 ? "②" : "③"), gfx::clRed);
    EXPECT_EQ(LabelColour(c, hot == 2 ? "③" : "②"), gfx::clBlack);
  }
  s.HotLabel = 1;
  c.Clear();
  DrawSectionLabels(s, c, nullptr, false);
  EXPECT_EQ(LinesTo(c, innerX, baseY, gfx::clRed), 0);
}

}  // namespace
}  // namespace vorn
