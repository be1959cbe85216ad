#include "calc/core/weld_names.h"

#include "calc/core/calc_workspace.h"
#include "calc/core/run_text_cuts.h"

namespace vorn {

std::int32_t GasJoint_IndexOf(std::string_view pairName) {
  TCalcWorkspace& ws = CalcWork();
  for (int i = 1; i <= kWeldCount; ++i) {
    if (ws.GasNames[i].view() == pairName) {
      ws.GasUsed[i] = 1;
      return i;
    }
  }
  for (int i = kWeldCount; i >= 1; --i) {
    if (ws.GasUsed[i] == 0) {
      // A pair of two bar names of 4 bytes fits; the cut only shortens the
      // label of a weld entry, never a quantity.
      PutReportText(ws.GasNames[i], pairName);
      ws.GasUsed[i] = 1;
      return i;
    }
  }
  return 0;
}

}  // namespace vorn
