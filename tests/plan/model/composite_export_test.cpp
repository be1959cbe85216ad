// The composite export of a small two-floor project: the seven plan files
// byte for byte, the thickenings and slits that follow their members (or are
// removed and reported), the openings' member index and the pass itself.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <map>
#include <random>
#include <vector>

#include "app/program_tables.h"
#include "composite/mashicon_record.h"
#include "composite/reg_slit_record.h"
#include "composite_fixture.h"
#include "plan/model/composite_export.h"
#include "plan/model/composite_plan_files.h"
#include "plan/model/derived_files.h"
#include "plan/model/floor_plan_files.h"
#include "platform/fs/file_set.h"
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

// The file's inode (0 when missing): the same inode means the file was not replaced.
ino_t Inode(const std::string& path) {
  struct stat st;
  return ::stat(pfs::OsPath(path).c_str(), &st) == 0 ? st.st_ino : 0;
}

// Name -> (inode, bytes) of the composite plan files in the folder (the
// openings' file is also saved with the plan the pass starts from).
std::map<std::string, std::pair<ino_t, std::string>> ExportFiles(const CompositeProject& p) {
  std::map<std::string, std::pair<ino_t, std::string>> out;
  for (const std::string& name : pfs::ListFiles(p.dir(), "Complex*")) out[name] = {Inode(p.file(name)), Read(p, name)};
  return out;
}

// The export runs over every floor whenever the plan window opens; floors
// nobody edited keep their files as they are, the edited floor's change.
TEST_F(CompositeExport, AReExportReplacesOnlyTheFilesWhoseBytesChange) {
  CompositeProject p(nullptr, 3);
  p.Export();
  const auto first = ExportFiles(p);
  ASSERT_EQ(first.size(), 17u);  // 5 per floor and the two grid-line files
  p.Export();
  EXPECT_TRUE(ExportFiles(p) == first);

  // The girder of floor 2 renamed: its member file changes, nothing of floors 1 and 3.
  p.Edit(2, [](TFszModel& m) { m.GBW[0][0].Name = "G2"; });
  p.Export();
  const auto second = ExportFiles(p);
  ASSERT_EQ(second.size(), first.size());
  for (const auto& [name, file] : second) {
    const bool changes = name == "Complex2.vrn";
    EXPECT_EQ(file.second != first.at(name).second, changes) << name;
    EXPECT_EQ(file.first != first.at(name).first, changes) << name;
  }
  // The bytes are those of an export that finds no file of its own.
  for (const std::string& name : pfs::ListFiles(p.dir(), "Complex*")) ASSERT_TRUE(pfs::DeleteFile(p.file(name)));
  p.Export();
  const auto fresh = ExportFiles(p);
  ASSERT_EQ(fresh.size(), second.size());
  for (const auto& [name, file] : fresh) EXPECT_EQ(file.second, second.at(name).second) << name;
}

TEST(ExportFileWrite, BytesOtherThanTheFilesReplaceIt) {
  TempFolder dir;
  const std::string path = dir / "ComplexPt1.vrn";
  const std::string held = std::string("\x03\0\0\0", 4) + "abcdef";
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"the same bytes", held},
      {"first byte differs", "\x04" + held.substr(1)},
      {"last byte differs", held.substr(0, held.size() - 1) + "g"},
      {"one byte more", held + "g"},
      {"one byte less", held.substr(0, held.size() - 1)},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(path, held);
    const ino_t before = Inode(path);
    pfs::ByteWriter w;
    w.WriteBytes(c.bytes.data(), c.bytes.size());
    SaveDerivedFile(path, w);
    EXPECT_EQ(ReadBytes(path), c.bytes);
    EXPECT_EQ(Inode(path) == before, c.bytes == held);
  }
  // A missing file is written.
  ASSERT_TRUE(pfs::DeleteFile(path));
  pfs::ByteWriter w;
  w.WriteBytes(held.data(), held.size());
  SaveDerivedFile(path, w);
  EXPECT_EQ(ReadBytes(path), held);
}

// Inside a set the disk may be behind what the set will write: the export's
// bytes go into the set even where the disk holds them already.
TEST(ExportFileWrite, InsideAFileSetTheBytesAlwaysGoIntoTheSet) {
  TempFolder dir;
  const std::string path = dir / "ComplexGX1.vrn";
  WriteBytes(path, "old");
  pfs::ByteWriter mine, other;
  mine.WriteBytes("old", 3);
  other.WriteBytes("newer", 5);
  {
    pfs::FileSetScope scope;
    other.Save(path);
    SaveDerivedFile(path, mine);
    scope.Commit();
  }
  EXPECT_EQ(ReadBytes(path), "old");
}

// The former matching: every search scans the previous members from the first.
std::vector<std::int32_t> MatchByFullScan(const std::vector<TComplexRec>& now, const std::vector<TComplexPLocRec>& nowLoc,
                                          const std::vector<TComplexRec>& before,
                                          const std::vector<TComplexPLocRec>& beforeLoc) {
  auto near = [](float u, float v) { return std::fabs(static_cast<long double>(u) - v) <= 0.001f; };
  auto samePlace = [&](const TComplexPLocRec& a, const TComplexPLocRec& b) {
    return a.Part == b.Part && near(a.X1, b.X1) && near(a.Y1, b.Y1) && near(a.X2, b.X2) && near(a.Y2, b.Y2);
  };
  auto sameMember = [](const TComplexRec& a, const TComplexRec& b) {
    return a.Part == b.Part && a.Index == b.Index && a.FirstSeg == b.FirstSeg && a.SegCount == b.SegCount;
  };
  std::vector<std::int32_t> newOf(beforeLoc.size(), -1);
  std::vector<bool> found(now.size(), false);
  for (std::size_t x = 0; x < now.size(); ++x) {
    for (std::size_t z = 0; z < beforeLoc.size(); ++z) {
      if (newOf[z] < 0 && samePlace(nowLoc[x], beforeLoc[z])) {
        newOf[z] = static_cast<std::int32_t>(x);
        found[x] = true;
        break;
      }
    }
  }
  if (before.size() == beforeLoc.size()) {
    for (std::size_t x = 0; x < now.size(); ++x) {
      if (found[x]) continue;
      for (std::size_t z = 0; z < before.size(); ++z) {
        if (newOf[z] < 0 && sameMember(now[x], before[z])) {
          newOf[z] = static_cast<std::int32_t>(x);
          break;
        }
      }
    }
  }
  return newOf;
}

// Random floors before and after an edit: members kept, reordered, moved by
// about the tolerance, dropped, added, runs renumbered, places that are not
// numbers; the matching gives what the full scan gives.
TEST(ExportMatching, PreviousMembersAreMatchedAsByTheFullScan) {
  std::mt19937 rng(1022);
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  const std::int32_t parts[] = {1, 1991, 2, 5};
  // Offsets at, just below and just above the tolerance.
  const float nudges[] = {0.0f, 0.0005f, 0.00099f, 0.001f, 0.00101f, 0.0011f, 0.5f};
  int matched = 0, byRun = 0;
  for (int round = 0; round < 400; ++round) {
    SCOPED_TRACE(round);
    std::vector<TComplexRec> before, now;
    std::vector<TComplexPLocRec> beforeLoc, nowLoc;
    const int n = pick(40);
    for (int i = 0; i < n; ++i) {
      TComplexRec r{};
      r.Part = parts[pick(4)];
      r.Index = pick(6);
      r.FirstSeg = pick(3);
      r.SegCount = 1 + pick(2);
      TComplexPLocRec l{};
      l.Part = r.Part;
      l.X1 = static_cast<float>(pick(5));
      l.Y1 = static_cast<float>(pick(5));
      l.X2 = pick(2) ? 0.0f : static_cast<float>(pick(5));
      l.Y2 = pick(2) ? 0.0f : static_cast<float>(pick(5));
      if (pick(50) == 0) l.X1 = std::nanf("");
      before.push_back(r);
      beforeLoc.push_back(l);
    }
    // The edit: each previous member kept (nudged, its run renumbered) or dropped; new ones put anywhere.
    for (int i = 0; i < n; ++i) {
      if (pick(5) == 0) continue;
      TComplexRec r = before[static_cast<std::size_t>(i)];
      TComplexPLocRec l = beforeLoc[static_cast<std::size_t>(i)];
      const float d = (pick(2) ? 1.0f : -1.0f) * nudges[pick(7)];
      (pick(2) ? l.X1 : pick(2) ? l.Y1 : pick(2) ? l.X2 : l.Y2) += d;
      if (pick(6) == 0) r.Index = pick(6);
      const std::size_t at = pick(4) == 0 ? static_cast<std::size_t>(pick(static_cast<int>(now.size()) + 1)) : now.size();
      now.insert(now.begin() + static_cast<std::ptrdiff_t>(at), r);
      nowLoc.insert(nowLoc.begin() + static_cast<std::ptrdiff_t>(at), l);
    }
    for (int k = pick(4); k > 0; --k) {
      now.push_back(before.empty() ? TComplexRec{} : before[static_cast<std::size_t>(pick(n))]);
      nowLoc.push_back(beforeLoc.empty() ? TComplexPLocRec{} : beforeLoc[static_cast<std::size_t>(pick(n))]);
    }
    if (pick(8) == 0 && !before.empty()) before.pop_back();  // a member file shorter than the location file
    const std::vector<std::int32_t> want = MatchByFullScan(now, nowLoc, before, beforeLoc);
    EXPECT_EQ(MatchPreviousMembers(now, nowLoc, before, beforeLoc), want);
    const auto placeMatches = MatchByFullScan(now, nowLoc, {}, beforeLoc);
    for (std::size_t z = 0; z < want.size(); ++z) {
      matched += want[z] >= 0;
      byRun += want[z] >= 0 && placeMatches[z] < 0;
    }
  }
  // Both ways of matching were met often.
  EXPECT_GT(matched, 2000);
  EXPECT_GT(byRun, 300);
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
