#include "results/tables/merge_run.h"

#include <algorithm>
#include <string>

#include "app/folder_transfer.h"
#include "platform/db/db_error.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/write_failure.h"
#include "results/tables/level_merge.h"
#include "results/tables/name_merge.h"
#include "results/tables/print_settings_check.h"
#include "results/tables/result_table_layouts.h"

namespace vorn {

namespace db = platform::db;
namespace fs = platform::fs;

namespace {

void Error(TMergeTables& m, const std::string& text) {
  if (m.Messages) m.Messages->Error(text);
}

// A refusal of the merge: its text, the cause of the failed write when one
// is known, and that printing stops.
std::string Refusal(const std::string& text, int error) {
  return fs::WithWriteFailureCause(text, error) + kAllPrintStop;
}

// Removes the combined tables of an earlier merge: the merge starts from empty ones.
bool RemoveCombinedTables(TMergeTables& m) {
  fs::ClearWriteError();
  for (const char* file : {kNameTableFile, kLvl2TableFile}) {
    const std::string path = fs::JoinPath(m.TableFolder, file);
    if (fs::FileExists(path) && !fs::DeleteFile(path)) {
      Error(m, Refusal("「" + path + "」を削除できません。", fs::LastWriteError()));
      return false;
    }
  }
  return true;
}

// Why a project cannot be merged, in the user's words. The calculation
// writes no result tables, so asking for it again would not help.
std::string TmpCopyRefusal(const TAllPrintRow& row, const TTmpCopyResult& copy, const std::string& tableFolder) {
  switch (copy.Failure) {
    case TTmpCopyFailure::CannotWrite:
      return Refusal(row.Name + "の結果テーブルを作業フォルダー「" + tableFolder + "」に写せません。\r\r" +
                         "集計表印刷は、選択した物件の結果テーブルを作業フォルダーに写して集計します。",
                     copy.Error);
    case TTmpCopyFailure::Archive:
      return row.Name + "の書庫「" + fs::JoinPath(row.Folder, kArchiveName) + "」から結果テーブルを取り出せません。" +
             kAllPrintStop;
    default:
      return row.Name + "には結果テーブル（Name.DB、ﾚﾍﾞﾙ2.DB）がありません。\r\r" +
             "結果テーブルは積算基準・計算処理では作成されません。\r\r" +
             "集計表印刷は、結果テーブルを持つ物件だけを印刷できます。" + kAllPrintStop;
  }
}

class TMergeRun {
 public:
  TMergeRun(TMergeTables& m, std::vector<TAllPrintRow> rows) : m_(m), rows_(std::move(rows)) {}

  bool Run() {
    bool ok = false;
    try {
      ok = Check() && Merge();
    } catch (const db::EDatabaseError& e) {
      Error(m_, e.what());
    } catch (const TPrintIniError& e) {
      Error(m_, e.what());
    } catch (...) {
      Abandon();
      throw;
    }
    if (!ok) Abandon();
    return ok;
  }

 private:
  // Every project copied, its unit compared with the first one's, its tables
  // opened and its name record found.
  bool Check() {
    TPrintIniRec first;
    for (std::size_t k = 0; k < rows_.size(); ++k) {
      const TAllPrintRow& row = rows_[k];
      copied_.push_back(row.Folder);
      const TTmpCopyResult copy = PrtData_TmpFill(m_, row.Folder);
      if (copy.Failure != TTmpCopyFailure::None) {
        // A folder the copy did not make is not this merge's to remove.
        if (!copy.Made) copied_.pop_back();
        Error(m_, TmpCopyRefusal(row, copy, m_.TableFolder));
        return false;
      }
      TPrintIniRec settings;
      Read_Data(PrintTempFolder(m_.TableFolder, row.Folder) + "/", settings);
      settings.Name = row.Name;
      if (k == 0) first = settings;
      else if (!Data_Check(first, settings, [this](const std::string& text) { Error(m_, text); })) return false;
      if (!DataOpenTables(m_, row.Folder)) return false;
      FindProjectNameRecord(m_.tbl_Name2);
      DataCloseTables(m_);
      Step();
    }
    return true;
  }

  // Fresh combined tables; the names of all projects, sorted; then the rows.
  bool Merge() {
    TmpCloseTables(m_);
    if (!RemoveCombinedTables(m_)) return false;
    try {
      CheckTables(m_, m_.TableFolder);
    } catch (const db::EDatabaseError& e) {
      // The combined tables cannot be made (the refusal names the cause).
      Error(m_, e.what() + std::string(kAllPrintStop));
      return false;
    }
    if (!TmpOpenTables(m_)) return false;
    for (const TAllPrintRow& row : rows_) {
      if (!DataOpenTables(m_, row.Folder)) return false;
      Name_DataSyukei(m_);
      DataCloseTables(m_);
      Step();
    }
    Name_Data_Sort(m_);
    for (const TAllPrintRow& row : rows_) {
      if (!DataOpenTables(m_, row.Folder)) return false;
      Lvl2_DataSyukei(m_);
      DataCloseTables(m_);
      PrtData_TmpDelete(m_, row.Folder);
      copied_.erase(std::find(copied_.begin(), copied_.end(), row.Folder));
      Step();
    }
    TmpCloseTables(m_);
    return true;
  }

  // After a refusal or a failure: the tables closed, the temporary folders gone.
  void Abandon() {
    for (db::TTable* t : {&m_.tbl_Name2, &m_.tbl_Lvl22, &m_.tbl_Name1, &m_.tbl_Lvl21}) {
      try {
        t->Close();
      } catch (const db::EDatabaseError&) {
        // A combined table that cannot be written keeps nothing the user needs:
        // the next merge starts from fresh tables.
      }
    }
    for (const std::string& folder : copied_) PrtData_TmpDelete(m_, folder);
    copied_.clear();
  }

  void Step() {
    if (m_.Messages) m_.Messages->Progress(++done_, 3 * static_cast<int>(rows_.size()));
  }

  TMergeTables& m_;
  std::vector<TAllPrintRow> rows_;
  int done_ = 0;
  std::vector<std::string> copied_;  // project folders whose temporary copy may exist
};

}  // namespace

bool Lvl_All_Merge(TMergeTables& m, const std::vector<TAllPrintRow>& gridRows) {
  std::vector<TAllPrintRow> taken;
  for (std::size_t r = 0; r < gridRows.size() && r < static_cast<std::size_t>(kAllPrintRowCount); ++r)
    if (gridRows[r].Filled()) taken.push_back(gridRows[r]);
  if (taken.empty()) {
    if (m.Messages) m.Messages->Warn("物件が選択されていません。\r");
    return false;
  }
  // Only while a project is being opened or refused has a copy no work folder.
  if (m.TableFolder.empty()) {
    Error(m, std::string("作業中の物件がないため、集計表を作成できません。") + kAllPrintStop);
    return false;
  }
  // What a merge cut short left in this copy's table folder goes first.
  RemoveLeftPrintTemps(m.TableFolder);
  return TMergeRun(m, std::move(taken)).Run();
}

}  // namespace vorn
