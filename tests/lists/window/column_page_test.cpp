#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lists/list_test_support.h"
#include "lists/list_window_fixture.h"

namespace vorn {
namespace {

namespace ui = platform::ui;
using test::Named;

// Mode 1 makes the value a pitch (@) and 0 a count (本). With a DiaCount of 0 the X and Y count
// boxes stay empty even when the record holds counts.
THoopLine Hoop(int dia, int value, int mode, int diaCount) {
  THoopLine h{};
  h.Dia = dia;
  h.Value = value;
  h.Mode = static_cast<std::uint8_t>(mode);
  h.DiaCount = diaCount;
  return h;
}

// Five floors, one basement: columns on 2..5, pedestals on 2 and 3. Bar rows
// 1..3 are D10, D13, D16.
class ColumnPageTest : public test::ListWindowTest {
 protected:
  // The names serve both directions: a stored 2 is shown as D13, and a typed D13 is stored as 2.
  void SetUp() override {
    BuildProject(1, 3);
    BarNames[1] = "D10";
    BarNames[2] = "D13";
    BarNames[3] = "D16";
  }
  std::string Text(const std::string& name) { return Edit(name).Text(); }
  // The name must belong to a windowed control, since the pointer cast is used without a null
  // test.
  bool Focused(const std::string& name) { return dynamic_cast<ui::TWinControl*>(form->ControlNamed(name))->Focused(); }
  // An index below 0 means nothing is chosen; it gives an empty string instead of indexing the
  // items.
  std::string Chosen(ui::TRadioGroup& g) { return g.ItemIndex() < 0 ? std::string() : g.Items[g.ItemIndex()]; }
  // Layout problems of the hoop sheet and the choices beside it.
  std::vector<std::string> HoopLayoutProblems() {
    // Names are matched as substrings, and a problem that names two of them is listed twice. That
    // does no harm while callers compare the result with an empty list.
    std::vector<std::string> mine;
    for (const std::string& p : ui::testing::UiDriver::LayoutProblems(*form)) {
      for (const char* name : {"edHoop", "rgCHoop", "rgGHoop", "rgHabaRange", "rgBCHaba", "RadioGroup1", "Edit2",
                               "rgMainBarH", "edMainBarH", "HoopHead"})
        if (p.find(name) != std::string::npos) mine.push_back(p);
    }
    return mine;
  }
};

TEST_F(ColumnPageTest, ShowsShapesRangesAndTheHoopSheet) {
  TColumnLstRec c1 = Named<TColumnLstRec>("C1");
  // The shape packs two choices: hundreds for rgCHoop and units for rgGHoop, each the item index
  // plus one. So 305 is items 2 and 4. The single code 1 becomes 201 in the buffer, spiral and
  // standard, while an unset shape becomes 101.
  c1.HoopShape = 1;  // an older single code
  TColumnLstRec c2 = Named<TColumnLstRec>("C2");
  // Times carries the range choice as 100 plus the item index, so 102 is item 2. Values below 100,
  // such as 99 here or the 0 in C1, show the first choice.
  c2.CHoopOuterBar.Times = 99;
  TColumnLstRec c3 = Named<TColumnLstRec>("C3");
  c3.HoopShape = 305;
  c3.CHoopOuterBar.Times = 102;
  c3.TieBarX = {2, 0, 3, 0, 0, {}, 1, 2};
  THoopLstRec h{};
  h.Lines[0] = Hoop(0, 200, 0, 0);  // no bar: a pitch whatever the mode
  h.Lines[1] = Hoop(0, 0, 0, 0);
  h.Lines[2] = Hoop(2, 4, 0, 0);    // no diameter entered: no counts shown
  h.Lines[2].CountX = 3;
  h.Lines[4] = Hoop(2, 100, 1, 1);
  h.Lines[4].CountX = 2;
  h.Lines[4].AdjustXTimes = 3;      // with no correction its places stay empty
  h.Lines[5] = Hoop(3, 4, 0, 1);
  h.Lines[5].AdjustX = 0.25f;
  h.Lines[5].AdjustXTimes = 2;
  SaveColumns(2, {c1, c2, c3}, {h, {}, {}});
  SaveColumns(4, {Named<TColumnLstRec>("C9")}, {});
  Open(kListColumn);

  ShowEntry(0);
  EXPECT_EQ(Chosen(form->rgCHoop), "ｽﾊﾟｲﾗﾙ");
  EXPECT_EQ(Chosen(form->rgGHoop), "標準");
  EXPECT_EQ(form->Lists.ColumnBuf.HoopShape, 201);
  EXPECT_EQ(Chosen(form->rgHabaRange), "柱全域");
  EXPECT_EQ(Text("edHoopHon1"), "@200");
  EXPECT_EQ(Text("edHoopKei1"), "D");
  EXPECT_EQ(Text("edHoopHon2"), "@");
  EXPECT_EQ(Text("edHoopKei3"), "D13");
  EXPECT_EQ(Text("edHoopHon3"), "本4");
  EXPECT_EQ(Text("edHoopY3"), "");
  EXPECT_EQ(Text("edHoopHon5"), "@100");
  EXPECT_EQ(Text("edHoopY5"), "2");
  EXPECT_EQ(Text("edHoopT5"), "0");
  EXPECT_EQ(Text("edHoopYM5"), "");
  EXPECT_EQ(Text("edHoopYMul5"), "");
  EXPECT_EQ(Text("edHoopYM6"), "0.250");  // its own correction, not line 5's
  EXPECT_EQ(Text("edHoopYMul6"), "2");
  EXPECT_TRUE(form->cbCBEqual.Enabled());

  ShowEntry(1);
  EXPECT_EQ(form->Lists.ColumnBuf.HoopShape, 101);
  EXPECT_EQ(Chosen(form->rgCHoop), "標準");
  EXPECT_EQ(Chosen(form->rgHabaRange), "柱全域");
  EXPECT_EQ(Text("edHoopHon5"), "@");  // the previous entry's sheet is cleared
  EXPECT_EQ(Text("edHoopY5"), "");
  ShowEntry(2);
  EXPECT_EQ(Chosen(form->rgCHoop), "溶接１");
  EXPECT_EQ(Chosen(form->rgGHoop), "溶接３");
  EXPECT_EQ(Chosen(form->rgHabaRange), "Gﾌｰﾌﾟの範囲のみ");
  EXPECT_EQ(form->sgrIron.Cells(1, 10), "D13");
  EXPECT_EQ(form->sgrIron.Cells(3, 10), "×2");
  EXPECT_EQ(form->sgrIron.Cells(3, 9), "***");

  // Two clicks lead from floor 2 to 4. The link between column and pedestal is offered only where
  // the floor has pedestals, so its check box goes grey.
  driver.Click(form->btUp);
  driver.Click(form->btUp);  // floor 4, above the pedestal floors
  ASSERT_EQ(form->Lists.CurFloor, 4);
  EXPECT_FALSE(form->cbCBEqual.Enabled());
}

TEST_F(ColumnPageTest, PedestalShowsItsTopRiseAndCorrections) {
  SaveColumns(2, {Named<TColumnLstRec>("C1"), Named<TColumnLstRec>("C2")}, {});
  TBColumnLstRec p1 = Named<TBColumnLstRec>("C1");
  // 9999 stands for "not a number of its own": the top then runs to the foundation girder's top
  // and Edit2 shows 0. The same value in MainBarRise means up to the pedestal's top.
  p1.TopLevel = 9999.0f;
  p1.MainBarRise = 0.3f;
  TBColumnLstRec p2 = Named<TBColumnLstRec>("C2");
  p2.TopLevel = 0.5f;
  p2.MainBarRise = 9999.0f;
  TBHoopLstRec ph{};
  ph.Lines[0] = Hoop(1, 150, 1, 1);
  ph.Lines[0].AdjustXTimes = 4;
  // Only the first pedestal has hoop values, so showing the second must empty the correction box
  // that the first one filled.
  SavePedestals(2, {p1, p2}, {ph});
  Open(kListPedestal);

  ShowEntry(0);
  EXPECT_EQ(Chosen(Group("RadioGroup1")), "地中梁の天端まで");
  EXPECT_EQ(Text("Edit2"), "0");
  EXPECT_EQ(Group("rgMainBarH").ItemIndex(), 1);
  EXPECT_EQ(Text("edMainBarH"), "0.300");
  EXPECT_EQ(Text("edHoopHon5"), "@150");
  EXPECT_EQ(Text("edHoopYM5"), "0.000");  // shown even when 0 on this page
  EXPECT_EQ(Text("edHoopYMul5"), "4");
  EXPECT_EQ(form->sgrIron.Cells(1, 5), "***");
  EXPECT_EQ(form->sgrIron.Cells(2, 12), "***");
  EXPECT_TRUE(form->cbCBEqual.Enabled());
  ShowEntry(1);
  EXPECT_EQ(Group("RadioGroup1").ItemIndex(), 1);
  EXPECT_EQ(Text("Edit2"), "0.500");
  EXPECT_EQ(Chosen(Group("rgMainBarH")), "基礎柱天端まで");
  EXPECT_EQ(Text("edHoopYM5"), "");
}

// A pitch typed with more than 10 bytes after its "@" was read from its
// first 10: @00000000150 stored 15, @12345678901 stored 1234567890 without
// a word. The whole number is read; one too large is refused aloud, the box
// keeps the text and the line its pitch.
TEST_F(ColumnPageTest, AHoopPitchLongerThanTenDigitsIsReadWholeOrRefused) {
  SaveColumns(2, {Named<TColumnLstRec>("C1")}, {});
  Open(kListColumn);
  ShowEntry(0);
  // A reference into the buffer, so each later check reads the current value without fetching it
  // again.
  const THoopLine& h = form->Lists.ColumnHoopBuf.Lines[0];
  Retype(Edit("edHoopHon1"), "@00000000150");
  driver.PressKey(Edit("edHoopHon1"), ui::VK_RETURN);
  EXPECT_EQ(h.Value, 150);
  EXPECT_EQ(h.Mode, 1);
  EXPECT_TRUE(Focused("edHoopY1"));
  Retype(Edit("edHoopHon1"), "@12345678901");
  // The count is taken before the key press, so exactly one new box can be proved.
  const std::size_t boxes = driver.Boxes().size();
  // The message quotes the digits without the "@": the mark is taken off before conversion.
  // 12345678901 is above 2147483647, the largest 32-bit integer.
  driver.Answer(ui::mrOk, "'12345678901' は有効な整数ではありません。");
  driver.PressKey(Edit("edHoopHon1"), ui::VK_RETURN);
  EXPECT_EQ(driver.Boxes().size(), boxes + 1);
  EXPECT_EQ(h.Value, 150);
  EXPECT_TRUE(Focused("edHoopHon1"));
  EXPECT_EQ(Text("edHoopHon1"), "@12345678901");
}

TEST_F(ColumnPageTest, HoopKeysStoreMoveAndToggle) {
  SaveColumns(2, {Named<TColumnLstRec>("C1")}, {});
  Open(kListColumn);
  ShowEntry(0);

  Retype(Edit("edHoopKei3"), "D13");
  // Enter stores the bar number, sets DiaCount to 1 and moves on to the pitch box.
  driver.PressKey(Edit("edHoopKei3"), ui::VK_RETURN);
  EXPECT_EQ(form->Lists.ColumnHoopBuf.Lines[2].Dia, 2);
  EXPECT_EQ(form->Lists.ColumnHoopBuf.Lines[2].DiaCount, 1);
  ASSERT_TRUE(Focused("edHoopHon3"));
  driver.Type(Edit("edHoopHon3"), "150");  // typed behind the kept "@"
  driver.PressKey(Edit("edHoopHon3"), ui::VK_RETURN);
  EXPECT_EQ(form->Lists.ColumnHoopBuf.Lines[2].Value, 150);
  EXPECT_EQ(form->Lists.ColumnHoopBuf.Lines[2].Mode, 1);
  EXPECT_TRUE(Focused("edHoopY3"));

  Retype(Edit("edHoopHon4"), "本12");
  driver.PressKey(Edit("edHoopHon4"), ui::VK_RETURN);
  EXPECT_EQ(form->Lists.ColumnHoopBuf.Lines[3].Value, 12);
  EXPECT_EQ(form->Lists.ColumnHoopBuf.Lines[3].Mode, 0);
  // The trailing letter is ignored for the value, and the box keeps the text as typed.
  Retype(Edit("edHoopYM4"), "1.5m");
  driver.PressKey(Edit("edHoopYM4"), ui::VK_RETURN);
  EXPECT_FLOAT_EQ(form->Lists.ColumnHoopBuf.Lines[3].AdjustX, 1.5f);
  EXPECT_EQ(Text("edHoopYM4"), "1.5m");

  // A line left without a bar is done.
  driver.PressKey(Edit("edHoopKei2"), ui::VK_RETURN);
  EXPECT_TRUE(Focused("edHoopKei3"));
  driver.PressKey(Edit("edHoopKei6"), ui::VK_RETURN);
  EXPECT_TRUE(form->btNext.Focused());

  // Space flips the mark only; Enter stores.
  form->Lists.ColumnHoopBuf.Lines[0].Value = 8;
  Retype(Edit("edHoopHon1"), "本8");
  // Changing the mark also drops the digits: 本8 becomes a lone @. The stored 8 and mode 0 show
  // that Space wrote nothing to the record.
  driver.PressKey(Edit("edHoopHon1"), ui::VK_SPACE);
  EXPECT_EQ(Text("edHoopHon1"), "@");
  driver.PressKey(Edit("edHoopHon1"), ui::VK_SPACE);
  EXPECT_EQ(Text("edHoopHon1"), "本");
  EXPECT_EQ(form->Lists.ColumnHoopBuf.Lines[0].Value, 8);
  EXPECT_EQ(form->Lists.ColumnHoopBuf.Lines[0].Mode, 0);

  // A count that is no number: the conversion error, the value kept, the focus stays.
  form->Lists.ColumnHoopBuf.Lines[0].CountX = 3;
  Retype(Edit("edHoopY1"), "x");
  driver.Answer(ui::mrOk, "'x' は有効な整数ではありません。");
  driver.PressKey(Edit("edHoopY1"), ui::VK_RETURN);
  EXPECT_EQ(form->Lists.ColumnHoopBuf.Lines[0].CountX, 3);
  EXPECT_TRUE(Focused("edHoopY1"));

  // The arrows move within one column of boxes; on the first line Up has nowhere to go and the
  // focus stays.
  driver.PressKey(Edit("edHoopY1"), ui::VK_UP);
  EXPECT_TRUE(Focused("edHoopY1"));
  driver.PressKey(Edit("edHoopY1"), ui::VK_DOWN);
  EXPECT_TRUE(Focused("edHoopY2"));

  // G at 溶接１, then C to ｽﾊﾟｲﾗﾙ.
  driver.ClickItem(form->rgGHoop, 2);
  driver.ClickItem(form->rgCHoop, 1);
  EXPECT_EQ(form->Lists.ColumnBuf.HoopShape, 203);
  driver.ClickItem(form->rgHabaRange, 1);
  EXPECT_EQ(form->Lists.ColumnBuf.CHoopOuterBar.Times, 101);
  driver.ClickItem(Group("rgBCHaba"), 1);
  EXPECT_EQ(form->Lists.ColumnBuf.BCHaba, 1);
  EXPECT_EQ(HoopLayoutProblems(), std::vector<std::string>());
  Screenshot("list_menu_column_hoops.png");
}

TEST_F(ColumnPageTest, PedestalHoopCursorStaysOnItsLines) {
  SaveColumns(2, {Named<TColumnLstRec>("C1")}, {});
  Open(kListPedestal);
  driver.PressKey(Edit("edHoopKei5"), ui::VK_UP);
  EXPECT_TRUE(Focused("edHoopKei5"));
  Retype(Edit("edHoopTMul6"), "2");
  driver.PressKey(Edit("edHoopTMul6"), ui::VK_RETURN);
  EXPECT_EQ(form->Lists.PedestalHoopBuf.Lines[1].AdjustYTimes, 2);
  EXPECT_TRUE(Focused("edHoopKei6"));
  EXPECT_EQ(HoopLayoutProblems(), std::vector<std::string>());
}

}  // namespace
}  // namespace vorn
