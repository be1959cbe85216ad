/*
 * Loads the strip footing's dimensions and sub-base thicknesses into the girder work, and finds
 * the base width under another girder by the same route. GirderBase_Width borrows the current
 * girder's fields for that load and puts them back afterwards, so a field newly written by
 * StripBase_Load must join the saved ones.
 */
#include "calc/members/girder/strip_base.h"

#include "calc/members/girder/girder_lists.h"
#include "calc/members/girder/girder_sub_base.h"
#include "app/rounding.h"
#include "calc/members/member_work.h"

namespace vorn {

// A hit leaves NunoName as it was; only a miss changes it.
void StripBase_Load(std::string_view name) {
  TCalcWorkspace& ws = CalcWork();
  TGirderWork& g = GirderWork();
  g.NunoWidth = g.GDepthCut = g.NunoHeight2 = 0;
  g.NunoRubbleThk = g.NunoBlindThk = g.NunoGravelThk = 0;
  const TFootingLstRec* foot = FootingLst_Find(name);
  if (!foot) {
    g.NunoName.clear();
    return;
  }
  g.NunoWidth = foot->SizeX;
  g.GDepthCut = static_cast<float>(static_cast<long double>(foot->H1) + foot->H2);
  g.NunoHeight2 = foot->H2;
  // BelowKind is rounded to a row number; outside 1 to 15 the three thicknesses stay 0.
  const TSubBaseItems items = SubBaseRow_Read(static_cast<std::int32_t>(Round(foot->BelowKind)),
                                              NodeRubble(ws.CalcFloor, ws.GirderNode1));
  g.NunoBlindThk = items.Blind;
  g.NunoGravelThk = items.Gravel;
  g.NunoRubbleThk = items.Rubble;
}

float GirderBase_Width(std::string_view name) {
  const std::int32_t idx = GirderLst_IndexOf(name);
  if (idx < 0) return 0;
  TGirderWork& g = GirderWork();
  const float saved[6] = {g.GDepthCut, g.NunoHeight2, g.NunoWidth, g.NunoRubbleThk, g.NunoBlindThk, g.NunoGravelThk};
  // The load clears NunoName on a miss. Unless restored, the current girder would seem to have no
  // strip footing, and its sub-base lines would no longer be skipped.
  const auto savedName = g.NunoName;
  StripBase_Load(NunoLst_Name(GirderListFloor(name), idx));
  const float width = g.NunoWidth;
  g.GDepthCut = saved[0];
  g.NunoHeight2 = saved[1];
  g.NunoWidth = saved[2];
  g.NunoRubbleThk = saved[3];
  g.NunoBlindThk = saved[4];
  g.NunoGravelThk = saved[5];
  g.NunoName = savedName;
  return width;
}

}  // namespace vorn
