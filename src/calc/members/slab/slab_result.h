#pragma once
// The end of one slab: its memo heading, and the merge of its quantity lines
// into the totals of its name (or of its misc part's name), with the line
// block and long-formula record stored for the driver's result tail.

#include <string>

namespace vorn {

// The memo heading of the current slab: number, the members under its edges
// with their plan lines, and its level or slope.
std::string SlabHeading_Make();

// Merges the current slab into BuzaiList and stores CurCalcLine and
// CurSubRec in CalcLineList and SubList.
void SlabResult_Add();
// The same into the lists of misc part ZatsuCode_Of(CurMemberName).
void SlabZatsuResult_Add();

}  // namespace vorn
