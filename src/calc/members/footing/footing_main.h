#pragma once
// The footing driver of a floor: every footing placed on the floor's plan,
// then every strip-footing base the girder pass left in NBaseData.vrn, then
// the girder and wall junction deductions as two members of their own, the
// common tail and F-HonsuNumberData<floor>.vrn.

#include <string>
#include <vector>

namespace vorn {

void FootingCalcMain();

// NBaseData.vrn of the work folder into NBaseDataLst (empty without the
// file). A file shorter than its count is refused with
// platform::fs::RecordFileError naming it.
void ReadNBaseData();

// Strip footings whose name has no footing-list entry in the last footing
// pass; they are not computed and the run tells the user once.
const std::vector<std::string>& UnlistedStripFootings();

}  // namespace vorn
