/*
 * Saves the grid and then rebuilds the floor plans from it, asking first if that would replace
 * existing ones. SaveGridAndPlans drives the rest: the plan check decides whether to ask, and
 * deletion runs before writing so that no companion file of an old plan is left beside a new one.
 * Paths are formed by plain concatenation, so workDir must end with its separator.
 */
#include "grid/window/grid_close.h"

#include <vector>

#include "grid/grid_file.h"
#include "plan/model/default_plan_files.h"
#include "plan/model/floor_plan_files.h"
#include "plan/model/fsz_file.h"
#include "platform/fs/files.h"

namespace vorn {

namespace pfs = platform::fs;

bool AnyFloorPlanExists(const std::string& workDir, std::int32_t floorCount) {
  for (std::int32_t n = 1; n <= floorCount; ++n)
    if (pfs::FileExists(FloorFilePath(workDir, "Fsz", n))) return true;
  return false;
}

void DeletePlanDependentFiles(const std::string& workDir, std::int32_t floorCount) {
  auto remove = [](const std::string& path) {
    if (pfs::FileExists(path)) pfs::DeleteFile(path);
  };
  // The composite grid lines are kept once per project, not per floor.
  for (const char* name : {"VEGrid.vrn", "ComplexFixSize.vrn", "ComplexBGX.vrn", "ComplexBGY.vrn"})
    remove(workDir + name);
  // ComplexBGX and ComplexBGY are also in the list above: those are the project's files, these the
  // numbered ones of each floor.
  static const char* const kStems[] = {
      "ComplexMashiconGNew", "ComplexRegFix", "ComplexRegSlit", "ComplexPLoc", "FixAll",  "Complex",
      "ComplexPt",           "ComplexGX",     "ComplexBGX",     "ComplexBGY",  "ComplexGL", "FszSlabLoc",
      "FszRPlateLoc",        "FszIron",       "FszRa",          "FszSR",
      // Written by every plan save; a default plan has none, and a stale one
      // would pair the old segments' details with the new segments.
      "FszSRDetail"};
  for (std::int32_t n = 1; n <= floorCount; ++n)
    for (const char* stem : kStems) remove(FloorFilePath(workDir, stem, n));
}

void WriteDefaultPlans(const std::string& workDir, const TGridModel& m, std::int32_t floorCount) {
  // Counts are held within the array sizes, and a negative one gives an empty range.
  const std::int32_t pointCount = std::min(m.PointCount, kGridMaxPoints);
  const std::int32_t streetCount = std::min(m.StreetCount, kGridMaxStreets);
  std::vector<TGridPointRec> points(m.Points, m.Points + std::max(pointCount, 0));
  std::vector<std::vector<TGridLineRec>> streets;
  std::vector<ShortString<6>> names;
  for (std::int32_t s = 0; s < streetCount; ++s) {
    // A street without items still gets its entry, which keeps streets and names in step by index.
    const std::int32_t count = std::max(0, std::min(m.StreetItemCounts[s], kGridMaxItems));
    streets.emplace_back(m.StreetItems[s], m.StreetItems[s] + count);
    names.push_back(m.StreetNames[s]);
  }
  for (std::int32_t n = 1; n <= floorCount; ++n) WriteDefaultFloorPlan(workDir, n, points, streets, names);
  WriteFszVersion(workDir);
}

bool SaveGridAndPlans(const std::string& workDir, const TGridModel& model, std::int32_t floorCount,
                      const PlanInitQuestions& ask) {
  // Written before the questions, so a No keeps the new grid beside the old plans.
  TGridFile::Write(workDir + kGridFileName, model);
  if (AnyFloorPlanExists(workDir, floorCount)) {
    // A question without a callback counts as No, so nothing is erased unasked.
    if (!ask.Initialise || !ask.Initialise()) return false;
    if (!ask.ConfirmErase || !ask.ConfirmErase()) return false;
    DeletePlanDependentFiles(workDir, floorCount);
  }
  WriteDefaultPlans(workDir, model, floorCount);
  return true;
}

}  // namespace vorn
