#pragma once
// Text routines of the printing, file and registry code. Texts are CP932 byte
// strings; lengths and positions count bytes (a double-byte character is 2).

#include <cstdint>
#include <string>
#include <string_view>

namespace vorn {

// width blanks + text, then its last width bytes (a longer text loses its front).
std::string Str_RightAlign(std::string_view text, int width);
// width "0" + the shortest decimal text of the number, then its last width bytes.
std::string Str_ZeroFill(int width, double number);
// A report cell: mode 1 with value 0 gives ""; otherwise the value as money
// text with thousands separators and the format's decimals (10.2 = width 10,
// 2 decimals), the currency sign turned into a blank, right-aligned to
// width + decimals unless longer.
std::string Str_Money(int mode, double format, double value);
// The first / last n bytes.
std::string Str_Left(std::string_view text, int n);
std::string Str_Right(std::string_view text, int n);
// 1-based position of the first occurrence of part in text; 0 when absent.
int Str_Pos(std::string_view part, std::string_view text);
// 1-based position of the last single-byte occurrence of ch (never the second
// byte of a double-byte character); 0 when absent.
int Str_LastPos(char ch, std::string_view text);
// True when every byte is a digit 0-9 (also for the empty text).
bool Str_IsDigits(std::string_view text);
// The digits and points in order, a "-" only as the first kept character;
// "0" when nothing remains.
std::string Str_NumOnly(std::string_view text);

// Half-width characters to their full-width forms (kana with their sound
// marks merged, digits, letters, symbols); double-byte characters unchanged.
std::string HanToZen(std::string_view text);
// Full-width kana, digits, letters and symbols to half-width; every other
// double-byte character is dropped.
std::string ZenToHan(std::string_view text);

}  // namespace vorn
