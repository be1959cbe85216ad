/*
 * Turns typed bar texts into the values of a TLstBarRow and back into normal text. BarRowOfKind
 * picks the row, either in the thickening passed in or in the global SlitShiyo, so a parse changes
 * that state at once. Sizes have to be parsed before counts, because DiaCount decides how a count
 * is split and shown. The refusal functions split the text just as the parser does, but store
 * nothing.
 */
#include "composite/composite_bar_rows.h"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "app/input_checks.h"
#include "app/typed_bar_value.h"
#include "composite/rule_files.h"
#include "openings/bar_pair_text.h"
#include "openings/cell_numbers.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace {

constexpr std::uint8_t kCountMode = 0;
constexpr std::uint8_t kPitchMode = 1;

bool DefaultsToPitch(int kind) {
  return kind == 2 || kind == 4 || (kind >= 10 && kind <= 17) || (kind >= 26 && kind <= 33);
}

// Kind 5 is in neither this list nor the one above: it falls back to a count but can be toggled to
// a pitch.
bool AlwaysCount(int kind) { return kind == 1 || kind == 3 || (kind >= 18 && kind <= 25); }

// A number is digits, "." and blanks with at least one digit or ".".
bool PassesNumberTest(std::string_view part) {
  bool any = false;
  for (char c : part) {
    if ((c >= '0' && c <= '9') || c == '.') {
      any = true;
    } else if (c != ' ') {
      return false;
    }
  }
  return any;
}

// The whole part of a number; anything else is 0.
std::int32_t NumberOrZero(std::string_view part) {
  if (!PassesNumberTest(part)) return 0;
  std::optional<double> v = ParseDecimalNumber(part);
  // Values too large for the integer are turned to 0 before the cast, whose result would be
  // undefined. A negative text never gets here, since "-" fails the test above.
  if (!v || *v >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) return 0;
  return static_cast<std::int32_t>(std::trunc(*v));
}

// The number texts of a count or pitch entry as the row's mode reads them:
// the pitch after "@"; in count mode "c.d" as two counts, else one count,
// or a total that two sizes share (`total`). No texts: no size, no count.
struct CountPitchParts {
  std::vector<std::string> texts;
  bool total = false;
};

CountPitchParts SplitCountPitch(std::string_view text, const TLstBarRow& row) {
  CountPitchParts parts;
  if (row.Mode == kPitchMode) {
    parts.texts.push_back(BlankOut(text, "@"));
    return parts;
  }
  std::string s = BlankOut(text, "本");
  std::size_t dot = platform::text::FindChar(s, '.');
  if (dot != std::string::npos) {
    // A dot splits the text whatever the number of sizes. Without a dot, a row with no size gets
    // no texts at all, so its count becomes 0.
    parts.texts = {s.substr(0, dot), s.substr(dot + 1)};
  } else if (row.DiaCount == 1 || row.DiaCount == 2) {
    parts.texts.push_back(s);
    parts.total = row.DiaCount == 2;
  }
  return parts;
}

}  // namespace

TLstBarRow* BarRowOfKind(int kind, TMashiconRec& workMashi) {
  switch (kind) {
    case 1:
      return &workMashi.KataBars;
    case 2:
      return &workMashi.HoopBars;
    case 3:
      return &workMashi.HaraBars;
    case 4:
      return &workMashi.Add1Bars;
    case 5:
      return &workMashi.Add2Bars;
    default:
      break;
  }
  // The offset within a group is the record number: kind 12 is the Dowel row of SlitShiyo[2], kind
  // 33 the BarB row of SlitShiyo[7].
  if (kind >= 10 && kind <= 17) return &SlitShiyo[kind - 10].Dowel;
  if (kind >= 18 && kind <= 25) return &SlitShiyo[kind - 18].BarA;
  if (kind >= 26 && kind <= 33) return &SlitShiyo[kind - 26].BarB;
  return nullptr;
}

std::string ParseBarSizes(std::string_view text, int kind, TMashiconRec& workMashi) {
  BarPair pair = ParseDiameterPair(text);
  if (TLstBarRow* row = BarRowOfKind(kind, workMashi)) {
    row->Dia1 = pair.First;
    row->Dia2 = pair.Second;
    // "D13" gives 1 and "D13.D10" gives 2. The row's counts and mode are left alone, so the count
    // text has to be parsed again to match a changed number of sizes.
    row->DiaCount = (pair.First == 0 && pair.Second == 0) ? 0 : (pair.First > 0 && pair.Second > 0) ? 2 : 1;
  }
  return DiameterPairText(pair);
}

std::string ParseCountPitch(std::string_view text, int kind, TMashiconRec& workMashi) {
  TLstBarRow* row = BarRowOfKind(kind, workMashi);
  if (row == nullptr) return CountPitchText(0, 0, 0, kCountMode, kind, nullptr);
  const CountPitchParts parts = SplitCountPitch(text, *row);
  std::int32_t v1 = 0;
  std::int32_t v2 = 0;
  if (parts.texts.size() == 2) {
    v1 = NumberOrZero(parts.texts[0]);
    v2 = NumberOrZero(parts.texts[1]);
  } else if (parts.total) {
    std::int32_t n = NumberOrZero(parts.texts[0]);
    // The first size gets the odd bar: a total of 7 is stored as 4 and 3, and the sum stays 7.
    v2 = n / 2;
    v1 = n - v2;
  } else if (!parts.texts.empty()) {
    v1 = NumberOrZero(parts.texts[0]);
  }
  row->Value1 = v1;
  row->Value2 = v2;
  return CountPitchText(v1, v2, row->DiaCount, row->Mode, kind, row);
}

bool CountPitchNeedsSize(std::string_view text, int kind, TMashiconRec& workMashi) {
  const TLstBarRow* row = BarRowOfKind(kind, workMashi);
  if (row == nullptr || row->DiaCount != 0) return false;
  return !TrimBlanks(BlankOut(text, row->Mode == kPitchMode ? "@" : "本")).empty();
}

std::optional<std::string> CountPitchRefusal(std::string_view text, int kind, TMashiconRec& workMashi) {
  const TLstBarRow* row = BarRowOfKind(kind, workMashi);
  if (row == nullptr) return std::nullopt;
  for (const std::string& part : SplitCountPitch(text, *row).texts) {
    const std::string number = TrimBlanks(part);
    std::int32_t value = 0;
    // The test runs on the untrimmed part and allows inner blanks, so the conversion of the
    // trimmed text is needed to catch "1 2". An empty part is accepted and stored as 0.
    if (!number.empty() && (!PassesNumberTest(part) || !TryTextToInt(number, value)))
      return IntegerConversionMessage(number);
  }
  return std::nullopt;
}

std::optional<std::string> TypedCountPitchRefusal(std::string_view text, int kind, TMashiconRec& workMashi) {
  // Asked first because a count without a dot on a row with no size splits into no texts, and
  // CountPitchRefusal would then find nothing to refuse.
  if (CountPitchNeedsSize(text, kind, workMashi)) return std::string(kBarSizeFirstMessage);
  return CountPitchRefusal(text, kind, workMashi);
}

std::string ToggleCountPitch(int kind, TMashiconRec& workMashi) {
  TLstBarRow* row = BarRowOfKind(kind, workMashi);
  if (row == nullptr) return "本";
  row->Mode = AlwaysCount(kind) ? kCountMode : (row->Mode == kPitchMode ? kCountMode : kPitchMode);
  return row->Mode == kPitchMode ? "@" : "本";
}

std::string CountPitchText(std::int32_t value1, std::int32_t value2, std::int32_t sizes, std::uint8_t mode,
                           int kind, TLstBarRow* row) {
  std::string t1;
  std::string t2;
  if (sizes == 1) {
    t1 = std::to_string(value1);
  } else if (sizes == 2) {
    t1 = std::to_string(value1);
    t2 = std::to_string(value2);
  } else if (sizes == 0) {
    mode = DefaultsToPitch(kind) ? kPitchMode : kCountMode;
    // Resetting the stored mode keeps the row in step with the mark shown; the next count typed is
    // read by this mode.
    if (row != nullptr) row->Mode = mode;
  } else {
    mode = kCountMode;
  }
  // A pitch shows the first value alone, even on a row with two sizes.
  if (mode == kPitchMode) return "@" + t1;
  return "本" + t1 + (t2.empty() ? "" : "." + t2);
}

}  // namespace vorn
