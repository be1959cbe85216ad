// Entry routines of the member lists: floor and count checks, name look-up
// with the prefix rules, clearing, storing and copying the working records.

#include <algorithm>
#include <string>

#include "app/length_messages.h"
#include "lists/list_entry_access.h"
#include "lists/member_lists.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace {

using TName6 = platform::text::ShortString<6>;

// Per-floor lists are indexed directly by floor number, so this check has to come before any
// ColumnLists[floor] style access.
bool ValidFloor(std::int32_t floor) { return floor >= 1 && floor <= kMaxListFloors; }

// Accepts either case and looks at the first byte only; an empty name gives false.
bool StartsWithF(std::string_view name) { return !name.empty() && (name[0] == 'F' || name[0] == 'f'); }

// The views point into the records themselves, so they go stale as soon as the list grows, shrinks
// or has a name rewritten. Use them at once and do not keep them across a store.
template <class T>
std::vector<std::string_view> NamesOf(const std::vector<T>& list) {
  std::vector<std::string_view> names;
  names.reserve(list.size());
  for (const T& r : list) names.push_back(r.Name.view());
  return names;
}

// A position equal to the size appends, a smaller one overwrites. A larger one must not reach this
// point, because list[pos] is unchecked. Companion lists therefore need the same length as their
// main list.
template <class T>
void PutAt(std::vector<T>& list, std::size_t pos, const T& rec) {
  if (pos == list.size())
    list.push_back(rec);
  else
    list[pos] = rec;
}

// Finds the first gap, not the end of the used rows: with rows 0, 1 and 3 filled it returns 2. A
// full grid returns 10.
template <class T>
std::size_t FirstEmptyRow(const T (&formulas)[kAddPartRows]) {
  for (std::size_t k = 0; k < kAddPartRows; ++k) {
    if (formulas[k].empty()) return k;
  }
  return kAddPartRows;
}

// Copies source rows 0, 1, … into target rows first … 9 of each grid; a grid
// whose first target row is 9 or more is left alone.
// Runs copyRow(target, source) for target rows first … 9; nothing when the
// first target row is 9 or more.
template <class CopyRow>
void CopyGridRows(std::size_t first, CopyRow copyRow) {
  if (first >= 9) return;
  // With first = 7, source rows 0, 1 and 2 land in rows 7, 8 and 9, and source rows 3 to 9 are
  // dropped without a message.
  for (std::size_t k = 0; first + k < kAddPartRows; ++k) copyRow(first + k, k);
}

// Works field by field so that one template serves both layouts of the additional part, where a
// block copy would depend on the member order. Each of the three grids finds its own start row, so
// concrete may append at row 4 while rebar starts at row 0. Without append all ten rows are
// replaced, blank source rows included. With append every row from the first gap on is replaced.
// Results travel with their formulas, nothing is recalculated here.
template <class A>
void CopyAddRows(A& dst, const A& src, bool append) {
  CopyGridRows(append ? FirstEmptyRow(dst.ConFormula) : 0, [&](std::size_t t, std::size_t k) {
    dst.ConFormula[t] = src.ConFormula[k];
    dst.ConTimes[t] = src.ConTimes[k];
    dst.ConKindNo[t] = src.ConKindNo[k];
    dst.ConMemo[t] = src.ConMemo[k];
    dst.ConResult[t] = src.ConResult[k];
  });
  CopyGridRows(append ? FirstEmptyRow(dst.FormFormula) : 0, [&](std::size_t t, std::size_t k) {
    dst.FormFormula[t] = src.FormFormula[k];
    dst.FormTimes[t] = src.FormTimes[k];
    dst.FormKindNo[t] = src.FormKindNo[k];
    dst.FormMemo[t] = src.FormMemo[k];
    dst.FormResult[t] = src.FormResult[k];
  });
  CopyGridRows(append ? FirstEmptyRow(dst.BarFormula) : 0, [&](std::size_t t, std::size_t k) {
    dst.BarFormula[t] = src.BarFormula[k];
    dst.BarCount[t] = src.BarCount[k];
    dst.BarMemo[t] = src.BarMemo[k];
    dst.BarResult[t] = src.BarResult[k];
    dst.BarDia[t] = src.BarDia[k];
  });
}

// A value-initialised record does not carry these end texts, so ClearListEntry calls this right
// after resetting a slab companion record.
void SetEndSettings(TVoidSlabLstRec& r) {
  r.EndTopA = "S/4";
  r.EndTopB = "S/4";
  r.EndBottomA = "S/4";
  r.EndBottomB = "S/4";
}

// Blanks the five openings only; the other fields of the companion record stay, which lets a slab
// copy keep everything except its openings.
void ClearOpenings(TVoidSlabLstRec& r) {
  for (int k = 0; k < 5; ++k) {
    r.OpenPos[k].clear();
    r.OpenX[k] = 0.0f;
    r.OpenY[k] = 0.0f;
    r.OpenDeductConcrete[k] = 0;
    r.OpenDeductForm[k] = 0;
    r.OpenDeductRebar[k] = 0;
  }
}

const char kNoNameMessage[] = "名称が確定していません。正しく名称を入力して[ENTER]を押してください。";

}  // namespace

// The floor is tested before the switch because the per-floor cases index with it; for the other
// kinds it is ignored. A bad floor or an unknown kind gives an empty list, and callers that take
// the size as the entry count then refuse every existing position.
std::vector<std::string_view> KindEntryNames(const TMemberLists& m, std::int32_t kind, std::int32_t floor) {
  if (PerFloorKind(kind) && !ValidFloor(floor)) return {};
  switch (kind) {
    case kListFooting: return NamesOf(m.FootingList);
    case kListColumn: return NamesOf(m.ColumnLists[floor]);
    case kListGirder: return NamesOf(m.GirderLists[floor]);
    case kListRPlate: return NamesOf(m.RPlateList);
    case kListSlab: return NamesOf(m.SlabList);
    case kListWall: return NamesOf(m.WallList);
    case kListPedestal: return NamesOf(m.PedestalLists[floor]);
    case kListVoid: return NamesOf(m.VoidList);
    default: return {};
  }
}

// Returns the address of the name inside the working record, so writing through it renames that
// record. Null means an unknown kind, and the store and copy routines use that as their kind
// check.
platform::text::ShortString<6>* WorkingName(TMemberLists& m, std::int32_t kind) {
  switch (kind) {
    case kListFooting: return &m.FootingBuf.Name;
    case kListColumn: return &m.ColumnBuf.Name;
    case kListGirder: return &m.GirderBuf.Name;
    case kListRPlate: return &m.RPlateBuf.Name;
    case kListSlab: return &m.SlabBuf.Name;
    case kListWall: return &m.WallBuf.Name;
    case kListPedestal: return &m.PedestalBuf.Name;
    case kListVoid: return &m.VoidBuf.Name;
    default: return nullptr;
  }
}

// Corrects CurFloor for the current page kind and mirrors it into CopyFloor. The result counts
// down from the top floor: with FloorCount 5 and floor 2 it is 3, and the top floor gives 0.
std::int32_t TMemberLists::FixListFloor() {
  if (CurFloor <= 0 || CurFloor > FloorCount) CurFloor = 1;
  // Must follow the reset above, since that can itself produce floor 1, which these kinds do not
  // use.
  if (CurFloor == 1 && (ListKind == kListColumn || ListKind == kListPedestal || ListKind == kListVoid))
    CurFloor = 2;
  // Pedestals reach up to BasementCount + 2: with one basement floors 2 and 3 are kept, and floor
  // 4 falls back to 2.
  if (ListKind == kListPedestal && CurFloor > BasementCount + 2) CurFloor = 2;
  CopyFloor = CurFloor;
  return FloorCount - CopyFloor;
}

// Counts on CurFloor for the per-floor kinds, so an invalid floor gives 0. A kind outside the
// known range gives 1, not 0.
std::int32_t TMemberLists::CountListEntries(std::int32_t kind) const {
  if (kind < kListFooting || kind > kListVoid) return 1;
  return static_cast<std::int32_t>(KindEntryNames(*this, kind, CurFloor).size());
}

// Returns the index of another entry with this name, kNoListEntry when there is none, or
// kListNameRejected after telling the user about a wrong prefix. Names are compared byte for byte,
// so "c1" and "C1" both pass the prefix rule yet count as different names.
std::int32_t TMemberLists::CheckListName(std::string_view name, std::int32_t floor, TListDialog& dialog) const {
  // Both signs stand for the entry before the current one and skip the prefix rules and the
  // search: at EntryIndex 3 the result is 2, at 0 there is no earlier entry.
  if (name == "=" || name == "-") return EntryIndex > 0 ? EntryIndex - 1 : kNoListEntry;
  const bool startsC = !name.empty() && (name[0] == 'c' || name[0] == 'C');
  // Only footings, columns and pedestals have a compulsory first letter; the other kinds go
  // straight to the search.
  switch (ListKind) {
    case kListFooting:
      if (!StartsWithF(name)) {
        dialog.ShowMessage("基礎名は f か F を先頭につけてください");
        return kListNameRejected;
      }
      break;
    case kListColumn:
      if (!startsC) {
        dialog.ShowMessage("柱名は c か C を先頭につけてください");
        return kListNameRejected;
      }
      break;
    case kListPedestal:
      if (!startsC) {
        dialog.ShowMessage("基礎柱名は c か C を先頭につけてください");
        return kListNameRejected;
      }
      break;
    default: break;
  }
  std::int32_t found = kNoListEntry;
  const std::vector<std::string_view> names = KindEntryNames(*this, ListKind, floor);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const auto index = static_cast<std::int32_t>(i);
    // The entry being edited must not clash with itself. On another floor the same index is a
    // different record, so it is compared there.
    if (index == EntryIndex && floor == CurFloor) continue;
    // The loop runs on after a match, so the last duplicate wins: for C1, C2, C1 a search for C1
    // gives 2.
    if (names[i] == name) found = index;
  }
  return found;
}

// Resets the working records of the current kind only; the stored lists are untouched until
// StoreListEntry runs. Companion records are reset along with the main one, otherwise the next
// store would pair a blank entry with the previous entry's hoops or openings.
void TMemberLists::ClearListEntry() {
  switch (ListKind) {
    case kListFooting: FootingBuf = TFootingLstRec{}; break;
    case kListWall: WallBuf = TWallLstRec{}; break;
    case kListColumn:
      ColumnBuf = TColumnLstRec{};
      ColumnHoopBuf = THoopLstRec{};
      ColumnAddBuf = TColumnAddLstRec{};
      break;
    case kListPedestal:
      PedestalBuf = TBColumnLstRec{};
      PedestalHoopBuf = TBHoopLstRec{};
      PedestalAddBuf = TColumnAddLstRec{};
      break;
    case kListGirder:
      GirderBuf = TGirderLstRec{};
      NunoBuf = TNunoLstRec{};
      // A blank girder must refer to no strip footing, so the marker is written explicitly after
      // the reset.
      NunoBuf.StripFootingName = kNoStripFooting;
      break;
    case kListRPlate:
      RPlateBuf = TSlabLstRec{};
      RPlateVoidBuf = TVoidSlabLstRec{};
      SetEndSettings(RPlateVoidBuf);
      break;
    case kListSlab:
      SlabBuf = TSlabLstRec{};
      SlabVoidBuf = TVoidSlabLstRec{};
      SetEndSettings(SlabVoidBuf);
      break;
    case kListVoid:
      VoidBuf = TVoidLstRec{};
      for (auto* end : {&VoidBuf.EndTopA, &VoidBuf.EndTopB, &VoidBuf.EndTopC, &VoidBuf.EndTopD,
                        &VoidBuf.EndBottomA, &VoidBuf.EndBottomB, &VoidBuf.EndBottomC, &VoidBuf.EndBottomD})
        *end = "S/4";
      break;
    default: break;
  }
}

// Writes the working records into the lists at position, and on false no list has changed.
// nameText matters only while the working record has no name; a record that already has one is
// stored under it without a new name check, which is why the copy routines can pass an empty text.
bool TMemberLists::StoreListEntry(std::int32_t position, std::int32_t floor, std::string_view nameText,
                                  TListDialog& dialog) {
  TName6* name = WorkingName(*this, ListKind);
  if (name == nullptr) return false;
  if (PerFloorKind(ListKind) && !ValidFloor(floor)) return false;
  if (name->empty()) {
    // The name enters the record only once accepted, so a refused name is
    // checked again at the next store. One longer than the 6 bytes an entry
    // keeps is told, never stored cut into a name nobody typed.
    if (nameText.empty()) {
      dialog.ShowMessage(kListNameMissing);
      return false;
    }
    if (nameText.size() > name->kCapacity) {
      dialog.ShowMessage(NameLengthMessage(name->kCapacity));
      return false;
    }
    const std::int32_t other = CheckListName(nameText, CurFloor, dialog);
    // A match at the position about to be written does not block the store; a match anywhere else
    // does.
    if (other == kListNameRejected || (other != kNoListEntry && other != position)) {
      dialog.ShowMessage(kListNameTaken);
      return false;
    }
    name->assign(nameText);
  }
  const auto count = static_cast<std::int32_t>(KindEntryNames(*this, ListKind, floor).size());
  // position may equal count, which appends; anything beyond would leave a gap in the list.
  if (position < 0 || position > count) return false;
  const auto pos = static_cast<std::size_t>(position);
  switch (ListKind) {
    case kListFooting: PutAt(FootingList, pos, FootingBuf); break;
    case kListColumn:
      // Main and companion records go to the same index, the only link between them, so a kind's
      // lists have to be written together.
      PutAt(ColumnLists[floor], pos, ColumnBuf);
      PutAt(ColumnHoopLists[floor], pos, ColumnHoopBuf);
      PutAt(ColumnAddLists[floor], pos, ColumnAddBuf);
      break;
    case kListGirder:
      PutAt(GirderLists[floor], pos, GirderBuf);
      PutAt(NunoLists[floor], pos, NunoBuf);
      break;
    case kListRPlate:
      PutAt(RPlateList, pos, RPlateBuf);
      PutAt(RPlateVoidList, pos, RPlateVoidBuf);
      break;
    case kListSlab:
      PutAt(SlabList, pos, SlabBuf);
      PutAt(SlabVoidList, pos, SlabVoidBuf);
      break;
    case kListWall: PutAt(WallList, pos, WallBuf); break;
    case kListPedestal:
      PutAt(PedestalLists[floor], pos, PedestalBuf);
      PutAt(PedestalHoopLists[floor], pos, PedestalHoopBuf);
      PutAt(PedestalAddLists[floor], pos, PedestalAddBuf);
      break;
    case kListVoid: PutAt(VoidList, pos, VoidBuf); break;
  }
  // Raised only for an append; overwriting leaves the flag as it was.
  if (position == count) EntryAppended = 1;
  return true;
}

// Loads the source entry into the working records and then stores them at target on CurFloor, so
// source and target may be on different floors. The working record needs a name beforehand, even
// when keepSourceName will replace it.
TListCopyResult TMemberLists::CopyListEntry(std::int32_t target, std::int32_t source, std::int32_t sourceFloor,
                                            bool keepSourceName, TListDialog& dialog) {
  TName6* name = WorkingName(*this, ListKind);
  if (name == nullptr) return TListCopyResult::Refused;
  if (name->empty()) {
    dialog.ShowMessage(kNoNameMessage);
    return TListCopyResult::NoName;
  }
  const auto sourceCount = static_cast<std::int32_t>(KindEntryNames(*this, ListKind, sourceFloor).size());
  // An invalid sourceFloor gives a count of 0, so this test also protects the floor indexing
  // further down.
  if (source < 0 || source >= sourceCount) return TListCopyResult::Refused;
  const auto src = static_cast<std::size_t>(source);
  // Taken by value, since name points into the working record that the copy is about to overwrite.
  const TName6 kept = *name;
  EntryCopied = 1;

  // Compares the void flags before touching either buffer, so a refused copy leaves the working
  // slab as it was.
  auto copySlab = [&](const std::vector<TSlabLstRec>& list, const std::vector<TVoidSlabLstRec>& comps,
                      TSlabLstRec& buf, TVoidSlabLstRec& compBuf, bool matSlab) {
    // A source without a companion record is treated as a blank one. The conditional yields a
    // temporary copy, and binding it to the reference keeps it alive to the end of the lambda.
    const TVoidSlabLstRec& comp = src < comps.size() ? comps[src] : TVoidSlabLstRec{};
    if (VoidSlabFlag(comp, matSlab) != VoidSlabFlag(compBuf, matSlab)) {
      dialog.ShowMessage(matSlab ? "通常の耐圧版とボイド耐圧版間でコピーはできません。"
                                 : "通常のスラブとボイドスラブ間でコピーはできません。");
      return false;
    }
    buf = list[src];
    const bool withOpenings = dialog.AskYesNo("開口部もコピーしますか？");
    compBuf = comp;
    if (!withOpenings) ClearOpenings(compBuf);
    return true;
  };

  switch (ListKind) {
    case kListFooting: FootingBuf = FootingList[src]; break;
    case kListColumn:
      ColumnBuf = ColumnLists[sourceFloor][src];
      // at() throws when the companion list is shorter than the main list, so the column, hoop and
      // addition lists must stay the same length.
      ColumnHoopBuf = ColumnHoopLists[sourceFloor].at(src);
      ColumnAddBuf = ColumnAddLists[sourceFloor].at(src);
      break;
    case kListGirder: {
      const TGirderLstRec& from = GirderLists[sourceFloor][src];
      GirderBuf = from;
      NunoBuf = NunoLists[sourceFloor].at(src);
      // Copying G1 into an entry named FG1 switches CalcSoil on, whatever the source had. In all
      // other cases the source's value is kept.
      if (StartsWithF(kept.view()) && !StartsWithF(from.Name.view())) GirderBuf.CalcSoil = 1;
      break;
    }
    case kListRPlate:
      if (!copySlab(RPlateList, RPlateVoidList, RPlateBuf, RPlateVoidBuf, true)) return TListCopyResult::Refused;
      break;
    case kListSlab:
      if (!copySlab(SlabList, SlabVoidList, SlabBuf, SlabVoidBuf, false)) return TListCopyResult::Refused;
      break;
    case kListWall: WallBuf = WallList[src]; break;
    case kListPedestal:
      PedestalBuf = PedestalLists[sourceFloor][src];
      PedestalHoopBuf = PedestalHoopLists[sourceFloor].at(src);
      PedestalAddBuf = PedestalAddLists[sourceFloor].at(src);
      break;
    case kListVoid: VoidBuf = VoidList[src]; break;
  }
  // The record copy brought the source's name along, so the entry's own name goes back in before
  // the store.
  if (!keepSourceName) *name = kept;
  return StoreListEntry(target, CurFloor, {}, dialog) ? TListCopyResult::Stored : TListCopyResult::Refused;
}

// Merges only the source's additional rows into the working record. Its name and other fields
// stay, so no name has to be restored. The final store writes the whole working record, including
// edits not stored before.
TListCopyResult TMemberLists::CopyAddPartOnly(std::int32_t target, std::int32_t source, std::int32_t sourceFloor,
                                              TListDialog& dialog) {
  TName6* name = WorkingName(*this, ListKind);
  if (name == nullptr) return TListCopyResult::Refused;
  if (name->empty()) {
    dialog.ShowMessage(kNoNameMessage);
    return TListCopyResult::NoName;
  }
  const auto sourceCount = static_cast<std::int32_t>(KindEntryNames(*this, ListKind, sourceFloor).size());
  if (source < 0 || source >= sourceCount) return TListCopyResult::Refused;
  const auto src = static_cast<std::size_t>(source);
  EntryCopied = 1;
  // Yes appends from each grid's first empty row, No overwrites from row 0.
  const bool append = dialog.AskYesNo("追加部のみのコピー\r\n現在のデータに追加しますか？\r\n上書きの場合は「いいえ」");
  switch (ListKind) {
    case kListFooting: CopyAddRows(FootingBuf.AddPart, FootingList[src].AddPart, append); break;
    case kListColumn: CopyAddRows(ColumnBuf.AddPart, ColumnLists[sourceFloor][src].AddPart, append); break;
    case kListGirder: CopyAddRows(GirderBuf.AddPart, GirderLists[sourceFloor][src].AddPart, append); break;
    case kListRPlate: CopyAddRows(RPlateBuf.AddPart, RPlateList[src].AddPart, append); break;
    case kListSlab: CopyAddRows(SlabBuf.AddPart, SlabList[src].AddPart, append); break;
    case kListWall: CopyAddRows(WallBuf.AddPart, WallList[src].AddPart, append); break;
    case kListPedestal: CopyAddRows(PedestalBuf.AddPart, PedestalLists[sourceFloor][src].AddPart, append); break;
    case kListVoid: CopyAddRows(VoidBuf.AddPart, VoidList[src].AddPart, append); break;
  }
  return StoreListEntry(target, CurFloor, {}, dialog) ? TListCopyResult::Stored : TListCopyResult::Refused;
}

}  // namespace vorn
