/*
 * Counts printed rows in d_, headings included, and lets its remainder by the page size open and
 * close print jobs. Each Row() has to be followed by Advance() for the rows drawn.
 */
#include "lists/print/member_list_paging.h"

#include "lists/print/member_page_grid.h"

namespace vorn {

int TMemberRowCursor::Row() {
  if (d_ % kMemberPageRows == 0) {
    page_.BeginDoc();
    open_ = true;
    drawPage_();
    d_ += headingRows_;
  }
  return static_cast<int>(d_ % kMemberPageRows);
}

void TMemberRowCursor::Advance(int rows) {
  d_ += rows;
  // Only an exact multiple ends the job, so entry rows must divide what the headings leave: 31 - 1
  // = 30 rows.
  if (d_ % kMemberPageRows == 0) {
    open_ = false;
    page_.EndDoc();
  }
}

void PrintMemberRows(TPlanPrintDevice& page, int headingRows, std::function<void()> drawPage,
                     const std::function<void(TMemberRowCursor&)>& body) {
  TMemberRowCursor cursor(page, headingRows, std::move(drawPage));
  try {
    body(cursor);
    if (cursor.open_) {
      // Cleared before EndDoc, so a throw from it does not lead to Abort as well.
      cursor.open_ = false;
      page.EndDoc();
    }
  } catch (...) {
    if (cursor.open_) page.Abort();
    throw;
  }
}

void PrintMemberPages(TPlanPrintDevice& page, std::int32_t count, const TMemberPaging& paging) {
  PrintMemberRows(page, paging.headingRows, paging.drawPage, [&](TMemberRowCursor& cursor) {
    for (std::int32_t i = 0; i < count; ++i) {
      paging.drawEntry(i, cursor.Row());
      cursor.Advance(paging.entryRows);
    }
  });
}

}  // namespace vorn
