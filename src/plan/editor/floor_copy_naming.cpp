#include "plan/editor/floor_copy_naming.h"

#include <algorithm>

#include "app/sentinels.h"
#include "plan/editor/plan_entry_reading.h"
#include "plan/model/plan_shared_routines.h"

namespace vorn {

namespace {

bool StartsWith(const std::string& s, char upper) {
  return !s.empty() && (s[0] == upper || s[0] == static_cast<char>(upper - 'A' + 'a'));
}

// The nodes: strip-footing dummies lose their name; footings and columns
// change letter (kept in its case) and their levels are set anew.
void RenameNodes(TFszModel& m, char from, char to) {
  for (std::int32_t i = 0; i < m.ColumnCount && i < kFszNodeCapacity; ++i) {
    TFszColumnRec& n = m.Column[i];
    std::string name = n.Name.str();
    if (name == kDummyNodeName) {
      n.Name = "";
      n.BottomLevel = kNotSet;
      continue;
    }
    if (!StartsWith(name, from)) continue;
    name[0] = name[0] == from ? to : static_cast<char>(to - 'A' + 'a');
    n.Name = name;
    n.BottomLevel = n.GLLevel = kNotSet;
    m.RubbleHeight[i] = kNotSet;
  }
}

template <typename Rename>
void ForGirders(TFszModel& m, Rename rename) {
  for (std::int32_t r = 0; r < m.GBWGroupnumber && r < kFszLineCapacity; ++r) {
    for (std::int32_t s = 0; s < m.GBWMemberNum[r] && s < kFszSegmentCapacity; ++s) {
      TFszGBWRec& g = m.GBW[r][s];
      std::string name = g.Name.str();
      if (!rename(name)) continue;
      g.Name = name;
      g.TopLevelSt = g.TopLevelEd = kNotSet;
    }
  }
}

// Regions are converted only while their count is positive (not stale).
template <typename Each>
void ForRegions(TFszSlabRec* regions, std::int32_t count, Each each) {
  for (std::int32_t i = 0; i < count && i < kFszRegionCapacity; ++i) each(regions[i]);
}

}  // namespace

void ToUpperFloorNames(TFszModel& m) {
  RenameNodes(m, 'F', 'C');
  ForGirders(m, [](std::string& name) {
    if (!StartsWith(name, 'F')) return false;
    name.erase(0, 1);
    return true;
  });
  ForRegions(m.SlabRegion, m.SlabCount, [](TFszSlabRec& r) {
    const std::string name = r.Name.str();
    if (name.empty() || !StartsWith(name, 'D')) return;
    r.Name = name.substr(1);
    r.BelowCode = 0;
  });
  ForRegions(m.RPlateRegion, m.RPlateCount, [](TFszSlabRec& r) {
    r.Name = "";
    r.BelowCode = 10;
  });
  m.RPlateCount = 0;
}

void ToFoundationFloorNames(TFszModel& m) {
  RenameNodes(m, 'C', 'F');
  ForGirders(m, [](std::string& name) {
    if (name.empty() || StartsWith(name, 'F')) return false;
    // The rule cuts the prefixed name to the 6 bytes a list name keeps.
    name = CutName("F" + name, 6);
    return true;
  });
  ForRegions(m.SlabRegion, m.SlabCount, [](TFszSlabRec& r) {
    const std::string name = r.Name.str();
    if (name.empty() || StartsWith(name, 'D')) return;
    // The rule cuts the prefixed name to the 6 bytes a list name keeps.
    r.Name = CutName("D" + name, 6);
    r.BelowCode = 10;
  });
}

}  // namespace vorn
