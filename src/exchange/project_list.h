#pragma once
// Projects of the site: the counted project lists of "checkmypjs" and
// "checkopenpjs", the project key and its pages, and the project form with
// its request "checkmypjform" and the reading of "pjcontent".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::exchange {

inline constexpr int kProjectListCapacity = 778;
inline constexpr std::size_t kProjectLineBytes = 40;

// One listed project: project name + "-" + type code + "]" + owner + "_" +
// title in the reply. Name, code and owner are kept whole (they name the
// project's pages); the title is cut so that the entry re-arranged as
// name + "?" + code + "_" + owner + "[" + title + "]" holds 40 bytes.
struct ProjectEntry {
  std::string name;
  std::string code;  // the type code as the site wrote it ("07")
  int type = 0;      // its value, 0-28
  std::string owner;
  std::string title;
};

struct ProjectListReply {
  int count = 0;                      // the reply's count
  std::vector<ProjectEntry> entries;  // at most kProjectListCapacity
  int leftOut = 0;                    // entries beyond the capacity
};

// The memo's line for a project list that ends before the entries its
// count announced.
inline constexpr const char* kProjectListCut =
    "サイトからの応答が途中で切れているため、ＰＪの一覧を受け取れませんでした。";

// Reads a counted project list ("?" after the count and after each entry).
// Nothing when the count is no whole number, when the reply ends before as
// many entries as it counts, each closed by its "?" (it was cut: a last
// entry without its "?" may have lost the end of its title), or when an
// entry lacks its "-", "]" or "_", has a type code outside 00-28, or a name
// or owner that could not name a page. `refusal`, when given, then gets the
// line to show: kProjectListCut for a reply cut short, else kBadReplyMessage.
std::optional<ProjectListReply> ReadProjectList(std::string_view reply, std::string* refusal = nullptr);

// The key the site names a project by: owner + "_" + name + "[" + code.
std::string ProjectKey(const ProjectEntry& entry);
// The project name of a key: the part between its first "_" and the
// following "[" (empty when the key has none).
std::string ProjectNameOfKey(std::string_view key);
// The type code of a key: the text after its "[" (empty when none).
std::string TypeCodeOfKey(std::string_view key);
// Its value 0-28, nothing when it is no such number.
std::optional<int> TypeOfKey(std::string_view key);
// The owner of a key: the part before its first "_".
std::string OwnerOfKey(std::string_view key);

// The own-project list line: "No." + n + " " + title + "  <" + name + ">    [" +
// code + ": " + ProTech + "]".
std::string OwnProjectLine(int number, const ProjectEntry& entry);
// The open-project list line: "No." + n + "  " + name + "  [" + title + "]".
std::string OpenProjectLine(int number, const ProjectEntry& entry);

// The project form's values.
struct ProjectForm {
  int YXType = 0;
  int PJType = -1, PJArea = -1, PJTerm = -1, PJSubmit = -1, PJPay = -1, PJCost = -1;
  std::string PJTypeCom, PJAreaCom, PJTermCom, PJSubmitCom, PJPayCom, PJName, PJGeneral1,
      PJGeneral2, PJContent1, PJContent2, PJContent3, PJCostCom, PJManType, PJComment;
  int YXUpCond = 0;
};

// The values of "checkmypjform" behind UserID and PassWord, in the site's
// order, ending with the submit style.
std::vector<std::string> ProjectFormValues(const ProjectForm& form, std::string_view style);

// The project form a reply ("pjcontent", "sample" with "pj") carries;
// nothing unless every number key reads within its list's range (the area
// list up to `areaCount` items).
std::optional<ProjectForm> ReadProjectForm(std::string_view reply, int areaCount);

// The period after which the site drops a posting, by "募集条件".
std::string PostingPeriod(int yxType);

}  // namespace vorn::exchange
