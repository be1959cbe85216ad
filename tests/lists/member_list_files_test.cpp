#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <map>

#include "lists/member_lists.h"
#include "lists/list_test_support.h"
#include "platform/fs/fault_points.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"
#include "support/fault_child.h"
#include "support/temp_folder.h"

namespace fs = vorn::platform::fs;
using namespace vorn;
using vorn::test::BarRow;
using vorn::test::Named;
using vorn::test::Noise;
using vorn::test::Nuno;
using vorn::test::ReadBytes;
using vorn::test::TempFolder;
using vorn::test::WriteBytes;

namespace {

const char* const kAllListFiles[] = {
    kFootingLstFile, kColumnLstFile, kHoopLstFile,       kColumnAddLstFile, kGirderLstFile, kNunoLstFile,
    kRPlateLstFile,  kRPlateVoidLstFile, kSlabLstFile,   kSlabVoidLstFile,  kWallLstFile,   kBColumnLstFile,
    kBHoopLstFile,   kBColumnAddLstFile, kVoidLstFile,   kSecNumLstFile,    kCBequalFile};

TSecNumLstFile ReadCounts(const TempFolder& dir) {
  return fs::ReadBlockFile<TSecNumLstFile>(dir / kSecNumLstFile);
}

TMemberLists Project(const TempFolder& dir, int floorCount = 5, int basementCount = 1) {
  TMemberLists m;
  m.WorkDir = dir.path();
  m.FloorCount = floorCount;
  m.BasementCount = basementCount;
  return m;
}

template <class T>
T NoiseBytes(unsigned seed) {
  T r;
  std::mt19937 gen(seed);
  auto* bytes = reinterpret_cast<unsigned char*>(&r);
  for (std::size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<unsigned char>(gen());
  return r;
}

template <class T>
bool SameBytes(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

TEST(MemberListFiles, EmptyProjectLoadsEmptyAndSavesEmptyFootingFileAndZeroCounts) {
  TempFolder dir;
  TMemberLists m = Project(dir);
  for (int kind = kListFooting; kind <= kListVoid; ++kind) m.LoadMemberLists(kind);
  EXPECT_TRUE(m.FootingList.empty());
  EXPECT_TRUE(m.ColumnLists[2].empty());
  EXPECT_TRUE(m.GirderLists[1].empty());

  m.SaveMemberLists(kListFooting);
  EXPECT_EQ(fs::FileSize(dir / kFootingLstFile), 0);
  EXPECT_EQ(ReadBytes(dir / kSecNumLstFile), std::string(824, '\0'));
}

TEST(MemberListFiles, FullSetRoundTripsByteForByte) {
  TempFolder dir;
  TMemberLists a = Project(dir, 4, 1);
  a.FootingList = {Noise<TFootingLstRec>("F1", 1), Noise<TFootingLstRec>("F2", 2)};
  a.ColumnLists[2] = {Noise<TColumnLstRec>("C1", 3), Noise<TColumnLstRec>("C2", 4)};
  a.ColumnHoopLists[2] = {NoiseBytes<THoopLstRec>(5), NoiseBytes<THoopLstRec>(6)};
  a.ColumnAddLists[2] = {NoiseBytes<TColumnAddLstRec>(7), NoiseBytes<TColumnAddLstRec>(8)};
  a.ColumnLists[4] = {Noise<TColumnLstRec>("C3", 9)};
  a.ColumnHoopLists[4] = {NoiseBytes<THoopLstRec>(10)};
  a.ColumnAddLists[4] = {NoiseBytes<TColumnAddLstRec>(11)};
  a.GirderLists[1] = {Noise<TGirderLstRec>("FG1", 12)};
  a.NunoLists[1] = {NoiseBytes<TNunoLstRec>(13)};
  a.GirderLists[3] = {Noise<TGirderLstRec>("G1", 14), Noise<TGirderLstRec>("G2", 15)};
  a.NunoLists[3] = {NoiseBytes<TNunoLstRec>(16), NoiseBytes<TNunoLstRec>(17)};
  a.RPlateList = {Noise<TSlabLstRec>("FS1", 18)};
  a.RPlateVoidList = {NoiseBytes<TVoidSlabLstRec>(19)};
  a.SlabList = {Noise<TSlabLstRec>("S1", 20), Noise<TSlabLstRec>("VS1", 21)};
  a.SlabVoidList = {NoiseBytes<TVoidSlabLstRec>(22), NoiseBytes<TVoidSlabLstRec>(23)};
  a.WallList = {Noise<TWallLstRec>("W1", 24)};
  a.VoidList = {Noise<TVoidLstRec>("VS1", 25)};
  a.PedestalLinked = 0;
  for (int kind : {kListFooting, kListColumn, kListGirder, kListRPlate, kListSlab, kListWall, kListVoid})
    a.SaveMemberLists(kind);
  // The pedestals the column save made, replaced by data of their own.
  ASSERT_EQ(a.PedestalLists[2].size(), 2u);
  a.PedestalLists[2] = {Noise<TBColumnLstRec>("C1", 26), Noise<TBColumnLstRec>("C2", 27)};
  a.PedestalHoopLists[2] = {NoiseBytes<TBHoopLstRec>(28), NoiseBytes<TBHoopLstRec>(29)};
  a.PedestalAddLists[2] = {NoiseBytes<TColumnAddLstRec>(30), NoiseBytes<TColumnAddLstRec>(31)};
  a.SaveMemberLists(kListPedestal);

  std::map<std::string, std::string> before;
  for (const char* name : kAllListFiles) before[name] = ReadBytes(dir / name);

  TMemberLists b = Project(dir, 4, 1);
  for (int kind = kListFooting; kind <= kListVoid; ++kind) b.LoadMemberLists(kind);
  ASSERT_EQ(b.SlabList.size(), 2u);
  EXPECT_TRUE(SameBytes(b.SlabList[1], a.SlabList[1]));
  EXPECT_TRUE(SameBytes(b.SlabVoidList[1], a.SlabVoidList[1]));
  ASSERT_EQ(b.PedestalLists[2].size(), 2u);
  EXPECT_TRUE(SameBytes(b.PedestalLists[2][0], a.PedestalLists[2][0]));
  ASSERT_EQ(b.ColumnLists[4].size(), 1u);
  EXPECT_TRUE(SameBytes(b.ColumnHoopLists[4][0], a.ColumnHoopLists[4][0]));
  EXPECT_TRUE(SameBytes(b.VoidList[0], a.VoidList[0]));

  for (int kind = kListFooting; kind <= kListVoid; ++kind) b.SaveMemberLists(kind);
  for (const char* name : kAllListFiles) EXPECT_EQ(ReadBytes(dir / name), before[name]) << name;
}

TEST(MemberListFiles, VoidCountIsReadBackAndKeptBySavesOfOtherKinds) {
  TempFolder dir;
  TMemberLists a = Project(dir);
  a.VoidList = {Named<TVoidLstRec>("VS1"), Named<TVoidLstRec>("VS2")};
  a.SaveMemberLists(kListVoid);

  TMemberLists b = Project(dir);
  b.LoadMemberLists(kListVoid);
  EXPECT_EQ(b.VoidList.size(), 2u);
  b.LoadMemberLists(kListFooting);
  b.SaveMemberLists(kListFooting);
  EXPECT_EQ(ReadCounts(dir).Counts[kCountVoid], 2);
}

TEST(MemberListFiles, FloorsAboveFloorCountAreNotWrittenAndTheirCountsAreZeroed) {
  TempFolder dir;
  TMemberLists m = Project(dir, 5, 0);
  m.ListCounts.Counts[6] = 7;
  m.ListCounts.Counts[100] = 3;
  m.ListCounts.Counts[106] = 4;
  m.ListCounts.Counts[200] = 1;
  m.ListCounts.Counts[1] = 9;
  m.ListCounts.Counts[kCountOpenings] = 12;
  for (int f : {2, 5}) {
    m.ColumnLists[f] = {Named<TColumnLstRec>("C1")};
    m.ColumnHoopLists[f].resize(1);
    m.ColumnAddLists[f].resize(1);
  }
  m.ColumnLists[6] = {Named<TColumnLstRec>("C9")};
  m.SaveMemberLists(kListColumn);

  EXPECT_EQ(fs::FileSize(dir / kColumnLstFile), 2 * 2224);
  EXPECT_EQ(fs::FileSize(dir / kHoopLstFile), 2 * 240);
  const TSecNumLstFile counts = ReadCounts(dir);
  EXPECT_EQ(counts.Counts[2], 1);
  EXPECT_EQ(counts.Counts[5], 1);
  for (int e : {1, 6, 100, 106, 200, kCountOpenings}) EXPECT_EQ(counts.Counts[e], 0) << e;
}

TEST(MemberListFiles, StripFootingNames) {
  TempFolder dir;
  TMemberLists a = Project(dir);
  a.GirderLists[1] = {Named<TGirderLstRec>("FG1")};
  a.ListKind = kListGirder;
  a.ClearListEntry();  // a new girder has no strip footing
  a.NunoLists[1] = {a.NunoBuf};
  a.GirderLists[2] = {Named<TGirderLstRec>("G1"), Named<TGirderLstRec>("G2")};
  a.NunoLists[2] = {Nuno("F9"), a.NunoBuf};
  a.SaveMemberLists(kListGirder);
  EXPECT_EQ(ReadBytes(dir / kNunoLstFile).substr(0, 5), std::string("\x04\x82\xC8\x82\xB5", 5));

  TMemberLists b = Project(dir);
  b.LoadMemberLists(kListGirder);
  EXPECT_EQ(b.NunoLists[2][0].StripFootingName, "F9");

  fs::DeleteFile(dir / kNunoLstFile);
  TMemberLists c = Project(dir);
  c.LoadMemberLists(kListGirder);
  ASSERT_EQ(c.NunoLists[2].size(), 2u);
  for (int f : {1, 2})
    for (const TNunoLstRec& n : c.NunoLists[f]) EXPECT_EQ(n.StripFootingName, "なし");
}

TEST(MemberListFiles, ValuesWithoutTheirBarSizeAreWrittenAsZero) {
  TempFolder dir;
  TMemberLists m = Project(dir);
  TFootingLstRec f = Named<TFootingLstRec>("F1");
  f.BaseBarX = BarRow(0, 5, 3, 7);
  f.HoopBar = BarRow(2, 4, 0, 6);
  m.FootingList = {f};
  TVoidLstRec v = Named<TVoidLstRec>("VS1");
  TVoidBarLine& block = v.Groups[1].BarLines[1];
  block.Dias[0] = 13;
  block.Counts[0] = 4;
  block.Counts[1] = 2;
  m.VoidList = {v};
  m.SaveMemberLists(kListFooting);
  m.SaveMemberLists(kListVoid);

  const auto footing = fs::ReadBareFile<TFootingLstRec>(dir / kFootingLstFile, 1)[0];
  EXPECT_EQ(footing.BaseBarX.Value1, 0);
  EXPECT_EQ(footing.BaseBarX.Value2, 7);
  EXPECT_EQ(footing.HoopBar.Value1, 4);
  EXPECT_EQ(footing.HoopBar.Value2, 0);
  EXPECT_EQ(m.FootingList[0].BaseBarX.Value1, 0);  // normalised in memory too
  const auto saved = fs::ReadBareFile<TVoidLstRec>(dir / kVoidLstFile, 1)[0];
  const TVoidBarLine& b = saved.Groups[1].BarLines[1];
  EXPECT_EQ(b.Counts[0], 4);
  EXPECT_EQ(b.Counts[1], 0);
}

TEST(MemberListFiles, MissingCompanionFilesGiveEmptyCompanions) {
  TempFolder dir;
  TMemberLists a = Project(dir, 3, 0);
  a.ColumnLists[2] = {Named<TColumnLstRec>("C1")};
  a.ColumnHoopLists[2] = {NoiseBytes<THoopLstRec>(1)};
  a.ColumnAddLists[2] = {NoiseBytes<TColumnAddLstRec>(2)};
  a.SaveMemberLists(kListColumn);
  fs::DeleteFile(dir / kHoopLstFile);
  fs::DeleteFile(dir / kColumnAddLstFile);

  TMemberLists b = Project(dir, 3, 0);
  b.LoadMemberLists(kListColumn);
  ASSERT_EQ(b.ColumnHoopLists[2].size(), 1u);
  ASSERT_EQ(b.ColumnAddLists[2].size(), 1u);
  EXPECT_TRUE(SameBytes(b.ColumnHoopLists[2][0], THoopLstRec{}));
  EXPECT_TRUE(SameBytes(b.ColumnAddLists[2][0], TColumnAddLstRec{}));
}

// A list file shorter than the count table says is refused, and the project's
// files are not overwritten by the empty lists that remain.
TEST(MemberListFiles, ShortListFileIsRefusedAndKeepsTheProjectFiles) {
  TempFolder dir;
  TMemberLists a = Project(dir);
  a.WallList = {Named<TWallLstRec>("W1"), Named<TWallLstRec>("W2")};
  a.SaveMemberLists(kListWall);
  const std::string whole = ReadBytes(dir / kWallLstFile);
  WriteBytes(dir / kWallLstFile, whole.substr(0, whole.size() - 100));
  const std::string broken = ReadBytes(dir / kWallLstFile);

  TMemberLists b = Project(dir);
  try {
    b.LoadMemberLists(kListWall);
    FAIL() << "a short file was read";
  } catch (const fs::RecordFileError& e) {
    EXPECT_NE(std::string(e.what()).find(kWallLstFile), std::string::npos);
  }
  EXPECT_TRUE(b.WallList.empty());
  b.WallList = {Named<TWallLstRec>("W9")};
  EXPECT_THROW(b.SaveMemberLists(kListWall), fs::RecordFileError);
  EXPECT_EQ(ReadBytes(dir / kWallLstFile), broken);
  EXPECT_EQ(ReadCounts(dir).Counts[kCountWall], 2);

  // Other kinds still load and save.
  b.LoadMemberLists(kListFooting);
  b.SaveMemberLists(kListFooting);
  // Once the file is mended, the kind loads and saves again.
  WriteBytes(dir / kWallLstFile, whole);
  b.LoadMemberLists(kListWall);
  EXPECT_EQ(b.WallList.size(), 2u);
  b.SaveMemberLists(kListWall);
}

// States no save leaves behind: a list file gone while the count table gives
// it entries, or the count table gone while list files exist. Each is refused
// naming the missing file, never read as empty lists, and the kind is not
// saved over the good files.
TEST(MemberListFiles, AMissingListFileOrCountTableIsRefusedNamingIt) {
  struct Case {
    std::int32_t kind;
    const char* file;
    void (*fill)(TMemberLists&);
  };
  const Case cases[] = {
      {kListFooting, kFootingLstFile, [](TMemberLists& m) { m.FootingList = {Named<TFootingLstRec>("F1")}; }},
      {kListColumn, kColumnLstFile,
       [](TMemberLists& m) {
         m.ColumnLists[5] = {Named<TColumnLstRec>("C1")};  // only the top floor has entries
         m.ColumnHoopLists[5].resize(1);
         m.ColumnAddLists[5].resize(1);
       }},
      {kListGirder, kGirderLstFile,
       [](TMemberLists& m) {
         m.GirderLists[1] = {Named<TGirderLstRec>("FG1")};  // only the foundation floor
         m.NunoLists[1] = {Nuno("F1")};
       }},
      {kListRPlate, kRPlateLstFile,
       [](TMemberLists& m) {
         m.RPlateList = {Named<TSlabLstRec>("FS1")};
         m.RPlateVoidList.resize(1);
       }},
      {kListSlab, kSlabLstFile,
       [](TMemberLists& m) {
         m.SlabList = {Named<TSlabLstRec>("S1")};
         m.SlabVoidList.resize(1);
       }},
      {kListWall, kWallLstFile, [](TMemberLists& m) { m.WallList = {Named<TWallLstRec>("W1")}; }},
      {kListVoid, kVoidLstFile, [](TMemberLists& m) { m.VoidList = {Named<TVoidLstRec>("VS1")}; }},
  };
  for (const Case& c : cases) {
    for (const char* gone : {c.file, kSecNumLstFile}) {
      TempFolder dir;
      TMemberLists a = Project(dir);
      c.fill(a);
      a.SaveMemberLists(c.kind);
      ASSERT_TRUE(fs::DeleteFile(dir / gone));
      TMemberLists b = Project(dir);
      try {
        b.LoadMemberLists(c.kind);
        ADD_FAILURE() << gone << " missing was read for kind " << c.kind;
      } catch (const fs::RecordFileError& e) {
        EXPECT_EQ(e.path(), dir / gone);
        EXPECT_EQ(std::string(e.what()), std::string("ファイル「") + gone + "」がありません（壊れています）。");
      }
      // Nothing is written over what is left.
      const auto before = vorn::test::SnapshotFolder(dir.path());
      EXPECT_THROW(b.SaveMemberLists(c.kind), fs::RecordFileError);
      EXPECT_EQ(vorn::test::SnapshotFolder(dir.path()), before);
    }
  }
  // Without any list file a missing count table is a project without lists;
  // a list file without entries may be missing.
  TempFolder dir;
  TMemberLists m = Project(dir);
  m.LoadMemberLists(kListWall);
  m.SaveMemberLists(kListWall);
  ASSERT_TRUE(fs::DeleteFile(dir / kWallLstFile));
  m.LoadMemberLists(kListWall);
  EXPECT_TRUE(m.WallList.empty());
}

TEST(MemberListFiles, NegativeCountIsRefused) {
  TempFolder dir;
  TSecNumLstFile counts{};
  counts.Counts[kCountFooting] = -1;
  WriteBytes(dir / kSecNumLstFile, std::string(reinterpret_cast<const char*>(&counts), sizeof counts));
  WriteBytes(dir / kFootingLstFile, "");
  TMemberLists m = Project(dir);
  EXPECT_THROW(m.LoadMemberLists(kListFooting), fs::RecordFileError);
}

// A write error in the middle of a save leaves every file of the kind and the
// count table as they were.
TEST(MemberListFiles, WriteErrorMidSaveKeepsListFilesInStepWithCounts) {
  TempFolder dir;
  TMemberLists m = Project(dir);
  m.GirderLists[2] = {Named<TGirderLstRec>("G1")};
  m.NunoLists[2] = {Nuno("F1")};
  m.SaveMemberLists(kListGirder);
  const std::string girders = ReadBytes(dir / kGirderLstFile);
  const std::string counts = ReadBytes(dir / kSecNumLstFile);

  // The second new file of the save cannot be written (a full disk).
  m.GirderLists[2].push_back(Named<TGirderLstRec>("G2"));
  m.NunoLists[2].push_back(Nuno("F2"));
  fs::ResetFaultPoints();
  fs::ArmFaultError(2, ENOSPC);
  EXPECT_THROW(m.SaveMemberLists(kListGirder), fs::RecordFileError);
  fs::ResetFaultPoints();
  EXPECT_EQ(ReadBytes(dir / kGirderLstFile), girders);
  EXPECT_EQ(ReadBytes(dir / kSecNumLstFile), counts);
  EXPECT_TRUE(fs::ListFiles(dir.path(), ".vorn-*").empty()) << "no new file of the save is left";
}

// Pedestal files hold, per floor, as many records as the count table gives the
// columns of the floor, so that every reader finds the floors where they are.
TEST(MemberListFiles, PedestalFilesFollowTheColumnCountsOfEveryFloor) {
  TempFolder dir;
  TMemberLists m = Project(dir, 5, 1);  // pedestals on floors 2 and 3
  m.ColumnLists[2] = {Named<TColumnLstRec>("C1"), Named<TColumnLstRec>("C2")};
  m.ColumnLists[4] = {Named<TColumnLstRec>("C3"), Named<TColumnLstRec>("C4"), Named<TColumnLstRec>("C5")};
  for (int f : {2, 4}) {
    m.ColumnHoopLists[f].resize(m.ColumnLists[f].size());
    m.ColumnAddLists[f].resize(m.ColumnLists[f].size());
  }
  m.SaveMemberLists(kListColumn);
  EXPECT_EQ(fs::FileSize(dir / kBColumnLstFile), 5 * 2232);
  EXPECT_EQ(fs::FileSize(dir / kBHoopLstFile), 5 * 80);
  EXPECT_EQ(fs::FileSize(dir / kBColumnAddLstFile), 5 * 56);

  // A second save without a reload, after floor 4 lost two columns.
  m.ColumnLists[4].resize(1);
  m.ColumnHoopLists[4].resize(1);
  m.ColumnAddLists[4].resize(1);
  m.SaveMemberLists(kListColumn);
  EXPECT_EQ(fs::FileSize(dir / kBColumnLstFile), 3 * 2232);

  TMemberLists r = Project(dir, 5, 1);
  r.LoadMemberLists(kListPedestal);
  ASSERT_EQ(r.PedestalLists[2].size(), 2u);
  EXPECT_EQ(r.PedestalLists[2][1].Name, "C2");
  EXPECT_EQ(r.PedestalLists[4].size(), 1u);
}

// Files written by earlier versions may hold other numbers of pedestal records
// on floors that carry no pedestals; those floors read as empty records.
TEST(MemberListFiles, PedestalRecordsMissingAboveThePedestalFloorsReadAsEmpty) {
  TempFolder dir;
  TSecNumLstFile counts{};
  counts.Counts[2] = 1;
  counts.Counts[4] = 2;
  WriteBytes(dir / kSecNumLstFile, std::string(reinterpret_cast<const char*>(&counts), sizeof counts));
  const TBColumnLstRec ped = Noise<TBColumnLstRec>("C1", 3);
  WriteBytes(dir / kBColumnLstFile, std::string(reinterpret_cast<const char*>(&ped), sizeof ped));

  TMemberLists m = Project(dir, 5, 1);
  m.LoadMemberLists(kListPedestal);
  ASSERT_EQ(m.PedestalLists[2].size(), 1u);
  EXPECT_TRUE(SameBytes(m.PedestalLists[2][0], ped));
  ASSERT_EQ(m.PedestalLists[4].size(), 2u);
  EXPECT_TRUE(SameBytes(m.PedestalLists[4][1], TBColumnLstRec{}));

  // On a pedestal floor a missing record is a broken file.
  counts.Counts[2] = 2;
  WriteBytes(dir / kSecNumLstFile, std::string(reinterpret_cast<const char*>(&counts), sizeof counts));
  EXPECT_THROW(m.LoadMemberLists(kListPedestal), fs::RecordFileError);
}

TEST(MemberListFiles, SavingColumnsDropsThePedestalOfADeletedColumnAndKeepsTheOthers) {
  TempFolder dir;
  TMemberLists m = Project(dir, 4, 1);
  m.ColumnLists[2] = {Named<TColumnLstRec>("C1"), Named<TColumnLstRec>("C2"), Named<TColumnLstRec>("C3")};
  m.ColumnHoopLists[2].resize(3);
  m.ColumnAddLists[2].resize(3);
  m.SaveMemberLists(kListColumn);
  m.LoadMemberLists(kListColumn);
  m.LoadMemberLists(kListPedestal);
  for (std::size_t i = 0; i < 3; ++i) m.PedestalLists[2][i].TopLevel = 1.5f + static_cast<float>(i);
  m.SaveMemberLists(kListPedestal);

  m.ColumnLists[2].erase(m.ColumnLists[2].begin() + 1);
  m.ColumnHoopLists[2].erase(m.ColumnHoopLists[2].begin() + 1);
  m.ColumnAddLists[2].erase(m.ColumnAddLists[2].begin() + 1);
  m.SaveMemberLists(kListColumn);

  TMemberLists r = Project(dir, 4, 1);
  r.LoadMemberLists(kListPedestal);
  ASSERT_EQ(r.PedestalLists[2].size(), 2u);
  EXPECT_EQ(r.PedestalLists[2][0].Name, "C1");
  EXPECT_FLOAT_EQ(r.PedestalLists[2][0].TopLevel, 1.5f);
  EXPECT_EQ(r.PedestalLists[2][1].Name, "C3");
  EXPECT_FLOAT_EQ(r.PedestalLists[2][1].TopLevel, 3.5f);
}


void WriteCounts(const TempFolder& dir, const TSecNumLstFile& counts) {
  WriteBytes(dir / kSecNumLstFile, std::string(reinterpret_cast<const char*>(&counts), sizeof counts));
}

// Expects the call to be refused with a message that names the file.
template <class F>
void ExpectRefusedNaming(F call, const char* fileName) {
  try {
    call();
    ADD_FAILURE() << "not refused; expected a refusal naming " << fileName;
  } catch (const fs::RecordFileError& e) {
    EXPECT_NE(std::string(e.what()).find(fileName), std::string::npos) << e.what();
  }
}

// Count tables that once made the loads or the next save allocate or write
// gigabytes: every count is bounded by the capacity of a list, on load.
TEST(MemberListFiles, CountsAboveTheCapacityAreRefusedOnLoadAndNothingIsWritten) {
  struct Case {
    const char* what;
    int entry;
    std::int32_t count;
    bool pedestalFiles;
  };
  const Case cases[] = {
      {"huge column count with pedestal files", 3, 0x7FFFFFFF, true},
      {"huge column count, count table alone", 3, 0x7FFFFFFF, false},
      {"200 000 columns, count table alone", 2, 200000, false},
      {"one past the capacity, footings", kCountFooting, kMaxListEntries + 1, false},
      {"one past the capacity, voids", kCountVoid, kMaxListEntries + 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder dir;
    TSecNumLstFile counts{};
    counts.Counts[c.entry] = c.count;
    WriteCounts(dir, counts);
    if (c.pedestalFiles) {
      for (const char* name : {kBColumnLstFile, kBHoopLstFile, kBColumnAddLstFile}) WriteBytes(dir / name, "");
    }
    TMemberLists m = Project(dir, 5, 1);
    for (std::int32_t kind = kListFooting; kind <= kListVoid; ++kind) {
      ExpectRefusedNaming([&] { m.LoadMemberLists(kind); }, kSecNumLstFile);
      ExpectRefusedNaming([&] { m.SaveMemberLists(kind); }, kSecNumLstFile);
    }
    EXPECT_EQ(fs::FileSize(dir / kBColumnLstFile), c.pedestalFiles ? 0 : -1);
    EXPECT_FALSE(fs::FileExists(dir / kFootingLstFile));
    EXPECT_EQ(ReadCounts(dir).Counts[c.entry], c.count);
  }
}

// However the lists in memory grew, a save never writes more entries per list
// than any reader accepts, and then writes nothing at all.
TEST(MemberListFiles, SaveRefusesListsAndCountsAboveTheCapacity) {
  TempFolder dir;
  TMemberLists m = Project(dir, 3, 0);
  m.WallList = {Named<TWallLstRec>("W1")};
  m.SaveMemberLists(kListWall);
  const std::string walls = ReadBytes(dir / kWallLstFile);
  const std::string table = ReadBytes(dir / kSecNumLstFile);

  m.WallList.resize(kMaxListEntries + 1);
  ExpectRefusedNaming([&] { m.SaveMemberLists(kListWall); }, kWallLstFile);
  m.GirderLists[2].resize(kMaxListEntries + 1);
  m.NunoLists[2].resize(kMaxListEntries + 1);
  ExpectRefusedNaming([&] { m.SaveMemberLists(kListGirder); }, kGirderLstFile);
  // Pedestal floors are padded to the column counts in the table.
  m.ListCounts.Counts[2] = kMaxListEntries + 1;
  ExpectRefusedNaming([&] { m.SaveMemberLists(kListPedestal); }, kSecNumLstFile);

  EXPECT_EQ(ReadBytes(dir / kWallLstFile), walls);
  EXPECT_EQ(ReadBytes(dir / kSecNumLstFile), table);
  EXPECT_FALSE(fs::FileExists(dir / kGirderLstFile));
  EXPECT_FALSE(fs::FileExists(dir / kBColumnLstFile));
}

// The column save reads the pedestal files back; the column load refuses
// pedestal files too short for that, so the user never edits columns that
// cannot be saved. Floors above the pedestal floors may still run short.
TEST(MemberListFiles, ColumnLoadRefusesShortPedestalFiles) {
  for (const char* shortFile : {kBColumnLstFile, kBHoopLstFile, kBColumnAddLstFile}) {
    SCOPED_TRACE(shortFile);
    TempFolder dir;
    TMemberLists a = Project(dir, 5, 1);  // pedestal floors 2 and 3
    a.ColumnLists[3] = {Named<TColumnLstRec>("C1"), Named<TColumnLstRec>("C2")};
    a.ColumnLists[5] = {Named<TColumnLstRec>("C3")};
    for (int f : {3, 5}) {
      a.ColumnHoopLists[f].resize(a.ColumnLists[f].size());
      a.ColumnAddLists[f].resize(a.ColumnLists[f].size());
    }
    a.SaveMemberLists(kListColumn);

    // Records of floor 5 missing: still loads and saves.
    const std::string whole = ReadBytes(dir / shortFile);
    const std::size_t record = whole.size() / 3;
    WriteBytes(dir / shortFile, whole.substr(0, 2 * record));
    TMemberLists b = Project(dir, 5, 1);
    b.LoadMemberLists(kListColumn);
    b.SaveMemberLists(kListColumn);

    // A record of floor 3 missing: refused on load, and the save keeps the files.
    WriteBytes(dir / shortFile, whole.substr(0, record));
    const std::string columns = ReadBytes(dir / kColumnLstFile);
    TMemberLists c = Project(dir, 5, 1);
    ExpectRefusedNaming([&] { c.LoadMemberLists(kListColumn); }, shortFile);
    c.ColumnLists[3] = {Named<TColumnLstRec>("C9")};
    ExpectRefusedNaming([&] { c.SaveMemberLists(kListColumn); }, shortFile);
    EXPECT_EQ(ReadBytes(dir / kColumnLstFile), columns);
    EXPECT_EQ(ReadBytes(dir / shortFile), whole.substr(0, record));
  }
}

// Pedestal floors are as long as the column floors, so the pedestal load
// takes the column counts only as far as the column file holds them.
TEST(MemberListFiles, PedestalLoadRefusesColumnCountsTheColumnFileCannotHold) {
  TempFolder dir;
  TSecNumLstFile counts{};
  counts.Counts[4] = kMaxListEntries;
  WriteCounts(dir, counts);
  WriteBytes(dir / kColumnLstFile, std::string(sizeof(TColumnLstRec), '\0'));
  WriteBytes(dir / kBColumnLstFile, "");
  TMemberLists m = Project(dir, 5, 1);
  ExpectRefusedNaming([&] { m.LoadMemberLists(kListPedestal); }, kColumnLstFile);
  EXPECT_TRUE(m.PedestalLists[4].empty());
}

}  // namespace
