#pragma once
// The ruled table of the level-3 and level-4 concrete, formwork and earthwork
// pages (38 x 40 grid): a label column and twelve blocks of three columns,
// each split below the heading row into a quantity part and a percentage
// part. Row 0 headings, row 1 "小計"/"％", rows 2-16 the member kinds or
// floors, row 17 the totals, row 18 (earthwork tables) the ratios per
// building area. A table stands in the upper or the lower half of a sheet.

#include <string>
#include <vector>

#include "platform/gfx/canvas.h"
#include "results/pages/page_frame.h"

namespace vorn {

// One item (or sum) column of a table.
struct TBlockColumn {
  int Block = 0;                    // 0..11
  std::string Heading;
  std::vector<long double> Values;  // per table row from row 2
  long double Denominator = 0;      // of the percentages
  long double Total = 0;            // of row 17
  std::string RatioUnit;            // unit of the ratio row
};

struct TBlockTable {
  bool Lower = false;               // in the lower half (20 rows down)
  int Rows = 18;                    // table rows (Rows + 1 rules)
  int TotalRow = 17;                // the totals row; rows 2 .. TotalRow - 1 hold the labels
  bool RatioRow = false;            // the ratio row below the totals (earthwork tables of level 4)
  std::vector<std::string> Labels;  // rows 2 on
  std::string TotalLabel;           // "種類別計" or "タイプ別計"
  bool SubHeadingsEverywhere = true;  // "小計"/"％" in all twelve blocks, else in the used ones
  std::vector<TBlockColumn> Columns;
  long double BuildingArea = 0;     // divisor of the ratio row; 0 leaves it with its label
};

// The grid of these pages: 38 x 40.
TMemoPageGrid BlockPageGrid(const TReportDevice& device);

void DrawBlockTable(platform::gfx::TCanvas& canvas, const TMemoPageGrid& g, const TBlockTable& table);

// Earthwork columns 0..9: headings and ratio units.
const char* EarthHeading(int e);
const char* EarthRatioUnit(int e);

}  // namespace vorn
