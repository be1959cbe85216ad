// Mode 4 (付帯部材) in the composite-member window as the estimator would use
// it if the button were offered: the handler called, the target and the
// girder chosen in the side panel, then the plan driven with real mouse moves
// and clicks on floor 2 of the model's project (G1 along Y = 0 with its upper
// edge at 0.175, the wall W1 with its lower edge at 4.91; girder list G1
// 350 x 700, G2 300 x 600, G3 300 x 600).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "complex_window_fixture.h"
#include "support/modal_script.h"

namespace vorn {
namespace {

class AttachWindow : public test::ComplexWindowFixture {
 protected:
  static int X(Tcomplex& w, double x) { return w.View.Plan().ToPixelX(static_cast<float>(x)); }
  static int Y(Tcomplex& w, double y) { return w.View.Plan().ToPixelY(static_cast<float>(y)); }
  void Move(Tcomplex& w, double x, double y) {
    driver.MouseMove(w.PaintBox1, X(w, x), Y(w, y));
    driver.ProcessEvents();
  }
  void Click(Tcomplex& w, double x, double y) {
    Move(w, x, y);
    driver.MouseClick(w.PaintBox1, X(w, x), Y(w, y));
    driver.ProcessEvents();
  }
};

TEST_F(AttachWindow, GirderOutOfAGirderCutAtAWallWithThePreviewAndItsLength) {
  WithWindow([&](Tcomplex& w) {
    driver.ChooseItem(w.ComboBox1, FloorCount - 2);
    driver.ProcessEvents();
    ASSERT_EQ(w.Model.CurFloor, 2);
    w.Button11Click(&w.btnFutai);
    EXPECT_FALSE(w.btnFutai.Enabled());
    // 壁: the wall list; 梁: the floor's girders.
    driver.ClickItem(w.rgTarget, 4);
    ASSERT_EQ(w.ListBox1.Items.Count(), 2);
    EXPECT_EQ(w.ListBox1.Items[1], " W2 (150)");
    driver.ClickItem(w.rgTarget, 1);
    ASSERT_EQ(w.ListBox1.Items.Count(), 3);
    EXPECT_EQ(w.ListBox1.Items[0], " G1 (350x700)");
    driver.ClickItem(w.ListBox1, 1);  // G2, 0.3 wide

    Click(w, 2.0, 0.175);  // G1's upper edge: the reference is its line
    ASSERT_EQ(w.View.EditStage, 1);
    Move(w, 2.0, 1.5);
    // The start 2 m along line 0 from its start, in 10 mm steps, within a pixel.
    EXPECT_TRUE(w.Label3.Visible());
    const int shown = std::atoi(w.Label3.Caption().c_str());
    EXPECT_NEAR(shown, 2000, 20) << w.Label3.Caption();
    EXPECT_EQ(shown % 10, 0);
    Click(w, 2.0, 1.5);
    ASSERT_EQ(w.View.EditStage, 2);
    Move(w, 2.0, 4.91);  // W1's lower edge: the cutting edge
    EXPECT_TRUE(w.View.Attach.HoverRefShown);
    Move(w, 2.0, 5.5);
    EXPECT_NEAR(std::atoi(w.Label3.Caption().c_str()), 5500, 20);
    test::SaveScreenshot(driver, w, "composite_attach_preview.png", prog.path());

    const std::size_t members = w.Model.MembersOf(2).size(), points = w.Model.PointsOf(2).size();
    Click(w, 2.0, 5.5);
    ASSERT_EQ(w.Model.MembersOf(2).size(), members + 1);
    const TComplexRec& r = w.Model.MembersOf(2).back();
    EXPECT_EQ(r.Name.str(), "G2");
    EXPECT_EQ(r.Part, 2);
    EXPECT_EQ(r.SegCount, 1);
    // From G1's edge (0.175) to W1's (4.91), 0.3 wide round x = 2.
    const auto& pts = w.Model.PointsOf(2);
    ASSERT_EQ(pts.size(), points + 4);
    EXPECT_FLOAT_EQ(pts[points].Y, 0.175f);
    EXPECT_FLOAT_EQ(pts[points + 2].Y, 4.91f);
    EXPECT_NEAR(std::fabs(pts[points].X - pts[points + 1].X), 0.3, 1e-5);
    EXPECT_EQ(w.View.EditStage, 0);
    EXPECT_EQ(w.Label3.Width(), 0);
    driver.CheckLayout(w);
    // The next member shows its length again (the same text too); 処理終了 takes it away.
    Click(w, 3.0, 0.175);
    Move(w, 3.0, 1.5);
    EXPECT_GT(w.Label3.Width(), 0);
    EXPECT_NEAR(std::atoi(w.Label3.Caption().c_str()), 3000, 20);
    driver.Click(w.Button3);
    EXPECT_FALSE(w.Label3.Visible());
  });
}

TEST_F(AttachWindow, AClickBeforeAnyEdgeWasHighlightedPicksNothing) {
  WithWindow([&](Tcomplex& w) {
    driver.ChooseItem(w.ComboBox1, FloorCount - 2);
    driver.ProcessEvents();
    Move(w, 2.0, 0.0);  // mode 0 hovers G1: member 1, which is also a vertex of C1 (#0, points 0 ... 8)
    ASSERT_EQ(w.Model.HoverIndex, 1);
    w.Button11Click(&w.btnFutai);
    Click(w, 2.5, 3.5);  // no edge near
    EXPECT_EQ(w.View.EditStage, 0);
    Click(w, 2.0, 0.175);
    EXPECT_EQ(w.View.EditStage, 1);
  });
}

}  // namespace
}  // namespace vorn
