/*
 * Draws single concrete, formwork and rebar lines of a detail table on a recording device and
 * checks where the texts land, how many rows they take and what they add to the totals. A case
 * fills the detail text in sub, builds a block around the shared canvas, grid and sub, and hands
 * it with a record to a line printer. The printer draws, adds its rows and amounts to the block,
 * and can rewrite sub. Recorded calls pile up on the one device, so the cases clear them before
 * drawing at the same coordinates again.
 */
#include "results/pattern2/level1_line_printers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/calc_errors.h"
#include "calc/core/current_records.h"
#include "page_probe.h"
#include "page_test_base.h"

namespace vorn::test {
namespace {

// The 40 x 30 grid: colW 175, rowH 148, top 405; lines start at page row 2 (y0 734).
constexpr int X(int c) { return 5 + 175 * c + 10; }
// Row 2 starts at 405 + 2 * 148 = 701, and text sits 33 pixels lower, hence 734. The next row is
// 148 further down and the lower half of a row 74.
constexpr int kY0 = 734;
constexpr int kRow = 148;

class PatternTwoLevel1Lines : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    // sub has no initializer, so its bytes are cleared before use. This works only while TSubRec
    // stays trivially copyable.
    std::memset(&sub, 0, sizeof sub);
    grid = MemoPageGrid(device, 40, 30);
  }
  // The block works on the fixture's own sub, so a printer's change to it shows in the test.
  // Duplicates counts the further identical members: 0 for one member, 2 for three.
  TLevel1Block Block(int memberKind, int renderKind, int duplicates = 0) {
    TLevel1Block b(device.Canvas(), grid, sub);
    b.MemberKind = memberKind;
    b.RenderKind = renderKind;
    b.Duplicates = duplicates;
    b.Where = "1F 基礎";
    return b;
  }
  // The call that drew text at (x, y), kept while the recording lasts.
  const TCanvasCall* At(int x, int y) {
    // The first match in drawing order wins. The pointer refers into Calls and is invalid once the
    // recording is cleared or grows.
    for (const TCanvasCall& c : device.Recording().Calls)
      if (c.Name == "TextOut" && c.Args == std::vector<int>{x, y}) return &c;
    return nullptr;
  }
  // Nothing drawn at the spot gives an empty string, so comparing with "" checks that a cell
  // stayed blank.
  std::string TextAtXY(int x, int y) {
    const TCanvasCall* c = At(x, y);
    return c ? c->Text : "";
  }
  TRecordingReportDevice device = A4Landscape();
  TMemoPageGrid grid;
  TSubRec sub;
};

TEST_F(PatternTwoLevel1Lines, ConcreteLines) {
  struct Case {
    const char* name;
    int memberKind, renderKind, duplicates;
    std::int32_t code;
    const char* formula;
    const char* quantity;
    const char* text1;
    std::vector<std::pair<int, std::string>> sizeRows;  // y, text
    std::vector<std::string> quantities;                // per row
    const char* total;
  };
  // The letters A to D end the parts of the detail text; an opening is name?formula, with %
  // between openings. Example, the wall with p1 and p3: 5.00*3.00*0.20 = 3.00, p1 0.04, the
  // opening -0.40 and p3 0.06 take four rows and add up to 2.70. The slope of the footing,
  // 0.10*(4.00+1.00) = 0.50, has its text split at B over two half rows but counts as one row.
  const Case cases[] = {
      {"a plain line", 3, 0, 0, 101, "0.40*0.80*3.90", "=1.25*1", "", {{kY0, "0.40x0.80x3.90"}}, {"   1.25"}, "1.25"},
      {"a sloped footing: the rectangle, then the slope over a row and a half", 1, 1, 0, 101, "x", "=2.50*1",
       "2.00*2.00*0.50A0.10*(4.00B+1.00)",
       {{kY0, "2.00x2.00x0.50"}, {405 + 2 * kRow + 6 + kRow, "0.10x(4.00"}, {405 + 2 * kRow + 6 + kRow + 74, "+1.00)"}},
       {"   2.00", "   0.50"}, "2.50"},
      {"a wall with a named and an unnamed opening", 7, 7, 0, 101, "x", "=2.55*1",
       "5.00*3.00*0.20A#BAD1?1.00*2.00*0.20%?0.50*0.50*0.20#C#D",
       {{kY0, "5.00x3.00x0.20"}, {kY0 + kRow, "-1.00x2.00x0.20"}, {kY0 + 2 * kRow, "-0.50x0.50x0.20"}},
       {"   3.00", "  -0.40", "  -0.05"}, "2.55"},
      {"a wall with p1, one opening and p3", 7, 7, 0, 101, "x", "=2.70*1",
       "5.00*3.00*0.20A0.20*0.20*1.00#BAD1?1.00*2.00*0.20#C0.10*0.20*3.00#D",
       {{kY0, "5.00x3.00x0.20"}, {kY0 + kRow, "0.20x0.20x1.00"}, {kY0 + 2 * kRow, "-1.00x2.00x0.20"},
        {kY0 + 3 * kRow, "0.10x0.20x3.00"}},
       {"   3.00", "   0.04", "  -0.40", "   0.06"}, "2.70"},
      {"a girder: p1, p2 a row each, p3 by the half-row rule", 4, 4, 0, 101, "x", "=1.65*1",
       "0.40*0.80*5.00A0.10*0.10*5.00B(0.30*0.20c+0.10*0.20)*2C-(0.30*0.20c+0.10*0.20)*2D",
       {{kY0, "0.40x0.80x5.00"}, {kY0 + kRow, "0.10x0.10x5.00"}, {kY0 + 2 * kRow, "(0.30x0.20c+0.10x0.20)x2"},
        {kY0 + 3 * kRow, "-(0.30x0.20"}, {kY0 + 3 * kRow + 74, "     +0.10x0.20x2)"}}, 
       {"   1.60", "   0.05", "   0.16", "  -0.16"}, "1.65"},
      {"an additional line from its own formula", 1, 1, 0, 102, "1.00*1.00", "=1.00*1", "2.00*2.00*0.50A0.10B0.20",
       {{kY0, "1.00x1.00"}}, {"   1.00"}, "1.00"},
      {"three identical members", 3, 0, 2, 101, "0.50*0.50*3.00", "=0.75*1", "", {{kY0, "0.50x0.50x3.00"}},
       {"   2.25"}, "2.25"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    device.Recording().Calls.clear();
    // Without this a detail text from the previous case could reach a case that has none.
    std::memset(&sub, 0, sizeof sub);
    sub.ConDetail = c.text1;
    TLevel1Block b = Block(c.memberKind, c.renderKind, c.duplicates);
    TLevel1Rec rec = Level1Line(c.code, "F1", c.formula, c.quantity, "");
    rec.Name2 = "Fc21";
    // Asked before drawing, because a block is placed by this number; it must agree with the rows
    // the printer then uses.
    const int needed = ConcreteRowsNeeded(b, rec);
    PrintConcreteLine(b, rec, 2);
    const TCanvasCall* kind = At(540, kY0);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->Text, "Fc21");
    EXPECT_EQ(kind->Font.Size(), 6);
    for (const auto& [y, text] : c.sizeRows) EXPECT_EQ(TextAtXY(715, y), text) << y;
    for (std::size_t k = 0; k < c.quantities.size(); ++k) {
      const int y = kY0 + static_cast<int>(k) * kRow;
      EXPECT_EQ(TextAtXY(1940, y), c.quantities[k]) << k;
      // The places are the factor 1 of the quantity text plus the duplicates, so three identical
      // members show 3 and 0.75 becomes 2.25.
      EXPECT_EQ(TextAtXY(1765, y), PadLeft(std::to_string(1 + c.duplicates), 3)) << k;
    }
    // The row under the last quantity must be blank, which catches a printer that draws one row
    // too many.
    EXPECT_EQ(TextAtXY(1940, kY0 + static_cast<int>(c.quantities.size()) * kRow), "");
    EXPECT_EQ(b.BlockConTotal, c.total);
    EXPECT_EQ(b.ConRows, needed);
    EXPECT_EQ(needed, static_cast<int>(c.quantities.size()));
  }
  // The wall openings' names in the kind column, "開口" for the unnamed one.
  device.Recording().Calls.clear();
  sub.ConDetail = "5.00*3.00*0.20A#BAD1?1.00*2.00*0.20%?0.50*0.50*0.20#C#D";
  TLevel1Block b = Block(7, 7);
  PrintConcreteLine(b, Level1Line(101, "W1", "x", "=2.55*1", ""), 2);
  EXPECT_EQ(TextAtXY(540, kY0 + kRow), "AD1");
  EXPECT_EQ(TextAtXY(540, kY0 + 2 * kRow), "開口");
  EXPECT_EQ(At(540, kY0 + 2 * kRow)->Font.Size(), 6);
  // A size text of 31 characters is drawn at size 7.
  device.Recording().Calls.clear();
  TLevel1Block plain = Block(3, 0);
  PrintConcreteLine(plain, Level1Line(101, "C1", "0.40*0.80*3.90+0.40*0.80*3.9000", "=1.00*1", ""), 2);
  EXPECT_EQ(At(715, kY0)->Font.Size(), 7);
  // A places text that is no whole number stops with the line named.
  device.Recording().Calls.clear();
  // Caught by hand rather than with a throw macro, so that the message can be searched for the
  // member name and the offending text.
  try {
    PrintConcreteLine(plain, Level1Line(101, "C1", "1", "=1.00*2.5", ""), 2);
    ADD_FAILURE() << "no error";
  } catch (const TCalcError& e) {
    EXPECT_NE(std::string(e.what()).find("C1"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("2.5"), std::string::npos);
  }
}

// The bracket (1.20+0.80) is replaced by 2.00 in sub.KataDetail itself. The second print therefore
// meets an already folded text and must leave it as it is.
TEST_F(PatternTwoLevel1Lines, FootingFormworkBracketIsFoldedOnce) {
  sub.KataDetail = "(1.20+0.80)*2*0.50A0.10*(1.00B+1.00)";
  TLevel1Block b = Block(1, 1);
  TLevel1Rec rec = Level1Line(201, "F1", "x", "=2.20*1", "");
  rec.Name2 = "普通";
  PrintFormworkLine(b, rec, 2);
  EXPECT_EQ(TextAtXY(2465, kY0), "2.00x2x0.50");
  EXPECT_EQ(sub.KataDetail, "2.00*2*0.50A0.10*(1.00B+1.00)");
  EXPECT_EQ(b.BlockKataTotal, "2.20");  // 2.00 + the slope 0.10 x 2.00
  // The same block prints again at row 5, so its row count grows from 2 to 4, while the rows
  // needed for one line remain 2.
  PrintFormworkLine(b, rec, 5);
  EXPECT_EQ(sub.KataDetail, "2.00*2*0.50A0.10*(1.00B+1.00)");
  EXPECT_EQ(TextAtXY(2465, 405 + 5 * kRow + 33), "2.00x2x0.50");
  EXPECT_EQ(b.KataRows, 4);
  EXPECT_EQ(FormworkRowsNeeded(b, rec), 2);
}

TEST_F(PatternTwoLevel1Lines, RebarLines) {
  BarNames[3] = "D16";
  BarWeights[3] = 1.56f;
  struct Case {
    const char* name;
    int memberKind, renderKind, duplicates;
    std::int32_t code;
    const char *shape, *size, *formula, *quantity, *welds;
    std::vector<std::pair<std::pair<int, int>, std::string>> texts;  // (x, y) -> text
    double kg;
    int rows;
  };
  const int y1 = kY0 + kRow;
  // The places of the first case are 2 + 2 duplicates = 4, so the length is 4.20 * 6 * 4 = 100.80
  // and the welds are 4.0. The wall bar splits at the minus sign: 12.00 * 3 = 36.00 and -2.40 * 3
  // = -7.20 on two rows, with the weight taken from 28.80. An unknown size still shows its length
  // but adds no weight.
  const Case cases[] = {
      {"three identical members", 3, 0, 2, 2101, "主筋", "D13", "4.20", "=4.20*6*2", "1.0",
       {{{5615, kY0}, "   4.20"}, {{5965, kY0}, "  6"}, {{6140, kY0}, "  4"}, {{6315, kY0}, " 100.80"},
        {{X(38), kY0}, "   4.0"}, {{X(26), kY0}, "4.20"}},
       4 * 25.20 * 0.995f, 1},
      {"a slab bar with an anchored lower text", 6, 0, 0, 2101, "上端/片ア", "D13", "4.00", "=4.00*1*1", "0.0",
       {{{X(23), 709}, "上端"}, {{X(23), 783}, "     片アンカ"}, {{X(38), kY0}, ""}}, 4.0 * 0.995f, 1},
      {"a wall bar with a deducted term", 7, 7, 0, 2101, "縦筋", "D13", "12.0-2.4", "=9.60*3", "",
       {{{5615, kY0}, "  12.00"}, {{5615, y1}, "  -2.40"}, {{5965, kY0}, ""}, {{6140, kY0}, "  3"}, {{6140, y1}, "  3"},
        {{6315, kY0}, "  36.00"}, {{6315, y1}, "  -7.20"}, {{X(23), y1}, "(開口控除)"}, {{X(26), kY0}, "12.0"},
        {{X(26), y1}, "-2.4"}},
       3 * 9.60 * 0.995f, 2},
      {"an opening deduction line stays on one row", 7, 7, 0, 2101, "縦筋開口控除", "D13", "3.0-1.0", "=2.00*3", "",
       {{{5615, kY0}, "   2.00"}, {{6315, kY0}, "   6.00"}, {{5615, y1}, ""}}, 6 * 0.995f, 1},
      {"a size missing from the bar table", 3, 0, 0, 2101, "主筋", "D99", "4.00", "=4.00*2*1", "",
       {{{6315, kY0}, "   8.00"}}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    device.Recording().Calls.clear();
    TLevel1Block b = Block(c.memberKind, c.renderKind, c.duplicates);
    TLevel1Rec rec = Level1Line(c.code, "X1", c.formula, c.quantity, "", c.welds);
    rec.Name2 = c.shape;
    rec.Name3 = c.size;
    EXPECT_EQ(RebarRowsNeeded(b, rec), c.rows);
    PrintRebarLine(b, rec, 2);
    for (const auto& [at, text] : c.texts) EXPECT_EQ(TextAtXY(at.first, at.second), text) << at.first << "," << at.second;
    // The tolerance is just over half of 0.01, enough for a total rounded to two decimals.
    EXPECT_NEAR(CellValue(b.BlockReBarKg), c.kg, 0.006);
    EXPECT_EQ(b.ReBarRows, c.rows);
  }
}

}  // namespace
}  // namespace vorn::test
