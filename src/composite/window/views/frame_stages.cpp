/*
 * Parses the stage text, then lets one switch pick which working list of the frame trace goes onto
 * the plan canvas. Stages 0 to 2 read the scratch point lists, 3, 4 and 6 the current frame's
 * range of FrameSegList, 5 the trace list, and 7 the girders' own vertices. Coordinates pass
 * through the plan transform to become pixels, while arcs travel through the view state. The
 * branches add to two counters, which are joined into the text at the end.
 */
#include "composite/window/views/frame_stages.h"

#include <cmath>
#include <vector>

#include "app/input_checks.h"
#include "composite/window/views/plan_frame.h"
#include "composite/window/views/plan_painting.h"
#include "composite/window/views/shared_drawing.h"

namespace vorn {

namespace gfx = platform::gfx;

namespace {

// Bounds the fill loop. The search remembers just the trace filled last, so with inner traces 1000
// and 1001 it picks them in turn, and this limit is what ends it.
constexpr std::int32_t kMaxFillPasses = 10000;

gfx::TPoint Pixel(const TPlanTransform& t, float x, float y) { return {t.ToPixelX(x), t.ToPixelY(y)}; }

// Style and mode are set along with the colour, so a dotted or inverting pen left by earlier
// drawing does not carry over. The width stays as it was.
void SetPen(gfx::TCanvas& c, gfx::TColor colour) {
  c.Pen.Color = colour;
  c.Pen.Style = gfx::psSolid;
  c.Pen.Mode = gfx::pmCopy;
}

// A filled disc of radius 2 in the pen colour and the current brush.
void Dot(gfx::TCanvas& c, gfx::TPoint p) { c.Pie(p.X - 2, p.Y - 2, p.X + 3, p.Y + 3, p.X, p.Y, p.X, p.Y); }

void Line(gfx::TCanvas& c, gfx::TPoint a, gfx::TPoint b) {
  c.MoveTo(a.X, a.Y);
  c.LineTo(b.X, b.Y);
}

// Dots at the points of a scratch list whose mark is 0 (or at all of them).
int DotPoints(gfx::TCanvas& c, const TPlanTransform& t, const std::vector<TFramePtRec>& pts, gfx::TColor colour,
              bool unmarkedOnly) {
  SetPen(c, colour);
  int n = 0;
  for (const TFramePtRec& p : pts) {
    if (unmarkedOnly && p.Mark != 0) continue;
    Dot(c, Pixel(t, p.X, p.Y));
    ++n;
  }
  // Skipped points are not counted, so with unmarkedOnly set the result can be smaller than the
  // list.
  return n;
}

// The inner traces of the current frame filled yellow, each trace number
// once while it comes up anew.
void FillInnerTraces(gfx::TCanvas& c, TComplexModel& m, const TPlanTransform& t, const TIndexRange& r) {
  TFrameLists& f = m.Frames;
  // No number above 999 equals -1, so the first pass accepts whichever inner trace comes first.
  std::int32_t filled = -1;
  for (std::int32_t pass = 0; pass < kMaxFillPasses; ++pass) {
    std::int32_t trace = -1;
    for (std::size_t i = r.First; i < r.End && trace < 0; ++i) {
      const std::int32_t k = f.FrameSegList[i].Trace;
      if (k > 999 && k != filled) trace = k;
    }
    // Reached at once when the frame has no inner trace, and on the second pass when it has
    // exactly one.
    if (trace < 0) return;
    filled = trace;
    // The polygon is read from FrameWorkPtsA directly after this call, so the two steps must stay
    // together and in this order.
    CopyFramePolygon(f, trace);
    std::vector<TWorkPoint> points;
    for (const TFramePtRec& p : f.FrameWorkPtsA) points.push_back(TWorkPoint{p.X, p.Y});
    FillWorkOutline(c, m, t, std::move(points), gfx::clYellow);
  }
}

// Every girder of the floor edge by edge: straight edges yellow with a red
// dot at their end, arc edges red.
void DrawGirderEdges(gfx::TCanvas& c, const TComplexModel& m, TComplexViewState& v) {
  const TPlanTransform t = v.Plan();
  c.Pen.Width = 1;
  for (const TComplexRec& g : m.MembersOf(m.CurFloor)) {
    if (g.Part != kPlanKindGirder) continue;
    const auto vertices = MemberVertices(m, m.CurFloor, g);
    if (vertices.empty()) continue;
    SetPen(c, gfx::clRed);
    // The first vertex gets its dot here because the loop dots only the ends of straight edges; a
    // closing arc edge would leave it without one.
    Dot(c, Pixel(t, vertices[0]->X, vertices[0]->Y));
    for (std::size_t j = 0; j < vertices.size(); ++j) {
      const TComplexPtRec& a = *vertices[j];
      // The index wraps to close the outline: with 4 vertices, j = 3 joins vertex 3 to vertex 0.
      const TComplexPtRec& b = *vertices[(j + 1) % vertices.size()];
      // The radius stored at an edge's first vertex decides its shape; within 0.001 of zero, of
      // either sign, it is a straight edge.
      if (std::fabs(a.ArcRadius) <= 0.001f) {
        SetPen(c, gfx::clYellow);
        Line(c, Pixel(t, a.X, a.Y), Pixel(t, b.X, b.Y));
        SetPen(c, gfx::clRed);
        Dot(c, Pixel(t, b.X, b.Y));
      } else {
        SetPen(c, gfx::clRed);
        // DrawPlanArc receives no geometry of its own, only the view state, so the parameters must
        // be set just before each call.
        SetArcParams(v, a.X, a.Y, b.X, b.Y, a.ArcCentreX, a.ArcCentreY, a.ArcRadius);
        DrawPlanArc(c, v);
      }
    }
  }
}

}  // namespace

bool DrawFrameStages(gfx::TCanvas& c, TComplexModel& m, TComplexViewState& v, const std::string& stageText,
                     std::string& counts) {
  std::int32_t stage = 0;
  // Parsing comes before any drawing, so a bad text leaves the canvas and the counts as they were.
  if (!TryTextToInt(stageText, stage)) return false;
  TFrameLists& f = m.Frames;
  const TPlanTransform t = v.Plan();
  const TFrameRec* frame = f.Current();
  const TIndexRange r =
      frame ? ClampedRange(frame->FirstSeg, frame->EndSeg, f.FrameSegList.size()) : TIndexRange{};
  int c1 = 0, c2 = 0;
  switch (stage) {
    case 0: c1 += DotPoints(c, t, f.FrameWorkPtsA, gfx::clYellow, true); break;
    case 1: c2 += DotPoints(c, t, f.FrameWorkPtsB, gfx::clRed, true); break;
    case 2: DotPoints(c, t, f.FrameWorkPtsC, gfx::clRed, false); break;
    case 3:
      SetPen(c, gfx::clRed);
      for (std::size_t i = r.First; i < r.End; ++i) {
        const TFrameSegRec& s = f.FrameSegList[i];
        if (s.Trace <= 0 || s.State != 0) continue;
        Line(c, Pixel(t, s.StartX, s.StartY), Pixel(t, s.EndX, s.EndY));
        ++c1;
      }
      break;
    case 4: FillInnerTraces(c, m, t, r); break;
    case 5:
      SetPen(c, gfx::clRed);
      for (const TFrameSegRec& s : f.FrameTraceList) {
        const gfx::TPoint a = Pixel(t, s.StartX, s.StartY), b = Pixel(t, s.EndX, s.EndY);
        Line(c, a, b);
        Dot(c, a);
        Dot(c, b);
        // Counts the dots, not the segments: three segments give 6.
        c1 += 2;
      }
      break;
    case 6:
      // Every perimeter segment, red at even and yellow at odd places.
      for (std::size_t i = r.First; i < r.End; ++i) {
        const TFrameSegRec& s = f.FrameSegList[i];
        if (s.Trace != kFrameTracePerimeter) continue;
        // The parity is that of the index in the whole FrameSegList, so a frame whose range starts
        // at 7 begins with yellow, and segments skipped above still shift the colours.
        SetPen(c, i % 2 == 0 ? gfx::clRed : gfx::clYellow);
        if (std::fabs(s.Arc) > 0.001f) {
          SetArcParams(v, s.StartX, s.StartY, s.EndX, s.EndY, s.CentreX, s.CentreY, s.Arc);
          DrawPlanArc(c, v);
        } else {
          Line(c, Pixel(t, s.StartX, s.StartY), Pixel(t, s.EndX, s.EndY));
        }
        ++c1;
      }
      break;
    case 7:
      DrawGirderEdges(c, m, v);
      c1 = 0;
      break;
    default: break;
  }
  // The third number is the size of FrameWorkPtsC at every stage. An unknown stage such as 9
  // therefore still returns true, with both counters at 0.
  counts = std::to_string(c1) + "   " + std::to_string(c2) + "   " + std::to_string(f.FrameWorkPtsC.size());
  return true;
}

}  // namespace vorn
