// The node hover on a floor whose unused node slots hold zeros, as every
// floor does after a load: the "no node" slot 9999 is no point of the floor.
#include <gtest/gtest.h>

#include <string>

#include "plan/editor/plan_editor_state.h"
#include "plan/editor/plan_hover.h"
#include "plan_fixture.h"

namespace vorn::test {
namespace {

// A found word left standing while no point is selected ("no node", 9999):
// the hover away from every point highlights nothing and opens no box.
// With slot 9999 taken for a point, it was marked and its box opened at
// the plan's corner, headed "#9999".
TEST(NodeHover, AFoundWordLeftStandingHighlightsNoSlotBeyondTheFloorsPoints) {
  PlanFixture f;
  f.GridFloor(3, 3, 3.0f);
  TFszModel& m = f.m();
  ASSERT_LT(m.ColumnCount, 9999);
  ASSERT_EQ(m.Column[9999].PointState, 0);
  TPlanEditorState st;
  st.HoverFound = 1;
  st.HoverDrawn = 0;
  m.SelNode = 9999;
  bool panel = false;
  TPlanHoverLink link;
  link.PlacePanel = [&](int, int) { panel = true; };
  int x = 5000, y = 5000;  // far from every point
  HoverNode(m, st, link, x, y);
  EXPECT_FALSE(panel);
  EXPECT_EQ(m.Column[9999].Status, 0);
  EXPECT_EQ(m.TipText.find("#9999"), std::string::npos) << m.TipText;
  EXPECT_EQ(st.HoverDrawn, 0);
}

}  // namespace
}  // namespace vorn::test
