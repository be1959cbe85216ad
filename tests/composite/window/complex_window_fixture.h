#pragma once
// The composite-member window on the model's four-floor project, driven as
// the estimator drives it: the window is shown modally, a script runs while
// it is up and the window is then closed from the caption bar.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string>

#include "app/program_tables.h"
#include "composite/complex_project.h"
#include "composite/composite_section_model.h"
#include "composite/composite_section_run.h"
#include "composite/rule_files.h"
#include "composite/window/complex_window.h"
#include "platform/fs/files.h"
#include "platform/ui/testing/ui_driver.h"
#include "support/modal_script.h"
#include "support/temp_folder.h"

namespace vorn::test {

class ComplexWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRuleGlobals();
    for (auto& name : KataNames) name = "";
    KataNames[0] = "普通";
    KataNames[1] = "打放";
    // The story heights of the model's project (floor k at index k).
    std::fill(std::begin(Bukken.KaiDaka), std::end(Bukken.KaiDaka), 0.0f);
    const float heights[] = {0.0f, 3.0f, 3.5f, 3.5f, 3.5f};
    std::copy(std::begin(heights), std::end(heights), Bukken.KaiDaka);
  }
  // Runs `script` while the window is up, then closes it from the caption bar.
  // The fixture places an opening the opening list does not know; the first
  // opening asks about it and keeps it.
  // `on` another project than the fixture's.
  void WithWindow(const std::function<void(Tcomplex&)>& script, bool first = true,
                  const ComplexProject* on = nullptr) {
    Tcomplex form(nullptr, (on ? *on : project).dir(), prog.path());
    if (first) driver.Answer(platform::ui::mrNo, "ZZ9");
    RunWhileShown<Tcomplex>(driver, form, "complex", script);
  }
  // The ways out of a field: Enter, the keys that leave it, another cell of
  // its grid, a click on another control (the floor box) or the window's close.
  enum class Way { Enter, Tab, ShiftTab, OtherCell, Click, Close };
  static const char* NameOf(Way way) {
    constexpr const char* kNames[] = {"Enter", "Tab", "Shift+Tab", "another cell", "a click", "the close"};
    return kNames[static_cast<int>(way)];
  }
  // Leaves `field` of the window the way `way` (another cell: (2, 1) of the
  // grid `field`).
  void Leave(Tcomplex& w, platform::ui::TWinControl& field, Way way) {
    namespace ui = platform::ui;
    switch (way) {
      case Way::Enter: driver.PressKey(field, ui::VK_RETURN); break;
      case Way::Tab: driver.PressKey(field, ui::VK_TAB); break;
      case Way::ShiftTab: driver.PressKey(field, ui::VK_TAB, ui::ssShift); break;
      case Way::OtherCell: driver.ClickCell(dynamic_cast<ui::TStringGrid&>(field), 2, 1); break;
      case Way::Click: driver.Click(w.ComboBox2); break;
      case Way::Close: w.Close(); break;
    }
  }
  // Runs `body` for each way, traced with its name; `first` holds for the
  // first way only (the window's first showing asks about the opening).
  void OnEachWay(std::initializer_list<Way> ways, const std::function<void(Way way, bool first)>& body) {
    bool first = true;
    for (Way way : ways) {
      SCOPED_TRACE(NameOf(way));
      body(way, first);
      first = false;
    }
  }

  std::map<std::string, std::string> Snapshot() {
    std::map<std::string, std::string> files;
    for (const std::string& name : platform::fs::ListFiles(project.dir())) {
      files[name] = *platform::fs::ReadFile(project.file(name));
    }
    return files;
  }

  // The pixel of a plan point, in the plan's own frame (View.Plan()).
  static int PlanX(Tcomplex& w, double x) { return w.View.Plan().ToPixelX(static_cast<float>(x)); }
  static int PlanY(Tcomplex& w, double y) { return w.View.Plan().ToPixelY(static_cast<float>(y)); }
  // A click on the plan at (x, y) m after a move there (the hover the click acts on).
  void ClickOnPlan(Tcomplex& w, double x, double y, platform::ui::TShiftState s = 0,
                   platform::ui::TMouseButton b = platform::ui::mbLeft) {
    driver.MouseMove(w.PaintBox1, PlanX(w, x), PlanY(w, y));
    driver.MouseClick(w.PaintBox1, PlanX(w, x), PlanY(w, y), b, s);
    driver.ProcessEvents();
  }
  // A drag on the plan from (x1, y1) to (x2, y2) m, through its middle.
  void DragOnPlan(Tcomplex& w, double x1, double y1, double x2, double y2, platform::ui::TShiftState s = 0) {
    driver.MouseDown(w.PaintBox1, PlanX(w, x1), PlanY(w, y1), platform::ui::mbLeft, s);
    driver.MouseMove(w.PaintBox1, PlanX(w, (x1 + x2) / 2), PlanY(w, (y1 + y2) / 2), s);
    driver.MouseMove(w.PaintBox1, PlanX(w, x2), PlanY(w, y2), s);
    driver.MouseUp(w.PaintBox1, PlanX(w, x2), PlanY(w, y2), platform::ui::mbLeft, s);
    driver.ProcessEvents();
  }

  // A plain click on the member `name` of the current floor as the plan's
  // pick of modes 1 and 2 makes it: the member turns yellow, the section of
  // its line is built over the floors round the current one and shown.
  void PickAsThePlanDoes(Tcomplex& w, const std::string& name) {
    TComplexModel& m = w.Model;
    const std::int32_t index = MemberNamed(m, m.CurFloor, name);
    ASSERT_GE(index, 0) << name;
    TComplexRec& member = m.MembersOf(m.CurFloor)[static_cast<std::size_t>(index)];
    m.SelectedMember = index;
    member.ColourMark = kMarkPicked;
    m.HoverAux = member.Index;
    w.View.ListBox1Tag = 1;
    if (!w.SectionShown) w.ArrangeModePanels();
    BuildGirderRun(m);
    BuildSectionModel(m, std::max(1, m.CurFloor - 1), std::min(m.FloorCount, m.CurFloor + 1));
    w.View.PrevSectionFloor = w.View.PrevSectionPart = kNoIndex;
    w.PaintBox1.Invalidate();
    w.PaintBox2.Invalidate();
    w.PaintBox4.Invalidate();
    driver.ProcessEvents();
  }

  // The box of the first yellow wall part of the floor, in section metres.
  struct Box {
    float MinX = 9999, MaxX = -9999, MinY = 9999, MaxY = -9999;
  };
  static Box PickedWall(const TComplexModel& m, std::int32_t floor) {
    Box b;
    const auto& points = m.SectionPoints[static_cast<std::size_t>(floor)];
    for (const TSectionPartRec& p : m.SectionMembers[static_cast<std::size_t>(floor)]) {
      if (p.Kind != kSectionWall || p.Colour != kMarkPicked) continue;
      for (std::int32_t i = p.FirstPoint; i < p.EndPoint; ++i) {
        const TSectionPointRec& q = points[static_cast<std::size_t>(i)];
        b.MinX = std::min(b.MinX, q.X);
        b.MaxX = std::max(b.MaxX, q.X);
        b.MinY = std::min(b.MinY, q.Y);
        b.MaxY = std::max(b.MaxY, q.Y);
      }
      break;
    }
    return b;
  }

  ComplexProject project;
  TempFolder prog;
  platform::ui::testing::UiDriver driver;
};

}  // namespace vorn::test
