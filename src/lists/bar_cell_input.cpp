/*
 * Maps cells of the size and bar grids to fields of the working record and turns typed text into
 * stored values. BarCellOf gives the slot and role of a bar cell; the role tells whether the text
 * belongs to ParseDiameterCell, ParseTimesCell or the count-or-pitch reader, and the slot tells
 * which bar row receives it. The two parse functions store first and return the text the cell is
 * to show. StoreSizeValue checks the range through shared globals before it writes to the buffer
 * of the current page.
 */
#include "lists/bar_cell_input.h"

#include "app/input_checks.h"
#include "app/number_format.h"
#include "app/program_tables.h"
#include "app/typed_bar_name.h"
#include "lists/bar_texts.h"
#include "lists/list_input_limits.h"
#include "lists/list_slots.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace {

// Rows 1 to 100 of BarNames are searched; row 0 is left out because 0 means "no bar" in every
// result here.
constexpr std::int32_t kBarRows = 100;

// Byte position of `needle` starting on a character boundary; npos when absent.
std::size_t FindOnBoundary(std::string_view s, std::string_view needle) {
  if (needle.empty()) return std::string_view::npos;
  // Steps by whole characters, because the second byte of a double-byte CP932 character can equal
  // an ASCII letter such as "D" and would match falsely.
  for (std::size_t i = 0; i < s.size(); i += platform::text::CharLength(s, i)) {
    if (s.compare(i, needle.size(), needle) == 0) return i;
  }
  return std::string_view::npos;
}

// The second bar of a designation whose second name is shortened to "."
// and its digits ("D13.10"): the highest row whose name, its first character
// written as ".", occurs in the text, preferring names that begin like the
// first bar's.
std::int32_t ShortenedSecond(std::string_view text, std::int32_t first) {
  const std::string_view firstName = BarNames[first].view();
  // Both results are overwritten as the loop climbs, so the highest matching row wins. For
  // "D13.10" the name "D10" becomes ".10", is found, and begins like "D13", so it lands in
  // sameLead. 0 means that no shortened name occurs.
  std::int32_t sameLead = 0;
  std::int32_t any = 0;
  for (std::int32_t r = 1; r <= kBarRows; ++r) {
    const std::string_view name = BarNames[r].view();
    if (name.empty()) continue;
    const std::size_t lead = platform::text::CharLength(name, 0);
    const std::string shortened = "." + std::string(name.substr(lead));
    if (FindOnBoundary(text, shortened) == std::string_view::npos) continue;
    any = r;
    if (!firstName.empty() && name.substr(0, lead) == firstName.substr(0, lead)) sameLead = r;
  }
  return sameLead != 0 ? sameLead : any;
}

template <class R>
float* ColumnSize(R& r, std::int32_t row) {
  switch (row) {
    case 1: return &r.SizeX;
    case 2: return &r.SizeY;
    case 3: return &r.SizeZ;
    case 4: return &r.HoopX;
    case 5: return &r.HoopY;
    default: return nullptr;
  }
}

// Returns a pointer into the working buffer of the current page, or nullptr for a cell without a
// numeric field. The column matters only on the girder page.
float* SizeField(TMemberLists& m, std::int32_t row, std::int32_t col) {
  switch (m.ListKind) {
    case kListFooting: {
      TFootingLstRec& f = m.FootingBuf;
      float* rows[] = {&f.SizeX, &f.SizeY, &f.SizeZ, &f.H1, &f.H2, &f.H3};
      return row >= 1 && row <= 6 ? rows[row - 1] : nullptr;
    }
    case kListColumn: return ColumnSize(m.ColumnBuf, row);
    case kListPedestal: return ColumnSize(m.PedestalBuf, row);
    case kListGirder: {
      TGirderLstRec& g = m.GirderBuf;
      // One level serves the whole girder, so this row is answered before the column is checked.
      if (row == 4) return &g.TopLevel;
      if (col < 1 || col > 3) return nullptr;
      float* widths[] = {&g.WidthA, &g.WidthB, &g.WidthC};
      float* depths[] = {&g.DepthA, &g.DepthB, &g.DepthC};
      float* stpWidths[] = {&g.StpWidthA, &g.StpWidthB, &g.StpWidthC};
      float* stpHeights[] = {&g.StpHeightA, &g.StpHeightB, &g.StpHeightC};
      switch (row) {
        case 1: return widths[col - 1];
        case 2: return depths[col - 1];
        case 5: return stpWidths[col - 1];
        case 6: return stpHeights[col - 1];
        default: return nullptr;  // row 3: the haunch texts
      }
    }
    case kListRPlate: return &m.RPlateBuf.Thickness;
    case kListSlab: return &m.SlabBuf.Thickness;
    case kListWall:
      if (row == 1) return &m.WallBuf.ThickTop;
      if (row == 2) return &m.WallBuf.ThickBottom;
      return nullptr;  // row 3: the taper-height text
    default: return nullptr;
  }
}

}  // namespace

TBarCell BarCellOf(std::int32_t kind, std::int32_t col, std::int32_t row) {
  using R = TBarCellRole;
  switch (kind) {
    case kListFooting:
    case kListWall:
      if (col == 1) return {row, R::Diameter};
      if (col == 2) return {row, R::Values};
      return {};
    case kListColumn:
    case kListPedestal:
      if (col == 1) return {row, R::Diameter};
      if (col == 2) return {row, R::Values};
      if (col == 3 && (row == 10 || row == 11)) return {row, R::Times};
      return {};
    case kListGirder: {
      if (col < 1 || col > 3) return {};
      // Per grid row: first slot of the three positions and the cell's role.
      struct GirderRow {
        std::int32_t base;
        R role;
      };
      // A diameter row and its values row share a base because both edit the same bar row. Grid
      // row 4, column 2 gives 4 + 2 - 1 = slot 5 with role Values, the slot whose diameter is
      // entered in row 3 of that column.
      static const GirderRow rows[14] = {
          {0, R::None},      {1, R::Diameter},  {1, R::Values},    {4, R::Diameter},  {4, R::Values},
          {7, R::Diameter},  {7, R::Values},    {10, R::Diameter}, {10, R::Values},   {10, R::Times},
          {13, R::Diameter}, {14, R::Diameter}, {14, R::Values},   {14, R::Times}};
      if (row < 1 || row > 13) return {};
      // Row 10 holds a single bar row, with diameter and values side by side instead of three
      // positions across, so it must be answered before the table is used.
      if (row == 10) {
        if (col == 1) return {13, R::Diameter};
        if (col == 2) return {13, R::Values};
        return {};
      }
      return {rows[row].base + col - 1, rows[row].role};
    }
    case kListRPlate:
    case kListSlab: {
      if (col < 1 || col > 8) return {};
      // Columns 1 and 2 give zone 1, columns 7 and 8 zone 4. Column 5 in row 3 is the diameter of
      // zone 3, slot 3 + 3 = 6. The fourth zone breaks the run: its slots are 15 to 18, since 1 to
      // 12 hold three zones per row and 13 and 14 belong to rows 11 and 12.
      const std::int32_t zone = (col + 1) / 2;  // 1..4
      const bool first = col % 2 == 1;
      const R role = first ? R::Diameter : R::Values;
      switch (row) {
        case 1: return {zone == 4 ? 15 : zone, role};
        case 3: return {zone == 4 ? 16 : 3 + zone, role};
        case 6: return {zone == 4 ? 17 : 6 + zone, role};
        case 8: return {zone == 4 ? 18 : 9 + zone, role};
        case 2: return first ? TBarCell{18 + zone, R::Values} : TBarCell{};
        case 4: return first ? TBarCell{22 + zone, R::Values} : TBarCell{};
        case 7: return first ? TBarCell{26 + zone, R::Values} : TBarCell{};
        case 9: return first ? TBarCell{30 + zone, R::Values} : TBarCell{};
        case 5: return {34 + zone, role};
        case 10: return {38 + zone, role};
        case 11: return col <= 2 ? TBarCell{13, role} : TBarCell{};
        case 12: return col <= 2 ? TBarCell{14, role} : TBarCell{};
        default: return {};
      }
    }
    default: return {};
  }
}

namespace {

// Reads one spelling in a fixed order: the text as one whole name, then two parts around a point,
// then names found anywhere in it. The first part before a point must name a bar, or the text is
// rejected; a second part that names none is left to ShortenedSecond.
std::pair<std::int32_t, std::int32_t> ReadDiameterAsTyped(std::string_view text) {
  if (const std::int32_t whole = FindBarRow(text, true); whole != 0 && !text.empty()) return {whole, 0};
  std::int32_t first = 0;
  std::int32_t second = 0;
  const std::size_t point = text.find('.');
  if (point != std::string_view::npos) {
    first = FindBarRow(text.substr(0, point), false);
    if (first == 0) return {0, 0};
    second = FindBarRow(text.substr(point + 1), false);
  } else {
    // Only the lowest and the highest matching row are kept, and their positions decide the order.
    // In "D13D10", if D10 has the lower row, it is found at 3 and D13 at 0, so D13 becomes the
    // first bar.
    std::int32_t lowest = 0, highest = 0;
    std::size_t lowestAt = 0, highestAt = 0;
    for (std::int32_t r = 1; r <= kBarRows; ++r) {
      if (BarNames[r].empty()) continue;
      const std::size_t at = FindOnBoundary(text, BarNames[r].view());
      if (at == std::string_view::npos) continue;
      if (lowest == 0) lowest = r, lowestAt = at;
      highest = r, highestAt = at;
    }
    if (lowest == 0) return {0, 0};
    if (lowest == highest) {
      first = lowest;
    } else if (highestAt < lowestAt) {
      first = highest, second = lowest;
    } else {
      first = lowest, second = highest;
    }
  }
  // Without a point in the text this finds nothing, as every shortened name begins with one, and a
  // single bar keeps 0 as its second row.
  if (second == 0) second = ShortenedSecond(text, first);
  return {first, second};
}

}  // namespace

std::pair<std::int32_t, std::int32_t> ReadDiameterText(std::string_view text) {
  // The first reading that names a bar wins, so the order in which TypedBarReadings lists them
  // decides.
  for (const std::string& reading : TypedBarReadings(text)) {
    const auto pair = ReadDiameterAsTyped(reading);
    if (pair.first != 0) return pair;
  }
  return {0, 0};
}

bool KeepsBarCellEmpty(std::string_view text) {
  if (IsNoBarText(text)) return true;
  const std::string none = BarNameOf(0, 0);
  if (text.compare(0, none.size(), none) == 0) text.remove_prefix(none.size());
  // At least one character must be left and all must be zeros: "D00" leaves "00" and passes, "D10"
  // leaves "10" and does not.
  return !text.empty() && text.find_first_not_of('0') == std::string_view::npos;
}

// A text that names no bar is not refused here: (0, 0) goes to the slot as well, and the cell text
// becomes the one for no bar.
std::string ParseDiameterCell(TMemberLists& m, std::string_view text, std::int32_t slot) {
  const auto [first, second] = ReadDiameterText(text);
  StoreListCell(m, first, second, slot);
  return BarNameOf(first, second);
}

std::string ParseTimesCell(TMemberLists& m, std::string_view text, std::int32_t slot) {
  std::string digits;
  // Each character that is neither digit nor point becomes one blank, so the cell's own "×3" is
  // read as " 3".
  for (std::size_t i = 0; i < text.size(); i += platform::text::CharLength(text, i)) {
    const char c = text[i];
    digits += (c >= '0' && c <= '9') || c == '.' ? c : ' ';
  }
  if (digits.find_first_not_of(' ') == std::string::npos) digits = "0";
  std::int32_t times = 0;
  // A failed check stores 0, so the earlier multiplier is not kept.
  if (!CheckedInt(digits, 0, kListBarValueMax, times)) times = 0;
  StoreListTimes(m, times, slot);
  return TimesText(times);
}

// Takes row before col, the reverse of BarCellOf. The limits reach CheckRangeValue through
// FloatMin and FloatMax and its verdict comes back in InputError, so both must be set before the
// call. True means only that the value is in range; a cell without a field also returns it.
bool StoreSizeValue(TMemberLists& m, float value, std::int32_t row, std::int32_t col) {
  FloatMin = kListSizeMin;
  FloatMax = kListSizeMax;
  CheckRangeValue(value);
  if (InputError != 0) return false;
  if (float* field = SizeField(m, row, col)) *field = value;
  return true;
}

}  // namespace vorn
