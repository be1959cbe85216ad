// The estimating-rules window opened as データ照合: the plan grid after the
// check the opening runs, another check item through ﾁｪｯｸ開始, the limit
// panels, and the print of the list grid.

#include <gtest/gtest.h>

#include <cstdlib>

#include "calc/core/calc_globals.h"
#include "calc/core/check_names.h"
#include "calc_menu_fixture.h"
#include "support/silent_print_server.h"

namespace vorn::test {
namespace {

class CalcMenuDataCheck : public CalcMenuTest {
 protected:
  void SetUp() override {
    CalcMenuTest::SetUp();
    // A column name no list holds, twice on 1F and once on 2F.
    project->AddNode(2, "C9", 0, 0);
    project->AddNode(2, "C9", 6, 0);
    project->AddNode(3, "C9", 0, 0);
    project->AddNode(3, "X1", 6, 0);
    project->AddNode(3, "X2", 6, 6);
    // Two walls of 2F: start 12 m and end 3 m, both 12 m.
    TFszGBWRec& high = project->AddMember(3, 0, 1, "", "W1");
    high.WallHeightSt = 12.0f;
    high.WallHeightEd = 3.0f;
    TFszGBWRec& both = project->AddMember(3, 1, 2, "", "W1");
    both.WallHeightSt = both.WallHeightEd = 12.0f;
    project->Write();
  }
  static std::string Pad(const std::string& s) { return std::string(10 - s.size(), ' ') + s; }
};

TEST_F(CalcMenuDataCheck, ListsMissingNamesAndWallHeights) {
  Open(1, [&](TCalcMenu& f) {
    // The check of item 0 ran when the window opened.
    ASSERT_GE(f.sgrFsz.RowCount(), 4);
    EXPECT_EQ(f.sgrFsz.Cells(1, 1), "1F");
    EXPECT_EQ(f.sgrFsz.Cells(2, 1), Pad("柱"));
    EXPECT_EQ(f.sgrFsz.Cells(3, 1), Pad("C9"));  // once for its floor
    EXPECT_EQ(f.sgrFsz.Cells(1, 2), "2F");
    EXPECT_EQ(f.sgrFsz.Cells(3, 2), Pad("C9"));
    EXPECT_EQ(f.sgrFsz.Cells(3, 3), Pad("W1"));
    EXPECT_EQ(f.sgrFsz.Cells(3, 4), "");
    EXPECT_EQ(f.sgrFsz.Cells(1, 0), "伏図中心");
    EXPECT_EQ(f.sgrFsz.ColWidths(0), 0);
    EXPECT_EQ(f.sgrFsz.ColWidths(1), f.sgrFsz.ClientWidth() / 3 - 1);
    EXPECT_EQ(f.memoMessage.Width(), 0);

    driver.ChooseItem(f.ComboBox1, 2);
    EXPECT_EQ(f.Panel10.Width(), 0);
    EXPECT_EQ(f.Panel12.Width(), 400);
    driver.Answer(ui::mrOk, kCheckDoneMessage);
    driver.Click(f.Button9);
    EXPECT_EQ(f.sgrLst.Cells(1, 0), "伏図部ﾁｪｯｸ(追加は除外)");
    EXPECT_EQ(f.sgrLst.Cells(4, 0), "壁高入力値");
    EXPECT_EQ(f.sgrLst.Cells(3, 1), Pad("W1"));
    EXPECT_EQ(f.sgrLst.Cells(4, 1), "始点12.000 m");
    EXPECT_EQ(f.sgrLst.Cells(4, 2), "始点12.000 m/終点12.000 m");
    Screenshot(f, "calc_menu_data_check_findings.png");
    driver.CheckLayout(f);

    // The limit of item 2 at 13 m finds nothing.
    driver.Click(f.Edit6);
    driver.PressKey(f.Edit6, ui::VK_END);
    driver.PressKey(f.Edit6, ui::VK_BACK);
    driver.PressKey(f.Edit6, ui::VK_BACK);
    driver.Type(f.Edit6, "13");
    driver.Answer(ui::mrOk, kCheckDoneMessage);
    driver.Click(f.Button9);
    EXPECT_EQ(f.sgrLst.Cells(4, 1), "");

    // Printing asks the print dialog first; cancelled, nothing is printed.
    driver.AnswerPrintDialog(false);
    driver.Click(f.btnLstPitchPrt);
    EXPECT_EQ(f.btnLstPitchPrt.Caption(), "印刷");

    // The plan grid's three rows on the PDF printer: one job, one file.
    const std::string printed = std::string(std::getenv("VORN_HOME")) + "/print";
    const std::size_t before = platform::fs::ListFiles(printed, "*.pdf").size();
    driver.AnswerPrintDialog(true);
    driver.Click(f.btnShougouPrt);
    EXPECT_EQ(platform::fs::ListFiles(printed, "*.pdf").size(), before + 1);
  });
  EXPECT_EQ(DataCheckMode, 1);
  EXPECT_FALSE(InWork("JointString.vrn"));
}

// 220 names no list holds, two pages of the plan grid, printed to a print
// server that does not answer: the print is one command, which waits for the
// server once in all (the print dialog's question for the queue is that
// wait) and tells once of the two files it kept (the second page waited
// again, after the first page's message).
TEST_F(CalcMenuDataCheck, APrintOfTwoPagesToASilentServerWaitsOnceAndTellsOnce) {
  for (int i = 0; i < 220; ++i) project->AddNode(2, "C" + std::to_string(100 + i), 0.5f * (i % 20), 0.5f * (i / 20));
  project->Write();
  SilentPrintServer server;
  ASSERT_TRUE(server.Ready());
  Open(1, [&](TCalcMenu& f) {
    ASSERT_GT(f.sgrFsz.RowCount(), 211);
    driver.AnswerPrintDialog(true, "Vorn");
    ExpectOneCommand(server.Run([&] { driver.Click(f.btnShougouPrt); }), 2);
  });
}

// 1001 changed to 1OOO and ﾁｪｯｸ開始: the conversion's bare words named no
// limit ("'1OOO' は有効な浮動小数点数ではありません。"), and a click back and
// Esc twice kept 1OOO, the limit the next check read. The refusal names the
// limit, and Esc puts back the limit the edit held. Each limit is read by
// its item on a wall with a pitch of @200 and two bars, and a girder.
TEST_F(CalcMenuDataCheck, ALimitThatIsNoNumberIsNamedAndEscPutsBackTheLimitHeld) {
  TWallLstRec wall{};
  wall.Name = "W1";
  wall.VertOuter.Dia1 = wall.HorzOuter.Dia1 = 1;
  wall.VertOuter.DiaCount = wall.HorzOuter.DiaCount = 1;
  wall.VertOuter.Mode = 1;
  wall.VertOuter.Value1 = 200;
  wall.HorzOuter.Value1 = 2;
  project->Lists->WallList = {wall};
  TGirderLstRec girder{};
  girder.Name = "G1";
  girder.TopLevel = 0.5f;
  project->Lists->GirderLists[2] = {girder};
  project->Lists->NunoLists[2].resize(1);
  project->Write();
  Open(1, [&](TCalcMenu& f) {
    const struct {
      ui::TEdit* edit;
      int item;
      const char* held;
      const char* typed;
      const char* field;
    } cases[] = {{&f.Edit3, 0, "99", "9g", "ﾋﾟｯﾁ（以下）"},
                 {&f.Edit33, 0, "1001", "1OOO", "ﾋﾟｯﾁ（以上）"},
                 {&f.Edit4, 0, "100", "l00", "本数（以上）"},
                 {&f.Edit5, 1, "1", "l", "梁天の値（以上）"},
                 {&f.Edit6, 2, "10", "ab", "壁高（以上）"}};
    for (const auto& c : cases) {
      SCOPED_TRACE(c.field);
      if (f.ComboBox1.ItemIndex() != c.item) driver.ChooseItem(f.ComboBox1, c.item);
      ASSERT_EQ(c.edit->Text(), c.held);
      driver.Click(*c.edit);
      c.edit->SelectAll();
      driver.Type(*c.edit, c.typed);
      driver.Answer(ui::mrOk);
      driver.Click(f.Button9);
      ASSERT_FALSE(driver.Boxes().empty());
      EXPECT_EQ(driver.Boxes().back().Text,
                std::string(c.field) + "の値 '" + c.typed + "' は数値ではありません。");
      EXPECT_EQ(c.edit->Text(), c.typed);  // left to be mended
      driver.Click(*c.edit);
      driver.PressKey(*c.edit, ui::VK_ESCAPE);
      EXPECT_EQ(c.edit->Text(), c.held);
      EXPECT_EQ(c.edit->SelText(), c.held);
      driver.PressKey(*c.edit, ui::VK_ESCAPE);
      EXPECT_EQ(c.edit->Text(), c.held);
      // The check reads the limit held again.
      const std::size_t told = driver.Boxes().size();
      driver.Answer(ui::mrOk, kCheckDoneMessage);
      driver.Click(f.Button9);
      EXPECT_EQ(driver.Boxes().size(), told + 1);
    }
  });
}

// The check reads a limit only at an entry it weighs; with no list entry at
// all, ﾁｪｯｸ開始 still refuses a limit of its item that is no number, rather
// than end "done" over it.
TEST_F(CalcMenuDataCheck, ALimitThatIsNoNumberIsRefusedWhereNoEntryReadsIt) {
  Open(1, [&](TCalcMenu& f) {
    const struct {
      ui::TEdit* edit;
      int item;
      const char* field;
    } cases[] = {{&f.Edit3, 0, "ﾋﾟｯﾁ（以下）"},
                 {&f.Edit33, 0, "ﾋﾟｯﾁ（以上）"},
                 {&f.Edit4, 0, "本数（以上）"},
                 {&f.Edit5, 1, "梁天の値（以上）"}};
    for (const auto& c : cases) {
      SCOPED_TRACE(c.field);
      if (f.ComboBox1.ItemIndex() != c.item) driver.ChooseItem(f.ComboBox1, c.item);
      const std::string held = c.edit->Text();
      driver.Click(*c.edit);
      c.edit->SelectAll();
      driver.Type(*c.edit, "1OO");
      driver.Answer(ui::mrOk);
      driver.Click(f.Button9);
      ASSERT_FALSE(driver.Boxes().empty());
      EXPECT_EQ(driver.Boxes().back().Text, std::string(c.field) + "の値 '1OO' は数値ではありません。");
      driver.Click(*c.edit);
      driver.PressKey(*c.edit, ui::VK_ESCAPE);
      EXPECT_EQ(c.edit->Text(), held);
    }
  });
}

}  // namespace
}  // namespace vorn::test
