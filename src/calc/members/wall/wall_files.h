#pragma once
// The wall pass's own files of the calculation floor, written after its
// level files: WallSlitLength, WallSlitLengthtmp, WallTateguLength (each list
// emptied once written), W-HonsuNumberData and WAreaLen_ (wall area,
// deducted opening area, plan length and wall length of the floor).

namespace vorn {

void WallFloorFiles_Write();

}  // namespace vorn
