// The section pane of the formula window through its controls: opening it,
// the size cells, the bar list's cells and keys, the section chooser,
// cancelling and the formulas made from the section.
#include "openings/window/opt_cal_window_fixture.h"

#include "openings/section_records.h"

namespace vorn::test {
namespace {

class OptCalSectionTest : public OptCalWindowTest {
 protected:
  // The stair part with a named entry and its pane open.
  void OpenStairPane(TOptCal& f, const char* name = "ST1") {
    driver.Click(*f.PartButtons[7]);
    Confirm(f.edName, name);
    driver.Click(f.bnToList);
    ASSERT_TRUE(f.pnListBase.Visible());
  }
  // A list cell: clicked, typed over, Enter.
  void ListCell(TOptCal& f, int col, int row, const std::string& text) {
    if (!(f.edStepList.Visible() && f.ListCol == col && f.ListRow == row)) driver.ClickCell(f.sgrListEdit, col, row);
    f.edStepList.SelectAll();
    if (!text.empty()) driver.Type(f.edStepList, text);
    driver.PressKey(f.edStepList, ui::VK_RETURN);
  }
  void SizeCell(ui::TStringGrid& grid, int col, const std::string& text) {
    grid.SetCells(col, 1, "");  // the typed text replaces the cell's
    driver.ClickCell(grid, col, 1);
    if (!text.empty()) driver.Type(grid, text);
    driver.PressKey(grid, ui::VK_RETURN);
  }
};

TEST_F(OptCalSectionTest, OpeningNeedsANamedEntry) {
  Show([&](TOptCal& f) {
    driver.Click(*f.PartButtons[7]);
    driver.Answer(ui::mrOk, "名称.倍数.階指定の入力が終わってから\r\n断面リスト入力に入ってください");
    driver.Click(f.bnToList);
    EXPECT_FALSE(f.pnListBase.Visible());
    EXPECT_TRUE(f.edName.Focused());
  });
  EXPECT_EQ(driver.Boxes().size(), 1u);
}

TEST_F(OptCalSectionTest, BarListCells) {
  Show([&](TOptCal& f) {
    OpenStairPane(f);
    EXPECT_EQ(f.bnToList.Caption(), "キャンセル");
    EXPECT_TRUE(f.bnToFormula.Visible());
    EXPECT_FALSE(f.Button2.Enabled());
    EXPECT_FALSE(f.btNext.Enabled());
    EXPECT_EQ(f.Model.CurOpt.LinkKind, kOptStairLink);
    EXPECT_EQ(f.Model.CurOpt.LinkIndex, 0);
    EXPECT_EQ(f.Model.StepKindWork.Name.str(), "ST1");
    driver.CheckLayout(f);

    struct Diameter {
      const char* text;
      const char* shown;
      int bar1, bar2;
    };
    // D13 is bar row 2, D16 row 3.
    for (const Diameter& d : {Diameter{"D13.D16", "D13.D16", 2, 3}, Diameter{"D13.16", "D13.D16", 2, 3},
                              Diameter{"X.D16", "D", 0, 0}, Diameter{"D13", "D13", 2, 0}}) {
      ListCell(f, 1, 1, d.text);
      EXPECT_EQ(f.sgrListEdit.Cells(1, 1), d.shown) << d.text;
      EXPECT_EQ(f.Model.StepKindWork.Bars[0].Bar1, d.bar1) << d.text;
      EXPECT_EQ(f.Model.StepKindWork.Bars[0].Bar2, d.bar2) << d.text;
    }
    EXPECT_EQ(f.ListCol, 2);  // Enter moves one column right

    // Two bars, counts (row 4 is counted by default).
    ListCell(f, 1, 4, "D13.D16");
    ListCell(f, 2, 4, "本7");
    EXPECT_EQ(f.sgrListEdit.Cells(2, 4), "本4.3");
    EXPECT_EQ(f.Model.StepKindWork.Bars[3].Value1, 4);
    EXPECT_EQ(f.Model.StepKindWork.Bars[3].Value2, 3);
    ListCell(f, 2, 4, "本4.2");
    EXPECT_EQ(f.Model.StepKindWork.Bars[3].Value2, 2);
    // Anchorages: "d" added to a bare number; a long text is shown as stored.
    ListCell(f, 3, 4, "40");
    EXPECT_EQ(f.sgrListEdit.Cells(3, 4), "40d");
    ListCell(f, 4, 4, "40D");
    EXPECT_EQ(f.sgrListEdit.Cells(4, 4), "40D");
    EXPECT_EQ(f.ListRow, 5);  // after column 4 the next bar row
    ListCell(f, 3, 5, "0.35m");
    ListCell(f, 3, 5, "123456");
    EXPECT_EQ(f.sgrListEdit.Cells(3, 5), "12345");
    EXPECT_EQ(f.Model.StepKindWork.Bars[4].Anchor1.str(), "12345");

    // Space on the handrail end bars: still counts, both counts 0.
    ListCell(f, 1, 17, "D13");
    ListCell(f, 2, 17, "5");
    EXPECT_EQ(f.Model.StepKindWork.Bars[14].Value1, 5);
    driver.PressKey(f.edStepList, ui::VK_LEFT);  // back from column 3
    ASSERT_EQ(f.ListCol, 2);
    driver.PressKey(f.edStepList, ui::VK_SPACE);
    EXPECT_EQ(f.edStepList.Text(), "本");
    EXPECT_EQ(f.Model.StepKindWork.Bars[14].CountKind, 0);
    EXPECT_EQ(f.Model.StepKindWork.Bars[14].Value1, 0);
    // Enter after column 4 of the last bar row stays on that row.
    ListCell(f, 4, 17, "");
    EXPECT_EQ(f.ListRow, 17);

    // The heading rows 7 and 12 are passed over and take no editor.
    driver.ClickCell(f.sgrListEdit, 1, 8);
    driver.PressKey(f.edStepList, ui::VK_UP);
    EXPECT_EQ(f.ListRow, 6);
    driver.PressKey(f.edStepList, ui::VK_DOWN);
    EXPECT_EQ(f.ListRow, 8);
    driver.ClickCell(f.sgrListEdit, 1, 12);
    EXPECT_FALSE(f.edStepList.Visible());
  });
}

TEST_F(OptCalSectionTest, SizesChooserCancelAndFormulas) {
  // One stair section in the list already, with a bar in its third row.
  TStepKindRec first{};
  first.Name = "OLD";
  first.Bars[2].Bar1 = 3;
  first.Bars[2].Value1 = 200;
  first.Bars[2].CountKind = 1;
  first.Bars[2].BarMode = 1;
  std::string file = Bytes(std::int32_t{1}) + Bytes(first);
  WriteBytes(work / kStepKindFile, file);
  Show([&](TOptCal& f) {
    OpenStairPane(f, "ST2");
    EXPECT_EQ(f.Model.CurOpt.LinkIndex, 1);
    EXPECT_EQ(f.cbStepType.Items[1], "1 OLD");
    SizeCell(f.sgrReBar1Edit, 1, "0.15");
    EXPECT_EQ(f.sgrReBar1Edit.Cells(1, 1), "0.150");
    EXPECT_EQ(f.sgrReBar1Edit.Col(), 2);
    SizeCell(f.sgrReBar1Edit, 5, "");
    EXPECT_EQ(f.sgrReBar1Edit.Cells(5, 1), "    0");
    EXPECT_EQ(f.Model.StepKindWork.Steps, 0);
    driver.Answer(ui::mrOk);
    SizeCell(f.sgrReBar1Edit, 6, "x");  // not a number: a message, nothing stored
    EXPECT_EQ(driver.Boxes().size(), 1u);
    EXPECT_EQ(f.Model.StepKindWork.Width, 0.0f);

    // Item 1 copies the bars of the first section, the name stays; 初期化 clears them.
    driver.Click(f.cbStepType);
    driver.ChooseItem(f.cbStepType, 1);
    EXPECT_EQ(f.sgrListEdit.Cells(1, 3), "D16");
    EXPECT_EQ(f.sgrListEdit.Cells(2, 3), "@200");
    EXPECT_EQ(f.Model.StepKindWork.Name.str(), "ST2");
    driver.ChooseItem(f.cbStepType, 0);
    EXPECT_EQ(f.sgrListEdit.Cells(1, 3), "D");
    EXPECT_EQ(f.Model.StepKindWork.SlabThick, 0.15f);

    // Cancel: the section as it was at opening.
    driver.Click(f.bnToList);
    EXPECT_FALSE(f.pnListBase.Visible());
    EXPECT_EQ(f.bnToList.Caption(), "断面リストの入力");
    EXPECT_TRUE(f.btNext.Enabled());
    EXPECT_EQ(f.Model.StepKindWork.SlabThick, 0.0f);

    // Formulas from the section: the grids fill, the link holds, the pane closes.
    driver.Click(f.bnToList);
    SizeCell(f.sgrReBar1Edit, 1, "0.15");
    SizeCell(f.sgrReBar1Edit, 2, "0.3");
    SizeCell(f.sgrReBar1Edit, 3, "0.18");
    SizeCell(f.sgrReBar1Edit, 5, "10");
    SizeCell(f.sgrReBar1Edit, 6, "1.2");
    ListCell(f, 1, 1, "D13");
    ListCell(f, 2, 1, "@200");
    driver.Click(f.bnToFormula);
    EXPECT_FALSE(f.pnListBase.Visible());
    EXPECT_TRUE(f.edName.Focused());
    EXPECT_EQ(f.Model.CurOpt.LinkKind, kOptStairLink);
    EXPECT_EQ(f.Model.CurOpt.LinkIndex, 1);
    EXPECT_NE(f.sgrConCal.Cells(2, 1), "");
    EXPECT_EQ(f.sgrIronCal.Cells(1, 1), "D13");
    driver.ProcessEvents();
  });
  // The entry's section went into the list under the entry's name.
  const std::string steps = ReadBytes(work / kStepKindFile);
  ASSERT_EQ(steps.size(), 4u + 2 * sizeof(TStepKindRec));
  TStepKindRec second;
  std::memcpy(static_cast<void*>(&second), steps.data() + 4 + sizeof(TStepKindRec), sizeof second);
  EXPECT_EQ(second.Name.str(), "ST2");
  EXPECT_EQ(second.Steps, 10);
}

TEST_F(OptCalSectionTest, ALinkPastTheEndOfItsListStartsANewSection) {
  WriteBytes(work / kOptSecNumFile, [] {
    TOptSecNumFile counts{};
    counts.Counts[7] = 1;
    return Bytes(counts);
  }());
  WriteBytes(work / OptEntryFileName(8), Bytes(OptEntry("ST9", kOptStairLink, 4)));
  Show([&](TOptCal& f) {
    driver.Click(*f.PartButtons[7]);
    driver.Click(f.btBack);
    ASSERT_EQ(f.edName.Text(), "ST9");
    driver.Click(f.bnToList);
    EXPECT_EQ(f.Model.CurOpt.LinkIndex, 0);
    EXPECT_EQ(f.Model.StepKindWork.Name.str(), "ST9");
    driver.ProcessEvents();
    EXPECT_TRUE(driver.SavePng(f, ScreenshotPath("openings_opt_cal_stair.png")));
    driver.Click(f.bnToList);
  });
}

}  // namespace
}  // namespace vorn::test
