#pragma once
// The footings (基礎) of the floor taken out of the mat slab being computed,
// where the option 耐圧版からＦ基礎との重なりを控除する (IsRminusF) is on. The
// footing's outline, widened as the mode asks, is clipped against the mat
// slab's outline in plan; the overlap becomes a negative concrete line per
// footing ("F控除" + name) or an area the sub-base and earthwork lines take
// off their own.

#include <cstdint>

namespace vorn {

// What DeductFootingsFromRPlate delivers.
enum TFootingDeductMode : std::int32_t {
  kDeductConcrete = 0,    // "F控除" lines from RPlateConLineNo on (the overlap height times the area)
  kDeductBlinding = 1,    // the area, footings on the slab bottom widened by their 捨コン margin
  kDeductGravel = 2,      // the area, widened by their 地業 margin (every further item too)
  kDeductExcavation = 3,  // the area, widened by the excavation allowance while ExcavationPass is set
};

// The values the mat-slab steps pass to the deduction and back, and the
// working values of the footing in hand (overwritten footing by footing).
struct TFootingDeductWork {
  std::int32_t FootingDeductMode = kDeductConcrete;
  float FootingDeductArea = 0;       // modes 1..3: the overlap area, m2
  std::uint8_t ExcavationPass = 0;   // 1 while the mat slab's earthwork is computed

  // The footing in hand.
  float FootingBottom = 0;           // bottom level, m
  float FootingListBottom = 0;       // the list's SL-ﾍﾞｰｽ底 (h3)
  float FootingBaseHeight = 0;       // the list's ﾍﾞｰｽ高 (h1)
  float FootingPlanArea = 0;         // m2, of the widened outline
  float FootingSubBaseDepth = 0;     // its sub-base layers, m
  float NodeRubbleDepth = 9999.0f;   // the rubble entered on the plan at its node
  std::uint8_t FootingMarginOn = 0;  // 1: it stands on the slab bottom and takes its page's margins
  float FootingMargins[3]{};         // 捨コン, 地業, ラップル margins of its specification page
  float Widening = 0;                // w: added to each size (w / 2 on each side)
  // Sizes along X and Y before rotation and the third size, widened; shape
  // 1..5; corner cuts a (左上), b (右上), c (左下), d (右下), each 横 then 縦.
  float SizeA = 0, SizeB = 0, SizeZ = 0;
  std::int32_t Shape = 1;
  float Cut[4][2]{};
  // The outline, 12 vertices P0..P11 counter-clockwise from the lower left.
  float OutlineX[12]{}, OutlineY[12]{};
};

TFootingDeductWork& FootingDeductWork();

// Deducts the floor's footings from the current mat slab in the mode of
// FootingDeductMode (FootingDeductArea is 0 first). A footing whose overlap
// cannot be measured is told of naming the mat slab and left out; more
// lines than the line block holds stop the run naming the mat slab.
void DeductFootingsFromRPlate();

// The overlap area of mode 1..3 (ExcavationPass set for mode 3 only while
// it runs).
float FootingDeductArea_Of(std::int32_t mode);

}  // namespace vorn
