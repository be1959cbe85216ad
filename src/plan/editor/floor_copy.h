#pragma once
// Copying the whole plan of one floor onto others: the list of floors with
// their marks, the checks that refuse a copy, and the copy itself. The model
// is loaded and saved floor by floor through the plan files; CurFloor is
// moved along and left on the floor the caller names afterwards.

#include <cstdint>
#include <string>
#include <vector>

#include "plan/model/fsz_model.h"

namespace vorn {

inline constexpr char kCopySameFloor[] = "同一階での伏図データのコピーはできません！";
inline constexpr char kCopyNoSource[] = "コピー元に伏図データがありません！";
inline constexpr char kCopyOverwrite[] = "指定階で入力済みの階があります。 データをかぶせますか？";
inline constexpr char kCopyMarkNamed[] = "  ○  ";
inline constexpr char kCopyMarkEmpty[] = "  ×  ";

// One line of the copy list: floor FloorCount - i for line i.
struct TCopyFloorLine {
  std::int32_t Floor = 0;
  bool Named = false;  // the floor holds named data
  std::string Text;    // mark + floor name
};

// Every floor from the top, each loaded into a cleared model to see whether
// it holds named data; the model then holds floor `shown` again.
std::vector<TCopyFloorLine> ListCopyFloors(TFszModel& m, std::int32_t shown);

// Floor of a line of the list; 0 outside it.
std::int32_t CopyLineFloor(std::int32_t line);

// Why a copy may not run: onto the floor shown (either direction), or from
// a floor that has no plan file. Empty when it may.
std::string FloorCopyRefusal(const TFszModel& m, std::int32_t shown, bool fromOther,
                             const std::vector<std::int32_t>& floors);

// A copy onto other floors never writes the floor shown: its model in
// memory would overwrite the copy behind the window. Takes it out of the
// targets when others remain and gives the message that names it; empty
// (targets untouched) otherwise, so a copy onto the floor shown alone is
// refused as a whole by FloorCopyRefusal.
std::string SkipShownFloor(std::vector<std::int32_t>& targets, std::int32_t shown);

// The plan of `source` saved as the plan of `target`: member names
// converted by the two floors, the target's region outline files deleted,
// openings saved with their reset value unset. The model holds the
// converted copy afterwards, CurFloor is `target`. False (nothing saved)
// when the source's files cannot be read.
bool CopyFloorPlan(TFszModel& m, std::int32_t source, std::int32_t target);

// ClearPlanData, then LoadFloorPlan of `floor` (CurFloor becomes it), so
// nothing of the floor held before stays in the model.
bool ReloadFloorPlan(TFszModel& m, std::int32_t floor);

}  // namespace vorn
