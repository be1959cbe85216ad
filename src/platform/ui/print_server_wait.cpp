#include "platform/ui/print_server_wait.h"

#include <QApplication>
#include <QEvent>

#include "platform/gfx/printer.h"
#include "platform/gfx/qt_bridge.h"
#include "platform/ui/types.h"

namespace vorn::platform::ui {

namespace {

namespace gfx = vorn::platform::gfx;

// Sees every event of the program before its receiver does.
class TInputGate : public QObject {
 public:
  using QObject::QObject;
  int waits = 0;  // calls waiting now (a timer run in one may start another)

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    const bool input = event->isInputEvent() || type == QEvent::InputMethod || type == QEvent::Drop;
    if (!input) return QObject::eventFilter(watched, event);
    if (waits > 0) return true;  // pressed while the program waits: dropped
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::KeyPress)
      gfx::ForgetPrintServerSilence();
    return false;
  }
};

TInputGate* gate = nullptr;

// Repaints and timers; the gate drops the user's input among them.
void RunPending() {
  TNestedLoop loop;
  QApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace

void InstallPrintServerWait() {
  gfx::qt::EnsureApplication();
  if (!gate) {
    gate = new TInputGate(QApplication::instance());
    QApplication::instance()->installEventFilter(gate);
  }
  gfx::SetPrintServerWaitHandler([](gfx::TServerWait step) {
    switch (step) {
      case gfx::TServerWait::Begins:
        if (gate->waits++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
        break;
      case gfx::TServerWait::Turn:
        RunPending();
        break;
      case gfx::TServerWait::Ends:
        // What reached the program in the last turn is dropped too.
        RunPending();
        if (--gate->waits == 0) QApplication::restoreOverrideCursor();
        break;
    }
  });
}

}  // namespace vorn::platform::ui
