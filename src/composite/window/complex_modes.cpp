// Modes of the composite-member window: entering and leaving them, the
// mode-button lock, the side panel arranged by mode with its three tabs and
// the guidance lines of the help tab.

#include <string>
#include <vector>

#include "composite/pick_geometry.h"
#include "composite/window/complex_window.h"
#include "composite/window/views/plan_painting.h"

namespace vorn {

namespace ui = platform::ui;

namespace {

// The side panel's width while a mode is on. SetupModePanel also cuts it into tabs: 66, 66 and 68
// when three are shown, or two of 100.
constexpr int kSideWidth = 200;
constexpr int kTargetHeight = 84;       // 作成対象: three rows of two
constexpr int kFrameEntryHeight = 122;  // room name, FL+CH / SL+FL, kind box, kind shown
constexpr int kFrameChecksHeight = 72;  // four ticks
constexpr int kOneCheckHeight = 17;

}  // namespace

// Each entry becomes one line of Memo1, an empty string giving a blank line. Modes other than
// thickening, opening and slit get an empty list, so their help tab clears the memo and shows
// nothing in it.
std::vector<std::string> Tcomplex::HelpLines(std::int32_t mode) {
  switch (mode) {
    case kComplexModeMashi:
      return {"★　梁打増モード　★", "", "１＞平面伏図で対象梁Click", "", "２＞断面左図で打増面の設定",
              "＊打増面のラインが赤くなったら", "　クリックし、厚の設定（ｍｍ）", "　上下はＳＬ差、左右は実際の厚さ", "",
              "３＞断面右図で打増長の設定", "", "★打増終了は［ＯＫ］をClick"};
    case kComplexModeOpening:
      return {"★　開口部設定モード　★", "", "１＞平面伏図で対象壁Click", "", "２＞右建具リストで建具選択", "",
              "３＞任意建具を作成したい場合は", "", "４＞任意建具の作成と設定にCheck", "",
              "５＞下の断面壁上で設置場所を選択", "", "６＞最適の位置でClickで決定", "",
              "７＞正確な位置決めは右ボタンClick", "", "８＞位置移動・削除は対象建具をClick", "",
              "★［Shift]+Clickで壁ｸﾞﾙｰﾌﾟ化", "", "★［Alt]+Clickで開口ｸﾞﾙｰﾌﾟ化", "",
              "★伏図で右ボタンをClickすれば、、、", "", "★削除・コピー等ができます"};
    case kComplexModeSlit:
      return {"★　スリット設定モード　★", "", "１＞平面伏図で対象壁Click", "", "２＞下断面壁で水平・垂直を選択", "",
              "３＞方向選択は壁の辺でClick", "", "４＞マウスを動かして設置位置調整", "", "５＞決定したらマウスClick", "",
              "６＞正確な位置決めは右ボタンClick", "", "７＞マウスを動かして設置位置調整", "",
              "★［Shift]+Clickで壁ｸﾞﾙｰﾌﾟ化", "", "★［Alt]+Clickでｽﾘｯﾄｸﾞﾙｰﾌﾟ化", "",
              "★伏図で右ボタンをClickすれば、、、", "", "★削除・コピー等ができます"};
    default: return {};
  }
}

// Flips the lock instead of setting it: with the buttons free, a call disables them and stores
// true; the next call enables them again and stores false. Callers therefore have to know the
// state they start from. The mode buttons return early while locked, and LeaveMode in
// complex_operations.cpp first stores true so that the flip is sure to end unlocked.
void Tcomplex::ResetModeButtons() {
  N7->SetChecked(false);
  N8->SetChecked(false);
  // An attached member's length goes with its mode.
  Label3.Hide();
  CloseDetailPanel();
  const bool lock = !Model.ModeButtonsLocked;
  for (ui::TButton* b : {&btnMashi, &btnOpening, &btnSlit, &btnVe}) b->SetEnabled(!lock);
  // 付帯部材 and 型枠指定 are disabled for good; unlocking leaves them so.
  if (lock) {
    btnFutai.SetEnabled(false);
    btnKata.SetEnabled(false);
  }
  Model.ModeButtonsLocked = lock;
}

// Drops the mode and the picked member together. EnterMode leaves SelectedMember alone, so
// btnMashiClick calls this to start thickening without a member picked earlier.
void Tcomplex::ResetSelection() {
  Model.EditMode = kComplexModeNone;
  Model.SelectedMember = kNoIndex;
}

void Tcomplex::ClearAllMarks() { vorn::ClearAllMarks(Model); }

// Takes away both width and visibility; SetupModePanel gives both back when the next mode starts.
void Tcomplex::HideSidePanel() {
  Panel17.SetWidth(0);
  Panel17.Hide();
}

// Without an installed hook the plan is repainted instead, so callers need not test for it.
void Tcomplex::ShowComplexDataGrid() {
  if (Input.ShowComplexDataGrid) Input.ShowComplexDataGrid();
  else PaintBox1.Invalidate();
}

// The popup state outside a mode. SetupModePanel enables all seven items before it takes some
// away, so Button3Click needs this to disable N9, N10 and N12 again.
void Tcomplex::ResetPopupItems() {
  for (ui::TMenuItem* item : {N4, N5, N7, N8}) item->SetEnabled(true);
  for (ui::TMenuItem* item : {N9, N10, N12}) item->SetEnabled(false);
}

// The start shared by the opening and slit modes. The buttons must be free on entry, because
// ResetModeButtons flips the lock and would otherwise unlock them in mid-mode. EditMode has to be
// set before SetupModePanel, which chooses the controls by it.
void Tcomplex::EnterMode(std::int32_t mode) {
  StringGrid4.SetRow(StringGrid4.FixedRows());
  ResetModeButtons();
  Model.EditMode = mode;
}

// True means refused, with the user already told, so a caller just returns. The mode buttons test
// the lock first, hence a press while locked gives no message.
bool Tcomplex::RefuseModeWithoutTargets(std::int32_t mode) {
  if (!ModeRefusedOnFloor(Model, mode)) return false;
  Model.Tell(kNoTargetMessage);
  return true;
}

void Tcomplex::btnMashiClick(ui::TObject*) {
  if (Model.ModeButtonsLocked || RefuseModeWithoutTargets(kComplexModeMashi)) return;
  StringGrid4.SetRow(StringGrid4.FixedRows());
  ResetSelection();
  ResetModeButtons();
  Model.EditMode = kComplexModeMashi;
  // Has to come before SetupModePanel, whose ShowSideTab reads it: thickening opens on the
  // specification tab, not on the list.
  SideTab = 1;
  SetupModePanel();
  Model.ThickeningEntryOn = true;
  PaintBox1.Invalidate();
  cbFloorCopy.SetWidth(113);
  cbFloorCopy.Show();
  cbFloorCopy.SetText("梁増打階コピー");
}

void Tcomplex::btnOpeningClick(ui::TObject*) {
  if (Model.ModeButtonsLocked || RefuseModeWithoutTargets(kComplexModeOpening)) return;
  // Sizes left from an earlier free opening must go: TakeFreeOpeningSize falls back on them when
  // only one of the two is typed, so an old width would be joined to a new height.
  Model.FreeOpeningW = kNotSet;
  Model.FreeOpeningH = kNotSet;
  EnterMode(kComplexModeOpening);
  SetupModePanel();
  FillOpeningList();
  Edit4.SetHeight(0);
  Edit4.Hide();
  PaintBox1.Invalidate();
}

void Tcomplex::btnSlitClick(ui::TObject*) {
  if (Model.ModeButtonsLocked || RefuseModeWithoutTargets(kComplexModeSlit)) return;
  EnterMode(kComplexModeSlit);
  // No wall is shown yet: the table and the slit list show the current floor
  // until a wall of another floor is picked (全階入力).
  Model.ViewFloor = Model.CurFloor;
  ClearAllMarks();
  SetupModePanel();
  FillSlitList();
  PaintBox1.Invalidate();
}

void Tcomplex::Button3Click(ui::TObject*) {
  cbFloorCopy.Hide();
  cbFloorCopy.SetText("梁増打階コピー");
  PaintBox1.SetCursor(ui::crDefault);
  // Tested while EditMode still holds the mode being left; after the reset below the data table
  // would never be closed here.
  if (Model.EditMode >= kComplexModeMashi && Model.EditMode <= kComplexModeSlit && Input.CloseDataTable)
    Input.CloseDataTable();
  // Entering the mode locked the buttons, so this flip frees them.
  ResetModeButtons();
  Model.EditMode = kComplexModeNone;
  HideSidePanel();
  CloseDetailPanel();
  Model.ThickeningEntryOn = false;
  ClearAllMarks();
  PaintBox1.Invalidate();
  ResetPopupItems();
  Button21.Hide();
  btnSpecChange.SetCaption("仕様変更");
  SpecChangeOn = false;
  View.BitBtn5msTag = 0;
}

void Tcomplex::ShowTab(ui::TPanel& tab, const std::string& caption, int width) {
  tab.SetCaption(caption);
  tab.SetWidth(width);
  tab.Show();
}

// Rebuilds the side panel for Model.EditMode: everything is hidden and the common heights and menu
// items restored, then the mode's case shows what it needs. No case has to undo another mode's
// controls, but a control added to one case must also join the hide list.
void Tcomplex::SetupModePanel() {
  for (TComplexRec& member : Model.MembersOf(Model.CurFloor)) {
    member.ColourMark = 0;
    member.GroupMarker = 0;
  }
  for (ui::TControl* group :
       std::initializer_list<ui::TControl*>{&pnMashiList, &Panel25, &Memo1, &pnSlit, &pnOpening, &Panel50, &Button14,
                                            &RadioGroup1, &pnTabs, &pnFlags, &rgTarget, &gbFrameEntry,
                                            &pnFrameChecks})
    group->Hide();
  Panel30.SetHeight(0);
  Edit4.SetHeight(0);
  Edit4.Hide();
  Panel28.SetHeight(24);
  // All seven start enabled and the cases take away: thickening and opening lose N7 and N8, slit
  // loses all seven, the remaining modes keep them.
  for (ui::TMenuItem* item : {N4, N5, N9, N10, N12, N7, N8}) item->SetEnabled(true);
  pnTab1.Hide();
  Panel17.Show();
  Panel17.SetWidth(kSideWidth);
  RefitPlan();
  const int third = kSideWidth / 3;
  const int half = kSideWidth / 2;
  switch (Model.EditMode) {
    case kComplexModeMashi:
      Panel16.Show();
      Button14.Show();
      pnTabs.Show();
      pnFlags.Show();
      pnMashiList.Show();
      ShowTab(pnTab0, "概要", third);
      ShowTab(pnTab1, "仕様確認", third);
      pnTab1.SetLeft(third);
      edAtsu1.Clear();
      edAtsu2.Clear();
      N7->SetEnabled(false);
      N8->SetEnabled(false);
      // Decides the content last: it hides pnMashiList again unless SideTab is 0, and shows
      // Panel25 when it is 1.
      ShowSideTab();
      break;
    case kComplexModeOpening:
      RadioGroup1.Items.Assign({"個別壁入力", "通り壁入力"});
      RadioGroup1.SetItemIndex(0);
      RadioGroup1.Show();
      pnTabs.Show();
      pnOpening.Show();
      pnOpeningChecks.SetHeight(33);
      Panel28.SetCaption("建具リスト（W*H）　☆＝異形");
      CheckBox9.SetCaption("任意開口の作成と設定");
      CheckBox9.SetChecked(false);
      CheckBox8.Show();
      CheckBox8.SetChecked(true);
      ShowTab(pnTab0, "建具リスト", half);
      Panel16.Hide();
      N7->SetEnabled(false);
      N8->SetEnabled(false);
      break;
    case kComplexModeSlit:
      RadioGroup1.Items.Assign({"階毎入力", "全階入力"});
      RadioGroup1.SetItemIndex(0);
      RadioGroup1.Show();
      Button14.Show();
      pnTabs.Show();
      pnSlit.Show();
      ShowTab(pnTab0, "パタン", half);
      Panel47.SetCaption("");
      for (ui::TMenuItem* item : {N4, N5, N9, N10, N12, N7, N8}) item->SetEnabled(false);
      ShowSideTab();
      break;
    case kComplexModeAttached:
      rgTarget.SetHeight(kTargetHeight);
      rgTarget.Show();
      pnOpening.Show();
      Panel28.SetHeight(0);
      CheckBox9.SetCaption("自由角度で持ち出す");
      CheckBox8.Hide();
      pnOpeningChecks.SetHeight(kOneCheckHeight);
      break;
    case kComplexModeFrame:
      gbFrameEntry.SetHeight(kFrameEntryHeight);
      gbFrameEntry.Show();
      pnFrameChecks.SetHeight(kFrameChecksHeight);
      pnFrameChecks.Show();
      pnOpening.Show();
      Panel28.SetHeight(0);
      CheckBox9.SetCaption("フレーム用補助線を引く");
      CheckBox8.Hide();
      pnOpeningChecks.SetHeight(kOneCheckHeight);
      CheckBox9.SetChecked(false);
      break;
    case kComplexModeVe: Panel50.Show(); break;
    default: break;
  }
  // The third tab follows the shown ones.
  pnTab0.SetLeft(0);
  // Only thickening shows pnTab1, so its visibility tells thirds from halves. With 200 / 3 = 66
  // the last tab starts at 132 and takes the remaining 68; otherwise it starts at 100 and is 100
  // wide.
  pnTab2.SetLeft(pnTab1.Visible() ? 2 * third : half);
  pnTab2.SetWidth(pnTab1.Visible() ? kSideWidth - 2 * third : kSideWidth - half);
}

// Sender has to be one of the tab panels, as the cast does not check it; its Tag is the index
// ShowSideTab works with.
void Tcomplex::TabClick(ui::TObject* Sender) {
  SideTab = static_cast<ui::TPanel*>(Sender)->Tag;
  ShowSideTab();
}

// Fields with a fixed mark go back to that mark, not to blank; formulas, names and multipliers are
// emptied.
void Tcomplex::ResetSpecTexts() {
  for (ui::TEdit* e : {&edKataKei, &edHoopKei, &edHaraKei, &edAdd1Kei, &edAdd2Kei}) e->SetText("D");
  for (ui::TEdit* e : {&edKataHonsu, &edHaraHonsu, &edAdd1Honsu, &edAdd2Honsu}) e->SetText("本");
  edHoopHonsu.SetText("@");
  for (ui::TEdit* e : {&edKataFormula, &edHoopFormula, &edHaraFormula, &edAdd1Formula, &edAdd2Formula, &edAdd1Name,
                       &edAdd2Name, &edAdd1Multi, &edAdd2Multi})
    e->Clear();
  CheckBox3.SetChecked(false);
}

// Shows the content of SideTab for the current mode. All contents are hidden and all tabs raised
// first, so an index outside 0 to 2 leaves no tab lowered and no content shown.
void Tcomplex::ShowSideTab() {
  for (ui::TControl* content :
       std::initializer_list<ui::TControl*>{&pnMashiList, &Panel25, &Memo1, &pnSlit, &pnOpening})
    content->Hide();
  for (ui::TPanel* tab : {&pnTab0, &pnTab1, &pnTab2}) tab->SetBevelOuter(ui::TPanel::bvRaised);
  ui::TPanel* tabs[] = {&pnTab0, &pnTab1, &pnTab2};
  if (SideTab >= 0 && SideTab <= 2) tabs[SideTab]->SetBevelOuter(ui::TPanel::bvLowered);
  switch (SideTab) {
    case 0:
      if (Model.EditMode == kComplexModeMashi) {
        pbMashiSketch.SetHeight(0);
        pnMashiList.Show();
      } else if (Model.EditMode == kComplexModeOpening) {
        pnOpening.Show();
      } else if (Model.EditMode == kComplexModeSlit) {
        ShowWallInfo();
        pnSlit.Show();
      }
      break;
    case 1:
      // The specification tab has content in thickening mode alone.
      if (Model.EditMode != kComplexModeMashi) break;
      Panel25.Show();
      PaintBox10.SetHeight(Panel25.Height() / 5);
      memoFormulaNote.SetHeight(0);
      // Runs before FillSpecSections, so that without a valid member the fields show bare marks
      // and not the values of the member shown before.
      ResetSpecTexts();
      {
        // Kept signed: an empty list gives an upper bound of -1, where an unsigned size less one
        // would wrap to a huge number. Index 0 is not accepted; with 4 entries, 1 to 3 pass.
        const auto count = static_cast<std::int32_t>(Model.MembersOf(Model.CurFloor).size());
        if (Model.SelectedMember >= 1 && Model.SelectedMember <= count - 1 && Input.FillSpecSections)
          Input.FillSpecSections();
      }
      break;
    case 2: {
      Memo1.Clear();
      Memo1.Lines().Assign(HelpLines(Model.EditMode));
      Memo1.Show();
      break;
    }
    default: break;
  }
}

}  // namespace vorn
