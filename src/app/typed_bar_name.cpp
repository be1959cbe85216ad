/*
 * Resolves what was typed into a bar field to a row of BarNames. ReadTypedBar first asks
 * IsNoBarText, then TypedBarRow tries each text from TypedBarReadings in turn with FindBarRow.
 */
#include "app/typed_bar_name.h"

#include "app/number_format.h"
#include "app/program_tables.h"

namespace vorn {

std::int32_t FindBarRow(std::string_view name, bool last) {
  if (name.empty()) return 0;
  std::int32_t found = 0;
  for (std::int32_t i = 1; i <= 100; ++i) {
    if (BarNames[i].view() != name) continue;
    found = i;
    if (!last) break;
  }
  return found;
}

std::vector<std::string> TypedBarReadings(std::string_view text) {
  const std::string none = BarNameOf(0, 0);
  std::vector<std::string> readings{std::string(text)};
  if (text.empty() || text == none) return readings;
  // "DD13" gives "DD13" and "D13"; "13" gives "13" and "D13". The text as typed stays first, so an
  // exact name wins.
  if (text.compare(0, none.size(), none) == 0)
    readings.emplace_back(text.substr(none.size()));
  else
    readings.push_back(none + std::string(text));
  return readings;
}

std::int32_t TypedBarRow(std::string_view text) {
  for (const std::string& reading : TypedBarReadings(text)) {
    if (const std::int32_t row = FindBarRow(reading, true)) return row;
  }
  return 0;
}

bool IsNoBarText(std::string_view text) { return text.empty() || text == BarNameOf(0, 0); }

bool ReadTypedBar(std::string_view text, std::int32_t& row) {
  // On refusal row is 0 too, so only the result tells it from no bar.
  row = IsNoBarText(text) ? 0 : TypedBarRow(text);
  return row != 0 || IsNoBarText(text);
}

}  // namespace vorn
