/*
 * Loads the estimating options in layers: a value typically gets a default, the bytes of its
 * option file are read over it, and the result goes to the workspace or an option global and to
 * the control that shows it. RestoreCalcOptions sets the order, which matters where sources
 * overlap: controls take the defaults before rg_btn_Read, and the conditions of the last run come
 * after it. The girder joint and anchorage helpers try a newer file first and fall back on an
 * older one.
 */
#include "calc/core/option_restore.h"

#include <string>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/calc_folders.h"
#include "calc/core/calc_options.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/gas_names.h"
#include "calc/core/option_files.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"
#include "spec/shiyo_file_records.h"

namespace vorn {

namespace fs = platform::fs;

namespace {

// The rate of every bar row in a newly created file, and of the rows that a short file does not
// reach.
constexpr float kDefaultLossRate = 4.0f;

// Reads the file's bytes straight over the value, so the value must hold its default beforehand
// and the memory layout of T is the file format: moving a field changes what existing files mean.
// The callers with a fallback source take false as the sign to try it.
template <class T>
bool ReadOver(const std::string& dir, const char* name, T& value) {
  return ReadOptionBlock(fs::JoinPath(dir, name), &value, sizeof(T));
}

std::uint8_t Flag(bool b) { return b ? 1 : 0; }

// Creates the file with the default rates when it is missing, then reads it back like an existing
// one. Leaves IsLossRate at 1, which the later steps of RestoreCalcOptions can still change.
void RestoreLossRates(TCalcWorkspace& ws) {
  const std::string path = fs::JoinPath(ws.WorkDir, kLossRateNewFile);
  TLossRateNewFile rates{};
  if (!fs::FileExists(path)) {
    for (float& r : rates.Rates) r = kDefaultLossRate;
    fs::WriteBlockFile(path, rates);
  }
  for (int r = 1; r <= kBarRowCount; ++r) ws.LossRates[r] = kDefaultLossRate;
  TLossRateNewFile read{};
  // The file's array starts at 0 and the workspace's at 1, so file entry 0 is bar row 1. Copying
  // the defaults in first keeps them for rows past the end of a short file.
  for (int r = 0; r < kBarRowCount; ++r) read.Rates[r] = ws.LossRates[r + 1];
  ReadOptionBlock(path, &read, sizeof read);
  for (int r = 1; r <= kBarRowCount; ++r) ws.LossRates[r] = read.Rates[r - 1];
  ws.IsLossRate = 1;
}

// Sets the misc-part globals from one file and shows them. Without the file the record stays as
// initialised, and the globals are overwritten with that, not left at their previous values.
void RestoreMiscOptions(TCalcWorkspace& ws, TCalcOptionControls& c) {
  TZatsuOptionFile z{};
  ReadOver(ws.WorkDir, kZatsuOptionFile, z);
  ZatsuSlabName1 = z.SlabName1;
  ZatsuWallName1 = z.WallName1;
  ZatsuSlabKind1 = z.SlabKind1;
  ZatsuWallKind1 = z.WallKind1;
  ZatsuSlabName2 = z.SlabName2;
  ZatsuWallName2 = z.WallName2;
  ZatsuSlabKind2 = z.SlabKind2;
  ZatsuWallKind2 = z.WallKind2;
  c.MiscComboItems = {"設定なし", ZatsuNames[0].str(), ZatsuNames[1].str(), ZatsuNames[2].str()};
  // A kind is the combo index itself: 0 is "設定なし" and 1 to 3 are ZatsuNames[0] to [2]. Another
  // value, say 5, shows as -1, no selection, while the global keeps the 5.
  const auto item = [](std::int32_t kind) { return kind >= 0 && kind <= 3 ? kind : -1; };
  c.cbSlabName1 = item(ZatsuSlabKind1);
  c.cbSlabName2 = item(ZatsuSlabKind2);
  c.cbWallName1 = item(ZatsuWallKind1);
  c.cbWallName2 = item(ZatsuWallKind2);
  c.edSlabName1 = ZatsuSlabName1.str();
  c.edSlabName2 = ZatsuSlabName2.str();
  c.edWallName1 = ZatsuWallName1.str();
  c.edWallName2 = ZatsuWallName2.str();
  // Items 8, 9 and 10 carry the misc-part names, so the section list must already hold at least 11
  // items.
  for (int k = 0; k < 3; ++k) c.cbSectionItems[8 + k] = ZatsuNames[k].str();
}

// Copies the global texts to the edits and builds the heading from the kTanDtEdit text: "29" there
// gives "D29より大きい時". Call it after the globals are set.
void ShowTanTexts(TCalcOptionControls& c) {
  for (int i = 0; i < kTanEditCount; ++i) c.TanEdits[i] = GJointTanTexts[i].str();
  c.TanSecondHeading = "D" + GJointTanTexts[kTanDtEdit].str() + "より大きい時";
}

// Takes the rule from the first source that applies: the newer file, then the older flag file if
// its byte is not 0, otherwise rule off with empty texts. It only ever disables edits, so the
// caller must clear and enable them first.
void RestoreContinuousGirderRule(const std::string& dir, TCalcOptionControls& c) {
  TGJointRenFile ren{};
  // Starting from the current globals means that a file shorter than the record keeps their values
  // for the part it lacks.
  ren.Flag = GJointRenFlag;
  for (int i = 0; i < kRenEditCount; ++i) ren.Texts[i] = GJointRenTexts[i];
  std::uint8_t special = 0;
  if (ReadOver(dir, kGJointNewRenFile, ren)) {
    GJointRenFlag = ren.Flag;
    for (int i = 0; i < kRenEditCount; ++i) GJointRenTexts[i] = ren.Texts[i];
    for (int i = 0; i < kRenEditCount; ++i) c.RenEdits[i] = GJointRenTexts[i].str();
    c.RadioButton4 = GJointRenFlag == 1;
    c.RadioButton3 = !c.RadioButton4;
    if (GJointRenFlag != 1)
      for (bool& e : c.RenEditEnabled) e = false;
  } else if (ReadOver(dir, kIsGJointSpecialFile, special) && special != 0) {
    // The older file holds only a flag, so a set flag stands for this fixed set of texts.
    GJointRenFlag = 1;
    const char* texts[kRenEditCount] = {"5", "9.999", "100", "", "1", "1", "2"};
    for (int i = 0; i < kRenEditCount; ++i) GJointRenTexts[i] = texts[i];
    for (int i = 0; i < kRenEditCount; ++i) c.RenEdits[i] = texts[i];
    c.RadioButton4 = true;
    c.RadioButton3 = false;
  } else {
    GJointRenFlag = 0;
    for (auto& t : GJointRenTexts) t.clear();
    c.RadioButton3 = true;
    c.RadioButton4 = false;
  }
  if (GJointRenFlag == 0)
    for (bool& e : c.RenEditEnabled) e = false;
}

// Reads mode and texts from the newer file, or derives them from the older joint file, whose
// length limit and two counts fill only some of the texts. Like the continuous rule, it relies on
// the caller having cleared and enabled the edits.
void RestoreSingleGirderRule(const std::string& dir, TCalcOptionControls& c) {
  TGJointTanFile tan{};
  tan.Mode = GJointTanMode;
  for (int i = 0; i < kTanEditCount; ++i) tan.Texts[i] = GJointTanTexts[i];
  if (ReadOver(dir, kGJointNewTanFile, tan)) {
    GJointTanMode = tan.Mode;
    for (int i = 0; i < kTanEditCount; ++i) GJointTanTexts[i] = tan.Texts[i];
    // A mode outside 0 to 2 stays in the global, but the radio buttons and edits are left as they
    // were.
    if (GJointTanMode >= 0 && GJointTanMode <= 2) {
      c.RadioButton1 = GJointTanMode == 1;
      c.RadioButton2 = GJointTanMode == 2;
      if (GJointTanMode == 0)
        for (bool& e : c.TanEditEnabled) e = false;
      ShowTanTexts(c);
    }
  } else {
    TJointStringGFile& g = c.JointStringG;
    g = TJointStringGFile{};
    g.LengthLimit = "5";
    g.CountBelow = "1";
    g.CountFrom = "2";
    ReadOver(dir, kJointStringGFile, g);
    // The older record supplies no text for kTanDtEdit, so the current one is carried across the
    // clearing. With the defaults above, the texts become L1 "5", C1 "1", L2 "100" and C2 "2".
    const std::string dt = GJointTanTexts[kTanDtEdit].str();
    for (auto& t : GJointTanTexts) t.clear();
    GJointTanTexts[kTanDtEdit] = dt;
    GJointTanTexts[0] = g.LengthLimit.view();  // L1
    GJointTanTexts[4] = g.CountBelow.view();   // C1
    GJointTanTexts[1] = "100";                 // L2
    GJointTanTexts[5] = g.CountFrom.view();    // C2
    if (g.ByLength != 0) {
      GJointTanMode = 1;
      c.RadioButton1 = true;
      c.RadioButton2 = false;
      ShowTanTexts(c);
    } else {
      GJointTanMode = 0;
      c.RadioButton1 = c.RadioButton2 = false;
    }
  }
  if (GJointTanMode == 0)
    for (int i = 0; i < kTanFirstRowEdits; ++i) c.TanEditEnabled[i] = false;
}

// The newer file has three values per side and the older one two. When only the older file exists,
// the third value keeps its default: older upper values 2 and 5 give 2, 5 and 6.
void RestoreAnchorage(TCalcWorkspace& ws, TCalcOptionControls& c) {
  TGAncCon2File anc{};
  anc.UpperValues[0] = anc.LowerValues[0] = 1.0f;
  anc.UpperValues[1] = anc.LowerValues[1] = 6.0f;
  anc.UpperValues[2] = anc.LowerValues[2] = 6.0f;
  if (!ReadOver(ws.WorkDir, kGAncCon2File, anc)) {
    // Seeded from the defaults, so that a short older file changes only what it holds.
    TGAncConFile old{};
    old.UpperRule = anc.UpperRule;
    old.LowerRule = anc.LowerRule;
    for (int k = 0; k < 2; ++k) {
      old.UpperValues[k] = anc.UpperValues[k];
      old.LowerValues[k] = anc.LowerValues[k];
    }
    if (ReadOver(ws.WorkDir, kGAncConFile, old)) {
      anc.UpperRule = old.UpperRule;
      anc.LowerRule = old.LowerRule;
      for (int k = 0; k < 2; ++k) {
        anc.UpperValues[k] = old.UpperValues[k];
        anc.LowerValues[k] = old.LowerValues[k];
      }
    }
  }
  ws.GAncRule[0] = anc.UpperRule;
  ws.GAncRule[1] = anc.LowerRule;
  for (int k = 0; k < 3; ++k) {
    // The second index is the side: 0 for upper, 1 for lower, as in GAncRule.
    ws.GAncValues[k][0] = anc.UpperValues[k];
    ws.GAncValues[k][1] = anc.LowerValues[k];
    c.UpperAncEdits[k] = Num_Str0(anc.UpperValues[k]);
    c.LowerAncEdits[k] = Num_Str0(anc.LowerValues[k]);
  }
  SetGroupItem(c.rgGupAnc, anc.UpperRule, OptionItems::rgGupAnc);
  SetGroupItem(c.rgGdnAnc, anc.LowerRule, OptionItems::rgGdnAnc);
}

}  // namespace

bool RestoreCalcOptions(TCalcOptionControls& c, const TCalcMessageSink& tell) {
  TCalcWorkspace& ws = CalcWork();
  // A reference into the workspace, not a copy: WorkDir must not change while the restore runs.
  const std::string& dir = ws.WorkDir;
  if (!fs::FileExists(fs::JoinPath(dir, kShiyoKikakuFile))) {
    TellUser(tell, kShiyoNotInProjectMessage);
    return false;
  }

  // 1..3.
  ws.ShiyoSource = 2;
  ws.PanelMinusMode = 2;
  ws.IsKgOutput = 1;
  ws.IsKisoConApart = 0;
  ws.CalcRange = 1;
  ws.CalcSection = 1;
  ws.CalcFloor = 1;
  RestoreLossRates(ws);
  BuildGasNames();
  {
    TGasStringFile gas{};
    // The built names are the defaults here, so BuildGasNames must have run. Workspace names count
    // from 1 and file names from 0.
    for (int w = 1; w <= kWeldCount; ++w) gas.Names[w - 1] = ws.GasNames[w];
    if (ReadOver(dir, kGasStringFile, gas))
      for (int w = 1; w <= kWeldCount; ++w) ws.GasNames[w] = gas.Names[w - 1];
  }

  // The floor combo, top floor first, on floor 1.
  c.cbCalcFlItems.clear();
  for (std::int32_t f = FloorCount; f >= 1; --f) c.cbCalcFlItems.push_back(FloorNames[f].str());
  CurFloor = 1;
  // With the top floor first, floor 1 is the last item: index 4 of 5 floors. Without floors the
  // index is -1, no selection.
  c.cbCalcFl = static_cast<std::int32_t>(c.cbCalcFlItems.size()) - 1;

  // 4..6.
  RestoreMiscOptions(ws, c);
  SetGroupItem(c.rgShiyoDrive, ws.ShiyoSource - 1, OptionItems::rgShiyoDrive);
  SetGroupItem(c.rgPanelMinus, ws.PanelMinusMode - 1, OptionItems::rgPanelMinus);
  c.rgLossRate = ws.IsLossRate == 1 ? 1 : 0;
  rg_btn_Read(dir, c);
  // Takes the choice back from the control, because rg_btn_Read may have changed it after the
  // workspace value was shown.
  ws.IsLossRate = Flag(c.rgLossRate != 0);

  // 7. The fixed excavation margin of pattern 4.
  YoboriFixed = "0.5";
  ReadOver(dir, kYoboriDataFile, YoboriFixed);
  c.rgYoboriItem3 = "ﾊﾟﾀﾝ4(固定)=" + YoboriFixed.str();

  // 8. The conditions of the last run override Print.ini.
  if (ReadOver(dir, kCalcConditionFile, LastCondition)) {
    // The record was read over the global LastCondition, so a short file leaves the rest of the
    // earlier contents in place, and these are copied too.
    const TCalcConditionRec& k = LastCondition;
    ws.ShiyoSource = k.ShiyoSource;
    ws.PanelMinusMode = k.PanelMinusMode;
    ws.IsKgOutput = k.IsKgOutput;
    ws.IsKisoConApart = k.IsKisoConApart;
    ws.IsSuteKata = k.IsSuteKata;
    ws.IsOpenInside = k.IsOpenInside;
    ws.IsUpKata = k.IsUpKata;
    ws.IsLossRate = k.IsLossRate;
    YoboriPattern = k.YoboriPattern;
    SetGroupItem(c.rgShiyoDrive, ws.ShiyoSource - 1, OptionItems::rgShiyoDrive);
    SetGroupItem(c.rgPanelMinus, ws.PanelMinusMode - 1, OptionItems::rgPanelMinus);
    // These groups have the "on" choice as item 0, so a set flag gives index 0. The loss rate
    // group below is the other way round: item 1 is on.
    c.rgSuteconPanel = ws.IsSuteKata ? 0 : 1;
    c.rgOpenInside = ws.IsOpenInside ? 0 : 1;
    c.rgUpKata = ws.IsUpKata ? 0 : 1;
    c.rgKgOrM = ws.IsKgOutput ? 0 : 1;
    c.rgKisoCon = ws.IsKisoConApart ? 0 : 1;
    c.rgLossRate = ws.IsLossRate == 1 ? 1 : 0;
    SetGroupItem(c.rgYobori, YoboriPattern - 1, OptionItems::rgYobori);
  }

  // 9.
  StrJoint = 1.5f;
  ws.IsOpenLackMinus = 0;
  ws.EarthMode = 0;
  // The work folder's record wins; the program folder is asked for the joint value only when that
  // record cannot be read. With neither, 1.5 stays, and rgOpenLack and rgEarth are not touched.
  if (ReadOver(dir, kCalcCondition2File, LastCondition2)) {
    ws.IsOpenLackMinus = LastCondition2.IsOpenLackMinus;
    ws.EarthMode = LastCondition2.EarthMode;
    StrJoint = LastCondition2.StrJoint;
    c.rgOpenLack = ws.IsOpenLackMinus == 1 ? 1 : 0;
    SetGroupItem(c.rgEarth, ws.EarthMode, OptionItems::rgEarth);
  } else if (ReadOver(CalcProgDir(ws), kStrJointFile, StrJoint)) {
    LastCondition2.StrJoint = StrJoint;
  }
  c.edSTRJoint = Num_Str2(StrJoint);

  // 10.
  SetGroupItem(c.rgCalcType, ws.CalcRange - 1, OptionItems::rgCalcType);
  c.cbSection = ws.CalcSection - 1;
  c.cbCalcFl = FloorCount - ws.CalcFloor;

  // 11..14.
  ws.CalcCustomize = 0;
  // Read from the program folder, unlike the neighbouring options, so the value does not depend on
  // the work folder.
  ReadOver(CalcProgDir(ws), kCalcCustomizeFile, ws.CalcCustomize);
  IsGBSeperate = 1;
  ReadOver(dir, kIsGBSeperateFile, IsGBSeperate);
  c.rgGirderShukei = IsGBSeperate ? 0 : 1;
  TSuteKataFSFile sute{};
  ReadOver(dir, kIsSuteKataFSFile, sute);
  c.clbsuteKataNoRPlate = sute.NoRPlate != 0;
  c.clbsuteKataNoSlab = sute.NoSlab != 0;
  c.SuteKataStateText = SuteKataStateText(c.clbsuteKataNoRPlate, c.clbsuteKataNoSlab);
  IsColumn1m = 0;
  ReadOver(dir, kIsColumn1mFile, IsColumn1m);
  c.rgColumn1m = IsColumn1m ? 1 : 0;

  // 15..17. The joint rules of girder main bars.
  for (auto& t : c.TanEdits) t.clear();
  // The two restore functions below switch edits off but never on. Without this reset, edits
  // disabled by an earlier restore into the same controls would stay disabled.
  for (bool& e : c.TanEditEnabled) e = true;
  for (auto& t : c.RenEdits) t.clear();
  for (bool& e : c.RenEditEnabled) e = true;
  RestoreContinuousGirderRule(dir, c);
  RestoreSingleGirderRule(dir, c);

  // 18..20.
  GasJointPtn = 0;
  ReadOver(dir, kGasJointPtnFile, GasJointPtn);
  SetGroupItem(c.rgGasJointPtn, GasJointPtn, OptionItems::rgGasJointPtn);
  ws.ColumnHookMode = 0;
  ReadOver(dir, kColumnHookModeFile, ws.ColumnHookMode);
  SetGroupItem(c.RadioGroup3, ws.ColumnHookMode, OptionItems::RadioGroup3);
  ws.GrangeMode = 0;
  ReadOver(dir, kGrangeModeFile, ws.GrangeMode);
  SetGroupItem(c.RadioGroup1, ws.GrangeMode, OptionItems::RadioGroup1);

  // 21. Opening perimeters.
  TTateguLenPtnFile len{};
  ReadOver(dir, kTateguLenPtnModeFile, len);
  ws.OpeningAreaLimit = len.OpeningAreaLimit;
  ws.IsOpeningSideJoin = len.IsOpeningSideJoin;
  // A limit of 0 means no limit is chosen: item 0 is selected and Edit7 keeps its text. A limit of
  // 0.5 selects item 1 and shows "0.50".
  if (ws.OpeningAreaLimit != 0) {
    c.RadioGroup2 = 1;
    c.Edit7 = Num_Str2(ws.OpeningAreaLimit);
  } else {
    c.RadioGroup2 = 0;
  }
  c.CheckBox1 = ws.IsOpeningSideJoin != 0;

  // 22. Anchorage of adjacent girders.
  RestoreAnchorage(ws, c);

  // 23..26.
  ws.IsHunchToTop = 0;
  ReadOver(dir, kIsHunchToTopFile, ws.IsHunchToTop);
  c.CheckBox2 = ws.IsHunchToTop != 0;
  // On unless the file says otherwise, as is IsRminusF below; IsHunchToTop and IsNotMinusC start
  // off.
  ws.IsTopEndBarOnly = 1;
  ReadOver(dir, kIsHunchToTopUpFile, ws.IsTopEndBarOnly);
  c.CheckBox4 = ws.IsTopEndBarOnly != 0;
  ws.IsRminusF = 1;
  ReadOver(dir, kIsRminusFFile, ws.IsRminusF);
  c.cbRMinusF = ws.IsRminusF != 0;
  ws.IsNotMinusC = 0;
  ReadOver(dir, kIsNotMinusCFile, ws.IsNotMinusC);
  c.CheckBox3 = ws.IsNotMinusC != 0;

  // 27, 28.
  TJointStringFile joints{};
  // Preset texts survive a missing file, and a short one replaces only the leading part of the
  // record.
  joints.Texts[0] = "13";
  joints.Texts[1] = "6";
  joints.Texts[2] = "7";
  ReadOver(dir, kJointStringFile, joints);
  for (int i = 0; i < 3; ++i) JointStrings[i] = joints.Texts[i];
  c.Edit8 = JointStrings[0].str();
  c.Edit9 = JointStrings[1].str();
  c.Edit11 = JointStrings[2].str();
  c.edSTRJoint = Num_Str2(StrJoint);
  return true;
}

}  // namespace vorn
