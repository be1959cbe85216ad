/*
 * Formats and draws the concrete and formwork table with the earthwork table below it.
 * Prt420_Format fills the text record and Prt420_Draw prints it; the drawer of the two tables is
 * separate and takes its corner texts and ratios from the caller.
 */
#include "results/tables/level4_kind_page.h"

#include "results/tables/table_columns.h"
#include "results/tables/table_page_text.h"

namespace vorn {

namespace {
constexpr int kThick = 25;
constexpr int kR = kLvl34Rows;
}  // namespace

void TblDrawKindEarthTables(TTblSheet& s, const TTblKindEarthText& t, const TTblKindEarthLayout& l) {
  auto labels = [&](double top) { TblDrawRowLabels(s, top, t.RowLabel, l.NameHeading); };
  TblDrawItemBlock<kR>(s, t, {2, 1, 2, 2}, "タイプ別計", labels, l.UpperCorner);
  TTblEarthLayout layout;
  // Starts at sheet row 15 + 6 = 21, below the upper table.
  layout.Place = {2, kR + 6, 2, 2};
  layout.TotalLabel = "タイプ別計";
  layout.CornerText = "名称";
  layout.LevelFourHeadings = true;
  layout.Ratios = l.EarthRatios;
  layout.RatioLabel = "比率";
  TblDrawEarthBlock<kR>(s, t, layout, labels);
}

void Prt420_Format(const TLvl4PageData& d, TPrt420TextRec& t) {
  t = TPrt420TextRec{};
  TblFormatRowHeads(d, t);
  // Both blocks are formatted before either result is tested, so a filled first block does not
  // skip the second.
  const bool items = TblFormatItemBlock(d, static_cast<TTblItemBlockText<kR>&>(t));
  const bool earth = TblFormatEarthBlock(d, static_cast<TTblEarthBlockText<kR>&>(t));
  // Taken from the building's totals; the ratios do not count for Empty.
  for (int i = 0; i < kTblEarthItems; ++i)
    t.EarthRatio[i] = TblQuantityText(AmountDiv(d.Totals[kTotalEarth + i], d.BuildingArea));
  t.Empty = items || earth ? 0 : 1;
}

void Prt420_Draw(platform::gfx::TCanvas& canvas, int viewWidth, int viewHeight, int penMode,
                 const TPrt420TextRec& t, int pageNo, const TTblPageOptions& options) {
  TTblSheet s(canvas, viewWidth, viewHeight, options, 40, 42, TblPens(penMode, kThick));
  s.Header(pageNo, 32, 36, 38, t.Title, 32);
  TblDrawKindEarthTables(s, t, {"", "名称", &t.EarthRatio});
  s.Restore();
}

}  // namespace vorn
