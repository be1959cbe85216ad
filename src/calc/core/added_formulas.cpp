/*
 * Evaluates the formulas added in a member list, for concrete, formwork and rebar, and writes
 * their text, results and quantities into CurCalcLine row by row. Input comes from the shared
 * calculation workspace: the add-part record in its list cache, the member's sizes, and
 * CalcSection, which decides what a formula letter stands for; these have to be set before an Eval
 * function runs. Letters become numbers first, then the text is evaluated. Rebar also looks up the
 * grade and counts joints, which either lengthen the bar by laps or are reported as welds.
 */
#include "calc/core/added_formulas.h"

#include <memory>
#include <string>

#include "app/formula_letters.h"
#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/bar_counts.h"
#include "calc/core/bar_length_formula.h"
#include "calc/core/calc_errors.h"
#include "calc/core/calc_text.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "calc/core/formula_text.h"
#include "calc/core/joint_rules.h"
#include "calc/core/kikaku_find.h"
#include "calc/core/list_cache.h"
#include "calc/core/run_text_cuts.h"
#include "calc/core/section_kind.h"
#include "lists/add_part_quantity.h"

namespace vorn {

namespace {

// The automatic-joint switches of list-added rebar (TRangeMaxRec.Jot), in
// the order of their check boxes.
enum JointSwitch : int {
  // The values index RangeMax.Jot, so the order is fixed. 0 to 7 apply to formulas that use the
  // letter at the end of the name, 8 to 13 to formulas with none of L, W, H and S.
  cbColumnJotL = 0,
  cbGirderJotL,
  cbRplateJotL,
  cbRplateJotS,
  cbSlabJotL,
  cbSlabJotS,
  cbWallJotW,
  cbWallJotH,
  cbFootingJot,
  cbColumnJot,
  cbGirderJot,
  cbRplateJot,
  cbSlabJot,
  cbWallJot,
};

bool Switch(JointSwitch s) { return RangeMax.Jot[s] != 0; }

struct AddVariable {
  char letter;  // upper case
  float value;
};

std::string PutAddVariables(std::string s, const AddVariable* vars, int count) {
  for (int i = 0; i < count; ++i) {
    const std::string value = Num_Str2(vars[i].value);
    const char upper[2] = {vars[i].letter, '\0'};
    // The offset gives the small letter only when the table holds a capital. Both cases take the
    // same value.
    const char lower[2] = {static_cast<char>(vars[i].letter - 'A' + 'a'), '\0'};
    s = Formula_ReplaceChar(s, upper, value);
    s = Formula_ReplaceChar(s, lower, value);
  }
  return s;
}

void EvalAddLines(bool concrete) {
  TCalcWorkspace& ws = CalcWork();
  const TLstAddPart& part = CurAddPartOf(ws);
  TCalcLineRec& line = CurCalcLine;
  for (int i = 0; i < kAddPartRows; ++i) {
    const ShortString<25>& formula = concrete ? part.ConFormula[i] : part.FormFormula[i];
    // A row without a formula is skipped and writes nothing, so its fields in CurCalcLine keep
    // what they held before the call.
    if (TrimBlanks(formula.view()).empty()) continue;
    const ShortString<15>& times = concrete ? part.ConTimes[i] : part.FormTimes[i];

    const std::string f = AddFormula_SetVars(formula.view());
    const float m = static_cast<float>(CalcFormulaValue(AddFormula_SetVars(times.view()), times.view()));
    const TAddFigure figure = AddVolumeFigure(f, m, ws.PlaceCount, formula.view(), CalcFormulaValue);
    (concrete ? line.AddConFormula[i] : line.AddKataFormula[i]) = figure.Formula;
    (concrete ? line.AddConResult[i] : line.AddKataResult[i]) = Num_Str2(figure.Result);
    (concrete ? line.AddConQty[i] : line.AddKataQty[i]) = "=" + figure.Qty;
    (concrete ? line.AddConKind[i] : line.AddKataKind[i]) = concrete ? part.ConKindNo[i] : part.FormKindNo[i];
    (concrete ? line.AddConName[i] : line.AddKataName[i]) = (concrete ? part.ConMemo[i] : part.FormMemo[i]).view();
  }
}

bool HasAnyLetter(std::string_view text, std::string_view letters) {
  for (char c : letters)
    if (FindText(text, std::string_view(&c, 1)) != std::string_view::npos) return true;
  return false;
}

}  // namespace

// Makes the list cache on first use, so callers need no null check. The reference points into the
// cache and lasts only as long as that cache does.
TLstAddPart& CurAddPartOf(TCalcWorkspace& ws) {
  if (!ws.ListCache) ws.ListCache = std::make_shared<TListCache>();
  return ws.ListCache->CurAddPart;
}

// Replaces the letters of the current member kind by its sizes. One letter can differ by kind: C
// is LowerSize[4] for a footing, the full height for a pedestal and the height less the girder for
// a column. A letter the kind does not list stays in the text.
std::string AddFormula_SetVars(std::string_view text) {
  TCalcWorkspace& ws = CalcWork();
  std::string s(text);
  switch (ws.CalcSection) {
    case skFooting: {
      const AddVariable vars[] = {{'A', ws.LowerSize[1]}, {'B', ws.LowerSize[2]}, {'C', ws.LowerSize[4]}};
      return PutAddVariables(std::move(s), vars, 3);
    }
    case skPedestal: {
      // Summed in long double and narrowed once, so the float is rounded only at the end.
      const float fromFootingBottom = static_cast<float>(static_cast<long double>(ws.ColumnHeight) +
                                                         ws.LowerSize[4] + ws.LowerSize[5]);
      const AddVariable vars[] = {{'A', ws.SectionB},     {'B', ws.SectionD},  {'L', ws.ColumnHeight},
                                  {'E', ws.HoopSizeX},    {'F', ws.HoopSizeY}, {'C', ws.ColumnHeight},
                                  {'G', fromFootingBottom}};
      return PutAddVariables(std::move(s), vars, 7);
    }
    case skColumn: {
      // With a column height of 3.5 and a top girder depth of 0.7, C becomes 2.8 and G 0.7.
      const float hoopRangeC =
          static_cast<float>(static_cast<long double>(ws.ColumnHeight) - ws.TopGirderDepth);
      const AddVariable vars[] = {{'A', ws.SectionB},  {'B', ws.SectionD},  {'L', ws.ColumnHeight},
                                  {'E', ws.HoopSizeX}, {'F', ws.HoopSizeY}, {'C', hoopRangeC},
                                  {'G', ws.TopGirderDepth}};
      return PutAddVariables(std::move(s), vars, 7);
    }
    case skGirder: {
      const AddVariable vars[] = {{'A', ws.JointGirderWidth}, {'B', ws.JointGirderDepth}, {'L', ws.MemberLength},
                                  {'E', ws.StirrupWidth},     {'F', ws.StirrupHeight}};
      return PutAddVariables(std::move(s), vars, 5);
    }
    case skRPlate:
    case skSlab: {
      const AddVariable vars[] = {{'A', ws.MemberThickness}, {'S', ws.SlabShortSide}, {'L', ws.SlabLongSide}};
      return PutAddVariables(std::move(s), vars, 3);
    }
    case skWall: {
      const AddVariable vars[] = {{'A', ws.MemberThickness}, {'W', ws.MemberLength}, {'H', ws.WallHeight}};
      return PutAddVariables(std::move(s), vars, 3);
    }
    default:
      return s;
  }
}

std::string AddRebarFormula_Expand(std::string_view text, std::int32_t diameter) {
  // Term pieces are replaced on the text as typed and the member letters after that; in the other
  // order the pieces would be sought in text that already holds the sizes.
  return AddFormula_SetVars(ReplaceTermPieces(text, kAddPieceSeparators, diameter, true));
}

void EvalAddConcrete() { EvalAddLines(true); }

void EvalAddFormwork() { EvalAddLines(false); }

void EvalAddRebar() {
  TCalcWorkspace& ws = CalcWork();
  const TLstAddPart& part = CurAddPartOf(ws);
  TCalcLineRec& line = CurCalcLine;
  for (int i = 0; i < kAddPartRows; ++i) {
    const std::string_view formula = part.BarFormula[i].view();
    const std::int32_t barRow = part.BarDia[i];
    // Row 0 means no bar was chosen and is passed over in silence, while a row outside 1 to 100
    // stops the calculation with an error before it can index BarNames. Rows done earlier have by
    // then been written to the line.
    if (TrimBlanks(formula).empty() || barRow == 0) continue;
    if (barRow < 0 || barRow > 100) {
      throw TCalcError(std::string(ws.CurMemberName.view()) + " のリスト部追加式(鉄筋)の鉄筋径（" +
                       std::to_string(barRow) + "）が正しくありません。");
    }

    // 1. Diameter and grade.
    const std::int32_t d = BarDia_Number(barRow);
    // The grade row also stays in the workspace after the loop, holding that of the last bar row
    // evaluated.
    ws.CurShiyoRow = Kikaku_Find(ws.CurShiyoPage, barRow);
    const std::int32_t grade = ws.CurShiyoRow;

    // 2. The length formula; which letters it uses decides the joint switch.
    std::string shown = AddRebarFormula_Expand(formula, d);
    // The letters are sought in the formula as typed, since in the expanded text they have already
    // given way to numbers.
    const bool usesL = HasAnyLetter(formula, "lL");
    const bool usesW = HasAnyLetter(formula, "wW");
    const bool usesH = HasAnyLetter(formula, "hH");
    const bool usesS = HasAnyLetter(formula, "sS");
    // Other letters do not count here: "A+B" is treated like plain numbers and follows the switch
    // without a letter.
    const bool numbersOnly = !usesL && !usesW && !usesH && !usesS;

    // 3. The bar count (rounded up in step 9 where it divides or holds a member letter).
    const std::string_view countText = part.BarCount[i].view();
    const std::string count = AddRebarFormula_Expand(countText, d);

    // 4. The length with t = d / 1000 for every "d".
    line.AddBarSize[i] = BarNames[barRow].view();
    // No member kind gives D a value, so a small "d" outlasts the letter replacement. For d = 13,
    // t is 0.013, and "40d" is evaluated as "40*t" = 0.52 while the printed text keeps "40d".
    ws.Formula1.SetVariable("t", static_cast<double>(d) / 1000.0);
    // The length is that of the whole formula, however long its letters
    // make it: the line's field shows only what it holds (step 7).
    std::string evaluated = Formula_ReplaceChar(shown, "d", "*t");
    double r = CalcFormulaValue(evaluated, formula);

    // 5. Automatic joints by the switches of the member kind.
    bool joints = false;
    // A formula with several letters gets joints when the switch of one of them is on. A letter
    // without a switch for the kind, such as L in a wall, gives none, because the formula no
    // longer counts as numbers only. Pedestals share the column switches.
    switch (ws.CalcSection) {
      case skFooting: joints = Switch(cbFootingJot) && numbersOnly; break;
      case skPedestal:
      case skColumn: joints = (Switch(cbColumnJot) && numbersOnly) || (Switch(cbColumnJotL) && usesL); break;
      case skGirder: joints = (Switch(cbGirderJot) && numbersOnly) || (Switch(cbGirderJotL) && usesL); break;
      case skRPlate:
        joints = (Switch(cbRplateJot) && numbersOnly) || (Switch(cbRplateJotL) && usesL) ||
                 (Switch(cbRplateJotS) && usesS);
        break;
      case skSlab:
        joints = (Switch(cbSlabJot) && numbersOnly) || (Switch(cbSlabJotL) && usesL) ||
                 (Switch(cbSlabJotS) && usesS);
        break;
      case skWall:
        joints = (Switch(cbWallJot) && numbersOnly) || (Switch(cbWallJotH) && usesH) ||
                 (Switch(cbWallJotW) && usesW);
        break;
      default: break;
    }

    // 6. Laps are added to the length; welds are counted below.
    std::uint8_t welded = 0;
    std::int32_t n = 0;
    if (joints) {
      // A grade outside 0 to 9 has no table entry: the weld limit falls back to 0 and the lap
      // length below to 0.
      const std::int32_t weldFrom = grade >= 0 && grade <= 9 ? ws.AddWeldFrom[grade] : 0;
      // Joints are counted on the length before laps are added; the call also settles whether they
      // are welds or laps.
      n = Joint_Count(barRow, weldFrom, welded, static_cast<float>(r));
      const std::string lap =
          welded ? std::string("0.00")
                 : Num_Str2(grade >= 0 && grade <= 9 ? BarLenFormula_Eval(ws.AddLapTerm[grade].view(), d) : 0.0f);
      if (!welded && n != 0) {
        // The sign is written in front and the count without it. With "7.5+5.5", a lap of 0.52 and
        // n = 2 the text becomes "7.5+5.5+0.52*2", and r goes from 13 to 14.04.
        evaluated += (n > 0 ? "+" : "-") + lap + "*" + std::to_string(n > 0 ? n : -n);
        r = CalcFormulaValue(evaluated, formula);
      }
      // The printed text gets its joint term for welds and for a count of 0 as well: two welds
      // show as "+0.00*2" and add no length.
      shown += "+" + lap + "*" + std::to_string(n);
    }

    // 7. The line shows the formula as written out, with its laps.
    PutReportText(line.AddBarFormula[i], shown);

    // 8, 9. The bar count, the quantity and the result.
    const TAddFigure figure =
        AddRebarFigure(r, CalcFormulaValue(count, countText), countText, ws.PlaceCount, formula, CalcFormulaValue);
    // The count AddRebarFigure settled on is kept for the welds, so that they match the quantity.
    const double a = figure.Count;
    line.AddBarResult[i] = Num_Str2(figure.Result);
    line.AddBarQty[i] = "=" + figure.Qty;

    // 10. Name.
    line.AddBarName[i] = part.BarMemo[i].view();

    // 11. Pressure welds.
    if (joints && welded && n != 0) {
      // Welds are places times joints per bar times bars: 4 places, 2 joints and 10 bars give 80.
      // For lapped bars the field is not written.
      line.AddBarJoints[i] =
          Num_Str2(static_cast<float>(static_cast<long double>(ws.PlaceCount) * n * static_cast<long double>(a)));
    }
  }
}

}  // namespace vorn
