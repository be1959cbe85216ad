#include "calc/core/bar_line.h"

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "calc/core/formula_text.h"
#include "calc/core/run_text_cuts.h"

namespace vorn {

std::int32_t BarLine_Begin(std::string_view name, std::int32_t size) {
  TCalcWorkspace& ws = CalcWork();
  const std::int32_t i = ws.TakeBarLine();
  TCalcLineRec& l = CurCalcLine;
  // The longest labels (the reverse-bent slab bars with their support word)
  // lose their last letter, as the reports have always shown them.
  PutReportText(l.BarName[i], name);
  l.BarSize[i] = size >= 0 && size <= 100 ? BarNames[size].view() : std::string_view();
  return i;
}

void BarLine_Finish(std::int32_t line, std::string_view formula, std::string_view multiplier) {
  TCalcLineRec& l = CurCalcLine;
  const std::string q =
      Num_Str2(static_cast<float>(StoreFormulaText(l.BarFormula[line], formula))) + std::string(multiplier);
  l.BarResult[line] = Num_Str2(static_cast<float>(CalcFormulaValue(q)));
  PutReportText(l.BarQty[line], "=" + q);
}

std::string CountTimesPlace(std::int32_t count) {
  return "*" + std::to_string(count) + "*" + std::to_string(CalcWork().PlaceCount);
}

}  // namespace vorn
