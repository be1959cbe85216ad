// The plan button of the main window opens the framing-plan window on the
// project's floor 1, in the colours chosen in 表示色変更, and the window's
// close saves what was edited.
#include <gtest/gtest.h>

#include <initializer_list>

#include "app/display_colours_window.h"
#include "app/program_tables.h"
#include "main_window_fixture.h"
#include "plan/editor/fsz_window.h"
#include "plan_project.h"
#include "platform/ui/testing/ui_driver.h"
#include "shell/second_menu.h"

namespace vorn {
namespace {

namespace ui = platform::ui;

class PlanWindowOpen : public test::MainWindowFixture {};

TEST_F(PlanWindowOpen, ThePlanButtonOpensThePlanWindowOnFloorOne) {
  TSecondMenu& m = Start();
  test::MakePlanProject(Tmp());
  ASSERT_TRUE(m.Button2.Enabled());
  bool shown = false;
  driver.OnModal("Fsz", [&](ui::TForm& f) {
    auto& w = static_cast<TFsz&>(f);
    shown = true;
    EXPECT_EQ(Fsz, &w);
    EXPECT_EQ(CurFloor, 1);
    EXPECT_EQ(w.Model().Column[3].Name.str(), "F1");
    w.Model().Column[0].Name = "F2";
    w.Close();
  });
  driver.Click(m.Button2);
  EXPECT_TRUE(shown);
  EXPECT_EQ(Fsz, nullptr);
  EXPECT_EQ(test::LoadPlanFloor(Tmp(), 1)->Column[0].Name.str(), "F2");
}

// The colours chosen in 表示色変更 reach the plan opened after: the message
// colour is behind the plan's texts (the hover label, the opening lists and
// counts, the span name), the plan colour behind the plan, its rulers and
// the opening pads. The message colour was once dropped: the opening list
// stayed white.
TEST_F(PlanWindowOpen, TheMessageAndPlanColoursOfTheColourWindowColourThePlanWindow) {
  TSecondMenu& m = Start();
  test::MakePlanProject(Tmp());
  constexpr ui::TColor kMessage = 0x0080FF, kPlan = 0x00C0FFC0;
  driver.OnModal("fm_Color_Form", [&](ui::TForm& form) {
    auto& f = static_cast<Tfm_Color_Form&>(form);
    driver.AnswerColorDialog(true, kPlan);
    driver.DoubleClickCell(f.StringGrid1, 3, 1);  // 通芯･伏図
    driver.AnswerColorDialog(true, kMessage);
    driver.DoubleClickCell(f.StringGrid1, 3, 2);  // メッセージＢＯＸ
    driver.Click(f.Button3);                      // 決定
  });
  driver.ClickMenu(m.mn_Smn_411);
  ASSERT_EQ(m.MsgColor, kMessage);
  ASSERT_EQ(m.PlanColor, kPlan);
  driver.OnModal("Fsz", [&](ui::TForm& f) {
    auto& w = static_cast<TFsz&>(f);
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{&w.lbFixReBar, &w.Panel3, &w.lbOpenSum, &w.Panel2,
                                                                &w.Panel6, &w.lbxFixList, &w.lbxSPOPen, &w.lbxSPStep,
                                                                &w.lbInfo, &w.lbxSPW, &w.lbSpanStName})
      EXPECT_EQ(c->Color(), kMessage) << c->Name;
    // (The region check's XY box takes its own colour as the plan paints.)
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{
             &w.pnFixLocate, &w.pnOpenLocation1, &w.pnOPenLocation2, &w.pnOpenLocation3, &w.sbFszVBottomL,
             &w.sbYStreet, &w.sbXStreet, &w.sbFszH, &w.lbFaceDot2, &w.cbPart, &w.cbFloor})
      EXPECT_EQ(c->Color(), kPlan) << c->Name;
    // The plan is drawn on the plan colour: a corner of the box away from
    // every member shows it.
    EXPECT_EQ(w.pbFszH.ShownPixel(1, 1), kPlan);
    w.Close();
  });
  driver.Click(m.Button2);
}

}  // namespace
}  // namespace vorn
