#pragma once
// The checks of what the user types into the fields of the rules and
// editing windows of composite members before it is stored: a one-line
// field takes no line break or other control character and no more bytes
// than its record holds; a number field takes a number within its range.
// Each gives the message to show, naming the field, or an empty text when
// the entry can be taken.

#include <cstddef>
#include <string>

#include "composite/thickening_rule_texts.h"

namespace vorn {

// A text for a one-line field of `bytes` bytes (Shift-JIS: a full-width
// character counts two).
std::string OneLineFieldProblem(const std::string& field, const std::string& text, std::size_t bytes);

// A number for a field holding `min` ... `max` (a whole number when `whole`);
// an empty text counts as 0.
std::string NumberFieldProblem(const std::string& field, const std::string& text, long double min, long double max,
                               bool whole);

// A beam-thickening rule text of CutAnchorD ... WidePitch (the others the
// rules window checks as they are left, with their ranges): a number (a
// whole one for the pitch), "a" (or "b") where the rule takes a thickness,
// "@" before the pitch, as the calculation reads them.
std::string ThickeningTextProblem(TThickeningText field, const std::string& text);

}  // namespace vorn
