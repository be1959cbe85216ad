/*
 * Works in two steps around the user's input of heights. MarkSlantNodes counts line ends in each
 * node's Status, so that nodes where picked lines meet stand out as anchors. ApplySlantHeights
 * then interpolates between anchors, first along the picked rows and then along all rows, and
 * finally derives the girder tops. The node marks carry the state between the steps, so they must
 * not be changed in between.
 */
#include "plan/editor/plan_slant_heights.h"

#include <algorithm>
#include <cmath>

#include "app/program_tables.h"
#include "app/sentinels.h"
#include "plan/editor/plan_element_drawing.h"

namespace vorn {

namespace {

using ld = long double;
constexpr std::int32_t kPickedLine = -100;
constexpr std::int32_t kSlantTops = -101;

bool NodeSlot(std::int32_t i) { return i >= 0 && i < kFszNodeCapacity; }
std::int32_t Segs(const TFszModel& m, std::int32_t r) {
  return std::clamp<std::int32_t>(m.GBWMemberNum[r], 0, kFszSegmentCapacity);
}
std::int32_t Rows(const TFszModel& m) { return std::clamp<std::int32_t>(m.GBWGroupnumber, 0, kFszLineCapacity); }

// An interpolated node, at 20000, passes this test too. Heights found on one row therefore serve
// as anchors for the rows walked later.
bool Anchor(const TFszModel& m, std::int32_t n) { return NodeSlot(n) && m.Column[n].Status > kSlantAnchorAbove; }

ld StoryHeight() { return CurFloor >= 0 && CurFloor < 300 ? Bukken.KaiDaka[CurFloor] : 0.0f; }

ld Height(const TFszModel& m, std::int32_t n) {
  // A level above 9000 is no real height and is replaced by the storey height.
  const float h = m.Column[n].BottomLevel;
  return h > 9000.0f ? StoryHeight() : h;
}

ld Dist(const TFszModel& m, std::int32_t a, std::int32_t b) {
  const TFszColumnRec& p = m.Column[a];
  const TFszColumnRec& q = m.Column[b];
  return std::hypot((static_cast<ld>(p.X) + p.SetBackX) - (static_cast<ld>(q.X) + q.SetBackX),
                    (static_cast<ld>(p.Y) + p.SetBackY) - (static_cast<ld>(q.Y) + q.SetBackY));
}

// Interpolates the inner nodes of every stretch between anchors along a row.
// `sameSegmentCloses`: a stretch may close at the segment that opened it;
// `writeBelow`: only nodes with a mark below this are written.
void WalkStretches(TFszModel& m, std::int32_t row, bool sameSegmentCloses, std::int32_t writeBelow) {
  std::int32_t open = -1, anchorA = -1;
  for (std::int32_t s = 0; s < Segs(m, row); ++s) {
    const std::int32_t st = DecodeNode(m.GBW[row][s].StColumn), ed = DecodeNode(m.GBW[row][s].EdColumn);
    // A later anchor at a segment start moves the opening forward, so a stretch runs from the
    // nearest anchor.
    if (Anchor(m, st)) {
      open = s;
      anchorA = st;
    }
    if (open < 0 || !Anchor(m, ed) || (!sameSegmentCloses && s == open)) continue;
    const std::int32_t b = ed;
    const ld ha = Height(m, anchorA), hb = Height(m, b);
    const ld d = Dist(m, anchorA, b), dh = std::fabs(hb - ha);
    // The inner nodes are the ends of the segments before the closing one: opened at 1 and closed
    // at 3, these are the ends of 1 and 2.
    for (std::int32_t k = open; k < s; ++k) {
      const std::int32_t n = DecodeNode(m.GBW[row][k].EdColumn);
      if (!NodeSlot(n) || m.Column[n].Status >= writeBelow) continue;
      // Anchors on one spot leave the inner nodes at the first anchor's height.
      const ld rise = d == 0 ? 0 : dh / d * Dist(m, anchorA, n);
      m.Column[n].Status = kSlantInterpolated;
      // With heights 3 and 5 at 8 m apart, a node 2 m from the first anchor rises 2 / 8 * 2 = 0.5
      // to 3.5; with the heights exchanged it falls to 4.5.
      m.Column[n].BottomLevel = static_cast<float>(hb <= ha ? ha - rise : ha + rise);
    }
    open = -1;
  }
}

bool Picked(const TFszModel& m, std::int32_t row) { return Segs(m, row) > 0 && m.GBW[row][0].Status == kPickedLine; }

}  // namespace

void MarkSlantNodes(TFszModel& m, platform::gfx::TCanvas* c) {
  const std::int32_t nodes = std::min<std::int32_t>(m.ColumnCount, kFszNodeCapacity);
  for (std::int32_t i = 0; i < nodes; ++i) m.Column[i].Status = kSlantCount;
  for (std::int32_t r = 0; r < Rows(m); ++r) {
    if (!Picked(m, r)) continue;
    const std::int32_t n = Segs(m, r);
    const std::int32_t first = DecodeNode(m.GBW[r][0].StColumn), last = DecodeNode(m.GBW[r][n - 1].EdColumn);
    for (std::int32_t s = 0; s < n; ++s) {
      for (std::int32_t word : {m.GBW[r][s].StColumn, m.GBW[r][s].EdColumn}) {
        const std::int32_t k = DecodeNode(word);
        if (!NodeSlot(k) || m.Column[k].Status > kSlantAnchorAbove) continue;
        // A node inside one line is the end of one segment and the start of the next, so it
        // reaches 10002, and a line's end gets 2 at once to match. Neither exceeds the limit
        // alone; a second picked line does, as at a corner with 10004.
        m.Column[k].Status += (k == first || k == last) ? 2 : 1;
      }
    }
  }
  // Without a canvas the marks are still set; only the drawing is left out.
  if (!c) return;
  for (std::int32_t i = 0; i < nodes; ++i) {
    if (m.Column[i].Status > kSlantAnchorAbove) DrawFszNode(*c, m, i);
  }
}

void ApplySlantHeights(TFszModel& m) {
  for (std::int32_t r = 0; r < Rows(m); ++r) {
    if (Picked(m, r)) WalkStretches(m, r, true, kSlantInterpolated + 1);
  }
  // The limit lets this pass write nodes up to 10002, so anchors and nodes already interpolated
  // keep their heights.
  for (std::int32_t r = 0; r < Rows(m); ++r) WalkStretches(m, r, false, kSlantAnchorAbove + 1);
  const ld story = StoryHeight();
  for (std::int32_t r = 0; r < Rows(m); ++r) {
    for (std::int32_t s = 0; s < Segs(m, r); ++s) {
      TFszGBWRec& g = m.GBW[r][s];
      const std::int32_t a = DecodeNode(g.StColumn), b = DecodeNode(g.EdColumn);
      if (!Anchor(m, a) || !Anchor(m, b)) continue;
      auto top = [&](std::int32_t n) {
        const float h = m.Column[n].BottomLevel;
        // Tops are relative to the storey: a height of 3.5 over a storey of 2.8 gives 0.7. An
        // unset level gives 0.
        return h == kNotSet ? 0.0f : static_cast<float>(h - story);
      };
      g.TopLevelSt = top(a);
      g.TopLevelEd = top(b);
      // This replaces the picked-line mark, so it must come after the walk over the picked rows.
      g.Status = kSlantTops;
    }
  }
  if (m.RepaintPlan) m.RepaintPlan();
}

}  // namespace vorn
