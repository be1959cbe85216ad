#pragma once
// The footing tests: an open workspace on a calculation project of three
// floors, set up either member by member (the line routines read the
// workspace's work values) or written and loaded whole for the driver.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "app/program_tables.h"
#include "calc/core/calc_globals.h"
#include "calc/core/calc_options.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "calc/core/gas_names.h"
#include "calc/core/list_cache.h"
#include "calc/core/load_complex.h"
#include "calc/core/load_lists.h"
#include "calc/core/load_plans.h"
#include "calc/core/load_shiyo.h"
#include "calc/core/plan_cache.h"
#include "calc/core/spec_cache.h"
#include "calc/members/footing/footing_work.h"
#include "fixtures/calc_project.h"
#include "platform/fs/files.h"
#include "support/temp_folder.h"
#include "fixtures/bar_rows.h"

namespace vorn::test {

class FootingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCalcProjectTables(3);
    std::memset(&BarKikaku, 0, sizeof BarKikaku);
    JointStrings[0] = "13";
    JointStrings[1] = "6";
    JointStrings[2] = "7";
    YoboriPattern = 1;
    StripFootingMode = 0;
    StripBase = TStripBaseValues{};
    project = std::make_unique<TCalcProject>(dir.path());
    NewWorkspace();
  }
  void TearDown() override { ws.reset(); }

  void NewWorkspace() {
    ws.reset();
    ws = std::make_unique<TCalcWorkspace>();
    ws->WorkDir = dir.path();
    ws->ShiyoSource = 2;
    ws->SpecRecords = std::make_shared<TSpecRecordCache>();
    ws->ListCache = std::make_shared<TListCache>();
    ws->PlanRecords = std::make_shared<TPlanRecordCache>();
    ws->CalcSection = 1;
    ws->CalcFloor = 1;
    ws->PlaceCount = 1;
    ws->ConcreteOn = ws->KataOn = ws->FootingEarthOn = 1;
    BuildGasNames();
    FootingWork() = TFootingWork{};
    CalcLine_ClearInit();
    SubRec_Clear();
  }

  // A footing of the shape and sizes in the work values.
  void Footing(std::int32_t shape, float x, float y, float h1, float h2 = 0, float z = 0) {
    ws->FootShape = shape;
    ws->LowerSize[1] = x;
    ws->LowerSize[2] = y;
    ws->LowerSize[3] = z;
    ws->LowerSize[4] = h1;
    ws->LowerSize[5] = h2;
  }
  TShiyoFRec& Spec(int row = 0) { return ws->SpecRecords->ShiyoRow[row].F; }

  // Writes the project and loads it as a run does.
  void Load() {
    project->Write();
    NewWorkspace();
    ASSERT_TRUE(LoadShiyo({}));
    LoadLstData();
    LoadFramingPlans();
    LoadComplexData({});
  }

  TFootingLstRec& AddFootingEntry(const std::string& name, float x, float y, float h1) {
    project->Lists->FootingList.emplace_back();
    TFootingLstRec& r = project->Lists->FootingList.back();
    r.Name = name;
    r.Shape = 1;
    r.SizeX = x;
    r.SizeY = y;
    r.H1 = h1;
    r.CalcConcrete = r.CalcForm = r.CalcSoil = 1;
    return r;
  }

  bool Exists(const std::string& name) const { return platform::fs::FileExists(dir / name); }
  std::string File(const std::string& name) const { return ReadBytes(dir / name); }

  TempFolder dir;
  std::unique_ptr<TCalcProject> project;
  std::unique_ptr<TCalcWorkspace> ws;
};

}  // namespace vorn::test
