/*
 * Turns the saved grid into a new floor and sets a footing's offset from the column standing above
 * it. The grid file is read whole into a local GridFileData first; only after that succeeds is the
 * model's grid copy overwritten, and then nodes and members are derived from that copy. A failed
 * read therefore leaves the model as it was. The alignment works on one node and one axis, and
 * steers the shared size and offset lookups through UpperColumnMode and UpperNodeIndex, which must
 * be set before those calls.
 */
#include "plan/model/floor_reset.h"

#include <cmath>
#include <string>

#include "app/program_tables.h"
#include "app/sentinels.h"
#include "plan/model/plan_member_lookup.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace pfs = platform::fs;

namespace {

// The grid file as the plan's grid copy takes it (the final reserved int32 is
// not read). Counts are checked against the plan's capacities.
struct GridFileData {
  std::int32_t nX = 0, nY = 0;
  std::vector<TGridBaseRec> Lattice;
  std::vector<TGridPointRec> Points;
  std::vector<std::vector<TFszLineRec>> Lines;
  std::vector<ShortString<6>> LineNames;
  std::vector<float> XSpans, YSpans;
  std::vector<ShortString<6>> XNames, YNames;
};

GridFileData ReadGridFile(const std::string& path) {
  pfs::ByteReader r = pfs::ByteReader::FromFile(path);
  GridFileData g;
  // One below the name capacity, because each axis has one more name than spans: 500 spans bring
  // 501 names, which just fill the model's name array.
  g.nX = r.ReadCount(kFszGridNameCapacity - 1);
  g.nY = r.ReadCount(kFszGridNameCapacity - 1);
  const std::int32_t nP = r.ReadCount(kFszNodeCapacity);
  // Each axis can be within its own limit while the lattice is not: 500 by 500 would need 250000
  // entries, against 10001 in the model.
  if (static_cast<long long>(g.nX) * g.nY > kFszNodeCapacity) {
    r.Fail("ファイル「" + pfs::ExtractFileName(path) + "」の格子点が多すぎます。");
  }
  g.Lattice = r.ReadRecords<TGridBaseRec>(static_cast<std::size_t>(g.nX) * g.nY);
  g.Points = r.ReadRecords<TGridPointRec>(static_cast<std::size_t>(nP));
  const std::int32_t nS = r.ReadCount(kFszLineCapacity);
  std::vector<std::int32_t> counts(static_cast<std::size_t>(nS));
  // The segment counts of all lines stand together ahead of the first record, so they are
  // collected before any line is read.
  for (auto& c : counts) c = r.ReadCount(kFszSegmentCapacity);
  for (std::int32_t c : counts) g.Lines.push_back(r.ReadRecords<TFszLineRec>(static_cast<std::size_t>(c)));
  g.LineNames = r.ReadRecords<ShortString<6>>(static_cast<std::size_t>(nS));
  g.XSpans = r.ReadRecords<float>(static_cast<std::size_t>(g.nX));
  g.YSpans = r.ReadRecords<float>(static_cast<std::size_t>(g.nY));
  g.XNames = r.ReadRecords<ShortString<6>>(static_cast<std::size_t>(g.nX) + 1);
  g.YNames = r.ReadRecords<ShortString<6>>(static_cast<std::size_t>(g.nY) + 1);
  return g;
}

// An empty name is no column name; the length test also keeps the first character from being read
// when there is none.
bool IsColumnName(const ShortString<7>& name) {
  return name.len > 0 && (name.data[0] == 'C' || name.data[0] == 'c');
}

}  // namespace

bool ResetFloorToGrid(TFszModel& m) {
  const std::string path = pfs::JoinPath(m.WorkDir, "Grid.vrn");
  if (!pfs::FileExists(path)) return true;
  GridFileData g;
  try {
    g = ReadGridFile(path);
  } catch (const pfs::RecordFileError& e) {
    if (m.ShowMessage) m.ShowMessage(e.what());
    return false;
  }

  // Only slots below the new counts are overwritten. Older entries beyond them stay in the arrays,
  // so readers must keep to the counts.
  m.GridXCount = g.nX;
  m.GridYCount = g.nY;
  std::copy(g.Lattice.begin(), g.Lattice.end(), m.Lattice);
  m.PointCount = static_cast<std::int32_t>(g.Points.size());
  std::copy(g.Points.begin(), g.Points.end(), m.Points);
  m.LineCount = static_cast<std::int32_t>(g.Lines.size());
  for (std::size_t i = 0; i < g.Lines.size(); ++i) {
    m.LineSegCount[i] = static_cast<std::int32_t>(g.Lines[i].size());
    std::copy(g.Lines[i].begin(), g.Lines[i].end(), m.Line[i]);
  }
  std::copy(g.LineNames.begin(), g.LineNames.end(), m.LineNames);
  std::copy(g.XSpans.begin(), g.XSpans.end(), m.GridXSpans);
  std::copy(g.YSpans.begin(), g.YSpans.end(), m.GridYSpans);
  std::copy(g.XNames.begin(), g.XNames.end(), m.GridXNames);
  std::copy(g.YNames.begin(), g.YNames.end(), m.GridYNames);

  for (std::int32_t i = 0; i < m.PointCount; ++i) {
    const TGridPointRec& p = m.Points[i];
    TFszColumnRec& c = m.Column[i];
    c.Status = 0;
    c.PointState = p.Link;
    c.X = p.X + p.DX;
    c.Y = p.Y + p.DY;
    c.SetBackX = 0;
    c.SetBackY = 0;
    c.ScreenX = c.ScreenY = 0;
    c.PixelDX = c.PixelDY = 0;
    c.Name.len = 0;
    c.FaceRuleX = c.FaceRuleY = 3;
    c.FaceOffsetX = c.FaceOffsetY = 0;
    c.AxisAngle = 0;
    c.Rotation = 0;
    c.BottomLevel = kNotSet;
    c.GLLevel = kNotSet;
    m.RubbleHeight[i] = kNotSet;
  }
  m.ColumnCount = m.PointCount;

  for (std::int32_t i = 0; i < m.LineCount; ++i) {
    const std::int32_t n = m.LineSegCount[i];
    for (std::int32_t j = 0; j < n; ++j) {
      const TFszLineRec& l = m.Line[i][j];
      TFszGBWRec& g2 = m.GBW[i][j];
      g2.Status = 0;
      g2.Kind = l.Kind;
      g2.StColumn = l.StColumn;
      g2.EdColumn = l.EdColumn;
      g2.ArcRise = l.Rise;
      g2.ArcMidX = l.MidX;
      g2.ArcMidY = l.MidY;
      g2.ArcRadius = l.Radius;
      g2.ArcCentreX = l.CentreX;
      g2.ArcCentreY = l.CentreY;
      g2.ArcStNode = l.ArcSt;
      g2.ArcEdNode = l.ArcEd;
      g2.Name.len = 0;
      g2.TopLevelSt = g2.TopLevelEd = kNotSet;
      // An end is outer ("A") at the end of the line or beside a segment of Kind -1, otherwise
      // inner ("C"). With kinds 0, 0, -1, 0 the first segment gets A/C, the second C/A and the
      // last A/A. The neighbour's kind comes from the grid line, since the next member record is
      // not filled yet.
      g2.EndCodeSt = (j == 0 || m.Line[i][j - 1].Kind == -1) ? "A" : "C";
      g2.EndCodeEd = (j == n - 1 || m.Line[i][j + 1].Kind == -1) ? "A" : "C";
      g2.GFaceRule = 3;
      g2.GFaceOffset = 0;
      g2.WName.len = 0;
      g2.StColumnW = l.StColumn;
      g2.EdColumnW = l.EdColumn;
      g2.WArcStNode = l.ArcSt;
      g2.WArcEdNode = l.ArcEd;
      g2.WallHeightSt = g2.WallHeightEd = kNotSet;
      g2.WFaceRule = 3;
      g2.WFaceOffset = 0;
    }
    // Member rows mirror the grid lines, so the same row and segment index addresses both arrays.
    m.GBWMemberNum[i] = n;
  }
  m.FixAllList.clear();
  m.GBWGroupnumber = m.LineCount;
  m.SlabCount = 0;
  m.RPlateCount = 0;
  return true;
}

void AlignFootingToUpperColumn(TFszModel& m, std::int32_t node, std::int32_t axis) {
  if (node < 0 || node >= m.ColumnCount || node >= kFszNodeCapacity) return;
  TFszColumnRec& c = m.Column[node];
  // The axis is reset before any search, so each early return below leaves it at rule 3, value 0.
  // Any other axis value changes nothing.
  if (axis == 1) {
    c.FaceRuleY = 3;
    c.FaceOffsetY = 0;
  } else if (axis == 2) {
    c.FaceRuleX = 3;
    c.FaceOffsetX = 0;
  } else {
    return;
  }
  m.UpperColumnMode = 0;
  if (IsColumnName(c.Name) || CurFloor + 1 > FloorCount) return;

  std::int32_t found = kNoIndex;
  for (std::int32_t i = 0; i < m.UpperColumnCount && i < kFszNodeCapacity; ++i) {
    // The first node within 0.001 on both axes wins. From 16384 upwards neighbouring floats lie
    // further apart than that, so only equal coordinates match there.
    if (std::fabs(m.UpperColumn[i].X - c.X) < 0.001f && std::fabs(m.UpperColumn[i].Y - c.Y) < 0.001f) {
      found = i;
      break;
    }
  }
  if (found == kNoIndex) return;
  const TFszColumnRec& up = m.UpperColumn[found];
  if (!IsColumnName(up.Name)) return;

  // The column above is looked up, and its rules taken, while the flag is set.
  m.UpperColumnMode = 1;
  m.UpperNodeIndex = found;
  const TColumnSizeResult size = GetFszColumnSize(m, 1, up.Name.str());
  float acrossX = size.ColSizeX;  // size A
  float acrossY = size.ColSizeY;  // size B
  // Shape 3 adds its third size to the Y extent: sizes 600, 400 and 200 give 600 by 600. Shape 2
  // uses twice size A both ways: 400 gives 800 by 800.
  if (size.ColShape == 3) acrossY += size.ColSizeZ;
  if (size.ColShape == 2) acrossX = acrossY = 2 * size.ColSizeX;
  const float rot = up.Rotation;
  // Rotations of about 0 and 0.5 keep the extents as they are; any other value, such as 0.25,
  // swaps them, so 600 by 800 becomes 800 by 600.
  const bool quarter = !(std::fabs(rot) < 0.0001f || std::fabs(rot - 0.5f) < 0.0001f);
  if (quarter) std::swap(acrossX, acrossY);
  const TOffsetResult off = GetFszColumnOffset(m, node, acrossX, acrossY);
  // Both offsets are computed, but only the requested axis takes its value, so the other axis
  // keeps its own setting.
  if (axis == 1) {
    c.FaceOffsetY = off.OffsetY;
  } else {
    c.FaceOffsetX = off.OffsetX;
  }
  // Left set, the flag would make later outline work refer to the floor above.
  m.UpperColumnMode = 0;
}

}  // namespace vorn
