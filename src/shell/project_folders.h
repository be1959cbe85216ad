#pragma once
// The project folder model: the main window's folder fields, what makes a
// folder a project, the work copy and the steps that move a project into it.
// A project is a folder holding "物件名.Txt" (its name on the first line) and
// either the loose project files or "VornData.Lzh"; while it is open the
// program works in its "Tmp" folder, and only a save writes the copy back.
// Paths are CP932 with "/" as separator, folders without a trailing "/".

#include <cstdint>
#include <string>
#include <vector>

#include "app/folder_transfer.h"
#include "app/work_folder_lock.h"

namespace vorn {

// The folder fields of the main window, through which every window finds the
// project files.
struct ProjectFolderFields {
  std::string WorkFolder;     // work folder; empty until the first New
  std::string ProgFolder;     // program folder
  std::string WorkDir;        // WorkFolder + "/"; every project file is WorkDir + name
  std::string ProgDir;        // ProgFolder + "/"
  std::string ProjectFolder;  // folder of the open project; ProgFolder while unsaved
  std::string StoreFolder;    // folder that Save writes to; equals ProjectFolder
  std::string ProjectNameFile = kProjectNameFile;
  std::string ProjectName;
  std::int32_t DialogResult = 0;  // project dialog: 1 done, 2 cancelled, 7 failed
  std::string LastFolder;         // last project opened or saved under a new folder
  std::int32_t PlanColor = 0;
  std::int32_t MsgColor = 0;
  std::uint8_t CloseAccepted = 0;
  std::uint8_t OpeningsValid = 0;
  // Holds WorkFolder for this copy of the program while it works there
  // (app/work_folder_lock.h).
  TWorkFolderLock WorkLock;
  // Holds StoreFolder where WorkLock does not: after 名前を付けて保存 the
  // copy saves into a project folder other than the one its work copy lies
  // in, and no other copy opens, saves over or deletes that project.
  TWorkFolderLock StoreLock;
};

// Results of the project dialog.
inline constexpr std::int32_t kDialogDone = 1;
inline constexpr std::int32_t kDialogCancelled = 2;
inline constexpr std::int32_t kDialogFailed = 7;

// The fields of a freshly created main window: program folder fields set,
// project, store and work folder empty.
void InitFolderFields(ProjectFolderFields& f, const std::string& progFolder);
// Points the fields at a project folder: its work folder is folder + "/Tmp".
void SetFolderFieldsFor(ProjectFolderFields& f, const std::string& folder);

// This copy's claim on the project folder `folder` (the data folder for a
// new project), through which it opens, saves or deletes the project, made
// before anything of the open project is given up: true when the fields hold
// that folder already (as the work copy's or as the store folder) or `claim`
// took it now; false, with nothing taken, when another running copy of the
// program holds it. With `made` given, a folder that does not exist is made
// first so that it is held before a save writes into it (*made: this claim
// made it).
bool ClaimWorkFolder(const ProjectFolderFields& f, const std::string& folder, TWorkFolderLock& claim,
                     bool* made = nullptr);
// SetFolderFieldsFor, after which the fields hold the claimed work folder;
// the one they held before, and the store folder a save-as held, go free.
void SetFolderFieldsFor(ProjectFolderFields& f, const std::string& folder, TWorkFolderLock& claim);
// After a save into the store folder: the fields hold it from now on (taking
// over `claim`), and a store folder they held before goes free.
void KeepStoreFolderHeld(ProjectFolderFields& f, TWorkFolderLock& claim);
// Lets go of every folder the fields hold (the program ends, or gives up its project).
void ReleaseFolders(ProjectFolderFields& f);
// What a copy tells when another running copy has the project `folder` open
// or saves into it: the project's name and the folder (its work folder when
// it holds one), then `whatNow`.
std::string ProjectInUseMessage(const std::string& folder, const std::string& whatNow);
// The end of the message when Open or the recent projects meet such a project.
inline constexpr char kOpenInUse[] = "この物件は開けません。\r\rこの物件の作業は、そのＶＯＲＮで続けて下さい。";

// The change test: true when the work copy holds nothing newer than what was
// saved (against "VornData.Lzh" when the store folder holds one).
bool IsWorkUnchanged(const ProjectFolderFields& f);

// folder + "/物件名.Txt".
std::string NameFileOf(const std::string& folder);
bool IsProjectFolder(const std::string& folder);
// The first line of a text file without its line end; empty when unreadable.
std::string ReadFirstLine(const std::string& path);
// The text after the last separator; empty when there is none.
std::string LastComponent(const std::string& path);
// The text before the last separator.
std::string ParentFolder(const std::string& path);
// A project whose "Tmp" still holds "物件名.Txt": an earlier run did not end normally.
bool HasUnfinishedWorkCopy(const std::string& folder);

// Finishes or undoes what a save killed half-way left in the project folder,
// in the work copy and in the program folder (its settings and shared
// copies) (platform/fs/file_set.h), before anything reads them. What it
// finished or undid is kept for TakeRecoveryNotice. The temporary folder
// that a table merge cut short left in the project folder or its work copy
// is removed without a word.
void RecoverProjectFolders(const ProjectFolderFields& f);

// The message that tells the user what the recoveries since the last call
// found: that the last save was interrupted, whether each folder now holds
// the saved or the earlier state, and the files concerned. Empty when they
// found nothing.
std::string TakeRecoveryNotice(const ProjectFolderFields& f);

// Fills the work folder from the project folder (after recovering the
// project folder): extracts "VornData.Lzh" when the project holds one,
// otherwise mirrors the loose files.
bool TransferProjectToWork(const ProjectFolderFields& f);

// Zeroes the program-wide project header and reads "Bukken.vrn" of the work
// folder into it when present.
void ReadProjectHeader(const std::string& workDir);

// Deletes a project: its files, its work folder "Tmp" and then the folder
// itself when nothing else is left in it. Subfolders other than "Tmp" and
// hidden files are never touched, so a folder that holds more than the
// project keeps what is not the project's. False (after an error box through
// the transfer view) when a deletion failed.
bool DeleteProjectFolder(const std::string& folder);

}  // namespace vorn
