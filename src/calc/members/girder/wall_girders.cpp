#include "calc/members/girder/wall_girders.h"

#include <algorithm>

#include "app/sentinels.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "calc/members/girder/bars/fg_joint_reinf.h"
#include "calc/members/girder/bars/girder_bar_work.h"
#include "calc/members/girder/bars/girder_main_bars.h"
#include "calc/members/girder/bars/level_anchorage.h"
#include "calc/members/girder/girder_concrete.h"
#include "calc/members/girder/girder_main.h"
#include "calc/members/girder/girder_member_texts.h"
#include "calc/members/girder/girder_setup.h"
#include "calc/members/member_work.h"
#include "calc/members/wall/wall_opening_shapes.h"
#include "calc/members/wall/wall_openings.h"
#include "calc/members/wall/wall_run_walk.h"

namespace vorn {

namespace {

constexpr std::int32_t kRoundOpening = 15;

// Nothing of the last plan girder's placement or neighbours reaches a wall
// girder: both ends are walls, its bars are anchored at both ends, its tops
// are the list's, and it has no slope, haunch, support or thickening.
void ClearMemberContext() {
  TGirderWork& g = GirderWork();
  TLineMemberWork& l = LineWork();
  TGirderBarWork& b = GirderBars();
  l.HaunchLenSt = l.HaunchLenEd = 0;
  l.MidColumnLen = l.MidColumnLen2 = 0;
  l.StNodeKind = l.EdNodeKind = 2;
  l.StNodeName.clear();
  l.EdNodeName.clear();
  l.StNodeNameUp.clear();
  l.EdNodeNameUp.clear();
  l.SupportGirderSt.clear();
  l.SupportGirderEd.clear();
  l.TopFormLength = 0;
  l.SupportDepthSt = l.SupportDepthEd = 0;
  l.SupportShiftSt = l.SupportShiftEd = 0;
  g.GirderStTop = g.GirderEdTop = kNotSet;
  g.FootListedSt = g.FootListedEd = 0;
  g.NunoName.clear();
  std::fill(std::begin(g.GirderMashiIdx), std::end(g.GirderMashiIdx), kNoIndex);
  StpRegions_Clear();
  b.PrevGirderName.clear();
  b.NextGirderName.clear();
  b.NbrEndMark.clear();
  b.PrevTop = b.PrevStpHeight = b.PrevDepth = b.PrevOffsetValue = b.PrevOffset = b.PrevBottom = 0;
  b.NextTop = b.NextStpHeight = b.NextDepth = b.NextOffsetValue = b.NextOffset = b.NextBottom = 0;
  b.PrevOffsetRule = b.NextOffsetRule = 0;
  std::fill(std::begin(b.PrevTopRow), std::end(b.PrevTopRow), 0);
  std::fill(std::begin(b.PrevBottomRow), std::end(b.PrevBottomRow), 0);
  std::fill(std::begin(b.NextTopRow), std::end(b.NextTopRow), 0);
  std::fill(std::begin(b.NextBottomRow), std::end(b.NextBottomRow), 0);
}

void OneWallGirder(const TWallOpeningEntry& e, std::vector<std::string>& unlisted) {
  TCalcWorkspace& ws = CalcWork();
  TGirderWork& g = GirderWork();
  TWallWork& w = WallWork();
  ws.PlaceCount = e.Count;
  g.GirderName.clear();
  if (e.Position <= 99) return;
  const std::int32_t d = e.Position / 100;
  ClearMemberContext();
  g.GirderName = OpeningSuffix(e.Name.view(), d);
  g.GirderStCode = "A";
  g.GirderEdCode = "C";
  ws.CurMemberName = g.GirderName;
  if (!GirderListLookup()) {
    // Without its list entry the member would take the previous member's
    // sections and kinds: it is left out and named once.
    if (std::find(unlisted.begin(), unlisted.end(), g.GirderName.str()) == unlisted.end())
      unlisted.push_back(g.GirderName.str());
    return;
  }
  GirderSpecLookup();

  // The opening's type by its name and the girder's group: its width is the
  // girder's length (a round opening's a is its radius).
  w.OpeningShape = 0;
  OpeningType_Lookup(e.Name.view(), e.Position);
  g.CurOpeningName = w.CurOpeningName.view();
  ws.MemberLength = w.OpeningShape == kRoundOpening ? 2 * w.OpeningA : w.OpeningA;
  g.MemberLengthF = ws.MemberLength;

  CalcLine_ClearInit();
  SubRec_Clear();
  GirderConcrete();
  GirderFormwork();
  ws.CalcLineNo = 0;
  LvlAnc_TopBars();
  LvlAnc_BottomBars();
  GirderTopMainBars();
  GirderBottomMainBars();
  GirderTransverseAndJointBars();
  GirderAddedLines();
  GirderMemberTexts();
  --ws.GirderSeq;
}

void OneWallRun(std::vector<std::string>& unlisted) {
  const TLineMemberWork& l = LineWork();
  // The openings of the run's first segment, free sizes named by their size
  // texts as they stand.
  WallOpenings_CollectOn(l.RunStartIdx, l.RunStartIdx, false);
  const std::vector<TWallOpeningEntry> entries = WallWork().WallOpeningList;
  for (const TWallOpeningEntry& e : entries) OneWallGirder(e, unlisted);
}

}  // namespace

void CalcWallGirders(std::vector<std::string>& unlisted) {
  WallRuns_Walk([&unlisted] { OneWallRun(unlisted); });
}

}  // namespace vorn
