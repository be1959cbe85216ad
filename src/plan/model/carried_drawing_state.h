#pragma once
// The values the plan drawing carries from one drawn element to the next: the
// last run's widths, offset, levels and junctions, the last node shape and
// look-up level, the outline buffers, the intersection mode, the model's
// pass fields and its label font. A run whose face rule gives no offset takes the previous one,
// a wall's start width is the last girder's, a footing without a level takes
// the last look-up's; so an element drawn alone draws what it drew in the
// whole drawing only when it starts from what its predecessors left. This
// keeps that state to start an element from it, and tells two states apart.

#include <cstdint>

#include "plan/model/fsz_model.h"
#include "plan/model/member_outlines.h"
#include "plan/model/node_outlines.h"

namespace vorn {

struct TCarriedDrawingState {
  TMemberRunState Run;
  TNodeShape Shape;
  float Lookup = 0;
  float NodeX[12] = {}, NodeY[12] = {};
  float MemberX[9] = {}, MemberY[9] = {}, FrameX[9] = {}, FrameY[9] = {};
  float LabelX = 0, LabelY = 0;
  std::int32_t LabelAngle = 0;
  std::int32_t Geom = 0;
  float Ext[4] = {};
  // The model's fields the drawing sets for the part at hand.
  std::int32_t CurPart = 0;
  std::int32_t UpperNodeIndex = 0;
  std::uint8_t UpperColumnMode = 0;
  std::uint8_t UpperColumnPass = 0;
  std::uint8_t StripFootingPass = 0;
  TLabelFont LabelFont{};  // the name labels set it for each label

  // Takes the program-wide values and the model's fields.
  void Save(const TFszModel& m);
  // Gives them back.
  void Load(TFszModel& m) const;
  // Bit for bit the same values.
  bool Same(const TCarriedDrawingState& o) const;
};

}  // namespace vorn
