/*
 * Prepares the shared work areas for one girder run before its geometry and quantities are
 * computed. GirderRunContext takes name, end codes and levels from the plan, GirderListLookup
 * brings in the list record with its three sections, and GirderSpecLookup picks the specification
 * column. GirderEndNodes and GirderEndFootings then describe what stands at both ends. Each step
 * reads what the earlier ones left in the work areas, so they must run in this order, and a failed
 * list look-up has to end the member.
 */
#include "calc/members/girder/girder_setup.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/program_tables.h"
#include "app/rounding.h"
#include "app/sentinels.h"
#include "calc/core/calc_text.h"
#include "calc/core/run_text_cuts.h"
#include "calc/core/span_lookup.h"
#include "calc/core/spec_cache.h"
#include "calc/members/girder/geometry/node_support_outline.h"
#include "calc/members/girder/girder_lists.h"
#include "calc/members/girder/girder_sub_base.h"
#include "calc/members/girder/strip_base.h"
#include "calc/members/member_work.h"
#include "spec/shiyo_page_records.h"
#include "spec/shiyo_type_record.h"

namespace vorn {

namespace {

// Computed in long double and rounded to float once, so that levels and depths formed here by the
// same steps compare equal.
float Minus(float a, float b) { return static_cast<float>(static_cast<long double>(a) - b); }
float Plus(float a, float b) { return static_cast<float>(static_cast<long double>(a) + b); }

// Workspace table slot of the floor (0 for a floor outside the tables).

struct TSection {
  // Holds pointers into the list record for the haunch and the bar rows, so it must not outlive
  // that record.
  float Width, Depth, StpWidth, StpHeight;
  const platform::text::ShortString<10>* Haunch;
  const TLstBarRow* Rows[5];  // top, bottom, stirrup, auxiliary stirrup, tie
};

// The list record carries three sections: A for an outer end, B for the centre and C for an inner
// end.
TSection OuterSection(const TGirderLstRec& r) {
  return {r.WidthA, r.DepthA, r.StpWidthA, r.StpHeightA, &r.HaunchA,
          {&r.TopBarA, &r.BottomBarA, &r.StpBarA, &r.SubStpBarA, &r.TieBarA}};
}
TSection InnerSection(const TGirderLstRec& r) {
  return {r.WidthC, r.DepthC, r.StpWidthC, r.StpHeightC, &r.HaunchC,
          {&r.TopBarC, &r.BottomBarC, &r.StpBarC, &r.SubStpBarC, &r.TieBarC}};
}

// One end of the member: its section by end code, haunch text and levels.
void TakeEnd(TGirderWork& g, const TGirderLstRec& rec, const platform::text::ShortString<1>& code, float planTop,
             std::int32_t e, float& width, platform::text::ShortString<10>& haunch, float& top, float& bottom) {
  // Any other code, an empty one included, takes the inner section.
  const bool outer = code == "A" || code == "a";
  const TSection s = outer ? OuterSection(rec) : InnerSection(rec);
  width = s.Width;
  g.GDepth[e] = Minus(s.Depth, g.GDepthCut);
  haunch = *s.Haunch;
  g.GStpWidth[e] = s.StpWidth;
  g.GStpHeight[e] = s.StpHeight;
  for (int k = 0; k < 5; ++k) g.GBarRows[k][e] = *s.Rows[k];
  // An end that differs from the centre but has no haunch text gets a quarter of the length:
  // centre 0.4 by 0.8 and end 0.4 by 1.0 give "L/4". The centre width and depth must therefore be
  // set before the ends are taken.
  if (haunch.empty() && (width != g.GirderWidth || g.GDepth[e] != g.GDepth[1])) haunch = "L/4";
  // A plan level above 9000 counts as not given, and the list's level is used. A top of -0.5 with
  // a depth of 0.8 gives a bottom of -1.3.
  top = planTop > 9000.0f ? rec.TopLevel : planTop;
  bottom = Minus(top, g.GDepth[e]);
}

// The node of the end, its kind and the node above it on the next floor.
void EndNode(std::int32_t node, platform::text::ShortString<6>& name, std::int32_t& kind, float& gl,
             float& bottom, platform::text::ShortString<6>& nameUp, std::int32_t& kindUp, float& bottomUp) {
  TCalcWorkspace& ws = CalcWork();
  const std::int32_t f = ws.CalcFloor;
  const TFszColumnRec* n = PlanNodeAt(f, node);
  gl = 0;
  // The node's own ground level goes before the floor's, which is read only for indexes 0 to 21.
  // From floor Kaisu1 + 2 upwards the level stays 0.
  if (f < Bukken.Kaisu1 + 2) {
    const float floorGL = f >= 0 && f < 22 ? Bukken.GLine[f] : 0.0f;
    gl = n && n->GLLevel < 9000.0f ? n->GLLevel : floorGL;
  }
  if (n && n->PointState != -1 && !n->Name.empty()) {
    TakePlanMemberName(name, n->Name.view());
    // EndFooting relies on this split: kind 1 is looked up in the footing list, kind 2 in the
    // column list.
    kind = IsFootingName(name.view()) || name == kDummyNode ? 1 : 2;
    bottom = n->BottomLevel;
  } else {
    name.clear();
  }
  if (f >= FloorCount) return;
  const std::int32_t up = NodeOnFloor_Find(f, node, f + 1);
  // A result above 9000 is taken as no node at this place on the next floor, and the values for
  // above stay as the caller cleared them.
  if (up > 9000) return;
  const TFszColumnRec* u = PlanNodeAt(f + 1, up);
  if (!u || u->PointState == -1 || u->Name.empty()) return;
  const std::string upName = u->Name.str();
  if (IsFootingName(upName) || upName == kDummyNode) {
    // Only the kind is set for a footing or dummy node above; the name stays empty, so the heading
    // shows nothing in brackets for it.
    kindUp = 1;
  } else {
    TakePlanMemberName(nameUp, upName);
    kindUp = 2;
  }
  bottomUp = u->BottomLevel;
}

// The footing or column of one end.
void EndFooting(std::int32_t node, const platform::text::ShortString<6>& name, std::int32_t kind, float& bottom,
                float& baseTop, float& slopeH, float& height, float& subBottom, std::int32_t& formKind,
                std::uint8_t& listed) {
  TCalcWorkspace& ws = CalcWork();
  const std::int32_t f = ws.CalcFloor;
  listed = 0;
  if (kind == 1) {
    if (const TFootingLstRec* foot = FootingLst_Find(name.view())) {
      listed = 1;
      // Written through the reference, so the caller's end bottom also changes from "not given" to
      // the list's level.
      if (bottom > 9000.0f) bottom = foot->H3;
      baseTop = Plus(bottom, foot->H1);
      slopeH = foot->H2;
      height = foot->H1;
      const float rubble = NodeRubble(f, node);
      const TSubBaseItems items = SubBaseRow_Read(static_cast<std::int32_t>(Round(foot->BelowKind)), rubble);
      float sum = items.Total;
      // The node's rubble is added only when the sub-base row has none, so that it does not count
      // twice. A row total of 0.15 and rubble of 0.1 make 0.25, which puts the underside of a
      // footing at -2.0 down to -2.25.
      if (!items.HasRubble && rubble < kNotSet) sum = Plus(sum, rubble);
      subBottom = Minus(bottom, sum);
      formKind = foot->CalcForm ? foot->FormKind : kNoFormKind;
      return;
    }
  } else if (kind == 2) {
    if (ColumnLst_Find(f, name.view())) {
      listed = 1;
      // A column without a level of its own stands at the floor's level. It has no slope, base
      // height or sub-base, so its three levels coincide.
      if (bottom > 9000.0f) bottom = f >= 0 && f < 300 ? Bukken.KaiDaka[f] : 0.0f;
      baseTop = bottom;
      slopeH = 0;
      height = 0;
      subBottom = bottom;
      formKind = kNoFormKind;
      return;
    }
  }
  // Nothing listed at this end: no footing values of another member stay.
  baseTop = slopeH = height = 0;
  subBottom = bottom;
  formKind = kNoFormKind;
}

}  // namespace

void GirderRunContext() {
  TCalcWorkspace& ws = CalcWork();
  TGirderWork& g = GirderWork();
  const std::int32_t f = ws.CalcFloor;
  const std::int32_t first = ws.GirderRunElem;
  const std::int32_t last = LineWork().GirderRunEndIdx;
  const TCalcMemberRec* st = PlanMemberAt(f, first);
  const TCalcMemberRec* ed = PlanMemberAt(f, last);
  // The name is emptied before the plan look-up can fail; GirderListLookup refuses an empty name,
  // so such a run is not computed with old values.
  g.GirderName.clear();
  ws.PlaceCount = 1;
  if (!st || !ed) return;
  g.GirderName = st->GirderName.view();
  const std::int32_t line = Span_IndexAt(first, f);
  g.GirderRunLinePos = Span_OffsetAt(first, f);
  g.GirderRunLineFirst = Span_SumTo(line, f);
  const std::int32_t segs = line >= 0 && line < kPlanRowSlots ? ws.PlanRowSegs[f][line] : 0;
  // For a line that starts at element 4 with 5 segments the last is 8; a line outside the row
  // slots has 0 segments and ends just before its first.
  g.GirderRunLineLast = g.GirderRunLineFirst + segs - 1;
  g.GirderStCode = st->EndMarkStart.view();
  g.GirderStTop = st->TopLevelStart;
  // The start code and level come from the first segment and these from the last, so marks on the
  // segments between them have no effect on the sections.
  g.GirderEdCode = ed->EndMarkEnd.view();
  g.GirderEdTop = ed->TopLevelEnd;
}

bool GirderListLookup() {
  TCalcWorkspace& ws = CalcWork();
  TGirderWork& g = GirderWork();
  // Cleared before the list is read, so that neither a depth cut nor layer thicknesses of the
  // previous member's strip footing carry over.
  g.GDepthCut = g.NunoHeight2 = g.NunoWidth = 0;
  g.NunoRubbleThk = g.NunoBlindThk = g.NunoGravelThk = 0;
  const std::string_view name = g.GirderName.view();
  if (name.empty()) return false;
  const bool foundation = IsFootingName(name);
  g.GirderSpecPage = foundation ? 1 : 2;
  // Foundation girders are listed on floor 1 whatever floor is being computed.
  const std::int32_t listFloor = foundation ? 1 : ws.CalcFloor;
  g.GirderLstIdx = 0;
  const std::int32_t i = GirderLst_IndexOf(name);
  const TGirderLstRec* recp = GirderLst_At(listFloor, i);
  // Section, kind and bar fields still hold the previous member's values here, so the caller must
  // drop the member on false.
  if (!recp) return false;
  const TGirderLstRec& rec = *recp;

  g.GirderLstIdx = i;
  g.GirderStirrupShape = rec.StrShape;
  g.GWebBarRow = rec.WebBar;
  g.SubBaseRow = static_cast<std::int32_t>(Round(rec.BelowKind));
  const TSubBaseItems items = SubBaseRow_Read(g.SubBaseRow);
  g.BlindThk = items.Blind;
  g.GravelThk = items.Gravel;
  g.RubbleThk = items.Rubble;
  g.SubBaseThkTotal = items.Total;

  g.NunoName = NunoLst_Name(listFloor, i);
  // Placed before the sections because each depth below is reduced by GDepthCut, which has to be
  // final by then.
  StripBase_Load(g.NunoName.view());

  ListCacheOf(ws).CurAddPart = rec.AddPart;
  ws.ConcreteOn = rec.CalcConcrete;
  ws.KataOn = rec.CalcForm;
  ws.FootingEarthOn = rec.CalcSoil;
  ws.CurKataKind = rec.FormKind;
  const int part = foundation ? kShiyoPartFGirder : kShiyoPartGirder;
  // The list counts concrete kinds from 1 and keeps 0 for "as specified": 3 becomes index 2, while
  // 0 takes the kind the specification gives for this part and floor.
  ws.CurConcKind = rec.ConcreteKind != 0 ? rec.ConcreteKind - 1
                                         : ws.CalcShiyoType.ConKind[part - 1][ShiyoFloorSlot(ws.CalcFloor)];

  g.GirderWidth = rec.WidthB;
  g.GDepth[1] = Minus(rec.DepthB, g.GDepthCut);
  g.GStpWidth[1] = rec.StpWidthB;
  g.GStpHeight[1] = rec.StpHeightB;
  // The letters A, B, E and F of the girder's additional formulas and
  // thickening lengths stand for its centre section.
  ws.JointGirderWidth = g.GirderWidth;
  ws.JointGirderDepth = g.GDepth[1];
  ws.StirrupWidth = g.GStpWidth[1];
  ws.StirrupHeight = g.GStpHeight[1];
  const TLstBarRow* centre[5] = {&rec.TopBarB, &rec.BottomBarB, &rec.StpBarB, &rec.SubStpBarB, &rec.TieBarB};
  for (int k = 0; k < 5; ++k) g.GBarRows[k][1] = *centre[k];

  TakeEnd(g, rec, g.GirderStCode, g.GirderStTop, 0, g.GWidthSt, g.HaunchTextSt, g.GTopSt, g.GBotSt);
  TakeEnd(g, rec, g.GirderEdCode, g.GirderEdTop, 2, g.GWidthEd, g.HaunchTextEd, g.GTopEd, g.GBotEd);
  return true;
}

std::int32_t GirderSpecSlot(bool foundation) {
  return CalcSpecNo(foundation ? kShiyoPartFGirder : kShiyoPartGirder, CalcWork().CalcFloor);
}

// For a girder G12 with columns G and G1 both symbols fit, and G1 wins as the longer one. Blanks
// around name and symbols do not count.
std::int32_t GirderSpecColumn(bool foundation, std::int32_t slot, std::string_view girderName) {
  const TCalcWorkspace& ws = CalcWork();
  // The column whose symbol is the longest beginning of the name.
  const int page = foundation ? kShiyoPageFG : kShiyoPageG;
  const std::string_view name = TrimBlanks(girderName);
  std::size_t best = 0;
  // Column 0 remains the answer when no symbol fits.
  std::int32_t column = 0;
  for (int c = 0; c < kShiyoSubPages; ++c) {
    const std::string_view symbol = TrimBlanks(ws.ShiyoSmallTables[page - 1][slot][c].view());
    if (symbol.empty() || symbol.size() > name.size() || name.substr(0, symbol.size()) != symbol) continue;
    // A symbol that ends inside a double-byte character of the name is no beginning of it.
    if (symbol.size() < name.size() && platform::text::IsTrailByteAt(name, symbol.size())) continue;
    // Strictly longer, so of two equal symbols the first column is kept.
    if (symbol.size() > best) {
      best = symbol.size();
      column = c;
    }
  }
  return column;
}

void GirderSpecLookup() {
  TCalcWorkspace& ws = CalcWork();
  TGirderWork& g = GirderWork();
  ws.CurShiyoPage = kShiyoPageG;
  const bool foundation = g.GirderSpecPage == 1;
  const std::int32_t s = GirderSpecSlot(foundation);
  ws.CurShiyoNo = s;

  g.SpecColumnIdx = GirderSpecColumn(foundation, s, g.GirderName.view());

  TSpecRecordCache& spec = SpecCacheOf(ws);
  for (int row = 0; row < kShiyoGradeColumns; ++row) {
    // Kept in the cache as the member's current rows; the additional rebar lines take their weld
    // and lap rules from them later.
    spec.ShiyoRow[row] = spec.ShiyoCell(row, s, g.SpecColumnIdx);
    const TShiyoCell& cell = spec.ShiyoRow[row];
    ws.GradeNames[row] = foundation ? cell.FG.GradeName.view() : cell.G.GradeName.view();
    ws.BeamGradeNames[row] = cell.FG.GradeName.view();
  }
  // The blinding and gravel widening exist for foundation girders only; the 0 for others also
  // removes the value of the member before.
  g.BlindWiden = foundation ? spec.ShiyoRow[0].FG.BlindingDepth : 0.0f;
  g.GravelWiden = foundation ? spec.ShiyoRow[0].FG.SubBaseDepth : 0.0f;
  g.WideColumnFormula = ws.ShiyoBigCFormula[foundation ? 0 : 1][s].view();
}

void GirderEndNodes() {
  TCalcWorkspace& ws = CalcWork();
  TGirderWork& g = GirderWork();
  TLineMemberWork& l = LineWork();
  // EndNode leaves the name and bottom level above untouched when it finds nothing there, so they
  // are emptied here for both ends.
  l.StNodeNameUp.clear();
  l.EdNodeNameUp.clear();
  g.UpBottomSt = g.UpBottomEd = 0;
  EndNode(ws.GirderNode1, l.StNodeName, l.StNodeKind, g.StNodeGL, g.EndBottomSt, l.StNodeNameUp, l.UpKindSt,
          g.UpBottomSt);
  EndNode(ws.GirderNode2, l.EdNodeName, l.EdNodeKind, g.EdNodeGL, g.EndBottomEd, l.EdNodeNameUp, l.UpKindEd,
          g.UpBottomEd);
}

// Needs the names, kinds and bottom levels from GirderEndNodes, and may replace a bottom level
// that was not given with the list's or the floor's.
void GirderEndFootings() {
  TCalcWorkspace& ws = CalcWork();
  TGirderWork& g = GirderWork();
  TLineMemberWork& l = LineWork();
  EndFooting(ws.GirderNode1, l.StNodeName, l.StNodeKind, g.EndBottomSt, g.FootBaseTopSt, g.FootSlopeHSt,
             g.FootHeightSt, g.StFootSubBottom, g.FootFormKindSt, g.FootListedSt);
  EndFooting(ws.GirderNode2, l.EdNodeName, l.EdNodeKind, g.EndBottomEd, g.FootBaseTopEd, g.FootSlopeHEd,
             g.FootHeightEd, g.EdFootSubBottom, g.FootFormKindEd, g.FootListedEd);
}

}  // namespace vorn
