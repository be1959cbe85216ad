#pragma once
// The pages one page-data record of a level prints, in their order, each by
// the two steps of table_page_job.h with pen mode 1: level 2 the totals, the
// rebar and pressure-weld and the earthwork page; level 3 the same three
// pages of its own; level 4 the grand-total page, the member-kind page and
// the rebar pages A and B (pen modes 11 and 12).

#include "results/tables/level_page_data.h"
#include "results/tables/table_page_job.h"

namespace vorn {

// The number of pages drawn.
int Lvl2_PrintPages(TTblPageJob& job, const TLvl2PageData& data);
int Lvl3_PrintPages(TTblPageJob& job, const TLvl3PageData& data);
int Lvl4_PrintPages(TTblPageJob& job, const TLvl4PageData& data);

}  // namespace vorn
