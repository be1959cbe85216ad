// Opening-list and slit-list lines, the slit position text, the wall
// information line and the free opening typed as "W*H".

#include <gtest/gtest.h>

#include "complex_project.h"
#include "composite/opening_slit_texts.h"
#include "composite/outline_geometry.h"

namespace vorn::test {
namespace {

TFixSizeRec Size(const char* name, const char* shape, const char* a, const char* b) {
  TFixSizeRec r = SizeRecord(name, shape, a, b);
  std::string message;
  BuildFixSizeOutline(r, message);
  return r;
}

TEST(OpeningSlitTexts, OpeningListLines) {
  struct Case {
    TFixSizeRec size;
    const char* line;
  } cases[] = {
      {Size("AW1", "01", "0.900", "2.100"), " AW1 (0.900x2.100) "},
      {Size("AW2", "1", "8000.1", "2.100"), " AW2 (Wx2.100) "},     // above 8000: the wall's width
      {Size("AW3", "1", "8000", "-8001"), " AW3 (8000xH) "},        // 8000 itself is a size
      {Size("CR1", "15", "0.600", ""), " CR1 ( R=0.600) ☆円"},
      {Size("AR1", "14", "1.2", "2.0"), " AR1 (1.2x2.0) ☆ｱｰﾁ"},
      {Size("TR1", "16", "1.0", "0.8"), " TR1 (1.0x0.8) ☆三角"},
      {Size("L1", "2", "1.0", "2.0"), " L1 (1.0x2.0) ☆"},
  };
  for (const Case& c : cases) EXPECT_EQ(OpeningListLine(c.size), c.line) << c.line;
}

TEST(OpeningSlitTexts, FindFixSizeFindsTheFirstOfANameAndReportsNoneForAnUnknownOne) {
  TComplexModel m;
  m.Data.FixSizeList = {Size("AW1", "1", "0.9", "2.1"), Size("SD1", "1", "1.8", "2.4"),
                        Size("SD1", "1", "1.0", "2.0")};
  EXPECT_EQ(FindFixSize(m, "AW1"), 0);
  EXPECT_EQ(FindFixSize(m, "SD1"), 1);
  EXPECT_EQ(FindFixSize(m, "SD"), kNoFixSize);   // not the first size
  EXPECT_EQ(FindFixSize(m, ""), kNoFixSize);
}

TEST(OpeningSlitTexts, FreeOpeningInput) {
  struct Case {
    const char* typed;
    bool complete;
    float w, h;
    bool error;
  } cases[] = {
      {"W*2.1", true, 8888.0f, 2.1f, false},
      {"w*H", true, 8888.0f, 8888.0f, false},
      {"0.9*h", true, 0.9f, 8888.0f, false},
      {"1.2*", false, 1.2f, 9999.0f, false},   // one part: nothing happens
      {"*2.1", false, 9999.0f, 2.1f, false},
      {"1.2", false, 9999.0f, 9999.0f, false}, // no "*"
      {"x*2.1", false, 9999.0f, 9999.0f, true},
      {"0.9*2,1", false, 0.9f, 9999.0f, true},
  };
  for (const Case& c : cases) {
    const TFreeOpeningInput in = ParseFreeOpeningSize(c.typed);
    EXPECT_EQ(in.Complete(), c.complete) << c.typed;
    EXPECT_FLOAT_EQ(in.Width, c.w) << c.typed;
    EXPECT_FLOAT_EQ(in.Height, c.h) << c.typed;
    EXPECT_EQ(!in.Error.empty(), c.error) << c.typed;
  }
  EXPECT_EQ(ParseFreeOpeningSize("x*2.1").Error, "'x' は有効な浮動小数点数ではありません。");
}

TEST(OpeningSlitTexts, AFreeOpeningOfFullWidthIsListedAsW) {
  TComplexModel m;
  for (const char* n : {"A1", "A2", "A3", "A4", "A5"}) m.Data.FixSizeList.push_back(Size(n, "1", "1", "1"));
  // The outline being placed: W*2.1, named Fx + the five sizes.
  TFixSizeRec tmpl = Size("Fx5", "1", "8888", "2.1");
  tmpl.SizeA.clear();
  tmpl.SizeB.clear();
  m.OpeningTemplate = tmpl;
  EXPECT_EQ(AppendFreeOpeningSize(m), " Fx5 (Wx2.100) ");
  ASSERT_EQ(m.Data.FixSizeList.size(), 6u);
  EXPECT_EQ(m.PlacingOpening, 5);
  const TFixSizeRec& r = m.Data.FixSizeList[5];
  EXPECT_EQ(r.ListName.str(), "Fx5");
  EXPECT_EQ(r.SizeA.str(), "8888.0");
  EXPECT_EQ(r.SizeB.str(), "2.100");
  EXPECT_EQ(r.ShapeText.str(), "1");
  // A "8888" the template already holds stays as it is.
  tmpl.SizeA = "8888";
  EXPECT_EQ(FreeOpeningSizeRecord(tmpl).SizeA.str(), "8888");
}

TEST(OpeningSlitTexts, SlitListOfTheProject) {
  ComplexProject p;
  TComplexModel& m = p.Open();
  m.CurFloor = 2;
  // Line 1 "Y2" runs from node 2 (on X1) to node 3 (on X2).
  EXPECT_EQ(SlitPositionText(m, 1, 0), "Y2[X1-X2]");
  // The unnamed diagonal from node 0 to node 3: Y1 is the first named line at node 0.
  EXPECT_EQ(SlitPositionText(m, 4, 0), "**[Y1-Y2]");
  EXPECT_EQ(CrossLineName(m, 1, 3), "X2");
  EXPECT_EQ(SlitListLines(m), (std::vector<std::string>{"Y2[X1-X2] W1 横 壁幅 完全 P1"}));
  m.CurFloor = 3;
  EXPECT_TRUE(SlitListLines(m).empty());
}

TEST(OpeningSlitTexts, SlitLines) {
  TComplexModel m;
  m.FloorCount = 1;
  m.Resize();
  auto seg = [](std::int32_t line, const char* name, std::int32_t a, std::int32_t b) {
    TComplexGLRec g{};
    g.Row = line;
    g.LineName = name;
    g.StColumn = a;
    g.EdColumn = b;
    return g;
  };
  // Line 0 "A" over nodes 0-1-2-3; line 1 "B" through node 1 (stored as
  // 1 - 10000); line 2 unnamed through node 2.
  m.FloorGL[1] = {seg(0, "A", 0, 1), seg(0, "A", 1, 2), seg(0, "A", 2, 3), seg(1, "B", 5, -9999), seg(2, "", 2, 6)};
  auto slit = [](std::int32_t segment, std::int32_t pos, const char* length, std::int32_t pattern) {
    TRegSlitRec s{};
    s.SlitLineIndex = 0;
    s.SlitFirstSegment = segment;
    s.SlitPosition = pos;
    s.SlitLengthText = length;
    s.SlitTypeName = "部分スリット";
    s.SlitWallName = "W3";
    s.SlitBarPattern = pattern;
    return s;
  };
  m.Data.FloorSlits[1] = {slit(0, 0, "H", 0),       slit(1, 1, "2.5", 1), slit(2, 3, "0.010", 0),
                          slit(2, 2, "0.011", 0),   slit(2, 4, "0", 0),   slit(1, 1, "w", 0),
                          slit(1, 0, "h", 1)};
  EXPECT_EQ(SlitListLines(m), (std::vector<std::string>{
                                  "A[++-B] W3 縦 壁高 部分 P1",   // nothing named at node 0
                                  "A[B-++] W3 横 2.50m 部分 P2",  // nothing named at nodes 2 and 3
                                  "A[B-++] W3 縦 0.01m 部分 P1",  // back over node 2 to node 1; 0.011
                                                                  // listed, 0.010 and 0 not
                                  "A[B-++] W3 横 壁幅 部分 P1",   // the letters in either case
                                  "A[B-++] W3 縦 壁高 部分 P2",
                              }));
  EXPECT_EQ(SlitPositionText(m, 7, 0), "**[++-++]");  // no such line
}

TEST(OpeningSlitTexts, WallInformationLine) {
  ComplexProject p;
  TComplexModel& m = p.Open();
  m.CurWallName = "W1";
  EXPECT_EQ(WallInfoText(m), "W1  T=180mm  ダブル");
  m.CurWallName = "W2";
  EXPECT_EQ(WallInfoText(m), "W2  T=150mm  シングル");
  m.CurWallName = "W7";
  EXPECT_EQ(WallInfoText(m), "W7  T=150mm  ");
}

}  // namespace
}  // namespace vorn::test
