#pragma once
// The project dialog (TFileForm): open a project, save it, save it under a
// new folder, delete a project. The caller sets the caption, shows one of the
// four pages and reads the result from the main window's DialogResult
// (1 done, 2 cancelled, 7 failed). Open and the saves move the files between
// the project folder and the work copy themselves.

#include <functional>
#include <string>

#include "shell/project_folders.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/folder_tree.h"
#include "platform/ui/form.h"

namespace vorn {

class THistoryMenu;

// The folder last chosen on each page; they outlive the dialog.
extern std::string OpenSelFolder;
extern std::string SaveSelFolder;
extern std::string SaveAsSelFolder;
extern std::string DeleteSelFolder;

class TFileForm : public platform::ui::TForm {
 public:
  // `menu` are the main window's folder fields; `history` receives the
  // folders opened or saved under a new name (may be null).
  TFileForm(ProjectFolderFields& menu, THistoryMenu* history, platform::ui::TForm* owner = nullptr);

  platform::ui::TPageControl pc_FileForm;
  platform::ui::TTabSheet tbs_Page10;
  platform::ui::TTabSheet tbs_Page20;
  platform::ui::TTabSheet tbs_Page30;
  platform::ui::TTabSheet tbs_Page40;

  // Open.
  platform::ui::TLabel lbl_File10;
  platform::ui::TFolderTree ftvp_file11;
  platform::ui::TPanel grp_File10;
  platform::ui::TLabel lbl_File12;
  platform::ui::TPanel pn_File11;
  platform::ui::TLabel lbl_File13;
  platform::ui::TPanel pn_File12;
  platform::ui::TButton bt_File11;
  platform::ui::TButton bt_File12;
  // Save.
  platform::ui::TLabel lbl_File20;
  platform::ui::TFolderTree ftvp_file21;
  platform::ui::TPanel grp_File20;
  platform::ui::TLabel lbl_File22;
  platform::ui::TPanel pn_File21;
  platform::ui::TLabel lbl_File23;
  platform::ui::TPanel pn_File22;
  platform::ui::TButton bt_File21;
  platform::ui::TButton bt_File22;
  platform::ui::TButton bt_File23;
  // Save as.
  platform::ui::TLabel lbl_File30;
  platform::ui::TFolderTree ftvp_file31;
  platform::ui::TPanel grp_File30;
  platform::ui::TLabel lbl_File31;
  platform::ui::TLabel lbl_File32;
  platform::ui::TPanel pn_File31;
  platform::ui::TLabel lbl_File33;
  platform::ui::TEdit ed_File31;
  platform::ui::TButton bt_File31;
  platform::ui::TButton bt_File32;
  platform::ui::TButton bt_File33;
  // Delete.
  platform::ui::TLabel lbl_File40;
  platform::ui::TFolderTree ftvp_file41;
  platform::ui::TPanel grp_File40;
  platform::ui::TLabel lbl_File42;
  platform::ui::TPanel pn_File41;
  platform::ui::TLabel lbl_File43;
  platform::ui::TPanel pn_File42;
  platform::ui::TButton bt_File41;
  platform::ui::TButton bt_File42;

  // Runs once a project has been chosen for opening, before anything of it
  // is read: the main window deletes the previous work copy here, so that a
  // cancelled open leaves the open project as it was.
  std::function<void()> OnDiscardWorkCopy;
  // Set when Open took over an unfinished work copy instead of reading the project.
  bool TookUnfinishedCopy = false;

  // Makes a page the one the dialog shows.
  void ShowPage(platform::ui::TTabSheet& page);

  void FormShow(platform::ui::TObject* Sender);
  void FormClose(platform::ui::TObject* Sender, platform::ui::TCloseAction& Action);
  void ftvp_file11Change(platform::ui::TObject* Sender, const std::string& Path);
  void ftvp_file21Change(platform::ui::TObject* Sender, const std::string& Path);
  void ftvp_file31Change(platform::ui::TObject* Sender, const std::string& Path);
  void ftvp_file41Change(platform::ui::TObject* Sender, const std::string& Path);
  void ed_File31KeyUp(platform::ui::TObject* Sender, int& Key, platform::ui::TShiftState Shift);
  void bt_File11Click(platform::ui::TObject* Sender);
  void bt_File12Click(platform::ui::TObject* Sender);
  void bt_File21Click(platform::ui::TObject* Sender);
  void bt_File22Click(platform::ui::TObject* Sender);
  void bt_File23Click(platform::ui::TObject* Sender);
  void bt_File31Click(platform::ui::TObject* Sender);
  void bt_File32Click(platform::ui::TObject* Sender);
  void bt_File33Click(platform::ui::TObject* Sender);
  void bt_File41Click(platform::ui::TObject* Sender);
  void ftvp_File41Click(platform::ui::TObject* Sender);

  // Writes the name file of a folder from the project header ("Bukken.vrn"
  // of that folder when present) and removes the lock files of the
  // table-based printing. False when the name file could not be written.
  bool Bukken_Write(const std::string& folder);

 private:
  void BuildPage(platform::ui::TTabSheet& page, platform::ui::TLabel& caption, platform::ui::TFolderTree& tree,
                 platform::ui::TPanel& group);
  void Finish(std::int32_t result);
  void SaveTo(bool compressed);
  // Writes the work copy into the store folder (plain or compressed) with the
  // dialog hidden; false after telling why it failed.
  bool TransferToStore(bool compressed);
  void SaveAs(bool compressed);
  void ShowProjectPanels(const std::string& folder, platform::ui::TPanel& name, platform::ui::TPanel& folderName,
                         bool warnWhenMissing);
  void ExistingProjectStatus();
  void WarnStatus(const std::string& text);
  void ReshowAfterTransfer();
  bool WriteNameFile(const std::string& folder);
  // True, after telling the user and ending the dialog as failed, when the
  // work folder a save would write from is gone: nothing is written then.
  bool WorkCopyMissing();

  ProjectFolderFields& menu_;
  THistoryMenu* history_;
  bool resultSet_ = false;
  bool reshowing_ = false;
  bool showing_ = false;  // the show handler fills the name
};

}  // namespace vorn
