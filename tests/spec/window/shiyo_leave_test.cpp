// The specification window's cells left without Enter: by Tab, Shift+Tab, a
// click on another cell or field, a sub-page change or the window's close.
#include <string>

#include "shiyo_window_fixture.h"
#include "spec/shiyo_cell_rules.h"
#include "spec/window/shiyo_hokyo_form.h"

namespace vorn::test {
namespace {

constexpr const char* kNoSuchBar = "該当する鉄筋径が登録されていません。";
constexpr const char* kSaveProject = "のデータと同じ場所に保存しますか？";
constexpr const char* kSaveShared = "共有データとして保存しますか？";

enum class Way { Tab, ShiftTab, OtherCell, Field, SubPage, Close };

struct LeaveCase {
  const char* name;
  bool wallPage;  // 壁's U-bar size (row 26), else 基礎's 圧接(D)以上 (row 1)
  Way way;
};

const LeaveCase kCases[] = {
    {"圧接(D)以上, Tab", false, Way::Tab},
    {"圧接(D)以上, Shift+Tab", false, Way::ShiftTab},
    {"圧接(D)以上, another cell", false, Way::OtherCell},
    {"圧接(D)以上, a click on the name", false, Way::Field},
    {"圧接(D)以上, a sub-page change", false, Way::SubPage},
    {"圧接(D)以上, the close", false, Way::Close},
    {"U-bar, Tab", true, Way::Tab},
    {"U-bar, another cell", true, Way::OtherCell},
    {"U-bar, the close", true, Way::Close},
};

class ShiyoLeaveTest : public ShiyoWindowTest {
 protected:
  static int RowOf(const LeaveCase& c) { return c.wallPage ? 26 : 1; }
  void Open(TShiyo& f, const LeaveCase& c) {
    driver.Click(c.wallPage ? f.btW : f.btF);
    driver.ClickCell(f.sgrShiyoBase, 2, RowOf(c));
  }
  void Leave(TShiyo& f, const LeaveCase& c) {
    switch (c.way) {
      case Way::Tab: driver.PressKey(f.sgrShiyoBase, ui::VK_TAB); break;
      case Way::ShiftTab: driver.PressKey(f.sgrShiyoBase, ui::VK_TAB, ui::ssShift); break;
      case Way::OtherCell: driver.ClickCell(f.sgrShiyoBase, 2, RowOf(c) + 1); break;
      case Way::Field: driver.Click(f.Edit1); break;
      case Way::SubPage: driver.ClickTab(f.pageControl1, 1); break;
      case Way::Close: f.Close(); break;
    }
  }
  std::string Stored(TShiyo& f, const LeaveCase& c) {
    TShiyoCell& cell = f.Data->Cell(0, 0, 0);
    if (c.wallPage) return cell.W.UBarVertDia.str();
    return cell.F.WeldFrom == 0 ? std::string("なし") : BarNames[cell.F.WeldFrom].str();
  }
};

// 13 typed into 圧接(D)以上 or the U-bar size and left by Tab stayed shown;
// saved (はい) and reopened, the old value was back. Every way out now stores
// it as Enter does (13 is D13, bar row 2), and the cell shows it as stored.
TEST_F(ShiyoLeaveTest, ASizeLeftWithoutEnterIsStoredAndSaved) {
  for (const LeaveCase& c : kCases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    workDir = folder.path() + "/";
    Show([&](TShiyo& f) {
      Open(f, c);
      driver.Type(f.sgrShiyoBase, "13");
      driver.Answer(ui::mrYes, kSaveProject);
      driver.Answer(ui::mrNo, kSaveShared);
      Leave(f, c);
      EXPECT_EQ(Stored(f, c), "D13");
      if (c.way == Way::Close) return;
      if (c.way == Way::SubPage) driver.ClickTab(f.pageControl1, 0);  // the sub-page shows the record again
      EXPECT_EQ(f.sgrShiyoBase.Cells(2, RowOf(c)), "D13");
    });
    // Reopened on the project's own copy.
    driver.Answer(ui::mrYes, "用のデータを呼び込みますか？");
    Show([&](TShiyo& f) {
      driver.Click(c.wallPage ? f.btW : f.btF);
      EXPECT_EQ(f.sgrShiyoBase.Cells(2, RowOf(c)), "D13");
      driver.Answer(ui::mrNo, kSaveProject);
      driver.Answer(ui::mrNo, kSaveShared);
    });
  }
}

// abc left by Tab stayed shown without a word. Refused aloud now, as on
// Enter: the cell shows the value kept and keeps the cursor, and the click,
// sub-page change or close waits.
TEST_F(ShiyoLeaveTest, ATextThatNamesNoBarIsRefusedAloud) {
  for (const LeaveCase& c : kCases) {
    SCOPED_TRACE(c.name);
    Show([&](TShiyo& f) {
      Open(f, c);
      const std::string kept = f.sgrShiyoBase.Cells(2, RowOf(c));
      const std::string stored = Stored(f, c);
      driver.Type(f.sgrShiyoBase, "abc");
      driver.Answer(ui::mrOk, kNoSuchBar);
      const std::size_t boxes = driver.Boxes().size();
      Leave(f, c);
      ASSERT_EQ(driver.Boxes().size(), boxes + 1);
      EXPECT_EQ(f.ActiveControl(), &f.sgrShiyoBase);
      EXPECT_EQ(f.sgrShiyoBase.Row(), RowOf(c));
      EXPECT_EQ(f.sgrShiyoBase.Cells(2, RowOf(c)), kept);
      EXPECT_EQ(Stored(f, c), stored);
      EXPECT_EQ(f.pageControl1.ActivePageIndex(), 0);
      EXPECT_EQ(f.ModalResult(), ui::mrNone);
      driver.Answer(ui::mrNo, kSaveProject);
      driver.Answer(ui::mrNo, kSaveShared);
    });
  }
}

// A cell of the specification's other grids and a one-line field are stored
// on leaving as on Enter too: a concrete type name left by a click.
TEST_F(ShiyoLeaveTest, ANonBarCellAndAFieldAreStoredOnLeaving) {
  Show([&](TShiyo& f) {
    driver.ClickCell(f.sgrConName, 1, 1);
    driver.Type(f.sgrConName, "FC21");
    driver.ClickCell(f.sgrConName, 1, 3);
    EXPECT_EQ(f.Data->ShiyoTypes.ConTypeNames[0].str(), "FC21");
    driver.Click(f.btFG);
    driver.Click(f.Edit1);
    driver.Type(f.Edit1, "FG");  // a designated name on sub-page 0
    driver.ClickTab(f.pageControl1, 1);
    EXPECT_EQ(f.Data->DesignatedName(kShiyoPageFG, 0, 0).str(), "FG");
    driver.Answer(ui::mrNo, kSaveProject);
    driver.Answer(ui::mrNo, kSaveShared);
  });
}

// The joint reinforcement dialog: a bar cell left by a click on another
// cell, and a bound left by Tab, are stored; a text that names no bar is
// refused aloud with the cursor kept.
TEST_F(ShiyoLeaveTest, TheJointDialogsCellsAndBoundsAreStoredOnLeaving) {
  Show([&](TShiyo& f) {
    driver.OnModal("ShiyoHokyoForm", [&](ui::TForm& form) {
      auto& d = static_cast<TShiyoHokyoForm&>(form);
      driver.ClickCell(d.sgrHokyoF2, 1, 4);
      driver.Type(d.sgrHokyoF2, "13");
      driver.ClickCell(d.sgrHokyoF2, 1, 5);
      EXPECT_EQ(ShiyoFgHokyo[0].VertB2.Dia1, 2);
      EXPECT_EQ(d.sgrHokyoF2.Cells(1, 4), "D13");

      driver.ClickCell(d.sgrHokyoF2, 1, 4);
      driver.Type(d.sgrHokyoF2, "X");
      driver.Answer(ui::mrOk, kNoSuchBar);
      driver.PressKey(d.sgrHokyoF2, ui::VK_TAB);
      EXPECT_EQ(d.ActiveControl(), &d.sgrHokyoF2);
      EXPECT_EQ(d.sgrHokyoF2.Row(), 4);
      EXPECT_EQ(d.sgrHokyoF2.Cells(1, 4), "D13");

      driver.Click(d.edHokyo22);
      driver.PressKey(d.edHokyo22, 'A', ui::ssCtrl);
      driver.Type(d.edHokyo22, "1.5");
      driver.PressKey(d.edHokyo22, ui::VK_TAB);
      EXPECT_EQ(ShiyoFgHokyo[0].Upper2, 1.5f);
      form.Close();
    });
    driver.Click(f.btnHokyoF);
    driver.Answer(ui::mrNo, kSaveProject);
    driver.Answer(ui::mrNo, kSaveShared);
  });
}

}  // namespace
}  // namespace vorn::test
