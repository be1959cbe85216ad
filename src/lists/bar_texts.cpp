/*
 * Converts between the numbers of a bar row and the text of its cell, where mode 0 is a count and
 * mode 1 a pitch. The row's diameter count decides how many numbers are read and shown, so the
 * diameter has to be entered before the values. ParseBarCountText takes the mode from the row,
 * blanks the typed marks, reads the numbers, builds the cell text and stores. CountNeedsDiameter
 * and BarRowTakesText blank the marks in the same way, but only answer whether a text fits the
 * row.
 */
#include "lists/bar_texts.h"

#include "app/typed_bar_value.h"
#include "lists/bar_row_access.h"
#include "lists/list_slots.h"

namespace vorn {

namespace {

constexpr const char kCountMark[] = "本";
constexpr const char kPitchMark[] = "@";

bool In(std::int32_t slot, std::int32_t first, std::int32_t last) { return slot >= first && slot <= last; }

bool SlabKind(std::int32_t kind) { return kind == kListRPlate || kind == kListSlab; }

// Blanks the cell's own mark typed before the number: the one the cell
// shows, and one typed again over its selected number ("@@150").
void BlankLeadingMarks(std::string& text, std::string_view mark) {
  // Each mark is replaced by as many blanks as it has bytes, so the length stays the same: "@@150"
  // becomes "  150". At the end of the text the comparison with the empty rest fails, which ends
  // the loop.
  for (std::size_t at = 0;; at += mark.size()) {
    while (at < text.size() && text[at] == ' ') ++at;
    if (text.compare(at, mark.size(), mark) != 0) return;
    text.replace(at, mark.size(), mark.size(), ' ');
  }
}

// The mode a count-or-pitch cell of the slot is read in: slab void counts
// (19..34) are counts.
std::uint8_t TypedBarMode(const TMemberLists& m, std::int32_t slot) {
  const TLstBarRow* row = SlotBarRow(m, slot);
  // A void count is read as a count whatever mode a row holds, and so is a slot without a row.
  return (SlabKind(m.ListKind) && In(slot, 19, 34)) || row == nullptr ? 0 : row->Mode;
}

std::string_view MarkOf(std::uint8_t mode) { return mode == 0 ? kCountMark : kPitchMark; }

}  // namespace

std::uint8_t DefaultBarMode(std::int32_t kind, std::int32_t slot) {
  switch (kind) {
    case kListColumn:
    case kListPedestal: return In(slot, 7, 12) ? 1 : 0;
    case kListGirder: return In(slot, 7, 12) || In(slot, 14, 16) ? 1 : 0;
    case kListRPlate:
    case kListSlab: return In(slot, 1, 12) || In(slot, 15, 18) || In(slot, 35, 42) ? 1 : 0;
    case kListWall: return In(slot, 1, 7) ? 1 : 0;
    default: return 0;
  }
}

bool BarModeFlippable(std::int32_t kind, std::int32_t slot) {
  // Footing rows start as counts and can still be flipped. On the other pages the slots that can
  // be flipped are just those that start as pitch.
  if (kind == kListFooting) return In(slot, 1, 4);
  return DefaultBarMode(kind, slot) == 1;
}

std::string FormatBarValues(std::string_view text1, std::string_view text2, std::uint8_t mode) {
  std::string s;
  if (mode == 0) {
    s = kCountMark;
    s += text1;
    if (!text2.empty()) {
      s += '.';
      s += text2;
    }
  } else if (mode == 1) {
    s = kPitchMark;
    s += text1;
  }
  return s;
}

std::string BarRowShownText(std::int32_t kind, std::int32_t value1, std::int32_t value2, std::int32_t diaCount,
                            std::uint8_t mode, std::int32_t slot) {
  std::string text1, text2;
  // With one diameter the second value is dropped. With none, both texts stay empty and the
  // default mark stands alone. Two diameters in pitch mode still show one number, as
  // FormatBarValues leaves out text2: 200 and 0 give "@200".
  switch (diaCount) {
    case 1: text1 = std::to_string(value1); break;
    case 2:
      text1 = std::to_string(value1);
      text2 = std::to_string(value2);
      break;
    case 0: mode = DefaultBarMode(kind, slot); break;
    default: mode = 0; break;
  }
  std::string s = FormatBarValues(text1, text2, mode);
  // Only all-zero counts shrink to the bare mark; "本3.0" stays as it is.
  if (SlabKind(kind) && In(slot, 19, 34) && (s == "本0" || s == "本0.0")) s = kCountMark;
  return s;
}

std::string BarRowText(TMemberLists& m, std::int32_t value1, std::int32_t value2, std::int32_t diaCount,
                       std::uint8_t mode, std::int32_t slot) {
  if (diaCount == 0) SetBarRowMode(m, slot, DefaultBarMode(m.ListKind, slot));
  return BarRowShownText(m.ListKind, value1, value2, diaCount, mode, slot);
}

std::string TimesText(std::int32_t n) {
  std::string s = "×";
  if (n != 0) s += std::to_string(n);
  return s;
}

std::string ListEntryName(const TMemberLists& m, std::int32_t i) {
  if (i < 0) return {};
  const auto pos = static_cast<std::size_t>(i);
  const std::int32_t f = m.CurFloor;
  // Checked before the per-floor arrays are indexed; the pages with a single list work whatever
  // CurFloor holds.
  const bool floorOk = f >= 1 && f <= kMaxListFloors;
  auto nameIn = [pos](const auto& list) { return pos < list.size() ? list[pos].Name.str() : std::string(); };
  switch (m.ListKind) {
    case kListFooting: return nameIn(m.FootingList);
    case kListColumn: return floorOk ? nameIn(m.ColumnLists[f]) : std::string();
    case kListGirder: return floorOk ? nameIn(m.GirderLists[f]) : std::string();
    case kListRPlate: return nameIn(m.RPlateList);
    case kListSlab: return nameIn(m.SlabList);
    case kListWall: return nameIn(m.WallList);
    case kListPedestal: return floorOk ? nameIn(m.PedestalLists[f]) : std::string();
    default: return {};
  }
}

std::optional<std::string> ParseBarCountText(TMemberLists& m, std::string& text, std::int32_t slot) {
  const std::int32_t d = BarRowDiaCount(m, slot);
  const std::uint8_t mode = TypedBarMode(m, slot);
  BlankLeadingMarks(text, MarkOf(mode));
  // Refused aloud: the slot keeps what it held.
  const std::optional<TBarValues> values = ReadBarValues(text, mode == 1, d);
  if (!values) return std::nullopt;
  // The typed text was read in the mode the row had before this call, since a row without a
  // diameter is put back to its default mode here.
  const std::string cell = BarRowText(m, values->Value1, values->Value2, d, mode, slot);
  StoreListValues(m, values->Value1, values->Value2, slot);
  return cell;
}

bool CountNeedsDiameter(const TMemberLists& m, std::string text, std::int32_t slot) {
  if (BarRowDiaCount(m, slot) > 0) return false;
  // Works on its own copy of the text. A cell left with just its mark becomes blank and needs no
  // diameter.
  BlankLeadingMarks(text, MarkOf(TypedBarMode(m, slot)));
  return text.find_first_not_of(' ') != std::string::npos;
}

bool BarRowTakesText(const TMemberLists& m, std::string text, std::int32_t slot) {
  BlankLeadingMarks(text, MarkOf(TypedBarMode(m, slot)));
  // A bare mark is accepted as well, as nothing is left after blanking.
  return text.find_first_not_of(' ') == std::string::npos || IsPlainNumberText(text);
}

std::string ToggleBarMode(TMemberLists& m, std::int32_t slot) {
  if (SlabKind(m.ListKind) && In(slot, 19, 34)) return kCountMark;
  TLstBarRow* row = SlotBarRow(m, slot);
  if (row == nullptr) return kCountMark;
  if (!BarModeFlippable(m.ListKind, slot)) {
    row->Mode = 0;
    return kCountMark;
  }
  // Only the mode changes: the row's numbers stay, and the returned text is the mark alone. Any
  // mode other than 1 becomes pitch.
  row->Mode = row->Mode == 1 ? 0 : 1;
  return row->Mode == 1 ? kPitchMark : kCountMark;
}

bool BarRowHasValues(const TMemberLists& m, std::int32_t slot) {
  if (SlabKind(m.ListKind) && !In(slot, 1, 14)) return false;
  const TLstBarRow* row = SlotBarRow(m, slot);
  return row != nullptr && (row->Value1 != 0 || row->Value2 != 0);
}

}  // namespace vorn
