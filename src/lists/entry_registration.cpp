/*
 * Runs the steps by which a member entry is named, copied, registered, reset and erased on the
 * list page. EntryIndex says which entry is shown: below the count it is a registered one, at or
 * above it the new blank one. Names are checked before the working record is touched, the record
 * is then completed and stored, and the view is told to show the result. The storing and copying
 * calls report back through the flags EntryAppended and EntryCopied, which are cleared just before
 * the call and read just after. Pedestals are treated apart throughout, since their entries and
 * names come from the columns.
 */
#include "lists/entry_registration.h"

#include "app/length_messages.h"
#include "lists/bar_texts.h"
#include "lists/entry_switches.h"
#include "lists/hoop_sheet.h"
#include "lists/list_entry_access.h"
#include "lists/pedestal_lists.h"
#include "lists/slab_entry_display.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace {

// The bytes an entry record keeps of its name.
constexpr std::size_t kNameBytes = 6;

// An empty text counts as blank too.
bool Blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

void PutPrefix(const TMemberLists& m, TListView& view) {
  const std::string prefix = DefaultPrefix(m.ListKind, m.CurFloor);
  view.SetText("cbLstName", prefix);
  // A selection of length 0 at the end puts the caret behind the prefix, ready for the rest of the
  // name.
  view.Select("cbLstName", static_cast<std::int32_t>(prefix.size()), 0);
}

// The page's additions of the name entry; `fresh` for the new blank entry.
void NameAdditions(TMemberLists& m, TListView& view, const std::string& name, bool fresh) {
  // For entry 0 this wraps round to a huge number, which is why its uses test EntryIndex > 0
  // first.
  const auto before = static_cast<std::size_t>(m.EntryIndex - 1);
  const std::int32_t f = m.CurFloor;
  switch (m.ListKind) {
    case kListColumn: {
      TColumnLstRec& c = m.ColumnBuf;
      // A new column starts with the hoop shapes and tie-bar range of the entry before it; the
      // first one keeps what the buffer holds.
      if (fresh && m.EntryIndex > 0 && before < m.ColumnLists[f].size()) {
        c.HoopShape = m.ColumnLists[f][before].HoopShape;
        c.CHoopOuterBar.Times = m.ColumnLists[f][before].CHoopOuterBar.Times;
      }
      const std::int32_t range = c.CHoopOuterBar.Times;
      view.SetItemIndex("rgHabaRange", range < kHabaRangeWhole ? 0 : range - kHabaRangeWhole);
      c.HoopShape = HoopShapeFromOldCode(c.HoopShape);
      const std::int32_t code = c.HoopShape;
      view.SetItemIndex("rgCHoop", code / 100 - 1);
      view.SetItemIndex("rgGHoop", code % 100 - 1);
      break;
    }
    case kListGirder:
      // A new girder starts without a strip footing but takes the STR shape of the girder before
      // it, or 0 when there is none.
      if (fresh) {
        m.NunoBuf.StripFootingName = kNoStripFooting;
        view.SetItemIndex("cbNbase", 0);
        m.GirderBuf.StrShape =
            m.EntryIndex > 0 && before < m.GirderLists[f].size() ? m.GirderLists[f][before].StrShape : 0;
      }
      view.SetItemIndex("rgStr", m.GirderBuf.StrShape);
      break;
    case kListRPlate:
    case kListSlab: {
      const bool mat = m.ListKind == kListRPlate;
      // The name alone decides this: one beginning with VS, in either case, makes a void slab.
      // Renaming therefore switches the flag, the caption and the void rows together.
      const bool isVoid = platform::text::UpperAscii(name).rfind("VS", 0) == 0;
      VoidSlabFlag(mat ? m.RPlateVoidBuf : m.SlabVoidBuf, mat) = isVoid ? 1 : 0;
      view.SetText("edSection", mat ? (isVoid ? "ﾎﾞｲﾄﾞ耐圧版" : "耐圧版") : (isVoid ? "ﾎﾞｲﾄﾞスラブ" : "スラブ"));
      ShowVoidRows(view, isVoid);
      break;
    }
    default: break;
  }
}

// The names of the kind's entries on a floor (project-wide kinds: all).
std::vector<std::string> NamesOnFloor(TMemberLists& m, std::int32_t floor) {
  // Counting and naming work on the current floor, so CurFloor is switched for the loop and must
  // be put back before returning.
  const std::int32_t shown = m.CurFloor;
  m.CurFloor = floor;
  std::vector<std::string> names;
  for (std::int32_t i = 0; i < m.CountListEntries(m.ListKind); ++i) names.push_back(ListEntryName(m, i));
  m.CurFloor = shown;
  return names;
}

std::string EntryCaption(TListView& view) {
  return view.ControlText("edSection") + " ( " + view.ControlText("cbLstName") + " ) ";
}

}  // namespace

TComboEntry TakeListName(TMemberLists& m, TListView& view, bool aloud) {
  const std::string text = view.ControlText("cbLstName");
  if (Blank(text)) {
    view.SetText("cbLstName", "");
    return TComboEntry::Blank;
  }
  // A name longer than the entry keeps is told, to be shortened, rather
  // than cut to a name nobody typed.
  if (text.size() > kNameBytes) {
    view.ShowMessage(NameLengthMessage(kNameBytes));
    return TComboEntry::Refused;
  }
  // Here kNoListEntry is the good result: the name is free. Any other result refuses it, and a
  // rejected name gets no further message from this routine.
  const std::int32_t other = m.CheckListName(text, m.CurFloor, view);
  if (other != kNoListEntry) {
    if (aloud && other != kListNameRejected) view.ShowMessage(kListNameTaken);
    // The new entry shows the page's prefix again, a registered one its own
    // name, selected.
    if (m.EntryIndex >= m.CountListEntries(m.ListKind)) {
      PutPrefix(m, view);
    } else {
      const std::string name = ShownListName(m);
      view.SetText("cbLstName", name);
      view.Select("cbLstName", 0, static_cast<std::int32_t>(name.size()));
    }
    return TComboEntry::Refused;
  }
  // This must be settled before the store below, which can append the entry and so raise the
  // count.
  const bool fresh = m.EntryIndex >= m.CountListEntries(m.ListKind);
  if (m.ListKind == kListPedestal) {
    // Pedestals take their names from their columns.
    view.SetText("cbLstName", m.PedestalBuf.Name.str());
  } else if (auto* name = WorkingName(m, m.ListKind)) {
    name->assign(text);
  }
  // The additions write into the working record, so they have to come before it is stored.
  NameAdditions(m, view, text, fresh);
  m.EntryAppended = 0;
  m.StoreListEntry(m.EntryIndex, m.CurFloor, text, view);
  // A blank entry is set up only once the store has really appended it; a renamed entry keeps its
  // values.
  if (m.EntryAppended != 0) InitNewListEntry(m, view);
  return TComboEntry::Taken;
}

TComboEntry ListNameEnter(TMemberLists& m, TListView& view) {
  const TComboEntry taken = TakeListName(m, view, false);
  if (taken == TComboEntry::Taken) view.Focus("cbCopy");
  return taken;
}

void FillCopyCombo(TMemberLists& m, TListView& view) {
  // A CopyFloor of 0 means no floor has been chosen yet. Columns and pedestals copy from floor 2
  // when it would be floor 1.
  if (m.CopyFloor == 0) m.CopyFloor = m.CurFloor;
  if ((m.ListKind == kListColumn || m.ListKind == kListPedestal) && m.CopyFloor == 1) m.CopyFloor = 2;
  // The floor list runs from the top down: with 5 floors, floor 5 is item 0 and floor 2 is item 3.
  // CopyFloorChosen reverses the same subtraction.
  view.SetItemIndex("cbCopyFl", m.FloorCount - m.CopyFloor);
  std::vector<std::string> names = NamesOnFloor(m, m.CopyFloor);
  // An entry is not offered as a source for itself. The new blank entry has no name in the list,
  // so nothing is removed for it.
  if (m.CopyFloor == m.CurFloor && m.EntryIndex >= 0 && static_cast<std::size_t>(m.EntryIndex) < names.size())
    names.erase(names.begin() + m.EntryIndex);
  view.SetItems("cbCopy", names);
}

void CopyFloorChosen(TMemberLists& m, TListView& view, std::int32_t item) {
  if (item < 0) return;
  m.CopyFloor = m.FloorCount - item;
  // An empty floor is only reported; it stays chosen.
  if (NamesOnFloor(m, m.CopyFloor).empty()) view.ShowMessage("この階には登録データがありません");
  view.Focus("cbCopy");
}

TComboEntry TakeCopyName(TMemberLists& m, TListView& view, bool addEditMode) {
  const std::string text = view.ControlText("cbCopy");
  if (Blank(text)) {
    view.SetText("cbCopy", "");
    return TComboEntry::Blank;
  }
  if (m.CopyFloor == 0) m.CopyFloor = m.CurFloor;
  // The same check as for a new name, read the other way: the name must already exist on the copy
  // floor.
  const std::int32_t source = m.CheckListName(text, m.CopyFloor, view);
  if (source == kNoListEntry) {
    view.ShowMessage("該当する名称が登録されていません");
    view.SetText("cbCopy", "");
    return TComboEntry::Refused;
  }
  if (source == kListNameRejected) return TComboEntry::Refused;
  m.EntryCopied = 0;
  // In add-edit mode only the additional part is taken from the source; otherwise the entry is
  // copied.
  if (addEditMode)
    m.CopyAddPartOnly(m.EntryIndex, source, m.CopyFloor, view);
  else
    m.CopyListEntry(m.EntryIndex, source, m.CopyFloor, false, view);
  if (m.EntryCopied == 0) return TComboEntry::Refused;
  view.ShowEntry(false);
  return TComboEntry::Taken;
}

void CopyEnter(TMemberLists& m, TListView& view, bool addEditMode) {
  switch (TakeCopyName(m, view, addEditMode)) {
    // With no name to copy from, the user goes on to type the sizes, starting at the first size
    // cell.
    case TComboEntry::Blank:
      view.Focus("sgrSize");
      view.BeginGridEdit("sgrSize", 1, 1);
      break;
    case TComboEntry::Taken: view.Focus("btNext"); break;
    case TComboEntry::Refused: break;
  }
}

void RegisterAndNext(TMemberLists& m, TListView& view) {
  const std::int32_t count = m.CountListEntries(m.ListKind);
  if (m.EntryIndex >= count) {
    // The new blank entry is registered by its name; without one the user
    // is told, as a store of a nameless entry tells.
    if (Blank(view.ControlText("cbLstName"))) view.ShowMessage(kListNameMissing);
    return;
  }
  m.StoreListEntry(m.EntryIndex, m.CurFloor, view.ControlText("cbLstName"), view);
  // The list of pedestals ends with the last column's, so there is no blank entry to move on to.
  if (m.ListKind == kListPedestal && m.EntryIndex == count - 1) {
    view.ShowMessage("登録しました。基礎柱の入力はこれ以上先に進めません");
    return;
  }
  // Stepping past the last registered entry makes the index equal to the count, which opens the
  // new blank entry.
  m.EntryIndex += 1;
  view.ShowEntry(true);
  view.Focus("cbLstName");
}

void ReInputEntry(TMemberLists& m, TListView& view) {
  if (!view.AskOkCancel(EntryCaption(view) + "の値を初期化します")) return;
  // Taken before the clearing, because it is written back into the emptied record afterwards.
  const std::string name = view.ControlText("cbLstName");
  // The entry keeps its name: one longer than an entry keeps is told before
  // anything is cleared, never kept cut.
  if (name.size() > kNameBytes) {
    view.ShowMessage(NameLengthMessage(kNameBytes));
    return;
  }
  m.ClearListEntry();
  if (auto* working = WorkingName(m, m.ListKind)) working->assign(name);
  view.SetText("cbLstName", name);
  // The starting values go in before the store, so the registered entry holds them and not just
  // the cleared record.
  InitNewListEntry(m, view);
  m.StoreListEntry(m.EntryIndex, m.CurFloor, name, view);
  view.ShowEntry(true);
}

void EraseEntry(TMemberLists& m, TListView& view) {
  if (m.ListKind == kListPedestal) return;  // pedestals leave with their columns only
  const std::int32_t count = m.CountListEntries(m.ListKind);
  if (count == 0) {
    view.ShowMessage("登録データがありません");
    return;
  }
  if (m.EntryIndex >= count) {
    view.ShowMessage("抹消データがありません");
    return;
  }
  if (!view.AskOkCancel(EntryCaption(view) + "を抹消します")) return;
  DeleteListEntry(m);
  const std::int32_t left = m.CountListEntries(m.ListKind);
  // The index stays, so the entry that followed is shown next. Erasing the last of three leaves
  // two and moves the index from 2 to 1; erasing the only one leaves 0, the blank entry.
  if (m.EntryIndex == left) m.EntryIndex = left > 0 ? left - 1 : 0;
  view.ShowEntry(true);
  FillListNameCombo(m, view);
}

void PedestalSameAsColumn(TMemberLists& m, TListView& view) {
  if (m.ListKind != kListPedestal) return;
  // Kept as a separate string, so the store below still has the name after the buffer is refilled
  // from the column.
  const std::string name = m.PedestalBuf.Name.str();
  if (!view.AskOkCancel("基礎柱" + name + "に柱と同じデータを設定してよろしいですか？")) return;
  CopyColumnToPedestal(m, name);
  m.StoreListEntry(m.EntryIndex, m.CurFloor, name, view);
  view.ShowEntry(true);
}

}  // namespace vorn
