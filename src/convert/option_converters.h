#pragma once
// The two converters of the option files of the formula-defined quantities:
// oldest ("…Opt.vrn", counts "OptSecNum.vrn") to intermediate ("…OptNew.vrn",
// "OptSecNumNew.vrn"), and intermediate to current ("…OptNew2.vrn",
// "OptSecNumNew2.vrn"). Each runs only when its target counts file is missing
// and its source counts file exists; older files stay in place. File errors
// throw platform::fs::RecordFileError.

#include <string>

#include "convert/old_option_records.h"
#include "convert/widen_short_string.h"
#include "openings/opt_records.h"

namespace vorn {

void ConvertOptFiles(const std::string& workDir);
void ConvertOptNew2Files(const std::string& workDir);

TOptRecMid ConvertOptRecord(const TOptRecOld& old);
TOptRec ConvertOptNew2Record(const TOptRecMid& mid);

// Stem of part 1 ... 11: "Footing", "BaseColumn", "Column", "Girder",
// "RPlate", "Slab", "Wall", "Stair", "Zatu1", "Zatu2", "Zatu3".
const char* OptPartStem(int part);

}  // namespace vorn
