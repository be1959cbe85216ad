#include "platform/ui/testing/ui_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QClipboard>
#include <QFileSystemModel>
#include <QWheelEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>
#include <QToolTip>
#include <QTreeView>
#include <QWindow>
#include <QtTest/QTest>
#include <QtTest/qtestspontaneevent.h>

#include "platform/fs/files.h"
#include "platform/shell/shell.h"
#include "platform/text/cp932.h"
#include "platform/ui/containers.h"
#include "platform/ui/peer.h"

namespace vorn::platform::ui::testing {

using detail::PeerOf;
namespace text = vorn::platform::text;

namespace {
std::string DescribeWidget(QWidget* widget);

// A window is on the screen before the test acts on it, as a person meets
// it. A window manager maps a new window and exposes it a moment after it is
// shown (and may move it then); until then the window paints nothing, so a
// view that lays itself out as it paints (the framing plan after a side
// panel opened) still has its former layout. The wait ends when the window
// is exposed or gone; its bound only keeps a broken test from hanging.
void WaitUntilShown(QWidget* window) {
  if (!window || !window->isVisible() || !window->windowHandle() || window->windowHandle()->isExposed()) return;
  QWindow* handle = window->windowHandle();
  QApplication::processEvents(QEventLoop::AllEvents);  // offscreen: the exposure is queued already
  (void)QTest::qWaitFor([&] { return !window->isVisible() || handle->isExposed(); }, 20000);
}
}  // namespace

UiDriver::UiDriver() {
  qt::EnsureApplication();
  QApplication::setQuitOnLastWindowClosed(false);
  SetMessageBoxHook([this](const TMessageBoxRequest& r) {
    TRecordedBox box{r.Text, r.Caption, r.Type, r.Buttons, r.DefaultButton, mrNone};
    if (answers_.empty() || answerUnexpected_) {
      if (!answerUnexpected_) ADD_FAILURE() << "unexpected message box: " << text::ToUtf8(r.Text);
      box.Answer = (r.Buttons & mbCancel) ? mrCancel : (r.Buttons & mbNo) ? mrNo : mrOk;
    } else {
      Expected e = answers_.front();
      answers_.pop_front();
      if (!e.textPart.empty() && r.Text.find(e.textPart) == std::string::npos)
        ADD_FAILURE() << "message box \"" << text::ToUtf8(r.Text) << "\" lacks \"" << text::ToUtf8(e.textPart) << "\"";
      box.Answer = e.answer;
    }
    boxes_.push_back(box);
    return box.Answer;
  });
  TForm::SetModalHook([this](TForm& form) -> TModalResult {
    auto it = std::find_if(modals_.begin(), modals_.end(), [&](const auto& m) { return m.first == form.Name; });
    if (it == modals_.end()) {
      ADD_FAILURE() << "unexpected modal form: " << form.Name;
      return mrCancel;
    }
    auto script = it->second;
    modals_.erase(it);
    WaitUntilShown(PeerOf(form).widget);
    script(form);
    ProcessEvents();
    if (form.ModalResult() == mrNone) {
      ADD_FAILURE() << "modal form left open by its script: " << form.Name;
      return mrCancel;
    }
    if (!form.CloseQuery()) ADD_FAILURE() << "modal form refused to close: " << form.Name;
    return form.ModalResult();
  });
  SetDialogHook([this](const std::string& kind, TObject& dialog) {
    auto it = std::find_if(dialogs_.begin(), dialogs_.end(), [&](const auto& d) { return d.kind == kind; });
    if (it == dialogs_.end()) {
      // A script for the print dialog's form: the dialog shows and the script works it.
      if (kind == "TPrintDialog" &&
          std::any_of(modals_.begin(), modals_.end(), [](const auto& m) { return m.first == "PrintDialog"; }))
        return std::optional<bool>();
      ADD_FAILURE() << "unexpected dialog: " << kind;
      return std::optional<bool>(false);
    }
    DialogAnswer a = *it;
    dialogs_.erase(it);
    if (!a.ok) return std::optional<bool>(false);
    if (auto* color = dynamic_cast<TColorDialog*>(&dialog)) color->Color = a.color;
    if (kind == "TPrintDialog") {
      if (a.printer == gfx::kPdfPrinterName) gfx::Printer().UsePdf();
      else gfx::Printer().UseSystemPrinter(a.printer);
      const TPrintOrientationOffer offer = static_cast<TPrintDialog&>(dialog).Orientation;
      if (a.orientation && offer == TPrintOrientationOffer::EachReportItsOwn)
        ADD_FAILURE() << "the print dialog offers no orientation: each report prints in its own";
      else if (a.orientation && offer == TPrintOrientationOffer::LandscapeOnly && *a.orientation != gfx::poLandscape)
        ADD_FAILURE() << "the print dialog offers landscape alone";
      else if (a.orientation)
        gfx::Printer().SetOrientation(*a.orientation);
    }
    return std::optional<bool>(true);
  });
  platform::shell::SetBeepHandler([this] { ++beeps_; });
}

UiDriver::~UiDriver() {
  ProcessEvents();
  SetMessageBoxHook(nullptr);
  TForm::SetModalHook(nullptr);
  SetDialogHook(nullptr);
  platform::shell::SetBeepHandler(nullptr);
  for (const Expected& e : answers_)
    ADD_FAILURE() << "expected message box never shown: \"" << text::ToUtf8(e.textPart) << "\"";
  for (const auto& m : modals_) ADD_FAILURE() << "expected modal form never shown: " << m.first;
  for (const auto& d : dialogs_) ADD_FAILURE() << "expected dialog never shown: " << d.kind;
}

void UiDriver::Answer(TModalResult answer, const std::string& textPart) { answers_.push_back({answer, textPart}); }

void UiDriver::OnModal(const std::string& formName, std::function<void(TForm&)> script) {
  modals_.emplace_back(formName, std::move(script));
}

void UiDriver::AnswerColorDialog(bool ok, TColor color) {
  dialogs_.push_back({"TColorDialog", ok, color, std::string(), std::nullopt});
}

void UiDriver::AnswerPrintDialog(bool ok, const std::string& printer,
                                 std::optional<gfx::TPrinterOrientation> orientation) {
  dialogs_.push_back({"TPrintDialog", ok, gfx::clBlack, printer, orientation});
}

bool UiDriver::Reachable(TControl& control, const char* action) {
  for (TControl* c = &control; c; c = c->Parent()) {
    if (!c->Visible() || !c->Enabled()) {
      ADD_FAILURE() << action << " on " << Describe(control) << ": " << (c->Visible() ? "disabled" : "hidden")
                    << (c == &control ? "" : " (a parent: " + Describe(*c) + ")");
      return false;
    }
  }
  return true;
}

namespace {

Qt::KeyboardModifiers ModifiersOf(TShiftState shift) {
  Qt::KeyboardModifiers m;
  if (shift & ssShift) m |= Qt::ShiftModifier;
  if (shift & ssCtrl) m |= Qt::ControlModifier;
  if (shift & ssAlt) m |= Qt::AltModifier;
  return m;
}

Qt::MouseButton QtButtonOf(TMouseButton button) {
  return button == mbRight ? Qt::RightButton : button == mbMiddle ? Qt::MiddleButton : Qt::LeftButton;
}

// Where a control takes its mouse events (a grid: its cell area).
QWidget* MouseTarget(TControl& control) {
  detail::Peer& p = PeerOf(control);
  return p.ownMouse ? p.client.data() : p.widget.data();
}

// The part of `r` (in w's coordinates) that shows through w and its parents,
// in w's coordinates.
QRect VisiblePart(QWidget* w, QRect r) {
  QWidget* win = w->window();
  QRect inWindow(w->mapTo(win, r.topLeft()), r.size());
  for (QWidget* a = w; a; a = a->isWindow() ? nullptr : a->parentWidget())
    inWindow &= QRect(a->mapTo(win, QPoint(0, 0)), a->size());
  if (inWindow.isEmpty()) return QRect();
  return QRect(w->mapFrom(win, inWindow.topLeft()), inWindow.size());
}

// True when the widget lies whole inside the scrolled content of a scroll
// area, so that scrolling brings it into view; false when a parent between
// it and that content cuts it away, or there is no such area.
bool ScrolledOutOfView(QWidget* w) {
  QRect r = w->rect();
  for (QWidget* a = w; a && !a->isWindow(); a = a->parentWidget()) {
    r &= a->rect();
    if (r.isEmpty()) return false;
    QWidget* viewport = a->parentWidget();
    auto* area = viewport ? qobject_cast<QAbstractScrollArea*>(viewport->parentWidget()) : nullptr;
    if (area && area->viewport() == viewport) return true;
    r.translate(a->pos());
  }
  return false;
}

// The widget that Qt's hit testing gives a mouse event at `at` of the window.
QWidget* WidgetAt(QWidget* window, QPoint at) {
  QWidget* hit = window->childAt(at);
  return hit ? hit : window;
}

bool BlockedByModal(QWidget* window, std::string& modalName) {
  QWindow* modal = QGuiApplication::modalWindow();
  if (!modal || !window->windowHandle()) return false;
  for (QWindow* w = window->windowHandle(); w; w = w->transientParent())
    if (w == modal) return false;
  modalName = modal->objectName().toStdString();
  if (modalName.empty()) modalName = modal->title().toStdString();
  if (QWidget* mw = QWidget::find(modal->winId()))
    if (TControl* c = detail::ControlOf(mw)) modalName = Describe(*c);
  return true;
}

bool HoldsFocus(TControl& control, QWidget* window) {
  QWidget* f = window->focusWidget();
  return f && detail::ControlOf(f) == &control;
}

void SendKey(QWidget* window, int qtKey, const QString& text, Qt::KeyboardModifiers m) {
  QTest::sendKeyEvent(QTest::Click, window->windowHandle(), static_cast<Qt::Key>(qtKey), text, m);
}

}  // namespace

std::string Describe(TControl& control) {
  std::string s = control.Name.empty() ? std::string("an unnamed control") : control.Name;
  std::string caption = control.Caption();
  if (caption.empty())
    if (auto* l = qobject_cast<QLabel*>(PeerOf(control).widget.data())) caption = qt::FromQString(l->text());
  if (!caption.empty()) s += " \"" + text::ToUtf8(caption) + "\"";
  if (QWidget* w = PeerOf(control).widget) s += std::string(" (") + w->metaObject()->className() + ")";
  return s;
}

namespace {
std::string DescribeWidget(QWidget* widget) {
  if (!widget) return "nothing";
  if (TControl* c = detail::ControlOf(widget)) {
    std::string s = Describe(*c);
    if (widget != PeerOf(*c).widget) s += std::string(", its ") + widget->metaObject()->className();
    return s;
  }
  return std::string("a ") + widget->metaObject()->className() + " \"" + widget->objectName().toStdString() + "\"";
}
}  // namespace

namespace {

// A window larger than the screen scrolls its content, and a scroll box
// its own: a person scrolls the point of the widget into view (the inner
// box first, then the window) before pressing there. `boxesToo` false: the
// window only (a press at a point of a scroll box is where the test put it).
void ScrollWindowTo(QWidget* target, QPoint local, bool boxesToo = true) {
  if (!target) return;
  for (QWidget* a = target; a && !a->isWindow(); a = a->parentWidget()) {
    QWidget* viewport = a->parentWidget();
    auto* area = viewport ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr;
    if (!area || area->viewport() != viewport || area->widget() != a) continue;
    if (!boxesToo && area->parentWidget() != target->window()) continue;
    const QPoint p = target->mapTo(a, local);
    area->ensureVisible(p.x(), p.y(), 8, 8);
    QApplication::processEvents();
  }
}

}  // namespace

// A click on a window that is not active makes it active first, as the
// window manager does. The activation comes before the point is aimed at:
// what it brings (a window manager maximizing the window, say) moves the
// controls, and a click aimed before would land where the control was.
void UiDriver::ActivateWindowOf(QWidget* target) {
  if (!target || !target->isVisible()) return;
  QWidget* window = target->window();
  std::string modal;
  if (window->isActiveWindow() || BlockedByModal(window, modal)) return;
  if (auto* form = dynamic_cast<TForm*>(detail::ControlOf(window))) Activate(*form);
}

bool UiDriver::Aim(TControl& control, QWidget* target, QPoint local, const char* action, bool hitTest,
                   QWidget*& window, QPoint& at) {
  if (!Reachable(control, action)) return false;
  ActivateWindowOf(target);
  ScrollWindowTo(target, local, false);
  if (!target || !target->isVisible()) {
    ADD_FAILURE() << action << " on " << Describe(control) << ": it is not shown (its window is closed, or a "
                  << "page or panel it lies on is not shown)";
    return false;
  }
  window = target->window();
  std::string modal;
  if (BlockedByModal(window, modal)) {
    ADD_FAILURE() << action << " on " << Describe(control) << ": its window is blocked by the modal window " << modal;
    return false;
  }
  at = target->mapTo(window, local);
  if (hitTest) {
    QRect visible = VisiblePart(target, target->rect());
    if (!visible.contains(local)) {
      ADD_FAILURE() << action << " on " << Describe(control) << " at (" << local.x() << ", " << local.y()
                    << "): the point is not in its visible part (" << visible.x() << ", " << visible.y() << ", "
                    << visible.width() << " x " << visible.height() << ")";
      return false;
    }
    QWidget* hit = WidgetAt(window, at);
    if (detail::ControlOf(hit) != &control) {
      ADD_FAILURE() << action << " on " << Describe(control) << " at (" << local.x() << ", " << local.y()
                    << "): covered by " << DescribeWidget(hit);
      return false;
    }
  }
  return true;
}

bool UiDriver::AimAtCentre(TControl& control, QWidget* target, const char* action, QWidget*& window, QPoint& at) {
  if (!Reachable(control, action)) return false;
  ActivateWindowOf(target);
  if (target) ScrollWindowTo(target, target->rect().center());
  QRect visible = target && target->isVisible() ? VisiblePart(target, target->rect()) : QRect();
  if (visible.isEmpty()) {
    ADD_FAILURE() << action << " on " << Describe(control) << ": no part of it is visible";
    return false;
  }
  return Aim(control, target, visible.center(), action, true, window, at);
}

void UiDriver::MouseDown(TControl& control, int x, int y, TMouseButton button, TShiftState shift) {
  QWidget* window;
  QPoint at;
  if (!Aim(control, MouseTarget(control), QPoint(x, y), "mouse down", true, window, at)) return;
  QTest::mousePress(window->windowHandle(), QtButtonOf(button), ModifiersOf(shift), at);
  ProcessEvents();
}

void UiDriver::MouseMove(TControl& control, int x, int y, TShiftState shift) {
  QWidget* window;
  QPoint at;
  // A move with a button held goes to the control that got the press,
  // wherever the mouse is; a move without one to the control under it.
  bool dragging = QTestPrivate::qtestMouseButtons != Qt::NoButton;
  if (!Aim(control, MouseTarget(control), QPoint(x, y), "mouse move", !dragging, window, at)) return;
  QTest::mouseMove(window->windowHandle(), at);
  (void)shift;
  ProcessEvents();
}

void UiDriver::MouseUp(TControl& control, int x, int y, TMouseButton button, TShiftState shift) {
  QWidget* window;
  QPoint at;
  if (!Aim(control, MouseTarget(control), QPoint(x, y), "mouse up", false, window, at)) return;
  QTest::mouseRelease(window->windowHandle(), QtButtonOf(button), ModifiersOf(shift), at);
  ProcessEvents();
}

void UiDriver::MouseClick(TControl& control, int x, int y, TMouseButton button, TShiftState shift) {
  QWidget* window;
  QPoint at;
  if (!Aim(control, MouseTarget(control), QPoint(x, y), "click", true, window, at)) return;
  QTest::mouseClick(window->windowHandle(), QtButtonOf(button), ModifiersOf(shift), at);
  ProcessEvents();
}

namespace {

// Takes a shown hint away at once (hideText lets it linger a moment).
void HideHint() {
  QToolTip::hideText();
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->inherits("QTipLabel")) top->hide();
}

}  // namespace

std::string UiDriver::RestingHint(TControl& control) {
  QWidget* window;
  QPoint at;
  if (!AimAtCentre(control, MouseTarget(control), "hint", window, at)) return {};
  HideHint();
  QWidget* hit = WidgetAt(window, at);
  QHelpEvent rest(QEvent::ToolTip, hit->mapFrom(window, at), window->mapToGlobal(at));
  QApplication::sendEvent(hit, &rest);
  ProcessEvents();
  const std::string shown = QToolTip::isVisible() ? qt::FromQString(QToolTip::text()) : std::string();
  HideHint();
  ProcessEvents();
  return shown;
}

namespace {

// A turn of the wheel as the window system delivers it: to the window,
// which hands it to the widget under the pointer (and the parents, while
// each leaves it unused) and gives the focus to a widget the wheel focuses.
void TurnWheel(QWidget* window, QPoint at, int notches, TShiftState shift) {
  QWheelEvent event(QPointF(at), QPointF(window->mapToGlobal(at)), QPoint(), QPoint(0, 120 * notches),
                    QTestPrivate::qtestMouseButtons, ModifiersOf(shift), Qt::NoScrollPhase, false);
  // Each turn its own time, as the window system stamps them.
  static ulong stamp = 0;
  event.setTimestamp(++stamp);
  QSpontaneKeyEvent::setSpontaneous(&event);
  QApplication::instance()->notify(window->windowHandle(), &event);
}

}  // namespace

void UiDriver::Wheel(TControl& control, int x, int y, int notches, TShiftState shift) {
  QWidget* window;
  QPoint at;
  if (!Aim(control, MouseTarget(control), QPoint(x, y), "wheel", true, window, at)) return;
  TurnWheel(window, at, notches, shift);
  ProcessEvents();
}

void UiDriver::Wheel(TControl& control, int notches, TShiftState shift) {
  QWidget* target = PeerOf(control).widget;
  if (auto* tabs = qobject_cast<QTabWidget*>(target)) target = tabs->tabBar();
  QWidget* window;
  QPoint at;
  if (!AimAtCentre(control, target, "wheel", window, at)) return;
  TurnWheel(window, at, notches, shift);
  ProcessEvents();
}

void UiDriver::ClickScrollBar(TScrollBox& box, bool vertical, bool page, bool forward) {
  auto* area = static_cast<QScrollArea*>(PeerOf(box).widget.data());
  QScrollBar* bar = vertical ? area->verticalScrollBar() : area->horizontalScrollBar();
  QStyleOptionSlider opt;
  opt.initFrom(bar);
  opt.subControls = QStyle::SC_All;
  opt.orientation = bar->orientation();
  if (opt.orientation == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
  opt.minimum = bar->minimum();
  opt.maximum = bar->maximum();
  opt.sliderPosition = bar->sliderPosition();
  opt.sliderValue = bar->value();
  opt.singleStep = bar->singleStep();
  opt.pageStep = bar->pageStep();
  const QStyle::SubControl part = page ? (forward ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarSubPage)
                                       : (forward ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine);
  const QRect r = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar);
  if (r.isEmpty()) {
    ADD_FAILURE() << "clicking a scroll bar of " << Describe(box) << ": the bar has no such part now";
    return;
  }
  QWidget* window;
  QPoint at;
  if (!Aim(box, bar, r.center(), "clicking a scroll bar", true, window, at)) return;
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
  ProcessEvents();
}

void UiDriver::ClickTab(TPageControl& pages, int index) {
  auto* tabs = static_cast<QTabWidget*>(PeerOf(pages).widget.data());
  QTabBar* bar = tabs->tabBar();
  if (index < 0 || index >= bar->count() || !bar->isTabVisible(index)) {
    ADD_FAILURE() << "clicking tab " << index << " of " << Describe(pages) << ": no such visible tab";
    return;
  }
  QWidget* window;
  QPoint at;
  if (!Aim(pages, bar, bar->tabRect(index).center(), "clicking a tab", true, window, at)) return;
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
  ProcessEvents();
}

void UiDriver::Click(TControl& control) {
  QWidget* window;
  QPoint at;
  if (!AimAtCentre(control, PeerOf(control).widget, "click", window, at)) return;
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
  ProcessEvents();
}

void UiDriver::DoubleClick(TControl& control) {
  QWidget* window;
  QPoint at;
  if (!AimAtCentre(control, PeerOf(control).widget, "double click", window, at)) return;
  QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
  ProcessEvents();
}

bool UiDriver::GiveFocus(TWinControl& control, const char* action) {
  if (!Reachable(control, action)) return false;
  QWidget* window = PeerOf(control).widget->window();
  if (dynamic_cast<TForm*>(&control)) return true;
  if (HoldsFocus(control, window)) {
    if (!window->isActiveWindow())
      if (auto* form = dynamic_cast<TForm*>(detail::ControlOf(window))) Activate(*form);
    return true;
  }
  if (dynamic_cast<TStringGrid*>(&control)) {
    ADD_FAILURE() << action << " on " << Describe(control) << ": it does not have the focus (click a cell first); "
                  << "the focus is on " << DescribeWidget(window->focusWidget());
    return false;
  }
  QPoint at;
  if (!AimAtCentre(control, PeerOf(control).KeyWidget(), action, window, at)) return false;
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
  ProcessEvents();
  if (!HoldsFocus(control, window)) {
    ADD_FAILURE() << action << " on " << Describe(control) << ": a click does not give it the focus; the focus is on "
                  << DescribeWidget(window->focusWidget());
    return false;
  }
  return true;
}

void UiDriver::Type(TWinControl& control, const std::string& s) {
  if (!GiveFocus(control, "typing")) return;
  QWidget* window = PeerOf(control).widget->window();
  for (std::size_t i = 0; i < s.size();) {
    std::size_t n = text::CharLength(s, i);
    std::string ch = s.substr(i, n);
    i += n;
    if (!HoldsFocus(control, window)) {
      ADD_FAILURE() << "typing \"" << text::ToUtf8(s) << "\" into " << Describe(control) << ": the focus went to "
                    << DescribeWidget(window->focusWidget()) << " before \"" << text::ToUtf8(ch) << "\"";
      return;
    }
    int key = 0;
    if (n == 1) {
      unsigned char c = static_cast<unsigned char>(ch[0]);
      if (c >= 'a' && c <= 'z') key = Qt::Key_A + (c - 'a');
      else if (c >= 'A' && c <= 'Z') key = Qt::Key_A + (c - 'A');
      else if (c >= '0' && c <= '9') key = Qt::Key_0 + (c - '0');
      else if (c == '.') key = Qt::Key_Period;
      else if (c == '-') key = Qt::Key_Minus;
      else if (c == ' ') key = Qt::Key_Space;
      else key = c;
    }
    SendKey(window, key, qt::ToQString(ch), Qt::NoModifier);
  }
  ProcessEvents();
}

void UiDriver::PressKey(TWinControl& control, int virtualKey, TShiftState shift) {
  if (!GiveFocus(control, "key press")) return;
  QWidget* window = PeerOf(control).widget->window();
  QString txt;
  if (virtualKey == VK_RETURN) txt = QStringLiteral("\r");
  if (virtualKey == VK_ESCAPE) txt = QString(QChar(27));
  if (virtualKey == VK_BACK) txt = QString(QChar(8));
  if (virtualKey == VK_TAB) txt = QStringLiteral("\t");
  if (virtualKey == VK_SPACE) txt = QStringLiteral(" ");
  if (shift & (ssCtrl | ssAlt)) txt.clear();
  int key = detail::QtKeyOf(virtualKey);
  // Tab with Shift held (Ctrl+Shift+Tab too) reaches the window as Backtab,
  // Shift still held, without a text: X sends ISO_Left_Tab for it.
  if (virtualKey == VK_TAB && (shift & ssShift)) {
    key = Qt::Key_Backtab;
    txt.clear();
  }
  SendKey(window, key, txt, ModifiersOf(shift));
  ProcessEvents();
}

void UiDriver::ReleaseKey(TWinControl& control, int virtualKey) {
  if (!GiveFocus(control, "key release")) return;
  QWidget* window = PeerOf(control).widget->window();
  const QString txt = virtualKey == VK_RETURN ? QStringLiteral("\r") : QString();
  QTest::sendKeyEvent(QTest::Release, window->windowHandle(), static_cast<Qt::Key>(detail::QtKeyOf(virtualKey)), txt,
                      Qt::NoModifier);
  ProcessEvents();
}

void UiDriver::Paste(TWinControl& control, const std::string& text) {
  QApplication::clipboard()->setText(qt::ToQString(text));
  PressKey(control, 'V', ssCtrl);
}

void UiDriver::PasteUtf8(TWinControl& control, const std::string& utf8) {
  QApplication::clipboard()->setText(QString::fromStdString(utf8));
  PressKey(control, 'V', ssCtrl);
}

void UiDriver::ClickCell(TStringGrid& grid, int col, int row) {
  TRect r = grid.CellRect(col, row);
  if (r.Width() <= 0) {
    ADD_FAILURE() << "cell (" << col << ", " << row << ") of " << Describe(grid) << " is not on screen";
    return;
  }
  QWidget* view = MouseTarget(grid);
  ScrollWindowTo(view, QPoint(r.Left + r.Width() / 2, r.Top + r.Height() / 2));
  QRect visible = VisiblePart(view, QRect(r.Left, r.Top, r.Width(), r.Height()));
  if (visible.isEmpty()) {
    ADD_FAILURE() << "cell (" << col << ", " << row << ") of " << Describe(grid) << " is not visible";
    return;
  }
  QWidget* window;
  QPoint at;
  if (!Aim(grid, view, visible.center(), "clicking a cell", true, window, at)) return;
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
  ProcessEvents();
}

void UiDriver::DoubleClickCell(TStringGrid& grid, int col, int row) {
  TRect r = grid.CellRect(col, row);
  if (r.Width() <= 0) {
    ADD_FAILURE() << "cell (" << col << ", " << row << ") of " << Describe(grid) << " is not on screen";
    return;
  }
  QWidget* view = MouseTarget(grid);
  ScrollWindowTo(view, QPoint(r.Left + r.Width() / 2, r.Top + r.Height() / 2));
  QRect visible = VisiblePart(view, QRect(r.Left, r.Top, r.Width(), r.Height()));
  QWidget* window;
  QPoint at;
  if (!Aim(grid, view, visible.center(), "double clicking a cell", true, window, at)) return;
  QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
  ProcessEvents();
}

void UiDriver::ChooseItem(TComboBox& combo, int index) {
  auto* box = static_cast<QComboBox*>(PeerOf(combo).widget.data());
  if (index < 0 || index >= box->count()) {
    ADD_FAILURE() << "choosing item " << index << " of " << Describe(combo) << ": it has " << box->count() << " items";
    return;
  }
  QWidget* window;
  QPoint at;
  if (!AimAtCentre(combo, box, "choosing an item", window, at)) return;
  // The arrow opens the list, in an editable box too.
  QPoint arrow(box->width() - 6, box->height() / 2);
  if (!Aim(combo, box, arrow, "opening the list", true, window, at)) return;
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
  ProcessEvents();
  QWidget* popup = QApplication::activePopupWidget();
  auto* view = popup ? popup->findChild<QAbstractItemView*>() : nullptr;
  if (!view) {
    ADD_FAILURE() << "choosing an item of " << Describe(combo) << ": its list did not open";
    return;
  }
  // In the open list: to the item with the arrow keys, Enter takes it.
  QWidget* popupWindow = popup->window();
  SendKey(popupWindow, Qt::Key_Home, QString(), Qt::NoModifier);
  for (int i = 0; i < index && view->currentIndex().row() < index; ++i)
    SendKey(popupWindow, Qt::Key_Down, QString(), Qt::NoModifier);
  if (view->currentIndex().row() != index)
    ADD_FAILURE() << "choosing item " << index << " of " << Describe(combo) << ": the list stops at "
                  << view->currentIndex().row();
  SendKey(popupWindow, Qt::Key_Return, QString(), Qt::NoModifier);
  ProcessEvents();
  if (QApplication::activePopupWidget() == popup) {
    ADD_FAILURE() << "choosing an item of " << Describe(combo) << ": its list stays open";
    box->hidePopup();
  }
}

void UiDriver::ClickItem(TRadioGroup& group, int index) {
  QWidget* g = PeerOf(group).widget;
  QList<QRadioButton*> buttons = g->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
  if (index < 0 || index >= buttons.size()) {
    ADD_FAILURE() << "clicking item " << index << " of " << Describe(group) << ": it has " << buttons.size() << " items";
    return;
  }
  QRadioButton* button = buttons[index];
  QWidget* window;
  QPoint at;
  if (!AimAtCentre(group, button, "clicking an item", window, at)) return;
  QWidget* hit = WidgetAt(window, at);
  if (hit != button && !button->isAncestorOf(hit)) {
    ADD_FAILURE() << "clicking item " << index << " of " << Describe(group) << ": covered by " << DescribeWidget(hit);
    return;
  }
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
  ProcessEvents();
}

void UiDriver::ClickItem(TListBox& list, int index) {
  auto* l = static_cast<QListWidget*>(PeerOf(list).widget.data());
  QListWidgetItem* item = l->item(index);
  if (!item) {
    ADD_FAILURE() << "clicking item " << index << " of " << Describe(list) << ": it has " << l->count() << " items";
    return;
  }
  l->scrollToItem(item);
  QRect r = VisiblePart(l->viewport(), l->visualItemRect(item));
  QWidget* window;
  QPoint at;
  if (!Aim(list, l->viewport(), r.center(), "clicking an item", true, window, at)) return;
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
  ProcessEvents();
}

void UiDriver::ToggleItem(TCheckListBox& list, int index) {
  ClickItem(list, index);
  auto* l = static_cast<QListWidget*>(PeerOf(list).widget.data());
  if (l->currentRow() != index) {
    ADD_FAILURE() << "ticking item " << index << " of " << Describe(list) << ": the click did not reach it";
    return;
  }
  SendKey(l->window(), Qt::Key_Space, QStringLiteral(" "), Qt::NoModifier);
  ProcessEvents();
}

void UiDriver::ClickMenu(TMenuItem& item) {
  for (TMenuItem* i = &item; i; i = i->Parent())
    if (!i->Enabled() || !i->Visible()) {
      ADD_FAILURE() << "menu item not available: " << text::ToUtf8(item.Caption());
      return;
    }
  item.Click();
  ProcessEvents();
}

void UiDriver::ClickFolder(TFolderTree& tree, const std::string& path, bool doubleClick) {
  if (!Reachable(tree, "clicking a folder")) return;
  auto* view = static_cast<QTreeView*>(PeerOf(tree).widget.data());
  auto* model = static_cast<QFileSystemModel*>(view->model());
  const QString os = QString::fromStdString(platform::fs::OsPath(path));
  if (!platform::fs::DirectoryExists(path) || !model->index(os).isValid()) {
    ADD_FAILURE() << "clicking a folder of " << Describe(tree) << ": no folder " << text::ToUtf8(path);
    return;
  }
  // As a person does: open the folders above it and scroll until its row
  // shows, without choosing it before the click. The tree reads and sorts
  // folders in the background (an index goes stale), and other programs make
  // and remove folders beside the ones a test uses (the tree shows the whole
  // file system), so the row is looked up anew until it stays put, and the
  // click goes only where the folder's row still is once the window is aimed
  // at.
  for (int attempt = 0; attempt < 20; ++attempt) {
    QRect r, last;
    for (int i = 0, still = 0; i < 200 && still < 3; ++i) {
      const QModelIndex index = model->index(os);
      for (QModelIndex p = index.parent(); p.isValid(); p = p.parent()) {
        if (model->canFetchMore(p)) model->fetchMore(p);
        if (!view->isExpanded(p)) view->expand(p);
      }
      ProcessEvents();
      r = view->visualRect(model->index(os));
      // Scrolled to the nearest edge, or to the middle where the window cuts
      // the tree's edge away; the sideways position stays. The thumb is
      // dragged there, so the tree knows the user moved it.
      for (auto hint : {QAbstractItemView::EnsureVisible, QAbstractItemView::PositionAtCenter}) {
        if (!r.isValid() || !VisiblePart(view->viewport(), r).isEmpty()) break;
        QScrollBar* bar = view->verticalScrollBar();
        QScrollBar* sideways = view->horizontalScrollBar();
        const int from = bar->value(), keep = sideways->value();
        view->scrollTo(model->index(os), hint);
        const int to = bar->value();
        sideways->setValue(keep);
        bar->setValue(from);
        bar->setSliderDown(true);
        bar->setSliderPosition(to);
        bar->setSliderDown(false);
        ProcessEvents();
        r = view->visualRect(model->index(os));
      }
      still = r == last && r.isValid() ? still + 1 : 0;
      last = r;
      if (still < 3) QThread::msleep(5);
    }
    r = VisiblePart(view->viewport(), r);
    if (r.isEmpty()) {
      ADD_FAILURE() << "clicking a folder of " << Describe(tree) << ": " << text::ToUtf8(path) << " is not shown in it";
      return;
    }
    QWidget* window;
    QPoint at;
    if (!Aim(tree, view->viewport(), r.center(), "clicking a folder", true, window, at)) return;
    // Aiming lets the window take in what came meanwhile, rows that moved
    // among them; the press and release below are delivered at once.
    if (view->indexAt(view->viewport()->mapFrom(window, at)) != model->index(os)) continue;
    if (doubleClick) QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    else QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    ProcessEvents();
    return;
  }
  ADD_FAILURE() << "clicking a folder of " << Describe(tree) << ": the row of " << text::ToUtf8(path)
                << " kept moving";
}

std::string UiDriver::HighlightedFolder(TFolderTree& tree) {
  ProcessEvents();
  auto* view = static_cast<QTreeView*>(PeerOf(tree).widget.data());
  auto* model = static_cast<QFileSystemModel*>(view->model());
  std::string rows;
  for (const QModelIndex& i : view->selectionModel()->selectedRows()) {
    std::string path = text::FromUtf8(model->filePath(i).toStdString());
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    rows += (rows.empty() ? "" : "|") + path;
  }
  return rows;
}

bool UiDriver::FolderInView(TFolderTree& tree, const std::string& path) {
  ProcessEvents();
  auto* view = static_cast<QTreeView*>(PeerOf(tree).widget.data());
  auto* model = static_cast<QFileSystemModel*>(view->model());
  const QModelIndex index = model->index(QString::fromStdString(platform::fs::OsPath(path)));
  if (!index.isValid()) return false;
  const QRect row = view->visualRect(index);
  return row.isValid() && row.top() >= 0 && row.bottom() < view->viewport()->height() && row.left() >= 0 &&
         row.left() < view->viewport()->width();
}

void UiDriver::Activate(TForm& form) {
  ProcessEvents();  // activations still queued come first
  QWidget* w = PeerOf(form).widget;
  WaitUntilShown(w);
  w->activateWindow();
  QApplication::setActiveWindow(w);
  ProcessEvents();
}

void UiDriver::ProcessEvents() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents(QEventLoop::AllEvents);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool UiDriver::LineInView(TMemo& memo, int index) {
  auto* m = static_cast<QPlainTextEdit*>(PeerOf(memo).widget.data());
  const QTextBlock line = m->document()->findBlockByNumber(index);
  if (!line.isValid() || !m->isVisible()) return false;
  QTextCursor end(line);
  end.movePosition(QTextCursor::EndOfBlock);
  return m->cursorRect(QTextCursor(line)).top() >= 0 && m->cursorRect(end).bottom() < m->viewport()->height();
}

int UiDriver::LineRows(TMemo& memo, int index) {
  auto* m = static_cast<QPlainTextEdit*>(PeerOf(memo).widget.data());
  const QTextBlock line = m->document()->findBlockByNumber(index);
  return line.isValid() ? line.lineCount() : 0;
}

unsigned long UiDriver::WindowId(TForm& form) { return PeerOf(form).widget->winId(); }

bool UiDriver::SavePng(TControl& control, const std::string& path) {
  ProcessEvents();
  QPixmap pixmap = PeerOf(control).widget->grab();
  return pixmap.save(QString::fromStdString(platform::fs::OsPath(path)), "PNG");
}

namespace {

// The picture in the 256 colours it shows most (its only colours, for most
// windows); any other colour takes the nearest of them.
QImage InCommonColours(const QImage& image) {
  std::unordered_map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) ++counts[line[x]];
  }
  std::vector<std::pair<QRgb, int>> byCount(counts.begin(), counts.end());
  std::sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) {
    return a.second != b.second ? a.second > b.second : a.first < b.first;
  });
  QVector<QRgb> palette;
  for (std::size_t i = 0; i < byCount.size() && i < 256; ++i) palette.push_back(byCount[i].first);
  // Each colour once to its entry: a window has a few thousand colours but
  // millions of pixels.
  std::unordered_map<QRgb, uchar> entry;
  for (const auto& [colour, count] : byCount) {
    (void)count;
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < palette.size() && bestDistance != 0; ++i) {
      const long dr = qRed(colour) - qRed(palette[i]), dg = qGreen(colour) - qGreen(palette[i]),
                 db = qBlue(colour) - qBlue(palette[i]);
      const long distance = dr * dr + dg * dg + db * db;
      if (bestDistance < 0 || distance < bestDistance) {
        best = i;
        bestDistance = distance;
      }
    }
    entry[colour] = static_cast<uchar>(best);
  }
  QImage indexed(image.size(), QImage::Format_Indexed8);
  indexed.setColorTable(palette);
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* from = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    uchar* to = indexed.scanLine(y);
    for (int x = 0; x < image.width(); ++x) to[x] = entry[from[x]];
  }
  return indexed;
}

}  // namespace

bool UiDriver::SaveSmallPng(TControl& control, const std::string& path) {
  ProcessEvents();
  const QImage image = PeerOf(control).widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // PNG quality 0 is zlib's strongest compression.
  return InCommonColours(image).save(QString::fromStdString(platform::fs::OsPath(path)), "PNG", 0);
}

namespace {

// Controls a person types into, picks from or clicks: they must be reachable.
bool IsInput(TControl& control) {
  if (dynamic_cast<TForm*>(&control) || dynamic_cast<TPageControl*>(&control) ||
      dynamic_cast<TTabSheet*>(&control) || dynamic_cast<TScrollBox*>(&control) ||
      dynamic_cast<TRadioGroup*>(&control))
    return false;
  if (auto* panel = dynamic_cast<TPanel*>(&control)) return static_cast<bool>(panel->OnClick);
  if (!dynamic_cast<TWinControl*>(&control)) return false;
  QWidget* f = PeerOf(control).KeyWidget();
  return f && f->focusPolicy() != Qt::NoFocus;
}

// The text as a button shows it: "&&" is one "&", a single "&" marks the
// mnemonic and takes no room.
QString ShownText(const QString& text) {
  QString shown;
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

// The width of the widest line of the text (lines end at CR or LF); blanks
// at a line's end show nothing and need no room.
int TextWidth(const QFontMetrics& fm, const QString& text) {
  int width = 0;
  for (QString line : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
    while (!line.isEmpty() && line.back().isSpace()) line.chop(1);
    width = std::max(width, fm.horizontalAdvance(line));
  }
  return width;
}

// A list line may carry a key after a long run of blanks, out of sight on
// purpose; what shows is the part before it.
QString ShownPart(const QString& text) {
  const int gap = text.indexOf(QLatin1String("          "));
  return gap < 0 ? text : text.left(gap);
}

// A text that does not fit its room: one problem line.
void TextFits(std::vector<std::string>& problems, const std::string& what, const QString& text, int needed,
              int room) {
  if (needed > room)
    problems.push_back(what + " is cut: \"" + text.toStdString() + "\" needs " + std::to_string(needed) +
                       " px, it has " + std::to_string(room) + " px");
}

// A cell's text starts 2 px in from its left edge, as the grid draws it, and
// may reach its right edge.
void CheckCell(TStringGrid& grid, int c, int r, const std::string& name, std::vector<std::string>& problems) {
  const int width = grid.ColWidths(c);
  if (width <= 0 || grid.RowHeights(r) <= 0) return;
  const std::string text = grid.Cells(c, r);
  if (text.empty()) return;
  const QString shown = qt::ToQString(text);
  TextFits(problems, name + " cell (" + std::to_string(c) + ", " + std::to_string(r) + ")", shown,
           TextWidth(QFontMetrics(PeerOf(grid).widget->font()), shown) + 2, width);
}

// The texts a control shows in its own box: the caption of a button, check
// box or radio button, the items of a list or combo box, the tabs of a page
// control, the fixed cells of a grid.
void CheckTexts(TControl& control, QWidget* w, QWidget* window, const std::string& name,
                std::vector<std::string>& problems) {
  QStyle* style = w->style();
  if (auto* box = qobject_cast<QAbstractButton*>(w); box && (qobject_cast<QPushButton*>(w) ||
                                                             qobject_cast<QCheckBox*>(w) ||
                                                             qobject_cast<QRadioButton*>(w))) {
    if (box->text().isEmpty()) return;
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    option.icon = box->icon();
    option.iconSize = box->iconSize();
    const QString text = ShownText(box->text());
    int needed = TextWidth(box->fontMetrics(), text);
    int room;
    if (qobject_cast<QPushButton*>(w)) {
      room = box->width() - 2;  // within its border
      if (!box->icon().isNull()) needed += box->iconSize().width() + 4;
    } else {
      room = style
                 ->subElementRect(qobject_cast<QCheckBox*>(w) ? QStyle::SE_CheckBoxContents
                                                              : QStyle::SE_RadioButtonContents,
                                  &option, box)
                 .width();
      needed += 2;  // the focus frame around the text
    }
    TextFits(problems, name, text, needed, room);
    // Nor squashed: two thirds of each line's height must show, about what
    // the glyphs themselves take of it.
    const int lines = static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
    const int high = (box->fontMetrics().height() * lines * 2 + 2) / 3;
    if (box->height() < high)
      problems.push_back(name + " is cut: \"" + text.toStdString() + "\" needs " + std::to_string(high) +
                         " px of height, it has " + std::to_string(box->height()) + " px");
    return;
  }
  if (auto* group = qobject_cast<QGroupBox*>(w); group && dynamic_cast<TRadioGroup*>(&control)) {
    for (QRadioButton* b : group->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly))
      if (b->isVisibleTo(window))
        CheckTexts(control, b, window, name + " item \"" + b->text().toStdString() + "\"", problems);
    return;
  }
  if (auto* combo = qobject_cast<QComboBox*>(w)) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    const int room = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
    for (int i = 0; i < combo->count(); ++i) {
      const QString text = combo->itemText(i);
      TextFits(problems, name + " item " + std::to_string(i), text, TextWidth(combo->fontMetrics(), text), room);
    }
    return;
  }
  if (auto* list = qobject_cast<QListWidget*>(w)) {
    // The room beside the tick of a check list; a vertical scroll bar, when
    // shown, takes its share already.
    const int room = list->viewport()->width();
    for (int i = 0; i < list->count(); ++i) {
      QListWidgetItem* item = list->item(i);
      int needed = TextWidth(list->fontMetrics(), ShownPart(item->text())) + 4;
      if (item->data(Qt::CheckStateRole).isValid())
        needed += style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, list) + 4;
      TextFits(problems, name + " item " + std::to_string(i), item->text(), needed, room);
    }
    return;
  }
  if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
    QTabBar* bar = tabs->tabBar();
    const int space = style->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    for (int i = 0; i < bar->count(); ++i) {
      if (!bar->isTabVisible(i)) continue;
      const QRect tab = bar->tabRect(i);
      const QString text = ShownText(bar->tabText(i));
      const std::string what = name + " tab \"" + text.toStdString() + "\"";
      // A row of more tabs than it can show scrolls them with its arrows.
      if ((tab.left() < 0 || tab.right() >= bar->width()) && !bar->usesScrollButtons())
        problems.push_back(what + " lies beyond the tab row (" + std::to_string(tab.x()) + ", " +
                           std::to_string(tab.width()) + " px wide, the row is " + std::to_string(bar->width()) +
                           " px)");
      else if (bar->elideMode() != Qt::ElideNone)
        TextFits(problems, what, text, TextWidth(bar->fontMetrics(), text) + space / 2, tab.width());
    }
    return;
  }
  // A panel's caption shows on one line within its bevel (the panels that
  // show a project's name or folder).
  if (auto* panel = dynamic_cast<TPanel*>(&control); panel && !panel->Caption().empty()) {
    const QString text = qt::ToQString(panel->Caption());
    TextFits(problems, name, text, TextWidth(QFontMetrics(w->font()), text), w->width() - 4);
    return;
  }
  if (auto* grid = dynamic_cast<TStringGrid*>(&control)) {
    for (int r = 0; r < grid->FixedRows() && r < grid->RowCount(); ++r)
      for (int c = 0; c < grid->ColCount(); ++c) CheckCell(*grid, c, r, name, problems);
    for (int r = grid->FixedRows(); r < grid->RowCount(); ++r)
      for (int c = 0; c < grid->FixedCols() && c < grid->ColCount(); ++c) CheckCell(*grid, c, r, name, problems);
  }
}

// A folder tree keeps its left edge, and the folders above the chosen one,
// in view unless the chosen folder's name would not show from there.
void CheckTreeScroll(TControl& control, QWidget* w, const std::string& name, std::vector<std::string>& problems) {
  auto* view = qobject_cast<QTreeView*>(w);
  if (!view || !dynamic_cast<TFolderTree*>(&control)) return;
  QScrollBar* bar = view->horizontalScrollBar();
  const QModelIndex current = view->currentIndex();
  if (bar->value() <= bar->minimum() || !current.isValid()) return;
  const int end = view->visualRect(current).left() + bar->value() + view->sizeHintForIndex(current).width();
  if (end <= view->viewport()->width())
    problems.push_back(name + " is scrolled sideways by " + std::to_string(bar->value() - bar->minimum()) +
                       " px, though its folder \"" + current.data().toString().toStdString() +
                       "\" shows whole from its left edge");
}

// A grid made high enough for all its rows shows them whole at once: a
// horizontal scroll bar (columns wider than the grid) must not take the
// room of its last row, which would then scroll the first away when the
// cursor reaches it.
void CheckGridRows(TControl& control, QWidget* w, const std::string& name, std::vector<std::string>& problems) {
  auto* grid = dynamic_cast<TStringGrid*>(&control);
  auto* area = qobject_cast<QAbstractScrollArea*>(w);
  if (!grid || !area) return;
  int rowsHigh = 0;
  for (int r = 0; r < grid->RowCount(); ++r)
    if (grid->RowHeights(r) > 0) rowsHigh += grid->RowHeights(r) + 1;  // a row and its line
  QScrollBar* bar = area->horizontalScrollBar();
  const int view = area->viewport()->height();
  const int room = view + (bar->isVisibleTo(area) ? bar->height() : 0);
  if (rowsHigh <= room && rowsHigh > view)
    problems.push_back(name + " cuts its rows: they need " + std::to_string(rowsHigh) + " px and the grid is " +
                       std::to_string(room) + " px high, but its horizontal scroll bar leaves them " +
                       std::to_string(view) + " px");
}

void CheckControl(TControl& control, QWidget* window, std::vector<std::string>& problems) {
  detail::Peer& p = PeerOf(control);
  QWidget* w = p.widget;
  if (!w || !control.Visible() || !w->isVisibleTo(window)) return;
  // A control collapsed to no width or height is how the windows hide a
  // panel or a button (they open it again by giving it a size): it and its
  // children are out of sight, not misplaced.
  if (w->width() <= 0 || w->height() <= 0) return;
  const std::string name = Describe(control);

  // Inside its parent.
  if (TWinControl* parent = control.Parent(); parent && !dynamic_cast<TScrollBox*>(parent)) {
    QWidget* area = detail::ParentWidget(parent);
    QRect g = w->geometry();
    if (area && !g.isEmpty() && w->parentWidget() == area && !area->rect().contains(g))
      problems.push_back(name + " lies outside its parent " + Describe(*parent) + ": (" + std::to_string(g.x()) +
                         ", " + std::to_string(g.y()) + ", " + std::to_string(g.width()) + " x " +
                         std::to_string(g.height()) + ") in " + std::to_string(area->width()) + " x " +
                         std::to_string(area->height()));
  }

  // Reachable at its centre (each button of a radio group).
  auto reachable = [&](QWidget* target, const std::string& what) {
    QRect visible = VisiblePart(target, target->rect());
    if (visible.isEmpty() && ScrolledOutOfView(target)) return;  // the user scrolls to it
    if (visible.isEmpty()) {
      problems.push_back(what + " cannot be seen: its parents cut it away");
      return;
    }
    QWidget* hit = WidgetAt(window, target->mapTo(window, visible.center()));
    bool onTarget = hit == target || target->isAncestorOf(hit);
    if (!onTarget || detail::ControlOf(hit) != &control)
      problems.push_back(what + " is covered at its centre by " + DescribeWidget(hit));
  };
  if (w->isEnabledTo(window) && control.Enabled()) {
    if (dynamic_cast<TRadioGroup*>(&control)) {
      for (QRadioButton* b : w->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (b->isVisibleTo(window)) reachable(b, name + " item \"" + b->text().toStdString() + "\"");
    } else if (IsInput(control)) {
      reachable(p.focus && p.focus->isVisibleTo(window) ? p.focus.data() : w, name);
    }
  }

  // A label shows its whole text.
  if (auto* label = qobject_cast<QLabel*>(w); label && dynamic_cast<TLabel*>(&control)) {
    QFontMetrics fm(label->font());
    QRect room = label->contentsRect();
    if (!label->wordWrap()) {
      int width = 0;
      for (const QString& line : label->text().split(QLatin1Char('\n')))
        width = std::max(width, fm.horizontalAdvance(line));
      if (width > room.width())
        problems.push_back(name + " is cut: its text needs " + std::to_string(width) + " px, the label is " +
                           std::to_string(room.width()) + " px wide");
    } else if (!label->text().isEmpty()) {
      int height = label->heightForWidth(label->width());
      if (height - room.height() > fm.lineSpacing() / 2)
        problems.push_back(name + " is cut: its wrapped text needs " + std::to_string(height) +
                           " px, the label is " + std::to_string(room.height()) + " px high");
    }
  }

  CheckTexts(control, w, window, name, problems);
  CheckTreeScroll(control, w, name, problems);
  CheckGridRows(control, w, name, problems);

  if (auto* win = dynamic_cast<TWinControl*>(&control))
    for (TControl* child : win->Controls()) CheckControl(*child, window, problems);
}

}  // namespace

namespace {

std::string Geometry(const QRect& r) {
  return "(" + std::to_string(r.x()) + ", " + std::to_string(r.y()) + ", " + std::to_string(r.width()) + " x " +
         std::to_string(r.height()) + ")";
}

// The window on its screen's free area, its frame (title bar and borders,
// as the window manager reports them) included: a window larger than that
// shrinks to it and scrolls its content, so nothing may stand out of it.
void CheckPlace(QWidget* window, std::vector<std::string>& problems) {
  if (!window->isVisible() || !window->screen() || !window->windowHandle()) return;
  QWindow* handle = window->windowHandle();
  const QString platform = QGuiApplication::platformName();
  const bool framed = platform != QLatin1String("offscreen") && platform != QLatin1String("minimal") &&
                      !(window->windowFlags() & Qt::FramelessWindowHint);
  // A window manager frames and places the window when it maps it; one that
  // asks the manager to leave it alone never gets a frame to wait for.
  const bool unmanaged = (window->windowFlags() & Qt::X11BypassWindowManagerHint) != 0;
  (void)QTest::qWaitFor(
      [&] { return handle->isExposed() && (!framed || unmanaged || !handle->frameMargins().isNull()); }, 20000);
  if (framed && handle->frameMargins().isNull()) {
    problems.push_back("the window has no frame from the window manager");
    return;
  }
  // A move or resize the window manager has not answered yet (the placing
  // when it was exposed, say): the toolkit keeps the former frame until then.
  (void)QTest::qWaitFor([&] { return handle->geometry() == window->geometry(); }, 5000);
  const QRect area = window->screen()->availableGeometry();
  const QRect frame = detail::FrameGeometry(window), client = window->geometry();
  if (!area.contains(frame))
    problems.push_back("the window " + Geometry(frame) + " does not lie on the screen's free area " +
                       Geometry(area) + (frame.top() < area.top() && client.top() >= area.top()
                                             ? ": its title bar lies above it"
                                             : ""));
}

}  // namespace

std::vector<std::string> UiDriver::LayoutProblems(TForm& form) {
  for (int i = 0; i < 3; ++i) QApplication::processEvents(QEventLoop::AllEvents);
  std::vector<std::string> problems;
  QWidget* window = PeerOf(form).widget;
  CheckPlace(window, problems);
  for (TControl* child : form.Controls()) CheckControl(*child, window, problems);
  return problems;
}

std::vector<std::string> UiDriver::CutCells(TStringGrid& grid, int col) {
  std::vector<std::string> problems;
  for (int r = 0; r < grid.RowCount(); ++r) CheckCell(grid, col, r, Describe(grid), problems);
  return problems;
}

void UiDriver::CheckLayout(TForm& form) {
  for (const std::string& problem : LayoutProblems(form))
    ADD_FAILURE() << "layout of " << form.Name << ": " << problem;
}

namespace {

void CollectPageControls(TWinControl& control, std::vector<TPageControl*>& found) {
  for (TControl* child : control.Controls()) {
    if (auto* pages = dynamic_cast<TPageControl*>(child)) found.push_back(pages);
    if (auto* win = dynamic_cast<TWinControl*>(child)) CollectPageControls(*win, found);
  }
}

// Shows each page of every page control of the form in turn, but the one it
// shows, and runs `check` with the page control and the page's index; the
// shown pages are restored after.
void OnEveryOtherPage(TForm& form, const std::function<void(TPageControl&, int)>& check) {
  std::vector<TPageControl*> controls;
  CollectPageControls(form, controls);
  for (TPageControl* pages : controls) {
    const int shown = pages->ActivePageIndex();
    for (int i = 0; i < pages->PageCount(); ++i) {
      if (i == shown) continue;
      pages->SetActivePageIndex(i);
      check(*pages, i);
    }
    pages->SetActivePageIndex(shown);
  }
}

}  // namespace

void UiDriver::CheckLayoutOnEveryPage(TForm& form) {
  CheckLayout(form);
  OnEveryOtherPage(form, [&form](TPageControl& pages, int i) {
    for (const std::string& problem : LayoutProblems(form))
      ADD_FAILURE() << "layout of " << form.Name << ", page " << i << " of " << Describe(pages) << ": " << problem;
  });
  ProcessEvents();
}

namespace {

// A field the user types a value into: its own text widget when it is not
// read-only, an editable combo box, a grid with cell editors.
bool TakesTypedInput(TWinControl& control) {
  if (auto* grid = dynamic_cast<TStringGrid*>(&control)) return (grid->Options() & goEditing) != 0;
  QWidget* f = PeerOf(control).KeyWidget();
  if (!f || f->focusPolicy() == Qt::NoFocus) return false;
  if (auto* edit = qobject_cast<QLineEdit*>(f)) return !edit->isReadOnly();
  if (auto* combo = qobject_cast<QComboBox*>(f)) return combo->isEditable();
  if (auto* spin = qobject_cast<QAbstractSpinBox*>(f)) return !spin->isReadOnly();
  if (auto* plain = qobject_cast<QPlainTextEdit*>(f)) return !plain->isReadOnly();
  if (auto* rich = qobject_cast<QTextEdit*>(f)) return !rich->isReadOnly();
  return false;
}

// A one-line field (an edit, an editable combo box) whose typed text Esc
// should give up; a grid puts its open cell back itself.
bool IsLineField(TWinControl& control) {
  QWidget* f = PeerOf(control).KeyWidget();
  return qobject_cast<QLineEdit*>(f) || qobject_cast<QComboBox*>(f);
}

// The window has a cancel button: Esc presses it, and it gives up what the
// field holds (TForm::HandleDialogKey).
bool HasCancelButton(TWinControl& parent) {
  for (TControl* c : parent.Controls()) {
    if (auto* b = dynamic_cast<TButton*>(c); b && b->Cancel()) return true;
    if (auto* win = dynamic_cast<TWinControl*>(c); win && HasCancelButton(*win)) return true;
  }
  return false;
}

void CheckKept(TForm& form, TControl& control, bool escCancels, std::vector<std::string>& problems) {
  auto* win = dynamic_cast<TWinControl*>(&control);
  if (!win) return;
  if (TakesTypedInput(*win)) {
    const std::string name = Describe(control);
    const std::vector<TControl*>& readers = win->ReadAsShownBy();
    if (!win->OnLeaveCheck && readers.empty())
      problems.push_back(name + " keeps nothing it shows when left: it has no OnLeaveCheck and no reader");
    for (TControl* reader : readers)
      if (!reader || reader->OwnerForm() != &form)
        problems.push_back(name + " names a reader that is not on its window");
    if (win->OnLeaveCheck && IsLineField(*win) && !win->OnShowStored && !escCancels) {
      const TEscapeJob job = win->EscapeJob();
      if (job == TEscapeJob::None)
        problems.push_back(name +
                           " cannot give up a typed text on Esc: it has no OnShowStored, and its window gives Esc "
                           "no job of its own");
      else if (job == TEscapeJob::LeavesField)
        problems.push_back(name +
                           " cannot give up a refused text on a second Esc: it has no OnShowStored, and Esc's job "
                           "in its window checks the field first");
    }
  }
  for (TControl* child : win->Controls()) CheckKept(form, *child, escCancels, problems);
}

// A field read as it shows gives up a typed text on Esc as well: Esc puts
// back what it held when the user came into it (a one-line edit, an
// editable combo box, a memo), its OnShowStored shows what it stores, or a
// grid puts its open cell back. Any other kind leaves Esc to the window's
// cancel button or to a job the window declares.
void CheckReadFieldEsc(TControl& control, bool escCancels, std::vector<std::string>& problems) {
  auto* win = dynamic_cast<TWinControl*>(&control);
  if (!win) return;
  if (TakesTypedInput(*win) && !win->ReadAsShownBy().empty() && !win->OnShowStored &&
      !dynamic_cast<TStringGrid*>(win) && !detail::PutsBackEnteredText(PeerOf(*win).KeyWidget()) && !escCancels &&
      !win->EscapeHasJob())
    problems.push_back(Describe(control) +
                       " cannot give up a typed text on Esc: it is read as it shows, Esc puts back nothing in a field "
                       "of its kind, and its window gives Esc no job of its own");
  for (TControl* child : win->Controls()) CheckReadFieldEsc(*child, escCancels, problems);
}

// A widget whose value the wheel turns: a box's item, a count, a page tab,
// a slider's position (a scroll bar only scrolls a view).
bool TurnsByWheel(QWidget* w) {
  if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QTabBar*>(w)) return true;
  return qobject_cast<QAbstractSlider*>(w) && !qobject_cast<QScrollBar*>(w);
}

// The wheel leaves the field being typed into by no way its check misses:
// it gives no widget of the window the focus, and it turns no value of a
// widget that does not hold the focus (the platform holds the turn back).
void CheckWheel(TForm& form, std::vector<std::string>& problems) {
  QWidget* window = PeerOf(form).widget;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->window() != window) continue;  // a box's open list, another window
    // A widget of the toolkit's own by the name it was given.
    std::string name = DescribeWidget(w);
    if (const QString own = w->objectName(); !own.isEmpty() && !own.startsWith(QLatin1String("qt_")))
      name += " \"" + own.toStdString() + "\"";
    if ((w->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
      problems.push_back(name + " takes the focus by the wheel: the field that has it is left unchecked");
    else if (TurnsByWheel(w) && !detail::WheelHeldUntilFocused(w))
      problems.push_back(name +
                         " turns by the wheel without the focus: its item or page changes past the check of the "
                         "field being typed into");
  }
}

}  // namespace

bool UiDriver::IsTypedField(TWinControl& control) { return TakesTypedInput(control); }

bool UiDriver::HasFocus(TControl& control) {
  QWidget* w = PeerOf(control).widget;
  return w && HoldsFocus(control, w->window());
}

bool UiDriver::InReach(TControl& control) {
  for (TControl* c = &control; c; c = c->Parent())
    if (!c->Enabled()) return false;
  QWidget* w = PeerOf(control).widget;
  if (!w || !w->isVisible() || w->width() <= 0 || w->height() <= 0) return false;
  return !VisiblePart(w, w->rect()).isEmpty() || ScrolledOutOfView(w);
}

std::vector<std::string> UiDriver::UnkeptFields(TForm& form) {
  std::vector<std::string> problems;
  const bool escCancels = HasCancelButton(form);
  for (TControl* child : form.Controls()) CheckKept(form, *child, escCancels, problems);
  for (TControl* child : form.Controls()) CheckReadFieldEsc(*child, escCancels, problems);
  CheckWheel(form, problems);
  return problems;
}

void UiDriver::CheckTypedFields(TForm& form) {
  for (const std::string& problem : UnkeptFieldsOnEveryPage(form))
    ADD_FAILURE() << "typed field of " << form.Name << ": " << problem;
}

std::vector<std::string> UiDriver::UnkeptFieldsOnEveryPage(TForm& form) {
  std::vector<std::string> problems = UnkeptFields(form);
  auto add = [&problems](const std::vector<std::string>& more) {
    for (const std::string& p : more)
      if (std::find(problems.begin(), problems.end(), p) == problems.end()) problems.push_back(p);
  };
  OnEveryOtherPage(form, [&](TPageControl&, int) { add(UnkeptFields(form)); });
  QApplication::processEvents(QEventLoop::AllEvents);
  return problems;
}

class PaintedButtonCaptions::Filter : public QObject {
 public:
  explicit Filter(std::vector<std::string>& captions) : captions_(captions) {}
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      if (auto* button = qobject_cast<QPushButton*>(object)) {
        captions_.push_back(text::FromUtf8(button->text().toStdString()));
      }
    }
    return false;
  }

 private:
  std::vector<std::string>& captions_;
};

PaintedButtonCaptions::PaintedButtonCaptions() : filter_(new Filter(captions_)) {
  QApplication::instance()->installEventFilter(filter_);
}

PaintedButtonCaptions::~PaintedButtonCaptions() {
  QApplication::instance()->removeEventFilter(filter_);
  delete filter_;
}

bool PaintedButtonCaptions::Painted(const std::string& caption) const {
  return std::find(captions_.begin(), captions_.end(), caption) != captions_.end();
}

}  // namespace vorn::platform::ui::testing
