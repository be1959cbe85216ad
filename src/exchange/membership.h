#pragma once
// Membership of the regional site: the application ("uniqueid") and its
// reply, the member profile the site-entry reply carries, and the résumé
// ("checkmyresumme") with the reading of a résumé from a reply.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::exchange {

// The application form's rows as typed.
struct ApplicationForm {
  std::string Zip, Pref, City, Num, Bldg, Org, Dept, Name, Tel, Fax, EMail, PassWord, Abri;
};

inline constexpr const char* kApplicationIncomplete =
    "必要事項が記入されていません。＊印の項目は必ず入力してください！";
inline constexpr const char* kAbriTakenText =
    "指定の略称名はすでに使用されています。別の略称名でご登録下さい。";

// True when every required row (marked "*") is filled.
bool ApplicationComplete(const ApplicationForm& form);
// The values of "uniqueid" in the site's order: Zip, Pref, City, Num, Bldg,
// Org, Dept, Name, Abri, Tel, Fax, EMail, PassWord.
std::vector<std::string> ApplicationValues(const ApplicationForm& form);

struct ApplicationReply {
  enum Kind { Refused, AbriTaken, Accepted };
  Kind kind = Refused;
  std::string text;      // the line to add to the memo (Refused, AbriTaken)
  std::string memberNo;  // Accepted: the number behind "OK" up to its first "_"
};
// Reads the reply of "uniqueid". A member number that could not safely name
// a page or be sent back is refused, its reply shown as it stands.
ApplicationReply ReadApplicationReply(std::string_view reply);

// The member profile as the site-entry reply gives it.
struct MemberProfile {
  std::string RegDate, RegZip, RegAddress1, RegAddress2, RegCompany, RegTel, RegFax, RegEMail,
      RegName, RegAbri, RegCode;
};
MemberProfile ReadProfile(std::string_view reply);

// The résumé form's values.
struct Resume {
  int PosInYX = 0;        // 0 orderer side, 1 contractor side, 2 both
  int State = 1;          // 個人, 民間, 官庁
  std::string Establised;
  int Career = -1;        // type code 0-28
  std::string Cirtification, History;
  std::array<std::string, 3> Achieve;
  std::array<std::string, 5> Appeal;
  std::string Software;
  int OpenCondition = 0;  // 実名, 匿名, PJ時のみ
};

// The résumé a reply carries; nothing unless "PosInYX:" 0-2, "State:" 0-2,
// "Career:" beginning with two digits 00-28 and "OpenCondition:" 0-2 all
// read (the caller then shows kBadReplyMessage and leaves the form as it is).
std::optional<Resume> ReadResume(std::string_view reply);

// The values of "checkmyresumme" behind UserID and PassWord: the profile,
// the résumé fields in the form's order ("Career:" as its list item) and
// the submit style.
std::vector<std::string> ResumeValues(const MemberProfile& profile, const Resume& resume,
                                      std::string_view style);

// "登録日付  " + yyyy/mm/dd from the eight digits of the registration date;
// a shorter date leaves its missing parts empty.
std::string RegDateText(std::string_view regDate);

// The three registration forms as the member panel names them.
std::string MemberSideText(int side);

}  // namespace vorn::exchange
