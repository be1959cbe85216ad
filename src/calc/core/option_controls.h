#pragma once
// TCalcOptionControls: the state of the estimating-rules window's option
// controls as plain values (item indexes, checks, texts, enabled flags). The
// restore of the options sets it, the run and the option files read it, the
// window shows it. A new object is the window's design state. An item index
// of -1 means no item selected.

#include <cstdint>
#include <string>
#include <vector>

#include "calc/core/option_file_records.h"

namespace vorn {

// Single-girder edits in the order of GJointNewTan.vrn: Edit10, Edit15,
// Edit16, Edit17, Edit12, Edit13, Edit14, Edit32, Edit25, Edit27, Edit29,
// Edit31, Edit26, Edit28, Edit30. The first seven are the first row.
inline constexpr int kTanEditCount = 15;
inline constexpr int kTanFirstRowEdits = 7;
inline constexpr int kTanDtEdit = 7;
// Continuous-girder edits in the order of GJointNewRen.vrn: Edit18, Edit22,
// Edit23, Edit24, Edit19, Edit20, Edit21.
inline constexpr int kRenEditCount = 7;

// Items per radio group, for the clamping of an item index.
namespace OptionItems {
inline constexpr int rgShiyoDrive = 2, rgPanelMinus = 2, rgKgOrM = 2, rgKisoCon = 2, rgSuteconPanel = 2;
inline constexpr int rgOpenInside = 2, rgUpKata = 2, rgLossRate = 2, rgYobori = 6, rgOpenLack = 2;
inline constexpr int rgEarth = 3, rgCalcType = 4, rgGirderShukei = 2, RadioGroup1 = 3, RadioGroup2 = 2;
inline constexpr int RadioGroup3 = 3, rgGupAnc = 3, rgGdnAnc = 3, rgColumn1m = 2, rgGasJointPtn = 4;
}  // namespace OptionItems

// Sets a radio group's item as the control does: below -1 becomes -1, past
// the last item the last item.
void SetGroupItem(std::int32_t& item, std::int32_t value, int itemCount);

struct TCalcOptionControls {
  // Run conditions.
  std::int32_t rgShiyoDrive = 0;
  std::int32_t rgPanelMinus = 1;
  std::int32_t rgKgOrM = 0;
  std::int32_t rgKisoCon = 1;
  std::int32_t rgSuteconPanel = 1;
  std::int32_t rgLossRate = -1;
  std::int32_t rgOpenInside = 1;
  std::int32_t rgUpKata = 1;
  std::int32_t rgYobori = 2;
  std::string rgYoboriItem3 = "ﾊﾟﾀﾝ4（固定）";  // caption of item 3
  std::int32_t rgOpenLack = 0;
  std::int32_t rgEarth = 0;
  std::string edSTRJoint = "1.5";

  // Options kept in option files.
  std::int32_t rgGirderShukei = 0;
  bool clbsuteKataNoRPlate = false;  // "耐圧版は計上しない"
  bool clbsuteKataNoSlab = false;    // "スラブは計上しない"
  std::string SuteKataStateText = "全部位";
  std::int32_t RadioGroup1 = 0;  // Ｇフープの範囲
  std::int32_t RadioGroup3 = 0;  // 最上階の柱主筋のフック
  std::int32_t RadioGroup2 = 0;  // 開口部の周囲長の集計
  std::string Edit7 = "0.5";
  bool CheckBox1 = false;
  std::string Edit8 = "13", Edit9 = "6", Edit11 = "7";
  bool RadioButton1 = false, RadioButton2 = false;  // single-girder rule 1, 2
  bool RadioButton3 = false, RadioButton4 = false;  // continuous-girder rule 0, 1
  std::string TanEdits[kTanEditCount] = {"5", "8", "12", "7", "1", "1.5", "2", "16",
                                         "5", "8", "12", "7", "1", "1.5", "2"};
  bool TanEditEnabled[kTanEditCount] = {true, true, true, true, true, true, true, true,
                                        true, true, true, true, true, true, true};
  std::string TanSecondHeading = "D　より大きいとき";
  std::string RenEdits[kRenEditCount] = {"8", "8", "", "7", "1", "2", ""};
  bool RenEditEnabled[kRenEditCount] = {true, true, true, true, true, true, true};
  std::int32_t rgGupAnc = -1, rgGdnAnc = -1;
  // Values of rules 0, 1, 2: upper bars Edit34, Edit35, Edit38; lower bars
  // Edit36, Edit37, Edit39.
  std::string UpperAncEdits[3] = {"0", "6", "6"};
  std::string LowerAncEdits[3] = {"0", "6", "6"};
  bool CheckBox2 = false;  // 梁端部筋の範囲をハンチ長で代用する
  bool CheckBox4 = false;  // 上端部筋のみ
  bool cbRMinusF = false;
  bool CheckBox3 = false;  // 梁接続部の柱の型枠を差し引かない
  std::int32_t rgColumn1m = 0;
  std::int32_t rgGasJointPtn = 0;
  // Misc aggregation: prefix edits and combos (items "設定なし" and the three
  // misc-part names once restored).
  std::string edSlabName1, edSlabName2, edWallName1, edWallName2;
  std::vector<std::string> MiscComboItems;
  std::int32_t cbSlabName1 = -1, cbSlabName2 = -1, cbWallName1 = -1, cbWallName2 = -1;

  // Calculation range.
  std::int32_t rgCalcType = 0;
  std::vector<std::string> cbSectionItems = {"基礎", "基礎柱", "柱", "梁", "耐圧版", "スラブ",
                                             "壁", "階段", "雑部１", "雑部２", "雑部３"};
  std::int32_t cbSection = -1;
  std::vector<std::string> cbCalcFlItems;  // floor names, top floor first
  std::int32_t cbCalcFl = -1;

  // The older single-girder rule as the restore found it (JointStringG.vrn).
  TJointStringGFile JointStringG{};
};

// The state text beside the blinding-formwork option: "耐" when mat slabs are
// left out, "ｽ" when slabs are, then "×"; "全部位" when neither is.
std::string SuteKataStateText(bool noRPlate, bool noSlab);

}  // namespace vorn
