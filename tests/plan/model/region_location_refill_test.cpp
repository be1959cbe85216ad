// The location files rebuilt on load when they are missing: each kind keeps
// the positions its tracing stores and re-maps by.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/program_tables.h"
#include "plan/model/floor_plan_files.h"
#include "plan_fixture.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"

namespace vorn::test {
namespace {

namespace pfs = platform::fs;

// Slab outlines were rebuilt from the plan positions although slab tracing
// stores and re-maps moved positions.
TEST(RegionLocationRefill, SlabsTakeMovedPositionsMatSlabsPlanPositions) {
  SetFloors(1, 0, 1);
  PlanFixture f;
  f.GridFloor(2, 2, 5.0f);
  TFszModel& m = f.m();
  for (TFszSlabRec* r : {&m.SlabRegion[0], &m.RPlateRegion[0]}) {
    *r = TFszSlabRec{};
    for (int i = 0; i < 20; ++i) r->SPoint[i] = r->EdgeRow[i] = r->EdgeSeg[i] = 9999;
    const std::int32_t outline[] = {0, 1, 3, 2};
    for (int i = 0; i < 4; ++i) r->SPoint[i] = outline[i];
    r->Level = kRegionLevelNotSet;
    r->BelowCode = 17;
  }
  m.SlabCount = m.RPlateCount = 1;
  m.Column[3].SetBackX = 0.5f;
  m.Column[3].SetBackY = -0.25f;
  SaveFloorPlan(m);
  pfs::DeleteFile(f.file("FszSlabLoc1.vrn"));
  pfs::DeleteFile(f.file("FszRPlateLoc1.vrn"));

  f.Reopen();
  ASSERT_TRUE(LoadFloorPlan(f.m()));
  struct Case {
    const char* file;
    float x, y;  // slot 2: node 3
  };
  for (const Case& c : {Case{"FszSlabLoc1.vrn", 5.5f, 4.75f}, Case{"FszRPlateLoc1.vrn", 5.0f, 5.0f}}) {
    SCOPED_TRACE(c.file);
    pfs::ByteReader r = pfs::ByteReader::FromFile(f.file(c.file));
    ASSERT_EQ(r.ReadInt32(), 1);
    const auto xs = r.ReadRecords<float>(20);
    const auto ys = r.ReadRecords<float>(20);
    EXPECT_EQ(xs[2], c.x);
    EXPECT_EQ(ys[2], c.y);
    EXPECT_EQ(xs[1], 5.0f);
  }
  EXPECT_EQ(f.m().SlabLocX[0][2], 5.5f);

  // Loaded again with its files current, the floor leaves them in place; a
  // file with another count is written anew.
  auto inode = [&](const char* name) {
    struct stat st;
    return ::stat(pfs::OsPath(f.file(name)).c_str(), &st) == 0 ? st.st_ino : 0;
  };
  const std::string slabBytes = ReadBytes(f.file("FszSlabLoc1.vrn"));
  WriteBytes(f.file("FszRPlateLoc1.vrn"), std::string(4, '\0'));
  const ino_t slab = inode("FszSlabLoc1.vrn"), plate = inode("FszRPlateLoc1.vrn");
  f.Reopen();
  ASSERT_TRUE(LoadFloorPlan(f.m()));
  EXPECT_EQ(inode("FszSlabLoc1.vrn"), slab);
  EXPECT_EQ(ReadBytes(f.file("FszSlabLoc1.vrn")), slabBytes);
  EXPECT_NE(inode("FszRPlateLoc1.vrn"), plate);
  EXPECT_EQ(pfs::FileSize(f.file("FszRPlateLoc1.vrn")), 4 + 2 * 20 * 4);
}

}  // namespace
}  // namespace vorn::test
