/*
 * Fills the neighbour part of GirderBars() for the run in hand. It empties the fields, works out
 * the run's own faces, then looks at the segment just before and the one just after the run on the
 * same plan line. A named girder found there is looked up in the girder list, and its levels,
 * faces and bar rows are stored for the side it lies on. The current floor, the run's first and
 * last segment and its width must be set beforehand.
 */
#include "calc/members/girder/bars/girder_run_setup.h"

#include <cmath>

#include "calc/core/calc_workspace.h"
#include "calc/core/spec_cache.h"
#include "calc/core/span_lookup.h"
#include "calc/members/girder/bars/girder_bar_work.h"
#include "calc/members/girder/girder_lists.h"
#include "calc/members/girder/girder_setup.h"
#include "calc/members/member_work.h"

namespace vorn {

namespace {

float Sum(float a, float b) { return static_cast<float>(static_cast<long double>(a) + b); }
float Diff(float a, float b) { return static_cast<float>(static_cast<long double>(a) - b); }

void CopyRow(const TLstBarRow& r, std::int32_t (&out)[4]) {
  out[kNbrDia1] = r.Dia1;
  out[kNbrDia2] = r.Dia2;
  out[kNbrCount1] = r.Value1;
  out[kNbrCount2] = r.Value2;
}

// References to either the Prev or the Next fields of GirderBars(), so that one routine serves
// both sides and its writes land there directly. The initialisers in GirderRun_Setup go by
// position; exchanging two of the float members would compile and mix up the values.
struct TNeighbour {
  platform::text::ShortString<6>& Name;
  float& Top;
  std::int32_t& OffsetRule;
  float& OffsetValue;
  float& Depth;
  float& StpHeight;
  std::int32_t (&TopRow)[4];
  std::int32_t (&BottomRow)[4];
  float& Offset;
  float& FaceR;
  float& FaceL;
  float& Bottom;
};

// The neighbour segment's data; `atEnd`: its adjoining end is its end.
void TakeNeighbour(const TCalcMemberRec& seg, bool atEnd, TNeighbour n) {
  TGirderBarWork& b = GirderBars();
  n.Name = seg.GirderName.view();
  // One mark serves both sides: the next run overwrites that of the previous one, so it is used
  // within this call to choose the bar rows.
  b.NbrEndMark = (atEnd ? seg.EndMarkEnd : seg.EndMarkStart).view();
  n.Top = atEnd ? seg.TopLevelEnd : seg.TopLevelStart;
  n.OffsetRule = seg.GirderEccRule;
  n.OffsetValue = seg.GirderEcc;
  const std::string_view name = n.Name.view();
  const std::int32_t floor = GirderListFloor(name);
  const auto* list = [&]() -> const TGirderLstRec* {
    // The last entry of that name counts.
    const TGirderLstRec* found = nullptr;
    for (std::int32_t i = 0;; ++i) {
      const TGirderLstRec* r = GirderLst_At(floor, i);
      if (!r) break;
      if (r->Name.view() == name) found = r;
    }
    return found;
  }();
  // A name missing from the list keeps the name, level and offset rule taken from the segment;
  // depth, faces, bar rows and bottom level stay at the zeros set before.
  if (!list) return;
  n.Depth = list->DepthB;
  n.StpHeight = list->StpHeightB;
  // A level above 9000 is not used as a height but replaced by the level of the list entry. This
  // has to happen before the bottom level is derived: a top of 3.5 and a depth of 0.7 give 2.8.
  if (n.Top > 9000.0f) n.Top = list->TopLevel;
  const bool outer = b.NbrEndMark == "A" || b.NbrEndMark == "a";
  CopyRow(outer ? list->TopBarA : list->TopBarC, n.TopRow);
  CopyRow(outer ? list->BottomBarA : list->BottomBarC, n.BottomRow);
  n.Offset = GirderAxisOffset(n.OffsetRule, n.OffsetValue, list->WidthB);
  // An offset of -0.1 and a width of 0.4 put the faces at 0.1 and -0.3 from the plan line.
  n.FaceR = Sum(n.Offset, list->WidthB / 2);
  n.FaceL = Diff(n.Offset, list->WidthB / 2);
  n.Bottom = Diff(n.Top, list->DepthB);
}

}  // namespace

float GirderAxisOffset(std::int32_t rule, float value, float width) {
  switch (rule) {
    case 1: return Diff(value, width / 2);
    case 2: return Diff(width / 2, value);
    case 3: return value;
    default: return 0;
  }
}

void GirderRun_Setup() {
  TCalcWorkspace& ws = CalcWork();
  TGirderWork& g = GirderWork();
  TLineMemberWork& l = LineWork();
  TGirderBarWork& b = GirderBars();
  const std::int32_t f = ws.CalcFloor;
  const std::int32_t first = ws.GirderRunElem;
  b.GirderRunLine = Span_IndexAt(first, f);

  // The instance is shared by all runs, and a side without a neighbour is not written below, so
  // values of the run before would otherwise remain.
  b.PrevGirderName.clear();
  b.NextGirderName.clear();
  b.NbrEndMark.clear();
  b.PrevTop = b.NextTop = b.PrevDepth = b.NextDepth = b.PrevStpHeight = b.NextStpHeight = 0;
  b.PrevOffsetRule = b.NextOffsetRule = 0;
  b.PrevOffsetValue = b.NextOffsetValue = 0;
  for (int k = 0; k < 4; ++k) b.PrevTopRow[k] = b.NextTopRow[k] = b.PrevBottomRow[k] = b.NextBottomRow[k] = 0;
  b.PrevOffset = b.NextOffset = b.PrevFaceR = b.NextFaceR = b.PrevFaceL = b.NextFaceL = 0;
  b.PrevBottom = b.NextBottom = 0;

  if (const TCalcMemberRec* seg = PlanMemberAt(f, first)) {
    l.PlaceOffset = GirderAxisOffset(seg->GirderEccRule, seg->GirderEcc, g.GirderWidth);
  }
  b.PlaceFaceR = Sum(l.PlaceOffset, g.GirderWidth / 2);
  b.PlaceFaceL = Diff(l.PlaceOffset, g.GirderWidth / 2);

  // When the run opens its plan line, the segment before it is not on that line and must not be
  // taken as a neighbour.
  if (first != g.GirderRunLineFirst) {
    const TCalcMemberRec* prev = PlanMemberAt(f, first - 1);
    if (prev && prev->Kind != -1 && !prev->GirderName.empty()) {
      TakeNeighbour(*prev, true,
                    {b.PrevGirderName, b.PrevTop, b.PrevOffsetRule, b.PrevOffsetValue, b.PrevDepth, b.PrevStpHeight,
                     b.PrevTopRow, b.PrevBottomRow, b.PrevOffset, b.PrevFaceR, b.PrevFaceL, b.PrevBottom});
    }
  }
  const std::int32_t after = l.GirderRunEndIdx + 1;
  const TCalcMemberRec* next = PlanMemberAt(f, after);
  // The following index may already lie on another plan line, hence the comparison of line
  // numbers.
  if (next && Span_IndexAt(after, f) == b.GirderRunLine && next->Kind != -1 && !next->GirderName.empty()) {
    TakeNeighbour(*next, false,
                  {b.NextGirderName, b.NextTop, b.NextOffsetRule, b.NextOffsetValue, b.NextDepth, b.NextStpHeight,
                   b.NextTopRow, b.NextBottomRow, b.NextOffset, b.NextFaceR, b.NextFaceL, b.NextBottom});
  }

  b.FullAnchorage = Spec_FullAnchorage(g.GirderName.view());
}

std::uint8_t Spec_FullAnchorage(std::string_view girderName) {
  TCalcWorkspace& ws = CalcWork();
  if (girderName.empty()) return 1;
  // Set ahead of the slot and column look-ups. An empty name has returned by now and leaves the
  // current page as it was.
  ws.CurShiyoPage = 6;
  const bool foundation = IsFootingName(girderName);
  if (!ws.SpecRecords) return 0;
  const std::int32_t slot = GirderSpecSlot(foundation);
  const std::int32_t column = GirderSpecColumn(foundation, slot, girderName);
  // The window keeps the option of a cell in its last grade row.
  const TShiyoCell& cell = ws.SpecRecords->ShiyoCell(kShiyoGradeColumns - 1, slot, column);
  return foundation ? cell.FG.AllAnchored : cell.G.AllAnchored;
}

}  // namespace vorn
