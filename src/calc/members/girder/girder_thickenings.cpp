/*
 * Picks out the thickening records of the girder in hand and works out how far each one runs. The
 * indexes in the girder work select records from the composite cache's list for the calculation
 * floor. ThickeningLength turns a record's pattern into a layer, asks for each end whether that
 * layer stops at the footing, and takes off the support shift where it does. The returned pointers
 * lead into the cache, so they hold only while its list stays unchanged.
 */
#include "calc/members/girder/girder_thickenings.h"

#include <cmath>

#include "app/sentinels.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/composite_cache.h"
#include "calc/members/girder/girder_formula.h"
#include "calc/members/member_work.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace {

using ld = long double;

enum TLayer { kTopLayer, kBottomLayer, kSideLayer, kNoLayer };

// A pattern outside 1 to 5 has no layer: its length stays the value of its text, with no end
// shortened.
TLayer LayerOf(std::int32_t pattern) {
  switch (pattern) {
    case 1:
    case 4: return kTopLayer;
    case 2:
    case 5: return kBottomLayer;
    case 3: return kSideLayer;
    default: return kNoLayer;
  }
}

// Whether the layer stops at the footing at an end of junction case c.
bool StopsAtFooting(TLayer layer, std::int32_t c, float top, float baseTop) {
  switch (layer) {
    // Tops within 0.01 of the base top count as level, so a difference of 0.005 lets the layer run
    // on over the footing.
    case kTopLayer: return c == 5 && std::fabs(static_cast<ld>(top) - baseTop) > 0.01L;
    case kBottomLayer: return c == 2 || (c >= 4 && c <= 7);
    case kSideLayer: return c == 5;
    default: return false;
  }
}

}  // namespace

std::vector<const TMashiconRec*> GirderThickenings() {
  std::vector<const TMashiconRec*> r;
  const TCalcWorkspace& ws = CalcWork();
  if (!ws.CompositeCache) return r;
  const auto& list = ws.CompositeCache->MashiconLst[ws.CalcFloor];
  for (std::int32_t i : GirderWork().GirderMashiIdx) {
    // The first unusable index ends the list; entries after it are not read.
    if (i == kNoIndex || i < 0 || static_cast<std::size_t>(i) >= list.Count()) break;
    r.push_back(&list[static_cast<std::size_t>(i)]);
  }
  return r;
}

bool IsWholeGirderThickening(const TMashiconRec& m) {
  return platform::text::UpperAscii(m.LengthText.view()) == "L" || m.LengthCode == kMashiWhole;
}

float ThickeningLength(const TMashiconRec& m) {
  const TGirderWork& g = GirderWork();
  const TLineMemberWork& l = LineWork();
  const TLayer layer = LayerOf(m.Pattern);
  const bool st = layer != kNoLayer && StopsAtFooting(layer, g.GirderStJoint, g.GTopSt, g.FootBaseTopSt);
  const bool ed = layer != kNoLayer && StopsAtFooting(layer, g.GirderEdJoint, g.GTopEd, g.FootBaseTopEd);
  ld len = GirderFormula_Value(m.LengthText.view());
  if (IsWholeGirderThickening(m) && layer != kNoLayer) {
    // The member length replaces the text's value here: 6.00 with shifts of 0.30 and 0.25, stopped
    // at both ends, gives 5.45.
    len = g.MemberLengthF;
    if (st) len -= l.SupportShiftSt;
    if (ed) len -= l.SupportShiftEd;
  }
  if (m.LengthCode == kMashiFromStart && st) len -= l.SupportShiftSt;
  if (m.LengthCode == kMashiToEnd && ed) len -= l.SupportShiftEd;
  return static_cast<float>(len);
}

}  // namespace vorn
