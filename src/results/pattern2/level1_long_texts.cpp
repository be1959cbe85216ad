/*
 * Cuts a member's long formula text at its marker letters into a main formula, parts, openings and
 * an extra text, and turns these into the ordered formulas whose quantities a line shows. The
 * HasLong functions look for text between or after the markers; the split functions take the
 * choice between long and plain text as useLong. Concrete and formwork share SplitLong. Positions
 * are 1-based byte positions with 0 for an absent marker, and the length arithmetic relies on
 * that.
 */
#include "results/pattern2/level1_long_texts.h"

#include <algorithm>

#include "calc/core/formula_text.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace {

// Limits only texts that run to the end of their source, in Tail and Plain; a part enclosed by two
// markers keeps its full length.
constexpr std::size_t kPartCapacity = 100;

// 1-based position of the first occurrence, 0 when absent.
int Pos(const std::string& text, const std::string& marker) {
  const std::size_t at = text.find(marker);
  return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

// The characters from 1-based position `from` for `count` characters (none
// for a count of 0 or less).
std::string Copy(const std::string& text, int from, int count) {
  // Rejecting a start past the end keeps substr from throwing; a count that is too large is
  // clipped by substr itself.
  if (count <= 0 || from < 1 || static_cast<std::size_t>(from) > text.size()) return "";
  return text.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(count));
}

// After a marker of `width` characters at `at` to the end, at most 100 bytes.
std::string Tail(const std::string& text, int at, int width) {
  return platform::text::CutBytes(Copy(text, at + width, static_cast<int>(text.size())), kPartCapacity);
}

// Between a marker at `a` of `width` characters and the next at `b`.
std::string Between(const std::string& text, int a, int width, int b) { return Copy(text, a + width, b - a - width); }

TLongParts Plain(const std::string& text) {
  TLongParts p;
  const std::size_t q = text.find('?');
  p.Main = q == std::string::npos ? std::string() : platform::text::CutBytes(text.substr(q + 1), kPartCapacity);
  return p;
}

TLongParts SplitLong(bool useLong, const std::string& t, int kind, bool formwork) {
  if (!useLong) return Plain(t);
  TLongParts p;
  if (kind == 1) {
    // For "1*2A3*4B5*6" A is at 4 and B at 8, so Main is "1*2" and the single part is "3*4c5*6",
    // the "c" marking the row break.
    const int a = Pos(t, "A"), b = Pos(t, "B");
    p.Main = Copy(t, 1, a - 1);
    if (!formwork || b > 0)
      p.Parts.push_back(Between(t, a, 1, b) + "c" + (b > 0 ? Tail(t, b, 1) : t));
    return p;
  }
  if (kind == 4) {
    const std::string letters = formwork ? "ABCDEFG" : "ABCD";
    std::vector<int> at;
    for (char m : letters) at.push_back(Pos(t, std::string(1, m)));
    p.Main = Copy(t, 1, at[0] - 1);
    // An empty gap still adds a part, so the index of a part tells its marker: "2*3A4BC5D6" gives
    // "4", "", "5" and "6" for A to D.
    for (std::size_t i = 0; i + 1 < at.size(); ++i) p.Parts.push_back(Between(t, at[i], 1, at[i + 1]));
    p.Parts.push_back(Tail(t, at.back(), 1));
    return p;
  }
  if (kind == 7) {
    const int a = Pos(t, "A"), b = Pos(t, "#B"), c = Pos(t, "#C"), d = Pos(t, "#D");
    // A part is cut only when its markers enclose at least one character.
    auto cut = [&](int from, int width, int to) { return to - from > width ? Between(t, from, width, to) : ""; };
    p.Main = Copy(t, 1, a - 1);
    p.Parts.push_back(cut(a, 1, b));
    // Holds index 1 so that p3 and p4 stay at 2 and 3; QuantityEntries skips this slot and lists
    // the openings in its place.
    p.Parts.push_back("");
    p.Openings = cut(b, 2, c);
    p.Parts.push_back(cut(c, 2, d));
    if (!formwork) {
      const int w = Pos(t, "<基礎壁分>");
      p.Parts.push_back(w > 0 ? cut(d, 2, w) : (d > 0 ? Tail(t, d, 2) : ""));
      if (w > 0) p.Extra = Tail(t, w, static_cast<int>(std::string("<基礎壁分>").size()));
    } else {
      const int e = Pos(t, "#E");
      p.Parts.push_back(cut(d, 2, e));
      // "#E" fills positions e and e + 1, so a marker that ends the text has e + 1 equal to the
      // size and leaves Extra empty.
      if (e > 0 && e + 1 < static_cast<int>(t.size())) p.Extra = Tail(t, e, 2);
    }
    return p;
  }
  return Plain(t);
}

}  // namespace

std::string FormulaPrintText(const std::string& text) {
  std::string out = text;
  std::replace(out.begin(), out.end(), '*', 'x');
  return out;
}

int FormulaPrintSize(const std::string& printed) {
  if (printed.size() < 24) return 9;
  if (printed.size() <= 30) return 8;
  return 7;
}

bool HasLongConcrete(const std::string& t, int kind) {
  if (t.empty()) return false;
  const int len = static_cast<int>(t.size());
  if (kind == 1) return Pos(t, "A") < len;
  if (kind == 4) {
    const int a = Pos(t, "A"), b = Pos(t, "B"), c = Pos(t, "C"), d = Pos(t, "D");
    // A distance of 1 means two markers with nothing between them: "2*3ABCD" has its markers at 4
    // to 7 and a length of 7, so it is not long.
    return b - a > 1 || c - b > 1 || d - c > 1 || d < len;
  }
  if (kind == 7) {
    const int a = Pos(t, "A"), b = Pos(t, "#B"), c = Pos(t, "#C"), d = Pos(t, "#D");
    return b - a > 1 || c - b > 2 || d - c > 2 || Pos(t, "<基礎壁分>") > 0;
  }
  return false;
}

bool HasLongFormwork(const std::string& t, int kind) {
  if (t.empty()) return false;
  const int len = static_cast<int>(t.size());
  if (kind == 1) return Pos(t, "A") > 0;
  if (kind == 4) {
    std::vector<int> at;
    for (char m : std::string("ABCDEFG")) at.push_back(Pos(t, std::string(1, m)));
    for (std::size_t i = 0; i + 1 < at.size(); ++i)
      if (at[i + 1] - at[i] > 1) return true;
    return at.back() < len;
  }
  if (kind == 7) {
    const int a = Pos(t, "A"), b = Pos(t, "#B"), c = Pos(t, "#C"), d = Pos(t, "#D"), e = Pos(t, "#E");
    return b - a > 1 || c - b > 2 || d - c > 2 || e - d > 2 || e + 1 < len;
  }
  return false;
}

TLongParts SplitLongConcrete(bool useLong, const std::string& text, int kind) {
  return SplitLong(useLong, text, kind, false);
}

TLongParts SplitLongFormwork(bool useLong, const std::string& text, int kind) {
  return SplitLong(useLong, text, kind, true);
}

std::vector<TOpeningPiece> OpeningPieces(const std::string& openings) {
  std::vector<TOpeningPiece> pieces;
  if (openings.empty()) return pieces;
  std::string name;
  std::size_t start = 0;
  // The bound includes the size itself, so a trailing "%" yields one last empty piece. Without a
  // further "%" start moves past the size and the loop ends.
  while (start <= openings.size()) {
    std::size_t end = openings.find('%', start);
    if (end == std::string::npos) end = openings.size();
    const std::string piece = openings.substr(start, end - start);
    const std::size_t q = piece.find('?');
    if (q == std::string::npos) {
      pieces.push_back({name, piece});
    } else {
      // The name outlives the loop pass: "W1?2*1%3*1" gives both pieces the name W1.
      name = piece.substr(0, q);
      pieces.push_back({name, piece.substr(q + 1)});
    }
    start = end + 1;
  }
  return pieces;
}

std::vector<std::string> QuantityEntries(const TLongParts& p, int kind, bool formwork) {
  std::vector<std::string> entries{p.Main};
  if (kind != 7) {
    entries.insert(entries.end(), p.Parts.begin(), p.Parts.end());
    return entries;
  }
  if (!p.Parts.empty()) entries.push_back(p.Parts[0]);
  // The leading minus turns an opening into a deduction from the wall's quantity.
  for (const TOpeningPiece& piece : OpeningPieces(p.Openings)) entries.push_back("-" + piece.Formula);
  for (std::size_t i = 2; i < p.Parts.size(); ++i) entries.push_back(p.Parts[i]);
  if (formwork) entries.push_back(p.Extra);
  return entries;
}

std::string WithoutBreaks(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), 'c'), text.end());
  return text;
}

double EvalOrZero(const std::string& text) {
  try {
    return Formula_EvalNested(text);
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace vorn
