/*
 * Fills the weld size names in a fixed order, 20 + 19 + 18 = 57 entries: entry 21 is B1/B2, entry
 * 22 B1/B3.
 */
#include "calc/core/gas_names.h"

#include <string>

#include "app/program_tables.h"
#include "calc/core/calc_workspace.h"

namespace vorn {

void BuildGasNames() {
  TCalcWorkspace& ws = CalcWork();
  int n = 0;
  for (int k = 1; k <= 20; ++k) ws.GasNames[++n] = BarNames[k].view();
  for (int k = 1; k <= 19; ++k) {
    ws.GasNames[++n] = BarNames[k].str() + "/" + BarNames[k + 1].str();
    if (k <= 18) ws.GasNames[++n] = BarNames[k].str() + "/" + BarNames[k + 2].str();
  }
  for (int w = 1; w <= kWeldCount; ++w) ws.GasUsed[w] = 0;
}

}  // namespace vorn
