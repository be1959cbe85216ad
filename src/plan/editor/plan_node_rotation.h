#pragma once
// The buttons of the node and member entry panel: the reference axis of a
// column chosen from the lines at its node (軸), quarter turns (回転), and the
// face rules stepped by the 面ｾｯﾄ buttons with the "◆" marker placed where
// the chosen face lies.

#include <cstdint>
#include <optional>

#include "plan/editor/plan_editor_state.h"
#include "plan/model/fsz_model.h"
#include "plan/model/plan_drawing.h"
#include "platform/gfx/canvas.h"

namespace vorn {

// The candidate axis entry of the horizontal axis.
inline constexpr float kHorizontalAxis = 9999.0f;

// The next candidate axis of RotNode (entries of st.RotRefList in turn).
void NextRotationAxis(TFszModel& m, TPlanEditorState& st, TPlanDrawTarget* t);
// A quarter turn of RotNode, or of every marked node aligned to line RotRefIdx.
void RotateQuarterTurn(TFszModel& m, TPlanEditorState& st, TPlanDrawTarget* t);

// Pixel of a face marker; the window moves its label there (width 9, -4).
struct TFaceMarker {
  std::int32_t Marker = 1;  // 1: lbFaceDot1, 2: lbFaceDot2
  platform::gfx::TPoint Pixel;
};

// The marker of a node's face rule q on axis 1 (Y) or 2 (X). None for a
// deleted point (its name is cleared).
std::optional<TFaceMarker> PlaceNodeFaceMarkers(TFszModel& m, std::int32_t node, std::int32_t q, std::int32_t marker);
// The marker of a member segment's face rule q.
TFaceMarker PlaceMemberFaceMarker(TFszModel& m, std::int32_t row, std::int32_t seg, std::int32_t q);

// FaceChoice1 (FaceChoice2) steps 1 -> 2 -> 3 -> 1; the marker of the new rule
// for RotNode (parts 1) or FaceRow / FaceSeg (parts 2, 5). None elsewhere.
std::optional<TFaceMarker> CycleFaceChoice1(TFszModel& m, TPlanEditorState& st);
std::optional<TFaceMarker> CycleFaceChoice2(TFszModel& m, TPlanEditorState& st);

}  // namespace vorn
