#pragma once
// Event types, key codes and enumerations shared by every control.

#include <functional>
#include <string>

#include "platform/gfx/canvas.h"
#include "platform/gfx/color.h"

namespace vorn::platform::ui {

using gfx::TColor;
using gfx::TFont;
using gfx::TPoint;
using gfx::TRect;

class TObject {
 public:
  virtual ~TObject();
  std::string Name;  // the system's name of the form, control or item
  int Tag = 0;
};

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TMouseButton { mbLeft, mbRight, mbMiddle };
// The mouse pointer's shape over a control.
enum TCursor { crDefault, crHandPoint };

enum : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64 };
using TShiftState = unsigned;

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;
constexpr TModalResult mrAll = 8;

// Windows virtual key codes, as the key handlers compare them.
enum : int {
  VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17, VK_MENU = 18, VK_ESCAPE = 27,
  VK_SPACE = 32, VK_PRIOR = 33, VK_NEXT = 34, VK_END = 35, VK_HOME = 36, VK_LEFT = 37, VK_UP = 38,
  VK_RIGHT = 39, VK_DOWN = 40, VK_INSERT = 45, VK_DELETE = 46, VK_F1 = 112, VK_F2 = 113, VK_F3 = 114,
  VK_F4 = 115, VK_F5 = 116, VK_F6 = 117, VK_F7 = 118, VK_F8 = 119, VK_F9 = 120, VK_F10 = 121,
  VK_F11 = 122, VK_F12 = 123
};

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyEvent = std::function<void(TObject* Sender, int& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
// The wheel turned by WheelDelta (120 a notch, positive away from the user)
// with the pointer at screen position (X, Y); Handled stops it there.
using TMouseWheelEvent =
    std::function<void(TObject* Sender, TShiftState Shift, int WheelDelta, int X, int Y, bool& Handled)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;
// Accept false refuses the value checked (see TWinControl::OnLeaveCheck).
using TLeaveCheckEvent = std::function<void(TObject* Sender, bool& Accept)>;
// Whether a text passes a check, without a word (see TWinControl::SetReadAsShownBy).
using TTextCheck = std::function<bool(const std::string& Text)>;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

// Runs one event handler. An exception that escapes it is caught here, once,
// and shown in an error box, as the program expects of every handler. A
// handler that another handler raises directly (a Click() from code) leaves
// its exception to the outer one; a handler that a message loop dispatches is
// guarded on its own, whatever loop runs it (see TNestedLoop).
void Dispatch(const std::function<void()>& handler);

// Held while a message loop runs inside a handler (a modal form, a message box,
// a dialog, ProcessMessages, or the test driver's script standing in for a
// modal loop): every handler that loop dispatches is guarded again, so an
// exception never crosses a message loop and the windows of every depth go on.
class TNestedLoop {
 public:
  TNestedLoop();
  ~TNestedLoop();
  TNestedLoop(const TNestedLoop&) = delete;
  TNestedLoop& operator=(const TNestedLoop&) = delete;

 private:
  int saved_;
};

}  // namespace vorn::platform::ui
