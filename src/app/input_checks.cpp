/*
 * Number checks for typed text work on shared state at namespace level. CheckedInt and CheckedReal
 * load the text, mode and bounds into it, run CheckNumText and, if that passed, CheckRangeText,
 * and only then convert the text into the caller's value. IntMode selects which pair of bounds
 * applies, so it must be set before either check. Each check clears InputError on entry, so the
 * flag tells only of the latest one.
 */
#include "app/input_checks.h"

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

// Real text as float32; false when it is no number or leaves the float32 range.
bool TextToSingle(std::string_view text, float& value) {
  long double v = 0.0L;
  if (!TryTextToFloat(text, v)) return false;
  // "1e39" parses as a long double but lies beyond the float32 maximum of about 3.4e38, so it is
  // refused before the narrowing cast.
  if (std::fabs(v) > std::numeric_limits<float>::max()) return false;
  value = static_cast<float>(v);
  return true;
}

}  // namespace

void ShowCheckMessage(const std::string& text) {
  platform::ui::MessageDlg(text, platform::ui::mtError, platform::ui::mbOK);
}

std::string RangeMessage(std::string_view minimum, std::string_view maximum) {
  return "値が入力範囲外です。入力範囲は\r\n" + std::string(minimum) + " から " + std::string(maximum) +
         " までです。";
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
    // At most 2 decimals and 7 significant digits, so a bound of 99.99f reads "99.99" and not its
    // binary neighbour 99.98999....
    ShowCheckMessage(RangeMessage(FixedText(FloatMin, 2, 7), FixedText(FloatMax, 2, 7)));
  }
}

bool IsZeroOrOneText(std::string_view text) { return text == "0" || text == "1"; }

bool CheckedInt(const std::string& text, std::int32_t min, std::int32_t max, std::int32_t& value) {
  InputText = text;
  IntMode = 1;
  IntMin = min;
  IntMax = max;
  CheckNumText(InputText);
  // CheckRangeText parses the text again; run after a failure, it would show the re-enter message
  // a second time.
  if (InputError == 0) CheckRangeText(InputText);
  // Reset before either return, so that a later direct check is not left in integer mode.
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
  // The result needs no test: both checks have already parsed this same text.
  TryTextToFloat(InputText, v);
  value = static_cast<float>(v);
  return true;
}

}  // namespace vorn
