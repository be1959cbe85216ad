/*
 * Creates the floor model, empties it for reuse and tells whether a segment carries a wall.
 * Emptying walks the arrays by the counts of the floor being dropped, so each count may be set to
 * 0 only after the last loop that needs it.
 */
#include "plan/model/fsz_model.h"

#include <cstring>

#include "app/sentinels.h"

namespace vorn {

std::unique_ptr<TFszModel> NewFszModel() {
  auto m = std::make_unique<TFszModel>();  // value-initialised: every array zero
  // Index 0 is a valid node, row or segment, so the zero fill cannot stand for "none" and these
  // fields need the marker.
  m->SelNode = kNoIndex;
  m->SelRow = kNoIndex;
  m->SelSeg = kNoIndex;
  m->SelRegion = kNoIndex;
  m->BelowCode = 17;
  m->XingAddMode = 1;
  m->UpperNodeIndex = kNoIndex;
  m->RevRow = kNoIndex;
  m->RevSeg = kNoIndex;
  return m;
}

namespace {

// The below-region code is passed in because the two kinds start differently: mat slabs with 10,
// slabs with 0.
void ClearRegion(TFszSlabRec& r, std::int32_t belowCode) {
  r.Status = 0;
  r.TraceWord = 0;
  for (int k = 0; k < kFszOutlineSlots; ++k) {
    r.SPoint[k] = 0;
    r.EdgeRow[k] = 0;
    r.EdgeSeg[k] = 0;
  }
  r.LabelX = 0;
  r.LabelY = 0;
  r.Name.len = 0;
  r.Level = kRegionLevelNotSet;
  r.OpenCount = 0;
  r.StepCount = 0;
  for (int k = 0; k < 5; ++k) {
    r.OpenPos[k] = 0;
    r.OpenName[k].len = 0;
    r.OpenMulti[k] = 0;
    r.StepPos[k] = 0;
    r.StepSpec[k].len = 0;
    r.StepWord[k] = 0;
  }
  r.BelowCode = belowCode;
}

}  // namespace

void ClearPlanData(TFszModel& m) {
  // Bars and region flags go first, as their loops depend on the node and member counts that are
  // zeroed further down.
  for (int i = 0; i < m.ColumnCount && i < kFszNodeCapacity; ++i) m.NodeIron[i] = TFszIronRec{};
  for (int r = 0; r < m.GBWGroupnumber && r < kFszLineCapacity; ++r) {
    for (int s = 0; s < m.GBWMemberNum[r] && s < kFszSegmentCapacity; ++s) {
      m.SlabSR[r][s] = TFszSRRec{};
      m.RPlateSR[r][s] = TFszSRRec{};
    }
  }
  for (int i = 0; i < m.PointCount && i < kFszNodeCapacity; ++i) {
    m.Points[i] = TGridPointRec{};
    TFszColumnRec& c = m.Column[i];
    // Status up to and including the length byte of the name.
    std::memset(&c, 0, offsetof(TFszColumnRec, Name) + 1);
    // Rule 3 and the not-set markers are not zero, so clearing the bytes alone would not give an
    // empty node.
    c.FaceRuleX = 3;
    c.FaceRuleY = 3;
    c.FaceOffsetX = 0;
    c.FaceOffsetY = 0;
    c.AxisAngle = 0;
    c.Rotation = 0;
    c.BottomLevel = kNotSet;
    c.GLLevel = kNotSet;
    m.RubbleHeight[i] = kNotSet;
  }
  m.ColumnCount = 0;
  m.PointCount = 0;
  for (int r = 0; r < m.LineCount && r < kFszLineCapacity; ++r) {
    for (int s = 0; s < m.LineSegCount[r] && s < kFszSegmentCapacity; ++s) {
      m.Line[r][s] = TFszLineRec{};
      TFszGBWRec& g = m.GBW[r][s];
      std::memset(&g, 0, offsetof(TFszGBWRec, Name));  // status, kind, ends, arc data
      g.Name.len = 0;
      g.TopLevelSt = kNotSet;
      g.TopLevelEd = kNotSet;
      g.GFaceRule = 3;
      g.GFaceOffset = 0;
      g.WStatus = 0;
      g.WName.len = 0;
      g.StColumnW = 0;
      g.EdColumnW = 0;
      g.WArcStNode = 0;
      g.WArcEdNode = 0;
      g.WallHeightSt = kNotSet;
      g.WallHeightEd = kNotSet;
      g.WFaceRule = 3;
      g.WFaceOffset = 0;
    }
  }
  m.FixAllList.clear();
  // A separate pass, since the loop above still needs the segment counts to find the records it
  // resets.
  for (int r = 0; r < m.LineCount && r < kFszLineCapacity; ++r) {
    m.LineSegCount[r] = 0;
    m.GBWMemberNum[r] = 0;
  }
  m.LineCount = 0;
  m.GBWGroupnumber = 0;
  // A stale (negative) count clears no region.
  for (int i = 0; i < m.RPlateCount && i < kFszRegionCapacity; ++i) ClearRegion(m.RPlateRegion[i], 10);
  m.RPlateCount = 0;
  for (int i = 0; i < m.SlabCount && i < kFszRegionCapacity; ++i) ClearRegion(m.SlabRegion[i], 0);
  m.SlabCount = 0;
}

bool SegmentHasWall(const TFszModel& m, std::int32_t row, std::int32_t seg) {
  // The row is checked before it is used to look up the segment count. The capacity tests keep the
  // access inside the arrays even if a count is too large.
  if (row < 0 || row >= m.GBWGroupnumber || row >= kFszLineCapacity) return false;
  if (seg < 0 || seg >= m.GBWMemberNum[row] || seg >= kFszSegmentCapacity) return false;
  return m.GBW[row][seg].WName.len != 0;
}

}  // namespace vorn
