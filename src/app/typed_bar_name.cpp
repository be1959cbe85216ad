#include "app/typed_bar_name.h"

#include "app/number_format.h"
#include "app/program_tables.h"

namespace vorn {

namespace {

// The last row 1 ... 100 named exactly `name`; an empty name is no bar.
std::int32_t LastRowNamed(std::string_view name) {
  if (name.empty()) return 0;
  std::int32_t found = 0;
  for (std::int32_t i = 1; i <= 100; ++i) {
    if (BarNames[i].view() == name) found = i;
  }
  return found;
}

}  // namespace

std::vector<std::string> TypedBarReadings(std::string_view text) {
  const std::string none = BarNameOf(0, 0);
  std::vector<std::string> readings{std::string(text)};
  if (text.empty() || text == none) return readings;
  if (text.compare(0, none.size(), none) == 0)
    readings.emplace_back(text.substr(none.size()));
  else
    readings.push_back(none + std::string(text));
  return readings;
}

std::int32_t TypedBarRow(std::string_view text) {
  for (const std::string& reading : TypedBarReadings(text)) {
    if (const std::int32_t row = LastRowNamed(reading)) return row;
  }
  return 0;
}

bool IsNoBarText(std::string_view text) { return text.empty() || text == BarNameOf(0, 0); }

}  // namespace vorn
