#pragma once
// Bulk openings of one floor (建具一括入力): the record TEasyTateguRec, the
// per-floor file "EasyTategu" + floor + ".vrn", the conversion between the
// grid's text rows and the records, and the floor handling of the window.

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "openings/bar_pair_text.h"
#include "platform/text/short_string.h"

namespace vorn {

using platform::text::ShortString;

#pragma pack(push, 1)

// Bars of one direction: two bar rows and their counts.
struct TEasyBarSet {
  std::int32_t Bar1;    // BarNames row, 0 none
  std::int32_t Bar2;    // second bar row, 0 none
  std::int32_t Count1;  // count of Bar1
  std::int32_t Count2;  // count of Bar2
};

struct TEasyTateguRec {
  ShortString<6> Name;         // opening name
  ShortString<6> Wall;         // wall name
  ShortString<1> Position;     // "1" ... "9", "A" ... "F"
  std::int32_t Places;         // number of such openings
  TEasyBarSet Vertical;        // 縦
  TEasyBarSet Horizontal;      // 横
  TEasyBarSet Diagonal;        // 斜
  ShortString<1> LengthType;   // 縦補強長 "1", "2" or "3"
  std::uint8_t DeductConcrete;  // 1 deduct the opening's concrete
  std::uint8_t DeductFormwork;
  std::uint8_t DeductRebar;
  std::uint8_t Reserved73[3];  // zero
};

#pragma pack(pop)

static_assert(sizeof(TEasyBarSet) == 16);
static_assert(sizeof(TEasyTateguRec) == 76);
static_assert(offsetof(TEasyTateguRec, Name) == 0);
static_assert(offsetof(TEasyTateguRec, Wall) == 7);
static_assert(offsetof(TEasyTateguRec, Position) == 14);
static_assert(offsetof(TEasyTateguRec, Places) == 16);
static_assert(offsetof(TEasyTateguRec, Vertical) == 20);
static_assert(offsetof(TEasyTateguRec, Horizontal) == 36);
static_assert(offsetof(TEasyTateguRec, Diagonal) == 52);
static_assert(offsetof(TEasyTateguRec, LengthType) == 68);
static_assert(offsetof(TEasyTateguRec, DeductConcrete) == 70);
static_assert(offsetof(TEasyTateguRec, DeductFormwork) == 71);
static_assert(offsetof(TEasyTateguRec, DeductRebar) == 72);
static_assert(offsetof(TEasyTateguRec, Reserved73) == 73);

// "EasyTategu" + floor + ".vrn".
std::string EasyTateguFileName(std::int32_t floor);

// Records of a floor's file; empty when the file is missing. A damaged file
// throws platform::fs::RecordFileError.
std::vector<TEasyTateguRec> ReadEasyTateguFile(const std::string& workDir, std::int32_t floor);
void WriteEasyTateguFile(const std::string& workDir, std::int32_t floor, const std::vector<TEasyTateguRec>& records);

// A grid row: column 0 "No", 1 建具名称, 2 壁名称, 3 建具位置, 4 箇所数,
// 5/6 【縦】径/総本数, 7/8 【横】, 9/10 【斜】, 11 縦補強長, 12 コ控除, 13 型控除, 14 鉄控除.
using EasyTateguRow = std::array<std::string, 15>;

// A cell that cannot be stored (a count or switch that is not a whole
// number). what() names the row and column; nothing was written.
class EasyTateguError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The most openings one row may count (the places pick list offers 1 ... 100).
inline constexpr std::int32_t kEasyMaxPlaces = 100;

// "No" + row + "の" + column heading: how a message names a cell.
std::string EasyCellName(int number, const char* column);

// What is wrong with a name cell, 建具名称 or 壁名称 as `column` names it (a
// name longer than the record keeps), or empty.
std::string EasyNameProblem(const std::string& cell, int number, const char* column);
// What is wrong with a places cell (a whole number 1 ... 100), or empty.
std::string EasyPlacesProblem(const std::string& cell, int number);
// What is wrong with the count cell `counts` of the bars `diameters` (whole
// numbers, none below 0), or empty; `column` names it ("【縦】総本数").
std::string EasyCountProblem(const std::string& diameters, const std::string& counts, int number,
                             const char* column);
// The count column's name for the column index 6, 8 or 10 (empty otherwise).
const char* EasyCountColumn(int col);
// What is wrong with a diameter cell (a bar size, typed after the cell's "D"
// or over it, or "D" for none), or empty.
std::string EasyDiameterProblem(const std::string& cell, int number, const char* column);
// The diameter column's name for the column index 5, 7 or 9 (empty otherwise).
const char* EasyDiameterColumn(int col);
// A position cell as it is kept: without blanks around it, a lower-case
// a ... f as its capital (the close check and the calculation read capitals).
std::string EasyPositionText(const std::string& cell);
// What is wrong with a position cell (one character 1 ... 9 or A ... F,
// a lower-case letter taken as its capital), or empty.
std::string EasyPositionProblem(const std::string& cell, int number);
// What is wrong with a stored record as the window would have refused it
// where it was typed (a file edited by hand): places 1 ... 100, a position
// as above, no count below 0. One line per problem, empty when none.
std::vector<std::string> EasyRecordProblems(const TEasyTateguRec& rec, int number);

// The row the grid shows for record `rec` as row `number`.
EasyTateguRow EasyTateguRowOf(const TEasyTateguRec& rec, int number);
// The record of grid row `number`; throws EasyTateguError.
TEasyTateguRec EasyTateguRecordOf(const EasyTateguRow& row, int number);
// The defaults of the entry row: "D" diameters, "本" counts, "1" switches.
EasyTateguRow InitEntryRow(int number);

// The window's data: the stored rows of the floor shown and the entry row.
// The floor is the program-wide current floor, passed by reference.
class EasyTateguModel {
 public:
  EasyTateguModel(std::string workDir, std::int32_t& curFloor);

  std::vector<EasyTateguRow> Rows;  // rows 1 ... DataRows
  EasyTateguRow EntryRow;           // row DataRows + 1
  std::int32_t DataRows() const { return static_cast<std::int32_t>(Rows.size()); }

  // Shows the current floor (0 counts as floor 1).
  void Open();
  void EasyTategu_Read();
  // Writes the stored rows; throws EasyTateguError before touching the file
  // when a row cannot be stored.
  void EasyTategu_Write();
  // Saves the floor shown, then shows `floor`.
  void ChangeFloor(std::int32_t floor);
  // "同じ階のコピーは指定できません。" when `source` is the floor shown, else empty.
  std::string CopyRefusal(std::int32_t source) const;
  // Replaces the rows by those of `source`; they are saved to the floor
  // shown at the next save.
  void CopyFromFloor(std::int32_t source);
  // The problem lines listed when the window closes.
  std::vector<std::string> CloseProblems() const;

 private:
  void LoadRows(std::int32_t floor);

  std::string workDir_;
  std::int32_t& curFloor_;
};

}  // namespace vorn
