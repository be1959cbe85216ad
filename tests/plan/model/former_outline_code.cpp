// The outline code as it was before it was made faster, kept word for word
// (renamed, the memo of turned points included) as the reference the faster
// code is compared with bit for bit.
#include "former_outline_code.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "app/program_tables.h"
#include "app/rounding.h"
#include "plan/model/junction_rules.h"
#include "plan/model/member_outlines.h"
#include "plan/model/node_outlines.h"
#include "plan/model/plan_member_lookup.h"
#include "plan/model/plan_shared_routines.h"

namespace vorn::test {

namespace {

using ld = long double;
// Computes the plan outline of a wall or girder run and cuts it where it meets the columns or
// members at its two end nodes. FormerMemberOutline looks up width and offset; StraightOutline or
// ArcOutline then lays out the two sides, and CutEnd cuts them. The outline of a node's column
// passes through the globals NodeOutlineX/Y and NodeShape, which the next node or junction
// overwrites, so cut points must be taken before that. Angles are fractions of a full turn,
// counter-clockwise from the X axis. Sums run in long double and are rounded to float at fixed
// steps; moving such a step changes result bits.
constexpr ld kPi = 3.14159265358979323846264338327950288L;
constexpr long double kTwoPi = 6.283185307179586476925286766559L;

// Rounds to float at the places where the result must have float precision; leaving a call out or
// adding one can change the last bits of what follows.
float F(long double v) { return static_cast<float>(v); }

// The letter must be given as a capital; the small one matches too. An empty string does not
// match.
bool StartsWith(const std::string& s, char upper) {
  return !s.empty() && (s[0] == upper || s[0] == static_cast<char>(upper + ('a' - 'A')));
}

// 1 when a > 0 and b >= 0; 2 when a <= 0 and b > 0; 3 when a < 0 and b <= 0;
// 4 when a >= 0 and b < 0; the zero vector is quadrant 1.
int Quadrant(float a, float b) {
  // Each axis belongs to the quadrant that begins with it: (1, 0) gives 1, (0, 1) gives 2, (-1, 0)
  // gives 3 and (0, -1) gives 4.
  if (a > 0 && b >= 0) return 1;
  if (a <= 0 && b > 0) return 2;
  if (a < 0 && b <= 0) return 3;
  if (a >= 0 && b < 0) return 4;
  return 1;
}

}  // namespace

// Gives the counter-clockwise angle from the start point to the other point around the centre, as
// a fraction of a turn. The quadrants tell only whether the angle is below, at or above half a
// turn; the chord then gives its size. From (1, 0) to (0, 1) around the origin the next quadrant
// is met, type 1, and the result is 0.25. To (0, -1) it is type 3 and 0.75.
float FormerArcAngleRatio(float startX, float startY, float centreX, float centreY, float pointX, float pointY,
                          float radius) {
  const float a1 = static_cast<float>(static_cast<ld>(startX) - centreX);
  const float b1 = static_cast<float>(static_cast<ld>(startY) - centreY);
  const float a2 = static_cast<float>(static_cast<ld>(pointX) - centreX);
  const float b2 = static_cast<float>(static_cast<ld>(pointY) - centreY);
  const int qs = Quadrant(a1, b1);
  const int qq = Quadrant(a2, b2);

  int type;
  // In the upper half a larger x lies clockwise of the start, so the way round is more than half a
  // turn; in the lower half it is the reverse. Equal points get type 1, which gives 0 and not a
  // full turn.
  if (qs == qq) {
    if (qs <= 2) {
      type = a2 > a1 ? 3 : 1;
    } else {
      type = (a2 > a1 || a2 == a1 || b2 == b1) ? 1 : 3;
    }
  } else if ((qs + 1) % 4 + 1 == qq) {  // two quadrants apart
    // The point exactly opposite the start is (-a1, -b1). One matching coordinate is enough for
    // half a turn; otherwise x tells on which side of the opposite point it lies.
    const bool half = a2 == -a1 || b2 == -b1;
    if (qs <= 2) {
      type = a2 > -a1 ? 3 : (half ? 2 : 1);
    } else {
      type = a2 > -a1 ? 1 : (half ? 2 : 3);
    }
  } else if (qs % 4 + 1 == qq) {  // the next quadrant counter-clockwise
    type = 1;
  } else {  // the previous quadrant
    type = 3;
  }
  return FormerChordAngleRatio(startX, startY, pointX, pointY, radius, type);
}

// Takes half the chord h and the distance d from centre to chord; atan(h / d) is half the angle,
// so dividing by pi gives the fraction of a turn. Type 1 is an angle below half a turn, 2 is half
// a turn, 3 is the rest of the circle, and another type gives 0. With radius 1 and points a
// quarter apart, h and d are both 0.7071 and the result is 0.25.
float FormerChordAngleRatio(float ax, float ay, float bx, float by, float radius, int type) {
  const ld hx = (static_cast<ld>(ax) - bx) / 2.0L;
  const ld hy = (static_cast<ld>(ay) - by) / 2.0L;
  ld h = std::sqrt(hx * hx + hy * hy);
  if (std::fabs(h) < 0.001L) h = 0.0L;
  const ld r = radius;
  // Rounding can make half the chord a little longer than the radius; fabs keeps the root real.
  ld d = std::sqrt(std::fabs(r * r - h * h));
  if (Round3(static_cast<float>(d)) == 0.0f) d = 0.0L;
  // A distance that rounds to 0 means the chord goes through the centre. The type is overruled,
  // which also keeps h / d from dividing by 0.
  if (d == 0.0L) type = 2;
  ld result;
  switch (type) {
    case 1:
      result = std::atan(h / d) / kPi;
      break;
    case 2:
      result = 0.5L;
      break;
    case 3:
      result = 1.0L - std::atan(h / d) / kPi;
      break;
    default:
      result = 0.0L;
      break;
  }
  return static_cast<float>(result);
}


namespace {

// Direction of q seen from c as a fraction of a turn (0 for q = c).
float Turns(float cx, float cy, float qx, float qy) {
  const long double dx = static_cast<long double>(qx) - cx, dy = static_cast<long double>(qy) - cy;
  const float d = F(std::sqrt(dx * dx + dy * dy));
  if (d == 0.0f) return 0.0f;
  return FormerArcAngleRatio(F(static_cast<long double>(cx) + d), cy, cx, cy, qx, qy, d);
}

// The inputs of a turn by their bits: x, y, cx, cy and the 80 bits of the
// turn (the bytes behind them in memory are not part of the value).
static_assert(std::numeric_limits<long double>::digits == 64, "the turn is an x87 extended value");
// The padding is part of what is hashed and compared, so a key must be zeroed before it is filled.
// As bits are compared, 0.0 and -0.0 are different inputs.
struct TTurnKey {
  std::uint32_t Point[4];
  unsigned char Turn[10];
  unsigned char Pad[2];
};
// One slot keeps one result. Used is needed because an untouched slot would otherwise match a turn
// whose inputs are all zero.
struct TTurnMemo {
  TTurnKey Key;
  bool Used = false;
  float X = 0, Y = 0;
};
constexpr std::size_t kTurnSlots = 4096;

// Made on a thread's first turn: a memo in the thread's own storage would be
// cleared for every thread started, also for those that never turn a shape.
std::array<TTurnMemo, kTurnSlots>& TurnMemo() {
  thread_local std::unique_ptr<std::array<TTurnMemo, kTurnSlots>> memo;
  if (!memo) memo = std::make_unique<std::array<TTurnMemo, kTurnSlots>>();
  return *memo;
}

// Mixes the key byte by byte. The remainder by 4096 uses just the low 12 bits, so high bits are
// folded in first. Two keys with the same slot only push each other out, since the caller compares
// the whole key.
std::size_t TurnSlot(const TTurnKey& key) {
  std::uint64_t h = 1469598103934665603ull;
  const auto* bytes = reinterpret_cast<const unsigned char*>(&key);
  for (std::size_t i = 0; i < sizeof key; ++i) {
    h ^= bytes[i];
    h *= 1099511628211ull;
  }
  return static_cast<std::size_t>(h ^ (h >> 29)) % kTurnSlots;
}

}  // namespace

// Turns the point about (cx, cy) in place by a fraction of a full turn, counter-clockwise. It
// takes distance and direction from the centre and adds the turn to the direction: (2, 1) about
// (1, 1) by 0.25 has distance 1 and direction 0 and becomes (1, 2).
void FormerTurnShapePoint(float& x, float& y, float cx, float cy, long double turn) {
  // A node's outline is turned again for every member end that meets it and
  // at every repaint; the turn is a function of its five inputs alone, so the
  // results of recent inputs are kept and given again bit for bit.
  TTurnKey key{};
  // The key is taken first, because x and y are overwritten with the result.
  std::memcpy(&key.Point[0], &x, sizeof(float));
  std::memcpy(&key.Point[1], &y, sizeof(float));
  std::memcpy(&key.Point[2], &cx, sizeof(float));
  std::memcpy(&key.Point[3], &cy, sizeof(float));
  std::memcpy(key.Turn, &turn, sizeof key.Turn);
  TTurnMemo& memo = TurnMemo()[TurnSlot(key)];
  if (memo.Used && std::memcmp(&memo.Key, &key, sizeof key) == 0) {
    x = memo.X;
    y = memo.Y;
    return;
  }
  memo.Key = key;
  memo.Used = true;
  const long double dx = static_cast<long double>(x) - cx;
  const long double dy = static_cast<long double>(y) - cy;
  const float d = F(std::sqrt(dx * dx + dy * dy));
  // A point on the centre has no direction and stays where it is; it is still stored in the memo
  // below.
  if (d != 0.0f) {
    const float a = Turns(cx, cy, x, y);
    x = F(cx + d * std::cos(kTwoPi * (a + turn)));
    y = F(cy + d * std::sin(kTwoPi * (a + turn)));
  }
  memo.X = x;
  memo.Y = y;
}


// Fills NodeOutlineX/Y and NodeShape for one node. The outputs are cleared before the range check,
// so an invalid node leaves an empty name and a zero outline instead of those of the node before.
void FormerNodeOutline(TFszModel& m, std::int32_t node) {
  std::fill(std::begin(NodeOutlineX), std::end(NodeOutlineX), 0.0f);
  std::fill(std::begin(NodeOutlineY), std::end(NodeOutlineY), 0.0f);
  NodeShape = TNodeShape{};
  if (node < 0 || node >= kFszNodeCapacity) return;
  const TFszColumnRec& own = m.Column[node];
  float cx = F(static_cast<long double>(own.X) + own.SetBackX);
  float cy = F(static_cast<long double>(own.Y) + own.SetBackY);
  m.UpperColumnMode = 0;
  std::string name = own.Name.str();
  // Points to the record whose axis angle and rotation are used; it changes to the upper column
  // when one is found.
  const TFszColumnRec* angles = &own;

  // The column of the floor above standing at the node.
  if (!name.empty() && !StartsWith(name, 'C') && CurFloor + 1 <= FloorCount && m.UpperColumnPass == 1) {
    m.UpperColumnMode = 1;
    // The value 9999 means no column above was found. The name is cleared with it, so a footing
    // with nothing standing on it gets no outline in this pass.
    m.UpperNodeIndex = 9999;
    name.clear();
    for (std::int32_t i = 0; i < m.UpperColumnCount && i < kFszNodeCapacity; ++i) {
      const TFszColumnRec& up = m.UpperColumn[i];
      // The upper column's plain position is compared with this node's moved position, within
      // 0.001 on each axis. The first match wins, and its position, name and angles replace those
      // of the node.
      if (std::fabs(static_cast<long double>(up.X) - cx) < 0.001L &&
          std::fabs(static_cast<long double>(up.Y) - cy) < 0.001L) {
        m.UpperNodeIndex = i;
        name = up.Name.str();
        cx = up.X;
        cy = up.Y;
        angles = &up;
        break;
      }
    }
  }

  NodeShape.Name = name;
  NodeShape.IsColumn = StartsWith(name, 'C');
  if (!name.empty()) {
    TColumnSizeResult& s = NodeShape.Size;
    s = GetFszColumnSize(m, NodeShape.IsColumn ? 1 : 0, name);
    if (s.HasLevel) LookupLevel = s.LookupLevel;
    float w, d, e = 0;
    if (NodeShape.IsColumn) {
      NodeShape.ColShape = s.ColShape;
      e = s.ColSizeZ;
      // An arc side without a rise is a straight one, so the shape is handled as a rectangle from
      // here on, also by the code that later cuts sides on it.
      if (NodeShape.ColShape == kColumnArcSide && e == 0.0f) NodeShape.ColShape = kColumnRectangle;
      w = s.ColSizeX;
      d = s.ColSizeY;
    } else {
      NodeShape.FootShape = s.FootShape;
      w = s.FootSizeX;
      d = s.FootSizeY;
    }
    // Sizes across X and Y for the eccentricity.
    float sx = w, sy = d;
    if (NodeShape.ColShape == kColumnArcSide) sy = F(static_cast<long double>(d) + e);
    // For a circle w is the radius, so the size across is 2 * w on both axes.
    if (NodeShape.ColShape == kColumnCircle) sx = sy = F(2.0L * w);
    const long double b = angles->Rotation;
    // A rotation of 0 or half a turn leaves the sizes as they are; any other swaps them. A column
    // of 0.6 by 0.4 turned by 0.25 counts as 0.4 by 0.6 for the offset.
    if (!(std::fabs(b) < 0.0001L || std::fabs(b - 0.5L) < 0.0001L)) std::swap(sx, sy);
    const TOffsetResult off = GetFszColumnOffset(m, node, sx, sy);
    NodeShape.OffsetX = off.OffsetX;
    NodeShape.OffsetY = off.OffsetY;

    NodeShape.ExportLevel = own.BottomLevel;
    // Values above 9000 mean that no level was entered. A footing then takes the level from the
    // size lookup, a column the level of the current floor.
    if (own.BottomLevel > 9000.0f) {
      const bool footing = !NodeShape.IsColumn;
      NodeShape.ExportLevel = footing ? LookupLevel
                                      : (CurFloor >= 0 && CurFloor < 300 ? Bukken.KaiDaka[CurFloor] : 0.0f);
    }

    // Eccentricity along the node's axes.
    const long double axis = angles->AxisAngle;
    OffsetShapeCentre(cx, cy, off.OffsetX, off.OffsetY, axis);

    if (NodeShape.IsColumn) {
      ColumnShapePoints(NodeOutlineX, NodeOutlineY, NodeShape.ColShape, w, d, e, cx, cy);
    } else {
      FootingShapePoints(NodeOutlineX, NodeOutlineY, s.FootSizeX, s.FootSizeY, s.FootCuts, s.FootShape == 3, cx, cy);
    }
    // A circle keeps its centre in slot 0 and its radius in X[1], so turning these slots as points
    // would spoil the radius.
    if (NodeShape.ColShape != kColumnCircle) {
      const long double turn = axis + b;
      for (std::int32_t i = 0; i < 12; ++i) {
        // Slot 7 of this shape holds the arc's radius and not a corner, while the arc's centre in
        // slot 4 has to turn with the rest.
        if (NodeShape.ColShape == kColumnArcSide && (i == 6 || i == 7)) continue;
        FormerTurnShapePoint(NodeOutlineX[i], NodeOutlineY[i], cx, cy, turn);
      }
    }
  }
  NodeShape.CentreX = cx;
  NodeShape.CentreY = cy;
  // Only when nodes are the current part. CutEnd comes here after a run has set its own label
  // point in frame slot 8, and that point must not be replaced by a node's centre.
  if (m.CurPart == kPartNodes) {
    MemberFrameX[8] = NameLabelX = cx;
    MemberFrameY[8] = NameLabelY = cy;
  }
}


namespace {

constexpr float kExtendedFrame = 10.0f;  // side lines reach this far beyond the end nodes
constexpr float kEdgeExtension = 1.0f;   // second chance: the hit column edge, lengthened
constexpr std::int32_t kBeamTopTool = 3;
constexpr std::int32_t kPartItemGirders = 1;
constexpr std::int32_t kWallOpeningsTool = 4;


// Gives the node's position with its set-back added; a node number out of range gives the origin.
GeomPoint Moved(const TFszModel& m, std::int32_t node) {
  if (node < 0 || node >= kFszNodeCapacity) return GeomPoint{0, 0};
  const TFszColumnRec& c = m.Column[node];
  return GeomPoint{F(static_cast<long double>(c.X) + c.SetBackX), F(static_cast<long double>(c.Y) + c.SetBackY)};
}

float Turns(GeomPoint c, GeomPoint q) {
  const long double dx = static_cast<long double>(q.x) - c.x, dy = static_cast<long double>(q.y) - c.y;
  const float d = F(std::sqrt(dx * dx + dy * dy));
  if (d == 0.0f) return 0.0f;
  return FormerArcAngleRatio(F(static_cast<long double>(c.x) + d), c.y, c.x, c.y, q.x, q.y, d);
}

// The turns need not lie between 0 and 1, as cosine and sine repeat; ArcOutline passes values
// above 1 for arcs that cross the X axis.
GeomPoint OnCircle(GeomPoint c, long double r, long double turns) {
  return GeomPoint{F(c.x + r * std::cos(kTwoPi * turns)), F(c.y + r * std::sin(kTwoPi * turns))};
}

long double Dist(GeomPoint a, GeomPoint b) {
  const long double dx = static_cast<long double>(a.x) - b.x, dy = static_cast<long double>(a.y) - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

// A candidate cut point and how far it is from the side's reference.
struct Hit {
  GeomPoint p;
  // Stays 0 until CutEnd fills it in; the functions that collect hits do not know the reference.
  long double key;
  // Index of the outline edge that was hit, from corner edge to corner edge + 1. CutEnd uses it to
  // find that edge again and lengthen it.
  std::int32_t edge;
};

// Intersections of a straight side line with the outline in NodeOutlineX/Y.
void HitsOnEdges(const SegmentRec& side, std::int32_t edges, std::vector<Hit>& hits) {
  // The next corner wraps at 12 even when fewer edges are asked for. With 3 edges the corners 0 to
  // 3 are used, which are the straight sides of an arc-sided column.
  for (std::int32_t i = 0; i < edges; ++i) {
    const std::int32_t j = (i + 1) % 12;
    const SegmentRec edge{NodeOutlineX[i], NodeOutlineY[i], NodeOutlineX[j], NodeOutlineY[j]};
    // Most edges of the outline lie far from the side: no test for those
    // (the test would only consume the mode).
    if (SegmentsApart(side, edge)) {
      GeomMode = 0;
      continue;
    }
    // The mode is consumed by the test that follows, so it has to be set again for each edge.
    GeomMode = kGeomModeWithEnds;
    GeomPoint p{};
    if (SegmentIntersect(side, edge, p)) hits.push_back(Hit{p, 0, i});
  }
}

// Adds up to two hits, both under the same edge number, since a line can cross an arc twice.
void HitsOnArc(const SegmentRec& side, const ArcRec& arc, std::int32_t edge, std::vector<Hit>& hits) {
  GeomMode = kGeomModeWithEnds;
  bool f1 = false, f2 = false;
  GeomPoint p1{}, p2{};
  SegmentArcIntersect(arc, side, f1, f2, p1, p2);
  if (f1) hits.push_back(Hit{p1, 0, edge});
  if (f2) hits.push_back(Hit{p2, 0, edge});
}

void HitsArcOnArc(const ArcRec& side, const ArcRec& arc, std::int32_t edge, std::vector<Hit>& hits) {
  GeomMode = kGeomModeWithEnds;
  bool f1 = false, f2 = false;
  GeomPoint p1{}, p2{};
  ArcArcIntersect(side, arc, f1, f2, p1, p2);
  if (f1) hits.push_back(Hit{p1, 0, edge});
  if (f2) hits.push_back(Hit{p2, 0, edge});
}

void HitsArcOnEdges(const ArcRec& side, std::int32_t edges, std::vector<Hit>& hits) {
  for (std::int32_t i = 0; i < edges; ++i) {
    const std::int32_t j = (i + 1) % 12;
    GeomMode = kGeomModeWithEnds;
    bool f1 = false, f2 = false;
    GeomPoint p1{}, p2{};
    SegmentArcIntersect(side, SegmentRec{NodeOutlineX[i], NodeOutlineY[i], NodeOutlineX[j], NodeOutlineY[j]}, f1, f2,
                        p1, p2);
    if (f1) hits.push_back(Hit{p1, 0, i});
    if (f2) hits.push_back(Hit{p2, 0, i});
  }
}

// A full circle is written as an arc that starts and ends at the same point, straight to the right
// of the centre.
ArcRec FullCircle(GeomPoint c, float r) {
  ArcRec a{};
  a.CentreX = c.x;
  a.CentreY = c.y;
  a.Radius = r;
  a.StartX = a.EndX = F(static_cast<long double>(c.x) + r);
  a.StartY = a.EndY = c.y;
  return a;
}

// Both ends are given in turns; the start and end points are rounded to float, while the radius is
// kept as given.
ArcRec ArcBetween(GeomPoint c, float r, long double from, long double to) {
  ArcRec a{};
  a.CentreX = c.x;
  a.CentreY = c.y;
  a.Radius = r;
  const GeomPoint s = OnCircle(c, r, from), e = OnCircle(c, r, to);
  a.StartX = s.x;
  a.StartY = s.y;
  a.EndX = e.x;
  a.EndY = e.y;
  return a;
}

// Whether the node's own column (or the column above a footing) cuts the
// member; leaves that outline in NodeOutlineX/Y and NodeShape.
bool NodeCuts(TFszModel& m, std::int32_t node) {
  if (node < 0 || node >= kFszNodeCapacity || node >= m.ColumnCount) return false;
  // Must be set before the outline is made: it lets a footing look for the column above it, which
  // then does the cutting.
  m.UpperColumnPass = 1;
  FormerNodeOutline(m, node);
  const TFszColumnRec& c = m.Column[node];
  // The node needs a name of its own, and the shape found must be a column. A footing without a
  // column above fails here, and the caller goes on to the junction members.
  if (c.Name.empty() || NodeShape.Name.empty() || !NodeShape.IsColumn) return false;
  const TColumnSizeResult& s = NodeShape.Size;
  if (std::fabs(s.ColSizeX) < 0.001f && std::fabs(s.ColSizeY) < 0.001f) return false;
  // Under walls, a column cuts only if its bottom level is above 0; the unset level 9999 passes.
  if (m.CurPart == kPartWalls && c.BottomLevel <= 0.0f) return false;
  if (m.StripFootingPass == 1 && c.Name == kDummyNodeName) return false;
  return true;
}

// The arc edge of a column of the arc-sided shape, from its outline points.
ArcRec ColumnArcEdge() {
  // The arc runs from corner 3 back to corner 0 and closes the three straight sides. Its centre is
  // in slot 4 and its radius in X[7], the value that turning leaves out.
  ArcRec a{};
  a.CentreX = NodeOutlineX[4];
  a.CentreY = NodeOutlineY[4];
  a.Radius = NodeOutlineX[7];
  a.StartX = NodeOutlineX[3];
  a.StartY = NodeOutlineY[3];
  a.EndX = NodeOutlineX[0];
  a.EndY = NodeOutlineY[0];
  return a;
}

// The column outline's edges as the side line meets them.
void HitsOnColumn(const SegmentRec& side, std::vector<Hit>& hits) {
  switch (NodeShape.ColShape) {
    case kColumnCircle:
      // For a circle the outline arrays hold centre and radius, not corners, so walking its edges
      // would make no sense.
      HitsOnArc(side, FullCircle(GeomPoint{NodeOutlineX[0], NodeOutlineY[0]}, NodeOutlineX[1]), 0, hits);
      break;
    case kColumnArcSide: {
      HitsOnEdges(side, 3, hits);
      HitsOnArc(side, ColumnArcEdge(), 3, hits);
      break;
    }
    default:
      HitsOnEdges(side, 12, hits);
      break;
  }
}

void ArcSideHitsOnColumn(const ArcRec& side, std::vector<Hit>& hits) {
  switch (NodeShape.ColShape) {
    case kColumnCircle:
      HitsArcOnArc(side, FullCircle(GeomPoint{NodeOutlineX[0], NodeOutlineY[0]}, NodeOutlineX[1]), 0, hits);
      break;
    case kColumnArcSide: {
      HitsArcOnEdges(side, 3, hits);
      HitsArcOnArc(side, ColumnArcEdge(), 3, hits);
      break;
    }
    default:
      HitsArcOnEdges(side, 12, hits);
      break;
  }
}

// Returns null for an empty list and the earlier hit on a tie. The pointer goes into the list, so
// the list must outlive its use.
const Hit* Nearest(const std::vector<Hit>& hits) {
  const Hit* best = nullptr;
  for (const Hit& h : hits) {
    if (!best || h.key < best->key) best = &h;
  }
  return best;
}

const Hit* Farthest(const std::vector<Hit>& hits) {
  const Hit* best = nullptr;
  for (const Hit& h : hits) {
    if (!best || h.key > best->key) best = &h;
  }
  return best;
}

// One end of a run: the node, and for each side the line to cut and its reference.
struct SideCut {
  SegmentRec line;       // straight runs
  ArcRec arc;            // arc runs
  GeomPoint reference;   // straight runs
  long double midTurns;  // arc runs: the side's angular midpoint around the centre
  // Preset to the uncut corner, so a side that meets nothing ends at its node.
  GeomPoint result;
  // Stays -1 while the column has not been hit; CutEnd compares the two sides by it.
  std::int32_t edge = -1;
};

long double Key(const Hit& h, const SideCut& s, bool arcRun, GeomPoint centre) {
  if (!arcRun) return Dist(h.p, s.reference);
  // Distance around the circle, taken the shorter way: directions 0.95 and 0.05 differ by 0.9,
  // which becomes 0.1.
  long double d = std::fabs(static_cast<long double>(Turns(centre, h.p)) - s.midTurns);
  if (d > 0.5L) d = 1.0L - d;
  return d;
}

// Cuts both sides at one end node: by the node's column, or by the members
// that meet there.
void CutEnd(TFszModel& m, std::int32_t row, const std::string& name, std::int32_t node, SideCut (&sides)[2],
            bool arcRun, GeomPoint centre) {
  const bool columnCuts = NodeCuts(m, node);
  if (columnCuts) {
    // The outline of the node is still in the globals here; it stays valid because nothing below
    // makes another one before the return.
    const std::int32_t shape = NodeShape.ColShape;
    for (SideCut& s : sides) {
      std::vector<Hit> hits;
      if (arcRun) {
        ArcSideHitsOnColumn(s.arc, hits);
      } else {
        HitsOnColumn(s.line, hits);
      }
      for (Hit& h : hits) h.key = Key(h, s, arcRun, centre);
      // A side line runs through the whole column and meets its near and far face. The hit nearest
      // to the middle of the run is on the near face, where the member has to stop.
      if (const Hit* h = Nearest(hits)) {
        s.result = h->p;
        s.edge = h->edge;
      }
    }
    // A member wider than the column: the side that missed is cut on the
    // edge the other side hit, lengthened at both ends.
    if (!arcRun && (shape == kColumnRectangle || shape == kColumnTrapezoid) && ((sides[0].edge < 0) != (sides[1].edge < 0))) {
      // Exactly one side has an edge here, so one is the model for the other. The hit edge is
      // lengthened into ExtSegPoints and the other line is tried against it; if that fails too,
      // this side keeps its uncut corner.
      const SideCut& hitSide = sides[0].edge >= 0 ? sides[0] : sides[1];
      SideCut& other = sides[0].edge >= 0 ? sides[1] : sides[0];
      const std::int32_t i = hitSide.edge, j = (hitSide.edge + 1) % 12;
      SegmentExtend(NodeOutlineX[i], NodeOutlineY[i], NodeOutlineX[j], NodeOutlineY[j], kEdgeExtension);
      GeomMode = kGeomModeWithEnds;
      GeomPoint p{};
      if (SegmentIntersect(other.line, SegmentRec{ExtSegPoints[0], ExtSegPoints[1], ExtSegPoints[2], ExtSegPoints[3]}, p)) {
        other.result = p;
        other.edge = hitSide.edge;
      }
    }
    // A column decides the end alone: members that meet at the node are not looked at, even if a
    // side missed the column.
    return;
  }
  FindJunctionMembers(m, row, name, node);
  // Copied out of the shared MemberRun, so the loops below do not depend on what the calls inside
  // them do to it.
  const std::vector<TJunctionEntry> entries = MemberRun.Junctions;
  for (SideCut& s : sides) {
    std::vector<std::vector<Hit>> perEntry;
    bool lastExtends = false;
    for (const TJunctionEntry& e : entries) {
      if (e.Code == kJunctionDropped || e.Code == kJunctionOutranked) continue;
      // The remainder by 10000 tells the form: 1 for an outline in NodeOutlineX/Y, 2 for two arcs
      // in JunctionArcs. An added 10000 marks a member that extends, so 10002 is an extending arc.
      // Each call overwrites the outline before, so its hits are collected at once.
      const std::int32_t kind = JunctionMemberOutline(m, e);
      // Overwritten for each entry that is not skipped, so the last of them decides for the whole
      // side. The order of the junction list matters.
      lastExtends = kind >= 10000;
      std::vector<Hit> hits;
      if (kind % 10000 == 1) {
        if (arcRun) {
          HitsArcOnEdges(s.arc, 12, hits);
        } else {
          HitsOnEdges(s.line, 12, hits);
        }
      } else if (kind % 10000 == 2) {
        for (std::int32_t a = 0; a < 2; ++a) {
          if (arcRun) {
            HitsArcOnArc(s.arc, MemberRun.JunctionArcs[a], a, hits);
          } else {
            HitsOnArc(s.line, MemberRun.JunctionArcs[a], a, hits);
          }
        }
      }
      for (Hit& h : hits) h.key = Key(h, s, arcRun, centre);
      perEntry.push_back(hits);
    }
    const Hit* chosen = nullptr;
    if (lastExtends) {
      // When the side extends, the first entry with hits decides, and its farthest hit is taken so
      // that the member reaches through to the far face.
      for (const auto& hits : perEntry) {
        if (hits.empty()) continue;
        chosen = Farthest(hits);
        break;
      }
    } else {
      std::vector<Hit> all;
      for (const auto& hits : perEntry) all.insert(all.end(), hits.begin(), hits.end());
      if (const Hit* h = Nearest(all)) {
        // The point is copied here because h points into a list that ends with this block.
        s.result = h->p;
        continue;
      }
    }
    // Points into perEntry, which still exists here. Without a hit the preset corner stays.
    if (chosen) s.result = chosen->p;
  }
}

void SetOutline(std::int32_t i, GeomPoint p) {
  MemberOutlineX[i] = p.x;
  MemberOutlineY[i] = p.y;
}

void SetFrame(std::int32_t i, GeomPoint p) {
  MemberFrameX[i] = p.x;
  MemberFrameY[i] = p.y;
}

void StraightOutline(TFszModel& m, std::int32_t r, std::int32_t a, std::int32_t b, float w, const std::string& name) {
  const std::int32_t n1 = DecodeNode(m.GBW[r][a].StColumn);
  const std::int32_t n2 = DecodeNode(m.GBW[r][b].EdColumn);
  const GeomPoint p1 = Moved(m, n1), p2 = Moved(m, n2);
  const GeomPoint mid{F((static_cast<long double>(p1.x) + p2.x) / 2), F((static_cast<long double>(p1.y) + p2.y) / 2)};
  const long double half = Dist(p1, p2) / 2;
  const float o = MemberRun.Offset;
  // Direction from the first node to the second: the first node seen from the middle lies the
  // opposite way. For nodes at (0, 0) and (4, 0) it is seen at 0.5, which gives theta 0.
  long double theta = static_cast<long double>(Turns(mid, p1)) - 0.5L;
  if (theta < 0) theta += 1.0L;
  const long double cs = std::cos(kTwoPi * theta), sn = std::sin(kTwoPi * theta);
  // Takes a point in the run's own axes, along the run from its middle and to the left of it, and
  // turns it into plan coordinates.
  auto place = [&](long double lx, long double ly) {
    return GeomPoint{F(mid.x + lx * cs - ly * sn), F(mid.y + lx * sn + ly * cs)};
  };
  // The offset shifts both sides alike. With width 0.4 and offset 0 on the run from (0, 0) to (4,
  // 0), the sides lie at y = -0.2 and 0.2, and the corners 0, 3, 4 and 7 go round
  // counter-clockwise from (0, -0.2).
  const long double right = static_cast<long double>(o) - w / 2.0L, left = static_cast<long double>(o) + w / 2.0L;
  GeomPoint f0 = place(-half, right), f3 = place(half, right), f4 = place(half, left), f7 = place(-half, left);
  GeomPoint e0 = place(-half - kExtendedFrame, right), e3 = place(half + kExtendedFrame, right);
  GeomPoint e4 = place(half + kExtendedFrame, left), e7 = place(-half - kExtendedFrame, left);
  // Exactly horizontal or vertical runs keep their sides exactly straight.
  if (theta == 0.0L) {
    f3.y = f0.y;
    f4.y = f7.y;
  } else if (theta == 0.25L) {
    f3.x = f0.x;
    f4.x = f7.x;
  }
  const bool wallPrint = m.CurPart == kPartWalls && PlanPrinting;
  SetFrame(0, f0);
  SetFrame(3, f3);
  SetFrame(4, f4);
  SetFrame(7, f7);
  // The label sits on the shifted middle line; printed walls have it 0.5 further to the left so
  // that it stands clear of the line.
  SetFrame(8, place(0, static_cast<long double>(o) + (wallPrint ? 0.5L : 0.0L)));
  SetFrame(1, f0);
  SetFrame(2, f3);
  SetFrame(5, f4);
  SetFrame(6, f7);

  auto midOf = [](GeomPoint x, GeomPoint y) {
    return GeomPoint{F((static_cast<long double>(x.x) + y.x) / 2), F((static_cast<long double>(x.y) + y.y) / 2)};
  };
  SideCut start[2], end[2];
  // The line begins beyond the node being cut and ends at the far corner. The extra length lets it
  // meet a column or member whose face lies behind the node, as at a corner.
  start[0].line = SegmentRec{e0.x, e0.y, f3.x, f3.y};
  // The middle of the side, so the nearest hit is the one facing the run; both ends share it.
  start[0].reference = midOf(f0, f3);
  start[0].result = f0;
  start[1].line = SegmentRec{e7.x, e7.y, f4.x, f4.y};
  start[1].reference = midOf(f7, f4);
  start[1].result = f7;
  end[0].line = SegmentRec{e3.x, e3.y, f0.x, f0.y};
  end[0].reference = start[0].reference;
  end[0].result = f3;
  end[1].line = SegmentRec{e4.x, e4.y, f7.x, f7.y};
  end[1].reference = start[1].reference;
  end[1].result = f4;
  // Each call replaces the shared node outline, so both ends collect their cut points in start and
  // end before the outline is set.
  CutEnd(m, r, name, n1, start, false, GeomPoint{0, 0});
  CutEnd(m, r, name, n2, end, false, GeomPoint{0, 0});
  SetOutline(0, start[0].result);
  SetOutline(7, start[1].result);
  SetOutline(3, end[0].result);
  SetOutline(4, end[1].result);
}

void ArcOutline(TFszModel& m, std::int32_t r, std::int32_t a, std::int32_t b, float w, const std::string& name) {
  const TFszGBWRec& g = m.GBW[r][a];
  const std::int32_t n1 = DecodeNode(g.ArcStNode);
  const std::int32_t n2 = DecodeNode(m.GBW[r][b].ArcEdNode);
  const GeomPoint c{g.ArcCentreX, g.ArcCentreY};
  const float radius = g.ArcRadius;
  const float o = MemberRun.Offset;
  MemberRun.ArcCentreX = c.x;
  MemberRun.ArcCentreY = c.y;
  MemberRun.ArcRadius = radius;
  const GeomPoint p1 = Moved(m, n1), p2 = Moved(m, n2);
  const float ref = F(static_cast<long double>(c.x) + radius);
  // Angles of the two nodes around the centre, measured from the point straight to the right of
  // it.
  const long double s = FormerArcAngleRatio(ref, c.y, c.x, c.y, p1.x, p1.y, radius);
  long double e = FormerArcAngleRatio(ref, c.y, c.x, c.y, p2.x, p2.y, radius);
  // The end must lie beyond the start, or the middle would fall on the wrong side of the circle. A
  // start of 0.9 and an end of 0.1 become 0.9 and 1.1, with the middle at 1.0.
  if (e <= s) e += 1.0L;
  const long double inner = static_cast<long double>(radius) + o - w / 2.0L;
  const long double outer = static_cast<long double>(radius) + o + w / 2.0L;
  // Converts the length by which the frame is extended into turns, by dividing by the
  // circumference. A radius near 0 would divide by zero and gets no extension.
  const long double delta = std::fabs(radius) <= 0.0001f ? 0.0L : InpCond.ArcLength / (kTwoPi * radius);
  SetFrame(0, OnCircle(c, inner, s - delta));
  SetFrame(7, OnCircle(c, outer, s - delta));
  SetFrame(3, OnCircle(c, inner, e + delta));
  SetFrame(4, OnCircle(c, outer, e + delta));
  GetArcMidPoint(m, r, a, b);
  SetFrame(8, GeomPoint{MemberRun.ArcMidX, MemberRun.ArcMidY});
  const long double midTurns = (s + e) / 2;
  SideCut start[2], end[2];
  const long double radii[2] = {inner, outer};
  for (int k = 0; k < 2; ++k) {
    // The start is cut on the first half of the arc and the end on the second, so a cut at one
    // node is not confused with one at the other.
    start[k].arc = ArcBetween(c, F(radii[k]), s - delta, midTurns);
    // Brought back to the range from 0 to 1 in which Key receives directions; a middle of 1.0
    // becomes 0.
    start[k].midTurns = midTurns - std::floor(midTurns);
    // The uncut end lies at the node itself. The extension serves the frame and the search only.
    start[k].result = OnCircle(c, radii[k], s);
    end[k].arc = ArcBetween(c, F(radii[k]), midTurns, e + delta);
    end[k].midTurns = start[k].midTurns;
    end[k].result = OnCircle(c, radii[k], e);
  }
  CutEnd(m, r, name, n1, start, true, c);
  CutEnd(m, r, name, n2, end, true, c);
  SetOutline(0, start[0].result);
  SetOutline(7, start[1].result);
  SetOutline(3, end[0].result);
  SetOutline(4, end[1].result);
}

}  // namespace

void FormerMemberOutline(TFszModel& m, std::int32_t r, std::int32_t a, std::int32_t b) {
  // The run is segments a to b of line r. Data for its start comes from segment a and for its end
  // from segment b, so b must not be less than a.
  if (r < 0 || r >= kFszLineCapacity || a < 0 || b < a || b >= kFszSegmentCapacity) return;
  const TFszGBWRec& g = m.GBW[r][a];
  const bool walls = m.CurPart == kPartWalls;
  const std::string name = walls ? g.WName.str() : g.Name.str();
  if (walls) {
    // An empty name skips the lookup, and the width in MemberRun stays what it was.
    if (!name.empty()) MemberRun.WidthB = GetFszWallThick(m, name);
  } else if (!name.empty()) {
    const TGirderSizeResult s = GetFszGirderSize(m, name);
    MemberRun.WidthA = s.WidthA;
    MemberRun.WidthB = s.WidthB;
    MemberRun.WidthC = s.WidthC;
    // Without a size found, the level from before is kept; it replaces unset end levels below.
    if (s.Found) MemberRun.GirderLevel = s.LookupLevel;
  }
  const float w = MemberRun.WidthB;
  const std::string code = g.EndCodeSt.str();
  // An empty end code counts as A and takes the first width; other codes take the third.
  MemberRun.RunStartWidth = (code.empty() || code[0] == 'A' || code[0] == 'a') ? MemberRun.WidthA : MemberRun.WidthC;
  MemberRun.Offset = GetGBWOffset(m, r, a, w, MemberRun.Offset);
  if (walls) {
    MemberRun.Level1 = g.WallHeightSt;
    MemberRun.Level2 = m.GBW[r][b].WallHeightEd;
  } else {
    // The unset level 9999 is above 9000 and gives way to the girder's own level, separately at
    // each end.
    MemberRun.Level1 = g.TopLevelSt > 9000.0f ? MemberRun.GirderLevel : g.TopLevelSt;
    MemberRun.Level2 = m.GBW[r][b].TopLevelEd > 9000.0f ? MemberRun.GirderLevel : m.GBW[r][b].TopLevelEd;
  }
  // Marks the run as having no arc. It must come before the branch, since ArcOutline puts the real
  // centre here.
  MemberRun.ArcCentreX = MemberRun.ArcCentreY = 9999.0f;
  // Other kinds, such as -1 for a deleted segment, compute no corners, and the outline and frame
  // keep their former values.
  if (g.Kind == 0) {
    StraightOutline(m, r, a, b, w, name);
  } else if (g.Kind == 2) {
    ArcOutline(m, r, a, b, w, name);
  }
  // Only corners 0, 3, 4 and 7 are cut. The slots between them repeat a neighbour, so the eight
  // points still trace the same four-sided shape.
  SetOutline(1, GeomPoint{MemberOutlineX[0], MemberOutlineY[0]});
  SetOutline(2, GeomPoint{MemberOutlineX[3], MemberOutlineY[3]});
  SetOutline(5, GeomPoint{MemberOutlineX[4], MemberOutlineY[4]});
  SetOutline(6, GeomPoint{MemberOutlineX[7], MemberOutlineY[7]});
  NameLabelX = MemberFrameX[8];
  NameLabelY = MemberFrameY[8];
  // NodeCuts switched the upper-column pass on; it is switched off so that a later node outline
  // shows the footing itself again.
  m.UpperColumnPass = 0;
  m.UpperColumnMode = 0;
}

}  // namespace vorn::test
