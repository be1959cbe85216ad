#pragma once
// The companion files of second-generation member lists, created with their
// default content for projects that lack them: hoop sheets and pedestal hoop
// sheets per column entry, and one void-slab record per mat slab and slab.
// Each runs only when "SecNumLstNew.vrn" exists and never changes an existing
// file. File errors throw platform::fs::RecordFileError.

#include <cstdint>
#include <string>

#include "lists/list_records.h"

namespace vorn {

// "HoopLstNew.vrn" (240 zero bytes per column entry of floors 2 … floorCount)
// and "HoopLstNewB.vrn" (80 zero bytes each), whichever is missing.
void ConvertHoopFiles(const std::string& workDir, std::int32_t floorCount);
// "SlabVoidLstNew.vrn" from "SlabLstNew.vrn" (count [202]).
void ConvertSlabVoidFiles(const std::string& workDir);
// "RPlateVoidLstNew.vrn" from "RPlateLstNew.vrn" (count [201]).
void ConvertRPlateVoidFiles(const std::string& workDir);

// The default void-slab record of a slab or mat-slab entry: its bar rows 2,
// 5, 8 and 11 as zone-4 rows, the tie rows set to pitch, the end texts "S/4".
TVoidSlabLstRec DefaultVoidSlabRecord(const TSlabLstRec& slab);

}  // namespace vorn
