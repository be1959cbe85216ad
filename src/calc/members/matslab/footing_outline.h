#pragma once
// A footing's plan outline as the mat slab's footing deduction clips it:
// its list sizes widened by the deduction's margin, its corner cuts, its
// eccentricity from the node and its rotations; and the inside test against
// it.

#include <cstdint>
#include <string_view>
#include <vector>

#include "calc/members/matslab/outline_inside.h"

namespace vorn {

// Sizes, shape, cuts, levels, sub-base depth and plan area of the footing
// list entry `name` into FootingDeductWork, widened as the mode and the
// footing's margin flag ask. False when the list has no such footing.
bool FootingDims_Load(std::string_view name);

// The 捨コン, 地業 and ラップル margins of the footing page the name selects
// on the floor's footing specification.
void FootingMargins_Find(std::string_view name);

// Offset of the footing centre from its node by the node's two
// eccentricity rules (the second along X, the first along Y).
GeomPoint FootingOffset_Calc(std::int32_t node, std::int32_t floor, float sizeForX, float sizeForY);

// The 12-vertex outline of the footing `name` at node `node` of the floor,
// with its levels, sub-base depth and plan area. False when the list has no
// such footing.
bool FootingOutline_Make(std::string_view name, std::int32_t floor, std::int32_t node);

// The outline's vertices without consecutive repeats.
std::vector<GeomPoint> FootingOutline_Clean();

bool PointInFootingOutline(const std::vector<GeomPoint>& outline, GeomPoint p);

}  // namespace vorn
