/*
 * Picks a member's sub-page by comparing the start of its name with the designated names in the
 * workspace. Both public functions trim the name once and try the sub-pages in ascending order;
 * one keeps the longest match, the other stops at the first. A result of 0 can mean that sub-page
 * 0 matched or that nothing did.
 */
#include "calc/core/shiyo_page_choice.h"

#include <algorithm>

#include "calc/core/calc_text.h"
#include "calc/core/calc_workspace.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace {

// The length of the designated name of the sub-page when it begins the name, else 0.
std::size_t PrefixLength(int page, std::int32_t spec, int subPage, std::string_view name) {
  const TCalcWorkspace& ws = CalcWork();
  if (page < 1 || page > 9 || spec < 0 || spec > 4 || subPage < 0 || subPage > 10) return 0;
  const std::string_view symbol = TrimBlanks(ws.ShiyoSmallTables[page - 1][spec][subPage].view());
  if (symbol.empty() || symbol.size() > name.size() || name.substr(0, symbol.size()) != symbol) return 0;
  if (symbol.size() < name.size() && platform::text::IsTrailByteAt(name, symbol.size())) return 0;
  return symbol.size();
}

}  // namespace

std::int32_t LongestDesignatedPage(int page, std::int32_t spec, std::string_view name, int lastPage) {
  const std::string_view trimmed = TrimBlanks(name);
  std::size_t best = 0;
  std::int32_t chosen = 0;
  for (int k = 0; k <= std::min(lastPage, 10); ++k) {
    const std::size_t n = PrefixLength(page, spec, k, trimmed);
    // Strictly greater, so a tie keeps the lower sub-page. With "G" on 1 and "G1" on 3, the name
    // "G12" gives lengths 1 and 2 and chooses 3.
    if (n > best) {
      best = n;
      chosen = k;
    }
  }
  return chosen;
}

std::int32_t FirstDesignatedPage(int page, std::int32_t spec, std::string_view name, int lastPage) {
  const std::string_view trimmed = TrimBlanks(name);
  for (int k = 0; k <= std::min(lastPage, 10); ++k)
    if (PrefixLength(page, spec, k, trimmed) > 0) return k;
  return 0;
}

}  // namespace vorn
