#pragma once
// The group of the composite-member plan: the marks by which members are
// picked (yellow, the representative) and grouped (lime, group marker
// 9999.0), the members similar to the hovered one, and the plan popup's
// commands (cut, paste, group, ungroup).

#include <cstdint>
#include <string>

#include "composite/complex_model.h"
#include "composite/window/views/complex_view_state.h"
#include "platform/gfx/canvas.h"

namespace vorn {

// PopupCommand values of the plan popup.
inline constexpr std::int32_t kPopupCut = 0;       // 切り取り
inline constexpr std::int32_t kPopupPaste = 2;     // 貼り付け
inline constexpr std::int32_t kPopupGroup = 10;    // グループ化  [↑And条件]
inline constexpr std::int32_t kPopupUngroup = 11;  // グループ解除
inline constexpr std::int32_t kPopupNames = 20;    // 部材名称表示 switched on
inline constexpr std::int32_t kPopupLevels = 21;   // 高さ情報表示 switched on
inline constexpr std::int32_t kPopupSectionCheck = 99;
// Match codes of SimilarList, summed.
inline constexpr std::int32_t kSimilarName = 1;
inline constexpr std::int32_t kSimilarLevel = 20;
inline constexpr std::int32_t kSimilarLine = 300;

// A group marker of at least 9000 counts as in the group.
bool InGroup(const TComplexRec& r);

// Every representative (yellow) member of the current floor becomes a group
// member (lime) when its marker says so, else plain.
void ResetGroupMarks(TComplexModel& m);

// Shift-click on one member: lime becomes plain (marker 0), anything else
// lime (marker 9999.0). Nothing for an index outside the floor's members.
void ToggleGroupMember(TComplexModel& m, std::int32_t index);

// The match code of one member against the hovered kind, line, name and
// mean level by the ticked criteria (N4 names, N5 levels, N9 same line);
// -1 when no criterion lists it.
std::int32_t MatchSimilarMember(const TComplexModel& m, const TComplexViewState& v, const TComplexRec& member,
                                std::int32_t kind, std::int32_t line, const std::string& name, float level);
// SimilarList := the current floor's members that match (walls in list
// order, other kinds from the last).
void CollectSimilarMembers(TComplexModel& m, const TComplexViewState& v, std::int32_t kind, std::int32_t line,
                           const std::string& name, float level);

// The command in PopupCommand on the current floor. While EditStage is 1
// (an Alt rectangle picked openings or slits) cut and ungroup work on those,
// else on the grouped members; EditStage is 0 afterwards. Labels of pasted
// openings are drawn on `plan` when given; the plan is repainted.
void PlanPopupCommand(TComplexModel& m, TComplexViewState& v, platform::gfx::TCanvas* plan);

}  // namespace vorn
