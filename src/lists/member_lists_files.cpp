// Saving and loading the member-list files of one page kind.

#include <algorithm>
#include <optional>

#include "app/sentinels.h"
#include "lists/member_lists.h"
#include "platform/fs/file_set.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace fs = platform::fs;

namespace {

using TFloorCounts = std::array<std::int32_t, kMaxListFloors + 1>;

// ---- normalisation before writing ----

void Norm(TFootingLstRec& r) {
  // The rows are gathered by address, so NormBarRow changes the record itself. A bar row added to
  // a record type has to be added to its Norm as well, or it goes into the file without being
  // normalised.
  for (TLstBarRow* row : {&r.BaseBarX, &r.BaseBarY, &r.SkirtBarX, &r.SkirtBarY, &r.DiamondBar, &r.HoopBar})
    NormBarRow(*row);
}

void Norm(TColumnLstRec& r) {
  for (TLstBarRow* row : {&r.MainBarA, &r.MainBarB, &r.FootBar, &r.HeadBar, &r.CHoopOuterBar,
                          &r.GHoopOuterBar, &r.DiamondBar, &r.TieBarX, &r.TieBarY, &r.PedestalHoopBar})
    NormBarRow(*row);
}

void Norm(TBColumnLstRec& r) {
  for (TLstBarRow* row : {&r.MainBarA, &r.MainBarB, &r.GHoopOuterBar, &r.DiamondBar, &r.TieBarX, &r.TieBarY})
    NormBarRow(*row);
}

// Columns and pedestals both keep their additional main bars in this record, so this overload
// serves the add lists of both.
void Norm(TColumnAddLstRec& r) {
  NormBarRow(r.MainBarC);
  NormBarRow(r.MainBarD);
}

void Norm(TGirderLstRec& r) {
  for (TLstBarRow* row : {&r.TopBarA, &r.TopBarB, &r.TopBarC, &r.BottomBarA, &r.BottomBarB, &r.BottomBarC,
                          &r.WebBar, &r.TieBarA, &r.TieBarB, &r.TieBarC, &r.StpBarA, &r.StpBarB, &r.StpBarC,
                          &r.SubStpBarA, &r.SubStpBarB, &r.SubStpBarC})
    NormBarRow(*row);
}

void Norm(TSlabLstRec& r) {
  for (TLstBarRow* row : {&r.ShortTop1, &r.ShortTop2, &r.ShortTop3, &r.ShortBottom1, &r.ShortBottom2,
                          &r.ShortBottom3, &r.LongTop1, &r.LongTop2, &r.LongTop3, &r.LongBottom1,
                          &r.LongBottom2, &r.LongBottom3, &r.ShortShoulder, &r.LongShoulder})
    NormBarRow(*row);
}

// The companion lists of the RPlate and slab pages share this record type. Both saves come through
// here.
void Norm(TVoidSlabLstRec& r) {
  for (TLstBarRow* row : {&r.ShortTop4, &r.ShortBottom4, &r.LongTop4, &r.LongBottom4, &r.ShortTie1,
                          &r.ShortTie2, &r.ShortTie3, &r.ShortTie4, &r.LongTie1, &r.LongTie2, &r.LongTie3,
                          &r.LongTie4})
    NormBarRow(*row);
}

void Norm(TWallLstRec& r) {
  for (TLstBarRow* row : {&r.VertOuter, &r.VertInner, &r.HorzOuter, &r.HorzInner, &r.TieBar, &r.VertTaper,
                          &r.HorzTaper, &r.OpenVert, &r.OpenHorz, &r.OpenDiag})
    NormBarRow(*row);
}

// Each band carries two bar blocks, and both are normalised whether or not the band is in use.
void Norm(TVoidLstRec& r) {
  for (TVoidBand& band : r.Groups) {
    NormVoidBarBlock(band.BarLines[0]);
    NormVoidBarBlock(band.BarLines[1]);
  }
}

template <class T>
void NormAll(std::vector<T>& list) {
  // Overload resolution picks the Norm for the record type. Hoop and strip-footing records have
  // none, so the saves write those lists as they stand.
  for (T& r : list) Norm(r);
}

// ---- limits ----

[[noreturn]] void RefuseCountTable(const std::string& path) {
  // The path travels in the exception as well as in the message, because LoadMemberLists keeps it
  // to name the same file again when a later save of that page is refused.
  throw fs::RecordFileError(path, "ファイル「" + fs::ExtractFileName(path) + "」の件数が正しくありません（壊れています）。");
}

// A list longer than any reader accepts is not written.
void RequireCapacity(std::size_t entries, const std::string& path) {
  // Exactly kMaxListEntries entries still pass, which is the same bound LoadMemberLists sets on
  // the count table. Whatever is written here can therefore be read back.
  if (entries <= static_cast<std::size_t>(kMaxListEntries)) return;
  throw fs::RecordFileError(path, "ファイル「" + fs::ExtractFileName(path) + "」に書く件数 " +
                                      std::to_string(entries) + " が上限 " + std::to_string(kMaxListEntries) +
                                      " を超えているため、保存しません。");
}

// Refuses an existing file that holds fewer than `records` records of T.
template <class T>
void RequireRecords(const std::string& path, std::int64_t records) {
  // Division drops an incomplete record at the end: with 100-byte records and 3 required, 299
  // bytes give 2 and are refused, while 300 pass. A longer file is accepted, and so is a negative
  // size.
  const std::int64_t size = fs::FileSize(path);
  if (size < 0 || size / static_cast<std::int64_t>(sizeof(T)) >= records) return;
  throw fs::RecordFileError(path, "ファイル「" + fs::ExtractFileName(path) + "」が短すぎます（壊れています）。");
}

// ---- bytes of a file ----

template <class T>
std::string BytesOf(const std::string& path, const std::vector<T>& list) {
  // The capacity check comes before any bytes are built, so an oversized list stops the save
  // before it reaches its Commit.
  RequireCapacity(list.size(), path);
  fs::ByteWriter w;
  w.WriteRecords(list);
  return w.bytes();
}

template <class T>
std::string BytesOfFloors(const std::string& path, const TFloorLists<T>& lists, std::int32_t first,
                          std::int32_t last) {
  // The floors follow each other without a separator or a length of their own; only the count
  // table tells where a floor begins. With 3, 0 and 2 entries on floors 2 to 4 the file has five
  // records, and floor 4 starts at the fourth.
  fs::ByteWriter w;
  for (std::int32_t f = first; f <= last; ++f) {
    RequireCapacity(lists[f].size(), path);
    w.WriteRecords(lists[f]);
  }
  return w.bytes();
}

// Pads with zero records or drops records so that the list has n entries.
template <class T>
void ResizeZero(std::vector<T>& list, std::int32_t n) {
  // Without the max, a negative n would turn into an enormous size in the cast. It gives an empty
  // list instead.
  list.resize(static_cast<std::size_t>(std::max(n, 0)), T{});
}

// An empty optional means that the file is not there. Callers turn that into empty lists or, for a
// companion file, into blank entries beside the main list.
std::optional<fs::ByteReader> OpenIfExists(const std::string& path) {
  if (!fs::FileExists(path)) return std::nullopt;
  return fs::ByteReader::FromFile(path);
}

// Records of floors first..last, as many per floor as the counts say. Extra
// bytes behind them are left alone: a project whose floor count went down
// still carries the records of the floors above.
template <class T>
TFloorLists<T> ReadFloors(fs::ByteReader& r, const TFloorCounts& counts, std::int32_t first, std::int32_t last) {
  TFloorLists<T> out;
  // One reader runs through all floors, so a floor's records are found only if every floor before
  // it was read with the count it was written with. Floors outside first..last stay empty. The
  // counts must not be negative, which LoadMemberLists has checked by then.
  for (std::int32_t f = first; f <= last; ++f) out[f] = r.ReadRecords<T>(static_cast<std::size_t>(counts[f]));
  return out;
}

// As ReadFloors, but floors above lastStrict may run short: those records are
// zero-filled. The pedestal files of such floors were written by earlier
// versions with their own counts; the records carry no meaning there.
template <class T>
TFloorLists<T> ReadPedestalFloors(fs::ByteReader& r, const TFloorCounts& counts, std::int32_t last,
                                  std::int32_t lastStrict) {
  TFloorLists<T> out;
  for (std::int32_t f = 2; f <= last; ++f) {
    std::size_t n = static_cast<std::size_t>(counts[f]);
    if (f > lastStrict) {
      // Only whole records are taken. If a floor should have 5 and the rest of the file holds two
      // and a half, 2 are read and 3 zero records added; the next floor then finds no whole record
      // left and is all zeros.
      std::size_t available = std::min(n, r.Remaining() / sizeof(T));
      out[f] = r.ReadRecords<T>(available);
      out[f].resize(n, T{});
    } else {
      out[f] = r.ReadRecords<T>(n);
    }
  }
  return out;
}

// Zero-filled companions, one for each entry of the main lists read.
template <class T, class Main>
TFloorLists<T> ZeroFloors(const TFloorLists<Main>& main, std::int32_t first, std::int32_t last) {
  TFloorLists<T> out;
  for (std::int32_t f = first; f <= last; ++f) out[f].assign(main[f].size(), T{});
  return out;
}

// Records of floors 2..last together.
std::int64_t SumOfFloors(const TFloorCounts& counts, std::int32_t last) {
  // Summed in 64 bits, since many floors of large counts are added up. If last is below 2 the sum
  // is 0, and RequireRecords then accepts a file of any length.
  std::int64_t sum = 0;
  for (std::int32_t f = 2; f <= last; ++f) sum += counts[f];
  return sum;
}

// The files that carry this generation's name exist only beside its count
// table: without the table their counts are lost, not zero.
constexpr const char* kCountedListFiles[] = {
    kFootingLstFile, kColumnLstFile,     kHoopLstFile,    kGirderLstFile, kRPlateLstFile, kRPlateVoidLstFile,
    kSlabLstFile,    kSlabVoidLstFile,   kWallLstFile,    kBColumnLstFile, kBHoopLstFile,  kVoidLstFile};

// Here the path is that of the absent file, which may be the count table itself and not the list
// file that led to the check.
[[noreturn]] void RefuseMissing(const std::string& path) {
  throw fs::RecordFileError(path, "ファイル「" + fs::ExtractFileName(path) + "」がありません（壊れています）。");
}

// The main file of each kind whose absence would read as an empty list, and
// the entries its count table gives it.
const char* MainFileOf(std::int32_t kind) {
  // A null result makes LoadMemberLists skip the check for an absent main file.
  switch (kind) {
    case kListFooting: return kFootingLstFile;
    case kListColumn: return kColumnLstFile;
    case kListGirder: return kGirderLstFile;
    case kListRPlate: return kRPlateLstFile;
    case kListSlab: return kSlabLstFile;
    case kListWall: return kWallLstFile;
    case kListVoid: return kVoidLstFile;
    default: return nullptr;  // pedestals: projects before them have none
  }
}

// Columns are summed from floor 2, but girders from floor 1 and from their own part of the table
// behind kCountGirderBase. Floors above `last` are left out, so counts left over from a taller
// project do not demand a file by themselves.
std::int64_t CountedEntries(std::int32_t kind, const TSecNumLstFile& counts, std::int32_t last) {
  std::int64_t n = 0;
  switch (kind) {
    case kListFooting: return counts.Counts[kCountFooting];
    case kListColumn:
      for (std::int32_t f = 2; f <= last; ++f) n += counts.Counts[f];
      return n;
    case kListGirder:
      for (std::int32_t f = 1; f <= last; ++f) n += counts.Counts[kCountGirderBase + f];
      return n;
    case kListRPlate: return counts.Counts[kCountRPlate];
    case kListSlab: return counts.Counts[kCountSlab];
    case kListWall: return counts.Counts[kCountWall];
    case kListVoid: return counts.Counts[kCountVoid];
    default: return 0;
  }
}

// Zero is not the mark for "none" in this record, so the name is set to the sentinel. Girders read
// without a companion file get this record.
TNunoLstRec NoStripFooting() {
  TNunoLstRec n{};
  n.StripFootingName = kNoStripFooting;
  return n;
}

}  // namespace

std::string TMemberLists::PathOf(const char* fileName) const { return fs::JoinPath(WorkDir, fileName); }

// A floor count of 0 or less is taken as one floor, and a larger one than the tables have room for
// is cut to kMaxListFloors. Loops up to this value therefore stay inside the per-floor arrays.
std::int32_t TMemberLists::LastFloor() const { return std::clamp(FloorCount, 1, kMaxListFloors); }

// With one basement and five floors this is 3, so pedestals stand on floors 2 and 3. In a
// one-floor project it is 1, and the loops that start at floor 2 do nothing. LastFloor is at least
// 1, which keeps the clamp's bounds in order.
std::int32_t TMemberLists::LastPedestalFloor() const {
  return std::clamp(BasementCount + 2, 1, LastFloor());
}

// Main lists and their companions are emptied together, because entry i of one belongs to entry i
// of the other. The lambda is generic since the lists differ in record type.
void TMemberLists::ClearKindLists(std::int32_t kind) {
  auto clearFloors = [](auto& lists) {
    for (auto& l : lists) l.clear();
  };
  switch (kind) {
    case kListFooting: FootingList.clear(); break;
    case kListColumn:
      clearFloors(ColumnLists);
      clearFloors(ColumnHoopLists);
      clearFloors(ColumnAddLists);
      break;
    case kListGirder:
      clearFloors(GirderLists);
      clearFloors(NunoLists);
      break;
    case kListRPlate:
      RPlateList.clear();
      RPlateVoidList.clear();
      break;
    case kListSlab:
      SlabList.clear();
      SlabVoidList.clear();
      break;
    case kListWall: WallList.clear(); break;
    case kListPedestal:
      clearFloors(PedestalLists);
      clearFloors(PedestalHoopLists);
      clearFloors(PedestalAddLists);
      break;
    case kListVoid: VoidList.clear(); break;
    default: break;
  }
}

// The pedestal files hold, per floor, as many records as the count table
// gives the columns of that floor; pedestal lists of floors the rebuild does
// not touch are padded or cut to that number before they are written.
void TMemberLists::AlignPedestalLists(const TSecNumLstFile& counts) {
  // The loop runs to LastFloor and not only to LastPedestalFloor, as the pedestal files have a
  // section for every floor from 2 up.
  for (std::int32_t f = 2; f <= LastFloor(); ++f) {
    std::int32_t n = counts.Counts[f];
    // Checked before resizing: ResizeZero would take a negative count as zero and silently drop
    // the pedestals of the floor.
    if (n < 0 || n > kMaxListEntries) RefuseCountTable(PathOf(kSecNumLstFile));
    ResizeZero(PedestalLists[f], n);
    ResizeZero(PedestalHoopLists[f], n);
    ResizeZero(PedestalAddLists[f], n);
  }
}

// The counts come from the caller because the two uses differ: loading passes those of the count
// table, whereas the column save passes PedestalFileCounts, the lengths the files on disk were
// written with. Everything is read into local lists and moved over at the end, so a refusal
// halfway leaves the member lists as they were.
void TMemberLists::ReadPedestalFiles(const TFloorCounts& counts) {
  const std::int32_t last = LastFloor();
  const std::int32_t strict = LastPedestalFloor();
  TFloorLists<TBColumnLstRec> peds;
  TFloorLists<TBHoopLstRec> hoops;
  TFloorLists<TColumnAddLstRec> adds;
  if (auto r = OpenIfExists(PathOf(kBColumnLstFile))) {
    peds = ReadPedestalFloors<TBColumnLstRec>(*r, counts, last, strict);
    if (auto h = OpenIfExists(PathOf(kBHoopLstFile)))
      hoops = ReadPedestalFloors<TBHoopLstRec>(*h, counts, last, strict);
    else
      hoops = ZeroFloors<TBHoopLstRec>(peds, 2, last);
    if (auto a = OpenIfExists(PathOf(kBColumnAddLstFile)))
      adds = ReadPedestalFloors<TColumnAddLstRec>(*a, counts, last, strict);
    else
      adds = ZeroFloors<TColumnAddLstRec>(peds, 2, last);
  }
  PedestalLists = std::move(peds);
  PedestalHoopLists = std::move(hoops);
  PedestalAddLists = std::move(adds);
}

void TMemberLists::LoadMemberLists(std::int32_t kind) {
  // The kind also indexes loadRefused_ and refusedFile_ below, so values outside the known pages
  // are dropped first.
  if (kind < 1 || kind > kListVoid) return;
  const std::int32_t last = LastFloor();
  std::string current;  // file being read, for the refusal
  try {
    current = PathOf(kCBequalFile);
    // Without the file pedestals count as not linked. The flag is read for each kind, since the
    // column save needs it for the rebuild and writes it back along with the pedestal files.
    std::uint8_t linked = 0;
    if (fs::FileExists(current)) linked = fs::ReadBlockFile<TCBequalFile>(current).PedestalLinked;

    current = PathOf(kSecNumLstFile);
    TSecNumLstFile counts{};
    if (fs::FileExists(current)) {
      counts = fs::ReadBlockFile<TSecNumLstFile>(current);
      // The whole table is checked, not just the entries of this kind, because a save copies the
      // other kinds' counts back into the file.
      for (std::int32_t c : counts.Counts) {
        if (c < 0 || c > kMaxListEntries) RefuseCountTable(current);
      }
    }
    // What no save leaves behind: list files without their count table, or
    // a count table that gives entries to a list file that is not there.
    // Reading either as empty lists would let the next save make it so.
    if (!fs::FileExists(current)) {
      // All counted files are looked at whatever the kind: saving a single page writes a full
      // table, and zeros in it would cut off the lists of the other pages too.
      for (const char* name : kCountedListFiles) {
        if (fs::FileExists(PathOf(name))) RefuseMissing(current);
      }
    }
    if (const char* main = MainFileOf(kind)) {
      current = PathOf(main);
      // A file that is absent while its count is zero is simply an empty list, as in a new
      // project.
      if (CountedEntries(kind, counts, last) > 0 && !fs::FileExists(current)) RefuseMissing(current);
    }
    // Both are set once the table has passed its checks and before the lists are read. If a list
    // is refused further down, saves of other kinds still start from this table.
    PedestalLinked = linked;
    ListCounts = counts;
    TFloorCounts floorCounts{};
    for (std::int32_t f = 1; f <= kMaxListFloors; ++f) floorCounts[f] = counts.Counts[f];
    floorCounts[1] = 0;  // columns have no floor 1
    // Girder counts are copied into an array indexed by floor, so that ReadFloors can treat them
    // like the column counts. Unlike columns, girders do have a floor 1.
    TFloorCounts girderCounts{};
    for (std::int32_t f = 1; f <= kMaxListFloors; ++f) girderCounts[f] = counts.Counts[kCountGirderBase + f];

    // Reads a project-wide main file and its companion; without the main
    // file both stay empty, without the companion every entry gets `blank`.
    auto readPair = [&](const char* mainName, const char* compName, std::int32_t n, auto& mainList,
                        auto& compList, const auto& blank) {
      using Main = typename std::decay_t<decltype(mainList)>::value_type;
      using Comp = typename std::decay_t<decltype(compList)>::value_type;
      // One count n serves both files, which keeps entry i of the companion beside entry i of the
      // main list. `current` moves on with each file opened.
      std::vector<Main> m;
      std::vector<Comp> c;
      current = PathOf(mainName);
      if (auto r = OpenIfExists(current)) {
        m = r->template ReadRecords<Main>(static_cast<std::size_t>(n));
        current = PathOf(compName);
        if (auto rc = OpenIfExists(current))
          c = rc->template ReadRecords<Comp>(static_cast<std::size_t>(n));
        else
          c.assign(m.size(), blank);
      }
      mainList = std::move(m);
      compList = std::move(c);
    };

    switch (kind) {
      case kListFooting: {
        current = PathOf(kFootingLstFile);
        std::vector<TFootingLstRec> list;
        // If the file is absent here its count is zero, because a counted but absent file was
        // refused above. The list then ends up empty.
        if (auto r = OpenIfExists(current))
          list = r->ReadRecords<TFootingLstRec>(static_cast<std::size_t>(counts.Counts[kCountFooting]));
        FootingList = std::move(list);
        break;
      }
      case kListColumn: {
        TFloorLists<TColumnLstRec> cols;
        TFloorLists<THoopLstRec> hoops;
        TFloorLists<TColumnAddLstRec> adds;
        current = PathOf(kColumnLstFile);
        // Pedestal files are considered only beside a column file, since their per-floor lengths
        // are those of the columns.
        const bool haveColumns = fs::FileExists(current);
        if (auto r = OpenIfExists(current)) {
          cols = ReadFloors<TColumnLstRec>(*r, floorCounts, 2, last);
          current = PathOf(kHoopLstFile);
          if (auto h = OpenIfExists(current))
            hoops = ReadFloors<THoopLstRec>(*h, floorCounts, 2, last);
          else
            hoops = ZeroFloors<THoopLstRec>(cols, 2, last);
          current = PathOf(kColumnAddLstFile);
          if (auto a = OpenIfExists(current))
            adds = ReadFloors<TColumnAddLstRec>(*a, floorCounts, 2, last);
          else
            adds = ZeroFloors<TColumnAddLstRec>(cols, 2, last);
        }
        // The column save reads the pedestal files back with these counts:
        // files too short for the pedestal floors are refused now, before
        // anything is edited, not at the save.
        const bool havePedestals = haveColumns && fs::FileExists(PathOf(kBColumnLstFile));
        if (havePedestals) {
          // Only floors up to LastPedestalFloor have to be complete. For those above it
          // ReadPedestalFloors fills a short file with zeros, so demanding them would refuse files
          // that can be read.
          const std::int64_t strictRecords = SumOfFloors(floorCounts, LastPedestalFloor());
          RequireRecords<TBColumnLstRec>(PathOf(kBColumnLstFile), strictRecords);
          RequireRecords<TBHoopLstRec>(PathOf(kBHoopLstFile), strictRecords);
          RequireRecords<TColumnAddLstRec>(PathOf(kBColumnAddLstFile), strictRecords);
        }
        ColumnLists = std::move(cols);
        ColumnHoopLists = std::move(hoops);
        ColumnAddLists = std::move(adds);
        // These are the lengths of the pedestal files as they lie on disk. They must not follow
        // edits of the column lists, because the next column save needs them to find the floors in
        // those files. Without pedestal files they are all zero.
        PedestalFileCounts.fill(0);
        if (havePedestals) {
          for (std::int32_t f = 2; f <= last; ++f) PedestalFileCounts[f] = floorCounts[f];
        }
        break;
      }
      case kListGirder: {
        TFloorLists<TGirderLstRec> girders;
        TFloorLists<TNunoLstRec> nunos;
        current = PathOf(kGirderLstFile);
        if (auto r = OpenIfExists(current)) {
          girders = ReadFloors<TGirderLstRec>(*r, girderCounts, 1, last);
          current = PathOf(kNunoLstFile);
          if (auto n = OpenIfExists(current)) {
            nunos = ReadFloors<TNunoLstRec>(*n, girderCounts, 1, last);
          } else {
            // Every girder gets its own entry with the sentinel name, so the strip-footing lists
            // are as long as the girder lists.
            for (std::int32_t f = 1; f <= last; ++f) nunos[f].assign(girders[f].size(), NoStripFooting());
          }
        }
        GirderLists = std::move(girders);
        NunoLists = std::move(nunos);
        break;
      }
      case kListRPlate:
        readPair(kRPlateLstFile, kRPlateVoidLstFile, counts.Counts[kCountRPlate], RPlateList, RPlateVoidList,
                 TVoidSlabLstRec{});
        break;
      case kListSlab:
        readPair(kSlabLstFile, kSlabVoidLstFile, counts.Counts[kCountSlab], SlabList, SlabVoidList,
                 TVoidSlabLstRec{});
        break;
      case kListWall: {
        current = PathOf(kWallLstFile);
        std::vector<TWallLstRec> list;
        if (auto r = OpenIfExists(current))
          list = r->ReadRecords<TWallLstRec>(static_cast<std::size_t>(counts.Counts[kCountWall]));
        WallList = std::move(list);
        break;
      }
      case kListPedestal:
        // Pedestal floors are as long as the column floors: counts the
        // column file cannot hold are no columns' counts.
        RequireRecords<TColumnLstRec>(PathOf(kColumnLstFile), SumOfFloors(floorCounts, last));
        current = PathOf(kBColumnLstFile);
        // All floors are read, also those without pedestals, because the pedestal save writes
        // every floor from 2 to the last back.
        ReadPedestalFiles(floorCounts);
        break;
      case kListVoid: {
        current = PathOf(kVoidLstFile);
        std::vector<TVoidLstRec> list;
        if (auto r = OpenIfExists(current))
          list = r->ReadRecords<TVoidLstRec>(static_cast<std::size_t>(counts.Counts[kCountVoid]));
        VoidList = std::move(list);
        break;
      }
    }
  } catch (const fs::RecordFileError& e) {
    // Nothing half-read stays behind. The flag makes SaveMemberLists refuse this kind until a load
    // of it succeeds; otherwise the emptied lists would be written over the file that could not be
    // read.
    ClearKindLists(kind);
    loadRefused_[kind] = true;
    refusedFile_[kind] = e.path();
    throw;
  }
  loadRefused_[kind] = false;
  refusedFile_[kind].clear();
}

void TMemberLists::SaveMemberLists(std::int32_t kind) {
  if (kind < 1 || kind > kListVoid) return;
  if (loadRefused_[kind]) {
    const std::string& path = refusedFile_[kind];
    throw fs::RecordFileError(path, "ファイル「" + fs::ExtractFileName(path) +
                                        "」が読み込めなかったため、このリストは保存しません。");
  }
  const std::int32_t last = LastFloor();
  // The save starts from the table as loaded and changes the counts of its own kind, so the other
  // pages keep theirs. ListCounts itself is replaced only after Commit.
  TSecNumLstFile counts = ListCounts;
  // The list files and the count table go into one set that is committed at the end. An error in
  // normalising, reading pedestals or checking capacity therefore comes before Commit.
  fs::FileSet files;
  bool pedestalsWritten = false;
  auto addList = [&](const char* name, const auto& list) {
    const std::string path = PathOf(name);
    files.Write(path, BytesOf(path, list));
  };
  auto addFloors = [&](const char* name, const auto& lists, std::int32_t first) {
    const std::string path = PathOf(name);
    files.Write(path, BytesOfFloors(path, lists, first, last));
  };

  auto addPedestalFiles = [&]() {
    for (std::int32_t f = 2; f <= last; ++f) {
      NormAll(PedestalLists[f]);
      if (kind == kListColumn) NormAll(PedestalAddLists[f]);
    }
    addFloors(kBColumnLstFile, PedestalLists, 2);
    addFloors(kBHoopLstFile, PedestalHoopLists, 2);
    addFloors(kBColumnAddLstFile, PedestalAddLists, 2);
    // The link flag is written together with the pedestal files, whichever of the two pages is
    // being saved.
    fs::ByteWriter w;
    w.Write(TCBequalFile{PedestalLinked});
    files.Write(PathOf(kCBequalFile), w.bytes());
    // Remembered for the end of the save: PedestalFileCounts may change only once the new files
    // are committed.
    pedestalsWritten = true;
  };

  switch (kind) {
    case kListFooting:
      NormAll(FootingList);
      addList(kFootingLstFile, FootingList);
      counts.Counts[kCountFooting] = static_cast<std::int32_t>(FootingList.size());
      break;
    case kListColumn: {
      // Normalising has to come before addFloors, which turns the lists into bytes at once. The
      // count is taken from the main list alone; the hoop and additional lists have none of their
      // own and must have as many entries per floor.
      for (std::int32_t f = 2; f <= last; ++f) {
        NormAll(ColumnLists[f]);
        NormAll(ColumnAddLists[f]);
        counts.Counts[f] = static_cast<std::int32_t>(ColumnLists[f].size());
      }
      addFloors(kColumnLstFile, ColumnLists, 2);
      addFloors(kHoopLstFile, ColumnHoopLists, 2);
      addFloors(kColumnAddLstFile, ColumnAddLists, 2);
      // The pedestals follow the new column lists.
      ReadPedestalFiles(PedestalFileCounts);
      // The flag tells SyncBColumnLists to work on the lists in memory. Otherwise it would load
      // both pages from disk and lose the edits being saved. It is cleared afterwards so that
      // later calls load again.
      ListsCurrent = 1;
      SyncBColumnLists();
      ListsCurrent = 0;
      // The rebuild covers the pedestal floors only. The floors above them still have their old
      // lengths and are brought to the new column counts here, before the files are built.
      AlignPedestalLists(counts);
      addPedestalFiles();
      break;
    }
    case kListGirder:
      for (std::int32_t f = 1; f <= last; ++f) {
        NormAll(GirderLists[f]);
        counts.Counts[kCountGirderBase + f] = static_cast<std::int32_t>(GirderLists[f].size());
      }
      addFloors(kGirderLstFile, GirderLists, 1);
      addFloors(kNunoLstFile, NunoLists, 1);
      break;
    case kListRPlate:
      NormAll(RPlateList);
      NormAll(RPlateVoidList);
      addList(kRPlateLstFile, RPlateList);
      addList(kRPlateVoidLstFile, RPlateVoidList);
      counts.Counts[kCountRPlate] = static_cast<std::int32_t>(RPlateList.size());
      break;
    case kListSlab:
      NormAll(SlabList);
      NormAll(SlabVoidList);
      addList(kSlabLstFile, SlabList);
      addList(kSlabVoidLstFile, SlabVoidList);
      counts.Counts[kCountSlab] = static_cast<std::int32_t>(SlabList.size());
      break;
    case kListWall:
      NormAll(WallList);
      addList(kWallLstFile, WallList);
      counts.Counts[kCountWall] = static_cast<std::int32_t>(WallList.size());
      break;
    case kListPedestal:
      // Pedestals have no counts in the table. Their lists are fitted to the column counts of the
      // loaded table, and `counts` itself stays as it is.
      AlignPedestalLists(counts);
      addPedestalFiles();
      break;
    case kListVoid:
      NormAll(VoidList);
      addList(kVoidLstFile, VoidList);
      counts.Counts[kCountVoid] = static_cast<std::int32_t>(VoidList.size());
      break;
  }

  counts.Counts[1] = 0;
  counts.Counts[kCountOpenings] = 0;
  // Floors above the project's last are set to zero for columns and girders on each save, whatever
  // the kind. After going from 5 floors to 3, a save leaves floors 4 and 5 without entries, and
  // they read as empty should the project grow again.
  for (std::int32_t f = last + 1; f <= kMaxListFloors; ++f) {
    counts.Counts[f] = 0;
    counts.Counts[kCountGirderBase + f] = 0;
  }
  {
    fs::ByteWriter w;
    w.Write(counts);
    files.Write(PathOf(kSecNumLstFile), w.bytes());
  }
  files.Commit();
  // Memory follows the disk: if Commit throws, ListCounts and PedestalFileCounts still describe
  // the files as they were loaded.
  ListCounts = counts;
  if (pedestalsWritten) {
    PedestalFileCounts.fill(0);
    for (std::int32_t f = 2; f <= last; ++f) PedestalFileCounts[f] = counts.Counts[f];
  }
}

}  // namespace vorn
