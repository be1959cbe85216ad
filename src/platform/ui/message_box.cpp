#include "platform/ui/message_box.h"

#include <algorithm>

#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "platform/gfx/qt_bridge.h"
#include "platform/ui/application.h"

namespace vorn::platform::ui {

namespace qt = vorn::platform::gfx::qt;

namespace {

TMessageBoxHook& Hook() {
  static TMessageBoxHook hook;
  return hook;
}

QString BoxText(const std::string& text) {
  std::string s;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      s += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      s += text[i];
    }
  }
  return qt::ToQString(s);
}

// Sets the text of the box. The toolkit wraps a line wider than about 500
// pixels anywhere, which cuts Japanese words ("下" / "さい"); a line that fits
// the widest box the toolkit allows is kept whole, as the Windows box keeps
// it, and only a longer line wraps.
void SetBoxText(QMessageBox& box, const QString& text) {
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (!label) return;
  box.ensurePolished();  // the font it shows with
  label->ensurePolished();
  QFontMetrics fm(label->font());
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) widest = std::max(widest, fm.horizontalAdvance(line));
  QScreen* screen = QGuiApplication::primaryScreen();
  const int screenWidth = screen ? screen->availableGeometry().width() : 1024;
  // The toolkit's own hard limit of a box's width, less the icon and margins.
  const int room = (screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000)) - 120;
  label->setMinimumWidth(std::min(widest + 2, room));
}

// The height a box takes beside its text: the title bar a window manager
// draws, the margins, the row of buttons and the spacing between them, with
// room to spare for the larger fonts of some desktops.
constexpr int kBoxHeightBesideText = 180;

// Keeps the box on the screen: a text taller than the room the screen leaves
// it (a long list of files, say) scrolls in a pane of that height, so that
// the buttons stay in reach and every line can be read. Called once the box
// has its icon and buttons (setting an icon lays the box out anew).
void FitBoxHeight(QMessageBox& box) {
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!label || !grid || !screen) return;
  const int room = screen->availableGeometry().height() - kBoxHeightBesideText;
  const int width = label->minimumWidth();
  const QRect needed = QFontMetrics(label->font())
                           .boundingRect(QRect(0, 0, std::max(width, 1), 1 << 20), Qt::TextWordWrap, label->text());
  if (needed.height() <= room) return;
  const int index = grid->indexOf(label);
  if (index < 0) return;
  int row = 0, column = 0, rows = 0, columns = 0;
  grid->getItemPosition(index, &row, &column, &rows, &columns);
  grid->removeWidget(label);
  auto* pane = new QScrollArea(&box);
  pane->setObjectName(QStringLiteral("vorn_msgbox_text_pane"));
  pane->setFrameShape(QFrame::NoFrame);
  pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  pane->setWidgetResizable(true);
  pane->setWidget(label);
  pane->setMinimumWidth(width + pane->verticalScrollBar()->sizeHint().width() + 2);
  pane->setFixedHeight(room);
  grid->addWidget(pane, row, column, rows, columns);
}

struct ButtonInfo {
  TMsgDlgBtn button;
  TModalResult result;
  const char* caption;
  QMessageBox::ButtonRole role;
};

const ButtonInfo kButtons[] = {
    {mbYes, mrYes, "はい(&Y)", QMessageBox::YesRole},
    {mbNo, mrNo, "いいえ(&N)", QMessageBox::NoRole},
    {mbOK, mrOk, "OK", QMessageBox::AcceptRole},
    {mbCancel, mrCancel, "キャンセル", QMessageBox::RejectRole},
    {mbAbort, mrAbort, "中止(&A)", QMessageBox::DestructiveRole},
    {mbRetry, mrRetry, "再試行(&R)", QMessageBox::ActionRole},
    {mbIgnore, mrIgnore, "無視(&I)", QMessageBox::ActionRole},
};

}  // namespace

std::string DefaultCaption(TMsgDlgType type) {
  switch (type) {
    case mtWarning: return "警告";
    case mtError: return "エラー";
    case mtInformation: return "情報";
    case mtConfirmation: return "確認";
    default: return Application().Title;
  }
}

void SetMessageBoxHook(TMessageBoxHook hook) { Hook() = std::move(hook); }

TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                        TMsgDlgBtn defaultButton, const std::string& caption) {
  TMessageBoxRequest r;
  r.Text = text;
  r.Caption = caption;
  r.Type = type;
  r.Buttons = buttons;
  r.DefaultButton = defaultButton;
  return MessageDlg(r);
}

TModalResult MessageDlg(const TMessageBoxRequest& request) {
  TMessageBoxRequest r = request;
  if (r.Buttons == 0) r.Buttons = mbOK;
  if (r.Caption.empty()) r.Caption = DefaultCaption(r.Type);
  if (Hook()) return Hook()(r);

  qt::EnsureApplication();
  QMessageBox box;
  box.setWindowTitle(qt::ToQString(r.Caption));
  SetBoxText(box, BoxText(r.Text));
  switch (r.Type) {
    case mtWarning: box.setIcon(QMessageBox::Warning); break;
    case mtError: box.setIcon(QMessageBox::Critical); break;
    case mtInformation: box.setIcon(QMessageBox::Information); break;
    case mtConfirmation: box.setIcon(QMessageBox::Question); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
  }
  std::vector<std::pair<QPushButton*, TModalResult>> made;
  QPushButton* first = nullptr;
  QPushButton* escape = nullptr;
  for (const ButtonInfo& b : kButtons) {
    if (!(r.Buttons & b.button)) continue;
    QPushButton* pb = box.addButton(qt::ToQString(b.caption), b.role);
    made.emplace_back(pb, b.result);
    if (!first) first = pb;
    if (r.DefaultButton == b.button) box.setDefaultButton(pb);
    if (b.button == mbCancel || (b.button == mbNo && !(r.Buttons & mbCancel))) escape = pb;
  }
  if (r.DefaultButton == mbNone && first) box.setDefaultButton(first);
  if (!escape && made.size() == 1) escape = first;
  if (escape) box.setEscapeButton(escape);
  FitBoxHeight(box);
  {
    TNestedLoop loop;
    box.exec();
  }
  QAbstractButton* clicked = box.clickedButton();
  for (auto& [pb, result] : made)
    if (pb == clicked) return result;
  return (r.Buttons & mbCancel) ? mrCancel : (r.Buttons & mbNo) ? mrNo : mrOk;
}

void ShowMessage(const std::string& text) { MessageDlg(text, mtCustom, mbOK); }

}  // namespace vorn::platform::ui
