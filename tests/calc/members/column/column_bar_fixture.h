#pragma once
// The column bar tests that call the bar routines on their own: an open
// workspace with a 0.6 x 0.6 square column C1 of height 3.0 under a 0.8 m
// girder in its work values, without plan, lists or specification files.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/program_tables.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "calc/core/spec_cache.h"
#include "calc/members/column/column_work.h"
#include "fixtures/calc_project.h"

namespace vorn::test {

inline constexpr std::int32_t kColD10 = 1, kColD13 = 2, kColD16 = 3, kColD19 = 4, kColD22 = 5, kColD25 = 6;

class ColumnBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCalcProjectTables(3);
    JointStrings[0] = "13";
    JointStrings[1] = "6";
    JointStrings[2] = "7";
    ws = std::make_unique<TCalcWorkspace>();
    ws->CalcSection = 3;
    ws->CalcFloor = 2;
    ws->PlaceCount = 1;
    ws->CurMemberName = "C1";
    ws->SpecRecords = std::make_shared<TSpecRecordCache>();
    ws->SectionB = ws->SectionD = 0.6f;
    ws->ColumnHeight = 3.0f;
    ws->TopGirderDepth = 0.8f;
    ColumnWork() = TColumnWork{};
    ColumnWork().SectionShape = kSquareColumn;
    CalcLine_ClearInit();
  }
  void TearDown() override { ws.reset(); }

  TShiyoCRec& Spec(int grade = 0) { return ws->SpecRecords->ShiyoRow[grade].C; }
  // The written lines, "name size formula qty[ joints]".
  std::vector<std::string> Written() {
    std::vector<std::string> out;
    for (int i = 0; i < ws->CalcLineNo; ++i) {
      const TCalcLineRec& l = CurCalcLine;
      std::string s = l.BarName[i].str() + " " + l.BarSize[i].str() + " " + l.BarFormula[i].str() + " " +
                      l.BarQty[i].str();
      if (!l.BarJoints[i].empty()) s += " " + l.BarJoints[i].str();
      out.push_back(s);
    }
    return out;
  }
  using V = std::vector<std::string>;
  std::unique_ptr<TCalcWorkspace> ws;
};

}  // namespace vorn::test
