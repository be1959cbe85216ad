/*
 * Answers size and offset questions about members by searching the model's cached lists for a
 * name. State outside the arguments steers the result: CurFloor picks the floor table,
 * UpperColumnMode switches to the column above, and StripFootingPass replaces girder widths with
 * those of the strip footing. GirderCache and NunoCache are parallel, so the index found in the
 * first is used in the second. A name that is not found gives a fallback value or an empty result,
 * not an error.
 */
#include "plan/model/plan_member_lookup.h"

#include "app/program_tables.h"
#include "plan/model/junction_rules.h"
#include "plan/model/node_shapes.h"

namespace vorn {

namespace {

// Floor tables are used from 1; index 0 exists but is rejected here.
bool ValidFloor(std::int32_t f) { return f >= 1 && f < kMaxFloorTables; }

// Whether the entry's name is the text, byte for byte. Names are a few
// bytes: compared here, without a library call for each entry.
template <std::size_t N>
bool SameName(const platform::text::ShortString<N>& entry, std::string_view name) {
  const std::string_view own = entry.view();
  if (own.size() != name.size()) return false;
  for (std::size_t k = 0; k < own.size(); ++k) {
    if (own[k] != name[k]) return false;
  }
  return true;
}

// The search runs to the end, so the last of several equal names wins: in G1, G2, G1 the name G1
// gives 2. The result is -1 when nothing matches.
template <class Entry>
std::int32_t FindLast(const std::vector<Entry>& list, std::string_view name) {
  std::int32_t hit = -1;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (SameName(list[i].Name, name)) hit = static_cast<std::int32_t>(i);
  }
  return hit;
}

// A template because column and pedestal entries are different types with the same size fields.
template <class Entry>
void TakeColumn(TColumnSizeResult& r, const Entry& e) {
  r.ColSizeX = e.SizeX;
  r.ColSizeY = e.SizeY;
  r.ColSizeZ = e.SizeZ;
  r.ColShape = e.Shape;
  r.Found = true;
}

// GirderFloorOf's floor, for the look-ups here: a call of the exported
// function, which is not inlined, would cost more than the test.
std::int32_t FloorOfGirder(std::string_view name) {
  // A leading F in either case means floor 1 whatever floor is current: with CurFloor 3, "FG1" is
  // sought on floor 1 and "G1" on floor 3.
  if (!name.empty() && (name[0] == 'F' || name[0] == 'f')) return 1;
  return CurFloor;
}

// The footing the strip-footing entry of girder entry i of floor f names (the
// first listed of that name), or null: no entry, none named, or not listed.
const TFootingLstRec* StripFootingOf(const TFszModel& m, std::int32_t f, std::int32_t i) {
  // The strip-footing list may be shorter than the girder list, so the girder's index is checked
  // against it.
  if (static_cast<std::size_t>(i) >= m.NunoCache[f].size()) return nullptr;
  const std::string_view strip = m.NunoCache[f][i].StripFootingName.view();
  if (strip.empty() || strip == kNoStripFooting) return nullptr;
  for (const TFootingLstRec& foot : m.FootingCache) {
    if (foot.Name == strip) return &foot;
  }
  return nullptr;
}

}  // namespace

std::int32_t GirderFloorOf(std::string_view name) { return FloorOfGirder(name); }

// Kind 0 asks for a footing and kind 1 for a column; another kind returns the untouched result.
// Found stays false when fallback sizes are given, which is how a caller can tell them from listed
// ones.
TColumnSizeResult GetFszColumnSize(const TFszModel& m, std::int32_t kind, std::string_view name) {
  TColumnSizeResult r;
  if (kind == 0) {
    std::int32_t i = FindLast(m.FootingCache, name);
    if (i < 0) {
      // A footing that is not listed is taken as 1.0 by 1.0, and HasLevel is not set.
      r.FootSizeX = r.FootSizeY = 1.0f;
      return r;
    }
    const TFootingLstRec& e = m.FootingCache[i];
    r.Found = true;
    r.FootSizeX = e.SizeX;
    r.FootSizeY = e.SizeY;
    r.FootSizeZ = e.SizeZ;
    r.FootShape = e.Shape;
    const float cuts[8] = {e.CutAX, e.CutAY, e.CutBX, e.CutBY, e.CutCX, e.CutCY, e.CutDX, e.CutDY};
    for (int k = 0; k < 8; ++k) r.FootCuts[k] = cuts[k];
    // Only shape 5 passes the cuts on to StepFootingCuts; other shapes keep the eight listed
    // values.
    if (r.FootShape == 5) StepFootingCuts(r.FootSizeX, e.SizeY, e.SizeZ, r.FootCuts);
    r.HasLevel = true;
    r.LookupLevel = e.H3;
    return r;
  }
  if (kind != 1) return r;
  // In this mode the column stands on the next floor and is sought among the pedestals: CurFloor 1
  // with FloorCount 3 reads PedestalCache[2]. On the top floor no search is made and the fallback
  // applies.
  if (m.UpperColumnMode == 1) {
    const std::int32_t f = CurFloor + 1;
    if (CurFloor >= 1 && FloorCount >= f && ValidFloor(f)) {
      std::int32_t i = FindLast(m.PedestalCache[f], name);
      if (i >= 0) TakeColumn(r, m.PedestalCache[f][i]);
    }
  } else if (CurFloor >= 2 && ValidFloor(CurFloor)) {
    std::int32_t i = FindLast(m.ColumnCache[CurFloor], name);
    if (i >= 0) TakeColumn(r, m.ColumnCache[CurFloor][i]);
  }
  if (!r.Found) {
    r.ColSizeX = r.ColSizeY = 0.5f;
    r.ColSizeZ = 0;
    r.ColShape = 1;
  }
  return r;
}

TOffsetResult GetFszColumnOffset(const TFszModel& m, std::int32_t node, float sizeX, float sizeY) {
  TOffsetResult r;
  const TFszColumnRec* c = nullptr;
  // The upper mode ignores the node argument and takes the record from UpperNodeIndex. An index
  // out of range leaves the result's initial offsets.
  if (m.UpperColumnMode == 1) {
    if (m.UpperNodeIndex >= 0 && m.UpperNodeIndex < m.UpperColumnCount) c = &m.UpperColumn[m.UpperNodeIndex];
  } else if (node >= 0 && node < kFszNodeCapacity) {
    c = &m.Column[node];
  }
  if (!c) return r;
  const TNodeFaceOffset off = NodeFaceOffset(*c, sizeX, sizeY);
  r.OffsetX = off.OffsetX;
  r.OffsetY = off.OffsetY;
  return r;
}

TGirderSizeResult GetFszGirderSize(const TFszModel& m, std::string_view name) {
  TGirderSizeResult r;
  const std::int32_t f = GirderFloorOf(name);
  if (!ValidFloor(f)) return r;
  const std::int32_t i = FindLast(m.GirderCache[f], name);
  if (i < 0) return r;
  const TGirderLstRec& e = m.GirderCache[f][i];
  r.Found = true;
  r.NoStripFooting = 0;
  // In the strip-footing pass the widths are the footing's: H1 0.3, H2 0.2 and SizeX 1.2 give
  // height 0.5 and three widths of 1.2. Without a footing the widths are 0 and NoStripFooting is
  // 1. Depths and level stay the girder's in both cases.
  if (m.StripFootingPass == 1) {
    const TFootingLstRec* foot = StripFootingOf(m, f, i);
    r.NoStripFooting = foot ? 0 : 1;
    if (foot) r.StripFootingHeight = static_cast<float>(static_cast<long double>(foot->H1) + foot->H2);
    r.WidthA = r.WidthB = r.WidthC = foot ? foot->SizeX : 0.0f;
  } else {
    r.WidthA = e.WidthA;
    r.WidthB = e.WidthB;
    r.WidthC = e.WidthC;
  }
  r.DepthA = e.DepthA;
  r.DepthB = e.DepthB;
  r.DepthC = e.DepthC;
  r.LookupLevel = e.TopLevel;
  return r;
}

// The pointer leads into the model's FootingCache, so it must not be kept across a reload of the
// footing list.
const TFootingLstRec* GirderStripFooting(const TFszModel& m, std::string_view name) {
  const std::int32_t f = FloorOfGirder(name);
  // A floor without strip-footing entries is told without looking for the name.
  if (!ValidFloor(f) || m.NunoCache[f].empty()) return nullptr;
  const std::int32_t i = FindLast(m.GirderCache[f], name);
  return i < 0 ? nullptr : StripFootingOf(m, f, i);
}

float GetFszWallThick(const TFszModel& m, std::string_view name) {
  const std::int32_t i = FindLast(m.WallCache, name);
  // An unlisted wall counts as 0.15 thick.
  return i < 0 ? 0.15f : m.WallCache[i].ThickTop;
}

std::string GetNunoName(const TFszModel& m, std::string_view name) {
  const std::int32_t f = GirderFloorOf(name);
  // Strip-footing names are given for floor 1 only, so other girders return an empty text.
  if (f != 1) return std::string();
  const std::int32_t i = FindLast(m.GirderCache[1], name);
  if (i < 0 || static_cast<std::size_t>(i) >= m.NunoCache[1].size()) return std::string();
  std::string strip = m.NunoCache[1][i].StripFootingName.str();
  return strip == kNoStripFooting ? std::string() : strip;
}

// Walls and girders keep separate face rules and offsets in the same segment record, and CurPart
// decides which pair is used. A row or segment out of range hands back the previous offset
// unchanged.
float GetGBWOffset(const TFszModel& m, std::int32_t row, std::int32_t seg, float width, float previous) {
  if (row < 0 || row >= kFszLineCapacity || seg < 0 || seg >= kFszSegmentCapacity) return previous;
  const TFszGBWRec& g = m.GBW[row][seg];
  const bool wall = m.CurPart == kPartWalls;
  const std::int32_t rule = wall ? g.WFaceRule : g.GFaceRule;
  const float v = wall ? g.WFaceOffset : g.GFaceOffset;
  if (m.StripFootingPass == 1) {
    // The girder's own width, not its strip footing's.
    const std::int32_t f = GirderFloorOf(g.Name.view());
    const std::int32_t i = ValidFloor(f) ? FindLast(m.GirderCache[f], g.Name.view()) : -1;
    // The width passed in is discarded in this pass, so the axis offset does not move with the
    // wider footing; an unlisted girder counts as 0.3 wide.
    width = i < 0 ? 0.3f : m.GirderCache[f][i].WidthB;
  }
  return MemberAxisOffset(rule, v, width, previous);
}

float GetFszGirderDepth(const TFszModel& m, std::string_view name) {
  const std::int32_t f = GirderFloorOf(name);
  if (!ValidFloor(f)) return 0;
  const std::int32_t i = FindLast(m.GirderCache[f], name);
  // DepthB stands for the whole girder here, and 0 means that it is not listed.
  return i < 0 ? 0.0f : m.GirderCache[f][i].DepthB;
}

// Tells only whether a strip footing is named, not whether that name is in the footing list, so
// GirderStripFooting can still return null after a true here. Outside the strip-footing pass the
// answer is false for every girder.
bool HasStripFooting(const TFszModel& m, std::string_view name) {
  if (m.StripFootingPass == 0) return false;
  const std::int32_t f = GirderFloorOf(name);
  if (!ValidFloor(f)) return false;
  const std::int32_t i = FindLast(m.GirderCache[f], name);
  if (i < 0 || static_cast<std::size_t>(i) >= m.NunoCache[f].size()) return false;
  const std::string strip = m.NunoCache[f][i].StripFootingName.str();
  return !strip.empty() && strip != kNoStripFooting;
}

}  // namespace vorn
