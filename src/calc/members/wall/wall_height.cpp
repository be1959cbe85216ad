/*
 * Derives the wall's height from entered top levels or from the story height and the girders above
 * and below, then publishes it to the formula evaluator. Foundation walls take their own branch,
 * which also sets the reference top. Other walls additionally get the heights over which their
 * ends run beside the end members. Levels above 9000 count as not set throughout, and the results
 * stay in the shared work for the placement, concrete and formwork steps.
 */
#include "calc/members/wall/wall_height.h"

#include <algorithm>

#include "app/program_tables.h"
#include "calc/core/formula_text.h"
#include "calc/members/girder/girder_lists.h"
#include "calc/members/member_work.h"

namespace vorn {

namespace {

using ld = long double;

// The first record of that name in floor 1's list (F/f names) or `floor`'s.
const TGirderLstRec* GirderOf(std::string_view name, std::int32_t floor) {
  const std::int32_t f = IsFootingName(name) ? 1 : floor;
  if (f < 1 || f > kCalcMaxFloors) return nullptr;
  for (const TGirderLstRec& g : ListCacheOf(CalcWork()).GirderLst[f])
    if (g.Name == name) return &g;
  return nullptr;
}

// The table is indexed by floor number, and a floor outside its range yields 0 instead of a read
// past the end.
float StoryHeight(std::int32_t f) { return f >= 0 && f < 300 ? Bukken.KaiDaka[f] : 0.0f; }

}  // namespace

void WallHeight_Calc() {
  TCalcWorkspace& ws = CalcWork();
  TWallWork& w = WallWork();
  TLineMemberWork& l = LineWork();
  const TGirderWork& g = GirderWork();
  const std::int32_t f = ws.CalcFloor;
  // Nothing of the previous wall stays: an unlisted girder has depth 0 and no formwork.
  l.LineGirderDepth = 0;
  l.UpperGirderLevel = 0;
  w.LineGirderFormKind = 100;
  w.LowerGirderLevel = 0;
  w.EndOverSt = w.EndOverEd = 0;
  w.BelowSLDepth = 0;
  const TGirderLstRec* line = GirderOf(w.LineGirderName.view(), f);
  if (line) {
    l.LineGirderDepth = line->DepthB;
    w.LineGirderFormKind = line->CalcForm ? line->FormKind : 100;
  }
  float h = 0;
  if (w.IsFoundationWall) {
    if (line) l.UpperGirderLevel = line->TopLevel;
    w.WallRefTop = l.UpperGirderLevel;
    if (w.LineBeamTopSt < 9000.0f || w.LineBeamTopEd < 9000.0f) {
      // If just one beam top is known, the girder's level stands in for the other: 9999 and -0.40
      // with a girder level of -0.20 give a reference top of -0.30.
      const float a = w.LineBeamTopSt > 9000.0f ? l.UpperGirderLevel : w.LineBeamTopSt;
      const float b = w.LineBeamTopEd > 9000.0f ? l.UpperGirderLevel : w.LineBeamTopEd;
      w.WallRefTop = static_cast<float>((static_cast<ld>(a) + b) / 2);
    }
    h = static_cast<float>((static_cast<ld>(w.WallTopSt) + w.WallTopEd) / 2);
    // The mean above is meaningless when either top is unset, so it is replaced by the story-based
    // height, or by 0 on floor 1.
    if (w.WallTopSt > 9000.0f || w.WallTopEd > 9000.0f) {
      h = 0;
      if (f > 1)
        h = static_cast<float>(static_cast<ld>(StoryHeight(f)) + l.UpperGirderLevel - w.LowerGirderLevel -
                               l.LineGirderDepth);
    }
  } else {
    // Entered on the plan, not filled in from the beam tops: a beam-top
    // level is a level, never the wall's height.
    const bool given = w.WallTopGivenSt || w.WallTopGivenEd;
    if (line) {
      // The girder's level is written back into the wall's tops, so it also feeds the upper level
      // computed next.
      if (w.WallTopSt > 9000.0f) w.WallTopSt = line->TopLevel;
      if (w.WallTopEd > 9000.0f) w.WallTopEd = line->TopLevel;
    }
    if (w.WallTopSt < 9000.0f && w.WallTopEd < 9000.0f)
      l.UpperGirderLevel = static_cast<float>((static_cast<ld>(w.WallTopSt) + w.WallTopEd) / 2);
    const TGirderLstRec* lower = GirderOf(w.LowerGirderName.view(), f - 1);
    if (lower) {
      w.LowerGirderDepth = lower->DepthB;
      if (w.LowerTopSt > 9000.0f) w.LowerTopSt = lower->TopLevel;
      if (w.LowerTopEd > 9000.0f) w.LowerTopEd = lower->TopLevel;
      if (w.LowerTopSt < 9000.0f && w.LowerTopEd < 9000.0f)
        w.LowerGirderLevel = static_cast<float>((static_cast<ld>(w.LowerTopSt) + w.LowerTopEd) / 2);
    }
    if (!given) {
      // A story of 3.50, an upper level of -0.10, a lower level of 0.05 and a girder depth of 0.60
      // give 3.50 - 0.10 - 0.05 - 0.60 = 2.75.
      h = static_cast<float>(static_cast<ld>(StoryHeight(f)) + l.UpperGirderLevel - w.LowerGirderLevel -
                             l.LineGirderDepth);
      w.EndOverSt = w.EndOverEd = h;
    } else {
      h = static_cast<float>((static_cast<ld>(w.WallTopSt) + w.WallTopEd) / 2);
      w.EndOverSt = w.WallTopSt;
      w.EndOverEd = w.WallTopEd;
    }
    // Limits an end height to the part below the end member's bottom. With a lower level of -0.10
    // and a bottom of 0.50, a height of 2.75 becomes 0.60; a lower level at or above the bottom
    // gives 0.
    auto over = [&](float& value, float bottom) {
      value = w.LowerGirderLevel >= bottom
                  ? 0.0f
                  : std::min(static_cast<float>(static_cast<ld>(bottom) - w.LowerGirderLevel), value);
    };
    over(w.EndOverSt, g.EndBottomSt);
    over(w.EndOverEd, g.EndBottomEd);
    if (f >= 1 && f <= 100 && FloorNames[f].view().substr(0, 3) == "1F/" && w.LowerGirderLevel < 0)
      w.BelowSLDepth = -w.LowerGirderLevel;
  }
  ws.WallHeight = h;
  // Both spellings must be set before the taper text is evaluated, since it may be written in
  // terms of the height.
  ws.Formula1.SetVariable("H", h);
  ws.Formula1.SetVariable("h", h);
  w.TaperHeight = static_cast<float>(CalcFormulaValue(w.TaperText.view()));
}

}  // namespace vorn
