#pragma once
// Driving a modal window from a test: the script runs while the window is up
// and the window is then closed as the user closes it; pictures of a window
// go where a person looks at them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "platform/ui/testing/ui_driver.h"

namespace vorn::test {

// Shows `form` (registered under `formName`) modally; `script` runs once the
// window has settled, and the window is closed after it.
template <class Form>
void RunWhileShown(platform::ui::testing::UiDriver& driver, Form& form, const std::string& formName,
                   const std::function<void(Form&)>& script) {
  driver.OnModal(formName, [&](platform::ui::TForm&) {
    driver.ProcessEvents();
    script(form);
    form.Close();
  });
  form.ShowModal();
}

// Saves a PNG of `control` as `name` into $VORN_SCREENSHOT_DIR, else into
// `fallbackFolder`; a picture that cannot be written fails the test.
inline void SaveScreenshot(platform::ui::testing::UiDriver& driver, platform::ui::TControl& control,
                           const std::string& name, const std::string& fallbackFolder) {
  const char* folder = std::getenv("VORN_SCREENSHOT_DIR");
  const std::string path = (folder && *folder ? std::string(folder) : fallbackFolder) + "/" + name;
  driver.ProcessEvents();
  EXPECT_TRUE(driver.SavePng(control, path)) << path;
}

}  // namespace vorn::test
