/*
 * Works out the size of walls on a floor's section and checks whether openings fit in them. A wall
 * part's outline gives its box, the box gives its size, and the plan's exported clear length
 * replaces the drawn length where there is one. The problem functions compare an opening with that
 * size and return an empty text when it fits, otherwise the message to show. PlacedOpeningCorners
 * uses the same box to lay a placed opening's outline on the wall. Floors count from 1, and a
 * missing floor or part gives an empty or false result.
 */
#include "composite/window/edit/elevation_openings.h"

#include <cmath>
#include <cstdlib>

#include "composite/exported_clear_length.h"
#include "composite/opening_slit_texts.h"
#include "composite/placed_openings.h"
#include "openings/opening_wall_fit.h"

namespace vorn {

namespace {

// The text is parsed and compared exactly, which works because 8888 has no rounding in a double.
constexpr double kWholeWall = 8888.0;

bool InRange(std::int32_t i, std::size_t size) { return i >= 0 && static_cast<std::size_t>(i) < size; }

const TSectionPartRec* PartOf(const TComplexModel& m, std::int32_t floor, std::int32_t part) {
  // Entry 0 of the floor lists is not used, so floor 0 is refused like one past the end.
  if (floor < 1 || static_cast<std::size_t>(floor) >= m.SectionMembers.size()) return nullptr;
  const auto& parts = m.SectionMembers[static_cast<std::size_t>(floor)];
  if (!InRange(part, parts.size())) return nullptr;
  return &parts[static_cast<std::size_t>(part)];
}

// A size text standing for the wall's whole width or height.
bool WholeWall(const ShortString<6>& text) { return std::strtod(text.str().c_str(), nullptr) == kWholeWall; }

// The first wall part of the floor picked on the plan (yellow), or -1.
std::int32_t PickedWallPart(const TComplexModel& m, std::int32_t floor) {
  if (floor < 1 || static_cast<std::size_t>(floor) >= m.SectionMembers.size()) return -1;
  const auto& parts = m.SectionMembers[static_cast<std::size_t>(floor)];
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (parts[i].Kind == kSectionWall && parts[i].Colour == kMarkPicked) return static_cast<std::int32_t>(i);
  }
  return -1;
}

}  // namespace

bool PickedWallBox(const TComplexModel& m, std::int32_t floor, TWallBox& box) {
  const std::int32_t part = PickedWallPart(m, floor);
  // The part is tested first; without a picked wall `box` keeps its old content.
  return part >= 0 && WallBoxOfPart(m, floor, part, box);
}

// Only the length can come from the export; the height stays that of the drawn box. A wall drawn
// 6.0 long with an exported clear length of 5.4 is checked as 5.4.
TWallSize WallSizeOf(const TComplexModel& m, std::int32_t floor, std::int32_t part, const TWallBox& box) {
  TWallSize size;
  // The outline may run either way, so the difference can be negative.
  size.Length = std::fabs(box.Right - box.Left);
  size.Height = std::fabs(box.Top - box.Bottom);
  const TSectionPartRec* p = PartOf(m, floor, part);
  const std::int32_t member = p ? PlanMemberOfPart(m, floor, *p) : -1;
  if (member >= 0) {
    const float clear = ExportedClearLength(m, floor, m.MembersOf(floor)[static_cast<std::size_t>(member)]);
    // A negative result means that no length is available, and the drawn one stays.
    if (clear >= 0) size.Length = clear;
  }
  return size;
}

bool PickedWallSize(const TComplexModel& m, std::int32_t floor, TWallSize& size) {
  const std::int32_t part = PickedWallPart(m, floor);
  TWallBox box;
  if (part < 0 || !WallBoxOfPart(m, floor, part, box)) return false;
  size = WallSizeOf(m, floor, part, box);
  return true;
}

namespace {

// A side not typed yet is checked as one as long as the wall.
bool WholeSide(float v) { return v == kFullWallSize || v == kNotSet; }

// The message for an opening `label` of width x height that `wall` cannot
// hold, or empty; `hint` says how to mend it.
std::string OutsideWallProblem(const std::string& label, float width, float height, const TWallSize& wall,
                               const char* hint) {
  const float wallW = wall.Length, wallH = wall.Height;
  if ((WholeSide(width) || OpeningSideFits(width, wallW)) && (WholeSide(height) || OpeningSideFits(height, wallH)))
    return {};
  // A whole side is reported with the wall's own measure. A full-width opening 3.5 high on a wall
  // of 5.0 by 3.0 is named as 5.0 by 3.5.
  return OpeningOutsideWallText(label, WholeSide(width) ? wallW : width, WholeSide(height) ? wallH : height, wallW,
                                wallH) +
         hint;
}

}  // namespace

std::string FreeOpeningSizeProblem(float width, float height, const TWallSize* wall) {
  // Sides that stand for the whole wall skip the lower limit. This test comes before the wall is
  // looked at, so it also works when `wall` is null.
  if ((!WholeSide(width) && width < kOpeningSizeSlack) || (!WholeSide(height) && height < kOpeningSizeSlack))
    return kFreeOpeningNotPositive;
  if (wall == nullptr) return {};
  return OutsideWallProblem("任意開口", width, height, *wall,
                            "壁の大きさ以内で指定してください。（壁いっぱいは W または H）");
}

bool SpansWholeWall(const ShortString<6>& text) {
  constexpr double kPastAnyWall = 4000.0;
  // Text that is no number parses as 0 and so does not span the wall; 8888 does.
  return std::fabs(std::strtod(text.str().c_str(), nullptr)) > kPastAnyWall;
}

// Returns the first wall that can hold the opening. If none can, `size` is the longest wall, so a
// caller can still name a limit: lengths 4, 6 and 5 give 6. False means that no wall with a usable
// outline was found.
bool WallSizeForFreeOpening(const TComplexModel& m, std::int32_t floor, float width, float height, TWallSize& size) {
  if (floor < 1 || static_cast<std::size_t>(floor) >= m.SectionMembers.size()) return false;
  const auto& parts = m.SectionMembers[static_cast<std::size_t>(floor)];
  bool found = false;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    TWallBox box;
    if (parts[i].Kind != kSectionWall || !WallBoxOfPart(m, floor, static_cast<std::int32_t>(i), box)) continue;
    const TWallSize part = WallSizeOf(m, floor, static_cast<std::int32_t>(i), box);
    if (FreeOpeningSizeProblem(width, height, &part).empty()) {
      size = part;
      return true;
    }
    // The strict comparison keeps the earlier of two equally long walls.
    if (!found || part.Length > size.Length) size = part;
    found = true;
  }
  return found;
}

std::string ListedOpeningSizeProblem(const TFixSizeRec& size, const TWallSize& wall) {
  // The size is the extent of the listed outline, unless the size text marks the side as whole;
  // that side then passes the fit test.
  const float width = SpansWholeWall(size.SizeA) ? kFullWallSize : size.MaxX - size.MinX;
  const float height = SpansWholeWall(size.SizeB) ? kFullWallSize : size.MaxY - size.MinY;
  if (IsFreeOpeningSize(size)) return FreeOpeningSizeProblem(width, height, &wall);
  return OutsideWallProblem("建具 " + size.SizeName.str(), width, height, wall,
                            "壁の大きさ以内の建具を選んでください。");
}

std::vector<GeomPoint> SectionPartOutline(const TComplexModel& m, std::int32_t floor, std::int32_t part) {
  std::vector<GeomPoint> outline;
  const TSectionPartRec* p = PartOf(m, floor, part);
  if (!p || static_cast<std::size_t>(floor) >= m.SectionPoints.size()) return outline;
  const auto& points = m.SectionPoints[static_cast<std::size_t>(floor)];
  // EndPoint is one past the last point. The range check ends the loop early if the indexes run
  // past the floor's points.
  for (std::int32_t k = p->FirstPoint; k < p->EndPoint && InRange(k, points.size()); ++k) {
    outline.push_back(GeomPoint{points[static_cast<std::size_t>(k)].X, points[static_cast<std::size_t>(k)].Y});
  }
  // WallBoxOfPart reads point 2 without a test of its own and relies on an outline being empty or
  // having at least three points.
  if (outline.size() < 3) outline.clear();
  return outline;
}

bool WallBoxOfPart(const TComplexModel& m, std::int32_t floor, std::int32_t part, TWallBox& box) {
  const std::vector<GeomPoint> outline = SectionPartOutline(m, floor, part);
  if (outline.empty()) return false;
  // Points 0 and 2 are taken as opposite corners: (0,3), (5,3), (5,0), (0,0) give left 0, top 3,
  // right 5, bottom 0. With another starting point left and right or top and bottom may be
  // swapped, so users of the box must not assume an order.
  box.Left = outline[0].x;
  box.Top = outline[0].y;
  box.Right = outline[2].x;
  box.Bottom = outline[2].y;
  return true;
}

std::int32_t PlanMemberOfPart(const TComplexModel& m, std::int32_t floor, const TSectionPartRec& p) {
  const auto& members = m.MembersOf(floor);
  for (std::size_t i = 0; i < members.size(); ++i) {
    const TComplexRec& r = members[i];
    // All four fields must agree, as the section part holds no index of its plan member; the first
    // match wins.
    if (r.Part == p.Kind && r.Name.str() == p.Name.str() && r.Index == p.LineId && r.FirstSeg == p.Segment) {
      return static_cast<std::int32_t>(i);
    }
  }
  return -1;
}

std::vector<GeomPoint> PlacedOpeningCorners(const TComplexModel& m, const TFixAllRec& fix, const TWallBox& wall) {
  std::vector<GeomPoint> corners;
  const std::int32_t row = FindFixSize(m, PlacedSizeName(fix));
  if (row == kNoFixSize) return corners;
  const TFixSizeRec& size = m.Data.FixSizeList[static_cast<std::size_t>(row)];
  const std::int32_t code = fix.PosCode % 100;
  // At most eight outline points are read, and a negative count gives none.
  const std::int32_t n = std::max(0, std::min(size.OutlinePointCount, 8));
  // The code's last two digits can stretch an opening: 10 to 12 over the wall's width, 13 to 15
  // over its height. A size text of 8888 does the same.
  const bool wide = (code >= 10 && code <= 12) || WholeWall(size.SizeA);
  const bool high = (code >= 13 && code <= 15) || WholeWall(size.SizeB);
  const float left = std::min(wall.Left, wall.Right), right = std::max(wall.Left, wall.Right);
  const float bottom = std::min(wall.Bottom, wall.Top), top = std::max(wall.Bottom, wall.Top);
  for (std::int32_t k = 0; k < n; ++k) {
    const float dx = size.OutlineX[k], dy = size.OutlineY[k];
    // The outline's y runs downwards, so it is subtracted: centre 1.5 and dy 0.5 give 1.0.
    GeomPoint c{static_cast<float>(static_cast<long double>(fix.ResetValue) + dx),
                static_cast<float>(static_cast<long double>(fix.Value32) - dy)};
    // A stretched side keeps only the sign of the offset, which picks the wall edge; 0 goes right,
    // or to the bottom in the next line.
    if (wide) c.x = dx < 0 ? left : right;
    if (high) c.y = dy < 0 ? top : bottom;
    corners.push_back(c);
  }
  return corners;
}

}  // namespace vorn
