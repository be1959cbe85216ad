/*
 * Tests a proposed straight line against what the plan already holds. CheckPlanLinePoints looks
 * for other points on its way and answers without a message; CheckPlanLineSegments compares it
 * with the rows of existing segments and reports a refusal itself. The second check also writes to
 * the model: it can turn a stretch of a row back to Kind 0 and names that stretch in RevRow and
 * RevSeg.
 */
#include <cmath>
#include <string>

#include "app/sentinels.h"
#include "grid/plane_geometry.h"
#include "plan/model/plan_shared_routines.h"

// The two checks before a straight line is added between AnchorNode and
// EndNode. (Kept apart from the program-wide tables: this unit sees the plane
// geometry's own declarations only.)

namespace vorn {

namespace {

void Tell(const TFszModel& m, const std::string& text) {
  if (m.ShowMessage) m.ShowMessage(text);
}

void Repaint(const TFszModel& m) {
  if (m.RepaintPlan) m.RepaintPlan();
}

bool ValidNode(const TFszModel& m, std::int32_t n) { return n >= 0 && n < m.PointCount && n < kFszNodeCapacity; }

float PointX(const TFszModel& m, std::int32_t n) { return m.Points[n].X + m.Points[n].DX; }
float PointY(const TFszModel& m, std::int32_t n) { return m.Points[n].Y + m.Points[n].DY; }

}  // namespace

bool CheckPlanLinePoints(TFszModel& m) {
  // Node numbers outside the point table do not block the line; there is nothing to measure.
  if (!ValidNode(m, m.AnchorNode) || !ValidNode(m, m.EndNode)) return true;
  const SegmentRec line{PointX(m, m.AnchorNode), PointY(m, m.AnchorNode), PointX(m, m.EndNode),
                        PointY(m, m.EndNode)};
  for (std::int32_t i = 0; i < m.PointCount; ++i) {
    if (i == m.AnchorNode || i == m.EndNode || m.Points[i].Link < 0) continue;
    // A segment of zero length stands for the point, so the segment intersection serves as a
    // point-on-line test.
    const SegmentRec dot{PointX(m, i), PointY(m, i), PointX(m, i), PointY(m, i)};
    GeomPoint p{};
    // GeomMode is shared state outside this function, so it is set again before each intersection.
    GeomMode = kGeomModeVertical;
    if (SegmentIntersect(line, dot, p)) return false;
  }
  return true;
}

bool CheckPlanLineSegments(TFszModel& m) {
  m.RevRow = kNoIndex;
  m.RevSeg = kNoIndex;
  std::int32_t verdict = 0;
  // Tested before the range check, so two equal node numbers are refused even when they are out of
  // range.
  if (m.AnchorNode == m.EndNode) {
    Tell(m, "同一交点間は線で結べません！");
    Repaint(m);
    return false;
  }
  if (!ValidNode(m, m.AnchorNode) || !ValidNode(m, m.EndNode)) return true;
  for (int r = 0; r < m.LineCount && r < kFszLineCapacity; ++r) {
    std::int32_t a = m.AnchorNode;
    std::int32_t b = m.EndNode;
    const int count = m.LineSegCount[r] < kFszSegmentCapacity ? m.LineSegCount[r] : kFszSegmentCapacity;
    int s = -1;
    std::int32_t remaining = 0;
    for (int k = 0; k < count; ++k) {
      if (m.Line[r][k].StColumn == a || m.Line[r][k].StColumn == b) {
        s = k;
        remaining = m.Line[r][k].StColumn == a ? b : a;
        break;
      }
    }
    if (s < 0) continue;
    int e = -1;
    for (int k = 0; k < count; ++k) {
      if (m.Line[r][k].EdColumn == remaining) {
        e = k;
        break;
      }
    }
    if (e < 0) continue;
    const float dNew = LineAngleTurns(PointX(m, a), PointY(m, a), PointX(m, b), PointY(m, b));
    for (int k = s; k <= e; ++k) {
      const TFszLineRec& seg = m.Line[r][k];
      if (seg.Kind == 0) {
        if (!ValidNode(m, seg.StColumn) || !ValidNode(m, seg.EdColumn)) continue;
        const float dK = LineAngleTurns(PointX(m, seg.StColumn), PointY(m, seg.StColumn), PointX(m, seg.EdColumn),
                                        PointY(m, seg.EdColumn));
        // A Kind 0 segment of the same angle means that the new line would cover an existing one.
        // A different angle gives 7777, which neither refuses the line nor restores the stretch.
        if (std::fabs(std::fabs(dNew) - std::fabs(dK)) < 0.001f) {
          verdict = 9999;
          break;
        }
        verdict = 7777;
      } else if (seg.Kind == 2) {
        verdict = 7777;
      }
    }
    if (verdict == 0) {
      // The verdict is still 0, so no segment of the stretch decided otherwise. Line and GBW share
      // row and segment numbers and are changed together.
      for (int k = s; k <= e; ++k) {
        m.Line[r][k].Kind = 0;
        m.GBW[r][k].Kind = 0;
      }
      m.RevRow = r;
      m.RevSeg = s;
      Repaint(m);
      return true;
    }
    if (verdict == 9999) {
      Tell(m, "既存線上に新たな線は追加できません！");
      Repaint(m);
      return false;
    }
  }
  return true;
}

}  // namespace vorn
