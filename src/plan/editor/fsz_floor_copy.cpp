// The floor-copy panel of the plan window: the list of floors, the copy
// direction, the checks and the copy run (the copy itself is floor_copy).

#include "app/program_tables.h"
#include "plan/editor/floor_copy.h"
#include "plan/editor/fsz_window.h"
#include "plan/model/floor_plan_files.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace ui = platform::ui;

namespace {

constexpr int kCopyPanelWidth = 202;
constexpr int kCopyPanelHeight = 330;

}  // namespace

// Names, places and wires the controls of the copy panel. The panel itself stays hidden at zero
// size until bbFzDataCopyClick centres it; the children are placed for the full 202 by 330 from
// the start.
void TFsz::LayoutFloorCopyPanel() {
  bbFzDataCopy.Name = "bbFzDataCopy";
  bbFzDataCopy.SetHint("他の階との伏図データのコピー");
  bbFzDataCopy.OnClick = [this](ui::TObject*) { bbFzDataCopyClick(); };
  pnFzDataCopy.Name = "pnFzDataCopy";
  pnFzDataCopy.SetBounds(0, 0, 0, 0);
  pnFzDataCopy.SetVisible(false);
  const int w = kCopyPanelWidth - 8;
  lbFzDataCopyCap.Name = "lbFzDataCopyCap";
  lbFzDataCopyCap.AutoSize = false;
  lbFzDataCopyCap.SetAlignment(ui::taCenter);
  lbFzDataCopyCap.SetBounds(4, 4, w, 18);
  lbCurrentFLinCopy.Name = "lbCurrentFLinCopy";
  lbCurrentFLinCopy.AutoSize = false;
  lbCurrentFLinCopy.SetBounds(4, 24, w, 18);
  rgCopyCondition.Name = "rgCopyCondition";
  rgCopyCondition.SetBounds(4, 44, w, 64);
  rgCopyCondition.Items.Add("他階から");
  rgCopyCondition.Items.Add("他 階 へ");
  rgCopyCondition.SetItemIndex(0);
  rgCopyCondition.OnClick = [this](ui::TObject*) { rgCopyConditionClick(); };
  lbxFzDataCopy.Name = "lbxFzDataCopy";
  // The list gets 330 - 112 - 40 = 178 pixels and ends at 290, six above the buttons, which start
  // at 296.
  lbxFzDataCopy.SetBounds(4, 112, w, kCopyPanelHeight - 112 - 40);
  lbxFzDataCopy.OnClick = [this](ui::TObject*) { lbxFzDataCopyClick(); };
  bbFzCopyExec.Name = "bbFzCopyExec";
  bbFzCopyExec.SetBounds(4, kCopyPanelHeight - 34, 94, 28);
  bbFzCopyExec.OnClick = [this](ui::TObject*) { bbFzCopyExecClick(); };
  bbFzCopyCancel.Name = "bbFzCopyCancel";
  bbFzCopyCancel.SetBounds(104, kCopyPanelHeight - 34, 94, 28);
  bbFzCopyCancel.OnClick = [this](ui::TObject*) { bbFzCopyCancelClick(); };
}

void TFsz::bbFzDataCopyClick() {
  TFszModel& m = Model();
  if (!floorShown_) return;
  // The floors are loaded one after the other: no pick may outlive that.
  ResetFszEditMode();
  ShowOuterEndButton(false);
  m.SubMode = 0;
  HighlightToolButton();
  const std::int32_t shown = CurFloor;
  // The listing loads the floors one by one into this same model, so the shown plan must be on
  // file before it starts or its edits would be lost.
  SaveFloorPlan(m);
  copyLines_ = ListCopyFloors(m, shown);
  lbxFzDataCopy.Items.Clear();
  for (const TCopyFloorLine& line : copyLines_) lbxFzDataCopy.Items.Add(line.Text);
  lbCurrentFLinCopy.SetCaption(cbFloor.Text());
  // Called directly so that the list's selection mode fits the direction already set, without
  // waiting for a click on the group.
  rgCopyConditionClick();
  const int left = sbFszH.ViewWidth() / 2 - kCopyPanelWidth / 2;
  const int top = sbFszH.ViewHeight() / 2 - kCopyPanelHeight / 2;
  // The centre is worked out in the visible part and the scroll offset is added: a view 1000 wide
  // gives left 500 - 101 = 399, and 699 when scrolled by 300.
  pnFzDataCopy.SetBounds(left + sbFszH.HorzScrollPos(), top + sbFszH.VertScrollPos(), kCopyPanelWidth,
                         kCopyPanelHeight);
  pnFzDataCopy.SetVisible(true);
  pnFzDataCopy.BringToFront();
}

// Copying from another floor takes one source; copying to others allows several targets.
void TFsz::rgCopyConditionClick() { lbxFzDataCopy.SetMultiSelect(rgCopyCondition.ItemIndex() != 0); }

// Gives early notice while a source is being picked. The choice stays selected, and
// bbFzCopyExecClick runs its own checks before it copies.
void TFsz::lbxFzDataCopyClick() {
  if (rgCopyCondition.ItemIndex() != 0) return;
  const int i = lbxFzDataCopy.ItemIndex();
  if (i < 0 || i >= static_cast<int>(copyLines_.size())) return;
  if (CopyLineFloor(i) == CurFloor)
    ui::ShowMessage(kCopySameFloor);
  else if (!copyLines_[i].Named)
    ui::ShowMessage(kCopyNoSource);
}

void TFsz::bbFzCopyExecClick() {
  TFszModel& m = Model();
  const std::int32_t shown = CurFloor;
  const bool fromOther = rgCopyCondition.ItemIndex() == 0;
  std::vector<std::int32_t> floors;
  const int lines = std::min(lbxFzDataCopy.Items.Count(), static_cast<int>(copyLines_.size()));
  for (int i = 0; i < lines; ++i) {
    const bool chosen = fromOther ? i == lbxFzDataCopy.ItemIndex() : lbxFzDataCopy.Selected(i);
    if (chosen) floors.push_back(CopyLineFloor(i));
  }
  if (!fromOther) {
    const std::string skipped = SkipShownFloor(floors, shown);
    if (!skipped.empty()) ui::ShowMessage(skipped);
  }
  // A refused copy changes nothing and leaves the panel for another choice.
  const std::string refusal = FloorCopyRefusal(m, shown, fromOther, floors);
  if (!refusal.empty()) {
    ui::ShowMessage(refusal);
    return;
  }
  // Asked once, and only about the floors that will be written.
  bool named = false;
  for (std::int32_t floor : floors) named = named || copyLines_[static_cast<std::size_t>(FloorCount - floor)].Named;
  if (!fromOther && named && ui::MessageDlg(kCopyOverwrite, ui::mtConfirmation, ui::mbYesNo) != ui::mrYes)
    floors.clear();
  for (std::int32_t floor : floors) {
    // Copying out reloads the source for each target, so name conversions made for one target do
    // not carry over to the next. An unreadable source ends the run.
    const bool copied = fromOther ? CopyFloorPlan(m, floor, shown) : CopyFloorPlan(m, shown, floor);
    if (!copied) break;
  }
  // After a copy CurFloor is the target and the model holds converted names, so the shown floor is
  // read again before the combos are filled from it.
  ReloadFloorPlan(m, shown);
  FillPlanCombos();
  ClearFszSelection();
}

void TFsz::bbFzCopyCancelClick() {
  ReloadFloorPlan(Model(), CurFloor);
  ResetFszEditMode();
}

}  // namespace vorn
