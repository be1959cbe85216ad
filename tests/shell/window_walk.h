#pragma once
// Every window of the program opened as a user opens it: from the main
// window's buttons and menus, and the dialogs from those windows, and put in
// the states a check must see as well (an editor or a panel a button shows,
// a page, a mode or a view chosen). A sweep over the windows derives from WindowWalk and says in
// Visit what it checks of each window in each state; one walk opens one
// group of windows, and a window of its group that it did not open fails the
// test.

#include <functional>
#include <map>
#include <set>
#include <string>

#include "main_window_fixture.h"
#include "platform/ui/form.h"

namespace vorn::test {

// Each window of the program (its form name) and the walk that opens it.
const std::map<std::string, std::string>& WalkedWindows();

class WindowWalk : public MainWindowFixture {
 protected:
  void TearDown() override;

  // The pages of a window's page controls that a visit checks.
  enum class Pages {
    Every,  // each in turn
    // The shown ones: the window's pages share controls that a change of
    // page moves over, and another page that the check alone shows is no
    // state a user sees.
    Shown
  };
  // The check of the sweep on `form` as it shows now; `state` is empty for a
  // window as it opens, else names the state it was put in ("_column").
  virtual void Visit(platform::ui::TForm& form, const std::string& state, Pages pages) = 0;

  // Shows the state being visited again, as the walk put the window in it
  // (a button that shows an editor clicked again), after something the
  // check did hid it; false when the state has no way back (the window as
  // it opened) or nothing is being visited.
  bool ShowStateAgain();

  // A check that must see what a modal window's close kept asks for the
  // window to be opened again, the way the walk opened it: while
  // WantsReopen holds after a showing of `formName` closed, the window is
  // opened once more and Reopened runs in it, every message box answered as
  // unasked (UiDriver::AnswerUnexpectedBoxes); the window is closed after
  // it unless Reopened closed it.
  virtual bool WantsReopen(const std::string& /*formName*/) { return false; }
  virtual void Reopened(platform::ui::TForm& /*form*/) {}

  // The walks, one per group of windows; each starts the main window.
  void WalkMainWindowAndItsDialogs();
  void WalkProjectWindows();
  void WalkSpecificationAndOpeningWindows();
  void WalkFormulaWindow();
  void WalkPlanAndListWindows();
  void WalkCompositeWindowAndItsRules();
  void WalkCalculationAndResultWindows();

 private:
  // Visits `form` and notes it as opened; `showAgain` puts the window back
  // into `state` (ShowStateAgain).
  void See(platform::ui::TForm& form, const std::string& state = "", Pages pages = Pages::Every,
           std::function<void()> showAgain = nullptr);
  // Opens the modal form `formName` by `open`, visits it, runs `more` while
  // it is open, then closes it.
  void SeeModal(const std::string& formName, const std::function<void()>& open,
                const std::function<void(platform::ui::TForm&)>& more = nullptr);
  // The main window on a project with a header of a basement, three floors
  // above ground and a penthouse.
  void StartOnHeader();

  std::string walk_;
  std::set<std::string> seen_;
  // The way back into the state being visited; null between visits.
  const std::function<void()>* showAgain_ = nullptr;
  bool visiting_ = false;
};

}  // namespace vorn::test
