#pragma once
// The places where the run keeps only the first bytes of a text on purpose,
// each named for why that is safe. Every other store of a text into a fixed
// field must fit it (platform/text/fixed_text.h).

#include <cstddef>
#include <string_view>

#include "platform/text/short_string.h"

namespace vorn {

// A text the run makes for a report field (a formula written out, a detail,
// a heading, a place text), kept as far as the field goes. Nothing is read
// back from it: a quantity beside a formula is that of the whole formula.
template <std::size_t N>
void PutReportText(platform::text::ShortString<N>& field, std::string_view text) {
  field.AssignCut(text);
}

// A member's name from a plan record (a 7-byte field) into a field of the
// run's own: the plan window writes 6 bytes, as the lists keep.
template <std::size_t N>
void TakePlanMemberName(platform::text::ShortString<N>& field, std::string_view name) {
  field.AssignCut(name);
}

}  // namespace vorn
