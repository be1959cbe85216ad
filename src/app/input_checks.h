#pragma once
// The checks every editor runs on a number the user typed: first that it is a
// number at all, then that it lies in the field's inclusive range. A failed
// check shows its message and leaves InputError = 1.
//
//   IntMode = 0; FloatMin = 0.0f; FloatMax = 99.99f;
//   InputText = typed;
//   CheckNumText(InputText);
//   if (InputError == 0) CheckRangeText(InputText);
//   if (InputError == 1) ... restore the field

#include <cstdint>
#include <string>
#include <string_view>

#include "app/conversion_messages.h"
#include "app/number_conversion.h"

namespace vorn {

// The check state, shared by all editors; meaningful right after a check.
extern std::string InputText;
extern std::uint8_t InputError;
extern std::uint8_t IntMode;   // 1: integer checks; 0: real checks
extern std::int32_t IntMin;
extern std::int32_t IntMax;
extern float FloatMin;
extern float FloatMax;

inline constexpr const char* kReenterMessage = "値を再入力してください!";

void CheckNumText(std::string& text);
void CheckRangeText(std::string& text);
// Real range check of a value (IntMode is not looked at).
void CheckRangeValue(float& value);

// "値が入力範囲外です。入力範囲は\r\n" + minimum + " から " + maximum + " までです。"
std::string RangeMessage(std::string_view minimum, std::string_view maximum);

// The whole check of a typed number against an inclusive range, as editors run
// it on leaving a field: false after the check's message (InputError = 1),
// otherwise the value.
bool CheckedInt(const std::string& text, std::int32_t min, std::int32_t max, std::int32_t& value);
bool CheckedReal(const std::string& text, float min, float max, float& value);

// Shows one check message in an error box with an OK button.
void ShowCheckMessage(const std::string& text);

// A switch typed as a number (有=1, 無=0): "0" or "1". Any other text is
// refused with kZeroOrOneMessage and the switch keeps its setting: a typo
// never flips it.
inline constexpr const char* kZeroOrOneMessage = "０か１のいずれかの数値を入力してください。";
bool IsZeroOrOneText(std::string_view text);

}  // namespace vorn
