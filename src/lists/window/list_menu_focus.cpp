// The member-list window: picking an entry from the name list, the focus
// entering and leaving the pages, the member overview, and the keys the form
// takes before its controls.

#include "app/program_tables.h"
#include "lists/list_entry_access.h"
#include "lists/window/list_menu.h"
#include "lists/window/member_overview_opener.h"

namespace vorn {

TMemberOverviewOpener MemberOverviewOpener;

void TListMenu::NameListDropDown() { NameDropped = 1; }

void TListMenu::NameListChange() {
  if (!NameDropped) return;
  NameDropped = 0;
  // The items are the names of the kind's entries on the floor, in order.
  const std::int32_t picked = cbLstName.ItemIndex();
  if (picked < 0 || picked >= Lists.CountListEntries(ListKind)) return;
  StoreIfRegistered();
  Lists.EntryIndex = picked;
  ShowEntry(true);
}

namespace {

// A control the user can reach: shown, with a size, on shown parents.
bool Reachable(const platform::ui::TControl* c) {
  for (; c != nullptr; c = c->Parent())
    if (!c->Visible() || c->Width() <= 0 || c->Height() <= 0) return false;
  return true;
}

bool Inside(const platform::ui::TControl* c, const platform::ui::TControl* container) {
  for (; c != nullptr; c = c->Parent())
    if (c == container) return true;
  return false;
}

}  // namespace

// Focus moves that the page change and the panel layout cause while they
// move and hide controls are no user's: only a move onto a control outside
// the pages that the user can reach counts as leaving them, and only a
// return after such a leave as entering them.
void TListMenu::PagesExit() {
  const platform::ui::TWinControl* now = ActiveControl();
  if (GridResetting || now == nullptr || Inside(now, &pcListControl) || !Reachable(now)) return;
  focusLeftPages_ = true;
  SaveKind(ListKind);
}

void TListMenu::PagesEnter() {
  if (GridResetting || !focusLeftPages_) return;
  focusLeftPages_ = false;
  Lists.FixListFloor();
  CurFloor = Lists.CurFloor;
  FillFloorCombos();
  SetupListPage();
  PositionOnNewEntry();
  ShowEntry(true);
}

void TListMenu::OpenMemberOverview() {
  if (!MemberOverviewOpener) return;
  StoreIfRegistered();
  SaveKind(ListKind);
  ListPageKind = ListKind;
  std::int32_t kind = MemberOverviewOpener(*this);
  if (kind < kListFooting || kind > kListPedestal) kind = ListKind;
  // The overview may have changed the lists: the page of its last kind
  // shows them as they are on disk now.
  GridResetting = 1;
  ListKind = kind;
  ShowPageOfKind();
  GridResetting = 0;
  if (ListKind == kListGirder) FillStripFootings();
  Lists.ListsCurrent = 0;
  LoadKind(ListKind);
  Lists.FixListFloor();
  CurFloor = Lists.CurFloor;
  FillFloorCombos();
  SetupListPage();
  PositionOnNewEntry();
  ShowEntry(true);
  cbNbase.SetEnabled(ListKind == kListGirder && Lists.CurFloor == 1);
}

// The Enter character never reaches a control; Enter itself has already
// gone to the focused control's key handling.
void TListMenu::FormKeyPress(char& key) {
  if (key == '\r' || key == '\n') key = 0;
}

}  // namespace vorn
