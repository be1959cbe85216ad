#include "composite/window/edit/mashi_range.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/input_checks.h"
#include "app/number_format.h"
#include "app/sentinels.h"
#include "composite/composite_section_geometry.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace {

using ld = long double;

constexpr float kSnap = 0.001f;          // a pick this close to a girder end is that end
constexpr float kUnsetAbove = 9000.0f;   // range positions above this are unset
constexpr std::int32_t kVertexChosen = 9999;
constexpr float kWholeGirder = 55555.0f;
constexpr float kFromStart = 11111.0f;
constexpr float kToEnd = 22222.0f;
constexpr float kWholeLength = 9999.0f;
// A length typed in the data table counts as changed beyond half its last
// decimal (the table shows three).
constexpr float kTypedLengthSame = 0.0005f;

std::string MmText(float x, float origin) { return Num_Str0((x - origin) * 1000.0f); }

GeomPoint NodePosition(const TComplexModel& m, std::int32_t node) {
  if (node < 0) node += 10000;
  const auto& nodes = m.NodesOf(m.CurFloor);
  if (node < 0 || static_cast<std::size_t>(node) >= nodes.size()) return {0, 0};
  const TComplexGXRec& n = nodes[static_cast<std::size_t>(node)];
  return {n.X + n.DX, n.Y + n.DY};
}

float Distance(GeomPoint a, GeomPoint b) { return std::hypot(b.x - a.x, b.y - a.y); }

// True when the face a-b runs more along the unit direction (dx, dy) than
// across it: then it is a side of the girder, not an end.
bool RunsAlong(GeomPoint a, GeomPoint b, ld dx, ld dy) {
  const ld ex = static_cast<ld>(b.x) - a.x, ey = static_cast<ld>(b.y) - a.y;
  return std::fabs(ex * dx + ey * dy) > std::fabs(ex * dy - ey * dx);
}

// The least and the greatest distance along the unit direction (dx, dy) of
// the segment s-e at which its line crosses the outline, found as the
// section finds a member's crossings; false without two crossings.
bool AxisCrossings(const std::vector<GeomPoint>& outline, GeomPoint s, GeomPoint e, ld dx, ld dy, float& least,
                   float& greatest) {
  constexpr float kReach = 1000.0f;  // metres: beyond any building
  TSectionCut axis;
  axis.Line = Lengthened(s, e, kReach);
  const TCutCrossings c = CrossOutline(outline, axis);
  if (c.Count < 2) return false;
  const auto along = [&](GeomPoint p) {
    return static_cast<float>((static_cast<ld>(p.x) - s.x) * dx + (static_cast<ld>(p.y) - s.y) * dy);
  };
  least = std::min(along(c.Point[0]), along(c.Point[1]));
  greatest = std::max(along(c.Point[0]), along(c.Point[1]));
  return true;
}

// Distance from s to the middle of the face a-b; along the other axis when
// the face lies exactly along one (the X rule wins).
float FaceDistance(GeomPoint s, GeomPoint a, GeomPoint b) {
  if (a.x == b.x) return std::fabs(a.x - s.x);
  if (a.y == b.y) return std::fabs(a.y - s.y);
  return Distance(s, {(a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f});
}

}  // namespace

void CalcMashiGirderExtent(const TComplexModel& m, TComplexViewState& v) {
  if (m.CurFloor < 1 || m.CurFloor >= static_cast<std::int32_t>(m.SectionMembers.size())) return;
  const auto& parts = m.SectionMembers[static_cast<std::size_t>(m.CurFloor)];
  if (m.CurSectionPart < 0 || static_cast<std::size_t>(m.CurSectionPart) >= parts.size()) return;
  const TSectionPartRec& part = parts[static_cast<std::size_t>(m.CurSectionPart)];
  const auto& points = m.SectionPoints[static_cast<std::size_t>(m.CurFloor)];
  v.MashiGirderStart = kNotSet;
  v.MashiGirderEnd = -kNotSet;
  for (std::int32_t i = part.FirstPoint; i < part.EndPoint; ++i) {
    if (i < 0 || static_cast<std::size_t>(i) >= points.size()) continue;
    const float x = points[static_cast<std::size_t>(i)].X;
    if (x < v.MashiGirderStart) v.MashiGirderStart = x;
    if (x > v.MashiGirderEnd) v.MashiGirderEnd = x;
  }
}

TMashiRangeEntry SetMashiRange(TComplexViewState& v, float x) {
  const float oldStart = v.MashiStart, oldEnd = v.MashiEnd;
  auto clampStart = [&](float p) {
    if (p < v.MashiGirderStart || std::fabs(p - v.MashiGirderStart) < kSnap) return v.MashiGirderStart;
    // A start past the girder's end would become the end of a range that
    // runs on beyond the girder when a lower end follows.
    return p > v.MashiGirderEnd ? v.MashiGirderEnd : p;
  };
  if (v.MashiStart > kUnsetAbove) {
    v.MashiStart = clampStart(x);
    return {2, MmText(v.MashiStart, v.MashiOrigin), {}};
  }
  v.MashiEnd = (x > v.MashiGirderEnd || std::fabs(x - v.MashiGirderEnd) < kSnap) ? v.MashiGirderEnd : x;
  TMashiRangeEntry shown{3, MmText(v.MashiEnd, v.MashiOrigin), {}};
  if (x < v.MashiStart) {
    v.MashiEnd = v.MashiStart;
    v.MashiStart = clampStart(x);
  }
  if (std::fabs(v.MashiEnd - v.MashiStart) < kSnap) {
    v.MashiStart = oldStart;
    v.MashiEnd = oldEnd;
    shown.Text.clear();
    shown.Message = kEmptyRangeMessage;
  }
  return shown;
}

bool TypedMillimetres(const std::string& text, const std::string& field, long double& mm, std::string& message) {
  if (!TryTextToFloat(text, mm)) {
    message = field + ": " + FloatConversionMessage(text);
    return false;
  }
  return WithinTypedMillimetres(mm, field, message);
}

bool WithinTypedMillimetres(long double mm, const std::string& field, std::string& message) {
  if (std::fabs(mm) <= kLongestTypedMm) return true;
  message = field + " (mm): " + RangeMessage(Num_Str0(static_cast<float>(-kLongestTypedMm)), Num_Str0(static_cast<float>(kLongestTypedMm)));
  return false;
}

std::vector<std::string> StepRulerTexts(const TComplexViewState& v, int stepRow) {
  static const float kScales[] = {1.0f, 10.0f, 100.0f};
  static const char* kTails[] = {"x00", "x0", "x"};
  if (stepRow < 0 || stepRow > 2) stepRow = 1;
  const float scale = kScales[stepRow];
  const float f = std::nearbyint((v.HoverPos - v.MashiOrigin) * scale) / scale;
  std::vector<std::string> texts;
  for (float at : {f - 1.0f / scale, f, f + 1.0f / scale}) texts.push_back(Num_Str0(scale * at) + kTails[stepRow]);
  return texts;
}

bool StepRulerPosition(const TComplexViewState& v, const std::string& candidate, int digit, float& x) {
  std::string text = candidate;
  const std::size_t at = platform::text::FindChar(text, 'x');
  if (at == std::string::npos || digit < 0 || digit > 9) return false;
  text[at] = static_cast<char>('0' + digit);
  long double mm = 0;
  if (!TryTextToFloat(text, mm)) return false;
  x = static_cast<float>(mm / 1000.0L) + v.MashiOrigin;
  return true;
}

bool FindSegmentStartNode(const TComplexModel& m, std::int32_t lineId, std::int32_t segment, std::int32_t& node) {
  for (const TComplexGLRec& s : m.SegmentsOf(m.CurFloor)) {
    if (s.Row != lineId || s.Seg != segment) continue;
    node = s.StColumn < 0 ? s.StColumn + 10000 : s.StColumn;
    return true;
  }
  return false;
}

void ClearVertexMarks(TComplexModel& m, std::int32_t first, std::int32_t end) {
  auto& points = m.PointsOf(m.CurFloor);
  for (std::int32_t i = first; i < end; ++i) {
    if (i >= 0 && static_cast<std::size_t>(i) < points.size()) points[static_cast<std::size_t>(i)].WorkMark = 0;
  }
}

void TakeMashiGirder(TMashiconRec& w, const TComplexRec& member, std::int32_t index) {
  w.MemberCode = member.ShapeCode;
  w.MemberIndex = index;
  w.MemberKind = member.Part;
  w.MemberName = member.Name;
  w.LineIndex = member.Index;
  w.FirstSegment = member.FirstSeg;
  w.SegmentCount = member.SegCount;
  w.RunLevelStart = member.Level1;
  w.RunLevelEnd = member.Level2;
}

TGirderOnLine LocateGirderOnLine(TComplexModel& m, std::int32_t member) {
  TGirderOnLine g;
  const auto& members = m.MembersOf(m.CurFloor);
  if (member < 0 || static_cast<std::size_t>(member) >= members.size()) return g;
  const TComplexRec rec = members[static_cast<std::size_t>(member)];
  const auto& segments = m.SegmentsOf(m.CurFloor);
  // The segment's start node S and its distance from the line's first node.
  GeomPoint s{0, 0};
  TComplexGLRec segment{};  // the girder's first segment
  bool onLine = false;
  for (std::size_t first = 0; first < segments.size(); ++first) {
    if (segments[first].Row != rec.Index) continue;
    if (!segments[first].LineName.str().empty()) g.LineName = segments[first].LineName.str();
    s = NodePosition(m, segments[first].StColumn);
    segment = segments[first];
    onLine = true;
    if (rec.FirstSeg < 0) break;
    for (std::size_t k = first + 1; k <= first + static_cast<std::size_t>(rec.FirstSeg) && k < segments.size(); ++k) {
      const GeomPoint next = NodePosition(m, segments[k].StColumn);
      g.SegStart += Distance(s, next);
      s = next;
      segment = segments[k];
    }
    break;
  }
  // The two vertices nearest to S are the near face, the two farthest the far face.
  auto& points = m.PointsOf(m.CurFloor);
  ClearVertexMarks(m, rec.FirstPoint, rec.EndPoint);
  GeomPoint nearFace[2]{}, farFace[2]{};
  for (int pass = 0; pass < 2; ++pass) {
    std::int32_t nearest = -1, farthest = -1;
    float nearD = 0, farD = 0;
    for (std::int32_t i = rec.FirstPoint; i < rec.EndPoint; ++i) {
      if (i < 0 || static_cast<std::size_t>(i) >= points.size()) continue;
      const TComplexPtRec& p = points[static_cast<std::size_t>(i)];
      if (p.WorkMark >= 9000) continue;
      const float d = Distance(s, {p.X, p.Y});
      if (nearest < 0 || d < nearD) nearest = i, nearD = d;
      if (farthest < 0 || d > farD) farthest = i, farD = d;
    }
    if (nearest < 0) {
      // Fewer than four vertices: the face is the one vertex found before.
      nearFace[pass] = nearFace[0];
      farFace[pass] = farFace[0];
      continue;
    }
    TComplexPtRec& n = points[static_cast<std::size_t>(nearest)];
    TComplexPtRec& f = points[static_cast<std::size_t>(farthest)];
    n.WorkMark = kVertexChosen;
    f.WorkMark = kVertexChosen;
    nearFace[pass] = {n.X, n.Y};
    farFace[pass] = {f.X, f.Y};
  }
  ClearVertexMarks(m, rec.FirstPoint, rec.EndPoint);
  g.GirderStart = g.SegStart + FaceDistance(s, nearFace[0], nearFace[1]);
  g.GirderEnd = g.SegStart + FaceDistance(s, farFace[0], farFace[1]);
  // A girder cut at an angle where a diagonal or arc girder meets it can
  // have its two nearest (or farthest) vertices on one long side: measured
  // across the line, both ends would stand half a width from the node. On a
  // straight segment its ends are then taken where the line crosses its
  // outline, as its section shows them.
  if (!onLine || segment.Kind != 0) return g;
  const GeomPoint e = NodePosition(m, segment.EdColumn);
  const ld length = std::hypot(static_cast<ld>(e.x) - s.x, static_cast<ld>(e.y) - s.y);
  if (length <= 0) return g;
  const ld dx = (static_cast<ld>(e.x) - s.x) / length, dy = (static_cast<ld>(e.y) - s.y) / length;
  const bool nearAlong = RunsAlong(nearFace[0], nearFace[1], dx, dy);
  const bool farAlong = RunsAlong(farFace[0], farFace[1], dx, dy);
  float least = 0, greatest = 0;
  if (!(nearAlong || farAlong) || !AxisCrossings(MemberOutline(m, m.CurFloor, rec), s, e, dx, dy, least, greatest))
    return g;
  if (nearAlong) g.GirderStart = g.SegStart + least;
  if (farAlong) g.GirderEnd = g.SegStart + greatest;
  return g;
}

std::string MashiListLine(const std::string& lineName, std::int32_t firstSegment, const TMashiconRec& r) {
  std::string line = "[" + lineName + " " + std::to_string(firstSegment + 1) + "⇒ ] ";
  if (line.size() < 13) line.append(13 - line.size(), ' ');
  std::string name = r.MemberName.str();
  if (name.size() < 8) name.append(8 - name.size(), ' ');
  line += name;
  static const char* kLetters[] = {"L", "B", "R", "T"};
  const std::int32_t faces = r.FaceCount < 0 ? 0 : (r.FaceCount > 2 ? 2 : r.FaceCount);
  for (std::int32_t k = 0; k < faces; ++k) {
    const std::int32_t code = r.FaceCodes[k];
    line += (code >= 0 && code <= 3) ? kLetters[code] : "";
    line += Num_Str0(r.FaceThick[k] * 1000.0f) + " ";
    if (k == 0 && faces == 2) line += " + ";
  }
  return line;
}

TMashiEditScope::TMashiEditScope(TComplexModel& m, TComplexViewState& v)
    : m_(m),
      v_(v),
      work_(v.WorkMashi),
      member_(m.SelectedMember),
      girderStart_(v.MashiGirderStart),
      girderEnd_(v.MashiGirderEnd),
      start_(v.MashiStart),
      end_(v.MashiEnd) {}

TMashiEditScope::~TMashiEditScope() {
  v_.WorkMashi = work_;
  m_.SelectedMember = member_;
  v_.MashiGirderStart = girderStart_;
  v_.MashiGirderEnd = girderEnd_;
  v_.MashiStart = start_;
  v_.MashiEnd = end_;
}

std::vector<std::string> RecalcFloorMashiRecords(TComplexModel& m, TComplexViewState& v,
                                                 const std::function<void()>& rebuildOutline) {
  const TMashiEditScope scope(m, v);
  std::vector<std::string> lines;
  const auto& members = m.MembersOf(m.CurFloor);
  for (TMashiconRec& record : m.Data.MashiList) {
    if (record.MemberIndex < 0 || static_cast<std::size_t>(record.MemberIndex) >= members.size()) continue;
    const TComplexRec& member = members[static_cast<std::size_t>(record.MemberIndex)];
    v.WorkMashi = record;
    TMashiconRec& w = v.WorkMashi;
    m.SelectedMember = record.MemberIndex;
    const TGirderOnLine g = LocateGirderOnLine(m, record.MemberIndex);
    w.MemberName = member.Name;
    w.RunLevelStart = member.Level1;
    w.RunLevelEnd = member.Level2;
    // An arc girder keeps its stored range and outline: its outline is never
    // rebuilt, and the editing state's range is not its own.
    if (member.ShapeCode != 2) {
      v.MashiSegStart = g.SegStart;
      v.MashiGirderStart = g.GirderStart;
      v.MashiGirderEnd = g.GirderEnd;
      long double typed = 0;
      if (w.LengthCode == kWholeGirder && v.MashiLengthEdited && TryTextToFloat(w.LengthText.str(), typed) &&
          std::fabs(static_cast<float>(typed) - (g.GirderEnd - g.GirderStart)) > kTypedLengthSame) {
        // A length typed in the table for a whole-girder thickening: it stays
        // at the girder's start and takes the length typed, so from now on it
        // is attached to the start (left as whole, the recalculation would
        // throw the length away and write "L" again).
        w.LengthCode = kFromStart;
        w.RangeLength = static_cast<float>(typed);
      }
      float start = 0;
      if (w.LengthCode == kFromStart) {
        start = g.GirderStart;
      } else if (w.LengthCode == kToEnd) {
        start = g.SegStart + w.RangeOffset;
        w.RangeLength = std::fabs(g.GirderEnd - start);
        if (v.MashiLengthEdited && TryTextToFloat(w.LengthText.str(), typed) &&
            std::fabs(static_cast<float>(typed) - w.RangeLength) > kTypedLengthSame) {
          // The end stays at the girder's end; the start moves to give the typed length.
          w.RangeOffset -= static_cast<float>(typed) - w.RangeLength;
          start = g.SegStart + w.RangeOffset;
          w.RangeLength = std::fabs(g.GirderEnd - start);
        }
      } else {
        start = g.SegStart + w.LengthCode;
      }
      const float length = w.LengthCode == kWholeGirder ? kWholeLength : w.RangeLength;
      v.MashiStart = start;
      v.MashiEnd = start + length;
      if (length > kUnsetAbove) {
        v.MashiStart = g.GirderStart;
        v.MashiEnd = g.GirderEnd;
      }
      if (rebuildOutline) rebuildOutline();
    }
    if (w.MashiStatus < 0) continue;
    w.DrawColour = 0x00FF0000;
    record = w;
    lines.push_back(MashiListLine(g.LineName, record.FirstSegment, record));
  }
  return lines;
}

}  // namespace vorn
