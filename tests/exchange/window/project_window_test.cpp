// Project postings through the window: the project form, its preview and
// posting, withdrawal, and the list of own projects.
#include "exchange/reply_reading.h"
#include "exchange_window_fixture.h"
#include "platform/net/form_encoding.h"

namespace vorn::test {
namespace {

// A signed-in member of both sides with the orderer row open.
class ProjectWindow : public ExchangeWindowTest {
 protected:
  // The order matters: the site check runs when a region is chosen and reads the saved login, so
  // SaveLogin comes first. "12345_2024/01/01" gives a registered member (state 2) with number
  // 12345, and "chkyes:pw9" supplies the password pw9 that the requests below carry. The orderer
  // button is enabled by hand, in place of signing in.
  void SetUp() override {
    ExchangeWindowTest::SetUp();
    SaveLogin("12345_2024/01/01", "chkyes:pw9");
    ChooseRegion(0);
    f().Profile.RegName = "博多太郎";
    f().bnInfPut.SetEnabled(true);
    driver.Click(f().bnInfPut);
  }
  // The orderer row closes behind each of its buttons; it opens again here.
  void Orderer(ui::TButton& button) {
    if (f().pnPut.Height() == 0) driver.Click(f().bnInfPut);
    driver.Click(button);
  }
  // Some text fields stay blank on purpose, so that the request can be compared with empty values
  // as well as filled ones. A list choice goes out as its item index: item 7 of cbPJType becomes
  // "PJType:7".
  void FillProject() {
    driver.ClickItem(f().rgYXType, 3);
    driver.ChooseItem(f().cbPJType, 7);
    driver.Type(f().edPJTYpe, "数量");
    driver.ChooseItem(f().cbPJArea, 1);
    driver.ChooseItem(f().cbPJTerm, 2);
    driver.ChooseItem(f().cbPJsubmit, 4);
    driver.ChooseItem(f().cbPJPay, 1);
    driver.Type(f().edPJName, "案件A");
    driver.Type(f().edPJGeneral1, "概要");
    driver.Type(f().edPJContent3, "内容");
    driver.ChooseItem(f().cbPJCost, 9);
    driver.Type(f().edPJManType, "経験者");
    driver.ClickItem(f().rgYXUpCond, 1);
  }
  // A page of the site's published folder; each name percent-encoded.
  std::string Pub(const std::vector<std::pair<bool, std::string>>& parts) {
    // The flag marks a part to encode. Folder and suffix go in as written, so the slash of
    // "PJTmp/" still separates.
    std::string address = Site("pubdir/B00/");
    for (const auto& [name, text] : parts) address += name ? platform::net::PercentEncodePathPart(text) : text;
    return address;
  }
};

TEST_F(ProjectWindow, ThePreviewShowsTheTwoPagesOfTheSitesAnswer) {
  Orderer(f().bnManWanted);
  EXPECT_EQ(f().ExchangeState, 2);
  EXPECT_EQ(f().lbtitle.Caption(), "PJ参加募集登録フォーム");
  // Nine areas make 0 to 8 the valid PJArea values for this region; the sample project test relies
  // on that limit.
  EXPECT_EQ(f().cbPJArea.Items.Count(), 9);
  EXPECT_EQ(f().WebBrowser2.Address(), Site("ProjectRemainder.htm"));
  FillProject();
  driver.CheckLayout(f());
  Screenshot("project_form");

  // The key after "OK:" is member number, "_", project name, "[" and the type in two digits, so
  // type 7 gives "[07". The window builds the title and both page addresses from it.
  server.QueueReply("OK:12345_案件A[07");
  driver.Click(f().bnCheck);
  // A field left blank is still sent, with its key and an empty value. The first check goes out as
  // "temp", since the project has no key yet.
  EXPECT_EQ(LastBody(),
            "iwanna:checkmypjform\\;UserID:12345\\;PassWord:pw9\\;YXType:3\\;PJType:7\\;PJTypeCom:数量\\;"
            "PJArea:1\\;PJAreaCom:\\;PJTerm:2\\;PJTermCom:\\;PJSubmit:4\\;PJSubmitCom:\\;PJPay:1\\;"
            "PJPayCom:\\;PJName:案件A\\;PJGeneral1:概要\\;PJGeneral2:\\;PJContent1:\\;PJContent2:\\;"
            "PJContent3:内容\\;PJCost:9\\;PJCostCom:\\;PJManTYpe:経験者\\;PJComment:\\;YXUpCond:1\\;"
            "submitstyle:temp\\;RegStr:B00\\;");
  EXPECT_EQ(f().CurrentProject, "12345_案件A[07");
  EXPECT_EQ(f().lbtitle.Caption(), "案件Aの公募スタイル");
  EXPECT_EQ(f().WebBrowser1.Address(), Pub({{false, "PJTmp/"}, {true, "12345_案件A[07"}, {false, ".htm"}}));
  // The second page names the same project in another order: "12345_案件A[07" becomes
  // "案件A-07]12345".
  EXPECT_EQ(f().WebBrowser3.Address(),
            Pub({{false, "PJTmp/"}, {true, "案件A-07]12345"}, {false, "_resumme.htm"}}));
  EXPECT_EQ(f().bnCheck.Caption(), "内容修正");
  // Width 0 means the form is folded away. While the preview shows, bnCheck leads back to the
  // form.
  EXPECT_EQ(f().pnManWanted.Width(), 0);
  EXPECT_TRUE(f().EditingProject);
  driver.CheckLayout(f());
  Screenshot("project_preview");

  // back to the form: later sends use the edit styles
  driver.Click(f().bnCheck);
  EXPECT_GT(f().pnManWanted.Width(), 0);
  EXPECT_EQ(f().bnCheck.Caption(), "内容確認");
  server.QueueReply("anything");
  driver.Click(f().bnMsgSend);
  // The name comes from the key the preview stored, and "final" marks the posting as opposed to a
  // check.
  EXPECT_NE(LastBody().find("submitstyle:edit案件A-final\\;"), std::string::npos);
  EXPECT_TRUE(MemoHas("注意ですがこの募集は ６ヶ月後 に自動的に抹消されます。"));
  EXPECT_EQ(MemoLines()[0], "博多太郎様へご伝言");
  EXPECT_FALSE(f().EditingProject);
  EXPECT_EQ(f().WebBrowser2.Address(), Site("orvexcopy.htm"));
  for (const std::string& address : opened) EXPECT_EQ(address.rfind(Site(""), 0), 0u) << address;
}

TEST_F(ProjectWindow, APreviewWithoutTheSitesKeyKeepsTheForm) {
  Orderer(f().bnManWanted);
  FillProject();
  // A refusal, an OK with no key, and a ";" where the ":" belongs all count as no answer, and the
  // form stays open for another try.
  for (const char* reply : {"NG", "OK", "OK;12345_案件A[07"}) {
    server.QueueReply(reply);
    driver.Click(f().bnCheck);
    EXPECT_EQ(MemoLines().back(), "Orvexサーバと交信できませんでした") << reply;
    EXPECT_GT(f().pnManWanted.Width(), 0);
    EXPECT_EQ(f().bnCheck.Caption(), "内容確認");
  }
  // a key that could lead elsewhere is not taken
  server.QueueReply("OK:12345_../x[07");
  driver.Click(f().bnCheck);
  EXPECT_EQ(MemoLines().back(), "サイトからの応答が正しくありません。");
  EXPECT_EQ(f().CurrentProject, "");
}

TEST_F(ProjectWindow, WithdrawingANewProjectSendsCancelAndSaysSoOnlyWhenSent) {
  Orderer(f().bnManWanted);
  driver.Click(f().bnDelete);
  EXPECT_NE(LastBody().find("submitstyle:cancel\\;"), std::string::npos);
  EXPECT_EQ(MemoLines()[2], "あなたが作成しようとした情報は正常にサーバから抹消されました。ご安心ください。");

  Orderer(f().bnManWanted);
  // The server's certificate does not chain to this CA, so the TLS connection fails. The setting
  // stays for the rest of the test and makes the posting below fail too.
  f().Site.CaFile = Certs().otherCaFile;
  driver.Click(f().bnDelete);
  EXPECT_TRUE(MemoHas("サイトと通信できませんでした。"));
  // The first withdrawal wrote this very sentence, so the check also needs the memo to have been
  // rewritten since.
  EXPECT_FALSE(MemoHas("あなたが作成しようとした情報は正常にサーバから抹消されました。ご安心ください。"));
  // a failed posting keeps the form and says nothing of success
  Orderer(f().bnManWanted);
  driver.Click(f().bnMsgSend);
  EXPECT_FALSE(MemoHas("作成されたＰＪ参加者募集内容が正常にサーバ登録されました。"));
  EXPECT_GT(f().pnManWanted.Width(), 0);
}

TEST_F(ProjectWindow, OwnProjectsAreListedOpenedLoadedAndWithdrawn) {
  // The reply is a count, "?", then entries each closed by "?". An entry reads name, "-",
  // two-digit type, "]", member number, "_", title.
  server.QueueReply("2?案件A-07]12345_事務所ビル?とても長い新築工事の案件-12]12345_題名です?");
  Orderer(f().bnEditManWanted);
  ASSERT_EQ(f().ListBox1.Items.Count(), 2);
  EXPECT_EQ(f().ListBox1.Items[0], "No.1 事務所ビル  <案件A>    [07: 積算          ]");
  // The title 題名です is shortened to 題名 while the project name stays whole. The type's name is
  // padded to 14 CP932 bytes: 管工事 takes 6 and 8 blanks follow.
  EXPECT_EQ(f().ListBox1.Items[1], "No.2 題名  <とても長い新築工事の案件>    [12: 管工事        ]");
  EXPECT_EQ(f().pnListBox.Width(), f().Panel3.Width());

  // the long entry lost its title only: its pages are the right ones
  driver.ClickItem(f().ListBox1, 1);
  EXPECT_EQ(f().CurrentProject, "12345_とても長い新築工事の案件[12");
  // A posted project's pages lie directly in the block's folder, without the "PJTmp/" of a
  // preview.
  EXPECT_EQ(f().WebBrowser1.Address(), Pub({{true, "12345_とても長い新築工事の案件[12"}, {false, ".htm"}}));
  EXPECT_EQ(f().WebBrowser3.Address(), Pub({{true, "とても長い新築工事の案件-12]12345"}, {false, "_resumme.htm"}}));
  EXPECT_EQ(f().lbtitle.Caption(), "とても長い新築工事の案件の公募スタイル");

  // 内容修正 loads the posted project into the form
  server.QueueReply("YXType:2\\;PJType:12\\;PJArea:3\\;PJTerm:1\\;PJSubmit:0\\;PJPay:2\\;PJCost:4\\;"
                    "YXUpCond:2\\;PJName:とても長い新築工事の案件\\;PJComment:急ぎ\\;");
  // With a listed project selected, this button fetches its content. PJcode is the key without the
  // member number.
  driver.Click(f().bnCheck);
  EXPECT_NE(LastBody().find("iwanna:pjcontent\\;UserID:12345\\;PassWord:pw9\\;PJcode:とても長い新築工事の案件[12\\;"),
            std::string::npos);
  EXPECT_EQ(f().cbPJType.ItemIndex(), 12);
  EXPECT_EQ(f().cbPJArea.ItemIndex(), 3);
  EXPECT_EQ(f().rgYXType.ItemIndex(), 2);
  EXPECT_EQ(f().edPJComment.Text(), "急ぎ");
  EXPECT_FALSE(f().LoadPosted);
  // The type is part of the project's key, and it stays locked once a posted project is loaded.
  EXPECT_FALSE(f().cbPJType.Enabled());

  // withdrawing it names it
  driver.Click(f().bnDelete);
  EXPECT_NE(LastBody().find("submitstyle:editとても長い新築工事の案件-cancel\\;"), std::string::npos);
}

TEST_F(ProjectWindow, AnEmptyOrDefectiveListLeavesTheListAsItWas) {
  // This good list is the state that each later reply must leave untouched.
  server.QueueReply("1?案件A-07]12345_事務所ビル?");
  Orderer(f().bnEditManWanted);
  ASSERT_EQ(f().ListBox1.Items.Count(), 1);
  server.QueueReply("0?");
  Orderer(f().bnEditManWanted);
  EXPECT_EQ(MemoLines(), (std::vector<std::string>{"", "博多太郎様へ", "",
                                                    " 現在あなたが公開募集しているＰＪ（プロジェクト）はありません。"}));
  EXPECT_EQ(f().ListBox1.Items.Count(), 1);
  server.QueueReply("2?案件B-07]12345_x?案件C-3X]12345_y?");
  Orderer(f().bnEditManWanted);
  EXPECT_EQ(MemoLines().back(), "サイトからの応答が正しくありません。");
  // One bad type, "3X", refuses the whole reply: the sound entry 案件B is not taken either.
  EXPECT_EQ(f().ListBox1.Items[0], "No.1 事務所ビル  <案件A>    [07: 積算          ]");
  // pins: a list cut short was shown short without a word; both ends of
  // the cut, after an entry's "?" and inside an entry
  for (const char* cut : {"2?案件B-07]12345_x?", "2?案件B-07]12345_x?案件C-07]12345_y"}) {
    server.QueueReply(cut);
    Orderer(f().bnEditManWanted);
    EXPECT_EQ(MemoLines().back(), "サイトからの応答が途中で切れているため、ＰＪの一覧を受け取れませんでした。") << cut;
    ASSERT_EQ(f().ListBox1.Items.Count(), 1) << cut;
    EXPECT_EQ(f().ListBox1.Items[0], "No.1 事務所ビル  <案件A>    [07: 積算          ]") << cut;
    // The records behind the rows must survive as well, not just the text shown.
    ASSERT_EQ(f().Projects.size(), 1u);
    EXPECT_EQ(f().Projects[0].name, "案件A");
  }
}

TEST_F(ProjectWindow, TheSampleProjectFillsTheForm) {
  Orderer(f().bnManWanted);
  server.QueueReply("YXType:1\\;PJType:5\\;PJArea:8\\;PJTerm:3\\;PJSubmit:2\\;PJPay:0\\;PJCost:9\\;"
                    "YXUpCond:3\\;PJName:見本\\;");
  driver.Click(f().bnRefToSample);
  EXPECT_NE(LastBody().find("IWant:pj\\;"), std::string::npos);
  EXPECT_EQ(f().edPJName.Text(), "見本");
  EXPECT_EQ(f().cbPJArea.ItemIndex(), 8);
  EXPECT_EQ(f().rgYXUpCond.ItemIndex(), 3);
  // an area past the region's list is refused whole
  server.QueueReply("YXType:1\\;PJType:5\\;PJArea:9\\;PJTerm:3\\;PJSubmit:2\\;PJPay:0\\;PJCost:9\\;"
                    "YXUpCond:0\\;PJName:別\\;");
  driver.Click(f().bnRefToSample);
  // The name still reads 見本, not 別: area 9 is out of range, and no field is filled from a reply
  // that has one bad value.
  EXPECT_EQ(f().edPJName.Text(), "見本");
  EXPECT_EQ(MemoLines().back(), "サイトからの応答が正しくありません。");
}

TEST_F(ProjectWindow, AListBeyond778EntriesSaysHowManyWereLeftOut) {
  // The count must match the entries that follow, or the reply would be taken as cut short.
  std::string reply = "779?";
  for (int i = 0; i < 779; ++i) reply += "P" + std::to_string(i) + "-01]12345_t?";
  server.QueueReply(reply);
  Orderer(f().bnEditManWanted);
  // The list stops at 778 rows, so 779 - 778 = 1 is the number the memo reports.
  EXPECT_EQ(f().ListBox1.Items.Count(), 778);
  EXPECT_EQ(MemoLines().back(), "（このほか 1 件のＰＪは一覧に入りきらないため表示していません。）");
}

}  // namespace
}  // namespace vorn::test
