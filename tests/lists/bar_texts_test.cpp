#include "lists/bar_texts.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/initial_values_files.h"
#include "lists/bar_row_access.h"
#include "lists/list_slots.h"
#include "platform/ui/testing/ui_driver.h"

namespace vorn {
namespace {

namespace ui = platform::ui;

const char kRangeMessage[] = "値が入力範囲外です。入力範囲は\r\n0 から 30000 までです。";

TEST(BarRowAccess, VoidCountSlotsAnswerForTheRowAboveAndTieModesReadZero) {
  TMemberLists m;
  m.ListKind = kListSlab;
  m.SlabVoidBuf.ShortBottom4.DiaCount = 2;
  EXPECT_EQ(BarRowDiaCount(m, 26), 2);
  EXPECT_EQ(BarRowDiaCount(m, 16), 2);
  m.ListKind = kListRPlate;
  SetBarRowMode(m, 36, 1);
  EXPECT_EQ(m.RPlateVoidBuf.ShortTie2.Mode, 1);
  EXPECT_EQ(BarRowMode(m, 36), 0);
  SetBarRowMode(m, 20, 1);  // value pairs have no mode
  EXPECT_EQ(BarRowMode(m, 20), 0);
  m.ListKind = kListGirder;
  m.GirderBuf.WebBar.Times = 4;
  m.GirderBuf.SubStpBarB.Times = 5;
  EXPECT_EQ(BarRowTimes(m, 13), 0);
  EXPECT_EQ(BarRowTimes(m, 11), 5);
}

TEST(BarRowText, TextsOfCountPitchAndEmptyRows) {
  struct Case {
    std::int32_t kind, slot, v1, v2, diaCount;
    std::uint8_t mode;
    const char* text;
  };
  const Case cases[] = {
      {kListGirder, 1, 12, 0, 1, 0, "本12"},  {kListGirder, 1, 5, 4, 2, 0, "本5.4"},
      {kListGirder, 7, 200, 0, 1, 1, "@200"}, {kListGirder, 7, 200, 9, 2, 1, "@200"},  // no second pitch
      {kListGirder, 7, 0, 0, 0, 0, "@"},      // an empty row shows its slot's default
      {kListGirder, 13, 0, 0, 0, 1, "本"},    {kListWall, 8, 0, 0, 0, 1, "本"},
      {kListSlab, 20, 0, 0, 1, 0, "本"},      // a zero void count is the mark alone
      {kListSlab, 20, 0, 0, 2, 0, "本"},      {kListSlab, 20, 3, 0, 1, 0, "本3"},
      {kListSlab, 2, 0, 0, 3, 1, "本"},       // an odd diameter count shows a plain count
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BarRowShownText(c.kind, c.v1, c.v2, c.diaCount, c.mode, c.slot), c.text) << c.kind << "/" << c.slot;
  }
  EXPECT_EQ(FormatBarValues("3", "", 2), "");
  EXPECT_EQ(TimesText(0), "×");
  EXPECT_EQ(TimesText(3), "×3");
}

TEST(BarRowText, WindowTextPutsAnEmptyRowInItsDefaultMode) {
  TMemberLists m;
  m.ListKind = kListSlab;
  EXPECT_EQ(BarRowText(m, 0, 0, 0, 0, 2), "@");
  EXPECT_EQ(m.SlabBuf.ShortTop2.Mode, 1);
  // The printing's text leaves the record alone.
  m.SlabBuf.ShortTop3.Mode = 0;
  EXPECT_EQ(BarRowShownText(kListSlab, 0, 0, 0, 0, 3), "@");
  EXPECT_EQ(m.SlabBuf.ShortTop3.Mode, 0);
}

class ParseBarCountTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetRangeMaxDefaults(true);
    m.ListKind = kListGirder;
  }
  // Parses `typed` into a row with the given diameter count and mode.
  // Parses `typed` into a row with the given diameter count and mode; "refused"
  // when the text is refused.
  std::string Parse(std::string typed, std::int32_t slot, std::int32_t diaCount, std::uint8_t mode = 0) {
    TLstBarRow* row = SlotBarRow(m, slot);
    row->DiaCount = diaCount;
    row->Mode = mode;
    return ParseBarCountText(m, typed, slot).value_or("refused");
  }
  std::vector<std::string> Boxes() const {
    std::vector<std::string> texts;
    for (const auto& b : driver.Boxes()) texts.push_back(b.Text);
    return texts;
  }
  TMemberLists m;
  ui::testing::UiDriver driver;
};

TEST_F(ParseBarCountTest, CountsOnOneAndTwoDiameters) {
  struct Case {
    const char* typed;
    std::int32_t diaCount;
    std::int32_t v1, v2;
    const char* cell;
  };
  const Case cases[] = {
      {"本12", 1, 12, 0, "本12"}, {"12", 1, 12, 0, "本12"}, {"9", 2, 5, 4, "本5.4"},
      {"3.6", 2, 3, 6, "本3.6"},  {"本5", 2, 3, 2, "本3.2"}, {"12", 0, 0, 0, "本"},  // no diameter: nothing
      {"本本12", 1, 12, 0, "本12"},  // the mark typed again over the selected count
      {"本", 1, 0, 0, "本0"},        // the mark alone: no count
      {"30000", 1, 30000, 0, "本30000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Parse(c.typed, 4, c.diaCount), c.cell) << c.typed;
    EXPECT_EQ(m.GirderBuf.BottomBarA.Value1, c.v1) << c.typed;
    EXPECT_EQ(m.GirderBuf.BottomBarA.Value2, c.v2) << c.typed;
  }
  EXPECT_TRUE(driver.Boxes().empty());
}

// A pitch is one number however many diameters the row has: @150 on a
// stirrup row of two diameters is @150 for both, never split as counts are.
TEST_F(ParseBarCountTest, APitchIsOneNumberOnOneOrTwoDiameters) {
  const struct {
    const char* typed;
    std::int32_t diaCount;
    const char* cell;
  } cases[] = {
      {"@150", 2, "@150"}, {"150", 2, "@150"}, {"@151", 2, "@151"},  // odd: no larger half
      {"@150", 1, "@150"}, {"@30000", 2, "@30000"},
  };
  for (const auto& c : cases) {
    m.GirderBuf.StpBarA.Value2 = 7;
    EXPECT_EQ(Parse(c.typed, 7, c.diaCount, 1), c.cell) << c.typed << " on " << c.diaCount;
    EXPECT_EQ(m.GirderBuf.StpBarA.Value1, std::atoi(c.cell + 1)) << c.typed << " on " << c.diaCount;
    EXPECT_EQ(m.GirderBuf.StpBarA.Value2, 0) << c.typed << " on " << c.diaCount;
    EXPECT_EQ(m.GirderBuf.StpBarA.Mode, 1);
  }
  EXPECT_TRUE(Boxes().empty());
}

// A pitch typed with its @ over the selected digits of @200 read "@@150",
// no plain number, and stored 0 without a word; a refused number stored 0
// after its message. The cell's own mark before the number is the mark, and
// a text that is still no number, or lies outside, is refused aloud: the
// row keeps what it held.
TEST_F(ParseBarCountTest, ATypedMarkIsTheMarkAndARefusedTextKeepsTheRow) {
  EXPECT_EQ(Parse("@200", 7, 1, 1), "@200");
  EXPECT_EQ(Parse("@@150", 7, 1, 1), "@150");
  EXPECT_EQ(Parse(" @ @ 120", 7, 1, 1), "@120");
  EXPECT_EQ(m.GirderBuf.StpBarA.Value1, 120);
  EXPECT_EQ(m.GirderBuf.StpBarA.Mode, 1);
  EXPECT_TRUE(Boxes().empty());
  const struct {
    const char* typed;
    const char* message;
  } pitches[] = {{"@@abc", "値を再入力してください!"},
                 {"@12.5", "値を再入力してください!"},
                 {"150@", "値を再入力してください!"},  // a mark behind the number
                 {"本150", "値を再入力してください!"},  // the other mode's mark
                 {"@30001", kRangeMessage}};
  for (const auto& p : pitches) {
    const std::size_t told = Boxes().size();
    driver.Answer(ui::mrOk);
    EXPECT_EQ(Parse(p.typed, 7, 1, 1), "refused") << p.typed;
    ASSERT_EQ(Boxes().size(), told + 1) << p.typed;
    EXPECT_EQ(Boxes().back(), p.message) << p.typed;
    EXPECT_EQ(m.GirderBuf.StpBarA.Value1, 120) << p.typed;
  }
  EXPECT_EQ(Parse("本5", 4, 2), "本3.2");
  for (const char* typed : {"5本", "本30001", "3.x", "abc"}) {
    driver.Answer(ui::mrOk);
    EXPECT_EQ(Parse(typed, 4, 2), "refused") << typed;
    EXPECT_EQ(m.GirderBuf.BottomBarA.Value1, 3) << typed;
    EXPECT_EQ(m.GirderBuf.BottomBarA.Value2, 2) << typed;
  }
  EXPECT_EQ(Boxes().size(), 9u);
}

// The fills copy a cell's text into sibling rows: a row reads it only with
// the mark of its own mode (or none), and the check says so without a word.
TEST_F(ParseBarCountTest, ARowTakesACopiedTextOnlyInItsOwnMode) {
  const struct {
    const char* text;
    std::uint8_t mode;  // of the row it is copied into
    bool takes;
  } cases[] = {
      {"@450", 1, true},   {"@450", 0, false},  // a pitch into a row of counts
      {"本3.2", 0, true},  {"本3.2", 1, false},  // counts into a pitch row
      {"@", 1, true},      {"@", 0, false},     // the mark alone, of either mode
      {"本", 0, true},     {"本", 1, false},
      {"450", 0, true},    {"", 1, true},       // no mark: read by either
      {"@4x0", 1, false},  // no plain number behind the mark
  };
  for (const auto& c : cases) {
    SlotBarRow(m, 15)->Mode = c.mode;
    EXPECT_EQ(BarRowTakesText(m, c.text, 15), c.takes) << c.text << " mode " << int(c.mode);
  }
  // A slab's void counts are read as counts, whatever the row above holds.
  m.ListKind = kListSlab;
  m.SlabBuf.ShortTop2.Mode = 1;
  EXPECT_TRUE(BarRowTakesText(m, "本3", 20));
  EXPECT_FALSE(BarRowTakesText(m, "@150", 20));
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(ParseBarCountTest, SlabVoidCountsTakeTheRowAbovesDiameters) {
  m.ListKind = kListSlab;
  m.SlabBuf.ShortTop2.DiaCount = 2;
  std::string typed = "0.0";
  EXPECT_EQ(ParseBarCountText(m, typed, 20), "本");
  typed = "3.2";
  EXPECT_EQ(ParseBarCountText(m, typed, 20), "本3.2");
  EXPECT_EQ(m.SlabVoidBuf.VoidCounts1[1].Value1, 3);
  EXPECT_EQ(m.SlabVoidBuf.VoidCounts1[1].Value2, 2);
}

TEST(ToggleBarMode, FlipsOnlyFlippableRows) {
  TMemberLists m;
  m.ListKind = kListFooting;
  EXPECT_EQ(ToggleBarMode(m, 5), "本");  // ダイヤ is count only
  EXPECT_EQ(m.FootingBuf.DiamondBar.Mode, 0);
  EXPECT_EQ(ToggleBarMode(m, 1), "@");  // 横ベース flips
  EXPECT_EQ(ToggleBarMode(m, 1), "本");
  m.ListKind = kListWall;
  m.WallBuf.OpenVert.Mode = 1;
  EXPECT_EQ(ToggleBarMode(m, 8), "本");
  EXPECT_EQ(m.WallBuf.OpenVert.Mode, 0);
  m.ListKind = kListSlab;
  EXPECT_EQ(ToggleBarMode(m, 20), "本");
  EXPECT_EQ(ToggleBarMode(m, 38), "@");
  EXPECT_EQ(m.SlabVoidBuf.ShortTie4.Mode, 1);
}

TEST(BarRowHasValues, OnlyTheSlabsMainRows) {
  TMemberLists m;
  m.ListKind = kListSlab;
  m.SlabVoidBuf.ShortTop4.Value1 = 200;
  m.SlabBuf.LongShoulder.Value2 = 1;
  EXPECT_FALSE(BarRowHasValues(m, 15));
  EXPECT_TRUE(BarRowHasValues(m, 14));
  EXPECT_FALSE(BarRowHasValues(m, 1));
}

TEST(ListEntryName, NamesOfTheCurrentPageAndFloor) {
  TMemberLists m;
  m.CurFloor = 3;
  m.ListKind = kListGirder;
  m.GirderLists[3].resize(2);
  m.GirderLists[3][1].Name = "G2";
  EXPECT_EQ(ListEntryName(m, 1), "G2");
  EXPECT_EQ(ListEntryName(m, 2), "");
  m.ListKind = kListVoid;
  m.VoidList.resize(1);
  m.VoidList[0].Name = "V1";
  EXPECT_EQ(ListEntryName(m, 0), "");
}

}  // namespace
}  // namespace vorn
