#include "calc/core/quantity_text.h"

#include <charconv>
#include <string>

#include "app/number_format.h"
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

void AddQuantityText(platform::text::ShortString<20>& total, std::string_view added, std::string_view memberName) {
  // A member adds "0.00" to the same total for most of its 151 bar lines: the
  // sum of the same two texts as last time is the text made then (texts that
  // were read once are numbers, so nothing would have been thrown).
  struct TLastSum {
    bool Used = false;
    std::string Total, Added, Sum;
  };
  thread_local TLastSum last;
  if (last.Used && total.view() == last.Total && added == last.Added) {
    total = last.Sum;
    return;
  }
  last.Used = false;
  last.Total.assign(total.view());
  last.Added.assign(added);
  last.Sum = Num_Str2(static_cast<float>(QuantityValue(total.view(), memberName) + QuantityValue(added, memberName)));
  last.Used = true;
  total = last.Sum;
}

}  // namespace vorn
