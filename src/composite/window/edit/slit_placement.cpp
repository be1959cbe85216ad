#include "composite/window/edit/slit_placement.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "app/number_format.h"
#include "composite/composite_section_geometry.h"
#include "composite/window/edit/elevation_openings.h"
#include "composite/window/edit/wall_pick.h"
#include "composite/window/views/elevation_fixtures.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace {

using ld = long double;

constexpr float kStretch = 50.0f;
constexpr double kShortestPiece = 0.001;

ld DistanceFrom(GeomPoint a, GeomPoint b) {
  return std::hypot(static_cast<ld>(b.x) - a.x, static_cast<ld>(b.y) - a.y);
}

// The line from the first crossing of the stretched line with the wall's
// outline (edges in order) to the second; with one crossing the end stays.
SegmentRec StretchAcrossWall(const std::vector<GeomPoint>& outline, SegmentRec line) {
  const SegmentRec longLine = Lengthened({line.x1, line.y1}, {line.x2, line.y2}, kStretch);
  int found = 0;
  for (std::size_t k = 0; k < outline.size() && found < 2; ++k) {
    const GeomPoint a = outline[k], b = outline[(k + 1) % outline.size()];
    GeomPoint p{};
    if (!CrossSegments(longLine, SegmentRec{a.x, a.y, b.x, b.y}, p)) continue;
    if (found == 0) {
      line.x1 = p.x;
      line.y1 = p.y;
    } else {
      line.x2 = p.x;
      line.y2 = p.y;
    }
    ++found;
  }
  return line;
}

struct TCutPair {
  GeomPoint First, Second;
};

}  // namespace

TSlitSplit SplitSlitLine(const TComplexModel& m, const TComplexViewState& v) {
  TSlitSplit split;
  split.Line = SegmentRec{v.RefEdgeX1, v.RefEdgeY1, v.RefEdgeX2, v.RefEdgeY2};
  const std::int32_t floor = m.ViewFloor;
  const std::vector<GeomPoint> outline = SectionPartOutline(m, floor, v.SectionPartIndex);
  if (v.SlitPosCode >= 4 && v.SlitPosCode <= 8999 && !outline.empty()) {
    split.Line = StretchAcrossWall(outline, split.Line);
  }
  const SegmentRec line = split.Line;
  const GeomPoint start{line.x1, line.y1};
  std::vector<TCutPair> pairs;
  TWallBox wall{};
  const bool hasWall = WallBoxOfPart(m, floor, v.SectionPartIndex, wall);
  if (hasWall && static_cast<std::size_t>(floor) < m.Data.FloorFixes.size()) {
    for (const TFixAllRec& fix : m.Data.FloorFixes[static_cast<std::size_t>(floor)]) {
      if (fix.MemberIndex != m.SelectedMember) continue;
      const std::vector<GeomPoint> corners = PlacedOpeningCorners(m, fix, wall);
      // The corners of the opening that lie on the line.
      std::vector<GeomPoint> on;
      for (std::size_t k = 0; k < corners.size(); ++k) {
        const GeomPoint a = corners[k], b = corners[(k + 1) % corners.size()];
        GeomPoint p{};
        if (CrossSegments(line, SegmentRec{a.x, a.y, b.x, b.y}, p, kGeomModeFirstPoint)) on.push_back(p);
      }
      if (on.size() == 2) pairs.push_back({on[0], on[1]});
    }
  }
  if (static_cast<std::size_t>(floor) < m.Data.FloorSlits.size()) {
    for (const TRegSlitRec& s : m.Data.FloorSlits[static_cast<std::size_t>(floor)]) {
      if (s.SlitMemberIndex != m.SelectedMember) continue;
      GeomPoint p{};
      if (CrossSegments(line, SegmentRec{s.SlitStartX, s.SlitStartY, s.SlitEndX, s.SlitEndY}, p)) {
        pairs.push_back({p, p});
      }
    }
  }
  for (TCutPair& pair : pairs) {
    if (DistanceFrom(start, pair.Second) < DistanceFrom(start, pair.First)) std::swap(pair.First, pair.Second);
  }
  // In the order the line meets them. Apart from each other, openings come in
  // the same order by either end; overlapping ones (one standing inside
  // another along the line) must come by the end met first, or a piece would
  // run over the outer one.
  std::stable_sort(pairs.begin(), pairs.end(), [&](const TCutPair& a, const TCutPair& b) {
    return DistanceFrom(start, a.First) < DistanceFrom(start, b.First);
  });
  split.Cuts = static_cast<std::int32_t>(pairs.size());
  GeomPoint from = start;
  for (const TCutPair& pair : pairs) {
    // Openings that overlap along the line: a pair beginning before the
    // last one ended leaves no piece running backwards over an opening.
    if (DistanceFrom(start, pair.First) >= DistanceFrom(start, from)) {
      split.Pieces.push_back(SegmentRec{from.x, from.y, pair.First.x, pair.First.y});
    }
    if (DistanceFrom(start, pair.Second) > DistanceFrom(start, from)) from = pair.Second;
  }
  split.Pieces.push_back(SegmentRec{from.x, from.y, line.x2, line.y2});
  return split;
}

namespace {

bool SameSlit(const TRegSlitRec& a, const TRegSlitRec& b) {
  return a.SlitMemberIndex == b.SlitMemberIndex && a.SlitWallName.view() == b.SlitWallName.view() &&
         a.SlitLineIndex == b.SlitLineIndex && a.SlitFirstSegment == b.SlitFirstSegment &&
         a.SlitFloor == b.SlitFloor && a.SlitPickIndex == b.SlitPickIndex && a.SlitPosition == b.SlitPosition &&
         a.SlitStartX == b.SlitStartX && a.SlitStartY == b.SlitStartY && a.SlitEndX == b.SlitEndX &&
         a.SlitEndY == b.SlitEndY && a.SlitLengthText.view() == b.SlitLengthText.view() &&
         a.SlitPlanX == b.SlitPlanX && a.SlitPlanY == b.SlitPlanY;
}

// A record whose length text is a number below 0.001 m ("W" and "H" are the
// wall's width and height).
bool ZeroLength(const TRegSlitRec& s) {
  const std::string t = s.SlitLengthText.str();
  if (t == "W" || t == "w" || t == "H" || t == "h") return false;
  char* end = nullptr;
  const double value = std::strtod(t.c_str(), &end);
  if (end == t.c_str()) return false;
  return std::fabs(value) < kShortestPiece;
}

}  // namespace

void PlaceSlit(TComplexModel& m, TComplexViewState& v, const TSlitSpec& spec, platform::gfx::TCanvas* section) {
  const std::int32_t floor = m.ViewFloor;
  if (floor < 1 || static_cast<std::size_t>(floor) >= m.SectionMembers.size() ||
      static_cast<std::size_t>(floor) >= m.Data.FloorSlits.size()) {
    return;
  }
  const auto& parts = m.SectionMembers[static_cast<std::size_t>(floor)];
  if (v.SectionPartIndex < 0 || static_cast<std::size_t>(v.SectionPartIndex) >= parts.size()) return;
  const TSectionPartRec& part = parts[static_cast<std::size_t>(v.SectionPartIndex)];
  const std::vector<GeomPoint> outline = SectionPartOutline(m, floor, v.SectionPartIndex);
  const float wallStart = outline.empty() ? 0.0f : outline[0].x;

  TRegSlitRec slit{};
  slit.SlitBarPattern = spec.BarPattern;
  slit.SlitTypeName = spec.TypeName;
  // The wall's name as the table shows it: walls are named in 6 bytes by the
  // lists; the slit finds its wall by index, not by this text.
  slit.SlitWallName.AssignCut(part.Name.view());
  slit.SlitMemberIndex = std::max(0, PlanMemberOfPart(m, floor, part));
  slit.SlitLineIndex = part.LineId;
  slit.SlitFirstSegment = part.Segment;
  slit.SlitFloor = floor;
  slit.SlitPickIndex = m.SelectedMember;
  slit.SlitPosition = v.SlitPosCode;

  const TSlitSplit split = SplitSlitLine(m, v);
  auto& slits = m.Data.FloorSlits[static_cast<std::size_t>(floor)];
  for (const SegmentRec& piece : split.Pieces) {
    TRegSlitRec r = slit;
    r.SlitStartX = piece.x1;
    r.SlitStartY = piece.y1;
    r.SlitEndX = piece.x2;
    r.SlitEndY = piece.y2;
    r.SlitLength = static_cast<float>(DistanceFrom({piece.x1, piece.y1}, {piece.x2, piece.y2}));
    // Three decimals cut to 6 bytes: only decimals go for pieces under 100 m,
    // and the length is kept as a number beside the text.
    r.SlitLengthText.AssignCut(Num_Str3(r.SlitLength));
    if (split.Cuts == 0 && (r.SlitPosition == 0 || r.SlitPosition == 2)) r.SlitLengthText = "H";
    if (split.Cuts == 0 && (r.SlitPosition == 1 || r.SlitPosition == 3)) r.SlitLengthText = "W";
    if (section) DrawSlitV(*section, v, 0, r.SlitStartX, r.SlitStartY, r.SlitEndX, r.SlitEndY);
    const float along = r.SlitPosition % 2 == 0
                            ? static_cast<float>((static_cast<ld>(piece.x1) + piece.x2) / 2 - wallStart)
                            : static_cast<float>(std::fabs(static_cast<ld>(piece.x2) - piece.x1) / 2);
    GeomPoint label{};
    if (WallPosToPlan(m, v, along, label)) {
      r.SlitPlanX = label.x;
      r.SlitPlanY = label.y;
    }
    slits.push_back(r);
    if (std::any_of(slits.begin(), slits.end() - 1, [&](const TRegSlitRec& e) { return SameSlit(e, r); })) {
      slits.pop_back();
    }
    slits.erase(std::remove_if(slits.begin(), slits.end(), ZeroLength), slits.end());
  }
  if (v.ShowComplexDataGrid) v.ShowComplexDataGrid();
  if (floor == m.CurFloor && m.Host) m.Host->Repaint(TComplexView::Plan);
}

}  // namespace vorn
