#pragma once
// TCompositeCache: the composite members of every floor as a run reads them
// (LoadComplexData): beam thickenings with their levels adjusted, and
// structural slits. The rule values are the composite rules' globals
// (composite/rule_files.h).

#include "calc/core/calc_workspace.h"
#include "composite/mashicon_record.h"
#include "composite/reg_slit_record.h"

namespace vorn {

struct TCompositeCache {
  TRecordList<TMashiconRec> MashiconLst[kCalcMaxFloors + 1];
  TRecordList<TRegSlitRec> RegSlitLst[kCalcMaxFloors + 1];
};

}  // namespace vorn
