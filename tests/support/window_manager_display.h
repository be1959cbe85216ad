#pragma once
// An X display of the test process's own with a window manager on it: Xvfb
// on a display number the server picks itself (other test runs have theirs
// at the same time), with one screen of the asked size, and openbox
// managing it with its stock configuration. The toolkit then draws there
// (xcb) instead of offscreen, with title bars and borders around the
// windows as on a desktop. Both are children of the test process and go
// with it; the constructor returns once the window manager has framed a
// probe window, the destructor ends both by their ids.

#include <sys/types.h>

#include <functional>
#include <string>

namespace vorn::test {

class WindowManagerDisplay {
 public:
  // Throws when the display or the window manager does not start.
  WindowManagerDisplay(int width, int height);
  ~WindowManagerDisplay();
  WindowManagerDisplay(const WindowManagerDisplay&) = delete;
  WindowManagerDisplay& operator=(const WindowManagerDisplay&) = delete;

  // ":<n>", for DISPLAY.
  const std::string& Name() const { return name_; }

 private:
  void End();

  std::string folder_;
  std::string name_;
  pid_t server_ = 0;
  pid_t manager_ = 0;
  int managerOut_ = -1;
};

// A top-level window as the X server and the window manager have it: the
// client area in screen pixels and what the window manager draws around it
// (_NET_FRAME_EXTENTS), on the display DISPLAY names. All zero when the
// window is unknown or not framed.
struct ServerWindow {
  int X = 0, Y = 0, Width = 0, Height = 0;
  int FrameLeft = 0, FrameRight = 0, FrameTop = 0, FrameBottom = 0;
};
ServerWindow QueryServerWindow(unsigned long window);

// What the window manager makes of a top-level window, on the display
// DISPLAY names: whether it shows it (WM_STATE Normal), holds it minimised
// (Iconic) or neither, whether it has it maximised (_NET_WM_STATE), and
// whether it offers the user to maximise it (_NET_WM_ALLOWED_ACTIONS: a
// button on its title bar and its window menu).
struct ManagedWindow {
  enum State { Withdrawn, Normal, Iconic } state = Withdrawn;
  bool maximised = false;
  bool offersMaximise = false;
};
ManagedWindow QueryManagedWindow(unsigned long window);
// The window as the window manager has it once `done` says so, or once the
// wait's bound has passed; `meanwhile` runs before each look (the program's
// events: it answers what the window manager does as they come).
ManagedWindow AwaitManagedWindow(unsigned long window, const std::function<bool(const ManagedWindow&)>& done,
                                 const std::function<void()>& meanwhile);

}  // namespace vorn::test
