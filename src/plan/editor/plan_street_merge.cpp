/*
 * Joins plan lines that meet end to end into one line stored in the row of the first line picked.
 * Picking offers each line to ChainStreet, which decides whether it continues the chain held in
 * st.StreetMerge, and marks accepted lines through the Status of their segments. Closing the pick
 * changes only those marks; the merge itself reads the selection and never looks at them. The
 * merge copies segments and openings into buffers before it writes anything back, because the
 * target row is also one of the sources.
 */
#include "plan/editor/plan_street_merge.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "grid/grid_messages.h"
#include "plan/editor/plan_editor_messages.h"
#include "plan/editor/plan_element_drawing.h"
#include "plan/editor/plan_entry_reading.h"
#include "plan/model/plan_shared_routines.h"
#include "plan/model/plan_topology.h"

namespace vorn {

namespace {

constexpr std::int32_t kPicked = -100;
constexpr std::int32_t kPickClosed = -99;

// The stored count is clamped so that a bad value cannot run a loop past the row's arrays. The row
// itself is not checked here; callers must pass a valid one.
std::int32_t Segs(const TFszModel& m, std::int32_t r) {
  return std::clamp<std::int32_t>(m.GBWMemberNum[r], 0, kFszSegmentCapacity);
}

void MarkLine(TFszModel& m, std::int32_t line, std::int32_t mark, platform::gfx::TCanvas* c) {
  for (std::int32_t s = 0; s < Segs(m, line); ++s) {
    m.GBW[line][s].Status = mark;
    if (c) DrawFszGBWSegment(*c, m, line, s);
  }
}

// One segment with everything that goes with it.
struct TSegmentCopy {
  TFszLineRec Line;
  TFszGBWRec Member;
  TFszSRRec Slab, Plate;
  TFszSRDetailRec SlabDetail, PlateDetail;
};

// Turning a segment round exchanges rules 1 and 2; any other value does not depend on direction
// and stays.
std::int32_t Flip(std::int32_t rule) { return rule == 1 ? 2 : rule == 2 ? 1 : rule; }

}  // namespace

void PickMergeStreet(TFszModel& m, TPlanEditorState& st, std::int32_t line, platform::gfx::TCanvas* c) {
  if (line < 0 || line >= m.GBWGroupnumber || line >= kFszLineCapacity || Segs(m, line) <= 0) return;
  TStreetMergeSelection& sel = st.StreetMerge;
  for (const auto& e : sel.Streets) {
    if (e.Street == line) return;
  }
  // The line is offered as one stretch: from the start node of its first segment to the end node
  // of its last, with kind and arc ends taken from the first segment alone.
  const std::int32_t f = m.GBW[line][0].StColumn;
  const std::int32_t l = m.GBW[line][Segs(m, line) - 1].EdColumn;
  const TFszLineRec& first = m.Line[line][0];
  if (!ChainStreet(sel, line, f, l, first.Kind, first.ArcSt, first.ArcEd)) {
    if (m.ShowMessage) m.ShowMessage(grid_messages::kStreetNotMergeable);
    return;
  }
  MarkLine(m, line, kPicked, c);
}

void FinishStreetPick(TFszModel& m, platform::gfx::TCanvas* c) {
  for (std::int32_t r = 0; r < m.GBWGroupnumber && r < kFszLineCapacity; ++r) {
    for (std::int32_t s = 0; s < Segs(m, r); ++s) {
      TFszGBWRec& g = m.GBW[r][s];
      // Only -100 survives, as -99. A second call therefore clears the closed marks too, since -99
      // is not kPicked.
      g.Status = g.Status == kPicked ? kPickClosed : 0;
      if (c) DrawFszGBWSegment(*c, m, r, s);
    }
  }
}

bool MergeStreets(TFszModel& m, TPlanEditorState& st, const std::string& name) {
  TStreetMergeSelection& sel = st.StreetMerge;
  if (sel.empty()) return false;
  // The first picked line takes the name typed before the chain is
  // checked: a chain that cannot be joined still renames it.
  InvalidateRegions(m);
  // The target row is the first line picked, which need not be the first in chain order.
  const std::int32_t base = sel.Streets[0].Street;
  m.LineNames[base] = name;  // the name box takes no more than the 6 bytes kept
  const auto order = ChainOrder(sel);
  // The total is taken before any row is emptied, so a chain that is too long is refused with all
  // its segments still in place.
  std::size_t total = 0;
  for (const auto& e : sel.Streets) total += static_cast<std::size_t>(Segs(m, e.Street));
  const char* refusal = order.empty() ? grid_messages::kMergeSelectionBroken
                        : total > static_cast<std::size_t>(kFszSegmentCapacity) ? plan_messages::kTooManySegments
                                                                                : nullptr;
  if (refusal) {
    if (m.ShowMessage) m.ShowMessage(refusal);
    sel.clear();
    return false;
  }

  std::vector<TSegmentCopy> joined;
  std::vector<TFixAllRec> openings;
  for (const auto* e : order) {
    const std::int32_t r = e->Street;
    const std::int32_t count = Segs(m, r);
    for (std::int32_t i = 0; i < count; ++i) {
      // A line running against the chain is read backwards: with 3 segments, i = 0, 1, 2 gives s =
      // 2, 1, 0.
      const std::int32_t s = e->Direction == 1 ? i : count - 1 - i;
      TSegmentCopy c{m.Line[r][s], m.GBW[r][s], m.SlabSR[r][s], m.RPlateSR[r][s], m.SlabSRDetail[r][s],
                     m.RPlateSRDetail[r][s]};
      // Start and end values change places so that each turned segment still begins where the one
      // before it in the chain ends.
      if (e->Direction == -1) {
        std::swap(c.Line.StColumn, c.Line.EdColumn);
        TFszGBWRec& g = c.Member;
        std::swap(g.StColumn, g.EdColumn);
        std::swap(g.StColumnW, g.EdColumnW);
        std::swap(g.TopLevelSt, g.TopLevelEd);
        std::swap(g.EndCodeSt, g.EndCodeEd);
        std::swap(g.WallHeightSt, g.WallHeightEd);
        g.GFaceRule = Flip(g.GFaceRule);
        g.WFaceRule = Flip(g.WFaceRule);
      }
      // The index the segment will have in the joined line: after a first line of 3 segments, the
      // next line's first segment gets 3. Its openings take the same index.
      const std::int32_t t = static_cast<std::int32_t>(joined.size());
      for (const TFixAllRec& f : m.FixAllList) {
        if (f.Row != r || f.Seg != s) continue;
        openings.push_back(f);
        openings.back().Seg = t;
      }
      joined.push_back(c);
    }
    // The row's openings are already copied, so the originals go; otherwise each would be listed
    // twice once the copies are added back.
    std::vector<TFixAllRec>& list = m.FixAllList;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const TFixAllRec& f) { return f.Row == r; }), list.end());
    m.GBWMemberNum[r] = m.LineSegCount[r] = 0;
  }
  for (std::size_t t = 0; t < joined.size(); ++t) {
    TSegmentCopy& c = joined[t];
    c.Line.Mark = 0;
    c.Member.Status = 0;
    c.Member.WStatus = 0;
    m.Line[base][t] = c.Line;
    m.GBW[base][t] = c.Member;
    // Region flags and outer-end details stay with their segment.
    m.SlabSR[base][t] = c.Slab;
    m.RPlateSR[base][t] = c.Plate;
    m.SlabSRDetail[base][t] = c.SlabDetail;
    m.RPlateSRDetail[base][t] = c.PlateDetail;
  }
  // Added back only after the loop above has dealt with all source rows. Put in earlier under the
  // base row, they would be erased when that row's own turn came.
  for (TFixAllRec& f : openings) {
    f.Row = base;
    m.FixAllList.push_back(f);
  }
  // The loop above set this row's count to 0 along with the others, so it must be restored before
  // CompactPlanLines runs.
  m.LineSegCount[base] = m.GBWMemberNum[base] = static_cast<std::int32_t>(joined.size());
  CompactPlanLines(m);
  sel.clear();
  return true;
}

}  // namespace vorn
