// The wall pass of a floor: a wall's height, length, concrete and formwork
// with its openings, the bulk openings, the totals by name, the connection
// areas the girder pass deducts, and the wall files of the floor.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "calc/core/calc_drivers.h"
#include "calc/core/calc_run.h"
#include "calc/core/current_records.h"
#include "calc/core/option_controls.h"
#include "calc/members/girder/girder_driver_install.h"
#include "calc/members/girder/girder_main.h"
#include "calc/members/wall/wall_bulk_openings.h"
#include "openings/easy_tategu.h"
#include "platform/fs/record_stream.h"
#include "wall_fixture.h"

namespace vorn::test {
namespace {

std::string TateguRecord(const char* name, const char* wall, float length, std::int32_t pos) {
  TWallTateguLengthRec r{};
  r.Name = name;
  r.Wall = wall;
  r.Length = length;
  r.Position = pos;
  return std::string(reinterpret_cast<const char*>(&r), sizeof r);
}

TEST_F(WallPassTest, WallBetweenColumnsUnderItsGirder) {
  LoadFloors();
  Pass(2);
  ASSERT_EQ(ws->CalcLineList.Count(), 1u);
  const TCalcLineRec& b = Block(0);
  EXPECT_EQ(b.Name.str(), "W1");
  EXPECT_FLOAT_EQ(ws->WallHeight, 3.0f);  // 3.6 less G1's depth 0.6
  EXPECT_EQ(b.ConFormula.str(), "8.00*3.00*0.150");
  EXPECT_EQ(b.ConQty.str(), "=3.60*1");
  EXPECT_EQ(b.ConResult.str(), "3.60");
  EXPECT_EQ(b.KataFormula.str(), "8.00*3.00*2-0.00");
  EXPECT_EQ(b.KataResult.str(), "48.00");
  EXPECT_EQ(b.Heading.str(), "0  [#1.1]Y1:～..上梁(G1)/下梁(FG1)/C1/ C1....");
  ASSERT_EQ(ws->BuzaiList.Count(), 1u);
  EXPECT_EQ(ws->BuzaiList[0].MemberCount, 1);
  EXPECT_EQ(ws->BuzaiList[0].ConTotal[0].str(), "3.60");
  EXPECT_EQ(File("WallTateguLength2.vrn"), Int(0));
  EXPECT_EQ(File("WAreaLen_2.vrn"), Floats({24.0f, 0.0f, 8.6f, 8.0f}));
  EXPECT_TRUE(platform::fs::FileExists(dir / "W-Level2_2.vrn"));
  EXPECT_TRUE(dialog.told.empty());
}

TEST_F(WallPassTest, DoorIsDeductedAndItsGirderLosesTheConnectionArea) {
  Place(2, "AD1", 2);
  LoadFloors();
  Pass(2);
  ASSERT_EQ(ws->CalcLineList.Count(), 1u);
  const TCalcLineRec& b = Block(0);
  EXPECT_EQ(b.ConFormula.str(), "8.00*3.00*0.150-0.27");
  EXPECT_EQ(b.ConResult.str(), "3.33");
  EXPECT_EQ(b.KataFormula.str(), "8.00*3.00*2-3.60+0.00");
  EXPECT_EQ(b.KataResult.str(), "44.40");
  EXPECT_EQ(b.Heading.str(), "0  [#1.1]Y1:～..上梁(G1)/下梁(FG1)/C1/ C1.......AD1");
  EXPECT_EQ(ws->SubList[0].ConDetail.str(), "8.00*3.00*0.150A#BAD1?(0.900*2.000)*0.150*1#C#D");
  EXPECT_EQ(ws->SubList[0].KataDetail.str(), "8.00*3.00*2A#BAD1?(0.900*2.000)*2*1#C#D#E0.00");
  // The perimeter record counts the side on the wall's bottom edge.
  EXPECT_EQ(File("WallTateguLength2.vrn"), Int(1) + TateguRecord("AD1", "W1", 5.8f, 2));
  EXPECT_EQ(File("WAreaLen_2.vrn"), Floats({24.0f, 1.8f, 8.6f, 8.0f}));

  // G1 loses (8.00 - 0) * 0.15 of its formwork kind 1 to the wall.
  ws->CalcSection = 4;
  GirderCalcMain();
  bool found = false;
  for (const TCalcLineRec& line : ws->CalcLineList) {
    if (line.Heading.view() != "大梁←壁..") continue;
    found = true;
    EXPECT_EQ(line.KataResult.str(), "-1.20");
    EXPECT_EQ(line.KataKind, 1);
  }
  EXPECT_TRUE(found);
  bool total = false;
  for (const TBuzaiRec& t : ws->BuzaiList)
    if (t.Name.view() == "壁接続") total = t.KataTotal[1].view() == "-1.20";
  EXPECT_TRUE(total);
  std::string minus(1600, '\0');
  const float area = 1.2f;
  std::memcpy(&minus[(1 * 4 + 2) * 4], &area, 4);  // kind 1, class G
  EXPECT_EQ(File("GsokoKataMinus2.vrn"), minus);
}

TEST_F(WallPassTest, BulkOpeningIsALineOfItsOwnOnItsWall) {
  LoadFloors();
  TEasyTateguRec rec{};
  rec.Name = "AW1";
  rec.Wall = "W1";
  rec.Position = "2";
  rec.Places = 1;
  rec.DeductConcrete = rec.DeductFormwork = 1;
  WriteEasyTateguFile(dir.path(), 2, {rec});
  Pass(2);
  ASSERT_EQ(ws->CalcLineList.Count(), 2u);
  const TCalcLineRec& b = Block(1);
  EXPECT_EQ(b.Name.str(), "W1");
  EXPECT_EQ(b.Heading.str(), "建具一括入力　　No1   AW1");
  EXPECT_EQ(b.ConFormula.str(), "0.00-0.27");
  EXPECT_EQ(b.ConResult.str(), "-0.27");
  EXPECT_EQ(b.KataFormula.str(), "0.00-3.60+0.00");
  EXPECT_EQ(b.KataResult.str(), "-3.60");
  ASSERT_EQ(ws->BuzaiList.Count(), 1u);
  EXPECT_EQ(ws->BuzaiList[0].MemberCount, 1);  // the bulk line adds no wall
  EXPECT_EQ(ws->BuzaiList[0].ConTotal[0].str(), "3.33");
  EXPECT_EQ(ws->BuzaiList[0].KataTotal[0].str(), "44.40");
  EXPECT_EQ(File("WAreaLen_2.vrn"), Floats({24.0f, 1.8f, 8.6f, 8.0f}));
}

// An opening larger than its wall, or a bulk row counted 999 times, took
// more from the wall than it has and the wall's totals went on negative,
// without a word. They are told and held at zero; the lines keep their working.
TEST_F(WallPassTest, OpeningsTakingMoreThanTheWallAreToldAndTheTotalsHeldAtZero) {
  struct Case {
    const char* why;
    const char* own;      // an opening of the wall itself at code 2, or none
    std::int32_t places;  // bulk AW1 rows on W1 at position 2 (0: none)
    const char* concrete;
    const char* formwork;
    std::vector<std::string> told;  // parts of the one message, or none
  };
  // The kinds are told by their names: concrete kind 1 of the fixture's
  // specification is Fc21, formwork kind 1 of the initial values 普通型枠.
  const Case cases[] = {
      // 3.60 - 0.27 = 3.33 and 48.00 - 3.60 = 44.40: the wall holds its opening.
      {"a bulk row the wall holds", nullptr, 1, "3.33", "44.40", {}},
      // 3.60 - 100 * 0.27 = 3.60 - 27.00 = -23.40; 48.00 - 100 * 3.60 = -312.00.
      {"a bulk row of 100 places", nullptr, 100, "0.00", "0.00",
       {"壁 W1 ", "コンクリート Fc21: -23.40", "型枠 普通型枠: -312.00"}},
      // BIG 9.00 x 3.00 on the 8.00 x 3.00 wall: 3.60 - 9.00*3.00*0.150 = 3.60 - 4.05 = -0.45;
      // 48.00 - 9.00*3.00*2 = 48.00 - 54.00 = -6.00.
      {"an opening wider than its wall", "BIG", 0, "0.00", "0.00",
       {"壁 W1 ", "コンクリート Fc21: -0.45", "型枠 普通型枠: -6.00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    SetUp();
    dialog.told.clear();
    AddOpeningType("BIG", 9.0f, 3.0f);
    if (c.own) Place(2, c.own, 2);
    LoadFloors();
    std::vector<TEasyTateguRec> bulk;
    if (c.places > 0) {
      TEasyTateguRec rec{};
      rec.Name = "AW1";
      rec.Wall = "W1";
      rec.Position = "2";
      rec.Places = c.places;
      rec.DeductConcrete = rec.DeductFormwork = 1;
      bulk.push_back(rec);
    }
    WriteEasyTateguFile(dir.path(), 2, bulk);
    Pass(2);
    ASSERT_EQ(ws->BuzaiList.Count(), 1u);
    EXPECT_EQ(ws->BuzaiList[0].ConTotal[0].str(), c.concrete);
    EXPECT_EQ(ws->BuzaiList[0].KataTotal[0].str(), c.formwork);
    if (c.told.empty()) {
      EXPECT_TRUE(dialog.told.empty()) << dialog.told.front();
    } else {
      ASSERT_EQ(dialog.told.size(), 1u);
      for (const std::string& part : c.told) EXPECT_NE(dialog.told[0].find(part), std::string::npos) << part;
    }
    // The level-2 record that the reports read holds the same total.
    std::vector<std::string> level2;
    for (const auto* list : {&ws->Lvl2List1, &ws->Lvl2List2, &ws->Lvl2List3, &ws->Lvl2List4})
      for (const TLevel2Rec& r : *list)
        if (r.Name.view() == "W1") level2.push_back(r.ConTotal[0].str());
    EXPECT_EQ(level2, std::vector<std::string>{c.concrete});
    TearDown();
  }
}

// A bulk file edited by hand, read unchecked: -1 place added an opening to
// W1 (3.60 + 0.27 = 3.87 m3), the most negative count some 580 million m3,
// and a count of -1 bars was told as openings taking more than the wall.
// Such a row is left out and told once with the window's own words.
TEST_F(WallPassTest, BulkRowsTheWindowRefusesAreLeftOutAndToldOnceNotAddedToTheWall) {
  struct Case {
    const char* why;
    std::int32_t places;
    const char* position;
    std::int32_t vertical1, diagonal2;  // counts of D13 and D10
    const char* told;                   // the line naming the row, or none: computed
  };
  const Case cases[] = {
      {"-1 place", -1, "2", 2, 0, "No1の箇所数 \"-1\" は 1 から 100 までの整数で入力してください。"},
      {"the most negative count", INT32_MIN, "2", 2, 0,
       "No1の箇所数 \"-2147483648\" は 1 から 100 までの整数で入力してください。"},
      {"no place", 0, "2", 2, 0, "No1の箇所数 \"0\" は 1 から 100 までの整数で入力してください。"},
      {"101 places", 101, "2", 2, 0, "No1の箇所数 \"101\" は 1 から 100 までの整数で入力してください。"},
      {"position 0", 1, "0", 2, 0, "No1の建具位置 \"0\" は 1～9、A～F のいずれか一文字で入力してください。"},
      {"position G", 1, "G", 2, 0, "No1の建具位置 \"G\" は 1～9、A～F のいずれか一文字で入力してください。"},
      {"no position", 1, "", 2, 0, "No1の建具位置 \"\" は 1～9、A～F のいずれか一文字で入力してください。"},
      {"-1 vertical bar", 1, "2", -1, 0, "No1の【縦】総本数 \"本-1\" は 0 以上の整数で入力してください。"},
      {"-1 second diagonal bar", 1, "2", 2, -1,
       "No1の【斜】総本数 \"本2.-1\" は 0 以上の整数で入力してください。"},
      // The edges the window takes: computed, nothing told.
      {"1 place", 1, "1", 0, 0, nullptr},
      {"position F", 1, "F", 2, 0, nullptr},
      {"position f, taken as F", 1, "f", 2, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    SetUp();
    dialog.told.clear();
    LoadFloors();
    TEasyTateguRec rec{};
    rec.Name = "AW1";
    rec.Wall = "W1";
    rec.Position = c.position;
    rec.Places = c.places;
    rec.Vertical = {2, 0, c.vertical1, 0};  // D13
    rec.Diagonal = {2, 1, 2, c.diagonal2};  // D13 and D10
    rec.DeductConcrete = rec.DeductFormwork = 1;
    WriteEasyTateguFile(dir.path(), 2, {rec});
    Pass(2);
    ASSERT_EQ(ws->BuzaiList.Count(), 1u);
    if (c.told != nullptr) {
      // The wall alone: 8.00 * 3.00 * 0.150 = 3.60 m3, 8.00 * 3.00 * 2 = 48.00 m2.
      EXPECT_EQ(ws->CalcLineList.Count(), 1u);
      EXPECT_EQ(ws->BuzaiList[0].ConTotal[0].str(), "3.60");
      EXPECT_EQ(ws->BuzaiList[0].KataTotal[0].str(), "48.00");
      ASSERT_EQ(dialog.told.size(), 1u);
      EXPECT_EQ(dialog.told[0], std::string("1F：建具一括入力の次の行は計算しません。\r\n") + c.told);
    } else {
      // 3.60 - 0.27 = 3.33 m3 with the one opening.
      EXPECT_EQ(ws->CalcLineList.Count(), 2u);
      EXPECT_EQ(ws->BuzaiList[0].ConTotal[0].str(), "3.33");
      EXPECT_TRUE(dialog.told.empty()) << dialog.told.front();
    }
    TearDown();
  }
}

// Several rows left out are told in one message, each with its number; the
// rows between them are computed.
TEST_F(WallPassTest, BulkRowsLeftOutAreToldTogetherAndTheOthersComputed) {
  LoadFloors();
  std::vector<TEasyTateguRec> rows(3);
  for (TEasyTateguRec& rec : rows) {
    rec.Name = "AW1";
    rec.Wall = "W1";
    rec.Position = "2";
    rec.Places = 1;
    rec.DeductConcrete = 1;
  }
  rows[0].Places = -1;
  rows[2].Position = "Z";
  rows[2].Places = 200;
  WriteEasyTateguFile(dir.path(), 2, rows);
  Pass(2);
  ASSERT_EQ(dialog.told.size(), 1u);
  EXPECT_EQ(dialog.told[0],
            "1F：建具一括入力の次の行は計算しません。"
            "\r\nNo1の箇所数 \"-1\" は 1 から 100 までの整数で入力してください。"
            "\r\nNo3の箇所数 \"200\" は 1 から 100 までの整数で入力してください。"
            "\r\nNo3の建具位置 \"Z\" は 1～9、A～F のいずれか一文字で入力してください。");
  ASSERT_EQ(ws->CalcLineList.Count(), 2u);
  EXPECT_EQ(Block(1).Heading.str(), "建具一括入力　　No2   AW1");
  EXPECT_EQ(ws->BuzaiList[0].ConTotal[0].str(), "3.33");  // 3.60 - 0.27
}

TEST_F(WallPassTest, TwoWallsOfOneNameShareATotalsRecord) {
  WallOn(Segment(2, 1), "W1");  // X1: 6.6 m between the columns, L 6.00
  LoadFloors();
  Pass(2);
  ASSERT_EQ(ws->CalcLineList.Count(), 2u);
  EXPECT_EQ(Block(0).Heading.view().substr(0, 3), "0  ");
  EXPECT_EQ(Block(1).Heading.view().substr(0, 3), "1  ");
  // The walls meet at node 0: each names the other's line at that end.
  EXPECT_EQ(Block(0).Heading.str(), "0  [#1.1]Y1:X1～..上梁(G1)/下梁(FG1)/C1/ C1....");
  EXPECT_EQ(Block(1).Heading.str(), "1  [#2.1]X1:Y1～..上梁(G1)/下梁(FG1)/C1/ C1....");
  ASSERT_EQ(ws->BuzaiList.Count(), 1u);
  EXPECT_EQ(ws->BuzaiList[0].MemberCount, 2);
  EXPECT_EQ(ws->BuzaiList[0].ConTotal[0].str(), "6.30");  // 3.60 + 6.00*3.00*0.150
}

TEST_F(WallPassTest, FloorWithoutWallsWritesTheFiveFilesEmpty) {
  LoadFloors();
  Pass(3);
  EXPECT_EQ(ws->CalcLineList.Count(), 0u);
  for (const char* name : {"WallSlitLength3.vrn", "WallSlitLengthtmp3.vrn", "WallTateguLength3.vrn",
                           "W-HonsuNumberData3.vrn"})
    EXPECT_EQ(File(name), Int(0)) << name;
  EXPECT_EQ(File("WAreaLen_3.vrn"), std::string(16, '\0'));
}

}  // namespace
}  // namespace vorn::test
