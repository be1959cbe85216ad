/*
 * Prints the framing plan of the current floor at a scale chosen to fit the page, and the two
 * sheets that calibrate this scale. PrintFramingPlan walks the members twice through the same
 * passes: first with measuring_ set, when outlines only widen printed_, then to draw. The scale
 * and origin found in between go into the model, from which the grid and points get their page
 * positions. Outlines travel through shared arrays, which must be filled for a run or node before
 * its drawing or label code reads them. The part, sub-mode and pass flags changed for the walks
 * are put back, also on an exception.
 */
#include "plan/model/plan_printing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "grid/plane_geometry.h"
#include "plan/model/member_outlines.h"
#include "plan/model/node_outlines.h"
#include "plan/model/plan_extents.h"
#include "plan/model/plan_member_lookup.h"
#include "plan/model/plan_view_transform.h"
#include "plan/model/region_labels.h"
#include "plan/model/region_tracing.h"

namespace vorn {

namespace gfx = platform::gfx;

namespace {

constexpr int kMaxReduction = 50;             // 1/100 ... 1/5000
constexpr std::int32_t kMaxRunSteps = 100000;  // runs walked per row at most
// SetupPlanPrint uses this both in its fit test and in the shift of the origin; the two must
// agree, or a plan that passed the test could run into the title block.
constexpr int kPlanAboveCentre = 100;         // device pixels
// In plan units (metres): a grid position and a line end less than 0.001 apart count as the same.
constexpr float kStreetTolerance = 0.001f;
constexpr std::int32_t kLabelWeight = 400;

float F(long double v) { return static_cast<float>(v); }

bool StartsWithF(const std::string& s) { return !s.empty() && (s[0] == 'F' || s[0] == 'f'); }

// Cuts spaces and control characters from both ends. The casts to unsigned char matter: where char
// is signed, the bytes of Japanese text would be negative, count as <= ' ' and be cut off too.
std::string Trim(const std::string& s) {
  std::size_t a = 0, b = s.size();
  while (a < b && static_cast<unsigned char>(s[a]) <= ' ') ++a;
  while (b > a && static_cast<unsigned char>(s[b - 1]) <= ' ') --b;
  return s.substr(a, b - a);
}

std::string Count(std::int32_t n) { return Num_Str0(static_cast<float>(n)); }

// Bytes, not characters: label widths are estimated from this count, at half the font height per
// byte.
int Len(const std::string& s) { return static_cast<int>(s.size()); }

void Widen(TPlanExtents& e, long double x, long double y) {
  e.MinX = std::min(e.MinX, F(x));
  e.MaxX = std::max(e.MaxX, F(x));
  e.MinY = std::min(e.MinY, F(y));
  e.MaxY = std::max(e.MaxY, F(y));
}

// Widens e by an arc as the canvas draws it: counter-clockwise as seen on the
// page, which is counter-clockwise in plan coordinates, around (cx, cy) from
// the direction of `from` to that of `to` (a whole circle when they agree),
// radius r: its ends and each of its four points farthest along an axis.
void WidenByArc(TPlanExtents& e, long double cx, long double cy, long double r, GeomPoint from, GeomPoint to) {
  constexpr long double kTurn = 2 * 3.14159265358979323846L;
  const long double a = std::atan2(static_cast<long double>(from.y) - cy, static_cast<long double>(from.x) - cx);
  const long double b = std::atan2(static_cast<long double>(to.y) - cy, static_cast<long double>(to.x) - cx);
  // fmod keeps the sign of its dividend, so two turns are added to make it positive. From 170 to
  // -170 degrees: -340 + 720 = 380, which leaves a sweep of 20.
  long double sweep = std::fmod(b - a + 2 * kTurn, kTurn);
  if (sweep == 0) sweep = kTurn;
  Widen(e, cx + r * std::cos(a), cy + r * std::sin(a));
  Widen(e, cx + r * std::cos(b), cy + r * std::sin(b));
  for (int k = 0; k < 4; ++k) {
    const long double axis = k * kTurn / 4;
    // An axis direction lies on the arc when its angle past the start is within the sweep. From 45
    // to 135 degrees the sweep is 90: the 90 degree axis is 45 past the start and counts, the 0
    // degree axis is 315 past it and does not.
    if (std::fmod(axis - a + 2 * kTurn, kTurn) <= sweep) Widen(e, cx + r * std::cos(axis), cy + r * std::sin(axis));
  }
}

}  // namespace

// A stored length is kept at the reference resolution and rescaled to the page: 2400 becomes 1200
// on a device of half that resolution. Without one, the length is what PrintScaleMeasureSheet
// draws on this page; the integer division must stay the same in both.
std::int32_t EffectiveABLength(const TPlanPrintSettings& s, const TPlanPrintDevice& page) {
  if (s.ABLength > 0) return PlanRnd(static_cast<long double>(s.ABLength) * page.PixelsPerInch() /
                                     gfx::kReferencePixelsPerInch);
  return 2 * (page.PageWidth() / 4);
}

bool PlanBaseScale(const TPlanPrintSettings& s, const TPlanPrintDevice& page, const std::string& measured,
                   long double& s0) {
  long double v = 0;
  if (!ParseMeasuredValue(measured, v)) return false;
  // Pixels per millimetre of plan at 1/100, as the measured value is in metres at that scale: 2400
  // pixels measured as 12 give 2400 / 12000 = 0.2. s0 is not written when the text cannot be
  // parsed.
  s0 = static_cast<long double>(EffectiveABLength(s, page)) / (v * 1000.0L);
  return true;
}

// The callbacks hold `this`, so the object must not be copied or moved while target_ is in use.
// They are how the shared run and label walks reach the print methods below.
TPlanPrint::TPlanPrint(TFszModel& m, TPlanPrintSettings& s, TPlanPrintDevice& page)
    : m_(m), s_(s), page_(page), c_(page.Canvas()) {
  target_.Canvas = &c_;
  target_.PrintGBWMember = [this](std::int32_t r, std::int32_t a, std::int32_t b) { PrintGBWMember(r, a, b); };
  target_.PrintWallOpenings = [this](std::int32_t r, std::int32_t a, std::int32_t b) {
    PrintWallOpenings(r, a, b);
  };
  target_.PrintSlabLabel = [this](std::int32_t i) { PrintSlabLabel(i); };
  target_.PrintRPlateLabel = [this](std::int32_t i) { PrintRPlateLabel(i); };
}

// Starts from the plan's own extents and widens them by every outline the member passes produce,
// so that thick members at the edge also fit on the page. The walk changes the part and pass flags
// of the model, hence the restore on both ways out.
TPlanExtents TPlanPrint::PrintedPlanExtents() {
  printed_ = FszPlanExtents(m_);
  const std::int32_t part = m_.CurPart;
  const std::uint8_t printing = PlanPrinting;
  auto restore = [&] {
    measuring_ = false;
    m_.CurPart = part;
    m_.StripFootingPass = 0;
    PlanPrinting = printing;
  };
  measuring_ = true;
  PlanPrinting = 1;  // the runs come to PrintGBWMember
  try {
    WalkMemberPasses();
  } catch (...) {
    restore();
    throw;
  }
  restore();
  // This equals the full span while zero lies between the bounds: -2 and 10 give 12.
  printed_.ExtentX = F(std::fabs(static_cast<long double>(printed_.MinX)) + std::fabs(printed_.MaxX));
  printed_.ExtentY = F(std::fabs(static_cast<long double>(printed_.MinY)) + std::fabs(printed_.MaxY));
  return printed_;
}

// Reads the outline and MemberRun that FszMemberOutline has just set for this run, so it must be
// called before another outline is computed. The corners suffice for a straight run; an arc can
// bulge beyond them, so its two sides are added.
void TPlanPrint::WidenByRunOutline(std::int32_t row, std::int32_t first) {
  for (int i = 0; i < 8; ++i) Widen(printed_, MemberOutlineX[i], MemberOutlineY[i]);
  const TFszGBWRec& g = m_.GBW[row][first];
  if (g.Kind != 2) return;
  // The two sides are arcs as DrawMemberOutline draws them.
  const long double inner = static_cast<long double>(g.ArcRadius) + MemberRun.Offset - MemberRun.WidthB / 2.0L;
  // The sides lie half a width either way from the offset centre line: radius 5, offset 0.1 and
  // width 0.4 give 4.9 and 5.3.
  const long double outer = static_cast<long double>(g.ArcRadius) + MemberRun.Offset + MemberRun.WidthB / 2.0L;
  auto at = [](int i) { return GeomPoint{MemberOutlineX[i], MemberOutlineY[i]}; };
  WidenByArc(printed_, g.ArcCentreX, g.ArcCentreY, std::fabs(inner), at(1), at(2));
  WidenByArc(printed_, g.ArcCentreX, g.ArcCentreY, std::fabs(outer), at(6), at(5));
}

void TPlanPrint::WidenByNodeOutline() {
  auto at = [](int i) { return GeomPoint{NodeOutlineX[i], NodeOutlineY[i]}; };
  auto points = [&](int n) {
    for (int i = 0; i < n; ++i) Widen(printed_, NodeOutlineX[i], NodeOutlineY[i]);
  };
  if (!NodeShape.IsColumn) {
    points(12);
  } else if (NodeShape.ColShape == kColumnCircle) {
    // For a circle, entry 0 is the centre and X[1] the radius. Passing the same point as both ends
    // makes WidenByArc take a whole turn.
    const GeomPoint east{F(static_cast<long double>(NodeOutlineX[0]) + NodeOutlineX[1]), NodeOutlineY[0]};
    WidenByArc(printed_, NodeOutlineX[0], NodeOutlineY[0], NodeOutlineX[1], east, east);
  } else if (NodeShape.ColShape == kColumnArcSide) {
    points(4);
    // The fourth side is an arc around entry 4 with radius X[7], from corner 3 to corner 0. It is
    // present only when X[6] is positive, the same test as in PrintFszNode.
    if (NodeOutlineX[6] > 0) WidenByArc(printed_, NodeOutlineX[4], NodeOutlineY[4], NodeOutlineX[7], at(3), at(0));
  } else {
    points(4);
  }
}

void TPlanPrint::SetupPlanPrint(long double s0) {
  const TPlanExtents e = PrintedPlanExtents();
  const int w = page_.PageWidth(), h = page_.PageHeight();
  // The plan is centred kPlanAboveCentre pixels above the page's middle: it
  // fits when both its halves stay on the sheet and above the title block.
  const int middle = h / 2 - kPlanAboveCentre, titleTop = h - Units(250, kAlongHeight);
  int i = 1;
  long double s = s0;
  for (; i <= kMaxReduction; ++i) {
    // Tries 1/100, 1/200 and so on, and stops at the first that fits. With s0 = 0.2 a plan 60 m
    // across needs 12000 pixels at i = 1 and 6000 at i = 2, so 6500 free pixels lead to 1/200 if
    // the height fits too.
    s = s0 / i;
    const int half = PlanRnd(e.ExtentY * s * 1000.0L / 2);
    if (PlanRnd(e.ExtentX * s * 1000.0L) < w - Units(100, kAlongWidth) && middle - half >= 0 &&
        middle + half < titleTop) {
      break;
    }
  }
  // Nothing fitted: the smallest scale, 1/5000, is used all the same, and the plan may run past
  // the limits tested above.
  if (i > kMaxReduction) {
    i = kMaxReduction;
    s = s0 / i;
  }
  s_.ScaleDenominator = 100 * i;
  m_.PrintScale = F(s);
  // Read back from the float field, so that the origin is computed with the same rounded scale as
  // the drawing.
  const long double ps = m_.PrintScale;
  CentredPlanOrigin(e, ps, w, h, m_.ViewOriginX, m_.ViewOriginY);
  // Page y grows downward, so subtracting moves the plan up, to where the fit test assumed it.
  m_.ViewOriginY -= kPlanAboveCentre;
}

std::string TPlanPrint::DrawingType() const {
  // A floor index outside the table gives an empty name. Each group is listed when its outlines or
  // its numbers are switched on; floor \"2F\" with girders and walls gives \"2F、梁、壁伏図\".
  std::string t = (CurFloor >= 0 && CurFloor <= kMaxFloors) ? FloorNames[CurFloor].str() : std::string();
  if (s_.PrtCol || s_.PrtCNum) t += "、基礎/柱";
  if (s_.PrtBeam || s_.PrtGNum) t += "、梁";
  if (s_.PrtWall || s_.PrtWNum) t += "、壁";
  if (s_.PrtFix) t += "、壁開口";
  if (s_.PrtFs || s_.PrtRNum) t += "、耐圧版";
  if (s_.PrtSlab || s_.PrtSNum) t += "、スラブ";
  return t + "伏図";
}

void TPlanPrint::PrintTitleBlock() {
  const int w = page_.PageWidth(), h = page_.PageHeight();
  c_.Pen.Color = gfx::clBlack;
  c_.Pen.Style = gfx::psSolid;
  c_.Pen.Width = 3;
  const int a = Units(50, kAlongWidth);
  const int top = h - Units(250, kAlongHeight);
  const int bottom = h - Units(110, kAlongHeight);
  // Column unit of the title block, a whole number of pixels: a page 6774 wide gives 67, so the
  // dividers stand at a + 335, a + 871 and so on.
  const int x = w / 100;
  c_.Brush.Style = gfx::bsClear;
  c_.Rectangle(a, top, w - a, bottom);
  c_.Font.Name = "ＭＳ Ｐゴシック";
  c_.Font.Escapement = 0;
  for (int k : {5, 13, 18, 48, 53, 61, 66, 87, 92}) {
    c_.MoveTo(a + k * x, top);
    c_.LineTo(a + k * x, bottom);
  }
  struct Cell {
    int from, to;
    std::string text;
  };
  // The cell limits repeat the divider multiples drawn above; a column can only be moved by
  // changing both.
  const Cell cells[] = {
      {50, a + 5 * x, "工事番号"},
      {a + 5 * x, a + 13 * x, ""},
      {a + 13 * x, a + 18 * x, "工事名称"},
      {a + 18 * x, a + 48 * x, Bukken.Build.str()},
      {a + 48 * x, a + 53 * x, "年 月 日"},
      {a + 53 * x, a + 61 * x, ""},
      {a + 61 * x, a + 66 * x, "図面種類"},
      {a + 66 * x, a + 87 * x, DrawingType()},
      {a + 87 * x, a + 92 * x, "　縮尺　"},
      {a + 92 * x, w - 50, "1/" + Count(s_.ScaleDenominator)},
  };
  // 22 centres the text both ways. The font is refitted for every cell, so the text sizes may
  // differ from cell to cell.
  for (const Cell& cell : cells) PrintCellText(c_, cell.from, top, cell.text, 0, 22, bottom, cell.to);
}

void TPlanPrint::PrintGridLines() {
  const int w = page_.PageWidth(), h = page_.PageHeight();
  c_.Pen.Color = gfx::clBlack;
  c_.Pen.Style = gfx::psSolid;
  c_.Pen.Width = 1;
  const std::int32_t nx = m_.GridXCount, ny = m_.GridYCount;
  // The lattice is stored row by row with nx points to a row: the first row gives the x of the
  // vertical lines, the first point of each row the y of the horizontal ones. Their screen
  // positions must already be those of the page.
  for (std::int32_t i = 0; i < nx && i < kFszNodeCapacity; ++i) {
    const int x = m_.Lattice[i].ScreenX;
    c_.MoveTo(x, Units(100, kAlongHeight));
    c_.LineTo(x, h - Units(325, kAlongHeight));
  }
  for (std::int32_t k = 0; k < ny; ++k) {
    // Formed in 64 bits so that a large k * nx cannot overflow before the range check. With nx =
    // 5, row 2 starts at entry 10.
    const std::int64_t at = static_cast<std::int64_t>(k) * nx;
    if (at < 0 || at >= kFszNodeCapacity) break;
    const int y = m_.Lattice[at].ScreenY;
    c_.MoveTo(Units(100, kAlongWidth), y);
    c_.LineTo(w - Units(100, kAlongWidth), y);
  }
}

// Goes through the model's shared LabelFont record, so the settings last until the next call.
// Escapement is in tenths of a degree, 900 reading upward. The colour is set after Assign, which
// replaces the font.
void TPlanPrint::UseLabelFont(std::int32_t height, std::int32_t escapement) {
  TLabelFont& f = m_.LabelFont;
  f.Height = height;
  f.Escapement = escapement;
  f.Weight = kLabelWeight;
  c_.Font.Assign(LabelLogFont(f));
  c_.Font.Color = gfx::clBlack;
}

namespace {

// First and end point of a plan line (positions of the grid, without moves).
bool LineEnds(const TFszModel& m, std::int32_t r, GeomPoint& first, GeomPoint& end) {
  // A line without segments, or with an end node outside the node table, has no ends; callers then
  // skip it.
  const std::int32_t n = std::clamp<std::int32_t>(m.LineSegCount[r], 0, kFszSegmentCapacity);
  if (n == 0) return false;
  const std::int32_t a = m.Line[r][0].StColumn, b = m.Line[r][n - 1].EdColumn;
  if (a < 0 || a >= kFszNodeCapacity || b < 0 || b >= kFszNodeCapacity) return false;
  first = GeomPoint{m.Points[a].X, m.Points[a].Y};
  end = GeomPoint{m.Points[b].X, m.Points[b].Y};
  return true;
}

std::int32_t Lines(const TFszModel& m) { return std::clamp<std::int32_t>(m.LineCount, 0, kFszLineCapacity); }

}  // namespace

void TPlanPrint::PrintXSpans() {
  const int h = Units(60, kAlongHeight);
  UseLabelFont(h, 0);
  c_.Pen.Color = gfx::clBlack;
  c_.Pen.Width = 2;
  c_.Brush.Color = gfx::clWhite;
  c_.Brush.Style = gfx::bsSolid;
  const int y0 = page_.PageHeight() - Units(350, kAlongHeight);
  const std::int32_t nx = std::clamp<std::int32_t>(m_.GridXCount, 0, kFszGridNameCapacity);
  for (std::int32_t i = 0; i + 1 < nx; ++i) {
    const int x1 = m_.Lattice[i].ScreenX, x2 = m_.Lattice[i + 1].ScreenX;
    c_.MoveTo(x1, y0);
    c_.LineTo(x2, y0);
    const std::string text = Num_Str0(m_.GridXSpans[i]);
    // Half the estimated text width is taken off the middle of the span: 4 bytes at height 60
    // count as 120 pixels, so the text starts 60 to the left.
    c_.TextOut(x1 + (x2 - x1) / 2 - (Len(text) * h) / 4, y0 - h / 2, text);
  }
  for (std::int32_t r = 0; r < Lines(m_); ++r) {
    GeomPoint p, q;
    if (!LineEnds(m_, r, p, q)) continue;
    // Only lines that rise more than they run are named here. PrintYSpans has the opposite test,
    // so each line belongs to one of the two; one at exactly 45 degrees goes there.
    if (!(std::fabs(static_cast<long double>(q.x) - p.x) < std::fabs(static_cast<long double>(q.y) - p.y))) continue;
    for (std::int32_t i = 0; i < nx; ++i) {
      // The name goes under the first grid line that passes through the line's end point; a line
      // that ends off the grid gets no name.
      if (std::fabs(static_cast<long double>(m_.Lattice[i].X) - q.x) < kStreetTolerance) {
        const std::string name = m_.LineNames[r].str();
        c_.TextOut(m_.Lattice[i].ScreenX - (Len(name) * h) / 4, y0 + Units(30, kAlongHeight), name);
        break;
      }
    }
  }
}

void TPlanPrint::PrintYSpans() {
  const int h = Units(60, kAlongHeight);
  UseLabelFont(h, 0);
  const int x0 = Units(150, kAlongWidth);
  const std::int32_t nx = m_.GridXCount;
  const std::int32_t ny = std::clamp<std::int32_t>(m_.GridYCount, 0, kFszGridNameCapacity);
  // Null when the row's first point lies outside the lattice; the loops below stop there.
  auto rowY = [&](std::int32_t q) -> const TGridBaseRec* {
    const std::int64_t at = static_cast<std::int64_t>(q) * nx;
    return (at >= 0 && at < kFszNodeCapacity) ? &m_.Lattice[at] : nullptr;
  };
  for (std::int32_t q = 0; q + 1 < ny; ++q) {
    const TGridBaseRec* a = rowY(q);
    const TGridBaseRec* b = rowY(q + 1);
    if (!a || !b) break;
    const int y1 = a->ScreenY, y2 = b->ScreenY;
    c_.MoveTo(x0, y1);
    c_.LineTo(x0, y2);
    // Only the span figures are turned upright; the font is set back after each, as the line names
    // below are written level.
    UseLabelFont(h, 900);
    const std::string text = Num_Str0(m_.GridYSpans[q]);
    // Upright text runs up from its start, so it begins half its length below the middle: y1 =
    // 1000, y2 = 600, 4 bytes and height 60 give 800 + 60 = 860.
    c_.TextOut(x0 - h / 2, y1 - (y1 - y2) / 2 + (Len(text) * h) / 4, text);
    UseLabelFont(h, 0);
  }
  for (std::int32_t r = 0; r < Lines(m_); ++r) {
    GeomPoint p, q;
    if (!LineEnds(m_, r, p, q)) continue;
    if (std::fabs(static_cast<long double>(q.x) - p.x) < std::fabs(static_cast<long double>(q.y) - p.y)) continue;
    for (std::int32_t k = 0; k < ny; ++k) {
      const TGridBaseRec* row = rowY(k);
      if (!row) break;
      if (std::fabs(static_cast<long double>(row->Y) - q.y) < kStreetTolerance) {
        c_.TextOut(Units(50, kAlongWidth), row->ScreenY - h / 2, m_.LineNames[r].str());
        break;
      }
    }
  }
}

// Text centred on a plan point at the print scale, h the font height.
void TPlanPrint::CentredText(float x, float y, std::int32_t h, const std::string& text) {
  if (text.empty()) return;
  const long double s = m_.PrintScale;
  // Plan metres times pixels per millimetre times 1000: x = 12.5 at a scale of 0.1 lies 1250
  // pixels right of the origin. For y the distance is subtracted, since page y grows downward.
  const int px = PlanRnd(static_cast<long double>(x) * s * 1000.0L + m_.ViewOriginX) - (Len(text) * h) / 4;
  const int py = m_.ViewOriginY - PlanRnd(static_cast<long double>(y) * s * 1000.0L) - h / 2;
  c_.TextOut(px, py, text);
}

void TPlanPrint::PrintRunOutline(std::int32_t row, std::int32_t first) {
  DrawMemberOutline(c_, m_, m_.GBW[row][first]);
}

// The plan line of a run without a member, every segment from first to last
// (the last one included), except segments that enclose neither slabs nor
// mat slabs.
void TPlanPrint::PrintPlanSegments(std::int32_t row, std::int32_t first, std::int32_t last) {
  for (std::int32_t s = first; s <= last && s < kFszSegmentCapacity; ++s) {
    // Both flags must be set to drop the segment; one that still bounds a slab or a mat slab is
    // drawn.
    if (m_.SlabSR[row][s].RegionExcludeFlag == 1 && m_.RPlateSR[row][s].RegionExcludeFlag == 1) continue;
    const TFszLineRec& l = m_.Line[row][s];
    if (l.Kind == -1) continue;
    if (l.StColumn < 0 || l.StColumn >= kFszNodeCapacity || l.EdColumn < 0 || l.EdColumn >= kFszNodeCapacity) continue;
    // An arc starts and ends at its own points ArcSt and ArcEd, not at the segment's node columns,
    // so these indices need their own range check.
    if (l.Kind == 2) {
      if (l.ArcSt < 0 || l.ArcSt >= kFszNodeCapacity || l.ArcEd < 0 || l.ArcEd >= kFszNodeCapacity) continue;
      const TGridPointRec& a = m_.Points[l.ArcSt];
      const TGridPointRec& b = m_.Points[l.ArcEd];
      const int cx = PlanToScreenX(m_, l.CentreX), cy = PlanToScreenY(m_, l.CentreY);
      const int r = PlanToPixels(m_, l.Radius);
      c_.Arc(cx - r, cy - r, cx + r, cy + r, a.ScreenX, a.ScreenY, b.ScreenX, b.ScreenY);
    } else {
      const TGridPointRec& a = m_.Points[l.StColumn];
      const TGridPointRec& b = m_.Points[l.EdColumn];
      c_.MoveTo(a.ScreenX, a.ScreenY);
      c_.LineTo(b.ScreenX, b.ScreenY);
    }
  }
}

// Called back for each run found by WalkAllRuns, in the measuring walk as well as in the printing
// one. CurPart decides whether the wall or the girder name of the first segment counts; a run
// without a name is drawn as plain plan lines.
void TPlanPrint::PrintGBWMember(std::int32_t row, std::int32_t first, std::int32_t last) {
  if (row < 0 || row >= kFszLineCapacity || first < 0 || last < first || last >= kFszSegmentCapacity) return;
  const TFszGBWRec& g = m_.GBW[row][first];
  if (g.Kind == -1) return;
  const bool walls = m_.CurPart == kPartWalls;
  const std::string name = walls ? g.WName.str() : g.Name.str();
  const bool member = !name.empty();
  // As on screen, the strip-footing pass shows only girders that have one.
  if (member && !walls && m_.StripFootingPass == 1 && GetFszGirderSize(m_, name).NoStripFooting != 0) return;
  c_.Pen.Width = walls ? s_.WallLine : s_.BeamLine;
  std::string text = name;
  if (member) {
    // The number is taken before the increment, so the first member is 0. The counter also moves
    // while measuring, which is why PrintFramingPlan clears it before the real walk.
    if (walls ? WallNumbers : GirderNumbers) {
      std::int32_t& counter = walls ? WallCounter : GirderCounter;
      text = Count(counter);
      ++counter;
    }
    FszMemberOutline(m_, row, first, last);
  }
  c_.Pen.Color = gfx::clBlack;
  c_.Pen.Mode = gfx::pmCopy;
  // In the openings walk the members are already on the page. The outline is still computed above,
  // because PrintWallOpenings takes its text angle from it.
  if (m_.SubMode == kWallOpeningsSubMode) return;
  if (!member) {
    // Its points are among the plan's own.
    if (!measuring_) PrintPlanSegments(row, first, last);
    return;
  }
  if (measuring_) {
    WidenByRunOutline(row, first);
    return;
  }
  PrintRunOutline(row, first);
  const bool labelled = walls ? (s_.PrtWall || s_.PrtWNum) : (s_.PrtBeam || s_.PrtGNum);
  if (!labelled) return;
  const int h = Units(walls ? s_.WallLetter : s_.BeamLetter, kAlongHeight);
  // The angle is a fraction of a turn; times 3600 it becomes tenths of a degree, so a quarter turn
  // gives 900.
  const float turns = LineAngleTurns(MemberOutlineX[3], MemberOutlineY[3], MemberOutlineX[0], MemberOutlineY[0]);
  UseLabelFont(h, PlanRnd(static_cast<long double>(turns) * 3600.0L));
  // A girder named G1 with strip footing F3 is labelled G1(F3), but gets only its number in number
  // mode. The strip-footing pass draws outlines without text; the ordinary pass that follows
  // writes the label.
  if (!walls) {
    const std::string strip = GetNunoName(m_, name);
    if (!strip.empty() && !GirderNumbers) text += "(" + strip + ")";
    if (m_.StripFootingPass == 1) text.clear();
  }
  CentredText(MemberFrameX[8], MemberFrameY[8], h, text);
}

void TPlanPrint::PrintFszNode(std::int32_t node) {
  if (node < 0 || node >= kFszNodeCapacity) return;
  c_.Pen.Color = gfx::clBlack;
  c_.Pen.Mode = gfx::pmCopy;
  c_.Pen.Width = s_.ColLine;
  // A second pass is made only when there is a floor above the current one.
  const std::int32_t passes = FloorCount >= CurFloor + 1 ? 2 : 1;
  for (std::int32_t pass = 0; pass < passes; ++pass) {
    m_.UpperColumnPass = static_cast<std::uint8_t>(pass);
    const TFszColumnRec& c = m_.Column[node];
    if (c.PointState == -1) break;
    const std::string own = c.Name.str();
    // The second pass shows the column standing on a footing.
    if (pass == 1 && !StartsWithF(own)) break;
    if (own.empty()) break;
    FszNodeOutline(m_, node);
    // Tested after FszNodeOutline because NodeShape is its result. Leaving by break rather than
    // return lets the resets at the end run.
    if (pass == 1 && (m_.UpperNodeIndex == 9999 || NodeShape.Name.empty())) break;
    if (measuring_) {
      WidenByNodeOutline();
      continue;
    }
    auto px = [&](std::int32_t i) {
      return gfx::TPoint{PlanToScreenX(m_, NodeOutlineX[i]), PlanToScreenY(m_, NodeOutlineY[i])};
    };
    auto poly = [&](std::initializer_list<std::int32_t> pts) {
      std::vector<gfx::TPoint> p;
      for (std::int32_t i : pts) p.push_back(px(i));
      c_.Polyline(p);
    };
    if (!NodeShape.IsColumn) {
      poly({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0});
    } else if (NodeShape.ColShape == kColumnCircle) {
      const gfx::TPoint p = px(0);
      const int r = PlanToPixels(m_, NodeOutlineX[1]);
      // Start and end are the same point, which draws the full circle.
      c_.Arc(p.X - r, p.Y - r, p.X + r, p.Y + r, p.X + r, p.Y, p.X + r, p.Y);
    } else if (NodeShape.ColShape == kColumnArcSide) {
      poly({0, 1, 2, 3});
      if (NodeOutlineX[6] > 0) {
        const gfx::TPoint centre = px(4), from = px(3), to = px(0);
        const int r = PlanToPixels(m_, NodeOutlineX[7]);
        c_.Arc(centre.X - r, centre.Y - r, centre.X + r, centre.Y + r, from.X, from.Y, to.X, to.Y);
      }
    } else {
      poly({0, 1, 2, 3, 0});
    }
    // Only the node's own outline is labelled, not the column above it. Node numbers are the plain
    // index and start at 0, unlike region numbers.
    if (pass == 0 && (s_.PrtCol || s_.PrtCNum)) {
      const int h = Units(s_.ColLetter, kAlongHeight);
      UseLabelFont(h, 0);
      CentredText(MemberFrameX[8], MemberFrameY[8], h, NodeNumbers ? Count(node) : own);
    }
  }
  // Later look-ups and outlines depend on these flags; left set, they would go on using the floor
  // above.
  m_.UpperColumnPass = 0;
  m_.UpperColumnMode = 0;
  c_.Pen.Width = 1;
}

void TPlanPrint::PrintWallOpenings(std::int32_t row, std::int32_t first, std::int32_t last) {
  // The marks do not count towards the extents of the plan.
  if (measuring_) return;
  const int h = Units(s_.FixLetter, kAlongHeight);
  const float turns = LineAngleTurns(MemberOutlineX[3], MemberOutlineY[3], MemberOutlineX[0], MemberOutlineY[0]);
  UseLabelFont(h, PlanRnd(static_cast<long double>(turns) * 3600.0L));
  for (std::int32_t s = first; s <= last; ++s) {
    for (const TFixAllRec& f : m_.FixAllList) {
      if (f.Row != row || f.Seg != s) continue;
      // An opening AW1 with Multi 2 is written AW1x2, at its own mark point and along the wall.
      CentredText(f.MarkX, f.MarkY, h, Trim(f.Name.str()) + "x" + Trim(Count(f.Multi)));
    }
  }
}

void TPlanPrint::PrintRegionLabel(const TFszSlabRec& r, std::int32_t region, std::int32_t letter, bool numbers) {
  const int h = Units(letter, kAlongHeight);
  UseLabelFont(h, 0);
  std::string text = r.Name.str();
  if (numbers) {
    // Regions are numbered from 1, and one digit is padded to two places: region 0 gives \" 1\",
    // region 9 gives \"10\". The circle around the number thus keeps one size up to 99.
    text = Count(region + 1);
    if (text.size() == 1) text = " " + text;
  }
  if (text.empty()) return;
  // The label point comes from the outline: the stored one is only as fresh
  // as the part's last rebuild on screen.
  GeomPoint at{r.LabelX, r.LabelY};
  RegionLabelPoint(m_, r, at);
  const int px = PlanToScreenX(m_, at.x), py = PlanToScreenY(m_, at.y);
  c_.TextOut(px - (Len(text) * h) / 4, py - h / 2, text);
  // The radius grows with the text: 2 bytes at height 60 give 120 / 3.5, about 34 pixels.
  const int a = PlanRnd(static_cast<long double>(Len(text)) * h / 3.5L);
  c_.Arc(px - a, py - a, px + a + 1, py + a + 1, px + a + 1, py, px + a + 1, py);
}

void TPlanPrint::PrintSlabLabel(std::int32_t region) {
  if (region < 0 || region >= kFszRegionCapacity) return;
  PrintRegionLabel(m_.SlabRegion[region], region, s_.SlabLetter, SlabNumbers);
}

void TPlanPrint::PrintRPlateLabel(std::int32_t region) {
  if (region < 0 || region >= kFszRegionCapacity) return;
  PrintRegionLabel(m_.RPlateRegion[region], region, s_.RSlabLetter, RPlateNumbers);
}

// Measuring and printing share this walk, so what is measured is what is drawn; a new pass belongs
// here. It leaves CurPart at the nodes and WallCounter running, both for the caller to reset.
void TPlanPrint::WalkMemberPasses() {
  m_.CurPart = kPartWalls;
  WalkAllRuns();
  m_.CurPart = kPartGirders;
  GirderCounter = 0;
  m_.StripFootingPass = 1;
  WalkAllRuns();
  m_.StripFootingPass = 0;
  // Cleared again, as the strip-footing pass has counted its girders too and the labels come from
  // the next walk.
  GirderCounter = 0;
  WalkAllRuns();
  m_.CurPart = kPartNodes;
  for (std::int32_t i = 0; i < m_.ColumnCount && i < kFszNodeCapacity; ++i) PrintFszNode(i);
}

void TPlanPrint::WalkAllRuns() {
  const std::int32_t rows = std::clamp<std::int32_t>(m_.GBWGroupnumber, 0, kFszLineCapacity);
  for (std::int32_t r = 0; r < rows; ++r) {
    const std::int32_t segs = std::clamp<std::int32_t>(m_.GBWMemberNum[r], 0, kFszSegmentCapacity);
    std::int32_t s = 0;
    for (std::int32_t step = 0; s < segs && step < kMaxRunSteps; ++step) {
      const std::int32_t run = FindDrawGBWRun(m_, target_, r, s);
      // The last three digits of the result are taken as the run's last segment: 2005 continues at
      // segment 6. The max moves on by at least one segment, whatever was returned.
      s = std::max(s + 1, run % 1000 + 1);
    }
  }
}

bool TPlanPrint::PrintFramingPlan() {
  long double s0 = 0;
  // Tested before BeginDoc, so an unusable measured value starts no print job.
  if (!PlanBaseScale(s_, page_, s_.Measured, s0)) return false;
  const std::int32_t part = m_.CurPart, subMode = m_.SubMode;
  auto restore = [&] {
    m_.SubMode = subMode;
    m_.CurPart = part;
    m_.StripFootingPass = 0;
    PlanPrinting = 0;
  };
  page_.BeginDoc();
  PlanPrinting = 1;
  // Girder and wall ends cut by a node and the node itself share its outline.
  const TNodeOutlineMemo outlines;
  try {
    // The order matters: this sets the print scale and origin, the two calls after it turn them
    // into screen positions, and all later drawing reads those positions.
    SetupPlanPrint(s0);
    m_.ViewScale = m_.PrintScale;
    FszGridToScreen(m_);
    FszPointsToScreen(m_);
    PrintTitleBlock();
    PrintGridLines();
    PrintXSpans();
    PrintYSpans();

    // Set only after the measuring walk, which has used the counters; they must start again at 0
    // here.
    NodeNumbers = s_.PrtCNum;
    GirderNumbers = s_.PrtGNum;
    WallNumbers = s_.PrtWNum;
    RPlateNumbers = s_.PrtRNum;
    GirderCounter = WallCounter = 0;

    WalkMemberPasses();
    // Walks the walls once more in the openings sub-mode, where PrintGBWMember stops before
    // drawing and only the opening marks are added.
    if (s_.PrtFix) {
      m_.CurPart = kPartWalls;
      m_.SubMode = kWallOpeningsSubMode;
      WalkAllRuns();
    }
    if (s_.PrtFs || s_.PrtRNum) m_.CurPart = kPartMatSlabs;
    if (s_.PrtFs) DrawRPlateLabels(m_, target_);
    if (s_.PrtRNum) DrawRPlateLabels(m_, target_);
    // SlabNumbers tells PrintRegionLabel whether to write the name or the number, so it is set
    // just before each walk.
    if (s_.PrtSlab) {
      SlabNumbers = false;
      m_.CurPart = kPartSlabs;
      DrawSlabLabels(m_, target_);
    }
    if (s_.PrtSNum) {
      SlabNumbers = true;
      m_.CurPart = kPartSlabs;
      DrawSlabLabels(m_, target_);
    }
  } catch (...) {
    restore();
    page_.Abort();
    throw;
  }
  // The flags are back before the hook below runs, so a repaint sees the caller's part and
  // sub-mode and PlanPrinting off.
  restore();
  page_.EndDoc();
  if (m_.RepaintPlan) m_.RepaintPlan();
  return true;
}

// ---- calibration sheets ---------------------------------------------------------

namespace {

// Labels A and B over their ticks and the segment between them.
void SegmentAB(TPlanPrintDevice& page, int xA, int xB) {
  gfx::TCanvas& c = page.Canvas();
  const int yc = page.PageHeight() / 2;
  // The ticks reach 100 layout units above and below the middle of the page, with the letters 80
  // higher still. xA and xB are device pixels, since their distance is what gets measured.
  const int yt = yc - PlanPrintUnits(page, 100, kAlongHeight);
  c.Pen.Width = 2;
  const int labelY = yt - PlanPrintUnits(page, 80, kAlongHeight);
  const int shift = PlanPrintUnits(page, 25, kAlongWidth);
  c.TextOut(xA - shift, labelY, "A");
  c.TextOut(xB - shift, labelY, "B");
  const int tickEnd = yc + PlanPrintUnits(page, 100, kAlongHeight);
  for (int x : {xA, xB}) {
    c.MoveTo(x, yt);
    c.LineTo(x, tickEnd);
  }
  c.MoveTo(xA, yc);
  c.LineTo(xB, yc);
}

void SheetFont(TPlanPrintDevice& page) {
  gfx::TCanvas& c = page.Canvas();
  c.Font.Height = PlanPrintUnits(page, 60, kAlongHeight);
  c.Font.Escapement = 0;
  c.Pen.Color = gfx::clBlack;
  c.Pen.Style = gfx::psSolid;
  c.Pen.Width = 5;
  c.Brush.Style = gfx::bsClear;
}

}  // namespace

void PrintScaleMeasureSheet(TPlanPrintDevice& page, TPlanPrintSettings& s) {
  page.BeginDoc();
  try {
    gfx::TCanvas& c = page.Canvas();
    const int w = page.PageWidth(), h = page.PageHeight();
    SheetFont(page);
    c.Rectangle(PlanPrintUnits(page, 100, kAlongWidth), PlanPrintUnits(page, 100, kAlongHeight),
                w - PlanPrintUnits(page, 200, kAlongWidth), h - PlanPrintUnits(page, 350, kAlongHeight));
    const int xA = w / 4;
    const int xB = xA + 2 * (w / 4);
    c.TextOut(xA, h / 3, "1.　線分A-Bの長さを正確に1/100の縮尺でメートル（ｍ）単位で計測します");
    c.TextOut(xA, h / 3 + PlanPrintUnits(page, 80, kAlongHeight), "2.　計測数値（ｍ）欄に値を入力します。");
    SegmentAB(page, xA, xB);
    // Stored at the reference resolution, as EffectiveABLength expects: 2480 pixels on a device of
    // twice that resolution are kept as 1240. If drawing fails earlier, the old length stays.
    s.ABLength = PlanRnd(static_cast<long double>(xB - xA) * gfx::kReferencePixelsPerInch / page.PixelsPerInch());
  } catch (...) {
    page.Abort();
    throw;
  }
  page.EndDoc();
}

bool PrintScaleCheckSheet(TPlanPrintDevice& page, TPlanPrintSettings& s, const std::string& measured) {
  long double s0 = 0;
  if (!PlanBaseScale(s, page, measured, s0)) return false;
  // Kept even when the printing below fails, as it is stored before the job begins.
  s.BaseScale = F(s0);
  page.BeginDoc();
  try {
    gfx::TCanvas& c = page.Canvas();
    const int w = page.PageWidth(), h = page.PageHeight();
    SheetFont(page);
    c.Rectangle(PlanPrintUnits(page, 100, kAlongWidth), PlanPrintUnits(page, 100, kAlongHeight),
                w - PlanPrintUnits(page, 100, kAlongWidth), h - PlanPrintUnits(page, 100, kAlongHeight));
    const int xA = w / 4;
    // 10 m are 10000 mm of plan: s0 = 0.2 gives a line of 2000 pixels, which must measure 10.00 at
    // 1/100 if the calibration is right.
    const int xB = xA + PlanRnd(s0 * 10000.0L);
    c.TextOut(w / 4, h / 3, "線分A-Bの長さが1/100の縮尺で正確に10.00ｍの長さに描画されているか確認してください");
    c.TextOut(xA - PlanPrintUnits(page, 300, kAlongWidth), h / 2 - PlanPrintUnits(page, 25, kAlongHeight), "1/100");
    SegmentAB(page, xA, xB);
  } catch (...) {
    page.Abort();
    throw;
  }
  page.EndDoc();
  return true;
}

}  // namespace vorn
