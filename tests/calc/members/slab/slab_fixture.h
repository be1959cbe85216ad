#pragma once
// The slab tests' project: on each floor a rectangle of 6 m by 5 m between
// nodes 0 (0, 0), 1 (6, 0), 2 (6, 5) and 3 (0, 5), girders on its four sides
// (rows 0: 0→1, 1: 1→2, 2: 3→2, 3: 0→3, each a row of its own) and one slab
// region over it. Floor 1 carries foundation girders FG1 (0.4 x 1.2), floors
// 2 and 3 girders G1 (0.3 x 0.6); all tops at 0, centred. Slab entries S1,
// s1, D1 (0.15 m) and FS1 are listed. Tests change the project before Load().

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/program_tables.h"
#include "calc/core/calc_drivers.h"
#include "calc/core/calc_options.h"
#include "calc/core/calc_run.h"
#include "calc/core/option_controls.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/load_complex.h"
#include "calc/core/load_lists.h"
#include "calc/core/load_plans.h"
#include "calc/core/load_shiyo.h"
#include "calc/members/slab/slab_outline.h"
#include "calc/members/slab/slab_side.h"
#include "calc/members/slab/slab_spec.h"
#include "calc/members/slab/slab_work.h"
#include "fixtures/calc_project.h"
#include "fixtures/girder_project.h"
#include "support/temp_folder.h"

namespace vorn::test {

inline TSlabLstRec SlabEntry(const std::string& name, float thickness = 0.15f) {
  TSlabLstRec s{};
  s.Name = name;
  s.Thickness = thickness;
  s.CalcConcrete = s.CalcForm = s.CalcSoil = 1;
  return s;
}

class SlabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCalcProjectTables(3);
    SetGirderSubBaseRows();
    YoboriPattern = 1;
    project = std::make_unique<TCalcProject>(dir.path());
    TMemberLists& lists = *project->Lists;
    for (int f = 1; f <= 3; ++f) {
      TGirderLstRec g{};
      g.Name = f == 1 ? "FG1" : "G1";
      const float w = f == 1 ? 0.4f : 0.3f, d = f == 1 ? 1.2f : 0.6f;
      g.WidthA = g.WidthB = g.WidthC = w;
      g.DepthA = g.DepthB = g.DepthC = d;
      g.BelowKind = f == 1 ? 1 : 0;
      g.CalcConcrete = g.CalcForm = 1;
      lists.GirderLists[f].push_back(g);
      lists.NunoLists[f].emplace_back();
      AddRectangle(f, f == 1 ? "FG1" : "G1", "S1");
    }
    for (const char* name : {"S1", "s1", "D1", "FS1"}) {
      lists.SlabList.push_back(SlabEntry(name));
      lists.SlabVoidList.emplace_back();
    }
  }
  void TearDown() override { ws.reset(); }

  // The rectangle's nodes, girders and region on the floor.
  void AddRectangle(int floor, const std::string& girder, const std::string& slab) {
    for (const auto& [x, y] : {std::pair{0.0f, 0.0f}, {6.0f, 0.0f}, {6.0f, 5.0f}, {0.0f, 5.0f}}) {
      TFszColumnRec& n = project->AddNode(floor, "", x, y);
      n.BottomLevel = n.GLLevel = 9999.0f;
    }
    for (const auto& [from, to] : {std::pair{0, 1}, {1, 2}, {3, 2}, {0, 3}}) {
      TFszGBWRec& m = project->AddMember(floor, from, to, girder);
      m.GFaceRule = 3;
    }
    TFszSlabRec r{};
    for (int k = 0; k < 20; ++k) r.SPoint[k] = r.EdgeRow[k] = r.EdgeSeg[k] = 9999;
    for (int k = 0; k < 4; ++k) {
      r.SPoint[k] = k;
      r.EdgeRow[k] = k;
      r.EdgeSeg[k] = 0;
    }
    r.Name = slab;
    r.Level = 0;
    Plan(floor).Slabs.push_back(r);
  }

  // A second bay right of the rectangle sharing its girder on nodes 1 and 2:
  // nodes 4 (x, 0) and 5 (x, y), girder rows 4: 1→4, 5: 4→5 and 6: 2→5.
  // Returns `left` moved onto the bay, for the caller to change and add.
  TFszSlabRec RightBay(int floor, const std::string& girder, const TFszSlabRec& left, float x = 12.0f,
                       float y = 5.0f) {
    for (const auto& [nx, ny] : {std::pair{x, 0.0f}, {x, y}}) project->AddNode(floor, "", nx, ny).BottomLevel = 9999.0f;
    for (const auto& [from, to] : {std::pair{1, 4}, {4, 5}, {2, 5}})
      project->AddMember(floor, from, to, girder).GFaceRule = 3;
    TFszSlabRec right = left;
    const int points[] = {1, 4, 5, 2}, rows[] = {4, 5, 6, 1};
    for (int k = 0; k < 4; ++k) {
      right.SPoint[k] = points[k];
      right.EdgeRow[k] = rows[k];
    }
    return right;
  }

  TFszFile& Plan(int floor) { return project->Plans[static_cast<std::size_t>(floor)]; }
  TFszGBWRec& Member(int floor, int row) { return Plan(floor).Members[static_cast<std::size_t>(row)][0]; }
  TSlabLstRec& Slab(const std::string& name) {
    for (TSlabLstRec& s : project->Lists->SlabList)
      if (s.Name == name) return s;
    throw std::runtime_error("no slab " + name);
  }

  // Writes the project and loads it into a fresh workspace, as a run does.
  void Load() {
    project->Write();
    ws = std::make_unique<TCalcWorkspace>();
    ws->WorkDir = dir.path();
    ws->ShiyoSource = 2;
    ASSERT_TRUE(LoadShiyo({}));
    LoadLstData();
    LoadFramingPlans();
    LoadComplexData([](const std::string&) {});
  }

  // The options of a run of every floor of the fixture by the project's
  // own specification.
  static TCalcOptionControls RunControls() {
    TCalcOptionControls controls;
    controls.rgShiyoDrive = 1;
    controls.cbCalcFlItems = {"2F", "1F", "基礎"};
    return controls;
  }

  // Writes and loads the project and runs a calculation with only the
  // driver `install` puts in; the driver table is put back afterwards.
  TCalcRunEnd RunWith(void (*install)(), TCalcOptionControls controls) {
    TempFolder prog;
    Load();
    ws->ProgDir = prog.path();
    ResetCalcDrivers();
    install();
    TDataCheck check;
    const TCalcRunEnd end = RunCalculation(controls, check);
    ResetCalcDrivers();
    return end;
  }

  // Makes region `region` of the floor the slab being computed, with its
  // specification, list entry and levels; nothing is left of earlier slabs.
  void Current(int floor, int region = 0) {
    SlabWork() = TSlabWork{};
    ws->CalcFloor = floor;
    ws->CalcSection = skSlab;
    ws->CurListIndex = region;
    const TFszSlabRec& r = kSlabSide.Regions(*ws, floor)[static_cast<std::size_t>(region)];
    ws->CurMemberName = r.Name;
    SlabShiyo_Select(kSlabSide);
    SlabList_Load(kSlabSide, r);
    SlabLevels_Set(r);
  }

  TempFolder dir;
  std::unique_ptr<TCalcProject> project;
  std::unique_ptr<TCalcWorkspace> ws;
};

}  // namespace vorn::test
