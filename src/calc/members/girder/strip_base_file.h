#pragma once
// The strip-footing bases under the floor's foundation girders, kept while
// the girder pass computes them and left in NBaseData.vrn for the footing
// pass of the same floor, which computes the bases themselves.

#include "calc/core/strip_base_record.h"

namespace vorn {

// Appends the base of the girder in hand, laid out on its strip footing, to
// NBaseDataLst and returns it (null without the list, in the data check).
// The record starts zeroed, so fields and bytes not set here are 0: the
// excavation length stays 0 unless the girder's earthwork computes one.
TNBaseDataRec* NBaseRec_Add();

// Writes NBaseData.vrn of the work folder anew: the count, then every base
// of NBaseDataLst in order (a floor without bases writes a count of 0).
void WriteNBaseData();

}  // namespace vorn
