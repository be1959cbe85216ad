// The window as a whole: showing it, the region choice and the site check
// with the saved login, the rules page and the two role menus.
#include "exchange/code_tables.h"
#include "exchange/saved_login.h"
#include "exchange/site_address.h"
#include "exchange/site_settings.h"
#include "exchange/window/ov_window.h"

namespace vorn::exchange {

namespace ui = platform::ui;

namespace {

constexpr const char* kNoSecretService = "この環境ではパスワードを保存できません。";

}  // namespace

void TOV::FormShow(ui::TObject*) {
  SetWindowState(ui::wsNormal);
  SetWidth(310);
  SetHeight(500);
  pnCircum.SetHeight(0);
  // The notice page lies on the site the settings name, whatever region is chosen.
  const SiteSettings settings = ReadSiteSettings();
  SetSiteHost(Site, settings.host);
  Site.CaFile = settings.caFile;
  wbOrvexMsg.Navigate(SitePage("OVEd2Mb.htm"));
  MainFuncState();
  SubFuncState();
  // A new user learns at once what the program needs to reach the site.
  MemoLines(SiteSetupLines(settings));
}

void TOV::ComboBox1Click(ui::TObject*) {
  const int index = ComboBox1.ItemIndex();
  const auto& regions = RegionSites();
  Site.BlockCode = index >= 0 && index < static_cast<int>(regions.size())
                       ? regions[static_cast<std::size_t>(index)].block
                       : std::string();
  cbPJArea.Items.Assign(index >= 0 && index < static_cast<int>(regions.size())
                            ? regions[static_cast<std::size_t>(index)].areas
                            : std::vector<std::string>());
  CkeckIfRegistered();
}

void TOV::ShowSaveRefusalOnce() {
  if (saveRefusalShown_ || platform::secrets::ProgramSecretStore().Available()) return;
  saveRefusalShown_ = true;
  MemoLines({"", kNoSecretService}, false);
}

void TOV::CkeckIfRegistered() {
  // A new check ends the last entry: the member's views close and their
  // buttons wait for the next entry that succeeds, so that nothing goes out
  // with a password the site has not taken.
  bnInfPut.SetEnabled(false);
  bnInfGet.SetEnabled(false);
  HideListPair();
  SubFuncState();
  SetFuncRows(1);
  // Every region works with the Kyushu-Okinawa site and its saved login; no
  // host named by a reply ever receives the login.
  Site.BlockCode = "B00";
  const SiteSettings settings = ReadSiteSettings();
  SetSiteHost(Site, settings.host);
  Site.CaFile = settings.caFile;
  platform::secrets::SecretStore& store = platform::secrets::ProgramSecretStore();
  const SavedLogin login = ReadSavedLogin(Site.BlockCode, store);
  Site.MemberNo = login.memberNo;
  Site.MemberPass = login.memberPass;
  if (!login.proxyIp.empty()) {
    edPxyIp.SetText(login.proxyIp);
    edPxyPt.SetText(login.proxyPort);
  }
  ExchangeState = login.state;
  LoadedState = 0;
  if (ExchangeState > 0) {
    MemoLines({"", "★　［サイト入場］ボタンをクリックして下さい。　★"});
    pnEntry.SetHeight(kEntryHeightShown);
    pnMemShow.SetHeight(kMemShowHeight);
    Label1.SetEnabled(true);
    Label2.SetEnabled(true);
    // Without a saved password the member types it.
    const bool typing = Site.MemberPass.empty();
    edpassword1.SetEnabled(typing);
    edpassword2.SetEnabled(typing);
    CheckBox1.SetEnabled(true);
    bnEntry.SetEnabled(true);
    CheckBox1.SetChecked(login.saveTicked);
    edpassword1.SetText(login.saveTicked ? std::string(Site.MemberPass.size(), '*') : std::string());
    edpassword2.SetText(std::string());
  } else {
    bnCheck.SetCaption("");
    bnCheck.SetEnabled(false);
    bnRegistry.SetCaption("入会申込");
    pnEntry.SetHeight(0);
    pnMemShow.SetHeight(0);
    SetHeight(600);
    MemoLines({"★　Orvexへようこそ　★",
               "",
               "Orvexは建設に携わる技術者と企業を結ぶ交流サイトです。",
               "",
               "会員になると、プロジェクト（ＰＪ）の参加者を募集したり、公開中のＰＪに参加を申し込んだりできます。",
               "",
               "入会は無料です。下の［入会申込］ボタンから申込書をお送りください。審査の後、正式会員としてご案内します。",
               "",
               "履歴書を登録すると、あなたの技術や実績を他の会員に紹介できます。",
               "",
               "積算・設計などの有料サービスもご用意しています。詳しくはサイト管理者までお問い合わせください。"});
  }
  // What the site needs comes first: nothing can be sent without it.
  if (std::vector<std::string> setup = SiteSetupLines(settings); !setup.empty()) {
    setup.push_back("");
    const std::vector<std::string> shown = Memo2.Lines().Items();
    setup.insert(setup.end(), shown.begin(), shown.end());
    MemoLines(setup);
  }
  ShowSaveRefusalOnce();
  bnEntry.SetEnabled(ExchangeState > 0);
  bnRegistry.SetEnabled(true);
}

void TOV::bnOVruleClick(ui::TObject*) {
  HideListPair();
  SetFuncRows(1);
  SetWindowState(ui::wsMaximized);
  MemoLines({"★　Orvexの会員規約は右のようになっております。", "", "★　ご確認下さい。", ""});
  SubFuncState();
  GuidePage("ov-kiyaku.htm");
}

void TOV::bnInfPutClick(ui::TObject*) {
  HideListPair();
  MemoLines({Profile.RegName + "様へ", "", "★　下の各作業ボタンは以下のことを意味します。", "",
             "■　［ＰＪ作成］でＰＪ参加募集広告の作成ができます。", "",
             "■　［ＰＪ修正］で公募中ＰＪの修正・取消などができます。", "",
             "■　［ＰＪ反応］で公募中ＰＪの申込状況を確認できます。", "",
             "■　［受注者］で履歴公開の受注会員を確認できます。"});
  SubFuncState();
  SetFuncRows(2);
  pnGet.SetHeight(0);
  pnPut.SetHeight(funcRowHeight_);
}

void TOV::bnInfGetClick(ui::TObject*) {
  HideListPair();
  MemoLines({Profile.RegName + "様へ", "", "★　下の各作業ボタンは以下のことを意味します。", "",
             "■　［ＰＪ一覧］で公開中のＰＪを閲覧・参加できます。", "",
             "■　［ＰＪ返答］で参加ＰＪの発注者返事を確認できます。", "",
             "■　［発注者］で履歴公開の発注会員を確認できます。"});
  SubFuncState();
  SetFuncRows(2);
  pnPut.SetHeight(0);
  pnGet.SetHeight(funcRowHeight_);
  ShowTop(pnRegEntrant, 0);
}

}  // namespace vorn::exchange
