/*
 * Decides by the presence of files alone, without opening them.
 */
#include "project/formwork_references.h"

#include "platform/fs/files.h"

namespace vorn {

bool ProjectRefersToFormworkKinds(const std::string& workDir) {
  namespace pfs = platform::fs;
  if (pfs::FileExists(workDir + "SecNumLstNew2.vrn")) return true;
  if (pfs::FileExists(workDir + "OptSecNumNew2.vrn")) return true;
  std::string folder = workDir;
  // ListFiles is given the folder without its closing slash, while the names above need it.
  if (!folder.empty() && folder.back() == '/') folder.pop_back();
  return !pfs::ListFiles(folder, "ComplexMashiconGNew*.vrn").empty();
}

}  // namespace vorn
