// The formwork-frame handlers of the composite-member window, called as the
// disabled buttons would call them.

#include <gtest/gtest.h>

#include "app/program_tables.h"
#include "composite/complex_project.h"
#include "composite/rule_files.h"
#include "composite/window/complex_window.h"
#include "platform/ui/testing/ui_driver.h"
#include "support/modal_script.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

namespace ui = platform::ui;
using ui::testing::UiDriver;

TEST(FrameWindow, TheFrameButtonDrawsTheTypedStageAndRefusesAnythingButANumber) {
  ResetRuleGlobals();
  test::ComplexProject project;
  test::TempFolder prog;
  UiDriver driver;
  Tcomplex form(nullptr, project.dir(), prog.path());
  driver.Answer(ui::mrNo, "ZZ9");  // the fixture's unknown opening, kept
  test::RunWhileShown<Tcomplex>(driver, form, "complex", [&](Tcomplex& w) {
    EXPECT_FALSE(w.btnFrame.Enabled());
    const std::size_t boxes = driver.Boxes().size();
    w.Edit1.SetText("abc");
    driver.Answer(ui::mrOk, "'abc' は有効な整数ではありません。");
    w.btnFrameClick(nullptr);
    ASSERT_EQ(driver.Boxes().size(), boxes + 1);
    EXPECT_EQ(w.Edit1.Text(), "abc");
    // A trace of four segments: stage 5 counts both ends of each.
    TFrameSegRec s;
    for (int i = 0; i < 4; ++i) w.Model.Frames.FrameTraceList.push_back(s);
    w.Model.Frames.FrameWorkPtsC.resize(3);
    w.Edit1.SetText("5");
    w.btnFrameClick(nullptr);
    EXPECT_EQ(w.Edit1.Text(), "8   0   3");
    EXPECT_EQ(driver.Boxes().size(), boxes + 1);
  });
}

}  // namespace
}  // namespace vorn
