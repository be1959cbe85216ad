/*
 * Builds the section floor by floor, then joins the floors. A floor's grid marks become a run, the
 * node, girder and wall passes turn the run into parts appended to the floor's lists, and joining
 * passes follow with a snapshot between them. A part owns no points but holds a half-open index
 * range into a point list, so the lists must be sized first and points must not shift under their
 * parts.
 */
#include "composite/composite_section_model.h"

#include <algorithm>

#include "composite/composite_section_geometry.h"
#include "composite/composite_section_lists.h"
#include "composite/composite_section_passes.h"

namespace vorn {

namespace {

using ld = long double;

// Index 0 and floors past the table count as height 0, so the sums below need no range check.
float StoryHeightOf(const TComplexModel& m, std::int32_t k) {
  if (k < 1 || static_cast<std::size_t>(k) >= m.StoryHeight.size()) return 0;
  return m.StoryHeight[static_cast<std::size_t>(k)];
}

}  // namespace

// The header keeps the height of each storey at the floor that stands in
// it, SL to SL (floor 1, the foundation, has none): the girders of floor n
// carry the SL that the heights of floors 1 ... n add up to, and its columns
// and walls stand one storey lower, on the SL of the floor below.
float FloorTopLevel(const TComplexModel& m, std::int32_t n) {
  float level = 0;
  // With heights 0, 4 and 3 for floors 1 to 3, floor 3 gets top 7 and, in FloorBaseLevel, base 4.
  for (std::int32_t k = 1; k <= n; ++k) level = static_cast<float>(static_cast<ld>(level) + StoryHeightOf(m, k));
  return level;
}

float FloorBaseLevel(const TComplexModel& m, std::int32_t n) {
  return static_cast<float>(static_cast<ld>(FloorTopLevel(m, n)) - StoryHeightOf(m, n));
}

TSectionPartRec PartFromMember(const TComplexRec& member) {
  TSectionPartRec part{};
  part.Code = kSectionPartPlain;
  part.Crossing = 0;
  part.Kind = member.Part;
  part.Name = member.Name.view();
  part.LineId = member.Index;
  part.Segment = member.FirstSeg;
  part.SegmentCount = member.SegCount;
  part.Level1 = member.Level1;
  part.Level2 = member.Level2;
  part.Colour = member.ColourMark;
  // A placeholder until the points are stored; the code that appends the part sets the real index
  // range.
  part.EndPoint = kPartBeingBuilt;
  return part;
}

TSectionPointRec SectionPointAt(float x, float y, float radius) {
  TSectionPointRec p{};
  p.X = x;
  p.Y = y;
  p.Radius = radius;
  return p;
}

std::vector<TSectionPartRec>& SectionPartsOf(TComplexModel& m, std::int32_t floor) {
  return m.SectionMembers[static_cast<std::size_t>(floor)];
}

std::vector<TSectionPointRec>& SectionPointsOf(TComplexModel& m, std::int32_t floor) {
  return m.SectionPoints[static_cast<std::size_t>(floor)];
}

void AppendSectionPart(TComplexModel& m, std::int32_t floor, TSectionPartRec part,
                       const std::vector<TSectionPointRec>& points) {
  auto& list = SectionPointsOf(m, floor);
  // Taken before the insert: with 10 points stored and 4 added, the range is 10 to 14, end
  // excluded.
  part.FirstPoint = static_cast<std::int32_t>(list.size());
  list.insert(list.end(), points.begin(), points.end());
  part.EndPoint = static_cast<std::int32_t>(list.size());
  SectionPartsOf(m, floor).push_back(part);
}

bool MemberEndNodes(TComplexModel& m, std::int32_t floor, std::int32_t lineId, std::int32_t segment,
                    std::int32_t segmentCount, std::int32_t& n0, std::int32_t& n1) {
  n0 = n1 = -1;
  const auto& records = m.SegmentsOf(floor);
  const auto line = std::find_if(records.begin(), records.end(), [&](const TComplexGLRec& r) { return r.Row == lineId; });
  if (line == records.end()) return false;
  // The segment number counts from the line's first record, so a line's records must be
  // consecutive: first record 5, segment 2 and a count of 3 give records 7 to 9. A count below 1
  // is taken as 1.
  const std::ptrdiff_t start = (line - records.begin()) + segment;
  const std::ptrdiff_t end = start + std::max<std::int32_t>(segmentCount, 1) - 1;
  const auto count = static_cast<std::ptrdiff_t>(records.size());
  if (start < 0 || start >= count || end < 0 || end >= count) return false;
  n0 = NormalNode(records[static_cast<std::size_t>(start)].StColumn);
  n1 = NormalNode(records[static_cast<std::size_t>(end)].EdColumn);
  return true;
}

std::string FindLineNameOfRow(const TComplexModel& m, std::int32_t floor, std::int32_t lineId) {
  for (const TComplexGLRec& r : m.SegmentsOf(floor)) {
    if (r.Row == lineId) return std::string(r.LineName.view());
  }
  return {};
}

bool LiesOnRun(const TComplexModel& m, std::int32_t floor, const TComplexRec& member) {
  if (m.SectionAllFloors) return FindLineNameOfRow(m, floor, member.Index) == m.RunLineName;
  return member.Index == m.HoverAux;
}

void SnapshotSection(TComplexModel& m) {
  ClearSectionMembersCopy(m);
  ClearSectionPointsCopy(m);
  for (std::int32_t n = 1; n <= m.FloorCount; ++n) {
    const auto i = static_cast<std::size_t>(n);
    if (i < m.SectionMembers.size()) m.SectionMembersCopy[i] = m.SectionMembers[i];
    if (i < m.SectionPoints.size()) m.SectionPointsCopy[i] = m.SectionPoints[i];
  }
}

TSectionFloorRun SectionFloorRun(TComplexModel& m, std::int32_t floor, GeomPoint reference) {
  TSectionFloorRun run;
  run.Floor = floor;
  run.Reference = reference;
  const auto own = static_cast<std::size_t>(floor);
  // The current floor reads its own marks. Another floor does so only in an all-floor run where it
  // has marks, and otherwise borrows those of CurFloor; run.Floor stays the requested floor, so
  // members are still looked up there.
  const bool useCurrent = floor != m.CurFloor && (!m.SectionAllFloors || own >= m.SectionGridMarks.size() ||
                                                  m.SectionGridMarks[own].empty());
  const auto listFloor = static_cast<std::size_t>(useCurrent ? m.CurFloor : floor);
  if (listFloor < m.SectionGridMarks.size()) run.Marks = m.SectionGridMarks[listFloor];
  if (run.Marks.empty()) return run;
  const TGirderRunRec& first = run.Marks.front();
  run.Start = GeomPoint{first.X1, first.Y1};
  // The closing mark carries the run's last node as its first point, hence X1 and Y1.
  run.End = GeomPoint{run.Marks.back().X1, run.Marks.back().Y1};
  run.FirstEnd = GeomPoint{first.X2, first.Y2};
  run.HasArc = !IsStraightRadius(first.ArcRadius);
  if (run.HasArc) run.FloorArc = ArcBetween({first.ArcCentreX, first.ArcCentreY}, first.ArcRadius, run.Start, run.End);
  run.Origin = WithinBoth(run.Start, reference, kSectionZero) ? 0.0f : first.Position;
  return run;
}

void BuildSectionModel(TComplexModel& m, std::int32_t first, std::int32_t last) {
  ClearSectionMembers(m);
  ClearSectionPoints(m);
  ClearSectionWallPoints(m);
  if (!m.SectionAllFloors) {
    first = m.CurFloor;
    // With 5 floors, CurFloor 3 gives floors 3 to 4 and CurFloor 5 gives floor 5 alone.
    last = m.CurFloor + 1 > m.FloorCount ? m.CurFloor : m.CurFloor + 1;
  }
  first = std::max<std::int32_t>(first, 1);
  last = std::min<std::int32_t>(last, m.FloorCount);
  if (first > last) return;

  GeomPoint reference{0, 0};
  const auto ref = static_cast<std::size_t>(m.RunRefFloor);
  if (m.RunRefFloor >= 1 && ref < m.SectionGridMarks.size() && !m.SectionGridMarks[ref].empty()) {
    reference = GeomPoint{m.SectionGridMarks[ref].front().X1, m.SectionGridMarks[ref].front().Y1};
  }
  // Upward order matters: for a set-back node, PlaceNodeParts reads the support part already
  // placed on the floor below.
  for (std::int32_t floor = first; floor <= last; ++floor) {
    const TSectionFloorRun run = SectionFloorRun(m, floor, reference);
    if (run.Marks.empty()) continue;
    // Nodes come first because PlaceRunGirders lays girder corners onto the support parts placed
    // here.
    PlaceNodeParts(m, run);
    if (m.SectionAllFloors || floor == m.CurFloor) {
      PlaceRunGirders(m, run);
      PlaceRunWalls(m, run);
    }
  }
  // Each snapshot brings the copies level with the lists before the next pass runs.
  SnapshotSection(m);
  JoinPedestalTops(m, first, last);
  SnapshotSection(m);
  JoinColumnBases(m, last);
  SnapshotSection(m);
  JoinCrossingWalls(m, first, last);
  SnapshotSection(m);
  // Walls from PlaceRunWalls index SectionWallPoints up to this step, so their ranges must not be
  // read against SectionPoints earlier.
  TrimSectionWalls(m, first, last);
}

}  // namespace vorn
