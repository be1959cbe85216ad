// The plan window as a user switches tools within a part (girders, walls,
// slabs), picks a run between switches and chooses region lines: the
// repaints after a switch are given the outlines of the last full repaint
// (no outline reads the tool, the selection, the marks or the regions),
// but for the first after a pick, whose repaint drew only the marks, and
// the window shows after every step what it shows with every repaint
// computed whole, with the same floor and program-wide values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fsz_repaint_script.h"
#include "plan/editor/plan_element_drawing.h"

namespace vorn::test {
namespace {

class FszToolRepaintTest : public FszRepaintScriptTest {
 protected:
  std::vector<TRepaintStep> Run(bool kept, const Globals& start) {
    return RunScript(kept, start, [&](TFsz& w, const TTake& take) {
      TFszModel& m = w.Model();
      // Girders: the name tool, the beam-top tool (girders with a level
      // drawn otherwise), the name tool again.
      m.GBW[0][1].TopLevelSt = -0.1f;
      driver.ChooseItem(w.cbPart, 1);
      driver.Click(w.bbItem1);
      take("girder names");
      driver.Click(w.bbItem3);
      take("girder levels");
      driver.Click(w.bbItem1);
      take("girder names again");
      // A run picked, then other tools: the selection reset with the first.
      const int gx = (NodeX(m, 4) + NodeX(m, 5)) / 2, gy = NodeY(m, 4);
      ClickAt(w, gx, gy);
      take("run picked");
      driver.Click(w.bbItem2);
      take("girder faces after a pick");
      driver.Click(w.bbItem3);
      take("girder levels again");
      // Walls: the name tool, the opening tool (labels of the openings), the
      // name tool again.
      driver.ChooseItem(w.cbPart, 2);
      driver.Click(w.bbItem1);
      take("wall names");
      driver.Click(w.bbItem4);
      take("wall openings");
      driver.Click(w.bbItem1);
      take("wall names again");
      // Slabs: the name tool, the region-line tool with a line chosen, the
      // outer-end tool, the name tool again.
      driver.ChooseItem(w.cbPart, 4);
      driver.Click(w.bbItem1);
      take("slab names");
      driver.Click(w.bbItem6);
      take("slab region lines");
      ClickAt(w, (NodeX(m, 5) + NodeX(m, 6)) / 2, gy);
      take("region line chosen");
      driver.Click(w.bbItem7);
      take("slab outer ends");
      driver.Click(w.bbItem1);
      take("slab names again");
    });
  }
};

TEST_F(FszToolRepaintTest, SwitchingToolsIsGivenTheOutlinesAndShowsWhatAFullRepaintShows) {
  const Globals start = Globals::Take();
  const std::vector<TRepaintStep> kept = Run(true, start);
  const std::vector<TRepaintStep> whole = Run(false, start);
  ExpectSameAsWhole(kept, whole);
  if (HasFatalFailure()) return;
  // A switch of the tool within the part that repainted the box was given
  // the outlines back.
  auto given = [&](const std::string& name) {
    const std::size_t i = RepaintedStep(kept, name);
    return kept[i].GivenBack - kept[i - 1].GivenBack;
  };
  for (const char* name : {"girder levels", "girder names again", "girder levels again", "wall openings",
                           "wall names again", "slab region lines", "slab outer ends", "slab names again"}) {
    EXPECT_GE(given(name), 1) << name;
  }
  // The pick drew only the marks it set, so the switch right after it is
  // computed whole (and keeps its outlines for the switches after it).
  const std::size_t picked = RepaintedStep(kept, "run picked");
  EXPECT_EQ(kept[picked].Damage - kept[picked - 1].Damage, 1);
}

}  // namespace
}  // namespace vorn::test
