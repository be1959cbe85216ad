// The converter sets the main window runs before its editors.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "convert/converter_sets.h"
#include "convert/old_list_records.h"
#include "convert/old_option_records.h"
#include "convert/old_plan_records.h"
#include "lists/list_records.h"
#include "lists/member_lists.h"
#include "record_files.h"

namespace vorn {
namespace {

// Maps each file name to its full contents, so comparing two snapshots with == catches a file that
// was added, removed or changed by a single byte.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const std::string& name : platform::fs::ListFiles(folder)) files[name] = test::ReadBytes(folder + "/" + name);
  return files;
}

// An old project: first-generation lists, oldest option files, older
// thickenings, and no opening files.
void WriteOldProject(const test::TempFolder& work) {
  // Entry 0 counts the footings and entry 2 the columns of floor 2. Both counts match the single
  // record written to the list file further down.
  test::WriteBytes(work / "SecNumLst.vrn", test::CountsTable(206, {{0, 1}, {2, 1}}));
  TFootingLstRecGen1 footing{};
  footing.Name = "F1";
  // In this old record BelowKind holds a thickness, 0.05. After conversion the same field holds a
  // position in the sub-base table.
  footing.BelowKind = 0.05f;
  footing.GravelBed = 0.1f;
  test::WriteBytes(work / "FootingLst.vrn", test::Bytes(footing));
  test::WriteBytes(work / "ColumnLst.vrn", test::Bytes(TColumnLstRecGen1{}));
  // One count per option part. The 1 in the first entry belongs to the single record in
  // FootingOpt.vrn.
  test::WriteBytes(work / "OptSecNum.vrn", test::Int32s({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  test::WriteBytes(work / "FootingOpt.vrn", test::Bytes(TOptRecOld{}));
  test::WriteBytes(work / "ComplexMashiconG1.vrn", test::Counted(std::vector<TMashiconRecOld>{TMashiconRecOld{}}));
}

TEST(ConverterSets, SetABringsAnOldProjectToTheCurrentFilesOnceAndOnlyOnce) {
  test::TempFolder work;
  WriteOldProject(work);
  std::vector<std::string> shown;
  // The set is run for two floors, and its messages are collected so that the test can require
  // that there were none.
  RunConverterSet(TConverterSet::A, work.path(), 2, [&](const std::string& t) { shown.push_back(t); });

  for (const char* name : {"SecNumLstNew2.vrn", "FootingLstNew2.vrn", "ColumnLstNew2.vrn", "HoopLstNew2.vrn",
                           "HoopLstNew2B.vrn", "RangeBelowItem.vrn", "OptSecNumNew2.vrn", "FootingOptNew2.vrn",
                           "ComplexMashiconGNew1.vrn", "FixAll1.vrn", "FixAll2.vrn"})
    EXPECT_TRUE(test::Exists(work / name)) << name;
  // The thickness 0.05 went into the sub-base table, and the record now points to the footings'
  // own position there, which is 1.
  EXPECT_EQ(test::ReadRecordsOf<TFootingLstRec>(work / "FootingLstNew2.vrn").at(0).BelowKind, 1.0f);
  // The project has one column, so the hoop file holds one sheet of 240 bytes, although the old
  // project had no hoop file at all.
  EXPECT_EQ(test::ReadBytes(work / "HoopLstNew2.vrn").size(), 240u);
  // Conversion writes beside its input. The old files stay, and so do the second-generation count
  // tables that the chain passes through on the way to the current ones.
  for (const char* name : {"SecNumLst.vrn", "FootingLst.vrn", "ColumnLst.vrn", "OptSecNum.vrn", "FootingOpt.vrn",
                           "ComplexMashiconG1.vrn", "SecNumLstNew.vrn", "OptSecNumNew.vrn"})
    EXPECT_TRUE(test::Exists(work / name)) << name;
  EXPECT_TRUE(shown.empty());

  // The member-list window reads what the converters wrote.
  TMemberLists lists;
  lists.WorkDir = work.path();
  lists.FloorCount = 2;
  for (std::int32_t kind = kListFooting; kind <= kListWall; ++kind) EXPECT_NO_THROW(lists.LoadMemberLists(kind)) << kind;
  ASSERT_EQ(lists.FootingList.size(), 1u);
  EXPECT_EQ(lists.FootingList[0].Name.str(), "F1");
  // ColumnLists is indexed by floor number, so the one column counted in entry 2 has to turn up
  // under floor 2.
  EXPECT_EQ(lists.ColumnLists[2].size(), 1u);

  // Every later set finds nothing left to do.
  const auto before = Snapshot(work.path());
  // The sets run one after another on the same folder. A converter that failed to notice existing
  // current files would change the snapshot here.
  for (TConverterSet set : {TConverterSet::A, TConverterSet::B, TConverterSet::C, TConverterSet::D, TConverterSet::E})
    RunConverterSet(set, work.path(), 2, {});
  EXPECT_EQ(Snapshot(work.path()), before);
}

TEST(ConverterSets, TheOptionFilesAreConvertedOnlyBySetsWithOptionConverters) {
  for (auto [set, converts] : {std::pair{TConverterSet::A, true}, {TConverterSet::B, false}, {TConverterSet::C, false},
                               {TConverterSet::D, true}, {TConverterSet::E, true}}) {
    // Each set needs a fresh old project, because files converted by one set would leave the next
    // with nothing to do.
    test::TempFolder work;
    WriteOldProject(work);
    RunConverterSet(set, work.path(), 2, {});
    EXPECT_EQ(test::Exists(work / "OptSecNumNew2.vrn"), converts);
    // Set E leaves the lists and plans alone.
    EXPECT_EQ(test::Exists(work / "SecNumLstNew2.vrn"), set != TConverterSet::E);
    // FixAll1.vrn comes from the old thickening file, so it shows whether the set ran its plan
    // converters.
    EXPECT_EQ(test::Exists(work / "FixAll1.vrn"), set != TConverterSet::E);
  }
}

}  // namespace
}  // namespace vorn
