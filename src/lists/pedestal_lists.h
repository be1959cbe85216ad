#pragma once
// Pedestals stand under the columns of the same name on floors 2 .. basement
// count + 2, so their entries are made from the columns: the column copy
// below is shared by TMemberLists::SyncBColumnLists (every pedestal of those
// floors) and CopyColumnToPedestal (the pedestal being edited, "柱と同じ").

#include <string_view>

#include "lists/member_lists.h"

namespace vorn {

// Writes what a pedestal takes from its column into `ped`: name, shape,
// sizes, main bars A and B, the pedestal hoop as its hoop, the tie bars
// when the column has them in its pedestal part (BCHaba 0), hoop shapes,
// switches and kinds; the rows a pedestal does not use are emptied. Its own
// BCHaba, TopLevel, MainBarRise and additional formulas stay.
void ApplyColumnCopy(const TColumnLstRec& col, TBColumnLstRec& ped);
// The pedestal hoop sheet of a column: its hoop lines 5 and 6.
TBHoopLstRec PedestalHoopsOf(const THoopLstRec& colHoop);
// A pedestal before the column copy: all zero, its top up to the
// foundation girder and its main bars up to its top (both not set).
TBColumnLstRec NewPedestal();

// Saves the current page's lists, reloads the column lists and fills the
// pedestal working records from the column `name` of CurFloor (top, main-bar
// rise and additional formulas reset). No such column: they stay as they
// were. ListKind ends at the pedestal page. Throws what the save and load
// throw (platform::fs::RecordFileError).
void CopyColumnToPedestal(TMemberLists& m, std::string_view name);

}  // namespace vorn
