/*
 * Shifts the plan geometry that lies inside the rectangle in TestOutline. MoveVePoints copies the
 * model, moves the grid points once, then takes the floors one by one: MoveFloor moves nodes,
 * columns and runs, and the floor's thickenings are recomputed, saved and followed by its slit
 * markers and openings. CurFloor and the thickening lists in Data serve as working storage on the
 * way, so the home floor's values are put back before the plan files are saved. The files take
 * effect together at the commit, and an exception before that brings the copied model back.
 */
#include "composite/window/edit/ve_move.h"

#include <algorithm>

#include "app/input_checks.h"
#include "composite/complex_lists.h"
#include "composite/outline_geometry.h"
#include "composite/pick_geometry.h"
#include "composite/window/views/plan_frame.h"
#include "composite/window/views/plan_painting.h"
#include "platform/fs/file_set.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace fs = platform::fs;
using ld = long double;

namespace {

constexpr float kRayLength = 300.0f;      // m: longer than any plan
constexpr std::int32_t kArcKind = 2;      // an arc segment or an arc point
constexpr std::int32_t kNodeIndexOffset = 10000;

// The sum is formed in long double and rounded to float once, when it is stored.
void Shift(float& x, float& y, float dX, float dY) {
  x = static_cast<float>(static_cast<ld>(x) + dX);
  y = static_cast<float>(static_cast<ld>(y) + dY);
}

// PointInOutline takes y before x, so the swapped arguments are intended.
bool Inside(TComplexModel& m, float x, float y) { return PointInOutline(m, kRayLength, y, x); }

bool IsColumn(std::int32_t part) { return part == kPlanKindColumn || part == kPlanKindUpperColumn; }
bool IsRun(std::int32_t part) { return part == kPlanKindGirder || part == kPlanKindWall; }

// Where the member stands, as the framing plan's export writes it: a
// column's node, a run's first and last node (node positions without their
// set-back).
TComplexPLocRec PlaceOf(const TComplexModel& m, std::int32_t floor, const TComplexRec& r) {
  // The record starts as zeros, so a column keeps X2 and Y2 at 0 and a member whose node or line
  // is not found still yields a record.
  TComplexPLocRec l{};
  l.Part = r.Part;
  const auto& nodes = m.NodesOf(floor);
  if (IsColumn(r.Part)) {
    if (const TComplexGXRec* n = NodeAt(nodes, r.Index)) {
      l.X1 = n->X;
      l.Y1 = n->Y;
    }
  } else if (IsRun(r.Part)) {
    const auto& segs = m.SegmentsOf(floor);
    std::size_t entry = 0;
    while (entry < segs.size() && segs[entry].Row != r.Index) ++entry;
    // FirstSeg counts from the first segment of the member's row: with that row starting at 5,
    // FirstSeg 2 and SegCount 3, the run covers segments 7 to 9. A SegCount of 0 puts last before
    // first and is refused below.
    const long long first = static_cast<long long>(entry) + r.FirstSeg;
    const long long last = first + r.SegCount - 1;
    if (entry == segs.size() || first < 0 || last < first || static_cast<std::size_t>(last) >= segs.size()) return l;
    const TComplexGXRec* a = NodeAt(nodes, segs[static_cast<std::size_t>(first)].StColumn);
    const TComplexGXRec* b = NodeAt(nodes, segs[static_cast<std::size_t>(last)].EdColumn);
    if (a) l.X1 = a->X, l.Y1 = a->Y;
    if (b) l.X2 = b->X, l.Y2 = b->Y;
  }
  return l;
}

// Member `index` of `floor` tidied after its points moved.
void TidyMember(TComplexModel& m, std::int32_t floor, std::size_t index) {
  // The two calls below get no member index, so the member is handed to them through
  // CurMemberIndex.
  m.CurMemberIndex = static_cast<std::int32_t>(index);
  SnapMemberPoints(m, floor);
  CalcMemberCentre(m, floor);
}

// What a move changes, to put back when its files cannot be written.
struct TMoveSnapshot {
  // Full copies, not references. CurFloor is not among them, so MoveVePoints restores it
  // separately.
  TPerFloor<TComplexGXRec> Nodes;
  std::vector<TComplexBGRec> GridX, GridY;
  TPerFloor<TComplexGLRec> Segments;
  TPerFloor<TComplexRec> Members;
  TPerFloor<TComplexPtRec> Points;
  CompositeData Data;
  explicit TMoveSnapshot(const TComplexModel& m)
      : Nodes(m.FloorGX), GridX(m.GridXList), GridY(m.GridYList), Segments(m.FloorGL), Members(m.FloorMembers),
        Points(m.FloorPoints), Data(m.Data) {}
  void Restore(TComplexModel& m) const {
    m.FloorGX = Nodes;
    m.GridXList = GridX;
    m.GridYList = GridY;
    m.FloorGL = Segments;
    m.FloorMembers = Members;
    m.FloorPoints = Points;
    m.Data = Data;
  }
};

// The order matters: columns follow the marks set on the nodes, runs go by their own points, and
// the place records are read from nodes that have already moved.
void MoveFloor(TComplexModel& m, std::int32_t f, float dX, float dY, const TVeMoveHooks& hooks) {
  auto& nodes = m.NodesOf(f);
  auto& segs = m.SegmentsOf(f);
  auto& members = m.MembersOf(f);
  auto& points = m.PointsOf(f);
  int step = 0;
  // Nodes are walked twice and members once, so 40 nodes and 60 members give a maximum of 140.
  // Progress sits in the loop headers and so counts skipped entries too.
  if (hooks.ProgressStart) hooks.ProgressStart(static_cast<int>(2 * nodes.size() + members.size()));
  auto progress = [&] {
    if (hooks.Progress) hooks.Progress(++step);
  };
  // Nodes, with the arcs of the lines that start at them.
  for (std::size_t i = 0; i < nodes.size(); ++i, progress()) {
    const GeomPoint p = NodePosition(nodes[i]);
    if (!Inside(m, p.x, p.y)) continue;
    // The column pass goes by this mark instead of testing again, since a shifted node may now lie
    // outside the rectangle.
    nodes[i].Status = 1;
    Shift(nodes[i].X, nodes[i].Y, dX, dY);
    for (TComplexGLRec& s : segs) {
      // A negative start is a node index less 10000: -9997 means node 3.
      const std::int32_t start = s.StColumn < 0 ? s.StColumn + kNodeIndexOffset : s.StColumn;
      // An arc follows its start node alone, so it is shifted once even when both its ends move.
      if (start != static_cast<std::int32_t>(i) || s.Kind != kArcKind) continue;
      Shift(s.ArcCentreX, s.ArcCentreY, dX, dY);
      Shift(s.ArcMidX, s.ArcMidY, dX, dY);
    }
  }
  // Columns on the moved nodes.
  for (std::size_t i = 0; i < nodes.size(); ++i, progress()) {
    if (nodes[i].Status != 1) continue;
    for (std::size_t k = 0; k < members.size(); ++k) {
      const TComplexRec& r = members[k];
      if (!IsColumn(r.Part) || r.Index != static_cast<std::int32_t>(i)) continue;
      // A column goes with its node as a whole: its points are not tested against the rectangle.
      // EndPoint is one past the last point.
      for (std::int32_t p = std::max(r.FirstPoint, 0); p < r.EndPoint && static_cast<std::size_t>(p) < points.size(); ++p)
        Shift(points[static_cast<std::size_t>(p)].X, points[static_cast<std::size_t>(p)].Y, dX, dY);
      TidyMember(m, f, k);
    }
  }
  // Girders and walls: the points inside.
  for (std::size_t k = 0; k < members.size(); ++k, progress()) {
    const TComplexRec& r = members[k];
    if (!IsRun(r.Part)) continue;
    bool moved = false;
    for (std::int32_t p = std::max(r.FirstPoint, 0); p < r.EndPoint && static_cast<std::size_t>(p) < points.size(); ++p) {
      TComplexPtRec& pt = points[static_cast<std::size_t>(p)];
      // Points are tested singly, so a run crossing the edge is stretched: with the rectangle from
      // x = 1 to 5 and dX = 0.5, points at 2 and 8 end at 2.5 and 8.
      if (!Inside(m, pt.X, pt.Y)) continue;
      Shift(pt.X, pt.Y, dX, dY);
      if (pt.Kind == kArcKind) Shift(pt.ArcCentreX, pt.ArcCentreY, dX, dY);
      moved = true;
    }
    if (moved) TidyMember(m, f, k);
  }
  // Where every member stands now.
  std::vector<TComplexPLocRec> places;
  // One record per member, in member order, including those left at zero.
  places.reserve(members.size());
  for (const TComplexRec& r : members) places.push_back(PlaceOf(m, f, r));
  WriteComplexFile(fs::JoinPath(m.WorkDir, ComplexFloorFileName(kComplexPLocStem, f)), places);
}

}  // namespace

bool VeShiftOf(const std::string& text, float& metres, std::string& message) {
  metres = 0;
  if (text.empty()) return true;
  long double mm = 0;
  if (!TryTextToFloat(text, mm)) {
    message = FloatConversionMessage(text);
    return false;
  }
  // Millimetres to metres: "1500" gives 1.5.
  metres = static_cast<float>(mm / 1000);
  return true;
}

bool MoveVePoints(TComplexModel& m, float dX, float dY, const TVeMoveHooks& hooks) {
  if (Inside(m, 0.0f, 0.0f)) return false;
  const TMoveSnapshot before(m);
  const std::int32_t home = m.CurFloor;
  try {
    // Every file of the move as one set: the thickenings written per floor
    // are not read back before the set is in place, so the home floor's are
    // kept in memory.
    fs::FileSetScope files;
    // Grid points belong to no floor. Inside the floor loop, a point still in the rectangle after
    // its shift would move again.
    for (auto* grid : {&m.GridXList, &m.GridYList}) {
      for (TComplexBGRec& g : *grid)
        if (Inside(m, g.X, g.Y)) Shift(g.X, g.Y, dX, dY);
    }
    std::vector<TMashiconRec> homeList, homeUnmatched;
    for (std::int32_t f = 1; f <= m.FloorCount; ++f) {
      MoveFloor(m, f, dX, dY, hooks);
      // The floor's thickenings on the moved plan.
      m.CurFloor = f;
      if (f == home) {
        // Taken from the copy, because floors handled earlier have overwritten the lists in
        // m.Data.
        m.Data.MashiList = before.Data.MashiList;
        m.Data.UnmatchedMashi = before.Data.UnmatchedMashi;
      } else {
        m.Data.LoadFloorMashi(m.WorkDir, f, static_cast<std::int32_t>(m.MembersOf(f).size()));
      }
      if (hooks.RecalcFloorMashi) hooks.RecalcFloorMashi();
      // Later floors overwrite these lists again, so the recomputed home lists are set aside.
      if (f == home) homeList = m.Data.MashiList, homeUnmatched = m.Data.UnmatchedMashi;
      m.Data.SaveCompositeFloorData(m.WorkDir, f, m.FloorCount);
      // Slit markers and openings.
      for (TRegSlitRec& s : m.Data.FloorSlits[static_cast<std::size_t>(f)])
        if (Inside(m, s.SlitPlanX, s.SlitPlanY)) Shift(s.SlitPlanX, s.SlitPlanY, dX, dY);
      for (TFixAllRec& x : m.Data.FloorFixes[static_cast<std::size_t>(f)]) {
        // The attach point decides for both: the mark moves along even if it lies outside the
        // rectangle.
        if (!Inside(m, x.AttachX, x.AttachY)) continue;
        Shift(x.AttachX, x.AttachY, dX, dY);
        Shift(x.MarkX, x.MarkY, dX, dY);
      }
    }
    m.CurFloor = home;
    m.Data.MashiList = std::move(homeList);
    m.Data.UnmatchedMashi = std::move(homeUnmatched);
    SaveComplexPlanFiles(m);
    files.Commit();
  } catch (...) {
    // Also reached when a hook throws. The file set is a local of the try block, so it is already
    // closed here without a commit.
    before.Restore(m);
    m.CurFloor = home;
    throw;
  }
  return true;
}

}  // namespace vorn
