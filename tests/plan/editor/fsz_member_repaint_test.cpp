// The plan window as a user selects nodes and member runs with the mouse and
// enters their names, faces and levels: the repaints that follow draw only the
// damage, and the window shows after every step what it shows with every
// repaint computed whole, with the same floor and program-wide values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fsz_repaint_script.h"
#include "plan/editor/plan_element_drawing.h"

namespace vorn::test {
namespace {

class FszMemberRepaintTest : public FszRepaintScriptTest {
 protected:
  std::vector<TRepaintStep> Run(bool kept, const Globals& start) {
    return RunScript(kept, start, [&](TFsz& w, const TTake& take) {
      TFszModel& m = w.Model();
      // Nodes, the name tool: a node picked, then named.
      driver.ChooseItem(w.cbPart, 0);
      driver.Click(w.bbItem1);
      take("node names");
      ClickAt(w, NodeX(m, 5), NodeY(m, 5));
      EXPECT_EQ(m.Column[5].Status, kMarkPicked);
      take("node picked");
      Enter(w.cbxFCName, "F2");
      EXPECT_EQ(m.Column[5].Name.str(), "F2");
      take("node named");
      ClickAt(w, NodeX(m, 6), NodeY(m, 6));
      take("next node picked");
      Enter(w.cbxFCName, "F1");
      take("next node named");
      // Girders, the name tool: a run picked, then named.
      driver.ChooseItem(w.cbPart, 1);
      driver.Click(w.bbItem1);
      take("girder names");
      const int gx = (NodeX(m, 4) + NodeX(m, 5)) / 2, gy = NodeY(m, 4);
      ClickAt(w, gx, gy);
      EXPECT_EQ(m.GBW[1][0].Status, kMarkPicked);
      take("run picked");
      Enter(w.cbxGName, "G2");
      EXPECT_EQ(m.GBW[1][0].Name.str(), "G2");
      EXPECT_EQ(m.GBW[1][0].Status, 0);
      take("run named");
      // The next run: the panel stays where it is.
      const int hx = (NodeX(m, 5) + NodeX(m, 6)) / 2;
      ClickAt(w, hx, gy);
      EXPECT_EQ(m.GBW[1][1].Status, kMarkPicked);
      take("next run picked");
      Enter(w.cbxGName, "G1");
      take("next run named");
      // The face tool: a run picked, its face entered.
      driver.Click(w.bbItem2);
      take("girder faces");
      ClickAt(w, gx, gy);
      take("run picked for its face");
      driver.PressKey(w.cbxGRefFace, ui::VK_RETURN);
      take("face entered");
      ClickAt(w, hx, gy);
      take("next run picked for its face");
      driver.PressKey(w.cbxGRefFace, ui::VK_RETURN);
      take("next face entered");
      // The level tool: a run picked, its beam tops entered (shown otherwise).
      driver.Click(w.bbItem3);
      take("girder levels");
      driver.MouseMove(w.pbFszH, gx, gy - 40);
      ClickAt(w, gx, gy);
      take("run picked for its levels");
      Enter(w.cbxSLSt, "-0.1");
      driver.PressKey(w.cbxSLEd, ui::VK_RETURN);
      EXPECT_FLOAT_EQ(m.GBW[1][0].TopLevelSt, -0.1f);
      take("levels entered");
      // Walls, the name tool.
      driver.ChooseItem(w.cbPart, 2);
      driver.Click(w.bbItem1);
      take("wall names");
      const int n0 = m.GBW[3][0].StColumn, n1 = DecodeNode(m.GBW[3][0].EdColumn);
      const int wx = NodeX(m, n0), wy = (NodeY(m, n0) + NodeY(m, n1)) / 2;
      ClickAt(w, wx, wy);
      EXPECT_EQ(m.GBW[3][0].WStatus, kMarkPicked);
      take("wall picked");
      Enter(w.cbxWName, "W2");
      EXPECT_EQ(m.GBW[3][0].WName.str(), "W2");
      take("wall named");
    });
  }
};

TEST_F(FszMemberRepaintTest, PickingAndEnteringNodesAndMembersRepaintsOnlyTheDamageAndShowsWhatAFullRepaintShows) {
  const Globals start = Globals::Take();
  const std::vector<TRepaintStep> kept = Run(true, start);
  const std::vector<TRepaintStep> whole = Run(false, start);
  ExpectSameAsWhole(kept, whole);
  if (HasFatalFailure()) return;
  // A pick or an entry that repainted the box, with its size and the tool
  // as they were, drew only the damage: the fields it changed besides the
  // node and member records are fields the drawing does not read, or
  // carries. (A first pick opens the panel, which narrows the box.)
  auto damaged = [&](const std::string& name) {
    const std::size_t i = RepaintedStep(kept, name);
    return kept[i].Damage - kept[i - 1].Damage;
  };
  for (const char* name : {"node named", "next node named", "run named", "next run picked", "next run named",
                           "run picked for its face", "face entered", "next run picked for its face",
                           "next face entered", "run picked for its levels", "levels entered", "wall named"}) {
    EXPECT_GE(damaged(name), 1) << name;
  }
}

}  // namespace
}  // namespace vorn::test
