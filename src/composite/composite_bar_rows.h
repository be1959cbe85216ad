#pragma once
// Bar entries of the composite windows ("D13", "D13.D10", "本2", "@200") and
// the bar rows they fill. Parser kinds: 1 ... 5 the shoulder, secondary
// stirrup, secondary side, additional 1 and additional 2 rows of the
// thickening being edited; 10 ... 17 the Dowel, 18 ... 25 the BarA and
// 26 ... 33 the BarB row of SlitShiyo records 0 ... 7. Kinds 0 and 6 ... 9
// store nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "composite/mashicon_record.h"
#include "lists/list_bar_row.h"

namespace vorn {

// The row of a parser kind; nullptr for kinds that store nothing.
TLstBarRow* BarRowOfKind(int kind, TMashiconRec& workMashi);

// Stores the sizes named by the text and returns their normal text ("D"
// when none).
std::string ParseBarSizes(std::string_view text, int kind, TMashiconRec& workMashi);
// Stores the count or pitch of the text by the row's mode and returns the
// normal text.
std::string ParseCountPitch(std::string_view text, int kind, TMashiconRec& workMashi);
// The number of a count or pitch entry that passes the number test but is
// no whole number ("@200.5", "本1 2"), trimmed; nullopt when every number
// of the entry converts (ParseCountPitch would store it as typed).
std::optional<std::string> NotWholeCountPitchPart(std::string_view text, int kind, TMashiconRec& workMashi);
// Flips the row's mode (kinds 1, 3 and 18 ... 25 stay counts) and returns
// the new mark, "本" or "@".
std::string ToggleCountPitch(int kind, TMashiconRec& workMashi);
// Display text of a row's values. A row without sizes shows only the mark,
// and its mode returns to the kind's default (pitch for kinds 2, 4,
// 10 ... 17 and 26 ... 33). `row` may be nullptr.
std::string CountPitchText(std::int32_t value1, std::int32_t value2, std::int32_t sizes, std::uint8_t mode,
                           int kind, TLstBarRow* row);

}  // namespace vorn
