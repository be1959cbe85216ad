// The stair and misc-part drivers, alone and through a whole run: the misc
// files they read, the option entries they add, and the files they leave.

#include "app/program_tables.h"
#include "calc/core/calc_drivers.h"
#include "calc/core/current_records.h"
#include "calc/core/gas_names.h"
#include "calc/core/option_file_records.h"
#include "calc/core/zatsu_drivers.h"
#include "calc_run_fixture.h"
#include "platform/fs/record_stream.h"

namespace vorn::test {
namespace {

namespace pfs = platform::fs;

// Makes the calculation block of one member. The results are texts, and a concrete result of
// "0.00" yields no concrete line at level 1, which the expected line counts rely on.
TCalcLineRec Block(const std::string& name, const char* concrete) {
  TCalcLineRec b{};
  b.Name = name;
  b.Heading = name + " 見出し";
  b.ConFormula = "1*1";
  b.ConResult = concrete;
  b.KataResult = "0.00";
  return b;
}

// Makes the totals of one member with a count of 1, so a merge with an option entry shows as a
// count of 2. An empty text means no total.
TBuzaiRec Totals(const std::string& name, const char* concrete, const char* formwork = "") {
  TBuzaiRec b{};
  b.Name = name;
  b.MemberCount = 1;
  b.ConTotal[0] = concrete;
  b.KataTotal[0] = formwork;
  return b;
}

// The name goes into ConDetail so that a test can tell which member a sub record came from.
TSubRec Sub(const std::string& name) {
  TSubRec s{};
  s.ConDetail = name;
  return s;
}

// Adds to the run fixture the means to plant misc files, run a single driver without the rest of
// the run, and read back the records it left.
class ZatsuDriversTest : public CalcRunTest {
 protected:
  // Two slabs and a wall that the slab and wall runs gave misc part 1 on floor 2.
  void PlantMiscOne() {
    // Misc returns a reference into the project, so this only fills memory; the files appear when
    // project->Write() runs. The arguments are the source (S slabs, W walls), the misc part and
    // the floor.
    TMiscPartFiles& s = project->Misc('S', 1, 2);
    s.Lines = {Block("S1", "1.50"), Block("S2", "2.00")};
    s.Subs = {Sub("S1"), Sub("S2")};
    s.Totals = {Totals("S1", "1.50"), Totals("S2", "2.00")};
    TMiscPartFiles& w = project->Misc('W', 1, 2);
    w.Lines = {Block("W1", "0.00")};
    w.Subs = {Sub("W1")};
    w.Totals = {Totals("W1", "", "3.00")};
  }

  // Runs one driver by its kind. The project is written first because the driver reads its input
  // from disk, so anything planted after this call goes unseen. Section and floor must be set
  // before Run, as the driver gets no arguments.
  void Drive(std::int32_t kind, std::int32_t floor) {
    project->Write();
    BuildGasNames();
    ws->CalcSection = kind;
    ws->CalcFloor = floor;
    ws->IsKgOutput = 1;
    CalcDrivers()[kind].Run();
  }

  // Reads a whole counted file as records of T. The caller has to name the type the driver wrote,
  // since a Buzai file, for one, is read as TLevel2Rec and not as TBuzaiRec.
  template <class T>
  std::vector<T> Records(const std::string& name) const {
    return pfs::ReadCountedFile<T>(dir / name, 1000);
  }
  template <class T>
  static std::vector<std::string> Names(const std::vector<T>& recs) {
    std::vector<std::string> out;
    for (const T& r : recs) out.push_back(r.Name.str());
    return out;
  }
};

TEST_F(ZatsuDriversTest, MiscPartTakesSlabsBeforeWallsThenItsEntries) {
  PlantMiscOne();
  // The entry has the name of a planted slab and covers floor 2 only, so it has to merge into that
  // slab's totals instead of adding a row.
  TOptRec& e = project->AddOptEntry(skZatsu1, "S1", 2, 2);
  e.ConcreteRows[0].Kind = 1;
  e.ConcreteRows[0].Formula = "0.5";
  e.ConcreteRows[0].Multiplier = "1";
  Drive(skZatsu1, 2);

  std::vector<std::string> blocks;
  for (const TCalcLineRec& b : ws->CalcLineList) blocks.push_back(b.Name.str());
  EXPECT_EQ(blocks, (std::vector<std::string>{"S1", "S2", "W1"}));
  const auto subs = Records<TSubRec>("Z1-Sub_2.vrn");
  ASSERT_EQ(subs.size(), 3u);
  EXPECT_EQ(subs[2].ConDetail.str(), "W1");
  // The Buzai file holds the totals before the entries, the level-2 file after.
  const auto before = Records<TLevel2Rec>("Z1Buzai_2.vrn");
  EXPECT_EQ(Names(before), (std::vector<std::string>{"S1", "S2", "W1"}));
  EXPECT_EQ(before[0].ConTotal[0].str(), "1.50");
  const auto after = Records<TLevel2Rec>("Z1-Level2_2.vrn");
  EXPECT_EQ(Names(after), (std::vector<std::string>{"S1", "S2", "W1"}));
  // 1.50 planted plus 0.5 * 1 from the entry gives 2.00, and the member count goes from 1 to 2. S2
  // and W1 have no entry.
  EXPECT_EQ(after[0].ConTotal[0].str(), "2.00");
  EXPECT_EQ(after[0].MemberCount, 2);
  EXPECT_EQ(after[2].KataTotal[0].str(), "3.00");
  // Level 1: each block's heading and concrete line (W1 has none), then the entry.
  const auto lvl1 = Records<TLevel1Rec>("Z1-Level1_2.vrn");
  // S1 and S2 give two lines each and W1 only its heading, which makes 5; the entry adds a heading
  // at index 5 and its concrete line at index 6.
  ASSERT_EQ(lvl1.size(), 7u);
  EXPECT_EQ(lvl1[0].KindName.str(), "雑１");
  EXPECT_EQ(lvl1[5].ItemCode, 0);
  EXPECT_EQ(lvl1[5].Name1.str(), "S1");
  EXPECT_EQ(lvl1[6].Result.str(), "0.50");
}

TEST_F(ZatsuDriversTest, StairNeverReadsMiscFiles) {
  PlantMiscOne();
  // Misc part 2 is planted on the same floor as well, so picking up either part would show in the
  // list.
  project->Misc('S', 2, 2).Lines = {Block("S9", "1.00")};
  Drive(skStair, 2);
  EXPECT_EQ(ws->CalcLineList.Count(), 0u);
  EXPECT_TRUE(Records<TLevel1Rec>("STR-Level1_2.vrn").empty());
  EXPECT_TRUE(Records<TLevel2Rec>("STRBuzai_2.vrn").empty());
  EXPECT_FALSE(Exists("STR-Sub_2.vrn"));
}

TEST_F(ZatsuDriversTest, MiscFileShorterThanItsCountIsRefusedByName) {
  project->Write();
  // The count says 2 (little-endian, 4 bytes) but only one record follows. The explicit length is
  // needed because the literal contains zero bytes.
  std::string bytes = std::string("\2\0\0\0", 4) + std::string(sizeof(TBuzaiRec), '\0');
  // Written after project->Write(), and the driver is called directly below, because Drive would
  // write the project again.
  WriteBytes(dir / "W-Level2Z3_1.vrn", bytes);
  ws->CalcSection = skZatsu3;
  ws->CalcFloor = 1;
  try {
    Zatsu3CalcMain();
    ADD_FAILURE() << "accepted";
  } catch (const pfs::RecordFileError& e) {
    EXPECT_NE(std::string(e.what()).find("W-Level2Z3_1.vrn"), std::string::npos) << e.what();
  }
}

// A three-floor project with stair and misc entries and planted misc files,
// through a run of every kind: the stair's and misc parts' files of every
// floor, the option files, the end message and the totals file.
TEST_F(ZatsuDriversTest, WholeRunOverStairAndMiscParts) {
  PlantMiscOne();
  // K1 covers floors 2 to 3 with 2 members, so each quantity below is doubled, and each floor gets
  // the full amount.
  TOptRec& k1 = project->AddOptEntry(skStair, "K1", 2, 3, 2);
  // The value that the letter a in the concrete formula stands for: 1.2 * 2.5 = 3.00, doubled to
  // 6.00.
  k1.A = 2.5f;
  k1.ConcreteRows[0] = {0, ShortString<25>{}, ShortString<15>{}, ShortString<12>{}, 0};
  k1.ConcreteRows[0].Formula = "1.2*a";
  k1.ConcreteRows[0].Multiplier = "1";
  // Kind counts from 1 and the totals from 0, so this row lands in KataTotal[0]: 4 * 2 = 8,
  // doubled to 16.00.
  k1.FormworkRows[0].Kind = 1;
  k1.FormworkRows[0].Formula = "4";
  k1.FormworkRows[0].Multiplier = "2";
  // 2 * 3 = 6, doubled to 12.00; it comes back under item code 801 and in EarthTotal[5].
  EarthSlot(k1, 1)[0].Formula = "2*3";
  EarthSlot(k1, 1)[0].Multiplier = "1";
  k1.RebarRows[0].Bar = 2;  // D13
  k1.RebarRows[0].Formula = "3";
  k1.RebarRows[0].BarCount = "5";
  k1.WeldRows[0].Bar = 5;  // D22
  k1.WeldRows[0].Count = "3";
  TOptRec& s1 = project->AddOptEntry(skZatsu1, "S1", 2, 2);
  s1.ConcreteRows[0].Kind = 1;
  s1.ConcreteRows[0].Formula = "0.5";
  s1.ConcreteRows[0].Multiplier = "1";
  TOptRec& p1 = project->AddOptEntry(skZatsu2, "P1", 3, 3);
  p1.FormworkRows[0].Kind = 2;
  p1.FormworkRows[0].Formula = "2.5";
  p1.FormworkRows[0].Multiplier = "2";
  // The callback puts three fixed texts into the totals record, so the byte checks at the end test
  // where fields lie in the file and not how sums are made.
  InstallCalcTotals([](TResultOut4Rec& out) {
    out.BuiCon[kLvl2STR][0] = "12.00";
    out.BuiEarth[5][kLvl2STR] = "24.00";
    out.GrandWeld = "12.00";
  });
  controls.rgCalcType = 0;
  EXPECT_EQ(Run(), TCalcRunEnd::Completed);

  // Stair, floors 2 and 3 (K1 applies to both); none on floor 1.
  EXPECT_TRUE(Records<TLevel1Rec>("STR-Level1_1.vrn").empty());
  for (int f = 2; f <= 3; ++f) {
    SCOPED_TRACE(f);
    const auto l = Records<TLevel1Rec>("STR-Level1_" + std::to_string(f) + ".vrn");
    // One heading, then one line each for concrete, formwork, earth, rebar and weld, in that
    // order.
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(l[0].Name1.str(), "K1");
    EXPECT_EQ(l[1].FormulaText.str(), "(1.2*2.500)*1");
    EXPECT_EQ(l[1].Quantity.str(), "=3.00*2");
    EXPECT_EQ(l[1].Result.str(), "6.00");
    EXPECT_EQ(l[2].Name2.str(), "普通型枠");
    EXPECT_EQ(l[2].Result.str(), "16.00");
    EXPECT_EQ(l[3].ItemCode, 801);
    EXPECT_EQ(l[3].Result.str(), "12.00");
    EXPECT_EQ(l[4].Quantity.str(), "=3.00*5*2");
    EXPECT_EQ(l[4].Result.str(), "30.00");
    EXPECT_EQ(l[5].Name1.str(), "圧接");
    // The weld line carries its count in Remark, not in Result: 3 * 2 = 6.00.
    EXPECT_EQ(l[5].Remark.str(), "6.00");
    const auto t = Records<TLevel2Rec>("STR-Level2_" + std::to_string(f) + ".vrn");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].MemberCount, 2);
    EXPECT_EQ(t[0].ConTotal[0].str(), "6.00");
    EXPECT_EQ(t[0].KataTotal[0].str(), "16.00");
    EXPECT_EQ(t[0].EarthTotal[5].str(), "12.00");
    EXPECT_EQ(t[0].BarTotal[1].str(), "29.85");  // 30.00 m of D13 at 0.995 kg/m
    EXPECT_EQ(t[0].WeldTotal[4].str(), "6.00");  // D22
    EXPECT_EQ(Records<TLevel2Rec>("STRBuzai_" + std::to_string(f) + ".vrn").size(), 1u);
    EXPECT_FALSE(Exists("STR-Sub_" + std::to_string(f) + ".vrn"));
  }
  // Misc part 1 on floor 2: the planted members with the entry merged.
  const auto z1 = Records<TLevel2Rec>("Z1-Level2_2.vrn");
  EXPECT_EQ(Names(z1), (std::vector<std::string>{"S1", "S2", "W1"}));
  EXPECT_EQ(z1[0].ConTotal[0].str(), "2.00");
  // Misc part 2 only on floor 3, from its entry: 2.5 * 2 of 打放し.
  EXPECT_TRUE(Records<TLevel2Rec>("Z2-Level2_2.vrn").empty());
  const auto z2 = Records<TLevel2Rec>("Z2-Level2_3.vrn");
  ASSERT_EQ(z2.size(), 1u);
  // Kind 2 lands in KataTotal[1], and with a single member nothing is doubled.
  EXPECT_EQ(z2[0].KataTotal[1].str(), "5.00");
  // A floor without any data still gets its files, so existence is checked for floors 1 to 3.
  for (int f = 1; f <= 3; ++f)
    for (const char* stem : {"Z1-Level1_", "Z1-Level2_", "Z1Buzai_", "Z1-Sub_", "Z2-Level1_", "Z3-Level1_",
                             "Z3-Level2_", "Z3Buzai_", "Z3-Sub_"})
      EXPECT_TRUE(Exists(stem + std::to_string(f) + ".vrn")) << stem << f;

  for (const char* name : {kIsGBSeperateFile, "IsSuteKataFS.vrn", "GrangeMode.vrn", "ColumnHookMode.vrn",
                           "JointString.vrn", "GJointNewTan.vrn", "GJointNewRen.vrn", "TateguLenPtnMode.vrn",
                           "GAncCon2.vrn", "IsHunchToTop.vrn", "IsRminusF.vrn", "IsNotMinusC.vrn", "IsColumn1m.vrn",
                           "GasString.vrn", "GasJointPtn.vrn", kZatsuOptionFile})
    EXPECT_TRUE(Exists(name)) << name;
  const std::string gas = File("GasString.vrn");
  // Each of the 57 names takes 11 bytes: a length byte and up to 10 characters. Entries count from
  // 1, so entry 21 starts at 20 * 11.
  ASSERT_EQ(gas.size(), 57u * 11u);
  EXPECT_EQ(gas.substr(20 * 11, 8), std::string("\7D10/D13", 8));

  EXPECT_EQ(dialog.told.back(), kCalcDoneMessage);

  const std::string out4 = File("ResultOut4.vrn");
  ASSERT_EQ(out4.size(), 196540u);
  // Every text takes 31 bytes and a concrete row has 100 of them, so row 11 starts at 11 * 100 *
  // 31 = 34100. The literal is split because an octal escape would swallow the digits after \5.
  EXPECT_EQ(out4.substr(11 * 100 * 31, 6), std::string("\5" "12.00"));
  // Earth rows have 15 texts, so [5][11] is text 5 * 15 + 11 = 86, which is 2666 bytes into the
  // block at 166005.
  EXPECT_EQ(out4.substr(166005 + (5 * 15 + 11) * 31, 6), std::string("\5" "24.00"));
  EXPECT_EQ(out4.substr(196509, 6), std::string("\5" "12.00"));
  // GrandWeld is the last text of the file (196509 + 31 = 196540); after the length byte and 5
  // characters its other 25 bytes must be zero, not leftovers.
  EXPECT_EQ(out4.substr(196509 + 6, 25), std::string(25, '\0'));
}

}  // namespace
}  // namespace vorn::test
