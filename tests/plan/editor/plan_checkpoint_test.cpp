// A kept paint's checkpoint holds the canvas's state itself: saved over one
// that held another state (face names empty, short and past what a string
// holds in itself), and loaded over a third, it gives back the pen, the
// brush, every field of the font and the pen position as they were.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "paint_state.h"
#include "plan/editor/plan_item_canvas.h"
#include "plan/editor/plan_paint_log.h"
#include "plan/model/fsz_model.h"
#include "platform/gfx/bitmap.h"

namespace vorn::test {
namespace {

namespace gfx = platform::gfx;

void RandomCanvasState(gfx::TCanvas& c, std::mt19937& random) {
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  static const char* kFaces[] = {"", "ＭＳ ゴシック", "ＭＳ Ｐゴシック", "Arial", "A-FACE-NAME-LONGER-THAN-A-STRING-HOLDS"};
  c.Pen.Color = static_cast<gfx::TColor>(random() & 0xFFFFFF);
  c.Pen.Width = pick(4);
  c.Pen.Style = static_cast<gfx::TPenStyle>(pick(3));
  c.Pen.Mode = static_cast<gfx::TPenMode>(pick(3));
  c.Brush.Color = static_cast<gfx::TColor>(random() & 0xFFFFFF);
  c.Brush.Style = static_cast<gfx::TBrushStyle>(pick(8));
  c.Font.Name = kFaces[pick(5)];
  c.Font.Color = static_cast<gfx::TColor>(random() & 0xFFFFFF);
  c.Font.Style = static_cast<unsigned>(pick(16));
  c.Font.Height = -pick(30);
  c.Font.Escapement = pick(3600);
  c.Font.Weight = 100 * pick(10);
  c.Font.PixelsPerInch = 72 + pick(600);
  c.Font.Pitch = static_cast<gfx::TFontPitch>(pick(3));
  c.MoveTo(pick(500) - 100, pick(500) - 100);
}

// Every field of the canvas state a checkpoint holds.
std::string HeldState(const gfx::TCanvas& c) {
  std::string s = CanvasState(c);
  for (int v : {static_cast<int>(c.Pen.Width), static_cast<int>(c.Pen.Style), static_cast<int>(c.Pen.Mode),
                static_cast<int>(c.Brush.Style), c.Font.PixelsPerInch, static_cast<int>(c.Font.Pitch)}) {
    Append(s, v);
  }
  return s;
}

TEST(PlanCheckpoint, ACheckpointSavedOverAnotherGivesTheCanvasStateBack) {
  std::mt19937 random(9091);
  auto m = NewFszModel();
  gfx::TBitmap image(40, 30);
  TPlanItemCanvas ic(image.Canvas());
  TPlanCheckpoint kept;
  int facesChanged = 0;
  for (int round = 0; round < 2000; ++round) {
    SCOPED_TRACE(round);
    RandomCanvasState(ic, random);
    const std::string before = ic.Font.Name;
    kept.Save(*m, ic);
    RandomCanvasState(ic, random);
    const std::string want = HeldState(ic);
    facesChanged += before != ic.Font.Name;
    kept.Save(*m, ic);
    RandomCanvasState(ic, random);
    kept.Load(*m, ic);
    ASSERT_EQ(HeldState(ic), want);
  }
  EXPECT_GT(facesChanged, 1000);
}

}  // namespace
}  // namespace vorn::test
