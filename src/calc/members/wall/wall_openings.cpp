/*
 * Gathers the openings lying on a stretch of plan segments into the wall's opening list, and
 * measures the outline of single openings. While collecting, FX names are replaced by their sizes
 * before equal entries are merged into one with a higher count. The measuring functions look the
 * opening up again by name and position, so each lookup replaces the opening in hand in the wall
 * work. Which sides count depends on the position code, and how long they are on the shape.
 */
#include "calc/members/wall/wall_openings.h"

#include <cmath>
#include <string>

#include "calc/core/calc_dialog.h"
#include "calc/core/calc_text.h"
#include "calc/core/opening_cache.h"
#include "calc/core/span_lookup.h"
#include "calc/members/member_work.h"
#include "calc/members/wall/wall_opening_shapes.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace {

using ld = long double;
constexpr ld kPi = 3.14159265358979323846264338327950288L;

bool In(std::int32_t v, std::initializer_list<std::int32_t> set) {
  for (std::int32_t x : set)
    if (x == v) return true;
  return false;
}

// "FX" (either case) as characters of their own, never inside a double-byte one.
bool HasFX(std::string_view name) { return ContainsText(platform::text::UpperAscii(name), "FX"); }

// A size text of a free-size record: "8888" is the wall's own size; decimals
// lose their trailing zeros.
std::string SizeText(std::string text, const char* own) {
  if (text.find("8888") != std::string::npos) return own;
  if (text.find(".000") != std::string::npos) return text.substr(0, text.find('.'));
  // At most two zeros go, so "1.200" becomes "1.2" and "1.250" becomes "1.25"; "2.000" was already
  // cut to "2" above.
  if (text.find('.') != std::string::npos)
    for (int k = 0; k < 2 && !text.empty() && text.back() == '0'; ++k) text.pop_back();
  return text;
}

// The sides of an opening that lie on the wall's own edges.
struct TEdges {
  bool Bottom, Top, Start, Far;
};

// Codes 1 to 9 form a grid of three rows from the bottom up, each from start to far end: 1 touches
// bottom and start, 5 nothing. 10 to 12 span the whole width, 13 to 15 the whole height.
TEdges EdgesOf(std::int32_t p) {
  return {In(p, {1, 2, 3, 10, 13, 14, 15}), In(p, {7, 8, 9, 12, 13, 14, 15}), In(p, {1, 4, 7, 10, 11, 12, 13}),
          In(p, {3, 6, 9, 10, 11, 12, 15})};
}

}  // namespace

void WallOpenings_CollectOn(std::int32_t first, std::int32_t last, bool shortenSizes) {
  TCalcWorkspace& ws = CalcWork();
  TWallWork& w = WallWork();
  w.WallOpeningList.clear();
  const std::int32_t f = ws.CalcFloor;
  // The list is already cleared here, so a floor without plan records leaves the wall with no
  // openings.
  if (!ws.PlanRecords || f < 1 || f > kCalcMaxFloors) return;
  std::vector<std::pair<std::int32_t, std::int32_t>> places;
  // A plan opening names its row and segment, so each segment index of the run is turned into that
  // pair for comparison.
  for (std::int32_t s = first; s <= last; ++s) places.emplace_back(Span_IndexAt(s, f), Span_OffsetAt(s, f));
  for (const TFixAllRec& o : ws.PlanRecords->FixAllLst[f]) {
    bool here = false;
    for (const auto& [row, seg] : places) here = here || (o.Row == row && o.Seg == seg);
    if (!here) continue;
    TWallOpeningEntry e;
    e.Name = o.Name.view();
    e.Position = o.PosCode;
    if (HasFX(e.Name.view())) {
      if (ws.OpeningCache) {
        for (const TCalcFixSizeRec& r : ws.OpeningCache->FixSizeLst) {
          if (r.Size.SizeName.view() != e.Name.view()) continue;
          // With shortening, a size of 8888 becomes W or H, which OpeningType_Lookup later
          // replaces by the run's length or the wall's height.
          const std::string sizes = shortenSizes
                                        ? SizeText(r.Size.SizeA.str(), "W") + "*" + SizeText(r.Size.SizeB.str(), "H")
                                        : r.Size.SizeA.str() + "*" + r.Size.SizeB.str();
          // Two sizes of 10 m and more do not fit the name ("12.345*12.345"):
          // cut, the opening would be another size; it keeps its FX name and
          // is told below, as an FX without its size is.
          if (sizes.size() <= e.Name.kCapacity) e.Name = sizes;
          break;
        }
      }
      // The entry still goes into the list after the message, under its FX name.
      if (HasFX(e.Name.view())) CalcInform("FX異常");
    }
    // Merging comes after the name is replaced, so two FX openings of the same size and position
    // end as one entry.
    WallOpenings_Merge(e);
  }
}

void WallOpenings_Merge(const TWallOpeningEntry& e) {
  TWallWork& w = WallWork();
  // Name and position must both agree, since the position decides bars and edges: counts 2 and 3
  // of the same pair become 5, while another position stays an entry of its own.
  for (TWallOpeningEntry& earlier : w.WallOpeningList) {
    if (earlier.Name.view() == e.Name.view() && earlier.Position == e.Position) {
      earlier.Count += e.Count;
      return;
    }
  }
  w.WallOpeningList.push_back(e);
}

void WallOpenings_Collect() {
  // Every segment of the run: an opening placed on a later segment belongs to
  // the same wall as one on the first.
  const TLineMemberWork& l = LineWork();
  WallOpenings_CollectOn(l.RunStartIdx, l.RunEndIdx, true);
}

float OpeningPerimeter_Calc(std::string_view name, std::int32_t position) {
  TWallWork& w = WallWork();
  OpeningType_Lookup(name, position);
  const ld a = w.OpeningA, b = w.OpeningB, c = w.OpeningC, d = w.OpeningD, e = w.OpeningE;
  const std::int32_t s = w.OpeningShape;
  TEdges edge{false, false, false, false};
  // In mode 0 the sides on the wall's edge are left out; in mode 1 only when OpeningAdjSides is
  // set. Any other mode measures the whole outline.
  if (w.PerimeterListMode == 0 || (w.PerimeterListMode == 1 && w.OpeningAdjSides)) edge = EdgesOf(position);

  // This branch splits the outline into four vertical lengths (0 to 3) and four horizontal ones (4
  // to 7), which the U-bars count from, and returns their sum.
  if (w.SideLengthMode == 1) {
    ld v[8] = {};
    auto set = [&](ld v0, ld v1, ld v2, ld v3, ld h0, ld h1, ld h2, ld h3) {
      v[0] = v0, v[1] = v1, v[2] = v2, v[3] = v3, v[4] = h0, v[5] = h1, v[6] = h2, v[7] = h3;
    };
    switch (s) {
      case 1: case 14: set(b, b, 0, 0, a, a, 0, 0); break;
      // A corner notch only moves parts of the outline: A 2, B 1.5, C 0.5 and D 0.4 give 1.1, 1.5
      // and 0.4 upright and 1.5, 2 and 0.5 level, 7 in all as for the plain rectangle.
      case 2: set(b - d, b, d, 0, a - c, a, c, 0); break;
      case 3: set(b, b - d, d, 0, a - c, a, c, 0); break;
      case 4: set(b, b - d, d, 0, a, a - c, c, 0); break;
      case 5: set(b - d, b, d, 0, a, a - c, c, 0); break;
      case 6: set(b, b, d, d, a, e, a - e - c, c); break;
      case 7: set(b, e, b - e - d, d, a, a, c, c); break;
      case 8: set(b, b, d, d, e, a - e - c, e, a); break;
      case 9: set(b - e - d, b, d, 0, a, a, c, c); break;
      case 10: set(d, b, b - e - d, e, a - c, a - c, c, c); break;
      case 11: set(b - d, b - d, d, d, a, c, a - e - c, e); break;
      case 12: set(b, d, e, b - d - e, a - c, a - c, c, c); break;
      case 13: set(b - d, b - d, d, d, c, a, a - e - c, e); break;
      // The whole circumference stands as one vertical length, so a round opening has no
      // horizontal ones.
      case 15: set(2 * kPi * a, 0, 0, 0, 0, 0, 0, 0); break;
      case 16: set(b, b, 0, 0, a, 0, 0, 0); break;
      default: break;
    }
    if (edge.Bottom) {
      v[4] = 0;
      if (s == 8) v[5] = 0;
    }
    if (edge.Top) {
      // The top of shape 6 is split by its notch into E and A - E - C, so both parts have to go.
      if (s == 6) v[5] = v[6] = 0;
      else if (s == 8) v[6] = 0;
      else if (In(s, {1, 2, 3, 4, 5, 7, 9, 10, 11, 12, 13})) v[5] = 0;
    }
    if (edge.Start) {
      if (s == 9) v[0] = v[1] = 0;
      else if (In(s, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14})) v[0] = 0;
    }
    if (edge.Far) {
      if (s == 7) v[1] = v[2] = 0;
      else if (s == 9) v[2] = 0;
      else if (In(s, {1, 2, 3, 4, 5, 6, 8, 10, 11, 12, 13, 14})) v[1] = 0;
    }
    ld sum = 0;
    for (int k = 0; k < 8; ++k) {
      w.UBarSideLengths[k] = static_cast<float>(v[k]);
      sum += v[k];
    }
    return static_cast<float>(sum);
  }

  ld p = 0;
  // Corner notches leave the perimeter of the rectangle as it is; a notch within one side adds its
  // two flanks, 2 * D or 2 * C.
  if (In(s, {1, 2, 3, 4, 5, 10, 11, 12, 13})) p = 2 * (a + b);
  else if (s == 6 || s == 8) p = 2 * d + 2 * (a + b);
  else if (s == 7 || s == 9) p = 2 * c + 2 * (a + b);
  else if (s == 14) {
    // A rise below 0.001 counts as a flat top, which also keeps the radius from dividing by zero.
    // Otherwise A 2 and C 0.5 give a radius of 1.25 and an arc of about 2.32.
    ld arc = a;
    if (std::fabs(c) >= 0.001L) {
      const ld r = (c * c + a * a / 4) / (2 * c);
      if (r == c) arc = kPi * r;
      else if (c < r) arc = 2 * r * std::atan((a / 2) / (r - c));
      else arc = 2 * kPi * r - 2 * r * std::atan((a / 2) / (c - r));
    }
    p = 2 * b + a + arc;
  } else if (s == 15) p = 2 * kPi * a;
  else if (s == 16) p = 2 * std::sqrt((a / 2) * (a / 2) + b * b) + a;

  // Each side on the wall's edge is taken off at the length its notch leaves. Shape 2 with the
  // sizes above at position 1 loses 1.5 at the bottom and 1.1 at the start: 7 becomes 4.4.
  if (edge.Bottom) {
    if (In(s, {1, 4, 5, 6, 7, 9, 11, 14, 16})) p -= a;
    else if (In(s, {2, 3, 8, 10, 12})) p -= a - c;
    else if (s == 13) p -= c;
  }
  // Shape 14 is not listed, so its arched top stays in the perimeter even at a top position.
  if (edge.Top) {
    if (In(s, {1, 2, 3, 7, 8, 9, 13})) p -= a;
    else if (In(s, {4, 5, 6, 10, 12})) p -= a - c;
    else if (s == 11) p -= c;
  }
  if (edge.Start) {
    if (In(s, {1, 3, 4, 6, 7, 8, 12, 14})) p -= b;
    else if (In(s, {2, 5, 9, 11, 13})) p -= b - d;
    else if (s == 10) p -= d;
  }
  if (edge.Far) {
    if (In(s, {1, 2, 5, 6, 8, 9, 10, 14})) p -= b;
    else if (In(s, {3, 4, 7, 11, 13})) p -= b - d;
    else if (s == 12) p -= d;
  }
  return static_cast<float>(p);
}

float OpeningLeftSide(std::string_view name, std::int32_t position) {
  // Returns before the lookup when the opening does not reach the start edge, so the opening in
  // hand then stays as it was. The codes are those EdgesOf gives for Start and have to change
  // together with them.
  if (!In(position, {1, 4, 7, 10, 11, 12, 13})) return 0;
  TWallWork& w = WallWork();
  OpeningType_Lookup(name, position);
  const std::int32_t s = w.OpeningShape;
  // The lengths agree with what the perimeter takes off at the start: B - D where the notch
  // shortens this side, D for shape 10, otherwise B. Shapes 15 and 16 have no upright side and
  // give 0.
  if (In(s, {2, 5, 9, 11, 13})) return static_cast<float>(static_cast<ld>(w.OpeningB) - w.OpeningD);
  if (s == 10) return w.OpeningD;
  if (s <= 0 || s >= 15) return 0;
  return w.OpeningB;
}

float OpeningRightSide(std::string_view name, std::int32_t position) {
  if (!In(position, {3, 6, 9, 10, 11, 12, 15})) return 0;
  TWallWork& w = WallWork();
  OpeningType_Lookup(name, position);
  const std::int32_t s = w.OpeningShape;
  // The far side mirrors the start: the notch shortens it for other shapes, and shape 12 takes the
  // place of shape 10.
  if (In(s, {3, 4, 7, 11, 13})) return static_cast<float>(static_cast<ld>(w.OpeningB) - w.OpeningD);
  if (s == 12) return w.OpeningD;
  if (s <= 0 || s >= 15) return 0;
  return w.OpeningB;
}

float OpeningTopSide(std::string_view name, std::int32_t position) {
  if (!In(position, {7, 8, 9, 12, 13, 14, 15})) return 0;
  TWallWork& w = WallWork();
  OpeningType_Lookup(name, position);
  const std::int32_t s = w.OpeningShape;
  if (In(s, {1, 2, 3, 7, 8, 9, 13})) return w.OpeningA;
  if (In(s, {4, 5, 6, 10, 12})) return static_cast<float>(static_cast<ld>(w.OpeningA) - w.OpeningC);
  if (s == 11) return w.OpeningC;
  // Arched, round and triangular openings have no level top and end here with 0.
  return 0;
}

}  // namespace vorn
