// The girder pass on the foundation floor: sub-base and earthwork lines of
// FG1, and the strip-footing bases it leaves in NBaseData.vrn.

#include <cstring>
#include <string>

#include "calc/core/calc_dialog.h"
#include "calc/core/calc_work_reset.h"
#include "calc/members/footing/footing_main.h"
#include "calc/members/girder/girder_main.h"
#include "calc/members/girder/strip_base_file.h"
#include "girder_fixture.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"

namespace vorn::test {
namespace {

class StripBaseFileTest : public GirderTest {
 protected:
  void SetUp() override {
    GirderTest::SetUp();
    SetCalcDialog(&dialog);
  }
  void TearDown() override {
    SetCalcDialog(nullptr);
    GirderTest::TearDown();
  }
  void Pass(int floor) {
    ws->CalcSection = 4;
    ws->CalcFloor = floor;
    GirderCalcMain();
  }
  // Both FG1 runs of floor 1 stand on the strip footing N1.
  void StripFootings() {
    TFootingLstRec n{};
    n.Name = "N1";
    n.Shape = 1;
    n.SizeX = n.SizeY = 0.8f;
    n.H1 = 0.3f;
    n.BelowKind = 2;
    n.CalcConcrete = n.CalcForm = 1;
    project->Lists->FootingList.push_back(n);
    project->Lists->NunoLists[1][0].StripFootingName = "N1";
  }
  std::string File() { return ReadBytes(dir / "NBaseData.vrn"); }
  static std::int32_t Int(const std::string& s, std::size_t at) {
    std::int32_t v;
    std::memcpy(&v, s.data() + at, 4);
    return v;
  }
  static float Float(const std::string& s, std::size_t at) {
    float v;
    std::memcpy(&v, s.data() + at, 4);
    return v;
  }

  struct Dialog : TCalcDialog {
    bool ConfirmYesCancel(const std::string&) override { return true; }
    void ShowInformation(const std::string&) override {}
    void ShowProgressLines(const std::vector<std::string>&, bool) override {}
  } dialog;
};

TEST_F(StripBaseFileTest, FoundationGirderGetsItsSubBaseAndEarthwork) {
  Load();
  Pass(1);
  ASSERT_EQ(ws->CalcLineList.Count(), 2u);
  const TCalcLineRec& b = ws->CalcLineList[0];
  // Row 1: 捨コン 0.05 and 地業 0.06 under the 0.40 wide girder, 3.60 clear
  // between the 2.0 wide footings, no widening in the specification.
  EXPECT_EQ(b.Sute.Formula.str(), "3.60*0.40*0.050");
  EXPECT_EQ(b.Jigyo.Formula.str(), "3.60*0.40*0.060");
  // Bottom 1.20 below GL 0 and the sub-base 0.11: depth 1.31, margin
  // 1.31 x 0.3 / 2 + 0.4 (pattern 1); each end footing's excavation (its
  // sub-base bottom 1.55 below ground, margin 0.63) takes its share.
  EXPECT_EQ(b.Nekiri.Formula.str(), "(0.40+0.60*2)*2.34*1.31");
  // The ground at the girder's top: all of the girder and its sub-base.
  EXPECT_EQ(b.ConFormula.str(), "0.400*1.200*5.00-0.06-0.06");
  EXPECT_EQ(b.Zando.Formula.str(), "0.09+0.07+2.28");
  EXPECT_EQ(b.Umemodoshi.Formula.str(), "4.90-2.44");
  // Both runs of FG1 in its totals: Y1 as above, X1 4.60 clear (捨コン
  // 0.09, 地業 0.11, 根伐 (0.40+0.60*2)*3.34*1.31 = 7.00).
  ASSERT_EQ(ws->BuzaiList.Count(), 1u);
  const TBuzaiRec& t = ws->BuzaiList[0];
  EXPECT_EQ(t.EarthTotal[0].str(), "0.16");
  EXPECT_EQ(t.EarthTotal[2].str(), "0.20");
  EXPECT_EQ(t.EarthTotal[5].str(), "11.90");
  EXPECT_EQ(File(), std::string(4, '\0'));  // no strip footing

  // X1: its concrete below ground 0.400*1.200*6.00 less both footings'
  // 0.06 is 2.76, so 残土 0.11+0.09+2.76 = 2.96 and 埋戻 7.00-2.96.
  const TCalcLineRec& x1 = ws->CalcLineList[1];
  EXPECT_EQ(x1.Zando.Formula.str() + " " + x1.Zando.Result.str(), "0.11+0.09+2.76 2.96");
  EXPECT_EQ(x1.Umemodoshi.Formula.str() + " " + x1.Umemodoshi.Result.str(), "7.00-2.96 4.04");
  // The floor's totals file carries both runs' earth items in their slots:
  // 捨コン, 地業, 根伐, 埋戻 2.46 + 4.04 and 残土 2.44 + 2.96.
  const auto filed = platform::fs::ReadCountedFile<TLevel2Rec>(dir / "FG-Level2_1.vrn", 100);
  ASSERT_EQ(filed.size(), 1u);
  EXPECT_EQ(filed[0].Name.str(), "FG1");
  const std::pair<int, const char*> slots[] = {{0, "0.16"}, {2, "0.20"}, {5, "11.90"}, {6, "0.00"}, {8, "6.50"}, {9, "5.40"}};
  for (const auto& [slot, total] : slots) EXPECT_EQ(filed[0].EarthTotal[slot].str(), total) << slot;
}

TEST_F(StripBaseFileTest, BasesOfTheFloorInOrderForTheFootingPass) {
  StripFootings();
  Load();
  Pass(1);
  ASSERT_EQ(ws->CalcLineList.Count(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const TCalcLineRec& b = ws->CalcLineList[i];
    EXPECT_TRUE(b.Sute.Result.empty());
    EXPECT_TRUE(b.Nekiri.Result.empty());
    EXPECT_TRUE(b.Zando.Result.empty());
  }
  const std::string f = File();
  ASSERT_EQ(f.size(), 4u + 144u);
  EXPECT_EQ(Int(f, 0), 2);
  const std::string first = f.substr(4, 72);
  EXPECT_EQ(first.substr(0, 3), std::string("\x02N1", 3));
  EXPECT_EQ(first.substr(3, 5), std::string(5, '\0'));  // the name's tail and the padding
  EXPECT_FLOAT_EQ(Float(first, 16), 0.4f);
  EXPECT_FLOAT_EQ(Float(first, 20), 1.2f - 0.3f);  // the base takes 0.3 of the depth
  EXPECT_GT(Float(first, 8), 0.0f);
  const std::string place = GirderWork().GirderPlaceText.str();
  EXPECT_EQ(static_cast<unsigned char>(f[4 + 72 + 40]), place.size());
  EXPECT_EQ(f.substr(4 + 72 + 41, place.size()), place);
  EXPECT_EQ(f.back(), '\0');

  // The footing pass of the floor takes both bases.
  NBaseList_Free();
  ReadNBaseData();
  ASSERT_EQ(ws->NBaseDataLst->Count(), 2u);
  EXPECT_EQ((*ws->NBaseDataLst)[0].Name.str(), "N1");

  // The next floor's girder pass replaces the file.
  Pass(2);
  EXPECT_EQ(File(), std::string(4, '\0'));
}

TEST_F(StripBaseFileTest, RecordsAreWrittenWholeAndZeroed) {
  StripFootings();
  Load();
  ws->CalcFloor = 1;
  TGirderWork& g = GirderWork();
  g.NunoName = "N1";
  g.GirderWidth = 0.4f;
  LineWork().SlopedClearLength = 5.0f;
  // The start's support girder FG1 stands on the 0.8 wide N1, the end's on none.
  LineWork().ContGirderSt = "FG1";
  LineWork().ContGirderEd = "G1";
  TNBaseDataRec* r = NBaseRec_Add();
  ASSERT_NE(r, nullptr);
  EXPECT_FLOAT_EQ(r->BarLength, 5.8f);
  EXPECT_EQ(g.NunoName.str(), "N1");
  r->Place.AssignCut(std::string(40, 'x'));  // cut at 30 characters
  WriteNBaseData();
  const std::string f = File();
  ASSERT_EQ(f.size(), 76u);
  EXPECT_EQ(f.substr(4 + 40), "\x1e" + std::string(30, 'x') + std::string(1, '\0'));
  EXPECT_FLOAT_EQ(Float(f, 4 + 32), 0.0f);  // no excavation computed
}

}  // namespace
}  // namespace vorn::test
