/*
 * Connects the erase, copy, reload and position controls to handlers that question the user and
 * then change w.Model through the data operations. Erasing a floor or a member keeps the current
 * mode and ends in RefreshAfterChange. Erasing all floors and reloading openings go through
 * LeaveMode, while the floor copy enters thickening mode again through btnMashiClick. The handlers
 * share EditMode, which selects the wording and the records, and ModeButtonsLocked, which is
 * preset because ResetModeButtons only flips it.
 */
#include "composite/window/complex_operations.h"

#include <string>

#include "app/typed_pick.h"
#include "app/program_tables.h"
#include "composite/complex_lists.h"
#include "composite/window/complex_table_panel.h"
#include "composite/window/complex_window.h"
#include "composite/window/edit/data_operations.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace ui = platform::ui;

namespace {

// What the floor-copy box shows while no copy is being chosen.
constexpr char kFloorCopyCaption[] = "梁増打階コピー";

// A floor outside the table gives an empty name instead of reading past its end.
std::string FloorName(std::int32_t floor) {
  return floor >= 0 && floor < static_cast<std::int32_t>(std::size(FloorNames)) ? FloorNames[floor].str() : "";
}

// Any answer but Yes counts as a refusal, Cancel and a closed box included.
bool Confirm(const std::string& text, ui::TMsgDlgButtons buttons = ui::mbYesNo) {
  return ui::MessageDlg(text, ui::mtConfirmation, buttons) == ui::mrYes;
}

// The data table and both views show the lists as they are now.
void RefreshAfterChange(Tcomplex& w) {
  w.ShowComplexDataGrid();
  w.PaintBox1.Invalidate();
  w.PaintBox2.Invalidate();
}

// 全ﾃﾞｰﾀ抹消 and the opening reloads end the mode with the mode buttons enabled.
void LeaveMode(Tcomplex& w) {
  w.Table->Close();
  w.cbFloorCopy.Hide();
  // Set to true first, whatever it was, so that the flip in ResetModeButtons always ends with the
  // buttons enabled.
  w.Model.ModeButtonsLocked = true;
  w.ResetModeButtons();
  w.Model.EditMode = kComplexModeNone;
  w.HideSidePanel();
  w.CloseDetailPanel();
  w.Model.ThickeningEntryOn = false;
  w.ClearAllMarks();
  w.PaintBox1.Invalidate();
  w.OpeningListInUse = false;
  // 1 is kOutlineNone in complex_opening_lists.cpp: a click in ListBox1 then changes no chosen
  // opening.
  w.View.ListBox1Tag = 1;
}

void FloorEraseClick(Tcomplex& w) {
  const std::int32_t mode = w.Model.EditMode;
  const char* word = mode == kComplexModeMashi     ? "梁打増し"
                     : mode == kComplexModeOpening ? "壁開口"
                     : mode == kComplexModeSlit    ? "構造スリット"
                                                   : "";
  if (!w.AskYesNo(FloorName(w.Model.CurFloor) + "の" + word + "のﾃﾞｰﾀを全部抹消してよろしいですか？")) return;
  // Opening mode needs a second Yes, as the plan's openings go too; the other modes pass straight
  // on. A No here skips the erasing, and the refresh below still runs.
  if (mode != kComplexModeOpening || w.AskYesNo("伏図の開口部も抹消されますが、実行してよろしいですか？"))
    EraseFloorRecords(w.Model, mode, w.View.WorkMashi);
  if (mode == kComplexModeSlit) w.FillSlitList();
  RefreshAfterChange(w);
}

void MemberEraseClick(Tcomplex& w) {
  const std::int32_t mode = w.Model.EditMode;
  const char* word = mode == kComplexModeMashi     ? "梁の打増し"
                     : mode == kComplexModeOpening ? "壁の開口"
                     : mode == kComplexModeSlit    ? "壁の構造スリット"
                                                   : "";
  if (!w.AskYesNo(std::string("選択されている") + word + "のﾃﾞｰﾀを抹消してよろしいですか？")) return;
  EraseMemberRecords(w.Model, mode);
  if (mode == kComplexModeSlit) w.FillSlitList();
  RefreshAfterChange(w);
}

void AllEraseClick(Tcomplex& w) {
  if (!w.AskYesNo("全階の複合部材のデータ（梁増打、構造スリット）を抹消します。実行してよろしいですか？")) return;
  EraseAllMashiAndSlits(w.Model);
  // The lists are loaded again after the erasing and before SaveFloorData, which comes last.
  LoadAllComplexLists(w.Model);
  LeaveMode(w);
  w.SaveFloorData();
}

void FloorCopySelect(Tcomplex& w) {
  TComplexModel& m = w.Model;
  const int index = w.cbFloorCopy.ItemIndex();
  // The box lists floors from the top down: with FloorCount 5, index 0 is floor 5 and index 4 is
  // floor 1. With nothing chosen the index is negative, and the test below stops before source is
  // used.
  const std::int32_t source = m.FloorCount - index;
  const bool go = index >= 0 &&
                  Confirm(FloorName(source) + "　から " + FloorName(m.CurFloor) + "　へ梁増打ﾃﾞｰﾀをコピーしてもよろしいですか？") &&
                  (m.Data.MashiList.empty() ||
                   w.AskYesNo(FloorName(m.CurFloor) + "(現階）に梁増打ﾃﾞｰﾀが存在しますが、上書きしてもよろしいですか？"));
  if (go) {
    const std::int32_t dropped = CopyFloorMashi(m, source);
    if (dropped > 0) w.ShowMessage(CopyDropMessage(dropped));
    if (w.Input.RecalcFloorMashi) w.Input.RecalcFloorMashi();
    // Back in thickening mode, as its button enters it.
    m.ModeButtonsLocked = false;
    // Returns at once if the lock is on, hence the false above; its own flip then locks the
    // buttons again.
    w.btnMashiClick(&w.btnMashi);
    if (w.Table->IsOpen()) w.ShowComplexDataGrid();
  }
  // Reached after a refusal as well, so the box never keeps a floor name.
  w.cbFloorCopy.SetText(kFloorCopyCaption);
}

void ReloadOpeningsClick(Tcomplex& w, bool allFloors) {
  const char* scope = allFloors ? "全階" : "この階";
  if (!w.AskYesNo(std::string(scope) +
                  "の壁開口部を伏図の最新のデータと置き換えます。\r\n\r\n複合部材で入力された開口部は抹消されます。\r\n\r\n実行してよろしいですか？"))
    return;
  ReloadPlacedOpenings(w.Model, allFloors);
  LeaveMode(w);
}

// The first question explains the operation, the second names the floor; both need a Yes before a
// position changes.
void OpeningPosClick(Tcomplex& w) {
  if (!Confirm("ここでは、開口部入力時やスリット入力時に開口表示位置がずれている場合\r\n開口位置の初期設定を行います。"
               "作業を行いますか？"))
    return;
  if (!Confirm(FloorName(w.Model.CurFloor) + "の開口位置を初期設定します。\r\n実行してよろしいですか？", ui::mbYesCancel))
    return;
  ResetOpeningPositions(w.Model);
}

}  // namespace

void InstallComplexOperations(Tcomplex& w) {
  w.btnFloorErase.OnClick = [&w](ui::TObject*) { FloorEraseClick(w); };
  // Copies the handler just assigned, so it must follow that line; the panel's button and the
  // table's then do the same.
  w.Table->btnFloorErase.OnClick = w.btnFloorErase.OnClick;
  w.Table->btnMemberErase.OnClick = [&w](ui::TObject*) { MemberEraseClick(w); };
  w.btnAllErase.OnClick = [&w](ui::TObject*) { AllEraseClick(w); };
  // A floor name picked from the list starts the copy; the box's own text is its caption.
  w.cbFloorCopy.OnSelect = [&w](ui::TObject*) { FloorCopySelect(w); };
  // A floor name typed, then Enter or any other way out, starts the copy as
  // the pick does; another text is told, the caption comes back and the
  // cursor stays.
  WireTypedPick(w.cbFloorCopy, {"階", "コピー元の階", [&w] { w.cbFloorCopy.SetText(kFloorCopyCaption); },
                                 [&w](const std::string& m) { w.ShowMessage(m); },
                                 [&w](int item) {
                                   // FloorCopySelect reads the floor from ItemIndex, so the typed
                                   // item has to be selected first.
                                   w.cbFloorCopy.SetItemIndex(item);
                                   FloorCopySelect(w);
                                   return true;
                                 }});
  w.btnAllOpeningUpdate.OnClick = [&w](ui::TObject*) { ReloadOpeningsClick(w, true); };
  w.btnAllOpeningUpdate.SetHint("最新の伏図の壁開口部を呼び込みます");
  w.btnOpeningUpdate.OnClick = [&w](ui::TObject*) { ReloadOpeningsClick(w, false); };
  w.btnOpeningPos.OnClick = [&w](ui::TObject*) { OpeningPosClick(w); };
}

}  // namespace vorn
