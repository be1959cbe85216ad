// The buttons inside the information panel: rotation axis and quarter
// turns, the face rules with their markers, the point-adding mode, the
// below-region code, the run end codes, the slant end and the side of the
// angle line; the name display and the model dump.

#include "app/number_format.h"
#include "plan/editor/fsz_window.h"
#include "plan/editor/plan_check_dump.h"
#include "plan/editor/plan_slant_heights.h"

namespace vorn {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

void TFsz::bbRevRefLineClick() {
  if (Model().TargetSelected != 1) return;
  NextRotationAxis(Model(), State, &DrawTarget());
}

void TFsz::bbRevolveClick() {
  if (Model().TargetSelected != 1) return;
  RotateQuarterTurn(Model(), State, &DrawTarget());
}

void TFsz::bbFCRefFace1Click() {
  if (Model().TargetSelected != 1) return;
  MoveFaceMarker(CycleFaceChoice1(Model(), State));
}

void TFsz::bbFCRefFace2Click() {
  if (Model().TargetSelected != 1) return;
  MoveFaceMarker(CycleFaceChoice2(Model(), State));
}

void TFsz::bbGRefFaceClick() {
  if (Model().TargetSelected != 1) return;
  MoveFaceMarker(CycleFaceChoice1(Model(), State));
}

void TFsz::bbWRefFaceClick() { bbGRefFaceClick(); }

void TFsz::bbXingAddOnLineClick() {
  TFszModel& m = Model();
  if (m.TargetSelected != 1) return;
  m.XingAddMode = m.XingAddMode >= 3 ? 0 : m.XingAddMode + 1;
  constexpr const char* kModes[] = {"Y直±", "実長±", "個  数", "X直±"};
  bbXingAddOnLine.SetCaption(kModes[m.XingAddMode]);
  FocusField(cbxXingAddOnLine);
}

void TFsz::bbSBelowClick() {
  TFszModel& m = Model();
  if (m.TargetSelected != 1) return;
  m.BelowCode = m.BelowCode + 1 >= cbBelow.Items.Count() ? 0 : m.BelowCode + 1;
  cbBelow.SetItemIndex(m.BelowCode);
}

void TFsz::cbBelowClick() {
  TFszModel& m = Model();
  if (m.TargetSelected != 1) return;
  m.BelowCode = cbBelow.ItemIndex();
}

void TFsz::bbExtStClick() {
  TFszModel& m = Model();
  if (m.TargetSelected != 1) return;
  lbExtSt.SetCaption(m.ExtStCode == 1 ? "外端(A)" : "内端(C)");
  m.ExtStCode = -m.ExtStCode;
}

void TFsz::bbExtEdClick() {
  TFszModel& m = Model();
  if (m.TargetSelected != 1) return;
  lbExtEd.SetCaption(m.ExtEdCode == 1 ? "外端(A)" : "内端(C)");
  m.ExtEdCode = -m.ExtEdCode;
}

void TFsz::bbSlantEndClick() {
  ApplySlantHeights(Model());
  pbFszH.Invalidate();
}

void TFsz::bbAngleLenClick() {
  TFszModel& m = Model();
  m.AngleLenSide = m.AngleLenSide == 1 ? 0 : 1;
  bbAngleLen.SetCaption(m.AngleLenSide == 1 ? "緑→ｍ" : "赤→ｍ");
  bbAngleLen.SetFontColor(m.AngleLenSide == 1 ? gfx::clGreen : gfx::clRed);
  // The guide of the chosen side is drawn with the members.
  pbFszH.Invalidate();
}

void TFsz::cbNameClick() { pbFszH.Invalidate(); }

void TFsz::btCheck1Click() {
  sgrCheck.SetColCount(3);
  sgrCheck.SetRowCount(kPlanCheckRows);
  sgrCheck.ClearCells();
  pnListName.SetWidth(220);
  const std::vector<TPlanCheckRow> rows = PlanCheckRows(Model());
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (int c = 0; c < 3; ++c) sgrCheck.SetCells(c, static_cast<int>(r), rows[r][static_cast<std::size_t>(c)]);
}

}  // namespace vorn
