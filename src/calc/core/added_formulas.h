#pragma once
// The additional formulas (追加式) of a member-list entry: up to ten concrete,
// formwork and rebar lines with the member's dimensions put in for their
// letters, evaluated into the additional lines 0..9 of CurCalcLine. The
// driver copies the entry's block into CurAddPart (the workspace's list
// cache) and sets PlaceCount, CurShiyoPage, AddWeldFrom and AddLapTerm first.

#include <cstdint>
#include <string>
#include <string_view>

#include "lists/list_add_part.h"

namespace vorn {

class TCalcWorkspace;

// The block of the entry being computed (created empty when no list was loaded).
TLstAddPart& CurAddPartOf(TCalcWorkspace& ws);

// Puts in the member variables of the additional formulas by CalcSection,
// upper-case letter first, then lower-case, as 2-decimal texts: footings A B
// C; pedestals and columns A B L E F C G; girders A B L E F; mat slabs and
// slabs A S L; walls A W H. Other kinds leave the text unchanged.
std::string AddFormula_SetVars(std::string_view text);

// Specification symbols of each piece between ( ) * + - / { } put in (with
// SpecSymbol_Warn for each piece), then the member variables.
std::string AddRebarFormula_Expand(std::string_view text, std::int32_t diameter);

// Lines 0..9 of AddConFormula/AddConQty/AddConResult/AddConKind/AddConName
// (and of the formwork lines) for every row whose formula is not blank:
// formula "(" + f + ")*" + multiplier, quantity "=" + value + "*" +
// PlaceCount, result the quantity's value. The kind is the row's kind number
// (0 the member's own kind, else kind index + 1).
void EvalAddConcrete();
void EvalAddFormwork();

// The additional rebar lines 0..9 for every row whose formula is not blank
// and whose bar row is not 0: grade by Kikaku_Find (into CurShiyoRow), length
// with t = d / 1000 for every "d", automatic lap joints or pressure welds by
// the input initial values' switches, the bar count rounded up where it
// holds a member letter or "/". A bar row outside 0..100 throws TCalcError.
void EvalAddRebar();

}  // namespace vorn
