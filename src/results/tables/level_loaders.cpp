/*
 * Fills one print page's data record from the result tables per call. The table cursor is the
 * state between calls: a call ends on the last row it used, just before the next group's first
 * row, or at the end of the table, and the next call moves on from there. Pass first as true for
 * the first page and false afterwards, and leave cursor and index alone in between. Rows not
 * marked in the grid are passed over, and EndFlag stays 1 when no row was found. Levels 2 to 4
 * share LoadLevelRows; level 1 has its own loop.
 */
#include "results/tables/level_loaders.h"

#include <optional>
#include <type_traits>

#include "calc/core/calc_text.h"
#include "platform/db/db_error.h"
#include "platform/text/cp932.h"
#include "results/tables/result_table_codes.h"
#include "results/tables/result_table_layouts.h"
#include "results/tables/table_row_fields.h"

namespace vorn {

namespace db = platform::db;

namespace {

std::string Cut(std::string_view text, std::size_t capacity) { return platform::text::CutBytes(text, capacity); }

std::string Trimmed(db::TTable& table, const char* field) {
  return std::string(TrimBlanks(table.FieldByName(field).AsString()));
}

TTblAmount Amount(db::TTable& table, std::string_view field) { return TblFieldAmount(table, field); }

// Step 2: the names of Name.DB's first record, with the unit weights.
template <class Data>
void ReadNames(db::TTable& name, Data& data, bool levelFour) {
  const TTblSlotFields& f = TblSlotFields();
  for (int k = 0; k < kTblItems; ++k) {
    data.ConcreteNames[k] = Cut(name.FieldByName(f.ConcreteNames[k]).AsString(), kCapName);
    data.FormworkNames[k] = Cut(name.FieldByName(f.FormworkNames[k]).AsString(), kCapName);
  }
  for (int n = 0; n < kTblBarRows; ++n) {
    data.BarNames[n] = Cut(name.FieldByName(f.BarNames[n]).AsString(), kCapName);
    const TTblAmount weight = Amount(name, f.UnitWeights[n]);
    // Levels 2 and 3 get weight 1 in the kilogram class, so multiplying by it leaves a quantity as
    // it is. Level 4 keeps the table's value, because its page prints it. UnitClass must be set
    // before this runs.
    if (levelFour) {
      data.UnitWeights[n] = weight;
    } else {
      data.UnitWeights[n] = data.UnitClass == "1" ? TTblAmount::FromRaw(TTblAmount::kScale) : weight;
    }
  }
  for (int n = 0; n < kTblWeldsUsed; ++n) data.WeldNames[n] = Cut(name.FieldByName(f.WeldNames[n]).AsString(), kCapName);
}

// The amounts of the current row into the totals (slot < 0) or into row slot `slot`.
template <int R>
void ReadAmounts(db::TTable& t, TLvlQuantities<R>& data, int slot) {
  const TTblSlotFields& f = TblSlotFields();
  const bool total = slot < 0;
  for (int k = 0; k < kTblItems; ++k) {
    (total ? data.Totals[kTotalConcrete + k] : data.Concrete[k][slot]) = Amount(t, f.Concrete[k]);
    (total ? data.Totals[kTotalFormwork + k] : data.Formwork[k][slot]) = Amount(t, f.Formwork[k]);
  }
  for (int n = 0; n < kTblEarthItems; ++n) (total ? data.Totals[kTotalEarth + n] : data.Earth[n][slot]) = Amount(t, f.Earth[n]);
  for (int n = 0; n < kTblBarRows; ++n) {
    (total ? data.Totals[kTotalBar + n] : data.Bar[n][slot]) = Amount(t, f.Bar[n]);
    if (total) data.Totals[kTotalBarKg + n] = Amount(t, f.BarKg[n]);
  }
  for (int n = 0; n < kTblWeldsUsed; ++n) (total ? data.Totals[kTotalWeld + n] : data.Weld[n][slot]) = Amount(t, f.Weld[n]);
}

struct TRowKey {
  int Level, Kind, Floor;
};

TRowKey KeyOf(db::TTable& t) {
  return {t.FieldByName("集計ﾚﾍﾞﾙ").AsInteger(), t.FieldByName("部材区分").AsInteger(),
          t.FieldByName("階区分").AsInteger()};
}

// Moves on while the row is of the level and not marked in the grid.
void SkipUnselected(TLevelSource& s, int level) {
  db::TTable& t = s.Tables.tbl_Lvl2;
  while (!t.Eof()) {
    const TRowKey k = KeyOf(t);
    // A row of another level ends the search without a grid test, so callers must check Eof and
    // the level themselves.
    if (k.Level != level || CellSelected(s.Grid, k.Kind, k.Floor)) return;
    t.Next();
  }
}

// The scheme of levels 2 to 4 (level = 2, 3 or 4).
template <class Data>
void LoadLevelRows(TLevelSource& s, int level, bool first, Data& data) {
  constexpr bool kLevel2 = std::is_same_v<Data, TLvl2PageData>;
  constexpr bool kLevel4 = std::is_same_v<Data, TLvl4PageData>;
  constexpr int kRows = Data::kRows;
  db::TTable& name = s.Tables.tbl_Name;
  db::TTable& t = s.Tables.tbl_Lvl2;

  data = Data{};
  data.EndFlag = 1;
  name.First();
  data.UnitClass = Cut(name.FieldByName("単位区分").AsString(), 1);
  const std::string index = t.IndexName();
  const bool byKind = index == kIndex2;  // the order of the key's two code fields
  if constexpr (!kLevel2) {
    // In this order the rows are member kinds with fixed slots, so the kinds without a row of
    // their own still get a label.
    if (index == kIndex1)
      for (int slot = 0; slot < kRows; ++slot) data.RowLabels[slot] = Cut(TblKindName(slot + 1), kCapName);
  }
  if constexpr (kLevel4) data.OrderFlag = index != kIndex1 ? 1 : 0;
  ReadNames(name, data, kLevel4);
  if constexpr (kLevel4) {
    for (int n = 0; n < kTblBarRows; ++n) data.LossRatios[n] = Amount(name, TblSlotFields().LossRatios[n]);
  }

  if (first) t.First();
  const TRowKey at = KeyOf(t);
  // The key of the row the cursor stands on at entry, taken before the look-ahead moves off it;
  // the range below starts there again. The two codes follow the field order of the index.
  db::TKeyValues start{at.Level, byKind ? at.Kind : at.Floor, byKind ? at.Floor : at.Kind,
                       t.FieldByName("Ｎｏ").AsInteger(), t.FieldByName("ﾚｺｰﾄﾞ序数").AsInteger()};

  // Look ahead to the next row to print: its floor or kind is needed to find the total row.
  if (first) t.First(); else t.Next();
  SkipUnselected(s, level);
  // Leaves EndFlag at 1; the names are filled by now, the flags are not.
  if (t.Eof() || KeyOf(t).Level != level) return;

  // The total row: a level-2 group's level-3 row; for levels 3 and 4 the
  // level-4 row of the floor (Index1) or of the member kind.
  const TRowKey row = KeyOf(t);
  db::TKeyValues totalKey;
  if (kLevel2) totalKey = {kLevelFloorKind, row.Floor, row.Kind};
  else if (index == kIndex1) totalKey = {kLevelTotal, row.Floor, kAllCode};
  else totalKey = {kLevelTotal, kAllCode, row.Kind};
  // The total is looked up through another index. If it is missing, the totals keep their initial
  // values and the page is still filled.
  t.SetIndexName(kIndex9);
  if (t.FindKey(totalKey)) {
    ReadAmounts(t, data, -1);
    if constexpr (!kLevel4) data.TotalCount = Amount(t, "ヵ所数");
  }
  // The lookup moved the cursor and changed the index, so order, range and position are set again
  // before the rows are read.
  t.SetIndexName(index);
  t.SetRange(start, {level, kAllCode, kAllCode, 9999, 9999});
  t.First();

  int pageKind = 0, pageFloor = 0;
  for (int j = 0; j < kRows; ++j) {
    MoveOnRow(t, first);
    SkipUnselected(s, level);
    if (t.Eof()) break;
    const TRowKey k = KeyOf(t);
    if (k.Level != level) break;
    // The codes are 0 until a row is taken, so the first row cannot end the page.
    if (pageKind != 0 && pageFloor != 0) {
      const bool leaves = kLevel2 ? (k.Kind != pageKind || k.Floor != pageFloor)
                                  : index == kIndex1 ? k.Floor != pageFloor : k.Kind != pageKind;
      if (leaves) {
        // Step back so that the next call, which begins by moving on, finds this row as its first.
        t.Prior();
        break;
      }
    }
    const bool kindSlots = !kLevel2 && index == kIndex1;
    if (kindSlots) KindColumnOf(t, k.Kind);
    MarkProgress(s.Grid, k.Kind, k.Floor, level);
    pageKind = k.Kind;
    pageFloor = k.Floor;
    if (j == 0) {
      const std::string kind = Trimmed(t, "部材名称"), floor = Trimmed(t, "階名称");
      if constexpr (kLevel2) {
        data.Title = Cut(s.ProjectName + "・部位別階別集計表［" + kind + "・" + floor + "］", kCapTitle);
        data.Subtitle = Cut("［" + kind + "・" + floor + "］", kCapTitle);
      } else if constexpr (kLevel4) {
        data.Title = Cut(s.ProjectName + (index == kIndex1 ? "・部位別総集計表" : "・階別総集計表"), kCapTitle);
      } else if (index == kIndex1) {
        data.Title = Cut(s.ProjectName + "・階別集計表［" + floor + "］", kCapTitle);
        data.Subtitle = Cut("［" + floor + "］", kCapTitle);
      } else {
        data.Title = Cut(s.ProjectName + "・部位別集計表［" + kind + "］", kCapTitle);
        data.Subtitle = Cut("［" + kind + "］", kCapTitle);
      }
    }
    if constexpr (kLevel4) {
      data.BuildingArea = Amount(name, "建築面積");
      data.FloorArea = Amount(name, "延床面積");
      data.WorkArea = Amount(name, "施工面積");
    }
    data.EndFlag = 0;
    // With fixed slots kind 3 goes to slot 2 even when it is the second row read, and the gap
    // stays; otherwise rows fill up from 0.
    const int slot = kindSlots ? k.Kind - 1 : j;
    if constexpr (kLevel2) {
      data.No[slot] = Amount(t, "Ｎｏ");
      data.Names[slot] = Cut(t.FieldByName("名称").AsString(), kCapName);
      data.Count[slot] = Amount(t, "ヵ所数");
    } else {
      data.RowLabels[slot] = Cut(t.FieldByName(index == kIndex1 ? "部材名称" : "階名称").AsString(), kCapName);
    }
    ReadAmounts(t, data, slot);
  }
  ReadSlotFlags(name, "鉄筋FLG", kTblBarRows, data.BarFlags.data());
  ReadSlotFlags(name, "圧接FLG", kTblWeldsUsed, data.WeldFlags.data());
}

// The group of the current level-1 row. A 明細区分2 without a group (a
// damaged or foreign table) stops the print: its line would be lost unseen.
int Lvl1RowGroup(db::TTable& t) {
  const std::int32_t detail2 = t.FieldByName("明細区分2").AsInteger();
  if (const std::optional<int> g = Lvl1GroupNumber(detail2)) return *g;
  throw RowValueError(t, "明細区分2", detail2, "から明細のグループが読めません。印刷を中止します。");
}

}  // namespace

// Takes the first two of the last four characters: 305 becomes "0000305", then "0305", then group
// 3. Higher digits drop out, so 51234 gives 12.
std::optional<int> Lvl1GroupNumber(std::int32_t detail2) {
  const std::string text = "0000" + std::to_string(detail2);
  const std::string last4 = text.substr(text.size() - 4);
  // Two digits, or "-1" and the like of a negative value; "0-" (a value of
  // -10 to -99) is no number at all.
  if (last4[1] == '-') return std::nullopt;
  // -5 ends in "00-5" and gives 0, -123 gives -1; -12 ends in "0-12" and has already returned
  // without a group.
  return std::stoi(last4.substr(0, 2));
}

int Lvl1LineKind(int group) {
  if (group == 0) return 1;
  if (group >= 1 && group <= 19) return 2;
  if (group >= 20) return 3;
  // Reached by negative groups only, such as the -1 above.
  return 0;
}

void Lvl1_PageData(TLevelSource& s, bool first, TLvl1PageData& data) {
  db::TTable& t = s.Tables.tbl_Lvl1;
  data = TLvl1PageData{};
  data.EndFlag = 1;
  // previousG starts at 0 on every page, so a group carried over from the page before is ruled as
  // new on its first line.
  int pageKind = 0, pageFloor = 0, previousG = 0;
  for (int i = 0; i < kLvl1Lines; ++i) {
    MoveOnRow(t, first);
    while (!t.Eof() && !CellSelected_L1(s.Grid, t.FieldByName("部材区分").AsInteger(),
                                         t.FieldByName("階区分").AsInteger()))
      t.Next();
    if (t.Eof()) break;
    const int kind = t.FieldByName("部材区分").AsInteger(), floor = t.FieldByName("階区分").AsInteger();
    if (pageKind != 0 && pageFloor != 0 && (kind != pageKind || floor != pageFloor)) {
      // Hands the row of the next kind or floor back to the next call, so one page never mixes
      // two.
      t.Prior();
      break;
    }
    MarkProgress_L1(s.Grid, kind, floor, 1);
    pageKind = kind;
    pageFloor = floor;
    data.EndFlag = 0;
    if (i <= 1)
      data.Title = Cut(s.ProjectName + "・各部材計算式詳細［" + Trimmed(t, "部材名称") + "・" + Trimmed(t, "階名称") + "］",
                       kCapTitle);
    const int g = Lvl1RowGroup(t);
    data.LineKind[i] = Lvl1LineKind(g);
    // Groups 0, 3, 3, 5 give rules 1, 2, 3, 2: a changed group starts with 2 and its further lines
    // get 3.
    data.RuleKind[i] = g == 0 ? 1 : g != previousG ? 2 : 3;
    previousG = g;
    data.Name1[i] = Cut(t.FieldByName("名称1").AsString(), kCapTitle);
    data.Name2[i] = Cut(t.FieldByName("名称2").AsString(), kCapTitle);
    data.Formula1[i] = Cut(t.FieldByName("計算式1").AsString(), kCapTitle);
    data.Name3[i] = Cut(t.FieldByName("名称3").AsString(), kCapShort);
    data.Formula2[i] = Cut(t.FieldByName("計算式2").AsString(), kCapShort);
    data.Result[i] = Cut(t.FieldByName("結果").AsString(), kCapShort);
    data.Remark[i] = Cut(t.FieldByName("備考").AsString(), kCapShort);
  }
}

void Lvl2_PageData(TLevelSource& s, bool first, TLvl2PageData& data) { LoadLevelRows(s, kLevelMemberRow, first, data); }
void Lvl3_PageData(TLevelSource& s, bool first, TLvl3PageData& data) { LoadLevelRows(s, kLevelFloorKind, first, data); }
void Lvl4_PageData(TLevelSource& s, bool first, TLvl4PageData& data) { LoadLevelRows(s, kLevelTotal, first, data); }

}  // namespace vorn
