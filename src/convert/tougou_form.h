#pragma once
// The data-integration window (データ統合): the user picks another project
// folder and ticks what to take from it; the start button asks once and runs
// the integration into the open project's work folder, then reports what was
// written and what could not be copied. The main window shows it modally
// while a project is open and reloads the input initial values afterwards.

#include <string>
#include <vector>

#include "convert/data_integration.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/folder_tree.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"

namespace vorn {

class TTougouform : public platform::ui::TForm {
 public:
  // `workDir`: the open project's work folder; `progDir`: the program folder.
  // Floor names and counts come from the program-wide tables.
  TTougouform(std::string workDir, std::string progDir, platform::ui::TForm* owner = nullptr);

  platform::ui::TPanel Panel6;
  platform::ui::TComboBox DriveComboBox1;
  platform::ui::TFolderTree DirectoryListBox1;
  platform::ui::TLabel Label1;
  platform::ui::TEdit Edit1;
  platform::ui::TLabel Label2;
  platform::ui::TCheckListBox clbFsz;
  platform::ui::TLabel Label3;
  platform::ui::TCheckListBox clbList;
  platform::ui::TLabel Label4;
  platform::ui::TCheckListBox clbCList;
  platform::ui::TLabel Label5;
  platform::ui::TCheckListBox clbGList;
  platform::ui::TLabel Label6;
  platform::ui::TCheckListBox clbOpt;
  platform::ui::TLabel Label7;
  platform::ui::TCheckListBox clbExtra;
  platform::ui::TLabel Label8;
  platform::ui::TButton Button2;
  platform::ui::TButton Button1;

  // The source folder, always ending with "/".
  std::string SourceDir;
  // The report of the last run (tests and the caller look at it).
  TTougouReport LastReport;

  void FormShow(platform::ui::TObject* Sender);
  void DriveComboBox1Change(platform::ui::TObject* Sender);
  void DirectoryListBox1Change(platform::ui::TObject* Sender, const std::string& Path);
  void clbFszClick(platform::ui::TObject* Sender);
  void clbListClick(platform::ui::TObject* Sender);
  void clbCListClick(platform::ui::TObject* Sender);
  void clbGListClick(platform::ui::TObject* Sender);
  void clbOptClick(platform::ui::TObject* Sender);
  void Button2Click(platform::ui::TObject* Sender);
  void Button1Click(platform::ui::TObject* Sender);

  // The choices as the check lists show them now.
  TTougouChoices ReadChoices() const;

 private:
  // The item whose tick changed with the last click (-1 when none), and the
  // remembered ticks of every list brought up to date.
  int ClickedItem(const platform::ui::TCheckListBox& list);
  void RememberTicks();
  // "全…" at item 0 ticks every other item; unticking another unticks item 0.
  void ApplyAllItemRule(platform::ui::TCheckListBox& list, int clicked, int lastItem);
  static void TickAll(platform::ui::TCheckListBox& list);

  std::string workDir_;
  std::string progDir_;
  std::vector<std::vector<bool>> ticks_;
};

}  // namespace vorn
