#pragma once
// Messages of the grid operations (CP932). The grid window shows them when an
// operation refuses.

namespace vorn::grid_messages {

// Points.
inline constexpr const char kCannotCreatePointHere[] = "ここに交点は作成できません！";
inline constexpr const char kNoPointFromInput[] = "この指定では交点が生じません！";
inline constexpr const char kPointNotDeletable[] =
    "指定不可！基準点、単独線の終点、複数線の交点、関係線間の角度など";

// A point by angle typed with one of its two values.
inline constexpr const char kNoAngle[] = "角度の数値を入力して下さい";
inline constexpr const char kNoAngleLength[] = "長さの数値を入力して下さい";

// Arcs.
inline constexpr const char kNoCentre[] = "中心点を求められません";
inline constexpr const char kConcentric[] = "同心円です";

// Street merging.
inline constexpr const char kStreetNotMergeable[] = "指定された通りは統合できません！";
inline constexpr const char kMergeSelectionBroken[] =
    "指定方法が正しくありません。もう一度やり直してください。";

// Capacities of the grid tables.
inline constexpr const char kTooManyPoints[] = "交点の数が上限（5001）を超えるため、これ以上追加できません。";
inline constexpr const char kTooManyItems[] = "１つの通りの線分の数が上限（101）を超えるため、実行できません。";
inline constexpr const char kTooManyStreets[] = "通りの数が上限（501）を超えるため、これ以上追加できません。";
inline constexpr const char kTooManyLatticePoints[] =
    "基準線の交点の数が上限（5001）を超えるため、これ以上入力できません。";

}  // namespace vorn::grid_messages
