/*
 * Collects one record per strip-footing base during the girder pass and writes them all out as a
 * counted file. The girder's levels, sloped clear length and concrete value must be computed
 * before its record is added, because they are copied at that moment.
 */
#include "calc/members/girder/strip_base_file.h"

#include <vector>

#include "calc/core/calc_workspace.h"
#include "calc/members/girder/strip_base.h"
#include "calc/members/member_work.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"

namespace vorn {

TNBaseDataRec* NBaseRec_Add() {
  TCalcWorkspace& ws = CalcWork();
  if (!ws.NBaseDataLst) return nullptr;
  const TGirderWork& g = GirderWork();
  const TLineMemberWork& l = LineWork();
  using ld = long double;
  TNBaseDataRec r{};
  r.Name = g.NunoName.view();
  r.Length = l.SlopedClearLength;
  // Bars run on through the bases of the girders at both ends: 5.00 clear with widths 1.20 and
  // 1.00 gives 7.20. An unlisted girder adds 0.
  r.BarLength = static_cast<float>(static_cast<ld>(l.SlopedClearLength) + GirderBase_Width(l.ContGirderSt.view()) +
                                   GirderBase_Width(l.ContGirderEd.view()));
  r.GirderWidth = g.GirderWidth;
  r.GirderDepth = g.GDepth[1];
  // Mean bottom relative to mean ground: bottoms -1.50 and -1.70 with ground -0.10 and -0.30 give
  // -1.40.
  r.GirderBottom = static_cast<float>((static_cast<ld>(g.GBotSt) + g.GBotEd) / 2 -
                                      (static_cast<ld>(g.StNodeGL) + g.EdNodeGL) / 2);
  r.GirderVolume = g.GirderConcreteValue;
  r.GLLevel = static_cast<float>((static_cast<ld>(g.StNodeGL) + g.EdNodeGL) / 2);
  return &ws.NBaseDataLst->Add(r);
}

void WriteNBaseData() {
  TCalcWorkspace& ws = CalcWork();
  std::vector<TNBaseDataRec> records;
  if (ws.NBaseDataLst)
    for (const TNBaseDataRec& r : *ws.NBaseDataLst) records.push_back(r);
  platform::fs::WriteCountedFile(platform::fs::JoinPath(ws.WorkDir, "NBaseData.vrn"), records);
}

}  // namespace vorn
