/*
 * Ties the current floor's model data to the pixels of the plan box. Nodes and line records are
 * resolved to positions, the extent of the drawing is measured, and scale and origin are derived
 * from it. The results are kept in the view state, so CalcPlanExtent has to run before
 * CalcPlanScale, and both before pixels are converted or the rulers drawn. Lookups that meet a bad
 * index give null or false instead of reading outside a list.
 */
#include "composite/window/views/plan_frame.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/number_format.h"
#include "app/rounding.h"
#include "plan/editor/plan_rulers.h"

namespace vorn {

namespace gfx = platform::gfx;
using ld = long double;

namespace {

// A node X below this is stored shifted down by 10000, and NodePosition shifts it back.
constexpr float kOffsetNodeX = -5000.0f;
constexpr std::int32_t kNodeIndexOffset = 10000;
// Runs of reference-line names the rulers walk at most.
constexpr std::size_t kMaxRulerRuns = 20001;

// Starts at zero and only widens, so the plan origin is always inside the extent: X values from 3
// to 8 give 0 to 8. An empty floor stays at zero on all sides.
struct TExtent {
  float MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
  void Widen(float x, float y) {
    if (x < MinX) MinX = x;
    if (x > MaxX) MaxX = x;
    if (y < MinY) MinY = y;
    if (y > MaxY) MaxY = y;
  }
};

// The ruler font: "ＭＳ Ｐゴシック", logical height 10, medium weight.
void SetRulerFont(gfx::TCanvas& c, std::int32_t escapement) {
  gfx::TLogFont lf;
  lf.lfHeight = 10;
  lf.lfWeight = 500;
  lf.lfEscapement = escapement;
  lf.lfFaceName = "ＭＳ Ｐゴシック";
  c.Font.Assign(lf);
  c.Font.Color = gfx::clBlack;
  c.Brush.Style = gfx::bsClear;
}

int Chars(const std::string& s) { return static_cast<int>(s.size()); }

// Takes the difference in long double and turns metres into millimetres: from 1.5 to 4.25 passes
// 2750 on to be formatted.
std::string SpanText(float from, float to) {
  return Num_Str0(static_cast<float>((static_cast<ld>(to) - from) * 1000.0L));
}

}  // namespace

// The stored X alone decides about the shift, so the displacement DX cannot tip a node over the
// limit. An X of -9987.5 with DX 0 becomes 12.5.
GeomPoint NodePosition(const TComplexGXRec& node) {
  ld x = static_cast<ld>(node.X) + node.DX;
  if (node.X < kOffsetNodeX) x += kNodeIndexOffset;
  return GeomPoint{static_cast<float>(x), static_cast<float>(static_cast<ld>(node.Y) + node.DY)};
}

// A negative index is a node number lowered by 10000: -9997 means node 3. Whatever is still
// negative after the shift, or beyond the list, gives null.
const TComplexGXRec* NodeAt(const std::vector<TComplexGXRec>& nodes, std::int32_t index) {
  if (index < 0) index += kNodeIndexOffset;
  if (index < 0 || static_cast<std::size_t>(index) >= nodes.size()) return nullptr;
  return &nodes[static_cast<std::size_t>(index)];
}

// The points run from FirstPoint up to but not including EndPoint, cut to the floor's list. The
// result holds pointers into that list, so it is valid only while the list is unchanged.
std::vector<const TComplexPtRec*> MemberVertices(const TComplexModel& m, std::int32_t floor, const TComplexRec& r) {
  const auto& points = m.PointsOf(floor);
  std::vector<const TComplexPtRec*> out;
  for (std::int32_t i = std::max(r.FirstPoint, 0); i < r.EndPoint && static_cast<std::size_t>(i) < points.size(); ++i) {
    out.push_back(&points[static_cast<std::size_t>(i)]);
  }
  return out;
}

// Keeps the first four flagged vertices in outline order. Fewer may come back, so a caller that
// needs four has to check the size.
std::vector<const TComplexPtRec*> MemberCorners(const std::vector<const TComplexPtRec*>& vertices) {
  std::vector<const TComplexPtRec*> out;
  for (const TComplexPtRec* p : vertices) {
    if (p->Corner && out.size() < 4) out.push_back(p);
  }
  return out;
}

// Finds the first record whose Row is lineId and counts firstSeg from there. With that record at
// 12, firstSeg 2 and segCount 3, the line runs from the start of record 14 to the end of record
// 16.
bool WallLineEnds(const TComplexModel& m, std::int32_t floor, std::int32_t lineId, std::int32_t firstSeg,
                  std::int32_t segCount, GeomPoint& start, GeomPoint& end) {
  const auto& segs = m.SegmentsOf(floor);
  std::size_t entry = 0;
  while (entry < segs.size() && segs[entry].Row != lineId) ++entry;
  // Added in 64 bits so that large arguments cannot overflow before the range test.
  const long long first = static_cast<long long>(entry) + firstSeg;
  const long long last = first + segCount - 1;
  // A segCount of 0 puts last one below first and is refused here, as is a lineId that was not
  // found.
  if (entry == segs.size() || first < 0 || last < first || static_cast<std::size_t>(last) >= segs.size()) return false;
  return LineRecordEnds(m, floor, static_cast<std::int32_t>(first), static_cast<std::int32_t>(last), start, end);
}

// Only the start node of the first record and the end node of the last are used; the records
// between are not looked at. Both nodes are resolved before start and end are written, so a
// failure leaves them untouched.
bool LineRecordEnds(const TComplexModel& m, std::int32_t floor, std::int32_t first, std::int32_t last, GeomPoint& start,
                    GeomPoint& end) {
  const auto& segs = m.SegmentsOf(floor);
  if (!InList(first, segs.size()) || !InList(last, segs.size())) return false;
  const auto& nodes = m.NodesOf(floor);
  const TComplexGXRec* ns = NodeAt(nodes, segs[static_cast<std::size_t>(first)].StColumn);
  const TComplexGXRec* ne = NodeAt(nodes, segs[static_cast<std::size_t>(last)].EdColumn);
  if (!ns || !ne) return false;
  start = NodePosition(*ns);
  end = NodePosition(*ne);
  return true;
}

void CalcPlanExtent(const TComplexModel& m, TComplexViewState& v) {
  TExtent e;
  for (const TComplexGXRec& node : m.NodesOf(m.CurFloor)) {
    const GeomPoint p = NodePosition(node);
    e.Widen(p.x, p.y);
  }
  const auto& points = m.PointsOf(m.CurFloor);
  for (const TComplexRec& r : m.MembersOf(m.CurFloor)) {
    for (std::int32_t i = std::max(r.FirstPoint, 0); i < r.EndPoint && static_cast<std::size_t>(i) < points.size();
         ++i) {
      e.Widen(points[static_cast<std::size_t>(i)].X, points[static_cast<std::size_t>(i)].Y);
    }
  }
  const TFrameRec* frame = m.Frames.Current();
  // Dimension points lie outside the members' own points, so they widen the extent only in edit
  // stage 10 with the box checked and a current frame.
  if (v.EditStage == 10 && v.CheckBox10Checked && frame) {
    const TIndexRange r = ClampedRange(frame->FirstDim, frame->EndDim, m.Frames.FrameDimList.size());
    for (std::size_t i = r.First; i < r.End; ++i) {
      const TFrameDimRec& d = m.Frames.FrameDimList[i];
      e.Widen(d.P2X, d.P2Y);
      e.Widen(d.P4X, d.P4Y);
    }
  }
  v.PlanMinX = e.MinX;
  v.PlanMaxX = e.MaxX;
  v.PlanMinY = e.MinY;
  v.PlanMaxY = e.MaxY;
  // The sum of the absolute values equals the full width because the minimum is never above 0 nor
  // the maximum below it: -2 and 8 give 10.
  v.PlanSpanX = static_cast<float>(std::fabs(static_cast<ld>(e.MinX)) + std::fabs(static_cast<ld>(e.MaxX)));
  v.PlanSpanY = static_cast<float>(std::fabs(static_cast<ld>(e.MinY)) + std::fabs(static_cast<ld>(e.MaxY)));
}

void CalcPlanScale(TComplexViewState& v, int width, int height) {
  v.PlanBoxWidth = width;
  v.PlanBoxHeight = height;
  TPlanExtents e;
  e.MinX = v.PlanMinX;
  e.MaxX = v.PlanMaxX;
  e.MinY = v.PlanMinY;
  e.MaxY = v.PlanMaxY;
  e.ExtentX = v.PlanSpanX;
  e.ExtentY = v.PlanSpanY;
  const TPlanTransform t = FitPlanView(e, width, height);
  v.PlanPixPerMm = t.Scale;
  // Both scales describe the same view and have to change together: 0.05 pixels per millimetre is
  // 50 per metre.
  v.PlanPixPerM = static_cast<float>(static_cast<ld>(v.PlanPixPerMm) * 1000.0L);
  v.PlanOriginX = t.OriginX;
  v.PlanOriginY = t.OriginY;
}

// Rounds to whole millimetres before dividing down to metres: at 0.3 pixels per millimetre, 10
// pixels right of the origin are 33.3 mm, hence 0.033. Y is subtracted the other way round because
// pixel rows grow downwards. At scale 0, x and y keep their values.
bool PlanPixelToPos(const TComplexViewState& v, int px, int py, float& x, float& y) {
  if (v.PlanPixPerMm == 0.0f) return false;
  x = static_cast<float>(Round((px - v.PlanOriginX) / static_cast<ld>(v.PlanPixPerMm)) / 1000.0L);
  y = static_cast<float>(Round((v.PlanOriginY - py) / static_cast<ld>(v.PlanPixPerMm)) / 1000.0L);
  return true;
}

bool PlanPixelToPosExact(const TComplexViewState& v, int px, int py, float& x, float& y) {
  return v.Plan().PixelToMetres(px, py, x, y);
}

void DrawPlanRulers(gfx::TCanvas& xRuler, gfx::TCanvas& yRuler, const TComplexModel& m,
                    const TComplexViewState& v) {
  const TPlanTransform t = v.Plan();
  SetRulerFont(xRuler, 0);
  // The escapement is in tenths of a degree, so 900 turns the text of the vertical ruler upright
  // along it.
  SetRulerFont(yRuler, 900);

  // Spans of the X grid lines, each centred between its two lines.
  for (std::size_t i = 0; i < m.GridXList.size(); ++i) {
    // The first grid line has no predecessor to measure from and gets a fixed "0". Each later one
    // labels the gap before it, so lines at 0, 6 and 13 give spans of 6000 and 7000.
    if (i == 0) {
      xRuler.TextOut(-3, 2, "0");
      continue;
    }
    const std::string text = SpanText(m.GridXList[i - 1].X, m.GridXList[i].X);
    PaintRulerSpanText(xRuler, TRulerSpan{t.ToPixelX(m.GridXList[i - 1].X), t.ToPixelX(m.GridXList[i].X), text, Chars(text)},
                       true, 2, 6);
  }
  for (std::size_t i = 0; i < m.GridYList.size(); ++i) {
    if (i == 0) {
      yRuler.TextOut(2, 3, "0");
      continue;
    }
    const std::string text = SpanText(m.GridYList[i - 1].Y, m.GridYList[i].Y);
    PaintRulerSpanText(yRuler, TRulerSpan{t.ToPixelY(m.GridYList[i - 1].Y), t.ToPixelY(m.GridYList[i].Y), text, Chars(text)},
                       false, 2, 6);
  }

  // Names of the reference lines: one per run of records with the same name,
  // from node A of its first record to node B of its last.
  const auto& segs = m.SegmentsOf(m.CurFloor);
  const auto& nodes = m.NodesOf(m.CurFloor);
  const auto pixel = [&](std::int32_t index) {
    const TComplexGXRec* n = NodeAt(nodes, index);
    // A node that cannot be found falls back to the plan origin, so its line name is still
    // painted.
    const GeomPoint p = n ? NodePosition(*n) : GeomPoint{0, 0};
    return gfx::TPoint{t.ToPixelX(p.x), t.ToPixelY(p.y)};
  };
  std::size_t runs = 0;
  // The index jumps past each run in the body, while the header counts the runs against the limit.
  // Only neighbouring records are joined: names A, A, B, A make three runs.
  for (std::size_t i = 0; i < segs.size() && runs < kMaxRulerRuns; ++runs) {
    std::size_t last = i;
    while (last + 1 < segs.size() && segs[last + 1].LineName.str() == segs[i].LineName.str()) ++last;
    const TRulerLine line{segs[i].LineName.str(), pixel(segs[i].StColumn), pixel(segs[last].EdColumn)};
    PaintRulerLineName(xRuler, line, true);
    PaintRulerLineName(yRuler, line, false);
    i = last + 1;
  }
}

}  // namespace vorn
