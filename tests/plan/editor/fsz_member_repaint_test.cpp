// The plan window as a user selects nodes and member runs with the mouse and
// enters their names, faces and levels: the repaints that follow draw only the
// damage, and the window shows after every step what it shows with every
// repaint computed whole, with the same floor and program-wide values.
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
#include "platform/gfx/canvas.h"

namespace vorn::test {
namespace {

// What the window showed and held after one step of the script.
struct Step {
  std::string Name;
  std::vector<unsigned char> Pixels;
  std::size_t Floor = 0;  // of the floor's plain bytes up to the openings
  std::string Globals;
  std::int64_t Damage = 0;  // repaints so far that drew only the damage
  std::int64_t Painted = 0;  // repaints so far
};

class FszMemberRepaintTest : public FszWindowTest {
 protected:
  static int NodeX(const TFszModel& m, int k) { return m.Column[k].ScreenX + m.Column[k].PixelDX; }
  static int NodeY(const TFszModel& m, int k) { return m.Column[k].ScreenY + m.Column[k].PixelDY; }

  void ClickAt(TFsz& w, int x, int y) {
    driver.MouseMove(w.pbFszH, x, y);
    driver.MouseDown(w.pbFszH, x, y, ui::mbLeft);
    driver.MouseUp(w.pbFszH, x, y, ui::mbLeft);
  }
  void Enter(ui::TComboBox& box, const std::string& text) {
    driver.PressKey(box, ui::VK_END);
    for (std::size_t i = box.Text().size(); i > 0; --i) driver.PressKey(box, ui::VK_BACK);
    driver.Type(box, text);
    driver.PressKey(box, ui::VK_RETURN);
  }

  // The script, on a fresh copy of the floors, from the same program-wide
  // values; every repaint computed whole when `kept` is false.
  std::vector<Step> Run(bool kept, const Globals& start) {
    Floors(4, 3);
    start.Give();
    std::vector<Step> steps;
    TPlanPaintMemo::Enabled = kept;
    Show([&](TFsz& w) {
      TFszModel& m = w.Model();
      std::int64_t painted = 0;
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
        s.Damage = w.State.PaintMemo.DamageRepaints();
        s.Painted = painted;
        steps.push_back(std::move(s));
      };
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
    TPlanPaintMemo::Enabled = true;
    return steps;
  }
};

TEST_F(FszMemberRepaintTest, PickingAndEnteringNodesAndMembersRepaintsOnlyTheDamageAndShowsWhatAFullRepaintShows) {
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
    EXPECT_EQ(whole[i].Damage, 0);
  }
  // A pick or an entry that repainted the box, with its size and the tool
  // as they were, drew only the damage: the fields it changed besides the
  // node and member records are fields the drawing does not read, or
  // carries. (A first pick opens the panel, which narrows the box.)
  auto damaged = [&](const std::string& name) {
    for (std::size_t i = 1; i < kept.size(); ++i) {
      if (kept[i].Name != name) continue;
      EXPECT_GT(kept[i].Painted, kept[i - 1].Painted) << name << ": no repaint";
      return kept[i].Damage - kept[i - 1].Damage;
    }
    ADD_FAILURE() << name;
    return std::int64_t{0};
  };
  for (const char* name : {"node named", "next node named", "run named", "next run picked", "next run named",
                           "run picked for its face", "face entered", "next run picked for its face",
                           "next face entered", "run picked for its levels", "levels entered", "wall named"}) {
    EXPECT_GE(damaged(name), 1) << name;
  }
}

}  // namespace
}  // namespace vorn::test
