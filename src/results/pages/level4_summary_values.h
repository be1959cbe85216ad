#pragma once
// The working values of the level-4 summary sheet, built once per call: the
// bar and weld columns with their lumped "他" columns, the lumped sums and
// the row weights. Shared by the upper table and the totals blocks.

#include <string>
#include <vector>

#include "calc/core/calc_workspace.h"
#include "results/pages/page_frame.h"
#include "results/totals/level_totals.h"

namespace vorn::summary {

inline constexpr int kMaxBarColumns = 9;
inline constexpr int kMaxWeldColumns = 4;

// The bar and weld columns of a summary table: the bar rows whose quantity is
// not zero and the weld items whose total is above zero; nine bar and four
// weld columns, the last one lumping the rest when more are in use.
struct TSummaryColumns {
  std::vector<int> barRows;    // bar rows in use, ascending
  std::vector<int> weldItems;  // weld items in use, ascending
  int barColumns = 0;          // at most 9; column 8 lumped when more rows are in use
  int weldColumns = 0;         // at most 4; column 3 lumped when more items are in use
  bool lumpBars = false;
  bool lumpWelds = false;
  // Whether bar column j (weld column j) is the lumped one.
  bool LumpedBar(int j) const { return lumpBars && j == kMaxBarColumns - 1; }
  bool LumpedWeld(int j) const { return lumpWelds && j == kMaxWeldColumns - 1; }
};

TSummaryColumns SummaryColumns(const TLevel4ItemTotal& item);

struct TSummaryValues : TSummaryColumns {
  bool byFloor = false;
  bool kg = false;    // IsKgOutput
  bool ton = false;   // IsKgOutput and IsTonOutput: kg shown as t
  TTotalCell lumpQty{}, lumpWelds_{}, weldTotal{}, lumpNetKg{}, lumpLossKg{};
  // Per row (kind 0..14, or floor 1..FloorCount at the floor's index).
  std::vector<TTotalCell> rowLumpQty, rowLumpWelds, rowWeight;
};

TSummaryValues BuildSummaryValues(const TLevelTotals& t, const TCalcWorkspace& ws, bool byFloor);

// The row's reinforcement per bar row and welds per weld item.
const TTotalCell& RowReBar(const TLevelTotals& t, bool byFloor, int row, int r);
const TTotalCell& RowWeld(const TLevelTotals& t, bool byFloor, int row, int w);

// The page's formats.
std::string Grouped2(long double v);
// grouped(3) of v / 1000 under the t conversion, else grouped(2) of v.
std::string TonConverted(long double v, bool ton);
// Num_Str1 of part x 100 / whole.
std::string Share(long double part, long double whole);
// The weld text cut before its first ".0".
std::string WeldCut(std::string_view text);

// Positions of the summary sheet: line n below the headings (T div 12 down),
// heading lines (T div 20 down), fractional columns.
int LineY(const TMemoPageGrid& g, int n);
int HeadY(const TMemoPageGrid& g, int n);

// Member groups of the earthwork block and the total kinds each adds (柱 is
// in none).
struct TEarthGroup {
  const char* label;
  std::vector<TotalKind> kinds;
};
const std::vector<TEarthGroup>& EarthGroups();

// The three blocks under and beside the table.
void DrawRebarTotalsBlock(platform::gfx::TCanvas& c, const TMemoPageGrid& g, const TSummaryValues& v,
                          const TLevelTotals& t, const TCalcWorkspace& ws);
void DrawEarthworkBlock(platform::gfx::TCanvas& c, const TMemoPageGrid& g, const TLevelTotals& t,
                        const TCalcWorkspace& ws);
void DrawBuildingBlock(platform::gfx::TCanvas& c, const TMemoPageGrid& g, const TSummaryValues& v,
                       const TLevelTotals& t, const TCalcWorkspace& ws);

}  // namespace vorn::summary
