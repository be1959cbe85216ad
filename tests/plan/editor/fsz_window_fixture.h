#pragma once
// The plan window on a small project: three floors with one basement, a
// grid of nX x nY lines 3 m apart and a plan on every floor, shown modally
// while a script drives it.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/program_tables.h"
#include "list_files.h"
#include "lists/list_counts.h"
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
  // The first building of the README on floor 2: X lines X1
  // ... X4 6 m apart, Y lines Y1 ... Y3 5 m apart, column C1 (0.6 x 0.6
  // square) on every point, wall W1 (0.18 m thick, centred) with girder G1
  // (0.6 m deep) over it on Y1 from X1 to X2. Floors are 3.0 m high.
  void ReadmeFloors() {
    f.GridFloor(4, 3, 6.0f, 5.0f);
    TColumnLstRec c1 = Named<TColumnLstRec>("C1");
    c1.Shape = 1;
    c1.SizeX = c1.SizeY = 0.6f;
    WriteList(f.dir(), "ColumnLstNew2.vrn", std::vector<TColumnLstRec>{c1, c1});
    TGirderLstRec g1 = Named<TGirderLstRec>("G1");
    g1.WidthA = g1.WidthB = g1.WidthC = 0.4f;
    g1.DepthA = g1.DepthB = g1.DepthC = 0.6f;
    WriteList(f.dir(), "GirderLstNew2.vrn", std::vector<TGirderLstRec>{g1});
    TWallLstRec w1 = Named<TWallLstRec>("W1");
    w1.ThickTop = w1.ThickBottom = 0.18f;
    WriteList(f.dir(), "WallLstNew2.vrn", std::vector<TWallLstRec>{w1});
    WriteListCounts(f.dir(), {{2, 1}, {3, 1}, {kCountGirderBase + 2, 1}, {kCountWall, 1}});
    for (int floor = 1; floor <= FloorCount; ++floor) {
      CurFloor = floor;
      ClearPlanData(f.m());
      ASSERT_TRUE(ResetFloorToGrid(f.m()));
      if (floor == 2) {
        for (std::int32_t k = 0; k < f.m().ColumnCount; ++k) f.m().Column[k].Name = "C1";
        f.m().GBW[0][0].Name = "G1";
        f.m().GBW[0][0].WName = "W1";
      }
      SaveFloorPlan(f.m());
    }
    CurFloor = 1;
  }
  // Loads a floor's plan, lets `edit` change it and saves it.
  void EditFloor(int floor, const std::function<void(TFszModel&)>& edit) {
    CurFloor = floor;
    ASSERT_TRUE(LoadFloorPlan(f.m()));
    edit(f.m());
    SaveFloorPlan(f.m());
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
