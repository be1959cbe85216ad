#include "platform/text/cp932.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/fixed_text.h"
#include "platform/text/short_string.h"

namespace txt = vorn::platform::text;

TEST(Cp932, LiteralsAreShiftJisBytes) {
  std::string s = "表";
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(static_cast<unsigned char>(s[0]), 0x95);
  EXPECT_EQ(static_cast<unsigned char>(s[1]), 0x5C);  // the trail byte is a backslash
  EXPECT_TRUE(txt::IsLeadByte(0x95));
  EXPECT_FALSE(txt::IsLeadByte('A'));
  EXPECT_FALSE(txt::IsLeadByte(0xA0));  // half-width katakana range is single-byte
}

TEST(Cp932, BackslashTrailByteSurvivesEveryHelper) {
  const std::string s = "A表\\B表";
  // Scans find only the real backslash.
  EXPECT_EQ(txt::FindChar(s, '\\'), 3u);
  EXPECT_EQ(txt::FindLastChar(s, '\\'), 3u);
  EXPECT_TRUE(txt::IsTrailByteAt(s, 2));
  EXPECT_FALSE(txt::IsTrailByteAt(s, 3));
  // Case mapping leaves the double-byte character alone.
  EXPECT_EQ(txt::UpperAscii("a表b"), "A表B");
  EXPECT_EQ(txt::LowerAscii("A表B"), "a表b");
  // Cuts keep it whole or drop it whole.
  EXPECT_EQ(txt::CutBytes("表表", 3), "表");
  // Round trips through UTF-8 and UTF-16.
  EXPECT_EQ(txt::FromUtf8(txt::ToUtf8(s)), s);
  EXPECT_EQ(txt::FromUtf16(txt::ToUtf16(s)), s);
  EXPECT_EQ(txt::ToUtf8("表"), "\xE8\xA1\xA8");
  // A short string stores it byte for byte.
  txt::ShortString<6> ss{};
  ss = "表示";
  EXPECT_EQ(ss.str(), "表示");
}

// The count the readers' tests measure their work by: every character a
// scan steps over from the text's first byte, "from" or not, a double-byte
// character once; a cut within the text's length steps nowhere.
TEST(Cp932, ScansCountTheCharactersTheyStepOver) {
  const std::string s = "A表\\B=表";  // A, 表, \, B, =, 表: six characters
  const struct {
    const char* what;
    std::function<void()> scan;
    std::uint64_t steps;
  } cases[] = {
      {"FindChar to =", [&] { txt::FindChar(s, '='); }, 5},
      {"FindChar to = from 4", [&] { txt::FindChar(s, '=', 4); }, 5},
      {"FindChar of none", [&] { txt::FindChar(s, '#'); }, 6},
      {"FindLastChar", [&] { txt::FindLastChar(s, '\\'); }, 6},
      {"FindText of B=", [&] { txt::FindText(s, "B="); }, 4},
      {"IsTrailByteAt 2", [&] { txt::IsTrailByteAt(s, 2); }, 2},
      {"CutPoint at 3", [&] { txt::CutPoint(s, 3); }, 3},
      {"CutPoint past the end", [&] { txt::CutPoint(s, 20); }, 0},
  };
  for (const auto& c : cases) {
    const std::uint64_t before = txt::ScannedCharacters();
    c.scan();
    EXPECT_EQ(txt::ScannedCharacters() - before, c.steps) << c.what;
  }
}

// The edges of both lead-byte ranges and the bytes just outside them; 0xF0
// to 0xFC hold the extension rows common in names (髙 FB FC, 﨑 FA B1).
TEST(Cp932, LeadByteRangesAtTheirEdges) {
  struct Case {
    unsigned char byte;
    bool lead;
  } cases[] = {
      {0x00, false}, {0x7F, false}, {0x80, false}, {0x81, true},  {0x9F, true},  {0xA0, false},
      {0xDF, false}, {0xE0, true},  {0xEF, true},  {0xF0, true},  {0xFA, true},  {0xFB, true},
      {0xFC, true},  {0xFD, false}, {0xFF, false},
  };
  for (const Case& c : cases) EXPECT_EQ(txt::IsLeadByte(c.byte), c.lead) << std::hex << int{c.byte};
}

// Every edge lead byte with every edge trail byte (0x40, 0x7E, 0x80, 0xFC, the
// backslash 0x5C and a lower-case letter 0x61) is one character to the
// scanning, cutting and case-mapping helpers.
TEST(Cp932, EdgeLeadAndTrailBytesMakeOneCharacter) {
  for (unsigned char lead : {0x81, 0x9F, 0xE0, 0xFC}) {
    for (unsigned char trail : {0x40, 0x5C, 0x61, 0x7E, 0x80, 0xFC}) {
      const std::string ch{static_cast<char>(lead), static_cast<char>(trail)};
      const std::string s = ch + "\\b";
      SCOPED_TRACE(testing::Message() << std::hex << int{lead} << " " << int{trail});
      EXPECT_EQ(txt::CharLength(s, 0), 2u);
      EXPECT_TRUE(txt::IsTrailByteAt(s, 1));
      EXPECT_EQ(txt::FindChar(s, static_cast<char>(trail)), trail == 0x5C ? 2u : std::string::npos);
      EXPECT_EQ(txt::FindLastChar(s, '\\'), 2u);
      EXPECT_EQ(txt::CutBytes(s, 1), "");
      EXPECT_EQ(txt::CutBytes(s, 2), ch);
      EXPECT_EQ(txt::UpperAscii(s), ch + "\\B");
    }
  }
}

// Names with characters of the extension rows: 髙 is FB FC, 﨑 FA B1.
TEST(Cp932, ExtensionRowCharactersOfNames) {
  const std::string name = "髙﨑";
  ASSERT_EQ(name, "\xFB\xFC\xFA\xB1");
  EXPECT_EQ(txt::CutBytes(name, 3), "髙");
  EXPECT_EQ(txt::CutBytes(name + "A", 4), name);
  EXPECT_EQ(txt::FindText(name + "\xFC\xFA", "\xFC\xFA"), 4u);  // not across the two characters
  EXPECT_EQ(txt::ToUtf8(name), "\xE9\xAB\x99\xEF\xA8\x91");  // U+9AD9 U+FA11
  EXPECT_EQ(txt::FromUtf8(txt::ToUtf8(name)), name);
}

TEST(Cp932, CutNeverLeavesHalfACharacter) {
  struct Case {
    std::string text;
    std::size_t bytes;
    std::string expected;
  } cases[] = {
      {"AB柱C", 3, "AB"},      {"ABCDE柱", 6, "ABCDE"}, {"ABCDE柱", 7, "ABCDE柱"},
      {"AB柱C", 4, "AB柱"},    {"", 5, ""},             {"ABC", 0, ""},
      {"ｱｲｳ", 2, "ｱｲ"},        {"柱柱柱", 5, "柱柱"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(txt::CutBytes(c.text, c.bytes), c.expected) << c.bytes;
  }
}

TEST(Cp932, ConversionReplacesWhatCannotBeConverted) {
  // U+1F600 has no CP932 form; the rest of the text survives.
  EXPECT_EQ(txt::FromUtf8("a\xF0\x9F\x98\x80" "b"), "a?b");
  EXPECT_FALSE(txt::IsRepresentable("\xF0\x9F\x98\x80"));
  EXPECT_TRUE(txt::IsRepresentable("\xE6\x9F\xB1"));  // 柱
  // A lone lead byte at the end does not stop the conversion.
  std::string broken = "A\x81";
  EXPECT_EQ(txt::ToUtf8(broken), "A\xEF\xBF\xBD");
  // Characters the program's reports rely on.
  EXPECT_EQ(txt::ToUtf8("㎡"), "\xE3\x8E\xA1");
  EXPECT_EQ(txt::FromUtf8("\xE3\x8E\xA1"), "㎡");
}

// A message names a character it cannot show by its code: the first one
// CP932 has no code for, told a control character or not.
TEST(Cp932, TheFirstCharacterCp932CannotHoldIsFoundAndNamed) {
  const struct {
    const char* why;
    std::string utf8;
    std::optional<char32_t> first;
  } cases[] = {
      // UTF-8 written out: 柱 is E6 9F B1, 表 E8 A1 A8
      {"all fits", "\xE6\x9F\xB1\t\xE8\xA1\xA8", std::nullopt},
      {"a four-byte kanji after 柱", "\xE6\x9F\xB1\xF0\xA0\xAE\xB7" "a", 0x20BB7},
      {"an emoji before NEL", "a\xF0\x9F\x98\x80\xC2\x85", 0x1F600},
      {"NEL (C1, two bytes)", "a\xC2\x85", 0x85},
      {"line separator (three bytes)", "\xE2\x80\xA8", 0x2028},
      {"a broken byte", "a\xFF", 0xFFFD},
  };
  for (const auto& c : cases) EXPECT_EQ(txt::FirstUnrepresentable(c.utf8), c.first) << c.why;

  // control characters at the edges of their ranges
  const struct {
    char32_t c;
    bool control;
    const char* name;
  } points[] = {
      {0x00, true, "U+0000"},   {0x1F, true, "U+001F"},   {0x20, false, "U+0020"},  {0x7E, false, "U+007E"},
      {0x7F, true, "U+007F"},   {0x80, true, "U+0080"},   {0x9F, true, "U+009F"},   {0xA0, false, "U+00A0"},
      {0x2027, false, "U+2027"}, {0x2028, true, "U+2028"}, {0x2029, true, "U+2029"}, {0x202A, false, "U+202A"},
      {0x1F600, false, "U+1F600"},
  };
  for (const auto& p : points) {
    EXPECT_EQ(txt::IsControlCodePoint(p.c), p.control) << p.name;
    EXPECT_EQ(txt::CodePointName(p.c), p.name);
  }
  // in CP932 text: the trail byte 0x5C of 表 is no control, the tab is
  EXPECT_EQ(txt::FindControlCharacter("表示	"), 4u);
  EXPECT_EQ(txt::FindControlCharacter("表示"), std::string::npos);
  EXPECT_EQ(txt::FindControlCharacter("a"), 1u);
}

// A character the conversion writes as a CP932 character fits, even where
// reading the bytes back gives their own character instead (〜 U+301C comes
// back as ～ U+FF5E): the check asks the conversion, so the two never part.
// Pins: the seven double-byte ones were refused as not in Shift-JIS.
TEST(Cp932, WhatTheConversionWritesFitsAsThatCharacter) {
  const struct {
    const char* why;
    std::string utf8;
    std::u16string utf16;
    std::string cp932;
  } cases[] = {
      // UTF-8 written out; the CP932 bytes are those of the look-alike the
      // table holds: ～ 81 60, － 81 7C, ∥ 81 61, ― 81 5C, ￠ 81 91, ￡ 81 92, ￢ 81 CA
      {"wave dash U+301C", "\xE3\x80\x9C", u"\u301C", "\x81\x60"},
      {"minus sign U+2212", "\xE2\x88\x92", u"\u2212", "\x81\x7C"},
      {"double vertical line U+2016", "\xE2\x80\x96", u"\u2016", "\x81\x61"},
      {"em dash U+2014 (trail byte 5C)", "\xE2\x80\x94", u"\u2014", "\x81\x5C"},
      {"cent sign U+00A2", "\xC2\xA2", u"\u00A2", "\x81\x91"},
      {"pound sign U+00A3", "\xC2\xA3", u"\u00A3", "\x81\x92"},
      {"not sign U+00AC", "\xC2\xAC", u"\u00AC", "\x81\xCA"},
      // the two single-byte ones: JIS X 0201 has ¥ at 5C and ‾ at 7E
      {"yen sign U+00A5", "\xC2\xA5", u"\u00A5", "\x5C"},
      {"overline U+203E", "\xE2\x80\xBE", u"\u203E", "\x7E"},
      // as a user types it: 1月〜3月
      {"1月〜3月", "1\xE6\x9C\x88\xE3\x80\x9C" "3\xE6\x9C\x88", u"1\u6708\u301C" "3\u6708",
       "1\x8C\x8E\x81\x60" "3\x8C\x8E"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(txt::FirstUnrepresentable(c.utf8), std::nullopt) << c.why;
    EXPECT_TRUE(txt::IsRepresentable(c.utf8)) << c.why;
    EXPECT_EQ(txt::FromUtf8(c.utf8), c.cp932) << c.why;
    // the same from UTF-16, as the windows hand text over
    EXPECT_EQ(txt::FromUtf16(c.utf16), c.cp932) << c.why;
  }
  // a character CP932 lacks is still found behind them: 𠮷 U+20BB7
  EXPECT_EQ(txt::FirstUnrepresentable("\xE3\x80\x9C\xF0\xA0\xAE\xB7"), 0x20BB7);
  // broken sequences are told as U+FFFD, never as the code they spell:
  // an overlong NUL (C0 80) and a surrogate (ED A0 80)
  EXPECT_EQ(txt::FirstUnrepresentable("a\xC0\x80"), 0xFFFD);
  EXPECT_EQ(txt::FirstUnrepresentable("a\xED\xA0\x80"), 0xFFFD);
  EXPECT_EQ(txt::FirstUnrepresentable("a\xE3\x80"), 0xFFFD);  // cut at the end
}

TEST(ShortString, AssignKeepsBytesBehindTheText) {
  txt::ShortString<8> s{};
  static_assert(sizeof(s) == 9);
  s = "ABCDEFGH";
  s = "XY";
  EXPECT_EQ(s.str(), "XY");
  EXPECT_EQ(std::string(s.data, 8), "XYCDEFGH");  // stored whole, as in the files
  s.AssignCut("123456789");  // longer than the capacity: cut, as asked
  EXPECT_EQ(s.str(), "12345678");
  s.AssignCut("1234567柱");  // a double-byte character that does not fit is dropped whole
  EXPECT_EQ(s.str(), "1234567");
  s.len = 200;  // a damaged length byte reads as the capacity
  EXPECT_EQ(s.size(), 8u);
  s.clear();
  EXPECT_EQ(std::string(s.data, 8), std::string(8, '\0'));
}

// A store that does not fit, and was not named a cut, fails the test that
// reaches it (the handler the test start-up installs); the program keeps
// what fits. A text that fits to the last byte is no error.
TEST(ShortString, StoreLongerThanTheFieldFailsTheTestUnlessNamedACut) {
  txt::ShortString<8> s{};
  s = "ABCDEFGH";  // at the capacity
  s.assign("表示名称");  // 8 bytes of double-byte characters
  EXPECT_EQ(s.str(), "表示名称");
  EXPECT_NONFATAL_FAILURE(s = "123456789", "a text of 9 bytes stored into a field of 8 bytes without a named cut: \"123456789\"");
  EXPECT_EQ(s.str(), "12345678");
  EXPECT_NONFATAL_FAILURE(s.assign("1234567柱"), "a text of 9 bytes stored into a field of 8 bytes");
  EXPECT_EQ(s.str(), "1234567");
  s.AssignCut("ABCDEFGHI");
  EXPECT_EQ(s.str(), "ABCDEFGH");
}

namespace {
std::vector<std::string> heardStores;
void NoteStore(std::string_view text, std::size_t capacity) {
  heardStores.push_back(std::string(text) + "/" + std::to_string(capacity));
}
}  // namespace

TEST(FixedText, TheHandlerHearsOnlyOfATextLongerThanTheField) {
  heardStores.clear();
  const txt::OverlongStoreHandler before = txt::SetOverlongStoreHandler(&NoteStore);
  txt::CheckFixedStore("", 0);
  txt::CheckFixedStore("ABCD", 4);
  txt::CheckFixedStore("ABCDE", 4);
  txt::CheckFixedStore("A", 0);
  txt::ShortString<4> s{};
  s = "柱柱";
  s = "柱柱A";
  EXPECT_EQ(txt::SetOverlongStoreHandler(before), &NoteStore);
  EXPECT_EQ(heardStores, (std::vector<std::string>{"ABCDE/4", "A/0", "柱柱A/4"}));
  EXPECT_EQ(s.str(), "柱柱");
}
