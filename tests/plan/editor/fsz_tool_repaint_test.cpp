// The plan window as a user switches tools within a part (girders, walls,
// slabs), picks a run between switches and chooses region lines: the
// repaints after a switch are given the outlines of the last full repaint
// (no outline reads the tool, the selection, the marks or the regions), and
// the window shows after every step what it shows with every repaint
// computed whole, with the same floor and program-wide values.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "fsz_window_fixture.h"
#include "outline_state.h"
#include "plan/editor/plan_element_drawing.h"
#include "plan/editor/plan_paint_memo.h"
#include "plan/model/outline_replay.h"
#include "platform/gfx/canvas.h"

namespace vorn::test {
namespace {

// What the window showed and held after one step of the script.
struct Step {
  std::string Name;
  std::vector<unsigned char> Pixels;
  std::size_t Floor = 0;  // of the floor's plain bytes up to the openings
  std::string Globals;
  std::int64_t Painted = 0;  // repaints so far
  std::int64_t GivenBack = 0;  // repaints so far given the outlines back
};

class FszToolRepaintTest : public FszWindowTest {
 protected:
  static int NodeX(const TFszModel& m, int k) { return m.Column[k].ScreenX + m.Column[k].PixelDX; }
  static int NodeY(const TFszModel& m, int k) { return m.Column[k].ScreenY + m.Column[k].PixelDY; }

  void ClickAt(TFsz& w, int x, int y) {
    driver.MouseMove(w.pbFszH, x, y);
    driver.MouseDown(w.pbFszH, x, y, ui::mbLeft);
    driver.MouseUp(w.pbFszH, x, y, ui::mbLeft);
  }

  // The script, on a fresh copy of the floors, from the same program-wide
  // values; every repaint computed whole when `kept` is false.
  std::vector<Step> Run(bool kept, const Globals& start) {
    Floors(4, 3);
    start.Give();
    std::vector<Step> steps;
    TPlanPaintMemo::Enabled = TOutlineTape::Enabled = kept;
    Show([&](TFsz& w) {
      TFszModel& m = w.Model();
      std::int64_t painted = 0;
      const std::int64_t givenFrom = TOutlineTape::PaintsGivenBack;
      const auto paint = w.pbFszH.OnPaint;
      w.pbFszH.OnPaint = [&painted, paint](ui::TObject* s) {
        ++painted;
        paint(s);
      };
      auto take = [&](const std::string& name) {
        driver.ProcessEvents();
        Step s;
        s.Name = name;
        platform::gfx::TCanvasPixels p;
        if (w.pbFszH.Canvas().ReadPixels(p)) s.Pixels = p.Bytes;
        const auto* from = reinterpret_cast<const char*>(&m.GridXCount);
        s.Floor = std::hash<std::string_view>{}(
            std::string_view(from, static_cast<std::size_t>(reinterpret_cast<const char*>(&m.FixAllList) - from)));
        s.Globals = Globals::Take().Bytes();
        s.Painted = painted;
        s.GivenBack = TOutlineTape::PaintsGivenBack - givenFrom;
        steps.push_back(std::move(s));
      };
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
    TPlanPaintMemo::Enabled = TOutlineTape::Enabled = true;
    return steps;
  }
};

TEST_F(FszToolRepaintTest, SwitchingToolsIsGivenTheOutlinesAndShowsWhatAFullRepaintShows) {
  const Globals start = Globals::Take();
  const std::vector<Step> kept = Run(true, start);
  const std::vector<Step> whole = Run(false, start);
  ASSERT_EQ(kept.size(), whole.size());
  for (std::size_t i = 0; i < kept.size(); ++i) {
    SCOPED_TRACE(kept[i].Name);
    ASSERT_FALSE(kept[i].Pixels.empty());
    ASSERT_TRUE(kept[i].Pixels == whole[i].Pixels);
    ASSERT_EQ(kept[i].Floor, whole[i].Floor);
    ASSERT_TRUE(kept[i].Globals == whole[i].Globals);
    EXPECT_EQ(whole[i].GivenBack, 0);
  }
  // A switch of the tool within the part that repainted the box was given
  // the outlines back.
  auto given = [&](const std::string& name) {
    for (std::size_t i = 1; i < kept.size(); ++i) {
      if (kept[i].Name != name) continue;
      EXPECT_GT(kept[i].Painted, kept[i - 1].Painted) << name << ": no repaint";
      return kept[i].GivenBack - kept[i - 1].GivenBack;
    }
    ADD_FAILURE() << name;
    return std::int64_t{0};
  };
  for (const char* name : {"girder levels", "girder names again", "girder faces after a pick", "girder levels again",
                           "wall openings", "wall names again", "slab region lines", "slab outer ends",
                           "slab names again"}) {
    EXPECT_GE(given(name), 1) << name;
  }
}

}  // namespace
}  // namespace vorn::test
