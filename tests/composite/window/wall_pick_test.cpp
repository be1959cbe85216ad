// The wall under the cursor on the elevation, the plan point along it, and
// the previews of a catalogue opening and of a free opening.

#include <gtest/gtest.h>

#include "composite/window/section_parts.h"
#include "composite/window/edit/wall_pick.h"
#include "platform/gfx/recording_canvas.h"

namespace vorn::test {
namespace {

namespace gfx = platform::gfx;

class WallPick : public ::testing::Test {
 protected:
  WallPick() {
    m.FloorCount = 2;
    m.CurFloor = 1;
    m.Resize();
    m.StoryHeight = {0, 0, 3.0f};
    m.Host = nullptr;
    // One wall W1 on each floor, 1 ... 9 m along the section; its plan
    // member runs from (10, 20) to (18, 20).
    for (std::int32_t f = 1; f <= 2; ++f) {
      const float base = (f - 1) * 3.0f;
      AddSectionBox(m, f, kSectionWall, 1, base, 9, base + 3, kMarkWorkedOn, "W1");
      AddPlanMember(m, f, "C9", 1);  // another member first
      AddPlanMember(m, f, "W1", 5);
    }
    // One pixel a centimetre: x = 100 + 10 px per 0.1 m.
    v.SectionPixPerMm = 0.1f;
    v.SectionOriginX = 100;
    v.SectionOriginY = 700;
    m.StepFactor = 10;
  }
  TSectionPartRec& part(std::int32_t floor) { return m.SectionMembers[static_cast<std::size_t>(floor)][0]; }
  TComplexModel m;
  TComplexViewState v;
  gfx::TRecordingCanvas section, plan;
};

TEST_F(WallPick, AllFloorsPicksAWallOnAnotherFloorAndKeepsThePlanSelection) {
  m.EditMode = kComplexModeSlit;
  v.RadioGroup1Index = 1;  // 全階入力
  m.SelectedMember = 1;    // W1 of floor 1, picked on the plan
  m.MembersOf(1)[1].ColourMark = kMarkPicked;
  m.MembersOf(1)[1].GroupMarker = kGroupMarker;
  PickElevationWall(&section, &plan, m, v, 4.0f, 4.5f);
  EXPECT_EQ(m.ViewFloor, 2);
  EXPECT_EQ(v.SectionPartIndex, 0);
  EXPECT_EQ(part(2).Colour, kMarkPicked);
  EXPECT_EQ(part(1).Colour, kMarkWorkedOn);
  EXPECT_EQ(m.SelectedMember, 1) << "W1's index on floor 2";
  EXPECT_EQ(m.MembersOf(1)[1].ColourMark, kMarkGrouped) << "the grouped wall of floor 1 stays in the group";
  EXPECT_EQ(m.MembersOf(2)[1].ColourMark, 0) << "no plan mark on another floor";
  // The box of the part: X of point 0, Y of point 2, X of point 2, Y of point 0.
  EXPECT_EQ(v.WallBoxX1, 1.0f);
  EXPECT_EQ(v.WallBoxY1, 3.0f);
  EXPECT_EQ(v.WallBoxX2, 9.0f);
  EXPECT_EQ(v.WallBoxY2, 6.0f);
  // Moving within the same part redraws nothing.
  section.Clear();
  plan.Clear();
  PickElevationWall(&section, &plan, m, v, 5.0f, 4.0f);
  EXPECT_TRUE(section.Calls.empty());
  EXPECT_TRUE(plan.Calls.empty());
  // Back to floor 1: floor 2's part is plain again and redrawn.
  PickElevationWall(&section, &plan, m, v, 5.0f, 1.0f);
  EXPECT_EQ(part(2).Colour, kMarkWorkedOn);
  EXPECT_EQ(part(1).Colour, kMarkPicked);
  EXPECT_EQ(m.MembersOf(1)[1].ColourMark, kMarkPicked) << "on the current floor the plan member is picked";
  EXPECT_FALSE(section.CallsNamed("Polyline").empty());
}

TEST_F(WallPick, SingleWallsInModeTwoAreFoundButNotHighlighted) {
  m.EditMode = kComplexModeOpening;
  v.RadioGroup1Index = 0;
  PickElevationWall(&section, &plan, m, v, 4.0f, 1.0f);
  EXPECT_EQ(m.ViewFloor, 1);
  EXPECT_EQ(part(1).Colour, kMarkWorkedOn);
  EXPECT_TRUE(section.Calls.empty());
}

TEST_F(WallPick, APlanPointAlongTheCurrentStraightWall) {
  m.ViewFloor = 1;
  v.SectionPartIndex = 0;
  GeomPoint p{};
  ASSERT_TRUE(WallPosToPlan(m, v, 2.5f, p));
  EXPECT_FLOAT_EQ(p.x, 12.5f);
  EXPECT_FLOAT_EQ(p.y, 19.9f);
}

TEST_F(WallPick, TheCatalogueOpeningPreviewErasesTheLastOneUnlessTheViewWasRepainted) {
  m.EditMode = kComplexModeOpening;
  m.Data.FixSizeList = {BuiltSize("AW1", "1", "0.9", "2.1"), BuiltSize("AW1", "1", "9999", "2.1")};
  m.ChosenOpening = 0;
  v.ListBox1Tag = 1;  // after a repaint: draw only
  DrawFixtureV(section, nullptr, m, v, 100 + 234, 700 - 150);
  EXPECT_FLOAT_EQ(v.ViewCursorX, 2.3f);  // 2.34 m at "100mm"
  EXPECT_EQ(section.CallsNamed("LineTo").size(), 4u);
  EXPECT_EQ(section.CallsNamed("LineTo")[0].Pen.Mode, gfx::pmNot);
  EXPECT_EQ(v.ListBox1Tag, 0);
  EXPECT_EQ(v.PreviewPosX, 2.3f);
  section.Clear();
  DrawFixtureV(section, nullptr, m, v, 100 + 300, 700 - 150);
  EXPECT_EQ(section.CallsNamed("LineTo").size(), 8u) << "the old one away, the new one drawn";
  EXPECT_EQ(section.Pen.Mode, gfx::pmCopy);
  // A width of 9999 spans the picked wall: half of 1 ... 9 m each side.
  m.ChosenOpening = 1;
  section.Clear();
  DrawFixtureV(section, nullptr, m, v, 100 + 500, 700 - 150);
  EXPECT_EQ(m.Data.FixSizeList[1].MinX, -4.0f);
  EXPECT_EQ(m.Data.FixSizeList[1].MaxX, 4.0f);
  EXPECT_EQ(m.Data.FixSizeList[1].OutlineX[2], 4.0f);
}

TEST_F(WallPick, ThePreviewRefusesWithoutAScaleOrARow) {
  struct Messages : TComplexHost {
    bool AskYesNo(const std::string&) override { return false; }
    void ShowMessage(const std::string& t) override { texts.push_back(t); }
    void ShowStatus(const std::string&) override {}
    void Repaint(TComplexView) override {}
    std::vector<std::string> texts;
  } host;
  m.Host = &host;
  m.ChosenOpening = 5;
  DrawFixtureV(section, nullptr, m, v, 300, 500);
  m.StepFactor = 0;
  DrawFixtureV(section, nullptr, m, v, 300, 500);
  ElevationPixelToPos(section, m, v, 300, 500);
  EXPECT_EQ(host.texts, (std::vector<std::string>{"DrawFixtureV/fxobj", "pixpermmv異常", "pixpermmv異常"}));
  EXPECT_TRUE(section.CallsNamed("LineTo").empty());
}

TEST_F(WallPick, AFreeOpeningSpansFromTheWallCornerToTheCursor) {
  m.EditMode = kComplexModeOpening;
  m.Data.FixSizeList.resize(3);
  v.ListBox1Tag = 1;
  // Corner (1, 0); cursor at (2.8, 2.1).
  ElevationPixelToPos(section, m, v, 100 + 280, 700 - 210);
  EXPECT_EQ(v.Edit4Text, "1.80*2.10");
  const TFixSizeRec& f = m.OpeningTemplate;
  EXPECT_EQ(f.SizeName.str(), "Fx3");
  EXPECT_FLOAT_EQ(f.HalfWidth, 1.9f);
  EXPECT_FLOAT_EQ(f.HalfHeight, 1.05f);
  EXPECT_FLOAT_EQ(f.MaxX, 0.9f);
  EXPECT_EQ(section.CallsNamed("LineTo").size(), 4u);
  // A typed width keeps its size.
  m.FreeOpeningW = 0.6f;
  ElevationPixelToPos(section, m, v, 100 + 280, 700 - 210);
  EXPECT_EQ(v.Edit4Text, "0.60*2.10");
}

}  // namespace
}  // namespace vorn::test
