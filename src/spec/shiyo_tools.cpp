/*
 * Checks and fills the specification model for the window's tools. The concrete-type functions
 * keep names and the numbers that refer to them in step, and the two value functions turn typed
 * text into a valid number. The remaining functions write grade names, the coefficient table and
 * the page records. SetStandardCoefficients registers the symbols L1 and L2 that
 * AutoSetCoefficients requires, so on an empty table it has to run first.
 */
#include "spec/shiyo_tools.h"

#include <algorithm>
#include <cstring>

#include "app/input_checks.h"
#include "app/program_tables.h"
#include "spec/shiyo_page_rows.h"

namespace vorn {

int PackConcreteTypeNames(TShiyoTypeRec& types) {
  constexpr int kSlots = 101;
  int newIndex[kSlots];
  int next = 0;
  // Maps each old slot to its new one, or to -1 when it has no name. Names in slots 0, 2 and 3
  // give 0, -1, 1, 2, and next ends at 3.
  for (int i = 0; i < kSlots; ++i) newIndex[i] = types.ConTypeNames[i].empty() ? -1 : next++;
  platform::text::ShortString<6> packed[kSlots]{};
  for (int i = 0; i < kSlots; ++i) {
    if (newIndex[i] >= 0) packed[newIndex[i]] = types.ConTypeNames[i];
  }
  // Slots from next onwards are cleared, or names that moved down would be listed twice.
  for (int i = 0; i < kSlots; ++i) {
    if (i < next) {
      types.ConTypeNames[i] = packed[i];
    } else {
      types.ConTypeNames[i].clear();
    }
  }
  int reset = 0;
  for (int p = 0; p < kShiyoPartCount; ++p) {
    for (int f = 0; f < kShiyoFloorSlots; ++f) {
      std::int32_t& kind = types.ConKind[p][f];
      // Numbers outside the name table are left as they are; they cannot be looked up in newIndex.
      if (kind < 0 || kind >= kSlots) continue;
      // In the example above a kind of 3 becomes 2. A kind of 0 without a name already means type
      // 1, so it is neither changed nor counted.
      if (newIndex[kind] >= 0) {
        kind = newIndex[kind];
      } else if (kind != 0) {
        // Its name was deleted: type 1.
        const bool shown = f < FloorCount && !(p == kShiyoPartColumn - 1 && f == 0);
        // Every orphaned entry is reset, but the count leaves out floors from FloorCount on and
        // the column part on the first floor.
        if (shown) ++reset;
        kind = 0;
      }
    }
  }
  return reset;
}

bool ConcreteTypeValue(const TShiyoTypeRec& types, const std::string& text, int& value, std::string& message) {
  message.clear();
  // Starting at 1 lets empty text pass as type 1. When the text is no number, value keeps what the
  // caller had.
  std::int32_t v = 1;
  if (!text.empty() && !TryTextToInt(text, v)) return false;
  // The upper limit is tested first, which keeps v - 1 inside the table. A number without a name
  // sets the message; 0 or less becomes 1 silently.
  if (v > 100 || (v >= 1 && types.ConTypeNames[v - 1].empty())) {
    message = "該当するコンクリート種類は登録されていません。";
    v = 1;
  }
  if (v < 1) v = 1;
  value = v;
  return true;
}

bool SpecificationValue(const std::string& text, int& value) {
  std::int32_t v = 1;
  if (!text.empty() && !TryTextToInt(text, v)) return false;
  // "6" and "0" both give 1, and unlike for the concrete type there is no message.
  value = v < 1 || v > 5 ? 1 : v;
  return true;
}

std::vector<std::string> CollectGradeNames(const TShiyoData& data, int page, int spec, int subPage) {
  std::vector<std::string> names;
  for (int k = 1; k < kShiyoGradeColumns; ++k) {
    const std::string name = PageText(data.Cell(k, spec, subPage), page, 0).str();
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  return names;
}

void ApplyGradeNames(TShiyoData& data, int page, int spec, int subPage, const std::vector<std::string>& names,
                     bool allPages) {
  // Without allPages both loops shrink to the single page and sub-page passed in.
  for (int p = allPages ? 1 : page; p <= (allPages ? kShiyoPageCount : page); ++p) {
    for (int t = allPages ? 0 : subPage; t <= (allPages ? kShiyoSubPages - 1 : subPage); ++t) {
      for (int r = 1; r <= 9; ++r) {
        // Columns beyond the list are emptied: three names fill columns 1 to 3 and clear 4 to 9.
        // Names after the ninth are ignored.
        PageText(data.Cell(r, spec, t), p, 0) = r - 1 < static_cast<int>(names.size()) ? names[r - 1] : std::string();
      }
    }
  }
}

void SetStandardCoefficients(TShiyoData& data, int spec) {
  // The whole table is cleared first, since the standard set fills only 8 grade rows and 7 symbols
  // and older entries would remain around it.
  for (auto& s : data.Symbols[spec]) s.clear();
  for (auto& symbol : data.SymbolValues[spec])
    for (auto& v : symbol) v.clear();
  for (auto& g : data.SymbolGrades[spec]) g.clear();
  const char* const grades[8] = {"規格なし", "SD295A", "SD295B", "SD345", "SDR295", "SDR345", "SD390", "SD490"};
  const char* const symbols[7] = {"L1", "L2", "L3b", "L3s", "L1H", "L2H", "L3Hb"};
  const char* const low[7] = {"40d", "35d", "25d", "10d&0.15m", "30d", "25d", "15d"};
  const char* const high[7] = {"45d", "40d", "25d", "10d&0.15m", "35d", "30d", "15d"};
  for (int g = 0; g < 8; ++g) data.SymbolGrades[spec][g] = grades[g];
  for (int s = 0; s < 7; ++s) {
    data.Symbols[spec][s] = symbols[s];
    // Rows 0 to 5, up to SDR345, take the low values; SD390 and SD490 take the high ones. L1 is
    // thus 40d for SD345 and 45d for SD390.
    for (int g = 0; g < 8; ++g) data.SymbolValues[spec][s][g] = g < 6 ? low[s] : high[s];
  }
}

namespace {

void Text(TShiyoCell& cell, int page, int offset, const char* value) { PageText(cell, page, offset) = value; }

// Copied as bytes because the field is addressed by its offset in the record, not by its type.
void Float(TShiyoCell& cell, int page, int offset, float value) {
  std::memcpy(PageRecordBytes(cell, page) + offset, &value, sizeof value);
}

// Both ends are included, so 228 to 233 sets six bytes.
void Bytes(TShiyoCell& cell, int page, int from, int to, std::uint8_t value) {
  std::memset(PageRecordBytes(cell, page) + from, value, static_cast<std::size_t>(to - from + 1));
}

// Writes by byte offset, so a change in a page record's layout must be repeated here. The first
// write is at offset 12, behind the grade name at offset 0, which therefore survives.
void AutoPage(TShiyoCell& c, int page) {
  const std::int32_t weldFrom = 4;
  std::memcpy(PageRecordBytes(c, page) + 12, &weldFrom, sizeof weldFrom);
  switch (page) {
    case kShiyoPageF:
      Text(c, page, 16, "L1");
      Text(c, page, 27, "12.3d");
      for (int o : {40, 44, 48}) Float(c, page, o, 0.1f);
      // Texts lie 11 bytes apart, so the six start at 52, 63 and so on up to 107.
      for (int i = 0; i < 6; ++i) Text(c, page, 52 + 11 * i, "0");
      Bytes(c, page, 228, 233, 0);
      break;
    case kShiyoPageFC:
      Text(c, page, 16, "L1");
      Text(c, page, 27, "12.3d");
      Float(c, page, 40, 0.0f);
      Text(c, page, 55, "0.15m");
      Text(c, page, 66, "0.15m");
      Bytes(c, page, 187, 188, 0);
      c.FC.JointMode = 0;
      break;
    // One set of offsets serves all three pages because they share the slab record.
    case kShiyoPageR:
    case kShiyoPageS:
    case kShiyoPageD:
      Text(c, page, 16, "L1");
      Text(c, page, 27, "15d");
      Text(c, page, 38, "L2");
      Text(c, page, 49, "L2");
      Text(c, page, 126, "0");
      Text(c, page, 137, "0");
      Bytes(c, page, 284, 287, 0);
      break;
    case kShiyoPageC:
      Text(c, page, 16, "L1");
      Text(c, page, 27, "12.3d");
      Text(c, page, 38, "H/2");
      Text(c, page, 49, "H/2");
      Text(c, page, 60, "15d");
      Text(c, page, 71, "15d");
      Bytes(c, page, 192, 195, 0);
      break;
    case kShiyoPageW:
      Text(c, page, 16, "L2");
      Text(c, page, 27, "L2");
      Text(c, page, 38, "L1");
      Text(c, page, 49, "L1");
      Float(c, page, 60, 0.1f);
      Float(c, page, 64, 0.1f);
      for (int o : {68, 90, 112, 134, 156, 178}) Text(c, page, o, "L2");
      Text(c, page, 200, "0");
      for (int o : {211, 222, 233}) Text(c, page, o, "L1");
      Text(c, page, 244, "15d");
      Bytes(c, page, 365, 367, 0);
      break;
    case kShiyoPageFG:
    case kShiyoPageG: {
      // From the anchorage texts on, fields in the G record lie 15 bytes earlier than in the FG
      // record. The offsets below are those of FG: 64 there is 49 on page G. The two floats at 52
      // and 56 are written for FG only.
      const int s = page == kShiyoPageFG ? 0 : 15;
      Text(c, page, 16, "L1");
      Text(c, page, 27, "12.3d");
      Text(c, page, 38, "L1");
      if (page == kShiyoPageFG) {
        Float(c, page, 52, 0.1f);
        Float(c, page, 56, 0.1f);
      }
      const std::pair<int, const char*> anchors[] = {
          {64, "L2"},  {86, "C+L1"}, {97, "L2"},  {119, "L2"}, {130, "c*2/3+0.2m"}, {152, "L2"},
          {174, "L2"}, {185, "L2"},  {196, "L2"}, {207, "L2"}, {262, "0"},          {273, "0"},
          {284, "W+L1"}, {295, "L2"}};
      for (const auto& [offset, value] : anchors) {
        Text(c, page, offset - s, value);
        // The top bars have their own copy of the anchorage texts, kTopBarOffset further on, and
        // start with the same values.
        Text(c, page, offset - s + kTopBarOffset, value);
      }
      for (int o : {548, 559, 570}) Text(c, page, o - s, "15d");
      // The "*" in the middle stands for whatever the two end ranges leave over, as the page
      // explanation describes. The same three texts go into two groups, starting at 581 and 614.
      const char* const ranges[3] = {"L/4", "*", "L/4"};
      for (int i = 0; i < 3; ++i) {
        Text(c, page, 581 - s + 11 * i, ranges[i]);
        Text(c, page, 614 - s + 11 * i, ranges[i]);
      }
      Bytes(c, page, 757 - s, 766 - s, 0);
      PageRecordBytes(c, page)[767 - s] = 1;
      PageRecordBytes(c, page)[768 - s] = 0;
      break;
    }
    default:
      break;
  }
}

}  // namespace

// The grade columns the standard coefficients are written into.
constexpr int kAutoGradeColumns = kShiyoGradeColumns - 1;

bool AutoSetCoefficients(TShiyoData& data, int spec, int page, int subPage, bool allPages) {
  int registered = 0;
  for (const auto& symbol : data.Symbols[spec]) {
    if (symbol.view() == "L1" || symbol.view() == "L2") ++registered;
  }
  // The texts AutoPage writes refer to L1 and L2. Refusing before the first write leaves the data
  // untouched.
  if (registered < 2) return false;
  for (int p = allPages ? 1 : page; p <= (allPages ? kShiyoPageCount : page); ++p) {
    for (int t = allPages ? 0 : subPage; t <= (allPages ? kShiyoSubPages - 1 : subPage); ++t) {
      // Grade columns 0 to 8: the last column keeps what it holds.
      for (int k = 0; k < kAutoGradeColumns; ++k) AutoPage(data.Cell(k, spec, t), p);
    }
  }
  return true;
}

}  // namespace vorn
