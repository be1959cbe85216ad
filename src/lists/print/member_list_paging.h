#pragma once
// Paging of the member-list pages: 31 rows a page, each page a print job of
// its own, the heading rows at the top of every page and a fixed number of
// rows per entry. Every entry is printed, however long the list.

#include <cstdint>
#include <functional>

#include "plan/model/plan_print_page.h"

namespace vorn {

struct TMemberPaging {
  int headingRows = 1;
  int entryRows = 1;
  // Draws the frame, titles and heading rows of a new page.
  std::function<void()> drawPage;
  // Draws entry `index` from page row `row` on.
  std::function<void(std::int32_t index, int row)> drawEntry;
};

// Prints `count` entries; an empty list starts no job. A failure while a job
// runs aborts that job and is passed on.
void PrintMemberPages(TPlanPrintDevice& page, std::int32_t count, const TMemberPaging& paging);

}  // namespace vorn
