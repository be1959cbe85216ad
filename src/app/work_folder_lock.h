#pragma once
// A work folder belongs to one running copy of the program. A copy holds the
// work folder it uses (the data folder's "Tmp" of an unsaved project, a
// project's "Tmp" while it is open) for as long as it works there, and a
// second copy on the same folders never takes, copies over or deletes it.
//
// The lock lies on the folder that holds the work folder (the data folder or
// the project folder), not on "Tmp" itself: New, Open and Exit delete the
// work folder and make it anew, and a lock on a deleted folder would keep no
// one out of its successor. The operating system drops the lock when the
// copy ends, a crash included, and it leaves nothing on disk: after a crash
// the next start finds the work copy free and offers it back as unfinished
// work, and no save, archive or project copy ever carries the lock.
//
// The same lock holds a project folder that a copy saves into while its work
// copy lies elsewhere (after 名前を付けて保存, shell/project_folders.h), and a
// new folder that a save or a project copy makes: such a folder is made and
// held in one step (TakeMaking), so that of two copies that make one folder
// at once one holds it and the other is refused.

#include <string>

#include "platform/fs/folder_lock.h"

namespace vorn {

// The name of the work folder inside a project folder or the program folder.
inline constexpr const char* kWorkFolderName = "Tmp";

// True for the reserved work-folder name in any letter case.
bool IsWorkFolderName(const std::string& name);

class TWorkFolderLock {
 public:
  // Holds the work folder `workFolder` for this copy (letting go of the one
  // held before): false, holding nothing, when another running copy holds it.
  bool Take(const std::string& workFolder);
  // Take, making the folder that holds the work folder when it does not
  // exist yet (a project folder that a save is about to make); *made tells
  // whether this call made it.
  bool TakeMaking(const std::string& workFolder, bool* made);
  void Release() { lock_.Release(); }
  bool Held() const { return lock_.Held(); }
  // True when this lock holds `workFolder` (any spelling of it).
  bool Holds(const std::string& workFolder) const;

 private:
  platform::fs::FolderLock lock_;
};

// True when `folder` is a work folder that another running copy of the
// program holds.
bool IsWorkFolderOfAnotherCopy(const std::string& folder);

// What a copy tells when another running copy uses a project folder that
// holds no work folder (it saves there; its work copy is elsewhere): the
// project (when `projectName` is given) and the folder, then `whatNow`.
std::string FolderInUseMessage(const std::string& folder, const std::string& projectName,
                               const std::string& whatNow);

// What a copy tells when another running copy uses a work folder: the
// project (when `projectName` is given) and the folder, that another running
// copy of the program uses it, then `whatNow`: what this copy does not do and
// what the user can do.
std::string WorkFolderInUseMessage(const std::string& workFolder, const std::string& projectName,
                                   const std::string& whatNow);

}  // namespace vorn
