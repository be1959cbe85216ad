// LoadShiyo: the folder chosen by ShiyoSource, a missing specification that
// stops the run, and the values that keep without their file.

#include "calc/core/load_shiyo.h"

#include "calc/core/spec_cache.h"
#include "load_fixture.h"
#include "spec/shiyo_data.h"

namespace vorn::test {
namespace {

// Saves small specifications that differ in their first symbol, so that this symbol tells which
// folder LoadShiyo read. A missing main file gives a message and a false result, whereas a missing
// joint file or a cut table file throws. Several tests load twice into the same workspace to see
// what a later load replaces or keeps.
class LoadShiyoTest : public LoadTest {
 protected:
  void WriteSpec(const std::string& folder, const std::string& symbol) {
    auto spec = std::make_unique<TShiyoData>();
    spec->Symbols[0][0] = symbol;
    spec->BigCFormulaFG[0] = "B>1";
    SaveShiyoTypes(*spec, folder);
    SaveShiyoTables(*spec, TShiyoFgHokyoSet{}, folder);
  }
};

TEST_F(LoadShiyoTest, SourceChoosesTheFolder) {
  WriteSpec(dir.path(), "WORK");
  WriteSpec(prog.path(), "PROG");
  ws->ShiyoSource = 2;
  ASSERT_TRUE(LoadShiyo(Sink()));
  EXPECT_EQ(ws->ShiyoSymbols[0][0].str(), "WORK");
  // The workspace still holds WORK, so this load also has to replace values already read.
  ws->ShiyoSource = 1;
  ASSERT_TRUE(LoadShiyo(Sink()));
  EXPECT_EQ(ws->ShiyoSymbols[0][0].str(), "PROG");
  EXPECT_TRUE(messages.empty());
}

TEST_F(LoadShiyoTest, MissingSpecificationIsReportedAndStopsTheRun) {
  WriteSpec(dir.path(), "OLD");
  ws->ShiyoSource = 2;
  ASSERT_TRUE(LoadShiyo(Sink()));
  for (const char* missing : {"ShiyoTypeNew.vrn", "ShiyoKikaku3XX.vrn"}) {
    SCOPED_TRACE(missing);
    TempFolder other;
    WriteSpec(other.path(), "NEW");
    // The other main file stays in place with NEW in it, so both files must be looked for before
    // either is read.
    ASSERT_TRUE(lfs::DeleteFile(other / missing));
    // The folder lasts for one pass of the loop, so WorkDir must be set again in the next pass
    // before loading.
    ws->WorkDir = other.path();
    messages.clear();
    EXPECT_FALSE(LoadShiyo(Sink()));
    EXPECT_EQ(messages, std::vector<std::string>{kShiyoMissingMessage});
    EXPECT_EQ(ws->ShiyoSymbols[0][0].str(), "OLD");  // nothing of it was read
  }
}

TEST_F(LoadShiyoTest, JointFileMustExistAndBigColumnFormulasKeepWithoutTheirs) {
  WriteSpec(dir.path(), "A");
  ws->ShiyoSource = 2;
  ASSERT_TRUE(LoadShiyo(Sink()));
  EXPECT_EQ(ws->ShiyoBigCFormula[0][0].str(), "B>1");

  ASSERT_TRUE(lfs::DeleteFile(Path("ShiyoBigCFormula3X.vrn")));
  ASSERT_TRUE(LoadShiyo(Sink()));
  // The formula is the one from the first load: without its file the value is left alone, not
  // emptied.
  EXPECT_EQ(ws->ShiyoBigCFormula[0][0].str(), "B>1");

  ASSERT_TRUE(lfs::DeleteFile(Path("ShiyoFgHokyo3X.vrn")));
  EXPECT_THROW(LoadShiyo(Sink()), lfs::RecordFileError);

  // Saving again restores the deleted files, so the cut table file is the sole reason left for the
  // throw.
  WriteSpec(dir.path(), "A");
  std::string bytes = ReadBytes(Path("ShiyoKikaku3XX.vrn"));
  WriteBytes(Path("ShiyoKikaku3XX.vrn"), bytes.substr(0, 1000));
  EXPECT_THROW(LoadShiyo(Sink()), lfs::RecordFileError);
  EXPECT_EQ(ws->ShiyoSymbols[0][0].str(), "A");
}

}  // namespace
}  // namespace vorn::test
