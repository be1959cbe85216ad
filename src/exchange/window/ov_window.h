#pragma once
// The exchange-site window (TOV, form "OV", caption "MorOnNet"): the client
// of a regional engineer-exchange site. Created hidden once at start-up and
// shown from the main window's menu. The left column holds the region list,
// the sign-in and member panels, the message memo, the two lists and the
// button rows; the right column the work area (application, résumé and
// project forms, page views) and the guide page with the application panel.
//
// The request texts, reply readers, tables and lists live in src/exchange;
// this class lays out the panels and runs the handlers:
//   ov_window.cpp      layout, panel states, proxy panel, requests
//   ov_site_check.cpp  region choice, site check, rules page, role menus
//   ov_membership.cpp  application, résumé, preview, abort, sample
//   ov_projects.cpp    project form, preview, posting, own projects
//   ov_members.cpp     member lists and their sorts
//   ov_entry.cpp       site entry and the message summary
//   ov_messages.cpp    open projects, applications, reactions and replies

#include <memory>
#include <string>
#include <vector>

#include "exchange/exchange_site.h"
#include "exchange/member_list.h"
#include "exchange/membership.h"
#include "exchange/message_store.h"
#include "exchange/project_list.h"
#include "exchange/site_address.h"
#include "exchange/window/page_view.h"
#include "platform/net/http_transport.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/menus.h"
#include "platform/ui/splitter.h"

namespace vorn::exchange {

// One row of the application form: label, field (edit or list) and sample.
struct TEntryRow {
  platform::ui::TLabel* label;
  platform::ui::TWinControl* field;
  platform::ui::TLabel* sample;
};

class TOVWait;

class TOV : public platform::ui::TForm {
 public:
  explicit TOV(platform::ui::TForm* owner = nullptr);
  ~TOV() override;

  // --- left column
  platform::ui::TPanel Panel1;
  platform::ui::TPanel Panel2;
  platform::ui::TPanel Panel13;
  platform::ui::TComboBox ComboBox1;
  platform::ui::TPopupMenu pmCircum;
  platform::ui::TMenuItem& mnCircum;  // "接続設定"
  platform::ui::TPanel pnEntry;
  platform::ui::TLabel Label1, Label2;
  platform::ui::TEdit edpassword1, edpassword2;
  platform::ui::TCheckBox CheckBox1;
  platform::ui::TButton bnEntry;
  platform::ui::TPanel pnMemShow;
  platform::ui::TLabel lbMemName, lbMemStatus, lbMemCode, lbMemProTech;
  platform::ui::TPanel pnCircum;
  platform::ui::TLabel lbPxyIp, lbPxyPt;
  platform::ui::TEdit edPxyIp, edPxyPt;
  TPageView wbOrvexMsg;
  platform::ui::TSplitter Splitter1;
  platform::ui::TPanel Panel3;
  platform::ui::TMemo Memo2;
  platform::ui::TPanel pnListBox;
  platform::ui::TPanel pnListBox1;
  platform::ui::TLabel lbMsgDetail;
  platform::ui::TListBox ListBox1;
  platform::ui::TSplitter Splitter2;
  platform::ui::TPanel pnListBox2;
  platform::ui::TLabel lbPJCategory;
  platform::ui::TPanel pnSort;
  platform::ui::TButton bnSort1, bnsort2;
  platform::ui::TListBox ListBox2;
  platform::ui::TPanel pnFuncbase;
  platform::ui::TPanel pnMainFunc;
  platform::ui::TButton bnInfPut, bnInfGet, bnRegistry, bnOVrule;
  platform::ui::TPanel pnPut;
  platform::ui::TButton bnManWanted, bnEditManWanted, bnConfirmMsg, bnCkeckORMem;
  platform::ui::TPanel pnGet;
  platform::ui::TButton bnPJOpen, bnHappyMsg, bnCheckOGMem;

  // --- right column
  platform::ui::TPanel Panel10;
  platform::ui::TPanel pnExChgBase;
  platform::ui::TPanel pnMsg;  // a message's comment
  platform::ui::TLabel lbMsg;
  platform::ui::TMemo mmMsg;
  platform::ui::TLabel lbtitle;
  // application form
  platform::ui::TPanel pnRegEntry;
  platform::ui::TEdit edZip;
  platform::ui::TComboBox cbPref;
  platform::ui::TEdit edCity, edNum, edBldg, edOrg, edDept, edName, edTel, edFax, edEmail,
      edPassWord, edAbri;
  // registrant panel
  platform::ui::TPanel pnRegEntrant;
  platform::ui::TLabel lbRegDate, lbRegCode, lbRegName, lbRegAbri, lbRegAddress, lbRegCompany,
      lbRegTel, lbRegFax, lbRegEMail;
  // résumé form
  platform::ui::TPanel pnresumme;
  platform::ui::TRadioGroup rgmemstatus, rgState;
  platform::ui::TLabel lbEstYear, lbCareer, lbCirtification, lbHistory, lbAchieve, lbAppeal,
      lbSoftware;
  platform::ui::TEdit edestyear;
  platform::ui::TComboBox cbCareer;
  platform::ui::TEdit edcirtification, edhistory, edachieve1, edachieve2, edachieve3, edAppeal1,
      edappeal2, edappeal3, edappeal4, edappeal5, edsoftware;
  platform::ui::TRadioGroup rgOpenCondition;
  // project form
  platform::ui::TPanel pnManWanted;
  platform::ui::TRadioGroup rgYXType;
  platform::ui::TLabel lbPJType, lbPJArea, lbPJTerm, lbPJSubmit, lbPJPay, lbPJName, lbPJGeneral,
      lbPJContent, lbPJCost, lbPJManType, lbPJComment;
  platform::ui::TComboBox cbPJType, cbPJArea, cbPJTerm, cbPJsubmit, cbPJPay, cbPJCost;
  platform::ui::TEdit edPJTYpe, edPJArea, edPJTerm, edPJSubmit, edPJPay, edPJName, edPJGeneral1,
      edPJGeneral2, edPJContent1, edPJContent2, edPJContent3, edPJCost, edPJManType, edPJComment;
  platform::ui::TRadioGroup rgYXUpCond;
  // page views
  TPageView WebBrowser1;
  TPageView WebBrowser3;
  platform::ui::TPanel Panel12;
  platform::ui::TButton bnCheck, bnMsgSend, bnDelete, bnRefToSample;
  platform::ui::TPanel pnWebBrowser2;
  TPageView WebBrowser2;
  platform::ui::TPanel pnBid;
  platform::ui::TLabel lbBid, lbComment;
  platform::ui::TMemo mmComment;
  platform::ui::TRadioGroup rgBidState;
  platform::ui::TButton bnAssign, bnCancel, bnEntryMsg, bnSample;

  // --- window values
  ExchangeSite Site;
  int ExchangeState = 0;
  int LoadedState = 0;
  int MemberSide = 0;
  MemberProfile Profile;
  std::string CurrentProject;
  bool EditingProject = false;
  bool LoadPosted = false;
  std::vector<ProjectEntry> Projects;  // own or open projects as listed
  std::vector<int> ProjectIndex;  // list line -> entry (or message slot)
  int OpenProjectCount = 0;
  MessageStore Messages;
  int MessageSide = 0;
  // An application or designation as ＰＪ指定 or 会員指定 took it: the text
  // sent and the comment it carries (as CommentLine gives it); an empty
  // text is none.
  struct ChosenText {
    std::string text;
    std::string comment;
  };
  std::vector<ChosenText> Applications;
  std::vector<MemberEntry> Members;  // the member list as shown, in line order

  // --- handlers
  void FormShow(platform::ui::TObject* Sender);
  void ComboBox1Click(platform::ui::TObject* Sender);
  void mnCircumClick(platform::ui::TObject* Sender);
  void bnEntryClick(platform::ui::TObject* Sender);
  void bnInfPutClick(platform::ui::TObject* Sender);
  void bnInfGetClick(platform::ui::TObject* Sender);
  void bnRegistryClick(platform::ui::TObject* Sender);
  void bnOVruleClick(platform::ui::TObject* Sender);
  void bnMsgSendClick(platform::ui::TObject* Sender);
  void bnCheckClick(platform::ui::TObject* Sender);
  void bnDeleteClick(platform::ui::TObject* Sender);
  void bnRefToSampleClick(platform::ui::TObject* Sender);
  void bnManWantedClick(platform::ui::TObject* Sender);
  void bnEditManWantedClick(platform::ui::TObject* Sender);
  void bnConfirmMsgClick(platform::ui::TObject* Sender);
  void bnHappyMsgClick(platform::ui::TObject* Sender);
  void bnPJOpenClick(platform::ui::TObject* Sender);
  void bnCkeckORMemClick(platform::ui::TObject* Sender);
  void bnCheckOGMemClick(platform::ui::TObject* Sender);
  void bnSort1Click(platform::ui::TObject* Sender);
  void bnsort2Click(platform::ui::TObject* Sender);
  void ListBox1Click(platform::ui::TObject* Sender);
  void ListBox2Click(platform::ui::TObject* Sender);
  void bnAssignClick(platform::ui::TObject* Sender);
  void bnCancelClick(platform::ui::TObject* Sender);
  void bnEntryMsgClick(platform::ui::TObject* Sender);
  void bnSampleClick(platform::ui::TObject* Sender);

  // --- routines the handlers share
  void CkeckIfRegistered();
  void MainFuncState();
  void SubFuncState();
  void ExChgBaseShow();
  void EntryFormMakeUp();
  void ResummeMakeUp();
  bool ResummeSend(const std::string& style);
  bool FillInResumme();
  void ManWanted();
  bool PJFormSend(const std::string& style);
  std::string PJBreak() const;
  void WannaCheckMyPJ();
  bool FillInPj();
  void WannaCheckMem();
  void WannaSeeOpenPJ();
  void WannaCheckMsg();

  // The box shown while a request waits (made with the first request).
  TOVWait* WaitBox() const { return wait_.get(); }

  // Sends one request; on failure the memo gets the one message and the
  // result is false (the caller stops before its success text).
  bool Request(const std::string& operation, const std::vector<std::string>& values,
               const std::vector<std::string>& texts = {});
  bool MemberRequest(const std::string& operation, const std::vector<std::string>& values,
                     const std::vector<std::string>& texts = {});

 private:
  static constexpr int kEntryHeightShown = 48;
  static constexpr int kMemShowHeight = 42;
  static constexpr int kButtonRowHeight = 41;

  void NameControls();
  void BuildLeftColumn();
  void BuildRightColumn();
  void BuildApplicationForm();
  void BuildResumeForm();
  void BuildProjectForm();
  void BuildBidPanel();
  void Wire();
  void ShowSaveRefusalOnce();

  // Panel states.
  void SetFuncRows(int rows);
  void HideListPair();
  void ShowListPair(int list1Width, int totalWidth);
  void Hide(platform::ui::TControl& control);
  void Fill(platform::ui::TControl& control);
  void ShowTop(platform::ui::TControl& control, int height);
  void HideWorkArea();
  void LayoutMainButtons();
  void MemoLines(const std::vector<std::string>& lines, bool clear = true);
  // The memo lines of a failure, the memo uncovered so that they are seen.
  void FailureLines(const std::vector<std::string>& lines, bool clear = true);
  void ShowSideButtons(int side);
  void ShowProfileLabels();
  void PreviewPage(const std::string& title, const std::string& page, const std::string& next);

  // Pages of the site.
  std::optional<std::string> SitePage(const std::string& file) const;
  std::optional<std::string> PubPage(const std::vector<PagePart>& parts) const;
  void GuidePage(const std::string& file);

  // Application and résumé.
  void SendApplication();
  void SendResume();
  ApplicationForm ReadApplicationForm() const;
  Resume ReadResumeForm() const;
  void ShowResume(const Resume& resume);
  void FinishApplication(const std::string& memberNo, const std::string& password);
  void FinishRegistration();
  void ShowWithdrawn();

  // Projects.
  ProjectForm ReadProjectFormControls() const;
  std::string SubmitStyle(const std::string& plain) const;
  void ShowProjectForm(const ProjectForm& form);
  void ProjectPreview();
  void PostProject();
  void WithdrawProject();
  void OpenOwnProject();
  const ProjectEntry* ChosenProject() const;
  // Opens the work area for pages under `title`, the forms hidden.
  void ShowPagesTitled(const std::string& title);
  // The project's page and its owner's résumé (under "PJTmp/" for a preview).
  void OpenProjectPages(const std::string& key, const std::string& owner, bool preview);

  // Member lists.
  void OpenMember();
  void ShowMembers();

  // Messages.
  void MessageIntake();
  void ListOpenProjectsOfType(int code);
  void OpenOpenProject();
  void ShowBidPanel(const std::string& title, const std::string& comment, const std::string& third);
  // A view of the bid panel begins: the comment empty, the first form chosen.
  void ResetBidPanel();
  void OpenMessageView();
  void OpenMessage();
  void AcknowledgeReply();
  void ListMessagesOfType(int code);
  int ChosenSlot() const;
  void MarkChosenLine(bool mark);
  // True when the comment memo holds text that no application (state 5) or
  // designation (state 6) carries.
  bool CommentLeftOut() const;
  // The question before a send that leaves it out: what goes and what not.
  std::string CommentLeftOutQuestion() const;
  // The application or designation of `first` (project or member) with the
  // comment memo's text; nothing when the comment cannot go (the user is
  // told why) or is too long and the user goes back to shorten it.
  std::optional<ChosenText> ChooseWithComment(const std::string& first);
  // The refusal of the first field of `operation` whose typed text CP932
  // cannot hold; empty when every one can.
  std::string UnholdableField(const std::string& operation) const;
  void ShowEntryRefusal(bool waiting);

  std::unique_ptr<platform::net::HttpTransport> transport_;
  std::unique_ptr<TOVWait> wait_;  // the box shown while a request waits
  std::vector<TEntryRow> entryRows_;
  std::vector<platform::ui::TLabel*> entryLabels_;  // owned
  bool saveRefusalShown_ = false;
  int funcRowHeight_ = 34;
  int chosenType_ = -1;
  int shownLine_ = -1;  // the ListBox1 line whose message or project is open
  std::vector<ChosenText> designations_;  // per message slot of side 0
  int designationCount_ = 0;
};

// The memo line for the projects a list could not hold.
std::string LeftOutLine(int leftOut);

// Today in the short date format "yyyy/mm/dd".
std::string TodayShortDate();

// The window while it exists (created hidden at start-up).
extern TOV* OV;

}  // namespace vorn::exchange
