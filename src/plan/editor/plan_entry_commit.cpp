/*
 * Turns one entered value into model changes by choosing a case function from the current part and
 * then from the tool number. The case gets a context holding references to the model, the editor
 * state, the panel texts and the link back to the panel. It reports a refusal by setting a flag in
 * that context, while a text that will not convert arrives as an exception; both end in a false
 * result.
 */
#include "plan/editor/plan_entry_commit.h"

#include "plan/editor/plan_entry_cases.h"
#include "plan/editor/plan_entry_reading.h"

namespace vorn {

namespace {

// A part or tool without a case does nothing here, and since Refused stays false the entry then
// counts as taken.
void RunCase(TEntryContext& c) {
  const std::int32_t tool = c.m.SubMode;
  switch (c.m.CurPart) {
    case kPartNodes:
      switch (tool) {
        case 1: CommitNodeName(c); break;
        case 2: CommitNodeFaces(c); break;
        case 4: CommitNodeBottomLevel(c); break;
        case 5: CommitNodeSetBack(c); break;
        case 6: CommitNodeGroundLevel(c); break;
        case 11: CommitNodeRubbleHeight(c); break;
        default: break;
      }
      break;
    case kPartGirders:
      switch (tool) {
        case 1: CommitGirderName(c); break;
        case 2: CommitMemberFace(c, false); break;
        case 3: CommitRunLevels(c, false); break;
        case 4: CommitEndCodes(c); break;
        default: break;
      }
      break;
    case kPartMatSlabs:
    case kPartSlabs:
      CommitRegionEntry(c);
      break;
    case kPartWalls:
      switch (tool) {
        case 1: CommitWallName(c); break;
        case 2: CommitMemberFace(c, true); break;
        case 3: CommitRunLevels(c, true); break;
        case 4: CommitWallOpening(c); break;
        case 11: CommitWallEndBars(c); break;
        default: break;
      }
      break;
    case kPartLines:
      switch (tool) {
        case 1: CommitPointOnLine(c); break;
        case 2: CommitOffsetPoint(c); break;
        case 22: CommitSlantHeight(c); break;
        case 100: CommitAnglePoint(c); break;
        default: break;
      }
      break;
    default:
      break;
  }
}

}  // namespace

bool ApplyPlanEntry(TFszModel& m, TPlanEditorState& st, const TPlanEntryTexts& t, TPlanEntryLink& link) {
  // Cleared before the case runs, so it stays 0 even when the entry is stopped or refused.
  st.InputPending = 0;
  if (link.FocusHidden) link.FocusHidden();
  TEntryContext c{m, st, t, link};
  try {
    RunCase(c);
  } catch (const TEntryConversionError& e) {
    if (m.ShowMessage) m.ShowMessage(e.what());
    return false;
  }
  return !c.Refused;
}

}  // namespace vorn
