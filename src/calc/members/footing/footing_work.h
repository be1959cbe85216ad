#pragma once
// The footing work values of the member being computed that the workspace
// does not hold itself (the sizes, corner cuts, sub-base thicknesses, node
// and switches are workspace fields), and the line rule every footing line
// follows.

#include <cstdint>
#include <string>
#include <string_view>

#include "lists/list_bar_row.h"
#include "platform/text/short_string.h"

namespace vorn {

struct TFootingWork {
  // 横ベース, 縦ベース, 横ハカマ, 縦ハカマ, ダイヤ, フープ.
  TLstBarRow FootBarRows[6]{};
  std::int32_t SubBasePattern = 0;  // sub-base row 1..15 of the input initial values
  float SubBaseDepth = 0;           // all sub-base layers, with the node's rubble height
  float NodeRubbleHeight = 9999.0f;
  float GLLevel = 0;
  float BottomLevel = 0;
  float TopA = 0, TopB = 0;  // top face of the sloped part; 0 without a column above
  float PedestalWiden = 0;
};

// The one set of footing work values.
TFootingWork& FootingWork();

// Shorthands of the footing lines: the 2- and 3-decimal texts of a number,
// the number a 2-decimal text stands for, and N, the place count as text.
std::string T2(long double x);
std::string T3(long double x);
float Round2(long double x);
std::string PlaceText();

// One quantity line (formula, quantity text with its leading "=", result):
// F cut to 100 characters; Q := text of (value of the whole F) "*" times
// (a formula cut short is another formula); result :=
// text of (value of Q) cut to 10; the quantity text "=" Q cut to 20.
template <class F, class Q, class R>
void WriteQuantityLine(const std::string& formula, const std::string& times, F& formulaField, Q& qtyField,
                       R& resultField);

// The texts of one line as the rule makes them.
struct TLineTexts {
  std::string Formula, Qty, Result;
};
TLineTexts LineTexts(std::string_view formula, std::string_view times);

template <class F, class Q, class R>
void WriteQuantityLine(const std::string& formula, const std::string& times, F& formulaField, Q& qtyField,
                       R& resultField) {
  const TLineTexts t = LineTexts(formula, times);
  formulaField = t.Formula;
  qtyField = t.Qty;
  resultField = t.Result;
}

}  // namespace vorn
