/*
 * Exercises loading and saving of the rule files against temporary folders, one acting as the
 * project and one as the program folder. The rules live in globals (MashiBasisV2, SlitShiyo,
 * SashiOption, SlitTypeList), so each test loads or resets them first. LoadRuleFiles fills the
 * globals and also writes the project's files, while LoadComplexRuleFiles is expected to leave the
 * project folder unwritten. Expected file contents are put together byte by byte with the helpers
 * below.
 */
#include "composite/rule_files.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/fs/files.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

namespace fs = platform::fs;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// Copies the four bytes in the machine's own byte order, the form of the count that heads the slit
// type file.
std::string Int32(std::int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }

// Takes the raw object image, padding included, so T must be trivially copyable and laid out as it
// is in the file.
template <class T>
std::string Bytes(const T& v) {
  return std::string(reinterpret_cast<const char*>(&v), sizeof(T));
}

std::string SlitTypeFile(std::initializer_list<const char*> names) {
  std::string out = Int32(static_cast<std::int32_t>(names.size()));
  for (const char* n : names) {
    // Starts from zeros, so the bytes behind a short name are not left indeterminate in the
    // comparison.
    ShortString<20> s{};
    s = n;
    out += Bytes(s);
  }
  return out;
}

TEST(RuleFiles, NewProjectWithoutSharedCopiesGetsTheBuiltInFiles) {
  TempFolder work;
  TempFolder prog;
  LoadRuleFiles(work.path(), prog.path());
  EXPECT_EQ(ReadBytes(work / kMashiBasisV2File), Bytes(DefaultMashiBasisV2()));
  EXPECT_EQ(ReadBytes(work / kMashiBasisV2SubFile), std::string(60, '\0'));
  EXPECT_EQ(ReadBytes(work / kSlitTypeFile), SlitTypeFile({"完全スリット", "部分スリット"}));
  EXPECT_EQ(fs::FileSize(work / kSlitShiyoFile), 3392);
  EXPECT_EQ(ReadBytes(work / kSashiOptionFile), std::string(8, '\0'));
  // The program folder is only a source here: a load must not create the shared copy.
  EXPECT_FALSE(fs::FileExists(prog / kMashiBasisV2File));

  EXPECT_EQ(MashiBasisV2.MinThick.str(), "70");
  EXPECT_EQ(MashiBasisV2.ShoulderBar.str(), "D16");
  EXPECT_EQ(MashiBasisV2.WideByCount, 1);
  EXPECT_EQ(SlitShiyo[5].Code.str(), "D2V");
  EXPECT_EQ(SlitShiyo[0].DowelLayers, 0);
  EXPECT_EQ(SlitShiyo[0].Dowel.Value1, 400);
  EXPECT_EQ(SlitShiyo[0].Dowel.Mode, 1);
  EXPECT_EQ(SlitShiyo[0].BarA.Dia1, 2);
  EXPECT_EQ(SlitShiyo[0].BarB.Mode, 1);
  EXPECT_EQ(SlitShiyo[0].DowelFormula.str(), "45d+45d");
  EXPECT_EQ(SlitShiyo[0].BarAFormula.str(), "L");
}

TEST(RuleFiles, SharedCopiesAreUsedAndCopiedIntoTheProject) {
  TempFolder work;
  TempFolder prog;
  LoadRuleFiles(work.path(), prog.path());
  MashiBasisV2.MinThick = "90";
  MashiBasisV2Sub.CutAnchorM = "a";
  SlitShiyo[4].DowelLayers = 1;
  SashiOption[4] = 1;
  // One name instead of the built-in two, so the shared list can be told from the defaults.
  SlitTypeList.resize(1);
  SaveMashiRulesShared(prog.path());
  SaveSlitRulesShared(prog.path());

  TempFolder other;
  LoadRuleFiles(other.path(), prog.path());
  EXPECT_EQ(MashiBasisV2.MinThick.str(), "90");
  EXPECT_EQ(MashiBasisV2Sub.CutAnchorM.str(), "a");
  EXPECT_EQ(SlitShiyo[4].DowelLayers, 1);
  EXPECT_EQ(SashiOption[4], 1);
  EXPECT_EQ(SlitTypeList.size(), 1u);
  // Shows that the shared rules reached the new project's folder as well, not just the globals.
  for (const char* f : {kMashiBasisV2File, kMashiBasisV2SubFile, kSlitTypeFile, kSlitShiyoFile, kSashiOptionFile}) {
    EXPECT_EQ(ReadBytes(other / f), ReadBytes(prog / f)) << f;
  }
}

TEST(RuleFiles, EmptySlitTypeFileGetsTheBuiltInNamesBack) {
  TempFolder work;
  TempFolder prog;
  // A count of 0 is treated like a missing list: the built-in names return in memory and the file
  // is rewritten.
  WriteBytes(work / kSlitTypeFile, Int32(0));
  LoadRuleFiles(work.path(), prog.path());
  ASSERT_EQ(SlitTypeList.size(), 2u);
  EXPECT_EQ(SlitTypeList[1].str(), "部分スリット");
  EXPECT_EQ(ReadBytes(work / kSlitTypeFile), SlitTypeFile({"完全スリット", "部分スリット"}));

  // The substr drops the helper's own count of 1, so the header says 5 while one name follows; the
  // load keeps that one.
  WriteBytes(work / kSlitTypeFile, Int32(5) + SlitTypeFile({"X"}).substr(4));  // count beyond the names
  LoadRuleFiles(work.path(), prog.path());
  ASSERT_EQ(SlitTypeList.size(), 1u);
  EXPECT_EQ(SlitTypeList[0].str(), "X");
}

TEST(RuleFiles, SaveMarksSingleBarRecordsAndRoundTrips) {
  TempFolder work;
  TempFolder prog;
  LoadRuleFiles(work.path(), prog.path());
  // The code is expected to return as "S1H" at index 2, so a record's code follows from its
  // position, not from what was in memory at the save.
  SlitShiyo[2].Code = "??";
  SaveRuleFiles(work.path());
  const std::string shiyo = ReadBytes(work / kSlitShiyoFile);
  ResetRuleGlobals();
  LoadRuleFiles(work.path(), prog.path());
  // Records 0 to 3 had 0 in memory before the save and come back as -1, the mark of a single-bar
  // record; 4 to 7 keep their 0.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(SlitShiyo[i].DowelLayers, -1) << i;
  for (int i = 4; i < 8; ++i) EXPECT_EQ(SlitShiyo[i].DowelLayers, 0) << i;
  EXPECT_EQ(FindSlitShiyo("S1H"), 2);
  // Saving records that are already marked must give the same bytes again.
  SaveRuleFiles(work.path());
  EXPECT_EQ(ReadBytes(work / kSlitShiyoFile), shiyo);
}

TEST(RuleFiles, ShortFileLeavesTheRestAtTheDefaults) {
  TempFolder work;
  TempFolder prog;
  ShortString<5> minThick{};
  minThick = "120";
  // The file ends after its first field, so just MinThick is replaced.
  WriteBytes(work / kMashiBasisV2File, Bytes(minThick));
  LoadRuleFiles(work.path(), prog.path());
  EXPECT_EQ(MashiBasisV2.MinThick.str(), "120");
  EXPECT_EQ(MashiBasisV2.WidePitch.str(), "300");
}

TEST(RuleFiles, CalculationLoadDoesNotKeepThePreviousProjectsRules) {
  TempFolder first;
  TempFolder prog;
  LoadRuleFiles(first.path(), prog.path());
  MashiBasisV2.MinThick = "150";
  SlitShiyo[0].Dowel.Value1 = 250;
  SashiOption[0] = 1;
  SlitTypeList.resize(1);
  SaveRuleFiles(first.path());
  LoadComplexRuleFiles(first.path(), prog.path());
  EXPECT_EQ(MashiBasisV2.MinThick.str(), "150");
  EXPECT_EQ(SlitShiyo[0].Dowel.Value1, 250);

  TempFolder second;  // a project whose rule files were never written
  // The globals still hold the first project's 150 and 250, and neither folder has a file to
  // replace them, so the load itself must go back to the built-in values.
  LoadComplexRuleFiles(second.path(), prog.path());
  EXPECT_EQ(MashiBasisV2.MinThick.str(), "70");
  EXPECT_EQ(SlitShiyo[0].Dowel.Value1, 400);
  EXPECT_EQ(SashiOption[0], 0);
  EXPECT_EQ(SlitTypeList.size(), 2u);
  EXPECT_FALSE(fs::FileExists(second / kMashiBasisV2File));  // the calculation writes nothing
}

TEST(RuleFiles, CalculationTakesTheSharedThickeningPairButNotTheSharedSlitRules) {
  TempFolder work;
  TempFolder prog;
  ResetRuleGlobals();
  MashiBasisV2.MinThick = "80";
  SlitShiyo[0].Dowel.Value1 = 300;
  SaveMashiRulesShared(prog.path());
  SaveSlitRulesShared(prog.path());
  LoadComplexRuleFiles(work.path(), prog.path());
  EXPECT_EQ(MashiBasisV2.MinThick.str(), "80");
  // 300 is both in the shared file and still in the global, so 400 shows that the load neither
  // reads the shared slit rules nor keeps the old value.
  EXPECT_EQ(SlitShiyo[0].Dowel.Value1, 400);
}

}  // namespace
}  // namespace vorn
