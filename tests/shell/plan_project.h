#pragma once
// A small real project for the main window's plan passes: a header of two
// floors (基礎 and 1F), a 2 x 2 grid of 5 m and both floors' plans written
// through the plan model.
//
// Nodes: 0 (0,0), 1 (5,0), 2 (0,5), 3 (5,5). Rows: 0 "Y1" (0-1), 1 "Y2"
// (2-3), 2 "X1" (0-2), 3 "X2" (1-3).
// Floor 1: footing "F1" on node 3, girder "FG1" on row 0.
// Floor 2: column "C1" on node 3, girder "G1" on row 0.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/program_tables.h"
#include "grid/grid_records.h"
#include "plan/model/floor_plan_files.h"
#include "plan/model/floor_reset.h"
#include "plan/model/fsz_model.h"
#include "platform/fs/record_stream.h"
#include "platform/text/cp932.h"
#include "plan_fixture.h"
#include "shell_fixture.h"

namespace vorn::test {

// A plan model on the work folder; a message from it fails the test.
inline std::unique_ptr<TFszModel> PlanModel(const std::string& workDir) {
  std::unique_ptr<TFszModel> m = NewFszModel();
  m->WorkDir = workDir;
  m->ShowMessage = [](const std::string& t) { ADD_FAILURE() << "plan message: " << platform::text::ToUtf8(t); };
  return m;
}

// Loads floor k of the work folder (CurFloor := k).
inline std::unique_ptr<TFszModel> LoadPlanFloor(const std::string& workDir, std::int32_t floor) {
  std::unique_ptr<TFszModel> m = PlanModel(workDir);
  CurFloor = floor;
  EXPECT_TRUE(LoadFloorPlan(*m)) << "floor " << floor;
  return m;
}

// Loads floor k, lets `edit` change it and saves it, as the plan editor does.
inline void EditPlanFloor(const std::string& workDir, std::int32_t floor, const std::function<void(TFszModel&)>& edit) {
  std::unique_ptr<TFszModel> m = LoadPlanFloor(workDir, floor);
  edit(*m);
  SaveFloorPlan(*m);
}

// Writes the project into `workDir` (no trailing "/"): header, name file,
// specification marker, grid and the two floors' plans.
inline void MakePlanProject(const std::string& workDir) {
  WriteBytes(workDir + "/物件名.Txt", "伏図連携\r\n");
  WriteBytes(workDir + "/Bukken.vrn", HeaderBytes("伏図連携", 0, 1, 0));
  WriteBytes(workDir + "/ShiyoKikaku3XX.vrn", "spec");
  WriteGridFile(workDir, 2, 2, 5.0f);
  BuildFloorNames(0, 1, 0);
  Bukken.Kaisu1 = 0;
  std::unique_ptr<TFszModel> m = PlanModel(workDir);
  for (std::int32_t k = 1; k <= 2; ++k) {
    CurFloor = k;
    ClearPlanData(*m);
    ASSERT_TRUE(ResetFloorToGrid(*m));
    m->Column[3].Name = k == 1 ? "F1" : "C1";
    m->Column[3].BottomLevel = k == 1 ? -1.5f : 3.0f;
    m->GBW[0][0].Name = k == 1 ? "FG1" : "G1";
    m->GBW[0][0].TopLevelSt = m->GBW[0][0].TopLevelEd = -0.2f;
    SaveFloorPlan(*m);
  }
  CurFloor = 1;
}

}  // namespace vorn::test
