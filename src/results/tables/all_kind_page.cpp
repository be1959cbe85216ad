/*
 * Turns the figures per member kind into the row layout of the level-4 pages, then formats and
 * draws the item and earthwork page from it. AllKindRows makes each kind column a row and sums the
 * totals; AllKind_PageData turns that record into texts, which AllKind_Print draws.
 * AllBar_PageData builds on AllKindRows too, so the record also carries bars and welds.
 */
#include "results/tables/all_kind_page.h"

#include <memory>

#include "results/tables/table_page_text.h"
#include "results/tables/table_row_fields.h"
#include "results/tables/table_sheet.h"

namespace vorn {

namespace {
constexpr int kThick = 25;
constexpr int kR = kLvl34Rows;

// Rows 0 to 14 of `to` from the kind columns, and the total slot their sum.
void Move(const TAllKindAmounts& from, TTblRowAmounts<kR>& to, TTblAmount& total) {
  // The total is added to, not set, so a total slot may be passed only once per record.
  for (int k = 0; k < kAllKindColumns; ++k) {
    to[k] = from[k];
    total += from[k];
  }
}
}  // namespace

std::unique_ptr<TLvl4PageData> AllKindRows(const TAllLvl4PageData& d) {
  auto record = std::make_unique<TLvl4PageData>();
  TLvl4PageData& rows = *record;
  rows.UnitClass = d.Unit;
  rows.Title = AllPageTitle(d);
  rows.BuildingArea = d.BuildingArea;
  rows.FloorArea = d.FloorArea;
  rows.WorkArea = d.WorkArea;
  // Kinds are numbered from 1 and rows from 0: row 0 carries kind 1.
  for (int k = 0; k < kAllKindColumns; ++k) rows.RowLabels[k] = TblKindName(k + 1);
  rows.ConcreteNames = d.ConcreteNames;
  rows.FormworkNames = d.FormworkNames;
  for (int i = 0; i < kTblItems; ++i) {
    Move(d.Concrete[i], rows.Concrete[i], rows.Totals[kTotalConcrete + i]);
    Move(d.Formwork[i], rows.Formwork[i], rows.Totals[kTotalFormwork + i]);
  }
  for (int i = 0; i < kTblEarthItems; ++i) Move(d.Earth[i], rows.Earth[i], rows.Totals[kTotalEarth + i]);
  rows.BarNames = d.BarNames;
  rows.BarFlags = d.BarFlags;
  rows.UnitWeights = d.UnitWeights;
  rows.LossRatios = d.LossRates;
  for (int n = 0; n < kTblBarRows; ++n) Move(d.Bar[n], rows.Bar[n], rows.Totals[kTotalBar + n]);
  rows.WeldNames = d.WeldNames;
  rows.WeldFlags = d.WeldFlags;
  for (int n = 0; n < kTblWelds; ++n) {
    // Each weld slot gets its rows, but only the first kTblWeldsUsed have their sum put in Totals;
    // the local total keeps the others from writing there.
    TTblAmount total;
    Move(d.Weld[n], rows.Weld[n], total);
    if (n < kTblWeldsUsed) rows.Totals[kTotalWeld + n] = total;
  }
  return record;
}

void AllKind_PageData(const TAllLvl4PageData& d, TAllKindPageRec& t) {
  t = TAllKindPageRec{};
  const std::unique_ptr<TLvl4PageData> rows = AllKindRows(d);
  TblFormatRowHeads(*rows, t);
  const bool items = TblFormatItemBlock(*rows, static_cast<TTblItemBlockText<kR>&>(t));
  const bool earth = TblFormatEarthBlock(*rows, static_cast<TTblEarthBlockText<kR>&>(t));
  // Both blocks are formatted before this test; calling them inside the || would skip the
  // earthwork texts whenever the item block returned true.
  t.Empty = items || earth ? 0 : 1;
}

void AllKind_Print(platform::gfx::TCanvas& canvas, int viewWidth, int viewHeight, int pageNo,
                   const TAllKindPageRec& t, int mode, const TTblPageOptions& options) {
  TTblSheet s(canvas, viewWidth, viewHeight, options, 40, 41, TblPens(mode, kThick));
  s.Header(pageNo, 32, 32, 38, t.Title, 32);
  TblDrawKindEarthTables(s, t, {"名称", "　", nullptr});
  s.Restore();
}

}  // namespace vorn
