#pragma once
// The entry commit: after Enter in the information panel, a right click or a
// pick in the member-name list, the value standing in the panel is written
// into every marked element of the current part and tool (names, faces,
// levels, set-backs, end codes, end bars, wall openings, region values, new
// points). A text that is no number stops it before anything is written:
// the conversion message is shown and the marks stay.

#include "plan/editor/plan_editor_state.h"
#include "plan/editor/plan_entry_texts.h"
#include "plan/model/fsz_model.h"

namespace vorn {

// Runs the case of m.CurPart / m.SubMode; false when a conversion error
// stopped it or the case refused the entry (and said why).
bool ApplyPlanEntry(TFszModel& m, TPlanEditorState& st, const TPlanEntryTexts& t, TPlanEntryLink& link);

}  // namespace vorn
