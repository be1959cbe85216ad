/*
 * Moves the option window's values into the calculation workspace and the option globals in three
 * stages: texts that must be numbers are converted into locals, then the options are stored, then
 * some of the stored values are copied into LastCondition and LastCondition2. Radio group indices
 * are translated on the way: some are stored as they stand, some shifted up by one, some reduced
 * to a 0/1 flag.
 */
#include "calc/core/option_take.h"

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/calc_options.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/option_check.h"
#include "calc/core/option_field_numbers.h"

namespace vorn {

namespace {

std::uint8_t Flag(bool b) { return b ? 1 : 0; }

}  // namespace

void TakeOptionsFromControls(TCalcOptionControls& c) {
  TCalcWorkspace& ws = CalcWork();
  // Every number first, so a refused text changes nothing; each is refused
  // naming its field, as the field's own check does.
  if (c.Edit7.empty()) c.Edit7 = "0.00";
  // With RadioGroup2 at 0 the limit is 0 and Edit7 is not converted, so a text there that is no
  // number does not stop the run.
  const float areaLimit = c.RadioGroup2 == 0 ? 0.0f : OptionFieldReal(kEdit7FieldName, c.Edit7);
  const float strJoint = StirrupJointDepth(c);
  float anc[3][2];
  for (int k = 0; k < 3; ++k) {
    anc[k][0] = OptionFieldInteger(kUpperAncFieldName, c.UpperAncEdits[k]);
    anc[k][1] = OptionFieldInteger(kLowerAncFieldName, c.LowerAncEdits[k]);
  }

  ws.ShiyoSource = c.rgShiyoDrive + 1;
  ws.PanelMinusMode = c.rgPanelMinus + 1;
  ws.IsKgOutput = Flag(c.rgKgOrM == 0);
  ws.IsKisoConApart = Flag(c.rgKisoCon == 0);
  ws.IsSuteKata = Flag(c.rgSuteconPanel == 0);
  ws.SuteKataNoRPlate = Flag(c.clbsuteKataNoRPlate);
  ws.SuteKataNoSlab = Flag(c.clbsuteKataNoSlab);
  ws.IsOpenInside = Flag(c.rgOpenInside == 0);
  ws.IsUpKata = Flag(c.rgUpKata == 0);
  // Here index 1 sets the flag, whereas index 0 does so in the groups above: rgLossRate 0 stores
  // 0, rgUpKata 0 stores 1.
  ws.IsLossRate = Flag(c.rgLossRate == 1);
  ws.IsOpenLackMinus = Flag(c.rgOpenLack == 1);
  ws.EarthMode = c.rgEarth;
  ws.GrangeMode = c.RadioGroup1;
  ws.ColumnHookMode = c.RadioGroup3;
  ws.OpeningAreaLimit = areaLimit;
  ws.IsOpeningSideJoin = Flag(c.CheckBox1);
  ws.GAncRule[0] = c.rgGupAnc;
  ws.GAncRule[1] = c.rgGdnAnc;
  for (int k = 0; k < 3; ++k) {
    ws.GAncValues[k][0] = anc[k][0];
    ws.GAncValues[k][1] = anc[k][1];
  }
  ws.IsHunchToTop = Flag(c.CheckBox2);
  ws.IsTopEndBarOnly = Flag(c.CheckBox4);
  ws.IsRminusF = Flag(c.cbRMinusF);
  ws.IsNotMinusC = Flag(c.CheckBox3);

  JointStrings[0] = c.Edit8;
  JointStrings[1] = c.Edit9;
  JointStrings[2] = c.Edit11;
  // RadioButton1 is tested first and gives 1, RadioButton2 gives 2, and neither of them gives 0.
  GJointTanMode = c.RadioButton1 ? 1 : c.RadioButton2 ? 2 : 0;
  for (int i = 0; i < kTanEditCount; ++i) GJointTanTexts[i] = c.TanEdits[i];
  GJointRenFlag = c.RadioButton3 ? 0 : 1;
  for (int i = 0; i < kRenEditCount; ++i) GJointRenTexts[i] = c.RenEdits[i];
  IsGBSeperate = Flag(c.rgGirderShukei == 0);
  IsColumn1m = Flag(c.rgColumn1m == 1);
  GasJointPtn = c.rgGasJointPtn;
  YoboriPattern = c.rgYobori + 1;
  StrJoint = strJoint;
  ZatsuSlabName1 = c.edSlabName1;
  ZatsuSlabName2 = c.edSlabName2;
  ZatsuWallName1 = c.edWallName1;
  ZatsuWallName2 = c.edWallName2;
  ZatsuSlabKind1 = c.cbSlabName1;
  ZatsuSlabKind2 = c.cbSlabName2;
  ZatsuWallKind1 = c.cbWallName1;
  ZatsuWallKind2 = c.cbWallName2;

  // Read from the fields just stored, not from the controls, so this block has to stay after the
  // assignments; moved up, it would record the previous run's conditions.
  LastCondition.ShiyoSource = ws.ShiyoSource;
  LastCondition.PanelMinusMode = ws.PanelMinusMode;
  LastCondition.IsKgOutput = ws.IsKgOutput;
  LastCondition.IsKisoConApart = ws.IsKisoConApart;
  LastCondition.IsSuteKata = ws.IsSuteKata;
  LastCondition.IsOpenInside = ws.IsOpenInside;
  LastCondition.IsUpKata = ws.IsUpKata;
  LastCondition.IsLossRate = ws.IsLossRate;
  LastCondition.YoboriPattern = YoboriPattern;
  LastCondition2.IsOpenLackMinus = ws.IsOpenLackMinus;
  LastCondition2.EarthMode = ws.EarthMode;
  LastCondition2.StrJoint = StrJoint;
}

}  // namespace vorn
