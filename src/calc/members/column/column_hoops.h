#pragma once
// The hoops and ties of the column in hand: C hoops in the clear height, G
// hoops in the joint zone, the inner ties of the hoop sheet (sub-hoops),
// diamond hoops and the tie bars across the section in X and Y, one line per
// size. The driver calls the seven routines in this order.

#include <cstdint>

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

}  // namespace vorn
