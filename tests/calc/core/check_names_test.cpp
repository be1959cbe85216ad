// The data check: value checks of list entries, the plan-name pass in both
// modes, list names not placed, and the pages of the grid prints.

#include "calc/core/check_names.h"

#include "app/number_format.h"
#include "calc/core/load_lists.h"
#include "calc/core/load_plans.h"
#include "load_fixture.h"

namespace vorn::test {
namespace {

// The plan-name rows and the not-placed rows carry their fields padded to 10, while the item 0 and
// 1 value rows carry plain text, so an expected row has to use Pad field by field.
std::string Pad(const std::string& text) { return PadLeft(text, 10); }

class CheckNamesTest : public LoadTest {
 protected:
  // Item, mode and findings text live outside the TDataCheck object, so a new check does not reset
  // them; they are set here after the base fixture is up.
  void SetUp() override {
    LoadTest::SetUp();
    DataCheckMode = 1;
    CheckItemIndex = 0;
    AbnormalText.clear();
  }
  // The mode goes back to 0 so that a later test in the same process does not start in data-check
  // mode.
  void TearDown() override {
    DataCheckMode = 0;
    LoadTest::TearDown();
  }

  // Rows of a grid from row 1 as "c1|c2|c3|c4".
  static std::vector<std::string> Body(const TCheckGrid& g) {
    std::vector<std::string> out;
    // Row 0 holds the column titles and column 0 is left out. A grid with titles alone gives an
    // empty vector.
    for (std::size_t r = 1; r < g.Rows.size(); ++r)
      out.push_back(g.Rows[r][1] + "|" + g.Rows[r][2] + "|" + g.Rows[r][3] + "|" + g.Rows[r][4]);
    return out;
  }

  TDataCheck check;
};

// Both ends of a pitch are reported: 99 and 1000 are findings, 100 is not. A count is a finding
// from 100 on, so 120 shows and 99 does not. A row without a diameter is skipped whatever its
// value.
TEST_F(CheckNamesTest, BarRowValueChecks) {
  check.Limits.Edit33 = "";  // the default limits: 99, 1000, 100
  struct Case {
    std::int32_t item;
    TLstBarRow row;
    std::string expected;
  } cases[] = {
      {0, PitchRow(1, 99), "@99"},
      {0, PitchRow(1, 100), ""},
      {0, PitchRow(1, 1000), "@1000"},
      {0, PitchRow(0, 50), ""},                // no diameter
      {0, CountRow(0, 500, 3, 150), "本150"},  // the first value is not looked at
      {0, CountRow(2, 120, 3, 150), "本120本150"},
      {0, CountRow(2, 99, 0, 0), ""},
      {1, PitchRow(1, 99), ""},  // other items do not look at bar rows
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.expected);
    CheckItemIndex = k.item;
    // Findings are appended to the text, so without this each case would also show those of the
    // cases before it.
    AbnormalText.clear();
    check.AbNomalInput(k.row);
    EXPECT_EQ(AbnormalText, k.expected);
  }
  EXPECT_EQ(check.Limits.Edit33, "1000");  // an empty limit takes its default text

  // The window starts with 1001.
  TDataCheck fresh;
  // The last case left item 1 behind, under which bar rows are passed over and the check below
  // would prove nothing.
  CheckItemIndex = 0;
  AbnormalText.clear();
  // With the upper limit at 1001 a pitch of 1000 is still below it; the same row was a finding
  // under the limit 1000 above.
  fresh.AbNomalInput(PitchRow(1, 1000));
  EXPECT_EQ(AbnormalText, "");
}

// Mode 1 makes a hoop value a pitch (@); the zero mode of the second line makes it a count (本).
// The two calls share one text, so 50 and 100 come out joined.
TEST_F(CheckNamesTest, HoopAndSingleValueChecks) {
  CheckItemIndex = 0;
  THoopLine pitch{};
  pitch.Dia = 1;
  pitch.Value = 50;
  pitch.Mode = 1;
  THoopLine count{};
  count.Dia = 1;
  count.Value = 100;
  check.AbNomalInputSub(pitch);
  check.AbNomalInputSub(count);
  EXPECT_EQ(AbnormalText, "@50本100");

  struct Case {
    std::int32_t item;
    float value;
    std::string expected;
  } cases[] = {
      {1, -1.5f, "-1.500 m"}, {1, 0.5f, "old"},     {2, 12.0f, "12.000 m"},
      {2, 9999.0f, "old"},    {2, 3.0f, "old"},      {0, 12.0f, "old"},
  };
  // Unlike the bar checks, a reported value replaces the text, and an unreported one leaves "old"
  // standing. Item 1 reports -1.5 but not 0.5; item 2 reports 12 but neither 3 nor 9999; item 0
  // reports no single value.
  for (const Case& k : cases) {
    CheckItemIndex = k.item;
    AbnormalText = "old";
    check.AbNomalInputSingle(k.value);
    EXPECT_EQ(AbnormalText, k.expected) << k.item << " " << k.value;
  }
}

// Lists and three floor plans in which known, missing and skipped names are mixed, so one fixture
// serves both modes of the name pass.
class PlanNamesTest : public CheckNamesTest {
 protected:
  void SetUp() override {
    CheckNamesTest::SetUp();
    AddFooting("F1");
    AddColumn(2, "C1");
    // F7 is in no footing list. It is reported as 布基礎 on every floor where FG1 is placed, here
    // floors 1 and 3.
    AddGirder(1, "FG1", "F7");
    TWallLstRec& w = AddWall("W1");
    w.VertOuter = PitchRow(1, 99);
    SaveLists();
    // Opening type AW1 and wall group G2 together cover the fix name AW1G2 of floor 3, which
    // therefore does not come up as missing.
    WriteOpenings({OpeningType("AW1")});
    std::vector<ShortString<6>> groups(1);
    groups[0] = "G2";
    WriteTategWallGFile(dir.path(), groups);

    // Names are compared by case: f1 is missing although F1 is listed. DummyN is in no list
    // either, yet gives no row.
    WritePlan(1, Plan({Node("F1"), Node("F9"), Node("DummyN"), Node("f1")}, {Member("FG1")}));
    WritePlan(2, Plan({Node("C5"), Node("C5"), Node("f1"), Node("C1")}));
    // Three placements of W1 differ in their heights: start alone too high, both ends too high,
    // and heights left as Member sets them, which gives no row.
    TFszGBWRec high = Member("", "W1", 0);
    high.WallHeightSt = 12.0f;
    high.WallHeightEd = 3.0f;
    TFszGBWRec both = Member("", "W1", 1);
    both.WallHeightSt = both.WallHeightEd = 12.0f;
    TFszGBWRec unset = Member("", "W1", 2);
    TFszGBWRec continued = Member("G8", "W8", -9999);  // inside a run: not looked at
    TFszGBWRec deleted = Member("G7");
    // G7 is in no list, so a row for it would show that a member of kind -1 had been looked at.
    deleted.Kind = -1;
    TFszFile third = Plan({Node("C5")}, {Member("FG1"), Member("G9"), high, both, unset, continued, deleted});
    third.Slabs = {Region("S9"), Region("")};
    WritePlan(3, third);
    std::vector<TFixAllRec> fixes(4);
    fixes[0].Name = "AW1G2";
    fixes[1].Name = "A*1";
    fixes[2].Name = "fx3";
    fixes[3].Name = "SD9";
    lfs::WriteCountedFile(Path(FixAllFileName(3)), fixes);
  }
};

// "Once" means once per floor and kind: C5 stands twice on floor 2 and gives one 1F row, then
// another for floor 3 as 2F.
TEST_F(PlanNamesTest, DataCheckModeListsEveryMissingNameOnce) {
  check.Button9Click(2, Sink());
  const std::vector<std::string> plan = {
      "基礎|" + Pad("基礎") + "|" + Pad("F9") + "|",
      "基礎|" + Pad("基礎") + "|" + Pad("f1") + "|",
      "基礎|" + Pad("布基礎") + "|" + Pad("F7") + "|",
      "1F|" + Pad("柱") + "|" + Pad("C5") + "|",
      "2F|" + Pad("柱") + "|" + Pad("C5") + "|",
      "2F|" + Pad("梁") + "|" + Pad("G9") + "|",
      "2F|" + Pad("布基礎") + "|" + Pad("F7") + "|",
      "2F|" + Pad("スラブ") + "|" + Pad("S9") + "|",
      "2F|" + Pad("建具開口") + "|" + Pad("SD9") + "|",
  };
  EXPECT_EQ(Body(check.sgrFsz), plan);
  const std::vector<std::string> list = {
      "2F|壁|" + Pad("W1") + "|始点12.000 m",
      "2F|壁|" + Pad("W1") + "|始点12.000 m/終点12.000 m",
  };
  EXPECT_EQ(Body(check.sgrLst), list);
  EXPECT_EQ(check.sgrLst.Rows[0][1], "伏図部ﾁｪｯｸ(追加は除外)");
  EXPECT_EQ(check.sgrLst.Rows[0][4], "壁高入力値");
  EXPECT_EQ(check.sgrFsz.Rows[0][3], "未入力名");
  // In data-check mode missing names fill the grid but leave the flag at 1; the calculation mode
  // below clears it.
  EXPECT_EQ(NamesMatchedFlag, 1);
  EXPECT_FALSE(check.MemoShown);
  EXPECT_EQ(messages, std::vector<std::string>{kCheckDoneMessage});

  // Item 0 lists the wall's pitch instead of the heights.
  check.Button9Click(0, Sink());
  // The second click rebuilds the list grid, so the two height rows of item 2 are gone.
  EXPECT_EQ(Body(check.sgrLst), std::vector<std::string>{"|壁|W1|@99"});
  EXPECT_EQ(check.sgrLst.Rows[0][4], "入力されているピッチ");
}

// The same plans with the mode at 0: the outcome is the cleared flag alone, and no row reaches the
// grid.
TEST_F(PlanNamesTest, CalculationModeStopsAtTheFirstMissingName) {
  DataCheckMode = 0;
  CheckItemIndex = 0;
  check.CheckNames(Sink());
  EXPECT_EQ(NamesMatchedFlag, 0);
  EXPECT_EQ(check.sgrFsz.BodyRows(), 0);
}

TEST_F(CheckNamesTest, MatchingNamesKeepTheFlagAndShowTheMemo) {
  AddFooting("F1");
  AddGirder(1, "FG1");
  SaveLists();
  WritePlan(1, Plan({Node("F1")}, {Member("FG1")}));
  WritePlan(3, Plan({}, {Member("FG1")}));  // a foundation girder above floor 1
  check.Button9Click(0, Sink());
  EXPECT_EQ(NamesMatchedFlag, 1);
  EXPECT_EQ(check.sgrFsz.BodyRows(), 0);
  EXPECT_TRUE(check.MemoShown);
}

TEST_F(CheckNamesTest, ListValuesOfEveryKind) {
  TFootingLstRec& f = AddFooting("F1");
  f.HoopBar = PitchRow(1, 99);
  AddColumn(2, "C1");
  // Index [2][0] is the first column of floor 2, printed as 1F. Its hoop count 120 and added main
  // bar count 100 join in one 柱 row, and the added bar alone appears again under 基礎柱.
  lists->ColumnHoopLists[2][0].Lines[2].Dia = 1;
  lists->ColumnHoopLists[2][0].Lines[2].Value = 120;  // count mode
  lists->ColumnAddLists[2][0].MainBarD = CountRow(4, 100, 0, 0);
  TGirderLstRec& g = AddGirder(2, "G1");
  g.TopLevel = 1.2f;
  g.SubStpBarC = PitchRow(1, 1500);
  lists->SlabList.emplace_back();
  lists->SlabList.back().Name = "S1";
  // The void record has no name of its own here; its pitch 10 is reported under S1, the slab at
  // the same position.
  lists->SlabVoidList.emplace_back();
  lists->SlabVoidList.back().LongTie4 = PitchRow(1, 10);
  SaveLists();

  check.Limits.Edit33 = "1000";
  check.Button9Click(0, Sink());
  const std::vector<std::string> item0 = {"|基礎|F1|@99", "1F|柱|C1|本120本100", "1F|基礎柱|C1|本100",
                                          "1F|梁|G1|@1500", "|スラブ|S1|@10"};
  EXPECT_EQ(Body(check.sgrLst), item0);

  check.Button9Click(1, Sink());
  EXPECT_EQ(Body(check.sgrLst), std::vector<std::string>{"1F|梁|G1|1.200 m"});
  EXPECT_EQ(check.sgrLst.Rows[0][4], "梁天入力値");
}

// Columns and girders must be placed on their own floor: C1 and G1 of floor 2 stay unused though
// floor 3 has them. Walls belong to no floor, so W2 has an empty floor field.
TEST_F(CheckNamesTest, ListNamesNotPlaced) {
  AddFooting("F1");
  AddFooting("F2");
  AddColumn(2, "C1");
  AddGirder(1, "FG1");
  AddGirder(2, "G1");
  AddWall("W1");
  AddWall("W2");
  SaveLists();
  WritePlan(1, Plan({Node("F1")}, {Member("FG1", "W1")}));
  WritePlan(3, Plan({Node("C1")}, {Member("G1")}));  // C1 and G1 of floor 2 sit on floor 3
  LoadLstData();
  LoadFramingPlans();

  check.Button9Click(3, Sink());
  const std::vector<std::string> rows = {
      "基礎|" + Pad("基礎") + "|" + Pad("F2") + "|",
      "1F|" + Pad("柱") + "|" + Pad("C1") + "|",
      "1F|" + Pad("梁") + "|" + Pad("G1") + "|",
      "|" + Pad("壁") + "|" + Pad("W2") + "|",
  };
  EXPECT_EQ(Body(check.sgrLst), rows);
  EXPECT_EQ(check.sgrLst.Rows[0][3], "未使用名");

  WritePlan(1, Plan({Node("F1"), Node("F2")}, {Member("FG1", "W1")}));
  WritePlan(2, Plan({Node("C1")}, {Member("G1", "W2")}));
  // Just the plans are read again, as the lists have not changed. F2, W2 and the floor 2
  // placements of C1 and G1 now settle the four rows above.
  LoadFramingPlans();
  messages.clear();
  check.Button9Click(3, Sink());
  EXPECT_EQ(check.sgrLst.BodyRows(), 0);
  EXPECT_EQ(messages, (std::vector<std::string>{kAllListNamesPlacedMessage, kCheckDoneMessage}));
}

TEST(CheckPrintTest, PagesAndCells) {
  TCheckGrid g;
  EXPECT_EQ(PrintableRows(g), 0);
  EXPECT_TRUE(PrintPageRows(PrintableRows(g), 210).empty());
  for (int i = 0; i < 211; ++i) g.AddRow("1F", "柱", "C" + std::to_string(i));
  EXPECT_EQ(PrintPageRows(PrintableRows(g), 210), (std::vector<int>{210, 1}));
  g.Rows[5][3].clear();
  EXPECT_EQ(PrintableRows(g), 4);  // rows are taken while column 3 is filled
  // The grid now has 611 rows, and with the gap in row 5 filled again the count stops at 501.
  for (int i = 0; i < 400; ++i) g.AddRow("1F", "柱", "C");
  g.Rows[5][3] = "C";
  EXPECT_EQ(PrintableRows(g), 501);
  EXPECT_EQ(ListPrintRowsPerPage(0), 120);
  EXPECT_EQ(ListPrintRowsPerPage(3), 210);
  // Item 0 keeps 20 bytes, with 本 counted as two (3 + 3 x 5 + 2), and adds dots; item 1 prints the
  // text whole.
  EXPECT_EQ(ListPrintFindings("@99本120本130本140本150", 0), "@99本120本130本140本...");
  EXPECT_EQ(ListPrintFindings("@99本120本130本140本150", 1), "@99本120本130本140本150");
}

}  // namespace
}  // namespace vorn::test
