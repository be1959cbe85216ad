// The composite-member window as the estimator uses it, on the model's
// four-floor project: opening, floors, modes, side panel, panels, the plan
// gestures, the rules button, the opening list and closing with every list
// saved.

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "app/program_tables.h"
#include "composite/complex_lists.h"
#include "composite/complex_project.h"
#include "composite/composite_data.h"
#include "composite/rule_files.h"
#include "app/initial_values_files.h"
#include "composite/window/complex_window.h"
#include "composite/window/mashi_basis_window.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"
#include "platform/fs/paths.h"
#include "platform/ui/testing/ui_driver.h"
#include "composite/window/complex_window_fixture.h"
#include "support/modal_script.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

namespace ui = platform::ui;
namespace fs = platform::fs;
using ui::testing::UiDriver;

class ComplexWindowTest : public test::ComplexWindowFixture {};

TEST_F(ComplexWindowTest, OpensMaximisedOnFloorOneWithTheStepAndTheKindsAndWritesTheSlitTypes) {
  // A project whose last floor edited was 3 still opens on floor 1.
  CurFloor = 3;
  WithWindow([&](Tcomplex& w) {
    EXPECT_EQ(w.Caption(), "複合部材");
    EXPECT_EQ(w.WindowState(), ui::wsMaximized);
    EXPECT_EQ(w.Model.CurFloor, 1);
    ASSERT_EQ(w.ComboBox1.Items.Count(), FloorCount);
    EXPECT_EQ(w.ComboBox1.ItemIndex(), FloorCount - 1);  // floor 1 is the last item
    EXPECT_EQ(w.ComboBox1.Items[FloorCount - 1], FloorNames[1].str());
    EXPECT_EQ(w.ComboBox2.Text(), "10mm");
    EXPECT_EQ(w.Model.StepFactor, 100.0f);
    // Two formwork names, then the first empty one ends the list.
    EXPECT_EQ(w.cbKataKind.Items.Items(), (std::vector<std::string>{"0(*).リストと同じ", "1.普通", "2.打放"}));
    EXPECT_EQ(w.cbConKind.Items.Count(), 1);  // no ShiyoTypeNew.vrn
    EXPECT_EQ(w.ComboBox3.Items.Items(), (std::vector<std::string>{"完全スリット", "部分スリット"}));
    EXPECT_EQ(w.ComboBox3.ItemIndex(), 0);
    EXPECT_EQ(w.Model.EditMode, kComplexModeNone);
    EXPECT_EQ(w.Panel17.Width(), 0);
    EXPECT_FALSE(w.btnKata.Enabled());
    EXPECT_FALSE(w.btnFutai.Enabled());
    EXPECT_FALSE(w.btnFrame.Enabled());
    EXPECT_FALSE(w.btnIsho.Enabled());
    EXPECT_TRUE(w.N4->Enabled());
    EXPECT_FALSE(w.N9->Enabled());
    EXPECT_EQ(w.StringGrid5.Cells(0, 0), "  床");
  });
  EXPECT_TRUE(fs::FileExists(project.file(kSlitTypeFile)));
}

TEST_F(ComplexWindowTest, KindBoxesHoldAtMostOneHundredAndOneItems) {
  for (int k = 0; k < 101; ++k) KataNames[k] = "K" + std::to_string(k + 1);
  WithWindow([&](Tcomplex& w) {
    ASSERT_EQ(w.cbKataKind.Items.Count(), 101);  // the first item and names 1 ... 100
    EXPECT_EQ(w.cbKataKind.Items[100], "100.K100");
  });
}

TEST_F(ComplexWindowTest, OpenedAndClosedWithoutAChangeLeavesEveryFileAsItWas) {
  // The slit types are written at every opening: take that one opening first.
  WithWindow([](Tcomplex&) {});
  const auto before = Snapshot();
  WithWindow([](Tcomplex&) {}, false);
  EXPECT_EQ(Snapshot(), before);
}

// The plan's openings typed as sizes keep the texts the plan holds: the
// window names them by their size records ("Fx4") while it is open and
// writes the typed texts back.
TEST_F(ComplexWindowTest, AFirstOpeningAndClosingLeavesTheTypedSizesOfThePlanAndEveryFileAsItWas) {
  const std::string file = project.file("FixAll2.vrn");
  std::vector<TFixAllRec> placed = fs::ReadCountedFile<TFixAllRec>(file, 100);
  ASSERT_EQ(placed.size(), 4u);
  ASSERT_EQ(placed[2].Name.str(), "W*1.2");
  for (const char* typed : {"2*1", "2.0*1.0", "W*0.6"}) {
    placed.push_back(placed[2]);
    placed.back().Name = typed;
  }
  fs::WriteCountedFile(file, placed);
  const auto before = Snapshot();
  WithWindow([&](Tcomplex& w) {
    // Named by their sizes meanwhile: W*1.2 took Fx4 (four opening types
    // before it), ZZ9 kept the placeholder size 5, 2*1 the new Fx6, which
    // 2.0*1.0 shares (the same texts 2.000 and 1.000), W*0.6 Fx7.
    std::vector<std::string> names;
    for (const TFixAllRec& f : w.Model.Data.FloorFixes[2]) names.push_back(f.Name.str());
    EXPECT_EQ(names, (std::vector<std::string>{"AW1", "AW1-2", "Fx4", "ZZ9", "Fx6", "Fx6", "Fx7"}));
  });
  // The window adds files of its own (rules, slits of every floor, the
  // sizes); those there before keep their bytes.
  const auto after = Snapshot();
  for (const auto& [name, bytes] : before) {
    const auto now = after.find(name);
    ASSERT_NE(now, after.end()) << name;
    EXPECT_TRUE(now->second == bytes) << name;
  }
  std::vector<std::string> names;
  for (const TFixAllRec& f : fs::ReadCountedFile<TFixAllRec>(file, 100)) names.push_back(f.Name.str());
  EXPECT_EQ(names, (std::vector<std::string>{"AW1", "AW1-2", "W*1.2", "ZZ9", "2*1", "2.0*1.0", "W*0.6"}));
}

TEST_F(ComplexWindowTest, ModeButtonsLockAndTheEndButtonLeavesTheModeWithPopupItemsReset) {
  WithWindow([&](Tcomplex& w) {
    driver.ChooseItem(w.ComboBox1, FloorCount - 2);  // floor 2 holds the walls
    driver.Click(w.btnSlit);
    EXPECT_EQ(w.Model.EditMode, kComplexModeSlit);
    EXPECT_TRUE(w.Model.ModeButtonsLocked);
    EXPECT_FALSE(w.btnMashi.Enabled());
    EXPECT_FALSE(w.btnVe.Enabled());
    for (ui::TMenuItem* item : {w.N4, w.N5, w.N9, w.N10, w.N12, w.N7, w.N8}) EXPECT_FALSE(item->Enabled()) << item->Caption();
    EXPECT_EQ(w.Panel17.Width(), 200);
    EXPECT_EQ(w.RadioGroup1.Items.Items(), (std::vector<std::string>{"階毎入力", "全階入力"}));
    EXPECT_EQ(w.pnTab0.Caption(), "パタン");
    EXPECT_EQ(w.pnTab0.Width(), 100);
    EXPECT_FALSE(w.pnTab1.Visible());
    driver.Click(w.Button3);
    EXPECT_EQ(w.Model.EditMode, kComplexModeNone);
    EXPECT_FALSE(w.Model.ModeButtonsLocked);
    for (ui::TButton* b : {&w.btnMashi, &w.btnOpening, &w.btnSlit, &w.btnVe}) EXPECT_TRUE(b->Enabled());
    EXPECT_FALSE(w.btnKata.Enabled());
    for (ui::TMenuItem* item : {w.N4, w.N5, w.N7, w.N8}) EXPECT_TRUE(item->Enabled()) << item->Caption();
    for (ui::TMenuItem* item : {w.N9, w.N10, w.N12}) EXPECT_FALSE(item->Enabled()) << item->Caption();
    EXPECT_EQ(w.Panel17.Width(), 0);
  });
}

TEST_F(ComplexWindowTest, OpeningModeSetsItsTicksAndListsTheSizes) {
  WithWindow([&](Tcomplex& w) {
    driver.ChooseItem(w.ComboBox1, FloorCount - 2);
    ASSERT_EQ(w.Model.CurFloor, 2);
    w.CheckBox8.SetChecked(false);
    driver.Click(w.btnOpening);
    ASSERT_EQ(w.Model.EditMode, kComplexModeOpening);
    EXPECT_TRUE(w.CheckBox8.Checked());
    EXPECT_FALSE(w.CheckBox9.Checked());
    EXPECT_EQ(w.Panel28.Caption(), "建具リスト（W*H）　☆＝異形");
    EXPECT_EQ(w.pnOpeningChecks.Height(), 33);
    EXPECT_EQ(w.pnTab0.Caption(), "建具リスト");
    EXPECT_FALSE(w.N7->Enabled());
    EXPECT_TRUE(w.N4->Enabled());
    EXPECT_EQ(w.Model.FreeOpeningW, kNotSet);
    ASSERT_EQ(w.ListBox1.Items.Count(), static_cast<int>(w.Model.Data.FixSizeList.size()));
    EXPECT_EQ(w.ListBox1.Items[0], " AW1 (0.9x2.1) ");
    EXPECT_EQ(w.ListBox1.ItemIndex(), 0);
    // The arbitrary opening: the edit opens with the tick.
    driver.Click(w.CheckBox9);
    EXPECT_TRUE(w.Edit4.Visible());
    EXPECT_EQ(w.Edit4.Height(), 20);
    // Only one part: nothing is added.
    const int lines = w.ListBox1.Items.Count();
    driver.Type(w.Edit4, "1.2*");
    driver.PressKey(w.Edit4, ui::VK_RETURN);
    EXPECT_EQ(w.ListBox1.Items.Count(), lines);
    test::SaveScreenshot(driver, w, "complex_mode2.png", prog.path());
    driver.CheckLayoutOnEveryPage(w);
  });
}

TEST_F(ComplexWindowTest, ModeOneOnAFloorWithoutGirdersIsRefused) {
  WithWindow([&](Tcomplex& w) {
    driver.ChooseItem(w.ComboBox1, FloorCount - 3);  // floor 3: an empty plan
    ASSERT_EQ(w.Model.CurFloor, 3);
    driver.Answer(ui::mrOk, "対象部材がないため入力できません！");
    driver.Click(w.btnMashi);
    driver.ProcessEvents();
    EXPECT_EQ(w.Model.EditMode, kComplexModeNone);
    EXPECT_EQ(w.Panel17.Width(), 0);
    EXPECT_TRUE(w.btnMashi.Enabled());
  });
  ASSERT_EQ(driver.Boxes().size(), 2u);
  EXPECT_EQ(driver.Boxes()[1].Text, "対象部材がないため入力できません！");
}

TEST_F(ComplexWindowTest, HelpTabHoldsTheGuidanceOfTheMode) {
  WithWindow([&](Tcomplex& w) {
    driver.ChooseItem(w.ComboBox1, FloorCount - 2);
    driver.Click(w.btnMashi);
    ASSERT_EQ(w.Model.EditMode, kComplexModeMashi);
    EXPECT_EQ(w.pnTab0.Caption(), "概要");
    EXPECT_EQ(w.pnTab1.Caption(), "仕様確認");
    EXPECT_EQ(w.pnTab0.Width(), 200 / 3);
    // The specification tab is selected by the mode; its entry texts are reset.
    EXPECT_TRUE(w.Panel25.Visible());
    EXPECT_EQ(w.edKataKei.Text(), "D");
    EXPECT_EQ(w.edHoopHonsu.Text(), "@");
    EXPECT_EQ(w.edAdd1Honsu.Text(), "本");
    driver.CheckLayoutOnEveryPage(w);
    driver.Click(w.pnTab2);
    const std::vector<std::string> lines = Tcomplex::HelpLines(kComplexModeMashi);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines.front(), "★　梁打増モード　★");
    EXPECT_EQ(lines[7], "　上下はＳＬ差、左右は実際の厚さ");
    EXPECT_EQ(lines.back(), "★打増終了は［ＯＫ］をClick");
    EXPECT_EQ(w.Memo1.Lines().Items(), lines);
    driver.Click(w.pnTab0);
    EXPECT_TRUE(w.pnMashiList.Visible());
    EXPECT_FALSE(w.Memo1.Visible());
    driver.Click(w.Button3);
    driver.Click(w.btnVe);
    ASSERT_EQ(w.Model.EditMode, kComplexModeVe);
    EXPECT_TRUE(w.Panel50.Visible());
    driver.CheckLayoutOnEveryPage(w);
    w.SideTab = 2;
    w.ShowSideTab();
    EXPECT_EQ(w.Memo1.Text(), "");
  });
  EXPECT_TRUE(Tcomplex::HelpLines(kComplexModeVe).empty());
  EXPECT_EQ(Tcomplex::HelpLines(kComplexModeOpening).size(), 25u);
  EXPECT_EQ(Tcomplex::HelpLines(kComplexModeSlit).size(), 23u);
}

TEST_F(ComplexWindowTest, DetailPanelsBySizeAndModeAndThePlanBackAtZoomOne) {
  WithWindow([&](Tcomplex& w) {
    driver.ChooseItem(w.ComboBox1, FloorCount - 2);  // girders and walls to work on
    struct Case {
      std::int32_t mode;
      int allFloors;
      int crossWidth;
      bool halfHeight;
    };
    const Case cases[] = {{kComplexModeMashi, 0, 180, false},
                          {kComplexModeOpening, 0, 0, false},
                          {kComplexModeSlit, 0, 0, false},
                          {kComplexModeSlit, 1, 0, true}};
    for (const Case& c : cases) {
      w.Model.EditMode = c.mode;
      w.RadioGroup1.Items.Assign({"階毎入力", "全階入力"});
      w.RadioGroup1.SetItemIndex(c.allFloors);
      w.Model.PlanZoom = 2.4f;
      w.ArrangeModePanels();
      EXPECT_EQ(w.Panel14.Width(), c.crossWidth) << c.mode;
      EXPECT_EQ(w.Panel4.Height(), c.halfHeight ? w.Panel2.Height() / 2 : 200) << c.mode;
      EXPECT_EQ(w.Model.PlanZoom, 1.0f);
      EXPECT_EQ(w.Model.SectionZoom, 1.0f);
    }
    w.CloseDetailPanel();
    EXPECT_EQ(w.Panel4.Height(), 0);
    driver.ProcessEvents();
    const int planHeight = w.ScrollBox1.ClientHeight();
    w.Model.EditMode = kComplexModeFrame;
    w.ShowCalcMemoPanel();
    EXPECT_EQ(w.Panel59.Height(), 300);
    w.HideCalcMemoPanel();
    EXPECT_EQ(w.Panel59.Height(), 0);
    EXPECT_EQ(w.ScrollBox1.ClientHeight(), planHeight);
    w.Model.EditMode = kComplexModeNone;
  });
}

TEST_F(ComplexWindowTest, FloorChangeInAModeSavesTheFloorLeftAndEndsTheMode) {
  WithWindow([&](Tcomplex& w) {
    driver.ChooseItem(w.ComboBox1, FloorCount - 2);
    driver.Click(w.btnSlit);
    // A slit typed on floor 2 reaches its file with the floor change.
    TRegSlitRec slit{};
    slit.SlitWallName = "WX";
    slit.SlitLengthText = "W";
    w.Model.Data.FloorSlits[2].push_back(slit);
    driver.ChooseItem(w.ComboBox1, FloorCount - 4);
    EXPECT_EQ(w.Model.CurFloor, 4);
    EXPECT_EQ(w.Model.EditMode, kComplexModeNone);
    EXPECT_FALSE(w.Model.ModeButtonsLocked);
    EXPECT_TRUE(w.btnMashi.Enabled());
    EXPECT_EQ(w.Panel17.Width(), 0);
    // The file holds floor 2's slits as the window holds them, the typed one last.
    const auto& held = w.Model.Data.FloorSlits[2];
    ASSERT_GE(held.size(), 2u);
    const auto stored = fs::ReadCountedFile<TRegSlitRec>(project.file(RegSlitFileName(2)), 1000);
    ASSERT_EQ(stored.size(), held.size());
    EXPECT_EQ(std::memcmp(stored.data(), held.data(), held.size() * sizeof(TRegSlitRec)), 0);
    EXPECT_EQ(stored.back().SlitWallName.str(), "WX");
  });
  // Opened again, floor 2 has the slit.
  WithWindow(
      [&](Tcomplex& w) {
        ASSERT_GE(w.Model.Data.FloorSlits[2].size(), 2u);
        EXPECT_EQ(w.Model.Data.FloorSlits[2].back().SlitWallName.str(), "WX");
      },
      false);
}

TEST_F(ComplexWindowTest, ClosingInAModeSavesEveryList) {
  WithWindow([&](Tcomplex& w) {
    driver.ChooseItem(w.ComboBox1, FloorCount - 2);
    driver.Click(w.btnOpening);
    TRegSlitRec slit{};
    slit.SlitWallName = "WY";
    w.Model.Data.FloorSlits[3].push_back(slit);
    w.Model.MembersOf(2)[0].Name = "ZZ";
  });
  WithWindow(
      [&](Tcomplex& w) {
        ASSERT_EQ(w.Model.Data.FloorSlits[3].size(), 1u);
        EXPECT_EQ(w.Model.Data.FloorSlits[3][0].SlitWallName.str(), "WY");
        EXPECT_EQ(w.Model.MembersOf(2)[0].Name.str(), "ZZ");
      },
      false);
}

TEST_F(ComplexWindowTest, AnUnwritableSlitFileIsNamedAndTheWindowStaysOpen) {
  Tcomplex form(nullptr, project.dir(), prog.path());
  bool closedFirst = true;
  driver.Answer(ui::mrNo, "ZZ9");
  driver.OnModal("complex", [&](ui::TForm&) {
    driver.ProcessEvents();
    TRegSlitRec slit{};
    slit.SlitWallName = "WZ";
    form.Model.Data.FloorSlits[2].push_back(slit);
    // A folder where the file must go: it cannot be replaced.
    fs::DeleteFile(project.file(RegSlitFileName(2)));
    ASSERT_TRUE(fs::CreateFolder(project.file(RegSlitFileName(2))));
    driver.Answer(ui::mrOk, RegSlitFileName(2));
    // The close from the caption bar asks whether the window may close.
    closedFirst = form.CloseQuery();
    EXPECT_EQ(form.Model.Data.FloorSlits[2].back().SlitWallName.str(), "WZ");
    fs::RemoveFolder(project.file(RegSlitFileName(2)));
    form.Close();
  });
  form.ShowModal();
  EXPECT_FALSE(closedFirst);
  ASSERT_EQ(driver.Boxes().size(), 2u);
  // The second close wrote it.
  EXPECT_TRUE(fs::FileExists(project.file(RegSlitFileName(2))));
}

TEST_F(ComplexWindowTest, RulesButtonOpensTheRulesOnTheModesPageAndKeepsTheSlitType) {
  SetRangeMaxDefaults(true);  // the bar sizes the rules window checks
  WithWindow([&](Tcomplex& w) {
    driver.ChooseItem(w.ComboBox1, FloorCount - 2);
    driver.Click(w.btnSlit);
    w.ComboBox3.SetItemIndex(1);
    bool shown = false;
    driver.OnModal("MashiBasisform", [&](ui::TForm& rules) {
      shown = true;
      // Opened from the slit mode: a slit page.
      EXPECT_NE(MashiBasisPage, 1);
      driver.Answer(ui::mrNo, "共有データ");
      rules.Close();
    });
    driver.Click(w.Button14);
    EXPECT_TRUE(shown);
    EXPECT_EQ(w.ComboBox3.ItemIndex(), 1);
    // A list that no longer holds the index goes back to the first type.
    driver.OnModal("MashiBasisform", [&](ui::TForm& rules) {
      auto& form = static_cast<TMashiBasisform&>(rules);
      form.sgrSlitType.SetCells(1, 2, "");  // the second type emptied
      driver.Answer(ui::mrNo, "共有データ");
      rules.Close();
    });
    driver.Click(w.Button14);
    EXPECT_EQ(w.ComboBox3.ItemIndex(), 0);
  });
}

TEST_F(ComplexWindowTest, PlanGesturesKeepThePopupAwayAndZoomWithCtrl) {
  WithWindow([&](Tcomplex& w) {
    std::vector<std::int32_t> zooms;
    w.Input.ApplyPlanZoom = [&](int, int, std::int32_t code) { zooms.push_back(code); };
    int ups = 0;
    w.Input.PlanMouseUp = [&](ui::TShiftState, int, int) { ++ups; };
    // Ctrl with the left button: one step in; a drag of 20 pixels is still a click.
    driver.MouseDown(w.PaintBox1, 100, 100, ui::mbLeft, ui::ssCtrl);
    EXPECT_FALSE(w.PopupMenu1.AutoPopup);
    driver.MouseMove(w.PaintBox1, 120, 120, ui::ssCtrl);
    driver.MouseUp(w.PaintBox1, 120, 120, ui::mbLeft, ui::ssCtrl);
    ASSERT_EQ(zooms.size(), 1u);
    EXPECT_EQ(zooms[0], 1);  // one step in
    EXPECT_EQ(ups, 0);
    // Ctrl with the right button below 1.3: back to the fitted plan.
    w.Model.PlanZoom = 1.2f;
    driver.MouseDown(w.PaintBox1, 100, 100, ui::mbRight, ui::ssCtrl);
    driver.MouseUp(w.PaintBox1, 100, 100, ui::mbRight, ui::ssCtrl);
    EXPECT_EQ(w.Model.PlanZoom, 1.0f);
    // At 1.3 one step out.
    w.Model.PlanZoom = 1.3f;
    driver.MouseDown(w.PaintBox1, 100, 100, ui::mbRight, ui::ssCtrl);
    driver.MouseUp(w.PaintBox1, 100, 100, ui::mbRight, ui::ssCtrl);
    ASSERT_EQ(zooms.size(), 2u);
    EXPECT_EQ(zooms[1], -1);  // one step out
    // A plain click reaches the pick code and allows the popup.
    driver.MouseClick(w.PaintBox1, 50, 50);
    EXPECT_EQ(ups, 1);
    EXPECT_TRUE(w.PopupMenu1.AutoPopup);
    // Shift in a mode: a wall group pick; Alt wins over Shift.
    driver.ChooseItem(w.ComboBox1, FloorCount - 2);
    driver.Click(w.btnOpening);
    w.Input.PlanMouseUp = [&](ui::TShiftState, int, int) {
      EXPECT_TRUE(w.GroupPick);
      ++ups;
    };
    driver.MouseDown(w.PaintBox1, 60, 60, ui::mbLeft, ui::ssShift | ui::ssAlt);
    EXPECT_EQ(w.GroupPickKind, 3);
    EXPECT_FALSE(w.PopupMenu1.AutoPopup);
    driver.MouseUp(w.PaintBox1, 60, 60, ui::mbLeft, ui::ssShift | ui::ssAlt);
    EXPECT_FALSE(w.GroupPick);
    driver.MouseDown(w.PaintBox1, 60, 60, ui::mbLeft, ui::ssShift);
    EXPECT_EQ(w.GroupPickKind, 1);
    driver.MouseUp(w.PaintBox1, 60, 60, ui::mbLeft, ui::ssShift);
  });
}

TEST_F(ComplexWindowTest, WheelZoomsTheSectionOnlyAndNeverBelowOne) {
  WithWindow([&](Tcomplex& w) {
    int applied = 0;
    w.Input.ApplySectionZoom = [&] { ++applied; };
    driver.Wheel(w.PaintBox1, 50, 50, -1);
    EXPECT_EQ(applied, 0);
    w.Model.EditMode = kComplexModeOpening;
    w.ArrangeModePanels();
    w.Model.EditMode = kComplexModeNone;
    driver.ProcessEvents();
    driver.Wheel(w.PaintBox2, 30, 30, -1);  // a notch towards the user
    EXPECT_EQ(applied, 1);
    EXPECT_FLOAT_EQ(w.Model.SectionZoom, 1.1f);
    driver.Wheel(w.PaintBox2, 30, 30, 1);
    driver.Wheel(w.PaintBox2, 30, 30, 1);
    EXPECT_EQ(w.Model.SectionZoom, 1.0f);
  });
}

TEST_F(ComplexWindowTest, LayoutAndPictureWithoutAMode) {
  WithWindow([&](Tcomplex& w) {
    driver.ChooseItem(w.ComboBox1, FloorCount - 2);
    driver.CheckLayoutOnEveryPage(w);
    test::SaveScreenshot(driver, w, "complex_mode0.png", prog.path());
    driver.Click(w.btnSlit);
    driver.CheckLayoutOnEveryPage(w);
  });
}

}  // namespace
}  // namespace vorn
