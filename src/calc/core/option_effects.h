#pragma once
// What the option controls of the estimating-rules window do at once while
// the window is open: the options that follow their control immediately,
// the two joint-rule button pairs as small state machines, the edits that
// correct an empty or zero text, and the clearing of the misc options.
// Plain code on TCalcOptionControls and the open workspace; the window
// reads its controls into the struct, calls one of these and shows the
// struct again.

#include <string>

#include "calc/core/option_controls.h"
#include "calc/core/option_field_numbers.h"

namespace vorn {

// rgLossRate: IsLossRate := 1 unless the group is on item 0.
void rgLossRateClick(TCalcOptionControls& c);
// RadioGroup1, RadioGroup3: GrangeMode, ColumnHookMode := the item.
void RadioGroup1Click(TCalcOptionControls& c);
void RadioGroup3Click(TCalcOptionControls& c);
// RadioGroup2: item 0 takes no limit; item 1 fills an empty Edit7 with
// "0.00" and takes its number. A text that is no number throws TCalcError
// naming the field (OptionFieldReal); OpeningAreaLimit keeps its value.
void RadioGroup2Click(TCalcOptionControls& c);
// A key that changed Edit7's text (typed, deleted or pasted; Esc, Tab,
// Shift+Tab and the arrows change nothing and choose nothing): RadioGroup2
// goes to item 1 and OpeningAreaLimit takes the number of `before`, the
// text before the key acted, "0.00" when it was empty (a text that is no
// number throws as above). The edit keeps what the key left.
void Edit7KeyDown(TCalcOptionControls& c, const std::string& before);
// The five check boxes: IsOpeningSideJoin, IsHunchToTop, IsTopEndBarOnly,
// IsRminusF, IsNotMinusC := checked.
void OptionCheckBoxClick(TCalcOptionControls& c);
// Any key in Edit8, Edit9, Edit11: JointStrings := the three texts (five bytes each).
void JointEditKeyDown(const TCalcOptionControls& c);

// The single-girder rule: state 0 (neither button), 1 (RadioButton1 鉄筋長),
// 2 (RadioButton2 スパン長).
std::int32_t TanRuleState(const TCalcOptionControls& c);
// A mouse release on RadioButton1 (button 1) or RadioButton2 (button 2):
// 1: 0 → 1, 1 → 0, 2 → 1; 2: 0 → 2, 1 → 2, 2 → 0. The buttons show the new
// state, the fifteen edits are enabled unless the state is 0, and
// GJointTanMode follows. True when the edits were enabled (the window then
// puts the focus on Edit32).
bool TanButtonReleased(TCalcOptionControls& c, int button);
// A mouse release on RadioButton3 or RadioButton4 toggles the continuous-
// girder rule (0 積算基準通り, 1 特殊): the buttons and the seven edits follow,
// and GJointRenFlag.
void RenButtonReleased(TCalcOptionControls& c);
// Enter in a single-girder edit while the rule is not 0: GJointTanTexts :=
// the fifteen texts (six bytes each), the second-row heading := "D" + Edit32
// + "より大きい時". Nothing in state 0.
void TanEditEnter(TCalcOptionControls& c);
// Enter in a continuous-girder edit while the rule is 1: GJointRenTexts :=
// the seven texts (six bytes each).
void RenEditEnter(const TCalcOptionControls& c);

// rgGupAnc (upper) / rgGdnAnc (lower) click: GAncRule := the item; an empty
// edit of that rule gets "10" (rule 0) or "6" (rules 1, 2); the rule's value
// := the edit's integer. A text that is no integer throws TCalcError naming
// the field; the value keeps what it held.
void AncRuleClick(TCalcOptionControls& c, bool upper);
// Leaving Edit35, Edit37, Edit38 or Edit39: an empty text or "0" becomes "6".
void AncDivisorEditExit(std::string& text);
// Entering edSTRJoint: it shows Num_Str2 of StrJoint.
void edSTRJointEnter(TCalcOptionControls& c);
// Button5: the eight misc options empty and 設定なし, in the controls and globals.
void ClearMiscOptions(TCalcOptionControls& c);

}  // namespace vorn
