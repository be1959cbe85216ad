// Painting of the composite plan on the composite model's project (floor 2:
// column C1, girders G1, G2 and the arc girder G3, walls W1 and the arc wall
// W2, slab S1; floor 1: footing F1, girder FG1, the column above; floor 3:
// nothing), by mode, with labels, thickenings, nodes and messages.

#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include "composite/complex_project.h"
#include "composite/window/views/plan_frame.h"
#include "composite/window/views/plan_painting.h"
#include "composite/window/views/shared_drawing.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/recording_canvas.h"

namespace vorn::test {
namespace {

namespace gfx = platform::gfx;

// Checks how the composite plan is painted by drawing onto a canvas that records its calls, then
// reading back their names, pens, brushes, texts and pixel arguments. A test sets marks, mode,
// stage and check boxes in the model m and the view state v, runs a draw function and looks into
// c. Messages raised by a paint wait in v.PaintMessages until ShowPaintMessages passes them to
// p.host. The extent and scale in v must be worked out before drawing or asking for a centre, and
// c is cleared between draws that are compared. The last test paints real bitmaps and saves them
// as pictures.
class PlanPainting : public ::testing::Test {
 protected:
  PlanPainting() : m(p.Open()) { Floor(2); }
  // The extent comes first: CalcPlanScale receives only v and the box size, so what it needs to
  // know of the floor must already be in v. Setting m.CurFloor alone would leave the scale of the
  // floor before.
  void Floor(std::int32_t floor) {
    m.CurFloor = floor;
    CalcPlanExtent(m, v);
    CalcPlanScale(v, 800, 600);
  }
  // The name must belong to the current floor, not just to the project: after Floor(1) or Floor(3)
  // the members of floor 2 are not found here. The result is a reference, so a test can change the
  // model's own record through it.
  TComplexRec& member(const char* name) {
    const std::int32_t i = MemberNamed(m, m.CurFloor, name);
    EXPECT_GE(i, 0) << name;
    return m.MembersOf(m.CurFloor)[static_cast<std::size_t>(i)];
  }
  std::int32_t index(const char* name) { return MemberNamed(m, m.CurFloor, name); }
  // Goes through the transform now in v, so the result holds only until the next CalcPlanScale. A
  // test that changes the box size has to ask again.
  gfx::TPoint centre(const char* name) {
    const TComplexRec& r = member(name);
    return {v.Plan().ToPixelX(r.CentreX), v.Plan().ToPixelY(r.CentreY)};
  }
  // Texts written, in order.
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& call : c.CallsNamed("TextOut")) out.push_back(call.Text);
    return out;
  }
  // Declared before m because members are initialised in the order of declaration, and m is a
  // reference obtained from p.Open().
  ComplexProject p;
  TComplexModel& m;
  TComplexViewState v;
  gfx::TRecordingCanvas c;
};

// The pen of the first line or arc drawn.
gfx::TColor FirstPen(const gfx::TRecordingCanvas& c) {
  for (const auto& call : c.Calls) {
    if (call.Name == "LineTo" || call.Name == "Arc") return call.Pen.Color;
  }
  // No line or arc was recorded, so there is no pen to report.
  return -1;
}

// The three members get the same mark, so a different pen can only come from the mode and stage.
// Mode by mode the table says which kinds are worked on: girders for Mashi, walls for openings and
// slits, everything but girders for frames until stage 10 turns all three silver.
TEST_F(PlanPainting, EachModeDrawsItsTargetsInTheirMarkAndGreysTheOtherKinds) {
  constexpr gfx::TColor mark = kMarkWorkedOn;  // a mark without a dot
  constexpr gfx::TColor grey = kGreyedMemberColour;
  for (const char* name : {"C1", "G1", "W1"}) member(name).ColourMark = mark;
  struct Case {
    std::int32_t mode, stage;
    gfx::TColor column, girder, wall;
  };
  const Case cases[] = {
      {kComplexModeNone, 0, mark, mark, mark},
      {kComplexModeMashi, 0, grey, mark, grey},
      {kComplexModeOpening, 0, grey, grey, mark},
      {kComplexModeSlit, 0, grey, grey, mark},
      {kComplexModeAttached, 0, mark, mark, mark},
      {kComplexModeFrame, 0, mark, grey, mark},
      {kComplexModeFrame, 10, gfx::clSilver, gfx::clSilver, gfx::clSilver},  // a frame is chosen
      {kComplexModeVe, 0, mark, mark, mark},
  };
  for (const Case& k : cases) {
    m.EditMode = k.mode;
    v.EditStage = k.stage;
    const std::pair<const char*, gfx::TColor> want[] = {{"C1", k.column}, {"G1", k.girder}, {"W1", k.wall}};
    for (const auto& [name, colour] : want) {
      // FirstPen reads from the start of the recording, so the calls of the member before must be
      // gone.
      c.Clear();
      DrawPlanMember(c, m, v, 2, index(name));
      EXPECT_EQ(FirstPen(c), colour) << "mode " << k.mode << " stage " << k.stage << " " << name;
    }
  }
  c.Clear();
  DrawPlanMember(c, m, v, 2, 99);
  DrawPlanMember(c, m, v, 2, -1);
  EXPECT_TRUE(c.Calls.empty()) << "an index outside the floor's members draws nothing";
}

TEST_F(PlanPainting, YellowLimeAndLightBlueMembersCarryACentreDot) {
  struct Case {
    gfx::TColor mark;
    bool dot;
  };
  const Case cases[] = {{kMarkPicked, true},      {kMarkGrouped, true}, {kComplexBackColour, true},
                        {0, false},               {kMarkWorkedOn, false}, {gfx::clRed, false}};
  // Taken once for all cases, since a change of mark does not move the member.
  const gfx::TPoint at = centre("G1");
  for (const Case& k : cases) {
    member("G1").ColourMark = k.mark;
    c.Clear();
    DrawPlanMember(c, m, v, 2, index("G1"));
    const auto pies = c.CallsNamed("Pie");
    // An assertion that stops the test, because pies[0] is read below.
    ASSERT_EQ(pies.size(), k.dot ? 1u : 0u) << std::hex << k.mark;
    if (!k.dot) continue;
    EXPECT_EQ(pies[0].Brush.Color, k.mark);
    // The box reaches from 2 pixels before the centre to 3 past it, so it is 5 pixels wide and
    // high. The two points after it, which bound the sector, are the same one.
    EXPECT_EQ(pies[0].Args, (std::vector<int>{at.X - 2, at.Y - 2, at.X + 3, at.Y + 3, at.X + 3, at.Y, at.X + 3, at.Y}));
  }
}

// Three passes show in the dots: the other kinds, then the mode's targets, then the representative
// target once more. G2 is the only girder marked, so it is the one repeated, and the last dot
// recorded must be its own.
TEST_F(PlanPainting, TheRepresentativeTargetIsDrawnAgainOnTop) {
  m.EditMode = kComplexModeMashi;
  member("G2").ColourMark = kMarkPicked;
  member("W1").ColourMark = kMarkPicked;  // not a target in mode 1: not drawn again
  DrawPlanView(c, m, v);
  int yellowDots = 0;
  for (const auto& pie : c.CallsNamed("Pie")) yellowDots += pie.Brush.Color == kMarkPicked;
  EXPECT_EQ(yellowDots, 3);  // W1 once, G2 in the target pass and again at the end
  EXPECT_EQ(c.CallsNamed("Pie").back().Args[0], centre("G2").X - 2);
  // Floor 2 has girders, so mode 1 finds something to work on and queues no refusal.
  EXPECT_TRUE(v.PaintMessages.empty());
}

// Works in two steps. DrawPlanView only queues the refusal, and ShowPaintMessages afterwards shows
// it and leaves the mode: mode, stage and list tag go to 0, the panels are left once and the marks
// are cleared. Where the mode is allowed, the second step must change neither the mode nor the
// panels.
TEST_F(PlanPainting, AModeWithoutAMemberToWorkOnRefusesOnceAfterThePaintAndIsLeft) {
  struct Case {
    std::int32_t floor, mode;
    bool refused;
  };
  const Case cases[] = {
      {3, kComplexModeMashi, true},    // no members at all
      {1, kComplexModeOpening, true},  // girders but no wall
      {1, kComplexModeSlit, true},
      {1, kComplexModeMashi, false},   // FG1
      {3, kComplexModeNone, false},
      {3, kComplexModeFrame, false},
      {3, kComplexModeVe, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "floor " << k.floor << " mode " << k.mode);
    p.host.messages.clear();
    Floor(k.floor);
    m.EditMode = k.mode;
    // Stage and tag start away from 0, so that the reset to 0 can be seen.
    v.EditStage = 3;
    v.ListBox1Tag = 2;
    // The mark sits on floor 2 while the cases run on floors 1 and 3, so finding it cleared proves
    // that the clearing goes beyond the current floor.
    m.MembersOf(2)[0].ColourMark = kMarkPicked;
    int panelsLeft = 0;
    // Set anew for each case, as it counts into the panelsLeft of this pass of the loop.
    v.LeaveModePanels = [&] { ++panelsLeft; };
    c.Clear();
    DrawPlanView(c, m, v);
    EXPECT_TRUE(p.host.messages.empty()) << "nothing shown inside the paint";
    ShowPaintMessages(m, v);
    if (k.refused) {
      EXPECT_EQ(p.host.messages, std::vector<std::string>{kNoTargetMessage});
      EXPECT_EQ(m.EditMode, kComplexModeNone);
      EXPECT_EQ(v.EditStage, 0);
      EXPECT_EQ(v.ListBox1Tag, 0);
      EXPECT_EQ(panelsLeft, 1);
      EXPECT_EQ(m.MembersOf(2)[0].ColourMark, 0) << "marks cleared on every floor";
    } else {
      EXPECT_TRUE(p.host.messages.empty());
      EXPECT_EQ(m.EditMode, k.mode);
      EXPECT_EQ(panelsLeft, 0);
    }
    // The queue is empty in both outcomes; a message left in it would be shown again after the
    // next paint.
    EXPECT_TRUE(v.PaintMessages.empty());
  }
}

TEST_F(PlanPainting, NameAndLevelLabelsOfSimilarMembers) {
  // Each entry pairs a code, which decides the background, with the member's index on the floor.
  // The labels come out in the order of this list.
  m.SimilarList = {{1, index("G1")}, {20, index("C1")}, {300, index("W1")}};
  struct Case {
    bool n4, n5;
    int nameRow, levelRow;  // offsets from the anchor row
  };
  // One label alone sits 4 pixels above the anchor. With both, the name moves up to -10 and the
  // level down to 2, 12 rows apart. The 0 belongs to a label that is switched off and is not read.
  const Case cases[] = {{true, false, -4, 0}, {false, true, 0, -4}, {true, true, -10, 2}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.n4 << k.n5);
    v.N4Checked = k.n4;
    v.N5Checked = k.n5;
    c.Clear();
    ShowAuDirected(c, m, v);
    const auto calls = c.CallsNamed("TextOut");
    // Three members times the number of boxes ticked: 3, 3 and then 6 texts.
    ASSERT_EQ(calls.size(), 3u * (k.n4 + k.n5));
    // Runs over the recorded texts. With both boxes ticked a member gives its name and then its
    // level, so i moves on by two for each member.
    std::size_t i = 0;
    for (const char* name : {"G1", "C1", "W1"}) {
      const gfx::TPoint a = centre(name);
      if (k.n4) {
        const std::string text = std::string(" ") + name + " ";
        EXPECT_EQ(calls[i].Text, text);
        // The text starts 3 pixels to the left per character: " G1 " has 4, so 12 pixels.
        EXPECT_EQ(calls[i].Args, (std::vector<int>{a.X - 3 * 4, a.Y + k.nameRow}));
        EXPECT_EQ(calls[i].Font.Color, gfx::clMaroon);
        ++i;
      }
      if (k.n5) {
        // Only the row is compared, because the level texts differ in length (" * " has 3
        // characters, " 3000 " has 6) and their left ends with them.
        EXPECT_EQ(calls[i].Args[1], a.Y + k.levelRow);
        ++i;
      }
    }
  }
  // Levels: G1 the mean of -0.05 and -0.1 = -75 mm; C1 (kind 1) its first
  // level 3.0 although its second is -1; W1 unset (9999) " * ".
  EXPECT_EQ(texts(), (std::vector<std::string>{" G1 ", " -75 ", " C1 ", " 3000 ", " W1 ", " * "}));
  // Backgrounds: code 1 turns the name lime and the level keeps it; 20 the
  // level only; 300 neither.
  const auto calls = c.CallsNamed("TextOut");
  const gfx::TColor want[] = {gfx::clLime, gfx::clLime, gfx::clWhite, gfx::clLime, gfx::clWhite, gfx::clWhite};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(calls[i].Brush.Color, want[i]) << i;
}

TEST_F(PlanPainting, AnUnsetSecondLevelShowsAStar) {
  // The first level is a valid one, so the second alone decides between a number and the star. G1
  // is a girder, whose label takes the mean of both; a column's label would ignore the second.
  member("G1").Level1 = 3.0f;
  struct Case {
    float level2;
    const char* text;
  };
  // Above 9000 is unset; 9000 itself is a level: mean (3 + 9000) / 2 m.
  for (const Case& k : {Case{9999.0f, " * "}, Case{9000.01f, " * "}, Case{9000.0f, " 4501500 "}}) {
    member("G1").Level2 = k.level2;
    m.SimilarList = {{0, index("G1")}};
    v.N5Checked = true;
    c.Clear();
    ShowAuDirected(c, m, v);
    EXPECT_EQ(texts(), std::vector<std::string>{k.text}) << k.level2;
  }
}

TEST_F(PlanPainting, ASimilarEntryPastTheListStopsTheLabelsWithOneMessage) {
  v.N4Checked = true;
  // 999 lies past the floor's members. Labelling stops there, so W1 after it gets no label
  // although its own index is good. Both labelling passes run into the entry, yet the message is
  // queued once.
  m.SimilarList = {{1, index("G1")}, {1, 999}, {1, index("W1")}};
  DrawPlanView(c, m, v);  // mode 0 labels twice: the mode's extras and the last step
  EXPECT_EQ(texts(), (std::vector<std::string>{" G1 ", " G1 "}));
  EXPECT_EQ(v.PaintMessages, std::vector<std::string>{"ShowAuDirected/addupmn^.num"});
  ShowPaintMessages(m, v);
  EXPECT_EQ(p.host.messages, std::vector<std::string>{"ShowAuDirected/addupmn^.num"});
  EXPECT_EQ(m.EditMode, kComplexModeNone);
}

TEST_F(PlanPainting, SlabLabelsShowTheLevelOrAStarAboveSixMetres) {
  struct Case {
    float level;
    const char* text;
  };
  // The limit itself still counts as a level: 6.0 m prints as 6000 mm, and one millimetre more
  // gives the star.
  for (const Case& k : {Case{6.0f, " S1[ 6000 ]"}, Case{6.001f, " S1[ * ]"}, Case{7.0f, " S1[ * ]"}}) {
    member("S1").Level1 = k.level;
    v.N11Checked = true;
    c.Clear();
    DrawPlanSlabLabels(c, m, v);
    EXPECT_EQ(texts(), std::vector<std::string>{k.text}) << k.level;
  }
  const gfx::TPoint a = centre("S1");
  // The recording still holds the last case, " S1[ * ]" with 8 characters, hence 24 pixels to the
  // left.
  EXPECT_EQ(c.CallsNamed("TextOut")[0].Args, (std::vector<int>{a.X - 3 * 8, a.Y - 4}));
  // Lime while the hovered slab level is within 0.001 m.
  member("S1").Level1 = 3.0f;
  // 3.0005 is 0.0005 away from the slab's 3.0 and lights it; 3.002 is 0.002 away and does not.
  for (const auto& [hover, colour] : {std::pair{3.0005f, gfx::clLime}, std::pair{3.002f, gfx::clWhite}}) {
    v.HoverSlabLevel = hover;
    c.Clear();
    DrawPlanSlabLabels(c, m, v);
    EXPECT_EQ(c.CallsNamed("TextOut")[0].Brush.Color, colour) << hover;
  }
  // A slab needs N11, a mat slab N13.
  v.N11Checked = false;
  v.N13Checked = true;
  c.Clear();
  DrawPlanSlabLabels(c, m, v);
  EXPECT_TRUE(texts().empty());
  // The same member becomes a mat slab, so the box that hid it a moment ago now shows it. No
  // clearing is needed, as the draw before wrote no text.
  member("S1").Part = kPlanKindMatSlab;
  DrawPlanSlabLabels(c, m, v);
  EXPECT_EQ(texts().size(), 1u);
}

TEST_F(PlanPainting, ACurvedGirderRunsItsArcByTheSignOfTheCornerRadius) {
  const TComplexRec& g3 = member("G3");
  ASSERT_EQ(g3.ShapeCode, 2);
  // Pointers into the model's own points, so that the sign set below reaches the drawing. They
  // stay good because no point is added meanwhile.
  std::vector<TComplexPtRec*> corners;
  for (std::int32_t i = g3.FirstPoint; i < g3.EndPoint; ++i) {
    TComplexPtRec& pt = m.PointsOf(2)[static_cast<std::size_t>(i)];
    // The member's range can also hold points that are not corners; the arc ends are looked for
    // among the corners only.
    if (pt.Corner) corners.push_back(&pt);
  }
  ASSERT_GE(corners.size(), 4u);
  const auto px = [&](const TComplexPtRec* pt) {
    return std::vector<int>{v.Plan().ToPixelX(pt->X), v.Plan().ToPixelY(pt->Y)};
  };
  // The size without its sign, so that both directions are tried whichever one the project stores.
  const float r = std::fabs(corners[0]->ArcRadius);
  ASSERT_GT(r, 0.001f);
  for (const float sign : {1.0f, -1.0f}) {
    corners[0]->ArcRadius = sign * r;
    c.Clear();
    DrawPlanMember(c, m, v, 2, index("G3"));
    const auto arcs = c.CallsNamed("Arc");
    ASSERT_EQ(arcs.size(), 2u);
    // After the four numbers of the bounding box an arc's arguments hold its start point (4 and 5)
    // and its end point (6 and 7). A positive radius starts at corner 0 and ends at corner 1; a
    // negative one swaps them.
    const std::vector<int> from(arcs[0].Args.begin() + 4, arcs[0].Args.begin() + 6);
    const std::vector<int> to(arcs[0].Args.begin() + 6, arcs[0].Args.end());
    EXPECT_EQ(from, px(sign > 0 ? corners[0] : corners[1])) << sign;
    EXPECT_EQ(to, px(sign > 0 ? corners[1] : corners[0])) << sign;
    EXPECT_EQ(c.CallsNamed("LineTo").size(), 2u) << "the two straight ends";
  }
}

// A thickening of 2 by 0.6 m, its four corners given in order round the outline, in blue. Fields
// not set here are zero, so the edges are straight unless a test fills in EdgeOffset.
TMashiconRec Thickening(std::int32_t girder, std::int32_t status) {
  TMashiconRec r{};
  r.MashiStatus = status;
  r.MemberIndex = girder;
  r.DrawColour = 0xFF0000;
  r.PlanPointCount[0] = 4;
  const float xs[] = {1, 3, 3, 1}, ys[] = {-0.3f, -0.3f, 0.3f, 0.3f};
  for (int k = 0; k < 4; ++k) {
    r.PlanX[0][k] = xs[k];
    r.PlanY[0][k] = ys[k];
  }
  return r;
}

TEST_F(PlanPainting, ThickeningsOffTheMemberListAreSkippedAndTheRestDrawn) {
  // Index 99 belongs to no member. It stands between two good entries to show that it is passed
  // over and does not end the loop.
  m.Data.MashiList = {Thickening(index("G1"), 0), Thickening(99, 0), Thickening(index("G2"), 1)};
  v.WorkMashi = Thickening(index("G1"), 0);
  m.SelectedMember = kNoIndex;  // no girder picked: the one being entered is not drawn
  DrawFloorMashi(c, m, v);
  std::vector<gfx::TColor> fills;
  for (const auto& call : c.CallsNamed("Polygon")) fills.push_back(call.Brush.Color);
  // Two triangles each: the stored blue one, the lime one of status 1.
  EXPECT_EQ(fills, (std::vector<gfx::TColor>{0xFF0000, 0xFF0000, gfx::clLime, gfx::clLime}));
  c.Clear();
  // With a girder picked, WorkMashi is drawn too and adds its two triangles: 4 + 2 = 6.
  m.SelectedMember = index("G1");
  DrawFloorMashi(c, m, v);
  EXPECT_EQ(c.CallsNamed("Polygon").size(), 6u);
}

TEST_F(PlanPainting, AnArcThickeningIsOutlinedTwoPixelsWideWithItsLabelDot) {
  // Outer arc from (5, 0) to (0, 5) round the origin, radius 5; inner back
  // from (0, 4.6) to (4.6, 0), radius -4.6.
  TMashiconRec r = Thickening(index("G3"), 0);
  r.MemberCode = 2;
  // Corner k's radius belongs to the edge from k to k + 1. Edges 0 and 2 are curved and the two
  // ends, with 0, are straight, which makes the two arcs expected below.
  const float xs[] = {5, 0, 0, 4.6f}, ys[] = {0, 5, 4.6f, 0}, radii[] = {5, 0, -4.6f, 0};
  for (int k = 0; k < 4; ++k) {
    r.PlanX[0][k] = xs[k];
    r.PlanY[0][k] = ys[k];
    r.EdgeOffset[0][k] = radii[k];
  }
  v.DrawMashi = r;
  // A known width to begin with, so that the last check can tell that the 2 pixels used for the
  // outline were put back.
  c.Pen.Width = 1;
  DrawMashiOnPlan(c, m, v);
  const auto arcs = c.CallsNamed("Arc");
  ASSERT_EQ(arcs.size(), 2u);
  EXPECT_EQ(arcs[0].Pen.Width, 2);
  EXPECT_EQ(arcs[0].Pen.Color, 0xFF0000);
  ASSERT_EQ(c.CallsNamed("Pie").size(), 1u);
  // The label on the mean radius 4.8 half way along the outer arc (45 degrees).
  const int lx = v.Plan().ToPixelX(4.8f * std::cos(0.785398f)), ly = v.Plan().ToPixelY(4.8f * std::sin(0.785398f));
  // The dot's box begins 2 pixels before its centre. One pixel of tolerance covers rounding: 4.8
  // times the cosine of 45 degrees is about 3.394 m, which need not fall on a whole pixel.
  EXPECT_NEAR(c.CallsNamed("Pie")[0].Args[0], lx - 2, 1);
  EXPECT_NEAR(c.CallsNamed("Pie")[0].Args[1], ly - 2, 1);
  EXPECT_EQ(c.Pen.Width, 1);
}

TEST_F(PlanPainting, SameLineHighlightsOnlyTheHoveredLineDottedWhenGrey) {
  const auto& segs = m.SegmentsOf(2);
  ASSERT_FALSE(segs.empty());
  m.HoverAux = segs[0].Row;
  std::size_t same = 0;
  // The expected count is taken from the model: segments of the hovered row, and of these only
  // kinds 0 and 2.
  for (const auto& s : segs) same += s.Row == m.HoverAux && (s.Kind == 0 || s.Kind == 2);
  for (const auto& [colour, style] : {std::pair{gfx::clRed, gfx::psSolid}, std::pair{kRefLineColour, gfx::psDot}}) {
    c.Clear();
    DrawSameLine(c, m, v, colour);
    std::size_t drawn = 0;
    for (const auto& call : c.Calls) {
      if (call.Name != "LineTo" && call.Name != "Arc") continue;
      ++drawn;
      EXPECT_EQ(call.Pen.Color, colour);
      EXPECT_EQ(call.Pen.Style, style);
    }
    EXPECT_EQ(drawn, same);
  }
  // Some segments must stay out, or the equal counts above would not show that the row is
  // respected.
  EXPECT_LT(same, segs.size());
}

TEST_F(PlanPainting, NodeDotsAreRedOrInTheSelectionColoursWhileHoverShown) {
  auto& nodes = m.NodesOf(2);
  // Node 1 is selected and node 0 is not. The status changes the colour only while HoverShown is
  // set; without it both are red.
  nodes[1].Status = 1;
  struct Case {
    bool hover;
    std::int32_t node;
    gfx::TColor colour;
  };
  for (const Case& k : {Case{false, 0, gfx::clRed}, Case{false, 1, gfx::clRed}, Case{true, 0, gfx::clBlue},
                        Case{true, 1, gfx::clYellow}}) {
    v.HoverShown = k.hover;
    c.Clear();
    DrawPlanPoint(c, m, v, k.node);
    ASSERT_EQ(c.CallsNamed("Pie").size(), 1u);
    EXPECT_EQ(c.CallsNamed("Pie")[0].Brush.Color, k.colour) << k.hover << k.node;
  }
  v.HoverShown = false;
  c.Clear();
  DrawAllPlanPoints(c, m, v);
  EXPECT_EQ(c.CallsNamed("Pie").size(), nodes.size());
  // Dots follow the order of the nodes, so the second one is node 1. It is yellow although
  // HoverShown was off at the call, and the flag must be off again afterwards.
  EXPECT_EQ(c.CallsNamed("Pie")[1].Brush.Color, gfx::clYellow);
  EXPECT_FALSE(v.HoverShown);
}

TEST_F(PlanPainting, GridLinesCrossTheWholeBoxAndInvalidateTheRulers) {
  // The counter may already have moved while the project was opened, so only the difference is
  // tested.
  const int before = p.host.repaints;
  DrawPlanGrid(c, m, v);
  EXPECT_EQ(p.host.repaints, before + 1);
  const auto lines = c.CallsNamed("LineTo");
  // Grid lines come first, those of GridXList before those of GridYList, and reference lines may
  // follow, so the count is a lower bound. The index GridXList.size() therefore picks the first
  // horizontal line.
  ASSERT_GE(lines.size(), m.GridXList.size() + m.GridYList.size());
  EXPECT_EQ(lines[0].Args[1], 600);
  EXPECT_EQ(lines[0].Pen.Color, gfx::clBlue);
  EXPECT_EQ(lines[0].Pen.Style, gfx::psDot);
  EXPECT_EQ(lines[m.GridXList.size()].Args[0], 800);
  EXPECT_EQ(lines.back().Pen.Color, kRefLineColour);
  m.EditMode = kComplexModeFrame;
  v.EditStage = 10;
  c.Clear();
  DrawPlanGrid(c, m, v);
  EXPECT_EQ(c.CallsNamed("LineTo")[0].Pen.Color, gfx::clSilver);
}

TEST_F(PlanPainting, EachModeAddsItsExtras) {
  // Each callback appends its word, so the string shows the order as well as the presence: the
  // zoom must be worked out before the start mark is drawn.
  std::string drawn;
  v.DrawAttachPreview = [&](gfx::TCanvas&) { drawn += "attach "; };
  v.DrawFrameStartMark = [&](gfx::TCanvas&) { drawn += "start "; };
  v.DrawVeSelection = [&](gfx::TCanvas&) { drawn += "ve "; };
  v.CalcAutoZoom = [&] { drawn += "zoom "; };
  struct Case {
    std::int32_t mode, stage;
    bool box2, box9;
    std::int32_t row, btnTag;
    const char* want;
  };
  // The labels of modes 2 and 3: ElevationFixtures.ThePlanShowsTheLabelsInModesTwoAndThree.
  const Case cases[] = {
      {kComplexModeAttached, 1, false, false, -1, 0, "attach "},
      {kComplexModeAttached, 2, false, false, -1, 0, "attach "},
      {kComplexModeAttached, 3, false, false, -1, 0, ""},
      {kComplexModeVe, 0, false, false, -1, 1, "ve "},
      {kComplexModeVe, 0, false, false, -1, 0, ""},
      {kComplexModeFrame, 10, true, false, 0, 0, "zoom start "},
      {kComplexModeFrame, 10, false, false, 0, 0, "start "},
      {kComplexModeFrame, 10, true, true, 0, 0, ""},  // free openings: the nodes instead
      {kComplexModeFrame, 10, true, false, -1, 0, ""},
  };
  // One frame, current as number 0, so that list row 0 in the cases below refers to a frame that
  // exists.
  TFrameRec frame;
  m.Frames.FrameList = {frame};
  m.Frames.CurFrame = 0;
  for (const Case& k : cases) {
    m.EditMode = k.mode;
    v.EditStage = k.stage;
    v.CheckBox2Checked = k.box2;
    v.CheckBox9Checked = k.box9;
    v.ListBox1Index = k.row;
    v.BitBtn5msTag = k.btnTag;
    drawn.clear();
    c.Clear();
    DrawPlanView(c, m, v);
    EXPECT_EQ(drawn, k.want) << "mode " << k.mode << " stage " << k.stage;
    if (k.box9) {
      // Equal, not merely at least: no member carries a mark here, so every dot is a node's.
      EXPECT_EQ(c.CallsNamed("Pie").size(), m.NodesOf(2).size());
    }
  }
}

std::string ScreenshotPath(const std::string& name) {
  const char* dir = std::getenv("VORN_SCREENSHOT_DIR");
  // An unset and an empty variable both lead to the current folder. The pointer is tested before
  // it is read, as getenv returns null for an unset name.
  const std::string folder = dir && *dir ? std::string(dir) : std::filesystem::current_path().string();
  return folder + "/" + name;
}

TEST_F(PlanPainting, PicturesOfTheFloorInModesZeroOneAndTwoWithBothRulers) {
  constexpr int W = 760, H = 480, R = 20;
  Floor(2);
  // Floor has scaled the plan for 800 x 600; this fits the same extent to the size of the picture.
  // Without it the drawing would not match the bitmap.
  CalcPlanScale(v, W, H);
  v.N4Checked = v.N5Checked = v.N11Checked = true;
  struct Case {
    std::int32_t mode;
    const char* picked;
    const char* file;
  };
  for (const Case& k : {Case{kComplexModeNone, "C1", "composite_plan_mode0.png"},
                        Case{kComplexModeMashi, "G1", "composite_plan_mode1.png"},
                        Case{kComplexModeOpening, "W1", "composite_plan_mode2.png"}}) {
    m.EditMode = k.mode;
    // Marks from the picture before would otherwise remain and show a second picked member.
    for (auto& r : m.MembersOf(2)) r.ColourMark = 0;
    member(k.picked).ColourMark = kMarkPicked;
    member("G2").ColourMark = kMarkGrouped;
    m.SimilarList = {{21, index("G2")}, {300, index("W2")}};
    gfx::TBitmap box(W, H), xr(W, R), yr(R, H);
    box.Canvas().Brush.Color = kComplexBackColour;
    box.Canvas().FillRect(gfx::Rect(0, 0, W, H));
    DrawPlanView(box.Canvas(), m, v);
    // Run before the mode is checked, because a queued refusal takes effect only here, by setting
    // the mode back to 0.
    ShowPaintMessages(m, v);
    DrawPlanRulers(xr.Canvas(), yr.Canvas(), m, v);
    // Puts the three bitmaps into one of 780 x 500: the plan shifted by 20 both ways, one ruler
    // down the left and the other along the top. The 20 x 20 corner between the rulers is left as
    // it is.
    gfx::TBitmap whole(W + R, H + R);
    for (int y = 0; y < H; ++y) {
      for (int x = 0; x < W; ++x) whole.Canvas().SetPixel(x + R, y + R, box.Pixel(x, y));
      for (int x = 0; x < R; ++x) whole.Canvas().SetPixel(x, y + R, yr.Pixel(x, y));
    }
    for (int y = 0; y < R; ++y)
      for (int x = 0; x < W; ++x) whole.Canvas().SetPixel(x + R, y, xr.Pixel(x, y));
    ASSERT_TRUE(whole.SaveToPng(ScreenshotPath(k.file)));
    EXPECT_EQ(m.EditMode, k.mode) << "the fixture has targets in every mode";
    // The representative member's dot is yellow.
    const gfx::TPoint dot = centre(k.picked);
    EXPECT_EQ(box.Pixel(dot.X, dot.Y), gfx::clYellow) << k.file;
  }
}

}  // namespace
}  // namespace vorn::test
