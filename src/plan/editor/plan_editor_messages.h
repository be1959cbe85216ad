#pragma once
// Messages of the plan editor's line operations (CP932), the capacity
// refusals worded as the grid's, with the plan's limits, and the refusals of
// openings.

namespace vorn::plan_messages {

inline constexpr const char kNoPointFromInput[] = "この指定では交点が生じません！";
inline constexpr const char kCannotCreateCrossingHere[] = "ここに交点は作成できません！";
inline constexpr const char kCannotCreatePointHere[] = "ここに点は作成できません！";
inline constexpr const char kNotFromArc[] = "円弧からは設定できません！";

inline constexpr const char kNoCentre[] = "中心点を求められません";

// Capacities of the plan tables.
inline constexpr const char kTooManyNodes[] = "交点の数が上限（10001）を超えるため、これ以上追加できません。";
inline constexpr const char kTooManySegments[] = "１つの通りの線分の数が上限（151）を超えるため、実行できません。";
inline constexpr const char kTooManyLines[] = "通りの数が上限（501）を超えるため、これ以上追加できません。";

// An opening picked for a line segment that carries no wall.
inline constexpr const char kNoWallForOpening[] = "壁の無い位置には開口を配置できません。";

}  // namespace vorn::plan_messages
