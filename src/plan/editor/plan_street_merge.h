#pragma once
// Merging plan lines that meet end to end into one line under one name (and
// renaming a single line the same way): picking the lines into a chain,
// closing the pick, and rebuilding the chain as the first picked line.

#include <cstdint>
#include <string>

#include "plan/editor/plan_editor_state.h"
#include "plan/model/fsz_model.h"
#include "platform/gfx/canvas.h"

namespace vorn {

// Adds a line to the chain (its segments marked -100). A line that continues
// neither chain end, or is of another kind, is refused with its message and
// is not added (a chain end it matched stays moved, see ChainStreet); a line
// already picked is ignored.
void PickMergeStreet(TFszModel& m, TPlanEditorState& st, std::int32_t line, platform::gfx::TCanvas* c);

// Closes the pick: picked segments -99, all others 0.
void FinishStreetPick(TFszModel& m, platform::gfx::TCanvas* c);

// Rebuilds the chain as its first picked line, named `name` (cut to 6
// bytes). A chain with a gap, or one longer than a line holds, is refused
// with its message and changes nothing; the chain is emptied either way.
bool MergeStreets(TFszModel& m, TPlanEditorState& st, const std::string& name);

}  // namespace vorn
