// A click anywhere in a window but on the field that holds the focus leaves
// that field: what the user typed there is checked (OnLeaveCheck) before the
// click does anything, and a refused value drops the click, so the focus
// stays in the field and the button, tab or cell clicked does not act.
#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWidget>
#include <QWindow>
#include <utility>

#include "platform/ui/form.h"
#include "platform/ui/peer.h"

namespace vorn::platform::ui::detail {

namespace {

class TLeaveGuard : public QObject {
 public:
  using QObject::QObject;

 protected:
  // Seen at the window, before the toolkit hands the press on: the focus has
  // not moved yet, and nothing has acted on it.
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseButtonRelease)
      return false;
    if (!watched->isWindowType()) return false;
    if (type == QEvent::MouseButtonRelease) return std::exchange(dropRelease_, false);
    dropRelease_ = false;  // a press after a lost release starts afresh
    if (!Refused(static_cast<QWindow*>(watched), static_cast<QMouseEvent*>(event)->position().toPoint()))
      return false;
    dropRelease_ = true;
    return true;
  }

 private:
  bool dropRelease_ = false;

  static QWidget* WidgetOf(QWindow* window) {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->windowHandle() == window) return top;
    return nullptr;
  }

  static bool Refused(QWindow* window, QPoint at) {
    QWidget* top = WidgetOf(window);
    auto* form = top ? dynamic_cast<TForm*>(ControlOf(top)) : nullptr;
    if (!form) return false;
    TWinControl* field = form->ActiveControl();
    if (!field) return false;
    QWidget* own = PeerOf(*field).widget;
    QWidget* focus = QApplication::focusWidget();
    if (!own || !focus || (focus != own && !own->isAncestorOf(focus))) return false;
    QWidget* hit = top->childAt(at);
    if (!hit) hit = top;
    // A click in the field itself, or on a scroll bar (which moves no
    // focus and changes no value), does not leave the field.
    if (hit == own || own->isAncestorOf(hit) || !hit->isEnabled() || qobject_cast<QScrollBar*>(hit)) return false;
    return !field->CheckLeave();
  }
};

}  // namespace

void InstallLeaveGuard() {
  static TLeaveGuard* guard = nullptr;
  if (guard) return;
  guard = new TLeaveGuard(QApplication::instance());
  QApplication::instance()->installEventFilter(guard);
}

}  // namespace vorn::platform::ui::detail
