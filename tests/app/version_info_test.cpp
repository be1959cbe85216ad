#include "app/version_info.h"

#include <gtest/gtest.h>

#include "app/path_routines.h"
#include "app/text_routines.h"
#include "platform/clock/clock.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

TEST(VersionInfo, ShowsTheProgramDateInFullWidth) {
  test::TempFolder prog;
  const std::string program = prog / kProgramFileName;
  test::WriteBytes(program, "MZ");
  platform::clock::SetFileTimeSource([](std::string_view) {
    platform::clock::DateTime t;
    t.year = 2001;
    t.month = 4;
    t.day = 9;
    t.hour = 8;
    t.minute = 5;
    t.second = 30;
    return std::optional<platform::clock::DateTime>(t);
  });
  std::vector<std::string> lines = VersionInfoLines(program, prog.path());
  platform::clock::SetFileTimeSource(nullptr);
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], "コンパイル日付");
  EXPECT_EQ(lines[1], "２００１／０４／０９");
  EXPECT_EQ(lines[2], "０８：０５：３０");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "ｲﾝｽﾄｰﾙ･ﾄﾞﾗｲﾌﾞ･空き領域");
  // The free space moves while other processes write to the drive: the
  // lines are checked for their full-width form, not their figures.
  for (std::size_t i : {std::size_t{5}, std::size_t{8}}) {
    EXPECT_EQ(lines[i], HanToZen(lines[i])) << i;
    EXPECT_NE(lines[i].find("\x81\x40"), std::string::npos) << i;  // the blank before the unit is ideographic
  }
  EXPECT_EQ(lines[7], "ﾃﾞｰﾀ･ﾄﾞﾗｲﾌﾞ･空き領域");
}

TEST(VersionInfo, MissingProgramFileLeavesDateAndTimeEmpty) {
  test::TempFolder prog;
  std::vector<std::string> lines = VersionInfoLines(prog / kProgramFileName, prog.path());
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "");
  EXPECT_NE(lines[5], HanToZen("0 Byte"));  // the program's drive is still asked
}

}  // namespace
}  // namespace vorn
