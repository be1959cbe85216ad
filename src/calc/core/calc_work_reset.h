#pragma once
// The reset of the current-member work fields and the routines that empty the
// workspace lists. All act on the open workspace (CalcWork()).

namespace vorn {

// Resets the working values of the member being computed, once per floor and
// kind before the driver's first member. Options, specification rows, the
// weld table and the lists keep their contents.
void CalcWork_Reset();

// Each releases every record of its list(s), first to last; the lists stay.
void BuzaiList_Free();     // BuzaiList, BuzaiListZ1..Z3
void CalcLineList_Free();  // CalcLineList, CalcLineListZ1..Z3
void SubList_Free();       // SubList, SubListZ1..Z3
void NBaseList_Free();     // NBaseDataLst (nothing in the data-check mode)
void Lvl1List_Free();
void Lvl2List1_Free();
void Lvl2List2_Free();
void Lvl2List3_Free();
void Lvl2List4_Free();
void HonsuList_Free();

}  // namespace vorn
