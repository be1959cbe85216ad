/*
 * Draws the fixed parts of a level-2 sheet and places single texts in its grid. The two rule
 * functions share Border and RowRules and differ in which column lines reach the top edge.
 * Level2Frame adds the page head, and Level2Text fills one cell at a time.
 */
#include "results/pages/level2_sheet.h"

#include "app/program_tables.h"

namespace vorn::level2 {

namespace {

void Border(platform::gfx::TCanvas& c, const TMemoPageGrid& g) {
  const int right = g.W - 1, bottom = g.B - 1;
  ReportLine(c, g.X0, g.T, right, g.T);
  ReportLine(c, right, g.T, right, bottom);
  ReportLine(c, right, bottom, g.X0, bottom);
  ReportLine(c, g.X0, bottom, g.X0, g.T);
}

void RowRules(platform::gfx::TCanvas& c, const TMemoPageGrid& g) {
  for (int r = 1; r <= 38; ++r) ReportLine(c, g.X0, g.EdgeY(r), g.W, g.EdgeY(r));
}

}  // namespace

void Level2Rules(platform::gfx::TCanvas& c, const TMemoPageGrid& g, int lastLine) {
  Border(c, g);
  for (int line = 1; line <= lastLine; ++line)
    ReportLine(c, g.EdgeX(line), line == 1 ? g.EdgeY(1) : g.T, g.EdgeX(line), g.B - 1);
  RowRules(c, g);
}

void Level2RulesFromRow1(platform::gfx::TCanvas& c, const TMemoPageGrid& g, int lastLine, int topLine) {
  Border(c, g);
  // With `topLine` 2, row 0 is divided once and leaves a wide field for a heading over the value
  // columns.
  for (int line = 1; line <= lastLine; ++line)
    ReportLine(c, g.EdgeX(line), line == topLine ? g.T : g.EdgeY(1), g.EdgeX(line), g.B - 1);
  RowRules(c, g);
}

void Level2Text(platform::gfx::TCanvas& c, const TMemoPageGrid& g, int row, int line, const std::string& text,
                int size) {
  if (text.empty()) return;
  ReportText(c, g.InsetX(line), g.EdgeY(row) + g.T / 20, text, size);
}

void Level2Frame(platform::gfx::TCanvas& c, const TMemoPageGrid& g, int floor, const std::string& label) {
  MemoPageTitle(c, g, Bukken.Build.str() + "・部位別階別集計表  [ " + FloorNames[floor].str() + "/" + label + " ]", 12);
  PrtDateHeader(c, g, 12);
  MemoPageNumber(c, g);
}

}  // namespace vorn::level2
