#pragma once
// Moving the current entry between its lists and the working records, and
// the name combo of the list window. Storing is TMemberLists::StoreListEntry.

#include <string>

#include "lists/list_view.h"
#include "lists/member_lists.h"

namespace vorn {

// Copies the entry at EntryIndex of ListKind (lists of CurFloor for the
// per-floor kinds) with its companions into the working records; past the
// end of the list the working records are cleared.
void LoadListEntry(TMemberLists& m);

// Removes the entry at EntryIndex with its companions and clears the working
// records. Nothing is removed at the new-entry position.
void DeleteListEntry(TMemberLists& m);

// The name a new entry of the page starts with: the last entry's name up to
// its first digit or ".", or the page's default prefix ("F", "C", "FG" on
// floor 1 and "G" above for girders, "FS", "S", "W", "C"; none for voids).
std::string NewEntryPrefix(const TMemberLists& m);

// The working record's name of a page kind; nullptr for other kinds.
platform::text::ShortString<6>* WorkingName(TMemberLists& m, std::int32_t kind);

// The name prefix of a page when its list gives none: "F", "C", "FG" on
// floor 1 and "G" above for girders, "FS", "S", "W", "C"; none for voids.
const char* DefaultPrefix(std::int32_t kind, std::int32_t floor);

// What "cbLstName" shows for the entry at EntryIndex: its name; at the
// new-entry position NewEntryPrefix, as FillListNameCombo presets it.
std::string ShownListName(const TMemberLists& m);

// Lists the entries' names in "cbLstName"; at the new-entry position it also
// focuses the combo and presets NewEntryPrefix with the caret behind it.
void FillListNameCombo(TMemberLists& m, TListView& view);

}  // namespace vorn
