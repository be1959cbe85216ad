#pragma once
// A ﾚﾍﾞﾙ2.DB of 30 floors x 15 member kinds in a temporary folder: members
// spread over the floors and kinds, their level-3 totals, the level-4 totals
// of each kind, each floor and the grand total. Name.DB and ﾚﾍﾞﾙ1.DB stay empty.
#include <string>

#include "fixtures/bench_folder.h"
#include "results/tables/result_table_codes.h"
#include "results/tables/result_table_layouts.h"
#include "results/tables/result_tables.h"

namespace vorn::bench {

class TLevel2Table {
 public:
  // rows: the whole table; level-2 members fill what the totals leave.
  explicit TLevel2Table(int rows = 10000) {
    vorn::Prt_OpenTables(tables, folder_.path);
    auto& t = tables.tbl_Lvl2;
    t.Open();
    int ordinal = 0;
    auto add = [&](int level, int floor, int kind, int no) {
      t.Insert();
      t.FieldByName("ﾚｺｰﾄﾞ序数").SetAsInteger(++ordinal);
      t.FieldByName("集計ﾚﾍﾞﾙ").SetAsInteger(level);
      t.FieldByName("階区分").SetAsInteger(floor);
      t.FieldByName("部材区分").SetAsInteger(kind);
      t.FieldByName("Ｎｏ").SetAsInteger(no);
      t.FieldByName("名称").SetAsString("G" + std::to_string(no));
      for (int nn = 1; nn <= 20; ++nn) t.FieldByName(vorn::NumberedFieldName("鉄筋", 2, nn)).SetAsFloat(nn * 1.25);
      t.Post();
    };
    const int levelTwoRows = rows - 30 * 15 - (15 + 30 + 1);
    for (int i = 0; i < levelTwoRows; ++i) add(vorn::kLevelMemberRow, 1 + i % 30, 1 + (i / 30) % 15, 1 + i / 450);
    for (int f = 1; f <= 30; ++f)
      for (int k = 1; k <= 15; ++k) add(vorn::kLevelFloorKind, f, k, 0);
    for (int k = 1; k <= 15; ++k) add(vorn::kLevelTotal, vorn::kAllCode, k, vorn::kAllCode);
    for (int f = 1; f <= 30; ++f) add(vorn::kLevelTotal, f, vorn::kAllCode, vorn::kAllCode);
    add(vorn::kLevelTotal, vorn::kAllCode, vorn::kAllCode, vorn::kAllCode);
    t.Close();
  }
  vorn::TPrtTables tables;
  const std::string& Folder() const { return folder_.path; }

 private:
  vorn::test::TBenchFolder folder_;
};

}  // namespace vorn::bench
