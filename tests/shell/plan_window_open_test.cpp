// The plan button of the main window opens the framing-plan window on the
// project's floor 1, and the window's close saves what was edited.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vorn
