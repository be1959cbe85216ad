// Restoring the estimating options, writing the option files of a run and
// reading them back, and the files the window writes without a run.

#include "calc/core/option_restore.h"

#include <cstring>

#include "calc/core/calc_errors.h"
#include "calc/core/gas_names.h"
#include "calc/core/option_files.h"
#include "calc/core/zatsu_options.h"
#include "load_fixture.h"

namespace vorn::test {
namespace {

// Checks how the estimating options get from their files into the window's controls and back. A
// test puts option files into a nearly empty work folder, calls RestoreCalcOptions and looks at
// the controls in c and at the state filled along with them, partly in the workspace ws and partly
// in globals such as StrJoint. The round trip and closing tests write the files first and then
// restore from them. The bar-pair names and the prefix rules are checked at the end without any
// files.
class OptionRestoreTest : public LoadTest {
 protected:
  void SetUp() override {
    LoadTest::SetUp();
    WriteBytes(Path("ShiyoKikaku3XX.vrn"), "x");
    // These are globals, not members of the workspace, so a mode or text left by an earlier test
    // could show up where the defaults test expects empty edits.
    GJointTanMode = GJointRenFlag = 0;
    for (auto& t : GJointTanTexts) t.clear();
    for (auto& t : GJointRenTexts) t.clear();
  }

  template <class T>
  void WriteBlock(const std::string& name, const T& block) {
    lfs::WriteBlockFile(Path(name), block);
  }

  TCalcOptionControls c;
};

TEST_F(OptionRestoreTest, NewProjectShowsTheDefaults) {
  ASSERT_TRUE(RestoreCalcOptions(c, Sink()));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(c.rgShiyoDrive, 1);  // この物件用の仕様
  EXPECT_EQ(c.rgPanelMinus, 1);  // １㎡より大きいとき控除
  EXPECT_EQ(c.rgKgOrM, 0);       // Ｋｇ
  EXPECT_EQ(c.rgLossRate, 1);    // ロス率設定
  EXPECT_EQ(c.rgYobori, 2);      // ﾊﾟﾀﾝ3（Ｈ１２改訂版）
  EXPECT_EQ(c.rgYoboriItem3, "ﾊﾟﾀﾝ4(固定)=0.5");
  EXPECT_EQ(c.edSTRJoint, "1.50");
  EXPECT_EQ(c.rgGirderShukei, 0);
  EXPECT_TRUE(c.CheckBox4);
  EXPECT_TRUE(c.cbRMinusF);
  EXPECT_FALSE(c.CheckBox2);
  EXPECT_EQ(c.UpperAncEdits[0], "1");
  EXPECT_EQ(c.LowerAncEdits[0], "1");
  for (int k = 1; k < 3; ++k) {
    EXPECT_EQ(c.UpperAncEdits[k], "6");
    EXPECT_EQ(c.LowerAncEdits[k], "6");
  }
  EXPECT_EQ(c.rgGupAnc, 0);
  EXPECT_EQ(c.Edit8, "13");
  EXPECT_EQ(c.Edit9, "6");
  EXPECT_EQ(c.Edit11, "7");
  EXPECT_FALSE(c.RadioButton1);
  EXPECT_FALSE(c.RadioButton2);
  for (int i = 0; i < kTanFirstRowEdits; ++i) {
    EXPECT_TRUE(c.TanEdits[i].empty());
    EXPECT_FALSE(c.TanEditEnabled[i]);
  }
  EXPECT_TRUE(c.RadioButton3);
  EXPECT_FALSE(c.RadioButton4);
  for (int i = 0; i < kRenEditCount; ++i) {
    EXPECT_TRUE(c.RenEdits[i].empty());
    EXPECT_FALSE(c.RenEditEnabled[i]);
  }
  EXPECT_EQ(c.SuteKataStateText, "全部位");
  EXPECT_EQ(c.RadioGroup2, 0);
  EXPECT_EQ(c.cbCalcFlItems, (std::vector<std::string>{"2F", "1F", "基礎"}));
  EXPECT_EQ(c.cbCalcFl, 2);
  EXPECT_EQ(c.cbSection, 0);
  EXPECT_EQ(c.cbSectionItems[10], "雑３");
  EXPECT_EQ(c.MiscComboItems, (std::vector<std::string>{"設定なし", "雑１", "雑２", "雑３"}));
  EXPECT_EQ(c.cbSlabName1, 0);

  // The stored source is one above the control's index: rgShiyoDrive 1 is source 2 here, and
  // source 1 gives index 0 in the conditions test.
  EXPECT_EQ(ws->ShiyoSource, 2);
  EXPECT_EQ(ws->IsLossRate, 1);
  EXPECT_EQ(ws->IsRminusF, 1);
  EXPECT_EQ(ws->IsTopEndBarOnly, 1);
  // The first index is the position of the value, the second is 0 for upper and 1 for lower, so
  // this is the value shown in LowerAncEdits[2].
  EXPECT_EQ(ws->GAncValues[2][1], 6.0f);
  EXPECT_EQ(StrJoint, 1.5f);
  EXPECT_EQ(IsGBSeperate, 1);
  EXPECT_EQ(JointStrings[0].str(), "13");
  EXPECT_EQ(ws->GasNames[21].str(), "D10/D13");
  // The loss rates are created as 100 x 4.0.
  const std::string rates = ReadBytes(Path("LossRateNew.vrn"));
  ASSERT_EQ(rates.size(), 400u);
  float last = 0;
  std::memcpy(&last, rates.data() + 396, 4);
  EXPECT_EQ(last, 4.0f);
  EXPECT_EQ(ws->LossRates[100], 4.0f);
}

TEST_F(OptionRestoreTest, WithoutProjectSpecificationNothingIsRestored) {
  ASSERT_TRUE(lfs::DeleteFile(Path("ShiyoKikaku3XX.vrn")));
  EXPECT_FALSE(RestoreCalcOptions(c, Sink()));
  EXPECT_EQ(messages, std::vector<std::string>{kShiyoNotInProjectMessage});
  EXPECT_EQ(c.rgShiyoDrive, 0);  // 共有データの仕様, as designed
  EXPECT_EQ(ws->ShiyoSource, 0);
  // The refusal comes before the default loss rates are created, so the folder does not gain this
  // file.
  EXPECT_FALSE(lfs::FileExists(Path("LossRateNew.vrn")));
}

TEST_F(OptionRestoreTest, LastRunConditionsOverridePrintIni) {
  WriteBytes(Path("Print.ini"), "1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n");
  // The braces zero the whole record, and a field not set below counts as a stored 0, as the
  // opening flag behind rgOpenInside shows.
  TCalcConditionRec k{};
  k.ShiyoSource = 1;
  k.PanelMinusMode = 1;
  k.IsKgOutput = 1;
  // Stored flag and control index run opposite ways: IsSuteKata 1 selects index 0, and so does
  // IsKgOutput 1.
  k.IsSuteKata = 1;
  k.IsLossRate = 0;
  // Patterns are stored counting from 1 while the control counts from 0, so 6 comes back as index
  // 5.
  k.YoboriPattern = 6;
  WriteBlock("CalcCondition.vrn", k);
  TCalcCondition2Rec k2{};
  k2.EarthMode = 2;
  k2.StrJoint = 1.25f;
  k2.IsOpenLackMinus = 1;
  WriteBlock("CalcCondition2.vrn", k2);

  ASSERT_TRUE(RestoreCalcOptions(c, Sink()));
  EXPECT_EQ(c.rgSuteconPanel, 0);  // 計上する, although Print.ini says 1
  EXPECT_EQ(c.rgShiyoDrive, 0);
  EXPECT_EQ(c.rgKgOrM, 0);
  EXPECT_EQ(c.rgLossRate, 0);
  EXPECT_EQ(c.rgYobori, 5);
  EXPECT_EQ(c.rgOpenInside, 1);  // flag 0 in the conditions
  EXPECT_EQ(YoboriPattern, 6);
  EXPECT_EQ(c.rgEarth, 2);
  EXPECT_EQ(c.rgOpenLack, 1);
  EXPECT_EQ(c.edSTRJoint, "1.25");
  EXPECT_EQ(ws->IsLossRate, 0);
}

TEST_F(OptionRestoreTest, PrintIniAloneSetsItsGroups) {
  // The values are read by position: the second is rgPanelMinus, the third rgSuteconPanel, the
  // fourth rgOpenInside, the seventh rgLossRate and the eighth rgYobori. The file ends after eight
  // lines although a run writes nine, and the restore still succeeds.
  WriteBytes(Path("Print.ini"), "1\r\n9\r\nx\r\n-5\r\n1\r\n1\r\n0\r\n1\r\n");
  ASSERT_TRUE(RestoreCalcOptions(c, Sink()));
  EXPECT_EQ(c.rgShiyoDrive, 1);    // この物件用の仕様
  EXPECT_EQ(c.rgPanelMinus, 1);    // 9 selects the last item
  EXPECT_EQ(c.rgSuteconPanel, 0);  // "x" keeps nothing but "0"
  EXPECT_EQ(c.rgOpenInside, -1);   // below -1 becomes -1
  EXPECT_EQ(c.rgKgOrM, 1);
  EXPECT_EQ(c.rgLossRate, 0);
  EXPECT_EQ(ws->IsLossRate, 0);
  EXPECT_EQ(c.rgYobori, 1);        // ﾊﾟﾀﾝ2
}

TEST_F(OptionRestoreTest, OlderFilesStandInForTheirSuccessors) {
  TJointStringGFile g{};
  g.ByLength = 1;
  // One limit turns into two pairs: length 5 with count 1 in edits 0 and 4, then count 2 in edit 5
  // with a length of 100 that the old file does not hold.
  g.LengthLimit = "5";
  g.CountBelow = "1";
  g.CountFrom = "2";
  WriteBlock("JointStringG.vrn", g);
  WriteBlock("IsGJointSpecial.vrn", std::uint8_t{1});
  TGAncConFile old{};
  // Only the first two upper values are given. The third is 0 in the record but must show as 6, in
  // the control and in the workspace.
  old.UpperRule = 1;
  old.UpperValues[0] = 10.0f;
  old.UpperValues[1] = 4.0f;
  old.LowerRule = 2;
  WriteBlock("GAncCon.vrn", old);

  ASSERT_TRUE(RestoreCalcOptions(c, Sink()));
  EXPECT_EQ(GJointTanMode, 1);
  EXPECT_TRUE(c.RadioButton1);
  EXPECT_EQ(c.TanEdits[0], "5");    // L1
  EXPECT_EQ(c.TanEdits[4], "1");    // C1
  EXPECT_EQ(c.TanEdits[1], "100");  // L2
  EXPECT_EQ(c.TanEdits[5], "2");    // C2
  EXPECT_TRUE(c.TanEdits[2].empty());
  EXPECT_TRUE(c.TanEditEnabled[0]);
  EXPECT_EQ(GJointRenFlag, 1);
  EXPECT_TRUE(c.RadioButton4);
  EXPECT_EQ(c.RenEdits[1], "9.999");
  EXPECT_TRUE(c.RenEditEnabled[0]);
  EXPECT_EQ(c.rgGupAnc, 1);
  EXPECT_EQ(c.UpperAncEdits[0], "10");
  EXPECT_EQ(c.UpperAncEdits[1], "4");
  EXPECT_EQ(c.UpperAncEdits[2], "6");  // rule 2 keeps 6
  EXPECT_EQ(ws->GAncValues[2][0], 6.0f);
  EXPECT_EQ(c.rgGdnAnc, 2);
  EXPECT_EQ(c.LowerAncEdits[0], "0");
}

TEST_F(OptionRestoreTest, OpeningPerimeterAndShortFiles) {
  WriteBlock("TateguLenPtnMode.vrn", TTateguLenPtnFile{1.25f, 1});
  // The length 4 is passed because the text contains zero bytes and would otherwise end after the
  // first byte. The four bytes are a little-endian 2; a full file has 32.
  WriteBytes(Path("GAncCon2.vrn"), std::string("\x02\0\0\0", 4));  // only the upper rule
  ASSERT_TRUE(RestoreCalcOptions(c, Sink()));
  EXPECT_EQ(c.RadioGroup2, 1);
  EXPECT_EQ(c.Edit7, "1.25");
  EXPECT_TRUE(c.CheckBox1);
  EXPECT_EQ(ws->OpeningAreaLimit, 1.25f);
  EXPECT_EQ(c.rgGupAnc, 2);
  EXPECT_EQ(c.UpperAncEdits[0], "1");  // the values the file lacks keep their defaults
}

TEST_F(OptionRestoreTest, RunFilesRoundTrip) {
  ASSERT_TRUE(RestoreCalcOptions(c, Sink()));
  // The run takes these from the controls.
  IsGBSeperate = 0;
  IsColumn1m = 1;
  GasJointPtn = 3;
  ws->GrangeMode = 2;
  ws->ColumnHookMode = 1;
  ws->OpeningAreaLimit = 0.5f;
  ws->IsOpeningSideJoin = 1;
  ws->GAncRule[1] = 2;
  ws->GAncValues[2][1] = 5.0f;
  ws->IsHunchToTop = 1;
  ws->IsTopEndBarOnly = 0;
  ws->IsRminusF = 0;
  ws->IsNotMinusC = 1;
  JointStrings[1] = "5.5";
  GJointTanMode = 2;
  GJointTanTexts[kTanDtEdit] = "19";
  GJointRenFlag = 1;
  GJointRenTexts[0] = "6";
  ZatsuSlabName1 = "BL";
  ZatsuSlabKind1 = 2;
  ws->GasNames[57] = "X/Y";
  c.clbsuteKataNoSlab = true;
  // Set only in the control, not in YoboriPattern; it returns through the eighth line of
  // Print.ini.
  c.rgYobori = 4;
  c.rgCalcType = 3;
  WriteCalcOptionFiles(*ws, c);
  EXPECT_EQ(ReadBytes(Path("Print.ini")), "1\r\n1\r\n1\r\n1\r\n1\r\n0\r\n1\r\n4\r\n3\r\n");
  EXPECT_EQ(ReadBytes(Path("IsSuteKataFS.vrn")), std::string("\0\1", 2));
  // Exact sizes guard the layout: TateguLenPtnMode.vrn is a 4-byte float and one more byte, 5 in
  // all, where a padded struct would take 8.
  const std::pair<const char*, std::size_t> sizes[] = {
      {"IsGBSeperate.vrn", 1},  {"IsSuteKataFS.vrn", 2},  {"GrangeMode.vrn", 4},   {"ColumnHookMode.vrn", 4},
      {"JointString.vrn", 18},  {"GJointNewTan.vrn", 109}, {"GJointNewRen.vrn", 53}, {"TateguLenPtnMode.vrn", 5},
      {"GAncCon2.vrn", 32},     {"IsHunchToTop.vrn", 1},  {"IsRminusF.vrn", 1},    {"IsNotMinusC.vrn", 1},
      {"IsColumn1m.vrn", 1},    {"GasString.vrn", 627},   {"GasJointPtn.vrn", 4},  {"ZatsuOption.vrn", 28},
      {"IsHunchToTopUp.vrn", 1}};
  for (const auto& [name, size] : sizes) EXPECT_EQ(ReadBytes(Path(name)).size(), size) << name;
  const std::string zatsu = ReadBytes(Path("ZatsuOption.vrn"));
  // The text is stored as a length byte and its characters. The literal is split because B is a
  // hex digit and would be read as part of the escape before it.
  EXPECT_EQ(zatsu.substr(0, 3), "\x02" "BL");
  EXPECT_EQ(zatsu[6], 2);  // ZatsuSlabKind1 at +6

  // These globals lie outside the workspace, so without this reset the old values could pass for
  // ones read from the files.
  IsGBSeperate = IsColumn1m = 0;
  GasJointPtn = 0;
  GJointTanMode = GJointRenFlag = 0;
  ZatsuSlabName1.clear();
  ZatsuSlabKind1 = 0;
  // RestoreCalcOptions is given no workspace, yet it fills this one: the newest workspace becomes
  // the current one, so its folders must be set before the call.
  auto fresh = std::make_unique<TCalcWorkspace>();
  fresh->WorkDir = dir.path();
  fresh->ProgDir = prog.path();
  TCalcOptionControls again;
  ASSERT_TRUE(RestoreCalcOptions(again, Sink()));
  EXPECT_EQ(again.rgGirderShukei, 1);
  EXPECT_EQ(again.rgColumn1m, 1);
  EXPECT_EQ(again.rgGasJointPtn, 3);
  EXPECT_EQ(again.RadioGroup1, 2);
  EXPECT_EQ(again.RadioGroup3, 1);
  EXPECT_EQ(again.Edit7, "0.50");
  EXPECT_TRUE(again.CheckBox1);
  EXPECT_EQ(again.rgGdnAnc, 2);
  EXPECT_EQ(again.LowerAncEdits[2], "5");
  EXPECT_TRUE(again.CheckBox2);
  EXPECT_FALSE(again.CheckBox4);  // the "上端部筋のみ" choice survives
  EXPECT_FALSE(again.cbRMinusF);
  EXPECT_TRUE(again.CheckBox3);
  EXPECT_EQ(again.Edit9, "5.5");
  EXPECT_TRUE(again.RadioButton2);
  EXPECT_EQ(again.TanSecondHeading, "D19より大きい時");
  EXPECT_TRUE(again.RadioButton4);
  EXPECT_EQ(again.RenEdits[0], "6");
  EXPECT_EQ(again.edSlabName1, "BL");
  EXPECT_EQ(again.cbSlabName1, 2);
  EXPECT_EQ(fresh->GasNames[57].str(), "X/Y");
  EXPECT_TRUE(again.clbsuteKataNoSlab);
  EXPECT_EQ(again.SuteKataStateText, "ｽ×");
  EXPECT_EQ(again.rgYobori, 4);  // from Print.ini
}

TEST_F(OptionRestoreTest, ClosingStoresTheUsersDefaults) {
  // An empty stirrup depth is no error: the current StrJoint is kept and written back into the
  // control as "1.75".
  c.edSTRJoint = "";
  StrJoint = 1.75f;
  c.Edit8 = "16";
  c.Edit9 = "4.5";
  c.Edit11 = "8";
  SaveClosingOptions(*ws, c);
  EXPECT_EQ(c.edSTRJoint, "1.75");
  EXPECT_EQ(ReadBytes(lfs::JoinPath(prog.path(), "StrJoint.vrn")).size(), 4u);
  const std::string joints = ReadBytes(lfs::JoinPath(prog.path(), "JointString.vrn"));
  EXPECT_EQ(joints, ReadBytes(Path("JointString.vrn")));
  EXPECT_EQ(joints.substr(0, 3), std::string("\x02" "16", 3));

  // A new project takes the stirrup-joint depth from the program folder.
  StrJoint = 0;
  ASSERT_TRUE(RestoreCalcOptions(c, Sink()));
  EXPECT_EQ(c.edSTRJoint, "1.75");
  EXPECT_EQ(LastCondition2.StrJoint, 1.75f);

  c.edSTRJoint = "abc";
  EXPECT_THROW(SaveClosingOptions(*ws, c), TCalcError);

  ws->CalcCustomize = 1;
  WriteCalcCustomize(*ws);
  ws->CalcCustomize = 0;
  ASSERT_TRUE(RestoreCalcOptions(c, Sink()));
  EXPECT_EQ(ws->CalcCustomize, 1);
}

// A joint text that is no number was saved by the close without a word,
// as the user's default for every later project. It is refused, naming the
// setting, before anything is written or taken.
TEST_F(OptionRestoreTest, ClosingRefusesAJointTextThatIsNoNumber) {
  c.edSTRJoint = "1.5";
  c.Edit8 = "16";
  c.Edit9 = "4.5";
  c.Edit11 = "8";
  SaveClosingOptions(*ws, c);
  const std::string saved = ReadBytes(lfs::JoinPath(prog.path(), "JointString.vrn"));
  const struct {
    std::string TCalcOptionControls::*field;
    const char* text;
  } cases[] = {{&TCalcOptionControls::Edit8, "D16"}, {&TCalcOptionControls::Edit9, "abc"},
               {&TCalcOptionControls::Edit11, "7m"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.text);
    TCalcOptionControls bad = c;
    bad.*k.field = k.text;
    // This depth is valid, so StrJoint staying at 1.5 shows that the joint texts are checked
    // before any value is taken.
    bad.edSTRJoint = "2.5";
    try {
      SaveClosingOptions(*ws, bad);
      ADD_FAILURE() << "saved";
    } catch (const TCalcError& e) {
      EXPECT_EQ(std::string(e.what()).find(std::string("鉄筋の継手（定尺長さ）の設定「") + k.text + "」が"), 0u);
    }
    EXPECT_EQ(ReadBytes(lfs::JoinPath(prog.path(), "JointString.vrn")), saved);
    EXPECT_EQ(ReadBytes(Path("JointString.vrn")), saved);
    EXPECT_EQ(JointStrings[0].str(), "16");
    EXPECT_EQ(StrJoint, 1.5f);
  }
}

TEST(GasNamesTest, PairsOfNeighbouringBarRows) {
  SetUpProjectTables(3);
  const char* names[] = {"D10", "D13", "D16", "D19", "D22", "D25", "D29", "D32", "D35"};
  for (int r = 1; r <= 20; ++r) BarNames[r].clear();
  for (int r = 1; r <= 9; ++r) BarNames[r] = names[r - 1];
  // The workspace must exist before BuildGasNames, which takes no argument and writes into it.
  TCalcWorkspace ws;
  ws.GasUsed[5] = 1;
  BuildGasNames();
  EXPECT_EQ(ws.GasNames[1].str(), "D10");
  EXPECT_EQ(ws.GasNames[21].str(), "D10/D13");
  EXPECT_EQ(ws.GasNames[22].str(), "D10/D16");
  EXPECT_EQ(ws.GasNames[23].str(), "D13/D16");
  EXPECT_EQ(ws.GasNames[24].str(), "D13/D19");
  // Names 1 to 20 are the single rows. From 21 on, row r has its pair with the next row at 21 + 2
  // x (r - 1) and its pair with the row after that one place later. Row 9 gives 37; row 19 gives
  // 57, where both rows are empty.
  EXPECT_EQ(ws.GasNames[37].str(), "D35/");  // row 9 with empty row 10
  EXPECT_EQ(ws.GasNames[57].str(), "/");
  EXPECT_EQ(ws.GasUsed[5], 0);
}

// Two slab prefixes clash when one begins the other, because a name like "PX1" would fit both "P"
// and "PX"; equal prefixes clash too. A prefix that is not empty also needs a kind other than 0.
// An empty result means the options are accepted.
TEST(ZatsuOptionsTest, PrefixRules) {
  struct Case {
    const char *slab1, *slab2;
    std::int32_t kind1, kind2;
    const char* wall1;
    std::int32_t wallKind1;
    std::string expected;
  } cases[] = {
      {"P", "PX", 1, 2, "", 0, kZatsuOverlapMessage},
      {"A", "AB", 1, 2, "", 0, kZatsuOverlapMessage},
      {"P", "P", 1, 2, "", 0, kZatsuOverlapMessage},
      {"P", "Q", 1, 2, "", 0, ""},
      {"p", "P", 1, 2, "", 0, ""},  // compared with regard to case
      {"", "PX", 0, 2, "", 0, ""},  // one empty prefix always passes
      {"P", "", 0, 0, "", 0, kZatsuNoKindMessage},
      {"", "", 0, 0, "W", 0, kZatsuNoKindMessage},
      {"", "", 0, 0, "W", 3, ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.slab1) + "," + k.slab2);
    EXPECT_EQ(CheckZatsuOptions({k.slab1, k.kind1}, {k.slab2, k.kind2}, {k.wall1, k.wallKind1}, {"", 0}),
              k.expected);
  }
}

}  // namespace
}  // namespace vorn::test
