#pragma once
// The cycle every entry of the member-list window goes through: naming it in
// the name combo, copying another entry into it through the copy combo,
// registering it and moving on, re-initialising and erasing it, and taking a
// pedestal from its column.

#include <cstdint>
#include <string>
#include <vector>

#include "lists/list_view.h"
#include "lists/member_lists.h"

namespace vorn {

// What became of a text typed into the name or the copy combo.
enum class TComboEntry {
  Blank,    // nothing to take (the combo emptied)
  Taken,    // named, or copied
  Refused,  // told; nothing taken
};

// The name combo's text taken as Enter takes it. Blanks empty the combo; a
// name of another entry or against the page's rule puts the default prefix
// back (the rule's message told; `aloud`, the other entry's name is told
// too, as a store tells it). Otherwise the name enters the working record
// and the entry is stored (a new one gets its defaults). Only the new blank
// entry takes the hoop shapes and tie-bar range (columns) or the STR shape
// (girders) of the entry before it; a registered entry keeps its own.
TComboEntry TakeListName(TMemberLists& m, TListView& view, bool aloud);
// Enter in the name combo: TakeListName, then on to the copy combo.
TComboEntry ListNameEnter(TMemberLists& m, TListView& view);

// The names offered for copying: the kind's entries on CopyFloor (the
// current entry's own name left out on its own floor). Sets CopyFloor to
// CurFloor when 0, to 2 on the column and pedestal pages when 1, and shows it
// in "cbCopyFl".
void FillCopyCombo(TMemberLists& m, TListView& view);
// A floor chosen in "cbCopyFl" (its item index).
void CopyFloorChosen(TMemberLists& m, TListView& view, std::int32_t item);
// The copy combo's text taken as Enter takes it: a name copies that entry
// (only its additional part in the edit mode) into the current one, which
// is shown again; a name not found empties the combo. Every refusal is told.
TComboEntry TakeCopyName(TMemberLists& m, TListView& view, bool addEditMode);
// Enter in the copy combo: blanks start the size input; a copy goes on to
// 登録.
void CopyEnter(TMemberLists& m, TListView& view, bool addEditMode);

// Stores a registered entry and shows the next one; the last pedestal stays.
// On the new blank entry nothing is stored; an empty name there is told
// ("名称を登録してください").
void RegisterAndNext(TMemberLists& m, TListView& view);
// "現ﾃﾞｰﾀ再入力": after the warning, the entry starts again from its
// defaults under its name and is registered.
void ReInputEntry(TMemberLists& m, TListView& view);
// "抹消": after the warning, the entry leaves its list.
void EraseEntry(TMemberLists& m, TListView& view);
// "柱と同じ": the pedestal takes its column's values. Throws what the list
// files throw.
void PedestalSameAsColumn(TMemberLists& m, TListView& view);

}  // namespace vorn
