// The plan print dialog driven as a user does: its defaults, the exclusive
// name and number boxes, the settings file on close, the calibration sheets
// and the refused values.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "app/length_messages.h"
#include "app/program_tables.h"
#include "app/record_text_fit.h"
#include "plan/model/plan_drawing.h"
#include "plan/print/fsz_prt.h"
#include "plan_fixture.h"
#include "platform/ui/testing/ui_driver.h"
#include "recording_print_page.h"
#include "support/private_cupsd.h"
#include "support/returning_print_server.h"
#include "support/temp_folder.h"

namespace vorn::test {
namespace {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

std::int32_t Int32At(const std::string& bytes, std::size_t at) {
  std::int32_t v = 0;
  std::memcpy(&v, bytes.data() + at, 4);
  return v;
}

class FszPrtDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    SetFloors(2, 0, 1);
    FloorNames[1] = "1F";
    AddNode(f.m(), 0, 0);
    AddNode(f.m(), 12, 6);
    printer.UsePdf();
    printer.SetOrientation(gfx::poPortrait);
  }
  // Shows the dialog once; `script` runs while it is open, then it closes.
  void Show(const std::function<void(TFsz_Prt&)>& script) {
    TFsz_Prt form(f.m(), printer, prog.path(), &page);
    driver.OnModal("Fsz_Prt", [&](ui::TForm&) {
      script(form);
      form.Close();
    });
    form.ShowModal();
  }
  std::string FileBytes() { return ReadBytes(prog / "FszMesuring.vrn"); }
  // A settings file with the given measured text and the defaults otherwise.
  void WriteSettings(const std::string& measured, std::uint8_t wall = 0, std::int32_t colLine = 3) {
    TPlanPrintSettings s;
    s.Measured = measured;
    SavePlanPrintSettings(prog.path(), s);
    std::string bytes = FileBytes();
    bytes[4] = static_cast<char>(measured.size());
    bytes[17] = static_cast<char>(wall);
    std::memcpy(&bytes[21], &colLine, 4);
    WriteBytes(prog / "FszMesuring.vrn", bytes);
  }

  PlanFixture f;
  TempFolder prog;
  gfx::TPrinter printer;
  RecordingPrintPage page;
  ui::testing::UiDriver driver;
};

TEST_F(FszPrtDialog, FirstOpeningShowsTheDefaultsAndStoresThem) {
  Show([&](TFsz_Prt& d) {
    EXPECT_EQ(d.Caption(), "伏図印刷");
    EXPECT_EQ(d.lbFszPrint.Caption(), "1F");
    EXPECT_EQ(printer.Orientation(), gfx::poLandscape);
    for (ui::TCheckBox* cb : {&d.cbFszPrtCol, &d.cbFszPrtCNum, &d.cbFszPrtBeam, &d.cbFszPrtGNum, &d.cbFszPrtWall,
                              &d.cbFszPrtWNum, &d.cbFszPrtFix, &d.cbFszPrtFs, &d.cbFszPrtRNum, &d.cbFszPrtSlab,
                              &d.cbFszPrtSNum}) {
      EXPECT_FALSE(cb->Checked()) << cb->Caption();
    }
    EXPECT_EQ(d.cbFszPrtGNum.Font().Color, gfx::clGreen);
    EXPECT_EQ(d.seColLine.Value(), 3);
    EXPECT_EQ(d.seBeamLine.Value(), 3);
    EXPECT_EQ(d.seWallLIne.Value(), 2);
    for (ui::TSpinEdit* se : {&d.seColLetter, &d.seBeamLetter, &d.seWallLetter, &d.seFixLetter, &d.seRSlabLetter,
                              &d.seSlabletter}) {
      EXPECT_EQ(se->Value(), 60);
    }
    EXPECT_EQ(d.edScale.Text(), "14.310");
    EXPECT_EQ(d.pnFszPrtLetter.Width(), 0) << "the part panel is shown first";
    EXPECT_EQ(d.bbLetterApo.Caption(), "文字/線指定");
  });
  const std::string bytes = FileBytes();
  ASSERT_EQ(bytes.size(), 57u);
  EXPECT_EQ(Int32At(bytes, 0), 0);
  EXPECT_EQ(bytes.substr(4, 7), std::string("\x06" "14.310", 7));
  EXPECT_EQ(bytes.substr(15, 6), std::string(6, '\0'));
  EXPECT_EQ(Int32At(bytes, 21), 3);
  EXPECT_EQ(Int32At(bytes, 29), 2);
  EXPECT_EQ(Int32At(bytes, 53), 60);
}

TEST_F(FszPrtDialog, TickingOneBoxOfAPairUnticksTheOther) {
  Show([&](TFsz_Prt& d) {
    const std::pair<ui::TCheckBox*, ui::TCheckBox*> pairs[] = {{&d.cbFszPrtCol, &d.cbFszPrtCNum},
                                                               {&d.cbFszPrtBeam, &d.cbFszPrtGNum},
                                                               {&d.cbFszPrtWall, &d.cbFszPrtWNum},
                                                               {&d.cbFszPrtFs, &d.cbFszPrtRNum},
                                                               {&d.cbFszPrtSlab, &d.cbFszPrtSNum}};
    for (auto [name, number] : pairs) {
      driver.Click(*name);
      driver.Click(*number);
      EXPECT_FALSE(name->Checked()) << number->Caption();
      EXPECT_TRUE(number->Checked());
      driver.Click(*number);
      EXPECT_FALSE(name->Checked()) << "unticking changes nothing else";
      driver.Click(*number);
      driver.Click(*name);
      EXPECT_FALSE(number->Checked()) << name->Caption();
    }
    d.cbFszPrtFix.SetChecked(true);
    EXPECT_TRUE(d.cbFszPrtFix.Checked());
  });
}

TEST_F(FszPrtDialog, ClosingStoresTheBoxesAsTheyAreAndSpinEditsKeepTheirRange) {
  WriteSettings("12.5", 1, 20);
  Show([&](TFsz_Prt& d) {
    EXPECT_TRUE(d.cbFszPrtWall.Checked());
    EXPECT_EQ(d.seColLine.Value(), 9) << "20 is beyond the spin edit's range";
    EXPECT_EQ(d.edScale.Text(), "12.5");
    driver.Click(d.cbFszPrtWall);
    driver.Click(d.cbFszPrtGNum);
  });
  const std::string bytes = FileBytes();
  EXPECT_EQ(bytes[17], 0) << "壁 unticked";
  EXPECT_EQ(bytes[16], 0) << "number boxes are not stored";
  EXPECT_EQ(Int32At(bytes, 21), 9);
  Show([&](TFsz_Prt& d) { EXPECT_FALSE(d.cbFszPrtGNum.Checked()) << "number boxes start unticked"; });
}

// A number typed outside a spin edit's range (2 where letters take 30 to 70)
// went back to the value before when the box was left, without a word. It
// is told with the range now, the cursor kept; Esc shows the value held, and
// a number of the range is taken by Tab or the close.
TEST_F(FszPrtDialog, ANumberTypedOutsideASpinEditsRangeIsToldOnLeaving) {
  Show([&](TFsz_Prt& d) {
    driver.Click(d.bbLetterApo);
    for (const bool byTab : {true, false}) {
      SCOPED_TRACE(byTab ? "Tab" : "a click on another box");
      driver.Click(d.seColLetter);
      driver.PressKey(d.seColLetter, 'A', ui::ssCtrl);
      driver.Type(d.seColLetter, "2");
      driver.Answer(ui::mrOk, "値が入力範囲外です。入力範囲は\r\n30 から 70 までです。");
      if (byTab) driver.PressKey(d.seColLetter, ui::VK_TAB);
      else driver.Click(d.seBeamLetter);
      EXPECT_TRUE(d.seColLetter.Focused());
      EXPECT_EQ(d.seColLetter.Text(), "2");
      driver.PressKey(d.seColLetter, ui::VK_ESCAPE);
      EXPECT_EQ(d.seColLetter.Text(), "60");
    }
    EXPECT_EQ(driver.Boxes().size(), 2u);
    driver.PressKey(d.seColLetter, 'A', ui::ssCtrl);
    driver.Type(d.seColLetter, "45");
    driver.PressKey(d.seColLetter, ui::VK_TAB);
    EXPECT_EQ(driver.Boxes().size(), 2u);
  });
  EXPECT_EQ(Int32At(FileBytes(), 33), 45) << "seColLetter";
}

TEST_F(FszPrtDialog, EmptyMeasuredTextShowsAndPrintsAsTheDefault) {
  WriteSettings("");
  Show([&](TFsz_Prt& d) {
    EXPECT_EQ(d.edScale.Text(), "14.310");
    d.edScale.SetText("");
    driver.Click(d.bbtb972);
    EXPECT_EQ(d.edScale.Text(), "14.310");
    EXPECT_EQ(d.Settings.Measured, "14.310");
  });
  EXPECT_EQ(page.begun, 1);
  EXPECT_EQ(page.ended, 1);
}

TEST_F(FszPrtDialog, MeasuredValueThatIsNoPositiveNumberIsRefusedBeforeAnyPrint) {
  Show([&](TFsz_Prt& d) {
    for (const char* text : {"0", "abc"}) {
      d.edScale.SetText(text);
      driver.Answer(ui::mrOk, "値を再入力してください!");
      driver.Click(d.bbtb972);
      driver.Answer(ui::mrOk, "値を再入力してください!");
      driver.Click(d.BitBtn1);
    }
  });
  EXPECT_EQ(driver.Boxes().size(), 4u);
  EXPECT_EQ(page.begun, 0);
}

// 14.850 measured, abc typed: 縮尺確認 (or 印刷) refused it and put the
// focus back, which noted abc as what the edit held, so Esc twice left it
// and the close wrote it over the calibration. Esc puts back the length
// held; a close on a text the scale refuses keeps that length.
TEST_F(FszPrtDialog, ARefusedMeasuredTextIsGivenUpByEscAndNeverSaved) {
  WriteSettings("14.850");
  Show([&](TFsz_Prt& d) {
    for (ui::TButton* reader : {&d.BitBtn1, &d.bbtb972}) {
      SCOPED_TRACE(reader->Caption());
      driver.Click(d.edScale);
      driver.PressKey(d.edScale, 'A', ui::ssCtrl);
      driver.Type(d.edScale, "abc");
      driver.Answer(ui::mrOk, "値を再入力してください!");
      driver.Click(*reader);
      ASSERT_TRUE(d.edScale.Focused());
      driver.PressKey(d.edScale, ui::VK_ESCAPE);
      EXPECT_EQ(d.edScale.Text(), "14.850");
      EXPECT_EQ(d.edScale.SelText(), "14.850");
    }
    driver.PressKey(d.edScale, 'A', ui::ssCtrl);
    driver.Type(d.edScale, "abc");
  });
  EXPECT_EQ(driver.Boxes().size(), 2u);
  EXPECT_EQ(page.begun, 0);
  EXPECT_EQ(FileBytes().substr(4, 7), std::string("\x06" "14.850", 7));
}

// 印刷 and the close cut the measured text to its 10 bytes before any
// check: a right-aligned 14.85 typed as 11 bytes was printed and saved as
// "14.", another scale for every print after it. A text too long for its
// record loses the blanks around it first (its value stays); one still too
// long is refused aloud, naming the limit, by 印刷, by the printer choice
// and by the close, and stays in the edit to be mended: nothing printed or
// saved.
TEST_F(FszPrtDialog, AMeasuredTextTooLongIsRefusedAloudNeverCut) {
  struct Case {
    const char* typed;
    const char* kept;  // nullptr: refused
  };
  const Case cases[] = {
      {"     14.85", "     14.85"},  // 10 bytes: kept as typed
      {"      14.85", "14.85"},      // 11 bytes: the blanks dropped, not "14."
      {"14.8512345", "14.8512345"},
      {"14.85123456", nullptr},      // 11 bytes without blanks
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.typed + "\"");
    WriteSettings("14.310");
    const int printed = page.begun;
    Show([&](TFsz_Prt& d) {
      driver.Click(d.edScale);
      driver.PressKey(d.edScale, 'A', ui::ssCtrl);
      driver.Type(d.edScale, c.typed);
      if (c.kept) {
        driver.Click(d.bbtb972);
        EXPECT_EQ(page.begun, printed + 1);
        EXPECT_EQ(d.Settings.Measured, c.kept);
        EXPECT_EQ(d.edScale.Text(), c.kept);
        return;
      }
      const std::size_t boxes = driver.Boxes().size();
      for (ui::TButton* reader : {&d.bbtb972, &d.bbtb973}) {
        SCOPED_TRACE(reader->Caption());
        driver.Answer(ui::mrOk, ByteLengthMessage(10));
        driver.Click(*reader);
        EXPECT_TRUE(d.edScale.Focused());
        EXPECT_EQ(d.edScale.Text(), c.typed) << "kept to be mended";
      }
      driver.Answer(ui::mrOk, ByteLengthMessage(10));
      EXPECT_FALSE(d.CloseQuery());
      EXPECT_EQ(driver.Boxes().size(), boxes + 3);
      EXPECT_EQ(page.begun, printed);
      EXPECT_EQ(d.edScale.Text(), c.typed);
      driver.PressKey(d.edScale, ui::VK_ESCAPE);
      EXPECT_EQ(d.edScale.Text(), "14.310");
    });
    const std::string kept = c.kept ? TextFittingRecord(c.typed, 10).value() : "14.310";
    EXPECT_EQ(FileBytes().substr(4, 1 + kept.size()), std::string(1, static_cast<char>(kept.size())) + kept);
  }
}

TEST_F(FszPrtDialog, SlabNamesAndNumbersTogetherAreRefused) {
  Show([&](TFsz_Prt& d) {
    driver.Click(d.cbFszPrtSlab);
    d.cbFszPrtSNum.OnClick = nullptr;  // as if both had been ticked
    d.cbFszPrtSNum.SetChecked(true);
    driver.Answer(ui::mrOk, "スラブ名称とスラブ番号は同時に印刷できません。");
    driver.Click(d.bbtb972);
  });
  ASSERT_EQ(driver.Boxes().size(), 1u);
  EXPECT_EQ(page.begun, 0);
}

TEST_F(FszPrtDialog, PrintTakesTheTickedBoxesAndLineWidths) {
  AddLine(f.m(), {0, 1});
  f.m().GBW[0][0].Name = "G1";
  Show([&](TFsz_Prt& d) {
    driver.Click(d.cbFszPrtBeam);
    d.seBeamLine.SetValue(7);
    driver.Click(d.bbtb972);
    EXPECT_EQ(d.Settings.ScaleDenominator, 100);
  });
  ASSERT_EQ(page.ended, 1);
  bool title = false, girder = false, label = false;
  for (const auto& c : page.canvas.CallsNamed("DrawText")) title |= c.Text == "1F、梁伏図";
  for (const auto& c : page.canvas.CallsNamed("Polyline")) girder |= c.Pen.Width == 7;
  for (const auto& c : page.canvas.CallsNamed("TextOut")) label |= c.Text == "G1";
  EXPECT_TRUE(title);
  EXPECT_TRUE(girder);
  EXPECT_TRUE(label);
  EXPECT_EQ(PlanPrinting, 0);
}

TEST_F(FszPrtDialog, LetterButtonSwitchesBetweenThePanels) {
  Show([&](TFsz_Prt& d) {
    driver.Click(d.bbLetterApo);
    EXPECT_EQ(d.bbLetterApo.Caption(), "印刷部位指定");
    EXPECT_EQ(d.bbLetterApo.Hint(), "印刷対象部位の指定へ切り替え");
    EXPECT_EQ(d.pnFszPrtPartApo.Width(), 0);
    EXPECT_EQ(d.pnFszPrtLetter.Align(), ui::alClient);
    driver.Click(d.bbLetterApo);
    EXPECT_EQ(d.bbLetterApo.Caption(), "文字/線指定");
    EXPECT_EQ(d.bbLetterApo.Hint(), "文字/線の大きさ指定へ切り替え");
    EXPECT_EQ(d.pnFszPrtLetter.Width(), 0);
    EXPECT_EQ(d.pnFszPrtPartApo.Align(), ui::alClient);
  });
}

TEST_F(FszPrtDialog, MeasuringSheetLengthIsKeptAcrossUses) {
  Show([&](TFsz_Prt& d) {
    driver.Click(d.bbtb974);
    d.edScale.SetText("14.031");
    driver.Click(d.BitBtn1);
    EXPECT_FLOAT_EQ(d.Settings.BaseScale, 3508.0f / 14031.0f);
  });
  EXPECT_EQ(page.ended, 2);
  EXPECT_EQ(Int32At(FileBytes(), 0), 3508);
  EXPECT_EQ(FileBytes().substr(4, 7), std::string("\x06" "14.031", 7));
}

TEST_F(FszPrtDialog, PrinterButtonRunsThePrintDialog) {
  Show([&](TFsz_Prt& d) {
    driver.AnswerPrintDialog(true, gfx::kPdfPrinterName, gfx::poLandscape);
    driver.Click(d.bbtb973);
  });
  EXPECT_TRUE(printer.IsPdf());
}

// A calibration belongs to the printer it was measured on: choosing another
// printer in the print dialog brings that printer's own, or the PDF
// printer's while it has none.
TEST_F(FszPrtDialog, ChoosingAnotherPrinterBringsItsOwnCalibration) {
  PrivateCupsd cupsd({{"Plotter", PrivateCupsd::QueueState::Idle, "", false}});
  ASSERT_TRUE(cupsd.Running());
  gfx::TPrinter& program = gfx::Printer();
  program.UsePdf();
  TFsz_Prt form(f.m(), program, prog.path(), &page);
  auto choose = [&](const std::string& name) {
    driver.AnswerPrintDialog(true, name, gfx::poLandscape);
    driver.Click(form.bbtb973);
  };
  driver.OnModal("Fsz_Prt", [&](ui::TForm&) {
    form.edScale.SetText("14.850");
    choose("Plotter");
    EXPECT_EQ(form.edScale.Text(), "14.850") << "none of its own yet";
    form.edScale.SetText("14.400");
    choose(gfx::kPdfPrinterName);
    EXPECT_EQ(form.edScale.Text(), "14.850");
    choose("Plotter");
    EXPECT_EQ(form.edScale.Text(), "14.400");
    form.Close();
  });
  form.ShowModal();
  program.UsePdf();
  EXPECT_EQ(FileBytes().substr(4, 7), std::string("\x06" "14.850")) << "the PDF printer's stays in its place";
  TPlanPrintSettings plotter;
  LoadPrinterCalibration(prog.path(), "Plotter", plotter);
  EXPECT_EQ(plotter.Measured, "14.400");
}

// The plan and its two calibration sheets (no print dialog) as the
// program's first print while no print server runs: each goes to a PDF
// file, told with the default printer and the cause. Once the server
// answers, the same print goes to the default queue, with the queue's own
// calibration; the PDF printer's stays in its place.
TEST_F(FszPrtDialog, APrintAfterTheServerAnswersGoesToTheDefaultQueueWithItsCalibration) {
  TPlanPrintSettings pdf;
  pdf.Measured = "14.850";
  SavePlanPrintSettings(prog.path(), pdf);
  TPlanPrintSettings queue = pdf;
  queue.CalibrationPrinter = "Vorn";
  queue.Measured = "14.400";
  SavePlanPrintSettings(prog.path(), queue);
  ReturningPrintServer server;
  ASSERT_TRUE(server.Ready());
  gfx::TPrinter& program = gfx::Printer();
  program.UsePdf();
  TFsz_Prt form(f.m(), program, prog.path(), nullptr);
  driver.OnModal("Fsz_Prt", [&](ui::TForm&) {
    for (ui::TButton* button : {&form.bbtb972, &form.bbtb974, &form.BitBtn1}) {
      SCOPED_TRACE(button->Name);
      const auto print = [&] { driver.Click(*button); };
      const ReturningPrintServer::Outcome first = server.FirstPrint(print);
      EXPECT_EQ(form.edScale.Text(), "14.850") << "the PDF printer's calibration";
      server.ExpectTheQueueOnceItAnswers(first, server.PrintAgain(print), 1);
      EXPECT_EQ(form.edScale.Text(), "14.400") << "the queue's own calibration";
    }
    form.Close();
  });
  form.ShowModal();
  EXPECT_EQ(FileBytes().substr(4, 7), std::string("\x06" "14.850")) << "the PDF printer's stays in its place";
}

}  // namespace
}  // namespace vorn::test
