#pragma once
// The rows of the nine specification pages: for each grid row its group
// heading, its item, the kind of value and where the value lies in the page
// record. The page view and the cell rules share this one table.

#include <cstdint>
#include <string>
#include <vector>

#include "spec/shiyo_page_records.h"

namespace vorn {

enum class TShiyoFieldKind {
  Text,     // a length text of 10 bytes
  WeldBar,  // int32 BarNames slot (0 none: "なし")
  Flag,     // byte 0/1
  Metre,    // float32 metres, shown with two decimals
};

struct TShiyoPageRow {
  int Row = 0;                 // grid row 1 ... 48
  const char* Group = "";      // column 0
  const char* Item = "";       // column 1
  TShiyoFieldKind Kind = TShiyoFieldKind::Text;
  int Offset = 0;              // in the page record
  bool Column0Only = false;    // edited in grade column 0; "***" in the others
  bool FromColumn1 = false;    // stored in the record of grade column 1 (基礎 row 7)
  bool StudOnly = false;       // 柱 rows shown while the 間柱 option is set
  bool Anchorage = false;      // girder anchorage rows 8 ... 29 (top-bar view: +242)
};

inline constexpr int kShiyoGridRows = 49;
inline constexpr int kShiyoGridCols = 12;
// The top-bar texts lie this far behind the main-bar texts of a girder page.
inline constexpr int kTopBarOffset = 242;

// The rows of page 1 ... 9 in grid order.
const std::vector<TShiyoPageRow>& ShiyoPageRows(int page);
// The row of a page shown on grid row `row`; nullptr for an empty row.
const TShiyoPageRow* ShiyoPageRowAt(int page, int row);

// Name of page 1 ... 9 ("基礎" ... "壁") as its button shows it.
const char* ShiyoPageName(int page);

// The bytes of the page record of page 1 ... 9 in a cell.
std::uint8_t* PageRecordBytes(TShiyoCell& cell, int page);
const std::uint8_t* PageRecordBytes(const TShiyoCell& cell, int page);

// The length text at an offset of a page record.
TShiyoText& PageText(TShiyoCell& cell, int page, int offset);
const TShiyoText& PageText(const TShiyoCell& cell, int page, int offset);

// True on the two girder pages (地中梁, 梁).
bool IsGirderPage(int page);
// Offset of main-bar anchorage text i (0 ... 21, stored order) on a girder page.
int GirderAnchorOffset(int page, int i);

}  // namespace vorn
