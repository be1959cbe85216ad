#pragma once
// The rules of a specification page cell and of a coefficient-table cell:
// what a typed text must look like, how it is normalised, which message
// refuses it and what is stored. The numeric check of the program
// (CheckNumText) shows its own message box; every other message is
// returned for the window to show, in order.

#include <cstdint>
#include <string>
#include <vector>

#include "spec/shiyo_data.h"

namespace vorn {

enum class TShiyoCellRule { None, GradeName, Weld, Length, Metres, Extension, Range, Flag, UBarSize, UBarPitch };

// Bans of a row: refused after the main check, in this order.
enum : unsigned { kBanN = 1, kBanW = 2, kBanG = 4, kBanH = 8, kBanC = 16 };

struct TShiyoRowCheck {
  TShiyoCellRule Rule = TShiyoCellRule::None;
  unsigned Bans = 0;
};

// The check of grid row `row` of page 1 ... 9.
TShiyoRowCheck ShiyoRowCheck(int page, int row);

struct TShiyoCellResult {
  std::string CellText;               // what the cell shows afterwards
  std::vector<std::string> Messages;  // shown in order
  // Refused aloud (a message was shown, the numeric check's own too):
  // nothing is stored, the cell shows the value kept, and the editing stays
  // on the cell.
  bool Refused = false;
};

// Checks the text typed into (grade column, row) of the page and stores it
// into the record [gradeColumn][spec][subPage]; `gradeName` is the heading
// of the cell's column (row 0 of the grid).
TShiyoCellResult CheckShiyoCell(TShiyoData& data, int page, int row, int gradeColumn, int spec, int subPage,
                                bool topBarView, const std::string& gradeName, const std::string& text);

// The single checks; `messages` collects what they say.
std::string CheckLengthTerm(const TShiyoData& data, int page, int spec, const std::string& gradeName,
                            const std::string& text, std::vector<std::string>& messages);
// "9999" for a text whose runs of digits and points do not each read as a number.
std::string CheckTermDigits(const std::string& text);
float CheckMetreValue(const std::string& text);
std::string CheckExtensionTerm(const std::string& text, std::vector<std::string>& messages);
std::string CheckTopBarRange(const std::string& text, std::vector<std::string>& messages);
// The BarNames slot (1 ... 100) a typed 圧接(D)以上 names (TypedBarRow); 0 none.
std::int32_t CheckWeldFromCell(const std::string& text);
std::string RejectCountTokens(const std::string& text, std::vector<std::string>& messages);
std::string RejectSymbolW(const std::string& text, std::vector<std::string>& messages);
std::string RejectSymbolG(const std::string& text, std::vector<std::string>& messages);
std::string RejectSymbolH(const std::string& text, std::vector<std::string>& messages);
std::string RejectSymbolC(const std::string& text, std::vector<std::string>& messages);

// One cell of the coefficient grid (StringGrid1) of the specification:
// grade names in column 0, symbols in row 0, values elsewhere.
TShiyoCellResult StoreCoefficientCell(TShiyoData& data, int spec, int col, int row, const std::string& text);

}  // namespace vorn
