// The section pane of the formula window through its controls: opening it,
// the size cells, the bar list's cells and keys, the section chooser,
// cancelling and the formulas made from the section.
#include "openings/window/opt_cal_window_fixture.h"

#include "openings/section_records.h"

#include "app/rounding.h"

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
  // One stair section in the list already, OLD, with a bar in its third
  // row (D16 @200).
  void WriteOldSection() {
    TStepKindRec old{};
    old.Name = "OLD";
    old.Bars[2].Bar1 = 3;
    old.Bars[2].Value1 = 200;
    old.Bars[2].CountKind = 1;
    old.Bars[2].BarMode = 1;
    WriteBytes(work / kStepKindFile, Bytes(std::int32_t{1}) + Bytes(old));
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
                              Diameter{"13", "D13", 2, 0},  // typed over the box's text
                              Diameter{"D13", "D13", 2, 0}}) {
      ListCell(f, 1, 1, d.text);
      EXPECT_EQ(f.sgrListEdit.Cells(1, 1), d.shown) << d.text;
      EXPECT_EQ(f.Model.StepKindWork.Bars[0].Bar1, d.bar1) << d.text;
      EXPECT_EQ(f.Model.StepKindWork.Bars[0].Bar2, d.bar2) << d.text;
    }
    EXPECT_EQ(f.ListCol, 2);  // Enter moves one column right
    // A size that names no bar, which once emptied the row without a word:
    // told, the box shows the sizes kept and stays on the cell.
    driver.Answer(ui::mrOk, "該当する鉄筋径が登録されていません。");
    ListCell(f, 1, 1, "X.D16");
    EXPECT_EQ(f.edStepList.Text(), "D13");
    EXPECT_EQ(f.sgrListEdit.Cells(1, 1), "D13");
    EXPECT_EQ(f.Model.StepKindWork.Bars[0].Bar1, 2);
    EXPECT_EQ(f.ListCol, 1);
    ListCell(f, 1, 1, "D13");

    // Two bars, counts (row 4 is counted by default).
    ListCell(f, 1, 4, "D13.D16");
    ListCell(f, 2, 4, "本7");
    EXPECT_EQ(f.sgrListEdit.Cells(2, 4), "本4.3");
    EXPECT_EQ(f.Model.StepKindWork.Bars[3].Value1, 4);
    EXPECT_EQ(f.Model.StepKindWork.Bars[3].Value2, 3);
    ListCell(f, 2, 4, "本4.2");
    EXPECT_EQ(f.Model.StepKindWork.Bars[3].Value1, 4);
    EXPECT_EQ(f.Model.StepKindWork.Bars[3].Value2, 2);
    // Anchorages: "d" added to a bare number.
    ListCell(f, 3, 4, "40");
    EXPECT_EQ(f.sgrListEdit.Cells(3, 4), "40d");
    ListCell(f, 4, 4, "40D");
    EXPECT_EQ(f.sgrListEdit.Cells(4, 4), "40D");
    EXPECT_EQ(f.ListRow, 5);  // after column 4 the next bar row
    ListCell(f, 3, 5, "0.35m");
    // A text longer than the 5 bytes the row keeps, with its "d", was stored
    // cut: 123456 became 12345, another length. It is refused aloud and
    // stays in the box; 4 digits and their "d" fit.
    const struct {
      const char* typed;
      const char* message;
    } tooLong[] = {{"123456", "半角5文字（全角2文字）以内で入力してください"},
                   {"12345", "d を付けて半角5文字（全角2文字）以内で入力してください"},
                   {"0.355m", "半角5文字（全角2文字）以内で入力してください"}};
    for (const auto& c : tooLong) {
      SCOPED_TRACE(c.typed);
      const std::size_t boxes = driver.Boxes().size();
      driver.Answer(ui::mrOk, c.message);
      ListCell(f, 3, 5, c.typed);
      ASSERT_EQ(driver.Boxes().size(), boxes + 1);
      EXPECT_EQ(driver.Boxes().back().Text, c.message);
      EXPECT_EQ(f.edStepList.Text(), c.typed);
      EXPECT_EQ(f.ListCol, 3);
      EXPECT_EQ(f.Model.StepKindWork.Bars[4].Anchor1.str(), "0.35m");
      driver.PressKey(f.edStepList, ui::VK_ESCAPE);
      EXPECT_EQ(f.edStepList.Text(), "0.35m");
    }
    ListCell(f, 3, 5, "1234");
    EXPECT_EQ(f.sgrListEdit.Cells(3, 5), "1234d");
    EXPECT_EQ(f.Model.StepKindWork.Bars[4].Anchor1.str(), "1234d");

    // Space on the handrail end bars: still counts, both counts 0.
    ListCell(f, 1, 17, "D13.D16");
    ListCell(f, 2, 17, "5");
    EXPECT_EQ(f.Model.StepKindWork.Bars[14].Value1, 3);
    EXPECT_EQ(f.Model.StepKindWork.Bars[14].Value2, 2);
    driver.PressKey(f.edStepList, ui::VK_LEFT);  // back from column 3
    ASSERT_EQ(f.ListCol, 2);
    driver.PressKey(f.edStepList, ui::VK_SPACE);
    EXPECT_EQ(f.edStepList.Text(), "本");
    EXPECT_EQ(f.Model.StepKindWork.Bars[14].CountKind, 0);
    EXPECT_EQ(f.Model.StepKindWork.Bars[14].Value1, 0);
    EXPECT_EQ(f.Model.StepKindWork.Bars[14].Value2, 0);
    // Enter after column 4 of the last bar row stays on that row.
    ListCell(f, 4, 17, "");
    EXPECT_EQ(f.ListRow, 17);

    // The heading rows 7 and 12 are passed over and take no editor.
    driver.ClickCell(f.sgrListEdit, 1, 8);
    driver.PressKey(f.edStepList, ui::VK_UP);
    EXPECT_EQ(f.ListRow, 6);
    driver.PressKey(f.edStepList, ui::VK_DOWN);
    EXPECT_EQ(f.ListRow, 8);
    for (const int heading : {7, 12}) {
      driver.ClickCell(f.sgrListEdit, 1, heading);
      EXPECT_FALSE(f.edStepList.Visible()) << heading;
    }
  });
}

// 断面リスト's bar column left without Enter: the size typed was dropped
// with the hidden box. Each way out now stores it, or refuses it aloud with
// the focus kept in the box, whose sizes shown again are selected: the size
// typed next replaces them (the caret once stood after them: D1619).
TEST_F(OptCalSectionTest, ABarLeftWithoutEnterIsStoredOrRefusedAloud) {
  enum class Way { Tab, ShiftTab, SizeCell, ListCell };
  const std::pair<Way, const char*> ways[] = {
      {Way::Tab, "Tab"}, {Way::ShiftTab, "Shift+Tab"}, {Way::SizeCell, "a click on a size"},
      {Way::ListCell, "a click on the count"}};
  Show([&](TOptCal& f) {
    OpenStairPane(f);
    auto leave = [&](Way way) {
      switch (way) {
        case Way::Tab: driver.PressKey(f.edStepList, ui::VK_TAB); break;
        case Way::ShiftTab: driver.PressKey(f.edStepList, ui::VK_TAB, ui::ssShift); break;
        case Way::SizeCell: driver.ClickCell(f.sgrReBar1Edit, 2, 1); break;
        case Way::ListCell: driver.ClickCell(f.sgrListEdit, 2, 1); break;
      }
    };
    // 16 and 19 are rows 3 and 4 of D10 ... D35.
    std::int32_t bar = 3;
    for (const auto& [way, name] : ways) {
      SCOPED_TRACE(name);
      auto open = [&] {
        if (f.edStepList.Visible() && f.ListCol == 1 && f.ListRow == 1) driver.Click(f.edStepList);
        else driver.ClickCell(f.sgrListEdit, 1, 1);
        f.edStepList.SelectAll();
      };
      open();
      driver.Type(f.edStepList, bar == 3 ? "16" : "19");
      leave(way);
      EXPECT_EQ(f.Model.StepKindWork.Bars[0].Bar1, bar);
      EXPECT_EQ(f.sgrListEdit.Cells(1, 1), bar == 3 ? "D16" : "D19");
      const std::string kept = f.sgrListEdit.Cells(1, 1);

      open();
      driver.Type(f.edStepList, "abc");
      driver.Answer(ui::mrOk, "該当する鉄筋径が登録されていません。");
      const std::size_t boxes = driver.Boxes().size();
      leave(way);
      EXPECT_EQ(driver.Boxes().size(), boxes + 1);
      EXPECT_TRUE(f.edStepList.Focused());
      EXPECT_EQ(f.edStepList.Text(), kept);
      EXPECT_EQ(f.Model.StepKindWork.Bars[0].Bar1, bar);
      driver.Type(f.edStepList, bar == 3 ? "16" : "19");
      EXPECT_EQ(f.edStepList.Text(), bar == 3 ? "16" : "19");
      driver.PressKey(f.edStepList, ui::VK_RETURN);
      EXPECT_EQ(f.Model.StepKindWork.Bars[0].Bar1, bar);
      EXPECT_EQ(driver.Boxes().size(), boxes + 1);
      bar = bar == 3 ? 4 : 3;
    }
  });
}

// キャンセル with a text typed in the pane that its check refuses took two
// clicks: the first one was the field's way out, refused aloud. It now gives
// the text up at the first click and the section is as it was at opening.
TEST_F(OptCalSectionTest, CancelGivesUpWhatIsTypedInThePaneAtTheFirstClick) {
  for (const bool barList : {true, false}) {
    SCOPED_TRACE(barList ? "a bar that names no bar" : "a size that is no number");
    Show([&](TOptCal& f) {
      OpenStairPane(f);
      if (barList) {
        driver.ClickCell(f.sgrListEdit, 1, 1);
        f.edStepList.SelectAll();
        driver.Type(f.edStepList, "abc");
      } else {
        f.sgrReBar1Edit.SetCells(1, 1, "");
        driver.ClickCell(f.sgrReBar1Edit, 1, 1);
        driver.Type(f.sgrReBar1Edit, "x");
      }
      driver.Click(f.bnToList);
      EXPECT_TRUE(driver.Boxes().empty());
      EXPECT_FALSE(f.pnListBase.Visible());
      EXPECT_EQ(f.bnToList.Caption(), "断面リストの入力");
      EXPECT_EQ(f.Model.StepKindWork.Bars[0].Bar1, 0);
      EXPECT_EQ(f.Model.StepKindWork.SlabThick, 0.0f);
      // Leaving the pane's button ever after checks the fields as before.
      EXPECT_FALSE(f.bnToList.GivesUpEntry());
    });
  }
}

// A section typed into the section chooser and not chosen from its list
// copied nothing and said nothing. Enter and every way out (Tab, Shift+Tab,
// a click) now take a section of the list as choosing it does; a text that
// names none is told, the box shows the entry's name again and keeps the
// focus.
TEST_F(OptCalSectionTest, ASectionTypedIntoTheChooserIsTakenOrRefusedAloud) {
  WriteOldSection();
  enum class Way { Enter, Tab, ShiftTab, Click };
  const std::pair<const char*, Way> ways[] = {
      {"Enter", Way::Enter}, {"Tab", Way::Tab}, {"Shift+Tab", Way::ShiftTab}, {"a click", Way::Click}};
  Show([&](TOptCal& f) {
    OpenStairPane(f, "ST2");
    for (const auto& [name, way] : ways) {
      SCOPED_TRACE(name);
      auto leave = [&, way = way] {
        switch (way) {
          case Way::Enter: driver.PressKey(f.cbStepType, ui::VK_RETURN); break;
          case Way::Tab: driver.PressKey(f.cbStepType, ui::VK_TAB); break;
          case Way::ShiftTab: driver.PressKey(f.cbStepType, ui::VK_TAB, ui::ssShift); break;
          case Way::Click: driver.ClickCell(f.sgrReBar1Edit, 1, 1); break;
        }
      };
      driver.ChooseItem(f.cbStepType, 0);  // 初期化: no bars
      ASSERT_EQ(f.sgrListEdit.Cells(1, 3), "D");
      driver.Click(f.cbStepType);
      f.cbStepType.SelectAll();
      driver.Type(f.cbStepType, "XX");
      const std::size_t boxes = driver.Boxes().size();
      driver.Answer(ui::mrOk, "「XX」は断面リストの一覧にありません。");
      leave();
      ASSERT_EQ(driver.Boxes().size(), boxes + 1);
      EXPECT_TRUE(f.cbStepType.Focused());
      EXPECT_EQ(f.cbStepType.Text(), "ST2");
      EXPECT_EQ(f.sgrListEdit.Cells(1, 3), "D");

      driver.Type(f.cbStepType, "1 OLD");
      leave();
      EXPECT_EQ(driver.Boxes().size(), boxes + 1);
      EXPECT_EQ(f.sgrListEdit.Cells(1, 3), "D16");
      EXPECT_EQ(f.sgrListEdit.Cells(2, 3), "@200");
      EXPECT_EQ(f.Model.StepKindWork.Name.str(), "ST2");
    }
  });
}

TEST_F(OptCalSectionTest, SizesChooserCancelAndFormulas) {
  WriteOldSection();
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
    driver.PressKey(f.sgrReBar1Edit, ui::VK_ESCAPE);  // the typed text given up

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

// The picture point (x, y) of the main picture, as the pane drew it.
gfx::TPoint PicturePoint(const TOptCal& f, long double x, long double y, int dx = 0, int dy = 0) {
  const TSectionPictureState& s = f.Pictures;
  return gfx::TPoint{s.PicBaseX - static_cast<int>(Round(x * s.PicUnit)) + dx,
                     s.PicBaseY - static_cast<int>(Round(y * s.PicUnit)) + dy};
}

TEST_F(OptCalSectionTest, StairPicturesLightTheLabelUnderTheMouse) {
  Show([&](TOptCal& f) {
    OpenStairPane(f);
    driver.ProcessEvents();
    const TSectionPictureState& s = f.Pictures;
    // Units and anchors from the box sizes.
    const int w = f.pbMice_ReBar1.Width(), h = f.pbMice_ReBar1.Height();
    EXPECT_EQ(f.pnMice_ReBar1.Width(), f.pnListBase.Width() / 2);
    EXPECT_EQ(f.pnMice_ReBar2.Width(), f.pnListBase.Width() / 5);
    EXPECT_EQ(s.PicUnit, static_cast<int>(Round((w - 20) / 13.0L)));
    EXPECT_EQ(s.PicBaseX, w - 10);
    EXPECT_EQ(s.PicBaseY, h / 2 + 3 * s.PicUnit);
    EXPECT_EQ(s.SlotCount(), 20);
    EXPECT_EQ(s.AnchorX(1), PicturePoint(f, 3, 2.8L, 7, 7).X);
    EXPECT_EQ(s.AnchorY(1), PicturePoint(f, 3, 2.8L, 7, 7).Y);
    EXPECT_EQ(s.RailUnit, static_cast<int>(Round(f.pbMice_ReBar2.Width() / 7.0L)));
    // The grids' sizes, measured inside a one-pixel frame.
    EXPECT_EQ(f.sgrListEdit.DefaultColWidth(), (f.sgrListEdit.Width() - 2 - 3) / 5);
    EXPECT_EQ(f.sgrListEdit.DefaultRowHeight(), (f.sgrListEdit.Height() - 2 - 16) / 18 - 1);
    EXPECT_EQ(f.sgrListEdit.RowHeights(18), 0);
    EXPECT_EQ(f.sgrReBar1Edit.DefaultColWidth(), (f.sgrReBar1Edit.Width() - 2 - 7) / 9);
    EXPECT_EQ(f.sgrReBar1Edit.ColWidths(9), f.sgrReBar1Edit.DefaultColWidth() - 2);
    EXPECT_EQ(f.pnReBar1Bottom.Height(), 44);
    for (ui::TStringGrid* g : {&f.sgrReBar1Edit, &f.sgrReBar2Edit, &f.sgrListEdit}) EXPECT_FALSE(g->ImeMode());
    EXPECT_FALSE(f.edStepList.ImeMode());

    // The zigzag's first riser, a few pixels inside the step.
    const gfx::TPoint top = PicturePoint(f, 4, 3, -4, 4), bottom = PicturePoint(f, 4, 2, -4, 4);
    const int zx = top.X, zy = (top.Y + bottom.Y) / 2;
    EXPECT_EQ(f.pbMice_ReBar1.ShownPixel(zx, zy), gfx::clBlack);
    driver.MouseMove(f.pbMice_ReBar1, s.AnchorX(1) + 2, s.AnchorY(1) + 2);
    EXPECT_EQ(s.HotLabel, 2);
    EXPECT_EQ(f.pbMice_ReBar1.ShownPixel(zx, zy), gfx::clRed);
    driver.MouseMove(f.pbMice_ReBar1, 2, 2);  // off every label: ② stays red
    EXPECT_EQ(s.HotLabel, 2);
    EXPECT_EQ(f.pbMice_ReBar1.ShownPixel(zx, zy), gfx::clRed);
    driver.MouseMove(f.pbMice_ReBar1, s.AnchorX(2), s.AnchorY(2));
    EXPECT_EQ(s.HotLabel, 3);
    EXPECT_EQ(f.pbMice_ReBar1.ShownPixel(zx, zy), gfx::clBlack);
    // The handrail picture: its own slots.
    driver.MouseMove(f.pbMice_ReBar2, s.AnchorX(15), s.AnchorY(15));
    EXPECT_EQ(s.HotLabel, 16);
    driver.CheckLayout(f);
    driver.Click(f.bnToList);  // cancel forgets the red label
    EXPECT_EQ(s.HotLabel, kNoLabel);
  });
}

TEST_F(OptCalSectionTest, ParapetPaneHasNoHandrailAndOneMarkForTwoLabels) {
  Show([&](TOptCal& f) {
    driver.Click(*f.PartButtons[8]);
    Confirm(f.edName, "PA1");
    driver.Click(f.bnToList);
    ASSERT_TRUE(f.pnListBase.Visible());
    driver.ProcessEvents();
    const TSectionPictureState& s = f.Pictures;
    EXPECT_EQ(f.pnReBar1Head.Caption(), "パラペット1 ");
    EXPECT_EQ(f.pnMice_ReBar1.Width(), f.pnListBase.Width() * 2 / 3);
    EXPECT_EQ(f.pnMice_ReBar2.Width(), 0);
    EXPECT_EQ(s.SlotCount(), 1);
    const int h = f.pbMice_ReBar1.Height(), w = f.pbMice_ReBar1.Width();
    EXPECT_EQ(s.PicUnit, static_cast<int>(Round((h - 80) / 6.0L)));
    EXPECT_EQ(s.PicBaseX, 2 * s.PicUnit + w / 2);
    EXPECT_EQ(s.AnchorX(8), PicturePoint(f, 0.75L, 6, 0, -20).X);
    EXPECT_EQ(f.sgrReBar1Edit.DefaultColWidth(), (f.sgrReBar1Edit.Width() - 2 - 4) / 6);
    EXPECT_EQ(f.sgrListEdit.DefaultRowHeight(), (f.sgrListEdit.Height() - 2 - 16) / 18);
    // The inner-face line is the mark of ② and of ③.
    const gfx::TPoint inner = PicturePoint(f, 1.5L, 2, -4);
    EXPECT_EQ(f.pbMice_ReBar1.ShownPixel(inner.X, inner.Y), gfx::clBlack);
    driver.MouseMove(f.pbMice_ReBar1, s.AnchorX(2), s.AnchorY(2));
    EXPECT_EQ(s.HotLabel, 3);
    EXPECT_EQ(f.pbMice_ReBar1.ShownPixel(inner.X, inner.Y), gfx::clRed);
    driver.MouseMove(f.pbMice_ReBar1, s.AnchorX(1), s.AnchorY(1));
    EXPECT_EQ(s.HotLabel, 2);
    EXPECT_EQ(f.pbMice_ReBar1.ShownPixel(inner.X, inner.Y), gfx::clRed);
    driver.CheckLayout(f);
    EXPECT_TRUE(driver.SavePng(f, ScreenshotPath("openings_opt_cal_parapet.png")));
    driver.Click(f.bnToList);
  });
}

TEST_F(OptCalSectionTest, FifteenRebarLinesStayInOneEntryWithoutAMessage) {
  Show([&](TOptCal& f) {
    OpenStairPane(f);
    TStepKindRec& s = f.Model.StepKindWork;
    s.SlabThick = s.LandingThick = s.HandrailThick = 0.15f;
    s.Tread = 0.3f;
    s.Riser = 0.18f;
    s.Width = 1.2f;
    s.LandingMainLen = s.LandingDistLen = 1.0f;
    s.HandrailHeight = 0.9f;
    s.HandrailLength = 3.0f;
    s.Steps = 10;
    for (TSectionBarRow& bar : s.Bars) {
      bar = TSectionBarRow{};
      bar.Bar1 = 2;  // D13
      bar.Value1 = 3;
      bar.BarMode = 1;
    }
    const std::size_t boxes = driver.Boxes().size();
    driver.Click(f.bnToFormula);
    EXPECT_EQ(driver.Boxes().size(), boxes) << "no message";
    EXPECT_FALSE(f.pnListBase.Visible());
    ui::TStringGrid& rebar = *f.Grid(kGridRebar);
    int lines = 0;
    for (int r = 1; r < rebar.RowCount(); ++r)
      if (!rebar.Cells(8, r).empty()) ++lines;
    EXPECT_EQ(lines, 15);
    EXPECT_EQ(f.Model.PartEntryCount(), 1);
  });
}

}  // namespace
}  // namespace vorn::test
