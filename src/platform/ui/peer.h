#pragma once
// What stands behind a control on the Qt side. Only platform/ui includes this.

#include <QEvent>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "platform/gfx/qt_bridge.h"
#include "platform/ui/control.h"

namespace vorn::platform::ui {
namespace qt = vorn::platform::gfx::qt;
}

namespace vorn::platform::ui::detail {

struct Peer {
  QPointer<QWidget> widget;  // position, size, visibility
  QPointer<QWidget> client;  // where child controls are placed
  QPointer<QWidget> focus;   // the widget that takes keys and focus
  QPointer<QWidget> editor;  // an editor laid over the control that also takes its keys (grids)
  EventFilter* filter = nullptr;
  bool clickOnMouseUp = false;  // controls without a click of their own (panels, labels, paint boxes)
  bool ownMouse = false;        // the control raises its mouse events itself (grids)
  bool ownsWidget = true;
  // What a field read as it shows held when the user came into it, for Esc.
  QString enteredText;
  QPalette::ColorRole colorRole = QPalette::Window;
  // The widget that takes the keys: the focus widget, or the widget itself.
  QWidget* KeyWidget() const { return focus ? focus.data() : widget.data(); }
};

// Installs the toolkit widget of a control. `client` defaults to the widget,
// `focus` to the widget.
void Attach(TControl& control, QWidget* widget, QWidget* client = nullptr, QWidget* focus = nullptr);

// The control whose widgets include `widget` (the nearest one up the parents).
constexpr const char* kControlProperty = "vornControl";
TControl* ControlOf(QWidget* widget);

// The widget into which the children of `parent` go (nullptr: top level).
QWidget* ParentWidget(TWinControl* parent);

// A window with its frame: on the screen, as the window manager reports it
// (the widget's own idea of its frame may lag behind); hidden, at its
// position with the frame it last had.
QRect FrameGeometry(QWidget* window);

// Forwards the Qt events of a control's widgets to the control.
class EventFilter : public QObject {
 public:
  EventFilter(TControl* control, QObject* parent) : QObject(parent), control_(control) {}
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TControl* control_;
};

// Checks the focused field's typed value before a click elsewhere in its
// window acts (TWinControl::OnLeaveCheck). Installed with the first form.
void InstallLeaveGuard();

// Esc in a field read as it shows (TWinControl::SetReadAsShownBy) that has
// no OnShowStored puts back the text the field held when the user came into
// it; whether `focus` (a control's key widget) is a field of a kind that can:
// a one-line edit, an editable combo box, a memo.
bool PutsBackEnteredText(const QWidget* focus);

// Limits the text of a one-line edit to `bytes` bytes of CP932 (0: no
// limit): a key or a paste that would pass it is refused whole.
void LimitBytes(QLineEdit* edit, int bytes);

// The wheel turns `widget` (a box's item, a count, a page tab) only while
// the focus is in it; otherwise the turn goes on to its parents.
void HoldWheelUntilFocused(QWidget* widget);
bool WheelHeldUntilFocused(const QWidget* widget);

TShiftState ShiftOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = Qt::NoButton);
int VirtualKeyOf(int qtKey, const QString& text);
int QtKeyOf(int virtualKey);
TMouseButton ButtonOf(Qt::MouseButton button);

}  // namespace vorn::platform::ui::detail
