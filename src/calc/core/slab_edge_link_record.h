#pragma once
// TSlabEdgeLinkRec: per plan segment of a floor, the (at most two) slabs or
// mat slabs that border it, and the bar rows each of them carries across
// it. The slab and mat-slab passes fill it; a load of the plans leaves it
// zero. Its 388 bytes are laid out as the records were always kept.

#include <cstddef>
#include <cstdint>

#include "lists/list_bar_row.h"
#include "platform/text/short_string.h"

namespace vorn {

struct TSlabEdgeLinkRec {
  std::int32_t SlabCount;                     // 0..2
  platform::text::ShortString<6> SlabName1;   // the slab registered first
  platform::text::ShortString<6> SlabName2;
  std::uint8_t Pad18[2];
  std::int32_t SlabNo1;                       // region index of each
  std::int32_t SlabNo2;
  float TopLevel1, TopLevel2;
  float BottomLevel1, BottomLevel2;
  std::int32_t DirFlag1;                      // 1: a long side of the slab (bars along its short span end here)
  std::int32_t DirFlag2;
  TLstBarRow Rows[6][2];                      // pair g: row g of slab 1, row g of slab 2
};

static_assert(sizeof(TSlabEdgeLinkRec) == 388);
static_assert(offsetof(TSlabEdgeLinkRec, SlabName1) == 4);
static_assert(offsetof(TSlabEdgeLinkRec, SlabName2) == 11);
static_assert(offsetof(TSlabEdgeLinkRec, SlabNo1) == 20);
static_assert(offsetof(TSlabEdgeLinkRec, SlabNo2) == 24);
static_assert(offsetof(TSlabEdgeLinkRec, TopLevel1) == 28);
static_assert(offsetof(TSlabEdgeLinkRec, BottomLevel1) == 36);
static_assert(offsetof(TSlabEdgeLinkRec, DirFlag1) == 44);
static_assert(offsetof(TSlabEdgeLinkRec, DirFlag2) == 48);
static_assert(offsetof(TSlabEdgeLinkRec, Rows) == 52);

}  // namespace vorn
