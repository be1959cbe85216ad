#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include "platform/shell/shell.h"
#include "platform/text/cp932.h"
#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/message_box.h"
#include "platform/ui/testing/ui_driver.h"
#include "support/wait_until.h"
#include "support/window_manager_display.h"

namespace vorn::platform::ui {
namespace {

using testing::UiDriver;
namespace text = vorn::platform::text;

TEST(MessageBox, ScriptAnswersBoxesInOrderAndRecordsThem) {
  UiDriver driver;
  driver.Answer(mrNo, "初期化しますか");
  driver.Answer(mrYes);
  driver.Answer(mrOk);
  platform::shell::Beep();
  EXPECT_EQ(MessageDlg("入力済みの伏図データを初期化しますか？", mtConfirmation, mbYesNo, mbNo, "確認"), mrNo);
  EXPECT_EQ(MessageDlg("削除します。\r\rよろしいですか。", mtWarning, mbYesNoCancel), mrYes);
  ShowMessage("計算が終了しました");
  ASSERT_EQ(driver.Boxes().size(), 3u);
  const auto& first = driver.Boxes()[0];
  EXPECT_EQ(first.Type, mtConfirmation);
  EXPECT_EQ(first.Buttons, static_cast<unsigned>(mbYesNo));
  EXPECT_EQ(first.DefaultButton, mbNo);
  EXPECT_EQ(first.Caption, "確認");
  EXPECT_EQ(driver.Boxes()[1].Caption, "警告");
  EXPECT_EQ(driver.Boxes()[1].Text, "削除します。\r\rよろしいですか。");
  EXPECT_EQ(driver.Boxes()[2].Type, mtCustom);
  EXPECT_EQ(driver.Boxes()[2].Buttons, static_cast<unsigned>(mbOK));
  EXPECT_EQ(driver.Beeps(), 1);
}

// A real box (no script): a long Japanese line stays on one line, so no word
// is cut in two; each CR still starts a line.
TEST(MessageBox, ALineThatFitsTheScreenIsNotWrapped) {
  // About 600 pixels: beyond the toolkit's own wrapping width of 500.
  const std::string line = "階数を設定してください。基礎工事のみの入力の場合も必ず１階建てとして設定して下さい。";
  int labelHeight = 0, lineHeight = 0, labelWidth = 0, textWidth = 0;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    QFontMetrics fm(label->font());
    lineHeight = fm.lineSpacing();
    labelHeight = label->height();
    labelWidth = label->width();
    textWidth = fm.horizontalAdvance(QString::fromStdString(text::ToUtf8(line)));
    box->accept();
  });
  MessageDlg(line + "\r" + line, mtError, mbOK);
  EXPECT_GE(labelWidth, textWidth);
  EXPECT_LT(labelHeight, 3 * lineHeight);  // two lines, not four
  EXPECT_GE(labelHeight, 2 * lineHeight);
}

// Where a shown top-level widget stands on the screen, its frame included:
// under a window manager as the display server has it once the window
// manager has framed it (title bar and borders), offscreen its geometry.
QRect FrameOnScreen(QWidget& w) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return w.frameGeometry();
  test::ServerWindow s;
  test::WaitUntil([&] {
    s = test::QueryServerWindow(w.winId());
    return s.FrameTop > 0 && s.Width == w.width() && s.Height == w.height();
  });
  return QRect(s.X - s.FrameLeft, s.Y - s.FrameTop, s.Width + s.FrameLeft + s.FrameRight,
               s.Height + s.FrameTop + s.FrameBottom);
}

// A real box whose text is taller than the screen (the one message of a
// command that kept a hundred files, a line each): the box, its title bar
// and its OK button stay on the screen's free area, and the text scrolls, so
// that its last line can be brought into view. (Run at 1366 x 768 under a
// window manager too, MessageBoxes.UnderWindowManager1366x768.)
TEST(MessageBox, ATextTallerThanTheScreenScrollsAndTheBoxStaysOnIt) {
  std::string text = "印刷内容は次のＰＤＦファイルに保存しました。\r/home/vorn/.local/share/vorn/print";
  const int files = 100;
  for (int n = 1; n <= files; ++n) text += "\r20250301-101500-" + std::to_string(n) + ".pdf";
  QRect area, frame;
  int okBottom = 0, boxHeight = 0, labelHeight = 0, lineHeight = 0, lastLineBottom = -1, viewHeight = 0;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    area = box->screen()->availableGeometry();
    frame = FrameOnScreen(*box);
    boxHeight = box->height();
    ASSERT_EQ(box->buttons().size(), 1);
    QAbstractButton* ok = box->buttons().front();
    okBottom = ok->mapTo(box, QPoint(0, ok->height())).y();
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    labelHeight = label->height();
    lineHeight = QFontMetrics(label->font()).lineSpacing();
    if (auto* pane = box->findChild<QScrollArea*>()) {
      pane->verticalScrollBar()->setValue(pane->verticalScrollBar()->maximum());
      lastLineBottom = label->mapTo(pane->viewport(), QPoint(0, label->height())).y();
      viewHeight = pane->viewport()->height();
    }
    box->accept();
  });
  MessageDlg(text, mtInformation, mbOK);
  EXPECT_TRUE(area.contains(frame)) << "the box stands at " << frame.x() << "," << frame.y() << " " << frame.width()
                                    << "x" << frame.height() << " on a free area of " << area.width() << "x"
                                    << area.height();
  EXPECT_LE(okBottom, boxHeight) << "the OK button lies within the box";
  EXPECT_GE(labelHeight, (files + 2) * lineHeight) << "every line of the text is laid out";
  ASSERT_GE(lastLineBottom, 0) << "the text does not scroll";
  EXPECT_LE(lastLineBottom, viewHeight) << "scrolled to its end, the last line is in view";
}

TEST(MessageBox, UnexpectedBoxFailsTheTestWithItsText) {
  EXPECT_NONFATAL_FAILURE(
      {
        UiDriver driver;
        EXPECT_EQ(MessageDlg("データの保存に失敗しました。", mtError, mbOK), mrOk);
      },
      "unexpected message box");
  EXPECT_NONFATAL_FAILURE(
      {
        UiDriver driver;
        driver.Answer(mrYes, "終了");
        MessageDlg("保存しますか", mtWarning, mbYesNo);
      },
      "lacks");
  EXPECT_NONFATAL_FAILURE({
    UiDriver driver;
    driver.Answer(mrYes);
  }, "never shown");
}

TEST(MessageBox, ExceptionFromAHandlerIsShownOnceInAnErrorBox) {
  UiDriver driver;
  TForm form("ErrForm");
  TButton inner(&form, "inner");
  TButton outer(&form, "outer");
  int after = 0;
  inner.OnClick = [](TObject*) { throw std::runtime_error("値を再入力してください!"); };
  // A handler that clicks another one in code: the error passes up to the one dispatch.
  outer.OnClick = [&](TObject*) {
    inner.Click();
    ++after;
  };
  form.Show();
  driver.Answer(mrOk, "値を再入力してください!");
  driver.Click(outer);
  ASSERT_EQ(driver.Boxes().size(), 1u);
  EXPECT_EQ(driver.Boxes()[0].Type, mtError);
  EXPECT_EQ(after, 0);
  // The window goes on working.
  outer.OnClick = [&](TObject*) { ++after; };
  driver.Click(outer);
  EXPECT_EQ(after, 1);
}

}  // namespace
}  // namespace vorn::platform::ui
