#include "composite/rule_field_checks.h"

#include <cmath>

#include "app/input_checks.h"
#include "app/number_format.h"
#include "openings/cell_numbers.h"

namespace vorn {

namespace {

// Shift-JIS keeps every byte below 0x20 (and 0x7F) for control characters:
// no lead or trail byte of a double-byte character falls there.
bool HasControlCharacter(const std::string& text) {
  for (const char ch : text) {
    const auto b = static_cast<unsigned char>(ch);
    if (b < 0x20 || b == 0x7F) return true;
  }
  return false;
}

std::string Bound(long double v, bool whole) {
  return whole ? std::to_string(static_cast<long long>(v)) : Num_Str3(static_cast<float>(v));
}

}  // namespace

std::string OneLineFieldProblem(const std::string& field, const std::string& text, std::size_t bytes) {
  if (HasControlCharacter(text)) return field + "に改行などの制御文字は入力できません。";
  if (text.size() > bytes)
    return field + "は半角" + std::to_string(bytes) + "文字（全角" + std::to_string(bytes / 2) +
           "文字）以内で入力してください。";
  return {};
}

std::string NumberFieldProblem(const std::string& field, const std::string& text, long double min, long double max,
                               bool whole) {
  const std::string typed = TrimBlanks(text);
  if (typed.empty()) return {};
  if (HasControlCharacter(text)) return field + "に改行などの制御文字は入力できません。";
  long double v = 0;
  if (whole) {
    std::int32_t i = 0;
    if (!TryTextToInt(typed, i)) return field + ": " + IntegerConversionMessage(typed);
    v = i;
  } else if (!TryTextToFloat(typed, v)) {
    return field + ": " + FloatConversionMessage(typed);
  }
  if (!(v >= min && v <= max)) return field + ": " + RangeMessage(Bound(min, whole), Bound(max, whole));
  return {};
}

}  // namespace vorn
