// Qt's own dialogs as the user meets them: the colour dialog of TColorDialog
// opened for real (no test hook), its caption, labels and buttons read off
// the screen, then cancelled with its own button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/gfx/qt_bridge.h"
#include "platform/ui/dialogs.h"

namespace vorn::platform::ui {
namespace {

namespace qt = vorn::platform::gfx::qt;

struct ShownDialog {
  std::string title;
  std::vector<std::string> texts;  // labels and buttons, as shown
};

// Runs `open` (which shows a modal dialog) and reads the dialog once it is
// up; the dialog is then closed with its button "キャンセル" when it has one.
ShownDialog ReadModalDialog(const std::function<void()>& open) {
  ShownDialog shown;
  std::function<void()> look;
  look = [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
      QTimer::singleShot(0, look);  // not up yet: look again on the next turn
      return;
    }
    shown.title = qt::FromQString(modal->windowTitle());
    for (auto* label : modal->findChildren<QLabel*>())
      if (label->isVisible()) shown.texts.push_back(qt::FromQString(label->text()));
    QPushButton* cancel = nullptr;
    for (auto* button : modal->findChildren<QPushButton*>()) {
      if (!button->isVisible()) continue;
      shown.texts.push_back(qt::FromQString(button->text()));
      if (button->text() == QString::fromUtf8(u8"キャンセル")) cancel = button;
    }
    if (cancel) cancel->click();
    else modal->close();
  };
  QTimer::singleShot(0, look);
  open();
  return shown;
}

bool Holds(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(StandardDialogs, ColourDialogSpeaksJapanese) {
  qt::EnsureApplication();
  TColorDialog dialog;
  bool chosen = true;
  const ShownDialog shown = ReadModalDialog([&] { chosen = dialog.Execute(); });
  EXPECT_FALSE(chosen);  // cancelled by its own キャンセル button
  EXPECT_EQ(shown.title, "色を選択");
  for (const char* text : {"基本カラー(&B)", "スクリーンの色を取得(&P)", "OK", "キャンセル"})
    EXPECT_TRUE(Holds(shown.texts, text)) << text;
  for (const char* english : {"Select Color", "&Basic colors", "&Pick Screen Color", "Cancel"})
    EXPECT_FALSE(Holds(shown.texts, english) || shown.title == english) << english;
}

}  // namespace
}  // namespace vorn::platform::ui
