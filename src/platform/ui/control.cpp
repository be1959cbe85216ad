#include "platform/ui/control.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "platform/ui/containers.h"
#include "platform/ui/form.h"
#include "platform/ui/menus.h"
#include "platform/ui/peer.h"

namespace vorn::platform::ui {

namespace detail {

namespace {

// A one-line field that the keyboard or the program moves the focus into has
// its whole text selected, so what is typed next replaces it (desktop edits do
// this; Qt alone does it only for Tab). A click places the caret where it
// falls, and the focus coming back with its window leaves the selection as it
// was. A handler that places the caret itself does so after this.
void SelectTextOnEntry(QWidget* focus, Qt::FocusReason reason) {
  if (reason == Qt::MouseFocusReason || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
    return;
  if (auto* edit = qobject_cast<QLineEdit*>(focus)) {
    edit->selectAll();
  } else if (auto* combo = qobject_cast<QComboBox*>(focus)) {
    if (QLineEdit* line = combo->lineEdit()) line->selectAll();
  } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(focus)) {
    spin->selectAll();
  }
}

// The text of a field the user types into, as it shows: a one-line edit,
// an editable combo box, a memo; false for any other widget.
bool TypedTextOf(const QWidget* focus, QString& text) {
  if (auto* edit = qobject_cast<const QLineEdit*>(focus)) {
    text = edit->text();
  } else if (auto* combo = qobject_cast<const QComboBox*>(focus); combo && combo->isEditable()) {
    text = combo->currentText();
  } else if (auto* memo = qobject_cast<const QPlainTextEdit*>(focus)) {
    text = memo->toPlainText();
  } else {
    return false;
  }
  return true;
}

void ShowTypedText(QWidget* focus, const QString& text) {
  if (auto* edit = qobject_cast<QLineEdit*>(focus)) edit->setText(text);
  else if (auto* combo = qobject_cast<QComboBox*>(focus)) combo->setEditText(text);
  else if (auto* memo = qobject_cast<QPlainTextEdit*>(focus)) memo->setPlainText(text);
}

// A field read as it shows keeps no value of its own that Esc could show:
// it notes what it holds as the user comes into it, and Esc puts that back.
bool ReadAsShownWithoutStore(const TWinControl& field) {
  return !field.ReadAsShownBy().empty() && !field.OnShowStored;
}

// Tab and Shift+Tab go to the next field; Ctrl+Tab and Ctrl+PgUp/PgDn turn
// the page (Alt+Tab belongs to the desktop).
bool LeavesTheField(const QKeyEvent& ke) {
  if (ke.modifiers() & Qt::AltModifier) return false;
  if (ke.key() == Qt::Key_Tab || ke.key() == Qt::Key_Backtab) return true;
  return (ke.modifiers() & Qt::ControlModifier) && (ke.key() == Qt::Key_PageUp || ke.key() == Qt::Key_PageDown);
}

}  // namespace

Peer& PeerOf(const TControl& control) { return *control.peer_; }

bool PutsBackEnteredText(const QWidget* focus) {
  QString text;
  return TypedTextOf(focus, text);
}

namespace {

// Esc in a field read as it shows: the text it held when the user came
// into it shows again, selected. False when it shows that text still.
bool PutBackEnteredText(const TWinControl& field) {
  Peer& p = PeerOf(field);
  QString now;
  if (!ReadAsShownWithoutStore(field) || !TypedTextOf(p.focus, now) || now == p.enteredText) return false;
  ShowTypedText(p.focus, p.enteredText);
  SelectTextOnEntry(p.focus, Qt::OtherFocusReason);
  return true;
}

}  // namespace

TControl* ControlOf(QWidget* widget) {
  for (QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
    QVariant v = w->property(kControlProperty);
    if (v.isValid()) return static_cast<TControl*>(v.value<void*>());
  }
  return nullptr;
}

QWidget* ParentWidget(TWinControl* parent) {
  if (!parent) return nullptr;
  return PeerOf(*parent).client;
}

void Attach(TControl& control, QWidget* widget, QWidget* client, QWidget* focus) {
  Peer& p = PeerOf(control);
  p.widget = widget;
  p.client = client ? client : widget;
  p.focus = focus ? focus : widget;
  p.filter = new EventFilter(&control, widget);
  widget->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(&control)));
  widget->installEventFilter(p.filter);
  if (p.focus != widget) p.focus->installEventFilter(p.filter);
  if (p.client != widget) p.client->installEventFilter(p.filter);
  // The wheel gives no control the focus: the field that has it would be
  // left without its check (a click on the control runs it).
  for (QWidget* w : {p.widget.data(), p.focus.data()})
    if ((w->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus) w->setFocusPolicy(Qt::StrongFocus);
  widget->setFont(qt::MakeQFont(control.Font(), 1.0));
  if (control.Parent()) widget->setVisible(control.Visible());
  widget->setEnabled(control.Enabled());
  // A control without a window of its own (a label, a paint box) is drawn on
  // its parent, beneath every windowed control there: it never covers an
  // edit or a button, whatever the order of creation.
  if (!dynamic_cast<TWinControl*>(&control)) widget->lower();
}

TShiftState ShiftOf(Qt::KeyboardModifiers m, Qt::MouseButtons b) {
  TShiftState s = 0;
  if (m & Qt::ShiftModifier) s |= ssShift;
  if (m & Qt::ControlModifier) s |= ssCtrl;
  if (m & Qt::AltModifier) s |= ssAlt;
  if (b & Qt::LeftButton) s |= ssLeft;
  if (b & Qt::RightButton) s |= ssRight;
  if (b & Qt::MiddleButton) s |= ssMiddle;
  return s;
}

namespace {
struct KeyPair {
  int qt;
  int vk;
};
const KeyPair kKeys[] = {
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB},       {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},  {Qt::Key_Enter, VK_RETURN},  {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},     {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},    {Qt::Key_PageUp, VK_PRIOR},  {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},        {Qt::Key_Home, VK_HOME},     {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},          {Qt::Key_Right, VK_RIGHT},   {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},  {Qt::Key_Delete, VK_DELETE},
};
}  // namespace

int VirtualKeyOf(int qtKey, const QString&) {
  for (const KeyPair& k : kKeys)
    if (k.qt == qtKey) return k.vk;
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return VK_F1 + (qtKey - Qt::Key_F1);
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
  if (qtKey == Qt::Key_Minus) return 189;
  if (qtKey == Qt::Key_Period) return 190;
  return 0;
}

int QtKeyOf(int vk) {
  for (const KeyPair& k : kKeys)
    if (k.vk == vk) return k.qt;
  if (vk >= VK_F1 && vk <= VK_F12) return Qt::Key_F1 + (vk - VK_F1);
  if (vk >= 'A' && vk <= 'Z') return Qt::Key_A + (vk - 'A');
  if (vk >= '0' && vk <= '9') return Qt::Key_0 + (vk - '0');
  if (vk == 189) return Qt::Key_Minus;
  if (vk == 190) return Qt::Key_Period;
  return 0;
}

TMouseButton ButtonOf(Qt::MouseButton b) {
  if (b == Qt::RightButton) return mbRight;
  if (b == Qt::MiddleButton) return mbMiddle;
  return mbLeft;
}

bool EventFilter::eventFilter(QObject* watched, QEvent* event) {
  TControl* c = control_;
  Peer& p = PeerOf(*c);
  auto* win = dynamic_cast<TWinControl*>(c);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
      if (p.ownMouse || (watched != p.widget && watched != p.client)) break;
      auto* me = static_cast<QMouseEvent*>(event);
      QPoint pos = me->position().toPoint();
      if (watched != p.widget) pos = static_cast<QWidget*>(watched)->mapTo(p.widget, pos);
      TShiftState shift = ShiftOf(me->modifiers(), me->buttons());
      if (event->type() == QEvent::MouseButtonPress) {
        c->MouseDown(ButtonOf(me->button()), shift, pos.x(), pos.y());
      } else if (event->type() == QEvent::MouseButtonDblClick) {
        c->DblClick();
        c->MouseDown(ButtonOf(me->button()), shift | ssDouble, pos.x(), pos.y());
      } else if (event->type() == QEvent::MouseButtonRelease) {
        c->MouseUp(ButtonOf(me->button()), shift, pos.x(), pos.y());
        if (me->button() == Qt::LeftButton && p.clickOnMouseUp && p.widget->rect().contains(pos)) c->Click();
        if (me->button() == Qt::RightButton && c->PopupMenu && c->PopupMenu->AutoPopup)
          c->PopupMenu->Popup(me->globalPosition().toPoint().x(), me->globalPosition().toPoint().y());
      } else {
        c->MouseMove(shift, pos.x(), pos.y());
      }
      break;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      if (!win || (watched != p.focus && watched != p.editor)) break;
      // A key the focused child did not take travels up to its parents; only
      // the focused control sees it, as on Windows.
      if (QWidget* fw = p.widget->window()->focusWidget(); fw && fw != watched) break;
      auto* ke = static_cast<QKeyEvent*>(event);
      // Where Esc leaves the field for a job of the window's, Esc first ends
      // an edit open there: it gives up a text typed and not yet checked
      // (which the job's check would store, or refuse at every Esc and at
      // the close) or ends a refusal no key has followed, whose stored value
      // may show already. The job hears only Esc on a field with no edit.
      if (event->type() == QEvent::KeyPress) {
        const bool refused = std::exchange(win->justRefused_, false);
        if (ke->key() == Qt::Key_Escape && ke->modifiers() == Qt::NoModifier &&
            win->EscapeJob() == TEscapeJob::LeavesField && win->CanShowStoredInput()) {
          // A refusal that shows the stored value again has placed it to be
          // typed over already: Esc only ends the refused edit.
          if (win->GiveUpInput() || refused) return true;
        }
      }
      // A key that leaves the field (or its page) first has what was typed
      // checked, before any handler moves anything: refused, it is dropped.
      if (event->type() == QEvent::KeyPress && LeavesTheField(*ke)) {
        QPointer<QWidget> before = QApplication::focusWidget();
        if (!win->CheckLeave()) return true;
        // A check that moved the focus itself (its store closed the field's
        // panel) has led the user out already: the key would move on from
        // where the store put the focus, a field too far.
        if (QApplication::focusWidget() != before) return true;
      }
      int key = VirtualKeyOf(ke->key(), ke->text());
      TShiftState shift = ShiftOf(ke->modifiers());
      TForm* form = c->OwnerForm();
      bool preview = form && form != c && form->KeyPreview;
      bool down = event->type() == QEvent::KeyPress;
      if (key != 0) {
        if (preview) {
          if (down) form->KeyDown(key, shift);
          else form->KeyUp(key, shift);
          if (key == 0) return true;
        }
        if (down) win->KeyDown(key, shift);
        else win->KeyUp(key, shift);
        if (key == 0) return true;
        if (down && form && shift == 0 && form->HandleDialogKey(key, win)) return true;
        // Esc that nothing of the window took gives up what was typed.
        if (down && key == VK_ESCAPE && shift == 0 && win->OnShowStored && win->GiveUpInput()) return true;
        if (down && key == VK_ESCAPE && shift == 0 && PutBackEnteredText(*win)) return true;
      }
      if (down && ke->text().size() == 1) {
        std::string t = qt::FromQString(ke->text());
        if (t.size() == 1) {
          char ch = t[0];
          char original = ch;
          if (preview) form->KeyPress(ch);
          if (ch != 0) win->KeyPress(ch);
          if (ch == 0) return true;
          if (ch != original) {
            if (auto* edit = qobject_cast<QLineEdit*>(p.focus)) {
              edit->insert(qt::ToQString(std::string(1, ch)));
              return true;
            }
          }
        }
      }
      break;
    }
    case QEvent::Wheel: {
      // The form hears the wheel first, once, whichever of its controls the
      // pointer is over (Qt hands an unused wheel event on to the parents).
      if (watched != p.widget && watched != p.client) break;
      static const QEvent* heard = nullptr;
      static qint64 heardAt = -1;
      auto* we = static_cast<QWheelEvent*>(event);
      if (event == heard && static_cast<qint64>(we->timestamp()) == heardAt) break;
      heard = event;
      heardAt = static_cast<qint64>(we->timestamp());
      TForm* form = c->OwnerForm();
      if (!form || !form->OnMouseWheel) break;
      const QPoint at = we->globalPosition().toPoint();
      const int delta = we->angleDelta().y();
      bool handled = false;
      const TShiftState shift = ShiftOf(we->modifiers(), we->buttons());
      Dispatch([&] { form->OnMouseWheel(form, shift, delta, at.x(), at.y(), handled); });
      if (handled) {
        event->accept();
        return true;
      }
      break;
    }
    case QEvent::FocusIn: {
      // Enter and exit follow the control that holds the focus within its
      // form; switching between windows raises neither.
      if (!win || (watched != p.focus && watched != p.editor)) break;
      TForm* form = c->OwnerForm();
      if (!form || form->activeControl_ == win) break;
      TWinControl* previous = form->activeControl_;
      form->activeControl_ = win;
      // Come into anew, the field holds no refusal of an edit before.
      win->justRefused_ = false;
      if (watched == p.focus) SelectTextOnEntry(p.focus, static_cast<QFocusEvent*>(event)->reason());
      // The containers the focus leaves hear of it, innermost first, then
      // those it enters, outermost first. The form itself hears neither, nor
      // does any container hear the form's first focus.
      auto chain = [form, previous](TControl* from) {
        if (previous == nullptr) return std::vector<TWinControl*>{};
        std::vector<TWinControl*> up;
        for (TControl* a = from ? from->Parent() : nullptr; a && a != form; a = a->Parent())
          up.push_back(static_cast<TWinControl*>(a));
        return up;
      };
      const std::vector<TWinControl*> left = chain(previous);
      const std::vector<TWinControl*> entered = chain(win);
      auto holds = [](const std::vector<TWinControl*>& v, TWinControl* x) {
        return std::find(v.begin(), v.end(), x) != v.end();
      };
      if (previous) previous->DoExit();
      for (TWinControl* a : left)
        if (!holds(entered, a)) a->DoExit();
      for (auto it = entered.rbegin(); it != entered.rend(); ++it)
        if (!holds(left, *it)) (*it)->DoEnter();
      win->DoEnter();
      // What the field shows as the user comes in, its enter handler's text
      // included, is what Esc puts back in a field read as it shows; a text
      // the user typed that its readers refuse is not (the focus a refusal
      // puts back, a click back after it): Esc gives it up for the one before.
      if (QString now; ReadAsShownWithoutStore(*win) && TypedTextOf(p.focus, now) &&
                       !(win->HoldsUncheckedInput() && !win->ReadersTake(qt::FromQString(now))))
        p.enteredText = now;
      break;
    }
    case QEvent::Resize:
    case QEvent::Move:
      if (event->type() == QEvent::Resize && watched == p.client && win) win->Realign();
      if (event->type() == QEvent::Resize && watched == p.widget) c->Resized();
      if (watched == p.widget)
        if (auto* box = dynamic_cast<TScrollBox*>(c->Parent())) box->UpdateRange();
      break;
    default:
      break;
  }
  return false;
}

}  // namespace detail

using detail::PeerOf;

TControl::TControl(TWinControl* parent) : parent_(parent), peer_(std::make_unique<detail::Peer>()) {
  if (parent) {
    parent->children_.push_back(this);
    font_ = parent->Font();
    color_ = parent->Color();
  }
}

TControl::~TControl() {
  if (TForm* form = OwnerForm(); form && form->activeControl_ == this) form->activeControl_ = nullptr;
  if (parent_) {
    auto& list = parent_->children_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
  if (peer_->widget) peer_->widget->setProperty(detail::kControlProperty, QVariant());
  if (peer_->widget && peer_->ownsWidget) {
    peer_->widget->removeEventFilter(peer_->filter);
    delete peer_->widget.data();
  }
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == nullptr || parent == parent_) return;
  TWinControl* old = parent_;
  if (old) {
    auto& list = old->children_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
  parent_ = parent;
  parent->children_.push_back(this);
  if (QWidget* w = peer_->widget) {
    const bool hadFocus = peer_->focus && peer_->focus->hasFocus();
    w->setParent(detail::ParentWidget(parent));
    w->setVisible(visible_);
    if (hadFocus) peer_->focus->setFocus(Qt::OtherFocusReason);
  }
  if (parentFont_) TakeParentFont(parent->Font());
  if (align_ != alNone) {
    if (old) old->Realign();
    parent->Realign();
  }
}

TForm* TControl::OwnerForm() const {
  const TControl* c = this;
  while (c->parent_) c = c->parent_;
  return dynamic_cast<TForm*>(const_cast<TControl*>(c));
}

namespace detail {

QRect FrameGeometry(QWidget* window) {
  QWindow* handle = window->windowHandle();
  if (handle && window->isVisible()) return handle->frameGeometry();
  return QRect(window->pos(), window->frameGeometry().size());
}

}  // namespace detail

// A window's position is that of its frame.
int TControl::Left() const {
  QWidget* w = peer_->widget;
  return !w ? 0 : w->isWindow() ? detail::FrameGeometry(w).x() : w->x();
}
int TControl::Top() const {
  QWidget* w = peer_->widget;
  return !w ? 0 : w->isWindow() ? detail::FrameGeometry(w).y() : w->y();
}
int TControl::Width() const { return peer_->widget ? peer_->widget->width() : 0; }
int TControl::Height() const { return peer_->widget ? peer_->widget->height() : 0; }
int TControl::ClientWidth() const { return peer_->client ? peer_->client->width() : Width(); }
int TControl::ClientHeight() const { return peer_->client ? peer_->client->height() : Height(); }
void TControl::SetLeft(int v) { SetBounds(v, Top(), Width(), Height()); }
void TControl::SetTop(int v) { SetBounds(Left(), v, Width(), Height()); }
void TControl::SetWidth(int v) { SetBounds(Left(), Top(), v, Height()); }
void TControl::SetHeight(int v) { SetBounds(Left(), Top(), Width(), v); }

void TControl::SetBounds(int left, int top, int width, int height) {
  if (!peer_->widget) return;
  width = std::max(0, width);
  height = std::max(0, height);
  QWidget* w = peer_->widget;
  if (w->isWindow() && w->isVisible() && w->windowHandle()) {
    // The frame at (left, top), as the window manager draws it.
    const QMargins frame = w->windowHandle()->frameMargins();
    w->setGeometry(left + frame.left(), top + frame.top(), width, height);
  } else if (w->isWindow()) {
    w->move(left, top);
    w->resize(width, height);
  } else {
    w->setGeometry(left, top, width, height);
  }
  if (parent_ && align_ != alNone) parent_->Realign();
}

void TControl::SetAlign(TAlign align) {
  align_ = align;
  if (parent_) parent_->Realign();
}

void TControl::SetVisible(bool visible) {
  visible_ = visible;
  if (peer_->widget) peer_->widget->setVisible(visible);
  if (parent_ && align_ != alNone) parent_->Realign();
}

void TControl::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (peer_->widget) peer_->widget->setEnabled(enabled);
}

void TControl::SetColor(TColor color) {
  color_ = color;
  ColorChanged();
}

void TControl::ColorChanged() {
  if (!peer_->widget) return;
  QWidget* w = peer_->colorRole == QPalette::Base ? peer_->focus.data() : peer_->widget.data();
  QPalette pal = w->palette();
  pal.setColor(peer_->colorRole, qt::ToQColor(color_));
  w->setPalette(pal);
  if (peer_->colorRole == QPalette::Window) w->setAutoFillBackground(true);
}

void TControl::SetFont(const TFont& font) {
  parentFont_ = false;
  TakeParentFont(font);
}

void TControl::TakeParentFont(const TFont& font) {
  font_ = font;
  FontChanged();
  if (auto* win = dynamic_cast<TWinControl*>(this))
    for (TControl* child : win->Controls())
      if (child->parentFont_) child->TakeParentFont(font);
}

void TControl::SetFontColor(TColor color) {
  TFont f = font_;
  f.Color = color;
  SetFont(f);
}

void TControl::SetFontSize(int points) {
  TFont f = font_;
  f.SetSize(points);
  SetFont(f);
}

void TControl::SetFontName(const std::string& name) {
  TFont f = font_;
  f.Name = name;
  SetFont(f);
}

void TControl::SetFontStyle(unsigned style) {
  TFont f = font_;
  f.Style = style;
  SetFont(f);
}

void TControl::FontChanged() {
  if (!peer_->widget) return;
  peer_->widget->setFont(qt::MakeQFont(font_, 1.0));
  QWidget* w = peer_->KeyWidget();
  QPalette pal = w->palette();
  pal.setColor(QPalette::WindowText, qt::ToQColor(font_.Color));
  pal.setColor(QPalette::Text, qt::ToQColor(font_.Color));
  pal.setColor(QPalette::ButtonText, qt::ToQColor(font_.Color));
  w->setPalette(pal);
  if (w != peer_->widget) {
    QPalette outer = peer_->widget->palette();
    outer.setColor(QPalette::WindowText, qt::ToQColor(font_.Color));
    outer.setColor(QPalette::ButtonText, qt::ToQColor(font_.Color));
    peer_->widget->setPalette(outer);
  }
}

void TControl::SetHint(const std::string& hint) {
  hint_ = hint;
  if (peer_->widget) peer_->widget->setToolTip(qt::ToQString(hint));
}

std::string TControl::Caption() const { return caption_; }

void TControl::SetCaption(const std::string& caption) { caption_ = caption; }

namespace {

// A scroll area (a grid, a scroll box) draws its contents on its viewport,
// which a paint of the area alone leaves as it was.
QWidget* PaintedPart(QWidget* widget) {
  auto* area = qobject_cast<QAbstractScrollArea*>(widget);
  return area ? area->viewport() : widget;
}

}  // namespace

void TControl::Invalidate() {
  if (!peer_->widget) return;
  peer_->widget->update();
  PaintedPart(peer_->widget)->update();
}

void TControl::Repaint() {
  if (!peer_->widget) return;
  peer_->widget->repaint();
  PaintedPart(peer_->widget)->repaint();
}

void TControl::Update() {
  if (!peer_->widget) return;
  peer_->widget->repaint();
  PaintedPart(peer_->widget)->repaint();
}

TPoint TControl::ScreenToClient(const TPoint& screen) const {
  if (!peer_->widget) return screen;
  const QPoint local = peer_->widget->mapFromGlobal(QPoint(screen.X, screen.Y));
  return {local.x(), local.y()};
}

void TControl::SetMouseTracking(bool on) {
  for (QWidget* w : {peer_->widget.data(), peer_->client.data(), peer_->focus.data()}) {
    if (w == nullptr) continue;
    w->setMouseTracking(on);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) area->viewport()->setMouseTracking(on);
  }
}

TCursor TControl::Cursor() const {
  const QWidget* w = peer_->widget.data();
  const bool hand = w && w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor;
  return hand ? crHandPoint : crDefault;
}

void TControl::SetCursor(TCursor cursor) {
  QWidget* w = peer_->widget.data();
  if (!w) return;
  if (cursor == crHandPoint) w->setCursor(Qt::PointingHandCursor);
  else w->unsetCursor();
}

void TControl::BringToFront() {
  if (!peer_->widget) return;
  peer_->widget->raise();
  // Above the other drawn controls, still beneath the windowed ones.
  if (!dynamic_cast<TWinControl*>(this) && parent_)
    for (TControl* sibling : parent_->Controls())
      if (auto* win = dynamic_cast<TWinControl*>(sibling); win && PeerOf(*win).widget) PeerOf(*win).widget->raise();
}

void TControl::Click() {
  Dispatch([&] {
    if (OnClick) OnClick(this);
  });
}

void TControl::SetEntryClicks(std::initializer_list<TMouseButton> buttons) {
  entryClicks_ = 0;
  for (TMouseButton b : buttons) entryClicks_ |= 1u << b;
  if (!IsEntryClick(mbLeft)) return;
  detail::Peer& p = *peer_;
  for (QWidget* w : {p.widget.data(), p.focus.data()})
    if (w) w->setFocusPolicy(Qt::NoFocus);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  Dispatch([&] {
    if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
  });
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  Dispatch([&] {
    if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
  });
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
  Dispatch([&] {
    if (OnMouseMove) OnMouseMove(this, shift, x, y);
  });
}

void TControl::DblClick() {
  Dispatch([&] {
    if (OnDblClick) OnDblClick(this);
  });
}

void TControl::Resized() {
  Dispatch([&] {
    if (OnResize) OnResize(this);
  });
}

TWinControl::TWinControl(TWinControl* parent) : TControl(parent) {}

TWinControl::~TWinControl() {
  for (TControl* child : children_) child->parent_ = nullptr;
}

void TWinControl::SetFocus() {
  detail::Peer& p = PeerOf(*this);
  if (p.focus) p.focus->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const {
  detail::Peer& p = PeerOf(*this);
  return p.focus && p.focus->hasFocus();
}

void TWinControl::Realign() {
  detail::Peer& p = PeerOf(*this);
  if (!p.client) return;
  QRect r = p.client->rect();
  auto place = [](TControl* c, QRect g) {
    if (QWidget* w = PeerOf(*c).widget) w->setGeometry(g);
  };
  for (TAlign pass : {alTop, alBottom, alLeft, alRight, alClient}) {
    for (TControl* c : children_) {
      if (c->Align() != pass || !c->Visible()) continue;
      switch (pass) {
        case alTop: place(c, QRect(r.left(), r.top(), r.width(), c->Height())); r.setTop(r.top() + c->Height()); break;
        case alBottom:
          place(c, QRect(r.left(), r.bottom() + 1 - c->Height(), r.width(), c->Height()));
          r.setBottom(r.bottom() - c->Height());
          break;
        case alLeft: place(c, QRect(r.left(), r.top(), c->Width(), r.height())); r.setLeft(r.left() + c->Width()); break;
        case alRight:
          place(c, QRect(r.right() + 1 - c->Width(), r.top(), c->Width(), r.height()));
          r.setRight(r.right() - c->Width());
          break;
        default: place(c, r); break;
      }
    }
  }
}

void TWinControl::KeyDown(int& key, TShiftState shift) {
  bool ran = false;
  Dispatch([&] {
    if (OnKeyDown) OnKeyDown(this, key, shift);
    ran = true;
  });
  // A handler that failed with an error (told by the dispatch) has refused
  // the key: it goes no further, so Enter neither closes a grid's cell on
  // the text refused nor presses the window's default button.
  if (!ran) key = 0;
}

void TWinControl::KeyUp(int& key, TShiftState shift) {
  Dispatch([&] {
    if (OnKeyUp) OnKeyUp(this, key, shift);
  });
}

void TWinControl::KeyPress(char& key) {
  Dispatch([&] {
    if (OnKeyPress) OnKeyPress(this, key);
  });
}

void TWinControl::DoEnter() {
  Dispatch([&] {
    if (OnEnter) OnEnter(this);
  });
}

bool TWinControl::CheckLeave() {
  if (!OnLeaveCheck || !HoldsUncheckedInput()) return true;
  bool accept = true;
  bool ran = false;
  Dispatch([&] {
    OnLeaveCheck(this, accept);
    ran = true;
  });
  // A check that failed with an error (told by the dispatch) stored nothing.
  if (!ran) accept = false;
  if (accept) MarkInputChecked();
  else MarkInputRefused();
  return accept;
}

bool TWinControl::GiveUpInput() {
  justRefused_ = false;
  if (!HoldsUncheckedInput()) return false;
  ShowStoredInput();
  InputChecked();
  // As a value shown again after a refusal: what is typed next replaces it.
  detail::Peer& p = PeerOf(*this);
  if (p.focus && p.focus->hasFocus()) detail::SelectTextOnEntry(p.focus, Qt::OtherFocusReason);
  return true;
}

TEscapeJob TWinControl::EscapeJob() const {
  for (const TWinControl* c = this; c; c = c->Parent())
    if (c->escapeJob_ != TEscapeJob::None) return c->escapeJob_;
  return TEscapeJob::None;
}

void TWinControl::ShowStoredInput() {
  Dispatch([&] {
    if (OnShowStored) OnShowStored(this);
  });
}

void TWinControl::DoExit() {
  Dispatch([&] {
    if (OnExit) OnExit(this);
  });
}

}  // namespace vorn::platform::ui
