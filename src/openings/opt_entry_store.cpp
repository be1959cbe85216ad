/*
 * Moves formula entries between the files of a work folder, the lists in memory and the work
 * copies being edited. CurPart selects the entry file, so it must be set before loading and stay
 * the same until saving. LoadWorkEntry copies an entry and its linked section out of the lists,
 * StoreWorkEntry puts them back, and only SaveOptionData brings them to disk. The entry files
 * carry no count of their own; their counts live together in one separate file, which is why
 * PartCounts is kept in step with them.
 */
#include "openings/opt_entry_store.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "app/number_format.h"
#include "app/sentinels.h"
#include "openings/cell_numbers.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace fs = platform::fs;

namespace {

const char* const kEntryFiles[kOptParts] = {
    "FootingOptNew2.vrn", "BaseColumnOptNew2.vrn", "ColumnOptNew2.vrn", "GirderOptNew2.vrn",
    "RPlateOptNew2.vrn",  "SlabOptNew2.vrn",       "WallOptNew2.vrn",   "StairOptNew2.vrn",
    "Zatu1OptNew2.vrn",   "Zatu2OptNew2.vrn",      "Zatu3OptNew2.vrn"};

// Slot 1 ... 10 -> stored block 0 ... 9.
constexpr int kSlotBlocks[kOptEarthSlots] = {0, 3, 2, 1, 7, 4, 5, 6, 8, 9};

// These parts have parapet and balcony files of their own; part - 8 gives the file number, so part
// 9 uses file 1 and part 11 file 3.
bool IsMiscPart(std::int32_t part) { return part >= 9 && part <= 11; }

// A counted section list; a count above the records present is lowered to them.
template <class T>
std::vector<std::unique_ptr<T>> ReadSectionList(const std::string& path) {
  std::vector<std::unique_ptr<T>> list;
  if (!fs::FileExists(path)) return list;
  fs::ByteReader r = fs::ByteReader::FromFile(path);
  std::int32_t count = r.ReadInt32();
  std::size_t n = static_cast<std::size_t>(std::max<std::int32_t>(count, 0));
  // The division drops a record cut off at the end: 1300 bytes after the count hold two stair
  // records of 604 bytes, whatever higher count is stored.
  n = std::min(n, r.Remaining() / sizeof(T));
  for (std::size_t i = 0; i < n; ++i) list.push_back(std::make_unique<T>(r.Read<T>()));
  return list;
}

template <class T>
void WriteSectionList(const std::string& path, const std::vector<std::unique_ptr<T>>& list) {
  fs::ByteWriter w;
  std::int32_t count = 0;
  // Empty slots are not written below, so they must not be counted either, or the count would
  // exceed the records in the file.
  for (const auto& rec : list) count += rec ? 1 : 0;
  w.WriteInt32(count);
  for (const auto& rec : list) {
    if (rec) w.Write(*rec);
  }
  w.Save(path);
}

// The value the three-decimal text of x reads back as.
float ThreeDecimals(float x) {
  // For example 1.2344 becomes 1.234. If the text cannot be parsed, x is kept as it is.
  std::optional<double> v = ParseDecimalNumber(Num_Str3(x));
  return v ? static_cast<float>(*v) : x;
}

}  // namespace

// The slot must be 1 ... 10; it is not checked. A block is ten rows of 42 bytes, so slot 2 in
// block 3 begins at 4840 + 3 * 420 = 6100 in the record.
int EarthSlotBlock(int slot) { return kSlotBlocks[slot - 1]; }
TOptEarthRow* EarthSlot(TOptRec& rec, int slot) { return rec.EarthBlocks[EarthSlotBlock(slot)]; }
const TOptEarthRow* EarthSlot(const TOptRec& rec, int slot) { return rec.EarthBlocks[EarthSlotBlock(slot)]; }

// The part must be 1 ... 11; callers here test CurPart before asking.
const char* OptEntryFileName(int part) { return kEntryFiles[part - 1]; }

std::string ParaKindFileName(int k) { return "ParaKindV" + std::to_string(k) + ".vrn"; }
std::string BalconyKindFileName(int k) { return "BalconyKindV" + std::to_string(k) + ".vrn"; }

void TOptEntryStore::LoadOptionData(const std::string& workDir) {
  std::string countsPath = fs::JoinPath(workDir, kOptSecNumFile);
  if (fs::FileExists(countsPath)) {
    TOptSecNumFile counts = fs::ReadBlockFile<TOptSecNumFile>(countsPath);
    std::memcpy(PartCounts, counts.Counts, sizeof(PartCounts));
  }

  // Emptied before any file is looked at, so nothing of the part shown before remains when a file
  // is missing or the new part has no such sections.
  OptList.clear();
  StepKindList.clear();
  ParaKindList.clear();
  BalconyKindList.clear();

  if (CurPart >= 1 && CurPart <= kOptParts) {
    std::string entryPath = fs::JoinPath(workDir, OptEntryFileName(CurPart));
    if (fs::FileExists(entryPath)) {
      fs::ByteReader r = fs::ByteReader::FromFile(entryPath);
      // A reference, so that the lowered count further down lands in PartCounts itself.
      std::int32_t& count = PartCounts[CurPart - 1];
      std::size_t n = static_cast<std::size_t>(std::max<std::int32_t>(count, 0));
      // The whole size counts here, as there is no leading count: a file of 28476 bytes holds 3
      // records of 9492, so a stored count of 5 becomes 3.
      n = std::min(n, r.Size() / sizeof(TOptRec));
      for (std::size_t i = 0; i < n; ++i) OptList.push_back(std::make_unique<TOptRec>(r.Read<TOptRec>()));
      count = static_cast<std::int32_t>(n);
    }
  }

  if (IsMiscPart(CurPart)) {
    int k = CurPart - 8;
    ParaKindList = ReadSectionList<TParaKindRec>(fs::JoinPath(workDir, ParaKindFileName(k)));
    BalconyKindList = ReadSectionList<TBalconyKindRec>(fs::JoinPath(workDir, BalconyKindFileName(k)));
  }
  // One stair file serves all parts, so it is read whatever CurPart is.
  StepKindList = ReadSectionList<TStepKindRec>(fs::JoinPath(workDir, kStepKindFile));
}

void TOptEntryStore::SaveOptionData(const std::string& workDir) {
  if (CurPart >= 1 && CurPart <= kOptParts) {
    fs::ByteWriter w;
    std::int32_t written = 0;
    for (const auto& rec : OptList) {
      if (!rec) continue;
      w.Write(*rec);
      ++written;
    }
    w.Save(fs::JoinPath(workDir, OptEntryFileName(CurPart)));
    // The list in memory keeps its empty slots, so this count can be lower than OptList.size()
    // until the next load.
    PartCounts[CurPart - 1] = written;
  }
  if (IsMiscPart(CurPart)) {
    int k = CurPart - 8;
    WriteSectionList(fs::JoinPath(workDir, ParaKindFileName(k)), ParaKindList);
    WriteSectionList(fs::JoinPath(workDir, BalconyKindFileName(k)), BalconyKindList);
  }
  // Written after the entries, because the count of CurPart has only now been renewed. The counts
  // of the other parts go out as they are held in memory.
  TOptSecNumFile counts{};
  std::memcpy(counts.Counts, PartCounts, sizeof(PartCounts));
  fs::WriteBlockFile(fs::JoinPath(workDir, kOptSecNumFile), counts);
  WriteSectionList(fs::JoinPath(workDir, kStepKindFile), StepKindList);
}

// Taken from PartCounts and not from OptList: an entry appended by StoreWorkEntry is counted once
// SaveOptionData has run.
std::int32_t TOptEntryStore::PartEntryCount() const {
  if (CurPart < 1 || CurPart > kOptParts) return 0;
  return PartCounts[CurPart - 1];
}

namespace {

// Puts the work copy of a section into its list at `index`: appended when
// the index is not inside the list, else over the record there.
template <class T>
void StoreSection(std::vector<std::unique_ptr<T>>& list, std::int32_t index, const T& work) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
    list.push_back(std::make_unique<T>(work));
  } else {
    list[static_cast<std::size_t>(index)] = std::make_unique<T>(work);
  }
}

// With an index outside the list or an empty slot, both work and cur stay untouched, so the two
// keep belonging together.
template <class T>
void FetchSection(const std::vector<std::unique_ptr<T>>& list, std::int32_t index, T& work, std::int32_t& cur) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size() || !list[static_cast<std::size_t>(index)]) return;
  work = *list[static_cast<std::size_t>(index)];
  cur = index;
}

}  // namespace

// The link index is set before CurOpt is copied, so the stored entry points at the section just
// stored. For a new section the current section index must equal the list size, since an append
// lands there: with 3 sections, index 3.
void TOptEntryStore::StoreWorkEntry() {
  switch (CurOpt.LinkKind) {
    case kOptStairLink:
      CurOpt.LinkIndex = CurStepKind;
      StoreSection(StepKindList, CurStepKind, StepKindWork);
      break;
    case kOptParapetLink:
      CurOpt.LinkIndex = CurParaKind;
      StoreSection(ParaKindList, CurParaKind, ParaKindWork);
      break;
    case kOptBalconyLink:
      CurOpt.LinkIndex = CurBalconyKind;
      StoreSection(BalconyKindList, CurBalconyKind, BalconyKindWork);
      break;
    default:
      break;
  }
  // CurEntry is not moved by an append. With 3 entries and CurEntry 3 the first store appends, and
  // a second one overwrites that same record.
  if (CurEntry < 0 || static_cast<std::size_t>(CurEntry) >= OptList.size()) {
    OptList.push_back(std::make_unique<TOptRec>(CurOpt));
  } else {
    OptList[static_cast<std::size_t>(CurEntry)] = std::make_unique<TOptRec>(CurOpt);
  }
}

// A new entry or a released record leaves the work copies as they are. Otherwise the copy is by
// value, so edits reach the list only through StoreWorkEntry.
void TOptEntryStore::LoadWorkEntry() {
  if (CurEntry < 0 || static_cast<std::size_t>(CurEntry) >= OptList.size()) return;
  const TOptRec* r = OptList[static_cast<std::size_t>(CurEntry)].get();
  if (!r) return;
  switch (r->LinkKind) {
    case kOptStairLink:
      FetchSection(StepKindList, r->LinkIndex, StepKindWork, CurStepKind);
      break;
    case kOptParapetLink:
      FetchSection(ParaKindList, r->LinkIndex, ParaKindWork, CurParaKind);
      break;
    case kOptBalconyLink:
      FetchSection(BalconyKindList, r->LinkIndex, BalconyKindWork, CurBalconyKind);
      break;
    default:
      break;
  }
  CurOpt = *r;
}

void TOptEntryStore::ClearWorkEntry() {
  // Only the work copy of the section is reset; the record in its list stays. An entry without a
  // link, or one being initialised silently, leaves the section work alone.
  if (CurOpt.LinkIndex < kOptLinkNoneFrom && !SilentInit) {
    switch (CurOpt.LinkKind) {
      case kOptStairLink:
        StepKindWork = TStepKindRec{};
        break;
      case kOptParapetLink:
        ParaKindWork = TParaKindRec{};
        break;
      case kOptBalconyLink:
        BalconyKindWork = TBalconyKindRec{};
        break;
      default:
        break;
    }
  }
  // Only the grids are cleared; name, floors, factors and link are left to NewEntryDefaults.
  std::memset(CurOpt.ConcreteRows, 0, sizeof(CurOpt.ConcreteRows));
  std::memset(CurOpt.FormworkRows, 0, sizeof(CurOpt.FormworkRows));
  std::memset(CurOpt.RebarRows, 0, sizeof(CurOpt.RebarRows));
  std::memset(CurOpt.EarthBlocks, 0, sizeof(CurOpt.EarthBlocks));
  std::memset(CurOpt.WeldRows, 0, sizeof(CurOpt.WeldRows));
  for (int slot = 1; slot <= kOptEarthSlots; ++slot) {
    CurOpt.SlotItems[slot - 1] = slot;
    CurOpt.SlotSlitTypes[slot - 1].clear();
  }
}

void TOptEntryStore::FreeEntryRecord(std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= OptList.size()) return;
  // The slot stays in the list, so the indexes of later entries do not shift before the next save
  // and load.
  OptList[static_cast<std::size_t>(index)].reset();
}

void TOptEntryStore::NewEntryDefaults() {
  CurOpt.LinkKind = kOptNoLink;
  CurOpt.LinkIndex = kNoIndex;
  CurOpt.Name.clear();
  CurOpt.Multiplier = 1;
  CurOpt.Memo.clear();

  const TOptRec* before = nullptr;
  // A new entry at CurEntry 3 looks at record 2 for its defaults.
  if (CurEntry > 0 && static_cast<std::size_t>(CurEntry - 1) < OptList.size()) {
    before = OptList[static_cast<std::size_t>(CurEntry - 1)].get();
  }
  // Without a usable entry before it, only the floors get a start value: 1 for parts 1, 2 and 4,
  // else 2. The return leaves A, B, C and the factors as the work copy held them.
  if (CurEntry == 0 || before == nullptr) {
    std::int32_t floor = (CurPart == 1 || CurPart == 2 || CurPart == 4) ? 1 : 2;
    CurOpt.FloorFrom = floor;
    CurOpt.FloorTo = floor;
    return;
  }
  CurOpt.FloorFrom = before->FloorFrom;
  CurOpt.FloorTo = before->FloorTo;
  CurOpt.A = 0;
  CurOpt.B = 0;
  CurOpt.C = 0;
  CurOpt.AnchorFactor = before->AnchorFactor;
  CurOpt.LapFactor = before->LapFactor;
  CurOpt.ExtraFactor = before->ExtraFactor;
  CurOpt.WeldThreshold = before->WeldThreshold;
}

void TOptEntryStore::PrepareEntryHead() {
  CurOpt.A = ThreeDecimals(CurOpt.A);
  CurOpt.B = ThreeDecimals(CurOpt.B);
  CurOpt.C = ThreeDecimals(CurOpt.C);
}

void TOptEntryStore::PrepareEntryGrids() {
  for (TOptFormworkRow& row : CurOpt.FormworkRows) {
    if (row.Kind == 0) row.Kind = 1;
  }
  for (int slot = 1; slot <= kOptEarthSlots; ++slot) {
    if (CurOpt.SlotItems[slot - 1] == 0) CurOpt.SlotItems[slot - 1] = slot;
  }
}

std::string TOptEntryStore::ConcreteKindText(const TOptConcreteRow& row) {
  return row.Kind == 0 ? std::string("*") : std::to_string(row.Kind);
}

std::string TOptEntryStore::FormworkKindText(TOptFormworkRow& row) {
  // Changes the row as well as the text, so the stored kind agrees with what the cell shows.
  if (row.Kind == 0) row.Kind = 1;
  return std::to_string(row.Kind);
}

std::string TOptEntryStore::BarText(std::int32_t bar) { return BarNameOf(bar, 0); }

}  // namespace vorn
