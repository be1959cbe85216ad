#pragma once
// The pieces of a bar term or rebar formula: the texts between its operator
// characters, which are rewritten one by one before the whole is evaluated.
// A piece that holds a "d" is a length in bar diameters ("40d") and becomes
// metres with two decimals; the calculation does this for every bar term,
// and the member list previews its additional rebar lines the same way.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "app/formula_groups.h"

namespace vorn {

// The text with every piece between the separators (single-byte characters,
// never inside a double-byte character) replaced by `replace`, the
// separators kept. Empty pieces are not handed over.
std::string ReplacePieces(std::string_view text, std::string_view separators,
                          const std::function<std::string(std::string_view piece)>& replace);

// A piece with its first "d" (either case) made "*" + the diameter in metres
// and evaluated into a 2-decimal text ("40d" with d = 19 gives "0.76"; a "d"
// alone gives the diameter in m); then, in any piece, the first "m" (either
// case) dropped ("0.5m" gives "0.5"). Other pieces come back unchanged.
// `value` evaluates the rewritten piece, naming the piece as the formula.
std::string DiameterPiece(std::string_view piece, std::int32_t diameter, const TFormulaValue& value);

}  // namespace vorn
