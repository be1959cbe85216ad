/*
 * Tries ClaimWorkFolder and, when that fails, beeps and shows ProjectInUseMessage with the
 * caller's text, so a caller has only to stop on false.
 */
#include "shell/project_claim.h"

#include "platform/shell/shell.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace ui = platform::ui;

bool ClaimOrTell(const ProjectFolderFields& f, const std::string& folder, TWorkFolderLock& claim,
                 const char* whatNow, bool* made) {
  if (ClaimWorkFolder(f, folder, claim, made)) return true;
  platform::shell::Beep();
  ui::MessageDlg(ProjectInUseMessage(folder, whatNow), ui::mtWarning, ui::mbOK);
  return false;
}

}  // namespace vorn
