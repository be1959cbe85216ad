#include "plan/editor/plan_item_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/gfx/recording_canvas.h"

namespace vorn {
namespace {

namespace gfx = platform::gfx;

// The box and the points as the item canvas used to work them out: each
// point's box widened by the pen, and a copy of the points shifted.
struct TReferencePoints {
  gfx::TRect Box;
  bool Drew = false;
  std::vector<gfx::TPoint> Shifted;

  TReferencePoints(const std::vector<gfx::TPoint>& points, int penWidth, gfx::TPoint shift) {
    const int margin = std::max(penWidth, 1) + 2;
    for (const gfx::TPoint& p : points) {
      WidenRect(Box, Drew, gfx::TRect{p.X - margin, p.Y - margin, p.X + margin + 1, p.Y + margin + 1});
      Shifted.push_back(gfx::TPoint{p.X - shift.X, p.Y - shift.Y});
    }
  }
};

std::vector<gfx::TPoint> RandomPoints(std::mt19937& random) {
  std::uniform_int_distribution<int> count(0, 13), coord(-500, 1500);
  std::vector<gfx::TPoint> points(static_cast<std::size_t>(count(random)));
  for (gfx::TPoint& p : points) p = gfx::TPoint{coord(random), coord(random)};
  return points;
}

// Polylines and polygons, shifted and not, served or only computed: the
// target gets the points the reference shifts, with the pen and brush in
// force, and the element's box is the reference's.
TEST(PlanItemCanvas, PointsReachTheTargetShiftedAndWidenTheBoxAsEachPointDoes) {
  std::mt19937 random(77);
  gfx::TRecordingCanvas measure, served, expected;
  TPlanItemCanvas ic(measure);
  std::uniform_int_distribution<int> shiftCoord(-300, 300), width(0, 6), colour(0, 0xFFFFFF);
  for (int i = 0; i < 4000; ++i) {
    SCOPED_TRACE(i);
    const gfx::TPoint shift = i % 3 == 0 ? gfx::TPoint{} : gfx::TPoint{shiftCoord(random), shiftCoord(random)};
    const bool serve = i % 5 != 4;
    ic.Serve(serve ? &served : nullptr, shift);
    ic.StartItem();
    ic.Pen.Width = width(random);
    ic.Pen.Color = static_cast<gfx::TColor>(colour(random));
    const std::vector<gfx::TPoint> points = RandomPoints(random);
    const bool closed = i % 2 == 1;
    if (closed) ic.Polygon(points);
    else ic.Polyline(points);
    const TReferencePoints reference(points, ic.Pen.Width, shift);
    ASSERT_EQ(ic.Drew(), reference.Drew);
    if (reference.Drew) {
      ASSERT_EQ(ic.Box(), reference.Box);
    }
    if (serve) {
      expected.Pen = ic.Pen;
      expected.Brush = ic.Brush;
      expected.Font = ic.Font;
      if (closed) expected.Polygon(reference.Shifted);
      else expected.Polyline(reference.Shifted);
    }
  }
  ASSERT_EQ(served.Calls.size(), expected.Calls.size());
  for (std::size_t i = 0; i < expected.Calls.size(); ++i) {
    EXPECT_EQ(served.Calls[i].ToString(), expected.Calls[i].ToString());
    EXPECT_EQ(served.Calls[i].Pen.Color, expected.Calls[i].Pen.Color);
    EXPECT_EQ(served.Calls[i].Pen.Width, expected.Calls[i].Pen.Width);
  }
}

// An element's fingerprint: the same calls in the same state give the same
// one; a call with one number, the pen, the brush or the kind changed gives
// another (thousands of near variants of plan calls, none colliding).
TEST(PlanItemCanvas, FingerprintsTellApartCallsThatDifferInAnyNumberOrState) {
  std::mt19937 random(78);
  gfx::TRecordingCanvas measure;
  TPlanItemCanvas ic(measure);
  ic.Serve(nullptr);
  auto print = [&](int kind, const std::vector<int>& v, gfx::TPen pen, gfx::TBrush brush) {
    ic.StartItem();
    ic.Pen = pen;
    ic.Brush = brush;
    switch (kind) {
      case 0: ic.MoveTo(v[0], v[1]); ic.LineTo(v[2], v[3]); break;
      case 1: ic.Polyline({{v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]}, {v[6], v[7]}}); break;
      case 2: ic.Polygon({{v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]}, {v[6], v[7]}}); break;
      case 3: ic.Pie(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]); break;
      default: ic.Rectangle(v[0], v[1], v[2], v[3]); break;
    }
    return ic.Print();
  };
  std::uniform_int_distribution<int> coord(-2000, 2000), index(0, 7), kindOf(0, 4), step(-2, 2);
  std::set<std::uint64_t> seen;
  std::size_t distinct = 0;
  for (int i = 0; i < 3000; ++i) {
    const int kind = kindOf(random);
    std::vector<int> v(8);
    for (int& x : v) x = coord(random);
    const gfx::TPen pen{gfx::clBlack, 1, gfx::psSolid, gfx::pmCopy};
    const gfx::TBrush brush{gfx::clWhite, gfx::bsSolid};
    const std::uint64_t p = print(kind, v, pen, brush);
    ASSERT_EQ(print(kind, v, pen, brush), p);
    // Variants: one number moved a little or far, the pen, the brush.
    std::vector<int> moved = v;
    const int at = kind == 0 || kind == 4 ? index(random) % 4 : index(random);
    moved[static_cast<std::size_t>(at)] += step(random) == 0 ? 1 << 20 : (step(random) | 1);
    gfx::TPen otherPen = pen;
    otherPen.Color = gfx::clRed;
    gfx::TPen wider = pen;
    wider.Width = 2;
    gfx::TBrush otherBrush = brush;
    otherBrush.Style = gfx::bsClear;
    for (std::uint64_t q : {p, print(kind, moved, pen, brush), print(kind, v, otherPen, brush),
                            print(kind, v, wider, brush), print(kind, v, pen, otherBrush)}) {
      ++distinct;
      seen.insert(q);
    }
  }
  EXPECT_EQ(seen.size(), distinct);
}

}  // namespace
}  // namespace vorn
