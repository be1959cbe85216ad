#pragma once
// The member lists of a project in memory: one list per page kind (per floor
// for columns, pedestals and girders, with their parallel companion lists),
// the count table, the working records of the entry being edited, and the
// routines that save, load, check, clear and copy entries. The member-list
// window holds one TMemberLists; model code and tests use it without a window.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lists/list_dialog.h"
#include "lists/list_records.h"

namespace vorn {

// Index = floor 1..kMaxListFloors (index 0 unused).
template <class T>
using TFloorLists = std::array<std::vector<T>, kMaxListFloors + 1>;

// CheckListName: no entry of that name.
inline constexpr std::int32_t kNoListEntry = 10000;
// CheckListName: the name breaks the page's prefix rule (message shown).
inline constexpr std::int32_t kListNameRejected = -1;
// Told when an entry is to be stored or registered without a name.
inline constexpr char kListNameMissing[] = "名称を登録してください";
// Told when an entry is to be stored under the name of another.
inline constexpr char kListNameTaken[] = "名称を再入力してください（重複）";

// Outcome of CopyListEntry / CopyAddPartOnly.
enum class TListCopyResult {
  NoName,   // the working record has no name yet (message shown)
  Refused,  // nothing copied (message shown, or no such source)
  Stored,   // copied and stored at the target position
};

class TMemberLists;

// Names of the entries of a kind (on `floor` for the per-floor kinds);
// empty for a floor outside the lists and for a kind without a list.
std::vector<std::string_view> KindEntryNames(const TMemberLists& m, std::int32_t kind, std::int32_t floor);

class TMemberLists {
 public:
  // Project context, set by the window from the program-wide tables before
  // any routine runs: the work folder (with or without a trailing "/"),
  // FloorCount, the project's basement floor count and CurFloor.
  std::string WorkDir;
  std::int32_t FloorCount = 1;
  std::int32_t BasementCount = 0;
  std::int32_t CurFloor = 1;

  // Lists. Companion lists run parallel to their main list.
  std::vector<TFootingLstRec> FootingList;
  TFloorLists<TColumnLstRec> ColumnLists;  // floors 2..FloorCount
  TFloorLists<THoopLstRec> ColumnHoopLists;
  TFloorLists<TColumnAddLstRec> ColumnAddLists;
  TFloorLists<TBColumnLstRec> PedestalLists;  // floors 2..FloorCount
  TFloorLists<TBHoopLstRec> PedestalHoopLists;
  TFloorLists<TColumnAddLstRec> PedestalAddLists;
  TFloorLists<TGirderLstRec> GirderLists;  // floors 1..FloorCount
  TFloorLists<TNunoLstRec> NunoLists;
  std::vector<TSlabLstRec> RPlateList;
  std::vector<TVoidSlabLstRec> RPlateVoidList;
  std::vector<TSlabLstRec> SlabList;
  std::vector<TVoidSlabLstRec> SlabVoidList;
  std::vector<TWallLstRec> WallList;
  std::vector<TVoidLstRec> VoidList;

  TSecNumLstFile ListCounts{};
  std::uint8_t PedestalLinked = 0;
  // The column and pedestal lists in memory are current: SyncBColumnLists
  // does not reload them.
  std::uint8_t ListsCurrent = 0;
  // Per floor: records per floor in the pedestal files as last loaded or written.
  std::array<std::int32_t, kMaxListFloors + 1> PedestalFileCounts{};

  // The entry being edited.
  std::int32_t ListKind = kListFooting;
  std::int32_t EntryIndex = 0;  // equal to the count for the new blank entry
  std::int32_t CopyFloor = 0;
  std::uint8_t EntryCopied = 0;
  std::uint8_t EntryAppended = 0;
  TFootingLstRec FootingBuf{};
  TColumnLstRec ColumnBuf{};
  THoopLstRec ColumnHoopBuf{};
  TColumnAddLstRec ColumnAddBuf{};
  TBColumnLstRec PedestalBuf{};
  TBHoopLstRec PedestalHoopBuf{};
  TColumnAddLstRec PedestalAddBuf{};
  TGirderLstRec GirderBuf{};
  TNunoLstRec NunoBuf{};
  TSlabLstRec RPlateBuf{};
  TVoidSlabLstRec RPlateVoidBuf{};
  TSlabLstRec SlabBuf{};
  TVoidSlabLstRec SlabVoidBuf{};
  TWallLstRec WallBuf{};
  TVoidLstRec VoidBuf{};

  // Files. Both throw platform::fs::RecordFileError (CP932 text for the user).
  // A save writes every file of the kind and the count table together: a
  // failure leaves all of them as they were. A load that finds a list file
  // shorter than the count table says refuses it, leaves the kind's lists
  // empty and refuses every save of that kind until a load succeeds, so the
  // project's files stay untouched.
  void SaveMemberLists(std::int32_t kind);
  void LoadMemberLists(std::int32_t kind);

  // Rebuilds the pedestal lists of floors 2..basement count + 2 from the
  // column lists (one pedestal per column, matched by name).
  void SyncBColumnLists();

  // Makes CurFloor valid for ListKind and sets CopyFloor to it. Returns the
  // item of the copy-floor combo (FloorCount - CopyFloor).
  std::int32_t FixListFloor();

  // Entries of the kind (on CurFloor for per-floor kinds); 1 for other kinds.
  std::int32_t CountListEntries(std::int32_t kind) const;

  // Index of the entry of ListKind named `name` on `floor`, kNoListEntry, or
  // kListNameRejected after the prefix-rule message.
  std::int32_t CheckListName(std::string_view name, std::int32_t floor, TListDialog& dialog) const;

  void ClearListEntry();
  TListCopyResult CopyListEntry(std::int32_t target, std::int32_t source, std::int32_t sourceFloor,
                                bool keepSourceName, TListDialog& dialog);
  TListCopyResult CopyAddPartOnly(std::int32_t target, std::int32_t source, std::int32_t sourceFloor,
                                  TListDialog& dialog);

  // Writes the working record(s) of ListKind into the lists at `position` on
  // `floor` (appended when position equals the count). A working record
  // without a name first takes `nameText`. False when nothing was stored.
  bool StoreListEntry(std::int32_t position, std::int32_t floor, std::string_view nameText,
                      TListDialog& dialog);

 private:
  std::string PathOf(const char* fileName) const;
  std::int32_t LastFloor() const;
  std::int32_t LastPedestalFloor() const;
  void ClearKindLists(std::int32_t kind);
  void AlignPedestalLists(const TSecNumLstFile& counts);
  void ReadPedestalFiles(const std::array<std::int32_t, kMaxListFloors + 1>& counts);

  std::array<bool, 9> loadRefused_{};
  std::array<std::string, 9> refusedFile_{};
};

}  // namespace vorn
