/*
 * Takes the run conditions from the option controls into the workspace and the program-wide
 * settings, then compares them with those of the last calculation. The differences become one
 * message, and the user is asked only when it is not empty. Since the comparison reads the
 * settings just stored, taking them over has to come first.
 */
#include "calc/core/option_check.h"

#include "app/number_format.h"
#include "calc/core/calc_options.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/option_field_numbers.h"

namespace vorn {

namespace {

std::uint8_t Flag(bool b) { return b ? 1 : 0; }

}  // namespace

float StirrupJointDepth(TCalcOptionControls& c) {
  // An empty field is filled with the current StrJoint, so the control shows the value used.
  if (c.edSTRJoint.empty()) c.edSTRJoint = Num_Str2(StrJoint);
  return OptionFieldReal(kStrJointFieldName, c.edSTRJoint);
}

std::string TakeRunConditionsAndCompare(TCalcOptionControls& c) {
  // Read before any setting is stored, so if the field's conversion throws, the conditions are
  // unchanged.
  const float depth = StirrupJointDepth(c);

  TCalcWorkspace& ws = CalcWork();
  // The control counts from 0, the setting from 1: item 1 gives ShiyoSource 2, the work folder.
  ws.ShiyoSource = c.rgShiyoDrive + 1;
  ws.PanelMinusMode = c.rgPanelMinus + 1;
  ws.IsKgOutput = Flag(c.rgKgOrM == 0);
  ws.IsKisoConApart = Flag(c.rgKisoCon == 0);
  ws.IsSuteKata = Flag(c.rgSuteconPanel == 0);
  ws.IsOpenInside = Flag(c.rgOpenInside == 0);
  ws.IsUpKata = Flag(c.rgUpKata == 0);
  YoboriPattern = c.rgYobori + 1;
  // This flag and IsOpenLackMinus are 0 for item 0, the reverse of the flags above.
  ws.IsLossRate = Flag(c.rgLossRate != 0);
  ws.IsOpenLackMinus = Flag(c.rgOpenLack != 0);
  ws.EarthMode = c.rgEarth;
  StrJoint = depth;

  const TCalcConditionRec& k = LastCondition;
  const TCalcCondition2Rec& k2 = LastCondition2;
  const struct {
    bool differs;
    const char* text;
  } checks[] = {
      {ws.ShiyoSource != k.ShiyoSource, "仕様の選択が計算時と異なっています"},
      {ws.PanelMinusMode != k.PanelMinusMode, "接続部型枠控除が計算時と異なっています"},
      {ws.IsKgOutput != k.IsKgOutput, "鉄筋出力単位が計算時と異なっています"},
      {ws.IsKisoConApart != k.IsKisoConApart, "1階壁の選択が計算時と異なっています"},
      {ws.IsSuteKata != k.IsSuteKata, "捨てコンの型枠が計算時と異なっています"},
      {ws.IsOpenInside != k.IsOpenInside, "壁開口抱き部型枠が計算時と異なっています"},
      {ws.IsUpKata != k.IsUpKata, "スラブ..梁 上面型枠が計算時と異なっています"},
      {ws.IsLossRate != k.IsLossRate, "ロス率が計算時と異なっています"},
      {YoboriPattern != k.YoboriPattern, "余掘が計算時と異なっています"},
      {ws.IsOpenLackMinus != k2.IsOpenLackMinus, "0.5㎡以下の壁の開口控除の設定が計算時と異なっています"},
      {ws.EarthMode != k2.EarthMode, "土工事の選択が計算時と異なっています"},
      {StrJoint != k2.StrJoint, "スターラップ継ぎ手の条件が計算時と異なっています"},
  };
  std::string message;
  for (const auto& check : checks)
    if (check.differs) message += std::string(check.text) + "\r\r";
  return message;
}

// The settings are already stored when the question appears, so a refusal does not restore them.
// askYesNo must be callable whenever there are differences.
bool rg_btn_Check(TCalcOptionControls& c, const std::function<bool(const std::string& text)>& askYesNo) {
  const std::string differences = TakeRunConditionsAndCompare(c);
  if (differences.empty()) return true;
  return askYesNo(differences + "計算時の指定が有効になります。\r\rこのまま、処理を実行しますか。\r\r");
}

}  // namespace vorn
