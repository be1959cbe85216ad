/*
 * Fills the settings record with defaults and moves it to and from disk as one raw block, so the
 * struct's packed layout is the file format.
 */
#include "app/input_condition.h"

#include <cstring>

#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"

namespace vorn {

void SetInpCondDefaults(TInpCondRec& rec) {
  auto* bytes = reinterpret_cast<std::uint8_t*>(&rec);
  // Bytes 10 and 11 fall between the two fills and keep what the caller had there.
  std::memset(bytes, 1, 10);
  std::memset(bytes + 12, 0, sizeof(TInpCondRec) - 12);
}

void LoadInpCond(TInpCondRec& rec, const std::string& progDir) {
  SetInpCondDefaults(rec);
  std::string path = platform::fs::JoinPath(progDir, kInpCondFileName);
  if (!platform::fs::FileExists(path)) return;
  try {
    // The assignment happens only once the read has returned, so a throw leaves the defaults
    // whole.
    rec = platform::fs::ReadBlockFile<TInpCondRec>(path);
  } catch (const platform::fs::RecordFileError&) {
    // A file of the wrong size is not ours to trust: keep the defaults.
  }
}

void SaveInpCond(const TInpCondRec& rec, const std::string& progDir) {
  platform::fs::WriteBlockFile(platform::fs::JoinPath(progDir, kInpCondFileName), rec);
}

}  // namespace vorn
