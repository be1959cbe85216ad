/*
 * Translates between the total kinds and the calculation kind and sub-kind they come from. One
 * table serves both directions: a lookup by total kind indexes it, and the reverse lookup scans it
 * for the matching pair.
 */
#include "results/totals/total_kind.h"

#include "calc/core/level_files.h"
#include "calc/core/section_kind.h"

namespace vorn {

namespace {

struct KindOrigin {
  std::int32_t section;
  std::int32_t subKind;
};

// The position in this table is the TotalKind value, so rows must not be reordered: {skGirder, 2}
// stands at index 6, hence TotalKindOf(skGirder, 2) returns 6.
const KindOrigin kOrigins[kTotalKindCount] = {
    {skFooting, 0}, {skPedestal, 0}, {skRPlate, 0}, {skGirder, 0}, {skGirder, 1},
    {skColumn, 0},  {skGirder, 2},   {skGirder, 3}, {skSlab, 0},   {skSlab, 1},
    {skWall, 0},    {skStair, 0},    {skZatsu1, 0}, {skZatsu2, 0}, {skZatsu3, 0}};

bool Valid(TotalKind kind) { return kind >= 0 && kind < kTotalKindCount; }

}  // namespace

const char* TotalKindPrefix(TotalKind kind) { return Level2Stem(kind); }

std::int32_t TotalKindSection(TotalKind kind) { return Valid(kind) ? kOrigins[kind].section : 0; }

std::int32_t TotalKindSubKind(TotalKind kind) { return Valid(kind) ? kOrigins[kind].subKind : 0; }

TotalKind TotalKindOf(std::int32_t section, std::int32_t subKind) {
  for (TotalKind k = 0; k < kTotalKindCount; ++k)
    if (kOrigins[k].section == section && kOrigins[k].subKind == subKind) return k;
  return -1;
}

int SubKindCount(std::int32_t section) {
  if (section == skGirder) return 4;
  if (section == skSlab) return 2;
  return IsSectionKind(section) ? 1 : 0;
}

}  // namespace vorn
