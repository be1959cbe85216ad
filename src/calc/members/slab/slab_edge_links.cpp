/*
 * Notes on the link record of each boundary segment which slabs touch it and at what levels. For
 * each region the specification, list entry, levels and outline are set up in that order in the
 * shared workspace, and only then are its segments registered. This has to precede the recording
 * of bar rows, which finds a slab's slot by the list number stored here. The build moves
 * CurListIndex and CurMemberName along and does not restore them.
 */
#include "calc/members/slab/slab_edge_links.h"

#include <algorithm>

#include "calc/core/calc_workspace.h"
#include "calc/members/slab/slab_outline.h"
#include "calc/members/slab/slab_plan_access.h"
#include "calc/members/slab/slab_spec.h"
#include "calc/members/slab/slab_work.h"
#include "plan/model/fsz_records.h"

namespace vorn {

namespace {

inline constexpr std::int32_t kNone = 9999;

// SlabRegionSeg from the region's boundary pieces, up to the first empty one.
void FillRegionSeg(const TFszSlabRec& region) {
  TSlabWork& w = SlabWork();
  std::fill(std::begin(w.SlabRegionSeg), std::end(w.SlabRegionSeg), kNone);
  for (int j = 0; j < kSlabEdgeSlots; ++j) {
    if (region.EdgeRow[j] > 9000 || region.EdgeSeg[j] > 9000) break;
    w.SlabRegionSeg[j] = SlabPieceMember(region, j);
  }
}

// Slots are given in order of arrival, and a third slab is ignored. A count of 1 later makes the
// segment an anchored end, as do differing top levels of two slabs.
void Register(TSlabEdgeLinkRec& link) {
  const TCalcWorkspace& ws = CalcWork();
  const TSlabWork& w = SlabWork();
  if (link.SlabCount >= 2) return;
  ++link.SlabCount;
  if (link.SlabCount == 1) {
    link.SlabName1 = ws.CurMemberName;
    link.SlabNo1 = ws.CurListIndex;
    link.TopLevel1 = w.SlabTopLevel;
    link.BottomLevel1 = w.SlabBottomLevel;
  } else {
    link.SlabName2 = ws.CurMemberName;
    link.SlabNo2 = ws.CurListIndex;
    link.TopLevel2 = w.SlabTopLevel;
    link.BottomLevel2 = w.SlabBottomLevel;
  }
}

}  // namespace

void SlabEdgeLinks_Build(const TSlabSide& side) {
  TCalcWorkspace& ws = CalcWork();
  TSlabWork& w = SlabWork();
  TRecordList<TFszSlabRec>& regions = side.Regions(ws, ws.CalcFloor);
  TRecordList<TSlabEdgeLinkRec>& links = side.EdgeLinks(ws, ws.CalcFloor);
  for (std::size_t i = 0; i < regions.Count(); ++i) {
    const TFszSlabRec& region = regions[i];
    ws.CurListIndex = static_cast<std::int32_t>(i);
    ws.CurMemberName = region.Name;
    SlabShiyo_Select(side);
    // A slab left out here does not count as a neighbour, so a slab alone on the shared segment
    // anchors its bars there.
    if (region.Name.empty() || w.SlabAllAnchored) continue;
    if (!SlabList_Load(side, region)) continue;
    SlabLevels_Set(region);
    if (!SlabEdges_Walk(region)) continue;

    const std::int32_t n = SlabEdgeCount();
    FillRegionSeg(region);
    std::int32_t p = 0;
    for (std::int32_t e = 0; e < n && p < kSlabEdgeSlots; ++e) {
      const std::int32_t next = e + 1 < kSlabEdgeSlots ? ws.EdgeSegment[e + 1] : kNone;
      // With pieces 3, 4, 8 and edges beginning at 3 and 8, edge 0 registers 3 and 4 and leaves p
      // at 2 for edge 1.
      std::int32_t q = p;
      for (; q < kSlabEdgeSlots; ++q) {
        const std::int32_t s = w.SlabRegionSeg[q];
        if (s == next) break;
        if (s >= 0 && static_cast<std::size_t>(s) < links.Count()) Register(links[static_cast<std::size_t>(s)]);
      }
      // A boundary that never reaches the next edge's segment has been
      // registered whole; the later edges have nothing left.
      p = q < kSlabEdgeSlots ? q : kSlabEdgeSlots;
    }
  }
}

// CurListIndex must already name the region. The walk refreshes the workspace's edge data; the
// segment list itself comes from the region's pieces alone.
void SlabRegionSeg_Build(const TSlabSide& side) {
  TCalcWorkspace& ws = CalcWork();
  const TFszSlabRec& region = side.Regions(ws, ws.CalcFloor)[static_cast<std::size_t>(ws.CurListIndex)];
  SlabLevels_Set(region);
  SlabEdges_Walk(region, false);
  FillRegionSeg(region);
}

}  // namespace vorn
