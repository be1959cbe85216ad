// The rules window's pages and entry: the page the composite-member window
// asks for, the thickening page's Enter chain and designation check, the
// built-in values, and the slit pages' bar, count/pitch and formula edits
// with the type grid.
#include <cstring>
#include <string>

#include "app/typed_bar_value.h"
#include "mashi_basis_fixture.h"

namespace vorn::test {
namespace {

bool Shows(ui::TPanel& page) { return page.Visible() && page.Width() > 0; }

TEST_F(MashiBasisTest, ThePageFollowsTheCompositeModeAndTheLastPageUsed) {
  struct Case {
    std::int32_t mode, layer;
    int page;
  } cases[] = {{3, 1, 2}, {3, 2, 3}, {3, 0, 3}, {1, 1, 1}, {2, 1, 1}, {0, 0, 1}};
  for (const Case& c : cases) {
    if (c.page == 1) driver.Answer(ui::mrNo, "梁打増補強要領の仕様を共有データとして保存しますか？");
    else driver.Answer(ui::mrNo, "構造スリット（シングル/ダブル配筋の壁）の仕様を共有データとして保存しますか？");
    Show(c.mode, c.layer, [&](TMashiBasisform& f) {
      EXPECT_EQ(MashiBasisPage, c.page) << c.mode << "/" << c.layer;
      ui::TPanel* pages[3] = {&f.Panel1, &f.Panel2, &f.Panel5};
      ui::TButton* buttons[3] = {&f.BitBtn1, &f.BitBtn2, &f.BitBtn3};
      for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Shows(*pages[k]), k + 1 == c.page) << c.mode << "/" << c.layer << " page " << k + 1;
        EXPECT_EQ(buttons[k]->Font().Color, k + 1 == c.page ? gfx::clRed : gfx::clBlack) << k;
      }
      if (c.page >= 2) {
        EXPECT_EQ(f.sgrSlitType.Parent(), pages[c.page - 1]);
        EXPECT_EQ(f.lblSlitType.Parent(), pages[c.page - 1]);
      }
    });
  }
}

// A fresh run opened outside the thickening and slit modes shows no page and
// asks nothing on closing until a page button is pressed.
TEST_F(MashiBasisTest, NoPageUntilAButtonIsPressed) {
  Show(0, 0, [&](TMashiBasisform& f) {
    EXPECT_FALSE(Shows(f.Panel1));
    EXPECT_FALSE(Shows(f.Panel2));
    EXPECT_FALSE(Shows(f.Panel5));
    EXPECT_EQ(f.BitBtn1.Font().Color, gfx::clBlack);
  });
  EXPECT_EQ(MashiBasisPage, 0);
  driver.Answer(ui::mrNo, "構造スリット（シングル/ダブル配筋の壁）");
  Show(0, 0, [&](TMashiBasisform& f) {
    driver.Click(f.BitBtn2);
    EXPECT_TRUE(Shows(f.Panel2));
    EXPECT_EQ(f.BitBtn2.Font().Color, gfx::clRed);
    driver.Click(f.BitBtn1);
    EXPECT_TRUE(Shows(f.Panel1));
    EXPECT_FALSE(Shows(f.Panel2));
    EXPECT_EQ(f.BitBtn2.Font().Color, gfx::clBlack);
    driver.Click(f.BitBtn3);
    EXPECT_TRUE(Shows(f.Panel5));
    EXPECT_EQ(f.sgrSlitType.Parent(), &f.Panel5);
  });
  EXPECT_EQ(MashiBasisPage, 3);
}

TEST_F(MashiBasisTest, EnterMovesAlongTheThickeningPage) {
  driver.Answer(ui::mrNo, "梁打増補強要領");
  Show(1, 0, [&](TMashiBasisform& f) {
    ui::TEdit* chain[] = {&f.ed3, &f.ed0, &f.ed0Sub, &f.ed35a, &f.edma, &f.ed35aa, &f.edmaa, &f.ed35b, &f.ed35c,
                          &f.edmcc};
    driver.Click(f.ed3);
    for (std::size_t k = 0; k + 1 < std::size(chain); ++k) {
      driver.PressKey(*chain[k], ui::VK_RETURN);
      EXPECT_TRUE(chain[k + 1]->Focused()) << chain[k]->Name;
    }
    for (ui::TEdit* stays : {&f.ed70, &f.ed350, &f.ed2, &f.edmcc}) {
      driver.Click(*stays);
      driver.PressKey(*stays, ui::VK_RETURN);
      EXPECT_TRUE(stays->Focused()) << stays->Name;
    }
  });
}

TEST_F(MashiBasisTest, AShoulderBarThatIsNoBarRowIsRefusedOnEnterLeavingAndClosing) {
  const std::string before = ReadBytes(work / kMashiBasisV2File);
  const char* message = "肩筋の鉄筋種類が不適当です。再入力してください。";
  Show(1, 0, [&](TMashiBasisform& f) {
    EXPECT_EQ(f.edD16.Text(), "D16");
    Retype(f.ed70, "90");
    driver.Answer(ui::mrOk, message);
    Enter(f.edD16, "D99");
    ASSERT_EQ(driver.Boxes().size(), 1u);
    EXPECT_TRUE(f.edD16.Focused());

    driver.Answer(ui::mrOk, message);
    driver.Click(f.ed350);  // leaving the edit
    EXPECT_EQ(driver.Boxes().size(), 2u);
    EXPECT_TRUE(f.edD16.Focused());

    driver.Answer(ui::mrOk, message);
    EXPECT_FALSE(f.CloseQuery());  // the window stays
    EXPECT_EQ(driver.Boxes().size(), 3u);
    EXPECT_EQ(ReadBytes(work / kMashiBasisV2File), before);
    EXPECT_EQ(MashiBasisV2.MinThick.str(), "70");

    // An empty text names no bar row either, though the table has empty rows.
    driver.Answer(ui::mrOk, message);
    Enter(f.edD16, "");
    EXPECT_EQ(driver.Boxes().size(), 4u);
    Enter(f.edD16, "D19");
    EXPECT_EQ(driver.Boxes().size(), 4u);
    // A size typed over the selected designation is shown by its name.
    Enter(f.edD16, "13");
    EXPECT_EQ(driver.Boxes().size(), 4u);
    EXPECT_EQ(f.edD16.Text(), "D13");
    driver.Answer(ui::mrNo, "梁打増補強要領");
  });
  EXPECT_EQ(MashiBasisV2.ShoulderBar.str(), "D13");
  EXPECT_EQ(MashiBasisV2.MinThick.str(), "90");
}

// A 肩筋 that names no bar row keeps its message on every way out, the close
// too, so only a bar typed over it got out. Esc gives the text up: the box
// shows the bar held, without a word, and the close goes through.
TEST_F(MashiBasisTest, EscGivesUpARefusedShoulderBarAndTheCloseGoesThrough) {
  Show(1, 0, [&](TMashiBasisform& f) {
    ASSERT_EQ(f.edD16.Text(), "D16");
    Retype(f.edD16, "D99");
    driver.Answer(ui::mrOk, "肩筋の鉄筋種類が不適当です。再入力してください。");
    driver.PressKey(f.edD16, ui::VK_TAB);
    ASSERT_EQ(driver.Boxes().size(), 1u);
    ASSERT_EQ(f.edD16.Text(), "D99");
    driver.PressKey(f.edD16, ui::VK_ESCAPE);
    EXPECT_EQ(f.edD16.Text(), "D16");
    EXPECT_TRUE(f.edD16.Focused());
    EXPECT_TRUE(f.CloseQuery());
    EXPECT_EQ(driver.Boxes().size(), 1u);
    driver.Answer(ui::mrNo, "梁打増補強要領");  // the close's own question
  });
  EXPECT_EQ(MashiBasisV2.ShoulderBar.str(), "D16");
}

// 肩筋 emptied and left by a click on the ピッチ＠ item of the group beside
// it: an empty text names no bar, told with its own message as on Enter; the
// focus stays and the click does not act. A size then goes, and the click
// with it.
TEST_F(MashiBasisTest, AnEmptiedShoulderBarLeftByAClickOnTheGroupBesideIsRefused) {
  Show(1, 0, [&](TMashiBasisform& f) {
    ASSERT_EQ(f.RadioGroup14.ItemIndex(), 0);
    Retype(f.edD16, "");
    driver.Answer(ui::mrOk, "肩筋の鉄筋種類が不適当です。再入力してください。");
    driver.ClickItem(f.RadioGroup14, 1);  // ピッチ＠
    ASSERT_EQ(driver.Boxes().size(), 1u);
    EXPECT_TRUE(f.edD16.Focused());
    EXPECT_EQ(f.RadioGroup14.ItemIndex(), 0);
    EXPECT_TRUE(f.ed3.Enabled());
    Retype(f.edD16, "19");
    driver.ClickItem(f.RadioGroup14, 1);
    EXPECT_EQ(driver.Boxes().size(), 1u);
    EXPECT_EQ(f.edD16.Text(), "D19");
    EXPECT_EQ(f.RadioGroup14.ItemIndex(), 1);
    EXPECT_FALSE(f.ed3.Enabled());
    driver.Answer(ui::mrNo, "梁打増補強要領");
  });
}

// A slit row's bar box and the shoulder-bar box left without Enter: 16
// typed into the bar box and left by Tab or a click stayed shown and
// unstored. Every way out now stores it as Enter does (D16, row 3), or
// refuses it with Enter's message, the focus kept; the close waits too.
TEST_F(MashiBasisTest, ABarBoxLeftWithoutEnterIsStoredOrRefusedAloud) {
  enum class Way { Tab, ShiftTab, Click, Close };
  const std::pair<Way, const char*> ways[] = {
      {Way::Tab, "Tab"}, {Way::ShiftTab, "Shift+Tab"}, {Way::Click, "a click"}, {Way::Close, "the close"}};
  for (const auto& [way, name] : ways) {
    SCOPED_TRACE(name);
    auto leave = [&, way = way](TMashiBasisform& f, ui::TEdit& box) {
      switch (way) {
        case Way::Tab: driver.PressKey(box, ui::VK_TAB); break;
        case Way::ShiftTab: driver.PressKey(box, ui::VK_TAB, ui::ssShift); break;
        case Way::Click: driver.Click(&box == &f.edD16 ? f.ed350 : f.Group(0).Formula[2]); break;
        case Way::Close: f.Close(); break;
      }
    };
    // The slit page: 差し筋's bar box of the first group, holding two sizes
    // (a refusal once showed the first alone).
    Show(3, 1, [&](TMashiBasisform& f) {
      ui::TEdit& box = f.Group(0).Bar[0];
      Enter(box, "D13.D10");
      const std::string kept = "D13.D10";
      ASSERT_EQ(box.Text(), kept);
      Retype(box, "abc");
      driver.Answer(ui::mrOk, "該当する鉄筋径が登録されていません。");
      const std::size_t boxes = driver.Boxes().size();
      leave(f, box);
      ASSERT_EQ(driver.Boxes().size(), boxes + 1);
      EXPECT_TRUE(box.Focused());
      EXPECT_EQ(box.Text(), kept);
      EXPECT_EQ(f.ModalResult(), ui::mrNone);
      Retype(box, "16");
      driver.Answer(ui::mrNo, "構造スリット");
      leave(f, box);
      EXPECT_EQ(SlitShiyo[0].Dowel.Dia1, 3);
      EXPECT_EQ(box.Text(), "D16");
    });
    // The thickening page: the shoulder bar, with its own message.
    Show(1, 0, [&](TMashiBasisform& f) {
      Retype(f.edD16, "abc");
      driver.Answer(ui::mrOk, "肩筋の鉄筋種類が不適当です。再入力してください。");
      const std::size_t boxes = driver.Boxes().size();
      leave(f, f.edD16);
      ASSERT_EQ(driver.Boxes().size(), boxes + 1);
      EXPECT_TRUE(f.edD16.Focused());
      EXPECT_EQ(f.ModalResult(), ui::mrNone);
      Retype(f.edD16, "13");
      driver.Answer(ui::mrNo, "梁打増補強要領");
      leave(f, f.edD16);
      EXPECT_EQ(f.edD16.Text(), "D13");
    });
    EXPECT_EQ(MashiBasisV2.ShoulderBar.str(), "D13");
  }
}

TEST_F(MashiBasisTest, BuiltInValuesAndTheTwoRadioGroups) {
  driver.Answer(ui::mrNo, "梁打増補強要領");
  Show(1, 0, [&](TMashiBasisform& f) {
    EXPECT_TRUE(f.ed3.Enabled());
    EXPECT_FALSE(f.edKataPitch.Enabled());
    driver.ClickItem(f.RadioGroup14, 1);  // ピッチ＠
    EXPECT_EQ(MashiBasisV2.WideByCount, 0);
    EXPECT_FALSE(f.ed3.Enabled());
    EXPECT_TRUE(f.edKataPitch.Enabled());
    EXPECT_TRUE(f.ed350.Enabled());
    Retype(f.edKataPitch, "450");
    driver.ClickItem(f.RadioGroup13, 2);  // 梁主筋と同じ径
    EXPECT_EQ(MashiBasisV2.ShoulderRule, 2);
    EXPECT_FALSE(f.edD16.Enabled());
    driver.Click(f.CheckBox1);
    Retype(f.ed70, "90");
    Retype(f.edmcc, "a");
    Retype(f.ed35c, "40");

    driver.Click(f.Button1);
    const std::pair<ui::TEdit*, const char*> expected[] = {
        {&f.ed70, "70"},  {&f.ed350, "350"}, {&f.edD16, "D16"},  {&f.ed2, "2"},     {&f.ed3, "3"},
        {&f.ed0, "0"},    {&f.ed0Sub, "0"},  {&f.ed35a, "35"},   {&f.ed35aa, "35"}, {&f.ed35b, "35"},
        {&f.ed35c, "35"}, {&f.edma, "0"},    {&f.edmaa, "0"},    {&f.edmcc, "0"},   {&f.edKataPitch, "450"}};
    for (const auto& [edit, text] : expected) EXPECT_EQ(edit->Text(), text) << edit->Name;
    EXPECT_EQ(f.RadioGroup13.ItemIndex(), 0);
    EXPECT_EQ(f.RadioGroup14.ItemIndex(), 0);
    EXPECT_TRUE(f.edD16.Enabled());
    EXPECT_TRUE(f.ed3.Enabled());
    EXPECT_FALSE(f.edKataPitch.Enabled());
    EXPECT_FALSE(f.CheckBox1.Checked());
    // Only the radio groups reached the rules before the close.
    EXPECT_EQ(MashiBasisV2.ShoulderRule, 0);
    EXPECT_EQ(MashiBasisV2.WideByCount, 1);
    EXPECT_EQ(MashiBasisV2Sub.TwoDirM.str(), "");
  });
  EXPECT_EQ(MashiBasisV2.WidePitch.str(), "450");
  EXPECT_EQ(MashiBasisV2Sub.TwoDirM.str(), "0");
  EXPECT_EQ(MashiBasisV2Sub.ResetToD.str(), "0");
}

TEST_F(MashiBasisTest, BarEntriesFillTheirRecordsRows) {
  Show(3, 1, [&](TMashiBasisform& f) {
    TSlitGroup& a = f.Group(0);
    EXPECT_EQ(a.Bar[0].Name, "a2");
    EXPECT_EQ(a.CountPitch[0].Text(), "@400");
    Enter(a.Bar[0], "D13.D10");
    EXPECT_EQ(a.Bar[0].Text(), "D13.D10");
    EXPECT_EQ(SlitShiyo[0].Dowel.Dia1, 2);
    EXPECT_EQ(SlitShiyo[0].Dowel.Dia2, 1);
    EXPECT_EQ(SlitShiyo[0].Dowel.DiaCount, 2);
    EXPECT_TRUE(a.CountPitch[0].Focused());
    EXPECT_EQ(a.CountPitch[0].SelStart(), static_cast<int>(a.CountPitch[0].Text().size()));
    EXPECT_EQ(a.CountPitch[0].Text(), "@400");  // not redrawn

    // A text that names no bar, which once emptied the row without a word:
    // told, and the box shows the bar the row keeps, selected, so the size
    // typed next replaces it (the caret once stood after it: D1316).
    Enter(a.Bar[1], "13");  // typed over the box's text: D13
    EXPECT_EQ(a.Bar[1].Text(), "D13");
    driver.Answer(ui::mrOk, "該当する鉄筋径が登録されていません。");
    Enter(a.Bar[1], "X9");
    EXPECT_EQ(a.Bar[1].Text(), "D13");
    EXPECT_EQ(SlitShiyo[0].BarA.Dia1, 2);
    EXPECT_EQ(SlitShiyo[0].BarA.DiaCount, 1);
    EXPECT_TRUE(a.Bar[1].Focused());
    EXPECT_EQ(a.Bar[1].SelText(), "D13");
    driver.Type(a.Bar[1], "16");
    driver.PressKey(a.Bar[1], ui::VK_RETURN);
    EXPECT_EQ(a.Bar[1].Text(), "D16");
    EXPECT_EQ(SlitShiyo[0].BarA.Dia1, 3);

    driver.Click(f.BitBtn3);
    TSlitGroup& h = f.Group(7);
    EXPECT_EQ(h.Bar[2].Name, "h8");
    Enter(h.Bar[2], "D16");
    EXPECT_EQ(SlitShiyo[7].BarB.Dia1, 3);
    EXPECT_EQ(SlitShiyo[7].BarB.DiaCount, 1);
    EXPECT_EQ(SlitShiyo[3].BarB.Dia1, 0);
    driver.Answer(ui::mrNo, "構造スリット");
  });
}

TEST_F(MashiBasisTest, CountsPitchesAndTheSpaceKey) {
  Show(3, 1, [&](TMashiBasisform& f) {
    TSlitGroup& a = f.Group(0);
    // One diameter: 本4.1 stores both values and shows the first.
    Enter(a.CountPitch[1], "本4.1");
    EXPECT_EQ(a.CountPitch[1].Text(), "本4");
    EXPECT_EQ(SlitShiyo[0].BarA.Value1, 4);
    EXPECT_EQ(SlitShiyo[0].BarA.Value2, 1);
    EXPECT_TRUE(a.Formula[1].Focused());

    // Space in a 補強筋Ａ count: always a count.
    for (int k = 0; k < 2; ++k) {
      driver.Click(a.CountPitch[1]);
      driver.PressKey(a.CountPitch[1], ui::VK_END);
      driver.Type(a.CountPitch[1], " ");
      EXPECT_EQ(a.CountPitch[1].Text().rfind("本", 0), 0u) << a.CountPitch[1].Text();
      EXPECT_EQ(a.CountPitch[1].Text().find_first_not_of(" ", 2), std::string::npos);
      EXPECT_EQ(SlitShiyo[0].BarA.Mode, 0);
      EXPECT_EQ(SlitShiyo[0].BarA.Value1, 0);
    }
    // In a 差し筋 edit it alternates.
    const char* marks[] = {"本", "@", "本"};
    const std::uint8_t modes[] = {0, 1, 0};
    for (int k = 0; k < 3; ++k) {
      driver.Click(a.CountPitch[0]);
      driver.PressKey(a.CountPitch[0], ui::VK_END);
      driver.Type(a.CountPitch[0], " ");
      EXPECT_EQ(a.CountPitch[0].Text().rfind(marks[k], 0), 0u) << k << a.CountPitch[0].Text();
      EXPECT_EQ(SlitShiyo[0].Dowel.Mode, modes[k]) << k;
    }
    EXPECT_EQ(SlitShiyo[0].Dowel.Value1, 0);

    // A pitch that is no whole number: the message, row and edit unchanged.
    driver.Click(a.CountPitch[0]);
    driver.Type(a.CountPitch[0], " ");  // pitch mode again
    ASSERT_EQ(SlitShiyo[0].Dowel.Mode, 1);
    Enter(a.CountPitch[0], "@250");
    EXPECT_EQ(SlitShiyo[0].Dowel.Value1, 250);
    driver.Answer(ui::mrOk, "'200.5' は有効な整数ではありません。");
    Enter(a.CountPitch[0], "@200.5");
    EXPECT_EQ(driver.Boxes().size(), 1u);
    EXPECT_EQ(a.CountPitch[0].Text(), "@200.5");
    EXPECT_EQ(SlitShiyo[0].Dowel.Value1, 250);
    EXPECT_TRUE(a.CountPitch[0].Focused());
    // Left unmended, the close would wait for it: mended, it is stored.
    Enter(a.CountPitch[0], "@200");
    EXPECT_EQ(SlitShiyo[0].Dowel.Value1, 200);
    driver.Answer(ui::mrNo, "構造スリット");
  });
}

// Letters in a slit rule's count or pitch were read as 0 without a word, and
// a count typed on a row without a size was dropped, the box showing its
// mark alone. Both are refused now, by Enter and by Tab: the letters with
// the number check's message, the count asking for the size first; the row
// keeps its values and the box its text, which Esc gives up. The mark alone
// is taken on any row.
TEST_F(MashiBasisTest, LettersOrACountOnARowWithoutASizeAreRefusedAloud) {
  Show(3, 1, [&](TMashiBasisform& f) {
    TSlitGroup& a = f.Group(0);
    Enter(a.CountPitch[0], "@250");  // 差し筋, which has its size
    ASSERT_EQ(SlitShiyo[0].Dowel.Value1, 250);
    Enter(a.Bar[2], "D");  // 補強筋Ｂ without a size
    ASSERT_EQ(SlitShiyo[0].BarB.DiaCount, 0);
    struct Case {
      const char* name;
      ui::TEdit* edit;
      const char* typed;
      const char* message;
      bool byTab;
    } cases[] = {
        {"letters for a pitch", &a.CountPitch[0], "@abc", "'abc' は有効な整数ではありません。", false},
        {"letters for a pitch, Tab", &a.CountPitch[0], "@abc", "'abc' は有効な整数ではありません。", true},
        {"a count without a size", &a.CountPitch[2], "本3", kBarSizeFirstMessage, false},
        {"a count without a size, Tab", &a.CountPitch[2], "本3", kBarSizeFirstMessage, true},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      const std::string held = c.edit->Text();
      const TSlitShiyoRec before = SlitShiyo[0];
      const std::size_t boxes = driver.Boxes().size();
      Retype(*c.edit, c.typed);
      driver.Answer(ui::mrOk, c.message);
      driver.PressKey(*c.edit, c.byTab ? ui::VK_TAB : ui::VK_RETURN);
      ASSERT_EQ(driver.Boxes().size(), boxes + 1);
      EXPECT_TRUE(c.edit->Focused());
      EXPECT_EQ(c.edit->Text(), c.typed);
      EXPECT_EQ(std::memcmp(&before, &SlitShiyo[0], sizeof before), 0) << "the row keeps its values";
      driver.PressKey(*c.edit, ui::VK_ESCAPE);
      EXPECT_EQ(c.edit->Text(), held);
    }
    const std::size_t boxes = driver.Boxes().size();
    const std::string mark = a.CountPitch[2].Text();  // the row's default, a pitch
    ASSERT_EQ(mark, "@");
    Enter(a.CountPitch[2], mark);
    EXPECT_EQ(driver.Boxes().size(), boxes);
    driver.Answer(ui::mrNo, "構造スリット");
  });
}

TEST_F(MashiBasisTest, FormulasAreStoredWhenLeftAndRefusedWhenTheyDoNotFit) {
  Show(3, 2, [&](TMashiBasisform& f) {
    TSlitGroup& e = f.Group(4);
    Retype(e.Formula[2], "L+2d");
    EXPECT_EQ(SlitShiyo[4].BarBFormula.str(), "");
    driver.PressKey(e.Formula[2], ui::VK_RETURN);
    EXPECT_EQ(SlitShiyo[4].BarBFormula.str(), "L+2d");
    Retype(e.Formula[0], "H");
    driver.Click(e.Bar[0]);  // leaving it
    EXPECT_EQ(SlitShiyo[4].DowelFormula.str(), "H");

    // A formula of 100 bytes is taken whole; 99 bytes and a double-byte
    // character would end at byte 101: refused with a message, the formula
    // kept shown again.
    std::string fits = "L";
    for (int k = 0; k < 49; ++k) fits += "+1";
    fits += "0";
    ASSERT_EQ(fits.size(), 100u);
    Retype(e.Formula[1], fits);
    driver.Click(e.Bar[0]);
    EXPECT_EQ(SlitShiyo[4].BarAFormula.str(), fits);
    driver.Answer(ui::mrOk, "補強筋Ａの長さ式は半角100文字");
    Retype(e.Formula[1], std::string(99, 'L') + "あ");
    driver.Click(e.Bar[0]);
    EXPECT_EQ(SlitShiyo[4].BarAFormula.str(), fits);
    EXPECT_EQ(e.Formula[1].Text(), fits);
    driver.Answer(ui::mrNo, "構造スリット");
  });
}

TEST_F(MashiBasisTest, LeavingTheTypeGridRebuildsTheTypeList) {
  Show(3, 2, [&](TMashiBasisform& f) {
    EXPECT_EQ(f.sgrSlitType.Cells(0, 1), "  1");
    EXPECT_EQ(f.sgrSlitType.Cells(0, 100), "  100");
    EXPECT_EQ(f.sgrSlitType.Cells(1, 0), "ﾀｲﾌﾟ名");
    EXPECT_EQ(f.sgrSlitType.Cells(1, 1), "完全スリット");
    EXPECT_EQ(f.sgrSlitType.ColWidths(0), (f.sgrSlitType.Width() - 10) / 4);
    driver.ClickCell(f.sgrSlitType, 1, 3);
    driver.Type(f.sgrSlitType, "耐震スリット");
    driver.ClickCell(f.sgrSlitType, 1, 1);
    driver.PressKey(f.sgrSlitType, ui::VK_F2);
    driver.PressKey(f.sgrSlitType, ui::VK_BACK);
    driver.Click(f.Group(4).Bar[0]);
    ASSERT_EQ(SlitTypeList.size(), 2u);
    EXPECT_EQ(SlitTypeList[0].str(), "部分スリット");
    EXPECT_EQ(SlitTypeList[1].str(), "耐震スリット");

    // 20 bytes at most: ten double-byte characters fit; one more, or 19
    // letters and a double-byte character, are refused with a message and
    // the row gets back the name it had (none).
    driver.ClickCell(f.sgrSlitType, 1, 4);
    driver.Type(f.sgrSlitType, "ああああああああああ");
    driver.Click(f.Group(4).Bar[0]);
    ASSERT_EQ(SlitTypeList.size(), 3u);
    EXPECT_EQ(SlitTypeList[2].str(), "ああああああああああ");
    driver.Answer(ui::mrOk, "スリットﾀｲﾌﾟ名（番号5）は半角20文字");
    driver.ClickCell(f.sgrSlitType, 1, 5);
    driver.Type(f.sgrSlitType, "ああああああああああい");
    driver.Click(f.Group(4).Bar[0]);
    driver.Answer(ui::mrOk, "スリットﾀｲﾌﾟ名（番号5）は半角20文字");
    driver.ClickCell(f.sgrSlitType, 1, 5);
    driver.Type(f.sgrSlitType, std::string(19, 'S') + "あ");
    driver.Click(f.Group(4).Bar[0]);
    EXPECT_EQ(SlitTypeList.size(), 3u);
    EXPECT_EQ(f.sgrSlitType.Cells(1, 5), "");
    driver.Answer(ui::mrNo, "構造スリット");
  });
}

}  // namespace
}  // namespace vorn::test
