#pragma once
// The level-2 sheet (14 x 40): a frame rectangle, the member name in column
// 0, the count in column 1, eleven value columns 2..12 and the total in
// column 13; thirty-six members a sheet, the totals row 38 on the sheet of
// the last member. Shared by the level-2 rebar and the concrete and formwork pages.

#include <string>

#include "platform/gfx/canvas.h"
#include "results/pages/page_frame.h"

namespace vorn::level2 {

inline constexpr int kMembersPerSheet = 36;
inline constexpr int kColumnsPerChunk = 11;

// The frame and rules: the rectangle (X0, T)-(W - 1, B - 1) as four lines,
// horizontal rules at rows 1..38 and vertical rules at column lines
// 1..`lastLine`: for the rebar pages from the top, line 1 from row 1; for the
// concrete, formwork and earthwork pages from row 1, `topLine` from the top.
void Level2Rules(platform::gfx::TCanvas& c, const TMemoPageGrid& g, int lastLine = 13);
void Level2RulesFromRow1(platform::gfx::TCanvas& c, const TMemoPageGrid& g, int lastLine, int topLine);

// A text of row r at column line `line` (T div 20 below the rule, inset) at a size.
void Level2Text(platform::gfx::TCanvas& c, const TMemoPageGrid& g, int row, int line, const std::string& text,
                int size);

// The title "<project>・部位別階別集計表  [ <floor>/<label> ]" at size 12, the run
// date at the title's size and the page number.
void Level2Frame(platform::gfx::TCanvas& c, const TMemoPageGrid& g, int floor, const std::string& label);

}  // namespace vorn::level2
