#pragma once
// The outline code as it was before it was made faster: the reference the
// faster code is compared with, bit for bit and in every program-wide value it
// leaves.

#include <cstdint>

#include "plan/model/fsz_model.h"

namespace vorn::test {

float FormerChordAngleRatio(float ax, float ay, float bx, float by, float radius, int type);
float FormerArcAngleRatio(float startX, float startY, float centreX, float centreY, float pointX, float pointY,
                          float radius);
void FormerTurnShapePoint(float& x, float& y, float cx, float cy, long double turn);
// The node outline computed afresh (what FszNodeOutline does without a memo).
void FormerNodeOutline(TFszModel& m, std::int32_t node);
// FszMemberOutline, its node outlines by FormerNodeOutline.
void FormerMemberOutline(TFszModel& m, std::int32_t row, std::int32_t first, std::int32_t last);

}  // namespace vorn::test
