/*
 * Judges a size text by the sign of its product, not by its real size. CheckOpeningFormula splits
 * the text at the first star, ReplaceSideLetter puts 1 for a side letter in each half, and
 * EntryNumber reads the halves. The 1 is enough because a side's length is positive.
 */
#include "plan/editor/opening_formula_check.h"

#include "plan/editor/plan_entry_reading.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace {

// Of the form's letters, in their order, the last one that occurs in the
// part is replaced by "1" at its first position.
std::string ReplaceSideLetter(std::string part, TOpeningForm form) {
  static const char kSlab[] = {'L', 'l', 'S', 's'};
  static const char kWall[] = {'W', 'w', 'H', 'h'};
  const char* letters = form == TOpeningForm::Slab ? kSlab : kWall;
  std::size_t at = std::string::npos;
  for (int i = 0; i < 4; ++i) {
    const std::size_t p = platform::text::FindChar(part, letters[i]);
    if (p != std::string::npos) at = p;
  }
  if (at != std::string::npos) part.replace(at, 1, "1");
  return part;
}

}  // namespace

bool CheckOpeningFormula(const std::string& text, TOpeningForm form) {
  const std::size_t star = platform::text::FindChar(text, '*');
  if (star == std::string::npos) return true;
  if (star == 0 || platform::text::FindLastChar(text, '*') == text.size() - 1) return false;
  std::string left = text.substr(0, star), right = text.substr(star + 1);
  if (form == TOpeningForm::Slab) {
    const std::size_t second = platform::text::FindChar(right, '*');
    if (second != std::string::npos) {
      const long double size = EntryNumber(right.substr(0, second));
      const long double step = EntryNumber(right.substr(second + 1));
      if (size * step < 0) return false;
      // Size and step have been judged together, so a neutral 1 leaves the last test to the left
      // part. For "900*600*-50" the product 600 * -50 is negative and the text is refused before
      // this.
      right = "1";
    }
  }
  left = ReplaceSideLetter(left, form);
  right = ReplaceSideLetter(right, form);
  const long double a = EntryNumber(left), b = EntryNumber(right);
  // A zero product passes.
  return a * b >= 0;
}

}  // namespace vorn
