#pragma once
// The element under the pointer on the plan box: nodes, member runs, region
// labels, whole lines, the end nodes of the runs of one line and slant
// anchors. Each test finds its element within a few pixels, moves the hover
// marks from the previous element to it, writes its label into TipText,
// fills the panel's fields and places the panel. While a value is awaited
// (InputPending) nothing changes. Also the rubber band of a rectangle pick.

#include <cstdint>
#include <functional>
#include <string>

#include "plan/editor/plan_editor_state.h"
#include "plan/model/fsz_model.h"
#include "plan/model/plan_drawing.h"

namespace vorn {

// What the hover asks of the window.
struct TPlanHoverLink {
  // The plan box; nothing is drawn without a canvas.
  TPlanDrawTarget* Target = nullptr;
  // Fills the information panel's fields (ShowPlanInfo).
  std::function<void()> ShowPlanInfo;
  // Places the information panel at a pixel of the plan box with TipText.
  std::function<void(int x, int y)> PlacePanel;
  // The same-member marks follow a new element (同 off, refreshed, on again).
  std::function<void()> RefreshSameMembers;
  // 同 is ticked.
  bool SameMembers = false;
};

// Hit tolerance around a node or label, pixels (exclusive).
inline constexpr int kHoverReach = 5;

void HoverNode(TFszModel& m, TPlanEditorState& st, TPlanHoverLink& link, int& x, int& y);
// True when it took a run under the pointer (one not highlighted yet).
bool HoverMemberRun(TFszModel& m, TPlanEditorState& st, TPlanHoverLink& link, int& x, int& y);
// The heading HoverMemberRun writes for the run of segment s of row r (a
// valid slot of the current part's rows): "(line:name1-name2)*length m".
std::string MemberRunTipText(const TFszModel& m, const TPlanEditorState& st, std::int32_t r, std::int32_t s);
// Whether a run that HoverMemberRun tests lies under the pointer, whatever
// its marks and whether a value is awaited; changes nothing.
bool RunUnderPointer(const TFszModel& m, TPlanEditorState& st, int x, int y);
void HoverRPlateLabel(TFszModel& m, TPlanEditorState& st, TPlanHoverLink& link, int& x, int& y);
void HoverSlabLabel(TFszModel& m, TPlanEditorState& st, TPlanHoverLink& link, int& x, int& y);
void HoverLine(TFszModel& m, TPlanEditorState& st, TPlanHoverLink& link, int& x, int& y);
void HoverRunEndNode(TFszModel& m, TPlanEditorState& st, TPlanHoverLink& link, int& x, int& y);
void HoverSlantAnchor(TFszModel& m, TPlanEditorState& st, TPlanHoverLink& link, int& x, int& y);

// The dotted exclusive-or rectangle of RubberX1..RubberY2 (drawn again to
// remove it); none while adding a line or before a tool set the panel up.
void DrawRubberBand(const TFszModel& m, platform::gfx::TCanvas& c, platform::gfx::TColor fill);

// The names of the first two lines that have a member segment ending at the
// node (" " for a missing or unnamed one); `walls` takes the wall ends.
void NodeLineNames(const TFszModel& m, std::int32_t node, bool walls, std::int32_t skipRow, std::string& name1,
                   std::string& name2);

}  // namespace vorn
