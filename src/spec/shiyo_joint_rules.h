#pragma once
// The rules of the footing-girder joint reinforcement dialog: bar
// designations, length formulas and counts or pitches of a joint bar row,
// and the standard and the cleared record.

#include <cstdint>
#include <string>

#include "spec/shiyo_fg_hokyo_record.h"

namespace vorn {

struct TBarDesignation {
  std::int32_t First = 0;   // BarNames row, 0 none
  std::int32_t Second = 0;  // second size, 0 none
};

// "D13" gives (D13, 0); "D13.D16" and "D13.16" give (D13, D16); a text
// naming no bar gives (0, 0).
TBarDesignation ParseBarDesignation(const std::string& text);

// The formula when it may be computed, else empty after its message
// ("使用できない文字が表記されています", "式の表記が正しくありません",
// "ゼロによる除算はできません"). d, D, H and L (either case) are computed
// as 1, a d after a number as "*1", the way the girder calculation puts in
// the joint's values; a division by zero written out is still refused.
std::string CheckLengthFormula(const std::string& text, std::string& message);

// Reads a count (本) or a pitch (@) into the row by its mode and number of
// sizes (ReadBarValues, the marks blanked wherever they stand). A text the
// number check refuses (no plain number, no whole number, outside 0 ...
// 30000) is told with that check's message, and one typed on a row without
// a bar size with kBarSizeFirstMessage: false then, and the row keeps its
// values.
bool ParseCountOrPitch(TShiyoJointBarRow& row, const std::string& text);
// "本" / "@" alone without a size, "本3", "本3.2", "@250".
std::string FormatCountOrPitch(std::uint8_t mode, std::int32_t sizes, std::int32_t value1, std::int32_t value2);
// The text of the row's count cell; a row without a size is set back to
// count mode (A rows) or pitch mode (B and C rows).
std::string CountOrPitchText(TShiyoJointBarRow& row, bool rowA);

// 標準値に設定 and 設定解除.
TShiyoFgHokyoRec StandardJointRecord();
TShiyoFgHokyoRec ClearedJointRecord();

}  // namespace vorn
