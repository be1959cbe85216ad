// The VE point move of the composite-member window on the model's
// four-floor project (2 x 2 grid of 5 m: nodes 0 (0,0), 1 (5,0), 2 (0,5),
// 3 (5,5)): a rectangle round node 3 moved 0.5 m in X on every floor, a
// rectangle holding the origin refused, a shift that is no number, a write
// that fails.

#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <string>
#include <vector>

#include "app/input_checks.h"
#include "app/program_tables.h"
#include "composite/complex_lists.h"
#include "composite/composite_data.h"
#include "composite/complex_project.h"
#include "composite/rule_files.h"
#include "composite/window/complex_window.h"
#include "composite/window/complex_window_fixture.h"
#include "composite/window/edit/ve_move.h"
#include "plan/model/composite_export.h"
#include "plan/model/fsz_file.h"
#include "platform/fs/fault_points.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"
#include "platform/ui/testing/ui_driver.h"
#include "support/save_order.h"
#include "support/modal_script.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

namespace ui = platform::ui;
namespace fs = platform::fs;
using ui::testing::UiDriver;

class ComplexVeTest : public test::ComplexWindowFixture {
 protected:
  // Floor 2 in VE mode, the rectangle from (x1, y1) to (x2, y2) m dragged on
  // the plan: the nodes inside are marked and the selection fixed.
  void Select(Tcomplex& w, float x1, float y1, float x2, float y2) {
    driver.ChooseItem(w.ComboBox1, FloorCount - 2);
    driver.Click(w.btnVe);
    ASSERT_EQ(w.Model.EditMode, kComplexModeVe);
    DragOnPlan(w, x1, y1, x2, y2);
    ASSERT_EQ(w.View.BitBtn5msTag, 1);
  }
  // The plan files a move writes (the floor data are saved before it).
  std::map<std::string, std::string> PlanFiles() {
    std::map<std::string, std::string> files;
    for (const std::string& name : fs::ListFiles(project.dir())) {
      const bool floorData = name.rfind("ComplexMashicon", 0) == 0 || name.rfind("ComplexRegSlit", 0) == 0 ||
                             name.rfind("FixAll", 0) == 0;
      if (name.rfind("Complex", 0) == 0 && !floorData) files[name] = *fs::ReadFile(project.file(name));
    }
    return files;
  }
  template <class T>
  std::vector<T> Records(const std::string& name) {
    return ReadComplexFile<T>(project.file(name));
  }

};

TEST_F(ComplexVeTest, ARectangleRoundANodeMovesItOnEveryFloorWithTheColumnsAndMembersOnIt) {
  const auto pointsBefore = Records<TComplexPtRec>(ComplexFloorFileName(kComplexPtStem, 2));
  const auto gridX = Records<TComplexBGRec>(kComplexBGXFile);
  const auto lines2 = *fs::ReadFile(project.file(ComplexFloorFileName(kComplexGLStem, 2)));
  WithWindow([&](Tcomplex& w) {
    // From (4.5, 4.5) to (5.6, 5.6): node 3 only, on every floor ((5.1, 5) on
    // floor 2 with its set-back).
    Select(w, 4.5f, 4.5f, 5.6f, 5.6f);
    TRegSlitRec slit{};
    slit.SlitPlanX = 5.0f;
    slit.SlitPlanY = 4.9f;
    w.Model.Data.FloorSlits[3] = {slit};
    TFixAllRec fix = w.Model.Data.FloorFixes[2][0];  // on W1, line Y2
    fix.AttachX = fix.MarkX = 5.0f;
    fix.AttachY = fix.MarkY = 4.9f;
    w.Model.Data.FloorFixes[2].push_back(fix);
    driver.Type(w.Edit23ms, "500");
    driver.PressKey(w.Edit23ms, ui::VK_RETURN);
    EXPECT_TRUE(w.Edit22ms.Focused());
    driver.Click(w.BitBtn6ms);
    EXPECT_EQ(w.View.BitBtn5msTag, 0);
    EXPECT_EQ(w.Model.NodesOf(2)[3].Status, 0);  // marks cleared after the move
    EXPECT_EQ(w.Model.CurFloor, 2);
    EXPECT_FLOAT_EQ(w.Model.Data.FloorSlits[3][0].SlitPlanX, 5.5f);
    const TFixAllRec& moved = w.Model.Data.FloorFixes[2].back();
    EXPECT_FLOAT_EQ(moved.AttachX, 5.5f);
    EXPECT_FLOAT_EQ(moved.MarkX, 5.5f);
    EXPECT_FLOAT_EQ(moved.MarkY, 4.9f);
    EXPECT_FALSE(w.ProgressBar1.Visible());
  });
  EXPECT_TRUE(driver.Boxes().size() == 1u);  // only the opening's question
  for (std::int32_t f = 1; f <= FloorCount; ++f) {
    const auto nodes = Records<TComplexGXRec>(ComplexFloorFileName(kComplexGXStem, f));
    ASSERT_EQ(nodes.size(), 4u) << f;
    // 5 + 0.5, marked as moved; the others as they were.
    EXPECT_EQ(nodes[3].X, 5.5f) << f;
    EXPECT_EQ(nodes[3].Y, 5.0f) << f;
    EXPECT_EQ(nodes[3].Status, 1) << f;
    EXPECT_EQ(nodes[1].X, 5.0f) << f;
    EXPECT_EQ(nodes[1].Status, 0) << f;
  }
  EXPECT_EQ(Records<TComplexGXRec>(ComplexFloorFileName(kComplexGXStem, 2))[3].DX, 0.1f);
  // Floor 1: the footing and the column of the floor above stand on node 3.
  const auto places1 = Records<TComplexPLocRec>(ComplexFloorFileName(kComplexPLocStem, 1));
  ASSERT_EQ(places1.size(), 3u);
  EXPECT_EQ(places1[0].X1, 5.5f);
  EXPECT_EQ(places1[2].X1, 5.5f);
  const auto points1 = Records<TComplexPtRec>(ComplexFloorFileName(kComplexPtStem, 1));
  EXPECT_EQ(points1[0].X, 4.5f);  // the footing's corner at 4 + 0.5
  EXPECT_EQ(points1[1].X, 6.5f);
  EXPECT_EQ(points1[8].X, 0.0f);  // the foundation girder stays
  const auto members1 = Records<TComplexRec>(ComplexFloorFileName(kComplexStem, 1));
  EXPECT_EQ(members1[0].CentreX, 5.5f);
  // Floor 2: the places of the column, G1, G2, G3, W1, W2 and the slab.
  const auto places2 = Records<TComplexPLocRec>(ComplexFloorFileName(kComplexPLocStem, 2));
  const std::vector<std::vector<float>> expected = {{1, 5.5f, 5, 0, 0}, {2, 0, 0, 5, 0},     {2, 0, 0, 5.5f, 5},
                                                    {2, 5, 0, 5.5f, 5}, {5, 0, 5, 5.5f, 5}, {5, 5, 0, 5.5f, 5},
                                                    {4, 0, 0, 0, 0}};
  ASSERT_EQ(places2.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const TComplexPLocRec& l = places2[i];
    EXPECT_EQ((std::vector<float>{static_cast<float>(l.Part), l.X1, l.Y1, l.X2, l.Y2}), expected[i]) << i;
  }
  for (std::int32_t f : {3, 4}) EXPECT_TRUE(Records<TComplexPLocRec>(ComplexFloorFileName(kComplexPLocStem, f)).empty());
  // Floor 2's points inside the rectangle moved 0.5 m in X, the others not.
  const auto points2 = Records<TComplexPtRec>(ComplexFloorFileName(kComplexPtStem, 2));
  ASSERT_EQ(points2.size(), pointsBefore.size());
  struct Point {
    std::size_t index;
    bool moves;
  };
  // C1 0 ... 8, G1 9 (-0.39, -0.175), G2 17 (5.008, 4.7), G3 21 (5.073, 4.7)
  // and its arc point 22 (5.4, 4.774), W1 27 (4.8, 4.91), W2 30 (4.947, 0.053),
  // the slab's 38 (5.1, 5).
  for (const Point p : {Point{0, true}, Point{8, true}, Point{9, false}, Point{17, true}, Point{21, true},
                        Point{22, true}, Point{27, true}, Point{30, false}, Point{38, false}}) {
    const float shift = p.moves ? 0.5f : 0.0f;
    EXPECT_FLOAT_EQ(points2[p.index].X, static_cast<float>(pointsBefore[p.index].X + static_cast<long double>(shift)))
        << p.index;
    EXPECT_EQ(points2[p.index].Y, pointsBefore[p.index].Y) << p.index;
  }
  EXPECT_FLOAT_EQ(points2[22].ArcCentreX, static_cast<float>(pointsBefore[22].ArcCentreX + 0.5L));
  // No grid line nor arc line starts inside: rewritten as they were.
  const auto gridXAfter = Records<TComplexBGRec>(kComplexBGXFile);
  ASSERT_EQ(gridXAfter.size(), gridX.size());
  EXPECT_EQ(gridXAfter[1].X, 5.0f);
  EXPECT_EQ(*fs::ReadFile(project.file(ComplexFloorFileName(kComplexGLStem, 2))), lines2);
  // The main window's import after the window has closed moves node 3 of
  // every framing plan.
  std::vector<std::string> messages;
  FszAutoExport = 0;
  FszAutoImport = 1;
  RunFszPassWithoutWindow(project.dir(), [&](const std::string& t) { messages.push_back(t); });
  FszAutoImport = 0;
  EXPECT_TRUE(messages.empty()) << messages.front();
  for (std::int32_t f = 1; f <= FloorCount; ++f) {
    const auto plan = ReadFszNodes(project.file("Fsz" + std::to_string(f) + ".vrn"));
    ASSERT_GE(plan.size(), 4u) << f;
    EXPECT_FLOAT_EQ(plan[3].X, 5.5f) << f;
    EXPECT_FLOAT_EQ(plan[1].X, 5.0f) << f;
  }
}

TEST_F(ComplexVeTest, GridLinesAndArcsStartingAtAMovedNodeMoveWithIt) {
  WithWindow([&](Tcomplex& w) {
    // Node 1 (5, 0): the lattice point of X2 and the arc line starting there.
    Select(w, 4.5f, -0.5f, 5.5f, 0.5f);
    const TComplexGLRec arc = w.Model.SegmentsOf(2)[5];
    driver.Type(w.Edit23ms, "-250");
    driver.Type(w.Edit22ms, "100");
    driver.Click(w.BitBtn6ms);
    EXPECT_FLOAT_EQ(w.Model.GridXList[1].X, 4.75f);
    EXPECT_FLOAT_EQ(w.Model.GridXList[1].Y, 0.1f);
    EXPECT_EQ(w.Model.GridYList[0].X, 0.0f);
    const TComplexGLRec& moved = w.Model.SegmentsOf(2)[5];
    EXPECT_FLOAT_EQ(moved.ArcCentreX, 2.25f);
    EXPECT_FLOAT_EQ(moved.ArcCentreY, 2.6f);
    EXPECT_FLOAT_EQ(moved.ArcMidX, static_cast<float>(arc.ArcMidX - 0.25L));
  });
  EXPECT_FLOAT_EQ(Records<TComplexBGRec>(kComplexBGXFile)[1].X, 4.75f);
}

TEST_F(ComplexVeTest, ARectangleHoldingTheOriginMovesNothing) {
  WithWindow([&](Tcomplex& w) {
    Select(w, -0.5f, -0.5f, 5.5f, 0.5f);
    const auto before = PlanFiles();
    ASSERT_EQ(before.count("ComplexGX2.vrn"), 1u);
    driver.Type(w.Edit23ms, "500");
    driver.Answer(ui::mrOk, kVeOriginMessage);
    driver.Click(w.BitBtn6ms);
    EXPECT_EQ(w.Model.NodesOf(2)[1].X, 5.0f);
    EXPECT_TRUE(PlanFiles() == before);
  });
}

TEST_F(ComplexVeTest, TheShiftBoxesRefuseWhatIsNoShiftNamingTheBoxAndKeepTheLastGoodOne) {
  WithWindow([&](Tcomplex& w) {
    Select(w, 4.5f, 4.5f, 5.6f, 5.6f);
    struct Box {
      ui::TEdit* Edit;
      const char* Name;
      ui::TEdit* Next;
    };
    const Box boxes[] = {{&w.Edit23ms, "X方向の移動距離", &w.Edit22ms}, {&w.Edit22ms, "Y方向の移動距離", &w.Edit23ms}};
    const std::string hostile[] = {"1e308", "99999999999999999999", std::string(300, '9'), "5OO", "100000",
                                   "-100000", "1\r\n2", std::string(300, 'x')};
    for (const Box& b : boxes) {
      w.Edit23ms.Clear();
      w.Edit22ms.Clear();
      b.Edit->SetText("250");
      driver.PressKey(*b.Edit, ui::VK_RETURN);
      EXPECT_TRUE(b.Next->Focused());
      for (const std::string& text : hostile) {
        SCOPED_TRACE(std::string(b.Name) + " " + text.substr(0, 12));
        driver.Answer(ui::mrOk, b.Name);
        b.Edit->SetText(text);
        driver.PressKey(*b.Edit, ui::VK_RETURN);
        EXPECT_EQ(b.Edit->Text(), "250");
      }
      b.Edit->SetText("-99999");
      driver.PressKey(*b.Edit, ui::VK_RETURN);
      EXPECT_EQ(b.Edit->Text(), "-99999");
    }
    // A box left with a wrong text: 変更実行 says so and moves nothing.
    w.Edit23ms.SetText("500");
    w.Edit22ms.SetText("1e308");
    driver.Answer(ui::mrOk, "Y方向の移動距離");
    driver.Click(w.BitBtn6ms);
    EXPECT_EQ(w.Model.NodesOf(2)[3].X, 5.0f);
    EXPECT_EQ(w.Edit22ms.Text(), "-99999");
  });
}

// After a refusal the box shows its last good shift selected, as when the
// user comes into it: the shift typed next replaces it instead of following
// it (250 and a typed 9 made 2509, taken without a word).
TEST_F(ComplexVeTest, ARefusedShiftShowsTheLastGoodOneSelectedSoTheNextKeysReplaceIt) {
  WithWindow([&](Tcomplex& w) {
    Select(w, 4.5f, 4.5f, 5.6f, 5.6f);
    const std::pair<ui::TEdit*, const char*> boxes[] = {{&w.Edit23ms, "X方向の移動距離"},
                                                       {&w.Edit22ms, "Y方向の移動距離"}};
    for (const auto& [box, name] : boxes) {
      SCOPED_TRACE(name);
      driver.Click(*box);
      driver.Type(*box, "250");
      driver.PressKey(*box, ui::VK_RETURN);
      driver.Click(*box);
      box->SelectAll();
      driver.Type(*box, "abc");
      driver.Answer(ui::mrOk, name);
      driver.PressKey(*box, ui::VK_RETURN);
      EXPECT_TRUE(box->Focused());
      EXPECT_EQ(box->Text(), "250");
      EXPECT_EQ(box->SelStart(), 0);
      EXPECT_EQ(box->SelLength(), 3);
      driver.Type(*box, "9");
      EXPECT_EQ(box->Text(), "9");
    }
  });
}

TEST_F(ComplexVeTest, AShiftThatIsNoNumberStopsBeforeAnythingIsSaved) {
  WithWindow([&](Tcomplex& w) {
    Select(w, 4.5f, 4.5f, 5.6f, 5.6f);
    w.Model.Data.FloorSlits[2].clear();  // unsaved: the move would save it first
    driver.Type(w.Edit23ms, "5OO");
    driver.Answer(ui::mrOk, FloatConversionMessage("5OO"));
    driver.Click(w.BitBtn6ms);
    EXPECT_EQ(w.Model.NodesOf(2)[3].X, 5.0f);
    EXPECT_EQ(fs::ReadCountedFile<TRegSlitRec>(project.file(RegSlitFileName(2)), 100).size(), 1u);
    // 変更実行 ended that selection; 再指定 drops a new one: 変更実行 then moves nothing.
    EXPECT_EQ(w.View.BitBtn5msTag, 0);
    DragOnPlan(w, 4.5, 4.5, 5.6, 5.6);
    ASSERT_EQ(w.Model.NodesOf(2)[3].Status, 1);
    driver.Click(w.BitBtn5ms);
    EXPECT_EQ(w.View.BitBtn5msTag, 0);
    EXPECT_EQ(w.Model.NodesOf(2)[3].Status, 0);
    w.Edit23ms.SetText("500");
    driver.Click(w.BitBtn6ms);
    EXPECT_EQ(w.Model.NodesOf(2)[3].X, 5.0f);
  });
}

TEST_F(ComplexVeTest, AWriteThatFailsNamesTheFileAndLosesNothing) {
  WithWindow([&](Tcomplex& w) {
    Select(w, 4.5f, 4.5f, 5.6f, 5.6f);
    ASSERT_TRUE(w.SaveFloorData());  // what the move saves first is on disk: its writes are the move's
    const auto files = Snapshot();
    const auto points = w.Model.PointsOf(2);
    driver.Type(w.Edit23ms, "500");
    // The disk is full from the move's first write on.
    fs::ResetFaultPoints();
    fs::ArmFaultError(1, ENOSPC);
    driver.Answer(ui::mrOk, "データの保存に失敗しました。");
    driver.Click(w.BitBtn6ms);
    const bool wrote = fs::FaultPointsPassed() > 0;
    fs::ResetFaultPoints();
    EXPECT_TRUE(wrote);
    ASSERT_FALSE(driver.Boxes().empty());
    const std::string& text = driver.Boxes().back().Text;
    EXPECT_NE(text.find("を書き込めません。"), std::string::npos) << text;
    EXPECT_NE(text.find("原因：容量不足"), std::string::npos) << text;
    // Memory and folder as before the click; the progress bar is gone.
    EXPECT_EQ(w.Model.NodesOf(2)[3].X, 5.0f);
    EXPECT_EQ(w.Model.GridXList[1].X, 5.0f);
    ASSERT_EQ(w.Model.PointsOf(2).size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i) EXPECT_EQ(w.Model.PointsOf(2)[i].X, points[i].X) << i;
    EXPECT_TRUE(Snapshot() == files);
    EXPECT_FALSE(w.ProgressBar1.Visible());
    // With room again the same move goes through (the shift typed is still there).
    DragOnPlan(w, 4.5, 4.5, 5.6, 5.6);
    EXPECT_EQ(w.Edit23ms.Text(), "500");
    driver.Click(w.BitBtn6ms);
    EXPECT_FLOAT_EQ(w.Model.NodesOf(2)[3].X, 5.5f);
  });
  EXPECT_EQ(Records<TComplexGXRec>(ComplexFloorFileName(kComplexGXStem, 3))[3].X, 5.5f);
}

TEST_F(ComplexVeTest, AThickeningOnAMovedGirderIsRecomputedOnItsOwnFloor) {
  // Floor 1: FG1 from node 0 to node 1, thickened up to its end.
  const auto members = Records<TComplexRec>(ComplexFloorFileName(kComplexStem, 1));
  TMashiconRec r{};
  r.MemberIndex = 1;
  ASSERT_EQ(members[1].Name.str(), "FG1");
  r.MemberName = "old";
  r.Pattern = 1;
  r.Atsu1 = 100;
  r.LengthCode = 22222.0f;
  r.LengthText = "1.000";
  fs::WriteCountedFile(project.file(MashiconFileName(1)), std::vector<TMashiconRec>{r});
  fs::WriteCountedFile(project.file(MashiconFileName(2)), std::vector<TMashiconRec>{r});
  WithWindow([&](Tcomplex& w) {
    // The opening recalculated floor 1 on the plan as it is.
    ASSERT_EQ(w.Model.Data.MashiList.size(), 1u);
    EXPECT_EQ(w.Model.Data.MashiList[0].MemberName.str(), "FG1");
    const float before = w.Model.Data.MashiList[0].RangeLength;
    driver.Click(w.btnVe);
    DragOnPlan(w, 4.5, -0.5, 5.5, 0.5);
    ASSERT_EQ(w.Model.NodesOf(1)[1].Status, 1);
    driver.Type(w.Edit23ms, "500");
    driver.Click(w.BitBtn6ms);
    // The girder's end moved 0.5 m with node 1; its start stayed.
    ASSERT_EQ(w.Model.Data.MashiList.size(), 1u);
    EXPECT_FLOAT_EQ(w.Model.Data.MashiList[0].RangeLength, static_cast<float>(before + 0.5L));
  });
  // Floor 2's record was recalculated against floor 2's member 1, G1.
  const auto floor2 = fs::ReadCountedFile<TMashiconRec>(project.file(MashiconFileName(2)), 100);
  ASSERT_EQ(floor2.size(), 1u);
  EXPECT_EQ(floor2[0].MemberName.str(), "G1");
}

TEST_F(ComplexVeTest, EachMoveMovesOnlyTheColumnsOfItsOwnNodesInTheWindowAndAfterItIsOpenedAgain) {
  // C1 stands on node 3 of floor 2 (points 0 ... 8); the footing F1 on node
  // 3 of floor 1. Moves round node 1 (5, 0), far from node 3, must leave
  // them where the move of node 3 put them, in the open window and after
  // the window has been closed and opened again with the moved marks in
  // the node files.
  const auto points2 = Records<TComplexPtRec>(ComplexFloorFileName(kComplexPtStem, 2));
  const auto points1 = Records<TComplexPtRec>(ComplexFloorFileName(kComplexPtStem, 1));
  auto moveRoundNode1 = [&](Tcomplex& w) {
    DragOnPlan(w, 4.5, -0.5, 5.6, 0.5);
    ASSERT_EQ(w.View.BitBtn5msTag, 1);
    w.Edit23ms.SetText("");
    driver.Type(w.Edit23ms, "500");
    driver.Click(w.BitBtn6ms);
  };
  WithWindow([&](Tcomplex& w) {
    Select(w, 4.5f, 4.5f, 5.6f, 5.6f);
    driver.Type(w.Edit23ms, "500");
    driver.Click(w.BitBtn6ms);
    moveRoundNode1(w);
  });
  auto expectColumnsMovedOnce = [&] {
    const auto now2 = Records<TComplexPtRec>(ComplexFloorFileName(kComplexPtStem, 2));
    const auto now1 = Records<TComplexPtRec>(ComplexFloorFileName(kComplexPtStem, 1));
    for (std::size_t i = 0; i < 9; ++i)
      EXPECT_FLOAT_EQ(now2[i].X, static_cast<float>(points2[i].X + 0.5L)) << "C1 point " << i;
    for (std::size_t i = 0; i < 4; ++i)
      EXPECT_FLOAT_EQ(now1[i].X, static_cast<float>(points1[i].X + 0.5L)) << "F1 point " << i;
    return Records<TComplexGXRec>(ComplexFloorFileName(kComplexGXStem, 2));
  };
  auto nodes = expectColumnsMovedOnce();
  EXPECT_FLOAT_EQ(nodes[1].X, 5.5f);
  WithWindow(
      [&](Tcomplex& w) {
        driver.ChooseItem(w.ComboBox1, FloorCount - 2);
        driver.Click(w.btnVe);
        moveRoundNode1(w);
      },
      false);
  nodes = expectColumnsMovedOnce();
  EXPECT_FLOAT_EQ(nodes[1].X, 6.0f) << "node 1 moved again, node 3's columns not";
}

TEST(VeShift, EmptyIsZeroMillimetresAreMetresAndTextIsRefused) {
  float m = 1;
  std::string message;
  EXPECT_TRUE(VeShiftOf("", m, message));
  EXPECT_EQ(m, 0.0f);
  EXPECT_TRUE(VeShiftOf("-250", m, message));
  EXPECT_EQ(m, -0.25f);  // -250 / 1000
  EXPECT_FALSE(VeShiftOf("1,5", m, message));
  EXPECT_EQ(message, FloatConversionMessage("1,5"));
}

// Every file of a move is flushed before it takes its name, and the folder
// after the renames (the move's files are one set).
TEST_F(ComplexVeTest, TheMoveReachesTheDiskInTheOrderOfASet) {
  WithWindow([&](Tcomplex& w) {
    Select(w, 4.5f, 4.5f, 5.6f, 5.6f);
    ASSERT_TRUE(w.SaveFloorData());
    driver.Type(w.Edit23ms, "500");
    const auto ops = test::RecordedOpsOf([&] { driver.Click(w.BitBtn6ms); });
    ASSERT_EQ(w.Model.NodesOf(2)[3].X, 5.5f);
    const std::string folder = fs::OsPath(project.dir());
    EXPECT_GE(test::RenamesInto(ops, folder), 10);
    EXPECT_EQ(test::SaveOrderFaults(ops, folder), std::vector<std::string>{});
  });
}

}  // namespace
}  // namespace vorn
