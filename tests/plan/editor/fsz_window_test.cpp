// The framing-plan window as a user meets it: it opens on floor 1, a floor
// change saves the floor left and loads the chosen one, the close saves the
// floor shown and visits every floor, a project without a grid gets a message
// and no plan file; a picture of a floor with its rulers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "fsz_window_fixture.h"
#include "list_files.h"
#include "openings/tategu_files.h"
#include "platform/fs/files.h"

namespace vorn::test {
namespace {

namespace gfx = platform::gfx;

TEST_F(FszWindowTest, OpensOnFloorOneAndAFloorChangeSavesTheFloorLeft) {
  Floors();
  LastFloor = 3;
  Show([&](TFsz& w) {
    EXPECT_EQ(CurFloor, 1);
    EXPECT_EQ(w.cbFloor.Items.Count(), 3);
    EXPECT_EQ(w.cbFloor.ItemIndex(), 2) << "floors listed from the top";
    EXPECT_EQ(w.Caption(), "伏図作成  (テスト邸)");
    EXPECT_EQ(w.Model().Column[0].Name.str(), "F1");
    w.Model().Column[0].Name = "F7";  // an edit on floor 1
    // From the slab part the window returns to footings and columns first.
    driver.ChooseItem(w.cbPart, 4);
    EXPECT_EQ(w.Model().CurPart, kPartSlabs);
    driver.ChooseItem(w.cbFloor, 0);
    EXPECT_EQ(CurFloor, 3);
    EXPECT_EQ(w.Model().CurPart, kPartNodes);
    EXPECT_EQ(w.cbPart.ItemIndex(), 0);
    EXPECT_EQ(w.Model().Column[0].Name.str(), "C3");
    w.Model().Column[0].Name = "C9";  // an edit on floor 3, kept by the close
  });
  EXPECT_EQ(LastFloor, 3);
  EXPECT_EQ(CurFloor, 3) << "every floor visited, the top one last";
  EXPECT_EQ(SavedName(1), "F7");
  EXPECT_EQ(SavedName(2), "C2");
  EXPECT_EQ(SavedName(3), "C9");
  EXPECT_TRUE(platform::fs::FileExists(f.file("Fsz.vrn"))) << "the snapshot";
}

TEST_F(FszWindowTest, PartsAndToolsSetPartAndSubMode) {
  Floors();
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    EXPECT_EQ(w.bbItem1.Caption(), "名称");
    EXPECT_EQ(w.bbItem1.Hint(), "基礎／柱の名称");
    struct Case {
      int item;
      std::int32_t part;
      const char* fifth;
    } cases[] = {{2, kPartWalls, "端補"}, {3, kPartMatSlabs, "底"}, {4, kPartSlabs, "底"}, {1, kPartGirders, ""}};
    for (const Case& c : cases) {
      driver.ChooseItem(w.cbPart, c.item);
      EXPECT_EQ(m.CurPart, c.part) << c.item;
      EXPECT_EQ(m.SubMode, 1);
      EXPECT_EQ(w.bbItem5.Caption(), c.fifth);
    }
    // 端補 of the walls is tool 11; the whole-plan view keeps it.
    driver.ChooseItem(w.cbPart, 2);
    driver.Click(w.bbItem5);
    EXPECT_EQ(m.SubMode, 11);
    driver.Click(w.bbSizeOrg);
    EXPECT_EQ(m.CurPart, kPartWalls);
    EXPECT_EQ(m.SubMode, 11);
    // The second member page (its button stays hidden from the user): 端部 on the first button.
    EXPECT_FALSE(w.bbObjMaterial.Visible());
    w.bbObjMaterialClick();
    EXPECT_EQ(w.bbItem1.Caption(), "端部");
    w.bbObjMaterialClick();
    // 直線 is part 6 tool 3, kept by 全図.
    driver.Click(w.bbStLineAdd);
    EXPECT_EQ(m.CurPart, kPartLines);
    EXPECT_EQ(m.SubMode, 3);
    driver.Click(w.bbSizeOrg);
    EXPECT_EQ(m.CurPart, kPartLines);
    EXPECT_EQ(m.SubMode, 3);
    // The second line page: 点削 steps the panel position round in five presses.
    driver.Click(w.bbStreetName);
    EXPECT_EQ(w.bbXingOnLine.Caption(), "通名");
    EXPECT_EQ(w.bbXingDel.Caption(), "ﾏｳｽ");
    std::vector<std::string> captions;
    for (int i = 0; i < 5; ++i) {
      driver.Click(w.bbXingDel);
      captions.push_back(w.bbXingDel.Caption());
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"←↑", "→↑", "→↓", "←↓", "ﾏｳｽ"}));
    EXPECT_EQ(w.InfoPanelPos, 0);
    driver.Click(w.bbXingOnLine);
    EXPECT_EQ(m.SubMode, 11);
    driver.Click(w.bbAngleLn);
    EXPECT_EQ(m.SubMode, 100);
  });
}

TEST_F(FszWindowTest, WithTheRedrawSettingOffOneResetSkipsItsRepaint) {
  Floors();
  Show([&](TFsz& w) {
    TFszModel& m = w.Model();
    InpCond.ReDraw = 0;
    w.State.ResetRepaint = 0;
    m.Column[2].Status = -2;
    m.SelNode = 2;
    w.ClearFszSelection();
    EXPECT_EQ(m.Column[2].Status, 0);
    EXPECT_EQ(m.SelNode, 9999);
    EXPECT_EQ(w.State.ResetRepaint, 1) << "the next reset repaints again";
    InpCond.ReDraw = 1;
  });
}

TEST_F(FszWindowTest, TheFloorResetAsksThenRebuildsTheFloorAndDeletesItsFiles) {
  Floors();
  WriteBytes(f.file("ComplexGX1.vrn"), std::string(4, '\0'));
  WriteBytes(f.file("ComplexGX2.vrn"), std::string(4, '\0'));
  WriteBytes(f.file("ComplexRegSlit1.vrn"), std::string(4, '\0'));
  Show([&](TFsz& w) {
    driver.Click(w.bbStreetName);
    driver.Answer(ui::mrNo, "この階の伏図データを全部初期化します");
    driver.Click(w.bbLineDel);
    EXPECT_EQ(w.Model().Column[0].Name.str(), "F1");
    EXPECT_EQ(w.Model().SubMode, 17);
    // The key after いいえ finds nothing to act on: the floor stays.
    driver.PressKey(w, ui::VK_RETURN);
    EXPECT_EQ(w.Model().Column[0].Name.str(), "F1");
    driver.Answer(ui::mrYes, "この階の伏図データを全部初期化します");
    driver.Click(w.bbLineDel);
    EXPECT_EQ(w.Model().Column[0].Name.str(), "");
    EXPECT_EQ(w.Model().ColumnCount, 12);
  });
  EXPECT_FALSE(platform::fs::FileExists(f.file("ComplexGX1.vrn")));
  EXPECT_FALSE(platform::fs::FileExists(f.file("ComplexRegSlit1.vrn")));
  EXPECT_TRUE(platform::fs::FileExists(f.file("ComplexGX2.vrn"))) << "other floors keep theirs";
  EXPECT_EQ(SavedName(1), "") << "the close saved the rebuilt floor";
}

TEST_F(FszWindowTest, TheSectionPaneOpensAboveGroundOnly) {
  Floors();
  Show([&](TFsz& w) {
    driver.Click(w.bbStreetName);
    driver.Answer(ui::mrOk, "地下階及び基礎伏図の断面は現在のところ対応しておりません！");
    driver.Click(w.bbStLineAdd);
    EXPECT_EQ(w.pnFszVBottom.Height(), 0);
    driver.ChooseItem(w.cbFloor, 0);  // floor 3, the first above ground; the page stays
    driver.Click(w.bbStLineAdd);
    EXPECT_EQ(w.Model().SectionShown, 1);
    EXPECT_GT(w.pnFszVBottom.Height(), 100);
    w.pbFszVBottomL.Repaint();
    const char* dir = std::getenv("VORN_SCREENSHOT_DIR");
    const std::string path = (dir && *dir ? std::string(dir) : f.dir()) + "/plan_window_section.png";
    EXPECT_TRUE(driver.SavePng(w, path));
    driver.Click(w.bbStLineAdd);
    EXPECT_EQ(w.pnFszVBottom.Height(), 0);
  });
}

TEST_F(FszWindowTest, ATimerTickWithThePointerLeftOfAndAboveTheBoxScrollsBothBarsBack) {
  Floors();
  Show([&](TFsz& w) {
    // A plan box three times the view, as after a zoom.
    w.pbFszH.SetAlign(ui::alNone);
    w.pbFszH.SetBounds(0, 0, 3 * w.sbFszH.ViewWidth(), 3 * w.sbFszH.ViewHeight());
    w.sbFszH.UpdateRange();
    w.sbFszH.SetHorzScrollPos(200);
    w.sbFszH.SetVertScrollPos(150);
    driver.MouseDown(w.pbFszH, 300, 250);
    EXPECT_TRUE(w.Timer1.Enabled());
    w.WMTimer();
    EXPECT_EQ(w.sbFszH.HorzScrollPos(), 200) << "inside the view nothing moves";
    driver.MouseMove(w.pbFszH, 195, 145, ui::ssLeft);
    w.WMTimer();
    EXPECT_EQ(w.sbFszH.HorzScrollPos(), 180);
    EXPECT_EQ(w.sbFszH.VertScrollPos(), 130);
    EXPECT_EQ(w.Model().RubberX2, 175) << "the band's corner follows the pointer";
    driver.MouseUp(w.pbFszH, 195, 145);
    EXPECT_FALSE(w.Timer1.Enabled());
  });
}

TEST_F(FszWindowTest, ExportAndCloseAsksOnlyAboutRecordsThatExistAndDeletesOnYes) {
  Floors();
  const std::string one(reinterpret_cast<const char*>("\x02\0\0\0"), 4);
  WriteBytes(f.file("ComplexMashiconGNew1.vrn"), std::string(4, '\0'));  // no records
  WriteBytes(f.file("ComplexRegSlit2.vrn"), one);
  WriteBytes(f.file("ComplexRegFix3.vrn"), one);
  // Yes to the openings, no to the slits.
  driver.Answer(ui::mrYes, "開口部のデータを更新していいですか？");
  driver.Answer(ui::mrNo, "構造スリットのデータを抹消していいですか？");
  bool closed = false;
  {
    TFsz form(nullptr, f.dir() + "/", 0x00E9DBB8, 0x00E2FBFE);
    driver.OnModal("Fsz", [&](ui::TForm&) {
      driver.ProcessEvents();
      form.Model().Column[0].Name = "F5";
      // The export shows the command when it ends.
      form.Panel29.SetBounds(780, 0, 200, 30);
      form.Panel29.SetVisible(true);
      driver.Click(form.Button1);
      closed = true;
    });
    form.ShowModal();
  }
  EXPECT_TRUE(closed);
  EXPECT_EQ(driver.Boxes().size(), 2u) << "no question about thickenings without records";
  EXPECT_TRUE(platform::fs::FileExists(f.file("ComplexMashiconGNew1.vrn")));
  EXPECT_FALSE(platform::fs::FileExists(f.file("ComplexRegFix3.vrn")));
  EXPECT_TRUE(platform::fs::FileExists(f.file("ComplexRegSlit2.vrn")));
  for (const char* name : {"Complex1.vrn", "Complex3.vrn", "ComplexGX2.vrn"})
    EXPECT_TRUE(platform::fs::FileExists(f.file(name))) << name;
  EXPECT_EQ(CurFloor, 3) << "every floor exported";
  EXPECT_EQ(SavedName(1), "F5");
}

TEST_F(FszWindowTest, TheOpeningListLeavesOutFxTypesAndNamesWallGirders) {
  Floors();
  std::vector<TTategRec> types(4);
  const char* names[] = {"AW1", "fx2", "SD1", "FX3"};
  for (int i = 0; i < 4; ++i) types[i].Name = names[i];
  WriteTategFile(f.dir(), types);
  std::vector<ShortString<6>> girders(4);
  girders[2] = "G7";
  WriteTategWallGFile(f.dir(), girders);
  Show([&](TFsz& w) {
    ASSERT_EQ(w.lbxFixList.Items.Count(), 2);
    EXPECT_EQ(w.lbxFixList.Items[0], "AW1");
    EXPECT_EQ(w.lbxFixList.Items[1], "SD1...G7");
    EXPECT_EQ(w.lbxFixList.ItemIndex(), 0);
    EXPECT_EQ(w.pnFixList.Width(), 0);
  });
}

TEST_F(FszWindowTest, WithoutAGridTheWindowSaysSoAndWritesNoPlan) {
  driver.Answer(ui::mrOk, "通り芯が設定されていません。");
  Show([&](TFsz& w) { EXPECT_EQ(w.cbFloor.Items.Count(), 0); });
  ASSERT_EQ(driver.Boxes().size(), 1u);
  EXPECT_FALSE(platform::fs::FileExists(f.file("Fsz1.vrn")));
}

TEST_F(FszWindowTest, PictureOfAFloorWithMembersAndRulers) {
  Floors();
  auto c = Named<TColumnLstRec>("C2");
  c.Shape = 1;
  c.SizeX = c.SizeY = 0.6f;
  WriteList(f.dir(), "ColumnLstNew2.vrn", std::vector<TColumnLstRec>{});  // lists may be missing
  Show([&](TFsz& w) {
    driver.ChooseItem(w.cbFloor, 1);  // floor 2
    ASSERT_EQ(CurFloor, 2);
    w.Model().ColumnCache[2] = {c};
    w.pbFszH.Repaint();
    w.pbXStreet.Repaint();
    w.pbYStreet.Repaint();
    const TFszModel& m = w.Model();
    // A node dot in grey, the X ruler's line in the grid colour.
    const int x = m.Column[5].ScreenX, y = m.Column[5].ScreenY;
    EXPECT_EQ(w.pbFszH.ShownPixel(x, y), gfx::RGB(160, 160, 160));
    EXPECT_EQ(w.pbXStreet.ShownPixel(m.Lattice[0].ScreenX + 20, 7), gfx::RGB(120, 139, 226));
    EXPECT_EQ(w.pnXY_Check.Caption(), "XY");
    const char* dir = std::getenv("VORN_SCREENSHOT_DIR");
    const std::string path = (dir && *dir ? std::string(dir) : f.dir()) + "/plan_window_4x3.png";
    EXPECT_TRUE(driver.SavePng(w, path));
  });
}

// The plan box repainted with nothing changed puts its last repaint back; a
// node renamed in the model, with nobody telling the window, is drawn anew.
TEST_F(FszWindowTest, ARepaintWithNothingChangedIsPutBackAndAnEditIsDrawn) {
  Floors();
  auto c = Named<TColumnLstRec>("C2");
  c.Shape = 1;
  c.SizeX = c.SizeY = 0.9f;
  Show([&](TFsz& w) {
    driver.ChooseItem(w.cbFloor, 1);  // floor 2
    ASSERT_EQ(CurFloor, 2);
    w.Model().ColumnCache[2] = {c};
    // The first repaint after a change starts from the member state the
    // repaint before it left; the second from what the first left.
    w.pbFszH.Repaint();
    w.pbFszH.Repaint();
    const TFszModel& m = w.Model();
    // The square around node 5 that holds the column's outline (0.45 m each side).
    const int x = m.Column[5].ScreenX, y = m.Column[5].ScreenY;
    const int reach = static_cast<int>(450 * m.ViewScale) + 3;
    auto around = [&] {
      std::vector<gfx::TColor> pixels;
      for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) pixels.push_back(w.pbFszH.ShownPixel(x + dx, y + dy));
      }
      return pixels;
    };
    const std::vector<gfx::TColor> plain = around();
    const std::int64_t replays = w.State.PaintMemo.Replays();
    w.pbFszH.Repaint();
    EXPECT_EQ(w.State.PaintMemo.Replays(), replays + 1);
    EXPECT_EQ(around(), plain);
    w.Model().Column[5].Name = "C2";
    w.pbFszH.Repaint();
    EXPECT_EQ(w.State.PaintMemo.Replays(), replays + 1);
    EXPECT_NE(around(), plain) << "the column's outline around node 5";
  });
}

}  // namespace
}  // namespace vorn::test

namespace vorn::test {
namespace {

TEST_F(FszWindowTest, TheSnapshotHoldsTheNodesAndMembersOfTheFloorLastLoaded) {
  Floors();
  Show([&](TFsz&) {});
  // After the close every floor was loaded once: the top floor is in the model.
  PlanFixture top;
  top.m().WorkDir = f.dir();
  CurFloor = 3;
  ASSERT_TRUE(LoadFloorPlan(top.m()));
  const TFszModel& m = top.m();
  auto bytes = [](const void* p, std::size_t n) { return std::string(static_cast<const char*>(p), n); };
  std::string expected = bytes(&m.ColumnCount, 4) + bytes(m.Column, sizeof(TFszColumnRec) * m.ColumnCount) +
                         bytes(&m.GBWGroupnumber, 4) + bytes(m.GBWMemberNum, 4 * m.GBWGroupnumber);
  for (std::int32_t r = 0; r < m.GBWGroupnumber; ++r)
    expected += bytes(m.GBW[r], sizeof(TFszGBWRec) * m.GBWMemberNum[r]);
  EXPECT_TRUE(ReadBytes(f.file("Fsz.vrn")) == expected) << "byte for byte";
}

TEST_F(FszWindowTest, ShowingTheWindowWithTheExportFlagExportsEveryFloor) {
  Floors();
  FszAutoExport = 1;
  FszAutoImport = 0;
  Show([&](TFsz&) {
    EXPECT_EQ(FszExportPending, 0);
    for (const char* name : {"Complex1.vrn", "Complex2.vrn", "Complex3.vrn", "ComplexGX3.vrn"})
      EXPECT_TRUE(platform::fs::FileExists(f.file(name))) << name;
  });
  FszAutoExport = 0;
}

}  // namespace
}  // namespace vorn::test
