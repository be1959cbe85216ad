/*
 * Carries edited positions back in two stages: first the grid lines, whose spans are worked out
 * again before the grid is written, then each floor in turn. One model serves all floors, so a
 * floor is cleared, loaded, changed and saved before the next one starts. CurFloor selects the
 * floor, since neither the load nor the save takes a floor argument.
 */
#include "plan/model/composite_import.h"

#include <algorithm>
#include <memory>

#include "app/program_tables.h"
#include "app/sentinels.h"
#include "grid/grid_file.h"
#include "plan/model/composite_plan_files.h"
#include "plan/model/floor_plan_files.h"
#include "plan/model/fsz_file.h"
#include "plan/model/plan_grid_copy.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"

namespace vorn {

namespace pfs = platform::fs;

namespace {

// A missing file gives an empty list, so the loops over it do nothing; a file that is there but
// cannot be read still throws.
template <class T>
std::vector<T> ReadIfPresent(const std::string& path) {
  if (!pfs::FileExists(path)) return {};
  return ReadComplexFile<T>(path);
}

// Distance times 1000, signed: from 1.5 to 7.5 gives 6000.
float Span(float from, float to) {
  return static_cast<float>((static_cast<long double>(to) - from) * 1000.0L);
}

}  // namespace

void ApplyComplexToPlan(TFszModel& m) {
  if (!pfs::FileExists(pfs::JoinPath(m.WorkDir, kGridFileName))) return;
  auto grid = std::make_unique<TGridModel>();
  if (!ReadPlanGrid(m, *grid)) return;
  TGridModel& g = *grid;
  const std::int32_t nX = g.XLineCount, nY = g.YLineCount;

  const auto xs = ReadIfPresent<TComplexBGRec>(pfs::JoinPath(m.WorkDir, kComplexBGXFile));
  const auto ys = ReadIfPresent<TComplexBGRec>(pfs::JoinPath(m.WorkDir, kComplexBGYFile));
  for (std::int32_t i = 0; i < nX && i < static_cast<std::int32_t>(xs.size()); ++i) {
    g.BasePoints[i].X = xs[i].X;
    g.BasePoints[i].Y = xs[i].Y;
  }
  for (std::int32_t i = 0; i < nY && i < static_cast<std::int32_t>(ys.size()); ++i) {
    g.BasePoints[nX * i].X = ys[i].X;
    g.BasePoints[nX * i].Y = ys[i].Y;
  }
  // Spans between neighbouring lines; the last span of each direction stays.
  for (std::int32_t i = 0; i + 1 < nX; ++i) g.XSpans[i] = Span(g.BasePoints[i].X, g.BasePoints[i + 1].X);
  for (std::int32_t k = 1; k < nY; ++k) g.YSpans[k - 1] = Span(g.BasePoints[nX * (k - 1)].Y, g.BasePoints[nX * k].Y);
  SetPlanGridCopy(m, g);
  TGridFile::Write(pfs::JoinPath(m.WorkDir, kVEGridFileName), g);

  for (std::int32_t k = 1; k <= FloorCount; ++k) {
    CurFloor = k;
    if (!pfs::FileExists(FloorFilePath(m.WorkDir, "Fsz", k))) continue;
    ClearPlanData(m);
    if (!LoadFloorPlan(m)) continue;  // its message was shown; the plan stays as it is
    m.SelNode = m.SelRow = m.SelSeg = m.SelRegion = kNoIndex;
    const auto nodes = ReadIfPresent<TComplexGXRec>(FloorFilePath(m.WorkDir, kComplexGXStem, k));
    const auto segs = ReadIfPresent<TComplexGLRec>(FloorFilePath(m.WorkDir, kComplexGLStem, k));

    const std::int32_t n = std::min<std::int32_t>(m.ColumnCount, static_cast<std::int32_t>(nodes.size()));
    for (std::int32_t i = 0; i < n; ++i) {
      const TComplexGXRec& r = nodes[static_cast<std::size_t>(i)];
      TFszColumnRec& c = m.Column[i];
      c.X = r.X;
      c.Y = r.Y;
      c.SetBackX = r.DX;
      c.SetBackY = r.DY;
      // Nodes past PointCount have no grid point and move alone.
      if (i < m.PointCount) {
        // The point's stored position plus its own move gives the new node position.
        TGridPointRec& p = m.Points[i];
        // With r.X = 10.5 and a move of 0.5 the point is stored at 10.0, so position plus move
        // gives 10.5 again.
        p.X = static_cast<float>(static_cast<long double>(r.X) - p.DX);
        p.Y = static_cast<float>(static_cast<long double>(r.Y) - p.DY);
      }
    }
    for (const TComplexGLRec& r : segs) {
      // Row must pass before it indexes GBWMemberNum; the capacities bound the fixed arrays apart
      // from the counts.
      if (r.Row < 0 || r.Row >= m.GBWGroupnumber || r.Row >= kFszLineCapacity) continue;
      if (r.Seg < 0 || r.Seg >= m.GBWMemberNum[r.Row] || r.Seg >= kFszSegmentCapacity) continue;
      TFszGBWRec& g2 = m.GBW[r.Row][r.Seg];
      g2.ArcMidX = r.ArcMidX;
      g2.ArcMidY = r.ArcMidY;
      g2.ArcCentreX = r.ArcCentreX;
      g2.ArcCentreY = r.ArcCentreY;
      // The line table may hold fewer rows or segments than GBW, so its arc is updated only where
      // both have the segment.
      if (r.Row < m.LineCount && r.Seg < m.LineSegCount[r.Row]) {
        TFszLineRec& l = m.Line[r.Row][r.Seg];
        l.MidX = r.ArcMidX;
        l.MidY = r.ArcMidY;
        l.CentreX = r.ArcCentreX;
        l.CentreY = r.ArcCentreY;
      }
    }
    SaveFloorPlan(m);
  }
  CurFloor = FloorCount;
}

}  // namespace vorn
