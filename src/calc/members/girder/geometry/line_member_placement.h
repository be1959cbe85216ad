#pragma once
// Placement in plan of one line member of the calculation floor: a girder run
// (LineMemberMode 1) or a wall run (2). From the plan it derives the run's end
// points and circle, the member's outline with its width and eccentricity,
// the support at each end for each long face (the column, pedestal or footing
// on the end node, else the members meeting there), once against the
// member's floor and once against the next floor, the clear corners and the
// support depths. Results go to the line-member work.

#include <cstdint>
#include <string_view>

namespace vorn {

void LineMemberPlacement();

// The support search of one face of a straight / an arc run: outline
// vertices a (start) and b (end), the floor searched, the run's segments and
// the node names on that floor. Writes ClearOutline a and b, HitEdge,
// ColumnHit and (straight) the support-girder fields; the start and end
// depths of the face go to depthSt / depthEd.
void FaceSupports_Straight(int a, int b, std::int32_t floor, std::int32_t firstIdx, std::int32_t lastIdx,
                           std::string_view stName, std::string_view edName, float& depthSt, float& depthEd);
void FaceSupports_Arc(int a, int b, std::int32_t floor, std::int32_t firstIdx, std::int32_t lastIdx,
                      std::string_view stName, std::string_view edName, float& depthSt, float& depthEd);

}  // namespace vorn
