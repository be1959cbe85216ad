// The elements of a repaint: the walks of the member runs against the former
// way kept here, where each walk went over every row again (the strip-footing
// walk now takes the girder walk's runs), and the runs of the walks drawn
// against the former drawing, which looked up and drew every run a walk met.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/program_tables.h"
#include "lists/girder_list_records.h"
#include "paint_state.h"
#include "plan/editor/plan_editor_state.h"
#include "plan/editor/plan_item_canvas.h"
#include "plan/editor/plan_paint_items.h"
#include "plan/editor/plan_paint_log.h"
#include "plan/editor/plan_paint_memo.h"
#include "plan/editor/plan_painting.h"
#include "plan/model/fsz_model.h"
#include "plan/model/member_outlines.h"
#include "plan/model/node_outlines.h"
#include "plan/model/outline_replay.h"
#include "plan/model/plan_shared_routines.h"
#include "plan_fixture.h"
#include "platform/gfx/bitmap.h"

namespace vorn::test {
namespace {

// The former walk of a part: from each row's first segment, the run holding
// it, then on from the segment after the run.
void FormerWalk(const TFszModel& m, std::int32_t part, std::int32_t strip, std::vector<TPaintItem>& items) {
  items.push_back({TPaintStep::Walk, part, strip});
  for (std::int32_t r = 0; r < std::clamp<std::int32_t>(m.GBWGroupnumber, 0, kFszLineCapacity); ++r) {
    const std::int32_t count = std::clamp<std::int32_t>(m.GBWMemberNum[r], 0, kFszSegmentCapacity);
    std::int32_t s = 0;
    for (std::int32_t calls = 0; s < count && calls < 100000; ++calls) {
      const std::int32_t run = FindGBWRun(m, part, r, s);
      items.push_back({TPaintStep::Run, r, s});
      s = std::max(s + 1, run % 1000 + 1);
    }
  }
}

bool Same(const TPaintItem& a, const TPaintItem& b) { return a.Step == b.Step && a.A == b.A && a.B == b.B; }

// Six random segments taken out of their rows (a run ends before them) or
// joined into runs with the one or two after them.
void CutAndJoinRuns(TFszModel& m, std::mt19937& random) {
  for (int k = 0; k < 6; ++k) {
    const std::int32_t r = static_cast<std::int32_t>(random() % std::max(1, m.GBWGroupnumber));
    const std::int32_t n = m.GBWMemberNum[r];
    if (n <= 0) continue;
    const std::int32_t s = static_cast<std::int32_t>(random() % n);
    if (random() % 2) {
      m.GBW[r][s].Kind = -1;
    } else {
      JoinRun(m, r, s, std::min(n - 1, s + static_cast<std::int32_t>(random() % 3)));
    }
  }
}

// Varied floors, with segments taken out of their rows (a run ends before
// them) and joined into runs: the walls', girders' and strip footings'
// walks are those the former walks gave, element for element.
TEST(PlanPaintItems, TheWalksMeetTheRunsTheFormerWalksMet) {
  std::mt19937 random(70417);
  PlanFixture f;
  std::size_t runs = 0, longRuns = 0;
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    SetFloors(3, 0, 2);
    TFszModel& m = f.m();
    ClearPlanData(m);
    VariedFloor(m, random);
    CutAndJoinRuns(m, random);
    const std::vector<TPaintItem> items = PlanPaintItems(m, 800, 600);
    std::vector<TPaintItem> former;
    FormerWalk(m, kPartWalls, -1, former);
    FormerWalk(m, kPartGirders, 0, former);
    FormerWalk(m, kPartGirders, 1, former);
    const auto first = std::find_if(items.begin(), items.end(), [](const TPaintItem& i) { return i.Step == TPaintStep::Walk; });
    const auto end = std::find_if(items.begin(), items.end(), [](const TPaintItem& i) { return i.Step == TPaintStep::EndWalks; });
    ASSERT_TRUE(first != items.end() && end != items.end());
    const std::vector<TPaintItem> walks(first, end);
    ASSERT_EQ(walks.size(), former.size());
    for (std::size_t i = 0; i < walks.size(); ++i) {
      ASSERT_TRUE(Same(walks[i], former[i])) << i << ": " << walks[i].A << ' ' << walks[i].B << " for " << former[i].A << ' '
                                             << former[i].B;
    }
    for (const TPaintItem& i : former) {
      if (i.Step != TPaintStep::Run) continue;
      ++runs;
      longRuns += FindGBWRun(m, kPartGirders, i.A, i.B) % 1000 > i.B;
    }
  }
  // Runs of one segment and of several were met.
  EXPECT_GT(longRuns, 50u);
  EXPECT_GT(runs, 10 * longRuns);
}

namespace gfx = platform::gfx;

// A varied floor with what tells the walks' runs apart: segments taken out of
// their rows, girder and wall runs joined together or apart, runs met past
// their first segment (a start passed after an end that is not), girders of
// the floor and of the foundation floor listed or not, with strip footings
// of a listed footing, of one not listed, "none" or none (the strip-footing
// entries of a floor all there, one short or none), walls listed or not, and
// now and then the runs' names and dummy nodes filled in.
void WalkFloor(TFszModel& m, std::mt19937& random) {
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  SetFloors(3, 0, 1 + pick(2));
  ClearPlanData(m);
  VariedFloor(m, random);
  static const char* kGirders[] = {"G1", "G2", "G9", "FG1", "FG9", ""};
  static const char* kWalls[] = {"W1", "W9", ""};
  for (std::int32_t r = 0; r < m.GBWGroupnumber; ++r) {
    for (std::int32_t s = 0; s < m.GBWMemberNum[r]; ++s) {
      if (pick(2)) m.GBW[r][s].Name = kGirders[pick(6)];
      if (pick(3) == 0) m.GBW[r][s].WName = kWalls[pick(3)];
    }
  }
  TGirderLstRec foundation{};
  foundation.Name = "FG1";
  foundation.WidthA = foundation.WidthB = foundation.WidthC = 0.5f;
  foundation.DepthB = 1.2f;
  TGirderLstRec lower = foundation;
  lower.Name = "G2";
  m.GirderCache[1] = {foundation, lower};
  static const char* kStrips[] = {"F1", "F2", "F1", "F3", "", kNoStripFooting};
  for (std::int32_t f : {1, 2}) {
    m.NunoCache[f].clear();
    const int entries = pick(4) == 0 ? 0 : static_cast<int>(m.GirderCache[f].size()) - (pick(3) == 0);
    for (int i = 0; i < entries; ++i) {
      TNunoLstRec n{};
      n.StripFootingName = kStrips[pick(6)];
      m.NunoCache[f].push_back(n);
    }
  }
  TWallLstRec wall{};
  wall.Name = "W1";
  wall.ThickTop = 0.2f;
  m.WallCache = {wall};
  auto pass = [](std::int32_t& ref) {
    if (ref >= 0) ref -= kRunThroughShift;
  };
  for (int k = 0; k < 10; ++k) {
    const std::int32_t r = pick(std::max(1, m.GBWGroupnumber));
    const std::int32_t n = m.GBWMemberNum[r];
    if (n <= 1) continue;
    const std::int32_t s = pick(n - 1);
    TFszGBWRec& a = m.GBW[r][s];
    TFszGBWRec& b = m.GBW[r][s + 1];
    switch (pick(5)) {
      case 0: a.Kind = -1; break;
      case 1: JoinRun(m, r, s, std::min(n - 1, s + 1 + pick(3))); break;
      case 2:  // the walls' run only
        pass(a.EdColumnW), pass(a.WArcEdNode), pass(b.StColumnW), pass(b.WArcStNode);
        break;
      case 3:  // the girders' run only
        pass(a.EdColumn), pass(a.ArcEdNode), pass(b.StColumn), pass(b.ArcStNode);
        break;
      default:  // a start passed after an end that is not: the walk meets the run past its first segment
        if (pick(2)) {
          pass(b.StColumn), pass(b.ArcStNode);
        } else {
          pass(b.StColumnW), pass(b.WArcStNode);
        }
        break;
    }
  }
  if (pick(2)) FillGBWRunNames(m);
}

// The former drawing of the run a walk meets: the run looked up (as the
// former lookup did) and drawn or printed, whatever that draws.
void FormerFindDrawRun(TFszModel& m, TPlanDrawTarget& t, std::int32_t row, std::int32_t seg) {
  const int n = std::min(m.GBWMemberNum[row], kFszSegmentCapacity);
  const bool walls = m.CurPart == kPartWalls;
  auto startRef = [&](int j) {
    const TFszGBWRec& g = m.GBW[row][j];
    if (walls) return g.Kind == 2 ? g.WArcStNode : g.StColumnW;
    return g.Kind == 2 ? g.ArcStNode : g.StColumn;
  };
  auto endRef = [&](int j) {
    const TFszGBWRec& g = m.GBW[row][j];
    if (walls) return g.Kind == 2 ? g.WArcEdNode : g.EdColumnW;
    return g.Kind == 2 ? g.ArcEdNode : g.EdColumn;
  };
  int first = seg, last = seg;
  if (seg >= 0 && seg < n && m.GBW[row][seg].Kind != -1) {
    while (first > 0 && startRef(first) < 0 && m.GBW[row][first - 1].Kind != -1) --first;
    while (last < n - 1 && endRef(last) < 0 && m.GBW[row][last + 1].Kind != -1) ++last;
  }
  if (PlanPrinting) {
    if (t.PrintGBWMember) t.PrintGBWMember(row, first, last);
    if (m.CurPart == kPartWalls && m.SubMode == 4 && t.PrintWallOpenings) t.PrintWallOpenings(row, first, last);
  } else if (!PlanNoDraw) {
    DrawGBWMember(m, t, row, first, last);
  }
}

// One way of drawing the elements: its own floor, image and program-wide
// values, and what each element left.
struct ElementWay {
  std::unique_ptr<TFszModel> m = NewFszModel();
  gfx::TBitmap image{360, 260};
  Globals globals;
  // Each element: whether it drew, its box and fingerprint, the outline
  // calls made up to its end; the runs handed to the printing.
  std::string elements, printed;
};

// The settings a paint of the elements is given, and the part and values the
// floor holds as it begins.
struct WalkSetting {
  std::int32_t part = kPartGirders, tool = 0, item = 1, strip = 0;
  bool labels = true, printing = false;
};

// Draws the floor's elements on w's image as a kept paint does (through an
// item canvas, the outline calls kept on a tape), the walks' runs by the
// former drawing when `former`: each run a walk meets looked up and drawn.
// Counts the runs told to draw nothing, and those the strip-footing walk drew.
void PaintElements(ElementWay& w, const std::vector<TPaintItem>& items, const WalkSetting& s, bool former,
                   int& blank, int& strips) {
  TFszModel& m = *w.m;
  m.CurPart = s.part;
  m.SubMode = s.tool;
  m.StripFootingPass = static_cast<std::uint8_t>(s.strip);
  w.globals.Give();
  w.elements.clear();
  w.printed.clear();
  gfx::TCanvas& c = w.image.Canvas();
  c.Brush = gfx::TBrush{kPlanBackground, gfx::bsSolid};
  c.FillRect(gfx::TRect{0, 0, w.image.Width(), w.image.Height()});
  TPlanItemCanvas ic(c);
  ic.Serve(&c);
  TPlanDrawTarget t;
  t.Canvas = &ic;
  t.NameLabels = s.labels;
  t.PartItemIndex = s.item;
  t.PrintGBWMember = [&w](std::int32_t r, std::int32_t a, std::int32_t b) {
    w.printed += "m" + std::to_string(r) + ' ' + std::to_string(a) + ' ' + std::to_string(b) + ' ';
  };
  t.PrintWallOpenings = [&w](std::int32_t r, std::int32_t a, std::int32_t b) {
    w.printed += "o" + std::to_string(r) + ' ' + std::to_string(a) + ' ' + std::to_string(b) + ' ';
  };
  PlanPrinting = s.printing ? 1 : 0;
  int walk = 0;
  {
    const TNodeOutlineMemo outlines;
    TOutlineTape tape;
    tape.Start(false);
    TOutlineTapeScope scope(&tape, m);
    for (const TPaintItem& item : items) {
      ic.StartItem();
      walk += item.Step == TPaintStep::Walk;
      if (item.Step == TPaintStep::Run) blank += RunDrawsNothing(m, item.A, item.B);
      if (former && item.Step == TPaintStep::Run) {
        FormerFindDrawRun(m, t, item.A, item.B);
      } else {
        RunPaintItem(m, t, item, {});
      }
      const gfx::TRect box = ic.Drew() ? ic.Box() : gfx::TRect{};
      for (std::int64_t v : {static_cast<std::int64_t>(ic.Drew()), static_cast<std::int64_t>(box.Left),
                             static_cast<std::int64_t>(box.Top), static_cast<std::int64_t>(box.Right),
                             static_cast<std::int64_t>(box.Bottom), static_cast<std::int64_t>(ic.Print()),
                             static_cast<std::int64_t>(OutlineCallNow())}) {
        Append(w.elements, v);
      }
      strips += item.Step == TPaintStep::Run && walk == 3 && ic.Drew();
    }
    scope.Finish();
  }
  PlanPrinting = 0;
  ic.GiveState(c);
  w.globals = Globals::Take();
}

// Floors of every kind of run and name, painted again and again with every
// part, tool, part item and strip-footing pass to begin from, with and
// without name labels, now and then printing, each paint going on from the
// program-wide values the last one left: the walks' runs told to draw
// nothing leave the pixels, each element's box, fingerprint and outline
// calls, the canvas's state, the runs printed, the program-wide values and
// the model's bytes as the former drawing of every run does.
TEST(PlanPaintItems, RunsToldToDrawNothingLeaveAllAsTheFormerDrawingOfEveryRun) {
  std::mt19937 random(70421);
  PlanFixture f;
  ElementWay now, former;
  TPlanEditorState st;
  int blank = 0, drawnStrips = 0, printedRuns = 0;
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE(round);
    WalkFloor(f.m(), random);
    // The fit: the screen positions of the grid, points and nodes.
    TPlanPaintMemo::Enabled = false;
    TPlanEditorState fresh;
    st = std::move(fresh);
    TPlanDrawTarget fit;
    fit.Canvas = &now.image.Canvas();
    PaintFloorPlan(f.m(), st, fit, 360, 260, {});
    TPlanPaintMemo::Enabled = true;
    *now.m = f.m();
    *former.m = f.m();
    now.globals = former.globals = Globals::Take();
    const std::vector<TPaintItem> items = PlanPaintItems(f.m(), 360, 260);
    for (int paint = 0; paint < 8; ++paint) {
      SCOPED_TRACE(paint);
      WalkSetting s;
      s.part = 1 + static_cast<std::int32_t>(random() % 6);
      s.tool = static_cast<std::int32_t>(random() % 13);
      s.item = static_cast<std::int32_t>(random() % 4);
      s.strip = static_cast<std::int32_t>(random() % 2);
      s.labels = random() % 3 != 0;
      s.printing = random() % 8 == 0;
      int formerBlank = 0, formerStrips = 0;
      PaintElements(now, items, s, false, blank, drawnStrips);
      PaintElements(former, items, s, true, formerBlank, formerStrips);
      ASSERT_TRUE(now.image.PixelBytes() == former.image.PixelBytes());
      ASSERT_TRUE(now.elements == former.elements);
      ASSERT_EQ(CanvasState(now.image.Canvas()), CanvasState(former.image.Canvas()));
      ASSERT_EQ(now.printed, former.printed);
      ASSERT_EQ(now.globals.Bytes(), former.globals.Bytes());
      ASSERT_TRUE(SameModelBytes(*now.m, *former.m));
      printedRuns += !now.printed.empty();
    }
  }
  // Many runs were told to draw nothing, and many drawn in the strip-footing walk.
  EXPECT_GT(blank, 5000);
  EXPECT_GT(drawnStrips, 100);
  EXPECT_GT(printedRuns, 5);
}


// The former making of the element list: each element appended in turn.
std::vector<TPaintItem> FormerPlanPaintItems(const TFszModel& m, int width, int height) {
  auto rows = [](std::int32_t n) { return std::clamp<std::int32_t>(n, 0, kFszLineCapacity); };
  auto segs = [](std::int32_t n) { return std::clamp<std::int32_t>(n, 0, kFszSegmentCapacity); };
  std::vector<TPaintItem> items;
  items.push_back({TPaintStep::Grid, width, height});
  items.push_back({TPaintStep::LinesPen});
  for (std::int32_t r = 0; r < rows(m.LineCount); ++r) {
    for (std::int32_t s = 0; s < segs(m.LineSegCount[r]); ++s) items.push_back({TPaintStep::LineSegment, r, s});
  }
  for (std::int32_t i = 0; i < m.PointCount && i < kFszNodeCapacity; ++i) items.push_back({TPaintStep::Point, i});
  items.push_back({TPaintStep::Rulers});
  items.push_back({TPaintStep::SegmentsPen});
  for (std::int32_t r = 0; r < rows(m.GBWGroupnumber); ++r) {
    for (std::int32_t s = 0; s < segs(m.GBWMemberNum[r]); ++s) items.push_back({TPaintStep::Segment, r, s});
  }
  for (std::int32_t i = 0; i < m.ColumnCount && i < kFszNodeCapacity; ++i) items.push_back({TPaintStep::Node, i});
  items.push_back({TPaintStep::RunsPen});
  FormerWalk(m, kPartWalls, -1, items);
  FormerWalk(m, kPartGirders, 0, items);
  FormerWalk(m, kPartGirders, 1, items);
  items.push_back({TPaintStep::EndWalks, m.CurPart});
  for (std::int32_t i = 0; i < m.ColumnCount && i < kFszNodeCapacity; ++i) items.push_back({TPaintStep::Column, i});
  if (m.CurPart == kPartMatSlabs) items.push_back({TPaintStep::RPlateLabels});
  if (m.CurPart == kPartSlabs) items.push_back({TPaintStep::SlabLabels});
  return items;
}

// The former stretches of a kept paint: a kept state before the first
// element of each group and every 16 elements within one, each element
// placed in turn.
std::vector<std::uint32_t> FormerStretchStarts(const std::vector<TPaintItem>& items) {
  std::vector<std::uint32_t> starts;
  TItemPlaces places;
  TItemPlace group;
  std::size_t from = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const TItemPlace p = places.Next(items[i]);
    if (i == 0 || !(p == group)) {
      group = p;
      from = i;
    }
    if ((i - from) % 16 == 0) starts.push_back(static_cast<std::uint32_t>(i));
  }
  return starts;
}

// Varied and large random floors, with segments taken out of their rows and
// runs joined, points and nodes of counts apart and rows of every length,
// in every part: the element list is the one the former making gave, and a
// paint kept of it keeps its states before the elements the former
// stretches started at.
TEST(PlanPaintItems, TheElementsAndTheKeptStretchesAreThoseTheFormerMakingGave) {
  std::mt19937 random(70419);
  PlanFixture f;
  std::size_t groupsCut = 0;
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE(round);
    SetFloors(3, 0, 2);
    TFszModel& m = f.m();
    ClearPlanData(m);
    if (round % 3 == 0) {
      RandomFloor(m, random, 6 + static_cast<int>(random() % 6));
    } else {
      VariedFloor(m, random);
    }
    CutAndJoinRuns(m, random);
    // Runs ended or gone on at the edges of a reference: node 0, none (-1),
    // node 0 passed (-10000), in the girders' and the walls' references of
    // straight and arc segments.
    for (int k = 0; k < 20; ++k) {
      const std::int32_t r = static_cast<std::int32_t>(random() % std::max(1, m.GBWGroupnumber));
      const std::int32_t n = m.GBWMemberNum[r];
      if (n <= 0) continue;
      TFszGBWRec& g = m.GBW[r][random() % n];
      static const std::int32_t kEnds[] = {0, -1, -kRunThroughShift, 1};
      std::int32_t* ends[] = {&g.EdColumn, &g.EdColumnW, &g.ArcEdNode, &g.WArcEdNode};
      *ends[random() % 4] = kEnds[random() % 4];
      if (random() % 4 == 0) g.Kind = random() % 2 == 0 ? 2 : 0;
    }
    if (random() % 3 == 0) m.PointCount = std::max(0, m.PointCount - static_cast<std::int32_t>(random() % 40));
    if (random() % 3 == 0) m.ColumnCount = std::max(0, m.ColumnCount - static_cast<std::int32_t>(random() % 40));
    m.CurPart = 1 + static_cast<std::int32_t>(random() % 6);
    const int width = 300 + static_cast<int>(random() % 200), height = 200 + static_cast<int>(random() % 200);
    const std::vector<TPaintItem> items = PlanPaintItems(m, width, height);
    const std::vector<TPaintItem> former = FormerPlanPaintItems(m, width, height);
    ASSERT_EQ(items.size(), former.size());
    for (std::size_t i = 0; i < items.size(); ++i) ASSERT_TRUE(Same(items[i], former[i])) << i;
    // Painted and kept: the log's elements and their stretches.
    TPlanEditorState st;
    gfx::TBitmap image(width, height);
    TPlanDrawTarget t;
    t.Canvas = &image.Canvas();
    PaintFloorPlan(m, st, t, width, height, {});
    const TPlanPaintLog* log = st.PaintMemo.Log();
    ASSERT_TRUE(log);
    ASSERT_EQ(log->Starts, FormerStretchStarts(log->Items));
    for (std::size_t c = 1; c < log->Starts.size(); ++c) groupsCut += log->Starts[c] - log->Starts[c - 1] < 16;
  }
  // Groups ended before 16 elements often (a stretch ends at the group's end).
  EXPECT_GT(groupsCut, 500u);
}

}  // namespace
}  // namespace vorn::test
