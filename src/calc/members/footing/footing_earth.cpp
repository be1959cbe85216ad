// Footing earthwork: 根伐, then 残土 by where the ground lies and 埋戻; or 盛土
// for a footing above the ground.
#include <cmath>

#include "app/number_format.h"
#include "calc/core/calc_globals.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "calc/core/excavation.h"
#include "calc/core/formula_text.h"
#include "calc/core/run_text_cuts.h"
#include "calc/core/spec_cache.h"
#include "calc/members/footing/footing_lines.h"
#include "calc/members/footing/footing_work.h"

namespace vorn {

namespace {

long double Num(const ShortString<10>& text) { return TextValue(text.view()); }

void Write(TItemBlock& b, const std::string& formula) {
  WriteQuantityLine(formula, PlaceText(), b.Formula, b.Qty, b.Result);
}

// The sloped part as a prismoid, as the concrete line counts it.
long double SlopedVolume() {
  const TCalcWorkspace& ws = CalcWork();
  const TFootingWork& fw = FootingWork();
  const long double x = ws.LowerSize[1], y = ws.LowerSize[2], h2 = ws.LowerSize[5];
  const long double a = fw.TopA, b = fw.TopB;
  return ((2 * x + a) * y + (2 * a + x) * b) * h2 / 6;
}

// The surplus soil formula by the position of the ground G.
std::string SurplusSoil(long double g0) {
  // G is the ground's height above the bottom of the sub-base. The bands are tested from the top
  // down and the first match wins. With depth = 0.2, h1 = 0.5 and h2 = 0.3 the upper limits are
  // 1.0, 0.7 and 0.2, so G = 0.9 lies in the slope and G = 0.6 in the prism. The concrete and
  // sub-base results are read back as text and must be written before.
  const TCalcWorkspace& ws = CalcWork();
  const TFootingWork& fw = FootingWork();
  const TCalcLineRec& l = CurCalcLine;
  const long double x = ws.LowerSize[1], y = ws.LowerSize[2], h1 = ws.LowerSize[4], h2 = ws.LowerSize[5];
  const long double depth = fw.SubBaseDepth;
  const long double sute = ws.SuteThick, jigyo = ws.JigyoThick, rapple = ws.RappleThick;
  // Ground and limits are rounded alike, so a tiny remainder does not push a coinciding level into
  // the next band.
  const float G = Round2(g0);
  const float Hb = Round2(depth + h1 + h2);
  const float vo = FootingSubItemVolume();
  const std::string vplus = vo > 0 ? T2(vo) + "+" : std::string();
  const std::string rap = l.Rapple.Result.str(), jig = l.Jigyo.Result.str(), st = l.Sute.Result.str();
  const long double n = ws.PlaceCount;
  const std::string vst = T2(SlopedVolume());
  // The prism part of the footing's concrete result.
  const auto prism = [&] {
    // Takes the rounded slope volume off one place's concrete, then goes back to all places; n = 0
    // divides by 1 and ends at 0.
    return (Num(l.ConResult) / (n == 0 ? 1 : n) - TextValue(vst)) * n;
  };
  if (G >= Hb) return vplus + rap + "+" + jig + "+" + st + "+" + l.ConResult.str();
  if (G >= Round2(depth + h1)) {
    const long double g = G - h1 - depth;  // ground above the foot of the slope
    if (StripFootingMode) {
      const std::string c1 = T2(x * h1);
      const long double nbw = StripBase.NBGirderWidth;
      // Width at height g, from x at the foot to the girder width at the top: x = 2, nbw = 0.4, h2
      // = 0.4 and g = 0.2 give w = 1.2 and v = 0.32.
      const long double w = std::fabs(h2) < 0.001 ? nbw : nbw + (x - nbw) * (h2 - g) / h2;
      const long double v = (x + w) / 2 * g;
      const std::string c = std::fabs(v) < 0.001 ? c1 + "*" + T2(StripBase.NBLength)
                                                 : "(" + c1 + "+" + T2(v) + ")*" + T2(StripBase.NBLength);
      return vplus + rap + "+" + jig + "+" + st + "+" + c;
    }
    // h2 cannot be 0 here: both limits would then be equal and the branch for G >= Hb would have
    // returned.
    const long double a = fw.TopA + (x - fw.TopA) * (h2 - g) / h2;
    const long double b = fw.TopB + (y - fw.TopB) * (h2 - g) / h2;
    const std::string cp = T2(prism());
    const std::string pb = T2(((2 * x + a) * y + (2 * a + x) * b) * g / 6 * n);
    return vplus + rap + "+" + jig + "+" + st + "+" + cp + "+" + pb;
  }
  if (G >= Round2(depth)) {
    if (StripFootingMode)
      return vplus + rap + "+" + jig + "+" + st + "+" + T2(x * (G - depth) * StripBase.NBLength);
    long double p = Round2(prism());
    // Only the share of the prism below ground counts: layers of 0.2 in all, h1 = 0.5 and G = 0.45
    // give half of it.
    p = h1 == 0 ? 0 : p * (G - sute - jigyo - rapple) / h1;
    return vplus + rap + "+" + jig + "+" + st + "+" + T2(p);
  }
  if (G >= Round2(depth - sute)) {
    // From here down the footing stands clear of the ground, and the layer that holds G counts in
    // proportion.
    const long double p = sute == 0 ? 0 : TextValue(st) * (G - jigyo - rapple) / sute;
    return vplus + rap + "+" + jig + "+" + T2(p);
  }
  if (G >= Round2(depth - sute - jigyo)) {
    const long double p = jigyo == 0 ? 0 : TextValue(jig) * (G - rapple) / jigyo;
    return vplus + rap + "+" + T2(p);
  }
  const long double below = depth - sute - jigyo;
  // The lowest band shares out rubble and further items together: rap = 1.2, vo = 0.3, G = 0.1 and
  // below = 0.3 give 0.5.
  const long double p = below > 0 ? (TextValue(rap) + vo) * G / below : 0;
  return T2(p);
}

}  // namespace

// The sign of d decides: below 0 only 盛土 is written, otherwise 根伐, 残土 and 埋戻. That order is
// needed, because 埋戻 is the result of 根伐 less that of 残土.
void FootingEarth_Calc() {
  TCalcWorkspace& ws = CalcWork();
  const TFootingWork& fw = FootingWork();
  TCalcLineRec& l = CurCalcLine;
  if (ws.FootingEarthOn == 0) {
    for (TItemBlock* b : {&l.Nekiri, &l.Morido, &l.Sukitori, &l.Umemodoshi, &l.Zando}) b->Result.clear();
    return;
  }
  if (StripFootingMode) ws.PlaceCount = 1;
  const std::string xt = T2(ws.LowerSize[1]), yt = T2(ws.LowerSize[2]);
  const long double h1 = ws.LowerSize[4], h2 = ws.LowerSize[5];
  const float d = StripFootingMode
                      ? static_cast<float>(h1 + h2 + fw.SubBaseDepth - StripBase.NBGirderBottom)
                      : static_cast<float>(static_cast<long double>(fw.GLLevel) - fw.BottomLevel + fw.SubBaseDepth);
  if (d < 0) {
    const TShiyoFRec* f = ws.SpecRecords ? &ws.SpecRecords->ShiyoRow[0].F : nullptr;
    long double m = 0;
    if (f) {
      // m widens the plan on each side. The first layer present decides, in the order jigyo,
      // rapple, sute; without one it stays 0.
      if (ws.JigyoThick > 0) m = f->SubBaseDepth;
      else if (ws.RappleThick > 0) m = f->RubbleDepth;
      else if (ws.SuteThick > 0) m = f->BlindingDepth;
    }
    const std::string mt = T2(m), dt = T2(std::fabs(d));
    Write(l.Morido, StripFootingMode ? "(" + xt + "+" + mt + "*2)*" + T2(StripBase.NBLength) + "*" + dt
                                     : "(" + xt + "+" + mt + "*2)*(" + yt + "+" + mt + "*2)*" + dt);
    return;
  }
  const std::string et = T2(ExcavationAllowance(d)), dt = T2(d);
  Write(l.Nekiri, StripFootingMode ? "(" + xt + "+" + et + "*2)*" + T2(StripBase.NBExcavLength) + "*" + dt
                                   : "(" + xt + "+" + et + "*2)*(" + yt + "+" + et + "*2)*" + dt);
  std::string z = SurplusSoil(d);
  if (StripFootingMode) {
    const long double s = static_cast<long double>(StripBase.NBGirderBottom) + StripBase.NBGirderDepth;
    if (s <= 0) {
      z += "+" + T2(StripBase.NBGirderVolume);
    } else {
      // The girder top stands above the ground, which is level 0 here: depth 0.8 and bottom -0.6
      // give s = 0.2, so 0.6 / 0.8 = 0.75 of the girder volume counts. A girder wholly above
      // ground gives a negative share, cut to 0.
      long double p = StripBase.NBGirderDepth == 0
                          ? 0
                          : (StripBase.NBGirderDepth - s) / StripBase.NBGirderDepth * StripBase.NBGirderVolume;
      if (!(p > 0)) p = 0;
      z += "+" + T2(p);
    }
  }
  const std::string zr = T2(StoreFormulaText(l.Zando.Formula, z));
  l.Zando.Result = zr;
  l.Zando.Qty = "=" + zr + "*" + PlaceText();
  const std::string uf = l.Nekiri.Result.str() + "-" + zr;
  PutReportText(l.Umemodoshi.Formula, uf);
  const std::string ur = T2(CalcFormulaValue(uf));
  l.Umemodoshi.Result = ur;
  l.Umemodoshi.Qty = "=" + ur + "*" + PlaceText();
}

}  // namespace vorn
