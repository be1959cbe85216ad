/*
 * Computes the girder runs of one floor and writes the floor's girder files. GirderCalcMain clears
 * the shared work areas, walks the plan members run by run, lets the wall girders follow, turns
 * the deductions left by other members into records and ends with the shared tail and the files.
 * For each run the set-up steps fill the global girder, line and calculation records, and the
 * quantity steps read them from there. The order is therefore fixed: list look-up before
 * specification, end nodes before end footings, placement before quantities, and the closing texts
 * last.
 */
#include "calc/members/girder/girder_main.h"

#include <algorithm>
#include <cmath>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "app/sentinels.h"
#include "calc/core/added_formulas.h"
#include "calc/core/calc_dialog.h"
#include "calc/core/calc_errors.h"
#include "calc/core/calc_globals.h"
#include "calc/core/calc_work_reset.h"
#include "calc/core/composite_cache.h"
#include "calc/core/current_records.h"
#include "calc/core/level_build.h"
#include "calc/core/level_files.h"
#include "calc/core/option_items.h"
#include "calc/core/span_lookup.h"
#include "calc/core/spec_cache.h"
#include "calc/core/member_tail.h"
#include "calc/members/girder/geometry/line_member_placement.h"
#include "calc/members/girder/geometry/member_slope.h"
#include "calc/members/girder/geometry/plan_points.h"
#include "calc/members/girder/bars/fg_joint_reinf.h"
#include "calc/members/girder/bars/girder_bar_work.h"
#include "calc/members/girder/bars/girder_main_bars.h"
#include "calc/members/girder/bars/girder_run_setup.h"
#include "calc/members/girder/bars/girder_stirrups.h"
#include "calc/members/girder/bars/girder_web_bars.h"
#include "calc/members/girder/bars/level_anchorage.h"
#include "calc/members/girder/bars/thickened_part_bars.h"
#include "calc/members/girder/foundation_items.h"
#include "calc/members/girder/girder_bottom_records.h"
#include "calc/members/girder/girder_concrete.h"
#include "calc/members/girder/girder_mashi_lines.h"
#include "calc/members/girder/girder_member_texts.h"
#include "calc/members/girder/girder_setup.h"
#include "calc/members/girder/girder_text.h"
#include "calc/members/girder/strip_base_file.h"
#include "calc/members/girder/wall_girders.h"
#include "calc/members/member_work.h"
#include "calc/core/calc_records.h"
#include "plan/model/fsz_file.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace {

// Outlives the pass so that UnlistedGirders() can be read afterwards; the next pass empties it.
std::vector<std::string> unlisted;

// Plan length and member length of each class.
struct TClassSums {
  // Indexed by GirderClassOf in the order of the file stems in WriteAreaLen: foundation girder,
  // foundation beam, girder, beam. The sums stay in long double and are narrowed to float only
  // when written.
  long double Plan[4] = {}, Member[4] = {};
};

void Thickenings() {
  TCalcWorkspace& ws = CalcWork();
  TGirderWork& g = GirderWork();
  // Reset before the early return, so that a member without a thickening list does not keep the
  // indexes of the member before it.
  std::fill(std::begin(g.GirderMashiIdx), std::end(g.GirderMashiIdx), kNoIndex);
  if (!ws.CompositeCache) return;
  const std::int32_t f = ws.CalcFloor;
  const std::int32_t line = Span_IndexAt(ws.GirderRunElem, f);
  const std::int32_t pos = Span_OffsetAt(ws.GirderRunElem, f);
  std::int32_t n = 0;
  const auto& list = ws.CompositeCache->MashiconLst[f];
  for (std::size_t i = 0; i < list.Count(); ++i) {
    if (list[i].LineIndex != line || list[i].FirstSegment != pos) continue;
    // Checked before the store: with slots 0 to 99 filled, the next match ends in an error that
    // names the girder.
    if (n >= 100) ThrowMemberCapacity(g.GirderName.view(), "増打", "100");
    g.GirderMashiIdx[n++] = static_cast<std::int32_t>(i);
  }
}

// The run set-up, the level-difference anchorage and the main bars. With
// 上端部筋のみ the bottom bars are computed as if 梁端部筋の範囲をハンチ長で
// 代用する were off; the option is back for the next member either way.
void MainBars() {
  TCalcWorkspace& ws = CalcWork();
  GirderRun_Setup();
  LvlAnc_TopBars();
  LvlAnc_BottomBars();
  GirderTopMainBars();
  const std::uint8_t haunch = ws.IsHunchToTop;
  // The top bars have already run with the option as it was set; only the bottom bars see it off.
  if (ws.IsTopEndBarOnly) ws.IsHunchToTop = 0;
  try {
    GirderBottomMainBars();
  } catch (...) {
    ws.IsHunchToTop = haunch;
    throw;
  }
  ws.IsHunchToTop = haunch;
}

// The girder laid out again for its excavation, with its earthwork; a
// girder on a strip footing is first laid out on the base, whose record it
// leaves for the footing pass. Returns that record (null without one).
TNBaseDataRec* EarthworkAndBase() {
  TGirderWork& g = GirderWork();
  TLineMemberWork& l = LineWork();
  TNBaseDataRec* base = nullptr;
  // The name in the work area is put back from this copy after each layout, so that the base
  // record, the second layout and the earthwork all start from the same name.
  const auto nuno = g.NunoName;
  g.WallGirderPass = 0;
  if (!nuno.empty()) {
    StripFootingMode = 1;
    l.EarthworkMode = 0;
    LineMemberPlacement();
    MemberSlopeGeometry();
    g.NunoName = nuno;
    base = NBaseRec_Add();
    l.EarthworkMode = 1;
    // Zeroed between the two layouts, so that the ExcavLength stored below comes from the
    // excavation layout and the earthwork only.
    g.NunoEarthLength = 0;
    LineMemberPlacement();
    MemberSlopeGeometry();
    g.NunoName = nuno;
    GirderEarthwork();
    if (base) base->ExcavLength = g.NunoEarthLength;
  } else {
    l.EarthworkMode = 1;
    StripFootingMode = 0;
    LineMemberPlacement();
    MemberSlopeGeometry();
    GirderEarthwork();
  }
  return base;
}

void OneMember(TClassSums& sums) {
  TCalcWorkspace& ws = CalcWork();
  TGirderWork& g = GirderWork();
  TLineMemberWork& l = LineWork();
  // The heading falls back on these names at an end without a node, so those of the previous
  // member must not stay.
  l.SupportGirderSt.clear();
  l.SupportGirderEd.clear();
  StpRegions_Clear();
  GirderRunContext();
  ws.CurMemberName = g.GirderName;
  l.EarthworkMode = 0;
  g.WallGirderPass = 0;
  StripFootingMode = 0;
  if (!GirderListLookup()) {
    // Without its list entry the member would take the previous member's
    // sections and kinds: it is left out and named once.
    if (std::find(unlisted.begin(), unlisted.end(), g.GirderName.str()) == unlisted.end())
      unlisted.push_back(g.GirderName.str());
    // Nothing has been added to the sums and GirderSeq has not moved, so a girder left out makes
    // no gap in the numbering.
    return;
  }
  GirderSpecLookup();
  GirderEndNodes();
  GirderEndFootings();
  LineMemberPlacement();
  MemberSlopeGeometry();
  CalcLine_ClearInit();
  SubRec_Clear();
  Thickenings();

  // Passed through R2 before anything below uses it, so that the class totals and MemberLengthF
  // hold the same figure.
  ws.MemberLength = R2(ws.MemberLength);
  const int cls = GirderClassOf(g.GirderName.view());
  // Plan and member length are added together or not at all: a straight run adds the distance of
  // its ends, an arc its arc length, and another shape adds to neither, which keeps the two totals
  // comparable.
  if (l.LineShape == 0.0f) {
    sums.Plan[cls] += Distance(GeomPoint{l.PlaceStX, l.PlaceStY}, GeomPoint{l.PlaceEdX, l.PlaceEdY});
    sums.Member[cls] += ws.MemberLength;
  } else if (l.LineShape == 2.0f) {
    sums.Plan[cls] += ArcLength_Calc(l.PlaceStX, l.PlaceStY, l.PlaceArcCX, l.PlaceArcCY, l.PlaceEdX, l.PlaceEdY, l.PlaceArcR);
    sums.Member[cls] += ws.MemberLength;
  }
  g.MemberLengthF = ws.MemberLength;

  GirderConcrete();
  GirderFormwork();
  GirderSubBaseItems();
  ws.CalcLineNo = 0;
  MainBars();
  GirderTransverseAndJointBars();
  GirderMashiConcrete();
  GirderMashiFormwork();
  ThickenedPartBars();
  GirderAddedLines();
  // Comes after the quantity steps because it lays the member out again under other modes, while
  // the steps above work from the first layout.
  TNBaseDataRec* base = EarthworkAndBase();
  GirderMemberTexts();
  // Counts down from 0, and the heading and the bottom-formwork records negate it, so the members
  // read 0, 1, 2 and so on. It moves only after the texts, so that both show the same number for
  // one member.
  --ws.GirderSeq;
  // The place text is built in GirderMemberTexts, after the base record was added, so it is filled
  // in here.
  if (base) base->Place = g.GirderPlaceText.view();
  StripFootingMode = 0;
  l.EarthworkMode = 0;
}

// The walk over the runs of the floor's plan: every run is one member.
void WalkRuns(TClassSums& sums) {
  TCalcWorkspace& ws = CalcWork();
  TGirderWork& g = GirderWork();
  TLineMemberWork& l = LineWork();
  const std::int32_t f = ws.CalcFloor;
  const std::int32_t count = static_cast<std::int32_t>(ws.PlanMembers[f].Count());
  l.LineMemberMode = kLineGirder;
  g.GirderWalkIdx = 0;
  while (g.GirderWalkIdx < count) {
    const std::int32_t walk = g.GirderWalkIdx;
    const TCalcMemberRec& m = ws.PlanMembers[f][static_cast<std::size_t>(walk)];
    // An arc keeps the nodes of its run in fields of its own; other kinds use the column fields.
    const bool arc = m.Kind == 2;
    ws.GirderNode1 = arc ? m.ArcRunStart : m.StColumn;
    ws.GirderNode2 = arc ? m.ArcRunEnd : m.EdColumn;
    ws.GirderRunElem = walk;
    l.GirderRunEndIdx = walk;
    // A negative end node means that the run goes on past this segment. With walk 5 on a line of
    // elements 4 to 8, and element 7 the first whose EdColumn is not negative, the run covers 5 to
    // 7 and the next one starts at 8.
    if (ws.GirderNode2 < 0) {
      // The run ends at the first segment of its line that ends at a node;
      // a line without one ends at its last segment.
      const std::int32_t line = Span_IndexAt(walk, f);
      const std::int32_t last = Span_SumTo(line, f) + ws.PlanRowSegs[f][line] - 1;
      std::int32_t end = -1;
      for (std::int32_t k = walk; k <= last && k < count; ++k) {
        if (ws.PlanMembers[f][static_cast<std::size_t>(k)].EdColumn >= 0) {
          end = k;
          break;
        }
      }
      if (end >= 0) {
        ws.GirderNode2 = ws.PlanMembers[f][static_cast<std::size_t>(end)].EdColumn;
        l.GirderRunEndIdx = end;
      } else {
        // The lower bound keeps the end at or after the start, so the walk moves on by at least
        // one element each time and cannot stall.
        l.GirderRunEndIdx = std::clamp(last, walk, count - 1);
        ws.GirderNode2 = RealNode(ws.PlanMembers[f][static_cast<std::size_t>(l.GirderRunEndIdx)].EdColumn);
      }
    }
    ws.GirderNode1 = RealNode(ws.GirderNode1);
    // A run without a girder name, or of kind -1, is not computed, but the walk still steps over
    // all its segments.
    if (!m.GirderName.empty() && m.Kind != -1) OneMember(sums);
    g.GirderWalkIdx = l.GirderRunEndIdx + 1;
  }
}

// The table of the floor, or an empty one when it was filled for another
// floor (or already taken by this floor's pass).
const float (&TableOf(TCalcWorkspace::TBeamDeductTable& t, std::int32_t floor))[4][kKindCount] {
  // Static because a reference to it is returned.
  static const float empty[4][kKindCount] = {};
  return t.Floor == floor ? t.Sums : empty;
}

// Makes up to twelve records, one for each source and girder class, with the formwork areas as
// negative totals by form kind. A group without a positive value leaves no record.
void DeductionMembers(const float (&rplate)[4][kKindCount], const float (&slab)[4][kKindCount],
                      const float (&wall)[4][kKindCount]) {
  TCalcWorkspace& ws = CalcWork();
  struct TGroup {
    const float* Values;
    const char* Heading;
    const char* Name;
    std::int32_t Code;
  };
  // MemberCount carries one of these codes instead of a number of members; the code follows the
  // class and is the same for all three sources.
  const std::int32_t codes[4] = {kDeductionCount, kDeductionCount1, kDeductionCount2, kDeductionCount3};
  const char* rplateNames[4] = {"基礎大梁←耐圧版..", "基礎小梁←耐圧版..", "大梁←耐圧版..", "小梁←耐圧版.."};
  const char* slabNames[4] = {"基礎大梁←床..", "基礎小梁←床..", "大梁←床..", "小梁←床.."};
  const char* wallNames[4] = {"基礎大梁←壁..", "基礎小梁←壁..", "大梁←壁..", "小梁←壁.."};
  const char* rplateTotals[4] = {"耐1", "耐2", "耐3", "耐4"};
  const char* slabTotals[4] = {"床1", "床2", "床3", "床4"};
  std::vector<TGroup> groups;
  for (int c = 0; c < 4; ++c) groups.push_back({rplate[c], rplateNames[c], rplateTotals[c], codes[c]});
  for (int c = 0; c < 4; ++c) groups.push_back({slab[c], slabNames[c], slabTotals[c], codes[c]});
  for (int c = 0; c < 4; ++c) groups.push_back({wall[c], wallNames[c], "壁接続", codes[c]});

  for (const TGroup& group : groups) {
    BuzaiRec_Clear();
    BuzaiTotals_Zero(CurBuzaiRec);
    CurBuzaiRec.Name = group.Name;
    CurBuzaiRec.MemberCount = group.Code;
    bool any = false;
    for (int k = 0; k < kKindCount; ++k) {
      const float v = group.Values[k];
      // Written so that a NaN is skipped along with zero and negative values; 12.5 is stored as
      // minus 12.5.
      if (!(v > 0)) continue;
      const std::string t = Num_Str2(-v);
      CurBuzaiRec.KataTotal[k] = t;
      KataDeductionBlock_Add("控除", group.Heading, k, t);
      any = true;
    }
    if (any) ws.BuzaiList.Add(CurBuzaiRec);
  }
}

// Each class gets its file even when its sums are 0, with the plan length first and the member
// length second.
void WriteAreaLen(const std::string& dir, std::int32_t f, const TClassSums& sums) {
  const char* stems[4] = {"FGAreaLen_", "FBAreaLen_", "GAreaLen_", "BAreaLen_"};
  for (int c = 0; c < 4; ++c) {
    const std::vector<float> values = {static_cast<float>(sums.Plan[c]), static_cast<float>(sums.Member[c])};
    platform::fs::WriteBareFile(FloorFilePath(dir, stems[c], f), values);
  }
}

}  // namespace

const std::vector<std::string>& UnlistedGirders() { return unlisted; }

void GirderTransverseAndJointBars() {
  TransverseBars(kTransverseStirrups);
  TransverseBars(kTransverseSubStirrups);
  WebBars();
  TransverseBars(kTransverseTies);
  FgJointReinf();
}

void GirderAddedLines() {
  TCalcWorkspace& ws = CalcWork();
  EvalAddConcrete();
  EvalAddFormwork();
  const bool foundation = GirderWork().GirderSpecPage == 1;
  // The workspace tables are shared between members, so all ten rows are set again before the
  // rebar formulas are evaluated. GirderSpecLookup must have chosen the specification rows by
  // then.
  for (int j = 0; j < 10; ++j) {
    const TShiyoCell& cell = ws.SpecRecords->ShiyoRow[j];
    ws.AddWeldFrom[j] = foundation ? cell.FG.WeldFrom : cell.G.WeldFrom;
    ws.AddLapTerm[j] = (foundation ? cell.FG.LapLength : cell.G.LapLength).view();
  }
  EvalAddRebar();
}


void GirderCalcMain() {
  TCalcWorkspace& ws = CalcWork();
  const std::int32_t f = ws.CalcFloor;
  // Comes first because the floor indexes the per-floor tables from here on.
  TCalcWorkspace::CheckFloor(f);
  CalcWork_Reset();
  GirderWork() = TGirderWork{};
  LineWork() = TLineMemberWork{};
  GsokoKataList.clear();
  std::fill(std::begin(ws.GirderJointKata), std::end(ws.GirderJointKata), 0.0f);
  MemberLists_Free();
  NBaseList_Free();
  ws.GirderSeq = 0;
  HonsuList_Free();
  unlisted.clear();

  TClassSums sums;
  if (!ws.PlanMembers[f].Empty()) WalkRuns(sums);
  // Tells the shared member steps, such as the heading text, that no plan run is in hand; it is
  // cleared on an error too, since the work area outlives the call.
  GirderWork().WallGirderPass = 1;
  try {
    CalcWallGirders(unlisted);
  } catch (...) {
    GirderWork().WallGirderPass = 0;
    throw;
  }
  GirderWork().WallGirderPass = 0;
  if (!unlisted.empty()) {
    std::string names;
    for (const std::string& n : unlisted) names += (names.empty() ? "" : ", ") + n;
    CalcInform(FloorNames[f].str() + ": 梁リストにない梁は計算しません: " + names);
  }

  // The deductions the walls, mat slabs and slabs of this floor left; a table
  // is taken once, so one filled for another floor or an earlier run is empty.
  float wall[4][kKindCount];
  // Copied because the file of the deductions near the end still needs the figures, and TableOf
  // gives an empty table once Floor is set to 0 below.
  std::copy(&TableOf(ws.WallGirderMinus, f)[0][0], &TableOf(ws.WallGirderMinus, f)[0][0] + 4 * kKindCount, &wall[0][0]);
  DeductionMembers(TableOf(ws.RPlateBeamDeduct, f), TableOf(ws.SlabBeamDeduct, f), wall);
  ws.RPlateBeamDeduct.Floor = ws.SlabBeamDeduct.Floor = ws.WallGirderMinus.Floor = 0;

  MemberResult_Tail();
  WriteNBaseData();
  HonsuList_FileWrite();
  // The sums come from the plan walk alone; wall girders add nothing to them.
  WriteAreaLen(ws.WorkDir, f, sums);
  GsokoKata_FileWrite(ws.WorkDir, f);
  GsokoKataMinus_FileWrite(ws.WorkDir, f, wall);
  GsokoKataList.clear();
}

}  // namespace vorn
