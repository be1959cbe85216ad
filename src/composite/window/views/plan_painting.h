#pragma once
// Painting of the composite-member plan (PaintBox1) for the current floor:
// grid and reference lines, the members in their mark colours with the
// members that the mode does not work on greyed, the name and level labels
// of similar members, slab labels, thickenings, and the extras of each mode.
// The hover and click code calls the single routines to redraw one member or
// one line without a full repaint.

#include <cstdint>

#include "composite/complex_model.h"
#include "composite/window/views/complex_view_state.h"
#include "platform/gfx/canvas.h"

namespace vorn {

// Member kinds on the composite plan.
inline constexpr std::int32_t kPlanKindColumn = 1;        // column or footing
inline constexpr std::int32_t kPlanKindUpperColumn = 1991;
inline constexpr std::int32_t kPlanKindGirder = 2;
inline constexpr std::int32_t kPlanKindMatSlab = 3;
inline constexpr std::int32_t kPlanKindSlab = 4;
inline constexpr std::int32_t kPlanKindWall = 5;

// Member colours that carry a centre dot.
inline constexpr platform::gfx::TColor kMarkLightBlue = kComplexBackColour;

inline constexpr char kNoTargetMessage[] = "対象部材がないため入力できません！";

// The mode works on some member kinds (1, 2, 3 and 20) and greys the rest.
bool ModeHasTargets(std::int32_t editMode);
bool IsTargetKind(std::int32_t editMode, std::int32_t kind);
// Modes 1, 2 and 3 refuse a floor without a member of their kinds
// (対象部材がないため入力できません！): the window asks before it enters the
// mode, the painting after.
bool ModeRefusedOnFloor(const TComplexModel& m, std::int32_t editMode);
// A formwork frame is chosen: mode 20 in stage 10.
bool FrameChosen(const TComplexModel& m, const TComplexViewState& v);

// The whole plan. In modes 1, 2 and 3 without a member to work on it notes
// the refusal; ShowPaintMessages then leaves the mode.
void DrawPlanView(platform::gfx::TCanvas& c, TComplexModel& m, TComplexViewState& v);
// Grid lines over the whole box, the rulers invalidated, reference lines.
void DrawPlanGrid(platform::gfx::TCanvas& c, const TComplexModel& m, TComplexViewState& v);
// One member's outline in its pen colour, with its centre dot when marked.
// Nothing when the index is outside the floor's members.
void DrawPlanMember(platform::gfx::TCanvas& c, const TComplexModel& m, TComplexViewState& v, std::int32_t floor,
                    std::int32_t index);
// Name and level labels of the members of the model's SimilarList.
void ShowAuDirected(platform::gfx::TCanvas& c, const TComplexModel& m, TComplexViewState& v);
// Labels of slabs (N11) and mat slabs (N13).
void DrawPlanSlabLabels(platform::gfx::TCanvas& c, const TComplexModel& m, const TComplexViewState& v);
// Every thickening of the floor and the one being entered; the thickening
// of MashiList index `highlight` in red (255), as the data table shows the
// row under the pointer.
void DrawFloorMashi(platform::gfx::TCanvas& c, TComplexModel& m, TComplexViewState& v, std::int32_t highlight = -1);
// The thickening held in DrawMashi (its first outline).
void DrawMashiOnPlan(platform::gfx::TCanvas& c, TComplexModel& m, TComplexViewState& v);
// Every reference line whose line id is the model's HoverAux, in `colour`
// (dotted when grey).
void DrawSameLine(platform::gfx::TCanvas& c, const TComplexModel& m, TComplexViewState& v,
                  platform::gfx::TColor colour);
// Every node in the selection colours.
void DrawAllPlanPoints(platform::gfx::TCanvas& c, const TComplexModel& m, TComplexViewState& v);
// One node's dot: blue, or yellow when marked, while HoverShown; red otherwise.
void DrawPlanPoint(platform::gfx::TCanvas& c, const TComplexModel& m, const TComplexViewState& v,
                   std::int32_t node);

// After the paint has returned: each noted message once, then, after a
// refusal, the mode is left (mode and stage 0, marks cleared, the window's
// panels through LeaveModePanels, the plan repainted).
void ShowPaintMessages(TComplexModel& m, TComplexViewState& v);

}  // namespace vorn
