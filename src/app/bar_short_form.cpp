/*
 * Tries each bar name as a short form against the text and remembers two rows, the last match and
 * the last match with the wanted first character.
 */
#include "app/bar_short_form.h"

#include <string>

#include "app/program_tables.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace {

// Cuts by character, as a double-byte one takes two bytes.
std::string_view FirstChar(std::string_view s) {
  if (s.empty()) return s;
  return s.substr(0, platform::text::CharLength(s, 0));
}

// The probe found on a character boundary of the text.
bool Contains(std::string_view text, std::string_view probe) {
  for (std::size_t i = 0; i + probe.size() <= text.size(); i += platform::text::CharLength(text, i)) {
    if (text.substr(i, probe.size()) == probe) return true;
  }
  return false;
}

}  // namespace

std::int32_t ShortFormSecondBar(std::string_view text, std::int32_t firstRow) {
  const std::string_view lead =
      firstRow >= 1 && firstRow <= 100 ? FirstChar(BarNames[firstRow].view()) : std::string_view();
  std::int32_t lastFound = 0;
  std::int32_t lastSameLead = 0;
  for (int i = 1; i <= 100; ++i) {
    const std::string_view name = BarNames[i].view();
    if (name.empty()) continue;
    // "D16" gives ".16", which "D13.16" contains.
    const std::string probe = "." + std::string(name.substr(FirstChar(name).size()));
    if (!Contains(text, probe)) continue;
    lastFound = i;
    if (FirstChar(name) == lead) lastSameLead = i;
  }
  // With `firstRow` outside 1 ... 100 the lead is empty, no name equals it, and the last match
  // counts.
  return lastSameLead != 0 ? lastSameLead : lastFound;
}

}  // namespace vorn
