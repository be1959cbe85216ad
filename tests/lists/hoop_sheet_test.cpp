/*
 * Tests the hoop sheet: reading typed texts into hoop lines, giving back the text to show, moving
 * between the boxes and storing the shape and range choices. StoreHoopField takes a field from 1
 * to 8 and a line from 1 to 6 and returns the text for the box, or no value after a message when
 * the input is refused. ListKind decides whether the column or the pedestal record is written. The
 * fixture fills the global BarNames, because bar texts are looked up there.
 */
#include <gtest/gtest.h>

#include "app/program_tables.h"
#include "lists/hoop_sheet.h"
#include "list_test_support.h"
#include "recording_list_view.h"

namespace vorn {
namespace {

class HoopSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // BarNames is shared by the whole program, so it is emptied first; just D10 and D13 can then
    // be found. Their places matter too: a line stores the index, so D13 is kept as 6.
    for (auto& n : BarNames) n.clear();
    BarNames[5] = "D10";
    BarNames[6] = "D13";
    m.ListKind = kListColumn;
  }
  TMemberLists m;
  test::RecordingListView view;
};

// Mode 1 writes a pitch with "@", mode 0 a count with "本". NumberStart gives the byte offset of
// the first digit, 2 behind the two-byte "本"; with no digit it gives the length plus 1, hence 2
// for "D" and 1 for an empty text.
TEST_F(HoopSheetTest, TextsAndCodes) {
  EXPECT_EQ(HoopValueText(0, 1), "@");
  EXPECT_EQ(HoopValueText(200, 1), "@200");
  EXPECT_EQ(HoopValueText(4, 0), "本4");
  EXPECT_EQ(NumberStart("@150"), 1);
  EXPECT_EQ(NumberStart("D"), 2);
  EXPECT_EQ(NumberStart(""), 1);
  EXPECT_EQ(NumberStart("本4"), 2);
  EXPECT_EQ(NumText3OrBlank(0.0f), "");
  EXPECT_EQ(NumText3OrBlank(0.25f), "0.250");
  // Older single codes: C = v + 1, G = C, but G = 1 for v = 1.
  EXPECT_EQ(HoopShapeFromOldCode(0), 101);
  // The new code is C * 100 + G. Old code 3 gives C = 4 and G = 4, so 404; old code 1 gives C = 2
  // but G = 1, so 201. A code such as 305 is already in the new form and stays.
  EXPECT_EQ(HoopShapeFromOldCode(1), 201);
  EXPECT_EQ(HoopShapeFromOldCode(3), 404);
  EXPECT_EQ(HoopShapeFromOldCode(10), 1111);
  EXPECT_EQ(HoopShapeFromOldCode(305), 305);
  std::int32_t field = 0, line = 0;
  // The name splits into field and line. edHoopYMul and edHoopYM begin alike, so the longer one
  // must not be taken for the shorter, and a line above 6 is turned down.
  ASSERT_TRUE(HoopEditPlace("edHoopYMul4", field, line));
  EXPECT_EQ(field, 6);
  EXPECT_EQ(line, 4);
  ASSERT_TRUE(HoopEditPlace("edHoopYM4", field, line));
  EXPECT_EQ(field, 5);
  EXPECT_FALSE(HoopEditPlace("edHoopYM7", field, line));
}

TEST_F(HoopSheetTest, StoresEachFieldAndGivesItsText) {
  struct Case {
    int field, line;
    const char* typed;
    const char* shown;
  };
  // The columns are field, line, typed text and text shown afterwards. A bare number in field 2
  // counts as a number of bars and gets the mark "本", a lone "@" means pitch 0, and an empty count
  // becomes 0. The lengths in fields 5 and 7 come back just as typed, unit and blanks included.
  const Case cases[] = {{1, 3, "D13", "D13"},  {2, 3, "@150", "@150"}, {2, 4, "本 4 ", "本4"},
                        {2, 1, "@", "@0"},      {2, 2, "7", "本7"},      {3, 5, "", "0"},
                        {4, 5, "3", "3"},       {5, 5, "1.5m", "1.5m"},  {6, 6, "", "0"},
                        {7, 6, " 0.3 ", " 0.3 "}, {8, 6, " 2", "2"},     {1, 6, "D", "D"}};
  for (const Case& c : cases) {
    const auto shown = StoreHoopField(m, view, c.field, c.line, c.typed);
    ASSERT_TRUE(shown.has_value()) << c.typed;
    EXPECT_EQ(*shown, c.shown) << c.field << " " << c.typed;
  }
  const auto& h = m.ColumnHoopBuf.Lines;
  EXPECT_EQ(h[2].Dia, 6);
  EXPECT_EQ(h[2].DiaCount, 1);
  EXPECT_EQ(h[2].Value, 150);
  EXPECT_EQ(h[2].Mode, 1);
  EXPECT_EQ(h[3].Value, 4);
  EXPECT_EQ(h[3].Mode, 0);
  EXPECT_EQ(h[1].Value, 7);
  EXPECT_EQ(h[4].CountX, 0);
  EXPECT_EQ(h[4].CountY, 3);
  // The unit is dropped for the stored number, although the box goes on showing 1.5m.
  EXPECT_FLOAT_EQ(h[4].AdjustX, 1.5f);
  EXPECT_EQ(h[5].AdjustXTimes, 0);
  EXPECT_FLOAT_EQ(h[5].AdjustY, 0.3f);
  EXPECT_EQ(h[5].AdjustYTimes, 2);
  EXPECT_EQ(h[5].Dia, 0);
  EXPECT_EQ(h[5].DiaCount, 0);
  EXPECT_TRUE(view.messages.empty());
}

// The bar box shows "D" for no bar: a size typed after it or over it names
// its bar; a text naming none is refused aloud and the line keeps its bar.
TEST_F(HoopSheetTest, ABarTypedAfterOrOverTheDIsKeptAnyOtherRefusedAloud) {
  THoopLine& h = m.ColumnHoopBuf.Lines[1];
  for (const char* typed : {"13", "DD13", "D13"}) {
    // Cleared before each text, so that every spelling has to find the bar by itself.
    h.Dia = 0;
    EXPECT_EQ(StoreHoopField(m, view, 1, 2, typed), std::optional<std::string>("D13")) << typed;
    EXPECT_EQ(h.Dia, 6) << typed;
  }
  EXPECT_TRUE(view.messages.empty());
  // A refusal returns no value and leaves both the index and the count of the last accepted bar.
  EXPECT_EQ(StoreHoopField(m, view, 1, 2, "D99"), std::nullopt);
  EXPECT_EQ(h.Dia, 6);
  EXPECT_EQ(h.DiaCount, 1);
  EXPECT_EQ(view.messages, std::vector<std::string>{"該当する鉄筋径が登録されていません。"});
}

TEST_F(HoopSheetTest, NoNumberShowsTheConversionErrorAndKeepsTheValue) {
  THoopLine& h = m.ColumnHoopBuf.Lines[0];
  // Values that none of the refused texts would give, so any partial write is seen. Mode matters
  // most: "本x" carries the count mark, yet the line must stay a pitch, so the mode may change only
  // once the number has been read.
  h.CountX = 4;
  h.Value = 100;
  h.Mode = 1;
  h.AdjustX = 0.5f;
  EXPECT_FALSE(StoreHoopField(m, view, 3, 1, "x").has_value());
  EXPECT_FALSE(StoreHoopField(m, view, 2, 1, "本x").has_value());
  // The unit is cut off before the number is read, which is why the message quotes 0.5.5 without
  // the m.
  EXPECT_FALSE(StoreHoopField(m, view, 5, 1, "0.5.5m").has_value());
  EXPECT_EQ(h.CountX, 4);
  EXPECT_EQ(h.Value, 100);
  EXPECT_EQ(h.Mode, 1);
  EXPECT_FLOAT_EQ(h.AdjustX, 0.5f);
  ASSERT_EQ(view.messages.size(), 3u);
  EXPECT_EQ(view.messages[0], "'x' は有効な整数ではありません。");
  EXPECT_EQ(view.messages[2], "'0.5.5' は有効な浮動小数点数ではありません。");
}

// The number after "@" or "本" was cut to 10 bytes before it was read: a
// pitch typed with leading zeros (@00000000150) was kept as 15, a count too
// large for the record (@12345678901) as 1234567890. The whole number is
// read now, and one that no 32-bit integer holds is refused aloud.
TEST_F(HoopSheetTest, TheWholeNumberAfterTheMarkIsReadNeverItsFirstTenBytes) {
  struct Case {
    const char* typed;
    std::int32_t value;  // 0: refused, the line keeps 7
    std::uint8_t mode;
  };
  const Case cases[] = {{"@00000000150", 150, 1},           // 11 bytes after the mark
                        {"本 00000000004 ", 4, 0},            // blanks around, 11 digits
                        {"@02147483647", 2147483647, 1},    // the largest count, 11 bytes
                        {"@0000000000150", 150, 1}};         // 13 bytes
  THoopLine& h = m.ColumnHoopBuf.Lines[0];
  for (const Case& c : cases) {
    // Set back to 7 before each text, so a result left from the previous case cannot pass.
    h.Value = 7;
    const auto shown = StoreHoopField(m, view, 2, 1, c.typed);
    ASSERT_TRUE(shown.has_value()) << c.typed;
    EXPECT_EQ(h.Value, c.value) << c.typed;
    EXPECT_EQ(h.Mode, c.mode) << c.typed;
  }
  // The box keeps the text as typed, leading zeros included, while the record holds 150.
  EXPECT_EQ(*StoreHoopField(m, view, 2, 1, "@00000000150"), "@00000000150");
  EXPECT_TRUE(view.messages.empty());
  h.Value = 7;
  // The line is set to a count, so a refused "@" text that still switched the mode would be
  // noticed. 2147483648 is just one above the largest value accepted before.
  h.Mode = 0;
  for (const char* refused : {"@12345678901", "@2147483648"}) {
    EXPECT_FALSE(StoreHoopField(m, view, 2, 1, refused).has_value()) << refused;
    EXPECT_EQ(h.Value, 7) << refused;
    EXPECT_EQ(h.Mode, 0) << refused;
  }
  EXPECT_EQ(view.messages, (std::vector<std::string>{"'12345678901' は有効な整数ではありません。",
                                                     "'2147483648' は有効な整数ではありません。"}));
}

TEST_F(HoopSheetTest, PedestalPageStoresLinesFiveAndSixOnly) {
  m.ListKind = kListPedestal;
  EXPECT_EQ(*StoreHoopField(m, view, 2, 2, "@100"), "@100");  // shown, stored nowhere
  StoreHoopField(m, view, 2, 5, "@120");
  StoreHoopField(m, view, 2, 6, "本3");
  EXPECT_EQ(m.PedestalHoopBuf.Lines[0].Value, 120);
  EXPECT_EQ(m.PedestalHoopBuf.Lines[1].Value, 3);
  EXPECT_EQ(m.ColumnHoopBuf.Lines[1].Value, 0);
  // A page without hoops must not write to the pedestal record, so the 120 stays.
  m.ListKind = kListGirder;
  StoreHoopField(m, view, 2, 5, "@90");
  EXPECT_EQ(m.PedestalHoopBuf.Lines[0].Value, 120);
}

TEST_F(HoopSheetTest, CursorMovesAndSelectsTheNumber) {
  struct Case {
    std::int32_t kind, field, line, direction;
    const char* target;
  };
  const Case cases[] = {
      {kListColumn, 3, 2, kHoopNext, "edHoopT2"},    {kListColumn, 8, 2, kHoopNext, "edHoopKei3"},
      {kListColumn, 8, 6, kHoopNext, "edHoopKei6"},  {kListColumn, 2, 1, kHoopUp, "edHoopHon1"},
      {kListColumn, 2, 6, kHoopDown, "edHoopHon1"},  {kListColumn, 1, 3, kHoopLeft, "edHoopTMul3"},
      {kListColumn, 8, 3, kHoopRight, "edHoopKei3"}, {kListColumn, 4, 4, kHoopStay, "edHoopT4"},
      {kListPedestal, 1, 5, kHoopUp, "edHoopKei5"},  {kListPedestal, 2, 6, kHoopDown, "edHoopHon5"},
      {kListPedestal, 8, 6, kHoopNext, "edHoopKei6"}};
  for (const Case& c : cases) {
    m.ListKind = c.kind;
    MoveHoopCursor(m, view, c.field, c.line, c.direction);
    EXPECT_EQ(view.focus, c.target) << c.field << "/" << c.line << " " << c.direction;
  }
  view.texts["edHoopHon1"] = "@150";
  view.texts["edHoopKei1"] = "D";
  m.ListKind = kListColumn;
  MoveHoopCursor(m, view, 2, 2, kHoopUp);
  // The start skips the mark, but the length is that of the whole text, 4 for "@150".
  EXPECT_EQ(view.selection["edHoopHon1"], std::make_pair(1, 4));
  MoveHoopCursor(m, view, 1, 2, kHoopUp);
  EXPECT_EQ(view.selection["edHoopKei1"], std::make_pair(1, 1));  // no number: the caret at the end
}

// The shape is C * 100 + G, and each choice replaces its own part with the list index plus 1: 103
// becomes 203 by C index 1, then 208 by G index 7. The range is stored as 100 plus the index, so 2
// gives 102.
TEST_F(HoopSheetTest, ShapeAndRangeChoices) {
  m.ColumnBuf.HoopShape = 103;  // G at 溶接１
  StoreHoopShapeC(m, 1);        // ｽﾊﾟｲﾗﾙ
  EXPECT_EQ(m.ColumnBuf.HoopShape, 203);
  StoreHoopShapeG(m, 7);
  EXPECT_EQ(m.ColumnBuf.HoopShape, 208);
  StoreHabaRange(m, 2);
  EXPECT_EQ(m.ColumnBuf.CHoopOuterBar.Times, 102);
  StoreBCHaba(m, 1);
  EXPECT_EQ(m.ColumnBuf.BCHaba, 1);
  m.ListKind = kListPedestal;
  StoreHoopShapeC(m, 4);
  // The pedestal's G part is still 0, so C index 4 gives 5 * 100 alone, and the column's 208 is
  // left as it was.
  EXPECT_EQ(m.PedestalBuf.HoopShape, 500);
  EXPECT_EQ(m.ColumnBuf.HoopShape, 208);
  m.ListKind = kListWall;
  StoreHoopShapeC(m, 0);  // no hoops on this page
  EXPECT_EQ(m.PedestalBuf.HoopShape, 500);
}

}  // namespace
}  // namespace vorn
