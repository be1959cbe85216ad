// The calculation run: its checks before anything changes, the driver order
// of each range with its progress texts, the answers it takes, and what a
// cancel or a failing formula leaves behind.

#include <cerrno>
#include <cstring>

#include "app/program_tables.h"
#include "calc/core/calc_globals.h"
#include "calc/core/calc_options.h"
#include "calc/core/formula_text.h"
#include "calc/core/option_file_records.h"
#include "calc/core/zatsu_options.h"
#include "platform/fs/deferred_writes.h"
#include "platform/fs/record_stream.h"
#include "platform/fs/write_failure.h"
#include "calc_run_fixture.h"

namespace vorn::test {
namespace {

using End = TCalcRunEnd;

// Two prefixes overlap when one begins with the other, whatever their kinds, since a name such as
// AB1 would then match both. An empty prefix is no rule and may keep a kind, but a prefix with
// kind 0 is refused.
TEST_F(CalcRunTest, MiscPrefixesOverlappingOrWithoutKindAreRefused) {
  struct Case {
    const char* slab1;
    const char* slab2;
    std::int32_t kind2;
    const char* message;  // nullptr: accepted
  } cases[] = {
      {"A", "AB", 1, kZatsuOverlapMessage},
      {"A", "A", 2, kZatsuOverlapMessage},
      {"A", "B", 1, nullptr},
      {"A", "", 0, nullptr},
      {"", "B", 1, nullptr},
      {"A", "B", 0, kZatsuNoKindMessage},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.slab1) + "/" + k.slab2);
    // The dialog keeps its records between runs, so each case starts with empty lists; otherwise
    // the exact comparison would see the messages of earlier cases.
    dialog.told.clear();
    dialog.progress.clear();
    controls.edSlabName1 = k.slab1;
    controls.cbSlabName1 = 1;
    controls.edSlabName2 = k.slab2;
    controls.cbSlabName2 = k.kind2;
    const End end = Run();
    if (k.message) {
      EXPECT_EQ(end, End::Refused);
      EXPECT_EQ(dialog.told, std::vector<std::string>{k.message});
      // No progress text at all shows that the refusal comes before the progress window is used.
      EXPECT_TRUE(dialog.progress.empty());
    } else {
      EXPECT_EQ(end, End::Completed);
    }
  }
}

TEST_F(CalcRunTest, SpecificationIndexOutsideRangeStopsBeforeAnyDriver) {
  RecordAll();
  // The floor index counts from 0, so 1 is floor 2. The value has to be set before Run, which
  // writes the project to disk before calculating.
  project->Spec->ShiyoTypes.SpecNo[8][1] = 5;  // the walls of floor 2
  EXPECT_EQ(Run(), End::Refused);
  EXPECT_EQ(dialog.told, std::vector<std::string>{kShiyoIndexMessage});
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(dialog.progressOpen);
  EXPECT_FALSE(Exists("ResultOut4.vrn"));
  EXPECT_FALSE(Exists(kIsGBSeperateFile));
}

// The floor combo stands at its last item, yet this range covers all three floors. The footings
// need the walls and girders of their floor, so those drivers run first although just the footings
// were asked for.
TEST_F(CalcRunTest, RangeOfOneKindRunsItsPrerequisitesOnEveryFloor) {
  RecordAll();
  controls.rgCalcType = 2;  // 部位別
  controls.cbSection = 0;   // 基礎
  EXPECT_EQ(Run(), End::Completed);
  EXPECT_EQ(calls, (std::vector<TDriverCall>{{1, skWall}, {1, skGirder}, {1, skFooting},
                                             {2, skWall}, {2, skGirder}, {2, skFooting},
                                             {3, skWall}, {3, skGirder}, {3, skFooting}}));
  // CalcSection follows the driver that is running, prerequisites included, and not the kind
  // chosen in the window.
  EXPECT_EQ(sections, (std::vector<std::int32_t>{7, 4, 1, 7, 4, 1, 7, 4, 1}));
  EXPECT_EQ(ws->CalcSection, skFooting);
  // The waiting text, then once per floor the floor with 基礎, in red.
  ASSERT_EQ(dialog.progress.size(), 4u);
  EXPECT_EQ(dialog.progress[0][1], "計 算 中 で す");
  EXPECT_FALSE(dialog.progressRed[0]);
  // Three drivers run per floor but one text is shown, naming the chosen kind. The first 基礎 is the
  // name of floor 1 and the second is the kind.
  EXPECT_EQ(dialog.progress[1], (std::vector<std::string>{"", "基礎   基礎", "", "計 算 中 "}));
  EXPECT_EQ(dialog.progress[2][1], "1F   基礎");
  EXPECT_EQ(dialog.progress[3][1], "2F   基礎");
  EXPECT_TRUE(dialog.progressRed[3]);
}

// This range stays on the chosen floor, and the girders bring in the plates, slabs and walls ahead
// of them. The combo lists floors downwards, so item 1 of three is floor 3 - 1 = 2.
TEST_F(CalcRunTest, GirderRunsAfterTheWallsOfItsOwnFloor) {
  RecordAll();
  controls.rgCalcType = 3;  // 場所別
  controls.cbSection = 3;   // 梁
  controls.cbCalcFl = 1;    // 1F = floor 2
  EXPECT_EQ(Run(), End::Completed);
  EXPECT_EQ(calls, (std::vector<TDriverCall>{{2, skRPlate}, {2, skSlab}, {2, skWall}, {2, skGirder}}));
  // The junction deductions the footing and column passes read are this floor's.
  EXPECT_EQ(ws->WallPassFloor, 2);
  EXPECT_EQ(ws->GirderPassFloor, 2);
  ASSERT_EQ(dialog.progress.size(), 2u);
  EXPECT_EQ(dialog.progress[1][1], "1F   梁");
}

TEST_F(CalcRunTest, FloorComboListsTheTopFloorFirst) {
  RecordAll();
  controls.rgCalcType = 1;  // 階別
  for (auto [item, floor] : {std::pair{0, 3}, std::pair{2, 1}}) {
    // The recorded calls add up over runs, so they are emptied before the second floor. Eleven
    // calls then mean one for each kind, starting with the walls and not with kind 1.
    calls.clear();
    controls.cbCalcFl = item;
    EXPECT_EQ(Run(), End::Completed);
    ASSERT_EQ(calls.size(), 11u);
    EXPECT_EQ(calls.front(), (TDriverCall{floor, skWall}));
    EXPECT_EQ(calls.back(), (TDriverCall{floor, skZatsu3}));
  }
}

// An index of -1 means nothing is selected. Types 2 and 3 need a kind, types 1 and 3 need a floor,
// and the check comes before the question about the shared specification.
TEST_F(CalcRunTest, RunsWithoutTheirKindOrFloorAreRefusedBeforeAnyChange) {
  RecordAll();
  struct Case {
    std::int32_t type, section, floor;
    const char* message;
  } cases[] = {
      {2, -1, 2, kNoSectionMessage},
      {3, -1, 2, kNoSectionMessage},
      {1, 0, -1, kNoFloorMessage},
      {3, 0, -1, kNoFloorMessage},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.type);
    dialog.told.clear();
    controls.rgCalcType = k.type;
    controls.cbSection = k.section;
    controls.cbCalcFl = k.floor;
    controls.rgShiyoDrive = 0;  // would ask first
    // The flag is raised beforehand so that a refused run can be seen to leave it as it was.
    CalcAbortFlag = 1;
    EXPECT_EQ(Run(), End::Refused);
    EXPECT_EQ(dialog.told, std::vector<std::string>{k.message});
    EXPECT_TRUE(dialog.asked.empty());
    EXPECT_EQ(CalcAbortFlag, 1);
    EXPECT_TRUE(calls.empty());
  }
  // The flag is global, so it is lowered again before the test ends.
  CalcAbortFlag = 0;
}

TEST_F(CalcRunTest, SharedSpecificationQuestionNoStops) {
  controls.rgShiyoDrive = 0;
  // The one prepared answer is No, which ends the run as refused before any progress text.
  dialog.answers = {false};
  EXPECT_EQ(Run(), End::Refused);
  EXPECT_EQ(dialog.asked, std::vector<std::string>{kSharedShiyoQuestion});
  EXPECT_TRUE(dialog.progress.empty());
}

// The control and the stored flag run opposite ways: metres are 1 in the control and 0 in
// IsKgOutput. Yes keeps metres; No carries on in kilograms and moves the control back to 0. The
// last condition records the unit finally used.
TEST_F(CalcRunTest, MetreUnitAnswers) {
  controls.rgKgOrM = 1;
  dialog.answers = {true};
  EXPECT_EQ(Run(), End::Completed);
  EXPECT_EQ(dialog.asked, std::vector<std::string>{kMetreUnitQuestion});
  EXPECT_EQ(ws->IsKgOutput, 0);
  EXPECT_EQ(controls.rgKgOrM, 1);
  EXPECT_EQ(LastCondition.IsKgOutput, 0);

  // The control still stands at metres after the first run, so the question comes up again.
  dialog.answers = {false};
  EXPECT_EQ(Run(), End::Completed);
  EXPECT_EQ(ws->IsKgOutput, 1);
  EXPECT_EQ(controls.rgKgOrM, 0);
  EXPECT_EQ(LastCondition.IsKgOutput, 1);
}

// The low entries hold a single diameter, and the pairs start at 21. D10 is joined with the next
// row and the one after it, then D13 starts its own pairs. Entry 57 joins two unnamed rows, which
// leaves the bare slash.
TEST_F(CalcRunTest, WeldNamesPairNeighbouringBarRows) {
  EXPECT_EQ(Run(), End::Completed);
  EXPECT_EQ(ws->GasNames[1].str(), "D10");
  EXPECT_EQ(ws->GasNames[21].str(), "D10/D13");
  EXPECT_EQ(ws->GasNames[22].str(), "D10/D16");
  EXPECT_EQ(ws->GasNames[23].str(), "D13/D16");
  EXPECT_EQ(ws->GasNames[57].str(), "/");
}

// The recording driver writes its marker before it raises the abort flag, so the girder file of
// floor 2 exists. The run stops before the next driver: floor 1 is complete, floor 2 has four
// kinds and floor 3 has none.
TEST_F(CalcRunTest, CancelInTheGirdersOfFloorTwoKeepsTheEarlierFilesAndTotals) {
  RecordAll();
  bool totalled = false;
  InstallCalcTotals([&totalled](TResultOut4Rec&) { totalled = true; });
  // Earlier totals are put in place to show that a cancelled run neither deletes nor overwrites
  // them.
  WriteBytes(dir / "ResultOut4.vrn", "old totals");
  cancelAt = {2, skGirder};
  EXPECT_EQ(Run(), End::Cancelled);
  for (std::int32_t k = skFooting; k <= skZatsu3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(Exists(Marker(k, 1)));
    // These kinds had run by the time of the cancel, the cancelling girder driver included.
    const bool before = k == skWall || k == skRPlate || k == skSlab || k == skGirder;
    EXPECT_EQ(Exists(Marker(k, 2)), before);
    EXPECT_FALSE(Exists(Marker(k, 3)));
  }
  EXPECT_FALSE(totalled);
  EXPECT_EQ(File("ResultOut4.vrn"), "old totals");
  EXPECT_FALSE(Exists(kIsGBSeperateFile));
  EXPECT_FALSE(dialog.progressOpen);
  // A cancel ends silently, without even the completion message.
  EXPECT_TRUE(dialog.told.empty());
}

TEST_F(CalcRunTest, DivisionByZeroEndsTheRunWithTheFloorAndKindNamed) {
  RecordAll();
  // This replaces the girder recorder installed just before, so the order of the two calls
  // matters. On floor 1 it does nothing, which lets that floor finish.
  InstallCalcDriver(skGirder, [] {
    if (CalcWork().CalcFloor == 2) CalcFormulaValue("1/0");
  });
  bool totalled = false;
  InstallCalcTotals([&totalled](TResultOut4Rec&) { totalled = true; });
  EXPECT_EQ(Run(), End::Failed);
  EXPECT_FALSE(dialog.progressOpen);
  ASSERT_EQ(dialog.told.size(), 1u);
  // Floor 2 carries the name 1F, and the message uses the name, not the number. The heading with
  // floor and kind stands on its own line above the cause.
  EXPECT_EQ(dialog.told[0], std::string("1F 梁\r\n") + kDivisionByZeroMessage);
  // The footings come after the girders of their floor, so the failure leaves them without a file
  // on floor 2 while floor 1 keeps its own.
  EXPECT_FALSE(Exists(Marker(skFooting, 2)));
  EXPECT_TRUE(Exists(Marker(skFooting, 1)));
  EXPECT_FALSE(totalled);
  EXPECT_FALSE(Exists("ResultOut4.vrn"));
  EXPECT_FALSE(Exists(kIsGBSeperateFile));
}

// Result files are written beside the passes; one that cannot be written
// (its folder is missing) still ends the run as failed with the file named,
// wherever it comes: with files saved after it, or, with the writes held
// until the run waits for them, as the last file of the last pass or before
// a cancel.
TEST_F(CalcRunTest, AResultFileThatCannotBeWrittenEndsTheRunAsFailed) {
  struct Case {
    // A cancel of {0, 0} matches no call because floors count from 1. In the third case the same
    // driver fails to write and cancels, and the failure must win over the cancel.
    TDriverCall failing;
    TDriverCall cancel;
    bool held;
  };
  const Case cases[] = {
      {{1, skRPlate}, {0, 0}, false}, {{3, skZatsu3}, {0, 0}, true}, {{2, skSlab}, {2, skSlab}, true}};
  const std::string message = platform::fs::WriteFailureMessage(dir / "Missing/L.vrn", ENOENT);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.failing);
    ResetCalcDrivers();
    dialog.told.clear();
    for (std::int32_t k = skFooting; k <= skZatsu3; ++k) {
      // The kind and the case are captured by value, so each installed driver keeps its own copy.
      InstallCalcDriver(k, [this, k, c] {
        const TDriverCall call{CalcWork().CalcFloor, k};
        const std::string name = call == c.failing ? "Missing/L.vrn" : Marker(k, call.Floor);
        platform::fs::WriteBlockFile(dir / name, std::int32_t{7});
        if (call == c.cancel) CalcAbortFlag = 1;
      });
    }
    // Holding is set before the run starts, so that in the held cases the error first appears when
    // the run waits for its writes.
    platform::fs::HoldDeferredWrites(c.held);
    EXPECT_EQ(Run(), End::Failed);
    ASSERT_EQ(dialog.told.size(), 1u);
    const std::string& told = dialog.told[0];
    // Just the end of the message is compared, which leaves room for a heading in front of it.
    EXPECT_EQ(told.substr(told.size() - message.size()), message);
    EXPECT_EQ(File(Marker(skWall, 1)).size(), 4u);  // what was saved before is whole on the disk
  }
}

// The run ends with the one plain message. A table that holds only some
// drivers (as a test's may) skips the others; without a totals routine no
// totals file is made.
TEST_F(CalcRunTest, EndMessageIsPlainAndTheTotalsFileNeedsTheTotalsRoutine) {
  ResetCalcDrivers();
  // The four kinds left out are walls, girders, slabs and plates, which are prerequisites of
  // others. The columns still run without them, and the run counts as completed.
  for (std::int32_t k : {skFooting, skPedestal, skColumn, skStair, skZatsu1, skZatsu2, skZatsu3}) Record(k);
  EXPECT_EQ(Run(), End::Completed);
  EXPECT_EQ(dialog.told.back(), kCalcDoneMessage);
  EXPECT_TRUE(Exists(Marker(skColumn, 3)));
  EXPECT_FALSE(Exists(Marker(skWall, 1)));
  EXPECT_FALSE(Exists("ResultOut4.vrn"));

  // The table is not reset here; this fills in the missing four kinds and replaces the rest.
  RecordAll();
  InstallCalcTotals([](TResultOut4Rec&) {});
  EXPECT_EQ(Run(), End::Completed);
  EXPECT_EQ(dialog.told.back(), kCalcDoneMessage);
  EXPECT_TRUE(Exists(kIsGBSeperateFile));
  EXPECT_TRUE(Exists(kZatsuOptionFile));
  // The totals file is exactly one record, without the leading count that the counted files have.
  EXPECT_EQ(File("ResultOut4.vrn").size(), sizeof(TResultOut4Rec));
}

}  // namespace
}  // namespace vorn::test
