// The floating information panel: its sub-panel, size and place, the values
// it shows for the picked element, the drop-down and member-name lists by
// floor, and the hover that makes an element current as the pointer moves.
#include <gtest/gtest.h>

#include <cstdlib>

#include "fsz_window_fixture.h"
#include "list_files.h"
#include "plan/editor/info_panel_layout.h"
#include "plan/editor/plan_element_drawing.h"
#include "plan/editor/plan_hover.h"
#include "plan/model/plan_view_transform.h"
#include "plan/model/region_tracing.h"
#include "platform/gfx/recording_canvas.h"

namespace vorn::test {
namespace {

TEST(InfoPanelLayout, SubPanelHeightAndPlace) {
  TInfoPanelInput in;
  in.ScrollWidth = 800;
  in.ScrollHeight = 600;
  in.BoxWidth = 800;
  in.BoxHeight = 600;
  // A tool without entry fields: the heading alone.
  in.CurPart = kPartGirders;
  in.SubMode = 5;
  EXPECT_EQ(InfoPanelLayout(in).Sub, TInfoSubPanel::None);
  EXPECT_EQ(InfoPanelLayout(in).Height, 14);
  // A full region list: no entry row, the warning instead; walls always take entries.
  in.CurPart = kPartMatSlabs;
  in.SubMode = 3;
  in.ListEntries = 5;
  in.RegionCount = 5;
  TInfoPanelLayout l = InfoPanelLayout(in);
  EXPECT_TRUE(l.List && l.Warning && !l.EntryRow);
  in.CurPart = kPartWalls;
  in.SubMode = 4;
  l = InfoPanelLayout(in);
  EXPECT_TRUE(l.EntryRow && !l.Warning);
  // Beside the mouse: right of it, or left near the right edge.
  in.CurPart = kPartNodes;
  in.SubMode = 1;
  in.X = 100;
  in.Y = 100;
  l = InfoPanelLayout(in);
  EXPECT_EQ(l.Left, 118);
  EXPECT_EQ(l.Top, 118);
  in.X = 780;
  in.Y = 590;
  l = InfoPanelLayout(in);
  EXPECT_EQ(l.Left + l.Width, 780 - 18);
  EXPECT_EQ(l.Top + l.Height, 590 - 18);
  // Upper right: clear of the scroll bar only while the box is wider than the view.
  in.InfoPanelPos = 2;
  l = InfoPanelLayout(in);
  EXPECT_EQ(l.Left + l.Width, 800);
  EXPECT_EQ(l.Top, 0);
  in.BoxWidth = 2400;
  EXPECT_EQ(InfoPanelLayout(in).Left + l.Width, 800 - 18);
  in.InfoPanelPos = 4;
  in.BoxHeight = 1800;
  l = InfoPanelLayout(in);
  EXPECT_EQ(l.Left, 0);
  EXPECT_EQ(l.Top + l.Height, 600 - 18);
}

TEST(RubberBand, DrawnOnlyOnceAToolSetThePanelUp) {
  auto model = NewFszModel();
  TFszModel& m = *model;
  m.CurPart = kPartNodes;
  m.RubberX1 = 10;
  m.RubberY1 = 10;
  m.RubberX2 = 60;
  m.RubberY2 = 40;
  platform::gfx::TRecordingCanvas c;
  DrawRubberBand(m, c, 0);
  EXPECT_TRUE(c.CallsNamed("LineTo").empty());
  m.PanelShown = 1;
  DrawRubberBand(m, c, 0);
  EXPECT_EQ(c.CallsNamed("LineTo").size(), 4u);
  EXPECT_EQ(m.RubberX2, 60) << "the band's corners stay for the release";
}

class FszInfoPanelTest : public FszWindowTest {
 protected:
  void Move(TFsz& w, int x, int y) { driver.MouseMove(w.pbFszH, x, y); }
  static int NodeX(const TFszModel& m, int k) { return m.Column[k].ScreenX + m.Column[k].PixelDX; }
  static int NodeY(const TFszModel& m, int k) { return m.Column[k].ScreenY + m.Column[k].PixelDY; }
};

TEST_F(FszInfoPanelTest, AFullMatSlabListWarnsAndOffersNoEntryRow) {
  Floors();
  Show([&](TFsz& w) {
    driver.ChooseItem(w.cbPart, 3);
    TFszModel& m = w.Model();
    ASSERT_GT(LiveRegionCount(m.RPlateCount), 0);
    TFszSlabRec& r = m.RPlateRegion[0];
    r.OpenCount = 5;
    for (int i = 0; i < 5; ++i) {
      r.OpenPos[i] = i + 10;
      r.OpenName[i] = "0.5*0.5";
      r.OpenMulti[i] = 1;
    }
    driver.Click(w.bbItem3);
    m.SelRegion = 0;
    w.edSPWFormulaEntry.SetText("kept");
    w.ShowPlanInfo();
    w.ShowInfoPanel(50, 50);
    ASSERT_EQ(w.lbxSPW.Items.Count(), 5);
    EXPECT_EQ(w.lbxSPW.Items[0], "[A]0.5*0.5      1");
    EXPECT_TRUE(w.pnInfoFix.Visible());
    EXPECT_FALSE(w.pnSPWEntry.Visible());
    EXPECT_TRUE(w.lbInfoFixWarn.Visible());
    EXPECT_EQ(w.lbInfoFixWarn.Caption(), "登録数が上限!");
    EXPECT_EQ(w.edSPWFormulaEntry.Text(), "kept") << "the entry is left as it was";
    driver.CheckLayout(w);
    // A tool without entry fields: the heading alone.
    m.CurPart = kPartGirders;
    m.SubMode = 5;
    w.PlaceInfoPanel(50, 50, "x");
    EXPECT_EQ(w.pnInfo.Height(), 14);
    // Near the right edge the panel opens left of the pointer.
    m.CurPart = kPartNodes;
    m.SubMode = 1;
    const int x = w.sbFszH.ViewWidth() - 10;
    w.PlaceInfoPanel(x, 40, "x");
    EXPECT_EQ(w.pnInfo.Left() + w.pnInfo.Width(), x - 18);
  });
}

TEST_F(FszInfoPanelTest, ThePanelShowsThePickedElementsValues) {
  Floors();
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    // An unnamed node shows the last name entered; 同 marks every other unnamed node.
    driver.ChooseItem(w.cbPart, 0);
    driver.Click(w.bbItem1);
    m.LastNames[0] = "F9";
    driver.Click(w.cbComrade);
    m.SelNode = 3;
    w.ShowPlanInfo();
    EXPECT_EQ(w.cbxFCName.Text(), "F9");
    EXPECT_EQ(m.Column[5].Status, 7);
    EXPECT_EQ(m.Column[0].Status, 0) << "F1 is named";
    EXPECT_EQ(m.Column[3].Status, 0) << "the picked node itself";
    EXPECT_EQ(m.TipText, "同　* " + std::to_string(m.ColumnCount - 1));
    driver.Click(w.cbComrade);
    EXPECT_EQ(m.Column[5].Status, 0) << "unticking clears the marks";
    // Bottom levels.
    driver.Click(w.bbItem4);
    struct Case {
      float level;
      const char* shown;
    } levels[] = {{-5555.0f, "基礎柱のみ"}, {-6000.0f, "*"}, {9999.0f, "*"}, {-1.2f, "-1.200"}};
    for (const Case& c : levels) {
      m.Column[3].BottomLevel = c.level;
      m.SelNode = 3;
      w.ShowPlanInfo();
      EXPECT_EQ(w.cbxFCHeight.Text(), c.shown) << c.level;
    }
    EXPECT_EQ(w.lbFCHeight.Caption(), "SL+柱高");
    // End codes of a girder run from A to C.
    driver.ChooseItem(w.cbPart, 1);
    driver.Click(w.bbItem4);
    m.GBW[1][0].EndCodeSt = "A";
    m.GBW[1][2].EndCodeEd = "C";
    m.SelRow = 1;
    m.SelRunStSeg = 0;
    m.SelRunEdSeg = 2;
    w.ShowPlanInfo();
    EXPECT_EQ(w.lbExtSt.Caption(), "外端(A)");
    EXPECT_EQ(w.lbExtEd.Caption(), "内端(C)");
    EXPECT_EQ(m.ExtStCode, -1);
    EXPECT_EQ(m.ExtEdCode, 1);
  });
}

TEST_F(FszInfoPanelTest, TheListsFollowTheFloor) {
  Floors();
  auto footing = Named<TFootingLstRec>("F1");
  auto column = Named<TColumnLstRec>("C3");
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    m.FootingCache = {footing};
    m.ColumnCache[3] = {column};
    m.WallCache.clear();
    for (float t : {0.20f, 0.15f, 0.20f}) {
      TWallLstRec r{};
      r.Name = "W";
      r.ThickTop = t;
      m.WallCache.push_back(r);
    }
    w.FillPlanCombos();
    EXPECT_EQ(w.cbxFCName.Items.Items(), (std::vector<std::string>{"F1", "初期化"})) << "floor 1: footings only";
    EXPECT_EQ(w.cbxFCRefFace1.Items.Items(),
              (std::vector<std::string>{"0.100", "0.075", "0.100", "柱芯", "無効"}));
    CurFloor = 3;  // the first floor above ground
    w.FillPlanCombos();
    EXPECT_EQ(w.cbxFCName.Items.Items(), (std::vector<std::string>{"C3", "初期化"}));
    CurFloor = 2;  // the basement: footings, then its columns, and 基礎柱のみ for heights
    w.FillPlanCombos();
    EXPECT_EQ(w.cbxFCName.Items[0], "F1");
    EXPECT_EQ(w.cbxFCHeight.Items.Items(), (std::vector<std::string>{"初期化", "基礎柱のみ"}));
    CurFloor = 1;
    // The below presets: an item number outside 1..10 is written back as 0.
    RangeBelow.Names[0] = "砕石";
    RangeBelow.Parts[3].Items[0] = 12;
    RangeBelow.Parts[3].Items[1] = 1;
    RangeBelow.Parts[3].Thickness[1] = 0.05f;
    driver.ChooseItem(w.cbPart, 4);
    driver.Click(w.bbItem5);
    EXPECT_EQ(RangeBelow.Parts[3].Items[0], 0);
    EXPECT_NE(w.lbxListName.Items.IndexOf("砕石0.050"), -1);
    EXPECT_EQ(w.pnListName.Width(), 120);
    RangeBelow = TRangeBelowRec{};
  });
}

TEST_F(FszInfoPanelTest, AWallPickPreparesTheOpeningEntryWhateverTheFloorHolds) {
  Floors();
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    m.FixAllList.clear();
    for (int i = 0; i < 6; ++i) {
      TFixAllRec f{};
      f.Name = "AW1";
      f.Row = 3;
      f.Seg = i < 2 ? 0 : 1;
      f.Multi = 1;
      f.PosCode = 105;  // a trailing girder name of length 1, position 5
      m.FixAllList.push_back(f);
    }
    driver.ChooseItem(w.cbPart, 2);
    driver.Click(w.bbItem4);
    m.SelRow = 3;
    m.SelSeg = 0;
    w.edSPWFormulaEntry.SetText("stale");
    w.ShowPlanInfo();
    EXPECT_EQ(w.lbxSPW.Items.Count(), 2);
    EXPECT_EQ(w.lbxSPW.Items[1], "[5] AW1          1          /*-1");
    EXPECT_EQ(w.edSPWFormulaEntry.Text(), w.lbxFixList.ItemIndex() >= 0 ? w.lbxFixList.Items[0] : "");
    EXPECT_EQ(w.pnSPWMultiEntry.Caption(), "1");
  });
}

TEST_F(FszInfoPanelTest, HoverMakesTheElementUnderThePointerCurrent) {
  Floors();
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    driver.ChooseItem(w.cbPart, 0);
    driver.Click(w.bbItem1);
    // Two nodes within 5 pixels: the lower index wins.
    m.Column[6].PixelDX = NodeX(m, 5) - m.Column[6].ScreenX + 2;
    m.Column[6].PixelDY = NodeY(m, 5) - m.Column[6].ScreenY;
    Move(w, NodeX(m, 5) + 1, NodeY(m, 5));
    EXPECT_EQ(m.SelNode, 5);
    EXPECT_EQ(m.Column[5].Status, -2);
    EXPECT_TRUE(w.pnInfo.Visible());
    EXPECT_EQ(m.TipText.substr(m.TipText.find(']')), "]#5 *=3.000");
    // Into empty space: the node stays current.
    Move(w, NodeX(m, 5) - 30, NodeY(m, 5) - 30);
    EXPECT_EQ(m.SelNode, 5);
    EXPECT_EQ(m.Column[5].Status, -2);
    Move(w, NodeX(m, 1), NodeY(m, 1));
    EXPECT_EQ(m.SelNode, 1);
    EXPECT_EQ(m.Column[5].Status, 0);
    // Mat slabs by their label; a region already picked keeps the highlight where it is.
    driver.ChooseItem(w.cbPart, 3);
    driver.Click(w.bbItem2);
    ASSERT_GE(LiveRegionCount(m.RPlateCount), 2);
    const TFszSlabRec& r0 = m.RPlateRegion[0];
    const int lx = PlanToScreenX(m, r0.LabelX), ly = PlanToScreenY(m, r0.LabelY);
    Move(w, lx + 2, ly - 2);
    EXPECT_EQ(m.SelRegion, 0);
    EXPECT_EQ(m.TipText, "FSlab : #1");
    m.RPlateRegion[1].Status = -2;
    Move(w, PlanToScreenX(m, m.RPlateRegion[1].LabelX), PlanToScreenY(m, m.RPlateRegion[1].LabelY));
    EXPECT_EQ(m.SelRegion, 0);
    driver.ChooseItem(w.cbPart, 4);
    driver.Click(w.bbItem1);
    Move(w, PlanToScreenX(m, m.SlabRegion[1].LabelX), PlanToScreenY(m, m.SlabRegion[1].LabelY));
    EXPECT_EQ(m.TipText, "Slab : #2");
  });
}

TEST_F(FszInfoPanelTest, ACollinearGirderRunIsHoveredAsOneRun) {
  f.GridFloor(4, 3, 2.0f);
  for (int floor = 1; floor <= FloorCount; ++floor) {
    CurFloor = floor;
    ClearPlanData(f.m());
    ASSERT_TRUE(ResetFloorToGrid(f.m()));
    JoinRun(f.m(), 0, 0, 2);
    SaveFloorPlan(f.m());
  }
  CurFloor = 1;
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    driver.ChooseItem(w.cbPart, 1);
    driver.Click(w.bbItem1);
    // The middle of the row's second segment.
    const int x = (NodeX(m, 1) + NodeX(m, 2)) / 2, y = NodeY(m, 1);
    Move(w, x, y);
    EXPECT_EQ(m.SelRow, 0);
    EXPECT_EQ(m.SelRunStSeg, 0);
    EXPECT_EQ(m.SelRunEdSeg, 2);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(m.GBW[0][s].Status, -99) << s;
    const std::string tail = "*6.000m";
    EXPECT_EQ(m.TipText.substr(m.TipText.size() - tail.size()), tail) << m.TipText;
    const char* dir = std::getenv("VORN_SCREENSHOT_DIR");
    const std::string path = (dir && *dir ? std::string(dir) : f.dir()) + "/plan_window_hover_panel.png";
    EXPECT_TRUE(driver.SavePng(w, path));
    driver.CheckLayout(w);
    // The line-delete tool: a chosen segment shows as hovered and stays chosen.
    driver.Click(w.bbLineDel);
    m.GBW[1][1].Status = -100;
    const int x2 = (NodeX(m, 5) + NodeX(m, 6)) / 2, y2 = NodeY(m, 5);
    Move(w, x2, y2);
    EXPECT_EQ(m.SelRow, 1);
    EXPECT_EQ(m.GBW[1][1].Status, -100);
    // The view fits the box again once the name list closed: positions anew.
    Move(w, (NodeX(m, 1) + NodeX(m, 2)) / 2, NodeY(m, 1));
    EXPECT_EQ(m.GBW[1][1].Status, -100);
    EXPECT_EQ(m.SelRow, 0);
  });
}

TEST_F(FszInfoPanelTest, APlanWithoutExtentFindsNoMember) {
  Floors();
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    driver.ChooseItem(w.cbPart, 1);
    driver.Click(w.bbItem1);
    m.ViewScale = 0;
    Move(w, NodeX(m, 1), NodeY(m, 1));
    EXPECT_EQ(m.SelRow, 9999);
  });
}

}  // namespace
}  // namespace vorn::test
