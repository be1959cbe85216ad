#include "calc/members/girder/girder_member_texts.h"

#include <string>

#include "app/number_format.h"
#include "calc/core/bar_counts.h"
#include "calc/core/calc_errors.h"
#include "calc/core/current_records.h"
#include "calc/core/span_lookup.h"
#include "calc/core/weld_names.h"
#include "calc/members/girder/girder_text.h"
#include "calc/members/member_work.h"
#include "calc/core/calc_records.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace {

void ClearItem(TItemBlock& b) {
  b.Formula.clear();
  b.Qty.clear();
  b.Result.clear();
}

// The grid names of the lines crossing the run's end nodes, and of its own line.
struct TGrids {
  std::string Own, Start, End;
};

TGrids Grids() {
  TCalcWorkspace& ws = CalcWork();
  const std::int32_t f = ws.CalcFloor;
  TGrids g;
  const std::int32_t l0 = Span_IndexAt(ws.GirderRunElem, f);
  g.Own = ws.PlanLineNames[f][l0].str();
  const std::int32_t rows = std::min(ws.PlanRowCount[f], kPlanRowSlots);
  std::int32_t s = 0;
  bool startSet = false, endSet = false;
  for (std::int32_t r = 0; r < rows; ++r) {
    for (std::int32_t k = 0; k < ws.PlanRowSegs[f][r]; ++k, ++s) {
      if (r == l0) continue;
      const TCalcMemberRec* m = PlanMemberAt(f, s);
      if (!m || (m->Kind != 0 && m->Kind != 2)) continue;
      const std::int32_t p = RealNode(m->Kind == 2 ? m->ArcRunStart : m->StColumn);
      const std::int32_t q = RealNode(m->Kind == 2 ? m->ArcRunEnd : m->EdColumn);
      if ((ws.GirderNode1 == p || ws.GirderNode1 == q) && !startSet) {
        g.Start = ws.PlanLineNames[f][r].str();
        startSet = !g.Start.empty();
      }
      if ((ws.GirderNode2 == p || ws.GirderNode2 == q) && !endSet) {
        g.End = ws.PlanLineNames[f][r].str();
        endSet = !g.End.empty();
      }
    }
  }
  return g;
}

std::string SupportText(const platform::text::ShortString<6>& name, const platform::text::ShortString<6>& up,
                        std::int32_t kind, const platform::text::ShortString<6>& girder) {
  if ((name.empty() || name == kDummyNode) && up.empty()) return girder.str();
  if (kind == 1) {
    std::string t = name == kDummyNode ? std::string() : name.str();
    if (!up.empty()) t += "(" + up.str() + ")";
    return t;
  }
  return name.str();
}

// Adds the main and additional lines of one quantity into the totals.
void AddKinds(platform::text::ShortString<20> (&totals)[kKindCount], std::int32_t& mainKind,
              const platform::text::ShortString<10>& mainResult, std::int32_t (&addKinds)[kAddLineCount],
              const platform::text::ShortString<10> (&addResults)[kAddLineCount], const std::int32_t (&listKinds)[10],
              std::int32_t ownKind, std::string_view member) {
  platform::text::ShortString<20> t[kKindCount];
  for (auto& x : t) x = "0.00";
  for (int h = 0; h < kAddLineCount; ++h) {
    if (addResults[h].empty()) continue;
    const std::int32_t code = h < 10 ? listKinds[h] : addKinds[h];
    const std::int32_t k = code == 0 ? ownKind : code - 1;
    if (k < 0 || k >= kKindCount) ThrowMemberCapacity(member, "種類", "100");
    AddToTotal(t[k], addResults[h].view());
    addKinds[h] = k;
  }
  mainKind = ownKind;
  if (ownKind < 0 || ownKind >= kKindCount) ThrowMemberCapacity(member, "種類", "100");
  AddToTotal(totals[ownKind], mainResult.view());
  for (int k = 0; k < kKindCount; ++k) AddToTotal(totals[k], t[k].view());
}

}  // namespace

void GirderMemberTexts() {
  TCalcWorkspace& ws = CalcWork();
  TGirderWork& g = GirderWork();
  const TLineMemberWork& l = LineWork();
  TCalcLineRec& c = CurCalcLine;

  if (ws.EarthMode == 1 || ws.EarthMode == 2) {
    ClearItem(c.Nekiri);
    ClearItem(c.Umemodoshi);
    if (ws.EarthMode == 2) {
      ClearItem(c.Zando);
      ClearItem(c.Morido);
    }
  }
  c.Name = g.GirderName.view();

  if (g.WallGirderPass) {
    c.Heading = "(壁梁) " + platform::text::CutBytes(g.CurOpeningName.view(), 19);
  } else {
    const TGrids grids = Grids();
    const std::string range = grids.Start + "～" + grids.End + "..";
    const std::string st = SupportText(l.StNodeName, l.StNodeNameUp, l.StNodeKind, l.SupportGirderSt);
    const std::string ed = SupportText(l.EdNodeName, l.EdNodeNameUp, l.EdNodeKind, l.SupportGirderEd);
    c.Heading = std::to_string(-ws.GirderSeq) + "  " + grids.Own + ":" + range + "   " + st + "--" + ed + "左梁天" +
                Num_Str3(g.GTopSt) + "m  右梁天" + Num_Str3(g.GTopEd) + "m";
    g.GirderPlaceText = grids.Own + ":" + range;
    const std::int32_t line = Span_IndexAt(ws.GirderRunElem, ws.CalcFloor);
    const std::int32_t pos = Span_OffsetAt(ws.GirderRunElem, ws.CalcFloor);
    g.GirderPlaceText = g.GirderPlaceText.str() + "[#" + std::to_string(line + 1) + "." + std::to_string(pos + 1) + "]";
  }

  // The totals record of the name.
  TBuzaiRec* found = BuzaiRec_Begin(ws.BuzaiList, c.Name.view(), CurBuzaiRec);
  CurBuzaiRec.MemberCount += ws.PlaceCount;

  const TLstAddPart& add = ListCacheOf(ws).CurAddPart;
  std::int32_t conKinds[10], kataKinds[10];
  for (int h = 0; h < 10; ++h) {
    conKinds[h] = add.ConKindNo[h];
    kataKinds[h] = add.FormKindNo[h];
  }
  const std::string_view member = c.Name.view();
  AddKinds(CurBuzaiRec.ConTotal, c.ConKind, c.ConResult, c.AddConKind, c.AddConResult, conKinds, ws.CurConcKind, member);
  AddKinds(CurBuzaiRec.KataTotal, c.KataKind, c.KataResult, c.AddKataKind, c.AddKataResult, kataKinds, ws.CurKataKind,
           member);

  const TItemBlock* items[kEarthCount] = {&c.Sute, &c.SuteKata, &c.Jigyo,  &c.Rapple,     &c.RappleKata,
                                          &c.Nekiri, &c.Morido, &c.Sukitori, &c.Umemodoshi, &c.Zando};
  for (int j = 0; j < kEarthCount; ++j) AddToTotal(CurBuzaiRec.EarthTotal[j], items[j]->Result.view());
  for (int k = 0; k < kSubBaseExtraCount; ++k) AddToTotal(CurBuzaiRec.SubBaseTotal[k], c.SubBaseResult[k].view());

  for (int b = 0; b < kBarLineCount; ++b) {
    const std::int32_t i = BarDia_IndexOf(c.BarSize[b].view());
    if (i >= 1 && i <= kBarRowCount) AddToTotal(BarTotalOf(CurBuzaiRec, i), c.BarResult[b].view());
  }
  platform::text::ShortString<20> r[kBarRowCount + 1];
  for (auto& x : r) x = "0.00";
  for (int b = 0; b < kAddBarLineCount; ++b) {
    if (c.AddBarResult[b].empty()) continue;
    const std::int32_t i = BarDia_IndexOf(c.AddBarSize[b].view());
    if (i >= 1 && i <= kBarRowCount) AddToTotal(r[i], c.AddBarResult[b].view());
  }
  for (int i = 1; i <= kBarRowCount; ++i) AddToTotal(BarTotalOf(CurBuzaiRec, i), r[i].view());

  auto weld = [&](const platform::text::ShortString<4>& size, const platform::text::ShortString<10>& count) {
    if (count.empty()) return;
    const std::int32_t w = GasJoint_IndexOf(size.view());
    if (w >= 1 && w <= kWeldCount) AddToTotal(WeldTotalOf(CurBuzaiRec, w), count.view());
  };
  for (int b = 0; b < kAddBarLineCount; ++b) weld(c.AddBarSize[b], c.AddBarJoints[b]);
  for (int b = 0; b < kBarLineCount; ++b) weld(c.BarSize[b], c.BarJoints[b]);

  ws.CalcLineList.Add(c);
  ws.SubList.Add(CurSubRec);
  if (found)
    *found = CurBuzaiRec;
  else
    ws.BuzaiList.Add(CurBuzaiRec);
}

}  // namespace vorn
