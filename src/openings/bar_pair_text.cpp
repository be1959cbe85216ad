/*
 * Turns typed diameter and count texts into BarNames rows and bar counts, and back into their
 * normal texts. The diameters have to be read before the counts, because a total is split only
 * when the pair holds two sizes. A diameter text that names nothing gives a zero pair, while an
 * unreadable count gives nullopt.
 */
#include "openings/bar_pair_text.h"

#include "app/bar_short_form.h"
#include "app/number_format.h"
#include "app/program_tables.h"
#include "app/typed_bar_name.h"
#include "openings/cell_numbers.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace text = platform::text;

namespace {

BarPair ParsePairAsTyped(std::string_view t) {
  // The whole text goes first, so a bar name that itself holds a dot is not split.
  if (std::int32_t whole = FindBarRow(t, true); whole != 0) return {whole, 0};
  std::size_t dot = text::FindChar(t, '.');
  if (dot == std::string_view::npos) return {};
  std::int32_t a = FindBarRow(t.substr(0, dot), false);
  std::int32_t b = FindBarRow(t.substr(dot + 1), false);
  if (a == 0) return {};
  if (b != 0) return {a, b};

  // Short form: "D13.16" names D16.
  return {a, ShortFormSecondBar(t, a)};
}

}  // namespace

std::int32_t BarRowNamed(std::string_view name) { return FindBarRow(name, false); }

BarPair ParseDiameterPair(std::string_view t) {
  // The readings are tried in order; the first one whose first size is found wins.
  for (const std::string& reading : TypedBarReadings(t)) {
    const BarPair pair = ParsePairAsTyped(reading);
    if (pair.First != 0) return pair;
  }
  return {};
}

bool NamesNoBar(std::string_view text) { return !IsNoBarText(text) && ParseDiameterPair(text).First == 0; }

std::string DiameterPairText(BarPair pair) { return BarNameOf(pair.First, pair.Second); }

std::optional<CountPair> ParseCountPair(std::string_view t, BarPair bars) {
  if (t.empty()) return CountPair{};
  // The mark turns into blanks, which wholeOrBlank trims away again.
  std::string s = BlankOut(t, "本", true);

  auto wholeOrBlank = [](std::string_view part) -> std::optional<std::int32_t> {
    if (TrimBlanks(part).empty()) return 0;
    return ParseWholeNumber(part);
  };

  std::int32_t c = 0;
  std::int32_t d = 0;
  std::size_t dot = text::FindChar(s, '.');
  bool bothSizes = bars.First > 0 && bars.Second > 0;
  if (dot != std::string::npos) {
    std::optional<std::int32_t> left = wholeOrBlank(std::string_view(s).substr(0, dot));
    std::optional<std::int32_t> right = wholeOrBlank(std::string_view(s).substr(dot + 1));
    if (!left || !right) return std::nullopt;
    c = *left;
    d = *right;
    if (bars.First == 0 && bars.Second == 0) return CountPair{};
    // "5." or "5.0" over two sizes is taken as a total of 5: d = 2, c = 3.
    if (bothSizes && c > 0 && d == 0) {
      d = c / 2;
      c -= d;
    }
    return CountPair{c, d};
  }
  std::optional<std::int32_t> total = wholeOrBlank(s);
  if (!total) return std::nullopt;
  c = *total;
  // The odd bar goes to the first size: "本5" gives 3 and 2. With one size or none the total stays
  // whole in c.
  if (bothSizes) {
    d = c / 2;
    c -= d;
  }
  return CountPair{c, d};
}

std::string CountPairText(std::int32_t c, std::int32_t d) {
  if (c <= 0) return "本";
  if (d <= 0) return "本" + std::to_string(c);
  return "本" + std::to_string(c) + "." + std::to_string(d);
}

}  // namespace vorn
