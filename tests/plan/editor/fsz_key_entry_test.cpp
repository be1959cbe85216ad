// The information panel's keyboard entry as a user types: Enter commits or
// moves on, Esc resets, the arrows move between the fields of a tool, the
// value history, the foundation floor's footing names, the opening entry
// with its position pad and size check, the arc rise, and the deletes in
// the opening lists.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "fsz_window_fixture.h"
#include "plan/editor/info_panel_layout.h"

namespace vorn::test {
namespace {

class FszKeyEntryTest : public FszWindowTest {
 protected:
  // Replaces the text of a field as a user does: to its end, erase, type.
  void Retype(ui::TWinControl& box, const std::string& current, const std::string& text) {
    driver.PressKey(box, ui::VK_END);
    for (std::size_t i = 0; i < current.size(); ++i) driver.PressKey(box, ui::VK_BACK);
    driver.Type(box, text);
  }
  void Enter(ui::TComboBox& box, const std::string& text) {
    Retype(box, box.Text(), text);
    driver.PressKey(box, ui::VK_RETURN);
  }
  // The ways out of a panel field other than Enter: a click on the empty
  // corner of the plan away from the panel, or on a tool button.
  enum class Way { Tab, ShiftTab, PlanClick, ToolClick };
  static const char* NameOf(Way way) {
    constexpr const char* kNames[] = {"Tab", "Shift+Tab", "a click in the plan", "a click on a tool button"};
    return kNames[static_cast<int>(way)];
  }
  void Leave(TFsz& w, ui::TWinControl& field, Way way) {
    switch (way) {
      case Way::Tab: driver.PressKey(field, ui::VK_TAB); break;
      case Way::ShiftTab: driver.PressKey(field, ui::VK_TAB, ui::ssShift); break;
      case Way::PlanClick: driver.MouseClick(w.pbFszH, w.pbFszH.Width() - 5, w.pbFszH.Height() - 5); break;
      case Way::ToolClick: driver.Click(w.bbItem2); break;
    }
  }
  // The marks the mouse code leaves on a picked element: the first girder
  // run of grid row 1, a column node.
  static void MarkRun(TFszModel& m) {
    m.GBW[1][0].Status = -2;
    m.SelRow = 1;
    m.SelSeg = 0;
  }
  static std::function<void(TFszModel&)> MarkNode(std::int32_t node) {
    return [node](TFszModel& m) {
      m.Column[node].Status = -2;
      m.SelNode = node;
    };
  }
  // A tool chosen by its buttons, then an element picked (as the mouse code
  // does: marked, selected) and the panel opened beside it.
  void Pick(TFsz& w, int partItem, ui::TButton* tool, const std::function<void(TFszModel&)>& mark) {
    if (partItem >= 0) driver.ChooseItem(w.cbPart, partItem);
    driver.Click(*tool);
    TFszModel& m = w.Model();
    mark(m);
    m.TargetSelected = 1;
    w.ShowPlanInfo();
    w.ShowInfoPanel(120, 120);
    driver.ProcessEvents();
  }
  // The arc tool on the chord from node 0 to node 1, its rise box shown.
  void PickArcChord(TFsz& w) {
    Pick(w, -1, &w.bbRLineAdd, [](TFszModel& m) {
      m.AnchorNode = 0;
      m.EndNode = 1;
    });
  }
};

TEST_F(FszKeyEntryTest, EnterCommitsANameAndKeepsEachTypedValueOnce) {
  Floors();
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    Pick(w, 1, &w.bbItem1, MarkRun);
    EXPECT_TRUE(w.pnInfoGName.Visible());
    EXPECT_FALSE(w.pnInfoFCName.Visible());
    const int before = w.cbxGName.Items.Count();
    const int listed = w.lbxListName.Items.Count();
    Enter(w.cbxGName, "G5");
    EXPECT_EQ(m.GBW[1][0].Name.str(), "G5");
    EXPECT_FALSE(w.pnInfo.Visible()) << "the reset closes the panel";
    EXPECT_EQ(w.lbxListName.Items.Count() - listed, 1) << "the member-name list learns it too";
    Pick(w, -1, &w.bbItem1, MarkRun);  // the tool fills the name list afresh
    const int listedAgain = w.lbxListName.Items.Count();
    Enter(w.cbxGName, " G5 ");
    EXPECT_EQ(w.cbxGName.Items.Count(), before + 1) << "a value differing by blanks is the same";
    EXPECT_EQ(w.lbxListName.Items.Count(), listedAgain);
    EXPECT_EQ(w.cbxGName.Items[before], "G5");
    // Esc ends the tool's pick without a commit.
    Pick(w, -1, &w.bbItem1, MarkRun);
    Retype(w.cbxGName, w.cbxGName.Text(), "G9");
    driver.PressKey(w.cbxGName, ui::VK_ESCAPE);
    EXPECT_EQ(m.GBW[1][0].Name.str(), " G5 ") << "as typed the second time";
    EXPECT_EQ(m.GBW[1][0].Status, 0);
    driver.CheckLayout(w);
  });
}

TEST_F(FszKeyEntryTest, EnterAndTheArrowsMoveBetweenTheFieldsOfATool) {
  Floors();
  Show([&](TFsz& w) {
    struct Case {
      int partItem;          // -1: the line tools
      ui::TButton* tool;
      ui::TWinControl* from;
      int key;
      ui::TWinControl* to;
    } cases[] = {
        {0, &w.bbItem5, &w.cbxSetBackX, ui::VK_DOWN, &w.cbxSetBackY},
        {0, &w.bbItem5, &w.cbxSetBackY, ui::VK_DOWN, &w.cbxSetBackH},
        {0, &w.bbItem5, &w.cbxSetBackY, ui::VK_UP, &w.cbxSetBackX},
        {0, &w.bbItem5, &w.cbxSetBackH, ui::VK_UP, &w.cbxSetBackY},
        {1, &w.bbItem3, &w.cbxSLSt, ui::VK_DOWN, &w.cbxSLEd},
        {1, &w.bbItem3, &w.cbxSLEd, ui::VK_UP, &w.cbxSLSt},
        {2, &w.bbItem3, &w.cbxWallHeightSt, ui::VK_DOWN, &w.cbxWallHeightEd},
        {2, &w.bbItem3, &w.cbxWallHeightEd, ui::VK_UP, &w.cbxWallHeightSt},
        {2, &w.bbItem5, &w.cbxWCBD, ui::VK_RETURN, &w.cbxWCBN},
        {2, &w.bbItem5, &w.cbxWCBN, ui::VK_UP, &w.cbxWCBD},
        {-1, &w.bbXingOffLine, &w.cbxAddXingX, ui::VK_RETURN, &w.cbxAddXingY},
        {-1, &w.bbXingOffLine, &w.cbxAddXingY, ui::VK_UP, &w.cbxAddXingX},
        {-1, &w.bbAngleLn, &w.cbxAngleLen, ui::VK_DOWN, &w.cbxAngle},
        {-1, &w.bbAngleLn, &w.cbxAngle, ui::VK_DOWN, &w.cbxAngleLen},
    };
    for (const Case& c : cases) {
      Pick(w, c.partItem, c.tool, [](TFszModel&) {});
      if (c.from == &w.cbxAddXingX) Retype(*c.from, static_cast<ui::TComboBox*>(c.from)->Text(), "1.5");
      driver.PressKey(*c.from, c.key);
      EXPECT_TRUE(c.to->Focused()) << c.from->Name << " key " << c.key << " -> " << c.to->Name;
      driver.CheckLayout(w);
      w.ResetFszEditMode();
    }
    // Enter in the start level copies it into the end level.
    Pick(w, 1, &w.bbItem3, [](TFszModel&) {});
    Enter(w.cbxSLSt, "0.25");
    EXPECT_EQ(w.cbxSLEd.Text(), "0.25");
    EXPECT_TRUE(w.cbxSLEd.Focused());
    // The second face field only while a second axis is in use.
    Pick(w, 0, &w.bbItem2, [](TFszModel& m) { m.SelNode = 0; });
    w.State.FaceChoice2 = 9999;
    driver.PressKey(w.cbxFCRefFace1, ui::VK_DOWN);
    EXPECT_TRUE(w.cbxFCRefFace1.Focused());
    w.State.FaceChoice2 = 2;
    driver.PressKey(w.cbxFCRefFace1, ui::VK_DOWN);
    EXPECT_TRUE(w.cbxFCRefFace2.Focused());
  });
}

TEST_F(FszKeyEntryTest, TheFoundationFloorTakesFootingNamesOnly) {
  Floors();
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    struct Case {
      const char* name;
      bool stored;
    } cases[] = {{"F2", true}, {"f3", true}, {"C1", false}};
    for (const Case& c : cases) {
      Pick(w, 0, &w.bbItem1, MarkNode(4));
      if (!c.stored) driver.Answer(ui::mrOk, "基礎階で柱は入力できません");
      Enter(w.cbxFCName, c.name);
      EXPECT_EQ(m.Column[4].Name.str(), c.stored ? c.name : "f3") << c.name;
      EXPECT_EQ(m.Column[4].Status, 0) << "reset after " << c.name;
    }
    EXPECT_EQ(driver.Boxes().size(), 1u);
    // On the floor above the basement any name passes here.
    driver.ChooseItem(w.cbFloor, 0);
    Pick(w, 0, &w.bbItem1, MarkNode(4));
    Enter(w.cbxFCName, "C1");
    EXPECT_EQ(m.Column[4].Name.str(), "C1");
  });
}

// The name box completes from the names typed before, in their own case:
// `f` typed where F2 was named showed `f2` (the completion ignored case and
// kept the letter typed), and Enter placed "f2", a name no list holds.
TEST_F(FszKeyEntryTest, TheNameBoxCompletesOnlyToANameSpelledAsTyped) {
  Floors();
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    Pick(w, 0, &w.bbItem1, MarkNode(4));
    Enter(w.cbxFCName, "F2");
    ASSERT_EQ(m.Column[4].Name.str(), "F2");
    const struct {
      const char* typed;
      const char* shown;
    } cases[] = {{"f", "f"}, {"F", "F2"}};
    for (const auto& c : cases) {
      SCOPED_TRACE(c.typed);
      Pick(w, 0, &w.bbItem1, MarkNode(5));
      Retype(w.cbxFCName, w.cbxFCName.Text(), c.typed);
      EXPECT_EQ(w.cbxFCName.Text(), c.shown);
      driver.PressKey(w.cbxFCName, ui::VK_RETURN);
      EXPECT_EQ(m.Column[5].Name.str(), c.shown);
    }
  });
}

// The wall-end bar box, by Enter on to the count box and by Tab and
// Shift+Tab between the two: a size typed over the text is taken ("13" is
// D13) when the count box is left, nothing takes the bars off, and any other text
// is refused aloud: the box shows the picked node's bars again and keeps the
// focus, and the nodes keep their bars and their marks.
TEST_F(FszKeyEntryTest, AWallEndBarTypedByTabOrEnterIsKeptOrRefusedAloud) {
  Floors();
  BarNames[1] = "D10";
  BarNames[2] = "D13";
  BarNames[3] = "D16";
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    const TFszIronRec& iron = m.NodeIron[0];
    auto bars = [&] { return std::vector<int>{iron.Bar1, iron.Count1, iron.Bar2, iron.Count2}; };
    auto pick = [&](const TFszIronRec& held) {
      m.NodeIron[0] = held;
      Pick(w, 2, &w.bbItem5, MarkNode(0));
    };
    pick(TFszIronRec{2, 0, 4, 0, {}});
    ASSERT_EQ(w.cbxWCBD.Text(), "D13");
    Enter(w.cbxWCBD, "16");
    EXPECT_TRUE(w.cbxWCBN.Focused());
    Enter(w.cbxWCBN, "3");
    EXPECT_EQ(bars(), (std::vector<int>{3, 3, 0, 0}));
    EXPECT_EQ(m.Column[0].Status, 0);

    // Shift+Tab from the count selects the bar text; what is typed replaces it.
    pick(TFszIronRec{3, 0, 3, 0, {}});
    driver.Click(w.cbxWCBN);
    driver.PressKey(w.cbxWCBN, ui::VK_TAB, ui::ssShift);
    ASSERT_TRUE(w.cbxWCBD.Focused());
    driver.Type(w.cbxWCBD, "13");
    EXPECT_EQ(w.cbxWCBD.Text(), "13");
    driver.PressKey(w.cbxWCBD, ui::VK_TAB);
    ASSERT_TRUE(w.cbxWCBN.Focused());
    driver.Type(w.cbxWCBN, "5");
    driver.PressKey(w.cbxWCBN, ui::VK_RETURN);
    EXPECT_EQ(bars(), (std::vector<int>{2, 5, 0, 0}));
    EXPECT_TRUE(driver.Boxes().empty());

    // Typed and left by Tab, the bars wait in the count box, and leaving that
    // box (here by a click on the plan) takes them with the count it shows.
    pick(TFszIronRec{2, 0, 4, 0, {}});
    driver.Click(w.cbxWCBD);
    Retype(w.cbxWCBD, w.cbxWCBD.Text(), "16");
    driver.PressKey(w.cbxWCBD, ui::VK_TAB);
    ASSERT_TRUE(w.cbxWCBN.Focused());
    EXPECT_EQ(bars(), (std::vector<int>{2, 4, 0, 0})) << "nothing taken before the count box";
    driver.MouseClick(w.pbFszH, w.pbFszH.Width() - 5, w.pbFszH.Height() - 5);
    EXPECT_EQ(bars(), (std::vector<int>{3, 4, 0, 0}));
    EXPECT_TRUE(driver.Boxes().empty());

    // Refused on Enter in the bar box, and on leaving it by Tab, Shift+Tab
    // or a click on the count box (Tab once took it on to the count box,
    // and Enter there refused it).
    for (const char* way : {"Enter", "Tab", "Shift+Tab", "a click"}) {
      SCOPED_TRACE(way);
      const std::string by = way;
      pick(TFszIronRec{2, 0, 4, 0, {}});
      driver.Answer(ui::mrOk, "該当する鉄筋径が登録されていません。");
      if (by == "Enter") {
        Enter(w.cbxWCBD, "X9");
      } else {
        Retype(w.cbxWCBD, w.cbxWCBD.Text(), "X9");
        if (by == "a click") driver.Click(w.cbxWCBN);
        else driver.PressKey(w.cbxWCBD, ui::VK_TAB, by == "Tab" ? ui::TShiftState(0) : ui::TShiftState(ui::ssShift));
      }
      ASSERT_FALSE(driver.Boxes().empty());
      EXPECT_EQ(driver.Boxes().back().Text, "該当する鉄筋径が登録されていません。");
      EXPECT_EQ(w.cbxWCBD.Text(), "D13");
      EXPECT_TRUE(w.cbxWCBD.Focused());
      EXPECT_EQ(bars(), (std::vector<int>{2, 4, 0, 0}));
      EXPECT_EQ(m.Column[0].Status, -2);
      // The bars shown again are selected: a size typed replaces them (the
      // caret once stood after them: D1316).
      driver.Type(w.cbxWCBD, "16");
      EXPECT_EQ(w.cbxWCBD.Text(), "16");
      w.ResetFszEditMode();
    }
    // Nothing and "0" take the bars off, without a word. (A "D" typed alone
    // is completed to the first bar of the box's list, D10.)
    const std::size_t told = driver.Boxes().size();
    for (const char* typed : {"", "0"}) {
      SCOPED_TRACE(typed);
      pick(TFszIronRec{2, 0, 4, 0, {}});
      Enter(w.cbxWCBD, typed);
      Enter(w.cbxWCBN, "4");
      EXPECT_EQ(bars(), (std::vector<int>{0, 0, 0, 0}));
    }
    EXPECT_EQ(driver.Boxes().size(), told);
  });
}

// A field left by Tab, Shift+Tab or a click in the plan runs Enter's row:
// the value typed is taken by the picked members and the pick ends, then
// the click picks afresh (the corner clicked holds nothing). Once, the
// typed name stayed shown and the next pick put the old one back.
TEST_F(FszKeyEntryTest, AFieldLeftAnyWayTakesItsValueAsEnterDoes) {
  Floors();
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    struct Row {
      const char* name;
      int partItem;
      ui::TButton* tool;
      std::function<void(TFszModel&)> mark;
      ui::TComboBox* box;
      const char* typed;
      // What the picked member holds, as the box would show it.
      std::function<std::string()> stored;
      std::function<void()> clear;
    } rows[] = {
        {"footing name", 0, &w.bbItem1,
         MarkNode(4),
         &w.cbxFCName, "F5", [&] { return m.Column[4].Name.str(); }, [&] { m.Column[4].Name = ""; }},
        {"girder name", 1, &w.bbItem1, MarkRun, &w.cbxGName, "G7", [&] { return m.GBW[1][0].Name.str(); },
         [&] { m.GBW[1][0].Name = ""; }},
        {"wall name", 2, &w.bbItem1,
         [](TFszModel& mm) {
           mm.GBW[1][0].WStatus = -2;
           mm.SelRow = 1;
           mm.SelSeg = 0;
         },
         &w.cbxWName, "W3", [&] { return m.GBW[1][0].WName.str(); }, [&] { m.GBW[1][0].WName = ""; }},
        // The end box of the girder levels commits both ends; the start box
        // holds the same level, so the whole run lies at it.
        {"girder end level", 1, &w.bbItem3, MarkRun, &w.cbxSLEd, "0.3",
         [&] {
           const TFszGBWRec& g = m.GBW[1][0];
           return g.TopLevelSt == 0.3f && g.TopLevelEd == 0.3f ? std::string("0.3") : std::string("-");
         },
         [&] { m.GBW[1][0].TopLevelSt = m.GBW[1][0].TopLevelEd = 0.0f; }},
    };
    for (const Row& r : rows) {
      for (Way way : {Way::Tab, Way::ShiftTab, Way::PlanClick}) {
        SCOPED_TRACE(std::string(r.name) + ", " + NameOf(way));
        r.clear();
        Pick(w, r.partItem, r.tool, r.mark);
        if (r.box == &w.cbxSLEd) w.cbxSLSt.SetText("0.3");
        driver.Click(*r.box);
        Retype(*r.box, r.box->Text(), r.typed);
        Leave(w, *r.box, way);
        EXPECT_EQ(r.stored(), r.typed);
        EXPECT_GE(r.box->Items.IndexOf(r.typed), 0) << "kept in the box's history";
        if (way != Way::PlanClick) {
          EXPECT_FALSE(w.pnInfo.Visible()) << "the pick ends as on Enter";
          EXPECT_TRUE(w.edDumyDel.Focused()) << "the key goes no further";
        }
        w.ResetFszEditMode();
      }
    }
    EXPECT_TRUE(driver.Boxes().empty());
  });
}

// A field the user did not change is left without taking anything: the
// name box shows the picked girder's name, or what the program put there.
TEST_F(FszKeyEntryTest, AnUntouchedFieldIsLeftWithoutTakingIt) {
  Floors();
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    for (Way way : {Way::Tab, Way::PlanClick}) {
      SCOPED_TRACE(NameOf(way));
      Pick(w, 1, &w.bbItem1, MarkRun);
      w.cbxGName.SetText("G9");
      driver.Click(w.cbxGName);
      Leave(w, w.cbxGName, way);
      EXPECT_EQ(m.GBW[1][0].Name.str(), "");
      w.ResetFszEditMode();
    }
  });
}

// The start box of a pair hands its value to the end box as Enter does,
// and takes nothing itself; the end box then holds the user's value, with
// the focus: left without a change, it commits both. A way out that leads
// out of the pair (a click on the plan or on a tool) leaves the end box in
// turn, so the entry is taken then (it was left waiting in the end box and
// dropped by the next tool).
TEST_F(FszKeyEntryTest, TheStartBoxOfAPairHandsItsValueOnAndTheEndBoxTakesBoth) {
  Floors();
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    auto pick = [&] {
      Pick(w, 1, &w.bbItem3, MarkRun);
    };
    for (Way way : {Way::Tab, Way::ShiftTab, Way::PlanClick, Way::ToolClick}) {
      SCOPED_TRACE(NameOf(way));
      pick();
      w.cbxSLEd.SetText("");
      m.GBW[1][0].TopLevelSt = m.GBW[1][0].TopLevelEd = 0.0f;
      driver.Click(w.cbxSLSt);
      Retype(w.cbxSLSt, w.cbxSLSt.Text(), "0.25");
      Leave(w, w.cbxSLSt, way);
      EXPECT_EQ(w.cbxSLEd.Text(), "0.25");
      if (way == Way::Tab || way == Way::ShiftTab) {
        EXPECT_EQ(m.GBW[1][0].TopLevelSt, 0.0f) << "nothing taken before the end box";
        EXPECT_TRUE(w.cbxSLEd.Focused()) << "the entry waits there";
      } else {
        EXPECT_EQ(m.GBW[1][0].TopLevelSt, 0.25f) << "taken as the pair is left";
        EXPECT_EQ(m.GBW[1][0].TopLevelEd, 0.25f);
      }
      EXPECT_TRUE(driver.Boxes().empty());
      w.ResetFszEditMode();
    }
    // Tab on from the end box: both ends at 0.25.
    pick();
    driver.Click(w.cbxSLSt);
    Retype(w.cbxSLSt, w.cbxSLSt.Text(), "0.25");
    driver.PressKey(w.cbxSLSt, ui::VK_TAB);
    ASSERT_TRUE(w.cbxSLEd.Focused());
    driver.PressKey(w.cbxSLEd, ui::VK_TAB);
    EXPECT_EQ(m.GBW[1][0].TopLevelSt, 0.25f);
    EXPECT_EQ(m.GBW[1][0].TopLevelEd, 0.25f);
    EXPECT_FALSE(w.pnInfo.Visible());
  });
}

// 7x in the first box of a pair was handed on unchecked: the refusal came
// from the other box, naming 7x there. Each start box is now read as the
// commit reads it when it hands its value on, by Enter or any way out: a
// text that is no value is told once in its own box, which keeps the focus,
// and nothing goes to the partner.
TEST_F(FszKeyEntryTest, AStartBoxIsCheckedWhenItHandsItsValueOn) {
  Floors();
  Show([&](TFsz& w) {
    auto node = MarkNode(4);
    auto run = [](TFszModel& mm) {
      mm.GBW[1][0].Status = mm.GBW[1][0].WStatus = -2;
      mm.SelRow = 1;
      mm.SelSeg = 0;
    };
    struct Pair {
      const char* name;
      int partItem;  // -1: the line tools
      ui::TButton* tool;
      std::function<void(TFszModel&)> mark;
      ui::TComboBox* start;
      ui::TComboBox* partner;
    } pairs[] = {
        {"偏芯", 0, &w.bbItem2, node, &w.cbxFCRefFace1, &w.cbxFCRefFace2},
        {"S.B. X", 0, &w.bbItem5, node, &w.cbxSetBackX, &w.cbxSetBackY},
        {"S.B. Y", 0, &w.bbItem5, node, &w.cbxSetBackY, &w.cbxSetBackH},
        {"梁 高低", 1, &w.bbItem3, run, &w.cbxSLSt, &w.cbxSLEd},
        {"壁 高さ", 2, &w.bbItem3, run, &w.cbxWallHeightSt, &w.cbxWallHeightEd},
        {"線外", -1, &w.bbXingOffLine, [](TFszModel&) {}, &w.cbxAddXingX, &w.cbxAddXingY},
        {"角度", -1, &w.bbAngleLn, run, &w.cbxAngleLen, &w.cbxAngle},
    };
    for (const Pair& p : pairs) {
      // Enter, then two of the other ways out.
      for (const std::optional<Way> way : {std::optional<Way>(), std::optional<Way>(Way::Tab),
                                           std::optional<Way>(Way::PlanClick)}) {
        SCOPED_TRACE(std::string(p.name) + ", " + (way ? NameOf(*way) : "Enter"));
        Pick(w, p.partItem, p.tool, p.mark);
        w.State.FaceChoice2 = 2;  // 偏芯 of both axes
        const std::string partner = p.partner->Text();
        driver.Click(*p.start);
        Retype(*p.start, p.start->Text(), "7x");
        const std::size_t boxes = driver.Boxes().size();
        driver.Answer(ui::mrOk, "'7x' は有効な浮動小数点数ではありません。");
        if (way) Leave(w, *p.start, *way);
        else driver.PressKey(*p.start, ui::VK_RETURN);
        EXPECT_EQ(driver.Boxes().size(), boxes + 1);
        EXPECT_TRUE(p.start->Focused());
        EXPECT_EQ(p.start->Text(), "7x");
        EXPECT_EQ(p.partner->Text(), partner) << "nothing handed on";
        driver.PressKey(*p.start, ui::VK_ESCAPE);
        w.ResetFszEditMode();
      }
    }
  });
}

// 7x in 偏芯's first box, Enter: it went on to the second box, whose Enter
// refused naming 7x, and a click on the first box to mend it brought the
// same message back, again and again. The message now comes from the box
// holding 7x, which keeps the focus: a click there says nothing more, and
// once mended the entry is taken. 7x that reaches the second box's Enter
// unread (typed over an entered 0.1 and left by Down) is refused the same
// way: the focus goes to the box holding it, not the box the key was
// pressed in.
TEST_F(FszKeyEntryTest, AMessageNamingABoxOfAPairLeavesTheUserInIt) {
  for (const bool fromSecond : {false, true}) {
    SCOPED_TRACE(fromSecond ? "Enter in the second box" : "Enter in the first box");
    Floors();
    const std::size_t boxes = driver.Boxes().size();
    Show([&](TFsz& w) {
      TFszModel& m = w.Model();
      Pick(w, 0, &w.bbItem2, MarkNode(0));  // F1
      w.State.FaceChoice2 = 2;  // both axes
      const float y = m.Column[0].FaceOffsetY, x = m.Column[0].FaceOffsetX;
      driver.Click(w.cbxFCRefFace1);
      if (fromSecond) {
        Enter(w.cbxFCRefFace1, "0.1");
        ASSERT_TRUE(w.cbxFCRefFace2.Focused());
        driver.PressKey(w.cbxFCRefFace2, ui::VK_UP);
        ASSERT_TRUE(w.cbxFCRefFace1.Focused());
      }
      Retype(w.cbxFCRefFace1, w.cbxFCRefFace1.Text(), "7x");
      driver.Answer(ui::mrOk, "'7x' は有効な浮動小数点数ではありません。");
      if (fromSecond) {
        driver.PressKey(w.cbxFCRefFace1, ui::VK_DOWN);
        ASSERT_TRUE(w.cbxFCRefFace2.Focused());
        ASSERT_EQ(driver.Boxes().size(), boxes);
        driver.PressKey(w.cbxFCRefFace2, ui::VK_RETURN);
      } else {
        driver.PressKey(w.cbxFCRefFace1, ui::VK_RETURN);
      }
      ASSERT_EQ(driver.Boxes().size(), boxes + 1);
      EXPECT_TRUE(w.cbxFCRefFace1.Focused());
      EXPECT_EQ(w.cbxFCRefFace1.Text(), "7x");
      EXPECT_EQ(m.Column[0].FaceOffsetY, y);
      EXPECT_EQ(m.Column[0].FaceOffsetX, x);
      driver.Click(w.cbxFCRefFace1);
      EXPECT_EQ(driver.Boxes().size(), boxes + 1);
      Enter(w.cbxFCRefFace1, "0.3");
      ASSERT_TRUE(w.cbxFCRefFace2.Focused());
      Enter(w.cbxFCRefFace2, "0.2");
      EXPECT_EQ(m.Column[0].FaceOffsetY, 0.3f);
      EXPECT_EQ(m.Column[0].FaceOffsetX, 0.2f);
      EXPECT_EQ(driver.Boxes().size(), boxes + 1);
    });
  }
}

// A start level left by a click on the plan was handed on and left waiting
// in the end box, which the next tool dropped without a word. Leaving a
// pair's first box for the plan, a tool or the close now takes the entry as
// Enter in each box would; the set-back's three boxes are taken through.
TEST_F(FszKeyEntryTest, AStartValueLeftForThePlanOrAnotherToolIsTakenNotDropped) {
  Floors();
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    Pick(w, 1, &w.bbItem3, MarkRun);
    driver.Click(w.cbxSLSt);
    Retype(w.cbxSLSt, w.cbxSLSt.Text(), "0.25");
    Leave(w, w.cbxSLSt, Way::PlanClick);
    driver.Click(w.bbItem1);  // another tool
    EXPECT_EQ(m.GBW[1][0].TopLevelSt, 0.25f);
    EXPECT_EQ(m.GBW[1][0].TopLevelEd, 0.25f);

    Pick(w, 0, &w.bbItem5, MarkNode(4));
    driver.Click(w.cbxSetBackX);
    Retype(w.cbxSetBackX, w.cbxSetBackX.Text(), "0.5");
    Leave(w, w.cbxSetBackX, Way::ToolClick);
    EXPECT_EQ(m.Column[4].SetBackX, 0.5f);
    EXPECT_FALSE(w.pnInfo.Visible());

    // The close, which saves the floor after.
    Pick(w, 1, &w.bbItem3, MarkRun);
    driver.Click(w.cbxSLSt);
    Retype(w.cbxSLSt, w.cbxSLSt.Text(), "0.3");
    EXPECT_TRUE(driver.Boxes().empty());
  });
  PlanFixture probe;
  probe.m().WorkDir = f.dir();
  CurFloor = 1;
  ASSERT_TRUE(LoadFloorPlan(probe.m()));
  EXPECT_EQ(probe.m().GBW[1][0].TopLevelSt, 0.3f);
  EXPECT_EQ(probe.m().GBW[1][0].TopLevelEd, 0.3f);
}

// Where Enter refuses, leaving refuses the same way: told once, nothing
// taken, the key or click dropped (the tool stays), and the field keeps the
// focus with the text typed. On the foundation floor a column name ends the
// pick as Enter does.
TEST_F(FszKeyEntryTest, AValueEnterRefusesIsRefusedOnLeavingToo) {
  Floors();
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    for (Way way : {Way::Tab, Way::ShiftTab, Way::PlanClick, Way::ToolClick}) {
      SCOPED_TRACE(NameOf(way));
      // An arc rise of a tenth: no circle; the arc tool waits for another.
      PickArcChord(w);
      driver.Click(w.cbxGBWR);
      Retype(w.cbxGBWR, w.cbxGBWR.Text(), "0.1");
      const std::size_t before = driver.Boxes().size();
      driver.Answer(ui::mrOk, "円を作成できません");
      Leave(w, w.cbxGBWR, way);
      const std::size_t told = driver.Boxes().size();
      EXPECT_EQ(told, before + 1);
      EXPECT_EQ(w.State.ArcPending, 0);
      EXPECT_EQ(m.SubMode, 4);
      EXPECT_TRUE(w.cbxGBWR.Focused());
      EXPECT_EQ(w.cbxGBWR.Text(), "0.1");
      driver.PressKey(w.cbxGBWR, ui::VK_ESCAPE);  // given up: the next click goes on
      // A slab opening whose size multiplies to below 0.
      driver.ChooseItem(w.cbFloor, 0);
      Pick(w, 4, &w.bbItem3, [](TFszModel& mm) {
        mm.SelRegion = 0;
        mm.SlabRegion[0].Status = -2;
      });
      const std::int32_t openings = m.SlabRegion[0].OpenCount;
      driver.Click(w.edSPWFormulaEntry);
      Retype(w.edSPWFormulaEntry, w.edSPWFormulaEntry.Text(), "0.9*-0.6");
      driver.Answer(ui::mrOk, "記述に誤りがあります");
      Leave(w, w.edSPWFormulaEntry, way);
      EXPECT_EQ(driver.Boxes().size(), told + 1);
      EXPECT_EQ(m.SlabRegion[0].OpenCount, openings);
      EXPECT_EQ(m.SubMode, 3);
      EXPECT_TRUE(w.edSPWFormulaEntry.Focused());
      EXPECT_EQ(w.edSPWFormulaEntry.Text(), "0.9*-0.6");
      driver.PressKey(w.edSPWFormulaEntry, ui::VK_ESCAPE);
      // A column on the foundation floor.
      driver.ChooseItem(w.cbFloor, FloorCount - 1);
      Pick(w, 0, &w.bbItem1, MarkNode(4));
      const std::string name = m.Column[4].Name.str();
      driver.Click(w.cbxFCName);
      Retype(w.cbxFCName, w.cbxFCName.Text(), "C1");
      driver.Answer(ui::mrOk, "基礎階で柱は入力できません");
      Leave(w, w.cbxFCName, way);
      EXPECT_EQ(driver.Boxes().size(), told + 2);
      EXPECT_EQ(m.Column[4].Name.str(), name);
      EXPECT_EQ(m.Column[4].Status, 0) << "the pick ends, as on Enter";
      EXPECT_EQ(m.SubMode, 1);
      w.ResetFszEditMode();
    }
  });
}

// A click in the box's own text moves the caret there and leaves nothing: a
// rise that Enter refuses is not checked, and what is typed next goes in
// where the click put the caret.
TEST_F(FszKeyEntryTest, AClickInTheBoxsOwnTextMovesTheCaretAndChecksNothing) {
  Floors();
  Show([&](TFsz& w) {
    PickArcChord(w);
    driver.Click(w.cbxGBWR);
    Retype(w.cbxGBWR, w.cbxGBWR.Text(), "0.1");
    const std::size_t before = driver.Boxes().size();
    driver.MouseClick(w.cbxGBWR, 6, w.cbxGBWR.Height() / 2);  // before the text's first character
    EXPECT_EQ(driver.Boxes().size(), before);
    EXPECT_TRUE(w.cbxGBWR.Focused());
    driver.Type(w.cbxGBWR, "1");
    EXPECT_EQ(w.cbxGBWR.Text(), "10.1");
    EXPECT_EQ(w.Model().SubMode, 4);
    driver.PressKey(w.cbxGBWR, ui::VK_ESCAPE);
  });
}

// The window's close takes what is typed, as Enter would, before the floor
// is saved.
TEST_F(FszKeyEntryTest, TheCloseTakesATypedName) {
  Floors();
  Show([&](TFsz& w) {
    Pick(w, 0, &w.bbItem1, MarkNode(0));
    driver.Click(w.cbxFCName);
    Retype(w.cbxFCName, w.cbxFCName.Text(), "F9");
  });
  EXPECT_EQ(SavedName(1), "F9");
}

// The opening panel's pad and multipliers and the face buttons set up the
// entry typed beside them: a click on one leaves the field waiting for
// Enter, which then takes the entry once. The right button on the plan
// applies the entry as the fields show it, once.
TEST_F(FszKeyEntryTest, ClicksThatSetUpAnEntryLeaveItsFieldWaiting) {
  Floors();
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    driver.ChooseItem(w.cbFloor, 0);
    auto pickSlab = [&] {
      Pick(w, 4, &w.bbItem3, [](TFszModel& mm) {
        mm.SelRegion = 0;
        mm.SlabRegion[0].Status = -2;
      });
    };
    pickSlab();
    const std::int32_t openings = m.SlabRegion[0].OpenCount;
    driver.Click(w.edSPWFormulaEntry);
    Retype(w.edSPWFormulaEntry, w.edSPWFormulaEntry.Text(), "0.9*0.6");
    driver.Click(w.bbMul3);
    EXPECT_EQ(m.SlabRegion[0].OpenCount, openings) << "the multiplier takes nothing";
    EXPECT_TRUE(w.edSPWFormulaEntry.Focused());
    driver.PressKey(w.edSPWFormulaEntry, ui::VK_RETURN);
    ASSERT_EQ(m.SlabRegion[0].OpenCount, openings + 1);
    EXPECT_EQ(m.SlabRegion[0].OpenMulti[openings], 3);
    // A point by angle, typed and applied by the right button on the plan:
    // one point, without a word (taken twice, the second time finds no
    // line picked and says the point cannot be made).
    w.ResetFszEditMode();
    Pick(w, -1, &w.bbAngleLn, [&](TFszModel& mm) {
      mm.SelRow = 1;
      mm.SelSeg = 0;
      w.State.InputPending = 1;  // as the left click on the line leaves it: the hover waits
    });
    const std::int32_t nodes = m.ColumnCount;
    driver.Click(w.cbxAngleLen);
    Retype(w.cbxAngleLen, w.cbxAngleLen.Text(), "1");
    driver.Click(w.cbxAngle);
    Retype(w.cbxAngle, w.cbxAngle.Text(), "45");
    driver.MouseClick(w.pbFszH, w.pbFszH.Width() - 5, w.pbFszH.Height() - 5, ui::mbRight);
    EXPECT_EQ(m.ColumnCount, nodes + 1);

    // A name picked in the member-name list instead of the one typed: the
    // list's right click applies it.
    Pick(w, 1, &w.bbItem1, MarkRun);
    w.lbxListName.Items.Clear();
    w.lbxListName.Items.Add("G5");
    driver.Click(w.cbxGName);
    Retype(w.cbxGName, w.cbxGName.Text(), "G8");
    driver.ClickItem(w.lbxListName, 0);
    EXPECT_TRUE(w.cbxGName.Focused());
    driver.MouseClick(w.lbxListName, 10, 5, ui::mbRight);
    EXPECT_EQ(m.GBW[1][0].Name.str(), "G5");

    // The face button of a girder's offset.
    Pick(w, 1, &w.bbItem2, MarkRun);
    driver.Click(w.cbxGRefFace);
    Retype(w.cbxGRefFace, w.cbxGRefFace.Text(), "0.1");
    const std::int32_t rule = w.State.FaceChoice1;
    driver.Click(w.bbGRefFace);
    EXPECT_NE(w.State.FaceChoice1, rule) << "the next face rule";
    EXPECT_TRUE(w.cbxGRefFace.Focused());
    EXPECT_EQ(m.GBW[1][0].GFaceOffset, 0.0f) << "nothing taken yet";
    driver.PressKey(w.cbxGRefFace, ui::VK_RETURN);
    EXPECT_EQ(m.GBW[1][0].GFaceOffset, 0.1f);
    EXPECT_EQ(m.GBW[1][0].GFaceRule, w.State.FaceChoice1);
    EXPECT_TRUE(driver.Boxes().empty());
  });
}

TEST_F(FszKeyEntryTest, ThePositionPadSetsTheSizeStartAndTheBarCounts) {
  Floors();
  Show([&](TFsz& w) {
    driver.ChooseItem(w.cbFloor, 0);
    // A slab opening at B: long side first.
    driver.ChooseItem(w.cbPart, 4);
    driver.Click(w.bbItem3);
    EXPECT_EQ(w.pnFixList.Width(), 124);
    EXPECT_EQ(w.lbRebarCap.Caption(), "開口位置");
    driver.Click(w.pnFix11);
    EXPECT_EQ(w.Model().FixLocate, 11);
    EXPECT_EQ(w.pnSPWLocateEntry.Caption(), "B");
    EXPECT_EQ(w.edSPWFormulaEntry.Text(), "L*");
    EXPECT_EQ(w.lbSPWCap.Caption(), "横 * 縦");
    EXPECT_EQ(w.lbFixReBar.Caption(), "0+2+0");
    driver.Click(w.pnFix14);
    EXPECT_EQ(w.edSPWFormulaEntry.Text(), "S*");
    EXPECT_EQ(w.lbSPWCap.Caption(), "縦 * 横");
    EXPECT_EQ(w.pnFix14.Color(), 0x0085B7E4);
    EXPECT_EQ(w.pnFix11.Color(), platform::gfx::clBtnFace);
    // Steps: no multiplier.
    driver.Click(w.bbItem4);
    EXPECT_EQ(w.lbRebarCap.Caption(), "段差位置");
    EXPECT_FALSE(w.pnMultiBase.Visible());
    driver.Click(w.pnFix10);
    EXPECT_EQ(w.lbSPWCap.Caption(), "横 * 縦 * 段差");
    // A wall opening at B: its width first; the multipliers.
    driver.ChooseItem(w.cbPart, 2);
    driver.Click(w.bbItem4);
    EXPECT_EQ(w.lbOpenMember.Caption(), "建具符号(W*H)");
    driver.Click(w.pnFix11);
    EXPECT_EQ(w.edSPWFormulaEntry.Text(), "W*");
    EXPECT_EQ(w.pnFix11.Color(), 0x00E9DBB8);
    driver.Click(w.pnFix13);
    EXPECT_EQ(w.edSPWFormulaEntry.Text(), "H*");
    EXPECT_EQ(w.lbFixReBar.Caption(), "1+0+0");
    driver.Click(w.bbMul7);
    EXPECT_EQ(w.Model().FixMulti, 7);
    EXPECT_EQ(w.pnSPWMultiEntry.Caption(), "7");
    driver.CheckLayout(w);
  });
}

// A region keeps 12 bytes of an opening's or a step's size: "12.345*12.345"
// was kept as "12.345*12.34", another size, without a word. It is refused
// aloud; the box keeps the text to be shortened, and nothing is added.
TEST_F(FszKeyEntryTest, ARegionSizeLongerThanTheRegionKeepsIsRefusedAloud) {
  Floors();
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    driver.ChooseItem(w.cbFloor, 0);
    Pick(w, 4, &w.bbItem3, [](TFszModel& mm) {
      mm.SelRegion = 0;
      mm.SlabRegion[0].Status = -2;
    });
    const std::int32_t before = m.SlabRegion[0].OpenCount;
    driver.Answer(ui::mrOk, "半角12文字（全角6文字）以内で入力してください");
    Retype(w.edSPWFormulaEntry, w.edSPWFormulaEntry.Text(), "12.345*12.345");
    driver.PressKey(w.edSPWFormulaEntry, ui::VK_RETURN);
    EXPECT_EQ(driver.Boxes().size(), 1u);
    EXPECT_EQ(m.SlabRegion[0].OpenCount, before);
    EXPECT_TRUE(w.edSPWFormulaEntry.Focused());
    EXPECT_EQ(w.edSPWFormulaEntry.Text(), "12.345*12.345");
    driver.PressKey(w.edSPWFormulaEntry, ui::VK_END);
    driver.PressKey(w.edSPWFormulaEntry, ui::VK_BACK);  // 12 bytes
    driver.PressKey(w.edSPWFormulaEntry, ui::VK_RETURN);
    EXPECT_EQ(m.SlabRegion[0].OpenCount, before + 1);
    EXPECT_EQ(w.lbxSPOPen.Items.IndexOf("12.345*12.34"), 0);
    EXPECT_EQ(driver.Boxes().size(), 1u);
  });
}

// The line's name box of the street merge took any length, and the merge
// kept the first 6 bytes: "X10-X11" named the line "X10-X1" without a word.
// The box takes no more than the 6 bytes a line's name keeps, as the
// members' name boxes do.
TEST_F(FszKeyEntryTest, TheLineNameBoxTakesNoMoreThanALineKeeps) {
  Floors();
  Show([&](TFsz& w) {
    // The street tool's lines picked: the name box of sub-mode 21.
    driver.Click(w.bbStreetName);
    Pick(w, -1, &w.bbXingOnLine, [](TFszModel& m) { m.SubMode = 21; });
    ASSERT_TRUE(w.pnInfoStreet.Visible());
    driver.Click(w.cbxStreetName);
    Retype(w.cbxStreetName, w.cbxStreetName.Text(), "X10-X11");
    EXPECT_EQ(w.cbxStreetName.Text(), "X10-X1");
  });
}

TEST_F(FszKeyEntryTest, ARefusedOpeningSizeCommitsNothing) {
  Floors();
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    driver.ChooseItem(w.cbFloor, 0);
    auto pickSlab = [&](TFszModel& mm) {
      ASSERT_GT(LiveRegionCount(mm.SlabCount), 0);
      mm.SelRegion = 0;
      mm.SlabRegion[0].Status = -2;
    };
    Pick(w, 4, &w.bbItem3, pickSlab);
    ASSERT_TRUE(w.pnInfoFix.Visible());
    EXPECT_TRUE(w.pnSPWEntry.Visible());
    const std::int32_t before = m.SlabRegion[0].OpenCount;
    driver.Answer(ui::mrOk, "記述に誤りがあります");
    Retype(w.edSPWFormulaEntry, w.edSPWFormulaEntry.Text(), "0.9*-0.6");
    driver.PressKey(w.edSPWFormulaEntry, ui::VK_RETURN);
    EXPECT_EQ(driver.Boxes().size(), 1u);
    EXPECT_EQ(m.SlabRegion[0].OpenCount, before) << "nothing added after the refusal";
    // An accepted size is listed once among the sizes and added to the region.
    Retype(w.edSPWFormulaEntry, w.edSPWFormulaEntry.Text(), "0.9*0.6");
    driver.PressKey(w.edSPWFormulaEntry, ui::VK_RETURN);
    EXPECT_EQ(m.SlabRegion[0].OpenCount, before + 1);
    EXPECT_EQ(w.lbxSPOPen.Items.IndexOf("0.9*0.6"), 0);
    EXPECT_EQ(w.lbxSPW.Items.Count(), before + 1);
    EXPECT_TRUE(w.pnInfo.Visible()) << "the list stays open for the next opening";
    // Delete in the list removes the chosen opening.
    driver.ClickItem(w.lbxSPW, 0);
    driver.PressKey(w.lbxSPW, ui::VK_DELETE);
    EXPECT_EQ(m.SlabRegion[0].OpenCount, before);
    EXPECT_EQ(w.lbxSPW.Items.Count(), before);
  });
}

TEST_F(FszKeyEntryTest, AWallOpeningLineWhoseIndexNamesNoOpeningRemovesNothing) {
  Floors();
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    TFixAllRec a{};
    a.Name = "AW1";
    a.Row = 3;
    a.Seg = 0;
    a.Multi = 1;
    a.PosCode = 5;
    m.FixAllList = {a};
    Pick(w, 2, &w.bbItem4, [](TFszModel& mm) {
      mm.SelRow = 3;
      mm.SelSeg = 0;
    });
    ASSERT_EQ(w.lbxSPW.Items.Count(), 1);
    EXPECT_EQ(w.lbxSPW.Items[0], "[5] AW1          1          /*-0");
    w.lbxSPW.Items.Set(0, "[5] AW1          1          /*-7");
    w.lbxSPW.SetItemIndex(0);
    w.DeleteWallOpeningEntry();
    EXPECT_EQ(m.FixAllList.size(), 1u);
    w.lbxSPW.Items.Set(0, "[5] AW1          1          /*-0");
    driver.ClickItem(w.lbxSPW, 0);
    driver.PressKey(w.lbxSPW, ui::VK_DELETE);
    EXPECT_TRUE(m.FixAllList.empty());
  });
}

TEST_F(FszKeyEntryTest, AnArcRiseOfATenthOrLessMakesNoCircle) {
  Floors();
  Show([&](TFsz& w) {
    PickArcChord(w);
    driver.Answer(ui::mrOk, "円を作成できません");
    Enter(w.cbxGBWR, "0.1");
    EXPECT_EQ(driver.Boxes().size(), 1u);
    EXPECT_EQ(w.State.ArcPending, 0);
    EXPECT_EQ(w.Model().SubMode, 4) << "the arc tool stays";
    driver.Answer(ui::mrOk, "");
    Enter(w.cbxGBWR, "abc");
    EXPECT_EQ(driver.Boxes().size(), 2u) << "a text that is no number is told";
    driver.PressKey(w.cbxGBWR, ui::VK_ESCAPE);  // the arc given up: the close asks nothing
  });
}

TEST_F(FszKeyEntryTest, TheDumpListsTheNodesOfTheFloor) {
  Floors();
  Show([&](TFsz& w) {
    w.btCheck1Click();
    EXPECT_EQ(w.sgrCheck.RowCount(), 10000);
    EXPECT_EQ(w.sgrCheck.Cells(0, 1), "Column[1]");
    EXPECT_EQ(w.sgrCheck.Cells(1, 1), "3.000");
    EXPECT_EQ(w.pnListName.Width(), 220);
  });
}

}  // namespace
}  // namespace vorn::test
