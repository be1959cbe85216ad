// The formwork-frame and attached-member handlers of the composite-member
// window (modes 20 and 4, whose buttons the window leaves disabled): entering
// the modes, the frame list and the frame entry, the display ticks, the plan
// click of mode 20 with its window steps, and the frame-stage view of the
// "frame" button.

#include <string>

#include "app/input_checks.h"
#include "app/length_messages.h"
#include "app/number_format.h"
#include "app/program_tables.h"
#include "composite/window/complex_window.h"
#include "composite/window/edit/attach_geometry.h"
#include "composite/window/edit/frame_elevation.h"
#include "composite/window/edit/frame_pick.h"
#include "composite/window/views/frame_elevation_view.h"
#include "composite/window/views/frame_stages.h"
#include "composite/window/views/plan_painting.h"
#include "composite/window/views/plan_frame.h"
#include "composite/window/views/shared_drawing.h"

namespace vorn {

namespace ui = platform::ui;

namespace {

constexpr std::int32_t kFrameChosen = 10;  // EditStage once a frame is chosen
constexpr int kFrameKindRows = 5;          // formwork kinds 1 ... 5 after row 0

// CreateKind by row of 作成対象: 交点, 梁, スラブ, 基準線, 壁, 耐圧版.
constexpr std::int32_t kCreateKinds[] = {-1, 2, 3, 0, 5, 4};

// A formwork kind as Panel55 shows it: without its row number and point.
std::string KindShown(const std::string& kind) {
  const std::size_t dot = kind.find('.');
  return dot == std::string::npos ? kind : kind.substr(dot + 1);
}

}  // namespace

void Tcomplex::btnFrameClick(ui::TObject*) {
  const std::string stage = Edit1.Text();
  std::string counts;
  if (!DrawFrameStages(PaintBox1.Canvas(), Model, View, stage, counts)) {
    ShowMessage(IntegerConversionMessage(stage));
    return;
  }
  Edit1.SetText(counts);
}

void Tcomplex::Button5Click(ui::TObject*) {
  // Pressed again in the mode it starts the next pick: the entry is kept.
  if (Model.EditMode != kComplexModeFrame) {
    if (Model.ModeButtonsLocked) return;
    EnterMode(kComplexModeFrame);
    SetupModePanel();
    edRoomName.Clear();
    const std::size_t floor = static_cast<std::size_t>(Model.CurFloor);
    edFlCh.SetText(Num_Str3Trim(floor < Model.StoryHeight.size() ? Model.StoryHeight[floor] : 0.0f));
    edSlFl.SetText("0");
    ComboBox4.Items.Clear();
    ComboBox4.Items.Add("0(*).リストと同じ");
    for (int k = 1; k <= kFrameKindRows; ++k) ComboBox4.Items.Add(std::to_string(k) + "." + KataNames[k - 1].str());
    ComboBox4.SetItemIndex(0);
    Panel55.SetCaption("");
  }
  View.EditStage = 0;
  Model.RefEdgeX1 = kNotSet;
  // The frames traced before stay listed; none is chosen.
  FillFrameList();
  ListBox1.SetItemIndex(-1);
  View.ListBox1Tag = 0;
  PaintBox1.Invalidate();
}

void Tcomplex::Button11Click(ui::TObject*) {
  if (Model.EditMode != kComplexModeAttached) {
    if (Model.ModeButtonsLocked) return;
    EnterMode(kComplexModeAttached);
    SetupModePanel();
  }
  View.EditStage = 0;
  // No edge highlighted yet: what another mode's hover left is no reference.
  Model.HoverIndex = kNoIndex;
  View.HoverShown = false;
  RadioGroup7Click(&rgTarget);
}

void Tcomplex::RadioGroup7Click(ui::TObject*) {
  Model.EditMode = kComplexModeAttached;
  const int row = rgTarget.ItemIndex();
  View.CreateKind = row >= 0 && row < static_cast<int>(std::size(kCreateKinds)) ? kCreateKinds[row] : 0;
  // The girders or walls the new member takes its name and width from.
  ListBox1.Items.Assign(AttachListRows(Model, Model.CurFloor, View.CreateKind));
  ListBox1.SetItemIndex(ListBox1.Items.Count() > 0 ? 0 : -1);
  PaintBox1.Invalidate();
}

void Tcomplex::FillFrameList() {
  ListBox1.Items.Clear();
  for (const TFrameRec& frame : Model.Frames.FrameList) ListBox1.Items.Add(frame.RoomName.str());
  ListBox1.SetItemIndex(ListBox1.Items.Count() - 1);
}

bool Tcomplex::UpdateFrameEntry() {
  const int row = ListBox1.ItemIndex();
  if (row < 0 || static_cast<std::size_t>(row) >= Model.Frames.FrameList.size()) return true;
  TFrameRec& frame = Model.Frames.FrameList[static_cast<std::size_t>(row)];
  // A room name longer than a frame keeps is refused aloud and stays in the
  // box to be shortened: cut, two rooms typed apart could take one name.
  const std::string name = edRoomName.Text();
  if (name.size() > frame.RoomName.kCapacity) {
    ShowMessage(NameLengthMessage(frame.RoomName.kCapacity));
    return false;
  }
  Model.Frames.CurFrame = row;
  frame.RoomName = name;
  ListBox1.Items.Set(row, frame.RoomName.str());
  ListBox1.SetItemIndex(row);  // the row's new text takes its selection with it
  frame.FormworkKind = ComboBox4.Text();
  Panel55.SetCaption(KindShown(frame.FormworkKind.str()));
  return true;
}

void Tcomplex::ShowStoredRoomName() {
  const int row = ListBox1.ItemIndex();
  if (row < 0 || static_cast<std::size_t>(row) >= Model.Frames.FrameList.size()) {
    edRoomName.SetText(edRoomName.ShownText());
    return;
  }
  edRoomName.SetText(Model.Frames.FrameList[static_cast<std::size_t>(row)].RoomName.str());
}

void Tcomplex::ShowChosenFrame() {
  ListBox1.SetItemIndex(View.ListBox1Index);
  edRoomName.SetText(View.Edit21Text);
  if (View.ComboBox4Index >= 0 && View.ComboBox4Index < ComboBox4.Items.Count())
    ComboBox4.SetItemIndex(View.ComboBox4Index);
  if (const TFrameRec* frame = Model.Frames.Current()) Panel55.SetCaption(KindShown(frame->FormworkKind.str()));
}

void Tcomplex::CheckBox1Click(ui::TObject*) {
  if (Model.EditMode != kComplexModeFrame) return;
  if (CheckBox1.Checked()) {
    ArrangeModePanels();
    if (View.EditStage == kFrameChosen) BuildFrameElevation(Model, View, PaintBox2.Width(), PaintBox2.Height());
  } else {
    CloseDetailPanel();
  }
  CopyControlsToView();
  CalcFrameExtent(Model, View);
  PaintBox1.Invalidate();
  PaintBox2.Invalidate();
}

void Tcomplex::ChooseListedFrame() {
  const int row = ListBox1.ItemIndex();
  if (row < 0 || static_cast<std::size_t>(row) >= Model.Frames.FrameList.size()) return;
  CopyControlsToView();
  ChooseFrame(Model, View, row);
  View.ListBox1Tag = 0;
  ShowChosenFrame();
  View.EditStage = kFrameChosen;
  if (CheckBox1.Checked()) {
    ArrangeModePanels();
    BuildFrameElevation(Model, View, PaintBox2.Width(), PaintBox2.Height());
    PaintBox2.Invalidate();
  }
  if (CheckBox2.Checked()) {
    CalcFrameExtent(Model, View);
    if (Input.CalcAutoZoom) Input.CalcAutoZoom();
  }
  PaintBox1.Invalidate();
}

void Tcomplex::DrawFrameElevation() {
  TFrameElevationBox box;
  box.Width = PaintBox2.Width();
  box.Height = PaintBox2.Height();
  box.RulerHeight = Panel19.Height();
  box.LabelColumn = Panel19.Width();
  box.CeilingText = edFlCh.Text();
  box.FloorText = edSlFl.Text();
  DrawSectionLevelsV(PaintBox2.Canvas(), Model, View, box);
  if (!View.PaintMessages.empty()) ShowPaintMessages(Model, View);
}

void Tcomplex::CheckBox11Click(ui::TObject*) {
  if (CheckBox11.Checked()) ShowCalcMemoPanel();
  else HideCalcMemoPanel();
}

void Tcomplex::FramePlanClick(int x, int y) {
  if (View.EditStage != 0) return;
  if (CheckBox9.Checked()) {
    ClickFreeOpeningNode(Model, Model.HoverIndex);
    PaintBox1.Invalidate();
    return;
  }
  float px = 0, py = 0;
  if (!PlanPixelToPosExact(View, x, y, px, py)) return;
  View.ListBox1Index = ListBox1.ItemIndex();
  const TTraceResult result = PickFormworkFrame(Model, View, px, py, ComboBox4.Text());
  if (result == TTraceResult::None) return;
  if (CheckBox1.Checked()) ArrangeModePanels();
  if (CheckBox11.Checked()) ShowCalcMemoPanel();
  if (result == TTraceResult::Existing) {
    ShowChosenFrame();  // the trace chose it
  } else {
    edRoomName.SetText(View.Edit21Text);
    edRoomName.SetFocus();
    FillFrameList();
  }
  View.ListBox1Tag = 0;
  UpdateFrameEntry();
  View.EditStage = kFrameChosen;
  if (CheckBox1.Checked()) {
    ArrangeModePanels();
    BuildFrameElevation(Model, View, PaintBox2.Width(), PaintBox2.Height());
    PaintBox2.Invalidate();
  }
  if (CheckBox11.Checked()) ShowCalcMemoPanel();
  PaintBox1.Invalidate();
}

}  // namespace vorn
