/*
 * Checks the two builders that turn calculated members into output records. Lvl1_Build expands
 * each block of CalcLineList into a header line and lines for its filled results; Lvl2_Build sorts
 * the totals records of BuzaiList into four lists and refreshes the project summary buffer. The
 * tests fill the global current record, add it to the workspace list, run the builder and read
 * what it left. Kind and floor are not part of those records: they come from CalcSection and
 * CalcFloor, which must be set before the build. The last test covers the names and codes of the
 * member kinds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/core/calc_errors.h"
#include "calc/core/level_build.h"
#include "calc/core/member_kind_names.h"
#include "calc/core/section_kind.h"
#include "calc_fixture.h"

namespace vorn {
namespace {

using test::CalcTest;

// Item codes in output order; 0 marks the header line of a block.
std::vector<int> ItemCodes(const TCalcWorkspace& ws) {
  std::vector<int> codes;
  for (const TLevel1Rec& rec : ws.Lvl1List) codes.push_back(rec.ItemCode);
  return codes;
}

class Level1Test : public CalcTest {
 protected:
  // Lines built under this fixture carry level code 2, the name 柱 and the floor text 1F, since
  // floor 1 is the foundation.
  void SetUp() override {
    CalcTest::SetUp();
    ws->CalcSection = skColumn;
    ws->CalcFloor = 2;
  }
};

TEST_F(Level1Test, ClearedBlocksGiveOnlyTheirHeaderLine) {
  CalcLine_ClearInit();
  CurCalcLine.Name = "C1";
  CurCalcLine.Heading = "12  角柱";
  ws->CalcLineList.Add(CurCalcLine);
  // The list holds its own copy of C1, so the current record can be cleared and refilled for C2.
  CalcLine_Clear();
  CurCalcLine.Name = "C2";
  ws->CalcLineList.Add(CurCalcLine);

  Lvl1_Build();

  ASSERT_EQ(ws->Lvl1List.Count(), 2u);
  const TLevel1Rec& head = ws->Lvl1List[0];
  EXPECT_EQ(head.ItemCode, 0);
  // This is the level code, which 基礎柱 and 柱 share, and not the number of the member kind.
  EXPECT_EQ(head.KindCode, 2);
  EXPECT_EQ(head.KindName.str(), "柱");
  EXPECT_EQ(head.Floor, 2);
  EXPECT_EQ(head.FloorText.str(), "1F");
  EXPECT_EQ(head.Name1.str(), "C1");
  EXPECT_EQ(head.FormulaText.str(), "12  角柱");
  EXPECT_TRUE(head.Result.empty());
  EXPECT_EQ(ws->Lvl1List[1].Name1.str(), "C2");
}

// Only an empty result or exactly "0.00" stands for no quantity.
TEST_F(Level1Test, ResultTextDecidesWhetherALineIsWritten) {
  // The result is compared as text and not as a number, which is why "0", "0.0" and "-0.00" still
  // give a line.
  const struct {
    const char* result;
    bool written;
  } cases[] = {{"", false}, {"0.00", false}, {"0", true}, {"0.0", true}, {"-0.00", true},
               {"1.25", true}};
  for (const auto& c : cases) {
    CalcLine_ClearInit();
    CurCalcLine.Name = "C1";
    // The formula is filled in every case, so a formula without a result is shown to bring no
    // line.
    CurCalcLine.AddConFormula[3] = "(0.5*0.5)*3.00";
    CurCalcLine.AddConResult[3] = c.result;
    // Emptied for each case so that the count is one header plus at most one line.
    ws->CalcLineList.Free();
    ws->CalcLineList.Add(CurCalcLine);
    Lvl1_Build();
    EXPECT_EQ(ws->Lvl1List.Count(), c.written ? 2u : 1u) << '"' << c.result << '"';
  }
}

// Added entries from index 10 on are the driver lines and come right after the main result;
// entries 0 to 9 are the list lines and follow them. Concrete indexes 10, 109, 0 thus give 3.00,
// 4.00, 2.00, and formwork indexes 12, 9 give 7.00, 6.00.
TEST_F(Level1Test, DriverLinesComeBeforeListLinesForConcreteAndFormwork) {
  CalcLine_ClearInit();
  CurCalcLine.Name = "C1";
  CurCalcLine.ConKind = 1;
  CurCalcLine.ConResult = "1.00";
  CurCalcLine.AddConKind[0] = 0;
  // The name of a list line does not reach the output: this entry appears as コンクリート, while 増打 of
  // index 10 is kept.
  CurCalcLine.AddConName[0] = "メモ";
  CurCalcLine.AddConResult[0] = "2.00";
  CurCalcLine.AddConKind[10] = 1;
  CurCalcLine.AddConName[10] = "増打";
  CurCalcLine.AddConResult[10] = "3.00";
  // Neither kind nor name is set, so this driver line has an empty first name and the concrete of
  // kind 0, Fc21.
  CurCalcLine.AddConResult[109] = "4.00";
  CurCalcLine.KataKind = 1;
  CurCalcLine.KataResult = "5.00";
  CurCalcLine.AddKataKind[9] = 0;
  CurCalcLine.AddKataResult[9] = "6.00";
  CurCalcLine.AddKataName[12] = "ハンチ";
  CurCalcLine.AddKataResult[12] = "7.00";
  ws->CalcLineList.Add(CurCalcLine);

  Lvl1_Build();

  std::vector<std::string> seen;
  for (const TLevel1Rec& rec : ws->Lvl1List)
    if (rec.ItemCode != 0) seen.push_back(rec.Result.str() + " " + rec.Name1.str() + "/" + rec.Name2.str());
  EXPECT_EQ(seen, (std::vector<std::string>{"1.00 コンクリート/Fc24", "3.00 増打/Fc24", "4.00 /Fc21",
                                            "2.00 コンクリート/Fc21", "5.00 型枠/打放し",
                                            "7.00 ハンチ/普通型枠", "6.00 型枠/普通型枠"}));
}

// The codes rise through the block, and the output order is fixed by the build, not by the order
// of filling: the driver entries 20 and 50 precede the list entries 5 and 0.
TEST_F(Level1Test, EveryLineKindInItsOrderWithItsFields) {
  CalcLine_Clear();
  CurCalcLine.Name = "F1";
  CurCalcLine.ConResult = "1";
  CurCalcLine.AddConResult[20] = "1";
  CurCalcLine.AddConResult[5] = "1";
  CurCalcLine.KataResult = "1";
  CurCalcLine.AddKataResult[50] = "1";
  CurCalcLine.AddKataResult[0] = "1";
  // These ten single items give the codes 301 to 1201 in steps of 100, with the sub-base lines
  // placed between 501 and 601.
  for (TItemBlock* item : {&CurCalcLine.Sute, &CurCalcLine.SuteKata, &CurCalcLine.Jigyo,
                           &CurCalcLine.Rapple, &CurCalcLine.RappleKata, &CurCalcLine.Nekiri,
                           &CurCalcLine.Morido, &CurCalcLine.Sukitori, &CurCalcLine.Umemodoshi,
                           &CurCalcLine.Zando})
    item->Result = "1";
  CurCalcLine.SubBaseFormula[0] = "3.0*0.1";
  CurCalcLine.SubBaseQty[0] = "=0.30*1";
  CurCalcLine.SubBaseResult[0] = "0.30";
  // A sub-base line has the code 502 plus its index, so index 6 gives 508.
  CurCalcLine.SubBaseResult[6] = "1";
  CurCalcLine.BarName[150] = "主筋";
  CurCalcLine.BarSize[150] = "D16";
  CurCalcLine.BarFormula[150] = "3.5+40d";
  // The texts belong together: 40d of a D16 is 0.64, 3.5 + 0.64 = 4.14, and 4.14 x 12 = 49.68. The
  // build copies them and calculates nothing.
  CurCalcLine.BarQty[150] = "=4.14*12*1";
  CurCalcLine.BarJoints[150] = "12%";
  CurCalcLine.BarResult[150] = "49.68";
  CurCalcLine.AddBarName[9] = "追加";
  CurCalcLine.AddBarSize[9] = "D10";
  CurCalcLine.AddBarResult[9] = "1";
  ws->CalcLineList.Add(CurCalcLine);

  Lvl1_Build();

  EXPECT_EQ(ItemCodes(*ws), (std::vector<int>{0, 101, 102, 102, 201, 202, 202, 301, 401, 501, 502, 508,
                                              601, 701, 801, 901, 1001, 1101, 1201, 2101, 2102}));
  const TLevel1Rec& subBase = ws->Lvl1List[10];
  EXPECT_EQ(subBase.Name1.str(), "砕石");
  EXPECT_EQ(subBase.FormulaText.str(), "3.0*0.1");
  EXPECT_EQ(subBase.Quantity.str(), "=0.30*1");
  EXPECT_EQ(ws->Lvl1List[11].Name1.str(), "防湿");
  EXPECT_EQ(ws->Lvl1List[13].Name1.str(), "ラップル型枠");
  const TLevel1Rec& bar = ws->Lvl1List[19];
  EXPECT_EQ(bar.Name1.str(), "鉄筋");
  EXPECT_EQ(bar.Name2.str(), "主筋");
  EXPECT_EQ(bar.Name3.str(), "D16");
  EXPECT_EQ(bar.FormulaText.str(), "3.5+40d");
  EXPECT_EQ(bar.Quantity.str(), "=4.14*12*1");
  EXPECT_EQ(bar.Result.str(), "49.68");
  // The joint text of a bar goes into the remark field.
  EXPECT_EQ(bar.Remark.str(), "12%");
  EXPECT_EQ(ws->Lvl1List[20].Name2.str(), "追加");
  EXPECT_EQ(ws->Lvl1List[20].Name3.str(), "D10");
}

TEST_F(Level1Test, BlocksKeepListOrderAndTheLastIsLeftInTheCurrentRecord) {
  for (const char* name : {"C2", "C1", "C3"}) {
    CalcLine_ClearInit();
    CurCalcLine.Name = name;
    ws->CalcLineList.Add(CurCalcLine);
  }
  // Cleared first so that C3 in the current record afterwards can come only from the build, which
  // loads the blocks into it. A caller must not keep an unsaved block there.
  CalcLine_Clear();
  Lvl1_Build();
  ASSERT_EQ(ws->Lvl1List.Count(), 3u);
  EXPECT_EQ(ws->Lvl1List[0].Name1.str(), "C2");
  EXPECT_EQ(ws->Lvl1List[2].Name1.str(), "C3");
  EXPECT_EQ(CurCalcLine.Name.str(), "C3");
  Lvl1_Build();  // rebuilt, not appended
  EXPECT_EQ(ws->Lvl1List.Count(), 3u);
}

// Where a totals record goes: kind, the girders-and-beams-apart option, name, count.
TEST_F(CalcTest, Level2RoutingByKindNameAndCount) {
  // For girders an F at the start leads to lists 1 and 2, other names to 3 and 4. With the option
  // on, a name without G or g goes to the second list of its pair; with it off, to the first. The
  // counts 99991, 99992 and 99999 override the name: B1 with 99992 lands in list 3, not 4. Slabs
  // starting with D or d take list 2 whatever the option, and the two other kinds tried here take
  // list 1 whatever the name.
  const struct {
    int kind;
    int apart;
    const char* name;
    int count;
    int list;
  } cases[] = {
      {skGirder, 1, "B1", 2, 4},     {skGirder, 0, "B1", 2, 3},     {skGirder, 1, "FB1", 1, 2},
      {skGirder, 0, "FB1", 1, 1},    {skGirder, 1, "FG1", 1, 1},    {skGirder, 1, "fg1", 1, 1},
      {skGirder, 1, "G1", 1, 3},     {skGirder, 1, "FB1G", 1, 1},   {skGirder, 1, "b2g", 1, 3},
      {skGirder, 1, "耐3", 99992, 3}, {skGirder, 1, "耐1", 99999, 1}, {skGirder, 1, "耐2", 99991, 2},
      {skGirder, 0, "耐2", 99991, 1}, {skGirder, 1, "B1", 99992, 3},
      // The trail byte of エ is "G"; it is no G of the name.
      {skGirder, 1, "Bエ", 1, 4},     {skGirder, 1, "Fエ", 1, 2},
      {skSlab, 1, "D1", 1, 2},       {skSlab, 0, "ds1", 1, 2},      {skSlab, 1, "S1", 1, 1},
      {skColumn, 1, "DG1", 1, 1},    {skZatsu2, 1, "B1", 1, 1},
  };
  for (const auto& c : cases) {
    IsGBSeperate = static_cast<std::uint8_t>(c.apart);
    ws->CalcSection = c.kind;
    ws->CalcFloor = 1;
    // Only the input is emptied here. The four output lists must be cleared by the build itself,
    // or the counts would grow from case to case.
    ws->BuzaiList.Free();
    BuzaiRec_Clear();
    CurBuzaiRec.Name = c.name;
    CurBuzaiRec.MemberCount = c.count;
    ws->BuzaiList.Add(CurBuzaiRec);
    Lvl2_Build();
    TRecordList<TLevel2Rec>* lists[] = {&ws->Lvl2List1, &ws->Lvl2List2, &ws->Lvl2List3, &ws->Lvl2List4};
    // All four lists are counted, so a record that also landed in a second list would fail.
    for (int l = 1; l <= 4; ++l)
      EXPECT_EQ(lists[l - 1]->Count(), l == c.list ? 1u : 0u)
          << "kind " << c.kind << " apart " << c.apart << " count " << c.count << " list " << l;
  }
}

// A copy that stops short of index 99, 56, 9 or 6 fails here. The bar total keeps its text, unlike
// in the kilogram test below.
TEST_F(CalcTest, Level2CopiesTheTotalsAndTheHead) {
  ws->CalcSection = skFooting;
  ws->CalcFloor = 1;
  BuzaiRec_Clear();
  CurBuzaiRec.Name = "F1";
  CurBuzaiRec.MemberCount = 4;
  CurBuzaiRec.ConTotal[99] = "10.50";
  CurBuzaiRec.KataTotal[0] = "20.00";
  CurBuzaiRec.EarthTotal[9] = "3.00";
  CurBuzaiRec.BarTotal[0] = "100.00";
  CurBuzaiRec.WeldTotal[56] = "8.00";
  CurBuzaiRec.SubBaseTotal[6] = "1.20";
  ws->BuzaiList.Add(CurBuzaiRec);

  Lvl2_Build();

  ASSERT_EQ(ws->Lvl2List1.Count(), 1u);
  const TLevel2Rec& r = ws->Lvl2List1[0];
  EXPECT_EQ(r.KindCode, 1);
  EXPECT_EQ(r.KindName.str(), "基礎");
  EXPECT_EQ(r.Floor, 1);
  EXPECT_EQ(r.FloorText.str(), "基礎");
  EXPECT_EQ(r.Name.str(), "F1");
  EXPECT_EQ(r.MemberCount, 4);
  EXPECT_EQ(r.ConTotal[99].str(), "10.50");
  EXPECT_EQ(r.KataTotal[0].str(), "20.00");
  EXPECT_EQ(r.EarthTotal[9].str(), "3.00");
  EXPECT_EQ(r.BarTotal[0].str(), "100.00");
  EXPECT_EQ(r.WeldTotal[56].str(), "8.00");
  EXPECT_EQ(r.SubBaseTotal[6].str(), "1.20");
}

TEST_F(CalcTest, KilogramOutputMultipliesByTheUnitWeight) {
  ws->CalcSection = skColumn;
  ws->CalcFloor = 2;
  ws->IsKgOutput = 1;
  BuzaiRec_Clear();
  CurBuzaiRec.Name = "C1";
  CurBuzaiRec.BarTotal[1] = "10.00";   // D13, 0.995 kg/m
  // Blanks around the number are accepted: 2.5 x 1.56 = 3.90, written with two decimals.
  CurBuzaiRec.BarTotal[2] = " 2.5 ";   // D16, 1.56 kg/m
  ws->BuzaiList.Add(CurBuzaiRec);

  Lvl2_Build();

  const TLevel2Rec& r = ws->Lvl2List1[0];
  // In kilogram mode an entry without a total becomes "0.00" instead of staying empty.
  EXPECT_EQ(r.BarTotal[0].str(), "0.00");  // empty text
  EXPECT_EQ(r.BarTotal[1].str(), "9.95");
  EXPECT_EQ(r.BarTotal[2].str(), "3.90");
  EXPECT_EQ(r.BarTotal[99].str(), "0.00");
}

TEST_F(CalcTest, KilogramOutputRefusesATotalThatIsNoNumber) {
  ws->CalcSection = skColumn;
  ws->CalcFloor = 2;
  ws->IsKgOutput = 1;
  BuzaiRec_Clear();
  CurBuzaiRec.Name = "C9";
  // Text that cannot be read as a number stops the build with an error that names the member and
  // quotes the text, so no wrong weight is written.
  CurBuzaiRec.BarTotal[4] = "1.0.0";
  ws->BuzaiList.Add(CurBuzaiRec);
  try {
    Lvl2_Build();
    // Reached only if the build does not throw; without it such a build would let the test pass.
    FAIL() << "bad total accepted";
  } catch (const TCalcError& e) {
    EXPECT_EQ(std::string(e.what()), "部材 C9 の数量「1.0.0」を数値として読めません。");
  }
}

// No totals record is added, yet the summary buffer is filled. Loss rates and gas names are read
// from index 1 on and stored from 0 on, so 57 becomes 56.
TEST_F(CalcTest, SummaryBufferTakesTheProjectTables) {
  ws->CalcSection = skWall;
  ws->CalcFloor = 3;
  ws->IsKgOutput = 1;
  ws->LossRates[1] = 4.0f;
  ws->GasNames[1] = "D10";
  ws->GasNames[57] = "D19/D22";
  // Floor names are written up to FloorCount, and an entry beyond it keeps what it held.
  ws->BukkenMainBuf.FloorNames[3] = "keep";  // floor 4: beyond FloorCount 3

  ws->IsLossRate = 1;
  Lvl2_Build();
  const TBukkenMainRec& bm = ws->BukkenMainBuf;
  EXPECT_EQ(bm.ProjectName.str(), "テスト物件");
  EXPECT_EQ(bm.RebarUnit.str(), "1");
  EXPECT_EQ(bm.ConcreteNames[1].str(), "Fc24");
  EXPECT_EQ(bm.KataNames[1].str(), "打放し");
  EXPECT_EQ(bm.BuildingArea.str(), "120.50");
  EXPECT_EQ(bm.TotalFloorArea.str(), "480.25");
  EXPECT_EQ(bm.ConstructionArea.str(), "130.00");
  EXPECT_EQ(bm.BarNames[1].str(), "D13");
  EXPECT_EQ(bm.BarWeights[1].str(), "0.995");
  EXPECT_EQ(bm.BarWeights[99].str(), "0.000");
  EXPECT_EQ(bm.LossRates[0].str(), "4.00");
  EXPECT_EQ(bm.GasNames[0].str(), "D10");
  EXPECT_EQ(bm.GasNames[56].str(), "D19/D22");
  EXPECT_EQ(bm.FloorNames[0].str(), "基礎");
  EXPECT_EQ(bm.FloorNames[2].str(), "2F");
  EXPECT_EQ(bm.FloorNames[3].str(), "keep");
  EXPECT_EQ(bm.FloorCount, 3);

  ws->IsLossRate = 0;
  ws->IsKgOutput = 0;
  Lvl2_Build();
  // With the option off, the build zeroes the rate in the workspace too, so switching it on again
  // does not bring the 4.0 back.
  EXPECT_EQ(ws->LossRates[1], 0.0f);
  EXPECT_EQ(bm.LossRates[0].str(), "0.00");
  EXPECT_EQ(bm.RebarUnit.str(), "0");
}

// Kinds 2 and 3 share code 2, so from kind 3 on the code is the kind less one, as in 11 to 10.
// Numbers outside 1 to 11 give an empty name and code 0.
TEST(MemberKinds, NameAndLevelCodeOfEveryKind) {
  test::SetUpProjectTables(3);
  const struct {
    int kind;
    const char* name;
    int code;
  } cases[] = {{1, "基礎", 1}, {2, "基礎柱", 2}, {3, "柱", 2},     {4, "梁", 3},
               {5, "耐圧版", 4}, {6, "スラブ", 5}, {7, "壁", 6},   {8, "階段", 7},
               {9, "雑１", 8},   {10, "雑２", 9},  {11, "雑３", 10}, {0, "", 0}, {12, "", 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(MemberKindNameOf(c.kind), c.name) << c.kind;
    EXPECT_EQ(LevelKindCodeOf(c.kind), c.code) << c.kind;
  }
}

}  // namespace
}  // namespace vorn
