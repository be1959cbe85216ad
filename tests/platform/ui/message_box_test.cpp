#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include "platform/shell/shell.h"
#include "platform/text/cp932.h"
#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/message_box.h"
#include "platform/ui/testing/ui_driver.h"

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
