// The joint reinforcement dialog through its controls, its pictures on the
// recording canvas, and the record the specification window saves.
#include <algorithm>
#include <cstring>

#include "app/input_checks.h"
#include "app/typed_bar_value.h"
#include "platform/gfx/recording_canvas.h"
#include "shiyo_window_fixture.h"
#include "spec/shiyo_joint_rules.h"
#include "spec/window/joint_pictures.h"
#include "spec/window/shiyo_hokyo_form.h"

namespace vorn::test {
namespace {

class ShiyoHokyoFormTest : public ShiyoWindowTest {
 protected:
  void EnterCell(ui::TStringGrid& grid, int row, const std::string& text) {
    driver.ClickCell(grid, 1, row);
    for (std::size_t i = grid.Cells(1, row).size(); i > 0; --i) driver.PressKey(grid, ui::VK_BACK);
    driver.Type(grid, text);
    driver.PressKey(grid, ui::VK_RETURN);
  }
  void Bound(ui::TEdit& edit, const std::string& text) {
    edit.SetText("");
    driver.Type(edit, text);
    driver.PressKey(edit, ui::VK_RETURN);
  }
};

TEST_F(ShiyoHokyoFormTest, EntriesGoIntoTheShownSpecificationAndAreSavedWithIt) {
  BarNames[3] = "D16";
  Show([&](TShiyo& f) {
    driver.Click(f.btPtn2);
    driver.OnModal("ShiyoHokyoForm", [&](ui::TForm& form) {
      auto& d = static_cast<TShiyoHokyoForm&>(form);
      EXPECT_EQ(d.Caption(), "地中梁の基礎接合部の補強");
      driver.CheckLayout(d);
      EnterCell(d.sgrHokyoF2, 1, "D13.D16");
      EXPECT_EQ(d.sgrHokyoF2.Cells(1, 1), "D13.D16");
      EnterCell(d.sgrHokyoF2, 3, "5");
      EXPECT_EQ(d.sgrHokyoF2.Cells(1, 3), "本3.2");
      EnterCell(d.sgrHokyoF2, 1, "D13.16");
      EXPECT_EQ(ShiyoFgHokyo[1].VertA2.Dia2, 3);
      EnterCell(d.sgrHokyoF2, 2, "35d/D");
      EXPECT_EQ(ShiyoFgHokyo[1].VertA2.LengthFormula.str(), "35d/D");
      // A refused formula, count or bound once stored an empty formula or 0
      // over the value kept: each is refused now, the value kept and shown.
      driver.Answer(ui::mrOk, "ゼロによる除算はできません");
      EnterCell(d.sgrHokyoF2, 2, "35d/0");
      EXPECT_EQ(d.sgrHokyoF2.Cells(1, 2), "35d/D");
      EXPECT_EQ(ShiyoFgHokyo[1].VertA2.LengthFormula.str(), "35d/D");
      EXPECT_EQ(d.sgrHokyoF2.Row(), 2);
      // A formula longer than the 30 bytes the row keeps was stored cut,
      // another length, without a word: it is told, and stays in its cell
      // to be shortened; the row keeps its formula.
      const std::string longer = "35d+35d+35d+35d+35d+35d+35d+35d";  // 31 bytes
      driver.Answer(ui::mrOk, "半角30文字（全角15文字）以内で入力してください");
      EnterCell(d.sgrHokyoF2, 2, longer);
      EXPECT_EQ(d.sgrHokyoF2.Cells(1, 2), longer);
      EXPECT_EQ(ShiyoFgHokyo[1].VertA2.LengthFormula.str(), "35d/D");
      EXPECT_EQ(d.sgrHokyoF2.Row(), 2);
      driver.PressKey(d.sgrHokyoF2, ui::VK_END);
      driver.PressKey(d.sgrHokyoF2, ui::VK_BACK);
      driver.PressKey(d.sgrHokyoF2, ui::VK_RETURN);
      EXPECT_EQ(ShiyoFgHokyo[1].VertA2.LengthFormula.str(), longer.substr(0, 30));
      EnterCell(d.sgrHokyoF2, 2, "35d/D");
      driver.Answer(ui::mrOk, RangeMessage("0", "30000"));
      EnterCell(d.sgrHokyoF2, 3, "30001");
      EXPECT_EQ(d.sgrHokyoF2.Cells(1, 3), "本3.2");
      EXPECT_EQ(ShiyoFgHokyo[1].VertA2.Value1, 3);
      EXPECT_EQ(d.sgrHokyoF2.Row(), 3);
      // A size typed over the cell's "D" is kept; a text that names no bar,
      // which once emptied the row without a word, is told, and the cell
      // shows the sizes kept with the cursor on it.
      EnterCell(d.sgrHokyoF2, 4, "13");
      EXPECT_EQ(d.sgrHokyoF2.Cells(1, 4), "D13");
      EXPECT_EQ(ShiyoFgHokyo[1].VertB2.Dia1, 2);
      driver.Answer(ui::mrOk, "該当する鉄筋径が登録されていません。");
      EnterCell(d.sgrHokyoF2, 4, "X");
      EXPECT_EQ(d.sgrHokyoF2.Cells(1, 4), "D13");
      EXPECT_EQ(ShiyoFgHokyo[1].VertB2.Dia1, 2);
      EXPECT_EQ(d.sgrHokyoF2.Row(), 4);

      Bound(d.edHokyo12, "0.7");
      EXPECT_EQ(d.edHokyo21.Text(), "0.7");
      EXPECT_EQ(ShiyoFgHokyo[1].Upper1, 0.7f);
      Bound(d.edHokyo22, "1.5");
      driver.Answer(ui::mrOk, RangeMessage("0", "99"));
      Bound(d.edHokyo22, "100");
      EXPECT_EQ(d.edHokyo22.Text(), "100");
      EXPECT_EQ(ShiyoFgHokyo[1].Upper2, 1.5f);
      driver.PressKey(d.edHokyo22, ui::VK_ESCAPE);
      EXPECT_EQ(d.edHokyo22.Text(), "1.50");


      driver.Click(d.btnNormalSet);
      EXPECT_EQ(d.edHokyo12.Text(), "0.50");
      EXPECT_EQ(d.sgrHokyoF2.Cells(1, 5), "35d+D+35d");
      EXPECT_EQ(d.sgrHokyoF2.Cells(1, 6), "@250");
      Screenshot(d, "spec_joint_dialog.png");
      form.Close();
    });
    driver.Click(f.btnHokyoF);
    driver.Answer(ui::mrYes, "のデータと同じ場所に保存しますか？");
    driver.Answer(ui::mrNo, "共有データとして保存しますか？");
  });
  const std::string saved = ReadBytes(workDir + kShiyoFgHokyoFile);
  ASSERT_EQ(saved.size(), 5 * sizeof(TShiyoFgHokyoRec));
  const TShiyoFgHokyoRec standard = StandardJointRecord();
  EXPECT_EQ(std::memcmp(saved.data() + sizeof(TShiyoFgHokyoRec), &standard, sizeof standard), 0);
  const TShiyoFgHokyoRec zero{};
  EXPECT_EQ(std::memcmp(saved.data(), &zero, sizeof zero), 0);
}

TEST_F(ShiyoHokyoFormTest, ClearedRowsShowTheirMarksAlone) {
  Show([&](TShiyo& f) {
    driver.OnModal("ShiyoHokyoForm", [&](ui::TForm& form) {
      driver.Click(static_cast<TShiyoHokyoForm&>(form).btnHokyoIni);
      form.Close();
    });
    driver.Click(f.btnHokyoF);
    driver.OnModal("ShiyoHokyoForm", [&](ui::TForm& form) {
      auto& d = static_cast<TShiyoHokyoForm&>(form);
      EXPECT_EQ(d.sgrHokyoF1.Cells(1, 3), "本");
      EXPECT_EQ(d.sgrHokyoF2.Cells(1, 3), "本");
      EXPECT_EQ(d.sgrHokyoF2.Cells(1, 6), "@");
      EXPECT_EQ(d.sgrHokyoF2.Cells(1, 9), "@");
      form.Close();
    });
    driver.Click(f.btnHokyoF);
    driver.Answer(ui::mrNo, "のデータと同じ場所に保存しますか？");
    driver.Answer(ui::mrNo, "共有データとして保存しますか？");
  });
}

// A count typed on a row without a bar size showed 本 and was gone without
// a word. The size is asked for first, by Enter and by Tab, with the cursor
// kept on the count; with the size the count is taken.
TEST_F(ShiyoHokyoFormTest, ACountOnARowWithoutASizeAsksForTheSizeFirst) {
  Show([&](TShiyo& f) {
    driver.OnModal("ShiyoHokyoForm", [&](ui::TForm& form) {
      auto& d = static_cast<TShiyoHokyoForm&>(form);
      ASSERT_EQ(d.sgrHokyoF1.Cells(1, 1), "D");
      driver.Answer(ui::mrOk, kBarSizeFirstMessage);
      EnterCell(d.sgrHokyoF1, 3, "3");
      EXPECT_EQ(d.sgrHokyoF1.Row(), 3);
      EXPECT_EQ(d.sgrHokyoF1.Cells(1, 3), "本");
      driver.Answer(ui::mrOk, kBarSizeFirstMessage);
      driver.Type(d.sgrHokyoF1, "4");
      driver.PressKey(d.sgrHokyoF1, ui::VK_TAB);
      EXPECT_EQ(d.ActiveControl(), &d.sgrHokyoF1);
      EXPECT_EQ(d.sgrHokyoF1.Row(), 3);
      EXPECT_EQ(driver.Boxes().size(), 2u);
      EnterCell(d.sgrHokyoF1, 1, "D13");
      EnterCell(d.sgrHokyoF1, 3, "3");
      EXPECT_EQ(d.sgrHokyoF1.Cells(1, 3), "本3");
      EXPECT_EQ(ShiyoFgHokyo[0].VertA1.Value1, 3);
      form.Close();
    });
    driver.Click(f.btnHokyoF);
    driver.Answer(ui::mrNo, "のデータと同じ場所に保存しますか？");
    driver.Answer(ui::mrNo, "共有データとして保存しますか？");
  });
}

// Letters typed into a count or pitch of a row with a size became 0 without
// a word. They are refused aloud, by Enter and by Tab: the cell shows what
// the row keeps and the cursor stays on it.
TEST_F(ShiyoHokyoFormTest, NoNumberInACountOnARowWithASizeIsRefusedAloud) {
  Show([&](TShiyo& f) {
    driver.OnModal("ShiyoHokyoForm", [&](ui::TForm& form) {
      auto& d = static_cast<TShiyoHokyoForm&>(form);
      driver.Click(d.btnNormalSet);
      const struct {
        ui::TStringGrid* grid;
        int row;
        const char* typed;
        bool byTab;
        const char* kept;
        const TShiyoJointBarRow* stored;
      } cases[] = {
          {&d.sgrHokyoF1, 3, "abc", false, "本3", &ShiyoFgHokyo[0].VertA1},
          {&d.sgrHokyoF1, 3, "1x", true, "本3", &ShiyoFgHokyo[0].VertA1},
          {&d.sgrHokyoF2, 6, "@abc", false, "@250", &ShiyoFgHokyo[0].VertB2},
          {&d.sgrHokyoF2, 9, "abc", true, "@250", &ShiyoFgHokyo[0].HorzC2},
      };
      for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.byTab ? ", Tab" : ", Enter"));
        const std::size_t told = driver.Boxes().size();
        driver.Answer(ui::mrOk, kReenterMessage);
        if (c.byTab) {
          driver.ClickCell(*c.grid, 1, c.row);
          for (std::size_t i = c.grid->Cells(1, c.row).size(); i > 0; --i) driver.PressKey(*c.grid, ui::VK_BACK);
          driver.Type(*c.grid, c.typed);
          driver.PressKey(*c.grid, ui::VK_TAB);
        } else {
          EnterCell(*c.grid, c.row, c.typed);
        }
        EXPECT_EQ(driver.Boxes().size(), told + 1);
        EXPECT_EQ(c.grid->Cells(1, c.row), c.kept);
        EXPECT_EQ(c.grid->Row(), c.row);
        EXPECT_EQ(d.ActiveControl(), c.grid);
        EXPECT_EQ(FormatCountOrPitch(c.stored->Mode, c.stored->DiaCount, c.stored->Value1, c.stored->Value2), c.kept);
      }
      form.Close();
    });
    driver.Click(f.btnHokyoF);
    driver.Answer(ui::mrNo, "のデータと同じ場所に保存しますか？");
    driver.Answer(ui::mrNo, "共有データとして保存しますか？");
  });
}

TEST(JointPictures, TheTextsOfBothPictures) {
  platform::gfx::TRecordingCanvas a, b;
  PaintJointPictures(a, 200, 145, b, 200, 330);
  std::vector<std::string> first, second;
  for (const auto& c : a.CallsNamed("TextOut")) first.push_back(c.Text);
  for (const auto& c : b.CallsNamed("TextOut")) second.push_back(c.Text);
  EXPECT_EQ(first, (std::vector<std::string>{"A", "H", "D", "H：ﾍﾞｰｽ高", "D：増ｺﾝ高"}));
  for (const char* t : {"B", "C", "L"}) EXPECT_NE(std::find(second.begin(), second.end(), t), second.end()) << t;
}

}  // namespace
}  // namespace vorn::test
