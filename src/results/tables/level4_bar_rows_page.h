#pragma once
// The level-4 rebar pages: for up to 15 rows the quantity of every bar row
// that Name.DB flags (鉄筋FLG) and the row's weight, and for the building's
// totals the unit weight, net weight, loss rate, loss-inclusive weight and
// the counted weight in tonnes; below, the count of every flagged pressure-
// weld kind (圧接FLG) with the row's sum. Columns pack from the left; page A
// shows bar columns 1 to 10 and weld columns 1 to 20, page B bar columns 11
// to 20 and weld columns 21 to 40. Landscape, 27 x 46.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/gfx/canvas.h"
#include "results/tables/level_page_data.h"
#include "results/tables/row_labels.h"
#include "results/tables/table_page.h"
#include "results/tables/table_page_job.h"

namespace vorn {

// Rows of the bar columns and the weight column.
inline constexpr int kTblBarTotalRow = 15;
inline constexpr int kTblBarUnitWeightRow = 16;
inline constexpr int kTblBarNetRow = 17;
inline constexpr int kTblBarLossRateRow = 18;
inline constexpr int kTblBarLossInclusiveRow = 19;
inline constexpr int kTblBarCountedRow = 20;  // tonnes
inline constexpr int kTblBarSummaryRows = 21;

struct TPrt430TextRec {
  std::uint8_t EmptyA = 0, EmptyB = 0;  // 1: that page has nothing to print
  std::string UnitCode, Title;
  TTblRowLabels RowLabel;
  std::array<std::string, kTblBarRows> BarName;
  std::array<std::array<std::string, kTblBarSummaryRows>, kTblBarRows> Bar;
  std::array<std::string, kTblBarSummaryRows> Weight;  // Kg計; rows 16 and 18 stay empty
  TTblTextColumn<kLvl34Rows> WeightPct;
  std::array<std::string, kTblWelds> WeldName;
  std::array<TTblTextColumn<kLvl34Rows>, kTblWelds> Weld;
  TTblTextColumn<kLvl34Rows> WeldSum, WeldSumPct;
};

void Prt430_Format(const TLvl4PageData& data, TPrt430TextRec& text);

// The steps of Prt430_Format the combined rebar page takes too.
using TTblBarRowAmounts = std::array<TTblAmount, kTblBarSummaryRows>;
// The unit code, the title and the row labels.
void TblBarRowsHeads(const TLvl4PageData& data, TPrt430TextRec& text);
// The weight column (rows 16 and 18 stay empty) and its shares of row 15.
void TblBarWeightTexts(const TTblBarRowAmounts& weight, TPrt430TextRec& text);
// The flagged weld slots packed into columns with the rows' sums and shares;
// a column whose member rows hold a count sets printsA (columns 1 to 20) or
// printsB (21 to 40).
void TblPackedWeldTexts(const TLvl4PageData& data, TPrt430TextRec& text, bool& printsA, bool& printsB);

// mode below 10: thin 1, thick 50; from 10: thin 10, thick 25. Mode 1 or 11
// draws page A, any other page B.
void Prt430_Draw(platform::gfx::TCanvas& canvas, int viewWidth, int viewHeight, int mode,
                 const TPrt430TextRec& text, int pageNo, const TTblPageOptions& options);

// The page of Prt430_Draw with the label of the totals row given: the
// combined table print draws its rebar and weld pages by it.
void TblDrawBarRowsPage(platform::gfx::TCanvas& canvas, int viewWidth, int viewHeight, int mode,
                        const TPrt430TextRec& text, int pageNo, const TTblPageOptions& options,
                        const std::string& totalLabel);

// The page half of a mode.
inline constexpr int kTblModePageA = 11;
inline constexpr int kTblModePageB = 12;

// Page A with mode 11 when EmptyA is 0, then page B with mode 12 when EmptyB
// is 0, each a page of the job drawn by `draw` (canvas, width, height, mode,
// page number) while the job runs. The number of pages drawn.
using TTblHalfDraw = std::function<void(platform::gfx::TCanvas&, int, int, int, int)>;
int TblPrintBarRowsHalves(TTblPageJob& job, const TPrt430TextRec& text, const TTblHalfDraw& draw);

}  // namespace vorn
