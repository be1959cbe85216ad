/*
 * Builds the pick lists of the bulk opening window from files in the work directory and the shared
 * BarNames table. A missing file shortens a list instead of failing. The wall lines double as
 * data: StepCell splits them at the slashes and at "本" to fill a row's bar cells.
 */
#include "openings/easy_tategu_picks.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "app/program_tables.h"
#include "lists/list_counts.h"
#include "lists/wall_list_record.h"
#include "openings/easy_tategu.h"
#include "openings/tategu_files.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"

namespace vorn {

namespace fs = platform::fs;

namespace {

// The leading slash lets groups be chained with one closing slash at the end. A bar row outside 0
// ... 100 gives an empty name instead of an out-of-range read.
std::string Group(const TLstBarRow& row) {
  auto name = [](std::int32_t i) { return i >= 0 && i <= 100 ? BarNames[i].str() : std::string(); };
  return "/" + name(row.Dia1) + "." + name(row.Dia2) + "本" + std::to_string(row.Value1) + "." +
         std::to_string(row.Value2);
}

}  // namespace

std::vector<std::string> LoadEasyOpeningNames(const std::string& workDir) {
  std::vector<std::string> names;
  if (const auto recs = ReadTategFile(workDir))
    for (const TTategRec& r : *recs) names.push_back(r.Name.str());
  return names;
}

std::string WallReferenceLine(const TWallLstRec& wall) {
  return wall.Name.str() + Group(wall.OpenVert) + Group(wall.OpenHorz) + Group(wall.OpenDiag) + "/";
}

EasyPickLists LoadEasyPickLists(const std::string& workDir) {
  EasyPickLists lists;
  for (std::int32_t i = 1; i <= 100; ++i) {
    if (BarNames[i].empty()) continue;
    lists.KeiItems.push_back(BarNames[i].str());
    // Skipped rows make item index and bar row differ: with only row 2 empty, item 1 (from 0) is
    // row 3.
    lists.KeiBarRows.push_back(i);
  }
  const std::optional<std::string> countBytes = fs::ReadFile(fs::JoinPath(workDir, kSecNumLstFile));
  if (!countBytes) return lists;
  lists.KeiItems.push_back("ﾘｽﾄ部補強筋(参考用)");
  TSecNumLstFile counts{};
  // Counts that a short file does not reach stay 0.
  std::memcpy(&counts, countBytes->data(), std::min(countBytes->size(), sizeof(counts)));
  const std::optional<std::string> walls = fs::ReadFile(fs::JoinPath(workDir, kWallLstFile));
  if (!walls) return lists;
  // A short file gives the walls it holds.
  const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(0, counts.Counts[kCountWall])),
                                              walls->size() / sizeof(TWallLstRec));
  for (std::size_t k = 0; k < n; ++k) {
    TWallLstRec wall;
    // Copied out because the byte buffer need not be aligned for the record.
    std::memcpy(static_cast<void*>(&wall), walls->data() + k * sizeof(TWallLstRec), sizeof(TWallLstRec));
    lists.WallNames.push_back(wall.Name.str());
    lists.KeiItems.push_back(WallReferenceLine(wall));
  }
  return lists;
}

std::vector<std::string> EasyPlacesItems() {
  std::vector<std::string> items{"ｶｼｮ"};
  for (int i = 1; i <= kEasyMaxPlaces; ++i) items.push_back(std::to_string(i));
  return items;
}

// The caption shifts the items: count 0 has index 1, whereas in EasyPlacesItems index and count
// agree.
std::vector<std::string> EasyCountItems() {
  std::vector<std::string> items{"本数"};
  for (int i = 0; i <= 10; ++i) items.push_back(std::to_string(i));
  return items;
}

}  // namespace vorn
