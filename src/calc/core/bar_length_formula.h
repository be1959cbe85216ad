#pragma once
// Bar-length terms: the anchorage, lap, hook and extra-length texts of the
// specifications (40d, 0.15m, C+35d, LA&0.5, ...) turned into metres for a
// bar diameter, with the specification's symbols, the N tokens of the
// bar-count table and the member variables of the running member kind.

#include <cstdint>
#include <string>
#include <string_view>

namespace vorn {

// While it holds kNTokenSkipOn, BarLenFormula_Eval collects no N tokens (the
// girder shoulder bars set it around one call). The estimating-rules window
// sets it to 0 when it is shown.
extern std::int32_t NTokenSkip;
inline constexpr std::int32_t kNTokenSkipOn = 555;

// The replacement of one piece of a term. A registered symbol of
// specification CurShiyoNo gives its coefficient for the grade of CurShiyoRow
// (規格なし for row 0); a grade without a coefficient gives "0" and asks
// (Yes and Cancel) whether to go on, any answer but Yes setting
// CalcAbortFlag (no question once it is set). Any other piece with a "d"
// (either case) has it made "*" + diameter/1000 and is evaluated into a
// 2-decimal text ("40d" with d = 19 gives "0.76"; a "d" alone gives the
// diameter in m); then its first "m" (either case) is dropped ("0.5m" gives
// "0.5"). Other pieces come back unchanged.
std::string LookupSpecSymbol(std::string_view piece, std::int32_t diameter);

// Asks whether to go on when the upper-cased piece still holds one of the
// letters A B C G H L S W and a digit (a symbol such as L1 that is not
// registered); any answer but Yes sets CalcAbortFlag. Nothing is asked while
// CalcAbortFlag is set.
void SpecSymbol_Warn(std::string_view piece);

// The length in m of a bar term for a bar of `diameter` mm:
// 1. NTokenText is cleared; the first "N0".."N9" of each number becomes "0"
//    and, unless NTokenSkip is kNTokenSkipOn, the token goes into NTokenText.
// 2. Every piece between # & ( ) * + - / { } is replaced by
//    LookupSpecSymbol, pass after pass until nothing changes (at most 100).
// 3. "&" joins two alternatives of which the larger is taken, "#" two of
//    which the smaller is taken (compared as float32); a missing alternative
//    counts as 0. With both signs the split is made at "#".
// 4. The member variables of CalcSection (girders l c h a g w, slabs h g,
//    walls g w c, columns and pedestals g, footings h) are put in as 2-decimal
//    texts, the first occurrence of each letter per round. A slab's SlabEndG
//    is used once and then set to 0. A g of a column, pedestal or wall whose
//    BarEndNo is neither 1 nor 2 is 0.
// A term that cannot be evaluated throws TFormulaTextError naming the member
// and the term. A term evaluated before for the diameter, with everything it
// read unchanged, is given back with the same effects without the rewriting
// (bar_length_memo.h).
float BarLenFormula_Eval(std::string_view term, std::int32_t diameter);

// Splits the text at the separators (single-byte characters, never inside a
// double-byte character), replaces every piece by LookupSpecSymbol and keeps
// the separators; with `warn`, SpecSymbol_Warn is called for each replaced
// piece.
std::string ReplaceTermPieces(std::string_view text, std::string_view separators,
                              std::int32_t diameter, bool warn);

}  // namespace vorn
