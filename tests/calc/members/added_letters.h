#pragma once
// The letters of a member list's additional formulas as a member sees them:
// each letter written alone as one formwork formula counted once, read back
// from the member's level-1 lines, where its row's formula is "(value)*1".

#include <map>
#include <string>
#include <vector>

#include "calc/core/level_records.h"
#include "lists/list_add_part.h"
#include "platform/fs/record_stream.h"

namespace vorn::test {

// Formwork rows 0, 1, ... hold the letters of `letters`, one each, times "1"
// (a TLstAddPart, or the footing list's own layout of the same rows).
template <class AddPart>
void PutLetterRows(AddPart& part, const std::string& letters) {
  for (std::size_t i = 0; i < letters.size(); ++i) {
    part.FormFormula[i] = std::string(1, letters[i]);
    part.FormTimes[i] = "1";
  }
}

// The member list's formwork lines (named 型枠) of the `member`-th member
// (from 0) of a level-1 file, in row order; rows without a quantity make none.
inline std::vector<TLevel1Rec> ListFormworkLines(const std::string& level1File, int member = 0) {
  std::vector<TLevel1Rec> out;
  int seen = -1;
  for (const TLevel1Rec& r : platform::fs::ReadCountedFile<TLevel1Rec>(level1File, 10000)) {
    if (r.ItemCode == Lvl1ItemCode::Header) ++seen;
    if (seen == member && r.ItemCode == Lvl1ItemCode::AddFormwork && r.Name1.view() == "型枠") out.push_back(r);
  }
  return out;
}

// The value text each letter became, by the lines' order; "?" and the
// formula for a line that is not "(value)*1", "-" for a missing line.
inline std::map<char, std::string> LetterValues(const std::vector<TLevel1Rec>& lines, const std::string& letters) {
  std::map<char, std::string> out;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (i >= lines.size()) {
      out[letters[i]] = "-";
      continue;
    }
    const std::string f = lines[i].FormulaText.str();
    const bool framed = f.size() > 4 && f.front() == '(' && f.compare(f.size() - 3, 3, ")*1") == 0;
    out[letters[i]] = framed ? f.substr(1, f.size() - 4) : "?" + f;
  }
  return out;
}

}  // namespace vorn::test
