#pragma once
// The specification window's tools on the model: concrete-type names and
// numbers, the grade names of the grade columns, the standard coefficient
// table and the automatic coefficients.

#include <string>
#include <vector>

#include "spec/shiyo_data.h"

namespace vorn {

// Closes the gaps between the concrete-type names, keeping their order, and
// moves every ConKind with its name; a ConKind whose name is gone becomes
// type 1. Returns how many parts and floors (1 ... FloorCount) were reset so.
int PackConcreteTypeNames(TShiyoTypeRec& types);

// The concrete type typed into sgrConType: empty counts 1; a number below 1,
// or one without a name, becomes 1 (the latter with `message` set). False
// when the text is no whole number.
bool ConcreteTypeValue(const TShiyoTypeRec& types, const std::string& text, int& value, std::string& message);
// The specification typed into sgrShiyoType: empty or outside 1 ... 5 gives 1.
bool SpecificationValue(const std::string& text, int& value);

// The distinct non-empty grade names of grade columns 1 ... 9, in column order.
std::vector<std::string> CollectGradeNames(const TShiyoData& data, int page, int spec, int subPage);
// names[r - 1] becomes the grade name of grade column r (1 ... 9) of the page
// and sub-page, or, with allPages, of every page and sub-page of the specification.
void ApplyGradeNames(TShiyoData& data, int page, int spec, int subPage, const std::vector<std::string>& names,
                     bool allPages);

// 標準設定: the standard coefficient table of the specification.
void SetStandardCoefficients(TShiyoData& data, int spec);

// The standard lap, hook, anchorage and extra texts in terms of L1 and L2,
// written into grade columns 0 to 8 of the page and sub-page, or of every
// page and sub-page with allPages; grade column 9 keeps its contents. False (nothing written) when fewer than
// two symbols of the specification read "L1" or "L2".
bool AutoSetCoefficients(TShiyoData& data, int spec, int page, int subPage, bool allPages);
inline constexpr const char* kAutoCoefficientRefusal =
    "係数の自動設定を実行するには、係数登録が必要です。\r\n係数登録を行った後、実行してください。";

}  // namespace vorn
