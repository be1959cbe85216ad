/*
 * Looks up section records by name or index in the workspace's list cache and reads depths, widths
 * and thicknesses from them. Where a name occurs twice, the first record counts. Girder look-ups
 * take their floor from GirderListFloor, which sends footing names to floor 1, so an index is
 * meaningful only with that floor. Returned pointers lead into the cache and hold while its lists
 * stay unchanged.
 */
#include "calc/members/girder/girder_lists.h"

#include "calc/core/calc_globals.h"
#include "calc/members/member_work.h"

namespace vorn {

namespace {

template <class List>
auto FindFirst(List& list, std::string_view name) -> decltype(&list[0]) {
  for (auto& rec : list)
    if (rec.Name == name) return &rec;
  return nullptr;
}

// Floors count from 1; this check comes before the floor is used as an index.
bool ValidFloor(std::int32_t f) { return f >= 1 && f <= kCalcMaxFloors; }

}  // namespace

std::int32_t GirderListFloor(std::string_view name) { return IsFootingName(name) ? 1 : CalcWork().CalcFloor; }

std::int32_t GirderLst_IndexOf(std::string_view name) {
  const std::int32_t f = GirderListFloor(name);
  if (!ValidFloor(f)) return -1;
  const auto& list = ListCacheOf(CalcWork()).GirderLst[f];
  for (std::size_t i = 0; i < list.Count(); ++i)
    if (list[i].Name == name) return static_cast<std::int32_t>(i);
  return -1;
}

// Accepts the -1 of GirderLst_IndexOf and answers null, so the two calls can be chained.
const TGirderLstRec* GirderLst_At(std::int32_t floor, std::int32_t i) {
  if (!ValidFloor(floor) || i < 0) return nullptr;
  const auto& list = ListCacheOf(CalcWork()).GirderLst[floor];
  return static_cast<std::size_t>(i) < list.Count() ? &list[static_cast<std::size_t>(i)] : nullptr;
}

std::string NunoLst_Name(std::int32_t floor, std::int32_t i) {
  if (!ValidFloor(floor) || i < 0) return std::string();
  const auto& list = ListCacheOf(CalcWork()).NunoLst[floor];
  return static_cast<std::size_t>(i) < list.Count() ? list[static_cast<std::size_t>(i)].StripFootingName.str()
                                                    : std::string();
}

const TFootingLstRec* FootingLst_Find(std::string_view name) {
  return FindFirst(ListCacheOf(CalcWork()).FootingLst, name);
}

const TColumnLstRec* ColumnLst_Find(std::int32_t floor, std::string_view name) {
  if (!ValidFloor(floor)) return nullptr;
  return FindFirst(ListCacheOf(CalcWork()).ColumnLst[floor], name);
}

const TBColumnLstRec* BColumnLst_Find(std::int32_t floor, std::string_view name) {
  if (!ValidFloor(floor)) return nullptr;
  return FindFirst(ListCacheOf(CalcWork()).BColumnLst[floor], name);
}

const TWallLstRec* WallLst_Find(std::string_view name) { return FindFirst(ListCacheOf(CalcWork()).WallLst, name); }

float GirderLst_Depth(std::string_view name) {
  // An unknown name passes through as index -1 and null, and ends as depth 0.
  const TGirderLstRec* g = GirderLst_At(GirderListFloor(name), GirderLst_IndexOf(name));
  return g ? g->DepthB : 0.0f;
}

float GirderLst_Width(std::string_view name) {
  const TGirderLstRec* g = GirderLst_At(GirderListFloor(name), GirderLst_IndexOf(name));
  return g ? g->WidthB : 0.0f;
}

float WallLst_Thickness(std::string_view name) {
  const TWallLstRec* w = WallLst_Find(name);
  // An unlisted wall gives 0, the same as a listed one with no thickness.
  return w ? w->ThickTop : 0.0f;
}

bool GirderLst_HasBase(std::string_view name) {
  // In mode 0 no girder has a base, whatever the lists hold.
  if (StripFootingMode == 0) return false;
  const std::int32_t i = GirderLst_IndexOf(name);
  if (i < 0) return false;
  // The strip name is read at the girder's own index, so both lists of a floor must keep the same
  // order.
  const std::string strip = NunoLst_Name(GirderListFloor(name), i);
  return !strip.empty() && strip != kNoStripFooting;
}

}  // namespace vorn
