/*
 * Finds out whether the bars of a slab or mat slab in one direction suggest bent bars, and sets
 * the matching flag and check box. DetectBendBars reads positions P1 to P4 of both faces from the
 * working buffers, turns counts or pitches into bars over an assumed panel, and compares P1 with
 * P2 on each face. Surplus bars at P1 on one face that meet surplus bars of the same diameter at
 * P2 on the other face give the result. UpdateBendChecks writes it to the record and the window,
 * so new values must be in the buffers before it is called.
 */
#include "lists/bend_bars.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "app/formula.h"
#include "app/formula_letters.h"
#include "app/number_format.h"
#include "app/pitch_count.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace {

// The panel assumed for every slab, in metres; the letters S and L in an end-width formula stand
// for these sides.
constexpr float kPanelShort = 8.0f;  // S
constexpr float kPanelLong = 10.0f;  // L

// One position (P1..P4) of a face as the detection reads it.
struct TBendPos {
  std::int32_t da = 0, db = 0;  // diameters
  std::int32_t ca = 0, cb = 0;  // counts or pitch
  std::int32_t wa = 0, wb = 0;  // void counts
  std::uint8_t mode = 0;
  std::int32_t diaCount = 0;
  std::int32_t na = 0, nb = 0;  // bars over the position's width
};

TBendPos ReadPos(const TLstBarRow& row, const TValuePair& voids) {
  TBendPos p;
  p.da = row.Dia1;
  p.db = row.Dia2;
  p.ca = row.Value1;
  // A pitch applies to both diameters, so the second takes the first value.
  p.cb = row.Mode == 1 ? row.Value1 : row.Value2;
  p.wa = voids.Value1;
  p.wb = voids.Value2;
  p.mode = row.Mode;
  p.diaCount = row.DiaCount;
  // A diameter named twice counts as one bar, which leaves the second place empty.
  if (p.db == p.da) p.db = 0;
  return p;
}

bool SameBars(const TBendPos& a, const TBendPos& b) {
  return a.da == b.da && a.ca == b.ca && a.wa == b.wa && a.db == b.db && a.cb == b.cb && a.wb == b.wb;
}

// Bars of a position laid over `width` m (P3 and P4 lose the bar they share
// with the centre strip).
void CountBars(TBendPos& p, float width, bool edge) {
  p.na = p.nb = 0;
  if (p.diaCount <= 0) return;
  if (p.mode == 0) {
    // A void count multiplies the bars, and one below 1 leaves them as they are: 3 bars with a
    // void count of 4 make 12.
    p.na = p.wa < 1 ? p.ca : p.ca * p.wa;
    p.nb = p.wb < 1 ? p.cb : p.cb * p.wb;
    return;
  }
  if (p.mode != 1) return;
  const std::int32_t pitch = p.ca >= 1 ? p.ca : p.cb;
  std::int32_t n = Honsu_ByPitch(width, pitch);
  if (edge) n -= 1;
  if (p.diaCount == 1) {
    p.na = p.wa < 1 ? n : n * p.wa;
    p.nb = 0;
  } else if (p.diaCount == 2) {
    // Two diameters share one pitch. Without void counts, n = 11 gives nb = 5 and na = 6, so the
    // odd bar goes to the first diameter.
    p.nb = p.wb < 1 ? n / 2 : n * p.wb;
    p.na = p.wa < 1 ? n - p.nb : n * p.wa;
  }
}

using TExcess = std::pair<std::int32_t, std::int32_t>;  // diameter, bars

// Compares P1 with P2 for one diameter and records the excess bars of each.
void Compare(std::int32_t x, std::int32_t p, std::int32_t y, std::int32_t q, std::vector<TExcess>& excess1,
             std::vector<TExcess>& excess2) {
  // For the same diameter a difference of one bar is ignored: 12 against 10 records 2 for P1, 11
  // against 10 nothing. Different diameters are recorded whole on both sides, even with 0 bars,
  // which is why Matches asks for counts above 0.
  if (x == y) {
    if (p > q && p - q >= 2) excess1.push_back({x, p - q});
    if (q > p && q - p >= 2) excess2.push_back({y, q - p});
  } else {
    excess1.push_back({x, p});
    excess2.push_back({y, q});
  }
}

bool Matches(const std::vector<TExcess>& a, const std::vector<TExcess>& b) {
  for (const TExcess& e : a)
    for (const TExcess& f : b)
      if (e.first == f.first && e.second > 0 && f.second > 0) return true;
  return false;
}

}  // namespace

// Puts the panel sides in place of the letters, in either case, and evaluates the rest: "l/4"
// becomes 10 / 4 = 2.5. A formula that fails gives 0, and the centre strip then takes the whole
// span.
float EvalEndWidth(std::string_view text) {
  std::string s = platform::text::UpperAscii(text);
  s = Formula_ReplaceChar(s, "S", Num_Str2(kPanelShort));
  s = Formula_ReplaceChar(s, "L", Num_Str2(kPanelLong));
  TFormula formula;
  try {
    formula.SetText(s);
  } catch (const TEEvaluateError&) {
    // A width that divides by zero would otherwise stop every bar entry.
    return 0.0f;
  }
  return static_cast<float>(formula.Value);
}

std::int32_t DetectBendBars(const TMemberLists& m, std::int32_t direction) {
  if (m.ListKind != kListRPlate && m.ListKind != kListSlab) return 0;
  if (direction != 1 && direction != 2) return 0;
  const bool mat = m.ListKind == kListRPlate;
  const TSlabLstRec& s = mat ? m.RPlateBuf : m.SlabBuf;
  const TVoidSlabLstRec& c = mat ? m.RPlateVoidBuf : m.SlabVoidBuf;
  const bool shortDir = direction == 1;
  // P1 to P3 lie in the slab record, P4 in the void-slab record.
  const TLstBarRow* topRows[4] = {shortDir ? &s.ShortTop1 : &s.LongTop1, shortDir ? &s.ShortTop2 : &s.LongTop2,
                                  shortDir ? &s.ShortTop3 : &s.LongTop3, shortDir ? &c.ShortTop4 : &c.LongTop4};
  const TLstBarRow* bottomRows[4] = {
      shortDir ? &s.ShortBottom1 : &s.LongBottom1, shortDir ? &s.ShortBottom2 : &s.LongBottom2,
      shortDir ? &s.ShortBottom3 : &s.LongBottom3, shortDir ? &c.ShortBottom4 : &c.LongBottom4};
  const TValuePair* voids = shortDir ? c.VoidCounts1 : c.VoidCounts2;

  std::array<TBendPos, 4> top, bottom;
  for (int i = 0; i < 4; ++i) {
    top[i] = ReadPos(*topRows[i], voids[i]);
    // The eight void counts of a direction hold the top face first, then the bottom face from
    // index 4.
    bottom[i] = ReadPos(*bottomRows[i], voids[4 + i]);
  }
  // A position whose second bar is P1's first bar lists its bars the other way round.
  for (auto* face : {&top, &bottom}) {
    for (int i = 1; i < 4; ++i) {
      TBendPos& p = (*face)[i];
      // Compare sets first against first and second against second, so D10.D13 has to be turned
      // round to line up with a D13.D10 at P1.
      if (p.db == (*face)[0].da) {
        std::swap(p.da, p.db);
        std::swap(p.ca, p.cb);
        std::swap(p.wa, p.wb);
      }
    }
  }

  // Short-direction bars are spread over the long side and long-direction bars over the short one.
  // With an end width of 2.5 on the span of 10, the centre strip is 10 - 5 = 5.
  const float span = shortDir ? kPanelLong : kPanelShort;
  const float endTop = EvalEndWidth(shortDir ? c.EndTopB.view() : c.EndTopA.view());
  const float endBottom = EvalEndWidth(shortDir ? c.EndBottomB.view() : c.EndBottomA.view());
  const float centreTop = span - 2 * endTop;
  const float centreBottom = span - 2 * endBottom;

  // Compares the values as entered, after the swap, so that the same pair of bars listed in the
  // other order still counts as equal.
  bool allEqual = true;
  for (int i = 1; i < 4; ++i) allEqual = allEqual && SameBars(top[i], top[0]) && SameBars(bottom[i], bottom[0]);
  if (allEqual) return 0;

  for (int i = 0; i < 4; ++i) {
    const bool edge = i >= 2;
    CountBars(top[i], edge ? endTop : centreTop, edge);
    CountBars(bottom[i], edge ? endBottom : centreBottom, edge);
  }

  std::vector<TExcess> topP1, topP2, bottomP1, bottomP2;
  Compare(top[0].da, top[0].na, top[1].da, top[1].na, topP1, topP2);
  Compare(top[0].db, top[0].nb, top[1].db, top[1].nb, topP1, topP2);
  Compare(bottom[0].da, bottom[0].na, bottom[1].da, bottom[1].na, bottomP1, bottomP2);
  Compare(bottom[0].db, bottom[0].nb, bottom[1].db, bottom[1].nb, bottomP1, bottomP2);
  // Tested first, so 2 wins when both pairs match. With one diameter, 14 bars at P1 and 10 at P2
  // below, and 10 and 14 above, the surplus is 4 at P1 below and 4 at P2 above, which gives 2.
  if (Matches(bottomP1, topP2)) return 2;
  if (Matches(topP1, bottomP2)) return 1;
  return 0;
}

void UpdateBendChecks(TMemberLists& m, TListView& view, std::int32_t direction) {
  if (m.ListKind != kListRPlate && m.ListKind != kListSlab) return;
  if (direction != 1 && direction != 2) return;
  const bool mat = m.ListKind == kListRPlate;
  TSlabLstRec& s = mat ? m.RPlateBuf : m.SlabBuf;
  const bool shortDir = direction == 1;
  std::uint8_t& bend = shortDir ? s.BendShort : s.BendLong;
  std::uint8_t& reverse = shortDir ? s.BendShortRev : s.BendLongRev;
  const std::string letter = shortDir ? "S" : "L";
  const std::string suffix = mat ? "R" : "";
  // Gives names such as "chkBendS1R" for the short direction of a mat slab and "chkBendL1" for the
  // long direction of a slab.
  const std::string bendBox = "chkBend" + letter + "1" + suffix;
  const std::string reverseBox = "chkBend" + letter + "2" + suffix;
  // Both flags and both boxes are cleared before detection, so a result of 0 leaves them off and
  // at most one of the two is set afterwards.
  bend = 0;
  reverse = 0;
  view.SetChecked(bendBox, false);
  view.SetChecked(reverseBox, false);
  const std::int32_t r = DetectBendBars(m, direction);
  if (r == 1) {
    bend = 1;
    view.SetChecked(bendBox, true);
  } else if (r == 2) {
    reverse = 1;
    view.SetChecked(reverseBox, true);
  }
}

}  // namespace vorn
