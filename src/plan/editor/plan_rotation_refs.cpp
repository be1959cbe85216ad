/*
 * Turns the picked nodes into reference axes for the rotation tool. Segments with a picked end are
 * first marked through their Status, and the later steps work from those marks and clear them
 * again. With several nodes the marks serve to choose one row and to reject picks that do not fit
 * a single line; with one node they become coded float entries in RotRefList. DecodeRotRef reads
 * such an entry back into kind, row and segment, and the search for a horizontal reference depends
 * on it.
 */
#include "plan/editor/plan_rotation_refs.h"

#include <cmath>
#include <vector>

#include "grid/plane_geometry.h"
#include "plan/editor/plan_node_rotation.h"
#include "plan/model/plan_view_transform.h"

namespace vorn {

namespace {

constexpr std::int32_t kMarked = 1;

// The node's place includes its set-back. A word that decodes to no slot gives the origin instead
// of reading outside the array.
GeomPoint NodePlace(const TFszModel& m, std::int32_t k) {
  k = DecodeNode(k);
  if (k < 0 || k >= kFszNodeCapacity) return {0, 0};
  return {m.Column[k].X + m.Column[k].SetBackX, m.Column[k].Y + m.Column[k].SetBackY};
}

bool Picked(const TFszModel& m, std::int32_t k) {
  k = DecodeNode(k);
  return k >= 0 && k < kFszNodeCapacity && m.Column[k].Status == -2;
}

// Arcs keep their end nodes in separate fields, so the kind decides which pair is read.
std::int32_t StartOf(const TFszGBWRec& g) { return g.Kind == kItemArc ? g.ArcStNode : g.StColumn; }
std::int32_t EndOf(const TFszGBWRec& g) { return g.Kind == kItemArc ? g.ArcEdNode : g.EdColumn; }

// Entries beyond the capacity are dropped silently; the caller is not told.
void Add(TPlanEditorState& st, float e) {
  if (st.RotRefList.size() < kRotRefCapacity) st.RotRefList.push_back(e);
}

}  // namespace

// Peels the code from the top: 1002003 gives kind 1, then 2003 / 1000 rounds to row 2, and the
// remainder is segment 3. Whole numbers of this size are exact in a float.
TRotRef DecodeRotRef(float e) {
  TRotRef r{};
  r.Kind = PlanRnd(std::fabs(static_cast<long double>(e) / 1000000.0L));
  r.Row = PlanRnd(std::fabs(static_cast<long double>(e) - r.Kind * 1000000.0L) / 1000.0L);
  r.Seg = PlanRnd(std::fabs(static_cast<long double>(e) - r.Kind * 1000000.0L - r.Row * 1000.0L));
  return r;
}

bool CollectRotationReferences(TFszModel& m, TPlanEditorState& st, std::int32_t count) {
  const std::int32_t rows = std::min<std::int32_t>(m.GBWGroupnumber, kFszLineCapacity);
  for (std::int32_t r = 0; r < rows; ++r)
    for (std::int32_t s = 0; s < m.GBWMemberNum[r] && s < kFszSegmentCapacity; ++s) {
      TFszGBWRec& g = m.GBW[r][s];
      if (g.Kind != kItemDeleted && (Picked(m, StartOf(g)) || Picked(m, EndOf(g)))) g.Status = kMarked;
    }
  if (count > 1) {
    bool fault = false;
    std::int32_t most = 0;
    bool earlierOverTwo = false;
    st.RotRefIdx = 0;
    for (std::int32_t r = 0; r < rows; ++r) {
      std::int32_t n = 0;
      for (std::int32_t s = 0; s < m.GBWMemberNum[r] && s < kFszSegmentCapacity; ++s)
        if (m.GBW[r][s].Status == kMarked) ++n;
      // Two rows with more than two marked segments each cannot both be the one line, so the
      // second such row is a fault.
      if (n > 2 && earlierOverTwo) fault = true;
      if (n > 2) earlierOverTwo = true;
      // The strict comparison keeps the first of equal rows. On this path RotRefIdx holds a row
      // number, not a position in RotRefList.
      if (n > most) {
        most = n;
        st.RotRefIdx = r;
      }
    }
    float largest = 0;
    for (std::int32_t r = 0; r < rows && !fault; ++r)
      for (std::int32_t s = 0; s < m.GBWMemberNum[r] && s < kFszSegmentCapacity; ++s) {
        const TFszGBWRec& g = m.GBW[r][s];
        if (g.Status != kMarked || g.Kind != kItemStraight) continue;
        const GeomPoint a = NodePlace(m, g.StColumn), b = NodePlace(m, g.EdColumn);
        // Row and direction share one key: row 0 gives 1000 plus the angle, row 1 gives 2000 plus
        // the angle. Two different keys with the same thousands mean that the row bends between
        // its marked segments, for example 1000 and 1000.25.
        const float v = std::fabs(LineAngleTurns(a.x, a.y, b.x, b.y) + static_cast<float>((r + 1) * 1000));
        if (largest > 0 && largest != v && PlanRnd(largest / 1000.0L) == r + 1) fault = true;
        if (v > largest) largest = v;
      }
    // A fault also takes back the node picks, while success below clears the segment marks and
    // leaves the nodes at -2.
    if (fault) {
      for (std::int32_t k = 0; k < m.ColumnCount && k < kFszNodeCapacity; ++k)
        if (m.Column[k].Status == -2) m.Column[k].Status = 0;
      for (std::int32_t r = 0; r < rows; ++r)
        for (std::int32_t s = 0; s < m.GBWMemberNum[r] && s < kFszSegmentCapacity; ++s)
          if (m.GBW[r][s].Status == kMarked) m.GBW[r][s].Status = 0;
      return false;
    }
    for (std::int32_t r = 0; r < rows; ++r)
      for (std::int32_t s = 0; s < m.GBWMemberNum[r] && s < kFszSegmentCapacity; ++s)
        if (m.GBW[r][s].Status == kMarked) m.GBW[r][s].Status = 0;
    st.RotNode = 9999;
    return true;
  }
  // One node: candidate references.
  for (std::int32_t r = 0; r < rows; ++r)
    for (std::int32_t s = 0; s < m.GBWMemberNum[r] && s < kFszSegmentCapacity; ++s) {
      TFszGBWRec& g = m.GBW[r][s];
      if (g.Status != kMarked) continue;
      GeomPoint p1 = NodePlace(m, StartOf(g));
      const GeomPoint p2 = NodePlace(m, EndOf(g));
      // For an arc the centre stands in for the start point, so that two arcs can be compared by
      // their centres.
      if (g.Kind == kItemArc) p1 = {g.ArcCentreX, g.ArcCentreY};
      const bool next = s + 1 < m.GBWMemberNum[r] && s + 1 < kFszSegmentCapacity && m.GBW[r][s + 1].Status == kMarked;
      float entry = static_cast<float>(1000000 + r * 1000 + s);
      if (next) {
        TFszGBWRec& n = m.GBW[r][s + 1];
        const GeomPoint q = n.Kind == kItemArc ? GeomPoint{n.ArcCentreX, n.ArcCentreY} : NodePlace(m, n.EdColumn);
        bool one = false;
        if (g.Kind != kItemArc) {
          const float dy1 = p2.y - p1.y, dy2 = p2.y - q.y;
          const float slope1 = std::fabs(dy1) < 0.001f ? 0.0f : (p2.x - p1.x) / dy1;
          const float slope2 = std::fabs(dy2) < 0.001f ? 0.0f : (p2.x - q.x) / dy2;
          one = std::fabs(slope1 - slope2) < 0.001f;
        } else {
          one = std::fabs(p1.x - q.x) < 0.001f && std::fabs(p1.y - q.y) < 0.001f;
        }
        if (one) {
          // Two segments in one line become a single entry under the first one: segments 3 and 4
          // of row 2 give 2002003. Clearing the neighbour's mark keeps the loop from adding it
          // again.
          entry = static_cast<float>(2000000 + r * 1000 + s);
          n.Status = 0;
        }
      }
      Add(st, entry);
      g.Status = 0;
    }
  // A horizontal reference first; the horizontal through the node when none.
  std::size_t horizontal = st.RotRefList.size();
  // The list is not emptied in this function, so entries from earlier calls take part in the
  // search. The size serves as the "none found" value.
  for (std::size_t i = 0; i < st.RotRefList.size(); ++i) {
    if (st.RotRefList[i] == kHorizontalAxis) continue;
    const TRotRef ref = DecodeRotRef(st.RotRefList[i]);
    if (ref.Row < 0 || ref.Row >= kFszLineCapacity || ref.Seg < 0 || ref.Seg >= kFszSegmentCapacity) continue;
    const TFszGBWRec& g = m.GBW[ref.Row][ref.Seg];
    if (g.Kind != kItemStraight) continue;
    const GeomPoint a = NodePlace(m, g.StColumn), b = NodePlace(m, g.EdColumn);
    if (std::fabs(LineAngleTurns(a.x, a.y, b.x, b.y)) < 0.001f) {
      horizontal = i;
      break;
    }
  }
  if (horizontal < st.RotRefList.size()) {
    // The swap moves the former first entry to the place of the horizontal one; the others keep
    // their order.
    std::swap(st.RotRefList[0], st.RotRefList[horizontal]);
  } else if (st.RotRefList.size() < kRotRefCapacity) {
    st.RotRefList.insert(st.RotRefList.begin(), kHorizontalAxis);
  }
  st.RotRefIdx = 0;
  return true;
}

}  // namespace vorn
