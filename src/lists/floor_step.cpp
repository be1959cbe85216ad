/*
 * Steps the list page up one floor: the open entry is stored under the old floor first, then
 * CurFloor, the two floor selections and the entry index follow, and the entry is shown last.
 */
#include "lists/floor_step.h"

namespace vorn {

void ListFloorUp(TMemberLists& m, TListView& view) {
  const std::int32_t kind = m.ListKind;
  if (m.EntryIndex < m.CountListEntries(kind)) m.StoreListEntry(m.EntryIndex, m.CurFloor, {}, view);

  const bool columnPage = kind == kListColumn || kind == kListPedestal;
  if (kind == kListPedestal && m.CurFloor == m.BasementCount + 2)
    m.CurFloor = 2;
  else if (m.CurFloor >= m.FloorCount)
    m.CurFloor = columnPage ? 2 : 1;
  else
    m.CurFloor += 1;
  m.CopyFloor = m.CurFloor;
  // Items run from the top floor down: with FloorCount 5, floor 5 is item 0.
  view.SetItemIndex("cbLstFloor", m.FloorCount - m.CurFloor);
  view.SetItemIndex("cbCopyFl", m.FloorCount - m.CurFloor);

  const std::int32_t count = m.CountListEntries(kind);
  if (kind == kListPedestal) {
    m.EntryIndex = count - 1;
    if (count == 0) {
      m.EntryIndex = 0;
      view.ShowMessage("柱の入力がありません。柱の入力が終了後、基礎柱入力ができます。");
    }
  } else {
    m.EntryIndex = count;
  }
  view.ShowEntry(true);
}

}  // namespace vorn
