// The labels of the placed openings and the structural slits on the plan of
// the composite-member window, as the window paints them on the two-storey
// bay-grid building: wall W1 along the first line of floors 1F/2G and
// 2F/RG, a door AD1 and a window AW1 in the middle of each bay, a slit at
// each end of the wall.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "composite/window/bay_grid_window.h"
#include "composite/window/edit/elevation_openings.h"
#include "support/modal_script.h"

namespace vorn {
namespace {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

class PlanLabels : public test::BayGridWindow {
 protected:
  // What the plan shows in the box a label of `text` takes at the plan
  // point (x, y): the text starts 6 pixels a character / 2 left of the
  // point and 4 pixels above it. Counts the pixels of the ground colour
  // there and those nearer the text colour than the ground (the strokes,
  // smoothed at their edges).
  struct Shown {
    int text = 0, ground = 0;
  };
  static int Distance(gfx::TColor a, gfx::TColor b) {
    int d = 0;
    for (int shift : {0, 8, 16}) d += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    return d;
  }
  static Shown LabelAt(Tcomplex& w, float x, float y, const std::string& text, gfx::TColor ink, gfx::TColor ground) {
    const TPlanTransform t = w.View.Plan();
    gfx::TCanvas& c = w.PaintBox1.Canvas();
    c.Font.Name = "ＭＳ Ｐゴシック";
    c.Font.SetSize(8);
    const int left = t.ToPixelX(x) - static_cast<int>(text.size()) * 6 / 2;
    const int top = t.ToPixelY(y) - 4;
    Shown s;
    for (int py = top; py < top + c.TextHeight(text); ++py)
      for (int px = left; px < left + c.TextWidth(text); ++px) {
        const gfx::TColor p = w.PaintBox1.ShownPixel(px, py);
        s.text += Distance(p, ink) < Distance(p, ground);
        s.ground += p == ground;
      }
    return s;
  }
  // The text shows on its ground: the ground fills most of the box and
  // some strokes of the text lie on it.
  static void ExpectLabel(Tcomplex& w, float x, float y, const std::string& text, gfx::TColor ink,
                          gfx::TColor ground) {
    const Shown s = LabelAt(w, x, y, text, ink, ground);
    EXPECT_GT(s.text, 3) << text << " at " << x << ", " << y;
    EXPECT_GT(s.ground, s.text) << text << " at " << x << ", " << y;
  }
};

TEST_F(PlanLabels, SlitsShowVOrHAndOpeningsTheirNamesSelectedOnesWhiteOnRed) {
  WithWindow([&](Tcomplex& w) {
    driver.ChooseItem(w.ComboBox1, 1);  // 1F/2G
    ASSERT_EQ(w.Model.CurFloor, 2);
    driver.Click(w.btnSlit);
    ASSERT_EQ(w.Model.EditMode, kComplexModeSlit);
    driver.ProcessEvents();
    const std::vector<TRegSlitRec>& slits = w.Model.Data.FloorSlits[2];
    ASSERT_EQ(slits.size(), 2u);
    // Both vertical (codes 0 and 2): "V", fuchsia on white.
    for (const TRegSlitRec& s : slits) ExpectLabel(w, s.SlitPlanX, s.SlitPlanY, "V", gfx::clFuchsia, gfx::clWhite);

    // The wall of the first bay picked on its line, then a click on its top
    // edge on the elevation: a horizontal slit, "H".
    ClickOnPlan(w, 3.0f, 0.0f);
    const auto& parts = w.Model.SectionMembers[2];
    const auto part = std::find_if(parts.begin(), parts.end(), [](const TSectionPartRec& p) { return p.Kind == kSectionWall; });
    ASSERT_NE(part, parts.end());
    TWallBox wall;
    ASSERT_TRUE(WallBoxOfPart(w.Model, 2, static_cast<std::int32_t>(part - parts.begin()), wall));
    const TPlanTransform e = w.View.Section();
    const int x = e.ToPixelX((wall.Left + wall.Right) / 2), y = e.ToPixelY(wall.Top);
    driver.MouseMove(w.PaintBox2, x, (y + e.ToPixelY(wall.Bottom)) / 2);
    driver.MouseMove(w.PaintBox2, x, y);
    ASSERT_EQ(w.View.SlitPosCode, 3);
    driver.MouseClick(w.PaintBox2, x, y);
    driver.ProcessEvents();
    ASSERT_GT(slits.size(), 2u);
    const TRegSlitRec top = slits[2];
    ASSERT_EQ(top.SlitPosition, 3);
    ExpectLabel(w, top.SlitPlanX, top.SlitPlanY, "H", gfx::clFuchsia, gfx::clWhite);
    test::SaveScreenshot(driver, w, "composite_plan_slit_labels.png", prog.path());

    // Alt and a box round the label point of the slit of the other bay (not
    // on the wall picked) select that slit: white on red.
    const auto other = std::find_if(slits.begin(), slits.end(), [&](const TRegSlitRec& s) {
      return s.SlitPosition % 2 == 0 && s.SlitMemberIndex != top.SlitMemberIndex;
    });
    ASSERT_NE(other, slits.end());
    const TRegSlitRec chosen = *other;
    DragOnPlan(w, chosen.SlitPlanX - 0.5f, chosen.SlitPlanY - 0.5f, chosen.SlitPlanX + 0.5f, chosen.SlitPlanY + 0.5f,
               ui::ssAlt);
    for (const TRegSlitRec& s : slits) EXPECT_EQ(s.SlitStatus, s.SlitPlanX == chosen.SlitPlanX ? 1 : 0);
    // A full repaint draws them again.
    w.PaintBox1.Invalidate();
    driver.ProcessEvents();
    ExpectLabel(w, chosen.SlitPlanX, chosen.SlitPlanY, "V", gfx::clWhite, gfx::clRed);
    ExpectLabel(w, top.SlitPlanX, top.SlitPlanY, "H", gfx::clFuchsia, gfx::clWhite);

    driver.Click(w.Button3);
    driver.Click(w.btnOpening);
    ASSERT_EQ(w.Model.EditMode, kComplexModeOpening);
    driver.ProcessEvents();
    const std::vector<TFixAllRec>& fixes = w.Model.Data.FloorFixes[2];
    ASSERT_EQ(fixes.size(), 4u);  // AD1 and AW1 in each of the two bays
    // The two of a bay share their label point; AW1, drawn later, is on top.
    for (const TFixAllRec& f : fixes)
      if (f.Name.str() == "AW1") ExpectLabel(w, f.MarkX, f.MarkY, "AW1", gfx::clFuchsia, gfx::clWhite);
    test::SaveScreenshot(driver, w, "composite_plan_opening_labels.png", prog.path());
    // 伏図内に開口名称を表示 unticked: the plan without them.
    driver.Click(w.CheckBox8);
    ASSERT_FALSE(w.CheckBox8.Checked());
    for (const TFixAllRec& f : fixes)
      EXPECT_EQ(LabelAt(w, f.MarkX, f.MarkY, "AW1", gfx::clFuchsia, gfx::clWhite).ground, 0);
  });
}

}  // namespace
}  // namespace vorn
