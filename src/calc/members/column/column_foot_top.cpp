/*
 * Writes the main bars that end at the footing top, for columns and pedestals alike. The two entry
 * points differ in the line name and the height they pass; FootTopLines then builds a
 * TColumnBarLine per size and closes it with the standard joints.
 */
#include "calc/members/column/column_foot_top.h"

#include <string>

#include "calc/core/calc_workspace.h"
#include "calc/members/column/column_bar_line.h"
#include "calc/members/column/column_setup.h"
#include "calc/members/column/column_work.h"
#include "calc/members/column/pedestal_setup.h"
#include "calc/members/member_work.h"

namespace vorn {

namespace {

void FootTopLines(const char* name, long double height) {
  const TColumnWork& cw = ColumnWork();
  const bool onFooting = IsFootingBelow(CalcWork().LowerName.view());
  for (const TLstBarRow* row : {&cw.ColBarRows[kMainX], &cw.ColBarRows[kMainY]}) {
    const std::int32_t parts[2][2] = {{row->Dia1, row->Value1}, {row->Dia2, row->Value2}};
    for (const auto& part : parts) {
      if (part[0] <= 0 || part[1] <= 0) continue;
      // Each size gets its own line object, since the grade row, and with it the hook and lap,
      // depends on the size. Two rows of two sizes give up to four lines.
      TColumnBarLine line(name, part[0], part[1]);
      std::string f;
      if (onFooting) f = line.Text(line.Spec().ExtraMain, true) + "+" + Text2(height);
      if (line.Spec().HookMain) f += "+" + line.Text(line.Spec().Hook);
      line.Close(f);
    }
  }
}

}  // namespace

void CMainBar_FootTop() {
  const TCalcWorkspace& ws = CalcWork();
  // The bottom cover of the column's own footing (on the floor below).
  const std::string_view below = ws.LowerName.view();
  // A member that stands on no footing has no cover to take off, so its full height counts.
  const long double cover = IsFootingName(below) ? FootingShiyo_Value(below, ws.CalcFloor - 1) : 0.0f;
  FootTopLines("主筋(根巻き用)", ws.ColumnHeight - cover);
}

void BCMainBar_FootTop() { FootTopLines("基礎柱主筋", ColumnWork().PedBarHeight); }

}  // namespace vorn
