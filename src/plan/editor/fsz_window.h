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
#include <optional>
#include <string>
#include <vector>

#include "plan/editor/floor_copy.h"
#include "plan/editor/plan_editor_state.h"
#include "plan/editor/plan_entry_texts.h"
#include "plan/editor/plan_hover.h"
#include "plan/editor/plan_node_rotation.h"
#include "plan/model/fsz_model.h"
#include "plan/model/plan_drawing.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/string_grid.h"
#include "platform/ui/timer.h"

namespace vorn {

// The floor shown when the plan window last closed (the composite editor reads it).
extern std::int32_t LastFloor;
// 100 while the bulk rename of wall openings is active: a pick in the opening
// list fills the rename edits instead of the opening entry. Else 0.
extern std::int32_t FixRenameMode;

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
  // The floor copy (its panel floats over the plan box) and the automatic
  // outer ends (shown with the outer-end tool of slabs and mat slabs).
  platform::ui::TButton bbFzDataCopy{&pnFunction, "コピ-"};
  platform::ui::TButton Button2{&pnFunction, "外端自動設定"};

  // The bulk rename of wall openings, a strip under the tool bar shown with
  // the wall-opening tool (height 0 while hidden).
  platform::ui::TPanel Panel30{this};
  platform::ui::TPanel Panel31{&Panel30, "建具名称一括変更開始"};
  platform::ui::TLabel Label7{&Panel30};
  platform::ui::TEdit edNameBefore{&Panel30};
  platform::ui::TLabel lbNameArrow{&Panel30, "⇒"};
  platform::ui::TEdit edNameAfter{&Panel30};
  platform::ui::TPanel Panel32{&Panel30, "実行"};

  // Rulers: X above the plan box, Y at its left.
  platform::ui::TPanel pnXRuler{this};
  platform::ui::TPanel pnRulerCorner{&pnXRuler};
  platform::ui::TScrollBox sbXStreet{&pnXRuler};
  platform::ui::TPaintBox pbXStreet{&sbXStreet};
  platform::ui::TScrollBox sbYStreet{this};
  platform::ui::TPaintBox pbYStreet{&sbYStreet};

  // The opening panel (width 0 while hidden): the position pad 1..9, A..F,
  // the multipliers x1..x10, and the lists of opening types, region opening
  // sizes and step sizes (fsz_opening_panel.cpp).
  platform::ui::TPanel pnFixList{this};
  platform::ui::TPanel pnFixLocate{&pnFixList};
  platform::ui::TLabel lbRebarCap{&pnFixLocate, "開口補強"};
  platform::ui::TLabel lbFixReBar{&pnFixLocate};
  platform::ui::TPanel pnOpenLocation1{&pnFixList};
  platform::ui::TPanel pnFix1{&pnOpenLocation1, "1"}, pnFix2{&pnOpenLocation1, "2"}, pnFix3{&pnOpenLocation1, "3"};
  platform::ui::TPanel pnFix4{&pnOpenLocation1, "4"}, pnFix5{&pnOpenLocation1, "5"}, pnFix6{&pnOpenLocation1, "6"};
  platform::ui::TPanel pnFix7{&pnOpenLocation1, "7"}, pnFix8{&pnOpenLocation1, "8"}, pnFix9{&pnOpenLocation1, "9"};
  platform::ui::TPanel pnOPenLocation2{&pnFixList};
  platform::ui::TPanel pnFix10{&pnOPenLocation2, "A"}, pnFix11{&pnOPenLocation2, "B"}, pnFix12{&pnOPenLocation2, "C"};
  platform::ui::TPanel pnOpenLocation3{&pnFixList};
  platform::ui::TPanel pnFix13{&pnOpenLocation3, "D"}, pnFix14{&pnOpenLocation3, "E"}, pnFix15{&pnOpenLocation3, "F"};
  platform::ui::TPanel pnMultiBase{&pnFixList};
  platform::ui::TButton bbMul1{&pnMultiBase, "x1"}, bbMul2{&pnMultiBase, "x2"}, bbMul3{&pnMultiBase, "x3"};
  platform::ui::TButton bbMul4{&pnMultiBase, "x4"}, bbMul5{&pnMultiBase, "x5"}, bbMul6{&pnMultiBase, "x6"};
  platform::ui::TButton bbMul7{&pnMultiBase, "x7"}, bbMul8{&pnMultiBase, "x8"}, bbMul9{&pnMultiBase, "x9"};
  platform::ui::TButton bbMul10{&pnMultiBase, "x10"};
  platform::ui::TPanel Panel2{&pnFixList};
  platform::ui::TLabel lbOpenMember{&Panel2, "建具符号(W*H)"};
  platform::ui::TPanel Panel3{&pnFixList};
  platform::ui::TLabel lbOpenSumCap{&Panel3, "開口数"};
  platform::ui::TLabel lbOpenSum{&Panel3};
  platform::ui::TPanel Panel6{&pnFixList};
  platform::ui::TListBox lbxFixList{&Panel6};
  platform::ui::TListBox lbxSPOPen{&Panel6};
  platform::ui::TListBox lbxSPStep{&Panel6};

  // The vertical-section pane below the plan (height 0 while closed).
  platform::ui::TPanel pnFszVBottom{this};
  platform::ui::TScrollBox sbFszVBottomL{&pnFszVBottom};
  platform::ui::TPaintBox pbFszVBottomL{&sbFszVBottomL};

  // The plan box.
  platform::ui::TScrollBox sbFszH{this};
  platform::ui::TPaintBox pbFszH{&sbFszH};

  // The floating information panel over the plan box: the heading and one
  // sub-panel of entry controls per tool (fsz_info_panels.cpp).
  platform::ui::TPanel pnInfo{&sbFszH};
  platform::ui::TLabel lbInfo{&pnInfo};
  platform::ui::TPanel pnInfoFCName{&pnInfo};
  platform::ui::TComboBox cbxFCName{&pnInfoFCName};
  platform::ui::TPanel pnInfoFCRefFace{&pnInfo};
  platform::ui::TComboBox cbxFCRefFace1{&pnInfoFCRefFace};
  platform::ui::TButton bbFCRefFace1{&pnInfoFCRefFace, "面ｾｯﾄ"};
  platform::ui::TComboBox cbxFCRefFace2{&pnInfoFCRefFace};
  platform::ui::TButton bbFCRefFace2{&pnInfoFCRefFace, "面ｾｯﾄ"};
  platform::ui::TPanel pnInfoRev{&pnInfo};
  platform::ui::TButton bbRevRefLine{&pnInfoRev, "軸"};
  platform::ui::TButton bbRevolve{&pnInfoRev, "回転"};
  platform::ui::TPanel pnInfoFCHigh{&pnInfo};
  platform::ui::TLabel lbFCHeight{&pnInfoFCHigh, "SL+柱高"};
  platform::ui::TComboBox cbxFCHeight{&pnInfoFCHigh};
  platform::ui::TPanel pnInfoSetBack{&pnInfo};
  platform::ui::TLabel lbSetBackX{&pnInfoSetBack, "X"};
  platform::ui::TComboBox cbxSetBackX{&pnInfoSetBack};
  platform::ui::TLabel lbSetBackY{&pnInfoSetBack, "Y"};
  platform::ui::TComboBox cbxSetBackY{&pnInfoSetBack};
  platform::ui::TLabel lbSetBackH{&pnInfoSetBack, "H"};
  platform::ui::TComboBox cbxSetBackH{&pnInfoSetBack};
  platform::ui::TPanel pnInfoGL{&pnInfo};
  platform::ui::TLabel lbGL{&pnInfoGL, "ラ高"};
  platform::ui::TComboBox cbxGL{&pnInfoGL};
  platform::ui::TPanel pnInfoMsg{&pnInfo};
  platform::ui::TPanel pnInfoMsg1{&pnInfoMsg};
  platform::ui::TPanel pnInfoMsg2{&pnInfoMsg};
  platform::ui::TPanel pnInfoSlantHigh{&pnInfo};
  platform::ui::TComboBox cbxSlantHigh{&pnInfoSlantHigh};
  platform::ui::TButton bbSlantEnd{&pnInfoSlantHigh, "傾斜入力終了"};
  platform::ui::TPanel pnInfoGName{&pnInfo};
  platform::ui::TComboBox cbxGName{&pnInfoGName};
  platform::ui::TPanel pnInfoGRefFace{&pnInfo};
  platform::ui::TComboBox cbxGRefFace{&pnInfoGRefFace};
  platform::ui::TButton bbGRefFace{&pnInfoGRefFace, "面ｾｯﾄ"};
  platform::ui::TPanel pnInfoGSL{&pnInfo};
  platform::ui::TLabel lbSLSt{&pnInfoGSL, "始"};
  platform::ui::TComboBox cbxSLSt{&pnInfoGSL};
  platform::ui::TLabel lbSLEd{&pnInfoGSL, "終"};
  platform::ui::TComboBox cbxSLEd{&pnInfoGSL};
  platform::ui::TPanel pnInfoGExt{&pnInfo};
  platform::ui::TButton bbExtSt{&pnInfoGExt, "端  部"};
  platform::ui::TLabel lbExtSt{&pnInfoGExt, "外端(A)"};
  platform::ui::TButton bbExtEd{&pnInfoGExt, "端  部"};
  platform::ui::TLabel lbExtEd{&pnInfoGExt, "外端(A)"};
  platform::ui::TPanel pnInfoSpan{&pnInfo};
  platform::ui::TLabel lbSpanStName{&pnInfoSpan};
  platform::ui::TEdit edspnlength{&pnInfoSpan};
  platform::ui::TPanel pnInfoSName{&pnInfo};
  platform::ui::TComboBox cbxSName{&pnInfoSName};
  platform::ui::TPanel pnInfoSLevel{&pnInfo};
  platform::ui::TComboBox cbxSLevel{&pnInfoSLevel};
  platform::ui::TPanel pnInfoSBelow{&pnInfo};
  platform::ui::TButton bbSBelow{&pnInfoSBelow, "底処理"};
  platform::ui::TComboBox cbBelow{&pnInfoSBelow, platform::ui::csDropDownList};
  platform::ui::TPanel pnInfoWName{&pnInfo};
  platform::ui::TComboBox cbxWName{&pnInfoWName};
  platform::ui::TPanel pnInfoWRefFace{&pnInfo};
  platform::ui::TComboBox cbxWRefFace{&pnInfoWRefFace};
  platform::ui::TButton bbWRefFace{&pnInfoWRefFace, "面ｾｯﾄ"};
  platform::ui::TPanel pnINfoWHigh{&pnInfo};
  platform::ui::TLabel lbWallHeightSt{&pnINfoWHigh, "始"};
  platform::ui::TComboBox cbxWallHeightSt{&pnINfoWHigh};
  platform::ui::TLabel lbWallHeightEd{&pnINfoWHigh, "終"};
  platform::ui::TComboBox cbxWallHeightEd{&pnINfoWHigh};
  // The list sub-panel: openings or steps of a region, openings of a wall.
  platform::ui::TPanel pnInfoFix{&pnInfo};
  platform::ui::TPanel pnItems{&pnInfoFix};
  platform::ui::TLabel lbSPWCap{&pnItems, "建具(W*H)"};
  platform::ui::TListBox lbxSPW{&pnInfoFix};
  platform::ui::TPanel pnSPWEntry{&pnInfoFix};
  platform::ui::TPanel pnSPWLocateEntry{&pnSPWEntry, "5"};
  platform::ui::TEdit edSPWFormulaEntry{&pnSPWEntry};
  platform::ui::TLabel lbSPWMulCap{&pnSPWEntry, "x"};
  platform::ui::TPanel pnSPWMultiEntry{&pnSPWEntry, "1"};
  platform::ui::TLabel lbInfoFixWarn{&pnInfoFix};
  platform::ui::TPanel pnInfoWallDel{&pnInfo};
  platform::ui::TPanel pnInfoWCB{&pnInfo};
  platform::ui::TLabel lbWCBD{&pnInfoWCB, "径"};
  platform::ui::TComboBox cbxWCBD{&pnInfoWCB};
  platform::ui::TLabel lbWCBN{&pnInfoWCB, "本"};
  platform::ui::TComboBox cbxWCBN{&pnInfoWCB};
  platform::ui::TPanel pnInfoXingAddOn{&pnInfo};
  platform::ui::TButton bbXingAddOnLine{&pnInfoXingAddOn, "実長±"};
  platform::ui::TComboBox cbxXingAddOnLine{&pnInfoXingAddOn};
  platform::ui::TPanel pnInfoAngleLn{&pnInfo};
  platform::ui::TButton bbAngleLen{&pnInfoAngleLn, "赤→ｍ"};
  platform::ui::TComboBox cbxAngleLen{&pnInfoAngleLn};
  platform::ui::TButton bbAngle{&pnInfoAngleLn, "角度"};
  platform::ui::TComboBox cbxAngle{&pnInfoAngleLn};
  platform::ui::TPanel pnInfoXingAddOff{&pnInfo};
  platform::ui::TLabel lbAddXingX{&pnInfoXingAddOff, "X"};
  platform::ui::TComboBox cbxAddXingX{&pnInfoXingAddOff};
  platform::ui::TLabel lbAddXingY{&pnInfoXingAddOff, "Y"};
  platform::ui::TComboBox cbxAddXingY{&pnInfoXingAddOff};
  platform::ui::TPanel pnInfoR{&pnInfo};
  platform::ui::TComboBox cbxGBWR{&pnInfoR};
  platform::ui::TPanel pnInfoStreet{&pnInfo};
  platform::ui::TComboBox cbxStreetName{&pnInfoStreet};
  // The floor-copy panel (width 0 while hidden), centred over the plan box.
  platform::ui::TPanel pnFzDataCopy{&sbFszH};
  platform::ui::TLabel lbFzDataCopyCap{&pnFzDataCopy, "データコピー"};
  platform::ui::TLabel lbCurrentFLinCopy{&pnFzDataCopy};
  platform::ui::TRadioGroup rgCopyCondition{&pnFzDataCopy, "コピー条件"};
  platform::ui::TListBox lbxFzDataCopy{&pnFzDataCopy};
  platform::ui::TButton bbFzCopyExec{&pnFzDataCopy, "実    行"};
  platform::ui::TButton bbFzCopyCancel{&pnFzDataCopy, "キャンセル"};
  // The face markers ("◆") of a reference face being set.
  platform::ui::TLabel lbFaceDot1{&sbFszH, "◆"};
  platform::ui::TLabel lbFaceDot2{&sbFszH, "◆"};
  // The hidden edit that holds the focus when no entry box should.
  platform::ui::TEdit edDumyDel{&pnFunction};
  // The counter of openings or named regions of the part shown.
  platform::ui::TLabel Label4{&pnFunction};

  // The member-name list beside the plan (width 0 while hidden), with the
  // model dump behind the zero-sized button and grid.
  platform::ui::TPanel pnListName{this};
  platform::ui::TLabel Label3{&pnListName, "リスト名称"};
  platform::ui::TListBox lbxListName{&pnListName};
  platform::ui::TButton btCheck1{&pnListName, "Check"};
  platform::ui::TStringGrid sgrCheck{&pnListName};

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
  // The floor copy (fsz_floor_copy.cpp): the panel lists every floor with
  // "○" for named data; the copy runs from one floor onto the floor shown
  // or from the floor shown onto several.
  void LayoutFloorCopyPanel();
  void bbFzDataCopyClick();
  void rgCopyConditionClick();
  void lbxFzDataCopyClick();
  void bbFzCopyExecClick();
  void bbFzCopyCancelClick();
  // The bulk rename of wall openings (fsz_opening_rename.cpp).
  void LayoutRenamePanel();
  void ShowRenamePanel(bool shown);
  void Panel31Click();
  void Panel32Click();
  // A pick in the wall-opening list: the rename edits while the rename is
  // active, else the opening entry.
  void lbxFixListClick();
  // 外端自動設定: outer ends from the named regions' outlines, then the
  // outer-end tool with its marks.
  void Button2Click();
  void ShowOuterEndButton(bool shown);
  // The second line page's 断面: opens or closes the vertical-section pane.
  void ToggleSectionPane();
  void pbFszVBottomLPaint();
  // The mouse on the plan box: a left press runs timer 1 until the release;
  // the pointer's last position is what the timer scrolls towards.
  void pbFszHMouseDown(platform::ui::TMouseButton button, int x, int y);
  void pbFszHMouseMove(int x, int y);
  void pbFszHMouseUp(platform::ui::TMouseButton button, int x, int y);
  // The mouse on the plan box (fsz_mouse.cpp): the press starts the band
  // and acts at once in a few tools; the release captures and runs the
  // tool's action (left prepares the entry, right applies).
  void PlanMouseDown(int& x, int& y);
  // In 開口 a left press on a wall makes its run the hovered one, also while
  // the entry of a wall picked before waits.
  void PickWallForOpening(int x, int y);
  void PlanMouseUp(int& x, int& y);
  void CaptureWallEndNodes(int x, int y);
  // Tool Zm: a click zooms by 1.2 (left) or 0.8 (right) around the pointer,
  // a rectangle fills the view; never beyond 30 times the view, and a plan
  // smaller than the view fits it.
  void ZoomByRubberBand();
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
  // Red caption on the tool in use, black on the others.
  void HighlightToolButton();
  // The panel position on bbXingDel (second line page).
  void ShowInputPosition();

  // The information panel (fsz_info_panels.cpp): builds the sub-panels and
  // wires the keys of their fields to PlanKeyEntry.
  void LayoutInfoPanels();
  // The sub-panel of the tool in use, the panel's size, and its place by
  // InfoPanelPos beside the pixel (x, y) of the plan box or in a corner; the
  // heading shows `text`. Visibility is left to the callers.
  void PlaceInfoPanel(int x, int y, const std::string& text);
  // Places the panel for a pick at (x, y) and shows it.
  void ShowInfoPanel(int x, int y);
  // Hides the information panel, the floor-copy panel and the face markers.
  void HideInfoPanel();

  // The values of the picked element in the panel's fields (fsz_plan_info.cpp).
  void ShowPlanInfo();
  // With 同 ticked: every other element whose value for the tool equals
  // `text` is marked 7 and drawn; TipText counts them with the picked one.
  void MarkSameMembers(const std::string& text);
  // Unticking 同 clears the marks.
  void cbComradeClick();
  // The member-name list beside the plan: names with their sizes for the
  // part and floor (fsz_name_lists.cpp), or the below-region presets.
  void FillListNames();
  void FillBelowPresets();
  // The drop-down lists of the panel's fields for the floor shown.
  void FillPlanCombos();
  // A right click in the member-name list applies the chosen line.
  void lbxListNameMouseUp(platform::ui::TMouseButton button);

  // Keyboard entry (fsz_key_entry.cpp): Enter, Esc, arrows and Delete of
  // the panel fields; `source` is the field number of the key table. False
  // when Enter's row refused the entry aloud.
  bool PlanKeyEntry(int& key, std::int32_t source);
  // Enter's row for `field`, run by Enter and by every other way out of the
  // field (Tab, Shift+Tab, a click in the plan or elsewhere, the close). A
  // refusal keeps the focus in the field, or gives it to the box of the
  // field's pair whose text the message names; false then.
  bool EnterEntryField(platform::ui::TWinControl& field, std::int32_t source);
  // A box of a pair read as the commit reads it (`read` throws
  // TEntryConversionError for a text that is no value): refused aloud, the
  // box becomes the one the message names and takes the focus.
  template <typename Read>
  bool PairBoxReads(platform::ui::TComboBox& box, Read read);
  // The panel's entry fields, each with an Enter row of the key table.
  std::vector<platform::ui::TWinControl*> EntryFields();
  // Adds the combo's trimmed text to its list and to the member-name list
  // when no entry equals it.
  void AddEntryHistory(platform::ui::TComboBox& combo);
  void AddResetEntries(platform::ui::TComboBox& combo);
  // The size text of an opening or step; false after "記述に誤りがあります".
  // A part that is no number throws TEntryConversionError.
  bool CheckOpeningFormula();
  // A wall-end bar text that names no bar, refused aloud: the box shows the
  // picked node's bars again and keeps the focus. False when it names bars
  // or clears them.
  bool RefuseWallEndBars();
  // Enter in the opening entry: the check, the commit, and only for an
  // opening or step the commit took, its size in the kind's size list. False
  // when the check or the commit refused it.
  bool EnterOpening();
  void DeleteWallOpeningEntry();
  // Delete in the list of a region's openings (tool 3) or steps (tool 4).
  void DeleteRegionListEntry();
  // The panel texts as the entry commit reads them.
  TPlanEntryTexts EntryTexts() const;
  // ApplyPlanEntry with the panel's texts; false when a conversion stopped it
  // or the entry was refused.
  bool CommitEntry(const std::string& listPick = std::string(), std::int32_t listTag = 0);

  // The opening panel (fsz_opening_panel.cpp).
  void LayoutOpeningPanel();
  // Layout 'A' region openings, 'B' region steps, 'C' wall openings.
  void SetOpeningLayout(char layout);
  void HighlightOpeningPosition();
  void ShowOpeningPosition();
  void ResetOpeningMultiplier();
  void ShowOpeningMultiplier();
  void pnFixClick(std::int32_t n);
  // A line of a size list into the opening entry, focused, caret at the end.
  void EnterSizeLine(const std::string& line);
  void bbMulClick(std::int32_t n);

  // Panel buttons (fsz_panel_buttons.cpp); each acts on a picked element only.
  void bbRevRefLineClick();
  void bbRevolveClick();
  void bbFCRefFace1Click();
  void bbFCRefFace2Click();
  void bbGRefFaceClick();
  void bbWRefFaceClick();
  void bbXingAddOnLineClick();
  void bbSBelowClick();
  void cbBelowClick();
  void bbExtStClick();
  void bbExtEdClick();
  void bbSlantEndClick();
  void bbAngleLenClick();
  void cbNameClick();
  // The model dump into the hidden sgrCheck.
  void btCheck1Click();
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
  // The pick mark of the member-name list: 1 while its line is applied.
  std::int32_t lbxListNameTag_ = 0;
  // The lines of the floor-copy list as last filled.
  std::vector<TCopyFloorLine> copyLines_;
  // The box of a pair whose text a refusal of the entry names: it takes the
  // focus, so that the text is mended where the message points.
  platform::ui::TWinControl* namedBox_ = nullptr;
  // The plan box as every drawing on it takes it: its canvas, and 名 and the
  // part box as they stand now. A click on either repaints at once, so no
  // drawing may read them from a copy taken at an earlier pointer move.
  TPlanDrawTarget& DrawTarget();
  // What the hover and mouse routines ask of the window.
  TPlanHoverLink HoverLink();
  // The release actions by part (fsz_release.cpp).
  void ReleaseNodes(std::int32_t count, int x, int y);
  void ReleaseMembers(std::int32_t count, int x, int y);
  void ReleaseRegions(std::int32_t count, int x, int y);
  void ReleaseLines(int x, int y);
  void ShowRotationReference();
  // InputPending, the panel at (x, y) with TipText, the focus to the field
  // (caret at the end); a prefill goes into an empty field first.
  void OpenPanelOn(platform::ui::TWinControl& field, int x, int y, const std::string& prefill = std::string());
  // The click processing, then the selection reset.
  void ApplyAndReset();
  void MoveFaceMarker(const std::optional<TFaceMarker>& marker);
  void ForwardKeys(platform::ui::TWinControl& field, std::int32_t source);
  void FocusField(platform::ui::TWinControl& field);
};

// The program-wide plan window while one is open.
extern TFsz* Fsz;

}  // namespace vorn
