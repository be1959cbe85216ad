#include "plan/model/node_outlines.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <vector>

#include "app/program_tables.h"
#include "grid/plane_geometry.h"
#include "plan/model/member_name_labels.h"
#include "plan/model/outline_replay.h"
#include "plan/model/plan_shared_routines.h"
#include "plan/model/plan_view_transform.h"
#include "plan/model/short_names.h"
#include "plan/model/value_copy.h"

namespace vorn {

namespace gfx = platform::gfx;

TNodeShape NodeShape;
float LookupLevel;

namespace {

bool StartsWith(std::string_view s, char upper) {
  return !s.empty() && (s[0] == upper || s[0] == static_cast<char>(upper + ('a' - 'A')));
}

float F(long double v) { return static_cast<float>(v); }

gfx::TPoint Pixel(const TFszModel& m, std::int32_t i) {
  return gfx::TPoint{PlanToScreenX(m, NodeOutlineX[i]), PlanToScreenY(m, NodeOutlineY[i])};
}

void Polyline(const TFszModel& m, gfx::TCanvas& c, std::initializer_list<std::int32_t> points) {
  // The outline points up to the last drawn, each mapped once, together.
  std::int32_t px[12], py[12];
  const std::int32_t used = std::max(points) + 1;
  ViewTransformOf(m).ToPixels(NodeOutlineX, NodeOutlineY, static_cast<std::size_t>(used), px, py);
  // One buffer for every outline drawn: a full paint draws thousands.
  thread_local std::vector<gfx::TPoint> p;
  p.resize(points.size());
  std::size_t k = 0;
  for (std::int32_t i : points) p[k++] = gfx::TPoint{px[i], py[i]};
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

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The shape values the nodes of one member type share, kept once for all.
struct TSharedShape {
  std::string Name;
  bool IsColumn = false;
  TColumnSizeResult Size;
  std::int32_t FootShape = kShapeNotApplicable;
  std::int32_t ColShape = kShapeNotApplicable;
};

// Byte for byte, the look-up's record too: what is given back is what was kept.
bool SameShared(const TSharedShape& s, const TNodeShape& n) {
  return SameName(s.Name, n.Name) && s.IsColumn == n.IsColumn && s.FootShape == n.FootShape &&
         s.ColShape == n.ColShape && std::memcmp(&s.Size, &n.Size, sizeof s.Size) == 0;
}

// The points of a node's outline past the fourth repeat the fourth (a
// rectangle's, a trapezoid's, a circle's): four are kept.
bool FourPoints(const float x[12], const float y[12]) {
  for (int i = 4; i < 12; ++i) {
    if (!SameBits(x[i], x[3]) || !SameBits(y[i], y[3])) return false;
  }
  return true;
}

// What one outline computation leaves behind, to be given back as it was:
// by node, the points (the first four, or all in AllPoints), the values of
// the node's own and its shared shape (in Shapes).
struct TOutlineResult {
  std::uint32_t Memo = 0;  // the memo's number when kept (another: not kept for this memo)
  float X[4], Y[4];
  std::int32_t All;      // the place of all twelve points in AllPoints, or -1: four
  std::int32_t Shape;    // the place of the shared shape in Shapes
  std::int32_t EdgesAt;  // the place of its edges in Edges, or -1: not built yet
  float OffsetX, OffsetY, CentreX, CentreY, ExportLevel;
  decltype(TFszModel::UpperColumnMode) UpperColumnMode;
  decltype(TFszModel::UpperNodeIndex) UpperNodeIndex;
};

// The results by key, node * 2 + pass, those of this memo numbered with its
// number. A paint looks up every node's outline several times and computes
// tens of thousands: the results are a plain table of small records (a
// paint gives them back from all over memory), which keeps its memory from
// paint to paint and is not cleared: a new memo takes a new number.
struct TOutlineMemo {
  const TFszModel* Model = nullptr;
  std::vector<TOutlineResult> Results;
  std::uint32_t Number = 0;  // never 0 while a memo lives
  std::uint64_t Generation = 0;  // one more at each clearing, never repeated
  std::vector<TSharedShape> Shapes;
  std::vector<float> AllPoints;  // 24 a node: X, then Y
  std::vector<TOutlineEdges> Edges;
  // The key of the outline the last FszNodeOutline call gave back or kept,
  // or -1.
  std::int32_t LastKey = -1;

  void Clear() {
    ++Generation;
    if (Results.empty()) Results.resize(2 * static_cast<std::size_t>(kFszNodeCapacity));
    if (++Number == 0) {
      for (TOutlineResult& r : Results) r.Memo = 0;
      Number = 1;
    }
    Shapes.clear();
    AllPoints.clear();
    Edges.clear();
    LastKey = -1;
  }
  const TOutlineResult* Find(std::int32_t key) const {
    const TOutlineResult& r = Results[static_cast<std::size_t>(key)];
    return r.Memo == Number ? &r : nullptr;
  }
  TOutlineResult* Find(std::int32_t key) {
    TOutlineResult& r = Results[static_cast<std::size_t>(key)];
    return r.Memo == Number ? &r : nullptr;
  }
  void Forget(std::int32_t key) { Results[static_cast<std::size_t>(key)].Memo = 0; }
  // Keeps the outline and shape just computed (NodeOutlineX/Y, NodeShape) for the key.
  void Keep(std::int32_t key, const TFszModel& m);
  // Gives the kept outline and shape back.
  void GiveBack(const TOutlineResult& r) const;

 private:
  std::int32_t SharedShape();
};

std::int32_t TOutlineMemo::SharedShape() {
  // The nodes of a floor take few member types, mostly one after another.
  const std::size_t n = Shapes.size();
  for (std::size_t k = n; k > 0 && k + 8 > n; --k) {
    if (SameShared(Shapes[k - 1], NodeShape)) return static_cast<std::int32_t>(k - 1);
  }
  TSharedShape& s = Shapes.emplace_back();
  s.Name = NodeShape.Name;
  s.IsColumn = NodeShape.IsColumn;
  s.Size = NodeShape.Size;
  s.FootShape = NodeShape.FootShape;
  s.ColShape = NodeShape.ColShape;
  return static_cast<std::int32_t>(n);
}

void TOutlineMemo::Keep(std::int32_t key, const TFszModel& m) {
  TOutlineResult& r = Results[static_cast<std::size_t>(key)];
  r.Memo = Number;
  std::memcpy(r.X, NodeOutlineX, sizeof r.X);
  std::memcpy(r.Y, NodeOutlineY, sizeof r.Y);
  r.All = -1;
  r.EdgesAt = -1;
  if (!FourPoints(NodeOutlineX, NodeOutlineY)) {
    r.All = static_cast<std::int32_t>(AllPoints.size());
    AllPoints.insert(AllPoints.end(), std::begin(NodeOutlineX), std::end(NodeOutlineX));
    AllPoints.insert(AllPoints.end(), std::begin(NodeOutlineY), std::end(NodeOutlineY));
  }
  r.Shape = SharedShape();
  r.OffsetX = NodeShape.OffsetX;
  r.OffsetY = NodeShape.OffsetY;
  r.CentreX = NodeShape.CentreX;
  r.CentreY = NodeShape.CentreY;
  r.ExportLevel = NodeShape.ExportLevel;
  r.UpperColumnMode = m.UpperColumnMode;
  r.UpperNodeIndex = m.UpperNodeIndex;
}

void TOutlineMemo::GiveBack(const TOutlineResult& r) const {
  if (r.All < 0) {
    // Copies of a size known here, not calls: every member end is given
    // its node's outline.
    std::memcpy(NodeOutlineX, r.X, sizeof r.X);
    std::memcpy(NodeOutlineY, r.Y, sizeof r.Y);
    std::fill(NodeOutlineX + 4, NodeOutlineX + 12, r.X[3]);
    std::fill(NodeOutlineY + 4, NodeOutlineY + 12, r.Y[3]);
  } else {
    const float* all = &AllPoints[static_cast<std::size_t>(r.All)];
    std::memcpy(NodeOutlineX, all, sizeof NodeOutlineX);
    std::memcpy(NodeOutlineY, all + 12, sizeof NodeOutlineY);
  }
  const TSharedShape& s = Shapes[static_cast<std::size_t>(r.Shape)];
  // The name mostly is the one the last outline left: not written again.
  if (!SameName(NodeShape.Name, s.Name)) NodeShape.Name = s.Name;
  NodeShape.IsColumn = s.IsColumn;
  NodeShape.Size = s.Size;
  NodeShape.FootShape = s.FootShape;
  NodeShape.ColShape = s.ColShape;
  NodeShape.OffsetX = r.OffsetX;
  NodeShape.OffsetY = r.OffsetY;
  NodeShape.CentreX = r.CentreX;
  NodeShape.CentreY = r.CentreY;
  NodeShape.ExportLevel = r.ExportLevel;
}

TOutlineMemo* ActiveMemo = nullptr;

TOutlineMemo& MemoStorage() {
  static TOutlineMemo memo;
  return memo;
}

// Whether an outline computed is kept for the paint: a footing without a
// level of its own takes the level the previous look-up left, so its result
// depends on the order of the calls.
bool Kept(const TNodeShape& shape, const TFszColumnRec& own) {
  return shape.Name.empty() || shape.IsColumn || shape.Size.HasLevel || own.BottomLevel <= 9000.0f;
}

// The pass only matters where the column above may stand in: the own column
// is the same outline in both.
std::int32_t MemoKey(const TFszModel& m, std::int32_t node) {
  const std::string_view name = m.Column[node].Name.view();
  const bool above = m.UpperColumnPass == 1 && !name.empty() && name[0] != 'C' && name[0] != 'c' &&
                     CurFloor + 1 <= FloorCount;
  return node * 2 + (above ? 1 : 0);
}

void ComputeNodeOutline(TFszModel& m, std::int32_t node);

}  // namespace

bool TNodeOutlineMemo::Enabled = true;

TNodeOutlineMemo::TNodeOutlineMemo() : owner_(Enabled && !ActiveMemo) {
  if (!owner_) return;
  ActiveMemo = &MemoStorage();
  ActiveMemo->Model = nullptr;
  ActiveMemo->Clear();
}

TNodeOutlineMemo::~TNodeOutlineMemo() {
  if (!owner_) return;
  ActiveMemo->Model = nullptr;
  ActiveMemo = nullptr;
}

void ForgetNodeOutline(std::int32_t node) {
  if (!ActiveMemo || node < 0 || node >= kFszNodeCapacity) return;
  ActiveMemo->Forget(node * 2);
  ActiveMemo->Forget(node * 2 + 1);
}

std::uint64_t NodeOutlineMemoNumber() { return ActiveMemo ? ActiveMemo->Generation : 0; }

void FszNodeOutline(TFszModel& m, std::int32_t node) {
  if (ActiveMemo) ActiveMemo->LastKey = -1;
  const TOutlineCall kept(m, node);
  if (kept.GivenBack()) return;
  if (!ActiveMemo || node < 0 || node >= kFszNodeCapacity) return ComputeNodeOutline(m, node);
  if (ActiveMemo->Model != &m) {
    if (ActiveMemo->Model) ActiveMemo->Clear();
    ActiveMemo->Model = &m;
  }
  const std::int32_t key = MemoKey(m, node);
  const TOutlineResult* found = ActiveMemo->Find(key);
  if (!found) {
    ComputeNodeOutline(m, node);
    if (Kept(NodeShape, m.Column[node])) {
      ActiveMemo->Keep(key, m);
      ActiveMemo->LastKey = key;
    }
    return;
  }
  // The same effects as the computation: outline, shape, the upper column
  // found, the look-up level and the label point.
  const TOutlineResult& r = *found;
  ActiveMemo->GiveBack(r);
  ActiveMemo->LastKey = key;
  m.UpperColumnMode = r.UpperColumnMode;
  if (r.UpperColumnMode == 1) m.UpperNodeIndex = r.UpperNodeIndex;
  if (!NodeShape.Name.empty() && NodeShape.Size.HasLevel) LookupLevel = NodeShape.Size.LookupLevel;
  if (m.CurPart == kPartNodes) {
    MemberFrameX[8] = NameLabelX = NodeShape.CentreX;
    MemberFrameY[8] = NameLabelY = NodeShape.CentreY;
  }
}

const TOutlineEdges& NodeOutlineEdges() {
  if (ActiveMemo && ActiveMemo->LastKey >= 0) {
    TOutlineMemo& memo = *ActiveMemo;
    if (TOutlineResult* r = memo.Find(memo.LastKey)) {
      // The outline in NodeOutlineX/Y is the one kept: its edges are built
      // once, by the first end that asks.
      if (r->EdgesAt < 0) {
        r->EdgesAt = static_cast<std::int32_t>(memo.Edges.size());
        memo.Edges.emplace_back().Take(NodeOutlineX, NodeOutlineY);
      }
      return memo.Edges[static_cast<std::size_t>(r->EdgesAt)];
    }
  }
  return EdgesOf(NodeOutlineX, NodeOutlineY);
}

namespace {

// Turns the outline points in NodeOutlineX/Y about (cx, cy); an arc-sided
// column's rise and radius (6, 7) stay. A point repeated in the outline (a
// rectangle's 4..11 repeat point 3, an arc-sided column's box shares two
// corners with it) is turned once: the same inputs give the same bits.
void TurnOutline(bool arcSide, float cx, float cy, long double turn, bool once) {
  // Each point's bits, X and Y in one word: one comparison a pair.
  std::uint64_t from[12];
  for (std::int32_t i = 0; i < 12; ++i) {
    std::uint32_t x, y;
    std::memcpy(&x, &NodeOutlineX[i], sizeof x);
    std::memcpy(&y, &NodeOutlineY[i], sizeof y);
    from[i] = std::uint64_t{y} << 32 | x;
  }
  auto turned = [arcSide](std::int32_t i) { return !arcSide || (i != 6 && i != 7); };
  // A rectangle's or a trapezoid's points 4..11 repeat point 3: each is
  // turned as point 3 is (to the bits of the first point like it).
  bool four = !arcSide;
  for (std::int32_t i = 4; i < 12; ++i) four = four && from[i] == from[3];
  const TShapeTurn turnOnce(turn);
  for (std::int32_t i = 0; i < (four ? 4 : 12); ++i) {
    if (!turned(i)) continue;
    std::int32_t same = 0;
    while (same < i && (from[same] != from[i] || !turned(same))) ++same;
    if (same < i) {
      NodeOutlineX[i] = NodeOutlineX[same];
      NodeOutlineY[i] = NodeOutlineY[same];
    } else if (once) {
      turnOnce.Turn(NodeOutlineX[i], NodeOutlineY[i], cx, cy);
    } else {
      TurnShapePoint(NodeOutlineX[i], NodeOutlineY[i], cx, cy, turn);
    }
  }
  if (four) {
    std::fill(NodeOutlineX + 4, NodeOutlineX + 12, NodeOutlineX[3]);
    std::fill(NodeOutlineY + 4, NodeOutlineY + 12, NodeOutlineY[3]);
  }
}

// The shape's values as a fresh TNodeShape has them, but for the name, which
// the computation writes next and mostly is the one there: no string made.
void ResetNodeShapeButName() {
  static_assert(kFieldCount<TNodeShape> == 10, "a field added to the shape is reset here too");
  NodeShape.IsColumn = false;
  NodeShape.Size = TColumnSizeResult{};
  NodeShape.FootShape = kShapeNotApplicable;
  NodeShape.ColShape = kShapeNotApplicable;
  NodeShape.OffsetX = 0;
  NodeShape.OffsetY = 0;
  NodeShape.CentreX = 0;
  NodeShape.CentreY = 0;
  NodeShape.ExportLevel = 0;
}

void ComputeNodeOutline(TFszModel& m, std::int32_t node) {
  std::fill(std::begin(NodeOutlineX), std::end(NodeOutlineX), 0.0f);
  std::fill(std::begin(NodeOutlineY), std::end(NodeOutlineY), 0.0f);
  ResetNodeShapeButName();
  if (node < 0 || node >= kFszNodeCapacity) {
    NodeShape.Name.clear();
    return;
  }
  const TFszColumnRec& own = m.Column[node];
  float cx = F(static_cast<long double>(own.X) + own.SetBackX);
  float cy = F(static_cast<long double>(own.Y) + own.SetBackY);
  m.UpperColumnMode = 0;
  // The name's bytes as the record holds them (the records stay put while
  // the outline is computed): copied once, into the shape.
  std::string_view name = own.Name.view();
  const TFszColumnRec* angles = &own;

  // The column of the floor above standing at the node.
  if (!name.empty() && !StartsWith(name, 'C') && CurFloor + 1 <= FloorCount && m.UpperColumnPass == 1) {
    m.UpperColumnMode = 1;
    m.UpperNodeIndex = 9999;
    name = std::string_view();
    for (std::int32_t i = 0; i < m.UpperColumnCount && i < kFszNodeCapacity; ++i) {
      const TFszColumnRec& up = m.UpperColumn[i];
      if (std::fabs(static_cast<long double>(up.X) - cx) < 0.001L &&
          std::fabs(static_cast<long double>(up.Y) - cy) < 0.001L) {
        m.UpperNodeIndex = i;
        name = up.Name.view();
        cx = up.X;
        cy = up.Y;
        angles = &up;
        break;
      }
    }
  }

  CopyName(NodeShape.Name, name);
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
    OffsetShapeCentre(cx, cy, off.OffsetX, off.OffsetY, axis);

    if (NodeShape.IsColumn) {
      ColumnShapePoints(NodeOutlineX, NodeOutlineY, NodeShape.ColShape, w, d, e, cx, cy);
    } else {
      FootingShapePoints(NodeOutlineX, NodeOutlineY, s.FootSizeX, s.FootSizeY, s.FootCuts, s.FootShape == 3, cx, cy);
    }
    // An outline kept for the paint is computed once: its points need not
    // be kept among the recent turns.
    const bool once = ActiveMemo && Kept(NodeShape, own);
    if (NodeShape.ColShape != kColumnCircle) TurnOutline(NodeShape.ColShape == kColumnArcSide, cx, cy, axis + b, once);
  }
  NodeShape.CentreX = cx;
  NodeShape.CentreY = cy;
  if (m.CurPart == kPartNodes) {
    MemberFrameX[8] = NameLabelX = cx;
    MemberFrameY[8] = NameLabelY = cy;
  }
}

}  // namespace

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
      ForgetNodeOutline(node);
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
