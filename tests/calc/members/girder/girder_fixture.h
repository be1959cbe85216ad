#pragma once
// The girder tests' project: the three-floor girder project written through
// the owners' writers and read back by the run's loaders into an open
// workspace. Tests change the project before Load().

#include <gtest/gtest.h>

#include <memory>

#include "app/program_tables.h"
#include "calc/core/calc_globals.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/list_cache.h"
#include "calc/core/load_lists.h"
#include "calc/core/load_plans.h"
#include "calc/core/load_shiyo.h"
#include "calc/core/plan_cache.h"
#include "calc/members/member_work.h"
#include "fixtures/calc_project.h"
#include "fixtures/girder_project.h"
#include "support/temp_folder.h"

namespace vorn::test {

class GirderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCalcProjectTables(3);
    SetGirderSubBaseRows();
    StripFootingMode = 0;
    project = std::make_unique<TCalcProject>(dir.path());
    AddGirderThreeFloorData(*project);
  }
  void TearDown() override { ws.reset(); }

  // Writes the project and loads it into a fresh workspace.
  void Load() {
    project->Write();
    ws = std::make_unique<TCalcWorkspace>();
    ws->WorkDir = dir.path();
    ws->ShiyoSource = 2;
    ASSERT_TRUE(LoadShiyo({}));
    LoadLstData();
    LoadFramingPlans();
  }

  // Sets the run of one plan segment (a run of its own) on the floor.
  void Run(int floor, int segment) {
    ws->CalcFloor = floor;
    ws->CalcSection = 4;
    const TCalcMemberRec& m = ws->PlanMembers[floor][static_cast<std::size_t>(segment)];
    ws->GirderRunElem = segment;
    LineWork().GirderRunEndIdx = segment;
    ws->GirderNode1 = RealNode(m.StColumn);
    ws->GirderNode2 = RealNode(m.EdColumn);
  }

  TFszFile& Plan(int floor) { return project->Plans[static_cast<std::size_t>(floor)]; }
  TFszGBWRec& Segment(int floor, int line) { return Plan(floor).Members[static_cast<std::size_t>(line)][0]; }

  TempFolder dir;
  std::unique_ptr<TCalcProject> project;
  std::unique_ptr<TCalcWorkspace> ws;
};

}  // namespace vorn::test
