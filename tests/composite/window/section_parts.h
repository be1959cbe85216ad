#pragma once
// Section parts for the view tests: a box-shaped part laid as the section
// model lays a wall (top left, bottom left, bottom right, top right), and an
// opening size with its outline built.

#include <cstdint>
#include <string>

#include "composite/complex_model.h"
#include "composite/complex_project.h"
#include "composite/outline_geometry.h"

namespace vorn::test {

// Appends the part x0 ... x1 by y0 ... y1 to `floor`'s section parts (line
// 7, segment 0) and returns its index.
inline std::int32_t AddSectionBox(TComplexModel& m, std::int32_t floor, std::int32_t kind, float x0, float y0,
                                  float x1, float y1, std::int32_t colour = 0, const char* name = "P",
                                  std::int32_t code = 0) {
  auto& points = m.SectionPoints[static_cast<std::size_t>(floor)];
  TSectionPartRec p{};
  p.Code = code;
  p.Kind = kind;
  p.Name = name;
  p.Colour = colour;
  p.LineId = 7;
  p.Segment = 0;
  p.SegmentCount = 1;
  p.FirstPoint = static_cast<std::int32_t>(points.size());
  for (const auto& [x, y] : {std::pair{x0, y1}, std::pair{x0, y0}, std::pair{x1, y0}, std::pair{x1, y1}}) {
    TSectionPointRec pt{};
    pt.X = x;
    pt.Y = y;
    points.push_back(pt);
  }
  p.EndPoint = p.FirstPoint + 4;
  auto& parts = m.SectionMembers[static_cast<std::size_t>(floor)];
  parts.push_back(p);
  return static_cast<std::int32_t>(parts.size()) - 1;
}

// Appends a plan member of `floor` running from (10, 19.9) to (18, 19.9),
// 0.2 m thick: a wall (kind 5) on line 7, anything else on line 3.
inline void AddPlanMember(TComplexModel& m, std::int32_t floor, const char* name, std::int32_t kind) {
  auto& points = m.PointsOf(floor);
  TComplexRec r{};
  r.Part = kind;
  r.Name = name;
  r.Index = kind == 5 ? 7 : 3;
  r.FirstPoint = static_cast<std::int32_t>(points.size());
  for (const auto& [x, y] : {std::pair{10.0f, 19.9f}, std::pair{18.0f, 19.9f}, std::pair{18.0f, 20.1f},
                             std::pair{10.0f, 20.1f}}) {
    TComplexPtRec pt{};
    pt.Corner = 1;
    pt.X = x;
    pt.Y = y;
    points.push_back(pt);
  }
  r.EndPoint = r.FirstPoint + 4;
  m.MembersOf(floor).push_back(r);
}

// An opening size of the opening list with its outline.
inline TFixSizeRec BuiltSize(const char* name, const char* shape, const char* a, const char* b,
                             const char* c = "") {
  TFixSizeRec r = SizeRecord(name, shape, a, b, c);
  std::string message;
  BuildFixSizeOutline(r, message);
  return r;
}

}  // namespace vorn::test
