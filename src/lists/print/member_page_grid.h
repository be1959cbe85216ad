#pragma once
// The frame every member-list page shares: the page grid in device pixels
// (table edge, column width, row height), the frame and its lines, where the
// texts of a row go, the title and footer, and the texts of the cells
// (entry number, value, blank value, mark, formwork and concrete names).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "plan/model/plan_print_page.h"

namespace vorn {

// Rows of a member-list page, heading rows included.
inline constexpr int kMemberPageRows = 31;

struct TMemberPageGrid {
  int W = 0, H = 0;  // page size
  int x0 = 0;        // left edge of the table
  int N = 1;         // columns
  int m = 0;         // inset unit of the texts
  int T = 0;         // top of the table
  int B = 0;         // column width
  int R = 0;         // row height
  int Y1 = 0;        // bottom of the table

  // Left edge of column c.
  int Col(int c) const { return x0 + c * B; }
  // Top of the texts of row r, and of the headings of row r.
  int TextY(int r) const { return T + r * R + T / 60; }
  int HeadingY(int r) const { return T + r * R + T / 30; }
};

TMemberPageGrid MemberPageGrid(const TPlanPrintDevice& page, int x0, int columns);

// The outer rectangle alone, and with the 30 row lines, in a pen of
// `penWidth` (3 on every page but the column rebar page).
void DrawMemberOutline(platform::gfx::TCanvas& c, const TMemberPageGrid& g, int penWidth = 3);
void DrawMemberFrame(platform::gfx::TCanvas& c, const TMemberPageGrid& g, int penWidth = 3);
// The line across the table at the top of row k.
void DrawRowLine(platform::gfx::TCanvas& c, const TMemberPageGrid& g, int k);
// A column line at x from the table's top (or `top`) to its bottom.
void DrawColumnLine(platform::gfx::TCanvas& c, const TMemberPageGrid& g, int x, int top);
// The title top left, the project name bottom left and `footerTitle` bottom right.
void DrawMemberTitles(platform::gfx::TCanvas& c, const TMemberPageGrid& g, const std::string& title,
                      const std::string& footerTitle);

// The right line of column c where every column has its line: the next
// column's line, the frame's right side after the last.
inline int RightOf(const TMemberPageGrid& g, int c) { return c + 1 < g.N ? g.Col(c + 1) : g.W; }

// Text at (x, y) in a font of `points`.
void PageText(platform::gfx::TCanvas& c, int x, int y, const std::string& text, int points = 8);
// Text at (x, y) of a cell whose right line lies at `right`: it ends a value
// inset (m div 120) before that line, set smaller and at last cut to do so.
void CellText(platform::gfx::TCanvas& c, const TMemberPageGrid& g, int x, int y, const std::string& text, int right,
              int points = 8);

// The 1-based entry number, 4 characters wide.
std::string EntryNumberText(std::int32_t index);
// A length with 3 decimals, "0.000" as "...", 8 characters wide.
std::string ValueText(float value);
// The same for a length typed as text.
std::string ValueFieldText(std::string_view text);
// "*" 8 characters wide: the thicknesses the lists do not hold.
std::string BlankValueText();
// "○" for a set flag, else two blanks.
std::string MarkText(std::uint8_t flag);
// The formwork kind's name; empty for an index outside the table.
std::string FormworkNameText(std::int32_t kind);
// The name of concrete kind n (names[n - 1]); `unset` for 0 and for a kind
// outside the table.
std::string ConcreteNameText(const std::vector<std::string>& names, std::int32_t kind,
                             const std::string& unset);

}  // namespace vorn
