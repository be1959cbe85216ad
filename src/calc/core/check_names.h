#pragma once
// The data check between the framing plans and the member lists (データ照合):
// the plan-name pass, the four value checks of the list entries and the
// check of list names not placed, producing the rows of the plan grid
// (sgrFsz) and the list grid (sgrLst) that the window shows and prints.

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "calc/core/load_messages.h"
#include "lists/list_bar_row.h"
#include "lists/void_list_record.h"

namespace vorn {

inline constexpr const char kCheckDoneMessage[] = "ﾁｪｯｸが終了しました";
inline constexpr const char kAllListNamesPlacedMessage[] =
    "照合が終了しました。\r\nリスト部に登録されている全名称が伏図に配置されています。";

// The check items of ComboBox1.
inline constexpr const char* kCheckItemCaptions[4] = {
    "ﾋﾟｯﾁ本数ﾁｪｯｸ(リスト部)", "梁天のSL差の値ﾁｪｯｸ(リスト部)", "壁高（伏図高さ入力値）", "伏図で配置されてない部材名"};

// A grid as rows of cells 0..4; row 0 holds the headers.
struct TCheckGrid {
  std::vector<std::array<std::string, 5>> Rows = std::vector<std::array<std::string, 5>>(1);
  // Empties every row from row 1 on.
  void ClearBody() { Rows.resize(1); }
  void AddRow(const std::string& c1, const std::string& c2, const std::string& c3, const std::string& c4 = "");
  int BodyRows() const { return static_cast<int>(Rows.size()) - 1; }
};

// The limit edits of the check items, as texts. An edit found empty takes
// its default text ("99", "1000", "100", "1", "10") before it is read; one
// that is no number stops the check with a message naming the limit.
struct TDataCheckLimits {
  std::string Edit3 = "99";     // pitch at most, mm
  std::string Edit33 = "1001";  // pitch at least, mm
  std::string Edit4 = "100";    // count at least
  std::string Edit5 = "1";      // beam-top value at least, m
  std::string Edit6 = "10";     // wall height at least, m
};

// The limits' names, as the message of one that is no number gives them.
inline constexpr char kPitchAtMostFieldName[] = "ﾋﾟｯﾁ（以下）";
inline constexpr char kPitchAtLeastFieldName[] = "ﾋﾟｯﾁ（以上）";
inline constexpr char kCountAtLeastFieldName[] = "本数（以上）";
inline constexpr char kBeamTopAtLeastFieldName[] = "梁天の値（以上）";
inline constexpr char kWallHeightAtLeastFieldName[] = "壁高（以上）";

// Whether the check reads a limit edit's text as it stands, without a word:
// a number, or nothing (its default).
bool TakesDataCheckLimit(const std::string& text);

class TDataCheck {
 public:
  TCheckGrid sgrFsz;  // floor name, kind label, plan name in columns 1..3
  TCheckGrid sgrLst;  // floor name, kind label, entry name, findings in columns 1..4
  TDataCheckLimits Limits;
  // Set when the check found no missing plan name: the window shows its memo
  // "照合が終了しました．．．" over the plan grid.
  bool MemoShown = false;

  // ﾁｪｯｸ開始: refuses a limit of the item that is no number (RefuseLimitsOf),
  // then empties both grids, sets CheckItemIndex to `item` (-1 for none),
  // writes the list grid's headers, runs CheckNames and shows kCheckDoneMessage.
  void Button9Click(std::int32_t item, const TCalcMessageSink& tell);

  // The check of the selected CheckItemIndex, in the mode of DataCheckMode.
  // Items 0..2 load the lists, plans and composite data first; in the
  // calculation mode (DataCheckMode 0) it ends at the first plan name that
  // no list holds and clears NamesMatchedFlag. Item 3 works on the caches of
  // the last load.
  void CheckNames(const TCalcMessageSink& tell);

  // Value checks, appending to AbnormalText; each acts only for its item.
  void AbNomalInput(const TLstBarRow& row);         // item 0
  void AbNomalInputSub(const THoopLine& line);      // item 0
  void AbNomalInputForVoid(const TVoidBarLine& bars);  // item 0, not used by the checks
  void AbNomalInputSingle(float value);             // items 1 and 2: replaces AbnormalText

 private:
  long double Limit(std::string& edit, const char* whenEmpty, const char* field) const;
  // Throws the message of the first limit `item` reads that is no number.
  // The check reads a limit only at an entry it weighs, so without this a
  // project with no such entry would end "done" over a limit that is no
  // number, and the user would trust it for the next check.
  void RefuseLimitsOf(std::int32_t item) const;
  // The limits of the check items, each read by Limit with its default and
  // its name.
  long double PitchAtMost();
  long double PitchAtLeast();
  long double CountAtLeast();
  long double BeamTopAtLeast();
  long double WallHeightAtLeast();
  void ListValuePass();
  void PlanNamePass();
  void UnplacedListNames(const TCalcMessageSink& tell);
  void MissingName(std::int32_t floor, const char* label, const std::string& name);

  std::set<std::tuple<std::int32_t, std::string, std::string>> reported_;
  bool stop_ = false;
};

// The rows a print of the grid takes: from row 1 while column 3 is not
// empty, at most 501.
int PrintableRows(const TCheckGrid& grid);
// Rows of each page of a print with `perPage` rows a page.
std::vector<int> PrintPageRows(int rows, int perPage);
// Rows per page of the list grid's print for the check item.
int ListPrintRowsPerPage(std::int32_t item);
// A findings text as the list grid's print shows it for item 0: longer than
// 20 bytes, its first 20 bytes (never half a character) and "...".
std::string ListPrintFindings(const std::string& text, std::int32_t item);

}  // namespace vorn
