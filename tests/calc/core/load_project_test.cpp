// A three-floor project loads into the workspace, and a dump of every cache
// gives back the bytes of the files it came from.

#include <cstring>

#include "calc/core/load_complex.h"
#include "calc/core/load_lists.h"
#include "calc/core/load_plans.h"
#include "calc/core/load_shiyo.h"
#include "calc/core/spec_cache.h"
#include "load_fixture.h"
#include "spec/shiyo_data.h"
#include "three_floor_project.h"

namespace vorn::test {
namespace {

// Proves by round trip that loading loses nothing the caches are meant to keep. The fixture writes
// a whole project, runs the specification, list, plan and complex loaders on it, and the tests
// write the caches back to bytes to compare them with the source files. Flat record files are
// compared through Dump and DumpFloors, while a plan file is first rebuilt as a TFszFile from its
// flattened rows and written again.
template <class T>
std::string Dump(const TRecordList<T>& list) {
  lfs::ByteWriter w;
  for (const T& r : list) w.Write(r);
  return w.bytes();
}

// Keeps the record order and gives the vector type that the TFszFile fields take, so that a cached
// list can be written as part of a plan.
template <class T>
std::vector<T> Copy(const TRecordList<T>& list) {
  std::vector<T> out;
  for (const T& r : list) out.push_back(r);
  return out;
}

// The array is indexed by floor number and `last` is included. The list files hold their floors
// one after another with nothing between them, so plain concatenation must equal the file.
template <class T>
std::string DumpFloors(const TRecordList<T>* perFloor, int first, int last) {
  std::string out;
  for (int f = first; f <= last; ++f) out += Dump(perFloor[f]);
  return out;
}

class LoadProjectTest : public LoadTest {
 protected:
  void SetUp() override {
    LoadTest::SetUp();
    WriteThreeFloorProject(dir.path());
    // Source 2 reads the specification from the project folder, where the project was just
    // written.
    ws->ShiyoSource = 2;
    // A fatal failure in SetUp keeps the test body from running on half-loaded caches.
    ASSERT_TRUE(LoadShiyo(Sink()));
    LoadLstData();
    LoadFramingPlans();
    LoadComplexData(Sink());
  }
};

TEST_F(LoadProjectTest, ListCachesDumpToTheirFiles) {
  const TListCache& c = *ws->ListCache;
  EXPECT_EQ(Dump(c.FootingLst), File(kFootingLstFile));
  // Column files start at floor 2 and girder files at floor 1, so the ranges differ.
  EXPECT_EQ(DumpFloors(c.ColumnLst, 2, 3), File(kColumnLstFile));
  EXPECT_EQ(DumpFloors(c.HoopLst, 2, 3), File(kHoopLstFile));
  EXPECT_EQ(DumpFloors(c.ColumnAddLst, 2, 3), File(kColumnAddLstFile));
  EXPECT_EQ(DumpFloors(c.GirderLst, 1, 3), File(kGirderLstFile));
  EXPECT_EQ(DumpFloors(c.NunoLst, 1, 3), File(kNunoLstFile));
  EXPECT_EQ(Dump(c.SlabLst), File(kSlabLstFile));
  EXPECT_EQ(Dump(c.SlabVoidLst), File(kSlabVoidLstFile));
  EXPECT_EQ(Dump(c.RPlateLst), File(kRPlateLstFile));
  EXPECT_EQ(Dump(c.WallLst), File(kWallLstFile));
  // The pedestals of the basement floor (floor 2) were written by the list window.
  EXPECT_EQ(Dump(c.BColumnLst[2]) + Dump(c.BColumnLst[3]), File(kBColumnLstFile));
  // Compares the first 204 entries, 816 bytes. The rest of the expected text is taken from the
  // file itself, so later entries are not compared; entry 204 is checked on its own against the
  // number of openings.
  EXPECT_EQ(File(kSecNumLstFile), std::string(reinterpret_cast<const char*>(ws->CalcListCounts), 204 * 4) +
                                      File(kSecNumLstFile).substr(204 * 4));
  EXPECT_EQ(ws->CalcListCounts[204], 5);
  // The records start after the first four bytes of the file, which the cache list does not hold.
  EXPECT_EQ(Dump(ws->OpeningCache->TategLst), File("Tateg.vrn").substr(4));
  EXPECT_EQ(messages, std::vector<std::string>{});
}

TEST_F(LoadProjectTest, PlanCachesDumpToTheirFiles) {
  const TPlanRecordCache& p = *ws->PlanRecords;
  for (int f = 1; f <= 3; ++f) {
    SCOPED_TRACE(f);
    const TFszFile plan = ReadFszFile(FloorFilePath(dir.path(), "Fsz", f));
    TFszFile dumped;
    dumped.Nodes = Copy(p.PlanNodes[f]);
    // Runs on across the rows, because the cache holds the members of a floor as one flat list.
    std::size_t m = 0;
    for (int r = 0; r < ws->PlanRowCount[f]; ++r) {
      dumped.Members.emplace_back();
      for (int s = 0; s < ws->PlanRowSegs[f][r]; ++s) {
        // Starting from the file's record and copying the cached part over it leaves a wrong
        // cached byte visible in the dump, while the uncached tail cannot cause a difference.
        TFszGBWRec g = plan.Members[r][s];  // the 172 bytes the cache does not keep
        std::memcpy(&g, &ws->PlanMembers[f][m++], sizeof(TCalcMemberRec));
        dumped.Members.back().push_back(g);
      }
    }
    // The row lengths must add up to the member count, or members would be left out of the dump
    // unnoticed.
    EXPECT_EQ(m, ws->PlanMembers[f].Count());
    dumped.RPlates = Copy(p.PlanRPlates[f]);
    dumped.Slabs = Copy(p.PlanSlabs[f]);
    dumped.Points = Copy(p.PlanPoints[f]);
    std::size_t l = 0;
    for (int r = 0; r < ws->PlanLineCount[f]; ++r) {
      dumped.Lines.emplace_back();
      for (int s = 0; s < ws->PlanLineSegs[f][r]; ++s) dumped.Lines.back().push_back(p.PlanLines[f][l++]);
      dumped.LineNames.push_back(ws->PlanLineNames[f][r]);
    }
    const std::string back = (dir / "dump.vrn");
    WriteFszFile(back, dumped);
    EXPECT_EQ(File("dump.vrn"), File("Fsz" + std::to_string(f) + ".vrn"));
    EXPECT_EQ(Dump(p.PlanIron[f]), File("FszIron" + std::to_string(f) + ".vrn"));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(ws->PlanRa[f].data()), ws->PlanRa[f].size() * 4),
              File("FszRa" + std::to_string(f) + ".vrn"));
    // The file stores the slab part before the mat-slab part, so the order of the two dumps
    // matters.
    EXPECT_EQ(Dump(p.PlanSRDetailSlab[f]) + Dump(p.PlanSRDetailRPlate[f]),
              File("FszSRDetail" + std::to_string(f) + ".vrn"));
    EXPECT_EQ(Dump(p.FixAllLst[f]), File(FixAllFileName(f)).substr(4));
    EXPECT_EQ(Dump(ws->CompositeCache->RegSlitLst[f]), File(RegSlitFileName(f)).substr(4));
    EXPECT_EQ(ws->CompositeCache->MashiconLst[f].Count(), 20u);
  }
}

TEST_F(LoadProjectTest, SpecificationCacheDumpsToItsFile) {
  lfs::ByteWriter w;
  w.WriteRecords(ws->SpecRecords->ShiyoTables);
  const std::string file = File("ShiyoKikaku3XX.vrn");
  // Only as many bytes as the tables fill are compared. A file shorter than the tables still
  // fails, since substr then returns less.
  EXPECT_EQ(w.bytes(), file.substr(0, w.bytes().size()));
  EXPECT_EQ(ws->SpecRecords->ShiyoCell(3, 2, 0).F.WeldFrom, 32);
  // Pages are numbered from 1 and the array from 0.
  EXPECT_EQ(ws->ShiyoSmallTables[kShiyoPageG - 1][2][3].str(), "一般");
  EXPECT_EQ(ws->ShiyoSymbols[1][0].str(), "SD");
  EXPECT_EQ(ws->ShiyoGradeValues[1][0][2].str(), "SD345");
  EXPECT_EQ(ws->ShiyoGradeNames[4][29].str(), "SD390");
  EXPECT_EQ(ws->ShiyoCommonTexts[9].str(), "N9");
  EXPECT_EQ(ws->ShiyoBigCFormula[1][4].str(), "D>0.9");
  EXPECT_EQ(ws->CalcShiyoType.ConTypeNames[0].str(), "Fc21");
}

}  // namespace
}  // namespace vorn::test
