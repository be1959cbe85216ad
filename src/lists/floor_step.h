#pragma once
// The list page's step to the next floor ("上階へ<F6>").

#include "lists/list_view.h"
#include "lists/member_lists.h"

namespace vorn {

// Stores the current entry when it is registered (a new entry being typed is
// dropped), moves CurFloor up, wrapping from the top floor to floor 2 on the
// column and pedestal pages and to floor 1 elsewhere, and on the pedestal
// page from the first floor above ground to floor 2; selects the floor in
// "cbLstFloor" and "cbCopyFl" and shows the new floor's new-entry position
// (the pedestal page: its last pedestal, or a message when it has none).
void ListFloorUp(TMemberLists& m, TListView& view);

}  // namespace vorn
