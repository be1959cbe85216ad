/*
 * Hover results pass from one mouse event to the next through the model: a move fills HoverIndex
 * and HoverAux, and the release reads them instead of searching under the cursor again. A release
 * goes by the bits of MouseShift either to the group operations or to the plain click of the
 * current EditMode. A plain click that starts a section marks its member where the mode has one,
 * builds the run and section model from the line in HoverAux, and then asks the window to repaint.
 * HoverAux must therefore still hold the hovered line when BuildSection runs. MouseShift stays set
 * until the end of the release, because the branches read it.
 */
#include "composite/window/edit/complex_plan_mouse.h"

#include <algorithm>

#include "composite/composite_section_model.h"
#include "composite/composite_section_run.h"
#include "composite/window/edit/complex_hover.h"
#include "composite/window/edit/mashi_range.h"
#include "composite/window/edit/pick_rectangles.h"
#include "composite/window/edit/plan_group.h"
#include "composite/window/views/plan_painting.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace gfx = platform::gfx;

namespace {

// A plain click in mode 0 with a PopupCommand below this value does nothing; from this value up it
// starts a section check.
constexpr std::int32_t kSectionCheckFrom = 91;
constexpr std::int32_t kPlanNameChars = 6;
constexpr std::int32_t kListBoxRestarted = 1;

// Calling an empty std::function throws std::bad_function_call, so a callback the window left
// unset is skipped here.
void Call(const std::function<void()>& f) {
  if (f) f();
}

void RepaintPlan(const TComplexModel& m) {
  if (m.Host) m.Host->Repaint(TComplexView::Plan);
}

// The panels are arranged only while the section is not yet shown; later picks keep the layout as
// it stands.
void Arrange(const TPlanClickLink& link, const TPlanPress& press) {
  if (!press.SectionShown) Call(link.ArrangeModePanels);
}

// The section of the line in HoverAux over the floors given.
void BuildSection(TComplexModel& m, std::int32_t first, std::int32_t last) {
  BuildGirderRun(m);
  BuildSectionModel(m, first, last);
}

// Clamped at both ends: with 5 floors, floor 3 gives 2 to 4, floor 1 gives 1 to 2 and floor 5
// gives 4 to 5.
void NeighbourFloors(const TComplexModel& m, std::int32_t& first, std::int32_t& last) {
  first = std::max(m.CurFloor - 1, 1);
  last = std::min(m.CurFloor + 1, m.FloorCount);
}

// The last yellow member (from the end) becomes lime or plain.
std::int32_t TakeBackRepresentative(TComplexModel& m) {
  auto& members = m.MembersOf(m.CurFloor);
  // The decrement sits in the test because k is unsigned: three members are visited as 2, 1, 0,
  // and an empty list never enters the loop.
  for (std::size_t k = members.size(); k-- > 0;) {
    TComplexRec& r = members[k];
    if (r.ColourMark != kMarkPicked) continue;
    // The yellow mark replaced the lime one, so group membership is asked from InGroup and not
    // from the colour.
    r.ColourMark = InGroup(r) ? kMarkGrouped : 0;
    return static_cast<std::int32_t>(k);
  }
  return -1;
}

// The record is built afresh and assigned whole, so nothing of the previously picked girder
// survives in WorkMashi. Colour and faces are set after TakeMashiGirder, so these values stand
// whatever that call fills in.
void StartWorkMashi(const TComplexRec& r, std::int32_t index, TComplexViewState& v) {
  TMashiconRec w{};
  w.MashiStatus = 0;
  TakeMashiGirder(w, r, index);
  w.DrawColour = kNewMashiColour;
  w.FaceCount = 0;
  w.FaceCodes[0] = w.FaceCodes[1] = kNoIndex;
  v.WorkMashi = w;
}

// The old group is dropped before the new pick, since a group belongs to its representative. When
// nothing valid is hovered, the marks are already reset and SelectedMember holds the invalid
// index, but the method returns before any repaint.
void PickRepresentative(TComplexModel& m, const TPlanClickLink& link, const TPlanPress& press) {
  ResetGroupMarks(m);
  m.SelectedMember = m.HoverIndex;
  auto& members = m.MembersOf(m.CurFloor);
  if (!InList(m.SelectedMember, members.size())) return;
  TComplexRec& r = members[static_cast<std::size_t>(m.SelectedMember)];
  r.ColourMark = kMarkPicked;
  RepaintPlan(m);
  Arrange(link, press);
  Call(link.RepaintSection);
  m.CurWallName = platform::text::CutBytes(r.Name.str(), kPlanNameChars);
  Call(link.ShowWallInfo);
  if (press.DataTableShown) Call(link.ShowComplexDataGrid);
}

void GroupOperation(TComplexModel& m, TComplexViewState& v, const TPlanClickLink& link, TPlanPress& press) {
  // A Shift press is recorded as a click; once a band is on the plan it was a drag, and the
  // release must take the rectangle instead. The change is written to the caller's press.
  if (press.PickOp == kPickShiftClick && v.PlanBandShown) press.PickOp = kPickShiftRect;
  switch (press.PickOp) {
    case kPickShiftClick:
      // The representative cannot be toggled out of its own group, so clicking it only brings up
      // the message.
      if (m.HoverIndex == m.SelectedMember) {
        m.Tell(RepresentativeMessage(m.EditMode));
      } else {
        ToggleGroupMember(m, m.HoverIndex);
        RepaintPlan(m);
      }
      v.MouseShift = 0;
      break;
    case kPickShiftRect: GroupPickInRect(m, v); break;
    case kPickAlt:
      if (SelectOpeningsInRect(m, v)) Call(link.EnableCut);
      break;
    default:
      // The release also arrives here with a right button or a modifier but no pick operation; a
      // new representative is picked only if the left bit is set too.
      if (v.MouseShift & kMouseLeft) PickRepresentative(m, link, press);
      break;
  }
}

// Makes the hovered girder the representative and starts the section views on it. The former
// yellow mark is taken back first, so that only the new girder carries it. An index outside the
// member list ends the click after the data grid is refreshed, with no section built.
void PlainClickMashi(TComplexModel& m, TComplexViewState& v, const TPlanClickLink& link, const TPlanPress& press) {
  if (press.SectionShown) TakeBackRepresentative(m);
  m.SelectedMember = m.HoverIndex;
  Call(link.ShowComplexDataGrid);
  auto& members = m.MembersOf(m.CurFloor);
  if (!InList(m.SelectedMember, members.size())) return;
  TComplexRec& r = members[static_cast<std::size_t>(m.SelectedMember)];
  r.ColourMark = kMarkPicked;
  // Done before the edits are cleared and the extent is calculated, so those callbacks find the
  // new girder in WorkMashi.
  StartWorkMashi(r, m.SelectedMember, v);
  Call(link.ClearMashiEdits);
  RepaintPlan(m);
  Call(link.ClearSectionHover);
  v.ListBox1Tag = kListBoxRestarted;
  std::int32_t first = 1, last = 1;
  NeighbourFloors(m, first, last);
  BuildSection(m, first, last);
  // The picked girder's part as the section model found it, kept across the
  // steps that repaint the section for the cross-section to come.
  const std::int32_t keptPart = m.CurSectionPart;
  v.PrevSectionFloor = v.PrevSectionPart = kNoIndex;
  Call(link.CalcMashiGirderExtent);
  Arrange(link, press);
  Call(link.ShowMashiBar);
  Call(link.RepaintSection);
  m.CurSectionPart = keptPart;
  Call(link.RepaintCrossSection);
  Call(link.ShowComplexDataGrid);
}

// With single walls (RadioGroup1Index 0) the hovered wall becomes the representative; with other
// settings SelectedMember is left alone and the section rests on the line in HoverAux alone.
void PlainClickOpening(TComplexModel& m, TComplexViewState& v, const TPlanClickLink& link, const TPlanPress& press) {
  const bool singleWalls = v.RadioGroup1Index == 0;
  auto& members = m.MembersOf(m.CurFloor);
  if (singleWalls && press.SectionShown) {
    // DrawSameLine takes its line from HoverAux, so the field is lent to the old wall's line below
    // and put back before BuildSection needs the clicked one.
    const std::int32_t hoverAux = m.HoverAux;
    for (std::size_t k = members.size(); k-- > 0;) {
      TComplexRec& r = members[k];
      if (r.ColourMark != kMarkPicked) continue;
      const std::int32_t i = static_cast<std::int32_t>(k);
      // Redrawn lime, or in the background colour, which paints its outline away.
      r.ColourMark = InGroup(r) ? kMarkGrouped : static_cast<std::int32_t>(kComplexBackColour);
      if (link.Plan) DrawPlanMember(*link.Plan, m, v, m.CurFloor, i);
      m.HoverAux = r.Index;
      if (link.Plan) DrawSameLine(*link.Plan, m, v, kRefLineColour);
      // The second drawing, with no mark, puts the plain outline over the one just painted.
      r.ColourMark = 0;
      if (link.Plan) DrawPlanMember(*link.Plan, m, v, m.CurFloor, i);
      break;
    }
    m.HoverAux = hoverAux;
  }
  if (singleWalls) {
    m.SelectedMember = m.HoverIndex;
    Call(link.ShowComplexDataGrid);
    // The index is tested here because a click with no wall under the cursor still runs the steps
    // below.
    if (InList(m.HoverIndex, members.size())) members[static_cast<std::size_t>(m.HoverIndex)].ColourMark = kMarkPicked;
  }
  Call(link.ClearSectionHover);
  v.ListBox1Tag = kListBoxRestarted;
  Arrange(link, press);
  std::int32_t first = 1, last = 1;
  NeighbourFloors(m, first, last);
  BuildSection(m, first, last);
  v.PrevSectionFloor = v.PrevSectionPart = kNoIndex;
  Call(link.ClearElevationOpenings);
  RepaintPlan(m);
  Call(link.RepaintSection);
}

void PlainClick(TComplexModel& m, TComplexViewState& v, const TPlanClickLink& link, const TPlanPress& press, int px,
                int py) {
  switch (m.EditMode) {
    case kComplexModeNone: {
      if (m.PopupCommand < kSectionCheckFrom) return;
      Call(link.HideMashiBar);
      Arrange(link, press);
      std::int32_t first = 1, last = 1;
      SectionCheckFloors(m, v, first, last);
      BuildSection(m, first, last);
      Call(link.RepaintSection);
      return;
    }
    case kComplexModeMashi: PlainClickMashi(m, v, link, press); return;
    case kComplexModeOpening: PlainClickOpening(m, v, link, press); return;
    case kComplexModeSlit:
      Call(link.ClearSectionHover);
      v.ListBox1Tag = kListBoxRestarted;
      Arrange(link, press);
      // Slits take the section over the full height, floor 1 to FloorCount, where the thickening
      // and opening modes stop at the neighbouring floors.
      BuildSection(m, 1, m.FloorCount);
      v.PrevSectionFloor = v.PrevSectionPart = kNoIndex;
      Call(link.RepaintSection);
      return;
    case kComplexModeAttached:
    case kComplexModeFrame:
      if (link.AttachOrFrameClick) link.AttachOrFrameClick(v.MouseShift, px, py);
      return;
    default: return;
  }
}

}  // namespace

// Only the thickening mode gets the girder wording; every other mode value gets the wall wording.
std::string RepresentativeMessage(std::int32_t mode) {
  return std::string("指定") + (mode == kComplexModeMashi ? "梁は断面表示中の代表梁" : "壁は断面表示中の代表壁") +
         "です。グループから排除できません。";
}

void SectionCheckFloors(const TComplexModel& m, const TComplexViewState& v, std::int32_t& first, std::int32_t& last) {
  if (v.N8Checked) {
    first = 1;
    last = m.FloorCount;
    return;
  }
  NeighbourFloors(m, first, last);
}

// While GroupPick is set the band replaces the member and line hovers of modes 1 to 3, so
// HoverIndex keeps the member found before the press, which a Shift-click then toggles.
void ComplexPlanMouseMove(TComplexModel& m, TComplexViewState& v, const TPlanClickLink& link, const TPlanPress& press,
                          int px, int py) {
  const auto band = [&] {
    if (link.Plan) DrawGroupRubberBand(*link.Plan, v, px, py);
  };
  switch (m.EditMode) {
    case kComplexModeNone:
      HoverSlabLabel(m, v, link, px, py);
      // The slab label hover runs in either case; the popup command decides whether a line or a
      // member is sought besides it.
      if (m.PopupCommand == kPopupSectionCheck) HoverRefLine(m, v, link, px, py);
      else HoverPlanMember(m, v, link, px, py);
      return;
    case kComplexModeMashi:
      if (press.GroupPick) band();
      else HoverPickMember(m, v, link, px, py);
      return;
    case kComplexModeOpening:
      if (press.GroupPick) band();
      else if (v.RadioGroup1Index == 0) HoverPickMember(m, v, link, px, py);
      else if (v.RadioGroup1Index == 1) HoverRefLine(m, v, link, px, py);
      return;
    case kComplexModeSlit:
      if (press.GroupPick) band();
      else HoverRefLine(m, v, link, px, py);
      return;
    case kComplexModeAttached:
      if (v.EditStage == 0) HoverMemberEdge(m, v, link, px, py);
      else if ((v.EditStage == 1 || v.EditStage == 2) && link.AttachStep) link.AttachStep(px, py);
      return;
    case kComplexModeFrame:
      if (v.EditStage == 0 && v.CheckBox9Checked) HoverFrameNode(m, v, link, px, py);
      else if (v.EditStage == 0) Call(link.HandCursor);
      else if (v.EditStage == 1) HoverFrameSegment(m, v, link, px, py);
      return;
    case kComplexModeVe:
      // The release sets BitBtn5msTag to 1, so after one rectangle no further band is drawn until
      // the tag is 0 again.
      if (press.GroupPick && v.BitBtn5msTag == 0) band();
      return;
    default: return;
  }
}

void ComplexPlanMouseUp(TComplexModel& m, TComplexViewState& v, const TPlanClickLink& link, TPlanPress& press, int px,
                        int py) {
  // Whatever the release does, the wall elevation's next hover fills the
  // data table afresh (mode 3 refills it only for another wall).
  v.GridMember = kNoIndex;
  // Tested ahead of the modifier keys, so the rectangle is taken whatever keys are held. Control
  // then runs on into the chain below, where a plain click in this mode does nothing.
  if (m.EditMode == kComplexModeVe && v.BitBtn5msTag == 0) {
    ToggleNodesInRect(m, v, link.Plan);
    RepaintPlan(m);
    Call(link.FocusVeEdit);
    v.BitBtn5msTag = 1;
  }
  // Ctrl is tested first, so Ctrl together with Shift or Alt never reaches the group operations.
  if (v.MouseShift & kMouseCtrl) {
    // The zoom is the press handler's.
  } else if (v.MouseShift & (kMouseAlt | kMouseRight | kMouseShift)) {
    GroupOperation(m, v, link, press);
  } else {
    PlainClick(m, v, link, press, px, py);
  }
  // Cleared last, since GroupOperation and the AttachOrFrameClick call still need the bits of this
  // press.
  v.MouseShift = 0;
}

}  // namespace vorn
