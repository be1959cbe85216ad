#pragma once
// What every member driver does around its members: it starts by emptying
// the lists the driver before it filled, and ends with the result tail that
// turns its line blocks and totals into the floor's level, member and sub
// files (option items included).

#include <cstdint>
#include <string>
#include <string_view>

namespace vorn {

// Clears CurBuzaiRec and frees BuzaiList, CalcLineList, SubList (each with
// its misc twins), Lvl1List and Lvl2List1..4.
void MemberLists_Free();

// Appends to CalcLineList (and an empty record to SubList) one line block
// that only deducts formwork: the block's name and heading, formwork kind
// `kind` with `amount` as formula, "=" amount "*1" as quantity and result.
void KataDeductionBlock_Add(std::string_view name, std::string_view heading, std::int32_t kind,
                            const std::string& amount);

// Lvl1_Build, Lvl2_Build, Buzai_FileWrite, OptionCalcMain, Lvl2_Build again
// (with the option items), Lvl_FileWrite and Sub_FileWrite, in this order.
void MemberResult_Tail();

}  // namespace vorn
