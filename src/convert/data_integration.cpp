/*
 * Copies the chosen parts of a source project folder into the work folder and reports the result.
 * RunDataIntegration first checks the folders, the project file and, for plans, the grid; a failed
 * check returns a refusal before anything is written. The chosen steps then run one after another,
 * sharing a TRun that resolves paths, passes on messages and collects file names in the report.
 * Some steps copy whole files, while others read records and write them again so that counts and
 * companion files agree. A RecordFileError ends the sequence and is kept as text in the report.
 */
#include "convert/data_integration.h"

#include <algorithm>

#include "app/work_folder_lock.h"
#include "openings/opt_records.h"
#include "openings/section_records.h"
#include "openings/tategu_files.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace fs = platform::fs;
using tougou_detail::TRun;

// The search covers the whole array, including index 0 and floors above FloorCount. One tick is
// enough to require equal grids and to run the plan step.
bool TTougouChoices::AnyPlanFloor() const { return std::find(PlanFloors.begin(), PlanFloors.end(), true) != PlanFloors.end(); }
bool TTougouChoices::AnyListKind() const { return std::find(ListKinds.begin(), ListKinds.end(), true) != ListKinds.end(); }
bool TTougouChoices::AnyOptPart() const { return std::find(OptParts.begin(), OptParts.end(), true) != OptParts.end(); }

// Lines are separated by a bare "\r". After a finished run with 3 files written and 1 failed copy,
// the text holds the finish message, the count 3 and then the failed name on a line of its own.
std::string TTougouReport::ClosingText() const {
  std::string text;
  switch (Outcome) {
    case TTougouOutcome::Refused:
      return std::string();
    case TTougouOutcome::Finished:
      text = kTougouFinished;
      break;
    case TTougouOutcome::Ended:
      text = Error + "\r\r作業を中断しました。";
      break;
  }
  text += "\r\r書き込んだファイル：" + std::to_string(Written.size()) + " 件";
  if (!Failed.empty()) {
    text += "\r\rコピーできなかったファイル：";
    for (const std::string& name : Failed) text += "\r" + name;
  }
  return text;
}

namespace tougou_detail {

// A missing source file is skipped without a message and the work folder keeps its own file. A
// failed copy does not stop the run; it only adds the name to Failed.
void TRun::CopyIfPresent(const std::string& name) {
  const std::string from = Src(name);
  if (!fs::FileExists(from)) return;
  if (fs::CopyFile(from, Dst(name)))
    Wrote(name);
  else
    Report.Failed.push_back(name);
}

}  // namespace tougou_detail

namespace {

// One count per part: part p has its count at index p - 1.
constexpr std::size_t kOptCountsSize = kOptParts;

// Replaces the entry files of the chosen parts and their slots in the count table. Parts that are
// not chosen keep both file and count.
void MergeOptionData(TRun& run, const TTougouChoices& choices) {
  const std::string srcCounts = run.Src(kOptSecNumFile);
  const std::string dstCounts = run.Dst(kOptSecNumFile);
  if (!fs::FileExists(srcCounts)) {
    run.Say(kTougouNoOptions);
    return;
  }
  const std::vector<std::int32_t> cs = ReadCountsTable(srcCounts, kOptCountsSize);
  // Starting from the work folder's own counts is what preserves the parts not chosen; without a
  // table there, they start at 0.
  std::vector<std::int32_t> cd = fs::FileExists(dstCounts) ? ReadCountsTable(dstCounts, kOptCountsSize)
                                                           : std::vector<std::int32_t>(kOptCountsSize, 0);
  for (int part = 1; part <= kOptParts; ++part) {
    if (!choices.OptParts[static_cast<std::size_t>(part)]) continue;
    const std::string name = OptEntryFileName(part);
    std::vector<TOptRec> entries;
    // A chosen part without an entry file in the source is still written, as an empty list with
    // count 0, so the work folder's entries for that part are replaced by nothing.
    if (fs::FileExists(run.Src(name))) {
      fs::ByteReader r = fs::ByteReader::FromFile(run.Src(name));
      entries = r.ReadRecords<TOptRec>(RecordCount(cs, static_cast<std::size_t>(part - 1), srcCounts));
    }
    fs::WriteBareFile(run.Dst(name), entries);
    run.Wrote(name);
    // The count comes from the entries just written, so file and table agree.
    cd[static_cast<std::size_t>(part - 1)] = static_cast<std::int32_t>(entries.size());
    // StepKind.vrn goes with part 8 only. It carries its own count, so the count table has no slot
    // to update for it.
    if (part == 8 && fs::FileExists(run.Src("StepKind.vrn"))) {
      fs::WriteCountedFile(run.Dst("StepKind.vrn"), fs::ReadCountedFile<TStepKindRec>(run.Src("StepKind.vrn"),
                                                                                        kMaxRecordCount));
      run.Wrote("StepKind.vrn");
    }
    // The companion files are numbered from 1 starting at part 9: part 10 gives k = 2 and copies
    // ParaKindV2.vrn and BalconyKindV2.vrn.
    if (part >= 9) {
      const std::string k = std::to_string(part - 8);
      run.CopyIfPresent("ParaKindV" + k + ".vrn");
      run.CopyIfPresent("BalconyKindV" + k + ".vrn");
    }
  }
  WriteCountsTable(dstCounts, cd);
  run.Wrote(kOptSecNumFile);
}

// Replaces three program-wide tables and their files together. The context's three table pointers
// must not be null, since they are read and assigned without a test.
void CopyInputDefaults(TRun& run) {
  static constexpr const char* kNames[3] = {"RangeMaxNew2.vrn", "ReinBarTypeNew2.vrn", "RangeBelowItem.vrn"};
  bool present[3];
  for (int i = 0; i < 3; ++i) present[i] = fs::FileExists(run.Src(kNames[i]));
  // Read all three before anything changes, so a damaged file leaves the tables as they were.
  TRangeMaxRec rangeMax = *run.Ctx.RangeMax;
  TBarKikakuTable kikaku = *run.Ctx.BarKikaku;
  TRangeBelowRec below = *run.Ctx.RangeBelow;
  if (present[0]) rangeMax = fs::ReadBlockFile<TRangeMaxRec>(run.Src(kNames[0]));
  if (present[1]) kikaku = fs::ReadBlockFile<TBarKikakuTable>(run.Src(kNames[1]));
  if (present[2]) below = fs::ReadBlockFile<TRangeBelowRec>(run.Src(kNames[2]));
  *run.Ctx.RangeMax = rangeMax;
  *run.Ctx.BarKikaku = kikaku;
  *run.Ctx.RangeBelow = below;
  // All three files are written even when the source lacks one; the table already in memory is
  // then saved in its place, and the message about the missing file follows below.
  fs::WriteBlockFile(run.Dst(kNames[0]), rangeMax);
  run.Wrote(kNames[0]);
  fs::WriteBlockFile(run.Dst(kNames[1]), kikaku);
  run.Wrote(kNames[1]);
  fs::WriteBlockFile(run.Dst(kNames[2]), below);
  run.Wrote(kNames[2]);
  if (!present[0]) run.Say("RangeMaxNew2のファイルがコピー元に存在しませんでした。");
  if (!present[1]) run.Say("ReinBarTypeNew2のファイルがコピー元に存在しませんでした。");
  if (!present[2]) run.Say("RangeBelowItemのファイルがコピー元に存在しませんでした。");
}

// Without a readable type list nothing is written, so the work folder keeps its types and wall
// groups as a matching pair.
void CopyOpenings(TRun& run) {
  std::optional<std::vector<TTategRec>> types = ReadTategFile(run.Ctx.SourceDir);
  if (!types) {
    run.Say(kTougouNoOpenings);
    return;
  }
  // The openings editor expects one wall-group record per opening type:
  // missing ones are empty, surplus ones belong to no type.
  std::vector<ShortString<6>> wallGroups =
      ReadTategWallGFile(run.Ctx.SourceDir).value_or(std::vector<ShortString<6>>{});
  // With 5 types, 3 wall-group records grow to 5 and 8 records are cut to 5.
  wallGroups.resize(types->size(), ShortString<6>{});
  WriteTategFile(run.Ctx.WorkDir, *types);
  run.Wrote(kTategFile);
  WriteTategWallGFile(run.Ctx.WorkDir, wallGroups);
  run.Wrote(kTategWallGFile);
}

// Copies the per-floor files of each ticked floor, then the files that cover the whole plan. A
// file the source lacks leaves the work folder's file of that name in place.
void CopyFloorPlans(TRun& run, const TTougouChoices& choices) {
  static constexpr const char* kStems[] = {"Fsz",     "FszIron",     "FszRa",         "FszSR",
                                           "FszSlabLoc", "FszRPlateLoc", "FixAll",    "Complex",
                                           "ComplexPLoc", "ComplexMashiconGNew", "ComplexRegSlit", "ComplexPt",
                                           "ComplexGX",   "ComplexGL"};
  // The clamp keeps f within 1 to 100, the valid floor indexes of PlanFloors.
  const std::int32_t last = std::clamp<std::int32_t>(run.Ctx.FloorCount, 1, kTougouMaxFloors);
  for (std::int32_t f = 1; f <= last; ++f) {
    if (!choices.PlanFloors[static_cast<std::size_t>(f)]) continue;
    for (const char* stem : kStems) run.CopyIfPresent(PerFloorName(stem, f));
  }
  // These have no floor number, so they are copied once, whichever floors are ticked.
  for (const char* name : {"VEGrid.vrn", "ComplexBGX.vrn", "ComplexBGY.vrn", "ComplexFixSize.vrn"})
    run.CopyIfPresent(name);
}

// Plans are copied file by file, so they only fit a project with the same
// grid: the two grid files must hold the same bytes (or both be missing).
bool SameGrid(const TTougouContext& ctx) {
  // A missing file is an empty optional, so a grid file present on one side only counts as
  // different.
  const std::optional<std::string> src = fs::ReadFile(PathIn(ctx.SourceDir, "Grid.vrn"));
  const std::optional<std::string> dst = fs::ReadFile(PathIn(ctx.WorkDir, "Grid.vrn"));
  return src == dst;
}

// Both paths get a trailing slash first, so a folder given with and without one compares equal.
bool SameFolder(const std::string& a, const std::string& b) {
  return fs::OsPath(fs::IncludeTrailingSlash(a)) == fs::OsPath(fs::IncludeTrailingSlash(b));
}

}  // namespace

TTougouReport RunDataIntegration(const TTougouContext& context, const TTougouChoices& choices,
                                 const TConvertMessage& message) {
  TTougouReport report;
  // The run holds references to the context, the messenger and the report, so names recorded by
  // the steps land directly in the report returned here. The early returns rely on its Outcome
  // starting as Refused.
  TRun run{context, message, report};
  if (SameFolder(context.SourceDir, context.WorkDir)) {
    run.Say(kTougouSameFolder);
    return report;
  }
  // Another running copy's work copy is no source: it is that copy's work, half done.
  if (IsWorkFolderOfAnotherCopy(context.SourceDir)) {
    run.Say(WorkFolderInUseMessage(context.SourceDir, "", kTougouSourceInUse));
    return report;
  }
  // The member-list step later reads the source's floor count from this same file.
  if (!fs::FileExists(run.Src("Bukken.vrn"))) {
    run.Say(kTougouNoProject);
    return report;
  }
  // The grid matters only for plans; lists, options and the extras can come from a project with
  // another grid.
  if (choices.AnyPlanFloor() && !SameGrid(context)) {
    run.Say(kTougouGridDiffers);
    return report;
  }
  // The order here is also the order of names in Written. After an error the remaining steps are
  // skipped, and files already written stay in place and in the list.
  try {
    if (choices.AnyListKind()) tougou_detail::MergeMemberLists(run, choices);
    if (choices.AnyOptPart()) MergeOptionData(run, choices);
    if (choices.Extras[kExtraInputDefaults]) CopyInputDefaults(run);
    if (choices.Extras[kExtraOpenings]) CopyOpenings(run);
    if (choices.Extras[kExtraSpecs]) {
      for (const char* name : {"ShiyoTypeNew.vrn", "ShiyoNameReg3X.vrn", "ShiyoKikaku3XX.vrn", "ShiyoFgHokyo3X.vrn",
                               "ShiyoBigCFormula3X.vrn", "ShiyoListBox.vrn"})
        run.CopyIfPresent(name);
    }
    if (choices.Extras[kExtraThickening]) {
      run.CopyIfPresent("ComplexMashiBasisV2.vrn");
      run.CopyIfPresent("ComplexMashiBasisV2Sub.vrn");
    }
    if (choices.Extras[kExtraSlitSpecs]) {
      run.CopyIfPresent("ComplexSlitShiyo.vrn");
      run.CopyIfPresent("ComplexSashiOption.vrn");
    }
    if (choices.Extras[kExtraSlitTypes]) run.CopyIfPresent("ComplexSlitTypeV1.vrn");
    if (choices.AnyPlanFloor()) CopyFloorPlans(run, choices);
    report.Outcome = TTougouOutcome::Finished;
  } catch (const fs::RecordFileError& e) {
    report.Outcome = TTougouOutcome::Ended;
    report.Error = e.what();
  }
  return report;
}

}  // namespace vorn
