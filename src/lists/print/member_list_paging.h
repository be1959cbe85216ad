#pragma once
// Paging of the member-list pages: 31 rows a page, each page a print job of
// its own, the heading rows at the top of every page. Most pages give every
// entry the same number of rows; the additional-part pages print a row per
// formula line that has a result, so an entry's rows may run over a page
// break. Every entry is printed, however long the list.

#include <cstdint>
#include <functional>

#include "plan/model/plan_print_page.h"

namespace vorn {

// Where the next row of the pages goes.
class TMemberRowCursor {
 public:
  TMemberRowCursor(TPlanPrintDevice& page, int headingRows, std::function<void()> drawPage)
      : page_(page), headingRows_(headingRows), drawPage_(std::move(drawPage)) {}
  // The page row of the next row; on a full page a new job is begun and its
  // frame, titles and heading rows drawn first.
  int Row();
  // `rows` rows are drawn; the job ends when they fill its page.
  void Advance(int rows);

 private:
  friend void PrintMemberRows(TPlanPrintDevice&, int, std::function<void()>,
                              const std::function<void(TMemberRowCursor&)>&);
  TPlanPrintDevice& page_;
  int headingRows_;
  std::function<void()> drawPage_;
  std::int64_t d_ = 0;
  bool open_ = false;
};

// Runs `body`, which places its rows through the cursor; the last job is
// ended afterwards. A failure while a job runs aborts that job and is passed
// on. A body that places no row starts no job.
void PrintMemberRows(TPlanPrintDevice& page, int headingRows, std::function<void()> drawPage,
                     const std::function<void(TMemberRowCursor&)>& body);

struct TMemberPaging {
  int headingRows = 1;
  int entryRows = 1;
  // Draws the frame, titles and heading rows of a new page.
  std::function<void()> drawPage;
  // Draws entry `index` from page row `row` on.
  std::function<void(std::int32_t index, int row)> drawEntry;
};

// Prints `count` entries of `entryRows` rows each; an empty list starts no job.
void PrintMemberPages(TPlanPrintDevice& page, std::int32_t count, const TMemberPaging& paging);

}  // namespace vorn
