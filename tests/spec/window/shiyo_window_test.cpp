// The specification window through its controls: the two copies at show and
// close, the pages and sub-pages, the top-bar view and the names.
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/fs/files.h"
#include "shiyo_window_fixture.h"
#include "shell/editor_windows.h"
#include "shell/second_menu.h"
#include "app/path_routines.h"

namespace vorn::test {
namespace {

constexpr const char* kAskProject = "用のデータを呼び込みますか？";
constexpr const char* kSaveProject = "のデータと同じ場所に保存しますか？";
constexpr const char* kSaveShared = "共有データとして保存しますか？";

bool Exists(const std::string& path) { return platform::fs::FileExists(path); }

// Both folders start empty, so there is no project copy to ask about and the shared one is shown.
// The four files checked first appear as the window opens; the type file does not, so its presence
// after the close proves that a save ran, and in which folder.
TEST_F(ShiyoWindowTest, NewProjectShowsTheSharedCopyAndSavesIntoTheProject) {
  Show([&](TShiyo& f) {
    EXPECT_EQ(f.Caption(), "仕様設定( 共有仕様）");
    EXPECT_EQ(f.StoreMode, kShiyoSharedCopy);
    for (const char* name : {kShiyoKikakuFile, kShiyoListBoxFile, kShiyoFgHokyoFile, kShiyoBigCFormulaFile}) {
      EXPECT_TRUE(Exists(workDir + name)) << name;
      EXPECT_TRUE(Exists(progDir + name)) << name;  // an empty data folder gets empty tables
    }
    EXPECT_FALSE(Exists(workDir + kShiyoTypeFile));
    EXPECT_EQ(f.btPtn1.Caption(), "仕様1");
    EXPECT_EQ(f.ListBox1.Items.Count(), 1);
    driver.Answer(ui::mrYes, kSaveProject);
    driver.Answer(ui::mrNo, kSaveShared);
  });
  // The recorded boxes outlive the window. Two are the two close questions, so a box raised at
  // show would make three.
  EXPECT_TRUE(driver.Boxes().size() == 2u);  // no question at show
  EXPECT_TRUE(Exists(workDir + kShiyoTypeFile));
  EXPECT_TRUE(Exists(workDir + kShiyoNameRegFile));
  EXPECT_FALSE(Exists(progDir + kShiyoTypeFile));
}

TEST_F(ShiyoWindowTest, OlderProjectTablesAreConvertedBeforeAnyQuestion) {
  WriteBytes(workDir + kShiyoKikaku3XFile, std::string(kShiyoKikaku3XFileSize, '\0'));
  Show([&](TShiyo&) {
    EXPECT_TRUE(Exists(workDir + kShiyoKikakuFile));
    EXPECT_TRUE(driver.Boxes().empty());
    driver.Answer(ui::mrNo, kSaveProject);
    driver.Answer(ui::mrNo, kSaveShared);
  });
}

TEST_F(ShiyoWindowTest, TwoYesAnswersWriteTheSameFilesIntoBothFolders) {
  Show([&](TShiyo& f) {
    // A name is entered so that the saved files carry an edit and not just the defaults of an
    // empty specification.
    driver.Click(f.btFG);
    driver.Type(f.Edit1, "FG");  // a designated name on sub-page 0
    driver.PressKey(f.Edit1, ui::VK_RETURN);
    driver.Answer(ui::mrYes, kSaveProject);
    driver.Answer(ui::mrYes, kSaveShared);
  });
  for (const char* name : {kShiyoTypeFile, kShiyoNameRegFile, kShiyoKikakuFile, kShiyoListBoxFile, kShiyoFgHokyoFile,
                           kShiyoBigCFormulaFile})
    EXPECT_EQ(ReadBytes(workDir + name), ReadBytes(progDir + name)) << name;
  // The project's copy is written before the shared one.
  EXPECT_LE(std::filesystem::last_write_time(workDir + kShiyoTypeFile),
            std::filesystem::last_write_time(progDir + kShiyoTypeFile));
}

TEST_F(ShiyoWindowTest, AFailedSaveAtCloseKeepsTheWindowOpenWithItsEdits) {
  // A folder where the type file goes: the save into the project cannot be done.
  ASSERT_TRUE(platform::fs::ForceDirectories(workDir + kShiyoTypeFile));
  Show([&](TShiyo& f) {
    driver.Click(f.btFG);
    driver.Type(f.Edit1, "FG");
    driver.PressKey(f.Edit1, ui::VK_RETURN);
    // Two answers serve one close: Yes to the project question, then OK to the error box. No
    // answer is queued for the shared question, because a failed project save ends the close
    // there; the last recorded box is the error.
    driver.Answer(ui::mrYes, kSaveProject);
    driver.Answer(ui::mrOk, "データの保存に失敗しました。");
    // CloseQuery is called directly, so the refusal can be looked at while the script still runs.
    // The real close comes after the script and uses the two answers queued at its end.
    EXPECT_FALSE(f.CloseQuery());  // the user's close is refused: the edits are still there
    EXPECT_EQ(f.Edit1.Text(), "FG");
    ASSERT_FALSE(driver.Boxes().empty());
    EXPECT_EQ(driver.Boxes().back().Type, ui::mtError);
    EXPECT_NE(driver.Boxes().back().Text.find(kShiyoTypeFile), std::string::npos);
    // With the folder out of the way the next close saves.
    std::filesystem::remove_all(workDir + kShiyoTypeFile);
    driver.Answer(ui::mrYes, kSaveProject);
    driver.Answer(ui::mrNo, kSaveShared);
  });
  EXPECT_TRUE(Exists(workDir + kShiyoTypeFile));
}

TEST_F(ShiyoWindowTest, SharedCopyOverTheProjectsOwnIsAskedAsAnOverwrite) {
  // A project with its own specification, and a shared copy that differs.
  auto own = std::make_unique<TShiyoData>();
  // The first concrete type name differs between the copies, so the name grid shows which one was
  // loaded.
  own->ShiyoTypes.ConTypeNames[0] = "OWN";
  TShiyoFgHokyoSet fg{};
  SaveShiyoCopy(*own, fg, workDir);
  auto shared = std::make_unique<TShiyoData>();
  shared->ShiyoTypes.ConTypeNames[0] = "SHARED";
  SaveShiyoCopy(*shared, fg, progDir);
  // The project's bytes before the window opens, in the order of the loop: before[0] is the type
  // file and before[1] the kikaku file. A No to the overwrite must leave both as they were.
  std::vector<std::string> before;
  for (const char* name : {kShiyoTypeFile, kShiyoKikakuFile}) before.push_back(ReadBytes(workDir + name));

  // No at show loads the shared copy although the project has its own. That combination turns the
  // close question about the project into an overwrite warning.
  driver.Answer(ui::mrNo, kAskProject);
  Show([&](TShiyo& f) {
    EXPECT_EQ(f.StoreMode, kShiyoSharedCopy);
    EXPECT_EQ(f.sgrConName.Cells(1, 1), "SHARED");
    driver.Answer(ui::mrNo, "上書き");
    driver.Answer(ui::mrNo, kSaveShared);
  });
  ASSERT_GE(driver.Boxes().size(), 2u);
  // Box 0 is the question at show, so box 1 is the first close question. Its default button is No,
  // so that a bare Enter keeps the project's copy.
  const ui::testing::TRecordedBox& question = driver.Boxes()[1];
  EXPECT_EQ(question.Type, ui::mtWarning);
  EXPECT_EQ(question.DefaultButton, ui::mbNo);
  EXPECT_NE(question.Text.find("共有仕様で( テスト物件 )の仕様データを上書き"), std::string::npos);
  EXPECT_EQ(ReadBytes(workDir + kShiyoTypeFile), before[0]);
  EXPECT_EQ(ReadBytes(workDir + kShiyoKikakuFile), before[1]);
}

TEST_F(ShiyoWindowTest, ViewingAGirderPageKeepsDistinctTopBarTexts) {
  auto data = std::make_unique<TShiyoData>();
  data->DesignatedName(kShiyoPageFG, 0, 1) = "FGA";
  // The first index of Cell is the grade column and the last the sub-page. Grade column 0 is shown
  // in grid column 2, so this text is expected at Cells(2, 9) once tab 1 is chosen.
  data->Cell(0, 0, 1).FG.Anchor[kAnchorTopColInner] = "35d";
  data->Cell(0, 0, 1).FG.TopAnchor[kAnchorTopColInner] = "40d";  // an inner-end row differs
  data->Cell(0, 0, 1).FG.Anchor[kAnchorTopColOuter] = "30d";
  TShiyoFgHokyoSet fg{};
  SaveShiyoCopy(*data, fg, workDir);
  const std::string stored = ReadBytes(workDir + kShiyoKikakuFile);

  driver.Answer(ui::mrYes, kAskProject);
  Show([&](TShiyo& f) {
    driver.Click(f.btFG);
    EXPECT_EQ(f.sgrShiyoBase.Cells(1, 8), "上筋柱へ/外端");
    ChooseTab(f, 1);
    EXPECT_EQ(f.CurTab, 1);
    EXPECT_FALSE(f.CheckBox1.Checked());
    EXPECT_EQ(f.sgrShiyoBase.Cells(2, 9), "35d");
    // The same grid rows change from the main-bar to the top-bar texts: row 9 goes from 35d to 40d
    // and its label gains "T.". The view changes, the data does not.
    driver.Click(f.Panel22);  // the top-bar view
    EXPECT_EQ(f.sgrShiyoBase.Cells(1, 9), "T.上筋柱へ/内端");
    EXPECT_EQ(f.sgrShiyoBase.Cells(2, 9), "40d");
    Screenshot(f, "spec_window_fg.png");
    driver.CheckLayout(f);
    driver.Answer(ui::mrYes, kSaveProject);
    driver.Answer(ui::mrNo, kSaveShared);
  });
  // The Yes at close did write the file, so equal bytes show that neither viewing the page nor
  // switching the view copied main-bar texts over the differing top-bar ones.
  EXPECT_EQ(ReadBytes(workDir + kShiyoKikakuFile), stored);

  driver.Answer(ui::mrYes, kAskProject);
  Show([&](TShiyo& f) {
    driver.Click(f.btFG);
    ChooseTab(f, 1);
    // In contrast to viewing, the click overwrites: the inner top-bar text goes from 40d to 35d
    // and the empty outer one becomes 30d. Both close questions are answered No, so the stored
    // copy keeps its texts.
    driver.Click(f.CheckBox1);  // a click copies all 22 main-bar texts
    EXPECT_TRUE(f.CheckBox1.Checked());
    const TShiyoFGRec& r = f.Data->Cell(0, 0, 1).FG;
    for (int i = 0; i < kGirderAnchorCount; ++i) EXPECT_EQ(r.TopAnchor[i].str(), r.Anchor[i].str()) << i;
    EXPECT_EQ(r.TopSameAsMain, 1);
    driver.Answer(ui::mrNo, kSaveProject);
    driver.Answer(ui::mrNo, kSaveShared);
  });
}

TEST_F(ShiyoWindowTest, DesignatedNamesAndTheBigColumnCondition) {
  Show([&](TShiyo& f) {
    driver.Click(f.btG);
    ChooseTab(f, 2);
    // A name longer than 6 bytes was cut without a word (the tab showed it
    // whole until the page was rebuilt): it is told now, to be shortened.
    driver.Type(f.Edit1, "ABCDEFGH");
    // The answer is queued before Enter, since the box opens while the key press is being handled.
    driver.Answer(ui::mrOk, "名称は半角６文字（全角３文字）以内で入力して下さい");
    driver.PressKey(f.Edit1, ui::VK_RETURN);
    // The refused text stays in the focused edit and nothing is stored. Two Backspaces then bring
    // the 8 bytes down to ABCDEF, exactly the 6 that are accepted.
    EXPECT_EQ(f.Edit1.Text(), "ABCDEFGH");
    EXPECT_TRUE(f.Edit1.Focused());
    EXPECT_EQ(f.Data->DesignatedName(kShiyoPageG, 0, 2).str(), "");
    driver.PressKey(f.Edit1, ui::VK_BACK);
    driver.PressKey(f.Edit1, ui::VK_BACK);
    driver.PressKey(f.Edit1, ui::VK_RETURN);
    EXPECT_EQ(f.Ts[2]->Caption(), "ABCDEF");
    EXPECT_EQ(f.Data->DesignatedName(kShiyoPageG, 0, 2).str(), "ABCDEF");

    // The name of another sub-page is refused: the edit showed empty; it
    // shows the sub-page's own name now.
    ChooseTab(f, 3);
    // Sub-page 3 gets a name of its own first, so that the refusal of the duplicate has something
    // to return to.
    driver.Type(f.Edit1, "XY");
    driver.PressKey(f.Edit1, ui::VK_RETURN);
    // Selecting XY makes the next typing replace it, so the edit holds exactly the name of
    // sub-page 2.
    f.Edit1.SelectAll();
    driver.Type(f.Edit1, "ABCDEF");
    driver.Answer(ui::mrOk, "ABCDEFは重複しています");
    driver.PressKey(f.Edit1, ui::VK_RETURN);
    EXPECT_EQ(f.Edit1.Text(), "XY");
    EXPECT_EQ(f.Data->DesignatedName(kShiyoPageG, 0, 3).str(), "XY");

    driver.Type(f.Edit3, "C/2+0.150000");  // 12 bytes
    driver.PressKey(f.Edit3, ui::VK_RETURN);
    EXPECT_EQ(f.Data->BigCFormulaG[0].str(), "C/2+0.150000");
    // Clearing the field by code leaves the stored condition alone. After the 13-byte entry is
    // refused the edit goes back to the stored 12-byte text, unlike the name edit, which keeps a
    // text that is too long.
    f.Edit3.SetText("");
    driver.Type(f.Edit3, "C/2+0.1500000");  // 13 bytes
    driver.Answer(ui::mrOk, "半角１２文字（全角６文字）以内で入力してください");
    driver.PressKey(f.Edit3, ui::VK_RETURN);
    EXPECT_EQ(f.Edit3.Text(), "C/2+0.150000");
    driver.Answer(ui::mrNo, kSaveProject);
    driver.Answer(ui::mrNo, kSaveShared);
  });
}

TEST_F(ShiyoWindowTest, StudColumnRowsFollowTheOptionAtOnce) {
  Show([&](TShiyo& f) {
    driver.Click(f.btC);
    EXPECT_EQ(f.sgrShiyoBase.Cells(0, 11), "");
    driver.Click(f.cbOption2);
    EXPECT_EQ(f.sgrShiyoBase.Cells(0, 11), "間柱定着");
    // One click sets the option in the ten grade columns of the sub-page, not just in one of them.
    for (int k = 0; k < 10; ++k) EXPECT_EQ(f.Data->Cell(k, 0, 0).C.StudColumn, 1);
    driver.Click(f.cbOption2);
    EXPECT_EQ(f.sgrShiyoBase.Cells(0, 11), "");
    driver.Click(f.btPtn2);
    EXPECT_EQ(f.lblShiyo.Caption(), "仕様2");
    // ShiyoNo counts from 0 while the captions count from 1, so 仕様2 is number 1.
    EXPECT_EQ(ShiyoNo, 1);
    driver.Answer(ui::mrNo, kSaveProject);
    driver.Answer(ui::mrNo, kSaveShared);
  });
}

TEST(ShiyoMainWindow, TheSpecificationButtonOpensTheWindow) {
  TempFolder prog;
  // The registry key and the editor table outlive a single test, so both are reset before the menu
  // is built and again at the end.
  Reg_DeleteKey("VornMenu\\");
  Editors() = EditorWindows{};
  ui::testing::UiDriver driver;
  {
    TSecondMenu menu(prog.path());
    menu.Show();
    driver.ProcessEvents();
    ASSERT_TRUE(menu.Button9.Enabled());
    WriteBytes(prog / "Tmp/Bukken.vrn", std::string(1436, '\0'));
    bool shown = false;
    // The handler is registered before the click because the click does not return until the modal
    // window has closed. Inside it the answers must be queued before Close, which raises the
    // questions.
    driver.OnModal("Shiyo", [&](ui::TForm& form) {
      shown = true;
      EXPECT_EQ(form.Caption(), "仕様設定( 共有仕様）");
      driver.Answer(ui::mrNo, kSaveProject);
      driver.Answer(ui::mrNo, kSaveShared);
      form.Close();
    });
    driver.Click(menu.Button9);
    // The expectations inside the handler count only if it ran; without this flag a button that
    // opens nothing would pass.
    EXPECT_TRUE(shown);
  }
  // The menu's block has ended, so the menu is destroyed before the table it may use is reset.
  Editors() = EditorWindows{};
  Reg_DeleteKey("VornMenu\\");
}

}  // namespace
}  // namespace vorn::test
