/*
 * Writes the web-bar lines of the girder in hand from the two sizes of its web-bar row. WebBars
 * calls GirderVars_At(1) before any length is evaluated, folds equal sizes together and passes
 * what is left to WebLine. WebLine builds the length as a text formula, evaluates it to find the
 * joints, and then either records welds or appends laps. The row is merged in place in
 * GirderWork(), so later readers see the merged counts.
 */
#include "calc/members/girder/bars/girder_web_bars.h"

#include <algorithm>
#include <string>

#include "calc/core/bar_counts.h"
#include "calc/core/bar_length_formula.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "calc/core/formula_text.h"
#include "calc/core/honsu_records.h"
#include "calc/core/joint_rules.h"
#include "calc/members/girder/bars/girder_bar_line.h"
#include "calc/members/girder/bars/girder_main_bars.h"
#include "calc/members/girder/bars/girder_spec_row.h"
#include "calc/members/girder/girder_text.h"
#include "calc/members/member_work.h"
#include "calc/core/bar_line.h"

namespace vorn {

namespace {

void WebLine(std::int32_t size, std::int32_t c) {
  TCalcWorkspace& ws = CalcWork();
  const TGirderWork& g = GirderWork();
  const TLineMemberWork& l = LineWork();
  const std::int32_t i = BarLine_Begin("腹筋", size);
  const std::int32_t grade = GirderGrade(size);
  const std::int32_t d = BarDia_Number(size);
  const TGirderSpecRow spec = GirderSpecRow(grade);
  // The deeper support serves both ends, so one extra length can be added on either side.
  ws.EndVarC = std::max(l.SupportDepthSt, l.SupportDepthEd);
  const std::string x = N2(BarLenFormula_Eval(spec.ExtraWeb->view(), d));
  if (!ws.NTokenText.empty()) Honsu_Add(g.GirderName.view(), size, 2 * c, "腹筋", ws.NTokenText.str());
  std::string f = N2(ws.MemberLength);
  if (x != "0.00") f = x + "+" + f + "+" + x;
  if (spec.Hooks[kHookWeb] != 0) f += "+" + N2(BarLenFormula_Eval(spec.Hook->view(), d)) + "*2";
  std::uint8_t welded = 0;
  // Joints are counted on the length with extras and hooks but before laps, because the laps
  // depend on this count.
  const std::int32_t n = Joint_Count(size, spec.WeldFrom, welded, static_cast<float>(CalcFormulaValue(f)));
  if (welded) {
    CurCalcLine.BarJoints[i] = N2(static_cast<long double>(n) * c * ws.PlaceCount);
  } else {
    const std::string lap = N2(BarLenFormula_Eval(spec.WebLap->view(), d));
    if (lap != "0.00" && n > 0) f += "+" + lap + "*" + std::to_string(n);
  }
  BarLine_Finish(i, f, CountTimesPlace(c));
}

}  // namespace

void WebBars() {
  TLstBarRow& row = GirderWork().GWebBarRow;
  GirderVars_At(1);
  if (row.DiaCount == 0) return;
  // Without the merge, equal sizes would give two lines with separate counts.
  if (row.Dia1 == row.Dia2) {
    row.Value1 += row.Value2;
    row.Dia2 = row.Value2 = 0;
    row.DiaCount = 1;
  }
  if (row.Dia1 > 0 && row.Value1 > 0) WebLine(row.Dia1, row.Value1);
  if (row.Dia2 > 0 && row.Value2 > 0) WebLine(row.Dia2, row.Value2);
}

}  // namespace vorn
