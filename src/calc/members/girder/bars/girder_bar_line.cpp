/*
 * Looks a bar size up on the girder's specification page, returning the grade and leaving page and
 * grade in the workspace for later formula evaluation.
 */
#include "calc/members/girder/bars/girder_bar_line.h"

#include "calc/core/calc_workspace.h"
#include "calc/core/kikaku_find.h"
#include "calc/members/girder/bars/girder_spec_row.h"

namespace vorn {

std::int32_t GirderGrade(std::int32_t size) {
  TCalcWorkspace& ws = CalcWork();
  const std::int32_t page = GirderKikakuPage();
  const std::int32_t grade = Kikaku_Find(page, size);
  ws.CurShiyoPage = page;
  ws.CurShiyoRow = grade;
  return grade;
}

}  // namespace vorn
