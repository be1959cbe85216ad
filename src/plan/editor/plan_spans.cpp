/*
 * Joins and splits neighbouring segments of the selected row at picked nodes. Whether a run
 * continues past a joint is held in the sign of the node words on both sides, with separate words
 * for girders and walls and for straight and arc segments. ToggleSpanJoints checks that the two
 * segments match, shifts those words and carries the first segment's data over. ShowSpanRuns then
 * marks the resulting runs alternately and redraws them.
 */
#include "plan/editor/plan_spans.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "grid/plane_geometry.h"
#include "plan/editor/plan_element_drawing.h"

namespace vorn {

namespace {

constexpr char kKindsDiffer[] = "統合できる線の性質が異なります";
constexpr char kAngled[] = "角度のある２直線は１スパンに統合できません";
constexpr char kOtherCircle[] = "円の中心あるいは半径が異なります";

bool Walls(const TFszModel& m) { return m.CurPart == kPartWalls; }

// Returns a reference to the word that counts for this part and kind. A negative word means that
// the run goes on past the segment's end.
std::int32_t& EndWord(TFszGBWRec& g, bool walls, bool arc) {
  return walls ? (arc ? g.WArcEdNode : g.EdColumnW) : (arc ? g.ArcEdNode : g.EdColumn);
}

// The girder nodes are read for walls as well. A node outside the slots gives direction 0.
float Direction(const TFszModel& m, const TFszGBWRec& g) {
  const std::int32_t a = DecodeNode(g.StColumn), b = DecodeNode(g.EdColumn);
  if (a < 0 || b < 0 || a >= kFszNodeCapacity || b >= kFszNodeCapacity) return 0;
  const TFszColumnRec& p = m.Column[a];
  const TFszColumnRec& q = m.Column[b];
  return LineAngleTurns(p.X + p.SetBackX, p.Y + p.SetBackY, q.X + q.SetBackX, q.Y + q.SetBackY);
}

// The message that refuses joining segments s and s + 1; nullptr when they join.
const char* JointRefusal(const TFszModel& m, std::int32_t row, std::int32_t s) {
  // Reads segment s + 1, so the caller must stop one short of the row's count.
  const TFszGBWRec& a = m.GBW[row][s];
  const TFszGBWRec& b = m.GBW[row][s + 1];
  if (a.Kind != b.Kind) return kKindsDiffer;
  if (a.Kind == kItemStraight && std::fabs(std::fabs(Direction(m, a)) - std::fabs(Direction(m, b))) > 0.001f) {
    return kAngled;
  }
  if (a.Kind == kItemArc &&
      (std::fabs(a.ArcRadius - b.ArcRadius) > 0.001f || std::fabs(a.ArcCentreX - b.ArcCentreX) > 0.001f ||
       std::fabs(a.ArcCentreY - b.ArcCentreY) > 0.001f)) {
    return kOtherCircle;
  }
  return nullptr;
}

}  // namespace

void ShowSpanRuns(TFszModel& m, platform::gfx::TCanvas* c) {
  const std::int32_t row = m.SelRow;
  if (row < 0 || row >= kFszLineCapacity) return;
  const bool walls = Walls(m);
  // The mark changes sign after a segment that ends its run: if the first of three segments runs
  // through and the second does not, they get -1, -1 and 1.
  std::int32_t mark = -1;
  for (std::int32_t s = 0; s < m.GBWMemberNum[row] && s < kFszSegmentCapacity; ++s) {
    TFszGBWRec& g = m.GBW[row][s];
    if (g.Kind == kItemDeleted) continue;
    (walls ? g.WStatus : g.Status) = mark;
    if (c) DrawFszGBWSegment(*c, m, row, s);
    if (EndWord(g, walls, g.Kind == kItemArc) >= 0) mark = -mark;
  }
}

bool ToggleSpanJoints(TFszModel& m, platform::gfx::TCanvas* c) {
  const std::int32_t row = m.SelRow;
  if (row < 0 || row >= kFszLineCapacity) return false;
  const bool walls = Walls(m);
  const std::int32_t count = std::clamp<std::int32_t>(m.GBWMemberNum[row], 0, kFszSegmentCapacity);
  // The end of the last segment is no joint, so the loop stops before it.
  for (std::int32_t s = 0; s + 1 < count; ++s) {
    TFszGBWRec& a = m.GBW[row][s];
    if (a.Kind == kItemDeleted) continue;
    const std::int32_t end = DecodeNode(EndWord(a, walls, a.Kind == kItemArc));
    // Only joints at a node picked with Status -2 are toggled; the pick itself is left in place.
    if (end < 0 || end >= kFszNodeCapacity || m.Column[end].Status != -2) continue;
    if (const char* refusal = JointRefusal(m, row, s)) {
      if (m.ShowMessage) m.ShowMessage(refusal);
      // The first refusal ends the walk before the redraw; joints handled earlier in the row stay
      // toggled.
      return false;
    }
    TFszGBWRec& b = m.GBW[row][s + 1];
    std::int32_t* words[4] = {walls ? &a.EdColumnW : &a.EdColumn, walls ? &b.StColumnW : &b.StColumn,
                              walls ? &a.WArcEdNode : &a.ArcEdNode, walls ? &b.WArcStNode : &b.ArcStNode};
    // Must be read before the words are shifted, because the shift changes the sign it tests.
    const bool split = EndWord(a, walls, a.Kind == kItemArc) < 0;
    // Straight and arc words move together on both sides of the joint. Joining subtracts the shift
    // from node 5 and splitting adds it again, which gives back 5.
    for (std::int32_t* w : words) *w += split ? kRunThroughShift : -kRunThroughShift;
    // A split leaves the second segment with the name and levels it had while joined.
    if (split) continue;
    if (!walls) {
      b.Name = a.Name;
      b.TopLevelSt = a.TopLevelSt;
      b.TopLevelEd = a.TopLevelEd;
      b.GFaceRule = a.GFaceRule;
      b.GFaceOffset = a.GFaceOffset;
      // When the second segment itself runs on, the new name has to reach the rest of that run.
      // The walk ends at the first segment whose start word is not negative, since a new run
      // begins there.
      if (EndWord(b, false, b.Kind == kItemArc) < 0) {
        for (std::int32_t t = s + 2; t < count; ++t) {
          TFszGBWRec& g = m.GBW[row][t];
          if ((g.Kind == kItemArc ? g.ArcStNode : g.StColumn) >= 0) break;
          g.Name = a.Name;
        }
      }
    } else {
      b.WName = a.WName;
      b.WallHeightSt = a.WallHeightSt;
      b.WallHeightEd = a.WallHeightEd;
      b.WFaceRule = a.WFaceRule;
      b.WFaceOffset = a.WFaceOffset;
      // The joined segment's openings go.
      std::vector<TFixAllRec>& list = m.FixAllList;
      // Openings are matched by row and segment, so those of the first segment and of other rows
      // remain.
      list.erase(std::remove_if(list.begin(), list.end(),
                                [&](const TFixAllRec& f) { return f.Row == row && f.Seg == s + 1; }),
                 list.end());
    }
  }
  // Runs once after the whole row, because each toggled joint changes the alternation of the
  // segments behind it.
  ShowSpanRuns(m, c);
  return true;
}

}  // namespace vorn
