/*
 * Maps a work folder to its parent folder and takes, tests or queries the lock there, and words
 * the messages for a folder in use. The lock methods and IsWorkFolderOfAnotherCopy go through
 * HoldingFolder, so they agree on which folder carries the lock.
 */
#include "app/work_folder_lock.h"

#include "platform/fs/paths.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace pfs = platform::fs;

namespace {

// The folder whose lock holds the work folder.
std::string HoldingFolder(const std::string& workFolder) {
  // The trailing slash goes first, or the last part cut off would be the empty one behind it:
  // "C:\Data\Tmp\" has to give "C:\Data".
  return pfs::ExtractFileDir(pfs::ExcludeTrailingSlash(workFolder));
}

}  // namespace

// The literal is kWorkFolderName in upper case; the two have to change together.
bool IsWorkFolderName(const std::string& name) { return platform::text::UpperAscii(name) == "TMP"; }

bool TWorkFolderLock::Take(const std::string& workFolder) { return lock_.Take(HoldingFolder(workFolder)); }

bool TWorkFolderLock::TakeMaking(const std::string& workFolder, bool* made) {
  return lock_.TakeMaking(HoldingFolder(workFolder), made);
}

bool TWorkFolderLock::Holds(const std::string& workFolder) const { return lock_.Holds(HoldingFolder(workFolder)); }

bool IsWorkFolderOfAnotherCopy(const std::string& folder) {
  const std::string f = pfs::ExcludeTrailingSlash(folder);
  // The name is tested first: a folder not called Tmp gives false even when its parent is locked.
  return IsWorkFolderName(pfs::ExtractFileName(f)) && pfs::FolderLockedByAnotherProcess(HoldingFolder(f));
}

namespace {

std::string InUse(const std::string& what, const std::string& folder, const std::string& projectName,
                  const std::string& whatNow) {
  // Without a project name the sentence starts at the kind of folder.
  const std::string project = projectName.empty() ? std::string() : "物件「" + projectName + "」の";
  return project + what + "「" + pfs::ExcludeTrailingSlash(folder) + "」は、\r\r別に起動しているＶＯＲＮが使用しています。\r\r" +
         whatNow;
}

}  // namespace

std::string FolderInUseMessage(const std::string& folder, const std::string& projectName, const std::string& whatNow) {
  return InUse("フォルダー", folder, projectName, whatNow);
}

std::string WorkFolderInUseMessage(const std::string& workFolder, const std::string& projectName,
                                   const std::string& whatNow) {
  return InUse("作業フォルダー", workFolder, projectName, whatNow);
}

}  // namespace vorn
