#pragma once
// Small routines over the plan of one floor shared by the plan editor, the
// plan files and the region tracing: the checks before a straight line is
// added, the repair of member-run ends after segments were deleted, the
// region tools' per-segment marks, marking regions stale, the named-data and
// open-line-end tests, the girder names along the runs (with the dummy nodes
// of strip footings), and bar designations <-> bar-table indexes.

#include <cstdint>
#include <string>

#include "plan/model/fsz_model.h"

namespace vorn {

// Segment mark of the line tools: chosen segment.
inline constexpr std::int32_t kSegmentChosen = -100;
// Name of a node that only ends a girder run on a strip footing.
inline constexpr char kDummyNodeName[] = "DummyN";

// True when no other live point lies on the line AnchorNode-EndNode.
bool CheckPlanLinePoints(TFszModel& m);
// True when the line AnchorNode-EndNode may be added; refuses a line from a
// node to itself and a line along an existing straight segment (messages).
// Revives deleted segments that lie between the two nodes (RevRow, RevSeg).
bool CheckPlanLineSegments(TFszModel& m);
// After segments were deleted: a run no longer continues into a deleted
// neighbour; the shared node becomes a plain end.
void NormalizeRunEnds(TFszModel& m);

// Region tools (part 3 mat slabs, 4 slabs; sub-mode 11 outer ends, other
// sub-modes enclosing lines).
void StoreRegionLineMarks(TFszModel& m);
void StoreOuterEndMarks(TFszModel& m);
void LoadRegionLineMarks(TFszModel& m);

// Marks each kind that has a named region stale (count - 10000).
void InvalidateRegions(TFszModel& m);
bool FloorHasNamedData(const TFszModel& m);
// True when fewer than two segment ends (over all lines, deleted segments
// included) are the node.
bool IsOpenLineEnd(const TFszModel& m, float node);

// First * 1000 + last segment of the girder run (part 2) or wall run (part 5)
// that holds the segment; a deleted segment is a run by itself. Walks only.
std::int32_t FindGBWRun(const TFszModel& m, std::int32_t part, std::int32_t row, std::int32_t seg);
// Whether that run begins at the segment (a segment of the row, not deleted),
// told from it and the one before: where its start is no node the run passes.
// (Inline: the walks of a paint ask for every run of every part.)
inline bool GBWRunBeginsAt(const TFszModel& m, std::int32_t part, std::int32_t row, std::int32_t seg) {
  if (seg == 0) return true;
  const TFszGBWRec& g = m.GBW[row][seg];
  const bool arc = g.Kind == 2;
  const std::int32_t start = part == kPartWalls ? (arc ? g.WArcStNode : g.StColumnW) : (arc ? g.ArcStNode : g.StColumn);
  return start >= 0 || m.GBW[row][seg - 1].Kind == -1;
}
// Writes each girder run's name along the run and marks the unnamed nodes of
// runs on strip footings "DummyN" with the strip footing's height and the
// bottom level derived from the girder.
void FillGBWRunNames(TFszModel& m);
void FillGBWRunName(TFszModel& m, std::int32_t row, std::int32_t first, std::int32_t last);

// "first/second" bar-row indexes of a typed designation ("D13.D16" -> "2/3");
// "0/0" when it is not in the bar table.
std::string BarNameToIndex(const std::string& s);
// Bar name of the bar-row index held in the first word of a record.
std::string BarIndexName(const std::int32_t* record);

}  // namespace vorn
