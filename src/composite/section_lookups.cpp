/*
 * Looks up footings, columns, girders and walls by name in the model's member lists and leaves the
 * result in the model; the return value says only whether the name was found. Each search takes
 * the last matching entry through LastNamed, copies the record into a work field and fills the
 * section sizes from it, while a miss gives default sizes in metres. The girder and wall searches
 * both write GirderWidth, so that field belongs to whichever ran last.
 */
#include "composite/section_lookups.h"

#include "lists/girder_list_records.h"

namespace vorn {

namespace {

constexpr float kDefaultFootingSize = 1.0f;
constexpr float kDefaultColumnSize = 0.5f;
constexpr float kDefaultGirderWidth = 0.3f;
constexpr float kDefaultGirderDepth = 0.6f;
constexpr float kDefaultWallThickness = 0.15f;

void FootingFromRecord(TFootSection& s, const TFootingLstRec& r) {
  s.Shape = r.Shape;
  s.SizeX = r.SizeX;
  s.SizeY = r.SizeY;
  s.SizeZ = r.SizeZ;
  s.Dims = {r.CutAX, r.CutAY, r.CutBX, r.CutBY, r.CutCX, r.CutCY, r.CutDX, r.CutDY};
  s.Extra = {r.H1, r.H2, r.H3, r.BelowKind, r.GravelBed, r.Rubble};
}

// Shape 5 stands on a pedestal wider or narrower than its base.
void NormaliseShape5(TFootSection& s) {
  // With SizeX 1.0 and SizeZ 1.5, dimension 7 becomes 0.5 and SizeX grows to 1.5; with SizeX 2.0
  // and SizeZ 1.5, dimension 3 becomes 0.5 and SizeX stays. Equal sizes take the second branch
  // with a difference of 0.
  if (s.Shape != 5) return;
  if (s.SizeX < s.SizeZ) {
    s.Dims[6] = static_cast<float>(static_cast<long double>(s.SizeZ) - s.SizeX);  // dimension 7
    s.SizeX = s.SizeZ;
  } else {
    s.Dims[2] = static_cast<float>(static_cast<long double>(s.SizeX) - s.SizeZ);  // dimension 3
    s.Dims[3] = s.SizeY;                                                          // dimension 4
  }
}

const std::vector<TColumnLstRec>* ColumnFloor(const TComplexModel& m, std::int32_t floor) {
  // The floor number is the index itself, with no shift by one. Null covers floors below 2 as well
  // as those past the lists, and the caller treats it like a name not found.
  if (floor < 2 || floor > m.FloorCount || floor > kMaxListFloors) return nullptr;
  return &m.Lists.ColumnLists[static_cast<std::size_t>(floor)];
}

}  // namespace

bool FindFootColumnSection(TComplexModel& m, std::int32_t kind, std::string_view name, bool upperFloor) {
  m.FootSection = TFootSection{};
  m.ColumnSection = TColumnSection{};
  if (kind == kLookUpFooting) {
    const std::int32_t i = LastNamed(m.Lists.FootingList, name);
    if (i >= 0) {
      m.FootingWork = m.Lists.FootingList[static_cast<std::size_t>(i)];
      FootingFromRecord(m.FootSection, m.FootingWork);
      m.FootBaseHeight = m.FootingWork.H1;
      m.FootSlopeHeight = m.FootingWork.H2;
    } else {
      m.FootingWork = TFootingLstRec{};
      m.FootSection.SizeX = m.FootSection.SizeY = kDefaultFootingSize;
      m.FootBaseHeight = m.FootSlopeHeight = 0;
    }
    NormaliseShape5(m.FootSection);
    return i >= 0;
  }
  // A CurFloor below 1 maps to 0, which ColumnFloor rejects, as it does the floor above the top
  // one; both end in the default section.
  const std::int32_t floor = upperFloor ? (m.CurFloor < 1 ? 0 : m.CurFloor + 1) : m.CurFloor;
  const std::vector<TColumnLstRec>* list = ColumnFloor(m, floor);
  const std::int32_t i = list ? LastNamed(*list, name) : -1;
  if (i >= 0) {
    m.ColumnWork = (*list)[static_cast<std::size_t>(i)];
    m.ColumnSection.SizeX = m.ColumnWork.SizeX;
    m.ColumnSection.SizeY = m.ColumnWork.SizeY;
    m.ColumnSection.SizeZ = m.ColumnWork.SizeZ;
    m.ColumnSection.Kind = m.ColumnWork.Shape;
  } else {
    m.ColumnSection.SizeX = m.ColumnSection.SizeY = kDefaultColumnSize;
  }
  return i >= 0;
}

bool FindGirderSection(TComplexModel& m, std::string_view name) { return FindGirderSection(m, name, m.CurFloor); }

bool FindGirderSection(TComplexModel& m, std::string_view name, std::int32_t listFloor) {
  // A name such as "FG1" is sought in list 1 even when listFloor is 3.
  const bool foundationName = !name.empty() && (name[0] == 'F' || name[0] == 'f');
  const std::int32_t floor = foundationName ? 1 : listFloor;
  TGirderSection& s = m.GirderSection;
  s = TGirderSection{};
  s.NoStripFooting = true;
  std::int32_t i = -1;
  if (floor >= 1 && floor <= m.FloorCount && floor <= kMaxListFloors) {
    i = LastNamed(m.Lists.GirderLists[static_cast<std::size_t>(floor)], name);
  }
  if (i < 0) {
    s.WidthA = s.WidthB = s.WidthC = kDefaultGirderWidth;
    s.DepthA = s.DepthB = s.DepthC = kDefaultGirderDepth;
  } else {
    const TGirderLstRec& g = m.Lists.GirderLists[static_cast<std::size_t>(floor)][static_cast<std::size_t>(i)];
    m.GirderWork = g;
    s.NoStripFooting = false;
    s.WidthA = g.WidthA;
    s.WidthB = g.WidthB;
    s.WidthC = g.WidthC;
    if (m.StripFootingMode) {
      // Entry i of this list belongs to girder i of the same floor, so both must keep one order; a
      // shorter list counts as no strip footing.
      const auto& strips = m.Lists.NunoLists[static_cast<std::size_t>(floor)];
      const std::string_view strip =
          static_cast<std::size_t>(i) < strips.size() ? strips[static_cast<std::size_t>(i)].StripFootingName.view()
                                                      : std::string_view{};
      if (strip.empty() || strip == kNoStripFooting) {
        s.NoStripFooting = true;
      } else {
        const std::int32_t f = LastNamed(m.Lists.FootingList, strip);
        if (f >= 0) {
          const TFootingLstRec& foot = m.Lists.FootingList[static_cast<std::size_t>(f)];
          s.WidthA = s.WidthB = s.WidthC = foot.SizeX;
          s.StripFootingHeight = static_cast<float>(static_cast<long double>(foot.H1) + foot.H2);
        } else {
          // A strip footing that is named but not listed gives widths of 0, while the girder still
          // counts as found.
          s.NoStripFooting = true;
          s.WidthA = s.WidthB = s.WidthC = 0;
        }
      }
    }
    s.DepthA = g.DepthA;
    s.DepthB = g.DepthB;
    s.DepthC = g.DepthC;
    s.StirrupRow = g.StpBarB;
    s.SideBarRow = g.WebBar;
  }
  // Taken after the strip footing has replaced the widths, so GirderWidth can be a footing's
  // SizeX.
  m.GirderWidth = s.WidthB;
  m.GirderDepthB = s.DepthB;
  return i >= 0;
}

bool FindWallSection(TComplexModel& m, std::string_view name) {
  const std::int32_t i = LastNamed(m.Lists.WallList, name);
  if (i >= 0) {
    m.WallWork = m.Lists.WallList[static_cast<std::size_t>(i)];
    m.WallThickness = m.WallWork.ThickTop;
    m.WallLayerCode = m.WallWork.Layers;
  } else {
    // Not the previous wall's copy: its layers would be shown for this one.
    m.WallWork = TWallLstRec{};
    m.WallThickness = kDefaultWallThickness;
    m.WallLayerCode = 0;
  }
  m.GirderWidth = m.WallThickness;
  return i >= 0;
}

}  // namespace vorn
