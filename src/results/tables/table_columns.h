#pragma once
// One column of a table page: the amounts of rows 0 to R (row R the total
// row) and their texts, and the shares of row R. A page prints when a row
// below R holds a non-zero amount or share, so every helper says so.

#include <array>
#include <string>

#include "results/tables/table_amount.h"
#include "results/tables/table_page_text.h"

namespace vorn {

template <int R>
using TTblTextColumn = std::array<std::string, R + 1>;
template <int R>
using TTblAmountColumn = std::array<TTblAmount, R + 1>;

// Whether one of the first `members` amounts is not 0.
template <std::size_t N>
bool TblAnyMemberValue(const std::array<TTblAmount, N>& a, int members) {
  for (int r = 0; r < members && r < static_cast<int>(N); ++r)
    if (a[r].Raw != 0) return true;
  return false;
}

// Texts of rows 0 to R made by `text`; true when a row below R is not 0.
template <int R, class Text>
bool TblColumnTexts(const TTblAmountColumn<R>& a, TTblTextColumn<R>& out, Text text) {
  for (int r = 0; r <= R; ++r) out[r] = text(a[r]);
  return TblAnyMemberValue(a, R);
}

// The shares of row R (4.1); true when a share of a row below R is not 0.
template <int R>
bool TblShareTexts(const TTblAmountColumn<R>& a, TTblTextColumn<R>& out) {
  TTblAmountColumn<R> shares{};
  for (int r = 0; r <= R; ++r) shares[r] = TblShare(a[r], a[R]);
  return TblColumnTexts<R>(shares, out, [](TTblAmount v) { return TblMoney(kTblSpecShare, v); });
}

inline std::string TblQuantityText(TTblAmount v) { return TblMoney(kTblSpecQuantity, v); }
inline std::string TblWeldCountText(TTblAmount v) { return TblWeldText(kTblWeldWidth, v); }
inline std::string TblWeldSumText(TTblAmount v) { return TblWeldText(kTblWeldSumWidth, v); }

}  // namespace vorn
