/*
 * Fills and draws the three level-3 pages: totals, flagged bars and welds, and earthwork. Each
 * formatter clears its record, fills the row heads and then its blocks, and sets Empty from what
 * the blocks report. Each drawer opens a sheet with its own grid, prints the header, lets the
 * shared blocks draw themselves with a callback for the row labels, and restores the sheet.
 */
#include "results/tables/level3_pages.h"

#include "results/tables/table_page_text.h"
#include "results/tables/table_sheet.h"

namespace vorn {

namespace {

constexpr int kThick = 30;
constexpr double kValuesFrom = 2;  // the row labels take columns 0 to 2
constexpr int kR = kLvl34Rows;

}  // namespace

void Prt310_Format(const TLvl3PageData& d, TPrt310TextRec& t) {
  t = TPrt310TextRec{};
  TblFormatRowHeads(d, t);
  // Kept apart from the test below so that the bar and weld block is filled even when the item
  // block already has a value.
  const bool items = TblFormatItemBlock(d, static_cast<TTblItemBlockText<kR>&>(t));
  const bool bars = TblFormatBarWeldBlock(d, static_cast<TTblBarWeldBlockText<kR>&>(t));
  t.Empty = items || bars ? 0 : 1;
}

void Prt320_Format(const TLvl3PageData& d, TPrt320TextRec& t) {
  t = TPrt320TextRec{};
  TblFormatRowHeads(d, t);
  t.Empty = TblFormatFlaggedBlock(d, static_cast<TTblFlaggedBlockText<kR>&>(t)) ? 0 : 1;
}

void Prt330_Format(const TLvl3PageData& d, TPrt330TextRec& t) {
  t = TPrt330TextRec{};
  TblFormatRowHeads(d, t);
  t.Empty = TblFormatEarthBlock(d, static_cast<TTblEarthBlockText<kR>&>(t)) ? 0 : 1;
}

void Prt310_Draw(platform::gfx::TCanvas& canvas, int viewWidth, int viewHeight, int penMode,
                 const TPrt310TextRec& t, int pageNo, const TTblPageOptions& options) {
  TTblSheet s(canvas, viewWidth, viewHeight, options, 40, 42, TblPens(penMode, kThick));
  s.Header(pageNo, 27, 36, 38, t.Title, 27);
  auto labels = [&](double top) { TblDrawRowLabels(s, top, t.RowLabel); };
  TblDrawItemBlock<kR>(s, t, {kValuesFrom, 1, 4, 2}, "部位別総計", labels);
  // The upper table starts at row 1 and has its total row at 1 + 2 + 15 = 18, so starting at 20
  // leaves row 19 free between the tables.
  TblDrawBarWeldBlock<kR>(s, t, {kValuesFrom, kR + 5, 4, 2}, t.UnitCode, t.GroupLabel, labels);
  s.Restore();
}

void Prt320_Draw(platform::gfx::TCanvas& canvas, int viewWidth, int viewHeight, int penMode,
                 const TPrt320TextRec& t, int pageNo, const TTblPageOptions& options) {
  TTblSheet s(canvas, viewWidth, viewHeight, options, 40, 41, TblPens(penMode, kThick));
  s.Header(pageNo, 27, 36, 38, t.Title, 27);
  // On this page the weight column reads Kg総計 and the row of the total weights Kg計.
  TblDrawFlaggedBlocks<kR>(s, t, kValuesFrom, 2, t.UnitCode, t.GroupLabel, {"Kg総計", "Kg計"},
                           [&](double top) { TblDrawRowLabels(s, top, t.RowLabel); });
  s.Restore();
}

void Prt330_Draw(platform::gfx::TCanvas& canvas, int viewWidth, int viewHeight, int penMode,
                 const TPrt330TextRec& t, int pageNo, const TTblPageOptions& options) {
  // Only one table stands here, so the grid has about half the rows of the other two pages and
  // each row comes out about twice as high.
  TTblSheet s(canvas, viewWidth, viewHeight, options, 34, 21, TblPens(penMode, kThick));
  s.Header(pageNo, 20, 30, 32, t.Title, 20);
  TTblEarthLayout layout;
  layout.Place = {kValuesFrom, 1, 2, 2};
  layout.TotalLabel = "土工事総計";
  layout.Note = TblNoteText(t.GroupLabel);
  // Unlike the level-2 pages, no vertical rules are added here, since the labels form a single
  // column.
  TblDrawEarthBlock<kR>(s, t, layout, [&](double top) { TblDrawRowLabels(s, top, t.RowLabel); });
  s.Restore();
}

}  // namespace vorn
