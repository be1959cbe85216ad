#pragma once
// The reference axes a node can be turned to (rotation tool of the footings
// and columns): the member segments ending at the picked nodes. For one
// node the candidates go into RotRefList, a horizontal one first (9999.0,
// the horizontal through the node, when none is); for several nodes they
// must lie on one straight line.

#include <cstdint>
#include <string>

#include "plan/editor/plan_editor_state.h"
#include "plan/model/fsz_model.h"

namespace vorn {

inline constexpr char kRotationRefsWrong[] = "基礎（柱）の指定が間違っています";
// RotRefList holds this many entries until the selection reset empties it.
inline constexpr std::size_t kRotRefCapacity = 1000;

// Marks (Status 1) every segment ending at a node marked -2 and collects the
// references of `count` picked nodes. False after a fault of several nodes
// (nodes and segments unmarked; the caller shows kRotationRefsWrong).
bool CollectRotationReferences(TFszModel& m, TPlanEditorState& st, std::int32_t count);

// Kind (1 one segment, 2 two), row and segment of a reference entry.
struct TRotRef {
  std::int32_t Kind, Row, Seg;
};
TRotRef DecodeRotRef(float e);

}  // namespace vorn
