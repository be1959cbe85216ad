// A click anywhere in a window but on the field that holds the focus leaves
// that field: what the user typed there is checked (OnLeaveCheck) before the
// click does anything, and a refused value drops the click, so the focus
// stays in the field and the button, tab or cell clicked does not act. A
// click on a part of the field's entry (TControl::SetEntryClicks) is no way
// out of it, and a click on a control that gives the entry up (a キャンセル
// button) puts back what the field stores instead.
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QWidget>
#include <QWindow>
#include <utility>

#include "platform/ui/form.h"
#include "platform/ui/peer.h"

namespace vorn::platform::ui::detail {

namespace {

// The most fields one way out hands an entry through (a pair's boxes).
constexpr int kHandOns = 4;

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
    if (type == QEvent::MouseButtonRelease) {
      GiveFocusBack();
      return std::exchange(dropRelease_, false);
    }
    dropRelease_ = false;  // a press after a lost release starts afresh
    keepFocus_ = entryHit_ = nullptr;
    auto* me = static_cast<QMouseEvent*>(event);
    if (!Dropped(static_cast<QWindow*>(watched), me->position().toPoint(), ButtonOf(me->button()))) return false;
    dropRelease_ = true;
    return true;
  }

 private:
  bool dropRelease_ = false;
  // The field a click on a part of its entry leaves focused, and the widget
  // clicked.
  QPointer<QWidget> keepFocus_;
  QPointer<QWidget> entryHit_;

  // A press on a part of the entry that takes no focus hands the focus to
  // the first parent that takes it (a scroll box round the panel); the field
  // gets it back before the release acts.
  void GiveFocusBack() {
    QWidget* now = QApplication::focusWidget();
    if (keepFocus_ && entryHit_ && now && now != keepFocus_ && now->isAncestorOf(entryHit_) &&
        keepFocus_->isVisible())
      keepFocus_->setFocus(Qt::MouseFocusReason);
    keepFocus_ = entryHit_ = nullptr;
  }

  static QWidget* WidgetOf(QWindow* window) {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->windowHandle() == window) return top;
    return nullptr;
  }

  static QWidget* HitAt(QWidget* top, QPoint at) {
    QWidget* hit = top->childAt(at);
    return hit ? hit : top;
  }

  // A click of `button` on `hit` that is part of the entry in the field.
  static bool EntryClick(QWidget* hit, TMouseButton button) {
    for (TControl* c = ControlOf(hit); c; c = c->Parent())
      if (c->IsEntryClick(button)) return true;
    return false;
  }

  bool Dropped(QWindow* window, QPoint at, TMouseButton button) {
    QWidget* top = WidgetOf(window);
    auto* form = top ? dynamic_cast<TForm*>(ControlOf(top)) : nullptr;
    if (!form) return false;
    TWinControl* field = form->ActiveControl();
    if (!field) return false;
    QWidget* own = PeerOf(*field).widget;
    QWidget* focus = QApplication::focusWidget();
    if (!own || !focus || (focus != own && !own->isAncestorOf(focus))) return false;
    QPointer<QWidget> hit = HitAt(top, at);
    // A click in the field itself, on a scroll bar (which moves no focus and
    // changes no value) or on a part of the field's entry does not leave the
    // field.
    if (hit == own || own->isAncestorOf(hit) || !hit->isEnabled() || qobject_cast<QScrollBar*>(hit)) return false;
    if (EntryClick(hit, button)) {
      keepFocus_ = focus;
      entryHit_ = hit;
      return false;
    }
    // A キャンセル button gives the typed text up at the first click.
    if (TControl* c = ControlOf(hit); c && button == mbLeft && c->GivesUpEntry()) {
      field->GiveUpInput();
      return false;
    }
    if (!field->CheckLeave()) return true;
    // A check that handed the entry on to another field (the next box of a
    // pair) gave it the focus: the click leaves that field too, unless it
    // lands in it.
    for (int hops = 0; hops < kHandOns; ++hops) {
      TWinControl* next = form->ActiveControl();
      QWidget* nextOwn = next ? PeerOf(*next).widget : nullptr;
      if (!next || next == field || !nextOwn || !hit || nextOwn == hit || nextOwn->isAncestorOf(hit)) break;
      field = next;
      if (!field->CheckLeave()) return true;
    }
    // A store that took away what was clicked (it closed the panel the
    // button stood on) leaves the click nothing to act on: it must not fall
    // through to what lies beneath.
    return !hit || HitAt(top, at) != hit;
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
