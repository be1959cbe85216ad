// The name labels of the plan window as a user switches them: the 名 box
// clicked and the part box chosen on the foundation floor of the bay-grid
// building (footings F1 and F2 on the nodes, foundation girders FG1 on the
// grid segments). What the plan box shows is read back after each step; a
// label is the ink around its node or girder that the box lacks with 名
// unticked. The pointer crosses the plan between steps, as it does when a
// user reaches for the boxes, without resting on anything.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "fixtures/bay_grid_project.h"
#include "fixtures/program_tables_reset.h"
#include "plan/editor/fsz_window.h"
#include "platform/ui/testing/ui_driver.h"
#include "support/temp_folder.h"

namespace vorn::test {
namespace {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

// What the plan box shows: its visible part, pixel by pixel.
struct TShown {
  gfx::TRect Rect;
  std::vector<gfx::TColor> Pixels;
  gfx::TColor At(int x, int y) const {
    return Pixels[static_cast<std::size_t>((y - Rect.Top) * Rect.Width() + (x - Rect.Left))];
  }
  friend bool operator==(const TShown& a, const TShown& b) {
    return a.Rect.Left == b.Rect.Left && a.Rect.Top == b.Rect.Top && a.Rect.Right == b.Rect.Right &&
           a.Rect.Bottom == b.Rect.Bottom && a.Pixels == b.Pixels;
  }
};

class FszNameLabelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetBayGridTables(kBuilding);
    WriteBayGridBuilding(dir.path(), kBuilding);
  }
  void TearDown() override { ResetProgramTables(); }

  // The window opened on the building, as it opens: 基礎・柱 on the
  // foundation floor, 名 unticked.
  void Show(const std::function<void(TFsz&)>& script) {
    TFsz form(nullptr, dir.path() + "/", 0x00E9DBB8, 0x00E2FBFE);
    driver.OnModal("Fsz", [&](ui::TForm&) {
      driver.ProcessEvents();
      ASSERT_EQ(CurFloor, 1);
      ASSERT_EQ(form.Model().CurPart, kPartNodes);
      ASSERT_FALSE(form.cbName.Checked());
      script(form);
      form.Close();
    });
    form.ShowModal();
  }

  TShown Shown(TFsz& w) {
    driver.ProcessEvents();
    TShown s;
    s.Rect = w.pbFszH.VisibleRect();
    for (int y = s.Rect.Top; y < s.Rect.Bottom; ++y)
      for (int x = s.Rect.Left; x < s.Rect.Right; ++x) s.Pixels.push_back(w.pbFszH.ShownPixel(x, y));
    return s;
  }

  static gfx::TPoint NodePixel(const TFszModel& m, std::int32_t k) {
    return {m.Column[k].ScreenX + m.Column[k].PixelDX, m.Column[k].ScreenY + m.Column[k].PixelDY};
  }
  // Where the footing labels stand: on their nodes.
  static std::vector<gfx::TPoint> FootingPlaces(const TFszModel& m) {
    std::vector<gfx::TPoint> places;
    for (std::int32_t k = 0; k < m.ColumnCount; ++k) places.push_back(NodePixel(m, k));
    return places;
  }
  // Where the girder labels stand: beside the middle of their segments.
  static std::vector<gfx::TPoint> GirderPlaces(const TFszModel& m) {
    std::vector<gfx::TPoint> places;
    for (std::int32_t r = 0; r < m.GBWGroupnumber; ++r)
      for (std::int32_t s = 0; s < m.GBWMemberNum[r]; ++s) {
        const gfx::TPoint a = NodePixel(m, m.GBW[r][s].StColumn), b = NodePixel(m, m.GBW[r][s].EdColumn);
        places.push_back({(a.X + b.X) / 2, (a.Y + b.Y) / 2});
      }
    return places;
  }

  // `with` shows a label at every place and nothing else that `without`
  // lacks: every place has ink of its own within kReach pixels, and every
  // pixel that differs lies that near a place.
  static void ExpectLabels(const TShown& with, const TShown& without, const std::vector<gfx::TPoint>& places) {
    ASSERT_TRUE(with.Rect.Left == without.Rect.Left && with.Rect.Top == without.Rect.Top &&
                with.Rect.Width() == without.Rect.Width() && with.Rect.Height() == without.Rect.Height());
    std::vector<int> ink(places.size(), 0);
    int stray = 0;
    for (int y = with.Rect.Top; y < with.Rect.Bottom; ++y)
      for (int x = with.Rect.Left; x < with.Rect.Right; ++x) {
        if (with.At(x, y) == without.At(x, y)) continue;
        bool near = false;
        for (std::size_t i = 0; i < places.size(); ++i)
          if (std::abs(x - places[i].X) <= kReach && std::abs(y - places[i].Y) <= kReach) {
            ++ink[i];
            near = true;
          }
        if (!near) ++stray;
      }
    std::string unlabelled;
    for (std::size_t i = 0; i < places.size(); ++i)
      if (ink[i] < kLabelInk) unlabelled += " (" + std::to_string(places[i].X) + ", " + std::to_string(places[i].Y) + ")";
    EXPECT_EQ(unlabelled, "") << "no label at these of " << places.size() << " places";
    EXPECT_EQ(stray, 0) << "pixels changed away from every label";
  }

  // The pointer inside the first bay, a quarter of the way from its corner
  // node to the opposite one, where no node, girder or region label is to be
  // found, as on its way from the plan to the tool bar.
  void CrossThePlan(TFsz& w) {
    const TFszModel& m = w.Model();
    const gfx::TPoint a = NodePixel(m, 0), c = NodePixel(m, kBuilding.BaysX + 2);
    driver.MouseMove(w.pbFszH, a.X + (c.X - a.X) / 4, a.Y + (c.Y - a.Y) / 4);
  }

  // 3 x 2 bays of 6 m: a bay is some 200 pixels wide in the fitted view.
  static constexpr TBayGrid kBuilding{3, 3, 2, 6.0f};
  static constexpr int kReach = 40;    // pixels from a label's place to the end of its text
  static constexpr int kLabelInk = 8;  // pixels that "F1" or "FG1" inks at the least
  TempFolder dir;
  ui::testing::UiDriver driver;
};

// Ticking 名 writes the footing names on their nodes at once, and unticking
// it takes them away at once, even after the pointer has crossed the plan
// with 名 ticked.
TEST_F(FszNameLabelsTest, TheNameBoxShowsAndHidesTheLabelsAtOnce) {
  Show([&](TFsz& w) {
    const TShown without = Shown(w);
    driver.Click(w.cbName);
    const TShown with = Shown(w);
    {
      SCOPED_TRACE("名 ticked");
      ExpectLabels(with, without, FootingPlaces(w.Model()));
    }
    CrossThePlan(w);
    driver.Click(w.cbName);
    EXPECT_TRUE(Shown(w) == without) << "名 unticked: the labels stay";
    driver.Click(w.cbName);
    EXPECT_TRUE(Shown(w) == with) << "名 ticked again";
  });
}

// With 名 ticked, the part box's girder item writes FG1 on every
// foundation girder as soon as it is chosen; 耐圧版, chosen after it,
// writes none. What the box shows with 名 ticked does not depend on where
// the pointer went before.
TEST_F(FszNameLabelsTest, ThePartBoxShowsTheGirderLabelsAtOnceOnItsGirderItemAlone) {
  const struct {
    int item;
    const char* why;
    bool girderLabels;
  } cases[] = {{1, "梁", true}, {3, "耐圧版", false}};
  Show([&](TFsz& w) {
    driver.Click(w.cbName);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.why);
      CrossThePlan(w);
      driver.ChooseItem(w.cbPart, c.item);
      ASSERT_TRUE(w.cbName.Checked());
      const TShown with = Shown(w);
      driver.Click(w.cbName);
      const TShown without = Shown(w);
      CrossThePlan(w);
      driver.Click(w.cbName);
      EXPECT_TRUE(Shown(w) == with) << "名 ticked again after the pointer crossed the plan";
      if (c.girderLabels) ExpectLabels(with, without, GirderPlaces(w.Model()));
      else EXPECT_TRUE(with == without) << "名 changes the picture";
    }
  });
}

}  // namespace
}  // namespace vorn::test
