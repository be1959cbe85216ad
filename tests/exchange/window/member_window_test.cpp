// The member lists through the window: who is listed, their pages, the sorts.
#include <cstdint>
#include <cstdio>

#include "exchange/reply_reading.h"
#include "exchange_window_fixture.h"
#include "platform/net/curl_transport.h"
#include "platform/text/cp932.h"

namespace vorn::test {
namespace {

class MemberWindow : public ExchangeWindowTest {
 protected:
  void SetUp() override {
    ExchangeWindowTest::SetUp();
    SignInMember();
  }
  void OpenContractors(const std::string& reply) {
    driver.Click(f().bnInfPut);
    server.QueueReply(reply);
    driver.Click(f().bnCkeckORMem);
  }
  std::string IdOfLine(int line) {
    const std::string& text = f().ListBox2.Items[line];
    return text.substr(text.rfind("ID") + 2);
  }
};

const char* kMembers = "7\\KGFO1=0710;TK77=0211;KT9=0020;XX1=0610;OS2=0712;HK3=0700;TK5=0710;";

TEST_F(MemberWindow, TheContractorListAndItsPages) {
  OpenContractors(kMembers);
  EXPECT_EQ(f().ExchangeState, 4);
  EXPECT_NE(LastBody().find("iwanna:checkmembers\\;UserID:TK77\\;PassWord:pw9\\;"), std::string::npos);
  ASSERT_EQ(f().ListBox2.Items.Count(), 5);
  const std::string gap(60, ' ');
  EXPECT_EQ(f().ListBox2.Items[0], "No.001   鹿児島   実名   積算          " + gap + "IDKGFO1");
  EXPECT_EQ(f().ListBox2.Items[1], "No.002   東京都   匿名   建築           <これは貴殿です>" + gap + "IDTK77");
  EXPECT_EQ(f().ListBox2.Items[3], "No.004      実名   CAD           " + gap + "IDXX1");
  EXPECT_EQ(f().lbPJCategory.Caption(), "公開を許可している受注者 ( 5 名) のリスト");
  EXPECT_EQ(f().lbMsgDetail.Caption(), "公開許可の受注者一覧");
  EXPECT_EQ(f().pnSort.Height(), 27);
  EXPECT_EQ(f().pnListBox.Width(), f().Panel13.Width());

  driver.ClickItem(f().ListBox2, 1);
  EXPECT_EQ(f().WebBrowser3.Address(), Site("pubdir/B00/OR/TK77handle.htm"));
  EXPECT_EQ(f().lbtitle.Caption(), "No.2会員の履歴書内容");
  driver.ClickItem(f().ListBox2, 0);
  EXPECT_EQ(f().WebBrowser3.Address(), Site("pubdir/B00/OR/KGFO1real.htm"));
  driver.Click(f().WebBrowser3.bnOpen);
  EXPECT_EQ(opened, (std::vector<std::string>{Site("pubdir/B00/OR/KGFO1real.htm")}));
}

TEST_F(MemberWindow, TheOrdererListOpensUnderItsOwnFolder) {
  driver.Click(f().bnInfGet);
  server.QueueReply(kMembers);
  driver.Click(f().bnCheckOGMem);
  EXPECT_EQ(f().ExchangeState, 8);
  // registration forms 0 and 2, publishing
  ASSERT_EQ(f().ListBox2.Items.Count(), 2);
  EXPECT_EQ(IdOfLine(0), "KT9");
  EXPECT_EQ(IdOfLine(1), "HK3");
  EXPECT_EQ(f().lbPJCategory.Caption(), "公開を許可している発注者 ( 2 名) のリスト");
  driver.ClickItem(f().ListBox2, 1);
  EXPECT_EQ(f().WebBrowser3.Address(), Site("pubdir/B00/OG/HK3real.htm"));
}

TEST_F(MemberWindow, PrefectureThenCareerAndThenTheButtonsRest) {
  OpenContractors(kMembers);
  driver.Click(f().bnSort1);
  // 東京 (TK77, TK5), 京都府, 鹿児島, then the member without a prefecture
  std::vector<std::string> ids;
  for (int i = 0; i < f().ListBox2.Items.Count(); ++i) ids.push_back(IdOfLine(i));
  EXPECT_EQ(ids, (std::vector<std::string>{"TK77", "TK5", "KT9", "KGFO1", "XX1"}));
  driver.Click(f().bnsort2);
  ids.clear();
  for (int i = 0; i < f().ListBox2.Items.Count(); ++i) ids.push_back(IdOfLine(i));
  // within 東京 the careers in code order: 建築 (02) before 積算 (07)
  EXPECT_EQ(ids, (std::vector<std::string>{"TK77", "TK5", "KT9", "KGFO1", "XX1"}));
  driver.CheckLayout(f());
  Screenshot("members_sorted");
  const auto before = f().ListBox2.Items.Items();
  driver.Click(f().bnsort2);
  driver.Click(f().bnSort1);
  EXPECT_EQ(f().ListBox2.Items.Items(), before);
  // a new list starts the marks again
  OpenContractors(kMembers);
  driver.Click(f().bnsort2);
  EXPECT_EQ(IdOfLine(0), "KT9");  // 総合建設 first
}

TEST_F(MemberWindow, ALongIdStillOpensItsPageAfterBothSorts) {
  const std::string id = "FO" + std::string(38, 'A');  // 40 bytes
  OpenContractors("2\\TK1=0710;" + id + "=0710;");
  driver.Click(f().bnSort1);
  driver.Click(f().bnsort2);
  ASSERT_EQ(f().ListBox2.Items.Count(), 2);
  driver.ClickItem(f().ListBox2, 1);
  EXPECT_EQ(f().WebBrowser3.Address(), Site("pubdir/B00/OR/" + id + "real.htm"));
}

TEST_F(MemberWindow, ADefectiveReplyLeavesTheShownListAsItWas) {
  OpenContractors(kMembers);
  const auto before = f().ListBox2.Items.Items();
  OpenContractors("2\\TK1=0710;FO2=3X10;");
  EXPECT_EQ(f().ListBox2.Items.Items(), before);
  int messages = 0;
  for (const std::string& line : MemoLines()) messages += line == "サイトからの応答が正しくありません。";
  EXPECT_EQ(messages, 1);
}

// Pins: a list one byte over the bound of a reply was told as
// "サイトと通信できませんでした。", though the site had answered. The memo
// says the reply could not be taken, being too large, and the list before
// stays.
TEST_F(MemberWindow, AListOneByteOverTheBoundIsToldAsTooLarge) {
  OpenContractors(kMembers);
  const auto before = f().ListBox2.Items.Items();
  // entries of 12 bytes and one longer member ID make the list one byte
  // more than a reply may hold
  constexpr std::size_t kBound = platform::net::kMaxReplyBytes;
  std::string reply = "87380\\";
  for (int i = 0; i < 87379; ++i) reply += "FO0001=0710;";
  const std::string tail = "=0710;";
  reply += "FO" + std::string(kBound + 1 - reply.size() - 2 - tail.size(), '1') + tail;
  ASSERT_EQ(reply.size(), kBound + 1);
  OpenContractors(reply);
  const std::vector<std::string> lines = MemoLines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "サイトの応答を受け取れませんでした。");
  EXPECT_EQ(lines.back(), "応答が大きすぎます。");
  EXPECT_FALSE(MemoHas("サイトと通信できませんでした。"));
  EXPECT_EQ(f().ListBox2.Items.Items(), before);
}

// Pins: a list whose reply ended before the entries it counted (a closed
// connection, a site that counts wrong) was shown short, "( 2 名)" for five.
TEST_F(MemberWindow, AListCutShortIsToldAndTheListBeforeStays) {
  OpenContractors(kMembers);
  const auto before = f().ListBox2.Items.Items();
  const std::string caption = f().lbPJCategory.Caption();
  for (const char* cut : {"5\\TK1=0710;FO2=0710;", "3\\TK1=0710;FO2=0710;OS3=07"}) {
    OpenContractors(cut);
    EXPECT_EQ(LastBody(), "iwanna:checkmembers\\;UserID:TK77\\;PassWord:pw9\\;RegStr:B00\\;") << cut;
    EXPECT_EQ(MemoLines().back(), "サイトからの応答が途中で切れているため、会員の一覧を受け取れませんでした。") << cut;
    EXPECT_EQ(f().ListBox2.Items.Items(), before) << cut;
    EXPECT_EQ(f().lbPJCategory.Caption(), caption) << cut;
    EXPECT_TRUE(ui::testing::UiDriver::LineInView(f().Memo2, static_cast<int>(MemoLines().size()) - 1)) << cut;
    ASSERT_EQ(f().Members.size(), 5u) << cut;
    EXPECT_EQ(f().Members[0].id, "KGFO1") << cut;
  }
}

// Pins: the list was read by looking for each entry's "=" from the reply's
// first byte, so a list under the 1 MiB a reply may hold kept the window
// busy for over half a minute, 中止 or not. The work is counted, not timed
// (a loaded or sanitized machine stretches any time): the characters the
// scans step over to show the list.
TEST_F(MemberWindow, AListAsLongAsAReplyMayBeIsShownAtOnce) {
  constexpr int kCount = 80000;
  std::string reply = std::to_string(kCount) + "\\";
  char entry[16];
  for (int i = 0; i < kCount; ++i) {
    std::snprintf(entry, sizeof entry, "FO%04d=0710;", i % 10000);
    reply += entry;
  }
  ASSERT_EQ(reply.size(), 960006u);
  const std::uint64_t before = platform::text::ScannedCharacters();
  OpenContractors(reply);
  const std::uint64_t scanned = platform::text::ScannedCharacters() - before;
  // Read once, the scans step over each byte of the reply at most once (the
  // search for an entry's "=" over the entry's ID): twice the reply leaves
  // room for one more pass. Entry k searched from the reply's first byte
  // stepped over the 12 k bytes before it: 12 x 80000² / 2, some 3.8 x 10^10.
  EXPECT_LT(scanned, 2 * reply.size());
  ASSERT_EQ(f().ListBox2.Items.Count(), kCount);
  EXPECT_EQ(f().lbPJCategory.Caption(), "公開を許可している受注者 ( 80000 名) のリスト");
  EXPECT_EQ(IdOfLine(kCount - 1), "FO9999");
  driver.ClickItem(f().ListBox2, 0);
  EXPECT_EQ(f().WebBrowser3.Address(), Site("pubdir/B00/OR/FO0000real.htm"));
}

}  // namespace
}  // namespace vorn::test
