// Every one-line field of the exchange window against pasted line breaks,
// control bytes and texts longer than a field holds: the request is not
// sent, the memo names the field, and the text stays in the field.
#include <functional>

#include "exchange/request_text.h"
#include "exchange/saved_login.h"
#include "exchange_window_fixture.h"

namespace vorn::test {
namespace {

struct Field {
  ui::TEdit* edit;
  const char* key;  // as the refusal names it
};

struct Hostile {
  const char* why;
  std::string text;
  bool tooLong;
};

std::vector<Hostile> HostileTexts() {
  return {{"CR LF", "組織\r\n名", false},
          {"LF", "a\nb", false},
          {"CR", "a\rb", false},
          {"tab", "a\tb", false},
          {"too long", std::string(256, 'x'), true}};
}

// Characters CP932 has no code for, in UTF-8: 𠮷 (U+20BB7), an emoji
// (U+1F600) and NEL (U+0085); each would go as '?'.
const char* const kUnholdable[] = {"\xF0\xA0\xAE\xB7", "\xF0\x9F\x98\x80", "\xC2\x85"};

std::string Refusal(const Field& field, const Hostile& hostile) {
  return hostile.tooLong ? "長すぎるため送信できません（" + std::string(field.key) +
                               "）。255 バイト（全角 127 文字）までです。"
                         : "改行や制御文字は送信できません（" + std::string(field.key) + "）。";
}

class OneLineFields : public ExchangeWindowTest {
 protected:
  // Pastes each hostile text into each field in turn (the others valid),
  // presses `send` and checks that nothing went out.
  void CheckFields(const std::vector<Field>& fields, ui::TButton& send) {
    for (const Field& field : fields) {
      const std::string valid = field.edit->Text();
      for (const Hostile& hostile : HostileTexts()) {
        field.edit->SetText(valid);
        driver.Paste(*field.edit, hostile.text);
        const std::string pasted = field.edit->Text();
        ASSERT_NE(pasted.find(hostile.text), std::string::npos) << field.key << " " << hostile.why;
        const int sent = server.RequestCount();
        driver.Click(send);
        EXPECT_EQ(server.RequestCount(), sent) << field.key << " " << hostile.why;
        EXPECT_TRUE(MemoHas(Refusal(field, hostile))) << field.key << " " << hostile.why;
        EXPECT_EQ(field.edit->Text(), pasted) << field.key << " " << hostile.why;
      }
      for (const char* utf8 : kUnholdable) {
        field.edit->SetText(valid);
        driver.PasteUtf8(*field.edit, utf8);
        ASSERT_FALSE(field.edit->TextFitsCp932()) << field.key;
        const int sent = server.RequestCount();
        driver.Click(send);
        EXPECT_EQ(server.RequestCount(), sent) << field.key << " " << utf8;
        EXPECT_TRUE(MemoHas(exchange::UnholdableMessage(field.key))) << field.key << " " << utf8;
      }
      field.edit->SetText(valid);
    }
  }
};

TEST_F(OneLineFields, TheApplicationFormAndTheProxy) {
  ChooseRegion(0);
  driver.Click(f().bnRegistry);
  const std::vector<Field> fields = {
      {&f().edZip, "Zip"},   {&f().edCity, "City"},   {&f().edNum, "Num"},       {&f().edBldg, "Bldg"},
      {&f().edOrg, "Org"},   {&f().edDept, "Dept"},   {&f().edName, "Name"},     {&f().edTel, "Tel"},
      {&f().edFax, "Fax"},   {&f().edEmail, "EMail"}, {&f().edPassWord, "PassWord"}, {&f().edAbri, "Abri"}};
  for (const Field& field : fields) driver.Type(*field.edit, "1");
  driver.ChooseItem(f().cbPref, 39);
  CheckFields(fields, f().bnMsgSend);

  // the proxy's address: a host name or address alone
  driver.ClickMenu(f().mnCircum);
  driver.Type(f().edPxyPt, "8080");
  for (const Hostile& hostile : HostileTexts()) {
    f().edPxyIp.SetText("proxy");
    driver.Paste(f().edPxyIp, hostile.text);
    driver.Click(f().bnMsgSend);
    EXPECT_EQ(server.RequestCount(), 0) << hostile.why;
    EXPECT_EQ(MemoLines().back().rfind("プロキシのアドレス「", 0), 0u) << hostile.why;
  }
  for (const char* utf8 : kUnholdable) {
    f().edPxyIp.SetText("proxy");
    driver.PasteUtf8(f().edPxyIp, utf8);
    driver.Click(f().bnMsgSend);
    EXPECT_EQ(MemoLines().back(), exchange::UnholdableMessage("プロキシ")) << utf8;
  }
  EXPECT_EQ(server.RequestCount(), 0);
  // nothing was saved either
  EXPECT_EQ(exchange::ReadLoginValue("B00", "_01", store), "");
}

TEST_F(OneLineFields, TheSignInPasswords) {
  SaveLogin("12345", "");
  ChooseRegion(0);
  ASSERT_TRUE(f().edpassword1.Enabled());
  driver.Type(f().edpassword1, "pw");
  driver.Type(f().edpassword2, "pw2");
  CheckFields({{&f().edpassword1, "RegPassWord"}, {&f().edpassword2, "NewPassWord"}}, f().bnEntry);
  EXPECT_FALSE(store.Read("exchange-login/B00_02"));
}

TEST_F(OneLineFields, TheResumeForm) {
  SaveLogin("12345", "chkyes:pw9");
  ChooseRegion(0);
  f().Profile.RegName = "博多太郎";
  driver.Click(f().bnRegistry);
  driver.ChooseItem(f().cbCareer, 7);
  const std::vector<Field> fields = {
      {&f().edestyear, "Establised"}, {&f().edcirtification, "Cirtification"}, {&f().edhistory, "History"},
      {&f().edachieve1, "Achieve1"},  {&f().edachieve2, "Achieve2"},           {&f().edachieve3, "Achieve3"},
      {&f().edAppeal1, "Appeal1"},    {&f().edappeal2, "Appeal2"},             {&f().edappeal3, "Appeal3"},
      {&f().edappeal4, "Appeal4"},    {&f().edappeal5, "Appeal5"},             {&f().edsoftware, "Software"}};
  for (const Field& field : fields) driver.Type(*field.edit, "1");
  CheckFields(fields, f().bnMsgSend);
}

TEST_F(OneLineFields, TheProjectForm) {
  SaveLogin("12345_2024/01/01", "chkyes:pw9");
  ChooseRegion(0);
  f().bnInfPut.SetEnabled(true);
  driver.Click(f().bnInfPut);
  driver.Click(f().bnManWanted);
  driver.ChooseItem(f().cbPJType, 7);
  const std::vector<Field> fields = {
      {&f().edPJTYpe, "PJTypeCom"},     {&f().edPJArea, "PJAreaCom"},     {&f().edPJTerm, "PJTermCom"},
      {&f().edPJSubmit, "PJSubmitCom"}, {&f().edPJPay, "PJPayCom"},       {&f().edPJName, "PJName"},
      {&f().edPJGeneral1, "PJGeneral1"}, {&f().edPJGeneral2, "PJGeneral2"}, {&f().edPJContent1, "PJContent1"},
      {&f().edPJContent2, "PJContent2"}, {&f().edPJContent3, "PJContent3"}, {&f().edPJCost, "PJCostCom"},
      {&f().edPJManType, "PJManTYpe"},  {&f().edPJComment, "PJComment"}};
  for (const Field& field : fields) driver.Type(*field.edit, "1");
  CheckFields(fields, f().bnCheck);

  // the longest value a field holds goes out whole: 255 bytes, one below
  // the refused 256 above
  const std::string longest(255, 'x');
  f().edPJName.Clear();
  driver.Paste(f().edPJName, longest);
  const int sent = server.RequestCount();
  driver.Click(f().bnCheck);
  EXPECT_EQ(server.RequestCount(), sent + 1);
  EXPECT_NE(LastBody().find("PJName:" + longest + "\\;"), std::string::npos);
}

}  // namespace
}  // namespace vorn::test
