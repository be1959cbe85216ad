#pragma once
// Girder and wall outlines: the run of member segments that holds a segment,
// the member's outline between the run's end nodes with its width and
// eccentricity, both ends cut where they meet the column standing on the node
// or the members that cross there, and the drawing of the run (or its
// registration for the composite-member export, or its printing).

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "grid/plane_geometry.h"
#include "plan/model/fsz_model.h"
#include "plan/model/plan_drawing.h"
#include "plan/model/plan_member_lookup.h"
#include "plan/model/plan_shared_routines.h"

namespace vorn {

// Junction codes: how a member meeting the end node treats this member.
inline constexpr std::int32_t kJunctionCuts = 1;        // it cuts this member
inline constexpr std::int32_t kJunctionIgnored = 2;     // this member continues through the node
inline constexpr std::int32_t kJunctionExtends = 3;     // this member is extended through it
inline constexpr std::int32_t kJunctionDropped = 33333; // one of several cutting girders, not retained
inline constexpr std::int32_t kJunctionOutranked = 99999;
inline constexpr std::int32_t kJunctionRetained = 55555;

// One member meeting the end node of the run at hand.
struct TJunctionEntry {
  std::int32_t Code = 0;
  std::int32_t Row = 0;
  std::int32_t First = 0;     // its run's first and last segment
  std::int32_t Last = 0;
  std::int32_t Mark = 0;      // kJunctionRetained for the cutting girder kept
  std::int32_t Kind = 0;      // 0 straight, 2 arc
  std::int32_t OrderRow = 0;  // row used when two cutting girders are weighed
  std::string Name;
  float Depth = 0;
};

// The values the last run computation left behind.
struct TMemberRunState {
  float WidthA = 0.3f, WidthB = 0.3f, WidthC = 0.3f;  // girder widths (walls: WidthB)
  float RunStartWidth = 0;   // girder width at the run's start end
  float GirderLevel = 0;     // default level of the last girder found
  float Offset = 0;          // centre line offset of the run
  float Level1 = 0;          // export levels at the start and end of the run
  float Level2 = 0;
  float ArcCentreX = 9999.0f, ArcCentreY = 9999.0f, ArcRadius = 0;
  float ArcMidX = 0, ArcMidY = 0, ArcMidDistance = 0;
  // Members meeting the node of the end cut last. Every member counts: the
  // list is not limited to 20.
  std::vector<TJunctionEntry> Junctions;
  // Side arcs of the last arc member put into the outline by JunctionMemberOutline.
  ArcRec JunctionArcs[2] = {};
};
extern TMemberRunState MemberRun;

// First * 1000 + last segment of the run of the current part (2 or 5) that
// holds the segment; prints it while PlanPrinting is set, otherwise draws it
// unless PlanNoDraw is set.
std::int32_t FindDrawGBWRun(TFszModel& m, TPlanDrawTarget& t, std::int32_t row, std::int32_t seg);

// True where FindDrawGBWRun of the segment would surely draw, print and change
// nothing, told without looking up the run or the girder's size: a deleted
// segment, or a run beginning at the segment without the part's name, or a
// girder without strip footing in the strip-footing pass (DrawGBWMember passes
// over each); false where that takes the lookups. (Inline: of a paint's three
// walks, most runs are drawn in one only.)
inline bool RunDrawsNothing(const TFszModel& m, std::int32_t row, std::int32_t seg) {
  if (PlanPrinting || row < 0 || row >= kFszLineCapacity) return false;
  if (seg < 0 || seg >= std::min(m.GBWMemberNum[row], kFszSegmentCapacity)) return false;
  const TFszGBWRec& g = m.GBW[row][seg];
  if (g.Kind == -1) return true;
  if (!GBWRunBeginsAt(m, m.CurPart, row, seg)) return false;
  const bool walls = m.CurPart == kPartWalls;
  const std::string_view name = (walls ? g.WName : g.Name).view();
  if (name.empty()) return true;
  return !walls && m.StripFootingPass == 1 && !GirderStripFooting(m, name);
}

// Draws (or registers, in the part's export mode) the run first..last of a row.
void DrawGBWMember(TFszModel& m, TPlanDrawTarget& t, std::int32_t row, std::int32_t first, std::int32_t last);

// Draws the outline last computed into MemberOutlineX/Y for a run whose first
// segment record is g: a closed polyline, or for an arc its two sides as arcs
// around the centre (the radii from MemberRun's width and offset).
void DrawMemberOutline(platform::gfx::TCanvas& c, const TFszModel& m, const TFszGBWRec& g);

// Fills MemberOutlineX/Y and MemberFrameX/Y for the run.
void FszMemberOutline(TFszModel& m, std::int32_t row, std::int32_t first, std::int32_t last);

// The clear length of the run first..last of a row in the current part: the
// outline FszMemberOutline cuts at what stands at the run's ends, measured
// by MemberClearLength as the calculation measures the member (m).
float RunClearLength(TFszModel& m, std::int32_t row, std::int32_t first, std::int32_t last);

// Members of other rows meeting node k (MemberRun.Junctions).
void FindJunctionMembers(TFszModel& m, std::int32_t row, std::string_view name, std::int32_t node);

// The outline of one listed member into NodeOutlineX/Y (straight: 12 points
// around its rectangle) or MemberRun.JunctionArcs (arc): 1 straight, 2 arc,
// plus 10000 when this member is extended through it; 0 for no outline.
std::int32_t JunctionMemberOutline(TFszModel& m, const TJunctionEntry& entry);

// The midpoint of an arc run and its distance from the chord's midpoint.
void GetArcMidPoint(TFszModel& m, std::int32_t row, std::int32_t first, std::int32_t last);

}  // namespace vorn
