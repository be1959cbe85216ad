// Placed openings reconciled with the opening sizes when the window opens.

#include <gtest/gtest.h>

#include "app/program_tables.h"
#include "complex_project.h"
#include "composite/opening_slit_texts.h"
#include "composite/placed_openings.h"
#include "platform/fs/record_stream.h"

namespace vorn::test {
namespace {

const std::string kAskZZ9 =
    "建具ﾘｽﾄに登録されていないZZ9が配置されています。抹消していいですか？\r\n\r\n"
    "抹消しない場合、建具開口で登録してから、再度、複合部材の作業をはじめてください。";

std::vector<std::string> Names(const std::vector<TFixAllRec>& fixes) {
  std::vector<std::string> out;
  for (const TFixAllRec& f : fixes) out.push_back(f.Name.str());
  return out;
}

TEST(PlacedOpenings, FreeSizesAreWidthThenHeightInThreeDecimals) {
  struct Case {
    const char* name;
    const char* width;
    const char* height;
  } cases[] = {
      {"W*1.2", "8888.0", "1.200"},   // full wall width
      {"w*1.2", "8888.0", "1.200"},
      {"H*1.2", "1.200", "8888.0"},   // the H on the left turns the parts round
      {"1.2*H", "1.200", "8888.0"},
      {"1.2*W", "8888.0", "1.200"},   // a W on the right as well
      {"W*H", "8888.0", "8888.0"},
      {"*2.1", "0", "2.100"},         // an empty part is 0, written "0"
      {"0.9*", "0.900", "0"},
      {"12.3456*0.0004", "12.346", "0"},  // cut to 6 characters; 0.0004 rounds to 0.000
  };
  for (const Case& c : cases) {
    const TFreeSizeTexts t = FreeSizeTexts(c.name);
    EXPECT_EQ(t.Width, c.width) << c.name;
    EXPECT_EQ(t.Height, c.height) << c.name;
  }
}

TEST(PlacedOpenings, ThePositionCodeDropsTheNamesTail) {
  struct Case {
    const char* name;
    std::int32_t code;
    const char* sizeName;
  } cases[] = {
      {"AW1-2", 201, "AW1"},  // 201 div 100 = 2 characters
      {"AW1-2", 99, "AW1-2"}, // 99: nothing dropped
      {"AW1-2", 100, "AW1-"}, // 100: one
      {"AW1", 900, ""},       // more than the name holds
      {"A扉", 100, "A"},      // characters, not bytes
  };
  for (const Case& c : cases) {
    TFixAllRec f{};
    f.Name = c.name;
    f.PosCode = c.code;
    EXPECT_EQ(PlacedSizeName(f), c.sizeName) << c.name << " " << c.code;
  }
}

TEST(PlacedOpenings, OpeningTheProjectReconcilesEveryPlacedOpening) {
  ComplexProject p;
  p.host.answers = {false};  // keep ZZ9
  TComplexModel& m = p.Open();
  EXPECT_EQ(p.host.questions, (std::vector<std::string>{kAskZZ9}));
  // AW1 kept; AW1-2 at 201 matched as AW1; W*1.2 took the new size Fx4
  // (four opening types before it); ZZ9 kept with a placeholder size.
  EXPECT_EQ(Names(m.Data.FloorFixes[2]), (std::vector<std::string>{"AW1", "AW1-2", "Fx4", "ZZ9"}));
  ASSERT_EQ(m.Data.FixSizeList.size(), 6u);
  const TFixSizeRec& fx = m.Data.FixSizeList[4];
  EXPECT_EQ(fx.SizeName.str(), "Fx4");
  EXPECT_EQ(fx.ListName.str(), "Fx4");
  EXPECT_EQ(fx.ShapeText.str(), "1");
  EXPECT_EQ(fx.SizeA.str(), "8888.0");
  EXPECT_EQ(fx.SizeB.str(), "1.200");
  EXPECT_TRUE(fx.SizeC.empty());
  const TFixSizeRec& zz = m.Data.FixSizeList[5];
  EXPECT_EQ(zz.SizeName.str(), "ZZ9");
  EXPECT_EQ(zz.SizeA.str(), "10000.");
  EXPECT_EQ(zz.SizeB.str(), "10000.");
  // The outlines are built afterwards: 10000 x 10000 gives a half size of 5000.
  EXPECT_FLOAT_EQ(zz.MaxX, 5000.0f);
  EXPECT_FLOAT_EQ(fx.MinY, -0.6f);
}

// A placed name longer than a size's 6 bytes (a 伏図 rename) is never found
// by its placeholder, so every opening of the window asks about it again;
// the sizes, which are saved, keep one placeholder of it, not one more each
// time.
TEST(PlacedOpenings, ALongUnknownNameKeepsOnePlaceholderHoweverOftenItIsKept) {
  ComplexProject p;
  auto fixes = platform::fs::ReadCountedFile<TFixAllRec>(p.file("FixAll2.vrn"), 100);
  for (TFixAllRec& f : fixes)
    if (f.Name == "ZZ9") f.Name = "ZZ9LONGER";  // 9 bytes
  platform::fs::WriteCountedFile(p.file("FixAll2.vrn"), fixes);
  for (int open = 1; open <= 3; ++open) {
    p.host.answers = {false};
    p.host.questions.clear();
    TComplexModel& m = p.Open();
    EXPECT_EQ(p.host.questions.size(), 1u) << open;
    std::size_t placeholders = 0;
    for (const TFixSizeRec& r : m.Data.FixSizeList) placeholders += r.SizeName == "ZZ9LON";
    EXPECT_EQ(placeholders, 1u) << open;
    EXPECT_EQ(m.Data.FixSizeList.size(), 6u) << open;
    EXPECT_EQ(Names(m.Data.FloorFixes[2]).back(), "ZZ9LONGER") << open;
    m.Data.SaveFixSizeList(m.WorkDir);
  }
}

TEST(PlacedOpenings, AYesRemovesTheUnknownOpeningAndAnEmptyNameGoesWithAWord) {
  ComplexProject p;
  TFixAllRec empty{};
  auto fixes = platform::fs::ReadCountedFile<TFixAllRec>(p.file("FixAll2.vrn"), 100);
  fixes.insert(fixes.begin(), empty);
  platform::fs::WriteCountedFile(p.file("FixAll2.vrn"), fixes);
  p.host.answers = {true};
  TComplexModel& m = p.Open();
  EXPECT_EQ(p.host.questions.size(), 1u);
  EXPECT_EQ(Names(m.Data.FloorFixes[2]), (std::vector<std::string>{"AW1", "AW1-2", "Fx4"}));
  EXPECT_EQ(m.Data.FixSizeList.size(), 5u);
  EXPECT_EQ(p.host.messages,
            (std::vector<std::string>{FloorNames[2].str() + "：名称の無い開口 1 箇所を削除しました。"}));
}

TEST(PlacedOpenings, AFreeSizeFoundInTheListTakesItsNameAndKeepsTheDroppedTail) {
  TComplexModel m;
  m.FloorCount = 1;
  m.Resize();
  TFixSizeRec existing = SizeRecord("Fx0", "1", "0.900", "2.100");
  existing.SizeName = "Fx0";
  m.Data.FixSizeList = {existing};
  TFixAllRec a{}, b{};
  a.Name = "0.9*2.1";
  b.Name = "0.9*2.1G1";  // a girder name of 2 characters behind the size
  b.PosCode = 205;
  m.Data.FloorFixes[1] = {a, b};
  CheckPlacedOpenings(m);
  EXPECT_EQ(m.Data.FixSizeList.size(), 1u);
  EXPECT_EQ(m.Data.FloorFixes[1][0].Name.str(), "Fx0");
  // Still found again through its position code.
  EXPECT_EQ(m.Data.FloorFixes[1][1].Name.str(), "Fx0G1");
  EXPECT_EQ(PlacedSizeName(m.Data.FloorFixes[1][1]), "Fx0");
}

// The files take the plan's size texts back: an opening unchanged since the
// check its own text; one moved, copied to another floor or placed anew with
// a size made for plan texts the first of those texts, its tail kept; an
// opening type its name.
TEST(PlacedOpenings, TheFilesGetTheSizeTextsThePlanHolds) {
  TComplexModel m;
  m.FloorCount = 2;
  m.Resize();
  m.Data.FixSizeList = {SizeRecord("AW1", "1", "2.000", "1.000")};
  m.Data.FixSizeList[0].SizeName = "AW1";
  m.Data.OpeningTypeCount = 1;
  TFixAllRec typed{}, again{}, tailed{}, wide{}, type{};
  typed.Name = "2*1";         // the opening type's sizes: named AW1
  again.Name = "2.0*1";       // the same
  tailed.Name = "0.9*2.1G1";  // a new size Fx1, a girder name of 2 characters behind
  tailed.PosCode = 205;
  wide.Name = "W*0.6";  // a new size Fx2
  type.Name = "AW1";
  m.Data.FloorFixes[1] = {typed, again, tailed, wide, type};
  CheckPlacedOpenings(m);
  EXPECT_EQ(Names(m.Data.FloorFixes[1]), (std::vector<std::string>{"AW1", "AW1", "Fx1G1", "Fx2", "AW1"}));
  EXPECT_EQ(Names(m.Data.FixesForFile(1)), (std::vector<std::string>{"2*1", "2.0*1", "0.9*2.1G1", "W*0.6", "AW1"}));

  // Moved along the wall: the typed opening of an opening type keeps that
  // type's name; the free sizes their texts.
  for (TFixAllRec& f : m.Data.FloorFixes[1]) f.ResetValue = 1.5f;
  EXPECT_EQ(Names(m.Data.FixesForFile(1)), (std::vector<std::string>{"AW1", "AW1", "0.9*2.1G1", "W*0.6", "AW1"}));
  // Copied to floor 2, one of them with a girder name of 3 characters.
  TFixAllRec copied = m.Data.FloorFixes[1][3];
  copied.Name = "Fx2G12";
  copied.PosCode = 305;
  m.Data.FloorFixes[2] = {m.Data.FloorFixes[1][2], copied};
  EXPECT_EQ(Names(m.Data.FixesForFile(2)), (std::vector<std::string>{"0.9*2.1G1", "W*0.6G12"}));
}

}  // namespace
}  // namespace vorn::test
