/*
 * Turns the text of a count or pitch cell into a row's two values. ReadBarValues picks the split
 * by mode and number of sizes and passes each part through CheckedBarValue, which shows the
 * message itself and returns nullopt.
 */
#include "app/typed_bar_value.h"

#include "app/input_checks.h"

namespace vorn {

bool IsPlainNumberText(std::string_view text) {
  bool any = false;
  for (char c : text) {
    const bool number = (c >= '0' && c <= '9') || c == '.';
    if (!number && c != ' ') return false;
    any = any || number;
  }
  return any;
}

std::optional<std::int32_t> CheckedBarValue(const std::string& text) {
  // Tested first, because IsPlainNumberText is false for blanks alone.
  if (text.find_first_not_of(' ') == std::string::npos) return 0;
  if (!IsPlainNumberText(text)) {
    ShowCheckMessage(kReenterMessage);
    return std::nullopt;
  }
  std::int32_t value = 0;
  if (!CheckedInt(text, 0, kBarValueMax, value)) return std::nullopt;
  return value;
}

std::optional<TBarValues> ReadBarValues(const std::string& text, bool pitch, std::int32_t sizes) {
  std::optional<std::int32_t> value1 = 0;
  std::optional<std::int32_t> value2 = 0;
  const std::size_t point = pitch ? std::string::npos : text.find('.');
  if (point != std::string::npos) {
    value1 = CheckedBarValue(text.substr(0, point));
    // The second part is checked only after the first passed, so one entry brings one message at
    // most.
    if (value1) value2 = CheckedBarValue(text.substr(point + 1));
  } else if (pitch || sizes == 1) {
    value1 = CheckedBarValue(text);
  } else if (sizes >= 2) {
    if (const std::optional<std::int32_t> total = CheckedBarValue(text)) {
      // A total of 7 gives 7 / 2 = 3 to the second size and 4 to the first.
      value2 = *total / 2;
      value1 = *total - *value2;
    } else {
      value1 = std::nullopt;
    }
  }
  if (!value1 || !value2) return std::nullopt;
  return TBarValues{*value1, *value2};
}

}  // namespace vorn
