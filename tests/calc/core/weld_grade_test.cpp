#include <gtest/gtest.h>

#include "calc/core/gas_names.h"
#include "calc/core/kikaku_find.h"
#include "calc/core/weld_names.h"
#include "shared_routines_fixture.h"

namespace vorn {
namespace {

using test::SharedRoutinesTest;

TEST_F(SharedRoutinesTest, WeldEntryOfAPairFindsOrTakesTheHighestFreeEntry) {
  BuildGasNames();  // rows 1..5 D10..D22: D10/D13 at 21, D13/D16 at 23
  EXPECT_EQ(GasJoint_IndexOf("D13/D16"), 23);
  EXPECT_EQ(ws->GasUsed[23], 1);
  EXPECT_EQ(GasJoint_IndexOf("D13/D16"), 23);  // found again although used

  // A pair the table lacks takes entry 57 (its prepared name is overwritten),
  // the next one 56.
  EXPECT_EQ(ws->GasNames[57].view(), "/");
  EXPECT_EQ(GasJoint_IndexOf("D19/D25"), 57);
  EXPECT_EQ(ws->GasNames[57].view(), "D19/D25");
  EXPECT_EQ(GasJoint_IndexOf("D22/D29"), 56);
  EXPECT_EQ(GasJoint_IndexOf("D19/D25"), 57);

  // A long pair name is kept cut to 10 bytes.
  EXPECT_EQ(GasJoint_IndexOf("SD345/SD390"), 55);
  EXPECT_EQ(ws->GasNames[55].view(), "SD345/SD39");

  for (int i = 1; i <= kWeldCount; ++i) ws->GasUsed[i] = 1;
  EXPECT_EQ(GasJoint_IndexOf("D29/D32"), 0);  // no room
  EXPECT_EQ(GasJoint_IndexOf("D10/D13"), 21);
}

class KikakuFindTest : public SharedRoutinesTest {
 protected:
  void SetUp() override {
    SharedRoutinesTest::SetUp();
    BarKikaku[1] = "SD295";
    BarKikaku[2] = "SD345";
    BarKikaku[3] = "SD390";
    ws->GradeNames[0] = "SD345";  // entry 0 is never compared
    ws->GradeNames[1] = "SD295";
    ws->GradeNames[2] = "SD345";
    ws->BeamGradeNames[3] = "SD390";
  }
};

TEST_F(KikakuFindTest, GradeIndexOnThePage) {
  EXPECT_EQ(Kikaku_Find(1, 1), 1);
  EXPECT_EQ(Kikaku_Find(6, 2), 2);
  EXPECT_EQ(Kikaku_Find(4, 3), 3);  // page 4 compares the beam grades
  BarKikaku[5].clear();
  EXPECT_EQ(Kikaku_Find(4, 5), 0);  // no grade: 規格なし, nothing asked
  BarKikaku[5] = "   ";
  EXPECT_EQ(Kikaku_Find(4, 5), 0);
  EXPECT_TRUE(dialog.asked.empty());
  EXPECT_EQ(CalcAbortFlag, 0);
}

TEST_F(KikakuFindTest, MissingGradeAsksOnceAndYesGoesOnWithoutGrade) {
  dialog.answers = {true};
  EXPECT_EQ(Kikaku_Find(4, 1), 0);  // SD295 is no beam grade
  ASSERT_EQ(dialog.asked.size(), 1u);
  EXPECT_EQ(dialog.asked[0],
            "SD295がD10で入力されていますが,仕様にデータがありません。\r\n"
            "仕様に規格登録されていない鉄筋は、「規格なし]の仕様で計算してもよろしいですか？");
  EXPECT_EQ(KikakuNashiFlag, 1);
  EXPECT_EQ(CalcAbortFlag, 0);
  EXPECT_EQ(Kikaku_Find(6, 3), 0);  // no second question
  EXPECT_EQ(dialog.asked.size(), 1u);
}

TEST_F(KikakuFindTest, CancelSetsTheAbortFlagAndStopsFurtherQuestions) {
  dialog.answers = {false};
  EXPECT_EQ(Kikaku_Find(10, 2), 0);  // a page outside 1..9 compares nothing
  EXPECT_EQ(CalcAbortFlag, 1);
  EXPECT_EQ(KikakuNashiFlag, 0);
  EXPECT_EQ(Kikaku_Find(4, 1), 0);
  EXPECT_EQ(dialog.asked.size(), 1u);
}

TEST_F(KikakuFindTest, GradeTextIsComparedUntrimmed) {
  BarKikaku[2] = "SD345 ";
  dialog.answers = {true};
  EXPECT_EQ(Kikaku_Find(1, 2), 0);
  EXPECT_EQ(dialog.asked.size(), 1u);
}

}  // namespace
}  // namespace vorn
