/*
 * Removes points and segments from a floor and renumbers what is left. CheckPointRemovable marks a
 * node through its Status and RemoveMarkedPoints later acts on the marked nodes, while
 * DeleteMarkedSegments acts on segments whose Status is kSegmentChosen. Both removals end in
 * CompactPlanLines, which closes up emptied rows. Line, GBW and the four region tables share one
 * row and segment index, and the openings in FixAllList refer to it, so they have to move
 * together.
 */
#include "plan/model/plan_topology.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/sentinels.h"
#include "grid/plane_geometry.h"
#include "plan/model/plan_shared_routines.h"

namespace vorn {

namespace {

using ld = long double;
constexpr ld kPi = 3.14159265358979323846264338327950288L;

void Tell(const TFszModel& m, const std::string& text) {
  if (m.ShowMessage) m.ShowMessage(text);
}

// Node reference as the point removal reads it: -1111 marks stay as they are.
std::int32_t DecodeForRemoval(std::int32_t v) { return v < -5555 ? v + kRunThroughShift : v; }

float NodeX(const TFszModel& m, std::int32_t n) { return m.Column[n].X + m.Column[n].SetBackX; }
float NodeY(const TFszModel& m, std::int32_t n) { return m.Column[n].Y + m.Column[n].SetBackY; }

bool ValidNode(const TFszModel& m, std::int32_t n) { return n >= 0 && n < m.ColumnCount && n < kFszNodeCapacity; }

int SegCount(const TFszModel& m, int r) { return std::clamp(m.GBWMemberNum[r], 0, kFszSegmentCapacity); }
int RowCount(const TFszModel& m) { return std::clamp(m.GBWGroupnumber, 0, kFszLineCapacity); }

// Direction of a straight member segment from its decoded start to end node;
// 9999 when the two nodes coincide.
float SegmentDirection(const TFszModel& m, const TFszGBWRec& g) {
  const std::int32_t a = DecodeNode(g.StColumn);
  const std::int32_t b = DecodeNode(g.EdColumn);
  // A missing node gives the same 9999, which CheckPointRemovable takes as no direction to
  // compare.
  if (!ValidNode(m, a) || !ValidNode(m, b)) return 9999.0f;
  const float x1 = NodeX(m, a), y1 = NodeY(m, a), x2 = NodeX(m, b), y2 = NodeY(m, b);
  if (std::fabs(x1 - x2) < 0.001f && std::fabs(y1 - y2) < 0.001f) return 9999.0f;
  return LineAngleTurns(x1, y1, x2, y2);
}

// Mid point of an arc from P1 to P2 around C with radius R; rise over the chord.
void ArcMid(float x1, float y1, float x2, float y2, float cx, float cy, float r, float& rise, float& midX,
            float& midY) {
  const float mx = (x1 - x2) / 2 + x2;
  const float my = (y1 - y2) / 2 + y2;
  float qx1 = 0, qy1 = 0, qx2 = 0, qy2 = 0;
  // A level chord has a vertical bisector, so the circle is met straight above and below the
  // centre.
  if (std::fabs(y1 - y2) < 0.001f) {
    qx1 = cx;
    qy1 = cy + r;
    qx2 = cx;
    qy2 = cy - r;
  } else {
    // The chord's perpendicular bisector through M meets the circle.
    const ld dx = static_cast<ld>(x2) - x1, dy = static_cast<ld>(y2) - y1;
    const ld len = std::sqrt(dx * dx + dy * dy);
    // u is the chord's unit normal and o runs from the centre to M, so M + t*u lies on the circle
    // where t*t + 2*b*t + c = 0. For (1,0) to (0,1) on the unit circle, b = -0.707 and c = -0.5
    // give t = 1.707 and -0.293, the points (-0.707,-0.707) and (0.707,0.707).
    const ld ux = -dy / len, uy = dx / len;
    const ld ox = static_cast<ld>(mx) - cx, oy = static_cast<ld>(my) - cy;
    const ld b = ux * ox + uy * oy;
    const ld c = ox * ox + oy * oy - static_cast<ld>(r) * r;
    const ld disc = b * b - c;
    if (disc >= 0) {
      const ld t1 = -b + std::sqrt(disc), t2 = -b - std::sqrt(disc);
      qx1 = static_cast<float>(mx + t1 * ux);
      qy1 = static_cast<float>(my + t1 * uy);
      qx2 = static_cast<float>(mx + t2 * ux);
      qy2 = static_cast<float>(my + t2 * uy);
      // The point with the larger X goes first, so a tie between the two ratios below is settled
      // the same way whichever end the chord starts from.
      if (qx2 > qx1) {
        std::swap(qx1, qx2);
        std::swap(qy1, qy2);
      }
    }
  }
  const float f1 = ArcAngleRatio(x1, y1, cx, cy, qx1, qy1, r);
  const float f2 = ArcAngleRatio(x1, y1, cx, cy, qx2, qy2, r);
  midX = f2 < f1 ? qx2 : qx1;
  midY = f2 < f1 ? qy2 : qy1;
  const ld ex = static_cast<ld>(midX) - mx, ey = static_cast<ld>(midY) - my;
  rise = static_cast<float>(std::sqrt(ex * ex + ey * ey));
}

// The six tables are reset together; a flag left behind in one of them would attach itself to the
// next segment put into the slot.
void ClearSegmentSlot(TFszModel& m, int r, int s) {
  m.Line[r][s] = TFszLineRec{};
  m.GBW[r][s] = TFszGBWRec{};
  m.SlabSR[r][s] = TFszSRRec{};
  m.RPlateSR[r][s] = TFszSRRec{};
  m.SlabSRDetail[r][s] = TFszSRDetailRec{};
  m.RPlateSRDetail[r][s] = TFszSRDetailRec{};
}

void DropOpenings(TFszModel& m, int row, int seg /* -1: whole row */) {
  m.FixAllList.erase(std::remove_if(m.FixAllList.begin(), m.FixAllList.end(),
                                    [&](const TFixAllRec& f) { return f.Row == row && (seg < 0 || f.Seg == seg); }),
                     m.FixAllList.end());
}

}  // namespace

// Copies only the four region tables and leaves the source as it was; the caller moves Line and
// GBW and clears the freed slots.
void MoveSegmentFlags(TFszModel& m, int fromRow, int fromSeg, int toRow, int toSeg) {
  if (fromRow == toRow && fromSeg == toSeg) return;
  m.SlabSR[toRow][toSeg] = m.SlabSR[fromRow][fromSeg];
  m.RPlateSR[toRow][toSeg] = m.RPlateSR[fromRow][fromSeg];
  m.SlabSRDetail[toRow][toSeg] = m.SlabSRDetail[fromRow][fromSeg];
  m.RPlateSRDetail[toRow][toSeg] = m.RPlateSRDetail[fromRow][fromSeg];
}

// The tangent is at right angles to the radius, hence the slope -dx/dy, given as a fraction of a
// turn: a point at (1,1) from the centre gives atan(-1), or -0.125. The two early returns cover
// level and upright tangents and keep dy from being zero in the division.
float ArcTangentTurns(float cx, float cy, float px, float py) {
  const float dx = px - cx;
  const float dy = py - cy;
  if (dx == 0) return 0.0f;
  if (dy == 0) return 0.25f;
  return static_cast<float>(std::atan(-static_cast<ld>(dx) / dy) / kPi / 2);
}

void CheckPointRemovable(TFszModel& m) {
  const std::int32_t n = m.SelNode;
  bool removable = false;
  // Node 0 is never removable, and a number outside the node table ends below without mark or
  // message.
  if (n != 0 && ValidNode(m, n)) {
    int count = 0;
    int firstRow = -1, firstSeg = -1;
    bool otherLine = false;
    for (int r = 0; r < RowCount(m); ++r) {
      for (int s = 0; s < SegCount(m, r); ++s) {
        const TFszGBWRec& g = m.GBW[r][s];
        if (g.Kind == -1) continue;
        if (DecodeNode(g.StColumn) != n && DecodeNode(g.EdColumn) != n) continue;
        if (count == 0) {
          firstRow = r;
          firstSeg = s;
        } else if (r != firstRow) {
          otherLine = true;
        }
        ++count;
      }
    }
    // A node that no live segment touches can go at once. Otherwise exactly two segments of one
    // row must meet there, because RemoveMarkedPoints joins segments only within a row.
    if (count == 0) {
      removable = true;
    } else if (count == 2 && !otherLine && firstSeg + 1 < SegCount(m, firstRow)) {
      const TFszGBWRec& g1 = m.GBW[firstRow][firstSeg];
      const TFszGBWRec& g2 = m.GBW[firstRow][firstSeg + 1];
      if (g1.Kind == 0 && g2.Kind == 0) {
        const float a1 = SegmentDirection(m, g1);
        const float a2 = SegmentDirection(m, g2);
        removable = a1 > 9000 || a2 > 9000 || std::fabs(std::fabs(a1) - std::fabs(a2)) < 0.001f;
      } else if (g1.Kind == 2 && g2.Kind == 2) {
        removable = true;
      }
    }
  }
  if (!ValidNode(m, n)) return;
  if (removable) {
    m.Column[n].Status = kNodeMarkedForRemoval;
    return;
  }
  Tell(m, "指定不可！軸交点、単独線の終点、複数線の交点、関係線間の角度など");
  m.Column[n].Status = 0;
  if (m.RepaintPlan) m.RepaintPlan();
}

void RemoveMarkedPoints(TFszModel& m) {
  // Openings start as unclaimed; the segment loop below clears the mark where their segment
  // survives, and those still unclaimed are erased at the end.
  for (TFixAllRec& f : m.FixAllList) f.Mark = kNoIndex;

  std::int32_t k = 0;
  std::int32_t removed = 0;
  const std::int32_t nodes = std::clamp(m.ColumnCount, 0, kFszNodeCapacity);
  // k is the current number of node i, since references were already lowered for the nodes removed
  // before it. With nodes 3 and 5 marked, node 5 is met when k is 4, and references to it read 4
  // by then.
  for (std::int32_t i = 0; i < nodes; ++i) {
    if (m.Column[i].Status == kNodeMarkedForRemoval) {
      ++removed;
      m.Column[i].Status = 0;
      for (int r = 0; r < RowCount(m); ++r) {
        for (int s = 0; s < SegCount(m, r); ++s) {
          TFszLineRec& l = m.Line[r][s];
          for (std::int32_t* v : {&l.StColumn, &l.EdColumn, &l.ArcSt, &l.ArcEd}) {
            if (*v == k) {
              *v = kRemovedEnd;
            } else if (*v > k) {
              --*v;
            }
          }
          TFszGBWRec& g = m.GBW[r][s];
          const bool arc = g.Kind == 2;
          const std::int32_t rawSt = arc ? g.ArcStNode : g.StColumn;
          const std::int32_t rawWSt = arc ? g.WArcStNode : g.StColumnW;
          const std::int32_t st = DecodeForRemoval(rawSt);
          if (st == k) {
            g.StColumn = g.ArcStNode = kRemovedEnd;
          } else if (st > k) {
            // The raw value is lowered, so a run-through reference stays one and still decodes to
            // the new node number.
            g.StColumn = g.ArcStNode = rawSt - 1;
            g.StColumnW = g.WArcStNode = rawWSt - 1;
          }
          const std::int32_t rawEd = arc ? g.ArcEdNode : g.EdColumn;
          const std::int32_t rawWEd = arc ? g.WArcEdNode : g.EdColumnW;
          const std::int32_t ed = DecodeForRemoval(rawEd);
          if (ed == k) {
            g.EdColumn = g.ArcEdNode = kRemovedEnd;
          } else if (ed > k) {
            g.EdColumn = g.ArcEdNode = rawEd - 1;
            g.EdColumnW = g.WArcEdNode = rawWEd - 1;
          }
        }
      }
      continue;
    }
    if (i != k) {
      m.Points[k] = m.Points[i];
      m.Column[k] = m.Column[i];
      m.RubbleHeight[k] = m.RubbleHeight[i];
      m.NodeIron[k] = m.NodeIron[i];
    }
    m.Points[k].Mark = 0;
    m.Column[k].Status = 0;
    ++k;
  }
  m.PointCount -= removed;
  m.ColumnCount -= removed;

  for (int r = 0; r < RowCount(m); ++r) {
    const int n = SegCount(m, r);
    // Join: the segment before a removed node takes over the end of the one after it.
    int c = 0;
    for (int s = 0; s < n; ++s) {
      const TFszGBWRec& g = m.GBW[r][s];
      // c counts removed ends in succession. For A-B-C-D with B and C removed, segments 0 and 1
      // raise it to 2, and segment 2 hands its end D to slot 0, which becomes A-D. Removed ends
      // that reach the row's last segment find no successor, and their segments are dropped below.
      if (g.EdColumn == kRemovedEnd || g.ArcEdNode == kRemovedEnd) {
        ++c;
        continue;
      }
      if (c > 0) {
        TFszLineRec& lt = m.Line[r][s - c];
        TFszGBWRec& gt = m.GBW[r][s - c];
        lt.EdColumn = m.Line[r][s].EdColumn;
        lt.ArcEd = m.Line[r][s].ArcEd;
        gt.EdColumn = g.EdColumn;
        gt.ArcEdNode = g.ArcEdNode;
        gt.EdColumnW = g.EdColumnW;
        gt.WArcEdNode = g.WArcEdNode;
      }
      c = 0;
    }
    // Drop the segments that still touch a removed node.
    int w = 0;
    for (int s = 0; s < n; ++s) {
      const TFszGBWRec& g = m.GBW[r][s];
      if (g.StColumn == kRemovedEnd || g.EdColumn == kRemovedEnd || g.ArcStNode == kRemovedEnd ||
          g.ArcEdNode == kRemovedEnd) {
        continue;
      }
      if (w != s) {
        m.Line[r][w] = m.Line[r][s];
        m.GBW[r][w] = m.GBW[r][s];
        MoveSegmentFlags(m, r, s, r, w);
      }
      m.Line[r][w].Mark = 0;
      m.GBW[r][w].Status = 0;
      // A joined arc has a new end, so its middle and rise are worked out again, from points
      // already renumbered.
      if (m.Line[r][w].Kind == 2) PlanArc_LineMids(m, r, w, w);
      for (TFixAllRec& f : m.FixAllList) {
        // f.Seg still holds the old number s here. Openings on a segment that was joined into an
        // earlier one find no match and go.
        if (f.Mark == kNoIndex && f.Row == r && f.Seg == s) {
          f.Seg = w;
          f.Mark = 0;
        }
      }
      if (m.GBW[r][w].Kind == 2) PlanArc_GBWMids(m, r, w, w);
      ++w;
    }
    for (int s = w; s < n; ++s) ClearSegmentSlot(m, r, s);
    m.LineSegCount[r] -= n - w;
    m.GBWMemberNum[r] -= n - w;
  }

  m.FixAllList.erase(std::remove_if(m.FixAllList.begin(), m.FixAllList.end(),
                                    [](const TFixAllRec& f) { return f.Mark == kNoIndex; }),
                     m.FixAllList.end());
  CompactPlanLines(m);
}

void DeleteMarkedSegments(TFszModel& m) {
  for (int r = 0; r < RowCount(m); ++r) {
    const int n = SegCount(m, r);
    for (int s = 0; s < n; ++s) {
      TFszGBWRec& g = m.GBW[r][s];
      if (g.Status != kSegmentChosen) continue;
      g.Status = 0;
      // The segment is only flagged, so the others keep their numbers and their openings stay
      // valid; a row goes only when all its segments are deleted.
      m.Line[r][s].Kind = -1;
      g.Kind = -1;
      g.Name.len = 0;
      g.WName.len = 0;
      DropOpenings(m, r, s);
      // The neighbours' facing ends get code A, for which FillGBWRunName takes DepthA.
      if (s > 0) m.GBW[r][s - 1].EndCodeEd = "A";
      if (s < n - 1) m.GBW[r][s + 1].EndCodeSt = "A";
    }
    bool allDeleted = true;
    for (int s = 0; s < n; ++s) allDeleted = allDeleted && m.GBW[r][s].Kind == -1;
    if (allDeleted) {
      // CompactPlanLines drops a row by its count of zero.
      m.GBWMemberNum[r] = 0;
      DropOpenings(m, r, -1);
    }
  }
  CompactPlanLines(m);
}

void CompactPlanLines(TFszModel& m) {
  const int oldRows = RowCount(m);
  std::vector<int> newRow(static_cast<std::size_t>(oldRows), -1);
  std::vector<int> oldSegs(static_cast<std::size_t>(oldRows), 0);
  int i = 0;
  // Rows move up in place. i never passes j, so a row is read before it is overwritten; with rows
  // 0 to 2 and row 1 empty, newRow becomes 0, -1, 1.
  for (int j = 0; j < oldRows; ++j) {
    if (m.GBWMemberNum[j] <= 0) continue;
    const int n = SegCount(m, j);
    newRow[j] = i;
    oldSegs[j] = n;
    for (int s = 0; s < n; ++s) {
      if (i != j) {
        m.Line[i][s] = m.Line[j][s];
        m.GBW[i][s] = m.GBW[j][s];
        m.SlabSRDetail[i][s] = m.SlabSRDetail[j][s];
        m.RPlateSRDetail[i][s] = m.RPlateSRDetail[j][s];
      }
      m.GBW[i][s].Status = 0;
      // Only the exclude flag is carried over; the record's first field starts again at 0, even in
      // a row that stays where it is.
      m.SlabSR[i][s] = TFszSRRec{0, m.SlabSR[j][s].RegionExcludeFlag};
      m.RPlateSR[i][s] = TFszSRRec{0, m.RPlateSR[j][s].RegionExcludeFlag};
    }
    for (int s = n; s < kFszSegmentCapacity; ++s) ClearSegmentSlot(m, i, s);
    m.LineSegCount[i] = m.LineSegCount[j];
    m.GBWMemberNum[i] = m.GBWMemberNum[j];
    m.LineNames[i] = m.LineNames[j];
    ++i;
  }
  // Openings follow their line; those on a removed line or past its last
  // segment go.
  m.FixAllList.erase(std::remove_if(m.FixAllList.begin(), m.FixAllList.end(),
                                    [&](TFixAllRec& f) {
                                      if (f.Row < 0 || f.Row >= oldRows || newRow[f.Row] < 0) return true;
                                      if (f.Seg < 0 || f.Seg >= oldSegs[f.Row]) return true;
                                      f.Row = newRow[f.Row];
                                      return false;
                                    }),
                     m.FixAllList.end());
  // The larger of the two counts sets how far old rows are cleared; afterwards both counts are
  // equal.
  const int oldCount = std::max(oldRows, std::clamp(m.LineCount, 0, kFszLineCapacity));
  m.LineCount = m.GBWGroupnumber = i;
  for (int r = i; r < oldCount; ++r) {
    m.LineNames[r].len = 0;
    m.LineSegCount[r] = 0;
    m.GBWMemberNum[r] = 0;
    for (int s = 0; s < kFszSegmentCapacity; ++s) ClearSegmentSlot(m, r, s);
  }
}

// Takes first to last inclusive without looking at Kind, so RemoveMarkedPoints tests for an arc
// before calling. A reference outside the points leaves the segment's old middle and rise.
void PlanArc_LineMids(TFszModel& m, std::int32_t line, std::int32_t first, std::int32_t last) {
  for (std::int32_t s = first; s <= last; ++s) {
    TFszLineRec& l = m.Line[line][s];
    const std::int32_t a = l.ArcSt, b = l.ArcEd;
    if (a < 0 || b < 0 || a >= m.PointCount || b >= m.PointCount) continue;
    const TGridPointRec& p1 = m.Points[a];
    const TGridPointRec& p2 = m.Points[b];
    ArcMid(p1.X + p1.DX, p1.Y + p1.DY, p2.X + p2.DX, p2.Y + p2.DY, l.CentreX, l.CentreY, l.Radius, l.Rise,
           l.MidX, l.MidY);
  }
}

// Unlike the line version, this decodes the references first, because a run-through end is stored
// negative, and takes positions from Column with the setback added.
void PlanArc_GBWMids(TFszModel& m, std::int32_t line, std::int32_t first, std::int32_t last) {
  for (std::int32_t s = first; s <= last; ++s) {
    TFszGBWRec& g = m.GBW[line][s];
    const std::int32_t a = DecodeNode(g.ArcStNode), b = DecodeNode(g.ArcEdNode);
    if (!ValidNode(m, a) || !ValidNode(m, b)) continue;
    ArcMid(NodeX(m, a), NodeY(m, a), NodeX(m, b), NodeY(m, b), g.ArcCentreX, g.ArcCentreY, g.ArcRadius,
           g.ArcRise, g.ArcMidX, g.ArcMidY);
  }
}

}  // namespace vorn
