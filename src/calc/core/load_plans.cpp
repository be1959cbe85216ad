/*
 * Loads each floor's plan and its companion files into the plan caches. One floor at a time, the
 * files are read into a local and completed with replacements, then the floor's lists and counts
 * are emptied and, if there is a plan, refilled. The members of all rows lie in one flat list per
 * floor, and the edge work and detail lists hold one record per segment, so a segment index is
 * valid in all of them. Wall-end records and rubble heights are matched to the nodes by index in
 * the same way.
 */
#include "calc/core/load_plans.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "app/program_tables.h"
#include "app/sentinels.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/plan_cache.h"
#include "plan/model/fsz_file.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace fs = platform::fs;

namespace {

// The files of one floor, read whole before the floor's caches change.
struct TFloorFiles {
  std::optional<TFszFile> Plan;
  std::vector<TFszIronRec> Iron;
  std::vector<float> Rubble;
  std::vector<TFszSRDetailRec> Detail;  // slabs, then mat slabs
};

template <class T>
std::optional<std::vector<T>> ReadIfPresent(const std::string& path, std::size_t count) {
  // nullopt tells an absent file from an empty one, so the caller can supply the replacement.
  if (!fs::FileExists(path)) return std::nullopt;
  return fs::ReadBareFile<T>(path, count);
}

TFloorFiles ReadFloor(const std::string& workDir, std::int32_t f) {
  TFloorFiles d;
  const std::string fszPath = FloorFilePath(workDir, "Fsz", f);
  if (!fs::FileExists(fszPath)) return d;
  d.Plan = ReadFszFile(fszPath);
  const std::size_t nodes = d.Plan->Nodes.size();
  std::size_t segments = 0;
  // Total over all rows: rows of 2 and 3 segments give 5, and the detail file must then hold 10
  // records.
  for (const auto& row : d.Plan->Members) segments += row.size();
  if (auto iron = ReadIfPresent<TFszIronRec>(FloorFilePath(workDir, "FszIron", f), nodes))
    d.Iron = std::move(*iron);
  else
    d.Iron.assign(nodes, TFszIronRec{});
  if (auto rubble = ReadIfPresent<float>(FloorFilePath(workDir, "FszRa", f), nodes))
    d.Rubble = std::move(*rubble);
  else
    d.Rubble.assign(nodes, kNotSet);
  if (auto detail = ReadIfPresent<TFszSRDetailRec>(FloorFilePath(workDir, "FszSRDetail", f), 2 * segments))
    d.Detail = std::move(*detail);
  else
    d.Detail.assign(2 * segments, TFszSRDetailRec{});
  return d;
}

// Takes the leading bytes of the file record, so TCalcMemberRec must keep the same layout as the
// start of TFszGBWRec. The assertion checks the size only, not the order of the fields.
TCalcMemberRec MemberOf(const TFszGBWRec& g) {
  static_assert(sizeof(TCalcMemberRec) <= sizeof(TFszGBWRec));
  TCalcMemberRec m;
  std::memcpy(&m, &g, sizeof m);
  return m;
}

}  // namespace

void LoadFramingPlans() {
  TCalcWorkspace& ws = CalcWork();
  if (!ws.PlanRecords) ws.PlanRecords = std::make_shared<TPlanRecordCache>();
  if (!ws.DriverWork) ws.DriverWork = std::make_shared<TDriverWorkCache>();
  TPlanRecordCache& p = *ws.PlanRecords;
  TDriverWorkCache& w = *ws.DriverWork;
  const std::int32_t last = std::clamp(FloorCount, 1, kCalcMaxFloors);

  for (std::int32_t f = 1; f <= last; ++f) {
    // Read before the floor's lists are freed: if floor 3 throws, floors 1 and 2 are new and floor
    // 3 is untouched.
    TFloorFiles d = ReadFloor(ws.WorkDir, f);

    p.PlanPoints[f].Free();
    p.PlanLines[f].Free();
    p.PlanNodes[f].Free();
    ws.PlanMembers[f].Free();
    p.PlanRPlates[f].Free();
    p.PlanSlabs[f].Free();
    p.PlanIron[f].Free();
    // Swapping with an empty vector also releases the storage, which clear() would keep.
    std::vector<float>().swap(ws.PlanRa[f]);
    p.PlanSRDetailSlab[f].Free();
    p.PlanSRDetailRPlate[f].Free();
    w.RPlateEdgeWork[f].Free();
    w.SlabEdgeWork[f].Free();
    // The counts describe the lists: a floor without a plan has none.
    ws.PlanNodeCount[f] = ws.PlanRowCount[f] = ws.PlanRPlateCount[f] = 0;
    ws.PlanSlabCount[f] = ws.PlanPointCount[f] = ws.PlanLineCount[f] = 0;
    // Zeroed over the whole array: a plan of 3 rows after one of 5 must not keep the old counts at
    // indexes 3 and 4.
    std::fill(std::begin(ws.PlanRowSegs[f]), std::end(ws.PlanRowSegs[f]), 0);
    std::fill(std::begin(ws.PlanLineSegs[f]), std::end(ws.PlanLineSegs[f]), 0);
    for (auto& name : ws.PlanLineNames[f]) name.clear();
    if (!d.Plan) continue;
    const TFszFile& plan = *d.Plan;

    ws.PlanNodeCount[f] = static_cast<std::int32_t>(plan.Nodes.size());
    for (const TFszColumnRec& node : plan.Nodes) p.CurPlanNode = p.PlanNodes[f].Add(node);

    ws.PlanRowCount[f] = static_cast<std::int32_t>(plan.Members.size());
    std::size_t segments = 0;
    for (std::size_t r = 0; r < plan.Members.size(); ++r) {
      // These counts are needed to find a row in the flat list: after a first row of 2 segments,
      // the next starts at index 2.
      ws.PlanRowSegs[f][r] = static_cast<std::int32_t>(plan.Members[r].size());
      for (const TFszGBWRec& g : plan.Members[r]) ws.CurPlanMember = ws.PlanMembers[f].Add(MemberOf(g));
      segments += plan.Members[r].size();
    }
    for (std::size_t s = 0; s < segments; ++s) w.RPlateEdgeWork[f].Add(TEdgeWorkRec{});
    for (std::size_t s = 0; s < segments; ++s) w.SlabEdgeWork[f].Add(TEdgeWorkRec{});

    ws.PlanRPlateCount[f] = static_cast<std::int32_t>(plan.RPlates.size());
    for (const TFszSlabRec& region : plan.RPlates) p.PlanRPlates[f].Add(region);
    ws.PlanSlabCount[f] = static_cast<std::int32_t>(plan.Slabs.size());
    for (const TFszSlabRec& region : plan.Slabs) p.PlanSlabs[f].Add(region);

    ws.PlanPointCount[f] = static_cast<std::int32_t>(plan.Points.size());
    for (const TGridPointRec& point : plan.Points) p.CurPlanPoint = p.PlanPoints[f].Add(point);

    ws.PlanLineCount[f] = static_cast<std::int32_t>(plan.Lines.size());
    for (std::size_t l = 0; l < plan.Lines.size(); ++l) {
      ws.PlanLineSegs[f][l] = static_cast<std::int32_t>(plan.Lines[l].size());
      for (const TFszLineRec& line : plan.Lines[l]) p.PlanLines[f].Add(line);
    }
    for (std::size_t l = 0; l < plan.LineNames.size(); ++l) ws.PlanLineNames[f][l] = plan.LineNames[l];

    for (const TFszIronRec& iron : d.Iron) p.PlanIron[f].Add(iron);
    ws.PlanRa[f] = std::move(d.Rubble);
    for (std::size_t s = 0; s < segments; ++s) p.PlanSRDetailSlab[f].Add(d.Detail[s]);
    // The second half of the detail records belongs to the mat slabs: with 5 segments, records 5
    // to 9.
    for (std::size_t s = 0; s < segments; ++s) p.PlanSRDetailRPlate[f].Add(d.Detail[segments + s]);
  }
}

}  // namespace vorn
