// The data integration as a model: choices in, files out, and the report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/data_integration.h"
#include "lists/member_lists.h"
#include "openings/opt_records.h"
#include "openings/section_records.h"
#include "openings/tategu_files.h"
#include "project_fixture.h"

namespace vorn {
namespace {

using test::Bytes;
using test::CountsTable;
using test::Named;
using test::NamesIn;

// Gives the two project folders of the inherited fixture short names: Src is a path in the project
// copied from, Dst one in the open project that receives the data. The tests also rely on the
// fixture's Integrate to run the model and on messages to hold the texts of the latest run alone,
// since several tests run twice and compare the whole vector.
class DataIntegrationTest : public test::IntegrationFixture, public ::testing::Test {
 protected:
  std::string Src(const std::string& n) { return source / n; }
  std::string Dst(const std::string& n) { return work / n; }
};

// Each refusal must come before the first write, so the open project is compared byte for byte
// around each run.
TEST_F(DataIntegrationTest, RefusalsStopTheRunBeforeAnythingIsWritten) {
  // One choice is made from the lists, the extras and the plan floors. The source has files for
  // the list and extra steps, so a run that started in spite of the refusal would have something
  // to write.
  TTougouChoices all;
  all.ListKinds[1] = true;
  all.Extras[kExtraSpecs] = true;
  all.PlanFloors[1] = true;
  test::WriteBytes(Src("ShiyoTypeNew.vrn"), "spec");
  test::WriteBytes(Src("SecNumLstNew2.vrn"), CountsTable(206, {}));

  // The cases build on each other, because prepare changes the same two folders each time. The
  // second case leaves a grid in the open project alone. In the third the source grid is still
  // missing, yet the expected message is the one about the project header, so that check has to
  // come before the grid comparison.
  struct Case {
    const char* what;
    std::function<void()> prepare;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"different grids with a plan floor chosen",
       [&] {
         test::WriteBytes(Src("Grid.vrn"), "grid A");
         test::WriteBytes(Dst("Grid.vrn"), "grid B");
       },
       kTougouGridDiffers},
      {"a grid only in one project", [&] { platform::fs::DeleteFile(Src("Grid.vrn")); }, kTougouGridDiffers},
      {"a source without project header", [&] { platform::fs::DeleteFile(Src("Bukken.vrn")); }, kTougouNoProject},
  };
  for (const Case& c : cases) {
    c.prepare();
    // Taken after prepare, which may itself write to the open project, as the first case does with
    // Grid.vrn.
    const auto before = test::Snapshot(work.path());
    TTougouReport report = Integrate(all);
    EXPECT_EQ(report.Outcome, TTougouOutcome::Refused) << c.what;
    EXPECT_EQ(messages, std::vector<std::string>{c.expected}) << c.what;
    EXPECT_EQ(test::Snapshot(work.path()), before) << c.what;
    // A refused run has already shown its message and gives no closing text.
    EXPECT_EQ(report.ClosingText(), "") << c.what;
  }

  TTougouContext same;
  // The same folder with a slash added at the end. The two paths differ as strings, so a plain
  // string comparison would miss that the project is about to be copied onto itself.
  same.SourceDir = work.path() + "/";
  same.WorkDir = work.path();
  std::vector<std::string> shown;
  EXPECT_EQ(RunDataIntegration(same, all, [&](const std::string& t) { shown.push_back(t); }).Outcome,
            TTougouOutcome::Refused);
  EXPECT_EQ(shown, std::vector<std::string>{kTougouSameFolder});
}

TEST_F(DataIntegrationTest, ChosenColumnFloorsAreReplacedWithTheirCompanionsAndOthersStay) {
  // Source (floors 1 ... 3): one column on floor 2, two on floor 3; no
  // additional-bar file. Open project (floors 1 ... 4): 2, 1, 1 columns.
  test::WriteBytes(Src("SecNumLstNew2.vrn"), CountsTable(206, {{2, 1}, {3, 2}, {1, 77}}));
  test::WriteBytes(Src("ColumnLstNew2.vrn"), Bytes(std::vector<TColumnLstRec>{
                                                 Named<TColumnLstRec>("CS2"), Named<TColumnLstRec>("CS3a"),
                                                 Named<TColumnLstRec>("CS3b")}));
  // The diameter 13 marks the sheet of the first source column. Companion files hold their records
  // in the same order as the columns, so this sheet has to travel with CS2.
  THoopLstRec srcHoop{};
  srcHoop.Lines[0].Dia = 13;
  test::WriteBytes(Src("HoopLstNew2.vrn"), Bytes(std::vector<THoopLstRec>{srcHoop, {}, {}}));
  test::WriteBytes(Src("BColumnLstNew2.vrn"), Bytes(std::vector<TBColumnLstRec>{
                                                  Named<TBColumnLstRec>("PS2"), {}, {}}));

  // The four columns are divided 2, 1, 1 over floors 2 to 4. The 9 in entry 203 belongs to the
  // walls and shows whether counts of other kinds survive.
  test::WriteBytes(Dst("SecNumLstNew2.vrn"), CountsTable(206, {{2, 2}, {3, 1}, {4, 1}, {203, 9}}));
  test::WriteBytes(Dst("ColumnLstNew2.vrn"), Bytes(std::vector<TColumnLstRec>{
                                                 Named<TColumnLstRec>("CD2a"), Named<TColumnLstRec>("CD2b"),
                                                 Named<TColumnLstRec>("CD3"), Named<TColumnLstRec>("CD4")}));
  // The diameter 22 sits on the third record, which belongs to CD3. Floor 3 is not chosen, so the
  // value must stay with that column even though its index changes.
  TColumnAddLstRec dstAdd{};
  dstAdd.MainBarC.Dia1 = 22;
  test::WriteBytes(Dst("ColumnAddLstNew.vrn"), Bytes(std::vector<TColumnAddLstRec>{{}, {}, dstAdd, {}}));

  TTougouChoices c;
  // List kinds are numbered from 1, and 2 stands for the columns. The floors to replace are chosen
  // separately below.
  c.ListKinds[2] = true;
  c.ColumnFloors[2] = true;
  c.ColumnFloors[4] = true;  // beyond the source's floors: becomes empty
  TTougouReport report = Integrate(c);
  ASSERT_EQ(report.Outcome, TTougouOutcome::Finished) << report.Error;

  // Floor 2 exchanges CD2a and CD2b for CS2, floor 3 keeps CD3, and floor 4 loses CD4 because the
  // source has no columns there. Four records become two.
  EXPECT_EQ(NamesIn<TColumnLstRec>(Dst("ColumnLstNew2.vrn")), (std::vector<std::string>{"CS2", "CD3"}));
  std::vector<THoopLstRec> hoops = test::ReadRecordsOf<THoopLstRec>(Dst("HoopLstNew2.vrn"));
  ASSERT_EQ(hoops.size(), 2u);
  // The sheet came over with CS2. The open project had no hoop file, so the sheet for CD3 is added
  // to keep one record per column.
  EXPECT_EQ(hoops[0].Lines[0].Dia, 13);
  std::vector<TColumnAddLstRec> adds = test::ReadRecordsOf<TColumnAddLstRec>(Dst("ColumnAddLstNew.vrn"));
  ASSERT_EQ(adds.size(), 2u);
  // The source has no additional-bar file, so CS2 gets an empty record. Without it, the 22 of CD3
  // would slide forward to the wrong column.
  EXPECT_EQ(adds[0].MainBarC.Dia1, 0);
  // CD3 was the third column and is now the second, and its additional bars moved with it.
  EXPECT_EQ(adds[1].MainBarC.Dia1, 22);
  // The open project had no such file either, so its remaining column gets a record with an empty
  // name.
  EXPECT_EQ(NamesIn<TBColumnLstRec>(Dst("BColumnLstNew2.vrn")), (std::vector<std::string>{"PS2", ""}));
  // This companion exists in neither project and is still written, with one record for each of the
  // two merged columns.
  EXPECT_EQ(test::ReadBytes(Dst("HoopLstNew2B.vrn")).size(), 2 * sizeof(TBHoopLstRec));
  std::vector<std::int32_t> counts = test::ReadInt32s(Dst("SecNumLstNew2.vrn"));
  ASSERT_EQ(counts.size(), 206u);
  // The counts follow the merged file: one column on floor 2, one on floor 3 and none on floor 4,
  // which adds up to the two records read above.
  EXPECT_EQ(counts[2], 1);
  EXPECT_EQ(counts[3], 1);
  EXPECT_EQ(counts[4], 0);
  EXPECT_EQ(counts[203], 9);  // kinds not chosen keep their counts
  EXPECT_EQ(counts[1], 0);    // a value that is no count of the open project is its own
  // The closing text joins its parts with carriage returns and gives the number of files written,
  // here 7.
  EXPECT_EQ(report.ClosingText(), std::string(kTougouFinished) + "\r\r書き込んだファイル：7 件");

  // The member-list window reads the merged lists.
  TMemberLists lists;
  lists.WorkDir = work.path();
  lists.FloorCount = 4;
  ASSERT_NO_THROW(lists.LoadMemberLists(kListColumn));
  // The reader splits the file by the counts, so these sizes fail if the counts and the records
  // were not merged alike.
  EXPECT_EQ(lists.ColumnLists[2].size(), 1u);
  EXPECT_EQ(lists.ColumnLists[3].size(), 1u);
  EXPECT_TRUE(lists.ColumnLists[4].empty());
}

TEST_F(DataIntegrationTest, GirdersWithoutStripFootingsGetNoneAndFootingsAreCopied) {
  // Girder counts start at entry 101 for floor 1. The first two girder records are therefore on
  // floor 1, and GS2 is on floor 2, which is not chosen.
  test::WriteBytes(Src("SecNumLstNew2.vrn"), CountsTable(206, {{0, 1}, {101, 2}, {102, 1}}));
  test::WriteBytes(Src("FootingLstNew2.vrn"), Bytes(Named<TFootingLstRec>("FS")));
  test::WriteBytes(Src("GirderLstNew2.vrn"), Bytes(std::vector<TGirderLstRec>{
                                                 Named<TGirderLstRec>("FGa"), Named<TGirderLstRec>("FGb"),
                                                 Named<TGirderLstRec>("GS2")}));
  test::WriteBytes(Dst("SecNumLstNew2.vrn"), CountsTable(206, {{0, 2}, {101, 1}, {102, 1}}));
  test::WriteBytes(Dst("GirderLstNew2.vrn"),
                   Bytes(std::vector<TGirderLstRec>{Named<TGirderLstRec>("FGd"), Named<TGirderLstRec>("GD2")}));
  // The open project has one strip-footing record per girder, both named N1. The source has no
  // such file.
  TNunoLstRec strip{};
  strip.StripFootingName = "N1";
  test::WriteBytes(Dst("NunoLst.vrn"), Bytes(std::vector<TNunoLstRec>{strip, strip}));

  TTougouChoices c;
  // Kind 1, the footings, has no floors to choose and is replaced as a whole. Kind 3, the girders,
  // is replaced on floor 1 alone.
  c.ListKinds[1] = true;
  c.ListKinds[3] = true;
  c.GirderFloors[1] = true;
  ASSERT_EQ(Integrate(c).Outcome, TTougouOutcome::Finished);

  EXPECT_EQ(NamesIn<TFootingLstRec>(Dst("FootingLstNew2.vrn")), std::vector<std::string>{"FS"});
  // FGa and FGb take the place of FGd, while GD2 of floor 2 stays and moves from index 1 to index
  // 2.
  EXPECT_EQ(NamesIn<TGirderLstRec>(Dst("GirderLstNew2.vrn")), (std::vector<std::string>{"FGa", "FGb", "GD2"}));
  std::vector<std::string> strips;
  for (const TNunoLstRec& n : test::ReadRecordsOf<TNunoLstRec>(Dst("NunoLst.vrn")))
    strips.push_back(n.StripFootingName.str());
  // The two copied girders get the text for no strip footing, and GD2 keeps its N1. The three
  // records line up with the three girders, where leaving the old file alone would have given N1
  // to FGa.
  EXPECT_EQ(strips, (std::vector<std::string>{kNoStripFooting, kNoStripFooting, "N1"}));
  std::vector<std::int32_t> counts = test::ReadInt32s(Dst("SecNumLstNew2.vrn"));
  // The footing count drops from 2 to 1, matching the single record copied from the source.
  EXPECT_EQ(counts[0], 1);
  EXPECT_EQ(counts[101], 2);
  EXPECT_EQ(counts[102], 1);
  // A missing strip-footing file in the source is filled in without a message.
  EXPECT_TRUE(messages.empty());
}

TEST_F(DataIntegrationTest, AKindMissingInTheSourceKeepsTheOpenProjectsListWithAMessage) {
  TSlabLstRec srcSlab = Named<TSlabLstRec>("S9");
  // The table claims four walls, but the source has no wall file. The file decides whether the
  // kind can be copied, not the count.
  test::WriteBytes(Src("SecNumLstNew2.vrn"), CountsTable(206, {{202, 1}, {203, 4}}));
  test::WriteBytes(Src("SlabLstNew2.vrn"), Bytes(srcSlab));  // no void companion file
  test::WriteBytes(Dst("SecNumLstNew2.vrn"), CountsTable(206, {{203, 1}}));
  test::WriteBytes(Dst("WallLstNew2.vrn"), Bytes(Named<TWallLstRec>("W1")));

  TTougouChoices c;
  // Kinds 5 and 6 are the slabs and the walls. One can be copied and the other cannot, so the test
  // also shows that the missing kind does not stop the other.
  c.ListKinds[5] = true;
  c.ListKinds[6] = true;
  ASSERT_EQ(Integrate(c).Outcome, TTougouOutcome::Finished);
  EXPECT_EQ(NamesIn<TWallLstRec>(Dst("WallLstNew2.vrn")), std::vector<std::string>{"W1"});
  EXPECT_EQ(messages, std::vector<std::string>{"コピー元に壁のリストがありません。\r壁のリストはコピーしませんでした。"});
  EXPECT_EQ(NamesIn<TSlabLstRec>(Dst("SlabLstNew2.vrn")), std::vector<std::string>{"S9"});
  // The slab came without its void companion, so one record of zero bytes is written for it to
  // keep the two files in step.
  EXPECT_EQ(test::ReadBytes(Dst("SlabVoidLstNew2.vrn")), std::string(sizeof(TVoidSlabLstRec), '\0'));
  std::vector<std::int32_t> counts = test::ReadInt32s(Dst("SecNumLstNew2.vrn"));
  // The slab count follows the copied list. The wall count stays at the open project's 1 and does
  // not take over the 4 claimed by the source.
  EXPECT_EQ(counts[202], 1);
  EXPECT_EQ(counts[203], 1);
}

TEST_F(DataIntegrationTest, WithoutTheSourceCountsTheListStepEndsAndLaterStepsRun) {
  TTategRec type{};
  type.Name = "AW1";
  // Two opening types but just one wall-group record, so copying the second file unchanged would
  // leave the two out of step.
  WriteTategFile(source.path(), {type, type});
  WriteTategWallGFile(source.path(), {ShortString<6>{}});
  TTougouChoices c;
  c.ListKinds[1] = true;
  c.Extras[kExtraOpenings] = true;
  TTougouReport report = Integrate(c);
  ASSERT_EQ(report.Outcome, TTougouOutcome::Finished);
  EXPECT_EQ(messages, std::vector<std::string>{kTougouNoLists});
  // The list step ended before writing, so it leaves no count table behind in an open project that
  // had none.
  EXPECT_FALSE(test::Exists(Dst("SecNumLstNew2.vrn")));
  EXPECT_EQ(ReadTategFile(work.path())->size(), 2u);
  // One wall-group record per opening type, whatever the source held.
  EXPECT_EQ(ReadTategWallGFile(work.path())->size(), 2u);
  // The report names the files in the order in which they were written.
  EXPECT_EQ(report.Written, (std::vector<std::string>{"Tateg.vrn", "TategWallG.vrn"}));

  // Now the types are missing while the wall-group file is still in the source. Without types
  // nothing is copied, not even that file.
  platform::fs::DeleteFile(Src("Tateg.vrn"));
  const auto before = test::Snapshot(work.path());
  // With the list choice off, the message about missing lists cannot mix with the one expected
  // below.
  c.ListKinds[1] = false;
  Integrate(c);
  EXPECT_EQ(messages, std::vector<std::string>{kTougouNoOpenings});
  EXPECT_EQ(test::Snapshot(work.path()), before);
}

TEST_F(DataIntegrationTest, FormulaPartsReplaceTheChosenPartsOnly) {
  TOptRec entry{};
  entry.Name = "K1";
  // Entry 0 counts the records of part 1, so the count for part p is at index p - 1.
  test::WriteBytes(Src("OptSecNumNew2.vrn"), test::Int32s({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  test::WriteBytes(Src("FootingOptNew2.vrn"), Bytes(entry));
  TStepKindRec step{};
  step.Name = "ST";
  test::WriteBytes(Src("StepKind.vrn"), test::Counted(std::vector<TStepKindRec>{step}));
  test::WriteBytes(Src("ParaKindV1.vrn"), "para");
  // Part 2 holds one record and part 3 two. Part 2 is among the chosen parts and part 3 is not, so
  // just one of these counts may change.
  test::WriteBytes(Dst("OptSecNumNew2.vrn"), test::Int32s({0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
  test::WriteBytes(Dst("BaseColumnOptNew2.vrn"), Bytes(entry));

  TTougouChoices c;
  // Parts 1 and 2 are record lists with a count. The choice of 8 and 9 brings over StepKind.vrn
  // and ParaKindV1.vrn as whole files.
  for (int p : {1, 2, 8, 9}) c.OptParts[static_cast<std::size_t>(p)] = true;
  ASSERT_EQ(Integrate(c).Outcome, TTougouOutcome::Finished);
  // Part 1 goes from 0 to 1 and part 2 from 1 to 0, both taken from the source. Part 3 keeps its
  // 2.
  EXPECT_EQ(test::ReadInt32s(Dst("OptSecNumNew2.vrn")), (std::vector<std::int32_t>{1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(NamesIn<TOptRec>(Dst("FootingOptNew2.vrn")), std::vector<std::string>{"K1"});
  // A chosen part that is empty in the source empties the one in the open project. The file stays
  // with no bytes, in agreement with its count of 0.
  EXPECT_EQ(test::ReadBytes(Dst("BaseColumnOptNew2.vrn")), "");  // the source lacks part 2
  EXPECT_EQ(test::ReadBytes(Dst("StepKind.vrn")), test::ReadBytes(Src("StepKind.vrn")));
  EXPECT_EQ(test::ReadBytes(Dst("ParaKindV1.vrn")), "para");
  EXPECT_FALSE(test::Exists(Dst("BalconyKindV1.vrn")));

  // Without the source's option counts the step gives its message and ends.
  platform::fs::DeleteFile(Src("OptSecNumNew2.vrn"));
  Integrate(c);
  EXPECT_EQ(messages, std::vector<std::string>{kTougouNoOptions});
}

TEST_F(DataIntegrationTest, InputDefaultsPassThroughTheTablesAndAllThreeFilesAreWritten) {
  // One of the three default files exists in the source. The other two have to be written from the
  // tables the open project already has in memory.
  TRangeMaxRec src{};
  src.BarNames[1] = "D10";
  test::WriteBytes(Src("RangeMaxNew2.vrn"), Bytes(src));
  // Marks the bar table in memory, so that the written file can be recognised as this table.
  barKikaku[1] = "SD295";
  TTougouChoices c;
  c.Extras[kExtraInputDefaults] = true;
  ASSERT_EQ(Integrate(c).Outcome, TTougouOutcome::Finished);
  // The source file is read into the table in memory first, so the running program sees the new
  // defaults and not just the folder.
  EXPECT_EQ(rangeMax.BarNames[1].str(), "D10");
  EXPECT_EQ(test::ReadBytes(Dst("RangeMaxNew2.vrn")), Bytes(src));
  EXPECT_EQ(test::ReadBytes(Dst("ReinBarTypeNew2.vrn")), Bytes(barKikaku));
  EXPECT_EQ(test::ReadBytes(Dst("RangeBelowItem.vrn")), Bytes(rangeBelow));
  // Each file missing in the source gets its own message, but the message does not keep the table
  // from being written.
  EXPECT_EQ(messages, (std::vector<std::string>{"ReinBarTypeNew2のファイルがコピー元に存在しませんでした。",
                                                "RangeBelowItemのファイルがコピー元に存在しませんでした。"}));
}

TEST_F(DataIntegrationTest, PlansOfChosenFloorsAreCopiedFileByFileWithTheProjectWideFiles) {
  // A chosen plan floor requires equal grids, so both folders get the same bytes. Otherwise the
  // run would be refused.
  test::WriteBytes(Src("Grid.vrn"), "same grid");
  test::WriteBytes(Dst("Grid.vrn"), "same grid");
  // A mix of files for floor 2, one for floor 1, project-wide ones and FszVer.vrn, which is not to
  // be copied. Each holds its own name, so a copy can be traced to its source.
  for (const char* name : {"Fsz2.vrn", "FixAll2.vrn", "ComplexGL2.vrn", "Fsz1.vrn", "VEGrid.vrn", "ComplexBGX.vrn",
                           "ComplexFixSize.vrn", "FszVer.vrn"})
    test::WriteBytes(Src(name), std::string("src ") + name);
  // The source has no file of this name. Copying works file by file, so the open project's own
  // file for the chosen floor has to stay.
  test::WriteBytes(Dst("FszIron2.vrn"), "mine");
  test::WriteBytes(Dst("Fsz1.vrn"), "mine");

  TTougouChoices none;
  // With no floor chosen, the project-wide plan files are not copied either.
  Integrate(none);
  EXPECT_FALSE(test::Exists(Dst("VEGrid.vrn")));

  TTougouChoices c;
  c.PlanFloors[2] = true;
  TTougouReport report = Integrate(c);
  ASSERT_EQ(report.Outcome, TTougouOutcome::Finished);
  // The files of the chosen floor come first and the project-wide ones after them. Grid.vrn is not
  // listed, since it had to be equal already.
  EXPECT_EQ(report.Written, (std::vector<std::string>{"Fsz2.vrn", "FixAll2.vrn", "ComplexGL2.vrn", "VEGrid.vrn",
                                                      "ComplexBGX.vrn", "ComplexFixSize.vrn"}));
  EXPECT_EQ(test::ReadBytes(Dst("Fsz2.vrn")), "src Fsz2.vrn");
  EXPECT_EQ(test::ReadBytes(Dst("FszIron2.vrn")), "mine");
  // Floor 1 was not chosen, so its file stays although the source has one of the same name.
  EXPECT_EQ(test::ReadBytes(Dst("Fsz1.vrn")), "mine");
  EXPECT_FALSE(test::Exists(Dst("FszVer.vrn")));
  EXPECT_EQ(test::ReadBytes(Dst("Grid.vrn")), "same grid");
}

TEST_F(DataIntegrationTest, AFailedCopyIsReportedNotHidden) {
  test::WriteBytes(Src("ComplexSlitTypeV1.vrn"), "types");
  test::WriteBytes(Src("ComplexSlitShiyo.vrn"), "slits");
  platform::fs::ForceDirectories(Dst("ComplexSlitTypeV1.vrn"));  // nothing can be written under this name
  TTougouChoices c;
  c.Extras[kExtraSlitSpecs] = true;
  c.Extras[kExtraSlitTypes] = true;
  TTougouReport report = Integrate(c);
  // One failed copy does not end the run. The other chosen extra is still copied, and the failed
  // name goes into a list of its own.
  EXPECT_EQ(report.Outcome, TTougouOutcome::Finished);
  EXPECT_EQ(report.Written, std::vector<std::string>{"ComplexSlitShiyo.vrn"});
  EXPECT_EQ(report.Failed, std::vector<std::string>{"ComplexSlitTypeV1.vrn"});
  // The run is finished, but the closing text must be shown as an error because Failed is not
  // empty.
  EXPECT_TRUE(report.ClosingIsError());
  EXPECT_EQ(report.ClosingText(), std::string(kTougouFinished) +
                                      "\r\r書き込んだファイル：1 件\r\rコピーできなかったファイル：\rComplexSlitTypeV1.vrn");
}

TEST_F(DataIntegrationTest, ADamagedSourceFileEndsTheRunAndTheReportSaysWhatWasWritten) {
  // The table promises one footing and two walls. The wall file written below holds a single
  // record, so it is too short for its count.
  test::WriteBytes(Src("SecNumLstNew2.vrn"), CountsTable(206, {{0, 1}, {203, 2}}));
  test::WriteBytes(Src("FootingLstNew2.vrn"), Bytes(Named<TFootingLstRec>("F1")));
  test::WriteBytes(Src("WallLstNew2.vrn"), Bytes(Named<TWallLstRec>("W1")));  // one of two
  test::WriteBytes(Src("ShiyoTypeNew.vrn"), "spec");
  TTougouChoices c;
  c.ListKinds[1] = true;
  c.ListKinds[6] = true;
  c.Extras[kExtraSpecs] = true;
  TTougouReport report = Integrate(c);
  // Unlike a failed copy, a file that does not match its count ends the run, and the error text
  // names that file.
  EXPECT_EQ(report.Outcome, TTougouOutcome::Ended);
  EXPECT_NE(report.Error.find("WallLstNew2.vrn"), std::string::npos);
  // The footings were written before the walls were read. The report still names them, so the user
  // knows what has changed in the folder.
  EXPECT_EQ(report.Written, std::vector<std::string>{"FootingLstNew2.vrn"});
  // The specifications belong to a later step, which is not reached after the error.
  EXPECT_FALSE(test::Exists(Dst("ShiyoTypeNew.vrn")));
  EXPECT_EQ(report.ClosingText(), report.Error + "\r\r作業を中断しました。\r\r書き込んだファイル：1 件");
}

}  // namespace
}  // namespace vorn
