#pragma once
// The value of a length text written against the girder in hand, such as
// the stretch of a thickening ("L", "2.5", "L/2").

#include <string_view>

namespace vorn {

// Upper-cases the text, puts in the girder's letters A, B, L, E, F and
// returns its value (a blank text is 0).
float GirderFormula_Value(std::string_view text);

}  // namespace vorn
