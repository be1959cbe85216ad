/*
 * Builds the outlines of opening sizes, splits outlines into triangles, tests points against them,
 * and works out where labels and placed openings go. The steps meet in the model: ExpandMember
 * fills WorkMember, which TriangulateOutline and CalcMashiLabelPos read. BuildFixSizeOutline
 * stores the bounding box from which CalcFixturePlanPos takes an opening's width and height, so
 * outlines have to be built before openings are positioned. Arithmetic runs in long double and is
 * narrowed to float when stored.
 */
#include "composite/outline_geometry.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "composite/opening_slit_texts.h"
#include "composite/placed_openings.h"
#include "grid/grid_messages.h"
#include "openings/cell_numbers.h"
#include "plan/model/export_geometry.h"

namespace vorn {

namespace {

using ld = long double;

constexpr ld kTwoPi = 6.283185307179586476925286766559005768L;
// Indices from this value up are treated like negative ones, as no source.
constexpr std::int32_t kNoSourceIndex = 3000;
// An edge whose radius is no larger than this in magnitude counts as straight.
constexpr float kArcEdgeRadius = 0.001f;
constexpr std::int32_t kArchShape = 14;

float F(ld v) { return static_cast<float>(v); }

// Text that does not parse gives 0, which collapses the part of the shape using that dimension.
float SizeValue(const ShortString<6>& s) {
  std::optional<double> v = ParseDecimalNumber(s.view());
  return v ? static_cast<float>(*v) : 0.0f;
}

struct P {
  ld x, y;
};

// Outline points of shapes 1 ... 13, 15, 16 (shape 14 is built apart).
std::vector<P> ShapePoints(std::int32_t shape, ld a, ld w, ld h, ld c, ld d, ld e) {
  // Points lie round the origin: w and h are half sizes, while c, d and e are full lengths. For
  // shape 2 with w 1, h 1, c 0.5 and d 0.4, the inner corner of the notch is (-0.5, 0.6), cut from
  // the corner at (-1, 1).
  switch (shape) {
    case 2: return {{-w, -h}, {-w, h - d}, {-w + c, h - d}, {-w + c, h}, {w, h}, {w, -h}};
    case 3: return {{-w, -h}, {-w, h}, {w - c, h}, {w - c, h - d}, {w, h - d}, {w, -h}};
    case 4: return {{-w, -h}, {-w, h}, {w, h}, {w, -h + d}, {w - c, -h + d}, {w - c, -h}};
    case 5: return {{-w, -h + d}, {-w, h}, {w, h}, {w, -h}, {-w + c, -h}, {-w + c, -h + d}};
    case 6:
      return {{-w, -h}, {-w, h}, {w, h}, {w, -h}, {w - c - e, -h}, {w - c - e, -h + d}, {-w + e, -h + d}, {-w + e, -h}};
    case 7:
      return {{-w, -h}, {-w, h}, {w, h}, {w, -h + d + e}, {w - c, -h + d + e}, {w - c, -h + e}, {w, -h + e}, {w, -h}};
    case 8:
      // The notch sits in the edge y = h, c wide and d deep, starting e from the end at -w.
      return {{-w, -h}, {-w, h}, {-w + e, h}, {-w + e, h - d}, {-w + c + e, h - d}, {-w + c + e, h}, {w, h}, {w, -h}};
    case 9:
      return {{-w, -h}, {-w, -h + e}, {-w + c, -h + e}, {-w + c, -h + d + e}, {-w, -h + d + e}, {-w, h}, {w, h}, {w, -h}};
    case 10:
      // Shapes 10 to 13 are a body with one tab, standing out to x = -w, y = -h, x = w and y = h
      // in turn; e is the tab's distance from the corner.
      return {{-w, -h + e}, {-w, -h + e + d}, {-w + c, -h + e + d}, {-w + c, h}, {w, h}, {w, -h}, {-w + c, -h}, {-w + c, -h + e}};
    case 11:
      return {{-w, -h + d}, {-w, h}, {w, h}, {w, -h + d}, {-w + c + e, -h + d}, {-w + c + e, -h}, {-w + e, -h}, {-w + e, -h + d}};
    case 12:
      return {{-w, -h}, {-w, h}, {w - c, h}, {w - c, -h + e + d}, {w, -h + e + d}, {w, -h + e}, {w - c, -h + e}, {w - c, -h}};
    case 13:
      return {{-w, -h}, {-w, h - d}, {-w + e, h - d}, {-w + e, h}, {-w + e + c, h}, {-w + e + c, h - d}, {w, h - d}, {w, -h}};
    // Here a is a radius and is not halved, so the outline is the square round the circle, 2a on
    // each side.
    case 15: return {{-a, -a}, {-a, a}, {a, a}, {a, -a}};
    case 16: return {{-w, h}, {w, h}, {0, -h}};
    // Shape 1 and codes without a case of their own, including the 0 of an unparsable shape text,
    // become a plain rectangle.
    default: return {{-w, -h}, {-w, h}, {w, h}, {w, -h}};
  }
}

void SetBox(TFixSizeRec& size) {
  float minX = 9999, maxX = -9999, minY = 9999, maxY = -9999;
  // An arch counts 5 points, so its centre and radius in slots 5 and 6 stay out of the box.
  // Without points the box stays inverted, 9999 to -9999.
  for (std::int32_t i = 0; i < size.OutlinePointCount && i < 8; ++i) {
    minX = std::min(minX, size.OutlineX[i]);
    maxX = std::max(maxX, size.OutlineX[i]);
    minY = std::min(minY, size.OutlineY[i]);
    maxY = std::max(maxY, size.OutlineY[i]);
  }
  size.MinX = minX;
  size.MaxX = maxX;
  size.MinY = minY;
  size.MaxY = maxY;
}

std::vector<GeomPoint> OutlineOf(const TWorkMember& w) {
  std::vector<GeomPoint> out;
  out.reserve(w.Points.size());
  for (const TWorkPoint& p : w.Points) out.push_back(GeomPoint{p.X, p.Y});
  return out;
}

// The pointer goes into the vector itself and holds only while that vector is not resized; null
// means an index out of range.
const TWorkMember* PartAt(const std::vector<TWorkMember>& parts, std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= parts.size()) return nullptr;
  return &parts[static_cast<std::size_t>(index)];
}

// Direction of (x, y) seen from the centre, as a fraction of a turn.
float TurnsFromCentre(float cx, float cy, float x, float y, float radius) {
  // The reference point lies one radius from the centre along +X, so that direction counts as 0.
  return ArcAngleRatio(F(static_cast<ld>(cx) + radius), cy, cx, cy, x, y, radius);
}

}  // namespace

// The outline and box are written even when the result is false, which happens just for an arch
// whose circle cannot be found.
bool BuildFixSizeOutline(TFixSizeRec& size, std::string& message) {
  size.Reserved0 = 0;
  std::optional<std::int32_t> shape = ParseWholeNumber(size.ShapeText.view());
  size.ShapeCode = shape ? *shape : 0;
  // FindFixSize compares SizeName, so openings find a size under its list name after this.
  size.SizeName = size.ListName.view();
  const ld a = SizeValue(size.SizeA), b = SizeValue(size.SizeB), c = SizeValue(size.SizeC);
  const ld d = SizeValue(size.SizeD), e = SizeValue(size.SizeE);
  const ld w = a / 2, h = b / 2;
  // Clears corners left by a shape with more points, and gives a failed arch its radius of 0.
  std::fill(std::begin(size.OutlineX), std::end(size.OutlineX), 0.0f);
  std::fill(std::begin(size.OutlineY), std::end(size.OutlineY), 0.0f);
  bool ok = true;
  if (size.ShapeCode == kArchShape) {
    // b is the length of the straight sides and c the rise of the head. With b 2 and c 0.5, k is
    // 1.25: the sides run from y -0.75 to 1.25 and the crown lies at -1.25.
    const ld k = (b + c) / 2;
    const P pts[5] = {{-w, -k + c}, {-w, k}, {w, k}, {w, -k + c}, {0, -k}};
    for (int i = 0; i < 5; ++i) {
      size.OutlineX[i] = F(pts[i].x);
      size.OutlineY[i] = F(pts[i].y);
    }
    size.OutlinePointCount = 5;
    // The chord joins the two side ends next to the head, points 0 and 3.
    const TCircleResult circle =
        CircleThroughPoints(F(c), size.OutlineX[0], size.OutlineY[0], size.OutlineX[3], size.OutlineY[3]);
    if (circle.Found) {
      size.OutlineX[5] = circle.CentreX;
      size.OutlineY[5] = circle.CentreY;
      size.OutlineX[6] = circle.Radius;
    } else {
      // No circle: the head stays straight (radius 0).
      ok = false;
      message = circle.Message;
    }
  } else {
    const std::vector<P> pts = ShapePoints(size.ShapeCode, a, w, h, c, d, e);
    for (std::size_t i = 0; i < pts.size(); ++i) {
      size.OutlineX[i] = F(pts[i].x);
      size.OutlineY[i] = F(pts[i].y);
    }
    size.OutlinePointCount = static_cast<std::int32_t>(pts.size());
  }
  SetBox(size);
  return ok;
}

void BuildFixSizeOutlines(TComplexModel& m) {
  std::string firstMessage;
  for (TFixSizeRec& size : m.Data.FixSizeList) {
    std::string message;
    // The build must stay the left operand: with the operands swapped, the sizes after the first
    // failure would not be built. Later messages are dropped, so the user is told once.
    if (!BuildFixSizeOutline(size, message) && firstMessage.empty()) firstMessage = message;
  }
  if (!firstMessage.empty()) m.Tell(firstMessage);
}

std::int32_t TriangulateOutline(TComplexModel& m, std::int32_t index, std::int32_t source) {
  // Cleared before any check, so a refused source leaves no triangles of an earlier call behind.
  m.Triangles.clear();
  const TWorkMember* polygon = nullptr;
  if (source == kOutlineFromWorkMember) {
    polygon = &m.WorkMember;
  } else if (index >= 0 && index < kNoSourceIndex) {
    if (source == kOutlineFromMember) {
      // This source changes CurMemberIndex and overwrites WorkMember, and both stay changed after
      // the call.
      m.CurMemberIndex = index;
      ExpandMember(m);
      polygon = &m.WorkMember;
    } else if (source == kOutlineFromSectionV) {
      polygon = PartAt(m.SectionPartsV, index);
    } else if (source == kOutlineFromSectionH) {
      polygon = PartAt(m.SectionPartsH, index);
    }
  }
  if (!polygon || polygon->Header.ShapeCode == -1) return 0;
  for (const TExportTriangle& t : TriangulateExportItem(OutlineOf(*polygon))) {
    TOutlineTriangle out{};
    for (int k = 0; k < 3; ++k) {
      out.X[k] = t.P[k].x;
      out.Y[k] = t.P[k].y;
    }
    m.Triangles.push_back(out);
  }
  return static_cast<std::int32_t>(m.Triangles.size());
}

// Note the parameter order, y before x. OutlineTestMode serves one call: it is read and reset
// before the test, so a caller has to set it again each time it wants a mode other than 0.
bool PointInOutline(TComplexModel& m, float rayLength, float y, float x) {
  const std::int32_t mode = m.OutlineTestMode;
  m.OutlineTestMode = 0;
  return PointInExportItem(m.TestOutline, rayLength, GeomPoint{x, y}, mode);
}

void ExpandMember(TComplexModel& m) {
  // Emptied before the index check, so an invalid CurMemberIndex leaves an empty member and not
  // the previous one.
  m.WorkMember = TWorkMember{};
  const auto& members = m.MembersOf(m.CurFloor);
  if (m.CurMemberIndex < 0 || static_cast<std::size_t>(m.CurMemberIndex) >= members.size()) return;
  const TComplexRec& r = members[static_cast<std::size_t>(m.CurMemberIndex)];
  m.WorkMember.Header = r;
  const auto& points = m.PointsOf(m.CurFloor);
  // EndPoint is exclusive. The range is also clipped to the points stored for the floor and to
  // kWorkMemberPoints.
  for (std::int32_t i = std::max(r.FirstPoint, 0); i < r.EndPoint && static_cast<std::size_t>(i) < points.size(); ++i) {
    if (m.WorkMember.Points.size() >= static_cast<std::size_t>(kWorkMemberPoints)) break;
    const TComplexPtRec& p = points[static_cast<std::size_t>(i)];
    m.WorkMember.Points.push_back(TWorkPoint{p.X, p.Y, p.ArcCentreX, p.ArcCentreY, p.ArcRadius, p.Part, p.reserved36});
  }
}

// Puts the label midway between the first two arc edges of WorkMember, halfway along the first
// one's sweep. With fewer than two arcs it returns false and leaves the label untouched.
bool CalcMashiLabelPos(const TComplexModel& m, GeomPoint& label) {
  struct ArcEdge {
    float StartX, StartY, EndX, EndY, CentreX, CentreY, Radius;
  };
  const auto& pts = m.WorkMember.Points;
  std::vector<ArcEdge> arcs;
  for (std::size_t k = 0; k < pts.size() && arcs.size() < 2; ++k) {
    const TWorkPoint& a = pts[k];
    // The modulo pairs the last point with the first, which closes the outline.
    const TWorkPoint& b = pts[(k + 1) % pts.size()];
    // Written as a negated comparison so that a radius that is not a number is skipped as well.
    if (!(std::fabs(a.Radius) > kArcEdgeRadius)) continue;
    // A negative radius runs from the edge's end back to its start.
    if (a.Radius > 0) {
      arcs.push_back(ArcEdge{a.X, a.Y, b.X, b.Y, a.CentreX, a.CentreY, a.Radius});
    } else {
      arcs.push_back(ArcEdge{b.X, b.Y, a.X, a.Y, a.CentreX, a.CentreY, -a.Radius});
    }
  }
  if (arcs.size() < 2) return false;
  const ArcEdge& first = arcs[0];
  // Radii of 5 and 5.4 put the label at 5.2 from the centre.
  const ld radius = (static_cast<ld>(first.Radius) + arcs[1].Radius) / 2;
  const float cx = pts[0].CentreX, cy = pts[0].CentreY;
  const ld start = TurnsFromCentre(cx, cy, first.StartX, first.StartY, first.Radius);
  const ld sweep = ArcAngleRatio(first.StartX, first.StartY, cx, cy, first.EndX, first.EndY, first.Radius);
  // Angles are fractions of a turn until kTwoPi converts them: a start of 0.1 and a sweep of 0.2
  // give 0.2.
  const ld angle = start + sweep / 2;
  label = GeomPoint{F(cx + radius * std::cos(kTwoPi * angle)), F(cy + radius * std::sin(kTwoPi * angle))};
  return true;
}

float LineTurnFraction(float x1, float y1, float x2, float y2) {
  // The plan's direction routine keeps the same limits: a float difference
  // is never exactly 0.0001, so its "below" and this "at most" agree.
  return LineAngleTurns(x1, y1, x2, y2);
}

TCircleResult CircleThroughPoints(float rise, float x1, float y1, float x2, float y2) {
  TCircleResult r;
  if (rise == 0.0f) {
    r.Message = grid_messages::kNoCentre;
    return r;
  }
  TArcCentre centre;
  // The centre of smaller X, found on the circle round the second end.
  if (const char* refusal = ArcCentreFromRise(GeomPoint{x2, y2}, GeomPoint{x1, y1}, -1, rise, centre)) {
    r.Message = refusal;
    return r;
  }
  r.Found = true;
  r.CentreX = centre.X;
  r.CentreY = centre.Y;
  r.Radius = centre.Radius;
  return r;
}

// Turns the position code into the opening's centre, writing the distance along the wall to
// ResetValue and the height to Value32. It returns false just when the size is not in FixSizeList;
// codes above 15 return true with the record unchanged.
bool CalcFixturePlanPos(const TComplexModel& m, const std::vector<GeomPoint>& wallPart, GeomPoint wallStart,
                        TFixAllRec& fix) {
  const std::int32_t sizeIndex = FindFixSize(m, PlacedSizeName(fix));
  if (sizeIndex == kNoFixSize) return false;
  const TFixSizeRec& size = m.Data.FixSizeList[static_cast<std::size_t>(sizeIndex)];
  ld start = 9999, end = -9999, bottom = 9999, top = -9999;
  for (const GeomPoint& p : wallPart) {
    start = std::min<ld>(start, p.x);
    end = std::max<ld>(end, p.x);
    bottom = std::min<ld>(bottom, p.y);
    top = std::max<ld>(top, p.y);
  }
  const ld w = std::hypot(static_cast<ld>(fix.AttachX) - wallStart.x, static_cast<ld>(fix.AttachY) - wallStart.y);
  const std::int32_t code = fix.PosCode > 99 ? fix.PosCode % 100 : fix.PosCode;
  if (code > 15) return true;
  const ld halfW = (static_cast<ld>(size.MaxX) - size.MinX) / 2, width = 2 * halfW;

  ld along = fix.ResetValue;
  switch (code) {
    case 0: break;
    case 2: case 5: case 8: case 14:
      along = start + w;
      // Keeps an opening between the ends from touching them. On a wall from 0 to 6 with an
      // opening 2 wide, w 5.5 would overrun, so the centre moves to 6 - 1 - 0.2 = 4.8; w 0.5 moves
      // it to 1.1. The start check runs last and wins if both apply.
      if (end <= halfW + along) along = end - halfW - width / 10;
      if (start >= along - halfW) along = start + halfW + width / 20;
      break;
    case 3: case 6: case 9: case 15: along = end - halfW; break;
    case 10: case 11: case 12: along = (start + end) / 2; break;
    default: along = start + halfW; break;
  }
  fix.ResetValue = F(along);
  // Code 0 keeps both the stored distance and the stored height.
  if (code == 0) return true;

  const ld halfH = std::fabs(static_cast<ld>(size.MaxY) - size.MinY) / 2;
  ld level = fix.Value32;
  if ((code >= 1 && code <= 3) || code == 10) {
    level = bottom + halfH;
  } else if ((code >= 7 && code <= 9) || code == 12) {
    level = top - halfH;
  } else if (fix.Value32 > 9000.0f) {
    level = (bottom + top) / 2;
  } else {
    // A stored level counts from the base of the floor it falls in.
    ld base = 0;
    // StoryHeight is summed from floor 1. With heights 4 and 3.5, a stored 5.2 falls in floor 2,
    // whose base is 4, so the level is bottom + 1.2. A value above all floors is kept as it is.
    for (std::int32_t f = 1; f <= m.FloorCount && static_cast<std::size_t>(f) < m.StoryHeight.size(); ++f) {
      const ld next = base + m.StoryHeight[static_cast<std::size_t>(f)];
      if (next > fix.Value32) {
        level = bottom + fix.Value32 - base;
        break;
      }
      base = next;
    }
  }
  fix.Value32 = F(level);
  return true;
}

}  // namespace vorn
