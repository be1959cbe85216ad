#pragma once
// TCalcMenu (積算基準メニュー): the estimating-rules window, and while it is
// open the calculation workspace of every member calculation and result
// window. The main window opens it in one of two ways (DataCheckMode):
// 0 積算基準 shows the options, starts the calculation and opens the result
// and tool windows; 1 データ照合 shows only the data-check page.
//
// The options live as plain values in TCalcOptionControls (calc/core): the
// restore, the run, the comparison with the last run and the immediate
// effects of the controls work on that struct; the window reads its controls
// into it before such a step and shows it again after. The windows opened
// from here come through CalcMenuWindows() (calc_menu_windows.h). Files:
// calc_menu_layout.cpp (controls and their places), calc_menu_options.cpp
// (option controls), calc_menu_commands.cpp (commands, strip, customize
// panel, keys), calc_menu_data_check.cpp (the data-check page).

#include <memory>
#include <string>
#include <vector>

#include "calc/core/calc_menu_texts.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/check_names.h"
#include "calc/core/option_controls.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/splitter.h"
#include "platform/ui/string_grid.h"

namespace vorn {

class TCalcMenu;
// The window while it is open; null otherwise.
extern TCalcMenu* CalcMenu;

class TCalcMenu : public platform::ui::TForm {
 public:
  // `workDir` and `progDir` are the main window's work and program folders.
  TCalcMenu(platform::ui::TForm* owner, const std::string& workDir, const std::string& progDir);
  ~TCalcMenu() override;

  // The options as plain values; read from the controls by ReadOptions.
  TCalcOptionControls Options;
  TDataCheck Check;
  TCalcWorkspace& Work() { return *work_; }
  // Copies every option control into Options / shows Options in the controls.
  void ReadOptions();
  void ShowOptions();

  // ---- top bar ----
  platform::ui::TPanel pnTopBar;
  platform::ui::TPanel Panel18;  // tab 計算条件NO1
  platform::ui::TButton BitBtn1;

  // ---- condition page (積算基準) ----
  platform::ui::TScrollBox sbCondition;
  platform::ui::TPanel pnCondition;
  platform::ui::TLabel lbCalcCondition;
  // left column
  platform::ui::TPanel pnLeftColumn;
  platform::ui::TRadioGroup rgPanelMinus, rgKgOrM, rgShiyoDrive, rgSuteconPanel;
  platform::ui::TPanel pnSuteKata;  // the blinding-formwork popup
  platform::ui::TLabel lbSuteKata;  // its state text
  platform::ui::TCheckListBox clbsuteKata;
  platform::ui::TButton Button11;
  platform::ui::TRadioGroup rgLossRate;
  platform::ui::TButton Button3;
  platform::ui::TRadioGroup rgOpenInside, rgUpKata;
  platform::ui::TButton btnYobori;
  platform::ui::TRadioGroup rgYobori, rgKisoCon;
  platform::ui::TGroupBox gbStrJoint;
  platform::ui::TEdit edSTRJoint;
  platform::ui::TRadioGroup rgColumn1m;
  platform::ui::TGroupBox gbRenJoint;
  platform::ui::TCheckBox RadioButton3, RadioButton4;  // rule buttons kept by the state machine
  platform::ui::TButton Button7;
  platform::ui::TEdit Edit18, Edit22, Edit23, Edit24, Edit19, Edit20, Edit21;
  // middle column
  platform::ui::TPanel pnMiddleColumn;
  platform::ui::TGroupBox gbZatsu;
  platform::ui::TEdit edSlabName1, edSlabName2, edWallName1, edWallName2;
  platform::ui::TComboBox cbSlabName1, cbSlabName2, cbWallName1, cbWallName2;
  platform::ui::TButton Button5;
  platform::ui::TRadioGroup rgOpenLack, rgEarth;
  platform::ui::TPanel pnCustomize;
  platform::ui::TLabel lbCustomize;
  platform::ui::TButton btCustomize, btCustomizeEnd;
  platform::ui::TRadioGroup rgGirderShukei, rgGasJointPtn;
  platform::ui::TGroupBox gbAnc;
  platform::ui::TRadioGroup rgGupAnc, rgGdnAnc;
  platform::ui::TEdit Edit34, Edit35, Edit38, Edit36, Edit37, Edit39;
  platform::ui::TGroupBox gbRMinusF;
  platform::ui::TCheckBox cbRMinusF;
  // command column
  platform::ui::TPanel pnCommandColumn;
  platform::ui::TGroupBox gbCalc;  // 計算指定
  platform::ui::TComboBox cbSection, cbCalcFl;
  platform::ui::TRadioGroup rgCalcType;
  platform::ui::TButton btStart, Button1, BitBtn2;
  platform::ui::TPanel Panel16, Panel21;
  platform::ui::TGroupBox gbPrint;  // 印刷指定
  platform::ui::TButton Button6, Button4, BitBtn3, Button2;

  // option column
  platform::ui::TPanel pnOptionColumn;
  platform::ui::TRadioGroup RadioGroup1;
  platform::ui::TGroupBox gbOpening;
  platform::ui::TRadioGroup RadioGroup2;
  platform::ui::TEdit Edit7;
  platform::ui::TCheckBox CheckBox1;
  platform::ui::TGroupBox gbJoint;
  platform::ui::TEdit Edit8, Edit9, Edit11;
  platform::ui::TRadioGroup RadioGroup3;
  platform::ui::TGroupBox gbSpecial;
  platform::ui::TCheckBox CheckBox2, CheckBox4, CheckBox3;
  platform::ui::TGroupBox gbTanJoint;
  platform::ui::TCheckBox RadioButton1, RadioButton2;
  platform::ui::TButton Button10;
  platform::ui::TEdit Edit32;
  platform::ui::TEdit Edit10, Edit15, Edit16, Edit17, Edit12, Edit13, Edit14;
  platform::ui::TLabel lbTanSecond;
  platform::ui::TEdit Edit25, Edit27, Edit29, Edit31, Edit26, Edit28, Edit30;
  // ---- the explanation strip ----
  platform::ui::TMemo memoExplanation;

  // ---- data-check page (データ照合) ----
  platform::ui::TPanel pnDataCheck;
  platform::ui::TStringGrid sgrFsz;
  platform::ui::TButton btnShougouPrt;
  platform::ui::TMemo memoMessage;
  platform::ui::TPanel pnCheckList;
  platform::ui::TPanel pnCheckBar;
  platform::ui::TComboBox ComboBox1;
  platform::ui::TButton Button9, btnLstPitchPrt;
  platform::ui::TPanel Panel10, Panel11, Panel12;
  platform::ui::TEdit Edit3, Edit33, Edit4, Edit5, Edit6;
  platform::ui::TStringGrid sgrLst;
  // The data-check lists are laid out on landscape sheets.
  platform::ui::TPrintDialog PrintDialog1{platform::ui::TPrintOrientationOffer::LandscapeOnly};

  // Handlers.
  void FormShow(platform::ui::TObject* Sender);
  void FormCloseQuery(platform::ui::TObject* Sender, bool& CanClose);
  void FormKeyDown(platform::ui::TObject* Sender, int& Key, platform::ui::TShiftState Shift);
  void btStartClick(platform::ui::TObject* Sender);
  void Button1Click(platform::ui::TObject* Sender);
  void Button6Click(platform::ui::TObject* Sender);
  void Button4Click(platform::ui::TObject* Sender);
  void Button2Click(platform::ui::TObject* Sender);
  void Button3Click(platform::ui::TObject* Sender);
  void btnYoboriClick(platform::ui::TObject* Sender);
  void Panel16Click(platform::ui::TObject* Sender);
  void Panel21Click(platform::ui::TObject* Sender);
  void BitBtnClick(TExplanation which);
  void Button7Click(platform::ui::TObject* Sender);
  void Button10Click(platform::ui::TObject* Sender);
  void Panel18Click(platform::ui::TObject* Sender);
  void SuteKataClick(platform::ui::TObject* Sender);
  void Button11Click(platform::ui::TObject* Sender);
  void btCustomizeClick(platform::ui::TObject* Sender);
  void btCustomizeEndClick(platform::ui::TObject* Sender);
  bool rg_btn_Check();
  // Data check.
  void Button9Click(platform::ui::TObject* Sender);
  void ComboBox1Change(platform::ui::TObject* Sender);
  void btnShougouPrtMouseDown(platform::ui::TObject* Sender);
  void btnLstPitchPrtMouseDown(platform::ui::TObject* Sender);

  // Whether FormShow restored the options (積算基準 with the project's specification).
  bool OptionsRestored() const { return restored_; }
  // The customize panel is open (Shift+F6 until 決定).
  bool CustomizeOpen() const { return pnCustomize.Width() > 0; }

 private:
  void BuildLayout();
  void BuildConditionPage();
  void BuildLeftColumn();
  void BuildMiddleColumn();
  void BuildOptionColumn();
  void BuildCommandColumn();
  void BuildDataCheckPage();
  void WireOptionControls();
  void WireCommands();
  void WireDataCheck();
  void ShowDataCheckLayout();
  void ShowConditionPage();
  void EnableCommands();
  void ShowStrip();
  void CollapseSuteKata();
  // Runs a model step on the options: reads the controls, runs `step`, shows
  // the options again; a refused number shows its message and keeps the rest.
  template <class Step>
  void OnOptions(Step step);
  void ShowCheckGrids();
  void ReadLimits();
  void ShowLimits();
  void ArrangeCheckColumns();
  void FocusNext(platform::ui::TWinControl& to);
  // The general joint rule's text of edit `index` (0 Edit8, 1 Edit9, 2
  // Edit11), taken with the other two and checked as a run reads it, on
  // Enter and on every other way out: false after the message of a text
  // that is no number.
  bool StoreJointText(int index);
  platform::ui::TLabel& AddLabel(platform::ui::TWinControl& parent, int x, int y, const char* text);
  platform::ui::TEdit* TanEdit(int i);
  platform::ui::TEdit* RenEdit(int i);
  platform::ui::TEdit* AncEdit(bool upper, int rule);

  std::unique_ptr<TCalcWorkspace> work_;
  std::vector<std::unique_ptr<platform::ui::TLabel>> labels_;
  TExplanationStrip strip_;
  bool restored_ = false;
  bool syncing_ = false;
  // A key other than Esc is acting in Edit7, which held edit7BeforeKey_.
  bool edit7Keyed_ = false;
  std::string edit7BeforeKey_;
};

}  // namespace vorn
