// The whole section of the named line "Y2" of the four-floor project, every
// mark, part and point, against a table derived by hand from the plan.

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "complex_project.h"
#include "composite/composite_section_model.h"
#include "composite/composite_section_run.h"

namespace vorn::test {
namespace {

std::string Num(float v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.3f", static_cast<double>(v + 0.0f));  // no "-0.000"
  return b;
}

std::string Dump(const TComplexModel& m) {
  std::string out;
  for (std::int32_t f = 1; f <= m.FloorCount; ++f) {
    const auto i = static_cast<std::size_t>(f);
    out += "floor " + std::to_string(f) + "\n";
    for (const TGirderRunRec& r : m.SectionGridMarks[i]) {
      out += " mark " + std::to_string(r.Kind) + " " + Num(r.Position) + " " + Num(r.Level) + " '" +
             std::string(r.Tag.view()) + "' " + std::to_string(r.Node1) + "-" + std::to_string(r.Node2) + "\n";
    }
    for (const TSectionPartRec& p : m.SectionMembers[i]) {
      char head[160];
      std::snprintf(head, sizeof head, " part %d %d %d %s line %d seg %d/%d levels %s %s colour %06X points %d-%d:",
                    p.Code, p.Crossing, p.Kind, std::string(p.Name.view()).c_str(), p.LineId, p.Segment,
                    p.SegmentCount, Num(p.Level1).c_str(), Num(p.Level2).c_str(), static_cast<unsigned>(p.Colour),
                    p.FirstPoint, p.EndPoint);
      out += head;
      for (std::int32_t k = p.FirstPoint; k < p.EndPoint; ++k) {
        const TSectionPointRec& q = m.SectionPoints[i].at(static_cast<std::size_t>(k));
        out += " (" + Num(q.X) + " " + Num(q.Y) + (q.Code ? " #" + std::to_string(q.Code) : "") + ")";
      }
      out += "\n";
    }
  }
  return out;
}

TEST(SectionDump, TheNamedLineY2OfTheProject) {
  ComplexProject project;
  TComplexModel& m = project.Open();
  // Floor 1's story height stays 0 as the header editor leaves it.
  m.StoryHeight = {0, 0, 3.0f, 3.5f, 3.5f};
  // The wall W1 of line "Y2" (line id 1) picked on floor 2.
  m.CurFloor = 2;
  m.HoverAux = 1;
  m.MembersOf(2)[static_cast<std::size_t>(MemberNamed(m, 2, "W1"))].ColourMark = kMarkPicked;
  BuildGirderRun(m);
  EXPECT_EQ(m.SectionAllFloors, 1);
  EXPECT_EQ(m.RunLineName, "Y2");
  // Every floor's "Y2" starts at node 2 (0, 5), the first origin: each
  // higher floor holding it becomes the reference in turn.
  EXPECT_EQ(m.RunRefFloor, 4);
  BuildSectionModel(m, 1, 4);
  EXPECT_EQ(m.CurFloor, 2);

  // Levels: tops (the girders' SL) 0, 3.0, 6.5, 10.0; bases one storey
  // lower: 0, 0, 3.0, 6.5. The marks carry the tops.
  // Floor 1: node 2 has nothing, "X1" starts there: a node mark. Footing F1
  // on node 3 (outline 4 .. 6): b = 0 - 1.5 = -1.5, h1 0.3, h2 0.2; its
  // slope points later take C1's lower right x (5) and upper left x (4.8).
  // Floor 2: node 3 set back 0.1 m beyond the end: the closing mark 5.1 - 0.1
  // = 5.0 tagged "setbk", its copy at 5.1. C1 (cut at x 4.8 and 5.4) is set
  // back, so its base spans the footing part below from its first point (4)
  // to its last (the slope point, 5), and drops onto the footing's top -1.0;
  // its top 0 + 3.0. Wall W1 (corners x 0 .. 4.8) from base 0 to top 3.0,
  // no girders to cut it; its end at node 3 meets C1's left side
  // (4.8, 3.0)-(4, -1.0): the bottom at x = 4 + 0.8 * (0 + 1.0) / 4.0 = 4.2,
  // the top at the side's top, (4.8, 3.0).
  // Floors 3 and 4: node marks; the one of floor 3 over C1 (b = 5 inside
  // 4.8 .. 5.4 along C1's top edge) stands on C1's top 3.0.
  const std::string expected =
      "floor 1\n"
      " mark 0 0.000 0.000 'X1' 2-3\n"
      " mark 1 5.000 0.000 'X2' 3-2\n"
      " part 0 0 1 Dummy line 2 seg 0/0 levels 0.000 0.000 colour E9DBB8 points 0-4:"
      " (0.000 -200.000) (0.000 200.000) (0.000 -200.000) (0.000 200.000)\n"
      " part 0 0 1 F1 line 3 seg 0/0 levels -1.500 -1.000 colour 808080 points 4-10:"
      " (4.000 -1.200) (4.000 -1.500) (6.000 -1.500) (6.000 -1.200) (5.000 -1.000) (4.800 -1.000)\n"
      "floor 2\n"
      " mark 0 0.000 3.000 'X1' 2-3\n"
      " mark 1 5.000 3.000 'setbk' 3-2\n"
      " mark 1 5.100 3.000 'X2' 3-2\n"
      " part 0 0 1 Dummy line 2 seg 0/0 levels 0.000 0.000 colour E9DBB8 points 0-4:"
      " (0.000 -200.000) (0.000 200.000) (0.000 -200.000) (0.000 200.000)\n"
      " part 0 0 1 C1 line 3 seg 1/0 levels 3.000 -1.000 colour C0C0C0 points 4-8:"
      " (4.800 3.000) (4.000 -1.000) (5.000 -1.000) (5.400 3.000)\n"
      " part 0 0 5 W1 line 1 seg 0/1 levels 9999.000 9999.000 colour 00FFFF points 8-12:"
      " (0.000 3.000) (0.000 0.000 #1) (4.200 0.000 #2) (4.800 3.000 #3)\n"
      "floor 3\n"
      " mark 0 0.000 6.500 'X1' 2-3\n"
      " mark 1 5.000 6.500 'X2' 3-2\n"
      " part 0 0 1 Dummy line 2 seg 0/0 levels 0.000 0.000 colour E9DBB8 points 0-4:"
      " (0.000 -200.000) (0.000 200.000) (0.000 -200.000) (0.000 200.000)\n"
      " part 0 0 1 Dummy line 3 seg 0/0 levels 0.000 0.000 colour E9DBB8 points 4-8:"
      " (5.000 -200.000) (5.000 3.000) (5.000 3.000) (5.000 200.000)\n"
      "floor 4\n"
      " mark 0 0.000 10.000 'X1' 2-3\n"
      " mark 1 5.000 10.000 'X2' 3-2\n"
      " part 0 0 1 Dummy line 2 seg 0/0 levels 0.000 0.000 colour E9DBB8 points 0-4:"
      " (0.000 -200.000) (0.000 200.000) (0.000 -200.000) (0.000 200.000)\n"
      " part 0 0 1 Dummy line 3 seg 0/0 levels 0.000 0.000 colour E9DBB8 points 4-8:"
      " (5.000 -200.000) (5.000 200.000) (5.000 -200.000) (5.000 200.000)\n";
  EXPECT_EQ(Dump(m), expected);
}

}  // namespace
}  // namespace vorn::test
