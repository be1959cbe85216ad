/*
 * Hands out one placement of the current column name per call, walking the plan nodes of CalcFloor
 * and marking each accepted or rejected node so that the next call goes past it. For the node
 * taken it fills the shared workspace with the height, the neighbours above and below, the girder
 * depths and formwork deduction at the top and the support level at the foot. Girder lookups leave
 * their answer in the JointGirder fields, so a caller has to read them before the next lookup.
 * ColumnHeight_Adjust works on the height and neighbour values left there, so it has to follow a
 * successful search.
 */
#include "calc/members/column/column_placement.h"

#include <algorithm>
#include <cmath>

#include "app/program_tables.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/list_cache.h"
#include "calc/core/plan_cache.h"
#include "calc/core/run_text_cuts.h"
#include "calc/members/column/column_setup.h"
#include "calc/members/column/column_work.h"
#include "grid/plane_geometry.h"

namespace vorn {

namespace {

constexpr float kPedestalOnly = -5555.0f;
constexpr std::int32_t kNoNode = 8888;

bool BeginsWithC(std::string_view n) { return !n.empty() && (n[0] == 'C' || n[0] == 'c'); }
bool BeginsWithF(std::string_view n) { return !n.empty() && (n[0] == 'F' || n[0] == 'f'); }

// Floors outside 0 to 299 give height 0, so the floor above or below can be asked for without a
// range check.
float StoryHeight(std::int32_t f) { return f >= 0 && f < 300 ? Bukken.KaiDaka[f] : 0.0f; }

// Null for a floor outside 1 to kCalcMaxFloors as well as without plan records; callers rely on
// this when they ask for f - 1 on floor 1.
TRecordList<TFszColumnRec>* NodesOf(std::int32_t f) {
  TCalcWorkspace& ws = CalcWork();
  if (!ws.PlanRecords || f < 1 || f > kCalcMaxFloors) return nullptr;
  return &ws.PlanRecords->PlanNodes[f];
}

// A negative field holds the node index less 10000, so -9995 means node 5. MemberAt also reads the
// sign itself: a negative end gets mark B instead of its stored mark.
std::int32_t RealNode(std::int32_t field) { return field < 0 ? field + 10000 : field; }

// The placement values of a node; the eccentricity rules and values stand at
// +52/+56 and +60/+64 of the node record.
TNodePlace PlaceOf(const TFszColumnRec& n) {
  TNodePlace p;
  p.EccRuleX = n.FaceRuleY;
  p.EccRuleY = n.FaceRuleX;
  p.EccX = n.FaceOffsetY;
  p.EccY = n.FaceOffsetX;
  p.MoveX = n.SetBackX;
  p.MoveY = n.SetBackY;
  p.VerticalLength = n.SetBackH;
  return p;
}

// The six values of a neighbour (the vertical length is the column's own).
TNodePlace SixOf(const TFszColumnRec& n) {
  TNodePlace p = PlaceOf(n);
  p.VerticalLength = 0;
  return p;
}

// The tolerance holds for X and Y separately and is strict.
bool Near(const TFszColumnRec& a, const TFszColumnRec& b) {
  return std::fabs(a.X - b.X) < 0.01f && std::fabs(a.Y - b.Y) < 0.01f;
}

// The mark and level of a member at node k: its start, then its end (which
// wins when both are k).
bool MemberAt(const TCalcMemberRec& m, std::int32_t k, std::string& mark, float& top) {
  bool at = false;
  if (RealNode(m.StColumn) == k) {
    mark = m.StColumn < 0 ? std::string("B") : m.EndMarkStart.str();
    top = m.TopLevelStart;
    at = true;
  }
  if (RealNode(m.EdColumn) == k) {
    mark = m.EdColumn < 0 ? std::string("B") : m.EndMarkEnd.str();
    top = m.TopLevelEnd;
    at = true;
  }
  return at;
}

}  // namespace

// The first record of that name wins. An empty mark, as LowerGirderTop_Find passes, still sets
// JointGirderTop but leaves width and depth at 0.
void GirderSection_Find(std::string_view name, std::string_view mark, std::int32_t floor) {
  TCalcWorkspace& ws = CalcWork();
  ws.JointGirderWidth = 0;
  ws.JointGirderDepth = 0;
  // A girder the list does not hold stands at the floor level, whatever the last one found.
  ws.JointGirderTop = 0;
  if (BeginsWithF(name)) floor = 1;
  if (!ws.ListCache || floor < 1 || floor > kCalcMaxFloors) return;
  for (const TGirderLstRec& g : ws.ListCache->GirderLst[floor]) {
    if (g.Name.view() != name) continue;
    ws.JointGirderTop = g.TopLevel;
    if (mark == "A" || mark == "a") {
      ws.JointGirderWidth = g.WidthA;
      ws.JointGirderDepth = g.DepthA;
    } else if (mark == "B") {
      ws.JointGirderWidth = g.WidthB;
      ws.JointGirderDepth = g.DepthB;
    } else if (mark == "C" || mark == "c") {
      ws.JointGirderWidth = g.WidthC;
      ws.JointGirderDepth = g.DepthC;
    }
    return;
  }
}

// An invalid floor or a node index outside plan floor a also gives 8888, so callers need one test
// for every failure.
std::int32_t SamePointNode_Find(std::int32_t a, std::int32_t b, std::int32_t node) {
  const TRecordList<TFszColumnRec>* na = NodesOf(a);
  const TRecordList<TFszColumnRec>* nb = NodesOf(b);
  if (!na || !nb || node < 0 || static_cast<std::size_t>(node) >= na->Count()) return kNoNode;
  const TFszColumnRec& p = (*na)[static_cast<std::size_t>(node)];
  for (std::size_t i = 0; i < nb->Count(); ++i)
    if (Near(p, (*nb)[i])) return static_cast<std::int32_t>(i);
  return kNoNode;
}

float LowerGirderTop_Find(float x, float y) {
  TCalcWorkspace& ws = CalcWork();
  const std::int32_t f = ws.CalcFloor - 1;
  // 9999 stands for no hit yet; the tests at the end take values below 9000 as real levels.
  float first = 9999.0f, last = 9999.0f;
  const TRecordList<TFszColumnRec>* nodes = NodesOf(f);
  if (nodes) {
    const TRecordList<TCalcMemberRec>& members = ws.PlanMembers[f];
    std::size_t index = 0;
    const std::int32_t runs = std::min<std::int32_t>(ws.PlanRowCount[f], std::min(10001, kPlanRowSlots));
    for (std::int32_t r = 0; r < runs; ++r) {
      const std::int32_t segs = std::max<std::int32_t>(ws.PlanRowSegs[f][r], 0);
      // The index moves past the whole row before its members are read, so leaving a row early
      // with break still starts the next row at its own first record.
      const std::size_t runStart = index;
      index += static_cast<std::size_t>(segs);
      for (std::size_t s = runStart; s < index && s < members.Count(); ++s) {
        const TCalcMemberRec& m = members[s];
        // Looked up for its top level, which stands in below for a member end without a level of
        // its own.
        GirderSection_Find(m.GirderName.view(), "", f);
        const bool arc = m.Kind == 2;
        // An arc is tested over the whole run it belongs to, so its run ends replace the ends of
        // the single member.
        std::int32_t n1 = arc ? m.ArcRunStart : m.StColumn;
        std::int32_t n2 = arc ? m.ArcRunEnd : m.EdColumn;
        // 9999 is tested before RealNode and the index check; it ends the reading of this row, not
        // of the floor.
        if (n1 == 9999 || n2 == 9999) break;
        n1 = RealNode(n1);
        n2 = RealNode(n2);
        const auto bad = [&](std::int32_t n) {
          return n < 0 || n > 9000 || static_cast<std::size_t>(n) >= nodes->Count();
        };
        if (bad(n1) || bad(n2)) break;
        const TFszColumnRec& a = (*nodes)[static_cast<std::size_t>(n1)];
        const TFszColumnRec& b = (*nodes)[static_cast<std::size_t>(n2)];
        // A segment of zero length, so the intersection routines answer whether the member passes
        // through the point (x, y).
        const SegmentRec point{x, y, x, y};
        bool through = false;
        if (arc) {
          ArcRec r{};
          r.CentreX = m.ArcCenterX;
          r.CentreY = m.ArcCenterY;
          r.Rise = m.ArcData[0];
          r.MidX = m.ArcData[1];
          r.MidY = m.ArcData[2];
          r.Radius = m.ArcRadius;
          r.StartX = a.X;
          r.StartY = a.Y;
          r.EndX = b.X;
          r.EndY = b.Y;
          bool found1 = false, found2 = false;
          GeomPoint p1{}, p2{};
          through = SegmentArcIntersect(r, point, found1, found2, p1, p2);
        } else {
          GeomMode = kGeomModeFirstPoint;
          GeomPoint p{};
          through = SegmentIntersect(SegmentRec{a.X, a.Y, b.X, b.Y}, point, p);
        }
        if (!through) continue;
        // An end level over 9000 is replaced by the girder's list level, then both ends are
        // averaged: start -0.10 and end 9999 with list level -0.30 give -0.20.
        const float t1 = m.TopLevelStart > 9000 ? ws.JointGirderTop : m.TopLevelStart;
        const float t2 = m.TopLevelEnd > 9000 ? ws.JointGirderTop : m.TopLevelEnd;
        const float top = static_cast<float>((static_cast<long double>(t1) + t2) / 2);
        if (first == 9999.0f) {
          first = top;
        } else {
          last = top;
        }
      }
    }
  }
  if (first < 9000 && last < 9000) return std::max(first, last);
  if (first < 9000) return first;
  if (last < 9000) return last;
  return 0;
}

bool ColumnPlacement_Find() {
  TCalcWorkspace& ws = CalcWork();
  TColumnWork& cw = ColumnWork();
  const std::int32_t f = ws.CalcFloor;
  TRecordList<TFszColumnRec>* nodes = NodesOf(f);
  cw.TopBarStopLevel = 0;
  if (!nodes) return false;
  for (std::size_t kk = 0; kk < nodes->Count(); ++kk) {
    TFszColumnRec& node = (*nodes)[kk];
    // A Status over 9000 marks a node that is still free; taking it sets Status to 0.
    if (node.Name.view() != ws.CurMemberName.view() || node.PointState == -1 || node.Status <= 9000 ||
        node.BottomLevel == kPedestalOnly)
      continue;
    const std::int32_t k = static_cast<std::int32_t>(kk);
    // Set before the later checks, so a column rejected at its pedestal is not offered again on
    // the next call.
    node.Status = 0;
    ws.CurNodeIndex = k;
    ColumnShiyo_Load();
    // A BottomLevel up to 9000 is the height itself. Above that the story height applies, and
    // HeightFromStory records this for the stud-column rule at the end.
    ws.ColumnHeight = node.BottomLevel;
    ws.HeightFromStory = 0;
    if (node.BottomLevel > 9000) {
      ws.ColumnHeight = StoryHeight(f);
      ws.HeightFromStory = 1;
    }
    ws.CurNodeX = node.X;
    ws.CurNodeY = node.Y;
    ws.CurNodePlace = PlaceOf(node);
    ColumnList_Load();

    // Only the name is cleared here, so UpperHeight and UpperNodePlace belong to this node only
    // when a node above it was found.
    ws.UpperName.clear();
    if (f < FloorCount) {
      if (TRecordList<TFszColumnRec>* up = NodesOf(f + 1)) {
        for (const TFszColumnRec& n : *up) {
          if (!Near(node, n)) continue;
          TakePlanMemberName(ws.UpperName, n.Name.view());
          ws.UpperHeight = n.BottomLevel > 9000 ? StoryHeight(f + 1) : n.BottomLevel;
          ws.UpperNodePlace = SixOf(n);
          break;
        }
      }
    }
    ws.LowerName.clear();
    ws.LowerNodePlace = TNodePlace{};
    if (TRecordList<TFszColumnRec>* down = NodesOf(f - 1)) {
      for (const TFszColumnRec& n : *down) {
        if (n.Name.empty() || !Near(node, n)) continue;
        TakePlanMemberName(ws.LowerName, n.Name.view());
        ws.LowerHeight = n.BottomLevel;
        // The story height replaces a level over 9000 for C names only. Over a footing,
        // LowerHeight is set again further down.
        if (BeginsWithC(n.Name.view()) && n.BottomLevel > 9000) ws.LowerHeight = StoryHeight(f - 1);
        ws.LowerNodePlace = SixOf(n);
        break;
      }
    }

    // Girders at the top.
    ws.KataDeduct = 0;
    ws.TopGirderDepth = 0;
    // The 9999 and -9999 starts mean that no girder has been seen. This first pair takes in every
    // girder at the node; the pairs for the two GrangeMode cases take only girders with a depth.
    float lowestBottom = 9999, highestBottom = -9999;
    float highestTop = -9999, lowestBottom1 = 9999;  // GrangeMode 1
    float lowestTop = 9999, highestBottom2 = -9999;  // GrangeMode 2
    for (const TCalcMemberRec& m : ws.PlanMembers[f]) {
      std::string mark;
      float top = 0;
      if (m.GirderName.empty() || !MemberAt(m, k, mark, top)) continue;
      if (top > 1000) top = 0;
      GirderSection_Find(m.GirderName.view(), mark, f);
      const float w = ws.JointGirderWidth, d = ws.JointGirderDepth;
      // The girder's section area is covered formwork. Unless PanelMinusMode is 1, an area counts
      // only above 1: 0.50 by 0.80 gives 0.40 and is ignored, 1.00 by 1.20 gives 1.20 and is
      // deducted.
      if (static_cast<long double>(w) * d > 1 || ws.PanelMinusMode == 1)
        ws.KataDeduct = static_cast<float>(static_cast<long double>(ws.KataDeduct) + static_cast<long double>(w) * d);
      ws.TopGirderDepth = std::max(ws.TopGirderDepth, d);
      const float bottom = top - d;
      lowestBottom = std::min(lowestBottom, bottom);
      highestBottom = std::max(highestBottom, bottom);
      // Worked out again after each girder from the extremes so far, so the last pass covers them
      // all; without girders it stays 0.
      cw.TopBarStopLevel = 0;
      if (cw.TopBarStopAtGirder) cw.TopBarStopLevel = cw.TopBarStopLowest ? lowestBottom : highestBottom;
      // A girder missing from the list has depth 0 and would otherwise distort the joint zone with
      // a level that has no girder body.
      if (d > 0.001f) {
        highestTop = std::max(highestTop, top);
        lowestBottom1 = std::min(lowestBottom1, bottom);
        lowestTop = std::min(lowestTop, top);
        highestBottom2 = std::max(highestBottom2, bottom);
      }
    }
    // Mode 1 spans all girders, mode 2 takes their common part, and otherwise the deepest girder
    // counts. Girders from 0 to -0.60 and from -0.20 to -0.90 give 0.90 in mode 1, 0.40 in mode 2
    // and 0.70 otherwise. Without a usable girder mode 1 keeps the deepest value, while mode 2
    // gives 0, as it does when the girders do not overlap.
    if (ws.GrangeMode == 1) {
      if (std::fabs(highestTop) != 9999 && std::fabs(lowestBottom1) != 9999)
        ws.TopGirderDepth = std::fabs(highestTop - lowestBottom1);
    } else if (ws.GrangeMode == 2) {
      ws.TopGirderDepth = 0;
      if (std::fabs(lowestTop) != 9999 && std::fabs(highestBottom2) != 9999 && lowestTop > highestBottom2)
        ws.TopGirderDepth = std::fabs(lowestTop - highestBottom2);
    }

    // Girders at the foot.
    float u = -9999;
    std::int32_t b = kNoNode;
    if (f > 1) {
      ws.LowerGirderDepth = 0;
      b = SamePointNode_Find(f, f - 1, k);
      if (b == kNoNode) {
        u = 0;
      } else {
        for (const TCalcMemberRec& m : ws.PlanMembers[f - 1]) {
          std::string mark;
          float top = 0;
          if (m.GirderName.empty() || !MemberAt(m, b, mark, top)) continue;
          GirderSection_Find(m.GirderName.view(), mark, f - 1);
          ws.LowerGirderDepth = std::max(ws.LowerGirderDepth, ws.JointGirderDepth);
          if (top > 9000) top = ws.JointGirderTop;
          u = std::max(u, top);
        }
      }
      if (IsFootingBelow(ws.LowerName.view())) {
        // Loaded a second time because LowerName is now known: the pedestal rows and PedestalTopA
        // are filled only when a footing lies below.
        ColumnList_Load();
        if (u == -9999) u = 0;
        if (cw.PedestalTopA < 9999.0f) u = cw.PedestalTopA;
        if (!(ws.ColumnHeight > u)) continue;  // the column does not rise above its pedestal
        // Over a footing LowerHeight is the level where the column starts; ColumnHeight_Adjust
        // takes it off the height.
        ws.LowerHeight = u;
      }
    }

    // A stud column runs between the girders below and above.
    if (cw.IsMabashira && ws.HeightFromStory == 1) {
      if (lowestBottom == 9999) lowestBottom = 0;
      if (u < -9000) u = 0;
      // With a story height of 3.50, a lowest girder bottom of -0.70 above and a girder top of
      // -0.10 below, the stud column is 3.50 - 0.70 + 0.10 = 2.90 high.
      ws.ColumnHeight = ws.ColumnHeight + lowestBottom - u;
      // Without a node below, u is 0, so the level of a girder passing under the point is taken
      // off here instead.
      if (b == kNoNode) ws.ColumnHeight -= LowerGirderTop_Find(ws.CurNodeX, ws.CurNodeY);
    }
    return true;
  }
  return false;
}

void ColumnHeight_Adjust() {
  TCalcWorkspace& ws = CalcWork();
  if (!ws.LowerName.empty() && IsFootingBelow(ws.LowerName.view()) && !ColumnWork().IsMabashira)
    ws.ColumnHeight -= ws.LowerHeight;
  const TNodePlace& p = ws.CurNodePlace;
  // The column's own move decides whether the slope applies; its size is the difference from the
  // move of the member below.
  if (std::fabs(p.MoveX) > 0.001f || std::fabs(p.MoveY) > 0.001f) {
    const long double dx = static_cast<long double>(p.MoveX) - ws.LowerNodePlace.MoveX;
    const long double dy = static_cast<long double>(p.MoveY) - ws.LowerNodePlace.MoveY;
    const long double h = std::sqrt(dx * dx + dy * dy);
    // The part v stays vertical and the rest is sloped. Height 3.50, v 0.50 and moves of 0.30 and
    // 0.40 give h = 0.50 and 0.50 + sqrt(3.00² + 0.50²), about 3.54.
    const long double v = p.VerticalLength;
    const long double rest = ws.ColumnHeight - v;
    ws.ColumnHeight = static_cast<float>(v + std::sqrt(rest * rest + h * h));
  }
}

}  // namespace vorn
