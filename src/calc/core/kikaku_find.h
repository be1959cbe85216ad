#pragma once
// The specification grade of a bar row on a specification page.

#include <cstdint>

namespace vorn {

// Grade index 1..9 whose grade name (BeamGradeNames on page 4, GradeNames on
// pages 1..3 and 5..9) equals the bar row's BarKikaku text; 0 for no grade
// (規格なし). A row with an empty grade text gives 0 without a question. A
// grade that is not found asks once per run (Yes and Cancel) whether to go on
// with 規格なし: Yes sets KikakuNashiFlag, anything else CalcAbortFlag; no
// question while either flag is set.
std::int32_t Kikaku_Find(std::int32_t page, std::int32_t barRow);

}  // namespace vorn
