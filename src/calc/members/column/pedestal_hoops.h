#pragma once
// The hoops and ties of the pedestal in hand, the twins of the column's:
// everything counted over the pedestal bar height, the hoops named with the
// G kind and that height, no spiral and no joint zone. The ties follow the
// pedestal's answer to ｷｿ柱部に巾止筋を入れますか？. Diamond hoops and ties
// are written with the column's line routines.

#include <cstdint>

namespace vorn {

void BCHoop_Calc();
void BCSubHoop_Calc();
void BCDiaHoop_Calc();
void BCTieX_Calc();
void BCTieY_Calc();

void BCHoop_Line(std::int32_t size, std::int32_t count, float length);
void BCSubHoop_Line(std::int32_t size, std::int32_t count, std::int32_t countX, std::int32_t countY,
                    std::int32_t adjustXTimes, std::int32_t adjustYTimes, float la, float lb, float adjustX,
                    float adjustY);

}  // namespace vorn
