/*
 * Converts the reference grid to text and back. SlabToGSaveText ends each of the eight cells with
 * a comma, so LoadSlabToGText can cut eight fields per line with CutCsvField; areas and total come
 * back as saved text and are not recomputed. AvailCsvText writes the shown grid, title first, in a
 * layout of its own.
 */
#include "results/reference/slab_to_g_file.h"

#include <cstring>

#include "platform/text/cp932.h"
#include "results/csv/csv_file.h"
#include "results/reference/reference_views.h"

namespace vorn {

const char kAvailNameMessage[] = "ファイル名に \\/:,;*?\"<>| は使用できません。";

bool AvailNameAllowed(const std::string& name) {
  for (std::size_t i = 0; i < name.size(); i += platform::text::CharLength(name, i)) {
    const unsigned char b = static_cast<unsigned char>(name[i]);
    // The step of the loop covers the whole double-byte character, so a second byte equal to "\"
    // (0x5C) is not tested.
    if (platform::text::IsLeadByte(b)) continue;
    if (b < 0x20 || b == 0x7F || std::strchr("\\/:,;*?\"<>|", name[i])) return false;
  }
  return true;
}

std::string SlabToGSaveText(const TTextGrid& g, const std::string& total) {
  std::string text;
  for (int r = 1; r < g.RowCount; ++r) {
    if (g.Cell(0, r).empty() || g.Cell(5, r).empty()) continue;
    for (int c = 0; c < 8 && c < g.ColCount; ++c) text += g.Cell(c, r) + ",";
    text += "\r\n";
  }
  return text + "総計" + total;
}

std::string CutCsvField(std::string& line) {
  const std::size_t comma = line.find(',');  // never a trail byte
  std::string field = line.substr(0, comma);
  // Without a comma the whole line is the field and the line becomes empty, so further cuts give
  // empty cells.
  line.erase(0, comma == std::string::npos ? line.size() : comma + 1);
  return field;
}

void LoadSlabToGText(const std::string& text, TTextGrid& g, std::string& total) {
  ResetAvailGrid(g, AvailView == 2 ? 2 : 1);
  AvailRowCount = 0;
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(from, end - from);
    from = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.compare(0, std::strlen("総計"), "総計") == 0) {
      total = line.substr(std::strlen("総計"));
      continue;
    }
    const int row = ++AvailRowCount;
    if (row >= g.RowCount) g.SetRowCount(row + 1);
    for (int c = 0; c < 8; ++c) g.Cell(c, row) = CutCsvField(line);
  }
}

std::string AvailCsvText(const std::string& title, const TTextGrid& g) {
  TCsvText out;
  out.Append(CsvCell(title));
  out.Append("\r\n");
  // Each row starts with a line end, so one blank line stands between the title and the headers.
  for (int r = 0; r < g.RowCount; ++r) {
    out.Append("\r\n");
    for (int c = 0; c < g.ColCount; ++c) {
      out.Append(CsvCell(g.Cell(c, r)));
      out.Append(",");
    }
  }
  return out.Text();
}

}  // namespace vorn
