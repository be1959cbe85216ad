// Open projects and applications (contractor side), reactions and
// designations (orderer side), replies and their acknowledgement.
#include "exchange/code_tables.h"
#include "exchange/field_labels.h"
#include "exchange/reply_reading.h"
#include "exchange/request_text.h"
#include "exchange/window/ov_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/message_box.h"

namespace vorn::exchange {

namespace ui = platform::ui;

namespace {

// The limit for one sending, used both for project applications and for designated members.
constexpr int kMaxChosen = 3;
// Put in front of a chosen line. MarkChosenLine tests and removes it as 2 bytes, which is the
// length of this character in CP932.
constexpr const char* kStar = "★";

// The test on from matters because substr throws when it starts beyond the end. A date that is too
// short gives a shorter or empty part instead.
std::string DatePart(const std::string& date, std::size_t from, std::size_t count) {
  return from < date.size() ? date.substr(from, count) : std::string();
}

}  // namespace

// --- open projects and applications

void TOV::bnPJOpenClick(ui::TObject*) {
  pnSort.SetHeight(0);
  lbPJCategory.SetCaption("ジャンル");
  lbMsgDetail.SetCaption("公開中のＰＪ");
  bnAssign.SetCaption("ＰＪ指定");
  // Earlier choices belong to the previous view, so they are dropped before the list is fetched.
  Applications.clear();
  ResetBidPanel();
  SetFuncRows(1);
  // The state has to be set before the user can click a line, because both list boxes and the
  // choose, cancel and send buttons branch on it.
  ExchangeState = 5;
  WannaSeeOpenPJ();
  EditingProject = false;
}

// Fetches the open projects and shows how many there are of each type; ListBox1 stays empty until
// a type is clicked. An unreadable reply leaves the earlier Projects in place, while a count of 0
// ends with a message before the lists are touched.
void TOV::WannaSeeOpenPJ() {
  if (!MemberRequest("checkopenpjs", {})) return;
  std::string refusal;
  const std::optional<ProjectListReply> list = ReadProjectList(Site.ReplyText, &refusal);
  if (!list) {
    MemoLines({refusal}, false);
    return;
  }
  OpenProjectCount = list->count;
  if (list->count == 0) {
    MemoLines({"", Profile.RegName + "様へ", "", " 現在公開募集しているＰＪ（プロジェクト）はありません。"});
    return;
  }
  ListBox1.Items.Clear();
  shownLine_ = -1;
  ShowListPair(Panel3.Width() * 3 / 5, Panel3.Width());  // the genres whole
  Projects = list->entries;
  ProjectIndex.clear();
  std::array<int, kTypeCodeCount> tally{};
  // The type is used as an index without a test, so entries must carry a code from 0 to
  // kTypeCodeCount - 1.
  for (const ProjectEntry& e : Projects) ++tally[static_cast<std::size_t>(e.type)];
  std::vector<std::string> lines;
  // Types without projects get a line too, because ListBox2Click takes the line number as the type
  // code. Leaving out a zero line would shift the codes after it.
  for (int r = 0; r < kTypeCodeCount; ++r) {
    lines.push_back(std::to_string(tally[static_cast<std::size_t>(r)]) + " > " + ProTech(r));
  }
  ListBox2.Items.Assign(lines);
  chosenType_ = -1;
  if (list->leftOut > 0) MemoLines({LeftOutLine(list->leftOut)}, false);
}

// Lists the projects of one type and fills ProjectIndex so that a line leads back to its entry.
// With types 2, 5, 2 and code 2, the lines are numbered 1 and 2 and ProjectIndex holds 0 and 2.
// Choosing a type also drops the applications collected so far, since their stars vanish with the
// old lines.
void TOV::ListOpenProjectsOfType(int code) {
  Applications.clear();
  shownLine_ = -1;
  bnCancel.SetEnabled(false);
  bnAssign.SetEnabled(true);
  std::vector<std::string> lines;
  ProjectIndex.clear();
  // The count comes from the reply and may differ from the number of entries kept, so the smaller
  // of the two bounds the loop.
  const int shown = std::min(OpenProjectCount, static_cast<int>(Projects.size()));
  for (int i = 0; i < shown; ++i) {
    const ProjectEntry& e = Projects[static_cast<std::size_t>(i)];
    if (e.type != code) continue;
    lines.push_back(OpenProjectLine(static_cast<int>(lines.size()) + 1, e));
    ProjectIndex.push_back(i);
  }
  ListBox1.Items.Assign(lines);
}

void TOV::OpenOpenProject() {
  const ProjectEntry* chosen = ChosenProject();
  if (!chosen) return;
  const ProjectEntry& e = *chosen;
  pnMsg.SetHeight(0);
  ShowPagesTitled(e.name + "の公募内容");
  Panel12.SetHeight(0);
  ShowBidPanel(e.name + " 参加申込", "コメント（受注者→発注者）", "概要");
  // bnAssignClick and bnCancelClick work on CurrentProject, so opening a project decides what they
  // will apply for or take back.
  CurrentProject = ProjectKey(e);
  shownLine_ = ListBox1.ItemIndex();
  OpenProjectPages(CurrentProject, e.owner, false);
}

// Shared by applications and designations. Only the third state item differs between them, so it
// is replaced on each use while the first two stay.
void TOV::ShowBidPanel(const std::string& title, const std::string& comment, const std::string& third) {
  pnBid.SetHeight(pnWebBrowser2.Height() / 2);
  lbBid.SetCaption(title);
  lbComment.SetCaption(comment);
  rgBidState.Items.Set(2, third);
}

// Clears what a previous view left in the comment panel. With shownLine_ at -1, choosing and
// acknowledging do nothing until a project or message has been opened.
void TOV::ResetBidPanel() {
  mmComment.Clear();
  rgBidState.SetItemIndex(0);
  shownLine_ = -1;
  // Nothing is chosen yet, whatever the last view left.
  bnAssign.SetEnabled(true);
  bnCancel.SetEnabled(false);
}

// --- reactions and replies

void TOV::bnConfirmMsgClick(ui::TObject*) {
  // Side 0 goes with state 6 and side 1 with state 7. Both are set before OpenMessageView, which
  // reads MessageSide to count the messages.
  MessageSide = 0;
  ExchangeState = 6;
  bnAssign.SetCaption("会員指定");
  // There is one place per message slot, so a designation is found by the same index as its
  // message in kept. An empty text means the member is not designated, and designationCount_
  // counts the filled places.
  designations_.assign(kMessagesPerSide, ChosenText());
  designationCount_ = 0;
  OpenMessageView();
}

void TOV::bnHappyMsgClick(ui::TObject*) {
  MessageSide = 1;
  ExchangeState = 7;
  for (ui::TButton* button : {&bnCheck, &bnDelete, &bnRefToSample}) {
    button->SetCaption("");
    button->SetEnabled(false);
  }
  // In state 7 the ordinary send button acknowledges the reply: bnMsgSendClick calls
  // AcknowledgeReply. The other three buttons of that row have no part here and are blanked.
  bnMsgSend.SetCaption("了　解");
  bnMsgSend.SetEnabled(true);
  OpenMessageView();
}

// Common start of both message views. It sends no request: the messages were taken in by
// MessageIntake, and only their counts are listed here.
void TOV::OpenMessageView() {
  ResetBidPanel();
  pnSort.SetHeight(0);
  lbPJCategory.SetCaption("ジャンル");
  lbMsgDetail.SetCaption("返答されたＰＪ");
  SetFuncRows(1);
  WannaCheckMsg();
  EditingProject = false;
}

void TOV::WannaCheckMsg() {
  ListBox1.Items.Clear();
  shownLine_ = -1;
  ShowListPair(Panel3.Width() * 3 / 5, Panel3.Width());  // the genres whole
  const exchange::MessageSide& side = Messages.sides[static_cast<std::size_t>(MessageSide)];
  std::vector<std::string> lines;
  // As with open projects, each type keeps its line even at 0, because the line number is passed
  // on as the type code.
  for (int r = 0; r < kTypeCodeCount; ++r) {
    lines.push_back(std::to_string(side.tally[static_cast<std::size_t>(r)]) + " > " + ProTech(r));
  }
  ListBox2.Items.Assign(lines);
  ProjectIndex.clear();
  chosenType_ = -1;
}

void TOV::ListMessagesOfType(int code) {
  const exchange::MessageSide& side = Messages.sides[static_cast<std::size_t>(MessageSide)];
  std::vector<std::string> lines;
  ProjectIndex.clear();
  for (std::size_t slot = 0; slot < side.kept.size(); ++slot) {
    const Message& m = side.kept[slot];
    if (TypeOfKey(m.project) != code) continue;
    const std::string name = platform::text::CutBytes(ProjectNameOfKey(m.project), kProjectLineBytes);
    // "20240503" gives "2024", "05" and "03". The last part takes up to 4 bytes, so a longer
    // ending is not cut at 2.
    const std::string yyyy = DatePart(m.date, 0, 4), mm = DatePart(m.date, 4, 2), dd = DatePart(m.date, 6, 4);
    if (ExchangeState == 6) {
      lines.push_back(name + " <" + mm + "/" + dd + "> " + m.fileSize);
    } else {
      lines.push_back("No." + std::to_string(lines.size() + 1) + "  " + name + " <" + yyyy + "/" + mm + "/" +
                      dd + ">");
    }
    ProjectIndex.push_back(static_cast<int>(slot));
  }
  ListBox1.Items.Assign(lines);
  shownLine_ = -1;
  // A message is shown only once: the first one opens with its list, so
  // that none can be acknowledged or answered unread.
  if (!lines.empty()) {
    ListBox1.SetItemIndex(0);
    OpenMessage();
  }
}

// Turns the shown line into a slot of kept, or -1 when no message is open. Callers test for -1
// before they index.
int TOV::ChosenSlot() const {
  // The message shown, not merely the line the cursor stands on.
  const int line = shownLine_;
  if (line < 0 || line >= static_cast<int>(ProjectIndex.size())) return -1;
  return ProjectIndex[static_cast<std::size_t>(line)];
}

void TOV::OpenMessage() {
  const int line = ListBox1.ItemIndex();
  if (line < 0 || line >= static_cast<int>(ProjectIndex.size())) return;
  // Has to come before ChosenSlot, which reads shownLine_ and would otherwise return the slot of
  // the message opened before.
  shownLine_ = line;
  const int slot = ChosenSlot();
  const Message& m = Messages.sides[static_cast<std::size_t>(MessageSide)].kept[static_cast<std::size_t>(slot)];
  // The work area first: the comment box takes its panel's width.
  ShowPagesTitled(ExchangeState == 6 ? "ＰＪ参加申込者の履歴書" : "ＰＪ提供組織の履歴書");
  ShowTop(pnMsg, 100);
  lbMsg.SetCaption(ExchangeState == 6 ? "ＰＪ参加申込者からのコメント" : "ＰＪ提供組織からのコメント");
  // The max keeps the width from going negative when the panel is narrower than the 8 pixels of
  // margin.
  mmMsg.SetBounds(4, 24, std::max(0, pnMsg.Width() - 8), 40);
  std::vector<std::string> content = {m.content};
  if (ExchangeState == 7) content.push_back("（注）伝言は一回だけの表示です。必ずＰＪ提供者と連絡をとってください！！");
  mmMsg.Lines().Assign(content);
  ShowTop(WebBrowser1, 0);
  Fill(WebBrowser3);
  WebBrowser3.Navigate(PubPage({{PagePart::FilePart, m.file}}));
  // Designations go project by project: while some are chosen, the project
  // they belong to stays the current one, whatever message is opened.
  if (ExchangeState != 6 || designationCount_ == 0) CurrentProject = m.project;
  if (ExchangeState == 6) {
    Panel12.SetHeight(0);
    ShowBidPanel(ProjectNameOfKey(m.project) + " 指名", "コメント（発注者→受注者）", "無し");
    bnEntryMsg.SetCaption("最終決定");
  } else {
    // The reply is acknowledged with the send button.
    pnBid.SetHeight(0);
    Panel12.SetHeight(kButtonRowHeight);
  }
}

// --- choosing, cancelling and sending

void TOV::MarkChosenLine(bool mark) {
  const int line = shownLine_;
  if (line < 0 || line >= ListBox1.Items.Count()) return;
  std::string text = ListBox1.Items[line];
  const bool marked = text.compare(0, 2, kStar) == 0;
  if (mark && !marked) text = kStar + text;
  if (!mark && marked) text.erase(0, 2);
  ListBox1.Items.Set(line, text);
  ListBox1.SetItemIndex(line);
  shownLine_ = line;
}

// Builds the text that bnAssignClick stores, from the project key or the member named in first. It
// checks the characters, then the build, then the length; a nullopt at any stage means that
// nothing was chosen. The comment is returned beside the text so that CommentLeftOut can later
// compare it with the box.
std::optional<TOV::ChosenText> TOV::ChooseWithComment(const std::string& first) {
  if (const std::optional<char32_t> c = mmComment.FirstCharNotInCp932()) {
    ui::MessageDlg(CharacterRefusal(FieldLabel({}, "msgcontent:"), *c, false), ui::mtWarning, ui::mbOK);
    return std::nullopt;
  }
  const std::string typed = mmComment.Text();
  std::string error;
  std::size_t room = 0;
  // Both builders report through error and also set room, the bytes of comment the record can
  // take.
  const std::string text = ExchangeState == 5 ? ApplicationText(first, typed, rgBidState.ItemIndex(), error, &room)
                                              : DesignationText(first, typed, rgBidState.ItemIndex(), error, &room);
  if (!error.empty()) {
    ui::MessageDlg(error, ui::mtWarning, ui::mbOK);
    return std::nullopt;
  }
  // The record holds what it holds; the user decides before it is cut.
  const std::string comment = CommentLine(typed);
  // Compared in bytes after CommentLine has shaped the text. With a room of 100, the question
  // speaks of 100 bytes or 50 full-width characters. No is the default button, so Enter does not
  // accept the cut.
  if (comment.size() > room &&
      ui::MessageDlg("コメントが長すぎます。伝言に入るのは先頭の " + std::to_string(room) + " バイト（全角 " +
                         std::to_string(room / 2) + " 文字）までで、残りは送られません。切り詰めて" +
                         bnAssign.Caption() + "しますか？",
                     ui::mtConfirmation, ui::mbYesNo, ui::mbNo) != ui::mrYes) {
    return std::nullopt;
  }
  return ChosenText{text, comment};
}

void TOV::bnAssignClick(ui::TObject*) {
  if (ExchangeState == 5) {
    // Needs an opened project and fewer than kMaxChosen applications. The button is disabled at
    // the limit as well, but this test is the one that holds the count.
    if (shownLine_ < 0 || static_cast<int>(Applications.size()) >= kMaxChosen) return;
    std::optional<ChosenText> chosen = ChooseWithComment(CurrentProject);
    if (!chosen) return;
    Applications.push_back(std::move(*chosen));
    bnCancel.SetEnabled(true);
    if (static_cast<int>(Applications.size()) >= kMaxChosen) bnAssign.SetEnabled(false);
    MarkChosenLine(true);
  } else if (ExchangeState == 6) {
    const int slot = ChosenSlot();
    if (slot < 0 || designationCount_ >= kMaxChosen) return;
    const Message& m = Messages.sides[0].kept[static_cast<std::size_t>(slot)];
    // One sending covers a single project. While something is designated, OpenMessage does not
    // move CurrentProject, so a message from another project shows up here as a mismatch.
    if (m.project != CurrentProject) {
      ui::MessageDlg("ＰＪ単位で指名します！いま異なるＰＪで参加者を指名しようとしています。", ui::mtWarning, ui::mbOK);
      return;
    }
    // The designation names the member the site named, or none: the site
    // tells him he was chosen and removes the posting.
    if (const std::string refusal = SenderRefusal(m); !refusal.empty()) {
      ui::MessageDlg(refusal, ui::mtWarning, ui::mbOK);
      return;
    }
    std::optional<ChosenText> chosen = ChooseWithComment(SenderOf(m));
    if (!chosen) return;
    ChosenText& place = designations_[static_cast<std::size_t>(slot)];
    // Designating the same member again replaces the text without counting him twice, so the count
    // stays equal to the filled places.
    if (place.text.empty()) ++designationCount_;
    place = std::move(*chosen);
    bnCancel.SetEnabled(true);
    if (designationCount_ >= kMaxChosen) bnAssign.SetEnabled(false);
    MarkChosenLine(true);
  }
}

// Tells whether the box holds a comment that no chosen record carries. A box with only spaces
// counts as empty. If "A" was chosen and the box now says "B", the result is true and the user is
// asked before sending.
bool TOV::CommentLeftOut() const {
  const std::string comment = CommentLine(mmComment.Text());
  if (comment.find_first_not_of(' ') == std::string::npos) return false;
  for (const ChosenText& d : ExchangeState == 5 ? Applications : designations_) {
    if (!d.text.empty() && d.comment == comment) return false;
  }
  return true;
}

// The caption of bnAssign names the action, so one text serves both views. The middle sentence
// appears only when something has been chosen, because otherwise there is no earlier comment that
// would go.
std::string TOV::CommentLeftOutQuestion() const {
  const std::string& chosen = bnAssign.Caption();
  const bool any = ExchangeState == 5 ? !Applications.empty() : designationCount_ > 0;
  return "コメント欄の文章はどの" + chosen + "にも入っていないため、送られません。" +
         (any ? "送られるのは、それぞれ" + chosen + "したときのコメントです。" : std::string()) +
         "このまま送信しますか？";
}

void TOV::bnCancelClick(ui::TObject*) {
  if (ExchangeState == 5) {
    // The remaining applications move to a new vector without gaps, so its size stays the number
    // compared with kMaxChosen.
    std::vector<ChosenText> kept;
    for (ChosenText& chosen : Applications) {
      if (chosen.text.find(CurrentProject) == std::string::npos) kept.push_back(std::move(chosen));
    }
    Applications = std::move(kept);
    if (Applications.empty()) bnCancel.SetEnabled(false);
    bnAssign.SetEnabled(true);
  } else if (ExchangeState == 6) {
    const int slot = ChosenSlot();
    if (slot < 0) return;
    ChosenText& place = designations_[static_cast<std::size_t>(slot)];
    // The place is emptied, not erased, so the other designations keep their slots. Without this
    // test, cancelling a message that was not designated would lower the count.
    if (!place.text.empty()) {
      place = ChosenText();
      --designationCount_;
    }
    if (designationCount_ == 0) {
      bnCancel.SetEnabled(false);
      // Nothing chosen any more: the message shown gives the project again.
      CurrentProject = Messages.sides[0].kept[static_cast<std::size_t>(slot)].project;
    }
    // After a cancel there is room for another choice, so the button that was disabled at the
    // limit comes back.
    bnAssign.SetEnabled(true);
  } else {
    return;
  }
  // Reached from both views; the star comes off the shown line, which is the one just cancelled.
  MarkChosenLine(false);
}

void TOV::bnEntryMsgClick(ui::TObject*) {
  if (ExchangeState != 5 && ExchangeState != 6) return;
  // The FootPrint goes with the sizes as the applicants gave them, or
  // nothing goes: asked nothing first, since no answer would send it.
  std::string footprint;
  // An applicant's data may make the FootPrint impossible. Finding that out first spares the user
  // two questions that would lead to no sending.
  if (ExchangeState == 6) {
    std::string refusal;
    footprint = FootPrint(Messages.sides[0].kept, CurrentProject, "assign", refusal);
    if (!refusal.empty()) {
      ui::MessageDlg(refusal, ui::mtWarning, ui::mbOK);
      return;
    }
  }
  // The comment goes with ＰＪ指定 or 会員指定, as it stood then; one typed
  // or changed after the last of them would be lost without a word.
  if (CommentLeftOut() &&
      ui::MessageDlg(CommentLeftOutQuestion(), ui::mtConfirmation, ui::mbYesNo, ui::mbNo) != ui::mrYes) {
    return;
  }
  const std::string& n = Profile.RegName;
  if (ExchangeState == 5) {
    std::vector<std::string> texts;
    for (const ChosenText& a : Applications) texts.push_back(a.text);
    if (!MemberRequest("joinyourpj", {}, texts)) return;
    // The prefix is 8 bytes long, so substr(8) below leaves what the site added: "igotmsg:2" gives
    // "2". Any other beginning is shown as a failure, and the choices stay for another try.
    if (Site.ReplyText.compare(0, 8, "igotmsg:") != 0) {
      FailureLines({n + "様へ", "", "何らかの理由によりＰＪ参加申込の受付ができませんでした。", "",
                    "Orvex管理部にお問い合わせください。"});
      return;
    }
    const std::string k = OneLineText(Site.ReplyText.substr(8), 40);
    SubFuncState();
    HideListPair();
    MemoLines({n + "様へ", "", "送付いただいた [ " + k + " 通 ] のＰＪ参加申込を受付ました。", "",
               "後日、ＰＪ参加募集者からの伝言をお待ちください。"});
  } else if (ExchangeState == 6) {
    std::vector<std::string> texts;
    // The places are walked in slot order and the empty ones skipped, so texts holds only real
    // designations. None at all means that everyone who applied is refused.
    for (const ChosenText& d : designations_) {
      if (!d.text.empty() && texts.size() < 4) texts.push_back(d.text);
    }
    // Refusing everyone also removes the posting: nothing undoes it, so
    // Enter alone does not send it.
    if (texts.empty() &&
        ui::MessageDlg("この " + PJBreak() + " に参加申込した全員に断り伝言を送ろうとしています？　よろしいですか？",
                       ui::mtConfirmation, ui::mbYesNo, ui::mbNo) != ui::mrYes) {
      return;
    }
    // The key and the FootPrint both belong to CurrentProject, as do the designations, because
    // bnAssignClick accepts no message of another project.
    if (!MemberRequest("assign", {CurrentProject, footprint}, texts)) return;
    // Here the prefix is 12 bytes, so "irepliedall:3" gives "3" in the message below.
    if (Site.ReplyText.compare(0, 12, "irepliedall:") != 0) {
      FailureLines({n + "様へ", "", "何らかの理由により指定された会員への指名伝言の受付ができませんでした。", "",
                    "Orvex管理部にお問い合わせください。"});
      return;
    }
    const std::string k = OneLineText(Site.ReplyText.substr(12), 40);
    SubFuncState();
    HideListPair();
    MemoLines({n + "様へ", "", "送付いただいた [ " + k + " 通 ] で参加者を指名しました。", "",
               "後日、仕事依頼を指定されたＰＪ会員からの返答をお待ちください。", "",
               "これで、掲載ＰＪの会員指定が終了しました。", "同時に、このＰＪ公募はサーバから抹消されました。",
               "また指名されなかった他のＰＪ参加希望者には規定のお断り伝言が送付されました。", "",
               "Orvexのご利用ありがとうございました。"});
  }
}

// Confirms the one reply that is open, always from side 1. CurrentProject is taken from the
// message itself, so the key, the file part and the FootPrint in the request all describe the same
// message.
void TOV::AcknowledgeReply() {
  const int slot = ChosenSlot();
  if (slot < 0) return;
  const Message& m = Messages.sides[1].kept[static_cast<std::size_t>(slot)];
  CurrentProject = m.project;
  std::string refusal;
  // Only this message goes into the FootPrint, whereas bnEntryMsgClick passes all kept ones. The
  // word given is the name of the request it will travel with, "sayagreed" here and "assign"
  // there.
  const std::string footprint = FootPrint({m}, CurrentProject, "sayagreed", refusal);
  if (!refusal.empty()) {
    ui::MessageDlg(refusal, ui::mtWarning, ui::mbOK);
    return;
  }
  // The file part is computed each time; the message keeps its file, so a
  // second acknowledgement names the same file.
  if (!MemberRequest("sayagreed", {CurrentProject, FilePartOf(m), footprint})) return;
  SubFuncState();
  HideListPair();
  MemoLines({Profile.RegName + "様へ", "", "Orvexはあなたの伝言了解メッセージを受付ました。", "",
             "今回のプロジェクトが成功しますように。", "", "Orvex管理部より"});
}

void TOV::bnSampleClick(ui::TObject*) {
  if (ExchangeState != 5 && ExchangeState != 6) return;
  if (!MemberRequest("sample", {ExchangeState == 5 ? "entry" : "answer"})) return;
  // The sample replaces whatever is in the comment box. It is not attached to a choice until the
  // user presses the choose button.
  mmComment.SetText(DisplayText(Site.ReplyText, 255));
}

// --- the two lists

void TOV::ListBox1Click(ui::TObject*) {
  // The same box shows own projects, open projects or messages, and the state tells which. In
  // states 4 and 8 a click does nothing, since the member lists use only the other box.
  switch (ExchangeState) {
    case 2: OpenOwnProject(); break;
    case 5: OpenOpenProject(); break;
    case 6:
    case 7: OpenMessage(); break;
    default: break;
  }
}

void TOV::ListBox2Click(ui::TObject*) {
  const int line = ListBox2.ItemIndex();
  // In states 4 and 8 a line is a member, and OpenMember reads and checks the index itself. In
  // states 5 to 7 the line number is the type code, so a click with nothing selected, below 0, has
  // to be stopped here.
  switch (ExchangeState) {
    case 4:
    case 8: OpenMember(); break;
    case 5:
      if (line >= 0) ListOpenProjectsOfType(line);
      break;
    case 6:
    case 7:
      if (line >= 0) ListMessagesOfType(line);
      break;
    default: break;
  }
}

}  // namespace vorn::exchange
