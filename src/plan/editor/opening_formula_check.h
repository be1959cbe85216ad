#pragma once
// The check of an opening or step size text ("横 * 縦", slabs also
// "横 * 縦 * 段差"): a letter stands for the length of the wall or region side
// (slabs L, l, S, s; walls W, w, H, h), the sizes must not multiply to a
// negative value, and a "*" may not open or close the text. Texts without a
// "*" (opening-type names) pass unchanged.

#include <string>

namespace vorn {

enum class TOpeningForm { Slab, Wall };

// The text typed for a refused size.
inline constexpr char kOpeningFormulaError[] = "記述に誤りがあります";

// True when the text is accepted; false when refused. A part that is no
// number throws TEntryConversionError.
bool CheckOpeningFormula(const std::string& text, TOpeningForm form);

}  // namespace vorn
