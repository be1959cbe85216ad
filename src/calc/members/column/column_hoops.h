#pragma once
// The hoops and ties of the column in hand: C hoops in the clear height, G
// hoops in the joint zone, the inner ties of the hoop sheet (sub-hoops),
// diamond hoops and the tie bars across the section in X and Y, one line per
// size. The driver calls the seven routines in this order.

#include <cstdint>
#include <string>

#include "lists/list_bar_row.h"

namespace vorn {

void CHoop_Calc();
void CSubHoop_Calc();
void GHoop_Calc();
void GSubHoop_Calc();
void DiaHoop_Calc();
void TieX_Calc();
void TieY_Calc();

// One line each; nothing when the size or the count is 0 or less.
void CHoop_Line(std::int32_t size, std::int32_t count, float length);
void GHoop_Line(std::int32_t size, std::int32_t count, float length);
void DiaHoop_Line(std::int32_t size, std::int32_t count, float length);
void TieX_Line(std::int32_t size, std::int32_t count, float length);
void TieY_Line(std::int32_t size, std::int32_t count, float length);
void CSubHoop_Line(std::int32_t size, std::int32_t count, std::int32_t countX, std::int32_t countY,
                   std::int32_t adjustXTimes, std::int32_t adjustYTimes, float la, float lb, float adjustX,
                   float adjustY);
void GSubHoop_Line(std::int32_t size, std::int32_t count, std::int32_t countX, std::int32_t countY,
                   std::int32_t adjustXTimes, std::int32_t adjustYTimes, float la, float lb, float adjustX,
                   float adjustY);

// The C kind (C hoops and sub-hoops) and the G kind of a hoop-kind code:
// 0 標準, 1 sprl, 2..7 溶接1..溶接6.
std::int32_t CHoopKind(std::int32_t code);
std::int32_t GHoopKind(std::int32_t code);

// The length of one hoop round the section (or the hoop sizes given).
float HoopPerimeter();

// The pieces the hoop routines of columns and pedestals share.
struct THoopCounts {
  std::int32_t Count1 = 0, Count2 = 0;
  bool Two = false;  // two sizes entered
  bool Any = false;  // a size entered
};
// Counts of a bar row (counts, or by pitch over `height`, the second size
// taking half).
THoopCounts HoopRowCounts(const TLstBarRow& row, float height);
using THoopLineFn = void (*)(std::int32_t, std::int32_t, float);
using TSubHoopLineFn = void (*)(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                std::int32_t, float, float, float, float);
// A line per size of the row with `times` the counts.
void HoopRowLines(const TLstBarRow& row, float height, float length, THoopLineFn line, std::int32_t times = 1);
// The used rows `first` and `first` + 1 of the hoop sheet, counted over
// `height`, one piece less with `lessOne`.
void HoopSheetLines(int first, float height, bool lessOne, TSubHoopLineFn line);
// False for a section without shape: it has no hoops or ties.
bool HoopShapeKnown();
void SubHoopLengths(float& la, float& lb);
float DiamondLength();
// Across the section in X (`x`) or Y.
float TieLength(bool x);
// The G kind text with the height: "標準<0.800>"; empty for an unknown kind.
std::string GHoopKindText(float height);
// The welds of `count` welded hoops of a kind (溶接n: n a hoop), or empty.
std::string HoopWelds(std::int32_t kind, std::int32_t count);
std::string SubHoopFormula(std::int32_t countX, std::int32_t countY, std::int32_t adjustXTimes,
                           std::int32_t adjustYTimes, float la, float lb, float adjustX, float adjustY);
// Writes one line of `count` pieces (the diamond's quantity counts both
// diagonals; a spiral gets three turns and its 74d).
void HoopLine_Put(const std::string& name, std::int32_t size, std::int32_t count, std::string formula,
                  const std::string& joints, bool diamond, bool spiral);

}  // namespace vorn
