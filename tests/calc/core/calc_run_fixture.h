#pragma once
// The fixture of the calculation run: the shared routines' fixture with the
// program tables of a calculation project, a project builder over the work
// folder, the window's option controls set to compute with the project's
// own specification, and recording drivers that tests install per kind.

#include <string>
#include <vector>

#include "calc/core/calc_drivers.h"
#include "calc/core/calc_run.h"
#include "calc/core/calc_workspace.h"
#include "fixtures/calc_project.h"
#include "platform/fs/files.h"
#include "shared_routines_fixture.h"

namespace vorn::test {

struct TDriverCall {
  std::int32_t Floor;
  std::int32_t Kind;
  bool operator==(const TDriverCall& o) const { return Floor == o.Floor && Kind == o.Kind; }
};

inline std::ostream& operator<<(std::ostream& os, const TDriverCall& c) {
  return os << "{floor " << c.Floor << ", kind " << c.Kind << "}";
}

class CalcRunTest : public SharedRoutinesTest {
 protected:
  void SetUp() override {
    SharedRoutinesTest::SetUp();
    SetCalcProjectTables(3);
    ResetCalcDrivers();
    ws->ProgDir = prog.path();
    project = std::make_unique<TCalcProject>(dir.path(), 3);
    controls.rgShiyoDrive = 1;
    controls.cbCalcFlItems = {"2F", "1F", "基礎"};
    controls.cbCalcFl = 2;
  }

  void TearDown() override {
    ResetCalcDrivers();
    SharedRoutinesTest::TearDown();
  }

  // A driver that records its call and leaves a file "K<kind>_<floor>".
  void Record(std::int32_t kind) {
    InstallCalcDriver(kind, [this, kind] {
      const TCalcWorkspace& w = CalcWork();
      calls.push_back({w.CalcFloor, kind});
      sections.push_back(w.CalcSection);
      WriteBytes(dir / Marker(kind, w.CalcFloor), "x");
      if (cancelAt == TDriverCall{w.CalcFloor, kind}) CalcAbortFlag = 1;
    });
  }
  void RecordAll() {
    for (std::int32_t k = skFooting; k <= skZatsu3; ++k) Record(k);
  }
  static std::string Marker(std::int32_t kind, std::int32_t floor) {
    return "K" + std::to_string(kind) + "_" + std::to_string(floor);
  }
  bool Exists(const std::string& name) const { return platform::fs::FileExists(dir / name); }

  TCalcRunEnd Run() {
    project->Write();
    return RunCalculation(controls, check);
  }

  TempFolder prog;
  std::unique_ptr<TCalcProject> project;
  TCalcOptionControls controls;
  TDataCheck check;
  std::vector<TDriverCall> calls;
  std::vector<std::int32_t> sections;
  TDriverCall cancelAt{0, 0};
};

}  // namespace vorn::test
