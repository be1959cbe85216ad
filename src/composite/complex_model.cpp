/*
 * Keeps the per-floor lists of the model at one common size and gives access to them by floor
 * number. Resize must run after FloorCount or WorkDir changes, because the accessors check a floor
 * against the list's size, not against FloorCount. A floor out of range yields an empty list
 * instead of an error.
 */
#include "composite/complex_model.h"

#include <algorithm>

namespace vorn {

namespace {

template <class T>
std::vector<T>& FloorList(TPerFloor<T>& lists, std::int32_t floor, std::vector<T>& none) {
  if (floor < 1 || static_cast<std::size_t>(floor) >= lists.size()) {
    none.clear();
    return none;
  }
  return lists[static_cast<std::size_t>(floor)];
}

}  // namespace

void TComplexModel::Resize() {
  // One slot more than there are floors, as index 0 is unused: 3 floors give 4 slots. A negative
  // count is treated as 0.
  const std::size_t n = static_cast<std::size_t>(std::max<std::int32_t>(FloorCount, 0)) + 1;
  FloorGX.resize(n);
  FloorGL.resize(n);
  FloorMembers.resize(n);
  FloorPoints.resize(n);
  Data.FloorFixes.resize(n);
  Data.FloorSlits.resize(n);
  SectionGridMarks.resize(n);
  SectionMembers.resize(n);
  SectionMembersCopy.resize(n);
  SectionPoints.resize(n);
  SectionPointsCopy.resize(n);
  SectionWallPoints.resize(n);
  // Story heights are set from outside, so this list grows with zeros but is never cut.
  if (StoryHeight.size() < n) StoryHeight.resize(n, 0.0f);
  Lists.WorkDir = WorkDir;
  Lists.FloorCount = FloorCount;
}

// Without a host the answer is no, so a caller must treat false as the choice that needs no
// consent.
bool TComplexModel::Ask(const std::string& text) const { return Host ? Host->AskYesNo(text) : false; }

void TComplexModel::Tell(const std::string& text) const {
  if (Host) Host->ShowMessage(text);
}

std::vector<TComplexRec>& TComplexModel::MembersOf(std::int32_t floor) {
  return FloorList(FloorMembers, floor, noMembers_);
}
std::vector<TComplexPtRec>& TComplexModel::PointsOf(std::int32_t floor) {
  return FloorList(FloorPoints, floor, noPoints_);
}
std::vector<TComplexGXRec>& TComplexModel::NodesOf(std::int32_t floor) { return FloorList(FloorGX, floor, noNodes_); }
std::vector<TComplexGLRec>& TComplexModel::SegmentsOf(std::int32_t floor) {
  return FloorList(FloorGL, floor, noSegments_);
}

namespace {

template <class T>
const std::vector<T>& FloorListOrNone(const TPerFloor<T>& lists, std::int32_t floor) {
  // Shared by all const look-ups of this record type; being const, it cannot pick up records and
  // needs no clearing.
  static const std::vector<T> kNone;
  if (floor < 1 || static_cast<std::size_t>(floor) >= lists.size()) return kNone;
  return lists[static_cast<std::size_t>(floor)];
}

}  // namespace

const std::vector<TComplexRec>& TComplexModel::MembersOf(std::int32_t floor) const {
  return FloorListOrNone(FloorMembers, floor);
}
const std::vector<TComplexPtRec>& TComplexModel::PointsOf(std::int32_t floor) const {
  return FloorListOrNone(FloorPoints, floor);
}
const std::vector<TComplexGXRec>& TComplexModel::NodesOf(std::int32_t floor) const {
  return FloorListOrNone(FloorGX, floor);
}
const std::vector<TComplexGLRec>& TComplexModel::SegmentsOf(std::int32_t floor) const {
  return FloorListOrNone(FloorGL, floor);
}

}  // namespace vorn
