#include "results/tables/name_merge.h"

#include <array>
#include <utility>

#include "app/text_routines.h"
#include "calc/core/calc_text.h"
#include "platform/db/db_error.h"
#include "results/tables/table_row_fields.h"

namespace vorn {

namespace db = platform::db;

namespace {

std::string Trimmed(db::TTable& table, const std::string& field) {
  return std::string(TrimBlanks(table.FieldByName(field).AsString()));
}

// Looks for each project slot's name among the combined slots. Concrete and
// formwork look at every slot; bars and welds stop at the first free one.
// A name without a slot goes into the first free slot, or turns the last
// one into "その他". A slot that changes its name has its weights reset.
template <std::size_t N>
void MergeSlotNames(db::TTable& own, db::TTable& all, const std::array<std::string, N>& names, bool stopAtFree,
                    const std::array<std::string, N>* weights = nullptr,
                    const std::array<std::string, N>* losses = nullptr) {
  for (std::size_t i = 0; i < N; ++i) {
    const std::string text = own.FieldByName(names[i]).AsString();
    const std::string form = MergeNameForm(text);
    int free = -1;
    bool found = false;
    for (std::size_t j = 0; j < N && !found; ++j) {
      const std::string slot = all.FieldByName(names[j]).AsString();
      if (MergeNameForm(slot) == form) {
        found = true;
      } else if (slot.empty() && free < 0) {
        free = static_cast<int>(j);
        if (stopAtFree) break;
      }
    }
    if (found) continue;
    const std::size_t target = free >= 0 ? static_cast<std::size_t>(free) : N - 1;
    all.FieldByName(names[target]).SetAsString(free >= 0 ? text : std::string(kOtherSlotName));
    if (weights) all.FieldByName((*weights)[target]).SetAsFloat(0);
    if (losses) all.FieldByName((*losses)[target]).SetAsFloat(0);
  }
}

void AddField(db::TTable& all, db::TTable& own, const char* field) {
  db::TField f = all.FieldByName(field);
  f.SetAsFloat(f.AsFloat() + own.FieldByName(field).AsFloat());
}

// The sort key of a bar name: "その他" after every designation.
std::string BarSortKey(const std::string& name) {
  return HanToZen(name == kOtherSlotName ? "ﾒ" + name : name);
}

// The sort key of a weld name: "その他" after the designations, and a pair
// of sizes ("D13/D10") after the single sizes; "/" alone gets both marks.
std::string WeldSortKey(const std::string& name) {
  std::string key = name;
  if (name == kOtherSlotName) key = "ﾒ" + key;
  if (name == "/") key = "ﾈ" + key;
  if (key.find('/') != std::string::npos) key = "ﾈ" + key;  // no CP932 trail byte is '/'
  return HanToZen(key);
}

// Sorts the slots in place: slot i takes slot j's name (and weights) when
// its own name is empty, or when its key is greater and slot j is named.
// Keys compare as byte strings (std::string compares its bytes unsigned).
template <std::size_t N>
void SortSlots(db::TTable& all, const std::array<std::string, N>& names, std::string (*keyOf)(const std::string&),
               const std::array<std::string, N>* weights = nullptr,
               const std::array<std::string, N>* losses = nullptr) {
  for (std::size_t i = 0; i < N; ++i) {
    for (std::size_t j = i; j < N; ++j) {
      const std::string a = Trimmed(all, names[i]), b = Trimmed(all, names[j]);
      if (!(a.empty() || (keyOf(a) > keyOf(b) && !b.empty()))) continue;
      all.FieldByName(names[i]).SetAsString(b);
      all.FieldByName(names[j]).SetAsString(a);
      for (const std::array<std::string, N>* values : {weights, losses}) {
        if (!values) continue;
        db::TField x = all.FieldByName((*values)[i]), y = all.FieldByName((*values)[j]);
        const double v = x.AsFloat();
        x.SetAsFloat(y.AsFloat());
        y.SetAsFloat(v);
      }
    }
  }
}

}  // namespace

std::string MergeNameForm(std::string_view name) { return HanToZen(TrimBlanks(name)); }

void FindProjectNameRecord(db::TTable& name) {
  name.SetIndexName("");
  if (!name.FindKey({1}))
    throw db::EDatabaseError("テーブル「" + name.FilePath() + "」にﾚｺｰﾄﾞ序数 1 の行がありません。");
}

void FindCombinedNameRecord(db::TTable& name) {
  name.SetIndexName("");
  if (name.FindKey({1})) return;
  name.Insert();
  name.FieldByName("ﾚｺｰﾄﾞ序数").SetAsInteger(1);
  name.Post();
}

void EditCombinedNameRecord(db::TTable& name) {
  FindCombinedNameRecord(name);
  name.Edit();
  name.FieldByName("ﾚｺｰﾄﾞ序数").SetAsInteger(1);
}

void Name_DataSyukei(TMergeTables& m) {
  db::TTable& own = m.tbl_Name2;
  db::TTable& all = m.tbl_Name1;
  const TTblSlotFields& f = TblSlotFields();
  FindProjectNameRecord(own);
  EditCombinedNameRecord(all);
  for (int n = 0; n < kTblBarRows; ++n) {
    all.FieldByName(f.UnitWeights[n]).SetAsFloat(0);
    all.FieldByName(f.LossRatios[n]).SetAsFloat(0);
  }
  MergeSlotNames(own, all, f.ConcreteNames, false);
  MergeSlotNames(own, all, f.FormworkNames, false);
  MergeSlotNames(own, all, f.BarNames, true, &f.UnitWeights, &f.LossRatios);
  MergeSlotNames(own, all, f.WeldNames, true);
  for (const char* area : {"建築面積", "延床面積", "施工面積"}) AddField(all, own, area);
  all.FieldByName("単位区分").SetAsString(own.FieldByName("単位区分").AsString());
  all.FieldByName("鉄筋FLG").SetAsString(std::string(kTblBarRows, '0'));
  all.FieldByName("圧接FLG").SetAsString(std::string(kTblWeldsUsed, '0'));
  all.Post();
}

void Name_Data_Sort(TMergeTables& m) {
  db::TTable& all = m.tbl_Name1;
  const TTblSlotFields& f = TblSlotFields();
  EditCombinedNameRecord(all);
  SortSlots(all, f.BarNames, BarSortKey, &f.UnitWeights, &f.LossRatios);
  SortSlots(all, f.WeldNames, WeldSortKey);
  all.Post();
}

}  // namespace vorn
