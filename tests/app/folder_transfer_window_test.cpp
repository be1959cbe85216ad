// The folder transfers in the running program: the progress window and the
// archiver's error box.
#include <gtest/gtest.h>

#include "app/folder_transfer.h"
#include "app/msg_window.h"
#include "app/msg_window_transfer_view.h"
#include "app/transfer_view.h"
#include "platform/fs/files.h"
#include "platform/ui/testing/ui_driver.h"
#include "support/temp_folder.h"

namespace ui = vorn::platform::ui;
using vorn::test::TempFolder;
using vorn::test::WriteBytes;

TEST(FolderTransferWindow, ArchiverErrorShowsAnErrorBoxAndTheWindowCloses) {
  ui::testing::UiDriver driver;
  vorn::UseMsgWindowForTransfers();
  struct Restore {
    ~Restore() { vorn::SetTransferView(nullptr); }
  } restore;
  TempFolder dir;
  WriteBytes(dir / "P/VornData.Lzh", "not an archive at all, but long enough");
  driver.Answer(ui::mrOk, "ERROR_FILE_STYLE");
  EXPECT_FALSE(vorn::ArchiveTransfer(dir / "P", dir / "P/Tmp", vorn::kArchiveExtract));
  ASSERT_EQ(driver.Boxes().size(), 1u);
  EXPECT_EQ(driver.Boxes()[0].Text, "ERROR_FILE_STYLE\r指定されたファイルは\r有効なLZH書庫ではありません。\r");
  EXPECT_EQ(driver.Boxes()[0].Type, ui::mtError);
  EXPECT_EQ(driver.Boxes()[0].Buttons, ui::mbOK);
  EXPECT_EQ(vorn::MsgWindow, nullptr);
  // A transfer with a gauge opens and closes the window without a box.
  WriteBytes(dir / "Q/a.vrn", "a");
  EXPECT_TRUE(vorn::MirrorFolder(dir / "Q", dir / "Q/Tmp", vorn::kMirrorRead));
  EXPECT_EQ(vorn::MsgWindow, nullptr);
  EXPECT_EQ(driver.Boxes().size(), 1u);
}
