#include "results/tables/result_tables.h"

#include "app/path_routines.h"
#include "platform/db/db_error.h"
#include "platform/db/paradox_file.h"
#include "platform/fs/files.h"
#include "platform/fs/write_failure.h"
#include "results/tables/result_table_layouts.h"

namespace vorn {

namespace db = platform::db;
namespace fs = platform::fs;

namespace {

std::string TablePath(const std::string& folder, const std::string& fileName) {
  return folder.empty() || folder.back() == '/' ? folder + fileName : folder + "/" + fileName;
}

// The structured form of "CREATE TABLE "<file>" (<fields>, PRIMARY KEY(ﾚｺｰﾄﾞ序数))":
// the field list comes from the layouts only.
bool MakeTable(const std::string& folder, const std::string& fileName, const std::vector<db::TFieldDef>& fields) {
  return db::CreateTableFile(TablePath(ShortPathName(folder), fileName), fields);
}

// A refusal with the cause of the failed write behind it, when one is known.
std::string WithCause(const std::string& text) { return fs::WithWriteFailureCause(text, fs::LastWriteError()); }

}  // namespace

void BindResultTable(db::TTable& table, const std::string& folder, const std::string& fileName,
                     const std::vector<db::TFieldDef>& fields) {
  table.SetDatabaseName(ShortPathName(folder));
  table.SetTableName(fileName);
  table.SetFieldDefs(fields);
}

void AddResultIndexes(db::TTable& table, const std::vector<db::TIndexDef>& indexes) {
  for (const db::TIndexDef& index : indexes) table.AddIndex(index.Name, index.Fields, index.CaseInsensitive);
}

bool Prt_MakeNameTable(const std::string& folder) { return MakeTable(folder, kNameTableFile, NameTableFields()); }
bool Prt_MakeLvl1Table(const std::string& folder) { return MakeTable(folder, kLvl1TableFile, Lvl1TableFields()); }
bool Prt_MakeLvl2Table(const std::string& folder) { return MakeTable(folder, kLvl2TableFile, Lvl2TableFields()); }

void Prt_OpenTables(TPrtTables& tables, const std::string& folder) {
  BindResultTable(tables.tbl_Name, folder, kNameTableFile, NameTableFields());
  BindResultTable(tables.tbl_Lvl1, folder, kLvl1TableFile, Lvl1TableFields());
  BindResultTable(tables.tbl_Lvl2, folder, kLvl2TableFile, Lvl2TableFields());
  Prt_CheckTables(tables, folder);
}

void CheckResultTables(const std::string& folder, std::initializer_list<TResultTableStep> steps) {
  fs::ClearWriteError();
  if (!fs::DirectoryExists(folder) && !fs::CreateFolder(folder))
    throw db::EDatabaseError(WithCause("フォルダ「" + folder + "」を作成できません。"));
  for (const TResultTableStep& step : steps) {
    // A creation that fails stops here: the table gets no index and the caller opens nothing.
    if (!fs::FileExists(TablePath(folder, step.File)) && !step.Make(folder))
      throw db::EDatabaseError(WithCause(std::string("結果テーブル「") + step.File + "」をフォルダ「" + folder +
                                         "」に作成できません。"));
    // Existing tables too: their index files are not read, the definitions stand in for them.
    if (step.Indexes) AddResultIndexes(*step.Table, *step.Indexes);
  }
}

void Prt_CheckTables(TPrtTables& tables, const std::string& folder) {
  CheckResultTables(folder, {{kNameTableFile, Prt_MakeNameTable, &tables.tbl_Name, nullptr},
                             {kLvl1TableFile, Prt_MakeLvl1Table, &tables.tbl_Lvl1, &Lvl1TableIndexes()},
                             {kLvl2TableFile, Prt_MakeLvl2Table, &tables.tbl_Lvl2, &Lvl2TableIndexes()}});
}

}  // namespace vorn
