// The rules of specification cells and coefficient cells: what is stored,
// what the cell shows and which messages come, in order.
#include "spec/shiyo_cell_rules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "app/program_tables.h"
#include "platform/ui/message_box.h"
#include "spec/shiyo_page_rows.h"

namespace vorn {
namespace {

namespace ui = platform::ui;

class ShiyoCellRules : public ::testing::Test {
 protected:
  std::unique_ptr<TShiyoData> data = std::make_unique<TShiyoData>();
  std::vector<std::string> boxes;  // the numeric check's own boxes

  void SetUp() override {
    for (auto& n : BarNames) n.clear();
    BarNames[1] = "D10";
    BarNames[2] = "D13";
    BarNames[3] = "D16";
    ui::SetMessageBoxHook([this](const ui::TMessageBoxRequest& r) {
      boxes.push_back(r.Text);
      return ui::mrOk;
    });
    data->Symbols[0][0] = "L1";
    data->SymbolGrades[0][0] = "SD295";
    data->SymbolValues[0][0][0] = "40d";
  }
  void TearDown() override { ui::SetMessageBoxHook(nullptr); }

  TShiyoCellResult Enter(int page, int row, const std::string& text, int column = 1, const std::string& grade = "SD295",
                         bool top = false) {
    return CheckShiyoCell(*data, page, row, column, 0, 0, top, grade, text);
  }
};

TEST_F(ShiyoCellRules, LengthCells) {
  struct Case {
    int page;
    int row;
    const char* text;
    const char* shown;
    const char* message;  // first message, nullptr none
  };
  const Case cases[] = {
      {kShiyoPageF, 8, "40", "40d", nullptr},
      {kShiyoPageF, 8, "0.15m", "0.15m", nullptr},
      {kShiyoPageF, 8, "L1", "L1", nullptr},  // the column's grade has an L1 value
      {kShiyoPageW, 9, "N0", "N0", nullptr},
      {kShiyoPageW, 9, "N0+35d", "N0+35d", nullptr},
      // A refused text shows the text the cell keeps (once "0" or empty).
      {kShiyoPageW, 9, "N0*2", "N0+35d", "N0は倍数できません。"},
      {kShiyoPageW, 9, "2*N0", "N0+35d", "N0は倍数できません。"},
      {kShiyoPageW, 9, "N1/2", "N0+35d", "N1は除算できません。"},
      {kShiyoPageW, 9, "35d*2+N0", "35d*2+N0", nullptr},
      {kShiyoPageF, 8, "0.15m+0.1m", "0.15m+0.1m", nullptr},  // each run of digits is its own number
      {kShiyoPageW, 9, "H+35d", "35d*2+N0", "Hは使用できません\r\n例　40d  0.15m"},
      {kShiyoPageC, 2, "C+35d", "", "Cは使用できません\r\n例　40d  0.15m"},
      {kShiyoPageF, 8, "35d+35d+35d", "0.15m+0.1m", "半角10文字（全角5文字）以内で入力してください"},
      {kShiyoPageF, 2, "N0", "", "この欄では箇所指定は使用できません。"},
      {kShiyoPageFG, 18, "C+35d", "", "この欄ではCは使用できません。"},
      {kShiyoPageFG, 8, "W+35d", "", "この欄ではWは使用できません。"},
      {kShiyoPageC, 4, "2", "2m", nullptr},
      {kShiyoPageC, 4, "H/2", "H/2", nullptr},
      {kShiyoPageFG, 34, "*", "*", nullptr},
      {kShiyoPageW, 26, "D13.D16", "D13.D16", nullptr},
      {kShiyoPageW, 26, "D13.X", "D13", nullptr},
      {kShiyoPageW, 26, "*", "*", nullptr},
      // A U-bar size that names no bar once emptied the cell: told, kept.
      {kShiyoPageW, 26, "X13", "*", "該当する鉄筋径が登録されていません。"},
      {kShiyoPageW, 26, "13.16", "D13.D16", nullptr},  // typed over the cell's text
      {kShiyoPageW, 27, "200", "200", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " on page " + std::to_string(c.page) + " row " + std::to_string(c.row));
    const TShiyoCellResult r = Enter(c.page, c.row, c.text);
    EXPECT_EQ(r.CellText, c.shown);
    if (c.message) {
      ASSERT_FALSE(r.Messages.empty());
      EXPECT_EQ(r.Messages[0], c.message);
    } else {
      EXPECT_TRUE(r.Messages.empty());
    }
  }
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ShiyoCellRules, BadNumberGivesBothMessagesAndKeepsTheLength) {
  Enter(kShiyoPageF, 8, "40");
  const TShiyoCellResult r = Enter(kShiyoPageF, 8, "1.2.3m");
  EXPECT_TRUE(r.Refused);
  EXPECT_EQ(r.CellText, "40d");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "値を再入力してください!");
  EXPECT_EQ(r.Messages, std::vector<std::string>{"入力が不適切です"});
  EXPECT_EQ(data->Cell(1, 0, 0).F.ExtraLength[0].str(), "40d");
}

// A refused text stored "0", 0, "0.00m" or an empty text over the value the
// cell held: 捨ｺﾝﾌｶｼ holding 0.10 and given abc was 0.00. Nothing is stored
// now, and the cell shows the value kept.
TEST_F(ShiyoCellRules, ARefusedTextKeepsTheValueStored) {
  const struct {
    int page;
    int row;
    int column;
    const char* held;  // typed first, and taken
    const char* shown;
    const char* bad;
  } cases[] = {{kShiyoPageF, 4, 0, "0.1", "0.10", "abc"},           // 捨ｺﾝﾌｶｼ, metres
               {kShiyoPageF, 8, 1, "40", "40d", "x"},               // a length
               {kShiyoPageF, 8, 1, "40", "40d", "35d+35d+35d"},     // too long
               {kShiyoPageC, 4, 1, "H/2", "H/2", "x"},              // an extension
               {kShiyoPageFG, 34, 1, "L/4+D", "L/4+D", "x"},        // a top-bar range
               {kShiyoPageFG, 8, 1, "35d", "35d", "W+35d"},         // a banned symbol
               {kShiyoPageW, 27, 1, "200", "200", "x"},             // a U-bar pitch
               {kShiyoPageF, 14, 1, "1", "1", "x"},                 // a hook flag
               {kShiyoPageF, 0, 2, "SD345", "SD345", "SD345678901"}};  // a grade name
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.bad) + " on page " + std::to_string(c.page) + " row " + std::to_string(c.row));
    ASSERT_EQ(Enter(c.page, c.row, c.held, c.column).CellText, c.shown);
    const TShiyoCell before = data->Cell(c.column, 0, 0);
    const TShiyoCellResult r = Enter(c.page, c.row, c.bad, c.column);
    EXPECT_TRUE(r.Refused);
    EXPECT_EQ(r.CellText, c.shown);
    EXPECT_EQ(std::memcmp(&before, &data->Cell(c.column, 0, 0), sizeof before), 0);
  }
}

TEST_F(ShiyoCellRules, SymbolsOfTheNoGradeColumnNeedANoGradeRow) {
  const TShiyoCellResult r = Enter(kShiyoPageFG, 8, "L1", 0, "規格なし");
  ASSERT_FALSE(r.Messages.empty());
  EXPECT_EQ(r.Messages[0], "Lは使用できません\r\n例　40d  0.15m");
  data->SymbolGrades[0][1] = "規格なし";
  data->SymbolValues[0][0][1] = "35d";
  EXPECT_EQ(Enter(kShiyoPageFG, 8, "L1", 0, "規格なし").CellText, "L1");
  EXPECT_EQ(data->Cell(0, 0, 0).FG.Anchor[0].str(), "L1");
}

TEST_F(ShiyoCellRules, StoredFieldsByKind) {
  Enter(kShiyoPageF, 1, "D16", 4);
  EXPECT_EQ(data->Cell(4, 0, 0).F.WeldFrom, 3);
  // A text that names no bar, which once stored "none" without a word, is
  // told and the cell shows the size kept; a size typed over the shown one
  // or after its "D" is taken; "なし", "D" and an empty text are none.
  const TShiyoCellResult refused = Enter(kShiyoPageF, 1, "D99", 4);
  EXPECT_EQ(refused.CellText, "D16");
  EXPECT_EQ(refused.Messages, std::vector<std::string>{"該当する鉄筋径が登録されていません。"});
  EXPECT_EQ(data->Cell(4, 0, 0).F.WeldFrom, 3);
  struct Case {
    const char* typed;
    std::int32_t slot;
    const char* shown;
  } cases[] = {{"10", 1, "D10"}, {"DD13", 2, "D13"}, {"なし", 0, "なし"}, {"D16", 3, "D16"}, {"D", 0, "なし"},
               {"", 0, "なし"}};
  for (const Case& c : cases) {
    const TShiyoCellResult r = Enter(kShiyoPageF, 1, c.typed, 4);
    EXPECT_EQ(r.CellText, c.shown) << c.typed;
    EXPECT_TRUE(r.Messages.empty()) << c.typed;
    EXPECT_EQ(data->Cell(4, 0, 0).F.WeldFrom, c.slot) << c.typed;
  }
  EXPECT_EQ(Enter(kShiyoPageF, 7, "0.05", 0).CellText, "0.05");
  EXPECT_EQ(data->Cell(1, 0, 0).F.BottomCover, 0.05f);  // kept in grade column 1
  EXPECT_EQ(data->Cell(0, 0, 0).F.BottomCover, 0.0f);
  EXPECT_EQ(Enter(kShiyoPageF, 14, "1", 3).CellText, "1");
  EXPECT_EQ(data->Cell(3, 0, 0).F.Hooks[0], 1);
  // A typo over the flag stored it as 0 without a word: it is refused.
  const TShiyoCellResult typo = Enter(kShiyoPageF, 14, "5", 3);
  EXPECT_EQ(typo.CellText, "1");
  EXPECT_EQ(typo.Messages, std::vector<std::string>{"０か１のいずれかの数値を入力してください。"});
  EXPECT_EQ(data->Cell(3, 0, 0).F.Hooks[0], 1);
  EXPECT_EQ(Enter(kShiyoPageF, 14, "", 3).CellText, "0");  // emptied: 無
  EXPECT_EQ(data->Cell(3, 0, 0).F.Hooks[0], 0);
  Enter(kShiyoPageG, 9, "35d", 2, "SD295", true);  // the top-bar view writes the top-bar text
  EXPECT_EQ(data->Cell(2, 0, 0).G.TopAnchor[kAnchorTopColInner].str(), "35d");
  EXPECT_EQ(data->Cell(2, 0, 0).G.Anchor[kAnchorTopColInner].str(), "");
  const TShiyoCellResult heading = Enter(kShiyoPageF, 0, "SD345", 0);
  EXPECT_EQ(heading.CellText, "規格なし");
  EXPECT_EQ(heading.Messages.size(), 1u);
  Enter(kShiyoPageF, 0, "SD345", 2);
  EXPECT_EQ(data->Cell(2, 0, 0).F.GradeName.str(), "SD345");
}

TEST_F(ShiyoCellRules, CoefficientCells) {
  TShiyoCellResult r = StoreCoefficientCell(*data, 0, 2, 0, "l");
  ASSERT_EQ(r.Messages.size(), 1u);
  EXPECT_EQ(r.Messages[0], "lは単独では使用できませんl1,l2はＯＫ");
  r = StoreCoefficientCell(*data, 0, 2, 0, "L");
  EXPECT_EQ(r.Messages[0], "Lは単独では使用できませんL1,L2はＯＫ");
  EXPECT_TRUE(data->Symbols[0][1].empty());
  r = StoreCoefficientCell(*data, 0, 2, 0, " L2 ");
  EXPECT_TRUE(r.Messages.empty());
  EXPECT_EQ(data->Symbols[0][1].str(), "L2");
  r = StoreCoefficientCell(*data, 0, 2, 5, "35d");  // grade row 5 has no name
  EXPECT_EQ(r.Messages[0], "規格・記号が登録されていない欄には入力できません。");
  r = StoreCoefficientCell(*data, 0, 2, 1, "35d");
  EXPECT_EQ(data->SymbolValues[0][1][0].str(), "35d");
  StoreCoefficientCell(*data, 0, 0, 2, "SD345");
  EXPECT_EQ(data->SymbolGrades[0][1].str(), "SD345");
}

// A refused coefficient cell showed empty over the text its field keeps, and
// a text longer than its field was stored cut while the cell showed it
// whole. Both are refused now, the cell showing what the field keeps.
TEST_F(ShiyoCellRules, ARefusedCoefficientCellShowsWhatItsFieldKeeps) {
  const struct {
    int col, row;
    const char* typed;
    const char* message;
    const char* kept;
  } cases[] = {{1, 0, "l", "lは単独では使用できませんl1,l2はＯＫ", "L1"},
               {1, 0, "L12345", "半角5文字（全角2文字）以内で入力してください", "L1"},
               {0, 1, "SD295678901", "名称は半角１０文字（全角５文字）以内で入力して下さい", "SD295"},
               {1, 1, "35d+35d+35d", "半角10文字（全角5文字）以内で入力してください", "40d"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const TShiyoCellResult r = StoreCoefficientCell(*data, 0, c.col, c.row, c.typed);
    EXPECT_TRUE(r.Refused);
    EXPECT_EQ(r.Messages, std::vector<std::string>{c.message});
    EXPECT_EQ(r.CellText, c.kept);
  }
  EXPECT_EQ(data->Symbols[0][0].str(), "L1");
  EXPECT_EQ(data->SymbolGrades[0][0].str(), "SD295");
  EXPECT_EQ(data->SymbolValues[0][0][0].str(), "40d");
}

}  // namespace
}  // namespace vorn
