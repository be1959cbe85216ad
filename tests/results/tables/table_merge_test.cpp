// The merge of several projects into the combined tables: A (loose files)
// and B (its archive) merged, the temporary copy, the refusals, and the name
// and level merge rules on small tables of their own.

#include "results/tables/merge_run.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <iostream>
#include <map>
#include <tuple>
#include <memory>
#include <string>
#include <vector>

#include "app/program_tables.h"
#include "app/text_routines.h"
#include "fixtures/merge_projects.h"
#include "merge_probe.h"
#include "platform/fs/fault_points.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/lha/archive_reader.h"
#include "platform/text/cp932.h"
#include "results/tables/combined_page_data.h"
#include "results/tables/level_merge.h"
#include "results/tables/name_merge.h"
#include "support/fault_child.h"
#include "support/temp_folder.h"

namespace vorn::test {
namespace {

namespace fs = platform::fs;
namespace db = platform::db;

// A, B and C are built once (writing tables is slow); every test copies
// the ones it needs into its own folder.
class TableMerge : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    store_ = new TempFolder;
    WriteMergeProjectA(*store_ / "A");
    WriteMergeProjectB(*store_ / "B");
    WriteMergeProjectC(*store_ / "C");
  }
  static void TearDownTestSuite() {
    delete store_;
    store_ = nullptr;
  }
  void SetUp() override {
    for (auto& zatsu : ZatsuNames) zatsu.clear();
    ZatsuNames[2] = "雑３";
    fs::ForceDirectories(Prog());
    m.TableFolder = Prog();
    m.Messages = &log;
    SetTransferView(&log);
  }
  void TearDown() override { SetTransferView(nullptr); }

  std::string Prog() const { return dir / "prog"; }
  // A copy of a stored project; the folder text as the grid holds it.
  std::string Project(const char* name) {
    CopyProjectFolder(*store_ / name, dir / name);
    return dir / name + "/";
  }
  bool Merge(const std::vector<TAllPrintRow>& rows) { return Lvl_All_Merge(m, rows); }
  // The temporary copy of a project in the table folder.
  std::string Temp(const std::string& project) const { return PrintTempFolder(Prog(), project); }
  // No temporary copy is left in the table folder.
  bool NoTemporaryCopies() const { return fs::ListFolders(Prog(), "PrnTmp*").empty(); }

  static TempFolder* store_;
  TempFolder dir;
  TMergeLog log;
  TMergeTables m;
};

TempFolder* TableMerge::store_ = nullptr;

// The second sentence of the refusal of a copy that cannot be written.
const std::string kCopiedToWork = "集計表印刷は、選択した物件の結果テーブルを作業フォルダーに写して集計します。\r\r";

// The permission bits of a file, 0 when it is not there.
unsigned Mode(const std::string& path) {
  struct stat st;
  return stat(fs::OsPath(path).c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Every file of a folder with its bytes, time and permission bits; subfolders by name.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const std::string& f : fs::ListFiles(folder, "*.*")) {
    const std::string path = fs::JoinPath(folder, f);
    files[f] = *fs::ReadFile(path) + "@" + std::to_string(*fs::FileModifiedTime(path)) + " mode " +
               std::to_string(Mode(path));
  }
  for (const std::string& f : fs::ListFolders(folder, "*.*")) files[f + "/"] = "folder";
  return files;
}

TEST_F(TableMerge, TheLooseAndTheArchivedProjectMergeIntoFreshTables) {
  const std::string a = Project("A"), b = Project("B");
  const auto beforeA = Snapshot(a), beforeB = Snapshot(b);
  ASSERT_TRUE(Merge({{"試験物件", a}, {"", ""}, {"第二物件", b}}));
  EXPECT_TRUE(log.texts.empty());
  // Three steps a project: the copy and check, the names, the rows.
  EXPECT_EQ(log.steps, (std::vector<std::string>{"1/6", "2/6", "3/6", "4/6", "5/6", "6/6"}));
  // Nothing stays in the project folders, and nothing of theirs changed.
  EXPECT_EQ(Snapshot(a), beforeA);
  EXPECT_EQ(Snapshot(b), beforeB);
  EXPECT_FALSE(fs::DirectoryExists(a + "PrnTmp"));
  EXPECT_FALSE(fs::DirectoryExists(b + "PrnTmp"));
  EXPECT_TRUE(NoTemporaryCopies());

  std::vector<std::string> first;
  {
    TCombinedTables t(Prog());
    // B's "Ｆｃ21" is A's "Fc21" in full width: one slot, A's text.
    EXPECT_EQ(t.Name("ｺﾝｸﾘｰﾄ名称1"), "Fc21");
    EXPECT_EQ(t.Name("ｺﾝｸﾘｰﾄ名称2"), "Fc24");
    EXPECT_EQ(t.Name("ｺﾝｸﾘｰﾄ名称3"), "");
    EXPECT_EQ(t.Name("型枠名称1"), "普通");
    EXPECT_EQ(t.Name("型枠名称2"), "打放");
    EXPECT_EQ(t.Name("単位区分"), "0");
    EXPECT_EQ(t.Name("鉄筋名称01"), "D10");
    EXPECT_EQ(t.Name("鉄筋名称02"), "D13");
    EXPECT_EQ(t.Name("鉄筋名称03"), "");
    // 単位重量01 (D10): A's grand 鉄筋01 100 m x 0.560 = 56.00, B's 鉄筋02 50 m x 0.560 = 28.00: 84.00.
    EXPECT_EQ(t.NameRaw("単位重量01"), 840000);
    // ロス比率01: 56.00 x 1.04 + 28.00 x 1.04 = 58.24 + 29.12 = 87.36.
    EXPECT_EQ(t.NameRaw("ロス比率01"), 873600);
    // 単位重量02 (D13): A's grand 鉄筋02 80 m x 0.995 = 79.60; ロス比率02 79.60 x 1.03 = 81.988.
    EXPECT_EQ(t.NameRaw("単位重量02"), 796000);
    EXPECT_EQ(t.NameRaw("ロス比率02"), 819880);
    // Areas: 50 + 30, 200 + 60, 250 + 90.
    EXPECT_EQ(t.NameRaw("建築面積"), 800000);
    EXPECT_EQ(t.NameRaw("延床面積"), 2600000);
    EXPECT_EQ(t.NameRaw("施工面積"), 3400000);
    // Welds: A's D10, D13, D10/D13 (its slot 21 into the first free slot), B's D13/D10; sorted.
    EXPECT_EQ(t.Name("圧接名称01"), "D10");
    EXPECT_EQ(t.Name("圧接名称02"), "D13");
    EXPECT_EQ(t.Name("圧接名称03"), "D10/D13");
    EXPECT_EQ(t.Name("圧接名称04"), "D13/D10");
    EXPECT_EQ(t.Name("圧接名称05"), "");
    EXPECT_EQ(t.Name("鉄筋FLG"), "11" + std::string(18, '0'));
    // D10: A's 2 + B's 1; D13 none; D10/D13 A's 1.5; D13/D10 none.
    EXPECT_EQ(t.Name("圧接FLG"), "101" + std::string(54, '0'));

    ASSERT_TRUE(t.Row(1));
    EXPECT_EQ(t.Text("部材名称"), "基礎");
    EXPECT_EQ(t.Text("Ｎｏ"), "99999");
    EXPECT_EQ(t.Text("階名称"), "");
    EXPECT_EQ(t.Text("名称"), "");
    EXPECT_EQ(t.Text("ヵ所数"), "6");                // 4 + 2
    EXPECT_EQ(t.RowRaw("ｺﾝｸﾘｰﾄ1"), 54000);          // 3.60 + 1.80
    EXPECT_EQ(t.RowRaw("型枠1"), 360000);            // 24.00 + 12.00
    EXPECT_EQ(t.RowRaw("鉄筋01"), 1500000);          // A's D10 100 + B's D10 (its slot 02) 50
    EXPECT_EQ(t.RowRaw("鉄筋Kg01"), 840000);         // 56.00 + 28.00
    EXPECT_EQ(t.RowRaw("鉄筋02"), 500000);           // A's D13 50
    EXPECT_EQ(t.RowRaw("鉄筋Kg02"), 497500);         // 49.75
    EXPECT_EQ(t.RowRaw("鉄筋Kg計"), 1337500);        // 100 x 0.560 + 50 x 0.995 + 50 x 0.560 = 133.75
    EXPECT_EQ(t.RowRaw("土工事06"), 187500);         // 12.50 + 6.25
    EXPECT_EQ(t.RowRaw("圧接01"), 30000);            // 2 + 1
    EXPECT_EQ(t.RowRaw("圧接02"), 0);
    ASSERT_TRUE(t.Row(kAllCode));
    EXPECT_EQ(t.RowRaw("ｺﾝｸﾘｰﾄ1"), 95500);          // 7.75 + 1.80
    EXPECT_EQ(t.RowRaw("鉄筋Kg01"), 840000);         // the grand total adds the slot weights too: 56.00 + 28.00
    EXPECT_EQ(t.RowRaw("鉄筋Kg計"), 1636000);        // 100 x 0.560 + 80 x 0.995 + 50 x 0.560 = 163.60
    EXPECT_EQ(t.Text("部材名称"), "");
    // Kinds 7, 10 and 15 as A has them; A's weld slot 21 now in slot 03.
    ASSERT_TRUE(t.Row(7));
    EXPECT_EQ(t.Text("部材名称"), "大梁");
    EXPECT_EQ(t.RowRaw("ｺﾝｸﾘｰﾄ2"), 7500);
    EXPECT_EQ(t.RowRaw("型枠2"), 88000);
    EXPECT_EQ(t.RowRaw("鉄筋Kg計"), 298500);         // 30 x 0.995
    EXPECT_EQ(t.RowRaw("圧接03"), 15000);
    ASSERT_TRUE(t.Row(10));
    EXPECT_EQ(t.RowRaw("ｺﾝｸﾘｰﾄ1"), 24000);
    ASSERT_TRUE(t.Row(15));
    EXPECT_EQ(t.Text("部材名称"), "雑３");
    EXPECT_EQ(t.RowRaw("ｺﾝｸﾘｰﾄ1"), 5000);
    // No row for the kinds neither project has, none for A's floor totals.
    for (int kind : {2, 3, 4, 5, 6, 8, 9, 11, 12, 13, 14}) EXPECT_FALSE(t.Row(kind)) << kind;
    EXPECT_EQ(t.RowCount(), 5);
    first = t.Dump();
  }
  // A second merge starts from fresh tables and gives the same.
  ASSERT_TRUE(Merge({{"試験物件", a}, {"第二物件", b}}));
  TCombinedTables again(Prog());
  EXPECT_EQ(again.Dump(), first);
}

TEST_F(TableMerge, TheTemporaryCopyHoldsTheTablesAndThePrintSettings) {
  const std::string a = Project("A"), b = Project("B");
  const auto beforeA = Snapshot(a), beforeB = Snapshot(b);
  // A stale copy of an earlier run does not stand in for the project's tables.
  WriteBytes(Temp(b) + "/Name.DB", "stale");
  // Each project's copy has a folder of its own in the table folder.
  EXPECT_NE(Temp(a), Temp(b));
  EXPECT_EQ(fs::ExtractFileDir(Temp(a)), Prog());
  // A's loose files by the three masks (its level-1 table too); B's archive holds two tables.
  const std::pair<std::string, std::vector<std::string>> copies[] = {
      {a, {"Name.DB", "Print.ini", "ﾚﾍﾞﾙ1.DB", "ﾚﾍﾞﾙ2.DB"}}, {b, {"Name.DB", "Print.ini", "ﾚﾍﾞﾙ2.DB"}}};
  for (const auto& [project, files] : copies) {
    ASSERT_TRUE(PrtData_TmpCopy(m, project)) << project;
    EXPECT_EQ(fs::ListFiles(Temp(project), "*.*"), files) << project;
  }
  // The project folders are only read.
  EXPECT_EQ(Snapshot(a), beforeA);
  EXPECT_EQ(Snapshot(b), beforeB);
  // The loose files are there byte for byte (as second names of them where
  // the file system allows), and removing the copy leaves them.
  std::map<std::string, std::string> own;
  for (const std::string& file : copies[0].second) {
    own[file] = ReadBytes(a + file);
    EXPECT_EQ(ReadBytes(Temp(a) + "/" + file), own[file]) << file;
  }
  std::vector<platform::lha::ArchiveFile> packed;
  ASSERT_EQ(platform::lha::ReadArchiveFiles(b + "VornData.Lzh", &packed), 0);
  for (const auto& file : packed) EXPECT_EQ(ReadBytes(Temp(b) + "/" + file.name), file.data) << file.name;
  EXPECT_TRUE(log.texts.empty());
  for (const std::string& project : {a, b}) {
    EXPECT_TRUE(PrtData_TmpDelete(m, project));
    EXPECT_FALSE(fs::DirectoryExists(Temp(project)));
  }
  for (const auto& [file, bytes] : own) EXPECT_EQ(ReadBytes(a + file), bytes) << file;
  // A folder with neither the archive nor the tables.
  const std::string empty = dir / "D/";
  WriteProjectNameFile(dir / "D", "第四物件");
  EXPECT_FALSE(PrtData_TmpCopy(m, empty));
  EXPECT_FALSE(fs::DirectoryExists(Temp(empty)));
}

TEST_F(TableMerge, RefusalsStopBeforeTheCombinedTablesAndLeaveNoTemporaryFolder) {
  const std::string a = Project("A"), b = Project("B"), c = Project("C");
  ASSERT_TRUE(Merge({{"試験物件", a}, {"第二物件", b}}));
  const std::vector<std::string> merged = TCombinedTables(Prog()).Dump();

  // E: B with a Name.DB in its archive that is no table.
  const std::string e = dir / "E/";
  WriteProjectNameFile(dir / "E", "第五物件");
  {
    std::vector<platform::lha::ArchiveFile> packed;
    ASSERT_EQ(platform::lha::ReadArchiveFiles(b + "VornData.Lzh", &packed), 0);
    std::vector<platform::lha::ArchiveInput> inputs;
    for (const auto& f : packed) {
      platform::lha::ArchiveInput in{f.name, "", true, f.data, f.modified};
      if (f.name == "Name.DB") in.data = std::string(2048, 'x');
      inputs.push_back(in);
    }
    ASSERT_EQ(platform::lha::WriteArchive(e + "VornData.Lzh", inputs), 0);
  }
  // F: an archive that is none; D: neither archive nor tables.
  const std::string f = dir / "F/", d = dir / "D/";
  WriteProjectNameFile(dir / "F", "第六物件");
  WriteBytes(f + "VornData.Lzh", "no archive");
  WriteProjectNameFile(dir / "D", "第四物件");
  // H: tables without a name record.
  const std::string h = dir / "H/";
  WriteProjectNameFile(dir / "H", "第七物件");
  WritePrintIni(dir / "H", 1);
  ASSERT_TRUE(Prt_MakeNameTable(dir / "H") && Prt_MakeLvl2Table(dir / "H"));

  const std::string unitMessage =
      "error:試験物件と、\r\r第三物件は、\r\r鉄筋出力単位（Ｋｇ / ｍ）の設定が同一ではありません。\r\r"
      "鉄筋出力単位（Ｋｇ / ｍ）の設定を同一にして、\r\r積算基準処理を実行後、再度出力して下さい。\r\r";
  const struct {
    const char* what;
    std::vector<TAllPrintRow> rows;
    std::vector<std::string> texts;
  } cases[] = {
      {"units differ", {{"試験物件", a}, {"第二物件", b}, {"第三物件", c}}, {unitMessage}},
      {"unreadable table", {{"試験物件", a}, {"第五物件", e}}, {"table:ﾃｰﾌﾞﾙを開けません"}},
      {"no tables", {{"試験物件", a}, {"第四物件", d}}, {"error:" + NoTablesRefusal("第四物件")}},
      {"damaged archive", {{"第六物件", f}},
       {"archiver:ERROR_FILE_STYLE\r指定されたファイルは\r有効なLZH書庫ではありません。\r",
        "error:第六物件の書庫「" + f + "VornData.Lzh」から結果テーブルを取り出せません。\r\n印刷を中止します。"}},
      {"no name record", {{"試験物件", a}, {"第七物件", h}},
       {"error:テーブル「" + Temp(h) + "/Name.DB」にﾚｺｰﾄﾞ序数 1 の行がありません。"}},
      {"nothing chosen", {{"", ""}, {"試験物件", ""}}, {"warn:物件が選択されていません。\r"}},
  };
  for (const auto& t : cases) {
    log.texts.clear();
    EXPECT_FALSE(Merge(t.rows)) << t.what;
    EXPECT_EQ(log.texts, t.texts) << t.what;
    for (const TAllPrintRow& row : t.rows) {
      if (row.Folder.empty()) continue;
      EXPECT_FALSE(fs::DirectoryExists(row.Folder + "PrnTmp")) << t.what << row.Folder;
    }
    EXPECT_TRUE(NoTemporaryCopies()) << t.what;
    EXPECT_FALSE(m.tbl_Name1.Active() || m.tbl_Lvl21.Active() || m.tbl_Name2.Active() || m.tbl_Lvl22.Active());
    EXPECT_EQ(TCombinedTables(Prog()).Dump(), merged) << t.what;
  }
}

// The merge writes into no project folder: a read-only one, also one that
// still holds a copy an earlier version's merge left in it, is merged and
// keeps what it held. A project whose copy cannot be written into the table
// folder (an archived project on a drive with room for the archive and not
// for the tables in it) is refused with the folder and the cause.
TEST_F(TableMerge, ProjectFoldersAreOnlyReadAndACopyThatCannotBeWrittenIsRefused) {
  const std::string a = Project("A"), b = Project("B");
  ASSERT_TRUE(Merge({{"試験物件", a}}));
  const std::vector<std::string> mergedA = TCombinedTables(Prog()).Dump();
  const auto readOnly = [&](const char* name, bool leftCopy) {
    const std::string folder = dir / name;
    fs::ForceDirectories(folder);
    return std::make_unique<ReadOnlyFolder>(folder, [&] {
      CopyProjectFolder(dir / "A", folder);
      if (leftCopy) WriteBytes(folder + "/PrnTmp/Name.DB", "stale");
    });
  };
  const auto plain = readOnly("RO", false), leftCopy = readOnly("RO2", true);
  for (const auto& [folder, ro] : {std::pair{dir / "RO", plain.get()}, std::pair{dir / "RO2", leftCopy.get()}}) {
    if (!ro->Ready()) {
      std::cerr << "[ SKIPPED  ] " << folder << ": this process writes whatever a folder's permissions say\n";
      continue;
    }
    const auto before = Snapshot(folder);
    log.texts.clear();
    EXPECT_TRUE(Merge({{"試験物件", folder + "/"}})) << folder;
    EXPECT_TRUE(log.texts.empty()) << folder;
    EXPECT_EQ(TCombinedTables(Prog()).Dump(), mergedA) << folder;
    EXPECT_EQ(Snapshot(folder), before) << folder;
    EXPECT_TRUE(NoTemporaryCopies());
  }

  // A table folder with room for B's archive and not for the tables in it.
  const std::string full = dir / "Full";
  fs::ForceDirectories(full);
  const std::int64_t packed = fs::FileSize(b + "VornData.Lzh");
  ScratchMount drive(full, static_cast<int>((packed + 4095) / 4096 * 4 + 16), false);
  if (!drive.mounted()) {
    std::cerr << "[ SKIPPED  ] a full drive: no tmpfs can be mounted here\n";
    return;
  }
  WriteBytes(full + "/Other.dat", std::string(static_cast<std::size_t>(packed), 'x'));
  m.TableFolder = full;
  const auto beforeB = Snapshot(b);
  log.texts.clear();
  EXPECT_FALSE(Merge({{"第二物件", b}}));
  EXPECT_EQ(log.texts, (std::vector<std::string>{"archiver:ERROR_DISK_SPACE\rディスクの空きが足りません。\r",
                                                 "error:" + NotWritableRefusal("第二物件", full, "原因：容量不足")}));
  EXPECT_TRUE(fs::ListFolders(full, "PrnTmp*").empty());
  EXPECT_EQ(Snapshot(b), beforeB);
}

// The refusals that stop a merge at the table folder (or the want of one),
// or at a file that stands where the temporary folder goes, say why and that
// printing stops, as the merge's other refusals do; nothing is changed in any
// folder.
TEST_F(TableMerge, RefusalsAtTheTableFolderOrAFileNamedLikeTheCopyNameTheirCause) {
  const std::string a = Project("A"), b = Project("B");
  const auto refused = [&](const std::string& what, const std::vector<std::string>& folders,
                           const std::string& text) {
    std::vector<std::map<std::string, std::string>> before;
    for (const std::string& folder : folders) before.push_back(Snapshot(folder));
    log.texts.clear();
    EXPECT_FALSE(Merge({{"試験物件", a}, {"第二物件", b}})) << what;
    EXPECT_EQ(log.texts, std::vector<std::string>{"error:" + text + "\r\n印刷を中止します。"}) << what;
    for (std::size_t k = 0; k < folders.size(); ++k) EXPECT_EQ(Snapshot(folders[k]), before[k]) << what;
    for (const std::string& project : {a, b}) EXPECT_FALSE(fs::DirectoryExists(project + "PrnTmp")) << what;
    EXPECT_TRUE(fs::ListFolders(m.TableFolder, "PrnTmp*").empty()) << what;
  };

  // A copy without a work folder (only while a project is being opened or
  // refused) has no table folder of its own, and no other is written.
  m.TableFolder.clear();
  refused("no table folder", {a, b, Prog()}, "作業中の物件がないため、集計表を作成できません。");
  m.TableFolder = Prog();

  // A file where the first project's copy goes: the copy cannot be made.
  WriteBytes(Temp(a), "利用者のファイル");
  refused("a file named like the copy", {a, b},
          "試験物件の結果テーブルを作業フォルダー「" + Prog() + "」に写せません。\r\r" + kCopiedToWork +
              "原因：同じ名前のファイルがあります");
  EXPECT_EQ(ReadBytes(Temp(a)), "利用者のファイル");
  fs::DeleteFile(Temp(a));

  // A table folder that holds an earlier merge's tables and cannot be written.
  const std::string locked = dir / "Locked";
  fs::ForceDirectories(locked);
  m.TableFolder = locked;
  ReadOnlyFolder readOnly(locked, [&] { ASSERT_TRUE(Merge({{"試験物件", a}})); });
  if (readOnly.Ready()) {
    refused("a read-only table folder", {a, b, locked},
            "「" + locked + "/Name.DB」を削除できません。\r\r" + readOnly.Cause());
  } else {
    std::cerr << "[ SKIPPED  ] a read-only table folder: this process writes whatever a folder's permissions say\n";
  }

  // A table folder on a full drive: 16 KB, all of it taken by a file of the user's.
  const std::string full = dir / "Full";
  fs::ForceDirectories(full);
  ScratchMount drive(full, 16, false);
  if (!drive.mounted()) {
    std::cerr << "[ SKIPPED  ] a full table folder: no tmpfs can be mounted here\n";
    return;
  }
  WriteBytes(full + "/Other.dat", std::string(16 * 1024, 'x'));
  m.TableFolder = full;
  // The first project's copy is the first thing the merge writes there.
  refused("a full table folder", {a, b, full},
          "試験物件の結果テーブルを作業フォルダー「" + full + "」に写せません。\r\r" + kCopiedToWork + "原因：容量不足");
}

// A merge killed after the copies leaves them in the table folder, second
// names of the projects' tables: the next merge removes them all, also when
// it refuses the first project and copies nothing; the projects' folders
// were never written.
TEST_F(TableMerge, WhatACutShortMergeLeftGoesWithTheNextMerge) {
  const std::string a = Project("A"), b = Project("B");
  const std::string d = dir / "D/";
  WriteProjectNameFile(dir / "D", "第四物件");
  const auto before = Snapshot(a);
  // The first write of the merge is the combined tables', after every copy.
  ASSERT_TRUE(RunKilledAt(1, [&] { Merge({{"試験物件", a}, {"第二物件", b}}); }));
  ASSERT_TRUE(fs::FileExists(Temp(a) + "/Name.DB"));
  ASSERT_TRUE(fs::DirectoryExists(Temp(b)));
  EXPECT_EQ(Snapshot(a), before);
  struct stat own;
  ASSERT_EQ(stat(fs::OsPath(a + "Name.DB").c_str(), &own), 0);
  EXPECT_EQ(own.st_nlink, 2u) << "the copy is a second name of the table";

  EXPECT_FALSE(Merge({{"第四物件", d}, {"試験物件", a}, {"第二物件", b}}));
  EXPECT_EQ(log.texts, std::vector<std::string>{"error:" + NoTablesRefusal("第四物件")});
  EXPECT_TRUE(NoTemporaryCopies());
  EXPECT_EQ(Snapshot(a), before);
  ASSERT_EQ(stat(fs::OsPath(a + "Name.DB").c_str(), &own), 0);
  EXPECT_EQ(own.st_nlink, 1u);
}

// The permission bits of every file of a folder.
std::map<std::string, unsigned> Modes(const std::string& folder) {
  std::map<std::string, unsigned> modes;
  for (const std::string& f : fs::ListFiles(folder, "*.*")) modes[f] = Mode(fs::JoinPath(folder, f));
  return modes;
}

// The temporary copy of a loose project is a second name of each of its
// files: removing the copy must leave them as they were, read-only ones
// (its result tables and print settings among them) included; a removal
// needs no write permission on the file itself. So after a merge, and after
// a merge killed with the copies in place, or after they went, and the next
// merge; and after the opening of a project in which an earlier version's
// merge left its copy.
TEST_F(TableMerge, TheProjectsFilesKeepTheirPermissions) {
  const std::string a = Project("A"), b = Project("B");
  std::map<std::string, unsigned> readOnly;
  for (const std::string& f : fs::ListFiles(a, "*.*")) readOnly[f] = 0444;
  for (const char* f : {"Name.DB", "ﾚﾍﾞﾙ1.DB", "ﾚﾍﾞﾙ2.DB", "Print.ini"}) ASSERT_EQ(readOnly.count(f), 1u);
  const auto merge = [&] { return Merge({{"試験物件", a}, {"第二物件", b}}); };
  const auto makeReadOnly = [&] {
    for (const auto& [f, mode] : readOnly) ASSERT_EQ(chmod(fs::OsPath(a + f).c_str(), mode), 0);
  };

  makeReadOnly();
  fs::ResetFaultPoints();
  ASSERT_TRUE(merge());
  EXPECT_EQ(Modes(a), readOnly) << "after a merge";
  // The merge's writes: the combined tables made empty after every copy
  // (point 1), then written once every copy went (the last point).
  const std::int64_t last = fs::FaultPointsPassed();
  ASSERT_GT(last, 1);
  for (const std::int64_t point : {std::int64_t{1}, last}) {
    makeReadOnly();
    ASSERT_TRUE(RunKilledAt(point, merge)) << point;
    EXPECT_EQ(fs::DirectoryExists(Temp(a)), point == 1) << point;
    EXPECT_TRUE(RemoveLeftPrintTemps(Prog())) << point;
    EXPECT_EQ(Modes(a), readOnly) << "killed at point " << point << " of " << last;
  }
  // An earlier version's leftover in the project folder, as opening removes it.
  ASSERT_TRUE(fs::ForceDirectories(a + "PrnTmp"));
  for (const auto& [f, mode] : readOnly) ASSERT_TRUE(fs::LinkFile(a + f, a + "PrnTmp/" + f)) << f;
  EXPECT_TRUE(RemoveLeftPrintTemp(a));
  EXPECT_EQ(Modes(a), readOnly) << "after an earlier version's leftover went";
}

TEST_F(TableMerge, ThePageDataTakesTheMergedKindsAndWeights) {
  ASSERT_TRUE(Merge({{"試験物件", Project("A")}, {"第二物件", Project("B")}}));
  ASSERT_TRUE(TmpOpenTables(m));
  m.tbl_Lvl21.SetIndexName(kIndex1);
  m.tbl_Lvl21.SetRange({4, 99999, 0, 0, 0}, {4, 99999, 9999, 9999, 9999});
  auto data = std::make_unique<TAllLvl4PageData>();
  bool first = true;
  Print_DataMove(m, first, *data);
  EXPECT_FALSE(first);
  EXPECT_EQ(data->EmptyFlag, 0);
  EXPECT_EQ(data->Unit, "0");
  EXPECT_EQ(data->Title, "総集計表");
  EXPECT_EQ(data->FloorArea.Raw, 2600000);
  EXPECT_EQ(data->ConcreteNames[0], "Fc21");
  EXPECT_EQ(data->BarNames[1], "D13");
  EXPECT_EQ(data->WeldNames[3], "D13/D10");
  EXPECT_EQ(data->UnitWeights[0].Raw, 840000);
  EXPECT_EQ(data->LossRates[1].Raw, 819880);
  // Kinds 1, 7, 10 and 15 in columns 0, 6, 9 and 14; the other columns stay empty.
  const std::int64_t concrete[kAllKindColumns] = {54000, 0, 0, 0, 0, 0, 12500, 0, 0, 24000, 0, 0, 0, 0, 5000};
  for (int col = 0; col < kAllKindColumns; ++col) EXPECT_EQ(data->Concrete[0][col].Raw, concrete[col]) << col;
  EXPECT_EQ(data->Concrete[1][6].Raw, 7500);
  EXPECT_EQ(data->Earth[5][0].Raw, 187500);
  EXPECT_EQ(data->Bar[0][0].Raw, 1500000);
  EXPECT_EQ(data->Weld[2][6].Raw, 15000);
  // Σ 鉄筋Kg01-20: 基礎 84.00 + 49.75 = 133.75; 大梁 29.85.
  EXPECT_EQ(data->BarWeight[0].Raw, 1337500);
  EXPECT_EQ(data->BarWeight[6].Raw, 298500);
  EXPECT_EQ(data->BarWeight[1].Raw, 0);
  EXPECT_EQ(data->BarFlags[0], 1);
  EXPECT_EQ(data->BarFlags[1], 1);
  EXPECT_EQ(data->BarFlags[2], 0);
  EXPECT_EQ((std::vector<int>{data->WeldFlags[0], data->WeldFlags[1], data->WeldFlags[2], data->WeldFlags[56],
                              data->WeldFlags[57]}),
            (std::vector<int>{1, 0, 1, 0, 0}));
  // The grand total lies outside the range: the next call reads nothing.
  Print_DataMove(m, first, *data);
  EXPECT_EQ(data->EmptyFlag, 1);
  EXPECT_EQ(data->Concrete[0][0].Raw, 0);
  TmpCloseTables(m);
}

// The rules of the name and level merge on small tables: each case writes
// the combined tables and the project's copy itself.
class MergeRules : public ::testing::Test {
 protected:
  void SetUp() override {
    for (auto& zatsu : ZatsuNames) zatsu.clear();
    m.TableFolder = dir / "prog";
    m.Messages = &log;
    CheckTables(m, m.TableFolder);
  }
  // The project's tables in its temporary copy, as the copy leaves them.
  std::string Project(const char* folder, const TTableRow& name, const std::vector<TTableRow>& rows) {
    const std::string project = dir / folder + "/";
    const std::string temp = PrintTempFolder(m.TableFolder, project);
    fs::ForceDirectories(temp);
    Prt_MakeNameTable(temp);
    Prt_MakeLvl2Table(temp);
    db::TTable n, l;
    BindResultTable(n, temp, kNameTableFile, NameTableFields());
    BindResultTable(l, temp, kLvl2TableFile, Lvl2TableFields());
    AddRows(n, {name});
    if (!rows.empty()) AddRows(l, rows);
    return project;
  }
  void Combined(const TTableRow& name) {
    db::TTable n;
    BindResultTable(n, m.TableFolder, kNameTableFile, NameTableFields());
    AddRows(n, {name});
  }
  void Names(const std::string& project) {
    ASSERT_TRUE(TmpOpenTables(m) && DataOpenTables(m, project));
    Name_DataSyukei(m);
    DataCloseTables(m);
    TmpCloseTables(m);
  }
  void Levels(const std::string& project, int times = 1) {
    ASSERT_TRUE(TmpOpenTables(m) && DataOpenTables(m, project));
    for (int k = 0; k < times; ++k) Lvl2_DataSyukei(m);
    DataCloseTables(m);
    TmpCloseTables(m);
  }
  void Sort() {
    ASSERT_TRUE(TmpOpenTables(m));
    Name_Data_Sort(m);
    TmpCloseTables(m);
  }

  TempFolder dir;
  TMergeLog log;
  TMergeTables m;
};

TEST_F(MergeRules, NamesMatchInEitherWidthAndOverflowIntoTheLastSlot) {
  // P1 fills the five concrete slots; "Fc21 " (half width, a blank behind).
  const std::string p1 = Project("P1",
                                 {{"ﾚｺｰﾄﾞ序数", 1}, {"単位区分", "0"}, {"ｺﾝｸﾘｰﾄ名称1", "Fc18"},
                                  {"ｺﾝｸﾘｰﾄ名称2", "Fc21 "}, {"ｺﾝｸﾘｰﾄ名称3", "Fc24"}, {"ｺﾝｸﾘｰﾄ名称4", "Fc27"},
                                  {"ｺﾝｸﾘｰﾄ名称5", "Fc30"}, {"鉄筋名称01", "D10"}},
                                 {Lvl2Row(1, 4, 1, "基礎", kAllCode, "", kAllCode, "", 1,
                                          {{"ｺﾝｸﾘｰﾄ2", 1.0}, {"ｺﾝｸﾘｰﾄ5", 2.0}})});
  // P2: "Ｆｃ21" partly in full width (6 bytes, the field's width), a sixth
  // name, and its bar " Ｄ１０ " in full width with blanks around.
  const std::string p2 = Project("P2",
                                 {{"ﾚｺｰﾄﾞ序数", 1}, {"単位区分", "0"}, {"ｺﾝｸﾘｰﾄ名称1", "Ｆｃ21"},
                                  {"ｺﾝｸﾘｰﾄ名称2", "Fc36"}, {"鉄筋名称01", " Ｄ１０ "}},
                                 {Lvl2Row(1, 4, 1, "基礎", kAllCode, "", kAllCode, "", 1,
                                          {{"ｺﾝｸﾘｰﾄ1", 4.0}, {"ｺﾝｸﾘｰﾄ2", 8.0}})});
  Names(p1);
  Names(p2);
  {
    TCombinedTables t(m.TableFolder);
    EXPECT_EQ(t.Name("ｺﾝｸﾘｰﾄ名称2"), "Fc21 ");  // the slot keeps its own text
    EXPECT_EQ(t.Name("ｺﾝｸﾘｰﾄ名称4"), "Fc27");
    EXPECT_EQ(t.Name("ｺﾝｸﾘｰﾄ名称5"), "その他");  // Fc36 found no slot: Fc30 gives way
    EXPECT_EQ(t.Name("鉄筋名称01"), "D10");
    EXPECT_EQ(t.Name("鉄筋名称02"), "");
  }
  Levels(p1);
  Levels(p2);
  TCombinedTables t(m.TableFolder);
  ASSERT_TRUE(t.Row(1));
  EXPECT_EQ(t.RowRaw("ｺﾝｸﾘｰﾄ2"), 50000);  // P1's Fc21 1.0 + P2's Ｆｃ21 4.0
  EXPECT_EQ(t.RowRaw("ｺﾝｸﾘｰﾄ5"), 100000);  // その他: P1's Fc30 2.0 + P2's Fc36 8.0
  EXPECT_EQ(t.RowRaw("ｺﾝｸﾘｰﾄ1"), 0);
}

TEST_F(MergeRules, ABarOrWeldNameAfterAFreeSlotIsNotFoundAndTakesThatSlot) {
  Combined({{"ﾚｺｰﾄﾞ序数", 1}, {"鉄筋名称01", "D10"}, {"鉄筋名称03", "D13"}, {"ｺﾝｸﾘｰﾄ名称1", "Fc21"},
            {"ｺﾝｸﾘｰﾄ名称3", "Fc24"}, {"圧接名称01", "D10"}, {"圧接名称03", "D13"}});
  const std::string p = Project("P", {{"ﾚｺｰﾄﾞ序数", 1}, {"鉄筋名称01", "D13"}, {"ｺﾝｸﾘｰﾄ名称1", "Fc24"},
                                      {"圧接名称01", "D13"}},
                                {});
  Names(p);
  TCombinedTables t(m.TableFolder);
  EXPECT_EQ(t.Name("鉄筋名称02"), "D13");
  EXPECT_EQ(t.Name("鉄筋名称03"), "D13");
  EXPECT_EQ(t.Name("圧接名称02"), "D13");
  // Concrete looks past a free slot and finds its name.
  EXPECT_EQ(t.Name("ｺﾝｸﾘｰﾄ名称2"), "");
}

TEST_F(MergeRules, TheSortPutsNamesInOrderWithTheirWeightsAndFreeSlotsLast) {
  Combined({{"ﾚｺｰﾄﾞ序数", 1},      {"鉄筋名称01", "D13"},  {"単位重量01", 1.0},   {"ロス比率01", 2.0},
            {"鉄筋名称02", "D10 "}, {"単位重量02", 3.0},   {"ロス比率02", 4.0},   {"鉄筋名称04", "その他"},
            {"単位重量04", 5.0},   {"ロス比率04", 6.0},   {"鉄筋名称05", "D25"}, {"単位重量05", 7.0},
            {"ロス比率05", 8.0},   {"圧接名称01", "D13/D10"}, {"圧接名称02", "D10"}, {"圧接名称03", "その他"},
            {"圧接名称04", "/"},   {"圧接名称05", "D13"}});
  Sort();
  TCombinedTables t(m.TableFolder);
  const std::vector<std::tuple<std::string, std::int64_t, std::int64_t>> bars = {
      {"D10", 30000, 40000}, {"D13", 10000, 20000}, {"D25", 70000, 80000}, {"その他", 50000, 60000}, {"", 0, 0}};
  for (int k = 0; k < 5; ++k) {
    const std::string nn = Str_ZeroFill(2, k + 1);
    EXPECT_EQ(t.Name("鉄筋名称" + nn), std::get<0>(bars[k])) << nn;
    EXPECT_EQ(t.NameRaw("単位重量" + nn), std::get<1>(bars[k])) << nn;
    EXPECT_EQ(t.NameRaw("ロス比率" + nn), std::get<2>(bars[k])) << nn;
  }
  // Single sizes, then pairs ("ﾈ"), "/" with two marks, then "その他" ("ﾒ").
  const std::vector<std::string> welds = {"D10", "D13", "D13/D10", "/", "その他", ""};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(t.Name("圧接名称" + Str_ZeroFill(2, k + 1)), welds[k]) << k;
}

TEST_F(MergeRules, TheLevelMergeAddsAndTheUnitDecidesTheWeights) {
  const TTableRow name = MergeNameRecordB("0");
  const std::vector<TTableRow> rows = MergeLvl2RowsB();
  const std::string m1 = Project("M", name, rows);
  TTableRow kgName = MergeNameRecordB("1");
  const std::string k1 = Project("K", kgName, rows);
  const struct {
    const char* what;
    std::string project;
    int times;
    std::int64_t weight, loss, kindWeight, concrete;
  } cases[] = {
      // m: 50 x 0.560 = 28.00 in B's slot 02 (D10), now slot 01 of the combined names; with 4 % 29.12.
      {"m once", m1, 1, 280000, 291200, 280000, 18000},
      // Twice: every amount and weight doubled.
      {"m twice", m1, 2, 560000, 582400, 560000, 36000},
      // kg: the quantity itself, 50; with 4 % 52.
      {"kg", k1, 1, 500000, 520000, 500000, 18000},
  };
  for (const auto& c : cases) {
    fs::DeleteFile(m.TableFolder + "/Name.DB");
    fs::DeleteFile(m.TableFolder + "/ﾚﾍﾞﾙ2.DB");
    CheckTables(m, m.TableFolder);
    Names(c.project);
    Sort();
    Levels(c.project, c.times);
    TCombinedTables t(m.TableFolder);
    EXPECT_EQ(t.Name("鉄筋名称01"), "D10") << c.what;
    EXPECT_EQ(t.Name("鉄筋名称02"), "D13") << c.what;
    EXPECT_EQ(t.NameRaw("単位重量01"), c.weight) << c.what;
    EXPECT_EQ(t.NameRaw("ロス比率01"), c.loss) << c.what;
    EXPECT_EQ(t.NameRaw("単位重量02"), 0) << c.what;
    EXPECT_EQ(t.Name("鉄筋FLG"), "1" + std::string(19, '0')) << c.what;
    ASSERT_TRUE(t.Row(1)) << c.what;
    EXPECT_EQ(t.RowRaw("鉄筋Kg計"), c.kindWeight) << c.what;
    EXPECT_EQ(t.RowRaw("ｺﾝｸﾘｰﾄ1"), c.concrete) << c.what;
    EXPECT_EQ(t.RowCount(), 2) << c.what;
  }
}

TEST_F(MergeRules, ThePageDataReadsAtMostFifteenRowsByKindOrByCount) {
  Combined({{"ﾚｺｰﾄﾞ序数", 1}, {"単位区分", "1"}, {"鉄筋FLG", "1"}, {"圧接FLG", ""}});
  std::vector<TTableRow> rows;
  // Kinds 1 to 15 with ｺﾝｸﾘｰﾄ1 = the kind, and a second row of kind 15 (100) behind them.
  for (int kind = 1; kind <= 15; ++kind)
    rows.push_back(Lvl2Row(kind, 4, kind, "", kAllCode, "", kAllCode, "", 1, {{"ｺﾝｸﾘｰﾄ1", kind * 1.0}}));
  rows.push_back(Lvl2Row(16, 4, 15, "", kAllCode, "", kAllCode, "", 1, {{"ｺﾝｸﾘｰﾄ1", 100.0}}));
  // Floor totals 1F and 2F and the grand total, for the order by floor.
  rows.push_back(Lvl2Row(17, 4, kAllCode, "", 1, "1F", kAllCode, "", 1, {{"ｺﾝｸﾘｰﾄ1", 7.0}}));
  rows.push_back(Lvl2Row(18, 4, kAllCode, "", 2, "2F", kAllCode, "", 1, {{"ｺﾝｸﾘｰﾄ1", 8.0}}));
  rows.push_back(Lvl2Row(19, 4, kAllCode, "", kAllCode, "", kAllCode, "", 1, {{"ｺﾝｸﾘｰﾄ1", 9.0}}));
  {
    db::TTable l;
    BindResultTable(l, m.TableFolder, kLvl2TableFile, Lvl2TableFields());
    AddRows(l, rows);
  }
  ASSERT_TRUE(TmpOpenTables(m));
  auto data = std::make_unique<TAllLvl4PageData>();
  m.tbl_Lvl21.SetIndexName(kIndex1);
  m.tbl_Lvl21.SetRange({4, 99999, 0, 0, 0}, {4, 99999, 9999, 9999, 9999});
  bool first = true;
  Print_DataMove(m, first, *data);
  EXPECT_EQ(data->Unit, "1");
  EXPECT_EQ(data->BarFlags[0], 1);
  EXPECT_EQ(data->BarFlags[1], 0);  // a flag text shorter than its slots leaves them 0
  for (int col = 0; col < kAllKindColumns; ++col) EXPECT_EQ(data->Concrete[0][col].Raw, (col + 1) * 10000) << col;
  // By member kind over the floors (Index2): the floor rows in columns 0 and 1, up to the grand total.
  m.tbl_Lvl21.SetIndexName(kIndex2);
  m.tbl_Lvl21.SetRange({4, 99999}, {4, 99999});
  first = true;
  Print_DataMove(m, first, *data);
  EXPECT_EQ(data->Concrete[0][0].Raw, 70000);
  EXPECT_EQ(data->Concrete[0][1].Raw, 80000);
  EXPECT_EQ(data->Concrete[0][2].Raw, 0);
  Print_DataMove(m, first, *data);
  EXPECT_EQ(data->EmptyFlag, 1);  // the grand total ends the rows
  TmpCloseTables(m);
}

TEST(CombinedPageData, TheProjectListNumbersTheTakenGridRowsWithoutGaps) {
  std::vector<TAllPrintRow> grid(20);
  grid[0] = {"試験物件", "/p/A/"};
  grid[2] = {"第二物件", "/p/B/"};
  // 41 full-width characters: cut to 80 bytes, never half a character.
  std::string longName;
  for (int k = 0; k < 41; ++k) longName += "物";
  grid[19] = {longName, "/p/C/Tmp/"};
  TPrtBukkenListRec list;
  Print_NameMove(true, grid, list);
  EXPECT_EQ(list.Title, "選択物件一覧表");
  EXPECT_EQ((std::vector<std::string>{list.No[0], list.No[1], list.No[2], list.No[3]}),
            (std::vector<std::string>{"01", "02", "03", ""}));
  EXPECT_EQ(list.Name[1], "第二物件");
  EXPECT_EQ(list.Folder[1], "/p/B/");
  EXPECT_EQ(list.Name[2], longName.substr(0, 80));
  EXPECT_EQ(list.Folder[2], "/p/C/Tmp/");
  EXPECT_EQ(list.Name[3], "");
}

}  // namespace
}  // namespace vorn::test
