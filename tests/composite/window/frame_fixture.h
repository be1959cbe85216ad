#pragma once
// Floors with rooms for the formwork-frame tests, built member by member.
//
// Floor 1: a 6 x 4 m room (x 0 ... 6, y 0 ... 4) closed by four walls on
// their runs (bottom 0.15 thick, right 0.15, top 0.15, left 0.20), the
// girders G1 (x 0 ... 3) and G2 (x 3 ... 6) end to end across it at
// y 1.85 ... 2.15, G3 along the top side inside it (y 3.7 ... 4) and G4
// within the right wall's thickness (x 6.05 ... 6.15): outside the room,
// inside the building.
// Floor 2: a room x 0 ... 6, y 0 ... 4 with walls on the left (x -0.15 ... 0,
// y -0.5 ... 3.5), top (named "sw2", x 0.5 ... 6) and right (named "SW1",
// y -0.5 ... 4), a column of the floor above in the top left corner
// (x 0 ... 0.5, y 3.5 ... 4, with one corner twice) and its bottom side
// closed by a free opening from (-0.075, 0) to (6.075, 0); a slanting girder
// inside and one outside.
// Every outline runs counter-clockwise.

#include <string>
#include <vector>

#include "composite/complex_model.h"

namespace vorn::test {

class FrameFloors {
 public:
  explicit FrameFloors(TComplexModel& m) : m_(m) {
    m.FloorCount = 2;
    m.Resize();
    m.CurFloor = 1;
    m.Frames = TFrameLists{};
    BuildFloor1();
    BuildFloor2();
  }

  // Floor 2 current, with its free opening (the list is the window's, for
  // every floor).
  void OnFloor2() {
    m_.CurFloor = 2;
    m_.Frames.FreeOpeningList.push_back(TFreeOpeningRec{0, 0, -0.075f, 0, 6.075f, 0});
  }

  // The member of the floor with that name.
  std::int32_t Index(std::int32_t floor, const std::string& name) const {
    const auto& members = m_.MembersOf(floor);
    for (std::size_t i = 0; i < members.size(); ++i) {
      if (members[i].Name.str() == name) return static_cast<std::int32_t>(i);
    }
    return -1;
  }

 private:
  std::int32_t Member(std::int32_t floor, std::int32_t kind, const std::string& name, std::vector<GeomPoint> pts,
                      std::int32_t line = 0) {
    auto& points = m_.PointsOf(floor);
    TComplexRec r{};
    r.Part = kind;
    r.Name = name;
    r.Index = line;
    r.SegCount = 1;
    r.FirstPoint = static_cast<std::int32_t>(points.size());
    for (const GeomPoint& p : pts) {
      TComplexPtRec pt{};
      pt.Corner = 1;
      pt.X = p.x;
      pt.Y = p.y;
      points.push_back(pt);
    }
    r.EndPoint = static_cast<std::int32_t>(points.size());
    m_.MembersOf(floor).push_back(r);
    return static_cast<std::int32_t>(m_.MembersOf(floor).size()) - 1;
  }
  void Node(std::int32_t floor, float x, float y) {
    TComplexGXRec n{};
    n.X = x;
    n.Y = y;
    m_.NodesOf(floor).push_back(n);
  }
  void Run(std::int32_t floor, std::int32_t line, std::int32_t a, std::int32_t b) {
    TComplexGLRec s{};
    s.Row = line;
    s.StColumn = a;
    s.EdColumn = b;
    m_.SegmentsOf(floor).push_back(s);
  }

  void BuildFloor1() {
    // Wall centre nodes: 0 lower left, 1 lower right, 2 upper right, 3 upper left.
    Node(1, -0.1f, -0.075f);
    Node(1, 6.075f, -0.075f);
    Node(1, 6.075f, 4.075f);
    Node(1, -0.1f, 4.075f);
    Run(1, 1, 0, 1);  // bottom, eastwards
    Run(1, 2, 1, 2);  // right, northwards
    Run(1, 3, 3, 2);  // top, eastwards
    Run(1, 4, 0, 3);  // left, northwards
    Member(1, 5, "W1", {{0, -0.15f}, {6, -0.15f}, {6, 0}, {0, 0}}, 1);
    Member(1, 5, "W2", {{6, 0}, {6.15f, 0}, {6.15f, 4}, {6, 4}}, 2);
    Member(1, 5, "W3", {{0, 4}, {6, 4}, {6, 4.15f}, {0, 4.15f}}, 3);
    Member(1, 5, "W4", {{-0.2f, 0}, {0, 0}, {0, 4}, {-0.2f, 4}}, 4);
    Member(1, 2, "G1", {{0, 1.85f}, {3, 1.85f}, {3, 2.15f}, {0, 2.15f}});
    Member(1, 2, "G2", {{3, 1.85f}, {6, 1.85f}, {6, 2.15f}, {3, 2.15f}});
    Member(1, 2, "G3", {{0, 3.7f}, {6, 3.7f}, {6, 4}, {0, 4}});
    Member(1, 2, "G4", {{6.05f, 1.85f}, {6.15f, 1.85f}, {6.15f, 2.15f}, {6.05f, 2.15f}});
  }

  void BuildFloor2() {
    Member(2, 5, "W5", {{-0.15f, -0.5f}, {0, -0.5f}, {0, 3.5f}, {-0.15f, 3.5f}});
    Member(2, 5, "sw2", {{0.5f, 4}, {6, 4}, {6, 4.15f}, {0.5f, 4.15f}});
    Member(2, 5, "SW1", {{6, -0.5f}, {6.15f, -0.5f}, {6.15f, 4}, {6, 4}});
    Member(2, 1991, "C1", {{0, 3.5f}, {0.5f, 3.5f}, {0.5f, 3.5f}, {0.5f, 4}, {0, 4}});
    Member(2, 2, "G5", {{2, 1}, {3, 1.5f}, {2.8f, 1.9f}, {1.8f, 1.4f}});
    Member(2, 2, "G6", {{7, 1}, {8, 1}, {8, 1.3f}, {7, 1.3f}});
  }

  TComplexModel& m_;
};

}  // namespace vorn::test
