#include "exchange/reply_reading.h"

#include <gtest/gtest.h>

namespace vorn::exchange {
namespace {

struct PosCase {
  const char* why;
  std::string sub;
  std::string text;
  int expected;
};

TEST(PosSearchTest, FindsOnlyMatchesOnCharacterBoundaries) {
  // 表 = 95 5C, ソ = 83 5C: their trail is "\"; 技 = 8B 5A: its trail is "Z".
  const std::string farKey = std::string(9995, 'x') + "Key:";      // ends at byte 9999
  const std::string tooFar = std::string(9996, 'x') + "Key:";      // ends at byte 10000
  const PosCase cases[] = {
      {"empty search text", "", "abc", 0},
      {"empty text", "a", "", 0},
      {"plain match", "b", "abc", 2},
      {"first of two", "b", "abcb", 2},
      // "\;" behind 表 starts at its trail byte: skipped, the next one is found
      {"trail 0x5C skipped", "\\;", "表;x\\;", 5},
      {"trail 0x5C only", "\\;", "ソ;", 0},
      // "Z:" where Z is the trail of 技: not a key
      {"trail letter skipped", "Z:", "技:Z:", 4},
      {"double-byte search text", "表", "ソ表", 3},
      // 81 95 | 5C: the bytes of 表 straddle a character and a single byte
      {"search text straddling two characters", "表", "\x81\x95\\", 0},
      {"key ending at byte 9999", "Key:", farKey, 9996},
      {"key ending at byte 10000", "Key:", tooFar, 0},
  };
  for (const PosCase& c : cases) {
    EXPECT_EQ(PosSearch(c.sub, c.text), c.expected) << c.why;
  }
}

TEST(PosSearchTest, GoesOnBehindFalseMatchesBeyondTheFirstSlice) {
  // 4000 false matches of "Z:" (each 技: is 3 bytes) put the real key at
  // byte 4000 * 3 + 1; each try's slice starts behind the last false match,
  // so a key beyond 9999 bytes from the text's start is still found.
  std::string text;
  for (int i = 0; i < 4000; ++i) text += "技:";
  text += "Z:";
  EXPECT_EQ(PosSearch("Z:", text), 4000 * 3 + 1);
}

TEST(PosSearchTest, GivesUpAfterTenThousandTries) {
  // n false matches, then the key: the key is try n + 1.
  auto textWith = [](int falseMatches) {
    std::string text;
    for (int i = 0; i < falseMatches; ++i) text += "技:";
    return text + "Z:";
  };
  EXPECT_EQ(PosSearch("Z:", textWith(9999)), 9999 * 3 + 1);  // try 10000
  EXPECT_EQ(PosSearch("Z:", textWith(10000)), 0);            // would be try 10001
}

struct ReadCase {
  const char* why;
  std::string reply;
  std::string key;
  std::string expected;
};

TEST(ReadRecvTextTest, ReadsTheValueBehindTheKey) {
  const std::string v998(998, 'v');
  const std::string v999(999, 'v');
  const ReadCase cases[] = {
      {"plain", "OKName:山田\\;Tel:0\\;", "Name:", "山田"},
      {"value holding 表 (0x5C trail)", "Name:表示\\;", "Name:", "表示"},
      {"key only across a boundary", "A:技:X\\;Z:good\\;", "Z:", "good"},
      {"missing key", "Name:a\\;", "Tel:", ""},
      {"empty value", "Name:\\;Tel:1\\;", "Name:", ""},
      {"no separator", "Name:abc", "Name:", ""},
      {"key twice: first value", "Name:one\\;Name:two\\;", "Name:", "one"},
      {"tail of a longer key that comes first", "UserName:u\\;Name:n\\;", "Name:", "u"},
      // value of 998 bytes: separator at bytes 999-1000 of the window, cut
      // inside it -> the window holds 998 + "\" only -> not found
      {"value of 998 bytes", "K:" + v998 + "\\;", "K:", ""},
      // value of 997 bytes: "\;" at bytes 998-999 of the 999-byte window
      {"value of 997 bytes", "K:" + std::string(997, 'v') + "\\;", "K:", std::string(997, 'v')},
      {"value of 999 bytes", "K:" + v999 + "\\;", "K:", ""},
  };
  for (const ReadCase& c : cases) {
    EXPECT_EQ(Read_RecvText(c.reply, c.key), c.expected) << c.why;
  }
}

TEST(ReadRecvTextTest, KeyBeyondTheFirstSliceIsNotFound) {
  const std::string reply = std::string(9996, 'x') + "Key:v\\;";
  EXPECT_EQ(Read_RecvText(reply, "Key:"), "");
  EXPECT_EQ(Read_RecvText(reply.substr(1), "Key:"), "v");
}

// A key counts only where a field begins (at the start or behind a "\;"
// that begins a character), never inside a value, wherever it stands.
TEST(ReplyFieldsTest, AKeyCountsOnlyWhereAFieldBegins) {
  const std::string far = std::string(20000, 'x');
  const struct {
    const char* why;
    std::string reply;
    std::string key;
    bool has;
    std::string whole;
  } cases[] = {
      {"plain", "OK\\;Name:山田\\;Tel:0\\;", "Name:", true, "山田"},
      {"the key's text inside a value", "A:xName:no\\;Name:yes\\;", "Name:", true, "yes"},
      {"only inside a value", "A:xName:no\\;", "Name:", false, ""},
      {"the first field wins", "Name:one\\;Name:two\\;", "Name:", true, "one"},
      {"the tail of a longer key is another key", "UserName:u\\;Name:n\\;", "Name:", true, "n"},
      {"a value holding a colon", "K:a:b\\;", "K:", true, "a:b"},
      // 表 = 95 5C: its trail is a backslash, then comes the separator
      {"a separator behind 表", "K:予定表\\;L:x\\;", "L:", true, "x"},
      // ソ = 83 5C: "ソ;" holds no separator
      {"no separator in ソ;", "K:ソ;L:x\\;", "K:", true, "ソ;L:x"},
      {"no field behind ソ;", "K:ソ;L:x\\;", "L:", false, ""},
      {"beyond the first 9,999 bytes", "A:" + far + "\\;Far:v\\;", "Far:", true, "v"},
      // the text behind the last separator has no end
      {"no end", "K:a\\;L:b", "L:", true, ""},
  };
  for (const auto& c : cases) {
    const ReplyFields fields(c.reply);
    EXPECT_EQ(fields.Has(c.key), c.has) << c.why;
    EXPECT_EQ(fields.Whole(c.key), c.whole) << c.why;
  }
}

// Value reads as Read_RecvText does: the separator within 999 bytes behind
// the key, so 997 bytes of value at most.
TEST(ReplyFieldsTest, AValueWithinTheReachOfAReadValue) {
  const struct {
    std::string reply;
    std::string value;
    bool overlong;
  } cases[] = {
      {"K:" + std::string(997, 'v') + "\\;", std::string(997, 'v'), false},
      {"K:" + std::string(998, 'v') + "\\;", "", true},
      {"K:" + std::string(999, 'v'), "", false},  // no end, within the reach
      {"K:" + std::string(1000, 'v'), "", true},
      {"L:1\\;", "", false},
  };
  for (const auto& c : cases) {
    bool overlong = !c.overlong;
    EXPECT_EQ(ReplyFields(c.reply).Value("K:", &overlong), c.value) << c.reply.size();
    EXPECT_EQ(overlong, c.overlong) << c.reply.size();
    EXPECT_EQ(Read_RecvText(c.reply, "K:"), c.value) << c.reply.size();
  }
  EXPECT_EQ(ReplyFields("K:" + std::string(998, 'v') + "\\;").Whole("K:").size(), 998u);
}

TEST(DisplayTextTest, DropsControlBytesButLineBreaksAndCutsOnACharacter) {
  EXPECT_EQ(DisplayText(std::string("a\x01\tb\r\nc\x7F\x1F", 9), 100), "ab\r\nc");
  EXPECT_EQ(DisplayText(" ~", 100), " ~");  // 0x20 and 0x7E are kept
  // "ab表" is 4 bytes; a cut at 3 would split 表
  EXPECT_EQ(DisplayText("ab表", 3), "ab");
  EXPECT_EQ(DisplayText("ab表", 4), "ab表");
}

TEST(ReplyCountTest, AcceptsOnlyWholeNumbersInRange) {
  struct Case {
    std::string text;
    int max;
    std::optional<int> expected;
  } cases[] = {
      {"0", 10, 0},         {"10", 10, 10},          {"11", 10, std::nullopt},
      {"9", 10, 9},         {"", 10, std::nullopt},  {"-1", 10, std::nullopt},
      {"1a", 10, std::nullopt}, {" 1", 10, std::nullopt},
      {"9999999999", 2147483647, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReplyCount(c.text, c.max), c.expected) << c.text;
  }
}

}  // namespace
}  // namespace vorn::exchange
