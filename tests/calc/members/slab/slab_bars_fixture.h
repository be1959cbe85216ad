#pragma once
// The slab bar tests' helpers: bar rows by pitch or count, slab S1 of floor 2
// in hand over L 6.00 by S 3.60, and hand-set bar tables written as lines.

#include <string>
#include <vector>

#include "app/program_tables.h"
#include "calc/core/current_records.h"
#include "calc/core/honsu_records.h"
#include "calc/core/plan_cache.h"
#include "calc/members/slab/slab_bar_counts.h"
#include "calc/members/slab/slab_bar_lines.h"
#include "slab_fixture.h"
#include "fixtures/bar_rows.h"

namespace vorn::test {

inline constexpr std::int32_t D10 = 1, D13 = 2, D16 = 3, D19 = 4, D22 = 5;

// The slab and mat-slab bar tests put their member in hand the same way:
// these set-up steps serve both fixtures.

// The member in hand L 6.00 by S 3.60 with no rows entered and end parts S/4.
inline void EmptyRowsInHand(TCalcWorkspace& ws) {
  ws.SlabLongSide = 6.0f;
  ws.SlabShortSide = 3.6f;
  TSlabWork& w = SlabWork();
  for (TLstBarRow& r : w.SlabBarRows) r = TLstBarRow{};
  for (TLstBarRow& r : w.VoidBarRows) r = TLstBarRow{};
  for (std::int32_t& v : w.VoidValues) v = 0;
  for (auto& t : w.SlabEndPartText) t = "S/4";
}

// The specification terms in every group, each anchorage its own value so
// that a formula tells which term it took; laps off, welds from D19, joint
// lengths 13, 6 and 7; every end anchored at full ratio.
inline void HandSetTerms() {
  TSlabWork& w = SlabWork();
  for (int g = 0; g < 10; ++g) {
    w.ShiyoAncTopOuter[g] = "0.11";
    w.ShiyoAncTopInner[g] = "0.22";
    w.ShiyoAncTopGS[g] = "0.33";
    w.ShiyoAncTopBS[g] = "0.44";
    w.ShiyoAncTopCant[g] = "0.55";
    w.ShiyoAncBottomOuter[g] = "0.61";
    w.ShiyoAncBottomInner[g] = "0.62";
    w.ShiyoAncBottomGS[g] = "0.63";
    w.ShiyoAncBottomBS[g] = "0.64";
    w.ShiyoAncBottomCant[g] = "0.65";
    w.ShiyoTopBarExtra[g] = "0.15";
    w.SpecLapText[g] = "0";
    w.SpecWeldFromSize[g] = D19;
  }
  w.SlabAllAnchored = 0;
  JointStrings[0] = "13";
  JointStrings[1] = "6";
  JointStrings[2] = "7";
  for (float& r : w.SlabEndAncRatio) r = 1.0f;
}

// An empty line block for one place, with no bar-count records.
inline void EmptyLineBlock(TCalcWorkspace& ws) {
  CalcLine_ClearInit();
  CalcLine_Clear();
  ws.CalcLineNo = 0;
  ws.PlaceCount = 1;
  ws.HonsuList.Free();
}

// Every main row of a slab entry and the four extra rows of its void
// record, the same row: a uniform mesh.
inline void MeshRows(TSlabLstRec& s, TVoidSlabLstRec& c, const TLstBarRow& row) {
  for (TLstBarRow* r : {&s.ShortTop1, &s.ShortTop2, &s.ShortTop3, &s.ShortBottom1, &s.ShortBottom2, &s.ShortBottom3,
                        &s.LongTop1, &s.LongTop2, &s.LongTop3, &s.LongBottom1, &s.LongBottom2, &s.LongBottom3})
    *r = row;
  c.ShortTop4 = c.ShortBottom4 = c.LongTop4 = c.LongBottom4 = row;
}

class SlabBarsTest : public SlabTest {
 protected:
  // Slab S1 of floor 2 in hand over L 6.00 by S 3.60, no rows entered.
  void SetUpSlab() {
    Load();
    Current(2);
    EmptyRowsInHand(*ws);
  }
  // Every row of direction 1 (both layers) the same.
  static void AllRows(const TLstBarRow& row) {
    TSlabWork& w = SlabWork();
    for (int i = 1; i <= 6; ++i) w.SlabBarRows[i] = row;
    w.VoidBarRows[1] = w.VoidBarRows[2] = row;
  }
  static TSlabBarTables& Tables() { return SlabBarTables(kSlabSide); }
};

// The bar lines of hand-set tables.
class SlabBarLinesTest : public SlabBarsTest {
 protected:
  void SetUpLines() {
    SetUpSlab();
    HandSetTerms();
    // Direction 1 ends on the bottom girder (start) and the top one (end).
    ws->SlabEndSeg[0] = 0;
    ws->SlabEndSeg[1] = 2;
    Tables() = TSlabBarTables{};
    EmptyLineBlock(*ws);
  }
  struct Line {
    std::string name, size, formula, qty, joints, result;
  };
  std::vector<Line> Lines() const {
    std::vector<Line> out;
    const TCalcLineRec& l = CurCalcLine;
    for (int i = 0; i < ws->CalcLineNo; ++i)
      out.push_back({l.BarName[i].str(), l.BarSize[i].str(), l.BarFormula[i].str(), l.BarQty[i].str(),
                     l.BarJoints[i].str(), l.BarResult[i].str()});
    return out;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const Line& l : Lines()) out.push_back(l.name + " " + l.qty);
    return out;
  }
};

}  // namespace vorn::test
