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
// The refusal of a count or pitch entry whose number ParseCountPitch would
// not store as typed: a part that is no whole number ("@200.5", "本1 2",
// and letters, "@abc", which it reads as 0), the integer conversion message
// naming it, trimmed; nullopt when every number of the entry converts.
std::optional<std::string> CountPitchRefusal(std::string_view text, int kind, TMashiconRec& workMashi);
// Whether a count or pitch typed holds more than the row's mark while the
// row has no size: such a row holds none, and the box that takes the typed
// text refuses it with kBarSizeFirstMessage (app/typed_bar_value.h). Texts
// the program fills in are not held to it.
bool CountPitchNeedsSize(std::string_view text, int kind, TMashiconRec& workMashi);
// The refusal of a count or pitch the user typed into a box that stores it:
// kBarSizeFirstMessage on a row without a size (CountPitchNeedsSize), else
// CountPitchRefusal's; nullopt when the box stores it as typed.
std::optional<std::string> TypedCountPitchRefusal(std::string_view text, int kind, TMashiconRec& workMashi);
// Flips the row's mode (kinds 1, 3 and 18 ... 25 stay counts) and returns
// the new mark, "本" or "@".
std::string ToggleCountPitch(int kind, TMashiconRec& workMashi);
// Display text of a row's values. A row without sizes shows only the mark,
// and its mode returns to the kind's default (pitch for kinds 2, 4,
// 10 ... 17 and 26 ... 33). `row` may be nullptr.
std::string CountPitchText(std::int32_t value1, std::int32_t value2, std::int32_t sizes, std::uint8_t mode,
                           int kind, TLstBarRow* row);

}  // namespace vorn
