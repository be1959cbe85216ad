// The specification window's tools through its controls: the type grids,
// the name packing, the grade input, the coefficient panel and the
// automatic coefficients.
#include <cstring>
#include <memory>

#include "app/length_messages.h"
#include "platform/fs/files.h"
#include "shiyo_window_fixture.h"
#include "spec/shiyo_tools.h"

namespace vorn::test {
namespace {

constexpr const char* kSaveProject = "のデータと同じ場所に保存しますか？";
constexpr const char* kSaveShared = "共有データとして保存しますか？";

class ShiyoToolsWindow : public ShiyoWindowTest {
 protected:
  void CloseWithoutSaving() {
    driver.Answer(ui::mrNo, kSaveProject);
    driver.Answer(ui::mrNo, kSaveShared);
  }
  // Clicks the cell, deletes its text with Backspace, types and presses Enter.
  void EnterCell(ui::TStringGrid& grid, int col, int row, const std::string& text) {
    driver.ClickCell(grid, col, row);
    for (std::size_t i = grid.Cells(col, row).size(); i > 0; --i) driver.PressKey(grid, ui::VK_BACK);
    driver.Type(grid, text);
    driver.PressKey(grid, ui::VK_RETURN);
  }
};

TEST_F(ShiyoToolsWindow, ConcreteTypesAndSpecificationsByFloor) {
  Show([&](TShiyo& f) {
    f.Data->ShiyoTypes.ConTypeNames[0] = "Fc21";
    f.Data->ShiyoTypes.ConTypeNames[1] = "Fc24";
    EnterCell(f.sgrConType, 9, 2, "0");  // 壁, floor 2
    EXPECT_EQ(f.sgrConType.Cells(9, 2), "1");
    EXPECT_EQ(f.sgrConType.Col(), 1);  // from the last column to column 1 of the next row
    EXPECT_EQ(f.sgrConType.Row(), 3);
    EnterCell(f.sgrConType, 9, 3, "2");
    EXPECT_EQ(f.Data->ShiyoTypes.ConKind[8][2], 1);
    driver.Answer(ui::mrOk, "該当するコンクリート種類は登録されていません。");
    EnterCell(f.sgrConType, 1, 3, "101");
    EXPECT_EQ(f.sgrConType.Cells(1, 3), "1");
    EXPECT_EQ(f.Data->ShiyoTypes.ConKind[0][2], 0);
    EnterCell(f.sgrShiyoType, 4, 2, "7");  // no message
    EXPECT_EQ(f.sgrShiyoType.Cells(4, 2), "1");
    EXPECT_EQ(f.Data->ShiyoTypes.SpecNo[3][1], 0);
    EnterCell(f.sgrShiyoType, 4, 3, "3");
    EXPECT_EQ(f.Data->ShiyoTypes.SpecNo[3][2], 2);

    driver.Click(f.btDispMode);
    EXPECT_EQ(f.btDispMode.Caption(), "表示モード");
    EXPECT_EQ(f.sgrConType.Cells(9, 3), "Fc24");
    driver.ClickCell(f.sgrConType, 9, 3);
    driver.PressKey(f.sgrConType, ui::VK_RETURN);  // no edit in display mode
    EXPECT_EQ(f.Data->ShiyoTypes.ConKind[8][2], 1);
    driver.Click(f.btDispMode);
    EXPECT_EQ(f.sgrConType.Cells(9, 3), "2");
    CloseWithoutSaving();
  });
}

TEST_F(ShiyoToolsWindow, PackingTheNamesKeepsTheFloorsOnTheirTypes) {
  Show([&](TShiyo& f) {
    TShiyoTypeRec& t = f.Data->ShiyoTypes;
    const char* names[5] = {"A", "B", "C", "D", "E"};
    for (int i = 0; i < 5; ++i) t.ConTypeNames[i] = names[i];
    t.ConKind[8][1] = 2;
    t.ConKind[8][2] = 3;
    t.ConKind[8][3] = 4;
    f.ShowConcreteTypes();
    driver.ClickCell(f.sgrConName, 1, 3);
    driver.PressKey(f.sgrConName, ui::VK_BACK);
    driver.PressKey(f.sgrConName, ui::VK_RETURN);
    EXPECT_TRUE(t.ConTypeNames[2].empty());
    driver.Answer(ui::mrOk, "1 箇所をタイプ 1 に戻しました");
    driver.Type(f.Edit1, "");  // leaving the name grid packs the names
    EXPECT_EQ(f.sgrConName.Cells(1, 3), "D");
    EXPECT_EQ(t.ConKind[8][2], 2);
    EXPECT_EQ(t.ConKind[8][3], 3);
    EXPECT_EQ(t.ConKind[8][1], 0);
    driver.Answer(ui::mrYes, kSaveProject);
    driver.Answer(ui::mrNo, kSaveShared);
  });
  const std::string saved = ReadBytes(workDir + kShiyoTypeFile);
  ASSERT_EQ(saved.size(), sizeof(TShiyoTypeRec));
  TShiyoTypeRec t;
  std::memcpy(&t, saved.data(), sizeof t);
  EXPECT_EQ(t.ConTypeNames[2].str(), "D");
  EXPECT_EQ(t.ConKind[8][2], 2);
  EXPECT_EQ(t.ConKind[8][3], 3);
}

TEST_F(ShiyoToolsWindow, GradeInputForThePageOrTheWholeSpecification) {
  BarKikaku[1] = "SD295";
  BarKikaku[2] = "SD345";
  Show([&](TShiyo& f) {
    driver.Click(f.btG);
    driver.Answer(ui::mrYes, "規格を表示しますか？");
    driver.Click(f.btKikaku);
    EXPECT_EQ(f.btKikaku.Caption(), "規格入力終了");
    EXPECT_EQ(f.sgrkikakuInput.Cells(1, 1), "SD295");
    EXPECT_EQ(f.sgrkikakuInput.Cells(1, 2), "SD345");
    driver.Answer(ui::mrNo, "すべての部位に適用");
    driver.Click(f.btKikaku);
    EXPECT_EQ(f.sgrShiyoBase.Cells(3, 0), "SD295");
    EXPECT_EQ(f.sgrShiyoBase.Cells(2, 0), "規格なし");
    EXPECT_EQ(f.Data->Cell(1, 0, 0).G.GradeName.str(), "SD295");
    EXPECT_EQ(f.Data->Cell(1, 0, 0).F.GradeName.str(), "");

    driver.Answer(ui::mrYes, "規格を追加しますか？");
    driver.Click(f.btKikaku);
    driver.Answer(ui::mrYes, "すべての部位に適用");
    driver.Click(f.btKikaku);
    EXPECT_EQ(f.Data->Cell(2, 0, 10).W.GradeName.str(), "SD345");
    EXPECT_EQ(f.Data->Cell(2, 1, 0).W.GradeName.str(), "");
    CloseWithoutSaving();
  });
}

// 規格入力 cut a grade of 11 bytes to a grade column's 10 without a word:
// SD345ABCDE1 and SD345ABCDE2 typed on two rows became one grade. A grade
// longer than a column keeps is now refused aloud by 規格入力終了 and by the
// close, naming the limit, before anything is applied or asked; the input
// stays open on its row, the text kept to be shortened. Grades that fit,
// in half-width and in full-width letters, are applied whole.
TEST_F(ShiyoToolsWindow, AGradeLongerThanAGradeColumnKeepsIsRefusedAndKeptToBeShortened) {
  struct Case {
    const char* name;
    std::string tooLong, fits;
  };
  const Case cases[] = {{"half-width", "SD345ABCDE1", "SD345ABCDE"}, {"full-width", "ＳＤ３４５Ａ", "ＳＤ３４５"}};
  for (const Case& c : cases) {
    for (const bool byClose : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (byClose ? ", the close" : ", 規格入力終了"));
      Show([&](TShiyo& f) {
        driver.Click(f.btG);
        driver.Answer(ui::mrNo, "規格を表示しますか？");
        driver.Click(f.btKikaku);
        driver.ClickCell(f.sgrkikakuInput, 1, 2);
        driver.Type(f.sgrkikakuInput, c.tooLong);
        const std::size_t boxes = driver.Boxes().size();
        driver.Answer(ui::mrOk, NameLengthMessage(10));
        if (byClose) EXPECT_FALSE(f.CloseQuery());
        else driver.Click(f.btKikaku);
        ASSERT_EQ(driver.Boxes().size(), boxes + 1) << "told before anything is asked";
        EXPECT_TRUE(f.sgrkikakuInput.Visible());
        EXPECT_EQ(f.btKikaku.Caption(), "規格入力終了");
        EXPECT_TRUE(ui::testing::UiDriver::HasFocus(f.sgrkikakuInput));
        EXPECT_EQ(f.sgrkikakuInput.Row(), 2);
        EXPECT_EQ(f.sgrkikakuInput.Cells(1, 2), c.tooLong) << "kept to be shortened";
        EXPECT_EQ(f.Data->Cell(2, 0, 0).G.GradeName.str(), "");
        // Mended to what a column keeps, it is applied whole.
        driver.ClickCell(f.sgrkikakuInput, 1, 2);
        if (f.sgrkikakuInput.EditorMode()) driver.PressKey(f.sgrkikakuInput, 'A', ui::ssCtrl);
        driver.Type(f.sgrkikakuInput, c.fits);
        driver.Answer(ui::mrNo, "すべての部位に適用");
        driver.Click(f.btKikaku);
        EXPECT_FALSE(f.sgrkikakuInput.Visible());
        EXPECT_EQ(f.Data->Cell(2, 0, 0).G.GradeName.str(), c.fits);
        CloseWithoutSaving();
      });
    }
  }
}

TEST_F(ShiyoToolsWindow, CoefficientPanelStandardTableAndGradeList) {
  Show([&](TShiyo& f) {
    driver.Click(f.BitBtn7);
    EXPECT_EQ(f.BitBtn7.Caption(), "係数閉じる");
    driver.Click(f.Button4);
    driver.Click(f.btPtn2);
    driver.Click(f.btPtn1);
    EXPECT_EQ(f.StringGrid1.Cells(0, 0), "規格↓記号→");
    EXPECT_EQ(f.StringGrid1.Cells(0, 1), "規格なし");
    EXPECT_EQ(f.StringGrid1.Cells(0, 8), "SD490");
    EXPECT_EQ(f.StringGrid1.Cells(0, 9), "");
    EXPECT_EQ(f.StringGrid1.Cells(7, 0), "L3Hb");
    EXPECT_EQ(f.StringGrid1.Cells(8, 0), "");
    EXPECT_EQ(f.StringGrid1.Cells(1, 1), "40d");
    EXPECT_EQ(f.StringGrid1.Cells(1, 7), "45d");
    EXPECT_EQ(f.StringGrid1.Cells(7, 8), "15d");
    // The standard table's longest value, 10d&0.15m under L3s, shows whole.
    EXPECT_EQ(f.StringGrid1.Cells(4, 1), "10d&0.15m");
    for (int col = 0; col < f.StringGrid1.ColCount(); ++col)
      for (const std::string& problem : ui::testing::UiDriver::CutCells(f.StringGrid1, col)) ADD_FAILURE() << problem;

    driver.Type(f.Edit2, "SD685");
    driver.PressKey(f.Edit2, ui::VK_RETURN);
    EXPECT_EQ(f.ListBox1.Items[f.ListBox1.Items.Count() - 1], "SD685");
    EXPECT_EQ(f.Data->GradeList.back(), "SD685");
    Screenshot(f, "spec_window_coefficients.png");
    driver.CheckLayout(f);
    CloseWithoutSaving();
  });
}

// The coefficient grid's keys beyond typing ("-" takes the value above,
// Shift+Del removes a row) worked, but nothing in the window told of them:
// the grid's hint does, as the pointer rests on it.
TEST_F(ShiyoToolsWindow, TheCoefficientGridsHintTellsItsKeys) {
  Show([&](TShiyo& f) {
    driver.Click(f.BitBtn7);
    EXPECT_EQ(driver.RestingHint(f.StringGrid1), "[-]で上コピー　[SHIFT+DEL]一行抹消");
    EXPECT_EQ(driver.RestingHint(f.StringGrid2), "");
    driver.CheckLayout(f);
    CloseWithoutSaving();
  });
}

// 箇所集計's grid was 42 px high with eleven 64 px columns in 700 px: its
// horizontal scroll bar covered the row of names (項目名 and the names of
// N0 to N9 showed a few pixels high), and a name typed there scrolled the
// grid, so that the first row was gone. Both rows show whole at once, and
// stay so as a name is typed into the last column.
TEST_F(ShiyoToolsWindow, BothRowsOfTheCountItemGridShowWhole) {
  Show([&](TShiyo& f) {
    driver.Click(f.btF);
    driver.Click(f.BitBtn7);
    ui::TStringGrid& grid = f.StringGrid2;
    ASSERT_EQ(grid.Cells(0, 0), "箇所集計");
    ASSERT_EQ(grid.Cells(0, 1), "項目名");
    auto bothRowsWhole = [&] {
      for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < grid.ColCount(); ++col) {
          const ui::TRect cell = grid.CellRect(col, row);
          EXPECT_GT(cell.Width(), 0) << col << ", " << row;
          EXPECT_LE(cell.Right, grid.ClientWidth()) << col << ", " << row;
          EXPECT_LE(cell.Bottom, grid.ClientHeight()) << col << ", " << row;
        }
      }
    };
    bothRowsWhole();
    EnterCell(grid, 10, 1, "手すり");  // N9
    EXPECT_EQ(f.Data->CountItemNames[9].str(), "手すり");
    EXPECT_EQ(grid.TopRow(), 0);
    EXPECT_EQ(grid.LeftCol(), 0);
    bothRowsWhole();
    Screenshot(f, "spec_window_count_items.png");
    driver.CheckLayout(f);
    CloseWithoutSaving();
  });
}

// The grid shows nine symbols; the tenth, which only a file can hold, is
// written back unchanged when the coefficients are edited and saved.
TEST_F(ShiyoToolsWindow, TheTenthSymbolSurvivesAnEditOfTheCoefficientsAndASave) {
  auto own = std::make_unique<TShiyoData>();
  own->Symbols[0][0] = "L1";
  own->Symbols[0][9] = "L10";
  own->SymbolValues[0][9][0] = "50d";
  own->SymbolGrades[0][0] = "SD295";
  TShiyoFgHokyoSet fg{};
  SaveShiyoCopy(*own, fg, workDir);
  driver.Answer(ui::mrYes, "用のデータを呼び込みますか？");
  Show([&](TShiyo& f) {
    driver.Click(f.BitBtn7);
    EnterCell(f.StringGrid1, 1, 1, "40d");
    driver.Answer(ui::mrYes, kSaveProject);
    driver.Answer(ui::mrNo, kSaveShared);
  });
  auto saved = std::make_unique<TShiyoData>();
  LoadShiyoCopy(*saved, fg, workDir);
  EXPECT_EQ(saved->SymbolValues[0][0][0].str(), "40d");
  EXPECT_EQ(saved->Symbols[0][0].str(), "L1");
  EXPECT_EQ(saved->Symbols[0][9].str(), "L10");
  EXPECT_EQ(saved->SymbolValues[0][9][0].str(), "50d");
}

TEST_F(ShiyoToolsWindow, AutomaticCoefficientsFromTheKeyboard) {
  Show([&](TShiyo& f) {
    f.Data->Symbols[0][0] = "L1";
    driver.Answer(ui::mrYes, "全部位に対し係数を自動設定します。");
    driver.Answer(ui::mrOk, "係数登録が必要です");
    f.BitBtn8.SetFocus();
    driver.PressKey(f.BitBtn8, ui::VK_SPACE);
    EXPECT_EQ(f.Data->Cell(0, 0, 0).F.LapLength.str(), "");

    f.Data->Symbols[0][1] = "L2";
    driver.Answer(ui::mrYes, "現在表示中のページに係数を自動設定します。");
    f.BitBtn9.SetFocus();
    driver.PressKey(f.BitBtn9, ui::VK_SPACE);
    // Grade columns 0 to 8 (grid columns 2 to 10); grade column 9 keeps its empty text.
    EXPECT_EQ(f.Data->Cell(8, 0, 0).F.LapLength.str(), "L1");
    EXPECT_EQ(f.sgrShiyoBase.Cells(10, 2), "L1");
    EXPECT_EQ(f.Data->Cell(9, 0, 0).F.LapLength.str(), "");
    EXPECT_EQ(f.sgrShiyoBase.Cells(11, 2), "");
    EXPECT_EQ(f.Data->Cell(0, 0, 1).F.LapLength.str(), "");
    CloseWithoutSaving();
  });
}

}  // namespace
}  // namespace vorn::test
