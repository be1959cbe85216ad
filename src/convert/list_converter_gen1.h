#pragma once
// ConvertLstFiles: first-generation member lists ("FootingLst.vrn" …, counts
// "SecNumLst.vrn") to the second generation ("FootingLstNew.vrn" …, counts
// "SecNumLstNew.vrn"), whose records have the size and layout of the current
// ones. Runs only when "SecNumLstNew.vrn" is missing and "SecNumLst.vrn"
// exists; the first-generation files stay. File errors throw
// platform::fs::RecordFileError.

#include <cstdint>
#include <string>

#include "convert/old_list_records.h"
#include "lists/list_records.h"

namespace vorn {

void ConvertLstFiles(const std::string& workDir, std::int32_t floorCount);

TFootingLstRec ConvertFootingGen1(const TFootingLstRecGen1& old);
TColumnLstRec ConvertColumnGen1(const TColumnLstRecGen1& old);
TGirderLstRec ConvertGirderGen1(const TGirderLstRecGen1& old);
// `matSlab`: byte +422 has no value in an old mat-slab record and becomes 0.
TSlabLstRec ConvertSlabGen1(const TSlabLstRecGen1& old, bool matSlab);
TWallLstRec ConvertWallGen1(const TWallLstRecGen1& old);

}  // namespace vorn
