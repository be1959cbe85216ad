#pragma once
// One wall W1 on the elevation of floor 1 for the slit and opening mouse
// tests: 1 ... 9 m along the section, levels 0 ... 3, its edges carrying the
// slit codes the section model gives them (0 left, 1 bottom, 2 right, 3 top).
// Its plan member (index 1, after a column) runs from (10, 19.9) to
// (18, 19.9), so a point `a` metres along the wall is (10 + a, 19.9) on the
// plan. The elevation has 1 pixel a centimetre: X = 1 m at pixel 200,
// level 0 at row 700. Steps of 100 mm.

#include <gtest/gtest.h>

#include "composite/complex_project.h"
#include "composite/window/section_parts.h"
#include "platform/gfx/recording_canvas.h"

namespace vorn::test {

class WallMouse : public ::testing::Test {
 protected:
  WallMouse() {
    m.Host = &host;
    m.FloorCount = 1;
    m.CurFloor = 1;
    m.ViewFloor = 1;
    m.Resize();
    m.StoryHeight = {0, 3.0f};
    AddSectionBox(m, 1, kSectionWall, 1, 0, 9, 3, kMarkWorkedOn, "W1");
    auto& points = m.SectionPoints[1];
    for (std::int32_t k = 0; k < 4; ++k) points[static_cast<std::size_t>(k)].Code = k;
    AddPlanMember(m, 1, "C9", 1);
    AddPlanMember(m, 1, "W1", 5);
    m.SelectedMember = 1;
    v.SectionPartIndex = 0;
    v.SectionPixPerMm = 0.1f;
    v.SectionOriginX = 100;
    v.SectionOriginY = 700;
    v.RadioGroup1Index = 0;
    m.StepFactor = 10;
    // The wall box as the pick leaves it.
    v.WallBoxX1 = 1;
    v.WallBoxY1 = 0;
    v.WallBoxX2 = 9;
    v.WallBoxY2 = 3;
  }
  // A size of the list and an opening of it placed on W1 (member 1, line 7,
  // segment 0) with its centre at (x, level).
  void AddOpening(const char* placedName, std::int32_t code, float x, float level) {
    TFixAllRec f{};
    f.Name = placedName;
    f.PosCode = code;
    f.ResetValue = x;
    f.Value32 = level;
    f.MemberIndex = 1;
    f.Row = 7;
    f.Seg = 0;
    m.Data.FloorFixes[1].push_back(f);
  }
  TRegSlitRec Slit(std::int32_t code, float x1, float y1, float x2, float y2, const char* text = "H") {
    TRegSlitRec s{};
    s.SlitMemberIndex = 1;
    s.SlitPosition = code;
    s.SlitStartX = x1;
    s.SlitStartY = y1;
    s.SlitEndX = x2;
    s.SlitEndY = y2;
    s.SlitLengthText = text;
    return s;
  }
  // The slit line the hover leaves.
  void Line(std::int32_t code, float x1, float y1, float x2, float y2) {
    v.SlitPosCode = code;
    v.RefEdgeX1 = x1;
    v.RefEdgeY1 = y1;
    v.RefEdgeX2 = x2;
    v.RefEdgeY2 = y2;
  }
  static int Px(float x) { return 100 + static_cast<int>(x * 100 + (x >= 0 ? 0.5f : -0.5f)); }
  static int Py(float y) { return 700 - static_cast<int>(y * 100 + (y >= 0 ? 0.5f : -0.5f)); }
  std::vector<TRegSlitRec>& slits() { return m.Data.FloorSlits[1]; }

  ScriptedHost host;
  TComplexModel m;
  TComplexViewState v;
  platform::gfx::TRecordingCanvas section, plan;
};

}  // namespace vorn::test
