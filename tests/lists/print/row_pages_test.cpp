// The page frame, paging and the one-row-per-entry pages (footing, column,
// pedestal, girder). Positions are derived for the 7016 x 4961 page:
// m = 7016 x 89 div 1000 = 624, T = 4961 x 25 div 200 = 620,
// R = (4961 - 620) div 32 = 135, Y1 = 4961 - 135 = 4826;
// text of row r at T + r x R + T div 60 = 630 + 135 r (row 1: 765);
// headings at T + T div 30 = 640; cells at x0 + c x B + m div 120 (+5).

#include "member_page_fixture.h"

namespace vorn::test {
namespace {

TFootingLstRec Footing(const char* name, float sizeX = 0) {
  TFootingLstRec r = Named<TFootingLstRec>(name);
  r.SizeX = sizeX;
  return r;
}

TEST_F(MemberPageTest, FootingPageFrameTitlesAndFirstEntry) {
  lists.FootingList = {Footing("F1", 1.2f)};
  Print(0, kListFooting);
  ASSERT_EQ(page.jobs.size(), 1u);
  const Calls& p = page.jobs[0];
  // Title at (m div 60, T - T div 6) = (10, 620 - 103); footer at Y1 + T div 75 = 4834,
  // the title again at (7016 div 5) x 4 = 5612.
  EXPECT_EQ(TextAt(p, 10, 517), "基礎 < 基本データ >　");
  EXPECT_EQ(TextAt(p, 10, 4834), "試験物件");
  EXPECT_EQ(TextAt(p, 5612, 4834), "基礎 < 基本データ >　");
  EXPECT_EQ(TextAt(p, 10, 640), "No");
  // B = 7016 div 25 = 280: heading of column 3 at 840 + 10.
  EXPECT_EQ(TextAt(p, 850, 640), "ｻｲｽﾞX");
  EXPECT_EQ(TextAt(p, 10, 765), "   1");
  EXPECT_EQ(TextAt(p, 285, 765), "F1");
  EXPECT_EQ(TextAt(p, 845, 765), "   1.200");
  EXPECT_EQ(TextAt(p, 1125, 765), "     ...");  // SizeY 0
  EXPECT_EQ(TextAt(p, 565, 765), "<none>");    // 形状 prints nothing
  EXPECT_EQ(TextAt(p, 4765, 765), "       *");  // column 17, blank value
  EXPECT_EQ(TextAt(p, 6725, 765), "  *");       // ConcreteKind 0
  EXPECT_EQ(TextAt(p, 6445, 765), "普通型枠");  // FormKind 0
  // The frame: rectangle 0..W-1 x T..Y1-1, row line 30 at T + 30 R = 4670.
  bool rect = false, line30 = false;
  for (const auto& c : p) {
    if (c.Name == "Rectangle" && c.Args == std::vector<int>{0, 620, 7016, 4826}) rect = true;
    if (c.Name == "MoveTo" && c.Args == std::vector<int>{0, 4670}) line30 = true;
  }
  EXPECT_TRUE(rect);
  EXPECT_TRUE(line30);
  EXPECT_TRUE(page.landscape);
  EXPECT_EQ(lists.ListKind, kListFooting);
  EXPECT_EQ(lists.EntryIndex, 0);
}

TEST_F(MemberPageTest, ValueFormats) {
  struct Case { float v; const char* text; } cases[] = {
      {0.0f, "     ..."}, {1.2f, "   1.200"}, {-0.5f, "  -0.500"}, {0.0004f, "     ..."}, {12345.0f, "12345.000"},
  };
  for (const auto& c : cases) EXPECT_EQ(ValueText(c.v), c.text) << c.v;
  EXPECT_EQ(ValueFieldText("0.000"), "     ...");
  EXPECT_EQ(ValueFieldText("H/2"), "     H/2");
  EXPECT_EQ(ValueFieldText(""), "        ");
  EXPECT_EQ(EntryNumberText(0), "   1");
  EXPECT_EQ(EntryNumberText(1004), "1005");
  EXPECT_EQ(MarkText(0), "  ");
  EXPECT_EQ(MarkText(1), "○");
  EXPECT_EQ(MarkText(255), "○");
}

TEST_F(MemberPageTest, KindIndexesOutsideTheirTablesPrintAsUnset) {
  // Formwork kinds 0..99; concrete kinds 1..size of the table (2 here).
  struct Case { std::int32_t kind; const char* form; const char* conc; } cases[] = {
      {-1, "", "  *"}, {0, "普通型枠", "  *"}, {1, "", "Fc21"}, {2, "", "Fc24"},
      {3, "", "  *"}, {99, "型枠百", "  *"}, {100, "", "  *"}, {500, "", "  *"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormworkNameText(c.kind), c.form) << c.kind;
    EXPECT_EQ(ConcreteNameText(concrete, c.kind, "  *"), c.conc) << c.kind;
  }
}

TEST_F(MemberPageTest, PagingThirtyEntriesAPage) {
  struct Case { int entries; std::size_t jobs; int lastEntries; } cases[] = {
      {0, 0, 0}, {1, 1, 1}, {29, 1, 29}, {30, 1, 30}, {31, 2, 1}, {60, 2, 30}, {61, 3, 1},
      // Nothing is cut: 1005 = 33 x 30 + 15.
      {1005, 34, 15},
  };
  for (const auto& c : cases) {
    lists.FootingList.assign(static_cast<std::size_t>(c.entries), Footing("F1"));
    page.Reset();
    Print(0, kListFooting);
    ASSERT_EQ(page.jobs.size(), c.jobs) << c.entries;
    EXPECT_EQ(page.begun, page.ended);
    if (c.jobs == 0) continue;
    const Calls& last = page.jobs.back();
    EXPECT_EQ(TextAt(last, 10, 640), "No") << c.entries;
    int rows = 0;
    for (int r = 1; r <= 30; ++r)
      if (TextAt(last, 10, 630 + 135 * r) != "<none>") ++rows;
    EXPECT_EQ(rows, c.lastEntries) << c.entries;
    EXPECT_EQ(TextAt(last, 10, 765), EntryNumberText(static_cast<int>(c.jobs - 1) * 30)) << c.entries;
    EXPECT_EQ(lists.EntryIndex, c.entries - 1);
  }
}

TEST_F(MemberPageTest, GirderPageStartsAtTwoHundred) {
  TGirderLstRec g = Named<TGirderLstRec>("G1");
  g.HaunchA = "0.000";
  g.HaunchC = "H/2";
  g.WidthA = 0.4f;
  g.ConcreteKind = 0;
  lists.GirderLists[3] = {g};
  lists.NunoLists[3] = {TNunoLstRec{}};
  FloorNames[3] = "2F";
  Print(3, kListGirder);
  ASSERT_EQ(page.jobs.size(), 1u);
  const Calls& p = page.jobs[0];
  // B = (7016 - 200) div 24 = 284; column c at 200 + 284 c + 5.
  EXPECT_EQ(TextAt(p, 210, 517), "梁 <2F>   < 基本データ >　");
  EXPECT_EQ(TextAt(p, 210, 765), "   1");
  EXPECT_EQ(TextAt(p, 489, 765), "G1");
  EXPECT_EQ(TextAt(p, 773, 765), "   0.400");
  EXPECT_EQ(TextAt(p, 2477, 765), "     ...");
  EXPECT_EQ(TextAt(p, 2761, 765), "     H/2");
  EXPECT_EQ(TextAt(p, 6737, 765), "  *");
  bool rect = false;
  for (const auto& c : p)
    if (c.Name == "Rectangle" && c.Args == std::vector<int>{200, 620, 7016, 4826}) rect = true;
  EXPECT_TRUE(rect);
  EXPECT_EQ(lists.CurFloor, 3);
}

TEST_F(MemberPageTest, ColumnAndPedestalPagesLeaveShapeAndEarthEmpty) {
  TColumnLstRec col = Noise<TColumnLstRec>("C1", 7);
  col.ConcreteKind = 0;
  col.FormKind = 0;
  lists.ColumnLists[2] = {col};
  lists.ColumnHoopLists[2] = {THoopLstRec{}};
  lists.ColumnAddLists[2] = {TColumnAddLstRec{}};
  Print(2, kListColumn);
  ASSERT_EQ(page.jobs.size(), 1u);
  // B = 7016 div 13 = 539: 形状 at 1078 + 5, 土 at 5390 + 5, concrete at 6468 + 5.
  EXPECT_EQ(TextAt(page.jobs[0], 10, 517), "柱 <1F>   < 基本データ >　");
  EXPECT_EQ(TextAt(page.jobs[0], 1083, 765), "<none>");
  EXPECT_EQ(TextAt(page.jobs[0], 5395, 765), "  ");
  EXPECT_EQ(TextAt(page.jobs[0], 6473, 765), "  *");

  struct Case { float top; const char* text; } cases[] = {
      {9999.0f, "基礎梁天端"}, {0.5f, "SL 0.500m"}, {0.0f, "SL 0.000m"}, {9998.0f, "SL 9998.000m"}};
  for (const auto& c : cases) {
    TBColumnLstRec ped = Noise<TBColumnLstRec>("C1", 9);
    ped.TopLevel = c.top;
    lists.PedestalLists[2] = {ped};
    lists.PedestalHoopLists[2] = {TBHoopLstRec{}};
    lists.PedestalAddLists[2] = {TColumnAddLstRec{}};
    page.Reset();
    Print(2, kListPedestal);
    ASSERT_EQ(page.jobs.size(), 1u);
    // B = 7016 div 14 = 501: column 13 at 6513 + 5; 形状 1002 + 5, 土 5010 + 5.
    EXPECT_EQ(TextAt(page.jobs[0], 6518, 765), c.text);
    EXPECT_EQ(TextAt(page.jobs[0], 1007, 765), "<none>");
    EXPECT_EQ(TextAt(page.jobs[0], 5015, 765), "  ");
    EXPECT_EQ(TextAt(page.jobs[0], 10, 517), "基礎柱 <1F>   < 基本データ >　");
  }
  EXPECT_EQ(lists.ListKind, kListPedestal);
}

TEST_F(MemberPageTest, EmptyListsAndOtherKindsPrintNothing) {
  for (std::int32_t kind : {0, kListFooting, kListColumn, kListGirder, kListRPlate, kListSlab, kListWall,
                            kListPedestal, kListVoid}) {
    Print(2, kind);
    EXPECT_EQ(page.begun, 0) << kind;
  }
  lists.GirderLists[1] = {Named<TGirderLstRec>("G1")};
  lists.NunoLists[1] = {TNunoLstRec{}};
  for (std::int32_t floor : {-1, 0, kMaxListFloors + 1}) Print(floor, kListGirder);
  EXPECT_EQ(page.begun, 0);
}

}  // namespace
}  // namespace vorn::test
