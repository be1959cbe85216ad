/*
 * Divides the two main-bar rows of a column by comparing their counts with the rows below and
 * above, and sets apart the bars that get an end hook. Each split starts from an empty static
 * record, which the line routines then read, so the lines of one pass must be written before the
 * next split. TopFloorHookGroups works on the finished split and moves bars out of the ending and
 * single groups of the first row; for ending bars the sizes below move along.
 */
#include "calc/members/column/column_main_bar_groups.h"

#include <algorithm>

#include "calc/core/calc_errors.h"
#include "calc/core/calc_options.h"
#include "calc/core/calc_workspace.h"
#include "calc/members/column/column_work.h"

namespace vorn {

namespace {

std::int32_t Total(const TLstBarRow& r) { return r.Value1 + r.Value2; }

void SplitRow(int row) {
  TCalcWorkspace& ws = CalcWork();
  const TColumnWork& cw = ColumnWork();
  TColumnBarGroups& t = ColumnBarGroups();
  const TLstBarRow& here = cw.ColBarRows[row == 0 ? kMainX : kMainY];
  const TLstBarRow& below = cw.LowerBarRows[row];
  const TLstBarRow& above = cw.UpperBarRows[row];
  const std::int32_t L = Total(below), C = Total(here), U = Total(above);
  // A slot holds bars 1 to 200 and one group can take the whole row, so a larger count must stop
  // before the slots are written.
  if (C > kLowerBarsPerSlot || L > kLowerBarsPerSlot)
    ThrowMemberCapacity(ws.CurMemberName.view(), "主筋", "200本");

  if (IsColumn1m && C < U) {
    std::int32_t* extra = t.UpperExtraBars[row];
    // The bars above are matched size 1 first. With 10 + 4 above, C = 8 leaves 2 of size 1 and 4
    // of size 2, while C = 11 leaves 3 of size 2.
    if (C < above.Value1) {
      extra[0] = above.Dia1;
      extra[2] = above.Value1 - C;
      extra[1] = above.Dia2;
      extra[3] = above.Value2;
    } else {
      extra[0] = above.Dia2;
      extra[2] = above.Value2 - (C - above.Value1);
    }
  }

  // The four counts add up to C. With L = 8, C = 12, U = 10 there are 8 through, 2 single, 0
  // ending and 2 starting bars.
  const std::int32_t through = std::min({L, C, U});
  const std::int32_t single = std::max(0, C - std::max(L, U));
  const std::int32_t sizes[4] = {through, single, std::min(L, C) - through, std::min(U, C) - through};
  const int base = row * 4;
  // One pool serves the four groups in turn. For 9 + 3 bars in groups of 8, 2, 0 and 2, the
  // through bars take 8 of size 1, the single bars 1 of each size and the starting bars 2 of size
  // 2.
  std::int32_t pool = here.Value1;
  for (int k = 0; k < 4; ++k) {
    const std::int32_t n = sizes[k];
    if (n <= 0) continue;
    MainBarGroup_Fill(here, n, pool, t.MainBarGroupDia[base + k], t.MainBarGroupCount[base + k]);
  }

  // The size each continuing bar joins below.
  std::int32_t belowPool = below.Value1;
  // Only through and ending bars meet a bar below. Together they number min(L, C), so they never
  // ask for more bars than the row below has.
  const int groups[2] = {base + kGroupThrough, base + kGroupEnding};
  for (int gi = 0; gi < 2; ++gi) {
    for (int part = 0; part < 2; ++part) {
      const std::int32_t n = t.MainBarGroupCount[groups[gi]][part];
      if (n <= 0 || t.MainBarGroupDia[groups[gi]][part] == 0) continue;
      std::int32_t* slot = t.LowerBarDia[row * 4 + gi * 2 + part];
      for (std::int32_t b = 1; b <= n; ++b) {
        if (belowPool > 0) {
          slot[b] = below.Dia1;
          --belowPool;
        } else {
          slot[b] = below.Dia2;
        }
      }
    }
  }
}

// Moves the first n bar sizes of slot `from` to slot `to` (from bar `at` on)
// and closes the gap in `from`.
void MoveBars(int from, int to, std::int32_t n, std::int32_t at = 1) {
  TColumnBarGroups& t = ColumnBarGroups();
  for (std::int32_t b = 0; b < n; ++b) t.LowerBarDia[to][at + b] = t.LowerBarDia[from][1 + b];
  std::int32_t* s = t.LowerBarDia[from];
  // Bars are numbered from 1. Taking 4 of 10 moves bars 5 to 10 down to 1 to 6, so the rest still
  // matches the reduced count.
  std::copy(s + 1 + n, s + kLowerBarsPerSlot + 1, s + 1);
  std::fill(s + kLowerBarsPerSlot + 1 - n, s + kLowerBarsPerSlot + 1, 0);
}

void HookAll() {
  TColumnBarGroups& t = ColumnBarGroups();
  for (int p = 0; p < 2; ++p) {
    t.MainBarGroupDia[8][p] = t.MainBarGroupDia[kGroupEnding][p];
    t.MainBarGroupCount[8][p] = t.MainBarGroupCount[kGroupEnding][p];
    t.MainBarGroupDia[9][p] = t.MainBarGroupDia[kGroupSingle][p];
    t.MainBarGroupCount[9][p] = t.MainBarGroupCount[kGroupSingle][p];
    // Only the counts are cleared, which keeps the bars from being written twice. The sizes stay,
    // because StudColumnLines finds the single group to return bars to by its size.
    t.MainBarGroupCount[kGroupEnding][p] = t.MainBarGroupCount[kGroupSingle][p] = 0;
  }
  std::copy(std::begin(t.LowerBarDia[2]), std::end(t.LowerBarDia[2]), std::begin(t.LowerBarDia[8]));
  std::copy(std::begin(t.LowerBarDia[3]), std::end(t.LowerBarDia[3]), std::begin(t.LowerBarDia[9]));
}

}  // namespace

TColumnBarGroups& ColumnBarGroups() {
  static TColumnBarGroups groups;
  return groups;
}

void MainBarGroup_Fill(const TLstBarRow& row, std::int32_t n, std::int32_t& pool, std::int32_t (&dia)[2],
                       std::int32_t (&count)[2]) {
  dia[0] = row.Dia1;
  // With enough of size 1 left, the second size and count are not touched, so the caller must pass
  // them cleared.
  if (n <= pool) {
    count[0] = n;
    pool -= n;
  } else {
    count[0] = pool;
    dia[1] = row.Dia2;
    count[1] = n - pool;
    pool = 0;
  }
}

void CMainBar_Split() {
  ColumnBarGroups() = TColumnBarGroups{};
  SplitRow(0);
  SplitRow(1);
}

void TopFloorHookGroups() {
  const TCalcWorkspace& ws = CalcWork();
  const TColumnWork& cw = ColumnWork();
  if (!ws.UpperName.empty() || ws.ColumnHookMode == 2 || cw.MainBarRound != 0) return;
  if (ws.ColumnHookMode == 1) {
    HookAll();
    return;
  }
  TColumnBarGroups& t = ColumnBarGroups();
  auto& dia = t.MainBarGroupDia;
  auto& count = t.MainBarGroupCount;
  // Counts are read before the lambdas lower them, since the later arguments need the original
  // values.
  const std::int32_t e1 = count[kGroupEnding][0], e2 = count[kGroupEnding][1];
  const std::int32_t s1 = count[kGroupSingle][0], s2 = count[kGroupSingle][1];
  auto takeEnding = [&](int part, std::int32_t n) {
    if (n <= 0) return;
    dia[8][part] = dia[kGroupEnding][part];
    count[8][part] = n;
    count[kGroupEnding][part] -= n;
    MoveBars(2 + part, 8 + part, n);
  };
  auto takeSingle = [&](int part, std::int32_t n) {
    if (n <= 0) return;
    dia[9][part] = dia[kGroupSingle][part];
    count[9][part] = n;
    count[kGroupSingle][part] -= n;
  };
  // Four bars are hooked, taken from ending size 1, ending size 2, single size 1 and single size 2
  // in that order. Counts of 1, 1 and 5 give 1, 1 and 2; with fewer than four in total, HookAll
  // takes what there is.
  if (e1 >= 4) {
    takeEnding(0, 4);
  } else if (e1 + e2 >= 4) {
    takeEnding(0, e1);
    takeEnding(1, 4 - e1);
  } else if (e1 + e2 + s1 >= 4) {
    takeEnding(0, e1);
    takeEnding(1, e2);
    takeSingle(0, 4 - e1 - e2);
  } else if (e1 + e2 + s1 + s2 >= 4) {
    takeEnding(0, e1);
    takeEnding(1, e2);
    takeSingle(0, s1);
    takeSingle(1, 4 - e1 - e2 - s1);
  } else {
    HookAll();
  }
}

}  // namespace vorn
