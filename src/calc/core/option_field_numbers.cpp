/*
 * Turns option edit texts into floats, or throws a TCalcError that names the field; the two Takes
 * functions ask the same parsers without throwing.
 */
#include "calc/core/option_field_numbers.h"

#include "app/number_conversion.h"
#include "calc/core/calc_errors.h"

namespace vorn {

std::string NotANumberMessage(const std::string& field, const std::string& text) {
  return field + "の値 '" + text + "' は数値ではありません。";
}

float OptionFieldReal(const char* field, const std::string& text) {
  long double value = 0;
  if (!TryTextToFloat(text, value)) throw TCalcError(NotANumberMessage(field, text));
  return static_cast<float>(value);
}

float OptionFieldInteger(const char* field, const std::string& text) {
  std::int32_t value = 0;
  if (!TryTextToInt(text, value)) throw TCalcError(NotANumberMessage(field, text));
  // Integers up to 16777216 are exact as a float; 16777217 would become 16777216.
  return static_cast<float>(value);
}

bool TakesRealOption(const std::string& text) {
  long double value = 0;
  // The empty text is accepted before the parser is asked.
  return text.empty() || TryTextToFloat(text, value);
}

bool TakesIntegerOption(const std::string& text) {
  std::int32_t value = 0;
  return TryTextToInt(text, value);
}

}  // namespace vorn
