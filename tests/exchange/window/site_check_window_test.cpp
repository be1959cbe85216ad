// The window as a user first meets it: the region choice and the site check
// with the saved login, the layout of the button rows, the rules page.
#include <cstdlib>

#include "exchange/reply_reading.h"
#include "exchange/saved_login.h"
#include "exchange/site_settings.h"
#include "exchange_window_fixture.h"

namespace vorn::test {
namespace {

using SiteCheckWindow = ExchangeWindowTest;

TEST_F(SiteCheckWindow, TheSavedLoginDecidesTheState) {
  struct Case {
    const char* memberNo;
    const char* password;
    int state;
    const char* shownNo;
    bool ticked;
    const char* box;
  } cases[] = {
      {"M123_2024/05/06", "chkyes:pw", 2, "M123", true, "**"},
      // "_" right at the start: an empty member number, still a registered one
      {"_2024/05/06", "chkyes:", 2, "", true, ""},
      {"M123", "chkyes:pw", 1, "M123", true, "**"},
      // the prefix is a whole word before the first colon
      {"M123", "chkye:pw", 1, "M123", false, ""},
      {"M123", "pw", 1, "M123", false, ""},
  };
  for (const Case& c : cases) {
    SaveLogin(c.memberNo, c.password);
    ChooseRegion(3);  // any region: the site check uses the first block
    EXPECT_EQ(f().ExchangeState, c.state) << c.memberNo;
    EXPECT_EQ(f().Site.MemberNo, c.shownNo);
    EXPECT_EQ(f().Site.BlockCode, "B00");
    EXPECT_EQ(f().CheckBox1.Checked(), c.ticked) << c.password;
    EXPECT_EQ(f().edpassword1.Text(), c.box) << c.password;
    EXPECT_EQ(f().pnEntry.Height(), 48);
    EXPECT_TRUE(f().bnEntry.Enabled());
    EXPECT_EQ(MemoLines(), (std::vector<std::string>{"", "★　［サイト入場］ボタンをクリックして下さい。　★"}));
  }
  // a saved password keeps the boxes closed; without one the member types it
  EXPECT_FALSE(f().edpassword1.Enabled());
  exchange::WriteLoginValue("B00", "_02", "", store);
  ChooseRegion(0);
  EXPECT_TRUE(f().edpassword1.Enabled());
  EXPECT_TRUE(f().edpassword2.Enabled());
  // the check itself sends nothing
  EXPECT_EQ(server.RequestCount(), 0);
}

// Pins: the list-only box once showed nothing at first, not even the
// site's name. The name shows until a region is chosen and is none: no block,
// no check, nothing sent; a region chosen by the keys replaces it.
TEST_F(SiteCheckWindow, TheRegionBoxNamesTheSiteUntilARegionIsChosen) {
  EXPECT_EQ(f().ComboBox1.TextHint(), "Orvex（技術者交流サイト）");
  EXPECT_EQ(f().ComboBox1.ItemIndex(), -1);
  EXPECT_EQ(f().ComboBox1.Text(), "");
  EXPECT_EQ(f().Site.BlockCode, "");
  EXPECT_FALSE(f().bnEntry.Enabled());
  EXPECT_FALSE(f().bnRegistry.Enabled());
  driver.CheckLayout(f());
  Screenshot("first_open");
  driver.PressKey(f().ComboBox1, ui::VK_DOWN);
  EXPECT_EQ(f().ComboBox1.ItemIndex(), 0);
  EXPECT_EQ(f().ComboBox1.Text(), "Orvex（九州・沖縄）");
  EXPECT_EQ(f().Site.BlockCode, "B00");
  EXPECT_TRUE(f().bnRegistry.Enabled());
  EXPECT_EQ(server.RequestCount(), 0);
}

TEST_F(SiteCheckWindow, WithoutALoginTheApplicationIsOffered) {
  ChooseRegion(0);
  EXPECT_EQ(f().ExchangeState, 0);
  EXPECT_EQ(f().Height(), 600);
  ASSERT_FALSE(MemoLines().empty());
  EXPECT_EQ(MemoLines()[0], "★　Orvexへようこそ　★");
  EXPECT_EQ(f().bnRegistry.Caption(), "入会申込");
  EXPECT_TRUE(f().bnRegistry.Enabled());
  EXPECT_FALSE(f().bnInfPut.Enabled());
  EXPECT_FALSE(f().bnCheck.Enabled());
  EXPECT_EQ(f().pnEntry.Height(), 0);
  EXPECT_EQ(f().pnMemShow.Height(), 0);
  EXPECT_EQ(f().Site.PubDir, Site("pubdir/"));
  driver.CheckLayout(f());
  Screenshot("state0");
}

TEST_F(SiteCheckWindow, WithoutASecretServiceTheMemoSaysSoOnce) {
  store.available = false;
  ChooseRegion(0);
  ChooseRegion(1);
  int said = 0;
  for (const std::string& line : MemoLines()) said += line == "この環境ではパスワードを保存できません。";
  EXPECT_EQ(said, 0);  // the second check cleared the memo and did not repeat it
  EXPECT_EQ(f().ExchangeState, 0);
}

TEST_F(SiteCheckWindow, TheFirstCheckWithoutASecretServiceTellsIt) {
  store.available = false;
  ChooseRegion(0);
  EXPECT_TRUE(MemoHas("この環境ではパスワードを保存できません。"));
}

TEST_F(SiteCheckWindow, TheSavedProxyFillsBothFieldsOnlyWhenBothAreSaved) {
  exchange::WriteLoginValue("B00", "_05", "10.0.0.8", store);
  ChooseRegion(0);
  EXPECT_EQ(f().edPxyIp.Text(), "");
  exchange::WriteLoginValue("B00", "_06", "3128", store);
  ChooseRegion(0);
  EXPECT_EQ(f().edPxyIp.Text(), "10.0.0.8");
  EXPECT_EQ(f().edPxyPt.Text(), "3128");
}

TEST_F(SiteCheckWindow, TheButtonRowsFollowTheWidthOfTheRegionPanel) {
  ASSERT_EQ(f().Panel13.Width(), 300);
  // W div 8 - 32 + k * (W div 5): 37 - 32 = 5, then steps of 60
  EXPECT_EQ(f().bnInfPut.Left(), 5);
  EXPECT_EQ(f().bnInfGet.Left(), 65);
  EXPECT_EQ(f().bnRegistry.Left(), 125);
  EXPECT_EQ(f().bnOVrule.Left(), 185);
  // the orderer and contractor rows step by W div 4 = 75
  EXPECT_EQ(f().bnManWanted.Left(), 5);
  EXPECT_EQ(f().bnEditManWanted.Left(), 80);
  EXPECT_EQ(f().bnConfirmMsg.Left(), 155);
  EXPECT_EQ(f().bnCkeckORMem.Left(), 230);
  EXPECT_EQ(f().bnCheckOGMem.Left(), 230);
  // ComboBox1 three pixels inside
  EXPECT_EQ(f().ComboBox1.Left(), 3);
  EXPECT_EQ(f().ComboBox1.Width(), 294);
  EXPECT_EQ(f().Width(), 310);
  // the notice page lies on the site the settings name
  EXPECT_EQ(f().wbOrvexMsg.Address(), Site("OVEd2Mb.htm"));
}

TEST_F(SiteCheckWindow, TheRulesPageOpensInTheDesktopsBrowserOnlyOnTheButton) {
  ChooseRegion(0);
  driver.Click(f().bnOVrule);
  EXPECT_EQ(f().WebBrowser2.Address(), Site("ov-kiyaku.htm"));
  EXPECT_EQ(MemoLines(), (std::vector<std::string>{"★　Orvexの会員規約は右のようになっております。", "",
                                                    "★　ご確認下さい。", ""}));
  EXPECT_TRUE(opened.empty());
  driver.CheckLayout(f());
  driver.Click(f().WebBrowser2.bnOpen);
  EXPECT_EQ(opened, (std::vector<std::string>{Site("ov-kiyaku.htm")}));
}

TEST_F(SiteCheckWindow, WithoutABrowserThePageViewSaysSoAndSelectsTheAddress) {
  ChooseRegion(0);
  driver.Click(f().bnOVrule);
  browserAvailable = false;
  driver.Answer(ui::mrOk, "ブラウザを開けませんでした。");
  driver.Click(f().WebBrowser2.bnOpen);
  EXPECT_EQ(opened, (std::vector<std::string>{Site("ov-kiyaku.htm")}));
  ASSERT_EQ(driver.Boxes().size(), 1u);
  EXPECT_EQ(driver.Boxes()[0].Text, exchange::kNoBrowserMessage);
  EXPECT_EQ(f().ActiveControl(), &f().WebBrowser2.edAddress);
  EXPECT_EQ(f().WebBrowser2.edAddress.SelText(), Site("ov-kiyaku.htm"));
  // with a browser, no box
  browserAvailable = true;
  driver.Click(f().WebBrowser2.bnOpen);
  EXPECT_EQ(driver.Boxes().size(), 1u);
  EXPECT_EQ(opened.size(), 2u);
}

TEST_F(SiteCheckWindow, TheProxyPanelOpensFromTheRegionListsMenu) {
  EXPECT_EQ(f().pnCircum.Height(), 0);
  driver.ClickMenu(f().mnCircum);
  EXPECT_GT(f().pnCircum.Height(), 0);
  driver.Type(f().edPxyIp, "127.0.0.1");
  driver.Type(f().edPxyPt, "8o80");
  driver.CheckLayout(f());
  // a port that is no whole number: the conversion message, nothing sent
  ChooseRegion(0);
  driver.Click(f().bnRegistry);
  for (auto* edit : {&f().edZip, &f().edCity, &f().edNum, &f().edName, &f().edAbri, &f().edTel,
                     &f().edPassWord}) {
    driver.Type(*edit, "1");
  }
  driver.ChooseItem(f().cbPref, 0);
  driver.Click(f().bnMsgSend);
  EXPECT_TRUE(MemoHas("'8o80' は有効な整数ではありません。"));
  EXPECT_EQ(server.RequestCount(), 0);
}


// A user without the site's settings learns, as soon as the window opens and
// again with a region, which two settings to write and where.
TEST_F(SiteCheckWindow, WithoutASiteTheWindowNamesTheSettingsAndTheirFile) {
  const std::string file = std::string(std::getenv("VORN_HOME")) + "/registry.ini";
  const std::string where = "設定ファイル " + file + " の [\\VornMenu\\Exchange] の項に、次の行を書いてください。";
  struct Case {
    const char* why;
    exchange::SiteSettings settings;
    std::string first;
  } cases[] = {
      {"nothing set", {"", ""}, "★　交流サイトのアドレスが設定されていません。"},
      {"no site address", {"orvex/x", ""}, "★　設定のサイトのアドレス「orvex/x」は使えません。"},
      {"missing CA file", {"127.0.0.1:443", "/nonexistent/ca.pem"},
       "★　設定の証明書ファイル「/nonexistent/ca.pem」が見つかりません。"},
  };
  for (const Case& c : cases) {
    static_cast<ui::TForm&>(f()).Hide();
    exchange::WriteSiteSettings(c.settings);
    f().Show();
    driver.ProcessEvents();
    const std::vector<std::string> lines = MemoLines();
    ASSERT_GE(lines.size(), 6u) << c.why;
    EXPECT_EQ(lines[0], c.first) << c.why;
    EXPECT_EQ(lines[2], where) << c.why;
    EXPECT_EQ(lines[3].rfind("SiteHost=", 0), 0u) << c.why;
    EXPECT_EQ(lines[5].rfind("CaFile=", 0), 0u) << c.why;
    ChooseRegion(0);
    EXPECT_TRUE(MemoHas(c.first)) << c.why;
    EXPECT_TRUE(MemoHas(where)) << c.why;
    EXPECT_TRUE(MemoHas("★　Orvexへようこそ　★")) << c.why;
    driver.CheckLayout(f());
  }
  Screenshot("no_site");
  EXPECT_EQ(server.RequestCount(), 0);
  // written as told, the site answers
  exchange::WriteSiteSettings({"127.0.0.1:" + std::to_string(server.port()), Certs().caFile});
  ChooseRegion(0);
  EXPECT_FALSE(MemoHas(where));
  EXPECT_EQ(MemoLines()[0], "★　Orvexへようこそ　★");
}

}  // namespace
}  // namespace vorn::test
