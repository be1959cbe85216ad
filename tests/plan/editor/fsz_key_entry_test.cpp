// The information panel's keyboard entry as a user types: Enter commits or
// moves on, Esc resets, the arrows move between the fields of a tool, the
// value history, the foundation floor's footing names, the opening entry
// with its position pad and size check, the arc rise, and the deletes in
// the opening lists.
#include <gtest/gtest.h>

#include <cstdlib>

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
};

TEST_F(FszKeyEntryTest, EnterCommitsANameAndKeepsEachTypedValueOnce) {
  Floors();
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    auto pickRun = [&](TFszModel& mm) {
      mm.GBW[1][0].Status = -2;
      mm.SelRow = 1;
      mm.SelSeg = 0;
    };
    Pick(w, 1, &w.bbItem1, pickRun);
    EXPECT_TRUE(w.pnInfoGName.Visible());
    EXPECT_FALSE(w.pnInfoFCName.Visible());
    const int before = w.cbxGName.Items.Count();
    const int listed = w.lbxListName.Items.Count();
    Enter(w.cbxGName, "G5");
    EXPECT_EQ(m.GBW[1][0].Name.str(), "G5");
    EXPECT_FALSE(w.pnInfo.Visible()) << "the reset closes the panel";
    EXPECT_EQ(w.lbxListName.Items.Count() - listed, 1) << "the member-name list learns it too";
    Pick(w, -1, &w.bbItem1, pickRun);  // the tool fills the name list afresh
    const int listedAgain = w.lbxListName.Items.Count();
    Enter(w.cbxGName, " G5 ");
    EXPECT_EQ(w.cbxGName.Items.Count(), before + 1) << "a value differing by blanks is the same";
    EXPECT_EQ(w.lbxListName.Items.Count(), listedAgain);
    EXPECT_EQ(w.cbxGName.Items[before], "G5");
    // Esc ends the tool's pick without a commit.
    Pick(w, -1, &w.bbItem1, pickRun);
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
      Pick(w, 0, &w.bbItem1, [](TFszModel& mm) {
        mm.Column[4].Status = -2;
        mm.SelNode = 4;
      });
      if (!c.stored) driver.Answer(ui::mrOk, "基礎階で柱は入力できません");
      Enter(w.cbxFCName, c.name);
      EXPECT_EQ(m.Column[4].Name.str(), c.stored ? c.name : "f3") << c.name;
      EXPECT_EQ(m.Column[4].Status, 0) << "reset after " << c.name;
    }
    EXPECT_EQ(driver.Boxes().size(), 1u);
    // On the floor above the basement any name passes here.
    driver.ChooseItem(w.cbFloor, 0);
    Pick(w, 0, &w.bbItem1, [](TFszModel& mm) {
      mm.Column[4].Status = -2;
      mm.SelNode = 4;
    });
    Enter(w.cbxFCName, "C1");
    EXPECT_EQ(m.Column[4].Name.str(), "C1");
  });
}

// The wall-end bar box, by Enter on to the count box and by Tab and
// Shift+Tab between the two: a size typed over the text is taken ("13" is
// D13), nothing takes the bars off, and any other text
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
      Pick(w, 2, &w.bbItem5, [](TFszModel& mm) {
        mm.Column[0].Status = -2;
        mm.SelNode = 0;
      });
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
    Pick(w, -1, &w.bbRLineAdd, [](TFszModel& m) {
      m.AnchorNode = 0;
      m.EndNode = 1;
    });
    driver.Answer(ui::mrOk, "円を作成できません");
    Enter(w.cbxGBWR, "0.1");
    EXPECT_EQ(driver.Boxes().size(), 1u);
    EXPECT_EQ(w.State.ArcPending, 0);
    EXPECT_EQ(w.Model().SubMode, 4) << "the arc tool stays";
    driver.Answer(ui::mrOk, "");
    Enter(w.cbxGBWR, "abc");
    EXPECT_EQ(driver.Boxes().size(), 2u) << "a text that is no number is told";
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
