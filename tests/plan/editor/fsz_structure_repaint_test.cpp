// The plan window as a user adds lines and nodes with the mouse and the
// keyboard: a line dragged from node to node across other lines (new nodes
// where it crosses them, the crossed lines split), a line that crosses none,
// a node entered on a picked member segment. The repaints that follow draw
// only the damage, and the window shows after every step what it shows with
// every repaint computed whole, with the same floor and program-wide values.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "fsz_window_fixture.h"
#include "outline_state.h"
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
  std::int32_t Nodes = 0, Rows = 0;
  std::int64_t Damage = 0;   // repaints so far that drew only the damage
  std::int64_t Painted = 0;  // repaints so far
};

class FszStructureRepaintTest : public FszWindowTest {
 protected:
  static int NodeX(const TFszModel& m, int k) { return m.Column[k].ScreenX + m.Column[k].PixelDX; }
  static int NodeY(const TFszModel& m, int k) { return m.Column[k].ScreenY + m.Column[k].PixelDY; }

  void ClickAt(TFsz& w, int x, int y) {
    driver.MouseMove(w.pbFszH, x, y);
    driver.MouseDown(w.pbFszH, x, y, ui::mbLeft);
    driver.MouseUp(w.pbFszH, x, y, ui::mbLeft);
  }
  // A line dragged from node a to node b.
  void Drag(TFsz& w, int a, int b) {
    const TFszModel& m = w.Model();
    const int ax = NodeX(m, a), ay = NodeY(m, a), bx = NodeX(m, b), by = NodeY(m, b);
    driver.MouseMove(w.pbFszH, ax, ay);
    driver.MouseDown(w.pbFszH, ax, ay, ui::mbLeft);
    driver.MouseMove(w.pbFszH, (ax + bx) / 2, (ay + by) / 2);
    driver.MouseMove(w.pbFszH, bx, by);
    driver.MouseUp(w.pbFszH, bx, by, ui::mbLeft);
  }
  void Enter(ui::TComboBox& box, const std::string& text) {
    driver.PressKey(box, ui::VK_END);
    for (std::size_t i = box.Text().size(); i > 0; --i) driver.PressKey(box, ui::VK_BACK);
    driver.Type(box, text);
    driver.PressKey(box, ui::VK_RETURN);
  }

  // The script, on a fresh copy of the floors, from the same program-wide
  // values; every repaint computed whole, with nothing kept, when `kept` is false.
  std::vector<Step> Run(bool kept, const Globals& start) {
    Floors(4, 3);
    start.Give();
    std::vector<Step> steps;
    TPlanPaintMemo::Enabled = kept;
    TOutlineTape::Enabled = kept;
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
        s.Nodes = m.ColumnCount;
        s.Rows = m.GBWGroupnumber;
        s.Damage = w.State.PaintMemo.DamageRepaints();
        s.Painted = painted;
        steps.push_back(std::move(s));
      };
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
    TPlanPaintMemo::Enabled = true;
    TOutlineTape::Enabled = true;
    return steps;
  }
};

TEST_F(FszStructureRepaintTest, AddingLinesAndNodesRepaintsOnlyTheDamageAndShowsWhatAFullRepaintShows) {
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
  auto at = [&](const std::string& name) -> std::size_t {
    for (std::size_t i = 1; i < kept.size(); ++i) {
      if (kept[i].Name == name) return i;
    }
    ADD_FAILURE() << name;
    return 1;
  };
  // The edits were made: nodes and lines added.
  const std::size_t across = at("line across two lines"), cell = at("line across a cell"), node = at("node on the segment");
  EXPECT_EQ(kept[across].Nodes, kept[across - 1].Nodes + 2);
  EXPECT_EQ(kept[across].Rows, kept[across - 1].Rows + 1);
  EXPECT_EQ(kept[cell].Nodes, kept[cell - 1].Nodes);
  EXPECT_EQ(kept[cell].Rows, kept[cell - 1].Rows + 1);
  EXPECT_EQ(kept[node].Nodes, kept[node - 1].Nodes + 1);
  // Each repainted the box, with its size and the tool as they were, and
  // drew only the damage.
  for (std::size_t i : {across, cell, node}) {
    SCOPED_TRACE(kept[i].Name);
    EXPECT_GT(kept[i].Painted, kept[i - 1].Painted) << "no repaint";
    EXPECT_GE(kept[i].Damage - kept[i - 1].Damage, 1);
  }
}

}  // namespace
}  // namespace vorn::test
