/*
 * Reads and writes the two colours as lines of text. Reading gives both values from the file or
 * both standard ones, never a mixture.
 */
#include "app/display_colours.h"

#include <optional>

#include "app/input_checks.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace pfs = platform::fs;

DisplayColours ReadColorFile(const std::string& progDir) {
  DisplayColours standard;
  std::optional<std::string> bytes = pfs::ReadFile(pfs::JoinPath(progDir, kColorFileName));
  if (!bytes) return standard;
  std::int32_t values[2];
  std::size_t pos = 0;
  for (std::int32_t& v : values) {
    // Stops when the line before was the last and had no line feed: for a file holding only "5",
    // `pos` is then 2, past its size of 1.
    if (pos > bytes->size()) return standard;
    std::size_t end = bytes->find('\n', pos);
    std::string line = bytes->substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    // Accepts LF alone as well as CR LF.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!TryTextToInt(line, v)) return standard;
    pos = end == std::string::npos ? bytes->size() + 1 : end + 1;
  }
  return DisplayColours{values[0], values[1]};
}

void WriteColorFile(const std::string& progDir, const DisplayColours& colours) {
  std::string text = std::to_string(colours.PlanColor) + "\r\n" + std::to_string(colours.MsgColor) + "\r\n0\r\n";
  pfs::ByteWriter w;
  w.WriteBytes(text.data(), text.size());
  w.Save(pfs::JoinPath(progDir, kColorFileName));
}

}  // namespace vorn
