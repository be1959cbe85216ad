// The mouse on the plan box as a user drives it: clicks and rectangles that
// capture nodes, member runs and regions, the zoom, and what a release does
// in each tool: prefilled names, refusals, rotation references, lines and
// arcs, chosen segments, openings and deletions.
#include <gtest/gtest.h>

#include "app/sentinels.h"
#include "fsz_window_fixture.h"
#include "plan/editor/plan_rotation_refs.h"
#include "plan/model/plan_view_transform.h"

namespace vorn::test {
namespace {

class FszMouseTest : public FszWindowTest {
 protected:
  static int NodeX(const TFszModel& m, int k) { return m.Column[k].ScreenX + m.Column[k].PixelDX; }
  static int NodeY(const TFszModel& m, int k) { return m.Column[k].ScreenY + m.Column[k].PixelDY; }
  // A click without drag at a pixel: move there, press, release.
  void ClickAt(TFsz& w, int x, int y, ui::TMouseButton b = ui::mbLeft) {
    driver.MouseMove(w.pbFszH, x, y);
    driver.MouseDown(w.pbFszH, x, y, b);
    driver.MouseUp(w.pbFszH, x, y, b);
  }
  // A rectangle dragged from (x1, y1) to (x2, y2), hovering the start first.
  void Drag(TFsz& w, int x1, int y1, int x2, int y2, ui::TMouseButton b = ui::mbLeft) {
    driver.MouseMove(w.pbFszH, x1, y1);
    driver.MouseDown(w.pbFszH, x1, y1, b);
    driver.MouseMove(w.pbFszH, x2, y2, b == ui::mbLeft ? ui::ssLeft : ui::ssRight);
    driver.MouseUp(w.pbFszH, x2, y2, b);
  }
  // Types over the box's text and presses Enter.
  void Enter(ui::TComboBox& box, const std::string& text) {
    driver.PressKey(box, ui::VK_END);
    for (std::size_t i = box.Text().size(); i > 0; --i) driver.PressKey(box, ui::VK_BACK);
    driver.Type(box, text);
    driver.PressKey(box, ui::VK_RETURN);
  }
  // Floor 2 in the floor box, 梁 in the kind box, 名称 and a click on the
  // girder Y1 X1-X2: the name box opens there.
  void OpenGirderNameBox(TFsz& w) {
    const TFszModel& m = w.Model();
    driver.ChooseItem(w.cbFloor, FloorCount - 2);
    driver.ChooseItem(w.cbPart, 1);  // 梁
    driver.Click(w.bbItem1);         // 名称
    ClickAt(w, (NodeX(m, 0) + NodeX(m, 1)) / 2, NodeY(m, 0));
  }
  // Floor 2 in the floor box, 壁 in the kind box, 開口, position 5 (the
  // wall's middle).
  void StartWallOpenings(TFsz& w) {
    driver.ChooseItem(w.cbFloor, FloorCount - 2);
    driver.ChooseItem(w.cbPart, 2);
    driver.Click(w.bbItem4);
    driver.Click(w.pnFix5);
  }
  struct OpeningCase {
    const char* typed;
    const char* told;  // the message's start; nullptr: placed
  };
  // Each size typed into the entry of the wall picked and Enter: told and
  // refused, or placed.
  template <std::size_t N>
  void EnterOpenings(TFsz& w, const OpeningCase (&cases)[N]) {
    const std::size_t before = w.Model().FixAllList.size();
    std::size_t placed = 0;
    for (const OpeningCase& c : cases) {
      SCOPED_TRACE(c.typed);
      const std::size_t told = driver.Boxes().size();
      w.edSPWFormulaEntry.SetText("");
      driver.Type(w.edSPWFormulaEntry, c.typed);
      if (c.told) driver.Answer(ui::mrOk, c.told);
      driver.PressKey(w.edSPWFormulaEntry, ui::VK_RETURN);
      if (!c.told) ++placed;
      EXPECT_EQ(driver.Boxes().size(), told + (c.told ? 1 : 0));
      EXPECT_EQ(w.Model().FixAllList.size(), before + placed);
    }
  }
  static std::vector<int> Picked(const TFszModel& m) {
    std::vector<int> k;
    for (int i = 0; i < m.ColumnCount; ++i)
      if (m.Column[i].Status == -2) k.push_back(i);
    return k;
  }
};

TEST_F(FszMouseTest, NodeClicksAndRectangles) {
  Floors();
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    driver.ChooseItem(w.cbPart, 0);
    driver.Click(w.bbItem2);  // a tool whose release keeps the selection open
    ClickAt(w, NodeX(m, 5), NodeY(m, 5));
    EXPECT_EQ(Picked(m), std::vector<int>{5}) << "a click takes the hovered node alone";
    w.ResetFszEditMode();
    driver.Click(w.bbItem2);
    // An earlier release's node stays; the hovered one is replaced by the rectangle's.
    m.Column[11].Status = -2;
    driver.MouseMove(w.pbFszH, NodeX(m, 4), NodeY(m, 4));
    w.State.InputPending = 0;
    ASSERT_EQ(m.Column[4].Status, -2);
    const int x1 = NodeX(m, 0) - 10, y1 = NodeY(m, 0) + 10, x2 = NodeX(m, 1) + 10, y2 = NodeY(m, 1) - 10;
    driver.MouseDown(w.pbFszH, x1, y1);
    driver.MouseMove(w.pbFszH, x2, y2, ui::ssLeft);
    driver.MouseUp(w.pbFszH, x2, y2);
    EXPECT_EQ(Picked(m), (std::vector<int>{0, 1, 11}));
  });
}

TEST_F(FszMouseTest, HeightsAndGroundLevelsRefuseMixedOrColumnPicks) {
  Floors();
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    m.Column[1].Name = "c1";
    driver.ChooseItem(w.cbPart, 0);
    driver.Click(w.bbItem4);
    driver.Answer(ui::mrOk, "基礎と柱の混合指定はできません");
    Drag(w, NodeX(m, 0) - 10, NodeY(m, 0) + 10, NodeX(m, 1) + 10, NodeY(m, 1) - 10);
    EXPECT_TRUE(Picked(m).empty()) << "the selection is reset";
    // A footing with an unnamed node: the height field opens.
    driver.Click(w.bbItem4);
    Drag(w, NodeX(m, 0) - 10, NodeY(m, 0) + 10, NodeX(m, 4) + 10, NodeY(m, 4) - 10);
    EXPECT_TRUE(w.pnInfoFCHigh.Visible());
    EXPECT_TRUE(w.cbxFCHeight.Focused());
    w.ResetFszEditMode();
    driver.Click(w.bbItem7);  // ﾗｯﾌﾟﾙ
    driver.Answer(ui::mrOk, "柱でG.L.設定はできません");
    ClickAt(w, NodeX(m, 1), NodeY(m, 1));
    EXPECT_EQ(driver.Boxes().size(), 2u);
  });
}

TEST_F(FszMouseTest, RotationReferencesPutAHorizontalFirst) {
  Floors();
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    driver.ChooseItem(w.cbPart, 0);
    driver.Click(w.bbItem3);
    // A corner node: a horizontal and a vertical segment end there.
    ClickAt(w, NodeX(m, 0), NodeY(m, 0));
    ASSERT_FALSE(w.State.RotRefList.empty());
    const TRotRef first = DecodeRotRef(w.State.RotRefList[0]);
    const TFszGBWRec& g = m.GBW[first.Row][first.Seg];
    EXPECT_EQ(m.Column[DecodeNode(g.StColumn)].Y, m.Column[DecodeNode(g.EdColumn)].Y) << "a horizontal segment";
    EXPECT_EQ(w.State.InputPending, 1);
    // Without a horizontal segment: the horizontal through the node.
    w.ResetFszEditMode();
    driver.Click(w.bbItem3);
    for (int r = 0; r < m.GBWGroupnumber; ++r)
      for (int s = 0; s < m.GBWMemberNum[r]; ++s) {
        TFszGBWRec& h = m.GBW[r][s];
        if (m.Column[DecodeNode(h.StColumn)].Y == m.Column[DecodeNode(h.EdColumn)].Y) h.Kind = kItemDeleted;
      }
    ClickAt(w, NodeX(m, 0), NodeY(m, 0));
    ASSERT_FALSE(w.State.RotRefList.empty());
    EXPECT_EQ(w.State.RotRefList[0], 9999.0f);
  });
}

TEST_F(FszMouseTest, GirderCapturesByEnclosureCrossingOrHover) {
  Floors();
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    auto marked = [&](bool walls) {
      std::vector<std::pair<int, int>> out;
      for (int r = 0; r < m.GBWGroupnumber; ++r)
        for (int s = 0; s < m.GBWMemberNum[r]; ++s)
          if ((walls ? m.GBW[r][s].WStatus : m.GBW[r][s].Status) == -2) out.push_back({r, s});
      return out;
    };
    driver.ChooseItem(w.cbPart, 1);
    driver.Click(w.bbItem3);
    // A rectangle around node 5 only: the hovered run alone.
    const int mx = (NodeX(m, 0) + NodeX(m, 1)) / 2, my = NodeY(m, 0);
    driver.MouseMove(w.pbFszH, mx, my);
    ASSERT_EQ(m.SelRow, 0);
    w.State.InputPending = 0;
    driver.MouseDown(w.pbFszH, NodeX(m, 5) - 10, NodeY(m, 5) - 10);
    driver.MouseMove(w.pbFszH, NodeX(m, 5) + 10, NodeY(m, 5) + 10, ui::ssLeft);
    driver.MouseUp(w.pbFszH, NodeX(m, 5) + 10, NodeY(m, 5) + 10);
    EXPECT_EQ(marked(false), (std::vector<std::pair<int, int>>{{0, 0}}));
    w.ResetFszEditMode();
    // A rectangle holding no node: every run its diagonal crosses.
    driver.Click(w.bbItem1);
    const int ax = NodeX(m, 0) + 20, ay = NodeY(m, 0) + 20, bx = NodeX(m, 4) + 20, by = NodeY(m, 4) - 20;
    Drag(w, ax, ay, bx, by);
    const auto crossed = marked(false);
    ASSERT_FALSE(crossed.empty());
    EXPECT_EQ(crossed[0].first, 0);
    w.ResetFszEditMode();
    // Tool 2 never captures by crossing.
    driver.Click(w.bbItem2);
    Drag(w, ax, ay, bx, by);
    EXPECT_LE(marked(false).size(), 1u);
    w.ResetFszEditMode();
    // Walls: a crossing marks exactly the wall run (two segments of row 3).
    driver.ChooseItem(w.cbPart, 2);
    driver.Click(w.bbItem3);
    m.GBW[3][0].EdColumnW = m.GBW[3][0].EdColumnW - 10000;
    m.GBW[3][1].StColumnW = m.GBW[3][1].StColumnW - 10000;
    const int n0 = m.GBW[3][0].StColumn, n1 = DecodeNode(m.GBW[3][0].EdColumn);
    const int cx = NodeX(m, n0), cy = (NodeY(m, n0) + NodeY(m, n1)) / 2;
    Drag(w, cx - 20, cy - 20, cx + 20, cy + 20);
    EXPECT_EQ(marked(true), (std::vector<std::pair<int, int>>{{3, 0}, {3, 1}}));
  });
}

// A rectangle holding no node takes whole runs: every run that its diagonal
// meets, with all the segments of the run, and nothing else.
TEST_F(FszMouseTest, ACrossingTakesTheWholeRunsTheDiagonalMeets) {
  Floors();
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    // Row 0 as one girder run over its three segments.
    for (int s = 0; s + 1 < m.GBWMemberNum[0]; ++s) {
      m.GBW[0][s].EdColumn -= kRunThroughShift;
      m.GBW[0][s + 1].StColumn -= kRunThroughShift;
    }
    ASSERT_EQ(m.GBWMemberNum[0], 3);
    driver.ChooseItem(w.cbPart, 1);
    driver.Click(w.bbItem1);
    // Inside the first bay, from below row 0 to above row 1.
    const int x1 = NodeX(m, 0) + 20, y1 = NodeY(m, 0) + 20, x2 = NodeX(m, 1) - 20, y2 = NodeY(m, 4) - 20;
    ASSERT_LT(NodeY(m, 4), NodeY(m, 0));
    Drag(w, x1, y1, x2, y2);
    std::vector<std::pair<int, int>> marked;
    for (int r = 0; r < m.GBWGroupnumber; ++r)
      for (int s = 0; s < m.GBWMemberNum[r]; ++s)
        if (m.GBW[r][s].Status == -2) marked.push_back({r, s});
    EXPECT_EQ(marked, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {1, 0}}));
  });
}

TEST_F(FszMouseTest, TheZoomScalesAroundThePointerWithinItsLimits) {
  Floors();
  Show([&](TFsz& w) {
    driver.Click(w.bbZoom);
    const int W = w.pbFszH.Width(), H = w.pbFszH.Height();
    ClickAt(w, 200, 200);
    EXPECT_EQ(w.pbFszH.Width(), PlanRnd(W * 1.2L));
    EXPECT_EQ(w.pbFszH.Height(), PlanRnd(H * 1.2L));
    // The plan point under the pointer stays under it.
    EXPECT_EQ(w.sbFszH.HorzScrollPos(), PlanRnd(200 * 1.2L) - 200);
    EXPECT_EQ(w.sbFszH.VertScrollPos(), PlanRnd(200 * 1.2L) - 200);
    // The rulers grow and scroll along.
    EXPECT_EQ(w.pbXStreet.Width(), w.pbFszH.Width());
    EXPECT_EQ(w.pbYStreet.Height(), w.pbFszH.Height());
    EXPECT_EQ(w.sbXStreet.HorzScrollPos(), w.sbFszH.HorzScrollPos());
    EXPECT_EQ(w.sbYStreet.VertScrollPos(), w.sbFszH.VertScrollPos());
    ClickAt(w, 200, 200);
    const int W2 = w.pbFszH.Width(), H2 = w.pbFszH.Height();
    ClickAt(w, 200, 200, ui::mbRight);
    EXPECT_EQ(w.pbFszH.Width(), PlanRnd(W2 * 0.8L));
    EXPECT_EQ(w.pbFszH.Height(), PlanRnd(H2 * 0.8L));
    ClickAt(w, 200, 200, ui::mbRight);
    EXPECT_EQ(w.pbFszH.Width(), w.sbFszH.ViewWidth()) << "below the view the plan fits it";
    // Rectangles in the visible part up to the limit: beyond 30 times the view nothing changes.
    auto zoomIn = [&] {
      const int x = w.sbFszH.HorzScrollPos() + 100, y = w.sbFszH.VertScrollPos() + 100;
      Drag(w, x, y, x + 30, y + 30);
    };
    for (int i = 0; i < 12; ++i) zoomIn();
    const int limit = w.pbFszH.Width();
    EXPECT_LT(limit, 30 * w.sbFszH.ViewWidth());
    EXPECT_GT(limit, 10 * w.sbFszH.ViewWidth());
    zoomIn();
    EXPECT_EQ(w.pbFszH.Width(), limit);
  });
}

TEST_F(FszMouseTest, LinesAndArcsBetweenNodes) {
  Floors();
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    driver.Click(w.bbStLineAdd);
    driver.Answer(ui::mrOk, "同一交点間は線で結べません！");
    Drag(w, NodeX(m, 5), NodeY(m, 5), NodeX(m, 5) + 1, NodeY(m, 5));
    driver.Answer(ui::mrOk, "追加しようとする線分上に交点があります！");
    const std::int32_t lines = m.GBWGroupnumber;
    Drag(w, NodeX(m, 0), NodeY(m, 0), NodeX(m, 2), NodeY(m, 2));
    EXPECT_EQ(m.GBWGroupnumber, lines) << "nothing added over node 1";
    Drag(w, NodeX(m, 0), NodeY(m, 0), NodeX(m, 5), NodeY(m, 5));
    EXPECT_EQ(m.GBWGroupnumber, lines + 1) << "the diagonal";
    EXPECT_EQ(driver.Boxes().size(), 2u);
    // An arc ending on its start: told, the tool stays.
    driver.Click(w.bbRLineAdd);
    driver.Answer(ui::mrOk, "完全円の指定は別方法で行います");
    Drag(w, NodeX(m, 6), NodeY(m, 6), NodeX(m, 6) + 1, NodeY(m, 6));
    EXPECT_EQ(m.CurPart, kPartLines);
    EXPECT_EQ(m.SubMode, 4);
    EXPECT_EQ(driver.Boxes().size(), 3u);
  });
}

// An arc: drawn from node to node, its rise typed, a left press turns the
// preview to the other side of the chord and a right press adds it; without
// a rise the right press only asks for one.
TEST_F(FszMouseTest, AnArcTakesItsRiseTurnsWithALeftPressAndIsAddedWithARightPress) {
  Floors();
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    const std::int32_t lines = m.GBWGroupnumber;
    driver.Click(w.bbRLineAdd);
    Drag(w, NodeX(m, 0), NodeY(m, 0), NodeX(m, 5), NodeY(m, 5));
    ASSERT_TRUE(w.cbxGBWR.Focused());
    ASSERT_TRUE(w.cbxGBWR.Text().empty());
    driver.Answer(ui::mrOk, "R出面長の数値を入力して下さい");
    ClickAt(w, NodeX(m, 5), NodeY(m, 5), ui::mbRight);
    EXPECT_EQ(m.GBWGroupnumber, lines) << "nothing added without a rise";
    driver.Type(w.cbxGBWR, "0.5");
    driver.PressKey(w.cbxGBWR, ui::VK_RETURN);
    const std::int32_t side = w.State.ArcSide;
    // Presses away from the value panel beside node 5.
    const int px = NodeX(m, 2), py = NodeY(m, 2) - 100;
    ClickAt(w, px, py);
    EXPECT_EQ(w.State.ArcSide, -side) << "the preview turns to the other side";
    EXPECT_EQ(m.GBWGroupnumber, lines);
    ClickAt(w, px, py, ui::mbRight);
    ASSERT_EQ(m.GBWGroupnumber, lines + 1);
    EXPECT_EQ(m.GBW[lines][0].Kind, kItemArc);
    EXPECT_EQ(DecodeNode(m.GBW[lines][0].ArcStNode) + DecodeNode(m.GBW[lines][0].ArcEdNode), 5) << "from node 0 to node 5";
    EXPECT_EQ(driver.Boxes().size(), 1u);
  });
}

// The right press added the arc drawn for the rise entered last: 0.8 typed
// over an entered 0.5 gave the arc of 0.5, and 0.8 typed but never entered
// added nothing, without a word either time. The right press now takes the
// rise the box shows, as Enter takes it, or refuses it aloud and adds
// nothing.
TEST_F(FszMouseTest, TheRightPressAddsTheArcOfTheRiseTheBoxShows) {
  struct Case {
    const char* entered;  // the rise entered by Enter first, or none
    const char* typed;    // then typed over it, without Enter
    const char* refusal;  // the message, when the rise shown is refused
  };
  const Case cases[] = {
      {"0.5", "0.8", nullptr},
      {nullptr, "0.8", nullptr},
      {"0.5", "0.1", "円を作成できません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.entered ? c.entered : "-") + " then " + c.typed);
    Floors();
    const std::size_t boxes = driver.Boxes().size();
    Show([&](TFsz& w) {
      TFszModel& m = w.Model();
      const std::int32_t lines = m.GBWGroupnumber;
      driver.Click(w.bbRLineAdd);
      Drag(w, NodeX(m, 0), NodeY(m, 0), NodeX(m, 5), NodeY(m, 5));
      ASSERT_TRUE(w.cbxGBWR.Focused());
      if (c.entered) Enter(w.cbxGBWR, c.entered);
      driver.PressKey(w.cbxGBWR, ui::VK_END);
      for (std::size_t i = w.cbxGBWR.Text().size(); i > 0; --i) driver.PressKey(w.cbxGBWR, ui::VK_BACK);
      driver.Type(w.cbxGBWR, c.typed);
      if (c.refusal) driver.Answer(ui::mrOk, c.refusal);
      ClickAt(w, NodeX(m, 2), NodeY(m, 2) - 100, ui::mbRight);
      if (c.refusal) {
        EXPECT_EQ(driver.Boxes().size(), boxes + 1);
        EXPECT_EQ(m.GBWGroupnumber, lines) << "no arc added";
        EXPECT_TRUE(w.cbxGBWR.Focused());
        EXPECT_EQ(w.cbxGBWR.Text(), c.typed);
        driver.PressKey(w.cbxGBWR, ui::VK_ESCAPE);
        return;
      }
      EXPECT_EQ(driver.Boxes().size(), boxes);
      ASSERT_EQ(m.GBWGroupnumber, lines + 1);
      EXPECT_EQ(m.GBW[lines][0].Kind, kItemArc);
      EXPECT_NEAR(m.GBW[lines][0].ArcRise, 0.8f, 1e-5) << "the rise typed, not the one entered before";
    });
  }
}

TEST_F(FszMouseTest, OpeningReleasesPrefillTheSizeByPosition) {
  Floors();
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    driver.ChooseItem(w.cbPart, 2);
    driver.Click(w.bbItem4);
    driver.Click(w.pnFix11);
    const int n0 = m.GBW[3][0].StColumn, n1 = DecodeNode(m.GBW[3][0].EdColumn);
    const int cx = NodeX(m, n0), cy = (NodeY(m, n0) + NodeY(m, n1)) / 2;
    ClickAt(w, cx, cy);
    EXPECT_EQ(w.edSPWFormulaEntry.Text(), "W*");
    EXPECT_EQ(w.State.FixClickX, cx);
    w.ResetFszEditMode();
    driver.Click(w.bbItem4);
    driver.Click(w.pnFix14);
    ClickAt(w, cx, cy);
    EXPECT_EQ(w.edSPWFormulaEntry.Text(), "H*");
  });
}

// The plan measured an opening against the grid span of its wall (6 m for
// W1 on Y1:X1-X2) and placed 5.8 m on a wall the calculation and the
// composite window take as 5.4 m long: the clear length between the faces
// of what stands at the wall's ends is what an opening is measured against,
// and the height is the story less the girder over the wall.
TEST_F(FszMouseTest, AWallOpeningIsMeasuredAgainstTheWallsClearLengthAndTheGirderOverIt) {
  ReadmeFloors();
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    StartWallOpenings(w);
    // W1 half way between the columns on X1 and X2 (nodes 0 and 1).
    ClickAt(w, (NodeX(m, 0) + NodeX(m, 1)) / 2, NodeY(m, 0));
    ASSERT_EQ(m.SelRow, 0);
    // 5.4 = 6.0 - 0.3 - 0.3 (the span less half of each 0.6 m column);
    // 2.4 = 3.0 - 0.6 (the story less G1's depth).
    const OpeningCase cases[] = {
        {"5.401*1", "任意開口 5.401x1.000 が壁 5.400x2.400 からはみ出します。壁の大きさ以内で指定してください。"},
        {"5.8*1", "任意開口 5.800x1.000 が壁 5.400x2.400 からはみ出します。"},
        {"1*2.5", "任意開口 1.000x2.500 が壁 5.400x2.400 からはみ出します。"},
        {"W*2.5", "任意開口 5.400x2.500 が壁 5.400x2.400 からはみ出します。"},
        {"5.4*1", nullptr},  // as long as the wall
        {"1*2.4", nullptr},  // as high
    };
    EnterOpenings(w, cases);
  });
}

// A wall between two walls that run on through its end points, no column
// there: it ends at their faces. 5.82 = 6.0 - 0.09 - 0.09 (half of each
// crossing W1); no girder over it, so the story's 3.0 m high.
TEST_F(FszMouseTest, AWallBetweenTwoCrossingWallsIsMeasuredBetweenTheirFaces) {
  ReadmeFloors();
  EditFloor(2, [](TFszModel& p) {
    // Y2 from X1 to X2 (row 1, nodes 4 and 5); X1 and X2 (rows 3 and 4)
    // each one run from Y1 to Y3 through Y2.
    p.Column[4].Name.clear();
    p.Column[5].Name.clear();
    p.GBW[1][0].WName = "W1";
    for (const std::int32_t row : {3, 4}) {
      JoinRun(p, row, 0, 1);
      p.GBW[row][0].WName = p.GBW[row][1].WName = "W1";
    }
  });
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    StartWallOpenings(w);
    ClickAt(w, (NodeX(m, 4) + NodeX(m, 5)) / 2, NodeY(m, 4));
    ASSERT_EQ(m.SelRow, 1);
    const OpeningCase cases[] = {
        {"5.821*1", "任意開口 5.821x1.000 が壁 5.820x3.000 からはみ出します。"},
        {"5.82*1", nullptr},
    };
    EnterOpenings(w, cases);
  });
}

// In 開口 a click on an empty spot of the plan left the entry waiting for a
// value: the hover stood still, and no later click on the wall opened its
// box or said a word until 開口 was pressed off and on. An empty click now
// changes nothing, before or after Esc; a click on a wall opens its box,
// also while the entry of another wall (or of the same wall, clicked
// elsewhere) waits, and the opening goes where that click was.
TEST_F(FszMouseTest, InTheOpeningToolEveryClickOnAWallOpensItsBoxEvenAfterAnEmptyClick) {
  ReadmeFloors();
  EditFloor(2, [](TFszModel& p) { p.GBW[2][2].WName = "W1"; });  // Y3 from X3 to X4
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    StartWallOpenings(w);
    ASSERT_FALSE(w.pnInfo.Visible());
    // The middle of the bay X2-X3 / Y1-Y2, no line near; W1 on Y1 between
    // nodes 0 and 1.
    const int ex = (NodeX(m, 1) + NodeX(m, 2)) / 2, ey = (NodeY(m, 1) + NodeY(m, 5)) / 2;
    const int wy = NodeY(m, 0);
    for (const bool esc : {false, true}) {
      SCOPED_TRACE(esc ? "Esc first" : "the first click");
      if (esc) driver.PressKey(w.edSPWFormulaEntry, ui::VK_ESCAPE);
      ClickAt(w, ex, ey);
      EXPECT_EQ(w.State.InputPending, 0);
      EXPECT_FALSE(w.pnInfo.Visible());
      ClickAt(w, (NodeX(m, 0) + NodeX(m, 1)) / 2, wy);
      EXPECT_EQ(m.SelRow, 0);
      EXPECT_TRUE(w.pnInfo.Visible());
      EXPECT_TRUE(w.edSPWFormulaEntry.Focused());
    }
    // While W1 on Y1 waits: an empty click keeps it; W1 on Y3 clicked takes over.
    ClickAt(w, ex, ey);
    EXPECT_EQ(m.SelRow, 0);
    EXPECT_EQ(w.State.InputPending, 1);
    ClickAt(w, (NodeX(m, 10) + NodeX(m, 11)) / 2, NodeY(m, 10));
    EXPECT_EQ(m.SelRow, 2);
    EXPECT_TRUE(w.pnInfo.Visible());
    // Back on W1 on Y1 a quarter along it, then three quarters along it: the
    // opening goes to the last click, past the middle (x 3 m).
    const int quarter = (NodeX(m, 1) - NodeX(m, 0)) / 4;
    ClickAt(w, NodeX(m, 0) + quarter, wy);
    ClickAt(w, NodeX(m, 1) - quarter, wy);
    ASSERT_EQ(m.SelRow, 0);
    const OpeningCase placed[] = {{"1*1", nullptr}};
    EnterOpenings(w, placed);
    ASSERT_FALSE(m.FixAllList.empty());
    EXPECT_EQ(m.FixAllList.back().Row, 0);
    EXPECT_GT(m.FixAllList.back().AttachX, 4.0f);
  });
}

// A size refused for the wall clicked was added all the same to the sizes
// listed under the opening types (建具符号(W*H)): a refused entry leaves no
// trace in the list or the floor's openings; one placed is listed.
TEST_F(FszMouseTest, ARefusedOpeningSizeIsNotListed) {
  ReadmeFloors();
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    StartWallOpenings(w);
    ClickAt(w, (NodeX(m, 0) + NodeX(m, 1)) / 2, NodeY(m, 0));
    const int listed = w.lbxFixList.Items.Count();
    // W1 is 5.4 x 2.4 (see above).
    const OpeningCase cases[] = {
        {"7*1", "任意開口 7.000x1.000 が壁 5.400x2.400 からはみ出します。"},
        {"1*3", "任意開口 1.000x3.000 が壁 5.400x2.400 からはみ出します。"},
        {"1*1", nullptr},
    };
    EnterOpenings(w, cases);
    EXPECT_EQ(w.lbxFixList.Items.IndexOf("7*1"), -1);
    EXPECT_EQ(w.lbxFixList.Items.IndexOf("1*3"), -1);
    EXPECT_GE(w.lbxFixList.Items.IndexOf("1*1"), 0);
    EXPECT_EQ(w.lbxFixList.Items.Count(), listed + 1);
  });
}

// 開口 on a line without a wall (Y1 between X2 and X3) opened the box for
// it and listed the opening; only closing 伏図 said "壁の無い位置の開口 1
// 箇所を削除しました。". The click there is refused, saying there is no wall,
// and opens no box; a right click over that line with a size in the box
// places nothing either. A wall clicked after it takes its opening.
TEST_F(FszMouseTest, AnOpeningOnALineWithoutAWallIsRefusedWhereItIsPicked) {
  ReadmeFloors();
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    StartWallOpenings(w);
    const int bare = (NodeX(m, 1) + NodeX(m, 2)) / 2, y1 = NodeY(m, 1);
    driver.Answer(ui::mrOk, "壁の無い位置には開口を配置できません。");
    ClickAt(w, bare, y1);
    EXPECT_EQ(driver.Boxes().size(), 1u);
    EXPECT_FALSE(w.pnInfo.Visible()) << "no box opens";
    EXPECT_EQ(w.State.InputPending, 0);
    EXPECT_TRUE(m.FixAllList.empty());
    // W1 on Y1 between X1 and X2 takes one.
    ClickAt(w, (NodeX(m, 0) + NodeX(m, 1)) / 2, y1);
    ASSERT_TRUE(w.pnInfo.Visible());
    const OpeningCase placed[] = {{"1*1", nullptr}};
    EnterOpenings(w, placed);
    ASSERT_EQ(m.FixAllList.size(), 1u);
    // The size chosen in the list, which the box of the hovered line then
    // holds: a right click over the bare line.
    const int listed = w.lbxFixList.Items.IndexOf("1*1");
    ASSERT_GE(listed, 0);
    driver.ClickItem(w.lbxFixList, listed);
    driver.MouseMove(w.pbFszH, bare, y1);
    driver.Answer(ui::mrOk, "壁の無い位置には開口を配置できません。");
    driver.MouseDown(w.pbFszH, bare, y1, ui::mbRight);
    driver.MouseUp(w.pbFszH, bare, y1, ui::mbRight);
    EXPECT_EQ(driver.Boxes().size(), 2u);
    EXPECT_EQ(m.FixAllList.size(), 1u);
  });
}

// With several slab regions marked, a region already holding five openings
// kept its list, as it must, and nothing was said: the panel's "登録数が上限!"
// speaks of the region it shows only. The full region is now named.
TEST_F(FszMouseTest, AFullRegionOfSeveralMarkedIsNamedWhenItTakesNoOpening) {
  Floors();
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    driver.ChooseItem(w.cbPart, 4);  // スラブ
    ASSERT_GE(LiveRegionCount(m.SlabCount), 2);
    driver.Click(w.bbItem3);  // 開口
    const int x0 = PlanToScreenX(m, m.SlabRegion[0].LabelX), y0 = PlanToScreenY(m, m.SlabRegion[0].LabelY);
    const int x1 = PlanToScreenX(m, m.SlabRegion[1].LabelX), y1 = PlanToScreenY(m, m.SlabRegion[1].LabelY);
    TFszSlabRec& full = m.SlabRegion[1];
    full.Name = "S2";
    full.OpenCount = 5;
    for (int i = 0; i < 5; ++i) {
      full.OpenPos[i] = 5;
      full.OpenName[i] = "0.5*0.5";
      full.OpenMulti[i] = 1;
    }
    // The first region's dot hovered (its panel opens), then a rectangle
    // over both dots.
    driver.MouseMove(w.pbFszH, x0, y0);
    ASSERT_EQ(m.SelRegion, 0);
    const int left = std::min(x0, x1) - 10, top = std::min(y0, y1) - 10;
    const int right = std::max(x0, x1) + 10, bottom = std::max(y0, y1) + 10;
    driver.MouseMove(w.pbFszH, left, top);
    driver.MouseDown(w.pbFszH, left, top);
    driver.MouseMove(w.pbFszH, right, bottom, ui::ssLeft);
    driver.MouseUp(w.pbFszH, right, bottom);
    ASSERT_EQ(std::make_pair(m.SlabRegion[0].Status, full.Status), std::make_pair(-2, -2)) << "both marked";
    ASSERT_TRUE(w.edSPWFormulaEntry.Focused());
    driver.Type(w.edSPWFormulaEntry, "0.6*0.6");
    driver.Answer(ui::mrOk, "スラブ #2(S2) は開口の登録数が上限（5）のため、この開口を追加できませんでした。");
    driver.PressKey(w.edSPWFormulaEntry, ui::VK_RETURN);
    EXPECT_EQ(driver.Boxes().size(), 1u);
    ASSERT_EQ(m.SlabRegion[0].OpenCount, 1);
    EXPECT_EQ(m.SlabRegion[0].OpenName[0].str(), "0.6*0.6");
    EXPECT_EQ(full.OpenCount, 5) << "the full region as it was";
    EXPECT_EQ(full.OpenName[4].str(), "0.5*0.5");
  });
}

TEST_F(FszMouseTest, ChosenLinesAreDeletedByTheRightRelease) {
  Floors();
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    driver.Click(w.bbLineDel);
    const int x = (NodeX(m, 4) + NodeX(m, 5)) / 2, y = NodeY(m, 4);
    ClickAt(w, x, y);
    EXPECT_EQ(m.GBW[1][0].Status, -100);
    driver.MouseMove(w.pbFszH, x, y - 40);  // off and back: the hover marks it again
    ClickAt(w, x, y);
    EXPECT_EQ(m.GBW[1][0].Status, 0) << "a second click takes the choice back";
    driver.MouseMove(w.pbFszH, x, y - 40);
    auto live = [&] {
      int n = 0;
      for (int r = 0; r < m.GBWGroupnumber; ++r)
        for (int s = 0; s < m.GBWMemberNum[r]; ++s) n += m.GBW[r][s].Kind != kItemDeleted;
      return n;
    };
    const int before = live();
    ClickAt(w, x, y);
    EXPECT_EQ(m.GBW[1][0].Status, -100);
    // The first two segments of the row as one girder run and one wall run:
    // deleting the first leaves the second starting a run of its own.
    m.GBW[1][0].EdColumn -= kRunThroughShift;
    m.GBW[1][1].StColumn -= kRunThroughShift;
    m.GBW[1][0].EdColumnW -= kRunThroughShift;
    m.GBW[1][1].StColumnW -= kRunThroughShift;
    driver.MouseDown(w.pbFszH, x, y, ui::mbRight);
    driver.MouseUp(w.pbFszH, x, y, ui::mbRight);
    EXPECT_EQ(live(), before - 1) << "the chosen segment is deleted";
    EXPECT_EQ(m.GBW[1][1].StColumn, 5) << "the run end is repaired at node 5";
    EXPECT_EQ(m.GBW[1][1].StColumnW, 5);
    EXPECT_EQ(m.GBW[1][1].EdColumn, 6) << "the far end stays as it was";
  });
}

TEST_F(FszMouseTest, RegionToolsPrefillSizesAndChooseEnclosingLines) {
  Floors();
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    driver.ChooseItem(w.cbPart, 4);
    driver.Click(w.bbItem3);
    driver.Click(w.pnFix10);
    const int lx = PlanToScreenX(m, m.SlabRegion[0].LabelX), ly = PlanToScreenY(m, m.SlabRegion[0].LabelY);
    ClickAt(w, lx, ly);
    EXPECT_EQ(w.edSPWFormulaEntry.Text(), "L*");
    w.ResetFszEditMode();
    driver.Click(w.bbItem3);
    driver.Click(w.pnFix13);
    driver.MouseMove(w.pbFszH, lx + 30, ly + 30);
    ClickAt(w, lx, ly);
    EXPECT_EQ(w.edSPWFormulaEntry.Text(), "S*");
    w.ResetFszEditMode();
    // 再構: a click chooses the hovered segment, a second takes it back; the
    // right release stores the choice and traces the regions again.
    driver.Click(w.bbItem6);
    const int x = (NodeX(m, 0) + NodeX(m, 1)) / 2, y = NodeY(m, 0);
    ClickAt(w, x, y);
    EXPECT_EQ(m.GBW[0][0].Status, -100);
    driver.MouseMove(w.pbFszH, x, y - 40);
    ClickAt(w, x, y);
    EXPECT_EQ(m.GBW[0][0].Status, 0);
    driver.MouseMove(w.pbFszH, x, y - 40);
    ClickAt(w, x, y);
    m.SlabCount = m.SlabCount - 10000;  // stale until traced
    driver.MouseDown(w.pbFszH, x, y, ui::mbRight);
    driver.MouseUp(w.pbFszH, x, y, ui::mbRight);
    EXPECT_GE(m.SlabCount, 0) << "traced again";
  });
}

TEST_F(FszMouseTest, TheEndToolTakesTheHoveredRunEvenAroundWholeMembers) {
  Floors();
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    driver.ChooseItem(w.cbPart, 1);
    driver.Click(w.bbItem4);  // 端部
    const int mx = (NodeX(m, 4) + NodeX(m, 5)) / 2, my = NodeY(m, 4);
    driver.MouseMove(w.pbFszH, mx, my);
    ASSERT_EQ(m.SelRow, 1);
    w.State.InputPending = 0;
    // Around the whole first row and its nodes: still the hovered run alone.
    const int x1 = NodeX(m, 0) - 10, y1 = NodeY(m, 0) + 10, x2 = NodeX(m, 3) + 10, y2 = NodeY(m, 3) - 10;
    driver.MouseDown(w.pbFszH, x1, y1);
    driver.MouseMove(w.pbFszH, x2, y2, ui::ssLeft);
    driver.MouseUp(w.pbFszH, x2, y2);
    for (int s = 0; s < m.GBWMemberNum[0]; ++s) EXPECT_NE(m.GBW[0][s].Status, -2) << "segment " << s;
    bool hovered = false;
    for (int s = 0; s < m.GBWMemberNum[1]; ++s) hovered |= m.GBW[1][s].Status == -2 || m.GBW[1][s].Status <= -100;
    EXPECT_TRUE(hovered);
  });
}

TEST_F(FszMouseTest, RotationReferencesStopAtTheListsCapacity) {
  Floors();
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    driver.ChooseItem(w.cbPart, 0);
    driver.Click(w.bbItem3);
    w.State.RotRefList.assign(kRotRefCapacity - 1, 1.0f);
    ClickAt(w, NodeX(m, 5), NodeY(m, 5));  // four segments end at an inner node
    EXPECT_EQ(w.State.RotRefList.size(), kRotRefCapacity) << "one more fits, the rest is refused";
    w.ResetFszEditMode();
    EXPECT_TRUE(w.State.RotRefList.empty()) << "the reset makes room again";
  });
}

TEST_F(FszMouseTest, TheRightReleaseOfTheSlantHeightAppliesItAndKeepsTheSelection) {
  Floors();
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    driver.Click(w.bbStreetName);  // the second line page
    driver.Click(w.bbXingOffLine);  // 傾斜
    ASSERT_EQ(m.SubMode, 12);
    // The first horizontal line and the vertical one through node 0.
    const int hx = (NodeX(m, 0) + NodeX(m, 1)) / 2, hy = NodeY(m, 0);
    ClickAt(w, hx, hy);
    const int n0 = m.GBW[3][0].StColumn, n1 = DecodeNode(m.GBW[3][0].EdColumn);
    const int vx = NodeX(m, n0), vy = (NodeY(m, n0) + NodeY(m, n1)) / 2;
    driver.MouseMove(w.pbFszH, vx + 40, vy + 40);
    ClickAt(w, vx, vy);
    ASSERT_EQ(m.GBW[0][0].Status, -100);
    ASSERT_EQ(m.GBW[3][0].Status, -100);
    ClickAt(w, vx, vy, ui::mbRight);
    ASSERT_EQ(m.SubMode, 22);
    ASSERT_GT(m.Column[0].Status, 10002) << "node 0 ends both lines: an anchor";
    ClickAt(w, NodeX(m, 0), NodeY(m, 0));
    ASSERT_TRUE(w.cbxSlantHigh.Focused());
    driver.Type(w.cbxSlantHigh, "1.5");
    driver.MouseDown(w.pbFszH, NodeX(m, 0), NodeY(m, 0), ui::mbRight);
    driver.MouseUp(w.pbFszH, NodeX(m, 0), NodeY(m, 0), ui::mbRight);
    EXPECT_FLOAT_EQ(m.Column[0].BottomLevel, 1.5f);
    EXPECT_EQ(m.SubMode, 22);
    EXPECT_EQ(m.GBW[0][0].Status, -100) << "the picked lines stay picked";
    EXPECT_GT(m.Column[0].Status, 10002);
  });
}

TEST_F(FszMouseTest, NamesEnteredWithMouseAndKeysAreSavedWithTheFloor) {
  Floors(3, 3);
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    // A footing name on node 4.
    driver.ChooseItem(w.cbPart, 0);
    driver.Click(w.bbItem1);
    ClickAt(w, NodeX(m, 4), NodeY(m, 4));
    ASSERT_TRUE(w.cbxFCName.Focused());
    // A name longer than the 6 bytes a member keeps was placed cut while the
    // box showed it whole: the box takes no more than 6 bytes.
    driver.PressKey(w.cbxFCName, ui::VK_END);
    for (std::size_t i = w.cbxFCName.Text().size(); i > 0; --i) driver.PressKey(w.cbxFCName, ui::VK_BACK);
    driver.Type(w.cbxFCName, "FLONGNAME9");
    EXPECT_EQ(w.cbxFCName.Text(), "FLONGN");
    Enter(w.cbxFCName, "F3");
    // A girder name on the run of row 1, then its levels.
    driver.ChooseItem(w.cbPart, 1);
    driver.Click(w.bbItem1);
    const int gx = (NodeX(m, 3) + NodeX(m, 4)) / 2, gy = NodeY(m, 3);
    ClickAt(w, gx, gy);
    ASSERT_TRUE(w.cbxGName.Focused());
    Enter(w.cbxGName, "FG2");
    driver.Click(w.bbItem3);
    driver.MouseMove(w.pbFszH, gx, gy - 40);
    ClickAt(w, gx, gy);
    ASSERT_TRUE(w.cbxSLSt.Focused());
    Enter(w.cbxSLSt, "-0.1");
    driver.PressKey(w.cbxSLEd, ui::VK_RETURN);
    // A wall name on the run of row 3 and an opening on it.
    driver.ChooseItem(w.cbPart, 2);
    driver.Click(w.bbItem1);
    const int n0 = m.GBW[3][0].StColumn, n1 = DecodeNode(m.GBW[3][0].EdColumn);
    const int wx = NodeX(m, n0), wy = (NodeY(m, n0) + NodeY(m, n1)) / 2;
    ClickAt(w, wx, wy);
    ASSERT_TRUE(w.cbxWName.Focused());
    Enter(w.cbxWName, "W2");
    driver.Click(w.bbItem4);  // the opening panel narrows the plan: its nodes move
    const int ox = NodeX(m, n0), oy = (NodeY(m, n0) + NodeY(m, n1)) / 2;
    ClickAt(w, ox, oy);
    ASSERT_TRUE(w.edSPWFormulaEntry.Focused());
    driver.PressKey(w.edSPWFormulaEntry, ui::VK_END);
    for (std::size_t i = w.edSPWFormulaEntry.Text().size(); i > 0; --i)
      driver.PressKey(w.edSPWFormulaEntry, ui::VK_BACK);
    driver.Type(w.edSPWFormulaEntry, "0.9*2.0");
    driver.PressKey(w.edSPWFormulaEntry, ui::VK_RETURN);
    ASSERT_EQ(m.FixAllList.size(), 1u);
    w.ResetFszEditMode();
    // A slab name on the first region.
    driver.ChooseItem(w.cbPart, 4);
    driver.Click(w.bbItem1);
    const int lx = PlanToScreenX(m, m.SlabRegion[0].LabelX), ly = PlanToScreenY(m, m.SlabRegion[0].LabelY);
    ClickAt(w, lx, ly);
    ASSERT_TRUE(w.cbxSName.Focused());
    Enter(w.cbxSName, "S3");
  });
  PlanFixture probe;
  probe.m().WorkDir = f.dir();
  CurFloor = 1;
  ASSERT_TRUE(LoadFloorPlan(probe.m()));
  EXPECT_EQ(probe.m().Column[4].Name.str(), "F3");
  EXPECT_EQ(probe.m().GBW[1][0].Name.str(), "FG2");
  EXPECT_FLOAT_EQ(probe.m().GBW[1][0].TopLevelSt, -0.1f);
  EXPECT_EQ(probe.m().GBW[3][0].WName.str(), "W2");
  ASSERT_EQ(probe.m().FixAllList.size(), 1u);
  EXPECT_EQ(probe.m().FixAllList[0].Name.str(), "0.9*2.0");
  EXPECT_EQ(probe.m().FixAllList[0].Row, 3);
  bool slabNamed = false;
  for (int i = 0; i < LiveRegionCount(probe.m().SlabCount); ++i) slabNamed |= probe.m().SlabRegion[i].Name.str() == "S3";
  EXPECT_TRUE(slabNamed);
}

// After an entry, the point just named answers a click again at once; after
// a tool opens its side panel (the plan narrows), a click where no point is
// opens nothing, however the pointer last hovered.
TEST_F(FszMouseTest, ClicksAfterAnEntryOrAToolChangeAnswerOnlyOnAPoint) {
  Floors();
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    driver.ChooseItem(w.cbPart, 0);
    driver.Click(w.bbItem1);
    // Node 5 is X2/Y2 of the 4 x 3 grid (nodes row by row, 4 to a row).
    const int x = NodeX(m, 5), y = NodeY(m, 5);
    ClickAt(w, x, y);
    ASSERT_TRUE(w.cbxFCName.Focused());
    Enter(w.cbxFCName, "F1");
    ASSERT_EQ(m.Column[5].Name.str(), "F1");
    ASSERT_FALSE(w.pnInfo.Visible());
    // The same point again, the pointer not having left it.
    driver.MouseDown(w.pbFszH, x, y);
    driver.MouseUp(w.pbFszH, x, y);
    EXPECT_EQ(Picked(m), std::vector<int>{5});
    EXPECT_TRUE(w.pnInfo.Visible());
    EXPECT_TRUE(w.cbxFCName.Focused());

    // A point hovered, then a tool that opens its side panel; a click on an
    // empty spot between four points. The floor's unused node slots hold
    // zeros, as after every load: slot 9999 ("no node") looks like a point.
    ASSERT_LT(m.ColumnCount, 9999);
    ASSERT_EQ(m.Column[9999].PointState, 0);
    driver.Click(w.bbItem2);  // a tool without a side panel
    w.pbFszH.Repaint();
    driver.MouseMove(w.pbFszH, NodeX(m, 6), NodeY(m, 6));
    ASSERT_EQ(m.Column[6].Status, -2);
    driver.Click(w.bbItem1);
    // The tool change left nothing hovered: no point found, none drawn.
    EXPECT_EQ(w.State.HoverFound, 0);
    EXPECT_EQ(w.State.HoverDrawn, 0);
    EXPECT_EQ(w.State.LastHoverNode, kNoIndex);
    const int ex = (NodeX(m, 5) + NodeX(m, 6)) / 2, ey = (NodeY(m, 5) + NodeY(m, 9)) / 2;
    ClickAt(w, ex, ey);
    EXPECT_TRUE(Picked(m).empty());
    EXPECT_EQ(m.Column[9999].Status, 0) << "no mark on the unused slot";
    EXPECT_EQ(m.TipText.find("#9999"), std::string::npos) << m.TipText;
    EXPECT_FALSE(w.pnInfo.Visible()) << m.TipText;
    EXPECT_EQ(w.State.InputPending, 0);
  });
}

// 端補: 19 typed into the bar box of a clicked wall end and left by Tab (or
// Enter) stayed "19" on screen while the count box went on with it. The box
// now shows the bar as stored ("D19"); 3 typed into the count box and a click
// elsewhere on the plan give the wall end both, and clicked again it shows
// them.
TEST_F(FszMouseTest, AWallEndBarLeftForTheCountShowsAsStoredAndIsTakenWithIt) {
  ReadmeFloors();
  BarNames[1] = "D10";
  BarNames[2] = "D13";
  BarNames[3] = "D16";
  BarNames[4] = "D19";
  for (const bool enter : {false, true}) {
    SCOPED_TRACE(enter ? "Enter" : "Tab");
    Show([&](TFsz& w) {
      TFszModel& m = w.Model();
      driver.ChooseItem(w.cbFloor, FloorCount - 2);  // W1 on the first line of floor 2
      driver.ChooseItem(w.cbPart, 2);                 // 壁
      driver.Click(w.bbItem5);                        // 端補
      ClickAt(w, NodeX(m, 0), NodeY(m, 0));           // the wall's end at the first node
      ASSERT_TRUE(w.cbxWCBD.Focused());
      driver.Type(w.cbxWCBD, "19");
      driver.PressKey(w.cbxWCBD, enter ? ui::VK_RETURN : ui::VK_TAB);
      EXPECT_EQ(w.cbxWCBD.Text(), "D19");
      ASSERT_TRUE(w.cbxWCBN.Focused());
      driver.Type(w.cbxWCBN, "3");  // over its selected text
      EXPECT_EQ(w.cbxWCBN.Text(), "3");
      ClickAt(w, w.pbFszH.Width() - 5, w.pbFszH.Height() - 5);
      const TFszIronRec& iron = m.NodeIron[0];
      EXPECT_EQ(std::make_pair(iron.Bar1, iron.Count1), std::make_pair(4, 3));  // D19 is bar row 4
      EXPECT_EQ(iron.Bar2, 0);
      ClickAt(w, NodeX(m, 0), NodeY(m, 0));
      EXPECT_EQ(w.cbxWCBD.Text(), "D19");
      EXPECT_EQ(w.cbxWCBN.Text(), "3");
      EXPECT_TRUE(driver.Boxes().empty());
    });
  }
}

// With the name box open on Y1 X1-X2, a name typed and a click on Y1 X2-X3
// placed the name on X1-X2 and opened the box on X2-X3, but its heading
// still read (Y1:X1-X2): the hover had stood still while the name waited.
// The press that ends the entry hovers where it is, so the heading names
// the span the box is open on.
TEST_F(FszMouseTest, TheNameBoxHeadingNamesTheSpanAClickOpensItOn) {
  ReadmeFloors();  // columns on every point of floor 2: one span a segment
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    OpenGirderNameBox(w);
    ASSERT_TRUE(w.cbxGName.Focused());
    ASSERT_EQ(w.lbInfo.Caption().rfind("(Y1:X1-X2)", 0), 0u) << w.lbInfo.Caption();
    w.cbxGName.SelectAll();
    driver.Type(w.cbxGName, "G2");
    ClickAt(w, (NodeX(m, 1) + NodeX(m, 2)) / 2, NodeY(m, 0));
    EXPECT_EQ(m.GBW[0][0].Name.str(), "G2");
    EXPECT_EQ(m.GBW[0][1].Status, -2) << "the box is open on X2-X3";
    EXPECT_TRUE(w.cbxGName.Focused());
    EXPECT_EQ(w.lbInfo.Caption().rfind("(Y1:X2-X3)", 0), 0u) << w.lbInfo.Caption();
    EXPECT_TRUE(driver.Boxes().empty());
  });
}

// G2 typed into the name box open on Y1 X1-X2 and the wheel turned over the
// floor box: the floor changed, and the name was placed nowhere. The wheel
// turns no floor while the name box holds the focus; the box keeps the name,
// and Enter places it.
TEST_F(FszMouseTest, TheWheelOverTheFloorBoxLeavesTheNameBoxAlone) {
  ReadmeFloors();
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    OpenGirderNameBox(w);
    ASSERT_TRUE(w.cbxGName.Focused());
    w.cbxGName.SelectAll();
    driver.Type(w.cbxGName, "G2");
    driver.Wheel(w.cbFloor, -1);
    EXPECT_EQ(w.cbFloor.ItemIndex(), FloorCount - 2);
    EXPECT_TRUE(w.cbxGName.Focused());
    EXPECT_EQ(w.cbxGName.Text(), "G2");
    driver.PressKey(w.cbxGName, ui::VK_RETURN);
    EXPECT_EQ(m.GBW[0][0].Name.str(), "G2");
    EXPECT_TRUE(driver.Boxes().empty());
  });
}

// Slab #2 hovered in スラブ, then 梁 (or 壁) and 名称: a click beside the
// girder's line, within its drawn width, took no member yet opened the name
// box headed "Slab : #2" and froze the hover, so the next click on the line
// took X2-X3 under that heading; a rectangle across the line took it under
// that heading too. A click that takes no member opens nothing, and the box
// is headed by the member it is open on.
TEST_F(FszMouseTest, TheNameBoxHeadingNamesTheMemberTakenNotASlabHoveredBefore) {
  ReadmeFloors();
  struct Case {
    int item;
    bool rectangle;  // else a click beside the line, then one on it
  } cases[] = {{1, false}, {1, true}, {2, false}, {2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item == 1 ? "梁" : "壁") + (c.rectangle ? " rectangle" : " click"));
    Show([&](TFsz& w) {
      TFszModel& m = w.Model();
      ui::TComboBox& box = c.item == 1 ? w.cbxGName : w.cbxWName;
      driver.ChooseItem(w.cbFloor, FloorCount - 2);
      driver.ChooseItem(w.cbPart, 4);  // スラブ
      ASSERT_GE(LiveRegionCount(m.SlabCount), 2);
      driver.MouseMove(w.pbFszH, PlanToScreenX(m, m.SlabRegion[1].LabelX), PlanToScreenY(m, m.SlabRegion[1].LabelY));
      ASSERT_EQ(m.TipText, "Slab : #2");
      driver.ChooseItem(w.cbPart, c.item);
      driver.Click(w.bbItem1);  // 名称
      const int x = (NodeX(m, 1) + NodeX(m, 2)) / 2, y = NodeY(m, 1);  // Y1, X2-X3
      if (c.rectangle) {
        Drag(w, x - 5, y - 30, x + 5, y + 30);
      } else {
        ClickAt(w, x, y + 6);
        EXPECT_FALSE(w.pnInfo.Visible()) << w.lbInfo.Caption();
        EXPECT_EQ(w.State.InputPending, 0) << "the hover goes on";
        ClickAt(w, x, y);
      }
      ASSERT_TRUE(box.Focused());
      EXPECT_EQ(w.lbInfo.Caption().rfind("(Y1:X2-X3)", 0), 0u) << w.lbInfo.Caption();
      box.SelectAll();
      driver.Type(box, c.item == 1 ? "G1" : "W1");
      driver.PressKey(box, ui::VK_RETURN);
      EXPECT_EQ((c.item == 1 ? m.GBW[0][1].Name : m.GBW[0][1].WName).str(), c.item == 1 ? "G1" : "W1");
      EXPECT_TRUE(driver.Boxes().empty());
    });
  }
}

}  // namespace
}  // namespace vorn::test
