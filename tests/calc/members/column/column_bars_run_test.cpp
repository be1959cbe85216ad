// Column and pedestal bars through the calculation run, derived by hand.
//
// Floor 1: footings F1 (2.0 x 2.0, h1 0.5, bottom cover 0.10) at x 0 and
// x 6, level -1.5, joined by FG1 0.4 x 0.8 with top 0: both pedestals run
// from the footing top -1.0 to 0, their bars over 1.0 + 0.5 - 0.10 = 1.40.
// Floors 2..4 (stories 3.5, 3.0, 3.0), girders G1 0.4 x 0.8 at every top:
// the stack C1 (D25 x 8) - C2 (D25 x 4 + D22 x 2) - C3 (D16 x 4 + D22 x 2)
// at x 0 over the pedestal C1 (D25 x 4, rising 1.0 into C1), additional
// rows 主筋Ｃ D19 x 2 in C1 and C2; the column CN (D22 x 4) at x 6 and its
// pedestal stop at the footing top (根巻き, designated name CN on the
// pedestal specification page).
// Specification: welds from D19, lap 40d, hook 10d, 余長 40d for main bars
// and N2+30d for the reinforcement of columns (30d for pedestals);
// 異径圧接 by size classes, hooks 四隅のみ.

#include <gtest/gtest.h>

#include <cstring>
#include <tuple>
#include <utility>
#include <string>
#include <vector>

#include "app/program_tables.h"
#include "calc/core/calc_dialog.h"
#include "calc/core/calc_drivers.h"
#include "calc/core/calc_run.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/weld_names.h"
#include "calc/members/column/column_main.h"
#include "calc/members/column/pedestal_main.h"
#include "calc/members/footing/footing_driver_install.h"
#include "column_run_fixture.h"
#include "fixtures/calc_project.h"
#include "lists/list_counts.h"
#include "platform/fs/record_stream.h"
#include "spec/shiyo_page_records.h"
#include "support/temp_folder.h"
#include "fixtures/bar_rows.h"

namespace vorn::test {
namespace {

namespace pfs = platform::fs;

constexpr std::int32_t kD10 = 1, kD16 = 3, kD19 = 4, kD22 = 5, kD25 = 6;

TLstBarRow Bars(std::int32_t d1, std::int32_t n1, std::int32_t d2 = 0, std::int32_t n2 = 0) {
  TLstBarRow r = CountRow(d1, n1, d2, n2);
  r.Times = 1;
  return r;
}

class ColumnBarsRunTest : public ColumnDriversTest {
 protected:
  void SetUp() override {
    SetCalcProjectTables(4);
    Bukken.KaiDaka[2] = 3.5f;
    Bukken.KaiDaka[3] = 3.0f;
    Bukken.KaiDaka[4] = 3.0f;
    ColumnDriversTest::SetUp();
    Build();
  }

  TColumnLstRec& Column(int f, const char* name, TLstBarRow mainA) {
    TColumnLstRec& c = AddColumnEntry(*p->Lists, f, name, 1, 0.6f, 0.6f);
    c.MainBarA = mainA;
    return c;
  }
  void Girder(int f, std::int32_t from, std::int32_t to, float top) { AddJoinedGirder(*p, f, from, to, top); }

  void Build() {
    p = std::make_unique<TCalcProject>(dir.path(), 4);
    TMemberLists& l = *p->Lists;
    AddFootingF1(l);
    AddGirderEntries(l, 4);
    // C1: a spiral of D10 @100, G hoops @100, one inner tie row of 10, two
    // ties X, foot reinforcement D19 x 4, head reinforcement D16 x 4.
    TColumnLstRec& c1 = Column(2, "C1", Bars(kD25, 8));
    c1.CHoopOuterBar = PitchRow(kD10, 100);
    c1.GHoopOuterBar = PitchRow(kD10, 100);
    c1.TieBarX = Bars(kD10, 2);
    c1.FootBar = Bars(kD19, 4);
    c1.HeadBar = Bars(kD16, 4);
    c1.HoopShape = 1;  // sprl
    THoopLine& inner = l.ColumnHoopLists[2].back().Lines[0];
    inner.Dia = kD10;
    inner.Value = 10;
    inner.DiaCount = 1;
    inner.CountX = inner.CountY = 1;
    l.ColumnAddLists[2].back().MainBarC = Bars(kD19, 2);
    Column(2, "CN", Bars(kD22, 4));
    // C2: 14 hoops welded three times each (溶接3).
    TColumnLstRec& c2 = Column(3, "C2", Bars(kD25, 4, kD22, 2));
    c2.CHoopOuterBar = Bars(kD10, 14);
    c2.HoopShape = 4;
    l.ColumnAddLists[3].back().MainBarC = Bars(kD19, 2);
    Column(4, "C3", Bars(kD16, 4, kD22, 2));

    for (int g = 0; g < 10; ++g) {
      TShiyoCRec& c = p->Spec->Cell(g, 0, 0).C;
      c.WeldFrom = kD19;
      c.LapLength = "40d";
      c.HookLength = "10d";
      c.ExtraMain = "40d";
      c.ExtraSub = "N2+30d";
      c.FootExtension = "0.5m";
      c.HeadExtension = "0.4m";
      for (int k : {0, 1}) {
        TShiyoFCRec& fc = p->Spec->Cell(g, 0, k).FC;
        fc.WeldFrom = kD19;
        fc.LapLength = "40d";
        fc.HookLength = "10d";
        fc.ExtraMain = "40d";
        fc.ExtraSub = "30d";
      }
      p->Spec->Cell(g, 0, 1).FC.HookMain = 1;
      p->Spec->Cell(g, 0, 1).FC.StopAtFootingTop = 1;
      p->Spec->Cell(g, 0, 0).F.BottomCover = 0.1f;
    }
    p->Spec->DesignatedName(kShiyoPageFC, 0, 1) = "CN";

    for (float x : {0.0f, 6.0f}) {
      TFszColumnRec& f1 = p->AddNode(1, "F1", x, 0);
      f1.BottomLevel = -1.5f;
      f1.GLLevel = 9999.0f;
    }
    Girder(1, 0, 1, 0);
    const char* names[5][2] = {{}, {}, {"C1", "CN"}, {"C2", ""}, {"C3", ""}};
    for (int f = 2; f <= 4; ++f) {
      p->AddNode(f, names[f][0], 0, 0).BottomLevel = 9999.0f;
      p->AddNode(f, names[f][1], 6, 0).BottomLevel = 9999.0f;
      Girder(f, 0, 1, 9999.0f);
    }
    p->Write();

    // The pedestals under floor 2 as entered on their own page.
    l.PedestalLists[2][0].MainBarA = Bars(kD25, 4);
    l.PedestalLists[2][0].MainBarRise = 1.0f;
    l.PedestalLists[2][0].GHoopOuterBar = PitchRow(kD10, 150);
    l.PedestalLists[2][0].TieBarX = Bars(kD10, 2);
    l.PedestalLists[2][0].HoopShape = 0;
    l.PedestalLists[2][1].MainBarA = Bars(kD22, 4);
    for (auto& add : l.PedestalAddLists[2]) add = TColumnAddLstRec{};
    l.SaveMemberLists(kListPedestal);
  }

  std::vector<TLevel2Rec> Totals(const std::string& name) const {
    return pfs::ReadCountedFile<TLevel2Rec>(dir / name, 100);
  }
  static const TLevel2Rec& Named(const std::vector<TLevel2Rec>& recs, const std::string& name) {
    for (const TLevel2Rec& r : recs)
      if (r.Name.view() == name) return r;
    ADD_FAILURE() << "no totals of " << name;
    static TLevel2Rec none{};
    return none;
  }
  // The bar lines of the floor's level-1 file: "name size formula quantity".
  std::vector<std::string> BarLines(const std::string& file) const {
    std::vector<std::string> out;
    for (const TLevel1Rec& r : pfs::ReadCountedFile<TLevel1Rec>(dir / file, 1000)) {
      if (r.Name3.empty()) continue;
      out.push_back(r.Name2.str() + " " + r.Name3.str() + " " + r.FormulaText.str() + " " + r.Quantity.str());
    }
    return out;
  }

  TempFolder dir;
  std::unique_ptr<TCalcProject> p;
};

TEST_F(ColumnBarsRunTest, BarsOfColumnsAndPedestalsThroughTheRun) {
  TCalcWorkspace ws;
  ws.WorkDir = dir.path();
  ws.ProgDir = dir.path();
  TCalcOptionControls c;
  c.rgShiyoDrive = 1;
  c.rgGasJointPtn = 1;
  c.cbCalcFl = 3;
  c.rgCalcType = 0;
  TDataCheck check;
  ASSERT_EQ(RunCalculation(c, check), TCalcRunEnd::Completed) << dialog.told.back();
  EXPECT_EQ(dialog.told.back().find("鉄筋"), std::string::npos) << dialog.told.back();

  using V = std::vector<std::string>;
  // Floor 2. C1: through bars from the pedestal's rise 1.00 up (3.50 - 1.00),
  // welded on D25; the two single and two starting bars (over C2's six)
  // into C2 by 40d; the additional row starts here and rises as much; foot
  // and head reinforcement; a spiral of 28 + 3 turns over 3.50 - 0.80 with
  // one 74d; the inner ties and G hoops (9 less one). CN stops at the
  // footing top: 3.50 less the cover 0.10.
  EXPECT_EQ(BarLines("C-Level1_2.vrn"),
            (V{"通し主筋 D25 2.50 =2.50*4*1", "単独主筋 D25 3.50+1.00 =4.50*2*1", "発生主筋 D25 3.50+1.00 =4.50*2*1",
               "発生主筋 D19 3.50+1.00 =4.50*2*1", "脚補強筋 D19 0.50+0.57 =1.07*4*1",
               "頭補強筋 D16 0.48+0.40+0.80+0.48 =2.16*4*1", "Cフープ(sprl) D10 2.40*31+0.74 =75.14*1*1",
               "Cフープ(sprl) D10 0.60*1+0.60*1 =1.20*10*1", "Gﾌｰﾌﾟ標準<0.800> D10 2.40 =2.40*8*1",
               "巾止筋X D10 0.60 =0.60*2*1", "主筋(根巻き用) D22 0.88+3.40 =4.28*4*1"}));
  // Floor 3. C2: four D25 and two D22 through, all on C1's D25; the
  // additional D19 end under C3, which has none.
  EXPECT_EQ(BarLines("C-Level1_3.vrn"),
            (V{"通し主筋 D25 3.00 =3.00*4*1", "通し主筋 D22 3.00 =3.00*2*1", "終了主筋 D19 3.00+0.76 =3.76*2*1",
               "Cフープ(溶接3) D10 2.40 =2.40*14*1"}));
  // Floor 4, the top: the four D16 get the hooks, lapped on C2's D25 with
  // their own 40d (0.64); the two D22 end welded on C2's D22.
  EXPECT_EQ(BarLines("C-Level1_4.vrn"),
            (V{"終了主筋(４隅） D16 0.64+3.00+0.16 =3.80*4*1", "終了主筋 D22 3.00-0.00 =3.00*2*1"}));
  // The pedestals: C1's bars over 1.40 rising 1.00 into C1, the foot
  // reinforcement of C1, hoops @150 (11) and ties; CN's bars stop at the
  // footing top with their hook.
  EXPECT_EQ(BarLines("BC-Level1_1.vrn"),
            (V{"主筋 D25 1.00+1.40+1.00 =3.40*4*1", "脚補強筋 D19 0.57+1.40 =1.97*4*1",
               "フープ標準<1.400> D10 2.40 =2.40*11*1", "巾止筋X D10 0.60 =0.60*2*1",
               "基礎柱主筋 D22 0.88+1.40+0.22 =2.50*4*1"}));

  // Rebar per size in m, then (the default run) in kg, and welds per weld entry.
  struct Expect {
    const char* file;
    const char* name;
    std::vector<std::tuple<std::int32_t, const char*, const char*>> bars;  // row, m, kg
    std::vector<std::pair<const char*, const char*>> welds;
  } expected[] = {
      // D25 10.00 + 9.00 + 9.00 m; D19 9.00 + 4.28; D16 8.64; D10 75.14 +
      // 12.00 + 19.20 + 1.20. Welds: 4 + 2 + 2 on D25, 2 on D19.
      {"C-Level2_2.vrn", "C1",
       {{kD25, "28.00", "111.44"}, {kD19, "13.28", "29.88"}, {kD16, "8.64", "13.48"}, {kD10, "107.54", "60.22"}},
       {{"D25", "8.00"}, {"D19", "2.00"}, {"D22/D25", "0.00"}}},
      {"C-Level2_2.vrn", "CN", {{kD22, "17.12", "52.04"}}, {{"D22", "0.00"}}},
      // D22 bars welded on D25: the pair entry. Welded hoops: 3 x 14 on D10.
      {"C-Level2_3.vrn", "C2",
       {{kD25, "12.00", "47.76"}, {kD22, "6.00", "18.24"}, {kD19, "7.52", "16.92"}, {kD10, "33.60", "18.82"}},
       {{"D25", "4.00"}, {"D22/D25", "2.00"}, {"D22", "0.00"}, {"D19", "2.00"}, {"D10", "42.00"}}},
      {"C-Level2_4.vrn", "C3", {{kD16, "15.20", "23.71"}, {kD22, "6.00", "18.24"}}, {{"D22", "2.00"}, {"D16", "0.00"}}},
      {"BC-Level2_1.vrn", "C1", {{kD25, "13.60", "54.13"}, {kD19, "7.88", "17.73"}, {kD10, "27.60", "15.46"}},
       {{"D25", "0.00"}}},
      {"BC-Level2_1.vrn", "CN", {{kD22, "10.00", "30.40"}}, {}},
  };
  const auto totalsMatch = [&](bool kg) {
    for (const Expect& e : expected) {
      SCOPED_TRACE(std::string(e.file) + " " + e.name + (kg ? " kg" : " m"));
      const TLevel2Rec& r = Named(Totals(e.file), e.name);
      for (const auto& [row, m, w] : e.bars) EXPECT_EQ(r.BarTotal[row - 1].str(), kg ? w : m) << BarNames[row].str();
      for (const auto& [entry, n] : e.welds) {
        const std::int32_t w = GasJoint_IndexOf(entry);
        ASSERT_TRUE(w >= 1 && w <= kWeldCount) << entry;
        EXPECT_EQ(r.WeldTotal[w - 1].str(), n) << entry;
      }
    }
  };
  totalsMatch(true);
  c.rgKgOrM = 1;  // m, answered Yes
  ASSERT_EQ(RunCalculation(c, check), TCalcRunEnd::Completed) << dialog.told.back();
  totalsMatch(false);

  // The N2 of the reinforcement's extra length: the foot bars once, the head
  // bars twice (below the extension and above the girder).
  const auto honsu = pfs::ReadCountedFile<THonsuNumberRec>(dir / "C-HonsuNumberData2.vrn", 100);
  ASSERT_EQ(honsu.size(), 3u);
  const std::pair<std::int32_t, const char*> rows[] = {{kD19, "脚補強筋"}, {kD16, "頭補強筋"}, {kD16, "頭補強筋"}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(honsu[i].Name.str(), "C1");
    EXPECT_EQ(honsu[i].BarRow, rows[i].first);
    EXPECT_EQ(honsu[i].BarCount, 4);
    EXPECT_EQ(honsu[i].TokenNo, 2);
    EXPECT_EQ(honsu[i].LineName.str(), rows[i].second);
  }
  EXPECT_TRUE(pfs::ReadCountedFile<THonsuNumberRec>(dir / "C-HonsuNumberData3.vrn", 100).empty());
}

}  // namespace
}  // namespace vorn::test
