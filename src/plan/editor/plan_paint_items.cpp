#include "plan/editor/plan_paint_items.h"

#include <algorithm>
#include <cstring>

#include "grid/window/grid_drawing.h"
#include "plan/editor/plan_element_drawing.h"
#include "plan/editor/plan_paint_item_run.h"
#include "plan/model/member_outlines.h"
#include "plan/model/node_outlines.h"
#include "plan/model/plan_shared_routines.h"
#include "plan/model/region_labels.h"

namespace vorn {

namespace gfx = platform::gfx;

namespace {

// Calls of the run walk per row: bounds a malformed row.
constexpr std::int32_t kMaxRunCalls = 100000;

void DrawGrid(gfx::TCanvas& c, const TFszModel& m, int width, int height) {
  c.Pen = gfx::TPen();
  c.Pen.Color = kGridLineColor;  // the grid window's grid colour, RGB(120, 139, 226)
  c.Pen.Style = gfx::psDot;
  for (std::int32_t i = 0; i < m.GridXCount && i < kFszNodeCapacity; ++i) {
    c.MoveTo(m.Lattice[i].ScreenX, 0);
    c.LineTo(m.Lattice[i].ScreenX, height);
  }
  for (std::int32_t k = 0; k < m.GridYCount; ++k) {
    const long long i = static_cast<long long>(k) * m.GridXCount;
    if (i < 0 || i >= kFszNodeCapacity) break;
    c.MoveTo(0, m.Lattice[i].ScreenY);
    c.LineTo(width, m.Lattice[i].ScreenY);
  }
}

std::int32_t Rows(std::int32_t n) { return std::clamp<std::int32_t>(n, 0, kFszLineCapacity); }
std::int32_t Segs(std::int32_t n) { return std::clamp<std::int32_t>(n, 0, kFszSegmentCapacity); }

// Each run a walk of the part meets, as its row and the segment it is met at
// (in the rows marked in `only`, when given).
template <class F>
void EachRun(const TFszModel& m, std::int32_t part, F f, const std::vector<char>& only = {}) {
  for (std::int32_t r = 0; r < Rows(m.GBWGroupnumber); ++r) {
    if (!only.empty() && !only[r]) continue;
    const std::int32_t count = Segs(m.GBWMemberNum[r]);
    std::int32_t s = 0;
    for (std::int32_t calls = 0; s < count && calls < kMaxRunCalls; ++calls) {
      const std::int32_t run = FindGBWRun(m, part, r, s);
      f(r, s, run);
      s = std::max(s + 1, run % 1000 + 1);
    }
  }
}

// The last segment of the run of the part that holds segment s of a row of
// n segments, s being where a walk goes on (a run's start, or past a run's
// end): the last FindGBWRun gives, found forward from s alone (the walk needs
// no run's first segment, which FindGBWRun looks for backward).
std::int32_t RunLast(const TFszGBWRec* row, std::int32_t n, std::int32_t s, bool walls) {
  if (row[s].Kind == -1) return s;
  std::int32_t last = s;
  for (; last < n - 1; ++last) {
    const TFszGBWRec& g = row[last];
    const bool arc = g.Kind == 2;
    const std::int32_t end = walls ? (arc ? g.WArcEdNode : g.EdColumnW) : (arc ? g.ArcEdNode : g.EdColumn);
    if (end >= 0 || row[last + 1].Kind == -1) break;
  }
  return last;
}
// A run is its first and last segment in one number, first * 1000 + last:
// EachRun goes on after `run % 1000`, which is the last segment itself.
static_assert(kFszSegmentCapacity <= 1000);

// The runs EachRun meets, each as a Run element after the Walk element,
// written from `at` on: the walk goes on after the last segment of each.
// Returns the end of what was written.
TPaintItem* AddWalk(const TFszModel& m, TPaintItem* at, std::int32_t part, std::int32_t strip) {
  *at++ = {TPaintStep::Walk, part, strip};
  const bool walls = part == kPartWalls;
  for (std::int32_t r = 0; r < Rows(m.GBWGroupnumber); ++r) {
    const std::int32_t count = Segs(m.GBWMemberNum[r]);
    const TFszGBWRec* row = m.GBW[r];
    for (std::int32_t s = 0; s < count; s = RunLast(row, count, s, walls) + 1) *at++ = {TPaintStep::Run, r, s};
  }
  return at;
}

// The walk written from `walk` up to `end`, once more at `end` with another
// strip-footing pass: the runs a walk meets depend on its part alone, so they
// are copied, not walked again. Returns the end of the copy.
TPaintItem* RepeatWalk(const TPaintItem* walk, TPaintItem* end, std::int32_t strip) {
  *end = {TPaintStep::Walk, walk->A, strip};
  return std::copy(walk + 1, static_cast<const TPaintItem*>(end), end + 1);
}

// Every node a segment refers to, in any part.
template <class F>
void EachEnd(const TFszGBWRec& g, F f) {
  for (std::int32_t v : {g.StColumn, g.EdColumn, g.ArcStNode, g.ArcEdNode, g.StColumnW, g.EdColumnW, g.WArcStNode,
                         g.WArcEdNode}) {
    const std::int32_t n = DecodeNode(v);
    if (n >= 0 && n < kFszNodeCapacity) f(n);
  }
}

}  // namespace

std::vector<TPaintItem> PlanPaintItems(const TFszModel& m, int width, int height) {
  // Room for every element at once, written one after another and cut to
  // what was written: a large floor has some 10^5.
  std::size_t lineSegments = 0, segments = 0;
  for (std::int32_t r = 0; r < Rows(m.LineCount); ++r) lineSegments += static_cast<std::size_t>(Segs(m.LineSegCount[r]));
  for (std::int32_t r = 0; r < Rows(m.GBWGroupnumber); ++r) segments += static_cast<std::size_t>(Segs(m.GBWMemberNum[r]));
  const std::size_t nodes = static_cast<std::size_t>(std::clamp(std::max(m.PointCount, m.ColumnCount), 0, kFszNodeCapacity));
  // Each walk meets at most one run a segment; points, node dots and node
  // outlines are each at most `nodes`; ten elements besides.
  std::vector<TPaintItem> items(16 + lineSegments + 3 * nodes + 4 * segments);
  TPaintItem* at = items.data();
  *at++ = {TPaintStep::Grid, width, height};
  *at++ = {TPaintStep::LinesPen};
  for (std::int32_t r = 0; r < Rows(m.LineCount); ++r) {
    for (std::int32_t s = 0; s < Segs(m.LineSegCount[r]); ++s) *at++ = {TPaintStep::LineSegment, r, s};
  }
  for (std::int32_t i = 0; i < m.PointCount && i < kFszNodeCapacity; ++i) *at++ = {TPaintStep::Point, i};
  *at++ = {TPaintStep::Rulers};
  *at++ = {TPaintStep::SegmentsPen};
  for (std::int32_t r = 0; r < Rows(m.GBWGroupnumber); ++r) {
    for (std::int32_t s = 0; s < Segs(m.GBWMemberNum[r]); ++s) *at++ = {TPaintStep::Segment, r, s};
  }
  for (std::int32_t i = 0; i < m.ColumnCount && i < kFszNodeCapacity; ++i) *at++ = {TPaintStep::Node, i};
  *at++ = {TPaintStep::RunsPen};
  at = AddWalk(m, at, kPartWalls, -1);
  TPaintItem* const girders = at;
  at = AddWalk(m, at, kPartGirders, 0);
  at = RepeatWalk(girders, at, 1);
  *at++ = {TPaintStep::EndWalks, m.CurPart};
  for (std::int32_t i = 0; i < m.ColumnCount && i < kFszNodeCapacity; ++i) *at++ = {TPaintStep::Column, i};
  if (m.CurPart == kPartMatSlabs) *at++ = {TPaintStep::RPlateLabels};
  if (m.CurPart == kPartSlabs) *at++ = {TPaintStep::SlabLabels};
  items.resize(static_cast<std::size_t>(at - items.data()));
  return items;
}

void ResizePaintItems(std::vector<TPaintItem>& items, int width, int height) {
  // The grid's element is the first.
  if (!items.empty() && items.front().Step == TPaintStep::Grid) items.front() = {TPaintStep::Grid, width, height};
}

void RunSeldomPaintItem(TFszModel& m, TPlanDrawTarget& t, const TPaintItem& item,
                        const std::function<void()>& invalidateRulers) {
  gfx::TCanvas& c = *t.Canvas;
  switch (item.Step) {
    case TPaintStep::Grid: DrawGrid(c, m, item.A, item.B); break;
    case TPaintStep::LinesPen:
      c.Pen = gfx::TPen();
      c.Pen.Color = gfx::clWhite;
      c.Brush.Color = gfx::clWhite;
      c.Brush.Style = gfx::bsSolid;
      break;
    case TPaintStep::Rulers:
      if (invalidateRulers) invalidateRulers();
      break;
    case TPaintStep::SegmentsPen:
      c.Pen = gfx::TPen();
      c.Pen.Color = kPlanSilver;
      break;
    case TPaintStep::RunsPen:
      c.Pen = gfx::TPen();
      c.Brush.Color = gfx::clBlack;
      c.Brush.Style = gfx::bsSolid;
      break;
    case TPaintStep::Walk:
      if (item.B >= 0) m.StripFootingPass = static_cast<std::uint8_t>(item.B);
      m.CurPart = item.A;
      break;
    case TPaintStep::EndWalks:
      m.StripFootingPass = 0;
      m.CurPart = item.A;
      break;
    case TPaintStep::RPlateLabels: DrawRPlateLabels(m, t); break;
    case TPaintStep::SlabLabels: DrawSlabLabels(m, t); break;
    default: break;
  }
}

void RunPaintItem(TFszModel& m, TPlanDrawTarget& t, const TPaintItem& item,
                  const std::function<void()>& invalidateRulers) {
  DrawPaintItem(m, t, item, invalidateRulers);
}

bool ItemsReached(const TFszModel& m, const std::vector<TPaintItem>& items, const std::vector<std::int32_t>& nodes,
                  const TRecordChanges& changes, std::vector<bool>& reached) {
  std::vector<char> changed(kFszNodeCapacity, 0), near(kFszNodeCapacity, 0);
  for (const std::vector<std::int32_t>* list : {&nodes, &changes.Nodes}) {
    for (std::int32_t n : *list) {
      if (n >= 0 && n < kFszNodeCapacity) changed[n] = near[n] = 1;
    }
  }
  std::vector<char> points, rows;
  if (!changes.Points.empty()) points.assign(kFszNodeCapacity, 0);
  for (std::int32_t p : changes.Points) {
    if (p >= 0 && p < kFszNodeCapacity) points[p] = 1;
  }
  if (!changes.Rows.empty()) rows.assign(kFszLineCapacity, 0);
  for (std::int32_t r : changes.Rows) {
    if (r >= 0 && r < kFszLineCapacity) rows[r] = 1;
  }
  for (std::int32_t n : changes.Near) {
    if (n >= 0 && n < kFszNodeCapacity) near[n] = 1;
  }
  auto rowChanged = [&](std::int32_t r) { return !rows.empty() && r >= 0 && r < kFszLineCapacity && rows[r] != 0; };
  // The runs holding a changed member, in either walk's runs: a run ending
  // or passing where one of their segments does reads their records at its
  // junction, and a run of the same line the members' names there.
  std::vector<char> changedSlots;
  if (!changes.Members.empty()) changedSlots.assign(static_cast<std::size_t>(kFszLineCapacity) * kFszSegmentCapacity, 0);
  for (const TMemberSlot& c : changes.Members) {
    if (c.Row < 0 || c.Row >= Rows(m.GBWGroupnumber) || c.Seg < 0 || c.Seg >= Segs(m.GBWMemberNum[c.Row])) return false;
    changedSlots[static_cast<std::size_t>(c.Row) * kFszSegmentCapacity + c.Seg] = 1;
    for (std::int32_t part : {kPartWalls, kPartGirders}) {
      const std::int32_t run = FindGBWRun(m, part, c.Row, c.Seg);
      for (std::int32_t s = run / 1000; s <= run % 1000 && s < kFszSegmentCapacity; ++s) {
        const TFszGBWRec& g = m.GBW[c.Row][s];
        // The junction reads the walk's two references of the segment's kind,
        // one below -1 as a passed node (so -1 as no node).
        const bool walls = part == kPartWalls, arc = g.Kind == 2;
        const std::int32_t st = walls ? (arc ? g.WArcStNode : g.StColumnW) : (arc ? g.ArcStNode : g.StColumn);
        const std::int32_t ed = walls ? (arc ? g.WArcEdNode : g.EdColumnW) : (arc ? g.ArcEdNode : g.EdColumn);
        for (std::int32_t v : {st, ed}) {
          const std::int32_t n = v < -1 ? v + kRunThroughShift : v;
          if (n < 0 || n >= kFszNodeCapacity) return false;
        }
        EachEnd(g, [&](std::int32_t n) { near[n] = 1; });
      }
    }
  }
  // Rows with a segment ending at one of the nodes: only their runs are
  // looked at (finding every run of a large floor costs more than the rest).
  auto rowsTouching = [&](const std::vector<char>& set) {
    std::vector<char> touching(kFszLineCapacity, 0);
    for (std::int32_t r = 0; r < Rows(m.GBWGroupnumber); ++r) {
      for (std::int32_t s = 0; s < Segs(m.GBWMemberNum[r]) && !touching[r]; ++s) {
        EachEnd(m.GBW[r][s], [&](std::int32_t n) { touching[r] = touching[r] || set[n] != 0; });
      }
    }
    return touching;
  };
  auto runTouches = [&](std::int32_t r, std::int32_t run, const std::vector<char>& set) {
    bool hit = false;
    for (std::int32_t s = run / 1000; s <= run % 1000 && s < kFszSegmentCapacity && !hit; ++s) {
      EachEnd(m.GBW[r][s], [&](std::int32_t n) { hit = hit || set[n] != 0; });
    }
    return hit;
  };
  // The nodes where a run whose outline moves ends or passes: a run ending
  // there is cut by that outline.
  const std::vector<char> changedRows = rowsTouching(changed);
  for (std::int32_t part : {kPartWalls, kPartGirders}) {
    EachRun(m, part, [&](std::int32_t r, std::int32_t, std::int32_t run) {
      if (!changedRows[r] || !runTouches(r, run, changed)) return;
      for (std::int32_t s = run / 1000; s <= run % 1000 && s < kFszSegmentCapacity; ++s) {
        EachEnd(m.GBW[r][s], [&](std::int32_t n) { near[n] = 1; });
      }
    }, changedRows);
  }
  const std::vector<char> nearRows = rowsTouching(near);
  reached.assign(items.size(), false);
  std::int32_t part = m.CurPart;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const TPaintItem& it = items[i];
    switch (it.Step) {
      case TPaintStep::LineSegment: {
        if (rowChanged(it.A)) {
          reached[i] = true;
        } else if (!points.empty()) {
          const TFszLineRec& l = m.Line[it.A][it.B];
          for (std::int32_t p : {l.StColumn, l.EdColumn, l.ArcSt, l.ArcEd}) {
            reached[i] = reached[i] || (p >= 0 && p < kFszNodeCapacity && points[p] != 0);
          }
        }
        break;
      }
      case TPaintStep::Point: reached[i] = !points.empty() && points[it.A] != 0; break;
      case TPaintStep::Segment: {
        bool hit = rowChanged(it.A);
        EachEnd(m.GBW[it.A][it.B], [&](std::int32_t n) { hit = hit || changed[n] != 0; });
        reached[i] = hit || (!changedSlots.empty() &&
                             changedSlots[static_cast<std::size_t>(it.A) * kFszSegmentCapacity + it.B] != 0);
        break;
      }
      case TPaintStep::Node:
      case TPaintStep::Column: reached[i] = changed[it.A] != 0; break;
      case TPaintStep::Walk: part = it.A; break;
      case TPaintStep::Run:
        reached[i] = rowChanged(it.A) || (nearRows[it.A] && runTouches(it.A, FindGBWRun(m, part, it.A, it.B), near));
        break;
      // Region labels follow region outlines the nodes do not hold: they are
      // computed again, and drawn again where their calls changed.
      case TPaintStep::RPlateLabels:
      case TPaintStep::SlabLabels: reached[i] = true; break;
      default: break;
    }
  }
  return true;
}

void ChangedRowNodes(const TFszGBWRec* kept, std::int32_t keptCount, const TFszGBWRec* now, std::int32_t nowCount,
                     std::vector<std::int32_t>& nodes) {
  keptCount = Segs(keptCount);
  nowCount = Segs(nowCount);
  auto same = [](const TFszGBWRec& a, const TFszGBWRec& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  // Segments that moved to another place count too: a junction with a run
  // notes the run's segments by their places.
  std::int32_t head = 0, tail = 0;
  while (head < keptCount && head < nowCount && same(kept[head], now[head])) ++head;
  while (keptCount == nowCount && tail < keptCount - head && same(kept[keptCount - 1 - tail], now[nowCount - 1 - tail])) {
    ++tail;
  }
  // A run goes on over a passed node (a reference below 0) in either walk.
  auto passedAtStart = [](const TFszGBWRec& g) {
    return (g.Kind == 2 ? g.ArcStNode : g.StColumn) < 0 || (g.Kind == 2 ? g.WArcStNode : g.StColumnW) < 0;
  };
  auto passedAtEnd = [](const TFszGBWRec& g) {
    return (g.Kind == 2 ? g.ArcEdNode : g.EdColumn) < 0 || (g.Kind == 2 ? g.WArcEdNode : g.EdColumnW) < 0;
  };
  auto add = [&](const TFszGBWRec* recs, std::int32_t count, std::int32_t from, std::int32_t to) {
    if (from >= to) return;
    while (from > 0 && passedAtStart(recs[from])) --from;
    while (to < count && passedAtEnd(recs[to - 1])) ++to;
    for (std::int32_t s = from; s < to; ++s) EachEnd(recs[s], [&](std::int32_t n) { nodes.push_back(n); });
  };
  add(kept, keptCount, head, keptCount - tail);
  add(now, nowCount, head, nowCount - tail);
}

bool TItemPlaces::RowSection(std::int32_t section) {
  return section == static_cast<std::int32_t>(TPaintStep::LineSegment) ||
         section == static_cast<std::int32_t>(TPaintStep::Segment) ||
         (section > kFirstWalkSection && section < kAfterWalksSection && (section - kFirstWalkSection) % 2 == 1);
}

void MatchPaintItems(const std::vector<TPaintItem>& kept, const std::vector<TPaintItem>& now,
                     const std::vector<char>& changedRows, TItemMatch& match) {
  const std::size_t o = kept.size(), n = now.size();
  std::vector<std::int32_t> keptSections(o), nowSections(n);
  TItemPlaces keptPlaces, nowPlaces;
  for (std::size_t j = 0; j < o; ++j) keptSections[j] = keptPlaces.Next(kept[j]).Section;
  for (std::size_t i = 0; i < n; ++i) nowSections[i] = nowPlaces.Next(now[i]).Section;
  match.OldOf.assign(n, -1);
  match.Removed.clear();
  match.Groups.clear();
  auto changedRow = [&](std::int32_t section, std::int32_t row) {
    return TItemPlaces::RowSection(section) && row >= 0 && static_cast<std::size_t>(row) < changedRows.size() &&
           changedRows[static_cast<std::size_t>(row)] != 0;
  };
  // Both lists run in the order of section, then A, then B.
  auto before = [](std::int32_t sa, const TPaintItem& a, std::int32_t sb, const TPaintItem& b) {
    if (sa != sb) return sa < sb;
    if (a.A != b.A) return a.A < b.A;
    return a.B < b.B;
  };
  std::size_t i = 0, j = 0;
  while (i < n || j < o) {
    const bool nowFirst = j == o || (i < n && !before(keptSections[j], kept[j], nowSections[i], now[i]));
    const std::int32_t section = nowFirst ? nowSections[i] : keptSections[j];
    const std::int32_t row = nowFirst ? now[i].A : kept[j].A;
    if (changedRow(section, row)) {
      TItemMatch::TGroup g{j, j, i, i};
      while (i < n && nowSections[i] == section && now[i].A == row) ++i;
      while (j < o && keptSections[j] == section && kept[j].A == row) ++j;
      g.NewTo = i;
      g.OldTo = j;
      match.Groups.push_back(g);
      continue;
    }
    const bool same = i < n && j < o && nowSections[i] == keptSections[j] && now[i].Step == kept[j].Step &&
                      now[i].A == kept[j].A && now[i].B == kept[j].B;
    if (same) {
      match.OldOf[i++] = static_cast<std::int32_t>(j++);
    } else if (nowFirst) {
      ++i;
    } else {
      match.Removed.push_back(static_cast<std::int32_t>(j++));
    }
  }
}

}  // namespace vorn
