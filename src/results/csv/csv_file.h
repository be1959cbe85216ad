#pragma once
// The CSV files of the results area: the whole text built in memory, lines
// ended by CR LF, cells separated by ",", CP932 bytes as they are, no
// byte-order mark, a fixed name in the work folder. The write appends one
// more CR LF and replaces an existing file atomically: on failure the old
// file stays as it was and platform::fs::RecordFileError names the file.

#include <string>
#include <string_view>

namespace vorn {

// A text cell: quoted (inner quotes doubled) only when it holds "," or a
// double quote, so a name with a comma keeps its line's cells in place.
std::string CsvCell(std::string_view text);

class TCsvText {
 public:
  // Appends a line and its CR LF.
  void Line(std::string_view line) {
    text_.append(line);
    text_ += "\r\n";
  }
  // Appends text without a line end.
  void Append(std::string_view text) { text_.append(text); }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// Writes the text and one more CR LF to WorkDir + name (the workspace's work folder).
void WriteCsvFile(std::string_view name, const std::string& text);

}  // namespace vorn
