// Site entry and the message summary through the window, then what the
// messages lead to: open projects and applications, reactions and
// designations, replies and their acknowledgement.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <tuple>

#include "exchange/reply_reading.h"
#include "exchange/request_text.h"
#include "exchange/saved_login.h"
#include "exchange/site_address.h"
#include "exchange/window/request_wait.h"
#include "exchange_window_fixture.h"
#include "platform/ui/timer.h"
#include "platform/gfx/color.h"
#include "platform/net/form_encoding.h"
#include "platform/net/tls_server/tls_test_server.h"
#include "support/modal_script.h"
#include "support/wait_until.h"
#include "support/window_manager_display.h"

namespace vorn::test {
namespace {

// The site-entry reply: the profile, the résumé and the messages.
std::string EntryReply(const std::string& code, const std::string& messages = "OK:0\\;") {
  return "OK\\;登録日付:20240102\\;郵便番号:812\\;住所1:福岡市\\;住所2:1-2\\;会社名:博多建設\\;電話番号:092\\;"
         "FAX番号:093\\;E_MailText:t@x.jp\\;登録者名:博多太郎\\;略称:博多\\;登録ID:" +
         code + "\\;PosInYX:2\\;State:1\\;Establised:1990\\;Career:07: 積算\\;OpenCondition:0\\;SoftWare:S\\;" +
         messages;
}

std::string Message(int i, const std::string& date, const std::string& content, const std::string& from,
                    const std::string& size2, const std::string& file, const std::string& size1) {
  const std::string n = std::to_string(i);
  return n + "msgDate:" + date + "\\;" + n + "msgContent:" + content + "\\;" + n + "msgFrom:" + from + "\\;" + n +
         "msgFileSize2:" + size2 + "\\;" + n + "msgFile1:" + file + "\\;" + n + "msgFileSize1:" + size1 + "\\;";
}

class EntryWindow : public ExchangeWindowTest {
 protected:
  void Enter(const std::string& reply) {
    server.QueueReply(reply);
    driver.Click(f().bnEntry);
  }
  void SignIn(const std::string& messages = "OK:0\\;") {
    SaveLogin("12345_2024/01/01", "chkyes:pw9");
    ChooseRegion(0);
    Enter(EntryReply("AB_12", messages));
  }
  // The one open project `name` (積算, owner FO1) shown for an application.
  void OpenTheOpenProject(const std::string& name = "案件A") {
    driver.Click(f().bnInfGet);
    server.QueueReply("1?" + name + "-07]FO1_t1?");
    driver.Click(f().bnPJOpen);
    driver.ClickItem(f().ListBox2, 7);
    driver.ClickItem(f().ListBox1, 0);
  }
  // The orderer's reactions to his projects of one type code.
  void OpenReactions(int type) {
    driver.Click(f().bnInfPut);
    driver.Click(f().bnConfirmMsg);
    driver.ClickItem(f().ListBox2, type);
  }
  // 会員指定 on each of the lines of the reactions, in turn.
  void Designate(std::initializer_list<int> lines) {
    for (int line : lines) {
      driver.ClickItem(f().ListBox1, line);
      driver.Click(f().bnAssign);
    }
  }
};

TEST_F(EntryWindow, ARefusedEntryKeepsThePanelForAnotherTry) {
  SaveLogin("12345", "chkyes:pw9");
  ChooseRegion(0);
  Enter("wait");
  EXPECT_EQ(MemoLines()[1], "現在、貴方様の正式会員への準備中です。");
  EXPECT_EQ(f().Memo2.Font().Color, platform::gfx::clGreen);
  EXPECT_EQ(f().pnEntry.Height(), 48);
  for (const char* reply : {"waits", "NG", ""}) {
    Enter(reply);
    EXPECT_EQ(MemoLines()[0], " ＜警告＞") << reply;
    EXPECT_EQ(f().Memo2.Font().Color, platform::gfx::clRed);
    EXPECT_EQ(f().pnEntry.Height(), 48);
  }
  EXPECT_FALSE(f().bnInfPut.Enabled());
  EXPECT_EQ(LastBody(), "iwanna:freeme\\;RegUserID:12345\\;NewUserID:12345\\;RegPassWord:pw9\\;NewPassWord:\\;"
                        "RegStr:B00\\;");
}

TEST_F(EntryWindow, AnEntryShowsTheProfileAndKeepsTheTickedPasswordSafely) {
  SignIn();
  EXPECT_EQ(f().pnEntry.Height(), 0);
  EXPECT_EQ(f().lbMemName.Caption(), "会員名称：博多太郎");
  EXPECT_EQ(f().lbMemCode.Caption(), "会員番号：AB_");
  EXPECT_EQ(f().lbMemProTech.Caption(), "登録分野：積算");
  EXPECT_EQ(f().lbMemStatus.Caption(), "登録形態：受発注サイド");
  EXPECT_TRUE(f().bnInfPut.Enabled());
  EXPECT_TRUE(f().bnInfGet.Enabled());
  EXPECT_EQ(f().bnRegistry.Caption(), "履歴編集");
  EXPECT_EQ(f().edestyear.Text(), "1990");
  EXPECT_EQ(MemoLines()[4], "今回お伝えする伝言はありません。");
  EXPECT_EQ(store.Read("exchange-login/B00_02").value_or(""), "chkyes:pw9");
  ExpectPasswordNowhere("pw9");
  for (const std::string& address : opened) EXPECT_EQ(address.rfind(Site(""), 0), 0u);
}

TEST_F(EntryWindow, AnUntickedEntryKeepsNoPassword) {
  SaveLogin("12345_2024/01/01", "chkyes:pw9");
  ChooseRegion(0);
  driver.Click(f().CheckBox1);
  ASSERT_FALSE(f().CheckBox1.Checked());
  Enter(EntryReply("AB"));
  EXPECT_FALSE(store.Read("exchange-login/B00_02"));
  EXPECT_EQ(exchange::ReadLoginValue("B00", "_01", store), "12345_2024/01/01");
  EXPECT_EQ(f().lbMemCode.Caption(), "会員番号：AB");
  ChooseRegion(0);
  EXPECT_EQ(f().edpassword1.Text(), "");
  EXPECT_FALSE(f().CheckBox1.Checked());
  EXPECT_TRUE(f().edpassword1.Enabled());
}

TEST_F(EntryWindow, ANewPasswordIsWhatTheNextRequestSends) {
  SaveLogin("12345_2024/01/01", "");
  ChooseRegion(0);
  driver.Type(f().edpassword1, "old1");
  driver.Type(f().edpassword2, "new22");
  driver.Click(f().CheckBox1);
  Enter(EntryReply("AB_12"));
  EXPECT_EQ(LastBody(), "iwanna:freeme\\;RegUserID:12345\\;NewUserID:12345\\;RegPassWord:old1\\;"
                        "NewPassWord:new22\\;RegStr:B00\\;");
  EXPECT_EQ(store.Read("exchange-login/B00_02").value_or(""), "chkyes:new22");
  driver.Click(f().bnInfPut);
  server.QueueReply("0?");
  driver.Click(f().bnEditManWanted);
  EXPECT_EQ(LastBody(), "iwanna:checkmypjs\\;UserID:12345\\;PassWord:new22\\;RegStr:B00\\;");
  ExpectPasswordNowhere("new22");
  ExpectPasswordNowhere("old1");
}

TEST_F(EntryWindow, TheSummaryOfTheMessages) {
  SignIn("OK:3\\;" +
         Message(1, "20240501", "応募します", "FO9", "12k", "12345_案件A[07/FO9_resumme.htm", "3k") +
         Message(2, "20240502", "x了解です", "FO1", "9k", "FO1_案件B[12/FO1_resumme.htm", "2k") +
         Message(3, "20240503", "今回は見送ります", "OS2", "1k", "sorry", "1k"));
  const std::vector<std::string> expected = {
      "",
      std::string(22, ' ') + "2024/05/06",
      "博多太郎 様",
      "",
      "今回 3 通の伝言があります。",
      "",
      "伝言の内訳は・・・",
      "",
      "☆ 今回は見送ります",
      "",
      "発注者サイドの",
      "　　★ 案件Aについて．．．",
      "  　　  ■ 積算          が 1 通",
      "受注者サイドの",
      "　　★ 案件Bについて．．．",
      "  　　  ■ 管工事        が 1 通",
      "以上です。",
      "",
      "♪重要♪　伝言はできるだけ早いうちにご確認ください。サーバから内容が抹消されることもあります。",
      "",
      "上記 ★印　伝言は ［発注者 or 受注者］→［ＰＪ反応]　あるいは［ＰＪ返答］で詳細を確認します。"};
  EXPECT_EQ(MemoLines(), expected);
  ASSERT_EQ(f().Messages.sides[0].kept.size(), 1u);
  ASSERT_EQ(f().Messages.sides[1].kept.size(), 1u);
  EXPECT_EQ(f().Messages.sides[1].kept[0].content, "了解です");
  EXPECT_EQ(f().Messages.sides[1].kept[0].date, "20240502");
  driver.CheckLayout(f());
  Screenshot("entry_summary");
}

TEST_F(EntryWindow, AWholeRunLeavesThePasswordNowhere) {
  // application
  ChooseRegion(0);
  driver.Click(f().bnRegistry);
  const std::pair<ui::TEdit*, const char*> rows[] = {
      {&f().edZip, "812"}, {&f().edCity, "福岡市"}, {&f().edNum, "1"}, {&f().edName, "博多太郎"},
      {&f().edTel, "092"}, {&f().edPassWord, "Secr3tPw"}, {&f().edAbri, "博多"}};
  for (const auto& [edit, text] : rows) driver.Type(*edit, text);
  driver.ChooseItem(f().cbPref, 39);
  server.QueueReply("OK12345_x");
  driver.Click(f().bnMsgSend);
  // entry with the box ticked, a posting, the messages
  ChooseRegion(0);
  ASSERT_EQ(f().ExchangeState, 1);
  Enter(EntryReply("12345", "OK:1\\;" + Message(1, "20240501", "参加希望", "FO9", "12k",
                                                 "12345_案件A[07/FO9_resumme.htm", "3k")));
  driver.Click(f().bnInfPut);
  driver.Click(f().bnManWanted);
  driver.Type(f().edPJName, "案件A");
  server.QueueReply("ok");
  driver.Click(f().bnMsgSend);
  EXPECT_NE(LastBody().find("PassWord:Secr3tPw\\;"), std::string::npos);
  OpenReactions(7);
  driver.ClickItem(f().ListBox1, 0);
  // entry again with the box unticked
  ChooseRegion(0);
  driver.Click(f().CheckBox1);
  Enter(EntryReply("12345"));
  EXPECT_FALSE(store.Read("exchange-login/B00_02"));
  ExpectPasswordNowhere("Secr3tPw");
  // every request reached the test's HTTPS server, nothing went elsewhere
  EXPECT_EQ(server.RequestCount(), 4);
  for (const std::string& address : opened) EXPECT_EQ(address.rfind(Site(""), 0), 0u);
}


// The site holds its reply back: the program's timers go on firing while
// the request waits, the wait box names the request, and 中止 ends the wait
// at once. Counted in turns of the program, not timed, so that no load
// fails it: the stop comes from the 50th tick of a 20 ms timer within the
// wait (a request that held the event loop gives none before its limit of
// 60 s ends it, and no stop), and no tick comes between the stop and the
// end of the wait (the stop is seen at the turn it is clicked in).
TEST_F(EntryWindow, AStalledReplyLeavesTheProgramAliveAndCanBeStopped) {
  constexpr int kTicksBeforeTheStop = 50;
  SaveLogin("12345_2024/01/01", "chkyes:pw9");
  ChooseRegion(0);
  server.StallNextPost();
  ui::TTimer timer;
  timer.SetInterval(20);
  int ticksInTheWait = 0, ticksAfterTheStop = 0;
  bool stopped = false;
  std::string boxText;
  bool boxShown = false;
  timer.OnTimer = [&](ui::TObject*) {
    exchange::TOVWait* box = f().WaitBox();
    if (box == nullptr || !box->Visible()) return;  // only the wait's ticks count
    if (stopped) {
      ++ticksAfterTheStop;
      return;
    }
    if (++ticksInTheWait < kTicksBeforeTheStop) return;
    boxText = box->lbWait.Caption();
    boxShown = ui::testing::UiDriver::LayoutProblems(*box).empty();
    Screenshot("waiting");
    SaveScreenshot(driver, *box, "window_OVWait.png", std::getenv("VORN_HOME"));
    stopped = true;
    driver.Click(box->bnAbort);
  };
  timer.SetEnabled(true);
  driver.Click(f().bnEntry);
  timer.SetEnabled(false);

  ASSERT_TRUE(stopped) << "the timer did not fire while the request waited: " << ticksInTheWait << " ticks";
  EXPECT_EQ(ticksAfterTheStop, 0) << "the wait went on after 中止";
  EXPECT_EQ(boxText, "サイトの応答を待っています：サイト入場");
  EXPECT_TRUE(boxShown);
  // a failed request: its message, nothing taken or stored
  EXPECT_TRUE(MemoHas("サイトと通信できませんでした。"));
  EXPECT_TRUE(MemoHas("通信を中止しました。"));
  EXPECT_EQ(f().pnEntry.Height(), 48);
  EXPECT_FALSE(f().bnInfPut.Enabled());
  EXPECT_FALSE(f().WaitBox()->Visible());
  // and the window works as before
  Enter(EntryReply("AB_12"));
  EXPECT_EQ(f().pnEntry.Height(), 0);
  EXPECT_EQ(f().lbMemName.Caption(), "会員名称：博多太郎");
  driver.Click(f().bnInfPut);
  EXPECT_EQ(f().pnPut.Height() > 0, true);
}


// The request's wait box under a window manager (openbox), which offers to
// minimise it though it asks for no such button. Pins: minimised during a
// request, the box stayed iconic for good: that request and every later one
// showed no box and no 中止 while the windows ignored every click.
class UnderWindowManagerExchange : public EntryWindow {
 protected:
  // The box as the window manager has it once `done` says so.
  test::ManagedWindow Settled(exchange::TOVWait& box, const std::function<bool(const test::ManagedWindow&)>& done) {
    return test::AwaitManagedWindow(ui::testing::UiDriver::WindowId(box), done, [this] { driver.ProcessEvents(); });
  }
};

TEST_F(UnderWindowManagerExchange, AWaitBoxMinimisedDuringARequestComesBackAndShowsAtTheNext) {
  // Run as WaitBoxExchange.UnderWindowManager1366x768.
  if (!std::getenv("VORN_TEST_WINDOW_MANAGER")) GTEST_SKIP() << "needs a window manager";
  using test::ManagedWindow;
  SaveLogin("12345_2024/01/01", "chkyes:pw9");
  ChooseRegion(0);
  for (const bool minimise : {true, false}) {
    SCOPED_TRACE(minimise ? "the request during which the box is minimised" : "the next request");
    server.StallNextPost();
    const int sent = server.RequestCount();
    bool waited = false, sawIconic = false;
    ManagedWindow seen;
    ui::TTimer timer;
    timer.SetInterval(20);
    timer.OnTimer = [&](ui::TObject*) {
      // The box is up and the site has the request, which it holds.
      exchange::TOVWait* box = f().WaitBox();
      if (waited || !box || !box->Visible() || server.RequestCount() == sent) return;
      waited = true;
      timer.SetEnabled(false);
      // Shown and active, as the toolkit asks once the box is mapped.
      auto shown = [box](const ManagedWindow& m) { return m.state == ManagedWindow::Normal && box->Active(); };
      seen = Settled(*box, shown);
      if (minimise && shown(seen)) {
        // Minimised through the platform, as by the window manager's button.
        // Until the window manager has done it, no event of the program's is
        // taken: the program cannot answer before it is seen.
        box->SetWindowState(ui::wsMinimized);
        sawIconic = test::WaitUntil([box] {
          return test::QueryManagedWindow(ui::testing::UiDriver::WindowId(*box)).state == ManagedWindow::Iconic;
        });
        seen = Settled(*box, shown);
      }
      // 中止 as the user clicks it; a box out of reach is closed, which
      // stops the request too.
      if (shown(seen)) {
        driver.Click(box->bnAbort);
      } else {
        box->Close();
      }
    };
    timer.SetEnabled(true);
    driver.Click(f().bnEntry);
    ASSERT_TRUE(waited);
    EXPECT_EQ(sawIconic, minimise);
    EXPECT_EQ(seen.state, ManagedWindow::Normal);
    EXPECT_FALSE(seen.offersMaximise);
    EXPECT_EQ(MemoLines().back(), "通信を中止しました。");
    EXPECT_FALSE(f().WaitBox()->Visible());
    ASSERT_EQ(server.RequestCount(), sent + 1);
    EXPECT_EQ(Bodies().back(), "iwanna:freeme\\;RegUserID:12345\\;NewUserID:12345\\;RegPassWord:pw9\\;"
                               "NewPassWord:\\;RegStr:B00\\;");
  }
}

TEST_F(EntryWindow, ReplyValuesShowOnOneLineAndAMissingMessageIsADamagedReply) {
  SaveLogin("12345_2024/01/01", "chkyes:pw9");
  ChooseRegion(0);
  std::string reply = EntryReply("AB\r\n12", "OK:1\\;" + Message(1, "20240501", "参加\r\n希望", "FO9", "12k",
                                                                   "12345_案件A[07/FO9_resumme.htm", "3\r\nk"));
  const std::size_t name = reply.find("博多太郎");
  reply.replace(name, 8, "博多\r\n\r\n太郎");
  Enter(reply);
  EXPECT_EQ(f().lbMemName.Caption(), "会員名称：博多 太郎");
  EXPECT_EQ(f().lbMemCode.Caption(), "会員番号：AB 12");
  EXPECT_TRUE(MemoHas("博多 太郎 様"));
  OpenReactions(7);
  ASSERT_EQ(f().ListBox1.Items.Count(), 1);
  EXPECT_EQ(f().ListBox1.Items[0], "案件A <05/01> 3 k");
  // the message itself is a text of lines
  EXPECT_EQ(f().mmMsg.Lines().Items(), (std::vector<std::string>{"参加", "希望"}));

  // a reply that announces more messages than it holds
  ChooseRegion(0);
  Enter(EntryReply("AB_12", "OK:999\\;"));
  EXPECT_TRUE(MemoHas("サイトからの応答が壊れているため、伝言を受け取れませんでした。"));
  for (const std::string& line : MemoLines()) EXPECT_EQ(line.find("999"), std::string::npos) << line;
  EXPECT_TRUE(f().Messages.sides[0].kept.empty());
  ChooseRegion(0);
  Enter(EntryReply("AB_12", "OK:2\\;" + Message(1, "20240501", "参加希望", "FO9", "12k",
                                                  "12345_案件A[07/FO9_resumme.htm", "3k")));
  EXPECT_TRUE(MemoHas("サイトからの応答が壊れているため、伝言を受け取れませんでした。"));
  EXPECT_TRUE(f().Messages.sides[0].kept.empty());
}

// Pins: the keys of the messages were looked for in the first 9,999 bytes of
// the reply only, so an entry with 40 messages of 150-byte comments (over
// 10 KB; 20 a side, as the store keeps them) kept none of them and told the
// reply as broken. Every message is taken in, and each view lists its 20.
TEST_F(EntryWindow, FortyMessagesOfALongReplyAreAllTakenIn) {
  std::string messages = "OK:40\\;";
  for (int i = 1; i <= 40; ++i) {
    const std::string n = std::to_string(i);
    const bool reply = i > 20;
    const std::string content = (reply ? "x" : "") + std::string("No.") + n + " " +
                                std::string(reply ? 145 : 146, 'c').substr(n.size());
    messages += Message(i, "20240501", content, "FO" + n, n + "k",
                        reply ? "FO9_案件C[12/FO" + n + "_resumme.htm" : "12345_案件A[07/FO" + n + "_resumme.htm", "3k");
  }
  ASSERT_GT(messages.size(), 10000u);
  SignIn(messages);
  EXPECT_TRUE(MemoHas("今回 40 通の伝言があります。"));
  EXPECT_TRUE(MemoHas("  　　  ■ 積算          が 20 通"));
  EXPECT_TRUE(MemoHas("  　　  ■ 管工事        が 20 通"));
  EXPECT_FALSE(MemoHas("サイトからの応答が壊れているため、伝言を受け取れませんでした。"));
  OpenReactions(7);
  ASSERT_EQ(f().ListBox1.Items.Count(), 20);
  driver.ClickItem(f().ListBox1, 19);
  EXPECT_EQ(f().mmMsg.Lines().Items(), (std::vector<std::string>{"No.20 " + std::string(144, 'c')}));
  driver.Click(f().bnInfGet);
  driver.Click(f().bnHappyMsg);
  driver.ClickItem(f().ListBox2, 12);
  ASSERT_EQ(f().ListBox1.Items.Count(), 20);
  driver.ClickItem(f().ListBox1, 19);
  EXPECT_EQ(f().mmMsg.Lines().Items()[0], "No.40 " + std::string(143, 'c'));
  driver.Click(f().bnMsgSend);
  EXPECT_EQ(LastBody(), "iwanna:sayagreed\\;UserID:12345\\;PassWord:pw9\\;Project:FO9_案件C[12\\;"
                        "TargetFile:FO40_resumme.htm\\;FootPrint:40k/\\;RegStr:B00\\;");
}

// A site may send its reply compressed, as HTTP lets it: the entry reads it
// decoded. Pins: the compressed bytes were taken for the reply, and the
// member was warned that someone else might have used his computer.
TEST_F(EntryWindow, AnEntryReplyTheSiteCompressedIsRead) {
  SaveLogin("12345_2024/01/01", "chkyes:pw9");
  ChooseRegion(0);
  RawTlsServer compressing(Certs().serverCert, Certs().serverKey,
                           "HTTP/1.0 200 OK\r\nContent-Encoding: gzip\r\n\r\n" +
                               Gzip(EntryReply("AB_12", "OK:1\\;" + Message(1, "20240501", "応募します", "FO9", "12k",
                                                                           "12345_案件A[07/FO9_resumme.htm", "3k"))));
  exchange::SetSiteHost(f().Site, "127.0.0.1:" + std::to_string(compressing.port()));
  driver.Click(f().bnEntry);
  EXPECT_EQ(compressing.RequestCount(), 1);
  EXPECT_EQ(f().lbMemName.Caption(), "会員名称：博多太郎");
  EXPECT_EQ(f().pnEntry.Height(), 0);
  EXPECT_TRUE(MemoHas("今回 1 通の伝言があります。"));
  EXPECT_FALSE(MemoHas(" ＜警告＞"));
}

// Pins: a reply whose head ended its lines with CR alone was told as a site
// that closed the connection without a reply, under "サイトと通信できません
// でした。". The site answered: its reply could not be taken, and why.
TEST_F(EntryWindow, AReplyHeadOfBareCrLineEndsIsToldAsSuch) {
  SaveLogin("12345_2024/01/01", "chkyes:pw9");
  ChooseRegion(0);
  RawTlsServer bareCr(Certs().serverCert, Certs().serverKey,
                      "HTTP/1.0 200 OK\rContent-Type: text/plain\r\r" + EntryReply("AB_12"));
  exchange::SetSiteHost(f().Site, "127.0.0.1:" + std::to_string(bareCr.port()));
  driver.Click(f().bnEntry);
  EXPECT_EQ(bareCr.RequestCount(), 1);
  const std::vector<std::string> lines = MemoLines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "サイトの応答を受け取れませんでした。");
  EXPECT_EQ(lines.back(), "応答のヘッダーの行が改行（LF）で終わっていません。");
  EXPECT_FALSE(MemoHas("サイトと通信できませんでした。"));
  EXPECT_FALSE(MemoHas("サイトが応答を返さずに接続を閉じました。"));
  EXPECT_EQ(f().pnEntry.Height(), 48);  // for another try
}

class MessageWindow : public EntryWindow {};

TEST_F(MessageWindow, OpenProjectsAndThreeApplications) {
  SignIn();
  driver.Click(f().bnInfGet);
  server.QueueReply("4?案件A-07]FO1_t1?案件B-07]FO2_t2?案件C-07]FO3_t3?案件D-12]FO4_t4?");
  driver.Click(f().bnPJOpen);
  EXPECT_EQ(f().ExchangeState, 5);
  ASSERT_EQ(f().ListBox2.Items.Count(), 29);
  EXPECT_EQ(f().ListBox2.Items[0], "0 > 総合建設      ");
  EXPECT_EQ(f().ListBox2.Items[7], "3 > 積算          ");
  EXPECT_EQ(f().ListBox2.Items[12], "1 > 管工事        ");
  EXPECT_EQ(f().ListBox2.Items[28], "0 > その他        ");
  driver.ClickItem(f().ListBox2, 7);
  ASSERT_EQ(f().ListBox1.Items.Count(), 3);
  EXPECT_EQ(f().ListBox1.Items[0], "No.1  案件A  [t1]");

  driver.ClickItem(f().ListBox1, 0);
  EXPECT_GT(f().pnBid.Height(), 0);
  EXPECT_EQ(f().lbBid.Caption(), "案件A 参加申込");
  EXPECT_EQ(f().lbComment.Caption(), "コメント（受注者→発注者）");
  EXPECT_EQ(f().rgBidState.Items[2], "概要");
  EXPECT_EQ(f().WebBrowser1.Address(),
            Site("pubdir/B00/") + platform::net::PercentEncodePathPart("FO1_案件A[07") + ".htm");
  driver.Type(f().mmComment, "よろしく");
  for (int line = 0; line < 3; ++line) {
    driver.ClickItem(f().ListBox1, line);
    driver.Click(f().bnAssign);
  }
  EXPECT_EQ(f().ListBox1.Items[0], "★No.1  案件A  [t1]");
  EXPECT_FALSE(f().bnAssign.Enabled());
  driver.CheckLayout(f());
  Screenshot("open_projects");
  driver.Click(f().bnCancel);  // the one shown: 案件C
  EXPECT_TRUE(f().bnAssign.Enabled());
  EXPECT_EQ(f().ListBox1.Items[2], "No.3  案件C  [t3]");
  EXPECT_EQ(f().Applications.size(), 2u);
  driver.Click(f().bnAssign);

  server.QueueReply("igotmsg:3");
  driver.Click(f().bnEntryMsg);
  EXPECT_EQ(LastBody(),
            "iwanna:joinyourpj\\;UserID:12345\\;PassWord:pw9\\;MsgNum:3\\;"
            "Project:FO1_案件A[07\\;msgcontent:よろしく\\;BidState:0\\;\r\n"
            "Project:FO2_案件B[07\\;msgcontent:よろしく\\;BidState:0\\;\r\n"
            "Project:FO3_案件C[07\\;msgcontent:よろしく\\;BidState:0\\;\r\n"
            "RegStr:B00\\;");
  EXPECT_EQ(MemoLines()[2], "送付いただいた [ 3 通 ] のＰＪ参加申込を受付ました。");
  EXPECT_EQ(f().pnListBox.Width(), 0);
}

// Pins: a 新ﾊﾟｽﾜｰﾄﾞ was checked at the entry against the keys of the entry
// alone. "Project:" was taken and then went out in "joinyourpj" as
// "PassWord:Project:", ahead of the application's own Project: field (the
// site reads a key's first occurrence); one holding a key of another later
// request was refused on every such request.
TEST_F(MessageWindow, ANewPasswordHoldingAKeyOfALaterRequestIsRefusedAtTheEntry) {
  SaveLogin("12345_2024/01/01", "");
  ChooseRegion(0);
  driver.Type(f().edpassword1, "old1");
  for (const std::string password : {"pwProject:", "PJcode:9", "aUserID:"}) {
    f().edpassword2.Clear();
    driver.Type(f().edpassword2, password);
    const int sent = server.RequestCount();
    driver.Click(f().bnEntry);
    EXPECT_EQ(server.RequestCount(), sent) << password;
    EXPECT_EQ(MemoLines().back(),
              "送信できない文字列が含まれています（新ﾊﾟｽﾜｰﾄﾞ）。"
              "サイトで項目名と読まれる語があります。半角の「:」を全角の「：」に替えてください。")
        << password;
    EXPECT_EQ(f().pnEntry.Height(), 48) << password;  // the entry waits for another password
    EXPECT_FALSE(f().bnInfGet.Enabled());
    ExpectPasswordNowhere(password);
  }
  // the colon the message offers is taken, and is what the application sends
  f().edpassword2.Clear();
  driver.Type(f().edpassword2, "pwProject：");
  Enter(EntryReply("AB_12"));
  EXPECT_EQ(LastBody(), "iwanna:freeme\\;RegUserID:12345\\;NewUserID:12345\\;RegPassWord:old1\\;"
                        "NewPassWord:pwProject：\\;RegStr:B00\\;");
  OpenTheOpenProject();
  driver.Type(f().mmComment, "よろしく");
  driver.Click(f().bnAssign);
  server.QueueReply("igotmsg:1");
  driver.Click(f().bnEntryMsg);
  EXPECT_EQ(LastBody(), "iwanna:joinyourpj\\;UserID:12345\\;PassWord:pwProject：\\;MsgNum:1\\;"
                        "Project:FO1_案件A[07\\;msgcontent:よろしく\\;BidState:0\\;\r\nRegStr:B00\\;");
  EXPECT_EQ(MemoLines()[2], "送付いただいた [ 1 通 ] のＰＪ参加申込を受付ました。");
}

// Pins: an open-project list whose connection closed after its first entry
// was shown with one project and nothing in the memo.
TEST_F(MessageWindow, AnOpenProjectListCutShortIsToldAndTheListBeforeStays) {
  SignIn();
  OpenTheOpenProject();
  driver.Click(f().bnInfGet);
  server.QueueReply("2?案件B-12]FO2_t2?");
  driver.Click(f().bnPJOpen);
  EXPECT_EQ(MemoLines().back(), "サイトからの応答が途中で切れているため、ＰＪの一覧を受け取れませんでした。");
  EXPECT_EQ(f().ListBox2.Items[7], "1 > 積算          ");
  EXPECT_EQ(f().ListBox2.Items[12], "0 > 管工事        ");
  EXPECT_EQ(f().OpenProjectCount, 1);
  ASSERT_EQ(f().Projects.size(), 1u);
  EXPECT_EQ(f().Projects[0].name, "案件A");
}

TEST_F(MessageWindow, ACommentThatWouldEndItsFieldIsNotTaken) {
  SignIn();
  OpenTheOpenProject();
  driver.Type(f().mmComment, "a\\;MsgNum:9");
  driver.Answer(ui::mrOk, "送信できない文字列が含まれています（コメント）。");
  driver.Click(f().bnAssign);
  EXPECT_TRUE(f().Applications.empty());
}

// Three reactions to own projects (two of 案件A, one of 案件B, all 積算) and
// one reply to an application.
std::string Reactions() {
  return "OK:4\\;" + Message(1, "20240501", "参加希望", "FO9", "12k", "12345_案件A[07/FO9_resumme.htm", "3k") +
         Message(2, "20240502", "ぜひ", "OS4", "13k", "12345_案件A[07/OS4_resumme.htm", "4k") +
         Message(3, "20240503", "希望", "KG5", "14k", "12345_案件B[07/KG5_resumme.htm", "5k") +
         Message(4, "20240504", "x了解です", "FO1", "9k", "FO1_案件C[12/FO1_resumme.htm", "2k");
}

TEST_F(MessageWindow, DesignationsGoProjectByProject) {
  SignIn(Reactions());
  driver.Click(f().bnInfPut);
  driver.Click(f().bnConfirmMsg);
  EXPECT_EQ(f().ExchangeState, 6);
  EXPECT_EQ(f().ListBox2.Items[7], "3 > 積算          ");
  driver.ClickItem(f().ListBox2, 7);
  ASSERT_EQ(f().ListBox1.Items.Count(), 3);
  EXPECT_EQ(f().ListBox1.Items[0], "案件A <05/01> 3k");
  driver.ClickItem(f().ListBox1, 0);
  EXPECT_EQ(f().CurrentProject, "12345_案件A[07");
  EXPECT_EQ(f().mmMsg.Lines().Items(), (std::vector<std::string>{"参加希望"}));
  EXPECT_EQ(f().lbBid.Caption(), "案件A 指名");
  EXPECT_EQ(f().bnEntryMsg.Caption(), "最終決定");
  EXPECT_EQ(f().rgBidState.Items[2], "無し");
  driver.CheckLayout(f());
  EXPECT_EQ(f().WebBrowser3.Address(), Site("pubdir/B00/") + platform::net::PercentEncodePathPart("12345_案件A[07") +
                                           "/FO9_resumme.htm");

  // a line chosen with the keys opens its message; while nothing is
  // designated, the message shown gives the current project
  driver.PressKey(f().ListBox1, ui::VK_DOWN);
  driver.PressKey(f().ListBox1, ui::VK_DOWN);
  ASSERT_EQ(f().ListBox1.ItemIndex(), 2);
  EXPECT_EQ(f().mmMsg.Lines().Items(), (std::vector<std::string>{"希望"}));
  EXPECT_EQ(f().CurrentProject, "12345_案件B[07");
  driver.ClickItem(f().ListBox1, 0);
  EXPECT_EQ(f().CurrentProject, "12345_案件A[07");
  EXPECT_FALSE(f().bnCancel.Enabled());

  // no designation: asked first, No sends nothing
  const int sent = server.RequestCount();
  driver.Answer(ui::mrNo, "この 案件A に参加申込した全員に断り伝言を送ろうとしています？　よろしいですか？");
  driver.Click(f().bnEntryMsg);
  EXPECT_EQ(server.RequestCount(), sent);

  driver.ClickItem(f().ListBox1, 0);
  driver.Type(f().mmComment, "お願いします");
  driver.Click(f().bnAssign);
  driver.ClickItem(f().ListBox1, 1);
  driver.Click(f().bnAssign);
  // 案件B's message by the keys: shown, but not designated along with 案件A
  driver.PressKey(f().ListBox1, ui::VK_DOWN);
  EXPECT_EQ(f().mmMsg.Lines().Items(), (std::vector<std::string>{"希望"}));
  driver.Answer(ui::mrOk, "ＰＪ単位で指名します！いま異なるＰＪで参加者を指名しようとしています。");
  driver.Click(f().bnAssign);
  EXPECT_EQ(f().ListBox1.Items[2], "案件B <05/03> 5k");
  EXPECT_EQ(f().CurrentProject, "12345_案件A[07");
  server.QueueReply("irepliedall:2");
  driver.Click(f().bnEntryMsg);
  EXPECT_EQ(LastBody(),
            "iwanna:assign\\;UserID:12345\\;PassWord:pw9\\;Project:12345_案件A[07\\;MsgNum:2\\;"
            "OVMem:FO9\\;msgcontent:お願いします\\;BidState:0\\;\r\n"
            "OVMem:OS4\\;msgcontent:お願いします\\;BidState:0\\;\r\n\\;FootPrint:12k/13k/\\;RegStr:B00\\;");
  EXPECT_EQ(MemoLines()[2], "送付いただいた [ 2 通 ] で参加者を指名しました。");
}

// CR LF ends a record of the texts: a comment of two lines goes as one
// line of its record, the memo keeps what was typed.
TEST_F(MessageWindow, ATwoLineCommentGoesAsOneRecordEach) {
  SignIn(Reactions());
  OpenReactions(7);
  driver.ClickItem(f().ListBox1, 0);
  driver.Type(f().mmComment, "お願いします");
  driver.PressKey(f().mmComment, ui::VK_RETURN);
  driver.Type(f().mmComment, "明日連絡します");
  Designate({0, 1});
  EXPECT_EQ(f().mmComment.Lines().Items(), (std::vector<std::string>{"お願いします", "明日連絡します"}));
  Screenshot("two_line_comment");
  server.QueueReply("irepliedall:2");
  driver.Click(f().bnEntryMsg);
  EXPECT_EQ(LastBody(),
            "iwanna:assign\\;UserID:12345\\;PassWord:pw9\\;Project:12345_案件A[07\\;MsgNum:2\\;"
            "OVMem:FO9\\;msgcontent:お願いします 明日連絡します\\;BidState:0\\;\r\n"
            "OVMem:OS4\\;msgcontent:お願いします 明日連絡します\\;BidState:0\\;\r\n"
            "\\;FootPrint:12k/13k/\\;RegStr:B00\\;");

  // an application the same way, every kind of line break one blank; any
  // other control byte is refused, naming the field
  OpenTheOpenProject();
  driver.Paste(f().mmComment, "参加\t希望");
  driver.Answer(ui::mrOk, "制御文字は送信できません（コメント）。");
  driver.Click(f().bnAssign);
  EXPECT_TRUE(f().Applications.empty());
  EXPECT_EQ(f().mmComment.Lines().Items(), (std::vector<std::string>{"参加\t希望"}));
  f().mmComment.Clear();
  driver.Paste(f().mmComment, "参加\r\n希望\nです\r\n\r\n以上\r\n");
  driver.Click(f().bnAssign);
  server.QueueReply("igotmsg:1");
  driver.Click(f().bnEntryMsg);
  EXPECT_EQ(LastBody(),
            "iwanna:joinyourpj\\;UserID:12345\\;PassWord:pw9\\;MsgNum:1\\;"
            "Project:FO1_案件A[07\\;msgcontent:参加 希望 です  以上\\;BidState:0\\;\r\nRegStr:B00\\;");
}

// The comment goes with 会員指定, as it stood then; one typed after the last
// of them is not dropped without a word, and the question says what goes.
TEST_F(MessageWindow, ACommentNoDesignationCarriesIsAskedAbout) {
  const std::string question =
      "コメント欄の文章はどの会員指定にも入っていないため、送られません。"
      "送られるのは、それぞれ会員指定したときのコメントです。このまま送信しますか？";
  SignIn(Reactions());
  OpenReactions(7);
  Designate({0, 1});
  driver.Type(f().mmComment, "明日連絡します");

  // いいえ: back to the panel, nothing sent, the comment still there
  const int sent = server.RequestCount();
  driver.Answer(ui::mrNo, question);
  driver.Click(f().bnEntryMsg);
  EXPECT_EQ(server.RequestCount(), sent);
  ASSERT_FALSE(driver.Boxes().empty());
  EXPECT_EQ(driver.Boxes().back().Type, ui::mtConfirmation);
  EXPECT_EQ(driver.Boxes().back().Buttons, ui::mbYesNo);
  EXPECT_EQ(driver.Boxes().back().DefaultButton, ui::mbNo);
  EXPECT_EQ(f().mmComment.Lines().Items(), (std::vector<std::string>{"明日連絡します"}));
  EXPECT_GT(f().pnBid.Height(), 0);

  // designated again with the comment: it goes, and nothing is asked
  driver.Click(f().bnCancel);  // the one shown: OS4
  driver.Click(f().bnAssign);
  const std::size_t boxes = driver.Boxes().size();
  server.QueueReply("irepliedall:2");
  driver.Click(f().bnEntryMsg);
  EXPECT_EQ(driver.Boxes().size(), boxes);
  EXPECT_EQ(LastBody(),
            "iwanna:assign\\;UserID:12345\\;PassWord:pw9\\;Project:12345_案件A[07\\;MsgNum:2\\;"
            "OVMem:FO9\\;msgcontent:\\;BidState:0\\;\r\n"
            "OVMem:OS4\\;msgcontent:明日連絡します\\;BidState:0\\;\r\n"
            "\\;FootPrint:12k/13k/\\;RegStr:B00\\;");

  // pins: はい sends what each designation took, not nothing: the comment
  // as it stood at 会員指定 goes, the text added since does not
  OpenReactions(7);
  driver.ClickItem(f().ListBox1, 0);
  driver.Type(f().mmComment, "お願いします");
  driver.Click(f().bnAssign);
  driver.Type(f().mmComment, "。追記");
  driver.Answer(ui::mrYes, question);
  server.QueueReply("irepliedall:1");
  driver.Click(f().bnEntryMsg);
  EXPECT_EQ(driver.Boxes().back().Text, question);
  EXPECT_EQ(LastBody(),
            "iwanna:assign\\;UserID:12345\\;PassWord:pw9\\;Project:12345_案件A[07\\;MsgNum:1\\;"
            "OVMem:FO9\\;msgcontent:お願いします\\;BidState:0\\;\r\n\\;FootPrint:12k/13k/\\;RegStr:B00\\;");
  EXPECT_EQ(MemoLines()[2], "送付いただいた [ 1 通 ] で参加者を指名しました。");
}

TEST_F(MessageWindow, ARepliesAcknowledgementNamesTheSameFileTwice) {
  SignIn(Reactions());
  for (int round = 0; round < 2; ++round) {
    driver.Click(f().bnInfGet);
    driver.Click(f().bnHappyMsg);
    EXPECT_EQ(f().ExchangeState, 7);
    driver.ClickItem(f().ListBox2, 12);
    ASSERT_EQ(f().ListBox1.Items.Count(), 1);
    EXPECT_EQ(f().ListBox1.Items[0], "No.1  案件C <2024/05/04>");
    driver.ClickItem(f().ListBox1, 0);
    EXPECT_EQ(f().mmMsg.Lines().Items(),
              (std::vector<std::string>{"了解です", "（注）伝言は一回だけの表示です。必ずＰＪ提供者と連絡をとってください！！"}));
    EXPECT_EQ(f().bnMsgSend.Caption(), "了　解");
    driver.Click(f().bnMsgSend);
    EXPECT_EQ(LastBody(), "iwanna:sayagreed\\;UserID:12345\\;PassWord:pw9\\;Project:FO1_案件C[12\\;"
                          "TargetFile:FO1_resumme.htm\\;FootPrint:9k/\\;RegStr:B00\\;");
    EXPECT_EQ(MemoLines()[2], "Orvexはあなたの伝言了解メッセージを受付ました。");
  }
  // after a failed transport the thanks do not stand
  driver.Click(f().bnInfGet);
  driver.Click(f().bnHappyMsg);
  driver.ClickItem(f().ListBox2, 12);
  driver.ClickItem(f().ListBox1, 0);
  f().Site.CaFile = Certs().otherCaFile;
  driver.Click(f().bnMsgSend);
  EXPECT_TRUE(MemoHas("サイトと通信できませんでした。"));
  EXPECT_FALSE(MemoHas("Orvexはあなたの伝言了解メッセージを受付ました。"));
}

TEST_F(MessageWindow, TheSampleCommentFillsTheMemo) {
  SignIn(Reactions());
  OpenReactions(7);
  driver.ClickItem(f().ListBox1, 0);
  server.QueueReply("ご応募ありがとうございます。");
  driver.Click(f().bnSample);
  EXPECT_NE(LastBody().find("IWant:answer\\;"), std::string::npos);
  EXPECT_EQ(f().mmComment.Lines().Items(), (std::vector<std::string>{"ご応募ありがとうございます。"}));
}

TEST_F(MessageWindow, DesignationsByTheMouseStayWithOneProject) {
  SignIn(Reactions());
  OpenReactions(7);
  Designate({0, 1});
  driver.ClickItem(f().ListBox1, 2);  // 案件B
  EXPECT_EQ(f().mmMsg.Lines().Items(), (std::vector<std::string>{"希望"}));
  driver.Answer(ui::mrOk, "ＰＪ単位で指名します！いま異なるＰＪで参加者を指名しようとしています。");
  driver.Click(f().bnAssign);
  EXPECT_EQ(f().ListBox1.Items[2], "案件B <05/03> 5k");
  // cancelling one of 案件A keeps the other; the project stays 案件A
  driver.ClickItem(f().ListBox1, 1);
  driver.Click(f().bnCancel);
  driver.ClickItem(f().ListBox1, 2);
  driver.Answer(ui::mrOk, "ＰＪ単位で指名します！");
  driver.Click(f().bnAssign);
  driver.ClickItem(f().ListBox1, 1);
  driver.Click(f().bnAssign);
  server.QueueReply("irepliedall:2");
  driver.Click(f().bnEntryMsg);
  EXPECT_EQ(LastBody(),
            "iwanna:assign\\;UserID:12345\\;PassWord:pw9\\;Project:12345_案件A[07\\;MsgNum:2\\;"
            "OVMem:FO9\\;msgcontent:\\;BidState:0\\;\r\n"
            "OVMem:OS4\\;msgcontent:\\;BidState:0\\;\r\n\\;FootPrint:12k/13k/\\;RegStr:B00\\;");
  EXPECT_EQ(MemoLines()[2], "送付いただいた [ 2 通 ] で参加者を指名しました。");
}

TEST_F(MessageWindow, TheFirstMessageShowsAsSoonAsItsListIsFilled) {
  SignIn(Reactions());
  // a reply, shown once: its text is there before 了解 can be pressed
  driver.Click(f().bnInfGet);
  driver.Click(f().bnHappyMsg);
  driver.ClickItem(f().ListBox2, 12);
  ASSERT_EQ(f().ListBox1.Items.Count(), 1);
  EXPECT_EQ(f().ListBox1.ItemIndex(), 0);
  EXPECT_EQ(f().lbMsg.Caption(), "ＰＪ提供組織からのコメント");
  EXPECT_EQ(f().mmMsg.Lines().Items(),
            (std::vector<std::string>{"了解です", "（注）伝言は一回だけの表示です。必ずＰＪ提供者と連絡をとってください！！"}));
  EXPECT_GT(f().mmMsg.Width(), 100);
  EXPECT_GT(f().mmMsg.Height(), 0);
  driver.CheckLayout(f());
  Screenshot("reply_first_line");
  // a reaction's first line the same way
  OpenReactions(7);
  EXPECT_EQ(f().mmMsg.Lines().Items(), (std::vector<std::string>{"参加希望"}));
  EXPECT_GT(f().mmMsg.Width(), 100);
  EXPECT_EQ(f().lbBid.Caption(), "案件A 指名");
  EXPECT_EQ(f().CurrentProject, "12345_案件A[07");
  driver.CheckLayout(f());
}

TEST_F(MessageWindow, TheOrderersCommentStartsEmpty) {
  SignIn(Reactions());
  OpenTheOpenProject("案件X");
  driver.Type(f().mmComment, "参加を希望します");
  driver.ClickItem(f().rgBidState, 1);
  driver.Click(f().bnAssign);
  ASSERT_EQ(f().Applications.size(), 1u);
  // the orderer's view of the reactions: the contractor's words are not his
  OpenReactions(7);
  driver.ClickItem(f().ListBox1, 0);
  EXPECT_EQ(f().lbComment.Caption(), "コメント（発注者→受注者）");
  EXPECT_EQ(f().mmComment.Text(), "");
  EXPECT_EQ(f().rgBidState.ItemIndex(), 0);
  driver.Click(f().bnAssign);
  server.QueueReply("irepliedall:1");
  driver.Click(f().bnEntryMsg);
  EXPECT_NE(LastBody().find("OVMem:FO9\\;msgcontent:\\;BidState:0\\;"), std::string::npos);
  EXPECT_EQ(LastBody().find("参加を希望します"), std::string::npos);
  // and back to the open projects: an empty comment again
  driver.Click(f().bnInfGet);
  server.QueueReply("1?案件X-07]FO1_t1?");
  driver.Click(f().bnPJOpen);
  EXPECT_EQ(f().mmComment.Text(), "");
}

// Project keys longer than 40 bytes: owner "12345" with a name of 16 kanji
// is 41 bytes, one of 23 kanji and a letter 56.
TEST_F(MessageWindow, LongProjectKeysKeepTheirMessagesAndGoBackWhole) {
  std::string name16, name23;
  for (int i = 0; i < 16; ++i) name16 += "案";
  for (int i = 0; i < 23; ++i) name23 += "件";
  name23 += "A";
  const std::string key41 = "12345_" + name16 + "[07";
  const std::string key56 = "12345_" + name23 + "[12";
  const std::string reply56 = "FO12_" + name23 + "1[12";
  ASSERT_EQ(key41.size(), 41u);
  ASSERT_EQ(key56.size(), 56u);
  ASSERT_EQ(reply56.size(), 56u);
  SignIn("OK:3\\;" + Message(1, "20240501", "参加希望", "FO9", "12k", key41 + "/FO9_resumme.htm", "3k") +
         Message(2, "20240502", "ぜひ", "OS4", "13k", key56 + "/OS4_resumme.htm", "4k") +
         Message(3, "20240504", "x了解です", "FO12", "9k", reply56 + "/FO1_resumme.htm", "2k"));
  for (const std::string& line : MemoLines()) EXPECT_EQ(line.find("内容の読み取れない"), std::string::npos);
  EXPECT_TRUE(MemoHas("今回 3 通の伝言があります。"));
  EXPECT_EQ(f().Messages.sides[0].tally[7], 1);
  EXPECT_EQ(f().Messages.sides[0].tally[12], 1);
  EXPECT_EQ(f().Messages.sides[1].tally[12], 1);

  for (const auto& [type, key, member, size] :
       {std::tuple<int, std::string, std::string, std::string>{7, key41, "FO9", "12k"},
        std::tuple<int, std::string, std::string, std::string>{12, key56, "OS4", "13k"}}) {
    driver.Click(f().bnInfPut);
    driver.Click(f().bnConfirmMsg);
    driver.ClickItem(f().ListBox2, type);
    ASSERT_EQ(f().ListBox1.Items.Count(), 1) << type;
    driver.ClickItem(f().ListBox1, 0);
    driver.Click(f().bnAssign);
    server.QueueReply("irepliedall:1");
    driver.Click(f().bnEntryMsg);
    EXPECT_EQ(LastBody(), "iwanna:assign\\;UserID:12345\\;PassWord:pw9\\;Project:" + key + "\\;MsgNum:1\\;OVMem:" +
                              member + "\\;msgcontent:\\;BidState:0\\;\r\n\\;FootPrint:" + size + "/\\;RegStr:B00\\;");
  }
  driver.Click(f().bnInfGet);
  driver.Click(f().bnHappyMsg);
  driver.ClickItem(f().ListBox2, 12);
  ASSERT_EQ(f().ListBox1.Items.Count(), 1);
  driver.Click(f().bnMsgSend);
  EXPECT_EQ(LastBody(), "iwanna:sayagreed\\;UserID:12345\\;PassWord:pw9\\;Project:" + reply56 +
                            "\\;TargetFile:FO1_resumme.htm\\;FootPrint:9k/\\;RegStr:B00\\;");
}

// The site tells a designated member he was chosen and removes the posting:
// the member number goes as the site named it, longer than the message
// record's 8 bytes too, and a sender the program cannot name is refused,
// saying why. Pins: a member number longer than a value is read (999
// bytes) was told as none, one longer than a designation holds (222 bytes)
// as an unsendable string of the field.
TEST_F(MessageWindow, ADesignationNamesTheMemberWhoApplied) {
  const std::string key = "12345_案件A[07";
  SignIn("OK:7\\;" + Message(1, "20240501", "a", "FO1234567", "12k", key + "/FO1234567_resumme.htm", "3k") +
         Message(2, "20240502", "b", "FOABCDEFGHIJ", "1234k", key + "/FOABCDEFGHIJ_resumme.htm", "4k") +
         Message(3, "20240503", "c", "OS\x01" "4", "13k", key + "/OS4_resumme.htm", "5k") +
         Message(4, "20240504", "d", "", "14k", key + "/x_resumme.htm", "6k") +
         Message(5, "20240505", "x了解です", "FO7654321", "9k", "FO7654321_案件C[12/FO1_resumme.htm", "2k") +
         Message(6, "20240506", "e", "FO" + std::string(1998, '2'), "15k", key + "/a_resumme.htm", "7k") +
         Message(7, "20240507", "f", "FO" + std::string(221, '3'), "16k", key + "/b_resumme.htm", "8k"));
  OpenReactions(7);
  ASSERT_EQ(f().ListBox1.Items.Count(), 6);
  const std::string tooLong = "この伝言の送り主の会員番号は長すぎるため、会員指定できません。"
                              "指名の伝言に入る会員番号は 222 バイトまでです。";
  Designate({0, 1});
  const struct {
    int line;
    std::string refusal;
  } refused[] = {
      {2, "この伝言の送り主の会員番号に制御文字 U+0001 が含まれているため、会員指定できません。"
          "制御文字はサイトへ送れず、除くと別の会員の番号になります。"},
      {3, "この伝言には送り主の会員番号がないため、会員指定できません。"},
      {4, tooLong},  // 2000 bytes
      {5, tooLong},  // 223 bytes
  };
  for (const auto& r : refused) {
    driver.ClickItem(f().ListBox1, r.line);
    const std::size_t boxes = driver.Boxes().size();
    driver.Answer(ui::mrOk, r.refusal);
    driver.Click(f().bnAssign);
    EXPECT_EQ(driver.Boxes().size(), boxes + 1) << r.line;
    if (driver.Boxes().size() > boxes) {
      EXPECT_EQ(driver.Boxes().back().Text, r.refusal);
      EXPECT_EQ(driver.Boxes().back().Type, ui::mtWarning);
    }
    EXPECT_EQ(f().ListBox1.Items[r.line].rfind("★", 0), std::string::npos) << r.line;
    EXPECT_TRUE(f().bnAssign.Enabled());
  }
  server.QueueReply("irepliedall:2");
  driver.Click(f().bnEntryMsg);
  EXPECT_EQ(LastBody(), "iwanna:assign\\;UserID:12345\\;PassWord:pw9\\;Project:" + key + "\\;MsgNum:2\\;"
                        "OVMem:FO1234567\\;msgcontent:\\;BidState:0\\;\r\n"
                        "OVMem:FOABCDEFGHIJ\\;msgcontent:\\;BidState:0\\;\r\n"
                        "\\;FootPrint:12k/1234k/13k/14k/15k/16k/\\;RegStr:B00\\;");

  // the acknowledgement of a reply from a long member number: its size whole
  driver.Click(f().bnInfGet);
  driver.Click(f().bnHappyMsg);
  driver.ClickItem(f().ListBox2, 12);
  driver.Click(f().bnMsgSend);
  EXPECT_EQ(LastBody(), "iwanna:sayagreed\\;UserID:12345\\;PassWord:pw9\\;Project:FO7654321_案件C[12\\;"
                        "TargetFile:FO1_resumme.htm\\;FootPrint:9k/\\;RegStr:B00\\;");
}

// Pins: each key was read where its text first occurred, so applicant 1's
// comment "よろしく2msgFrom:FO1" made FO1 the sender of message 2, and 会員指定
// of applicant 2 (FO4) sent "OVMem:FO1"; a comment holding its own message's
// key named a sender of its own making. The designation names the member
// who applied, whatever a comment holds.
TEST_F(MessageWindow, ADesignationNamesTheApplicantWhateverACommentHolds) {
  const std::string key = "12345_案件A[07";
  SignIn("OK:3\\;" + Message(1, "20240501", "よろしく2msgFrom:FO1", "FO1", "11k", key + "/FO1_resumme.htm", "1k") +
         Message(2, "20240502", "参加します3msgFrom:FO7", "FO4", "14k", key + "/FO4_resumme.htm", "4k") +
         Message(3, "20240503", "3msgFrom:FO8 3msgFileSize2:99k", "FO5", "15k", key + "/FO5_resumme.htm", "5k"));
  OpenReactions(7);
  ASSERT_EQ(f().ListBox1.Items.Count(), 3);
  driver.ClickItem(f().ListBox1, 1);
  EXPECT_EQ(f().mmMsg.Lines().Items(), (std::vector<std::string>{"参加します3msgFrom:FO7"}));
  Designate({1, 2});
  server.QueueReply("irepliedall:2");
  driver.Click(f().bnEntryMsg);
  EXPECT_EQ(LastBody(), "iwanna:assign\\;UserID:12345\\;PassWord:pw9\\;Project:" + key + "\\;MsgNum:2\\;"
                        "OVMem:FO4\\;msgcontent:\\;BidState:0\\;\r\n"
                        "OVMem:FO5\\;msgcontent:\\;BidState:0\\;\r\n"
                        "\\;FootPrint:11k/14k/15k/\\;RegStr:B00\\;");
}

// A comment the program sends never holds a key of the message the site
// makes of it: a reader that takes each key at its first occurrence would
// read it there. Pins: ＰＪ指定 took "よろしく2msgFrom:FO1" and 送付 sent it.
TEST_F(MessageWindow, ACommentHoldingAKeyOfItsMessageIsNotTaken) {
  SignIn(Reactions());
  const std::string refusal =
      "送信できない文字列が含まれています（コメント）。「msgFrom:」はサイトで項目名と読まれます。"
      "半角の「:」を全角の「：」に替えてください。";
  OpenTheOpenProject();
  driver.Type(f().mmComment, "よろしく2msgFrom:FO1");
  driver.Answer(ui::mrOk, refusal);
  driver.Click(f().bnAssign);
  ASSERT_EQ(driver.Boxes().size(), 1u);
  EXPECT_EQ(driver.Boxes().back().Text, refusal);
  EXPECT_TRUE(f().Applications.empty());
  // 送付 sends nothing of it: asked about the comment left out, いいえ
  const int sent = server.RequestCount();
  driver.Answer(ui::mrNo, "コメント欄の文章はどのＰＪ指定にも入っていないため、送られません。このまま送信しますか？");
  driver.Click(f().bnEntryMsg);
  EXPECT_EQ(server.RequestCount(), sent);
  // a designation's comment the same
  OpenReactions(7);
  driver.Type(f().mmComment, "了解 1msgFileSize2:1k");
  driver.Answer(ui::mrOk, "「msgFileSize2:」はサイトで項目名と読まれます。");
  driver.Click(f().bnAssign);
  ASSERT_EQ(driver.Boxes().size(), 3u);
  EXPECT_NE(driver.Boxes().back().Text.find("「msgFileSize2:」"), std::string::npos);
  EXPECT_FALSE(f().bnCancel.Enabled());
  // with the full-width colon it goes
  f().mmComment.Clear();
  driver.Type(f().mmComment, "よろしく2msgFrom：FO1");
  driver.Click(f().bnAssign);
  ASSERT_TRUE(f().bnCancel.Enabled());
  server.QueueReply("irepliedall:1");
  driver.Click(f().bnEntryMsg);
  EXPECT_NE(LastBody().find("\\;msgcontent:よろしく2msgFrom：FO1\\;"), std::string::npos);
  for (const std::string& body : Bodies()) EXPECT_EQ(body.find("msgFrom:"), std::string::npos);
}

// Pins: a comment of 256 to 997 bytes was shown cut to 255 bytes, one of
// 998 bytes or more empty, with no word. A comment shows whole, a refusal
// notice in the summary too.
TEST_F(MessageWindow, ACommentShowsWhole) {
  const auto comment = [](std::size_t bytes) {
    std::string text;
    while (text.size() + 2 <= bytes) text += "表";
    return text + std::string(bytes - text.size(), 'a');
  };
  const std::size_t sizes[] = {255, 256, 997, 998, 3000};
  std::string messages = "OK:6\\;";
  for (int i = 1; i <= 5; ++i) {
    messages += Message(i, "20240501", comment(sizes[i - 1]), "FO" + std::to_string(i), "1k",
                        "12345_案件A[07/FO" + std::to_string(i) + "_resumme.htm", "3k");
  }
  messages += Message(6, "20240501", "x" + comment(1200), "FO6", "1k", "sorry", "1k");
  SignIn(messages);
  EXPECT_TRUE(MemoHas("☆ " + comment(1200)));
  OpenReactions(7);
  ASSERT_EQ(f().ListBox1.Items.Count(), 5);
  for (int line = 0; line < 5; ++line) {
    driver.ClickItem(f().ListBox1, line);
    EXPECT_EQ(f().mmMsg.Lines().Items(), (std::vector<std::string>{comment(sizes[line])})) << sizes[line];
  }
  driver.CheckLayout(f());
  Screenshot("long_comment");
}

// Pins: the FootPrint took the sizes through the display filter: "1<01>k"
// went as "1k", a size holding "/" added an entry, and one size of 300
// bytes stopped 最終決定 for the whole project with a refusal of the field
// that nothing the user changes mends. Each size goes as the applicant gave
// it, or nothing goes and the box names him and his size; 了解 the same.
TEST_F(MessageWindow, TheFootPrintHoldsTheSizesAsTheApplicantsGaveThem) {
  const std::string nines(300, '9');
  SignIn("OK:6\\;" + Message(1, "20240501", "a", "FO1", "1\x01k", "12345_案件A[07/FO1.htm", "3k") +
         Message(2, "20240502", "b", "FO2", "1k/FO8", "12345_案件B[07/FO2.htm", "3k") +
         Message(3, "20240503", "c", "FO3", nines, "12345_案件C[07/FO3.htm", "3k") +
         Message(4, "20240504", "d", "FO4", "１２ｋ 3", "12345_案件D[07/FO4.htm", "3k") +
         Message(5, "20240505", "e", "FO5", "9k", "12345_案件D[07/FO5.htm", "3k") +
         Message(6, "20240506", "x了解です", "FO6", "2k/FO7", "FO6_案件E[12/FO1_resumme.htm", "2k"));
  const struct {
    int line;
    std::string refusal;
  } refused[] = {
      {0, "会員 FO1 の伝言のサイズに制御文字 U+0001 が含まれているため、送信できません。"
          "制御文字はサイトへ送れず、除くと別のサイズになります。"},
      {1, "会員 FO2 の伝言のサイズ「1k/FO8」に「/」が含まれているため、送信できません。"
          "サイトは「/」でサイズを区切り、別の伝言のサイズと読みます。"},
      {2, "会員 FO3 の伝言のサイズ「" + nines.substr(0, 40) + "…」（300 バイト）は長すぎるため、送信できません。"
          "サイズはすべての伝言の分を「/」でつないで 255 バイトまでしか送れません。"},
  };
  for (const auto& r : refused) {
    OpenReactions(7);
    Designate({r.line});
    const int sent = server.RequestCount();
    const std::size_t boxes = driver.Boxes().size();
    driver.Answer(ui::mrOk, r.refusal);
    driver.Click(f().bnEntryMsg);
    EXPECT_EQ(server.RequestCount(), sent) << r.line;
    ASSERT_EQ(driver.Boxes().size(), boxes + 1) << r.line;
    EXPECT_EQ(driver.Boxes().back().Text, r.refusal);
    EXPECT_EQ(driver.Boxes().back().Type, ui::mtWarning);
    // the designation stands, the view stays
    EXPECT_EQ(f().ListBox1.Items[r.line].rfind("★", 0), 0u) << r.line;
  }
  OpenReactions(7);
  Designate({3});
  server.QueueReply("irepliedall:1");
  driver.Click(f().bnEntryMsg);
  EXPECT_EQ(LastBody(), "iwanna:assign\\;UserID:12345\\;PassWord:pw9\\;Project:12345_案件D[07\\;MsgNum:1\\;"
                        "OVMem:FO4\\;msgcontent:\\;BidState:0\\;\r\n\\;FootPrint:１２ｋ 3/9k/\\;RegStr:B00\\;");

  // the acknowledgement of a reply carries its sender's size the same way
  driver.Click(f().bnInfGet);
  driver.Click(f().bnHappyMsg);
  driver.ClickItem(f().ListBox2, 12);
  const int sent = server.RequestCount();
  driver.Answer(ui::mrOk, "会員 FO6 の伝言のサイズ「2k/FO7」に「/」が含まれているため、送信できません。");
  driver.Click(f().bnMsgSend);
  EXPECT_EQ(server.RequestCount(), sent);
  EXPECT_FALSE(MemoHas("Orvexはあなたの伝言了解メッセージを受付ました。"));
}

// Sends from the list views when they fail: the memo with the cause comes
// out from under the lists.
TEST_F(MessageWindow, AFailedSendIsSeenWithItsCause) {
  SignIn(Reactions());
  // a site that closes the connection without a word, and one that answers
  // with anything but the expected status
  RawTlsServer closing(Certs().serverCert, Certs().serverKey, "");
  const auto useSite = [&](int port) { exchange::SetSiteHost(f().Site, "127.0.0.1:" + std::to_string(port)); };
  const struct {
    const char* why;
    bool closes;
    bool application;
    std::string cause;
  } cases[] = {
      {"送付, connection closed", true, true, "サイトが応答を返さずに接続を閉じました。"},
      {"送付, other reply", false, true, "何らかの理由によりＰＪ参加申込の受付ができませんでした。"},
      {"最終決定, connection closed", true, false, "サイトが応答を返さずに接続を閉じました。"},
      {"最終決定, other reply", false, false, "何らかの理由により指定された会員への指名伝言の受付ができませんでした。"},
  };
  for (const auto& c : cases) {
    useSite(server.port());
    if (c.application) {
      OpenTheOpenProject();
    } else {
      OpenReactions(7);
    }
    driver.Click(f().bnAssign);
    ASSERT_GT(f().pnListBox.Width(), 0) << c.why;
    if (c.closes) {
      useSite(closing.port());
    } else {
      server.QueueReply("NG");
    }
    driver.Click(f().bnEntryMsg);
    EXPECT_TRUE(MemoHas(c.cause)) << c.why;
    // nothing lies over the memo any more
    EXPECT_EQ(f().pnListBox.Width(), 0) << c.why;
    EXPECT_GT(f().Memo2.Width(), 100) << c.why;
    EXPECT_GT(f().Memo2.Height(), 100) << c.why;
  }
  EXPECT_EQ(closing.RequestCount(), 2);
  Screenshot("failed_send");
}

// A reply whose head never ended is no reply: the thanks do not stand.
TEST_F(MessageWindow, AReplyCutInsideItsHeadIsNoAcknowledgement) {
  SignIn(Reactions());
  RawTlsServer cut(Certs().serverCert, Certs().serverKey, "HTTP/1.0 200 OK\r\nContent-Type: text/pl");
  driver.Click(f().bnInfGet);
  driver.Click(f().bnHappyMsg);
  driver.ClickItem(f().ListBox2, 12);
  exchange::SetSiteHost(f().Site, "127.0.0.1:" + std::to_string(cut.port()));
  driver.Click(f().bnMsgSend);
  EXPECT_EQ(cut.RequestCount(), 1);
  EXPECT_TRUE(MemoHas("サイトの応答が壊れています。"));
  EXPECT_FALSE(MemoHas("Orvexはあなたの伝言了解メッセージを受付ました。"));
}

// The comment goes with ＰＪ指定; one typed after the last of them, or with
// none at all, is asked about before anything is sent, saying what goes.
TEST_F(MessageWindow, ACommentNoApplicationCarriesIsAskedAbout) {
  SignIn();
  for (const bool applied : {true, false}) {
    const std::string question =
        "コメント欄の文章はどのＰＪ指定にも入っていないため、送られません。" +
        std::string(applied ? "送られるのは、それぞれＰＪ指定したときのコメントです。" : "") + "このまま送信しますか？";
    OpenTheOpenProject();
    if (applied) driver.Click(f().bnAssign);
    driver.Type(f().mmComment, "よろしく");
    const int sent = server.RequestCount();
    driver.Answer(ui::mrNo, question);
    driver.Click(f().bnEntryMsg);
    EXPECT_EQ(server.RequestCount(), sent) << applied;
    ASSERT_FALSE(driver.Boxes().empty());
    EXPECT_EQ(driver.Boxes().back().Text, question);
    EXPECT_EQ(driver.Boxes().back().DefaultButton, ui::mbNo);
    EXPECT_EQ(f().mmComment.Lines().Items(), (std::vector<std::string>{"よろしく"}));
    // はい: sent without it
    driver.Answer(ui::mrYes, question);
    server.QueueReply("igotmsg:" + std::string(applied ? "1" : "0"));
    driver.Click(f().bnEntryMsg);
    EXPECT_EQ(LastBody(), applied ? "iwanna:joinyourpj\\;UserID:12345\\;PassWord:pw9\\;MsgNum:1\\;"
                                    "Project:FO1_案件A[07\\;msgcontent:\\;BidState:0\\;\r\nRegStr:B00\\;"
                                  : "iwanna:joinyourpj\\;UserID:12345\\;PassWord:pw9\\;MsgNum:0\\;RegStr:B00\\;");
  }
}

// Only blanks and line breaks are no comment: 最終決定 asks nothing.
TEST_F(MessageWindow, ABlankCommentIsNoCommentLeftOut) {
  SignIn(Reactions());
  for (const char* blank : {"   ", "\r\n\r\n", " \r\n \r\n "}) {
    OpenReactions(7);
    Designate({0});
    driver.Paste(f().mmComment, blank);
    const std::size_t boxes = driver.Boxes().size();
    const int sent = server.RequestCount();
    server.QueueReply("irepliedall:1");
    driver.Click(f().bnEntryMsg);
    EXPECT_EQ(driver.Boxes().size(), boxes) << blank;
    EXPECT_EQ(server.RequestCount(), sent + 1) << blank;
  }
}

// Characters CP932 has no code for would reach the site as '?': the
// comment is refused before it is taken, naming the character by its code.
// Pins: an invisible control character (NEL, C1) was told as an emoji and
// not named.
TEST_F(MessageWindow, ACommentCp932CannotHoldIsRefusedNamingTheCharacter) {
  SignIn(Reactions());
  const std::string notInShiftJis = "シフトJISにない文字（絵文字や一部の漢字・記号）は送信できません（コメント）。";
  const struct {
    const char* utf8;
    std::string refusal;
  } cases[] = {
      {"\xF0\xA0\xAE\xB7", notInShiftJis + "U+20BB7 が含まれています。"},  // 𠮷
      {"\xF0\x9F\x98\x80", notInShiftJis + "U+1F600 が含まれています。"},  // an emoji
      {"\xC2\x85", "制御文字は送信できません（コメント）。U+0085 が含まれています。"},  // NEL
      {"\xC2\x9F", "制御文字は送信できません（コメント）。U+009F が含まれています。"},  // the last of C1
  };
  for (const auto& c : cases) {
    OpenTheOpenProject();
    driver.Type(f().mmComment, "参加");
    driver.PasteUtf8(f().mmComment, c.utf8);
    driver.Answer(ui::mrOk, c.refusal);
    driver.Click(f().bnAssign);
    EXPECT_TRUE(f().Applications.empty()) << c.utf8;
    EXPECT_EQ(driver.Boxes().back().Text, c.refusal);
    OpenReactions(7);
    driver.PasteUtf8(f().mmComment, c.utf8);
    driver.Answer(ui::mrOk, c.refusal);
    driver.Click(f().bnAssign);
    EXPECT_EQ(driver.Boxes().back().Text, c.refusal);
    EXPECT_FALSE(f().bnCancel.Enabled()) << c.utf8;
    EXPECT_EQ(f().ListBox1.Items[0], "案件A <05/01> 3k");
  }
}

// A separator the user cannot see: 表 is 95 5C, so "表;" holds "\;".
TEST_F(MessageWindow, ACommentWithAHiddenSeparatorNamesItsCharacters) {
  SignIn();
  OpenTheOpenProject();
  driver.Type(f().mmComment, "予定表;");
  const std::string refusal =
      "送信できない文字列が含まれています（コメント）。「表;」はサイトで区切りと読まれます。半角の「;」を全角の「；」に替えてください。";
  driver.Answer(ui::mrOk, refusal);
  driver.Click(f().bnAssign);
  EXPECT_EQ(driver.Boxes().back().Text, refusal);
  EXPECT_TRUE(f().Applications.empty());
}

// A site key in the comment would begin a field of its own on the server:
// the refusal names it and the way round it, as the separator's does.
// Pins: "Project:案件Aについて" was refused without saying what to change.
TEST_F(MessageWindow, ACommentWithASiteKeyNamesTheKey) {
  SignIn(Reactions());
  const std::string refusal =
      "送信できない文字列が含まれています（コメント）。「Project:」はサイトで項目名と読まれます。"
      "半角の「:」を全角の「：」に替えてください。";
  OpenTheOpenProject();
  driver.Type(f().mmComment, "Project:案件Aについて");
  driver.Answer(ui::mrOk, refusal);
  driver.Click(f().bnAssign);
  EXPECT_EQ(driver.Boxes().back().Text, refusal);
  EXPECT_TRUE(f().Applications.empty());
  // a designation's comment the same; of two keys the first typed is named
  OpenReactions(7);
  driver.Type(f().mmComment, "Project:案件A UserID:1について");
  driver.Answer(ui::mrOk, refusal);
  driver.Click(f().bnAssign);
  EXPECT_EQ(driver.Boxes().back().Text, refusal);
  EXPECT_FALSE(f().bnCancel.Enabled());
  // with the full-width colon the comment goes
  f().mmComment.Clear();
  driver.Type(f().mmComment, "Project：案件Aについて");
  driver.Click(f().bnAssign);
  EXPECT_TRUE(f().bnCancel.Enabled());
}

// What the conversion writes as a CP932 character is sent as that
// character: 〜 as 81 60, − 81 7C, ‖ 81 61, — 81 5C, ¢ 81 91, £ 81 92,
// ¬ 81 CA (月 is 8C 8E).
// Pins: "1月〜3月" was refused as not in Shift-JIS.
TEST_F(MessageWindow, ACommentWithCharactersTheConversionWritesIsSent) {
  SignIn();
  OpenTheOpenProject();
  driver.PasteUtf8(f().mmComment, "1\xE6\x9C\x88\xE3\x80\x9C" "3\xE6\x9C\x88\xE2\x88\x92\xE2\x80\x96"
                                  "\xE2\x80\x94\xC2\xA2\xC2\xA3\xC2\xAC");
  driver.Click(f().bnAssign);
  ASSERT_EQ(f().Applications.size(), 1u);
  server.QueueReply("igotmsg:1");
  driver.Click(f().bnEntryMsg);
  EXPECT_NE(LastBody().find("\\;msgcontent:1\x8C\x8E\x81\x60" "3\x8C\x8E\x81\x7C\x81\x61\x81\x5C\x81\x91\x81\x92"
                            "\x81\xCA\\;BidState:0\\;"),
            std::string::npos);
  EXPECT_EQ(MemoLines()[2], "送付いただいた [ 1 通 ] のＰＪ参加申込を受付ました。");
}

// The record holds 255 bytes; a longer comment is cut, but only once the
// user agrees. 2,000 kanji typed: "Project:FO1_案件A[07\;msgcontent:" is
// 8 + 12 + 2 + 11 = 33 bytes, "\;BidState:0\;" 14, leaving 255 - 47 = 208
// bytes, 104 kanji.
TEST_F(MessageWindow, ALongCommentIsCutOnlyWhenTheUserAgrees) {
  SignIn();
  OpenTheOpenProject();
  std::string comment;
  for (int i = 0; i < 2000; ++i) comment += "あ";
  driver.Paste(f().mmComment, comment);
  const std::string question = "コメントが長すぎます。伝言に入るのは先頭の 208 バイト（全角 104 文字）までで、残りは送られません。切り詰めてＰＪ指定しますか？";
  driver.Answer(ui::mrNo, question);
  driver.Click(f().bnAssign);
  EXPECT_TRUE(f().Applications.empty());
  EXPECT_EQ(driver.Boxes().back().Text, question);
  EXPECT_EQ(driver.Boxes().back().DefaultButton, ui::mbNo);
  driver.Answer(ui::mrYes, question);
  driver.Click(f().bnAssign);
  ASSERT_EQ(f().Applications.size(), 1u);
  server.QueueReply("igotmsg:1");
  driver.Click(f().bnEntryMsg);
  EXPECT_EQ(LastBody(), "iwanna:joinyourpj\\;UserID:12345\\;PassWord:pw9\\;MsgNum:1\\;Project:FO1_案件A[07\\;msgcontent:" +
                            comment.substr(0, 208) + "\\;BidState:0\\;\r\nRegStr:B00\\;");
}

// Pins: a comment of exactly the bytes it may take was asked about as too
// long. 104 kanji are 208 bytes, the room worked out above (255 - 47): it
// goes whole without a question; one byte more (a letter) asks.
TEST_F(MessageWindow, ACommentOfExactlyItsRoomGoesWithoutAQuestion) {
  SignIn();
  OpenTheOpenProject();
  std::string comment;
  for (int i = 0; i < 104; ++i) comment += "あ";
  ASSERT_EQ(comment.size(), 208u);
  driver.Paste(f().mmComment, comment);
  const std::size_t boxes = driver.Boxes().size();
  driver.Click(f().bnAssign);
  EXPECT_EQ(driver.Boxes().size(), boxes);
  ASSERT_EQ(f().Applications.size(), 1u);
  EXPECT_EQ(f().Applications[0].text, "Project:FO1_案件A[07\\;msgcontent:" + comment + "\\;BidState:0\\;");
  EXPECT_EQ(f().Applications[0].text.size(), exchange::kMessageTextBytes);
  driver.Click(f().bnCancel);
  driver.Type(f().mmComment, "a");
  driver.Answer(ui::mrNo, "伝言に入るのは先頭の 208 バイト（全角 104 文字）まで");
  driver.Click(f().bnAssign);
  EXPECT_TRUE(f().Applications.empty());
}

// Pins: causes were added below the fold with nothing between them, so a
// further failure changed nothing on the screen. Fifteen failed 送付 in a
// row: each cause stands apart from the one before and is in view.
TEST_F(MessageWindow, EachFailedSendIsSeenApartFromTheLast) {
  SignIn();
  RawTlsServer closing(Certs().serverCert, Certs().serverKey, "");
  OpenTheOpenProject();
  driver.Click(f().bnAssign);
  exchange::SetSiteHost(f().Site, "127.0.0.1:" + std::to_string(closing.port()));
  for (int send = 1; send <= 15; ++send) {
    driver.Click(f().bnEntryMsg);
    const std::vector<std::string> lines = MemoLines();
    ASSERT_GE(lines.size(), 3u);
    const int last = static_cast<int>(lines.size()) - 1;
    ASSERT_EQ(lines[static_cast<std::size_t>(last)], "サイトが応答を返さずに接続を閉じました。") << send;
    ASSERT_EQ(lines[static_cast<std::size_t>(last - 1)], "サイトと通信できませんでした。") << send;
    EXPECT_EQ(lines[static_cast<std::size_t>(last - 2)], "") << send;
    EXPECT_TRUE(ui::testing::UiDriver::LineInView(f().Memo2, last - 1)) << send;
    EXPECT_TRUE(ui::testing::UiDriver::LineInView(f().Memo2, last)) << send;
  }
  EXPECT_EQ(closing.RequestCount(), 15);
  Screenshot("fifteenth_failed_send");
}

// Failures whose cause wraps over several rows of the memo: the newest
// cause shows whole, down to its last row, however many wrapped causes
// stand above it (a view brought only to the start of its line would leave
// its last rows below the fold). The cause is the proxy address refused
// before any request (a host with its port typed into it).
TEST_F(MessageWindow, EachFailureThatWrapsIsSeenWholeUnderTheOthers) {
  SignIn();
  OpenTheOpenProject();
  driver.Click(f().bnAssign);
  const std::string proxy = "proxy-of-the-estimating-office.building-department.example.jp:8080";
  driver.ClickMenu(f().mnCircum);
  driver.Type(f().edPxyIp, proxy);
  driver.Type(f().edPxyPt, "8080");
  const int requests = server.RequestCount();
  for (int send = 1; send <= 15; ++send) {
    driver.Click(f().bnEntryMsg);
    const std::vector<std::string> lines = MemoLines();
    ASSERT_GE(lines.size(), 2u);
    const int last = static_cast<int>(lines.size()) - 1;
    ASSERT_EQ(lines[static_cast<std::size_t>(last)].rfind("プロキシのアドレス「" + proxy.substr(0, 40), 0), 0u) << send;
    EXPECT_EQ(lines[static_cast<std::size_t>(last - 1)], "") << send;
    ASSERT_GE(ui::testing::UiDriver::LineRows(f().Memo2, last), 2) << "the cause does not wrap";
    EXPECT_TRUE(ui::testing::UiDriver::LineInView(f().Memo2, last)) << send;
  }
  EXPECT_EQ(server.RequestCount(), requests);
  Screenshot("fifteenth_wrapped_failure");
}

// Tab in the comment moves on, as in every other field: a tab could not be
// sent.
TEST_F(MessageWindow, TabLeavesTheComment) {
  SignIn();
  OpenTheOpenProject();
  driver.Type(f().mmComment, "参加希望");
  ASSERT_TRUE(f().mmComment.Focused());
  driver.PressKey(f().mmComment, ui::VK_TAB);
  EXPECT_FALSE(f().mmComment.Focused());
  EXPECT_EQ(f().mmComment.Lines().Items(), (std::vector<std::string>{"参加希望"}));
  driver.Click(f().bnAssign);
  EXPECT_EQ(f().Applications.size(), 1u);
}

// Each view starts with nothing chosen: 会員指定 or ＰＪ指定 enabled, 指定取消
// not, whatever the last view left.
TEST_F(MessageWindow, EachViewStartsWithNothingChosen) {
  SignIn(Reactions());
  driver.Click(f().bnInfGet);
  server.QueueReply("3?案件A-07]FO1_t1?案件B-07]FO2_t2?案件C-07]FO3_t3?");
  driver.Click(f().bnPJOpen);
  driver.ClickItem(f().ListBox2, 7);
  for (int line = 0; line < 3; ++line) {
    driver.ClickItem(f().ListBox1, line);
    driver.Click(f().bnAssign);
  }
  ASSERT_FALSE(f().bnAssign.Enabled());
  OpenReactions(7);
  EXPECT_TRUE(f().bnAssign.Enabled());
  EXPECT_FALSE(f().bnCancel.Enabled());
  // two designations, then the view again: none of them is left
  Designate({0, 1});
  ASSERT_TRUE(f().bnCancel.Enabled());
  OpenReactions(7);
  EXPECT_TRUE(f().bnAssign.Enabled());
  EXPECT_FALSE(f().bnCancel.Enabled());
  // and the open projects after a designation
  Designate({0});
  driver.Click(f().bnInfGet);
  server.QueueReply("1?案件A-07]FO1_t1?");
  driver.Click(f().bnPJOpen);
  EXPECT_TRUE(f().bnAssign.Enabled());
  EXPECT_FALSE(f().bnCancel.Enabled());
}

// Refusing every applicant also removes the posting, and nothing undoes it:
// the question does not default to はい.
TEST_F(MessageWindow, RefusingEveryoneIsNotTheDefault) {
  SignIn(Reactions());
  OpenReactions(7);
  const int sent = server.RequestCount();
  driver.Answer(ui::mrNo, "この 案件A に参加申込した全員に断り伝言を送ろうとしています？　よろしいですか？");
  driver.Click(f().bnEntryMsg);
  EXPECT_EQ(server.RequestCount(), sent);
  ASSERT_FALSE(driver.Boxes().empty());
  EXPECT_EQ(driver.Boxes().back().Buttons, ui::mbYesNo);
  EXPECT_EQ(driver.Boxes().back().DefaultButton, ui::mbNo);
}

// Choosing the region again ends the entry: until another one succeeds, the
// member's views stay closed and nothing goes out without its password.
TEST_F(MessageWindow, AfterAFailedReEntryNoMemberRequestGoes) {
  SaveLogin("12345_2024/01/01", "chkyes:pw9");
  ChooseRegion(0);
  driver.Click(f().CheckBox1);  // the password is not kept
  Enter(EntryReply("AB_12"));
  OpenTheOpenProject();
  ASSERT_GT(f().pnBid.Height(), 0);
  ChooseRegion(0);
  ASSERT_EQ(f().Site.MemberPass, "");
  for (ui::TButton* role : {&f().bnInfPut, &f().bnInfGet}) EXPECT_FALSE(role->Enabled());
  EXPECT_EQ(f().pnListBox.Width(), 0);
  EXPECT_EQ(f().pnExChgBase.Width(), 0);
  EXPECT_EQ(f().pnGet.Height(), 0);
  EXPECT_EQ(f().pnPut.Height(), 0);
  driver.Type(f().edpassword1, "wrong");
  Enter("NG");
  for (ui::TButton* role : {&f().bnInfPut, &f().bnInfGet}) EXPECT_FALSE(role->Enabled());
  EXPECT_EQ(f().pnGet.Height(), 0);
  for (const std::string& body : Bodies()) EXPECT_EQ(body.find("UserID:12345\\;PassWord:\\;"), std::string::npos);
  // an entry that succeeds opens them again
  Enter(EntryReply("AB_12"));
  EXPECT_TRUE(f().bnInfGet.Enabled());
}

}  // namespace
}  // namespace vorn::test
