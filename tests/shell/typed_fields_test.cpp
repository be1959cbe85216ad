// Every window of the program keeps what its typed fields show: each field a
// user types into either checks and stores its value on every way out (its
// OnLeaveCheck) or is marked as read, as it shows, by the controls that use
// it. Every window is opened as a user opens it (the walk of window_walk.h)
// and the field check of the test driver runs over all its pages, panels and
// modes. A window that the program defines and no walk opens fails
// EveryWindowOfTheProgramIsSwept, so a window added later cannot be left out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "platform/ui/testing/ui_driver.h"
#include "window_walk.h"

namespace vorn {
namespace {

namespace ui = platform::ui;
using ui::testing::UiDriver;

// The form names the program's sources give their windows.
std::set<std::string> FormNamesInTheSources() {
  std::set<std::string> names;
  const std::regex form(R"(TForm\("([A-Za-z0-9_]+)\")");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(VORN_SOURCE_DIR "/src")) {
    if (!entry.is_regular_file() || entry.path().extension() != ".cpp") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    for (std::sregex_iterator m(s.begin(), s.end(), form), end; m != end; ++m) names.insert((*m)[1]);
  }
  return names;
}

class TypedFields : public test::WindowWalk {
 protected:
  // The field check of the window: every field it reports fails.
  void Visit(ui::TForm& form, const std::string&, Pages pages) override {
    const auto problems =
        pages == Pages::Every ? UiDriver::UnkeptFieldsOnEveryPage(form) : UiDriver::UnkeptFields(form);
    for (const std::string& problem : problems)
      ADD_FAILURE() << "typed field of " << form.Name << ": " << problem;
  }
};

TEST(TypedFieldsSweep, EveryWindowOfTheProgramIsSwept) {
  const std::set<std::string> names = FormNamesInTheSources();
  ASSERT_GT(names.size(), 20u) << "the sources were not found under " << VORN_SOURCE_DIR;
  for (const std::string& name : names)
    EXPECT_TRUE(test::WalkedWindows().count(name)) << "window " << name << " is opened by no walk of the windows";
  for (const auto& [name, walk] : test::WalkedWindows())
    EXPECT_TRUE(names.count(name)) << "window " << name << " of the walk is no window of the program";
}

TEST_F(TypedFields, MainWindowAndItsDialogs) { WalkMainWindowAndItsDialogs(); }
TEST_F(TypedFields, ProjectWindows) { WalkProjectWindows(); }
TEST_F(TypedFields, SpecificationAndOpeningWindows) { WalkSpecificationAndOpeningWindows(); }
TEST_F(TypedFields, FormulaWindow) { WalkFormulaWindow(); }
TEST_F(TypedFields, PlanAndListWindows) { WalkPlanAndListWindows(); }
TEST_F(TypedFields, CompositeWindowAndItsRules) { WalkCompositeWindowAndItsRules(); }
TEST_F(TypedFields, CalculationAndResultWindows) { WalkCalculationAndResultWindows(); }

}  // namespace
}  // namespace vorn
