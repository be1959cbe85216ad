/*
 * Turns a list of names into a counted file of fixed-size records and back. Read takes the smaller
 * of the stored count and the records that fit in the bytes, so a cut file does not lead it past
 * the end of the buffer.
 */
#include "results/reference/available_fn_file.h"

#include <cstring>

#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"
#include "platform/text/cp932.h"
#include "platform/text/short_string.h"

namespace vorn {

namespace {

using TFileName100 = platform::text::ShortString<kAvailableNameBytes>;
static_assert(sizeof(TFileName100) == 101);

}  // namespace

bool TAvailableFNFile::Read(const std::string& path, std::vector<std::string>& names) {
  names.clear();
  if (!platform::fs::FileExists(path)) return true;
  const std::optional<std::string> bytes = platform::fs::ReadFile(path);
  if (!bytes || bytes->size() < 4) return false;
  std::int32_t count = 0;
  std::memcpy(&count, bytes->data(), 4);
  // Whole records only: a file of 254 bytes holds 250 / 101 = 2 names, and the 48 bytes after them
  // are ignored.
  const std::size_t held = (bytes->size() - 4) / sizeof(TFileName100);
  // A negative count takes no names, and the return below then gives false.
  const std::size_t wanted = count < 0 ? 0 : static_cast<std::size_t>(count);
  for (std::size_t i = 0; i < wanted && i < held; ++i) {
    TFileName100 name;
    std::memcpy(&name, bytes->data() + 4 + i * sizeof(TFileName100), sizeof name);
    names.push_back(name.str());
  }
  return count >= 0 && held >= wanted;
}

void TAvailableFNFile::Write(const std::string& path, const std::vector<std::string>& names) {
  platform::fs::ByteWriter w;
  w.Write(static_cast<std::int32_t>(names.size()));
  for (const std::string& text : names) {
    TFileName100 name;
    name.clear();
    name.assign(text);
    w.Write(name);
  }
  w.Save(path);
}

}  // namespace vorn
