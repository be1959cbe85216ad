/*
 * Gives the bar routines one view of a grade column, whichever of the two page records it comes
 * from.
 */
#include "calc/members/girder/bars/girder_spec_row.h"

#include <algorithm>
#include <memory>

#include "calc/core/calc_workspace.h"
#include "calc/core/spec_cache.h"
#include "calc/members/member_work.h"

namespace vorn {

namespace {

// Apart from WeldFrom the result holds pointers into the record, so it must not outlive the cached
// cell.
template <class R>
TGirderSpecRow RowOf(const R& r) {
  TGirderSpecRow v;
  v.WeldFrom = r.WeldFrom;
  v.Lap = &r.LapLength;
  v.Hook = &r.HookLength;
  v.WebLap = &r.WebLapLength;
  v.Anchor = r.Anchor;
  v.TopAnchor = r.TopAnchor;
  v.ExtraEndTop = &r.ExtraEndTop;
  v.ExtraMidTop = &r.ExtraMidTop;
  v.ExtraWeb = &r.ExtraWeb;
  v.RangeUpper = r.TopRangeUpper;
  v.RangeLower = r.TopRangeLower;
  v.Hooks = r.Hooks;
  return v;
}

}  // namespace

TGirderSpecRow GirderSpecRow(std::int32_t grade) {
  TCalcWorkspace& ws = CalcWork();
  // A negative grade reads the first column, one beyond the range the last.
  const TShiyoCell& cell = SpecCacheOf(ws).ShiyoRow[std::clamp(grade, 0, kShiyoGradeColumns - 1)];
  return GirderWork().GirderSpecPage == 1 ? RowOf(cell.FG) : RowOf(cell.G);
}

std::int32_t GirderKikakuPage() { return GirderWork().GirderSpecPage == 1 ? 4 : 6; }

}  // namespace vorn
