/*
 * Books a finished calculation line into the totals of its record and completes the line on the
 * way: kinds are resolved and written back, and empty results can become "0.00". AddLineToTotals
 * runs the parts in order: concrete, formwork, earthwork, then bars and welds. Amounts are handed
 * to AddToTotal as texts, after the kind, bar row or weld index has picked the total.
 * ClearUncountedEarth has to run before the adding, since nothing here takes a booked item back
 * out.
 */
#include "calc/members/line_totals.h"

#include <stdexcept>
#include <string>

#include "calc/core/bar_counts.h"
#include "calc/core/weld_names.h"
#include "calc/members/girder/girder_text.h"

namespace vorn {

namespace {

using platform::text::ShortString;

template <std::size_t N>
void ZeroIfEmpty(ShortString<N>& s) {
  if (s.empty()) s = "0.00";
}

// Returns only a kind that can index the totals. BadKind is expected to throw; when it is not set,
// or returns after all, the logic_error keeps an index such as -1 away from the arrays.
std::int32_t CheckedKind(TCalcLineRec& line, TBuzaiRec& rec, TKindQuantity quantity, std::int32_t kind,
                         const TLineTotalsRules& rules) {
  if (kind >= 0 && kind < kKindCount) return kind;
  if (rules.BadKind) rules.BadKind(line, rec, quantity, kind);
  throw std::logic_error("kind " + std::to_string(kind) + " outside the totals");
}

void ClearItem(TItemBlock& item) {
  item.Formula.clear();
  item.Qty.clear();
  item.Result.clear();
}

}  // namespace

// Modes other than 1 and 2 leave the line untouched. An emptied result still passes through
// AddEarthLines, where ZeroFill turns it into "0.00".
void ClearUncountedEarth(TCalcLineRec& line, std::int32_t earthMode) {
  if (earthMode != 1 && earthMode != 2) return;
  ClearItem(line.Nekiri);
  ClearItem(line.Umemodoshi);
  if (earthMode != 2) return;
  ClearItem(line.Zando);
  ClearItem(line.Morido);
}

// The further lines are first gathered per kind in local sums; only then do the main result and
// the sums go into rec. Every kind is checked before the first total changes, so a bad kind throws
// with rec's totals of this quantity as they were, though kinds already resolved stay written in
// the line.
void AddKindLines(TCalcLineRec& line, TBuzaiRec& rec, TKindQuantity quantity,
                  const std::int32_t (&listKinds)[kAddPartRows], std::int32_t ownKind,
                  const TLineTotalsRules& rules, const TSetApart& apart) {
  const bool concrete = quantity == TKindQuantity::Concrete;
  ShortString<20>(&totals)[kKindCount] = concrete ? rec.ConTotal : rec.KataTotal;
  std::int32_t& mainKind = concrete ? line.ConKind : line.KataKind;
  ShortString<10>& mainResult = concrete ? line.ConResult : line.KataResult;
  std::int32_t(&kinds)[kAddLineCount] = concrete ? line.AddConKind : line.AddKataKind;
  ShortString<10>(&results)[kAddLineCount] = concrete ? line.AddConResult : line.AddKataResult;

  ShortString<20> sums[kKindCount];
  for (auto& s : sums) s = "0.00";
  for (int i = 0; i < kAddLineCount; ++i) {
    if (results[i].empty()) continue;
    const bool listed = i < kListAddLineCount;
    const std::int32_t code = listed ? listKinds[i] : kinds[i];
    std::int32_t kind = code;
    // With ownKind 5, code 0 gives kind 5 and code 3 gives kind 2. Without StoredKindCodes the
    // later lines hold the kind itself, and there 0 is simply kind 0.
    if (listed || rules.StoredKindCodes) kind = code == 0 ? ownKind : code - 1;
    kind = CheckedKind(line, rec, quantity, kind, rules);
    AddToTotal(sums[kind], results[i].view());
    // The resolved kind replaces the code. With StoredKindCodes a second pass over the same line
    // would decode it again (3 becomes 2, then 1), so the codes must be filled anew before the
    // line comes here again.
    kinds[i] = kind;
  }
  mainKind = ownKind;
  if (rules.ZeroFill) ZeroIfEmpty(mainResult);
  ShortString<20>& own = totals[CheckedKind(line, rec, quantity, ownKind, rules)];
  // A main result of 12.50 with 3.00 set apart adds 3.00 to apart.Kind and the text "12.50-3.00"
  // to the own kind, so that both together still make 12.50. The line itself keeps the full 12.50.
  if (apart.Volume > 0) {
    AddToTotal(totals[CheckedKind(line, rec, quantity, apart.Kind, rules)], N2(apart.Volume));
    AddToTotal(own, mainResult.str() + "-" + N2(apart.Volume));
  } else {
    AddToTotal(own, mainResult.view());
  }
  for (int k = 0; k < kKindCount; ++k) AddToTotal(totals[k], sums[k].view());
}

void AddEarthLines(TCalcLineRec& line, TBuzaiRec& rec, const TLineTotalsRules& rules) {
  // The position in this array is also the index into rec.EarthTotal, so both must keep the same
  // order.
  TItemBlock* const items[kEarthCount] = {&line.Sute,   &line.SuteKata, &line.Jigyo,    &line.Rapple,     &line.RappleKata,
                                          &line.Nekiri, &line.Morido,   &line.Sukitori, &line.Umemodoshi, &line.Zando};
  const auto item = [&](int j) {
    if (rules.ZeroFill) ZeroIfEmpty(items[j]->Result);
    AddToTotal(rec.EarthTotal[j], items[j]->Result.view());
  };
  const auto subBase = [&] {
    for (int k = 0; k < kSubBaseExtraCount; ++k) {
      if (rules.ZeroFill) ZeroIfEmpty(line.SubBaseResult[k]);
      AddToTotal(rec.SubBaseTotal[k], line.SubBaseResult[k].view());
    }
  };
  constexpr int kSubBase = -1;
  // Both lists name each item once and the sub-base step once. They need equal lengths, because
  // the loop chooses between the two arrays in a conditional expression.
  static constexpr int kItemsThenSubBase[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, kSubBase};
  static constexpr int kSlab[] = {0, 1, 4, 2, kSubBase, 3, 5, 6, 7, 8, 9};
  for (int step : rules.EarthOrder == TEarthOrder::Slab ? kSlab : kItemsThenSubBase) {
    if (step == kSubBase)
      subBase();
    else
      item(step);
  }
}

void AddBarLines(TCalcLineRec& line, TBuzaiRec& rec, const TLineTotalsRules& rules, bool addedLines) {
  TBarRowLookup rows;
  for (int i = 0; i < kBarLineCount; ++i) {
    if (rules.ZeroFill) ZeroIfEmpty(line.BarResult[i]);
    const std::int32_t k = rows.RowOf(line.BarSize[i].view());
    // An empty result also differs from "0.00", so without ZeroFill it reaches UnknownBarSize as
    // well.
    if (k >= 1 && k <= kBarRowCount)
      AddToTotal(BarTotalOf(rec, k), line.BarResult[i].view());
    else if (rules.UnknownBarSize && line.BarResult[i].view() != "0.00")
      // A quantity of a size the bar table does not have would vanish from the totals.
      rules.UnknownBarSize(line, i);
  }
  if (addedLines) {
    // Bar rows count from 1, so element 0 stays unused.
    ShortString<20> sums[kBarRowCount + 1];
    for (auto& s : sums) s = "0.00";
    for (int i = 0; i < kAddBarLineCount; ++i) {
      if (line.AddBarResult[i].empty()) continue;
      const std::int32_t k = rows.RowOf(line.AddBarSize[i].view());
      if (k >= 1 && k <= kBarRowCount) AddToTotal(sums[k], line.AddBarResult[i].view());
    }
    for (int k = 1; k <= kBarRowCount; ++k) AddToTotal(BarTotalOf(rec, k), sums[k].view());
  }
  const auto weld = [&](const ShortString<4>& size, const ShortString<10>& count) {
    if (count.empty()) return;
    const std::int32_t w = GasJoint_IndexOf(size.view());
    // RefuseUnknownWeld lets an index outside 1..kWeldCount through, so that WeldTotalOf raises
    // the error. A line without a joint count has returned before this and cannot raise it.
    if (rules.RefuseUnknownWeld || (w >= 1 && w <= kWeldCount)) AddToTotal(WeldTotalOf(rec, w), count.view());
  };
  if (addedLines)
    for (int i = 0; i < kAddBarLineCount; ++i) weld(line.AddBarSize[i], line.AddBarJoints[i]);
  for (int i = 0; i < kBarLineCount; ++i) weld(line.BarSize[i], line.BarJoints[i]);
}

void AddLineToTotals(TCalcLineRec& line, TBuzaiRec& rec, const TLstAddPart& add, std::int32_t conKind,
                     std::int32_t kataKind, const TLineTotalsRules& rules, const TSetApart& apart) {
  AddKindLines(line, rec, TKindQuantity::Concrete, add.ConKindNo, conKind, rules, apart);
  // Formwork has nothing set apart: the default volume of 0 applies.
  AddKindLines(line, rec, TKindQuantity::Formwork, add.FormKindNo, kataKind, rules);
  AddEarthLines(line, rec, rules);
  AddBarLines(line, rec, rules, true);
}

}  // namespace vorn
