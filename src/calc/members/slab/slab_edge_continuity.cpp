#include "calc/members/slab/slab_edge_continuity.h"

#include <algorithm>
#include <cmath>

#include "calc/core/calc_workspace.h"
#include "calc/core/section_kind.h"
#include "calc/members/slab/slab_plan_access.h"
#include "calc/members/slab/slab_spec.h"
#include "calc/members/slab/slab_work.h"

namespace vorn {

namespace {

inline constexpr std::int32_t kNone = 9999;

bool SameRow(const TLstBarRow& a, const TLstBarRow& b) {
  return a.Dia1 == b.Dia1 && a.Dia2 == b.Dia2 && a.Value1 == b.Value1 && a.Value2 == b.Value2;
}

// Whether the slab named as slab 1 of the record anchors all its bars; the
// current slab's specification is selected again afterwards.
bool FirstSlabAllAnchored(const TSlabSide& side, const TSlabEdgeLinkRec& link) {
  TCalcWorkspace& ws = CalcWork();
  const ShortString<6> current = ws.CurMemberName;
  ws.CurMemberName = link.SlabName1;
  SlabShiyo_Select(side);
  const bool all = SlabWork().SlabAllAnchored != 0;
  ws.CurMemberName = current;
  SlabShiyo_Select(side);
  return all;
}

}  // namespace

void SlabEdgeData_Record(const TSlabSide& side, std::int32_t n, std::int32_t firstFlag, bool rectangle,
                         bool longFirst) {
  if (n < 1 || n > 4) return;
  TCalcWorkspace& ws = CalcWork();
  TSlabWork& w = SlabWork();
  TRecordList<TSlabEdgeLinkRec>& links = side.EdgeLinks(ws, ws.CalcFloor);
  std::int32_t f = n == 4 ? firstFlag : 1;
  std::int32_t m = 0;
  for (int j = 0; j < kSlabEdgeSlots; ++j) {
    const std::int32_t s = w.SlabRegionSeg[j];
    if (s < 0 || static_cast<std::size_t>(s) >= links.Count()) break;
    if (n == 4 && m + 1 < kSlabEdgeSlots && s == ws.EdgeSegment[m + 1]) {
      f = 1 - f;
      ++m;
    }
    TSlabEdgeLinkRec& link = links[static_cast<std::size_t>(s)];
    const bool first = link.SlabNo1 == ws.CurListIndex;
    // A record already holding two slabs takes rows only from those two.
    if (!first && link.SlabCount >= 2 && link.SlabNo2 != ws.CurListIndex) continue;
    const int slot = first ? 0 : 1;
    (first ? link.DirFlag1 : link.DirFlag2) = f;
    bool zeros = n < 4;
    // Mat slabs always leave their rows: the all-anchored option only keeps
    // them off the links (registration).
    if (!zeros && rectangle && !first && side.Section != skRPlate) {
      // The rows a neighbour compares against are dropped when one of the
      // two slabs anchors all its bars: the current one when side 0 is
      // long, else the slab registered first.
      if (longFirst) {
        SlabShiyo_Select(side);
        zeros = w.SlabAllAnchored != 0;
      } else {
        zeros = FirstSlabAllAnchored(side, link);
      }
    }
    for (int g = 0; g < 6; ++g)
      link.Rows[g][slot] = zeros ? TLstBarRow{} : w.SlabBarRows[(f == 1 ? 1 : 7) + g];
  }
}

void EdgeSegs_Collect(std::int32_t k) {
  const TCalcWorkspace& ws = CalcWork();
  TSlabWork& w = SlabWork();
  std::fill(std::begin(w.EdgeSegList), std::end(w.EdgeSegList), kNone);
  const std::int32_t first = ws.EdgeSegment[k];
  const std::int32_t next = k + 1 < kSlabEdgeSlots ? ws.EdgeSegment[k + 1] : kNone;
  int j = 0;
  while (j < kSlabEdgeSlots && w.SlabRegionSeg[j] != first) ++j;
  int out = 0;
  for (; j < kSlabEdgeSlots; ++j) {
    const std::int32_t s = w.SlabRegionSeg[j];
    if (s == next || s == kNone) break;
    w.EdgeSegList[out++] = s;
  }
}

void EdgeContinuity_Measure(const TSlabSide& side, std::int32_t k) {
  TCalcWorkspace& ws = CalcWork();
  TSlabWork& w = SlabWork();
  w.EdgeAnchoredLen = 0;
  w.EdgeContinuousLen = 0;
  w.EdgeEndMarks = 0;
  EdgeSegs_Collect(k);
  TRecordList<TSlabEdgeLinkRec>& links = side.EdgeLinks(ws, ws.CalcFloor);
  for (int i = 0; i < kSlabEdgeSlots && w.EdgeSegList[i] <= 9000; ++i) {
    const std::int32_t s = w.EdgeSegList[i];
    if (i == 0 || i + 1 == kSlabEdgeSlots || w.EdgeSegList[i + 1] > 9000) w.EdgeEndMarks += 10000;
    const TCalcMemberRec* m = SlabMemberAt(s);
    if (!m || static_cast<std::size_t>(s) >= links.Count()) continue;
    const GeomPoint a = SlabNodeGridPos(RealNode(m->StColumn));
    const GeomPoint b = SlabNodeGridPos(RealNode(m->EdColumn));
    const float length = static_cast<float>(
        std::sqrt((static_cast<long double>(a.x) - b.x) * (static_cast<long double>(a.x) - b.x) +
                  (static_cast<long double>(a.y) - b.y) * (static_cast<long double>(a.y) - b.y)));
    const TSlabEdgeLinkRec& link = links[static_cast<std::size_t>(s)];
    // The plan's outer-end lines are drawn for slabs; mat slabs do not look at them.
    bool anchored = link.SlabCount == 1 || (side.Section != skRPlate && side.OuterEnd(ws, ws.CalcFloor, s));
    if (!anchored) {
      anchored = link.TopLevel1 != link.TopLevel2;
      for (int g = 0; g < 6 && !anchored; ++g) anchored = !SameRow(link.Rows[g][0], link.Rows[g][1]);
    }
    (anchored ? w.EdgeAnchoredLen : w.EdgeContinuousLen) += length;
  }
}

}  // namespace vorn
