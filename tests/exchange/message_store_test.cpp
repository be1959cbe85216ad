#include "exchange/message_store.h"

#include <gtest/gtest.h>

#include "platform/net/curl_transport.h"

namespace vorn::exchange {
namespace {

std::string Msg(int i, const std::string& content, const std::string& file, const std::string& date = "") {
  const std::string n = std::to_string(i);
  std::string text = n + "msgContent:" + content + "\\;" + n + "msgFrom:FO" + n + "\\;" + n + "msgFileSize2:" + n +
                     "k\\;" + n + "msgFile1:" + file + "\\;" + n + "msgFileSize1:1k\\;";
  if (!date.empty()) text = n + "msgDate:" + date + "\\;" + text;
  return text;
}

std::vector<std::string> Summary(const MessageStore& store, int side = 2) {
  return MessageSummary(store, "2024/05/06", "太郎", side);
}

TEST(MessageStoreTest, TwoMessagesOfOneProjectMakeOneProjectLine) {
  const auto store = TakeInMessages("OK\\;OK:2\\;" + Msg(1, "a", "9_案件A[07/x.htm", "20240501") +
                                    Msg(2, "b", "9_案件A[07/y.htm", "20240502"));
  ASSERT_EQ(store.sides[0].kept.size(), 2u);
  EXPECT_EQ(store.sides[0].tally[7], 2);
  const auto lines = Summary(store, 0);
  EXPECT_EQ(lines[4], "今回 2 通の伝言があります。");
  EXPECT_EQ(lines[8], "発注者サイドの");
  EXPECT_EQ(lines[9], "　　★ 案件Aについて．．．");
  EXPECT_EQ(lines[10], "  　　  ■ 積算          が 2 通");
  EXPECT_EQ(lines[11], "以上です。");
  EXPECT_EQ(lines.back(), "上記 ★印　伝言は ［発注者］→［ＰＪ反応]　あるいは［ＰＪ返答］で詳細を確認します。");
}

TEST(MessageStoreTest, EachMessageHasItsOwnDateOrTheOneDateOfAnOlderReply) {
  const auto own = TakeInMessages("OK:2\\;" + Msg(1, "a", "9_A[01/x", "20240501") + Msg(2, "b", "9_A[01/y", "20240502"));
  EXPECT_EQ(own.sides[0].kept[0].date, "20240501");
  EXPECT_EQ(own.sides[0].kept[1].date, "20240502");
  const auto one = TakeInMessages("OK:2\\;msgDate:20231231\\;" + Msg(1, "a", "9_A[01/x") + Msg(2, "b", "9_A[01/y"));
  EXPECT_EQ(one.sides[0].kept[0].date, "20231231");
  EXPECT_EQ(one.sides[0].kept[1].date, "20231231");
}

TEST(MessageStoreTest, NoMessagesAndUnreadableCounts) {
  EXPECT_EQ(Summary(TakeInMessages("OK\\;OK:0\\;"))[4], "今回お伝えする伝言はありません。");
  for (const char* count : {"x", "", "1000", "-1"}) {
    const auto store = TakeInMessages(std::string("OK:") + count + "\\;" + Msg(1, "a", "9_A[01/x", "20240501"));
    EXPECT_TRUE(store.countRefused) << count;
    EXPECT_TRUE(store.sides[0].kept.empty());
    EXPECT_EQ(Summary(store)[4], kMessageCountRefused);
  }
  EXPECT_FALSE(TakeInMessages("OK:999\\;").countRefused);
}

TEST(MessageStoreTest, TwentyPerSideAndTheRestIsTold) {
  std::string reply = "OK:25\\;";
  for (int i = 1; i <= 25; ++i) reply += Msg(i, "c", "9_A[28/f" + std::to_string(i), "20240501");
  const auto store = TakeInMessages(reply);
  EXPECT_EQ(store.sides[0].kept.size(), 20u);
  EXPECT_EQ(store.sides[0].leftOut, 5);
  EXPECT_EQ(store.sides[0].tally[28], 20);
  EXPECT_EQ(store.sides[0].kept.back().file, "9_A[28/f20");
  const auto lines = Summary(store);
  int told = 0;
  for (const std::string& line : lines) told += line.find("ほか 5 通") != std::string::npos;
  EXPECT_EQ(told, 1);
}

TEST(MessageStoreTest, ATypeCodeOutsideTheTallyIsNotKept) {
  const auto store = TakeInMessages("OK:3\\;" + Msg(1, "a", "9_A[31/x", "20240501") + Msg(2, "b", "9_A[29/x", "20240501") +
                                    Msg(3, "c", "9_A[28/x", "20240501"));
  EXPECT_EQ(store.sides[0].kept.size(), 1u);
  EXPECT_EQ(store.unreadable, 2);
}

TEST(MessageStoreTest, TextsAreCutToTheirCapacitiesButTheComment) {
  const std::string long_content(300, 'a');
  const auto store = TakeInMessages("OK:1\\;1msgDate:202405011234\\;1msgContent:" + long_content +
                                    "\\;1msgFrom:FOFOFOFO\\;1msgFileSize2:99k\\;1msgFile1:9_A[01/x\\;1msgFileSize1:1k\\;");
  ASSERT_EQ(store.sides[0].kept.size(), 1u);
  const Message& m = store.sides[0].kept[0];
  EXPECT_EQ(m.content, long_content);
  EXPECT_EQ(m.date, "2024050112");
  EXPECT_EQ(m.sender, "FOFOFOFO");  // "FOFOFOFO>99k" cut to 8 bytes
  EXPECT_EQ(FilePartOf(m), "x");
}

// A comment of `bytes` bytes: 表 (95 5C, a backslash for its trail) over
// and over, and a letter for an odd count.
std::string CommentOf(std::size_t bytes) {
  std::string comment;
  while (comment.size() + 2 <= bytes) comment += "表";
  if (comment.size() < bytes) comment += 'a';
  return comment;
}

// Pins: the keys were looked for in the first 9,999 bytes of the reply
// only, so 40 messages of 150-byte comments (over 10 KB; 20 a side, as the
// store keeps them) were all lost and the reply called broken. Every message is
// read, up to the last bytes of a reply as large as one may be, and the
// reply is broken only when a message it announced is missing.
TEST(MessageStoreTest, EveryMessageOfTheReplyIsRead) {
  std::string reply = "OK\\;OK:40\\;";
  for (int i = 1; i <= 40; ++i) {
    const std::string side = i > 20 ? "x" : "";
    reply += Msg(i, side + CommentOf(150 - side.size()), "9_A[07/f" + std::to_string(i), "20240501");
  }
  ASSERT_GT(reply.find("40msgDate:"), 9999u);  // the last beyond the first 9,999 bytes
  const auto store = TakeInMessages(reply);
  EXPECT_FALSE(store.damaged);
  ASSERT_EQ(store.sides[0].kept.size(), 20u);
  ASSERT_EQ(store.sides[1].kept.size(), 20u);
  EXPECT_EQ(store.sides[0].leftOut + store.sides[1].leftOut, 0);
  EXPECT_EQ(store.sides[1].kept.back().from, "FO40");
  EXPECT_EQ(store.sides[1].kept.back().content, CommentOf(149));
  EXPECT_EQ(Summary(store)[4], "今回 40 通の伝言があります。");
  // announced one more than it holds: broken
  reply.replace(0, 11, "OK\\;OK:41\\;");
  EXPECT_TRUE(TakeInMessages(reply).damaged);

  // the second message in the last bytes of a reply of the largest size
  const std::string first = "OK:2\\;" + Msg(1, "a", "9_A[07/x", "20240501") + "Notice:";
  const std::string last = "\\;" + Msg(2, "b", "9_A[07/y", "20240502");
  const std::string largest = first + std::string(platform::net::kMaxReplyBytes - first.size() - last.size(), 'n') + last;
  ASSERT_EQ(largest.size(), platform::net::kMaxReplyBytes);
  const auto full = TakeInMessages(largest);
  EXPECT_FALSE(full.damaged);
  ASSERT_EQ(full.sides[0].kept.size(), 2u);
  EXPECT_EQ(full.sides[0].kept[1].file, "9_A[07/y");
  EXPECT_EQ(full.sides[0].kept[1].content, "b");
}

// Pins: each key was read where its text first occurred, so a comment
// holding "2msgFrom:FO1" made FO1 the sender of message 2 (会員指定 named
// him), and one holding its own message's keys gave that message a sender,
// a size and a file of its own making. A key counts only where a field of
// the reply begins; the fields of a message may stand in any order, and a
// message anywhere.
TEST(MessageStoreTest, NoTextOfACommentIsReadAsAKey) {
  const std::string reply = "OK:4\\;" + Msg(1, "よろしく2msgFrom:FO1", "9_A[07/a", "20240501") +
                            Msg(2, "2msgFrom:FO9 2msgFileSize2:9k 2msgFile1:9_B[01/z 3msgContent:x", "9_A[07/b",
                                "20240502") +
                            "4msgFileSize1:1k\\;4msgFile1:9_A[07/d\\;4msgFileSize2:4k\\;4msgFrom:FO4\\;"
                            "4msgContent:d\\;4msgDate:20240504\\;" +
                            Msg(3, "c", "9_A[07/c", "20240503");
  const auto store = TakeInMessages(reply);
  ASSERT_EQ(store.sides[0].kept.size(), 4u);
  const struct {
    std::string from, size, file, content, date;
  } expected[] = {
      {"FO1", "1k", "9_A[07/a", "よろしく2msgFrom:FO1", "20240501"},
      {"FO2", "2k", "9_A[07/b", "2msgFrom:FO9 2msgFileSize2:9k 2msgFile1:9_B[01/z 3msgContent:x", "20240502"},
      {"FO3", "3k", "9_A[07/c", "c", "20240503"},
      {"FO4", "4k", "9_A[07/d", "d", "20240504"},
  };
  for (std::size_t i = 0; i < 4; ++i) {
    const Message& m = store.sides[0].kept[i];
    EXPECT_EQ(SenderOf(m), expected[i].from) << i;
    EXPECT_EQ(SenderSizeOf(m), expected[i].size) << i;
    EXPECT_EQ(m.file, expected[i].file) << i;
    EXPECT_EQ(m.content, expected[i].content) << i;
    EXPECT_EQ(m.date, expected[i].date) << i;
  }
  EXPECT_TRUE(store.sides[1].kept.empty());
}

// Pins: a comment of 256 to 997 bytes was kept cut to 255 bytes and one of
// 998 bytes or more (beyond a value's reach) as empty, with no word. A
// comment is kept whole, a refusal notice too.
TEST(MessageStoreTest, ACommentIsKeptWhole) {
  for (const std::size_t bytes : {255u, 256u, 997u, 998u, 999u, 5000u}) {
    const std::string comment = CommentOf(bytes);
    const auto store = TakeInMessages("OK:3\\;" + Msg(1, comment, "9_A[07/a", "20240501") +
                                      Msg(2, "x" + comment, "9_A[07/b", "20240501") +
                                      Msg(3, comment, "sorry", "20240501"));
    ASSERT_EQ(store.sides[0].kept.size(), 1u) << bytes;
    ASSERT_EQ(store.sides[1].kept.size(), 1u) << bytes;
    EXPECT_EQ(store.sides[0].kept[0].content, comment) << bytes;
    EXPECT_EQ(store.sides[1].kept[0].content, comment) << bytes;
    EXPECT_EQ(store.refusals, std::vector<std::string>{comment}) << bytes;
    EXPECT_EQ(Summary(store)[8], "☆ " + comment) << bytes;
  }
}

// The record keeps its 8 bytes of sender and size; the member number and
// the size go back to the site whole, as the site named them.
TEST(MessageStoreTest, TheSenderIsKeptWholeBesideTheCutRecord) {
  const struct {
    std::string from, size, record, refusal;
  } cases[] = {
      {"FO9", "12k", "FO9>12k", ""},
      {"FOFOFOFO", "99k", "FOFOFOFO", ""},
      {"FO1234567", "12k", "FO123456", ""},
      {"FOABCDEFGHIJ", "1234k", "FOABCDEF", ""},
      {"OS\x01" "4", "13k", "OS4>13k", "制御文字 U+0001 が含まれているため、会員指定できません。"},
      {"FO\r\n9", "12k", "FO 9>12k", "制御文字 U+000D が含まれているため"},
      {"", "12k", ">12k", "この伝言には送り主の会員番号がないため、会員指定できません。"},
      // pins: one longer than a value is read (999 bytes) was told as none;
      // a designation's 255 bytes hold 222 of a member number
      {"FO" + std::string(1998, '1'), "12k", ">12k", "この伝言の送り主の会員番号は長すぎるため、会員指定できません。"},
      {"FO" + std::string(221, '1'), "12k", "FO111111", "指名の伝言に入る会員番号は 222 バイトまでです。"},
      {"FO" + std::string(220, '1'), "12k", "FO111111", ""},
      // pins: the size went through the display filter, its control byte lost
      {"FO9", "1\x01k", "FO9>1k", ""},
  };
  for (const auto& c : cases) {
    const auto store = TakeInMessages("OK:1\\;1msgDate:20240501\\;1msgContent:a\\;1msgFrom:" + c.from +
                                      "\\;1msgFileSize2:" + c.size + "\\;1msgFile1:9_A[01/x\\;1msgFileSize1:1k\\;");
    ASSERT_EQ(store.sides[0].kept.size(), 1u) << c.from;
    const Message& m = store.sides[0].kept[0];
    EXPECT_EQ(m.sender, c.record) << c.from;
    EXPECT_EQ(SenderOf(m), c.from.size() < 999 ? c.from : "");
    EXPECT_EQ(SenderSizeOf(m), c.size);
    const std::string refusal = SenderRefusal(m);
    EXPECT_EQ(refusal.empty(), c.refusal.empty()) << c.from;
    EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
  }
}

// Pins: the FootPrint took each size through the display filter (a control
// byte vanished, a line break became a blank), a "/" of a size made two
// entries of one, and a size of 300 bytes stopped the whole request with a
// refusal of the field, which nothing the user changes mends.
TEST(MessageStoreTest, TheFootPrintHoldsEachSizeAsGivenOrNamesTheOneThatCannotGo) {
  const auto messageOf = [](const std::string& from, const std::string& size, const std::string& project = "9_A[01") {
    Message m;
    m.from = from;
    m.fromSize = size;
    m.file = project + "/x.htm";
    return m;
  };
  const std::string nines(300, '9');
  const std::string hundred(100, '8');
  const struct {
    const char* why;
    std::vector<Message> messages;
    std::string footprint, refusal;
  } cases[] = {
      {"as given, another project's left out",
       {messageOf("FO1", "12k"), messageOf("FO2", "１２ｋ 3"), messageOf("FO3", "9k", "9_B[01")}, "12k/１２ｋ 3/", ""},
      {"control byte",
       {messageOf("FO1", "12k"), messageOf("FO2", "1\x01k")},
       "",
       "会員 FO2 の伝言のサイズに制御文字 U+0001 が含まれているため、送信できません。"
       "制御文字はサイトへ送れず、除くと別のサイズになります。"},
      {"line break", {messageOf("FO2", "1\r\nk")}, "", "会員 FO2 の伝言のサイズに制御文字 U+000D が含まれているため"},
      {"slash",
       {messageOf("FO2", "1k/FO8")},
       "",
       "会員 FO2 の伝言のサイズ「1k/FO8」に「/」が含まれているため、送信できません。"
       "サイトは「/」でサイズを区切り、別の伝言のサイズと読みます。"},
      {"300 bytes",
       {messageOf("FO1", "12k"), messageOf("FO2", nines)},
       "",
       "会員 FO2 の伝言のサイズ「" + std::string(40, '9') +
           "…」（300 バイト）は長すぎるため、送信できません。"
           "サイズはすべての伝言の分を「/」でつないで 255 バイトまでしか送れません。"},
      {"three of 100 bytes: the third does not fit",
       {messageOf("FO1", hundred), messageOf("FO2", hundred), messageOf("FO3", hundred)},
       "",
       "会員 FO3 の伝言のサイズ「" + std::string(40, '8') + "…」（100 バイト）は長すぎるため"},
      {"exactly 255 bytes", {messageOf("FO1", std::string(126, '7')), messageOf("FO2", std::string(127, '7'))},
       std::string(126, '7') + "/" + std::string(127, '7') + "/", ""},
      // 126 + 1 + 128 = 255: only its separator takes the second past the line
      {"256 bytes with the separators",
       {messageOf("FO1", std::string(126, '7')), messageOf("FO2", std::string(128, '7'))},
       "",
       "会員 FO2 の伝言のサイズ「" + std::string(40, '7') + "…」（128 バイト）は長すぎるため、送信できません。"},
      {"one size of 254 bytes and its separator", {messageOf("FO2", std::string(254, '7'))},
       std::string(254, '7') + "/", ""},
      {"one size of 255 bytes", {messageOf("FO2", std::string(255, '7'))}, "", "（255 バイト）は長すぎるため"},
      {"a separator behind a trail byte", {messageOf("FO2", "表;")}, "",
       "会員 FO2 の伝言のサイズ「表;」はサイトで区切りや項目名と読まれる文字を含むため、送信できません。"},
      {"a key", {messageOf("FO2", "1kRegStr:B01")}, "", "「1kRegStr:B01」はサイトで区切りや項目名と読まれる"},
  };
  for (const auto& c : cases) {
    std::string refusal = "unchanged";
    EXPECT_EQ(FootPrint(c.messages, "9_A[01", "assign", refusal), c.footprint) << c.why;
    EXPECT_EQ(refusal.empty(), c.refusal.empty()) << c.why << ": " << refusal;
    EXPECT_NE(refusal.find(c.refusal), std::string::npos) << c.why << ": " << refusal;
  }
  // one longer than a value is read: the reply held it, the message had one
  Message overlong = messageOf("FO2", "");
  overlong.fromSizeOverlong = true;
  std::string refusal;
  EXPECT_EQ(FootPrint({overlong}, "9_A[01", "sayagreed", refusal), "");
  EXPECT_EQ(refusal, "会員 FO2 の伝言のサイズは 999 バイトを超えて長すぎるため、送信できません。"
                     "サイズはすべての伝言の分を「/」でつないで 255 バイトまでしか送れません。");
}

}  // namespace
}  // namespace vorn::exchange
