/*
 * Builds the slab's concrete and formwork quantities as formula texts and stores them on the
 * current calculation line. Both start from long span times short span, take off openings and add
 * steps, then write the thickened girder sides as separate negative lines in the added slots.
 * Spans, thickness, levels, edges and thickened pieces come from the shared workspace and must be
 * set for the current slab beforehand. The step functions share state too: SlabStep_Split leaves
 * the sizes that the two area functions read, so it has to run for the same step first.
 */
#include "calc/members/slab/slab_formulas.h"

#include <cmath>

#include "app/number_format.h"
#include "calc/core/calc_records.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/section_kind.h"
#include "calc/core/current_records.h"
#include "calc/core/formula_text.h"
#include "calc/members/footing/footing_work.h"
#include "calc/members/slab/slab_work.h"
#include "plan/model/fsz_records.h"

namespace vorn {

namespace {

// First added slot for thickened sides; a mat slab's concrete counts on from RPlateConLineNo
// instead.
inline constexpr int kFirstStepLine = 10;
inline constexpr char kThickSideMemo[] = "梁側面打増分";

// L, l, S and s stand for the spans in opening and step texts.
void SetSpanVariables() {
  TCalcWorkspace& ws = CalcWork();
  ws.Formula1.SetVariable("L", ws.SlabLongSide);
  ws.Formula1.SetVariable("l", ws.SlabLongSide);
  ws.Formula1.SetVariable("S", ws.SlabShortSide);
  ws.Formula1.SetVariable("s", ws.SlabShortSide);
}

float Value(std::string_view text) { return static_cast<float>(CalcFormulaValue(text)); }

// The overlap height of the slab and thickened piece p.
float OverlapHeight(const TSlabWork& w, int p) {
  const float top = w.SlabTopLevel, bottom = w.SlabBottomLevel;
  const float t = CalcWork().MemberThickness;
  const float gt = w.ThickTopStart[p], gb = w.ThickBottomStart[p];
  float h = 0;
  // Only the start levels are compared. For a slab from 0 to -0.2, a piece from 0.1 to -0.1 gives
  // 0.1 by this line; a piece from -0.05 to -0.6 gives 0.15 by the next. A piece spanning the
  // whole slab gives the full thickness.
  if (gb < top && top <= gt) h = bottom >= gb ? t : std::fabs(top - gb);
  if (gb <= bottom && bottom < gt) h = top > gt ? std::fabs(gt - bottom) : t;
  return h;
}

// The thickened pieces whose side faces the slab, edge by edge, each once
// under its own edge; `visit` gets the piece and the line slot to fill, from
// `slot` on. Returns the next free slot.
template <class Visit>
int ForEachFacingPiece(int slot, Visit visit) {
  const TCalcWorkspace& ws = CalcWork();
  const TSlabWork& w = SlabWork();
  for (int g = 0; g < kSlabEdgeSlots && ws.EdgeMember[g] != 9999; ++g) {
    if (ws.EdgeMember[g] >= kEdgeUnsupported || w.EdgeThickFirst[g] == 9999) continue;
    std::int32_t last = w.ThickPieceCount;
    // Edges without pieces hold 9999 and are passed over to find where this edge's pieces end:
    // first pieces 0, 9999, 2 give edge 0 the pieces 0 and 1.
    for (int next = g + 1; next < kSlabEdgeSlots; ++next)
      if (w.EdgeThickFirst[next] != 9999) {
        last = w.EdgeThickFirst[next];
        break;
      }
    for (std::int32_t p = w.EdgeThickFirst[g]; p < last && p < kThickPieceSlots; ++p) {
      const bool facing = (w.ThickSideCode[p] == 0 && w.EdgeForward[g] == 0) ||
                          (w.ThickSideCode[p] == 2 && w.EdgeForward[g] == 1);
      // A slot is used up only when `visit` accepts the piece, so rejected pieces leave no gaps.
      if (facing && visit(p, slot)) ++slot;
    }
  }
  return slot;
}

void AddLineTexts(int slot, const std::string& text, ShortString<100>& formula, ShortString<20>& qty,
                  ShortString<10>& result, ShortString<12>& memo) {
  CheckAddLine(slot, CalcWork().CurMemberName.view());
  // The texts passed in carry their own minus sign, so quantity and result come out negative.
  const float v = static_cast<float>(StoreFormulaText(formula, text));
  qty = "=" + Num_Str2(v) + "*" + PlaceText();
  result = Num_Str2(v);
  memo = kThickSideMemo;
}

}  // namespace

// The opening's name text is itself the area formula. The variables are set on each call because
// the spans change from slab to slab.
float SlabOpenArea_Eval(const TFszSlabRec& region, std::int32_t i) {
  SetSpanVariables();
  return Value(region.OpenName[i].view());
}

std::string SlabOpenDeduction(const TFszSlabRec& region, bool concreteFlags, bool positiveOnly) {
  const TCalcWorkspace& ws = CalcWork();
  const TSlabWork& w = SlabWork();
  float plan = 0;
  const std::int32_t count = std::min<std::int32_t>(std::max<std::int32_t>(region.OpenCount, 0), 5);
  for (std::int32_t i = 0; i < count; ++i) {
    const float area = SlabOpenArea_Eval(region, i);
    // The 0.5 limit applies to one opening, not to the sum or the multiplied area. Areas 0.4 once
    // and 1.2 twice deduct 2.4, or 2.8 when IsOpenLackMinus is set.
    if (area > 0.5f || ws.IsOpenLackMinus) plan += static_cast<float>(region.OpenMulti[i]) * area;
  }
  std::string d;
  if (positiveOnly ? plan > 0 : plan != 0) d = "-" + Num_Str2(plan);
  float list = 0;
  for (int j = 0; j < kSlabOpenSlots; ++j) {
    // List openings have no size limit; their own flag decides, separately for concrete and
    // formwork.
    const std::uint8_t flag = concreteFlags ? w.ListOpenConDeduct[j] : w.ListOpenKataDeduct[j];
    if (w.ListOpenX[j] != 0 && flag) list += w.ListOpenX[j] * w.ListOpenY[j];
  }
  if (list > 0) d += "-" + Num_Str2(list);
  return d;
}

// Cuts from the right: "2*1.5*0.1" gives A 2, B 1.5 and height 0.1. With more factors the surplus
// goes to B, so "3*2*1*0.1" gives A 3 and B from "2*1".
void SlabStep_Split(const TFszSlabRec& region, std::int32_t i) {
  TSlabWork& w = SlabWork();
  const std::string text = region.StepSpec[i].str();
  const std::size_t last = text.rfind('*');
  const std::string c = last == std::string::npos ? text : text.substr(last + 1);
  const std::string ab = last == std::string::npos ? std::string() : text.substr(0, last);
  const std::size_t first = ab.find('*');
  const std::string a = first == std::string::npos ? std::string() : ab.substr(0, first);
  const std::string b = first == std::string::npos ? ab : ab.substr(first + 1);
  SetSpanVariables();
  w.StepSizeA = Value(a);
  w.StepSizeB = Value(b);
  w.StepHeight = Value(c);
}

// The position says which sides the step has. Each corner takes off the thickness once, so that it
// is not counted twice when the area is later multiplied by the thickness. With A 2, B 1.5, height
// 0.1 and thickness 0.15, one corner (position 1) gives 0.1 * 3.35 = 0.335 and all four sides
// (position 5) 0.1 * 6.4 = 0.64.
float SlabStepOuter_Area(const TFszSlabRec& region, std::int32_t i, bool withThickness) {
  const TSlabWork& w = SlabWork();
  const long double a = w.StepSizeA, b = w.StepSizeB, c = w.StepHeight;
  const long double t = withThickness ? CalcWork().MemberThickness : 0.0f;
  switch (region.StepPos[i]) {
    case 1: case 3: case 7: case 9: return static_cast<float>(c * (a + b - t));
    case 2: case 8: return static_cast<float>(c * (a + 2 * b - 2 * t));
    case 4: case 6: return static_cast<float>(c * (2 * a + b - 2 * t));
    case 5: return static_cast<float>(c * (2 * a + 2 * b - 4 * t));
    case 10: case 12: case 13: case 15: return static_cast<float>(c * a);
    case 11: case 14: return static_cast<float>(2 * c * a);
    default: return 0;
  }
}

// Each side is shortened by the thickness at every corner it meets. With the same sizes, position
// 1 gives 0.1 * (1.85 + 1.35) = 0.32 and position 5 gives 0.1 * (3.4 + 2.4) = 0.58. Positions from
// 10 on have no corners and equal the outer area.
float SlabStepInner_Area(const TFszSlabRec& region, std::int32_t i) {
  const TSlabWork& w = SlabWork();
  const long double a = w.StepSizeA, b = w.StepSizeB, c = w.StepHeight;
  const long double t = CalcWork().MemberThickness;
  switch (region.StepPos[i]) {
    case 1: case 3: case 7: case 9: return static_cast<float>(c * ((a - t) + (b - t)));
    case 2: case 8: return static_cast<float>(c * ((a - 2 * t) + 2 * (b - t)));
    case 4: case 6: return static_cast<float>(c * (2 * (a - t) + (b - 2 * t)));
    case 5: return static_cast<float>(c * (2 * (a - 2 * t) + 2 * (b - 2 * t)));
    case 10: case 12: case 13: case 15: return static_cast<float>(c * a);
    case 11: case 14: return static_cast<float>(2 * c * a);
    default: return 0;
  }
}

void SlabConcrete_Calc(const TFszSlabRec& region) {
  TCalcWorkspace& ws = CalcWork();
  TCalcLineRec& line = CurCalcLine;
  if (!ws.ConcreteOn) {
    // The line record is shared, so an earlier result would otherwise remain.
    line.ConResult.clear();
    return;
  }
  const std::string lt = Num_Str2(ws.SlabLongSide), st = Num_Str2(ws.SlabShortSide);
  const std::string tt = Num_Str3(ws.MemberThickness);
  const std::string d = SlabOpenDeduction(region, true);
  float e = 0;
  const std::int32_t steps = std::min<std::int32_t>(std::max<std::int32_t>(region.StepCount, 0), 5);
  for (std::int32_t i = 0; i < steps; ++i) {
    SlabStep_Split(region, i);
    // The step's upright area joins the plan area inside the brackets, because both are multiplied
    // by the thickness.
    e += SlabStepOuter_Area(region, i, true);
  }
  const std::string et = e != 0 ? "+" + Num_Str2(e) : std::string();
  const std::string f = d.empty() && et.empty() ? lt + "*" + st + "*" + tt : "(" + lt + "*" + st + d + et + ")*" + tt;

  TSlabWork& w = SlabWork();
  // A mat slab's lines run on in one count, which its footing deductions continue.
  const bool mat = ws.CalcSection == skRPlate;
  const int next = ForEachFacingPiece(mat ? w.RPlateConLineNo : kFirstStepLine, [&](int p, int slot) {
    // The thickened side takes up slab volume: length 5, side 0.1 and overlap 0.15 deduct 0.075.
    const std::string text = "-(" + Num_Str2(w.ThickLength[p]) + "*" + Num_Str3(w.ThickSide[p]) + "*" +
                             Num_Str3(OverlapHeight(w, p)) + ")";
    AddLineTexts(slot, text, line.AddConFormula[slot], line.AddConQty[slot], line.AddConResult[slot],
                 line.AddConName[slot]);
    line.AddConKind[slot] = ws.CurConcKind;
    return true;
  });
  if (mat) w.RPlateConLineNo = next;
  WriteQuantityLine(f, PlaceText(), line.ConFormula, line.ConQty, line.ConResult);
}

void SlabFormwork_Calc(const TFszSlabRec& region) {
  TCalcWorkspace& ws = CalcWork();
  TSlabWork& w = SlabWork();
  TCalcLineRec& line = CurCalcLine;
  // A mat slab is formed underneath only over the "型枠" code.
  if (!ws.KataOn || (ws.CalcSection == skRPlate && region.BelowCode != 0)) {
    line.KataResult.clear();
    return;
  }
  const std::string lt = Num_Str2(ws.SlabLongSide), st = Num_Str2(ws.SlabShortSide);
  const std::string d = SlabOpenDeduction(region, false);
  float eo = 0, ei = 0;
  const std::int32_t steps = std::min<std::int32_t>(std::max<std::int32_t>(region.StepCount, 0), 5);
  for (std::int32_t i = 0; i < steps; ++i) {
    SlabStep_Split(region, i);
    // Both upright faces of a step are formed, so the outer area is taken at full length and the
    // inner one added: sizes 2, 1.5 and 0.1 with thickness 0.15 at position 1 give 0.35 + 0.32 =
    // 0.67.
    eo += SlabStepOuter_Area(region, i, false);
    ei += SlabStepInner_Area(region, i);
  }
  const std::string et = eo != 0 || ei != 0 ? "+" + Num_Str2(eo + ei) : std::string();
  std::string f = lt + "*" + st + d + et;
  w.SlabKataSlope = w.SlabSlope;
  // The top face of a steep slab is formed too.
  if (w.SlabSlope > 0.3f && ws.IsUpKata) f = "(" + f + ")*2";

  const float bottom = w.SlabBottomLevel;
  ForEachFacingPiece(kFirstStepLine, [&](int p, int slot) {
    // Only a piece that the slab's underside runs into takes formwork away; one wholly above or
    // below it is rejected and its slot stays free.
    if (!(w.ThickBottomStart[p] <= bottom && bottom <= w.ThickTopStart[p])) return false;
    const std::string text = "-(" + Num_Str2(w.ThickLength[p]) + "*" + Num_Str3(w.ThickSide[p]) + ")";
    AddLineTexts(slot, text, line.AddKataFormula[slot], line.AddKataQty[slot], line.AddKataResult[slot],
                 line.AddKataName[slot]);
    line.AddKataKind[slot] = ws.CurKataKind;
    return true;
  });
  WriteQuantityLine(f, PlaceText(), line.KataFormula, line.KataQty, line.KataResult);
}

}  // namespace vorn
