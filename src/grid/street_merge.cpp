#include "grid/street_merge.h"

#include <algorithm>

#include "app/length_messages.h"
#include "grid/grid_line_ops.h"
#include "grid/grid_messages.h"

namespace vorn {

namespace {

void MarkStreet(TGridModel& model, std::int32_t s, std::int32_t mark) {
  for (std::int32_t k = 0; k < model.StreetItemCounts[s]; ++k) model.StreetItems[s][k].Mark = mark;
}

// A name longer than a street keeps is refused: cut, it could name another
// street.
bool StreetNameFits(std::string_view name) { return name.size() <= GridName::kCapacity; }

GridResult RefuseStreetName() { return GridResult::Refuse(NameLengthMessage(GridName::kCapacity)); }

}  // namespace

bool ChainStreet(TStreetMergeSelection& sel, std::int32_t s, std::int32_t f, std::int32_t l, std::int32_t kind,
                 std::int32_t arcSt, std::int32_t arcEd) {
  if (sel.empty()) {
    sel.Streets.push_back({s, 1, 100});
    sel.ChainStart = f;
    sel.ChainEnd = l;
    sel.NextBefore = 99;
    sel.NextAfter = 101;
    sel.BaseKind = kind;
    sel.ArcLink = arcEd;
    return true;
  }
  // How the street touches the chain, tested against the chain ends as they
  // stand; a later hit replaces an earlier one. The ends and place counters
  // move with every hit, before the street is accepted: a street refused for
  // its kind leaves them moved, and the gap of its unused place makes
  // MergeStreets refuse the chain.
  const std::int32_t start = sel.ChainStart, end = sel.ChainEnd;
  bool hit = false;
  std::int32_t direction = 0, key = 0;
  if (f == start) {
    sel.ChainStart = l;
    direction = -1;
    key = sel.NextBefore--;
    hit = true;
  }
  if (l == start) {
    sel.ChainStart = f;
    direction = 1;
    key = sel.NextBefore--;
    hit = true;
  }
  if (f == end) {
    sel.ChainEnd = l;
    direction = 1;
    key = sel.NextAfter++;
    hit = true;
  }
  if (l == end) {
    sel.ChainEnd = f;
    direction = -1;
    key = sel.NextAfter++;
    hit = true;
  }
  const bool sameKind = kind == sel.BaseKind;
  const bool linked = !(sel.BaseKind == kItemArc && kind == kItemArc) || sel.ArcLink == arcSt;
  if (!hit || !sameKind || !linked) return false;
  sel.Streets.push_back({s, direction, key});
  sel.ArcLink = arcEd;
  return true;
}

std::vector<const TStreetMergeSelection::Entry*> ChainOrder(const TStreetMergeSelection& sel) {
  const std::size_t n = sel.Streets.size();
  if (n == 0) return {};
  std::int32_t minKey = sel.Streets[0].OrderKey;
  for (const auto& e : sel.Streets) minKey = std::min(minKey, e.OrderKey);
  std::vector<const TStreetMergeSelection::Entry*> byPlace(n, nullptr);
  for (const auto& e : sel.Streets) {
    const std::size_t place = static_cast<std::size_t>(e.OrderKey - minKey);
    if (place < n) byPlace[place] = &e;
  }
  if (std::any_of(byPlace.begin(), byPlace.end(), [](auto* e) { return e == nullptr; })) return {};
  return byPlace;
}

GridResult SelectStreetForMerge(TGridModel& model, TStreetMergeSelection& sel, std::int32_t s) {
  if (s < 0 || s >= model.StreetCount || model.StreetItemCounts[s] <= 0) return GridResult::Ok();
  for (const auto& e : sel.Streets) {
    if (e.Street == s) return GridResult::Ok();
  }
  const TGridLineRec& firstItem = model.StreetItems[s][0];
  const std::int32_t f = firstItem.StColumn;
  const std::int32_t l = model.StreetItems[s][model.StreetItemCounts[s] - 1].EdColumn;
  if (!ChainStreet(sel, s, f, l, firstItem.Kind, firstItem.ArcSt, firstItem.ArcEd)) {
    return GridResult::Refuse(grid_messages::kStreetNotMergeable);
  }
  MarkStreet(model, s, kItemMarkSelected);
  return GridResult::Ok();
}

bool MarkMergeSelection(TGridModel& model) {
  bool any = false;
  for (std::int32_t s = 0; s < model.StreetCount && !any; ++s) {
    for (std::int32_t k = 0; k < model.StreetItemCounts[s]; ++k) {
      if (model.StreetItems[s][k].Mark > 90) any = true;
    }
  }
  if (!any) return false;
  for (std::int32_t s = 0; s < model.StreetCount; ++s) {
    for (std::int32_t k = 0; k < model.StreetItemCounts[s]; ++k) {
      TGridLineRec& item = model.StreetItems[s][k];
      item.Mark = item.Mark == kItemMarkSelected ? kItemMarkHover : kItemMarkPlain;
    }
  }
  return true;
}

GridResult MergeStreets(TGridModel& model, TStreetMergeSelection& sel, std::string_view name,
                        std::int32_t* joinedStreet) {
  if (sel.empty()) return GridResult::Ok();
  if (!StreetNameFits(name)) return RefuseStreetName();

  // Each selected street's place in the chain; every place must be taken.
  const std::vector<const TStreetMergeSelection::Entry*> byPlace = ChainOrder(sel);
  std::int32_t total = 0;
  for (const auto& e : sel.Streets) total += model.StreetItemCounts[e.Street];
  const bool complete = !byPlace.empty();
  if (!complete || total > kGridMaxItems) {
    sel.clear();
    return GridResult::Refuse(complete ? grid_messages::kTooManyItems : grid_messages::kMergeSelectionBroken);
  }

  // Collect the items in chain order; a street walked backwards gives its
  // items last to first with start and end exchanged.
  std::vector<TGridLineRec> joined;
  for (const auto* e : byPlace) {
    const TGridLineRec* items = model.StreetItems[e->Street];
    const std::int32_t count = model.StreetItemCounts[e->Street];
    if (e->Direction == 1) {
      joined.insert(joined.end(), items, items + count);
    } else {
      for (std::int32_t k = count - 1; k >= 0; --k) {
        TGridLineRec item = items[k];
        std::swap(item.StColumn, item.EdColumn);
        joined.push_back(item);
      }
    }
  }
  const std::int32_t base = sel.Streets[0].Street;
  model.StreetNames[base] = name;
  for (const auto& e : sel.Streets) model.StreetItemCounts[e.Street] = 0;
  for (std::size_t k = 0; k < joined.size(); ++k) {
    joined[k].Mark = kItemMarkPlain;
    model.StreetItems[base][k] = joined[k];
  }
  model.StreetItemCounts[base] = static_cast<std::int32_t>(joined.size());

  // The emptied streets go; the joined street keeps its place among the rest.
  std::int32_t removedBefore = 0;
  for (const auto& e : sel.Streets) {
    if (e.Street < base) ++removedBefore;
  }
  RemoveEmptyStreets(model);
  if (joinedStreet) *joinedStreet = base - removedBefore;
  sel.clear();
  return GridResult::Ok();
}

GridResult SetStreetName(TGridModel& model, std::int32_t street, std::string_view name) {
  if (!StreetNameFits(name)) return RefuseStreetName();
  if (street >= 0 && street < model.StreetCount) model.StreetNames[street] = name;
  return GridResult::Ok();
}

}  // namespace vorn
