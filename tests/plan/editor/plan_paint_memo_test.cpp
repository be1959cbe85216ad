// A repaint of the plan box put back from the last one, or drawn only where
// an edit of some nodes or members, or a selection, damaged it, against the
// repaint computed afresh: over random floors, edits, parts, box and image
// sizes, canvas states and carried member state between repaints, the pixels, the canvas's state, the model's
// bytes, the window's plan state and the program-wide values the drawing
// leaves are the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/program_tables.h"
#include "plan/editor/plan_editor_state.h"
#include "plan/editor/plan_line_adding.h"
#include "plan/editor/plan_line_points.h"
#include "plan/editor/plan_new_nodes.h"
#include "plan/editor/plan_paint_log.h"
#include "plan/editor/plan_paint_memo.h"
#include "plan/editor/plan_painting.h"
#include "plan/model/floor_reset.h"
#include "plan/model/member_outlines.h"
#include "plan/model/node_outlines.h"
#include "plan/model/outline_replay.h"
#include "plan/model/plan_shared_routines.h"
#include "paint_state.h"
#include "plan_fixture.h"
#include "platform/gfx/bitmap.h"
#include "platform/ui/containers.h"
#include "platform/ui/form.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/testing/ui_driver.h"

namespace vorn::test {
namespace {

namespace gfx = platform::gfx;

// The first of the model's plain stretches (between the members that own
// memory) that differs between two models; 5 when none does.
int FirstDifferentStretch(const TFszModel& a, const TFszModel& b) {
  auto at = [](const TFszModel& m, const auto& member) {
    return reinterpret_cast<const char*>(&member) - reinterpret_cast<const char*>(&m);
  };
  const std::ptrdiff_t bounds[][2] = {{at(a, a.GridXCount), at(a, a.FixAllList)},
                                      {at(a, a.ListCounts), at(a, a.FootingCache)},
                                      {at(a, a.CurPart), at(a, a.TipText)},
                                      {at(a, a.SectionShown), at(a, a.LabelFont.FaceName)},
                                      {at(a, a.ViewOriginX), static_cast<std::ptrdiff_t>(sizeof a)}};
  for (int i = 0; i < 5; ++i) {
    const auto* pa = reinterpret_cast<const char*>(&a) + bounds[i][0];
    const auto* pb = reinterpret_cast<const char*>(&b) + bounds[i][0];
    if (std::memcmp(pa, pb, static_cast<std::size_t>(bounds[i][1] - bounds[i][0])) != 0) return i;
  }
  return 5;
}

// One way of painting: its own model, plan state, image and program-wide values.
struct Way {
  std::unique_ptr<TFszModel> m = NewFszModel();
  TPlanEditorState st;
  gfx::TBitmap image{420, 300};
  Globals globals;  // the program-wide values this way of painting left
  TXYCheckState shown;
  int rulerCalls = 0;
};

// A fresh floor of a round of random edits: the varied one, or a random one
// large enough that an edit reaches few of the elements.
void RoundFloor(TFszModel& m, std::mt19937& random, bool varied) {
  SetFloors(3, 0, 2);
  ClearPlanData(m);
  if (varied) {
    VariedFloor(m, random);
  } else {
    RandomFloor(m, random, 10);
  }
}

// Every way starts from the floor `m`, a fresh editor state and the
// program-wide values as they are now, on a blank image of the size given.
void StartWays(const TFszModel& m, int width, int height, std::initializer_list<Way*> ways) {
  const Globals start = Globals::Take();
  for (Way* w : ways) {
    *w->m = m;
    TPlanEditorState fresh;
    w->st = std::move(fresh);
    w->globals = start;
    w->image.SetSize(0, 0);
    w->image.SetSize(width, height);
  }
}

// The pixels, canvas state, model bytes, plan range, program-wide values,
// indicator and ruler calls two ways of painting left.
void ExpectSamePaint(Way& kept, Way& afresh) {
  ASSERT_EQ(kept.image.PixelBytes(), afresh.image.PixelBytes());
  ASSERT_EQ(CanvasState(kept.image.Canvas()), CanvasState(afresh.image.Canvas()));
  ASSERT_EQ(FirstDifferentStretch(*kept.m, *afresh.m), 5);
  ASSERT_EQ(PlanRange(kept.st), PlanRange(afresh.st));
  ASSERT_EQ(kept.globals.Bytes(), afresh.globals.Bytes());
  ASSERT_EQ(kept.shown, afresh.shown);
  ASSERT_EQ(kept.rulerCalls, afresh.rulerCalls);
}

// What one repaint is given besides the model.
struct Setting {
  int width = 420, height = 300;
  gfx::TColor fill = kPlanBackground;
  gfx::TColor pen = gfx::clBlack;
  int fontHeight = -12;
  bool labels = true;
  std::int32_t item = 1;
};

void Paint(Way& w, const Setting& s, bool kept) {
  TPlanPaintMemo::Enabled = kept;
  w.globals.Give();
  gfx::TCanvas& c = w.image.Canvas();
  c.Brush = gfx::TBrush{s.fill, gfx::bsSolid};
  c.FillRect(gfx::TRect{0, 0, w.image.Width(), w.image.Height()});
  c.Pen.Color = s.pen;
  c.Font.Height = s.fontHeight;
  TPlanDrawTarget t;
  t.Canvas = &c;
  t.NameLabels = s.labels;
  t.PartItemIndex = s.item;
  w.shown = PaintFloorPlan(*w.m, w.st, t, s.width, s.height, [&w] { ++w.rulerCalls; });
  w.globals = Globals::Take();
  TPlanPaintMemo::Enabled = true;
}

// An edit of the model, the carried values or the setting; the same draws
// give the same edit of both ways.
void Edit(std::mt19937& random, Way& a, Way& b, Setting& s) {
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const int kind = pick(40);  // 24 and above: nothing changed
  const std::int32_t node = pick(a.m->ColumnCount);
  const std::int32_t row = pick(a.m->GBWGroupnumber);
  const std::int32_t seg = pick(std::max(1, a.m->GBWMemberNum[row]));
  const float value = static_cast<float>(pick(200) - 100) * 0.01f;
  static const char* kNodes[] = {"C1", "C2", "F1", "F2", "", "C3"};
  static const char* kMembers[] = {"G1", "G2", "", "W1"};
  const char* nodeName = kNodes[pick(6)];
  const char* memberName = kMembers[pick(4)];
  const std::int32_t small = pick(8);
  // Values from a small set, so that a later step may bring back what an
  // earlier repaint started from.
  const float carried = 0.1f * static_cast<float>(small % 3) - 0.1f;
  for (Way* w : {&a, &b}) {
    TFszModel& m = *w->m;
    switch (kind) {
      case 0: m.Column[node].X += value; break;
      case 1: m.Column[node].Name = nodeName; break;
      case 2: m.GBW[row][seg].Name = memberName; break;
      case 3: m.GBW[row][seg].WName = memberName; break;
      case 4:
        m.GBW[row][seg].GFaceRule = small % 5;
        m.GBW[row][seg].GFaceOffset = value;
        break;
      case 5: m.CurPart = 1 + small % 6; break;
      case 6: w->globals.Run.Offset = carried; break;
      case 7:
        w->globals.Run.WidthA = 0.3f + carried;
        w->globals.Run.WidthC = 0.3f;
        break;
      case 8: w->globals.Lookup = carried; break;
      case 9: m.Column[node].PointState = m.Column[node].PointState == -1 ? 0 : -1; break;
      case 10: m.Column[node].Rotation = value; break;
      case 11:
        if (!m.ColumnCache[2].empty()) m.ColumnCache[2][0].SizeX = 0.6f + value;
        break;
      case 12: m.LabelFont.Height = -10 - small; break;
      case 13: m.StripFootingPass = 0; m.GBW[row][seg].TopLevelSt = value; break;
      // Values the repaint writes: a stale screen position, a node status the
      // drawing turns from -200 to -2, a run value the drawing leaves alone,
      // and the first runs taking the offset the last repaint left.
      case 20: m.Column[small % 3].ScreenX = -7; break;
      case 21: m.Column[small % 3].Status = -200; break;
      case 22: w->globals.Run.Level1 = carried; break;
      case 23:
        m.GBW[0][0].GFaceRule = m.GBW[0][0].WFaceRule = 0;
        m.GBW[0][0].WName = "W1";
        break;
      default: break;  // nothing changed: the repaint is put back
    }
  }
  // Edits of what the repaint is given.
  if (kind == 14) s.width = 300 + pick(300);
  if (kind == 15) s.height = 200 + pick(200);
  if (kind == 16) s.fill = pick(2) ? kPlanBackground : gfx::clWhite;
  if (kind == 17) s.pen = pick(2) ? gfx::clBlack : gfx::clRed;
  if (kind == 18) s.labels = !s.labels;
  if (kind == 19) {
    const int w = 300 + pick(200), h = 200 + pick(150);
    a.image.SetSize(w, h);
    b.image.SetSize(w, h);
  }
  if (kind == 19 && pick(2)) s.fontHeight = -10 - pick(6);
}

TEST(PlanPaintMemo, RepaintsPutBackAreThoseComputedAfresh) {
  std::mt19937 random(1020);
  std::int64_t paints = 0;
  // The models are large: one floor is built and copied into each way.
  PlanFixture f;
  Way kept, afresh;
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(round);
    SetFloors(3, 0, 2);
    ClearPlanData(f.m());
    RandomFloor(f.m(), random);
    f.m().CurPart = kPartGirders;
    *kept.m = f.m();
    *afresh.m = f.m();
    TPlanEditorState fresh;
    afresh.st = fresh;
    kept.st = std::move(fresh);
    const Globals start = Globals::Take();
    kept.globals = afresh.globals = start;
    Setting s;
    for (int step = 0; step < 36; ++step) {
      SCOPED_TRACE(step);
      // Every other step makes the same edit again after the repaint: a
      // value the repaint rewrites is back, and the next repaint starts
      // from what the last one started from.
      const std::mt19937 same = random;
      const bool again = step % 2 == 1;
      for (int time = 0; time < (again ? 2 : 1); ++time) {
        SCOPED_TRACE(time);
        std::mt19937 draws = same;
        Edit(draws, kept, afresh, s);
        random = draws;
        Paint(kept, s, true);
        Paint(afresh, s, false);
        ++paints;
        ASSERT_NO_FATAL_FAILURE(ExpectSamePaint(kept, afresh));
      }
    }
    EXPECT_EQ(afresh.st.PaintMemo.Replays(), 0);
    // A new floor starts from the same image in both ways.
    kept.image.SetSize(0, 0);
    afresh.image.SetSize(0, 0);
    kept.image.SetSize(420, 300);
    afresh.image.SetSize(420, 300);
  }
  const std::int64_t replays = kept.st.PaintMemo.Replays();
  // Most steps change nothing, or nothing the drawing reads from a state it
  // left: a good part of the repaints was put back, not all.
  EXPECT_GT(replays, paints / 4);
  EXPECT_LT(replays, paints);
}

// Edits of one to three nodes: moved by millimetres or metres, set back,
// renamed, turned, marked, deleted or restored, their face rules; now and
// then the carried run offset or look-up level as well, or a member (which
// the repaint must compute whole).
void EditNodes(std::mt19937& random, Way& a, Way& b) {
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  static const char* kNames[] = {"C1", "C2", "C3", "C4", "F1", "F2", "", "DummyN"};
  const int count = 1 + pick(3);
  for (int k = 0; k < count; ++k) {
    const std::int32_t node = pick(a.m->ColumnCount);
    const int kind = pick(9);
    const float step = static_cast<float>(pick(200) - 100) * (pick(2) ? 0.001f : 0.02f);
    const int choice = pick(8);
    for (Way* w : {&a, &b}) {
      TFszColumnRec& c = w->m->Column[node];
      switch (kind) {
        case 0: c.X += step; break;
        case 1: c.Y += step; break;
        case 2: c.SetBackX = step; break;
        case 3: c.Name = kNames[choice]; break;
        case 4: c.Rotation = 0.25f * static_cast<float>(choice % 4); break;
        case 5: c.Status = -200; break;
        case 6: c.PointState = c.PointState == -1 ? 0 : -1; break;
        case 7:
          c.FaceRuleX = 1 + choice % 3;
          c.FaceOffsetX = step;
          break;
        default: c.AxisAngle = static_cast<float>(choice) / 8.0f; break;
      }
    }
  }
  const int extra = pick(12);
  const float carried = 0.05f * static_cast<float>(pick(3));
  const std::int32_t row = pick(a.m->GBWGroupnumber);
  const std::int32_t rule = pick(4);
  for (Way* w : {&a, &b}) {
    if (extra == 0) w->globals.Run.Offset = carried;
    if (extra == 1) w->globals.Lookup = -carried;
    if (extra == 2) w->m->GBW[row][0].GFaceRule = rule;
  }
}

TEST(PlanPaintMemo, RepaintsAfterNodeEditsDrawOnlyTheDamageAndAreThoseComputedAfresh) {
  std::mt19937 random(1021);
  std::int64_t paints = 0;
  PlanFixture f;
  Way kept, afresh;
  // Part, name labels and image size per floor; a smaller image than the box
  // leaves part of the plan and of the damage outside it.
  struct Round {
    std::int32_t part;
    bool labels;
    int imageWidth, imageHeight;
  };
  const Round rounds[] = {{kPartGirders, true, 420, 300}, {kPartWalls, false, 420, 300},
                          {kPartNodes, true, 230, 170}, {kPartGirders, false, 300, 420}};
  for (const Round& round : rounds) {
    SCOPED_TRACE(round.part);
    SetFloors(3, 0, 2);
    ClearPlanData(f.m());
    // Large enough that an edit reaches few of the elements.
    RandomFloor(f.m(), random, 10);
    // Runs over several segments, faces that take the last run's offset, and
    // an arc member.
    JoinRun(f.m(), 1, 1, 3);
    JoinRun(f.m(), 14, 0, 2);
    for (std::int32_t r = 0; r < f.m().GBWGroupnumber; r += 2) f.m().GBW[r][1].GFaceRule = 0;
    const std::int32_t arc = AddLine(f.m(), {10, 11}, 2, 2.5f, 1.5f, 1.0f);
    f.m().GBW[arc][0].Name = "G2";
    f.m().CurPart = round.part;
    StartWays(f.m(), round.imageWidth, round.imageHeight, {&kept, &afresh});
    Setting s;
    s.labels = round.labels;
    for (int step = 0; step < 24; ++step) {
      SCOPED_TRACE(step);
      if (step > 0) EditNodes(random, kept, afresh);
      Paint(kept, s, true);
      Paint(afresh, s, false);
      ++paints;
      ASSERT_NO_FATAL_FAILURE(ExpectSamePaint(kept, afresh));
    }
  }
  // Most edits leave the view where it was: those repaints drew only the
  // damage (the others, and the first of each floor, were computed whole).
  EXPECT_GT(kept.st.PaintMemo.DamageRepaints(), paints / 2);
  EXPECT_EQ(afresh.st.PaintMemo.DamageRepaints(), 0);
}

// The segments of the run holding a segment, in the part's runs.
std::pair<std::int32_t, std::int32_t> RunOf(const TFszModel& m, std::int32_t part, std::int32_t row, std::int32_t seg) {
  const std::int32_t run = FindGBWRun(m, part, row, seg);
  return {run / 1000, run % 1000};
}

// What the window changes when the user selects a member or enters a value
// for it, at random: the selection marks of runs (the last selection
// cleared), names over a run, reference faces, beam tops, wall heights and
// end codes of the marked segments, the dummy nodes a strip footing's name
// makes; with them the selection and entry fields of the editor state, the
// panel's heading, the rubber band, the pointer in the window's plan state
// and screen positions left by a fit in a box of another size; or a pick of
// a node alone. Now and then a change the damage path does not take (the
// tool, a run joint toggled, a record past the line's segments), the carried
// run offset, or the state the drawing carries in the model's fields.
void EditMembers(std::mt19937& random, std::initializer_list<Way*> ways) {
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  static const char* kGirders[] = {"G1", "G2", "", "FG9"};
  static const char* kWalls[] = {"W1", "", "W2"};
  static const char* kCodes[] = {"A", "C", ""};
  static const std::int32_t kMarks[] = {-2, 7, -99, -98, -100, -3, 1, -1};
  TFszModel& m0 = *(*ways.begin())->m;
  const std::int32_t part = m0.CurPart == kPartWalls ? kPartWalls : kPartGirders;
  // A pick of nodes alone, now and then.
  const int count = pick(6) == 0 ? 0 : 1 + pick(2);
  if (count == 0) {
    const std::int32_t node = pick(m0.ColumnCount);
    const int choice = pick(8);
    for (Way* w : ways) {
      TFszModel& m = *w->m;
      for (std::int32_t i = 0; i < m.ColumnCount; ++i) {
        if (m.Column[i].Status == -2) m.Column[i].Status = 0;
      }
      m.Column[node].Status = -2;
      if (choice == 0) m.Column[node].Name = "F1";
      m.SelNode = node;
      m.TipText = "node " + std::to_string(node);
      w->st.MouseX = w->st.ClickX = node;
    }
  }
  for (int k = 0; k < count; ++k) {
    const std::int32_t row = pick(m0.GBWGroupnumber);
    const std::int32_t seg = pick(std::max(1, m0.GBWMemberNum[row]));
    const auto [first, last] = RunOf(m0, part, row, seg);
    const int kind = pick(10);
    const int choice = pick(12);
    const float value = static_cast<float>(pick(40) - 20) * 0.05f;
    const std::int32_t node = DecodeNode(m0.GBW[row][first].StColumn);
    for (Way* w : ways) {
      TFszModel& m = *w->m;
      for (std::int32_t s = first; s <= last; ++s) {
        TFszGBWRec& g = m.GBW[row][s];
        switch (kind) {
          case 0:  // a selection: the marks of the last one cleared
          case 1:
            for (std::int32_t r = 0; r < m.GBWGroupnumber; ++r) {
              for (std::int32_t j = 0; j < m.GBWMemberNum[r]; ++j) m.GBW[r][j].Status = m.GBW[r][j].WStatus = 0;
            }
            [[fallthrough]];
          case 2: (part == kPartWalls ? g.WStatus : g.Status) = kMarks[choice % 8]; break;
          case 3:
            g.Name = kGirders[choice % 4];
            g.Status = 0;
            if (choice % 3 == 0 && node >= 0 && node < m.ColumnCount && m.Column[node].Name.empty()) {
              m.Column[node].Name = "DummyN";
            }
            break;
          case 4: g.WName = kWalls[choice % 3]; break;
          case 5:
            (part == kPartWalls ? g.WFaceRule : g.GFaceRule) = 1 + choice % 3;
            (part == kPartWalls ? g.WFaceOffset : g.GFaceOffset) = value;
            break;
          case 6:
            g.TopLevelSt = choice % 2 ? 9999.0f : value;
            g.TopLevelEd = choice % 3 ? 9999.0f : -value;
            break;
          case 7:
            g.WallHeightSt = choice % 2 ? 9999.0f : 2.0f + value;
            g.WallHeightEd = 9999.0f;
            break;
          case 8:
            g.EndCodeSt = kCodes[choice % 3];
            g.EndCodeEd = kCodes[(choice / 3) % 3];
            break;
          default: g.Status = g.WStatus = 0; break;
        }
      }
      m.SelRow = row;
      m.SelSeg = seg;
      m.SelRunStSeg = first;
      m.SelRunEdSeg = last;
      m.TargetSelected = static_cast<std::uint8_t>(kind < 3);
      m.ExtStCode = choice % 2 ? -1 : 1;
      m.LastNames[choice % 5] = kGirders[choice % 4];
      m.TipText = "run " + std::to_string(row) + "-" + std::to_string(first);
      m.RubberX1 = m.RubberX2 = 10 * choice;
      m.RubberY2 = 7 * choice;
      w->st.MouseX = w->st.ClickX = 10 * choice;
      w->st.HoverFound = static_cast<std::uint8_t>(choice % 2);
      w->st.FaceRow = row;
    }
  }
  const int other = pick(16);
  const std::int32_t row = pick(m0.GBWGroupnumber);
  const float carried = 0.05f * static_cast<float>(pick(3));
  for (Way* w : ways) {
    TFszModel& m = *w->m;
    switch (other) {
      case 0:  // a fit in a box of another size, as a tool button makes
      case 1:
        for (std::int32_t i = 0; i < m.ColumnCount; ++i) m.Column[i].ScreenX += 3;
        for (std::int32_t i = 0; i < m.PointCount; ++i) m.Points[i].ScreenY -= 2;
        for (std::int32_t i = 0; i < m.GridXCount * m.GridYCount; ++i) m.Lattice[i].ScreenX += 1;
        m.ViewOriginX += 5;
        break;
      case 2:  // another tool of the part, which draws members otherwise
      case 7: {
        const std::int32_t tool = m.SubMode;
        switch (m.CurPart) {
          case kPartWalls: m.SubMode = tool == 4 ? 6 : 4; break;
          case kPartSlabs: m.SubMode = tool == 6 ? 11 : 6; break;
          default: m.SubMode = tool == 3 ? 1 : 3; break;
        }
        break;
      }
      case 3:
        if (m.GBWMemberNum[row] > 1) JoinRun(m, row, 0, 1);
        break;
      case 4: m.GBW[row][m.GBWMemberNum[row]].Name = "G1"; break;
      case 5: w->globals.Run.Offset = carried; break;
      case 6: m.SelNode = row; break;
      case 8:  // the state the drawing carries in the model's fields
        m.UpperNodeIndex = row;
        m.UpperColumnMode = m.UpperColumnPass = 1;
        m.StripFootingPass = 1;
        m.LabelFont.Height = -9;
        break;
      default: break;
    }
  }
}

// The kept paint element by element as a paint computed whole keeps it: a
// repaint of the damage leaves every element's box and fingerprint, and the
// state carried between them, as a full paint does (the next repaint reads them).
void ExpectSameLog(const TPlanPaintLog& a, const TPlanPaintLog& b) {
  ASSERT_EQ(a.Valid, b.Valid);
  ASSERT_EQ(a.Items.size(), b.Items.size());
  for (std::size_t i = 0; i < a.Items.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(a.Items[i].Step, b.Items[i].Step);
    ASSERT_EQ(a.Items[i].A, b.Items[i].A);
    ASSERT_EQ(a.Items[i].B, b.Items[i].B);
    ASSERT_EQ(a.Drew[i], b.Drew[i]);
    ASSERT_EQ(a.Prints[i], b.Prints[i]);
    if (a.Drew[i]) {
      ASSERT_EQ(a.Boxes[i], b.Boxes[i]);
    }
  }
  ASSERT_EQ(a.Checkpoints.size(), b.Checkpoints.size());
  for (std::size_t c = 0; c < a.Checkpoints.size(); ++c) ASSERT_TRUE(a.Checkpoints[c].Same(b.Checkpoints[c])) << c;
  ASSERT_TRUE(a.End.Same(b.End));
}

// One step painted three ways: kept, computed afresh with nothing kept, and
// kept after the kept paint was dropped. All three leave the same, and where
// both keep an element log the kept one is that of the paint started over
// (counted in `logs`).
void PaintThreeWays(Way& kept, Way& afresh, Way& whole, const Setting& s, std::int64_t& logs) {
  Paint(kept, s, true);
  TOutlineTape::Enabled = false;
  Paint(afresh, s, false);
  TOutlineTape::Enabled = true;
  whole.st.PaintMemo.Drop();
  Paint(whole, s, true);
  ASSERT_NO_FATAL_FAILURE(ExpectSamePaint(kept, afresh));
  ASSERT_NO_FATAL_FAILURE(ExpectSamePaint(whole, afresh));
  if (kept.st.PaintMemo.Log() && whole.st.PaintMemo.Log()) {
    ASSERT_NO_FATAL_FAILURE(ExpectSameLog(*kept.st.PaintMemo.Log(), *whole.st.PaintMemo.Log()));
    ++logs;
  }
}

TEST(PlanPaintMemo, RepaintsAfterMemberEditsAndSelectionsDrawOnlyTheDamageAndAreThoseComputedAfresh) {
  std::mt19937 random(1023);
  std::int64_t paints = 0, logs = 0;
  PlanFixture f;
  // The second computes every repaint; the third too, and keeps it element by element.
  Way kept, afresh, whole;
  // Part, tool, name labels, which labels, image size and floor: the tools
  // that draw members otherwise (beam tops, wall openings, chosen walls).
  struct Round {
    std::int32_t part, tool;
    bool labels;
    std::int32_t item;
    int imageWidth, imageHeight;
    bool varied;
  };
  const Round rounds[] = {{kPartGirders, 1, true, 1, 420, 300, false}, {kPartGirders, 3, true, 1, 420, 300, true},
                          {kPartWalls, 4, true, 2, 300, 420, false},   {kPartWalls, 6, false, 2, 230, 170, false},
                          {kPartNodes, 1, true, 1, 420, 300, true},    {kPartSlabs, 6, true, 1, 420, 300, false}};
  for (const Round& round : rounds) {
    SCOPED_TRACE(round.part * 100 + round.tool);
    RoundFloor(f.m(), random, round.varied);
    JoinRun(f.m(), 1, 1, 3);
    JoinRun(f.m(), 4, 0, 2);
    for (std::int32_t r = 0; r < f.m().GBWGroupnumber; r += 2) f.m().GBW[r][1].GFaceRule = 0;
    // Beam tops and wall heights that some tools show.
    for (std::int32_t r = 0; r < f.m().GBWGroupnumber; r += 3) {
      f.m().GBW[r][0].TopLevelSt = -0.1f;
      f.m().GBW[r][0].WallHeightEd = 2.4f;
    }
    const std::int32_t arc = AddLine(f.m(), {10, 11}, 2, 2.5f, 1.5f, 1.0f);
    f.m().GBW[arc][0].Name = "G2";
    f.m().GBW[arc][0].WName = "W1";
    f.m().CurPart = round.part;
    f.m().SubMode = round.tool;
    StartWays(f.m(), round.imageWidth, round.imageHeight, {&kept, &afresh, &whole});
    Setting s;
    s.labels = round.labels;
    s.item = round.item;
    for (int step = 0; step < 24; ++step) {
      SCOPED_TRACE(step);
      if (step > 0) EditMembers(random, {&kept, &afresh, &whole});
      ++paints;
      ASSERT_NO_FATAL_FAILURE(PaintThreeWays(kept, afresh, whole, s, logs));
    }
  }
  // Most steps change members only with what the damage path accounts for.
  EXPECT_GT(kept.st.PaintMemo.DamageRepaints(), paints / 2);
  EXPECT_GT(logs, paints / 2);
  EXPECT_EQ(afresh.st.PaintMemo.DamageRepaints(), 0);
}

// What the line tools change, through the routines the window calls: a
// straight line added between two nodes, far apart or near (new nodes where
// it crosses member lines, which are split there; deleted segments between
// them brought back), nodes added on a member segment (the segment split),
// an arc entered by its rise and added, a node off the lines at an offset
// from a node; or the floor put back as it was
// before the last of these (an undo: a line that crossed nothing taken back
// leaves its end nodes to the runs met there). `undo` takes the floor before
// each such edit; an undo is the edit when `undoing`. The same draws make
// the same edit of each way.
void EditStructure(std::mt19937& random, std::initializer_list<Way*> ways, TFszModel& undo, bool undoing) {
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  TFszModel& m0 = *(*ways.begin())->m;
  const int kind = undoing ? 5 : pick(5);
  const std::int32_t a = pick(m0.ColumnCount);
  static const std::int32_t kNear[] = {1, 9, 10, 11};
  const std::int32_t near = std::min(a + kNear[pick(4)], m0.ColumnCount - 1);
  const std::int32_t b = kind == 0 ? pick(m0.ColumnCount) : near;
  // Half the nodes added on a segment go into a run over several segments
  // (the test floors join the first segments of every third line).
  const bool joined = pick(2) == 0;
  const std::int32_t row = joined ? std::min(1 + 3 * pick(m0.GBWGroupnumber / 3), m0.GBWGroupnumber - 1)
                                  : pick(m0.GBWGroupnumber);
  const std::int32_t seg = joined ? std::min(1 + pick(3), std::max(0, m0.GBWMemberNum[row] - 1))
                                  : pick(std::max(1, m0.GBWMemberNum[row]));
  const int points = 1 + pick(3);
  const float rise = 0.3f + 0.4f * static_cast<float>(pick(4));
  const std::int32_t side = pick(2) ? 1 : -1;
  const bool named = pick(4) != 0;
  const float dx = 0.25f * static_cast<float>(pick(9) - 4), dy = 0.25f * static_cast<float>(pick(9) - 4);
  if (kind < 5) undo = m0;
  const std::int32_t rowsBefore = m0.GBWGroupnumber;
  for (Way* w : ways) {
    TFszModel& m = *w->m;
    TPlanEditorState& st = w->st;
    m.AnchorNode = a;
    m.EndNode = b;
    m.RevRow = m.RevSeg = 9999;
    switch (kind) {
      case 0:
      case 1:
        InvalidateRegions(m);
        if (a != b && CheckPlanLinePoints(m) && CheckPlanLineSegments(m)) PlanLine_Add(m, false);
        break;
      case 2: {
        const std::vector<GeomPoint> at = PointsOnSegment(m, row, seg, kXingByCount, static_cast<float>(points));
        if (at.empty() || !RoomForNodes(m, static_cast<std::int32_t>(at.size()))) break;
        std::vector<std::int32_t> nodes;
        for (const GeomPoint& p : at) nodes.push_back(NewPlanNode(m, p.x, p.y));
        SplitPlanSegment(m, row, seg, nodes);
        break;
      }
      case 3:
        st.ArcStartNode = a;
        st.ArcEndNode = b;
        st.ArcSide = side;
        InvalidateRegions(m);
        if (a != b && PlanArc_Center(m, st, rise, nullptr)) {
          st.ArcPending = 0;
          PlanLine_Add(m, true);
        }
        break;
      case 4: {
        const float x = m.Column[a].X + dx, y = m.Column[a].Y + dy;
        if (PointIsClear(m, x, y) && RoomForNodes(m, 1)) NewPlanNode(m, x, y);
        break;
      }
      default: m = undo; break;
    }
    // A line added is named at once, now and then, as the name tools do:
    // its runs are drawn and meet the runs at its ends.
    for (std::int32_t r = rowsBefore; named && r < m.GBWGroupnumber; ++r) {
      for (std::int32_t g = 0; g < m.GBWMemberNum[r]; ++g) {
        m.GBW[r][g].Name = "G1";
        m.GBW[r][g].WName = "W1";
      }
    }
  }
}

TEST(PlanPaintMemo, RepaintsAfterLinesNodesAndArcsAddedDrawOnlyTheDamageAndAreThoseComputedAfresh) {
  std::mt19937 random(1024);
  std::int64_t paints = 0, logs = 0, edits = 0, damaged = 0;
  PlanFixture f;
  // The second computes every repaint with nothing kept; the third computes
  // every repaint too, and keeps it element by element.
  Way kept, afresh, whole;
  auto undo = NewFszModel();
  // Part, tool, name labels, which labels, image size and floor; on a bare
  // floor no node has a column or footing: members meeting at a node cut or
  // run into one another there.
  struct Round {
    std::int32_t part, tool;
    bool labels;
    std::int32_t item;
    int imageWidth, imageHeight;
    bool varied, bare;
  };
  const Round rounds[] = {
      {kPartLines, 1, true, 1, 420, 300, false, false},  {kPartGirders, 1, true, 1, 420, 300, true, false},
      {kPartWalls, 4, true, 2, 300, 420, false, false},  {kPartNodes, 1, true, 1, 230, 170, true, false},
      {kPartGirders, 3, false, 1, 420, 300, false, false}, {kPartWalls, 4, true, 2, 420, 300, false, true},
      {kPartGirders, 1, true, 1, 420, 300, true, true}};
  for (const Round& round : rounds) {
    SCOPED_TRACE(round.part * 100 + round.tool);
    RoundFloor(f.m(), random, round.varied);
    // Runs over several segments on every third line: a node added in one
    // changes where the run ends.
    for (std::int32_t r = 1; r < f.m().GBWGroupnumber; r += 3) {
      JoinRun(f.m(), r, 0, std::min(3, f.m().GBWMemberNum[r] - 1));
    }
    for (std::int32_t r = 0; r < f.m().GBWGroupnumber; r += 2) f.m().GBW[r][1].GFaceRule = 0;
    const std::int32_t arc = AddLine(f.m(), {10, 11}, 2, 2.5f, 1.5f, 1.0f);
    f.m().GBW[arc][0].Name = "G2";
    f.m().GBW[arc][0].WName = "W1";
    for (std::int32_t i = 0; round.bare && i < f.m().ColumnCount; ++i) f.m().Column[i].Name = "";
    f.m().CurPart = round.part;
    f.m().SubMode = round.tool;
    StartWays(f.m(), round.imageWidth, round.imageHeight, {&kept, &afresh, &whole});
    *undo = f.m();
    Setting s;
    s.labels = round.labels;
    s.item = round.item;
    bool structure = false;  // the last step added or removed lines or nodes
    for (int step = 0; step < 30; ++step) {
      SCOPED_TRACE(step);
      // Mostly structure edits, between them picks and entries of members
      // and nodes, and repaints with nothing changed.
      // (An edit is often taken back at once.)
      const int what = step == 0 ? 7 : static_cast<int>(random() % 8);
      const std::int64_t before = kept.st.PaintMemo.DamageRepaints();
      const bool wasStructure = structure;
      structure = false;
      if (what < 5) {
        const std::size_t rows = static_cast<std::size_t>(kept.m->GBWGroupnumber);
        const std::int32_t nodes = kept.m->ColumnCount;
        EditStructure(random, {&kept, &afresh, &whole}, *undo, wasStructure && what < 2);
        structure = rows != static_cast<std::size_t>(kept.m->GBWGroupnumber) || nodes != kept.m->ColumnCount;
      } else if (what < 7) {
        EditMembers(random, {&kept, &afresh, &whole});
      }
      ++paints;
      ASSERT_NO_FATAL_FAILURE(PaintThreeWays(kept, afresh, whole, s, logs));
      if (structure) {
        ++edits;
        damaged += kept.st.PaintMemo.DamageRepaints() - before;
      }
    }
  }
  // Lines, nodes and arcs were added and taken back, and most of those
  // repaints drew only the damage (an edit that made regions stale, or
  // moved the view, is computed whole).
  EXPECT_GT(edits, paints / 4);
  EXPECT_GT(damaged, edits / 2);
  EXPECT_GT(logs, paints / 2);
  EXPECT_EQ(afresh.st.PaintMemo.DamageRepaints(), 0);
}

// A paint kept after the kept one was dropped takes the memory the dropped
// one left (its key, images and element lists) and nothing else: it is
// computed whole, also where the dropped one would fit, and with node edits
// between the drops the damage repaints after it are those computed afresh.
TEST(PlanPaintMemo, APaintKeptAfterADropUsesNothingOfTheDroppedOne) {
  std::mt19937 random(1022);
  PlanFixture f;
  Way kept, afresh;
  SetFloors(3, 0, 2);
  ClearPlanData(f.m());
  RandomFloor(f.m(), random, 10);
  f.m().CurPart = kPartGirders;
  *kept.m = f.m();
  *afresh.m = f.m();
  kept.globals = afresh.globals = Globals::Take();
  Setting s;
  int drops = 0;
  for (int step = 0; step < 30; ++step) {
    SCOPED_TRACE(step);
    // A drop comes with the floor unchanged: all of the dropped paint would fit.
    const bool drop = step % 3 == 1;
    if (step > 0 && !drop) EditNodes(random, kept, afresh);
    if (drop) {
      kept.st.PaintMemo.Drop();
      ++drops;
    }
    // Now and then the same pixels as the dropped paint started from, or a
    // different background.
    s.fill = step % 5 == 2 ? gfx::clWhite : kPlanBackground;
    const std::int64_t damage = kept.st.PaintMemo.DamageRepaints(), replays = kept.st.PaintMemo.Replays();
    const std::int64_t givenBack = TOutlineTape::PaintsGivenBack;
    Paint(kept, s, true);
    Paint(afresh, s, false);
    ASSERT_NO_FATAL_FAILURE(ExpectSamePaint(kept, afresh));
    // The paint after a drop is computed whole.
    if (drop) {
      EXPECT_EQ(kept.st.PaintMemo.DamageRepaints(), damage);
      EXPECT_EQ(kept.st.PaintMemo.Replays(), replays);
      EXPECT_EQ(TOutlineTape::PaintsGivenBack, givenBack);
    }
  }
  EXPECT_EQ(drops, 10);
  // The paints after the drops were kept: the steps after them drew only the damage.
  EXPECT_GT(kept.st.PaintMemo.DamageRepaints(), 8);
}

// The stretches of the model's tables past the counts in use: lattice cells
// past the grid's, points, nodes (with their bars and levels) and columns of
// the floor above past their counts, line and member records past each row's
// segment count and the rows past the rows in use, the regions' records
// and outlines past their counts (a stale count less 10,000), and the
// regions' segment flags past each member row's segments.
std::vector<std::pair<std::size_t, std::size_t>> PastTheCounts(const TFszModel& m) {
  std::vector<std::pair<std::size_t, std::size_t>> out;
  auto tail = [&](const auto& table, std::int64_t used) {
    constexpr std::size_t n = std::extent_v<std::remove_reference_t<decltype(table)>>;
    const std::size_t from = static_cast<std::size_t>(std::clamp<std::int64_t>(used, 0, n));
    const auto* at = reinterpret_cast<const char*>(&table[from]);
    out.push_back({static_cast<std::size_t>(at - reinterpret_cast<const char*>(&m)), (n - from) * sizeof table[0]});
  };
  auto real = [](std::int32_t count) { return count < 0 ? count + 10000 : count; };
  tail(m.Lattice, static_cast<std::int64_t>(m.GridXCount) * m.GridYCount);
  tail(m.Points, m.PointCount);
  tail(m.Column, m.ColumnCount);
  tail(m.RubbleHeight, m.ColumnCount);
  tail(m.NodeIron, m.ColumnCount);
  tail(m.UpperColumn, m.UpperColumnCount);
  for (int r = 0; r < kFszLineCapacity; ++r) {
    tail(m.Line[r], r < m.LineCount ? m.LineSegCount[r] : 0);
    const std::int32_t segs = r < m.GBWGroupnumber ? m.GBWMemberNum[r] : 0;
    tail(m.GBW[r], segs);
    tail(m.SlabSR[r], segs);
    tail(m.RPlateSR[r], segs);
    tail(m.SlabSRDetail[r], segs);
    tail(m.RPlateSRDetail[r], segs);
  }
  tail(m.RPlateRegion, real(m.RPlateCount));
  tail(m.SlabRegion, real(m.SlabCount));
  tail(m.RPlateLocX, real(m.RPlateCount));
  tail(m.RPlateLocY, real(m.RPlateCount));
  tail(m.SlabLocX, real(m.SlabCount));
  tail(m.SlabLocY, real(m.SlabCount));
  return out;
}

// No drawing reads or writes the model's tables past the counts in use:
// over random floors, parts and tools, with region counts fresh and stale,
// a paint over those bytes scrambled leaves the pixels, the canvas's state,
// the program-wide values and every other byte of the model as a paint over
// the floor as it was, and the scrambled bytes as they were.
TEST(PlanPaintMemo, NoDrawingReadsOrWritesTheTablesPastTheirCounts) {
  std::mt19937 random(1027);
  PlanFixture f;
  Way plain, scrambled;
  struct Round {
    std::int32_t part, tool;
    bool varied;
    std::int32_t regions;  // slab and mat-slab counts
  };
  const Round rounds[] = {{kPartGirders, 1, false, 0},  {kPartGirders, 3, true, 2},    {kPartWalls, 4, false, 1},
                          {kPartWalls, 6, true, 0},     {kPartNodes, 1, true, -9998},  {kPartSlabs, 6, false, 2},
                          {kPartMatSlabs, 11, true, 1}, {kPartSlabs, 11, false, -9999}, {kPartLines, 7, true, 0},
                          {kPartLines, 22, false, 1}};
  int scrambledBytes = 0;
  for (const Round& round : rounds) {
    SCOPED_TRACE(round.part * 100 + round.tool);
    RoundFloor(f.m(), random, round.varied);
    const std::int32_t arc = AddLine(f.m(), {10, 11}, 2, 2.5f, 1.5f, 1.0f);
    f.m().GBW[arc][0].Name = "G2";
    f.m().GBW[arc][0].WName = "W1";
    f.m().CurPart = round.part;
    f.m().SubMode = round.tool;
    f.m().SlabCount = f.m().RPlateCount = round.regions;
    const std::int32_t regions = round.regions < 0 ? round.regions + 10000 : round.regions;
    for (std::int32_t i = 0; i < regions; ++i) {
      for (TFszSlabRec* r : {&f.m().SlabRegion[i], &f.m().RPlateRegion[i]}) {
        *r = TFszSlabRec{};
        r->Name = i == 0 ? "S1" : "S2";
        r->Level = kRegionLevelNotSet;
        r->LabelX = 1.5f + 3.0f * static_cast<float>(i);
        r->LabelY = 1.5f;
      }
    }
    for (std::int32_t g = 0; g < f.m().GBWMemberNum[2]; g += 2) f.m().GBW[2][g].Status = -99;
    StartWays(f.m(), 420, 300, {&plain, &scrambled});
    const auto past = PastTheCounts(f.m());
    auto* bytes = reinterpret_cast<unsigned char*>(scrambled.m.get());
    for (const auto& [at, size] : past) {
      for (std::size_t i = 0; i < size; ++i) bytes[at + i] = static_cast<unsigned char>(random());
      scrambledBytes += static_cast<int>(size > 0);
    }
    std::string scrambledBefore;
    for (const auto& [at, size] : past) scrambledBefore.append(reinterpret_cast<const char*>(bytes + at), size);
    Setting s;
    s.item = round.part == kPartWalls ? 2 : 1;
    for (int paint = 0; paint < 2; ++paint) {
      Paint(plain, s, false);
      Paint(scrambled, s, false);
      std::string scrambledAfter;
      for (const auto& [at, size] : past) scrambledAfter.append(reinterpret_cast<const char*>(bytes + at), size);
      ASSERT_TRUE(scrambledAfter == scrambledBefore) << "a drawing wrote past the counts";
      // The bytes past the counts put back: nothing else differs.
      const auto* plainBytes = reinterpret_cast<const unsigned char*>(plain.m.get());
      for (const auto& [at, size] : past) std::memcpy(bytes + at, plainBytes + at, size);
      ASSERT_NO_FATAL_FAILURE(ExpectSamePaint(plain, scrambled));
      std::size_t from = 0;
      for (const auto& [at, size] : past) {
        std::memcpy(bytes + at, scrambledBefore.data() + from, size);
        from += size;
      }
    }
  }
  EXPECT_GT(scrambledBytes, 1000);
}

// A repaint after edits of the records past the counts that no drawing
// reads (of the lines, members and regions' segment flags past each row's
// segments, of the regions and of the floor above's columns) is put back;
// with those edits beside edits of the counts, of the regions and columns in
// use, of nodes and of the nodes' and points' tables past their counts,
// every repaint is the one computed afresh.
TEST(PlanPaintMemo, RepaintsAfterEditsOfRecordsPastTheCountsAreThoseComputedAfresh) {
  std::mt19937 random(1028);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  PlanFixture f;
  Way kept, afresh;
  int unreadOnly = 0, putBack = 0;
  for (const std::int32_t part : {kPartSlabs, kPartMatSlabs, kPartNodes}) {
    SCOPED_TRACE(part);
    RoundFloor(f.m(), random, part != kPartNodes);
    f.m().CurPart = part;
    f.m().SubMode = 6;
    f.m().SlabCount = f.m().RPlateCount = 0;
    StartWays(f.m(), 420, 300, {&kept, &afresh});
    Setting s;
    for (int step = 0; step < 30; ++step) {
      SCOPED_TRACE(step);
      const int kind = pick(6);
      int count = pick(4);
      const bool stale = pick(2) == 0, pick2 = pick(3) == 0;
      const float x = 1.5f + 3.0f * static_cast<float>(pick(4));
      const std::uint32_t seed = random();
      if (kind >= 1 && kind <= 3) {
        // Repaints with nothing changed until one is put back: the state the
        // drawing carries settles, and the edit alone decides.
        for (int settle = 0; settle < 2; ++settle) {
          Paint(kept, s, true);
          Paint(afresh, s, false);
          ASSERT_NO_FATAL_FAILURE(ExpectSamePaint(kept, afresh));
        }
      }
      for (Way* w : {&kept, &afresh}) {
        TFszModel& m = *w->m;
        std::mt19937 bytes(seed);
        // The stretches of the tables past the counts: all of them (kind 0),
        // or those no drawing reads only (kind 1).
        auto scramble = [&](bool all) {
          auto* at = reinterpret_cast<unsigned char*>(&m);
          auto in = [&](std::size_t o, const void* from, const void* to) {
            return at + o >= static_cast<const unsigned char*>(from) && at + o < static_cast<const unsigned char*>(to);
          };
          for (const auto& [from, size] : PastTheCounts(m)) {
            // Of the nodes and the points the drawing reads past the counts.
            const bool unread = !in(from, &m.Lattice, &m.LineCount) && !in(from, &m.Column, &m.GBWGroupnumber);
            if (!all && !unread) continue;
            for (std::size_t i = 0; i < size; ++i) at[from + i] = static_cast<unsigned char>(bytes());
          }
        };
        switch (kind) {
          case 0: scramble(true); break;
          case 1: scramble(false); break;
          case 2: {
            // Regions in use: as many as `count` (or as many as before,
            // with `stale` only the last one), the last one named and
            // placed anew.
            if (stale) {
              count = LiveRegionCount(m.SlabCount);
            } else {
              for (std::int32_t* c : {&m.SlabCount, &m.RPlateCount}) *c = pick2 ? count - 10000 : count;
            }
            for (TFszSlabRec* table : {m.SlabRegion, m.RPlateRegion}) {
              for (int i = stale ? count - 1 : 0; i < count; ++i) {
                const bool last = i == count - 1;
                table[i].Name = last && x > 5.0f ? "S9" : "S1";
                table[i].LabelX = 1.5f + 3.0f * static_cast<float>(i);
                table[i].LabelY = last ? x : 1.5f;
              }
            }
            break;
          }
          case 3: {
            // Columns of the floor above in use: as many as `count`.
            m.UpperColumnCount = count;
            for (int i = 0; i < count; ++i) {
              m.UpperColumn[i] = m.Column[i];
              m.UpperColumn[i].Name = "C2";
            }
            break;
          }
          default: break;
        }
      }
      if (kind == 4) EditNodes(random, kept, afresh);
      unreadOnly += kind == 1;
      const std::int64_t replays = kept.st.PaintMemo.Replays();
      Paint(kept, s, true);
      Paint(afresh, s, false);
      ASSERT_NO_FATAL_FAILURE(ExpectSamePaint(kept, afresh));
      if (kind == 1 && kept.st.PaintMemo.Replays() == replays + 1) ++putBack;
    }
  }
  // The repaints after edits of unread records alone were put back.
  EXPECT_GT(unreadOnly, 10);
  EXPECT_EQ(putBack, unreadOnly);
}

// The bytes of the tables no paint writes but the member records' marks, in
// the rows in use (past them nothing is read: PastTheCounts): the line
// records, the member records (their marks, of the segments in use, left
// out), the regions' segment flags and the nodes' levels and bars.
std::string TablesButMarks(const TFszModel& m) {
  const std::int32_t used = std::max(m.LineCount, m.GBWGroupnumber);
  const std::size_t rows = static_cast<std::size_t>(std::clamp(used, 0, kFszLineCapacity));
  std::string s;
  auto add = [&](const auto& table) { s.append(reinterpret_cast<const char*>(&table[0]), rows * sizeof table[0]); };
  add(m.Line);
  const std::size_t members = s.size();
  add(m.GBW);
  for (std::int32_t r = 0; r < std::clamp(m.GBWGroupnumber, 0, kFszLineCapacity); ++r) {
    for (std::int32_t g = 0; g < std::clamp(m.GBWMemberNum[r], 0, kFszSegmentCapacity); ++g) {
      const std::size_t at = members + static_cast<std::size_t>(reinterpret_cast<const char*>(&m.GBW[r][g].Status) -
                                                                reinterpret_cast<const char*>(&m.GBW));
      std::fill_n(s.begin() + static_cast<std::ptrdiff_t>(at), sizeof m.GBW[r][g].Status, '\0');
    }
  }
  add(m.SlabSR);
  add(m.RPlateSR);
  add(m.SlabSRDetail);
  add(m.RPlateSRDetail);
  s.append(reinterpret_cast<const char*>(&m.RubbleHeight), sizeof m.RubbleHeight);
  s.append(reinterpret_cast<const char*>(&m.NodeIron), sizeof m.NodeIron);
  return s;
}

// The marks of the member records in use.
std::vector<std::int32_t> MemberMarks(const TFszModel& m) {
  std::vector<std::int32_t> marks;
  for (std::int32_t r = 0; r < m.GBWGroupnumber; ++r) {
    for (std::int32_t g = 0; g < m.GBWMemberNum[r]; ++g) marks.push_back(m.GBW[r][g].Status);
  }
  return marks;
}

// A kept paint's changes are looked for only where a paint may write: in
// the small fields, the screen positions, the node records and the member
// records' marks. Over random floors, parts and tools, with every mark the
// drawing reads or consumes on nodes and members, region counts fresh and
// stale, no paint changes a byte of the other tables, whether it is computed
// without a memo, computed and kept, drawn only where marks set again or a
// renamed member damaged it, given its outlines back in a box of another
// size, or kept after a drop; and some paints change marks there.
TEST(PlanPaintMemo, NoPaintWritesTheLineFlagLevelOrBarTablesNorMemberRecordsButTheirMarks) {
  std::mt19937 random(1031);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  PlanFixture f;
  Way w;
  static const std::int32_t kMarks[] = {0, 1, 3, 7, -1, -2, -3, -98, -99, -100, -101, -200, 10003, 20000, -10001};
  static const std::int32_t kTools[] = {0, 1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 22, 26, 100};
  static const std::int32_t kRegions[] = {0, 1, 2, -9998};
  std::int64_t marksChanged = 0, paints = 0;
  for (int round = 0; round < 18; ++round) {
    SCOPED_TRACE(round);
    RoundFloor(f.m(), random, round % 2 == 0);
    TFszModel& m = f.m();
    m.CurPart = 1 + round % 6;
    m.SubMode = kTools[pick(14)];
    m.SlabCount = m.RPlateCount = kRegions[pick(4)];
    for (std::int32_t i = 0; i < LiveRegionCount(m.SlabCount); ++i) {
      for (TFszSlabRec* r : {&m.SlabRegion[i], &m.RPlateRegion[i]}) {
        *r = TFszSlabRec{};
        r->Name = "S1";
        r->Level = kRegionLevelNotSet;
        r->LabelX = 1.5f + 3.0f * static_cast<float>(i);
        r->LabelY = 1.5f;
      }
    }
    for (std::int32_t i = 0; i < m.ColumnCount; ++i) {
      if (pick(3) == 0) m.Column[i].Status = kMarks[pick(15)];
    }
    for (std::int32_t r = 0; r < m.GBWGroupnumber; ++r) {
      for (std::int32_t g = 0; g < m.GBWMemberNum[r]; ++g) {
        if (pick(3) == 0) m.GBW[r][g].Status = kMarks[pick(15)];
        if (pick(3) == 0) m.GBW[r][g].WStatus = kMarks[pick(15)];
      }
    }
    const std::vector<std::int32_t> marks = MemberMarks(m);
    StartWays(m, 420, 300, {&w});
    Setting s;
    s.item = 1 + pick(2);
    s.labels = pick(4) != 0;
    for (int step = 0; step < 7; ++step) {
      SCOPED_TRACE(step);
      TFszModel& now = *w.m;
      if (step == 3 || step == 4) {
        // The marks as the round set them, and a member renamed.
        std::size_t k = 0;
        for (std::int32_t r = 0; r < now.GBWGroupnumber; ++r) {
          for (std::int32_t g = 0; g < now.GBWMemberNum[r]; ++g) now.GBW[r][g].Status = marks[k++];
        }
        if (step == 4) now.GBW[pick(now.GBWGroupnumber)][0].Name = pick(2) ? "G1" : "G2";
      }
      if (step == 5) s.width -= 1 + pick(20);
      if (step == 6) w.st.PaintMemo.Drop();
      const std::string before = TablesButMarks(now);
      const std::vector<std::int32_t> marksBefore = MemberMarks(now);
      Paint(w, s, step != 0);
      ++paints;
      ASSERT_TRUE(TablesButMarks(now) == before) << "a paint wrote where its changes are not looked for";
      marksChanged += MemberMarks(now) != marksBefore;
    }
  }
  EXPECT_GT(w.st.PaintMemo.DamageRepaints(), 0);
  EXPECT_GT(marksChanged, 3);
  EXPECT_EQ(paints, 18 * 7);
}

// A mark the drawing consumes (a member's chosen mark under the pointer, in
// the region and line parts' tools that show it; a node's status the
// outline turns), set again after the paint that consumed it, is consumed
// again by the paint put back: it leaves what a paint computed afresh leaves.
TEST(PlanPaintMemo, AMarkSetAgainAfterThePaintThatConsumedItIsConsumedByThePaintPutBack) {
  struct Case {
    std::int32_t part, tool;
    bool member;  // else a node's
    std::int32_t mark, consumed;
  };
  const Case cases[] = {{kPartSlabs, 6, true, -98, -100},    {kPartMatSlabs, 11, true, -98, -100},
                        {kPartLines, 7, true, -98, -100},    {kPartGirders, 1, false, -200, -2},
                        {kPartSlabs, 11, false, -200, -2}};
  std::mt19937 random(1032);
  PlanFixture f;
  Way kept, afresh;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part * 100 + c.tool);
    RoundFloor(f.m(), random, false);
    f.m().CurPart = c.part;
    f.m().SubMode = c.tool;
    StartWays(f.m(), 420, 300, {&kept, &afresh});
    Setting s;
    auto mark = [&](Way& w) -> std::int32_t& { return c.member ? w.m->GBW[1][1].Status : w.m->Column[7].Status; };
    // The floor painted until its repaints start from what the last left.
    for (int paint = 0; paint < 3; ++paint) {
      Paint(kept, s, true);
      Paint(afresh, s, false);
    }
    for (int time = 0; time < 2; ++time) {
      SCOPED_TRACE(time);
      const std::int64_t replays = kept.st.PaintMemo.Replays();
      mark(kept) = mark(afresh) = c.mark;
      Paint(kept, s, true);
      Paint(afresh, s, false);
      ASSERT_EQ(mark(afresh), c.consumed);
      ASSERT_NO_FATAL_FAILURE(ExpectSamePaint(kept, afresh));
      // The second time the inputs are those of the paint kept the first.
      EXPECT_EQ(kept.st.PaintMemo.Replays() - replays, time);
    }
  }
}

// A floor of random nodes and members (the same for a seed) with two lines
// through a row of 41 nodes below it, the first of `split` segments, the
// second of the rest: the floors of every split have as many elements, in
// rows of other lengths.
void SplitFloor(TFszModel& m, std::uint32_t seed, std::int32_t split, Way& reading) {
  std::mt19937 random(seed);
  SetFloors(3, 0, 2);
  ClearPlanData(m);
  RandomFloor(m, random, 4);
  std::vector<std::int32_t> row;
  for (int i = 0; i <= 40; ++i) row.push_back(AddNode(m, 0.5f * static_cast<float>(i), -2.0f));
  const std::int32_t first = AddLine(m, {row.begin(), row.begin() + split + 1});
  const std::int32_t second = AddLine(m, {row.begin() + split, row.end()});
  for (std::int32_t r : {first, second}) {
    for (std::int32_t g = 0; g < m.GBWMemberNum[r]; ++g) m.GBW[r][g].Name = "G1";
  }
  // A paint reads the member lists in (and is not kept): one with nothing
  // kept does it first, as the window's first paint of the floor would.
  *reading.m = m;
  reading.globals = Globals::Take();
  Paint(reading, Setting{}, false);
  m = *reading.m;
}

// The stretches of a kept paint (where the states carried between its
// elements are kept) are those of its own elements: over floors that have
// as many elements in rows of other lengths, painted whole after a drop (the
// same elements as the dropped paint's, or others), in a box of another
// size, or only where they changed, they are those of the same paint in a
// window that never kept one.
TEST(PlanPaintMemo, AKeptPaintsStretchesAreThoseOfItsOwnElements) {
  std::mt19937 random(1026);
  PlanFixture f;
  Way kept, fresh, reading;
  SplitFloor(f.m(), 7, 8, reading);
  StartWays(f.m(), 420, 300, {&kept});
  Setting s;
  std::int32_t split = 8;
  int others = 0, same = 0;  // paints after a drop of a floor with other rows, or the same
  for (int step = 0; step < 40; ++step) {
    SCOPED_TRACE(step);
    const std::int32_t before = split;
    if (step > 0 && random() % 3 != 0) {
      static const std::int32_t kSplits[] = {8, 16, 23, 33};
      split = kSplits[random() % 4];
      SplitFloor(*kept.m, 7, split, reading);
    }
    if (random() % 2 == 0) {
      kept.st.PaintMemo.Drop();
      (split == before ? same : others) += step > 0 ? 1 : 0;
    }
    s.width = 420 + static_cast<int>(random() % 3) * 40;
    // The same paint in a window that never kept one (a dropped paint's
    // memory would serve the next).
    fresh.st.~TPlanEditorState();
    new (&fresh.st) TPlanEditorState();
    *fresh.m = *kept.m;
    fresh.globals = kept.globals;
    fresh.rulerCalls = kept.rulerCalls;
    Paint(kept, s, true);
    Paint(fresh, s, true);
    ASSERT_NO_FATAL_FAILURE(ExpectSamePaint(kept, fresh));
    const TPlanPaintLog* a = kept.st.PaintMemo.Log();
    const TPlanPaintLog* b = fresh.st.PaintMemo.Log();
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->Items.size(), b->Items.size());
    ASSERT_EQ(a->Starts, b->Starts);
  }
  EXPECT_GT(others, 4);
  EXPECT_GT(same, 3);
}

// What a repaint did with the kept paint: put back, drawn only where an
// edit damaged it, given the kept outline calls (how many), or computed whole
// (and kept or not).
std::string Decision(Way& w, std::int64_t replays, std::int64_t damage, std::int64_t calls) {
  if (w.st.PaintMemo.Replays() != replays) return "put back";
  if (w.st.PaintMemo.DamageRepaints() != damage) return "damage";
  if (TOutlineTape::CallsGivenBack != calls) return "given back " + std::to_string(TOutlineTape::CallsGivenBack - calls);
  const TPlanPaintLog* log = w.st.PaintMemo.Log();
  return log && log->Valid ? "whole" : "not kept";
}

// Every input of a repaint is compared with the kept paint's once, and what
// that finds serves the three decisions (put back, only records changed,
// outlines given back): a fixed sequence of edits, each in another part of
// the inputs, many taken back at once (the same bytes change twice, in turn),
// with lines added between (the inputs' layout changes), takes the decisions
// the repaint took when each compared the inputs on its own, and paints what
// a repaint computed afresh paints.
TEST(PlanPaintMemo, EachEditOfTheInputsTakesTheDecisionOfItsOwn) {
  std::mt19937 random(1025);
  PlanFixture f;
  Way kept, afresh;
  SetFloors(3, 0, 2);
  ClearPlanData(f.m());
  RandomFloor(f.m(), random, 8);
  JoinRun(f.m(), 1, 1, 3);
  f.m().CurPart = kPartGirders;
  f.m().SlabCount = 1;
  f.m().SlabRegion[0] = TFszSlabRec{};
  f.m().SlabRegion[0].Name = "S1";
  f.m().SlabRegion[0].Level = kRegionLevelNotSet;
  StartWays(f.m(), 420, 300, {&kept, &afresh});
  using TEdit = void (*)(TFszModel&, Globals&, TPlanEditorState&, Setting&);
  const TEdit nothing = [](TFszModel&, Globals&, TPlanEditorState&, Setting&) {};
  struct Step {
    const char* what;
    TEdit edit;
    const char* decision;
  };
  const Step steps[] = {
      {"first paint", nothing, "not kept"},
      {"nothing changed", nothing, "whole"},
      {"nothing changed", nothing, "put back"},
      {"box narrower", [](TFszModel&, Globals&, TPlanEditorState&, Setting& s) { s.width -= 1; }, "given back 180"},
      {"box back", [](TFszModel&, Globals&, TPlanEditorState&, Setting& s) { s.width += 1; }, "given back 180"},
      {"nothing changed", nothing, "given back 180"},
      {"nothing changed", nothing, "put back"},
      {"node moved", [](TFszModel& m, Globals&, TPlanEditorState&, Setting&) { m.Column[5].X += 0.3f; }, "damage"},
      {"node back", [](TFszModel& m, Globals&, TPlanEditorState&, Setting&) { m.Column[5].X -= 0.3f; }, "damage"},
      {"nothing changed", nothing, "damage"},
      {"member renamed", [](TFszModel& m, Globals&, TPlanEditorState&, Setting&) { m.GBW[2][1].Name = "G2"; }, "put back"},
      {"member back", [](TFszModel& m, Globals&, TPlanEditorState&, Setting&) { m.GBW[2][1].Name = "G1"; }, "damage"},
      {"tool", [](TFszModel& m, Globals&, TPlanEditorState&, Setting&) { m.SubMode = 3; }, "whole"},
      {"tool back", [](TFszModel& m, Globals&, TPlanEditorState&, Setting&) { m.SubMode = 1; }, "given back 180"},
      {"region", [](TFszModel& m, Globals&, TPlanEditorState&, Setting&) { m.SlabRegion[0].Name = "S2"; }, "given back 180"},
      {"region back", [](TFszModel& m, Globals&, TPlanEditorState&, Setting&) { m.SlabRegion[0].Name = "S1"; }, "given back 180"},
      {"region flag",
       [](TFszModel& m, Globals&, TPlanEditorState&, Setting&) { m.SlabSRDetail[3][1].OuterEnd = 1; }, "damage"},
      {"flag back", [](TFszModel& m, Globals&, TPlanEditorState&, Setting&) { m.SlabSRDetail[3][1].OuterEnd = 0; },
       "damage"},
      {"record past the segments",
       [](TFszModel& m, Globals&, TPlanEditorState&, Setting&) { m.GBW[4][m.GBWMemberNum[4]].Name = "G1"; }, "put back"},
      {"part", [](TFszModel& m, Globals&, TPlanEditorState&, Setting&) { m.CurPart = kPartWalls; }, "whole"},
      {"part back", [](TFszModel& m, Globals&, TPlanEditorState&, Setting&) { m.CurPart = kPartGirders; }, "whole"},
      {"carried offset", [](TFszModel&, Globals& g, TPlanEditorState&, Setting&) { g.Run.Offset = 0.1f; }, "damage"},
      {"carried look-up", [](TFszModel&, Globals& g, TPlanEditorState&, Setting&) { g.Lookup = -0.1f; }, "damage"},
      {"node status the drawing turns",
       [](TFszModel& m, Globals&, TPlanEditorState&, Setting&) { m.Column[2].Status = -200; }, "damage"},
      {"nothing changed", nothing, "damage"},
      {"nothing changed", nothing, "put back"},
      {"stale screen position", [](TFszModel& m, Globals&, TPlanEditorState&, Setting&) { m.Column[1].ScreenX = -7; },
       "damage"},
      {"point mark", [](TFszModel& m, Globals&, TPlanEditorState&, Setting&) { m.Points[3].Mark = 1; }, "damage"},
      {"pointer", [](TFszModel&, Globals&, TPlanEditorState& st, Setting&) { st.MouseX = 17; }, "whole"},
      {"heading", [](TFszModel& m, Globals&, TPlanEditorState&, Setting&) { m.TipText = "G1 2"; }, "given back 180"},
      {"rubber band", [](TFszModel& m, Globals&, TPlanEditorState&, Setting&) { m.RubberX1 = 33; }, "given back 180"},
      {"list value",
       [](TFszModel& m, Globals&, TPlanEditorState&, Setting&) { m.ColumnCache[2][0].SizeX += 0.1f; }, "whole"},
      {"label font", [](TFszModel& m, Globals&, TPlanEditorState&, Setting&) { m.LabelFont.Height = -9; }, "given back 151"},
      {"background", [](TFszModel&, Globals&, TPlanEditorState&, Setting& s) { s.fill = gfx::clWhite; }, "given back 151"},
      {"background back", [](TFszModel&, Globals&, TPlanEditorState&, Setting& s) { s.fill = kPlanBackground; }, "given back 180"},
      {"nothing changed", nothing, "put back"},
      {"pen", [](TFszModel&, Globals&, TPlanEditorState&, Setting& s) { s.pen = gfx::clRed; }, "damage"},
      {"nothing changed", nothing, "put back"},
      {"line added", [](TFszModel& m, Globals&, TPlanEditorState&, Setting&) { AddLine(m, {10, 19}); }, "whole"},
      {"nothing changed", nothing, "damage"},
      {"nothing changed", nothing, "put back"},
      {"box narrower", [](TFszModel&, Globals&, TPlanEditorState&, Setting& s) { s.width -= 1; }, "whole"},
      {"node moved", [](TFszModel& m, Globals&, TPlanEditorState&, Setting&) { m.Column[5].X += 0.3f; }, "damage"},
      {"node back", [](TFszModel& m, Globals&, TPlanEditorState&, Setting&) { m.Column[5].X -= 0.3f; }, "damage"},
      {"line named",
       [](TFszModel& m, Globals&, TPlanEditorState&, Setting&) { m.GBW[m.GBWGroupnumber - 1][0].Name = "G1"; }, "damage"},
      {"tool", [](TFszModel& m, Globals&, TPlanEditorState&, Setting&) { m.SubMode = 3; }, "whole"},
      {"tool back", [](TFszModel& m, Globals&, TPlanEditorState&, Setting&) { m.SubMode = 1; }, "given back 181"},
      {"line taken off",
       [](TFszModel& m, Globals&, TPlanEditorState&, Setting&) {
         const std::int32_t r = --m.LineCount;
         m.GBWGroupnumber = r;
         m.LineSegCount[r] = m.GBWMemberNum[r] = 0;
         std::memset(static_cast<void*>(&m.Line[r][0]), 0, sizeof m.Line[r]);
         std::memset(static_cast<void*>(&m.GBW[r][0]), 0, sizeof m.GBW[r]);
       },
       "damage"},
      {"nothing changed", nothing, "whole"},
      {"nothing changed", nothing, "put back"},
  };
  Setting keptSetting, afreshSetting;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.edit(*kept.m, kept.globals, kept.st, keptSetting);
    step.edit(*afresh.m, afresh.globals, afresh.st, afreshSetting);
    const std::int64_t replays = kept.st.PaintMemo.Replays(), damage = kept.st.PaintMemo.DamageRepaints();
    const std::int64_t calls = TOutlineTape::CallsGivenBack;
    Paint(kept, keptSetting, true);
    const std::string decision = Decision(kept, replays, damage, calls);
    Paint(afresh, afreshSetting, false);
    ASSERT_NO_FATAL_FAILURE(ExpectSamePaint(kept, afresh));
    EXPECT_EQ(decision, step.decision);
  }
}

// A plan box larger than its scroll box, as a zoomed plan: the box keeps an
// image of its visible part only and paints when it scrolls.
struct ScrolledPlan {
  explicit ScrolledPlan(bool kept) : kept(kept) {
    form.SetBounds(0, 0, 260, 200);
    box.SetBounds(0, 0, 240, 180);
    plan.SetBounds(0, 0, 1300, 1000);
    plan.SetColor(kPlanBackground);
    plan.OnPaint = [this](platform::ui::TObject*) {
      TPlanPaintMemo::Enabled = this->kept;
      globals.Give();
      TPlanDrawTarget t;
      t.Canvas = &plan.Canvas();
      t.NameLabels = true;
      t.PartItemIndex = 1;
      PaintFloorPlan(*m, st, t, plan.Width(), plan.Height());
      globals = Globals::Take();
      TPlanPaintMemo::Enabled = true;
    };
  }
  // The colours now shown over the visible part.
  std::vector<gfx::TColor> Shown() {
    const platform::ui::TRect r = plan.VisibleRect();
    std::vector<gfx::TColor> pixels;
    for (int y = r.Top; y < r.Bottom; ++y) {
      for (int x = r.Left; x < r.Right; ++x) pixels.push_back(plan.ShownPixel(x, y));
    }
    return pixels;
  }
  bool kept;
  std::unique_ptr<TFszModel> m = NewFszModel();
  TPlanEditorState st;
  Globals globals;  // the program-wide values this way of painting left
  platform::ui::TForm form{"ScrolledPlan"};
  platform::ui::TScrollBox box{&form};
  platform::ui::TPaintBox plan{&box};
};

TEST(PlanPaintMemo, AScrolledBoxMovesTheKeptPixelsAndDrawsWhatAFullRepaintDraws) {
  platform::ui::testing::UiDriver driver;
  std::mt19937 random(1022);
  PlanFixture f;
  SetFloors(3, 0, 2);
  ClearPlanData(f.m());
  RandomFloor(f.m(), random, 10);
  f.m().CurPart = kPartGirders;
  const Globals start = Globals::Take();
  ScrolledPlan kept(true), afresh(false);
  for (ScrolledPlan* w : {&kept, &afresh}) {
    *w->m = f.m();
    w->globals = start;
    w->form.Show();
  }
  driver.ProcessEvents();
  // Small and large steps both ways and across, jumps with nothing left in
  // view, and at some places a node moved.
  struct Move {
    int x, y;
    bool edit;
  };
  const Move moves[] = {{0, 0, false},     {0, 0, false},    {7, 0, false},     {7, 5, false},
                        {0, 13, false},    {150, 13, false}, {150, 13, true},   {150, 13, false},
                        {143, 60, false},  {900, 700, false}, {890, 690, false}, {890, 690, true},
                        {890, 690, false}, {0, 0, false},    {37, 820, false},  {40, 800, false},
                        {40, 800, true},   {45, 790, false}};
  for (const Move& move : moves) {
    SCOPED_TRACE(std::to_string(move.x) + "," + std::to_string(move.y));
    for (ScrolledPlan* w : {&kept, &afresh}) {
      if (move.edit) {
        w->m->Column[44].X += 0.4f;
        w->plan.Invalidate();
      }
      w->box.SetHorzScrollPos(move.x);
      w->box.SetVertScrollPos(move.y);
    }
    driver.ProcessEvents();
    ASSERT_EQ(kept.plan.VisibleRect(), afresh.plan.VisibleRect());
    ASSERT_EQ(kept.Shown(), afresh.Shown());
    ASSERT_EQ(FirstDifferentStretch(*kept.m, *afresh.m), 5);
    ASSERT_EQ(kept.globals.Bytes(), afresh.globals.Bytes());
  }
  EXPECT_GT(kept.st.PaintMemo.Scrolls(), 5);
  EXPECT_GT(kept.st.PaintMemo.DamageRepaints(), 0);
}

}  // namespace
}  // namespace vorn::test
