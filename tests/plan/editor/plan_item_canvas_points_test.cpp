#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "plan/editor/plan_item_canvas.h"
#include "platform/gfx/recording_canvas.h"

namespace vorn {
namespace {

namespace gfx = platform::gfx;

// A recording canvas that also keeps the box each polyline was handed with.
class TBoxRecordingCanvas : public gfx::TRecordingCanvas {
 public:
  std::vector<gfx::TRect> Boxes;
  void PolylineInBox(const std::vector<gfx::TPoint>& points, const gfx::TRect& box) override {
    Boxes.push_back(box);
    gfx::TRecordingCanvas::PolylineInBox(points, box);
  }
};

// The points of a polyline or polygon as the item canvas handled them one
// point at a time: the fingerprint words two to a step, the box widened by
// each point, the shifted copy, and what the target was handed.
struct TFormerPointsCall {
  static constexpr std::uint64_t kStart = 1469598103934665603ull;
  static constexpr std::uint64_t kPrime = 1099511628211ull;
  static constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15ull;

  static void MixWord(std::uint64_t& h, std::uint64_t v) {
    h = (h ^ v) * kPrime;
    h ^= h >> 29;
  }
  static void MixWords(std::uint64_t& h, std::uint64_t a, std::uint64_t b) {
    h = ((h ^ a) * kPrime) ^ (b * kOdd);
    h ^= h >> 29;
  }
  static std::uint64_t Word(int a, int b) {
    return static_cast<std::uint32_t>(a) | static_cast<std::uint64_t>(static_cast<std::uint32_t>(b)) << 32;
  }
  static std::uint64_t StateWord(const gfx::TPen& pen, const gfx::TBrush& brush) {
    std::uint64_t h = kStart;
    MixWord(h, Word(static_cast<int>(pen.Color), pen.Width));
    MixWord(h, Word(static_cast<int>(pen.Style), static_cast<int>(pen.Mode)));
    MixWord(h, Word(static_cast<int>(brush.Color), static_cast<int>(brush.Style)));
    return h;
  }

  // One call on an element whose fingerprint so far is `print` and box `box`
  // (`drew` while it has one); a served call goes to `target`.
  static void Run(int code, const std::vector<gfx::TPoint>& points, const gfx::TPen& pen, const gfx::TBrush& brush,
                  gfx::TPoint shift, TBoxRecordingCanvas* target, std::uint64_t& print, gfx::TRect& box, bool& drew) {
    MixWords(print, Word(code, 1), static_cast<std::uint32_t>(static_cast<int>(points.size())));
    MixWord(print, StateWord(pen, brush));
    gfx::TRect pointsBox;
    if (!points.empty()) {
      int left = points[0].X, right = left, top = points[0].Y, bottom = top;
      std::size_t i = 0;
      for (; i + 1 < points.size(); i += 2) {
        MixWords(print, Word(points[i].X, points[i].Y), Word(points[i + 1].X, points[i + 1].Y));
      }
      if (i < points.size()) MixWord(print, Word(points[i].X, points[i].Y));
      for (const gfx::TPoint& p : points) {
        left = std::min(left, p.X);
        right = std::max(right, p.X);
        top = std::min(top, p.Y);
        bottom = std::max(bottom, p.Y);
      }
      pointsBox = gfx::TRect{left, top, right, bottom};
      const int margin = std::max(pen.Width, 1) + 2;
      WidenRect(box, drew, gfx::TRect{left - margin, top - margin, right + margin + 1, bottom + margin + 1});
    }
    if (!target) return;
    std::vector<gfx::TPoint> shifted;
    for (const gfx::TPoint& p : points) shifted.push_back(gfx::TPoint{p.X - shift.X, p.Y - shift.Y});
    target->Pen = pen;
    target->Brush = brush;
    if (code == 3) target->Polygon(shifted);
    else if (shift == gfx::TPoint{} && !points.empty()) target->PolylineInBox(shifted, pointsBox);
    else target->Polyline(shifted);
  }
};

// Polylines and polygons of 0 to 40 points, with coordinates at the ends of
// the int range and on both sides of zero, the pen and brush changed between
// calls, served shifted, unshifted or not at all, several calls to an
// element: the fingerprint, box and every call handed on (with the box a
// polyline is handed with) are the former working's.
TEST(PlanItemCanvasPoints, PrintsBoxesAndServedCallsAreThoseOfThePointByPointWorking) {
  std::mt19937 random(4711);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  // Kept clear of the int ends by more than a pen's margin and a shift: the
  // box adds the margin to the points, the target takes them shifted.
  const int kFar = INT_MAX - 64;
  auto coord = [&] {
    switch (pick(0, 7)) {
      case 0: return kFar - pick(0, 3);
      case 1: return -kFar + pick(0, 3);
      case 2: return pick(-1000000000, 1000000000);
      case 3: return pick(-2, 2);
      default: return pick(-300, 1500);
    }
  };
  gfx::TRecordingCanvas measure;
  TBoxRecordingCanvas served, expected;
  TPlanItemCanvas ic(measure);
  gfx::TPen pen = ic.Pen;
  gfx::TBrush brush = ic.Brush;
  for (int element = 0; element < 4000; ++element) {
    SCOPED_TRACE(element);
    const int serve = pick(0, 2);
    const gfx::TPoint shift = serve == 2 ? gfx::TPoint{pick(-50, 50), pick(-50, 50)} : gfx::TPoint{};
    ic.Serve(serve == 0 ? nullptr : &served, shift);
    ic.StartItem();
    std::uint64_t print = TFormerPointsCall::kStart;
    gfx::TRect box;
    bool drew = false;
    for (int call = pick(1, 4); call > 0; --call) {
      switch (pick(0, 3)) {
        case 0: pen.Width = pick(0, 7); break;
        case 1: pen.Color = static_cast<gfx::TColor>(pick(0, 0xFFFFFF)); break;
        case 2: brush.Color = static_cast<gfx::TColor>(pick(0, 0xFFFFFF)); break;
        default: break;
      }
      ic.Pen = pen;
      ic.Brush = brush;
      std::vector<gfx::TPoint> points(static_cast<std::size_t>(pick(0, 3) == 0 ? pick(0, 3) : pick(0, 40)));
      for (gfx::TPoint& p : points) p = gfx::TPoint{coord(), coord()};
      const int code = pick(2, 3);
      if (code == 2) ic.Polyline(points);
      else ic.Polygon(points);
      TFormerPointsCall::Run(code, points, pen, brush, shift, serve == 0 ? nullptr : &expected, print, box, drew);
    }
    ASSERT_EQ(ic.Print(), print);
    ASSERT_EQ(ic.Drew(), drew);
    if (drew) {
      ASSERT_EQ(ic.Box(), box);
    }
  }
  ASSERT_EQ(served.Calls.size(), expected.Calls.size());
  for (std::size_t i = 0; i < expected.Calls.size(); ++i) {
    ASSERT_EQ(served.Calls[i].ToString(), expected.Calls[i].ToString()) << i;
    ASSERT_EQ(served.Calls[i].Pen.Color, expected.Calls[i].Pen.Color) << i;
    ASSERT_EQ(served.Calls[i].Pen.Width, expected.Calls[i].Pen.Width) << i;
    ASSERT_EQ(served.Calls[i].Brush.Color, expected.Calls[i].Brush.Color) << i;
  }
  ASSERT_EQ(served.Boxes.size(), expected.Boxes.size());
  for (std::size_t i = 0; i < expected.Boxes.size(); ++i) ASSERT_EQ(served.Boxes[i], expected.Boxes[i]) << i;
}

}  // namespace
}  // namespace vorn
