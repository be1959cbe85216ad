/*
 * Builds the result window and runs its two faces: a memo with two grids for one kind and floor,
 * and a narrow print panel. The constructor creates the controls of both; FormShow then reads
 * CalcMemoMode and collapses what the chosen face does not use, so the mode has to be set before
 * the window is shown. In the memo, the combo boxes set section and floor in the shared
 * calculation workspace, and MemoDisplay loads from there and fills the grids. On the panel, the
 * controls themselves hold the choices until a print or export reads them.
 */
#include "results/window/calc_memo_window.h"

#include <optional>

#include "app/program_tables.h"
#include "calc/core/calc_workspace.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"
#include "platform/ui/message_box.h"
#include "results/memo_grids.h"
#include "results/memo_loading.h"

namespace vorn {

namespace ui = platform::ui;

// Also tested on each resize and key press, so changing it while the window is open changes how
// those events are handled without laying the window out again.
std::int32_t CalcMemoMode = 1;
TCalcMemo* CalcMemo = nullptr;

namespace {

// The level-2 grid's columns: room for its widest heading, "ラップル型枠".
constexpr int kLevel2ColWidth = 70;

// The order is the section number: a position here plus one is CalcSection, so 基礎 is 1 and 雑３ is
// 11. The last three are placeholders that PutMiscNames overwrites when the window is shown.
const char* const kKinds[11] = {"基礎", "基礎柱", "柱", "梁", "耐圧版", "スラブ", "壁", "階段", "雑１", "雑２", "雑３"};
// Positions match TReportOptions::Contents, which ReportOptionsFromControls copies by index. A new
// or moved entry needs the same change there and in its loop of 6.
const char* const kContents[6] = {"一括表", "コンクリート", "型枠", "土工事", "鉄筋", "圧接"};
// Positions match TReportOptions::ItemKinds in the same way, with a loop of 13: 捨コン型枠 at index 3
// becomes ItemKinds[3].
const char* const kItemKinds[13] = {"コンクリート", "型枠", "捨コン", "捨コン型枠", "地業", "ﾗｯﾌﾟﾙコン", "ﾗｯﾌﾟﾙ型枠",
                                    "根伐", "盛土", "鋤取", "埋戻", "残土", "鉄筋"};
constexpr ui::TColor kPattern1Colour = 0x00E2FBFE;
constexpr ui::TColor kSilver = 0x00C0C0C0;

// Hides a control by width alone, so giving it a width again is enough to bring it back. FormShow
// does this with btCheckList, which goes to 0 and then to 25 for pattern 1.
void Collapse(ui::TControl& c) { c.SetWidth(0); }

}  // namespace

// Members are constructed in the order the header declares them, not the order of this list. A
// panel or group box must therefore be declared ahead of the controls that name it as parent.
TCalcMemo::TCalcMemo(ui::TForm* owner, std::string progDir)
    : ui::TForm("CalcMemo", owner),
      Panel1(this),
      cbMemoSEC(&Panel1, ui::csDropDownList),
      cbMemoFl(&Panel1, ui::csDropDownList),
      btMemoDisp(&Panel1, "表示"),
      edMemo3(&Panel1),
      sgrLevel2(this),
      Splitter1(this),
      sgrMemo(this),
      pnMemo(this),
      GroupBox2(&pnMemo, "印刷レベル"),
      cbLevel1(&GroupBox2, "部位別階別詳細          レベル１"),
      cbLevel2(&GroupBox2, "部位別階別集計          レベル２"),
      cbLevel3(&GroupBox2, "階別集計                   レベル３"),
      cbLevel3Bui(&GroupBox2, "部位別集計　　　　　　　　レベル３"),
      cbLevel4(&GroupBox2, "総集計（部位別）          レベル４"),
      cbLevel4ByFloor(&GroupBox2, "総集計（階別）　　　       レベル４"),
      btCSVLevel1(&GroupBox2, "CSV"),
      btCSVLevel2(&GroupBox2, "CSV"),
      btCsvLevel3Kai(&GroupBox2, "CSV"),
      btCsvLevel3(&GroupBox2, "CSV"),
      btCsvBuiLevel4(&GroupBox2, "CSV"),
      btCsvKaiLevel4(&GroupBox2, "CSV"),
      Panel2(&GroupBox2),
      Panel3(&Panel2, "閉じる"),
      CheckListBox1(&Panel2),
      Panel4(&GroupBox2),
      Panel5(&Panel4, "閉じる"),
      Button2(&Panel5, "全部"),
      Button3(&Panel5, "クリア"),
      CheckListBox2(&Panel4),
      cbTonDisplay(&pnMemo, "総集計/階別集計をTon表示する    "),
      cbNoEarth(&pnMemo, "総集計/階別集計で土工事集計を抜く"),
      IsScrup(&pnMemo, "総集計/ｽｸﾗｯﾌﾟ控除を表示する"),
      btCheckList(&pnMemo, "指定"),
      cbSlitLength(&pnMemo, "ｽﾘｯﾄ長差筋本数集計"),
      cbTateguLength(&pnMemo, "壁開口部周囲長集計"),
      cbHonsushukei(&pnMemo, "本数集計(N0～Ｎ９）"),
      btCsvSlitLength(&pnMemo, "CSV"),
      btCsvTateguLength(&pnMemo, "CSV"),
      btCsvHonsuShukei(&pnMemo, "CSV"),
      GroupBox1(&pnMemo, "印刷範囲"),
      rgAll(&GroupBox1, "全部"),
      rgPart(&GroupBox1, "一部"),
      cbSectionMemo(&GroupBox1, ui::csDropDownList),
      cbCalcFlMemo1(&GroupBox1, ui::csDropDownList),
      cbCalcFlMemo2(&GroupBox1, ui::csDropDownList),
      lbFrom(&GroupBox1, "から"),
      lbTo(&GroupBox1, "まで"),
      rgCalcCondition(&pnMemo, ""),
      rgPage(&pnMemo, ""),
      lbPage(&pnMemo, "印刷開始ページ　　　No"),
      edPage(&pnMemo),
      cbDateDisplay(&pnMemo, "実行日付印刷"),
      btnStartPrt(&pnMemo, "印刷実行"),
      sgrSlitLength(this),
      progDir_(std::move(progDir)) {
  CalcMemo = this;
  SetCaption("計算結果");
  SetBounds(0, 0, 1000, 700);
  // Lets the form see keys before the focused control does; FormKeyDown needs this to catch
  // Shift+F6 wherever the focus is.
  KeyPreview = true;

  Panel1.Name = "Panel1";
  Panel1.SetAlign(ui::alTop);
  Panel1.SetHeight(40);
  cbMemoSEC.Name = "cbMemoSEC";
  cbMemoSEC.SetBounds(8, 8, 120, 24);
  for (const char* k : kKinds) cbMemoSEC.Items.Add(k);
  cbMemoFl.Name = "cbMemoFl";
  cbMemoFl.SetBounds(136, 8, 120, 24);
  btMemoDisp.Name = "btMemoDisp";
  btMemoDisp.SetBounds(264, 6, 64, 28);
  edMemo3.Name = "edMemo3";
  edMemo3.SetBounds(340, 8, 320, 24);
  edMemo3.SetReadOnly(true);  // the caption of the grid shown
  edMemo3.SetEnabled(false);
  edMemo3.SetFontSize(12);

  sgrLevel2.Name = "sgrLevel2";
  sgrLevel2.SetAlign(ui::alBottom);
  sgrLevel2.SetHeight(121);
  // ShowMemoLevel2 stops at this same number of columns; change the two together.
  sgrLevel2.SetColCount(400);
  sgrLevel2.SetRowCount(3);
  sgrLevel2.SetDefaultColWidth(kLevel2ColWidth);
  Splitter1.Name = "Splitter1";
  Splitter1.SetAlign(ui::alBottom);
  Splitter1.SetHeight(4);
  sgrMemo.Name = "sgrMemo";
  sgrMemo.SetAlign(ui::alClient);
  sgrMemo.SetColCount(7);
  sgrMemo.SetRowCount(2);
  sgrMemo.SetDefaultRowHeight(20);

  pnMemo.Name = "pnMemo";
  // Starts without size. PrintPanelLayout makes it fill the window in the print modes, and the
  // memo leaves it collapsed.
  pnMemo.SetBounds(0, 0, 0, 0);
  GroupBox2.Name = "GroupBox2";
  GroupBox2.SetBounds(8, 8, 310, 190);
  // The four arrays run in parallel: entry i of each belongs to one print level, so a check box
  // and its CSV button share a row.
  ui::TCheckBox* levels[6] = {&cbLevel1, &cbLevel2, &cbLevel3, &cbLevel3Bui, &cbLevel4, &cbLevel4ByFloor};
  const char* levelNames[6] = {"cbLevel1", "cbLevel2", "cbLevel3", "cbLevel3Bui", "cbLevel4", "cbLevel4ByFloor"};
  ui::TButton* csv[6] = {&btCSVLevel1, &btCSVLevel2, &btCsvLevel3Kai, &btCsvLevel3, &btCsvBuiLevel4, &btCsvKaiLevel4};
  const char* csvNames[6] = {"btCSVLevel1", "btCSVLevel2", "btCsvLevel3Kai", "btCsvLevel3", "btCsvBuiLevel4",
                             "btCsvKaiLevel4"};
  for (int i = 0; i < 6; ++i) {
    levels[i]->Name = levelNames[i];
    // Rows are 26 pixels apart: the last one, i = 5, starts at 24 + 130 = 154 and ends at 176,
    // inside the group box's height of 190.
    levels[i]->SetBounds(8, 24 + 26 * i, 240, 22);
    csv[i]->Name = csvNames[i];
    csv[i]->SetBounds(252, 24 + 26 * i, 50, 22);
  }
  Panel2.Name = "Panel2";
  // Zero width keeps this panel closed until FormKeyDown aligns it over the group box.
  Panel2.SetBounds(0, 0, 0, 190);
  Panel3.Name = "Panel3";
  Panel3.SetAlign(ui::alTop);
  Panel3.SetHeight(22);
  CheckListBox1.Name = "CheckListBox1";
  CheckListBox1.SetAlign(ui::alClient);
  for (const char* c : kContents) CheckListBox1.Items.Add(c);
  Panel4.Name = "Panel4";
  // Closed in the same way; btCheckListClick opens it.
  Panel4.SetBounds(0, 0, 0, 190);
  Panel5.Name = "Panel5";
  Panel5.SetAlign(ui::alTop);
  Panel5.SetHeight(30);
  // 全部 and クリア stand in the middle of the bar: its caption goes left of them.
  Panel5.SetAlignment(ui::taLeftJustify);
  Button2.Name = "Button2";
  Button2.SetBounds(120, 3, 60, 24);
  Button3.Name = "Button3";
  Button3.SetBounds(186, 3, 60, 24);
  CheckListBox2.Name = "CheckListBox2";
  CheckListBox2.SetAlign(ui::alClient);
  for (const char* c : kItemKinds) CheckListBox2.Items.Add(c);

  cbTonDisplay.Name = "cbTonDisplay";
  cbTonDisplay.SetBounds(8, 204, 225, 22);
  cbTonDisplay.SetFontColor(0x00008000);
  cbNoEarth.Name = "cbNoEarth";
  cbNoEarth.SetBounds(8, 228, 225, 22);
  IsScrup.Name = "IsScrup";
  IsScrup.SetBounds(8, 252, 225, 22);
  btCheckList.Name = "btCheckList";
  btCheckList.SetBounds(270, 206, 25, 15);
  btCheckList.SetFontSize(8);  // "指定" within the narrow button
  ui::TCheckBox* lists[3] = {&cbSlitLength, &cbTateguLength, &cbHonsushukei};
  const char* listNames[3] = {"cbSlitLength", "cbTateguLength", "cbHonsushukei"};
  ui::TButton* listCsv[3] = {&btCsvSlitLength, &btCsvTateguLength, &btCsvHonsuShukei};
  const char* listCsvNames[3] = {"btCsvSlitLength", "btCsvTateguLength", "btCsvHonsuShukei"};
  for (int i = 0; i < 3; ++i) {
    lists[i]->Name = listNames[i];
    // The three rows start at 278, 304 and 330, and the last ends at 352, just above GroupBox1 at
    // 358.
    lists[i]->SetBounds(8, 278 + 26 * i, 200, 22);
    listCsv[i]->Name = listCsvNames[i];
    listCsv[i]->SetBounds(260, 278 + 26 * i, 50, 22);
  }
  GroupBox1.Name = "GroupBox1";
  GroupBox1.SetBounds(8, 358, 310, 84);
  rgAll.Name = "rgAll";
  rgAll.SetBounds(8, 22, 60, 22);
  rgAll.SetChecked(true);
  rgPart.Name = "rgPart";
  rgPart.SetBounds(72, 22, 60, 22);
  cbSectionMemo.Name = "cbSectionMemo";
  cbSectionMemo.SetBounds(140, 20, 160, 24);
  // This extra first entry shifts the kinds by one against cbMemoSEC: here the index equals the
  // section number, and 0 stands for all kinds.
  cbSectionMemo.Items.Add("全部位");
  for (const char* k : kKinds) cbSectionMemo.Items.Add(k);
  // PrintRunFromControls reads entries 9 to 11 back as the names of the miscellaneous kinds, so
  // these positions must stay as they are.
  cbSectionMemo.Items.Set(9, "雑部１");
  cbSectionMemo.Items.Set(10, "雑部２");
  cbSectionMemo.Items.Set(11, "雑部３");
  cbCalcFlMemo1.Name = "cbCalcFlMemo1";
  cbCalcFlMemo1.SetBounds(8, 52, 96, 24);
  lbFrom.Name = "lbFrom";
  lbFrom.SetBounds(108, 56, 36, 18);
  cbCalcFlMemo2.Name = "cbCalcFlMemo2";
  cbCalcFlMemo2.SetBounds(150, 52, 96, 24);
  lbTo.Name = "lbTo";
  lbTo.SetBounds(250, 56, 36, 18);
  rgCalcCondition.Name = "rgCalcCondition";
  rgCalcCondition.SetBounds(8, 446, 310, 44);
  rgCalcCondition.SetColumns(2);
  rgCalcCondition.Items.Add("計算条件の印刷必要");
  rgCalcCondition.Items.Add("計算条件の印刷不要");
  // Index 0 is what PrintRunFromControls takes as a request for the conditions sheet, so by
  // default none is printed.
  rgCalcCondition.SetItemIndex(1);
  rgPage.Name = "rgPage";
  rgPage.SetBounds(8, 494, 310, 44);
  rgPage.SetColumns(2);
  rgPage.Items.Add("ページ印刷する");
  rgPage.Items.Add("ページ印刷しない");
  rgPage.SetItemIndex(0);
  lbPage.Name = "lbPage";
  lbPage.SetBounds(8, 546, 180, 18);
  edPage.Name = "edPage";
  edPage.SetBounds(196, 542, 60, 24);
  edPage.SetText("1");
  // The first page number is read as it shows by the print button, which
  // refuses a text that is no page.
  edPage.SetReadAsShownBy({&btnStartPrt}, TakesStartPage);
  cbDateDisplay.Name = "cbDateDisplay";
  cbDateDisplay.SetBounds(8, 576, 150, 22);
  btnStartPrt.Name = "btnStartPrt";
  btnStartPrt.SetBounds(196, 572, 110, 28);
  sgrSlitLength.Name = "sgrSlitLength";
  sgrSlitLength.SetBounds(0, 0, 9, 9);
  sgrSlitLength.SetVisible(false);

  // The handlers are attached after the controls have their first values, so none of the settings
  // above can run one.
  OnShow = [this](ui::TObject* s) { FormShow(s); };
  OnResize = [this](ui::TObject* s) { FormResize(s); };
  OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { FormKeyDown(s, k, sh); };
  btMemoDisp.OnClick = [this](ui::TObject* s) { btMemoDispClick(s); };
  rgAll.OnClick = [this](ui::TObject* s) { rgAllClick(s); };
  rgPart.OnClick = [this](ui::TObject* s) { rgPartClick(s); };
  cbSectionMemo.OnChange = [this](ui::TObject* s) { RangeChange(s); };
  cbCalcFlMemo1.OnChange = [this](ui::TObject* s) { RangeChange(s); };
  cbCalcFlMemo2.OnChange = [this](ui::TObject* s) { RangeChange(s); };
  rgPage.OnClick = [this](ui::TObject* s) { rgPageClick(s); };
  btCheckList.OnClick = [this](ui::TObject* s) { btCheckListClick(s); };
  Panel5.OnClick = [this](ui::TObject* s) { Panel5Click(s); };
  Panel3.OnClick = [this](ui::TObject* s) { Panel3Click(s); };
  Button2.OnClick = [this](ui::TObject* s) { Button2Click(s); };
  Button3.OnClick = [this](ui::TObject* s) { Button3Click(s); };
  btnStartPrt.OnClick = [this](ui::TObject* s) { btnStartPrtClick(s); };
  // One handler serves the four level-3 and level-4 buttons and tells them apart by comparing
  // Sender with their addresses, so the sender has to be passed on.
  for (ui::TButton* b : {&btCsvLevel3, &btCsvLevel3Kai, &btCsvBuiLevel4, &btCsvKaiLevel4})
    b->OnClick = [this](ui::TObject* s) { btCsvLevel3Click(s); };
  btCSVLevel1.OnClick = [this](ui::TObject* s) { btCSVLevel1Click(s); };
  btCSVLevel2.OnClick = [this](ui::TObject* s) { btCSVLevel2Click(s); };
  btCsvSlitLength.OnClick = [this](ui::TObject* s) { btCsvSlitLengthClick(s); };
  btCsvTateguLength.OnClick = [this](ui::TObject* s) { btCsvTateguLengthClick(s); };
  btCsvHonsuShukei.OnClick = [this](ui::TObject* s) { btCsvHonsuShukeiClick(s); };
}

TCalcMemo::~TCalcMemo() {
  // The test matters if a second window was created meanwhile: CalcMemo then points to that one,
  // and closing the older window must not clear it.
  if (CalcMemo == this) CalcMemo = nullptr;
}

// Lists the floors from the highest number down, so floor = FloorCount - index and index =
// FloorCount - floor. With five floors, index 0 is FloorNames[5] and index 4 is FloorNames[1];
// FloorNames[0] is not listed.
void TCalcMemo::FillFloorList(ui::TComboBox& list) {
  list.Items.Clear();
  for (int j = 0; j < FloorCount; ++j) list.Items.Add(FloorNames[FloorCount - j].str());
}

// Puts the three names from ZatsuNames into both kind lists. The start differs, 8 against 9,
// because cbSectionMemo has 全部位 in front. Replacing an entry needs it to exist, so the
// constructor's fill comes first.
void TCalcMemo::PutMiscNames() {
  for (int i = 0; i < 3; ++i) {
    cbMemoSEC.Items.Set(8 + i, ZatsuNames[i].str());
    cbSectionMemo.Items.Set(9 + i, ZatsuNames[i].str());
  }
}

// Takes the memo's controls out of the layout and gives the whole window to pnMemo. Each alignment
// is dropped before the height is set, since an aligned control takes its place and size from the
// form. FormResize calls this again to restore the fixed bounds.
void TCalcMemo::PrintPanelLayout() {
  sgrLevel2.SetAlign(ui::alNone);
  sgrLevel2.SetHeight(0);
  Panel1.SetAlign(ui::alNone);
  Panel1.SetHeight(0);
  sgrMemo.SetAlign(ui::alNone);
  sgrMemo.SetHeight(0);
  Splitter1.SetAlign(ui::alNone);
  Splitter1.SetHeight(0);
  SetBounds(300, 50, 340, 655);
  pnMemo.SetAlign(ui::alClient);
}

void TCalcMemo::FormShow(ui::TObject*) {
  TCalcWorkspace& ws = CalcWork();
  IsScrup.SetChecked(false);
  // The file holds the choice made at the last print, written by btnStartPrtClick as one byte, 1
  // or 0. If it is missing or empty the box stays unchecked.
  const std::optional<std::string> scrup = platform::fs::ReadFile(platform::fs::JoinPath(progDir_, "IsScrup.vrn"));
  if (scrup && !scrup->empty() && (*scrup)[0] != 0) IsScrup.SetChecked(true);
  // From here on FormResize acts; size changes before the first show, such as the constructor's
  // own SetBounds, are ignored.
  shown_ = true;
  Collapse(Panel2);
  Collapse(Panel4);
  Collapse(btCheckList);
  // Both lists go back to fully checked at each show, so a selection made earlier does not carry
  // over.
  for (int i = 0; i < CheckListBox1.Items.Count(); ++i) CheckListBox1.SetChecked(i, true);
  for (int i = 0; i < CheckListBox2.Items.Count(); ++i) CheckListBox2.SetChecked(i, true);
  // Matches no particular check box state: the print run and the level-total exports set it again
  // from cbTonDisplay when they start.
  ws.IsTonOutput = 0;
  if (CalcMemoMode == 1) {
    SetCaption(" (" + Bukken.Build.str() + ")");
    for (ui::TControl* c : {static_cast<ui::TControl*>(&btCheckList), static_cast<ui::TControl*>(&btCSVLevel1),
                            static_cast<ui::TControl*>(&btCSVLevel2), static_cast<ui::TControl*>(&btCsvLevel3Kai),
                            static_cast<ui::TControl*>(&btCsvLevel3), static_cast<ui::TControl*>(&btCsvBuiLevel4),
                            static_cast<ui::TControl*>(&btCsvKaiLevel4), static_cast<ui::TControl*>(&pnMemo)})
      Collapse(*c);
    SetWindowState(ui::wsMaximized);
    FillFloorList(cbMemoFl);
    // The reverse of the lookup in btMemoDispClick: with five floors, floor 2 sits at index 3.
    cbMemoFl.SetItemIndex(FloorCount - ws.CalcFloor);
    PutMiscNames();
    cbMemoSEC.SetItemIndex(ws.CalcSection - 1);
    // The memo opens with the section and floor the workspace already holds, without waiting for
    // 表示.
    MemoDisplay();
    return;
  }
  PrintPanelLayout();
  CurFloor = 1;
  FillFloorList(cbCalcFlMemo1);
  FillFloorList(cbCalcFlMemo2);
  // The last entry is floor 1, so both ends of the range start there. They take effect only once
  // 一部 is chosen.
  cbCalcFlMemo1.SetItemIndex(FloorCount - 1);
  cbCalcFlMemo2.SetItemIndex(FloorCount - 1);
  // The print modes overwrite the section and floor that a memo may have left in the shared
  // workspace.
  ws.CalcSection = 1;
  ws.CalcFloor = 1;
  PutMiscNames();
  cbSectionMemo.SetItemIndex(0);
  if (CalcMemoMode == 100) {
    SetCaption("パタン１印刷");
    pnMemo.SetColor(kPattern1Colour);
    // Undoes the collapse made above for both patterns; only pattern 1 offers the item list.
    btCheckList.SetWidth(25);
    for (ui::TCheckBox* c : {&cbTonDisplay, &IsScrup, &cbNoEarth}) c->SetWidth(225);
    // 部位別集計 keeps its designed width: at 200 pixels the IPA face cuts its caption.
    for (ui::TButton* b : {&btCsvLevel3, &btCSVLevel1, &btCSVLevel2, &btCsvLevel3Kai, &btCsvBuiLevel4, &btCsvKaiLevel4,
                           &btCsvSlitLength})
      b->SetWidth(50);
  } else {
    // Any mode other than 1 and 100 ends up here, though FormResize and FormKeyDown react only to
    // 2 and 100.
    SetCaption("パタン２印刷");
    pnMemo.SetColor(kSilver);
    // Pattern 2 loses the CSV buttons of the print levels, but those of the three lists below them
    // stay.
    for (ui::TControl* c : {static_cast<ui::TControl*>(&cbTonDisplay), static_cast<ui::TControl*>(&cbNoEarth),
                            static_cast<ui::TControl*>(&IsScrup), static_cast<ui::TControl*>(&cbLevel3Bui),
                            static_cast<ui::TControl*>(&btCheckList), static_cast<ui::TControl*>(&btCSVLevel1),
                            static_cast<ui::TControl*>(&btCSVLevel2), static_cast<ui::TControl*>(&btCsvLevel3Kai),
                            static_cast<ui::TControl*>(&btCsvLevel3), static_cast<ui::TControl*>(&btCsvBuiLevel4),
                            static_cast<ui::TControl*>(&btCsvKaiLevel4)})
      Collapse(*c);
  }
}

void TCalcMemo::FormResize(ui::TObject*) {
  if (!shown_ || (CalcMemoMode != 2 && CalcMemoMode != 100)) return;
  // PrintPanelLayout sets exactly these bounds and may itself cause a resize. Stopping when they
  // already hold keeps the two from calling each other without end, so the numbers must match in
  // both places.
  if (Left() == 300 && Top() == 50 && Width() == 340 && Height() == 655) return;
  PrintPanelLayout();
}

// Shift+F6 opens the list of contents, CheckListBox1, over the print levels; other keys pass
// through untouched. Panel3Click closes it.
void TCalcMemo::FormKeyDown(ui::TObject*, int& Key, ui::TShiftState Shift) {
  if (CalcMemoMode != 100 && CalcMemoMode != 2) return;
  if (Key != ui::VK_F6 || !(Shift & ui::ssShift)) return;
  Panel2.SetAlign(ui::alClient);
  // The button is hidden by height here, not width. When its height comes back it is still
  // invisible in pattern 2, where FormShow left its width at 0.
  btCheckList.SetHeight(0);
}

void TCalcMemo::btMemoDispClick(ui::TObject*) {
  TCalcWorkspace& ws = CalcWork();
  // Section numbers start at 1 and list positions at 0; floors count down the list, as
  // FillFloorList arranges them.
  ws.CalcSection = cbMemoSEC.ItemIndex() + 1;
  ws.CalcFloor = FloorCount - cbMemoFl.ItemIndex();
  MemoDisplay();
}

void TCalcMemo::MemoDisplay() {
  TCalcWorkspace& ws = CalcWork();
  // The lists of the previous selection are released before the load, so the test for an empty
  // level-1 list below is about the new selection.
  ws.Lvl1List.Free();
  ws.Lvl2List1.Free();
  ws.Lvl2List2.Free();
  ws.Lvl2List3.Free();
  ws.Lvl2List4.Free();
  try {
    LoadMemoLevel1();
  } catch (const platform::fs::RecordFileError& e) {
    // A missing or damaged file: named, and the grids keep what they showed.
    ui::MessageDlg(e.what(), ui::mtError, ui::mbOK);
    return;
  }
  // Leaves before either grid is cleared, so after the message they still show the previous
  // selection.
  if (ws.Lvl1List.Empty()) {
    ui::ShowMessage("データがありません");
    return;
  }
  ShowMemoLevel2();
  ShowMemoLevel1();
}

void TCalcMemo::ClearMemoGrid() { sgrMemo.ClearCells(); }
void TCalcMemo::ClearLevel2Grid() { sgrLevel2.ClearCells(); }

// Clears the grid first, so that a shorter result does not leave old lines behind, then sizes it
// to the text from MemoLevel1Grid. Cells is indexed by row first, whereas the grid's SetCells
// takes the column first.
void TCalcMemo::ShowMemoLevel1() {
  ClearMemoGrid();
  const TGridText g = MemoLevel1Grid();
  for (std::size_t c = 0; c < g.Widths.size(); ++c) sgrMemo.SetColWidths(static_cast<int>(c), g.Widths[c]);
  sgrMemo.SetRowCount(static_cast<int>(g.Cells.size()));
  for (std::size_t r = 0; r < g.Cells.size(); ++r)
    for (std::size_t c = 0; c < g.Cells[r].size(); ++c)
      sgrMemo.SetCells(static_cast<int>(c), static_cast<int>(r), g.Cells[r][c]);
}

void TCalcMemo::ShowMemoLevel2() {
  ClearLevel2Grid();
  const TGridText g = MemoLevel2Grid();
  edMemo3.SetText(g.Caption);
  // Puts back the common width, as the columns may have been changed since the last display.
  for (int c = 0; c < 370; ++c) sgrLevel2.SetColWidths(c, kLevel2ColWidth);
  sgrLevel2.SetRowCount(static_cast<int>(g.Cells.size()));
  // Rows may differ in length. Cells from index 400 on are left out, because the grid is created
  // with 400 columns.
  for (std::size_t r = 0; r < g.Cells.size(); ++r)
    for (std::size_t c = 0; c < g.Cells[r].size() && c < 400; ++c)
      sgrLevel2.SetCells(static_cast<int>(c), static_cast<int>(r), g.Cells[r][c]);
}

// The two boxes mirror each other, so clicking the one already checked switches to the other and
// exactly one stays on. Should setting a box run its click handler too, that handler only writes
// the value already there.
void TCalcMemo::rgAllClick(ui::TObject*) { rgPart.SetChecked(!rgAll.Checked()); }
void TCalcMemo::rgPartClick(ui::TObject*) { rgAll.SetChecked(!rgPart.Checked()); }

// Picking a kind or floor implies a partial range, so the user need not click 一部 first.
void TCalcMemo::RangeChange(ui::TObject*) {
  rgPart.SetChecked(true);
  rgAll.SetChecked(false);
}

// Only disables the box; its text stays and returns to use when page printing is chosen again.
// PrintRunFromControls checks the same radio group, so a leftover number is not printed.
void TCalcMemo::rgPageClick(ui::TObject*) { edPage.SetEnabled(rgPage.ItemIndex() != 1); }

void TCalcMemo::btCheckListClick(ui::TObject*) {
  // Filling the parent lays the item list over the print levels until its title bar, Panel5, is
  // clicked.
  Panel4.SetAlign(ui::alClient);
  btCheckList.SetHeight(0);
}

void TCalcMemo::Panel5Click(ui::TObject*) {
  // The alignment has to go first, or the panel would keep filling its parent whatever width it is
  // given. The button then gets back the height of 15 set in the constructor.
  Panel4.SetAlign(ui::alNone);
  Panel4.SetWidth(0);
  btCheckList.SetHeight(15);
}

void TCalcMemo::Panel3Click(ui::TObject*) {
  // Closes the contents list in the same order as Panel5Click closes the item list; the checks
  // stay as the user left them.
  Panel2.SetAlign(ui::alNone);
  Panel2.SetWidth(0);
  btCheckList.SetHeight(15);
}

void TCalcMemo::Button2Click(ui::TObject*) {
  for (int i = 0; i < CheckListBox2.Items.Count(); ++i) CheckListBox2.SetChecked(i, true);
}

// Clears the item list only. With nothing checked again afterwards, each ItemKinds flag of the
// next run is false.
void TCalcMemo::Button3Click(ui::TObject*) {
  for (int i = 0; i < CheckListBox2.Items.Count(); ++i) CheckListBox2.SetChecked(i, false);
}

// Opens the dialog on its own: the answer is not looked at, and nothing is printed from here.
void TCalcMemo::btPrtDlgClick(ui::TObject*) { printDlg_A4.Execute(); }

// Takes a snapshot, so changing a control later does not affect options already handed out. The
// loop limits must equal the number of entries in kContents and kItemKinds, which fill the two
// lists.
TReportOptions TCalcMemo::ReportOptionsFromControls() const {
  TReportOptions o;
  for (int i = 0; i < 6; ++i) o.Contents[i] = CheckListBox1.Checked(i);
  for (int i = 0; i < 13; ++i) o.ItemKinds[i] = CheckListBox2.Checked(i);
  o.DateDisplay = cbDateDisplay.Checked();
  o.NoEarth = cbNoEarth.Checked();
  o.Scrup = IsScrup.Checked();
  return o;
}

}  // namespace vorn
