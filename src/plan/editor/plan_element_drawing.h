#pragma once
// Drawing of single plan elements on the plan box: a point, a segment of the
// line geometry, a node dot and a member segment's centre line coloured by
// the part, the tool and the element's marks, and an arc segment (as an
// exclusive-or preview while one is shown). The full repaint draws every
// element with these; the mouse code redraws single ones with them.

#include <cstdint>

#include "plan/editor/plan_editor_state.h"
#include "plan/model/fsz_model.h"
#include "platform/gfx/canvas.h"

namespace vorn {

// Colours of the plan box ($00BBGGRR).
inline constexpr platform::gfx::TColor kPlanGrey = platform::gfx::RGB(160, 160, 160);
inline constexpr platform::gfx::TColor kPlanSilver = platform::gfx::RGB(192, 192, 192);

// Marks of plan elements (Status / WStatus words).
inline constexpr std::int32_t kMarkOutlineEdge = -1;
inline constexpr std::int32_t kMarkPicked = -2;
inline constexpr std::int32_t kMarkChosenHover = -98;
inline constexpr std::int32_t kMarkHoverRun = -99;
inline constexpr std::int32_t kMarkChosen = -100;
inline constexpr std::int32_t kMarkRunEnd = -101;
inline constexpr std::int32_t kMarkSlantHeight = 20000;

// Tools whose mark colours differ.
inline constexpr std::int32_t kToolEndBars = 11;    // wall part: end bars; regions: outer ends
inline constexpr std::int32_t kToolRegionLines = 6; // regions: enclosing lines
inline constexpr std::int32_t kToolAngleLine = 100; // lines: point off a line by angle

// The dot of one plan point in the current pen and brush (not for a point
// whose link word is below 0).
void DrawFszPoint(platform::gfx::TCanvas& c, const TFszModel& m, std::int32_t point);
// One segment of a plan line in the current pen.
void DrawFszLineSegment(platform::gfx::TCanvas& c, const TFszModel& m, std::int32_t row, std::int32_t seg);
// The dot of one node, coloured by its marks.
void DrawFszNode(platform::gfx::TCanvas& c, const TFszModel& m, std::int32_t node);
// The colour of a node's dot.
platform::gfx::TColor NodeDotColour(const TFszModel& m, std::int32_t node);
// The centre line of one member segment, coloured by part, tool and marks;
// a chosen-and-hovered mark becomes chosen where the tool keeps it so.
void DrawFszGBWSegment(platform::gfx::TCanvas& c, TFszModel& m, std::int32_t row, std::int32_t seg);
// The arc of an arc member segment: yellow exclusive-or while the state shows
// a preview, else in the caller's pen; pen and brush end black, copy mode.
void DrawFszArc(platform::gfx::TCanvas& c, const TFszModel& m, const TPlanEditorState& st, std::int32_t row,
                std::int32_t seg);

}  // namespace vorn
