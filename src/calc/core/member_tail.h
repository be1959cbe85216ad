#pragma once
// What every member driver does around its members: it starts by emptying
// the lists the driver before it filled, and ends with the result tail that
// turns its line blocks and totals into the floor's level, member and sub
// files (option items included).

namespace vorn {

// Clears CurBuzaiRec and frees BuzaiList, CalcLineList, SubList (each with
// its misc twins), Lvl1List and Lvl2List1..4.
void MemberLists_Free();

// Lvl1_Build, Lvl2_Build, Buzai_FileWrite, OptionCalcMain, Lvl2_Build again
// (with the option items), Lvl_FileWrite and Sub_FileWrite, in this order.
void MemberResult_Tail();

}  // namespace vorn
