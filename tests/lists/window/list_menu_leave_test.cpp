// The member-list window's fields left without Enter: by Tab, Shift+Tab, a
// click elsewhere or the window's close, which runs no exit handler. What a
// field shows is stored as Enter (or leaving it) stores it, or refused aloud
// with the focus kept; the close keeps the window open then.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/conversion_messages.h"
#include "app/sentinels.h"
#include "lists/list_test_support.h"
#include "lists/list_window_fixture.h"

namespace vorn {
namespace {

namespace ui = platform::ui;
using test::Named;

enum class Way { Tab, ShiftTab, Click, Close };
const std::pair<const char*, Way> kWays[] = {
    {"Tab", Way::Tab}, {"Shift+Tab", Way::ShiftTab}, {"a click", Way::Click}, {"the close", Way::Close}};

// Five floors, one basement (pedestals on floors 2 and 3); bar row 1 D10.
class ListMenuLeaveTest : public test::ListWindowTest {
 protected:
  void SetUp() override {
    BuildProject(1, 3);
    BarNames[1] = "D10";
  }
  // Leaves `field` the way `way`; a click lands on `elsewhere`.
  void Leave(ui::TWinControl& field, ui::TControl& elsewhere, Way way) {
    switch (way) {
      case Way::Tab: driver.PressKey(field, ui::VK_TAB); break;
      case Way::ShiftTab: driver.PressKey(field, ui::VK_TAB, ui::ssShift); break;
      case Way::Click: driver.Click(elsewhere); break;
      case Way::Close: form->Close(); break;
    }
  }
  // The lists of `kind` as the window left them in the work folder.
  TMemberLists Saved(std::int32_t kind) {
    TMemberLists saved;
    saved.WorkDir = dir.path();
    saved.FloorCount = FloorCount;
    saved.BasementCount = 1;
    saved.LoadMemberLists(kind);
    return saved;
  }
};

// A name typed into the name box and left without Enter was no registration:
// the entry typed next belonged to no name and was dropped with the window.
// Every way out now registers the name as Enter does; the name of another
// entry is told (as a store tells it), the prefix comes back and the cursor
// stays.
TEST_F(ListMenuLeaveTest, ANameTypedAndLeftRegistersTheEntryOrIsRefusedAloud) {
  for (const auto& [name, way] : kWays) {
    SCOPED_TRACE(name);
    files.WallList = {Named<TWallLstRec>("W1")};
    files.SaveMemberLists(kListWall);
    Open(kListWall);
    ASSERT_EQ(form->Lists.EntryIndex, 1);
    driver.Click(form->cbLstName);
    form->cbLstName.SelectAll();
    driver.Type(form->cbLstName, "W1");
    const std::size_t boxes = driver.Boxes().size();
    driver.Answer(ui::mrOk, kListNameTaken);
    Leave(form->cbLstName, form->cbCopy, way);
    ASSERT_EQ(driver.Boxes().size(), boxes + 1);
    EXPECT_TRUE(form->cbLstName.Focused());
    EXPECT_TRUE(form->Visible());
    EXPECT_EQ(form->cbLstName.Text(), "W");
    EXPECT_EQ(Count(), 1);

    driver.Type(form->cbLstName, "2");
    Leave(form->cbLstName, form->cbCopy, way);
    EXPECT_EQ(driver.Boxes().size(), boxes + 1);
    if (way == Way::Close) {
      EXPECT_FALSE(form->Visible());
      const TMemberLists saved = Saved(kListWall);
      ASSERT_EQ(saved.WallList.size(), 2u);
      EXPECT_EQ(saved.WallList[1].Name, "W2");
      EXPECT_EQ(saved.WallList[1].Layers, 1);  // a new entry's defaults
    } else {
      ASSERT_EQ(Count(), 2);
      EXPECT_EQ(form->Lists.WallList[1].Name, "W2");
      EXPECT_EQ(form->Lists.EntryIndex, 1);
    }
  }
  // A name against the page's rule: the rule's message, the prefix back.
  Open(kListFooting);
  driver.Click(form->cbLstName);
  form->cbLstName.SelectAll();
  driver.Type(form->cbLstName, "X1");
  driver.Answer(ui::mrOk, "基礎名は f か F を先頭につけてください");
  driver.Click(form->cbCopy);
  EXPECT_TRUE(form->cbLstName.Focused());
  EXPECT_EQ(form->cbLstName.Text(), "F");
  EXPECT_EQ(Count(), 0);
}

// A name longer than the 6 bytes an entry keeps, typed as a new entry's name
// and left by Tab or Enter, was registered cut (CLONGNAME9 as CLONGN) while
// the box showed it whole. It is told now, saying how long a name may be;
// nothing is registered and the box keeps the text, to be shortened (a
// name of the full 6 bytes is taken without a word). A
// registered entry renamed to another entry's name showed the page's prefix
// over its own name: it shows its name again.
TEST_F(ListMenuLeaveTest, ANameTooLongIsToldAndATakenOneShowsTheEntrysName) {
  for (const bool enter : {false, true}) {
    SCOPED_TRACE(enter ? "Enter" : "Tab");
    SaveColumns(2, {Named<TColumnLstRec>("C1"), Named<TColumnLstRec>("C2")});
    Open(kListColumn);
    ASSERT_EQ(form->Lists.EntryIndex, 2);
    driver.Click(form->cbLstName);
    form->cbLstName.SelectAll();
    driver.Type(form->cbLstName, "CLONGNAME9");
    const std::size_t boxes = driver.Boxes().size();
    driver.Answer(ui::mrOk, "名称は半角６文字（全角３文字）以内で入力して下さい");
    driver.PressKey(form->cbLstName, enter ? ui::VK_RETURN : ui::VK_TAB);
    ASSERT_EQ(driver.Boxes().size(), boxes + 1);
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(form->cbLstName.Text(), "CLONGNAME9");
    EXPECT_TRUE(form->cbLstName.Focused());
    form->cbLstName.SelectAll();
    driver.Type(form->cbLstName, "C12345");
    driver.PressKey(form->cbLstName, enter ? ui::VK_RETURN : ui::VK_TAB);
    EXPECT_EQ(driver.Boxes().size(), boxes + 1);
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(form->Lists.ColumnLists[2][2].Name, "C12345");

    ShowEntry(0);
    driver.Click(form->cbLstName);
    form->cbLstName.SelectAll();
    driver.Type(form->cbLstName, "C2");
    driver.Answer(ui::mrOk, kListNameTaken);
    driver.PressKey(form->cbLstName, ui::VK_TAB);
    EXPECT_EQ(form->cbLstName.Text(), "C1");
    driver.Type(form->cbLstName, "C7");  // the name shown is selected: replaced
    EXPECT_EQ(form->cbLstName.Text(), "C7");
    driver.PressKey(form->cbLstName, ui::VK_ESCAPE);
    EXPECT_EQ(form->cbLstName.Text(), "C1");
    EXPECT_EQ(form->Lists.ColumnLists[2][0].Name, "C1");
  }
}

// Enter on a name too long told it and kept the text, but took the text as
// checked: Esc no longer gave it up, and a click elsewhere left the box
// without a word, the long name shown over an entry nothing registered. The
// text now stays to be mended as after Tab: leaving tells it again, Esc
// gives it up to the new entry's prefix.
TEST_F(ListMenuLeaveTest, ANameTooLongRefusedByEnterStaysToBeMendedOrGivenUp) {
  SaveColumns(2, {Named<TColumnLstRec>("C1"), Named<TColumnLstRec>("C2")});
  Open(kListColumn);
  driver.Click(form->cbLstName);
  form->cbLstName.SelectAll();
  driver.Type(form->cbLstName, "CLONGNAME9");
  driver.Answer(ui::mrOk, "名称は半角６文字（全角３文字）以内で入力して下さい");
  driver.PressKey(form->cbLstName, ui::VK_RETURN);
  const std::size_t boxes = driver.Boxes().size();
  driver.Answer(ui::mrOk, "名称は半角６文字（全角３文字）以内で入力して下さい");
  driver.Click(form->cbCopy);
  EXPECT_EQ(driver.Boxes().size(), boxes + 1);
  EXPECT_TRUE(form->cbLstName.Focused());
  EXPECT_EQ(form->cbLstName.Text(), "CLONGNAME9");
  driver.PressKey(form->cbLstName, ui::VK_ESCAPE);
  EXPECT_EQ(form->cbLstName.Text(), "C");
  EXPECT_EQ(form->AddEditMode, 0);
  driver.Click(form->cbCopy);
  EXPECT_EQ(driver.Boxes().size(), boxes + 1);
  EXPECT_EQ(Count(), 2);
}

// A name typed into the copy box and left without Enter copied nothing and
// said nothing. Every way out now copies as Enter does; a name not found is
// told, the box emptied, the cursor kept.
TEST_F(ListMenuLeaveTest, ACopyNameTypedAndLeftCopiesOrIsRefusedAloud) {
  for (const auto& [name, way] : kWays) {
    SCOPED_TRACE(name);
    TWallLstRec w1 = Named<TWallLstRec>("W1");
    w1.ThickTop = 0.3f;
    files.WallList = {w1, Named<TWallLstRec>("W2")};
    files.SaveMemberLists(kListWall);
    Open(kListWall);
    ShowEntry(1);
    driver.Click(form->cbCopy);
    driver.Type(form->cbCopy, "W9");
    const std::size_t boxes = driver.Boxes().size();
    driver.Answer(ui::mrOk, "該当する名称が登録されていません");
    Leave(form->cbCopy, form->cbLstName, way);
    ASSERT_EQ(driver.Boxes().size(), boxes + 1);
    EXPECT_TRUE(form->cbCopy.Focused());
    EXPECT_TRUE(form->Visible());
    EXPECT_EQ(form->cbCopy.Text(), "");
    EXPECT_FLOAT_EQ(form->Lists.WallBuf.ThickTop, 0.0f);

    driver.Type(form->cbCopy, "W1");
    Leave(form->cbCopy, form->cbLstName, way);
    EXPECT_EQ(driver.Boxes().size(), boxes + 1);
    const TMemberLists saved = way == Way::Close ? Saved(kListWall) : TMemberLists{};
    const TWallLstRec& w2 = way == Way::Close ? saved.WallList.at(1) : form->Lists.WallList.at(1);
    EXPECT_EQ(w2.Name, "W2");
    EXPECT_FLOAT_EQ(w2.ThickTop, 0.3f);
  }
}

// The pedestal's top and main-bar rise were stored as their edits were left
// by an exit, which the close never runs, and a text that is no number was
// told as the cursor went on. With the group on its first item (地中梁の天端
// まで, 基礎柱天端まで: no level set) a number typed was taken by Enter only,
// and a text that is no number was not told. Every way out now stores them
// as Enter does, whatever the group shows, or tells the text and keeps the
// cursor in the edit.
TEST_F(ListMenuLeaveTest, APedestalTopOrRiseLeftWithoutEnterIsStoredOrRefusedAloud) {
  const struct {
    const char* edit;
    float TBColumnLstRec::*field;
    float kept;  // what the pedestal holds when its levels are set
    const char* bad;
    std::string message;
  } boxes[] = {{"Edit2", &TBColumnLstRec::TopLevel, 0.5f, "abc", FloatConversionMessage("abc")},
               {"edMainBarH", &TBColumnLstRec::MainBarRise, 0.3f, "-1", "マイナス値は入力できません！"}};
  for (const bool levelsSet : {true, false}) {
    for (const auto& b : boxes) {
      for (const auto& [name, way] : kWays) {
        SCOPED_TRACE(std::string(b.edit) + (levelsSet ? ", " : " (no level set), ") + name);
        SaveColumns(2, {Named<TColumnLstRec>("C1"), Named<TColumnLstRec>("C2")});
        TBColumnLstRec p1 = Named<TBColumnLstRec>("C1");
        p1.TopLevel = levelsSet ? 0.5f : kNotSet;
        p1.MainBarRise = levelsSet ? 0.3f : kNotSet;
        const float level = levelsSet ? b.kept : kNotSet;
        TBColumnLstRec p2 = p1;
        p2.Name = "C2";
        SavePedestals(2, {p1, p2});
        Open(kListPedestal);
        ASSERT_EQ(form->Lists.EntryIndex, 1);
        ui::TEdit& edit = Edit(b.edit);
        Retype(edit, b.bad);
        const std::size_t shown = driver.Boxes().size();
        driver.Answer(ui::mrOk, b.message);
        Leave(edit, form->cbCopy, way);
        ASSERT_EQ(driver.Boxes().size(), shown + 1);
        EXPECT_TRUE(edit.Focused());
        EXPECT_TRUE(form->Visible());
        EXPECT_FLOAT_EQ(form->Lists.PedestalBuf.*b.field, level);

        Retype(edit, "1.25");
        Leave(edit, form->cbCopy, way);
        EXPECT_EQ(driver.Boxes().size(), shown + 1);
        if (way == Way::Close) {
          EXPECT_FALSE(form->Visible());
          EXPECT_FLOAT_EQ(Saved(kListPedestal).PedestalLists[2].at(1).*b.field, 1.25f);
        } else {
          EXPECT_FLOAT_EQ(form->Lists.PedestalBuf.*b.field, 1.25f);
          EXPECT_EQ(edit.Text(), "1.250");
        }
      }
    }
  }
}

// A void slab S1 with an opening in each of its five rows.
class ListMenuSlabLeaveTest : public ListMenuLeaveTest {
 protected:
  void OpenSlab() {
    files.SlabList = {Named<TSlabLstRec>("VS1")};
    files.SlabVoidList = {test::FiveOpeningVoid()};
    files.SaveMemberLists(kListSlab);
    Open(kListSlab);
    ShowEntry(0);
  }
  ui::TStringGrid& Grid() { return form->sgrSlabOpen; }
  const TVoidSlabLstRec& Shown() { return form->Lists.SlabVoidBuf; }
  TVoidSlabLstRec SavedVoid() { return Saved(kListSlab).SlabVoidList.at(0); }
};

// An end setting was checked by its exit only: the close saved x/4 as typed.
// Every way out now checks it, once: a character it may not hold puts S/4
// back with its message; a warning is told once.
TEST_F(ListMenuSlabLeaveTest, AnEndSettingLeftAnyWayIsCheckedOnce) {
  for (const auto& [name, way] : kWays) {
    SCOPED_TRACE(name);
    const bool close = way == Way::Close;
    OpenSlab();
    ui::TEdit& edit = Edit("edXU");
    Retype(edit, close ? "x/4" : "S/2");
    const std::size_t boxes = driver.Boxes().size();
    driver.Answer(ui::mrOk, close ? "X は使用できません。初期値に戻します。"
                                  : "中央部の長さがゼロかマイナス値になる可能性があります。");
    Leave(edit, form->cbCopy, way);
    EXPECT_EQ(driver.Boxes().size(), boxes + 1);
    if (close) {
      EXPECT_FALSE(form->Visible());
      EXPECT_EQ(SavedVoid().EndTopA, "S/4");
    } else {
      EXPECT_FALSE(edit.Focused());
      EXPECT_EQ(Shown().EndTopA, "S/2");
    }
  }
}

// An opening cell was stored by Enter or by the whole table as the grid was
// left: a click on another cell took nothing and told nothing, and the close
// lost what the cell showed. Every way out now stores the cell as Enter does,
// or tells a size that is no number and keeps the cursor on it.
TEST_F(ListMenuSlabLeaveTest, AnOpeningCellLeftAnyWayIsStoredOrRefusedAloud) {
  const std::pair<const char*, Way> ways[] = {{"Tab", Way::Tab},
                                              {"Shift+Tab", Way::ShiftTab},
                                              {"a click", Way::Click},
                                              {"another cell", Way::Click},
                                              {"the close", Way::Close}};
  for (const auto& [name, way] : ways) {
    SCOPED_TRACE(name);
    const bool otherCell = std::string(name) == "another cell";
    OpenSlab();
    auto leave = [&, way = way] {
      if (otherCell)
        driver.ClickCell(Grid(), 2, 4);
      else
        Leave(Grid(), form->cbCopy, way);
    };
    Grid().SetCells(1, 2, "");  // the typed text replaces the cell's
    driver.ClickCell(Grid(), 1, 2);
    driver.Type(Grid(), "abc");
    const std::size_t boxes = driver.Boxes().size();
    driver.Answer(ui::mrOk, FloatConversionMessage("abc"));
    leave();
    ASSERT_EQ(driver.Boxes().size(), boxes + 1);
    EXPECT_EQ(form->ActiveControl(), &Grid());
    EXPECT_EQ(Grid().Col(), 1);
    EXPECT_EQ(Grid().Row(), 2);
    EXPECT_TRUE(form->Visible());
    EXPECT_FLOAT_EQ(Shown().OpenX[1], 2.0f);

    driver.Type(Grid(), "2.5");
    leave();
    EXPECT_EQ(driver.Boxes().size(), boxes + 1);
    EXPECT_FLOAT_EQ((way == Way::Close ? SavedVoid() : Shown()).OpenX[1], 2.5f);
  }
}

// The page's caption and the entry's number are the window's: typing into
// them changed what they showed, and the erase question named the typed text.
TEST_F(ListMenuLeaveTest, TheCaptionAndNumberBoxesTakeNoTyping) {
  files.WallList = {Named<TWallLstRec>("W1")};
  files.SaveMemberLists(kListWall);
  Open(kListWall);
  ShowEntry(0);
  const std::string caption = form->edSection.Text(), number = form->edNumber.Text();
  for (ui::TEdit* box : {&form->edSection, &form->edNumber}) {
    driver.Click(*box);
    driver.Type(*box, "x");
  }
  EXPECT_EQ(form->edSection.Text(), caption);
  EXPECT_EQ(form->edNumber.Text(), number);
  driver.Answer(ui::mrCancel, caption + " ( W1 ) を抹消します");
  driver.Click(form->bnErase);
}

// Esc is the 追加部 edit mode's switch everywhere but in the name box,
// where it did nothing: a name typed there could only be taken. Esc there
// now gives the name up: the box shows the entry's name, selected (the new
// entry's prefix with the caret behind it, as when the box is entered),
// the mode stays, and leaving it names nothing.
TEST_F(ListMenuLeaveTest, EscInTheNameBoxGivesUpANameTyped) {
  files.WallList = {Named<TWallLstRec>("W1")};
  files.SaveMemberLists(kListWall);
  for (const bool registered : {true, false}) {
    SCOPED_TRACE(registered ? "a registered entry" : "the new entry");
    Open(kListWall);
    ShowEntry(registered ? 0 : 1);
    const std::string shown = registered ? "W1" : "W";
    driver.Click(form->cbLstName);
    form->cbLstName.SelectAll();
    driver.Type(form->cbLstName, "W5");
    driver.PressKey(form->cbLstName, ui::VK_ESCAPE);
    EXPECT_EQ(form->cbLstName.Text(), shown);
    EXPECT_TRUE(form->cbLstName.Focused());
    EXPECT_EQ(form->AddEditMode, 0);
    driver.Type(form->cbLstName, "7");
    EXPECT_EQ(form->cbLstName.Text(), registered ? "7" : "W7");
    driver.PressKey(form->cbLstName, ui::VK_ESCAPE);
    driver.Click(form->cbCopy);
    EXPECT_TRUE(form->cbCopy.Focused());
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(form->Lists.WallList[0].Name, "W1");
    EXPECT_TRUE(driver.Boxes().empty());
  }
}

// A 追加部 formula refused stays in its editor to be mended, and Esc, the
// edit mode's switch, checked it first: every Esc told the refusal again,
// and the README's second Esc gave it up only at once after the refusal. Esc
// now ends the edit first: a text typed, refused or not, is given up at the
// first Esc without a word, the editor showing its cell as stored,
// selected; the mode stays, and the next Esc switches it.
TEST_F(ListMenuLeaveTest, EscGivesUpAFormulaTypedOrRefusedBeforeItSwitchesTheMode) {
  Open(kListColumn);
  // A registered entry, shown again: the mode's switch stores it.
  driver.Click(form->cbLstName);
  form->cbLstName.SelectAll();
  driver.Type(form->cbLstName, "C1");
  driver.PressKey(form->cbLstName, ui::VK_RETURN);
  driver.PressKey(form->cbLstName, ui::VK_F1);
  ASSERT_EQ(form->Lists.EntryIndex, 0);
  ui::TEdit& editor = form->edAdd1;
  driver.ClickCell(form->sgrAddC, 2, 1);
  ASSERT_TRUE(editor.Focused());
  driver.Type(editor, "A*B");
  driver.PressKey(editor, ui::VK_RETURN);
  ASSERT_EQ(form->sgrAddC.Cells(2, 1), "A*B");
  const std::uint8_t mode = form->AddEditMode;
  const char* refused = "使用できない文字が表記されています";
  for (const bool byEnter : {false, true}) {
    SCOPED_TRACE(byEnter ? "refused by Enter" : "typed");
    // The editor stays open over the cell after Esc; Enter moved it on.
    if (!(editor.Focused() && EditCol == 2 && EditRow == 1)) driver.ClickCell(form->sgrAddC, 2, 1);
    editor.SelectAll();
    driver.Type(editor, "abc");
    const std::size_t boxes = driver.Boxes().size();
    if (byEnter) {
      driver.Answer(ui::mrOk, refused);
      driver.PressKey(editor, ui::VK_RETURN);
      ASSERT_EQ(driver.Boxes().size(), boxes + 1);
      ASSERT_EQ(editor.Text(), "abc");
    }
    driver.PressKey(editor, ui::VK_ESCAPE);
    EXPECT_EQ(driver.Boxes().size(), boxes + (byEnter ? 1 : 0));
    EXPECT_EQ(editor.Text(), "A*B");
    EXPECT_EQ(editor.SelText(), "A*B");
    EXPECT_TRUE(editor.Focused());
    EXPECT_EQ(form->AddEditMode, mode);
  }
  const std::size_t boxes = driver.Boxes().size();
  driver.PressKey(editor, ui::VK_ESCAPE);
  EXPECT_NE(form->AddEditMode, mode);
  EXPECT_EQ(form->sgrAddC.Cells(2, 1), "A*B");
  form->Close();
  EXPECT_FALSE(form->Visible());
  EXPECT_EQ(driver.Boxes().size(), boxes);
}

// Esc checked the box it left before it switched the 追加部 edit mode: a
// text typed was stored, or refused with the mode kept, and in the hoop boxes
// and the pedestal's level only the second Esc gave a refused text up. In
// every box Esc now gives up a text typed there first, refused by a way out
// or not, without a word: the box shows what it held, the mode stays; the
// next Esc switches it, and the window closes.
TEST_F(ListMenuLeaveTest, EscGivesUpATextTypedInEveryBoxBeforeItSwitchesTheMode) {
  const struct {
    std::int32_t page;
    const char* box;
    const char* good;
    const char* bad;
    std::string message;
  } cases[] = {{kListColumn, "edHoopHon1", "@150", "@abc", "'abc' は有効な整数ではありません。"},
               {kListColumn, "edHoopY1", "3", "abc", "'abc' は有効な整数ではありません。"},
               {kListColumn, "edHoopYM1", "0.5", "abc", "'abc' は有効な浮動小数点数ではありません。"},
               {kListPedestal, "Edit2", "0.75", "abc", FloatConversionMessage("abc")}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    THoopLstRec hoops{};
    hoops.Lines[0].Dia = 1;
    hoops.Lines[0].DiaCount = 1;
    hoops.Lines[0].Value = 100;
    hoops.Lines[0].Mode = 1;
    hoops.Lines[0].CountX = 2;
    hoops.Lines[0].AdjustX = 0.25f;
    SaveColumns(2, {Named<TColumnLstRec>("C1")}, {hoops});
    TBColumnLstRec pedestal = Named<TBColumnLstRec>("C1");
    pedestal.TopLevel = 0.5f;
    SavePedestals(2, {pedestal});
    Open(c.page);
    ShowEntry(0);
    ui::TEdit& box = Edit(c.box);
    const std::string held = box.Text();
    const std::size_t boxes = driver.Boxes().size();
    for (const bool refusedFirst : {false, true}) {
      SCOPED_TRACE(refusedFirst ? "refused by Tab" : "typed");
      Retype(box, refusedFirst ? c.bad : c.good);
      if (refusedFirst) {
        driver.Answer(ui::mrOk, c.message);
        driver.PressKey(box, ui::VK_TAB);
        ASSERT_EQ(box.Text(), c.bad);
      }
      driver.PressKey(box, ui::VK_ESCAPE);
      EXPECT_EQ(box.Text(), held);
      EXPECT_EQ(box.SelText(), held);
      EXPECT_TRUE(box.Focused());
      EXPECT_EQ(form->AddEditMode, 0);
    }
    EXPECT_EQ(driver.Boxes().size(), boxes + 1);
    driver.PressKey(box, ui::VK_ESCAPE);
    EXPECT_EQ(form->AddEditMode, 1);
    EXPECT_EQ(box.Text(), held);  // the entry shown again as it was stored
    form->Close();
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(driver.Boxes().size(), boxes + 1);
  }
}

}  // namespace
}  // namespace vorn
