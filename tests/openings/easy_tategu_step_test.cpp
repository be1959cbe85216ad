// The input step of the bulk opening grid on the model: a typical row, the
// positions multiplying the per-edge counts of the wall, the checks and the
// row delete.
#include "openings/easy_tategu_step.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "openings/bar_table_fixture.h"
#include "openings/opening_print.h"
#include "platform/gfx/printer.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

class EasyTateguStep : public ::testing::Test {
 protected:
  test::TempFolder dir;
  std::int32_t floor = 1;
  EasyTateguModel model{dir.path(), floor};
  TEasyStepState state;
  const std::vector<std::string> kei = {"ﾘｽﾄ部補強筋(参考用)", "W1/D13本2/D13本2/D13本2/"};

  void SetUp() override {
    test::SetDefaultBarNames();
    model.Open();
  }
  TEasyStepResult Enter(int col, int row, const std::string& text) {
    std::string& cell = (row <= model.DataRows() ? model.Rows[row - 1] : model.EntryRow)[col];
    const std::string held = cell;
    cell = text;
    return StepCell(model, state, col, row, kStepEnter, false, kei, held);
  }
  const EasyTateguRow& Row(int row) { return row <= model.DataRows() ? model.Rows[row - 1] : model.EntryRow; }
};

TEST_F(EasyTateguStep, TypicalRowIsCommittedAtItsPlaces) {
  Enter(1, 1, "AW1");
  const TEasyStepResult wall = Enter(2, 1, "W1");
  EXPECT_EQ(wall.Col, 3);
  EXPECT_EQ(Row(1)[5], "D13");
  EXPECT_EQ(Row(1)[6], "本2");
  const TEasyStepResult pos = Enter(3, 1, "5");
  EXPECT_EQ(pos.PadPanel, 5);
  // Position 5 multiplies 2, 2, 4: 2 x 2, 2 x 2, 2 x 4.
  EXPECT_EQ(Row(1)[6], "本4");
  EXPECT_EQ(Row(1)[8], "本4");
  EXPECT_EQ(Row(1)[10], "本8");
  Enter(3, 1, "5");  // again: the counts in the cells multiplied again
  EXPECT_EQ(Row(1)[6], "本8");
  EXPECT_EQ(Row(1)[10], "本32");
  Enter(3, 1, "A");  // 0, 1, 0
  EXPECT_EQ(Row(1)[5], "D");
  EXPECT_EQ(Row(1)[6], "本");
  EXPECT_EQ(Row(1)[8], "本8");
  EXPECT_EQ(Row(1)[9], "D");
  Enter(3, 1, "5");
  const TEasyStepResult places = Enter(4, 1, "2");
  EXPECT_EQ(model.DataRows(), 1);
  EXPECT_EQ(places.Row, 2);
  EXPECT_EQ(places.Col, 1);
  EXPECT_EQ(model.Rows[0][8], "本16");
}

TEST_F(EasyTateguStep, PositionMultipliesTheCellsAsTheyStandInTheirNormalForm) {
  struct Case {
    const char* why;
    std::vector<std::string> positions;  // entered in turn, the first right after opening
    std::array<const char*, 6> typed;    // columns 5 ... 10
    std::array<const char*, 6> shown;
    const char* positionCell;
    int panel;
  };
  const Case cases[] = {
      {"short form and a shared total in their normal form", {"1"},
       {"D13.16", "本3.1", "D13.D10", "本5", "D13", "本2"},
       {"D13.D16", "本3.1", "D13.D10", "本3.2", "D13", "本2"}, "1", 1},
      {"every Enter multiplies again: 2 x 2, 2 x 2, 4 x 4", {"5", "5"},
       {"D13", "本1", "D16", "本1", "D10", "本1"},
       {"D13", "本4", "D16", "本4", "D10", "本16"}, "5", 5},
      {"an empty position names none: the multipliers since opening, 0", {""},
       {"D13", "本2", "D13.D10", "本3.2", "D10", "本1"},
       {"D", "本", "D", "本", "D", "本"}, "", 0},
      {"an empty position after 5 applies 5's multipliers again", {"5", ""},
       {"D13", "本1", "D13", "本1", "D13", "本1"},
       {"D13", "本4", "D13", "本4", "D13", "本16"}, "", 0},
      {"e is taken and kept as E: 2, 0, 0", {"e"},
       {"D13.D10", "本5", "D16", "本2", "D10", "本1"},
       {"D13.D10", "本6.4", "D", "本", "D", "本"}, "E", 14},
      {"a first count of 0 leaves the second bar alone", {"1"},
       {"D13.D10", "本0.3", "D", "本", "D", "本"},
       {"D10", "本3", "D", "本", "D", "本"}, "1", 1},
      {"a count that is no number stays as typed", {"5"},
       {"D13", "本x", "D13", "本1", "D", "本"},
       {"D13", "本x", "D13", "本2", "D", "本"}, "5", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    state = TEasyStepState{};  // the window just opened
    model.EntryRow = InitEntryRow(1);
    for (int k = 0; k < 6; ++k) model.EntryRow[static_cast<std::size_t>(5 + k)] = c.typed[static_cast<std::size_t>(k)];
    TEasyStepResult last;
    for (const std::string& p : c.positions) last = Enter(3, 1, p);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(Row(1)[static_cast<std::size_t>(5 + k)], c.shown[static_cast<std::size_t>(k)]) << 5 + k;
    EXPECT_EQ(Row(1)[3], c.positionCell);
    EXPECT_EQ(last.PadPanel, c.panel);
    EXPECT_EQ(last.Col, 4);
  }
}

TEST_F(EasyTateguStep, ChecksOfTheRow) {
  const TEasyStepResult noName = Enter(4, 1, "2");
  EXPECT_EQ(noName.Message, "建具名から入力してください");
  EXPECT_EQ(model.DataRows(), 0);
  EXPECT_EQ(noName.Col, 4);
  // A refused length type or switch keeps the choice the cell held, and the
  // cursor stays on it.
  Enter(11, 1, "3");
  const TEasyStepResult length = Enter(11, 1, "4");
  EXPECT_EQ(length.Message, "縦補強筋の長さは１，２，３のうちのいずれかの数値を入力してください。");
  EXPECT_TRUE(length.Refused);
  EXPECT_EQ(length.Col, 11);
  EXPECT_EQ(Row(1)[11], "3");
  Enter(13, 1, "0");
  EXPECT_EQ(Enter(13, 1, "2").Message, "０か１のいずれかの数値を入力してください。");
  EXPECT_EQ(Row(1)[13], "0");
  Enter(3, 1, "x");
  EXPECT_EQ(Row(1)[3], "x");
}

// Each cell that the file cannot hold as typed, or the calculation could
// not use, is told on Enter naming its row and column; the cursor stays.
TEST_F(EasyTateguStep, CellsThatCannotBeStoredAreToldWhereTheyAreTyped) {
  state.WallNames = {"W1", "W2"};
  struct Case {
    int col;
    const char* typed;
    const char* message;  // empty: taken
    const char* kept;     // the cell afterwards
  };
  const Case cases[] = {
      // Places: the pick list's 1 ... 100, both ends taken, one past each refused.
      {4, "999", "No1の箇所数 \"999\" は 1 から 100 までの整数で入力してください。", "999"},
      {4, "101", "No1の箇所数 \"101\" は 1 から 100 までの整数で入力してください。", "101"},
      {4, "0", "No1の箇所数 \"0\" は 1 から 100 までの整数で入力してください。", "0"},
      {4, "2.5", "No1の箇所数 \"2.5\" は 1 から 100 までの整数で入力してください。", "2.5"},
      {4, "100", "", "100"},
      {4, "1", "", "1"},
      // Positions: one character 1 ... 9 or A ... F; "16" was stored as 1.
      // A refused one stays to be mended (it emptied the cell).
      {3, "16", "No1の建具位置 \"16\" は 1～9、A～F のいずれか一文字で入力してください。", "16"},
      {3, "10", "No1の建具位置 \"10\" は 1～9、A～F のいずれか一文字で入力してください。", "10"},
      {3, "0", "No1の建具位置 \"0\" は 1～9、A～F のいずれか一文字で入力してください。", "0"},
      {3, "G", "No1の建具位置 \"G\" は 1～9、A～F のいずれか一文字で入力してください。", "G"},
      {3, "9", "", "9"},
      {3, "F", "", "F"},
      // A wall the wall list does not hold.
      {2, "WX9", "No1の壁名称 \"WX9\" は壁リストにありません。壁リストの壁名称を入力してください。", "WX9"},
      {2, "W2", "", "W2"},
      // Names longer than the 6 bytes their record keeps (they were saved cut).
      {1, "AW12345", "No1の建具名称 \"AW12345\"：名称は半角６文字（全角３文字）以内で入力して下さい", "AW12345"},
      {1, "AW1234", "", "AW1234"},
      {2, "WALL123", "No1の壁名称 \"WALL123\"：名称は半角６文字（全角３文字）以内で入力して下さい", "WALL123"},
      // Counts: whole numbers, none below 0.
      {6, "本x", "No1の【縦】総本数 \"本x\" は 0 以上の整数で入力してください。", "本x"},
      {8, "本-1", "No1の【横】総本数 \"本-1\" は 0 以上の整数で入力してください。", "本-1"},
      {10, "本1.x", "No1の【斜】総本数 \"本1.x\" は 0 以上の整数で入力してください。", "本1.x"},
      {10, "本0", "", "本0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.col) + " " + c.typed);
    model.Rows.clear();
    model.EntryRow = InitEntryRow(1);
    model.EntryRow[1] = "AW1";
    model.EntryRow[5] = model.EntryRow[7] = model.EntryRow[9] = "D13";
    const TEasyStepResult r = Enter(c.col, 1, c.typed);
    EXPECT_EQ(r.Message, c.message);
    EXPECT_EQ(Row(1)[static_cast<std::size_t>(c.col)], c.kept);
    const bool refused = *c.message != '\0';
    EXPECT_EQ(r.Col, refused ? c.col : c.col == 4 ? 1 : c.col + 1);
    EXPECT_EQ(model.DataRows(), !refused && c.col == 4 ? 1 : 0);  // places commit the entry row
  }
}

TEST_F(EasyTateguStep, EmptyCellsCopyTheRowAboveAndRowsAreDeleted) {
  for (const char* name : {"A1", "A2", "A3"}) {
    Enter(1, model.DataRows() + 1, name);
    Enter(4, model.DataRows() + 1, "1");
  }
  ASSERT_EQ(model.DataRows(), 3);
  Enter(2, 3, "W9");
  model.Rows[2][2] = "";
  Enter(2, 3, "");  // takes row 2's wall
  EXPECT_EQ(model.Rows[2][2], model.Rows[1][2]);
  const TEasyStepResult del = StepCell(model, state, 1, 2, kStepDelete, true, kei, "");
  EXPECT_EQ(model.DataRows(), 2);
  EXPECT_EQ(model.Rows[1][1], "A3");
  EXPECT_EQ(del.Row, 3);
  EXPECT_EQ(model.EntryRow[1], "");
}

TEST_F(EasyTateguStep, PositionMultipliersTable) {
  std::array<int, 3> m{};
  ASSERT_TRUE(PositionMultipliers("5", m));
  EXPECT_EQ(m, (std::array<int, 3>{2, 2, 4}));
  ASSERT_TRUE(PositionMultipliers("b", m));
  EXPECT_EQ(m, (std::array<int, 3>{0, 2, 0}));
  ASSERT_TRUE(PositionMultipliers("E", m));
  EXPECT_EQ(m, (std::array<int, 3>{2, 0, 0}));
  ASSERT_TRUE(PositionMultipliers("10", m));  // its first character
  EXPECT_EQ(m, (std::array<int, 3>{1, 1, 1}));
  ASSERT_TRUE(PositionMultipliers("f", m));
  EXPECT_EQ(m, (std::array<int, 3>{1, 0, 0}));
  for (const char* none : {"", "0", "G", "g", "AB", "@"}) {
    EXPECT_FALSE(PositionMultipliers(none, m)) << none;
    EXPECT_EQ(m, (std::array<int, 3>{1, 0, 0})) << "left as they were";
  }
}

}  // namespace
}  // namespace vorn

namespace vorn {
namespace {

TEST_F(EasyTateguStep, ThirtyOneRowsPrintAsTwoJobs) {
  std::vector<std::string> jobs;
  platform::gfx::Printer().UsePdf();
  platform::gfx::SetPdfWrittenHandler([&](const std::string& path) { jobs.push_back(path); });
  EasyTategu_Print(model);
  EXPECT_TRUE(jobs.empty());  // no stored row: nothing
  for (int i = 1; i <= 31; ++i) {
    EasyTateguRow row = InitEntryRow(i);
    row[1] = "AW" + std::to_string(i);
    model.Rows.push_back(row);
  }
  EasyTategu_Print(model);
  EXPECT_EQ(jobs.size(), 2u);
  platform::gfx::SetPdfWrittenHandler(nullptr);
}

}  // namespace
}  // namespace vorn
