#pragma once
// Adding a plan line between two nodes, straight or as an arc given by its
// rise: the arc's centre and mid point, every crossing with the live member
// segments (a node there, or the node already there), the split of the
// crossed lines at new nodes, and the new line stored cut at its crossings,
// or written into the deleted segments the line check brought back.

#include "plan/editor/plan_editor_state.h"
#include "plan/model/fsz_model.h"
#include "plan/model/plan_drawing.h"

namespace vorn {

// The arc of AnchorNode -> EndNode with the rise bulging to st.ArcSide
// (-1 exchanges the two nodes first), stored as the first member record of
// the row GBWGroupnumber and drawn as a preview; its StColumn/EdColumn (and
// the wall pair) are st.ArcStartNode/ArcEndNode, the nodes as picked. False, with no preview and
// ArcPending 0, when no centre exists (message) or no row is left.
bool PlanArc_Center(TFszModel& m, TPlanEditorState& st, float rise, TPlanDrawTarget* target);

// Adds the straight line AnchorNode -> EndNode, or (arc) the arc of the
// preview record. False, with nothing changed, after a capacity message.
bool PlanLine_Add(TFszModel& m, bool arc);

}  // namespace vorn
