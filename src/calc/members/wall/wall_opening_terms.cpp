/*
 * Measures each opening of the wall in hand and copies the results out of the shared wall work at
 * once, because the next entry overwrites them. The terms point into the opening list, so they
 * hold only while that list is left unchanged.
 */
#include "calc/members/wall/wall_opening_terms.h"

#include "calc/core/calc_workspace.h"
#include "calc/members/member_work.h"
#include "calc/members/wall/wall_opening_shapes.h"

namespace vorn {

std::vector<TWallOpeningTerm> WallOpeningTerms() {
  TWallWork& w = WallWork();
  const bool small = CalcWork().IsOpenLackMinus != 0;
  std::vector<TWallOpeningTerm> terms;
  for (const TWallOpeningEntry& e : w.WallOpeningList) {
    TWallOpeningTerm t{&e, false, 0, {}, 0, 0};
    const float area = OpeningArea_Calc(e.Name.view(), e.Position);
    t.A = w.OpeningA;
    t.B = w.OpeningB;
    // An area of exactly 0.5 is not over the limit.
    t.Deducted = area > 0.5f || small;
    if (t.Deducted) {
      t.Area = area;
      t.Formula = w.OpeningFormulaText;
    }
    terms.push_back(t);
  }
  return terms;
}

std::string JoinPercent(const std::vector<std::string>& texts) {
  std::string out;
  for (std::size_t i = 0; i < texts.size(); ++i) out += (i ? "%" : "") + texts[i];
  return out;
}

}  // namespace vorn
