// The plan window's parts and tools: the part list, the member and line tool
// buttons with their pages, the whole-plan view, and the reset of the
// current tool and of the selection.

#include <iterator>

#include "app/program_tables.h"
#include "app/sentinels.h"
#include "plan/editor/auto_outer_ends.h"
#include "plan/editor/fsz_window.h"
#include "plan/editor/vertical_section.h"
#include "plan/print/fsz_prt.h"
#include "plan/model/floor_reset.h"
#include "plan/model/plan_shared_routines.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/gfx/printer.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace ui = platform::ui;

namespace {

// Holds the captions and hints of the tool buttons and switches the plan window between its tools.
// The tool in use is the pair CurPart and SubMode, where SubMode is the button's number plus 0 or
// 10 for the page shown. A tool click first calls ResetFszEditMode, which drops the old entry and
// its marks, then sets the pair and calls HighlightToolButton, which reads it. ClearFszSelection
// is the common end of every entry, reached from here and from the release handlers, and leaves
// part and sub-mode as they are.
struct TTool {
  const char* Caption;
  const char* Hint;
};

// Member tools of the first page by part (index 0 unused; 6 has none).
const TTool kMemberTools[6][7] = {
    {},
    {{"名称", "基礎／柱の名称"}, {"偏芯", "基礎／柱の偏芯"}, {"回転", "基礎／柱の回転"}, {"高低", "基礎底／柱高(SL基準)"},
     {"S.B.", "柱のセットバック"}, {"G.L.", "GL設定(SL基準)"}, {"ﾗｯﾌﾟﾙ", "ﾗｯﾌﾟﾙの高さ"}},
    {{"名称", "梁の名称"}, {"偏芯", "梁の偏芯"}, {"高低", "梁天(SL基準)"}, {"端部", "梁端部(外端・内端)"}, {"", ""},
     {"ｽﾊﾟﾝ", "梁のスパン設定"}, {"", ""}},
    {{"名称", "耐圧版の名称"}, {"SL差", "耐圧版の天端(SL基準)"}, {"開口", "耐圧版の開口設定"}, {"段差", "段差のある耐圧版"},
     {"底", "耐圧版下の状態"}, {"再構", "耐圧版を囲むラインの設定"}, {"外端", "外端の梁定着をとるライン"}},
    {{"名称", "スラブの名称"}, {"SL差", "スラブの天端(SL基準)"}, {"開口", "スラブの開口設定"}, {"段差", "段差のあるスラブ"},
     {"底", "スラブ下の状態"}, {"再構", "スラブを囲むラインの設定"}, {"外端", "外端の梁定着をとるライン"}},
    {{"名称", "名称入力"}, {"偏芯", "通り線からの偏芯入力"}, {"高さ", "高さ入力"}, {"開口", "建具開口（計算式も可）の設定"},
     {"端補", "壁の端部補強筋"}, {"ｽﾊﾟﾝ", "壁のスパン(分割･統合)"}, {"", ""}},
};

// Line tools of both pages: 線上 / 通名, 線外 / 傾斜, 直線 / 断面, Ｒ線 / 印刷, 点削, 線削 / 抹消.
const TTool kLineTools[2][6] = {
    {{"線上", "線上の点追加"}, {"線外", "線外の点追加"}, {"直線", "直線の追加"}, {"Ｒ線", "R（円弧）の追加"},
     {"点削", "点の削除"}, {"線削", "線の削除"}},
    {{"通名", "通りの統合、名称変更など"}, {"傾斜", "傾斜（屋根勾配）の設定"}, {"断面", "断面確認表示"},
     {"印刷", "伏図の印刷"}, {"", ""}, {"抹消", "注！ 再入力（通り芯の状態へ）！"}},
};

// Captions and hints of the information panel positions (点削 on page 10).
const TTool kInfoPanelPositions[5] = {{"ﾏｳｽ", "マウス付近での入力(Slow!)"},
                                      {"←↑", "左上での定位置入力(Fast!)"},
                                      {"→↑", "右上での定位置入力(Fast!)"},
                                      {"→↓", "右下での定位置入力(Fast!)"},
                                      {"←↓", "左下での定位置入力(Fast!)"}};

// Parts of the items of the part list.
constexpr std::int32_t kPartOfItem[] = {kPartNodes, kPartGirders, kPartWalls, kPartMatSlabs, kPartSlabs};

// The position in the part list decides the part through kPartOfItem, so the list items must keep
// that order. No selection, item -1, counts as nodes.
std::int32_t PartOfItem(int item) {
  return item >= 0 && item < static_cast<int>(std::size(kPartOfItem)) ? kPartOfItem[item] : kPartNodes;
}

// Files of a floor that its reset deletes (stem + floor + ".vrn").
constexpr const char* kFloorResetStems[] = {"ComplexMashiconGNew", "ComplexRegFix", "ComplexRegSlit", "ComplexPloc",
                                            "FixAll", "Complex", "ComplexPt", "ComplexGX", "ComplexGL", "FszSlabLoc",
                                            "FszRPlateLoc", "FszIron", "FszRa", "FszSR", "FszSRDetail"};

constexpr char kFloorResetQuestion[] = "注意）この階の伏図データを全部初期化します！本当によろしいですか？";
constexpr char kNoSectionBelowGround[] = "地下階及び基礎伏図の断面は現在のところ対応しておりません！";

constexpr int kOuterEndButtonWidth = 80;

// The line tool numbers of the six page buttons.
constexpr std::int32_t kLineToolNumbers[] = {1, 2, 3, 4, 5, 7};

}  // namespace

// Places the buttons from left to right, then ties each one to its handler. Captions of the paged
// buttons are not set here but in RefreshPartTools.
void TFsz::LayoutTools() {
  int x = 288;
  // Each call moves x on by the width plus one pixel: a button 36 wide at 288 puts the next one at
  // 325. The order of the calls is therefore the order on the screen.
  auto place = [&](ui::TButton& b, const char* name, int width) {
    b.Name = name;
    b.SetBounds(x, 3, width, 24);
    x += width + 1;
  };
  place(bbFzDataCopy, "bbFzDataCopy", 36);
  ui::TButton* items[] = {&bbItem1, &bbItem2, &bbItem3, &bbItem4, &bbItem5, &bbItem6, &bbItem7};
  const char* names[] = {"bbItem1", "bbItem2", "bbItem3", "bbItem4", "bbItem5", "bbItem6", "bbItem7"};
  for (int i = 0; i < 7; ++i) place(*items[i], names[i], 36);
  place(bbObjMaterial, "bbObjMaterial", 20);
  // A wider gap sets the member tools apart from the line tools.
  x += 6;
  place(bbXingOnLine, "bbXingOnLine", 32);
  place(bbXingOffLine, "bbXingOffLine", 32);
  place(bbStLineAdd, "bbStLineAdd", 32);
  place(bbRLineAdd, "bbRLineAdd", 32);
  place(bbXingDel, "bbXingDel", 32);
  place(bbLineDel, "bbLineDel", 32);
  place(bbStreetName, "bbStreetName", 20);
  place(bbZoom, "bbZoom", 30);
  place(bbSizeOrg, "bbSizeOrg", 36);
  place(bbAngleLn, "bbAngleLn", 96);
  place(Button2, "Button2", 80);
  // Button2 gets its place first and is then folded to width 0 until an outer-end tool shows it.
  ShowOuterEndButton(false);
  Button2.SetHint("名称のある領域の輪郭から外端を設定");
  Button2.OnClick = [this](ui::TObject*) { Button2Click(); };
  bbZoom.SetHint("画面の拡大／縮小");
  bbSizeOrg.SetHint("画面を全伏図に戻す");
  bbAngleLn.SetHint("角度指定、延長線上の点");
  // The index is captured by value, so each button keeps its own number from 1 to 7 after the loop
  // has ended.
  for (int i = 0; i < 7; ++i) items[i]->OnClick = [this, i](ui::TObject*) { bbItemClick(i + 1); };
  bbObjMaterial.OnClick = [this](ui::TObject*) { bbObjMaterialClick(); };
  bbStreetName.OnClick = [this](ui::TObject*) { bbStreetNameClick(); };
  ui::TButton* lines[] = {&bbXingOnLine, &bbXingOffLine, &bbStLineAdd, &bbRLineAdd};
  for (int i = 0; i < 4; ++i) lines[i]->OnClick = [this, i](ui::TObject*) { LineToolClick(kLineToolNumbers[i]); };
  // This button has its own handler because on the second page it moves the information panel
  // instead of choosing a tool.
  bbXingDel.OnClick = [this](ui::TObject*) { bbXingDelClick(); };
  // Line deletion is number 7, not 6, and its handler and sub-mode tests count on that number.
  bbLineDel.OnClick = [this](ui::TObject*) { LineToolClick(7); };
  bbZoom.OnClick = [this](ui::TObject*) { LineToolClick(9); };
  bbSizeOrg.OnClick = [this](ui::TObject*) { bbSizeOrgClick(); };
  bbAngleLn.OnClick = [this](ui::TObject*) { bbAngleLnClick(); };
}

// Rewrites captions and hints from ItemButton and LineTool, so both must be set before the call.
void TFsz::RefreshPartTools() {
  TFszModel& m = Model();
  // The part comes from the list and not from CurPart, which holds the lines part while a line
  // tool is in use and has no row in the member table.
  const std::int32_t part = PartOfItem(cbPart.ItemIndex());
  ui::TButton* items[] = {&bbItem1, &bbItem2, &bbItem3, &bbItem4, &bbItem5, &bbItem6, &bbItem7};
  for (int i = 0; i < 7; ++i) {
    TTool tool = kMemberTools[part][i];
    // The second member page has one tool at most, on the first button, for nodes and walls; the
    // other buttons go blank.
    if (m.ItemButton == 10) {
      tool = {"", ""};
      if (i == 0 && part == kPartNodes) tool = {"ﾗｯﾌﾟﾙ", "ﾗｯﾌﾟﾙの高さ"};
      if (i == 0 && part == kPartWalls) tool = {"端部", "壁の端部補強筋入力"};
    }
    items[i]->SetCaption(tool.Caption);
    items[i]->SetHint(tool.Hint);
  }
  bbObjMaterial.SetHint(m.ItemButton == 0 ? "その他の付加機能へ" : "各部材のメイン機能へ");
  const int page = m.LineTool == 10 ? 1 : 0;
  ui::TButton* lines[] = {&bbXingOnLine, &bbXingOffLine, &bbStLineAdd, &bbRLineAdd, &bbXingDel, &bbLineDel};
  for (int i = 0; i < 6; ++i) {
    lines[i]->SetCaption(kLineTools[page][i].Caption);
    lines[i]->SetHint(kLineTools[page][i].Hint);
  }
  // On the second page the fifth button has an empty table entry, and the panel position is
  // written over it.
  if (page == 1) ShowInputPosition();
  bbStreetName.SetHint(page == 0 ? "追加機能（通り名、傾斜など）" : "基本機能（点、線追加など）");
  // Choosing a region part traces its regions again.
  if ((m.CurPart == kPartMatSlabs || m.CurPart == kPartSlabs) && m.TraceRegions) {
    m.TraceRegions(m.CurPart);
    pbFszH.Invalidate();
  }
}

void TFsz::cbPartChange() {
  TFszModel& m = Model();
  const int item = cbPart.ItemIndex();
  if (item < 0 || item >= static_cast<int>(std::size(kPartOfItem))) return;
  ShowOuterEndButton(false);
  ShowRenamePanel(false);
  // Sub-mode 0 belongs to no button, so the highlighting that follows only turns all of them
  // black.
  m.SubMode = 0;
  HighlightToolButton();
  ResetFszEditMode();
  // The part changes only after the old entry has been reset. The new part starts with its first
  // tool and on its first page, both set before the captions are refreshed.
  m.CurPart = kPartOfItem[item];
  if (m.CurPart == kPartNodes) FillGBWRunNames(m);
  m.SubMode = 1;
  m.ItemButton = 0;
  RefreshPartTools();
}

// All buttons go black before one turns red, so at most one is marked. Sub-modes without a button,
// such as 0 or 17, leave them all black.
void TFsz::HighlightToolButton() {
  const TFszModel& m = Model();
  ui::TButton* items[] = {&bbItem1, &bbItem2, &bbItem3, &bbItem4, &bbItem5, &bbItem6, &bbItem7};
  ui::TButton* lines[] = {&bbXingOnLine, &bbXingOffLine, &bbStLineAdd, &bbRLineAdd, &bbXingDel,
                          &bbLineDel,    &bbStreetName,  &bbZoom,      &bbSizeOrg,  &bbAngleLn};
  for (ui::TButton* b : items) b->SetFontColor(platform::gfx::clBlack);
  for (ui::TButton* b : lines) b->SetFontColor(platform::gfx::clBlack);
  ui::TButton* red = nullptr;
  const std::int32_t t = m.SubMode;
  if (m.CurPart == kPartLines) {
    // Sub-modes of both pages share a button: 1 and 11 both mean bbXingOnLine, since the second
    // page adds 10.
    if (t == 1 || t == 11) red = &bbXingOnLine;
    else if (t == 2 || t == 12) red = &bbXingOffLine;
    else if (t == 3 || t == 13) red = &bbStLineAdd;
    else if (t == 4) red = &bbRLineAdd;
    else if (t == 5 || t == 15) red = &bbXingDel;
    else if (t == 7) red = &bbLineDel;
    else if (t == 9) red = &bbZoom;
    else if (t == 100) red = &bbAngleLn;
  } else if (m.CurPart >= kPartNodes && m.CurPart <= kPartWalls) {
    if (t >= 1 && t <= 6) red = items[t - 1];
    else if (t == 11) red = &bbItem7;
  }
  if (red) red->SetFontColor(platform::gfx::clRed);
}

// A position outside 0 to 4 is shown as 0, the one near the mouse, so the table is not read beyond
// its end.
void TFsz::ShowInputPosition() {
  const std::int32_t p = InfoPanelPos >= 0 && InfoPanelPos <= 4 ? InfoPanelPos : 0;
  bbXingDel.SetCaption(kInfoPanelPositions[p].Caption);
  bbXingDel.SetHint(kInfoPanelPositions[p].Hint);
}

// Here n is the button from 1 to 7. The switch below goes by the button, while the releases later
// go by the sub-mode worked out here.
void TFsz::bbItemClick(std::int32_t n) {
  TFszModel& m = Model();
  ShowOuterEndButton(false);
  ResetFszEditMode();
  m.CurPart = PartOfItem(cbPart.ItemIndex());
  // On the first page button 4 gives sub-mode 4; on the second page button 1 gives 11.
  m.SubMode = m.ItemButton + n;
  // 端補 of the walls and the seventh button are tool 11 on either page.
  if (n == 7 || (n == 5 && m.CurPart == kPartWalls)) m.SubMode = 11;
  // Set after ResetFszEditMode, which puts it to 0.
  m.PanelShown = 1;
  HighlightToolButton();
  const bool regions = m.CurPart == kPartMatSlabs || m.CurPart == kPartSlabs;
  // The rename strip belongs to the wall-opening tool alone.
  ShowRenamePanel(n == 4 && m.CurPart == kPartWalls && m.ItemButton == 0);
  // The reset above folded the list panel to width 0, so a tool that needs it has to give it a
  // width as well as make it visible.
  auto showList = [this](int width) {
    pnListName.SetVisible(true);
    pnListName.SetWidth(width);
  };
  switch (n) {
    case 1:
      FillListNames();
      showList(100);
      lbGL.SetCaption("ラ高");
      break;
    case 3:
      if (regions) SetOpeningLayout('A');
      break;
    case 4:
      if (regions) SetOpeningLayout('B');
      if (m.CurPart == kPartWalls) SetOpeningLayout('C');
      break;
    case 5:
      if (m.CurPart == kPartWalls) {
        FillListNames();
        showList(100);
      } else if (regions) {
        FillBelowPresets();
        showList(120);
      }
      break;
    case 6:
      if (m.CurPart == kPartGirders) edDumyDel.SetFocus();
      if (regions) {
        // The reset has just zeroed the marks on the segments, so the stored ones are loaded again
        // before the repaint.
        LoadRegionLineMarks(m);
        pbFszH.Invalidate();
      }
      lbGL.SetCaption("SL±GL");
      break;
    case 7:
      lbGL.SetCaption("ラ高");
      if (regions) {
        LoadRegionLineMarks(m);
        ShowOuterEndButton(true);
        pbFszH.Invalidate();
      }
      break;
    default:
      break;
  }
  // Shared by the opening tools; as the test looks only at the sub-mode, tools 3 and 4 of the
  // other parts pass here too.
  if (m.SubMode == 3 || m.SubMode == 4) {
    HighlightOpeningPosition();
    ShowOpeningPosition();
    ShowOpeningMultiplier();
  }
}

// Switches the member tools between page 0 and page 10. The part is taken from the list again in
// case a line tool had replaced it, and sub-mode 0 leaves no tool active until a button is
// pressed.
void TFsz::bbObjMaterialClick() {
  TFszModel& m = Model();
  m.CurPart = PartOfItem(cbPart.ItemIndex());
  m.ItemButton = m.ItemButton == 0 ? 10 : 0;
  RefreshPartTools();
  m.SubMode = 0;
  HighlightToolButton();
}

// Does the same for the line tools, but leaves CurPart as it was.
void TFsz::bbStreetNameClick() {
  TFszModel& m = Model();
  ShowOuterEndButton(false);
  m.LineTool = m.LineTool == 0 ? 10 : 0;
  RefreshPartTools();
  m.SubMode = 0;
  HighlightToolButton();
}

void TFsz::LineToolClick(std::int32_t n) {
  TFszModel& m = Model();
  ShowOuterEndButton(false);
  ShowRenamePanel(false);
  // On the second page button 7 resets the floor, and this is decided before the current tool is
  // touched.
  if (m.LineTool == 10 && n == 7) {
    FloorReset();
    return;
  }
  ResetFszEditMode();
  m.CurPart = kPartLines;
  // Zoom has the same sub-mode on both pages, so the page number is not added to it.
  if (n == 9) {
    m.SubMode = 9;
    m.PanelShown = 1;
    HighlightToolButton();
    edDumyDel.SetFocus();
    return;
  }
  // Button 3 gives 3, a straight line, on the first page and 13, the section display, on the
  // second.
  m.SubMode = m.LineTool + n;
  HighlightToolButton();
  if (m.SubMode == 11) State.StreetMerge.clear();
  if (m.SubMode == 13) ToggleSectionPane();
  if (m.SubMode == 14) {
    // The print window is modal: PlanPrinting goes back to 0 only once it has been closed.
    TFsz_Prt print(m, platform::gfx::Printer(), platform::fs::DataFolder(), nullptr, this);
    print.ShowModal();
    PlanPrinting = 0;
  }
  if (n == 4) pbFszH.Invalidate();
  if (n == 7) edDumyDel.SetFocus();
}

// Asks before it destroys anything. The edit mode is reset before the question, so answering no
// still ends an open entry but leaves the plan data and files alone.
void TFsz::FloorReset() {
  TFszModel& m = Model();
  ResetFszEditMode();
  m.CurPart = kPartLines;
  m.SubMode = 17;
  const bool yes = ui::MessageDlg(kFloorResetQuestion, ui::mtConfirmation, ui::mbYesNo) == ui::mrYes;
  edDumyDel.SetFocus();
  HighlightToolButton();
  if (!yes) return;
  // The plan in memory is emptied and set back to the grid before the floor's files go.
  ClearPlanData(m);
  ResetFloorToGrid(m);
  for (const char* stem : kFloorResetStems) {
    // For floor 3 the stem Complex gives Complex3.vrn in the work folder; a file that does not
    // exist is skipped.
    const std::string path = platform::fs::JoinPath(m.WorkDir, stem + std::to_string(CurFloor) + ".vrn");
    if (platform::fs::FileExists(path)) platform::fs::DeleteFile(path);
  }
  pbFszH.Invalidate();
}

void TFsz::ToggleSectionPane() {
  TFszModel& m = Model();
  // With Kaisu1 = 1 floors below 3 are refused, so the pane keeps the state it had.
  if (CurFloor < Bukken.Kaisu1 + 2) {
    ui::ShowMessage(kNoSectionBelowGround);
    return;
  }
  m.SectionShown = m.SectionShown == 1 ? 0 : 1;
  // The pane takes a third of the client height, 300 of 900 pixels, and is closed by giving it
  // height 0.
  pnFszVBottom.SetHeight(m.SectionShown == 1 ? ClientHeight() / 3 : 0);
  pbFszVBottomL.Invalidate();
}

// The view is built anew at each paint, so it follows the pane's present size and the row last
// stored in SectionRow.
void TFsz::pbFszVBottomLPaint() {
  if (Model().SectionShown != 1) return;
  TSectionView view(pbFszVBottomL.Canvas(), Model(), State, pbFszVBottomL.Width(), pbFszVBottomL.Height());
  view.DrawVerticalSection();
}

void TFsz::bbXingDelClick() {
  TFszModel& m = Model();
  ShowOuterEndButton(false);
  if (m.LineTool == 10) {
    // The position steps through 0 to 4 and goes from 4 back to 0. The tool in use is not changed
    // on this page.
    InfoPanelPos = InfoPanelPos + 1 > 4 ? 0 : InfoPanelPos + 1;
    ShowInputPosition();
    PlaceInfoPanel(0, 0, m.TipText);
  } else {
    ResetFszEditMode();
    m.CurPart = kPartLines;
    m.SubMode = 5;
  }
  HighlightToolButton();
  edDumyDel.SetFocus();
}

void TFsz::bbSizeOrgClick() {
  TFszModel& m = Model();
  // The boxes go back to filling their scroll boxes first; the scroll ranges are then worked out
  // from the new sizes.
  for (ui::TPaintBox* box : {&pbFszH, &pbXStreet, &pbYStreet}) box->SetAlign(ui::alClient);
  for (ui::TScrollBox* box : {&sbFszH, &sbXStreet, &sbYStreet}) box->UpdateRange();
  // The whole-plan view keeps the tool in use: part and sub-mode come back.
  State.LastScrollX = State.LastScrollY = 0;
  HideInfoPanel();
  const std::int32_t part = m.CurPart;
  // The reset runs with no valid part set, and the real one is put back right after; the sub-mode
  // is not touched on the way.
  m.CurPart = 9999;
  ResetFszEditMode();
  m.CurPart = part;
}

void TFsz::bbAngleLnClick() {
  TFszModel& m = Model();
  ShowOuterEndButton(false);
  ShowRenamePanel(false);
  ResetFszEditMode();
  m.CurPart = kPartLines;
  // Sub-mode 100 lies outside the numbers of both pages, so this tool is the same whichever page
  // is shown.
  m.SubMode = 100;
  m.AngleLineActive = 0;
  HighlightToolButton();
}

// Width 0 goes together with hiding, and showing gives the full width back; this is the one place
// that changes either after the layout.
void TFsz::ShowOuterEndButton(bool shown) {
  Button2.SetWidth(shown ? kOuterEndButtonWidth : 0);
  Button2.SetVisible(shown);
}

void TFsz::Button2Click() {
  TFszModel& m = Model();
  // Works on the part in use, so it runs before the reset and before the part is read from the
  // list again.
  SetOuterEndsAutomatically(m, m.CurPart);
  ResetFszEditMode();
  m.CurPart = PartOfItem(cbPart.ItemIndex());
  // From here on the state of the seventh tool is built up again, because the reset has folded its
  // panels and cleared its marks.
  m.SubMode = 11;
  m.PanelShown = 1;
  HighlightToolButton();
  lbGL.SetCaption("ラ高");
  const bool regions = m.CurPart == kPartMatSlabs || m.CurPart == kPartSlabs;
  // Loading must follow the reset, which zeroes the segments' Status, or the new outer ends would
  // not show as marked.
  if (regions) LoadRegionLineMarks(m);
  ShowOuterEndButton(regions);
  pbFszH.Invalidate();
}

// Folds the side lists and ends the entry. It leaves CurPart and SubMode alone, so callers set
// these themselves, and PanelShown after it.
void TFsz::ResetFszEditMode() {
  for (ui::TPanel* p : {&pnListName, &pnFixList}) {
    p->SetWidth(0);
    p->SetVisible(false);
  }
  Model().PanelShown = 0;
  ClearFszSelection();
}

// Ends an entry, whether stored or given up. A caller that still needs marks or picked indexes has
// to use them first, since every mark on nodes, segments and regions goes here.
void TFsz::ClearFszSelection() {
  TFszModel& m = Model();
  m.AngleLineActive = 0;
  m.AngleLenSide = 0;
  bbAngleLen.SetCaption("赤→ｍ");
  bbAngleLen.SetFontColor(platform::gfx::clRed);
  m.TargetSelected = 0;
  edDumyDel.SetFocus();
  HideInfoPanel();
  // The entry ends here, taken or given up: what its fields still show is
  // no value waiting to be stored when the panel opens on the next pick.
  for (ui::TWinControl* field : EntryFields()) field->MarkInputChecked();
  // All picked indexes get the same empty value, so the range tests in the release handlers reject
  // them until the next pick.
  m.SelRow = m.SelSeg = m.SelNode = m.SelRegion = kNoIndex;
  State.RotNode = State.FaceRow = State.FaceSeg = kNoIndex;
  State.InputPending = 0;
  // Nothing is hovered any more: the next press on a node, even the one just
  // entered, highlights it again.
  State.HoverFound = State.HoverDrawn = 0;
  State.LastHoverNode = kNoIndex;
  // Makes the arc tool ready to take a new arc; its release does nothing unless this is 1.
  State.ArcStartReady = 1;
  State.RotRefList.clear();
  State.RotRefIdx = 0;
  State.StreetMerge.clear();
  m.RubberX1 = m.RubberY1 = m.RubberX2 = m.RubberY2 = 0;
  for (std::int32_t i = 0; i < m.PointCount && i < kFszNodeCapacity; ++i) m.Points[i].Mark = 0;
  for (std::int32_t i = 0; i < m.ColumnCount && i < kFszNodeCapacity; ++i) m.Column[i].Status = 0;
  // Line marks and both status words are cleared, walls and girders alike, whatever the part.
  // Tools that show stored line marks have to load them again afterwards.
  for (std::int32_t r = 0; r < m.GBWGroupnumber && r < kFszLineCapacity; ++r) {
    for (std::int32_t s = 0; s < m.GBWMemberNum[r] && s < kFszSegmentCapacity; ++s) {
      m.Line[r][s].Mark = 0;
      m.GBW[r][s].Status = 0;
      m.GBW[r][s].WStatus = 0;
    }
  }
  for (std::int32_t i = 0; i < LiveRegionCount(m.RPlateCount) && i < kFszRegionCapacity; ++i) m.RPlateRegion[i].Status = 0;
  for (std::int32_t i = 0; i < LiveRegionCount(m.SlabCount) && i < kFszRegionCapacity; ++i) m.SlabRegion[i].Status = 0;
  // The multiplier goes back to 1, so a factor chosen for one opening does not carry over to the
  // next.
  m.FixMulti = 1;
  ShowOpeningMultiplier();
  lbxListNameTag_ = 0;
  // Skips one repaint: after a caller has set ResetRepaint to 0 and with ReDraw 0, the flag
  // returns to 1 and the plan stays as drawn. The next clearing repaints as usual.
  if (State.ResetRepaint != 1 && InpCond.ReDraw == 0) {
    State.ResetRepaint = 1;
    return;
  }
  pbFszH.Invalidate();
}

}  // namespace vorn
