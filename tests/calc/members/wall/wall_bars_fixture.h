#pragma once
// W1 of the wall pass with bars: both faces D10 @200 vertical and
// horizontal in a double layout, one D10 of each opening bar row, and a wall
// page whose anchorage texts are 40d (girders and slabs, the top ones
// carrying the bar-count token N1), 35d (columns and walls), laps 40d.

#include <string>

#include "calc/core/calc_globals.h"
#include "calc/core/current_records.h"
#include "wall_fixture.h"

namespace vorn::test {

class WallBarsTest : public WallPassTest {
 protected:
  static constexpr std::int32_t kD10 = 1, kD13 = 2, kD16 = 3;

  void SetUp() override {
    WallPassTest::SetUp();
    JointStrings[0] = "13";
    JointStrings[1] = "6";
    JointStrings[2] = "7";
    AddBarData(*project);
  }

  static TLstBarRow Pitch(std::int32_t size, std::int32_t pitch, std::int32_t size2 = 0) {
    return TLstBarRow{size, size2, pitch, 0, 1, {}, size2 ? 2 : 1, 0};
  }
  static TLstBarRow Count(std::int32_t size, std::int32_t n, std::int32_t size2 = 0, std::int32_t n2 = 0) {
    return TLstBarRow{size, size2, n, n2, 0, {}, size2 ? 2 : 1, 0};
  }

  static void AddBarData(TCalcProject& p) {
    TWallLstRec& w = p.Lists->WallList[0];
    w.Layers = 2;
    w.VertOuter = w.VertInner = w.HorzOuter = w.HorzInner = Pitch(kD10, 200);
    w.OpenVert = w.OpenHorz = w.OpenDiag = Count(kD10, 1);
    TShiyoWRec& s = p.Spec->Cell(0, 0, 0).W;
    for (int k = 0; k < 4; ++k) s.Anchor[k] = "40d+N1";
    for (int k = 4; k < 8; ++k) s.Anchor[k] = "40d";
    for (int k = 8; k < 12; ++k) s.Anchor[k] = "35d";
    s.Anchor[12] = "10d";
    for (int k = 13; k < 16; ++k) s.Anchor[k] = "40d";
    s.ExtraTaperVert = "20d";
    s.LapOrdinaryVert = s.LapOrdinaryHorz = "40d";
    s.LapPressureVert = s.LapPressureHorz = "50d";
  }
  TShiyoWRec& WallSpec() { return project->Spec->Cell(0, 0, 0).W; }

  // The bar lines of block `b` as "name size formula qty joints".
  std::vector<std::string> BarLines(const TCalcLineRec& b) {
    std::vector<std::string> out;
    for (int i = 0; i < kBarLineCount && !b.BarName[i].empty(); ++i)
      out.push_back(b.BarName[i].str() + " " + b.BarSize[i].str() + " " + b.BarFormula[i].str() + " " +
                    b.BarQty[i].str() + (b.BarJoints[i].empty() ? "" : " " + b.BarJoints[i].str()));
    return out;
  }
  // The lines the routine `make` adds to an empty block, the wall in hand
  // being the last one the pass computed.
  template <typename F>
  std::vector<std::string> LinesOf(F make) {
    CalcLine_Clear();
    ws->CalcLineNo = 0;
    make();
    return BarLines(CurCalcLine);
  }
};

}  // namespace vorn::test
