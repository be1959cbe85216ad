#pragma once
// TSpecRecordCache: the page tables of the specification a run reads
// (LoadShiyo) and the rows of the page entry chosen for the current member.

#include <vector>

#include "spec/shiyo_file_records.h"
#include "spec/shiyo_page_records.h"

namespace vorn {

struct TSpecRecordCache {
  TSpecRecordCache() : ShiyoTables(kShiyoCells) {}

  // The nine page tables: one cell (nine page records) per grade row j 0..9,
  // specification s 0..4 and item k 0..10, at (j * 5 + s) * 11 + k.
  std::vector<TShiyoCell> ShiyoTables;
  TShiyoCell& ShiyoCell(int j, int s, int k) {
    return ShiyoTables.at(static_cast<std::size_t>((j * kShiyoSpecs + s) * kShiyoSubPages + k));
  }

  // The chosen page entry per grade row 0..9, copied by each driver.
  TShiyoCell ShiyoRow[kShiyoGradeColumns]{};
};

}  // namespace vorn
