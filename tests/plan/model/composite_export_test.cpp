// The composite export of a small two-floor project: the seven plan files
// byte for byte, the thickenings and slits that follow their members (or are
// removed and reported), the openings' member index and the pass itself.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/program_tables.h"
#include "composite/mashicon_record.h"
#include "composite/reg_slit_record.h"
#include "composite_fixture.h"
#include "plan/model/composite_export.h"
#include "plan/model/composite_plan_files.h"
#include "plan/model/floor_plan_files.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"
#include "support/temp_folder.h"
#include "app/sentinels.h"

namespace vorn::test {
namespace {

namespace pfs = platform::fs;

std::string Hex(const std::string& s) {
  static const char* d = "0123456789abcdef";
  std::string out;
  for (unsigned char c : s) {
    out += d[c >> 4];
    out += d[c & 15];
  }
  return out;
}

// Compares bytes and names the first differing offset.
void ExpectSameBytes(const std::string& got, const std::string& want, const std::string& what) {
  EXPECT_EQ(got.size(), want.size()) << what;
  for (std::size_t i = 0; i < got.size() && i < want.size(); ++i) {
    if (got[i] != want[i]) {
      ADD_FAILURE() << what << ": first difference at byte " << i << "\n got  " << Hex(got.substr(i, 16))
                    << "\n want " << Hex(want.substr(i, 16));
      return;
    }
  }
}

void Member(ExpectedBytes& b, std::int32_t part, const char* name, std::int32_t index, std::int32_t first,
            std::int32_t count, float level1, float level2, std::int32_t p0, std::int32_t p1, float area, float lx,
            float ly) {
  b.I(0).I(0).I(part).Name(name, 12).Zero(3).I(index).I(first).I(count).F(level1).F(level2).I(0).I(p0).I(p1);
  b.F(area).F(lx).F(ly).F(-1.0f).I(0);
}

void Corners(ExpectedBytes& b, std::int32_t part, std::vector<std::pair<float, float>> points) {
  for (auto [x, y] : points) b.I(0).I(0).B(1).Zero(3).F(x).F(y).F(0).F(0).F(0).I(part).F(0);
}

void GridNodes(ExpectedBytes& b) {
  b.I(4);
  for (auto [x, y] : std::vector<std::pair<float, float>>{{0, 0}, {5, 0}, {0, 5}, {5, 5}}) {
    b.I(0).I(0).F(x).F(y).F(0).F(0);
  }
}

void GridSegments(ExpectedBytes& b) {
  b.I(4);
  const char* names[] = {"Y1", "Y2", "X1", "X2"};
  const std::int32_t ends[][2] = {{0, 1}, {2, 3}, {0, 2}, {1, 3}};
  for (int r = 0; r < 4; ++r) {
    b.I(0).I(0).I(r).I(0).Name(names[r], 6).B(0).I(ends[r][0]).I(ends[r][1]);
    for (int k = 0; k < 6; ++k) b.F(0);
  }
}

void GridLine(ExpectedBytes& b, const char* name, float x, float y) {
  b.Zero(8).Name(name, 6).B(0).F(x).F(y).Zero(8);
}

std::string Read(const CompositeProject& p, const std::string& name) { return ReadBytes(p.file(name)); }

// The footing's outline comes out of the node drawing's turn about its centre,
// a float rounding away from the exact corners: checks the float at `offset`
// of `bytes` to 1e-6 and puts the exact value in its place.
void SettleFloat(std::string& bytes, std::size_t offset, float exact) {
  ASSERT_LE(offset + 4, bytes.size());
  float got;
  std::memcpy(&got, bytes.data() + offset, 4);
  EXPECT_NEAR(got, exact, 1e-6) << "at byte " << offset;
  std::memcpy(bytes.data() + offset, &exact, 4);
}

class CompositeExport : public ::testing::Test {
 protected:
  void TearDown() override {
    FszAutoExport = FszAutoImport = 0;
    FloorCount = 0;
  }
};

TEST_F(CompositeExport, TwoFloorProjectWritesTheSevenFilesByteForByte) {
  CompositeProject p;
  p.Export();
  EXPECT_TRUE(p.messages.empty()) << p.messages.front();

  ExpectedBytes complex1, complex2, pt1, pt2, ploc1, ploc2, gx, gl, bgx, bgy;
  // Floor 1: the footing, its girder, then the column of floor 2 standing on the footing.
  complex1.I(3);
  Member(complex1, 1, "F1", 3, 0, 1, -1.5f, -1.0f, 0, 4, 1.0f, 5, 5);
  Member(complex1, 2, "FG1", 0, 0, 1, -0.2f, -0.2f, 8, 12, 1.5f, 2.5f, 0);
  Member(complex1, 1991, "C1", 3, -1, 1, -1.5f, -1.0f, 4, 8, 0.25f, 5, 5);
  pt1.I(12);
  Corners(pt1, 1, {{4.5f, 4.5f}, {5.5f, 4.5f}, {5.5f, 5.5f}, {4.5f, 5.5f}});
  Corners(pt1, 1991, {{4.75f, 4.75f}, {5.25f, 4.75f}, {5.25f, 5.25f}, {4.75f, 5.25f}});
  Corners(pt1, 2, {{0, -0.15f}, {5, -0.15f}, {5, 0.15f}, {0, 0.15f}});
  ploc1.I(3).I(1).F(5).F(5).F(0).F(0).I(2).F(0).F(0).F(5).F(0).I(1991).F(5).F(5).F(0).F(0);
  // Floor 2: column, girder, slab.
  complex2.I(3);
  Member(complex2, 1, "C1", 3, 1, 1, 3.0f, -1.0f, 0, 4, 0.25f, 5, 5);
  Member(complex2, 2, "G1", 0, 0, 1, -0.05f, -0.1f, 4, 8, 1.5f, 2.5f, 0);
  Member(complex2, 4, "S1", 0, -1, 4, kRegionLevelNotSet, -1.0f, 8, 12, 25.0f, 2.5f, 2.5f);
  pt2.I(12);
  Corners(pt2, 1, {{4.75f, 4.75f}, {5.25f, 4.75f}, {5.25f, 5.25f}, {4.75f, 5.25f}});
  Corners(pt2, 2, {{0, -0.15f}, {5, -0.15f}, {5, 0.15f}, {0, 0.15f}});
  for (auto [x, y] : std::vector<std::pair<float, float>>{{0, 0}, {5, 0}, {5, 5}, {0, 5}}) {
    pt2.I(0).I(0).B(0).Zero(3).F(x).F(y).F(0).F(0).F(0).I(0).F(0);
  }
  ploc2.I(3).I(1).F(5).F(5).F(0).F(0).I(2).F(0).F(0).F(5).F(0).I(4).F(0).F(0).F(0).F(0);
  GridNodes(gx);
  GridSegments(gl);
  bgx.I(2);
  GridLine(bgx, "X1", 0, 0);
  GridLine(bgx, "X2", 5, 0);
  bgy.I(2);
  GridLine(bgy, "Y1", 0, 0);
  GridLine(bgy, "Y2", 0, 5);

  std::string got1 = Read(p, "Complex1.vrn"), gotPt1 = Read(p, "ComplexPt1.vrn");
  SettleFloat(got1, 4 + 64, 5.0f);
  SettleFloat(got1, 4 + 68, 5.0f);
  const float footing[] = {4.5f, 4.5f, 5.5f, 4.5f, 5.5f, 5.5f, 4.5f, 5.5f};
  for (int k = 0; k < 8; ++k) SettleFloat(gotPt1, 4 + 40 * (k / 2) + 12 + 4 * (k % 2), footing[k]);
  ExpectSameBytes(got1, complex1.str(), "Complex1");
  ExpectSameBytes(Read(p, "Complex2.vrn"), complex2.str(), "Complex2");
  ExpectSameBytes(gotPt1, pt1.str(), "ComplexPt1");
  ExpectSameBytes(Read(p, "ComplexPt2.vrn"), pt2.str(), "ComplexPt2");
  ExpectSameBytes(Read(p, "ComplexPLoc1.vrn"), ploc1.str(), "ComplexPLoc1");
  ExpectSameBytes(Read(p, "ComplexPLoc2.vrn"), ploc2.str(), "ComplexPLoc2");
  for (const char* f : {"ComplexGX1.vrn", "ComplexGX2.vrn"}) ExpectSameBytes(Read(p, f), gx.str(), f);
  for (const char* f : {"ComplexGL1.vrn", "ComplexGL2.vrn"}) ExpectSameBytes(Read(p, f), gl.str(), f);
  ExpectSameBytes(Read(p, "ComplexBGX.vrn"), bgx.str(), "ComplexBGX");
  ExpectSameBytes(Read(p, "ComplexBGY.vrn"), bgy.str(), "ComplexBGY");
  EXPECT_EQ(FszExportPending, 0);
  EXPECT_EQ(CurFloor, 2);
  EXPECT_EQ(PlanSavedOnExit, 1);
}


TMashiconRec Thickening(std::int32_t member, const char* girder) {
  TMashiconRec t{};
  t.MemberIndex = member;
  t.MemberKind = 2;
  t.MemberName = girder;
  t.LineIndex = 77;
  t.FirstSegment = 77;
  t.SegmentCount = 77;
  t.Atsu1 = 150.0f;
  return t;
}

TRegSlitRec Slit(std::int32_t member, const char* wall) {
  TRegSlitRec r{};
  r.SlitMemberIndex = member;
  r.SlitWallName = wall;
  r.SlitLength = 2.5f;
  return r;
}

// Floor 2 after the fixture's first export: C1 (0), G1 (1), S1 (2).
TEST_F(CompositeExport, ThickeningsFollowTheirGirderAndAreRemovedWithIt) {
  CompositeProject p;
  p.Export();
  const std::string mashi = p.file("ComplexMashiconGNew2.vrn");
  pfs::WriteCountedFile(mashi, std::vector<TMashiconRec>{Thickening(1, "G1"), Thickening(1, "G1")});

  // A new column before it moves the girder to index 2; its ends stay.
  p.Edit(2, [](TFszModel& m) { m.Column[0].Name = "C2"; });
  p.Export();
  EXPECT_TRUE(p.messages.empty());
  auto kept = pfs::ReadCountedFile<TMashiconRec>(mashi, 10);
  ASSERT_EQ(kept.size(), 2u);
  for (const TMashiconRec& t : kept) {
    EXPECT_EQ(t.MemberIndex, 2);
    EXPECT_EQ(t.LineIndex, 0);
    EXPECT_EQ(t.FirstSegment, 0);
    EXPECT_EQ(t.SegmentCount, 1);
    EXPECT_EQ(t.Atsu1, 150.0f);
  }

  // The girder deleted: both go, with one message for the floor. The
  // previous location file is found under another spelling of its name.
  const std::string loc = ReadBytes(p.file("ComplexPLoc2.vrn"));
  ASSERT_TRUE(pfs::DeleteFile(p.file("ComplexPLoc2.vrn")));
  WriteBytes(p.file("complexploc2.vrn"), loc);
  p.Edit(2, [](TFszModel& m) { m.GBW[0][0].Name.clear(); });
  p.Export();
  EXPECT_EQ(p.messages, (std::vector<std::string>{"伏図の変更により2個の梁打ち増しが消去されました。(F2)"}));
  EXPECT_TRUE(pfs::ReadCountedFile<TMashiconRec>(mashi, 10).empty());
  EXPECT_EQ(pfs::ListFiles(p.dir(), "ComplexPLoc2.vrn").size(), 1u);
}

// Matching by exact end positions lost the thickening of a girder whose node
// the composite editor had moved.
TEST_F(CompositeExport, ThickeningSurvivesAMovedEndNode) {
  CompositeProject p;
  p.Export();
  const std::string mashi = p.file("ComplexMashiconGNew2.vrn");
  pfs::WriteCountedFile(mashi, std::vector<TMashiconRec>{Thickening(1, "G1")});
  p.Edit(2, [](TFszModel& m) { m.Column[1].X = 5.4f; });
  p.Export();
  EXPECT_TRUE(p.messages.empty());
  auto kept = pfs::ReadCountedFile<TMashiconRec>(mashi, 10);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].MemberIndex, 1);
}

// A wall on the same run as a girder stands at the same places; matching by
// place alone gave the wall the girder's old record and dropped its slits.
TEST_F(CompositeExport, SlitsOfAWallUnderAGirderSurviveAReExport) {
  CompositeProject p([](std::int32_t floor, TFszModel& m) {
    if (floor == 2) m.GBW[0][0].WName = "W1";
  });
  p.Export();
  auto members = ReadComplexFile<TComplexRec>(p.file("Complex2.vrn"));
  ASSERT_EQ(members.size(), 4u);
  ASSERT_EQ(members[2].Part, 5);
  const std::string slits = p.file("ComplexRegSlit2.vrn");
  pfs::WriteCountedFile(slits, std::vector<TRegSlitRec>{Slit(2, "W1"), Slit(3, "S1")});
  p.Export();
  auto kept = pfs::ReadCountedFile<TRegSlitRec>(slits, 10);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].SlitMemberIndex, 2);
  EXPECT_EQ(kept[0].SlitLength, 2.5f);
  EXPECT_EQ(p.messages, (std::vector<std::string>{"伏図の変更により1個の構造スリットが消去されました。(F2)"}));
}

TEST_F(CompositeExport, WithoutAPreviousExportOrWithADamagedFileNothingIsPruned) {
  CompositeProject p;
  const std::string mashi = p.file("ComplexMashiconGNew2.vrn");
  pfs::WriteCountedFile(mashi, std::vector<TMashiconRec>{Thickening(9, "G9")});
  const std::string before = ReadBytes(mashi);
  p.Export();
  EXPECT_EQ(ReadBytes(mashi), before);
  EXPECT_TRUE(p.messages.empty());

  // A count that does not match the file's length: reported, left as it is.
  std::string damaged = before;
  damaged[0] = 5;
  WriteBytes(mashi, damaged);
  p.Export();
  EXPECT_EQ(ReadBytes(mashi), damaged);
  ASSERT_EQ(p.messages.size(), 1u);
  EXPECT_NE(p.messages[0].find("ComplexMashiconGNew2.vrn"), std::string::npos);
}

TEST_F(CompositeExport, FloorWithoutMembersWritesEmptyMemberFiles) {
  CompositeProject p([](std::int32_t floor, TFszModel& m) {
    if (floor == 1) {
      m.Column[3].Name.clear();
      m.GBW[0][0].Name.clear();
    }
  });
  p.Export();
  for (const char* f : {"Complex1.vrn", "ComplexPt1.vrn", "ComplexPLoc1.vrn"}) {
    EXPECT_EQ(Read(p, f), std::string(4, '\0')) << f;
  }
  EXPECT_EQ(ReadComplexFile<TComplexGXRec>(p.file("ComplexGX1.vrn")).size(), 4u);
}

TEST_F(CompositeExport, GridLinesAreWrittenWithTheFirstFloorAboveGround) {
  for (int basements : {0, 1}) {
    SCOPED_TRACE(basements);
    CompositeProject p(nullptr, 3, basements);
    FloorNames[2] = "B1F/1G";
    std::vector<std::string> seen;
    TExportHooks hooks;
    hooks.FloorProgress = [&](const std::string& caption) {
      seen.push_back(caption + (pfs::FileExists(p.file("ComplexBGX.vrn")) ? " +" : " -"));
    };
    FszAutoExport = 1;
    RunFszPassWithoutWindow(p.dir(), nullptr, hooks);
    const std::vector<std::string> want =
        basements == 0 ? std::vector<std::string>{"作成中 F1 -", "作成中 B1F -", "作成中 F3 +"}
                       : std::vector<std::string>{"作成中 F1 -", "作成中 B1F -", "作成中 F3 -"};
    EXPECT_EQ(seen, want);
    EXPECT_TRUE(pfs::FileExists(p.file("ComplexBGY.vrn")));
  }
}

TEST_F(CompositeExport, PassWithoutGridDoesNothing) {
  TempFolder dir;
  SetFloors(1, 0, 1);
  std::vector<std::string> messages;
  FszExportPending = 0;
  FszAutoExport = 1;
  RunFszPassWithoutWindow(dir.path(), [&](const std::string& t) { messages.push_back(t); });
  EXPECT_EQ(messages, (std::vector<std::string>{"通り芯が設定されていません。"}));
  EXPECT_EQ(FszExportPending, 1);
  EXPECT_FALSE(pfs::FileExists(dir / "Complex1.vrn"));
}

// Openings off the first segment of a wall run found no member and were dropped.
TEST_F(CompositeExport, OpeningsTakeThePositionOfTheWallRunHoldingThem) {
  PlanFixture f;
  SetFloors(1, 0, 1);
  TComplexExport ex;
  TComplexItemRec girder, wall;
  girder.Part = kPartGirders;
  girder.Index = 2;
  girder.SegCount = 2;
  wall.Part = kPartWalls;
  wall.Index = 2;
  wall.FirstSeg = 0;
  wall.SegCount = 2;
  ex.Items = {girder, wall};
  auto opening = [](std::int32_t row, std::int32_t seg, std::int32_t member) {
    TFixAllRec o{};
    o.Row = row;
    o.Seg = seg;
    o.MemberIndex = member;
    return o;
  };
  f.m().FixAllList = {opening(2, 1, 0), opening(2, 0, 0), opening(3, 0, kNoIndex), opening(4, 0, 7)};
  WriteFixAllFromPlan(f.m(), ex);
  auto written = pfs::ReadCountedFile<TFixAllRec>(f.file("FixAll1.vrn"), 10);
  ASSERT_EQ(written.size(), 3u);
  EXPECT_EQ(written[0].MemberIndex, 1);
  EXPECT_EQ(written[1].MemberIndex, 1);
  EXPECT_EQ(written[2].MemberIndex, 7);  // on no exported wall: kept as loaded
  EXPECT_EQ(f.messages, (std::vector<std::string>{"F1：壁の無い位置の開口 1 箇所を削除しました。"}));
}

}  // namespace
}  // namespace vorn::test
