// The option controls of the estimating-rules window: reading them into the
// option struct, showing the struct, and their immediate effects.

#include <utility>

#include "app/input_checks.h"
#include "app/program_tables.h"
#include "calc/core/calc_errors.h"
#include "calc/core/calc_options.h"
#include "calc/core/joint_rules.h"
#include "calc/core/option_effects.h"
#include "calc/core/option_field_numbers.h"
#include "calc/window/calc_menu_window.h"

#include "calc/core/joint_rules.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace ui = platform::ui;

namespace {

void SetItems(ui::TRadioGroup& g, int index, const std::string& caption) {
  if (index < g.Items.Count() && g.Items[index] != caption) g.Items.Set(index, caption);
}

void SetItems(ui::TComboBox& c, const std::vector<std::string>& items) {
  if (c.Items.Items() != items) c.Items.Assign(items);
}

void SetText(ui::TEdit& e, const std::string& text) {
  if (e.Text() != text) e.SetText(text);
}

void ShowCaption(ui::TControl& c, const std::string& text) {
  if (c.Caption() != text) c.SetCaption(text);
}

}  // namespace

template <class Step>
void TCalcMenu::OnOptions(Step step) {
  if (syncing_) return;
  ReadOptions();
  try {
    step(Options);
  } catch (const TCalcError& e) {
    ShowOptions();
    ui::MessageDlg(e.what(), ui::mtError, ui::mbOK);
    return;
  }
  ShowOptions();
}

void TCalcMenu::ReadOptions() {
  TCalcOptionControls& c = Options;
  c.rgShiyoDrive = rgShiyoDrive.ItemIndex();
  c.rgPanelMinus = rgPanelMinus.ItemIndex();
  c.rgKgOrM = rgKgOrM.ItemIndex();
  c.rgKisoCon = rgKisoCon.ItemIndex();
  c.rgSuteconPanel = rgSuteconPanel.ItemIndex();
  c.rgLossRate = rgLossRate.ItemIndex();
  c.rgOpenInside = rgOpenInside.ItemIndex();
  c.rgUpKata = rgUpKata.ItemIndex();
  c.rgYobori = rgYobori.ItemIndex();
  c.rgOpenLack = rgOpenLack.ItemIndex();
  c.rgEarth = rgEarth.ItemIndex();
  c.edSTRJoint = edSTRJoint.Text();
  c.rgGirderShukei = rgGirderShukei.ItemIndex();
  c.clbsuteKataNoRPlate = clbsuteKata.Checked(0);
  c.clbsuteKataNoSlab = clbsuteKata.Checked(1);
  c.RadioGroup1 = RadioGroup1.ItemIndex();
  c.RadioGroup3 = RadioGroup3.ItemIndex();
  c.RadioGroup2 = RadioGroup2.ItemIndex();
  c.Edit7 = Edit7.Text();
  c.CheckBox1 = CheckBox1.Checked();
  c.Edit8 = Edit8.Text();
  c.Edit9 = Edit9.Text();
  c.Edit11 = Edit11.Text();
  // The four rule buttons follow their state machines only (Options).
  for (int i = 0; i < kTanEditCount; ++i) c.TanEdits[i] = TanEdit(i)->Text();
  for (int i = 0; i < kRenEditCount; ++i) c.RenEdits[i] = RenEdit(i)->Text();
  c.rgGupAnc = rgGupAnc.ItemIndex();
  c.rgGdnAnc = rgGdnAnc.ItemIndex();
  for (int k = 0; k < 3; ++k) {
    c.UpperAncEdits[k] = AncEdit(true, k)->Text();
    c.LowerAncEdits[k] = AncEdit(false, k)->Text();
  }
  c.CheckBox2 = CheckBox2.Checked();
  c.CheckBox4 = CheckBox4.Checked();
  c.cbRMinusF = cbRMinusF.Checked();
  c.CheckBox3 = CheckBox3.Checked();
  c.rgColumn1m = rgColumn1m.ItemIndex();
  c.rgGasJointPtn = rgGasJointPtn.ItemIndex();
  c.edSlabName1 = edSlabName1.Text();
  c.edSlabName2 = edSlabName2.Text();
  c.edWallName1 = edWallName1.Text();
  c.edWallName2 = edWallName2.Text();
  c.cbSlabName1 = cbSlabName1.ItemIndex();
  c.cbSlabName2 = cbSlabName2.ItemIndex();
  c.cbWallName1 = cbWallName1.ItemIndex();
  c.cbWallName2 = cbWallName2.ItemIndex();
  c.rgCalcType = rgCalcType.ItemIndex();
  c.cbSection = cbSection.ItemIndex();
  c.cbCalcFl = cbCalcFl.ItemIndex();
}

void TCalcMenu::ShowOptions() {
  const TCalcOptionControls& c = Options;
  syncing_ = true;
  rgShiyoDrive.SetItemIndex(c.rgShiyoDrive);
  rgPanelMinus.SetItemIndex(c.rgPanelMinus);
  rgKgOrM.SetItemIndex(c.rgKgOrM);
  rgKisoCon.SetItemIndex(c.rgKisoCon);
  rgSuteconPanel.SetItemIndex(c.rgSuteconPanel);
  rgLossRate.SetItemIndex(c.rgLossRate);
  rgOpenInside.SetItemIndex(c.rgOpenInside);
  rgUpKata.SetItemIndex(c.rgUpKata);
  SetItems(rgYobori, 3, c.rgYoboriItem3);
  rgYobori.SetItemIndex(c.rgYobori);
  rgOpenLack.SetItemIndex(c.rgOpenLack);
  rgEarth.SetItemIndex(c.rgEarth);
  SetText(edSTRJoint, c.edSTRJoint);
  rgGirderShukei.SetItemIndex(c.rgGirderShukei);
  clbsuteKata.SetChecked(0, c.clbsuteKataNoRPlate);
  clbsuteKata.SetChecked(1, c.clbsuteKataNoSlab);
  ShowCaption(lbSuteKata, c.SuteKataStateText);
  RadioGroup1.SetItemIndex(c.RadioGroup1);
  RadioGroup3.SetItemIndex(c.RadioGroup3);
  RadioGroup2.SetItemIndex(c.RadioGroup2);
  SetText(Edit7, c.Edit7);
  CheckBox1.SetChecked(c.CheckBox1);
  SetText(Edit8, c.Edit8);
  SetText(Edit9, c.Edit9);
  SetText(Edit11, c.Edit11);
  RadioButton1.SetChecked(c.RadioButton1);
  RadioButton2.SetChecked(c.RadioButton2);
  RadioButton3.SetChecked(c.RadioButton3);
  RadioButton4.SetChecked(c.RadioButton4);
  for (int i = 0; i < kTanEditCount; ++i) {
    SetText(*TanEdit(i), c.TanEdits[i]);
    TanEdit(i)->SetEnabled(c.TanEditEnabled[i]);
  }
  ShowCaption(lbTanSecond, c.TanSecondHeading);
  for (int i = 0; i < kRenEditCount; ++i) {
    SetText(*RenEdit(i), c.RenEdits[i]);
    RenEdit(i)->SetEnabled(c.RenEditEnabled[i]);
  }
  rgGupAnc.SetItemIndex(c.rgGupAnc);
  rgGdnAnc.SetItemIndex(c.rgGdnAnc);
  for (int k = 0; k < 3; ++k) {
    SetText(*AncEdit(true, k), c.UpperAncEdits[k]);
    SetText(*AncEdit(false, k), c.LowerAncEdits[k]);
    // A rebuilt item list would lie over the edits in its blanks.
    AncEdit(true, k)->BringToFront();
    AncEdit(false, k)->BringToFront();
  }
  Edit7.BringToFront();
  CheckBox2.SetChecked(c.CheckBox2);
  CheckBox4.SetChecked(c.CheckBox4);
  cbRMinusF.SetChecked(c.cbRMinusF);
  CheckBox3.SetChecked(c.CheckBox3);
  rgColumn1m.SetItemIndex(c.rgColumn1m);
  rgGasJointPtn.SetItemIndex(c.rgGasJointPtn);
  SetText(edSlabName1, c.edSlabName1);
  SetText(edSlabName2, c.edSlabName2);
  SetText(edWallName1, c.edWallName1);
  SetText(edWallName2, c.edWallName2);
  ui::TComboBox* combos[4] = {&cbSlabName1, &cbSlabName2, &cbWallName1, &cbWallName2};
  const std::int32_t kinds[4] = {c.cbSlabName1, c.cbSlabName2, c.cbWallName1, c.cbWallName2};
  for (int i = 0; i < 4; ++i) {
    SetItems(*combos[i], c.MiscComboItems);
    combos[i]->SetItemIndex(kinds[i]);
  }
  rgCalcType.SetItemIndex(c.rgCalcType);
  SetItems(cbSection, c.cbSectionItems);
  cbSection.SetItemIndex(c.cbSection);
  SetItems(cbCalcFl, c.cbCalcFlItems);
  cbCalcFl.SetItemIndex(c.cbCalcFl);
  syncing_ = false;
}

bool TCalcMenu::StoreJointText(int index) {
  ReadOptions();
  JointEditKeyDown(Options);
  const std::string& text = index == 0 ? Options.Edit8 : index == 1 ? Options.Edit9 : Options.Edit11;
  try {
    JointString_Check(index, text);
  } catch (const TCalcError& e) {
    ui::MessageDlg(e.what(), ui::mtError, ui::mbOK);
    return false;
  }
  return true;
}

void TCalcMenu::FocusNext(ui::TWinControl& to) {
  if (to.Enabled() && to.Visible()) to.SetFocus();
}

void TCalcMenu::WireOptionControls() {
  rgLossRate.OnClick = [this](ui::TObject*) { OnOptions(rgLossRateClick); };
  RadioGroup1.OnClick = [this](ui::TObject*) { OnOptions(RadioGroup1Click); };
  RadioGroup3.OnClick = [this](ui::TObject*) { OnOptions(RadioGroup3Click); };
  RadioGroup2.OnClick = [this](ui::TObject*) { OnOptions(RadioGroup2Click); };
  // Only a key that changes the area limit's text chooses the limit: a
  // click into the edit and Esc, Tab, Shift+Tab or an arrow there leave the
  // choice of 全開口部 as it stands. A key notes the text before it acts;
  // the change it makes (not Esc's, which puts back the text held) chooses.
  Edit7.OnKeyDown = [this](ui::TObject*, int& key, ui::TShiftState) {
    edit7Keyed_ = key != ui::VK_ESCAPE;
    edit7BeforeKey_ = Edit7.Text();
  };
  Edit7.OnKeyUp = [this](ui::TObject*, int&, ui::TShiftState) { edit7Keyed_ = false; };
  Edit7.OnChange = [this](ui::TObject*) {
    if (syncing_ || !std::exchange(edit7Keyed_, false)) return;
    ReadOptions();
    // The number is taken again when the user leaves the edit; a text
    // that is no number keeps the limit until then.
    try {
      Edit7KeyDown(Options, edit7BeforeKey_);
    } catch (const TCalcError&) {
    }
    ShowOptions();
  };
  Edit7.OnExit = [this](ui::TObject*) {
    edit7Keyed_ = false;
    if (RadioGroup2.ItemIndex() == 1) OnOptions(RadioGroup2Click);
  };
  for (ui::TCheckBox* b : {&CheckBox1, &CheckBox2, &CheckBox4, &cbRMinusF, &CheckBox3})
    b->OnClick = [this](ui::TObject*) { OnOptions(OptionCheckBoxClick); };

  // Enter moves through the general joint rule; any key takes its texts.
  // Enter and every other way out of one of them refuse a text that is no
  // number at once, rather than when a calculation reads the rule, or the
  // close saves it: the text stays to be mended. Esc gives it up: the edit
  // shows the text it last took, and the rule holds that text again.
  ui::TEdit* jointEdits[3] = {&Edit8, &Edit9, &Edit11};
  // The rules keep a few bytes of each text: an edit takes no more, so that
  // a longer number is never kept cut into another one (123456 as 12345).
  for (ui::TEdit* e : jointEdits) e->SetMaxLength(static_cast<int>(JointStrings[0].kCapacity));
  for (int i = 0; i < kTanEditCount; ++i) TanEdit(i)->SetMaxLength(static_cast<int>(GJointTanTexts[0].kCapacity));
  for (int i = 0; i < kRenEditCount; ++i) RenEdit(i)->SetMaxLength(static_cast<int>(GJointRenTexts[0].kCapacity));
  for (int i = 0; i < 3; ++i) {
    ui::TEdit* next = i < 2 ? jointEdits[i + 1] : nullptr;
    jointEdits[i]->OnKeyDown = [this, i, next, e = jointEdits[i]](ui::TObject*, int& key, ui::TShiftState) {
      ReadOptions();
      JointEditKeyDown(Options);
      if (key != ui::VK_RETURN || !StoreJointText(i)) return;
      e->MarkInputChecked();
      if (next) FocusNext(*next);
    };
    jointEdits[i]->OnLeaveCheck = [this, i](ui::TObject*, bool& accept) { accept = StoreJointText(i); };
    jointEdits[i]->OnShowStored = [this, e = jointEdits[i]](ui::TObject*) {
      e->SetText(e->ShownText());
      ReadOptions();
      JointEditKeyDown(Options);
    };
  }

  // The single-girder rule and its edits. A rule button shows every option
  // again: what the other option edits show is read first, so that a text
  // typed there and not yet taken stays.
  auto tanButton = [this](int button) {
    return [this, button](ui::TObject*) {
      if (syncing_) return;
      ReadOptions();
      const bool enabled = TanButtonReleased(Options, button);
      ShowOptions();
      if (enabled) FocusNext(Edit32);
    };
  };
  RadioButton1.OnClick = tanButton(1);
  RadioButton2.OnClick = tanButton(2);
  static const int kTanChain[kTanEditCount] = {7, 0, 4, 1, 5, 2, 6, 3, 8, 12, 9, 13, 10, 14, 11};
  for (int i = 0; i < kTanEditCount; ++i) {
    ui::TWinControl* next = i + 1 < kTanEditCount ? TanEdit(kTanChain[i + 1]) : nullptr;
    TanEdit(kTanChain[i])->OnKeyDown = [this, next](ui::TObject*, int& key, ui::TShiftState) {
      if (key != ui::VK_RETURN || TanRuleState(Options) == 0) return;
      OnOptions(TanEditEnter);
      if (next) FocusNext(*next);
    };
  }
  // The continuous-girder rule and its edits.
  for (ui::TCheckBox* b : {&RadioButton3, &RadioButton4})
    b->OnClick = [this](ui::TObject*) {
      if (syncing_) return;
      ReadOptions();
      RenButtonReleased(Options);
      ShowOptions();
    };
  static const int kRenChain[kRenEditCount] = {0, 4, 1, 5, 2, 6, 3};
  for (int i = 0; i < kRenEditCount; ++i) {
    ui::TWinControl* next = i + 1 < kRenEditCount ? RenEdit(kRenChain[i + 1]) : nullptr;
    RenEdit(kRenChain[i])->OnKeyDown = [this, next](ui::TObject*, int& key, ui::TShiftState) {
      if (key != ui::VK_RETURN || !Options.RadioButton4) return;
      OnOptions(RenEditEnter);
      if (next) FocusNext(*next);
    };
  }

  // Anchorage of adjacent girders.
  rgGupAnc.OnClick = [this](ui::TObject*) { OnOptions([](TCalcOptionControls& c) { AncRuleClick(c, true); }); };
  rgGdnAnc.OnClick = [this](ui::TObject*) { OnOptions([](TCalcOptionControls& c) { AncRuleClick(c, false); }); };
  for (ui::TEdit* e : {&Edit35, &Edit37, &Edit38, &Edit39})
    e->OnExit = [this, e](ui::TObject*) {
      std::string text = e->Text();
      AncDivisorEditExit(text);
      SetText(*e, text);
    };
  edSTRJoint.OnEnter = [this](ui::TObject*) { OnOptions(edSTRJointEnter); };

  // The misc options: Enter moves along the prefix edits and their combos.
  Button5.OnClick = [this](ui::TObject*) { OnOptions(ClearMiscOptions); };
  ui::TWinControl* misc[8] = {&edSlabName1, &cbSlabName1, &edSlabName2, &cbSlabName2,
                              &edWallName1, &cbWallName1, &edWallName2, &cbWallName2};
  for (int i = 0; i + 1 < 8; ++i) {
    ui::TWinControl* next = misc[i + 1];
    misc[i]->OnKeyDown = [this, next](ui::TObject*, int& key, ui::TShiftState) {
      if (key == ui::VK_RETURN) FocusNext(*next);
    };
  }

  // The other option texts are the run's: 計算開始 takes each as it shows
  // (refusing one that is no number aloud) and the option files keep what
  // a completed run took, so the close keeps none of them. The stirrup
  // joint is a run condition, also read as it shows by the comparison
  // before the result prints, and the close stores it as the user's default.
  // A number text the run refuses is never what its edit held: Esc there
  // gives it up for the number before.
  for (int i = 0; i < kTanEditCount; ++i) TanEdit(i)->SetReadAsShownBy({&btStart});
  for (int i = 0; i < kRenEditCount; ++i) RenEdit(i)->SetReadAsShownBy({&btStart});
  for (bool upper : {true, false})
    for (int k = 0; k < 3; ++k)
      AncEdit(upper, k)->SetReadAsShownBy({&btStart, upper ? &rgGupAnc : &rgGdnAnc}, TakesIntegerOption);
  Edit7.SetReadAsShownBy({&btStart, &RadioGroup2}, TakesRealOption);
  for (ui::TEdit* e : {&edSlabName1, &edSlabName2, &edWallName1, &edWallName2}) e->SetReadAsShownBy({&btStart});
  edSTRJoint.SetReadAsShownBy({&btStart, &Button4, &Button2, this}, TakesRealOption);
}

}  // namespace vorn
