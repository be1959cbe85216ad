// The entry commit on small floors: names (list picks, "初期化", strip-footing
// nodes), reference faces, bottom levels with beam tops following column
// heights, levels and heights along runs, end bars, wall openings placed by
// the click, region values, and the size-text check of openings and steps.
#include <gtest/gtest.h>

#include <cstring>
#include <tuple>

#include "app/program_tables.h"
#include "list_files.h"
#include "openings/tategu_files.h"
#include "plan/editor/opening_formula_check.h"
#include "plan/editor/plan_entry_commit.h"
#include "plan/editor/plan_entry_reading.h"
#include "plan_fixture.h"
#include "platform/gfx/recording_canvas.h"

namespace vorn::test {
namespace {

class EntryCommit : public ::testing::Test {
 protected:
  void SetUp() override {
    SetFloors(3, 0, 2);
    Bukken.KaiDaka[2] = 4.0f;
    Bukken.KaiDaka[3] = 4.0f;
    InpCond.CHeightToG = 0;
    BarNames[1] = "D10";
    BarNames[2] = "D13";
    BarNames[3] = "D16";
  }
  TFszModel& m() { return f.m(); }
  bool Commit(std::int32_t part, std::int32_t tool) {
    m().CurPart = part;
    m().SubMode = tool;
    return ApplyPlanEntry(m(), st, t, link);
  }
  // A straight line of n segments of `len` metres along X from (0, y).
  std::int32_t Row(int n, float len, float y = 0) {
    std::vector<std::int32_t> nodes;
    for (int i = 0; i <= n; ++i) nodes.push_back(AddNode(m(), i * len, y));
    return AddLine(m(), nodes);
  }
  PlanFixture f;
  TPlanEditorState st;
  TPlanEntryTexts t;
  TPlanEntryLink link;
};

TEST_F(EntryCommit, NamesComeFromTheBoxOrTheListAndResetWithTheResetWord) {
  Row(3, 3.0f);
  for (int i : {0, 1, 2}) m().Column[i].Status = -2;
  m().Column[1].Name = "C5";
  t.lbxListNameTag = 1;
  t.lbxListNamePick = "初期化";
  m().Column[3].Name = "C9";
  ASSERT_TRUE(Commit(kPartNodes, 1));
  EXPECT_EQ(m().Column[1].Name.str(), "");
  EXPECT_EQ(m().Column[3].Name.str(), "C9") << "not marked";
  EXPECT_EQ(m().LastNames[0].str(), "初期化");
  EXPECT_EQ(m().Column[1].Status, 0);

  // A list line: the name before "<", cut to 6 bytes; the run takes it whole.
  JoinRun(m(), 0, 0, 2);
  m().GBW[0][0].Status = m().GBW[0][1].Status = m().GBW[0][2].Status = -2;
  t.lbxListNamePick = "G12345X  <0.30*0.60>";
  ASSERT_TRUE(Commit(kPartGirders, 1));
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(m().GBW[0][s].Name.str(), "G12345");
    EXPECT_EQ(m().GBW[0][s].Status, 0);
  }
  EXPECT_EQ(m().LastNames[1].str(), "G12345");
  // A cut never leaves half a double-byte character.
  t.lbxListNameTag = 0;
  t.cbxGName = "G柱梁柱";  // 1 + 3 x 2 bytes
  m().GBW[0][0].Status = -2;
  Commit(kPartGirders, 1);
  EXPECT_EQ(m().GBW[0][0].Name.str(), "G柱梁");
  // Only the middle of a run marked: nothing is named.
  m().GBW[0][1].Status = -2;
  t.cbxGName = "G2";
  Commit(kPartGirders, 1);
  EXPECT_EQ(m().GBW[0][1].Name.str(), "G柱梁");
  EXPECT_EQ(m().GBW[0][1].Status, 0);
}

TEST_F(EntryCommit, WithoutARepaintToFollowTheNodeNameCommitRedrawsEachNode) {
  Row(1, 3.0f);
  auto c1 = Named<TColumnLstRec>("C1");
  c1.Shape = 1;
  c1.SizeX = c1.SizeY = 0.6f;
  auto c2 = c1;
  c2.Name = "C2";
  m().ColumnCache[2] = {c1, c2};
  m().ViewScale = 0.1f;
  m().ViewOriginX = m().ViewOriginY = 100;
  m().Column[0].Name = "C1";
  m().Column[0].Status = -2;
  platform::gfx::TRecordingCanvas canvas;
  TPlanDrawTarget target;
  target.Canvas = &canvas;
  link.Target = &target;
  st.ResetRepaint = 0;
  t.cbxFCName = "C2";
  ASSERT_TRUE(Commit(kPartNodes, 1));
  const auto outlines = canvas.CallsNamed("Polyline");
  ASSERT_EQ(outlines.size(), 2u);
  EXPECT_EQ(outlines[0].Pen.Color, kPlanBackground) << "the old outline is wiped";
  EXPECT_NE(outlines[1].Pen.Color, kPlanBackground);
  EXPECT_EQ(m().Column[0].Name.str(), "C2");
  EXPECT_EQ(m().Column[0].Status, 0);
  // With a repaint to follow nothing is drawn here.
  canvas.Clear();
  st.ResetRepaint = 1;
  m().Column[0].Status = -2;
  Commit(kPartNodes, 1);
  EXPECT_TRUE(canvas.Calls.empty());
}

TEST_F(EntryCommit, StripFootingNodesKeepTheirNameWithOneMessage) {
  Row(3, 3.0f);
  m().Column[1].Name = "DummyN";
  m().Column[2].Name = "DummyN";
  for (int i = 0; i < 4; ++i) m().Column[i].Status = -2;
  t.cbxFCName = "F1";
  ASSERT_TRUE(Commit(kPartNodes, 1));
  EXPECT_EQ(m().Column[0].Name.str(), "F1");
  EXPECT_EQ(m().Column[1].Name.str(), "DummyN");
  EXPECT_EQ(m().Column[3].Name.str(), "F1");
  EXPECT_EQ(f.messages, (std::vector<std::string>{"布基礎があるところには、独立基礎は設定できません。"}));

  // A girder with a listed strip footing makes its segment's nodes DummyN.
  auto fg = Named<TGirderLstRec>("FG1");
  m().GirderCache[1] = {fg};
  TNunoLstRec n{};
  n.StripFootingName = "F9";
  m().NunoCache[1] = {n};
  m().FootingCache = {Named<TFootingLstRec>("F9")};
  m().GBW[0][2].Status = -2;
  t.cbxGName = "FG1";
  Commit(kPartGirders, 1);
  EXPECT_EQ(m().Column[2].Name.str(), "DummyN");
  EXPECT_EQ(m().Column[3].Name.str(), "DummyN");
  EXPECT_EQ(m().Column[0].Name.str(), "F1");
}

TEST_F(EntryCommit, ReferenceFacesAlignFootingsAndRefuseColumnCentresForColumns) {
  Row(3, 3.0f);
  m().Column[0].Name = "F1";
  m().Column[1].Name = "C1";
  m().Column[2].Name = "C2";
  for (int i = 0; i < 4; ++i) {
    m().Column[i].Status = -2;
    m().Column[i].FaceRuleY = m().Column[i].FaceRuleX = 1;
    m().Column[i].FaceOffsetY = 0.3f;
  }
  st.FaceChoice1 = 1;
  st.FaceChoice2 = 2;
  t.cbxFCRefFace1 = "柱芯";
  t.cbxFCRefFace2 = "0.15";
  ASSERT_TRUE(Commit(kPartNodes, 2));
  EXPECT_EQ(m().Column[0].FaceRuleY, 3);
  EXPECT_FLOAT_EQ(m().Column[0].FaceOffsetY, 0.0f);
  EXPECT_EQ(m().Column[0].FaceRuleX, 2);
  EXPECT_FLOAT_EQ(m().Column[0].FaceOffsetX, 0.15f);
  for (int i : {1, 2}) {
    EXPECT_EQ(m().Column[i].FaceRuleY, 1) << i;
    EXPECT_FLOAT_EQ(m().Column[i].FaceOffsetY, 0.3f);
    EXPECT_EQ(m().Column[i].FaceRuleX, 2);
  }
  EXPECT_EQ(f.messages.size(), 1u) << "once per commit";
  // An unnamed node only loses its mark.
  EXPECT_EQ(m().Column[3].FaceRuleX, 1);
  EXPECT_EQ(m().Column[3].Status, 0);
  // "無効" keeps the axis.
  m().Column[0].Status = -2;
  t.cbxFCRefFace1 = "0.2";
  t.cbxFCRefFace2 = "無効";
  Commit(kPartNodes, 2);
  EXPECT_FLOAT_EQ(m().Column[0].FaceOffsetY, 0.2f);
  EXPECT_FLOAT_EQ(m().Column[0].FaceOffsetX, 0.15f);
}

TEST_F(EntryCommit, BottomLevelsMoveBeamTopsOnlyAboveTheFoundationWithTheSetting) {
  // Row 0: C nodes; row 1 starts at an F node; row 2 is a foundation girder.
  Row(2, 3.0f);
  Row(1, 3.0f, 3.0f);
  const std::int32_t r2 = AddLine(m(), {0, 1});
  m().Column[3].Name = "F1";
  m().GBW[r2][0].Name = "FG1";
  auto levels = [&] {
    return std::vector<float>{m().GBW[0][0].TopLevelSt, m().GBW[0][0].TopLevelEd, m().GBW[0][1].TopLevelSt,
                              m().GBW[1][0].TopLevelEd, m().GBW[r2][0].TopLevelEd};
  };
  auto run = [&](const char* text, std::int32_t floor, std::uint8_t setting) {
    for (int s = 0; s < 2; ++s) m().GBW[0][s].TopLevelSt = m().GBW[0][s].TopLevelEd = 9999.0f;
    m().GBW[1][0].TopLevelEd = m().GBW[r2][0].TopLevelEd = 9999.0f;
    CurFloor = floor;
    InpCond.CHeightToG = setting;
    m().Column[1].Status = m().Column[4].Status = -2;
    t.cbxFCHeight = text;
    EXPECT_TRUE(Commit(kPartNodes, 4));
  };
  Bukken.KaiDaka[3] = 4.0f;
  run("3.5", 3, 1);
  EXPECT_EQ(levels(), (std::vector<float>{9999.0f, -0.5f, -0.5f, 9999.0f, 9999.0f}));
  EXPECT_FLOAT_EQ(m().Column[1].BottomLevel, 3.5f);
  run("*", 3, 1);
  EXPECT_EQ(levels(), (std::vector<float>{9999.0f, 0.0f, 0.0f, 9999.0f, 9999.0f}));
  EXPECT_FLOAT_EQ(m().Column[4].BottomLevel, 9999.0f);
  for (auto [floor, setting] : {std::pair{1, 1}, std::pair{3, 0}}) {
    run("3.5", floor, static_cast<std::uint8_t>(setting));
    EXPECT_EQ(levels(), (std::vector<float>(5, 9999.0f))) << floor << " " << setting;
  }
  run("基礎柱のみ", 3, 1);
  EXPECT_EQ(levels(), (std::vector<float>(5, 9999.0f)));
  EXPECT_FLOAT_EQ(m().Column[1].BottomLevel, -5555.0f);
}

TEST_F(EntryCommit, SetBackGroundLevelRubbleAndSlantHeight) {
  Row(1, 3.0f);
  m().Column[0].Status = -2;
  t.cbxSetBackX = t.cbxSetBackY = t.cbxSetBackH = "初期化";
  m().Column[0].SetBackX = 1;
  ASSERT_TRUE(Commit(kPartNodes, 5));
  EXPECT_FLOAT_EQ(m().Column[0].SetBackX, 0.0f);
  m().Column[0].Status = -2;
  t.cbxGL = "*x";
  Commit(kPartNodes, 6);
  EXPECT_FLOAT_EQ(m().Column[0].GLLevel, 9999.0f);
  m().Column[0].Status = -2;
  t.cbxGL = "-0.4";
  Commit(kPartNodes, 11);
  EXPECT_FLOAT_EQ(m().RubbleHeight[0], -0.4f);
  m().SelNode = 1;
  t.cbxSlantHigh = "3.2";
  Commit(kPartLines, 22);
  EXPECT_FLOAT_EQ(m().Column[1].BottomLevel, 3.2f);
}

TEST_F(EntryCommit, ANonNumberStopsTheCommitBeforeAnythingChanges) {
  Row(2, 3.0f);
  m().Column[0].Status = m().Column[1].Status = -2;
  m().GBW[0][0].Status = -2;
  const std::vector<char> before(reinterpret_cast<const char*>(m().Column),
                                 reinterpret_cast<const char*>(m().Column + 3));
  struct Case {
    std::int32_t part, tool;
    std::string TPlanEntryTexts::*box;
    const char* text;
  } cases[] = {
      {1, 2, &TPlanEntryTexts::cbxFCRefFace2, "0,15"},
      {1, 4, &TPlanEntryTexts::cbxFCHeight, "abc"},
      {1, 5, &TPlanEntryTexts::cbxSetBackH, ""},
      {1, 6, &TPlanEntryTexts::cbxGL, "1..2"},
      {2, 3, &TPlanEntryTexts::cbxSLEd, "**"},
      {5, 11, &TPlanEntryTexts::cbxWCBN, "4.x"},
  };
  for (const Case& c : cases) {
    t = TPlanEntryTexts{};
    t.cbxFCRefFace1 = t.cbxFCRefFace2 = t.cbxFCHeight = t.cbxSetBackX = t.cbxSetBackY = t.cbxSetBackH = "0.1";
    t.cbxGL = t.cbxSLSt = t.cbxSLEd = "0.1";
    t.cbxWCBD = "D13";
    t.cbxWCBN = "4";
    t.*c.box = c.text;
    f.messages.clear();
    EXPECT_FALSE(Commit(c.part, c.tool)) << c.text;
    ASSERT_EQ(f.messages.size(), 1u) << c.text;
    EXPECT_NE(f.messages[0].find("有効な"), std::string::npos);
    EXPECT_EQ(std::memcmp(before.data(), m().Column, before.size()), 0) << c.text;
    EXPECT_EQ(m().GBW[0][0].Status, -2);
    EXPECT_FLOAT_EQ(m().GBW[0][0].TopLevelSt, 9999.0f);
  }
}

TEST_F(EntryCommit, LevelsAndHeightsRunAlongTheRunFromStartToEnd) {
  Row(2, 3.0f);  // one run of 2 x 3 m
  JoinRun(m(), 0, 0, 1);
  struct Case {
    const char *a, *b;
    bool walls;
    std::vector<float> values;  // start, end of each segment
  } cases[] = {
      {"0.1", "*", false, {0.1f, 0.05f, 0.05f, 0.0f}},
      {"*", "*", false, {9999.0f, 9999.0f, 9999.0f, 9999.0f}},
      {"初期化", "0.2", false, {0.0f, 0.1f, 0.1f, 0.2f}},
      {"3.0", "3.0", true, {3.0f, 3.0f, 3.0f, 3.0f}},
      {"3.0", "*", true, {3.0f, 3.0f, 3.0f, 9999.0f}},
      {"*", "2.8", true, {9999.0f, 2.8f, 2.8f, 2.8f}},
  };
  for (const Case& c : cases) {
    (c.walls ? m().GBW[0][1].WStatus : m().GBW[0][1].Status) = -2;
    (c.walls ? t.cbxWallHeightSt : t.cbxSLSt) = c.a;
    (c.walls ? t.cbxWallHeightEd : t.cbxSLEd) = c.b;
    ASSERT_TRUE(Commit(c.walls ? kPartWalls : kPartGirders, 3));
    std::vector<float> got;
    for (int s = 0; s < 2; ++s) {
      const TFszGBWRec& g = m().GBW[0][s];
      got.push_back(c.walls ? g.WallHeightSt : g.TopLevelSt);
      got.push_back(c.walls ? g.WallHeightEd : g.TopLevelEd);
    }
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], c.values[i], 1e-6) << c.a << "/" << c.b << " #" << i;
    EXPECT_EQ(m().SelRunStSeg, 0);
    EXPECT_EQ(m().SelRunEdSeg, 1);
    EXPECT_EQ(m().GBW[0][1].Status, 0);
  }
  // A wall of three segments with an unset end keeps 3.0 to the last joint.
  const std::int32_t r = Row(3, 2.0f, 5.0f);
  m().GBW[r][0].WStatus = -2;
  t.cbxWallHeightSt = "3.0";
  t.cbxWallHeightEd = "*";
  JoinRun(m(), r, 0, 2);
  Commit(kPartWalls, 3);
  EXPECT_EQ((std::vector<float>{m().GBW[r][0].WallHeightSt, m().GBW[r][0].WallHeightEd, m().GBW[r][1].WallHeightEd,
                                m().GBW[r][2].WallHeightEd}),
            (std::vector<float>{3.0f, 3.0f, 3.0f, 9999.0f}));
}

TEST_F(EntryCommit, RunsWithCoincidingEndsAndArcRunsLandOnTheTypedValues) {
  // A run whose ends coincide: every segment takes the start value.
  const std::int32_t a = AddNode(m(), 0, 0), b = AddNode(m(), 3, 0), c = AddNode(m(), 3, 3);
  const std::int32_t r = AddLine(m(), {a, b, c});
  m().GBW[r][1].EdColumn = a;  // closes back on the start
  JoinRun(m(), r, 0, 1);
  m().GBW[r][0].Status = -2;
  t.cbxSLSt = "0.1";
  t.cbxSLEd = "0.3";
  Commit(kPartGirders, 3);
  EXPECT_FLOAT_EQ(m().GBW[r][1].TopLevelEd, 0.1f);

  // A half circle of radius 3 in two arc segments: the end takes the typed value.
  const std::int32_t p = AddNode(m(), 13, 0), q = AddNode(m(), 10, 3), s = AddNode(m(), 7, 0);
  const std::int32_t arc = AddLine(m(), {p, q, s}, 2, 3.0f, 10.0f, 0.0f);
  JoinRun(m(), arc, 0, 1);
  m().GBW[arc][0].Status = -2;
  t.cbxSLSt = "0";
  t.cbxSLEd = "0.6";
  Commit(kPartGirders, 3);
  EXPECT_NEAR(m().GBW[arc][0].TopLevelEd, 0.3f, 1e-6);
  EXPECT_NEAR(m().GBW[arc][1].TopLevelEd, 0.6f, 1e-6);
}

TEST_F(EntryCommit, EndCodesAndWallEndBars) {
  Row(2, 3.0f);
  m().GBW[0][0].Status = -2;
  m().ExtStCode = -1;
  m().ExtEdCode = 1;
  Commit(kPartGirders, 4);
  EXPECT_EQ(m().GBW[0][0].EndCodeSt.str(), "A");
  EXPECT_EQ(m().GBW[0][0].EndCodeEd.str(), "C");

  struct Case {
    const char *bars, *counts;
    std::int32_t bar1, count1, bar2, count2;
  } cases[] = {
      {"D13.D10", "4.2", 2, 4, 1, 2},
      {"D13.D10", "4", 2, 4, 0, 0},
      {"D13.D10", "0", 0, 0, 0, 0},
      {"13", "3", 2, 3, 0, 0},
      {"初期化", "3", 0, 0, 0, 0},
      {"D16", "0.2", 0, 0, 0, 0},
      // The box's "D" for none, and a size typed after it.
      {"D", "3", 0, 0, 0, 0},
      {"", "3", 0, 0, 0, 0},
      {"DD16", "3", 3, 3, 0, 0},
  };
  for (const Case& c : cases) {
    m().NodeIron[0] = TFszIronRec{9, 9, 9, 9, {7, 7, 7}};
    m().Column[0].Status = m().Column[1].Status = -2;
    t.cbxWCBD = c.bars;
    t.cbxWCBN = c.counts;
    ASSERT_TRUE(Commit(kPartWalls, 11)) << c.bars;
    for (int i : {0, 1}) {
      const TFszIronRec& iron = m().NodeIron[i];
      EXPECT_EQ((std::vector<int>{iron.Bar1, iron.Count1, iron.Bar2, iron.Count2}),
                (std::vector<int>{c.bar1, c.count1, c.bar2, c.count2}))
          << c.bars << " x " << c.counts;
    }
    EXPECT_EQ(m().NodeIron[0].reserved[0], 7);
  }

  // A bar text that names no bar takes nothing, aloud: the nodes keep their
  // bars and their marks, and the bar box gets the focus.
  std::vector<std::string> told, focused;
  m().ShowMessage = [&](const std::string& s) { told.push_back(s); };
  link.FocusBox = [&](const std::string& s) { focused.push_back(s); };
  for (const char* bars : {"X9", "D99", "13X", "0.5"}) {
    SCOPED_TRACE(bars);
    told.clear();
    focused.clear();
    m().NodeIron[0] = TFszIronRec{2, 0, 4, 0, {7, 7, 7}};
    m().Column[0].Status = -2;
    t.cbxWCBD = bars;
    t.cbxWCBN = "3";
    EXPECT_FALSE(Commit(kPartWalls, 11));
    EXPECT_EQ(told, std::vector<std::string>{"該当する鉄筋径が登録されていません。"});
    EXPECT_EQ(focused, std::vector<std::string>{"cbxWCBD"});
    const TFszIronRec& iron = m().NodeIron[0];
    EXPECT_EQ((std::vector<int>{iron.Bar1, iron.Count1, iron.Bar2, iron.Count2}), (std::vector<int>{2, 4, 0, 0}));
    EXPECT_EQ(m().Column[0].Status, -2);
  }
}

TEST_F(EntryCommit, ClearingAWallNameDropsItsOpenings) {
  Row(2, 3.0f);
  m().GBW[0][1].WName = "W1";
  TFixAllRec o{};
  o.Row = 0;
  o.Seg = 1;
  TFixAllRec other = o;
  other.Seg = 0;
  m().FixAllList = {o, other, o, o};
  m().GBW[0][1].WStatus = -2;
  t.cbxWName = "初期化";
  Commit(kPartWalls, 1);
  EXPECT_EQ(m().GBW[0][1].WName.str(), "");
  ASSERT_EQ(m().FixAllList.size(), 1u);
  EXPECT_EQ(m().FixAllList[0].Seg, 0);
  EXPECT_EQ(m().LastNames[4].str(), "初期化");
}

class WallOpenings : public EntryCommit {
 protected:
  void SetUp() override {
    EntryCommit::SetUp();
    m().ViewScale = 0.1f;  // 100 pixels a metre
    m().ViewOriginX = 100;
    m().ViewOriginY = 1500;
    m().FixLocate = 5;
    m().FixMulti = 1;
  }
  void ClickAt(float x, float y) {
    st.RunHitX = 100 + static_cast<int>(x * 100);
    st.RunHitY = 1500 - static_cast<int>(y * 100);
  }
  // W1 on every segment of the row: an opening stands only on a wall.
  void Wall(std::int32_t row) {
    for (std::int32_t s = 0; s < m().GBWMemberNum[row]; ++s) m().GBW[row][s].WName = "W1";
  }
};

TEST_F(WallOpenings, AnOpeningGoesToTheFootOfThePerpendicularOnTheRun) {
  Row(3, 3.0f);
  JoinRun(m(), 0, 0, 2);
  Wall(0);
  for (int s = 0; s < 3; ++s) m().GBW[0][s].WStatus = -2;
  m().SelRow = 0;
  m().SelSeg = 1;
  ClickAt(4.5f, 0.3f);
  t.edSPWFormulaEntry = " AW1 ";
  ASSERT_TRUE(Commit(kPartWalls, 4));
  ASSERT_EQ(m().FixAllList.size(), 1u);
  const TFixAllRec& r = m().FixAllList[0];
  EXPECT_EQ(r.Name.str(), "AW1");
  EXPECT_EQ(r.PosCode, 5);
  EXPECT_EQ(r.Row, 0);
  EXPECT_EQ(r.Seg, 0) << "the run's first segment";
  EXPECT_NEAR(r.AttachX, 4.5f, 1e-4);
  EXPECT_NEAR(r.AttachY, 0.0f, 1e-4);
  EXPECT_EQ(r.MarkX, r.AttachX);
  EXPECT_FLOAT_EQ(r.ResetValue, 9999.0f);
  EXPECT_EQ(r.Multi, 1);
  EXPECT_EQ(m().GBW[0][2].WStatus, 0);

  // Three at once, and a type with its wall girder after "...".
  m().FixMulti = 3;
  t.edSPWFormulaEntry = "AW2...G7";
  Commit(kPartWalls, 4);
  ASSERT_EQ(m().FixAllList.size(), 4u);
  EXPECT_EQ(m().FixAllList[3].Name.str(), "AW2G7");
  EXPECT_EQ(m().FixAllList[3].PosCode, 205);

  // 12 m beside the wall: the probe misses.
  f.messages.clear();
  ClickAt(4.5f, 12.0f);
  Commit(kPartWalls, 4);
  EXPECT_EQ(f.messages, (std::vector<std::string>{"開口部取り付け近くでマウスをクリックしてください"}));
  EXPECT_EQ(m().FixAllList.size(), 4u);
  // A plan without extent converts no pixel: a miss as well.
  m().ViewScale = 0;
  Commit(kPartWalls, 4);
  EXPECT_EQ(m().FixAllList.size(), 4u);
}

TEST_F(WallOpenings, OnAnArcRunTheOpeningSitsOnTheArc) {
  const std::int32_t a = AddNode(m(), 3, 0), b = AddNode(m(), 0, 3);
  AddLine(m(), {a, b}, 2, 3.0f, 0, 0);
  Wall(0);
  m().SelRow = 0;
  m().SelSeg = 0;
  ClickAt(1.8f, 1.8f);
  t.edSPWFormulaEntry = "W*2.0";
  ASSERT_TRUE(Commit(kPartWalls, 4));
  ASSERT_EQ(m().FixAllList.size(), 1u);
  EXPECT_NEAR(m().FixAllList[0].AttachX, 2.1213f, 1e-3);
  EXPECT_NEAR(m().FixAllList[0].AttachY, 2.1213f, 1e-3);
}

// An arc wall was not measured at all, so any length went on it: it is
// measured along its arc, as the calculation measures it. A quarter circle
// of radius 3 m without columns at its ends: 3 * pi / 2 = 4.712 m along it
// (the mean of its two faces), 4.243 m along its chord.
TEST_F(WallOpenings, AnArcWallIsMeasuredAlongItsArc) {
  const std::int32_t a = AddNode(m(), 3, 0), b = AddNode(m(), 0, 3);
  AddLine(m(), {a, b}, 2, 3.0f, 0, 0);
  m().GBW[0][0].WName = "W1";
  TWallLstRec w1{};
  w1.Name = "W1";
  w1.ThickTop = 0.2f;
  m().WallCache = {w1};
  m().SelRow = 0;
  m().SelSeg = 0;
  ClickAt(2.1f, 2.1f);
  for (const char* typed : {"4.713*1", "4.8*1"}) {
    f.messages.clear();
    t.edSPWFormulaEntry = typed;
    EXPECT_FALSE(Commit(kPartWalls, 4)) << typed;
    ASSERT_EQ(f.messages.size(), 1u) << typed;
    EXPECT_NE(f.messages[0].find(" が壁 4.712x"), std::string::npos) << f.messages[0];
  }
  t.edSPWFormulaEntry = "4.712*1";  // longer than the chord
  EXPECT_TRUE(Commit(kPartWalls, 4));
  EXPECT_EQ(m().FixAllList.size(), 1u);
}

// A type or a typed size larger than its wall was placed without a word,
// and the wall's quantities went negative in the calculation. The wall here:
// one 6.0 m segment without a girder, the story 4.0 m high.
TEST_F(WallOpenings, AnOpeningLargerThanItsWallIsRefusedWithBothSizes) {
  Row(1, 6.0f);
  Wall(0);
  m().SelRow = 0;
  m().SelSeg = 0;
  ClickAt(3.0f, 0.2f);
  for (const auto& [name, a, b] : {std::tuple{"SD9", "8.0", "2.0"}, std::tuple{"SD6", "6.0", "4.0"}}) {
    TTategRec type{};
    type.Name = name;
    type.Shape = "01";
    for (auto& size : type.Sizes) size.clear();
    type.Sizes[0] = a;
    type.Sizes[1] = b;
    m().OpeningCache.push_back(type);
  }
  struct Case {
    const char* typed;
    const char* told;  // nullptr: placed
  };
  const Case cases[] = {
      {"SD9", "建具 SD9 8.000x2.000 が壁 6.000x4.000 からはみ出します。壁の大きさ以内で指定してください。"},
      {"6.001*1", "任意開口 6.001x1.000 が壁 6.000x4.000 からはみ出します。壁の大きさ以内で指定してください。"},
      {"1*4.001", "任意開口 1.000x4.001 が壁 6.000x4.000 からはみ出します。壁の大きさ以内で指定してください。"},
      // 5 m is higher than the wall but not longer: as wide it fits.
      {"5*1", nullptr},
      {"SD6", nullptr},  // as large as the wall
      {"W*H", nullptr},
  };
  std::size_t placed = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    f.messages.clear();
    t.edSPWFormulaEntry = c.typed;
    // The window lists a size only when the commit took it.
    EXPECT_EQ(Commit(kPartWalls, 4), c.told == nullptr);
    if (c.told) {
      EXPECT_EQ(f.messages, std::vector<std::string>{c.told});
    } else {
      EXPECT_TRUE(f.messages.empty());
      ++placed;
    }
    EXPECT_EQ(m().FixAllList.size(), placed);
  }
}

// An opening keeps 12 bytes of its name: "12.345*12.345" was kept as
// "12.345*12.34", an opening of another height, without a word. It is
// refused aloud, nothing is placed; a name of 12 bytes, and a type with its
// girder whose name without the "..." fits, are placed whole.
TEST_F(WallOpenings, ANameLongerThanAnOpeningKeepsIsRefusedAloud) {
  Row(1, 3.0f);
  Wall(0);
  m().SelRow = 0;
  m().SelSeg = 0;
  ClickAt(1.5f, 0.2f);
  t.edSPWFormulaEntry = "1.2345*0.345";  // 12 bytes
  ASSERT_TRUE(Commit(kPartWalls, 4));
  ASSERT_EQ(m().FixAllList.size(), 1u);
  EXPECT_EQ(m().FixAllList[0].Name.str(), "1.2345*0.345");
  t.edSPWFormulaEntry = "AWAWAW...G1G1G1";  // 12 bytes without the marker
  ASSERT_TRUE(Commit(kPartWalls, 4));
  ASSERT_EQ(m().FixAllList.size(), 2u);
  EXPECT_EQ(m().FixAllList[1].Name.str(), "AWAWAWG1G1G1");
  for (const char* text : {"1.2345*0.3456", "AWAWAW...G1G1G12"}) {
    f.messages.clear();
    t.edSPWFormulaEntry = text;
    EXPECT_FALSE(Commit(kPartWalls, 4)) << text;
    EXPECT_EQ(f.messages, (std::vector<std::string>{"半角12文字（全角6文字）以内で入力してください"})) << text;
    EXPECT_EQ(m().FixAllList.size(), 2u) << text;
  }
}

TEST_F(WallOpenings, RefusedOrMalformedSizesAddNothing) {
  Row(1, 3.0f);
  Wall(0);
  m().SelRow = 0;
  m().SelSeg = 0;
  ClickAt(1.5f, 0.2f);
  for (const char* text : {"1.2*-0.9", "*0.9", "0.9*"}) {
    f.messages.clear();
    t.edSPWFormulaEntry = text;
    EXPECT_FALSE(Commit(kPartWalls, 4)) << "refused: " << text;
    EXPECT_EQ(f.messages, (std::vector<std::string>{"記述に誤りがあります"})) << text;
  }
  t.edSPWFormulaEntry = "a*0.9";
  EXPECT_FALSE(Commit(kPartWalls, 4));
  EXPECT_TRUE(m().FixAllList.empty());
}

TEST(OpeningFormula, SizeTextsOfSlabsAndWalls) {
  struct Case {
    const char* text;
    TOpeningForm form;
    bool accepted;
  } cases[] = {
      {"AW1", TOpeningForm::Wall, true},
      {"1.2*0.9", TOpeningForm::Wall, true},
      {"W*0.9", TOpeningForm::Wall, true},
      {"0.6*H", TOpeningForm::Wall, true},
      {"w*h", TOpeningForm::Wall, true},
      {"1.2*-0.9", TOpeningForm::Wall, false},
      {"*0.9", TOpeningForm::Wall, false},
      {"0.9*", TOpeningForm::Wall, false},
      {"L*0.9*0.15", TOpeningForm::Slab, true},
      {"0.9*0.6*-0.15", TOpeningForm::Slab, false},
      {"S*-0.5", TOpeningForm::Slab, false},
      {"-L*-0.5", TOpeningForm::Slab, true},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckOpeningFormula(c.text, c.form), c.accepted) << c.text;
  EXPECT_THROW(CheckOpeningFormula("W*0.9", TOpeningForm::Slab), TEntryConversionError);
  EXPECT_THROW(CheckOpeningFormula("1*x*2", TOpeningForm::Slab), TEntryConversionError);
}

TEST_F(EntryCommit, RegionNamesLevelsOpeningsStepsAndBelowCodes) {
  m().SlabCount = 4;
  m().RPlateCount = 2 - 10000;  // stale
  for (int i = 0; i < 4; ++i) m().SlabRegion[i].Status = -2;
  m().SlabRegion[3].Status = 0;
  m().RPlateRegion[0].Status = -2;
  t.cbxSLevel = "初期化";
  ASSERT_TRUE(Commit(kPartSlabs, 2));
  EXPECT_FLOAT_EQ(m().SlabRegion[0].Level, 6666.0f);
  EXPECT_FLOAT_EQ(m().SlabRegion[3].Level, 0.0f);

  for (int i = 0; i < 3; ++i) m().SlabRegion[i].Status = -2;
  m().SlabRegion[1].OpenCount = 5;
  m().FixLocate = 7;
  m().FixMulti = 2;
  t.edSPWFormulaEntry = "L*0.9";
  f.messages.clear();
  Commit(kPartSlabs, 3);
  // The full region is named (the panel warns of the region it shows only).
  EXPECT_EQ(f.messages, std::vector<std::string>{
                            "スラブ #2 は開口の登録数が上限（5）のため、この開口を追加できませんでした。"});
  EXPECT_EQ(m().SlabRegion[0].OpenCount, 1);
  EXPECT_EQ(m().SlabRegion[0].OpenName[0].str(), "L*0.9");
  EXPECT_EQ(m().SlabRegion[0].OpenPos[0], 7);
  EXPECT_EQ(m().SlabRegion[0].OpenMulti[0], 2);
  EXPECT_EQ(m().SlabRegion[2].OpenCount, 1);
  EXPECT_EQ(m().SlabRegion[1].OpenCount, 5) << "full";
  EXPECT_EQ(m().SlabRegion[0].Status, -2) << "marks stay for the reset";

  t.edSPWFormulaEntry = "1.0*0.5*0.15";
  m().SlabRegion[2].StepCount = 5;
  m().SlabRegion[2].Name = "S3";
  f.messages.clear();
  Commit(kPartSlabs, 4);
  EXPECT_EQ(m().SlabRegion[0].StepCount, 1);
  EXPECT_EQ(m().SlabRegion[0].StepSpec[0].str(), "1.0*0.5*0.15");
  EXPECT_EQ(m().SlabRegion[2].StepCount, 5);
  EXPECT_EQ(f.messages, std::vector<std::string>{
                            "スラブ #3(S3) は段差の登録数が上限（5）のため、この段差を追加できませんでした。"});
  // A refused step adds nothing.
  f.messages.clear();
  t.edSPWFormulaEntry = "0.9*0.6*-0.15";
  Commit(kPartSlabs, 4);
  EXPECT_EQ(m().SlabRegion[0].StepCount, 1);
  EXPECT_EQ(f.messages.size(), 1u);

  m().BelowCode = 4;
  Commit(kPartSlabs, 5);
  EXPECT_EQ(m().SlabRegion[0].BelowCode, 4);
  EXPECT_EQ(m().SlabRegion[0].Status, 0);

  // Stale mat slabs are not visited.
  t.cbxSName = "FS1";
  const TFszSlabRec before = m().RPlateRegion[0];
  Commit(kPartMatSlabs, 1);
  EXPECT_EQ(std::memcmp(&before, &m().RPlateRegion[0], sizeof before), 0);
  EXPECT_EQ(m().LastNames[3].str(), "FS1");
}

}  // namespace
}  // namespace vorn::test
