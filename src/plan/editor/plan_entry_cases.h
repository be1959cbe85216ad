#pragma once
// The cases of the entry commit, one per part and tool; the commit frame
// dispatches to them. Each reads every text it needs before it changes the
// model.

#include "plan/editor/plan_editor_state.h"
#include "plan/editor/plan_entry_texts.h"
#include "plan/model/fsz_model.h"

namespace vorn {

struct TEntryContext {
  TFszModel& m;
  TPlanEditorState& st;
  const TPlanEntryTexts& t;
  TPlanEntryLink& link;
  // Set by a case that took nothing of the entry (it says why where the
  // user can mend it).
  bool Refused = false;
};

// Mark of an element the commit writes into.
inline constexpr std::int32_t kEntryTarget = -2;

// Nodes (part 1) and the slant height (part 6, tool 22).
void CommitNodeName(TEntryContext& c);
void CommitNodeFaces(TEntryContext& c);
void CommitNodeBottomLevel(TEntryContext& c);
void CommitNodeSetBack(TEntryContext& c);
void CommitNodeGroundLevel(TEntryContext& c);
void CommitNodeRubbleHeight(TEntryContext& c);
void CommitSlantHeight(TEntryContext& c);

// Girders (part 2) and walls (part 5).
void CommitGirderName(TEntryContext& c);
void CommitMemberFace(TEntryContext& c, bool walls);
void CommitRunLevels(TEntryContext& c, bool walls);
void CommitEndCodes(TEntryContext& c);
void CommitWallName(TEntryContext& c);
void CommitWallEndBars(TEntryContext& c);

// Points on a member line and off any line (part 6, tools 1, 2, 100).
void CommitPointOnLine(TEntryContext& c);
void CommitOffsetPoint(TEntryContext& c);
void CommitAnglePoint(TEntryContext& c);

// Openings on a wall (part 5, tool 4).
void CommitWallOpening(TEntryContext& c);

// Slab and mat-slab regions (parts 3, 4).
void CommitRegionEntry(TEntryContext& c);

}  // namespace vorn
