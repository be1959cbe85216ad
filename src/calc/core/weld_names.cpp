#include "calc/core/weld_names.h"

#include "calc/core/calc_workspace.h"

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
      ws.GasNames[i] = pairName;
      ws.GasUsed[i] = 1;
      return i;
    }
  }
  return 0;
}

}  // namespace vorn
