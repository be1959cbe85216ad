/*
 * Checks typed entries and builds the message to show, or an empty text when the entry passes.
 * ThickeningTextProblem deals with the letters and the pitch mark itself, then hands what is left
 * to NumberFieldProblem.
 */
#include "composite/rule_field_checks.h"

#include <cmath>

#include "app/input_checks.h"
#include "app/number_format.h"
#include "openings/cell_numbers.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace {

// Limits appear in the field's own format: 2 for a whole field, 2.000 otherwise.
std::string Bound(long double v, bool whole) {
  return whole ? std::to_string(static_cast<long long>(v)) : Num_Str3(static_cast<float>(v));
}

}  // namespace

std::string OneLineFieldProblem(const std::string& field, const std::string& text, std::size_t bytes) {
  if (platform::text::HasControlCharacter(text)) return field + "に改行などの制御文字は入力できません。";
  // The limit counts bytes, so a 20-byte field is announced as 20 half-width or 10 full-width
  // characters.
  if (text.size() > bytes)
    return field + "は半角" + std::to_string(bytes) + "文字（全角" + std::to_string(bytes / 2) +
           "文字）以内で入力してください。";
  return {};
}

std::string NumberFieldProblem(const std::string& field, const std::string& text, long double min, long double max,
                               bool whole) {
  const std::string typed = TrimBlanks(text);
  if (typed.empty()) return {};
  if (platform::text::HasControlCharacter(text)) return field + "に改行などの制御文字は入力できません。";
  long double v = 0;
  if (whole) {
    std::int32_t i = 0;
    if (!TryTextToInt(typed, i)) return field + ": " + IntegerConversionMessage(typed);
    v = i;
  } else if (!TryTextToFloat(typed, v)) {
    return field + ": " + FloatConversionMessage(typed);
  }
  // Written as a negated test so that a NaN, which fails every comparison, is refused too.
  if (!(v >= min && v <= max)) return field + ": " + RangeMessage(Bound(min, whole), Bound(max, whole));
  return {};
}

std::string ThickeningTextProblem(TThickeningText field, const std::string& text) {
  std::string t = TrimBlanks(text);
  const std::string letter = platform::text::LowerAscii(t);
  const bool takesA = field == TThickeningText::CutAnchorM || field == TThickeningText::OneDirTopM ||
                      field == TThickeningText::OneDirSideM || field == TThickeningText::TwoDirM;
  if (takesA && (letter == "a" || (letter == "b" && field == TThickeningText::TwoDirM))) return {};
  if (field == TThickeningText::WidePitch) {
    std::string digits;
    // "@300" is checked as "300"; "@" alone becomes empty and passes.
    for (char c : t)
      if (c != '@') digits += c;
    t = digits;
  }
  const bool whole = field == TThickeningText::WidePitch;
  // A bound this wide leaves only the number format to be checked.
  constexpr long double kAny = 1e30L;
  return NumberFieldProblem(ThickeningTextName(field), t, -kAny, kAny, whole);
}

}  // namespace vorn
