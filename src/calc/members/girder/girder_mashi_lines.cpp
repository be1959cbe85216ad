#include "calc/members/girder/girder_mashi_lines.h"

#include <string>

#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "calc/core/formula_text.h"
#include "calc/core/run_text_cuts.h"
#include "calc/members/girder/girder_bottom_records.h"
#include "calc/members/girder/girder_text.h"
#include "calc/members/girder/girder_thickenings.h"
#include "calc/members/member_work.h"

namespace vorn {

namespace {

using ld = long double;

// (P+Q)*len, P*len or Q*len; empty without either term.
std::string Joined(const std::string& p, const std::string& q, ld len) {
  if (p.empty() && q.empty()) return {};
  if (!p.empty() && !q.empty()) return "(" + p + "+" + q + ")*" + N2(len);
  return (p.empty() ? q : p) + "*" + N2(len);
}

// Fills one additional line from its formula; returns the value.
ld WriteLine(ShortString<100>& formula, ShortString<20>& qty, ShortString<10>& result, std::int32_t& kind,
             ShortString<12>& name, const std::string& text, std::int32_t kindCode, const char* lineName) {
  const ld v = CalcFormulaValue(text);
  PutReportText(formula, text);
  qty = "=" + N2(v) + "*" + std::to_string(CalcWork().PlaceCount);
  result = N2(v);
  kind = kindCode;
  name = lineName;
  return v;
}

// Calls fn(m, a, b, i) for each of the girder's thickenings that has a layer
// (a its top, b its side thickness) and is taken for the line kind `taken`
// (concrete or formwork), with i its additional line: a thickening's line
// is the same in both kinds, so the concrete and formwork lines stay paired.
template <typename Fn>
void EachThickening(std::uint8_t TMashiconRec::*taken, Fn fn) {
  const auto thickenings = GirderThickenings();
  for (std::size_t q = 0; q < thickenings.size() && 10 + q < kAddLineCount; ++q) {
    const TMashiconRec& m = *thickenings[q];
    const ld a = m.Atsu1, b = m.Atsu2;
    if ((a == 0 && b == 0) || !(m.*taken)) continue;
    fn(m, a, b, 10 + q);
  }
}

}  // namespace

void GirderMashiConcrete() {
  const TGirderWork& g = GirderWork();
  TCalcLineRec& c = CurCalcLine;
  EachThickening(&TMashiconRec::IsCon, [&](const TMashiconRec& m, ld a, ld b, std::size_t i) {
    const std::string p = a != 0 ? N3(static_cast<ld>(g.GirderWidth) + b) + "*" + N3(a) : std::string();
    const std::string qq = b != 0 ? N3(b) + "*" + N3(g.GDepth[1]) : std::string();
    WriteLine(c.AddConFormula[i], c.AddConQty[i], c.AddConResult[i], c.AddConKind[i], c.AddConName[i],
              Joined(p, qq, ThickeningLength(m)), m.ConKind, "打増部ｺﾝｸﾘｰﾄ");
  });
}

void GirderMashiFormwork() {
  TCalcWorkspace& ws = CalcWork();
  const TGirderWork& g = GirderWork();
  TCalcLineRec& c = CurCalcLine;
  EachThickening(&TMashiconRec::IsKata, [&](const TMashiconRec& m, ld a, ld b, std::size_t i) {
    const std::string p = a != 0 ? N3(a) + "*2" : std::string();
    // A foundation girder's side layer stands on the ground: no underside.
    const std::string qq = b != 0 && !IsFootingName(g.GirderName.view()) ? N3(b) : std::string();
    const std::string text = Joined(p, qq, ThickeningLength(m));
    if (text.empty()) return;
    const ld v = WriteLine(c.AddKataFormula[i], c.AddKataQty[i], c.AddKataResult[i], c.AddKataKind[i],
                           c.AddKataName[i], text, m.KataKind, "打増部型枠");
    if (qq.empty()) return;
    TGsokoKataRec r{};
    r.MemberNo = -ws.GirderSeq;
    r.Name = g.GirderName.str() + "増打部底";
    r.FormKind = ws.CurKataKind;
    PutReportText(r.Formula, text);
    r.Value = static_cast<float>(v);
    GsokoKataList.push_back(r);
  });
}

}  // namespace vorn
