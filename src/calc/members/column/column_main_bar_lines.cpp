/*
 * Turns the bar groups of a column into quantity lines, building each length as a formula text
 * from the part below the floor, the height and the part above. Single and starting bars are
 * closed with one joint count for the whole line. Through and ending bars go to FloorJointGrouping
 * instead, because the size each bar meets below decides between lap and weld and can split one
 * line into several. The hook groups must be set apart first, since the plain lines take only what
 * is left in their groups.
 */
#include "calc/members/column/column_main_bar_lines.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/program_tables.h"
#include "calc/core/bar_counts.h"
#include "calc/core/bar_length_formula.h"
#include "calc/core/calc_options.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/formula_text.h"
#include "calc/core/joint_rules.h"
#include "calc/members/column/column_bar_line.h"
#include "calc/members/column/column_bar_terms.h"
#include "calc/members/column/column_main_bar_groups.h"
#include "calc/members/column/column_setup.h"
#include "calc/members/column/column_work.h"

namespace vorn {

namespace {

enum class TBelow { Column, Footing, Nothing };
enum class TKind { HookedSingle, Single, Starting };

TBelow BelowKind() {
  const std::string_view name = CalcWork().LowerName.view();
  if (name.empty()) return TBelow::Nothing;
  return IsFootingBelow(name) ? TBelow::Footing : TBelow::Column;
}

// The joint at the floor, unless 各階１箇所の継ぎ手を計上しない.
std::int32_t FloorJoint() { return ColumnWork().NoFloorJointFlag ? 0 : 1; }

bool TopOfStack() { return CalcWork().UpperName.empty(); }

// The pedestal's main-bar rise when it gives one, limited to the column height.
bool PedestalRise() {
  TColumnWork& cw = ColumnWork();
  // The limited rise is written back to the shared work, so callers read PedestalTopB after this
  // call and get a value no greater than the column height.
  if (cw.HasPedestalRec != 1 || !(cw.PedestalTopB < 9999.0f)) return false;
  cw.PedestalTopB = std::min(cw.PedestalTopB, CalcWork().ColumnHeight);
  return true;
}

long double H() { return CalcWork().ColumnHeight; }
// The top of the bars that end at the top of the stack (a girder-bottom stop below it).
std::string StopTop() { return Text2(H() + ColumnWork().TopBarStopLevel); }

// Calls fn(group, part, size, bars) for every part of the groups that has
// bars of a size.
template <class Fn>
void EachPart(std::initializer_list<int> groups, Fn fn) {
  const TColumnBarGroups& t = ColumnBarGroups();
  for (int g : groups) {
    for (int p = 0; p < 2; ++p) {
      const std::int32_t size = t.MainBarGroupDia[g][p], n = t.MainBarGroupCount[g][p];
      if (size > 0 && n > 0) fn(g, p, size, n);
    }
  }
}

// The part below the floor level of single and starting bars; `marked`
// when 1 m is to be taken off the height instead.
std::string Bottom(TColumnBarLine& line, TKind kind, bool& marked) {
  const TCalcWorkspace& ws = CalcWork();
  const TColumnBarSpec& s = line.Spec();
  marked = false;
  switch (BelowKind()) {
    case TBelow::Column:
      // With IsColumn1m the column below already counts such bars up to 1 m above this floor, in
      // its UpperFloorLines. The part under the floor is therefore left out, and single bars lose
      // 1 m of height through `marked`; a starting bar keeps the full height.
      if (IsColumn1m) {
        marked = kind != TKind::Starting;
        return std::string();
      }
      // The text ends in a plus sign, or is empty in the cases without a bottom part, so callers
      // append the height directly.
      return line.HookBefore(s.HookMain) + line.Text(s.ExtraMain, true) + "+" + Text2(ws.LowerGirderDepth) + "+";
    case TBelow::Nothing: {
      std::string b = line.HookBefore(s.HookSub) + line.Text(s.ExtraSub, true) + "+" + Text2(ws.LowerGirderDepth) + "+";
      if (kind == TKind::Starting && IsColumn1m) b += "1+";
      return b;
    }
    case TBelow::Footing: marked = kind == TKind::Single && IsColumn1m; return std::string();
  }
  return std::string();
}

// The top of single and ending bars: the extra length into the column
// above, then the hook (at the top of the stack under 全部フックをつける
// even without the hook flag).
std::string TopHook(TColumnBarLine& line) {
  const TColumnBarSpec& s = line.Spec();
  if (s.HookMain) return "+" + line.Text(s.Hook);
  if (CalcWork().ColumnHookMode == 1 && TopOfStack()) return "+" + line.Text(s.Hook, true);
  return std::string();
}

std::string ThroughBase() {
  const TColumnWork& cw = ColumnWork();
  long double base = H();
  // For a height of 3.5 and a rise of 0.8 the base is 2.7, or 3.7 with IsColumn1m, where the bar
  // also goes 1 m into the floor above.
  if (PedestalRise()) base = IsColumn1m ? H() - (cw.PedestalTopB - 1.0L) : H() - cw.PedestalTopB;
  // A pedestal rise of 0 would give the height plus 1 m by the line before; it counts as the plain
  // height.
  if (cw.HasPedestalRec == 1 && cw.PedestalTopB == 0 && IsColumn1m) base = H();
  return Text2(base);
}

// R of the ending kinds.
long double EndingRise() {
  long double r = IsColumn1m ? 1 : 0;
  // The pedestal's rise replaces the 1 m and is not added to it. A result of 0 makes the callers
  // leave the deduction out.
  if (PedestalRise()) r = ColumnWork().PedestalTopB;
  return r;
}

// R of the starting kind.
long double StartingRise() {
  if (BelowKind() != TBelow::Footing) return 0;
  if (IsColumn1m) return 1;
  return PedestalRise() ? ColumnWork().PedestalTopB : 0;
}

const char* HookedName(bool single) {
  if (CalcWork().ColumnHookMode == 1) return single ? "単独主筋(終端フ）" : "終了主筋(終端フ）";
  return single ? "単独主筋(４隅）" : "終了主筋(４隅）";
}

const char* PlainName(bool single) {
  if (CalcWork().ColumnHookMode == 1 && TopOfStack()) return single ? "単独主筋(終端フ)" : "終了主筋(終端フ)";
  return single ? "単独主筋" : "終了主筋";
}

void ThroughLines() {
  EachPart({kGroupThrough, 4 + kGroupThrough}, [](int g, int p, std::int32_t size, std::int32_t n) {
    TColumnBarLine line("通し主筋", size, n);
    std::string f = ThroughBase();
    // A through bar gets the hook length twice, while ending and single bars get one hook at the
    // top.
    if (line.Spec().HookMain) f += "+" + line.Text(line.Spec().Hook) + "*2";
    // Group number plus part is the slot SplitRow filled: 0/1 and 4/5 for through bars, 2/3 and
    // 6/7 for ending bars. The hooked ending group 8 uses slots 8/9 in the same way.
    FloorJointGrouping(line, f, g + p);
  });
}

// A stud column's bars run from girder to girder: the hooked single bars
// go back to the single group, and every single bar gets both anchorages.
void StudColumnLines() {
  TColumnBarGroups& t = ColumnBarGroups();
  for (const int g : {int{kGroupSingle}, 4 + kGroupSingle}) {
    for (int p = 0; p < 2; ++p) {
      for (int q = 0; q < 2; ++q) {
        // Bars go back only to a part of the same size, whose size entry is still there after the
        // hook step emptied its count.
        if (t.MainBarGroupDia[g][p] <= 0 || t.MainBarGroupCount[9][q] <= 0 ||
            t.MainBarGroupDia[9][q] != t.MainBarGroupDia[g][p])
          continue;
        t.MainBarGroupCount[g][p] += t.MainBarGroupCount[9][q];
        // Clearing the count at once keeps the same bars from being added again to the second row
        // when it has that size too.
        t.MainBarGroupCount[9][q] = 0;
      }
    }
  }
  EachPart({kGroupSingle, 4 + kGroupSingle}, [](int, int, std::int32_t size, std::int32_t n) {
    TColumnBarLine line("主筋", size, n);
    const bool hook = line.Spec().HookMain;
    const std::string bottom = line.Anchorage(2);
    const std::string top = line.Anchorage(1);
    line.Close(line.HookBefore(hook) + bottom + "+" + Text2(H()) + "+" + top + line.HookAfter(hook), FloorJoint());
  });
}

void HookedSingleLines() {
  EachPart({9}, [](int, int, std::int32_t size, std::int32_t n) {
    TColumnBarLine line(HookedName(true), size, n);
    bool marked = false;
    std::string f = Bottom(line, TKind::HookedSingle, marked) + StopTop();
    // Follows the height directly, so the metre counted with the floor below comes off before the
    // hook is added.
    if (marked) f += "-1";
    f += "+" + line.Text(line.Spec().Hook, true);
    line.Close(f, FloorJoint());
  });
}

void SingleLines() {
  EachPart({kGroupSingle, 4 + kGroupSingle}, [](int, int, std::int32_t size, std::int32_t n) {
    TColumnBarLine line(PlainName(true), size, n);
    bool marked = false;
    std::string f = Bottom(line, TKind::Single, marked) + StopTop();
    if (marked) f += "-1";
    if (!TopOfStack()) f += "+" + line.Text(line.Spec().ExtraMain, true);
    f += TopHook(line);
    line.Close(f, FloorJoint());
  });
}

void HookedEndingLines() {
  EachPart({8}, [](int g, int p, std::int32_t size, std::int32_t n) {
    TColumnBarLine line(HookedName(false), size, n);
    std::string f = StopTop();
    const long double r = EndingRise();
    if (r > 0) f += "-" + Text2(r);
    f += "+" + line.Text(line.Spec().Hook, true);
    FloorJointGrouping(line, f, g + p);
  });
}

void EndingLines() {
  EachPart({kGroupEnding, 4 + kGroupEnding}, [](int g, int p, std::int32_t size, std::int32_t n) {
    TColumnBarLine line(PlainName(false), size, n);
    std::string f = Text2(H());
    const long double r = EndingRise();
    if (r > 0) f += "-" + Text2(r);
    if (!TopOfStack()) {
      f += "+" + line.Text(line.Spec().ExtraMain, true);
    } else {
      // The stop level is negative below the column top, so -0.6 is written as a deduction of 0.6.
      // A height of 3.5 ends at 2.9, the same length StopTop gives as a single number.
      f += "-" + Text2(0.0L - ColumnWork().TopBarStopLevel);
    }
    f += TopHook(line);
    FloorJointGrouping(line, f, g + p);
  });
}

void StartingLines() {
  EachPart({kGroupStarting, 4 + kGroupStarting}, [](int, int, std::int32_t size, std::int32_t n) {
    TColumnBarLine line("発生主筋", size, n);
    bool marked = false;
    std::string f = Bottom(line, TKind::Starting, marked) + Text2(H());
    const long double r = StartingRise();
    if (r > 0) f += "+" + Text2(r);
    line.Close(f, FloorJoint());
  });
}

// Bars of the column above beyond this floor's count, counted 1 m into it.
void UpperFloorLines() {
  const TColumnBarGroups& t = ColumnBarGroups();
  // SplitRow fills these entries only with IsColumn1m and more bars above than here; otherwise
  // they are 0 and no line is written.
  for (const auto& extra : t.UpperExtraBars) {
    for (int p = 0; p < 2; ++p) {
      const std::int32_t size = extra[p], n = extra[2 + p];
      if (size <= 0 || n <= 0) continue;
      TColumnBarLine line("上階主筋", size, n);
      line.Close(line.HookBefore(line.Spec().HookMain) + line.Text(line.Spec().ExtraMain) + "+" +
                 Text2(CalcWork().TopGirderDepth) + "+1");
    }
  }
}

// A group is keyed by Lap or by Below, never both; the unused key keeps its default.
struct TJoinGroup {
  std::string Lap;  // lap groups
  std::int32_t Below = 0;  // weld groups
  std::int32_t Bars = 0;
};

void AddTo(std::vector<TJoinGroup>& groups, const TJoinGroup& key, bool byLap) {
  for (TJoinGroup& g : groups) {
    if (byLap ? g.Lap == key.Lap : g.Below == key.Below) {
      ++g.Bars;
      return;
    }
  }
  // A new group starts at one bar whatever count the key carries, and groups keep the order in
  // which their first bar came.
  groups.push_back(key);
  groups.back().Bars = 1;
}

}  // namespace

void FloorJointGrouping(TColumnBarLine& line, std::string f, int slot) {
  const TCalcWorkspace& ws = CalcWork();
  const TColumnWork& cw = ColumnWork();
  const TColumnBarSpec& s = line.Spec();
  // Evaluated before any lap is added to the formula, so the joints are counted on the bar length
  // without laps.
  const float length = static_cast<float>(CalcFormulaValue(f));
  std::uint8_t welded = 0;
  // Joint_Count also sets `welded`, which decides everything below: inner joints are either added
  // to the length as laps or counted as welds.
  const std::int32_t j = Joint_Count(line.Size(), s.WeldFrom, welded, length);
  std::string inside;  // welds within the floor
  if (welded) {
    inside = Text2(j);
  } else {
    const std::string lap = line.Text(s.Lap);
    // Two laps within the floor add twice the lap text to each bar. A lap of 0.00 is left out of
    // the formula.
    if (lap != "0.00" && j > 0) f += "+" + lap + "*" + Text2(j);
  }

  std::vector<TJoinGroup> laps, welds;
  const std::int32_t* below = ColumnBarGroups().LowerBarDia[slot];
  // Bar numbers start at 1, as SplitRow wrote them; entry 0 of a slot is not used.
  for (std::int32_t i = 1; i <= line.Count() && i <= kLowerBarsPerSlot; ++i) {
    const std::int32_t b = below[i];
    bool weld = false;
    if (welded) {
      std::uint8_t belowWelded = 0;
      Joint_Count(b, s.WeldFrom, belowWelded, length);
      // A weld at the floor needs both bars to be of a welded size and the pair to be allowed. A
      // bar that fails either test is lapped, so 10 bars over two sizes can end as a weld line of
      // 6 and a lap line of 4.
      weld = belowWelded && GasJoint_Allowed(line.Size(), b);
    }
    if (weld) {
      AddTo(welds, TJoinGroup{std::string(), b, 0}, false);
    } else {
      // A lap of two sizes is as long as the thinner bar's.
      const std::string lap =
          cw.NoFloorJointFlag ? std::string("0.00")
                              : Text2(BarLenFormula_Eval(s.Lap, std::min(line.Diameter(), BarDia_Number(b))));
      // Grouped by the lap text and not by the size below, so different sizes with an equal lap
      // share a line. Without floor joints each lap is 0.00 and one group remains.
      AddTo(laps, TJoinGroup{lap, 0, 0}, true);
    }
  }

  const long double n = ws.PlaceCount;
  for (const TJoinGroup& g : laps) {
    // Only the welds within the floor count here, as the joint at the floor is a lap and is
    // already in the length.
    const std::string joints = inside.empty() ? std::string() : Text2(CalcFormulaValue(inside) * g.Bars * n);
    line.Write(g.Lap + "+" + f, joints, g.Bars);
  }
  for (const TJoinGroup& g : welds) {
    // Weld groups exist only when `welded` is set, so `inside` holds a number here. One weld
    // within the floor and one at the floor, for 6 bars and a PlaceCount of 2, make 2 * 6 * 2 =
    // 24.
    const long double perBar = CalcFormulaValue(inside) + (cw.NoFloorJointFlag ? 0 : 1);
    // The size indexes BarNames and is used from 0 to 100 only; outside that range the note
    // carries an empty name.
    const std::string size = g.Below >= 0 && g.Below <= 100 ? BarNames[g.Below].str() : std::string();
    line.Write(f, Text2(perBar * g.Bars * n), g.Bars, size + "//" + std::to_string(g.Bars));
  }
}

void CMainBar_Lines() {
  // Has to come before the lines: it moves bars between groups, and a later call would leave
  // hooked bars written as plain ones.
  TopFloorHookGroups();
  ThroughLines();
  if (ColumnWork().IsMabashira) {
    // Nothing after this is written for a stud column, so the hooked single bars must be back in
    // the single groups by then.
    StudColumnLines();
    return;
  }
  HookedSingleLines();
  SingleLines();
  HookedEndingLines();
  EndingLines();
  StartingLines();
  UpperFloorLines();
}

}  // namespace vorn
