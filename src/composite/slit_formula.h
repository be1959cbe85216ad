#pragma once
// The length formulas of a structural slit's bars (差し筋, 補強筋A, 補強筋B of
// the slit specifications) as the calculation reads them: H (wall height),
// W (wall length), A (wall thickness) and L (slit length) stand for their
// values, in either case, and d after a number is that many diameters of the
// row's bar (the variable t).

#include <string>
#include <string_view>

namespace vorn {

// The formula with the letters' values put in (lower case: h, w, a, l), as
// the calculation evaluates it once d is the bar's diameter.
std::string SlitFormulaWithValues(std::string_view formula, std::string_view h, std::string_view w,
                                  std::string_view a, std::string_view l);

// The message for a formula the calculation cannot read (it would stop every
// run at the first slit that takes it), naming the field; empty when it can.
std::string SlitFormulaProblem(const std::string& field, std::string_view formula);

}  // namespace vorn
