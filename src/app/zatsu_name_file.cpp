/*
 * Copies the three ZatsuNames entries from and to a file holding a single packed record.
 */
#include "app/zatsu_name_file.h"

#include "app/program_tables.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace pfs = platform::fs;

bool ReadZatsuNameFile(const std::string& path) {
  if (!pfs::FileExists(path)) return false;
  const TZatsuNameFile file = pfs::ReadBlockFile<TZatsuNameFile>(path);
  // The global names change only after the whole record is read; a missing file leaves them as
  // they were.
  for (int i = 0; i < 3; ++i) ZatsuNames[i] = file.Names[i];
  return true;
}

void WriteZatsuNameFile(const std::string& path) {
  TZatsuNameFile file{};
  for (int i = 0; i < 3; ++i) file.Names[i] = ZatsuNames[i];
  pfs::WriteBlockFile(path, file);
}

}  // namespace vorn
