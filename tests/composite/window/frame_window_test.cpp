// The formwork-frame and attached-member handlers of the composite-member
// window, called as the disabled buttons would call them, and the plan of
// mode 20 driven with the mouse on the rooms of the frame fixture.

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "app/length_messages.h"
#include "complex_window_fixture.h"
#include "composite/window/views/plan_frame.h"
#include "frame_fixture.h"
#include "support/modal_script.h"

namespace vorn {
namespace {

namespace ui = platform::ui;

class FrameWindow : public test::ComplexWindowFixture {
 protected:
  // Runs `script` while the window is up with the frame fixture's floors in
  // place of the project's (floor 1 current, storey 3.5 m), the plan fitted.
  // `first`: the first window of the test.
  void WithRooms(const std::function<void(Tcomplex&)>& script, bool first = true) {
    auto rooms = [&](Tcomplex& w) {
      TComplexModel& m = w.Model;
      m.FloorGX.clear();
      m.FloorGL.clear();
      m.FloorMembers.clear();
      m.FloorPoints.clear();
      m.Data.FloorFixes.clear();
      m.Data.FloorSlits.clear();
      test::FrameFloors floors(m);
      m.StoryHeight = {0, 3.5f, 3.0f};
      CalcPlanExtent(m, w.View);
      w.RefitPlan();
      driver.ProcessEvents();
      script(w);
    };
    WithWindow(rooms, first);
  }
  static int X(Tcomplex& w, double x) { return w.View.Plan().ToPixelX(static_cast<float>(x)); }
  static int Y(Tcomplex& w, double y) { return w.View.Plan().ToPixelY(static_cast<float>(y)); }
  void Click(Tcomplex& w, double x, double y) {
    driver.MouseMove(w.PaintBox1, X(w, x), Y(w, y));
    driver.MouseClick(w.PaintBox1, X(w, x), Y(w, y));
    driver.ProcessEvents();
  }
};

TEST_F(FrameWindow, TheFrameButtonDrawsTheTypedStageAndRefusesAnythingButANumber) {
  WithWindow([&](Tcomplex& w) {
    EXPECT_FALSE(w.btnFrame.Enabled());
    const std::size_t boxes = driver.Boxes().size();
    w.Edit1.SetText("abc");
    driver.Answer(ui::mrOk, "'abc' は有効な整数ではありません。");
    w.btnFrameClick(nullptr);
    ASSERT_EQ(driver.Boxes().size(), boxes + 1);
    EXPECT_EQ(w.Edit1.Text(), "abc");
    // A trace of four segments: stage 5 counts both ends of each.
    TFrameSegRec s;
    for (int i = 0; i < 4; ++i) w.Model.Frames.FrameTraceList.push_back(s);
    w.Model.Frames.FrameWorkPtsC.resize(3);
    w.Edit1.SetText("5");
    w.btnFrameClick(nullptr);
    EXPECT_EQ(w.Edit1.Text(), "8   0   3");
    EXPECT_EQ(driver.Boxes().size(), boxes + 1);
  });
}

TEST_F(FrameWindow, EnteringModeTwentySetsUpTheFrameEntry) {
  WithRooms([&](Tcomplex& w) {
    EXPECT_FALSE(w.btnKata.Enabled());
    EXPECT_FALSE(w.btnFutai.Enabled());
    w.Button5Click(&w.btnKata);
    driver.ProcessEvents();
    EXPECT_EQ(w.Model.EditMode, kComplexModeFrame);
    EXPECT_EQ(w.View.EditStage, 0);
    EXPECT_EQ(w.ListBox1.ItemIndex(), -1);
    EXPECT_EQ(w.edRoomName.Text(), "");
    EXPECT_EQ(w.edFlCh.Text(), "3.5");  // floor 1's storey
    EXPECT_EQ(w.edSlFl.Text(), "0");
    ASSERT_EQ(w.ComboBox4.Items.Count(), 6);
    EXPECT_EQ(w.ComboBox4.Items[0], "0(*).リストと同じ");
    EXPECT_EQ(w.ComboBox4.Items[1], "1.普通");
    EXPECT_EQ(w.ComboBox4.Items[2], "2.打放");
    EXPECT_EQ(w.ComboBox4.Items[5], "5.");
    EXPECT_EQ(w.ComboBox4.ItemIndex(), 0);
    EXPECT_EQ(w.Panel55.Caption(), "");
    EXPECT_EQ(w.CheckBox9.Caption(), "フレーム用補助線を引く");
    EXPECT_FALSE(w.CheckBox9.Checked());
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{&w.gbFrameEntry, &w.pnFrameChecks, &w.ListBox1})
      EXPECT_TRUE(c->Visible() && c->Height() > 0);
    // The buttons that enter the modes stay disabled.
    EXPECT_FALSE(w.btnKata.Enabled());
    EXPECT_FALSE(w.btnFutai.Enabled());
    driver.CheckLayout(w);
  });
}

TEST_F(FrameWindow, APlanClickPicksTheRoomNamesItAndAClickInItLaterChoosesIt) {
  WithRooms([&](Tcomplex& w) {
    w.Button5Click(&w.btnKata);
    driver.ChooseItem(w.ComboBox4, 2);
    Click(w, 3, 1);
    ASSERT_EQ(w.Model.Frames.FrameList.size(), 1u);
    EXPECT_EQ(w.Model.Frames.FrameList[0].RoomName.str(), "No.0 内部");
    EXPECT_EQ(w.Model.Frames.FrameList[0].FormworkKind.str(), "2.打放");
    ASSERT_EQ(w.ListBox1.Items.Count(), 1);
    EXPECT_EQ(w.ListBox1.Items[0], "No.0 内部");
    EXPECT_EQ(w.ListBox1.ItemIndex(), 0);
    EXPECT_EQ(w.edRoomName.Text(), "No.0 内部");
    EXPECT_TRUE(w.edRoomName.Focused());
    EXPECT_EQ(w.Panel55.Caption(), "打放");
    EXPECT_EQ(w.View.EditStage, 10);
    EXPECT_EQ(w.View.ListBox1Tag, 0);
    EXPECT_EQ(w.Model.Frames.CurFrame, 0);
    // Chosen: further clicks are ignored until 型枠指定 again.
    Click(w, 3, -0.3);
    EXPECT_EQ(w.Model.Frames.FrameList.size(), 1u);
    w.Button5Click(&w.btnKata);
    EXPECT_EQ(w.View.EditStage, 0);
    EXPECT_EQ(w.ListBox1.ItemIndex(), -1);
    ASSERT_EQ(w.ListBox1.Items.Count(), 1);  // still listed
    // A click elsewhere in the room chooses it: its row, name and kind row.
    driver.ChooseItem(w.ComboBox4, 1);
    w.edRoomName.SetText("");
    Click(w, 5, 3);
    EXPECT_EQ(w.Model.Frames.FrameList.size(), 1u);
    EXPECT_EQ(w.ListBox1.ItemIndex(), 0);
    EXPECT_EQ(w.edRoomName.Text(), "No.0 内部");
    EXPECT_EQ(w.ComboBox4.ItemIndex(), 2);
    EXPECT_EQ(w.View.EditStage, 10);
    // Outside the building with row 0 chosen: the second frame, "No.1 外部".
    w.Button5Click(&w.btnKata);
    w.ListBox1.SetItemIndex(0);
    Click(w, 3, -0.3);
    ASSERT_EQ(w.ListBox1.Items.Count(), 2);
    EXPECT_EQ(w.ListBox1.Items[1], "No.1 外部");
    EXPECT_EQ(w.ListBox1.ItemIndex(), 1);
    EXPECT_EQ(w.Model.Frames.CurFrame, 1);
  });
}

// The room name the pick puts into Edit21 for the user to rename was stored
// only by the pick: a name typed over it stayed shown and the frame kept
// "No.0 内部". Leaving the box any way (Tab, Shift+Tab, a click, the close)
// now names the chosen frame and its row.
TEST_F(FrameWindow, ARoomNameTypedOverThePickedOneNamesTheFrameOnEveryWayOut) {
  OnEachWay({Way::Tab, Way::ShiftTab, Way::Click, Way::Close}, [&](Way way, bool first) {
    WithRooms(
        [&](Tcomplex& w) {
          w.Button5Click(&w.btnKata);
          Click(w, 3, 1);
          ASSERT_TRUE(w.edRoomName.Focused());
          w.edRoomName.SelectAll();
          driver.Type(w.edRoomName, "会議室");
          Leave(w, w.edRoomName, way);
          ASSERT_EQ(w.Model.Frames.FrameList.size(), 1u);
          EXPECT_EQ(w.Model.Frames.FrameList[0].RoomName.str(), "会議室");
          EXPECT_EQ(w.ListBox1.Items[0], "会議室");
        },
        first);
  });
}

// A room name of 22 bytes typed over the picked one was stored cut to the
// frame's 20 without a word. A name longer than a frame keeps is now
// refused aloud on every way out, naming the limit, and stays in the box
// to be shortened; one of 20 bytes names the frame whole.
TEST_F(FrameWindow, ARoomNameLongerThanAFrameKeepsIsRefusedAndKeptToBeShortened) {
  OnEachWay({Way::Tab, Way::Click, Way::Close}, [&](Way way, bool first) {
    WithRooms(
        [&](Tcomplex& w) {
          w.Button5Click(&w.btnKata);
          Click(w, 3, 1);
          ASSERT_TRUE(w.edRoomName.Focused());
          const std::string picked = w.edRoomName.Text();
          for (const std::string typed : {"ＡＢＣ会議室１２３４Ｚ", "ABCDEFGHIJKLMNOPQRSTU"}) {
            SCOPED_TRACE(typed);
            w.edRoomName.SelectAll();
            driver.Type(w.edRoomName, typed);
            const std::size_t boxes = driver.Boxes().size();
            driver.Answer(ui::mrOk, NameLengthMessage(20));
            Leave(w, w.edRoomName, way);
            ASSERT_EQ(driver.Boxes().size(), boxes + 1);
            EXPECT_EQ(w.ModalResult(), ui::mrNone);
            EXPECT_TRUE(w.edRoomName.Focused());
            EXPECT_EQ(w.edRoomName.Text(), typed) << "kept to be shortened";
            EXPECT_EQ(w.Model.Frames.FrameList[0].RoomName.str(), picked);
          }
          w.edRoomName.SelectAll();
          driver.Type(w.edRoomName, "ＡＢＣ会議室１２３４");  // 20 bytes
          Leave(w, w.edRoomName, way);
          EXPECT_EQ(w.Model.Frames.FrameList[0].RoomName.str(), "ＡＢＣ会議室１２３４");
          EXPECT_EQ(w.ListBox1.Items[0], "ＡＢＣ会議室１２３４");
        },
        first);
  });
}

// A room name typed over the picked one could only be taken. Esc now gives
// it up: the box shows the chosen frame's name, selected, and leaving it
// renames nothing.
TEST_F(FrameWindow, EscGivesUpARoomNameTyped) {
  WithRooms([&](Tcomplex& w) {
    w.Button5Click(&w.btnKata);
    Click(w, 3, 1);
    ASSERT_TRUE(w.edRoomName.Focused());
    const std::string picked = w.edRoomName.Text();
    w.edRoomName.SelectAll();
    driver.Type(w.edRoomName, "会議室");
    driver.PressKey(w.edRoomName, ui::VK_ESCAPE);
    EXPECT_EQ(w.edRoomName.Text(), picked);
    EXPECT_EQ(w.edRoomName.SelText(), picked);
    EXPECT_TRUE(w.edRoomName.Focused());
    driver.PressKey(w.edRoomName, ui::VK_TAB);
    ASSERT_EQ(w.Model.Frames.FrameList.size(), 1u);
    EXPECT_EQ(w.Model.Frames.FrameList[0].RoomName.str(), picked);
    EXPECT_EQ(w.ListBox1.Items[0], picked);
  });
}

TEST_F(FrameWindow, TwoNodesClickedWithTheAuxiliaryTickMakeAFreeOpening) {
  WithRooms([&](Tcomplex& w) {
    w.Button5Click(&w.btnKata);
    driver.Click(w.CheckBox9);
    ASSERT_TRUE(w.CheckBox9.Checked());
    const auto& nodes = w.Model.NodesOf(1);
    // Node 0 (-0.1, -0.075), then node 1 (6.075, -0.075).
    Click(w, -0.1, -0.075);
    EXPECT_EQ(nodes[0].Status, 1);
    Click(w, 6.075, -0.075);
    ASSERT_EQ(w.Model.Frames.FreeOpeningList.size(), 1u);
    EXPECT_EQ(w.Model.Frames.FreeOpeningList[0].X1, -0.1f);
    EXPECT_EQ(w.Model.Frames.FreeOpeningList[0].X2, 6.075f);
    EXPECT_EQ(nodes[0].Status, 0);
    EXPECT_EQ(nodes[1].Status, 0);
    // Node 2 marked, then the tick again: nothing pending.
    Click(w, 6.075, 4.075);
    EXPECT_EQ(nodes[2].Status, 1);
    driver.Click(w.CheckBox9);
    driver.Click(w.CheckBox9);
    EXPECT_GE(w.Model.RefEdgeX1, 9000.0f);
    EXPECT_TRUE(w.Model.Frames.FrameList.empty());  // no frame picked meanwhile
  });
}

TEST_F(FrameWindow, TheElevationAndTheMemoGridOpenWithTheirTicks) {
  WithRooms([&](Tcomplex& w) {
    w.Button5Click(&w.btnKata);
    driver.Click(w.CheckBox11);  // the memo grid
    EXPECT_EQ(w.Panel59.Height(), 300);
    driver.Click(w.CheckBox11);
    EXPECT_EQ(w.Panel59.Height(), 0);
    driver.Click(w.CheckBox1);  // the detail area, nothing chosen yet
    EXPECT_EQ(w.Panel4.Height(), 200);
    EXPECT_TRUE(w.Model.SectionPartsV.empty());
    driver.Click(w.CheckBox11);
    // An opening of the project's first size on W3, 2.1 m along its run
    // (from x -0.1) at level 5.0 (top of floor 1: 3.5 + 3.0).
    ASSERT_FALSE(w.Model.Data.FixSizeList.empty());
    TFixAllRec fix{};
    fix.Name = w.Model.Data.FixSizeList[0].SizeName.view();
    fix.PosCode = 2;
    fix.ResetValue = 2.1f;
    fix.Value32 = 2.0f;  // 1.5 below the top of floor 1, 3.5
    fix.MemberIndex = 2;  // W3
    w.Model.Data.FloorFixes[1].push_back(fix);
    Click(w, 3, 1);
    EXPECT_EQ(w.Panel59.Height(), 300);
    // Four wall panels 0-6, 6-10, 10-16, 16-20 m and G3's band.
    EXPECT_EQ(w.Model.Frames.FrameElevLength, 20.0f);
    EXPECT_EQ(w.Model.Frames.FrameElevHeight, 3.5f);
    EXPECT_EQ(w.Model.SectionPartsV.size(), 5u);
    driver.ProcessEvents();
    // Drawn on W3's panel (the first, from 0): 2.1 - 0.1 along it, 1.5 below the top.
    EXPECT_NEAR(w.Model.Data.FixSizeList[0].HalfWidth, 2.0f, 1e-5);
    EXPECT_NEAR(w.Model.Data.FixSizeList[0].HalfHeight, -1.5f, 1e-5);
    test::SaveScreenshot(driver, w, "composite_mode20_window.png", prog.path());
    // Untick: the detail area closes; a list click builds it again.
    driver.Click(w.CheckBox1);
    EXPECT_EQ(w.Panel4.Height(), 0);
    w.Model.SectionPartsV.clear();
    driver.Click(w.CheckBox1);
    w.edRoomName.SetText("");
    w.Panel55.SetCaption("");
    driver.ClickItem(w.ListBox1, 0);
    EXPECT_EQ(w.View.EditStage, 10);
    EXPECT_EQ(w.Model.SectionPartsV.size(), 5u);
    EXPECT_EQ(w.edRoomName.Text(), "No.0 内部");  // its entry shown
    EXPECT_EQ(w.Panel55.Caption(), "リストと同じ");
    // With 自動で拡大図を表示する the zoom box is the room (0 ... 6, 0 ... 4)
    // and a seventh of its larger side round it.
    driver.Click(w.CheckBox2);
    w.View.DragAnchorX = w.View.DragCornerY = 0;
    driver.ClickItem(w.ListBox1, 0);
    const float margin = 6.0f / 7.0f;
    EXPECT_EQ(w.View.DragAnchorX, X(w, -margin));
    EXPECT_EQ(w.View.DragCornerY, Y(w, -margin));
    // A ceiling that is no number: one message after the paint, the rest drawn.
    w.edFlCh.SetText("abc");
    const std::size_t boxes = driver.Boxes().size();
    driver.Answer(ui::mrOk, "abc");
    w.PaintBox2.Invalidate();
    driver.ProcessEvents();
    EXPECT_EQ(driver.Boxes().size(), boxes + 1);
  });
}

TEST_F(FrameWindow, AttachedMembersTakeWhatToCreateFromTheTargetChoice) {
  WithRooms([&](Tcomplex& w) {
    w.Button11Click(&w.btnFutai);
    EXPECT_EQ(w.Model.EditMode, kComplexModeAttached);
    EXPECT_EQ(w.View.EditStage, 0);
    EXPECT_EQ(w.View.CreateKind, 2);  // 梁
    EXPECT_EQ(w.CheckBox9.Caption(), "自由角度で持ち出す");
    EXPECT_TRUE(w.rgTarget.Visible() && w.rgTarget.Height() > 0);
    // Row by row: 交点 -1, 梁 2, スラブ 3, 基準線 0, 壁 5, 耐圧版 4.
    const std::int32_t kinds[] = {-1, 2, 3, 0, 5, 4};
    for (int row = 0; row < 6; ++row) {
      driver.ClickItem(w.rgTarget, row);
      EXPECT_EQ(w.View.CreateKind, kinds[row]) << row;
    }
    driver.CheckLayout(w);
    EXPECT_EQ(w.Model.EditMode, kComplexModeAttached);
  });
}

}  // namespace
}  // namespace vorn
