#include "exchange/member_list.h"

#include <gtest/gtest.h>

#include "exchange/code_tables.h"
#include "exchange/reply_reading.h"

namespace vorn::exchange {
namespace {

std::vector<std::string> Ids(const std::vector<MemberEntry>& entries) {
  std::vector<std::string> ids;
  for (const MemberEntry& e : entries) ids.push_back(e.id);
  return ids;
}

MemberEntry Member(const std::string& id, int career) {
  return {id, false, MemberLine(1, id, career, false, false)};
}

TEST(MemberListTest, ThePrefectureIsTheLastCodeOfTheTestOrder) {
  EXPECT_EQ(PrefectureOfId("KGFO1"), "鹿児島");
  EXPECT_EQ(PrefectureOfId("FOKG1"), "鹿児島");
  EXPECT_EQ(PrefectureOfId("HK1"), "北海道");  // first code
  EXPECT_EQ(PrefectureOfId("ON1"), "沖縄県");  // last code
  EXPECT_EQ(PrefectureOfId("KN1"), "神奈川");
  EXPECT_EQ(PrefectureOfId("X1"), "");
}

TEST(MemberListTest, TheListLine) {
  EXPECT_EQ(MemberLine(7, "FO12", 7, false, false),
            "No.007   福岡県   実名   積算          " + std::string(60, ' ') + "IDFO12");
  EXPECT_EQ(MemberLine(1000, "TK1", 0, true, true),
            "No.000   東京都   匿名   総合建設       <これは貴殿です>" + std::string(60, ' ') + "IDTK1");
  EXPECT_EQ(MemberLine(999, "X", 28, false, false).substr(0, 6), "No.999");
}

TEST(MemberListTest, WhoIsListed) {
  const std::string reply = "6\\FO1=0710;TK2=0211;OS3=0712;HK4=0700;KT5=0020;AM6=0100;";
  const auto contractors = ReadMemberList(reply, MemberListKind::Contractors, "TK2");
  ASSERT_TRUE(contractors);
  // form "2" publishes nothing; state 4 lists registration forms 1 and 2
  EXPECT_EQ(Ids(*contractors), (std::vector<std::string>{"FO1", "TK2", "KT5"}));
  EXPECT_TRUE((*contractors)[1].anonymous);
  EXPECT_NE((*contractors)[1].line.find(" <これは貴殿です>"), std::string::npos);
  EXPECT_EQ((*contractors)[2].line.substr(0, 6), "No.003");
  const auto orderers = ReadMemberList(reply, MemberListKind::Orderers, "");
  ASSERT_TRUE(orderers);
  EXPECT_EQ(Ids(*orderers), (std::vector<std::string>{"HK4", "KT5", "AM6"}));
  // IDs of double-byte characters are read whole, entry by entry: a "="
  // behind a lead byte is that character's second byte
  const auto doubleByte = ReadMemberList("3\\表=0710;\x81=A=0710;FO7=0710;", MemberListKind::Contractors, "");
  ASSERT_TRUE(doubleByte);
  EXPECT_EQ(Ids(*doubleByte), (std::vector<std::string>{"表", "\x81=A", "FO7"}));
}

TEST(MemberListTest, ADefectRefusesTheWholeReply) {
  const std::string bad = kBadReplyMessage;
  const std::string cut = kMemberListCut;
  struct Case {
    const char* reply;
    std::string refusal;  // empty: the list reads
  } cases[] = {
      {"1\\A=2810;", ""},
      {"1\\A=2910;", bad},
      {"1\\A=3X10;", bad},
      {"1\\A=0730;", bad},  // registration form 3
      {"1\\A=0713;", bad},  // publication form 3
      {"1\\=0710;", bad},   // no ID
      {"x\\A=0710;", bad},
      {"0\\", ""},
      {"1", bad},
      // pins: a list whose reply ended early was read short without a word
      {"5\\A=0710;B=0710;", cut},  // cut at an entry's end, or counted wrong
      {"2\\A=0710;B=07", cut},     // inside an entry
      {"2\\A=0710;B=0710", cut},   // the last entry without its separator
      {"2\\A=0710;BC", cut},       // inside an ID
      {"1\\A0710;", cut},          // no "=" up to the end
      {"1\\A=07", cut},
  };
  for (const Case& c : cases) {
    std::string refusal = "unchanged";
    const auto list = ReadMemberList(c.reply, MemberListKind::Contractors, "", &refusal);
    EXPECT_EQ(list.has_value(), c.refusal.empty()) << c.reply;
    EXPECT_EQ(refusal, c.refusal.empty() ? "unchanged" : c.refusal) << c.reply;
  }
  // a count below the entries sent reads the counted ones
  const auto counted = ReadMemberList("1\\A=0710;B=0710;", MemberListKind::Contractors, "");
  ASSERT_TRUE(counted);
  EXPECT_EQ(Ids(*counted), (std::vector<std::string>{"A"}));
}

TEST(MemberListTest, ThePrefectureSortKeepsTokyoFromKyotoAndLinesWithoutAKey) {
  std::vector<MemberEntry> list = {Member("KT1", 0), Member("X2", 0), Member("TK3", 0), Member("KG4", 0),
                                   Member("HK5", 0)};
  SortByKeys(list, PrefectureKeys());
  EXPECT_EQ(Ids(list), (std::vector<std::string>{"HK5", "TK3", "KT1", "KG4", "X2"}));
  // the Tokyo line holds 東京都, which ends in 京都 but not 京都府
  EXPECT_EQ(Member("TK3", 0).line.find("京都府"), std::string::npos);
}

TEST(MemberListTest, PrefectureThenCareerGroupsByPrefecture) {
  std::vector<MemberEntry> list = {Member("FO1", 8),  Member("TK2", 7), Member("FO3", 2), Member("TK4", 2),
                                   Member("FO5", 7),  Member("X6", 1)};
  SortByKeys(list, PrefectureKeys());
  SortWithinGroups(list, PrefectureKeys(), CareerKeys());
  EXPECT_EQ(Ids(list), (std::vector<std::string>{"TK4", "TK2", "FO3", "FO5", "FO1", "X6"}));
  // career then prefecture
  std::vector<MemberEntry> back = {Member("FO1", 8), Member("TK2", 7), Member("FO3", 7), Member("X4", 7)};
  SortByKeys(back, CareerKeys());
  SortWithinGroups(back, CareerKeys(), PrefectureKeys());
  EXPECT_EQ(Ids(back), (std::vector<std::string>{"TK2", "FO3", "X4", "FO1"}));
}

TEST(MemberListTest, SortsHoldAnyNumberOfLines) {
  std::vector<MemberEntry> list;
  for (int i = 0; i < 1000; ++i) list.push_back(Member(i % 2 ? "FO" + std::to_string(i) : "TK" + std::to_string(i), i % 29));
  SortByKeys(list, PrefectureKeys());
  SortWithinGroups(list, PrefectureKeys(), CareerKeys());
  EXPECT_EQ(list.size(), 1000u);
  EXPECT_EQ(list.front().id.substr(0, 2), "TK");
  EXPECT_EQ(list.back().id.substr(0, 2), "FO");
}

}  // namespace
}  // namespace vorn::exchange
