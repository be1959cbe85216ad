#pragma once
// A small project for the calculation tests: program tables with a few bar
// rows, formwork kinds and floors, the calculation globals at rest, and an
// open workspace whose WorkDir is a fresh folder.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "app/program_tables.h"
#include "calc/core/calc_globals.h"
#include "calc/core/calc_options.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "calc/core/level_build.h"
#include "calc/core/level_files.h"
#include "support/temp_folder.h"

namespace vorn::test {

// Sets the program tables to a known small project with `floors` floors.
inline void SetUpProjectTables(int floors) {
  std::memset(&RangeMax, 0, sizeof RangeMax);
  std::memset(&Bukken, 0, sizeof Bukken);
  std::memset(&RangeBelow, 0, sizeof RangeBelow);
  for (auto& name : FloorNames) name.clear();
  FloorCount = floors;
  for (int f = 1; f <= floors && f <= 100; ++f) FloorNames[f] = f == 1 ? "基礎" : std::to_string(f - 1) + "F";
  BarNames[1] = "D10";
  BarNames[2] = "D13";
  BarNames[3] = "D16";
  BarWeights[1] = 0.56f;
  BarWeights[2] = 0.995f;
  BarWeights[3] = 1.56f;
  KataNames[0] = "普通型枠";
  KataNames[1] = "打放し";
  Bukken.Build = "テスト物件";
  Bukken.AreaK = 120.5f;
  Bukken.AreaN = 480.25f;
  Bukken.AreaS = 130.0f;
  RangeBelow.Names[0] = "捨コン";
  RangeBelow.Names[3] = "砕石";
  RangeBelow.Names[9] = "防湿";
  ZatsuNames[0] = "雑１";
  ZatsuNames[1] = "雑２";
  ZatsuNames[2] = "雑３";
}

inline void ResetCalcGlobals() {
  CalcLine_Clear();
  SubRec_Clear();
  BuzaiRec_Clear();
  std::memset(&CurLevel1Rec, 0, sizeof CurLevel1Rec);
  std::memset(&CurLevel2Rec, 0, sizeof CurLevel2Rec);
  IsGBSeperate = 0;
  YoboriPattern = 0;
  YoboriFixed.clear();
  std::memset(&LastCondition, 0, sizeof LastCondition);
  std::memset(&LastCondition2, 0, sizeof LastCondition2);
  StripFootingMode = 0;
  StripBase = TStripBaseValues{};
}

class CalcTest : public ::testing::Test {
 protected:
  explicit CalcTest(int floors = 3) : floors_(floors) {}

  void SetUp() override {
    SetUpProjectTables(floors_);
    ResetCalcGlobals();
    ws = std::make_unique<TCalcWorkspace>();
    ws->WorkDir = dir.path();
    ws->CalcShiyoType.ConTypeNames[0] = "Fc21";
    ws->CalcShiyoType.ConTypeNames[1] = "Fc24";
  }

  void TearDown() override { ws.reset(); }

  // Runs the common tail of a driver (without the option items) for the kind
  // and floor, with the misc-kind and bar-count files.
  void Tail(int kind, int floor) {
    ws->CalcSection = kind;
    ws->CalcFloor = floor;
    Lvl1_Build();
    Lvl2_Build();
    Buzai_FileWrite();
    Lvl2_Build();
    Lvl_FileWrite();
    Sub_FileWrite();
    ZatsuLines_Write();
    ZatsuSub_Write();
    HonsuList_FileWrite();
  }

  std::string File(const std::string& name) const { return ReadBytes(dir / name); }

  TempFolder dir;
  std::unique_ptr<TCalcWorkspace> ws;

 private:
  int floors_;
};

}  // namespace vorn::test
