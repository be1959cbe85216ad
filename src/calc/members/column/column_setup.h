#pragma once

#include <string_view>
// The column working set: the specification entry, the member below, the
// column's own list record and the column above, copied into the workspace
// and the column work values before the column's quantities are written.

namespace vorn {

// Specification page 5 of the floor's column specification, the entry by
// the longest designated name, its ten grade rows and flags; over a footing
// also 主筋を基礎天端で止める of the pedestal specification of the floor below.
void ColumnShiyo_Load();
// Sizes and bar rows of the footing or column below (LowerName).
void ColumnLower_Load();
// The column list record of CalcFloor at CurListIndex with its hoop sheet
// and additional bars; over a footing also the pedestal under the column.
void ColumnList_Load();
// Sizes and bar rows of the column above (UpperName).
void ColumnUpper_Load();

// Names beginning with F or f stand for footings; "DummyN" for a node
// without footing that still carries a pedestal.
bool IsFootingBelow(std::string_view name);

}  // namespace vorn
