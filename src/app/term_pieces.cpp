#include "app/term_pieces.h"

#include <algorithm>

#include "app/number_format.h"
#include "app/number_text_sum.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace {

namespace text = platform::text;

// The diameter in metres as the text the pieces put in for "d"; the last
// diameter's is kept, as bar after bar of one size asks for it.
const std::string& DiameterMetres(std::int32_t diameter) {
  thread_local std::int32_t last = 0;
  thread_local std::string metres = FloatText(0.0L);
  if (diameter != last) {
    metres = FloatText(static_cast<long double>(diameter) / 1000.0L);
    last = diameter;
  }
  return metres;
}

// The first single-byte `lower` or its capital; npos when there is none.
std::size_t FindLetterEitherCase(std::string_view s, char lower) {
  return std::min(text::FindChar(s, lower), text::FindChar(s, static_cast<char>(lower - 'a' + 'A')));
}

}  // namespace

std::string ReplacePieces(std::string_view s, std::string_view separators,
                          const std::function<std::string(std::string_view piece)>& replace) {
  std::string out;
  out.reserve(s.size() + 16);
  std::size_t start = 0, i = 0;
  auto flush = [&](std::size_t end) {
    if (end != start) out += replace(s.substr(start, end - start));
  };
  while (i < s.size()) {
    const std::size_t len = text::CharLength(s, i);
    if (len == 1 && separators.find(s[i]) != std::string_view::npos) {
      flush(i);
      out += s[i];
      start = i + 1;
    }
    i += len;
  }
  flush(s.size());
  return out;
}

std::string DiameterPiece(std::string_view piece, std::int32_t diameter, const TFormulaValue& value) {
  std::string s(piece);
  const std::size_t d = FindLetterEitherCase(s, 'd');
  if (d != std::string::npos) {
    const std::string& metres = DiameterMetres(diameter);
    double product = 0.0;
    // "40d" is 40 times the diameter; other pieces go through the evaluator.
    if (d != 0 && d + 1 == s.size() && ProductOfNumberTexts(std::string_view(s).substr(0, d), metres, product)) {
      s = Num_Str2(static_cast<float>(product));
    } else {
      s.replace(d, 1, d == 0 ? metres : "*" + metres);
      s = Num_Str2(static_cast<float>(value(s, piece)));
    }
  }
  const std::size_t m = FindLetterEitherCase(s, 'm');
  if (m != std::string::npos) s.erase(m, 1);
  return s;
}

}  // namespace vorn
