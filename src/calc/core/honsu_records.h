#pragma once
// The bar-count records (本数集計) of the member being computed: one
// THonsuNumberRec per N token of a bar term, with the member's location text.

#include <cstdint>
#include <string>
#include <string_view>

namespace vorn {

// For n = 0..9, when the token text holds "N" + n, appends to HonsuList one
// record with the member name (cut to 10 bytes), the bar row, the bar count,
// TokenNo n, the line name (cut to 30 bytes) and Place = Honsu_PlaceText()
// (cut to 100 bytes), and takes that token out of the text: one record per
// distinct token, in token order.
//
// The caller passes the token text it collected (its copy of NTokenText
// right after the bar term's BarLenFormula_Eval); that text is the one read,
// so a term evaluated in between cannot change which records a line gets.
void Honsu_Add(std::string_view memberName, std::int32_t barRow, std::int32_t barCount,
               std::string_view lineName, std::string_view tokenText);
// The same with the workspace's NTokenText as the token text.
void Honsu_Add(std::string_view memberName, std::int32_t barRow, std::int32_t barCount,
               std::string_view lineName);

// The location text of the member being computed, by CalcSection: footings,
// pedestals and columns "No." + CurNodeIndex; mat slabs and slabs "No." +
// (CurListIndex + 1); girders "No." + (-GirderSeq) + "  " + line + ":" +
// start line + "～" + end line + ".." with the names of the plan lines that
// cross the girder's end nodes; walls likewise with WallSeq (and CurRunIndex
// is left at the wall's plan line); any other kind "".
std::string Honsu_PlaceText();

}  // namespace vorn
