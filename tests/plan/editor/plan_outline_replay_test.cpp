// Outlines of the last kept repaint given back to a repaint of the same floor
// in a box of another size, against the same repaints with every outline
// computed (everything else kept as before, so that both take the same
// ways of putting back, scrolling and drawing only the damage): over
// random floors (nodes of every shape, turned, eccentric and set back,
// footings with and without levels under columns of the floor above,
// girders, walls and strip footings, runs over several segments, arcs) and
// a sequence of zooms, resizes, scrolls, tool switches and edits of nodes,
// members, lists, regions, parts, floors and the carried drawing state, the pixels, the canvas's
// state, the model's bytes and the program-wide values are the same after
// every repaint; and a call given back with a value left out is caught.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/program_tables.h"
#include "plan/editor/plan_editor_state.h"
#include "plan/editor/plan_paint_memo.h"
#include "plan/editor/plan_painting.h"
#include "plan/model/carried_drawing_state.h"
#include "plan/model/floor_reset.h"
#include "plan/model/outline_replay.h"
#include "paint_state.h"
#include "plan_fixture.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/canvas.h"
#include "platform/ui/containers.h"
#include "platform/ui/form.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/testing/ui_driver.h"

namespace vorn::test {
namespace {

namespace gfx = platform::gfx;

template <class T>
void AppendList(std::string& s, const std::vector<T>& v) {
  Append(s, v.size());
  if (!v.empty()) s.append(reinterpret_cast<const char*>(v.data()), v.size() * sizeof(T));
}

// Every byte of the floor model: its plain stretches (between the members
// that own memory) and what those members hold.
bool SameFloor(const TFszModel& a, const TFszModel& b) {
  auto at = [&a](const auto& member) {
    return static_cast<std::size_t>(reinterpret_cast<const char*>(&member) - reinterpret_cast<const char*>(&a));
  };
  const std::size_t stretches[][2] = {{at(a.GridXCount), at(a.FixAllList)},
                                      {at(a.ListCounts), at(a.FootingCache)},
                                      {at(a.CurPart), at(a.TipText)},
                                      {at(a.SectionShown), at(a.LabelFont.FaceName)},
                                      {at(a.ViewOriginX), sizeof a}};
  for (const auto& s : stretches) {
    const char* pa = reinterpret_cast<const char*>(&a) + s[0];
    const char* pb = reinterpret_cast<const char*>(&b) + s[0];
    if (std::memcmp(pa, pb, s[1] - s[0]) != 0) return false;
  }
  auto owned = [](const TFszModel& m) {
    std::string s = m.WorkDir + "|" + m.TipText + "|" + m.LabelFont.FaceName + "|";
    AppendList(s, m.FixAllList);
    AppendList(s, m.FootingCache);
    for (int f = 0; f < kMaxFloorTables; ++f) {
      AppendList(s, m.ColumnCache[f]);
      AppendList(s, m.PedestalCache[f]);
      AppendList(s, m.GirderCache[f]);
      AppendList(s, m.NunoCache[f]);
    }
    AppendList(s, m.RPlateCache);
    AppendList(s, m.SlabCache);
    AppendList(s, m.VoidCache);
    AppendList(s, m.WallCache);
    AppendList(s, m.OpeningCache);
    AppendList(s, m.WallGroupCache);
    return s;
  };
  return owned(a) == owned(b);
}

// One window's plan box, larger than its scroll box when zoomed, painted
// with the outlines kept or computed. Each keeps the program-wide values its
// own repaints left.
struct PlanBox {
  explicit PlanBox(bool kept) : kept(kept) {
    form.SetBounds(0, 0, 400, 320);
    box.SetBounds(0, 0, 380, 300);
    plan.SetBounds(0, 0, 360, 280);
    plan.SetColor(kPlanBackground);
    plan.OnPaint = [this](platform::ui::TObject*) {
      TOutlineTape::Enabled = this->kept;
      TPlanPaintMemo::Enabled = memo;
      TPlanDrawTarget t;
      t.Canvas = &plan.Canvas();
      t.NameLabels = true;
      t.PartItemIndex = item;
      PaintFloorPlan(*m, st, t, plan.Width(), plan.Height());
      TOutlineTape::Enabled = true;
      TPlanPaintMemo::Enabled = true;
    };
  }
  bool kept;
  bool memo = true;  // off: every repaint computed whole
  std::int32_t item = 1;  // the part list's item
  std::unique_ptr<TFszModel> m = NewFszModel();
  TPlanEditorState st;
  TCarriedDrawingState carried;
  platform::ui::TForm form{"OutlineReplayPlan"};
  platform::ui::TScrollBox box{&form};
  platform::ui::TPaintBox plan{&box};
};

// What differs between the two boxes after a repaint; empty when nothing does.
std::string Difference(PlanBox& a, PlanBox& b) {
  if (!(a.plan.VisibleRect() == b.plan.VisibleRect())) return "the visible part";
  gfx::TCanvasPixels pa, pb;
  if (!a.plan.Canvas().ReadPixels(pa) || !b.plan.Canvas().ReadPixels(pb) || !(pa.Origin == pb.Origin) ||
      pa.Width != pb.Width || pa.Height != pb.Height || pa.Bytes != pb.Bytes) {
    return "the pixels";
  }
  if (CanvasState(a.plan.Canvas()) != CanvasState(b.plan.Canvas())) return "the canvas's state";
  if (!SameFloor(*a.m, *b.m)) return "the model's bytes";
  if (!a.carried.Same(b.carried)) return "the program-wide values";
  if (PlanRange(a.st) != PlanRange(b.st)) return "the plan range";
  return {};
}

// A floor of every kind of node and member: RandomFloor's, with a run over
// several segments, an arc girder and wall, walls of their own thickness and
// foundation girders over strip footings.
void BuildFloor(TFszModel& m, std::mt19937& random) {
  ClearPlanData(m);
  RandomFloor(m, random, 6);
  JoinRun(m, 1, 1, 3);
  JoinRun(m, 8, 2, 4);
  const std::int32_t arc = AddLine(m, {1, 2}, 2, 1.8027756f, 4.5f, 1.0f);
  m.GBW[arc][0].Name = "G2";
  m.GBW[arc][0].WName = "W1";
  TGirderLstRec foundation{};
  foundation.Name = "FG1";
  foundation.WidthA = foundation.WidthB = foundation.WidthC = 0.5f;
  foundation.DepthB = 1.2f;
  m.GirderCache[1] = {foundation};
  TNunoLstRec strip{};
  strip.StripFootingName = "F1";
  m.NunoCache[1] = {strip};
  for (std::int32_t r = 0; r < m.GBWGroupnumber; r += 3) m.GBW[r][0].Name = "FG1";
  for (std::int32_t r = 1; r < m.GBWGroupnumber; r += 4) m.GBW[r][1].GFaceRule = 0;
  TWallLstRec wall{};
  wall.Name = "W1";
  wall.ThickTop = 0.2f;
  m.WallCache = {wall};
  m.CurPart = kPartGirders;
}

enum class Change { Zoom, Resize, Scroll, Node, Member, List, Floor, Part, Offset, Nothing, Tool, Region };

// One step of the sequence, drawn once and made in both boxes.
struct Step {
  Change change = Change::Nothing;
  bool carriedBack = false;  // the carried values set back to those of the floor's first repaint
  bool secondBack = false;   // the second of two such steps
  int w = 0, h = 0;
  std::int32_t node = 0, row = 0, seg = 0;
  float value = 0;
  int choice = 0;
};

// After a zoom from the carried values set back, the next step is another:
// the second is given the first's outlines and must leave what computing
// them leaves, not what the repaint started from.
// With `toolsAndRegions`, most steps switch the tool or edit the regions,
// and none scrolls (compared with a repaint computed whole, a scroll may
// differ where a slanting line is cut by the image's edge).
Step DrawStep(std::mt19937& random, const TFszModel& m, const Step& last, bool toolsAndRegions = false) {
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  Step s;
  const bool second = last.carriedBack && !last.secondBack;
  const int kind = second ? 0 : pick(40);
  s.change = toolsAndRegions ? (kind < 12   ? Change::Tool
                                : kind < 22 ? Change::Region
                                : kind < 26 ? Change::Zoom
                                : kind < 28 ? Change::Offset
                                : kind < 30 ? Change::Part
                                : kind < 32 ? Change::Node
                                : kind < 33 ? Change::Member
                                : kind < 34 ? Change::List
                                            : Change::Nothing)
             : kind < 16 ? Change::Zoom
             : kind < 20 ? Change::Resize
             : kind < 24 ? Change::Scroll
             : kind < 27 ? Change::Node
             : kind < 29 ? Change::Member
             : kind < 31 ? Change::List
             : kind < 32 ? Change::Floor
             : kind < 34 ? Change::Part
             : kind < 35 ? Change::Offset
                         : Change::Nothing;
  s.carriedBack = second || (s.change == Change::Zoom && pick(4) == 0) ||
                  ((s.change == Change::Tool || s.change == Change::Region) && pick(4) == 0);
  s.secondBack = second;
  // Sizes from a small set: a later zoom may come back to an earlier size.
  s.w = 300 + 100 * pick(12);
  s.h = 220 + 80 * pick(10);
  s.node = pick(m.ColumnCount);
  s.row = pick(m.GBWGroupnumber);
  s.seg = pick(std::max(1, m.GBWMemberNum[s.row]));
  s.value = static_cast<float>(pick(200) - 100) * 0.01f;
  s.choice = pick(12);
  return s;
}

// Makes the step in one box and lets it repaint.
void Make(PlanBox& b, const Step& s, const TCarriedDrawingState& first, const std::vector<TFszModel*>& floors,
          platform::ui::testing::UiDriver& driver) {
  if (s.carriedBack) b.carried = first;
  if (s.change == Change::Offset) b.carried.Run.Offset = 0.05f * static_cast<float>(s.choice % 3);
  b.carried.Load(*b.m);
  TFszModel& m = *b.m;
  static const char* kNodes[] = {"C1", "C2", "C3", "C4", "F1", "F2", "", "DummyN"};
  static const char* kMembers[] = {"G1", "G2", "", "FG1"};
  switch (s.change) {
    case Change::Zoom: b.plan.SetBounds(0, 0, s.w, s.h); break;
    case Change::Resize:
      b.plan.SetBounds(0, 0, s.choice % 2 ? s.w : b.plan.Width(), s.choice % 2 ? b.plan.Height() : s.h);
      break;
    case Change::Scroll:
      b.box.SetHorzScrollPos(17 * s.choice);
      b.box.SetVertScrollPos(11 * s.choice);
      break;
    case Change::Node:
      if (s.choice < 4) {
        m.Column[s.node].X += s.value;
      } else if (s.choice < 8) {
        m.Column[s.node].Name = kNodes[s.choice];
      } else {
        m.Column[s.node].Rotation = 0.25f * static_cast<float>(s.choice % 4);
      }
      break;
    case Change::Member:
      if (s.choice < 6) {
        m.GBW[s.row][s.seg].Name = kMembers[s.choice % 4];
      } else {
        m.GBW[s.row][s.seg].GFaceRule = s.choice % 4;
        m.GBW[s.row][s.seg].GFaceOffset = s.value;
      }
      break;
    case Change::List:
      if (s.choice % 2) {
        m.ColumnCache[2][s.choice % 4].SizeX = 0.4f + 0.05f * static_cast<float>(s.choice);
      } else {
        m.FootingCache[0].H3 = s.value;
      }
      break;
    case Change::Floor: {
      const std::size_t to = CurFloor == 2 ? 1 : 0;
      m = *floors[to];
      CurFloor = 2 + static_cast<std::int32_t>(to);
      break;
    }
    case Change::Part: {
      static const std::int32_t kParts[] = {kPartNodes, kPartGirders, kPartWalls};
      m.CurPart = kParts[s.choice % 3];
      break;
    }
    case Change::Tool: {
      // Another tool of the part, as a tool button sets it: the selection
      // reset, or now and then left as a pick made it; now and then with a
      // member's face changed as well (no repaint of the damage then: the
      // outlines must be computed).
      if (s.choice % 4 == 3) m.GBW[s.row][s.seg].GFaceOffset += 0.05f;
      static const std::int32_t kTools[] = {1, 2, 3, 4, 5, 6, 7, 11, 26};
      m.SubMode = kTools[s.choice % 9];
      m.PanelShown = 1;
      if (s.choice < 9) {
        m.SelRow = m.SelSeg = m.SelNode = m.SelRegion = 9999;
        m.TargetSelected = 0;
        m.RubberX1 = m.RubberY1 = m.RubberX2 = m.RubberY2 = 0;
        for (std::int32_t i = 0; i < m.ColumnCount; ++i) m.Column[i].Status = 0;
        for (std::int32_t r = 0; r < m.GBWGroupnumber; ++r) {
          for (std::int32_t j = 0; j < m.GBWMemberNum[r]; ++j) m.GBW[r][j].Status = m.GBW[r][j].WStatus = 0;
        }
      } else {
        static const std::int32_t kMarks[] = {-2, 7, -99, -98, -100};
        m.Column[s.node].Status = kMarks[s.node % 5];
        (s.choice % 2 ? m.GBW[s.row][s.seg].WStatus : m.GBW[s.row][s.seg].Status) = kMarks[s.seg % 5];
        m.SelRow = s.row;
        m.SelSeg = s.seg;
        m.SelNode = s.node;
        m.TipText = "pick " + std::to_string(s.row);
      }
      break;
    }
    case Change::Region: {
      // A region named, levelled or dropped, an edge's flags, the region
      // lists; now and then with a member renamed as well.
      if (s.choice % 4 == 3) m.GBW[s.row][s.seg].Name = s.choice % 8 == 3 ? "G2" : "G1";
      const std::int32_t i = s.choice % 3;
      TFszSlabRec& r = s.choice % 2 ? m.SlabRegion[i] : m.RPlateRegion[i];
      r.Name = s.choice < 6 ? "S1" : "FS2";
      r.Level = s.choice % 4 ? kRegionLevelNotSet : s.value;
      r.Status = s.choice % 5 == 0 ? -2 : 0;
      r.LabelX = 1.5f * static_cast<float>(s.node % 7);
      r.LabelY = 1.5f * static_cast<float>(s.node % 5);
      m.SlabCount = std::max(m.SlabCount, i + 1);
      m.RPlateCount = s.choice == 11 ? 1 - kRegionStaleShift : std::max(m.RPlateCount, i + 1);
      m.SlabSR[s.row][s.seg].RegionExcludeFlag = s.choice % 2;
      m.RPlateSRDetail[s.row][s.seg].OuterEnd = static_cast<std::uint8_t>(s.choice % 3 == 0);
      m.SlabLocX[i][s.seg % kFszOutlineSlots] = s.value;
      TSlabLstRec slab{};
      slab.Name = "S1";
      if (s.choice % 3 == 1) {
        m.SlabCache.push_back(slab);
      } else if (s.choice % 3 == 2) {
        m.RPlateCache.assign(static_cast<std::size_t>(s.choice % 4), slab);
      } else {
        m.VoidCache.resize(static_cast<std::size_t>(s.seg % 3));
      }
      break;
    }
    case Change::Offset:
    case Change::Nothing: break;
  }
  b.item = m.CurPart == kPartWalls ? 2 : 1;
  b.plan.Invalidate();
  driver.ProcessEvents();
  b.carried.Save(*b.m);
}

struct Outcome {
  std::string difference;  // the first found, with the step
  std::int64_t paints = 0, givenBack = 0;
  std::int64_t toolsAndRegions = 0, givenToThem = 0;  // steps that switched the tool or edited the regions
};

// `rounds` floors of `steps` steps each, made in both boxes; stops at the
// first difference. With `toolsAndRegions`, most steps switch the tool or
// edit the regions, and the other box computes every repaint whole.
Outcome RunSequence(platform::ui::testing::UiDriver& driver, std::uint32_t seed, int rounds, int steps,
                    bool toolsAndRegions = false) {
  std::mt19937 random(seed);
  Outcome out;
  PlanFixture f;
  auto upper = NewFszModel();
  PlanBox kept(true), computed(false);
  computed.memo = !toolsAndRegions;
  for (PlanBox* b : {&kept, &computed}) {
    b->form.Show();
    driver.ProcessEvents();
  }
  for (int round = 0; round < rounds && out.difference.empty(); ++round) {
    // Floors 2 and 3 of four: each has a floor above.
    SetFloors(4, 0, 2);
    BuildFloor(f.m(), random);
    BuildFloor(*upper, random);
    if (toolsAndRegions) {
      // The first run of each walk takes the offset the last left (its face
      // rule gives none): a repaint from other carried values draws it otherwise.
      f.m().GBW[0][0].GFaceRule = f.m().GBW[0][0].WFaceRule = 0;
      f.m().GBW[0][0].WName = "W1";
    }
    const std::vector<TFszModel*> floors = {&f.m(), upper.get()};
    // The floor's first repaint, from the values the last floor's left.
    TCarriedDrawingState left;
    left.Save(f.m());
    for (PlanBox* b : {&kept, &computed}) {
      *b->m = f.m();
      b->carried = left;
      Make(*b, Step{}, left, floors, driver);
    }
    // What it left, some values set to values no repaint leaves: the values
    // a step may set back.
    TCarriedDrawingState first = kept.carried;
    first.Lookup = 7.25f;
    for (int i = 0; i < 9; ++i) first.FrameX[i] = first.FrameY[i] = 50.0f + static_cast<float>(i);
    first.UpperNodeIndex = 4321;
    Step s;
    for (int step = 0; step < steps; ++step) {
      s = DrawStep(random, *kept.m, s, toolsAndRegions);
      const std::int32_t floor = CurFloor;
      const std::int64_t keptBefore = TOutlineTape::PaintsKept, givenBefore = TOutlineTape::PaintsGivenBack;
      Make(kept, s, first, floors, driver);
      out.paints += TOutlineTape::PaintsKept - keptBefore;
      out.givenBack += TOutlineTape::PaintsGivenBack - givenBefore;
      if (s.change == Change::Tool || s.change == Change::Region) {
        ++out.toolsAndRegions;
        out.givenToThem += TOutlineTape::PaintsGivenBack - givenBefore;
      }
      CurFloor = floor;
      const std::int64_t callsBefore = TOutlineTape::CallsGivenBack;
      Make(computed, s, first, floors, driver);
      if (TOutlineTape::CallsGivenBack != callsBefore) {
        out.difference = "calls given back with the outlines not kept";
        break;
      }
      const std::string d = Difference(kept, computed);
      if (!d.empty()) {
        out.difference = d + " after step " + std::to_string(step) + " of round " + std::to_string(round);
        break;
      }
    }
  }
  return out;
}

TEST(PlanOutlineReplay, RepaintsGivenKeptOutlinesAreThoseComputingThem) {
  platform::ui::testing::UiDriver driver;
  const Outcome out = RunSequence(driver, 2031, 4, 60);
  EXPECT_EQ(out.difference, "");
  // Most zooms and resizes come after a repaint of the same floor: a good
  // share of the full repaints was given the outlines back, not all.
  EXPECT_GT(out.givenBack, out.paints / 3);
  EXPECT_LT(out.givenBack, out.paints);
}

// Repaints after the tool switched (with the selection reset, or a pick
// left), or after regions were edited (records, counts, edge flags, label
// points, lists), of which no outline reads anything: given the kept
// outlines (each call once the carried values it starts from are those the
// kept call started from), against every repaint computed whole with the
// memo and the outlines off. Also from the carried values set back to those
// of the floor's first repaint, and mixed with zooms, part switches and edits.
TEST(PlanOutlineReplay, RepaintsAfterAToolSwitchOrARegionEditAreGivenTheOutlinesAndAreThoseComputedWhole) {
  platform::ui::testing::UiDriver driver;
  const Outcome out = RunSequence(driver, 2041, 4, 60, true);
  EXPECT_EQ(out.difference, "");
  // Most of those repaints were given the outlines back.
  EXPECT_GT(out.toolsAndRegions, 80);
  EXPECT_GT(out.givenToThem, out.toolsAndRegions / 2);
}

// A call given back with one of its values left out: the comparison above
// finds a difference.
TEST(PlanOutlineReplay, AValueLeftOutWhenGivenBackIsCaught) {
  platform::ui::testing::UiDriver driver;
  using L = TOutlineTape::TLeftOut;
  for (L out : {L::NodeOutline, L::MemberOutline, L::Frame, L::Label, L::Run, L::Shape, L::Lookup, L::Upper}) {
    SCOPED_TRACE(static_cast<int>(out));
    TOutlineTape::LeftOut = out;
    const Outcome broken = RunSequence(driver, 2032, 2, 60);
    TOutlineTape::LeftOut = L::None;
    EXPECT_NE(broken.difference, "");
  }
}

// A box larger than its scroll box, scrolled: the strips uncovered are drawn
// with the outlines of the kept paint given back, each stretch of elements
// from the call the kept paint had come to there. The same as computing
// them, after a node edit and a zoom as well; a value left out of the calls
// given back in the scrolls shows where this floor's strips draw it (left
// out, the run state, the frame and the look-up level show nowhere in them).
TEST(PlanOutlineReplay, AScrollIsGivenTheKeptOutlinesOfTheStripsItDraws) {
  platform::ui::testing::UiDriver driver;
  using L = TOutlineTape::TLeftOut;
  struct Move {
    int x, y;
    bool zoom, edit;
  };
  const Move moves[] = {{0, 0, false, false},     {7, 3, false, false},     {150, 40, false, false},
                        {143, 44, false, false},  {143, 44, false, true},   {160, 44, false, false},
                        {160, 44, true, false},   {170, 50, false, false},  {420, 310, false, false},
                        {413, 318, false, false}, {40, 300, false, false},  {44, 290, false, false}};
  for (L out : {L::None, L::NodeOutline, L::MemberOutline, L::Label, L::Shape, L::Upper}) {
    SCOPED_TRACE(static_cast<int>(out));
    std::mt19937 random(2035);
    PlanFixture f;
    SetFloors(4, 0, 2);
    BuildFloor(f.m(), random);
    TCarriedDrawingState start;
    start.Save(f.m());
    PlanBox kept(true), computed(false);
    for (PlanBox* b : {&kept, &computed}) {
      *b->m = f.m();
      b->carried = start;
      b->plan.SetBounds(0, 0, 900, 700);
      b->form.Show();
      b->carried.Load(*b->m);
      driver.ProcessEvents();
      b->carried.Save(*b->m);
    }
    std::string difference;
    std::int64_t givenInScrolls = 0;
    for (const Move& move : moves) {
      for (PlanBox* b : {&kept, &computed}) {
        b->carried.Load(*b->m);
        if (move.edit) b->m->Column[5].X += 0.3f;
        if (move.zoom) b->plan.SetBounds(0, 0, 1000, 760);
        const bool scroll = !move.edit && !move.zoom;
        if (scroll) TOutlineTape::LeftOut = out;
        const std::int64_t before = TOutlineTape::CallsGivenBack;
        b->box.SetHorzScrollPos(move.x);
        b->box.SetVertScrollPos(move.y);
        if (!scroll) b->plan.Invalidate();
        driver.ProcessEvents();
        TOutlineTape::LeftOut = L::None;
        if (scroll) givenInScrolls += TOutlineTape::CallsGivenBack - before;
        b->carried.Save(*b->m);
      }
      difference = Difference(kept, computed);
      if (!difference.empty()) break;
    }
    if (out == L::None) {
      EXPECT_EQ(difference, "");
      // Every scroll after a kept full paint, none after the edit's damage repaint.
      EXPECT_GT(givenInScrolls, 0);
    } else {
      EXPECT_NE(difference, "");
    }
  }
}

// A window painting on an image of its own, for the tests below.
struct Window {
  std::unique_ptr<TFszModel> m = NewFszModel();
  TPlanEditorState st;
  gfx::TBitmap image{320, 240};
  TCarriedDrawingState carried;
  TPlanDrawTarget target;

  // A repaint of a box width x 240, from the program-wide values this window left.
  void Paint(int width) {
    carried.Load(*m);
    gfx::TCanvas& c = image.Canvas();
    c.Brush = gfx::TBrush{kPlanBackground, gfx::bsSolid};
    c.FillRect(gfx::TRect{0, 0, image.Width(), image.Height()});
    target.Canvas = &c;
    PaintFloorPlan(*m, st, target, width, 240);
    carried.Save(*m);
  }
};

TEST(PlanOutlineReplay, NothingIsGivenBackWhilePrintingExportingOrOnlyWalkingRuns) {
  std::mt19937 random(2033);
  PlanFixture f;
  SetFloors(4, 0, 2);
  BuildFloor(f.m(), random);
  enum Case { Printing, Walking, Exporting };
  for (Case c : {Printing, Walking, Exporting}) {
    SCOPED_TRACE(static_cast<int>(c));
    Window w;
    *w.m = f.m();
    w.carried.Save(*w.m);
    // The second repaint keeps the calls, the third is given them.
    const std::int64_t before = TOutlineTape::CallsGivenBack;
    for (int width : {320, 320, 330}) w.Paint(width);
    const std::int64_t given = TOutlineTape::CallsGivenBack;
    ASSERT_GT(given, before);
    if (c == Printing) PlanPrinting = 1;
    if (c == Walking) PlanNoDraw = 1;
    if (c == Exporting) w.target.ExportNodes = 1;
    w.Paint(340);
    PlanPrinting = PlanNoDraw = 0;
    w.target.ExportNodes = 0;
    EXPECT_EQ(TOutlineTape::CallsGivenBack, given);
    // Nor afterwards from calls kept before: the next zoom computes them.
    w.Paint(350);
    EXPECT_EQ(TOutlineTape::CallsGivenBack, given);
  }
}

// Two windows, each zoomed in turn on a floor of its own, get their own
// floor's outlines back: the same as windows computing them.
TEST(PlanOutlineReplay, TwoWindowsAreEachGivenTheirOwnFloorsOutlines) {
  std::mt19937 random(2034);
  PlanFixture f;
  SetFloors(4, 0, 2);
  Window kept[2], computed[2];
  for (int i = 0; i < 2; ++i) {
    BuildFloor(f.m(), random);
    for (Window* w : {&kept[i], &computed[i]}) {
      *w->m = f.m();
      w->carried.Save(*w->m);
    }
  }
  const std::int64_t given = TOutlineTape::PaintsGivenBack;
  for (int step = 0; step < 12; ++step) {
    SCOPED_TRACE(step);
    const int i = step % 2;
    const int width = 280 + 10 * (step % 5);
    kept[i].Paint(width);
    TOutlineTape::Enabled = false;
    computed[i].Paint(width);
    TOutlineTape::Enabled = true;
    ASSERT_EQ(kept[i].image.PixelBytes(), computed[i].image.PixelBytes());
    ASSERT_EQ(CanvasState(kept[i].image.Canvas()), CanvasState(computed[i].image.Canvas()));
    ASSERT_TRUE(SameFloor(*kept[i].m, *computed[i].m));
    ASSERT_TRUE(kept[i].carried.Same(computed[i].carried));
  }
  // From the third repaint of each window on.
  EXPECT_GE(TOutlineTape::PaintsGivenBack - given, 6);
}

// A repaint of the same floor in a box of another size is given the kept
// paint's elements: the grid's lines still run to the edges of its own box,
// narrower or wider, as when every element is made again.
TEST(PlanOutlineReplay, ARepaintInABoxOfAnotherSizeDrawsTheGridToItsOwnEdges) {
  std::mt19937 random(2035);
  PlanFixture f;
  SetFloors(4, 0, 2);
  BuildFloor(f.m(), random);
  // A lattice of 3 x 2 on the first nodes.
  f.m().GridXCount = 3;
  f.m().GridYCount = 2;
  for (int i = 0; i < 6; ++i) f.m().Lattice[i] = TGridBaseRec{f.m().Column[i].X, f.m().Column[i].Y, 0, 0};
  Window kept, computed;
  for (Window* w : {&kept, &computed}) {
    *w->m = f.m();
    w->carried.Save(*w->m);
  }
  const std::int64_t given = TOutlineTape::PaintsGivenBack;
  for (int width : {320, 320, 240, 300, 200, 320, 260}) {
    SCOPED_TRACE(width);
    kept.Paint(width);
    TOutlineTape::Enabled = false;
    computed.Paint(width);
    TOutlineTape::Enabled = true;
    ASSERT_TRUE(kept.image.PixelBytes() == computed.image.PixelBytes());
    ASSERT_EQ(CanvasState(kept.image.Canvas()), CanvasState(computed.image.Canvas()));
    ASSERT_TRUE(SameFloor(*kept.m, *computed.m));
    ASSERT_TRUE(kept.carried.Same(computed.carried));
  }
  // From the third repaint on.
  EXPECT_EQ(TOutlineTape::PaintsGivenBack - given, 5);
}

}  // namespace
}  // namespace vorn::test
