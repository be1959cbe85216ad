/*
 * Prepares the column's own letters in an extension term before the general bar formula sees it,
 * and decides by the chosen pattern whether two bar sizes may be welded together.
 */
#include "calc/members/column/column_bar_terms.h"

#include <cstdlib>
#include <string>

#include "app/number_format.h"
#include "calc/core/bar_counts.h"
#include "calc/core/bar_length_formula.h"
#include "calc/core/calc_options.h"
#include "calc/core/calc_workspace.h"
#include "calc/members/column/column_work.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace {

// The first single-byte letter of either case, never inside a double-byte character.
void ReplaceFirst(std::string& s, char lower, const std::string& value) {
  // The step is a whole character, because the second byte of a double-byte character can have the
  // value of an ASCII letter.
  for (std::size_t i = 0; i < s.size(); i += platform::text::CharLength(s, i)) {
    if (platform::text::CharLength(s, i) == 1 && (s[i] == lower || s[i] == lower - 'a' + 'A')) {
      s.replace(i, 1, value);
      return;
    }
  }
}

int SizeClass(std::int32_t d) {
  // Upper diameters of the classes 1..12.
  static const std::int32_t kUpper[] = {9, 12, 15, 18, 21, 24, 28, 31, 34, 37, 40, 41};
  if (d < 9) return 13;
  for (int k = 0; k < 12; ++k)
    if (d <= kUpper[k]) return k + 1;
  return 13;
}

}  // namespace

float ReinfExt_Eval(std::string_view term, std::int32_t diameter) {
  const TCalcWorkspace& ws = CalcWork();
  std::string s(term);
  const long double clear = ColumnWork().IsMabashira
                                ? static_cast<long double>(ws.ColumnHeight)
                                : static_cast<long double>(ws.ColumnHeight) - ws.TopGirderDepth;
  // The values go in as two-decimal text: height 3.60 and girder depth 0.80 turn "h/4" into
  // "2.80/4". Digits hold no letters, so the later replacements cannot hit an inserted value. A
  // second h stays for the general evaluation.
  ReplaceFirst(s, 'h', Num_Str2(static_cast<float>(clear)));
  ReplaceFirst(s, 'g', Num_Str2(ws.TopGirderDepth));
  ReplaceFirst(s, 'c', Num_Str2(ws.SectionB >= ws.SectionD ? ws.SectionB : ws.SectionD));
  return BarLenFormula_Eval(s, diameter);
}

// Takes size indexes and compares their diameters. For 19 and 25, pattern 1 allows the weld
// (classes 5 and 7), pattern 2 refuses it (6 mm apart) and pattern 3 allows it.
bool GasJoint_Allowed(std::int32_t sizeA, std::int32_t sizeB) {
  const std::int32_t a = BarDia_Number(sizeA), b = BarDia_Number(sizeB);
  switch (GasJointPtn) {
    case 1: return std::abs(SizeClass(a) - SizeClass(b)) <= 2;
    case 2: return std::abs(a - b) <= 5;
    case 3: return std::abs(a - b) <= 7;
    default: return true;
  }
}

}  // namespace vorn
