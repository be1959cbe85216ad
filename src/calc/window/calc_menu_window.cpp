/*
 * Sets up the estimating-rules window and governs its opening and closing. The constructor builds
 * and wires the controls; FormShow resets the calculation settings, then splits on DataCheckMode
 * into the data-check page or a restore of the stored options. restored_ carries the outcome of
 * that restore to FormCloseQuery, which saves only after a success. DataCheckMode must be set
 * before construction and keep its value while the window is open, since the constructor, FormShow
 * and FormCloseQuery each read it.
 */
#include "calc/window/calc_menu_window.h"

#include "app/program_tables.h"
#include "calc/core/bar_length_formula.h"
#include "calc/core/calc_options.h"
#include "calc/core/load_shiyo.h"
#include "calc/core/option_files.h"
#include "calc/core/option_restore.h"
#include "calc/window/calc_menu_windows.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace ui = platform::ui;

TCalcMenu* CalcMenu = nullptr;

namespace {

// Handed to RestoreCalcOptions and LoadShiyo as their message callback; with only an OK button, no
// answer goes back to them.
void ShowMessageBox(const std::string& text) { ui::MessageDlg(text, ui::mtInformation, ui::mbOK); }

}  // namespace

// Members are built in the order the header declares them, whatever the order of this list, and
// each control takes its parent's address. A panel must therefore be declared above its children,
// as pnTopBar is above Panel18. work_ comes after the controls and exists by the time the body
// fills in its folders.
TCalcMenu::TCalcMenu(ui::TForm* owner, const std::string& workDir, const std::string& progDir)
    : ui::TForm("CalcMenu", owner),
      pnTopBar(this),
      Panel18(&pnTopBar, "計算条件NO1"),
      BitBtn1(&pnTopBar, "計算条件の説明を見る"),
      sbCondition(this),
      pnCondition(&sbCondition),
      lbCalcCondition(&pnCondition, "計算条件"),
      pnLeftColumn(&pnCondition),
      rgPanelMinus(&pnLeftColumn, "接続部型枠控除"),
      rgKgOrM(&pnLeftColumn, "鉄筋出力単位"),
      rgShiyoDrive(&pnLeftColumn, "仕様の選択"),
      rgSuteconPanel(&pnLeftColumn, "捨コンの型枠"),
      pnSuteKata(&pnCondition),
      lbSuteKata(&pnSuteKata, "全部位"),
      clbsuteKata(&pnSuteKata),
      Button11(&pnSuteKata, "閉じる"),
      rgLossRate(&pnLeftColumn, "ロス率"),
      Button3(&pnLeftColumn, "ロス率表"),
      rgOpenInside(&pnLeftColumn, "壁開口抱き部型枠"),
      rgUpKata(&pnLeftColumn, "スラブ..梁 上面型枠"),
      btnYobori(&pnLeftColumn, "余掘パタン説明"),
      rgYobori(&pnLeftColumn, "余掘"),
      rgKisoCon(&pnLeftColumn, "１階壁のコンクリを１ＳＬで別集計しますか。"),
      gbStrJoint(&pnLeftColumn, "梁スターラップの継手（標準形状の場合）"),
      edSTRJoint(&gbStrJoint),
      rgColumn1m(&pnLeftColumn, "柱主筋に関して"),
      gbRenJoint(&pnLeftColumn, "連続梁主筋の継手ヶ所の指定"),
      RadioButton3(&gbRenJoint, "積算基準通り"),
      RadioButton4(&gbRenJoint, "特殊"),
      Button7(&gbRenJoint, "説明"),
      Edit18(&gbRenJoint),
      Edit22(&gbRenJoint),
      Edit23(&gbRenJoint),
      Edit24(&gbRenJoint),
      Edit19(&gbRenJoint),
      Edit20(&gbRenJoint),
      Edit21(&gbRenJoint),
      pnMiddleColumn(&pnCondition),
      gbZatsu(&pnMiddleColumn, "雑部集計のオプション"),
      edSlabName1(&gbZatsu),
      edSlabName2(&gbZatsu),
      edWallName1(&gbZatsu),
      edWallName2(&gbZatsu),
      cbSlabName1(&gbZatsu, ui::csDropDownList),
      cbSlabName2(&gbZatsu, ui::csDropDownList),
      cbWallName1(&gbZatsu, ui::csDropDownList),
      cbWallName2(&gbZatsu, ui::csDropDownList),
      Button5(&gbZatsu, "雑部集計オプションの設定をクリアにする"),
      rgOpenLack(&pnMiddleColumn, "壁開口部のコンクリ、型枠の控除"),
      rgEarth(&pnMiddleColumn, "土工事の計算を行いますか？"),
      pnCustomize(&pnMiddleColumn),
      lbCustomize(&pnCustomize),
      btCustomize(&pnCustomize, "切替"),
      btCustomizeEnd(&pnCustomize, "決定"),
      rgGirderShukei(&pnMiddleColumn, "梁の集計"),
      rgGasJointPtn(&pnMiddleColumn, "異径圧接に関して"),
      gbAnc(&pnMiddleColumn, "隣り合う梁の定着の条件"),
      rgGupAnc(&gbAnc, "上筋（天端の差）"),
      rgGdnAnc(&gbAnc, "下筋（下端の差）"),
      Edit34(&rgGupAnc),
      Edit35(&rgGupAnc),
      Edit38(&rgGupAnc),
      Edit36(&rgGdnAnc),
      Edit37(&rgGdnAnc),
      Edit39(&rgGdnAnc),
      gbRMinusF(&pnMiddleColumn, "耐圧版とF基礎の取り合い"),
      cbRMinusF(&gbRMinusF, "耐圧版からＦ基礎との重なりを控除する"),
      pnCommandColumn(&pnCondition),
      gbCalc(&pnCommandColumn, "計算指定"),
      cbSection(&gbCalc, ui::csDropDownList),
      cbCalcFl(&gbCalc, ui::csDropDownList),
      rgCalcType(&gbCalc, "範囲"),
      btStart(&gbCalc, "計算開始"),
      Button1(&gbCalc, "計算結果"),
      BitBtn2(&gbCalc, "計算の指定方法の説明をみる"),
      Panel16(&gbCalc, "チェックリスト"),
      Panel21(&gbCalc, "参考データ"),
      gbPrint(&pnCommandColumn, "印刷指定"),
      Button6(&gbPrint, "結果印刷パタン１"),
      Button4(&gbPrint, "結果印刷パタン２(A4横置き)"),
      BitBtn3(&gbPrint, "印刷のパタン説明をみる"),
      Button2(&gbPrint, "結果印刷パタン１"),
      pnOptionColumn(&pnCondition),
      RadioGroup1(&pnOptionColumn, "Ｇフープの範囲"),
      gbOpening(&pnOptionColumn, "開口部の周囲長の集計"),
      RadioGroup2(&gbOpening, ""),
      Edit7(&RadioGroup2),
      CheckBox1(&gbOpening, "上下左右に接続する開口部の辺は"),
      gbJoint(&pnOptionColumn, "鉄筋の継手か所"),
      Edit8(&gbJoint),
      Edit9(&gbJoint),
      Edit11(&gbJoint),
      RadioGroup3(&pnOptionColumn, "最上階の柱主筋のフック"),
      gbSpecial(&pnOptionColumn, "特殊ケース"),
      CheckBox2(&gbSpecial, "梁端部筋の範囲をハンチ長で代用する"),
      CheckBox4(&gbSpecial, "上端部筋のみ"),
      CheckBox3(&gbSpecial, "梁接続部の柱の型枠を差し引かない"),
      gbTanJoint(&pnOptionColumn, "単独梁主筋の継手ヶ所の指定"),
      RadioButton1(&gbTanJoint, "鉄筋長により指定"),
      RadioButton2(&gbTanJoint, "スパン長により指定"),
      Button10(&gbTanJoint, "説明"),
      Edit32(&gbTanJoint),
      Edit10(&gbTanJoint),
      Edit15(&gbTanJoint),
      Edit16(&gbTanJoint),
      Edit17(&gbTanJoint),
      Edit12(&gbTanJoint),
      Edit13(&gbTanJoint),
      Edit14(&gbTanJoint),
      lbTanSecond(&gbTanJoint),
      Edit25(&gbTanJoint),
      Edit27(&gbTanJoint),
      Edit29(&gbTanJoint),
      Edit31(&gbTanJoint),
      Edit26(&gbTanJoint),
      Edit28(&gbTanJoint),
      Edit30(&gbTanJoint),
      memoExplanation(this),
      pnDataCheck(this),
      sgrFsz(&pnDataCheck),
      btnShougouPrt(&pnDataCheck, "印刷"),
      memoMessage(&pnDataCheck),
      pnCheckList(&pnDataCheck),
      pnCheckBar(&pnCheckList),
      ComboBox1(&pnCheckBar, ui::csDropDownList),
      Button9(&pnCheckBar, "ﾁｪｯｸ開始"),
      btnLstPitchPrt(&pnCheckBar, "印刷"),
      Panel10(&pnCheckBar),
      Panel11(&pnCheckBar),
      Panel12(&pnCheckBar),
      Edit3(&Panel10),
      Edit33(&Panel10),
      Edit4(&Panel10),
      Edit5(&Panel11),
      Edit6(&Panel12),
      sgrLst(&pnCheckList),
      work_(std::make_unique<TCalcWorkspace>(DataCheckMode != 0)) {
  CalcMenu = this;
  work_->WorkDir = workDir;
  work_->ProgDir = progDir;
  SetCaption("積算基準メニュー");
  SetBounds(0, 0, 1024, 740);
  SetWindowState(ui::wsMaximized);
  KeyPreview = true;
  // Layout comes first, then wiring, then the starting values of Options; stored values arrive
  // only in FormShow.
  BuildLayout();
  WireOptionControls();
  WireCommands();
  WireDataCheck();
  ShowOptions();
  ShowLimits();
  EnableCommands();
  // The form events are hooked last, so these handlers cannot run on a half-built window.
  OnShow = [this](ui::TObject* s) { FormShow(s); };
  OnCloseQuery = [this](ui::TObject* s, bool& can) { FormCloseQuery(s, can); };
  OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { FormKeyDown(s, k, sh); };
}

TCalcMenu::~TCalcMenu() {
  // The test leaves the global alone when another TCalcMenu has been built since and now holds it.
  if (CalcMenu == this) CalcMenu = nullptr;
}

// A command is enabled when its std::function holds a target; an empty one converts to false. The
// table is read only at the time of this call, so openers have to be installed before the window
// is constructed, or this must run again.
void TCalcMenu::EnableCommands() {
  const CalcMenuWindowSet& w = CalcMenuWindows();
  Button1.SetEnabled(static_cast<bool>(w.ResultMemo));
  Button6.SetEnabled(static_cast<bool>(w.PrintPattern1));
  Button4.SetEnabled(static_cast<bool>(w.PrintPattern2));
  Button2.SetEnabled(static_cast<bool>(w.TablePrint));
  Button3.SetEnabled(static_cast<bool>(w.LossRateTable));
  btnYobori.SetEnabled(static_cast<bool>(w.YoboriPatterns));
  Panel16.SetEnabled(static_cast<bool>(w.CheckList));
  Panel21.SetEnabled(static_cast<bool>(w.ReferenceData));
}

// Both modes pass through the fixed starting values first, so a second showing does not inherit
// these settings from the one before.
void TCalcMenu::FormShow(ui::TObject*) {
  TCalcWorkspace& ws = *work_;
  // In both ways.
  Options.cbRMinusF = false;
  NTokenSkip = 0;
  CollapseSuteKata();
  Panel18.SetColor(0x00FFFFFF);
  Panel16.SetBevelOuter(ui::TPanel::bvRaised);
  ws.GrangeMode = 0;
  ws.ColumnHookMode = 0;
  JointStrings[0] = "13";
  JointStrings[1] = "6";
  JointStrings[2] = "7";
  // A fresh TJointStringGFile drops whatever an earlier showing left in its fields; the three
  // texts below are then set on top of its defaults.
  Options.JointStringG = TJointStringGFile{};
  Options.JointStringG.LengthLimit = "5";
  Options.JointStringG.CountBelow = "1";
  Options.JointStringG.CountFrom = "2";
  ws.OpeningAreaLimit = 0;
  ws.IsOpeningSideJoin = 0;
  for (auto& r : ws.GAncRule) r = 0;
  for (auto& v : ws.GAncValues) v[0] = v[1] = 0;
  ws.IsHunchToTop = 0;
  ws.IsTopEndBarOnly = 1;
  ws.IsRminusF = 1;
  ws.IsNotMinusC = 0;
  memoExplanation.SetHeight(0);
  // Zero width is also the closed state: CustomizeOpen() tests for a width above 0, so this closes
  // a panel left open.
  pnCustomize.SetWidth(0);
  lbCalcCondition.Hide();
  pnTopBar.SetHeight(41);

  if (DataCheckMode != 0) {
    ShowDataCheckLayout();
    return;
  }
  ShowConditionPage();
  // The restore works on Options, not on the controls, so ShowOptions must follow on either
  // outcome. On failure the function ends early, leaving the caption as it was and skipping
  // LoadShiyo, and the false in restored_ keeps closing from saving anything.
  restored_ = RestoreCalcOptions(Options, ShowMessageBox);
  if (!restored_) {
    ShowOptions();
    return;
  }
  SetCaption("積算基準メニュー  (" + Bukken.Build.str() + ")");
  ShowOptions();
  btStart.SetFocus();
  LoadShiyo(ShowMessageBox);
}

// Must run after FormShow has hidden lbCalcCondition, because it shows that heading again; in the
// other order the page would lack it.
void TCalcMenu::ShowConditionPage() {
  pnDataCheck.Hide();
  pnTopBar.Show();
  sbCondition.Show();
  lbCalcCondition.Show();
}

// Closing as 積算基準 stores the stirrup-joint depth and the joint rule as
// the user's defaults. Without the project's specification nothing was
// restored, and the defaults in the program folder stay as they are. A
// depth that is no number, or a file that cannot be written, keeps the
// window open with its message.
void TCalcMenu::FormCloseQuery(ui::TObject*, bool& CanClose) {
  if (DataCheckMode != 0 || !restored_) return;
  // SaveClosingOptions takes Options, so what stands in the controls has to be copied there first.
  ReadOptions();
  try {
    SaveClosingOptions(*work_, Options);
  } catch (const std::exception& e) {
    ui::MessageDlg(e.what(), ui::mtError, ui::mbOK);
    CanClose = false;
  }
  // Reached after a failed save as well as a good one, so the controls match Options again if the
  // window stays open.
  ShowOptions();
}

}  // namespace vorn
