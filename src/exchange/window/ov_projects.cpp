// Project postings: the project form, its preview and posting, withdrawal,
// the list of own projects and loading a posted project back.
#include "exchange/code_tables.h"
#include "exchange/reply_reading.h"
#include "exchange/window/ov_window.h"

namespace vorn::exchange {

namespace ui = platform::ui;

namespace {

// Shown by ProjectPreview when the request itself went through but the reply does not begin with
// "OK:".
constexpr const char* kNoContact = "Orvexサーバと交信できませんでした";

}  // namespace

// Starts a new project. Tag 0 tells ProjectPreview that the form is showing, and with
// EditingProject off SubmitStyle sends the plain style with no project name. The type list is
// enabled here because bnEditManWantedClick locks it and ManWanted does not touch it.
void TOV::bnManWantedClick(ui::TObject*) {
  ExchangeState = 2;
  MemoLines({Profile.RegName + "様へ", "", "★　右のフォームでＰＪ参加募集広告を作成します。"});
  SetFuncRows(1);
  bnCheck.SetCaption("内容確認");
  bnCheck.Tag = 0;
  bnDelete.SetCaption("公開中止");
  EditingProject = false;
  LoadPosted = false;
  cbPJType.SetEnabled(true);
  ManWanted();
}

// Opens the form without changing its fields, so ProjectPreview can come back here and the member
// finds the typed values again. Both browsers are collapsed to height 0 so that pnManWanted,
// filled last, gets the space between the title and the button row.
void TOV::ManWanted() {
  SetFuncRows(1);
  ExChgBaseShow();
  GuidePage("ProjectRemainder.htm");
  pnMsg.SetHeight(0);
  ShowTop(WebBrowser1, 0);
  ShowTop(WebBrowser3, 0);
  Hide(pnRegEntry);
  Hide(pnRegEntrant);
  Hide(pnresumme);
  lbtitle.SetCaption("PJ参加募集登録フォーム");
  ShowTop(lbtitle, Panel13.Height() / 2 + 4);
  // Captions are set again on each opening because a preview turns bnCheck into 内容修正, and enabling
  // them undoes what bnEditManWantedClick switched off.
  const std::pair<ui::TButton*, const char*> captions[] = {
      {&bnCheck, "内容確認"}, {&bnMsgSend, "送付実行"}, {&bnDelete, "公開中止"}, {&bnRefToSample, "サンプル"}};
  for (const auto& [button, caption] : captions) {
    button->SetCaption(caption);
    button->SetEnabled(true);
  }
  Panel12.SetHeight(kButtonRowHeight);
  Fill(pnManWanted);
}

// Lists and radio groups are kept as item positions, so the order of the items set in
// BuildProjectForm is part of the data. Keep this in step with ShowProjectForm: a field missing
// from one of the two would be lost between loading and sending.
ProjectForm TOV::ReadProjectFormControls() const {
  ProjectForm f;
  f.YXType = rgYXType.ItemIndex();
  f.PJType = cbPJType.ItemIndex();
  f.PJTypeCom = edPJTYpe.Text();
  f.PJArea = cbPJArea.ItemIndex();
  f.PJAreaCom = edPJArea.Text();
  f.PJTerm = cbPJTerm.ItemIndex();
  f.PJTermCom = edPJTerm.Text();
  f.PJSubmit = cbPJsubmit.ItemIndex();
  f.PJSubmitCom = edPJSubmit.Text();
  f.PJPay = cbPJPay.ItemIndex();
  f.PJPayCom = edPJPay.Text();
  f.PJName = edPJName.Text();
  f.PJGeneral1 = edPJGeneral1.Text();
  f.PJGeneral2 = edPJGeneral2.Text();
  f.PJContent1 = edPJContent1.Text();
  f.PJContent2 = edPJContent2.Text();
  f.PJContent3 = edPJContent3.Text();
  f.PJCost = cbPJCost.ItemIndex();
  f.PJCostCom = edPJCost.Text();
  f.PJManType = edPJManType.Text();
  f.PJComment = edPJComment.Text();
  f.YXUpCond = rgYXUpCond.ItemIndex();
  return f;
}

void TOV::ShowProjectForm(const ProjectForm& f) {
  rgYXType.SetItemIndex(f.YXType);
  cbPJType.SetItemIndex(f.PJType);
  edPJTYpe.SetText(f.PJTypeCom);
  cbPJArea.SetItemIndex(f.PJArea);
  edPJArea.SetText(f.PJAreaCom);
  cbPJTerm.SetItemIndex(f.PJTerm);
  edPJTerm.SetText(f.PJTermCom);
  cbPJsubmit.SetItemIndex(f.PJSubmit);
  edPJSubmit.SetText(f.PJSubmitCom);
  cbPJPay.SetItemIndex(f.PJPay);
  edPJPay.SetText(f.PJPayCom);
  edPJName.SetText(f.PJName);
  edPJGeneral1.SetText(f.PJGeneral1);
  edPJGeneral2.SetText(f.PJGeneral2);
  edPJContent1.SetText(f.PJContent1);
  edPJContent2.SetText(f.PJContent2);
  edPJContent3.SetText(f.PJContent3);
  cbPJCost.SetItemIndex(f.PJCost);
  edPJCost.SetText(f.PJCostCom);
  edPJManType.SetText(f.PJManType);
  edPJComment.SetText(f.PJComment);
  rgYXUpCond.SetItemIndex(f.YXUpCond);
}

std::string TOV::PJBreak() const { return ProjectNameOfKey(CurrentProject); }

// While editing, the project's name goes in front of the style: for a project named P7, "temp"
// becomes "editP7-temp". CurrentProject must therefore be set before EditingProject is switched
// on.
std::string TOV::SubmitStyle(const std::string& plain) const {
  return EditingProject ? "edit" + PJBreak() + "-" + plain : plain;
}

// True means that the request succeeded; what the site answered is still to be read from
// Site.ReplyText.
bool TOV::PJFormSend(const std::string& style) {
  return MemberRequest("checkmypjform", ProjectFormValues(ReadProjectFormControls(), SubmitStyle(style)));
}

// The area count is handed over because the list of areas changes with the region chosen in
// ComboBox1Click. An unreadable reply leaves the controls as they were.
bool TOV::FillInPj() {
  const std::optional<ProjectForm> form = ReadProjectForm(Site.ReplyText, cbPJArea.Items.Count());
  if (!form) {
    MemoLines({kBadReplyMessage}, false);
    return false;
  }
  ShowProjectForm(*form);
  return true;
}

// Shows the project page in the upper half and the owner's resume below it. For a key K with name
// N, type code C and owner O, the preview pages are "PJTmp/K.htm" and "PJTmp/N-C]O_resumme.htm";
// posted pages lack the folder.
void TOV::OpenProjectPages(const std::string& key, const std::string& owner, bool preview) {
  const std::string name = ProjectNameOfKey(key);
  const std::string code = TypeCodeOfKey(key);
  std::vector<PagePart> project, resume;
  if (preview) {
    project.push_back({PagePart::Fixed, "PJTmp/"});
    resume.push_back({PagePart::Fixed, "PJTmp/"});
  }
  project.insert(project.end(), {{PagePart::Name, key}, {PagePart::Fixed, ".htm"}});
  resume.insert(resume.end(),
                {{PagePart::Name, name + "-" + code + "]" + owner}, {PagePart::Fixed, "_resumme.htm"}});
  ShowTop(WebBrowser1, pnExChgBase.Height() / 2);
  WebBrowser1.Navigate(PubPage(project));
  Fill(WebBrowser3);
  WebBrowser3.Navigate(PubPage(resume));
}

// A project key from a reply: it names pages and goes back to the site.
static bool UsableKey(const std::string& key) {
  // An empty name would make SubmitStyle build "edit-temp", which names no project.
  return IsSafePagePart(key) && TypeOfKey(key) && !ProjectNameOfKey(key).empty() &&
         !OwnerOfKey(key).empty();
}

// Works as a switch on bnCheck.Tag: 0 sends the form as a draft and shows its pages, 1 goes back
// to the form.
void TOV::ProjectPreview() {
  if (bnCheck.Tag == 0) {
    if (!PJFormSend("temp")) return;
    if (Site.ReplyText.compare(0, 3, "OK:") != 0) {
      MemoLines({kNoContact}, false);
      return;
    }
    const std::string key = Site.ReplyText.substr(3);
    if (!UsableKey(key)) {
      MemoLines({kBadReplyMessage}, false);
      return;
    }
    // Set first, since PJBreak below reads it, as do later sends once EditingProject is on.
    CurrentProject = key;
    Hide(pnManWanted);
    lbtitle.SetCaption(PJBreak() + "の公募スタイル");
    OpenProjectPages(CurrentProject, Site.MemberNo, true);
    bnCheck.Tag = 1;
    bnCheck.SetCaption("内容修正");
    EditingProject = true;
    return;
  }
  ShowTop(WebBrowser1, 0);
  ShowTop(WebBrowser3, 0);
  // A project opened from the own list has not been in the form yet, so its content is fetched on
  // the first return. Clearing the flag keeps later returns from writing over what the member has
  // typed since.
  if (LoadPosted) {
    if (MemberRequest("pjcontent", {PJBreak() + "[" + TypeCodeOfKey(CurrentProject)})) FillInPj();
    LoadPosted = false;
  }
  bnCheck.Tag = 0;
  ManWanted();
}

void TOV::PostProject() {
  if (!PJFormSend("final")) return;
  // Cleared after the send, because SubmitStyle needs it to tell "final" from an edit of a named
  // project.
  EditingProject = false;
  SubFuncState();
  MemoLines({Profile.RegName + "様へご伝言", "", "作成されたＰＪ参加者募集内容が正常にサーバ登録されました。", "",
             "Orvex受注登録会員からのＰＪ参加希望がはやくきますように。",
             "公開内容の修正は［公募編集］の作業でいつでもできます。", "",
             "注意ですがこの募集は " + PostingPeriod(rgYXType.ItemIndex()) + " に自動的に抹消されます。",
             "もしＰＪ参加応募者の公募を抹消したい場合は　［情報公開］＋［公募編集］　で行ってください。", "",
             "再度公開したい場合は　［情報公開］＋［公募作成］　をまた繰り返してください。", "",
             "以上、宜しくお願いします。"});
}

void TOV::WithdrawProject() {
  if (PJFormSend("cancel")) ShowWithdrawn();
}

// The type stays locked for a posted project: its code is part of the project key. EditingProject
// remains off until OpenOwnProject has a chosen line.
void TOV::bnEditManWantedClick(ui::TObject*) {
  ExchangeState = 2;
  bnDelete.SetEnabled(false);
  bnRefToSample.SetEnabled(false);
  cbPJType.SetEnabled(false);
  lbMsgDetail.SetCaption("公開中のＰＪ");
  SetFuncRows(1);
  Panel12.SetHeight(kButtonRowHeight);
  WannaCheckMyPJ();
  EditingProject = false;
  bnCheck.SetCaption("内容修正");
  bnDelete.SetCaption("公開中止");
}

void TOV::WannaCheckMyPJ() {
  if (!MemberRequest("checkmypjs", {})) return;
  std::string refusal;
  const std::optional<ProjectListReply> list = ReadProjectList(Site.ReplyText, &refusal);
  if (!list) {
    MemoLines({refusal}, false);
    return;
  }
  if (list->count == 0) {
    MemoLines({"", Profile.RegName + "様へ", "", " 現在あなたが公開募集しているＰＪ（プロジェクト）はありません。"});
    return;
  }
  Projects = list->entries;
  // ChosenProject goes from list line to project through this map; here line i is simply project
  // i.
  ProjectIndex.clear();
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < Projects.size(); ++i) {
    lines.push_back(OwnProjectLine(static_cast<int>(i) + 1, Projects[i]));
    ProjectIndex.push_back(static_cast<int>(i));
  }
  ListBox1.Items.Assign(lines);
  shownLine_ = -1;
  ShowListPair(Panel3.Width(), Panel3.Width());
  if (list->leftOut > 0) MemoLines({LeftOutLine(list->leftOut)}, false);
}

// Null when no line is chosen. The pointer leads into Projects and is good until that list is
// replaced.
const ProjectEntry* TOV::ChosenProject() const {
  const int line = ListBox1.ItemIndex();
  if (line < 0 || line >= static_cast<int>(ProjectIndex.size())) return nullptr;
  return &Projects[static_cast<std::size_t>(ProjectIndex[static_cast<std::size_t>(line)])];
}

void TOV::ShowPagesTitled(const std::string& title) {
  ExChgBaseShow();
  Hide(pnRegEntry);
  Hide(pnRegEntrant);
  Hide(pnresumme);
  Hide(pnManWanted);
  lbtitle.SetCaption(title);
  ShowTop(lbtitle, Panel13.Height() / 2 + 4);
}

// Leaves Tag 1, EditingProject and LoadPosted set, so the next ProjectPreview loads the posted
// content into the form and later sends name this project.
void TOV::OpenOwnProject() {
  const ProjectEntry* chosen = ChosenProject();
  if (!chosen) return;
  const ProjectEntry& e = *chosen;
  pnMsg.SetHeight(0);
  ShowPagesTitled(e.name + "の公募スタイル");
  CurrentProject = ProjectKey(e);
  shownLine_ = ListBox1.ItemIndex();
  OpenProjectPages(CurrentProject, e.owner, false);
  bnCheck.Tag = 1;
  EditingProject = true;
  LoadPosted = true;
}

std::string LeftOutLine(int leftOut) {
  return "（このほか " + std::to_string(leftOut) + " 件のＰＪは一覧に入りきらないため表示していません。）";
}

}  // namespace vorn::exchange
