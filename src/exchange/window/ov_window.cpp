/*
 * Builds the main window, connects its events to the handlers, switches its panels between open
 * and closed, and sends requests to the site. The constructor names the controls, builds both
 * columns and then wires the events; from there on resize handlers compute positions from the
 * current panel sizes. Closed panels have zero height or width rather than a hidden flag, and
 * other code tests those sizes. MemberRequest puts the login before the values and calls Request,
 * which checks the typed text, shows a wait box and leaves the reply in Site for the caller.
 */
#include "exchange/window/ov_window.h"

#include <algorithm>

#include "exchange/code_tables.h"
#include "exchange/field_labels.h"
#include "exchange/request_response.h"
#include "exchange/request_text.h"
#include "exchange/site_address.h"
#include "exchange/site_settings.h"
#include "exchange/window/request_wait.h"
#include "platform/net/curl_transport.h"

namespace vorn::exchange {

namespace ui = platform::ui;

// The window registers itself here at the end of its constructor and withdraws in its destructor;
// null outside that span.
TOV* OV = nullptr;

namespace {

constexpr int kPanel1Width = 300;
// Height of the proxy row when open; mnCircumClick switches between this and 0.
constexpr int kCircumHeight = 30;

// Lets TStrings split a text of several lines, because MemoLines expects one entry per line.
std::vector<std::string> Lines(const std::string& text) {
  ui::TStrings lines;
  lines.SetText(text);
  return lines.Items();
}

}  // namespace

// Members are initialized in the order the class declares them, whatever the order written here. A
// panel must therefore be declared before the controls that take it as parent, and pmCircum before
// mnCircum, which comes from an item added to that menu. When adding a control, put it in the same
// place in both lists.
TOV::TOV(ui::TForm* owner)
    : ui::TForm("OV", owner),
      Panel1(this),
      Panel2(&Panel1),
      Panel13(&Panel2),
      ComboBox1(&Panel13, ui::csDropDownList),
      mnCircum(*pmCircum.Items.Add("接続設定")),
      pnEntry(&Panel2),
      Label1(&pnEntry, "現ﾊﾟｽﾜｰﾄﾞ"),
      Label2(&pnEntry, "新ﾊﾟｽﾜｰﾄﾞ"),
      edpassword1(&pnEntry),
      edpassword2(&pnEntry),
      CheckBox1(&pnEntry, "ﾊﾟｽﾜｰﾄﾞ保存"),
      bnEntry(&pnEntry, "サイト入場"),
      pnMemShow(&Panel2),
      lbMemName(&pnMemShow, "会員名称"),
      lbMemStatus(&pnMemShow, "登録形態"),
      lbMemCode(&pnMemShow, "会員番号"),
      lbMemProTech(&pnMemShow, "登録技術"),
      pnCircum(&Panel2),
      lbPxyIp(&pnCircum, "ﾌﾟﾛｷｼ"),
      lbPxyPt(&pnCircum, "ﾎﾟｰﾄ"),
      edPxyIp(&pnCircum),
      edPxyPt(&pnCircum),
      wbOrvexMsg(&Panel2),
      Splitter1(&Panel1),
      Panel3(&Panel1),
      Memo2(&Panel3),
      pnListBox(&Panel3),
      pnListBox1(&pnListBox),
      lbMsgDetail(&pnListBox1),
      ListBox1(&pnListBox1),
      Splitter2(&pnListBox),
      pnListBox2(&pnListBox),
      lbPJCategory(&pnListBox2),
      pnSort(&pnListBox2),
      bnSort1(&pnSort, "県別に並べ替え"),
      bnsort2(&pnSort, "業種別に並べ替え"),
      ListBox2(&pnListBox2),
      pnFuncbase(&Panel1),
      pnMainFunc(&pnFuncbase),
      bnInfPut(&pnMainFunc, "発注者"),
      bnInfGet(&pnMainFunc, "受注者"),
      bnRegistry(&pnMainFunc, "入会申込"),
      bnOVrule(&pnMainFunc, "会員規約"),
      pnPut(&pnFuncbase),
      bnManWanted(&pnPut, "ＰＪ作成"),
      bnEditManWanted(&pnPut, "ＰＪ修正"),
      bnConfirmMsg(&pnPut, "ＰＪ反応"),
      bnCkeckORMem(&pnPut, "受注者"),
      pnGet(&pnFuncbase),
      bnPJOpen(&pnGet, "ＰＪ一覧"),
      bnHappyMsg(&pnGet, "ＰＪ返答"),
      bnCheckOGMem(&pnGet, "発注者"),
      Panel10(this),
      pnExChgBase(&Panel10),
      pnMsg(&pnExChgBase),
      lbMsg(&pnMsg),
      mmMsg(&pnMsg),
      lbtitle(&pnExChgBase),
      pnRegEntry(&pnExChgBase),
      edZip(&pnRegEntry),
      cbPref(&pnRegEntry, ui::csDropDownList),
      edCity(&pnRegEntry),
      edNum(&pnRegEntry),
      edBldg(&pnRegEntry),
      edOrg(&pnRegEntry),
      edDept(&pnRegEntry),
      edName(&pnRegEntry),
      edTel(&pnRegEntry),
      edFax(&pnRegEntry),
      edEmail(&pnRegEntry),
      edPassWord(&pnRegEntry),
      edAbri(&pnRegEntry),
      pnRegEntrant(&pnExChgBase),
      lbRegDate(&pnRegEntrant),
      lbRegCode(&pnRegEntrant),
      lbRegName(&pnRegEntrant),
      lbRegAbri(&pnRegEntrant),
      lbRegAddress(&pnRegEntrant),
      lbRegCompany(&pnRegEntrant),
      lbRegTel(&pnRegEntrant),
      lbRegFax(&pnRegEntrant),
      lbRegEMail(&pnRegEntrant),
      pnresumme(&pnExChgBase),
      rgmemstatus(&pnresumme, "Orvex登録形態"),
      rgState(&pnresumme, "組織形態"),
      lbEstYear(&pnresumme, "創業"),
      lbCareer(&pnresumme, "職種"),
      lbCirtification(&pnresumme, "資格"),
      lbHistory(&pnresumme, "職歴"),
      lbAchieve(&pnresumme, "実績"),
      lbAppeal(&pnresumme, "ｱﾋﾟｰﾙ"),
      lbSoftware(&pnresumme, "ｿﾌﾄ"),
      edestyear(&pnresumme),
      cbCareer(&pnresumme, ui::csDropDownList),
      edcirtification(&pnresumme),
      edhistory(&pnresumme),
      edachieve1(&pnresumme),
      edachieve2(&pnresumme),
      edachieve3(&pnresumme),
      edAppeal1(&pnresumme),
      edappeal2(&pnresumme),
      edappeal3(&pnresumme),
      edappeal4(&pnresumme),
      edappeal5(&pnresumme),
      edsoftware(&pnresumme),
      rgOpenCondition(&pnresumme, "履歴書の公開条件"),
      pnManWanted(&pnExChgBase),
      rgYXType(&pnManWanted, "募集条件"),
      lbPJType(&pnManWanted, "募集分野"),
      lbPJArea(&pnManWanted, "募集地域"),
      lbPJTerm(&pnManWanted, "参加期間"),
      lbPJSubmit(&pnManWanted, "納品形態"),
      lbPJPay(&pnManWanted, "支払条件"),
      lbPJName(&pnManWanted, "PJ名称"),
      lbPJGeneral(&pnManWanted, "PJ概要"),
      lbPJContent(&pnManWanted, "依頼内容"),
      lbPJCost(&pnManWanted, "PJ料金"),
      lbPJManType(&pnManWanted, "会員希望"),
      lbPJComment(&pnManWanted, "コメント"),
      cbPJType(&pnManWanted, ui::csDropDownList),
      cbPJArea(&pnManWanted, ui::csDropDownList),
      cbPJTerm(&pnManWanted, ui::csDropDownList),
      cbPJsubmit(&pnManWanted, ui::csDropDownList),
      cbPJPay(&pnManWanted, ui::csDropDownList),
      cbPJCost(&pnManWanted, ui::csDropDownList),
      edPJTYpe(&pnManWanted),
      edPJArea(&pnManWanted),
      edPJTerm(&pnManWanted),
      edPJSubmit(&pnManWanted),
      edPJPay(&pnManWanted),
      edPJName(&pnManWanted),
      edPJGeneral1(&pnManWanted),
      edPJGeneral2(&pnManWanted),
      edPJContent1(&pnManWanted),
      edPJContent2(&pnManWanted),
      edPJContent3(&pnManWanted),
      edPJCost(&pnManWanted),
      edPJManType(&pnManWanted),
      edPJComment(&pnManWanted),
      rgYXUpCond(&pnManWanted, "公開方式"),
      WebBrowser1(&pnExChgBase),
      WebBrowser3(&pnExChgBase),
      Panel12(&pnExChgBase),
      bnCheck(&Panel12),
      bnMsgSend(&Panel12, "送付実行"),
      bnDelete(&Panel12, "送付中止"),
      bnRefToSample(&Panel12, "サンプル"),
      pnWebBrowser2(&Panel10),
      WebBrowser2(&pnWebBrowser2),
      pnBid(&pnWebBrowser2),
      lbBid(&pnBid),
      lbComment(&pnBid),
      mmComment(&pnBid),
      rgBidState(&pnBid, "履歴書添付形態"),
      bnAssign(&pnBid, "ＰＪ指定"),
      bnCancel(&pnBid, "指定取消"),
      bnEntryMsg(&pnBid, "送　　付"),
      bnSample(&pnBid, "サンプル"),
      transport_(std::make_unique<platform::net::CurlTransport>()) {
  SetCaption("MorOnNet");
  // Wire comes after both columns, so the sizes set while building do not run its resize handlers;
  // the first real layout is made by MainFuncState when the form is shown.
  NameControls();
  BuildLeftColumn();
  BuildRightColumn();
  Wire();
  // Set last, so that code reaching the window through OV finds it built and wired.
  OV = this;
}

// Frees the labels that BuildApplicationForm made with new. The body runs before the members are
// destroyed, so pnRegEntry, the labels' parent, still exists at this point. OV is cleared only if
// it still points here, which leaves a window registered later in place.
TOV::~TOV() {
  for (ui::TLabel* label : entryLabels_) delete label;
  if (OV == this) OV = nullptr;
}

// Stacks the left column: Panel2 on top with region, login, member data and notice page, then a
// splitter, the button rows at the bottom, and Panel3 with the memo and lists in what remains.
// Controls sharing an alignment are stacked, so the order of these calls matters to the layout.
void TOV::BuildLeftColumn() {
  Panel1.SetWidth(kPanel1Width);
  Panel1.SetAlign(ui::alLeft);
  Panel1.SetBevelOuter(ui::TPanel::bvNone);
  Panel2.SetBevelOuter(ui::TPanel::bvNone);
  Panel2.SetAlign(ui::alTop);
  Panel13.SetBevelOuter(ui::TPanel::bvNone);
  Panel13.SetHeight(30);
  Panel13.SetAlign(ui::alTop);
  ComboBox1.Items.Assign({});
  // Items stand in the order of RegionSites, and ComboBox1Click uses the item position as an index
  // into that same table. Sorting the box or adding an item of another kind would select the wrong
  // region.
  for (const RegionSite& region : RegionSites()) ComboBox1.Items.Add(region.item);
  // The box names the site until a region is chosen; the name is no region.
  ComboBox1.SetTextHint("Orvex（技術者交流サイト）");
  // The menu opened from this box holds the item that shows and hides the proxy row.
  ComboBox1.PopupMenu = &pmCircum;

  pnEntry.SetBevelOuter(ui::TPanel::bvNone);
  // Closed at the start; CkeckIfRegistered opens this row and the member row once a saved state
  // above 0 is found.
  pnEntry.SetHeight(0);
  pnEntry.SetAlign(ui::alTop);
  Label1.SetBounds(4, 5, 62, 15);
  Label2.SetBounds(4, 28, 62, 15);
  edpassword1.SetBounds(68, 2, 104, 21);
  edpassword2.SetBounds(68, 25, 104, 21);
  // Both boxes mask their text. The first may hold a row of stars set by CkeckIfRegistered in
  // place of a saved password, so its text is not necessarily the password itself.
  for (ui::TEdit* box : {&edpassword1, &edpassword2}) {
    box->SetPasswordChar('*');
    box->SetImeMode(false);
  }
  CheckBox1.SetBounds(180, 3, 112, 19);
  bnEntry.SetBounds(180, 24, 112, 23);

  pnMemShow.SetBevelOuter(ui::TPanel::bvNone);
  pnMemShow.SetHeight(0);
  pnMemShow.SetAlign(ui::alTop);
  lbMemName.SetBounds(4, 3, 146, 16);
  lbMemCode.SetBounds(152, 3, 146, 16);
  lbMemStatus.SetBounds(4, 22, 146, 16);
  lbMemProTech.SetBounds(152, 22, 146, 16);
  for (ui::TLabel* label : {&lbMemName, &lbMemCode, &lbMemStatus, &lbMemProTech}) {
    // With AutoSize on, a label fits its width to its caption, so the bounds are set again once it
    // is off. The fixed 146 keeps a long caption in the left pair from running into the right
    // pair, which starts at 152.
    label->AutoSize = false;
    label->SetBounds(label->Left(), label->Top(), 146, 16);
  }

  pnCircum.SetBevelOuter(ui::TPanel::bvNone);
  pnCircum.SetAlign(ui::alTop);
  lbPxyIp.SetBounds(4, 7, 40, 15);
  edPxyIp.SetBounds(46, 4, 140, 21);
  lbPxyPt.SetBounds(192, 7, 34, 15);
  edPxyPt.SetBounds(228, 4, 66, 21);
  edPxyIp.SetImeMode(false);
  edPxyPt.SetImeMode(false);
  wbOrvexMsg.SetAlign(ui::alClient);

  Splitter1.SetHeight(3);
  Splitter1.SetAlign(ui::alTop);
  pnFuncbase.SetBevelOuter(ui::TPanel::bvNone);
  pnFuncbase.SetAlign(ui::alBottom);
  // The rows start closed. SetFuncRows opens the main row, and the two role menus open pnPut or
  // pnGet beneath it.
  for (ui::TPanel* row : {&pnMainFunc, &pnPut, &pnGet}) {
    row->SetBevelOuter(ui::TPanel::bvNone);
    row->SetHeight(0);
    row->SetAlign(ui::alTop);
  }
  Panel3.SetBevelOuter(ui::TPanel::bvNone);
  Panel3.SetAlign(ui::alClient);
  Memo2.SetReadOnly(true);
  mmMsg.SetReadOnly(true);  // a message the site sent
  Memo2.SetWordWrap(true);
  Memo2.SetAlign(ui::alClient);
  pnListBox.SetBevelOuter(ui::TPanel::bvNone);
  // Width 0 is the closed state of the list pair. Being aligned right inside Panel3, it takes its
  // width from Memo2 when ShowListPair opens it.
  pnListBox.SetWidth(0);
  pnListBox.SetAlign(ui::alRight);
  pnListBox1.SetBevelOuter(ui::TPanel::bvNone);
  pnListBox1.SetAlign(ui::alRight);
  lbMsgDetail.AutoSize = false;
  lbMsgDetail.SetHeight(16);
  lbMsgDetail.SetAlign(ui::alTop);
  ListBox1.SetAlign(ui::alClient);
  Splitter2.SetWidth(3);
  Splitter2.SetAlign(ui::alRight);
  pnListBox2.SetBevelOuter(ui::TPanel::bvNone);
  pnListBox2.SetAlign(ui::alClient);
  lbPJCategory.AutoSize = false;
  lbPJCategory.SetHeight(16);
  lbPJCategory.SetAlign(ui::alTop);
  pnSort.SetBevelOuter(ui::TPanel::bvNone);
  pnSort.SetHeight(0);
  pnSort.SetAlign(ui::alTop);
  ListBox2.SetAlign(ui::alClient);
}

// Two areas share Panel10: pnExChgBase with the forms and previews on the left, and pnWebBrowser2
// filling the rest, so widening the first narrows the second. The alignment of pnExChgBase is not
// set here but by SubFuncState and ExChgBaseShow.
void TOV::BuildRightColumn() {
  Panel10.SetBevelOuter(ui::TPanel::bvNone);
  Panel10.SetAlign(ui::alClient);
  pnExChgBase.SetBevelOuter(ui::TPanel::bvNone);
  pnMsg.SetBevelOuter(ui::TPanel::bvNone);
  lbMsg.SetBounds(4, 4, 400, 16);
  lbtitle.AutoSize = false;
  lbtitle.SetFontSize(11);
  for (ui::TPanel* panel : {&pnRegEntry, &pnRegEntrant, &pnresumme, &pnManWanted}) {
    panel->SetBevelOuter(ui::TPanel::bvNone);
  }
  for (ui::TLabel* label : {&lbRegDate, &lbRegCode, &lbRegName, &lbRegAbri, &lbRegAddress,
                            &lbRegCompany, &lbRegTel, &lbRegFax, &lbRegEMail}) {
    label->AutoSize = false;
  }
  Panel12.SetBevelOuter(ui::TPanel::bvNone);
  // The row with the four form buttons stays closed until a form gives it kButtonRowHeight, as
  // ManWanted does.
  Panel12.SetHeight(0);
  Panel12.SetAlign(ui::alBottom);
  pnWebBrowser2.SetBevelOuter(ui::TPanel::bvNone);
  pnWebBrowser2.SetAlign(ui::alClient);
  WebBrowser2.SetAlign(ui::alClient);
  // At height 0 the page above takes the whole panel; GuidePage and SubFuncState return to this
  // state.
  pnBid.SetHeight(0);
  pnBid.SetAlign(ui::alBottom);
  BuildApplicationForm();
  BuildResumeForm();
  BuildProjectForm();
  BuildBidPanel();
}

// Builds the application form from a table, one line per row: label, input field and sample text.
// A new row needs an entry here and a larger divisor in the resize handler below.
void TOV::BuildApplicationForm() {
  struct Row {
    const char* label;
    ui::TWinControl* field;
    const char* sample;
    bool japanese;
  };
  const Row rows[] = {
      {"*郵便番号", &edZip, "例）812-0011", false},
      {"*都道府県", &cbPref, "例）福岡県", false},
      {"*市区町村", &edCity, "例）福岡市博多区", true},
      {"*番　　  地", &edNum, "例）博多駅前1-2-3", true},
      {" 建物 . 階", &edBldg, "例）博多ビル5階", true},
      {" 組 織 名", &edOrg, "例）株式会社博多建設", true},
      {" 部 課 名", &edDept, "例）工事部積算課", true},
      {"*担 当 者", &edName, "例）博多太郎", true},
      {"*TEL", &edTel, "例）092-000-0000", false},
      {" FAX", &edFax, "例）092-000-0001", false},
      {" E-Mail", &edEmail, "例）taro@example.jp", false},
      {"*ﾊﾟｽﾜｰﾄﾞ", &edPassWord, "半角英数字で8文字まで", false},
      {"*貴殿略称", &edAbri, "例）博多建設", true},
  };
  for (const Row& row : rows) {
    // The pointers are kept twice: entryLabels_ owns them for the destructor, entryRows_ uses them
    // to place the rows.
    auto* label = new ui::TLabel(&pnRegEntry, row.label);
    auto* sample = new ui::TLabel(&pnRegEntry, row.sample);
    entryLabels_.push_back(label);
    entryLabels_.push_back(sample);
    entryRows_.push_back({label, row.field, sample});
    // The cast leaves out cbPref, a list, where nothing is typed; the other fields are edit boxes
    // and take the flag from the table.
    if (auto* edit = dynamic_cast<ui::TEdit*>(row.field)) edit->SetImeMode(row.japanese);
  }
  cbPref.Items.Assign(PrefectureOrder());
  edPassWord.SetPasswordChar('*');
  pnRegEntry.OnResize = [this](ui::TObject*) {
    // Thirteen rows on a fourteenth of the height each, which leaves a margin at the bottom. At
    // height 420 the step is 30: the first field lies at 23, the last at 383 and ends at 405.
    const int h = pnRegEntry.Height() / 14;
    for (std::size_t i = 0; i < entryRows_.size(); ++i) {
      const int k = static_cast<int>(i) + 1;
      entryRows_[i].label->SetBounds(8, k * h - 3, 62, 16);
      entryRows_[i].field->SetBounds(71, k * h - 7, 220, 22);
      // Only the position is set, so the sample text keeps its own size.
      entryRows_[i].sample->SetLeft(300);
      entryRows_[i].sample->SetTop(k * h - 3);
    }
  };
}

// Fills the choices of the resume form and sets the resize handlers of two panels, pnresumme and
// the member data panel pnRegEntrant. The groups hand on item positions, so changing the order of
// the items changes what a position means.
void TOV::BuildResumeForm() {
  rgmemstatus.Items.Assign({"発注", "受注", "受発注"});
  rgmemstatus.SetColumns(3);
  rgmemstatus.SetItemIndex(0);
  rgState.Items.Assign({"個人", "民間", "官庁"});
  rgState.SetColumns(3);
  rgState.SetItemIndex(1);
  cbCareer.Items.Assign(TypeCodeItems());
  rgOpenCondition.Items.Assign({"常時（実名）", "常時（匿名）", "PJ時のみ"});
  rgOpenCondition.SetColumns(3);
  rgOpenCondition.SetItemIndex(0);
  for (ui::TEdit* edit : {&edestyear, &edcirtification, &edhistory, &edachieve1, &edachieve2,
                          &edachieve3, &edAppeal1, &edappeal2, &edappeal3, &edappeal4,
                          &edappeal5, &edsoftware}) {
    // Turns the Japanese input method on for each of these fields but the year.
    edit->SetImeMode(edit != &edestyear);
  }
  pnresumme.OnResize = [this](ui::TObject*) {
    const int w = pnresumme.Width();
    // The height is cut into 17 bands, and a control is placed by its band number. At height 510 a
    // band is 30: the two groups on top cover 18 to 72, the field of band 3 starts at 74, and the
    // last group runs from 438 to 492.
    const int b = pnresumme.Height() / 17;
    const int half = w / 2 - 10;
    rgmemstatus.SetBounds(5, b - 12, half, 2 * b - 6);
    rgState.SetBounds(w / 2 + 5, b - 12, half, 2 * b - 6);
    // Puts a label and its field on band r, the field 4 higher so that the texts line up. A null
    // label marks a continuation line, as for the second and third achievement fields.
    auto row = [&](int r, ui::TLabel* label, ui::TWinControl& field, int left, int width) {
      if (label) label->SetBounds(5, r * b - 12, 40, 16);
      field.SetBounds(left, r * b - 16, width, 22);
    };
    row(3, &lbEstYear, edestyear, 50, 90);
    // Shares band 3 with the founding year, in the right half. It takes its left edge from
    // rgState, so rgState must have its bounds first.
    lbCareer.SetBounds(rgState.Left() + 3, 3 * b - 12, 40, 16);
    cbCareer.SetBounds(rgState.Left() + 50, 3 * b - 16, half - 50, 22);
    row(4, &lbCirtification, edcirtification, 50, w - 55);
    row(5, &lbHistory, edhistory, 50, w - 55);
    row(6, &lbAchieve, edachieve1, 50, w - 55);
    row(7, nullptr, edachieve2, 50, w - 55);
    row(8, nullptr, edachieve3, 50, w - 55);
    row(9, &lbAppeal, edAppeal1, 50, w - 55);
    row(10, nullptr, edappeal2, 50, w - 55);
    row(11, nullptr, edappeal3, 50, w - 55);
    row(12, nullptr, edappeal4, 50, w - 55);
    row(13, nullptr, edappeal5, 50, w - 55);
    row(14, &lbSoftware, edsoftware, 50, w - 55);
    rgOpenCondition.SetBounds(5, 15 * b - 12, w - 12, 2 * b - 6);
  };
  pnRegEntrant.OnResize = [this](ui::TObject*) {
    // Six rows, some of them holding two labels side by side, each half as wide as the panel less
    // a margin.
    const int a = pnRegEntrant.Height() / 6;
    const int w = pnRegEntrant.Width();
    const int half = w / 2 - 10;
    lbRegDate.SetBounds(10, a - 12, half, 16);
    lbRegCode.SetBounds(w / 2, a - 12, half, 16);
    lbRegName.SetBounds(10, 2 * a - 12, half, 16);
    lbRegAbri.SetBounds(w / 2, 2 * a - 12, half, 16);
    lbRegAddress.SetBounds(10, 3 * a - 12, w - 20, 16);
    lbRegCompany.SetBounds(10, 4 * a - 12, w - 20, 16);
    lbRegTel.SetBounds(10, 5 * a - 12, half, 16);
    lbRegFax.SetBounds(w / 2, 5 * a - 12, half, 16);
    // The sixth row would end 4 below six full steps, so it is held inside the panel. At height
    // 120 the step is 20, and the label goes to 104 instead of 108.
    lbRegEMail.SetBounds(10, std::min(6 * a - 12, pnRegEntrant.Height() - 16), w - 20, 16);
  };
}

void TOV::BuildProjectForm() {
  // PostProject passes the position in this group to PostingPeriod, so these items must stay in
  // the order that function expects.
  rgYXType.Items.Assign({"至急", "２～３日以内", "一週間以内", "それ以上"});
  rgYXType.SetColumns(4);
  rgYXType.SetItemIndex(0);
  cbPJType.Items.Assign(TypeCodeItems());
  // cbPJArea gets no items here: its areas depend on the region and are filled in by
  // ComboBox1Click.
  cbPJTerm.Items.Assign({"PJ単位", "PJ終了まで", "長期", "その他"});
  cbPJsubmit.Items.Assign({"電子データ", "本人参加", "宅配使用", "郵便使用", "その他"});
  cbPJPay.Items.Assign({"弊社条件", "受注者条件", "その他"});
  cbPJCost.Items.Assign({"一式", "単価", "入札", "日給", "週給", "月給", "年給", "PJ一括", "その他", ""});
  rgYXUpCond.Items.Assign({"履歴実名", "履歴匿名", "組織概要", "非公開"});
  rgYXUpCond.SetColumns(4);
  rgYXUpCond.SetItemIndex(0);
  pnManWanted.OnResize = [this](ui::TObject*) {
    const int w = pnManWanted.Width();
    // Eighteen bands, used as in the resume form. At height 540 a band is 30: the top group covers
    // 18 to 72, the field of band 16 ends at 486, and the last group runs from 498 to 532.
    const int a = pnManWanted.Height() / 18;
    rgYXType.SetBounds(5, a - 12, w - 10, 2 * a - 6);
    struct Row {
      int r;
      ui::TLabel* label;
      ui::TComboBox* list;
      ui::TEdit* edit;
    };
    // Each row names its band. A null label continues the row above; a null list marks a row with
    // nothing but free text.
    const Row rows[] = {
        {3, &lbPJType, &cbPJType, &edPJTYpe},      {4, &lbPJArea, &cbPJArea, &edPJArea},
        {5, &lbPJTerm, &cbPJTerm, &edPJTerm},      {6, &lbPJSubmit, &cbPJsubmit, &edPJSubmit},
        {7, &lbPJPay, &cbPJPay, &edPJPay},         {8, &lbPJName, nullptr, &edPJName},
        {9, &lbPJGeneral, nullptr, &edPJGeneral1}, {10, nullptr, nullptr, &edPJGeneral2},
        {11, &lbPJContent, nullptr, &edPJContent1}, {12, nullptr, nullptr, &edPJContent2},
        {13, nullptr, nullptr, &edPJContent3},     {14, &lbPJCost, &cbPJCost, &edPJCost},
        {15, &lbPJManType, nullptr, &edPJManType}, {16, &lbPJComment, nullptr, &edPJComment},
    };
    for (const Row& row : rows) {
      if (row.label) row.label->SetBounds(5, row.r * a - 12, 58, 16);
      // With a list, the edit box beside it takes the wording that goes with the choice. At width
      // 500 the list covers 66 to 200 and the box 205 to 490; without a list the box covers 66 to
      // 495.
      if (row.list) {
        row.list->SetBounds(66, row.r * a - 16, 134, 22);
        row.edit->SetBounds(205, row.r * a - 16, w - 215, 22);
      } else {
        row.edit->SetBounds(66, row.r * a - 16, w - 71, 22);
      }
    }
    rgYXUpCond.SetBounds(5, 17 * a - 12, w - 12, a + 4);
  };
}

// Sets up the panel below WebBrowser2 with the comment box, the choice of resume style and four
// buttons. It has height 0 until opened, so the resize handler does the placing.
void TOV::BuildBidPanel() {
  rgBidState.Items.Assign({"実名", "匿名", "概要"});
  rgBidState.SetColumns(3);
  rgBidState.SetItemIndex(0);
  mmComment.SetWordWrap(true);
  // A tab could not be sent anyway: Tab moves on, as in the other fields.
  mmComment.SetWantTabs(false);
  lbBid.AutoSize = false;
  lbComment.AutoSize = false;
  pnBid.OnResize = [this](ui::TObject*) {
    const int w = pnBid.Width();
    const int h = pnBid.Height();
    lbBid.SetBounds(8, 4, w - 16, 16);
    lbComment.SetBounds(8, 24, w - 16, 16);
    // The group and the buttons are placed from the bottom edge, and the comment box gets the
    // height left over, with 20 as its least. At height 300 it is 130 high and ends at 172, 8
    // above the group.
    mmComment.SetBounds(8, 42, w - 16, h > 170 ? h - 170 : 20);
    rgBidState.SetBounds(8, h - 120, w > 260 ? w - 16 : 240, 68);
    // The four buttons side by side, narrower where the panel is.
    const int bw = std::min(90, (w - 16 - 18) / 4);
    // The 16 and 18 taken off the width are the two margins of 8 and the three gaps of 6. At width
    // 300 a button is 66 wide, the buttons start at 8, 80, 152 and 224, and the last one ends at
    // 290.
    int x = 8;
    for (ui::TButton* b : {&bnAssign, &bnCancel, &bnEntryMsg, &bnSample}) {
      b->SetBounds(x, h - 44, bw, 28);
      x += bw + 6;
    }
  };
  bnCancel.SetEnabled(false);
  // Nothing of the site before a region is chosen.
  for (ui::TButton* button : {&bnInfPut, &bnInfGet, &bnRegistry, &bnEntry}) button->SetEnabled(false);
}

// Connects the controls to the member handlers. The lambdas hold this pointer, which is sound
// because the controls are members and go away with the window. Resize handlers of the forms are
// set where those forms are built.
void TOV::Wire() {
  OnShow = [this](ui::TObject* s) { FormShow(s); };
  ComboBox1.OnClick = [this](ui::TObject* s) { ComboBox1Click(s); };
  mnCircum.OnClick = [this](ui::TObject* s) { mnCircumClick(s); };
  bnEntry.OnClick = [this](ui::TObject* s) { bnEntryClick(s); };
  // The forms are the site's, not the program's: each field is read as it
  // shows by the button that sends it, and nothing else keeps it.
  edpassword1.SetReadAsShownBy({&bnEntry});
  edpassword2.SetReadAsShownBy({&bnEntry});
  // The proxy takes effect with the next request and is saved with the application.
  for (ui::TEdit* e : {&edPxyIp, &edPxyPt}) e->SetReadAsShownBy({&bnEntry, &bnMsgSend});
  for (ui::TEdit* e : {&edZip, &edCity, &edNum, &edBldg, &edOrg, &edDept, &edName, &edTel, &edFax, &edEmail,
                       &edPassWord, &edAbri})
    e->SetReadAsShownBy({&bnMsgSend});
  // Both buttons are named because these fields are sent twice over: bnCheck sends a draft for the
  // preview, bnMsgSend the final form.
  for (ui::TEdit* e : {&edestyear, &edcirtification, &edhistory, &edachieve1, &edachieve2, &edachieve3, &edAppeal1,
                       &edappeal2, &edappeal3, &edappeal4, &edappeal5, &edsoftware, &edPJTYpe, &edPJArea, &edPJTerm,
                       &edPJSubmit, &edPJPay, &edPJName, &edPJGeneral1, &edPJGeneral2, &edPJContent1, &edPJContent2,
                       &edPJContent3, &edPJCost, &edPJManType, &edPJComment})
    e->SetReadAsShownBy({&bnCheck, &bnMsgSend});
  mmComment.SetReadAsShownBy({&bnAssign, &bnEntryMsg});
  bnInfPut.OnClick = [this](ui::TObject* s) { bnInfPutClick(s); };
  bnInfGet.OnClick = [this](ui::TObject* s) { bnInfGetClick(s); };
  bnRegistry.OnClick = [this](ui::TObject* s) { bnRegistryClick(s); };
  bnOVrule.OnClick = [this](ui::TObject* s) { bnOVruleClick(s); };
  bnMsgSend.OnClick = [this](ui::TObject* s) { bnMsgSendClick(s); };
  bnCheck.OnClick = [this](ui::TObject* s) { bnCheckClick(s); };
  bnDelete.OnClick = [this](ui::TObject* s) { bnDeleteClick(s); };
  bnRefToSample.OnClick = [this](ui::TObject* s) { bnRefToSampleClick(s); };
  bnManWanted.OnClick = [this](ui::TObject* s) { bnManWantedClick(s); };
  bnEditManWanted.OnClick = [this](ui::TObject* s) { bnEditManWantedClick(s); };
  bnConfirmMsg.OnClick = [this](ui::TObject* s) { bnConfirmMsgClick(s); };
  bnHappyMsg.OnClick = [this](ui::TObject* s) { bnHappyMsgClick(s); };
  bnPJOpen.OnClick = [this](ui::TObject* s) { bnPJOpenClick(s); };
  bnCkeckORMem.OnClick = [this](ui::TObject* s) { bnCkeckORMemClick(s); };
  bnCheckOGMem.OnClick = [this](ui::TObject* s) { bnCheckOGMemClick(s); };
  bnSort1.OnClick = [this](ui::TObject* s) { bnSort1Click(s); };
  bnsort2.OnClick = [this](ui::TObject* s) { bnsort2Click(s); };
  ListBox1.OnClick = [this](ui::TObject* s) { ListBox1Click(s); };
  ListBox2.OnClick = [this](ui::TObject* s) { ListBox2Click(s); };
  bnAssign.OnClick = [this](ui::TObject* s) { bnAssignClick(s); };
  bnCancel.OnClick = [this](ui::TObject* s) { bnCancelClick(s); };
  bnEntryMsg.OnClick = [this](ui::TObject* s) { bnEntryMsgClick(s); };
  bnSample.OnClick = [this](ui::TObject* s) { bnSampleClick(s); };

  // Gives the upper block three sevenths of the column, 300 of 700; MainFuncState uses the same
  // share and must be changed with it.
  Panel1.OnResize = [this](ui::TObject*) { Panel2.SetHeight(Panel1.Height() * 3 / 7); };
  // The button rows in the left column are laid out from this panel's width as well, so one
  // handler serves them together.
  Panel13.OnResize = [this](ui::TObject*) { LayoutMainButtons(); };
  Panel12.OnResize = [this](ui::TObject*) {
    const int w = Panel12.Width();
    ui::TButton* buttons[] = {&bnCheck, &bnMsgSend, &bnDelete, &bnRefToSample};
    // One button to a quarter of the row. At width 800 they start at 64, 264, 464 and 664.
    // ExChgBaseShow repeats this formula, so a change belongs in both places.
    for (int k = 0; k < 4; ++k) buttons[k]->SetBounds(w / 8 - 36 + k * (w / 4), 8, 100, 26);
  };
  Panel10.OnResize = [this](ui::TObject*) {
    // Follows the new width only while the work area is open. After SubFuncState it is still
    // aligned left but has width 0, and after Hide it has no alignment; in both cases a resize
    // must not open it.
    if (pnExChgBase.Align() == ui::alLeft && pnExChgBase.Width() > 0) ExChgBaseShow();
  };
  pnExChgBase.OnResize = [this](ui::TObject*) {
    // Keeps the member data at a fifth of the work area while it is shown; the height test leaves
    // a closed panel closed.
    if (pnRegEntrant.Align() == ui::alTop && pnRegEntrant.Height() > 0) {
      pnRegEntrant.SetHeight(pnExChgBase.Height() / 5);
    }
  };
  // The comment box follows its panel, which gets its width only once the
  // work area is open.
  pnMsg.OnResize = [this](ui::TObject*) {
    if (pnMsg.Height() > 0) mmMsg.SetBounds(4, 24, std::max(0, pnMsg.Width() - 8), 40);
  };
  // A line chosen with the arrow keys opens like a clicked one, so that the
  // message shown is always the one the buttons act on.
  ListBox1.OnKeyUp = [this](ui::TObject* s, int&, ui::TShiftState) {
    // shownLine_ keeps a key that does not move the choice from opening the same line again. A
    // freshly filled list sets it to -1, so its first line can be opened too.
    if (ListBox1.ItemIndex() >= 0 && ListBox1.ItemIndex() != shownLine_) ListBox1Click(s);
  };
  pnSort.OnResize = [this](ui::TObject*) {
    const int half = pnSort.Width() / 2;
    // The second button takes the odd pixel: a width of 301 gives 150 and 151.
    bnSort1.SetBounds(0, 1, half, 25);
    bnsort2.SetBounds(half, 1, pnSort.Width() - half, 25);
  };
}

// Gives the controls their member names as text, spelled exactly as declared, mixed case included
// (bnSort1 but bnsort2). A control added to the window needs its own entry; the labels made with
// new in BuildApplicationForm get no name here.
void TOV::NameControls() {
  const std::pair<ui::TObject*, const char*> names[] = {
      {&Panel1, "Panel1"},
      {&Panel2, "Panel2"},
      {&Panel13, "Panel13"},
      {&ComboBox1, "ComboBox1"},
      {&mnCircum, "mnCircum"},
      {&pnEntry, "pnEntry"},
      {&Label1, "Label1"},
      {&Label2, "Label2"},
      {&edpassword1, "edpassword1"},
      {&edpassword2, "edpassword2"},
      {&CheckBox1, "CheckBox1"},
      {&bnEntry, "bnEntry"},
      {&pnMemShow, "pnMemShow"},
      {&lbMemName, "lbMemName"},
      {&lbMemStatus, "lbMemStatus"},
      {&lbMemCode, "lbMemCode"},
      {&lbMemProTech, "lbMemProTech"},
      {&pnCircum, "pnCircum"},
      {&lbPxyIp, "lbPxyIp"},
      {&lbPxyPt, "lbPxyPt"},
      {&edPxyIp, "edPxyIp"},
      {&edPxyPt, "edPxyPt"},
      {&wbOrvexMsg, "wbOrvexMsg"},
      {&Splitter1, "Splitter1"},
      {&Panel3, "Panel3"},
      {&Memo2, "Memo2"},
      {&pnListBox, "pnListBox"},
      {&pnListBox1, "pnListBox1"},
      {&lbMsgDetail, "lbMsgDetail"},
      {&ListBox1, "ListBox1"},
      {&Splitter2, "Splitter2"},
      {&pnListBox2, "pnListBox2"},
      {&lbPJCategory, "lbPJCategory"},
      {&pnSort, "pnSort"},
      {&bnSort1, "bnSort1"},
      {&bnsort2, "bnsort2"},
      {&ListBox2, "ListBox2"},
      {&pnFuncbase, "pnFuncbase"},
      {&pnMainFunc, "pnMainFunc"},
      {&bnInfPut, "bnInfPut"},
      {&bnInfGet, "bnInfGet"},
      {&bnRegistry, "bnRegistry"},
      {&bnOVrule, "bnOVrule"},
      {&pnPut, "pnPut"},
      {&bnManWanted, "bnManWanted"},
      {&bnEditManWanted, "bnEditManWanted"},
      {&bnConfirmMsg, "bnConfirmMsg"},
      {&bnCkeckORMem, "bnCkeckORMem"},
      {&pnGet, "pnGet"},
      {&bnPJOpen, "bnPJOpen"},
      {&bnHappyMsg, "bnHappyMsg"},
      {&bnCheckOGMem, "bnCheckOGMem"},
      {&Panel10, "Panel10"},
      {&pnExChgBase, "pnExChgBase"},
      {&pnMsg, "pnMsg"},
      {&lbMsg, "lbMsg"},
      {&mmMsg, "mmMsg"},
      {&lbtitle, "lbtitle"},
      {&pnRegEntry, "pnRegEntry"},
      {&edZip, "edZip"},
      {&cbPref, "cbPref"},
      {&edCity, "edCity"},
      {&edNum, "edNum"},
      {&edBldg, "edBldg"},
      {&edOrg, "edOrg"},
      {&edDept, "edDept"},
      {&edName, "edName"},
      {&edTel, "edTel"},
      {&edFax, "edFax"},
      {&edEmail, "edEmail"},
      {&edPassWord, "edPassWord"},
      {&edAbri, "edAbri"},
      {&pnRegEntrant, "pnRegEntrant"},
      {&lbRegDate, "lbRegDate"},
      {&lbRegCode, "lbRegCode"},
      {&lbRegName, "lbRegName"},
      {&lbRegAbri, "lbRegAbri"},
      {&lbRegAddress, "lbRegAddress"},
      {&lbRegCompany, "lbRegCompany"},
      {&lbRegTel, "lbRegTel"},
      {&lbRegFax, "lbRegFax"},
      {&lbRegEMail, "lbRegEMail"},
      {&pnresumme, "pnresumme"},
      {&rgmemstatus, "rgmemstatus"},
      {&rgState, "rgState"},
      {&lbEstYear, "lbEstYear"},
      {&lbCareer, "lbCareer"},
      {&lbCirtification, "lbCirtification"},
      {&lbHistory, "lbHistory"},
      {&lbAchieve, "lbAchieve"},
      {&lbAppeal, "lbAppeal"},
      {&lbSoftware, "lbSoftware"},
      {&edestyear, "edestyear"},
      {&cbCareer, "cbCareer"},
      {&edcirtification, "edcirtification"},
      {&edhistory, "edhistory"},
      {&edachieve1, "edachieve1"},
      {&edachieve2, "edachieve2"},
      {&edachieve3, "edachieve3"},
      {&edAppeal1, "edAppeal1"},
      {&edappeal2, "edappeal2"},
      {&edappeal3, "edappeal3"},
      {&edappeal4, "edappeal4"},
      {&edappeal5, "edappeal5"},
      {&edsoftware, "edsoftware"},
      {&rgOpenCondition, "rgOpenCondition"},
      {&pnManWanted, "pnManWanted"},
      {&rgYXType, "rgYXType"},
      {&lbPJType, "lbPJType"},
      {&lbPJArea, "lbPJArea"},
      {&lbPJTerm, "lbPJTerm"},
      {&lbPJSubmit, "lbPJSubmit"},
      {&lbPJPay, "lbPJPay"},
      {&lbPJName, "lbPJName"},
      {&lbPJGeneral, "lbPJGeneral"},
      {&lbPJContent, "lbPJContent"},
      {&lbPJCost, "lbPJCost"},
      {&lbPJManType, "lbPJManType"},
      {&lbPJComment, "lbPJComment"},
      {&cbPJType, "cbPJType"},
      {&cbPJArea, "cbPJArea"},
      {&cbPJTerm, "cbPJTerm"},
      {&cbPJsubmit, "cbPJsubmit"},
      {&cbPJPay, "cbPJPay"},
      {&cbPJCost, "cbPJCost"},
      {&edPJTYpe, "edPJTYpe"},
      {&edPJArea, "edPJArea"},
      {&edPJTerm, "edPJTerm"},
      {&edPJSubmit, "edPJSubmit"},
      {&edPJPay, "edPJPay"},
      {&edPJName, "edPJName"},
      {&edPJGeneral1, "edPJGeneral1"},
      {&edPJGeneral2, "edPJGeneral2"},
      {&edPJContent1, "edPJContent1"},
      {&edPJContent2, "edPJContent2"},
      {&edPJContent3, "edPJContent3"},
      {&edPJCost, "edPJCost"},
      {&edPJManType, "edPJManType"},
      {&edPJComment, "edPJComment"},
      {&rgYXUpCond, "rgYXUpCond"},
      {&WebBrowser1, "WebBrowser1"},
      {&WebBrowser3, "WebBrowser3"},
      {&Panel12, "Panel12"},
      {&bnCheck, "bnCheck"},
      {&bnMsgSend, "bnMsgSend"},
      {&bnDelete, "bnDelete"},
      {&bnRefToSample, "bnRefToSample"},
      {&pnWebBrowser2, "pnWebBrowser2"},
      {&WebBrowser2, "WebBrowser2"},
      {&pnBid, "pnBid"},
      {&lbBid, "lbBid"},
      {&lbComment, "lbComment"},
      {&mmComment, "mmComment"},
      {&rgBidState, "rgBidState"},
      {&bnAssign, "bnAssign"},
      {&bnCancel, "bnCancel"},
      {&bnEntryMsg, "bnEntryMsg"},
      {&bnSample, "bnSample"},
  };
  for (const auto& [object, name] : names) object->Name = name;
}

// --- panel states

void TOV::LayoutMainButtons() {
  // Places the region box and the buttons of the three rows, including rows that are closed at the
  // moment, so they are in position when opened.
  const int w = Panel13.Width();
  ComboBox1.SetBounds(3, 3, w - 6, Panel13.Height() - 7);
  ui::TButton* main[] = {&bnInfPut, &bnInfGet, &bnRegistry, &bnOVrule};
  // The main row steps by a fifth of the width, the role rows by a quarter. At width 300 the main
  // buttons start at 5, 65, 125 and 185, those of pnPut at 5, 80, 155 and 230.
  for (int k = 0; k < 4; ++k) main[k]->SetBounds(w / 8 - 32 + k * (w / 5), 5, 56, 26);
  ui::TButton* put[] = {&bnManWanted, &bnEditManWanted, &bnConfirmMsg, &bnCkeckORMem};
  for (int k = 0; k < 4; ++k) put[k]->SetBounds(w / 8 - 32 + k * (w / 4), 5, 66, 26);
  bnPJOpen.SetBounds(w / 8 - 32, 5, 66, 26);
  bnHappyMsg.SetBounds(w / 8 - 32 + w / 4, 5, 66, 26);
  // Skips the third place, so the button for the other side's members sits where bnCkeckORMem sits
  // in the other row.
  bnCheckOGMem.SetBounds(w / 8 - 32 + 3 * (w / 4), 5, 66, 26);
}

// Sets how many button rows have room. One row closes both role rows; with two, the caller must
// open pnPut or pnGet itself and close the other, as bnInfPutClick and bnInfGetClick do.
void TOV::SetFuncRows(int rows) {
  pnFuncbase.SetHeight(rows * funcRowHeight_);
  pnMainFunc.SetHeight(funcRowHeight_);
  if (rows < 2) {
    pnPut.SetHeight(0);
    pnGet.SetHeight(0);
  }
}

// The alignment goes first: an aligned control is sized by its parent's layout, which would
// override the zero bounds. Show the control again with Fill or ShowTop, which give it an
// alignment back.
void TOV::Hide(ui::TControl& control) {
  control.SetAlign(ui::alNone);
  control.SetBounds(0, 0, 0, 0);
}

// The control takes what the other aligned controls in its parent leave free, so collapse those
// that should not share the space.
void TOV::Fill(ui::TControl& control) {
  control.SetAlign(ui::alClient);
}

// Height 0 serves as another way to close a control: it keeps its place at the top and can be
// opened again by a height alone. Callers use this for the two preview browsers.
void TOV::ShowTop(ui::TControl& control, int height) {
  control.SetHeight(height);
  control.SetAlign(ui::alTop);
}

// Closes by width alone. The alignment and the panels inside keep their state, so ExChgBaseShow
// can bring the same content back.
void TOV::HideWorkArea() {
  pnExChgBase.SetWidth(0);
}

void TOV::HideListPair() {
  pnListBox.SetWidth(0);
}

// Opens the lists beside or over the memo. Equal widths give the first list the whole space, as
// for the own projects; a first width of 0 shows the second list alone; a value between shows both
// with the splitter.
void TOV::ShowListPair(int list1Width, int totalWidth) {
  // Beside the first list, the second shows a count of up to two digits
  // and the longest type name whole next to its scroll bar (a window
  // manager's title bar leaves the lists too short for all 29 types).
  constexpr int kTypeListWidth = 130;
  // Narrows the first list when the second would get too little. With 200 asked for out of 300, it
  // gets 300 - 3 - 130 = 167. If the total is below 133 the result is 0, and the splitter below
  // disappears with the first list.
  if (list1Width > 0 && list1Width < totalWidth)
    list1Width = std::max(0, std::min(list1Width, totalWidth - 3 - kTypeListWidth));
  pnListBox.SetWidth(totalWidth);
  pnListBox1.SetWidth(list1Width);
  Splitter2.SetWidth(list1Width > 0 ? 3 : 0);
}

// The state at the start: work area and lists closed, one button row. Hide takes the alignment
// from pnExChgBase, so FormShow calls SubFuncState afterwards, which sets it to the left again.
void TOV::MainFuncState() {
  Panel2.SetHeight(Panel1.Height() * 3 / 7);
  Hide(pnExChgBase);
  LayoutMainButtons();
  SetFuncRows(1);
  HideListPair();
}

// Closes the forms, previews and bid panel and gives the right side to WebBrowser2. The fields
// keep their values, which is why PostProject can still read the posting condition after calling
// this.
void TOV::SubFuncState() {
  pnMsg.SetHeight(0);
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{&lbtitle, &pnRegEntry, &pnRegEntrant,
                                                            &pnresumme, &pnManWanted}) {
    Hide(*c);
  }
  ShowTop(WebBrowser1, 0);
  ShowTop(WebBrowser3, 0);
  // Width 0 together with left alignment is the closed state that Panel10's resize handler checks
  // for.
  pnExChgBase.SetWidth(0);
  pnExChgBase.SetAlign(ui::alLeft);
  pnBid.SetHeight(0);
  Fill(pnWebBrowser2);
  Fill(WebBrowser2);
}

// Opens the work area but does not choose what it shows; callers such as ManWanted and
// ShowPagesTitled hide and fill the panels inside.
void TOV::ExChgBaseShow() {
  // The work area needs the whole screen; a narrow window grows first and
  // the area follows the new width (Panel10's resize comes back here).
  if (WindowState() != ui::wsMaximized && Width() < 900) SetWindowState(ui::wsMaximized);
  pnExChgBase.SetAlign(ui::alLeft);
  // Divides first, so the result is an even number: 1000 gives 333 * 2 = 666 and leaves 334 for
  // the page on the right.
  pnExChgBase.SetWidth(Panel10.Width() / 3 * 2);
  const int w = Panel12.Width();
  ui::TButton* buttons[] = {&bnCheck, &bnMsgSend, &bnDelete, &bnRefToSample};
  for (int k = 0; k < 4; ++k) buttons[k]->SetBounds(w / 8 - 36 + k * (w / 4), 8, 100, 26);
}

// Replaces the memo text, or adds to it when clear is false. The new content is put together in a
// separate vector, so the old lines are copied before Assign replaces them.
void TOV::MemoLines(const std::vector<std::string>& lines, bool clear) {
  std::vector<std::string> all = clear ? std::vector<std::string>() : Memo2.Lines().Items();
  // What is added stands apart from what the memo held and is scrolled to:
  // however long the memo has grown, the newest text is the one seen.
  if (!all.empty() && !all.back().empty() && !lines.empty() && !lines.front().empty()) all.push_back("");
  // Index of the first new line: a memo of three lines followed by the blank separator gives 4,
  // and the memo scrolls there after an addition.
  const int first = static_cast<int>(all.size());
  all.insert(all.end(), lines.begin(), lines.end());
  Memo2.Lines().Assign(all);
  if (!clear) Memo2.ScrollToShow(first);
}

void TOV::FailureLines(const std::vector<std::string>& lines, bool clear) {
  // The lists lie over the memo; the memo takes its width before it scrolls.
  HideListPair();
  MemoLines(lines, clear);
}

// Opens or closes the proxy row. The fields keep their text when the row is closed, and Request
// goes on using it.
void TOV::mnCircumClick(ui::TObject*) {
  pnCircum.SetHeight(pnCircum.Height() > 0 ? 0 : kCircumHeight);
}

// --- pages

std::optional<std::string> TOV::SitePage(const std::string& file) const {
  // Builds the address of a page directly under the site base. The result may be empty, and
  // callers hand it to Navigate as it is.
  return PageAddress(Site, Site.SiteBase, {{PagePart::Fixed, file}});
}

std::optional<std::string> TOV::PubPage(const std::vector<PagePart>& parts) const {
  // The region's block code is the first folder. With block B00, the preview parts of a project
  // key K give "B00/PJTmp/K.htm" below Site.PubDir. BlockCode must therefore be set before a page
  // is opened.
  std::vector<PagePart> all = {{PagePart::Name, Site.BlockCode}, {PagePart::Fixed, "/"}};
  all.insert(all.end(), parts.begin(), parts.end());
  return PageAddress(Site, Site.PubDir, all);
}

// Closes the bid panel, which shares the space below the page, and shows the page in the full
// height.
void TOV::GuidePage(const std::string& file) {
  pnBid.SetHeight(0);
  Fill(WebBrowser2);
  WebBrowser2.Navigate(SitePage(file));
}

// --- requests

bool TOV::Request(const std::string& operation, const std::vector<std::string>& values,
                  const std::vector<std::string>& texts) {
  // Builds the whole request before anything is sent. An error found by BuildRequest takes
  // precedence: the refusal from UnholdableField replaces it only when the request is otherwise
  // good.
  RequestText request = BuildRequest(operation, values, texts);
  // A character CP932 has no code for would reach the site as '?'.
  if (std::string refusal = UnholdableField(operation); request.ok() && !refusal.empty()) {
    request.error = std::move(refusal);
  }
  if (!request.ok()) {
    // Emptied so that a caller cannot mistake the reply to an earlier request for an answer to
    // this one.
    Site.ReplyText.clear();
    FailureLines({request.error}, false);
    return false;
  }
  // The handler waits for the reply as before, but the program stays alive
  // meanwhile: the box names the request and can stop it.
  if (!wait_) wait_ = std::make_unique<TOVWait>();
  // Closes the box on leaving the function, by return or by exception, so no path can leave it
  // open.
  struct Showing {
    TOVWait& box;
    ~Showing() { box.End(); }
  } showing{*wait_};
  wait_->Begin(RequestCaption(operation));
  // The proxy is read from its fields at the time of each request, so a change counts at once
  // without being saved. The callback asks the box whether to go on waiting.
  const RequestResult result = Request_Response(Site, *transport_, request.text, edPxyIp.Text(),
                                                edPxyPt.Text(), [this] { return wait_->KeepWaiting(); });
  // The message can run over several lines and is split for the memo. A true result speaks for the
  // transfer; the caller still has to read the content of the reply.
  if (!result.ok) FailureLines(Lines(result.message), false);
  return result.ok;
}

// Looks through the typed fields that belong to the operation and returns a refusal for the first
// one with a character CP932 lacks, or an empty string. It reads the edit boxes rather than the
// finished values, so the message can name the field. Operations not listed below have just the
// proxy fields checked.
std::string TOV::UnholdableField(const std::string& operation) const {
  struct Typed {
    const ui::TEdit* edit;
    std::string label;
  };
  std::vector<Typed> typed;
  // The proxy fields count only together; they are named by their labels.
  if (!edPxyIp.Text().empty() && !edPxyPt.Text().empty()) {
    typed = {{&edPxyIp, lbPxyIp.Caption()}, {&edPxyPt, lbPxyPt.Caption()}};
  }
  // The keys go to FieldLabel as they stand, odd spellings such as "Establised:" and "PJManTYpe:"
  // included, and must match what it knows. Choices from lists are left out, as nothing is typed
  // there. A new edit box on one of these forms needs an entry here to be checked.
  std::vector<std::pair<const ui::TEdit*, const char*>> keyed;
  if (operation == "freeme") {
    keyed = {{&edpassword1, "RegPassWord:"}, {&edpassword2, "NewPassWord:"}};
  } else if (operation == "uniqueid") {
    keyed = {{&edZip, "Zip:"},   {&edCity, "City:"},   {&edNum, "Num:"},          {&edBldg, "Bldg:"},
             {&edOrg, "Org:"},   {&edDept, "Dept:"},   {&edName, "Name:"},        {&edTel, "Tel:"},
             {&edFax, "Fax:"},   {&edEmail, "EMail:"}, {&edPassWord, "PassWord:"}, {&edAbri, "Abri:"}};
  } else if (operation == "checkmyresumme") {
    keyed = {{&edestyear, "Establised:"}, {&edcirtification, "Cirtification:"}, {&edhistory, "History:"},
             {&edachieve1, "Achieve1:"},  {&edachieve2, "Achieve2:"},           {&edachieve3, "Achieve3:"},
             {&edAppeal1, "Appeal1:"},    {&edappeal2, "Appeal2:"},             {&edappeal3, "Appeal3:"},
             {&edappeal4, "Appeal4:"},    {&edappeal5, "Appeal5:"},             {&edsoftware, "Software:"}};
  } else if (operation == "checkmypjform") {
    keyed = {{&edPJTYpe, "PJTypeCom:"},       {&edPJArea, "PJAreaCom:"},       {&edPJTerm, "PJTermCom:"},
             {&edPJSubmit, "PJSubmitCom:"},   {&edPJPay, "PJPayCom:"},         {&edPJName, "PJName:"},
             {&edPJGeneral1, "PJGeneral1:"},  {&edPJGeneral2, "PJGeneral2:"},  {&edPJContent1, "PJContent1:"},
             {&edPJContent2, "PJContent2:"},  {&edPJContent3, "PJContent3:"},  {&edPJCost, "PJCostCom:"},
             {&edPJManType, "PJManTYpe:"},    {&edPJComment, "PJComment:"}};
  }
  // From here on the form fields carry their labels like the proxy fields, and one loop checks
  // both kinds. The list order decides which field is reported when several are at fault.
  for (const auto& [edit, key] : keyed) typed.push_back({edit, FieldLabel(operation, key)});
  for (const Typed& field : typed) {
    if (const std::optional<char32_t> c = field.edit->FirstCharNotInCp932()) {
      // An emoji in the project name, for example, ends the search here with that field's label
      // and the character in the refusal.
      return CharacterRefusal(field.label, *c, true);
    }
  }
  return {};
}

bool TOV::MemberRequest(const std::string& operation, const std::vector<std::string>& values,
                        const std::vector<std::string>& texts) {
  // Member number and password come first, then the operation's own values. "checkmypjs" sends
  // just these two, "pjcontent" a third one for the project. They are read from Site at each call,
  // so a new region check or login counts from the next request on.
  std::vector<std::string> all = {Site.MemberNo, Site.MemberPass};
  all.insert(all.end(), values.begin(), values.end());
  return Request(operation, all, texts);
}

}  // namespace vorn::exchange
