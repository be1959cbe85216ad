// A session in the composite-member window, opened from the main window's
// 複合部材 button on the four-floor composite project and driven as the
// estimator drives it: a beam thickening on G1, an opening on W1, a slit at
// W1's end; closing the window saves the floor, and the files hold what was
// entered.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "composite/complex_project.h"
#include "composite/window/complex_window.h"
#include "composite_main_project.h"
#include "composite_menu_fixture.h"
#include "main_window_fixture.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"
#include "shell_fixture.h"
#include "support/modal_script.h"

namespace vorn {
namespace {

namespace ui = platform::ui;
namespace pfs = platform::fs;

class CompositeWindowSession : public test::CompositeMenuFixture {
 protected:
  void WriteProject() { test::WriteCompositeMainProject(project, Tmp()); }
  // The range 1000 ... 3500 mm from the length origin, the girder's start
  // node, then OK.
  void EnterRangeAndOk(Tcomplex& w) {
    Enter(w.Edit2, "1000");
    Enter(w.Edit3, "3500");
    driver.Click(w.Button7);
  }

  test::ComplexProject project;
};

TEST_F(CompositeWindowSession, ThickeningOpeningAndSlitEnteredInTheWindowAreSavedWhenItCloses) {
  // Worked out from the project: storey heights 3, 3.5, 3.5, 3.5 at floors
  // 1 ... 4, so the girders of floor 1 lie at SL 3 and those of floor 2 at
  // 3 + 3.5 = 6.5.
  // FG1 (list 0.4 x 1.2, top 0.2 under SL at both ends) runs on line Y1 from
  // node 0 (0, 0) to node 1 (5, 0) with no column at either: 0 ... 5 along
  // the line, top -200, bottom -1400 mm from SL. W1 stands on line Y2 from
  // node 2 (0, 5) to node 3 under floor 2's girders, from SL 3.0 up to SL
  // 6.5, its left end on node 2.
  const float wallLeft = 0.0f, wallBottom = 3.0f, wallTop = 6.5f;
  WriteProject();
  InstallEditorWindows();
  TSecondMenu& m = Start();
  std::int32_t fg1 = -1, w1 = -1;
  driver.OnModal("complex", [&](ui::TForm& form) {
    auto& w = static_cast<Tcomplex&>(form);
    driver.ChooseItem(w.ComboBox1, FloorCount - 1);  // floor 1
    ASSERT_EQ(w.Model.CurFloor, 1);

    // Beam thickening: FG1 picked on the plan.
    driver.Click(w.btnMashi);
    ClickAt(w.PaintBox1, PlanPixel(w, 2.0f, 0.0f));
    fg1 = w.Model.SelectedMember;
    ASSERT_EQ(w.View.WorkMashi.MemberName.str(), "FG1");
    // Its bottom face on the cross-section, then the new bottom: 1500 mm under SL.
    ASSERT_FALSE(w.Model.SectionPartsH.empty());
    const std::vector<TWorkPoint>& r = w.Model.SectionPartsH[0].Points;
    ASSERT_EQ(r.size(), 4u);
    EXPECT_NEAR(r[1].Y, 3.0f - 1.4f, 1e-4) << "the section's bottom, as the labels show it";
    const TPlanTransform cross = w.View.Cross();
    ClickAt(w.PaintBox4, {cross.ToPixelX((r[0].X + r[2].X) / 2), cross.ToPixelY(r[1].Y)});
    ASSERT_EQ(w.View.WorkMashi.FaceCodes[0], kFaceBottom);
    EXPECT_TRUE(w.edAtsu1.Focused());
    Enter(w.edAtsu1, "-1500");
    ASSERT_EQ(w.View.WorkMashi.FaceCount, 1);
    EXPECT_TRUE(w.Edit2.Focused());
    EnterRangeAndOk(w);
    ASSERT_EQ(w.Model.Data.MashiList.size(), 1u);
    driver.Click(w.Button3);  // 処理終了

    // An opening: floor 2, W1 picked on the plan, AW1 (0.9 x 2.1) chosen.
    driver.ChooseItem(w.ComboBox1, FloorCount - 2);
    ASSERT_EQ(w.Model.CurFloor, 2);
    driver.Click(w.btnOpening);
    ClickAt(w.PaintBox1, PlanPixel(w, 2.0f, 5.0f));
    w1 = w.Model.SelectedMember;
    ASSERT_EQ(w.Model.MembersOf(2)[static_cast<std::size_t>(w1)].Name.str(), "W1");
    driver.ClickItem(w.ListBox1, 0);
    ASSERT_EQ(w.Model.Data.FixSizeList[0].ListName.str(), "AW1");
    const TPlanTransform section = w.View.Section();
    auto& fixes = w.Model.Data.FloorFixes[2];
    const std::size_t openings = fixes.size();
    // The fixture's AW1-2 stands in the bottom-left corner: a click inside it takes it off.
    ClickAt(w.PaintBox2, {section.ToPixelX(wallLeft + 0.3f), section.ToPixelY(wallBottom + 1.0f)});
    ASSERT_EQ(fixes.size(), openings - 1);
    // Then a click past the wall's left end, below its bottom: AW1 is held in the corner.
    driver.MouseMove(w.PaintBox2, section.ToPixelX(wallLeft + 1.0f), section.ToPixelY(wallBottom + 1.0f));
    ClickAt(w.PaintBox2, {section.ToPixelX(wallLeft - 0.2f), section.ToPixelY(wallBottom - 0.2f)});
    ASSERT_EQ(fixes.size(), openings);
    driver.Click(w.Button3);

    // A slit down W1's left end, clicked 0.3 m under its top.
    driver.Click(w.btnSlit);
    ClickAt(w.PaintBox1, PlanPixel(w, 2.0f, 5.0f));
    driver.ClickItem(w.RadioGroup1, 0);
    const TPlanTransform elevation = w.View.Section();
    const int x = elevation.ToPixelX(wallLeft), y = elevation.ToPixelY(wallTop - 0.3f);
    driver.MouseMove(w.PaintBox2, x + 30, y);
    ClickAt(w.PaintBox2, {x, y});
    ASSERT_FALSE(w.Model.Data.FloorSlits[2].empty());
    test::SaveScreenshot(driver, w.Panel4, "complex_session_slit.png", prog.path());
    form.Close();
  });
  // The export pass that runs first finds the fixture's slit on no wall of
  // the plan and drops it.
  driver.Answer(ui::mrOk, "個の構造スリットが消去されました");
  driver.Click(m.Button11);
  ASSERT_GE(fg1, 0);
  ASSERT_GE(w1, 0);

  // The thickening: bottom face (pattern 2, no side), -1400 - -1500 = 100 mm
  // thick; 1.0 from the segment's start node, 2.5 long ("2.500"), clear of
  // both ends of FG1, so its position marker is the offset 1.0. Its plan
  // outline is FG1's own width (±0.2 about y = 0) from x = 1 to 3.5.
  const auto thickenings = pfs::ReadCountedFile<TMashiconRec>(Tmp() + "/ComplexMashiconGNew1.vrn", 1000);
  ASSERT_EQ(thickenings.size(), 1u);
  const TMashiconRec& t = thickenings[0];
  EXPECT_EQ(t.MashiStatus, 0);
  EXPECT_EQ(t.MemberIndex, fg1);
  EXPECT_EQ(t.MemberName.str(), "FG1");
  EXPECT_EQ(t.DrawColour, 0x00FF0000);
  EXPECT_EQ(t.FaceCount, 1);
  EXPECT_EQ(t.FaceCodes[0], kFaceBottom);
  EXPECT_NEAR(t.FaceThick[0], 0.1f, 1e-4);
  EXPECT_EQ(t.Atsu1, -1500.0f);
  EXPECT_EQ(t.Pattern, 2);
  EXPECT_EQ(t.SideCode, -1);
  EXPECT_NEAR(t.RangeOffset, 1.0f, 1e-4);
  EXPECT_NEAR(t.RangeLength, 2.5f, 1e-4);
  EXPECT_EQ(t.LengthText.str(), "2.500");
  EXPECT_NEAR(t.LengthCode, 1.0f, 1e-4);
  EXPECT_EQ(t.PlanPointCount[0], 4);
  const float xs[4] = {1.0f, 3.5f, 3.5f, 1.0f}, ys[4] = {-0.2f, -0.2f, 0.2f, 0.2f};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(t.PlanX[0][k], xs[k], 1e-4) << k;
    EXPECT_NEAR(t.PlanY[0][k], ys[k], 1e-4) << k;
  }

  // The opening: AW1 held at the wall's left end and bottom, code 1; its
  // centre 0.45 (half its width) right of the end and 1.05 (half its
  // height) above the bottom; on the plan 0.45 along W1 from node 2, on
  // line Y2 in the middle of the wall.
  const auto fixes = pfs::ReadCountedFile<TFixAllRec>(Tmp() + "/FixAll2.vrn", 1000);
  ASSERT_FALSE(fixes.empty());
  EXPECT_TRUE(std::none_of(fixes.begin(), fixes.end(), [](const TFixAllRec& f) { return f.Name == "AW1-2"; }));
  const TFixAllRec& f = fixes.back();
  EXPECT_EQ(f.Name.str(), "AW1");
  EXPECT_EQ(f.PosCode, 1);
  EXPECT_NEAR(f.ResetValue, wallLeft + 0.45f, 1e-4);
  EXPECT_NEAR(f.Value32, wallBottom + 1.05f, 1e-4);
  EXPECT_EQ(f.MemberIndex, w1);
  EXPECT_NEAR(f.AttachX, 0.45f, 1e-4);
  EXPECT_NEAR(f.AttachY, 5.0f, 1e-4);

  // The slit: down the left end (code 0) from the top. W1's left end holds
  // AW1 (3.0 ... 5.1) and the fixture's wall-wide W*1.2 (3.0 ... 4.2), one
  // inside the other along the end: the slit stops at AW1's head, one
  // piece 6.5 - 5.1 = 1.4 m, a length, not "H", as it was cut.
  const auto slits = pfs::ReadCountedFile<TRegSlitRec>(Tmp() + "/ComplexRegSlit2.vrn", 1000);
  ASSERT_EQ(slits.size(), 1u);
  const TRegSlitRec& s = slits[0];
  EXPECT_EQ(s.SlitPosition, 0);
  EXPECT_EQ(s.SlitWallName.str(), "W1");
  EXPECT_EQ(s.SlitMemberIndex, w1);
  EXPECT_EQ(s.SlitFloor, 2);
  EXPECT_EQ(s.SlitBarPattern, 0);
  EXPECT_EQ(s.SlitTypeName.str(), "完全スリット");
  EXPECT_EQ(s.SlitStartX, wallLeft);
  EXPECT_NEAR(s.SlitStartY, wallTop, 1e-4);
  EXPECT_NEAR(s.SlitEndY, 5.1f, 1e-4);
  EXPECT_EQ(s.SlitLengthText.str(), "1.400");
}

TEST_F(CompositeWindowSession, AThickeningOnAGirderCutAtAnAngleIsStoredFromWhereItsSectionStarts) {
  // G1 of floor 2 runs on Y1 from node 0 (0, 0); its plan outline is cut at
  // an angle at both ends (a diagonal and an arc girder meet it there), so
  // its section starts before the node. A range typed 1000 ... 3500 mm from
  // the length origin, the segment's start node, is 1.0 from that node and
  // 2.5 long, whatever the girder's cut ends.
  WriteProject();
  InstallEditorWindows();
  TSecondMenu& m = Start();
  driver.OnModal("complex", [&](ui::TForm& form) {
    auto& w = static_cast<Tcomplex&>(form);
    driver.ChooseItem(w.ComboBox1, FloorCount - 2);  // floor 2
    driver.Click(w.btnMashi);
    ClickAt(w.PaintBox1, PlanPixel(w, 2.0f, 0.0f));
    ASSERT_EQ(w.View.WorkMashi.MemberName.str(), "G1");
    EXPECT_LT(w.View.MashiGirderStart, 0.0f) << "the section starts before the node";
    ASSERT_FALSE(w.Model.SectionPartsH.empty());
    const std::vector<TWorkPoint>& r = w.Model.SectionPartsH[0].Points;
    ASSERT_EQ(r.size(), 4u);
    const TPlanTransform cross = w.View.Cross();
    ClickAt(w.PaintBox4, {cross.ToPixelX((r[0].X + r[2].X) / 2), cross.ToPixelY(r[1].Y)});
    Enter(w.edAtsu1, "-900");
    EnterRangeAndOk(w);
    ASSERT_EQ(w.Model.Data.MashiList.size(), 1u);
    const TMashiconRec& t = w.Model.Data.MashiList[0];
    EXPECT_NEAR(t.RangeOffset, 1.0f, 1e-4);
    EXPECT_NEAR(t.RangeLength, 2.5f, 1e-4);
    EXPECT_EQ(t.LengthText.str(), "2.500");
    form.Close();
  });
  driver.Answer(ui::mrOk, "個の構造スリットが消去されました");
  driver.Click(m.Button11);
}

}  // namespace
}  // namespace vorn
