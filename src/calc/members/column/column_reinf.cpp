/*
 * Builds one length formula per bar size from the foot and head rows of the column and closes it
 * as a bar line. Each row holds up to two sizes, and a size or number of 0 gives no line. The bar
 * rows, specification flags, lower name, girder depths and stop level are read from shared state,
 * so they must be loaded first.
 */
#include "calc/members/column/column_reinf.h"

#include <string>

#include "calc/core/calc_workspace.h"
#include "calc/members/column/column_bar_line.h"
#include "calc/members/column/column_bar_terms.h"
#include "calc/members/column/column_setup.h"
#include "calc/members/column/column_work.h"

namespace vorn {

namespace {

void FootLine(std::int32_t size, std::int32_t n) {
  if (size <= 0 || n <= 0) return;
  const TCalcWorkspace& ws = CalcWork();
  TColumnBarLine line("脚補強筋", size, n);
  const bool hook = line.Spec().HookSub;
  std::string f;
  const std::string_view below = ws.LowerName.view();
  // A stud column is anchored below, and a column on another column passes through the lower
  // girder depth. Over a footing neither part is added and the text starts with the foot
  // extension.
  if (ColumnWork().IsMabashira) {
    f = line.HookBefore(hook) + line.Anchorage(2) + "+";
  } else if (below.empty() || !IsFootingBelow(below)) {
    f = line.HookBefore(hook) + line.Text(line.Spec().ExtraSub, true) + "+" + Text2(ws.LowerGirderDepth) + "+";
  }
  f += Text2(ReinfExt_Eval(line.Spec().FootExtension, line.Diameter()));
  f += "+" + line.Text(line.Spec().ExtraSub, true);
  f += line.HookAfter(hook);
  line.Close(f);
}

void HeadLine(std::int32_t size, std::int32_t n) {
  if (size <= 0 || n <= 0) return;
  const TCalcWorkspace& ws = CalcWork();
  const TColumnWork& cw = ColumnWork();
  TColumnBarLine line("頭補強筋", size, n);
  const bool hook = line.Spec().HookSub;
  std::string f = line.HookBefore(hook) + line.Text(line.Spec().ExtraSub, true);
  f += "+" + Text2(ReinfExt_Eval(line.Spec().HeadExtension, line.Diameter()));
  // With a stop level set, the text ends after the head extension, without girder depth or end
  // length.
  if (cw.TopBarStopLevel == 0) {
    if (!cw.IsMabashira) f += "+" + Text2(ws.TopGirderDepth);
    f += "+" + (cw.IsMabashira ? line.Anchorage(1) : line.Text(line.Spec().ExtraSub, true));
  }
  f += line.HookAfter(hook);
  line.Close(f);
}

}  // namespace

void CReinf_Lines() {
  const TColumnWork& cw = ColumnWork();
  const TLstBarRow& foot = cw.ColBarRows[kFootReinf];
  const TLstBarRow& head = cw.ColBarRows[kHeadReinf];
  FootLine(foot.Dia1, foot.Value1);
  FootLine(foot.Dia2, foot.Value2);
  HeadLine(head.Dia1, head.Value1);
  HeadLine(head.Dia2, head.Value2);
}

}  // namespace vorn
