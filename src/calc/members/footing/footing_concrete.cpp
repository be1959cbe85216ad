// Footing concrete and formwork lines.
#include <cmath>

#include "app/number_format.h"
#include "calc/core/calc_globals.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "calc/members/footing/footing_lines.h"
#include "calc/members/footing/footing_shapes.h"
#include "calc/members/footing/footing_work.h"

namespace vorn {

// Writes the concrete formula from the sizes, top dimensions and place count set beforehand. It
// has to run before FootingFormwork_Calc, which may round the shared plan sizes that are printed
// here through T3.
void FootingConcrete_Calc() {
  TCalcWorkspace& ws = CalcWork();
  const TFootingWork& fw = FootingWork();
  if (ws.ConcreteOn == 0) {
    CurCalcLine.ConResult = "0";
    return;
  }
  CurSubRec.ConDetail.clear();
  const long double x = ws.LowerSize[1], y = ws.LowerSize[2], h1 = ws.LowerSize[4], h2 = ws.LowerSize[5];
  if (StripFootingMode) {
    // Cross-section times length: x = 2, h1 = 0.3, girder width 0.4, h2 = 0.2 and length 10 give
    // (0.6 + 0.24) * 10 = 8.4.
    std::string f = T3(x) + "*" + T2(h1);
    if (h2 != 0) f = "(" + f + "+" + T2((x + StripBase.NBGirderWidth) * h2 / 2) + ")";
    f += StripBase.NBLength <= 0 ? std::string("*0") : "*" + T2(StripBase.NBLength);
    WriteQuantityLine(f, "1", CurCalcLine.ConFormula, CurCalcLine.ConQty, CurCalcLine.ConResult);
    return;
  }
  const long double a = fw.TopA, b = fw.TopB;
  // Prismoid rule: x = y = 2, a = b = 1 and h2 = 0.6 give (5 * 2 + 4 * 1) * 0.6 / 6 = 1.4. With h2
  // = 0 the term drops out of the formula.
  const long double vs = ((2 * x + a) * y + (2 * a + x) * b) * h2 / 6;
  const std::string p = vs == 0 ? std::string() : T2(vs);
  std::string detail;
  if (!p.empty())
    detail = "((2*" + T2(x) + "+" + T2(a) + ")*" + T2(y) + "+B(2*" + T2(a) + "+" + T2(x) + ")*" + T2(b) + ")*" +
             T2(h2) + "/6";
  const std::string base = FootingVolumeText(T3(x), T3(y), T2(h1), T2(ws.LowerSize[3]));
  WriteQuantityLine(p.empty() ? base : base + "+" + p, PlaceText(), CurCalcLine.ConFormula, CurCalcLine.ConQty,
                    CurCalcLine.ConResult);
  CurSubRec.ConDetail = base + "A" + detail;
}

// Where h2 > 0 a footing leaves here with rounded plan and top sizes, and the earthwork and bars
// that follow work with those.
void FootingFormwork_Calc() {
  TCalcWorkspace& ws = CalcWork();
  TFootingWork& fw = FootingWork();
  if (ws.KataOn == 0) {
    CurCalcLine.KataResult.clear();
    return;
  }
  CurSubRec.KataDetail.clear();
  const long double h1 = ws.LowerSize[4], h2 = ws.LowerSize[5];
  if (StripFootingMode) {
    std::string s = "0";
    if (h2 > 0) {
      const long double d = (ws.LowerSize[1] - StripBase.NBGirderWidth) / 2;
      // Testing d > 0 first keeps the division valid. h2 = 0.3 over d = 0.4 is 0.75, steeper than
      // 0.3, so the slope length 0.5 is added to h1 on both sides.
      if (d > 0 && h2 / d > 0.3) s = T2(std::sqrt(h2 * h2 + d * d));
    }
    const std::string ln = StripBase.NBLength < 0 ? std::string("0") : T2(StripBase.NBLength);
    WriteQuantityLine("(" + T2(h1) + "+" + s + ")*" + ln + "*2", "1", CurCalcLine.KataFormula,
                      CurCalcLine.KataQty, CurCalcLine.KataResult);
    return;
  }
  const std::string xt = T2(ws.LowerSize[1]), yt = T2(ws.LowerSize[2]), ht = T2(h1), zt = T2(ws.LowerSize[3]);
  long double s = 0, lx = 0, ly = 0;
  bool slopeX = false, slopeY = false;
  if (h2 > 0) {
    // Both horizontal runs are taken before the sizes are rounded below, so the steepness test
    // sees the unrounded figures.
    const long double dy = (static_cast<long double>(ws.LowerSize[2]) - fw.TopB) / 2;
    const long double dx = (static_cast<long double>(ws.LowerSize[1]) - fw.TopA) / 2;
    // The sizes stay at two decimals for the rest of the member.
    ws.LowerSize[1] = Round2(ws.LowerSize[1]);
    ws.LowerSize[2] = Round2(ws.LowerSize[2]);
    fw.TopA = Round2(fw.TopA);
    fw.TopB = Round2(fw.TopB);
    // A face whose top stands right over its foot (d = 0) is vertical: sloped, length h2.
    slopeY = dy == 0 || h2 / dy > 0.3;
    slopeX = dx == 0 || h2 / dx > 0.3;
    if (slopeY) {
      // The pair of faces along X, as trapezia: x = 2, TopA = 1, h2 = 0.3 and dy = 0.4 give ly =
      // 0.5 and an area of 0.5 * 1.5 * 2 = 1.5.
      ly = Round2(std::sqrt(h2 * h2 + dy * dy));
      s = ly * ((static_cast<long double>(ws.LowerSize[1]) + fw.TopA) / 2) * 2;
    }
    if (slopeX) {
      lx = Round2(std::sqrt(h2 * h2 + dx * dx));
      s += lx * ((static_cast<long double>(ws.LowerSize[2]) + fw.TopB) / 2) * 2;
    }
  }
  const std::string p = s == 0 ? std::string() : T2(s);
  std::string detail;
  if (!p.empty()) {
    if (slopeY) detail = "(" + T2(ws.LowerSize[1]) + "+" + T2(fw.TopA) + ")/2*" + T2(ly) + "*2+B";
    if (slopeX) detail += "(" + T2(ws.LowerSize[2]) + "+" + T2(fw.TopB) + ")/2*" + T2(lx) + "*2";
  }
  const std::string base = FootingPerimeterText(xt, yt, ht, zt);
  WriteQuantityLine(p.empty() ? base : base + "+" + p, PlaceText(), CurCalcLine.KataFormula, CurCalcLine.KataQty,
                    CurCalcLine.KataResult);
  CurSubRec.KataDetail = base + "A" + detail;
}

}  // namespace vorn
