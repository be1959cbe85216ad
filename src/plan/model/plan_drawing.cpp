#include "plan/model/plan_drawing.h"

namespace vorn {

float NodeOutlineX[12];
float NodeOutlineY[12];
float MemberOutlineX[9];
float MemberOutlineY[9];
float MemberFrameX[9];
float MemberFrameY[9];
float NameLabelX;
float NameLabelY;
std::int32_t NameLabelAngle;
std::uint8_t PlanPrinting;
std::uint8_t PlanNoDraw;

}  // namespace vorn
