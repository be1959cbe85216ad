// Entry commit cases of girders and walls: names over runs (with the dummy
// nodes of strip footings), reference faces, beam tops and wall heights
// along a run, end codes, wall names (openings go with a cleared wall) and
// the end bars on the nodes at wall ends.
#include <algorithm>
#include <cmath>

#include "app/sentinels.h"
#include "app/typed_bar_name.h"
#include "openings/cell_numbers.h"
#include "plan/editor/plan_entry_cases.h"
#include "plan/editor/plan_entry_reading.h"
#include "plan/model/plan_member_lookup.h"
#include "plan/model/plan_shared_routines.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace {

using ld = long double;
constexpr float kNotSetAbove = 9000.0f;

// The stored counts are clamped to the table's capacity, so a negative or oversized count cannot
// carry a loop past the GBW array.
std::int32_t Rows(const TFszModel& m) { return std::clamp<std::int32_t>(m.GBWGroupnumber, 0, kFszLineCapacity); }
std::int32_t Segs(const TFszModel& m, std::int32_t r) {
  return std::clamp<std::int32_t>(m.GBWMemberNum[r], 0, kFszSegmentCapacity);
}

bool NodeSlot(std::int32_t i) { return i >= 0 && i < kFszNodeCapacity; }

// Effective position of the node a reference names.
void NodePlace(const TFszModel& m, std::int32_t word, ld& x, ld& y) {
  const std::int32_t i = DecodeNode(word);
  x = y = 0;
  // A word that names no node slot leaves the place at 0, 0, and a distance to it is then measured
  // from the origin.
  if (!NodeSlot(i)) return;
  x = static_cast<ld>(m.Column[i].X) + m.Column[i].SetBackX;
  y = static_cast<ld>(m.Column[i].Y) + m.Column[i].SetBackY;
}

ld Distance(const TFszModel& m, std::int32_t a, std::int32_t b) {
  ld ax, ay, bx, by;
  NodePlace(m, a, ax, ay);
  NodePlace(m, b, bx, by);
  return std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay));
}

// Girders and walls keep separate node references on the same segment, and arcs use fields of
// their own. CommitRunLevels takes a negative reference to mean that the run goes on past this
// end.
std::int32_t StartRef(const TFszGBWRec& g, bool walls) {
  if (g.Kind == kItemArc) return walls ? g.WArcStNode : g.ArcStNode;
  return walls ? g.StColumnW : g.StColumn;
}
std::int32_t EndRef(const TFszGBWRec& g, bool walls) {
  if (g.Kind == kItemArc) return walls ? g.WArcEdNode : g.ArcEdNode;
  return walls ? g.EdColumnW : g.EdColumn;
}

// Returns the field itself, so callers both test the mark and clear it through this one function.
std::int32_t& Mark(TFszGBWRec& g, bool walls) { return walls ? g.WStatus : g.Status; }

// Every target segment gets `set`, and its mark is cleared.
template <typename Set>
void ForMarkedSegments(TFszModel& m, bool walls, Set set) {
  // The mark is cleared right after its segment is written, so every text must be converted before
  // this loop starts; a throw in the middle would leave some segments written and others still
  // marked.
  for (std::int32_t r = 0; r < Rows(m); ++r) {
    for (std::int32_t s = 0; s < Segs(m, r); ++s) {
      TFszGBWRec& g = m.GBW[r][s];
      if (Mark(g, walls) != kEntryTarget) continue;
      set(r, s);
      Mark(g, walls) = 0;
    }
  }
}

// The two integers of "a<sep>b" (b 0 when there is no separator).
void SplitPair(const std::string& text, char sep, std::int32_t& a, std::int32_t& b) {
  // For example, "4.2" split at '.' gives 4 and 2, and "4" gives 4 and 0.
  const std::size_t at = platform::text::FindChar(text, sep);
  if (at == std::string::npos) {
    a = EntryInteger(text);
    b = 0;
    return;
  }
  a = EntryInteger(text.substr(0, at));
  b = EntryInteger(text.substr(at + 1));
}

}  // namespace

// Writes the name from the first segment of a run onward. When the girder size says strip footing,
// the nodes at both ends of the marked segment also become dummy nodes.
void CommitGirderName(TEntryContext& c) {
  TFszModel& m = c.m;
  c.st.ArcInProgress = 0;
  const std::string name = TakeEntryName(m, c.t, c.t.cbxGName, 1);
  // The flag is raised only for this one size lookup and lowered again at once, so that later
  // lookups do not run under it.
  m.StripFootingPass = 1;
  const bool strip = GetFszGirderSize(m, name).NoStripFooting == 0;
  m.StripFootingPass = 0;
  for (std::int32_t r = 0; r < Rows(m); ++r) {
    const std::int32_t n = Segs(m, r);
    for (std::int32_t s = 0; s < n; ++s) {
      TFszGBWRec& g = m.GBW[r][s];
      if (g.Status != kEntryTarget) continue;
      g.Status = 0;
      const bool arc = g.Kind == kItemArc;
      const bool startsRun = (g.Kind == kItemStraight && g.StColumn >= 0) || (arc && g.ArcStNode >= 0);
      if (startsRun) {
        // Example: if segments 0 and 1 have a negative end reference and segment 2 does not, the
        // loop below names segments 1 and 2 and then stops. Clearing their marks keeps the outer
        // loop from handling them again.
        g.Name = name;
        // The run goes on: its following segments take the name too.
        for (std::int32_t k = s; k < n - 1 && (arc ? m.GBW[r][k].ArcEdNode : m.GBW[r][k].EdColumn) < 0; ++k) {
          m.GBW[r][k + 1].Name = name;
          m.GBW[r][k + 1].Status = 0;
        }
      }
      if (strip) {
        // The words go through DecodeNode because a reference may be negative inside a run and
        // still lead to a node.
        for (std::int32_t word : {g.StColumn, g.EdColumn}) {
          const std::int32_t k = DecodeNode(word);
          if (!NodeSlot(k)) continue;
          m.Column[k].Name = kDummyNodeName;
          m.Column[k].Status = 0;
          m.Column[k].PointState = 0;
        }
      }
    }
  }
}

void CommitMemberFace(TEntryContext& c, bool walls) {
  const std::string& text = walls ? c.t.cbxWRefFace : c.t.cbxGRefFace;
  float value = 0;
  // The reset word stores rule 3 with offset 0, and rule 3 stays in the editor state afterwards.
  // With a number, the rule already chosen in the panel is used, so the rule must be read after
  // this branch.
  if (text == kResetWord) {
    c.st.FaceChoice1 = 3;
  } else {
    value = EntryNumber(text);
  }
  const std::int32_t rule = c.st.FaceChoice1;
  ForMarkedSegments(c.m, walls, [&](std::int32_t r, std::int32_t s) {
    TFszGBWRec& g = c.m.GBW[r][s];
    (walls ? g.WFaceRule : g.GFaceRule) = rule;
    (walls ? g.WFaceOffset : g.GFaceOffset) = value;
  });
}

void CommitRunLevels(TEntryContext& c, bool walls) {
  TFszModel& m = c.m;
  // Both texts are converted before the loop, so a bad second value stops the entry with no level
  // written.
  const float first = LevelOrUnsetWhole(walls ? c.t.cbxWallHeightSt : c.t.cbxSLSt);
  const float second = LevelOrUnsetWhole(walls ? c.t.cbxWallHeightEd : c.t.cbxSLEd);
  for (std::int32_t r = 0; r < Rows(m); ++r) {
    const std::int32_t n = Segs(m, r);
    for (std::int32_t j = 0; j < n; ++j) {
      TFszGBWRec& gj = m.GBW[r][j];
      if (Mark(gj, walls) != kEntryTarget) continue;
      if (gj.Kind != kItemStraight && gj.Kind != kItemArc) continue;
      // One marked segment stands for its whole run: the search goes back to the segment with a
      // real start reference and forward to the one with a real end reference, stopping at the
      // row's ends.
      std::int32_t s = j, e = j;
      while (s > 0 && StartRef(m.GBW[r][s], walls) < 0) --s;
      while (e < n - 1 && EndRef(m.GBW[r][e], walls) < 0) ++e;
      m.SelRunStSeg = s;
      m.SelRunEdSeg = e;
      const bool arcRun = m.GBW[r][s].Kind == kItemArc;
      // An arc run is measured along its segments' chords, so that its end
      // lands on the value typed for it.
      ld length = 0;
      if (arcRun) {
        for (std::int32_t k = s; k <= e; ++k) length += Distance(m, m.GBW[r][k].StColumn, m.GBW[r][k].EdColumn);
      } else {
        length = Distance(m, StartRef(m.GBW[r][s], walls), EndRef(m.GBW[r][e], walls));
      }
      // The levels are worked in long double and narrowed only when stored, so rounding does not
      // build up along the run.
      ld a = first, b = second;
      const bool unsetA = first > kNotSetAbove, unsetB = second > kNotSetAbove;
      // A girder with one unset end counts that end as 0: "*" and 300 run from 0 to 300. With both
      // ends unset the values are equal, so this is skipped and the unset value goes to each
      // segment unchanged.
      if (!walls && a != b) {
        if (unsetA) a = 0;
        if (unsetB) b = 0;
      }
      // A wall with one unset end keeps the typed height up to that end.
      const bool oneUnsetWall = walls && unsetA != unsetB;
      // Making both ends equal gives slope 0, so the unset mark is not blended into the heights;
      // the unset end is put back after the loop.
      if (oneUnsetWall) a = b = unsetA ? second : first;
      // Example: a straight run of 4000 and 2000 with levels 0 and 300 has slope 300 / 6000 =
      // 0.05. The first segment goes from 0 to 200 and the second from 200 to 300. A run of no
      // length takes slope 0 instead of dividing by zero.
      const ld slope = length == 0 ? 0 : (b - a) / length;
      ld level = a, step = 0;
      for (std::int32_t k = s; k <= e; ++k) {
        TFszGBWRec& g = m.GBW[r][k];
        const ld lk = Distance(m, g.StColumn, g.EdColumn);
        // The step of the previous segment is added here, so each segment starts at the level
        // where the one before it ended.
        level += step;
        step = lk * slope;
        (walls ? g.WallHeightSt : g.TopLevelSt) = static_cast<float>(level);
        (walls ? g.WallHeightEd : g.TopLevelEd) = static_cast<float>(level + step);
        // Clearing the marks of the whole run means that a run with several marked segments is
        // worked out once.
        Mark(g, walls) = 0;
      }
      if (oneUnsetWall) {
        if (unsetA) m.GBW[r][s].WallHeightSt = kNotSet;
        if (unsetB) m.GBW[r][e].WallHeightEd = kNotSet;
      }
    }
  }
}

void CommitEndCodes(TEntryContext& c) {
  ForMarkedSegments(c.m, false, [&](std::int32_t r, std::int32_t s) {
    TFszGBWRec& g = c.m.GBW[r][s];
    // Only -1 gives "A"; any other code value gives "C".
    g.EndCodeSt = c.m.ExtStCode == -1 ? "A" : "C";
    g.EndCodeEd = c.m.ExtEdCode == -1 ? "A" : "C";
  });
}

void CommitWallName(TEntryContext& c) {
  TFszModel& m = c.m;
  c.st.ArcInProgress = 0;
  const std::string name = TakeEntryName(m, c.t, c.t.cbxWName, 4);
  ForMarkedSegments(m, true, [&](std::int32_t r, std::int32_t s) {
    m.GBW[r][s].WName = name;
    // An empty name comes from the reset word or an empty box. A real name leaves the openings of
    // the segment alone.
    if (!name.empty()) return;
    // The openings go with the wall.
    std::vector<TFixAllRec>& list = m.FixAllList;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const TFixAllRec& f) { return f.Row == r && f.Seg == s; }),
               list.end());
  });
}

void CommitWallEndBars(TEntryContext& c) {
  TFszModel& m = c.m;
  const std::string bars = c.t.cbxWCBD;
  const std::string counts = c.t.cbxWCBN;
  // A bar text that names no bar takes nothing; the nodes keep their bars.
  if (NamesNoWallEndBar(bars)) {
    if (m.ShowMessage) m.ShowMessage(kBarNotRegistered);
    if (c.link.FocusBox) c.link.FocusBox("cbxWCBD");
    c.Refused = true;
    return;
  }
  // Either box can take the bars off: a clearing bar text, or a count that is empty, "0" or the
  // reset word. In that case the numbers stay 0 and the counts are not converted.
  const bool clear =
      ClearsWallEndBars(bars) || counts.empty() || counts == kResetWord || TrimBlanks(counts) == "0";
  std::int32_t bar1 = 0, bar2 = 0, count1 = 0, count2 = 0;
  if (!clear) {
    const TFszIronRec named = WallEndBarsOf(bars);
    bar1 = named.Bar1;
    bar2 = named.Bar2;
    SplitPair(counts, '.', count1, count2);
    // A bar and its count are kept or dropped together. Two bars with the count "2" leave count2
    // at 0, so only the first bar is written.
    if (bar1 == 0 || count1 == 0) bar1 = count1 = 0;
    if (bar2 == 0 || count2 == 0) bar2 = count2 = 0;
  }
  // The bars belong to nodes, not to wall segments, so this goes by node marks; NodeIron shares
  // its index with Column.
  for (std::int32_t i = 0; i < m.ColumnCount && i < kFszNodeCapacity; ++i) {
    if (m.Column[i].Status != kEntryTarget) continue;
    TFszIronRec& iron = m.NodeIron[i];
    iron.Bar1 = bar1 > 0 ? bar1 : 0;
    iron.Count1 = bar1 > 0 ? count1 : 0;
    iron.Bar2 = bar2 > 0 ? bar2 : 0;
    iron.Count2 = bar2 > 0 ? count2 : 0;
    m.Column[i].Status = 0;
  }
}

}  // namespace vorn
