#pragma once
// TFsz (form "Fsz", "伏図作成"): the framing-plan window of one floor at a
// time. It loads the grid copy and floor 1 when shown, saves the floor left
// and loads the chosen one on a floor change, and on close saves the floor
// shown and visits every floor once. The painting of the plan box, its rulers
// and the region indicator is plan_painting / plan_rulers; the editing logic
// (entry commit, line tools, spans, slants) lives in its own files of this
// area and reaches the window through the model and the editor state.

#include <cstdint>
#include <memory>
#include <string>

#include "plan/editor/plan_editor_state.h"
#include "plan/model/fsz_model.h"
#include "plan/model/plan_drawing.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/timer.h"

namespace vorn {

// The floor shown when the plan window last closed (the composite editor reads it).
extern std::int32_t LastFloor;

class TFsz : public platform::ui::TForm {
 public:
  // `workDir` is TSecondMenu.WorkDir; the two colours are TSecondMenu.PlanColor and MsgColor.
  TFsz(platform::ui::TForm* owner, std::string workDir, std::int32_t planColor, std::int32_t msgColor);
  ~TFsz() override;

  // Tool bar.
  platform::ui::TPanel pnFunction{this};
  platform::ui::TComboBox cbFloor{&pnFunction, platform::ui::csDropDownList};
  platform::ui::TComboBox cbPart{&pnFunction, platform::ui::csDropDownList};
  platform::ui::TCheckBox cbName{&pnFunction, "名"};
  platform::ui::TCheckBox cbComrade{&pnFunction, "同"};
  platform::ui::TPanel pnXY_Check{&pnFunction, "XY"};
  // Member tools (two pages) and line tools (two pages).
  platform::ui::TButton bbItem1{&pnFunction};
  platform::ui::TButton bbItem2{&pnFunction};
  platform::ui::TButton bbItem3{&pnFunction};
  platform::ui::TButton bbItem4{&pnFunction};
  platform::ui::TButton bbItem5{&pnFunction};
  platform::ui::TButton bbItem6{&pnFunction};
  platform::ui::TButton bbItem7{&pnFunction};
  platform::ui::TButton bbObjMaterial{&pnFunction, "→"};
  platform::ui::TButton bbXingOnLine{&pnFunction};
  platform::ui::TButton bbXingOffLine{&pnFunction};
  platform::ui::TButton bbStLineAdd{&pnFunction};
  platform::ui::TButton bbRLineAdd{&pnFunction};
  platform::ui::TButton bbXingDel{&pnFunction};
  platform::ui::TButton bbLineDel{&pnFunction};
  platform::ui::TButton bbStreetName{&pnFunction, "→"};
  platform::ui::TButton bbZoom{&pnFunction, "Zm"};
  platform::ui::TButton bbSizeOrg{&pnFunction, "全図"};
  platform::ui::TButton bbAngleLn{&pnFunction, "線外点（角度）"};
  // Export-and-close (hidden until a composite export in the window shows it).
  platform::ui::TPanel Panel29{&pnFunction};
  platform::ui::TButton Button1{&Panel29, "複合部材用データを作成後、閉じる"};

  // Rulers: X above the plan box, Y at its left.
  platform::ui::TPanel pnXRuler{this};
  platform::ui::TPanel pnRulerCorner{&pnXRuler};
  platform::ui::TScrollBox sbXStreet{&pnXRuler};
  platform::ui::TPaintBox pbXStreet{&sbXStreet};
  platform::ui::TScrollBox sbYStreet{this};
  platform::ui::TPaintBox pbYStreet{&sbYStreet};

  // The opening panel (width 0 while hidden) with the opening-type list.
  platform::ui::TPanel pnFixList{this};
  platform::ui::TListBox lbxFixList{&pnFixList};

  // The vertical-section pane below the plan (height 0 while closed).
  platform::ui::TPanel pnFszVBottom{this};
  platform::ui::TScrollBox sbFszVBottomL{&pnFszVBottom};
  platform::ui::TPaintBox pbFszVBottomL{&sbFszVBottomL};

  // The plan box.
  platform::ui::TScrollBox sbFszH{this};
  platform::ui::TPaintBox pbFszH{&sbFszH};

  // Timer 1: scrolls the plan box while a drag leaves it (60 ms).
  platform::ui::TTimer Timer1;

  // The floor shown and the editor's own state.
  TFszModel& Model() { return *model_; }
  TPlanEditorState State;

  // Handlers.
  void FormCreate();
  void LayoutTools();
  void Display_Color_Set();
  void FormShow();
  void cbFloorChange();
  // The opening types offered for walls: all but the "FX" types, with their
  // wall girder after "..." where they have one.
  void FillOpeningList();
  void cbPartChange();
  void bbItemClick(std::int32_t n);
  void bbObjMaterialClick();
  void bbStreetNameClick();
  void LineToolClick(std::int32_t n);
  void bbXingDelClick();
  void bbSizeOrgClick();
  void bbAngleLnClick();
  // The second line page's 抹消: the floor rebuilt from the grid after a question.
  void FloorReset();
  // Saves the floor, clears the composite data the user agrees to drop,
  // writes every floor's composite plan files and closes the window.
  void Button1Click();
  // The second line page's 断面: opens or closes the vertical-section pane.
  void ToggleSectionPane();
  void pbFszVBottomLPaint();
  // The mouse on the plan box: a left press runs timer 1 until the release;
  // the pointer's last position is what the timer scrolls towards.
  void pbFszHMouseDown(platform::ui::TMouseButton button, int x, int y);
  void pbFszHMouseMove(int x, int y);
  void pbFszHMouseUp(platform::ui::TMouseButton button, int x, int y);
  // One timer tick: a bar scrolls one step (20 pixels) towards the pointer
  // outside the view, and the rubber band's far corner follows it.
  void WMTimer();
  // Captions and hints of the tool buttons for the part and pages in use.
  void RefreshPartTools();
  // Ends the current tool's interaction: panels hidden, then ClearFszSelection.
  void ResetFszEditMode();
  // Every mark cleared, selections none, the plan repainted (once skipped
  // after a commit that redrew itself while the redraw setting is off).
  void ClearFszSelection();
  // Where the information panel opens: 0 near the mouse, 1..4 the corners.
  std::int32_t InfoPanelPos = 0;
  void FormClose();
  void FormDestroy();
  void pbFszHPaint();
  void pbXStreetPaint();
  void pbYStreetPaint();

 private:
  std::unique_ptr<TFszModel> model_;
  TPlanDrawTarget target_;
  std::string workDir_;
  std::int32_t planColor_;
  std::int32_t msgColor_;
  // Pointer position relative to the visible part of the plan box.
  int viewCursorX_ = 0, viewCursorY_ = 0;
  // False while the window shows no floor (no grid): closing saves nothing.
  bool floorShown_ = false;
};

// The program-wide plan window while one is open.
extern TFsz* Fsz;

}  // namespace vorn
