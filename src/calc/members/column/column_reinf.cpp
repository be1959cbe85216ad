#include "calc/members/column/column_reinf.h"

#include <algorithm>
#include <string>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/bar_counts.h"
#include "calc/core/bar_length_formula.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "calc/core/formula_text.h"
#include "calc/core/honsu_records.h"
#include "calc/core/joint_rules.h"
#include "calc/core/kikaku_find.h"
#include "calc/core/spec_cache.h"
#include "calc/members/column/column_bar_terms.h"
#include "calc/members/column/column_setup.h"
#include "calc/members/column/column_work.h"

namespace vorn {

namespace {

std::string T2(long double x) { return Num_Str2(static_cast<float>(x)); }

class TReinfLine {
 public:
  TReinfLine(const char* name, std::int32_t size, std::int32_t count) : name_(name), size_(size), n_(count) {
    TCalcWorkspace& ws = CalcWork();
    line_ = ws.TakeBarLine();
    CurCalcLine.BarName[line_] = name;
    CurCalcLine.BarSize[line_] = size >= 0 && size <= 100 ? BarNames[size].view().substr(0, 4) : std::string_view();
    ws.CurShiyoRow = Kikaku_Find(ws.CurShiyoPage, size);
    spec_ = ws.SpecRecords->ShiyoRow[std::clamp(ws.CurShiyoRow, 0, 9)].C;
    d_ = BarDia_Number(size);
    hook_ = spec_.HookSub == 1 ? T2(BarLenFormula_Eval(spec_.HookLength.view(), d_)) : std::string();
  }

  // X, 余長 of the reinforcement, with its tokens recorded.
  std::string Extra() {
    const float x = BarLenFormula_Eval(spec_.ExtraSub.view(), d_);
    Tokens();
    return T2(x);
  }
  // The stud column's anchorage into the girder above (1) or below (2).
  std::string StudAnchorage(std::int32_t side) {
    TCalcWorkspace& ws = CalcWork();
    ws.BarEndNo = side;
    const float v = BarLenFormula_Eval((side == 1 ? spec_.AnchorMainTop : spec_.AnchorMainBottom).view(), d_);
    // A g of a later term must not take this girder's depth.
    ws.BarEndNo = 0;
    Tokens();
    return T2(v);
  }
  std::string HookBefore() const { return hook_.empty() ? std::string() : hook_ + "+"; }
  std::string HookAfter() const { return hook_.empty() ? std::string() : "+" + hook_; }
  float Extension(bool foot) const {
    return ReinfExt_Eval((foot ? spec_.FootExtension : spec_.HeadExtension).view(), d_);
  }

  // Joints over the length (no floor joint), quantity and result.
  void Close(std::string f) {
    const TCalcWorkspace& ws = CalcWork();
    const float length = static_cast<float>(CalcFormulaValue(f));
    std::uint8_t welded = 0;
    const std::int32_t j = Joint_Count(size_, spec_.WeldFrom, welded, length);
    if (welded) {
      CurCalcLine.BarJoints[line_] = T2(static_cast<long double>(n_) * j * ws.PlaceCount);
    } else {
      CurCalcLine.BarJoints[line_].clear();
      const std::string lap = T2(BarLenFormula_Eval(spec_.LapLength.view(), d_));
      if (lap != "0.00" && j > 0) f += "+" + lap + "*" + T2(j);
    }
    TCalcLineRec& l = CurCalcLine;
    l.BarFormula[line_] = f;
    const std::string q = T2(CalcFormulaValue(l.BarFormula[line_].view())) + "*" + std::to_string(n_) + "*" +
                          std::to_string(ws.PlaceCount);
    l.BarResult[line_] = T2(CalcFormulaValue(q));
    l.BarQty[line_] = "=" + q;
  }

 private:
  void Tokens() const {
    const TCalcWorkspace& ws = CalcWork();
    if (!ws.NTokenText.empty())
      Honsu_Add(ws.CurMemberName.view(), size_, ws.PlaceCount * n_, name_, ws.NTokenText.str());
  }

  const char* name_;
  std::int32_t size_, n_;
  std::int32_t line_ = 0;
  std::int32_t d_ = 0;
  TShiyoCRec spec_{};
  std::string hook_;
};

void FootLine(std::int32_t size, std::int32_t n) {
  if (size <= 0 || n <= 0) return;
  const TCalcWorkspace& ws = CalcWork();
  TReinfLine line("脚補強筋", size, n);
  std::string f;
  const std::string_view below = ws.LowerName.view();
  if (ColumnWork().IsMabashira) {
    f = line.HookBefore() + line.StudAnchorage(2) + "+";
  } else if (below.empty() || !IsFootingBelow(below)) {
    f = line.HookBefore() + line.Extra() + "+" + T2(ws.LowerGirderDepth) + "+";
  }
  f += T2(line.Extension(true));
  f += "+" + line.Extra();
  f += line.HookAfter();
  line.Close(f);
}

void HeadLine(std::int32_t size, std::int32_t n) {
  if (size <= 0 || n <= 0) return;
  const TCalcWorkspace& ws = CalcWork();
  const TColumnWork& cw = ColumnWork();
  TReinfLine line("頭補強筋", size, n);
  std::string f = line.HookBefore() + line.Extra();
  f += "+" + T2(line.Extension(false));
  if (cw.TopBarStopLevel == 0) {
    if (!cw.IsMabashira) f += "+" + T2(ws.TopGirderDepth);
    f += "+" + (cw.IsMabashira ? line.StudAnchorage(1) : line.Extra());
  }
  f += line.HookAfter();
  line.Close(f);
}

}  // namespace

void CReinf_Lines() {
  const TColumnWork& cw = ColumnWork();
  const TLstBarRow& foot = cw.ColBarRows[kFootReinf];
  const TLstBarRow& head = cw.ColBarRows[kHeadReinf];
  FootLine(foot.Dia1, foot.Value1);
  FootLine(foot.Dia2, foot.Value2);
  HeadLine(head.Dia1, head.Value1);
  HeadLine(head.Dia2, head.Value2);
}

}  // namespace vorn
