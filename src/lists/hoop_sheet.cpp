/*
 * Turns the text typed into the hoop sheet's edits into values of the current page's hoop lines,
 * and moves the focus between those edits. An edit is known by field and line, which HoopEditName
 * and HoopEditPlace convert to and from its control name. HoopLineOfEdit maps the line to the
 * column or pedestal buffer according to ListKind. StoreHoopField parses before it stores, so a
 * refused text changes nothing. The shape setters at the end write into the page's working record
 * through ShapeFields.
 */
#include "lists/hoop_sheet.h"

#include <algorithm>

#include "app/input_checks.h"
#include "app/number_format.h"
#include "app/program_tables.h"
#include "app/typed_bar_name.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace {

// Indexed by field - 1. The order must match the case numbers in StoreHoopField, or a typed text
// would be stored in another value.
constexpr const char* kStems[8] = {"edHoopKei", "edHoopHon", "edHoopY",  "edHoopT",
                                   "edHoopYM",  "edHoopYMul", "edHoopTM", "edHoopTMul"};
constexpr const char kCountMark[] = "本";

// Blanks off both ends; an empty result reads "0".
std::string TrimOrZero(std::string_view s) {
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return "0";
  return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

std::optional<std::int32_t> ReadInt(const std::string& text, TListDialog& dialog) {
  std::int32_t v = 0;
  if (TryTextToInt(text, v)) return v;
  dialog.ShowMessage(IntegerConversionMessage(text));
  return std::nullopt;
}

std::optional<float> ReadReal(const std::string& text, TListDialog& dialog) {
  long double v = 0;
  if (TryTextToFloat(text, v)) return static_cast<float>(v);
  dialog.ShowMessage(FloatConversionMessage(text));
  return std::nullopt;
}

// Pointers into the page's working record, valid as long as it is. All are null on other pages,
// which is how the setters below come to do nothing there. The range code has no member of its
// own: it is kept in CHoopOuterBar.Times.
struct TShapeFields {
  std::int32_t* hoopShape = nullptr;
  std::int32_t* habaRange = nullptr;
  std::int32_t* bcHaba = nullptr;
};

TShapeFields ShapeFields(TMemberLists& m) {
  if (m.ListKind == kListColumn)
    return {&m.ColumnBuf.HoopShape, &m.ColumnBuf.CHoopOuterBar.Times, &m.ColumnBuf.BCHaba};
  if (m.ListKind == kListPedestal)
    return {&m.PedestalBuf.HoopShape, &m.PedestalBuf.CHoopOuterBar.Times, &m.PedestalBuf.BCHaba};
  return {};
}

}  // namespace

// The field must be 1 to 8, since it indexes kStems unchecked.
std::string HoopEditName(std::int32_t field, std::int32_t line) {
  return kStems[field - 1] + std::to_string(line);
}

bool HoopEditPlace(std::string_view name, std::int32_t& field, std::int32_t& line) {
  for (std::int32_t f = 8; f >= 1; --f) {  // the longer stems first: "edHoopYMul" before "edHoopYM"
    const std::string_view stem = kStems[f - 1];
    // The name must be exactly one character longer than the stem, so "edHoopKei12" is not
    // accepted. On a false result field and line keep their old values.
    if (name.size() == stem.size() + 1 && name.substr(0, stem.size()) == stem && name.back() >= '1' &&
        name.back() <= '6') {
      field = f;
      line = name.back() - '0';
      return true;
    }
  }
  return false;
}

std::string HoopValueText(std::int32_t value, std::uint8_t mode) {
  std::string text = mode == 1 ? "@" : kCountMark;
  if (value != 0) text += std::to_string(value);
  return text;
}

std::int32_t NumberStart(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if ((text[i] >= '0' && text[i] <= '9') || text[i] == '.') return static_cast<std::int32_t>(i);
  return static_cast<std::int32_t>(text.size()) + 1;
}

std::string NumText3OrBlank(float value) { return value != 0.0f ? Num_Str3(value) : std::string(); }

// Code 0 becomes 101, code 1 becomes 201 and code 2 becomes 303.
std::int32_t HoopShapeFromOldCode(std::int32_t code) {
  if (code > 10) return code;
  const std::int32_t c = code + 1;
  const std::int32_t g = code == 1 ? 1 : c;
  return c * 100 + g;
}

THoopLine* HoopLineOfEdit(TMemberLists& m, std::int32_t line) {
  if (m.ListKind == kListColumn && line >= 1 && line <= 6) return &m.ColumnHoopBuf.Lines[line - 1];
  if (m.ListKind == kListPedestal && (line == 5 || line == 6)) return &m.PedestalHoopBuf.Lines[line - 5];
  return nullptr;
}

std::optional<std::string> StoreHoopField(TMemberLists& m, TListDialog& dialog, std::int32_t field,
                                          std::int32_t line, const std::string& text) {
  // A line without a record is parsed into this scratch value, so its text is still checked and
  // answered although nothing is kept.
  THoopLine scratch{};
  THoopLine* target = HoopLineOfEdit(m, line);
  THoopLine& h = target != nullptr ? *target : scratch;
  switch (field) {
    case 1: {
      // The box shows "D" for no bar; a size typed after it or over it
      // names its bar, any other text is refused aloud.
      const std::int32_t i = IsNoBarText(text) ? 0 : TypedBarRow(text);
      if (i == 0 && !IsNoBarText(text)) {
        dialog.ShowMessage(kBarNotRegistered);
        return std::nullopt;
      }
      h.Dia = i;
      // The count follows the diameter, 1 with a bar and 0 without; both must be set together.
      h.DiaCount = i != 0 ? 1 : 0;
      return BarNameOf(i, 0);
    }
    case 2: {
      std::uint8_t mode = 0;
      std::string number;
      const std::size_t at = platform::text::FindChar(text, '@');
      const std::size_t count = platform::text::FindText(text, kCountMark);
      // The whole number after the mark is read: cut to a width it would be
      // another number (@00000000150 read as 15); one too large for a count
      // is refused as any text that is no integer.
      if (at != std::string::npos) {
        mode = 1;
        number = TrimOrZero(std::string_view(text).substr(at + 1));
      } else if (count != std::string::npos) {
        // The count mark is two bytes long in CP932, hence the step of 2. "@" is looked for first
        // and wins if both marks are present.
        number = TrimOrZero(std::string_view(text).substr(count + 2));
      } else {
        // A number without a mark counts as pieces: "12" is stored with mode 0 and shown with the
        // count mark before it.
        number = text;
      }
      const auto v = ReadInt(number, dialog);
      if (!v) return std::nullopt;
      h.Value = *v;
      h.Mode = mode;
      return (mode == 1 ? "@" : kCountMark) + number;
    }
    case 3:
    case 4: {
      const std::string number = text.empty() ? "0" : text;
      const auto v = ReadInt(number, dialog);
      if (!v) return std::nullopt;
      (field == 3 ? h.CountX : h.CountY) = *v;
      return number;
    }
    case 5:
    case 7: {
      std::string number = text;
      // The first "m" is dropped for parsing, but the typed text is what goes back to the edit:
      // "0.5m" stores 0.5 and still reads "0.5m". A lone "m" counts as 0.
      if (const std::size_t mark = platform::text::FindChar(number, 'm'); mark != std::string::npos)
        number.erase(mark, 1);
      const auto v = ReadReal(TrimOrZero(number), dialog);
      if (!v) return std::nullopt;
      (field == 5 ? h.AdjustX : h.AdjustY) = *v;
      return text;
    }
    case 6:
    case 8: {
      const std::string number = TrimOrZero(text);
      const auto v = ReadInt(number, dialog);
      if (!v) return std::nullopt;
      (field == 6 ? h.AdjustXTimes : h.AdjustYTimes) = *v;
      return number;
    }
    default: return text;
  }
}

void MoveHoopCursor(const TMemberLists& m, TListView& view, std::int32_t field, std::int32_t line,
                    std::int32_t direction) {
  switch (direction) {
    case kHoopNext:
      if (++field > 8) {
        field = 1;
        if (line < 6) ++line;
      }
      break;
    case kHoopUp:
      if (line > 1) --line;
      break;
    case kHoopDown:
      if (++line > 6) line = 1;
      break;
    case kHoopLeft:
      if (--field < 1) field = 8;
      break;
    case kHoopRight:
      if (++field > 8) field = 1;
      break;
    default: break;
  }
  if (m.ListKind == kListPedestal && line < 5) line = 5;
  const std::string name = HoopEditName(field, line);
  view.Focus(name);
  const std::string text = view.ControlText(name);
  const auto length = static_cast<std::int32_t>(text.size());
  // A text without a number keeps the caret at its end.
  view.Select(name, std::min(NumberStart(text), length), length);
}

void StoreHoopShapeC(TMemberLists& m, std::int32_t item) {
  // Replaces the hundreds and keeps the G part: item 2 on code 101 gives 301.
  if (std::int32_t* code = ShapeFields(m).hoopShape) *code = (item + 1) * 100 + *code % 100;
}

void StoreHoopShapeG(TMemberLists& m, std::int32_t item) {
  // Integer division clears the G part and keeps the C part: item 1 on code 301 gives 300 + 2 =
  // 302.
  if (std::int32_t* code = ShapeFields(m).hoopShape) *code = *code / 100 * 100 + item + 1;
}

void StoreHabaRange(TMemberLists& m, std::int32_t item) {
  if (std::int32_t* code = ShapeFields(m).habaRange) *code = item + kHabaRangeWhole;
}

void StoreBCHaba(TMemberLists& m, std::int32_t item) {
  // Any item but the first is stored as 1.
  if (std::int32_t* code = ShapeFields(m).bcHaba) *code = item == 0 ? 0 : 1;
}

}  // namespace vorn
