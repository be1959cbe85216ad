/*
 * Clicks a speed button twice to check that its down state changes through SetDown and not through
 * the click itself.
 */
#include <gtest/gtest.h>

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/testing/ui_driver.h"

namespace vorn::platform::ui {
namespace {

TEST(SpeedButton, StaysDownOnlyAsTheProgramSays) {
  testing::UiDriver driver;
  TForm form("SpeedForm");
  form.SetBounds(0, 0, 200, 100);
  TSpeedButton shape(&form, "1");
  shape.SetBounds(10, 10, 40, 40);
  int clicks = 0;
  shape.OnClick = [&](TObject*) {
    ++clicks;
    shape.SetDown(true);
  };
  form.Show();
  driver.ProcessEvents();
  EXPECT_FALSE(shape.Down());
  driver.Click(shape);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(shape.Down());
  // This handler only counts, so the second click meets a button already down and nothing in the
  // program sets it again.
  shape.OnClick = [&](TObject*) { ++clicks; };
  driver.Click(shape);  // a click does not release it
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(shape.Down());
  shape.SetDown(false);
  EXPECT_FALSE(shape.Down());
}

}  // namespace
}  // namespace vorn::platform::ui
