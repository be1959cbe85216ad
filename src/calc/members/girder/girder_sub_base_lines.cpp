// The sub-base lines of a foundation girder: strips along the clear length
// less the haunch parts, the haunch parts widened by the haunch's share at
// the support, and the side thickenings of a stretch as terms of their own.
#include <cmath>
#include <string>

#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "calc/core/formula_text.h"
#include "calc/members/footing/footing_work.h"
#include "calc/members/girder/foundation_item_lines.h"
#include "calc/members/girder/foundation_items.h"
#include "calc/members/girder/girder_formula.h"
#include "calc/members/girder/girder_sub_base.h"
#include "calc/members/girder/girder_text.h"
#include "calc/members/girder/girder_thickenings.h"
#include "calc/members/member_work.h"

namespace vorn {

namespace {

using ld = long double;

// The strip of the girder in hand before any widening.
struct TStrip {
  ld L = 0;                    // along the clear length less the haunch parts
  ld HaunchSt = 0, HaunchEd = 0;  // haunch lengths in force
  ld hS = 0, hE = 0;           // haunch parts beyond the supports
  ld sS = 0, sE = 0;           // overlaps at the supports along the slope
  ld F = 0;                    // side thickenings over the whole girder
};

bool Skipped() {
  const TGirderWork& g = GirderWork();
  return g.GirderSpecPage == 2 || !g.NunoName.empty();
}

ld WholeSideThickenings() {
  ld f = 0;
  for (const TMashiconRec* m : GirderThickenings())
    if (m->Atsu2 != 0 && IsWholeGirderThickening(*m)) f += m->Atsu2;
  return f;
}

TStrip StripOf() {
  const TGirderWork& g = GirderWork();
  const TLineMemberWork& l = LineWork();
  TStrip s;
  // An end whose section is the centre section has no haunch, whatever its length.
  s.HaunchSt = g.GirderWidth == g.GWidthSt && g.GDepth[1] == g.GDepth[0] ? 0 : l.HaunchLenSt;
  s.HaunchEd = g.GirderWidth == g.GWidthEd && g.GDepth[1] == g.GDepth[2] ? 0 : l.HaunchLenEd;
  s.sS = static_cast<ld>(l.SlopeFactor) * l.SupportShiftSt;
  s.sE = static_cast<ld>(l.SlopeFactor) * l.SupportShiftEd;
  if (s.HaunchSt > 0 && s.HaunchSt - s.sS > 0) s.hS = s.HaunchSt - s.sS;
  if (s.HaunchEd > 0 && s.HaunchEd - s.sE > 0) s.hE = s.HaunchEd - s.sE;
  s.L = static_cast<ld>(l.SlopedClearLength) - s.hS - s.hE;
  s.F = WholeSideThickenings();
  return s;
}

// The strip text of an item widened by m per side; `per` is "*" + thickness
// for a volume and empty for an area.
std::string StripText(ld m, const std::string& per) {
  const TGirderWork& g = GirderWork();
  const TLineMemberWork& l = LineWork();
  const TStrip s = StripOf();
  const ld b = g.GirderWidth;
  const std::string main = N2(s.L) + "*" + N2(b + 2 * m + s.F) + per;
  auto haunch = [&](ld h, ld haunchLen, ld width, ld shift) -> std::string {
    if (!(h > 0)) return {};
    const ld r = HaunchRatio(static_cast<float>(haunchLen), static_cast<float>(width - b), static_cast<float>(shift));
    const ld w = ((b + r + 2 * m) + (b + 2 * m)) / 2 + s.F;
    return "+" + N2(h) + "*" + N2(w) + per;
  };
  const std::string hs = haunch(s.hS, s.HaunchSt, g.GWidthSt, s.sS);
  const std::string he = haunch(s.hE, s.HaunchEd, g.GWidthEd, s.sE);
  std::string t;
  for (const TMashiconRec* mp : GirderThickenings()) {
    const TMashiconRec& th = *mp;
    if (th.Atsu2 == 0 || IsWholeGirderThickening(th)) continue;
    ld len = GirderFormula_Value(th.LengthText.view());
    if (th.LengthCode == kMashiFromStart) len -= l.SupportShiftSt;
    if (th.LengthCode == kMashiToEnd) len -= l.SupportShiftEd;
    if (len > 0) t += "+" + N2(len) + "*" + N3(th.Atsu2) + per;
  }
  // A text that would not fit shows the thickenings by their sum.
  if (main.size() + hs.size() + he.size() + t.size() > 100) t = "+" + N2(CalcFormulaValue(t.substr(1)));
  return main + hs + he + t;
}

ld BlindWiden() { return GirderWork().BlindWiden; }
ld GravelWiden() { return GirderWork().GravelWiden; }
std::string Per(ld t) { return "*" + N3(t); }

}  // namespace

float HaunchRatio(float p1, float p2, float p3) {
  if (p1 == 0) return 0;
  return static_cast<float>(static_cast<ld>(p2) * p3 / p1);
}

void GirderBlindConc() {
  if (Skipped()) return CurCalcLine.Sute.Result.clear();
  ItemLine_Write(CurCalcLine.Sute, StripText(BlindWiden(), Per(GirderWork().BlindThk)));
}

void GirderBlindForm() {
  const TCalcWorkspace& ws = CalcWork();
  const TGirderWork& g = GirderWork();
  if (Skipped()) return CurCalcLine.SuteKata.Result.clear();
  if (!ws.IsSuteKata || !(g.BlindThk > 0)) return;
  // A length: both sides of the strip, the haunch parts along their widened side.
  const TStrip s = StripOf();
  auto haunch = [&](ld h, ld haunchLen, ld width, ld shift) -> std::string {
    if (!(h > 0)) return {};
    const ld r = HaunchRatio(static_cast<float>(haunchLen), static_cast<float>((width - g.GirderWidth) / 2),
                             static_cast<float>(shift));
    return "+" + N2(std::sqrt(r * r + h * h)) + "*2";
  };
  ItemLine_Write(CurCalcLine.SuteKata,
                 N2(s.L) + "*2" + haunch(s.hS, s.HaunchSt, g.GWidthSt, s.sS) + haunch(s.hE, s.HaunchEd, g.GWidthEd, s.sE));
}

void GirderGravel() {
  if (Skipped()) return CurCalcLine.Jigyo.Result.clear();
  ItemLine_Write(CurCalcLine.Jigyo, StripText(GravelWiden(), Per(GirderWork().GravelThk)));
}

void GirderRubbleConc() {
  if (Skipped()) return CurCalcLine.Rapple.Result.clear();
  ItemLine_Write(CurCalcLine.Rapple, StripText(GravelWiden(), Per(GirderWork().RubbleThk)));
}

void GirderRubbleForm() {
  if (Skipped()) return CurCalcLine.RappleKata.Result.clear();
  const TStrip s = StripOf();
  const std::string t = "*" + N3(GirderWork().RubbleThk) + "*2";
  std::string f = N2(s.L) + t;
  if (s.hS > 0) f += "+" + N2(s.hS) + t;
  if (s.hE > 0) f += "+" + N2(s.hE) + t;
  ItemLine_Write(CurCalcLine.RappleKata, f);
}

void GirderSubBaseItem(std::int32_t slot, std::int32_t item) {
  if (Skipped()) return ExtraItemLine_Empty(item);
  const std::int32_t row = GirderWork().SubBaseRow;
  const std::string per = IsVolumeSubBaseItem(item) ? Per(SubBaseSlotThickness(row, slot)) : std::string();
  ExtraItemLine_Write(item, StripText(GravelWiden(), per));
}

float GirderSubBaseVolume() {
  if (Skipped()) return 0;
  const std::int32_t row = GirderWork().SubBaseRow;
  ld total = 0;
  for (std::int32_t n = 1; n <= 10; ++n) {
    if (SubBaseSlotItem(row, n) <= 3) continue;
    total += R2(CalcFormulaValue(StripText(GravelWiden(), Per(SubBaseSlotThickness(row, n)))));
  }
  return static_cast<float>(total);
}

void GirderSubBaseItems() {
  SubBaseSlots_Run({GirderBlindConc, GirderBlindForm, GirderGravel, GirderRubbleConc, GirderRubbleForm,
                    GirderSubBaseItem});
}

}  // namespace vorn
