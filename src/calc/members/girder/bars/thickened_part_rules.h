#pragma once
// What the bars of a girder thickening take from the thickening rules
// (梁打増補強要領), read afresh for every thickening, and the two pieces of
// geometry they need: the faces thick enough to carry bars, and the
// girder's stirrup regions cut down to the thickened stretch.

#include <cstdint>
#include <string>

#include "calc/members/girder/bars/girder_bar_work.h"
#include "composite/mashicon_record.h"

namespace vorn {

struct TThickenRules {
  long double MinThick = 0;      // m: a face thinner than this carries no bars
  std::int32_t FixedSize = 0;    // bar size of the fixed shoulder bar, 0 when not a bar name
  long double WidthLimit = 0;    // m
  std::int32_t CountNarrow = 0, CountWide = 0;
  std::int32_t WidePitch = 0;    // mm
  bool WideByCount = true;
  std::int32_t ShoulderRule = 0; // 0 fixed, 1 one size below, 2 the largest main bar, 3 two below
  // Anchorage where the stretch stops inside the girder, and the d-terms of
  // the secondary stirrups ("35d").
  std::string StopTerm, OneDirTopD, OneDirSideD, TwoDirD1, TwoDirD2;
  long double ExtraA = 0, ExtraB = 0;             // stop extras of layers a and b (m)
  std::string OneDirTopM, OneDirSideM, TwoDirM;   // stirrup extras (m as text)
  bool ResetToD = false;
};

// The rules for the thickening with layer thicknesses a and b. A rule text
// that is no number stops the run with a message naming the rule.
TThickenRules ThickenRules_Read(long double a, long double b);

// The faces that carry bars: MashiPattern less the layers thinner than the
// rule's minimum (0 when none is left, or for a pattern above 5).
std::int32_t EffectivePattern(const TMashiconRec& m, long double minThick);

// The stirrup regions of the girder in hand as working copies (six slots).
struct TStpRegions {
  std::int32_t Dia[kStpRegionSlots]{};
  std::int32_t Bars[kStpRegionSlots]{};
  float Width[kStpRegionSlots]{};
  float Height[kStpRegionSlots]{};
  std::string Name[kStpRegionSlots];
};
TStpRegions StpRegions_Copy();

// Each region reduced to its part of the stretch that `range` and `len`
// describe (55555 keeps all): a region wholly covered keeps its count, one
// partly covered gets Trunc(count x covered / region length) + 1, one not
// covered, or of no length, is dropped; a cut end region takes the mean
// stirrup size of its covered part.
void StpRegions_Scale(TStpRegions& r, float range, long double len);

}  // namespace vorn
