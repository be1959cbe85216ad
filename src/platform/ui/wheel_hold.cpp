// The wheel turns a value (a box's item, a spin edit's count, a page) only
// in the control that holds the focus. Turned over another such control, it
// would change a floor, an item or a page while the field being typed into
// keeps its text unchecked, past the check that a click on that control
// runs first; so it goes on to the parents instead, as over a label: a
// scroll box around scrolls, the form hears it. A control is clicked (its
// field left as a click leaves it) before the wheel turns it.
#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "platform/ui/peer.h"

namespace vorn::platform::ui::detail {

namespace {

constexpr const char* kWheelHeldProperty = "vornWheelHeld";

class TWheelHold : public QObject {
 public:
  explicit TWheelHold(QWidget* widget) : QObject(widget), widget_(widget) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != widget_ || event->type() != QEvent::Wheel) return false;
    QWidget* focus = widget_->window()->focusWidget();
    if (focus && (focus == widget_ || widget_->isAncestorOf(focus))) return false;
    // Unused here: Qt hands it on to the parents.
    event->ignore();
    return true;
  }

 private:
  QWidget* widget_;
};

}  // namespace

void HoldWheelUntilFocused(QWidget* widget) {
  if (WheelHeldUntilFocused(widget)) return;
  widget->installEventFilter(new TWheelHold(widget));
  widget->setProperty(kWheelHeldProperty, true);
}

bool WheelHeldUntilFocused(const QWidget* widget) { return widget->property(kWheelHeldProperty).toBool(); }

}  // namespace vorn::platform::ui::detail
