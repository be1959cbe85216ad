/*
 * Draws the level 2 item sheets and the level 1 calculation sheets on a recording device and
 * checks texts, rules and page counts at fixed positions. The fixture writes a small project and
 * totals it before a test; a test may then rewrite record files or change report options, and the
 * next print shows the effect. Options and totals are globals, so a test that switches
 * IsGBSeperate sets it back at its end. The last test sends the same routines to a PDF printer and
 * reads the pages back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/program_tables.h"
#include "calc/core/calc_options.h"
#include "calc/core/section_kind.h"
#include "page_probe.h"
#include "page_test_base.h"
#include "platform/fs/record_stream.h"
#include "results/level1_lines.h"
#include "results/pages/level1_memo_pages.h"
#include "results/pages/level2_item_pages.h"

namespace vorn::test {
namespace {

// 14 x 40: CW 500, RH 111; texts 20 below the rule.
constexpr int Y(int r) { return 405 + 111 * r + 20; }
// Left edge of a text in a column: names in 0, counts in 1, items from 2, the row total in 13, so
// X(13) = 5 + 6500 + 10 = 6515. Column headings are inset 62 instead of 10, hence 1067 and 6567.
constexpr int X(int line) { return 5 + 500 * line + 10; }

class LevelPages : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    WriteAndTotal();
  }
  template <class F>
  TRecordingReportDevice& Print(F routine) {
    // The vector holds pointers so that a device keeps its address when the vector grows; a
    // reference from an earlier Print stays usable after the next one.
    devices_.push_back(std::make_unique<TRecordingReportDevice>(7016, 4961));
    routine(*devices_.back());
    return *devices_.back();
  }
  std::vector<std::unique_ptr<TRecordingReportDevice>> devices_;
};

TEST_F(LevelPages, Level2ConcreteAndFormworkOfTheFixture) {
  auto& d = Print([](TReportDevice& dev) { Lvl2ConKata_Print(dev, 1, skFooting); });
  ASSERT_EQ(d.Pages, 2);
  EXPECT_NE(FindText(Texts(d, 0), "試験物件・部位別階別集計表  [ 1F/基礎 ]"), nullptr);
  EXPECT_EQ(TextAt(d, 3255, 425, 0), "コ ン ク リ ー ト");
  EXPECT_EQ(TextAt(d, 1067, 536, 0), "Fc21");
  EXPECT_EQ(TextAt(d, 6567, 536, 0), "   計");
  EXPECT_EQ(TextAt(d, 15, Y(2), 0), "F1");
  EXPECT_EQ(TextAt(d, X(1), Y(2), 0), "4");
  EXPECT_EQ(TextAt(d, 1015, Y(2), 0), "      3.60");
  EXPECT_EQ(TextAt(d, 6515, Y(2), 0), "      3.60");
  EXPECT_EQ(TextAt(d, 15, 4643, 0), "    計");
  // 4643 is 405 + 111 x 38 + 20, the total row 38. F1 is the one member here, so the count total
  // repeats its 4.
  EXPECT_EQ(TextAt(d, X(1), 4643, 0), "4");
  EXPECT_EQ(TextAt(d, 3255, 425, 1), "型             枠");
  EXPECT_EQ(d.Recording().CallsNamed("Rectangle").size(), 0u);
  EXPECT_TRUE(HasLine(d, 5, 405, 7005, 405));                       // border
  EXPECT_TRUE(HasLine(d, 5 + 1000, 405, 5 + 1000, 4749));        // line 2 from the top
  EXPECT_TRUE(HasLine(d, 5 + 1500, 405 + 111, 5 + 1500, 4749));  // the others from row 1

  auto& g = Print([](TReportDevice& dev) { Lvl2ConKata_Print(dev, 2, skGirder); });
  ASSERT_EQ(g.Pages, 2);  // 大梁 only: concrete and formwork
  EXPECT_NE(FindText(Texts(g, 0), "試験物件・部位別階別集計表  [ 2F/大梁 ]"), nullptr);
  EXPECT_EQ(TextAt(g, X(2), Y(2), 0), "      1.25");
  EXPECT_EQ(TextAt(g, X(3), Y(2), 0), "      0.75");
  EXPECT_EQ(TextAt(g, X(13), Y(2), 0), "      2.00");
  EXPECT_TRUE(TextsOnLine(g, Y(3), 0).empty());  // the adjustment line keeps its row, blank
  EXPECT_EQ(TextAt(g, 15, Y(3), 1), "G1");
  // The adjustment has no count, so its cell is blank and the count total stays 2. Its formwork
  // does enter the sum: 10.00 - 1.20 = 8.80.
  EXPECT_EQ(TextAt(g, X(1), Y(3), 1), "");
  EXPECT_EQ(TextAt(g, X(2), Y(3), 1), "     -1.20");
  EXPECT_EQ(TextAt(g, X(1), 4643, 1), "2");
  EXPECT_EQ(TextAt(g, X(13), 4643, 1), "      8.80");
}

TEST_F(LevelPages, Level2EarthworkOfTheFixture) {
  auto& d = Print([](TReportDevice& dev) { Lvl2Earth_Print(dev, 1, skFooting); });
  ASSERT_EQ(d.Pages, 1);
  // Earthwork columns are 583 wide and item i stands in column i + 2, so item 5 is found at 5 +
  // 583 x 7 + 10 = 4096. Item 0, in column 2, has no quantity and prints blank instead of a zero.
  EXPECT_EQ(TextAt(d, 5 + 583 * 7 + 10, Y(2)), "     12.50");
  EXPECT_EQ(TextAt(d, 5 + 583 * 2 + 10, Y(2)), "");
  EXPECT_EQ(TextAt(d, 5 + 583 * 7 + 10, Y(1)), "   根  伐");
  EXPECT_EQ(FindText(Texts(d), "      土工事")->Font.Size(), 8);
  // Girder sub-kinds keep their own labels on earthwork pages.
  IsGBSeperate = 0;
  // The fixture has no earthwork on floor 2, so G1 is given one quantity; without it there would
  // be no sheet whose title could be compared.
  TLevel2Rec g1 = project->G1();
  g1.EarthTotal[5] = "1.00";
  project->WriteKind(skGirder, 2, {{}, {}, {g1}, {}});
  auto& e = Print([](TReportDevice& dev) { Lvl2Earth_Print(dev, 2, skGirder); });
  EXPECT_NE(FindText(Texts(e), "試験物件・部位別階別集計表  [ 2F/大梁 ]"), nullptr);
  auto& c = Print([](TReportDevice& dev) { Lvl2ConKata_Print(dev, 2, skGirder); });
  EXPECT_NE(FindText(Texts(c), "試験物件・部位別階別集計表  [ 2F/梁 ]"), nullptr);
  IsGBSeperate = 1;
}

TEST_F(LevelPages, Level2ListsAndGroups) {
  struct Case {
    const char* name;
    int members, items;
    bool con, kata;
    int pages;
  };
  // Member rows are 2 to 37, between the headings and total row 38, which makes 36. Item columns
  // are 2 to 12, between the count and the row total, which makes 11. Member 37 and item 12
  // therefore each open a second sheet.
  for (const Case& c : {Case{"36 members", 36, 1, true, false, 1}, Case{"37 members", 37, 1, true, false, 2},
                        Case{"12 items, two groups", 3, 12, true, false, 2},
                        Case{"formwork alone", 3, 1, false, true, 1}}) {
    SCOPED_TRACE(c.name);
    // Each case starts from a freshly written project. This comes on top of the framework's own
    // SetUp, and its TearDown follows the one at the loop's end, so both have to bear being run
    // repeatedly.
    SetUp();
    std::vector<TLevel2Rec> members;
    for (int m = 0; m < c.members; ++m) {
      TLevel2Rec rec = Level2Record(("F" + std::to_string(m + 1)).c_str(), 2, 1);
      for (int i = 0; i < c.items; ++i) rec.ConTotal[i] = "1.00";
      // Each record has formwork, so the cases with Contents[2] off also show that an unticked
      // kind adds no sheet.
      rec.KataTotal[0] = "3.00";
      members.push_back(rec);
    }
    project->WriteKind(skFooting, 1, {members});
    ReportOptions.Contents[1] = c.con;
    ReportOptions.Contents[2] = c.kata;
    auto& d = Print([](TReportDevice& dev) { Lvl2ConKata_Print(dev, 1, skFooting); });
    EXPECT_EQ(d.Pages, c.pages);
    const int last = c.pages - 1;
    EXPECT_EQ(TextAt(d, X(1), 4643, last), std::to_string(2 * c.members));
    if (c.members == 37) {
      // The totals wait for the sheet that ends the member list: row 38 of the first sheet has no
      // label, and the second gives 2 x 37 = 74.
      EXPECT_EQ(TextAt(d, 15, 4643, 0), "");
      EXPECT_EQ(TextAt(d, 15, Y(2), 1), "F37");
    }
    if (c.items == 12) {
      // A further item group lists the members again from F1, and the count is totalled on the
      // first group's sheet as well: 3 x 2 = 6.
      EXPECT_EQ(TextAt(d, 15, Y(2), 1), "F1");
      EXPECT_EQ(TextAt(d, X(1), 4643, 0), "6");
      EXPECT_EQ(TextAt(d, X(13), Y(2), 1), "     12.00");  // the row total over all 12 items
    }
    if (c.kata) {
      EXPECT_EQ(TextAt(d, 3255, 425, 0), "型             枠");
    }
    TearDown();
  }
}

// Level 1: its own edges, CW 676, RH 111, margin unit 615.
constexpr int kX0 = 150;

class Level1Pages : public LevelPages {
 protected:
  void WriteLines(const std::vector<TLevel1Rec>& lines) { WriteLevel1File(dir.path(), "F-Level1_", 1, lines); }
};

TEST_F(Level1Pages, HeadAndLines) {
  // Code 0 makes a member's heading line; the line with code 101 carries a text, a formula and a
  // result.
  WriteLines({Level1Line(0, "F1", "No.1", "", ""), Level1Line(101, "F1", "2.00*2.00*0.90", "3.60*1", "3.60")});
  auto& d = Print([](TReportDevice& dev) { Lvl1Memo_Print(dev, 1, skFooting); });
  ASSERT_EQ(d.Pages, 1);
  EXPECT_TRUE(HasLine(d, kX0, 405, 6915, 405));
  EXPECT_TRUE(HasLine(d, 6915, 405, 6915, 4749));
  const auto texts = Texts(d);
  const TCanvasCall* title = FindText(texts, "試験物件・各部位計算式詳細  [ 1F/基礎 ]");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->Args, (std::vector<int>{355, 270}));
  EXPECT_EQ(title->Font.Size(), 10);
  EXPECT_EQ(TextAt(d, 5928, 4770), "No ");
  EXPECT_TRUE(HasLine(d, kX0, 520, 6916, 520));  // the heading line's rule
  EXPECT_EQ(TextAt(d, 160, 536), " F1");
  EXPECT_EQ(FindText(Texts(d), " F1")->Font.Size(), 9);
  EXPECT_EQ(TextAt(d, 170, 647), "F1");
  // Value texts are inset 20 from their column edge: 150 + 3 x 676 + 20 = 2198, and likewise
  // columns 7 and 8 give 4902 and 5578.
  EXPECT_EQ(TextAt(d, 2198, 647), "2.00*2.00*0.90");
  EXPECT_EQ(TextAt(d, 4902, 647), "3.60*1");
  EXPECT_EQ(TextAt(d, 5578, 647), "3.60");
  EXPECT_FALSE(HasLine(d, kX0, 405 + 222 + 4, 6916, 405 + 222 + 4));  // no rule over a value line
  EXPECT_EQ(TextAt(d, kX0 + 4 * 676 + 10, 425), "計  算  式");
}

TEST_F(Level1Pages, ChoiceOfLines) {
  // A line is chosen when its result or its weld count is other than zero, and a heading when its
  // block has a chosen line. F1, F3 and F4 drop out whole, so the F2 heading moves up to row 1.
  std::vector<TLevel1Rec> lines = {
      Level1Line(0, "F1", "No.1", "", ""),      Level1Line(101, "F1", "0", "0.00", "0.00"),  // a block of zeros
      Level1Line(0, "F2", "No.2", "", ""),      Level1Line(2101, "F2", "bar", "0.00", "0.00", "2.0"),
      Level1Line(501, "F2", "jigyo", "1", "1.00"), Level1Line(505, "F2", "extra", "1", "1.00"),
      // no weld: the weld text "0.0" is no value; nor is a result left empty
      Level1Line(0, "F3", "No.3", "", ""),      Level1Line(2101, "F3", "bar", "0.00", "0.00", "0.0"),
      Level1Line(0, "F4", "No.4", "", ""),      Level1Line(101, "F4", "none", "", ""),
  };
  WriteLines(lines);
  auto& d = Print([](TReportDevice& dev) { Lvl1Memo_Print(dev, 1, skFooting); });
  EXPECT_EQ(FindText(Texts(d), " F1"), nullptr);
  EXPECT_EQ(FindText(Texts(d), " F3"), nullptr);
  EXPECT_EQ(FindText(Texts(d), " F4"), nullptr);
  EXPECT_EQ(TextAt(d, 160, 536), " F2");
  EXPECT_EQ(TextAt(d, 6254, 647), "2.0");  // a rebar line with a weld count only
  EXPECT_EQ(TextAt(d, 2198, 647 + 111), "jigyo");

  // With the bar line unticked, the 501 line moves up from row 3 to row 2 and 505 follows it; the
  // heading stays because its block still has lines.
  for (bool& tick : ReportOptions.ItemKinds) tick = false;
  ReportOptions.ItemKinds[4] = true;  // 地業 alone: codes 501..508
  auto& jigyo = Print([](TReportDevice& dev) { Lvl1Memo_Print(dev, 1, skFooting); });
  EXPECT_EQ(TextAt(jigyo, 160, 536), " F2");
  EXPECT_EQ(TextAt(jigyo, 2198, 647), "jigyo");
  EXPECT_EQ(TextAt(jigyo, 2198, 647 + 111), "extra");

  // The 39th chosen line starts a sheet with a new head.
  ReportOptions = TReportOptions{};
  std::vector<TLevel1Rec> many = {Level1Line(0, "F1", "No.1", "", "")};
  for (int i = 0; i < 38; ++i) many.push_back(Level1Line(101, "F1", ("L" + std::to_string(i + 2)).c_str(), "1", "1.00"));
  WriteLines(many);
  auto& two = Print([](TReportDevice& dev) { Lvl1Memo_Print(dev, 1, skFooting); });
  ASSERT_EQ(two.Pages, 2);
  EXPECT_EQ(TextAt(two, 2198, 405 + 38 * 111 + 20, 0), "L38");
  EXPECT_EQ(TextAt(two, 2198, 536, 1), "L39");
  EXPECT_NE(FindText(Texts(two, 1), "試験物件・各部位計算式詳細  [ 1F/基礎 ]"), nullptr);
}

TEST_F(Level1Pages, LoadAppendsAndRefusesAShortFile) {
  WriteLines({Level1Line(101, "F1", "a", "1", "1.00")});
  // Empties the shared list first, so that the count of 2 comes from the two loads below.
  ws->Lvl1List.Free();
  Lvl1_FileLoad(1, skFooting);
  Lvl1_FileLoad(1, skFooting);
  EXPECT_EQ(ws->Lvl1List.Count(), 2u);
  TLevel1Rec one = Level1Line(101, "F1", "a", "1", "1.00");
  platform::fs::ByteWriter w;
  // The count announces two records but one follows, so the load runs out of data in the second.
  w.WriteInt32(2);
  w.Write(one);
  w.Save(dir / "F-Level1_1.vrn");
  try {
    Lvl1_FileLoad(1, skFooting);
    FAIL() << "no error";
  } catch (const platform::fs::RecordFileError& e) {
    EXPECT_NE(std::string(e.what()).find("F-Level1_1.vrn"), std::string::npos);
  }
  // The complete first record must not be kept either; it would make the count 3.
  EXPECT_EQ(ws->Lvl1List.Count(), 2u);
}

TEST_F(Level1Pages, SheetsOnThePdfPrinter) {
  WriteLines({Level1Line(0, "F1", "No.1", "", ""), Level1Line(101, "F1", "2.00*2.00*0.90", "3.60*1", "3.60")});
  // Both routines print into one job. Level 2 gives two sheets, concrete and formwork, so level 1
  // starts on page 3, counted from 1.
  const std::string pdf = PrintToPdf([](TReportDevice& device) {
    Lvl2ConKata_Print(device, 1, skFooting);
    Lvl1Memo_Print(device, 1, skFooting);
  });
  const std::string level2 = PdfPageText(pdf, 1);
  EXPECT_NE(level2.find(platform::text::ToUtf8("試験物件・部位別階別集計表")), std::string::npos);
  EXPECT_NE(level2.find("3.60"), std::string::npos);
  EXPECT_NE(PdfPageText(pdf, 3).find(platform::text::ToUtf8("試験物件・各部位計算式詳細")), std::string::npos);
  // Text that can be extracted does not prove visible marks, so ink is measured on both kinds of
  // sheet too.
  EXPECT_GT(PdfPageInk(pdf, "level2_sheet", 0.05, 0.1, 0.5, 0.45, 1), 0.01);
  EXPECT_GT(PdfPageInk(pdf, "level1_sheet", 0.05, 0.1, 0.5, 0.45, 3), 0.01);
}

}  // namespace
}  // namespace vorn::test
