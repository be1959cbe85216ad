#pragma once
// The tables of the merge of several projects: the combined "Name.DB" and
// "ﾚﾍﾞﾙ2.DB" in the table folder, and the same two tables of the project
// being merged, read from a temporary copy, into which the project's tables
// and "Print.ini" are copied (or extracted from its archive "VornData.Lzh")
// for the length of the merge.
//
// Project folders are given as the combined print dialog's grid holds them:
// ending with "/". The project's own files are only read: a merge writes
// into no project folder, also not one that another running copy of the
// program has open or saves into, so neither copy's work meets the other's.
//
// The combined tables are made afresh for each print and read back by it,
// after the print dialog: a second copy of the program on the same data
// folder merging its own projects meanwhile must not change them. So each
// copy keeps them, and the temporary copies of the projects (one folder
// "PrnTmp…" each), in its own work folder, which no other running copy uses
// (app/work_folder_lock.h), in a subfolder that saves and archives leave out
// (they take the normal files only) and the table-based printing of the open
// project, which reads the tables of the same names in the work folder
// itself, never sees.

#include <string>

#include "platform/db/table.h"

namespace vorn {

inline constexpr const char* kPrintTempFolder = "PrnTmp";
inline constexpr const char* kCombinedTableFolder = "PrnAll";
inline constexpr const char* kTableOpenFailed = "ﾃｰﾌﾞﾙを開けません";

// What the merge tells the user; the combined print dialog shows it in
// message boxes, tests record the texts.
class TMergeMessages {
 public:
  virtual ~TMergeMessages() = default;
  // An error box with a single Yes button ("ﾃｰﾌﾞﾙを開けません").
  virtual void TableError(const std::string& text) = 0;
  // A beep and an error box with OK.
  virtual void Error(const std::string& text) = 0;
  // A beep and a warning box with OK.
  virtual void Warn(const std::string& text) = 0;
  // The merge has done `done` of its `total` steps (three a project: the
  // copy and check, the names, the rows); the dialog moves its gauge.
  virtual void Progress(int done, int total) {
    (void)done;
    (void)total;
  }
};

struct TMergeTables {
  std::string TableFolder;  // where the combined tables live (CombinedTableFolder)
  TMergeMessages* Messages = nullptr;
  platform::db::TTable tbl_Name1;  // combined Name.DB: one record, ﾚｺｰﾄﾞ序数 1
  platform::db::TTable tbl_Lvl21;  // combined ﾚﾍﾞﾙ2.DB
  platform::db::TTable tbl_Name2;  // the project's Name.DB in its PrnTmp
  platform::db::TTable tbl_Lvl22;  // the project's ﾚﾍﾞﾙ2.DB in its PrnTmp
};

// The temporary copy of a project's tables: a folder of its own in the
// table folder, "PrnTmp" followed by a number made of the project's folder
// text, so that the projects of one merge never share one.
std::string PrintTempFolder(const std::string& tableFolder, const std::string& projectFolder);
// The folder of the combined tables of the copy whose work folder is
// `workFolder`: workFolder + "/PrnAll"; empty without a work folder.
std::string CombinedTableFolder(const std::string& workFolder);

// Closes, binds to the table folder and opens the combined tables in the
// primary order. A table that cannot be opened shows "ﾃｰﾌﾞﾙを開けません"
// and gives false (the merge stops there); one opened before it stays open.
bool TmpOpenTables(TMergeTables& m);
// The same for the project's tables in its temporary copy; an empty folder
// text does nothing and gives true.
bool DataOpenTables(TMergeTables& m, const std::string& projectFolder);
// Creates the folder (one level, without a trailing "/") when it is missing,
// and the combined Name.DB and ﾚﾍﾞﾙ2.DB there when they are missing; tbl_Lvl21 gets
// Index1, Index2 and Index9. A folder or a table that cannot be created
// throws platform::db::EDatabaseError.
void CheckTables(TMergeTables& m, const std::string& folder);
void TmpCloseTables(TMergeTables& m);
void DataCloseTables(TMergeTables& m);

// Why the temporary copy of a project holds no tables.
enum class TTmpCopyFailure {
  None,         // the temporary folder holds "Name.DB"
  NoTables,     // neither the loose files nor the archive carry "Name.DB"
  CannotWrite,  // the temporary folder could not be made, emptied or filled
  Archive,      // the archive could not be read (the archiver has told why)
};
struct TTmpCopyResult {
  TTmpCopyFailure Failure = TTmpCopyFailure::None;
  int Error = 0;      // the errno of a failed write, 0 when unknown
  bool Made = false;  // the temporary folder was made afresh: it is the caller's to remove
};

// Fills the project's temporary copy in the table folder afresh (a copy
// left by an earlier run is removed first): "Name*.*", "ﾚﾍﾞﾙ*.*" and
// "Print.ini" extracted from the archive "VornData.Lzh" when the project
// folder holds one (an archiver failure is told as every archiver call tells
// it), else copied from its loose files. For a folder with neither the
// archive nor "Name.DB" nothing is written.
TTmpCopyResult PrtData_TmpFill(const TMergeTables& m, const std::string& projectFolder);
// The same; true when the temporary folder holds "Name.DB" afterwards.
bool PrtData_TmpCopy(const TMergeTables& m, const std::string& projectFolder);
// Deletes the project's temporary copy with its files; a failure is told by
// the deletion itself. False when the folder is still there.
bool PrtData_TmpDelete(const TMergeTables& m, const std::string& projectFolder);
// Removes the temporary copies that a merge cut short (the program killed
// during it) left in the table folder. False when one is still there.
bool RemoveLeftPrintTemps(const std::string& tableFolder);
// Removes what a merge of an earlier version, which made its temporary copy
// inside the project folder, left there when it was cut short: folder +
// "PrnTmp" with the second names of the project's files in it. Only for a
// folder this copy holds (opening it). Nothing is shown; false when it is
// still there.
bool RemoveLeftPrintTemp(const std::string& projectFolder);

}  // namespace vorn
