/*
 * Compares the pedestal's main bars with those of the member below, sorts them into ending and
 * shared groups, and writes the bar lines of the ending groups and of the foot reinforcement.
 * BCMainBar_Split fills the static groups that BCMainBar_Lines reads, so it has to run first, and
 * again once the additional rows have replaced the main rows. PedBarHeight in the work record must
 * be set before a line is written.
 */
#include "calc/members/column/pedestal_bars.h"

#include <algorithm>
#include <string>

#include "calc/core/calc_options.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/joint_rules.h"
#include "calc/members/column/column_bar_line.h"
#include "calc/members/column/column_main_bar_groups.h"
#include "calc/members/column/column_work.h"

namespace vorn {

namespace {

// Two parts of one size are one.
void MergeSizes(TLstBarRow& r) {
  // Counts of 4 and 2 in one size become 6 and 0, so the second part no longer yields a line of
  // its own.
  if (r.Dia1 != r.Dia2) return;
  r.Dia2 = 0;
  r.Value1 += r.Value2;
  r.Value2 = 0;
  r.DiaCount = 1;
}

void SplitRow(int row) {
  TColumnWork& cw = ColumnWork();
  TPedestalBarGroups& t = PedestalBarGroups();
  TLstBarRow& here = cw.ColBarRows[row == 0 ? kMainX : kMainY];
  TLstBarRow& below = cw.LowerBarRows[row];
  MergeSizes(here);
  MergeSizes(below);
  const std::int32_t TL = below.Value1 + below.Value2, TP = here.Value1 + here.Value2;
  const int ending = row * 4 + 1, shared = row * 4 + 2;
  // With 10 bars here and 6 below, 4 end in the pedestal and 6 are shared. A row without pedestal
  // bars has none ending and counts all bars below as shared.
  const std::int32_t counts[2] = {TP > 0 ? std::max(0, TP - TL) : 0, TP > 0 ? std::min(TL, TP) : TL};
  std::int32_t pool = here.Value1;
  for (int k = 0; k < 2; ++k) {
    const std::int32_t v = counts[k];
    if (v == 0) continue;
    const int g = k == 0 ? ending : shared;
    MainBarGroup_Fill(here, v, pool, t.BCMainBarGroupDia[g], t.BCMainBarGroupCount[g]);
  }
}

// The rise of the main bars into the column above the pedestal.
long double Rise() {
  // A given rise is capped by the part above the pedestal: 0.6 under a part of 0.4 gives 0.4. The
  // test for no upper part comes last because it must also cancel the 1 m of IsColumn1m.
  const TColumnWork& cw = ColumnWork();
  const float up = cw.PedestalUpperPart, rise = cw.PedestalTopB;
  long double f = 0;
  if (rise < 9999.0f && up > 0 && rise > 0) f = std::min(up, rise);
  if (IsColumn1m && (rise == 0 || rise == 9999.0f)) f = 1.0L;
  if (up == 0) f = 0;
  return f;
}

// Pedestal bars over Hb: extra length (and hook), joints by the pedestal's
// joint mode, then `tail`.
void PedestalLine(const char* name, std::int32_t size, std::int32_t n, bool mainBar, const std::string& tail) {
  if (size <= 0 || n <= 0) return;
  TColumnBarLine line(name, size, n);
  const TColumnBarSpec& s = line.Spec();
  std::string f = line.HookBefore(mainBar ? s.HookMain : s.HookSub);
  f += line.Text(mainBar ? s.ExtraMain : s.ExtraSub, true) + "+" + Text2(ColumnWork().PedBarHeight);
  line.Close(f, 0, BaseColumnJoint_Count, tail);
}

}  // namespace

TPedestalBarGroups& PedestalBarGroups() {
  static TPedestalBarGroups groups;
  return groups;
}

float PedBarHeight() {
  const TCalcWorkspace& ws = CalcWork();
  return static_cast<float>(static_cast<long double>(ws.ColumnHeight) + ws.LowerSize[4] + ws.LowerSize[5] -
                            ColumnWork().FootingShiyoValue);
}

void BCMainBar_Split() {
  PedestalBarGroups() = TPedestalBarGroups{};
  SplitRow(0);
  SplitRow(1);
}

void BCMainBar_Lines() {
  const TPedestalBarGroups& t = PedestalBarGroups();
  const long double rise = Rise();
  const std::string tail = rise > 0 ? "+" + Text2(rise) : std::string();
  // Only the ending groups of the two rows are written; the shared groups 2 and 6 get no line
  // here.
  for (int g : {1, 5})
    for (int p = 0; p < 2; ++p)
      PedestalLine("主筋", t.BCMainBarGroupDia[g][p], t.BCMainBarGroupCount[g][p], true, tail);
}

void BCBaseReinf_Lines() {
  const TLstBarRow& r = ColumnWork().ColBarRows[kFootReinf];
  PedestalLine("脚補強筋", r.Dia1, r.Value1, false, std::string());
  PedestalLine("脚補強筋", r.Dia2, r.Value2, false, std::string());
}

}  // namespace vorn
