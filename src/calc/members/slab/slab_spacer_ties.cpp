/*
 * Counts the spacer ties of one slab zone by zone and writes sizes and counts into the bar tables.
 * The tie rows come from the working values that the list step filled, as do the end-part texts
 * that cut the plan into end and middle zones. Equal zones are merged first, then each remaining
 * zone is counted as a grid and multiplied by how often it occurs. A slab without voids uses four
 * zones, one with voids eight.
 */
#include "calc/members/slab/slab_spacer_ties.h"

#include <algorithm>

#include "app/pitch_count.h"
#include "calc/core/calc_workspace.h"
#include "calc/members/slab/slab_bar_counts.h"
#include "calc/members/slab/slab_work.h"

namespace vorn {

namespace {

struct TTieEntry {
  std::int32_t Size[2]{};
  std::int32_t Value[2]{};
  std::int32_t Mode = 0;
  std::int32_t ValueCount = 0;
};

TTieEntry EntryOf(const TLstBarRow& r) {
  TTieEntry e;
  e.Size[0] = r.Dia1;
  e.Size[1] = r.Dia2;
  e.Value[0] = r.Value1;
  // With a non-zero Mode the values are pitches and one pitch serves both sizes, so a differing
  // Value2 can't keep two zones from being merged.
  e.Value[1] = r.Mode != 0 ? r.Value1 : r.Value2;
  e.Mode = r.Mode;
  e.ValueCount = r.DiaCount;
  return e;
}

bool SameTies(const TTieEntry& a, const TTieEntry& b) {
  return a.Size[0] == b.Size[0] && a.Size[1] == b.Size[1] && a.Value[0] == b.Value[0] && a.Value[1] == b.Value[1];
}

// The ties of U places over the entry's sizes.
void Split(const TTieEntry& e, std::int32_t u, std::int32_t& c1, std::int32_t& c2) {
  // An odd place goes to the first size: 7 places over two sizes give 4 and 3. Any other size
  // count leaves both at zero.
  c1 = c2 = 0;
  if (e.ValueCount == 1) c1 = u;
  if (e.ValueCount == 2) {
    c2 = u / 2;
    c1 = u - c2;
  }
}

std::int32_t PitchOf(const TTieEntry& e) { return e.Value[0] >= 1 ? e.Value[0] : e.Value[1]; }

}  // namespace

void SlabSpacerTies(TSlabBarTables& t) {
  const TCalcWorkspace& ws = CalcWork();
  const TSlabWork& w = SlabWork();
  const float S = ws.SlabShortSide, L = ws.SlabLongSide;
  const float a = SlabEndPartLength(w.SlabEndPartText[0].view());
  const float b = SlabEndPartLength(w.SlabEndPartText[1].view());

  TTieEntry entries[8];
  // Tie rows are rows 5 to 12 of VoidBarRows, so entry 0 is row 5.
  for (int e = 0; e < 8; ++e) entries[e] = EntryOf(w.VoidBarRows[5 + e]);
  // The main bar row of each zone, its extents and number of zones, and
  // those of a pair merged over the whole span.
  const TLstBarRow* reference[8] = {&w.SlabBarRows[1], &w.SlabBarRows[2], &w.SlabBarRows[3], &w.VoidBarRows[1],
                                    &w.SlabBarRows[7], &w.SlabBarRows[8], &w.SlabBarRows[9], &w.VoidBarRows[3]};
  // Zones 0 to 3 tile the plan. With S = 6, L = 8, a = 1.5 and b = 2 they are 1.5 by 4 twice, 3 by
  // 4 once, 1.5 by 2 four times and 3 by 2 twice, together 48 = 6 * 8.
  float extentX[8] = {a, S - 2 * a, a, S - 2 * a, b, L - 2 * b, b, L - 2 * b};
  const float extentY[8] = {L - 2 * b, L - 2 * b, b, b, S - 2 * a, S - 2 * a, a, a};
  std::int32_t factor[8] = {2, 1, 4, 2, 2, 1, 4, 2};
  const float mergedX[8] = {S, 0, S, 0, L, 0, L, 0};
  const std::int32_t mergedFactor[8] = {1, 0, 2, 0, 1, 0, 2, 0};

  // Four equal zones without voids are one grid over the full S by L, held in the first table
  // slot; with Mode 0 the listed counts are taken as they stand.
  if (!w.VoidFlag && SameTies(entries[0], entries[1]) && SameTies(entries[0], entries[2]) &&
      SameTies(entries[0], entries[3])) {
    const TTieEntry& e = entries[0];
    if (e.ValueCount <= 0) return;
    std::int32_t c1 = e.Value[0], c2 = e.Value[1];
    if (e.Mode != 0) {
      const std::int32_t p = PitchOf(e);
      Split(e, Honsu_ByPitch(S, p) * Honsu_ByPitch(L, p), c1, c2);
    }
    t.SpacerBarSize[0] = e.Size[0];
    t.SpacerBarSize[1] = e.Size[1];
    t.SpacerBarCount[0] = c1;
    t.SpacerBarCount[1] = c2;
    return;
  }

  for (int k = 0; k < (w.VoidFlag ? 8 : 4); ++k) {
    TTieEntry& e = entries[k];
    if ((e.Size[0] == 0 && e.Size[1] == 0) || (e.Value[0] == 0 && e.Value[1] == 0)) continue;
    if (k % 2 == 0 && SameTies(e, entries[k + 1])) {
      const TLstBarRow &r0 = *reference[k], &r1 = *reference[k + 1];
      // Without voids the main bars of both zones must also share one pitch.
      if (w.VoidFlag || (r0.Value1 == r1.Value1 && r0.Mode == 1 && r1.Mode == 1)) {
        extentX[k] = mergedX[k];
        factor[k] = mergedFactor[k];
        // Emptying the partner makes its own turn skip it; otherwise its ties would be counted
        // twice.
        entries[k + 1] = TTieEntry{};
      }
    }
    if (e.ValueCount <= 0) continue;
    std::int32_t c1 = e.Value[0], c2 = e.Value[1];
    if (e.Mode != 0) {
      const std::int32_t p = PitchOf(e);
      std::int32_t nx = std::max(Honsu_ByPitch(extentX[k], p), 0);
      // A middle zone leaves its two outermost ties to the end zones beside it: 16 become 14.
      if (k % 2 == 1) nx -= 2;
      std::int32_t ny = 0;
      if (w.VoidFlag) {
        const TLstBarRow& ref = *reference[k];
        // In a void slab ties across the second extent follow the main bars, and the tie pitch
        // serves only when the main row is not given by pitch.
        const std::int32_t py = ref.Mode == 1 ? ref.Value1 : p;
        ny = py > 0 ? Honsu_ByPitch(extentY[k], py) : 0;
      } else {
        ny = Honsu_ByPitch(extentY[k], p);
      }
      // The zones at the ends share their last tie with the middle.
      if (k == 2 || k == 3 || k == 6 || k == 7) ny -= 1;
      ny = std::max(ny, 0);
      Split(e, nx * ny, c1, c2);
    }
    t.SpacerBarSize[2 * k] = e.Size[0];
    t.SpacerBarSize[2 * k + 1] = e.Size[1];
    t.SpacerBarCount[2 * k] = c1 * factor[k];
    t.SpacerBarCount[2 * k + 1] = c2 * factor[k];
  }
}

}  // namespace vorn
