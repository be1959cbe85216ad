// The plan window as a user adds lines and nodes with the mouse and the
// keyboard: a line dragged from node to node across other lines (new nodes
// where it crosses them, the crossed lines split), a line that crosses none,
// a node entered on a picked member segment. The repaints that follow draw
// only the damage, and the window shows after every step what it shows with
// every repaint computed whole, with the same floor and program-wide values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fsz_repaint_script.h"

namespace vorn::test {
namespace {

class FszStructureRepaintTest : public FszRepaintScriptTest {
 protected:
  std::vector<TRepaintStep> Run(bool kept, const Globals& start) {
    return RunScript(kept, start, [&](TFsz& w, const TTake& take) {
      TFszModel& m = w.Model();
      // Girders named along the middle line, so that its runs are drawn
      // and meet the lines added.
      for (std::int32_t s = 0; s < m.GBWMemberNum[1]; ++s) m.GBW[1][s].Name = "G1";
      w.pbFszH.Invalidate();
      take("start");
      // The straight line tool: a line from the middle of the left edge to
      // the top right corner crosses two lines between nodes.
      driver.Click(w.bbStLineAdd);
      take("line tool");
      Drag(w, 4, 3);
      take("line across two lines");
      // A line across one cell's corners meets none.
      Drag(w, 5, 10);
      take("line across a cell");
      // A node at 1.5 m along a picked segment of the middle line.
      driver.Click(w.bbXingOnLine);
      take("node tool");
      ClickAt(w, (NodeX(m, 4) + NodeX(m, 5)) / 2, NodeY(m, 4));
      take("segment picked");
      Enter(w.cbxXingAddOnLine, "1.5");
      take("node on the segment");
    });
  }
};

TEST_F(FszStructureRepaintTest, AddingLinesAndNodesRepaintsOnlyTheDamageAndShowsWhatAFullRepaintShows) {
  const Globals start = Globals::Take();
  const std::vector<TRepaintStep> kept = Run(true, start);
  const std::vector<TRepaintStep> whole = Run(false, start);
  ExpectSameAsWhole(kept, whole);
  if (HasFatalFailure()) return;
  // Each repainted the box; the edits were made: nodes and lines added.
  const std::size_t across = RepaintedStep(kept, "line across two lines");
  const std::size_t cell = RepaintedStep(kept, "line across a cell");
  const std::size_t node = RepaintedStep(kept, "node on the segment");
  EXPECT_EQ(kept[across].Nodes, kept[across - 1].Nodes + 2);
  EXPECT_EQ(kept[across].Rows, kept[across - 1].Rows + 1);
  EXPECT_EQ(kept[cell].Nodes, kept[cell - 1].Nodes);
  EXPECT_EQ(kept[cell].Rows, kept[cell - 1].Rows + 1);
  EXPECT_EQ(kept[node].Nodes, kept[node - 1].Nodes + 1);
  // Each, with the box's size and the tool as they were, drew only the damage.
  for (std::size_t i : {across, cell, node}) {
    SCOPED_TRACE(kept[i].Name);
    EXPECT_GE(kept[i].Damage - kept[i - 1].Damage, 1);
  }
}

}  // namespace
}  // namespace vorn::test
