#include "lists/print/member_list_paging.h"

#include "lists/print/member_page_grid.h"

namespace vorn {

void PrintMemberPages(TPlanPrintDevice& page, std::int32_t count, const TMemberPaging& paging) {
  std::int64_t d = 0;
  bool open = false;
  try {
    for (std::int32_t i = 0; i < count; ++i) {
      if (d % kMemberPageRows == 0) {
        page.BeginDoc();
        open = true;
        paging.drawPage();
        d += paging.headingRows;
      }
      paging.drawEntry(i, static_cast<int>(d % kMemberPageRows));
      d += paging.entryRows;
      if (d % kMemberPageRows == 0) {
        open = false;
        page.EndDoc();
      }
    }
    if (open) page.EndDoc();
  } catch (...) {
    if (open) page.Abort();
    throw;
  }
}

}  // namespace vorn
