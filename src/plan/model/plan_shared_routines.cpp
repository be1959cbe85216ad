/*
 * Works on the segments of one floor in GBW[row][segment], where a negative node reference means
 * that the run passes through that node and Kind -1 a deleted segment. The run routines rest on
 * these two facts: they repair ends beside deleted segments, find the run around a segment and
 * fill names run by run. The region routines carry marks between the passing Status field and the
 * stored tables, and the bar routines turn typed text into slots of BarNames and back.
 */
#include "plan/model/plan_shared_routines.h"

#include <cmath>
#include <string>

#include "app/program_tables.h"
#include "app/sentinels.h"
#include "plan/model/plan_member_lookup.h"
#include "plan/model/plan_text.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace {

void Repaint(const TFszModel& m) {
  if (m.RepaintPlan) m.RepaintPlan();
}

// Counts are capped at the array sizes, so loops over rows and segments stay inside GBW even when
// a stored count is larger.
int Rows(const TFszModel& m) { return m.GBWGroupnumber < kFszLineCapacity ? m.GBWGroupnumber : kFszLineCapacity; }
int Segs(const TFszModel& m, int r) {
  return m.GBWMemberNum[r] < kFszSegmentCapacity ? m.GBWMemberNum[r] : kFszSegmentCapacity;
}

}  // namespace

void NormalizeRunEnds(TFszModel& m) {
  for (int r = 0; r < Rows(m); ++r) {
    const int n = Segs(m, r);
    for (int j = 0; j < n; ++j) {
      TFszGBWRec& g = m.GBW[r][j];
      const bool arc = g.Kind == 2;
      // A deleted segment counts as having both neighbours gone, so its own references become
      // plain as well.
      const bool self = g.Kind == -1;
      const bool prevGone = self || (j > 0 && m.GBW[r][j - 1].Kind == -1);
      const bool nextGone = self || (j < n - 1 && m.GBW[r][j + 1].Kind == -1);
      // The kind decides which field is tested, but the straight and the arc field are both
      // shifted, so they stay in step. A run-through reference to node 7 is stored as 7 -
      // kRunThroughShift, and adding the shift leaves 7.
      const std::int32_t gs = arc ? g.ArcStNode : g.StColumn;
      const std::int32_t ge = arc ? g.ArcEdNode : g.EdColumn;
      const std::int32_t ws = arc ? g.WArcStNode : g.StColumnW;
      const std::int32_t we = arc ? g.WArcEdNode : g.EdColumnW;
      if (gs < 0 && prevGone) {
        g.StColumn += kRunThroughShift;
        g.ArcStNode += kRunThroughShift;
      }
      if (ge < 0 && nextGone) {
        g.EdColumn += kRunThroughShift;
        g.ArcEdNode += kRunThroughShift;
      }
      if (ws < 0 && prevGone) {
        g.StColumnW += kRunThroughShift;
        g.WArcStNode += kRunThroughShift;
      }
      if (we < 0 && nextGone) {
        g.EdColumnW += kRunThroughShift;
        g.WArcEdNode += kRunThroughShift;
      }
    }
  }
}

namespace {

constexpr std::int32_t kOuterEndTool = 11;

TFszSRDetailRec& DetailOf(TFszModel& m, int r, int s) {
  return m.CurPart == kPartMatSlabs ? m.RPlateSRDetail[r][s] : m.SlabSRDetail[r][s];
}
TFszSRRec& FlagOf(TFszModel& m, int r, int s) {
  return m.CurPart == kPartMatSlabs ? m.RPlateSR[r][s] : m.SlabSR[r][s];
}

}  // namespace

// Moves the chosen marks into storage and clears Status, so a second call would take the segments
// as not chosen. The two targets have opposite senses: a chosen segment stores OuterEnd 0 but
// RegionExcludeFlag 1.
void StoreRegionLineMarks(TFszModel& m) {
  for (int r = 0; r < Rows(m); ++r) {
    for (int s = 0; s < Segs(m, r); ++s) {
      TFszGBWRec& g = m.GBW[r][s];
      const bool chosen = g.Status == kSegmentChosen;
      if (m.SubMode == kOuterEndTool) {
        DetailOf(m, r, s).OuterEnd = chosen ? 0 : 1;
      } else {
        FlagOf(m, r, s).RegionExcludeFlag = chosen ? 1 : 0;
      }
      g.Status = 0;
    }
  }
}

// Stores the outer ends while the selection goes on: Status is left as it is, unlike in
// StoreRegionLineMarks.
void StoreOuterEndMarks(TFszModel& m) {
  if (m.SubMode != kOuterEndTool) return;
  for (int r = 0; r < Rows(m); ++r) {
    for (int s = 0; s < Segs(m, r); ++s) {
      DetailOf(m, r, s).OuterEnd = m.GBW[r][s].Status == kSegmentChosen ? 0 : 1;
    }
  }
}

// Only adds marks: a segment without a stored mark keeps the Status it has.
void LoadRegionLineMarks(TFszModel& m) {
  for (int r = 0; r < Rows(m); ++r) {
    for (int s = 0; s < Segs(m, r); ++s) {
      const bool mark = m.SubMode == kOuterEndTool ? DetailOf(m, r, s).OuterEnd == 0
                                                   : FlagOf(m, r, s).RegionExcludeFlag == 1;
      if (mark) m.GBW[r][s].Status = kSegmentChosen;
    }
  }
  Repaint(m);
}

void InvalidateRegions(TFszModel& m) {
  auto anyNamed = [](const TFszSlabRec* regions, std::int32_t count) {
    for (int i = 0; i < count && i < kFszRegionCapacity; ++i) {
      if (!regions[i].Name.empty()) return true;
    }
    return false;
  };
  // Testing for a count of zero or more keeps a stale kind from being shifted twice. 3 regions
  // become -9997, which a loop up to the count reads as none.
  if (m.RPlateCount >= 0 && anyNamed(m.RPlateRegion, m.RPlateCount)) m.RPlateCount -= kRegionStaleShift;
  if (m.SlabCount >= 0 && anyNamed(m.SlabRegion, m.SlabCount)) m.SlabCount -= kRegionStaleShift;
}

bool FloorHasNamedData(const TFszModel& m) {
  for (int i = 0; i < m.ColumnCount && i < kFszNodeCapacity; ++i) {
    if (!m.Column[i].Name.empty()) return true;
  }
  for (int r = 0; r < Rows(m); ++r) {
    for (int s = 0; s < Segs(m, r); ++s) {
      if (!m.GBW[r][s].Name.empty() || !m.GBW[r][s].WName.empty()) return true;
    }
  }
  for (int i = 0; i < m.RPlateCount && i < kFszRegionCapacity; ++i) {
    if (!m.RPlateRegion[i].Name.empty()) return true;
  }
  for (int i = 0; i < m.SlabCount && i < kFszRegionCapacity; ++i) {
    if (!m.SlabRegion[i].Name.empty()) return true;
  }
  return false;
}

bool IsOpenLineEnd(const TFszModel& m, float node) {
  int counter = 0;
  for (int r = 0; r < m.LineCount && r < kFszLineCapacity && counter < 2; ++r) {
    const int n = m.LineSegCount[r] < kFszSegmentCapacity ? m.LineSegCount[r] : kFszSegmentCapacity;
    for (int s = 0; s < n && counter < 2; ++s) {
      if (static_cast<float>(m.Line[r][s].StColumn) == node) ++counter;
      if (static_cast<float>(m.Line[r][s].EdColumn) == node) ++counter;
    }
  }
  return counter < 2;
}

// Goes left by the start references and right by the end references, so both sides of a shared
// node must carry the run-through mark. Segments 2 to 4 give 2004, which FillGBWRunNames splits
// with / 1000 and % 1000. The row must be valid; a segment out of range comes back as a run by
// itself.
std::int32_t FindGBWRun(const TFszModel& m, std::int32_t part, std::int32_t row, std::int32_t seg) {
  const int n = Segs(m, row);
  const bool walls = part == kPartWalls;
  auto endRef = [&](int j) {
    const TFszGBWRec& g = m.GBW[row][j];
    if (walls) return g.Kind == 2 ? g.WArcEdNode : g.EdColumnW;
    return g.Kind == 2 ? g.ArcEdNode : g.EdColumn;
  };
  if (seg < 0 || seg >= n || m.GBW[row][seg].Kind == -1) return seg * 1000 + seg;
  int first = seg;
  while (!GBWRunBeginsAt(m, part, row, first)) --first;
  int last = seg;
  while (last < n - 1 && endRef(last) < 0 && m.GBW[row][last + 1].Kind != -1) ++last;
  return first * 1000 + last;
}

void FillGBWRunNames(TFszModel& m) {
  // Old dummy names are emptied first because FillGBWRunName passes over a node that has a name;
  // otherwise heights and levels from earlier girders would stay.
  for (int i = 0; i < m.ColumnCount && i < kFszNodeCapacity; ++i) {
    if (m.Column[i].Name == kDummyNodeName) m.Column[i].Name.len = 0;
  }
  m.StripFootingPass = 1;
  for (int r = 0; r < Rows(m); ++r) {
    const int n = Segs(m, r);
    int s = 0;
    for (int runs = 0; s < n && runs < 100000; ++runs) {
      const std::int32_t run = FindGBWRun(m, kPartGirders, r, s);
      const std::int32_t first = run / 1000;
      const std::int32_t last = run % 1000;
      FillGBWRunName(m, r, first, last);
      s = last + 1;
    }
  }
}

void FillGBWRunName(TFszModel& m, std::int32_t row, std::int32_t first, std::int32_t last) {
  if (row < 0 || row >= Rows(m) || first < 0 || last >= Segs(m, row)) return;
  // Plan member names hold at most 6 characters.
  const std::string name = platform::text::CutBytes(m.GBW[row][first].Name.str(), 6);
  m.StripFootingPass = 1;
  const TGirderSizeResult size = GetFszGirderSize(m, name);
  m.StripFootingPass = 0;
  // Nothing has been written yet, so a girder without a strip footing leaves the names and nodes
  // of the run as they were.
  if (size.NoStripFooting) return;

  auto depthFor = [&](const ShortString<1>& code) {
    if (code == "A") return size.DepthA;
    if (code == "C") return size.DepthC;
    return size.DepthB;
  };
  // Only a node without a member of its own becomes a dummy node; the first
  // segment that reaches it sets its values.
  auto mark = [&](std::int32_t ref, float topLevel, const ShortString<1>& code) {
    const std::int32_t node = DecodeNode(ref);
    if (node < 0 || node >= m.ColumnCount || node >= kFszNodeCapacity) return;
    TFszColumnRec& c = m.Column[node];
    if (!c.Name.empty()) return;
    c.Name = kDummyNodeName;
    // A dummy node carries the strip footing height in AxisAngle. Its bottom is the girder's top
    // level less the depth for the end code: top 0.2 and depth 0.8 give -0.6.
    c.AxisAngle = size.StripFootingHeight;
    c.BottomLevel = static_cast<float>(static_cast<long double>(topLevel) - depthFor(code));
  };
  for (std::int32_t k = first; k <= last; ++k) {
    TFszGBWRec& g = m.GBW[row][k];
    if (g.Kind != 0 && g.Kind != 2) continue;
    g.Name = name;
    const bool arc = g.Kind == 2;
    mark(arc ? g.ArcStNode : g.StColumn, g.TopLevelSt, g.EndCodeSt);
    mark(arc ? g.ArcEdNode : g.EdColumn, g.TopLevelEd, g.EndCodeEd);
  }
}

namespace {

// Bar table slot whose name equals s (first or last one), 0 when none.
std::int32_t BarIndexOf(const std::string& s, bool last) {
  std::int32_t hit = 0;
  for (std::int32_t k = 1; k <= 100; ++k) {
    if (BarNames[k] == s) {
      hit = k;
      if (!last) break;
    }
  }
  return hit;
}

std::string FirstChar(const std::string& s) {
  return s.substr(0, s.empty() ? 0 : platform::text::CharLength(s, 0));
}

}  // namespace

std::string BarNameToIndex(const std::string& s) {
  std::int32_t left = 0;
  std::int32_t right = 0;
  // A designation found whole needs no second index, so slot 5 gives "5/0"; only otherwise is the
  // text split at a dot.
  if (std::int32_t k = BarIndexOf(s, true)) {
    left = k;
  } else {
    const std::size_t dot = platform::text::FindChar(s, '.');
    if (dot != std::string::npos) {
      left = BarIndexOf(s.substr(0, dot), false);
      right = BarIndexOf(s.substr(dot + 1, 100), false);
      if (left == 0) {
        right = 0;
      } else if (right == 0) {
        // The second half may lack its first character. With D13 in slot 2 and D16 in slot 3,
        // "D13.16" finds no bar named 16, but the probe ".16" made from D16 occurs in the text and
        // gives "2/3". Of several fits, one sharing the left bar's first character wins, then the
        // highest slot.
        std::int32_t preferred = 0;
        const std::string leftName = BarNames[left].str();
        for (std::int32_t k = 1; k <= 100; ++k) {
          const std::string name = BarNames[k].str();
          // An empty slot would give the probe ".", which a text that got here contains anyway.
          if (name.empty()) continue;
          const std::string probe = "." + name.substr(FirstChar(name).size());
          if (!ContainsText(s, probe)) continue;
          right = k;
          if (FirstChar(leftName) == FirstChar(name)) preferred = k;
        }
        if (preferred != 0) right = preferred;
      }
    }
  }
  return std::to_string(left) + "/" + std::to_string(right);
}

std::string BarIndexName(const std::int32_t* record) {
  // A null record reads as index 0, the value BarNameToIndex uses for no match.
  const std::int32_t k = record ? record[0] : 0;
  if (k < 0 || k > 100) return std::string();
  return BarNames[k].str();
}

}  // namespace vorn
