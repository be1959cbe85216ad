// The vertical section of one plan line: scale and origin, the rectangles of
// girders, walls, openings and columns, the run walk, the crossing names,
// and the fills as they land in an image.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/program_tables.h"
#include "list_files.h"
#include "plan/editor/vertical_section.h"
#include "plan/model/plan_member_lookup.h"
#include "plan_fixture.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/recording_canvas.h"

namespace vorn::test {
namespace {

namespace gfx = platform::gfx;

std::string ScreenshotPath(const std::string& name) {
  const char* dir = std::getenv("VORN_SCREENSHOT_DIR");
  const std::string folder = dir && *dir ? std::string(dir) : std::filesystem::current_path().string();
  return folder + "/" + name;
}

TFixAllRec Opening(const char* name, std::int32_t code, std::int32_t row, std::int32_t seg, float x = 0, float y = 0) {
  TFixAllRec f{};
  f.Name = name;
  f.PosCode = code;
  f.Row = row;
  f.Seg = seg;
  f.MarkX = x;
  f.MarkY = y;
  f.Multi = 1;
  return f;
}

TTategRec OpeningType(const char* name, const char* shape, const char* a, const char* b, const char* c = "0") {
  TTategRec t{};
  t.Name = name;
  t.Shape = shape;
  t.Sizes[0] = a;
  t.Sizes[1] = b;
  t.Sizes[2] = c;
  return t;
}

class VerticalSection : public ::testing::Test {
 protected:
  void SetUp() override {
    SetFloors(3, 0, 2);
    Bukken.KaiDaka[2] = 3.0f;
    AddNode(m(), 0, 0);
    AddNode(m(), 6, 0);
    AddLine(m(), {0, 1});
    auto g = Named<TGirderLstRec>("G7");
    g.DepthB = 0.7f;
    m().GirderCache[2] = {g};
  }
  TFszModel& m() { return f.m(); }
  TSectionView View(gfx::TCanvas& c, int w = 640, int h = 240) { return TSectionView(c, m(), st, w, h); }
  PlanFixture f;
  TPlanEditorState st;
  gfx::TRecordingCanvas canvas;
};

TEST_F(VerticalSection, OneSixMetreSegmentIsCentredAtTheScaleOfTheTighterSide) {
  TSectionView v = View(canvas);
  v.SetupSectionView();
  EXPECT_NEAR(st.SectionScale, 66.6667f, 1e-3);
  EXPECT_EQ(st.SectionOriginX, 120);
  EXPECT_EQ(st.SectionOriginY, 220);
  EXPECT_FLOAT_EQ(st.SectionSpans[0], 6.0f);
  // The story dimension and the span in millimetres; no crossing line: " ".
  std::vector<std::string> texts;
  for (const auto& c : canvas.CallsNamed("TextOut")) texts.push_back(c.Text);
  EXPECT_EQ(texts, (std::vector<std::string>{"3000", " ", "6000", " "}));
  EXPECT_EQ(canvas.CallsNamed("TextOut")[0].Font.Escapement, 900);
  EXPECT_EQ(canvas.CallsNamed("TextOut")[1].Font.Color, gfx::clBlue);
  EXPECT_EQ(canvas.CallsNamed("LineTo")[0].Pen.Color, kSectionAxisColour);
}

TEST_F(VerticalSection, CrossingLinesAreNamedAtTheirNodes) {
  const std::int32_t up = AddNode(m(), 6, 4);
  AddLine(m(), {1, up});
  m().LineNames[1] = "X2";
  TSectionView v = View(canvas);
  v.SetupSectionView();
  const auto texts = canvas.CallsNamed("TextOut");
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[3].Text, "X2");
  EXPECT_EQ(texts[3].Args, (std::vector<int>{520 - 4, 2}));
}

TEST_F(VerticalSection, GirderDepthComesFromTheListOrIsSixTenths) {
  EXPECT_FLOAT_EQ(SectionGirderDepth(m(), "G7"), 0.7f);
  EXPECT_FLOAT_EQ(SectionGirderDepth(m(), "G9"), 0.6f);
  EXPECT_FLOAT_EQ(GetFszGirderDepth(m(), "G9"), 0.0f) << "the plan's own look-up says 0";
}

TEST_F(VerticalSection, GirdersHangFromTheirBeamTopsAndWallsReachTheirHeights) {
  TSectionView v = View(canvas);
  v.SetupSectionView();
  TFszGBWRec& g = m().GBW[0][0];
  g.Name = "G7";
  TSectionRect r = v.SectionGirderRect("G7", 0, 0);
  EXPECT_FLOAT_EQ(r.Y[0], 2.3f);
  EXPECT_FLOAT_EQ(r.Y[1], 2.3f);
  EXPECT_FLOAT_EQ(r.Y[2], 3.0f);
  EXPECT_FLOAT_EQ(r.Y[3], 3.0f);
  g.TopLevelSt = 0.1f;
  g.TopLevelEd = -0.1f;
  r = v.SectionGirderRect("G7", 0, 0);
  EXPECT_FLOAT_EQ(r.Y[0], 2.4f);
  EXPECT_FLOAT_EQ(r.Y[1], 2.2f);
  EXPECT_FLOAT_EQ(r.Y[2], 2.9f);
  EXPECT_FLOAT_EQ(r.Y[3], 3.1f);
  // A named node takes half a column off that end.
  m().Column[0].Name = "C1";
  r = v.SectionGirderRect("G7", 0, 0);
  EXPECT_FLOAT_EQ(r.X[0], 0.25f);
  EXPECT_FLOAT_EQ(r.X[1], 6.0f);

  // A wall of 2.4 at its start under a girder the list lacks: the end at H.
  g.Name = "G9";
  g.TopLevelSt = g.TopLevelEd = 9999.0f;
  g.WallHeightSt = 2.4f;
  r = v.SectionWallRect(0, 0);
  EXPECT_FLOAT_EQ(r.Y[0], 0.0f);
  EXPECT_FLOAT_EQ(r.Y[3], 2.4f);
  EXPECT_FLOAT_EQ(r.Y[2], 3.0f);
  // Under a listed girder with a beam top the wall stops below the girder.
  g.Name = "G7";
  g.TopLevelEd = 0.2f;
  r = v.SectionWallRect(0, 0);
  EXPECT_FLOAT_EQ(r.Y[2], 2.5f);
}

TEST_F(VerticalSection, OpeningsAreSizedByTextOrTypeAndPlacedByTheirPositionCode) {
  m().GBW[0][0].WName = "W1";
  m().OpeningCache = {OpeningType("MW1", "15", "0.3", "0"), OpeningType("AW1", "01", "1.2", "0.9"),
                      OpeningType("SD1", "14", "0.8", "1.8", "0.3"), OpeningType("XX", "01", "abc", "1")};
  TSectionView v = View(canvas);
  v.SetupSectionView();
  struct Case {
    const char* name;
    std::int32_t code;
    float markX;
    float x0, y0, x1, y2, y4;  // left, bottom, right, top of the opening, top of the strip
  } cases[] = {
      // The whole wall length, standing on the floor, 2.1 high.
      {"W*2.1", 10, 0, 0.0f, 0.0f, 6.0f, 2.1f, 2.1f},
      // 0.9 wide at the mark, as high as the wall.
      {"H*0.9", 5, 2.0f, 1.55f, 0.0f, 2.45f, 3.0f, 3.0f},
      {"h*0.9", 5, 2.0f, 1.55f, 0.0f, 2.45f, 3.0f, 3.0f},
      // Radius 0.3: 0.6 x 0.6 in the middle of the wall's height at its start.
      {"MW1", 13, 0, 0.0f, 1.2f, 0.6f, 1.8f, 1.8f},
      // Under the wall top at the end.
      {"AW1", 9, 0, 4.8f, 2.1f, 6.0f, 3.0f, 3.0f},
      {"SD1", 1, 0, 0.0f, 0.0f, 0.8f, 2.1f, 2.1f},
      // Sizes that are no numbers leave the opening unsized; nothing raises.
      {"W*abc", 10, 0, 3.0f, 0.0f, 3.0f, 0.0f, 0.0f},
      {"XX", 10, 0, 3.0f, 0.0f, 3.0f, 0.0f, 0.0f},
      {"NONE", 10, 0, 3.0f, 0.0f, 3.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    const TSectionRect r = v.SectionOpeningRect(0, 0, Opening(c.name, c.code, 0, 0, c.markX, 0.0f));
    EXPECT_NEAR(r.X[0], c.x0, 1e-5) << c.name;
    EXPECT_NEAR(r.Y[0], c.y0, 1e-5) << c.name;
    EXPECT_NEAR(r.X[1], c.x1, 1e-5) << c.name;
    EXPECT_NEAR(r.Y[2], c.y2, 1e-5) << c.name;
    EXPECT_NEAR(r.Y[4], c.y4, 1e-5) << c.name;
  }
  // A trailing girder name (code 2nn: two characters) lowers the opening's
  // top by that girder's depth and is shown apart.
  std::string label, girder;
  const TSectionRect r = v.SectionOpeningRect(0, 0, Opening("AW1G7", 209, 0, 0), &label, &girder);
  EXPECT_EQ(label, "AW1");
  EXPECT_EQ(girder, "G7");
  EXPECT_NEAR(r.Y[4] - r.Y[2], 0.7f, 1e-5);
  EXPECT_NEAR(r.Y[4] - r.Y[0], 1.6f, 1e-5) << "type height 0.9 plus the girder";
}

TEST_F(VerticalSection, RunsFollowTheirEndWordsAndAMalformedRowGivesTheSegmentAlone) {
  const std::int32_t n2 = AddNode(m(), 12, 0), n3 = AddNode(m(), 18, 0);
  m().LineCount = m().GBWGroupnumber = 0;
  AddLine(m(), {0, 1, n2, n3});
  JoinRun(m(), 0, 0, 2);
  EXPECT_EQ(FindSectionRun(m(), kSectionGirders, 0, 1), 2);
  EXPECT_EQ(FindSectionRun(m(), kSectionWalls, 0, 2), 2);
  // The wall words of segment 1 say it stands alone.
  m().GBW[0][1].StColumnW = 1;
  m().GBW[0][1].EdColumnW = n2;
  EXPECT_EQ(FindSectionRun(m(), kSectionWalls, 0, 1), 1001);
  m().GBW[0][1].Kind = -1;
  EXPECT_EQ(FindSectionRun(m(), kSectionGirders, 0, 1), 1001);
  // No end word anywhere to the right: the segment alone, and a walk ends.
  m().GBW[0][1].Kind = 0;
  m().GBW[0][2].EdColumn = n3 - 10000;
  EXPECT_EQ(FindSectionRun(m(), kSectionGirders, 0, 1), 1001);
  st.SectionRow = 0;
  m().GBW[0][0].Name = m().GBW[0][1].Name = m().GBW[0][2].Name = "G7";
  TSectionView v = View(canvas);
  v.DrawVerticalSection();
  EXPECT_FALSE(canvas.CallsNamed("Polyline").empty());
}

TEST_F(VerticalSection, ColumnsStandAtNamedNodesButNotAtTheStartOfAnArc) {
  const std::int32_t n2 = AddNode(m(), 9, 3);
  m().LineCount = m().GBWGroupnumber = 0;
  AddLine(m(), {0, 1});
  m().LineSegCount[0] = m().GBWMemberNum[0] = 2;
  m().Line[0][1] = TFszLineRec{0, 2, 1, n2, 0, 0, 0, 3.0f, 6.0f, 3.0f, 1, n2};
  m().GBW[0][1] = m().GBW[0][0];
  m().GBW[0][1].Kind = 2;
  m().GBW[0][1].StColumn = m().GBW[0][1].ArcStNode = 1;
  m().GBW[0][1].EdColumn = m().GBW[0][1].ArcEdNode = n2;
  for (std::int32_t i : {0, 1, static_cast<int>(n2)}) m().Column[i].Name = "C" + std::to_string(i + 1);
  m().Column[0].BottomLevel = 1.5f;
  st.SectionRow = 0;
  TSectionView v = View(canvas);
  v.DrawVerticalSection();
  std::vector<std::string> labels;
  for (const auto& c : canvas.CallsNamed("TextOut"))
    if (c.Font.Color == gfx::clBlack) labels.push_back(c.Text);
  // Neither end of the arc segment gets a column.
  EXPECT_EQ(labels, (std::vector<std::string>{"C1"}));
  EXPECT_NEAR(st.SectionSpans[1], 3.14159f * 3 / 2, 1e-3) << "a quarter of a 3 m circle";
  const TSectionRect r = v.SectionColumnRect(0, 0);
  EXPECT_FLOAT_EQ(r.X[0], -0.25f);
  EXPECT_FLOAT_EQ(r.Y[3], 1.5f);
  EXPECT_FLOAT_EQ(v.SectionColumnRect(n2, 2).Y[3], 3.0f);
}

TEST_F(VerticalSection, FillsShowInTheImage) {
  const std::int32_t n2 = AddNode(m(), 10, 0);
  m().LineCount = m().GBWGroupnumber = 0;
  AddLine(m(), {0, 1, n2});
  m().LineNames[0] = "Y1";
  const std::int32_t a = AddNode(m(), 0, 5), b = AddNode(m(), 6, 5), c = AddNode(m(), 10, 5);
  AddLine(m(), {0, a});
  AddLine(m(), {1, b});
  AddLine(m(), {n2, c});
  m().LineNames[1] = "X1";
  m().LineNames[2] = "X2";
  m().LineNames[3] = "X3";
  for (int s = 0; s < 2; ++s) {
    m().GBW[0][s].Name = "G7";
    m().GBW[0][s].WName = "W1";
  }
  m().Column[0].Name = m().Column[1].Name = m().Column[n2].Name = "C1";
  m().OpeningCache = {OpeningType("AW1", "01", "1.2", "0.9")};
  m().FixAllList = {Opening("0.9*2.1", 5, 0, 0, 2.0f, 0.0f), Opening("AW1G7", 208, 0, 1, 8.0f, 0.0f)};
  st.SectionRow = 0;
  st.PlanColor = 0x00E9DBB8;
  gfx::TBitmap image(640, 240);
  TSectionView v = View(image.Canvas());
  v.DrawVerticalSection();
  ASSERT_TRUE(image.SaveToPng(ScreenshotPath("plan_vertical_section.png")));
  auto pixel = [&](float x, float y) {
    const gfx::TPoint p = v.Pixel(x, y);
    return image.Pixel(p.X, p.Y);
  };
  EXPECT_EQ(pixel(3.5f, 0.5f), kSectionWallFill) << "wall beside the opening";
  EXPECT_EQ(pixel(2.0f, 1.0f), 0x00E9DBB8) << "inside the 0.9*2.1 opening";
  EXPECT_EQ(pixel(3.0f, 2.65f), gfx::ColorToRGB(gfx::clBtnFace)) << "girder";
  EXPECT_EQ(pixel(0.1f, 0.5f), gfx::ColorToRGB(gfx::clBtnFace)) << "column";
  EXPECT_EQ(pixel(8.0f, 2.0f), gfx::ColorToRGB(gfx::clBtnFace)) << "strip above the opening under the girder";
}

}  // namespace
}  // namespace vorn::test
