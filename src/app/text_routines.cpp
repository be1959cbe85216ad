/*
 * Formats and searches byte strings for reports and files, and converts CP932 text between
 * half-width and full-width forms. The fixed-width routines pad on the left and cut by bytes, and
 * Str_Money finishes with Str_RightAlign. Both conversions share the kana string and the symbol
 * table, and go through JIS codes, where a kana and its voiced forms are neighbours. HanToZen
 * computes each character directly; ZenToHan looks it up in a table built once from the same data,
 * so a change to the shared data affects both directions.
 */
#include "app/text_routines.h"

#include <cmath>
#include <cstring>
#include <map>

#include "app/number_format.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace txt = platform::text;

std::string Str_RightAlign(std::string_view text, int width) {
  if (width <= 0) return std::string();
  // Padding by the full width first makes the string at least that long, so the substr start
  // cannot underflow: "abc" at width 5 gives "  abc", "abcdef" at width 4 gives "cdef".
  std::string s = std::string(static_cast<std::size_t>(width), ' ') + std::string(text);
  return s.substr(s.size() - static_cast<std::size_t>(width));
}

std::string Str_ZeroFill(int width, double number) {
  if (width <= 0) return std::string();
  std::string s = std::string(static_cast<std::size_t>(width), '0') + FloatText(number);
  return s.substr(s.size() - static_cast<std::size_t>(width));
}

namespace {

// Inserts "," between groups of three digits of the integer part.
std::string GroupThousands(const std::string& plain) {
  std::size_t start = plain[0] == '-' ? 1 : 0;
  std::size_t point = plain.find('.');
  if (point == std::string::npos) point = plain.size();
  std::string out = plain.substr(0, start);
  std::string digits = plain.substr(start, point - start);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: "1234567" has 6 left at i = 1
    // and 3 left at i = 4, giving "1,234,567".
    if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  out += plain.substr(point);
  return out;
}

}  // namespace

// With format 10.2, the value 1234.5 becomes "\1,234.50", is padded to 10 bytes, has its "\"
// blanked, and is then right-aligned to 10 + 2 = 12 bytes. A longer result is returned whole, so
// digits are not lost.
std::string Str_Money(int mode, double format, double value) {
  if (mode == 1 && value == 0.0) return std::string();
  const int width = static_cast<int>(std::trunc(format));
  int decimals = 0;
  // The decimals are read from the text of the number, not by arithmetic, so 12.15 asks for 15. A
  // trailing zero does not survive in a double: 12.10 asks for 1.
  std::string formatText = FloatText(format);
  std::size_t point = formatText.find('.');
  if (point != std::string::npos) {
    std::string after = formatText.substr(point + 1);
    // A count of decimals has two digits at most, and 18 is the most shown.
    if (after.size() > 2) after.resize(2);
    decimals = std::min(std::atoi(after.c_str()), 18);
  }
  // The money format of the Japanese locale: "\" before the number, "-"
  // before the sign, "," between thousands.
  std::string number = GroupThousands(FixedText(std::fabs(static_cast<long double>(value)), decimals, 18));
  // The sign is decided on the rounded text: -0.001 with two decimals shows as "0.00" and gets no
  // minus.
  bool negative = value < 0 && number.find_first_not_of("0.,") != std::string::npos;
  std::string t = std::string(negative ? "-" : "") + "\\" + number;
  if (static_cast<int>(t.size()) < width) t = std::string(width - t.size(), ' ') + t;
  std::size_t sign = t.find('\\');
  // The currency sign is overwritten, not erased, so the length and alignment stay; a negative
  // value keeps a blank between "-" and its digits.
  if (sign != std::string::npos) t[sign] = ' ';
  if (static_cast<int>(t.size()) > width + decimals) return t;
  return Str_RightAlign(t, width + decimals);
}

std::string Str_Left(std::string_view text, int n) {
  if (n <= 0) return std::string();
  return std::string(text.substr(0, static_cast<std::size_t>(n)));
}

std::string Str_Right(std::string_view text, int n) {
  if (n <= 0) return std::string();
  std::size_t k = std::min(text.size(), static_cast<std::size_t>(n));
  return std::string(text.substr(text.size() - k));
}

int Str_Pos(std::string_view part, std::string_view text) {
  // Without this an empty part would be found at the start and give 1.
  if (part.empty()) return 0;
  std::size_t p = text.find(part);
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

int Str_LastPos(char ch, std::string_view text) {
  std::size_t p = txt::FindLastChar(text, ch);
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

bool Str_IsDigits(std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

std::string Str_NumOnly(std::string_view text) {
  std::string out;
  for (char c : text) {
    // A "-" counts only while nothing has been kept, so "a-1-2.5" gives "-12.5".
    if ((c >= '0' && c <= '9') || c == '.') out.push_back(c);
    else if (c == '-' && out.empty()) out.push_back(c);
  }
  if (out.empty()) return "0";
  return out;
}

// ---- half-width / full-width ------------------------------------------------

namespace {

// Full-width katakana of the half-width kana 0xA6 ... 0xDD (0xB0 is the long
// sound mark), two bytes each.
constexpr const char kFullKana[] =
    "ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン";
constexpr unsigned char kFirstKana = 0xA6;
constexpr unsigned char kLastKana = 0xDD;
constexpr unsigned char kVoicedMark = 0xDE;
constexpr unsigned char kSemiVoicedMark = 0xDF;

struct SymbolPair {
  char half;
  const char* full;
};
// The 37 symbols; the half-width kana marks are written as bytes.
const SymbolPair kSymbols[] = {
    {' ', "　"}, {'!', "！"}, {'"', "”"}, {'#', "＃"}, {'$', "＄"}, {'%', "％"},
    {'&', "＆"}, {'\'', "’"}, {'(', "（"}, {')', "）"}, {'=', "＝"}, {'`', "‘"},
    {'|', "｜"}, {'-', "－"}, {'^', "＾"}, {'\\', "￥"}, {'~', "￣"}, {'{', "｛"},
    {'@', "＠"}, {'[', "「"}, {'+', "＋"}, {'*', "＊"}, {'}', "｝"}, {';', "；"},
    {':', "："}, {']', "」"}, {'<', "＜"}, {'>', "＞"}, {'?', "？"}, {'_', "＿"},
    {'\xA4', "、"}, {'\xA1', "。"}, {'\xA5', "・"}, {',', "，"}, {'.', "．"}, {'/', "／"},
    {'\xB0', "ー"},
};

// Shift-JIS packs two JIS rows under one lead byte; a second byte below 159 means the odd row. "ア"
// (0x83 0x41) gives row (131 - 112) * 2 - 1 = 0x25 and cell 65 - 31 = 0x22, so 0x2522. The offset
// 32 instead of 31 steps over 0x7F, which is no trail byte.
unsigned JisOf(unsigned char s1, unsigned char s2) {
  const int adjust = s2 < 159;
  const int rowOffset = s1 < 160 ? 112 : 176;
  const int cellOffset = adjust ? (s2 > 127 ? 32 : 31) : 126;
  unsigned j1 = static_cast<unsigned>(((s1 - rowOffset) << 1) - adjust);
  unsigned j2 = static_cast<unsigned>(s2 - cellOffset);
  return (j1 << 8) | j2;
}

// The inverse of JisOf: 0x2522 gives (37 + 1) / 2 + 112 = 0x83 and 34 + 31 = 0x41.
std::string SjisOf(unsigned jis) {
  const int j1 = static_cast<int>(jis >> 8);
  const int j2 = static_cast<int>(jis & 0xFF);
  const int rowOffset = j1 < 95 ? 112 : 176;
  const int cellOffset = (j1 % 2) ? (j2 > 95 ? 32 : 31) : 126;
  std::string out;
  out.push_back(static_cast<char>(((j1 + 1) >> 1) + rowOffset));
  out.push_back(static_cast<char>(j2 + cellOffset));
  return out;
}

unsigned JisOf(const char* full) {
  return JisOf(static_cast<unsigned char>(full[0]), static_cast<unsigned char>(full[1]));
}

// The half-width code must lie in kFirstKana ... kLastKana, as the index is not checked: 0xB1
// gives offset 11 * 2 = 22, "ア".
std::string FullKana(unsigned char half) {
  std::size_t i = static_cast<std::size_t>(half - kFirstKana) * 2;
  return std::string(kFullKana + i, 2);
}

// The kana カ to ト and ハ to ホ; only the latter also take the semi-voiced mark.
bool TakesVoicedMark(unsigned char c) { return (c >= 0xB6 && c <= 0xC4) || (c >= 0xCA && c <= 0xCE); }
bool TakesSemiVoicedMark(unsigned char c) { return c >= 0xCA && c <= 0xCE; }

const char* FullSymbol(char c) {
  for (const SymbolPair& p : kSymbols) {
    if (p.half == c) return p.full;
  }
  return nullptr;
}

}  // namespace

std::string HanToZen(std::string_view text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (txt::IsLeadByte(c)) {
      std::size_t n = txt::CharLength(text, i);
      out.append(text.substr(i, n));
      i += n;
      continue;
    }
    // The long sound mark 0xB0 is left to the symbol table, so that a sound mark after it is not
    // consumed here.
    if (c >= kFirstKana && c <= kLastKana && c != 0xB0) {
      std::string full = FullKana(c);
      ++i;
      const auto mark = i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
      if (mark == kVoicedMark || mark == kSemiVoicedMark) {
        if (mark == kVoicedMark && TakesVoicedMark(c)) {
          // In JIS the voiced form follows its plain kana and the semi-voiced one comes next: ハ
          // 0x254F, バ 0x2550, パ 0x2551. The sum is made on the JIS code because Shift-JIS trail
          // bytes have a gap.
          full = SjisOf(JisOf(full.data()) + 1);
        } else if (mark == kSemiVoicedMark && TakesSemiVoicedMark(c)) {
          full = SjisOf(JisOf(full.data()) + 2);
        } else {
          // A mark the kana cannot take becomes a full-width character of its own behind it.
          full += mark == kVoicedMark ? "゛" : "゜";
        }
        ++i;
      }
      out += full;
      continue;
    }
    if (c >= '0' && c <= '9') {
      out += SjisOf(0x2330 + (c - '0'));
    } else if (c >= 'A' && c <= 'Z') {
      out += SjisOf(0x2341 + (c - 'A'));
    } else if (c >= 'a' && c <= 'z') {
      out += SjisOf(0x2361 + (c - 'a'));
    } else if (const char* full = FullSymbol(static_cast<char>(c))) {
      out += full;
    } else {
      // Bytes with no full-width form here, such as control characters or a sound mark without a
      // kana before it, pass through unchanged.
      out.push_back(static_cast<char>(c));
    }
    ++i;
  }
  return out;
}

namespace {

// Half-width text of every full-width character ZenToHan converts, by JIS code.
const std::map<unsigned, std::string>& HalfWidthTable() {
  // Built on the first call and shared by later ones; the kana must be in the table before the
  // hiragana are derived from them.
  static const std::map<unsigned, std::string> table = [] {
    std::map<unsigned, std::string> t;
    for (unsigned c = kFirstKana; c <= kLastKana; ++c) {
      std::string half(1, static_cast<char>(c));
      unsigned jis = JisOf(FullKana(static_cast<unsigned char>(c)).data());
      t[jis] = half;
      if (TakesVoicedMark(static_cast<unsigned char>(c))) t[jis + 1] = half + "\xDE";
      if (TakesSemiVoicedMark(static_cast<unsigned char>(c))) t[jis + 2] = half + "\xDF";
    }
    // Kana without a half-width form of their own.
    t[JisOf("ヴ")] = "\xB3\xDE";
    t[JisOf("ヮ")] = "\xDC";
    t[JisOf("ヰ")] = "\xB2";
    t[JisOf("ヱ")] = "\xB4";
    t[JisOf("ヵ")] = "\xB6";
    t[JisOf("ヶ")] = "\xB9";
    // Hiragana share the cells of the katakana row.
    std::map<unsigned, std::string> hiragana;
    for (const auto& [jis, half] : t) {
      // Row 0x25 is katakana and row 0x24 hiragana with the same cells: あ 0x2422 takes the text of
      // ア 0x2522. Cells above 0x73 (ン), such as ヴ and ヵ, are left out, as is the long sound mark,
      // which lies in another row.
      if ((jis >> 8) == 0x25 && (jis & 0xFF) <= 0x73) hiragana[0x2400 | (jis & 0xFF)] = half;
    }
    t.insert(hiragana.begin(), hiragana.end());
    for (const SymbolPair& p : kSymbols) t[JisOf(p.full)] = std::string(1, p.half);
    for (int d = 0; d < 10; ++d) t[0x2330 + d] = std::string(1, static_cast<char>('0' + d));
    for (int l = 0; l < 26; ++l) {
      t[0x2341 + l] = std::string(1, static_cast<char>('A' + l));
      t[0x2361 + l] = std::string(1, static_cast<char>('a' + l));
    }
    return t;
  }();
  return table;
}

}  // namespace

std::string ZenToHan(std::string_view text) {
  const auto& table = HalfWidthTable();
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t n = txt::CharLength(text, i);
    if (n == 1) {
      out.push_back(text[i]);
    } else {
      // Reading the second byte relies on CharLength giving 2 only when that byte exists.
      auto it = table.find(JisOf(static_cast<unsigned char>(text[i]), static_cast<unsigned char>(text[i + 1])));
      if (it != table.end()) out += it->second;
    }
    i += n;
  }
  return out;
}

}  // namespace vorn
