#pragma once
// A project folder taken for this copy before it is opened or written, or
// the user told why it cannot be: another running copy has it open. The
// project dialog and the recent-projects menu tell it alike.

#include <string>

#include "shell/project_folders.h"

namespace vorn {

// This copy's hold on the project folder `folder` (ClaimWorkFolder) for as
// long as `claim` lives: another copy cannot open it meanwhile. False, after
// a beep and a message naming the project, that another running copy has it
// open or saves into it, and `whatNow`, when one does. With `made` given, a
// folder that does not exist is made and held (a save into a new folder).
bool ClaimOrTell(const ProjectFolderFields& f, const std::string& folder, TWorkFolderLock& claim,
                 const char* whatNow, bool* made = nullptr);

}  // namespace vorn
