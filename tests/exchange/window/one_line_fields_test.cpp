// Every one-line field of the exchange window against pasted line breaks,
// control bytes, separators, site keys, characters CP932 has no code for
// and texts longer than a field holds: the request is not sent, the memo
// names the field by the label beside it (never by the site's key) and the
// character or text to change, and the text stays in the field. What the
// conversion writes as a CP932 character goes out as that character.
#include <algorithm>
#include <functional>

#include "exchange/field_labels.h"
#include "exchange/request_text.h"
#include "exchange/saved_login.h"
#include "exchange_window_fixture.h"
#include "platform/text/cp932.h"

namespace vorn::test {
namespace {

struct Field {
  ui::TEdit* edit;
  const char* label;  // as the refusal names it: the label beside the field
};

struct Hostile {
  const char* why;
  std::string text;
  std::string refusal;  // with "%s" where the field's name goes
};

std::string Named(const std::string& refusal, const std::string& label) {
  std::string text = refusal;
  text.replace(text.find("%s"), 2, label);
  return text;
}

// The refusal a field gives: a password's quotes no character of it, so
// the character or separator it names is left out there.
std::string Expected(const std::string& refusal, const std::string& label) {
  const std::string text = Named(refusal, label);
  if (!exchange::IsSecretField(label)) return text;
  const std::size_t named = text.find("）。") + std::string("）。").size();
  if (text.find("区切り") != std::string::npos)
    return text.substr(0, named) + "半角の「;」がサイトで区切りと読まれます。全角の「；」に替えてください。";
  if (text.find("項目名") != std::string::npos)
    return text.substr(0, named) + "サイトで項目名と読まれる語があります。半角の「:」を全角の「：」に替えてください。";
  if (text.find("U+") != std::string::npos) return text.substr(0, named);
  return text;
}

std::vector<Hostile> HostileTexts() {
  const std::string breakOrControl = "改行や制御文字は送信できません（%s）。";
  return {{"CR LF", "組織\r\n名", breakOrControl + "U+000D が含まれています。"},
          {"LF", "a\nb", breakOrControl + "U+000A が含まれています。"},
          {"CR", "a\rb", breakOrControl + "U+000D が含まれています。"},
          {"tab", "a\tb", breakOrControl + "U+0009 が含まれています。"},
          {"too long", std::string(256, 'x'), "長すぎるため送信できません（%s）。255 バイト（全角 127 文字）までです。"},
          {"separator", "a\\;b",
           "送信できない文字列が含まれています（%s）。「\\;」はサイトで区切りと読まれます。"
           "半角の「;」を全角の「；」に替えてください。"},
          // a key of every request
          {"site key", "aRegStr:b",
           "送信できない文字列が含まれています（%s）。「RegStr:」はサイトで項目名と読まれます。"
           "半角の「:」を全角の「：」に替えてください。"}};
}

// Characters CP932 has no code for, in UTF-8, each of which would go as '?':
// 𠮷 (U+20BB7) and an emoji (U+1F600) are told as such; NEL (U+0085, C1)
// and the line separator (U+2028) are control characters and told as those.
const struct {
  const char* utf8;
  const char* refusal;
} kUnholdable[] = {
    {"\xF0\xA0\xAE\xB7", "シフトJISにない文字（絵文字や一部の漢字・記号）は送信できません（%s）。U+20BB7 が含まれています。"},
    {"\xF0\x9F\x98\x80", "シフトJISにない文字（絵文字や一部の漢字・記号）は送信できません（%s）。U+1F600 が含まれています。"},
    {"\xC2\x85", "改行や制御文字は送信できません（%s）。U+0085 が含まれています。"},
    {"\xE2\x80\xA8", "改行や制御文字は送信できません（%s）。U+2028 が含まれています。"},
};

// Characters the conversion writes as CP932 ones, in UTF-8, and what goes
// out: "1月〜3月" and − ‖ — ¢ £ ¬ as the CP932 characters 81 60, 81 7C,
// 81 61, 81 5C, 81 91, 81 92 and 81 CA (月 is 8C 8E).
const struct {
  const char* utf8;
  const char* cp932;
} kConverted = {"1\xE6\x9C\x88\xE3\x80\x9C" "3\xE6\x9C\x88\xE2\x88\x92\xE2\x80\x96\xE2\x80\x94\xC2\xA2\xC2\xA3\xC2\xAC",
                "1\x8C\x8E\x81\x60" "3\x8C\x8E\x81\x7C\x81\x61\x81\x5C\x81\x91\x81\x92\x81\xCA"};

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
        ASSERT_NE(pasted.find(hostile.text), std::string::npos) << field.label << " " << hostile.why;
        const int sent = server.RequestCount();
        driver.Click(send);
        EXPECT_EQ(server.RequestCount(), sent) << field.label << " " << hostile.why;
        EXPECT_TRUE(MemoHas(Expected(hostile.refusal, field.label))) << field.label << " " << hostile.why;
        EXPECT_EQ(field.edit->Text(), pasted) << field.label << " " << hostile.why;
      }
      for (const auto& unholdable : kUnholdable) {
        field.edit->SetText(valid);
        driver.PasteUtf8(*field.edit, unholdable.utf8);
        ASSERT_FALSE(field.edit->TextFitsCp932()) << field.label;
        const int sent = server.RequestCount();
        driver.Click(send);
        EXPECT_EQ(server.RequestCount(), sent) << field.label << " " << unholdable.utf8;
        EXPECT_TRUE(MemoHas(Expected(unholdable.refusal, field.label))) << field.label << " " << unholdable.utf8;
      }
      // pins: these were refused as not in Shift-JIS, though the
      // conversion writes each as one CP932 character
      field.edit->SetText(valid);
      driver.PasteUtf8(*field.edit, kConverted.utf8);
      ASSERT_TRUE(field.edit->TextFitsCp932()) << field.label;
      const int sent = server.RequestCount();
      server.QueueReply("NG");  // the site refuses: the form stays for the next field
      driver.Click(send);
      EXPECT_EQ(server.RequestCount(), sent + 1) << field.label;
      EXPECT_NE(LastBody().find(kConverted.cp932), std::string::npos) << field.label;
      field.edit->SetText(valid);
    }
  }
  // Each name a refusal gives is the caption of a label of the window, or
  // begins with one ("PJ概要の2行目"), leaving out the mark of a required
  // field and the blanks that space the caption out.
  void ExpectLabelsShown(const std::vector<Field>& fields) {
    std::vector<std::string> captions;
    CollectCaptions(f(), captions);
    for (const Field& field : fields) {
      const std::string name = field.label;
      const bool shown = std::any_of(captions.begin(), captions.end(), [&](const std::string& caption) {
        return !caption.empty() && name.compare(0, caption.size(), caption) == 0 &&
               (name.size() == caption.size() || name.compare(caption.size(), 2, "の") == 0);
      });
      EXPECT_TRUE(shown) << platform::text::ToUtf8(name);
    }
  }
  static void CollectCaptions(ui::TWinControl& parent, std::vector<std::string>& captions) {
    for (ui::TControl* child : parent.Controls()) {
      if (auto* label = dynamic_cast<ui::TLabel*>(child)) {
        std::string caption;
        const std::string raw = label->Caption();
        for (std::size_t i = 0; i < raw.size(); i += platform::text::CharLength(raw, i)) {
          const std::string c = raw.substr(i, platform::text::CharLength(raw, i));
          if (c != "*" && c != " " && c != "　") caption += c;
        }
        captions.push_back(caption);
      }
      if (auto* win = dynamic_cast<ui::TWinControl*>(child)) CollectCaptions(*win, captions);
    }
  }
};

TEST_F(OneLineFields, TheApplicationFormAndTheProxy) {
  ChooseRegion(0);
  driver.Click(f().bnRegistry);
  const std::vector<Field> fields = {
      {&f().edZip, "郵便番号"}, {&f().edCity, "市区町村"},  {&f().edNum, "番地"},           {&f().edBldg, "建物.階"},
      {&f().edOrg, "組織名"},   {&f().edDept, "部課名"},    {&f().edName, "担当者"},        {&f().edTel, "TEL"},
      {&f().edFax, "FAX"},      {&f().edEmail, "E-Mail"},   {&f().edPassWord, "ﾊﾟｽﾜｰﾄﾞ"}, {&f().edAbri, "貴殿略称"}};
  ExpectLabelsShown(fields);
  for (const Field& field : fields) driver.Type(*field.edit, "1");
  driver.ChooseItem(f().cbPref, 39);
  CheckFields(fields, f().bnMsgSend);

  // the proxy's address: a host name or address alone
  driver.ClickMenu(f().mnCircum);
  const std::vector<Field> proxy = {{&f().edPxyIp, "ﾌﾟﾛｷｼ"}, {&f().edPxyPt, "ﾎﾟｰﾄ"}};
  ExpectLabelsShown(proxy);
  driver.Type(f().edPxyPt, "8080");
  const int sent = server.RequestCount();
  for (const Hostile& hostile : HostileTexts()) {
    f().edPxyIp.SetText("proxy");
    driver.Paste(f().edPxyIp, hostile.text);
    driver.Click(f().bnMsgSend);
    EXPECT_EQ(server.RequestCount(), sent) << hostile.why;
    EXPECT_EQ(MemoLines().back().rfind("プロキシのアドレス「", 0), 0u) << hostile.why;
  }
  // pins: the two were named "プロキシ" and "プロキシのポート", which no label says
  for (const Field& field : proxy) {
    for (const auto& unholdable : kUnholdable) {
      f().edPxyIp.SetText("proxy");
      f().edPxyPt.SetText("8080");
      driver.PasteUtf8(*field.edit, unholdable.utf8);
      driver.Click(f().bnMsgSend);
      EXPECT_EQ(MemoLines().back(), Named(unholdable.refusal, field.label)) << field.label << " " << unholdable.utf8;
    }
  }
  EXPECT_EQ(server.RequestCount(), sent);
  // nothing was saved either
  EXPECT_EQ(exchange::ReadLoginValue("B00", "_01", store), "");
}

TEST_F(OneLineFields, TheSignInPasswords) {
  SaveLogin("12345", "");
  ChooseRegion(0);
  ASSERT_TRUE(f().edpassword1.Enabled());
  driver.Type(f().edpassword1, "pw");
  driver.Type(f().edpassword2, "pw2");
  const std::vector<Field> fields = {{&f().edpassword1, "現ﾊﾟｽﾜｰﾄﾞ"}, {&f().edpassword2, "新ﾊﾟｽﾜｰﾄﾞ"}};
  ExpectLabelsShown(fields);
  CheckFields(fields, f().bnEntry);
  EXPECT_FALSE(store.Read("exchange-login/B00_02"));
}

TEST_F(OneLineFields, TheResumeForm) {
  SaveLogin("12345", "chkyes:pw9");
  ChooseRegion(0);
  f().Profile.RegName = "博多太郎";
  driver.Click(f().bnRegistry);
  driver.ChooseItem(f().cbCareer, 7);
  const std::vector<Field> fields = {
      {&f().edestyear, "創業"},         {&f().edcirtification, "資格"},   {&f().edhistory, "職歴"},
      {&f().edachieve1, "実績の1行目"}, {&f().edachieve2, "実績の2行目"}, {&f().edachieve3, "実績の3行目"},
      {&f().edAppeal1, "ｱﾋﾟｰﾙの1行目"}, {&f().edappeal2, "ｱﾋﾟｰﾙの2行目"}, {&f().edappeal3, "ｱﾋﾟｰﾙの3行目"},
      {&f().edappeal4, "ｱﾋﾟｰﾙの4行目"}, {&f().edappeal5, "ｱﾋﾟｰﾙの5行目"}, {&f().edsoftware, "ｿﾌﾄ"}};
  ExpectLabelsShown(fields);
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
      {&f().edPJTYpe, "募集分野の記入欄"},    {&f().edPJArea, "募集地域の記入欄"},
      {&f().edPJTerm, "参加期間の記入欄"},    {&f().edPJSubmit, "納品形態の記入欄"},
      {&f().edPJPay, "支払条件の記入欄"},     {&f().edPJName, "PJ名称"},
      {&f().edPJGeneral1, "PJ概要の1行目"},   {&f().edPJGeneral2, "PJ概要の2行目"},
      {&f().edPJContent1, "依頼内容の1行目"}, {&f().edPJContent2, "依頼内容の2行目"},
      {&f().edPJContent3, "依頼内容の3行目"}, {&f().edPJCost, "PJ料金の記入欄"},
      {&f().edPJManType, "会員希望"},         {&f().edPJComment, "コメント"}};
  ExpectLabelsShown(fields);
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
