#pragma once
// The girder bar tests that call the bar routines on their own: an open
// workspace with the girder in hand set in its work values (G1, 0.30 x 0.60,
// L 6.00, 0.60 m supports at both ends, levels 0) and its neighbours G1 on
// either side, without plan, lists or specification files.

#include <gtest/gtest.h>

#include <memory>

#include "app/program_tables.h"
#include "calc/core/calc_globals.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "calc/core/spec_cache.h"
#include "calc/members/girder/bars/girder_bar_work.h"
#include "calc/members/member_work.h"
#include "fixtures/calc_project.h"
#include "fixtures/bar_rows.h"

namespace vorn::test {

inline constexpr std::int32_t kBarD10 = 1, kBarD13 = 2, kBarD16 = 3, kBarD19 = 4, kBarD22 = 5, kBarD25 = 6;

class GirderBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCalcProjectTables(3);
    JointStrings[0] = "13";
    JointStrings[1] = "6";
    JointStrings[2] = "7";
    ws = std::make_unique<TCalcWorkspace>();
    ws->CalcSection = 4;
    ws->CalcFloor = 2;
    ws->PlaceCount = 1;
    ws->MemberLength = 6.0f;
    ws->CurMemberName = "G1";
    ws->SpecRecords = std::make_shared<TSpecRecordCache>();
    GirderWork() = TGirderWork{};
    LineWork() = TLineMemberWork{};
    GirderBars() = TGirderBarWork{};
    CalcLine_ClearInit();
    TGirderWork& g = GirderWork();
    g.GirderName = "G1";
    g.GirderSpecPage = 2;
    g.GirderStCode = "C";
    g.GirderEdCode = "C";
    g.GirderWidth = g.GWidthSt = g.GWidthEd = 0.3f;
    for (float& d : g.GDepth) d = 0.6f;
    g.GBotSt = g.GBotEd = -0.6f;
    TLineMemberWork& l = LineWork();
    l.SupportDepthSt = l.SupportDepthEd = 0.6f;
    TGirderBarWork& b = GirderBars();
    b.PlaceFaceL = -0.15f;
    b.PlaceFaceR = 0.15f;
    b.PrevGirderName = b.NextGirderName = "G1";
    b.PrevFaceL = b.NextFaceL = -0.15f;
    b.PrevFaceR = b.NextFaceR = 0.15f;
    b.PrevDepth = b.NextDepth = 0.6f;
    b.PrevBottom = b.NextBottom = -0.6f;
  }
  void TearDown() override { ws.reset(); }

  TShiyoGRec& Spec(int grade = 0) { return ws->SpecRecords->ShiyoRow[grade].G; }
  // Sets an item of every grade column.
  template <class F>
  void EverySpec(F f) {
    for (int j = 0; j < 10; ++j) f(Spec(j));
  }

  std::unique_ptr<TCalcWorkspace> ws;
};

}  // namespace vorn::test
