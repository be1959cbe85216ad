// Entry commit cases of the point tools: a point (or several) on a picked
// member segment, a point at an offset from a marked node, and a point at a
// length and angle from an end of a picked segment.
#include <cmath>

#include "plan/editor/plan_editor_messages.h"
#include "plan/editor/plan_entry_cases.h"
#include "plan/editor/plan_entry_reading.h"
#include "plan/editor/plan_line_points.h"
#include "plan/editor/plan_new_nodes.h"

namespace vorn {

namespace {

using ld = long double;
constexpr ld kTwoPi = 6.28318530717958647692L;

void Say(TFszModel& m, const char* text) {
  if (m.ShowMessage) m.ShowMessage(text);
}

GeomPoint NodePlace(const TFszModel& m, std::int32_t word) {
  const std::int32_t i = DecodeNode(word);
  // A word outside the node table gives the point 0, 0.
  if (i < 0 || i >= kFszNodeCapacity) return {};
  const TFszColumnRec& c = m.Column[i];
  return {static_cast<float>(static_cast<ld>(c.X) + c.SetBackX), static_cast<float>(static_cast<ld>(c.Y) + c.SetBackY)};
}

}  // namespace

void CommitPointOnLine(TEntryContext& c) {
  TFszModel& m = c.m;
  c.st.ArcInProgress = 0;
  // The text is converted before the pick is checked, so a bad number is reported even when no
  // segment is picked.
  const float v = EntryNumber(c.t.cbxXingAddOnLine);
  const std::int32_t row = m.SelRow, seg = m.SelSeg;
  if (row < 0 || row >= kFszLineCapacity || seg < 0 || seg >= kFszSegmentCapacity) return;
  const std::vector<GeomPoint> points = PointsOnSegment(m, row, seg, m.XingAddMode, v);
  if (points.empty()) {
    Say(m, plan_messages::kNoPointFromInput);
    return;
  }
  const std::int32_t n = static_cast<std::int32_t>(points.size());
  // Both capacities are checked before anything changes.
  if (!RoomForNodes(m, n)) return;
  // Each new point splits off one more segment, so n points need n free places in both per-row
  // counts.
  if (m.GBWMemberNum[row] + n > kFszSegmentCapacity || m.LineSegCount[row] + n > kFszSegmentCapacity) {
    Say(m, plan_messages::kTooManySegments);
    return;
  }
  std::vector<std::int32_t> nodes;
  // The nodes must exist before the split, which takes their indices.
  for (const GeomPoint& p : points) nodes.push_back(NewPlanNode(m, p.x, p.y));
  SplitPlanSegment(m, row, seg, nodes);
}

void CommitOffsetPoint(TEntryContext& c) {
  TFszModel& m = c.m;
  const float dx = EntryNumber(c.t.cbxAddXingX), dy = EntryNumber(c.t.cbxAddXingY);
  // Both offsets have to be tiny for a refusal, since the point would then fall on the marked
  // node; 0 and 500 is accepted.
  if (std::fabs(dx) < 0.1f && std::fabs(dy) < 0.1f) {
    Say(m, plan_messages::kCannotCreateCrossingHere);
    return;
  }
  std::int32_t from = -1;
  // The first marked node is the base and the others are ignored. Its mark is not cleared here, so
  // it can serve for the next offset too.
  for (std::int32_t i = 0; i < m.ColumnCount && i < kFszNodeCapacity && from < 0; ++i) {
    if (m.Column[i].Status == kEntryTarget) from = i;
  }
  if (from < 0) return;
  const GeomPoint p = NodePlace(m, from);
  const float x = static_cast<float>(static_cast<ld>(p.x) + dx), y = static_cast<float>(static_cast<ld>(p.y) + dy);
  if (!PointIsClear(m, x, y)) {
    Say(m, plan_messages::kCannotCreateCrossingHere);
    return;
  }
  if (!RoomForNodes(m, 1)) return;
  NewPlanNode(m, x, y);
}

// Places a point at a typed length and angle from one end of a picked straight segment. Whatever
// keeps the point from being made leads to the shared message at the end, except a conversion
// error, which leaves the function as an exception.
void CommitAnglePoint(TEntryContext& c) {
  TFszModel& m = c.m;
  m.AngleLineActive = 0;
  c.st.ArcInProgress = 0;
  const bool texts = !c.t.cbxAngleLen.empty() && !c.t.cbxAngle.empty();
  const std::int32_t row = m.SelRow, seg = m.SelSeg;
  const bool picked = row >= 0 && row < kFszLineCapacity && seg >= 0 && seg < kFszSegmentCapacity;
  bool made = false;
  if (texts && picked && m.GBW[row][seg].Kind == kItemStraight) {
    // The length limit is compared with the typed value as a double.
    const double typed = std::fabs(EntryDouble(c.t.cbxAngleLen));
    const ld len = typed;
    const ld angle = EntryNumber(c.t.cbxAngle);
    const TFszGBWRec& g = m.GBW[row][seg];
    const GeomPoint p1 = NodePlace(m, g.StColumn), p2 = NodePlace(m, g.EdColumn);
    const ld dx = static_cast<ld>(p2.x) - p1.x, dy = static_cast<ld>(p2.y) - p1.y;
    const ld l = std::sqrt(dx * dx + dy * dy);
    // A segment of no length has no direction and would divide by zero below.
    if (typed > 0.1 && l > 0) {
      // Side 1 measures from the segment's end node, any other value from its start node.
      const bool fromEnd = m.AngleLenSide == 1;
      const GeomPoint base = fromEnd ? p2 : p1, other = fromEnd ? p1 : p2;
      ld x = 0, y = 0;
      if (angle == 0) {
        // On the extension beyond the measuring end.
        const ld sign = fromEnd ? 1 : -1;
        // Example: for a segment from 0, 0 to 1000, 0 and length 200, the point is at x = 1200
        // from the end node and at x = -200 from the start node.
        x = base.x + sign * dx * len / l;
        y = base.y + sign * dy * len / l;
      } else {
        // The ratio is used as a part of a full turn around the base, so the typed degrees are
        // divided by 360 before they are added. A ratio of 0.25 with 45 degrees gives 0.375 of a
        // turn, which is 135 degrees.
        const ld t0 = ArcAngleRatio(static_cast<float>(base.x + l), base.y, base.x, base.y, other.x, other.y,
                                    static_cast<float>(l));
        const ld a = kTwoPi * (t0 + angle / 360);
        x = base.x + len * std::cos(a);
        y = base.y + len * std::sin(a);
      }
      const float px = static_cast<float>(x), py = static_cast<float>(y);
      // Room is asked for only once the point is known to be clear.
      if (PointIsClear(m, px, py) && RoomForNodes(m, 1)) {
        NewPlanNode(m, px, py);
        made = true;
      }
    }
  }
  if (made) return;
  // An arc gets its own message, but only when both texts were filled in; otherwise the general
  // one is shown.
  const bool arc = texts && picked && m.GBW[row][seg].Kind == kItemArc;
  Say(m, arc ? plan_messages::kNotFromArc : plan_messages::kCannotCreatePointHere);
  if (c.link.FocusBox) c.link.FocusBox("cbxAngleLen");
}

}  // namespace vorn
