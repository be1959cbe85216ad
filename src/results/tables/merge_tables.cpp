#include "results/tables/merge_tables.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "app/folder_transfer.h"
#include "calc/core/option_file_records.h"
#include "platform/db/db_error.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/write_failure.h"
#include "platform/lha/lha_errors.h"
#include "results/tables/result_table_layouts.h"
#include "results/tables/result_tables.h"

namespace vorn {

namespace db = platform::db;
namespace fs = platform::fs;

namespace {

// Opens one table in the primary order; false after the message when it cannot be opened.
bool OpenTable(TMergeTables& m, db::TTable& table) {
  try {
    table.Open();
    table.SetIndexName("");
  } catch (const db::EDatabaseError&) {
    table.Close();
    if (m.Messages) m.Messages->TableError(kTableOpenFailed);
    return false;
  }
  return true;
}

// Binds a name table and a level table to `folder` and opens both.
bool OpenPair(TMergeTables& m, db::TTable& name, db::TTable& level, const std::string& folder) {
  name.Close();
  level.Close();
  BindResultTable(name, folder, kNameTableFile, NameTableFields());
  BindResultTable(level, folder, kLvl2TableFile, Lvl2TableFields());
  // The engine kept the indexes in files beside the tables; here the
  // definitions stand in for them, on the project's copy as well.
  AddResultIndexes(level, Lvl2TableIndexes());
  return OpenTable(m, name) && OpenTable(m, level);
}

}  // namespace

std::string PrintTempFolder(const std::string& tableFolder, const std::string& projectFolder) {
  // FNV-1a over the folder text: the grid holds no folder text twice.
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : projectFolder) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
  return fs::JoinPath(tableFolder, std::string(kPrintTempFolder) + digits);
}

std::string CombinedTableFolder(const std::string& workFolder) {
  return workFolder.empty() ? std::string() : fs::JoinPath(fs::ExcludeTrailingSlash(workFolder), kCombinedTableFolder);
}

bool TmpOpenTables(TMergeTables& m) { return OpenPair(m, m.tbl_Name1, m.tbl_Lvl21, m.TableFolder); }

bool DataOpenTables(TMergeTables& m, const std::string& projectFolder) {
  if (projectFolder.empty()) return true;
  return OpenPair(m, m.tbl_Name2, m.tbl_Lvl22, PrintTempFolder(m.TableFolder, projectFolder));
}

void CheckTables(TMergeTables& m, const std::string& folder) {
  CheckResultTables(folder, {{kNameTableFile, Prt_MakeNameTable, &m.tbl_Name1, nullptr},
                             {kLvl2TableFile, Prt_MakeLvl2Table, &m.tbl_Lvl21, &Lvl2TableIndexes()}});
}

void TmpCloseTables(TMergeTables& m) {
  m.tbl_Name1.Close();
  m.tbl_Lvl21.Close();
}

void DataCloseTables(TMergeTables& m) {
  m.tbl_Name2.Close();
  m.tbl_Lvl22.Close();
}

TTmpCopyResult PrtData_TmpFill(const TMergeTables& m, const std::string& projectFolder) {
  using F = TTmpCopyFailure;
  const std::string temp = PrintTempFolder(m.TableFolder, projectFolder);
  const std::string archive = fs::JoinPath(projectFolder, kArchiveName);
  const bool packed = fs::FileExists(archive);
  // The tables come only with a project that carries them; without them
  // there is nothing to copy.
  if (!packed && !fs::FileExists(fs::JoinPath(projectFolder, kNameTableFile))) return {F::NoTables, 0, false};
  fs::ClearWriteError();
  errno = 0;
  // Tables left by a merge that was cut short must not stand in for the
  // project's; a folder that keeps them cannot be written (nor can they be removed).
  if (fs::DirectoryExists(temp) && !RemoveFolderTree(temp)) return {F::CannotWrite, errno, false};
  // (Linux has no hidden attribute; the folder keeps its name.)
  if (!fs::ForceDirectories(temp)) return {F::CannotWrite, fs::LastWriteError(), false};
  const std::vector<std::string> masks = {"Name*.*", "ﾚﾍﾞﾙ*.*", kPrintIniFile};
  if (packed) {
    switch (ExtractArchiveMembers(archive, temp, masks)) {
      case 0: break;
      case platform::lha::kErrorDiskSpace: return {F::CannotWrite, ENOSPC, true};
      case platform::lha::kErrorReadOnly:
      case platform::lha::kErrorCannotWrite:
      case platform::lha::kErrorMakeDirectory:
      case platform::lha::kErrorTmpOpen: return {F::CannotWrite, fs::LastWriteError(), true};
      default: return {F::Archive, 0, true};
    }
  } else {
    // The copies are only read, and removed after the merge: a second name of
    // each file serves as well as a copy of its bytes, which for the large
    // level tables took most of the merge's time.
    for (const std::string& mask : masks)
      for (const std::string& file : fs::ListFiles(projectFolder, mask)) {
        const std::string from = fs::JoinPath(projectFolder, file), to = fs::JoinPath(temp, file);
        if (!fs::LinkFile(from, to) && !fs::CopyFile(from, to)) return {F::CannotWrite, fs::LastWriteError(), true};
      }
  }
  return {fs::FileExists(fs::JoinPath(temp, kNameTableFile)) ? F::None : F::NoTables, 0, true};
}

bool PrtData_TmpCopy(const TMergeTables& m, const std::string& projectFolder) {
  return PrtData_TmpFill(m, projectFolder).Failure == TTmpCopyFailure::None;
}

bool PrtData_TmpDelete(const TMergeTables& m, const std::string& projectFolder) {
  const std::string temp = PrintTempFolder(m.TableFolder, projectFolder);
  ClearWorkFolder(temp);
  return !fs::DirectoryExists(temp);
}

bool RemoveLeftPrintTemps(const std::string& tableFolder) {
  bool ok = true;
  for (const std::string& name : fs::ListFolders(tableFolder, std::string(kPrintTempFolder) + "*"))
    ok = RemoveFolderTree(fs::JoinPath(tableFolder, name)) && ok;
  return ok;
}

bool RemoveLeftPrintTemp(const std::string& projectFolder) {
  const std::string temp = fs::JoinPath(projectFolder, kPrintTempFolder);
  return !fs::DirectoryExists(temp) || RemoveFolderTree(temp);
}

}  // namespace vorn
