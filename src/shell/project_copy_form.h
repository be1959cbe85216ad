#pragma once
// The project copy dialog (物件複写): copies every file of a project folder
// chosen in the left tree into a new folder, named in the edit, inside the
// place chosen in the right tree. It never touches the open project, and it
// neither copies from nor into a work folder another running copy holds.

#include <string>

#include "shell/project_folders.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/folder_tree.h"
#include "platform/ui/form.h"

namespace vorn {

// The folders chosen in the left (project) and right (place) tree; they
// outlive the dialog.
extern std::string CopySrcFolder;
extern std::string CopyDstFolder;

class TDataCopy_Form : public platform::ui::TForm {
 public:
  TDataCopy_Form(const ProjectFolderFields& menu, platform::ui::TForm* owner = nullptr);

  platform::ui::TPanel pn_FileM10;
  platform::ui::TPanel pn_File10;
  platform::ui::TLabel lbl_File10;
  platform::ui::TFolderTree ftvp_file11;
  platform::ui::TPanel pn_File20;
  platform::ui::TLabel lbl_File20;
  platform::ui::TFolderTree ftvp_file21;
  platform::ui::TPanel grp_File10;
  platform::ui::TLabel lbl_File11;
  platform::ui::TPanel pn_File11;
  platform::ui::TLabel lbl_File12;
  platform::ui::TPanel pn_File12;
  platform::ui::TLabel lbl_File21;
  platform::ui::TPanel pn_File21;
  platform::ui::TLabel lbl_File22;
  platform::ui::TEdit ed_File22;
  platform::ui::TLabel lbl_File32;
  platform::ui::TLabel lbl_File33;
  platform::ui::TLabel lbl_File34;
  platform::ui::TButton bt_File11;
  platform::ui::TButton bt_File12;

  void FormShow(platform::ui::TObject* Sender);
  void ftvp_file11Change(platform::ui::TObject* Sender, const std::string& Path);
  void ftvp_file21Change(platform::ui::TObject* Sender, const std::string& Path);
  void ed_File22KeyUp(platform::ui::TObject* Sender, int& Key, platform::ui::TShiftState Shift);
  void bt_File11Click(platform::ui::TObject* Sender);
  void bt_File12Click(platform::ui::TObject* Sender);
  // Shows the chosen project in the fields; runs after a folder is chosen in the left tree.
  void ftvp_File11Click(platform::ui::TObject* Sender);
  // Checks the chosen place; runs after a folder is chosen in the right tree.
  void ftvp_File21Click(platform::ui::TObject* Sender);

 private:
  std::string Destination() const;
  void DestinationStatus();
  const ProjectFolderFields& menu_;
};

}  // namespace vorn
