#pragma once
// The composite-member export of the framing plans: for every floor the
// members as outlines with their crossing points, the nodes, the segments and
// (once) the grid lines, written as the composite plan files; the beam
// thickenings and structural slits of the composite data follow their
// members across the re-export and those whose member is gone are removed
// and reported. Runs without a display on a floor model of its own.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "plan/model/export_geometry.h"
#include "plan/model/fsz_model.h"

namespace vorn {

// Set by RegenerateAllFloors (the plans are saved); the plan window's close
// then skips its own save.
extern std::uint8_t PlanSavedOnExit;

// What the pass tells its caller besides the model's messages.
struct TExportHooks {
  // The main window's 複合部材 button shows "作成中 " + the floor's name.
  std::function<void(const std::string& caption)> FloorProgress;
  // The plan window's progress bar: item i of n of the floor being written.
  std::function<void(int item, int count)> ItemProgress;
};

// One thickening or slit removed because its member is gone.
struct TRemovedCompositeEntry {
  std::int32_t Floor = 0;
  std::int32_t Part = 0;        // 2 thickening (girder), 5 slit (wall)
  std::int32_t OldIndex = 0;    // member index in the previous export
  std::string MemberName;       // girder or wall name it belonged to
};

// The new member of every member of the previous export, -1 when it is gone.
// A member is found again where it stands (its end nodes at the same places
// within 0.001 m, the same part), or else as the same run of the same plan
// line when only its nodes were moved (only when `before` and `beforeLoc`
// are of one length). Each new member takes the first previous one free.
std::vector<std::int32_t> MatchPreviousMembers(const std::vector<TComplexRec>& now,
                                               const std::vector<TComplexPLocRec>& nowLoc,
                                               const std::vector<TComplexRec>& before,
                                               const std::vector<TComplexPLocRec>& beforeLoc);

// Registers every member of the current floor (nodes, girders, walls, mat
// slabs, slabs, in that order) as export items.
void RegisterComplexItems(TFszModel& m, TComplexExport& ex);

// Writers of the current floor (CurFloor).
void WriteComplexGX(const TFszModel& m);
void WriteComplexGL(const TFszModel& m);
void WriteComplexBG(const TFszModel& m);
// "ComplexPt" n: the outline points of the floor's members.
void WriteComplexPt(const TFszModel& m, const TComplexExport& ex);
// Points, member file, location file, and the pruning of the floor's
// thickenings and slits against the previous export. Appends what it removed.
void WriteComplexFloor(TFszModel& m, TComplexExport& ex, std::vector<TRemovedCompositeEntry>* removed = nullptr,
                       const std::function<void(int, int)>& progress = nullptr);
// Gives each opening the position of its wall run in the member list and
// writes "FixAll" n; openings on no exported wall are removed and reported.
void WriteFixAllFromPlan(TFszModel& m, const TComplexExport& ex);

// Called by the plan window's close handler; there is nothing to do.
inline void PlanCloseHook() {}

// The whole export: saves the current floor, then writes every floor's
// composite plan files. Floors whose plan cannot be read keep their previous
// export. Clears FszExportPending; leaves CurFloor at FloorCount.
// `saveCurrent` false: the current floor could not be read and is not saved.
std::vector<TRemovedCompositeEntry> RegenerateAllFloors(TFszModel& m, const TExportHooks& hooks = {},
                                                        bool saveCurrent = true);

// One floor of the export: loads floor `floor` (CurFloor := floor) and writes
// its composite plan files. False, writing nothing, when its plan cannot be read.
bool ExportPlanFloor(TFszModel& m, std::int32_t floor, std::vector<TRemovedCompositeEntry>* removed,
                     const TExportHooks& hooks = {});

// The last step of showing the plan window, shared by the window and the
// headless pass: the export of every floor when FszAutoExport is 1, then the
// import of the composite data when FszAutoImport is 1. `loaded` false: the
// floor shown could not be read and is not saved by the export.
void RunFszShowPasses(TFszModel& m, const TExportHooks& hooks = {}, bool loaded = true);

// The plan window's show handler without a window: sets FszExportPending,
// refuses without "Grid.vrn" ("通り芯が設定されていません。"), loads the grid
// copy, the list caches and floor 1, then runs RunFszShowPasses. File errors
// end the pass with a message.
void RunFszPassWithoutWindow(const std::string& workDir, const std::function<void(const std::string&)>& showMessage,
                             const TExportHooks& hooks = {});

}  // namespace vorn
