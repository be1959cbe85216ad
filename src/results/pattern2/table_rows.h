#pragma once
// The row plan the three pattern-2 total tables share: head rows 0..7, then
// either the fifteen report kinds on one page (Lvl4KaiMode 0: rows 8..22,
// kinds 0..4 grouped as 基礎 and 5..13 as 軸部) or the floors sixteen to a
// page (Lvl4KaiMode 1: rows 8..23), their rules and the values of a body row.

#include <string>
#include <vector>

#include "platform/gfx/canvas.h"
#include "results/pages/page_frame.h"
#include "results/totals/level_totals.h"

namespace vorn {

struct TTableBody {
  bool ByKind = true;
  std::vector<std::vector<int>> Pages;  // kinds or floors of each page

  // The name of a body entry at column 1.
  std::string Name(int entry) const;
  // The values of an entry: by kind from Lvl4BuiTotal and Lvl4KindSum, by
  // floor from Lvl4KaiTotal and Lvl4FloorSum.
  const TTotalCell& Con(int entry, int item) const;
  const TTotalCell& Kata(int entry, int item) const;
  const TTotalCell& ReBar(int entry, int row) const;
  const TTotalCell& Weld(int entry, int item) const;
  const TTotalCell& ConSum(int entry) const;
  const TTotalCell& KataSum(int entry) const;
  const TTotalCell& ReBarSum(int entry) const;
  const TTotalCell& WeldSum(int entry) const;
};

// The body of Lvl4KaiMode over the totals in report order.
TTableBody TableBody();

// The horizontal rules of rows 1..23 and, by kind, the group strip with its
// doubled rules and the letters 基 礎 軸 部.
void TableRowRules(platform::gfx::TCanvas& canvas, const TMemoPageGrid& g, bool byKind);

// The title and footer of every total table.
void TableHeader(platform::gfx::TCanvas& canvas, const TMemoPageGrid& g);

}  // namespace vorn
