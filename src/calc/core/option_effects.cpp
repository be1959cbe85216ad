/*
 * Carries changes of the option controls into the open workspace or the option globals, so that a
 * later run or file write finds them there. The two joint rules keep no separate record in the
 * controls: the state is read back from the radio buttons, worked out anew, then shown and stored
 * in one step. The number edits go through the option field readers, which throw on a text they
 * refuse, so an empty text is first replaced by a default.
 */
#include "calc/core/option_effects.h"

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/calc_options.h"
#include "calc/core/calc_workspace.h"

namespace vorn {

namespace {

std::uint8_t Flag(bool b) { return b ? 1 : 0; }

// Buttons, enabled edits and GJointTanMode are set together here, so the three agree after a
// release; state 0 leaves both buttons off.
void ShowTanState(TCalcOptionControls& c, std::int32_t state) {
  c.RadioButton1 = state == 1;
  c.RadioButton2 = state == 2;
  for (bool& e : c.TanEditEnabled) e = state != 0;
  GJointTanMode = state;
}

}  // namespace

void rgLossRateClick(TCalcOptionControls& c) { CalcWork().IsLossRate = Flag(c.rgLossRate != 0); }

void RadioGroup1Click(TCalcOptionControls& c) { CalcWork().GrangeMode = c.RadioGroup1; }

void RadioGroup3Click(TCalcOptionControls& c) { CalcWork().ColumnHookMode = c.RadioGroup3; }

void RadioGroup2Click(TCalcOptionControls& c) {
  TCalcWorkspace& ws = CalcWork();
  // An item other than 0 or 1 leaves the limit as it was.
  if (c.RadioGroup2 == 0) {
    ws.OpeningAreaLimit = 0;
  } else if (c.RadioGroup2 == 1) {
    if (c.Edit7.empty()) c.Edit7 = "0.00";
    ws.OpeningAreaLimit = OptionFieldReal(kEdit7FieldName, c.Edit7);
  }
}

void Edit7KeyDown(TCalcOptionControls& c, const std::string& before) {
  // The choice moves to item 1 before the text is read, so it stays there even when the reader
  // throws.
  c.RadioGroup2 = 1;
  CalcWork().OpeningAreaLimit = OptionFieldReal(kEdit7FieldName, before.empty() ? "0.00" : before);
}

void OptionCheckBoxClick(TCalcOptionControls& c) {
  TCalcWorkspace& ws = CalcWork();
  ws.IsOpeningSideJoin = Flag(c.CheckBox1);
  ws.IsHunchToTop = Flag(c.CheckBox2);
  ws.IsTopEndBarOnly = Flag(c.CheckBox4);
  ws.IsRminusF = Flag(c.cbRMinusF);
  ws.IsNotMinusC = Flag(c.CheckBox3);
}

void JointEditKeyDown(const TCalcOptionControls& c) {
  JointStrings[0] = c.Edit8;
  JointStrings[1] = c.Edit9;
  JointStrings[2] = c.Edit11;
}

std::int32_t TanRuleState(const TCalcOptionControls& c) { return c.RadioButton1 ? 1 : c.RadioButton2 ? 2 : 0; }

bool TanButtonReleased(TCalcOptionControls& c, int button) {
  const std::int32_t from = TanRuleState(c);
  std::int32_t to = from;
  if (button == 1) to = from == 1 ? 0 : 1;
  if (button == 2) to = from == 2 ? 0 : 2;
  ShowTanState(c, to);
  return to != 0;
}

void RenButtonReleased(TCalcOptionControls& c) {
  // RadioButton4 alone decides: with it off the release gives rule 1 and enables the edits, with
  // it on rule 0.
  const std::int32_t to = c.RadioButton4 ? 0 : 1;
  c.RadioButton3 = to == 0;
  c.RadioButton4 = to == 1;
  for (bool& e : c.RenEditEnabled) e = to != 0;
  GJointRenFlag = to;
}

void TanEditEnter(TCalcOptionControls& c) {
  if (TanRuleState(c) == 0) return;
  for (int i = 0; i < kTanEditCount; ++i) GJointTanTexts[i] = c.TanEdits[i];
  c.TanSecondHeading = "D" + c.TanEdits[kTanDtEdit] + "より大きい時";
}

void RenEditEnter(const TCalcOptionControls& c) {
  if (!c.RadioButton4) return;
  for (int i = 0; i < kRenEditCount; ++i) GJointRenTexts[i] = c.RenEdits[i];
}

void AncRuleClick(TCalcOptionControls& c, bool upper) {
  const std::int32_t rule = upper ? c.rgGupAnc : c.rgGdnAnc;
  // Also stops -1, no selection, which would index before the first edit.
  if (rule < 0 || rule > 2) return;
  // A reference, so the default filled in below also appears in the control.
  std::string& edit = upper ? c.UpperAncEdits[rule] : c.LowerAncEdits[rule];
  TCalcWorkspace& ws = CalcWork();
  const int side = upper ? 0 : 1;
  ws.GAncRule[side] = rule;
  if (edit.empty()) edit = rule == 0 ? "10" : "6";
  ws.GAncValues[rule][side] = OptionFieldInteger(upper ? kUpperAncFieldName : kLowerAncFieldName, edit);
}

void AncDivisorEditExit(std::string& text) {
  if (text.empty() || text == "0") text = "6";
}

void edSTRJointEnter(TCalcOptionControls& c) { c.edSTRJoint = Num_Str2(StrJoint); }

void ClearMiscOptions(TCalcOptionControls& c) {
  c.edSlabName1.clear();
  c.edSlabName2.clear();
  c.edWallName1.clear();
  c.edWallName2.clear();
  c.cbSlabName1 = c.cbSlabName2 = c.cbWallName1 = c.cbWallName2 = 0;
  ZatsuSlabName1 = "";
  ZatsuSlabName2 = "";
  ZatsuWallName1 = "";
  ZatsuWallName2 = "";
  ZatsuSlabKind1 = ZatsuSlabKind2 = ZatsuWallKind1 = ZatsuWallKind2 = 0;
}

}  // namespace vorn
