/*
 * Adds one project's level totals to the running combined totals, with both sets of tables already
 * open. Lvl2_DataSyukei first builds a TLevelMerge from the two name records: slot mappings, unit
 * and the project's unit weights. It then takes the project's rows by member kind and last the
 * grand total, each through EditCombinedRow, AddRow and Post. The grand total's rebar quantities
 * are kept aside, since the weights written to the combined name record at the end come from them.
 */
#include "results/tables/level_merge.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "app/text_routines.h"
#include "calc/core/calc_text.h"
#include "results/tables/name_merge.h"
#include "results/tables/result_table_codes.h"
#include "results/tables/result_table_layouts.h"
#include "results/tables/table_row_fields.h"

namespace vorn {

namespace db = platform::db;

namespace {

// For every project slot, the combined slot of the same name, else the last.
template <std::size_t N>
std::array<int, N> SlotMapping(db::TTable& own, db::TTable& all, const std::array<std::string, N>& names) {
  // The combined names are normalised once, before the search. The first equal name wins, and a
  // blank combined name matches nothing, so a blank project name also falls to the last slot; with
  // N = 5 that is index 4.
  std::array<std::string, N> combined;
  for (std::size_t j = 0; j < N; ++j) combined[j] = MergeNameForm(all.FieldByName(names[j]).AsString());
  std::array<int, N> map;
  for (std::size_t i = 0; i < N; ++i) {
    const std::string form = MergeNameForm(own.FieldByName(names[i]).AsString());
    map[i] = static_cast<int>(N) - 1;
    for (std::size_t j = 0; j < N; ++j) {
      if (!combined[j].empty() && combined[j] == form) {
        map[i] = static_cast<int>(j);
        break;
      }
    }
  }
  return map;
}

// The slots a flag text marks: every character that is not "0".
template <std::size_t N>
std::array<bool, N> FlagMarks(const std::string& text) {
  // A text shorter than N leaves the remaining slots unmarked, and characters past N are ignored.
  std::array<bool, N> marks{};
  for (std::size_t k = 0; k < N && k < text.size(); ++k) marks[k] = text[k] != '0';
  return marks;
}

template <std::size_t N>
std::string FlagText(const std::array<bool, N>& marks) {
  // The text has N characters whatever was read before, and any mark other than "0" comes back as
  // "1".
  std::string text(N, '0');
  for (std::size_t k = 0; k < N; ++k)
    if (marks[k]) text[k] = '1';
  return text;
}

double Value(db::TTable& table, const std::string& field) { return table.FieldByName(field).AsFloat(); }

void Add(db::TTable& all, const std::string& field, double value) {
  // Reads before it writes, so several project slots mapped to one combined slot accumulate there.
  // The table must be in the edit or insert state.
  db::TField f = all.FieldByName(field);
  f.SetAsFloat(f.AsFloat() + value);
}

// 単位区分 as a number: its digits and points read as an integer (0 when they are none).
int UnitOf(db::TTable& name) {
  std::int64_t unit = 0;
  return ParseInteger(Str_NumOnly(name.FieldByName("単位区分").AsString()), unit) ? static_cast<int>(unit) : 0;
}

// The mappings are indexed by project slot and give the combined slot; unitWeight stays in project
// slots.
struct TLevelMerge {
  db::TTable& own;  // the project's level table on the row to add
  db::TTable& all;  // the combined level table
  int unit;
  std::array<int, kTblItems> concrete, formwork;
  std::array<int, kTblBarRows> bar;
  std::array<int, kTblWeldsUsed> weld;
  std::array<double, kTblBarRows> unitWeight;  // the project's 単位重量nn
  std::int32_t lastOrdinal;

  // The combined row of the member kind (kAllCode: the grand total), found
  // or inserted, in the edit state with its key fields set.
  void EditCombinedRow(int kind) {
    // Set on every call because the key below is level, floor, member kind, while the caller left
    // the table in another order to read the last ordinal.
    all.SetIndexName(kIndex9);
    std::int32_t ordinal = 0;
    if (all.FindKey({kLevelTotal, kAllCode, kind})) {
      // A found row keeps its ordinal and the amounts of earlier projects; only a new row takes
      // the next number.
      ordinal = all.FieldByName("ﾚｺｰﾄﾞ序数").AsInteger();
      all.Edit();
    } else {
      ordinal = ++lastOrdinal;
      all.Insert();
    }
    all.FieldByName("ﾚｺｰﾄﾞ序数").SetAsInteger(ordinal);
    all.FieldByName("集計ﾚﾍﾞﾙ").SetAsInteger(kLevelTotal);
    all.FieldByName("部材区分").SetAsInteger(kind);
    all.FieldByName("部材名称").SetAsString(kind == kAllCode ? std::string() : TblKindName(kind));
    all.FieldByName("階区分").SetAsInteger(kAllCode);
    all.FieldByName("階名称").SetAsString("");
    all.FieldByName("Ｎｏ").SetAsInteger(kAllCode);
    all.FieldByName("名称").SetAsString("");
  }

  // The project row's amounts into the combined row being edited, each
  // through its slot mapping.
  void AddRow() {
    const TTblSlotFields& f = TblSlotFields();
    // The sum is made in 64 bits and then clamped: 2,147,483,000 + 1,000 is stored as
    // 2,147,483,647 instead of overflowing.
    const std::int64_t count = std::int64_t{all.FieldByName("ヵ所数").AsInteger()} + own.FieldByName("ヵ所数").AsInteger();
    all.FieldByName("ヵ所数").SetAsInteger(static_cast<std::int32_t>(
        std::clamp<std::int64_t>(count, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())));
    for (int i = 0; i < kTblItems; ++i) {
      Add(all, f.Concrete[concrete[i]], Value(own, f.Concrete[i]));
      Add(all, f.Formwork[formwork[i]], Value(own, f.Formwork[i]));
    }
    // Earthwork items have no mapping, so item i goes straight to item i.
    for (int i = 0; i < kTblEarthItems; ++i) Add(all, f.Earth[i], Value(own, f.Earth[i]));
    double weight = 0;
    for (int nn = 0; nn < kTblBarRows; ++nn) {
      const double quantity = Value(own, f.Bar[nn]);
      Add(all, f.Bar[bar[nn]], quantity);
      Add(all, f.BarKg[bar[nn]], Value(own, f.BarKg[nn]));
      // With unit 1 the quantity counts as the weight itself; otherwise 200 at a unit weight of
      // 0.995 gives 199. The weight is looked up by the project's slot nn, not the mapped one.
      weight += unit == 1 ? quantity : quantity * unitWeight[nn];
    }
    Add(all, "鉄筋Kg計", weight);
    for (int i = 0; i < kTblWeldsUsed; ++i) Add(all, f.Weld[weld[i]], Value(own, f.Weld[i]));
  }
};

}  // namespace

void Lvl2_DataSyukei(TMergeTables& m) {
  db::TTable& ownName = m.tbl_Name2;
  db::TTable& allName = m.tbl_Name1;
  db::TTable& own = m.tbl_Lvl22;
  db::TTable& all = m.tbl_Lvl21;
  const TTblSlotFields& f = TblSlotFields();
  // Both name records must be current before the unit, flags, names and weights are read from them
  // below.
  FindProjectNameRecord(ownName);
  FindCombinedNameRecord(allName);

  all.SetIndexName("");
  all.Last();
  TLevelMerge merge{own, all, UnitOf(allName), {}, {}, {}, {}, {}, 0};
  // A table at both Eof and Bof is empty and leaves lastOrdinal at 0, so the first inserted row
  // gets 1.
  if (!all.Eof() || !all.Bof()) merge.lastOrdinal = all.FieldByName("ﾚｺｰﾄﾞ序数").AsInteger();
  // Starting from the stored flags keeps the slots that earlier projects marked; this run only
  // adds marks.
  std::array<bool, kTblBarRows> barUsed = FlagMarks<kTblBarRows>(allName.FieldByName("鉄筋FLG").AsString());
  std::array<bool, kTblWeldsUsed> weldUsed = FlagMarks<kTblWeldsUsed>(allName.FieldByName("圧接FLG").AsString());
  merge.concrete = SlotMapping(ownName, allName, f.ConcreteNames);
  merge.formwork = SlotMapping(ownName, allName, f.FormworkNames);
  merge.bar = SlotMapping(ownName, allName, f.BarNames);
  merge.weld = SlotMapping(ownName, allName, f.WeldNames);
  std::array<double, kTblBarRows> lossRatio{};
  for (int nn = 0; nn < kTblBarRows; ++nn) {
    merge.unitWeight[nn] = Value(ownName, f.UnitWeights[nn]);
    lossRatio[nn] = Value(ownName, f.LossRatios[nn]);
  }

  own.SetIndexName(kIndex9);
  for (int kind = 1; kind <= kResultKindCount; ++kind) {
    // A member kind the project does not have is skipped and creates no combined row.
    if (!own.FindKey({kLevelTotal, kAllCode, kind})) continue;
    merge.EditCombinedRow(kind);
    merge.AddRow();
    all.Post();
  }

  // The grand total: its rebar per slot gives the project's weights, and the
  // combined grand total marks the used slots.
  std::array<double, kTblBarRows> slotTotal{};
  // Without a grand-total row slotTotal stays zero, so no weights are added below.
  if (own.FindKey({kLevelTotal, kAllCode, kAllCode})) {
    merge.EditCombinedRow(kAllCode);
    merge.AddRow();
    for (int nn = 0; nn < kTblBarRows; ++nn) {
      slotTotal[nn] = Value(own, f.Bar[nn]);
      // Read after AddRow, so the test sees this project's amount together with the earlier ones.
      if (Value(all, f.Bar[merge.bar[nn]]) != 0) barUsed[merge.bar[nn]] = true;
    }
    for (int i = 0; i < kTblWeldsUsed; ++i)
      if (Value(all, f.Weld[merge.weld[i]]) != 0) weldUsed[merge.weld[i]] = true;
    all.Post();
  }

  EditCombinedNameRecord(allName);
  for (int nn = 0; nn < kTblBarRows; ++nn) {
    const double weight = merge.unit == 1 ? slotTotal[nn] : slotTotal[nn] * merge.unitWeight[nn];
    if (weight == 0) continue;
    Add(allName, f.UnitWeights[merge.bar[nn]], weight);
    // The loss ratio is a percentage: a weight of 199 with a ratio of 3 adds 199 × 1.03 = 204.97.
    // Each project's own ratio is applied before summing, because the combined slot holds weights
    // and no ratio.
    Add(allName, f.LossRatios[merge.bar[nn]], weight * (1 + lossRatio[nn] / 100));
  }
  allName.FieldByName("鉄筋FLG").SetAsString(FlagText(barUsed));
  allName.FieldByName("圧接FLG").SetAsString(FlagText(weldUsed));
  allName.Post();
}

}  // namespace vorn
