// The legend sketch of the thickening's faces: every letter of its
// dimensions lies inside the box, whatever faces are thickened.

#include <gtest/gtest.h>

#include <string>

#include "composite/window/views/mashi_sketch.h"
#include "platform/gfx/recording_canvas.h"

namespace vorn {
namespace {

namespace gfx = platform::gfx;

TEST(MashiSketch, EveryLetterStaysInsideTheBox) {
  struct Faces {
    std::int32_t count, first, second;
  };
  const Faces faces[] = {{0, 9999, 9999},           {1, kFaceTop, 9999},         {1, kFaceBottom, 9999},
                         {1, kFaceLeft, 9999},      {1, kFaceRight, 9999},       {2, kFaceLeft, kFaceBottom},
                         {2, kFaceBottom, kFaceRight}, {2, kFaceTop, kFaceLeft}};
  // The box is a fifth of the specification panel: about 110 pixels high
  // on a usual screen, less on a small one.
  for (const int height : {60, 110, 140}) {
    for (const Faces& f : faces) {
      TMashiconRec w{};
      w.FaceCount = f.count;
      w.FaceCodes[0] = f.first;
      w.FaceCodes[1] = f.second;
      gfx::TRecordingCanvas c;
      DrawMashiSketch(c, 200, height, w);
      const auto texts = c.CallsNamed("TextOut");
      ASSERT_GE(texts.size(), 3u);
      for (const gfx::TCanvasCall& t : texts) {
        SCOPED_TRACE(t.Text + " faces " + std::to_string(f.count) + "/" + std::to_string(f.first) + "/" +
                     std::to_string(f.second) + " height " + std::to_string(height));
        EXPECT_GE(t.Args[1], 0);
        EXPECT_LE(t.Args[1] + c.TextHeight(t.Text), height);
      }
    }
  }
}

}  // namespace
}  // namespace vorn
