#pragma once
// The plan window driven by a script of clicks and keys twice, from the same
// floors and program-wide values: once with the kept repaints on, once with
// every repaint computed whole. What the window showed and held after each
// step is taken, so that the two can be compared step by step.
#include <gtest/gtest.h>

#include <cstdint>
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

// What the window showed and held after one step of the script.
struct TRepaintStep {
  std::string Name;
  std::vector<unsigned char> Pixels;
  std::size_t Floor = 0;  // of the floor's plain bytes up to the openings
  std::string Globals;
  std::int32_t Nodes = 0, Rows = 0;
  std::int64_t Damage = 0;     // repaints so far that drew only the damage
  std::int64_t Painted = 0;    // repaints so far
  std::int64_t GivenBack = 0;  // repaints so far given the outlines back
};

class FszRepaintScriptTest : public FszWindowTest {
 protected:
  // Takes the window's state after a step, under the step's name.
  using TTake = std::function<void(const std::string&)>;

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
  std::vector<TRepaintStep> RunScript(bool kept, const Globals& start,
                                      const std::function<void(TFsz&, const TTake&)>& script) {
    Floors(4, 3);
    start.Give();
    std::vector<TRepaintStep> steps;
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
      const TTake take = [&](const std::string& name) {
        driver.ProcessEvents();
        TRepaintStep s;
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
        s.GivenBack = TOutlineTape::PaintsGivenBack - givenFrom;
        steps.push_back(std::move(s));
      };
      script(w, take);
    });
    TPlanPaintMemo::Enabled = TOutlineTape::Enabled = true;
    return steps;
  }

  // After every step the window showed and held what it did with every
  // repaint computed whole (whose repaints neither drew only the damage nor
  // were given outlines back).
  static void ExpectSameAsWhole(const std::vector<TRepaintStep>& kept, const std::vector<TRepaintStep>& whole) {
    ASSERT_EQ(kept.size(), whole.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
      SCOPED_TRACE(kept[i].Name);
      ASSERT_FALSE(kept[i].Pixels.empty());
      ASSERT_TRUE(kept[i].Pixels == whole[i].Pixels);
      ASSERT_EQ(kept[i].Floor, whole[i].Floor);
      ASSERT_TRUE(kept[i].Globals == whole[i].Globals);
      EXPECT_EQ(whole[i].Damage, 0);
      EXPECT_EQ(whole[i].GivenBack, 0);
    }
  }

  // The place of the step of that name (not the first step), after checking
  // that it repainted the box.
  static std::size_t RepaintedStep(const std::vector<TRepaintStep>& steps, const std::string& name) {
    for (std::size_t i = 1; i < steps.size(); ++i) {
      if (steps[i].Name != name) continue;
      EXPECT_GT(steps[i].Painted, steps[i - 1].Painted) << name << ": no repaint";
      return i;
    }
    ADD_FAILURE() << name;
    return 1;
  }
};

}  // namespace vorn::test
