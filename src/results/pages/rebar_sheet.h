#pragma once
// The 25-column rebar and pressure-weld sheet of the level-4 and level-3
// pages: a label column (columns 0-1), ten value columns of two columns each
// from column line 2, the total column at line 22 and the percentage column
// at line 24. Texts stand T div 30 below their row's rule. A rebar table from
// row 0 and a weld table further down, each with its own rules.

#include <string>
#include <vector>

#include "platform/gfx/canvas.h"
#include "calc/core/calc_records.h"
#include "results/pages/page_frame.h"
#include "results/totals/total_text.h"

namespace vorn::rebar {

inline constexpr int kColumnsPerChunk = 10;

// Cells of the page: quantity (thousands separators, two decimals, or t with
// three under the ton display), count (one decimal cut before ".0"),
// percentage (Num_Str1; blanks when the denominator is 0), all filled to
// their width; an empty text for a zero value.
std::string QuantityCell(long double v, bool ton);
std::string CountCell(long double v);
std::string PercentCell(long double v, long double denominator);

// Whether the ton display applies (IsKgOutput and IsTonOutput).
bool TonDisplay();

class TRebarSheet {
 public:
  TRebarSheet(platform::gfx::TCanvas& canvas, const TMemoPageGrid& grid) : c_(canvas), g_(grid) {}

  // Rules of a table from `top` to `last` + 1: vertical rules at lines 0, 2, ..., 22, 24, 25
  // (line 24 from top + 1), horizontal rules at every row, those of `shortRows` ending at line 24.
  void Rules(int top, int last, const std::vector<int>& shortRows = {});
  // Rows `top` and top + 1 of the rebar table: "鉄   筋", grades and bar names of the
  // chunk's bar rows, "   Ton計"/"   Kg計" and " ％".
  void RebarHead(int top, const std::vector<int>& barRows);
  // The same for the weld table: "圧   接", the grade of single-size names, weld names, "   計", " ％".
  void WeldHead(int top, const std::vector<int>& weldItems);
  // A label in the label column at size 9 (or `size`).
  void Label(int row, const std::string& text, int size = 9);
  // A text at a column line of a row at size 8.
  void Value(int row, int line, const std::string& text);
  // Value column j of a row.
  void Column(int row, int j, const std::string& text) { Value(row, 2 + 2 * j, text); }
  void Total(int row, const std::string& text) { Value(row, 22, text); }
  void Percent(int row, const std::string& text) { Value(row, 24, text); }

 private:
  int Y(int row) const { return g_.EdgeY(row) + g_.T / 30; }
  platform::gfx::TCanvas& c_;
  const TMemoPageGrid& g_;
};

// The chunk e of a column list (columns 10e+1 .. 10e+10).
std::vector<int> Chunk(const std::vector<int>& columns, int e, int size = kColumnsPerChunk);

// "鉄筋計" followed by "(t)", "(Kg)" or "(ｍ)".
std::string RebarTotalLabel();

}  // namespace vorn::rebar

namespace vorn::rebar {
// The bar rows whose value is not within 0.005 of 0 and whose text is not "0.00".
std::vector<int> UsedBarRows(const TTotalCell (&cells)[kBarRowCount + 1]);
// The weld order of the counts, keeping the items whose count is above 0.
std::vector<int> WeldColumns(const TTotalCell (&counts)[kWeldCount + 1]);
}  // namespace vorn::rebar
