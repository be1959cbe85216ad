/*
 * Splits the main bars of one face into nine classes that tell which bars run on into the
 * neighbouring girders and which are anchored. LevelAnchorage first normalises the girder's three
 * rows and both neighbour rows, then asks Anchored whether each end is cut off from its neighbour.
 * For each of the two diameter groups AnchoredCounts turns that answer and the neighbour's bar
 * count into anchored counts, and these are distributed over the classes. The rows are edited in
 * place in GirderWork() and GirderBars(), so they stay merged and aligned for later readers.
 */
#include "calc/members/girder/bars/level_anchorage.h"

#include <algorithm>
#include <cmath>

#include "calc/core/calc_workspace.h"
#include "calc/members/girder/bars/girder_bar_work.h"
#include "calc/members/girder/bars/girder_run_setup.h"
#include "calc/members/girder/girder_text.h"
#include "calc/members/member_work.h"

namespace vorn {

namespace {

// The difference is taken in long double and narrowed once, so the later threshold comparisons see
// a single float rounding.
float Diff(float a, float b) { return static_cast<float>(static_cast<long double>(a) - b); }
float Sum(float a, float b) { return static_cast<float>(static_cast<long double>(a) + b); }

// Two equal diameters of a row are one diameter with the summed count.
void MergeRow(TLstBarRow& r) {
  if (r.Dia1 == 0 || r.Dia1 != r.Dia2) return;
  r.Value1 += r.Value2;
  r.Dia2 = r.Value2 = 0;
  r.DiaCount = 1;
}
void MergeRow(std::int32_t (&r)[4]) {
  if (r[kNbrDia1] == 0 || r[kNbrDia1] != r[kNbrDia2]) return;
  r[kNbrCount1] += r[kNbrCount2];
  r[kNbrDia2] = r[kNbrCount2] = 0;
}

// The start row's diameters decide which side of another row is which.
void AlignRow(const TLstBarRow& start, TLstBarRow& r) {
  // Sizes are swapped together with their counts. With a start row of sizes 10 and 8, a row of 8
  // and 10 becomes 10 and 8, so that group k means the same diameter in both rows.
  if (start.Dia1 == r.Dia2 || start.Dia2 == r.Dia1) {
    std::swap(r.Dia1, r.Dia2);
    std::swap(r.Value1, r.Value2);
  }
}
void AlignRow(const TLstBarRow& start, std::int32_t (&r)[4]) {
  if (start.Dia1 == r[kNbrDia2] || start.Dia2 == r[kNbrDia1]) {
    std::swap(r[kNbrDia1], r[kNbrDia2]);
    std::swap(r[kNbrCount1], r[kNbrCount2]);
  }
}

std::int32_t Dia(const TLstBarRow& r, int g) { return g == 0 ? r.Dia1 : r.Dia2; }
std::int32_t Count(const TLstBarRow& r, int g) { return g == 0 ? r.Value1 : r.Value2; }

struct TExtra {
  std::int32_t Dia = 0, Count = 0;
};
// Bars of group g beyond the t through bars; without a surplus both size and count are 0.
TExtra ExtraOf(const TLstBarRow& r, int g, std::int32_t t) {
  const std::int32_t n = Count(r, g) - t;
  return n > 0 ? TExtra{Dia(r, g), n} : TExtra{};
}

// The divisor of rules 1 and 2; the estimating rules never leave it at 0 or
// below, and a threshold must not divide by it then.
float Divisor(float n) { return n > 0 ? n : 6.0f; }

struct TEnd {
  float Threshold;
  float OwnLevel, NbrLevel;
  float NbrOffset, NbrFaceL, NbrFaceR;
  std::string_view NbrName;
  const std::int32_t* NbrRow;
};

// An end is anchored when the level difference reaches the threshold (rules 0 and 1) or exceeds it
// (rule 2), when the girders are out of line, or when full anchorage is set for either side. One
// agreement within 0.1, of the offset or of either side face, is enough to count as in line. Other
// rule values ignore the levels.
bool Anchored(int rule, const TEnd& e) {
  const TGirderBarWork& b = GirderBars();
  const TLineMemberWork& l = LineWork();
  const bool aligned = std::fabs(Diff(l.PlaceOffset, e.NbrOffset)) < 0.1f ||
                       std::fabs(Diff(b.PlaceFaceL, e.NbrFaceL)) < 0.1f ||
                       std::fabs(Diff(b.PlaceFaceR, e.NbrFaceR)) < 0.1f;
  const float difference = R3(std::fabs(Diff(e.NbrLevel, e.OwnLevel)));
  return ((rule == 0 || rule == 1) && difference >= e.Threshold) || (rule == 2 && difference > e.Threshold) ||
         !aligned || Spec_FullAnchorage(e.NbrName) != 0 || b.FullAnchorage != 0;
}

// Anchored continuous (a) and extra (x) counts of group g at one end.
void AnchoredCounts(bool anchored, const std::int32_t* nbr, int g, std::int32_t dg, std::int32_t tg,
                    std::int32_t extra, std::int32_t& a, std::int32_t& x) {
  // A neighbour with another diameter cannot take the bars over, so everything is anchored.
  // Otherwise its p bars continue the through bars first and the extras with what remains. With 4
  // through bars and 2 extras, p = 6 anchors nothing, p = 5 anchors one extra, and p = 3 anchors
  // one through bar and both extras.
  const std::int32_t nbrDia = nbr[g == 0 ? kNbrDia1 : kNbrDia2];
  if (anchored || nbrDia != dg) {
    a = tg;
    x = extra;
    return;
  }
  const std::int32_t p = nbr[g == 0 ? kNbrCount1 : kNbrCount2];
  if (tg + extra <= p) {
    a = x = 0;
  } else if (p >= tg) {
    a = 0;
    x = extra - (p - tg);
  } else {
    a = tg - p;
    x = extra;
  }
}

void LevelAnchorage(int layer) {
  const TCalcWorkspace& ws = CalcWork();
  TGirderWork& g = GirderWork();
  TGirderBarWork& b = GirderBars();
  const TLineMemberWork& l = LineWork();
  const bool top = layer == kBarLayerTop;
  auto& dia = b.MainBarClassDia[layer];
  auto& count = b.MainBarClassCount[layer];
  // The branches below fill just the classes they need, so all nine must start at zero or counts
  // of an earlier girder would remain.
  for (int c = 0; c < kMainBarClasses; ++c) dia[c][0] = dia[c][1] = count[c][0] = count[c][1] = 0;

  // Thresholds by the rule.
  const int side = top ? 0 : 1;
  const int rule = ws.GAncRule[side];
  float thSt = 0, thEd = 0;
  // Rule 0 has one fixed value for both ends, divided by 1000. Rules 1 and 2 take a fraction of
  // the support depth at that end: a depth of 0.90 and a divisor of 6 give 0.15.
  if (rule == 0) {
    thSt = thEd = R3(ws.GAncValues[0][side] / 1000.0L);
  } else if (rule == 1 || rule == 2) {
    const float n = Divisor(ws.GAncValues[rule][side]);
    thSt = R3(static_cast<long double>(l.SupportDepthSt) / n);
    thEd = R3(static_cast<long double>(l.SupportDepthEd) / n);
  }

  TLstBarRow(&rows)[3] = g.GBarRows[top ? kGBarTop : kGBarBottom];
  std::int32_t(&prevRow)[4] = top ? b.PrevTopRow : b.PrevBottomRow;
  std::int32_t(&nextRow)[4] = top ? b.NextTopRow : b.NextBottomRow;
  // Merging has to come before aligning. A start row still holding size 10 twice would match a row
  // of 10 and 8 crosswise and swap it wrongly.
  for (TLstBarRow& r : rows) MergeRow(r);
  MergeRow(prevRow);
  MergeRow(nextRow);
  AlignRow(rows[0], rows[1]);
  AlignRow(rows[0], rows[2]);
  AlignRow(rows[0], prevRow);
  AlignRow(rows[0], nextRow);

  // Own and neighbour levels at the two ends.
  const float centreDepth = Sum(g.GDepth[1], g.GDepthCut);
  const float stp = g.GStpHeight[1];
  // The level of the face at the girder's end, corrected by the stirrup height. For the top a
  // positive height lowers it by the depth not covered: 0.90 deep with 0.70 gives 0.20 lower. For
  // the bottom a negative height raises it in the same way, after the depth cut is taken off.
  auto own = [&](float topLevel, float bottomLevel) {
    if (top) return stp > 0 ? Diff(topLevel, Diff(centreDepth, stp)) : topLevel;
    const float bottom = Diff(bottomLevel, g.GDepthCut);
    return stp < 0 ? Sum(bottom, Diff(centreDepth, std::fabs(stp))) : bottom;
  };
  // The same correction for the neighbour, whose levels and depth are used without a depth cut.
  auto nbr = [&](float nbrTop, float nbrBottom, float depth, float nbrStp) {
    if (top) return nbrStp > 0 ? Diff(nbrTop, Diff(depth, nbrStp)) : nbrTop;
    return nbrStp < 0 ? Sum(nbrBottom, Diff(depth, std::fabs(nbrStp))) : nbrBottom;
  };
  const TEnd st{thSt,          own(g.GTopSt, g.GBotSt),
                nbr(b.PrevTop, b.PrevBottom, b.PrevDepth, b.PrevStpHeight),
                b.PrevOffset,  b.PrevFaceL,
                b.PrevFaceR,   b.PrevGirderName.view(),
                prevRow};
  const TEnd ed{thEd,          own(g.GTopEd, g.GBotEd),
                nbr(b.NextTop, b.NextBottom, b.NextDepth, b.NextStpHeight),
                b.NextOffset,  b.NextFaceL,
                b.NextFaceR,   b.NextGirderName.view(),
                nextRow};
  const bool anchorSt = Anchored(rule, st);
  const bool anchorEd = Anchored(rule, ed);

  for (int k = 0; k < 2; ++k) {
    std::int32_t dg = 0, tg = 0;
    // A group has through bars when its diameter is the same at start, centre and end; the
    // smallest count runs through. Counts of 5, 3 and 4 give 3 through bars with extras of 2, 0
    // and 1. When the diameters differ, tg stays 0 and all bars are extras.
    if (Dia(rows[1], k) == Dia(rows[0], k) && Dia(rows[2], k) == Dia(rows[0], k)) {
      dg = Dia(rows[0], k);
      tg = std::min({Count(rows[0], k), Count(rows[1], k), Count(rows[2], k)});
    }
    const TExtra sx = ExtraOf(rows[0], k, tg), cx = ExtraOf(rows[1], k, tg), ex = ExtraOf(rows[2], k, tg);
    std::int32_t a = 0, x = 0, bb = 0, y = 0;
    AnchoredCounts(anchorSt, st.NbrRow, k, dg, tg, sx.Count, a, x);
    AnchoredCounts(anchorEd, ed.NbrRow, k, dg, tg, ex.Count, bb, y);

    auto put = [&](int c, std::int32_t d, std::int32_t n) {
      dia[c][k] = d;
      count[c][k] = n;
    };
    // The smaller anchored count is anchored at both ends (class 1), the difference at one end (2
    // for the start, 3 for the end), and the rest runs on at both (0). With a = 1, bb = 3 and tg =
    // 5 this gives 1 in class 1, 2 in class 3 and 2 in class 0.
    if (a < bb) {
      if (a > 0) put(1, dg, a);
      put(3, dg, bb - a);
      if (bb < tg) put(0, dg, tg - bb);
    } else if (bb < a) {
      if (bb > 0) put(1, dg, bb);
      put(2, dg, a - bb);
      if (a < tg) put(0, dg, tg - a);
    } else if (a > 0) {
      put(1, dg, a);
      if (a < tg) put(0, dg, tg - a);
    } else {
      put(0, dg, tg);
    }
    // Extras at the ends are split into bars running on into the neighbour (4 and 7) and anchored
    // bars (5 and 8); the centre extras in 6 have no anchorage question.
    put(4, sx.Dia, sx.Count - x);
    put(5, sx.Dia, x);
    put(6, cx.Dia, cx.Count);
    put(7, ex.Dia, ex.Count - y);
    put(8, ex.Dia, y);
  }
}

}  // namespace

void LvlAnc_TopBars() { LevelAnchorage(kBarLayerTop); }
void LvlAnc_BottomBars() { LevelAnchorage(kBarLayerBottom); }

}  // namespace vorn
