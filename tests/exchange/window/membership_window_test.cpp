// Membership through the window: the application form and its request, the
// résumé form with registration, update, preview, abort and sample.
#include "exchange/reply_reading.h"
#include "exchange/saved_login.h"
#include "exchange_window_fixture.h"

namespace vorn::test {
namespace {

// Starts with no saved login, so the button opens the application form and not the résumé editor.
class ApplicationWindow : public ExchangeWindowTest {
 protected:
  void SetUp() override {
    ExchangeWindowTest::SetUp();
    ChooseRegion(0);
    driver.Click(f().bnRegistry);
  }
  // The required rows, each with a value of its own.
  void FillRequired(const std::string& skip = std::string()) {
    const std::pair<ui::TEdit*, const char*> rows[] = {
        {&f().edZip, "812-0011"}, {&f().edCity, "福岡市"},  {&f().edNum, "博多駅前1"},
        {&f().edName, "博多太郎"}, {&f().edTel, "092-111"}, {&f().edPassWord, "pw1234"},
        {&f().edAbri, "博多建設"}};
    for (const auto& [edit, text] : rows) {
      if (edit->Name != skip) driver.Type(*edit, text);
    }
    if (skip != "cbPref") driver.ChooseItem(f().cbPref, 39);  // 福岡県
  }
};

TEST_F(ApplicationWindow, TheFormOpensMaximisedWithItsRows) {
  EXPECT_EQ(f().WindowState(), ui::wsMaximized);
  EXPECT_GT(f().pnRegEntry.Width(), 0);
  EXPECT_EQ(f().lbtitle.Caption(), "入会申し込み登録フォーム");
  EXPECT_EQ(f().WebBrowser2.Address(), Site("RegRemainder.htm"));
  EXPECT_FALSE(f().bnDelete.Enabled());
  EXPECT_FALSE(f().bnRefToSample.Enabled());
  EXPECT_TRUE(f().edZip.Focused());
  // input modes: direct for numbers and the password, Japanese for names
  EXPECT_FALSE(f().edZip.ImeMode());
  EXPECT_TRUE(f().edCity.ImeMode());
  EXPECT_FALSE(f().edPassWord.ImeMode());
  EXPECT_TRUE(f().edAbri.ImeMode());
  EXPECT_EQ(f().cbPref.Items.Count(), 47);
  driver.CheckLayout(f());
  Screenshot("application");
}

// Esc in a field of the site's form, which 送信 reads as it shows, did
// nothing, though Esc gives up what was typed in every other window. It puts
// back what the field held when the cursor came into it, selected.
TEST_F(ApplicationWindow, EscPutsBackWhatAFieldHeldWhenTheCursorCameIn) {
  driver.Type(f().edCity, "福岡市");
  // The cursor came into an empty field, so Esc goes back to empty, not to the text just typed.
  driver.PressKey(f().edCity, ui::VK_ESCAPE);
  EXPECT_EQ(f().edCity.Text(), "");
  driver.Type(f().edCity, "福岡市");
  // Leaving the field and coming back makes 福岡市 the text to return to. Ctrl+A then selects it so
  // that 博多区 replaces it, and Esc must bring 福岡市 back.
  driver.Click(f().edNum);
  driver.Click(f().edCity);
  driver.PressKey(f().edCity, 'A', ui::ssCtrl);
  driver.Type(f().edCity, "博多区");
  driver.PressKey(f().edCity, ui::VK_ESCAPE);
  EXPECT_EQ(f().edCity.Text(), "福岡市");
  EXPECT_EQ(f().edCity.SelText(), "福岡市");
  EXPECT_TRUE(f().edCity.Focused());
  EXPECT_TRUE(driver.Boxes().empty());
}

TEST_F(ApplicationWindow, EveryRequiredRowMustBeFilled) {
  for (const char* skip : {"edZip", "cbPref", "edCity", "edNum", "edName", "edAbri", "edTel", "edPassWord"}) {
    SCOPED_TRACE(skip);
    // The round before left its values in the form, so everything is emptied first; otherwise the
    // skipped row would still hold text and the refusal would not come.
    for (auto* edit : {&f().edZip, &f().edCity, &f().edNum, &f().edName, &f().edTel, &f().edPassWord,
                       &f().edAbri}) {
      edit->Clear();
    }
    f().cbPref.SetItemIndex(-1);
    FillRequired(skip);
    // The answer is given before the click, since the box comes up while the click is being
    // handled.
    driver.Answer(ui::mrOk, "必要事項が記入されていません。＊印の項目は必ず入力してください！");
    driver.Click(f().bnMsgSend);
    EXPECT_EQ(f().WebBrowser2.Address(), Site("orvexcopy.htm"));
  }
  // The count covers all eight rounds and the region choice in SetUp, so neither the refused forms
  // nor the page addresses set in WebBrowser2 reached the server.
  EXPECT_EQ(server.RequestCount(), 0);
}

TEST_F(ApplicationWindow, OptionalRowsGoEmptyInTheSitesOrderAndARefusalIsAdded) {
  FillRequired();
  server.QueueReply("NG");
  driver.Click(f().bnMsgSend);
  // The whole body is compared, so a changed order, a missing empty row or a renamed key fails
  // here. Rows left blank still send their key, as in "Bldg:\;". Abri follows Name here, though
  // FillRequired types it last.
  EXPECT_EQ(LastBody(),
            "iwanna:uniqueid\\;Zip:812-0011\\;Pref:福岡県\\;City:福岡市\\;Num:博多駅前1\\;Bldg:\\;Org:\\;"
            "Dept:\\;Name:博多太郎\\;Abri:博多建設\\;Tel:092-111\\;Fax:\\;EMail:\\;PassWord:pw1234\\;"
            "RegStr:B00\\;");
  ASSERT_FALSE(MemoLines().empty());
  EXPECT_EQ(MemoLines().back(), "NG");
  EXPECT_EQ(f().WebBrowser2.Address(), Site("orvexcopy.htm"));
  EXPECT_EQ(exchange::ReadLoginValue("B00", "_01", store), "");

  // A reply can begin with OK and still be a refusal. No member number follows, so the memo shows
  // the text without the OK and the caption stays without a number.
  server.QueueReply("OK指定の略称名はすでに使用されています。別の略称名でご登録下さい。");
  driver.Click(f().bnMsgSend);
  EXPECT_EQ(MemoLines().back(), "指定の略称名はすでに使用されています。別の略称名でご登録下さい。");
  EXPECT_EQ(f().lbMemCode.Caption(), "会員番号");
}

// Pins: the application's password was checked against the keys of the
// application alone, though every later request sends it.
TEST_F(ApplicationWindow, APasswordHoldingAKeyOfALaterRequestIsRefusedUnsent) {
  FillRequired("edPassWord");
  // The first password holds "PJcode:" in its middle, the second starts with "Project:". Neither
  // key is in the application's own body, so a check against that body alone would let both pass.
  for (const std::string password : {"pwPJcode:", "Project:1"}) {
    f().edPassWord.Clear();
    driver.Type(f().edPassWord, password);
    driver.Click(f().bnMsgSend);
    EXPECT_EQ(server.RequestCount(), 0) << password;
    EXPECT_EQ(MemoLines().back(),
              "送信できない文字列が含まれています（ﾊﾟｽﾜｰﾄﾞ）。"
              "サイトで項目名と読まれる語があります。半角の「:」を全角の「：」に替えてください。")
        << password;
    EXPECT_EQ(exchange::ReadLoginValue("B00", "_01", store), "");
    // The refusal names the field but must not quote what was typed in it.
    ExpectPasswordNowhere(password);
  }
}

TEST_F(ApplicationWindow, AnAcceptedApplicationSavesTheLoginSafely) {
  FillRequired();
  // The member number is what stands between OK and "_", here 12345.
  server.QueueReply("OK12345_x");
  driver.Click(f().bnMsgSend);
  EXPECT_EQ(f().Site.MemberNo, "12345");
  EXPECT_EQ(f().lbMemCode.Caption(), "会員番号：12345");
  EXPECT_EQ(f().lbMemName.Caption(), "会員名称：博多太郎");
  EXPECT_EQ(MemoLines()[0], "博多太郎様へ入会申込み受け付けました");
  // The memo tells the applicant to keep the password but shows only asterisks, which the search
  // at the end of this test relies on.
  EXPECT_EQ(MemoLines()[2],
            "上記のOrvex会員番号が発行されました。登録されたパスワード ( ****** ) は控えをとっておいてください。"
            "これでOrvexの次の段階へ進めます。");
  EXPECT_EQ(MemoLines()[MemoLines().size() - 3], "緊急な正式許可は下記へ連絡を！");
  EXPECT_EQ(f().edpassword1.Text(), "******");
  EXPECT_TRUE(f().CheckBox1.Checked());
  EXPECT_FALSE(f().bnRegistry.Enabled());
  // Being accepted does not move the state by itself. It becomes 1 when the region is chosen again
  // and the saved login is read.
  EXPECT_EQ(f().ExchangeState, 0);
  EXPECT_EQ(exchange::ReadLoginValue("B00", "_01", store), "12345");
  // The password is kept in the secret store with the "chkyes:" mark before it. That store is in
  // memory here, so the search of the files below must not find it.
  EXPECT_EQ(store.Read("exchange-login/B00_02").value_or(""), "chkyes:pw1234");
  EXPECT_EQ(f().WebBrowser2.Address(), Site("orvexcopy.htm"));
  ExpectPasswordNowhere("pw1234");
  // the next site check finds the applicant
  ChooseRegion(0);
  EXPECT_EQ(f().ExchangeState, 1);
  EXPECT_EQ(f().edpassword1.Text(), "******");
}

// The number becomes part of page addresses, as in pubdir/B00/12345real.htm. With "12/45" the
// slash would split the name into a folder and a page, so the reply is shown whole and neither
// login value is written.
TEST_F(ApplicationWindow, AMemberNumberThatCouldNotNameAPageIsNotSaved) {
  FillRequired();
  server.QueueReply("OK12/45_x");
  driver.Click(f().bnMsgSend);
  EXPECT_EQ(MemoLines().back(), "OK12/45_x");
  EXPECT_EQ(exchange::ReadLoginValue("B00", "_01", store), "");
  EXPECT_FALSE(store.Read("exchange-login/B00_02"));
}

TEST_F(ApplicationWindow, AFailedTransportShowsWhyAndSavesNothing) {
  FillRequired();
  // The open window keeps its own copy of the setting, so changing it here affects the next
  // request. The server's certificate does not come from this CA, and the connection fails before
  // any reply.
  f().Site.CaFile = Certs().otherCaFile;
  driver.Click(f().bnMsgSend);
  EXPECT_TRUE(MemoHas("サイトと通信できませんでした。"));
  EXPECT_EQ(exchange::ReadLoginValue("B00", "_01", store), "");
  EXPECT_EQ(f().WebBrowser2.Address(), Site("orvexcopy.htm"));
}

// A member with a saved login and the profile an entry gave.
class ResumeWindow : public ExchangeWindowTest {
 protected:
  void SetUp() override {
    ExchangeWindowTest::SetUp();
    // Saved before the region is chosen, because the site check reads it. A number without a date
    // puts the window in state 1: accepted, but no résumé registered yet.
    SaveLogin("12345", "chkyes:pw9");
    ChooseRegion(0);
    // The form builds its title and captions from the profile when it opens, so these are set
    // before the click.
    f().Profile.RegName = "博多太郎";
    f().Profile.RegDate = "20240102";
    f().Profile.RegCode = "FO12";
    f().Profile.RegZip = "812";
    f().Profile.RegAddress1 = "福岡市";
    f().Profile.RegAddress2 = "1-2";
    f().Profile.RegCompany = "博多建設";
    f().Profile.RegTel = "092";
    f().Profile.RegFax = "093";
    f().Profile.RegEMail = "t@x.jp";
    f().Profile.RegAbri = "博多";
    driver.Click(f().bnRegistry);
  }
  // Leaves Achieve2 and Appeal2 to Appeal4 blank, so the expected body shows that skipped rows
  // keep their place and their key. The chosen indexes go out as values: 2 becomes PosInYX:2 and 0
  // becomes State:0.
  void FillResume() {
    driver.ClickItem(f().rgmemstatus, 2);
    driver.ClickItem(f().rgState, 0);
    driver.Type(f().edestyear, "1990");
    driver.ChooseItem(f().cbCareer, 7);
    driver.Type(f().edcirtification, "一級建築士");
    driver.Type(f().edhistory, "積算20年");
    driver.Type(f().edachieve1, "A1");
    driver.Type(f().edachieve3, "A3");
    driver.Type(f().edAppeal1, "P1");
    driver.Type(f().edappeal5, "P5");
    driver.Type(f().edsoftware, "VORN");
    driver.ClickItem(f().rgOpenCondition, 1);
  }
};

TEST_F(ResumeWindow, TheFormShowsTheProfileAndTheFields) {
  EXPECT_EQ(f().ExchangeState, 1);
  EXPECT_EQ(f().LoadedState, 1);
  EXPECT_EQ(f().lbtitle.Caption(), "博多太郎様の履歴書登録フォーム");
  // The eight digits are cut into year, month and day: 20240102 is shown as 2024/01/02. The two
  // address parts are joined with nothing between them.
  EXPECT_EQ(f().lbRegDate.Caption(), "登録日付  2024/01/02");
  EXPECT_EQ(f().lbRegAddress.Caption(), "会員住所  〒812  福岡市1-2");
  EXPECT_EQ(f().bnCheck.Caption(), "実名Check");
  EXPECT_TRUE(f().rgmemstatus.Enabled());
  EXPECT_EQ(f().cbCareer.Items[7], "07: 積算");
  EXPECT_EQ(f().WebBrowser2.Address(), Site("ResummeRemainder.htm"));
  EXPECT_EQ(MemoLines(), (std::vector<std::string>{"博多太郎様へ", "", "★　現在使用している履歴書の内容を編集します。"}));
  driver.CheckLayout(f());
  Screenshot("resume");
}

TEST_F(ResumeWindow, AShortRegistrationDateLeavesItsPartsEmpty) {
  f().Profile.RegDate = "2024";
  driver.Click(f().bnRegistry);
  // Only the year can be cut from four digits. Month and day stay empty while the slashes remain,
  // and the short text must not raise an error.
  EXPECT_EQ(f().lbRegDate.Caption(), "登録日付  2024//");
}

TEST_F(ResumeWindow, TheFirstRegistrationThenAnUpdate) {
  FillResume();
  server.QueueReply("registered");
  driver.Click(f().bnMsgSend);
  // Zip to EMail come from the profile, the rest from the form. The keys are compared letter for
  // letter, and some differ from those in the sample reply further down (OpenConditon here,
  // OpenCondition there), so neither set can be derived from the other.
  EXPECT_EQ(LastBody(),
            "iwanna:checkmyresumme\\;UserID:12345\\;PassWord:pw9\\;Zip:812\\;Add1:福岡市\\;Add2:1-2\\;"
            "Com:博多建設\\;Name:博多太郎\\;Abri:博多\\;Tel:092\\;Fax:093\\;EMail:t@x.jp\\;PosInYX:2\\;"
            "State:0\\;Establised:1990\\;Career:07: 積算\\;Cirtification:一級建築士\\;History:積算20年\\;"
            "Achieve1:A1\\;Achieve2:\\;Achieve3:A3\\;Appeal1:P1\\;Appeal2:\\;Appeal3:\\;Appeal4:\\;"
            "Appeal5:P5\\;Software:VORN\\;OpenConditon:1\\;submitstyle:final\\;RegStr:B00\\;");
  EXPECT_EQ(MemoLines()[0], "博多太郎様へご伝言");
  EXPECT_EQ(MemoLines()[2], "貴殿の履歴書が正常にサーバ登録されました。");
  EXPECT_EQ(f().ExchangeState, 2);
  EXPECT_EQ(f().bnRegistry.Caption(), "履歴編集");
  EXPECT_EQ(f().lbMemStatus.Caption(), "登録形態：受発注サイド");
  // The list item is "07: 積算"; the label drops the code and keeps the name.
  EXPECT_EQ(f().lbMemProTech.Caption(), "登録分野：積算");
  EXPECT_TRUE(f().bnInfPut.Enabled());
  EXPECT_TRUE(f().bnInfGet.Enabled());
  EXPECT_EQ(f().pnExChgBase.Width(), 0);
  // The date is that of the fixture's fixed clock. It is added to the number only once the
  // registration is confirmed, and marks the login as one with a résumé.
  EXPECT_EQ(exchange::ReadLoginValue("B00", "_01", store), "12345_2024/05/06");
  EXPECT_EQ(f().WebBrowser2.Address(), Site("orvexcopy.htm"));

  // the editor again: the registration form is fixed now, the update has its text
  driver.Click(f().bnRegistry);
  EXPECT_EQ(f().LoadedState, 2);
  EXPECT_FALSE(f().rgmemstatus.Enabled());
  server.QueueReply("registered");
  driver.Click(f().bnMsgSend);
  EXPECT_EQ(MemoLines()[2], "貴殿の履歴書は正常に更新されました。");
  EXPECT_EQ(f().ExchangeState, 2);
}

TEST_F(ResumeWindow, ARegistrationNotConfirmedKeepsTheState) {
  // The confirmation must match as a whole: one letter short, one letter too many and another word
  // are all refused.
  for (const char* reply : {"registere", "registeredx", "NG"}) {
    server.QueueReply(reply);
    driver.Click(f().bnMsgSend);
    EXPECT_EQ(MemoLines()[2], "サーバに履歴書が正常に登録れませんでした。") << reply;
    EXPECT_EQ(f().ExchangeState, 1);
    EXPECT_EQ(f().bnRegistry.Caption(), "入会申込");
  }
  // Still without a date, so the next site check would not take the member for a registered one.
  EXPECT_EQ(exchange::ReadLoginValue("B00", "_01", store), "12345");
}

// Four clicks make one cycle: the real-name page, the anonymous page, the outline, then back to
// the form. The button's caption names what the next click will show, so it runs one step ahead of
// the title. The second round shows that the cycle starts over cleanly.
TEST_F(ResumeWindow, ThePreviewCyclesThroughTheThreePagesAndBack) {
  const std::string base = Site("pubdir/B00/12345");
  const char* pages[] = {"real.htm", "handle.htm", "Outline.htm"};
  const char* captions[] = {"匿名Check", "概要Check", "履歴書作成"};
  const char* titles[] = {"博多太郎様の仮実名履歴書", "博多太郎様の仮匿名履歴書", "博多太郎様の仮概要履歴書"};
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 3; ++i) {
      driver.Click(f().bnCheck);
      EXPECT_EQ(f().WebBrowser1.Address(), base + pages[i]);
      EXPECT_EQ(f().bnCheck.Caption(), captions[i]);
      EXPECT_EQ(f().lbtitle.Caption(), titles[i]);
      // The form is hidden by giving its panel no width, and a width above 0 means it is back.
      EXPECT_EQ(f().pnresumme.Width(), 0);
    }
    driver.Click(f().WebBrowser1.bnOpen);
    driver.Click(f().bnCheck);
    EXPECT_GT(f().pnresumme.Width(), 0);
    EXPECT_EQ(f().bnCheck.Caption(), "実名Check");
  }
  // one temporary résumé per cycle
  const auto bodies = Bodies();
  // Eight clicks on the button send only two requests: the temporary résumé goes out when a cycle
  // begins, and the other pages are shown from it.
  ASSERT_EQ(bodies.size(), 2u);
  EXPECT_NE(bodies[0].find("submitstyle:temp\\;"), std::string::npos);
  EXPECT_EQ(opened, (std::vector<std::string>{base + "Outline.htm", base + "Outline.htm"}));
}

TEST_F(ResumeWindow, AbortingSendsCancelAndSaysSoOnlyWhenItWasSent) {
  driver.Click(f().bnDelete);
  EXPECT_NE(LastBody().find("submitstyle:cancel\\;"), std::string::npos);
  EXPECT_EQ(MemoLines()[2], "あなたが作成しようとした情報は正常にサーバから抹消されました。ご安心ください。");
  EXPECT_EQ(f().pnExChgBase.Width(), 0);

  driver.Click(f().bnRegistry);
  // From here on requests fail, so this abort never reaches the site.
  f().Site.CaFile = Certs().otherCaFile;
  driver.Click(f().bnDelete);
  EXPECT_TRUE(MemoHas("サイトと通信できませんでした。"));
  // The whole memo is searched, so this also needs the message of the first abort to be gone by
  // now.
  EXPECT_FALSE(MemoHas("あなたが作成しようとした情報は正常にサーバから抹消されました。ご安心ください。"));
}

TEST_F(ResumeWindow, TheSampleFillsTheFormOnlyFromAWholeReply) {
  // Appeal2 to Appeal4 are absent, and the reply still counts as whole. Career is given as code
  // and name, and the code 12 picks item 12 of the list.
  const std::string sample =
      "PosInYX:1\\;State:2\\;Establised:1985\\;Career:12: 管工事\\;Cirtification:技術士\\;History:H\\;"
      "Achieve1:a\\;Achieve2:b\\;Achieve3:c\\;Appeal1:p\\;Appeal5:q\\;SoftWare:S\\;OpenCondition:2\\;";
  server.QueueReply(sample);
  driver.Click(f().bnRefToSample);
  EXPECT_NE(LastBody().find("IWant:resumme\\;"), std::string::npos);
  EXPECT_EQ(f().rgmemstatus.ItemIndex(), 1);
  EXPECT_EQ(f().MemberSide, 1);
  EXPECT_EQ(f().rgState.ItemIndex(), 2);
  EXPECT_EQ(f().cbCareer.ItemIndex(), 12);
  EXPECT_EQ(f().edestyear.Text(), "1985");
  EXPECT_EQ(f().edachieve2.Text(), "b");
  EXPECT_EQ(f().edappeal5.Text(), "q");
  EXPECT_EQ(f().edsoftware.Text(), "S");
  EXPECT_EQ(f().rgOpenCondition.ItemIndex(), 2);

  // a career that does not read leaves the form as it was, with one message
  std::string bad = sample;
  // Only the two digits are replaced, giving "3X: 管工事"; all other fields stay readable, so filling
  // the form field by field would show up as a half-changed form.
  bad.replace(bad.find("12: 管工事"), 2, "3X");
  server.QueueReply(bad);
  // The bad reply also carries 1985, the value already shown. A different text is put in so that
  // an overwritten field can be told from an untouched one.
  f().edestyear.SetText("kept");
  driver.Click(f().bnRefToSample);
  EXPECT_EQ(f().edestyear.Text(), "kept");
  EXPECT_EQ(f().cbCareer.ItemIndex(), 12);
  EXPECT_EQ(MemoLines().back(), "サイトからの応答が正しくありません。");
}

}  // namespace
}  // namespace vorn::test
