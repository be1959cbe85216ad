#include "calc/members/wall/wall_opening_cuts.h"

#include <cmath>
#include <string>

#include "calc/core/bar_counts.h"
#include "calc/core/calc_workspace.h"
#include "calc/members/girder/bars/girder_bar_line.h"
#include "calc/members/girder/girder_text.h"
#include "calc/members/member_work.h"
#include "calc/members/wall/wall_bar_rules.h"
#include "calc/members/wall/wall_opening_shapes.h"
#include "calc/core/bar_line.h"

namespace vorn {

namespace {

constexpr char kVertCutName[] = "縦筋開口控除";
constexpr char kHorzCutName[] = "横筋開口控除";

bool OneOf(std::int32_t v, std::initializer_list<std::int32_t> set) {
  for (std::int32_t s : set)
    if (v == s) return true;
  return false;
}

// The opening's sizes; shapes without a plain width and height take them
// from the area.
void OpeningSizes(const TWallOpeningEntry& e) {
  TWallWork& w = WallWork();
  const float a = OpeningArea_Calc(e.Name.view(), e.Position);
  switch (w.OpeningShape) {
    case 14:
    case 16: w.OpeningB = w.OpeningA != 0 ? a / w.OpeningA : 0.0f; break;
    case 15: w.OpeningA = w.OpeningB = std::sqrt(a); break;
    default: break;
  }
}

// Only pitch rows are cut, except the outer vertical row entered as a count.
TRowBars CutBars(const TLstBarRow& row, float width, TRowSplit split, bool countToo, std::int32_t less) {
  if (row.Mode == kRowModePitch || countToo) return WallRow_Bars(row, width, split, less);
  return TRowBars{row.Dia1, 0, row.Dia2, 0};
}

void CutLines(TFaceBars& f, bool match, std::int32_t places, std::int32_t position,
              void (*line)(std::int32_t, std::int32_t, std::int32_t)) {
  FaceBars_Lines(f, match, [&](std::int32_t size, std::int32_t count) { line(size, count * places, position); });
}

// How the bars an opening cuts split where its shape has a notch: the share
// `Ratio` of them (an even count, `Full`) runs the opening's whole length, the
// rest the shorter length `Short` beside the notch. Vertical bars run along B
// and are laid across A, horizontal bars the other way round, so the two
// directions read the same sizes with the roles swapped.
struct TCutSplit {
  long double Short = 0;  // 0: no notch
  long double Ratio = 0;  // 0: no notch, all bars run the whole length
  std::int32_t Full = 0;
};

TCutSplit CutSplit(std::int32_t m, bool vertical) {
  const TWallWork& w = WallWork();
  const std::int32_t s = w.OpeningShape;
  const long double a = w.OpeningA, b = w.OpeningB, cc = w.OpeningC, dd = w.OpeningD;
  TCutSplit t;
  t.Full = m;
  if (s > 1 && s < 14) {
    // Shapes whose stretch beside the notch is what lies beyond the offset
    // C across A (A - C), or beyond D along B (B - D), rather than the offset.
    const bool beyondC = OneOf(s, {2, 3, 4, 5, 6, 7, 8, 9, 10, 12});
    const bool beyondD = OneOf(s, {2, 3, 4, 5, 6, 7, 8, 9, 11, 13});
    const long double along = vertical ? b : a, alongOffset = vertical ? dd : cc;
    const long double across = vertical ? a : b, acrossOffset = vertical ? cc : dd;
    const bool alongBeyond = vertical ? beyondD : beyondC, acrossBeyond = vertical ? beyondC : beyondD;
    t.Short = alongBeyond ? along - alongOffset : alongOffset;
    const long double notch = acrossBeyond ? acrossOffset : across - acrossOffset;
    t.Ratio = across != 0 ? (across - notch) / across : 0;
  }
  if (t.Ratio > 0) {
    t.Full = static_cast<std::int32_t>(std::trunc(m * t.Ratio));
    if (t.Full % 2 != 0) t.Full -= 1;
  }
  return t;
}

// One deduction line: "-(" + formula + ")" times `count` bars.
void CutLine(const char* name, std::int32_t size, std::int32_t count, const std::string& formula) {
  const std::int32_t line = WallBarLine_Begin(name, size);
  BarLine_Finish(line, "-(" + formula + ")", CountTimesPlace(count));
}

// An anchorage term of a cut line: its tokens count the cut bars negative
// (a vertical term only when it is worth something); a term the opening
// leaves out shows "0.00" and records none.
std::string CutTerm(TWallTerm term, bool zero, bool tokensIfZero, std::int32_t size, std::int32_t count,
                    const char* name) {
  if (zero) return "0.00";
  if (term.Value != 0 || tokensIfZero) WallTerm_Tokens(term, size, -count, name);
  return term.Text;
}

}  // namespace

void WallVertOpeningCuts() {
  TWallWork& w = WallWork();
  for (const TWallOpeningEntry& e : std::vector<TWallOpeningEntry>(w.WallOpeningList)) {
    OpeningSizes(e);
    TFaceBars f = FaceBars_Of(CutBars(w.WallBarRows[0], w.OpeningA, TRowSplit::Outer, true, 2),
                              CutBars(w.WallBarRows[1], w.OpeningA, TRowSplit::Inner, false, 2));
    CutLines(f, VertAnchorsMatch(f), e.Count, e.Position, WallVertOpeningCutLine);
  }
}

void WallVertOpeningCutLine(std::int32_t size, std::int32_t m, std::int32_t c) {
  if (size == 0 || m == 0) return;
  const TWallWork& w = WallWork();
  const std::int32_t s = w.OpeningShape;
  const long double b = w.OpeningB;
  const TCutSplit split = CutSplit(m, true);
  const long double h2 = split.Short;
  const std::int32_t n = split.Full;
  const bool bottom = OneOf(c, {1, 2, 3, 10}) || c > 12;
  const bool top = OneOf(c, {7, 8, 9}) || c > 12;
  const std::int32_t d = BarDia_Number(size);
  const bool outer = w.OuterRowFlag != 0;
  for (int i = 0; i < 2; ++i) {
    const long double length = i == 0 ? b : h2;
    if (i == 1 && h2 == 0) break;
    const std::int32_t count = i == 0 ? n : m - n;
    std::string formula = N2(length);
    if (bottom) {
      const bool zero = w.WallOpenType == 2 || (i == 1 && OneOf(s, {2, 3, 8, 10, 12, 13}));
      formula = CutTerm(zero ? TWallTerm{} : WallBottom_Term(d, outer), zero, false, size, count, kVertCutName) + "+" +
                formula;
    }
    if (top) {
      const bool zero = w.WallOpenType == 1 || (i == 1 && OneOf(s, {4, 5, 6, 10, 11, 12}));
      formula += "+" + CutTerm(zero ? TWallTerm{} : WallTop_Term(d, outer), zero, false, size, count, kVertCutName);
    }
    CutLine(kVertCutName, size, count, formula);
  }
}

void WallHorzOpeningCuts() {
  TWallWork& w = WallWork();
  for (const TWallOpeningEntry& e : std::vector<TWallOpeningEntry>(w.WallOpeningList)) {
    OpeningSizes(e);
    const std::int32_t less = e.Position > 12 ? 0 : 2;
    TFaceBars f = FaceBars_Of(CutBars(w.WallBarRows[2], w.OpeningB, TRowSplit::Outer, false, less),
                              CutBars(w.WallBarRows[3], w.OpeningB, TRowSplit::Inner, false, less));
    CutLines(f, HorzAnchorsMatch(f), e.Count, e.Position, WallHorzOpeningCutLine);
  }
}

void WallHorzOpeningCutLine(std::int32_t size, std::int32_t m, std::int32_t c) {
  if (size == 0 || m == 0) return;
  const TWallWork& w = WallWork();
  const std::int32_t s = w.OpeningShape;
  const long double a = w.OpeningA;
  const TCutSplit split = CutSplit(m, false);
  const long double w2 = split.Short, r = split.Ratio;
  const std::int32_t n = split.Full, second = m - n;
  const bool start = OneOf(c, {1, 4, 7, 10, 11, 12, 13});
  const bool far = OneOf(c, {3, 6, 9, 10, 11, 12, 15});
  const bool startGone = w.WallOpenType == 4 || w.EndOpeningsBoth == 99;
  const bool farGone = w.WallOpenType == 3 || w.EndOpeningsBoth == 99;
  const std::int32_t d = BarDia_Number(size);
  const bool outer = w.OuterRowFlag != 0;
  for (int i = 0; i < 2; ++i) {
    if (i == 1 && r == 0) break;
    const std::int32_t count = i == 0 ? n : second;
    std::string formula = N2(i == 0 ? a : w2);
    if (start && (i == 0 || OneOf(s, {3, 4, 6, 7, 8, 12})))
      formula = CutTerm(startGone ? TWallTerm{} : WallStart_Term(d, outer), startGone, true, size, count, kHorzCutName) +
                "+" + formula;
    if (far && (i == 0 || OneOf(s, {2, 5, 6, 8, 9, 10})))
      formula += "+" + CutTerm(farGone ? TWallTerm{} : WallFar_Term(d, outer), farGone, true, size, count, kHorzCutName);
    CutLine(kHorzCutName, size, count, formula);
  }
}

}  // namespace vorn
