/*
 * Counts the joints of a bar run from its length, each counter also setting the caller's weld flag
 * through SetWelded. The two girder rules share one kind of table, three lengths, a step and three
 * counts, which ReadBracketSet reads and ApplyBrackets evaluates. The single-girder and pedestal
 * rules hand over to Joint_Count in their mode 0. Option texts are read again at each call, so a
 * changed setting takes effect at the next count.
 */
#include "calc/core/joint_rules.h"

#include <cmath>
#include <string>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "app/rounding.h"
#include "calc/core/bar_counts.h"
#include "calc/core/calc_errors.h"
#include "calc/core/calc_options.h"
#include "calc/core/calc_text.h"
#include "calc/core/calc_workspace.h"

namespace vorn {

namespace {

constexpr const char* kJointStringOption = "鉄筋の継手（定尺長さ）の設定";
constexpr const char* kGirderTanOption = "単梁の継手の設定";
constexpr const char* kGirderRenOption = "連続梁の継手の設定";

void SetWelded(std::int32_t barRow, std::int32_t weldFromRow, std::uint8_t& welded) {
  welded = BarDia_Number(barRow) >= BarDia_NumberOr100(weldFromRow) ? 1 : 0;
}

// A value taken to 2 decimals through its text, as the rules compare it.
long double TwoDecimals(long double value) {
  // Lengths and limits both pass through here, so the tail digits of a float do not put a length
  // such as 6.10 on the wrong side of an equal limit.
  return TextValue(Num_Str2(static_cast<float>(value)));
}

// An option text read as a number (empty counts as 0), taken to 2 decimals.
long double BracketValue(const ShortString<6>& text, const char* what) {
  std::string_view t = text.view();
  if (TrimBlanks(t).empty()) return 0;
  return TwoDecimals(OptionNumber(t, what, kCalcOptionsWindow));
}

// Steps 4 to 6 of the bracket rule: L[0..2] lengths, s the step, c[0..2]
// counts. `result` is replaced where a bracket or the top step applies.
void ApplyBrackets(long double t, const long double len[3], long double step,
                   const long double count[3], long double& result) {
  // The filled lengths must come first, since n only counts the positive ones and len[n - 1] is
  // taken as the top limit.
  int n = 0;
  for (int i = 0; i < 3; ++i)
    if (len[i] > 0) ++n;
  if (t < len[0] && n >= 1) result = count[0];
  // Both ends belong to this bracket: with limits 5, 8 and 10, a t of 5 or 8 gives count[1] and
  // 8.01 gives count[2].
  if (len[0] <= t && t <= len[1] && n >= 2) result = count[1];
  if (len[1] < t && t <= len[2] && n == 3) result = count[2];
  const long double topLength = n == 0 ? 0 : len[n - 1];
  const long double topCount = n == 0 ? 0 : count[n - 1];
  if (t > topLength) {
    // Beyond the top limit each whole step adds one: with top length 10, top count 2 and step 5, a
    // t of 21 gives trunc(11 / 5) + 2 = 4. Without a step the top count stays.
    result = step > 0 ? static_cast<long double>(Trunc((t - topLength) / step)) + topCount : topCount;
  }
}

// The seven texts L1, L2, L3, S, C1, C2, C3 that start at `texts`.
void ReadBracketSet(const ShortString<6>* texts, const char* what, long double len[3],
                    long double& step, long double count[3]) {
  for (int i = 0; i < 3; ++i) len[i] = BracketValue(texts[i], what);
  step = BracketValue(texts[3], what);
  for (int i = 0; i < 3; ++i) count[i] = BracketValue(texts[4 + i], what);
}

}  // namespace

namespace {

long double StockLength(std::string_view text, long double whenEmpty) {
  return TrimBlanks(text).empty() ? whenEmpty : OptionNumber(text, kJointStringOption, kCalcOptionsWindow);
}

}  // namespace

TJointStock JointStrings_Read() {
  TJointStock r;
  r.Threshold = OptionInteger(JointStrings[0].view(), kJointStringOption, kCalcOptionsWindow);
  r.UpTo = StockLength(JointStrings[1].view(), 6.0L);
  r.Above = StockLength(JointStrings[2].view(), 7.0L);
  return r;
}

void JointString_Check(int index, std::string_view text) {
  // The conversions run only for their exceptions; the values are dropped, so the 0 passed for an
  // empty length has no effect.
  if (index == 0)
    OptionInteger(text, kJointStringOption, kCalcOptionsWindow);
  else
    StockLength(text, 0);
}

std::int32_t Joint_Count(std::int32_t barRow, std::int32_t weldFromRow, std::uint8_t& welded,
                         float length) {
  SetWelded(barRow, weldFromRow, welded);
  const TJointStock rule = JointStrings_Read();
  // A bar exactly as thick as the threshold still takes the first stock length.
  const long double stock = BarDia_Number(barRow) > rule.Threshold ? rule.Above : rule.UpTo;
  // An empty text has its default, but a written 0 reads as a number, so the divisor is tested
  // before the division.
  if (stock == 0) {
    throw TCalcError(std::string(kJointStringOption) + "の定尺長さが 0 です。\r\n" + kCalcOptionsWindow +
                     "の設定を確認してください。");
  }
  // Each full stock length counts one joint: with 6 m stock, both 12 m and 13 m give 2.
  return static_cast<std::int32_t>(Trunc(static_cast<long double>(length) / stock));
}

float GJointTan_Count(std::int32_t barRow, std::int32_t weldFromRow, std::uint8_t& welded,
                      float length) {
  if (GJointTanMode == 0) return static_cast<float>(Joint_Count(barRow, weldFromRow, welded, length));
  SetWelded(barRow, weldFromRow, welded);
  // The threshold diameter D; an empty text stands for 999.
  std::string_view dText = GJointTanTexts[7].view();
  const std::int32_t threshold =
      TrimBlanks(dText).empty() ? 999 : OptionInteger(dText, kGirderTanOption, kCalcOptionsWindow);
  // Texts 0..6 are one bracket set, 7 is D and 8..14 are the set for bars thicker than D; an equal
  // diameter stays with the first set.
  const ShortString<6>* set = threshold < BarDia_Number(barRow) ? &GJointTanTexts[8] : &GJointTanTexts[0];
  long double len[3], step, count[3];
  ReadBracketSet(set, kGirderTanOption, len, step, count);
  // In the remaining modes the span decides and `length` is ignored.
  const float basis = GJointTanMode == 1 ? length : CalcWork().MemberLength;
  const long double t = TwoDecimals(basis);
  long double result = 0;
  ApplyBrackets(t, len, step, count, result);
  return static_cast<float>(result);
}

float GJointRen_Count(std::int32_t barRow, std::int32_t weldFromRow, std::uint8_t& welded,
                      float spanLength) {
  SetWelded(barRow, weldFromRow, welded);
  const long double t = TwoDecimals(spanLength);
  if (GJointRenFlag == 0) {
    if (t < 5.0L) return 0.5f;
    // The tolerance takes a t that misses 10 only by conversion error as 10.
    if (t > 10.0L || std::abs(t - 10.0L) < 0.0001L) return 2.0f;
    return 1.0f;
  }
  long double len[3], step, count[3];
  ReadBracketSet(GJointRenTexts, kGirderRenOption, len, step, count);
  // Starting value, kept only where ApplyBrackets sets no other: 12 m gives trunc(12 / 5) x 0.5 +
  // 0.5 = 1.5.
  long double result = static_cast<long double>(Trunc(t / 5.0L)) * 0.5L + 0.5L;
  ApplyBrackets(t, len, step, count, result);
  return static_cast<float>(result);
}

std::int32_t BaseColumnJoint_Count(std::int32_t barRow, std::int32_t weldFromRow,
                                   std::uint8_t& welded, float length) {
  // Set before the mode is looked at, so the flag is valid even when the count is 0 or fixed.
  SetWelded(barRow, weldFromRow, welded);
  switch (CalcWork().PedestalJointMode) {
    case 0:
      if (length >= 3.0f) {
        std::int32_t n = Joint_Count(barRow, weldFromRow, welded, length);
        // A 4 m bar with 6 m stock counts 0 and is raised to 1 here.
        return n < 1 ? 1 : n;
      }
      return 0;
    case 2:
      return 1;
    default:  // 1: 継手は計上しない; the specification offers no other mode
      return 0;
  }
}

float SlabJoint_Count(std::int32_t barRow, std::int32_t weldFromRow, std::uint8_t& welded,
                      float length) {
  SetWelded(barRow, weldFromRow, welded);
  // The count moves in halves: 4 m gives 0.5, 4.5 m gives 1.0 and 10 m gives 1.5.
  return static_cast<float>(static_cast<long double>(Trunc(static_cast<long double>(length) / 4.5L)) * 0.5L +
                            0.5L);
}

}  // namespace vorn
