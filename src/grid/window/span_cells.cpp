/*
 * Turns a typed span into the text its cell shows, or refuses it.
 */
#include "grid/window/span_cells.h"

#include <cstdio>
#include <stdexcept>

#include "app/input_checks.h"
#include "app/rounding.h"

namespace vorn {

std::string ConversionErrorText(const std::string& text) { return FloatConversionMessage(text); }

bool FormatSpanCell(const std::string& typed, std::string& shown) {
  long double value = 0.0L;
  if (!TryTextToFloat(typed, value)) throw std::invalid_argument(ConversionErrorText(typed));
  const long double v = static_cast<long double>(Round(value * 10000.0L)) / 10000.0L;
  char buffer[64];
  std::snprintf(buffer, sizeof(buffer), "%.3Lf", v);
  std::string text = buffer;
  // The sign test uses the printed text: 0.0004 survives the rounding to 0.1 mm but prints as
  // 0.000, so it is refused and `shown` stays untouched.
  long double back = 0.0L;
  TryTextToFloat(text, back);
  if (Round(back * 10000.0L) <= 0) return false;
  if (text.size() < 8) text.insert(0, 8 - text.size(), ' ');
  shown = text;
  return true;
}

}  // namespace vorn
