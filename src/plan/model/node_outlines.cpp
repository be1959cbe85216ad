#include "plan/model/node_outlines.h"

#include <algorithm>
#include <cmath>

#include "app/program_tables.h"
#include "grid/plane_geometry.h"
#include "plan/model/member_name_labels.h"
#include "plan/model/plan_shared_routines.h"
#include "plan/model/plan_view_transform.h"

namespace vorn {

namespace gfx = platform::gfx;

TNodeShape NodeShape;
float LookupLevel;

namespace {

constexpr long double kTwoPi = 6.283185307179586476925286766559L;

bool StartsWith(const std::string& s, char upper) {
  return !s.empty() && (s[0] == upper || s[0] == static_cast<char>(upper + ('a' - 'A')));
}

float F(long double v) { return static_cast<float>(v); }

// Direction of q seen from c as a fraction of a turn (0 for q = c).
float Turns(float cx, float cy, float qx, float qy) {
  const long double dx = static_cast<long double>(qx) - cx, dy = static_cast<long double>(qy) - cy;
  const float d = F(std::sqrt(dx * dx + dy * dy));
  if (d == 0.0f) return 0.0f;
  return ArcAngleRatio(F(static_cast<long double>(cx) + d), cy, cx, cy, qx, qy, d);
}

// Turns point i of the outline about (cx, cy) by `turn`.
void TurnPoint(std::int32_t i, float cx, float cy, long double turn) {
  const long double dx = static_cast<long double>(NodeOutlineX[i]) - cx;
  const long double dy = static_cast<long double>(NodeOutlineY[i]) - cy;
  const float d = F(std::sqrt(dx * dx + dy * dy));
  if (d == 0.0f) return;
  const float a = Turns(cx, cy, NodeOutlineX[i], NodeOutlineY[i]);
  NodeOutlineX[i] = F(cx + d * std::cos(kTwoPi * (a + turn)));
  NodeOutlineY[i] = F(cy + d * std::sin(kTwoPi * (a + turn)));
}

void SetPoint(std::int32_t i, long double x, long double y) {
  NodeOutlineX[i] = F(x);
  NodeOutlineY[i] = F(y);
}

void FootingOutline(const TColumnSizeResult& s, float cx, float cy) {
  const long double x0 = cx - s.FootSizeX / 2.0L, x1 = cx + s.FootSizeX / 2.0L;
  const long double y0 = cy - s.FootSizeY / 2.0L, y1 = cy + s.FootSizeY / 2.0L;
  const float* c = s.FootCuts;  // c1 ... c8 at 0 ... 7
  const bool notch = s.FootShape == 3;
  SetPoint(0, x0, y0 + c[5]);
  SetPoint(1, x0 + c[4], notch ? y0 + c[5] : y0);
  SetPoint(2, x0 + c[4], y0);
  SetPoint(3, x1 - c[6], y0);
  SetPoint(4, x1 - c[6], notch ? y0 + c[7] : y0);
  SetPoint(5, x1, y0 + c[7]);
  SetPoint(6, x1, y1 - c[3]);
  SetPoint(7, x1 - c[2], notch ? y1 - c[3] : y1);
  SetPoint(8, x1 - c[2], y1);
  SetPoint(9, x0 + c[0], y1);
  SetPoint(10, x0 + c[0], notch ? y1 - c[1] : y1);
  SetPoint(11, x0, y1 - c[1]);
}

void ColumnOutline(std::int32_t shape, float w, float d, float e, float cx, float cy) {
  const long double x0 = cx - w / 2.0L, x1 = cx + w / 2.0L;
  const long double y0 = cy - d / 2.0L, y1 = cy + d / 2.0L;
  switch (shape) {
    case kColumnCircle:
      SetPoint(0, cx, cy);
      NodeOutlineX[1] = w;
      return;
    case kColumnArcSide: {
      const long double total = static_cast<long double>(d) + e;
      const long double yt = cy + total / 2 - e, yb = cy - total / 2;
      SetPoint(0, x0, yt);
      SetPoint(1, x0, yb);
      SetPoint(2, x1, yb);
      SetPoint(3, x1, yt);
      const long double h = w / 2.0L;
      const long double r = (h * h - static_cast<long double>(e) * e) / (2.0L * e) + e;
      SetPoint(4, cx, yt - (r - e));
      SetPoint(5, cx, yt + e);
      NodeOutlineX[6] = e;
      NodeOutlineX[7] = F(r);
      SetPoint(8, x0, cy + total / 2);
      SetPoint(9, x0, yb);
      SetPoint(10, x1, yb);
      SetPoint(11, x1, cy + total / 2);
      return;
    }
    case kColumnTrapezoid:
      SetPoint(0, x0, y0);
      SetPoint(1, x1, y0);
      SetPoint(2, x0 + e, y1);
      SetPoint(3, x0, y1);
      break;
    default:
      SetPoint(0, x0, y0);
      SetPoint(1, x1, y0);
      SetPoint(2, x1, y1);
      SetPoint(3, x0, y1);
      break;
  }
  for (std::int32_t i = 4; i < 12; ++i) SetPoint(i, NodeOutlineX[3], NodeOutlineY[3]);
}

gfx::TPoint Pixel(const TFszModel& m, std::int32_t i) {
  return gfx::TPoint{PlanToScreenX(m, NodeOutlineX[i]), PlanToScreenY(m, NodeOutlineY[i])};
}

void Polyline(const TFszModel& m, gfx::TCanvas& c, std::initializer_list<std::int32_t> points) {
  std::vector<gfx::TPoint> p;
  for (std::int32_t i : points) p.push_back(Pixel(m, i));
  c.Polyline(p);
}

void RegisterNode(TPlanDrawTarget& t, std::int32_t node, std::int32_t pass) {
  if (!t.RegisterItem) return;
  TPlanExportItem item;
  item.Part = pass == 0 ? 1 : kExportPartUpperColumn;
  item.Index = node;
  item.Name = NodeShape.Name;
  item.Level1 = -1.0f;
  item.Level2 = NodeShape.ExportLevel;
  item.FirstSeg = pass == 1 ? -1 : (StartsWith(NodeShape.Name, 'F') ? 0 : 1);
  item.LastSeg = item.FirstSeg;
  if (NodeShape.ColShape == kColumnCircle) {
    item.ShapeCode = kExportCircleItem;
    item.CircleX = NodeOutlineX[0];
    item.CircleY = NodeOutlineY[0];
    item.CircleRadius = NodeOutlineX[1];
  } else if (NodeShape.ColShape == kColumnArcSide) {
    for (std::int32_t i = 0; i < 4; ++i) {
      NodeOutlineX[i] = NodeOutlineX[8 + i];
      NodeOutlineY[i] = NodeOutlineY[8 + i];
    }
  }
  for (std::int32_t i = 0; i < 12; ++i) item.Points.push_back(GeomPoint{NodeOutlineX[i], NodeOutlineY[i]});
  t.RegisterItem(item);
}

}  // namespace

void FszNodeOutline(TFszModel& m, std::int32_t node) {
  std::fill(std::begin(NodeOutlineX), std::end(NodeOutlineX), 0.0f);
  std::fill(std::begin(NodeOutlineY), std::end(NodeOutlineY), 0.0f);
  NodeShape = TNodeShape{};
  if (node < 0 || node >= kFszNodeCapacity) return;
  const TFszColumnRec& own = m.Column[node];
  float cx = F(static_cast<long double>(own.X) + own.SetBackX);
  float cy = F(static_cast<long double>(own.Y) + own.SetBackY);
  m.UpperColumnMode = 0;
  std::string name = own.Name.str();
  const TFszColumnRec* angles = &own;

  // The column of the floor above standing at the node.
  if (!name.empty() && !StartsWith(name, 'C') && CurFloor + 1 <= FloorCount && m.UpperColumnPass == 1) {
    m.UpperColumnMode = 1;
    m.UpperNodeIndex = 9999;
    name.clear();
    for (std::int32_t i = 0; i < m.UpperColumnCount && i < kFszNodeCapacity; ++i) {
      const TFszColumnRec& up = m.UpperColumn[i];
      if (std::fabs(static_cast<long double>(up.X) - cx) < 0.001L &&
          std::fabs(static_cast<long double>(up.Y) - cy) < 0.001L) {
        m.UpperNodeIndex = i;
        name = up.Name.str();
        cx = up.X;
        cy = up.Y;
        angles = &up;
        break;
      }
    }
  }

  NodeShape.Name = name;
  NodeShape.IsColumn = StartsWith(name, 'C');
  if (!name.empty()) {
    TColumnSizeResult& s = NodeShape.Size;
    s = GetFszColumnSize(m, NodeShape.IsColumn ? 1 : 0, name);
    if (s.HasLevel) LookupLevel = s.LookupLevel;
    float w, d, e = 0;
    if (NodeShape.IsColumn) {
      NodeShape.ColShape = s.ColShape;
      e = s.ColSizeZ;
      if (NodeShape.ColShape == kColumnArcSide && e == 0.0f) NodeShape.ColShape = kColumnRectangle;
      w = s.ColSizeX;
      d = s.ColSizeY;
    } else {
      NodeShape.FootShape = s.FootShape;
      w = s.FootSizeX;
      d = s.FootSizeY;
    }
    // Sizes across X and Y for the eccentricity.
    float sx = w, sy = d;
    if (NodeShape.ColShape == kColumnArcSide) sy = F(static_cast<long double>(d) + e);
    if (NodeShape.ColShape == kColumnCircle) sx = sy = F(2.0L * w);
    const long double b = angles->Rotation;
    if (!(std::fabs(b) < 0.0001L || std::fabs(b - 0.5L) < 0.0001L)) std::swap(sx, sy);
    const TOffsetResult off = GetFszColumnOffset(m, node, sx, sy);
    NodeShape.OffsetX = off.OffsetX;
    NodeShape.OffsetY = off.OffsetY;

    NodeShape.ExportLevel = own.BottomLevel;
    if (own.BottomLevel > 9000.0f) {
      const bool footing = !NodeShape.IsColumn;
      NodeShape.ExportLevel = footing ? LookupLevel
                                      : (CurFloor >= 0 && CurFloor < 300 ? Bukken.KaiDaka[CurFloor] : 0.0f);
    }

    // Eccentricity along the node's axes.
    const long double axis = angles->AxisAngle;
    const long double r = std::sqrt(static_cast<long double>(off.OffsetX) * off.OffsetX +
                                    static_cast<long double>(off.OffsetY) * off.OffsetY);
    if (r != 0) {
      const float a = Turns(cx, cy, F(static_cast<long double>(cx) + off.OffsetX),
                            F(static_cast<long double>(cy) + off.OffsetY));
      cx = F(cx + r * std::cos(kTwoPi * (a + axis)));
      cy = F(cy + r * std::sin(kTwoPi * (a + axis)));
    }

    if (NodeShape.IsColumn) {
      ColumnOutline(NodeShape.ColShape, w, d, e, cx, cy);
    } else {
      FootingOutline(s, cx, cy);
    }
    if (NodeShape.ColShape != kColumnCircle) {
      const long double turn = axis + b;
      for (std::int32_t i = 0; i < 12; ++i) {
        if (NodeShape.ColShape == kColumnArcSide && (i == 6 || i == 7)) continue;
        TurnPoint(i, cx, cy, turn);
      }
    }
  }
  NodeShape.CentreX = cx;
  NodeShape.CentreY = cy;
  if (m.CurPart == kPartNodes) {
    MemberFrameX[8] = NameLabelX = cx;
    MemberFrameY[8] = NameLabelY = cy;
  }
}

gfx::TColor NodeColour(TFszModel& m, std::int32_t node) {
  TFszColumnRec& c = m.Column[node];
  const std::int32_t s = c.Status;
  if (m.CurPart == kPartLines && s == -99) return gfx::clYellow;
  if (s == 7 || s == -2 || s == -100) return gfx::clRed;
  if (s == -101) return gfx::clGreen;
  if (s == -200) {
    c.Status = -2;
    return kPlanBackground;
  }
  return StartsWith(c.Name.str(), 'F') ? gfx::clNavy : gfx::clMaroon;
}

void DrawFszColumn(TFszModel& m, TPlanDrawTarget& t, std::int32_t node) {
  if (node < 0 || node >= kFszNodeCapacity) return;
  const std::int32_t passes = FloorCount >= CurFloor + 1 ? 2 : 1;
  for (std::int32_t pass = 0; pass < passes; ++pass) {
    m.UpperColumnPass = static_cast<std::uint8_t>(pass);
    TFszColumnRec& c = m.Column[node];
    if (c.PointState == -1) {
      c.Name.clear();
      break;
    }
    const std::string own = c.Name.str();
    // The second pass shows the column of the floor above a footing only.
    if (pass == 1 && !StartsWith(own, 'F')) break;
    gfx::TColor colour = NodeColour(m, node);
    if (t.Canvas) {
      t.Canvas->Pen.Color = colour;
      t.Canvas->Brush.Color = colour;
      t.Canvas->Brush.Style = gfx::bsSolid;
    }
    if (own.empty()) break;
    FszNodeOutline(m, node);
    if (pass == 1 && m.UpperNodeIndex == 9999) break;
    if (pass == 1 && NodeShape.Name.empty()) break;
    if (t.ExportNodes) {
      if (pass == 1 || own != kDummyNodeName) RegisterNode(t, node, pass);
      continue;
    }
    if (!t.Canvas) continue;
    gfx::TCanvas& cv = *t.Canvas;
    if (!NodeShape.IsColumn) {
      if (colour == gfx::clMaroon) cv.Pen.Color = gfx::clNavy;
      Polyline(m, cv, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0});
    } else if (NodeShape.ColShape == kColumnCircle) {
      const gfx::TPoint p = Pixel(m, 0);
      const int r = PlanToPixels(m, NodeOutlineX[1]);
      cv.Arc(p.X - r, p.Y - r, p.X + r, p.Y + r, p.X + r, p.Y, p.X + r, p.Y);
    } else if (NodeShape.ColShape == kColumnArcSide) {
      Polyline(m, cv, {0, 1, 2, 3});
      if (NodeOutlineX[6] > 0) {
        const gfx::TPoint centre = Pixel(m, 4);
        const int r = PlanToPixels(m, NodeOutlineX[7]);
        const gfx::TPoint from = Pixel(m, 3), to = Pixel(m, 0);
        cv.Arc(centre.X - r, centre.Y - r, centre.X + r, centre.Y + r, from.X, from.Y, to.X, to.Y);
      }
    } else {
      Polyline(m, cv, {0, 1, 2, 3, 0});
    }
    if (pass == 0 && m.CurPart == kPartNodes) DrawFszMemberName(m, t, node, 0, 0, 0);
  }
  if (t.Canvas) {
    t.Canvas->Pen.Color = gfx::clBlack;
    t.Canvas->Brush.Color = gfx::clBlack;
  }
  m.UpperColumnPass = 0;
  m.UpperColumnMode = 0;
}

}  // namespace vorn
