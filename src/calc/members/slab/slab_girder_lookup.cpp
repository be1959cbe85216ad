/*
 * Answers questions about a girder by its name: the name gives the floor and the list index, and
 * these give the entry the values come from. GirderListWidth and GirderDepthBelow also refill the
 * strip-footing fields of the shared working values through GirderWithStripFooting. A caller that
 * needs those fields has to read them before it asks for the width of another girder.
 */
#include "calc/members/slab/slab_girder_lookup.h"

#include "app/program_tables.h"
#include "app/rounding.h"
#include "calc/core/calc_workspace.h"
#include "calc/members/girder/girder_lists.h"
#include "calc/members/member_work.h"
#include "calc/members/slab/slab_side.h"
#include "calc/members/slab/slab_work.h"

namespace vorn {

namespace {

inline constexpr float kRubbleUnset = 9999.0f;

// The thicknesses of the named items of a sub-base row, all together.
float SubBaseRowTotal(float rowValue) {
  // The row number is held as a float, so it is rounded first; rows count from 1, so 2.0 reads
  // Parts[1], and a row outside 1 to 15 adds nothing.
  const std::int64_t row = Round(rowValue);
  if (row < 1 || row > 15) return 0;
  float total = 0;
  const TRangeBelowPart& part = RangeBelow.Parts[row - 1];
  for (int k = 0; k < 10; ++k) {
    const std::int32_t item = part.Items[k];
    if (item >= 1 && item <= 10 && !RangeBelow.Names[item - 1].empty()) total += part.Thickness[k];
  }
  return total;
}

// Looks the girder's strip footing up; the entry of the name, null when none.
const TGirderLstRec* GirderWithStripFooting(std::string_view name) {
  // An unlisted name passes an empty footing name on, so that the fields left by the girder before
  // are cleared here too.
  const std::int32_t floor = GirderListFloor(name);
  const std::int32_t index = GirderLst_IndexOf(name);
  const TGirderLstRec* e = GirderLst_At(floor, index);
  StripFooting_Find(e ? NunoLst_Name(floor, index) : std::string());
  return e;
}

}  // namespace

const TGirderLstRec* SlabGirderEntry(std::string_view name) {
  return GirderLst_At(GirderListFloor(name), GirderLst_IndexOf(name));
}

float GirderListWidth(std::string_view name) {
  const TGirderLstRec* e = GirderWithStripFooting(name);
  return e ? e->WidthB : 0.0f;
}

float GirderListDepth(std::string_view name) { return GirderLst_Depth(name); }

float GirderListTop(std::string_view name) {
  const TGirderLstRec* e = SlabGirderEntry(name);
  return e ? e->TopLevel : 0.0f;
}

float GirderDepthBelow(std::string_view name) {
  const TGirderLstRec* e = GirderWithStripFooting(name);
  if (!e) return 0;
  // Read after the look-up above, which has just refilled these fields for this girder; the
  // footing's sub-base replaces the girder's own row and is not added to it.
  const TSlabWork& w = SlabWork();
  if (!w.StripFootingName.empty()) return e->DepthB + w.StripFootingSubBase;
  return e->DepthB + SubBaseRowTotal(e->BelowKind);
}

void StripFooting_Find(std::string_view name) {
  TSlabWork& w = SlabWork();
  w.StripFootingName.clear();
  w.StripFootingWidth = w.StripFootingHeight = w.StripFootingHeight2 = 0;
  w.StripFootingBlinding = w.StripFootingGravel = w.StripFootingRubble = w.StripFootingSubBase = 0;
  if (name.empty()) return;
  const TFootingLstRec* f = FootingLst_Find(name);
  if (!f) return;
  w.StripFootingName = f->Name;
  w.StripFootingWidth = f->SizeX;
  w.StripFootingHeight = f->H1 + f->H2;
  w.StripFootingHeight2 = f->H2;
  const std::int64_t row = Round(f->BelowKind);
  if (row < 1 || row > 15) return;
  const TCalcWorkspace& ws = CalcWork();
  const TRangeBelowPart& part = RangeBelow.Parts[row - 1];
  for (int k = 0; k < 10; ++k) {
    const std::int32_t item = part.Items[k];
    if (item < 1 || item > 10 || RangeBelow.Names[item - 1].empty()) continue;
    // The table's thickness is the default. With blinding 0.05 and rubble 0.30 in the row, a node
    // rubble height of 0.50 gives a whole sub-base of 0.55 instead of 0.35.
    float t = part.Thickness[k];
    if (item == 3) {
      // The rubble height set on the plan node wins over the table's.
      const std::vector<float>& rubble = ws.PlanRa[ws.CalcFloor];
      // A negative StripRubbleNode means that no node was chosen, and the current node is used.
      const std::int32_t node = w.StripRubbleNode >= 0 ? w.StripRubbleNode : ws.CurNodeIndex;
      if (node >= 0 && static_cast<std::size_t>(node) < rubble.size() && rubble[node] < kRubbleUnset)
        t = rubble[node];
    }
    if (item == 1) w.StripFootingBlinding = t;
    if (item == 2) w.StripFootingGravel = t;
    if (item == 3) w.StripFootingRubble = t;
    w.StripFootingSubBase += t;
  }
}

}  // namespace vorn
