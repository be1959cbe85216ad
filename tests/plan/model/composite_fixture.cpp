/*
 * Builds small floor plans on disk through one shared model and runs the export and import passes
 * over them. The constructor writes the grid first, then resets, fills and saves one floor after
 * another; later edits load a floor, change it and save it again. The floor is chosen through the
 * global CurFloor, so a returned model reference shows only the floor loaded last.
 */
#include "composite_fixture.h"

#include <gtest/gtest.h>

#include "app/program_tables.h"
#include "plan/model/composite_export.h"
#include "plan/model/floor_plan_files.h"
#include "plan/model/floor_reset.h"

namespace vorn::test {

CompositeProject::CompositeProject(const std::function<void(std::int32_t, TFszModel&)>& edit, int floors,
                                   int basements) {
  SetFloors(floors, basements, 1);
  WriteGridFile(dir(), 2, 2, 5.0f);
  for (std::int32_t k = 1; k <= floors; ++k) {
    CurFloor = k;
    TFszModel& m = fixture.m();
    ClearPlanData(m);
    EXPECT_TRUE(ResetFloorToGrid(m));
    if (k == 1) {
      m.Column[3].Name = "F1";
      m.Column[3].BottomLevel = -1.5f;
      m.GBW[0][0].Name = "FG1";
      m.GBW[0][0].TopLevelSt = -0.2f;
      m.GBW[0][0].TopLevelEd = -0.2f;
    } else if (k == 2) {
      m.Column[3].Name = "C1";
      m.Column[3].BottomLevel = 3.0f;
      m.GBW[0][0].Name = "G1";
      m.GBW[0][0].TopLevelSt = -0.05f;
      m.GBW[0][0].TopLevelEd = -0.1f;
      TFszSlabRec& s = m.SlabRegion[0];
      s = TFszSlabRec{};
      // Goes round the square as (0,0), (5,0), (5,5), (0,5); plain index order would make the
      // outline cross itself.
      const std::int32_t outline[] = {0, 1, 3, 2};
      for (int i = 0; i < 20; ++i) s.SPoint[i] = s.EdgeRow[i] = s.EdgeSeg[i] = 9999;
      for (int i = 0; i < 4; ++i) s.SPoint[i] = outline[i];
      s.Name = "S1";
      s.Level = kRegionLevelNotSet;
      m.SlabCount = 1;
    }
    // Runs after the defaults are set, so the callback can override them before the save.
    if (edit) edit(k, m);
    SaveFloorPlan(m);
  }
  CurFloor = 1;
}

void CompositeProject::Export() {
  FszAutoExport = 1;
  FszAutoImport = 0;
  RunFszPassWithoutWindow(dir(), [this](const std::string& t) { messages.push_back(t); });
  FszAutoExport = 0;
}

void CompositeProject::Import() {
  FszAutoExport = 0;
  FszAutoImport = 1;
  RunFszPassWithoutWindow(dir(), [this](const std::string& t) { messages.push_back(t); });
  FszAutoImport = 0;
}

void CompositeProject::Edit(std::int32_t floor, const std::function<void(TFszModel&)>& edit) {
  TFszModel& m = Load(floor);
  edit(m);
  SaveFloorPlan(m);
}

TFszModel& CompositeProject::Load(std::int32_t floor) {
  CurFloor = floor;
  // The model still holds the floor used before, so it is emptied first.
  ClearPlanData(fixture.m());
  EXPECT_TRUE(LoadFloorPlan(fixture.m()));
  return fixture.m();
}

}  // namespace vorn::test
