#pragma once
// Small plans for the section tests, built straight into a composite model:
// nodes, segment records of lines, and members with rectangular outlines
// whose four corners are marked as the export marks them.

#include <cstdint>
#include <string>
#include <vector>

#include "composite/complex_model.h"

namespace vorn::test {

class SectionPlan {
 public:
  // `heights`: story height of floor k at index k - 1 (floor 1's is 0).
  SectionPlan(std::int32_t floors, std::vector<float> heights);

  // A node on every floor (the same index everywhere); the offset on one.
  std::int32_t Node(float x, float y);
  void Offset(std::int32_t floor, std::int32_t node, float dx, float dy);
  // A segment record of line `row` on the floor; its segment number counts
  // the line's records before it.
  void Segment(std::int32_t floor, std::int32_t row, const char* name, std::int32_t a, std::int32_t b,
               float radius = 0, float centreX = 0, float centreY = 0);
  // The same segment on every floor.
  void SegmentEverywhere(std::int32_t row, const char* name, std::int32_t a, std::int32_t b);

  // A member with the given outline (every point a corner unless `corners`
  // says how many of the first points are); returns its index.
  std::int32_t Member(std::int32_t floor, std::int32_t kind, const char* name, std::int32_t index,
                      std::vector<GeomPoint> outline, float level1, float level2, std::int32_t firstSeg = 0,
                      std::int32_t segCount = 1, std::int32_t corners = -1);
  // A square column of half-size h round the node (its offset included).
  std::int32_t Column(std::int32_t floor, const char* name, std::int32_t node, float h, float level1);
  // A girder or wall of width w along a straight line from a to b (plan
  // points), start edge at a, end edge at b.
  std::int32_t Band(std::int32_t floor, std::int32_t kind, const char* name, std::int32_t row, GeomPoint a,
                    GeomPoint b, float w, float level1, float level2);

  // Girder and footing list entries.
  void GirderList(std::int32_t floor, const char* name, float depth);
  void FootingList(const char* name, float h1, float h2);

  // Picks the line: the current floor and HoverAux.
  void Pick(std::int32_t floor, std::int32_t row);

  TComplexModel m;
};

// The points of part `index` of the floor as (x, y) pairs.
std::vector<GeomPoint> PartPoints(const TComplexModel& m, std::int32_t floor, std::size_t index);

}  // namespace vorn::test
