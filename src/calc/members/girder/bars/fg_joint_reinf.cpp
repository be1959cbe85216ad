/*
 * Adds the reinforcement bars where a girder's bottom lies above the base of the footing that
 * supports it. Each girder end is tested on its own, its height difference selects one or three
 * blocks of the specification record, and each block writes up to two bar lines into CurCalcLine.
 * The girder and line work values must already describe the girder in hand.
 */
#include "calc/members/girder/bars/fg_joint_reinf.h"

#include <string>

#include "app/formula_letters.h"
#include "calc/core/bar_counts.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "calc/core/formula_text.h"
#include "calc/core/run_text_cuts.h"
#include "calc/members/girder/bars/girder_bar_line.h"
#include "calc/members/girder/girder_setup.h"
#include "calc/members/girder/girder_text.h"
#include "calc/members/member_work.h"
#include "spec/shiyo_data.h"
#include "calc/core/bar_line.h"

namespace vorn {

namespace {

const TShiyoJointBarRow& Block(const TShiyoFgHokyoRec& r, int block) {
  switch (block) {
    case 0: return r.VertA1;
    case 1: return r.VertA2;
    case 2: return r.VertB2;
    default: return r.HorzC2;
  }
}

void End(bool start) {
  const TCalcWorkspace& ws = CalcWork();
  const TGirderWork& g = GirderWork();
  const TLineMemberWork& l = LineWork();
  const std::int32_t kind = start ? l.StNodeKind : l.EdNodeKind;
  const bool named = !(start ? l.StNodeName : l.EdNodeName).empty();
  const float shift = start ? l.SupportShiftSt : l.SupportShiftEd;
  // Only a named support of node kind 1 with a positive stretch over the footing qualifies.
  if (kind != 1 || !named || !(shift > 0)) return;
  // A level difference, compared as the texts show it.
  const float d = R3(static_cast<long double>(start ? g.GBotSt : g.GBotEd) - (start ? g.FootBaseTopSt : g.FootBaseTopEd));
  if (!(d > 0)) return;
  const TCalcMemberRec* seg = PlanMemberAt(ws.CalcFloor, start ? ws.GirderRunElem : l.GirderRunEndIdx);
  // An end segment that bears a wall name gets no bars here, unless its Kind is -1; a missing
  // segment does not block them.
  if (seg && !seg->WallName.empty() && seg->Kind != -1) return;
  FgJointReinf_Range(start ? g.FootSlopeHSt : g.FootSlopeHEd, shift, start ? g.FootHeightSt : g.FootHeightEd, d);
}

}  // namespace

void FgJointReinf() {
  End(true);
  End(false);
}

void FgJointReinf_Range(float c, float b, float h, float d) {
  const TShiyoFgHokyoRec& r = ShiyoFgHokyo[static_cast<std::size_t>(GirderSpecSlot(true))];
  // The lower limit is exclusive, the upper ones inclusive. With limits 0.10, 0.30 and 0.60, a
  // height of 0.30 takes block 0 and 0.45 takes blocks 1 to 3.
  if (d <= r.Lower1 || d > r.Upper2) return;
  if (d > r.Upper1) {
    for (int block = 1; block <= 3; ++block) FgJointReinf_Lines(block, c, b, h, d);
  } else {
    FgJointReinf_Lines(0, c, b, h, d);
  }
}

void FgJointReinf_Lines(int block, float c, float b, float h, float d) {
  TCalcWorkspace& ws = CalcWork();
  const TGirderWork& g = GirderWork();
  const TShiyoJointBarRow& row = Block(ShiyoFgHokyo[static_cast<std::size_t>(GirderSpecSlot(true))], block);
  std::int32_t dia1 = row.Dia1, dia2 = row.Dia2, count1 = 0, count2 = 0;
  // Mode 0 gives the counts directly; mode 1 takes Value1 as a pitch along the length below. Other
  // modes leave both counts at 0, so no line is written.
  if (row.Mode == 0) {
    count1 = row.Value1;
    count2 = row.Value2;
  } else if (row.Mode == 1) {
    const float length = block <= 1 ? g.GirderWidth : block == 2 ? b : d;
    std::int32_t n = Honsu_ByPitch(length, row.Value1);
    // 補強B stands on both sides of the girder, one bar fewer per side.
    if (block == 2) n -= 1;
    if (row.DiaCount == 1) {
      count1 = n;
    } else if (row.DiaCount == 2) {
      // With two sizes the first gets the odd bar: 7 bars split into 4 and 3, which 補強B doubles to
      // 8 and 6.
      count2 = n / 2;
      count1 = n - n / 2;
    }
    if (block == 2) {
      count1 *= 2;
      count2 *= 2;
    }
  }
  // Equal sizes share one line, so 8 and 6 become 14.
  if (dia1 != 0 && dia1 == dia2) {
    count1 += count2;
    dia2 = count2 = 0;
  }
  const char* name = block <= 1 ? "基礎接合部/補強A" : block == 2 ? "基礎接合部/補強B" : "基礎接合部/補強C";
  // 補強B counts only half of the sloped height: 0.60 with a slope of 0.20 gives 0.50.
  const std::string dText = N2(block == 2 ? static_cast<long double>(d) - c / 2.0L : d);
  std::string formula = Formula_ReplaceChar(row.LengthFormula.view(), "D", dText);
  formula = Formula_ReplaceChar(formula, "H", N2(h));
  formula = Formula_ReplaceChar(formula, "h", N2(h));
  // The stretch on both sides plus the girder width: 0.30 twice and 0.40 give 1.00.
  const std::string lText = N2(2.0L * b + g.GirderWidth);
  formula = Formula_ReplaceChar(formula, "L", lText);
  formula = Formula_ReplaceChar(formula, "l", lText);
  for (int k = 0; k < 2; ++k) {
    const std::int32_t size = k == 0 ? dia1 : dia2;
    const std::int32_t count = k == 0 ? count1 : count2;
    if (size <= 0 || count <= 0) continue;
    const std::int32_t i = BarLine_Begin(name, size);
    // Leaves the page and grade that specification symbols in the formula refer to, so it must
    // precede the evaluation.
    GirderGrade(size);
    // The diameter in metres, so with t at 0.022 a term 40d is evaluated as 40*t, 0.88.
    ws.Formula1.SetVariable("t", BarDia_Number(size) / 1000.0);
    const long double length = CalcFormulaValue(Formula_ReplaceChar(formula, "d", "*t"), formula);
    // The stored text shows the d terms; its value is the length found.
    TCalcLineRec& l = CurCalcLine;
    PutReportText(l.BarFormula[i], formula);
    const std::string q = N2(length) + CountTimesPlace(count);
    l.BarResult[i] = N2(CalcFormulaValue(q));
    l.BarQty[i] = "=" + q;
  }
}

}  // namespace vorn
