// The additional-part pages and the result of one line. Page units of the
// 7016 x 4961 page as in row_pages_test.cpp: m = 624, T = 620, R = 135,
// text of row r at 630 + 135 r; 21 columns of B = 7016 div 21 = 334, texts
// of column k at 334 k + m div 120 = 334 k + 5.

#include <set>

#include "lists/print/member_add_pages.h"
#include "member_page_fixture.h"

namespace vorn::test {
namespace {

// Left edge of a text in column k of an entry row, such as At(3) = 334 * 3 + 5 = 1007. The heading
// texts do not use it: they stand 10 units from the column's left edge, not 5.
int At(int k) { return 334 * k + 5; }
// Row 0 is the heading row, whose texts stand at y 640 rather than at RowY(0). Row 1 begins at 620
// + 135 = 755 and has its text ten units lower, at RowY(1) = 765.
int RowY(int r) { return 630 + 135 * r; }

// Expects the exact printed text of a line's formula times its multiplier. An empty string means
// the line has no result, while "##.##" means it has one that cannot be worked out; the page tests
// below rely on that difference, since the first kind takes no row and the second does.
TEST(AddRowResultTest, Table) {
  // The rebar cases take their diameter from these table entries: D13 stands for 0.013 in the
  // formulas, and the empty name gives no diameter. The table is shared by the whole program, so
  // the test writes the entries it needs itself.
  BarNames[13] = "D13";
  BarNames[14] = "";
  struct Case {
    std::int32_t sort;
    std::int32_t dia;
    const char* formula;
    const char* times;
    const char* result;
  } cases[] = {
      {1, 0, "1.2*0.5", "2", "1.200"},   // 0.6 x 2
      {2, 0, "1.2*0.5", "2", "1.200"},
      {3, 13, "40d", "4", "2.080"},      // 40 x 0.013 = 0.52, x 4
      {3, 13, "1", "2d", "0.026"},       // the multiplier's d as well: 2 x 0.013
      {3, 14, "40d", "4", ""},           // no diameter: t = 0
      {1, 0, "L*2", "1", "##.##"},       // a member dimension is not known here
      {1, 0, "1", "h", "##.##"},
      {2, 0, "W", "", "##.##"},          // the letter rule comes before the empty multiplier
      {1, 0, "D*2", "1", ""},            // D is no dimension letter: an unset variable, 0
      {1, 0, "0*5", "1", ""},
      {1, 0, "0", "5", ""},
      {1, 0, "1.2", "", ""},             // an empty multiplier reads 0
      {1, 0, "0.0001", "1", ""},         // float32 0.0001 lies just below 0.0001
      {1, 0, "0.00011", "1", "0.000"},   // just above: printed, with 3 decimals
      {1, 0, "-0.00011", "1", "0.000"},  // magnitude counts; no minus on a zero text
      {1, 0, "-2", "1.5", "-3.000"},
      {4, 0, "1", "1", ""},              // no such sort
      {0, 0, "1", "1", ""},
  };
  for (const auto& c : cases) {
    // A new TFormula for each case, because a rebar case leaves its t behind in the object and a
    // later case would start from it.
    TFormula f;
    EXPECT_EQ(AddRowResult(f, c.sort, c.dia, c.formula, c.times), c.result) << c.sort << " " << c.formula << " x "
                                                                              << c.times;
  }
}

// A fault names the one expression that failed, which may be the multiplier: in the second case
// the formula "1" is sound and the fault text is "2/(1-1)". The printed text is "##.##" whichever
// of the two failed, so the fault is what tells them apart.
TEST(AddRowResultTest, FormulasThatDoNotEvaluateAreTold) {
  struct Case { const char* formula; const char* times; const char* text; const char* message; } cases[] = {
      {"1/0", "1", "1/0", kDivisionByZeroMessage},
      {"1", "2/(1-1)", "2/(1-1)", kDivisionByZeroMessage},
      {"1+", "1", "1+", "式の表記が正しくありません"},
      {"(1", "1", "(1", "式の表記が正しくありません"},
  };
  for (const auto& c : cases) {
    TFormula f;
    TAddEvalFault fault;
    EXPECT_EQ(AddRowResult(f, kAddSortConcrete, 0, c.formula, c.times, &fault), "##.##") << c.formula;
    EXPECT_EQ(fault.text, c.text);
    EXPECT_EQ(fault.message, c.message);
  }
  TFormula f;
  TAddEvalFault fault;
  // An empty formula with a blank multiplier is an unused line, not a mistake: it gives no result
  // and leaves the fault empty, so nobody is told about it.
  EXPECT_EQ(AddRowResult(f, kAddSortConcrete, 0, "", "   ", &fault), "");
  EXPECT_TRUE(fault.message.empty());
}

TEST(AddRowResultTest, TStaysSetAfterARebarLine) {
  BarNames[13] = "D13";
  // One TFormula serves the three calls, and their order matters. The first finds t unset and
  // gives nothing, the rebar call sets t to 0.013, and the last, again for concrete and with
  // diameter 0, still reads it: 0.013 x 1000 = 13.000. A concrete line's result can therefore
  // depend on the rebar line evaluated before it.
  TFormula f;
  EXPECT_EQ(AddRowResult(f, kAddSortConcrete, 0, "t*1000", "1"), "");  // never set: 0
  EXPECT_EQ(AddRowResult(f, kAddSortRebar, 13, "1", "1"), "1.000");
  EXPECT_EQ(AddRowResult(f, kAddSortConcrete, 0, "t*1000", "1"), "13.000");
}

// Prints the additional-part page of one kind onto the recording page of the base fixture, then
// reads texts and lines back by position. The run object goes into each print and gathers the
// lines that could not be evaluated; a test starts with a new one.
class AddPageTest : public MemberPageTest {
 protected:
  void SetUp() override {
    MemberPageTest::SetUp();
    FloorNames[3] = "2F";
  }
  // Sets the floor on the lists as well as passing it. Kinds without floors are printed with any
  // number here, since their titles name no floor.
  void PrintAdd(std::int32_t floor, std::int32_t kind) {
    lists.CurFloor = floor;
    PrintMemberAddData(lists, page, concrete, run, floor, kind);
  }
  // A footing with a single concrete line, counted from 0. The kind numbers stay 0, so neither the
  // line nor the footing names a concrete kind.
  static TFootingLstRec Footing(const char* name, int line, const char* formula, const char* times) {
    TFootingLstRec f = Named<TFootingLstRec>(name);
    f.AddPart.ConFormula[line] = formula;
    f.AddPart.ConTimes[line] = times;
    return f;
  }
  TAddPrintRun run;
};

TEST_F(AddPageTest, FootingRowWithAllItsTexts) {
  TFootingLstRec f = Footing("F1", 0, "1.2*0.5", "2");
  f.AddPart.ConMemo[0] = "基礎追加";
  lists.FootingList = {f};
  PrintAdd(0, kListFooting);
  ASSERT_EQ(page.jobs.size(), 1u);
  const Calls& p = page.jobs[0];
  EXPECT_EQ(TextAt(p, 10, 517), "基礎 < 追加 >");
  // The title stands a second time in the lower right part of the sheet.
  EXPECT_EQ(TextAt(p, 5612, 4834), "基礎 < 追加 >");
  EXPECT_EQ(TextAt(p, 10, 640), "No");
  EXPECT_EQ(TextAt(p, 334 * 3 + 10, 640), "コンクリート");
  EXPECT_EQ(TextAt(p, 334 * 9 + 10, 640), "型枠");
  EXPECT_EQ(TextAt(p, 334 * 15 + 10, 640), "鉄筋");
  // The entry number is padded to four characters; entry 25 further down reads "  25".
  EXPECT_EQ(TextAt(p, 10, RowY(1)), "   1");
  EXPECT_EQ(TextAt(p, At(1), RowY(1)), "F1");
  EXPECT_EQ(TextAt(p, At(3), RowY(1)), "  *");  // row kind 0, member kind 0
  EXPECT_EQ(TextAt(p, At(4), RowY(1)), "1.2*0.5");
  EXPECT_EQ(TextAt(p, At(6), RowY(1)), "2");
  EXPECT_EQ(TextAt(p, At(7), RowY(1)), " = 1.200");
  EXPECT_EQ(TextAt(p, At(8), RowY(1)), "基礎追加");
  EXPECT_EQ(TextAt(p, At(9), RowY(1)), "<none>");  // no formwork result
  EXPECT_EQ(TextAt(p, At(15), RowY(1)), "<none>");
  // The conditional binds last, so this reads: size 8 up to and including column 3, size 7 to the
  // right of it. The name is tested first because the arguments of other calls mean something
  // else.
  for (const auto& c : p) {
    if (c.Name != "TextOut" || c.Args[1] != RowY(1)) continue;
    EXPECT_EQ(c.Font.Size(), c.Args[0] == At(3) || c.Args[0] < At(3) ? 8 : 7) << c.Text;
  }
  // The line above the entry's first row, across the whole width.
  bool above = false;
  // Looks for a move to the left edge followed directly by a call that ends at the right edge, two
  // units above the row's text. The bound is written i + 1 < size so that an empty recording does
  // not wrap below zero.
  for (std::size_t i = 0; i + 1 < p.size(); ++i)
    if (p[i].Name == "MoveTo" && p[i].Args == std::vector<int>{0, RowY(1) - 2} &&
        p[i + 1].Args == std::vector<int>{7016, RowY(1) - 2})
      above = true;
  EXPECT_TRUE(above);
  // Lines: in the heading row at k = 1, 2, 3, 9, 15; below it at every k but 5, 11, 17.
  EXPECT_EQ(LinesFromY(p, 620), (std::set<int>{334, 668, 1002, 3006, 5010}));
  // Columns 5, 11 and 17 have no line because the formula cell of each part is two columns wide:
  // the concrete formula starts at column 4 and its multiplier at column 6.
  std::set<int> expected;
  for (int k = 1; k <= 20; ++k)
    if (k != 5 && k != 11 && k != 17) expected.insert(334 * k);
  EXPECT_EQ(LinesFromY(p, 620 + 135), expected);
  EXPECT_TRUE(run.Failures.empty());
}

TEST_F(AddPageTest, KindsOfEachPartAndTheRebarDesignation) {
  TColumnLstRec c = Named<TColumnLstRec>("C1");
  c.ConcreteKind = 1;
  c.FormKind = 99;
  // The first line names its own kinds, which go before those of the member; the second line
  // leaves its kind numbers at 0 and falls back on the member's.
  c.AddPart.ConFormula[0] = "1";
  c.AddPart.ConTimes[0] = "1";
  c.AddPart.ConKindNo[0] = 2;  // the row's own kind
  c.AddPart.FormFormula[0] = "1";
  c.AddPart.FormTimes[0] = "3";
  c.AddPart.FormKindNo[0] = 1;  // KataNames entry 0
  c.AddPart.BarFormula[0] = "40d";
  c.AddPart.BarCount[0] = "4";
  c.AddPart.BarDia[0] = 13;
  c.AddPart.BarMemo[0] = "差筋";
  c.AddPart.ConFormula[1] = "2";
  c.AddPart.ConTimes[1] = "1";
  c.AddPart.FormFormula[1] = "2";
  c.AddPart.FormTimes[1] = "1";
  lists.ColumnLists[3] = {c};
  // A column has one hoop entry and one additional entry at the same index, so the three lists are
  // given equal lengths.
  lists.ColumnHoopLists[3] = {THoopLstRec{}};
  lists.ColumnAddLists[3] = {TColumnAddLstRec{}};
  PrintAdd(3, kListColumn);
  ASSERT_EQ(page.jobs.size(), 1u);
  const Calls& p = page.jobs[0];
  EXPECT_EQ(TextAt(p, 10, 517), "柱 <2F>   < 追加 >");
  EXPECT_EQ(TextAt(p, At(3), RowY(1)), "Fc24");
  EXPECT_EQ(TextAt(p, At(9), RowY(1)), "普通型枠");
  EXPECT_EQ(TextAt(p, At(13), RowY(1)), " = 3.000");
  EXPECT_EQ(TextAt(p, At(15), RowY(1)), "D13");
  EXPECT_EQ(TextAt(p, At(16), RowY(1)), "40d");
  EXPECT_EQ(TextAt(p, At(18), RowY(1)), "4");
  EXPECT_EQ(TextAt(p, At(19), RowY(1)), " = 2.080");
  EXPECT_EQ(TextAt(p, At(20), RowY(1)), "差筋");
  // Row kinds 0: the member's own.
  EXPECT_EQ(TextAt(p, At(3), RowY(2)), "Fc21");
  EXPECT_EQ(TextAt(p, At(9), RowY(2)), "型枠百");
  EXPECT_EQ(TextAt(p, 10, RowY(2)), "<none>");
  // The print moves the lists' own position: they are left on the kind printed and on the last
  // entry. A caller that goes on using the lists has to put its position back.
  EXPECT_EQ(lists.ListKind, kListColumn);
  EXPECT_EQ(lists.EntryIndex, 0);
}

TEST_F(AddPageTest, RowsWithResultsFollowEachOther) {
  lists.FootingList = {Footing("F1", 1, "1", "1"), Named<TFootingLstRec>("F2"), Footing("F3", 0, "2", "1")};
  lists.FootingList[0].AddPart.FormFormula[6] = "3";
  lists.FootingList[0].AddPart.FormTimes[6] = "1";
  lists.FootingList[0].AddPart.ConFormula[3] = "0";  // evaluates to nothing
  lists.FootingList[0].AddPart.ConTimes[3] = "9";
  PrintAdd(0, kListFooting);
  ASSERT_EQ(page.jobs.size(), 1u);
  const Calls& p = page.jobs[0];
  EXPECT_EQ(TextAt(p, 10, RowY(1)), "   1");
  EXPECT_EQ(TextAt(p, At(7), RowY(1)), " = 1.000");
  // Number and name stand on the first row of an entry and are not repeated on its further rows.
  EXPECT_EQ(TextAt(p, 10, RowY(2)), "<none>");
  EXPECT_EQ(TextAt(p, At(1), RowY(2)), "<none>");
  EXPECT_EQ(TextAt(p, At(13), RowY(2)), " = 3.000");
  EXPECT_EQ(TextAt(p, At(7), RowY(2)), "<none>");
  // F2 has no result; F3 is entry 3.
  EXPECT_EQ(TextAt(p, 10, RowY(3)), "   3");
  EXPECT_EQ(TextAt(p, At(1), RowY(3)), "F3");
  EXPECT_EQ(TextAt(p, 10, RowY(4)), "<none>");
  EXPECT_EQ(lists.EntryIndex, 2);
}

TEST_F(AddPageTest, AnEntryRunsOverThePageBreak) {
  // 24 one-row entries fill rows 1..24; the next entry's ten rows take rows
  // 25..30 and rows 1..4 of the second page.
  for (int i = 0; i < 24; ++i) lists.FootingList.push_back(Footing("F", 0, "1", "1"));
  TFootingLstRec ten = Named<TFootingLstRec>("F25");
  for (int l = 0; l < 10; ++l) {
    // Each formula is its own line number, so a result shows which line a row came from: line
    // index 5 gives 6.000 on row 30, and index 6 opens the second page with 7.000.
    ten.AddPart.BarFormula[l] = std::to_string(l + 1).c_str();
    ten.AddPart.BarCount[l] = "1";
  }
  lists.FootingList.push_back(ten);
  PrintAdd(0, kListFooting);
  ASSERT_EQ(page.jobs.size(), 2u);
  EXPECT_EQ(page.ended, 2);
  EXPECT_EQ(TextAt(page.jobs[0], 10, RowY(25)), "  25");
  EXPECT_EQ(TextAt(page.jobs[0], At(19), RowY(25)), " = 1.000");
  EXPECT_EQ(TextAt(page.jobs[0], At(19), RowY(30)), " = 6.000");
  const Calls& second = page.jobs[1];
  EXPECT_EQ(TextAt(second, 10, 640), "No");
  EXPECT_EQ(TextAt(second, 10, RowY(1)), "<none>");  // not the entry's first row
  EXPECT_EQ(TextAt(second, At(19), RowY(1)), " = 7.000");
  EXPECT_EQ(TextAt(second, At(19), RowY(4)), " = 10.000");
  EXPECT_EQ(TextAt(second, At(19), RowY(5)), "<none>");
  EXPECT_EQ(TextAt(second, At(15), RowY(4)), "D");  // rebar without a diameter
}

// Three ways to have nothing to print: entries without a result, an empty list, and a floor that
// was never filled. No job may be begun, or an empty sheet would come out.
TEST_F(AddPageTest, NoResultNoJob) {
  lists.FootingList = {Named<TFootingLstRec>("F1"), Footing("F2", 0, "0", "3")};
  PrintAdd(0, kListFooting);
  lists.FootingList.clear();
  PrintAdd(0, kListFooting);
  PrintAdd(2, kListColumn);
  EXPECT_EQ(page.begun, 0);
}

TEST_F(AddPageTest, TitlesOfEveryKind) {
  // Takes the record by value and hands back the changed copy, so one lambda serves the record
  // type of each kind.
  auto one = [](auto rec) {
    rec.AddPart.ConFormula[0] = "1";
    rec.AddPart.ConTimes[0] = "1";
    return rec;
  };
  lists.FootingList = {one(Named<TFootingLstRec>("F1"))};
  lists.ColumnLists[3] = {one(Named<TColumnLstRec>("C1"))};
  lists.ColumnHoopLists[3] = {THoopLstRec{}};
  lists.ColumnAddLists[3] = {TColumnAddLstRec{}};
  lists.GirderLists[3] = {one(Named<TGirderLstRec>("G1"))};
  lists.NunoLists[3] = {TNunoLstRec{}};
  lists.RPlateList = {one(Named<TSlabLstRec>("FS1"))};
  lists.RPlateVoidList = {TVoidSlabLstRec{}};
  lists.SlabList = {one(Named<TSlabLstRec>("S1"))};
  lists.SlabVoidList = {TVoidSlabLstRec{}};
  lists.WallList = {one(Named<TWallLstRec>("W1"))};
  lists.PedestalLists[3] = {one(Named<TBColumnLstRec>("C1"))};
  lists.PedestalHoopLists[3] = {TBHoopLstRec{}};
  lists.PedestalAddLists[3] = {TColumnAddLstRec{}};
  struct Case { std::int32_t kind; const char* title; const char* name; } cases[] = {
      {kListFooting, "基礎 < 追加 >", "F1"},         {kListColumn, "柱 <2F>   < 追加 >", "C1"},
      {kListGirder, "梁 <2F>   < 追加 >", "G1"},      {kListRPlate, "耐圧版   < 追加 >", "FS1"},
      {kListSlab, "スラブ   < 追加 >", "S1"},       {kListWall, "壁   < 追加 >", "W1"},
      {kListPedestal, "基礎柱 <2F>   < 追加 >", "C1"},
  };
  for (const auto& c : cases) {
    // Drops the jobs of the kind before, so that jobs[0] is the page of this kind.
    page.Reset();
    PrintAdd(3, c.kind);
    ASSERT_EQ(page.jobs.size(), 1u) << c.kind;
    EXPECT_EQ(TextAt(page.jobs[0], 10, 517), c.title);
    EXPECT_EQ(TextAt(page.jobs[0], 5612, 4834), c.title);
    EXPECT_EQ(TextAt(page.jobs[0], At(1), RowY(1)), c.name);
    EXPECT_EQ(TextAt(page.jobs[0], At(7), RowY(1)), " = 1.000");
  }
  page.Reset();
  // Neither the void list nor kind 0 has an additional-part page; both calls pass without starting
  // a job.
  PrintAdd(3, kListVoid);
  PrintAdd(3, 0);
  EXPECT_EQ(page.begun, 0);
}

TEST_F(AddPageTest, AFormulaThatDoesNotEvaluateIsPrintedAndToldAfterwards) {
  lists.FootingList = {Footing("F1", 0, "1", "1"), Footing("F2", 0, "1/0", "1"), Footing("F3", 0, "2", "1")};
  // F2 fails on two lines. A failed line still counts as a result and keeps its row, so F2 takes
  // rows 2 and 3 and F3 stands on row 4 with its proper value.
  lists.FootingList[1].AddPart.BarFormula[4] = "1+";
  lists.FootingList[1].AddPart.BarCount[4] = "1";
  PrintAdd(0, kListFooting);
  ASSERT_EQ(page.jobs.size(), 1u);
  const Calls& p = page.jobs[0];
  EXPECT_EQ(TextAt(p, At(7), RowY(1)), " = 1.000");
  EXPECT_EQ(TextAt(p, At(1), RowY(2)), "F2");
  EXPECT_EQ(TextAt(p, At(7), RowY(2)), " = ##.##");
  EXPECT_EQ(TextAt(p, At(19), RowY(3)), " = ##.##");
  EXPECT_EQ(TextAt(p, At(1), RowY(4)), "F3");
  EXPECT_EQ(TextAt(p, At(7), RowY(4)), " = 2.000");
  // Told once each, though the rows are worked out twice.
  ASSERT_EQ(run.Failures.size(), 2u);
  EXPECT_EQ(run.Failures[0].name, "F2");
  EXPECT_EQ(run.Failures[0].line, 0);
  EXPECT_EQ(run.Failures[0].sort, kAddSortConcrete);
  EXPECT_EQ(run.Failures[1].line, 4);
  EXPECT_EQ(AddFailureMessage(run.Failures),
            "次の追加部の式は計算できないため、結果を##.##として印刷しました。\r\n"
            "基礎 F2 1行目 コンクリート 「1/0」 エラー！ ０で除算しました\r\n"
            "基礎 F2 5行目 鉄筋 「1+」 式の表記が正しくありません");
  EXPECT_EQ(AddFailureMessage({}), "");
}

TEST(AddFailureMessageTest, NamesTheFloorAndCountsWhatItDoesNotName) {
  FloorNames[3] = "2F";
  std::vector<TAddRowFailure> failures(31);
  for (auto& f : failures) f = {kListGirder, 3, "G1", 9, kAddSortFormwork, {"1/0", kDivisionByZeroMessage}};
  const std::string text = AddFailureMessage(failures);
  EXPECT_NE(text.find("\r\n梁 <2F> G1 10行目 型枠 「1/0」 エラー！ ０で除算しました"), std::string::npos);
  // 30 lines named, the 31st counted.
  EXPECT_EQ(text.substr(text.rfind("\r\n")), "\r\nほか 1 件");
  // Exactly 30 failures are all named, so the line with the remainder must be gone.
  failures.resize(30);
  EXPECT_EQ(AddFailureMessage(failures).find("ほか"), std::string::npos);
}

}  // namespace
}  // namespace vorn::test
