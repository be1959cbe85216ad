// The levels of the composite window's section on a two-storey building
// whose header is as the header window writes it (地上 2: floors 基礎,
// 1F/2G, 2F/RG; story heights 3.6 at floors 2 and 3, none at floor 1), the
// bay-grid building of 2 x 1 bays of 6 m: every part kind of the all-floors
// section, the level ruler's names, the girder labels and the thickness
// levels of the cross-section, each against levels worked out by hand.
//
// Worked levels (SL to SL 3.6 per storey, 1SL at 0):
//   1SL = 0      the foundation girders' level (floor 1 carries 1SL)
//   2SL = 3.6    floor 2 (1F/2G) stands on 1SL, its girders 2G carry 2SL
//   RSL = 7.2    floor 3 (2F/RG) stands on 2SL, its girders RG carry RSL
// Members of the building: footings F1 (h1 0.6) and F2 (h1 0.6, slope h2
// 0.3) with their bottom at -1.6, FG1 1.2 deep, G1 0.7 deep, girder tops
// level with their SL, columns one storey high (no height entered), wall
// W1 the whole storey along the first line.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/program_tables.h"
#include "composite/composite_section_model.h"
#include "composite/rule_files.h"
#include "composite/window/complex_window.h"
#include "composite/window/edit/mashi_panel.h"
#include "composite/window/views/cross_section_view.h"
#include "composite/window/views/section_rulers.h"
#include "composite/window/bay_grid_window.h"
#include "platform/gfx/recording_canvas.h"
#include "platform/ui/testing/ui_driver.h"
#include "support/modal_script.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

class SectionLevels : public test::BayGridWindow {
 protected:
  // Every part of the floor: name, kind, code, least and greatest level.
  struct Part {
    std::string Name;
    std::int32_t Kind, Code;
    float Bottom, Top;
  };
  static std::vector<Part> Parts(const TComplexModel& m, std::int32_t floor) {
    std::vector<Part> out;
    const auto& points = m.SectionPoints[static_cast<std::size_t>(floor)];
    for (const TSectionPartRec& p : m.SectionMembers[static_cast<std::size_t>(floor)]) {
      if (p.Name == kNodeMarkName) continue;
      Part q{p.Name.str(), p.Kind, p.Code, 9999, -9999};
      for (std::int32_t i = p.FirstPoint; i < p.EndPoint; ++i) {
        q.Bottom = std::min(q.Bottom, points[static_cast<std::size_t>(i)].Y);
        q.Top = std::max(q.Top, points[static_cast<std::size_t>(i)].Y);
      }
      out.push_back(q);
    }
    return out;
  }

};

TEST_F(SectionLevels, EveryPartOfTheAllFloorsSectionStandsOnItsStoreyAndTheRulerNamesTheSls) {
  WithWindow([&](Tcomplex& w) {
    TComplexModel& m = w.Model;
    ASSERT_EQ(m.FloorCount, 3);
    EXPECT_EQ(FloorNames[2].str(), "1F/2G");
    EXPECT_EQ(FloorNames[3].str(), "2F/RG");
    EXPECT_FLOAT_EQ(FloorTopLevel(m, 1), 0.0f);
    EXPECT_FLOAT_EQ(FloorTopLevel(m, 2), 3.6f);
    EXPECT_FLOAT_EQ(FloorTopLevel(m, 3), 7.2f);
    EXPECT_FLOAT_EQ(FloorBaseLevel(m, 2), 0.0f);
    EXPECT_FLOAT_EQ(FloorBaseLevel(m, 3), 3.6f);
    // 断面確認 on 基礎: first of the current floor, then of all floors, each
    // with a click on FG1 of the first line: the detail area is 200 pixels
    // high for one floor, half the middle area for all of them.
    driver.ChooseItem(w.ComboBox1, m.FloorCount - 1);
    ASSERT_EQ(m.CurFloor, 1);
    driver.ClickMenu(*w.N7);
    ClickOnPlan(w, 3.0f, 0.0f);
    EXPECT_EQ(w.Panel4.Height(), 200);
    driver.ClickMenu(*w.N8);
    ClickOnPlan(w, 3.0f, 0.0f);
    ASSERT_EQ(m.SectionAllFloors, 1);
    EXPECT_EQ(w.Panel4.Height(), w.Panel2.Height() / 2);

    struct Expected {
      std::int32_t floor;
      const char* name;
      std::int32_t kind;
      float bottom, top;
    };
    // clang-format off
    const Expected table[] = {
        // Footings on 1SL - 1.6: bottom -1.6, base top -1.6 + h1 0.6 = -1.0;
        // F2's slope 0.3 higher, -0.7. Node 0 carries F2, nodes 1 and 2 F1.
        {1, "F2", kSectionSupport, -1.6f, -0.7f},
        {1, "F1", kSectionSupport, -1.6f, -1.0f},
        {1, "F1", kSectionSupport, -1.6f, -1.0f},
        // FG1 on 1SL (0), 1.2 deep: -1.2 ... 0.
        {1, "FG1", kSectionGirder, -1.2f, 0.0f},
        {1, "FG1", kSectionGirder, -1.2f, 0.0f},
        // 1F columns on 1SL, one storey up to 2SL 3.6; each base drops onto
        // the footing under it (F2's slope -0.7, F1's top -1.0).
        {2, "C1", kSectionSupport, -0.7f, 3.6f},
        {2, "C2", kSectionSupport, -1.0f, 3.6f},
        {2, "C3", kSectionSupport, -1.0f, 3.6f},
        // 2G girders on 2SL (3.6), 0.7 deep: 2.9 ... 3.6.
        {2, "G1", kSectionGirder, 2.9f, 3.6f},
        {2, "G1", kSectionGirder, 2.9f, 3.6f},
        // 1F walls from FG1's top (1SL, 0) up to 2G's bottom (2.9).
        {2, "W1", kSectionWall, 0.0f, 2.9f},
        {2, "W1", kSectionWall, 0.0f, 2.9f},
        // 2F columns from 2SL (3.6, the 1F columns' top) up to RSL 7.2.
        {3, "C1", kSectionSupport, 3.6f, 7.2f},
        {3, "C2", kSectionSupport, 3.6f, 7.2f},
        {3, "C3", kSectionSupport, 3.6f, 7.2f},
        // RG girders on RSL (7.2): 6.5 ... 7.2.
        {3, "G1", kSectionGirder, 6.5f, 7.2f},
        {3, "G1", kSectionGirder, 6.5f, 7.2f},
        // 2F walls from 2G's top (3.6) up to RG's bottom (6.5).
        {3, "W1", kSectionWall, 3.6f, 6.5f},
        {3, "W1", kSectionWall, 3.6f, 6.5f},
    };
    // clang-format on
    std::vector<Part> got;
    std::vector<std::int32_t> floors;
    for (std::int32_t f = 1; f <= 3; ++f)
      for (const Part& p : Parts(m, f)) {
        got.push_back(p);
        floors.push_back(f);
      }
    ASSERT_EQ(got.size(), std::size(table));
    for (std::size_t i = 0; i < got.size(); ++i) {
      const Expected& e = table[i];
      SCOPED_TRACE(std::to_string(e.floor) + " " + e.name + " #" + std::to_string(i));
      EXPECT_EQ(floors[i], e.floor);
      EXPECT_EQ(got[i].Name, e.name);
      EXPECT_EQ(got[i].Kind, e.kind);
      EXPECT_NEAR(got[i].Bottom, e.bottom, 1e-4);
      EXPECT_NEAR(got[i].Top, e.top, 1e-4);
    }

    // The level ruler and the view's dotted lines: one line per SL, each
    // named after the storey standing on it, the storey height between.
    gfx::TRecordingCanvas ruler;
    DrawLevelRuler(ruler, m, w.View, 40);
    const TPlanTransform t = w.View.Section();
    std::vector<std::pair<std::string, int>> names;
    for (const gfx::TCanvasCall& call : ruler.CallsNamed("TextOut")) names.push_back({call.Text, call.Args[1]});
    const int sl1 = t.ToPixelY(0.0f), sl2 = t.ToPixelY(3.6f), slR = t.ToPixelY(7.2f);
    const int storeyText1 = (sl2 - sl1) / 2 + sl1 - 2, storeyText2 = (slR - sl2) / 2 + sl2 - 2;  // "3.600": 5 / 2
    const std::vector<std::pair<std::string, int>> expectedNames = {
        {"3.600", storeyText1}, {" 1SL ", sl1 - 5}, {"3.600", storeyText2}, {" 2SL ", sl2 - 5}, {" RSL ", slR - 5}};
    EXPECT_EQ(names, expectedNames);
    test::SaveScreenshot(driver, w, "section_levels_all_floors.png", prog.path());
  });
}

TEST_F(SectionLevels, AFirstStoreyGirderIsLabelledFrom2SlAndItsThicknessCountsFromThere) {
  WithWindow([&](Tcomplex& w) {
    TComplexModel& m = w.Model;
    // 梁増打 on 1F/2G, G1 of the first line picked.
    driver.ChooseItem(w.ComboBox1, m.FloorCount - 2);
    ASSERT_EQ(m.CurFloor, 2);
    driver.Click(w.btnMashi);
    ClickOnPlan(w, 3.0f, 0.0f);
    ASSERT_GE(m.CurSectionPart, 0);
    driver.ProcessEvents();
    // The picked girder in the section: on 2SL (3.6), 0.7 deep.
    float top = -9999, bottom = 9999;
    const TSectionPartRec& part = m.SectionMembers[2][static_cast<std::size_t>(m.CurSectionPart)];
    for (std::int32_t i = part.FirstPoint; i < part.EndPoint; ++i) {
      top = std::max(top, m.SectionPoints[2][static_cast<std::size_t>(i)].Y);
      bottom = std::min(bottom, m.SectionPoints[2][static_cast<std::size_t>(i)].Y);
    }
    EXPECT_NEAR(top, 3.6f, 1e-4);
    EXPECT_NEAR(bottom, 2.9f, 1e-4);
    // Its labels count from 2SL: its top on it, its bottom 700 below.
    gfx::TRecordingCanvas labels;
    DrawGirderSlLabels(labels, m, w.View);
    const auto texts = labels.CallsNamed("TextOut");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Text, "G1 梁天SL0  梁底SL-700");
    // The thickness of a bottom face counts from the same 2SL: -700 is the
    // girder's own bottom (0 thick), -1000 a bottom 300 mm lower; -699
    // would lie inside the girder and is refused. A top face typed 0 is
    // level with 2SL, the girder's own top.
    struct Case {
      std::int32_t face;
      const char* typed;
      float thickMm;  // -1: refused
    } cases[] = {{kFaceBottom, "-700", 0}, {kFaceBottom, "-1000", 300}, {kFaceBottom, "-699", -1},
                 {kFaceTop, "0", 0},       {kFaceTop, "250", 250},       {kFaceTop, "-1", -1}};
    for (const Case& c : cases) {
      SCOPED_TRACE(c.typed);
      driver.Click(w.Button6);  // UnDo
      w.View.WorkMashi.FaceCodes[0] = c.face;
      if (c.thickMm < 0) driver.Answer(ui::mrOk, "入力数値で打増設定できません");
      w.edAtsu1.SetText(c.typed);
      driver.PressKey(w.edAtsu1, ui::VK_RETURN);
      ASSERT_EQ(w.View.WorkMashi.FaceCount, c.thickMm < 0 ? 0 : 1);
      if (c.thickMm >= 0) {
        EXPECT_NEAR(w.View.WorkMashi.FaceThick[0] * 1000, c.thickMm, 0.05);
      }
    }
  });
}

}  // namespace
}  // namespace vorn
