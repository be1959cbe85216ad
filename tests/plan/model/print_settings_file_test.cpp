// "FszMesuring.vrn": the 57 bytes of the plan print settings, read over the
// defaults, and the measured value of the calibration.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "plan/model/print_settings_file.h"
#include "platform/fs/fault_points.h"
#include "platform/fs/file_set.h"
#include "platform/fs/files.h"
#include "support/fault_child.h"
#include "support/temp_folder.h"

namespace vorn::test {
namespace {

std::string Int32(std::int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }

TEST(PlanPrintSettingsFile, WritesTheDocumentedBytes) {
  TempFolder prog;
  TPlanPrintSettings s;
  s.ABLength = 3508;
  s.Measured = "14.031";
  s.PrtBeam = s.PrtFs = true;
  s.PrtGNum = true;  // number boxes are not stored
  s.ColLine = 4;
  s.SlabLetter = 33;
  SavePlanPrintSettings(prog.path(), s);
  std::string expected = Int32(3508);
  expected += std::string("\x06" "14.031", 7) + std::string(4, '\0');
  expected += std::string("\0\1\0\0\1\0", 6);
  for (std::int32_t v : {4, 3, 2, 60, 60, 60, 60, 60, 33}) expected += Int32(v);
  ASSERT_EQ(expected.size(), 57u);
  EXPECT_EQ(ReadBytes(prog / "FszMesuring.vrn"), expected);

  TPlanPrintSettings back;
  back.PrtGNum = false;
  ASSERT_TRUE(LoadPlanPrintSettings(prog.path(), back));
  EXPECT_EQ(back.ABLength, 3508);
  EXPECT_EQ(back.Measured, "14.031");
  EXPECT_TRUE(back.PrtBeam && back.PrtFs);
  EXPECT_FALSE(back.PrtCol || back.PrtWall || back.PrtFix || back.PrtSlab || back.PrtGNum);
  EXPECT_EQ(back.ColLine, 4);
  EXPECT_EQ(back.SlabLetter, 33);
}

TEST(PlanPrintSettingsFile, MissingOrForeignFilesLeaveTheDefaultsAndAnEmptyValueReadsAsDefault) {
  TempFolder prog;
  TPlanPrintSettings s;
  EXPECT_FALSE(LoadPlanPrintSettings(prog.path(), s));
  EXPECT_EQ(s.Measured, "14.310");
  EXPECT_EQ(s.WallLine, 2);

  WriteBytes(prog / "FszMesuring.vrn", std::string(56, '\1'));
  s = TPlanPrintSettings{};
  EXPECT_FALSE(LoadPlanPrintSettings(prog.path(), s)) << "56 bytes are not a settings file";
  EXPECT_EQ(s.ColLine, 3);

  std::string bytes(57, '\0');
  bytes[16] = 1;
  WriteBytes(prog / "fszmesuring.VRN", bytes);
  ASSERT_TRUE(LoadPlanPrintSettings(prog.path(), s));
  EXPECT_EQ(s.Measured, "14.310");
  EXPECT_TRUE(s.PrtBeam);
  EXPECT_EQ(s.ColLetter, 0) << "values are taken as stored; the dialog's spin edits bound them";
}

// A calibration holds for the printer it was measured on: a system printer's
// goes under its name into "FszMesuringPrinter.vrn", and "FszMesuring.vrn"
// keeps the PDF printer's as its bytes always were.
TEST(PlanPrintSettingsFile, CalibrationIsKeptPerPrinter) {
  TempFolder prog;
  TPlanPrintSettings pdf;
  pdf.ABLength = 3508;
  pdf.Measured = "14.850";
  SavePlanPrintSettings(prog.path(), pdf);
  const std::string defaultBytes = ReadBytes(prog / "FszMesuring.vrn");

  // A printer without its own starts from the PDF printer's; saved unchanged, it gets no entry.
  TPlanPrintSettings office;
  LoadPlanPrintSettings(prog.path(), office, "Office");
  EXPECT_EQ(office.ABLength, 3508);
  EXPECT_EQ(office.Measured, "14.850");
  office.PrtBeam = true;
  SavePlanPrintSettings(prog.path(), office);
  EXPECT_FALSE(platform::fs::FileExists(prog / "FszMesuringPrinter.vrn"));

  // Measured on the printer: its entry (count 1, then name, A-B, measured text).
  office.ABLength = 3400;
  office.Measured = "14.400";
  SavePlanPrintSettings(prog.path(), office);
  const std::string entry = Int32(1) + std::string("\x06" "Office") + std::string(121, '\0') + Int32(3400) +
                            std::string("\x06" "14.400") + std::string(4, '\0');
  ASSERT_EQ(entry.size(), 4u + 143u);
  EXPECT_EQ(ReadBytes(prog / "FszMesuringPrinter.vrn"), entry);
  std::string expectedDefault = defaultBytes;
  expectedDefault[16] = 1;  // 梁 ticked; the calibration bytes 0..14 are the PDF printer's still
  EXPECT_EQ(ReadBytes(prog / "FszMesuring.vrn"), expectedDefault);

  for (const char* printer : {"", "Office", "Plotter"}) {
    TPlanPrintSettings back;
    LoadPlanPrintSettings(prog.path(), back, printer);
    const bool own = std::string(printer) == "Office";
    EXPECT_EQ(back.ABLength, own ? 3400 : 3508) << printer;
    EXPECT_EQ(back.Measured, own ? "14.400" : "14.850") << printer;
    EXPECT_TRUE(back.PrtBeam) << printer;
  }
  // Once a printer has an entry, it follows the printer even back to the PDF printer's values.
  office.ABLength = 3508;
  office.Measured = "14.850";
  SavePlanPrintSettings(prog.path(), office);
  TPlanPrintSettings back;
  LoadPrinterCalibration(prog.path(), "Office", back);
  EXPECT_EQ(back.Measured, "14.850");
}

// The printer's calibration and the settings file are saved together: a save
// killed at any of its points leaves, once the next start has recovered the
// program folder, the old pair or the new pair, never a new calibration with
// the old line widths.
TEST(PlanPrintSettingsFile, AKilledSaveLeavesTheOldOrTheNewSettingsWhole) {
  TempFolder prog;
  TPlanPrintSettings before;
  before.CalibrationPrinter = "Office";
  before.ABLength = 3400;
  before.Measured = "14.400";
  SavePlanPrintSettings(prog.path(), before);
  const FolderFiles oldState = SnapshotFolder(prog.path());
  TPlanPrintSettings after = before;
  after.ABLength = 3300;
  after.Measured = "14.200";
  after.ColLine = 5;
  after.PrtBeam = true;
  platform::fs::ResetFaultPoints();
  SavePlanPrintSettings(prog.path(), after);
  const std::int64_t points = platform::fs::FaultPointsPassed();
  const FolderFiles newState = SnapshotFolder(prog.path());
  ASSERT_EQ(newState.size(), 2u);
  ASSERT_NE(newState, oldState);
  ASSERT_GE(points, 4);
  for (std::int64_t k = 1; k <= points; ++k) {
    RestoreFolder(prog.path(), oldState);
    platform::fs::ResetFaultPoints();
    ASSERT_TRUE(RunKilledAt(k, [&] { SavePlanPrintSettings(prog.path(), after); })) << k;
    ASSERT_TRUE(platform::fs::RecoverFileSets(prog.path()));
    const FolderFiles found = SnapshotFolder(prog.path());
    EXPECT_TRUE(found == oldState || found == newState) << "killed at point " << k << " of " << points;
  }
  platform::fs::ResetFaultPoints();
}

TEST(PlanPrintSettingsFile, MeasuredValueMustBeAPositiveNumber) {
  struct Case {
    const char* text;
    bool ok;
  };
  for (const Case c : {Case{"14.310", true}, Case{" 9.5 ", true}, Case{"1E1", true}, Case{"0", false},
                       Case{"-3", false}, Case{"", false}, Case{"14,3", false}, Case{"ｍ", false}}) {
    long double v = -1;
    EXPECT_EQ(ParseMeasuredValue(c.text, v), c.ok) << c.text;
    if (!c.ok) {
      EXPECT_EQ(v, -1) << c.text;
    }
  }
}

}  // namespace
}  // namespace vorn::test
