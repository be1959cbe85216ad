#pragma once
// The column tests that run the calculation: the footing, pedestal and
// column drivers alone in the driver table and an agreeing dialog in place,
// both put back after each test so that no test leaves them to another;
// and the list entries and girders their small buildings are made of.

#include <gtest/gtest.h>

#include "../recording_dialogs.h"
#include "calc/core/calc_dialog.h"
#include "calc/core/calc_drivers.h"
#include "calc/members/column/column_main.h"
#include "calc/members/column/pedestal_main.h"
#include "calc/members/footing/footing_driver_install.h"
#include "fixtures/calc_project.h"

namespace vorn::test {

// The footing entry F1: 2.0 x 2.0 with h1 0.5.
inline TFootingLstRec& AddFootingF1(TMemberLists& l) {
  l.FootingList.emplace_back();
  TFootingLstRec& f = l.FootingList.back();
  f.Name = "F1";
  f.Shape = 1;
  f.SizeX = f.SizeY = 2.0f;
  f.H1 = 0.5f;
  return f;
}

// A column entry of floor `f` with its concrete and formwork computed, and
// its hoop and additional rows.
inline TColumnLstRec& AddColumnEntry(TMemberLists& l, int f, const char* name, std::int32_t shape, float b, float d,
                                     float c = 0) {
  l.ColumnLists[f].emplace_back();
  TColumnLstRec& r = l.ColumnLists[f].back();
  r.Name = name;
  r.Shape = shape;
  r.SizeX = b;
  r.SizeY = d;
  r.SizeZ = c;
  r.CalcConcrete = r.CalcForm = 1;
  l.ColumnHoopLists[f].emplace_back();
  l.ColumnAddLists[f].emplace_back();
  return r;
}

// The girder entries of floors 1 to `top`, 0.4 x 0.8: FG1 on floor 1 with no
// strip footing, G1 above.
inline void AddGirderEntries(TMemberLists& l, int top) {
  for (int f = 1; f <= top; ++f) {
    l.GirderLists[f].emplace_back();
    l.GirderLists[f].back().Name = f == 1 ? "FG1" : "G1";
    l.GirderLists[f].back().WidthA = 0.4f;
    l.GirderLists[f].back().DepthA = 0.8f;
    l.NunoLists[f].emplace_back();
    if (f == 1) l.NunoLists[f].back().StripFootingName = "なし";
  }
}

// A girder of floor `f` between two nodes, joined to the columns at both
// ends (code A), its top at `top` at both.
inline void AddJoinedGirder(TCalcProject& p, int f, std::int32_t from, std::int32_t to, float top) {
  TFszGBWRec& g = p.AddMember(f, from, to, f == 1 ? "FG1" : "G1");
  g.EndCodeSt = "A";
  g.EndCodeEd = "A";
  g.TopLevelSt = g.TopLevelEd = top;
}

class ColumnDriversTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCalcDialog(&dialog);
    ResetCalcDrivers();
    InstallFootingDriver();
    InstallPedestalDriver();
    InstallColumnDriver();
  }
  void TearDown() override {
    ResetCalcDrivers();
    SetCalcDialog(nullptr);
  }
  AgreeingDialog dialog;
};

}  // namespace vorn::test
