/*
 * Turns the choices of the option window into an ordered list of floor and kind steps and runs the
 * member driver of each. Control passes through checks and questions that can refuse the run, then
 * the loaders, the step loop, and last the totals and option files. The open workspace ties these
 * together: the loop stores the kind and floor there before each driver call, because Run takes no
 * arguments.
 */
#include "calc/core/calc_run.h"

#include <algorithm>
#include <exception>
#include <map>
#include <string>

#include "app/formula.h"
#include "app/program_tables.h"
#include "calc/core/calc_dialog.h"
#include "calc/core/calc_drivers.h"
#include "calc/core/calc_globals.h"
#include "calc/core/calc_options.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/gas_names.h"
#include "calc/core/load_complex.h"
#include "calc/core/load_lists.h"
#include "calc/core/load_plans.h"
#include "calc/core/load_shiyo.h"
#include "calc/core/member_kind_names.h"
#include "calc/core/option_files.h"
#include "calc/core/option_take.h"
#include "calc/core/zatsu_options.h"
#include "platform/fs/deferred_writes.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace {

// The drivers of one floor with ranges 1 and 2.
constexpr std::int32_t kFloorOrder[] = {skWall, skRPlate, skSlab, skGirder, skFooting, skPedestal,
                                        skColumn, skStair, skZatsu1, skZatsu2, skZatsu3};

// The list is used as it stands and not followed further: a footing run gets the wall and girder
// passes, but not the plate and slab passes that a girder run adds.
std::vector<std::int32_t> Prerequisites(std::int32_t section) {
  switch (section) {
    case skFooting: return {skWall, skGirder};
    case skPedestal: return {skWall};
    case skColumn: return {skWall};
    case skGirder: return {skRPlate, skSlab, skWall};
    default: return {};
  }
}

// A combo box with nothing selected gives -1, which counts as item 0 here.
std::int32_t ZatsuKindOf(std::int32_t comboItem) { return std::max<std::int32_t>(comboItem, 0); }

const std::vector<std::string> kWaitLines = {"", "計 算 中 で す", "", "し ば ら く お 待 ち 下 さ い"};

// Stops the run: the progress window goes, the message is shown.
TCalcRunEnd Stop(TCalcRunEnd end, const std::string& message) {
  // An empty message means the user has already been told or has answered, so only the window
  // closes.
  CalcProgressClose();
  if (!message.empty()) CalcInform(message);
  return end;
}

// Builds the heading line of a failure message. A floor out of range or a kind without a name is
// left out; when both are missing there is no line break either, and the error text stands alone.
std::string Where(std::int32_t floor, std::int32_t kind) {
  std::string out = floor >= 1 && floor <= kMaxFloors ? FloorNames[floor].str() : std::string();
  const std::string name = MemberKindNameOf(kind);
  if (!name.empty()) out += (out.empty() ? "" : " ") + name;
  return out.empty() ? out : out + "\r\n";
}

bool SpecIndexesValid(const TCalcWorkspace& ws) {
  // The clamp keeps the loop inside SpecNo, whose columns count from 0: floor 1 is column 0.
  const std::int32_t floors = std::clamp<std::int32_t>(FloorCount, 0, kShiyoFloorSlots);
  for (std::int32_t f = 1; f <= floors; ++f)
    for (int part = 0; part < kShiyoPartCount; ++part) {
      const std::int32_t s = ws.CalcShiyoType.SpecNo[part][f - 1];
      if (s < 0 || s > 4) return false;
    }
  return true;
}

}  // namespace

// For range 3, the column kind and two floors the steps are wall 1, column 1, wall 2, column 2.
// The wall steps carry the progress flag, but their ProgressKind is the column, so the user sees
// the kind that was chosen.
std::vector<TCalcStep> CalcSteps(std::int32_t range, std::int32_t section, std::int32_t floor,
                                 std::int32_t floorCount) {
  std::vector<TCalcStep> steps;
  const bool allFloors = range == 1 || range == 3;
  const std::int32_t first = allFloors ? 1 : floor;
  const std::int32_t last = allFloors ? floorCount : floor;
  for (std::int32_t f = first; f <= last; ++f) {
    if (range == 1 || range == 2) {
      for (std::int32_t kind : kFloorOrder) steps.push_back({f, kind, true, kind});
      continue;
    }
    bool progress = range == 3 || f == first;
    for (std::int32_t kind : Prerequisites(section)) {
      steps.push_back({f, kind, progress, section});
      progress = false;
    }
    steps.push_back({f, section, progress, section});
  }
  return steps;
}

std::vector<std::string> CalcProgressLines(std::int32_t floor, std::int32_t kind) {
  std::string floorPart = floor >= 1 && floor <= kMaxFloors ? FloorNames[floor].str() : std::string();
  // The added blanks separate a short floor name from the kind; the cut limits the floor part to
  // 13 bytes.
  floorPart = platform::text::CutBytes(floorPart + "   ", 13);
  return {"", floorPart + MemberKindNameOf(kind), "", "計 算 中 "};
}

TCalcRunEnd RunCalculation(TCalcOptionControls& c, TDataCheck& check, bool spanPanelOpen) {
  TCalcWorkspace& ws = CalcWork();
  const TCalcMessageSink tell = [](const std::string& text) { CalcInform(text); };
  const std::int32_t range = c.rgCalcType + 1;

  // A run of one kind without the kind, or of one floor without the floor,
  // would compute nothing and still report success: refuse it first.
  if ((range == 3 || range == 4) && !IsSectionKind(c.cbSection + 1)) return Stop(TCalcRunEnd::Refused, kNoSectionMessage);
  // Item 0 is a valid choice and -1 means none. Ranges 1 and 3 go through all floors and need no
  // choice.
  if ((range == 2 || range == 4) && (c.cbCalcFl < 0 || c.cbCalcFl >= FloorCount))
    return Stop(TCalcRunEnd::Refused, kNoFloorMessage);

  if (c.rgShiyoDrive == 0 && !CalcAskYesNo(kSharedShiyoQuestion)) return TCalcRunEnd::Refused;
  CheckItemIndex = 0;
  KikakuNashiFlag = 0;
  // A flag left set by a cancelled run would end this one after its first driver.
  CalcAbortFlag = 0;
  BuildGasNames();

  // The names and kinds are stored before they are checked, so they stay stored even when the
  // check refuses the run.
  ZatsuSlabName1 = c.edSlabName1;
  ZatsuSlabName2 = c.edSlabName2;
  ZatsuWallName1 = c.edWallName1;
  ZatsuWallName2 = c.edWallName2;
  ZatsuSlabKind1 = c.cbSlabName1;
  ZatsuSlabKind2 = c.cbSlabName2;
  ZatsuWallKind1 = c.cbWallName1;
  ZatsuWallKind2 = c.cbWallName2;
  const std::string zatsu = CheckZatsuOptions(
      {ZatsuSlabName1.view(), ZatsuKindOf(ZatsuSlabKind1)}, {ZatsuSlabName2.view(), ZatsuKindOf(ZatsuSlabKind2)},
      {ZatsuWallName1.view(), ZatsuKindOf(ZatsuWallKind1)}, {ZatsuWallName2.view(), ZatsuKindOf(ZatsuWallKind2)});
  if (!zatsu.empty()) return Stop(TCalcRunEnd::Refused, zatsu);
  if (spanPanelOpen) return Stop(TCalcRunEnd::Refused, kSpanPanelOpenMessage);

  try {
    check.CheckNames(tell);
  } catch (const std::exception& e) {
    return Stop(TCalcRunEnd::Refused, e.what());
  }
  // The question asks whether to stop, so here Yes refuses the run and No goes on.
  if (NamesMatchedFlag == 0 && CalcAskYesNo(kNamesUnmatchedQuestion)) return TCalcRunEnd::Refused;

  CalcProgress(kWaitLines, false);
  ws.ShiyoSource = c.rgShiyoDrive + 1;
  try {
    // Without its specification the run would compute with whatever the
    // cache held before: stop after the loader's message.
    if (!LoadShiyo(tell)) return Stop(TCalcRunEnd::Refused, std::string());
  } catch (const std::exception& e) {
    return Stop(TCalcRunEnd::Refused, e.what());
  }
  if (!SpecIndexesValid(ws)) return Stop(TCalcRunEnd::Refused, kShiyoIndexMessage);

  try {
    TakeOptionsFromControls(c);
  } catch (const std::exception& e) {
    return Stop(TCalcRunEnd::Refused, e.what());
  }
  if (c.rgKgOrM == 1) {
    if (CalcAskYesNo(kMetreUnitQuestion)) {
      ws.IsKgOutput = 0;
    } else {
      // Answering No does not stop the run: it goes on in kilograms, and the window's choice is
      // set back to match.
      ws.IsKgOutput = 1;
      c.rgKgOrM = 0;
    }
  } else {
    ws.IsKgOutput = 1;
  }
  LastCondition.IsKgOutput = ws.IsKgOutput;

  ws.CalcRange = range;
  ws.CalcSection = c.cbSection + 1;
  // The floor list runs from the top down: with 5 floors item 0 is floor 5 and item 4 is floor 1.
  ws.CalcFloor = FloorCount - c.cbCalcFl;
  try {
    LoadLstData();
    LoadFramingPlans();
    LoadComplexData(tell);
  } catch (const std::exception& e) {
    return Stop(TCalcRunEnd::Refused, e.what());
  }

  // The passes and the totals replace thousands of result files: a thread
  // writes them beside the passes, and they are all written when the run
  // returns; a file that could not be written ends the run as failed.
  platform::fs::TDeferredWrites writes;
  // No junction deductions of an earlier run count in this one.
  ws.WallPassFloor = ws.GirderPassFloor = 0;
  std::map<std::string, std::string> runWideWrites;
  ws.RunWideWrites = &runWideWrites;
  // The map is local to this call, so the workspace must not keep its address. The destructor
  // clears the pointer on every way out, and runs before the map is destroyed because it was
  // declared later.
  struct TEndOfRun {
    TCalcWorkspace& Ws;
    ~TEndOfRun() { Ws.RunWideWrites = nullptr; }
  } endOfRun{ws};
  const TCalcDriverTable& drivers = CalcDrivers();
  // Declared outside the try block so that the handler can name the step that failed.
  std::int32_t floor = ws.CalcFloor;
  std::int32_t kind = ws.CalcSection;
  try {
    // The step list is built once, before the first pass, so the loop may overwrite CalcSection
    // and CalcFloor without changing the steps still to come.
    for (const TCalcStep& step : CalcSteps(range, ws.CalcSection, ws.CalcFloor, FloorCount)) {
      floor = step.Floor;
      kind = step.Kind;
      if (step.Progress) {
        ws.CalcFloor = step.Floor;
        CalcProgress(CalcProgressLines(step.Floor, step.ProgressKind), true);
      }
      // A kind without an installed driver is passed over, and the run still counts as completed.
      if (!drivers.Installed(step.Kind)) continue;
      const TCalcDriver& driver = drivers[step.Kind];
      ws.CalcSection = step.Kind;
      ws.CalcFloor = step.Floor;
      driver.Run();
      // Set only after the pass has returned: the girder pass of floor 3 then finds 3 here and
      // counts the wall deductions, while the wall pass of floor 3 itself still sees the floor
      // before.
      if (step.Kind == skWall) ws.WallPassFloor = step.Floor;
      if (step.Kind == skGirder) ws.GirderPassFloor = step.Floor;
      if (CalcAbortFlag) {
        // The results of the passes already done are still written out. A write error thrown here
        // goes to the handler below and makes the run Failed instead of Cancelled.
        writes.Finish();
        return Stop(TCalcRunEnd::Cancelled, std::string());
      }
    }
  } catch (const std::exception& e) {
    // A formula that divides by zero or cannot be read, a capacity or a
    // file: the run ends here, without totals and option files.
    return Stop(TCalcRunEnd::Failed, Where(floor, kind) + e.what());
  }

  CalcProgressClose();
  try {
    if (drivers.TotalAll) {
      drivers.TotalAll(*ws.ResultOut4Buf);
      platform::fs::WriteBlockFile(platform::fs::JoinPath(ws.WorkDir, "ResultOut4.vrn"), *ws.ResultOut4Buf);
    }
    WriteCalcOptionFiles(ws, c);
    // Waiting here, before the closing message, means that Completed is reported only once the
    // deferred files are written.
    writes.Finish();
  } catch (const std::exception& e) {
    return Stop(TCalcRunEnd::Failed, e.what());
  }
  CalcInform(kCalcDoneMessage);
  return TCalcRunEnd::Completed;
}

}  // namespace vorn
