/*
 * Builds a floor's starting plan in memory, one node per grid point and one member per street
 * item, and then writes it as four files. The lists stay parallel: node i belongs to point i, and
 * member k of a row to item k of its street. The side files take their record counts from the same
 * totals.
 */
#include "plan/model/default_plan_files.h"

#include <cstring>

#include "app/sentinels.h"
#include "plan/model/fsz_file.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace pfs = platform::fs;

TFszColumnRec DefaultPlanNode(const TGridPointRec& p) {
  TFszColumnRec c{};
  c.PointState = p.Link;
  c.X = p.X + p.DX;
  c.Y = p.Y + p.DY;
  c.FaceRuleY = 3;
  c.FaceRuleX = 3;
  c.BottomLevel = kNotSet;
  c.GLLevel = kNotSet;
  return c;
}

// Needs k below street.size(), as the item is read unchecked.
TFszGBWRec DefaultPlanMember(const std::vector<TGridLineRec>& street, std::size_t k) {
  const TGridLineRec& item = street[k];
  TFszGBWRec g{};
  g.Kind = item.Kind;
  g.StColumn = g.StColumnW = item.StColumn;
  g.EdColumn = g.EdColumnW = item.EdColumn;
  g.ArcRise = item.Rise;
  g.ArcMidX = item.MidX;
  g.ArcMidY = item.MidY;
  g.ArcRadius = item.Radius;
  g.ArcCentreX = item.CentreX;
  g.ArcCentreY = item.CentreY;
  g.ArcStNode = g.WArcStNode = item.ArcSt;
  g.ArcEdNode = g.WArcEdNode = item.ArcEd;
  g.TopLevelSt = g.TopLevelEd = kNotSet;
  g.WallHeightSt = g.WallHeightEd = kNotSet;
  g.GFaceRule = 3;
  g.WFaceRule = 3;
  // An end is "A" at the street's end or beside a deleted item (Kind -1), otherwise "C". Two live
  // items in a row get A/C and C/A; with a deleted one between them, both get A/A.
  g.EndCodeSt = (k == 0 || street[k - 1].Kind == -1) ? "A" : "C";
  g.EndCodeEd = (k + 1 == street.size() || street[k + 1].Kind == -1) ? "A" : "C";
  // The five opening slots of the older layout start with type 1 (+272 + 4j).
  const std::int32_t one = 1;
  // Record offset 272 is index 152 of OldOpenings, counted from offset 120; the last slot, j = 4,
  // starts at index 168.
  for (int j = 0; j < 5; ++j) std::memcpy(g.OldOpenings + (272 - 120) + 4 * j, &one, 4);
  return g;
}

void WriteDefaultFloorPlan(const std::string& workDir, std::int32_t floor, const std::vector<TGridPointRec>& points,
                           const std::vector<std::vector<TGridLineRec>>& streets,
                           const std::vector<ShortString<6>>& streetNames) {
  TFszFile d;
  d.Nodes.reserve(points.size());
  for (const TGridPointRec& p : points) d.Nodes.push_back(DefaultPlanNode(p));
  std::size_t items = 0;
  for (const auto& street : streets) {
    std::vector<TFszGBWRec> row;
    row.reserve(street.size());
    for (std::size_t k = 0; k < street.size(); ++k) row.push_back(DefaultPlanMember(street, k));
    d.Members.push_back(std::move(row));
    items += street.size();
  }
  d.Points = points;
  d.Lines = streets;
  d.LineNames = streetNames;
  // Gives every street a name entry: missing names become empty and surplus ones are dropped.
  d.LineNames.resize(streets.size());
  WriteFszFile(FloorFilePath(workDir, "Fsz", floor), d);

  pfs::WriteBareFile(FloorFilePath(workDir, "FszRa", floor), std::vector<float>(points.size(), kNotSet));
  pfs::WriteBareFile(FloorFilePath(workDir, "FszIron", floor), std::vector<TFszIronRec>(points.size()));
  // Two records per member: streets of 3 and 4 items give 14.
  pfs::WriteBareFile(FloorFilePath(workDir, "FszSR", floor), std::vector<TFszSRRec>(2 * items));
}

}  // namespace vorn
