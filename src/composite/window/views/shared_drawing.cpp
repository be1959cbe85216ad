/*
 * Draws the arcs, filled outlines, formwork frames, dimensions and opening names used by the plan
 * and section views, turning metres into pixels with v.Plan() or v.Section(). An arc takes two
 * steps: SetArcParams stores it in the view state, then DrawPlanArc or DrawElevationArc draws what
 * is stored there. A fill goes from m.WorkMember through TriangulateOutline to m.Triangles, which
 * FillTriangles paints. Both stores hold one shape at a time, so setting and drawing must not be
 * separated by another shape. Pen, brush and font settings stay on the canvas after a call.
 */
#include "composite/window/views/shared_drawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "app/rounding.h"
#include "composite/composite_section_geometry.h"
#include "composite/outline_geometry.h"
#include "grid/plane_geometry.h"

namespace vorn {

namespace gfx = platform::gfx;
using ld = long double;

namespace {

constexpr float kStraightArc = 0.001f;
constexpr float kPerpendicularReach = 100.0f;  // m each way
constexpr char kLabelFace[] = "ＭＳ Ｐゴシック";

gfx::TPoint Pixel(const TPlanTransform& t, float x, float y) { return {t.ToPixelX(x), t.ToPixelY(y)}; }

// The sign of an arc value tells its direction, so the size alone is compared; up to 1 mm counts
// as straight.
bool IsArc(float value) { return std::fabs(value) > kStraightArc; }

// The canvas wants the circle as two opposite corners of the square round it, and the two ends as
// points. A pie also draws the radii and fills the sector with the current brush.
void ArcShape(gfx::TCanvas& c, const TPlanTransform& t, const TComplexViewState& v, bool pie) {
  const float r = v.ArcRadius;
  const gfx::TPoint a = Pixel(t, v.ArcCentreX - r, v.ArcCentreY - r);
  const gfx::TPoint b = Pixel(t, v.ArcCentreX + r, v.ArcCentreY + r);
  const gfx::TPoint s = Pixel(t, v.ArcStartX, v.ArcStartY);
  const gfx::TPoint e = Pixel(t, v.ArcEndX, v.ArcEndY);
  if (pie) {
    c.Pie(a.X, a.Y, b.X, b.Y, s.X, s.Y, e.X, e.Y);
  } else {
    c.Arc(a.X, a.Y, b.X, b.Y, s.X, s.Y, e.X, e.Y);
  }
}

void Line(gfx::TCanvas& c, gfx::TPoint a, gfx::TPoint b) {
  c.MoveTo(a.X, a.Y);
  c.LineTo(b.X, b.Y);
}

// Style and mode are set along with the colour because the pen keeps them between calls; a dotted
// grid pen would otherwise carry over. The width is not touched, so callers that need 1 set it
// themselves.
void SetPen(gfx::TCanvas& c, gfx::TColor colour) {
  c.Pen.Color = colour;
  c.Pen.Style = gfx::psSolid;
  c.Pen.Mode = gfx::pmCopy;
}

// The face and height of the dimension and label texts, as a font
// description; the canvas keeps its own copy, nothing to release.
void SetDimensionFont(gfx::TCanvas& c, std::int32_t height, std::int32_t escapement) {
  gfx::TLogFont lf;
  lf.lfHeight = height;
  lf.lfWeight = 500;
  // In tenths of a degree: 900 turns the text by 90 degrees so that it reads upwards.
  lf.lfEscapement = escapement;
  lf.lfCharSet = gfx::DEFAULT_CHARSET;
  lf.lfFaceName = kLabelFace;
  c.Font.Assign(lf);
}

// Counts bytes, not characters, so the widths estimated from it are meant for names and numbers of
// single-byte characters.
int Len(const std::string& s) { return static_cast<int>(s.size()); }

// Drops every point that lies on the segment from the point examined before
// it (kept or not) to the point after it; the first is compared with a
// point far away.
std::vector<TWorkPoint> WithoutCollinear(const std::vector<TFramePtRec>& pts) {
  std::vector<TWorkPoint> out;
  float prevX = kNotSet, prevY = kNotSet;
  for (std::size_t k = 0; k < pts.size(); ++k) {
    const TFramePtRec& p = pts[k];
    // The last point is compared with the first, since the outline is closed.
    const TFramePtRec& next = pts[(k + 1) % pts.size()];
    if (!PointOnSegment(GeomPoint{p.X, p.Y}, GeomPoint{prevX, prevY}, GeomPoint{next.X, next.Y})) {
      out.push_back(TWorkPoint{p.X, p.Y});
    }
    // Moves on past a dropped point as well. For (0,0), (2,0), (4,0), (4,3) the second point is
    // dropped, and (4,0) is then tested between (2,0) and (4,3) and kept.
    prevX = p.X;
    prevY = p.Y;
  }
  return out;
}

// An arc segment of an interior frame: the chord and the arc in white, and
// the sliver between them flooded white from half way between the chord's
// midpoint and the arc's.
void FillArcSliver(gfx::TCanvas& c, TComplexViewState& v, const TFrameSegRec& s) {
  const TPlanTransform t = v.Plan();
  // Chord and arc together form the closed white border that stops the flood fill at the end; with
  // either one missing the white would run out over the drawing.
  SetPen(c, gfx::clWhite);
  Line(c, Pixel(t, s.StartX, s.StartY), Pixel(t, s.EndX, s.EndY));
  SetArcParams(v, s.StartX, s.StartY, s.EndX, s.EndY, s.CentreX, s.CentreY, s.Arc);
  DrawPlanArc(c, v);
  const float dx = s.EndX - s.StartX, dy = s.EndY - s.StartY;
  // Builds the line through the centre at right angles to the chord, long enough to cut both chord
  // and arc. For a chord from (0,0) to (6,0) with centre (3,-4) and radius 5 it is x = 3; it meets
  // the chord at (3,0) and the arc at (3,1), so the fill starts at (3,0.5). The result is left in
  // the global ExtSegPoints and is copied at once.
  SegmentExtend(s.CentreX, s.CentreY, s.CentreX - dy, s.CentreY + dx, kPerpendicularReach);
  const SegmentRec perpendicular{ExtSegPoints[0], ExtSegPoints[1], ExtSegPoints[2], ExtSegPoints[3]};
  GeomPoint mid{};
  // GeomMode is global, so it is set again before each intersection instead of relying on what an
  // earlier call left.
  GeomMode = kGeomModeNormal;
  // Without a crossing there is no sure point inside the sliver, so the fill is left out rather
  // than started in the wrong place.
  if (!SegmentIntersect(SegmentRec{s.StartX, s.StartY, s.EndX, s.EndY}, perpendicular, mid)) return;
  ArcRec arc{};
  arc.CentreX = s.CentreX;
  arc.CentreY = s.CentreY;
  // Keeps the sign, unlike ArcRadius in the view state, which SetArcParams makes positive.
  arc.Radius = s.Arc;
  arc.StartX = s.StartX;
  arc.StartY = s.StartY;
  arc.EndX = s.EndX;
  arc.EndY = s.EndY;
  bool found1 = false, found2 = false;
  GeomPoint p1{}, p2{};
  GeomMode = kGeomModeNormal;
  SegmentArcIntersect(arc, perpendicular, found1, found2, p1, p2);
  // Of two crossings (an arc of more than half a turn) the second one tested.
  GeomPoint onArc{};
  if (found2) {
    onArc = p2;
  } else if (found1) {
    onArc = p1;
  } else {
    return;
  }
  const gfx::TPoint a = Pixel(t, mid.x, mid.y), b = Pixel(t, onArc.x, onArc.y);
  c.Brush.Color = gfx::clWhite;
  c.Brush.Style = gfx::bsSolid;
  c.FloodFill(a.X + (b.X - a.X) / 2, a.Y + (b.Y - a.Y) / 2, gfx::clWhite, gfx::fsBorder);
}

}  // namespace

// Must be called before DrawPlanArc or DrawElevationArc. The canvas runs from start to end in one
// fixed direction, so an arc of the other direction is stored with its ends swapped: radius -5
// from A to B becomes radius 5 from B to A. Zero takes the second branch.
void SetArcParams(TComplexViewState& v, float x1, float y1, float x2, float y2, float centreX, float centreY,
                  float signedRadius) {
  v.ArcCentreX = centreX;
  v.ArcCentreY = centreY;
  if (signedRadius > 0) {
    v.ArcStartX = x1;
    v.ArcStartY = y1;
    v.ArcEndX = x2;
    v.ArcEndY = y2;
    v.ArcRadius = signedRadius;
  } else {
    v.ArcStartX = x2;
    v.ArcStartY = y2;
    v.ArcEndX = x1;
    v.ArcEndY = y1;
    v.ArcRadius = -signedRadius;
  }
}

void DrawPlanArc(gfx::TCanvas& c, const TComplexViewState& v) { ArcShape(c, v.Plan(), v, false); }

// The brush left on the canvas decides the shape: solid gives a filled sector, any other style the
// bare arc. Callers therefore have to set the brush style first.
void DrawElevationArc(gfx::TCanvas& c, const TComplexViewState& v) {
  ArcShape(c, v.Section(), v, c.Brush.Style == gfx::bsSolid);
}

// Paints whatever triangles the last TriangulateOutline left in the model. The pen has the fill's
// colour, so no seams show between neighbouring triangles.
void FillTriangles(gfx::TCanvas& c, const TComplexModel& m, const TPlanTransform& t, gfx::TColor colour,
                   gfx::TPenMode mode) {
  SetPen(c, colour);
  // Comes after SetPen, which puts the mode back to pmCopy.
  c.Pen.Mode = mode;
  c.Brush.Color = colour;
  c.Brush.Style = gfx::bsSolid;
  for (const TOutlineTriangle& tri : m.Triangles) {
    c.Polygon({Pixel(t, tri.X[0], tri.Y[0]), Pixel(t, tri.X[1], tri.Y[1]), Pixel(t, tri.X[2], tri.Y[2])});
  }
}

// Replaces both m.WorkMember and m.Triangles, so nothing kept there from before survives the call.
// Points beyond kWorkMemberPoints are dropped from the end of the outline.
void FillWorkOutline(gfx::TCanvas& c, TComplexModel& m, const TPlanTransform& t, std::vector<TWorkPoint> points,
                     gfx::TColor colour, gfx::TPenMode mode) {
  m.WorkMember = TWorkMember{};
  if (points.size() > static_cast<std::size_t>(kWorkMemberPoints)) points.resize(kWorkMemberPoints);
  m.WorkMember.Points = std::move(points);
  TriangulateOutline(m, 0, kOutlineFromWorkMember);
  FillTriangles(c, m, t, colour, mode);
}

void DrawFormworkFrame(gfx::TCanvas& c, TComplexModel& m, TComplexViewState& v, std::int32_t row) {
  TFrameLists& f = m.Frames;
  const TFrameRec* frame = f.Current();
  if (!frame) return;
  const TPlanTransform t = v.Plan();
  const TIndexRange range = ClampedRange(frame->FirstSeg, frame->EndSeg, f.FrameSegList.size());
  c.Pen.Width = 1;
  // Only the interior frame selected in the list is filled; the black outline further down is
  // drawn for the current frame in either case.
  if (frame->Interior == 1 && v.ListBox1Index == row) {
    for (std::size_t i = range.First; i < range.End; ++i) {
      const TFrameSegRec& s = f.FrameSegList[i];
      // The polygon filled next runs straight between its points, so the area between chord and
      // arc has to be filled separately.
      if (s.Trace < kFrameTraceInner && IsArc(s.Arc)) FillArcSliver(c, v, s);
    }
    CopyFramePolygon(f, kFrameTracePerimeter);
    FillWorkOutline(c, m, t, WithoutCollinear(f.FrameWorkPtsA), gfx::clWhite);
    // The inner girders, each time its trace number comes up anew.
    std::int32_t handled = -1;
    for (std::size_t i = range.First; i < range.End; ++i) {
      const std::int32_t trace = f.FrameSegList[i].Trace;
      if (trace < 1 || trace > 998 || trace == handled) continue;
      // Remembers just the last trace filled. Traces 1, 1, 2, 1 fill girder 1 twice, with the same
      // outline, because the inner loop gathers the whole range each time.
      handled = trace;
      std::vector<TWorkPoint> girder;
      for (std::size_t k = range.First; k < range.End; ++k) {
        const TFrameSegRec& s = f.FrameSegList[k];
        // Start points alone are enough for a closed outline, as the end of one segment is the
        // start of the next; the segments have to be stored in order round the girder.
        if (s.Trace == trace) girder.push_back(TWorkPoint{s.StartX, s.StartY});
      }
      FillWorkOutline(c, m, t, std::move(girder), kInnerGirderColour);
    }
  }
  for (std::size_t i = range.First; i < range.End; ++i) f.FrameSegList[i].WorkMark = 0;
  SetPen(c, gfx::clBlack);
  c.Brush.Style = gfx::bsSolid;
  // The outline comes after the white fills, which would otherwise cover half of it.
  for (std::size_t i = range.First; i < range.End; ++i) {
    const TFrameSegRec& s = f.FrameSegList[i];
    if (s.Trace >= kFrameTraceInner) continue;
    if (IsArc(s.Arc)) {
      SetArcParams(v, s.StartX, s.StartY, s.EndX, s.EndY, s.CentreX, s.CentreY, s.Arc);
      DrawPlanArc(c, v);
    } else {
      Line(c, Pixel(t, s.StartX, s.StartY), Pixel(t, s.EndX, s.EndY));
    }
  }
}

void CalcFrameExtent(const TComplexModel& m, TComplexViewState& v) {
  const TFrameLists& f = m.Frames;
  const TFrameRec* frame = f.Current();
  if (!frame) return;
  float minX = kNotSet, minY = kNotSet, maxX = -kNotSet, maxY = -kNotSet;
  const TIndexRange segs = ClampedRange(frame->FirstSeg, frame->EndSeg, f.FrameSegList.size());
  for (std::size_t i = segs.First; i < segs.End; ++i) {
    const TFrameSegRec& s = f.FrameSegList[i];
    if (s.Trace != kFrameTracePerimeter) continue;
    // One end per limit is enough: on a closed perimeter each corner is the start of one segment
    // and the end of another, so all corners are seen by each of the four limits.
    minX = std::min(minX, s.StartX);
    maxX = std::max(maxX, s.EndX);
    maxY = std::max(maxY, s.StartY);
    minY = std::min(minY, s.EndY);
  }
  // With dimensions shown, the ends of their dimension lines widen the extent, so that the texts'
  // lines fall inside it.
  if (v.CheckBox10Checked) {
    const TIndexRange dims = ClampedRange(frame->FirstDim, frame->EndDim, f.FrameDimList.size());
    for (std::size_t i = dims.First; i < dims.End; ++i) {
      const TFrameDimRec& d = f.FrameDimList[i];
      for (const GeomPoint p : {GeomPoint{d.P2X, d.P2Y}, GeomPoint{d.P4X, d.P4Y}}) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
      }
    }
  }
  // A seventh of the longer side goes round the frame: 14 m x 7 m gets 2 m on every side.
  const float margin =
      static_cast<float>(std::max(static_cast<ld>(maxX) - minX, static_cast<ld>(maxY) - minY) / 7.0L);
  const TPlanTransform t = v.Plan();
  // The anchor is the upper left corner and the other the lower right, so the greatest Y belongs
  // to the anchor.
  v.DragAnchorX = t.ToPixelX(minX - margin);
  v.DragAnchorY = t.ToPixelY(maxY + margin);
  v.DragCornerX = t.ToPixelX(maxX + margin);
  v.DragCornerY = t.ToPixelY(minY - margin);
}

void DrawFrameAuxLines(gfx::TCanvas& c, const TComplexModel& m, TComplexViewState& v) {
  const TPlanTransform t = v.Plan();
  SetPen(c, gfx::clGreen);
  for (const TFreeOpeningRec& r : m.Frames.FreeOpeningList) {
    // Shape 0 is a straight line and 2 an arc; entries with another shape are passed over. Drawing
    // an arc overwrites the one stored in the view state.
    if (r.Shape == 0) {
      Line(c, Pixel(t, r.X1, r.Y1), Pixel(t, r.X2, r.Y2));
    } else if (r.Shape == 2) {
      SetArcParams(v, r.X1, r.Y1, r.X2, r.Y2, r.CentreX, r.CentreY, r.Radius);
      DrawPlanArc(c, v);
    }
  }
}

TRingedLabel SplitRingedLabel(const std::string& text) {
  const std::size_t dash = text.find('-');
  // The dash itself is dropped: "G-12" gives "G" and "12".
  if (dash != std::string::npos) return {text.substr(0, dash), text.substr(dash + 1)};
  for (char digit = '0'; digit <= '9'; ++digit) {
    const std::size_t at = text.find(digit);
    if (at != std::string::npos) return {text.substr(0, at), text.substr(at)};
  }
  // With neither dash nor digit the whole text is the first part and a blank stands for the
  // second.
  return {text, " "};
}

void DrawFrameDimensions(gfx::TCanvas& c, const TComplexModel& m, const TComplexViewState& v) {
  if (!v.CheckBox10Checked) return;
  const TFrameLists& f = m.Frames;
  const TFrameRec* frame = f.Current();
  if (!frame) return;
  const TPlanTransform t = v.Plan();
  c.Pen.Width = 1;
  SetPen(c, gfx::clBlack);
  c.Brush.Color = kComplexBackColour;
  c.Brush.Style = gfx::bsClear;
  const TIndexRange dims = ClampedRange(frame->FirstDim, frame->EndDim, f.FrameDimList.size());
  for (std::size_t i = dims.First; i < dims.End; ++i) {
    const TFrameDimRec& d = f.FrameDimList[i];
    const gfx::TPoint p1 = Pixel(t, d.P1X, d.P1Y), p2 = Pixel(t, d.P2X, d.P2Y);
    const gfx::TPoint p3 = Pixel(t, d.P3X, d.P3Y), p4 = Pixel(t, d.P4X, d.P4Y);
    // Two extension lines, from P1 to P2 and from P3 to P4, and the dimension line joining their
    // outer ends.
    Line(c, p1, p2);
    Line(c, p3, p4);
    Line(c, p2, p4);
    const std::string text = Num_Str0(static_cast<float>(static_cast<ld>(d.Length) * 1000.0L));
    // Half the text's width, reckoned at 6 pixels a character: "2500" for 2.5 m has four, so the
    // text starts 12 pixels before the middle of the line.
    const int l3 = static_cast<int>(Round(3.0L * Len(text)));
    const int mx = p2.X + (p4.X - p2.X) / 2, my = p2.Y + (p4.Y - p2.Y) / 2;
    // Sides 1 and 3 have upright dimension lines. Their text runs upwards from its starting point,
    // which is why l3 is added to Y there but taken from X on sides 0 and 2.
    SetDimensionFont(c, 10, d.Side == 1 || d.Side == 3 ? 900 : 0);
    c.Font.Color = gfx::clBlack;
    c.Brush.Style = gfx::bsClear;
    switch (d.Side) {
      case 0: c.TextOut(mx - l3, my + 1, text); break;
      case 1: c.TextOut(mx + 1, my + l3, text); break;
      case 2: c.TextOut(mx - l3, my - 10, text); break;
      case 3: c.TextOut(mx - 12, my + l3, text); break;
      default: break;
    }
  }
  const TIndexRange labels = ClampedRange(frame->FirstLabel, frame->EndLabel, f.FrameLabelList.size());
  for (std::size_t i = labels.First; i < labels.End; ++i) {
    const TFrameLabelRec& l = f.FrameLabelList[i];
    const gfx::TPoint p = Pixel(t, l.X, l.Y);
    const std::string text = l.Text.str();
    if (l.Kind == kFrameLabelText) {
      // Plain labels are written level or upright; one with another orientation is skipped.
      if (l.Orientation != 0 && l.Orientation != 1) continue;
      SetDimensionFont(c, 10, l.Orientation == 1 ? 900 : 0);
      c.Font.Color = gfx::clBlack;
      c.Brush.Style = gfx::bsClear;
      const int l3 = static_cast<int>(Round(3.0L * Len(text)));
      if (l.Orientation == 0) {
        c.TextOut(p.X - l3, p.Y - 5, text);
      } else {
        c.TextOut(p.X - 5, p.Y + l3, text);
      }
    } else if (l.Kind == kFrameLabelRinged) {
      const TRingedLabel parts = SplitRingedLabel(text);
      SetDimensionFont(c, 8, 0);
      c.Font.SetSize(8);
      c.Font.Color = gfx::clBlue;
      c.Brush.Color = kComplexBackColour;
      c.Brush.Style = gfx::bsSolid;
      c.TextOut(p.X - static_cast<int>(Round(6.0L * Len(parts.Lower) / 2)), p.Y + 5, parts.Lower);
      c.TextOut(p.X - static_cast<int>(Round(6.0L * Len(parts.Upper) / 2)), p.Y - 5, parts.Upper);
      SetPen(c, gfx::clBlue);
      // The brush must be clear before the ellipse is drawn, or its filling would wipe out the two
      // texts just written. The ring spans p.Y - 8 to p.Y + 17, so the bar at p.Y + 4 halves it.
      c.Brush.Style = gfx::bsClear;
      c.Ellipse(p.X - 12, p.Y - 8, p.X + 13, p.Y + 17);
      Line(c, {p.X - 12, p.Y + 4}, {p.X + 12, p.Y + 4});
      SetPen(c, gfx::clBlack);
    }
  }
}

void DrawElevationOpening(gfx::TCanvas& c, TComplexModel& m, const TComplexViewState& v, std::int32_t index) {
  auto& sizes = m.Data.FixSizeList;
  if (index < 0 || static_cast<std::size_t>(index) >= sizes.size()) return;
  const TFixSizeRec& size = sizes[static_cast<std::size_t>(index)];
  const TPlanTransform t = v.Section();
  // As in DrawSetFixtureV, these two fields hold the place of the opening, so they have to be
  // filled in before the call.
  const float dx = size.HalfWidth, dy = size.HalfHeight;
  const std::int32_t n = std::clamp<std::int32_t>(size.OutlinePointCount, 0, 8);
  std::vector<TWorkPoint> points;
  std::vector<gfx::TPoint> pixels;
  for (std::int32_t k = 0; k < n; ++k) {
    const float x = static_cast<float>(static_cast<ld>(size.OutlineX[k]) + dx);
    const float y = static_cast<float>(static_cast<ld>(size.OutlineY[k]) + dy);
    points.push_back(TWorkPoint{x, y});
    pixels.push_back(Pixel(t, x, y));
  }
  // The pixels were collected beforehand because the points are moved away here.
  FillWorkOutline(c, m, t, std::move(points), kComplexBackColour);
  SetPen(c, gfx::clBlack);
  for (std::size_t k = 0; k < pixels.size(); ++k) Line(c, pixels[k], pixels[(k + 1) % pixels.size()]);
  WriteElevationName(c, v, size.SizeName.str(), dx, gfx::clFuchsia);
}

void SetLabelFont(gfx::TCanvas& c, int size, gfx::TColor colour) {
  c.Font.Name = kLabelFace;
  // Turns the text level again, since an upright dimension font may still be set.
  c.Font.Escapement = 0;
  c.Font.SetSize(size);
  c.Font.Color = colour;
}

void WriteElevationName(gfx::TCanvas& c, const TComplexViewState& v, const std::string& name, float px,
                        gfx::TColor colour) {
  SetLabelFont(c, 8, colour);
  c.Brush.Color = kComplexBackColour;
  c.Brush.Style = gfx::bsSolid;
  // Centred under the opening at 8 pixels a character: a name of three starts 12 pixels to the
  // left of px. The height is fixed 14 pixels above the lower edge of the box, so SectionBoxHeight
  // must already be set. The solid brush clears the ground behind the letters.
  c.TextOut(v.Section().ToPixelX(px) - static_cast<int>(Round(Len(name) * 8.0L / 2)), v.SectionBoxHeight - 14, name);
}

}  // namespace vorn
