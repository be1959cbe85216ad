#pragma once
// A text that a field refuses, typed as a person types it, for the tests of
// what comes after the refusal (Esc giving it up, the close).

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "platform/ui/edits.h"
#include "platform/ui/testing/ui_driver.h"

namespace vorn::test {

// Types `text` over the whole of the focused `edit` (Ctrl+A) and presses
// Tab, which refuses it with a box holding `message`: told once, the text
// left in the field to be mended. Call it through ASSERT_NO_FATAL_FAILURE.
inline void TypeRefusedByTab(platform::ui::testing::UiDriver& driver, platform::ui::TEdit& edit,
                             const std::string& text, const std::string& message) {
  namespace ui = platform::ui;
  const std::size_t boxes = driver.Boxes().size();
  driver.PressKey(edit, 'A', ui::ssCtrl);
  driver.Type(edit, text);
  driver.Answer(ui::mrOk, message);
  driver.PressKey(edit, ui::VK_TAB);
  ASSERT_EQ(driver.Boxes().size(), boxes + 1);
  ASSERT_EQ(edit.Text(), text);
}

}  // namespace vorn::test
