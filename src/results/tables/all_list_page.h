#pragma once
// The first page of the combined table print: the projects chosen in the
// combined print dialog, numbered, with their folders. Landscape, 46 x 25;
// it prints even when no project was chosen.

#include <array>
#include <string>

#include "platform/gfx/canvas.h"
#include "results/tables/combined_page_data.h"
#include "results/tables/table_page.h"

namespace vorn {

inline constexpr int kAllListRows = 21;  // entry 21 stays empty

struct TAllListPageRec {
  std::string Title;                          // 255
  std::array<std::string, kAllListRows> No;      // "01", "02", …; 3
  std::array<std::string, kAllListRows> Name;    // 80
  std::array<std::string, kAllListRows> Folder;  // 80
};

// Copies the title and entries 1 to 20 unchanged.
void AllList_PageData(const TPrtBukkenListRec& list, TAllListPageRec& page);

// Mode 0: thin 1, thick 50; any other: thin 10, thick 25. The date line
// prints whatever the options say of it.
void AllList_Print(platform::gfx::TCanvas& canvas, int viewWidth, int viewHeight, int pageNo,
                   const TAllListPageRec& page, int mode, const TTblPageOptions& options);

}  // namespace vorn
