// The header's files: the project-name rule, the GL row labels, the bytes of
// "Bukken.vrn", "FloorName.vrn" and "KaiArea.vrn", the joint settings and the
// specification files a closed header leaves in the work folder.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/program_tables.h"
#include "app/project_header_files.h"
#include "platform/fs/files.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

// Copies the bytes because a field may lie at an unaligned offset. Nothing checks the length, so
// callers assert the file size first.
template <class T>
T At(const std::string& bytes, std::size_t offset) {
  T v{};
  std::memcpy(&v, bytes.data() + offset, sizeof v);
  return v;
}

TEST(ProjectName, ForbiddenSingleByteCharactersAreRefusedDoubleByteOnesAreNot) {
  for (const char* bad : {"a\\b", "a/b", "a:b", "a,b", "a;b", "a*b", "a?b", "a<b", "a>b", "a|b", "a\"b"})
    EXPECT_FALSE(ProjectNameAllowed(bad)) << bad;
  // A full-width bar, and 表 whose second byte is 0x5C ("\").
  for (const char* good : {"本社ビル", "Ａ｜Ｂ", "表", "B-1 (新築)"}) EXPECT_TRUE(ProjectNameAllowed(good)) << good;
}

// Two basements give three rows, none gives one.
TEST(GLRowLabels, BasementFloorsFromTheDeepestUpThenTheLowestAboveGround) {
  EXPECT_EQ(GLRowLabels(2), (std::vector<std::string>{"B2SL-B2GL", "B1SL-B1GL", "1SL-1GL"}));
  EXPECT_EQ(GLRowLabels(0), (std::vector<std::string>{"1SL-1GL"}));
}

TEST(HeaderFiles, AreWrittenAtTheDocumentedOffsets) {
  test::TempFolder work;
  // Clears the global record so that values from another test cannot reach the file, and fields
  // not set below are 0.
  std::memset(&Bukken, 0, sizeof Bukken);
  Bukken.Build = "本社";
  Bukken.Code = "東京";
  Bukken.AreaK = 120.5f;
  Bukken.Kaisu1 = 1;
  Bukken.Kaisu2 = 2;
  Bukken.Year = 30;
  Bukken.Man = "山田";
  Bukken.KaiDaka[3] = 3.5f;
  Bukken.GLine[2] = -0.3f;
  BuildFloorNames(1, 2, 0);
  FloorAreas[0] = 10.0f;
  FloorAreas[3] = 44.0f;
  WriteHeaderFiles(work.path() + "/");

  const std::string b = test::ReadBytes(work / "Bukken.vrn");
  // An ASSERT, since the reads below would run past the end of a shorter file.
  ASSERT_EQ(b.size(), 1436u);
  // Strings are stored as a length byte and their characters: two double-byte characters make 4,
  // so five bytes are compared.
  EXPECT_EQ(b.substr(0, 5), "\x04本社");
  EXPECT_EQ(b.substr(41, 5), "\x04東京");
  EXPECT_EQ(At<float>(b, 84), 120.5f);
  EXPECT_EQ(At<std::int32_t>(b, 96), 1);
  EXPECT_EQ(At<std::int32_t>(b, 100), 2);
  EXPECT_EQ(At<std::int32_t>(b, 108), 30);
  EXPECT_EQ(b.substr(120, 5), "\x04山田");
  // Element 3 of a float array that starts at 144, thus offset 156.
  EXPECT_EQ(At<float>(b, 144 + 4 * 3), 3.5f);
  EXPECT_EQ(At<float>(b, 1344 + 4 * 2), -0.3f);
  EXPECT_EQ(At<std::int32_t>(b, 1432), 0);

  const std::string names = test::ReadBytes(work / "FloorName.vrn");
  // A 4-byte count, then four records of 11 bytes: a length byte and room for 10 characters.
  ASSERT_EQ(names.size(), 4u + 4 * 11);
  EXPECT_EQ(At<std::int32_t>(names, 0), 4);
  EXPECT_EQ(names.substr(4, 5), "\x04基礎");
  // The second record starts at 15 and holds FloorNames[2], so a record's position is not its
  // array index.
  EXPECT_EQ(names[4 + 11], static_cast<char>(FloorNames[2].size()));
  EXPECT_EQ(names.substr(4 + 11 + 1, FloorNames[2].size()), FloorNames[2].str());

  const std::string areas = test::ReadBytes(work / "KaiArea.vrn");
  ASSERT_EQ(areas.size(), 4u + 4 * 4);
  EXPECT_EQ(At<std::int32_t>(areas, 0), 4);
  EXPECT_EQ(At<float>(areas, 4), 10.0f);
  // Areas do follow the array index: FloorAreas[3] is the fourth float, at 16.
  EXPECT_EQ(At<float>(areas, 4 + 12), 44.0f);
}

TEST(JointStrings, DefaultsThenTheProjectsFileThenTheSharedOneCopiedIn) {
  test::TempFolder work, prog;
  const std::string w = work.path() + "/", p = prog.path() + "/";
  LoadJointStrings(w, p);
  EXPECT_EQ(JointStrings[0].str(), "13");
  EXPECT_EQ(JointStrings[1].str(), "6");
  EXPECT_EQ(JointStrings[2].str(), "7");
  // The built-in defaults are not written out as a file.
  EXPECT_FALSE(platform::fs::FileExists(w + "JointString.vrn"));

  // Three records of 6 bytes, at 0, 6 and 12, each a length byte and up to 5 characters.
  std::string shared(18, '\0');
  // The literal is split because a hex escape would swallow the digits that follow it.
  shared.replace(0, 3, "\x02" "16");
  shared.replace(6, 4, "\x03" "5.5");
  shared.replace(12, 2, "\x01" "8");
  test::WriteBytes(prog / "JointString.vrn", shared);
  LoadJointStrings(w, p);
  EXPECT_EQ(JointStrings[0].str(), "16");
  EXPECT_EQ(JointStrings[1].str(), "5.5");
  EXPECT_EQ(test::ReadBytes(work / "JointString.vrn"), shared);

  // Differs from the shared file in the first string, so 19 instead of 16 shows which file was
  // read.
  std::string own = shared;
  own.replace(0, 3, "\x02" "19");
  test::WriteBytes(work / "JointString.vrn", own);
  LoadJointStrings(w, p);
  EXPECT_EQ(JointStrings[0].str(), "19");
}

TEST(SharedSpecFiles, MissingOnesAreCopiedPresentOnesKeptAndTheLinkFlagCreated) {
  test::TempFolder work, prog;
  test::WriteBytes(prog / "ShiyoTypeNew.vrn", "shared types");
  test::WriteBytes(prog / "ShiyoKikaku3XX.vrn", "shared kikaku");
  test::WriteBytes(work / "ShiyoKikaku3XX.vrn", "own kikaku");
  CopySharedSpecFiles(work.path() + "/", prog.path() + "/");
  EXPECT_EQ(test::ReadBytes(work / "ShiyoTypeNew.vrn"), "shared types");
  EXPECT_EQ(test::ReadBytes(work / "ShiyoKikaku3XX.vrn"), "own kikaku");
  // Missing in both folders, it is not created.
  EXPECT_FALSE(platform::fs::FileExists(work / "ShiyoListBox.vrn"));
  EXPECT_EQ(test::ReadBytes(work / "CBequal.vrn"), std::string(1, '\x01'));

  // The flag's 1 is a default for an absent file; a stored 0 must survive the second call. The
  // count constructor is needed because a "\0" literal would convert to an empty string.
  test::WriteBytes(work / "CBequal.vrn", std::string(1, '\0'));
  CopySharedSpecFiles(work.path() + "/", prog.path() + "/");
  EXPECT_EQ(test::ReadBytes(work / "CBequal.vrn"), std::string(1, '\0'));
}

}  // namespace
}  // namespace vorn
