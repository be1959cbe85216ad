#include "platform/ui/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <map>

#include "platform/ui/application.h"
#include "platform/ui/buttons.h"
#include "platform/ui/edits.h"
#include "platform/ui/string_grid.h"
#include "platform/ui/menus.h"
#include "platform/ui/peer.h"

namespace vorn::platform::ui {

namespace {

constexpr QEvent::Type kPostedMessage = static_cast<QEvent::Type>(QEvent::User + 1);

class PostedMessage : public QEvent {
 public:
  PostedMessage(int m, int w, int l) : QEvent(kPostedMessage), msg(m), wParam(w), lParam(l) {}
  int msg, wParam, lParam;
};

// What a window kept normal is never left in.
constexpr Qt::WindowStates kNotNormal = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

class FormWidget : public QWidget {
 public:
  explicit FormWidget(TForm* form) : form_(form) {}
  TForm* form_;
  // Shown, and not yet on the screen.
  bool showing = false;

  // The window manager frames the window when it maps it; the window is
  // exposed after that.
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (showing && e->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
      showing = false;
      if (form_) form_->HandleExposed();
    }
    return false;
  }

 protected:
  void closeEvent(QCloseEvent* e) override {
    e->ignore();
    if (form_) form_->HandleCloseRequest();
  }
  void showEvent(QShowEvent* e) override {
    QWidget::showEvent(e);
    if (form_ && !e->spontaneous()) form_->HandleShown();
  }
  // Enter and Esc that a control without key handling of its own (a radio
  // button, a check box) passed on to its window.
  void keyPressEvent(QKeyEvent* e) override {
    const bool plain = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const int key = e->key() == Qt::Key_Escape                             ? VK_ESCAPE
                    : e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter ? VK_RETURN
                                                                              : 0;
    if (form_ && plain && key != 0) {
      auto* focused = dynamic_cast<TWinControl*>(detail::ControlOf(QApplication::focusWidget()));
      if (form_->HandleDialogKey(key, focused)) return;
    }
    QWidget::keyPressEvent(e);
  }
  void changeEvent(QEvent* e) override {
    QWidget::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange || !form_ || !form_->KeptNormal()) return;
    if (!isVisible() || !(windowState() & kNotNormal)) return;
    // After the window system has finished with the change: the window is
    // mapped again, on top and active, as the wait it stands for needs.
    QTimer::singleShot(0, this, [this] {
      if (!form_ || !isVisible() || !(windowState() & kNotNormal)) return;
      setWindowState(windowState() & ~kNotNormal);
      show();
      raise();
      activateWindow();
    });
  }
  void hideEvent(QHideEvent* e) override {
    QWidget::hideEvent(e);
    if (form_ && !e->spontaneous()) form_->HandleHidden();
  }
  bool event(QEvent* e) override {
    if (form_) {
      if (e->type() == kPostedMessage) {
        auto* m = static_cast<PostedMessage*>(e);
        form_->HandleMessage(m->msg, m->wParam, m->lParam);
        return true;
      }
      if (e->type() == QEvent::WindowActivate) form_->HandleActivation(true);
      if (e->type() == QEvent::WindowDeactivate) form_->HandleActivation(false);
    }
    return QWidget::event(e);
  }
};

TForm::TModalHook& ModalHook() {
  static TForm::TModalHook hook;
  return hook;
}

}  // namespace

TForm::TForm(const std::string& name, TForm* owner) : TWinControl(nullptr), owner_(owner) {
  qt::EnsureApplication();
  detail::InstallLeaveGuard();
  Name = name;
  SetVisible(false);
  auto* w = new FormWidget(this);
  w->setObjectName(qt::ToQString(name));
  auto* layout = new QVBoxLayout(w);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* client = new QWidget(w);
  layout->addWidget(client, 1);
  detail::Attach(*this, w, client);
  w->setVisible(false);
  ColorChanged();
  w->resize(300, 200);
}

TForm::~TForm() {
  detail::Peer& p = detail::PeerOf(*this);
  if (auto* w = static_cast<FormWidget*>(p.widget.data())) w->form_ = nullptr;
  if (loop_) static_cast<QEventLoop*>(loop_)->quit();
}

std::string TForm::Caption() const { return caption_; }

void TForm::SetCaption(const std::string& caption) {
  caption_ = caption;
  detail::PeerOf(*this).widget->setWindowTitle(qt::ToQString(caption));
}

namespace {

// The part of the screen that windows may take (without panels and task
// bars); the primary screen's when no screen is given.
QRect AvailableArea(QScreen* screen) {
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The frame the window manager last reported around a window of the kind.
QMargins& ReportedFrame(Qt::WindowType kind) {
  static std::map<Qt::WindowType, QMargins> frames;
  return frames[kind];
}

// What the window manager adds around the window (title bar, borders), as it
// reports it once it has framed the window. Before that, the frame it gave a
// window of the same kind, else a usual title bar and border, except on
// displays that draw none.
QMargins FrameMargins(QWidget* w) {
  if (w->windowFlags() & Qt::FramelessWindowHint) return QMargins();
  w->createWinId();
  QMargins m = w->windowHandle() ? w->windowHandle()->frameMargins() : QMargins();
  QMargins& known = ReportedFrame(w->windowType());
  if (!m.isNull()) return known = m;
  if (!known.isNull()) return known;
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) return m;
  return QMargins(4, 30, 4, 4);
}

}  // namespace

void TForm::ApplyWindowFlags() {
  QWidget* w = detail::PeerOf(*this).widget;
  Qt::WindowFlags flags = Qt::Window;
  if (borderStyle_ == bsDialog) flags = Qt::Dialog;
  if (borderStyle_ == bsToolWindow) flags = Qt::Tool;
  if (borderStyle_ == bsNone) flags |= Qt::FramelessWindowHint;
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (borderIcons_ & biSystemMenu) {
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (borderIcons_ & biMinimize && !keptNormal_) flags |= Qt::WindowMinimizeButtonHint;
    if (borderIcons_ & biMaximize && borderStyle_ == bsSizeable && !keptNormal_)
      flags |= Qt::WindowMaximizeButtonHint;
  }
  bool visible = w->isVisible();
  w->setWindowFlags(flags);
  if (visible) w->show();
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
  borderStyle_ = style;
  ApplyWindowFlags();
}

void TForm::SetBorderIcons(unsigned icons) {
  borderIcons_ = icons;
  ApplyWindowFlags();
}

void TForm::SetWindowState(TWindowState state) {
  windowState_ = state;
  QWidget* w = detail::PeerOf(*this).widget;
  if (state == wsMaximized && w->isVisible() && !w->isMaximized()) {
    // A window manager maximises the window a while later; the window takes
    // the screen's free area at once, so that what the caller lays out next
    // reads the new size.
    w->setGeometry(AvailableArea(w->screen()).marginsRemoved(FrameMargins(w)));
  }
  if (state == wsMaximized) w->setWindowState(Qt::WindowMaximized);
  else if (state == wsMinimized) w->setWindowState(Qt::WindowMinimized);
  else w->setWindowState(Qt::WindowNoState);
}

void TForm::SetKeptNormal(bool kept) {
  keptNormal_ = kept;
  ApplyWindowFlags();
}

void TForm::SetClientSize(int width, int height) {
  detail::Peer& p = detail::PeerOf(*this);
  // Before the first show the layout has not placed the client yet, so its
  // size says nothing; the only thing above the client is the menu bar.
  int extraH = 0;
  if (auto* layout = static_cast<QVBoxLayout*>(p.widget->layout()); layout && layout->menuBar())
    extraH = layout->menuBar()->sizeHint().height();
  p.widget->resize(width, height + extraH);
  // Place the client now, so its size reads right before the first show.
  if (QLayout* layout = p.widget->layout()) {
    layout->invalidate();
    layout->activate();
  }
}

namespace {

// The first button of the form, depth first, that has the mark and is on the
// screen (not on a hidden page or panel) and enabled.
TButton* MarkedButton(TWinControl& parent, bool (TButton::*marked)() const) {
  for (TControl* c : parent.Controls()) {
    auto* win = dynamic_cast<TWinControl*>(c);
    if (!win) continue;
    if (auto* b = dynamic_cast<TButton*>(win)) {
      QWidget* w = detail::PeerOf(*b).widget;
      if ((b->*marked)() && w && w->isVisible() && w->isEnabled()) return b;
      continue;
    }
    if (TButton* b = MarkedButton(*win, marked)) return b;
  }
  return nullptr;
}

}  // namespace

bool TForm::HandleDialogKey(int key, TWinControl* focused) {
  if (key == VK_RETURN) {
    if (auto* b = dynamic_cast<TButton*>(focused)) {
      b->Click();
      return true;
    }
    // Text boxes of several lines and editable grids take Enter themselves.
    auto* grid = dynamic_cast<TStringGrid*>(focused);
    if (dynamic_cast<TMemo*>(focused) || dynamic_cast<TRichEdit*>(focused) || (grid && grid->Options() & goEditing))
      return false;
  } else if (key != VK_ESCAPE) {
    return false;
  }
  TButton* b = MarkedButton(*this, key == VK_RETURN ? &TButton::Default : &TButton::Cancel);
  if (!b) return false;
  // Esc cancels: what was typed in the field is given up, not checked.
  if (key == VK_ESCAPE && focused) focused->GiveUpInput();
  b->Click();
  return true;
}

void TForm::SetActiveControl(TWinControl* control) {
  if (control) control->SetFocus();
}

TRect ScreenWorkArea() {
  const QRect area = AvailableArea(nullptr);
  return gfx::Rect(area.left(), area.top(), area.left() + area.width(), area.top() + area.height());
}

void TForm::PlaceOnScreen() {
  QWidget* w = detail::PeerOf(*this).widget;
  TForm* anchor = Position == poOwnerFormCenter ? (owner_ ? owner_ : Application().MainForm)
                  : Position == poMainFormCenter ? Application().MainForm
                                                 : nullptr;
  QWidget* a = anchor && anchor != this ? detail::PeerOf(*anchor).widget.data() : nullptr;
  if (a && !a->isVisible()) a = nullptr;
  // A dialog opens on its owner's screen.
  if (a && a->screen() && w->screen() != a->screen()) w->setScreen(a->screen());
  const QRect area = AvailableArea(w->screen());
  const QMargins frame = FrameMargins(w);
  // A dialog keeps its size; it changes here only to fit the screen.
  if (borderStyle_ != bsSizeable) {
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
  const QSize room = area.size().shrunkBy(frame);
  if (w->width() > room.width() || w->height() > room.height()) {
    // Larger than the screen: the window takes the screen's size and its
    // content keeps the designed size, scrolled; a scroll bar one way takes
    // its breadth the other way where the screen has it, so that it needs
    // no second bar.
    MakeScrollable();
    const int bar = w->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w);
    QSize size = w->size();
    if (size.height() > room.height()) size.rwidth() += bar;
    if (w->height() <= room.height() && size.width() > room.width()) size.rheight() += bar;
    w->resize(std::min(size.width(), room.width()), std::min(size.height(), room.height()));
  }
  // A window's position is that of its frame.
  QRect outer(detail::FrameGeometry(w).topLeft(), w->size().grownBy(frame));
  if (Position != poDesigned) outer.moveCenter(a ? detail::FrameGeometry(a).center() : area.center());
  // The title bar and the left and top edges on the screen; the rest too
  // where it fits.
  outer.moveRight(std::min(outer.right(), area.right()));
  outer.moveBottom(std::min(outer.bottom(), area.bottom()));
  outer.moveLeft(std::max(outer.left(), area.left()));
  outer.moveTop(std::max(outer.top(), area.top()));
  // The client's own place: before the window manager has framed the
  // window, the toolkit may take a frame position for the client's.
  w->setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), w->size()));
  if (borderStyle_ != bsSizeable) w->setFixedSize(w->size());
}

void TForm::HandleExposed() {
  // Placed with a guessed frame, or moved by a show handler before the frame
  // was known: placed again with the frame the window manager drew.
  QWidget* w = detail::PeerOf(*this).widget;
  if (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
  if (!AvailableArea(w->screen()).contains(detail::FrameGeometry(w))) PlaceOnScreen();
}

void TForm::MakeScrollable() {
  detail::Peer& p = detail::PeerOf(*this);
  QWidget* w = p.widget;
  QWidget* client = p.client;
  if (!client || qobject_cast<QScrollArea*>(client->parentWidget() ? client->parentWidget()->parentWidget() : nullptr))
    return;
  auto* layout = static_cast<QVBoxLayout*>(w->layout());
  layout->activate();
  const QSize designed = client->size();
  auto* scroll = new QScrollArea(w);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setFocusPolicy(Qt::NoFocus);
  scroll->setWidgetResizable(true);
  layout->replaceWidget(client, scroll);
  // The content never gets smaller than designed: its controls keep their
  // places and the scroll bars bring them into view.
  client->setMinimumSize(designed);
  scroll->setWidget(client);
  client->show();
  layout->activate();
}

void TForm::Show() {
  QWidget* w = detail::PeerOf(*this).widget;
  if (keptNormal_) {
    // Hidden while minimised (or maximised), the window would come back so.
    windowState_ = wsNormal;
    if (w->windowState() & kNotNormal) w->setWindowState(w->windowState() & ~kNotNormal);
  }
  if (windowState_ != wsMaximized) PlaceOnScreen();
  else if (borderStyle_ != bsSizeable) w->setFixedSize(w->size());
  w->createWinId();
  w->windowHandle()->installEventFilter(w);
  static_cast<FormWidget*>(w)->showing = !w->isVisible();
  SetVisible(true);
  if (windowState_ == wsMaximized) w->showMaximized();
  w->raise();
  w->activateWindow();
}

void TForm::Hide() { SetVisible(false); }

void TForm::BeginModalShow() {
  detail::PeerOf(*this).widget->setWindowModality(Qt::ApplicationModal);
  Show();
}

void TForm::EndModalShow() {
  Hide();
  detail::PeerOf(*this).widget->setWindowModality(Qt::NonModal);
}

bool TForm::Active() const {
  QWidget* w = detail::PeerOf(*this).widget;
  return w && w->isActiveWindow();
}

void TForm::HandleShown() {
  Dispatch([&] {
    if (OnShow) OnShow(this);
  });
}

void TForm::HandleHidden() {
  Dispatch([&] {
    if (OnHide) OnHide(this);
  });
}

void TForm::HandleActivation(bool active) {
  Dispatch([&] {
    if (active && OnActivate) OnActivate(this);
    if (!active && OnDeactivate) OnDeactivate(this);
  });
}

void TForm::HandleMessage(int msg, int wParam, int lParam) {
  Dispatch([&] {
    if (OnMessage) OnMessage(msg, wParam, lParam);
  });
}

void TForm::PostMessage(int msg, int wParam, int lParam) {
  QCoreApplication::postEvent(detail::PeerOf(*this).widget, new PostedMessage(msg, wParam, lParam));
}

bool TForm::CheckActiveLeave() { return !activeControl_ || activeControl_->CheckLeave(); }

bool TForm::CloseQueryAllows() {
  // The field being typed into is left with the window: a refused value
  // keeps the window open, the focus in the field.
  if (!CheckActiveLeave()) return false;
  bool canClose = true;
  Dispatch([&] {
    if (OnCloseQuery) OnCloseQuery(this, canClose);
  });
  return canClose;
}

TCloseAction TForm::AskCloseAction(TCloseAction action) {
  Dispatch([&] {
    if (OnClose) OnClose(this, action);
  });
  return action;
}

void TForm::SetModalResult(TModalResult result) {
  modalResult_ = result;
  if (result != mrNone && loop_) static_cast<QEventLoop*>(loop_)->quit();
}

void TForm::HandleCloseRequest() { Close(); }

void TForm::Close() {
  if (modal_) {
    if (modalResult_ == mrNone && !CheckActiveLeave()) return;
    if (modalResult_ == mrNone) modalResult_ = mrCancel;
    if (loop_) static_cast<QEventLoop*>(loop_)->quit();
    return;
  }
  if (closing_) return;
  closing_ = true;
  bool allowed = CloseQueryAllows();
  TCloseAction action = allowed ? AskCloseAction(caHide) : caNone;
  closing_ = false;
  if (action == caNone) return;
  Hide();
  if (action == caFree) Release();
  if (Application().MainForm == this) Application().Terminate();
}

void TForm::Release() {
  TForm* self = this;
  detail::Peer& p = detail::PeerOf(*this);
  if (auto* w = static_cast<FormWidget*>(p.widget.data())) w->form_ = nullptr;
  QTimer::singleShot(0, [self] { delete self; });
}

void TForm::SetModalHook(TModalHook hook) { ModalHook() = std::move(hook); }

void TForm::RunModalLoop() {
  TNestedLoop nested;
  QEventLoop loop;
  void* outer = loop_;
  loop_ = &loop;
  while (true) {
    if (modalResult_ == mrNone) loop.exec();
    if (modalResult_ == mrNone) continue;
    if (CloseQueryAllows()) break;
    modalResult_ = mrNone;
  }
  loop_ = outer;
}

TModalResult TForm::ShowModal() {
  modalResult_ = mrNone;
  modal_ = true;
  BeginModalShow();
  if (ModalHook()) {
    TNestedLoop nested;  // the script stands in for the modal loop
    TModalResult r = ModalHook()(*this);
    if (modalResult_ == mrNone) modalResult_ = r;
  } else {
    RunModalLoop();
  }
  TCloseAction action = AskCloseAction(caHide);
  (void)action;
  modal_ = false;
  EndModalShow();
  return modalResult_;
}

void TForm::SetMenu(TMainMenu* menu) {
  menu_ = menu;
  QWidget* w = detail::PeerOf(*this).widget;
  auto* layout = static_cast<QVBoxLayout*>(w->layout());
  layout->setMenuBar(menu ? static_cast<QMenuBar*>(menu->NativeBar()) : nullptr);
}

}  // namespace vorn::platform::ui

namespace vorn::platform::ui {

namespace {
TMenuItem* FindShortCut(TMenuItem& item, int shortCut) {
  for (int i = 0; i < item.Count(); ++i) {
    TMenuItem* child = item.Items(i);
    if (!child->Enabled() || !child->Visible()) continue;
    if (child->ShortCut() == shortCut && child->Count() == 0) return child;
    if (TMenuItem* found = FindShortCut(*child, shortCut)) return found;
  }
  return nullptr;
}
}  // namespace

bool TForm::IsShortCut(int shortCut) {
  if (!menu_ || shortCut == 0) return false;
  TMenuItem* item = FindShortCut(menu_->Items, shortCut);
  if (!item) return false;
  item->Click();
  return true;
}

}  // namespace vorn::platform::ui
