#pragma once
// The two tables of the totals pages of levels 2 and 3 (and the concrete and
// formwork table of the level-4 member-kind page): per row the concrete and
// formwork of five items each with their sum (部材別計) and shares; and the
// rebar of bars 1 to 10 and the rest (その他), its weight (Kg計) with share,
// the pressure welds of items 1 to 7 and the rest with their sum (圧接計)
// and share, and the total row's own weights (Kg総計). Rows 0 to R-1 are the
// record's rows, row R its total row; shares are of row R.
//
// The two pages differ only in what stands left of the tables (a member's
// number, name and count, or a row label), in where the tables start across
// (column x0) and in their row count, so one format and one drawer of each
// table serve both.

#include <array>
#include <functional>
#include <string>

#include "results/tables/level_page_data.h"
#include "results/tables/table_columns.h"
#include "results/tables/table_sheet.h"

namespace vorn {

inline constexpr int kTblTotalsBarColumns = 11;   // bars 1 to 10, その他
inline constexpr int kTblTotalsWeldColumns = 8;   // weld items 1 to 7, その他

template <int R>
struct TTblItemBlockText {
  std::array<std::string, kTblItems> ConcreteName;
  std::array<TTblTextColumn<R>, kTblItems> Concrete, ConcretePct;
  TTblTextColumn<R> ConcreteSum, ConcreteSumPct;
  std::array<std::string, kTblItems> FormworkName;
  std::array<TTblTextColumn<R>, kTblItems> Formwork, FormworkPct;
  TTblTextColumn<R> FormworkSum, FormworkSumPct;
};

template <int R>
struct TTblBarWeldBlockText {
  std::array<std::string, kTblTotalsBarColumns> RebarName;  // 鉄筋名称01-10, "その他"
  std::array<TTblTextColumn<R>, kTblTotalsBarColumns> Rebar;
  TTblTextColumn<R> RebarKg, RebarKgPct;
  std::array<std::string, kTblTotalsBarColumns> RebarKgTotal;  // the total row's 鉄筋Kgnn
  std::array<std::string, kTblTotalsWeldColumns> WeldName;  // 圧接名称01-07, "その他"
  std::array<TTblTextColumn<R>, kTblTotalsWeldColumns> Weld;
  TTblTextColumn<R> WeldSum, WeldSumPct;
};

// Fill the texts; true when some row 0 to R-1 holds a non-zero amount or
// share of the table (the total row does not count).
template <int R>
bool TblFormatItemBlock(const TLvlQuantities<R>& data, TTblItemBlockText<R>& text);
// その他 of the welds adds items 8 to 57 and 圧接計 items 1 to 57, so that no
// weld of a member is lost from its total.
template <int R>
bool TblFormatBarWeldBlock(const TLvlQuantities<R>& data, TTblBarWeldBlockText<R>& text);

// Where a table stands on its page.
struct TTblBlockPlace {
  double X0;          // first value column
  double Top;         // the block's first heading row
  double CornerTo;    // the grey corner cell spans columns 0 to CornerTo of that row
  double LabelTo;     // the total row's labels span columns 0 to LabelTo
};

// What the page draws left of column X0 (labels, numbers, names), called
// after the table's cells and before its lines, so no fill covers a line.
// `top` is the table's first heading row.
using TTblLeftCells = std::function<void(double top)>;

// Headings, values of rows 0 to R (row r on grid row Top + 2 + r), the total
// row's label and the lines of the table's own columns; `cornerText` in the
// grey corner over the labels.
template <int R>
void TblDrawItemBlock(TTblSheet& sheet, const TTblItemBlockText<R>& text, const TTblBlockPlace& place,
                      const std::string& totalLabel, const TTblLeftCells& left, const std::string& cornerText = "");
// The same for the rebar and weld table, with the two total labels by the
// unit class and the note under the table.
template <int R>
void TblDrawBarWeldBlock(TTblSheet& sheet, const TTblBarWeldBlockText<R>& text, const TTblBlockPlace& place,
                         const std::string& unitCode, const std::string& groupLabel, const TTblLeftCells& left);

// The rebar headings of a unit class: "1" kilograms, any other metres.
std::string TblRebarHeading(const std::string& unitCode);

}  // namespace vorn
