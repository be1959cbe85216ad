#include "app/text_routines.h"

#include <gtest/gtest.h>

#include "app/path_routines.h"

namespace vorn {
namespace {

TEST(TextRoutines, FillingAndCutting) {
  EXPECT_EQ(Str_ZeroFill(5, 12), "00012");
  EXPECT_EQ(Str_ZeroFill(2, 123), "23");
  EXPECT_EQ(Str_ZeroFill(3, 7), "007");
  EXPECT_EQ(Str_RightAlign("abc", 5), "  abc");
  EXPECT_EQ(Str_RightAlign("abcdef", 4), "cdef");
  EXPECT_EQ(Str_Left("abcdef", 2), "ab");
  EXPECT_EQ(Str_Right("abcdef", 2), "ef");
  EXPECT_EQ(Str_Right("ab", 5), "ab");
  EXPECT_EQ(Str_Pos("cd", "abcdcd"), 3);
  EXPECT_EQ(Str_Pos("x", "abc"), 0);
}

TEST(TextRoutines, NumOnlyKeepsDigitsPointsAndALeadingMinus) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"a-1-2", "-12"}, {"1-2", "12"}, {"abc", "0"}, {"", "0"}, {"Count=3.5m", "3.5"}, {"-", "-"}};
  for (const Case& c : cases) EXPECT_EQ(Str_NumOnly(c.in), c.out) << c.in;
  EXPECT_TRUE(Str_IsDigits(""));
  EXPECT_TRUE(Str_IsDigits("0123"));
  EXPECT_FALSE(Str_IsDigits("12a"));
}

TEST(TextRoutines, MoneyTextOfReportCells) {
  EXPECT_EQ(Str_Money(1, 10.2, 0), "");
  EXPECT_EQ(Str_Money(0, 10.2, 0), "        0.00");
  EXPECT_EQ(Str_Money(0, 10.2, 1234.5), "    1,234.50");
  EXPECT_EQ(Str_Money(1, 8.2, -1234567.125), "- 1,234,567.13");  // longer than 10: as is
  EXPECT_EQ(Str_Money(0, 5, 1234), " 1,234");                  // the sign's blank stays
  EXPECT_EQ(Str_Money(0, 7.3, 1.5), "     1.500");
}

TEST(TextRoutines, LastPosSkipsTrailBytes) {
  // "表" is 0x95 0x5C: its second byte is no backslash.
  EXPECT_EQ(Str_LastPos('\\', "a\\b\\表"), 4);
  EXPECT_EQ(Str_LastPos('\\', "表"), 0);
  EXPECT_EQ(Str_LastPos('/', "ab"), 0);
}

TEST(TextRoutines, StripBackslashRemovesOneSingleByteSeparator) {
  EXPECT_EQ(StripBackslash("C:\\Data\\"), "C:\\Data");
  EXPECT_EQ(StripBackslash("/home/data/"), "/home/data");
  EXPECT_EQ(StripBackslash("C:\\ソ表"), "C:\\ソ表");  // ends in the trail byte 0x5C
  EXPECT_EQ(StripBackslash("C:\\Data"), "C:\\Data");
}

TEST(HanToZen, ConvertsHalfWidthCharacters) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"\xB6\xDE\xB7\xDE\xCA\xDF", "ガギパ"},  // ｶﾞｷﾞﾊﾟ
      {"\xB3\xDE", "ウ゛"},                     // ｳﾞ
      {"\xB6\xDF", "カ゜"},                     // ｶﾟ has no merged form
      {"\xC2\xDE\xC4\xDE\xCE\xDF", "ヅドポ"},
      {"\xDE", "\xDE"},                         // a lone mark stays
      {"A1-b", "Ａ１－ｂ"},
      {"2024/01/05 12:30:00", "２０２４／０１／０５　１２：３０：００"},
      {"\xB2\xDD\xBD\xC4\xB0\xD9\xA5\xC4\xDE\xD7\xB2\xCC\xDE", "インストール・ドライブ"},
      {"鉄筋コンクリート", "鉄筋コンクリート"},
      {"\\~[]", "￥￣「」"},
      {"\t", "\t"},
  };
  for (const Case& c : cases) EXPECT_EQ(HanToZen(c.in), c.out) << c.in;
  // The full-width minus is 0x81 0x7C.
  EXPECT_EQ(HanToZen("-"), "\x81\x7C");
}

// The first and last member of every range HanToZen reads, and the byte on
// either side: kana 0xA6-0xDD, voiced-mark kana 0xB6-0xC4 and 0xCA-0xCE,
// semi-voiced 0xCA-0xCE, digits, letters, and double-byte characters of each
// edge lead byte with a backslash trail, which stay as they are.
TEST(HanToZen, RangesAtTheirEdges) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"\xA5\xA6\xDD\xB0", "・ヲンー"},  // ･ is a symbol, ｦ and ﾝ the ends of the kana, ｰ the long mark
      {"\xB5\xDE", "オ゛"},  {"\xB6\xDE", "ガ"},  {"\xC4\xDE", "ド"},  {"\xC5\xDE", "ナ゛"},
      {"\xC9\xDE", "ノ゛"},  {"\xCA\xDE", "バ"},  {"\xCE\xDE", "ボ"},  {"\xCF\xDE", "マ゛"},
      {"\xC9\xDF", "ノ゜"},  {"\xCA\xDF", "パ"},  {"\xCE\xDF", "ポ"},  {"\xCF\xDF", "マ゜"},
      {"09AZaz", "０９ＡＺａｚ"},
      {"/:@[`{", "／：＠「‘｛"},
      {"\x81\x5C\x9F\x5C\xE0\x5C\xFC\x5C", "\x81\x5C\x9F\x5C\xE0\x5C\xFC\x5C"},
      {"髙﨑", "髙﨑"},
  };
  for (const Case& c : cases) EXPECT_EQ(HanToZen(c.in), c.out) << c.in;
}

TEST(ZenToHan, ConvertsFullWidthKanaDigitsLettersAndSymbols) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"ガギパ", "\xB6\xDE\xB7\xDE\xCA\xDF"},
      {"がっこう", "\xB6\xDE\xAF\xBA\xB3"},
      {"Ａ１－ｂ", "A1-b"},
      {"鉄筋ABC", "ABC"},  // kanji are dropped
      {"（１２）", "(12)"},
      // The ends of the kana rows and of the digits and letters.
      {"ァヶぁん", "\xA7\xB9\xA7\xDD"},
      {"０９ＡＺａｚ", "09AZaz"},
  };
  for (const Case& c : cases) EXPECT_EQ(ZenToHan(c.in), c.out) << c.in;
  const std::string half = " !\"#$%&'()=`|-^\\~{@[+*};:]<>?_\xA4\xA1\xA5,./\xB0";
  EXPECT_EQ(ZenToHan(HanToZen(half)), half);
}

}  // namespace
}  // namespace vorn
