#pragma once
// The pick lists of the bulk opening window: the opening names of the
// opening table, the wall names of the member list and the bar list with
// one reference line per wall (its opening reinforcement per edge).

#include <cstdint>
#include <string>
#include <vector>

namespace vorn {

struct TWallLstRec;

struct EasyPickLists {
  std::vector<std::string> WallNames;  // lbTateguWall
  std::vector<std::string> KeiItems;   // lbKei
  // The BarNames row of each bar item, the first items of KeiItems.
  std::vector<std::int32_t> KeiBarRows;
};

// Names of the opening table's records in file order; none without the file.
std::vector<std::string> LoadEasyOpeningNames(const std::string& workDir);

// The bar names of BarNames 1 ... 100 (an empty row is no bar and no line
// to pick); with the member-list count file also
// "ﾘｽﾄ部補強筋(参考用)" and, with the wall list, each wall's reference line.
EasyPickLists LoadEasyPickLists(const std::string& workDir);

// "W1/D13.本2.0/D13.本2.0/D13.本2.0/": the wall's name and its 開口補強縦,
// 横 and 斜 rows, read back by the input step when the wall name is entered.
std::string WallReferenceLine(const TWallLstRec& wall);

// The fixed items of lbNum and lbHonsu, their captions first.
std::vector<std::string> EasyPlacesItems();
std::vector<std::string> EasyCountItems();

}  // namespace vorn
