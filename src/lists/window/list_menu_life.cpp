// The member-list window's life: showing, page changes with the save of the
// kind left, stepping between entries and floors, and closing with the save
// and the pedestal sync.

#include <utility>

#include "app/program_tables.h"
#include "lists/floor_step.h"
#include "lists/list_entry_display.h"
#include "lists/window/list_menu.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace ui = platform::ui;

void TListMenu::SaveKind(std::int32_t kind) {
  try {
    Lists.SaveMemberLists(kind);
  } catch (const platform::fs::RecordFileError& e) {
    ShowMessage(e.what());
  }
}

void TListMenu::LoadKind(std::int32_t kind) {
  try {
    if (kind == kListPedestal) {
      Lists.SyncBColumnLists();
    } else {
      const std::int32_t shown = Lists.ListKind;
      Lists.LoadMemberLists(kind);
      Lists.ListKind = shown;
    }
  } catch (const platform::fs::RecordFileError& e) {
    ShowMessage(e.what());
  }
}

void TListMenu::StoreIfRegistered() {
  if (Lists.EntryIndex < Lists.CountListEntries(ListKind))
    Lists.StoreListEntry(Lists.EntryIndex, Lists.CurFloor, cbLstName.Text(), *this);
}

void TListMenu::PositionOnNewEntry() {
  const std::int32_t count = Lists.CountListEntries(ListKind);
  if (ListKind != kListPedestal) {
    Lists.EntryIndex = count;
    return;
  }
  Lists.EntryIndex = count - 1;
  if (Lists.EntryIndex < 0) {
    Lists.EntryIndex = 0;
    ShowMessage("柱の入力がありません。柱の入力が終了後、基礎柱入力ができます。");
  }
}

void TListMenu::FillFloorCombos() {
  std::vector<std::string> floors;
  for (std::int32_t f = FloorCount; f >= 1; --f) floors.push_back(FloorNames[f].str());
  cbLstFloor.Items.Assign(floors);
  cbCopyFl.Items.Assign(floors);
  cbLstFloor.SetItemIndex(FloorCount - Lists.CurFloor);
  cbCopyFl.SetItemIndex(FloorCount - Lists.CopyFloor);
  std::vector<std::string> kinds;
  for (int k = 0; k < 100 && !KataNames[k].empty(); ++k) kinds.push_back(std::to_string(k + 1) + "." + KataNames[k].str());
  cbKatawaku.Items.Assign(kinds);
  cbConcrete.Items.Assign(ConcreteKindItems(ConcreteTypeNames));
  AddState.ConcreteKinds = cbConcrete.Items.Count() - 1;
  AddState.FormKinds = cbKatawaku.Items.Count();
}

// The strip-footing names of the girder page: "なし" and every footing.
void TListMenu::FillStripFootings() {
  LoadKind(kListFooting);
  std::vector<std::string> names{kNoStripFooting};
  for (const TFootingLstRec& f : Lists.FootingList) names.push_back(f.Name.str());
  cbNbase.Items.Assign(names);
}

void TListMenu::FormShow() {
  SetWindowState(ui::wsMaximized);
  Lists.ListsCurrent = 0;
  FszExportPending = 1;
  SetCaption("リスト部  (" + Bukken.Build.str() + ")");
  Lists.FloorCount = FloorCount;
  Lists.BasementCount = Bukken.Kaisu1;
  ListKind = ListPageKind >= kListFooting && ListPageKind <= kListPedestal ? ListPageKind : kListFooting;
  MemoShown.fill(0);
  Lists.CurFloor = 1;
  SetGridDims();
  // Every page once, so each shared control sits in a placeholder.
  const std::int32_t shown = ListKind;
  for (std::int32_t k = kListVoid; k >= kListFooting; --k) {
    ListKind = k;
    LayoutListPanels();
  }
  ListKind = shown;
  GridResetting = 1;
  ShowPageOfKind();
  GridResetting = 0;
  if (ListKind == kListGirder) {
    FillStripFootings();
    cbNbase.SetEnabled(true);
  }
  LoadKind(ListKind);
  Lists.FixListFloor();
  CurFloor = Lists.CurFloor;
  FillFloorCombos();
  SpecSymbols = ReadSpecSymbols(Lists.WorkDir, platform::fs::DataFolder());
  SetupListPage();
  PositionOnNewEntry();
  ShowEntry(true);
}

void TListMenu::PageChanging() {
  if (GridResetting) return;
  StoreIfRegistered();
  SaveKind(ListKind);
}

void TListMenu::PageChanged() {
  if (GridResetting) return;
  // The kind left is stored and saved first: ListKind and the working
  // records still belong to it.
  PageChanging();
  ListKind = pcListControl.ActivePageIndex() + 1;
  if (ListKind == kListGirder) FillStripFootings();
  LoadKind(ListKind);
  Lists.FixListFloor();
  CurFloor = Lists.CurFloor;
  FillFloorCombos();
  SetupListPage();
  PositionOnNewEntry();
  ShowEntry(true);
  cbNbase.SetEnabled(ListKind == kListGirder && Lists.CurFloor == 1);
}

void TListMenu::FormClose() {
  StoreIfRegistered();
  SaveKind(ListKind);
  ListPageKind = ListKind;
  if (platform::fs::FileExists(platform::fs::JoinPath(Lists.WorkDir, kBColumnLstFile))) {
    const std::int32_t shown = ListKind;
    Lists.ListsCurrent = 0;
    LoadKind(kListPedestal);
    SaveKind(kListPedestal);
    ListKind = shown;
  }
}

void TListMenu::EntryBack() {
  if (Lists.EntryIndex == 0) return;
  StoreIfRegistered();
  Lists.EntryIndex -= 1;
  ShowEntry(true);
}

void TListMenu::EntryForward() {
  const std::int32_t count = Lists.CountListEntries(ListKind);
  if (Lists.EntryIndex > count - 1) return;
  Lists.StoreListEntry(Lists.EntryIndex, Lists.CurFloor, cbLstName.Text(), *this);
  if (ListKind == kListPedestal && Lists.EntryIndex == count - 1) {
    ShowMessage("基礎柱の入力はこれ以上先に進めません");
    return;
  }
  Lists.EntryIndex += 1;
  ShowEntry(true);
}

void TListMenu::FloorDown() {
  StoreIfRegistered();
  std::int32_t& f = Lists.CurFloor;
  if (f == 2 && ListKind == kListPedestal)
    f = Lists.BasementCount + 2;
  else if (f == 2 && ListKind == kListColumn)
    f = FloorCount;
  else if (f <= 1)
    f = FloorCount;
  else
    f -= 1;
  CurFloor = f;
  Lists.CopyFloor = f;
  cbLstFloor.SetItemIndex(FloorCount - f);
  cbCopyFl.SetItemIndex(FloorCount - f);
  cbNbase.SetEnabled(ListKind == kListGirder && f == 1);
  PositionOnNewEntry();
  ShowEntry(true);
}

void TListMenu::FloorChosen() {
  if (GridResetting || cbLstFloor.ItemIndex() < 0) return;
  StoreIfRegistered();
  std::int32_t f = FloorCount - cbLstFloor.ItemIndex();
  if ((ListKind == kListColumn || ListKind == kListPedestal) && f == 1) {
    ShowMessage("柱では基礎階は設定できません");
    f = 2;
  } else if (ListKind == kListPedestal && f > Lists.BasementCount + 2) {
    ShowMessage("基礎柱の設定できません");
    f = 2;
  }
  Lists.CurFloor = f;
  CurFloor = f;
  Lists.CopyFloor = f;
  GridResetting = 1;
  cbLstFloor.SetItemIndex(FloorCount - f);
  cbCopyFl.SetItemIndex(FloorCount - f);
  GridResetting = 0;
  cbNbase.SetEnabled(ListKind == kListGirder && f == 1);
  PositionOnNewEntry();
  ShowEntry(true);
}

void TListMenu::FormKeyDown(int& key) {
  const bool floorPage = ListKind == kListColumn || ListKind == kListGirder || ListKind == kListPedestal;
  // A key that turns to another entry or floor, puts the cursor into the
  // hoops or stores the entry as it turns the edit mode (Esc) leaves the
  // field: what was typed there is stored first, or refused with the key
  // dropped and the cursor kept.
  const bool hoopPage = ListKind == kListColumn || ListKind == kListPedestal;
  const bool leaves = key == ui::VK_F1 || key == ui::VK_F2 || (hoopPage && key == ui::VK_F3) ||
                      (floorPage && (key == ui::VK_F5 || key == ui::VK_F6)) ||
                      (key == ui::VK_ESCAPE && !cbLstName.Focused());
  // A text refused and kept to be mended would trap the user, every Esc
  // telling the refusal again: Esc on a text just refused never reaches
  // here, it gives the text up (TEscapeJob::LeavesField).
  if (leaves && !CheckActiveLeave()) {
    key = 0;
    return;
  }
  switch (key) {
    case ui::VK_F1: {
      // In an additional-formula editor F1 then switches its memo column.
      const std::int32_t addEditor = FocusedAddEditor();
      EntryBack();
      if (addEditor != 0) AddMemoSwitch(addEditor);
      break;
    }
    case ui::VK_F2: NextWithNamePrefix(); break;
    case ui::VK_F3:
      if (ListKind == kListColumn) Focus("edHoopKei1");
      if (ListKind == kListPedestal) Focus("edHoopKei5");
      break;
    case ui::VK_F5:
      if (floorPage) FloorDown();
      break;
    case ui::VK_F6:
      if (floorPage) FloorUp();
      break;
    // Tab and Esc are the window's own: the focus never moves by Tab and no
    // button is a cancel button.
    case ui::VK_TAB: AddGridTab(); break;
    case ui::VK_ESCAPE:
      // In the name combo Esc only gives up a name typed there; on the new
      // entry the caret goes behind the prefix, as when the box is entered.
      if (!cbLstName.Focused()) AddEditModeSwitch();
      else if (cbLstName.GiveUpInput() && Lists.EntryIndex >= Lists.CountListEntries(ListKind))
        Select("cbLstName", static_cast<std::int32_t>(cbLstName.Text().size()), 0);
      break;
    default: return;
  }
  key = 0;
}

void TListMenu::FloorUp() {
  ListFloorUp(Lists, *this);
  CurFloor = Lists.CurFloor;
  cbNbase.SetEnabled(ListKind == kListGirder && Lists.CurFloor == 1);
}

}  // namespace vorn
