#pragma once
// The lines of one member block on a pattern-2 level-1 detail page (40 x 30
// grid): concrete and formwork lines with their size formulas written out
// (long texts of footings, girders and walls over several rows) and rebar
// lines with length, bars, places, metres and welds. Each printer draws one
// line from a page row, counts the rows it drew and adds its quantity to
// the block's running totals; the page asks first how many rows a line needs.

#include <cstdint>
#include <string>

#include "calc/core/calc_records.h"
#include "calc/core/level_records.h"
#include "platform/gfx/canvas.h"
#include "results/pages/page_frame.h"

namespace vorn {

struct TLevel1Block {
  TLevel1Block(platform::gfx::TCanvas& canvas, const TMemoPageGrid& grid, TSubRec& sub)
      : Canvas(canvas), Grid(grid), Sub(sub) {}
  platform::gfx::TCanvas& Canvas;
  const TMemoPageGrid& Grid;
  TSubRec& Sub;                  // the member's long texts (CurSubRec)
  std::int32_t Duplicates = 0;   // identical members folded into this block
  std::int32_t MemberKind = 0;   // TSectionKind
  std::int32_t RenderKind = 0;   // 1 footing, 4 girder, 7 wall, else plain
  std::string Where;             // floor / kind, for error messages
  std::string BlockConTotal = "0.00";
  std::string BlockKataTotal = "0.00";
  std::string BlockReBarKg = "0.00";
  int ConRows = 0, KataRows = 0, ReBarRows = 0;  // rows drawn
};

void PrintConcreteLine(TLevel1Block& block, const TLevel1Rec& rec, int pageRow);
void PrintFormworkLine(TLevel1Block& block, const TLevel1Rec& rec, int pageRow);
void PrintRebarLine(TLevel1Block& block, const TLevel1Rec& rec, int pageRow);

int ConcreteRowsNeeded(const TLevel1Block& block, const TLevel1Rec& rec);
int FormworkRowsNeeded(const TLevel1Block& block, const TLevel1Rec& rec);
int RebarRowsNeeded(const TLevel1Block& block, const TLevel1Rec& rec);

}  // namespace vorn
