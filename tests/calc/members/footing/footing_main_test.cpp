// The footing driver: nodes to footings, the specification page by name, the
// stored member with its heading and totals, strip-footing bases, the
// junction members and the bar-count file.

#include <deque>

#include "calc/core/calc_dialog.h"
#include "calc/core/calc_records.h"
#include "calc/core/level_records.h"
#include "calc/core/shiyo_page_choice.h"
#include "calc/members/footing/footing_main.h"
#include "calc/members/footing/footing_setup.h"
#include "footing_fixture.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"

namespace vorn::test {
namespace {

namespace pfs = platform::fs;

// Checks what a footing calculation leaves behind. The fixture installs a dialog that agrees to
// each question and keeps each text, so the driver runs unattended and its messages can be
// compared afterwards. Most tests fill the footing list and nodes, call Load, add workspace values
// or a strip-base file where needed, and then call Drive. Results are read from the line blocks,
// totals and bar counts in the workspace, or from the files of the floor. The page-name and
// heading tests call their routines directly, without a run.
class RecordingDialog : public TCalcDialog {
 public:
  bool ConfirmYesCancel(const std::string& text) override {
    asked.push_back(text);
    return true;
  }
  void ShowInformation(const std::string& text) override { told.push_back(text); }
  std::vector<std::string> asked, told;
};

class FootingMainTest : public FootingTest {
 protected:
  // The base SetUp runs first because project is used below. Blinding needs two inputs: its
  // thickness in the sub-base row that BelowKind 1 selects, and its widening per side in the
  // specification cells.
  void SetUp() override {
    FootingTest::SetUp();
    SetCalcDialog(&dialog);
    // Sub-base row 1: 捨コン 0.05.
    RangeBelow.Parts[0].Items[0] = 1;
    RangeBelow.Parts[0].Thickness[0] = 0.05f;
    for (int j = 0; j < 10; ++j) project->Spec->Cell(j, 0, 0).F.BlindingDepth = 0.05f;
  }
  // The dialog is a member of this fixture, so its pointer is withdrawn before the object goes
  // away.
  void TearDown() override {
    SetCalcDialog(nullptr);
    FootingTest::TearDown();
  }

  void Drive(std::int32_t floor = 1) {
    ws->CalcSection = 1;
    ws->CalcFloor = floor;
    FootingCalcMain();
  }

  template <class T>
  std::vector<T> Records(const std::string& name) const {
    return pfs::ReadCountedFile<T>(dir / name, 1000);
  }
  // Null means that no record has the name, which the strip-base test uses to show that F9 was
  // left out. The pointer leads into BuzaiList itself, so it must not be kept once the list
  // changes.
  const TBuzaiRec* Totals(const std::string& name) const {
    for (const TBuzaiRec& b : ws->BuzaiList)
      if (b.Name.view() == name) return &b;
    return nullptr;
  }

  // Takes the place of the girder pass that leaves this file, so it must be called before Drive.
  void PlantNBaseData(const std::vector<TNBaseDataRec>& recs) {
    pfs::WriteCountedFile(dir / "NBaseData.vrn", recs);
  }

  RecordingDialog dialog;
};

// With "F" on page 2 and "F1" on page 5, F12 matches both and the longer beginning wins, while F2
// matches only "F". No match gives 0, and of two equal names the lower page is taken. The last
// argument of FirstDesignatedPage bounds the search: the entry on page 3 is found with 3 but not
// with 2.
TEST_F(FootingMainTest, DesignatedPageByTheLongestNameBeginning) {
  ws->ShiyoSmallTables[0][0][2] = "F";
  ws->ShiyoSmallTables[0][0][5] = "F1";
  EXPECT_EQ(LongestDesignatedPage(1, 0, "F12"), 5);
  EXPECT_EQ(LongestDesignatedPage(1, 0, "F2"), 2);
  EXPECT_EQ(LongestDesignatedPage(1, 0, "G1"), 0);
  ws->ShiyoSmallTables[0][0][2].clear();
  ws->ShiyoSmallTables[0][0][3] = "F1";
  ws->ShiyoSmallTables[0][0][6] = "F1";
  EXPECT_EQ(LongestDesignatedPage(1, 0, "F1"), 3);
  EXPECT_EQ(FirstDesignatedPage(1, 0, "F1x", 3), 3);
  EXPECT_EQ(FirstDesignatedPage(1, 0, "F1x", 2), 0);
}

// Mode 0 keeps all four earthwork results, mode 1 zeroes excavation and backfill but keeps surplus
// soil and fill, and mode 2 zeroes all four.
TEST_F(FootingMainTest, HeadingAndEarthworkOption) {
  ws->CurMemberName = "F1";
  ws->CurNodeIndex = 12;
  FootingWork().BottomLevel = -1.5f;
  for (std::int32_t mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    ws->EarthMode = mode;
    CalcLine_ClearInit();
    for (TItemBlock* b : {&CurCalcLine.Nekiri, &CurCalcLine.Umemodoshi, &CurCalcLine.Zando, &CurCalcLine.Morido})
      b->Result = "1.00";
    // Both lists are emptied so that index 0 below is the record stored under the current mode.
    ws->BuzaiList.Free();
    ws->CalcLineList.Free();
    FootingMember_Store();
    const TCalcLineRec& l = ws->CalcLineList[0];
    EXPECT_EQ(l.Heading.str(), "12  ベース底  -1.500 m    ");
    EXPECT_EQ(l.Nekiri.Result.str(), mode == 0 ? "1.00" : "0.00");
    EXPECT_EQ(l.Zando.Result.str(), mode == 2 ? "0.00" : "1.00");
    const auto& e = ws->BuzaiList[0].EarthTotal;
    EXPECT_EQ(e[5].str(), mode == 0 ? "1.00" : "0.00");  // 根伐
    EXPECT_EQ(e[6].str(), mode == 2 ? "0.00" : "1.00");  // 盛土
    EXPECT_EQ(e[8].str(), mode == 0 ? "1.00" : "0.00");  // 埋戻
    EXPECT_EQ(e[9].str(), mode == 2 ? "0.00" : "1.00");  // 残土
  }
}

TEST_F(FootingMainTest, NodesOfOneNameMakeOneTotalsRecord) {
  AddFootingEntry("F1", 2.0f, 2.0f, 0.5f).BelowKind = 1;
  AddFootingEntry("F2", 1.0f, 1.0f, 0.4f);
  AddFootingEntry("", 1.0f, 1.0f, 0.4f);
  project->AddNode(1, "F1", 0, 0);
  project->AddNode(1, "F2", 3, 0);
  project->AddNode(1, "F1", 6, 0);
  project->AddNode(1, "F1", 9, 0).PointState = -1;  // deleted
  Load();
  Drive();
  std::vector<std::string> blocks;
  for (const TCalcLineRec& l : ws->CalcLineList) blocks.push_back(l.Name.str() + "@" + l.Heading.str().substr(0, 1));
  // List order, then node order; the two junction members have no lines here.
  EXPECT_EQ(blocks, (std::vector<std::string>{"F1@0", "F1@2", "F2@1"}));
  ASSERT_NE(Totals("F1"), nullptr);
  EXPECT_EQ(Totals("F1")->MemberCount, 2);
  EXPECT_EQ(Totals("F1")->ConTotal[0].str(), "4.00");
  EXPECT_EQ(Totals("F1")->EarthTotal[0].str(), "0.44");  // 2 x 0.22 of blinding
  EXPECT_EQ(Totals("F2")->ConTotal[0].str(), "0.40");
  EXPECT_TRUE(Exists("F-Level2_1.vrn"));
}

// A deduction counts only if its pass was made for the floor being calculated. The girder value of
// floor 1 is taken over with its sign turned, while the wall value belongs to floor 2, so its
// totals record exists but stays at 0.00 and gets no line block.
TEST_F(FootingMainTest, JunctionDeductionsOfTheFloor) {
  Load();
  ws->GirderJointKata[0] = 1.23f;
  ws->GirderPassFloor = 1;
  ws->WallJointKata[2][1] = 0.5f;  // left by a wall pass of another floor
  ws->WallPassFloor = 2;
  Drive();
  ASSERT_EQ(ws->CalcLineList.Count(), 1u);
  const TCalcLineRec& l = ws->CalcLineList[0];
  EXPECT_EQ(l.Name.str(), "控除1");
  EXPECT_EQ(l.Heading.str(), "梁接続部..");
  EXPECT_EQ(l.KataKind, 0);
  EXPECT_EQ(l.KataFormula.str(), "-1.23");
  EXPECT_EQ(l.KataQty.str(), "=-1.23*1");
  EXPECT_EQ(l.KataResult.str(), "-1.23");
  ASSERT_NE(Totals("梁接続"), nullptr);
  EXPECT_EQ(Totals("梁接続")->MemberCount, 99999);
  EXPECT_EQ(Totals("梁接続")->KataTotal[0].str(), "-1.23");
  ASSERT_NE(Totals("壁接続"), nullptr);
  EXPECT_EQ(Totals("壁接続")->KataTotal[1].str(), "0.00");
}

// Three bar rows with N1 give three records. The file is a 4-byte count and 3 x 156 bytes, 472 in
// all.
TEST_F(FootingMainTest, BarCountRecordsOfNTokensGoToTheFloorFile) {
  TFootingLstRec& f = AddFootingEntry("F1", 2.0f, 2.0f, 0.5f);
  f.BaseBarX = PitchRow(2, 200);
  f.BaseBarY = PitchRow(2, 200);
  f.HoopBar = CountRow(2, 2);
  for (int g : {0, 1, 5}) project->Spec->Cell(0, 0, 0).F.ExtraLength[g] = "N1";
  project->AddNode(1, "F1", 0, 0);
  Load();
  Drive();
  EXPECT_EQ(ws->HonsuList.Count(), 3u);
  EXPECT_EQ(File("F-HonsuNumberData1.vrn").size(), 472u);
}

// No node is placed, so the F3 block comes from the strip base alone. Its underside is the girder
// bottom less the footing thickness, -1.0 - 0.3 = -1.300, and its concrete runs over the base
// length of 6.00 instead of the listed 1.0. F9 occurs twice but is reported once.
TEST_F(FootingMainTest, StripBasesWithAndWithoutTheirListEntry) {
  AddFootingEntry("F3", 1.2f, 1.0f, 0.3f);
  Load();
  TNBaseDataRec base{};
  base.Name = "F3";
  base.Length = 6.0f;
  base.BarLength = 6.5f;
  base.GirderWidth = 0.4f;
  base.GirderDepth = 0.9f;
  base.GirderBottom = -1.0f;
  base.ExcavLength = 6.0f;
  base.Place = "X1:Y1～Y2";
  TNBaseDataRec unlisted = base;
  unlisted.Name = "F9";
  PlantNBaseData({base, unlisted, unlisted});
  Drive();
  ASSERT_NE(Totals("F3"), nullptr);
  EXPECT_EQ(Totals("F9"), nullptr);
  EXPECT_EQ(ws->CalcLineList[0].Heading.str(), "(布) X1:Y1～Y2  ベース底  -1.300 m    ");
  EXPECT_EQ(ws->CalcLineList[0].ConFormula.str(), "1.200*0.30*6.00");
  EXPECT_EQ(dialog.told, std::vector<std::string>{"基礎リストにない布基礎は計算しません: F9"});
}

// The count says 2 but only one record follows. The explicit length of 4 keeps the zero bytes of
// the count in the string.
TEST_F(FootingMainTest, ShortStripBaseFileIsRefusedByName) {
  Load();
  std::string bytes = std::string("\2\0\0\0", 4) + std::string(sizeof(TNBaseDataRec), '\0');
  WriteBytes(dir / "NBaseData.vrn", bytes);
  try {
    Drive();
    ADD_FAILURE() << "accepted";
  } catch (const pfs::RecordFileError& e) {
    EXPECT_NE(std::string(e.what()).find("NBaseData.vrn"), std::string::npos);
  }
}

// F1 is listed but has no node on floor 2, so it leaves neither lines nor totals. The bar-count
// file is still written, holding just a zero count.
TEST_F(FootingMainTest, FloorWithoutNodesStillWritesItsFiles) {
  AddFootingEntry("F1", 2.0f, 2.0f, 0.5f);
  Load();
  Drive(2);
  EXPECT_EQ(ws->CalcLineList.Count(), 0u);
  EXPECT_EQ(ws->BuzaiList.Count(), 2u);  // the two junction members
  EXPECT_EQ(File("F-HonsuNumberData2.vrn"), std::string(4, '\0'));
  EXPECT_EQ(Records<TLevel2Rec>("F-Level2_2.vrn").size(), 2u);
}

}  // namespace
}  // namespace vorn::test
