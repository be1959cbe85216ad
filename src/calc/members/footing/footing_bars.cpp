/*
 * Turns the bar rows of a footing's list entry into bar lines of CurCalcLine, each with a length
 * formula and a quantity. The _Calc routines go through Group, which gets its counts from
 * FootBarCounts and calls BarLine once per diameter; the _Line routines enter at BarLine with a
 * ready count. BarLine starts from StartText and adds extra lengths, hooks and laps from the
 * specification row of the diameter. Sizes, shape and place count are read from the shared
 * workspace, so they must be set before.
 */
#include "calc/members/footing/footing_bars.h"

#include <algorithm>
#include <cmath>

#include "app/number_format.h"
#include "app/pitch_count.h"
#include "app/program_tables.h"
#include "calc/core/bar_counts.h"
#include "calc/core/bar_length_formula.h"
#include "calc/core/calc_globals.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "calc/core/formula_text.h"
#include "calc/core/honsu_records.h"
#include "calc/core/joint_rules.h"
#include "calc/core/kikaku_find.h"
#include "calc/core/spec_cache.h"
#include "calc/members/footing/footing_shapes.h"
#include "calc/members/footing/footing_work.h"

namespace vorn {

namespace {

// The values index FootBarRows and the ExtraLength and Hooks arrays of a specification row, so the
// order must stay in step with those tables.
enum TGroup { kYokoBase, kTateBase, kYokoHakama, kTateHakama, kDia, kHoop };

const char* LineName(TGroup g) {
  const bool strip = StripFootingMode != 0;
  switch (g) {
    case kYokoBase: return strip ? "ベース筋" : "横ベース筋";
    case kTateBase: return strip ? "配力筋" : "縦ベース筋";
    case kYokoHakama: return "横ハカマ筋";
    case kTateHakama: return "縦ハカマ筋";
    case kDia: return "ダイヤ筋";
    default: return "フープ筋";
  }
}

long double X() { return CalcWork().LowerSize[1]; }
long double Y() { return CalcWork().LowerSize[2]; }

// The length of one base bar.
long double BaseLength(TGroup g) {
  // Shapes 2, 3 and 5 scale the side by FootingPlanFactor, and a shape outside 1..5 gives 0. In Y
  // a strip-footing base has its own bar length instead of the plan size.
  const TCalcWorkspace& ws = CalcWork();
  const long double size = g == kYokoBase ? X() : (StripFootingMode ? StripBase.NBBarLength : Y());
  switch (ws.FootShape) {
    case 1:
    case 4: return size;
    case 2:
    case 3:
    case 5: return size * FootingPlanFactor();
    default: return 0;
  }
}

long double BottomCover() {
  const TCalcWorkspace& ws = CalcWork();
  return ws.SpecRecords ? ws.SpecRecords->ShiyoRow[1].F.BottomCover : 0;
}

// The run over the top of a ハカマ bar from the base length l0 and the top width t.
long double TopRun(long double l0, long double t) {
  // Two equal slopes plus the flat top: l0 = 3, t = 1 and h2 = 0.75 give half = 1, a slope of 1.25
  // and a run of 3.5.
  const long double h2 = CalcWork().LowerSize[5];
  if (h2 == 0) return l0;
  const long double half = (l0 - t) / 2;
  return 2 * std::sqrt(h2 * h2 + half * half) + t;
}

// The start text of a group's formula.
std::string StartText(TGroup g) {
  const TCalcWorkspace& ws = CalcWork();
  const TFootingWork& fw = FootingWork();
  const long double x = X(), y = Y(), z = ws.LowerSize[3];
  const bool known = ws.FootShape >= 1 && ws.FootShape <= 5;
  switch (g) {
    case kYokoBase:
    case kTateBase: return T2(BaseLength(g));
    case kYokoHakama:
    case kTateHakama: {
      const long double l0 = known ? BaseLength(g == kYokoHakama ? kYokoBase : kTateBase) : 0;
      long double t;
      // A strip-footing base slopes only across its width, so the lengthwise bar keeps the plain
      // l0.
      if (StripFootingMode) {
        t = g == kYokoHakama ? TopRun(l0, StripBase.NBGirderWidth) : l0;
      } else {
        t = TopRun(l0, g == kYokoHakama ? fw.TopA : fw.TopB);
      }
      return T2(ws.LowerSize[4] - BottomCover()) + "*2+" + T2(t);
    }
    case kDia: return T2(std::sqrt(x * x + y * y));
    default:
      switch (ws.FootShape) {
        case 1:
        case 3: return T2(2 * x + 2 * y);
        case 2:
        case 4: return T2(2 * x + 2 * y - FootingCornerLegs() + FootingCornerDiagonals());
        // Trapezium with parallel sides x and z and y square to them: x = 5, y = 4, z = 2 gives 5
        // + 4 + 2 + 5 = 16.
        case 5: return T2(x + y + z + std::sqrt((x - z) * (x - z) + y * y));
        default: return T2(0);
      }
  }
}

void BarLine(TGroup g, std::int32_t d, std::int32_t n) {
  TCalcWorkspace& ws = CalcWork();
  const std::int32_t i = ws.TakeBarLine();
  TCalcLineRec& l = CurCalcLine;
  l.BarName[i] = LineName(g);
  l.BarSize[i] = d >= 0 && d <= 100 ? BarNames[d].view() : std::string_view();
  const std::int32_t row = Kikaku_Find(ws.CurShiyoPage, d);
  ws.CurShiyoRow = row;
  // A row outside 0..9 is pulled into the table for reading, while CurShiyoRow keeps the number as
  // found.
  const TShiyoFRec& spec = ws.SpecRecords->ShiyoRow[std::clamp(row, 0, 9)].F;
  const std::int32_t dia = BarDia_Number(d);
  const float e = BarLenFormula_Eval(spec.ExtraLength[g].view(), dia);
  if (!ws.NTokenText.empty()) Honsu_Add(ws.CurMemberName.view(), d, 2 * n, l.BarName[i].view());
  float h = 0;
  if (spec.Hooks[g] != 0) h = BarLenFormula_Eval(spec.HookLength.view(), dia);
  std::string f = StartText(g);
  if (e != 0) f += "+" + T2(e) + "*2";
  if (h != 0) f += "+" + T2(h) + "*2";
  std::uint8_t welded = 0;
  // Joints are counted on the length with extras and hooks but without laps, since the laps depend
  // on this count.
  const std::int32_t joints =
      Joint_Count(d, spec.WeldFrom, welded, static_cast<float>(CalcFormulaValue(f)));
  // Welded joints are reported as a number over the bars and places and add no length. Lapped ones
  // leave that field empty and add one lap each to the formula.
  if (welded) {
    l.BarJoints[i] = std::to_string(static_cast<long long>(joints) * n * ws.PlaceCount);
  } else {
    l.BarJoints[i].clear();
    if (joints > 0) f += "+" + T2(BarLenFormula_Eval(spec.LapLength.view(), dia)) + "*" + std::to_string(joints);
  }
  // The length is rounded to two decimals before it is multiplied, so the result agrees with the
  // printed quantity text.
  const std::string q = T2(StoreFormulaText(l.BarFormula[i], f)) + "*" + std::to_string(n) + "*" + PlaceText();
  l.BarResult[i] = T2(CalcFormulaValue(q));
  l.BarQty[i] = "=" + q;
  ws.CalcLineNo = i + 1;
}

void Group(TGroup g, float pitchLength, bool byPitch) {
  const TLstBarRow& row = FootingWork().FootBarRows[g];
  if (row.DiaCount == 0) return;
  std::int32_t c1 = 0, c2 = 0;
  FootBarCounts(g, pitchLength, byPitch, c1, c2);
  BarLine(g, row.Dia1, c1);
  if (row.DiaCount == 2) BarLine(g, row.Dia2, c2);
}

}  // namespace

void FootBarCounts(std::int32_t group, float length, bool byPitch, std::int32_t& count1, std::int32_t& count2) {
  const TLstBarRow& row = FootingWork().FootBarRows[group];
  count1 = count2 = 0;
  if (!byPitch || row.Mode == 0) {
    count1 = row.Value1;
    count2 = row.Value2;
  } else if (row.Mode == 1) {
    const std::int32_t n = Honsu_ByPitch(length, row.Value1);
    if (row.DiaCount == 1) {
      count1 = n;
    } else if (row.DiaCount == 2) {
      // An odd bar goes to the first diameter: n = 11 gives 6 and 5.
      count2 = n / 2;
      count1 = n - count2;
    }
  }
}

void YokoBase_Line(std::int32_t dia, std::int32_t count) { BarLine(kYokoBase, dia, count); }
void TateBase_Line(std::int32_t dia, std::int32_t count) { BarLine(kTateBase, dia, count); }
void YokoHakama_Line(std::int32_t dia, std::int32_t count) { BarLine(kYokoHakama, dia, count); }
void TateHakama_Line(std::int32_t dia, std::int32_t count) { BarLine(kTateHakama, dia, count); }
void FootDia_Line(std::int32_t dia, std::int32_t count) { BarLine(kDia, dia, count); }
void FootHoop_Line(std::int32_t dia, std::int32_t count) { BarLine(kHoop, dia, count); }

// Bars in X are counted over Y and bars in Y over X.
void YokoBase_Calc() { Group(kYokoBase, static_cast<float>(Y()), true); }
void TateBase_Calc() { Group(kTateBase, static_cast<float>(X()), true); }
void YokoHakama_Calc() { Group(kYokoHakama, static_cast<float>(Y()), true); }
void TateHakama_Calc() { Group(kTateHakama, static_cast<float>(X()), true); }
void FootDia_Calc() {
  if (!StripFootingMode) Group(kDia, 0, false);
}
void FootHoop_Calc() { Group(kHoop, 0, false); }

}  // namespace vorn
