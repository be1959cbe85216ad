#pragma once
// The bar lines of an opening entered in bulk: the wall bars and ties its
// opening cuts out (when the record asks for the bar deduction) and the
// opening's own reinforcement as the record gives it.

#include <cstdint>

#include "openings/easy_tategu.h"

namespace vorn {

// The cuts over the opening's width (MemberLength) and height (WallHeight).
void BulkVertBarCuts();
void BulkVertBarCutLine(std::int32_t size, std::int32_t count);
void BulkHorzBarCuts();
void BulkHorzBarCutLine(std::int32_t size, std::int32_t count);
void BulkTieCuts();
void BulkTieCutLine(std::int32_t size, std::int32_t count);

// The record's vertical, horizontal and diagonal bars at its opening.
void BulkOpeningVertBars(const TEasyTateguRec& rec);
void BulkOpeningVertBarLine(std::int32_t size, std::int32_t count, std::int32_t position,
                            std::string_view lengthType);
void BulkOpeningHorzBars(const TEasyTateguRec& rec);
void BulkOpeningHorzBarLine(std::int32_t size, std::int32_t count);
void BulkOpeningDiagBars(const TEasyTateguRec& rec);
void BulkOpeningDiagBarLine(std::int32_t size, std::int32_t count);

}  // namespace vorn
