/*
 * Turns the membership forms into ordered value lists for requests and reads the site's replies
 * back into structs. An application is checked for completeness, listed by ApplicationValues and
 * its answer sorted into three kinds by ReadApplicationReply. Profile and résumé are read from
 * keyed replies, and ResumeValues joins both again for submission. The value lists carry no keys,
 * so their order alone tells which field a value belongs to. The functions share no state.
 */
#include "exchange/membership.h"

#include "exchange/code_tables.h"
#include "exchange/field_labels.h"
#include "exchange/reply_reading.h"
#include "exchange/request_text.h"
#include "exchange/site_address.h"

namespace vorn::exchange {

namespace {

// A whole number from `low` to `high` written as decimal digits only.
std::optional<int> SmallNumber(std::string_view text, int low, int high) {
  // ReplyCount applies the upper limit, so only the lower one is left to test here.
  const std::optional<int> value = ReplyCount(text, high);
  if (!value || *value < low) return std::nullopt;
  return value;
}

std::string Shown(std::string_view reply, std::string_view key) {
  return OneLineText(Read_RecvText(reply, key), 255);
}

// string_view::substr throws when the start lies behind the end, so a start outside the text
// returns early; a count reaching too far is merely clipped.
std::string Part(std::string_view text, std::size_t from, std::size_t count) {
  if (from >= text.size()) return {};
  return std::string(text.substr(from, count));
}

}  // namespace

// Only emptiness is tested, so a row holding a single blank passes. Bldg, Org, Dept, Fax and EMail
// may stay empty.
bool ApplicationComplete(const ApplicationForm& f) {
  for (const std::string* required :
       {&f.Zip, &f.Pref, &f.City, &f.Num, &f.Name, &f.Abri, &f.Tel, &f.PassWord}) {
    if (required->empty()) return false;
  }
  return true;
}

// Abri goes between Name and Tel although the struct declares it last.
std::vector<std::string> ApplicationValues(const ApplicationForm& f) {
  return {f.Zip, f.Pref, f.City, f.Num, f.Bldg, f.Org, f.Dept,
          f.Name, f.Abri, f.Tel, f.Fax, f.EMail, f.PassWord};
}

ApplicationReply ReadApplicationReply(std::string_view reply) {
  ApplicationReply read;
  // An empty or one-byte reply also lands here, and kind keeps its default, Refused.
  if (reply.substr(0, 2) != "OK") {
    read.text = DisplayText(reply, 999);
    return read;
  }
  const std::string_view rest = reply.substr(2);
  // The notice of a taken short name also arrives behind "OK", so it must be recognised before the
  // rest is read as a member number. The comparison is for the whole text.
  if (rest == kAbriTakenText) {
    read.kind = ApplicationReply::AbriTaken;
    read.text = std::string(rest);
    return read;
  }
  // The position counts from 1: in "123_x" the underscore is at 4 and the first three bytes,
  // "123", are the number. Without an underscore the whole rest is taken.
  const int underscore = PosSearch("_", rest);
  const std::string number(underscore > 0 ? rest.substr(0, static_cast<std::size_t>(underscore - 1))
                                          : rest);
  // CheckSendable has to return an empty text for the number to be accepted. The label passed to
  // it is the one the window shows, 会員番号.
  if (!IsSafePagePart(number) || !CheckSendable(FieldLabel({}, "UserID:"), number, {}).empty()) {
    read.text = DisplayText(reply, 999);
    return read;
  }
  read.kind = ApplicationReply::Accepted;
  read.memberNo = number;
  return read;
}

// Nothing is validated here, so unlike ReadResume this reading has no failure result.
MemberProfile ReadProfile(std::string_view reply) {
  MemberProfile p;
  p.RegDate = Shown(reply, "登録日付:");
  p.RegZip = Shown(reply, "郵便番号:");
  p.RegAddress1 = Shown(reply, "住所1:");
  p.RegAddress2 = Shown(reply, "住所2:");
  p.RegCompany = Shown(reply, "会社名:");
  p.RegTel = Shown(reply, "電話番号:");
  p.RegFax = Shown(reply, "FAX番号:");
  p.RegEMail = Shown(reply, "E_MailText:");
  p.RegName = Shown(reply, "登録者名:");
  p.RegAbri = Shown(reply, "略称:");
  p.RegCode = Shown(reply, "登録ID:");
  return p;
}

std::optional<Resume> ReadResume(std::string_view reply) {
  const auto pos = SmallNumber(Read_RecvText(reply, "PosInYX:"), 0, 2);
  const auto state = SmallNumber(Read_RecvText(reply, "State:"), 0, 2);
  // The field holds a list item: "07: 積算" is cut to "07" and gives 7.
  const auto career = SmallNumber(Read_RecvText(reply, "Career:").substr(0, 2), 0, 28);
  const auto open = SmallNumber(Read_RecvText(reply, "OpenCondition:"), 0, 2);
  const std::string careerText = Read_RecvText(reply, "Career:");
  // The length test rejects a lone "7", which could pass as a number without being two digits. All
  // checks come before the struct is filled, so a caller gets a whole résumé or none.
  if (!pos || !state || !career || !open || careerText.size() < 2) return std::nullopt;
  Resume r;
  r.PosInYX = *pos;
  r.State = *state;
  r.Career = *career;
  r.OpenCondition = *open;
  r.Establised = Shown(reply, "Establised:");
  r.Cirtification = Shown(reply, "Cirtification:");
  r.History = Shown(reply, "History:");
  // The keys count from 1 and the arrays from 0: Achieve[0] comes from "Achieve1:".
  for (int i = 0; i < 3; ++i) r.Achieve[i] = Shown(reply, "Achieve" + std::to_string(i + 1) + ":");
  for (int i = 0; i < 5; ++i) r.Appeal[i] = Shown(reply, "Appeal" + std::to_string(i + 1) + ":");
  r.Software = Shown(reply, "SoftWare:");
  return r;
}

std::vector<std::string> ResumeValues(const MemberProfile& p, const Resume& r,
                                      std::string_view style) {
  // RegDate and RegCode are not sent. The list always has 26 values: 15 here, 3 achievements, 5
  // appeals, software, publication condition and style. A Career still at -1 becomes an empty text
  // but keeps its place.
  std::vector<std::string> values = {p.RegZip, p.RegAddress1, p.RegAddress2, p.RegCompany,
                                     p.RegName, p.RegAbri, p.RegTel, p.RegFax, p.RegEMail,
                                     std::to_string(r.PosInYX), std::to_string(r.State),
                                     r.Establised, TypeCodeItem(r.Career), r.Cirtification,
                                     r.History};
  values.insert(values.end(), r.Achieve.begin(), r.Achieve.end());
  values.insert(values.end(), r.Appeal.begin(), r.Appeal.end());
  values.push_back(r.Software);
  values.push_back(std::to_string(r.OpenCondition));
  values.emplace_back(style);
  return values;
}

// "19990401" becomes 1999/04/01, and "199904" becomes 1999/04/ with both slashes kept.
std::string RegDateText(std::string_view d) {
  return "登録日付  " + Part(d, 0, 4) + "/" + Part(d, 4, 2) + "/" + Part(d, 6, 2);
}

// The numbers are those of Resume::PosInYX; other values give an empty text.
std::string MemberSideText(int side) {
  switch (side) {
    case 0: return "登録形態：発注サイド";
    case 1: return "登録形態：受注サイド";
    case 2: return "登録形態：受発注サイド";
    default: return {};
  }
}

}  // namespace vorn::exchange
