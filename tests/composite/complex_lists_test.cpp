// Loading and saving the lists of the composite-member window.

#include <gtest/gtest.h>

#include "complex_project.h"
#include "composite/complex_lists.h"
#include "lists/list_counts.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"
#include "../plan/model/list_files.h"

namespace vorn::test {
namespace {

namespace pfs = platform::fs;

// The "<missing>" text makes a comparison with real contents fail readably when the file is not
// there. Two missing files would compare equal, so a test that compares before and after must also
// make sure that the file existed.
std::string Bytes(const std::string& path) { return pfs::ReadFile(path).value_or("<missing>"); }

TEST(ComplexLists, OpeningTheProjectLoadsEveryFloorAndClearsPickMarks) {
  ComplexProject p;
  // A pick mark left in a file must not come back as a picked member.
  auto members = ReadComplexFile<TComplexRec>(p.file("Complex2.vrn"));
  ASSERT_FALSE(members.empty());
  members[0].ColourMark = kMarkPicked;
  // The marked list has to be on disk before Open reads it. Only this test's copy of the project
  // is changed, so other tests still see the exported file.
  WriteComplexFile(p.file("Complex2.vrn"), members);

  TComplexModel& m = p.Open();
  EXPECT_EQ(m.MembersOf(2).size(), members.size());
  EXPECT_EQ(m.MembersOf(2)[0].ColourMark, 0);
  EXPECT_GE(MemberNamed(m, 1, "FG1"), 0);
  EXPECT_GE(MemberNamed(m, 2, "G3"), 0);
  EXPECT_GE(MemberNamed(m, 2, "W2"), 0);
  EXPECT_FALSE(m.PointsOf(2).empty());
  EXPECT_FALSE(m.NodesOf(4).empty());
  EXPECT_FALSE(m.SegmentsOf(3).empty());
  EXPECT_EQ(m.GridXList.size(), 2u);
  EXPECT_EQ(m.GridYList.size(), 2u);
  // Floors outside the project give empty lists.
  EXPECT_TRUE(m.MembersOf(0).empty());
  EXPECT_TRUE(m.MembersOf(5).empty());
  EXPECT_TRUE(p.host.messages.empty());
}

TEST(ComplexLists, PedestalsAreMadeFromTheColumnsWhenTheirFileIsMissing) {
  ComplexProject p;
  TComplexModel& m = p.Open();
  ASSERT_FALSE(pfs::FileExists(p.file(kBColumnLstFile)));
  // The column list holds three C1 records with a count of one for each of the floors 2, 3 and 4,
  // so each of these floors gets exactly one pedestal.
  for (std::int32_t f = 2; f <= 4; ++f) {
    ASSERT_EQ(m.Lists.PedestalLists[f].size(), 1u) << f;
    const TBColumnLstRec& ped = m.Lists.PedestalLists[f][0];
    EXPECT_EQ(ped.Name.str(), "C1");
    EXPECT_EQ(ped.SizeX, 0.6f);
    // Behind the copied part everything is zero: top and rise 0, no formulas.
    EXPECT_EQ(ped.TopLevel, 0.0f);
    EXPECT_EQ(ped.MainBarRise, 0.0f);
  }
  EXPECT_TRUE(m.Lists.PedestalLists[1].empty());
}

TEST(ComplexLists, GirdersWithoutStripFootingFileHaveNone) {
  ComplexProject p;
  TComplexModel& m = p.Open();
  // One entry is expected for each girder of floor 2 (G1, G2, G3). FG1 belongs to floor 1 and is
  // not among them.
  ASSERT_EQ(m.Lists.NunoLists[2].size(), 3u);
  for (const TNunoLstRec& n : m.Lists.NunoLists[2]) EXPECT_EQ(n.StripFootingName.str(), "なし");
}

TEST(ComplexLists, MissingWallGirderFileIsCreatedWithOneEmptyNamePerOpeningType) {
  ComplexProject p;
  ASSERT_FALSE(pfs::FileExists(p.file("TategWallG.vrn")));
  // NewModel reads no files, so the load of the openings below is the only step that can create
  // the file.
  TComplexModel& m = p.NewModel();
  LoadComplexLists(m, kComplexListOpenings);
  // 4 + 4 names x 7 bytes = 32 bytes.
  const std::string bytes = Bytes(p.file("TategWallG.vrn"));
  ASSERT_EQ(bytes.size(), 32u);
  // The count 4 comes first, low byte first, then four names of one length byte and six
  // characters, all zero. The explicit lengths 4 and 28 are needed because a plain literal would
  // end at its first zero byte.
  EXPECT_EQ(bytes, std::string("\x04\0\0\0", 4) + std::string(28, '\0'));
  EXPECT_EQ(m.OpeningList.size(), 4u);
  EXPECT_EQ(m.WallGirderNames.size(), 4u);
  EXPECT_EQ(m.Lists.ListCounts.Counts[kCountOpenings], 4);
}

TEST(ComplexLists, WithoutAnOpeningListTheWallGirderFileHoldsNoNames) {
  ComplexProject p;
  ASSERT_TRUE(pfs::DeleteFile(p.file("Tateg.vrn")));
  TComplexModel& m = p.NewModel();
  LoadComplexLists(m, kComplexListOpenings);
  // Only the four-byte count remains, and it is 0.
  EXPECT_EQ(Bytes(p.file("TategWallG.vrn")), std::string(4, '\0'));
  EXPECT_TRUE(m.OpeningList.empty());
}

TEST(ComplexLists, AnExistingWallGirderFileIsReadAndLeftAlone) {
  ComplexProject p;
  // Two names stand against four opening types on purpose: the model must take over the file's own
  // two entries and not fill them up to the number of types.
  std::vector<ShortString<6>> names(2);
  names[0] = "WG1";
  names[1].clear();
  WriteTategWallGFile(p.dir(), names);
  const std::string before = Bytes(p.file("TategWallG.vrn"));
  TComplexModel& m = p.NewModel();
  LoadComplexLists(m, kComplexListOpenings);
  ASSERT_EQ(m.WallGirderNames.size(), 2u);
  EXPECT_EQ(m.WallGirderNames[0].str(), "WG1");
  EXPECT_EQ(Bytes(p.file("TategWallG.vrn")), before);
}

TEST(ComplexLists, PlanFilesRoundTripByteForByte) {
  ComplexProject p;
  const char* files[] = {"Complex1.vrn", "Complex2.vrn", "Complex4.vrn", "ComplexPt2.vrn", "ComplexGX3.vrn",
                         "ComplexGL2.vrn", "ComplexBGX.vrn", "ComplexBGY.vrn"};
  std::vector<std::string> before;
  for (const char* f : files) before.push_back(Bytes(p.file(f)));
  TComplexModel& m = p.Open();
  // The files are deleted after loading, so matching bytes can only come from the saves below.
  // ComplexPt2.vrn has no save call of its own and must be written by one of the four.
  for (const char* f : files) ASSERT_TRUE(pfs::DeleteFile(p.file(f)));
  SaveComplexMembers(m);
  SaveComplexGX(m);
  SaveComplexGL(m);
  SaveComplexBG(m);
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(Bytes(p.file(files[i])), before[i]) << files[i];
}

TEST(ComplexLists, PointMoveSavesTheFourPlanFilesTogether) {
  ComplexProject p;
  TComplexModel& m = p.Open();
  // 0.25 has an exact float value, so the comparison after reloading can be exact.
  m.NodesOf(2)[1].DX = 0.25f;
  m.MembersOf(3).clear();
  SaveComplexPlanFiles(m);
  // NewModel replaces the project's single model, so `again` and `m` name the same object. The
  // edits made above are gone from memory here, and what is checked below was read back from the
  // files.
  TComplexModel& again = p.NewModel();
  LoadComplexGX(again);
  LoadComplexMembers(again);
  EXPECT_EQ(again.NodesOf(2)[1].DX, 0.25f);
  EXPECT_TRUE(again.MembersOf(3).empty());
  // An emptied floor is saved as a file with count 0. If the old file were left in place, the
  // cleared members would return at the next load.
  EXPECT_EQ(Bytes(p.file("Complex3.vrn")), std::string(4, '\0'));
}

TEST(ComplexLists, MissingPlanFilesGiveEmptyListsWithoutAMessage) {
  ComplexProject p;
  ASSERT_TRUE(pfs::DeleteFile(p.file("Complex3.vrn")));
  ASSERT_TRUE(pfs::DeleteFile(p.file("ComplexGL2.vrn")));
  ASSERT_TRUE(pfs::DeleteFile(p.file("ComplexBGY.vrn")));
  TComplexModel& m = p.Open();
  EXPECT_TRUE(m.MembersOf(3).empty());
  EXPECT_TRUE(m.SegmentsOf(2).empty());
  EXPECT_TRUE(m.GridYList.empty());
  // The X grid file is still there, so the loss of the Y grid file must not empty its partner.
  EXPECT_FALSE(m.GridXList.empty());
  EXPECT_TRUE(p.host.messages.empty());
}

TEST(ComplexLists, AFileShorterThanItsCountIsRefusedByName) {
  ComplexProject p;
  std::string bytes = Bytes(p.file("Complex2.vrn"));
  // The count at the head stays as it was while the last record loses its end, so the file
  // promises more than it holds.
  bytes.resize(bytes.size() - 10);
  ASSERT_TRUE(pfs::WriteFile(p.file("Complex2.vrn"), bytes));
  TComplexModel& m = p.NewModel();
  try {
    LoadComplexMembers(m);
    FAIL() << "a cut file was read";
  } catch (const pfs::RecordFileError& e) {
    EXPECT_NE(std::string(e.what()).find("Complex2.vrn"), std::string::npos) << e.what();
  }
}

TEST(ComplexLists, AShortMemberListIsRefusedByName) {
  ComplexProject p;
  // The count now asks for five walls, but the list file holds only W1 and W2.
  WriteListCounts(p.dir(), {{kCountWall, 5}});
  TComplexModel& m = p.NewModel();
  try {
    LoadComplexLists(m, kComplexListWalls);
    FAIL() << "a wall list shorter than its count was read";
  } catch (const pfs::RecordFileError& e) {
    EXPECT_NE(e.path().find("WallLstNew2.vrn"), std::string::npos) << e.path();
  }
  // The two walls that could be read must not remain as a partial list.
  EXPECT_TRUE(m.Lists.WallList.empty());
}

}  // namespace
}  // namespace vorn::test
