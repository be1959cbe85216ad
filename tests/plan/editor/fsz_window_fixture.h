#pragma once
// The plan window on a small project: three floors with one basement, a
// grid of nX x nY lines 3 m apart and a plan on every floor, shown modally
// while a script drives it.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/program_tables.h"
#include "plan/editor/fsz_window.h"
#include "plan/model/floor_plan_files.h"
#include "plan/model/floor_reset.h"
#include "plan_fixture.h"
#include "platform/ui/testing/ui_driver.h"

namespace vorn::test {

namespace ui = platform::ui;

class FszWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetFloors(3, 1, 1);
    Bukken.Build = "テスト邸";
    for (int floor = 1; floor <= 3; ++floor) Bukken.KaiDaka[floor] = 3.0f;
  }
  // A grid of nX x nY lines 3 m apart and a plan on every floor: node 0 of
  // floor f is named "F1" (floor 1) or "C" + f.
  void Floors(int nX = 4, int nY = 3) {
    f.GridFloor(nX, nY, 3.0f);
    for (int floor = 1; floor <= FloorCount; ++floor) {
      CurFloor = floor;
      ClearPlanData(f.m());
      ASSERT_TRUE(ResetFloorToGrid(f.m()));
      f.m().Column[0].Name = floor == 1 ? "F1" : "C" + std::to_string(floor);
      for (std::int32_t s = 0; s < f.m().GBWMemberNum[0]; ++s) f.m().GBW[0][s].Name = "G1";
      f.m().GBW[3][0].WName = f.m().GBW[3][1].WName = "W1";
      SaveFloorPlan(f.m());
    }
    CurFloor = 1;
  }
  void Show(const std::function<void(TFsz&)>& script) {
    TFsz form(nullptr, f.dir() + "/", 0x00E9DBB8, 0x00E2FBFE);
    driver.OnModal("Fsz", [&](ui::TForm&) {
      driver.ProcessEvents();
      form.pbFszH.Repaint();
      script(form);
      form.Close();
    });
    form.ShowModal();
  }
  // The name of node 0 as the floor's plan file holds it.
  std::string SavedName(int floor) {
    PlanFixture probe;
    probe.m().WorkDir = f.dir();
    CurFloor = floor;
    EXPECT_TRUE(LoadFloorPlan(probe.m()));
    return probe.m().Column[0].Name.str();
  }

  PlanFixture f;
  ui::testing::UiDriver driver;
};


}  // namespace vorn::test
