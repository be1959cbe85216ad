#pragma once
// Reading back the CSV files the results area writes: the raw bytes, their
// CR LF lines, and the cells of a line as a CSV reader splits them.

#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace vorn::test {

// The lines of a CSV text split at CR LF (the part after the last CR LF, empty
// for a text that ends with one, is the last element).
inline std::vector<std::string> CsvLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
    lines.push_back(text.substr(from, at - from));
  lines.push_back(text.substr(from));
  return lines;
}

// The cells of one line: "," separates, a quoted cell may hold "," and "" for a quote.
inline std::vector<std::string> CsvCells(const std::string& line) {
  std::vector<std::string> cells(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char ch = line[i];
    if (quoted) {
      if (ch == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        cells.back() += '"';
        ++i;
      } else if (ch == '"') {
        quoted = false;
      } else {
        cells.back() += ch;
      }
    } else if (ch == '"') {
      quoted = true;
    } else if (ch == ',') {
      cells.emplace_back();
    } else {
      cells.back() += ch;
    }
  }
  return cells;
}

}  // namespace vorn::test
