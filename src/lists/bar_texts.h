#pragma once
// The count-or-pitch text of a bar row ("本12", "本5.4", "@200"), the
// multiplier text ("×3"), reading what is typed into such a cell, and
// flipping a row between count and pitch.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "lists/member_lists.h"

namespace vorn {

// The mode an empty row of the slot shows: 1 pitch ("@"), 0 count ("本").
std::uint8_t DefaultBarMode(std::int32_t kind, std::int32_t slot);
// True for the slots whose row may be flipped between count and pitch.
bool BarModeFlippable(std::int32_t kind, std::int32_t slot);

// "本" + text1 (+ "." + text2 when text2 is not empty) for mode 0, "@" +
// text1 for mode 1, empty for any other mode.
std::string FormatBarValues(std::string_view text1, std::string_view text2, std::uint8_t mode);

// The text of a bar row of page `kind` without touching any record: an empty
// row (diaCount 0) shows its slot's default mark alone; a slab void-count
// cell (19..34) shows "本" for counts of 0. The member-list printing uses it.
std::string BarRowShownText(std::int32_t kind, std::int32_t value1, std::int32_t value2, std::int32_t diaCount,
                            std::uint8_t mode, std::int32_t slot);
// The same text for the window; an empty row also takes its slot's default
// mode in the working record, so an empty slab row is in pitch mode before
// its first value.
std::string BarRowText(TMemberLists& m, std::int32_t value1, std::int32_t value2, std::int32_t diaCount,
                       std::uint8_t mode, std::int32_t slot);

// "×" followed by n, "×" alone for 0.
std::string TimesText(std::int32_t n);

// Name of entry i of the current page (lists of CurFloor for the per-floor
// kinds); empty past the end and on the void page.
std::string ListEntryName(const TMemberLists& m, std::int32_t i);

// Reads a typed count-or-pitch text into the slot (counts 0..30000; the
// cell's own mark typed before the number, once or twice, is taken as the
// mark), stores the values and returns the cell's new text. A text that is
// no number, or a number outside, is refused after the check's message:
// nullopt, and the slot keeps its values. `text` keeps the text with its
// marks blanked, as it was read. A row without a diameter shows no values
// (a pitch, or two counts with a point, are still stored behind its mark):
// where the user types, CountNeedsDiameter refuses such a text first.
std::optional<std::string> ParseBarCountText(TMemberLists& m, std::string& text, std::int32_t slot);

// True when `text`, typed into the slot's count-or-pitch cell, holds more
// than the cell's mark while the slot's row (for a slab void count the row
// above it) has no diameter: such a row holds no count or pitch, and the
// text would be gone without a word. The cell refuses it with
// kBarSizeFirstMessage.
bool CountNeedsDiameter(const TMemberLists& m, std::string text, std::int32_t slot);

// True when the slot's row reads `text`, a count-or-pitch text copied from
// another bar cell, as it stands: past the mark of the row's own mode it
// holds a plain number or nothing. A row flipped to the other mode ("@450"
// for a row of counts) does not; the fills pass over such a row, which keeps
// what it holds, since the estimator typed no text there to be refused.
bool BarRowTakesText(const TMemberLists& m, std::string text, std::int32_t slot);

// Flips a flippable slot's row between count and pitch and returns its new
// mark; a count-only row is set to count. Slab void-count slots: unchanged.
std::string ToggleBarMode(TMemberLists& m, std::int32_t slot);

// True when the slot's bar row holds a count or pitch.
bool BarRowHasValues(const TMemberLists& m, std::int32_t slot);

}  // namespace vorn
