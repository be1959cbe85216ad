#include "calc/core/quantity_text.h"

#include <charconv>
#include <string>

#include "calc/core/calc_errors.h"

namespace vorn {

long double QuantityValue(std::string_view text, std::string_view memberName) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return 0;
  std::size_t last = text.find_last_not_of(' ');
  std::string_view number = text.substr(first, last - first + 1);
  double value = 0;
  auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value,
                                   std::chars_format::fixed);
  if (ec != std::errc() || end != number.data() + number.size()) {
    std::string message = "部材 ";
    message += memberName;
    message += " の数量「";
    message += text;
    message += "」を数値として読めません。";
    throw TCalcError(message);
  }
  return value;
}

}  // namespace vorn
