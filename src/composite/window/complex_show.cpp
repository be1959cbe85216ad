// Showing the composite-member window (the model of every floor loaded in
// order), changing the floor, and closing with every list saved as one set.

#include <string>

#include "app/program_tables.h"
#include "composite/complex_lists.h"
#include "composite/composite_section_lists.h"
#include "composite/outline_geometry.h"
#include "composite/placed_openings.h"
#include "composite/rule_files.h"
#include "composite/window/complex_window.h"
#include "composite/window/views/frame_elevation_view.h"
#include "composite/window/views/plan_frame.h"
#include "platform/fs/file_set.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"
#include "platform/ui/message_box.h"
#include "spec/shiyo_type_record.h"

namespace vorn {

namespace ui = platform::ui;
namespace fs = platform::fs;

namespace {

// FillKindBox tests this bound before it reads a name, so the last element it can touch is
// names[99]; an array passed to it must hold at least 100 names.
constexpr int kMaxKinds = 100;

// "0(*).リストと同じ", then k + "." + name while the k-th name is not empty.
template <class Name>
void FillKindBox(ui::TComboBox& box, const Name* names) {
  // An item's index is its kind number: item 0 stands for the list's own value and item k for
  // names[k - 1]. The fill stops at the first empty name, so with "A", "B", "" and "D" the box
  // gets kinds 1 and 2, and "D" is not offered.
  box.Items.Clear();
  box.Items.Add("0(*).リストと同じ");
  for (int k = 1; k <= kMaxKinds && !names[k - 1].str().empty(); ++k)
    box.Items.Add(std::to_string(k) + "." + names[k - 1].str());
}

}  // namespace

// Every handler here captures this and so must not outlive the window. The Input hooks are tested
// when the event arrives, not when it is wired, so they can be installed before or after this
// call, and one left unset just makes its event do nothing.
void Tcomplex::WireEvents() {
  OnShow = [this](ui::TObject* s) { FormShow(s); };
  OnCloseQuery = [this](ui::TObject* s, bool& can) { FormCloseQuery(s, can); };
  OnResize = [this](ui::TObject* s) { FormResize(s); };
  OnMouseWheel = [this](ui::TObject* s, ui::TShiftState sh, int d, int x, int y, bool& h) {
    FormMouseWheel(s, sh, d, x, y, h);
  };
  ComboBox1.OnChange = [this](ui::TObject* s) { ComboBox1Change(s); };
  ComboBox2.OnChange = [this](ui::TObject* s) { ComboBox2Change(s); };
  btnMashi.OnClick = [this](ui::TObject* s) { btnMashiClick(s); };
  btnOpening.OnClick = [this](ui::TObject* s) { btnOpeningClick(s); };
  btnSlit.OnClick = [this](ui::TObject* s) { btnSlitClick(s); };
  btnFrame.OnClick = [this](ui::TObject* s) { btnFrameClick(s); };
  btnKata.OnClick = [this](ui::TObject* s) { Button5Click(s); };
  btnFutai.OnClick = [this](ui::TObject* s) { Button11Click(s); };
  rgTarget.OnClick = [this](ui::TObject* s) { RadioGroup7Click(s); };
  CheckBox1.OnClick = [this](ui::TObject* s) { CheckBox1Click(s); };
  CheckBox11.OnClick = [this](ui::TObject* s) { CheckBox11Click(s); };
  // The frame's dimensions appear or go at once.
  CheckBox10.OnClick = [this](ui::TObject*) { PaintBox1.Invalidate(); };
  Button3.OnClick = [this](ui::TObject* s) { Button3Click(s); };
  // The three tabs share one handler, which can tell them apart by the sender it is given.
  for (ui::TPanel* tab : {&pnTab0, &pnTab1, &pnTab2}) tab->OnClick = [this](ui::TObject* s) { TabClick(s); };
  RadioGroup1.OnClick = [this](ui::TObject* s) { RadioGroup1Click(s); };
  Button14.OnClick = [this](ui::TObject* s) { Button14Click(s); };
  CheckBox8.OnClick = [this](ui::TObject* s) { CheckBox8Click(s); };
  ListBox1.OnClick = [this](ui::TObject* s) { ListBox1Click(s); };
  CheckBox9.OnClick = [this](ui::TObject* s) { CheckBox9Click(s); };
  Edit4.OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { Edit4KeyDown(s, k, sh); };
  // The result decides whether the focus may leave the edit, so a size that TakeFreeOpeningSize
  // refuses holds the user here.
  Edit4.OnLeaveCheck = [this](ui::TObject*, bool& accept) { accept = TakeFreeOpeningSize(true); };
  // Esc gives up a size typed: the edit shows the one it took, or nothing.
  Edit4.UseShownTextAsStored();
  RadioGroup4.OnClick = [this](ui::TObject* s) { RadioGroup4Click(s); };
  PaintBox1.OnPaint = [this](ui::TObject* s) { PaintBox1Paint(s); };
  PaintBox1.OnMouseDown = [this](ui::TObject* s, ui::TMouseButton b, ui::TShiftState sh, int x, int y) {
    PaintBox1MouseDown(s, b, sh, x, y);
  };
  PaintBox1.OnMouseMove = [this](ui::TObject* s, ui::TShiftState sh, int x, int y) { PaintBox1MouseMove(s, sh, x, y); };
  PaintBox1.OnMouseUp = [this](ui::TObject* s, ui::TMouseButton b, ui::TShiftState sh, int x, int y) {
    PaintBox1MouseUp(s, b, sh, x, y);
  };
  ScrollBox1.OnScroll = [this](ui::TObject* s) { ScrollBox1Scroll(s); };
  PaintBox8.OnPaint = [this](ui::TObject*) { DrawPlanRulers(PaintBox8.Canvas(), PaintBox9.Canvas(), Model, View); };
  // One handler draws both rulers, whichever box asks for the paint. It is copied from PaintBox8,
  // so this assignment has to stay after that one.
  PaintBox9.OnPaint = PaintBox8.OnPaint;
  PaintBox2.OnPaint = [this](ui::TObject* s) { PaintBox2Paint(s); };
  PaintBox2.OnMouseMove = [this](ui::TObject*, ui::TShiftState, int x, int y) {
    // CloseDetailPanel sets SectionShown to 0, which stops moves from reaching the hook while no
    // section is on show.
    if (SectionShown && Input.SectionMouseMove) Input.SectionMouseMove(x, y);
  };
  // The shift state of the press is kept for the release: SectionMouseUp tests it for the right
  // button, and the state that comes with the release itself is ignored.
  PaintBox2.OnMouseDown = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState sh, int, int) { SectionShift = sh; };
  PaintBox2.OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int x, int y) {
    if (Input.SectionMouseUp) Input.SectionMouseUp(SectionShift, x, y);
  };
  PaintBox4.OnPaint = [this](ui::TObject* s) { PaintBox4Paint(s); };
  PaintBox4.OnMouseMove = [this](ui::TObject*, ui::TShiftState, int x, int y) {
    if (Input.FaceMouseMove) Input.FaceMouseMove(x, y);
  };
  PaintBox4.OnMouseDown = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState sh, int, int) { FaceShift = sh; };
  PaintBox4.OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int x, int y) {
    if (Input.FaceMouseUp) Input.FaceMouseUp(FaceShift, x, y);
  };
  Panel14.OnResize = [this](ui::TObject*) { PaintBox4.Invalidate(); };
  PaintBox7.OnPaint = [this](ui::TObject*) {
    if (Input.DrawSlLabels) Input.DrawSlLabels(PaintBox7.Canvas());
  };
  PaintBox5.OnPaint = [this](ui::TObject*) {
    if (Input.DrawLengthRuler) Input.DrawLengthRuler(PaintBox5.Canvas());
  };
  PaintBox6.OnPaint = [this](ui::TObject*) {
    if (Input.DrawLevelRuler) Input.DrawLevelRuler(PaintBox6.Canvas());
  };
  // The plan painting leaves a mode that has nothing to work on through these;
  // the plan is fitted again once the side panel has gone.
  View.LeaveModePanels = [this] {
    ResetModeButtons();
    HideSidePanel();
    CloseDetailPanel();
  };
  View.ShowComplexDataGrid = [this] { ShowComplexDataGrid(); };
  View.DrawFrameStartMark = [this](platform::gfx::TCanvas& c) {
    vorn::DrawFrameStartMark(c, Model, View, CheckBox1.Checked());
  };
}

// The order matters here: the floor number comes before the loads, the members before the data
// that is loaded with their count, and the window state and panel sizes before the plan is fitted.
void Tcomplex::FormShow(ui::TObject*) {
  // 1. Mode-specific areas start hidden.
  Panel50.Hide();
  Panel56.SetHeight(0);
  memoFormulaNote.SetHeight(0);
  Panel30.SetHeight(0);
  Label3.Hide();
  Button21.Hide();
  btnSpecChange.SetCaption("仕様変更");
  // 2 - 5. The model of every floor.
  Model.CurFloor = 1;
  // CurFloor is already 1 at this point. The loaders get just the model, and ComboBox1Change runs
  // the GX, BG and GL ones again after it has changed CurFloor.
  LoadAllComplexLists(Model);
  Model.Data.BuildFixSizeList(WorkDir);
  LoadComplexGX(Model);
  LoadComplexBG(Model);
  LoadComplexGL(Model);
  // Members and points are loaded here and not again on a floor change. LoadCompositeData further
  // down is given the size of floor 1's member list, so they have to be in place before it.
  // SaveAll writes them back; SaveFloorData does not.
  LoadComplexMembers(Model);
  LoadComplexPoints(Model);
  // 6. No mode, no side, detail or memo panel.
  Model.EditMode = kComplexModeNone;
  HideSidePanel();
  Panel4.SetHeight(0);
  Panel59.SetHeight(0);
  InitCalcMemoGrid();
  // 7. Extent of floor 1, pick state cleared, step 10 mm.
  CalcPlanExtent(Model, View);
  ResetSelection();
  // This only picks the item; the explicit ComboBox2Change call below turns it into the step
  // factor, index 1 giving 100.0f.
  ComboBox2.SetItemIndex(1);
  // 8, 9. Kind boxes.
  TShiyoTypeRec types{};
  const std::string typeFile = fs::JoinPath(WorkDir, "ShiyoTypeNew.vrn");
  const bool haveTypes = fs::FileExists(typeFile);
  if (haveTypes) types = fs::ReadBlockFile<TShiyoTypeRec>(typeFile);
  FillKindBox(cbKataKind, KataNames);
  FillKindBox(cbConKind, types.ConTypeNames);
  if (!haveTypes) {
    // Without the type file the box is left with its single entry at index 0.
    cbConKind.Items.Clear();
    cbConKind.Items.Add("0(*).リストと同じ");
  }
  // 10. Thickenings of floor 1, placed openings and slits of every floor.
  const std::string note = Model.Data.LoadCompositeData(WorkDir, 1, Model.FloorCount,
                                                        static_cast<std::int32_t>(Model.MembersOf(1).size()));
  if (!note.empty()) Model.Tell(note);
  CheckPlacedOpenings(Model);
  BuildFixSizeOutlines(Model);
  // 11. The rule files; the slit-type box.
  LoadRuleFiles(WorkDir, ProgDir);
  FillSlitTypeBox(0);
  // 12, 13. Maximised, the plan fitted, the step.
  SetWindowState(ui::wsMaximized);
  // RefitPlan measures the visible room, so it follows the maximising and the collapsing of the
  // side, detail and memo panels. Fitted earlier, the plan would be scaled to a different room.
  RefitPlan();
  ComboBox2Change(&ComboBox2);
  // 14. Floors from the top down; floor 1 is the last item.
  ComboBox1.Items.Clear();
  cbFloorCopy.Items.Clear();
  // With three floors, j = 0 adds FloorNames[3] and j = 2 adds FloorNames[1]. FloorNames is
  // indexed by floor number, and its element 0 is not used here.
  for (std::int32_t j = 0; j < Model.FloorCount; ++j) {
    const std::string name = FloorNames[Model.FloorCount - j].str();
    ComboBox1.Items.Add(name);
    cbFloorCopy.Items.Add(name);
  }
  // The item of a floor is FloorCount minus its number, so floor 1 of three is item 2.
  // ComboBox1Change uses the same formula the other way round; the two must change together.
  ComboBox1.SetItemIndex(Model.FloorCount - Model.CurFloor);
  cbFloorCopy.SetText("梁増打階コピー");
  cbFloorCopy.Hide();
  // 15, 16.
  ResetPopupItems();
  if (Input.RecalcFloorMashi) Input.RecalcFloorMashi();
  PaintBox1.Invalidate();
}

// A keep outside the refilled list falls back to the first type: with four types, 3 is kept while
// 4 or -1 gives 0. The test uses the new item count, so it has to follow the fill.
void Tcomplex::FillSlitTypeBox(int keep) {
  ComboBox3.Items.Clear();
  for (const auto& name : SlitTypeList) ComboBox3.Items.Add(name.str());
  ComboBox3.SetItemIndex(keep >= 0 && keep < ComboBox3.Items.Count() ? keep : 0);
}

// Saves the current floor before it is left. A RecordFileError is shown to the user and turned
// into false; other exceptions pass through to the caller.
bool Tcomplex::SaveFloorData() {
  try {
    Model.Data.SaveCompositeFloorData(WorkDir, Model.CurFloor, Model.FloorCount);
    return true;
  } catch (const fs::RecordFileError& e) {
    ui::MessageDlg(std::string(e.what()) + "\r\n\r\nデータの保存に失敗しました。", ui::mtError, ui::mbOK);
    return false;
  }
}

bool Tcomplex::SaveAll() {
  // One set: the floor data, the opening sizes, the members and points.
  try {
    // A save that throws skips Commit, so the scope ends without it. Commit is inside the try as
    // well, so a RecordFileError from it is also reported and gives false.
    fs::FileSetScope files;
    Model.Data.SaveCompositeFloorData(WorkDir, Model.CurFloor, Model.FloorCount);
    Model.Data.SaveFixSizeList(WorkDir);
    SaveComplexMembers(Model);
    files.Commit();
    return true;
  } catch (const fs::RecordFileError& e) {
    ui::MessageDlg(std::string(e.what()) + "\r\n\r\nデータの保存に失敗しました。", ui::mtError, ui::mbOK);
    return false;
  }
}

void Tcomplex::FormCloseQuery(ui::TObject*, bool& CanClose) {
  // Closing asks nothing and saves everything; a file that cannot be written
  // keeps the window open with its data.
  CanClose = SaveAll();
}

// The floor being left stays current until its data is saved; only then does CurFloor move, and
// the lists, marks and panels are rebuilt for the new floor.
void Tcomplex::ComboBox1Change(ui::TObject*) {
  const int index = ComboBox1.ItemIndex();
  if (index < 0) return;
  cbFloorCopy.Hide();
  cbFloorCopy.SetText("梁増打階コピー");
  // Closing the table also ends a specification change. It happens while CurFloor still names the
  // old floor, so the row map is compared with the lists it was built from.
  if (Input.CloseDataTable) Input.CloseDataTable();
  // The floor left is saved first; when it cannot be, the user stays on it.
  if (!SaveFloorData()) {
    // Puts the box back in step with the model: with five floors and floor 4 current, that is item
    // 1. The table closed above stays closed.
    ComboBox1.SetItemIndex(Model.FloorCount - Model.CurFloor);
    return;
  }
  // With five floors, item 1 gives floor 4. The loads below work on the new floor, so none of them
  // may move above this line.
  Model.CurFloor = Model.FloorCount - index;
  LoadComplexGX(Model);
  LoadComplexBG(Model);
  LoadComplexGL(Model);
  ClearSimilarMembers(Model);
  // The extent of the new floor has to be in View before RefitPlan calculates the scale from it.
  CalcPlanExtent(Model, View);
  // Just the thickenings are read again, because FormShow has loaded the openings and slits of all
  // floors. The member count passed is that of the new floor.
  const std::string note = Model.Data.LoadFloorMashi(WorkDir, Model.CurFloor,
                                                     static_cast<std::int32_t>(Model.MembersOf(Model.CurFloor).size()));
  if (!note.empty()) Model.Tell(note);
  Model.EditMode = kComplexModeNone;
  Model.ModeButtonsLocked = true;
  ResetModeButtons();
  HideSidePanel();
  CloseDetailPanel();
  Model.ThickeningEntryOn = false;
  OpeningListInUse = false;
  View.ListBox1Tag = 1;
  ClearAllMarks();
  ResetSelection();
  RefitPlan();
  PaintBox2.Invalidate();
  ResetPopupItems();
}

// Items 0, 1 and 2 give 10, 100 and 1000. With no item selected the index is -1 and the former
// factor stays.
void Tcomplex::ComboBox2Change(ui::TObject*) {
  static const float kFactors[] = {10.0f, 100.0f, 1000.0f};
  const int index = ComboBox2.ItemIndex();
  if (index >= 0 && index < 3) Model.StepFactor = kFactors[index];
}

}  // namespace vorn
