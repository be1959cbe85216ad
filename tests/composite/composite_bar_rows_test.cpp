#include "composite/composite_bar_rows.h"

#include <gtest/gtest.h>

#include "app/input_checks.h"
#include "composite/rule_files.h"
#include "openings/bar_table_fixture.h"

namespace vorn {
namespace {

class CompositeBarRows : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SetDefaultBarNames();
    ResetRuleGlobals();
  }
  TMashiconRec work{};
};

TEST_F(CompositeBarRows, SizeTextsFillTheRowOfTheirKind) {
  struct Case {
    const char* text;
    std::int32_t dia1, dia2, sizes;
    const char* shown;
  } cases[] = {
      {"D10.D13", 1, 2, 2, "D10.D13"},
      {"D10.13", 1, 2, 2, "D10.D13"},
      {"D16", 3, 0, 1, "D16"},
      {"X9", 0, 0, 0, "D"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseBarSizes(c.text, 4, work), c.shown) << c.text;
    EXPECT_EQ(work.Add1Bars.Dia1, c.dia1) << c.text;
    EXPECT_EQ(work.Add1Bars.Dia2, c.dia2) << c.text;
    EXPECT_EQ(work.Add1Bars.DiaCount, c.sizes) << c.text;
  }
  // Slit kinds reach the specification records; kind 6 stores nothing.
  ParseBarSizes("D19", 12, work);
  EXPECT_EQ(SlitShiyo[2].Dowel.Dia1, 4);
  ParseBarSizes("D22", 33, work);
  EXPECT_EQ(SlitShiyo[7].BarB.Dia1, 5);
  EXPECT_EQ(BarRowOfKind(6, work), nullptr);
  EXPECT_EQ(ParseBarSizes("D22", 6, work), "D22");
}

TEST_F(CompositeBarRows, CountsAndPitchesByTheRowsMode) {
  ParseBarSizes("D13.D10", 1, work);
  EXPECT_EQ(ParseCountPitch("本5", 1, work), "本3.2");
  EXPECT_EQ(work.KataBars.Value1, 3);
  EXPECT_EQ(work.KataBars.Value2, 2);
  EXPECT_EQ(ParseCountPitch("本5.1", 1, work), "本5.1");
  EXPECT_EQ(work.KataBars.Value1, 5);
  EXPECT_EQ(work.KataBars.Value2, 1);
  EXPECT_EQ(ParseCountPitch("本x", 1, work), "本0.0");

  ParseBarSizes("D13", 2, work);
  work.HoopBars.Mode = 1;
  EXPECT_EQ(ParseCountPitch("@200", 2, work), "@200");
  EXPECT_EQ(work.HoopBars.Value1, 200);
  EXPECT_EQ(work.HoopBars.Value2, 0);
  work.HoopBars.Mode = 0;
  EXPECT_EQ(ParseCountPitch("本4", 2, work), "本4");
}

TEST_F(CompositeBarRows, AnEmptyRowTakesTheDefaultModeOfItsKind) {
  EXPECT_EQ(ParseCountPitch("", 2, work), "@");
  EXPECT_EQ(work.HoopBars.Mode, 1);
  EXPECT_EQ(ParseCountPitch("", 1, work), "本");
  EXPECT_EQ(work.KataBars.Mode, 0);
  SlitShiyo[0].Dowel = TLstBarRow{};
  EXPECT_EQ(ParseCountPitch("", 10, work), "@");
  EXPECT_EQ(SlitShiyo[0].Dowel.Mode, 1);
}

TEST_F(CompositeBarRows, ToggleFlipsOnlyRowsThatMayHoldAPitch) {
  EXPECT_EQ(ToggleCountPitch(1, work), "本");
  EXPECT_EQ(ToggleCountPitch(1, work), "本");
  EXPECT_EQ(ToggleCountPitch(20, work), "本");
  EXPECT_EQ(ToggleCountPitch(2, work), "@");
  EXPECT_EQ(ToggleCountPitch(2, work), "本");
}

// An entry the parser would not store as typed is refused before the row
// changes: a number it would cut to its whole part, and letters, which it
// read as 0 without a word. A count or pitch typed on a row without a size,
// which holds none, asks for the size; the mark alone is taken on any row.
TEST_F(CompositeBarRows, EntriesThatWouldNotBeStoredAsTypedAreRefused) {
  SlitShiyo[0].Dowel = TLstBarRow{2, 0, 400, 0, 1, {}, 1, 0};  // pitch
  SlitShiyo[0].BarA = TLstBarRow{2, 0, 1, 0, 0, {}, 1, 0};     // count of one size
  SlitShiyo[0].BarB = TLstBarRow{2, 1, 2, 1, 0, {}, 2, 0};     // count of two sizes
  SlitShiyo[1].Dowel = TLstBarRow{0, 0, 0, 0, 1, {}, 0, 0};    // pitch, no size
  SlitShiyo[1].BarA = TLstBarRow{0, 0, 0, 0, 0, {}, 0, 0};     // count, no size
  struct Case {
    int kind;
    const char* text;
    std::string refusal;  // empty: stored as typed
  } cases[] = {
      {10, "@200", ""},
      {10, "@200.5", IntegerConversionMessage("200.5")},
      {10, "@2 00", IntegerConversionMessage("2 00")},
      {10, "@ 200 ", ""},
      {10, "@abc", IntegerConversionMessage("abc")},
      {10, "@.", IntegerConversionMessage(".")},
      {10, "@", ""},
      {18, "本4.1", ""},
      {18, "本4.1.5", IntegerConversionMessage("1.5")},
      {18, "本4", ""},
      {18, "本4 1", IntegerConversionMessage("4 1")},
      {18, "本x", IntegerConversionMessage("x")},
      {26, "本5", ""},
      {26, "本2147483648", IntegerConversionMessage("2147483648")},
      {26, "本2147483647", ""},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> refusal = CountPitchRefusal(c.text, c.kind, work);
    EXPECT_EQ(refusal.value_or(""), c.refusal) << c.kind << " " << c.text;
    EXPECT_FALSE(CountPitchNeedsSize(c.text, c.kind, work)) << c.kind << " " << c.text;
  }
  // On a row without a size, anything but the mark asks for the size.
  const std::pair<int, const char*> sizeless[] = {{11, "@150"}, {11, "@"}, {19, "本3"}, {19, "abc"}, {19, "本 "}};
  for (const auto& [kind, text] : sizeless)
    EXPECT_EQ(CountPitchNeedsSize(text, kind, work), std::string(text) != "@" && std::string(text) != "本 ")
        << kind << " " << text;
  // Nothing is stored by the check.
  EXPECT_EQ(SlitShiyo[0].Dowel.Value1, 400);
  EXPECT_EQ(SlitShiyo[0].BarA.Value2, 0);
}

}  // namespace
}  // namespace vorn
