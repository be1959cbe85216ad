#pragma once
// The two checks before a straight line is added between points a and b: no
// other point may lie on it, and it may not lie on an existing straight
// street; a run of deleted items between the two points is revived instead
// of adding a new line.

#include <cstdint>
#include <string>

#include "app/sentinels.h"
#include "grid/grid_model.h"

namespace vorn {

inline constexpr const char kPointOnNewLine[] = "追加しようとする線分上に交点があります！";
inline constexpr const char kLineAddInvalid[] = "直線追加無効";
inline constexpr const char kSamePointLine[] = "同一交点間は線で結べません！";
inline constexpr const char kLineOnExistingLine[] = "既存線上に新たな線は追加できません！";

// False when a live point other than a and b lies on the segment a-b.
bool CheckLineFree(const TGridModel& model, std::int32_t a, std::int32_t b);

struct LineAddCheck {
  bool Passed = false;
  std::string Message;  // shown when refused
  std::int32_t RevivedStreet = kNoIndex;  // the street whose deleted run came back
  std::int32_t RevivedItem = kNoIndex;
};

// The check after CheckLineFree passed. A run of deleted items joining the two
// points in one street gets kind 0 again (the revived street and item are
// returned); a run holding a straight item of the same direction refuses.
LineAddCheck CheckLineAdd(TGridModel& model, std::int32_t a, std::int32_t b);

}  // namespace vorn
