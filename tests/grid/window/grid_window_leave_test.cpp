// The grid-line window's typed fields left without Enter: by Tab,
// Shift+Tab, a click on another span cell, on a mode button or on the
// drawing, or by the window's close. What a field shows is taken as Enter
// takes it, or refused aloud with the focus kept in the field.
#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "grid/grid_line_ops.h"
#include "grid/grid_point_ops.h"
#include "grid/plane_geometry.h"
#include "grid_window_fixture.h"

namespace vorn::test {
namespace {

enum class Way { Tab, ShiftTab, OtherCell, ModeButton, PlanClick, Close };

const char* NameOf(Way way) {
  constexpr const char* kNames[] = {"Tab",        "Shift+Tab", "a click on another cell", "a click on 点移動",
                                    "a click on the drawing", "the close"};
  return kNames[static_cast<int>(way)];
}

constexpr const char* kNoNumber = "は有効な浮動小数点数ではありません";
constexpr const char* kAskPlans = "入力済みの伏図データを初期化しますか？";

class GridLeaveTest : public GridWindowTest {
 protected:
  void Leave(TGridLine& f, ui::TWinControl& field, Way way) {
    switch (way) {
      case Way::Tab: driver.PressKey(field, ui::VK_TAB); break;
      case Way::ShiftTab: driver.PressKey(field, ui::VK_TAB, ui::ssShift); break;
      case Way::OtherCell: driver.ClickCell(f.sgrSpan, 1, 1); break;
      case Way::ModeButton: driver.Click(f.BitBtn2); break;
      // The top left corner of the drawing, away from the panel and the points.
      case Way::PlanClick: driver.MouseClick(f.pbGrid, 1, 1); break;
      case Way::Close: f.Close(); break;
    }
  }
  // Replaces the text of a box as a user does: to its end, erase, type.
  void Retype(ui::TWinControl& box, std::size_t shownBytes, const std::string& text) {
    driver.PressKey(box, ui::VK_END);
    for (std::size_t i = 0; i < shownBytes; ++i) driver.PressKey(box, ui::VK_BACK);
    driver.Type(box, text);
  }
  // A new project in a folder of its own, the window on the base-line input.
  void FreshProject(TempFolder& folder) {
    workDir = folder.path() + "/";
    GridMode = kGridModeNone;
  }
  // Runs `body` for each way out, traced with its name, each on a fresh project.
  void OnEachWay(std::initializer_list<Way> ways, const std::function<void(Way)>& body) {
    for (Way way : ways) {
      SCOPED_TRACE(NameOf(way));
      TempFolder folder;
      FreshProject(folder);
      body(way);
    }
  }
  // Shows the window again on what it saved: `check` reads it back, and the
  // close keeps the plans.
  void ShowAgain(const std::function<void(TGridLine&)>& check) {
    Show([&](TGridLine& f) {
      check(f);
      driver.Answer(ui::mrNo, kAskPlans);
    });
  }
  // Items marked as chosen (for deletion or a merge) on any street.
  static int SelectedItems() {
    int n = 0;
    for (std::int32_t s = 0; s < GridModel.StreetCount; ++s)
      for (std::int32_t k = 0; k < GridModel.StreetItemCounts[s]; ++k)
        n += GridModel.StreetItems[s][k].Mark == kItemMarkSelected ? 1 : 0;
    return n;
  }
};

// ---- span cells ---------------------------------------------------------------------------

// 7.5 typed after the first span and left by Tab or a click stayed on
// screen as typed, and the grid had 2 X lines: the finish, the close and
// the file knew 6.000 m. Every way out now stores it as Enter does.
TEST_F(GridLeaveTest, ASpanLeftWithoutEnterIsInTheGridLinesAndInTheFile) {
  OnEachWay({Way::Tab, Way::ShiftTab, Way::OtherCell, Way::ModeButton, Way::Close}, [&](Way way) {
    const std::size_t boxes = driver.Boxes().size();
    Show([&](TGridLine& f) {
      driver.Click(f.BitBtn1);
      driver.Type(f.sgrSpan, "6");
      driver.PressKey(f.sgrSpan, ui::VK_RETURN);
      driver.Type(f.sgrSpan, "7.5");
      Leave(f, f.sgrSpan, way);
      EXPECT_EQ(driver.Boxes().size(), boxes);
      if (way == Way::Close) return;
      EXPECT_EQ(f.sgrSpan.Cells(2, 0), "   7.500");
      EXPECT_EQ(f.sgrSpan.Cells(0, 0), "X=3通");
      EXPECT_EQ(GridModel.XLineCount, 3);
      EXPECT_FLOAT_EQ(GridModel.XSpans[1], 7500.0f);
      EXPECT_EQ(f.lblXspn.Caption(), "X=13.500m");
    });
    ShowAgain([&](TGridLine& f) {
      EXPECT_EQ(GridModel.XLineCount, 3);
      EXPECT_EQ(f.lblXspn.Caption(), "X=13.500m");
    });
  });
}

// The spans of both rows left by clicks, then the finish by Enter: the
// lattice has every line typed.
TEST_F(GridLeaveTest, SpansLeftByClicksMakeTheWholeLattice) {
  Show([&](TGridLine& f) {
    driver.Click(f.BitBtn1);
    driver.Type(f.sgrSpan, "6");
    driver.PressKey(f.sgrSpan, ui::VK_RETURN);
    driver.Type(f.sgrSpan, "6");
    driver.ClickCell(f.sgrSpan, 1, 1);
    driver.Type(f.sgrSpan, "4");
    driver.ClickCell(f.sgrSpan, 2, 1);
    EXPECT_EQ(f.sgrSpan.Cells(0, 1), "Y=2通");
    driver.Answer(ui::mrOk, "基本線入力はこれで終了してよろしいですか？");
    driver.PressKey(f.sgrSpan, ui::VK_RETURN);
    ASSERT_TRUE(GridModel.GridEstablished);
    EXPECT_EQ(GridModel.PointCount, 6);
    EXPECT_EQ(GridModel.StreetCount, 5);
    EXPECT_EQ(f.lblXspn.Caption(), "X=12.000m");
    EXPECT_EQ(f.lblYspn.Caption(), "Y=4.000m");
  });
}

// 0 and abc left any way: told once (Enter keeps them too), the cell keeps
// the text and the focus, the click, the mode change or the close waits,
// and no line is counted. The text is selected: the next span replaces it.
TEST_F(GridLeaveTest, ASpanThatIsNoSpanIsRefusedAloudOnEveryWayOut) {
  for (const char* typed : {"0", "abc"}) {
    SCOPED_TRACE(typed);
    OnEachWay({Way::Tab, Way::ShiftTab, Way::OtherCell, Way::ModeButton, Way::Close}, [&](Way way) {
      const std::size_t boxes = driver.Boxes().size();
      Show([&](TGridLine& f) {
        driver.Click(f.BitBtn1);
        driver.Type(f.sgrSpan, "6");
        driver.PressKey(f.sgrSpan, ui::VK_RETURN);
        driver.Type(f.sgrSpan, typed);
        driver.Answer(ui::mrOk, typed[0] == '0' ? "スパンは0.001ｍ以上の数値を入力して下さい。" : kNoNumber);
        Leave(f, f.sgrSpan, way);
        EXPECT_EQ(driver.Boxes().size(), boxes + 1);
        EXPECT_EQ(f.ActiveControl(), &f.sgrSpan);
        EXPECT_EQ(f.sgrSpan.Col(), 2);
        EXPECT_EQ(f.sgrSpan.Row(), 0);
        EXPECT_EQ(f.sgrSpan.Cells(2, 0), typed);
        EXPECT_EQ(GridModel.XLineCount, 2);
        EXPECT_EQ(GridMode, kGridModeBaseLines);
        EXPECT_EQ(f.ModalResult(), ui::mrNone);
        driver.Type(f.sgrSpan, "5");
        EXPECT_EQ(f.sgrSpan.Cells(2, 0), "5");
        driver.PressKey(f.sgrSpan, ui::VK_RETURN);
        EXPECT_EQ(GridModel.XLineCount, 3);
        EXPECT_EQ(driver.Boxes().size(), boxes + 1);
      });
    });
  }
}

// 6.000 erased between the first two X lines: Enter made the span 0
// without a word, and Tab left the cell empty over the old span. Both are
// refused aloud now, the span between the last two lines as well as the
// first; a span typed next is taken.
TEST_F(GridLeaveTest, AnErasedSpanBetweenTwoLinesIsRefusedAloud) {
  for (const int span : {1, 2}) {
    for (const bool enter : {true, false}) {
      SCOPED_TRACE("span " + std::to_string(span) + (enter ? ", Enter" : ", Tab"));
      TempFolder folder;
      FreshProject(folder);
      const std::size_t boxes = driver.Boxes().size();
      Show([&](TGridLine& f) {
        driver.Click(f.BitBtn1);
        for (const char* typed : {"6", "6"}) {
          driver.Type(f.sgrSpan, typed);
          driver.PressKey(f.sgrSpan, ui::VK_RETURN);
        }
        driver.ClickCell(f.sgrSpan, span, 0);
        for (int i = 0; i < 8; ++i) driver.PressKey(f.sgrSpan, ui::VK_BACK);
        ASSERT_EQ(f.sgrSpan.Cells(span, 0), "");
        driver.Answer(ui::mrOk, "スパンは0.001ｍ以上の数値を入力して下さい。");
        driver.PressKey(f.sgrSpan, enter ? ui::VK_RETURN : ui::VK_TAB);
        EXPECT_EQ(driver.Boxes().size(), boxes + 1);
        EXPECT_EQ(f.ActiveControl(), &f.sgrSpan);
        EXPECT_EQ(f.sgrSpan.Col(), span);
        EXPECT_EQ(GridModel.XLineCount, 3);
        EXPECT_FLOAT_EQ(GridModel.XSpans[span - 1], 6000.0f);
        EXPECT_EQ(f.lblXspn.Caption(), "X=12.000m");
        driver.Type(f.sgrSpan, "5");
        driver.PressKey(f.sgrSpan, ui::VK_RETURN);
        EXPECT_EQ(f.lblXspn.Caption(), "X=11.000m");
      });
    }
  }
}

// ---- street names -----------------------------------------------------------------------

// XB typed over X2's name in the naming box and left by Tab or the close
// box was dropped. Every way out now names the street as Enter does and
// ends the naming; a click on the drawing picks no street of its own (it
// once chose the street hovered before the box opened).
TEST_F(GridLeaveTest, AStreetNameLeftAnyWayNamesTheStreet) {
  OnEachWay({Way::Tab, Way::ShiftTab, Way::ModeButton, Way::PlanClick, Way::Close}, [&](Way way) {
    WriteGrid({6, 6, 6}, {4, 4});
    const std::size_t boxes = driver.Boxes().size();
    Show([&](TGridLine& f) {
      driver.Click(f.BitBtn10);
      ClickBetween(f, 1, 5);  // X2
      driver.MouseClick(f.pbGrid, 1, 1, ui::mbRight);
      ASSERT_EQ(GridMode, kGridModeNaming);
      ASSERT_TRUE(f.edStreetName.Focused());
      Retype(f.edStreetName, 2, "XB");
      Leave(f, f.edStreetName, way);
      EXPECT_EQ(driver.Boxes().size(), boxes);
      EXPECT_EQ(GridModel.StreetNames[4].str(), "XB");
      if (way == Way::Close) return;
      EXPECT_EQ(GridMode, way == Way::ModeButton ? kGridModeMovePoint : kGridModeStreetName);
      EXPECT_EQ(f.pnInfo.Width(), 0) << "the naming ends";
      EXPECT_EQ(SelectedItems(), 0);
    });
    ShowAgain([&](TGridLine&) {
      EXPECT_EQ(GridModel.StreetNames[4].str(), "XB");
    });
  });
}

// ---- the boxes of the hint panel ---------------------------------------------------------------

// 3 typed for a point on the line between points 5 and 6 (実長±: 3 m from
// point 5) and left any way: the point is added as Enter adds it.
TEST_F(GridLeaveTest, APointOnALineTypedAndLeftAnyWayIsAdded) {
  OnEachWay({Way::Tab, Way::ShiftTab, Way::ModeButton, Way::PlanClick, Way::Close}, [&](Way way) {
    WriteGrid({6, 6, 6}, {4, 4});
    const std::size_t boxes = driver.Boxes().size();
    Show([&](TGridLine& f) {
      driver.Click(f.BitBtn3);
      ClickBetween(f, 5, 6);
      ASSERT_TRUE(f.edLocalXY.Focused());
      driver.Type(f.edLocalXY, "3");
      Leave(f, f.edLocalXY, way);
      EXPECT_EQ(driver.Boxes().size(), boxes);
      if (way == Way::Close) return;
      ASSERT_EQ(GridModel.PointCount, 13);
      EXPECT_FLOAT_EQ(PointPosition(GridModel, 12).x, 9);
      EXPECT_EQ(f.pnInfo.Width(), 0) << "the operation ends";
    });
    ShowAgain([&](TGridLine&) {
      ASSERT_EQ(GridModel.PointCount, 13);
      EXPECT_FLOAT_EQ(PointPosition(GridModel, 12).x, 9);
    });
  });
}

// A point's move is one entry of two boxes: dx typed and left any way is
// handed on to the dy box as Enter hands it on, and the move is made when
// that box is left, when a mode button ends the operation or at the close
// (read back from the file).
TEST_F(GridLeaveTest, AMoveTypedInTheFirstBoxIsMadeOnEveryWayOut) {
  OnEachWay({Way::Tab, Way::ShiftTab, Way::ModeButton, Way::PlanClick, Way::Close}, [&](Way way) {
    WriteGrid({6, 6, 6}, {4, 4});
    const std::size_t boxes = driver.Boxes().size();
    Show([&](TGridLine& f) {
      driver.Click(f.BitBtn2);
      ClickPoint(f, 5);
      ASSERT_TRUE(f.edXingMoveX.Focused());
      Retype(f.edXingMoveX, f.edXingMoveX.Text().size(), "0.5");
      Leave(f, f.edXingMoveX, way);
      if (way == Way::Tab) {
        EXPECT_TRUE(f.edXingMoveY.Focused());
        EXPECT_FLOAT_EQ(GridModel.Points[5].DX, 0.0f) << "not before the dy box is left";
        driver.PressKey(f.edXingMoveY, ui::VK_TAB);
      }
      if (way == Way::Tab || way == Way::ModeButton) {
        EXPECT_FLOAT_EQ(GridModel.Points[5].DX, 0.5f);
        EXPECT_EQ(f.pnInfo.Width(), 0);
      }
    });
    EXPECT_EQ(driver.Boxes().size(), boxes);
    ShowAgain([&](TGridLine&) {
      EXPECT_FLOAT_EQ(GridModel.Points[5].DX, 0.5f);
      EXPECT_FLOAT_EQ(GridModel.Points[5].DY, 0.0f);
    });
  });
}

// The other pairs: a point off a line (x then y from the picked point) and
// a point by angle (length then angle from the red end), the second box
// typed and left by a click on 点移動: the point is added.
TEST_F(GridLeaveTest, ThePointOfAPairLeftByAModeButtonIsAdded) {
  WriteGrid({6, 6, 6}, {4, 4});
  Show([&](TGridLine& f) {
    driver.Click(f.BitBtn4);
    ClickPoint(f, 5);
    driver.Type(f.edLocalX, "0.5");
    driver.PressKey(f.edLocalX, ui::VK_RETURN);
    Retype(f.edLocalY, f.edLocalY.Text().size(), "0.5");
    driver.Click(f.BitBtn2);
    ASSERT_EQ(GridModel.PointCount, 13);
    EXPECT_FLOAT_EQ(PointPosition(GridModel, 12).x, 6.5f);
    EXPECT_FLOAT_EQ(PointPosition(GridModel, 12).y, 4.5f);

    driver.Click(f.bbAngleLn);
    ClickBetween(f, 4, 5);  // (0, 4) -> (6, 4)
    driver.Type(f.cbxAngleLen, "2");
    driver.PressKey(f.cbxAngleLen, ui::VK_TAB);
    ASSERT_TRUE(f.cbxAngle.Focused());
    driver.Type(f.cbxAngle, "45");
    driver.Click(f.BitBtn2);
    ASSERT_EQ(GridModel.PointCount, 14);
    EXPECT_NEAR(PointPosition(GridModel, 13).x, std::sqrt(2.0), 1e-5);
    EXPECT_NEAR(PointPosition(GridModel, 13).y, 4 + std::sqrt(2.0), 1e-5);
    EXPECT_TRUE(driver.Boxes().empty());
  });
}

// 線外点's dX typed and a mode button pressed at once: the click hands the
// value on to the dY box, and the mode change takes the entry waiting
// there, as it does for a point's move (the point is added with dY as it
// stands, 0), or refuses it aloud and waits.
TEST_F(GridLeaveTest, ThePendingEntryOfAPointOffALineIsTakenByAModeButton) {
  struct Case {
    const char* dx;
    const char* refusal;  // the point would stand on a line
  } cases[] = {{"0.5", nullptr}, {"-0.5", "ここに交点は作成できません！"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dx);
    TempFolder folder;
    FreshProject(folder);
    WriteGrid({6, 6, 6}, {4, 4});
    Show([&](TGridLine& f) {
      driver.Click(f.BitBtn4);
      ClickPoint(f, 7);  // (18, 4), the right end of Y2
      ASSERT_TRUE(f.edLocalX.Focused());
      driver.Type(f.edLocalX, c.dx);
      if (c.refusal) driver.Answer(ui::mrOk, c.refusal);
      driver.Click(f.BitBtn2);
      EXPECT_EQ(driver.Boxes().size(), c.refusal ? 1u : 0u);
      if (c.refusal) {
        EXPECT_EQ(GridMode, kGridModePointOff) << "the mode change waits";
        EXPECT_EQ(GridModel.PointCount, 12);
        return;
      }
      EXPECT_EQ(GridMode, kGridModeMovePoint);
      ASSERT_EQ(GridModel.PointCount, 13);
      EXPECT_FLOAT_EQ(PointPosition(GridModel, 12).x, 18.5f);
      EXPECT_FLOAT_EQ(PointPosition(GridModel, 12).y, 4.0f);
      EXPECT_EQ(f.pnInfo.Width(), 0);
    });
  }
}

// 線外点（角度）: a length typed without an angle, then a mode button: no
// point and no word, while 線外点's entry is taken or refused aloud. The
// entry is refused aloud with what it lacks: the mode change waits, the
// cursor stands in the empty box and the value typed stays. The same for
// an angle without its length, by Enter and by the right click.
TEST_F(GridLeaveTest, APointByAngleWithOneOfItsValuesIsRefusedAloud) {
  WriteGrid({6, 6, 6}, {4, 4});
  Show([&](TGridLine& f) {
    driver.Click(f.bbAngleLn);
    ClickBetween(f, 4, 5);  // (0, 4) -> (6, 4)
    driver.Type(f.cbxAngleLen, "2");
    driver.Answer(ui::mrOk, "角度の数値を入力して下さい");
    driver.Click(f.BitBtn2);
    ASSERT_EQ(driver.Boxes().size(), 1u);
    EXPECT_EQ(GridMode, kGridModePointByAngle) << "the mode change waits";
    EXPECT_EQ(GridModel.PointCount, 12);
    EXPECT_TRUE(f.cbxAngle.Focused());
    EXPECT_EQ(f.cbxAngleLen.Text(), "2");
    driver.Type(f.cbxAngle, "45");
    driver.PressKey(f.cbxAngle, ui::VK_RETURN);
    ASSERT_EQ(GridModel.PointCount, 13);
    EXPECT_NEAR(PointPosition(GridModel, 12).x, std::sqrt(2.0), 1e-5);

    for (const bool rightClick : {false, true}) {
      SCOPED_TRACE(rightClick ? "the right click" : "Enter");
      ClickBetween(f, 4, 5);
      ASSERT_TRUE(f.cbxAngleLen.Focused());
      Retype(f.cbxAngleLen, f.cbxAngleLen.Text().size(), "");
      driver.PressKey(f.cbxAngleLen, ui::VK_RETURN);
      Retype(f.cbxAngle, f.cbxAngle.Text().size(), "90");
      driver.Answer(ui::mrOk, "長さの数値を入力して下さい");
      if (rightClick) driver.MouseClick(f.pbGrid, 1, 1, ui::mbRight);
      else driver.PressKey(f.cbxAngle, ui::VK_RETURN);
      EXPECT_EQ(GridModel.PointCount, 13);
      EXPECT_TRUE(f.cbxAngleLen.Focused());
      EXPECT_EQ(f.cbxAngle.Text(), "90");
      driver.PressKey(f.cbxAngleLen, ui::VK_ESCAPE);  // gives the entry up
      EXPECT_EQ(f.pnInfo.Width(), 0);
    }
    EXPECT_EQ(driver.Boxes().size(), 3u);
  });
}

// The rise of an arc left any way draws the arc as Enter does, and the
// right click then adds it; a click on the drawing, which turns the drawn
// arc over, turns over the arc of the rise typed.
TEST_F(GridLeaveTest, ARiseLeftAnyWayDrawsTheArc) {
  OnEachWay({Way::Tab, Way::ShiftTab, Way::PlanClick}, [&](Way way) {
    WriteGrid({6, 6, 6}, {4, 4});
    Show([&](TGridLine& f) {
      driver.Click(f.BitBtn6);
      DragPoints(f, 0, 2);  // chord (0, 0) - (12, 0)
      ASSERT_TRUE(f.edLocalR.Focused());
      driver.Type(f.edLocalR, "2");
      Leave(f, f.edLocalR, way);
      EXPECT_TRUE(GridEdit.RadiusEntered);
      const TGridLineRec& preview = GridModel.StreetItems[GridModel.StreetCount][0];
      EXPECT_FLOAT_EQ(preview.Radius, 10);
      EXPECT_FLOAT_EQ(preview.CentreY, way == Way::PlanClick ? 8 : -8);
      driver.MouseClick(f.pbGrid, 1, 1, ui::mbRight);
      EXPECT_EQ(GridModel.StreetCount, 8);
      EXPECT_TRUE(driver.Boxes().empty());
    });
  });
}

// The right click that adds the arc took the rise last drawn: 3 typed over
// an entered 2 gave the arc of 2, and 3 typed but never entered added
// nothing, without a word either time. The right click now takes the rise
// the box shows, as Enter takes it, or refuses it aloud and adds nothing.
// The chord runs (0, 0) - (12, 0): the arc crosses X2 at the height of its
// rise, where the point it makes there stands.
TEST_F(GridLeaveTest, TheRightClickAddsTheArcOfTheRiseTheBoxShows) {
  struct Case {
    const char* entered;  // the rise entered by Enter first, or none
    const char* typed;    // then typed over it, without Enter
    const char* refusal;  // the message, when the rise shown is refused
  };
  const Case cases[] = {
      {"2", "3", nullptr},
      {nullptr, "3", nullptr},
      {"2", "0.05", "円を作成できません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.entered ? c.entered : "-") + " then " + c.typed);
    TempFolder folder;
    FreshProject(folder);
    WriteGrid({6, 6, 6}, {4, 4});
    const std::size_t boxes = driver.Boxes().size();
    Show([&](TGridLine& f) {
      driver.Click(f.BitBtn6);
      DragPoints(f, 0, 2);
      ASSERT_TRUE(f.edLocalR.Focused());
      if (c.entered) {
        driver.Type(f.edLocalR, c.entered);
        driver.PressKey(f.edLocalR, ui::VK_RETURN);
        ASSERT_TRUE(GridEdit.RadiusEntered);
        Retype(f.edLocalR, f.edLocalR.Text().size(), c.typed);
      } else {
        driver.Type(f.edLocalR, c.typed);
      }
      if (c.refusal) driver.Answer(ui::mrOk, c.refusal);
      driver.MouseClick(f.pbGrid, 1, 1, ui::mbRight);
      if (c.refusal) {
        EXPECT_EQ(driver.Boxes().size(), boxes + 1);
        EXPECT_EQ(GridModel.StreetCount, 7) << "no arc added";
        EXPECT_TRUE(f.edLocalR.Focused());
        EXPECT_EQ(f.edLocalR.Text(), c.typed);
        driver.PressKey(f.edLocalR, ui::VK_ESCAPE);
        return;
      }
      EXPECT_EQ(driver.Boxes().size(), boxes);
      ASSERT_EQ(GridModel.StreetCount, 8);
      EXPECT_EQ(GridModel.StreetItems[7][0].Kind, kItemArc);
      ASSERT_EQ(GridModel.PointCount, 13);
      EXPECT_FLOAT_EQ(PointPosition(GridModel, 12).x, 6);
      EXPECT_FLOAT_EQ(PointPosition(GridModel, 12).y, 3) << "the rise typed, not the one entered before";
      EXPECT_EQ(f.pnInfo.Width(), 0);
    });
  }
}

// Text that Enter refuses is refused on every way out, told once: the box
// keeps it and the focus, the operation and its mode stay, the close waits.
// For a pair, the box that holds the text takes the focus, whichever box
// was left.
TEST_F(GridLeaveTest, TextEnterRefusesIsRefusedAloudOnLeavingAHintBox) {
  OnEachWay({Way::Tab, Way::ShiftTab, Way::ModeButton, Way::PlanClick, Way::Close}, [&](Way way) {
    WriteGrid({6, 6, 6}, {4, 4});
    const std::size_t boxes = driver.Boxes().size();
    Show([&](TGridLine& f) {
      // A point on a line: abc.
      driver.Click(f.BitBtn3);
      ClickBetween(f, 5, 6);
      driver.Type(f.edLocalXY, "abc");
      driver.Answer(ui::mrOk, kNoNumber);
      Leave(f, f.edLocalXY, way);
      EXPECT_EQ(driver.Boxes().size(), boxes + 1);
      EXPECT_TRUE(f.edLocalXY.Focused());
      EXPECT_EQ(f.edLocalXY.Text(), "abc");
      EXPECT_EQ(GridMode, kGridModePointOn);
      EXPECT_TRUE(GridEdit.HintPanelOpen);
      EXPECT_EQ(GridModel.PointCount, 12);
      EXPECT_EQ(f.ModalResult(), ui::mrNone);
      driver.PressKey(f.edLocalXY, ui::VK_ESCAPE);  // given up

      // An arc rise of a tenth or less.
      driver.Click(f.BitBtn6);
      DragPoints(f, 0, 2);
      driver.Type(f.edLocalR, "0.05");
      driver.Answer(ui::mrOk, "円を作成できません");
      Leave(f, f.edLocalR, way);
      EXPECT_EQ(driver.Boxes().size(), boxes + 2);
      EXPECT_TRUE(f.edLocalR.Focused());
      EXPECT_FALSE(GridEdit.RadiusEntered);
      EXPECT_EQ(GridMode, kGridModeAddArc);
      EXPECT_EQ(f.ModalResult(), ui::mrNone);
      driver.PressKey(f.edLocalR, ui::VK_ESCAPE);

      // A move whose dx is abc, handed on to the dy box and left from there.
      driver.Click(f.BitBtn2);
      ClickPoint(f, 5);
      Retype(f.edXingMoveX, f.edXingMoveX.Text().size(), "abc");
      driver.PressKey(f.edXingMoveX, ui::VK_RETURN);
      ASSERT_TRUE(f.edXingMoveY.Focused());
      driver.Answer(ui::mrOk, kNoNumber);
      Leave(f, f.edXingMoveY, way);
      EXPECT_EQ(driver.Boxes().size(), boxes + 3);
      EXPECT_TRUE(f.edXingMoveX.Focused()) << "the box holding abc";
      EXPECT_FLOAT_EQ(GridModel.Points[5].DX, 0.0f);
      EXPECT_EQ(GridMode, kGridModeMovePoint);
      EXPECT_EQ(f.ModalResult(), ui::mrNone);
      driver.PressKey(f.edXingMoveX, ui::VK_ESCAPE);
    });
  });
}

// Tab went on into the boxes of the panels the window does not show (the
// panel closed, or another mode's), where keys went unseen. It reaches the
// boxes of the open panel only, and never the hidden span grid.
TEST_F(GridLeaveTest, TabReachesOnlyTheBoxesOfTheOpenPanel) {
  WriteGrid({6, 6, 6}, {4, 4});
  Show([&](TGridLine& f) {
    std::vector<ui::TWinControl*> hidden = f.HintBoxes();
    hidden.push_back(&f.sgrSpan);
    auto tabAround = [&](ui::TWinControl* reachable1, ui::TWinControl* reachable2) {
      for (int i = 0; i < 40; ++i) {
        driver.PressKey(f, ui::VK_TAB);
        ui::TWinControl* at = f.ActiveControl();
        if (at == reachable1 || at == reachable2) continue;
        EXPECT_EQ(std::count(hidden.begin(), hidden.end(), at), 0) << at->Name << " after " << i + 1;
      }
    };
    driver.Click(f.BitBtn2);
    tabAround(nullptr, nullptr);
    driver.Click(f.BitBtn2);
    ClickPoint(f, 5);
    ASSERT_TRUE(f.edXingMoveX.Focused());
    tabAround(&f.edXingMoveX, &f.edXingMoveY);
    EXPECT_TRUE(driver.Boxes().empty());
  });
}

// ---- what leaves no box ----------------------------------------------------------------------

// The right button on the drawing applies the entry as the boxes show it,
// once, and the choice buttons of the panel set up the entry typed beside
// them: neither takes the entry on its way.
TEST_F(GridLeaveTest, TheRightClickAndTheChoiceButtonsLeaveNoBox) {
  WriteGrid({6, 6, 6}, {4, 4}, [](TGridModel& m) {
    const std::int32_t p = AddPointAt(m, 0, 12);
    AddStraightStreet(m, {8, p});
  });
  Show([&](TGridLine& f) {
    // X1 and the street going on from it, joined under the name typed.
    driver.Click(f.BitBtn10);
    ClickBetween(f, 0, 4);
    ClickBetween(f, 8, 12);
    driver.MouseClick(f.pbGrid, 1, 1, ui::mbRight);
    Retype(f.edStreetName, 2, "XA");
    driver.MouseClick(f.pbGrid, 1, 1, ui::mbRight);
    ASSERT_EQ(GridModel.StreetCount, 7);
    EXPECT_EQ(GridModel.StreetNames[3].str(), "XA");
    EXPECT_EQ(ItemEnds(GridModel, 3), (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 4}, {4, 8}, {8, 12}}));

    // 2 typed, then 個  数 chosen: Enter adds two points.
    driver.Click(f.BitBtn3);
    ClickBetween(f, 5, 6);
    driver.Type(f.edLocalXY, "2");
    driver.Click(f.bbAddOnLine);
    EXPECT_EQ(f.bbAddOnLine.Caption(), "個  数");
    EXPECT_TRUE(f.edLocalXY.Focused());
    EXPECT_EQ(GridModel.PointCount, 13);
    driver.PressKey(f.edLocalXY, ui::VK_RETURN);
    EXPECT_EQ(GridModel.PointCount, 15);
    // 3 typed and applied by the right button: three points, once.
    ClickBetween(f, 1, 2);
    driver.Type(f.edLocalXY, "3");
    driver.MouseClick(f.pbGrid, 1, 1, ui::mbRight);
    EXPECT_EQ(GridModel.PointCount, 18);

    // The end a length is measured from, chosen after the length is typed.
    driver.Click(f.bbAngleLn);
    ClickBetween(f, 4, 5);
    driver.Type(f.cbxAngleLen, "2");
    driver.Click(f.bbAngleLen);
    EXPECT_EQ(f.bbAngleLen.Caption(), "緑→ｍ");
    EXPECT_TRUE(f.cbxAngleLen.Focused());
    EXPECT_EQ(GridModel.PointCount, 18);
    EXPECT_TRUE(driver.Boxes().empty());
    // A length without its angle would be refused by the close: given up.
    driver.PressKey(f.cbxAngleLen, ui::VK_ESCAPE);
  });
}

}  // namespace
}  // namespace vorn::test
