#pragma once
// The views of the check list, built from the level-3 and level-4 totals as
// Lvl_TotalAll left them (calculation kind order) and from the member and
// area files of the last run:
//   1-4  a quantity (concrete, formwork, rebar, pressure welds) by kind and
//        floor with its totals, shares and ratios to floor area and concrete;
//   5    member counts from the <K>Buzai_ files;
//   6    member areas and lengths from the <K>AreaLen_ files, with story
//        heights and the five averages of the side panel.
// Each view empties and re-shapes the grid it is given.

#include <cstdint>
#include <string>

#include "results/checklist/check_list_grid.h"

namespace vorn {

// The refusal of view 3 when the rebar was counted in m.
extern const char kCheckListRebarInMetres[];

// Views 1-4. View 3 needs rebar in kg (IsKgOutput): without it nothing is
// touched and false comes back.
bool ShowQuantityCheck(std::int32_t view, TTextGrid& grid);

// View 5.
void ShowMemberCounts(TTextGrid& grid);

// The texts of the side panel of view 6: captions and values of the slab,
// wall, column, large-beam and small-beam averages (Label2 ... Label11).
struct TCheckListAverages {
  std::string Texts[10];
};

// View 6; `innerLengths` takes beam and wall lengths between inner faces.
void ShowMemberAreas(bool innerLengths, TTextGrid& grid, TCheckListAverages& averages);

}  // namespace vorn
