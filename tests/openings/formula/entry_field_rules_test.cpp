// The head-field and cell rules: what a typed text stores, what the field
// or cell shows afterwards, and the messages.
#include <string>

#include "opt_cal_fixture.h"

namespace vorn::test {
namespace {

using EntryFieldRules = OptCalTest;

// A name longer than the entry's 6 bytes was stored cut while the field
// showed it whole: it is told now, saying how long a name may be, and
// nothing is stored. A double-byte character counts two bytes.
TEST_F(EntryFieldRules, NameOfSixBytesCountsTheNewEntryALongerOneIsTold) {
  model.CurEntry = 0;
  EXPECT_EQ(model.ReadEntryName("ABCDEFGH"), std::nullopt);
  EXPECT_EQ(view.messages, std::vector<std::string>{"名称は半角６文字（全角３文字）以内で入力して下さい"});
  EXPECT_EQ(model.PartCounts[0], 0);
  EXPECT_EQ(model.ReadEntryName("ABCDEF"), "ABCDEF");
  EXPECT_EQ(model.CurOpt.Name.str(), "ABCDEF");
  EXPECT_EQ(model.PartCounts[0], 1);
  EXPECT_EQ(view.counts[0], std::string(12, ' ') + "1");
  EXPECT_EQ(model.ReadEntryName(""), "***");
  EXPECT_EQ(model.CurOpt.Name.str(), "***");
  EXPECT_EQ(model.PartCounts[0], 1);  // counted once
  EXPECT_EQ(model.ReadEntryName("階段ABC"), std::nullopt);  // 7 bytes
  EXPECT_EQ(model.ReadEntryName("階段AB"), "階段AB");
  EXPECT_EQ(model.CurOpt.Name.str(), "階段AB");
}

TEST_F(EntryFieldRules, HeadNumbersStoreOrGiveTheConversionMessage) {
  EXPECT_EQ(model.ReadMultiplier("3"), "  3");
  EXPECT_EQ(model.CurOpt.Multiplier, 3);
  EXPECT_EQ(model.ReadMultiplier("x"), std::nullopt);
  EXPECT_EQ(model.CurOpt.Multiplier, 3);
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0], "'x' は有効な整数ではありません。");

  EXPECT_EQ(model.ReadVariableA("0.12345"), "0.123");
  EXPECT_EQ(model.ReadVariableB("2"), "2.000");
  model.CurGrid = kGridConcrete;
  // As the calculation reads them: "0.123*2.000" = 0.246, with 2 decimals 0.25.
  EXPECT_EQ(model.RowResultValue("a*B", "1", 0), "0.250");
  EXPECT_EQ(model.ReadVariableC("1,5"), std::nullopt);
  EXPECT_EQ(view.messages.back(), "'1,5' は有効な浮動小数点数ではありません。");

  EXPECT_EQ(model.ReadAnchorFactor("40"), " 40");
  EXPECT_EQ(model.ReadLapFactor("45"), " 45");
  EXPECT_EQ(model.ReadExtraFactor("5"), "  5");
  EXPECT_EQ(model.CurOpt.AnchorFactor, 40);
  EXPECT_EQ(model.CurOpt.LapFactor, 45);
  EXPECT_EQ(model.CurOpt.ExtraFactor, 5);
  EXPECT_EQ(model.LookUpBarName("D16", 0, true), "D16");
  EXPECT_EQ(model.CurOpt.WeldThreshold, 3);
  EXPECT_EQ(model.LookUpBarName("d16", 0, true), "D");
  EXPECT_EQ(model.CurOpt.WeldThreshold, 3);
}

// 圧 shows "D" when the entry has no threshold and takes a size typed after
// that "D" or over it; "D" alone or an empty field is no threshold, and a
// text that names no bar is refused aloud with the threshold kept.
TEST_F(EntryFieldRules, WeldThresholdTakesATypedSizeOrRefusesItAloud) {
  struct Case {
    const char* typed;
    std::optional<std::string> shown;  // nullopt: refused
    std::int32_t stored;               // BarNames row after Enter
  } cases[] = {
      {"D16", "D16", 3}, {"DD13", "D13", 2}, {"13", "D13", 2},
      {"D", "D", 0},  // no threshold, not an unnamed row
      {"", "D", 0},
      {"d16", std::nullopt, 9},  {"D99", std::nullopt, 9}, {"13D", std::nullopt, 9},
  };
  for (const Case& c : cases) {
    model.CurOpt.WeldThreshold = 9;
    view.messages.clear();
    EXPECT_EQ(model.ReadWeldThreshold(c.typed), c.shown) << c.typed;
    EXPECT_EQ(model.CurOpt.WeldThreshold, c.stored) << c.typed;
    const std::vector<std::string> told =
        c.shown ? std::vector<std::string>{} : std::vector<std::string>{"該当する鉄筋径が登録されていません。"};
    EXPECT_EQ(view.messages, told) << c.typed;
  }
}

TEST_F(EntryFieldRules, FloorsComeFromTheListTopFloorFirst) {
  // Seven floors: item 0 is floor 7, item 5 floor 2.
  const std::string second = FloorNames[2].str();
  EXPECT_EQ(model.ReadFloorFrom(second), 5);
  EXPECT_EQ(model.CurOpt.FloorFrom, 2);
  EXPECT_EQ(model.ReadFloorTo("", second), 5);
  EXPECT_EQ(model.CurOpt.FloorTo, 2);
  model.CurPart = 6;
  EXPECT_EQ(model.ReadFloorFrom(""), 5);  // none chosen: floor 2 from part 6 on
  model.CurPart = 5;
  EXPECT_EQ(model.ReadFloorFrom(""), 6);
  EXPECT_EQ(model.CurOpt.FloorFrom, 1);
}

TEST_F(EntryFieldRules, KindCellsStoreAndShow) {
  struct Case {
    int grid;
    const char* text;
    const char* shown;
    std::int32_t kind;
    const char* message;
  };
  const Case cases[] = {
      {1, "0", "*", 0, nullptr},
      {1, "*", "*", 0, nullptr},
      {1, "", "*", 0, nullptr},
      {1, "2", "2", 2, nullptr},
      {1, "-1", "-1", -1, nullptr},  // skipped by the calculation, stored as typed
      {1, "3", "*", 0, "該当するコンクリート種類が登録されていません。"},
      {1, "101", "*", 0, "該当するコンクリート種類が登録されていません。"},
      {2, "", "1", 1, nullptr},
      {2, "2", "2", 2, nullptr},
      {2, "3", "1", 1, "該当する型枠種類が登録されていません。"},
      {2, "0", "1", 1, "該当する型枠種類が登録されていません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " in grid " + std::to_string(c.grid));
    view.messages.clear();
    ASSERT_TRUE(Enter(c.grid, 1, 4, c.text));
    EXPECT_EQ(view.Cell(c.grid, 1, 4), c.shown);
    const std::int32_t kind = c.grid == 1 ? model.CurOpt.ConcreteRows[3].Kind : model.CurOpt.FormworkRows[3].Kind;
    EXPECT_EQ(kind, c.kind);
    if (c.message) {
      ASSERT_EQ(view.messages.size(), 1u);
      EXPECT_EQ(view.messages[0], c.message);
    } else {
      EXPECT_TRUE(view.messages.empty());
    }
  }
  view.messages.clear();
  EXPECT_FALSE(Enter(1, 1, 4, "x"));  // a letter in a number cell: message, nothing lost
  EXPECT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(model.CurOpt.ConcreteRows[3].Kind, 0);
}

TEST_F(EntryFieldRules, FormulaCellsStoreAcceptedTextAndKeepRefusedOnes) {
  ASSERT_TRUE(Enter(1, 2, 1, "2*3"));
  ASSERT_TRUE(Enter(1, 3, 1, "7/2"));
  EXPECT_EQ(model.CurOpt.ConcreteRows[0].Formula.str(), "2*3");
  EXPECT_EQ(model.CurOpt.ConcreteRows[0].Multiplier.str(), "7/2");
  EXPECT_EQ(view.Cell(1, 4, 1), "21.000");
  EXPECT_FALSE(Enter(1, 2, 1, "2,5"));
  EXPECT_EQ(view.Cell(1, 2, 1), "2*3");
  EXPECT_EQ(model.CurOpt.ConcreteRows[0].Formula.str(), "2*3");
  ASSERT_TRUE(Enter(1, 2, 1, ""));  // emptied
  EXPECT_EQ(model.CurOpt.ConcreteRows[0].Formula.str(), "");
  EXPECT_EQ(view.Cell(1, 4, 1), "0.000");
  ASSERT_TRUE(Enter(1, 4, 1, "99"));  // a result column only moves on
  EXPECT_EQ(view.Cell(1, 4, 1), "0.000");
  // A memo as long as the row keeps (the memo editor takes no more).
  ASSERT_TRUE(Enter(1, 5, 1, "一二三四五六"));
  EXPECT_EQ(model.CurOpt.ConcreteRows[0].Memo.str(), "一二三四五六");
  // Earthwork grid 7 shows slot 2.
  ASSERT_TRUE(Enter(7, 1, 3, "1.5"));
  ASSERT_TRUE(Enter(7, 2, 3, "2"));
  EXPECT_EQ(EarthSlot(model.CurOpt, 2)[2].Formula.str(), "1.5");
  EXPECT_EQ(view.Cell(7, 3, 3), "3.000");
}

TEST_F(EntryFieldRules, UnknownBarIsRefusedAndKeepsTheRowsBar) {
  ASSERT_TRUE(Enter(3, 1, 2, "D19"));
  EXPECT_EQ(model.CurOpt.RebarRows[1].Bar, 4);
  // Refused with a message: the cell and the row keep D19.
  EXPECT_FALSE(Enter(3, 1, 2, "D99"));
  ASSERT_FALSE(view.messages.empty());
  EXPECT_EQ(view.messages.back(), "該当する鉄筋径が登録されていません。");
  EXPECT_EQ(view.Cell(3, 1, 2), "D19");
  EXPECT_EQ(model.CurOpt.RebarRows[1].Bar, 4);
  ASSERT_TRUE(Enter(12, 1, 1, "D22"));
  EXPECT_EQ(model.CurOpt.WeldRows[0].Bar, 5);
}

TEST_F(EntryFieldRules, BarCellTakesANameTypedAfterItsD) {
  struct Case {
    const char* typed;
    std::int32_t bar;  // BarNames row stored
    const char* shown;
  };
  const Case cases[] = {
      {"D13", 2, "D13"},
      {"DD13", 2, "D13"},  // the whole name typed after the "D" the cell shows
      {"D", 0, "D"},       // no bar
      {"", 0, "D"},
  };
  for (const Case& c : cases) {
    model.CurOpt.RebarRows[2].Bar = 9;
    ASSERT_TRUE(Enter(3, 1, 3, c.typed)) << c.typed;
    EXPECT_EQ(model.CurOpt.RebarRows[2].Bar, c.bar) << c.typed;
    EXPECT_EQ(view.Cell(3, 1, 3), c.shown) << c.typed;
  }
  EXPECT_TRUE(view.messages.empty());
}

TEST_F(EntryFieldRules, ShiftDeleteResetsTheRow) {
  ASSERT_TRUE(Enter(3, 1, 5, "D13"));
  ASSERT_TRUE(Enter(3, 2, 5, "2.5"));
  ASSERT_TRUE(Enter(3, 3, 5, "2"));
  ASSERT_TRUE(Enter(3, 6, 5, "10"));
  ASSERT_TRUE(Enter(3, 8, 5, "memo"));
  EXPECT_EQ(view.Cell(3, 7, 5), "25.000");
  model.CurGrid = kGridRebar;
  model.ResetRow(5);
  const char* expected[] = {"D", "", "0", "0", "0", "", "0.000", ""};
  for (int col = 1; col <= 8; ++col) EXPECT_EQ(view.Cell(3, col, 5), expected[col - 1]) << "column " << col;
  const TOptRebarRow zero{};
  EXPECT_EQ(std::memcmp(&model.CurOpt.RebarRows[4], &zero, sizeof zero), 0);
}

}  // namespace
}  // namespace vorn::test
