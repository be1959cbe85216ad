#include "platform/ui/testing/ui_driver.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QPixmap>

#include "platform/fs/files.h"
#include "platform/shell/shell.h"
#include "platform/text/cp932.h"
#include "platform/ui/peer.h"

namespace vorn::platform::ui::testing {

using detail::PeerOf;
namespace text = vorn::platform::text;

UiDriver::UiDriver() {
  qt::EnsureApplication();
  QApplication::setQuitOnLastWindowClosed(false);
  SetMessageBoxHook([this](const TMessageBoxRequest& r) {
    TRecordedBox box{r.Text, r.Caption, r.Type, r.Buttons, r.DefaultButton, mrNone};
    if (answers_.empty()) {
      ADD_FAILURE() << "unexpected message box: " << text::ToUtf8(r.Text);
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
      ADD_FAILURE() << "unexpected dialog: " << kind;
      return false;
    }
    DialogAnswer a = *it;
    dialogs_.erase(it);
    if (!a.ok) return false;
    if (auto* color = dynamic_cast<TColorDialog*>(&dialog)) color->Color = a.color;
    if (kind == "TPrintDialog") {
      if (a.printer == gfx::kPdfPrinterName) gfx::Printer().UsePdf();
      else gfx::Printer().UseSystemPrinter(a.printer);
      gfx::Printer().SetOrientation(a.orientation);
    }
    return true;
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
  dialogs_.push_back({"TColorDialog", ok, color, std::string(), gfx::poPortrait});
}

void UiDriver::AnswerPrintDialog(bool ok, const std::string& printer, gfx::TPrinterOrientation orientation) {
  dialogs_.push_back({"TPrintDialog", ok, gfx::clBlack, printer, orientation});
}

bool UiDriver::Reachable(TControl& control, const char* action) {
  for (TControl* c = &control; c; c = c->Parent()) {
    if (!c->Visible() || !c->Enabled()) {
      ADD_FAILURE() << action << " on " << (control.Name.empty() ? "a control" : control.Name) << ": "
                    << (c->Visible() ? "disabled" : "hidden") << (c == &control ? "" : " (a parent)");
      return false;
    }
  }
  return true;
}

namespace {

QWidget* MouseTarget(TControl& control) {
  detail::Peer& p = PeerOf(control);
  return p.ownMouse ? p.client.data() : p.widget.data();
}

void SendMouse(QWidget* w, QEvent::Type type, int x, int y, TMouseButton button, TShiftState shift) {
  Qt::MouseButton b = button == mbRight ? Qt::RightButton : button == mbMiddle ? Qt::MiddleButton : Qt::LeftButton;
  Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ? Qt::NoButton : b;
  if (type == QEvent::MouseMove) {
    if (shift & ssLeft) held |= Qt::LeftButton;
    if (shift & ssRight) held |= Qt::RightButton;
    b = Qt::NoButton;
  }
  Qt::KeyboardModifiers m;
  if (shift & ssShift) m |= Qt::ShiftModifier;
  if (shift & ssCtrl) m |= Qt::ControlModifier;
  if (shift & ssAlt) m |= Qt::AltModifier;
  QPointF local(x, y);
  QMouseEvent e(type, local, w->mapToGlobal(local), b, held, m);
  QCoreApplication::sendEvent(w, &e);
}

}  // namespace

void UiDriver::MouseDown(TControl& control, int x, int y, TMouseButton button, TShiftState shift) {
  if (!Reachable(control, "mouse down")) return;
  SendMouse(MouseTarget(control), QEvent::MouseButtonPress, x, y, button, shift);
}

void UiDriver::MouseMove(TControl& control, int x, int y, TShiftState shift) {
  if (!Reachable(control, "mouse move")) return;
  SendMouse(MouseTarget(control), QEvent::MouseMove, x, y, mbLeft, shift);
}

void UiDriver::MouseUp(TControl& control, int x, int y, TMouseButton button, TShiftState shift) {
  if (!Reachable(control, "mouse up")) return;
  SendMouse(MouseTarget(control), QEvent::MouseButtonRelease, x, y, button, shift);
}

void UiDriver::MouseClick(TControl& control, int x, int y, TMouseButton button, TShiftState shift) {
  MouseDown(control, x, y, button, shift);
  MouseUp(control, x, y, button, shift);
}

void UiDriver::Click(TControl& control) {
  if (!Reachable(control, "click")) return;
  if (dynamic_cast<TButton*>(&control) || dynamic_cast<TCheckBox*>(&control)) {
    control.Click();
  } else {
    int x = control.Width() / 2, y = control.Height() / 2;
    SendMouse(MouseTarget(control), QEvent::MouseButtonPress, x, y, mbLeft, 0);
    SendMouse(MouseTarget(control), QEvent::MouseButtonRelease, x, y, mbLeft, 0);
  }
  ProcessEvents();
}

void UiDriver::DoubleClick(TControl& control) {
  if (!Reachable(control, "double click")) return;
  int x = control.Width() / 2, y = control.Height() / 2;
  QWidget* w = MouseTarget(control);
  SendMouse(w, QEvent::MouseButtonPress, x, y, mbLeft, 0);
  SendMouse(w, QEvent::MouseButtonRelease, x, y, mbLeft, 0);
  SendMouse(w, QEvent::MouseButtonDblClick, x, y, mbLeft, 0);
  SendMouse(w, QEvent::MouseButtonRelease, x, y, mbLeft, 0);
  ProcessEvents();
}

namespace {

QWidget* KeyTarget(TWinControl& control) {
  detail::Peer& p = PeerOf(control);
  if (p.editor && p.editor->isVisible()) return p.editor;
  return p.focus;
}

}  // namespace

void UiDriver::Type(TWinControl& control, const std::string& s) {
  if (!Reachable(control, "typing")) return;
  control.SetFocus();
  for (std::size_t i = 0; i < s.size();) {
    std::size_t n = text::CharLength(s, i);
    std::string ch = s.substr(i, n);
    i += n;
    QString q = qt::ToQString(ch);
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
    QWidget* target = KeyTarget(control);
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, q);
    QCoreApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, q);
    QCoreApplication::sendEvent(KeyTarget(control), &up);
  }
  ProcessEvents();
}

void UiDriver::PressKey(TWinControl& control, int virtualKey, TShiftState shift) {
  if (!Reachable(control, "key press")) return;
  control.SetFocus();
  // Menu shortcuts go to the menu before any control sees the key.
  if (TForm* form = control.OwnerForm(); form && form->IsShortCut(ShortCut(virtualKey, shift))) {
    ProcessEvents();
    return;
  }
  Qt::KeyboardModifiers m;
  if (shift & ssShift) m |= Qt::ShiftModifier;
  if (shift & ssCtrl) m |= Qt::ControlModifier;
  if (shift & ssAlt) m |= Qt::AltModifier;
  int key = detail::QtKeyOf(virtualKey);
  QString txt;
  if (virtualKey == VK_RETURN) txt = QStringLiteral("\r");
  if (virtualKey == VK_ESCAPE) txt = QString(QChar(27));
  if (virtualKey == VK_BACK) txt = QString(QChar(8));
  if (virtualKey == VK_TAB) txt = QStringLiteral("\t");
  if (virtualKey == VK_SPACE) txt = QStringLiteral(" ");
  QWidget* target = KeyTarget(control);
  QKeyEvent down(QEvent::KeyPress, key, m, txt);
  QCoreApplication::sendEvent(target, &down);
  QKeyEvent up(QEvent::KeyRelease, key, m, txt);
  QCoreApplication::sendEvent(KeyTarget(control), &up);
  ProcessEvents();
}

void UiDriver::ClickCell(TStringGrid& grid, int col, int row) {
  TRect r = grid.CellRect(col, row);
  if (r.Width() <= 0) {
    ADD_FAILURE() << "cell (" << col << ", " << row << ") is not on screen";
    return;
  }
  MouseClick(grid, r.Left + r.Width() / 2, r.Top + r.Height() / 2);
  ProcessEvents();
}

void UiDriver::DoubleClickCell(TStringGrid& grid, int col, int row) {
  TRect r = grid.CellRect(col, row);
  if (r.Width() <= 0) {
    ADD_FAILURE() << "cell (" << col << ", " << row << ") is not on screen";
    return;
  }
  if (!Reachable(grid, "double click")) return;
  int x = r.Left + r.Width() / 2, y = r.Top + r.Height() / 2;
  QWidget* w = MouseTarget(grid);
  SendMouse(w, QEvent::MouseButtonPress, x, y, mbLeft, 0);
  SendMouse(w, QEvent::MouseButtonRelease, x, y, mbLeft, 0);
  SendMouse(w, QEvent::MouseButtonDblClick, x, y, mbLeft, 0);
  SendMouse(w, QEvent::MouseButtonRelease, x, y, mbLeft, 0);
  ProcessEvents();
}

void UiDriver::ChooseItem(TComboBox& combo, int index) {
  if (!Reachable(combo, "choosing an item")) return;
  combo.ChooseItem(index);
  ProcessEvents();
}

void UiDriver::ClickItem(TRadioGroup& group, int index) {
  if (!Reachable(group, "clicking an item")) return;
  group.ClickItem(index);
  ProcessEvents();
}

void UiDriver::ClickItem(TListBox& list, int index) {
  if (!Reachable(list, "clicking an item")) return;
  list.ClickItem(index);
  ProcessEvents();
}

void UiDriver::ToggleItem(TCheckListBox& list, int index) {
  if (!Reachable(list, "ticking an item")) return;
  list.ToggleItem(index);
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
  tree.ClickFolder(path, doubleClick);
  ProcessEvents();
}

void UiDriver::Activate(TForm& form) {
  ProcessEvents();  // activations still queued come first
  QWidget* w = PeerOf(form).widget;
  w->activateWindow();
  QApplication::setActiveWindow(w);
  ProcessEvents();
}

void UiDriver::ProcessEvents() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents(QEventLoop::AllEvents);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool UiDriver::SavePng(TControl& control, const std::string& path) {
  ProcessEvents();
  QPixmap pixmap = PeerOf(control).widget->grab();
  return pixmap.save(QString::fromStdString(platform::fs::OsPath(path)), "PNG");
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
