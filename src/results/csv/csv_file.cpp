/*
 * Quotes single cells and saves a finished text byte for byte in the work folder, so the encoding
 * the caller built reaches the disk unconverted.
 */
#include "results/csv/csv_file.h"

#include "calc/core/calc_workspace.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"

namespace vorn {

std::string CsvCell(std::string_view text) {
  // ',' and '"' are never trail bytes of a double-byte character.
  if (text.find_first_of(",\"") == std::string_view::npos) return std::string(text);
  std::string out = "\"";
  for (char ch : text) {
    // With this, 5"x comes out as "5""x".
    if (ch == '"') out += '"';
    out += ch;
  }
  return out + "\"";
}

void WriteCsvFile(std::string_view name, const std::string& text) {
  platform::fs::ByteWriter w;
  w.WriteBytes(text.data(), text.size());
  w.WriteBytes("\r\n", 2);
  w.Save(platform::fs::JoinPath(CalcWork().WorkDir, name));
}

}  // namespace vorn
