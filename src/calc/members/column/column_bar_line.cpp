/*
 * Turns one bar size of a column or pedestal into a finished line of CurCalcLine. The constructor
 * binds the size to its grade row, Value and Text evaluate that row's terms, Close adds the joints
 * and Write stores the line. CurShiyoPage, PlaceCount and the chosen page entry must be set before
 * a line is constructed. An evaluation leaves its N tokens in the workspace, so RecordTokens has
 * to run before the next term is evaluated.
 */
#include "calc/members/column/column_bar_line.h"

#include <algorithm>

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
#include "calc/members/column/column_work.h"
#include "spec/shiyo_page_records.h"

namespace vorn {

namespace {

// The items the pedestal page shares with the column page; the two page
// records keep them under the same names at different offsets.
template <typename TPageRec>
TColumnBarSpec SharedSpecOf(const TPageRec& p) {
  TColumnBarSpec s;
  s.WeldFrom = p.WeldFrom;
  s.Lap = p.LapLength.str();
  s.Hook = p.HookLength.str();
  s.ExtraMain = p.ExtraMain.str();
  s.ExtraSub = p.ExtraSub.str();
  s.HookMain = p.HookMain == 1;
  s.HookSub = p.HookSub == 1;
  return s;
}

TColumnBarSpec SpecOf(std::int32_t row) {
  const TCalcWorkspace& ws = CalcWork();
  // The row indexes the ten grade rows, so a result outside 0..9 is held to the nearest one.
  const TShiyoCell& cell = ws.SpecRecords->ShiyoRow[std::clamp(row, 0, 9)];
  // A pedestal row leaves the anchorage and extension terms empty.
  if (ws.CurShiyoPage == kShiyoPageFC) return SharedSpecOf(cell.FC);
  const TShiyoCRec& c = cell.C;
  TColumnBarSpec s = SharedSpecOf(c);
  s.AnchorTop = c.AnchorMainTop.str();
  s.AnchorBottom = c.AnchorMainBottom.str();
  s.FootExtension = c.FootExtension.str();
  s.HeadExtension = c.HeadExtension.str();
  return s;
}

}  // namespace

std::string Text2(long double x) { return Num_Str2(static_cast<float>(x)); }

TColumnBarLine::TColumnBarLine(std::string name, std::int32_t size, std::int32_t count)
    : name_(std::move(name)), size_(size), count_(count) {
  TCalcWorkspace& ws = CalcWork();
  ws.CurShiyoRow = Kikaku_Find(ws.CurShiyoPage, size);
  spec_ = SpecOf(ws.CurShiyoRow);
  diameter_ = BarDia_Number(size);
}

float TColumnBarLine::Value(std::string_view term) const { return BarLenFormula_Eval(term, diameter_); }

void TColumnBarLine::RecordTokens(std::int32_t bars) const {
  const TCalcWorkspace& ws = CalcWork();
  // The record counts the bars of all places: 8 bars in 3 places give 24.
  if (!ws.NTokenText.empty())
    Honsu_Add(ws.CurMemberName.view(), size_, ws.PlaceCount * bars, name_, ws.NTokenText.str());
}

std::string TColumnBarLine::Text(std::string_view term, bool tokens) {
  const float v = Value(term);
  if (tokens) RecordTokens(count_);
  return Text2(v);
}

std::string TColumnBarLine::Anchorage(std::int32_t side) {
  TCalcWorkspace& ws = CalcWork();
  // BarEndNo tells the evaluation which girder is meant; it goes back to 0 right after, so that
  // later terms are not tied to an end.
  ws.BarEndNo = side;
  const float v = Value(side == 1 ? spec_.AnchorTop : spec_.AnchorBottom);
  ws.BarEndNo = 0;
  RecordTokens(count_);
  return Text2(v);
}

std::string TColumnBarLine::HookBefore(bool on) { return on ? Text(spec_.Hook) + "+" : std::string(); }
std::string TColumnBarLine::HookAfter(bool on) { return on ? "+" + Text(spec_.Hook) : std::string(); }

void TColumnBarLine::Close(std::string f, std::int32_t floorJoints, TJointCountFn joints, const std::string& tail) {
  const TCalcWorkspace& ws = CalcWork();
  if (joints == nullptr) joints = Joint_Count;
  std::uint8_t welded = 0;
  // Joints are counted on the formula before laps and tail are added, so neither can cause a
  // further joint. The joints at the floors come on top.
  const std::int32_t k = joints(size_, spec_.WeldFrom, welded, static_cast<float>(CalcFormulaValue(f))) + floorJoints;
  std::string weldText;
  if (welded) {
    // With 8 bars, 2 joints and 3 places the text is "48.00".
    weldText = Text2(static_cast<long double>(count_) * k * ws.PlaceCount);
  } else {
    const std::string lap = Text(spec_.Lap);
    // A lap that prints as "0.00" adds nothing. Otherwise "3.60" with a lap of 0.76 and 2 joints
    // becomes "3.60+0.76*2.00".
    if (lap != "0.00" && k > 0) f += "+" + lap + "*" + Text2(k);
  }
  Write(f + tail, weldText, count_);
}

void TColumnBarLine::Write(const std::string& formula, const std::string& joints, std::int32_t bars,
                           std::string_view note) const {
  TCalcWorkspace& ws = CalcWork();
  const std::int32_t i = ws.TakeBarLine();
  TCalcLineRec& l = CurCalcLine;
  l.BarName[i] = name_;
  l.BarSize[i] = size_ >= 0 && size_ <= 100 ? BarNames[size_].view() : std::string_view();
  const double length = StoreFormulaText(l.BarFormula[i], formula);
  l.BarJoints[i] = joints;
  // The result is computed from this printed text, so it agrees with the quantity shown:
  // "5.12*8*3" gives 122.88.
  const std::string q = Text2(length) + "*" + std::to_string(bars) + "*" +
                        std::to_string(ws.PlaceCount);
  l.BarResult[i] = Text2(CalcFormulaValue(q));
  l.BarQty[i] = "=" + q;
  // The note lives outside the line record and belongs to it only through the same index.
  ColumnWork().BarWeldNote[i] = note;
}

}  // namespace vorn
