#include "app/work_folder_lock.h"

#include "platform/fs/paths.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace pfs = platform::fs;

namespace {

// The folder whose lock holds the work folder.
std::string HoldingFolder(const std::string& workFolder) {
  return pfs::ExtractFileDir(pfs::ExcludeTrailingSlash(workFolder));
}

}  // namespace

bool IsWorkFolderName(const std::string& name) { return platform::text::UpperAscii(name) == "TMP"; }

bool TWorkFolderLock::Take(const std::string& workFolder) { return lock_.Take(HoldingFolder(workFolder)); }

bool TWorkFolderLock::Holds(const std::string& workFolder) const { return lock_.Holds(HoldingFolder(workFolder)); }

bool IsWorkFolderOfAnotherCopy(const std::string& folder) {
  const std::string f = pfs::ExcludeTrailingSlash(folder);
  return IsWorkFolderName(pfs::ExtractFileName(f)) && pfs::FolderLockedByAnotherProcess(HoldingFolder(f));
}

std::string WorkFolderInUseMessage(const std::string& workFolder, const std::string& projectName,
                                   const std::string& whatNow) {
  const std::string project = projectName.empty() ? std::string() : "物件「" + projectName + "」の";
  return project + "作業フォルダー「" + pfs::ExcludeTrailingSlash(workFolder) +
         "」は、\r\r別に起動しているＶＯＲＮが使用しています。\r\r" + whatNow;
}

}  // namespace vorn
