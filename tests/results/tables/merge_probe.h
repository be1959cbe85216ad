#pragma once
// What the merge tests look at: the messages of a merge in order, and the
// combined tables read back from their files.

#include <map>
#include <string>
#include <vector>

#include "app/transfer_view.h"
#include "platform/db/table.h"
#include "results/tables/merge_tables.h"
#include "results/tables/result_table_codes.h"
#include "results/tables/result_table_layouts.h"
#include "results/tables/result_tables.h"
#include "results/tables/table_amount.h"

namespace vorn::test {

// Every message of a merge, prefixed by its kind ("table:", "error:",
// "warn:", and "archiver:" for the archiver's boxes), in order.
class TMergeLog : public TMergeMessages, public TransferView {
 public:
  void TableError(const std::string& text) override { texts.push_back("table:" + text); }
  void Error(const std::string& text) override { texts.push_back("error:" + text); }
  void Warn(const std::string& text) override { texts.push_back("warn:" + text); }
  void ErrorBox(const std::string& text) override { texts.push_back("archiver:" + text); }
  void Progress(int done, int total) override { steps.push_back(std::to_string(done) + "/" + std::to_string(total)); }
  std::vector<std::string> texts;
  std::vector<std::string> steps;  // the gauge's moves
};

// The refusals of a project that the merge cannot copy, as the user reads them.
inline std::string NoTablesRefusal(const std::string& name) {
  return name + "には結果テーブル（Name.DB、ﾚﾍﾞﾙ2.DB）がありません。\r\r" +
         "結果テーブルは積算基準・計算処理では作成されません。\r\r" +
         "集計表印刷は、結果テーブルを持つ物件だけを印刷できます。\r\n印刷を中止します。";
}
inline std::string NotWritableRefusal(const std::string& name, const std::string& tableFolder,
                                      const std::string& cause) {
  return name + "の結果テーブルを作業フォルダー「" + tableFolder + "」に写せません。\r\r" +
         "集計表印刷は、選択した物件の結果テーブルを作業フォルダーに写して集計します。\r\r" + cause +
         "\r\n印刷を中止します。";
}

// A value read back from a table, with two decimals kept exactly: the
// amount in ten-thousandths.
inline std::int64_t Raw(double value) { return TTblAmount::FromDouble(value).Raw; }

// The combined tables of a folder opened for reading.
class TCombinedTables {
 public:
  explicit TCombinedTables(const std::string& folder) {
    BindResultTable(name, folder, kNameTableFile, NameTableFields());
    BindResultTable(level, folder, kLvl2TableFile, Lvl2TableFields());
    AddResultIndexes(level, Lvl2TableIndexes());
    name.Open();
    level.Open();
  }
  std::string Name(const std::string& field) { return name.FieldByName(field).AsString(); }
  std::int64_t NameRaw(const std::string& field) { return Raw(name.FieldByName(field).AsFloat()); }
  // Goes to the level-4 all-floor row of the member kind; false when there is none.
  bool Row(int kind) {
    level.SetIndexName(kIndex9);
    return level.FindKey({kLevelTotal, kAllCode, kind});
  }
  std::string Text(const std::string& field) { return level.FieldByName(field).AsString(); }
  std::int64_t RowRaw(const std::string& field) { return Raw(level.FieldByName(field).AsFloat()); }
  int RowCount() {
    level.SetIndexName("");
    int n = 0;
    for (level.First(); !level.Eof(); level.Next()) ++n;
    return n;
  }
  // Every field of every row, as text, in primary order: two dumps are equal
  // when the tables hold the same.
  std::vector<std::string> Dump() {
    std::vector<std::string> out;
    for (platform::db::TTable* t : {&name, &level}) {
      t->SetIndexName("");
      for (t->First(); !t->Eof(); t->Next()) {
        std::string row;
        for (const platform::db::TFieldDef& f : t->Fields()) row += t->FieldByName(f.Name).AsString() + "|";
        out.push_back(row);
      }
    }
    return out;
  }

  platform::db::TTable name, level;
};

}  // namespace vorn::test
