#pragma once
// The ruled landscape pages of the two opening tables: the opening-type
// table (two blocks of nine columns, 60 rows to a page) and the bulk
// openings of a floor (one block of fifteen columns, 30 rows). Every page
// is a print job of its own on the program's printer, and the pages are one
// print command (platform/gfx/pdf_notice_scope.h).

#include <string>
#include <vector>

namespace vorn {

struct TOpeningPrintLayout {
  std::vector<std::string> Headings;  // of one block
  int Blocks = 1;                     // blocks side by side on a page
  std::string Title;                  // top left
  std::string Footer;                 // bottom right
};

// Prints the records (each the cells of one block, the record number
// first); nothing when there is none.
void PrintOpeningPages(const TOpeningPrintLayout& layout, const std::vector<std::vector<std::string>>& records);

class TateguTable;
// 印刷 of the opening-type table: the table is saved and read again (so the
// saved types stand without gaps), then printed; a size "0.000" prints "...".
void Tategu_Print(TateguTable& table, const std::string& workDir, bool wallTypeMode);

class EasyTateguModel;
// 印刷 of the bulk openings: the stored rows of the floor shown, as the grid
// shows them (the caller asks first and saves the floor).
void EasyTategu_Print(const EasyTateguModel& model);

}  // namespace vorn
