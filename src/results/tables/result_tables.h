#pragma once
// The three result tables of the table print dialog bound to a folder, and
// the creation of the ones that are missing. The tables stay closed here; the
// dialog and the level loaders open and close them around each use.
//
// A failure stops the caller: a folder or a table that cannot be created
// throws platform::db::EDatabaseError with a message naming the table and the
// folder, and a table that failed gets no index.

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/db/field_defs.h"
#include "platform/db/table.h"

namespace vorn {

struct TPrtTables {
  platform::db::TTable tbl_Name;  // Name.DB
  platform::db::TTable tbl_Lvl1;  // ﾚﾍﾞﾙ1.DB
  platform::db::TTable tbl_Lvl2;  // ﾚﾍﾞﾙ2.DB
};

// Binds a table object to `fileName` in the short form of `folder`, with the
// fields its readers name: opening a file that lacks one names the field.
void BindResultTable(platform::db::TTable& table, const std::string& folder, const std::string& fileName,
                     const std::vector<platform::db::TFieldDef>& fields);
// Gives the table the indexes: the engine kept them in files beside the
// table; here they are the program's definitions, built at every open.
void AddResultIndexes(platform::db::TTable& table, const std::vector<platform::db::TIndexDef>& indexes);

// Binds the three tables to Name.DB, ﾚﾍﾞﾙ1.DB and ﾚﾍﾞﾙ2.DB in `folder`,
// then Prt_CheckTables on the same folder.
void Prt_OpenTables(TPrtTables& tables, const std::string& folder);
// Creates `folder` (one level) when it is missing, then in the order Name.DB,
// ﾚﾍﾞﾙ1.DB, ﾚﾍﾞﾙ2.DB creates each table file that is missing; an existing
// file is not touched. ﾚﾍﾞﾙ1.DB gets Index1 and Index2, ﾚﾍﾞﾙ2.DB Index1,
// Index2 and Index9.
void Prt_CheckTables(TPrtTables& tables, const std::string& folder);

// One table of a folder: its file, how it is made, and the table object
// that gets the indexes (none for Name.DB).
struct TResultTableStep {
  const char* File;
  bool (*Make)(const std::string& folder);
  platform::db::TTable* Table;
  const std::vector<platform::db::TIndexDef>* Indexes;
};
// Creates `folder` (one level) when it is missing, then in the given order
// each table file that is missing, and gives each table object its indexes.
void CheckResultTables(const std::string& folder, std::initializer_list<TResultTableStep> steps);

// Create one empty table in `folder` from its layout; false when it cannot
// be created (the file exists, the folder is missing or not writable).
bool Prt_MakeNameTable(const std::string& folder);
bool Prt_MakeLvl1Table(const std::string& folder);
bool Prt_MakeLvl2Table(const std::string& folder);

}  // namespace vorn
