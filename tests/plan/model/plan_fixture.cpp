#include "plan_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/program_tables.h"
#include "grid/grid_records.h"
#include "list_files.h"
#include "plan/model/floor_reset.h"
#include "platform/fs/record_stream.h"

namespace vorn::test {

void WriteGridFile(const std::string& dir, int nX, int nY, float spanX, float spanY) {
  platform::fs::ByteWriter w;
  w.WriteInt32(nX);
  w.WriteInt32(nY);
  w.WriteInt32(nX * nY);
  for (int i = 0; i < nX * nY; ++i) w.Write(TGridBaseRec{(i % nX) * spanX, (i / nX) * spanY, 0, 0});
  for (int i = 0; i < nX * nY; ++i) {
    TGridPointRec p{};
    p.X = (i % nX) * spanX;
    p.Y = (i / nX) * spanY;
    w.Write(p);
  }
  w.WriteInt32(nX + nY);
  for (int r = 0; r < nY; ++r) w.WriteInt32(nX - 1);
  for (int c = 0; c < nX; ++c) w.WriteInt32(nY - 1);
  for (int r = 0; r < nY; ++r) {
    for (int k = 0; k < nX - 1; ++k) w.Write(TGridLineRec{0, 0, r * nX + k, r * nX + k + 1, 0, 0, 0, 0, 0, 0, 0, 0});
  }
  for (int c = 0; c < nX; ++c) {
    for (int k = 0; k < nY - 1; ++k) {
      w.Write(TGridLineRec{0, 0, c + k * nX, c + (k + 1) * nX, 0, 0, 0, 0, 0, 0, 0, 0});
    }
  }
  for (int r = 0; r < nY; ++r) {
    GridName n{};
    n = "Y" + std::to_string(r + 1);
    w.Write(n);
  }
  for (int c = 0; c < nX; ++c) {
    GridName n{};
    n = "X" + std::to_string(c + 1);
    w.Write(n);
  }
  for (int c = 0; c < nX; ++c) w.Write(c + 1 < nX ? spanX * 1000 : 0.0f);
  for (int r = 0; r < nY; ++r) w.Write(r + 1 < nY ? spanY * 1000 : 0.0f);
  for (int c = 0; c <= nX + nY + 1; ++c) w.Write(GridName{});
  w.WriteInt32(0);
  w.Save(dir + "/Grid.vrn");
}

void WriteGridFile(const std::string& dir, int nX, int nY, float span) { WriteGridFile(dir, nX, nY, span, span); }

void SetFloors(int floors, int basements, int current) {
  FloorCount = floors;
  Bukken.Kaisu1 = basements;
  CurFloor = current;
  for (int f = 1; f <= floors; ++f) FloorNames[f] = "F" + std::to_string(f);
}

void SetRegionOutline(const TFszModel& m, TFszSlabRec& region, const std::vector<std::pair<float, float>>& corners) {
  for (int k = 0; k < kFszOutlineSlots; ++k) region.SPoint[k] = 9999;
  for (std::size_t k = 0; k < corners.size() && k < static_cast<std::size_t>(kFszOutlineSlots); ++k)
    for (std::int32_t n = 0; n < m.ColumnCount; ++n)
      if (m.Column[n].X == corners[k].first && m.Column[n].Y == corners[k].second) {
        region.SPoint[k] = n;
        break;
      }
}

std::int32_t AddNode(TFszModel& m, float x, float y) {
  const std::int32_t n = m.ColumnCount;
  m.Points[n] = TGridPointRec{};
  m.Points[n].X = x;
  m.Points[n].Y = y;
  TFszColumnRec c{};
  c.X = x;
  c.Y = y;
  c.FaceRuleX = c.FaceRuleY = 3;
  c.BottomLevel = c.GLLevel = 9999.0f;
  m.Column[n] = c;
  m.RubbleHeight[n] = 9999.0f;
  m.ColumnCount = m.PointCount = n + 1;
  return n;
}

std::int32_t AddLine(TFszModel& m, const std::vector<std::int32_t>& nodes, std::int32_t kind, float radius, float cx,
                     float cy) {
  const std::int32_t r = m.LineCount;
  const int n = static_cast<int>(nodes.size()) - 1;
  for (int s = 0; s < n; ++s) {
    TFszLineRec l{};
    l.Kind = kind;
    l.StColumn = l.ArcSt = nodes[s];
    l.EdColumn = l.ArcEd = nodes[s + 1];
    if (kind == 2) {
      l.Radius = radius;
      l.CentreX = cx;
      l.CentreY = cy;
    }
    m.Line[r][s] = l;
    TFszGBWRec g{};
    g.Kind = kind;
    g.StColumn = g.ArcStNode = g.StColumnW = g.WArcStNode = nodes[s];
    g.EdColumn = g.ArcEdNode = g.EdColumnW = g.WArcEdNode = nodes[s + 1];
    g.ArcRadius = l.Radius;
    g.ArcCentreX = cx;
    g.ArcCentreY = cy;
    g.TopLevelSt = g.TopLevelEd = g.WallHeightSt = g.WallHeightEd = 9999.0f;
    g.GFaceRule = g.WFaceRule = 3;
    g.EndCodeSt = s == 0 ? "A" : "C";
    g.EndCodeEd = s == n - 1 ? "A" : "C";
    m.GBW[r][s] = g;
  }
  m.LineSegCount[r] = m.GBWMemberNum[r] = n;
  m.LineNames[r] = "L" + std::to_string(r);
  m.LineCount = m.GBWGroupnumber = r + 1;
  return r;
}

void JoinRun(TFszModel& m, std::int32_t line, std::int32_t first, std::int32_t last) {
  for (std::int32_t s = first; s < last; ++s) {
    TFszGBWRec& a = m.GBW[line][s];
    TFszGBWRec& b = m.GBW[line][s + 1];
    a.EdColumn = a.ArcEdNode = a.EdColumnW = a.WArcEdNode = a.EdColumn - 10000;
    b.StColumn = b.ArcStNode = b.StColumnW = b.WArcStNode = b.StColumn - 10000;
  }
}

PlanFixture::PlanFixture() { Reopen(); }

void PlanFixture::Reopen() {
  model_ = NewFszModel();
  model_->WorkDir = folder_.path();
  model_->ShowMessage = [this](const std::string& t) { messages.push_back(t); };
}

void PlanFixture::GridFloor(int nX, int nY, float spanX, float spanY) {
  WriteGridFile(folder_.path(), nX, nY, spanX, spanY);
  ASSERT_TRUE(ResetFloorToGrid(*model_));
}

void PlanFixture::GridFloor(int nX, int nY, float span) { GridFloor(nX, nY, span, span); }

// A floor of every node kind (rectangular, round, arc-sided and trapezoid
// columns, footings with and without their list entry, columns of the floor
// above, pass-through and deleted nodes) turned, moved and eccentric at
// random, girders and walls between them.
void RandomFloor(TFszModel& m, std::mt19937& random, int side) {
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  m.ViewScale = 0.05f;
  m.ViewOriginX = 40;
  m.ViewOriginY = 460;
  for (int i = 0; i < side * side; ++i) {
    const std::int32_t n = AddNode(m, (i % side) * 3.0f, (i / side) * 3.0f);
    TFszColumnRec& c = m.Column[n];
    static const char* kNames[] = {"C1", "C2", "C3", "C4", "F1", "F2", "F9", "", "DummyN"};
    c.Name = kNames[pick(9)];
    c.Rotation = 0.25f * static_cast<float>(pick(4));
    c.AxisAngle = pick(3) == 0 ? static_cast<float>(pick(1000)) / 1000.0f : 0.0f;
    c.FaceRuleX = 1 + pick(3);
    c.FaceRuleY = 1 + pick(3);
    c.FaceOffsetX = static_cast<float>(pick(5)) * 0.05f;
    c.FaceOffsetY = static_cast<float>(pick(5)) * 0.05f;
    if (pick(4) == 0) c.SetBackX = 0.1f;
    if (pick(3) == 0) c.BottomLevel = -1.0f - static_cast<float>(pick(10)) * 0.1f;
    if (pick(12) == 0) c.PointState = -1;
    if (c.Name.str().size() > 0 && c.Name.str()[0] == 'F' && pick(2) == 0) {
      m.UpperColumn[m.UpperColumnCount] = c;
      m.UpperColumn[m.UpperColumnCount].Name = pick(2) ? "C1" : "C2";
      ++m.UpperColumnCount;
    }
  }
  for (int y = 0; y < side; ++y) {
    std::vector<std::int32_t> row;
    for (int x = 0; x < side; ++x) row.push_back(y * side + x);
    AddLine(m, row);
  }
  for (int x = 0; x < side; ++x) {
    std::vector<std::int32_t> column;
    for (int y = 0; y < side; ++y) column.push_back(y * side + x);
    AddLine(m, column);
  }
  for (int r = 0; r < m.GBWGroupnumber; ++r) {
    for (int s = 0; s < m.GBWMemberNum[r]; ++s) {
      static const char* kGirders[] = {"G1", "G2", ""};
      m.GBW[r][s].Name = kGirders[pick(3)];
      if (pick(3) == 0) m.GBW[r][s].WName = "W1";
    }
  }
  auto column = [](auto record, std::int32_t shape, float x, float y, float z) {
    auto c = record;
    c.Shape = shape;
    c.SizeX = x;
    c.SizeY = y;
    c.SizeZ = z;
    return c;
  };
  using C = TColumnLstRec;
  using P = TBColumnLstRec;
  m.ColumnCache[2] = {column(Named<C>("C1"), 1, 0.6f, 0.5f, 0), column(Named<C>("C2"), 2, 0.35f, 0, 0),
                      column(Named<C>("C3"), 3, 0.6f, 0.4f, 0.1f), column(Named<C>("C4"), 4, 0.6f, 0.4f, 0.2f)};
  m.PedestalCache[3] = {column(Named<P>("C1"), 1, 0.5f, 0.5f, 0), column(Named<P>("C2"), 2, 0.3f, 0, 0)};
  auto f1 = Named<TFootingLstRec>("F1");
  f1.SizeX = f1.SizeY = 1.6f;
  f1.Shape = 1;
  f1.H3 = -1.2f;
  auto f2 = Named<TFootingLstRec>("F2");
  f2.SizeX = 2.0f;
  f2.SizeY = 1.4f;
  f2.CutCX = f2.CutCY = 0.2f;
  f2.Shape = 3;
  m.FootingCache = {f1, f2};
  auto g2 = Named<TGirderLstRec>("G2");
  g2.WidthA = g2.WidthB = g2.WidthC = 0.45f;
  g2.DepthB = 0.9f;
  m.GirderCache[2] = {g2};
}

void VariedFloor(TFszModel& m, std::mt19937& random) {
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
  RandomFloor(m, random, 6);
  for (TColumnLstRec& c : m.ColumnCache[2]) {
    c.Shape = 1 + pick(4);
    c.SizeX = pick(3) == 0 ? 0.6f : uniform(0.1f, 1.5f);
    c.SizeY = pick(3) == 0 ? 0.6f : uniform(0.1f, 1.5f);
    c.SizeZ = pick(4) == 0 ? 0.0f : uniform(0.0f, 0.5f);
  }
  for (TFootingLstRec& f : m.FootingCache) {
    f.SizeX = uniform(0.5f, 3.0f);
    f.SizeY = uniform(0.5f, 3.0f);
    f.CutCX = pick(2) ? 0.0f : uniform(0.0f, 0.4f);
    f.CutCY = pick(2) ? 0.0f : uniform(0.0f, 0.4f);
  }
  const float face = m.ColumnCache[2][0].SizeY;
  const float widths[] = {face, face + 0.001f, face - 0.001f, face + 0.0399f, face + 0.0401f, uniform(0.1f, 1.2f)};
  auto g1 = Named<TGirderLstRec>("G1");
  g1.WidthA = g1.WidthC = uniform(0.2f, 0.8f);
  g1.WidthB = widths[pick(6)];
  g1.DepthB = uniform(0.3f, 1.0f);
  m.GirderCache[2].push_back(g1);
  for (TGirderLstRec& g : m.GirderCache[2]) {
    g.WidthB = widths[pick(6)];
    g.DepthB = pick(2) ? 0.7f : uniform(0.3f, 1.0f);
  }
  for (std::int32_t i = 0; i < m.ColumnCount; ++i) {
    TFszColumnRec& c = m.Column[i];
    if (pick(3) == 0) c.Rotation = pick(2) ? uniform(-1.0f, 1.0f) : 0.125f * static_cast<float>(pick(8));
    if (pick(3) == 0) c.AxisAngle = uniform(0.0f, 1.0f);
    if (pick(4) == 0) c.X += uniform(-0.4f, 0.4f);
    if (pick(4) == 0) c.SetBackY = uniform(-0.2f, 0.2f);
    c.FaceOffsetX = uniform(-0.3f, 0.3f);
    c.FaceOffsetY = pick(2) ? 0.0f : uniform(-0.3f, 0.3f);
    c.FaceRuleX = pick(4);
  }
  for (std::int32_t r = 0; r < m.GBWGroupnumber; ++r) {
    for (std::int32_t s = 0; s < m.GBWMemberNum[r]; ++s) {
      TFszGBWRec& g = m.GBW[r][s];
      g.GFaceRule = g.WFaceRule = pick(4);
      g.GFaceOffset = g.WFaceOffset = pick(2) ? 0.0f : uniform(-0.3f, 0.3f);
    }
  }
  JoinRun(m, pick(6), 0, 2);
  JoinRun(m, 6 + pick(6), 2, 4);
  // Arcs between neighbouring nodes, bulging either way, and a node on no column.
  for (int k = 0; k < 4; ++k) {
    const std::int32_t a = pick(30), b = a + 1 + 5 * pick(2);
    const float cx = m.Column[a].X + uniform(-3.0f, 3.0f), cy = m.Column[a].Y + uniform(-3.0f, 3.0f);
    const float radius = std::hypot(m.Column[a].X - cx, m.Column[a].Y - cy);
    const std::int32_t line = AddLine(m, {a, b}, 2, radius, cx, cy);
    m.GBW[line][0].Name = pick(2) ? "G1" : "G2";
    if (pick(2)) m.GBW[line][0].WName = "W1";
  }
  m.Column[pick(m.ColumnCount)].Name = "";
}

}  // namespace vorn::test
