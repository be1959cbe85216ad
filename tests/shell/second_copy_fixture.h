#pragma once
// Two copies of the program on one data folder, as a user who starts it
// twice has them: the first copy is this test program started again (a
// child main of the test), the second is the main window of the test,
// driven as a user does. What both kinds of two-copies tests share: the
// folders, a whole folder tree to compare, the second copy's steps through
// the menus and dialogs, and the messages it gives when the first copy
// holds a folder.

#include <dirent.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "main_window_fixture.h"
#include "platform/fs/paths.h"
#include "platform/ui/testing/ui_driver.h"
#include "shell/file_form.h"
#include "shell/second_menu.h"
#include "shell_fixture.h"

namespace vorn::test {

// Every file and folder below a folder, by its path from there: a folder made
// inside counts as a change as much as a file.
using Tree = std::map<std::string, std::string>;
inline void AddTree(const std::string& os, const std::string& at, Tree& tree) {
  DIR* d = opendir(os.c_str());
  if (!d) return;
  while (dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    const std::string path = os + "/" + name;
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) continue;
    if (S_ISDIR(st.st_mode)) {
      tree[at + name + "/"] = "";
      AddTree(path, at + name + "/", tree);
    } else {
      std::ifstream in(path, std::ios::binary);
      tree[at + name] = std::string(std::istreambuf_iterator<char>(in), {});
    }
  }
  closedir(d);
}
inline Tree TreeOf(const std::string& folder) {
  Tree tree;
  AddTree(platform::fs::OsPath(folder), "", tree);
  return tree;
}
inline Tree WithoutWorkFolder(Tree tree) {
  for (auto it = tree.begin(); it != tree.end();) it = it->first.rfind("Tmp/", 0) == 0 ? tree.erase(it) : ++it;
  return tree;
}

// The ends of the messages when the first copy holds the folder the second
// copy opens or saves into.
inline constexpr char kOpenInUseEnd[] = "この物件は開けません。\r\rこの物件の作業は、そのＶＯＲＮで続けて下さい。";
inline constexpr char kSaveAsInUseEnd[] = "この物件には保存できません。\r\r他のフォルダー名を指定して下さい。";
inline constexpr char kSaveInUseEnd[] =
    "この物件には上書保存できません。\r\r名前を付けて保存で、他のフォルダーに保存して下さい。";
inline constexpr char kDeleteInUseEnd[] = "この物件は、削除できません。";

class SecondCopyFixture : public MainWindowFixture {
 public:
  // The ways of the tests drive the window through these.
  using MainWindowFixture::driver;
  using MainWindowFixture::menu;
  using MainWindowFixture::prog;
  using MainWindowFixture::Start;
  using MainWindowFixture::Tmp;

  std::string P() const { return projects / "P"; }
  std::string Q() const { return projects / "Q"; }
  std::string R() const { return projects / "R"; }
  std::string X() const { return projects / "X"; }

  // The second copy's 終了, as the issue's user answers it: yes, don't save, yes.
  void Quit() {
    if (!menu || !menu->Visible()) return;  // it has ended already
    if (menu->pn_MainPanel.Visible()) {
      driver.Answer(platform::ui::mrYes, "ＶＯＲＮを終了してよろしいですか。");
      if (!IsWorkUnchanged(*menu)) {
        driver.Answer(platform::ui::mrNo, "現在のデータを保存しますか。");
        driver.Answer(platform::ui::mrYes, "データを保存せずに､ プログラムを終了しますか。");
      }
    }
    driver.ClickMenu(menu->mn_Smn_191);
  }
  void OpenFromRecentList(const std::string& folder) {
    menu->HistoryMenu1.AddEntry(folder);
    driver.ClickMenu(*menu->mn_Smn_100.Items(menu->mn_Smn_100.IndexOf(&menu->mn_Smn_L10) + 1));
  }
  // 開く of `folder`: true when the dialog stayed, to be left by ｷｬﾝｾﾙ.
  bool OpenViaDialog(const std::string& folder) {
    bool stayed = false;
    driver.OnModal("FileForm", [&](platform::ui::TForm& form) {
      auto& f = static_cast<TFileForm&>(form);
      driver.ClickFolder(f.ftvp_file11, folder);
      driver.Click(f.bt_File11);
      stayed = f.ModalResult() == platform::ui::mrNone;
      if (stayed) driver.Click(f.bt_File12);
    });
    driver.ClickMenu(menu->mn_Smn_102);
    return stayed;
  }
  // 名前を付けて保存 into the projects' folder under `name` by `button` (保存 or
  // 圧縮保存): true when the dialog stayed, to be left by ｷｬﾝｾﾙ.
  bool SaveAs(const std::string& name, platform::ui::TButton TFileForm::*button) {
    bool stayed = false;
    driver.OnModal("FileForm", [&](platform::ui::TForm& form) {
      auto& f = static_cast<TFileForm&>(form);
      driver.ClickFolder(f.ftvp_file31, projects.path());
      driver.Click(f.ed_File31);
      f.ed_File31.SelectAll();
      driver.Type(f.ed_File31, name);
      driver.Click(f.*button);
      stayed = f.ModalResult() == platform::ui::mrNone;
      if (stayed) driver.Click(f.bt_File32);
    });
    driver.ClickMenu(menu->mn_Smn_122);
    return stayed;
  }
  // 物件削除 of `folder`, the dialog left by ｷｬﾝｾﾙ.
  void Delete(const std::string& folder) {
    driver.OnModal("FileForm", [&](platform::ui::TForm& form) {
      auto& f = static_cast<TFileForm&>(form);
      driver.ClickFolder(f.ftvp_file41, folder);
      driver.Click(f.bt_File41);
      driver.Click(f.bt_File42);
    });
    menu->mn_Smn_182Click(nullptr);
  }

  // The message the second copy gives when it meets the first copy's work
  // folder, and when it meets a folder the first copy saves into.
  static std::string InUse(const std::string& project, const std::string& work, const std::string& whatNow) {
    return Named(project) + "作業フォルダー「" + work + kInUseTail + whatNow;
  }
  static std::string FolderInUse(const std::string& project, const std::string& folder, const std::string& whatNow) {
    return Named(project) + "フォルダー「" + folder + kInUseTail + whatNow;
  }

  TempFolder projects, go;

 private:
  static constexpr const char* kInUseTail = "」は、\r\r別に起動しているＶＯＲＮが使用しています。\r\r";
  static std::string Named(const std::string& project) {
    return project.empty() ? std::string() : "物件「" + project + "」の";
  }
};

}  // namespace vorn::test
