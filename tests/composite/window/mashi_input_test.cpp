// The beam-thickening input of the composite-member window as the estimator
// uses it, on the model's four-floor project: a girder picked as the plan
// click picks it, the range strip with its step ruler, the range edits, UnDo,
// the specification panel loaded from a stored thickening and changed with
// 変更決定, and the thickenings recalculated when the window opens.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "composite/complex_project.h"
#include "composite/composite_bar_rows.h"
#include "composite/composite_data.h"
#include "composite/section_plan.h"
#include "composite/window/complex_table_panel.h"
#include "composite/window/complex_window.h"
#include "composite/window/complex_window_fixture.h"
#include "composite/window/edit/mashi_panel.h"
#include "composite/window/edit/mashi_range.h"
#include "composite/window/views/cross_section_view.h"
#include "composite/window/views/section_rulers.h"
#include "platform/gfx/recording_canvas.h"
#include "app/length_messages.h"
#include "app/number_format.h"
#include "app/typed_bar_value.h"
#include "openings/bar_table_fixture.h"
#include "platform/fs/record_stream.h"
#include "support/refused_entry.h"

namespace vorn {
namespace {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

class MashiInputTest : public test::ComplexWindowFixture {
 protected:
  void SetUp() override {
    ComplexWindowFixture::SetUp();
    test::SetDefaultBarNames();
  }
  // Girder `name` of the current floor picked as the plan click of mode 1
  // picks it: the thickening started from it, its extent on the section,
  // the range strip shown.
  void PickGirder(Tcomplex& w, const std::string& name) {
    PickAsThePlanDoes(w, name);
    const TComplexRec& member = w.Model.MembersOf(w.Model.CurFloor)[static_cast<std::size_t>(w.Model.SelectedMember)];
    TMashiconRec& work = w.View.WorkMashi;
    work = TMashiconRec{};
    work.MemberCode = member.ShapeCode;
    work.MemberKind = member.Part;
    work.MemberName = member.Name;
    work.LineIndex = member.Index;
    work.FirstSegment = member.FirstSeg;
    work.SegmentCount = member.SegCount;
    work.DrawColour = 0x8000;
    work.FaceCodes[0] = work.FaceCodes[1] = kNoIndex;
    w.CalcMashiGirderExtent();
    w.ShowMashiBar();
    driver.ProcessEvents();
  }
  // A thickening of G1 on the second floor that takes the first additional
  // bars, no sizes yet, shown in the specification panel.
  void OpenAdd1Thickening(Tcomplex& w) {
    driver.ChooseItem(w.ComboBox1, FloorCount - 2);
    driver.Click(w.btnMashi);
    TMashiconRec r{};
    r.MemberName = "G1";
    r.IsIron = 1;
    r.IsAdd1Original = 1;
    w.Model.Data.MashiList = {r};
    w.SelectedMashi = 0;
    driver.Click(w.pnTab1);
    w.LoadMashiToPanel();
  }
  // A face clicked in the cross-section goes into the next slot.
  static void ClickFace(Tcomplex& w, std::int32_t face) {
    w.View.WorkMashi.FaceCodes[w.View.WorkMashi.FaceCount] = face;
  }
  void EnterRange(Tcomplex& w, const char* start, const char* end) {
    w.Edit2.SetText(start);
    driver.PressKey(w.Edit2, ui::VK_RETURN);
    w.Edit3.SetText(end);
    driver.PressKey(w.Edit3, ui::VK_RETURN);
  }
  // FG1 of floor 1 picked, its cross-section built as its paint builds it:
  // line Y1 from node 0 to node 1, 0 ... 5 along it, no column at either end.
  void PickFG1(Tcomplex& w) {
    driver.ChooseItem(w.ComboBox1, FloorCount - 1);
    driver.Click(w.btnMashi);
    PickGirder(w, "FG1");
    BuildMashiSection(w.Model, w.View, w.PaintBox4.Width());
  }
  // Its bottom thickened to 1500 mm under SL over the range typed.
  void ThickenBottom(Tcomplex& w, const char* start, const char* end) {
    ClickFace(w, kFaceBottom);
    driver.Type(w.edAtsu1, "-1500");
    driver.PressKey(w.edAtsu1, ui::VK_RETURN);
    ASSERT_EQ(w.View.WorkMashi.FaceCount, 1);
    ASSERT_EQ(w.View.MashiOrigin, 0.0f);
    EnterRange(w, start, end);
  }
};

TEST_F(MashiInputTest, TheThicknessLevelCountsFromTheSlTheGirderLabelsShow) {
  WithWindow([&](Tcomplex& w) {
    driver.ChooseItem(w.ComboBox1, FloorCount - 2);
    driver.Click(w.btnMashi);
    PickGirder(w, "G1");
    // The labels over the cross-section, as PaintBox7 draws them.
    BuildMashiSection(w.Model, w.View, w.PaintBox4.Width());
    gfx::TRecordingCanvas labels;
    DrawGirderSlLabels(labels, w.Model, w.View);
    const auto texts = labels.CallsNamed("TextOut");
    ASSERT_EQ(texts.size(), 1u);
    // G1's top lies 0.05 and 0.1 under SL at its ends, 0.7 deep: "-75", "-775".
    ASSERT_EQ(texts[0].Text, "G1 梁天SL-75  梁底SL-775");
    // The level the labels show is the level the thickness counts from: a
    // face typed at it is 0 thick; 1 mm inside the girder is refused.
    // A face typed 1 mm outside the girder is 1 mm thick.
    constexpr float kRefused = -1;
    struct Case {
      std::int32_t face;
      const char* typed;
      float thickMm;
    } cases[] = {
        {kFaceBottom, "-775", 0}, {kFaceBottom, "-774", kRefused}, {kFaceBottom, "-776", 1},
        {kFaceTop, "-75", 0},     {kFaceTop, "-76", kRefused},     {kFaceTop, "-74", 1},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.typed);
      driver.Click(w.Button6);  // UnDo
      ClickFace(w, c.face);
      if (c.thickMm == kRefused) driver.Answer(ui::mrOk, "入力数値で打増設定できません");
      driver.Type(w.edAtsu1, c.typed);
      driver.PressKey(w.edAtsu1, ui::VK_RETURN);
      ASSERT_EQ(w.View.WorkMashi.FaceCount, c.thickMm == kRefused ? 0 : 1);
      if (c.thickMm != kRefused) {
        EXPECT_NEAR(w.View.WorkMashi.FaceThick[0], c.thickMm / 1000, 1e-4);
      } else {
        // The refused value stays to be mended: given up, the edit is left.
        driver.PressKey(w.edAtsu1, 'A', ui::ssCtrl);
        driver.PressKey(w.edAtsu1, ui::VK_DELETE);
      }
    }
  });
}

TEST_F(MashiInputTest, TheRangeCountsFromThePickedGirderAndEveryEntryThatCannotBeTakenIsTold) {
  WithWindow([&](Tcomplex& w) {
    driver.ChooseItem(w.ComboBox1, FloorCount - 2);
    driver.Click(w.btnMashi);
    // The origin a click in the last girder's length view left behind.
    w.View.MashiOrigin = 2.5f;
    w.View.MashiOriginSet = true;
    // G1 picked on the plan: its segment starts at the line's first node (0).
    ClickOnPlan(w, 2.0, 0.0);
    ASSERT_EQ(w.Model.SelectedMember, test::MemberNamed(w.Model, 2, "G1"));
    EXPECT_FLOAT_EQ(w.View.MashiOrigin, 0.0f);
    // A range typed before any thickness counts from there.
    w.Edit2.SetText("0");
    driver.PressKey(w.Edit2, ui::VK_RETURN);
    w.Edit3.SetText("2000");
    driver.PressKey(w.Edit3, ui::VK_RETURN);
    EXPECT_FLOAT_EQ(w.View.MashiStart, 0.0f);
    EXPECT_FLOAT_EQ(w.View.MashiEnd, 2.0f);
    // From the girder's far end (a click on its end column's edge), 0 and
    // 6000 would be one point: the end is clamped to where the start is.
    driver.Click(w.Button6);  // UnDo
    w.View.MashiOrigin = w.View.MashiGirderEnd;
    w.Edit2.SetText("0");
    driver.PressKey(w.Edit2, ui::VK_RETURN);
    ASSERT_FLOAT_EQ(w.View.MashiStart, w.View.MashiGirderEnd);
    driver.Answer(ui::mrOk, kEmptyRangeMessage);
    w.Edit3.SetText("6000");
    driver.PressKey(w.Edit3, ui::VK_RETURN);
    EXPECT_FLOAT_EQ(w.View.MashiEnd, kNotSet);
    EXPECT_FLOAT_EQ(w.View.MashiStart, w.View.MashiGirderEnd);
    // Texts that are no position: told, naming the field; the range keeps
    // what it had.
    driver.Click(w.Button6);
    const std::string hostile[] = {"1e308", "99999999999999999999", std::string(300, '9'), "-100000", "12a",
                                   std::string(300, 'x')};
    for (const std::string& text : hostile) {
      for (ui::TEdit* edit : {&w.Edit2, &w.Edit3}) {
        SCOPED_TRACE(text.substr(0, 20));
        driver.Answer(ui::mrOk, edit == &w.Edit2 ? "始点" : "終点");
        edit->SetText(text);
        driver.PressKey(*edit, ui::VK_RETURN);
        EXPECT_FLOAT_EQ(w.View.MashiStart, kNotSet);
        EXPECT_FLOAT_EQ(w.View.MashiEnd, kNotSet);
      }
    }
    // A thickness entered before its face is clicked is not lost in silence.
    driver.Answer(ui::mrOk, kLevelFaceFirst);
    w.edAtsu1.SetText("-900");
    driver.PressKey(w.edAtsu1, ui::VK_RETURN);
    driver.Answer(ui::mrOk, kSideFaceFirst);
    w.edAtsu2.SetText("100");
    driver.PressKey(w.edAtsu2, ui::VK_RETURN);
    EXPECT_EQ(w.View.WorkMashi.FaceCount, 0);
  });
}

TEST_F(MashiInputTest, OkMarksAWholeGirderRangeAsTheWholeGirderAndOneEndingAtItsEndAsRightAttached) {
  WithWindow([&](Tcomplex& w) {
    PickFG1(w);
    struct Case {
      const char *start, *end;
      float code;
      const char* text;
    } cases[] = {
        {"0", "5000", 55555.0f, "L"},         // the whole girder
        {"0", "4999.5", 55555.0f, "L"},       // within 0.001 of its length
        {"0", "4998", 22222.0f, "4.998"},     // both ends under 0.01 off: the end wins
        {"1000", "5000", 22222.0f, "4.000"},  // right-attached
        {"0", "4991", 22222.0f, "4.991"},     // the end 0.009 short: still at the end
        {"0", "4990", 11111.0f, "4.990"},     // 0.01 short is not at the end any more
        {"0", "4989", 11111.0f, "4.989"},
        {"9", "4000", 11111.0f, "3.991"},     // 0.009 in: still at the start
        {"10", "4000", 0.01f, "3.990"},       // 0.01 in: the offset from the start node
        {"11", "4000", 0.011f, "3.989"},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.start) + " ... " + c.end);
      driver.Click(w.Button6);
      ThickenBottom(w, c.start, c.end);
      const std::size_t before = w.Model.Data.MashiList.size();
      driver.Click(w.Button7);
      ASSERT_EQ(w.Model.Data.MashiList.size(), before + 1);
      const TMashiconRec& r = w.Model.Data.MashiList.back();
      EXPECT_NEAR(r.LengthCode, c.code, 1e-5);
      EXPECT_EQ(r.LengthText.str(), c.text);
    }
  });
}

// A start typed past the girder's end, then a lower end, made a range from
// that end out beyond the girder: 7000 and 1000 on the 5 m FG1 stored a
// thickening 6 m long, which the calculation took as it stood. The range
// stays on the girder; a start alone at its end is no range and is told.
TEST_F(MashiInputTest, AStartTypedPastTheGirderEndKeepsTheRangeOnTheGirder) {
  WithWindow([&](Tcomplex& w) {
    PickFG1(w);
    ThickenBottom(w, "7000", "1000");
    driver.Click(w.Button7);
    ASSERT_EQ(w.Model.Data.MashiList.size(), 1u);
    const TMashiconRec& r = w.Model.Data.MashiList.back();
    EXPECT_NEAR(r.LengthCode, 22222.0f, 1e-5);  // attached to the girder's end
    EXPECT_EQ(r.LengthText.str(), "4.000");

    driver.Click(w.Button6);
    ClickFace(w, kFaceBottom);
    driver.Type(w.edAtsu1, "-1500");
    driver.PressKey(w.edAtsu1, ui::VK_RETURN);
    w.Edit2.SetText("7000");
    driver.PressKey(w.Edit2, ui::VK_RETURN);
    driver.Answer(ui::mrOk, kEmptyRangeMessage);
    driver.Click(w.Button7);
    EXPECT_EQ(w.Model.Data.MashiList.size(), 1u);
  });
}

TEST_F(MashiInputTest, ALengthTypedInTheTableForAWholeGirderThickeningSticks) {
  WithWindow([&](Tcomplex& w) {
    // A bottom thickening over the whole of FG1.
    PickFG1(w);
    ThickenBottom(w, "0", "5000");
    driver.Click(w.Button7);
    auto& list = w.Model.Data.MashiList;
    ASSERT_EQ(list.size(), 1u);
    ASSERT_EQ(list[0].LengthCode, 55555.0f);
    // 2 m typed in its length cell: it keeps its start and runs 2 m, from
    // now on attached to the girder's start.
    driver.Click(w.btnDataShow);
    driver.ClickItem(w.Table->rgScope, 0);
    ASSERT_EQ(w.StringGrid4.Cells(7, 1), "L");
    w.StringGrid4.SetCells(7, 1, "");
    driver.ClickCell(w.StringGrid4, 7, 1);
    driver.Type(w.StringGrid4, "2");
    driver.PressKey(w.StringGrid4, ui::VK_RETURN);
    EXPECT_EQ(list[0].LengthCode, 11111.0f);
    EXPECT_FLOAT_EQ(list[0].RangeLength, 2.0f);
    EXPECT_EQ(list[0].LengthText.str(), "2.000");
    EXPECT_FLOAT_EQ(list[0].RangeStartPos, 0.0f);
    EXPECT_FLOAT_EQ(list[0].RangeEndPos, 2.0f);
    EXPECT_EQ(w.StringGrid4.Cells(7, 1), "2.000");
  });
}

TEST_F(MashiInputTest, ThePickShowsTheRangeStripAndTheRulerSetsTheStart) {
  WithWindow([&](Tcomplex& w) {
    driver.ChooseItem(w.ComboBox1, FloorCount - 2);
    driver.Click(w.btnMashi);
    ASSERT_EQ(w.Model.EditMode, kComplexModeMashi);
    PickGirder(w, "G1");
    driver.ProcessEvents();
    // The extent is that of G1's part in the section.
    float least = 9999, greatest = -9999;
    for (const GeomPoint& p : test::PartPoints(w.Model, 2, static_cast<std::size_t>(w.Model.CurSectionPart))) {
      least = std::min(least, p.x);
      greatest = std::max(greatest, p.x);
    }
    EXPECT_EQ(w.View.MashiGirderStart, least);
    EXPECT_EQ(w.View.MashiGirderEnd, greatest);
    EXPECT_LT(least, 2.13f);
    EXPECT_GT(greatest, 4.0f);
    EXPECT_EQ(w.Panel30.Height(), 45);
    EXPECT_EQ(w.View.MashiStart, kNotSet);
    EXPECT_EQ(w.Panel37.Caption(), "グリッド");
    EXPECT_EQ(w.Panel38.Caption(), "躯体線");
    EXPECT_EQ(w.Panel34.Color(), gfx::clLime);
    EXPECT_EQ(w.Panel33.Color(), gfx::clWhite);
    EXPECT_EQ(w.StringGrid3.ColCount(), 10);
    EXPECT_EQ(w.StringGrid3.Cells(9, 0), " 9");
    EXPECT_EQ(w.Panel36.Caption(), "0");
    EXPECT_EQ(w.Panel36.Width(), w.RulerColWidth + 1);
    EXPECT_EQ(w.Edit2.Width(), w.RulerColWidth);
    driver.CheckLayout(w);
    test::SaveScreenshot(driver, w.Panel4, "complex_mashi_strip.png", prog.path());

    // The step ruler round the pointer, 10 mm steps: 1.234 m from the origin.
    w.View.MashiOrigin = 1.0f;
    w.View.HoverPos = 2.234f;
    w.ShowStepRuler();
    EXPECT_EQ(w.Panel33.Caption(), "11x0");
    EXPECT_EQ(w.Panel34.Caption(), "12x0");
    EXPECT_EQ(w.Panel35.Caption(), "13x0");
    // Pointing at the first candidate and at digit 3, then releasing on the
    // marker: 1130 mm from the origin starts the range.
    driver.MouseMove(w.Panel33, 5, 5);
    EXPECT_EQ(w.Panel33.Color(), gfx::clLime);
    EXPECT_EQ(w.Panel34.Color(), gfx::clWhite);
    driver.MouseMove(w.StringGrid3, 3 * (w.RulerColWidth + 1) + 2, 5);
    EXPECT_EQ(w.Panel36.Caption(), "3");
    EXPECT_EQ(w.Panel36.Left(), 3 * (w.RulerColWidth + 1));
    driver.MouseClick(w.Panel36, 3, 3);
    EXPECT_FLOAT_EQ(w.View.MashiStart, 2.13f);
    EXPECT_EQ(w.Edit2.Text(), "1130");
    // The end typed into either edit; OK takes the focus.
    driver.Type(w.Edit2, "");
    w.Edit3.SetText("3000");
    driver.PressKey(w.Edit3, ui::VK_RETURN);
    EXPECT_FLOAT_EQ(w.View.MashiEnd, 4.0f);
    EXPECT_EQ(w.Edit3.Text(), "3000");
    EXPECT_TRUE(w.Button7.Focused());
    // UnDo clears the range and the edits.
    driver.Click(w.Button6);
    EXPECT_EQ(w.View.MashiStart, kNotSet);
    EXPECT_EQ(w.View.MashiEnd, kNotSet);
    EXPECT_EQ(w.Edit2.Text(), "");
    EXPECT_EQ(w.Edit3.Text(), "");
    // A range text that is no number is refused with the conversion message.
    w.Edit2.SetText("1,5");
    driver.Answer(ui::mrOk);
    driver.PressKey(w.Edit2, ui::VK_RETURN);
    EXPECT_EQ(w.View.MashiStart, kNotSet);
    w.HideMashiBar();
    EXPECT_EQ(w.Panel30.Height(), 0);
  });
}

TEST_F(MashiInputTest, AStoredThickeningIsLoadedIntoThePanelAndChangedWith変更決定) {
  WithWindow([&](Tcomplex& w) {
    driver.ChooseItem(w.ComboBox1, FloorCount - 2);
    driver.Click(w.btnMashi);
    TMashiconRec r{};
    r.MemberName = "G1";
    r.FaceCount = 1;
    r.FaceCodes[0] = kFaceTop;
    r.FaceThick[0] = 0.1f;
    r.RangeStartPos = 1.5f;
    r.IsCon = 1;
    r.IsKata = 0;
    r.IsIron = 1;
    r.KataKind = 1;
    ParseBarSizes("D16", 1, r);
    ParseCountPitch("本2", 1, r);
    r.KataFormula = "L+35d*2";
    r.IsHoopOriginal = 1;
    r.IsHaraOriginal = 1;
    r.IsAdd2Original = 1;  // taken, without values: a count row
    r.Add2Bars.Times = 2;
    r.Add2Name = "補強";
    w.Model.Data.MashiList = {r};
    w.SelectedMashi = 0;
    driver.Click(w.pnTab1);
    w.LoadMashiToPanel();
    EXPECT_FALSE(w.cbIsKata.Checked());
    EXPECT_EQ(w.cbKataKind.ItemIndex(), 1);
    EXPECT_FALSE(w.cbIsKataOriginal.Checked());
    EXPECT_TRUE(w.edKataKei.Enabled());
    EXPECT_EQ(w.edKataHonsu.Text(), "本2");
    EXPECT_EQ(w.edKataFormula.Text(), "L+35d*2");
    EXPECT_TRUE(w.cbIsHoopOriginal.Checked());
    EXPECT_FALSE(w.edHoopKei.Enabled());
    EXPECT_EQ(w.edHoopKei.Text(), "");
    EXPECT_TRUE(w.cbIsAdd2Original.Checked());
    EXPECT_TRUE(w.edAdd2Kei.Enabled());
    EXPECT_EQ(w.edAdd2Kei.Text(), "D");
    EXPECT_EQ(w.edAdd2Honsu.Text(), "本");
    EXPECT_EQ(w.edAdd2Name.Text(), "補強");
    EXPECT_EQ(w.edAdd2Multi.Text(), "2");
    EXPECT_FALSE(w.cbIsAdd1Original.Checked());
    EXPECT_FALSE(w.edAdd1Kei.Enabled());
    test::SaveScreenshot(driver, w.Panel25, "complex_mashi_spec.png", prog.path());
    driver.CheckLayout(w);

    // 変更決定 as the data table offers it: a formula changed, the multiplier emptied.
    w.Button21.Show();
    w.edKataFormula.SetText("L");
    w.edAdd2Multi.SetText("");
    // A pitch that is no whole number first: refused, nothing written.
    w.cbIsAdd1Original.SetChecked(true);
    w.edAdd1Honsu.SetText("@200.5");
    driver.Answer(ui::mrOk, "200.5");
    driver.Click(w.Button21);
    EXPECT_EQ(w.Model.Data.MashiList[0].KataFormula.str(), "L+35d*2");
    w.edAdd1Honsu.SetText("@200");
    driver.Click(w.Button21);
    const TMashiconRec& stored = w.Model.Data.MashiList[0];
    EXPECT_EQ(stored.KataFormula.str(), "L");
    EXPECT_EQ(stored.Add2Bars.Times, 1);  // an emptied multiplier reads 1
    EXPECT_EQ(w.edAdd2Multi.Text(), "1");
    EXPECT_EQ(stored.Add1Bars.Value1, 200);
    EXPECT_EQ(stored.IsAdd1Original, 1);
    // Only the specification is rewritten.
    EXPECT_EQ(stored.FaceCodes[0], kFaceTop);
    EXPECT_EQ(stored.FaceThick[0], 0.1f);
    EXPECT_EQ(stored.RangeStartPos, 1.5f);
    EXPECT_EQ(stored.MemberName.str(), "G1");
  });
}

// The bar boxes of the thickening's specification: a size typed over the
// box's text (Tab, Enter from the name before it, the refusal) or after its
// "D" (a click) is kept; a text that names no bar, which once emptied the
// row without a word, is told and the box shows the sizes the row keeps,
// selected for the size typed next (the caret once stood after them:
// 13 typed gave D16.D1013).
TEST_F(MashiInputTest, ASizeTypedIntoAThickeningBarBoxByTabOrEnterIsKeptOrRefusedAloud) {
  WithWindow([&](Tcomplex& w) {
    OpenAdd1Thickening(w);
    ASSERT_TRUE(w.edAdd1Kei.Enabled());
    ASSERT_EQ(w.edAdd1Kei.Text(), "D");
    const TLstBarRow& add1 = w.View.WorkMashi.Add1Bars;
    const std::size_t told = driver.Boxes().size();  // those of the opening

    driver.Click(w.edAdd1Kei);  // the caret after the "D"
    driver.Type(w.edAdd1Kei, "13");
    driver.PressKey(w.edAdd1Kei, ui::VK_RETURN);
    EXPECT_EQ(add1.Dia1, 2);
    EXPECT_EQ(w.edAdd1Kei.Text(), "D13");
    ASSERT_TRUE(w.edAdd1Honsu.Focused());

    driver.PressKey(w.edAdd1Honsu, ui::VK_TAB, ui::ssShift);  // back, the sizes selected
    ASSERT_TRUE(w.edAdd1Kei.Focused());
    EXPECT_EQ(w.edAdd1Kei.SelText(), "D13");
    driver.Type(w.edAdd1Kei, "16.10");
    driver.PressKey(w.edAdd1Kei, ui::VK_RETURN);
    EXPECT_EQ(add1.Dia1, 3);
    EXPECT_EQ(add1.Dia2, 1);
    EXPECT_EQ(w.edAdd1Kei.Text(), "D16.D10");
    EXPECT_EQ(driver.Boxes().size(), told);

    driver.PressKey(w.edAdd1Honsu, ui::VK_TAB, ui::ssShift);
    driver.Answer(ui::mrOk, "該当する鉄筋径が登録されていません。");
    driver.Type(w.edAdd1Kei, "X9");
    driver.PressKey(w.edAdd1Kei, ui::VK_RETURN);
    ASSERT_EQ(driver.Boxes().size(), told + 1);
    EXPECT_EQ(add1.Dia1, 3);
    EXPECT_EQ(add1.DiaCount, 2);
    EXPECT_EQ(w.edAdd1Kei.Text(), "D16.D10");
    EXPECT_TRUE(w.edAdd1Kei.Focused());
    EXPECT_EQ(w.edAdd1Kei.SelText(), "D16.D10");
    driver.Type(w.edAdd1Kei, "13");
    driver.PressKey(w.edAdd1Kei, ui::VK_RETURN);
    EXPECT_EQ(w.edAdd1Kei.Text(), "D13");

    // Enter in the name goes on to the bar box with its size selected.
    driver.Click(w.edAdd1Name);
    driver.PressKey(w.edAdd1Name, ui::VK_RETURN);
    ASSERT_TRUE(w.edAdd1Kei.Focused());
    EXPECT_EQ(w.edAdd1Kei.SelText(), "D13");
    driver.Type(w.edAdd1Kei, "19");
    driver.PressKey(w.edAdd1Kei, ui::VK_RETURN);
    EXPECT_EQ(add1.Dia1, 4);
    EXPECT_EQ(w.edAdd1Kei.Text(), "D19");
    EXPECT_EQ(driver.Boxes().size(), told + 1);
  });
}

// 16 typed into a thickening's bar box and left by Tab or a click stayed
// shown, unstored. Now stored as Enter stores it, or refused aloud with the
// box keeping the focus and the sizes kept.
TEST_F(MashiInputTest, AThickeningBarBoxLeftWithoutEnterIsStoredOrRefusedAloud) {
  WithWindow([&](Tcomplex& w) {
    OpenAdd1Thickening(w);
    const TLstBarRow& add1 = w.View.WorkMashi.Add1Bars;
    const std::pair<bool, const char*> ways[] = {{true, "Tab"}, {false, "a click on the count"}};
    std::int32_t expected = 3;
    for (const auto& [tab, name] : ways) {
      SCOPED_TRACE(name);
      auto leave = [&, tab = tab] {
        if (tab) driver.PressKey(w.edAdd1Kei, ui::VK_TAB);
        else driver.Click(w.edAdd1Honsu);
      };
      const std::string kept = w.edAdd1Kei.Text();
      driver.Click(w.edAdd1Kei);
      driver.PressKey(w.edAdd1Kei, 'A', ui::ssCtrl);
      driver.Type(w.edAdd1Kei, "abc");
      driver.Answer(ui::mrOk, "該当する鉄筋径が登録されていません。");
      const std::size_t told = driver.Boxes().size();
      leave();
      ASSERT_EQ(driver.Boxes().size(), told + 1);
      EXPECT_TRUE(w.edAdd1Kei.Focused());
      EXPECT_EQ(w.edAdd1Kei.Text(), kept);

      driver.PressKey(w.edAdd1Kei, 'A', ui::ssCtrl);
      driver.Type(w.edAdd1Kei, expected == 3 ? "16" : "19");
      leave();
      EXPECT_EQ(driver.Boxes().size(), told + 1);
      EXPECT_EQ(add1.Dia1, expected);  // D16 and D19: rows 3 and 4
      EXPECT_EQ(w.edAdd1Kei.Text(), expected == 3 ? "D16" : "D19");
      EXPECT_FALSE(w.edAdd1Kei.Focused());
      expected = 4;
    }
  });
}

// 始点 and 終点 took a position only on Enter: 1000 typed and left by Tab or
// a click stayed shown while OK applied the range held before. The
// multiplier told a text that is no number on leaving and let the cursor go.
// Both now take what passes on every way out, and keep the focus, told, on
// what does not; closing that message with Enter does not bring it back.
TEST_F(MashiInputTest, ARangeAndAMultiplierLeftWithoutEnterAreTakenOrRefusedAloud) {
  WithWindow([&](Tcomplex& w) {
    driver.ChooseItem(w.ComboBox1, FloorCount - 2);
    driver.Click(w.btnMashi);
    ClickOnPlan(w, 2.0, 0.0);  // G1, from the line's first node
    ASSERT_EQ(w.Model.SelectedMember, test::MemberNamed(w.Model, 2, "G1"));
    ASSERT_FLOAT_EQ(w.View.MashiOrigin, 0.0f);
    const std::size_t boxes = driver.Boxes().size();
    driver.Click(w.Edit2);
    driver.Type(w.Edit2, "1000");
    driver.PressKey(w.Edit2, ui::VK_TAB);
    EXPECT_FLOAT_EQ(w.View.MashiStart, 1.0f);
    EXPECT_FALSE(w.Edit2.Focused());
    driver.Click(w.Edit3);
    driver.Type(w.Edit3, "2500");
    driver.Click(w.Edit2);
    EXPECT_FLOAT_EQ(w.View.MashiEnd, 2.5f);
    EXPECT_EQ(driver.Boxes().size(), boxes);

    driver.Click(w.Button6);  // UnDo
    ASSERT_FLOAT_EQ(w.View.MashiStart, kNotSet);
    driver.Click(w.Edit2);
    driver.Type(w.Edit2, "12a");
    driver.Answer(ui::mrOk, "始点");
    driver.PressKey(w.Edit2, ui::VK_TAB, ui::ssShift);
    ASSERT_EQ(driver.Boxes().size(), boxes + 1);
    EXPECT_TRUE(w.Edit2.Focused());
    EXPECT_EQ(w.Edit2.Text(), "12a");
    EXPECT_FLOAT_EQ(w.View.MashiStart, kNotSet);
    // These edits take Enter on its release. The Enter that closes the box
    // is released over the edit: no Enter there, or the box came back
    // after every Enter that closed it.
    driver.ReleaseKey(w.Edit2, ui::VK_RETURN);
    driver.Answer(ui::mrOk, "始点");
    driver.PressKey(w.Edit2, ui::VK_RETURN);
    driver.ReleaseKey(w.Edit2, ui::VK_RETURN);
    EXPECT_EQ(driver.Boxes().size(), boxes + 2);
    EXPECT_TRUE(w.Edit2.Focused());
    // Emptied, the edit holds no position and is left without a word.
    driver.PressKey(w.Edit2, 'A', ui::ssCtrl);
    driver.PressKey(w.Edit2, ui::VK_DELETE);
  });
  // Opened again: the first opening's question on the unknown opening is
  // not asked again.
  WithWindow(
      [&](Tcomplex& w) {
        OpenAdd1Thickening(w);
        const TLstBarRow& add1 = *BarRowOfKind(kAdd1Kind, w.View.WorkMashi);
        const std::size_t told = driver.Boxes().size();
        driver.Click(w.edAdd1Multi);
        driver.PressKey(w.edAdd1Multi, 'A', ui::ssCtrl);
        driver.Type(w.edAdd1Multi, "3");
        driver.PressKey(w.edAdd1Multi, ui::VK_TAB);
        EXPECT_EQ(add1.Times, 3);
        driver.Click(w.edAdd1Multi);
        driver.PressKey(w.edAdd1Multi, 'A', ui::ssCtrl);
        driver.Type(w.edAdd1Multi, "x");
        driver.Answer(ui::mrOk, "'x' は有効な整数ではありません。");
        driver.Click(w.edAdd1Honsu);
        ASSERT_EQ(driver.Boxes().size(), told + 1);
        EXPECT_TRUE(w.edAdd1Multi.Focused());
        EXPECT_EQ(add1.Times, 3);
        // Emptied, it counts as 1.
        driver.PressKey(w.edAdd1Multi, 'A', ui::ssCtrl);
        driver.PressKey(w.edAdd1Multi, ui::VK_DELETE);
        driver.PressKey(w.edAdd1Multi, ui::VK_TAB, ui::ssShift);
        EXPECT_EQ(w.edAdd1Multi.Text(), "1");
        EXPECT_EQ(add1.Times, 1);
        EXPECT_EQ(driver.Boxes().size(), told + 1);
      },
      false);
}

// A thickness typed before its face, a start that is no length and a
// multiplier that is no whole number stay in their edits to be mended, and
// every way out told them again: only emptying the edit got out. Esc gives
// the text up, without a word: the edit shows what it showed before, and
// the window closes.
TEST_F(MashiInputTest, EscGivesUpARefusedEntryWithoutAWord) {
  struct Case {
    const char* name;
    ui::TEdit Tcomplex::*edit;
    const char* typed;
    const char* message;
  } cases[] = {
      {"a multiplier", &Tcomplex::edAdd1Multi, "x", "'x' は有効な整数ではありません。"},
      {"a thickness before its face", &Tcomplex::edAtsu1, "-900", "打増しする面（上端または下端）を断面図でクリックしてから"},
      {"始点", &Tcomplex::Edit2, "12a", "始点"},
  };
  WithWindow([&](Tcomplex& w) {
    OpenAdd1Thickening(w);  // floor 2, 梁増打, the specification panel
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      // G1 picked: the range strip and the thickness edits.
      if (c.edit == &Tcomplex::edAtsu1) ClickOnPlan(w, 2.0, 0.0);
      ui::TEdit& edit = w.*c.edit;
      const std::string shown = edit.Text();
      const std::size_t boxes = driver.Boxes().size();
      driver.Click(edit);
      ASSERT_NO_FATAL_FAILURE(test::TypeRefusedByTab(driver, edit, c.typed, c.message));
      driver.PressKey(edit, ui::VK_ESCAPE);
      EXPECT_EQ(edit.Text(), shown);
      EXPECT_TRUE(edit.Focused());
      driver.PressKey(edit, ui::VK_TAB);
      EXPECT_FALSE(edit.Focused());
      EXPECT_EQ(driver.Boxes().size(), boxes + 1);
    }
  });
}

// The specification panel's additional-bar names (20 bytes) and formulas
// (100) were stored by 変更決定 without a length check, cut; a formula left
// was also kept cut in the thickening being edited. A text too long is now
// refused aloud by 変更決定, naming its section and limit, and stays in its
// box to be shortened, nothing stored; shortened to its record's size, it
// is stored whole.
TEST_F(MashiInputTest, AnAdditionalBarNameOrFormulaTooLongIsRefusedBy変更決定) {
  const std::string formula100 = "L+" + std::string(98, '1');
  struct Case {
    const char* name;
    ui::TEdit Tcomplex::*edit;
    std::string tooLong, fits, message;
  };
  const Case cases[] = {
      {"名称", &Tcomplex::edAdd1Name, "ABCDEFGHIJKLMNOPQRSTU", "ABCDEFGHIJKLMNOPQRST",
       "追加鉄筋１の" + NameLengthMessage(20)},
      {"式", &Tcomplex::edAdd1Formula, formula100 + "1", formula100, "追加鉄筋１の式は" + ByteLengthMessage(100)},
  };
  WithWindow([&](Tcomplex& w) {
    OpenAdd1Thickening(w);  // floor 2, 梁増打, the specification panel
    w.Button21.Show();      // as the data table offers it
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      ui::TEdit& edit = w.*c.edit;
      const TMashiconRec before = w.Model.Data.MashiList[0];
      driver.Click(edit);
      driver.PressKey(edit, 'A', ui::ssCtrl);
      driver.Paste(edit, c.tooLong);
      ASSERT_EQ(edit.Text(), c.tooLong);
      driver.PressKey(edit, ui::VK_TAB);
      EXPECT_EQ(w.View.WorkMashi.Add1Formula.str(), before.Add1Formula.str()) << "left, not kept cut";
      const std::size_t boxes = driver.Boxes().size();
      driver.Answer(ui::mrOk, c.message);
      driver.Click(w.Button21);
      ASSERT_EQ(driver.Boxes().size(), boxes + 1);
      EXPECT_EQ(edit.Text(), c.tooLong) << "kept to be shortened";
      EXPECT_EQ(std::memcmp(&before, &w.Model.Data.MashiList[0], sizeof before), 0) << "nothing stored";
      driver.Click(edit);
      driver.PressKey(edit, 'A', ui::ssCtrl);
      driver.Paste(edit, c.fits);
      driver.Click(w.Button21);
      EXPECT_EQ(driver.Boxes().size(), boxes + 1);
    }
    EXPECT_EQ(w.Model.Data.MashiList[0].Add1Name.str(), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(w.Model.Data.MashiList[0].Add1Formula.str(), formula100);
  });
}

// Letters in a thickening bar's count or pitch were read as 0 without a
// word, and a count typed on a section without a size was dropped, the box
// showing its mark alone. Both are refused now by Enter and by every way
// out: the letters with the number check's message, the count asking for
// the size first; the box keeps the text, which Esc gives up.
TEST_F(MashiInputTest, LettersOrACountWithoutASizeInABarBoxAreRefusedAloud) {
  WithWindow([&](Tcomplex& w) {
    OpenAdd1Thickening(w);  // 追加鉄筋１ taken, no sizes yet
    struct Case {
      const char* name;
      const char* size;  // typed into the size box first
      const char* typed;
      std::string message;
      bool byTab;
    } cases[] = {
        {"a pitch without a size", "D", "@200", kBarSizeFirstMessage, false},
        {"a pitch without a size, Tab", "D", "@200", kBarSizeFirstMessage, true},
        {"letters for a pitch", "D13", "@abc", "'abc' は有効な整数ではありません。", false},
        {"letters for a pitch, Tab", "D13", "@abc", "'abc' は有効な整数ではありません。", true},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      driver.Click(w.edAdd1Kei);
      driver.PressKey(w.edAdd1Kei, 'A', ui::ssCtrl);
      driver.Type(w.edAdd1Kei, c.size);
      driver.PressKey(w.edAdd1Kei, ui::VK_TAB);
      driver.Click(w.edAdd1Honsu);
      const std::string held = w.edAdd1Honsu.Text();
      const TLstBarRow before = *BarRowOfKind(kAdd1Kind, w.View.WorkMashi);
      const std::size_t boxes = driver.Boxes().size();
      driver.PressKey(w.edAdd1Honsu, 'A', ui::ssCtrl);
      driver.Type(w.edAdd1Honsu, c.typed);
      driver.Answer(ui::mrOk, c.message);
      driver.PressKey(w.edAdd1Honsu, c.byTab ? ui::VK_TAB : ui::VK_RETURN);
      ASSERT_EQ(driver.Boxes().size(), boxes + 1);
      EXPECT_TRUE(w.edAdd1Honsu.Focused());
      EXPECT_EQ(w.edAdd1Honsu.Text(), c.typed);
      const TLstBarRow& after = *BarRowOfKind(kAdd1Kind, w.View.WorkMashi);
      EXPECT_EQ(after.Value1, before.Value1);
      EXPECT_EQ(after.Mode, before.Mode);
      driver.PressKey(w.edAdd1Honsu, ui::VK_ESCAPE);
      EXPECT_EQ(w.edAdd1Honsu.Text(), held);
    }
  });
}

TEST_F(MashiInputTest, OpeningRecalculatesTheThickeningsOfFloorOne) {
  // FG1 lies on Y1 of floor 1; a stale name is replaced by the member's.
  TMashiconRec r{};
  r.MemberName = "OLD";
  r.LengthCode = 11111.0f;
  r.RangeLength = 1.0f;
  r.FaceCount = 1;
  r.FaceCodes[0] = kFaceBottom;
  r.FaceThick[0] = 0.1f;
  {
    TComplexModel& m = project.Open();
    r.MemberIndex = test::MemberNamed(m, 1, "FG1");
    ASSERT_GE(r.MemberIndex, 0);
  }
  platform::fs::WriteCountedFile(project.file(MashiconFileName(1)), std::vector<TMashiconRec>{r});
  WithWindow([&](Tcomplex& w) {
    ASSERT_EQ(w.Model.Data.MashiList.size(), 1u);
    EXPECT_EQ(w.Model.Data.MashiList[0].MemberName.str(), "FG1");
    ASSERT_EQ(w.ListBox2.Items.Count(), 1);
    EXPECT_EQ(w.ListBox2.Items[0], "[Y1 1⇒ ]    FG1     B100 ");
    EXPECT_EQ(w.View.MashiStart, kNotSet);
  });
}


TEST_F(MashiInputTest, OkStoresTheThickeningAndTheFloorChangeWritesItAsTyped) {
  float typedBottom = 0;
  WithWindow([&](Tcomplex& w) {
    driver.ChooseItem(w.ComboBox1, FloorCount - 2);
    driver.Click(w.btnMashi);
    PickGirder(w, "G1");
    // The girder's bottom under the SL the labels count from (the level the
    // floor's girders lie on), from its cross-section: 50 mm lower is 50 mm thick.
    BuildMashiSection(w.Model, w.View, w.PaintBox4.Width());
    ASSERT_FALSE(w.Model.SectionPartsH.empty());
    float bottom = 9999;
    for (const TWorkPoint& p : w.Model.SectionPartsH.front().Points) bottom = std::min(bottom, p.Y);
    const float bottomMm = std::nearbyint((bottom - FloorTopLevel(w.Model, 2)) * 1000.0f);
    ClickFace(w, kFaceBottom);
    driver.Type(w.edAtsu1, Num_Str0(bottomMm + 1));
    driver.Answer(ui::mrOk);
    driver.PressKey(w.edAtsu1, ui::VK_RETURN);
    EXPECT_EQ(driver.Boxes().back().Text, "入力数値で打増設定できません！入力はSLからの+-値(大抵はマイナス）で入力！");
    EXPECT_EQ(w.View.WorkMashi.FaceCount, 0);
    w.edAtsu1.SetText(Num_Str0(bottomMm - 50));
    driver.PressKey(w.edAtsu1, ui::VK_RETURN);
    EXPECT_EQ(w.View.WorkMashi.FaceCount, 1);
    EXPECT_NEAR(w.View.WorkMashi.FaceThick[0], 0.05f, 1e-4);
    typedBottom = bottomMm - 50;
    EXPECT_TRUE(w.Edit2.Focused());
    ClickFace(w, kFaceLeft);
    driver.Type(w.edAtsu2, "0");
    driver.Answer(ui::mrOk);
    driver.PressKey(w.edAtsu2, ui::VK_RETURN);
    EXPECT_EQ(driver.Boxes().back().Text, "入力数値で打増設定できません！入力打増の実幅をプラスで入力！");
    EXPECT_EQ(w.View.WorkMashi.FaceCount, 1);
    w.edAtsu2.SetText("50");
    driver.PressKey(w.edAtsu2, ui::VK_RETURN);
    EXPECT_EQ(w.View.WorkMashi.FaceCount, 2);
    // From before the girder's start (左付き) to 2 m past the origin.
    EnterRange(w, "-99000", "2000");
    EXPECT_FLOAT_EQ(w.View.MashiStart, w.View.MashiGirderStart);
    driver.Click(w.Button7);
    ASSERT_EQ(w.Model.Data.MashiList.size(), 1u);
    ASSERT_EQ(w.ListBox2.Items.Count(), 1);
    EXPECT_EQ(w.ListBox2.Items[0], "[Y1 1⇒ ]    G1      B50  + L50 ");
    EXPECT_EQ(w.pnMashiListHead.Caption(), "位置    梁名      増厚１+２");
    driver.Click(w.pnTab0);
    EXPECT_TRUE(w.pnMashiListHead.Visible());
    driver.CheckLayout(w);
    test::SaveScreenshot(driver, w.Panel17, "complex_mashi_list.png", prog.path());
    // The input is cleared for the next one.
    EXPECT_EQ(w.View.MashiStart, kNotSet);
    EXPECT_EQ(w.edAtsu1.Text(), "");
    EXPECT_EQ(w.View.WorkMashi.FaceCount, 0);
    driver.ChooseItem(w.ComboBox1, FloorCount - 3);
  });
  const auto stored = platform::fs::ReadCountedFile<TMashiconRec>(project.file(MashiconFileName(2)), 100);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].MashiStatus, 0);
  EXPECT_EQ(stored[0].DrawColour, 0x00FF0000);
  EXPECT_EQ(stored[0].Atsu1, typedBottom);
  EXPECT_EQ(stored[0].Atsu2, 50.0f);
  EXPECT_EQ(stored[0].Pattern, 5);
  EXPECT_EQ(stored[0].SideCode, 0);
  EXPECT_EQ(stored[0].LengthCode, 11111.0f);
}

TEST_F(MashiInputTest, OkOnAGroupAsksWhetherToUngroup) {
  struct Case {
    bool representativeGrouped;
    ui::TModalResult answer;
    const char* text;
  } cases[] = {
      {false, ui::mrNo, "グループ化された1個の梁と代表梁に打ち増しを設定しました。\r\nグループ化を解除しますか？"},
      {true, ui::mrYes, "グループ化された2個の梁（代表梁含む）に打ち増しを設定しました。\r\nグループ化を解除しますか？"},
  };
  bool first = true;
  for (const Case& c : cases) {
    WithWindow([&](Tcomplex& w) {
      driver.ChooseItem(w.ComboBox1, FloorCount - 2);
      driver.Click(w.btnMashi);
      PickGirder(w, "G1");
      // G2 joined the group with a Shift-click.
      TComplexModel& m = w.Model;
      TComplexRec& g2 = m.MembersOf(2)[static_cast<std::size_t>(test::MemberNamed(m, 2, "G2"))];
      g2.ColourMark = kMarkGrouped;
      g2.GroupMarker = kGroupMarker;
      if (c.representativeGrouped) m.MembersOf(2)[static_cast<std::size_t>(m.SelectedMember)].GroupMarker = kGroupMarker;
      // OK without a range stores nothing, and still asks.
      driver.Answer(c.answer, "グループ化を解除しますか？");
      driver.Click(w.Button7);
      EXPECT_TRUE(w.Model.Data.MashiList.empty());
      EXPECT_EQ(driver.Boxes().back().Text, c.text);
      EXPECT_EQ(g2.GroupMarker, c.answer == ui::mrYes ? 0.0f : kGroupMarker);
      EXPECT_EQ(g2.ColourMark, c.answer == ui::mrYes ? 0 : kMarkGrouped);
    }, first);
    first = false;
  }
}

}  // namespace
}  // namespace vorn
