// The member lists: contractors and orderers who publish their résumé, the
// sorts by prefecture and career, and opening a member's page.
#include "exchange/code_tables.h"
#include "exchange/reply_reading.h"
#include "exchange/window/ov_window.h"

namespace vorn::exchange {

namespace ui = platform::ui;

namespace {

constexpr int kSortBarHeight = 27;

}  // namespace

void TOV::bnCkeckORMemClick(ui::TObject*) {
  ExchangeState = 4;
  lbMsgDetail.SetCaption("公開許可の受注者一覧");
  SetFuncRows(1);
  Panel12.SetHeight(0);
  // The two tags record which sorts the current list has been through. They go back to 0 because a
  // newly fetched list has had neither.
  bnSort1.Tag = 0;
  bnsort2.Tag = 0;
  pnSort.SetHeight(kSortBarHeight);
  WannaCheckMem();
}

void TOV::bnCheckOGMemClick(ui::TObject*) {
  ExchangeState = 8;
  lbMsgDetail.SetCaption("公開許可の発注者一覧");
  SetFuncRows(1);
  Panel12.SetHeight(0);
  bnSort1.Tag = 0;
  bnsort2.Tag = 0;
  WannaCheckMem();
}

// Writes one line per member in the order of Members, which is what lets OpenMember use the line
// number as an index. Call it again after any change to that order.
void TOV::ShowMembers() {
  std::vector<std::string> lines;
  for (const MemberEntry& member : Members) lines.push_back(member.line);
  ListBox2.Items.Assign(lines);
}

// Fetches the list that ExchangeState names, 4 for contractors and otherwise orderers, so the
// caller sets the state first. Members is replaced only after the whole reply has been read.
void TOV::WannaCheckMem() {
  pnSort.SetHeight(kSortBarHeight);
  if (!MemberRequest("checkmembers", {})) return;
  const bool contractors = ExchangeState == 4;
  std::string refusal;
  auto list = ReadMemberList(Site.ReplyText,
                             contractors ? MemberListKind::Contractors : MemberListKind::Orderers,
                             Site.MemberNo, &refusal);
  if (!list) {
    // The list shown before stays, with its count.
    MemoLines({refusal}, false);
    return;
  }
  Members = std::move(*list);
  ShowMembers();
  lbPJCategory.SetCaption(std::string("公開を許可している") + (contractors ? "受注者" : "発注者") + " ( " +
                          std::to_string(Members.size()) + " 名) のリスト");
  ShowListPair(0, Panel13.Width());
}

void TOV::OpenMember() {
  const int line = ListBox2.ItemIndex();
  if (line < 0 || line >= static_cast<int>(Members.size())) return;
  const MemberEntry& member = Members[static_cast<std::size_t>(line)];
  pnMsg.SetHeight(0);
  ShowPagesTitled("No." + std::to_string(line + 1) + "会員の履歴書内容");
  ShowTop(WebBrowser1, 0);
  Fill(WebBrowser3);
  WebBrowser3.Navigate(PubPage({{PagePart::Fixed, ExchangeState == 4 ? "OR/" : "OG/"},
                                {PagePart::Name, member.id},
                                {PagePart::Fixed, member.anonymous ? "handle.htm" : "real.htm"}}));
}

// The first sort orders the whole list. If the career sort has already run, its keys go first and
// the prefecture keys second, so the earlier grouping is kept. Once both tags are set, further
// clicks do nothing until a list button clears them.
void TOV::bnSort1Click(ui::TObject*) {
  if (bnSort1.Tag && bnsort2.Tag) return;
  if (!bnsort2.Tag) {
    SortByKeys(Members, PrefectureKeys());
  } else {
    SortWithinGroups(Members, CareerKeys(), PrefectureKeys());
  }
  bnSort1.Tag = 1;
  ShowMembers();
}

// Mirror of bnSort1Click: after a prefecture sort, career orders the members inside each
// prefecture group. The order of the two clicks therefore decides which key is the outer one.
void TOV::bnsort2Click(ui::TObject*) {
  if (bnSort1.Tag && bnsort2.Tag) return;
  if (!bnSort1.Tag) {
    SortByKeys(Members, CareerKeys());
  } else {
    SortWithinGroups(Members, PrefectureKeys(), CareerKeys());
  }
  bnsort2.Tag = 1;
  ShowMembers();
}

}  // namespace vorn::exchange
