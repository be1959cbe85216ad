#pragma once
// Name labels beside nodes and member runs on the plan box: the node's name,
// a girder's name with its strip footing, a wall's name, or in the wall
// openings tool the sizes of the openings on the run with their counts.

#include <cstdint>
#include <string>

#include "plan/model/fsz_model.h"
#include "plan/model/plan_drawing.h"

namespace vorn {

// Writes the label(s) of node a (part 1) or of the run b..c of row a, at the
// plan point NameLabelX, NameLabelY set by the outline code, turned by
// `turns` (a fraction of a full turn). Nothing unless t.NameLabels is set.
void DrawFszMemberName(TFszModel& m, TPlanDrawTarget& t, std::int32_t a, std::int32_t b, std::int32_t c,
                       float turns);

// One label text centred by 5 pixels a byte at pixel (x, y), in the label
// font turned by NameLabelAngle. Nothing for an empty text or while the
// column of the floor above is drawn.
void DrawFszLabelText(TFszModel& m, TPlanDrawTarget& t, std::int32_t x, std::int32_t y, const std::string& text);

// An opening size "1.800*2.000" as the label shows it ("1.8*2"): each number
// around the first "*" loses trailing zeros after its decimal point.
std::string OpeningLabelText(const std::string& name);

}  // namespace vorn
