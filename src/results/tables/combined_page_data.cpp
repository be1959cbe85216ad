/*
 * Fills the two records from which the combined print builds its pages. One comes from the
 * dialog's grid, with unnamed rows dropped; the other joins the name record, which gives names,
 * areas, weights and flags, with the level rows, which give quantities per column. The level
 * table's current index decides how a row finds its column and which field marks the grand total.
 * Its cursor and `first` carry the reading position from one call to the next.
 */
#include "results/tables/combined_page_data.h"

#include "app/text_routines.h"
#include "platform/text/cp932.h"
#include "results/tables/result_table_codes.h"
#include "results/tables/result_table_layouts.h"
#include "results/tables/table_row_fields.h"

namespace vorn {

namespace db = platform::db;

namespace {

std::string Cut(const std::string& text, std::size_t capacity) { return platform::text::CutBytes(text, capacity); }

std::string Text(db::TTable& table, const std::string& field, std::size_t capacity) {
  return Cut(table.FieldByName(field).AsString(), capacity);
}

}  // namespace

std::string AllPageTitle(const TAllLvl4PageData& data) {
  return data.Title + (data.Unit == "1" ? "（Ｋｇ計）" : "（ｍ計）");
}

void Print_NameMove(bool, const std::vector<TAllPrintRow>& gridRows, TPrtBukkenListRec& list) {
  list = TPrtBukkenListRec{};
  list.Title = "選択物件一覧表";
  // Counts the taken rows apart from the grid rows, so blanks leave no gap: names in rows 1 and 3
  // become "01" and "02".
  int k = 0;
  for (std::size_t r = 0; r < gridRows.size() && r < static_cast<std::size_t>(kAllPrintRowCount); ++r) {
    if (gridRows[r].Name.empty()) continue;
    list.No[k] = Str_ZeroFill(2, k + 1);
    list.Name[k] = Cut(gridRows[r].Name, 80);
    list.Folder[k] = Cut(gridRows[r].Folder, 80);
    ++k;
  }
}

void Print_DataMove(TMergeTables& m, bool& first, TAllLvl4PageData& data) {
  db::TTable& name = m.tbl_Name1;
  db::TTable& level = m.tbl_Lvl21;
  const TTblSlotFields& f = TblSlotFields();
  data = TAllLvl4PageData{};
  data.EmptyFlag = 1;
  // The name fields below are read from the current record, so the cursor must stand on the first
  // one before them.
  name.First();
  data.Unit = Text(name, "単位区分", 1);
  data.Title = "総集計表";
  data.BuildingArea = TblFieldAmount(name, "建築面積");
  data.FloorArea = TblFieldAmount(name, "延床面積");
  data.WorkArea = TblFieldAmount(name, "施工面積");
  for (int k = 0; k < kTblItems; ++k) {
    data.ConcreteNames[k] = Text(name, f.ConcreteNames[k], kCapName);
    data.FormworkNames[k] = Text(name, f.FormworkNames[k], kCapName);
  }
  for (int n = 0; n < kTblBarRows; ++n) {
    data.BarNames[n] = Text(name, f.BarNames[n], kCapName);
    data.UnitWeights[n] = TblFieldAmount(name, f.UnitWeights[n]);
    data.LossRates[n] = TblFieldAmount(name, f.LossRatios[n]);
  }
  for (int n = 0; n < kTblWeldsUsed; ++n) data.WeldNames[n] = Text(name, f.WeldNames[n], kCapName);

  // Settled once before the loop, as the index stays the same while the rows are read.
  const bool byKind = platform::text::EqualsIgnoreAsciiCase(level.IndexName(), kIndex1);
  for (int j = 0; j < kAllKindColumns; ++j) {
    // Moving comes before reading, so a full run of 15 rows leaves the cursor on the last row read
    // and a further call goes on with the one after it.
    MoveOnRow(level, first);
    if (level.Eof() || level.FieldByName("集計ﾚﾍﾞﾙ").AsInteger() != kLevelTotal) break;
    const int kind = level.FieldByName("部材区分").AsInteger();
    // This test must come before KindColumnOf, which would throw for the grand total's code 99999
    // because it is outside 1 to 15. An ordinary kind 3 goes to column 2.
    if ((byKind ? kind : level.FieldByName("階区分").AsInteger()) == kAllCode) break;
    const int col = byKind ? KindColumnOf(level, kind) : j;
    data.EmptyFlag = 0;
    for (int k = 0; k < kTblItems; ++k) {
      data.Concrete[k][col] = TblFieldAmount(level, f.Concrete[k]);
      data.Formwork[k][col] = TblFieldAmount(level, f.Formwork[k]);
    }
    for (int n = 0; n < kTblEarthItems; ++n) data.Earth[n][col] = TblFieldAmount(level, f.Earth[n]);
    for (int n = 0; n < kTblBarRows; ++n) {
      data.Bar[n][col] = TblFieldAmount(level, f.Bar[n]);
      // Adds up the weights of all bar slots for the column, starting from the zero set when the
      // record was cleared.
      data.BarWeight[col] += TblFieldAmount(level, f.BarKg[n]);
    }
    for (int n = 0; n < kTblWeldsUsed; ++n) data.Weld[n][col] = TblFieldAmount(level, f.Weld[n]);
  }
  ReadSlotFlags(name, "鉄筋FLG", kTblBarRows, data.BarFlags.data());
  ReadSlotFlags(name, "圧接FLG", kTblWeldsUsed, data.WeldFlags.data());
}

}  // namespace vorn
