// A mode pressed on a floor that has nothing for it to work on, on the
// two-storey bay-grid building: the window says so and leaves the plan,
// its rulers and its panels as they were, while the message is up and after.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "composite/window/bay_grid_window.h"
#include "composite/window/views/plan_frame.h"
#include "composite/window/views/plan_painting.h"
#include "platform/ui/message_box.h"

namespace vorn {
namespace {

namespace ui = platform::ui;

// What the plan area shows: the plan box and its frame, the rulers' boxes,
// the side panel, the mode.
struct TPlanArea {
  int BoxWidth = 0, BoxHeight = 0, RoomWidth = 0, RoomHeight = 0;
  std::int32_t OriginX = 0, OriginY = 0;
  float Scale = 0;
  int RulerWidth = 0, RulerHeight = 0, SideWidth = 0;
  std::int32_t Mode = 0;
  bool operator==(const TPlanArea& o) const {
    return BoxWidth == o.BoxWidth && BoxHeight == o.BoxHeight && RoomWidth == o.RoomWidth &&
           RoomHeight == o.RoomHeight && OriginX == o.OriginX && OriginY == o.OriginY && Scale == o.Scale &&
           RulerWidth == o.RulerWidth && RulerHeight == o.RulerHeight && SideWidth == o.SideWidth && Mode == o.Mode;
  }
};

std::ostream& operator<<(std::ostream& out, const TPlanArea& a) {
  return out << "box " << a.BoxWidth << "x" << a.BoxHeight << " in " << a.RoomWidth << "x" << a.RoomHeight
             << ", origin " << a.OriginX << "," << a.OriginY << ", scale " << a.Scale << ", rulers " << a.RulerWidth
             << "/" << a.RulerHeight << ", side " << a.SideWidth << ", mode " << a.Mode;
}

TPlanArea AreaOf(Tcomplex& w) {
  return {w.PaintBox1.Width(), w.PaintBox1.Height(), w.ScrollBox1.ViewWidth(), w.ScrollBox1.ViewHeight(),
          w.View.PlanOriginX, w.View.PlanOriginY, w.View.PlanPixPerMm, w.PaintBox8.Width(), w.PaintBox9.Height(),
          w.Panel17.Width(), w.Model.EditMode};
}

// The plan fills the room its scroll box gives it, fitted to that room at
// zoom 1, the rulers as long as its sides, no side panel, no mode: the plan
// as the window shows it outside the modes. (Under a window manager the
// window may settle to its maximised size while the test runs: the fit is
// checked against the room the plan has now.)
void ExpectPlanAsOutsideTheModes(Tcomplex& w) {
  const TPlanArea now = AreaOf(w);
  EXPECT_EQ(now.BoxWidth, now.RoomWidth);
  EXPECT_EQ(now.BoxHeight, now.RoomHeight);
  EXPECT_EQ(now.RulerWidth, now.BoxWidth);
  EXPECT_EQ(now.RulerHeight, now.BoxHeight);
  EXPECT_EQ(now.SideWidth, 0);
  EXPECT_EQ(now.Mode, kComplexModeNone);
  TComplexViewState fitted = w.View;
  CalcPlanScale(fitted, now.RoomWidth, now.RoomHeight);
  EXPECT_EQ(now.OriginX, fitted.PlanOriginX);
  EXPECT_EQ(now.OriginY, fitted.PlanOriginY);
  EXPECT_EQ(now.Scale, fitted.PlanPixPerMm);
}

class ModeRefusal : public test::BayGridWindow {};

TEST_F(ModeRefusal, ARefusedModeLeavesThePlanItsRulersAndPanelsAsTheyWere) {
  struct Case {
    int floorItem;  // ComboBox1 from the top: 0 2F/RG, 1 1F/2G, 2 基礎
    const char* button;
    bool wallsDeleted;  // the floor's walls are deleted members (shape code -1)
  };
  // No wall stands on 基礎; on 2F/RG none is left once its walls are
  // deleted (deleted members once counted as targets).
  const Case cases[] = {{2, "壁開口", false}, {2, "構造スリット", false}, {0, "構造スリット", true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.button) + " on item " + std::to_string(k.floorItem));
    WithWindow([&](Tcomplex& w) {
      driver.ChooseItem(w.ComboBox1, k.floorItem);
      if (k.wallsDeleted) {
        int deleted = 0;
        for (TComplexRec& r : w.Model.MembersOf(w.Model.CurFloor)) {
          if (r.Part != kPlanKindWall || r.ShapeCode == -1) continue;
          r.ShapeCode = -1;
          ++deleted;
        }
        ASSERT_GT(deleted, 0);
        w.PaintBox1.Invalidate();
      }
      driver.ProcessEvents();
      const TPlanArea before = AreaOf(w);
      ASSERT_EQ(before.BoxWidth, before.RoomWidth);
      // The message as the window shows it, and the plan area meanwhile.
      std::vector<std::string> texts;
      std::vector<TPlanArea> meanwhile;
      ui::SetMessageBoxHook([&](const ui::TMessageBoxRequest& r) {
        texts.push_back(r.Text);
        meanwhile.push_back(AreaOf(w));
        return ui::mrOk;
      });
      ui::TButton& button = std::string(k.button) == "壁開口" ? w.btnOpening : w.btnSlit;
      driver.Click(button);
      driver.ProcessEvents();
      ui::SetMessageBoxHook(nullptr);
      EXPECT_EQ(texts, std::vector<std::string>{kNoTargetMessage});
      ASSERT_EQ(meanwhile.size(), 1u);
      EXPECT_EQ(meanwhile[0], before);
      ExpectPlanAsOutsideTheModes(w);
      EXPECT_TRUE(button.Enabled());
      EXPECT_FALSE(w.Model.ModeButtonsLocked);
    });
  }
}

// The painting's own refusal, for a mode that finds nothing to work on once
// it is in (entered here as the button does, without its check): the side
// panel goes and the plan takes its room back.
TEST_F(ModeRefusal, APaintThatFindsNothingToWorkOnLeavesTheModeWithThePlanFittedAgain) {
  WithWindow([&](Tcomplex& w) {
    driver.ChooseItem(w.ComboBox1, 2);  // 基礎
    driver.ProcessEvents();
    driver.Answer(ui::mrOk, kNoTargetMessage);
    w.ResetModeButtons();
    w.Model.EditMode = kComplexModeOpening;
    w.SetupModePanel();
    ASSERT_EQ(w.Panel17.Width(), 200);
    w.PaintBox1.Invalidate();
    driver.ProcessEvents();
    ExpectPlanAsOutsideTheModes(w);
    EXPECT_FALSE(w.Model.ModeButtonsLocked);
  });
  EXPECT_EQ(driver.Boxes().back().Text, kNoTargetMessage);
}

}  // namespace
}  // namespace vorn
