#include "results/window/loss_rate_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "app/length_messages.h"
#include "app/program_tables.h"
#include "calc/core/calc_options.h"
#include "platform/fs/files.h"
#include "platform/ui/testing/ui_driver.h"
#include "results_test_base.h"
#include "support/modal_script.h"

namespace vorn::test {
namespace {

namespace ui = platform::ui;

class LossRateWindow : public ResultsTest {
 protected:
  void Open(std::int32_t mode, const std::function<void(TLossRateForm&)>& script) {
    LossRateFormMode = mode;
    TLossRateForm form(nullptr, rules);
    RunWhileShown(driver, form, "LossRateForm", script);
  }
  void Screenshot(ui::TControl& control, const std::string& name) {
    SaveScreenshot(driver, control, name, dir.path());
  }
  // Rate of bar row r in the file.
  float FileRate(int r) {
    const auto bytes = platform::fs::ReadFile(dir / "LossRateNew.vrn");
    float v = -1;
    if (bytes && bytes->size() >= static_cast<std::size_t>(4 * r)) std::memcpy(&v, bytes->data() + 4 * (r - 1), 4);
    return v;
  }
  void EnterRate(TLossRateForm& f, int row, const std::string& text) {
    driver.ClickCell(f.sgrLossRate, 1, row);
    driver.Type(f.sgrLossRate, text);
    driver.PressKey(f.sgrLossRate, ui::VK_RETURN);
  }
  TCalcOptionControls rules;
  ui::testing::UiDriver driver;
};

TEST_F(LossRateWindow, RatesWithoutAFileAreFourAndEnterStoresAndMovesOn) {
  Open(0, [&](TLossRateForm& f) {
    EXPECT_EQ(f.Caption(), "ロス率設定");
    EXPECT_EQ(f.Width(), 161);
    EXPECT_EQ(f.Height(), 478);
    EXPECT_EQ(f.sgrLossRate.Cells(0, 0), "   径");
    EXPECT_EQ(f.sgrLossRate.Cells(1, 0), "ロス ％");
    EXPECT_EQ(f.sgrLossRate.Cells(0, 2), "D13");
    for (int r = 1; r <= 100; ++r) ASSERT_EQ(f.sgrLossRate.Cells(1, r), "4.00") << r;
    EXPECT_FALSE(platform::fs::FileExists(dir / "LossRateNew.vrn"));  // not written on opening
    Screenshot(f, "loss_rate_mode0.png");
    driver.CheckLayout(f);

    EnterRate(f, 5, "3");
    EXPECT_EQ(f.sgrLossRate.Cells(1, 5), "3.00");
    EXPECT_EQ(f.sgrLossRate.Row(), 6);
    EXPECT_FLOAT_EQ(ws->LossRates[5], 3.0f);

    // A text that is no number is told; the cell shows the rate it held,
    // and the cursor stays on it.
    driver.Answer(ui::mrOk, "値を再入力してください!");
    EnterRate(f, 8, "abc");
    EXPECT_EQ(driver.Boxes().size(), 1u);
    EXPECT_EQ(f.sgrLossRate.Cells(1, 8), "4.00");
    EXPECT_EQ(f.sgrLossRate.Row(), 8);

    f.sgrLossRate.SetTopRow(90);  // scrolled down to the last row
    EnterRate(f, 100, "2.5");
    EXPECT_EQ(f.sgrLossRate.Row(), 100);
    EXPECT_EQ(f.sgrLossRate.Cells(1, 100), "2.50");
  });
  EXPECT_EQ(platform::fs::FileSize(dir / "LossRateNew.vrn"), 400);
  EXPECT_FLOAT_EQ(FileRate(1), 4.0f);
  EXPECT_FLOAT_EQ(FileRate(5), 3.0f);  // bytes 16..19
  EXPECT_FLOAT_EQ(FileRate(8), 4.0f);
  EXPECT_FLOAT_EQ(FileRate(100), 2.5f);
  EXPECT_EQ(rules.rgYoboriItem3, "ﾊﾟﾀﾝ4(固定)=" + YoboriFixed.str());
}

// A cell that is no number when the window closes: the message, the cell
// selected, the window open, neither the rates nor the file changed.
// A bad cell the close meets keeps the window open and the file as it was.
// It is told at once, when the cell is left (see the leaving test below), so
// the close meets one only where the cell is left by the close itself.
TEST_F(LossRateWindow, ABadCellAtClosingKeepsTheWindowAndTheFile) {
  WriteBytes(dir / "LossRateNew.vrn", std::string(400, '\0'));
  Open(0, [&](TLossRateForm& f) {
    EnterRate(f, 3, "1.5");
    driver.ClickCell(f.sgrLossRate, 1, 7);
    driver.Type(f.sgrLossRate, "x");
    ws->LossRates[3] = 9.0f;  // what the rates held before the close
    ASSERT_EQ(f.sgrLossRate.Cells(1, 7), "x");
    driver.Answer(ui::mrOk, "値を再入力してください!");
    EXPECT_FALSE(f.CloseQuery());  // the window's close asks first
    ASSERT_EQ(driver.Boxes().size(), 1u);
    EXPECT_EQ(f.sgrLossRate.Row(), 7);
    EXPECT_EQ(f.sgrLossRate.Cells(1, 7), "0.00");
    EXPECT_FLOAT_EQ(ws->LossRates[3], 9.0f);
    EXPECT_FLOAT_EQ(FileRate(3), 0.0f);
    // The refused cell keeps the cursor, its text selected: typed over.
    driver.Type(f.sgrLossRate, "1");
    driver.PressKey(f.sgrLossRate, ui::VK_RETURN);
  });
  EXPECT_FLOAT_EQ(FileRate(3), 1.5f);
  EXPECT_FLOAT_EQ(FileRate(7), 1.0f);
}

// A rate typed and left without Enter stayed shown and was taken only by
// the close, and a text that is no number went unsaid until then. Every
// way out now stores it as Enter does (3 is 3.00), or tells it at once and
// keeps the cursor in the cell, the close waiting. The refused cell showed
// 0.00 and the close stored it: it now shows the rate it held (4.00),
// selected, and Esc leaves it.
TEST_F(LossRateWindow, ARateLeftWithoutEnterIsStoredOrToldAtOnce) {
  enum class Way { Tab, ShiftTab, OtherCell, Close };
  const std::pair<const char*, Way> ways[] = {
      {"Tab", Way::Tab}, {"Shift+Tab", Way::ShiftTab}, {"another cell", Way::OtherCell}, {"the close", Way::Close}};
  for (const auto& [name, way] : ways) {
    SCOPED_TRACE(name);
    auto leave = [&, way = way](TLossRateForm& f) {
      switch (way) {
        case Way::Tab: driver.PressKey(f.sgrLossRate, ui::VK_TAB); break;
        case Way::ShiftTab: driver.PressKey(f.sgrLossRate, ui::VK_TAB, ui::ssShift); break;
        case Way::OtherCell: driver.ClickCell(f.sgrLossRate, 1, 2); break;
        case Way::Close: f.Close(); break;
      }
    };
    platform::fs::DeleteFile(dir / "LossRateNew.vrn");
    Open(0, [&](TLossRateForm& f) {
      const std::size_t boxes = driver.Boxes().size();
      driver.ClickCell(f.sgrLossRate, 1, 5);
      driver.Type(f.sgrLossRate, "abc");
      driver.Answer(ui::mrOk, "値を再入力してください!");
      leave(f);
      ASSERT_EQ(driver.Boxes().size(), boxes + 1);
      EXPECT_EQ(f.ActiveControl(), &f.sgrLossRate);
      EXPECT_EQ(f.sgrLossRate.Row(), 5);
      EXPECT_EQ(f.sgrLossRate.Cells(1, 5), "4.00");
      EXPECT_FLOAT_EQ(ws->LossRates[5], 4.0f);
      EXPECT_EQ(f.ModalResult(), ui::mrNone);
      driver.PressKey(f.sgrLossRate, ui::VK_ESCAPE);
      EXPECT_EQ(f.sgrLossRate.Cells(1, 5), "4.00");
      driver.Type(f.sgrLossRate, "3");
      leave(f);
      EXPECT_EQ(driver.Boxes().size(), boxes + 1);
      EXPECT_FLOAT_EQ(ws->LossRates[5], 3.0f);
      if (way != Way::Close) {
        EXPECT_EQ(f.sgrLossRate.Cells(1, 5), "3.00");
      }
    });
    EXPECT_FLOAT_EQ(FileRate(5), 3.0f);
  }
}

TEST_F(LossRateWindow, AShortFileLoadsItsRowsAndKeepsTheOtherRates) {
  std::string bytes(40, '\0');
  const float two = 2.0f;
  for (int r = 0; r < 10; ++r) std::memcpy(bytes.data() + 4 * r, &two, 4);
  WriteBytes(dir / "LossRateNew.vrn", bytes);
  for (int r = 1; r <= 100; ++r) ws->LossRates[r] = 6.0f;
  Open(0, [&](TLossRateForm& f) {
    EXPECT_EQ(f.sgrLossRate.Cells(1, 10), "2.00");
    EXPECT_EQ(f.sgrLossRate.Cells(1, 11), "6.00");
  });
  EXPECT_EQ(platform::fs::FileSize(dir / "LossRateNew.vrn"), 400);
}

TEST_F(LossRateWindow, MarginAndJunctionModes) {
  YoboriFixed = "0.8";
  Open(1, [&](TLossRateForm& f) {
    EXPECT_EQ(f.Caption(), "余掘設定");
    EXPECT_EQ(f.Width(), 178);
    EXPECT_EQ(f.edYoboriFix.Text(), "0.8");
    EXPECT_EQ(f.sgrLossRate.Width(), 0);
    Screenshot(f, "loss_rate_mode1.png");
    driver.CheckLayout(f);
  });
  EXPECT_EQ(rules.rgYoboriItem3, "ﾊﾟﾀﾝ4(固定)=0.8");
  EXPECT_FALSE(platform::fs::FileExists(dir / "LossRateNew.vrn"));

  YoboriFixed = "0.8";
  Open(2, [&](TLossRateForm& f) {
    EXPECT_EQ(f.Caption(), "地中梁と基礎の取り合い");
    EXPECT_EQ(f.Width(), 300);
    EXPECT_EQ(f.pbxBetween.Width(), f.pnBetween.Width());
    Screenshot(f, "loss_rate_mode2.png");
    driver.CheckLayout(f);
  });
  EXPECT_EQ(rules.rgYoboriItem3, "ﾊﾟﾀﾝ4(固定)=0.8");
}

// The fixed margin was stored cut to its 10 bytes without a word: a
// right-aligned 0.75 typed as "       0.75" became 0.7, and 1.2345678901
// became 1.23456789. The margin is kept as typed, any text (a text that is
// no number is the calculation's to tell); the blanks of a right-aligned
// number are dropped when the text would not fit otherwise, and a text
// still too long is refused aloud by the close, naming the limit, and
// stays in the edit to be shortened.
TEST_F(LossRateWindow, AFixedMarginIsKeptWholeOrRefusedAloudNeverCut) {
  struct Case {
    const char* typed;
    const char* kept;  // nullptr: refused
  };
  const Case cases[] = {
      {"0.75", "0.75"},
      {"      0.75", "      0.75"},  // 10 bytes: kept as typed
      {"       0.75", "0.75"},       // 11 bytes: its blanks dropped, its value kept
      {"ABC", "ABC"},
      {"1.23456789", "1.23456789"},
      {"1.234567890", nullptr},      // 11 bytes without blanks
      {"０．７５００", nullptr},      // 12 bytes of full-width letters
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.typed + "\"");
    YoboriFixed = "0.8";
    const std::size_t boxes = driver.Boxes().size();
    Open(1, [&](TLossRateForm& f) {
      driver.Click(f.edYoboriFix);
      driver.PressKey(f.edYoboriFix, 'A', ui::ssCtrl);
      driver.Type(f.edYoboriFix, c.typed);
      if (c.kept) return;
      driver.Answer(ui::mrOk, ByteLengthMessage(10));
      EXPECT_FALSE(f.CloseQuery());
      EXPECT_EQ(driver.Boxes().size(), boxes + 1);
      EXPECT_TRUE(f.edYoboriFix.Focused());
      EXPECT_EQ(f.edYoboriFix.Text(), c.typed) << "kept to be shortened";
      driver.PressKey(f.edYoboriFix, 'A', ui::ssCtrl);
      driver.Type(f.edYoboriFix, "0.75");
    });
    EXPECT_EQ(YoboriFixed, c.kept ? c.kept : "0.75");
    EXPECT_EQ(rules.rgYoboriItem3, std::string("ﾊﾟﾀﾝ4(固定)=") + YoboriFixed.str());
  }
}

}  // namespace
}  // namespace vorn::test
