#include "app/input_checks.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "app/number_format.h"
#include "platform/ui/message_box.h"

namespace vorn {

std::string InputText;
std::uint8_t InputError = 0;
std::uint8_t IntMode = 0;
std::int32_t IntMin = 0;
std::int32_t IntMax = 0;
float FloatMin = 0.0f;
float FloatMax = 0.0f;

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Real text as float32; false when it is no number or leaves the float32 range.
bool TextToSingle(std::string_view text, float& value) {
  long double v = 0.0L;
  if (!TryTextToFloat(text, v)) return false;
  if (std::fabs(v) > std::numeric_limits<float>::max()) return false;
  value = static_cast<float>(v);
  return true;
}

}  // namespace

std::string IntegerConversionMessage(const std::string& text) {
  return "'" + text + "' は有効な整数ではありません。";
}

std::string FloatConversionMessage(const std::string& text) {
  return "'" + text + "' は有効な浮動小数点数ではありません。";
}

void ShowCheckMessage(const std::string& text) {
  platform::ui::MessageDlg(text, platform::ui::mtError, platform::ui::mbOK);
}

std::string RangeMessage(std::string_view minimum, std::string_view maximum) {
  return "値が入力範囲外です。入力範囲は\r\n" + std::string(minimum) + " から " + std::string(maximum) +
         " までです。";
}

bool TryTextToInt(std::string_view text, std::int32_t& value) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i >= text.size()) return false;
  std::uint64_t magnitude = 0;
  auto res = std::from_chars(text.data() + i, text.data() + text.size(), magnitude, base);
  if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return false;
  // Hexadecimal texts may spell any 32-bit pattern ("$FFFFFFFF" is -1).
  if (base == 16) {
    if (magnitude > 0xFFFFFFFFull) return false;
    auto bits = static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude));
    value = negative ? static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(bits)) : bits;
    return true;
  }
  const std::uint64_t limit = negative ? 2147483648ull : 2147483647ull;
  if (magnitude > limit) return false;
  value = negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                   : static_cast<std::int32_t>(magnitude);
  return true;
}

bool TryTextToFloat(std::string_view text, long double& value) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && text[begin] == ' ') ++begin;
  while (end > begin && text[end - 1] == ' ') --end;
  std::string_view t = text.substr(begin, end - begin);
  std::size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    negative = t[i] == '-';
    ++i;
  }
  std::size_t digits = 0;
  std::size_t start = i;
  while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t expDigits = 0;
    while (i < t.size() && IsDigit(t[i])) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  if (i != t.size()) return false;
  long double v = 0.0L;
  auto res = std::from_chars(t.data() + start, t.data() + t.size(), v, std::chars_format::general);
  if (res.ec == std::errc::result_out_of_range) {
    v = std::numeric_limits<long double>::infinity();
  } else if (res.ec != std::errc()) {
    return false;
  }
  value = negative ? -v : v;
  return true;
}

void CheckNumText(std::string& text) {
  InputError = 0;
  bool ok;
  if (IntMode != 0) {
    std::int32_t v = 0;
    ok = TryTextToInt(text, v);
  } else {
    float v = 0.0f;
    ok = TextToSingle(text, v);
  }
  if (!ok) {
    ShowCheckMessage(kReenterMessage);
    InputError = 1;
  }
}

void CheckRangeText(std::string& text) {
  InputError = 0;
  if (IntMode != 0) {
    std::int32_t v = 0;
    if (!TryTextToInt(text, v)) {
      InputError = 1;
      ShowCheckMessage(kReenterMessage);
      return;
    }
    if (v < IntMin || v > IntMax) {
      InputError = 1;
      ShowCheckMessage(RangeMessage(std::to_string(IntMin), std::to_string(IntMax)));
    }
    return;
  }
  float v = 0.0f;
  if (!TextToSingle(text, v)) {
    InputError = 1;
    ShowCheckMessage(kReenterMessage);
    return;
  }
  CheckRangeValue(v);
}

void CheckRangeValue(float& value) {
  InputError = 0;
  if (value < FloatMin || value > FloatMax) {
    InputError = 1;
    ShowCheckMessage(RangeMessage(FixedText(FloatMin, 2, 7), FixedText(FloatMax, 2, 7)));
  }
}

bool CheckedInt(const std::string& text, std::int32_t min, std::int32_t max, std::int32_t& value) {
  InputText = text;
  IntMode = 1;
  IntMin = min;
  IntMax = max;
  CheckNumText(InputText);
  if (InputError == 0) CheckRangeText(InputText);
  IntMode = 0;
  if (InputError != 0) return false;
  return TryTextToInt(InputText, value);
}

bool CheckedReal(const std::string& text, float min, float max, float& value) {
  InputText = text;
  IntMode = 0;
  FloatMin = min;
  FloatMax = max;
  CheckNumText(InputText);
  if (InputError == 0) CheckRangeText(InputText);
  if (InputError != 0) return false;
  long double v = 0.0L;
  TryTextToFloat(InputText, v);
  value = static_cast<float>(v);
  return true;
}

}  // namespace vorn
