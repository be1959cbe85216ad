/*
 * Finds the areas where the wall touches footings, pedestals, columns and the girder on its line,
 * and adds them to the floor's formwork deduction tables. Heights are compared as vertical ranges,
 * and each contact is an overlap times the thickness t1. All areas go through Record, which drops
 * those that are too small or have no valid formwork kind. Both functions read the wall and its
 * ends from the shared work records, so these must be loaded first.
 */
#include "calc/members/wall/wall_connection_areas.h"

#include <algorithm>
#include <cmath>

#include "calc/members/girder/girder_text.h"
#include "calc/members/member_work.h"
#include "calc/members/wall/wall_opening_terms.h"
#include "calc/members/wall/wall_openings.h"

namespace vorn {

namespace {

using ld = long double;

constexpr int kColumnTable = 0, kPedestalTable = 1, kFootingTable = 2;

// The areas are float32 quantities: 5 m x 0.2 m is 1 m², not a hair above it.
bool Counts(float area) { return area > 1.0f || CalcWork().PanelMinusMode == 1; }

// Each contact is tested on its own before it is added, so two of 0.8 stay out although together
// they exceed 1.
void Record(float* table, std::int32_t kind, ld area) {
  const float a = static_cast<float>(area);
  if (kind < 0 || kind >= kKindCount || !Counts(a)) return;
  table[kind] = static_cast<float>(static_cast<ld>(table[kind]) + a);
}

}  // namespace

void WallFootingConnection(bool start) {
  TCalcWorkspace& ws = CalcWork();
  const TWallWork& w = WallWork();
  const TLineMemberWork& l = LineWork();
  const TGirderWork& g = GirderWork();
  const ld t1 = l.WallThick1;
  const ld wt = static_cast<ld>(w.WallRefTop) - l.LineGirderDepth;
  const ld wb = wt - ws.WallHeight;
  const ld fa = start ? g.FootBaseTopSt : g.FootBaseTopEd;
  const ld h2 = start ? g.FootSlopeHSt : g.FootSlopeHEd;
  const ld fc = start ? g.EndBottomSt : g.EndBottomEd;
  const ld ls = start ? l.SupportShiftSt : l.SupportShiftEd;
  const ld ft = fa + h2;
  auto overlap = [&](ld x, ld y) { return std::max<ld>(0, std::min(y, wt) - std::max(x, wb)); };
  // The footing reaches from fc up to ft. If the wall's range from wb to wt does not meet it, the
  // pedestal above is not looked at either.
  if (ft <= wb || wt <= fc) return;

  ld slope = 0;
  if (h2 > 0) {
    // Under a line girder that the footing reaches, the slope counts by its height. Otherwise it
    // counts by its slanted length, if steeper than 0.3: h2 0.4 and ls 0.3 give 0.5 when fully
    // covered. Testing ls first avoids a division by zero.
    if (!w.LineGirderName.empty() && ft >= wt) {
      slope = overlap(ft - h2, ft) * t1;
    } else if (ls > 0 && h2 / ls > 0.3L) {
      slope = overlap(ft - h2, ft) / h2 * std::sqrt(ls * ls + h2 * h2) * t1;
    }
  }
  Record(ws.WallJointKata[kFootingTable], start ? g.FootFormKindSt : g.FootFormKindEd,
         slope + overlap(fc, fa) * t1);

  const bool column = start ? !l.StNodeNameUp.empty() && l.UpKindSt == 2 : !l.EdNodeNameUp.empty() && l.UpKindEd == 2;
  if (!column) return;
  const ld up = start ? g.UpBottomSt : g.UpBottomEd;
  ld area = overlap(ft, up) * t1;
  // With up below ft the range is reversed and overlap would give 0, so the height between them is
  // taken whole if the wall meets it.
  if (up < ft) area = wt >= up && wb <= ft ? (ft - up) * t1 : 0;
  Record(ws.WallJointKata[kPedestalTable], start ? w.UpPedFormKindSt : w.UpPedFormKindEd, area);
}

void WallColumnAndGirderConnection() {
  TCalcWorkspace& ws = CalcWork();
  TWallWork& w = WallWork();
  const TLineMemberWork& l = LineWork();
  const TGirderWork& g = GirderWork();
  const ld t1 = l.WallThick1;
  ld left = 0, right = 0, top = 0;
  for (const TWallOpeningTerm& o : WallOpeningTerms()) {
    if (!o.Deducted) continue;
    const std::string_view name = o.Entry->Name.view();
    const std::int32_t p = o.Entry->Position, n = o.Entry->Count;
    left += n * static_cast<ld>(OpeningLeftSide(name, p));
    right += n * static_cast<ld>(OpeningRightSide(name, p));
    top += n * static_cast<ld>(OpeningTopSide(name, p));
  }
  if (!l.StNodeName.empty() && l.StNodeKind == 2) {
    // The reduced value is stored back, so a second call for the same wall would subtract the
    // openings again. Openings longer than the end leave 0.
    w.EndOverSt = static_cast<float>(std::max<ld>(0, w.EndOverSt - left));
    Record(ws.WallJointKata[kColumnTable], g.FootFormKindSt, w.EndOverSt * t1);
  }
  if (!l.EdNodeName.empty() && l.EdNodeKind == 2) {
    w.EndOverEd = static_cast<float>(std::max<ld>(0, w.EndOverEd - right));
    Record(ws.WallJointKata[kColumnTable], g.FootFormKindEd, w.EndOverEd * t1);
  }
  if (!w.LineGirderName.empty() && w.LineGirderFormKind < kNoFormKind) {
    const int cls = GirderClassOf(w.LineGirderName.view());
    Record(ws.WallGirderMinus.Sums[cls], w.LineGirderFormKind, (ws.MemberLength - top) * t1);
  }
}

}  // namespace vorn
