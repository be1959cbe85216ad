// The whole-list operations of the composite-member window as the estimator
// uses them on the model's four-floor project: deleting a floor's or a
// member's records, deleting every thickening and slit, copying another
// floor's thickenings, reloading the placed openings and resetting their
// positions.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/program_tables.h"
#include "composite/complex_lists.h"
#include "composite/complex_project.h"
#include "composite/rule_files.h"
#include "composite/window/complex_table_panel.h"
#include "composite/window/complex_window.h"
#include "composite/window/complex_window_fixture.h"
#include "composite/window/edit/data_operations.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"
#include "platform/ui/testing/ui_driver.h"
#include "support/modal_script.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

namespace ui = platform::ui;
namespace fs = platform::fs;
using ui::testing::UiDriver;

// `tag` in the level thickness tells the records apart (the floor's
// recalculation renames a thickening after its girder).
TMashiconRec Mashi(std::int32_t member, const char* name, float tag = 0) {
  // Value-initialised, so the run fields (LineIndex, FirstSegment, SegmentCount) start at zero. A
  // copied record that later carries its girder's run can only have got it from the copy.
  TMashiconRec r{};
  r.MemberIndex = member;
  r.MemberName = name;
  r.Atsu1 = tag;
  r.Pattern = 1;
  r.LengthCode = 55555.0f;
  r.LengthText = "L";
  return r;
}

// Reads the project folder and not the model, so it shows only what the window has really written.
// T has to be the record type that was stored under that name, because the caller alone decides
// how the bytes are read.
template <class T>
std::vector<T> Records(const test::ComplexProject& p, const std::string& name) {
  return fs::ReadCountedFile<T>(p.file(name), 1000000);
}

class ComplexOperationsTest : public test::ComplexWindowFixture {
 protected:
  void OnFloor2(Tcomplex& w, ui::TButton& mode) {
    // The floor lists run from the top floor down, so floor f stands at item FloorCount - f. With
    // a FloorCount of 4, floor 2 is item 2 and floor 3 is item 1. The floor is chosen before the
    // mode button is clicked, so the mode starts on floor 2.
    driver.ChooseItem(w.ComboBox1, FloorCount - 2);
    driver.Click(mode);
  }
  // The box that asked `part`, or nullptr.
  const ui::testing::TRecordedBox* Box(const std::string& part) {
    // The first match in the order of asking wins, so a question asked twice in a test yields its
    // earliest box. The pointer leads into the driver's own record: use it before further boxes
    // are raised, and check it where the question may not have come.
    for (const auto& b : driver.Boxes())
      if (b.Text.find(part) != std::string::npos) return &b;
    return nullptr;
  }

};

TEST_F(ComplexOperationsTest, FloorErasureOfOpeningsAsksTwiceAndNoKeepsThemButRefreshesTheTable) {
  WithWindow([&](Tcomplex& w) {
    OnFloor2(w, w.btnOpening);
    driver.Click(w.btnDataShow);
    driver.ClickItem(w.Table->rgScope, 0);
    // A reference to the model's live list, so the expectations after each click see the erasure
    // itself and not an earlier copy.
    auto& fixes = w.Model.Data.FloorFixes[2];
    ASSERT_EQ(fixes.size(), 4u);
    // Only the grid holds this text, no record does. It can vanish after the refused erasure only
    // if the table was filled again from the four records that were kept.
    w.StringGrid4.SetCells(2, 1, "typed");
    // Answers are queued in the order the questions will come, and before the click that raises
    // them. The text may be the whole question or just a part of it, as the second round below
    // shows.
    driver.Answer(ui::mrYes, FloorNames[2].str() + "の壁開口のﾃﾞｰﾀを全部抹消してよろしいですか？");
    driver.Answer(ui::mrNo, "伏図の開口部も抹消されますが、実行してよろしいですか？");
    driver.Click(w.btnFloorErase);
    EXPECT_EQ(fixes.size(), 4u);
    EXPECT_EQ(w.StringGrid4.Cells(2, 1), fixes[0].Name.str());
    // The table's own button, Yes twice.
    driver.Answer(ui::mrYes, "の壁開口のﾃﾞｰﾀを全部抹消");
    driver.Answer(ui::mrYes, "伏図の開口部も抹消");
    driver.Click(w.Table->btnFloorErase);
    EXPECT_TRUE(fixes.empty());
    EXPECT_EQ(w.Table->lblCount.Caption(), "登録数 0");
    EXPECT_EQ(w.StringGrid4.Cells(2, 1), "");
  });
  EXPECT_EQ(Box("伏図の開口部も抹消")->Type, ui::mtWarning);
  // Closing the window saved the emptied floor.
  EXPECT_TRUE(Records<TFixAllRec>(project, FixAllFileName(2)).empty());
}

TEST_F(ComplexOperationsTest, MemberErasureRemovesThePickedGirdersThickeningsInOrder) {
  WithWindow([&](Tcomplex& w) {
    OnFloor2(w, w.btnMashi);
    // Indices are looked up by name on floor 2, because a record refers to its girder by its place
    // in that floor's member list.
    const std::int32_t g1 = test::MemberNamed(w.Model, 2, "G1"), g2 = test::MemberNamed(w.Model, 2, "G2");
    auto& list = w.Model.Data.MashiList;
    // The two girders alternate, and G1 also has the last record. Erasing G1 has to take B and D
    // from separate places and leave A and C in their old order, which an erasure of one block or
    // one that stops at the first hit would fail.
    list = {Mashi(g2, "A"), Mashi(g1, "B"), Mashi(g2, "C"), Mashi(g1, "D")};
    // Picked directly in the model in place of a click on the plan; the erase button works on this
    // member.
    w.Model.SelectedMember = g1;
    driver.Click(w.btnDataShow);
    driver.Answer(ui::mrNo, "選択されている梁の打増しのﾃﾞｰﾀを抹消してよろしいですか？");
    driver.Click(w.Table->btnMemberErase);
    EXPECT_EQ(list.size(), 4u);
    driver.Answer(ui::mrYes, "選択されている梁の打増しのﾃﾞｰﾀを抹消してよろしいですか？");
    driver.Click(w.Table->btnMemberErase);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].MemberName.str(), "A");
    EXPECT_EQ(list[1].MemberName.str(), "C");
    EXPECT_EQ(w.Table->lblCount.Caption(), "登録数 2");
  });
}

TEST_F(ComplexOperationsTest, AllErasureEmptiesEveryFloorsThickeningsAndSlitsAndKeepsTheOpenings) {
  WithWindow([&](Tcomplex& w) {
    OnFloor2(w, w.btnMashi);
    w.Model.Data.MashiList = {Mashi(test::MemberNamed(w.Model, 2, "G1"), "G1")};
    driver.Answer(ui::mrNo, "全階の複合部材のデータ（梁増打、構造スリット）を抹消します。実行してよろしいですか？");
    driver.Click(w.btnAllErase);
    EXPECT_EQ(w.Model.Data.MashiList.size(), 1u);
    // A refusal has to leave the editing mode as it was, whereas the Yes below also ends the mode,
    // frees the mode buttons and hides the floor copy box.
    EXPECT_EQ(w.Model.EditMode, kComplexModeMashi);
    driver.Answer(ui::mrYes, "全階の複合部材のデータ");
    driver.Click(w.btnAllErase);
    EXPECT_TRUE(w.Model.Data.MashiList.empty());
    EXPECT_EQ(w.Model.EditMode, kComplexModeNone);
    EXPECT_FALSE(w.Model.ModeButtonsLocked);
    EXPECT_TRUE(w.btnMashi.Enabled());
    EXPECT_EQ(w.Panel17.Width(), 0);
    EXPECT_FALSE(w.cbFloorCopy.Visible());
    // Written at once: the thickening file of every floor holds the count 0
    // only, also on floors that never had one.
    for (std::int32_t f = 1; f <= FloorCount; ++f) {
      // Checked while the window is still open, so the save at closing cannot be what wrote these
      // files.
      EXPECT_EQ(fs::FileSize(project.file(MashiconFileName(f))), 4) << f;
      EXPECT_TRUE(Records<TRegSlitRec>(project, RegSlitFileName(f)).empty()) << f;
    }
    // The openings are checked both on disk and in memory, since an erasure that reached only one
    // of them would still lose or revive data at the next save.
    EXPECT_EQ(Records<TFixAllRec>(project, FixAllFileName(2)).size(), 4u);
    EXPECT_EQ(w.Model.Data.FloorFixes[2].size(), 4u);
  });
  EXPECT_EQ(Box("全階の複合部材")->Type, ui::mtWarning);
}

TEST_F(ComplexOperationsTest, AFloorCopyTakesTheGirdersStandingWhereTheSourceGirdersStood) {
  // Floor 3's places match no member of floor 2.
  TComplexPLocRec nowhere{2, 90.0f, 90.0f, 95.0f, 90.0f};
  // Two places, one for each of the member indices 0 and 1 that the source records below use.
  // Neither finds a girder on floor 2, hence the count of 2 in the message.
  fs::WriteCountedFile(project.file("ComplexPLoc3.vrn"), std::vector<TComplexPLocRec>{nowhere, nowhere});
  fs::WriteCountedFile(project.file(MashiconFileName(3)), std::vector<TMashiconRec>{Mashi(0, "X"), Mashi(1, "Y")});
  WithWindow([&](Tcomplex& w) {
    OnFloor2(w, w.btnMashi);
    ASSERT_TRUE(w.cbFloorCopy.Visible());
    driver.Answer(ui::mrYes, FloorNames[3].str() + "　から " + FloorNames[2].str() + "　へ梁増打ﾃﾞｰﾀをコピーしてもよろしいですか？");
    driver.Answer(ui::mrOk, "2個の梁打ち増しがコピーされませんでした");
    driver.ChooseItem(w.cbFloorCopy, FloorCount - 3);
    // Nothing was copied, yet the mode stays on and the box shows its caption again, so another
    // floor can be chosen straight away.
    EXPECT_TRUE(w.Model.Data.MashiList.empty());
    EXPECT_EQ(w.Model.EditMode, kComplexModeMashi);
    EXPECT_TRUE(w.Model.ModeButtonsLocked);
    EXPECT_EQ(w.cbFloorCopy.Text(), "梁増打階コピー");
  });
  EXPECT_EQ(Box("へ梁増打ﾃﾞｰﾀをコピー")->Type, ui::mtConfirmation);
}

TEST_F(ComplexOperationsTest, AFloorCopiedOntoItselfReloadsItsStoredThickenings) {
  WithWindow([&](Tcomplex& w) {
    OnFloor2(w, w.btnMashi);
    const std::int32_t g1 = test::MemberNamed(w.Model, 2, "G1"), g2 = test::MemberNamed(w.Model, 2, "G2");
    // Written after the window has loaded floor 2, so file and memory differ on purpose: one
    // record on G2 with tag 11 on disk, two on G1 in memory. The result tells which of them the
    // copy read.
    fs::WriteCountedFile(project.file(MashiconFileName(2)), std::vector<TMashiconRec>{Mashi(g2, "stored", 11)});
    w.Model.Data.MashiList = {Mashi(g1, "new1"), Mashi(g1, "new2")};
    driver.Answer(ui::mrYes, "へ梁増打ﾃﾞｰﾀをコピー");
    // This second question comes because the current floor already holds two records. The copies
    // onto an empty list in the other tests are asked only the first one.
    driver.Answer(ui::mrYes, FloorNames[2].str() + "(現階）に梁増打ﾃﾞｰﾀが存在しますが、上書きしてもよろしいですか？");
    driver.ChooseItem(w.cbFloorCopy, FloorCount - 2);
    ASSERT_EQ(w.Model.Data.MashiList.size(), 1u);
    const TMashiconRec& r = w.Model.Data.MashiList[0];
    EXPECT_EQ(r.Atsu1, 11.0f);
    EXPECT_EQ(r.MemberIndex, g2);
    // The run of its girder on this floor.
    const TComplexRec& girder = w.Model.MembersOf(2)[static_cast<std::size_t>(g2)];
    // The stored record had zeros here, so these values show that the copy works out the run anew
    // from the girder at MemberIndex.
    EXPECT_EQ(r.LineIndex, girder.Index);
    EXPECT_EQ(r.FirstSegment, girder.FirstSeg);
    EXPECT_EQ(r.SegmentCount, girder.SegCount);
  });
}

// A floor typed into 梁増打階コピー and not picked from its list copied
// nothing and said nothing. Enter and every way out (Tab, Shift+Tab, a
// click, the close) now copy from a floor of the list as the pick does,
// after its question; a text that names no floor is told, the caption comes
// back and the cursor stays.
TEST_F(ComplexOperationsTest, AFloorTypedIntoTheFloorCopyBoxCopiesOrIsRefusedAloud) {
  OnEachWay({Way::Enter, Way::Tab, Way::ShiftTab, Way::Click, Way::Close}, [&](Way way, bool first) {
    // Each way out starts from an empty floor. The record saved by the previous way would
    // otherwise be loaded, and the list would not be empty after the refusal.
    fs::WriteCountedFile(project.file(MashiconFileName(2)), std::vector<TMashiconRec>{});
    std::int32_t g2 = 0;
    WithWindow(
        [&](Tcomplex& w) {
          ui::TComboBox& box = w.cbFloorCopy;
          OnFloor2(w, w.btnMashi);
          g2 = test::MemberNamed(w.Model, 2, "G2");
          // Stored only once the window is open, so the list in memory stays empty until the copy
          // reads the file, and no overwrite question is due.
          fs::WriteCountedFile(project.file(MashiconFileName(2)), std::vector<TMashiconRec>{Mashi(g2, "stored", 11)});
          driver.Click(box);
          box.SelectAll();
          driver.Type(box, "9F");
          // The driver keeps its boxes across all the ways, so the counts are taken relative to
          // this one.
          const std::size_t boxes = driver.Boxes().size();
          driver.Answer(ui::mrOk, "「9F」は階の一覧にありません。");
          Leave(w, box, way);
          ASSERT_EQ(driver.Boxes().size(), boxes + 1);
          EXPECT_TRUE(box.Focused());
          EXPECT_EQ(box.Text(), "梁増打階コピー");
          // Matters most for Way::Close: the refused text has to stop the closing too, or the
          // message would be followed by the window going away.
          EXPECT_EQ(w.ModalResult(), ui::mrNone);
          EXPECT_TRUE(w.Model.Data.MashiList.empty());

          box.SelectAll();
          driver.Type(box, FloorNames[2].str());
          driver.Answer(ui::mrYes, "へ梁増打ﾃﾞｰﾀをコピー");
          Leave(w, box, way);
          // Two boxes in all: the refusal and the copy question.
          EXPECT_EQ(driver.Boxes().size(), boxes + 2);
          // This time the close goes through, so the window's state is no longer looked at. The
          // saved file, read after WithWindow returns, covers this way as well.
          if (way == Way::Close) return;
          ASSERT_EQ(w.Model.Data.MashiList.size(), 1u);
          EXPECT_EQ(w.Model.Data.MashiList[0].Atsu1, 11.0f);
          EXPECT_EQ(box.Text(), "梁増打階コピー");
        },
        first);
    const std::vector<TMashiconRec> saved = Records<TMashiconRec>(project, MashiconFileName(2));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].Atsu1, 11.0f);
    EXPECT_EQ(saved[0].MemberIndex, g2);
  });
}

TEST_F(ComplexOperationsTest, ACopyFromAFloorWithoutPlacesKeepsOnlyIndicesOfGirdersHere) {
  // With no places to compare, the copy can go only by the member index itself.
  fs::WriteCountedFile(project.file("ComplexPLoc3.vrn"), std::vector<TComplexPLocRec>{});
  WithWindow([&](Tcomplex& w) {
    OnFloor2(w, w.btnMashi);
    const std::int32_t g3 = test::MemberNamed(w.Model, 2, "G3"), w1 = test::MemberNamed(w.Model, 2, "W1");
    // Of the three records, the first points at a wall and the third at no member of this floor,
    // so both are dropped and counted in the message. Only the one on G3 stays, known by its tag
    // 2.
    fs::WriteCountedFile(project.file(MashiconFileName(3)),
                         std::vector<TMashiconRec>{Mashi(w1, "wall", 1), Mashi(g3, "girder", 2), Mashi(9000, "none", 3)});
    driver.Answer(ui::mrYes, "へ梁増打ﾃﾞｰﾀをコピー");
    driver.Answer(ui::mrOk, "2個の梁打ち増しがコピーされませんでした");
    driver.ChooseItem(w.cbFloorCopy, FloorCount - 3);
    ASSERT_EQ(w.Model.Data.MashiList.size(), 1u);
    EXPECT_EQ(w.Model.Data.MashiList[0].Atsu1, 2.0f);
    EXPECT_EQ(w.Model.Data.MashiList[0].MemberIndex, g3);
  });
}

TEST_F(ComplexOperationsTest, OpeningReloadsKeepTheOpeningsOfFloorsWithoutTheirPlansReserve) {
  WithWindow([&](Tcomplex& w) {
    OnFloor2(w, w.btnOpening);
    const std::size_t sizes = w.Model.Data.FixSizeList.size();
    // Reached with the keyboard only.
    driver.Answer(ui::mrYes, "全階の壁開口部を伏図の最新のデータと置き換えます。\r\n\r\n複合部材で入力された開口部は抹消されます。");
    w.btnAllOpeningUpdate.SetFocus();
    driver.PressKey(w, ui::VK_SPACE);
    EXPECT_EQ(w.Model.Data.FloorFixes[2].size(), 4u);
    EXPECT_EQ(w.Model.Data.FixSizeList.size(), sizes);  // the free size of "W*1.2" stays
    // The reload for all floors ends the opening mode, which is why the button is clicked again
    // before the reload for one floor.
    EXPECT_EQ(w.Model.EditMode, kComplexModeNone);
    EXPECT_TRUE(w.btnOpening.Enabled());
    // The plan's reserve of floor 2 replaces the openings of this floor.
    TFixAllRec sd{};
    sd.Name = "SD1";
    sd.PosCode = 3;
    // Written only after the first reload. The same floor thus keeps its four openings without the
    // file and is cut to this single one with it.
    fs::WriteCountedFile(project.file(FixReserveFileName(2)), std::vector<TFixAllRec>{sd});
    driver.Click(w.btnOpening);
    driver.Answer(ui::mrYes, "この階の壁開口部を伏図の最新のデータと置き換えます。");
    w.btnOpeningUpdate.SetFocus();
    driver.PressKey(w, ui::VK_SPACE);
    ASSERT_EQ(w.Model.Data.FloorFixes[2].size(), 1u);
    EXPECT_EQ(w.Model.Data.FloorFixes[2][0].Name.str(), "SD1");
  });
}

TEST_F(ComplexOperationsTest, OpeningPositionsAreResetAlongTheWallOnlyAfterBothQuestions) {
  WithWindow([&](Tcomplex& w) {
    OnFloor2(w, w.btnOpening);
    auto& fixes = w.Model.Data.FloorFixes[2];
    // ResetValue is the opening's place along the wall and Value32 its height. Both get a
    // recognisable value, so the test can tell that the reset clears the first and leaves the
    // second alone.
    for (TFixAllRec& f : fixes) f.ResetValue = 1.5f, f.Value32 = 1.1f;
    driver.Answer(ui::mrYes, "開口位置の初期設定を行います。作業を行いますか？");
    // The second box offers Yes and Cancel, not No, so Cancel is the refusal here.
    driver.Answer(ui::mrCancel, FloorNames[2].str() + "の開口位置を初期設定します。\r\n実行してよろしいですか？");
    driver.Click(w.btnOpeningPos);
    EXPECT_EQ(fixes[0].ResetValue, 1.5f);
    driver.Answer(ui::mrYes, "作業を行いますか？");
    driver.Answer(ui::mrYes, "の開口位置を初期設定します。");
    driver.Click(w.btnOpeningPos);
    for (const TFixAllRec& f : fixes) {
      EXPECT_EQ(f.ResetValue, kNotSet);
      EXPECT_EQ(f.Value32, 1.1f);
    }
  });
  // Two boxes carry this text, and the one found is the first, which was cancelled. It is tested
  // for nullptr before its type and buttons are read.
  const auto* second = Box("の開口位置を初期設定します。");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Type, ui::mtConfirmation);
  EXPECT_EQ(second->Buttons, ui::mbYesCancel);
}

}  // namespace
}  // namespace vorn
