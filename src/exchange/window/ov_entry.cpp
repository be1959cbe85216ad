// Site entry: the sign-in with the saved login, the profile, the saved
// password, the role buttons and the message summary.
#include "exchange/reply_reading.h"
#include "exchange/saved_login.h"
#include "exchange/window/ov_window.h"
#include "platform/text/cp932.h"

namespace vorn::exchange {

namespace ui = platform::ui;

namespace {

constexpr const char* kContactLine = "お問い合わせ：Orvexサイト管理者　TEL 092-000-0000";

}  // namespace

void TOV::ShowEntryRefusal(bool waiting) {
  if (waiting) {
    Memo2.SetFontColor(platform::gfx::clGreen);
    MemoLines({"", "現在、貴方様の正式会員への準備中です。", "", "入会許可の認定まで現在約3日必要です。", "",
               "後日アクセスしてください。", "", kContactLine});
  } else {
    Memo2.SetFontColor(platform::gfx::clRed);
    MemoLines({" ＜警告＞", "",
               "あなたは当サイトに登録されていません。誰かによってあなたの利用しているパソコンが操作された可能性もあります。",
               "不信な点がありましたら管理者にご相談下さい。", "", kContactLine});
  }
}

void TOV::bnEntryClick(ui::TObject*) {
  std::string password = edpassword1.Text();
  if (!password.empty() && password[0] == '*') password = Site.MemberPass;
  const std::string newPassword = edpassword2.Text();
  if (!Request("freeme", {Site.MemberNo, Site.MemberNo, password, newPassword})) return;
  if (Site.ReplyText.compare(0, 2, "OK") != 0) {
    ShowEntryRefusal(Site.ReplyText == "wait");
    return;
  }
  pnEntry.SetHeight(0);
  Profile = ReadProfile(Site.ReplyText);
  if (ExchangeState > 1) FillInResumme();
  const std::size_t underscore = platform::text::FindChar(Profile.RegCode, '_');
  if (underscore != std::string::npos) Profile.RegCode.resize(underscore + 1);
  lbMemName.SetEnabled(true);
  lbMemName.SetCaption("会員名称：" + Profile.RegName);
  lbMemCode.SetEnabled(true);
  lbMemCode.SetCaption("会員番号：" + Profile.RegCode);

  // The password of this entry is the one later requests send; it is kept
  // only when the member asks for it, and only in the secret store.
  Site.MemberPass = newPassword.empty() ? password : newPassword;
  platform::secrets::SecretStore& store = platform::secrets::ProgramSecretStore();
  if (CheckBox1.Checked()) {
    if (!WriteLoginValue(Site.BlockCode, "_02", "chkyes:" + Site.MemberPass, store)) ShowSaveRefusalOnce();
  } else {
    WriteLoginValue(Site.BlockCode, "_02", "", store);
  }
  edpassword1.SetText(std::string(Site.MemberPass.size(), '*'));
  edpassword2.Clear();

  if (ExchangeState == 1 || ExchangeState == 2) {
    ShowSideButtons(MemberSide);
    MessageIntake();
  }
}

void TOV::MessageIntake() {
  Messages = TakeInMessages(Site.ReplyText);
  designations_.assign(kMessagesPerSide, ChosenText());
  designationCount_ = 0;
  MemoLines(MessageSummary(Messages, TodayShortDate(), Profile.RegName, MemberSide));
}

}  // namespace vorn::exchange
