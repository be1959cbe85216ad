#include "exchange/project_list.h"

#include <gtest/gtest.h>

#include "exchange/reply_reading.h"

namespace vorn::exchange {
namespace {

TEST(ProjectListTest, EntriesAreReadInReplyOrder) {
  const auto list = ReadProjectList("2?案件A-07]FO12_事務所ビル?B-28]OS3_T2?");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->count, 2);
  ASSERT_EQ(list->entries.size(), 2u);
  const ProjectEntry& a = list->entries[0];
  EXPECT_EQ(a.name, "案件A");
  EXPECT_EQ(a.code, "07");
  EXPECT_EQ(a.type, 7);
  EXPECT_EQ(a.owner, "FO12");
  EXPECT_EQ(a.title, "事務所ビル");
  EXPECT_EQ(ProjectKey(a), "FO12_案件A[07");
  EXPECT_EQ(OwnProjectLine(1, a), "No.1 事務所ビル  <案件A>    [07: 積算          ]");
  EXPECT_EQ(OpenProjectLine(2, list->entries[1]), "No.2  B  [T2]");
  EXPECT_EQ(list->entries[1].type, 28);
}

TEST(ProjectListTest, ARepliesDefectRefusesTheWholeList) {
  const std::string bad = kBadReplyMessage;
  const std::string cut = kProjectListCut;
  struct Case {
    const char* reply;
    std::string refusal;  // empty: the list reads
  } cases[] = {
      {"0?", ""},
      {"1?A-00]X_t?", ""},
      {"1?A-28]X_t?", ""},
      {"1?A-29]X_t?", bad},  // one past the last type code
      {"1?A-3X]X_t?", bad},
      {"1?A-]X_t?", bad},
      {"1?A07]X_t?", bad},   // no "-"
      {"1?A-07X_t?", bad},   // no "]"
      {"1?A-07]Xt?", bad},   // no "_"
      {"1?-07]X_t?", bad},   // no name
      {"1?A-07]_t?", bad},   // no owner
      {"1?A/B-07]X_t?", bad},  // a name that could lead elsewhere
      {"x?A-07]X_t?", bad},
      {"?A-07]X_t?", bad},
      {"1", bad},
      // pins: a list shorter than its count was shown short without a word
      {"2?A-01]X_t?B-0", cut},        // the second entry is cut short
      {"2?A-01]X_t?B-01]X_ti", cut},  // the same, only its "?" missing
      {"1?A-01]X_t", cut},            // one entry, its "?" missing
      {"2?A-01]X_t?", cut},           // one entry below the count
      {"3?A-01]X_t?", cut},
      {"1?", cut},                    // nothing behind the count
      {"2?A-01]X_t?B-01]X_t?", ""},   // as many as counted, each closed
      {"1?A-01]X_t?B-01]", ""},       // text behind the counted entries is not read
  };
  for (const Case& c : cases) {
    std::string refusal = "unchanged";
    const auto list = ReadProjectList(c.reply, &refusal);
    EXPECT_EQ(list.has_value(), c.refusal.empty()) << c.reply;
    EXPECT_EQ(refusal, c.refusal.empty() ? "unchanged" : c.refusal) << c.reply;
    EXPECT_EQ(ReadProjectList(c.reply).has_value(), c.refusal.empty()) << c.reply;  // without the line too
  }
}

TEST(ProjectListTest, TheListHolds778EntriesAndCountsTheRest) {
  std::string reply = "780?";
  for (int i = 0; i < 780; ++i) reply += "P" + std::to_string(i) + "-01]X_t?";
  const auto list = ReadProjectList(reply);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->entries.size(), 778u);
  EXPECT_EQ(list->leftOut, 2);
  EXPECT_EQ(list->entries.back().name, "P777");
}

TEST(ProjectListTest, ALongEntryLosesOnlyItsTitle) {
  // name 12 + code 2 + owner 6 + "?", "_", "[", "]" = 24 bytes: 16 left for the title
  const auto list = ReadProjectList("1?新築工事案件-07]FO1234_あいうえおかきくけこ?");
  ASSERT_TRUE(list);
  const ProjectEntry& e = list->entries[0];
  EXPECT_EQ(e.name, "新築工事案件");
  EXPECT_EQ(e.owner, "FO1234");
  EXPECT_EQ(e.title, "あいうえおかきく");
  // a name that leaves no room keeps the name, code and owner whole
  const auto full = ReadProjectList("1?とても長い新築工事の案件名前です-07]FO1234_題?");
  ASSERT_TRUE(full);
  EXPECT_EQ(full->entries[0].title, "");
  EXPECT_EQ(ProjectKey(full->entries[0]), "FO1234_とても長い新築工事の案件名前です[07");
}

TEST(ProjectListTest, TheKeysParts) {
  EXPECT_EQ(ProjectNameOfKey("FO12_案件A[07"), "案件A");
  EXPECT_EQ(TypeCodeOfKey("FO12_案件A[07"), "07");
  EXPECT_EQ(OwnerOfKey("FO12_案件A[07"), "FO12");
  EXPECT_EQ(TypeOfKey("FO12_案件A[28").value_or(-1), 28);
  EXPECT_FALSE(TypeOfKey("FO12_案件A[29"));
  EXPECT_FALSE(TypeOfKey("FO12_案件A"));
  EXPECT_EQ(ProjectNameOfKey("FO12案件A[07"), "");
}

TEST(ProjectListTest, TheProjectFormReadsOnlyWithItsNumbersInRange) {
  auto reply = [](const std::string& yx, const std::string& type, const std::string& area,
                  const std::string& cost) {
    return "YXType:" + yx + "\\;PJType:" + type + "\\;PJArea:" + area + "\\;PJTerm:3\\;PJSubmit:4\\;PJPay:2\\;PJCost:" +
           cost + "\\;YXUpCond:3\\;PJName:名\\;PJManTYpe:経験者\\;";
  };
  struct Case {
    const char* yx;
    const char* type;
    const char* area;
    const char* cost;
    bool reads;
  } cases[] = {
      {"3", "28", "8", "9", true},
      {"0", "00", "0", "0", true},
      {"4", "28", "8", "9", false},
      {"3", "29", "8", "9", false},
      {"3", "28", "9", "9", false},  // nine areas: 0-8
      {"3", "28", "8", "10", false},
      {"3", "x", "8", "9", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadProjectForm(reply(c.yx, c.type, c.area, c.cost), 9).has_value(), c.reads)
        << c.yx << c.type << c.area << c.cost;
  }
  const auto form = ReadProjectForm(reply("1", "07", "2", "3"), 9);
  ASSERT_TRUE(form);
  EXPECT_EQ(form->PJType, 7);
  EXPECT_EQ(form->PJSubmit, 4);
  EXPECT_EQ(form->PJName, "名");
  EXPECT_EQ(form->PJManType, "経験者");
  EXPECT_EQ(PostingPeriod(3), "６ヶ月後");
  EXPECT_EQ(PostingPeriod(0), "３日間");
}

}  // namespace
}  // namespace vorn::exchange
