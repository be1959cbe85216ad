#pragma once
// The file work of closing the grid-line window: "Grid.vrn" every time, then,
// for every floor, a default framing plan built from the grid, unless plan
// data exist and the user keeps them. Re-initialising deletes the plan and
// composite-member files that depend on the grid first.

#include <cstdint>
#include <functional>
#include <string>

#include "grid/grid_model.h"

namespace vorn {

inline constexpr const char kAskInitialisePlans[] = "入力済みの伏図データを初期化しますか？";
inline constexpr const char kConfirmErasePlans[] = "伏図のデータがすべて抹消されますが、実行してよろしいですか？";

// True when "Fsz" n ".vrn" exists for some floor 1..floorCount.
bool AnyFloorPlanExists(const std::string& workDir, std::int32_t floorCount);

// Deletes, where they exist, the files that a plan re-initialisation makes
// stale: "VEGrid.vrn", "ComplexFixSize.vrn", "ComplexBGX.vrn",
// "ComplexBGY.vrn" and, per floor, the composite-member files and the plan
// companion files ("FszSRDetail" n included). "Fsz" n and "FszVer.vrn" stay:
// the default plans overwrite them.
void DeletePlanDependentFiles(const std::string& workDir, std::int32_t floorCount);

// Writes the default plan files of every floor and "FszVer.vrn".
void WriteDefaultPlans(const std::string& workDir, const TGridModel& model, std::int32_t floorCount);

// The two questions of the close; each returns true for Yes.
struct PlanInitQuestions {
  std::function<bool()> Initialise;  // "入力済みの伏図データを初期化しますか？"
  std::function<bool()> ConfirmErase;  // "伏図のデータがすべて抹消されますが、…"
};

// Steps 1 to 5 of the close: writes "Grid.vrn"; asks when plan data exist;
// deletes and writes the default plans when none existed or both answers were Yes.
// Returns true when the default plans were written.
bool SaveGridAndPlans(const std::string& workDir, const TGridModel& model, std::int32_t floorCount,
                      const PlanInitQuestions& ask);

}  // namespace vorn
