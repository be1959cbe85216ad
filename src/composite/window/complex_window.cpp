// The controls of the composite-member window: the top bar, the side panel
// with its mode groups, the middle area (plan, detail area, memo grid) and
// the popup menu of the plan; the host interface of the model.

#include "composite/window/complex_window.h"

#include <utility>

#include "app/program_tables.h"
#include "composite/window/complex_cross_section_hooks.h"
#include "composite/window/complex_mouse_hooks.h"
#include "composite/window/complex_operations.h"
#include "composite/window/complex_section_hooks.h"
#include "composite/window/complex_section_mouse_hooks.h"
#include "composite/window/complex_table_panel.h"
#include "composite/window/complex_ve.h"
#include "composite/window/edit/attach_preview.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace ui = platform::ui;

// Members are constructed in the order the class declares them, whatever the order of this list,
// so a panel has to be declared before the controls that take its address as their parent. Model
// gets the window itself as its host and calls back through AskYesNo, ShowMessage, ShowStatus and
// Repaint. The body then names and lays out the controls, wires the events, installs the hooks of
// the views and ends with the floors of the model.
Tcomplex::Tcomplex(ui::TForm* owner, std::string workDir, std::string progDir)
    : ui::TForm("complex", owner),
      Model(this),
      WorkDir(std::move(workDir)),
      ProgDir(std::move(progDir)),
      Panel1(this),
      ComboBox1(&Panel1, ui::csDropDownList),
      btnMashi(&Panel1, "梁増打"),
      btnOpening(&Panel1, "壁開口"),
      btnSlit(&Panel1, "構造スリット"),
      btnKata(&Panel1, "型枠指定"),
      btnFutai(&Panel1, "付帯部材"),
      btnFrame(&Panel1, "frame"),
      btnVe(&Panel1, "VE"),
      btnIsho(&Panel1, "意匠根拠図"),
      btnDataShow(&Panel1, "ﾃﾞｰﾀ表示"),
      btnAllErase(&Panel1, "全ﾃﾞｰﾀ抹消"),
      btnOpeningPos(&Panel1, "開口位置"),
      btnAllOpeningUpdate(&Panel1, "全階壁開口更新"),
      ComboBox2(&Panel1, ui::csDropDownList),
      Button3(&Panel1, "処理終了"),
      cbFloorCopy(&Panel1, ui::csDropDown),
      Edit1(&Panel1),
      ProgressBar1(&Panel1),
      Panel17(this),
      RadioGroup1(&Panel17),
      Button14(&Panel17, "一般仕様書　　確認・変更"),
      pnTabs(&Panel17),
      pnTab0(&pnTabs, "概要"),
      pnTab1(&pnTabs, "確認"),
      pnTab2(&pnTabs, "ヘルプ"),
      pnFlags(&Panel17),
      cbIsCon(&pnFlags, "ｺﾝｸﾘ"),
      cbIsKata(&pnFlags, "型枠"),
      cbIsIron(&pnFlags, "鉄筋"),
      lblKataKind(&pnFlags, "型枠種類"),
      lblConKind(&pnFlags, "コンクリ種類"),
      cbKataKind(&pnFlags, ui::csDropDownList),
      cbConKind(&pnFlags, ui::csDropDownList),
      pnMashiList(&Panel17),
      pbMashiSketch(&pnMashiList),
      pnMashiListHead(&pnMashiList, "位置    梁名      増厚１+２"),
      ListBox2(&pnMashiList),
      Panel25(&Panel17),
      PaintBox10(&Panel25),
      pnSpec(&Panel25),
      gbKata(&pnSpec, ""),
      GroupBox3(&pnSpec, ""),
      gbHoop(&pnSpec, ""),
      cbIsKataOriginal(&gbKata, "肩筋　一般仕様書に従う"),
      cbIsHoopOriginal(&GroupBox3, "副帯　一般仕様書に従う"),
      cbIsHaraOriginal(&gbHoop, "副腹　一般仕様書に従う"),
      cbIsAdd1Original(&gbHoop, "追加鉄筋１をとる"),
      cbIsAdd2Original(&gbHoop, "追加鉄筋２をとる"),
      edKataKei(&gbKata),
      edKataHonsu(&gbKata),
      edKataFormula(&gbKata),
      edHoopKei(&GroupBox3),
      edHoopHonsu(&GroupBox3),
      edHoopFormula(&GroupBox3),
      CheckBox3(&GroupBox3, "スターラップと同径同ピッチ"),
      edHaraKei(&gbHoop),
      edHaraHonsu(&gbHoop),
      edHaraFormula(&gbHoop),
      edAdd1Name(&gbHoop),
      edAdd1Kei(&gbHoop),
      edAdd1Honsu(&gbHoop),
      edAdd1Multi(&gbHoop),
      edAdd1Formula(&gbHoop),
      edAdd2Name(&gbHoop),
      edAdd2Kei(&gbHoop),
      edAdd2Honsu(&gbHoop),
      edAdd2Multi(&gbHoop),
      edAdd2Formula(&gbHoop),
      Button21(&gbHoop, "変更決定"),
      memoFormulaNote(&Panel25),
      Memo1(&Panel17),
      pnSlit(&Panel17),
      Panel47(&pnSlit),
      RadioGroup4(&pnSlit, "壁・スリット配筋パタン"),
      GroupBox7(&pnSlit, "スリットタイプ"),
      ComboBox3(&GroupBox7, ui::csDropDownList),
      ListBox3(&pnSlit),
      pnOpening(&Panel17),
      Panel28(&pnOpening),
      pnOpeningChecks(&pnOpening),
      CheckBox9(&pnOpeningChecks, "任意開口の作成と設定"),
      CheckBox8(&pnOpeningChecks, "伏図内に開口名称を表示"),
      Edit4(&pnOpening),
      ListBox1(&pnOpening),
      rgTarget(&Panel17, "作成対象"),
      gbFrameEntry(&Panel17, ""),
      edRoomName(&gbFrameEntry),
      Label23(&gbFrameEntry, "FL+CH"),
      Label25(&gbFrameEntry, "SL+FL"),
      edFlCh(&gbFrameEntry),
      edSlFl(&gbFrameEntry),
      ComboBox4(&gbFrameEntry, ui::csDropDownList),
      Panel55(&gbFrameEntry),
      pnFrameChecks(&Panel17),
      CheckBox1(&pnFrameChecks, "断面（起絵）を表示する"),
      CheckBox2(&pnFrameChecks, "自動で拡大図を表示する"),
      CheckBox10(&pnFrameChecks, "寸法その他情報の表示"),
      CheckBox11(&pnFrameChecks, "計算調書を表示する"),
      Panel50(&Panel17),
      BitBtn5ms(&Panel50, "再指定"),
      BitBtn6ms(&Panel50, "変更実行"),
      Label25ms(&Panel50, "←X→mm"),
      Label23ms(&Panel50, "↑Y↓mm"),
      Edit23ms(&Panel50),
      Edit22ms(&Panel50),
      pnSideBottom(&Panel17),
      btnFloorErase(&pnSideBottom, "階ﾃﾞｰﾀ抹消"),
      btnOpeningUpdate(&pnSideBottom, "壁開口更新"),
      Panel2(this),
      Panel59(&Panel2),
      StringGrid5(&Panel59),
      Panel4(&Panel2),
      Panel14(&Panel4),
      PaintBox7(&Panel14),
      Panel16(&Panel14),
      Label10(&Panel16, "SL -"),
      Label11(&Panel16, "W ="),
      Label5(&Panel16, "単位ｍｍ"),
      edAtsu1(&Panel16),
      edAtsu2(&Panel16),
      PaintBox4(&Panel14),
      Panel48(&Panel4),
      Panel20(&Panel48),
      PaintBox6(&Panel20),
      Panel19(&Panel48),
      pnLengthRuler(&Panel19),
      PaintBox5(&pnLengthRuler),
      Panel30(&Panel19),
      Panel37(&Panel30),
      Panel38(&Panel30),
      Panel33(&Panel30),
      Panel34(&Panel30),
      Panel35(&Panel30),
      Panel10(&Panel30),
      Label1(&Panel10, "始点"),
      Label2(&Panel10, "終点"),
      Edit2(&Panel10),
      Edit3(&Panel10),
      Panel12(&Panel30),
      Button6(&Panel12, "UnDo"),
      Button7(&Panel12, "OK"),
      Panel32(&Panel30),
      StringGrid3(&Panel32),
      Panel36(&Panel32),
      ScrollBox3(&Panel19),
      PaintBox2(&ScrollBox3),
      Panel42(&Panel2),
      pnXRuler(&Panel42),
      pnRulerCorner(&pnXRuler),
      sbXRuler(&pnXRuler),
      PaintBox8(&sbXRuler),
      sbYRuler(&Panel42),
      PaintBox9(&sbYRuler),
      ScrollBox1(&Panel42),
      PaintBox1(&ScrollBox1),
      Label3(&ScrollBox1),
      Panel56(&Panel42),
      StringGrid4(&Panel56),
      btnTableClose(&Panel56, "閉じる"),
      btnSpecChange(&Panel56, "仕様変更") {
  SetCaption("複合部材");
  SetClientSize(1000, 700);
  NameControls();
  BuildTopBar();
  BuildSidePanel();
  BuildSpecPanel();
  BuildMiddle();
  // The popup items are plain pointers until this runs, and CopyControlsToView follows them on a
  // paint of the plan, so the menu has to be built before the window is shown.
  BuildPopup();
  WireEvents();
  // The installers come after the controls and the menu they wire. The view handlers test a hook
  // in Input before they call it, so one that is not installed shows as a view left undrawn or a
  // click without effect, not as an error.
  InstallSectionHooks(*this);
  InstallCrossSectionHooks(*this);
  InstallMashiInput();
  InstallComplexTable(*this);
  InstallComplexOperations(*this);
  InstallComplexVe(*this);
  // Fields the buttons that use them read as they show: the bar formulas
  // and names of the specification by OK and 変更決定 (leaving a formula
  // also keeps it in the thickening being edited), the room levels by the
  // frame's elevation as it draws, the point shifts by 変更実行. The frame's
  // room name is stored into the chosen frame as it is left.
  for (ui::TEdit* e : {&edKataFormula, &edHoopFormula, &edHaraFormula, &edAdd1Formula, &edAdd2Formula, &edAdd1Name,
                       &edAdd2Name})
    e->SetReadAsShownBy({&Button7, &Button21});
  for (ui::TEdit* e : {&edFlCh, &edSlFl}) e->SetReadAsShownBy({&PaintBox2});
  for (ui::TEdit* e : {&Edit23ms, &Edit22ms}) e->SetReadAsShownBy({&BitBtn6ms});
  edRoomName.OnLeaveCheck = [this](ui::TObject*, bool& accept) { accept = UpdateFrameEntry(); };
  // Esc gives up a room name typed: the edit shows the chosen frame's.
  edRoomName.OnShowStored = [this](ui::TObject*) { ShowStoredRoomName(); };
  InstallMouseHooks(*this);
  InstallSectionMouseHooks(*this);
  InstallAttachPreview(View);
  // Every per-floor list exists from the start, for the floors of the project.
  Model.WorkDir = WorkDir;
  // Resize takes no argument: the floor count has to be in the model before it.
  Model.FloorCount = FloorCount;
  Model.StoryHeight.assign(std::begin(Bukken.KaiDaka), std::end(Bukken.KaiDaka));
  Model.Resize();
}

// The body runs while every member still exists, so these hooks are already empty when the
// controls start to go. A further hook that captures the window and hangs on View belongs in this
// list too.
Tcomplex::~Tcomplex() {
  // The views' hooks point into this window.
  View.LeaveModePanels = nullptr;
  View.ShowComplexDataGrid = nullptr;
  View.DrawVeSelection = nullptr;
  View.DrawFrameStartMark = nullptr;
  View.CalcAutoZoom = nullptr;
}

// Two rows of controls in 64 pixels, at 4 and at 34. x runs along each row and each button moves
// it on by its own width plus 2, so a changed width shifts what stands to its right.
void Tcomplex::BuildTopBar() {
  Panel1.SetAlign(ui::alTop);
  Panel1.SetHeight(64);
  ComboBox1.Name = "ComboBox1";
  ComboBox1.SetBounds(4, 6, 90, 22);
  int x = 98;
  for (auto [b, w] : {std::pair<ui::TButton*, int>{&btnMashi, 62}, {&btnOpening, 62}, {&btnSlit, 84}, {&btnKata, 66},
                      {&btnFutai, 66}, {&btnFrame, 50}, {&btnVe, 40}, {&btnIsho, 80}}) {
    b->SetBounds(x, 4, w, 26);
    x += w + 2;
  }
  // The second row starts again at the left edge: the three buttons stand at 4, 76 and 158 and
  // leave x at 226, from which ComboBox2, Button3, Edit1 and the progress bar take their places.
  x = 4;
  for (auto [b, w] : {std::pair<ui::TButton*, int>{&btnDataShow, 70}, {&btnAllErase, 80}, {&btnOpeningPos, 66}}) {
    b->SetBounds(x, 34, w, 26);
    x += w + 2;
  }
  // Reached with the keyboard only.
  btnAllOpeningUpdate.SetBounds(x, 34, 0, 26);
  ComboBox2.Name = "ComboBox2";
  ComboBox2.SetBounds(x + 4, 36, 70, 22);
  ComboBox2.Items.Assign({"100mm", "10mm", "1mm"});
  Button3.SetBounds(x + 78, 34, 70, 26);
  cbFloorCopy.SetBounds(x + 152, 36, 0, 22);
  cbFloorCopy.Hide();
  Edit1.SetBounds(x + 270, 36, 150, 22);
  Edit1.SetReadOnly(true);
  ProgressBar1.SetBounds(x + 424, 38, 60, 18);
  for (ui::TButton* b : {&btnKata, &btnFutai, &btnFrame, &btnIsho}) b->SetEnabled(false);
}

// A strip of 200 pixels filled from the top, with the floor buttons kept at the bottom.
// pnMashiList, Memo1, pnSlit, pnOpening, Panel50 and the Panel25 of BuildSpecPanel all claim what
// is left between them, so they are alternatives for one place and should not be visible together.
// Parts built with height 0 are closed: they take no room until they are given a height.
void Tcomplex::BuildSidePanel() {
  Panel17.SetAlign(ui::alRight);
  Panel17.SetWidth(200);
  Panel17.SetBevelOuter(ui::TPanel::bvNone);
  pnSideBottom.SetAlign(ui::alBottom);
  pnSideBottom.SetHeight(32);
  btnFloorErase.SetBounds(4, 3, 90, 26);
  btnOpeningUpdate.SetBounds(96, 3, 0, 26);  // reached with the keyboard only
  RadioGroup1.SetAlign(ui::alTop);
  RadioGroup1.SetHeight(60);
  Button14.SetAlign(ui::alTop);
  Button14.SetHeight(28);
  pnTabs.SetAlign(ui::alTop);
  pnTabs.SetHeight(26);
  pnTabs.SetBevelOuter(ui::TPanel::bvNone);
  for (ui::TPanel* tab : {&pnTab0, &pnTab1, &pnTab2}) tab->SetTop(0), tab->SetHeight(26);
  // The tags number the tabs from 0 in the order they are listed, so a handler can tell which one
  // was clicked.
  pnTab0.Tag = 0;
  pnTab1.Tag = 1;
  pnTab2.Tag = 2;
  pnFlags.SetAlign(ui::alTop);
  pnFlags.SetHeight(76);
  pnFlags.SetBevelOuter(ui::TPanel::bvNone);
  cbIsCon.SetBounds(4, 2, 60, 20);
  cbIsKata.SetBounds(66, 2, 60, 20);
  cbIsIron.SetBounds(128, 2, 60, 20);
  for (ui::TCheckBox* b : {&cbIsCon, &cbIsKata, &cbIsIron}) {
    b->SetHint("チェックをはずすと計算しない");
    // Checked from the start, so by the hint concrete, formwork and bars are all calculated until
    // a box is cleared.
    b->SetChecked(true);
  }
  lblKataKind.SetBounds(4, 28, 80, 16);
  cbKataKind.SetBounds(86, 26, 108, 22);
  lblConKind.SetBounds(4, 52, 80, 16);
  cbConKind.SetBounds(86, 50, 108, 22);
  pnMashiList.SetAlign(ui::alClient);
  pnMashiList.SetBevelOuter(ui::TPanel::bvNone);
  pbMashiSketch.SetAlign(ui::alTop);
  pbMashiSketch.SetHeight(0);
  ListBox2.SetAlign(ui::alClient);
  Memo1.SetAlign(ui::alClient);
  Memo1.SetReadOnly(true);
  // Slit panel.
  pnSlit.SetAlign(ui::alClient);
  pnSlit.SetBevelOuter(ui::TPanel::bvNone);
  Panel47.SetAlign(ui::alTop);
  Panel47.SetHeight(24);
  Panel47.SetAlignment(ui::taLeftJustify);
  RadioGroup4.SetAlign(ui::alTop);
  RadioGroup4.SetHeight(44);
  RadioGroup4.SetColumns(2);
  RadioGroup4.Items.Assign({"パタン１", "パタン２"});
  RadioGroup4.SetItemIndex(0);
  GroupBox7.SetAlign(ui::alTop);
  GroupBox7.SetHeight(48);
  ComboBox3.SetBounds(8, 18, 180, 22);
  ListBox3.SetAlign(ui::alClient);
  // Opening list.
  pnOpening.SetAlign(ui::alClient);
  pnOpening.SetBevelOuter(ui::TPanel::bvNone);
  Panel28.SetAlign(ui::alTop);
  Panel28.SetHeight(24);
  pnOpeningChecks.SetAlign(ui::alTop);
  pnOpeningChecks.SetHeight(33);
  pnOpeningChecks.SetBevelOuter(ui::TPanel::bvNone);
  CheckBox9.SetBounds(4, 0, 190, 16);
  CheckBox8.SetBounds(4, 16, 190, 16);
  Edit4.SetAlign(ui::alTop);
  Edit4.SetHeight(0);
  Edit4.Hide();
  ListBox1.SetAlign(ui::alClient);
  // Target choice and frame entry.
  rgTarget.SetAlign(ui::alTop);
  rgTarget.SetHeight(0);
  rgTarget.Items.Assign({"交点", "梁", "スラブ", "基準線", "壁", "耐圧版"});
  rgTarget.SetColumns(2);
  // Index 1 is 梁, the second of the items assigned above.
  rgTarget.SetItemIndex(1);
  gbFrameEntry.SetAlign(ui::alTop);
  gbFrameEntry.SetHeight(0);
  edRoomName.SetBounds(8, 18, 184, 22);
  Label23.SetBounds(8, 46, 40, 16);
  edFlCh.SetBounds(50, 42, 48, 22);
  Label25.SetBounds(102, 46, 40, 16);
  edSlFl.SetBounds(144, 42, 48, 22);
  ComboBox4.SetBounds(8, 68, 184, 22);
  Panel55.SetBounds(8, 94, 184, 22);
  Panel55.SetBevelOuter(ui::TPanel::bvLowered);
  Panel55.SetAlignment(ui::taLeftJustify);
  pnFrameChecks.SetAlign(ui::alTop);
  pnFrameChecks.SetHeight(0);
  pnFrameChecks.SetBevelOuter(ui::TPanel::bvNone);
  // The tops come out at 2, 19, 36 and 53 and the last box ends at 69, the height pnFrameChecks
  // needs to show all four.
  int checkTop = 2;
  for (ui::TCheckBox* b : {&CheckBox1, &CheckBox2, &CheckBox10, &CheckBox11}) {
    b->SetBounds(4, checkTop, 190, 16);
    checkTop += 17;
  }
  // VE panel.
  Panel50.SetAlign(ui::alClient);
  Panel50.SetBevelOuter(ui::TPanel::bvNone);
  // The three steps of the move, top down.
  const std::pair<const char*, int> steps[] = {{"①移動範囲をドラッグして囲む", 6}, {"②移動距離を入力", 28},
                                               {"←マイナス値→プラス値", 74}, {"↓マイナス値↑プラス値", 120},
                                               {"③変更実行をクリック", 144}, {"全階同時移動", 198}};
  // The labels have no member of their own: labels_ owns them for as long as the window lives.
  // emplace_back returns the new pointer, through which the label is placed at once. The tops fit
  // round the edits below, 74 under Edit23ms (48 to 70) and 120 under Edit22ms (94 to 116).
  for (auto [text, y] : steps) labels_.emplace_back(std::make_unique<ui::TLabel>(&Panel50, text))->SetBounds(8, y, 186, 16);
  // The numbers do not pair up: Label25ms names the X shift in Edit23ms, Label23ms the Y shift in
  // Edit22ms.
  Label25ms.SetBounds(8, 52, 60, 16);
  Edit23ms.SetBounds(70, 48, 100, 22);
  Label23ms.SetBounds(8, 98, 60, 16);
  Edit22ms.SetBounds(70, 94, 100, 22);
  BitBtn6ms.SetBounds(8, 164, 86, 28);
  BitBtn5ms.SetBounds(100, 164, 86, 28);
}

// Three boxes stacked with no gap, at 0, 42 and 102, the last ending at 268 just above the
// vocabulary at 270. The names of two boxes mislead: GroupBox3 holds the edHoop edits, while
// gbHoop holds the edHara edits and both additional bars. A change of one box's height has to be
// carried on to the tops below it.
void Tcomplex::BuildSpecPanel() {
  Panel25.SetAlign(ui::alClient);
  Panel25.SetBevelOuter(ui::TPanel::bvNone);
  PaintBox10.SetAlign(ui::alTop);
  memoFormulaNote.SetAlign(ui::alBottom);
  memoFormulaNote.SetHeight(0);
  memoFormulaNote.SetReadOnly(true);
  pnSpec.SetAlign(ui::alClient);
  pnSpec.SetBevelOuter(ui::TPanel::bvNone);
  // One row of a bar section: size, count or pitch, formula.
  auto row = [](ui::TEdit& kei, ui::TEdit& honsu, ui::TEdit& formula, int y) {
    kei.SetBounds(4, y, 40, 20);
    honsu.SetBounds(46, y, 50, 20);
    formula.SetBounds(98, y, 90, 20);
  };
  gbKata.SetBounds(0, 0, 196, 42);
  cbIsKataOriginal.SetBounds(4, 0, 188, 18);
  row(edKataKei, edKataHonsu, edKataFormula, 19);
  GroupBox3.SetBounds(0, 42, 196, 60);
  cbIsHoopOriginal.SetBounds(4, 0, 188, 18);
  row(edHoopKei, edHoopHonsu, edHoopFormula, 19);
  CheckBox3.SetBounds(4, 40, 188, 18);
  gbHoop.SetBounds(0, 102, 196, 166);
  cbIsHaraOriginal.SetBounds(4, 0, 188, 18);
  row(edHaraKei, edHaraHonsu, edHaraFormula, 19);
  // The additional bars also have a name, so each takes two lines, one for its check box and name
  // and one for the usual row.
  cbIsAdd1Original.SetBounds(4, 41, 120, 18);
  edAdd1Name.SetBounds(126, 40, 62, 20);
  row(edAdd1Kei, edAdd1Honsu, edAdd1Formula, 61);
  cbIsAdd2Original.SetBounds(4, 83, 120, 18);
  edAdd2Name.SetBounds(126, 82, 62, 20);
  row(edAdd2Kei, edAdd2Honsu, edAdd2Formula, 103);
  // The multipliers sit beside the names' row of the next line.
  edAdd1Multi.SetBounds(4, 125, 40, 20);
  edAdd2Multi.SetBounds(46, 125, 40, 20);
  Button21.SetBounds(110, 124, 78, 24);
  const char* vocabulary[] = {"鉄筋長には、w(梁巾),h(梁成),", "a(上下厚),b(側面厚),L(打増長)",
                              "及び　d(35dなど)使用可",      "数値入力の単位はｍです。",
                              "追加鉄筋のピッチ入力は",      "打ち増し長への割付けです"};
  int y = 270;
  for (const char* text : vocabulary) {
    auto& l = *labels_.emplace_back(std::make_unique<ui::TLabel>(&pnSpec, text));
    l.SetBounds(4, y, 190, 14);
    y += 14;
  }
  // Comes before the texts below, so those win over whatever it leaves in the same edits.
  ResetSpecTexts();
  edKataKei.SetText("D16");
  // The same column takes a count, as 本2 here, or a pitch, as @200 below.
  edKataHonsu.SetText("本2");
  // L stands for the length of the thickening in the vocabulary above and 35d for 35 bar
  // diameters, so this is the length with 35d added twice.
  edKataFormula.SetText("L+35d*2");
  edHoopKei.SetText("D13");
  edHoopHonsu.SetText("@200");
  edHoopFormula.SetText("W+2*a+35d*2");
  edHaraKei.SetText("D13");
  edHaraHonsu.SetText("@200");
  edHaraFormula.SetText("W+2*a+35d*2");
  edAdd1Kei.SetText("D13");
  edAdd1Honsu.SetText("@1000");
  edAdd1Formula.SetText("W");
  edAdd1Name.SetText("巾止筋");
  edAdd1Multi.SetText("1");
  // The second additional bar gets only its multiplier here; its name, size, pitch and formula
  // stay as ResetSpecTexts left them.
  edAdd2Multi.SetText("1");
}

// Panel2 holds three layers: the memo grid and the detail area at the bottom, both closed, and the
// plan with its rulers in the rest. Opening one of them takes its height from the plan. Inside the
// detail area the cross section stands at the left and the section, with its storey strip and
// length ruler, fills the remainder.
void Tcomplex::BuildMiddle() {
  Panel2.SetAlign(ui::alClient);
  Panel2.SetBevelOuter(ui::TPanel::bvNone);
  Panel59.SetAlign(ui::alBottom);
  Panel59.SetHeight(0);
  StringGrid5.SetAlign(ui::alClient);
  Panel4.SetAlign(ui::alBottom);
  // The height doubles as the open or closed state of the detail area: PaintBox2Paint and
  // FormMouseWheel return without drawing or zooming while it is 0 or less, so closing it must
  // bring it back to 0.
  Panel4.SetHeight(0);
  Panel4.SetBevelOuter(ui::TPanel::bvNone);
  Panel14.SetAlign(ui::alLeft);
  // Width 0 keeps the cross section shut on its own, so the detail area can open with the section
  // alone.
  Panel14.SetWidth(0);
  PaintBox7.SetAlign(ui::alTop);
  PaintBox7.SetHeight(20);
  Panel16.SetAlign(ui::alBottom);
  Panel16.SetHeight(48);
  Label10.SetBounds(4, 4, 34, 16);
  edAtsu1.SetBounds(40, 2, 50, 20);
  Label11.SetBounds(94, 4, 30, 16);
  edAtsu2.SetBounds(124, 2, 50, 20);
  Label5.SetBounds(4, 26, 80, 16);
  PaintBox4.SetAlign(ui::alClient);
  Panel48.SetAlign(ui::alClient);
  Panel48.SetBevelOuter(ui::TPanel::bvNone);
  Panel20.SetAlign(ui::alLeft);
  Panel20.SetWidth(36);  // the storey heights ("3.600") whole
  Panel20.SetBevelOuter(ui::TPanel::bvNone);
  Panel19.SetAlign(ui::alClient);
  Panel19.SetBevelOuter(ui::TPanel::bvNone);
  pnLengthRuler.SetAlign(ui::alTop);
  pnLengthRuler.SetHeight(20);
  pnLengthRuler.SetBevelOuter(ui::TPanel::bvNone);
  Panel30.SetAlign(ui::alBottom);
  // The strip with Edit2, Edit3, StringGrid3 and the UnDo and OK buttons is closed too; its room
  // goes to the section until it opens.
  Panel30.SetHeight(0);
  Button7.SetHint("仕様を確認してからＯＫクリック");
  ScrollBox3.SetAlign(ui::alClient);
  Panel42.SetAlign(ui::alClient);
  Panel42.SetBevelOuter(ui::TPanel::bvNone);
  pnXRuler.SetAlign(ui::alTop);
  pnXRuler.SetHeight(24);
  pnXRuler.SetBevelOuter(ui::TPanel::bvNone);
  pnRulerCorner.SetAlign(ui::alLeft);
  // As wide as sbYRuler below, so the X ruler begins at the same pixel as the plan. Change the two
  // widths together.
  pnRulerCorner.SetWidth(40);
  pnRulerCorner.SetBevelOuter(ui::TPanel::bvNone);
  sbXRuler.SetAlign(ui::alClient);
  // The rulers stand in scroll boxes without bars, so there is no bar to pull them away from the
  // plan; code has to scroll them along with it.
  sbXRuler.SetScrollBarsVisible(false);
  sbYRuler.SetAlign(ui::alLeft);
  sbYRuler.SetWidth(40);
  sbYRuler.SetScrollBarsVisible(false);
  Panel56.SetAlign(ui::alBottom);
  // Closed at first. The grid's bounds end at 178, so a height of 178 shows the buttons and the
  // grid whole as placed here.
  Panel56.SetHeight(0);
  btnTableClose.SetBounds(4, 2, 60, 24);
  btnSpecChange.SetBounds(68, 2, 70, 24);
  StringGrid4.SetBounds(0, 28, 400, 150);
  ScrollBox1.SetAlign(ui::alClient);
  ScrollBox1.SetScrollBarsVisible(false);
  Label3.Hide();
  for (ui::TPaintBox* box : {&PaintBox1, &PaintBox2, &PaintBox8, &PaintBox9})
    box->SetColor(kComplexBackColour);
}

// Sets the Name of the controls from one table, so a control added to the class needs a row here
// to be found by name. Beware of near twins: Edit22 and Edit23 are the room levels of the frame,
// while Edit22ms and Edit23ms are the Y and X shifts of the VE panel. The popup items are named in
// BuildPopup, as they do not exist yet when this runs; the labels kept in labels_ get no name.
void Tcomplex::NameControls() {
  // The controls' names, by which the window's code and its checks know
  // them; five members are called for what they hold (edRoomName is Edit21,
  // edFlCh Edit22, edSlFl Edit23, cbFloorCopy ComboBox5, rgTarget RadioGroup7).
  const std::pair<ui::TControl*, const char*> names[] = {
      {&Panel1, "Panel1"}, {&ComboBox1, "ComboBox1"}, {&btnMashi, "btnMashi"}, {&btnOpening, "btnOpening"},
      {&btnSlit, "btnSlit"}, {&btnKata, "btnKata"}, {&btnFutai, "btnFutai"}, {&btnFrame, "btnFrame"},
      {&btnVe, "btnVe"}, {&btnIsho, "btnIsho"}, {&btnDataShow, "btnDataShow"}, {&btnAllErase, "btnAllErase"},
      {&btnOpeningPos, "btnOpeningPos"}, {&btnAllOpeningUpdate, "btnAllOpeningUpdate"}, {&ComboBox2, "ComboBox2"},
      {&Button3, "Button3"}, {&cbFloorCopy, "ComboBox5"}, {&Edit1, "Edit1"}, {&ProgressBar1, "ProgressBar1"},
      {&Panel17, "Panel17"}, {&RadioGroup1, "RadioGroup1"}, {&Button14, "Button14"}, {&pnTabs, "pnTabs"},
      {&pnTab0, "pnTab0"}, {&pnTab1, "pnTab1"}, {&pnTab2, "pnTab2"}, {&pnFlags, "pnFlags"}, {&cbIsCon, "cbIsCon"},
      {&cbIsKata, "cbIsKata"}, {&cbIsIron, "cbIsIron"}, {&lblKataKind, "lblKataKind"}, {&lblConKind, "lblConKind"},
      {&cbKataKind, "cbKataKind"}, {&cbConKind, "cbConKind"}, {&pnMashiList, "pnMashiList"},
      {&pbMashiSketch, "pbMashiSketch"}, {&pnMashiListHead, "pnMashiListHead"}, {&ListBox2, "ListBox2"},
      {&Panel25, "Panel25"}, {&PaintBox10, "PaintBox10"}, {&pnSpec, "pnSpec"}, {&gbKata, "gbKata"},
      {&GroupBox3, "GroupBox3"}, {&gbHoop, "gbHoop"}, {&cbIsKataOriginal, "cbIsKataOriginal"},
      {&cbIsHoopOriginal, "cbIsHoopOriginal"}, {&cbIsHaraOriginal, "cbIsHaraOriginal"},
      {&cbIsAdd1Original, "cbIsAdd1Original"}, {&cbIsAdd2Original, "cbIsAdd2Original"}, {&edKataKei, "edKataKei"},
      {&edKataHonsu, "edKataHonsu"}, {&edKataFormula, "edKataFormula"}, {&edHoopKei, "edHoopKei"},
      {&edHoopHonsu, "edHoopHonsu"}, {&edHoopFormula, "edHoopFormula"}, {&CheckBox3, "CheckBox3"},
      {&edHaraKei, "edHaraKei"}, {&edHaraHonsu, "edHaraHonsu"}, {&edHaraFormula, "edHaraFormula"},
      {&edAdd1Name, "edAdd1Name"}, {&edAdd1Kei, "edAdd1Kei"}, {&edAdd1Honsu, "edAdd1Honsu"},
      {&edAdd1Multi, "edAdd1Multi"}, {&edAdd1Formula, "edAdd1Formula"}, {&edAdd2Name, "edAdd2Name"},
      {&edAdd2Kei, "edAdd2Kei"}, {&edAdd2Honsu, "edAdd2Honsu"}, {&edAdd2Multi, "edAdd2Multi"},
      {&edAdd2Formula, "edAdd2Formula"}, {&Button21, "Button21"}, {&memoFormulaNote, "memoFormulaNote"},
      {&Memo1, "Memo1"}, {&pnSlit, "pnSlit"}, {&Panel47, "Panel47"}, {&RadioGroup4, "RadioGroup4"},
      {&GroupBox7, "GroupBox7"}, {&ComboBox3, "ComboBox3"}, {&ListBox3, "ListBox3"}, {&pnOpening, "pnOpening"},
      {&Panel28, "Panel28"}, {&pnOpeningChecks, "pnOpeningChecks"}, {&CheckBox9, "CheckBox9"},
      {&CheckBox8, "CheckBox8"}, {&Edit4, "Edit4"}, {&ListBox1, "ListBox1"}, {&rgTarget, "RadioGroup7"},
      {&gbFrameEntry, "gbFrameEntry"}, {&edRoomName, "Edit21"}, {&Label23, "Label23"}, {&Label25, "Label25"},
      {&edFlCh, "Edit22"}, {&edSlFl, "Edit23"}, {&ComboBox4, "ComboBox4"}, {&Panel55, "Panel55"},
      {&pnFrameChecks, "pnFrameChecks"}, {&CheckBox1, "CheckBox1"}, {&CheckBox2, "CheckBox2"},
      {&CheckBox10, "CheckBox10"}, {&CheckBox11, "CheckBox11"}, {&Panel50, "Panel50"}, {&BitBtn5ms, "BitBtn5ms"},
      {&BitBtn6ms, "BitBtn6ms"}, {&Label25ms, "Label25ms"}, {&Label23ms, "Label23ms"}, {&Edit23ms, "Edit23ms"},
      {&Edit22ms, "Edit22ms"}, {&pnSideBottom, "pnSideBottom"}, {&btnFloorErase, "btnFloorErase"},
      {&btnOpeningUpdate, "btnOpeningUpdate"}, {&Panel2, "Panel2"}, {&Panel59, "Panel59"},
      {&StringGrid5, "StringGrid5"}, {&Panel4, "Panel4"}, {&Panel14, "Panel14"}, {&PaintBox7, "PaintBox7"},
      {&Panel16, "Panel16"}, {&Label10, "Label10"}, {&Label11, "Label11"}, {&Label5, "Label5"},
      {&edAtsu1, "edAtsu1"}, {&edAtsu2, "edAtsu2"}, {&PaintBox4, "PaintBox4"}, {&Panel48, "Panel48"},
      {&Panel20, "Panel20"}, {&PaintBox6, "PaintBox6"}, {&Panel19, "Panel19"}, {&pnLengthRuler, "pnLengthRuler"},
      {&PaintBox5, "PaintBox5"}, {&Panel30, "Panel30"}, {&Panel37, "Panel37"}, {&Panel38, "Panel38"},
      {&Panel33, "Panel33"}, {&Panel34, "Panel34"}, {&Panel35, "Panel35"}, {&Panel10, "Panel10"},
      {&Label1, "Label1"}, {&Label2, "Label2"}, {&Edit2, "Edit2"}, {&Edit3, "Edit3"}, {&Panel12, "Panel12"},
      {&Button6, "Button6"}, {&Button7, "Button7"}, {&Panel32, "Panel32"}, {&StringGrid3, "StringGrid3"},
      {&Panel36, "Panel36"}, {&ScrollBox3, "ScrollBox3"}, {&PaintBox2, "PaintBox2"}, {&Panel42, "Panel42"},
      {&pnXRuler, "pnXRuler"}, {&pnRulerCorner, "pnRulerCorner"}, {&sbXRuler, "sbXRuler"}, {&PaintBox8, "PaintBox8"},
      {&sbYRuler, "sbYRuler"}, {&PaintBox9, "PaintBox9"}, {&ScrollBox1, "ScrollBox1"}, {&PaintBox1, "PaintBox1"},
      {&Label3, "Label3"}, {&Panel56, "Panel56"}, {&StringGrid4, "StringGrid4"}, {&btnTableClose, "btnTableClose"},
      {&btnSpecChange, "btnSpecChange"}};
  for (const auto& [control, name] : names) control->Name = name;
}

// The order of the calls is the order in the menu; the numbers of the items do not follow it. The
// items made by add share PopupItemClick, which finds out what was clicked by comparing the sender
// with these members, so the pointers returned have to be kept.
void Tcomplex::BuildPopup() {
  auto add = [this](const char* caption, const char* name) {
    ui::TMenuItem* item = PopupMenu1.Items.Add(caption);
    item->Name = name;
    item->OnClick = [this](ui::TObject* s) { PopupItemClick(s); };
    return item;
  };
  N1 = add("切り取り", "N1");
  N2 = add("コピー", "N2");
  N3 = add("貼り付け", "N3");
  PopupMenu1.Items.Add("-");
  N4 = add("部材名称表示", "N4");
  N5 = add("高さ情報表示", "N5");
  N9 = add("同一通り（Red Line）", "N9");
  N10 = add("グループ化  [↑And条件]", "N10");
  N12 = add("グループ解除", "N12");
  // N11 and N13 put out each other's check mark in PopupItemClick; N7 and N8 below do the same
  // through SectionCheckClick.
  N11 = add("スラブ名称・天端表示", "N11");
  N13 = add("耐圧名称・天端表示", "N13");
  PopupMenu1.Items.Add("-");
  N7 = add("断面確認（現階）", "N7");
  N8 = add("断面確認（全階）", "N8");
  // PaintBox1MouseDown switches the menu's AutoPopup off for a press with Ctrl, and with Shift or
  // Alt while a mode is on, and back on for the next plain press.
  PaintBox1.PopupMenu = &PopupMenu1;
}

// --- Host ------------------------------------------------------------------------

bool Tcomplex::AskYesNo(const std::string& text) {
  // Only a click on Yes gives true; whatever else ends the box counts as no.
  return ui::MessageDlg(text, ui::mtWarning, ui::mbYesNo) == ui::mrYes;
}

// The ui:: is needed: the plain name would find this member and call it without end.
void Tcomplex::ShowMessage(const std::string& text) { ui::ShowMessage(text); }

// Edit1 holds one text at a time, so a new status replaces the one before.
void Tcomplex::ShowStatus(const std::string& text) { Edit1.SetText(text); }

// Marks the boxes of one view for repainting; the drawing itself follows in their paint handlers.
// The section's paint passes the request on to its rulers, PaintBox5 and PaintBox6, while the
// Rulers case also covers PaintBox8 and PaintBox9 beside the plan.
void Tcomplex::Repaint(TComplexView view) {
  switch (view) {
    case TComplexView::Plan: PaintBox1.Invalidate(); break;
    case TComplexView::Section: PaintBox2.Invalidate(); break;
    case TComplexView::CrossSection:
      PaintBox4.Invalidate();
      PaintBox7.Invalidate();
      break;
    case TComplexView::Rulers:
      PaintBox5.Invalidate();
      PaintBox6.Invalidate();
      PaintBox8.Invalidate();
      PaintBox9.Invalidate();
      break;
  }
}

void ShowComplex(ui::TForm* owner, const std::string& workDir, const std::string& progDir) {
  // The window is a local object: the call returns once it is closed, and its model goes with it.
  Tcomplex form(owner, workDir, progDir);
  form.ShowModal();
}

}  // namespace vorn
