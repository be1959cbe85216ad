// The input step of the bulk opening grid on the model: a typical row, the
// positions multiplying the per-edge counts of the wall, the checks and the
// row delete.
#include "openings/easy_tategu_step.h"

#include <gtest/gtest.h>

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
    (row <= model.DataRows() ? model.Rows[row - 1] : model.EntryRow)[col] = text;
    return StepCell(model, state, col, row, kStepEnter, false, kei);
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
  EXPECT_EQ(Row(1)[6], "本4");
  EXPECT_EQ(Row(1)[8], "本4");
  EXPECT_EQ(Row(1)[10], "本8");
  Enter(3, 1, "5");  // again: the same counts
  EXPECT_EQ(Row(1)[6], "本4");
  Enter(3, 1, "A");  // another position: from the wall's counts
  EXPECT_EQ(Row(1)[5], "D");
  EXPECT_EQ(Row(1)[8], "本2");
  EXPECT_EQ(Row(1)[9], "D");
  Enter(3, 1, "");  // nothing changes
  EXPECT_EQ(Row(1)[8], "本2");
  Enter(3, 1, "5");
  const TEasyStepResult places = Enter(4, 1, "2");
  EXPECT_EQ(model.DataRows(), 1);
  EXPECT_EQ(places.Row, 2);
  EXPECT_EQ(places.Col, 1);
  EXPECT_EQ(model.Rows[0][6], "本4");
}

TEST_F(EasyTateguStep, ChecksOfTheRow) {
  const TEasyStepResult noName = Enter(4, 1, "2");
  EXPECT_EQ(noName.Message, "建具名から入力してください");
  EXPECT_EQ(model.DataRows(), 0);
  EXPECT_EQ(noName.Col, 4);
  EXPECT_EQ(Enter(11, 1, "4").Message, "縦補強筋の長さは１，２，３のうちのいずれかの数値を入力してください。");
  EXPECT_EQ(Row(1)[11], "1");
  EXPECT_EQ(Enter(13, 1, "2").Message, "０か１のいずれかの数値を入力してください。");
  EXPECT_EQ(Row(1)[13], "1");
  Enter(3, 1, "x");
  EXPECT_EQ(Row(1)[3], "");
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
  const TEasyStepResult del = StepCell(model, state, 1, 2, kStepDelete, true, kei);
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
  EXPECT_FALSE(PositionMultipliers("", m));
  EXPECT_FALSE(PositionMultipliers("G", m));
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
