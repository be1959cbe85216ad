#pragma once
// The checks of what the user types into the fields of the rules and
// editing windows of composite members before it is stored: a one-line
// field takes no line break or other control character and no more bytes
// than its record holds; a number field takes a number within its range.
// Each gives the message to show, naming the field, or an empty text when
// the entry can be taken.

#include <cstddef>
#include <string>

namespace vorn {

// A text for a one-line field of `bytes` bytes (Shift-JIS: a full-width
// character counts two).
std::string OneLineFieldProblem(const std::string& field, const std::string& text, std::size_t bytes);

// A number for a field holding `min` ... `max` (a whole number when `whole`);
// an empty text counts as 0.
std::string NumberFieldProblem(const std::string& field, const std::string& text, long double min, long double max,
                               bool whole);

}  // namespace vorn
