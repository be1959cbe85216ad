/*
 * Writes the quantities of a column or pedestal as formula texts and takes each result from
 * evaluating its text, so the printed formula and the number agree. Column and pedestal share the
 * same code; a pedestal adds its widening to the section. BaseColumnEarth_Calc completes the
 * section text that BaseColumnConcrete_Calc leaves in Zando, so it must run once after it.
 */
#include "calc/members/column/column_sections.h"

#include <cmath>
#include <string>

#include "app/number_format.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "calc/core/formula_text.h"
#include "calc/members/column/column_geometry.h"
#include "calc/members/column/column_work.h"

namespace vorn {

namespace {

constexpr long double kPi = 3.14159265358979323846L;

std::string N2(long double x) { return Num_Str2(static_cast<float>(x)); }
std::string N3(long double x) { return Num_Str3(static_cast<float>(x)); }
std::string Count() { return std::to_string(CalcWork().PlaceCount); }

// Quantity and result of a formula field: N2(eval(F)) "*" count, then its value.
template <class F, class Q, class R>
void Quantity(const F& formula, Q& qty, R& result) {
  const std::string q = N2(CalcFormulaValue(formula.str())) + "*" + Count();
  qty = q;
  result = N2(CalcFormulaValue(qty.str()));
  qty = "=" + qty.str();
}

// The section part of the concrete text (without the height) by shape, for
// the sizes widened by a (0 for a column, the pedestal's widening else).
std::string SectionText(long double a, bool pedestal) {
  const TCalcWorkspace& ws = CalcWork();
  const long double b = ws.SectionB, d = ws.SectionD, c = ws.SectionC;
  switch (ColumnWork().SectionShape) {
    case kSquareColumn: return N3(b + 2 * a) + "*" + N3(d + 2 * a) + "*";
    case kRoundColumn: return N2((b + a) * (b + a) * kPi) + "*";
    case kArcColumn: {
      const long double s = CircularSegment(b + 2 * a, c + a);
      return "(" + N3((b + 2 * a) * (d + a)) + "+" + N3(s) + ")*";
    }
    case kTrapezoidColumn:
      return pedestal ? N3((b + c + 4 * a) / 2) + "*" + N3(d + 2 * a) + "*" : N3((b + c) / 2) + "*" + N3(d) + "*";
    default: return std::string();
  }
}

void Concrete(bool pedestal) {
  TCalcWorkspace& ws = CalcWork();
  const long double a = pedestal ? ColumnWork().PedestalWiden : 0;
  if (!ws.ConcreteOn) {
    CurCalcLine.ConResult.clear();
    // Leaves a product of 0 that BaseColumnEarth_Calc can still complete with a depth.
    if (pedestal) CurCalcLine.Zando.Formula = "0*";
    return;
  }
  const std::string section = SectionText(a, pedestal);
  // A shape without a section text leaves ConFormula as it stands, and that text is evaluated
  // below.
  if (!section.empty()) CurCalcLine.ConFormula = section + N2(ws.ColumnHeight);
  if (pedestal) CurCalcLine.Zando.Formula = section;
  Quantity(CurCalcLine.ConFormula, CurCalcLine.ConQty, CurCalcLine.ConResult);
}

void Formwork(bool pedestal) {
  TCalcWorkspace& ws = CalcWork();
  if (!ws.KataOn) {
    CurCalcLine.KataResult.clear();
    return;
  }
  // This clears the shared deduction itself, so later readers see 0 too.
  if (ws.IsNotMinusC) ws.KataDeduct = 0;
  const long double a = pedestal ? ColumnWork().PedestalWiden : 0;
  const long double b = ws.SectionB, d = ws.SectionD, c = ws.SectionC;
  const std::string h = N2(ws.ColumnHeight), minus = "-" + N2(ws.KataDeduct);
  std::string f;
  switch (ColumnWork().SectionShape) {
    case kSquareColumn: f = "(" + N2(b + 2 * a) + "*2+" + N2(d + 2 * a) + "*2)*" + h + minus; break;
    case kRoundColumn: f = "2*3.14*" + N2(b + a) + "*" + h + minus; break;
    case kArcColumn:
      f = "(" + N2(b + 2 * a) + "+" + N2(d + a) + "*2+" + N2(ArcLength(b + 2 * a, c + a)) + ")*" + h + minus;
      break;
    case kTrapezoidColumn:
      if (pedestal) {
        const long double p = std::sqrt((d + 2 * a) * (d + 2 * a) + (b - c) * (b - c)) + (b + 2 * a) + (c + 2 * a) +
                              (d + 2 * a);
        f = N2(p) + "*" + h + minus;
      } else {
        // The perimeter is three straight sides plus the slanted one: d 0.80, b 0.90 and c 0.30
        // give sqrt(0.64 + 0.36) = 1.00, and 3.00 in all.
        const long double p = std::sqrt(d * d + (b - c) * (b - c)) + d + b + c;
        f = N2(p) + "*" + h;
        if (ws.KataDeduct != 0) f += minus;
      }
      break;
    default: break;
  }
  if (!f.empty()) CurCalcLine.KataFormula = f;
  Quantity(CurCalcLine.KataFormula, CurCalcLine.KataQty, CurCalcLine.KataResult);
}

}  // namespace

void ColumnConcrete_Calc() { Concrete(false); }
void ColumnKata_Calc() { Formwork(false); }
void BaseColumnConcrete_Calc() { Concrete(true); }
void BaseColumnKata_Calc() { Formwork(true); }

void BaseColumnEarth_Calc() {
  TCalcWorkspace& ws = CalcWork();
  TItemBlock& z = CurCalcLine.Zando;
  TItemBlock& u = CurCalcLine.Umemodoshi;
  if (!ws.FootingEarthOn) {
    z.Result.clear();
    u.Result.clear();
    return;
  }
  // The formula already ends in "*", so adding the depth below ground completes it; a repeated
  // call without a new section would append a second depth.
  z.Formula = z.Formula.str() + N2(ws.PedestalBelowGL);
  z.Result = N2(CalcFormulaValue(z.Formula.str()));
  z.Qty = z.Result.str() + "*" + Count();
  z.Result = N2(CalcFormulaValue(z.Qty.str()));
  z.Qty = "=" + z.Qty.str();
  u.Formula = "-" + z.Formula.str();
  u.Result = "-" + z.Result.str();
  u.Qty = u.Result.str() + "*" + Count();
  u.Result = N2(CalcFormulaValue(u.Qty.str()));
  u.Qty = "=" + u.Qty.str();
}

}  // namespace vorn
