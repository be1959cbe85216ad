#pragma once
// How the calculation chooses, for a member, the specification, the sub-page
// and the grade column of each bar.

#include <cstdint>
#include <string_view>

#include "spec/shiyo_data.h"

namespace vorn {

// FindGradeColumn: the bar's grade is in no column; the calculation asks
// whether to continue with 規格なし (grade column 0).
inline constexpr int kNoGradeColumn = -1;

// Specification 0..4 of a part (kShiyoPart…, 1..9) on a floor (1..100), as
// stored in SpecNo.
std::int32_t SpecNoOf(const TShiyoTypeRec& types, int part, int floor);

// The sub-page whose designated name, trimmed, is the longest text that the
// trimmed member name begins with (case-sensitive; an empty designated name
// never matches); 0 when none matches.
int FindSubPage(const TShiyoData& data, int page, int spec, std::string_view memberName);

// The grade column 1..9 whose grade name equals the bar's grade text
// (BarKikaku of its bar slot, trimmed); 0 for an empty grade text;
// kNoGradeColumn when no column carries the grade.
int FindGradeColumn(const TShiyoData& data, int page, int spec, int subPage, std::string_view barGrade);

// The grade name stored in the page record of a cell (page 1..9).
const TShiyoText& PageGradeName(const TShiyoCell& cell, int page);

}  // namespace vorn
