/*
 * Turns a pointer move on the plan into at most one hover test. A move first updates the rubber
 * band if a button is held, then stores the pointer in the editor state, and last runs the test
 * that HoverOf picks from CurPart, SubMode and, for walls, ItemButton. HoverOf changes nothing, so
 * the choice depends on the model alone.
 */
#include "plan/editor/plan_mouse.h"

namespace vorn {

namespace {

enum class THover { None, Node, Run, Line, RunEnd, Segment, RPlateLabel, SlabLabel, SlantAnchor };

THover HoverOf(const TFszModel& m) {
  const std::int32_t t = m.SubMode;
  switch (m.CurPart) {
    case kPartNodes:
      return (t >= 1 && t <= 9) || t == 11 ? THover::Node : THover::None;
    case kPartGirders:
      if (t >= 1 && t <= 4) return THover::Run;
      if (t == 6) return THover::Line;
      if (t == 26) return THover::RunEnd;
      return THover::None;
    case kPartMatSlabs:
      return t == 6 || t == 11 ? THover::Segment : THover::RPlateLabel;
    case kPartSlabs:
      return t == 6 || t == 11 ? THover::Segment : THover::SlabLabel;
    case kPartWalls:
      // ItemButton 10 is tested before the tool, so it asks for nodes even when SubMode is 6 or
      // 26.
      if (m.ItemButton == 10) return THover::Node;
      if (t == 6) return THover::Line;
      if (t == 26) return THover::RunEnd;
      if (t == 11) return THover::Node;
      return THover::Run;
    case kPartLines:
      if (t == 1 || t == 7 || t == 100) return THover::Segment;
      if (t >= 2 && t <= 6) return THover::Node;
      if (t >= 11 && t <= 13) return THover::Line;
      if (t == 22) return THover::SlantAnchor;
      return THover::None;
    default:
      return THover::None;
  }
}

}  // namespace

void PlanMouseMove(TFszModel& m, TPlanEditorState& st, TPlanHoverLink& link, platform::gfx::TColor bandFill, int& x,
                   int& y) {
  platform::gfx::TCanvas* c = link.Target ? link.Target->Canvas : nullptr;
  if (m.MouseHeld == 1) {
    // The band is drawn at its old corner and again at the new one, so RubberX2 and RubberY2 must
    // change between the two calls; they are stored without a canvas too.
    if (c) DrawRubberBand(m, *c, bandFill);
    m.RubberX2 = x;
    m.RubberY2 = y;
    if (c) DrawRubberBand(m, *c, bandFill);
  }
  st.MouseX = x;
  st.MouseY = y;
  switch (HoverOf(m)) {
    case THover::Node: HoverNode(m, st, link, x, y); break;
    case THover::Run:
    case THover::Segment: HoverMemberRun(m, st, link, x, y); break;
    case THover::Line: HoverLine(m, st, link, x, y); break;
    case THover::RunEnd: HoverRunEndNode(m, st, link, x, y); break;
    case THover::RPlateLabel: HoverRPlateLabel(m, st, link, x, y); break;
    case THover::SlabLabel: HoverSlabLabel(m, st, link, x, y); break;
    case THover::SlantAnchor: HoverSlantAnchor(m, st, link, x, y); break;
    case THover::None: break;
  }
}

}  // namespace vorn
