// Membership: the application form and its request, the résumé form with
// its preview, registration, abort and sample.
#include "exchange/code_tables.h"
#include "exchange/reply_reading.h"
#include "exchange/saved_login.h"
#include "exchange/window/ov_window.h"
#include "platform/clock/clock.h"
#include "platform/ui/message_box.h"

namespace vorn::exchange {

namespace ui = platform::ui;

namespace {

// The site administrator's contact (the operator's own wording).
const std::vector<std::string>& AdministratorLines() {
  static const std::vector<std::string> lines = {"Orvexサイト管理者",
                                                 "TEL 092-000-0000（平日 9:00-17:00）"};
  return lines;
}

// Pads the month and day with zeros, so 3 May 2024 becomes "2024/05/03". That is 10 characters
// plus the terminator, and snprintf cuts anything longer to the 16-byte buffer.
std::string ShortDate(const platform::clock::DateTime& d) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d", d.year, d.month, d.day);
  return text;
}

// Gives one asterisk per byte, not per character, so a two-byte character shows as two.
std::string Masked(const std::string& secret) { return std::string(secret.size(), '*'); }

}  // namespace

std::string TodayShortDate() { return ShortDate(platform::clock::Now()); }

// In state 0 there is no membership yet and the application form opens. Otherwise the present
// state is kept in LoadedState and a higher one drops to 1, because the send, check, delete and
// sample buttons treat state 1 as résumé work. Coming from state 2 gives LoadedState 2 and
// ExchangeState 1, and SendResume reads that difference as an update rather than a first
// registration.
void TOV::bnRegistryClick(ui::TObject*) {
  HideListPair();
  if (ExchangeState == 0) {
    SetWindowState(ui::wsMaximized);
    EntryFormMakeUp();
    return;
  }
  LoadedState = ExchangeState;
  if (ExchangeState > 1) ExchangeState = 1;
  MemoLines({Profile.RegName + "様へ", "", "★　現在使用している履歴書の内容を編集します。"});
  ResummeMakeUp();
}

void TOV::EntryFormMakeUp() {
  ExChgBaseShow();
  GuidePage("RegRemainder.htm");
  lbtitle.SetCaption("入会申し込み登録フォーム");
  ShowTop(lbtitle, Panel13.Height() / 2 + 4);
  pnRegEntry.SetColor(platform::gfx::clWindow);
  Fill(pnRegEntry);
  Panel12.SetHeight(kButtonRowHeight);
  bnMsgSend.SetCaption("送付実行");
  bnMsgSend.SetEnabled(true);
  bnDelete.SetCaption("送付中止");
  // Abort and sample stay disabled here, since their handlers have no request to send in state 0.
  bnDelete.SetEnabled(false);
  bnRefToSample.SetEnabled(false);
  edZip.SetFocus();
}

ApplicationForm TOV::ReadApplicationForm() const {
  ApplicationForm f;
  f.Zip = edZip.Text();
  f.Pref = cbPref.Text();
  f.City = edCity.Text();
  f.Num = edNum.Text();
  f.Bldg = edBldg.Text();
  f.Org = edOrg.Text();
  f.Dept = edDept.Text();
  f.Name = edName.Text();
  f.Tel = edTel.Text();
  f.Fax = edFax.Text();
  f.EMail = edEmail.Text();
  f.PassWord = edPassWord.Text();
  f.Abri = edAbri.Text();
  return f;
}

// Checks the form before anything is sent, then reads the member number from the reply. An
// incomplete form, a failed request or a refusal returns before FinishApplication, so neither Site
// nor the stored login changes.
void TOV::SendApplication() {
  const ApplicationForm form = ReadApplicationForm();
  if (!ApplicationComplete(form)) {
    ui::MessageDlg(kApplicationIncomplete, ui::mtWarning, ui::mbOK);
    return;
  }
  if (!Request("uniqueid", ApplicationValues(form))) return;
  const ApplicationReply reply = ReadApplicationReply(Site.ReplyText);
  if (reply.kind != ApplicationReply::Accepted) {
    MemoLines({reply.text}, false);
    return;
  }
  FinishApplication(reply.memberNo, form.PassWord);
}

// Turns an accepted application into a login: the issued number and the typed password go into
// Site for later requests, into the labels, and into the secret store for the next start. The
// password appears in the window only in masked form.
void TOV::FinishApplication(const std::string& memberNo, const std::string& password) {
  SetFuncRows(1);
  Site.MemberNo = memberNo;
  Site.MemberPass = password;
  Label1.SetEnabled(true);
  edpassword1.SetEnabled(false);
  edpassword1.SetText(Masked(password));
  CheckBox1.SetEnabled(true);
  CheckBox1.SetChecked(true);
  bnRegistry.SetEnabled(false);
  Panel12.SetHeight(0);
  pnMemShow.SetHeight(kMemShowHeight);
  lbMemName.SetEnabled(true);
  lbMemName.SetCaption("会員名称：" + edName.Text());
  lbMemCode.SetEnabled(true);
  lbMemCode.SetCaption("会員番号：" + Site.MemberNo);
  std::vector<std::string> lines = {
      edName.Text() + "様へ入会申込み受け付けました",
      "",
      "上記のOrvex会員番号が発行されました。登録されたパスワード ( " + Masked(password) +
          " ) は控えをとっておいてください。これでOrvexの次の段階へ進めます。",
      "",
      "Orvexで各種プロジェクト（ＰＪ）に参加するためには サイト管理者から正式な会員許可を取得しなければなりません。",
      "",
      "Orvexで本日の申込書を参考に審査（電話確認を含め）適切と認められる申込者へは後日このサイトでその旨の個人伝言をお送りします。伝言内容に従って最終処理を行ってください。その後Orvexの正式会員になれます。",
      "",
      "伝言が一週間以内に届かない場合、サイト管理者までご連絡ください。会員番号およびパスワードはあなたの責任においてお取り扱いには細心の注意をお払いください。",
      "",
      "本日はOrvexへ入会申込ありがとうございました。",
      "",
      "本日の作業はここまでです。プログラム（ブラウザ）を終了してください。",
      "緊急な正式許可は下記へ連絡を！"};
  lines.insert(lines.end(), AdministratorLines().begin(), AdministratorLines().end());
  MemoLines(lines);
  platform::secrets::SecretStore& store = platform::secrets::ProgramSecretStore();
  // The number is stored without "_" and a date, which ReadSavedLogin reports as state 1.
  // SendResume adds the date later.
  WriteLoginValue(Site.BlockCode, "_01", Site.MemberNo, store);
  // The "chkyes:" prefix matches the box ticked above and makes ReadSavedLogin set saveTicked.
  // Without it the password would still be read, but as one not marked for saving.
  if (!WriteLoginValue(Site.BlockCode, "_02", "chkyes:" + password, store)) ShowSaveRefusalOnce();
  WriteLoginValue(Site.BlockCode, "_05", edPxyIp.Text(), store);
  WriteLoginValue(Site.BlockCode, "_06", edPxyPt.Text(), store);
  SubFuncState();
}

void TOV::ShowProfileLabels() {
  const MemberProfile& p = Profile;
  lbRegDate.SetCaption(RegDateText(p.RegDate));
  lbRegCode.SetCaption("会員番号  " + p.RegCode);
  lbRegName.SetCaption("会員名称  " + p.RegName);
  lbRegAbri.SetCaption("会員略称  " + p.RegAbri);
  lbRegAddress.SetCaption("会員住所  〒" + p.RegZip + "  " + p.RegAddress1 + p.RegAddress2);
  lbRegCompany.SetCaption("組織名称  " + p.RegCompany);
  lbRegTel.SetCaption("電話番号  " + p.RegTel);
  lbRegFax.SetCaption("FAX番号  " + p.RegFax);
  lbRegEMail.SetCaption("Eメール  " + p.RegEMail);
}

// Rebuilds the form from any résumé view, including the preview pages, so bnCheckClick also uses
// it to come back. It does not touch the typed fields, which keep their text across a preview.
void TOV::ResummeMakeUp() {
  SetFuncRows(1);
  Hide(pnManWanted);
  ShowTop(WebBrowser1, 0);
  ShowTop(WebBrowser3, 0);
  ExChgBaseShow();
  GuidePage("ResummeRemainder.htm");
  Hide(pnRegEntry);
  lbtitle.SetCaption(Profile.RegName + "様の履歴書登録フォーム");
  ShowTop(lbtitle, Panel13.Height() / 2 + 4);
  Panel12.SetHeight(kButtonRowHeight);
  bnMsgSend.SetCaption("送付実行");
  bnMsgSend.SetEnabled(true);
  bnDelete.SetCaption("送付中止");
  bnDelete.SetEnabled(ExchangeState <= 1);
  bnRefToSample.SetCaption("サンプル");
  bnRefToSample.SetEnabled(ExchangeState <= 1);
  bnCheck.SetCaption("実名Check");
  bnCheck.SetEnabled(true);
  // The member's side can be chosen only on a first registration. When an existing résumé is
  // edited, LoadedState is above 1 and the side stays as it was loaded.
  rgmemstatus.SetEnabled(LoadedState <= 1);
  ShowProfileLabels();
  ShowTop(pnRegEntrant, pnExChgBase.Height() / 5);
  Fill(pnresumme);
}

// Collects the controls into a Resume and is the counterpart of ShowResume. A field added to one
// must be added to the other, with the same places in Achieve (0 to 2) and Appeal (0 to 4).
Resume TOV::ReadResumeForm() const {
  Resume r;
  r.PosInYX = rgmemstatus.ItemIndex();
  r.State = rgState.ItemIndex();
  r.Establised = edestyear.Text();
  r.Career = cbCareer.ItemIndex();
  r.Cirtification = edcirtification.Text();
  r.History = edhistory.Text();
  r.Achieve = {edachieve1.Text(), edachieve2.Text(), edachieve3.Text()};
  r.Appeal = {edAppeal1.Text(), edappeal2.Text(), edappeal3.Text(), edappeal4.Text(), edappeal5.Text()};
  r.Software = edsoftware.Text();
  r.OpenCondition = rgOpenCondition.ItemIndex();
  return r;
}

void TOV::ShowResume(const Resume& r) {
  rgmemstatus.SetItemIndex(r.PosInYX);
  rgState.SetItemIndex(r.State);
  edestyear.SetText(r.Establised);
  cbCareer.SetItemIndex(r.Career);
  edcirtification.SetText(r.Cirtification);
  edhistory.SetText(r.History);
  edachieve1.SetText(r.Achieve[0]);
  edachieve2.SetText(r.Achieve[1]);
  edachieve3.SetText(r.Achieve[2]);
  edAppeal1.SetText(r.Appeal[0]);
  edappeal2.SetText(r.Appeal[1]);
  edappeal3.SetText(r.Appeal[2]);
  edappeal4.SetText(r.Appeal[3]);
  edappeal5.SetText(r.Appeal[4]);
  edsoftware.SetText(r.Software);
  rgOpenCondition.SetItemIndex(r.OpenCondition);
  // MemberSide follows the résumé just shown, so the message intake and side buttons that come
  // later in a sign-in work with the side the site sent.
  MemberSide = r.PosInYX;
}

// Sends the form as it stands with a style word: "temp" before a preview, "final" to register,
// "cancel" to withdraw. The whole résumé goes along in each case.
bool TOV::ResummeSend(const std::string& style) {
  return MemberRequest("checkmyresumme", ResumeValues(Profile, ReadResumeForm(), style));
}

// Reads whatever reply Site holds at that moment, so call it right after the request that fetched
// a résumé and before any other. If the reply cannot be read, the form keeps its contents.
bool TOV::FillInResumme() {
  const std::optional<Resume> resume = ReadResume(Site.ReplyText);
  if (!resume) {
    MemoLines({kBadReplyMessage}, false);
    return false;
  }
  ShowResume(*resume);
  return true;
}

// Side 0 enables only bnInfPut, side 1 only bnInfGet, and side 2 both. The career text comes from
// cbCareer, so the résumé has to be in the form before this runs.
void TOV::ShowSideButtons(int side) {
  lbMemStatus.SetCaption(MemberSideText(side));
  const std::string career = cbCareer.Text();
  // Drops the first 4 bytes of the chosen entry. The length test leaves the label without a field
  // when the entry has no more than that.
  lbMemProTech.SetCaption("登録分野：" + (career.size() > 4 ? career.substr(4) : std::string()));
  bnInfPut.SetEnabled(side == 0 || side == 2);
  bnInfGet.SetEnabled(side == 1 || side == 2);
  bnRegistry.SetCaption("履歴編集");
}

// Registers the résumé. Anything but the exact reply "registered" counts as a failure, which
// leaves the form and the states alone so that the member can send again.
void TOV::SendResume() {
  if (!ResummeSend("final")) return;
  const std::string& n = Profile.RegName;
  if (Site.ReplyText != "registered") {
    std::vector<std::string> lines = {n + "様へご伝言", "", "サーバに履歴書が正常に登録れませんでした。",
                                      "Orvexのサーバ管理者様へその旨ご連絡ください。", ""};
    lines.insert(lines.end(), AdministratorLines().begin(), AdministratorLines().end());
    lines.insert(lines.end(), {"", "よろしくお願いいたします。"});
    MemoLines(lines);
    return;
  }
  HideWorkArea();
  // Equal states (1 and 1) mean a first registration, which gets the welcome text. After an edit
  // they differ, for example 1 and 2, and the update text is shown.
  if (ExchangeState == LoadedState) {
    MemoLines({n + "様へご伝言", "", "貴殿の履歴書が正常にサーバ登録されました。", "登録ありがとうございます。", "",
               n + "様は今後サイト内で以下の権限をもっています。", "■伝言を受け取る", "■伝言を送付できる",
               "■各種情報を公開できる", "■各種情報を閲覧できる", "■PJ（ﾌﾟﾛｼﾞｪｸﾄ）に参加要請できる",
               "■PJ（ﾌﾟﾛｼﾞｪｸﾄ）参加希望者を募る",
               n + "様にとってOrvexが有益なものになるよう、どしどしご利用ください。" +
                   "一旦ブラウザを閉じ、再度ご入場ください。",
               "",
               "最後に、皆様のご友人の方にもOrvexをご紹介いただければ感謝いたします。メンバが増え、より充実したサイトにしたいと思います。"});
  } else {
    MemoLines({n + "様へ", "", "貴殿の履歴書は正常に更新されました。", "",
               "今後Orvexサイト内では新しい履歴書内容が使われます。", "",
               "履歴書の内容更新はいつでもできます。再度修正したい場合は同様の手順で行ってください。"});
    ExchangeState = LoadedState;
  }
  pnEntry.SetHeight(0);
  MemberSide = rgmemstatus.ItemIndex();
  ShowSideButtons(MemberSide);
  ExchangeState = 2;
  // The next preview has to start by uploading the form again, so the check button's counter goes
  // back to its first step.
  bnCheck.Tag = 0;
  // The date after "_" is what ReadSavedLogin later reports as state 2. Member 1234 on 3 May 2024
  // is stored as "1234_2024/05/03", while Site.MemberNo itself stays bare.
  WriteLoginValue(Site.BlockCode, "_01", Site.MemberNo + "_" + TodayShortDate(),
                  platform::secrets::ProgramSecretStore());
}

void TOV::bnMsgSendClick(ui::TObject*) {
  // One button serves several views, and ExchangeState alone decides what is sent. A view that
  // reuses the button has to set its state before the user can click.
  switch (ExchangeState) {
    case 0: SendApplication(); break;
    case 1: SendResume(); break;
    case 2: PostProject(); break;
    case 7: AcknowledgeReply(); break;
    default: break;
  }
  // Every send ends on the site's copyright page.
  WebBrowser2.Navigate(SitePage("orvexcopy.htm"));
}

// Shows one page from the member's own directory and puts the name of the following step on the
// button, so the caption tells what the next click will do.
void TOV::PreviewPage(const std::string& title, const std::string& page, const std::string& next) {
  lbtitle.SetCaption(title);
  WebBrowser1.Navigate(PubPage({{PagePart::Name, Site.MemberNo}, {PagePart::Fixed, page}}));
  bnCheck.SetCaption(next);
}

// Each click moves one step, counted in the button's Tag: 0 uploads the form and shows the
// real-name page, 1 the anonymous page, 2 the outline, and 3 returns to the form. Only step 0
// sends the résumé; the next two show other pages of the same upload.
void TOV::bnCheckClick(ui::TObject*) {
  if (ExchangeState == 2) {
    ProjectPreview();
    return;
  }
  if (ExchangeState != 1) return;
  const std::string& n = Profile.RegName;
  switch (bnCheck.Tag) {
    case 0:
      // Returning here leaves Tag at 0, so after a failed upload the next click tries again
      // instead of showing pages that were not renewed.
      if (!ResummeSend("temp")) return;
      Hide(pnRegEntry);
      Hide(pnresumme);
      Hide(pnRegEntrant);
      Fill(WebBrowser1);
      PreviewPage(n + "様の仮実名履歴書", "real.htm", "匿名Check");
      break;
    case 1: PreviewPage(n + "様の仮匿名履歴書", "handle.htm", "概要Check"); break;
    case 2: PreviewPage(n + "様の仮概要履歴書", "Outline.htm", "履歴書作成"); break;
    default:
      ResummeMakeUp();
      bnCheck.Tag = 0;
      // Returns past the increment below; otherwise Tag would become 1 and the next preview would
      // skip the upload.
      return;
  }
  ++bnCheck.Tag;
}

void TOV::ShowWithdrawn() {
  HideListPair();
  MemoLines({Profile.RegName + "様へ", "",
             "あなたが作成しようとした情報は正常にサーバから抹消されました。ご安心ください。", "",
             "今後も、履歴書を除く、各種の作成情報（含む、公開済み情報）を削除したい場合は先ほどのボタンで公開を取り消すことができます。"});
}

void TOV::bnDeleteClick(ui::TObject*) {
  HideWorkArea();
  if (ExchangeState == 1) {
    const bool sent = ResummeSend("cancel");
    bnCheck.Tag = 0;
    // An abandoned edit goes back to the state it came from, 2 in the usual case, whether or not
    // the request succeeded. On a first registration both are 1 and nothing changes.
    if (ExchangeState < LoadedState) ExchangeState = LoadedState;
    if (sent) ShowWithdrawn();
  } else if (ExchangeState == 2) {
    WithdrawProject();
  }
}

void TOV::bnRefToSampleClick(ui::TObject*) {
  // The fill-in reads Site.ReplyText, so it runs only when the sample request has succeeded. It
  // overwrites what the member had typed.
  if (ExchangeState == 1 && MemberRequest("sample", {"resumme"})) FillInResumme();
  if (ExchangeState == 2 && MemberRequest("sample", {"pj"})) FillInPj();
}

}  // namespace vorn::exchange
