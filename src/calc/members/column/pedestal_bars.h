#pragma once
// The main bars and the foot reinforcement of the pedestal in hand: per
// main-bar row the bars that end in the pedestal and those it shares with
// the member below, the lines of the former measured over the pedestal bar
// height with their rise into the column, and the 脚補強筋 of the column
// above.

#include <cstdint>

namespace vorn {

// Groups 0..3 of row Ａ, 4..7 of row Ｂ; per row group 1 (+4) the bars
// that end in the pedestal, group 2 (+4) those shared with the member below.
struct TPedestalBarGroups {
  std::int32_t BCMainBarGroupDia[8][2]{};
  std::int32_t BCMainBarGroupCount[8][2]{};
};

TPedestalBarGroups& PedestalBarGroups();

// The height every pedestal bar is measured over: the pedestal height plus
// the footing's h1 and h2 less the footing's bottom cover.
float PedBarHeight();

// Equal sizes of the pedestal's and the lower rows merged (in the working
// set), then the groups.
void BCMainBar_Split();
void BCMainBar_Lines();
void BCBaseReinf_Lines();

}  // namespace vorn
