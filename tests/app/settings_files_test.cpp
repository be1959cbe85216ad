// The two settings files of the program folder: "Color.Vrn" and "InpCond.vrn".
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/display_colours.h"
#include "app/input_condition.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

TEST(ColorFile, WritesThreeDecimalLines) {
  test::TempFolder prog;
  WriteColorFile(prog.path(), DisplayColours{});
  EXPECT_EQ(test::ReadBytes(prog / "Color.Vrn"), "15326136\r\n14875646\r\n0\r\n");
  // The pair is the plan colour, then the message colour. A stored 0 must read back as 0, not as a
  // missing value.
  WriteColorFile(prog.path(), DisplayColours{255, 0});
  DisplayColours read = ReadColorFile(prog.path());
  EXPECT_EQ(read.PlanColor, 255);
  EXPECT_EQ(read.MsgColor, 0);
}

TEST(ColorFile, MissingOrDamagedFileGivesTheStandardColours) {
  test::TempFolder prog;
  // The null entry stands for no file and must come first, since the later rounds leave one in the
  // folder. In the last text only the first line is bad, yet the message colour falls back too
  // instead of becoming 5.
  for (const char* content : {static_cast<const char*>(nullptr), "", "12\r\n", "abc\r\n5\r\n0\r\n"}) {
    if (content) test::WriteBytes(prog / "Color.Vrn", content);
    DisplayColours read = ReadColorFile(prog.path());
    EXPECT_EQ(read.PlanColor, kStandardPlanColor) << (content ? content : "missing");
    EXPECT_EQ(read.MsgColor, kStandardMsgColor);
  }
  test::WriteBytes(prog / "Color.Vrn", "1\n2");  // LF alone and no final break
  EXPECT_EQ(ReadColorFile(prog.path()).MsgColor, 2);
}

TEST(InpCondFile, DefaultsLeaveBytesTenAndElevenAlone) {
  TInpCondRec rec;
  // 0xAB is neither of the default values 0 and 1, so a byte that still holds it was not written.
  std::memset(&rec, 0xAB, sizeof rec);
  SetInpCondDefaults(rec);
  const auto* b = reinterpret_cast<const std::uint8_t*>(&rec);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(b[i], 1) << i;
  EXPECT_EQ(b[10], 0xAB);
  EXPECT_EQ(b[11], 0xAB);
  for (int i = 12; i < 52; ++i) EXPECT_EQ(b[i], 0) << i;
}

TEST(InpCondFile, RoundTripsTheFiftyTwoBytes) {
  test::TempFolder prog;
  std::string bytes(52, '\0');
  // The values run from 1 to 51 * 3 + 1 = 154, all different and none zero, so a byte lost, moved
  // or reset to a default shows up.
  for (int i = 0; i < 52; ++i) bytes[i] = static_cast<char>(i * 3 + 1);
  test::WriteBytes(prog / "InpCond.vrn", bytes);
  TInpCondRec rec{};
  LoadInpCond(rec, prog.path());
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&rec), 52), bytes);
  SaveInpCond(rec, prog.path());
  EXPECT_EQ(test::ReadBytes(prog / "InpCond.vrn"), bytes);
}

TEST(InpCondFile, MissingOrShortFileGivesTheDefaults) {
  test::TempFolder prog;
  TInpCondRec rec{};
  rec.ArcLength = 5.0f;
  LoadInpCond(rec, prog.path());
  EXPECT_EQ(rec.CHeightToG, 1);
  EXPECT_EQ(rec.ArcLength, 0.0f);
  // 30 bytes are fewer than the record's 52. They are all zero, so a partial read would turn
  // CHeightToG to 0 instead of the default 1.
  test::WriteBytes(prog / "InpCond.vrn", std::string(30, '\0'));
  LoadInpCond(rec, prog.path());
  EXPECT_EQ(rec.CHeightToG, 1);
  EXPECT_EQ(rec.ReDraw, 1);
}

}  // namespace
}  // namespace vorn
