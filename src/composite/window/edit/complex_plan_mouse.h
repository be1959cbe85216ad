#pragma once
// Every mouse move and release on the composite-member plan, routed by the
// editing mode: the move runs the hover of the mode (or draws the group
// band while a Shift, Alt or point-move drag is under way), the release
// picks the representative member of the mode, builds or trims the group,
// picks openings or slits for cutting, arms the point move, and starts the
// section views. What belongs to the window (panels, the data table, the
// thickening bar, focus) is reached through TPlanClickLink.

#include <cstdint>
#include <functional>
#include <string>

#include "composite/complex_model.h"
#include "composite/window/edit/plan_mouse_link.h"
#include "composite/window/views/complex_view_state.h"

namespace vorn {

// PickOp values.
inline constexpr std::int32_t kPickNone = 0;
inline constexpr std::int32_t kPickShiftClick = 1;
inline constexpr std::int32_t kPickShiftRect = 2;
inline constexpr std::int32_t kPickAlt = 3;

// The press as the window recorded it.
struct TPlanPress {
  bool GroupPick = false;       // a Shift or Alt press in a mode, any press in mode 9000
  std::int32_t PickOp = kPickNone;
  bool DataTableShown = false;  // the tag of Panel56
  bool SectionShown = false;    // the section view painted since the detail panel opened
};

struct TPlanClickLink : TPlanMouseLink {
  std::function<void()> ArrangeModePanels;
  std::function<void()> ShowComplexDataGrid;
  std::function<void()> ShowWallInfo;
  std::function<void()> RepaintSection, RepaintCrossSection;
  // Mode 1: the thickness and range edits emptied; the girder's extent and
  // the thickening bar; mode 0: the bar hidden before a section check.
  std::function<void()> ClearMashiEdits;
  std::function<void()> CalcMashiGirderExtent, ShowMashiBar, HideMashiBar;
  // Mode 2: the opening working list of the wall elevation cleared.
  std::function<void()> ClearElevationOpenings;
  // A pick that restarts the section views: the section hover and slit
  // preview flags and the armed range pick cleared.
  std::function<void()> ClearSectionHover;
  // 切り取り enabled after an Alt rectangle picked something.
  std::function<void()> EnableCut;
  // Mode 9000: the focus to the move's X edit.
  std::function<void()> FocusVeEdit;
  // Mode 4 stages 1 and 2 and mode 20: their own routines; the hand cursor.
  std::function<void(int x, int y)> AttachStep;
  std::function<void(std::int32_t shift, int x, int y)> AttachOrFrameClick;
  std::function<void()> HandCursor;
  // Mode 4: the length label (Label3) shown black at a pixel of the plan box
  // with its caption, and hidden; the text of a row of ListBox1 ("" none).
  std::function<void(int x, int y, const std::string& caption)> ShowLengthLabel;
  std::function<void()> HideLengthLabel;
  std::function<std::string(std::int32_t row)> ListRowText;
};

void ComplexPlanMouseMove(TComplexModel& m, TComplexViewState& v, const TPlanClickLink& link, const TPlanPress& press,
                          int px, int py);
void ComplexPlanMouseUp(TComplexModel& m, TComplexViewState& v, const TPlanClickLink& link, TPlanPress& press,
                        int px, int py);

// The message of a Shift-click on the representative member.
std::string RepresentativeMessage(std::int32_t mode);

// The floors of a section check (mode 0): every floor with N8, else the
// current floor and its neighbours within 1 ... FloorCount.
void SectionCheckFloors(const TComplexModel& m, const TComplexViewState& v, std::int32_t& first, std::int32_t& last);

}  // namespace vorn
