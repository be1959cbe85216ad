#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/initial_values_files.h"
#include "app/input_checks.h"
#include "app/program_tables.h"
#include "fixtures/program_tables_reset.h"
#include "lists/bar_cell_input.h"
#include "lists/list_slots.h"
#include "lists/window/list_menu.h"
#include "platform/ui/testing/ui_driver.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

namespace ui = platform::ui;

// A project of five floors with the default bar names (1 D10, 2 D13, 3 D16 …).
class ListMenuSizeInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::ResetProgramTables();
    SetRangeMaxDefaults(true);
    BuildFloorNames(1, 3, 0);
    Bukken.Kaisu1 = 1;
    Bukken.Build = "試験物件";
  }
  void Open(std::int32_t pageKind) {
    ListPageKind = pageKind;
    form = std::make_unique<TListMenu>(nullptr, dir.path());
    form->Show();
    driver.ProcessEvents();
  }
  // Click the cell unless its box is already over it, type over the box's
  // text (nothing typed: the box confirmed as it is), Enter.
  void Enter(ui::TStringGrid& g, ui::TEdit& box, int col, int row, const std::string& text,
             bool typeOver = true) {
    if (!(box.Focused() && box.Width() > 0 && EditCol == col && EditRow == row)) driver.ClickCell(g, col, row);
    ASSERT_TRUE(box.Focused()) << col << "," << row;
    ASSERT_EQ(EditCol, col);
    ASSERT_EQ(EditRow, row);
    if (typeOver) {
      box.SelectAll();
      if (!text.empty()) {
        driver.Type(box, text);
      } else {
        driver.PressKey(box, ui::VK_DELETE);
      }
    }
    driver.PressKey(box, ui::VK_RETURN);
  }
  void Size(int col, int row, const std::string& text) { Enter(form->sgrSize, form->edInp, col, row, text); }
  void Iron(int col, int row, const std::string& text) { Enter(form->sgrIron, form->edIron1, col, row, text); }
  // Confirms the cell as it stands (an empty cell: its defaults).
  void IronAsIs(int col, int row) { Enter(form->sgrIron, form->edIron1, col, row, "", false); }
  std::string IronCell(int col, int row) { return form->sgrIron.Cells(col, row); }

  // The kinds of bar box: a footing's and a girder's diameter cell box, a
  // column's first hoop box and its 追加部 径 box (each on row 1 of its grid).
  enum class BarBox { Diameter, GirderDiameter, Hoop, AddBar };
  void OpenBarPage(BarBox b) {
    Open(b == BarBox::Diameter ? kListFooting : b == BarBox::GirderDiameter ? kListGirder : kListColumn);
  }
  ui::TEdit& BarBoxEdit(BarBox b) {
    if (b == BarBox::Diameter || b == BarBox::GirderDiameter) return form->edIron1;
    if (b == BarBox::AddBar) return form->edAdd3;
    auto* hoop = dynamic_cast<ui::TEdit*>(form->ControlNamed("edHoopKei1"));
    EXPECT_NE(hoop, nullptr);
    return hoop ? *hoop : form->edIron1;
  }
  // Brings the cursor to the box (a click on its cell unless the box is
  // already over it) with its text selected.
  void OpenBarBox(BarBox b) {
    ui::TEdit& box = BarBoxEdit(b);
    const bool over = box.Focused() && box.Width() > 0 && EditCol == 1 && EditRow == 1;
    if ((b == BarBox::Diameter || b == BarBox::GirderDiameter) && !over) driver.ClickCell(form->sgrIron, 1, 1);
    if (b == BarBox::AddBar && !over) driver.ClickCell(form->sgrAddT, 1, 1);
    if (b == BarBox::Hoop) driver.Click(box);
    ASSERT_TRUE(box.Focused());
    box.SelectAll();
  }
  std::int32_t StoredBar(BarBox b) {
    if (b == BarBox::Diameter) return form->Lists.FootingBuf.BaseBarX.Dia1;
    if (b == BarBox::GirderDiameter) return form->Lists.GirderBuf.TopBarA.Dia1;
    if (b == BarBox::Hoop) return form->Lists.ColumnHoopBuf.Lines[0].Dia;
    return form->Lists.ColumnBuf.AddPart.BarDia[0];
  }

  test::TempFolder dir;
  ui::testing::UiDriver driver;
  std::unique_ptr<TListMenu> form;
};

TEST_F(ListMenuSizeInputTest, FootingBarCellsReadDiametersCountsAndTheirMistakes) {
  Open(kListFooting);
  Iron(1, 1, "D13");
  EXPECT_EQ(IronCell(1, 1), "D13");
  const TLstBarRow& x = form->Lists.FootingBuf.BaseBarX;
  EXPECT_EQ(x.Dia1, 2);
  EXPECT_EQ(x.Dia2, 0);
  EXPECT_EQ(x.DiaCount, 1);
  EXPECT_TRUE(form->edIron1.Focused());
  EXPECT_EQ(EditCol, 2);  // on to the count

  Iron(1, 2, "D13.D10");
  Iron(2, 2, "本5");
  EXPECT_EQ(IronCell(2, 2), "本3.2");
  EXPECT_EQ(form->Lists.FootingBuf.BaseBarY.Value1, 3);
  EXPECT_EQ(form->Lists.FootingBuf.BaseBarY.Value2, 2);
  // A count refused aloud keeps the row's counts (it stored 0).
  driver.Answer(ui::mrOk, RangeMessage("0", "30000"));
  Iron(2, 2, "本30001");
  EXPECT_EQ(form->Lists.FootingBuf.BaseBarY.Value1, 3);
  driver.Answer(ui::mrOk, kReenterMessage);
  Iron(2, 2, "5本");
  EXPECT_EQ(form->Lists.FootingBuf.BaseBarY.Value1, 3);
  EXPECT_EQ(form->Lists.FootingBuf.BaseBarY.Value2, 2);
  EXPECT_EQ(IronCell(2, 2), "本3.2");
  EXPECT_EQ(EditCol, 2);
  EXPECT_EQ(EditRow, 2);

  // Space in a count cell flips 本 and @ and clears the values.
  Iron(2, 1, "本4");
  ASSERT_EQ(form->Lists.FootingBuf.BaseBarX.Value1, 4);
  driver.ClickCell(form->sgrIron, 2, 1);
  const std::string before = form->edIron1.Text();
  driver.PressKey(form->edIron1, ui::VK_SPACE);
  EXPECT_NE(form->edIron1.Text(), before);
  EXPECT_EQ(form->edIron1.Text().substr(0, 1), before.substr(0, 1) == "@" ? "\x96" : "@");
  EXPECT_EQ(form->Lists.FootingBuf.BaseBarX.Value1, 0);
  EXPECT_EQ(form->Lists.FootingBuf.BaseBarX.Value2, 0);
}

// The diameter box opens on "D" with the caret after it (a click, or Enter
// from the cell before), or with the size's digits selected: 13 typed there
// is D13, and a text that names no bar, which once cleared the row without a
// word, is refused aloud while the row keeps its bar.
TEST_F(ListMenuSizeInputTest, ASizeTypedIntoADiameterBoxIsKeptOrRefusedAloud) {
  Open(kListFooting);
  const TLstBarRow& x = form->Lists.FootingBuf.BaseBarX;
  const TLstBarRow& y = form->Lists.FootingBuf.BaseBarY;
  driver.ClickCell(form->sgrIron, 1, 1);
  ASSERT_EQ(form->edIron1.Text(), "D");
  EXPECT_EQ(form->edIron1.SelStart(), 1);
  driver.Type(form->edIron1, "13");
  driver.PressKey(form->edIron1, ui::VK_RETURN);
  EXPECT_EQ(x.Dia1, 2);
  EXPECT_EQ(IronCell(1, 1), "D13");
  Iron(2, 1, "本4");  // Enter goes on to the next row's diameter
  ASSERT_TRUE(form->edIron1.Focused());
  ASSERT_EQ(EditCol, 1);
  ASSERT_EQ(EditRow, 2);
  const std::string shown = form->edIron1.Text();
  driver.Type(form->edIron1, "16");  // after the D, or over the digits
  driver.PressKey(form->edIron1, ui::VK_RETURN);
  EXPECT_EQ(y.Dia1, 3) << shown;
  EXPECT_EQ(IronCell(1, 2), "D16");
  EXPECT_EQ(driver.Boxes().size(), 0u);

  driver.ClickCell(form->sgrIron, 1, 1);
  driver.Answer(ui::mrOk, "該当する鉄筋径が登録されていません。");
  form->edIron1.SelectAll();
  driver.Type(form->edIron1, "X5");
  driver.PressKey(form->edIron1, ui::VK_RETURN);
  ASSERT_EQ(driver.Boxes().size(), 1u);
  EXPECT_EQ(x.Dia1, 2);
  EXPECT_EQ(x.DiaCount, 1);
  EXPECT_EQ(IronCell(1, 1), "D13");
  EXPECT_EQ(form->edIron1.Text(), "D13");
  EXPECT_TRUE(form->edIron1.Focused());
  EXPECT_EQ(EditCol, 1);
  EXPECT_EQ(EditRow, 1);
  // "0" still leaves the row empty on purpose, without a word.
  form->edIron1.SelectAll();
  driver.Type(form->edIron1, "0");
  driver.PressKey(form->edIron1, ui::VK_RETURN);
  EXPECT_EQ(x.DiaCount, 0);
  EXPECT_EQ(driver.Boxes().size(), 1u);
}

// 16 typed into a diameter box, a hoop box or 追加部's 径 and left by Tab or a
// click vanished with the hidden box (the cell kept its old bar). Every way
// out now stores it as Enter does, or refuses a text that names no bar
// aloud, the box keeping the focus and showing the bar kept; a page change
// and the close wait for it.
TEST_F(ListMenuSizeInputTest, ABarBoxLeftWithoutEnterIsStoredOrRefusedAloud) {
  using Box = BarBox;
  // F2 (登録/次へ), F5 and F6 (the floor below, above) and F3 (into the
  // hoops) leave the box without moving the focus first; the floor keys on
  // every page that has floors, not only those with hoops (大梁's F5 took
  // floor 1 to 5 without a word).
  enum class Way { Tab, ShiftTab, Click, OtherCell, PageChange, Close, NextEntry, FloorDown, FloorUp, HoopKey };
  struct Case {
    const char* name;
    Box box;
    Way way;
  };
  const Case cases[] = {
      {"diameter box, Tab", Box::Diameter, Way::Tab},
      {"diameter box, Shift+Tab", Box::Diameter, Way::ShiftTab},
      {"diameter box, a click on the name", Box::Diameter, Way::Click},
      {"diameter box, another cell", Box::Diameter, Way::OtherCell},
      {"diameter box, a page change", Box::Diameter, Way::PageChange},
      {"diameter box, the close", Box::Diameter, Way::Close},
      {"hoop box, Tab", Box::Hoop, Way::Tab},
      {"hoop box, a click on the name", Box::Hoop, Way::Click},
      {"hoop box, a page change", Box::Hoop, Way::PageChange},
      {"追加部 径, Tab", Box::AddBar, Way::Tab},
      {"追加部 径, Shift+Tab", Box::AddBar, Way::ShiftTab},
      {"追加部 径, a click on the name", Box::AddBar, Way::Click},
      {"追加部 径, another cell", Box::AddBar, Way::OtherCell},
      {"追加部 径, the close", Box::AddBar, Way::Close},
      {"diameter box, F2", Box::Diameter, Way::NextEntry},
      {"hoop box, F5", Box::Hoop, Way::FloorDown},
      {"大梁 diameter box, F5", Box::GirderDiameter, Way::FloorDown},
      {"大梁 diameter box, F6", Box::GirderDiameter, Way::FloorUp},
      {"追加部 径, F3", Box::AddBar, Way::HoopKey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenBarPage(c.box);
    ui::TEdit& box = BarBoxEdit(c.box);
    auto open = [&] { OpenBarBox(c.box); };
    auto stored = [&] { return StoredBar(c.box); };
    auto shown = [&] {
      if (c.box == Box::Diameter || c.box == Box::GirderDiameter) return form->sgrIron.Cells(1, 1);
      if (c.box == Box::AddBar) return form->sgrAddT.Cells(1, 1);
      return box.Text();
    };
    const int page = form->pcListControl.ActivePageIndex();
    auto leave = [&] {
      switch (c.way) {
        case Way::Tab: driver.PressKey(box, ui::VK_TAB); break;
        case Way::ShiftTab: driver.PressKey(box, ui::VK_TAB, ui::ssShift); break;
        case Way::Click: driver.Click(form->cbLstName); break;
        case Way::OtherCell:
          if (c.box == Box::Diameter || c.box == Box::GirderDiameter) driver.ClickCell(form->sgrIron, 1, 2);
          else driver.ClickCell(form->sgrAddT, 1, 2);
          break;
        case Way::PageChange: driver.ClickTab(form->pcListControl, page == 0 ? 2 : 0); break;
        case Way::Close: form->Close(); break;
        case Way::NextEntry: driver.PressKey(box, ui::VK_F2); break;
        case Way::FloorDown: driver.PressKey(box, ui::VK_F5); break;
        case Way::FloorUp: driver.PressKey(box, ui::VK_F6); break;
        case Way::HoopKey: driver.PressKey(box, ui::VK_F3); break;
      }
    };
    const std::int32_t floor = form->Lists.CurFloor;

    open();
    driver.Type(box, "abc");
    driver.Answer(ui::mrOk, "該当する鉄筋径が登録されていません。");
    const std::size_t boxes = driver.Boxes().size();
    leave();
    ASSERT_EQ(driver.Boxes().size(), boxes + 1);
    EXPECT_TRUE(box.Focused());
    EXPECT_EQ(box.Text(), "D");
    EXPECT_EQ(stored(), 0);
    EXPECT_EQ(form->pcListControl.ActivePageIndex(), page);
    EXPECT_EQ(form->Lists.CurFloor, floor);
    EXPECT_TRUE(form->Visible());

    const bool floorKey = c.way == Way::FloorDown || c.way == Way::FloorUp;
    if (c.way == Way::PageChange || c.way == Way::Close || floorKey) {
      // What is stored then goes with the entry (an unnamed one is not kept);
      // here the leaving itself is what is tried.
      open();
      driver.Type(box, "16");
      leave();
      EXPECT_EQ(driver.Boxes().size(), boxes + 1);
      if (c.way == Way::PageChange) {
        EXPECT_NE(form->pcListControl.ActivePageIndex(), page);
      } else if (floorKey) {
        EXPECT_NE(form->Lists.CurFloor, floor);
      } else {
        EXPECT_FALSE(form->Visible());
      }
      continue;
    }
    open();
    driver.Type(box, "16");
    leave();
    EXPECT_EQ(driver.Boxes().size(), boxes + 1);
    EXPECT_EQ(stored(), 3);  // D16: row 3 of D10, D13, D16 ...
    EXPECT_EQ(shown(), "D16");
  }
}

// Enter in a bar box stores the cell and moves on: to the next cell, or from
// the last one to 次へ. Left by Tab or a click, the box stores the cell and
// stays on it, and the focus goes where the user sent it: Tab from the last
// count cell to 追加部, not to 次へ (where Enter's move would have held it).
TEST_F(ListMenuSizeInputTest, ABarBoxLeftByTabOrAClickStoresTheCellWithoutMovingOn) {
  struct Case {
    const char* name;
    int col, row;
    const char* typed;
    const char* shown;
    bool byTab;  // else a click on the name box
  } cases[] = {
      {"the first diameter, Tab", 1, 1, "16", "D16", true},
      {"the first diameter, a click", 1, 1, "16", "D16", false},
      {"the last count, Tab", 2, 6, "本4", "本4", true},
      {"the last count, a click", 2, 6, "本4", "本4", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(kListFooting);
    if (c.col == 2) {
      Iron(1, c.row, "D13");  // Enter goes on to the count
      ASSERT_EQ(EditCol, c.col);
      form->edIron1.SelectAll();
    } else {
      driver.ClickCell(form->sgrIron, c.col, c.row);
    }
    driver.Type(form->edIron1, c.typed);
    if (c.byTab) driver.PressKey(form->edIron1, ui::VK_TAB);
    else driver.Click(form->cbLstName);
    EXPECT_EQ(IronCell(c.col, c.row), c.shown);
    EXPECT_EQ(form->edIron1.Text(), c.shown) << "the box stays on the cell left";
    if (c.byTab) {
      EXPECT_TRUE(form->edAdd1.Focused());
    } else {
      EXPECT_TRUE(form->cbLstName.Focused());
      EXPECT_EQ(EditCol, c.col);
      EXPECT_EQ(EditRow, c.row);
    }
    EXPECT_TRUE(driver.Boxes().empty());
  }
}

// Esc in an open box stored what was typed there as it turned the 追加部
// edit mode (0.65 typed over a size went into the entry), and after a
// refused D99 the first Esc turned the mode and, on a new entry, put the
// cursor into the name box. Esc now ends the box's edit first: a text typed
// is given up (the box shows its cell as it opened, nothing is stored), and
// after a refusal, which shows the cell again or keeps the text, Esc ends
// the refused edit; the mode and the cursor stay. The next Esc turns the
// mode, storing the entry as it was.
TEST_F(ListMenuSizeInputTest, EscEndsTheOpenBoxsEditBeforeItTurnsTheEditMode) {
  struct Case {
    const char* name;
    std::int32_t page;
    ui::TStringGrid* (*grid)(TListMenu&);
    ui::TEdit* (*box)(TListMenu&);
    int col;
    const char* typed;    // a text the box would take
    const char* refused;  // one Enter refuses
    const char* message;
  };
  const Case cases[] = {
      {"a diameter box", kListFooting, [](TListMenu& f) { return &f.sgrIron; }, [](TListMenu& f) { return &f.edIron1; },
       1, "D16", "D99", "該当する鉄筋径が登録されていません。"},
      {"a size box", kListFooting, [](TListMenu& f) { return &f.sgrSize; }, [](TListMenu& f) { return &f.edInp; }, 1,
       "0.65", "x", kReenterMessage},
      {"a 追加部 formula", kListColumn, [](TListMenu& f) { return &f.sgrAddC; }, [](TListMenu& f) { return &f.edAdd1; },
       2, "2.5*0.3", "AB", "使用できない文字が表記されています"},
  };
  for (const bool registered : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (registered ? ", a registered entry" : ", a new entry"));
      Open(c.page);
      if (registered) {
        driver.Click(form->cbLstName);
        form->cbLstName.SetText("");
        driver.Type(form->cbLstName, c.page == kListFooting ? "F1" : "C1");
        driver.PressKey(form->cbLstName, ui::VK_RETURN);
        driver.PressKey(form->cbLstName, ui::VK_F1);
        ASSERT_EQ(form->Lists.EntryIndex, 0);
      }
      ui::TStringGrid& grid = *c.grid(*form);
      ui::TEdit& box = *c.box(*form);
      const std::uint8_t mode = form->AddEditMode;
      driver.ClickCell(grid, c.col, 1);
      ASSERT_TRUE(box.Focused());
      const std::string opened = box.Text();
      const std::string cell = grid.Cells(c.col, 1);
      const std::size_t told = driver.Boxes().size();

      box.SelectAll();
      driver.Type(box, c.typed);
      driver.PressKey(box, ui::VK_ESCAPE);
      EXPECT_EQ(box.Text(), opened);
      EXPECT_TRUE(box.Focused());
      EXPECT_EQ(form->AddEditMode, mode);
      EXPECT_EQ(grid.Cells(c.col, 1), cell);

      box.SelectAll();
      driver.Type(box, c.refused);
      driver.Answer(ui::mrOk, c.message);
      driver.PressKey(box, ui::VK_RETURN);
      driver.PressKey(box, ui::VK_ESCAPE);
      EXPECT_EQ(box.Text(), opened);
      EXPECT_TRUE(box.Focused());
      EXPECT_FALSE(form->cbLstName.Focused());
      EXPECT_EQ(form->AddEditMode, mode);

      driver.PressKey(box, ui::VK_ESCAPE);
      EXPECT_NE(form->AddEditMode, mode);
      EXPECT_EQ(grid.Cells(c.col, 1), cell);  // nothing typed was stored
      EXPECT_EQ(driver.Boxes().size(), told + 1);
      form.reset();
    }
  }
}

// A bar box holding D13, abc typed and refused on leaving or on Enter: the
// hoop box showed D13 again with the caret after it, so 16 typed next made
// D1316. Each box shows the bar kept with its size selected, as when the
// cursor comes to it, and the size typed next replaces it.
TEST_F(ListMenuSizeInputTest, ABarBoxShownAgainAfterARefusalTakesTheNextSize) {
  using Box = BarBox;
  enum class Way { Tab, ShiftTab, Click, Enter };
  struct Case {
    const char* name;
    Box box;
    Way way;
  };
  const Case cases[] = {
      {"diameter box, Tab", Box::Diameter, Way::Tab},
      {"diameter box, Enter", Box::Diameter, Way::Enter},
      {"hoop box, Tab", Box::Hoop, Way::Tab},
      {"hoop box, Shift+Tab", Box::Hoop, Way::ShiftTab},
      {"hoop box, a click on the name", Box::Hoop, Way::Click},
      {"hoop box, Enter", Box::Hoop, Way::Enter},
      {"追加部 径, a click on the name", Box::AddBar, Way::Click},
      {"追加部 径, Enter", Box::AddBar, Way::Enter},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenBarPage(c.box);
    ui::TEdit& box = BarBoxEdit(c.box);
    auto open = [&] { OpenBarBox(c.box); };
    auto stored = [&] { return StoredBar(c.box); };
    open();
    driver.Type(box, "13");
    driver.PressKey(box, ui::VK_RETURN);
    ASSERT_EQ(stored(), 2);  // D13
    open();
    driver.Type(box, "abc");
    driver.Answer(ui::mrOk, "該当する鉄筋径が登録されていません。");
    const std::size_t boxes = driver.Boxes().size();
    switch (c.way) {
      case Way::Tab: driver.PressKey(box, ui::VK_TAB); break;
      case Way::ShiftTab: driver.PressKey(box, ui::VK_TAB, ui::ssShift); break;
      case Way::Click: driver.Click(form->cbLstName); break;
      case Way::Enter: driver.PressKey(box, ui::VK_RETURN); break;
    }
    ASSERT_EQ(driver.Boxes().size(), boxes + 1);
    ASSERT_TRUE(box.Focused());
    EXPECT_EQ(box.Text(), "D13");
    driver.Type(box, "16");
    EXPECT_EQ(box.Text(), "D16");
    driver.PressKey(box, ui::VK_RETURN);
    EXPECT_EQ(stored(), 3);  // D16
    EXPECT_EQ(driver.Boxes().size(), boxes + 1);
  }
}

// A user names a footing, picks its shape and types its sizes down the
// page with the keys alone: Enter after the name and after the copy box
// opens the first size cell, and each Enter goes on to the next cell (z is
// passed over unless the shape is 5), so every value lands in its own row;
// after h3 the corner cuts (shapes 2 to 4) or the bars take the keys.
TEST_F(ListMenuSizeInputTest, EnterDownTheFootingSizesFillsEachRowOnce) {
  struct Case {
    int shape;
    std::vector<std::pair<const char*, int>> typed;  // value, the row the editor is on
    const char* next;                                // what has the focus after h3
  };
  const Case cases[] = {
      {1, {{"1.2", 1}, {"1.5", 2}, {"0.5", 4}, {"0.3", 5}, {"1.1", 6}}, "edIron1"},
      {3, {{"1.2", 1}, {"1.5", 2}, {"0.5", 4}, {"0.3", 5}, {"1.1", 6}}, "edSizeE"},
      {5, {{"1.2", 1}, {"1.5", 2}, {"0.8", 3}, {"0.5", 4}, {"0.3", 5}, {"1.1", 6}}, "edIron1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    Open(kListFooting);
    driver.Click(*dynamic_cast<ui::TButton*>(form->ControlNamed("BitBtn" + std::to_string(4 + c.shape))));
    driver.Click(form->cbLstName);
    driver.Type(form->cbLstName, "F1");
    driver.PressKey(form->cbLstName, ui::VK_RETURN);
    ASSERT_TRUE(form->cbCopy.Focused());
    driver.PressKey(form->cbCopy, ui::VK_RETURN);
    for (const auto& [value, row] : c.typed) {
      SCOPED_TRACE(value);
      ASSERT_TRUE(form->edInp.Focused());
      ASSERT_EQ(EditCol, 1);
      ASSERT_EQ(EditRow, row);
      driver.Type(form->edInp, value);
      driver.PressKey(form->edInp, ui::VK_RETURN);
    }
    ASSERT_NE(form->ActiveControl(), nullptr);
    EXPECT_EQ(form->ActiveControl()->Name, c.next);
    const TFootingLstRec& f = form->Lists.FootingBuf;
    EXPECT_EQ(f.Shape, c.shape);
    EXPECT_FLOAT_EQ(f.SizeX, 1.2f);
    EXPECT_FLOAT_EQ(f.SizeY, 1.5f);
    EXPECT_FLOAT_EQ(f.SizeZ, c.shape == 5 ? 0.8f : 0.0f);
    EXPECT_FLOAT_EQ(f.H1, 0.5f);
    EXPECT_FLOAT_EQ(f.H2, 0.3f);
    EXPECT_FLOAT_EQ(f.H3, 1.1f);
    const char* shown[] = {"     1.200", "     1.500", c.shape == 5 ? "     0.800" : "     0.000",
                           "     0.500", "     0.300", "     1.100"};
    for (int row = 1; row <= 6; ++row) EXPECT_EQ(form->sgrSize.Cells(1, row), shown[row - 1]) << row;
    form.reset();
  }
}

TEST_F(ListMenuSizeInputTest, SizeCellsCheckNumbersAndFormulaTexts) {
  Open(kListWall);
  form->Lists.WallBuf.Name = "W";  // no question for a wall named W
  Size(1, 1, "0.2");
  EXPECT_FLOAT_EQ(form->Lists.WallBuf.ThickTop, 0.2f);
  EXPECT_FLOAT_EQ(form->Lists.WallBuf.ThickBottom, 0.2f);  // the bottom follows an empty one
  EXPECT_EQ(form->sgrSize.Cells(1, 2), "     0.200");
  EXPECT_TRUE(form->edIron1.Focused());  // the taper height is passed over
  Size(1, 3, "H/2");
  EXPECT_EQ(form->Lists.WallBuf.TaperHeight, "H/2");
  EXPECT_EQ(form->sgrSize.Cells(1, 3), "H/2");
  // A refused text once left the box empty or 0, which Enter then stored:
  // the box shows what its cell keeps, selected.
  driver.Answer(ui::mrOk, "表記が正しくありません");
  Size(1, 3, "H÷2");
  EXPECT_EQ(form->edInp.Text(), "H/2");
  EXPECT_EQ(form->edInp.SelText(), "H/2");
  EXPECT_EQ(form->Lists.WallBuf.TaperHeight, "H/2");
  driver.Answer(ui::mrOk, RangeMessage("-99.99", "99.99"));
  Size(1, 1, "100");
  EXPECT_EQ(form->edInp.Text(), "     0.200");
  EXPECT_FLOAT_EQ(form->Lists.WallBuf.ThickTop, 0.2f);
  driver.Answer(ui::mrOk, kReenterMessage);
  form->edInp.SelectAll();
  driver.Type(form->edInp, "x");
  driver.PressKey(form->edInp, ui::VK_RETURN);
  EXPECT_EQ(form->edInp.Text(), "     0.200");
  driver.PressKey(form->edInp, ui::VK_RETURN);  // Enter on it keeps the size
  EXPECT_FLOAT_EQ(form->Lists.WallBuf.ThickTop, 0.2f);
}

// A taper height or haunch length longer than the 10 bytes its record keeps
// was stored cut, another formula ("(H-0.5)/2+1" kept as "(H-0.5)/2+"), while
// the cell showed it whole. It is refused aloud, the record keeps its text
// and the box the one typed, selected, to be shortened; one of 10 bytes is
// taken whole.
TEST_F(ListMenuSizeInputTest, AFormulaTextLongerThanItsRecordIsRefusedAloud) {
  struct Case {
    std::int32_t page;
    int col;
    const char* kept;
  };
  for (const Case c : {Case{kListWall, 1, "H/2"}, Case{kListGirder, 1, "2d"}, Case{kListGirder, 3, "2d"}}) {
    SCOPED_TRACE(std::to_string(c.page) + "/" + std::to_string(c.col));
    Open(c.page);
    if (c.page == kListWall) form->Lists.WallBuf.Name = "W";
    auto stored = [&] {
      if (c.page == kListWall) return form->Lists.WallBuf.TaperHeight.str();
      return (c.col == 1 ? form->Lists.GirderBuf.HaunchA : form->Lists.GirderBuf.HaunchC).str();
    };
    Size(c.col, 3, c.kept);
    ASSERT_EQ(stored(), c.kept);
    const std::string tooLong = c.page == kListWall ? "(H-0.5)/2+1" : "(2d+0.5)*10";  // 11 bytes
    const std::size_t boxes = driver.Boxes().size();
    driver.Answer(ui::mrOk, "半角10文字（全角5文字）以内で入力してください");
    Size(c.col, 3, tooLong);
    EXPECT_EQ(driver.Boxes().size(), boxes + 1);
    EXPECT_EQ(stored(), c.kept);
    EXPECT_TRUE(form->edInp.Focused());
    EXPECT_EQ(form->edInp.Text(), tooLong);
    EXPECT_EQ(form->edInp.SelText(), tooLong);
    const std::string fits = tooLong.substr(0, 10);
    driver.PressKey(form->edInp, ui::VK_END);
    driver.PressKey(form->edInp, ui::VK_BACK);
    driver.PressKey(form->edInp, ui::VK_RETURN);
    EXPECT_EQ(stored(), fits);
    EXPECT_EQ(form->sgrSize.Cells(c.col, 3), fits);
    form.reset();
  }
}

TEST_F(ListMenuSizeInputTest, GirderSizesAndBarsFillAlongTheMember) {
  Open(kListGirder);
  Size(1, 1, "0.4");
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(form->sgrSize.Cells(c, 5), "     0.400") << c;
  EXPECT_EQ(form->sgrSize.Cells(2, 1), "     0.400");
  EXPECT_FLOAT_EQ(form->Lists.GirderBuf.StpWidthC, 0.4f);
  EXPECT_EQ(EditCol, 1);  // on to 外端 梁成
  EXPECT_EQ(EditRow, 2);
  // A 中央 width already given is kept.
  Size(2, 1, "0.35");
  Size(1, 1, "0.5");
  EXPECT_FLOAT_EQ(form->Lists.GirderBuf.WidthB, 0.35f);
  EXPECT_FLOAT_EQ(form->Lists.GirderBuf.StpWidthA, 0.4f);

  // Stirrups: the 外端 pitch goes to 中央 and 内端, then on to 補助STP.
  Iron(1, 5, "D10");
  EXPECT_EQ(IronCell(2, 5), "D10");
  EXPECT_EQ(IronCell(3, 5), "D10");
  Iron(2, 6, "@150");  // 中央 and 内端 first
  Iron(3, 6, "@150");
  Iron(1, 6, "@200");
  EXPECT_EQ(IronCell(2, 6), "@150");  // both had pitches: kept
  Iron(3, 6, "@0");  // 内端 emptied: both are overwritten
  Iron(1, 6, "@200");
  EXPECT_EQ(IronCell(2, 6), "@200");
  EXPECT_EQ(IronCell(3, 6), "@200");
  EXPECT_EQ(form->Lists.GirderBuf.StpBarC.Value1, 200);
  EXPECT_EQ(EditCol, 1);
  EXPECT_EQ(EditRow, 7);  // the 補助STP diameters

  // An empty web-bar diameter of a low girder: no web bars.
  form->Lists.GirderBuf.StpHeightB = RangeMax.Mm[0] - 0.1f;
  Iron(1, 10, "");
  EXPECT_EQ(IronCell(1, 10), "D");
  EXPECT_EQ(form->Lists.GirderBuf.WebBar.Dia1, 0);
  const char* dirEnv = std::getenv("VORN_SCREENSHOT_DIR");
  EXPECT_TRUE(driver.SavePng(*form, std::string(dirEnv ? dirEnv : ".") + "/list_menu_girder_auto_fill.png"));
}

// The fills copy a count or pitch into rows the estimator never typed into:
// a row flipped to the other mode by Space could not read the copy, and
// "値を再入力してください!" came up for a text nobody typed, the row left at
// 0. A fill now passes over such a row without a word, as over a row that
// holds values, and fills the rows that read the text; a row it clears is
// cleared whatever its mode.
TEST_F(ListMenuSizeInputTest, AFillPassesOverARowFlippedToTheOtherMode) {
  // Flips the row of an empty count-or-pitch cell to counts by Space and
  // confirms it by Enter.
  auto flip = [&](int col, int row) {
    ui::TEdit& box = form->edIron1;
    if (!(box.Focused() && box.Width() > 0 && EditCol == col && EditRow == row)) driver.ClickCell(form->sgrIron, col, row);
    driver.PressKey(form->edIron1, ui::VK_SPACE);
    ASSERT_EQ(form->edIron1.Text(), "本");
    driver.PressKey(form->edIron1, ui::VK_RETURN);
  };

  {
    SCOPED_TRACE("巾止め: 外端 @450 into 中央 (counts) and 内端");
    Open(kListGirder);
    Iron(1, 11, "D10");
    ASSERT_EQ(IronCell(3, 11), "D10");
    flip(2, 12);
    Iron(1, 12, "@450");
    EXPECT_EQ(IronCell(1, 12), "@450");
    EXPECT_EQ(IronCell(2, 12), "本0");
    EXPECT_EQ(IronCell(3, 12), "@450");
    EXPECT_EQ(form->Lists.GirderBuf.TieBarB.Mode, 0);
    EXPECT_EQ(form->Lists.GirderBuf.TieBarB.Value1, 0);
    EXPECT_EQ(form->Lists.GirderBuf.TieBarC.Value1, 450);
    // Both siblings in counts: neither reads it, and the 外端 pitch stands.
    flip(3, 12);
    Iron(1, 12, "@300");
    EXPECT_EQ(IronCell(3, 12), "本0");
    EXPECT_EQ(form->Lists.GirderBuf.TieBarA.Value1, 300);
    form.reset();
  }
  {
    SCOPED_TRACE("補助STP 外端 confirmed empty in counts: the STP pitch is not copied");
    Open(kListGirder);
    Iron(1, 5, "D10");
    Iron(1, 6, "@200");
    Iron(1, 7, "D10");
    flip(1, 8);  // its Enter confirms the cell empty
    EXPECT_EQ(IronCell(1, 8), "本0");
    EXPECT_EQ(form->Lists.GirderBuf.SubStpBarA.Value1, 0);
    // Nor does its 本 go on to 中央 and 内端, which stay in pitch.
    EXPECT_EQ(IronCell(2, 8), "@");
    EXPECT_EQ(form->Lists.GirderBuf.SubStpBarB.Mode, 1);
    form.reset();
  }
  {
    SCOPED_TRACE("モチアミ: P1 @150 into P2 (counts), P3 and P4");
    Open(kListSlab);
    driver.Answer(ui::mrYes, "モチアミ配筋ですか？");
    Iron(1, 1, "D10");
    ASSERT_EQ(IronCell(7, 1), "D10");
    flip(4, 1);
    Iron(2, 1, "@150");
    EXPECT_EQ(IronCell(4, 1), "本0");
    EXPECT_EQ(IronCell(6, 1), "@150");
    EXPECT_EQ(IronCell(8, 1), "@150");
    EXPECT_EQ(form->Lists.SlabBuf.ShortTop2.Value1, 0);
    EXPECT_EQ(form->Lists.SlabVoidBuf.ShortTop4.Value1, 150);
    form.reset();
  }
  {
    SCOPED_TRACE("a single wall: 横筋 @200 clears the tie row flipped to counts");
    Open(kListWall);
    form->Lists.WallBuf.Layers = 1;
    Iron(1, 5, "D10");
    flip(2, 5);
    Iron(2, 5, "本4");
    ASSERT_EQ(form->Lists.WallBuf.TieBar.Value1, 4);
    Iron(1, 3, "D10");
    Iron(2, 3, "@200");
    EXPECT_EQ(IronCell(1, 5), "D");
    EXPECT_EQ(IronCell(2, 5), "@");  // an empty row shows its mark alone
    EXPECT_EQ(form->Lists.WallBuf.TieBar.Value1, 0);
    EXPECT_EQ(form->Lists.WallBuf.TieBar.Mode, 1);
  }
  EXPECT_EQ(driver.Boxes().size(), 1u);  // the mesh question alone
}

// FG1's STP 外端 holding @200: the box selects the digits behind its @, so
// @150 typed gave @@150, which was no plain number and stored @0 without a
// word (a run then lost a third of the stirrups). The mark typed before the
// number is the cell's own; a text that is still no number is refused
// aloud, the box shows the pitch kept and the cursor stays.
TEST_F(ListMenuSizeInputTest, APitchTypedWithItsMarkIsTakenAndNoNumberIsRefused) {
  Open(kListGirder);
  Iron(1, 5, "D10");
  Iron(1, 6, "@200");
  ASSERT_EQ(IronCell(1, 6), "@200");
  const struct {
    const char* typed;
    const char* message;
    const char* shown;
  } cases[] = {{"@150", nullptr, "@150"}, {"abc", kReenterMessage, "@150"}, {"本120", kReenterMessage, "@150"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // The box opens over the cell (after a refusal it stays there) with
    // the digits behind the @ selected.
    const std::string held = IronCell(1, 6);
    if (EditCol != 1 || EditRow != 6) driver.ClickCell(form->sgrIron, 1, 6);
    ASSERT_EQ(form->edIron1.SelText(), held.substr(1));
    driver.Type(form->edIron1, c.typed);
    if (c.message) driver.Answer(ui::mrOk, c.message);
    driver.PressKey(form->edIron1, ui::VK_RETURN);
    EXPECT_EQ(IronCell(1, 6), c.shown);
    if (c.message) {
      EXPECT_EQ(form->edIron1.Text(), c.shown);
      EXPECT_EQ(EditCol, 1);
      EXPECT_EQ(EditRow, 6);
    }
  }
  EXPECT_EQ(form->Lists.GirderBuf.StpBarA.Value1, 150);
  EXPECT_EQ(driver.Boxes().size(), 2u);
}

// A count or pitch typed on a bar row without a diameter was dropped
// without a word: the cell showed its mark alone (a pitch, or two counts
// with a point, were even kept unseen behind it). The row needs its
// diameter first: told, by Enter and by Tab, the box shows again what the
// cell held and the cursor stays; the mark alone is taken without a word.
// With the diameter the same text is taken.
TEST_F(ListMenuSizeInputTest, ACountOnARowWithoutADiameterAsksForTheDiameterFirst) {
  const char* const kSizeFirst = "鉄筋径を先に入力して下さい。";
  struct Case {
    const char* name;
    std::int32_t kind;
    int col, row;
    const char* typed;
    bool byTab;
    const char* message;  // nullptr: taken without a word
  } cases[] = {
      {"基礎 横ベース, a count", kListFooting, 2, 1, "12", false, kSizeFirst},
      {"基礎 横ベース, two counts, Tab", kListFooting, 2, 1, "本3.2", true, kSizeFirst},
      {"基礎 横ベース, letters", kListFooting, 2, 1, "abc", false, kSizeFirst},
      {"基礎 横ベース, the mark alone", kListFooting, 2, 1, "本", false, nullptr},
      {"大梁 STP 外端, a pitch", kListGirder, 1, 6, "@150", false, kSizeFirst},
      {"柱 帯筋, a pitch, Tab", kListColumn, 2, 7, "150", true, kSizeFirst},
      {"壁 縦筋外, a pitch", kListWall, 2, 1, "200", false, kSizeFirst},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.kind);
    const TLstBarRow& stored = *SlotBarRow(form->Lists, BarCellOf(c.kind, c.col, c.row).slot);
    driver.ClickCell(form->sgrIron, c.col, c.row);
    ASSERT_TRUE(form->edIron1.Focused());
    ASSERT_EQ(stored.DiaCount, 0);
    const std::string held = IronCell(c.col, c.row);
    const std::size_t told = driver.Boxes().size();
    form->edIron1.SelectAll();
    driver.Type(form->edIron1, c.typed);
    if (c.message) driver.Answer(ui::mrOk, c.message);
    driver.PressKey(form->edIron1, c.byTab ? ui::VK_TAB : ui::VK_RETURN);
    EXPECT_EQ(driver.Boxes().size(), told + (c.message ? 1 : 0));
    EXPECT_EQ(IronCell(c.col, c.row), held);
    EXPECT_EQ(stored.Value1, 0);
    EXPECT_EQ(stored.Value2, 0);
    if (!c.message) continue;
    EXPECT_EQ(form->edIron1.Text(), held);
    EXPECT_TRUE(form->edIron1.Focused());
    EXPECT_EQ(EditCol, c.col);
    EXPECT_EQ(EditRow, c.row);
  }
  // With the diameter given, the count is taken.
  Open(kListFooting);
  const std::size_t told = driver.Boxes().size();
  Iron(1, 1, "D13");
  Iron(2, 1, "12");
  EXPECT_EQ(IronCell(2, 1), "本12");
  EXPECT_EQ(form->Lists.FootingBuf.BaseBarX.Value1, 12);
  EXPECT_EQ(driver.Boxes().size(), told);
}

TEST_F(ListMenuSizeInputTest, ColumnHoopsFollowTheCHoop) {
  Open(kListColumn);
  // The hoop rows of a new column are in pitch mode, as its display leaves them.
  form->Lists.ColumnBuf.CHoopOuterBar.Mode = 1;
  form->Lists.ColumnBuf.GHoopOuterBar.Mode = 1;
  Iron(1, 7, "D10");
  Iron(2, 7, "@100");
  IronAsIs(1, 8);  // Gﾌｰﾌﾟ diameter: the Cﾌｰﾌﾟ's
  EXPECT_EQ(IronCell(1, 8), "D10");
  IronAsIs(2, 8);
  EXPECT_EQ(IronCell(2, 8), "@150");
  EXPECT_EQ(form->Lists.ColumnBuf.GHoopOuterBar.Value1, 150);
  // A count-mode Cﾌｰﾌﾟ: its text unchanged.
  form->Close();
  Open(kListColumn);
  Iron(1, 7, "D10");
  form->Lists.ColumnBuf.CHoopOuterBar.Mode = 0;
  Iron(2, 7, "本4");
  ASSERT_EQ(IronCell(2, 7), "本4");
  IronAsIs(1, 8);
  IronAsIs(2, 8);
  EXPECT_EQ(IronCell(2, 8), "本4");
  // A typed 0 keeps the defaults away.
  Iron(1, 9, "D10");
  Iron(1, 10, "D10");
  Iron(3, 10, "0");
  EXPECT_EQ(form->Lists.ColumnBuf.TieBarX.Times, 0);
  Iron(3, 10, "");
  EXPECT_EQ(form->Lists.ColumnBuf.TieBarX.Times, 1);
}

TEST_F(ListMenuSizeInputTest, WallQuestionAndFollowingRows) {
  TMemberLists files;
  files.WorkDir = dir.path();
  TWallLstRec w{};
  w.Name = "W1";
  w.Layers = 1;
  files.WallList = {w};
  files.SaveMemberLists(kListWall);
  Open(kListWall);
  driver.Click(form->bbBack);
  ASSERT_EQ(form->cbLstName.Text(), "W1");
  driver.Answer(ui::mrYes, "ダブル配筋ですか？");
  driver.ClickCell(form->sgrSize, 1, 2);
  EXPECT_EQ(form->Lists.WallBuf.Layers, 2);
  EXPECT_EQ(form->rgWall.ItemIndex(), 1);
  form->Lists.WallBuf.Layers = 1;  // a single wall from here
  form->rgWall.SetItemIndex(0);

  Iron(1, 1, "D13");  // the only vertical bar: the opening bars one size up
  EXPECT_EQ(IronCell(1, 8), "D16");
  EXPECT_EQ(form->Lists.WallBuf.OpenVert.Dia1, 3);
  Iron(1, 3, "D10");
  EXPECT_EQ(IronCell(1, 9), "D13");
  EXPECT_EQ(IronCell(1, 10), "D16");  // the larger of the two opening bars
  Iron(2, 3, "@200");  // single wall without taper: tie and taper rows cleared
  for (int row : {5, 6, 7}) {
    EXPECT_EQ(IronCell(1, row), "D") << row;
    EXPECT_EQ(IronCell(2, row), "@") << row;  // an empty row shows its mark alone
  }
  EXPECT_EQ(EditRow, 8);  // 開口補強縦
  EXPECT_EQ(EditCol, 1);
  Iron(1, 8, "D16");
  IronAsIs(2, 8);  // an empty count: one bar for a single wall
  EXPECT_EQ(form->Lists.WallBuf.OpenVert.Value1, 1);
  Iron(1, 9, "D13");
  Iron(2, 9, "0");  // a typed 0: no default
  EXPECT_EQ(form->Lists.WallBuf.OpenHorz.Value1, 0);
}

TEST_F(ListMenuSizeInputTest, SlabMeshQuestionAndTheMeshPositions) {
  Open(kListSlab);
  driver.Answer(ui::mrYes, "モチアミ配筋ですか？");
  driver.ClickCell(form->sgrIron, 1, 1);
  EXPECT_EQ(form->Lists.SlabBuf.Mochi, 1);
  EXPECT_TRUE(dynamic_cast<ui::TCheckBox*>(form->ControlNamed("chkMochiS"))->Checked());
  Iron(1, 1, "D10");
  EXPECT_EQ(IronCell(3, 1), "D10");
  EXPECT_EQ(IronCell(5, 1), "D10");
  EXPECT_EQ(IronCell(7, 1), "D10");
  EXPECT_EQ(form->Lists.SlabBuf.ShortTop3.Dia1, 1);
  EXPECT_EQ(form->Lists.SlabVoidBuf.ShortTop4.Dia1, 1);
  // A void slab is no mesh, unasked.
  form->Close();
  Open(kListSlab);
  VoidSlabFlag(form->Lists.SlabVoidBuf, false) = 1;
  form->Lists.SlabBuf.Mochi = 1;
  driver.ClickCell(form->sgrIron, 1, 1);
  EXPECT_EQ(form->Lists.SlabBuf.Mochi, 0);
  driver.CheckLayout(*form);
}

TEST_F(ListMenuSizeInputTest, SlabBottomBarsTickTheBendBox) {
  Open(kListSlab);
  driver.Answer(ui::mrNo, "モチアミ配筋ですか？");
  // The empty rows as the slab display leaves them: in pitch mode, P4 shown "D" and "@".
  TSlabLstRec& s = form->Lists.SlabBuf;
  for (TLstBarRow* r : {&s.ShortTop1, &s.ShortTop2, &s.ShortTop3, &s.ShortBottom1, &s.ShortBottom2, &s.ShortBottom3,
                        &form->Lists.SlabVoidBuf.ShortTop4, &form->Lists.SlabVoidBuf.ShortBottom4})
    r->Mode = 1;
  for (int row : {1, 3}) {
    form->sgrIron.SetCells(7, row, "D");
    form->sgrIron.SetCells(8, row, "@");
  }
  // 短.上 P1 @100 and P2 @200, 短.下 the other way round; P3 as P1, P4 follows P3.
  const char* top[3] = {"@100", "@200", "@100"};
  const char* bottom[3] = {"@200", "@100", "@200"};
  for (int p = 0; p < 3; ++p) {
    Iron(1 + 2 * p, 1, "D13");
    Iron(2 + 2 * p, 1, top[p]);
  }
  EXPECT_EQ(IronCell(7, 1), "D13");
  EXPECT_EQ(IronCell(8, 1), "@100");
  auto* bend = dynamic_cast<ui::TCheckBox*>(form->ControlNamed("chkBendS1"));
  ASSERT_NE(bend, nullptr);
  EXPECT_FALSE(bend->Checked());
  for (int p = 0; p < 3; ++p) {
    Iron(1 + 2 * p, 3, "D13");
    Iron(2 + 2 * p, 3, bottom[p]);
  }
  EXPECT_EQ(IronCell(8, 3), "@200");
  EXPECT_TRUE(bend->Checked());
  EXPECT_EQ(form->Lists.SlabBuf.Mochi, 0);
}

// A click on any cell of the slab bar grid opens its box there, at once,
// even when entering the grid first asks about a mesh: what is typed goes
// into that cell, and Enter stores it and moves on within the same pair.
TEST_F(ListMenuSizeInputTest, AClickedSlabBarCellTakesWhatIsTyped) {
  Open(kListSlab);
  // A new slab as a person enters it: its name, Enter on the copy box, the
  // thickness; the bar grid then asks about a mesh.
  driver.Click(form->cbLstName);
  driver.Type(form->cbLstName, "S1");
  driver.PressKey(form->cbLstName, ui::VK_RETURN);
  driver.PressKey(form->cbCopy, ui::VK_RETURN);
  driver.Answer(ui::mrNo, "モチアミ配筋ですか？");
  Size(1, 1, "0.15");
  driver.ClickCell(form->sgrIron, 3, 1);  // 短.上, the second pair
  ASSERT_EQ(driver.Boxes().size(), 1u);
  EXPECT_TRUE(form->edIron1.Focused());
  EXPECT_EQ(EditCol, 3);
  EXPECT_EQ(EditRow, 1);
  driver.Type(form->edIron1, "D10");
  driver.PressKey(form->edIron1, ui::VK_RETURN);
  EXPECT_EQ(IronCell(3, 1), "D10");
  EXPECT_EQ(form->Lists.SlabBuf.ShortTop2.Dia1, 1);
  EXPECT_EQ(EditCol, 4) << "on to the pair's pitch";
  EXPECT_EQ(EditRow, 1);
  // A click on a cell of another row while the box is open elsewhere.
  driver.ClickCell(form->sgrIron, 1, 3);  // 短.下, the first pair
  EXPECT_TRUE(form->edIron1.Focused());
  EXPECT_EQ(EditCol, 1);
  EXPECT_EQ(EditRow, 3);
  form->edIron1.SelectAll();
  driver.Type(form->edIron1, "D13");
  driver.PressKey(form->edIron1, ui::VK_RETURN);
  EXPECT_EQ(IronCell(1, 3), "D13");
  EXPECT_EQ(form->Lists.SlabBuf.ShortBottom1.Dia1, 2);
}

}  // namespace
}  // namespace vorn
